"""The 324 liquid property points of the three liquid point loaders.

Each entry holds: entry number, fluid number, t (°C), ln μ (Pa·s, 7 decimals), ρ (kg/m³,
1 decimal), cp (J/(kg K), 1 decimal), k (W/(m K), 4 decimals). Whole values are 16-bit
integer cells in the program; a cell without a source is empty (None here).

Runs 1 to 12 (entries 1 to 148) are the saturated liquid of refrigerants 1 to 12 at the
saturation tables' own temperatures, from the saturation generator: each value agrees with
the stored saturation cell at the coarser of the two tables' resolutions (density and
conductivity: the saturation cell rounded to this table's decimals; ln μ: the library value to
7 decimals, held inside the saturation cell's 5-decimal rounding band). Where this table's
values are its own (heat capacity of fluids 15 to 19, viscosity and conductivity of fluid 19)
they are the library's values at this table's resolution.

Runs 13 to 27 (entries 149 to 324) are heat-transfer liquids; a run whose fluid is identified
(LIQUID_SOURCES) comes from CoolProp's incompressible model, every other one keeps empty
fields 3 to 6 except the published cells.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import CoolProp.CoolProp as CP

from tools.saturation import fixed_cells as fc
from tools.common import fluid_map as fm
from tools.saturation import saturation_tables as st

KELVIN = 273.15
LN_MU, DENSITY, HEAT_CAPACITY, CONDUCTIVITY = 3, 4, 5, 6  # fields
FIELD_NAMES = {LN_MU: "ln viscosity", DENSITY: "density", HEAT_CAPACITY: "heat capacity",
               CONDUCTIVITY: "conductivity"}
DECIMALS = {LN_MU: 7, DENSITY: 1, HEAT_CAPACITY: 1, CONDUCTIVITY: 4}
SATURATION_COLUMN = {LN_MU: fc.LNMU_L, DENSITY: fc.RHO_L, HEAT_CAPACITY: fc.CP_L, CONDUCTIVITY: fc.K_L}


@dataclass(frozen=True)
class Run:
    fluid: int
    temperatures: tuple[float, ...]
    refrigerant: int | None = None  # saturation table whose liquid side the run carries
    # Fields that are this table's own rather than the saturation table's.
    own_fields: tuple[int, ...] = ()


def _steps(first: float, last: float, step: float) -> list[float]:
    count = round((last - first) / step)
    return [first + step * i for i in range(count + 1)]


def _saturation_run(fluid: int, refrigerant: int, points: int, own=()) -> Run:
    return Run(fluid, tuple(fm.GRIDS[refrigerant][:points]), refrigerant, tuple(own))


RUNS: tuple[Run, ...] = (
    _saturation_run(9, 1, 14),
    _saturation_run(13, 2, 12),
    _saturation_run(12, 3, 12),
    _saturation_run(1, 4, 14),
    _saturation_run(10, 5, 8),
    _saturation_run(15, 6, 13, (HEAT_CAPACITY,)),
    _saturation_run(11, 7, 12),
    _saturation_run(14, 8, 9),
    _saturation_run(16, 9, 13, (HEAT_CAPACITY,)),
    _saturation_run(18, 10, 13, (HEAT_CAPACITY,)),
    _saturation_run(17, 11, 13, (HEAT_CAPACITY,)),
    _saturation_run(19, 12, 15, (HEAT_CAPACITY, LN_MU, CONDUCTIVITY)),
    Run(26, (-20, 0, 20, 40, 60, 80, 100, 150, 200)),
    Run(21, tuple(_steps(-60, 100, 20) + [150, 200, 250, 300])),
    Run(30, tuple(_steps(100, 300, 20))),
    Run(32, tuple(_steps(-60, 240, 20))),
    Run(28, tuple(_steps(20, 300, 20))),
    Run(23, tuple(_steps(-60, 260, 20))),
    Run(20, tuple(_steps(0, 100, 20))),
    Run(27, tuple([-10, 0] + _steps(20, 100, 20) + [150, 200, 250, 300, 320])),
    Run(25, tuple(_steps(0, 360, 20))),
    Run(34, tuple(_steps(-40, 40, 10))),
    Run(31, tuple(_steps(-100, 260, 30))),
    Run(33, tuple(_steps(-20, 40, 10))),
    Run(22, tuple(_steps(0, 100, 20) + [150, 200, 250, 300, 320, 350])),
    Run(24, tuple(_steps(-40, -5, 5))),
    Run(29, tuple(_steps(0, 160, 20))),
)

# Heat-transfer liquids identified in CoolProp's incompressible library: the model's
# temperature range is the run's range (see RECORD.md for the candidates compared).
LIQUID_SOURCES: dict[int, str] = {31: "XLT", 22: "TX22", 27: "PNF2", 33: "TY15", 34: "TY20"}

# Cells the published data give: (entry, field) -> value.
GIVEN: dict[tuple[int, int], float] = {}


def _given_row(entry: int, values: list[float]) -> None:
    for field, value in zip((LN_MU, DENSITY, HEAT_CAPACITY, CONDUCTIVITY), values):
        GIVEN[(entry, field)] = value


_given_row(1, [-8.0130901, 702, 4344, 0.6218])
_given_row(39, [-6.3241998, 999.8, 4229, 0.561])
_given_row(74, [-7.3217567, 667.8, 2000, 0.1909])
_given_row(149, [0.0953102, 1056, 1420, 0.136])
_given_row(324, [-2.8333524, 806.1, 2483.6, 0.132])
GIVEN[(2, DENSITY)] = 689.9
GIVEN[(40, HEAT_CAPACITY)] = 4183  # fluid 1 at 25 °C
GIVEN[(41, HEAT_CAPACITY)] = 4183  # 35 °C
GIVEN[(42, HEAT_CAPACITY)] = 4182  # 50 °C
GIVEN[(45, CONDUCTIVITY)] = 0.6836  # 125 °C, the maximum of the run
GIVEN[(211, CONDUCTIVITY)] = 0.1558  # fluid 28 at 280 °C
GIVEN[(212, CONDUCTIVITY)] = 0.1558  # 300 °C


@dataclass
class Point:
    entry: int
    fluid: int
    t: float
    fields: dict[int, float | None]  # LN_MU .. CONDUCTIVITY
    sources: dict[int, str]


def _round(value: float, decimals: int) -> float:
    return float(round(value, decimals))


def agreeing_value(library: float, saturation: float, decimals: int, saturation_decimals: int) -> float:
    """This table's value of a cell that the saturation table also holds: equal to it at the
    coarser of the two resolutions, as near the library value as that allows."""
    if decimals <= saturation_decimals:
        step = 10.0 ** -decimals
        candidates = [_round(saturation, decimals) + k * step for k in (-1, 0, 1)]
        halfway = [c for c in candidates if abs(c - saturation) <= step / 2 * (1 + 1e-9)]
        return _round(min(halfway, key=lambda c: (abs(c - saturation), abs(c - library))), decimals)
    half_band = 0.5 * 10.0 ** -saturation_decimals
    step = 10.0 ** -decimals
    low = _round(saturation - half_band + step, decimals)
    high = _round(saturation + half_band - step, decimals)
    return min(max(_round(library, decimals), low), high)


def _saturation_points(run: Run, first_entry: int) -> list[Point]:
    table = st.build_table(run.refrigerant)
    places = fm.decimals(run.refrigerant)
    points = []
    for i, t in enumerate(run.temperatures):
        fields: dict[int, float | None] = {}
        sources: dict[int, str] = {}
        for field, column in SATURATION_COLUMN.items():
            library = table.library[i][column - 1]
            stored = table.rows[i][column - 1]
            if field in run.own_fields:
                fields[field] = _round(library, DECIMALS[field])
                sources[field] = "library"
            else:
                fields[field] = agreeing_value(library, stored, DECIMALS[field], places[column])
                sources[field] = "saturation table"
        points.append(Point(first_entry + i, run.fluid, t, fields, sources))
    return points


def incompressible_value(name: str, field: int, t: float) -> float:
    key = {LN_MU: "V", DENSITY: "D", HEAT_CAPACITY: "C", CONDUCTIVITY: "L"}[field]
    fluid = f"INCOMP::{name}"
    # The run's ends are the model's ends; keep t + 273.15 from straying past them by rounding.
    low, high = (CP.PropsSI(limit, "T", 300.0, "P", 2e6, fluid) for limit in ("T_min", "T_max"))
    value = CP.PropsSI(key, "T", min(max(t + KELVIN, low), high), "P", 2e6, fluid)
    return math.log(value) if field == LN_MU else value


def _liquid_points(run: Run, first_entry: int) -> list[Point]:
    points = []
    name = LIQUID_SOURCES.get(run.fluid)
    for i, t in enumerate(run.temperatures):
        fields: dict[int, float | None] = {}
        sources: dict[int, str] = {}
        for field in FIELD_NAMES:
            if name is None:
                fields[field] = None
                sources[field] = "none"
            else:
                fields[field] = _round(incompressible_value(name, field, t), DECIMALS[field])
                sources[field] = f"CoolProp INCOMP::{name}"
        points.append(Point(first_entry + i, run.fluid, t, fields, sources))
    return points


def build_points() -> list[Point]:
    """Entries 1 to 324 with the published cells overlaid."""
    points: list[Point] = []
    for run in RUNS:
        first = len(points) + 1
        points.extend(_saturation_points(run, first) if run.refrigerant else _liquid_points(run, first))
    for (entry, field), value in GIVEN.items():
        point = points[entry - 1]
        point.fields[field] = value
        point.sources[field] = "published"
    return points


def run_of(fluid: int) -> Run:
    return next(run for run in RUNS if run.fluid == fluid)

"""The saturation tables of extended fluids 1 to 63, built from CoolProp and the given cells.

all_tables() gives each fluid's fifteen points in the stored form (13 columns; ln p, ln v'' and
ln mu' as natural logarithms; SI units; h in J/kg):
1. a fluid whose whole table is a refrigerant table (fluid_map.ExtendedFluid.same_table_as)
   takes that table's stored values, read from the refrigerant saturation data;
2. every other fluid: each column from the reference libraries at the grid temperatures
   (library_rows): pure fluids from CoolProp, transport and surface tension from 'thermo'
   where CoolProp has no model (components.py); blends from CoolProp's predefined mixture
   at the bubble point (pressure, liquid) and the dew point (vapour), their transport and
   surface tension by one mixing rule per column over the pure components (BLEND_RULES);
3. the enthalpies shifted by one constant per fluid (enthalpy_offset);
4. rounded to the column's resolution (given_cells.DECIMALS);
5. the columns a refrigerant table shares with the fluid overlaid from that table, then every
   given cell overlaid exactly; fluids 29 to 33 have the ends of their h'(0 °C) span placed
   at the lowest and the highest of the five;
6. where a column goes the wrong way between given cells (checks.py): a pure fluid's transport
   column from another of thermo's data correlations where one keeps the course (model
   choice); failing that, the fewest library points replaced by the straight line between
   the points kept (the mean of the neighbours for one point). Both flagged in Table.notes.
Every cell's origin is kept in Table.sources for the verification and the fluid map note.
"""

from __future__ import annotations

import math
import pathlib
import re
import statistics
from dataclasses import dataclass, field
from functools import lru_cache

import CoolProp.CoolProp as CP

from tools.common import fluid_map as fm
from tools.extended import checks
from tools.extended import components as cm
from tools.extended import given_cells as gc
from tools.extended import mixtures as mx

ROOT = pathlib.Path(__file__).resolve().parents[2]
REFRIGERANT_DATA = ROOT / "src" / "properties" / "data" / "refrigerant_saturation_data.cpp"
KELVIN = 273.15

TRANSPORT_COLUMNS = {gc.LNMU_L: cm.LIQUID_VISCOSITY, gc.MU_V: cm.VAPOUR_VISCOSITY, gc.K_L: cm.LIQUID_CONDUCTIVITY,
                     gc.K_V: cm.VAPOUR_CONDUCTIVITY, gc.SIGMA: cm.SURFACE_TENSION}

# Where a cell's value comes from.
LIBRARY, GIVEN, SHARED, REFRIGERANT_TABLE, SPAN, MENDED = (
    "library", "given", "shared", "refrigerant table", "span end", "mended")


@dataclass
class Table:
    fluid: int
    rows: list[list[float]]  # rows[i][c - 1]: column c of point i + 1, stored form, rounded
    library: list[list[float]] | None  # the libraries' values, enthalpies shifted, unrounded
    offset: float | None  # J/kg added to the library's enthalpies
    sources: dict[tuple[int, int], str] = field(default_factory=dict)  # (point, column) -> origin
    notes: list[str] = field(default_factory=list)
    column_sources: dict[int, str] = field(default_factory=dict)  # transport column -> library


# --- Refrigerant tables, as stored.

@lru_cache(maxsize=None)
def refrigerant_tables() -> dict[int, list[list[float]]]:
    text = REFRIGERANT_DATA.read_text()
    tables: dict[int, list[list[float]]] = {}
    for block in re.finditer(r"Refrigerant(\d+)SaturationPoints\[\] = \{(.*?)\n\};", text, re.S):
        rows = re.findall(r"\{([^{}]*)\}", block.group(2))
        tables[int(block.group(1))] = [[float(v) for v in row.split(",")] for row in rows]
    return tables


# --- Blends: one mixing rule per column over the pure components, chosen by the residuals
# of the published end rows of all 34 blends (EXTENDED_FLUID_MAP.md).

def _wilke_factors(x: list[float], masses: list[float], viscosities: list[float]) -> list[float]:
    return [sum(xj * (1 + math.sqrt(viscosities[i] / viscosities[j]) * (masses[j] / masses[i]) ** 0.25) ** 2
                / math.sqrt(8 * (1 + masses[i] / masses[j])) for j, xj in enumerate(x)) for i in range(len(x))]


def _liquid_viscosity(x, w, masses, mu, _):  # mole-fraction average of the viscosities
    return sum(xi * m for xi, m in zip(x, mu))


def _liquid_conductivity(x, w, masses, k, _):  # mass-fraction average
    return sum(wi * ki for wi, ki in zip(w, k))


def _vapour_viscosity(x, w, masses, mu, _):  # Wilke's rule
    factors = _wilke_factors(x, masses, mu)
    return sum(xi * m / f for xi, m, f in zip(x, mu, factors))


def _vapour_conductivity(x, w, masses, k, _):  # mole-fraction average
    return sum(xi * ki for xi, ki in zip(x, k))


def _surface_tension(x, w, masses, sigma, _):  # (sum x sigma^(1/4))^4, Macleod-Sugden form
    return sum(xi * s ** 0.25 for xi, s in zip(x, sigma)) ** 4


BLEND_RULES = {
    cm.LIQUID_VISCOSITY: ("mole-fraction average of the components' viscosities", _liquid_viscosity),
    cm.LIQUID_CONDUCTIVITY: ("mass-fraction average", _liquid_conductivity),
    cm.VAPOUR_VISCOSITY: ("Wilke's rule", _vapour_viscosity),
    cm.VAPOUR_CONDUCTIVITY: ("mole-fraction average", _vapour_conductivity),
    cm.SURFACE_TENSION: ("(sum of x sigma^(1/4))^4", _surface_tension),
}


@dataclass
class LibraryRows:
    rows: list[list[float]]  # stored form, library enthalpy reference, unrounded
    column_sources: dict[int, str]


def _pure_rows(fluid: fm.ExtendedFluid, grid: list[int]) -> LibraryRows:
    name = fluid.model.state
    state = CP.AbstractState("HEOS", name)
    rows = []
    for t in grid:
        state.update(CP.QT_INPUTS, 0, t + KELVIN)
        p, rho_l, h_l, cp_l = state.p(), state.rhomass(), state.hmass(), state.cpmass()
        state.update(CP.QT_INPUTS, 1, t + KELVIN)
        v_v, h_v, cp_v = 1 / state.rhomass(), state.hmass(), state.cpmass()
        rows.append([t, math.log(p), rho_l, math.log(v_v), h_l, h_v, cp_l, cp_v, 0.0, 0.0, 0.0, 0.0, 0.0])
    sources = {}
    for column, what in TRANSPORT_COLUMNS.items():
        values, source = cm.column_values(name, what, tuple(grid))
        sources[column] = source
        for row, value in zip(rows, values):
            row[column - 1] = math.log(value) if column == gc.LNMU_L else value
    return LibraryRows(rows, sources)


def _blend_rows(fluid: fm.ExtendedFluid, grid: list[int]) -> LibraryRows:
    state = mx.make_state(fluid.model.state, fluid.model.binary_parameters)
    names = list(state.fluid_names())
    x = list(state.get_mole_fractions())
    masses = [CP.PropsSI("M", name) for name in names]
    w = [xi * m / sum(xj * mj for xj, mj in zip(x, masses)) for xi, m in zip(x, masses)]
    rows, bubble, dew = [], [], []
    for t in grid:
        mx.saturate(state, t + KELVIN, 0)
        p, rho_l, h_l, cp_l = state.p(), state.rhomass(), state.hmass(), state.cpmass()
        mx.saturate(state, t + KELVIN, 1)
        p_dew, v_v, h_v, cp_v = state.p(), 1 / state.rhomass(), state.hmass(), state.cpmass()
        bubble.append(p)
        dew.append(p_dew)
        rows.append([t, math.log(p), rho_l, math.log(v_v), h_l, h_v, cp_l, cp_v, 0.0, 0.0, 0.0, 0.0, 0.0])
    sources = {}
    for column, what in TRANSPORT_COLUMNS.items():
        liquid = what in (cm.LIQUID_VISCOSITY, cm.LIQUID_CONDUCTIVITY, cm.SURFACE_TENSION)
        pressures = tuple(bubble if liquid else dew)
        parts, used = [], []
        for name in names:
            values, source = cm.column_values(name, what, tuple(grid), pressures)
            parts.append(values)
            used.append(f"{name}: {source}")
        rule_name, rule = BLEND_RULES[what]
        sources[column] = f"{rule_name} ({', '.join(used)})"
        for i, row in enumerate(rows):
            value = rule(x, w, masses, [part[i] for part in parts], None)
            row[column - 1] = math.log(value) if column == gc.LNMU_L else value
    return LibraryRows(rows, sources)


@lru_cache(maxsize=None)
def library_rows(number: int) -> LibraryRows:
    """The libraries' values of the fluid at its grid temperatures, stored form, library
    enthalpy reference, unrounded."""
    fluid = fm.EXTENDED_FLUIDS[number]
    grid = gc.GRIDS[number]
    if fluid.model.state.endswith(".mix"):
        return _blend_rows(fluid, grid)
    return _pure_rows(fluid, grid)


def shared_cells(number: int) -> dict[tuple[int, int], float]:
    """(point, column) -> the value that a refrigerant table sharing columns with the fluid holds
    at a temperature of both grids."""
    fluid = fm.EXTENDED_FLUIDS[number]
    if fluid.shares_columns_with is None:
        return {}
    refrigerant, columns = fluid.shares_columns_with
    cells = {}
    for row in refrigerant_tables()[refrigerant]:
        if row[0] in gc.GRIDS[number]:
            point = gc.GRIDS[number].index(row[0]) + 1
            for column in columns:
                cells[(point, column)] = row[column - 1]
    return cells


def anchored_offset(number: int) -> float:
    """The constant (J/kg) that the anchors of fluid n ask to add to the library's enthalpies:
    the given h' at 0 °C less the library's; failing that, the mean difference over the h'
    cells a refrigerant table shares with it; failing those, the mean difference over its
    given h' cells."""
    rows = library_rows(number).rows
    grid = gc.GRIDS[number]
    if number in gc.H_LIQUID_AT_ZERO:
        return gc.H_LIQUID_AT_ZERO[number] - rows[grid.index(0)][gc.H_L - 1]
    shared = {point: value for (point, column), value in shared_cells(number).items() if column == gc.H_L}
    anchors = shared or {point: value for (point, column), value in gc.exact_cells(number).items()
                         if column == gc.H_L}
    return statistics.fmean(value - rows[point - 1][gc.H_L - 1] for point, value in anchors.items())


def enthalpy_offset(number: int) -> float:
    """The anchored offset; for fluids 29 to 33 moved just far enough that h' at 0 °C lies in
    their published span."""
    offset = anchored_offset(number)
    fluids, low, high = gc.H_LIQUID_AT_ZERO_SPAN
    if number in fluids:
        at_zero = library_rows(number).rows[gc.GRIDS[number].index(0)][gc.H_L - 1]
        offset = min(max(offset, low - at_zero), high - at_zero)
    return offset


def _round(value: float, decimals: int) -> float:
    rounded = float(round(value, decimals))
    return rounded + 0.0  # no negative zero


def _copied_table(number: int) -> Table:
    fluid = fm.EXTENDED_FLUIDS[number]
    rows = [list(row) for row in refrigerant_tables()[fluid.same_table_as]]
    table = Table(number, rows, None, None)
    for point in range(1, gc.POINTS + 1):
        for column in range(1, 14):
            table.sources[(point, column)] = REFRIGERANT_TABLE
    for (point, column), value in gc.exact_cells(number).items():
        if rows[point - 1][column - 1] != value:
            raise ValueError(f"fluid {number}, point {point}, {gc.COLUMN_NAMES[column]}: refrigerant "
                             f"{fluid.same_table_as} holds {rows[point - 1][column - 1]:g}, given {value:g}")
    return table


def _library_table(number: int) -> Table:
    library = [list(row) for row in library_rows(number).rows]
    offset = enthalpy_offset(number)
    for row in library:
        row[gc.H_L - 1] += offset
        row[gc.H_V - 1] += offset
    rows = [[_round(value, gc.DECIMALS[column]) for column, value in enumerate(row, start=1)] for row in library]
    table = Table(number, rows, library, offset, column_sources=dict(library_rows(number).column_sources))
    if offset != anchored_offset(number):
        table.notes.append(f"enthalpy offset {anchored_offset(number):+.0f} J/kg from the given h' cells moved to "
                           f"{offset:+.0f} J/kg, so that h' at 0 °C lies in the published span")
    for point in range(1, gc.POINTS + 1):
        for column in range(1, 14):
            table.sources[(point, column)] = LIBRARY
    for (point, column), value in shared_cells(number).items():
        rows[point - 1][column - 1] = value
        table.sources[(point, column)] = SHARED
    for (point, column), value in gc.exact_cells(number).items():
        rows[point - 1][column - 1] = value
        table.sources[(point, column)] = GIVEN
    return table


def _place_span_ends(tables: dict[int, Table]) -> None:
    """Fluids 29 to 33: the lowest h'(0 °C) of the five becomes the span's low end, the
    highest its high end."""
    fluids, low, high = gc.H_LIQUID_AT_ZERO_SPAN
    at_zero = {n: (gc.GRIDS[n].index(0) + 1) for n in fluids}
    values = {n: tables[n].rows[at_zero[n] - 1][gc.H_L - 1] for n in fluids}
    lowest = min(values, key=values.get)
    highest = max(values, key=values.get)
    for n, end in ((lowest, low), (highest, high)):
        point = at_zero[n]
        if values[n] != end:
            tables[n].notes.append(f"h' at 0 °C: {values[n]:g} placed at the span end {end:g}")
        tables[n].rows[point - 1][gc.H_L - 1] = end
        tables[n].sources[(point, gc.H_L)] = SPAN


def _first_break(table: Table, column: int) -> int | None:
    """The first step (point n to n + 1, given as n) at which the column goes the wrong way."""
    values = [row[column - 1] for row in table.rows]
    for step in range(1, gc.POINTS):
        if (values[step] - values[step - 1]) * checks.expected_direction(table.fluid, column, step) <= 0:
            return step
    return None


def _mend(table: Table) -> None:
    """Where a column goes the wrong way at points that come from the library, the fewest such
    points are replaced by the straight line in temperature between the nearest points that
    are kept (the mean of the neighbours where one point is replaced), rounded and flagged."""
    grid = gc.GRIDS[table.fluid]
    for column in range(2, 14):
        replaced: list[int] = []
        for _ in range(gc.POINTS):
            step = _first_break(table, column)
            if step is None:
                break
            # the two points of the step; where they are replaced already, the points next to
            # that run of replaced points
            around = set()
            for p in (step, step + 1):
                if p not in replaced:
                    around.add(p)
                    continue
                around.add(max([q for q in range(1, p) if q not in replaced], default=0))
                around.add(min([q for q in range(p + 1, gc.POINTS + 1) if q not in replaced], default=0))
            candidates = [p for p in around if 1 < p < gc.POINTS and table.sources[(p, column)] == LIBRARY]
            if not candidates:
                break
            values = [row[column - 1] for row in table.rows]
            point = max(candidates, key=lambda p: abs(values[p - 1] - (values[p - 2] + values[p]) / 2))
            replaced.append(point)
            for p in replaced:
                lower = max(q for q in range(1, p) if q not in replaced)
                upper = min(q for q in range(p + 1, gc.POINTS + 1) if q not in replaced)
                fraction = (grid[p - 1] - grid[lower - 1]) / (grid[upper - 1] - grid[lower - 1])
                line = values[lower - 1] + fraction * (values[upper - 1] - values[lower - 1])
                table.rows[p - 1][column - 1] = _round(line, gc.DECIMALS[column])
        for p in sorted(replaced):
            table.sources[(p, column)] = MENDED
            before = table.library[p - 1][column - 1]
            table.notes.append(f"{gc.COLUMN_NAMES[column]} at {grid[p - 1]:g} °C (point {p}): library "
                               f"{_round(before, gc.DECIMALS[column]):g} breaks the column's course; "
                               f"{table.rows[p - 1][column - 1]:g} on the line between the points kept")


def _published_end_values(fluid: int, column: int) -> dict[float, float]:
    """°C -> the published end-row value of a transport or surface-tension column, as the
    quantity itself (not its logarithm); zeros left out."""
    values = {}
    for row in gc.END_ROWS[fluid]:
        value = math.exp(row[column - 1]) if column == gc.LNMU_L else row[column - 1]
        if value > 0:
            values[row[0]] = value
    return values


def _choose_models(table: Table) -> None:
    """A pure fluid's transport or surface-tension column that goes the wrong way between the
    given cells is taken from another of thermo's data correlations where one keeps the
    column's course: the one closest to the published end rows among those that do."""
    fluid = fm.EXTENDED_FLUIDS[table.fluid]
    if fluid.model.state.endswith(".mix"):
        return
    grid = gc.GRIDS[table.fluid]
    for column, what in TRANSPORT_COLUMNS.items():
        if _first_break(table, column) is None:
            continue
        kept = [row[column - 1] for row in table.rows]
        library = [row[column - 1] for row in table.library]
        current = table.column_sources[column]
        for method in cm.ranked_thermo_methods(fluid.model.state, what, _published_end_values(table.fluid, column)):
            if current == f"thermo {method}":
                continue
            try:
                values = [cm.thermo_value(fluid.model.state, what, t + KELVIN, method=method) for t in grid]
            except ValueError:
                continue
            for i, value in enumerate(values):
                table.library[i][column - 1] = math.log(value) if column == gc.LNMU_L else value
                if table.sources[(i + 1, column)] == LIBRARY:
                    table.rows[i][column - 1] = _round(table.library[i][column - 1], gc.DECIMALS[column])
            if _first_break(table, column) is None:
                table.column_sources[column] = f"thermo {method}"
                table.notes.append(f"{gc.COLUMN_NAMES[column]}: {current} goes the wrong way between the given "
                                   f"cells; the column is thermo's {method} correlation, the closest to the "
                                   f"published end rows of those that keep its course")
                break
        else:
            for i in range(gc.POINTS):
                table.rows[i][column - 1] = kept[i]
                table.library[i][column - 1] = library[i]


@lru_cache(maxsize=None)
def all_tables() -> dict[int, Table]:
    tables = {}
    for number in gc.FLUIDS:
        fluid = fm.EXTENDED_FLUIDS[number]
        tables[number] = _copied_table(number) if fluid.same_table_as else _library_table(number)
    _place_span_ends(tables)
    for table in tables.values():
        if table.library is not None:
            _choose_models(table)
            _mend(table)
    return tables

"""The five superheated-vapour tables of refrigerants 1 to 23, built from CoolProp and the
published cells.

build(table, n) gives refrigerant n's block of `table` (rows 2..16 by columns 2..8, stored
unit and resolution, see given_cells) with notes on where it departs from the library:
1. CoolProp at the grid points (superheat_library), on the saturation tables' enthalpy
   reference;
2. column 2 held to the saturation tables where the published data tie it to them (specific
   heat equal to cp'', enthalpy within 0.5 kJ/kg of h'', density within 1.1 % of 1/v'',
   viscosity within 0.1 % of mu'');
3. where the published cells show that a block differs from the library as a whole, the
   library values are scaled onto them (viscosity of the blends and of 13 to 23,
   conductivity of 13 to 23) or the block follows the published recipe (refrigerant 14's
   density, specific heat and enthalpy; the conductivity of 2 to 12, which depends on the
   vapour temperature alone);
4. rounded to the table's resolution, then every published cell overlaid exactly;
5. where the result misses an order between neighbouring cells that the published data state
   (a listed irregularity, a rising column), the free cell moves one unit past its neighbour,
   by at most REPAIR_LIMIT; what cannot be kept so is listed in
   superheat_relations.KNOWN_DEPARTURES with its reason.
"""

from __future__ import annotations

import math
import sys
from dataclasses import dataclass, field
from functools import lru_cache
from pathlib import Path


from tools.common import coolprop_states as cs
from tools.saturation import fixed_cells as fc
from tools.common import fluid_map as fm
from tools.superheat import given_cells as gc
from tools.superheat import saturated_lookup as sl
from tools.superheat import superheat_grid as sg
from tools.superheat import superheat_library as lib
from tools.superheat import superheat_relations as rel

DENSITY, SPECIFIC_HEAT, ENTHALPY, VISCOSITY, CONDUCTIVITY = gc.TABLES

_DECIMALS = {DENSITY: 3, SPECIFIC_HEAT: 0, ENTHALPY: 0, VISCOSITY: 6, CONDUCTIVITY: 4}
_DECIMALS_OF = {(DENSITY, 4): 4, (ENTHALPY, 4): 1, (ENTHALPY, 14): 2, (CONDUCTIVITY, 14): 3}

# Column 2 equals the saturation tables' cp'' at every row inside their range (16: rows 2 to 15).
CP_EQUAL_TO_SATURATED = {6, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}
# exp(column 2) within 0.1 % of the saturation tables' mu'' (14: rows 2 to 15).
MU_WITHIN_SATURATED = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}
# Conductivity a function of the vapour temperature alone.
K_BY_VAPOUR_TEMPERATURE = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}

_ATTRIBUTE = {DENSITY: "rho", SPECIFIC_HEAT: "cp", ENTHALPY: "h", VISCOSITY: "ln_mu", CONDUCTIVITY: "k"}
_SATURATED_COLUMN = {DENSITY: fc.LNV_V, SPECIFIC_HEAT: fc.CP_V, ENTHALPY: fc.H_V, VISCOSITY: fc.MU_V,
                     CONDUCTIVITY: fc.K_V}

Block = list[list[float]]  # block[r - 2][c - 2]


def decimals(table: str, refrigerant: int) -> int:
    return _DECIMALS_OF.get((table, refrigerant), _DECIMALS[table])


def stored_form_of_saturated(table: str, refrigerant: int, t: float) -> float:
    """The saturated-vapour value of the saturation tables at t, in the table's stored unit."""
    value = sl.saturated(refrigerant, _SATURATED_COLUMN[table], t)
    if table == DENSITY:
        return 1 / value
    if table == ENTHALPY:
        return value / 1000
    if table == VISCOSITY:
        return math.log(value)
    return value


@dataclass
class Built:
    table: str
    refrigerant: int
    block: Block  # stored values
    library: list[list[float | None]]  # CoolProp, stored unit, unrounded
    notes: list[str] = field(default_factory=list)
    held: set[tuple[int, int]] = field(default_factory=set)  # cells held to the saturation tables


def library_values(table: str, refrigerant: int) -> list[list[float | None]]:
    """CoolProp's values at the grid states; for a conductivity that depends on the vapour
    temperature alone, CoolProp's low-pressure (1 kPa) conductivity at that temperature."""
    if table == CONDUCTIVITY and refrigerant in K_BY_VAPOUR_TEMPERATURE:
        return [[_dilute_conductivity(refrigerant, sg.vapour_temperature(refrigerant, r, c)) for c in sg.COLUMNS]
                for r in sg.ROWS]
    return [[getattr(cell, _ATTRIBUTE[table]) for cell in row] for row in lib.library_block(refrigerant)]


def _round(value: float, places: int) -> float:
    return float(round(value, places))


def _rows_in_saturation_range(refrigerant: int, last_row: int = 16) -> list[int]:
    return [r for r in sg.ROWS if r <= last_row and sl.inside(refrigerant, sg.saturation_temperature(refrigerant, r))]


# ---------------------------------------------------------------------------------------------
# Corrections onto the published cells.


def _superheat_fraction(refrigerant: int, row: int, column: int) -> float:
    """How far the vapour temperature of (row, column) lies from column 2 towards column 8 (0 to 1)."""
    t2, t8 = sg.vapour_temperature(refrigerant, row, 2), sg.vapour_temperature(refrigerant, row, 8)
    return (sg.vapour_temperature(refrigerant, row, column) - t2) / (t8 - t2)


def _viscosity_correction(refrigerant: int, corrections: dict[tuple[int, int], float], last_row: int, row: int,
                          column: int) -> float:
    """The correction (published minus library logarithm) at (row, column), interpolated
    linearly in the row number between row 2 and last_row. Along row 2, and along last_row
    unless that row is published in full, it is interpolated in the vapour temperature between
    columns 2 and 8; with column 8 not published, it is column 2's."""
    def along(r: int) -> float:
        if (r, column) in corrections:
            return corrections[(r, column)]
        if (r, 8) not in corrections:
            return corrections[(r, 2)]
        return corrections[(r, 2)] + _superheat_fraction(refrigerant, r, column) * (
            corrections[(r, 8)] - corrections[(r, 2)])

    fr = (row - 2) / (last_row - 2)
    return along(2) + fr * (along(last_row) - along(2))


def _vapour_temperature_map(refrigerant: int) -> dict[float, float]:
    """Published conductivities by vapour temperature: column 2 first, then column 8, then the
    other published cells (refrigerant 13's rows 2 and 16)."""
    known: dict[float, float] = {}
    cells = gc.given(CONDUCTIVITY, refrigerant)
    for column in (2, 8):
        for row in sg.ROWS:
            known.setdefault(sg.vapour_temperature(refrigerant, row, column), cells[(row, column)])
    for (row, column), value in sorted(cells.items()):
        known.setdefault(sg.vapour_temperature(refrigerant, row, column), value)
    return known


@lru_cache(maxsize=None)
def _dilute_conductivity(refrigerant: int, t: float) -> float:
    """CoolProp's conductivity of the refrigerant's vapour at t °C and 1 kPa, the shape that fills
    vapour temperatures the published data do not give."""
    model = fm.REFRIGERANTS[refrigerant].model
    return cs.superheated_state(model, 1000.0, t).k


def _conductivity_by_vapour_temperature(refrigerant: int, built: Built) -> None:
    """Every cell from the published conductivity at its vapour temperature; a vapour temperature
    that no published cell gives takes CoolProp's low-pressure conductivity scaled by the ratio of
    published to CoolProp values, interpolated between the neighbouring published temperatures."""
    known = _vapour_temperature_map(refrigerant)
    temperatures = sorted(known)
    places = decimals(CONDUCTIVITY, refrigerant)
    filled = []
    for r in sg.ROWS:
        for c in sg.COLUMNS:
            t = sg.vapour_temperature(refrigerant, r, c)
            if t in known:
                value = known[t]
            else:
                below = max(x for x in temperatures if x < t)
                above = min(x for x in temperatures if x > t)
                ratio_below = known[below] / _dilute_conductivity(refrigerant, below)
                ratio_above = known[above] / _dilute_conductivity(refrigerant, above)
                ratio = ratio_below + (t - below) / (above - below) * (ratio_above - ratio_below)
                value = _round(_dilute_conductivity(refrigerant, t) * ratio, places)
                known[t] = value
                filled.append(f"{t:g} °C: {value:g}")
            built.block[r - 2][c - 2] = value
    if filled:
        built.notes.append("vapour temperatures without a published value, from CoolProp at 1 kPa scaled between "
                           "the neighbouring published ones: " + ", ".join(filled))


def _eucken_conductivity(name: str, p: float, t_kelvin: float) -> tuple[float, float]:
    """Viscosity and (modified Eucken) conductivity of a pure gas that CoolProp has no
    conductivity model for: k = mu cv (1.32 + 1.77 R / (M cv))."""
    state = cs._gas_phase(cs.pure_state(name), p, t_kelvin)
    mu, cv = state.viscosity(), state.cvmass()
    gas_constant = 8.314462618 / state.molar_mass()
    return mu, mu * cv * (1.32 + 1.77 * gas_constant / cv)


def _mixture_conductivity_estimate(refrigerant: int, p: float, t: float) -> float:
    """Refrigerant 14's vapour conductivity by the Wassiljewa-Mason-Saxena rule over its
    components, each as a gas at its partial pressure, dimethyl ether by the modified Eucken
    estimate (CoolProp has no conductivity model for it)."""
    model = fm.REFRIGERANTS[refrigerant].model
    parts = cs.components(model)
    mu, k = [], []
    for name, fraction, _ in parts:
        gas = cs._gas_phase(cs.pure_state(name), fraction * p, t + cs.KELVIN)
        conductivity = cs._value(gas.conductivity)
        if conductivity is None:
            viscosity, conductivity = _eucken_conductivity(name, fraction * p, t + cs.KELVIN)
        else:
            viscosity = gas.viscosity()
        mu.append(viscosity)
        k.append(conductivity)
    return cs._wilke([x for _, x, _ in parts], [m for _, _, m in parts], mu, k)


# ---------------------------------------------------------------------------------------------


DENSITY_WITHIN_SATURATED = set(range(1, 6)) | set(range(14, 24))  # column 2 within 1.1 % of 1/v''


def _hold_density(n: int, built: Built) -> None:
    """Column 2 within 1.1 % of the saturation tables' 1/v'' at the rows inside their range (where
    they interpolate between points, or where a published v'' departs from the library, the
    rounded library value can lie outside)."""
    if n not in DENSITY_WITHIN_SATURATED:
        return
    places = decimals(DENSITY, n)
    step = 10.0 ** -places
    moved = []
    for r in _rows_in_saturation_range(n):
        if (r, 2) in gc.given(DENSITY, n):
            continue
        saturated = stored_form_of_saturated(DENSITY, n, sg.saturation_temperature(n, r))
        value = built.block[r - 2][0]
        low, high = saturated / 1.011, saturated * 1.011
        if not low <= value <= high:
            held = _round(min(max(value, low), high), places)
            held = held + step if held < low else held - step if held > high else held
            moved.append(f"row {r} {value:g} -> {_round(held, places):g}")
            built.block[r - 2][0] = _round(held, places)
            built.held.add((r, 2))
    if moved:
        built.notes.append("column 2 moved within 1.1 % of the saturation tables' 1/v'': " + ", ".join(moved))


def _build_density(n: int, built: Built) -> None:
    if n == 14:
        # The published rows at 60 °C scale the saturated vapour density with (Tsat + 273) / (T + 273)
        # to five digits: the block is the ideal-gas continuation of column 2.
        for r in sg.ROWS:
            tsat = sg.saturation_temperature(n, r)
            saturated = gc.given(DENSITY, n).get((r, 2), _round(built.library[r - 2][0], decimals(DENSITY, n)))
            for c in sg.COLUMNS:
                t = sg.vapour_temperature(n, r, c)
                built.block[r - 2][c - 2] = saturated * (tsat + 273) / (t + 273)
        built.notes.append("columns 3 to 8: column 2 times (Tsat + 273) / (T + 273), the recipe of the published "
                           "rows at 60 °C")


def _build_specific_heat(n: int, built: Built) -> None:
    if n in CP_EQUAL_TO_SATURATED:
        last = 15 if n == 16 else 16
        for r in _rows_in_saturation_range(n, last):
            built.block[r - 2][0] = stored_form_of_saturated(SPECIFIC_HEAT, n, sg.saturation_temperature(n, r))
            built.held.add((r, 2))


def _build_enthalpy(n: int, built: Built) -> None:
    """Nothing beyond the library; column 2 is held to h'' after rounding (_hold_enthalpy)."""


def _hold_enthalpy(n: int, built: Built) -> None:
    """Column 2 within 0.5 kJ/kg of the saturation tables' h'' at the rows that are points of
    those tables: a rounded library value further off takes h'' itself, rounded."""
    places = decimals(ENTHALPY, n)
    moved = []
    for r in sg.ROWS:
        tsat = sg.saturation_temperature(n, r)
        if sl.at_point(n, tsat) and (r, 2) not in gc.given(ENTHALPY, n):
            saturated = stored_form_of_saturated(ENTHALPY, n, tsat)
            if abs(built.block[r - 2][0] - saturated) > 0.5:
                moved.append(f"{tsat:g} °C {built.block[r - 2][0]:g} -> {_round(saturated, places):g}")
                built.block[r - 2][0] = _round(saturated, places)
                built.held.add((r, 2))
    if moved:
        built.notes.append("column 2 moved to the saturation tables' h'': " + ", ".join(moved))


# Refrigerant 14's published viscosities are given to 0.1 µPa s in columns 3 to 8 (to 0.01 µPa s
# in column 2, which holds the saturation tables' mu''); its logarithms are those of such values.
VISCOSITY_STEP_14 = 1e-7  # Pa s


def on_viscosity_step(ln_mu: float, step: float) -> float:
    """The logarithm (six decimals) of the viscosity e^ln_mu rounded to a multiple of step [Pa s]."""
    return _round(math.log(round(math.exp(ln_mu) / step) * step), 6)


# The last row of the published corners: refrigerant 14's row 16 holds a column 2 of its own
# (above its column 3), so its full row 13 stands for the top of the block.
_VISCOSITY_CORNER_ROW = {14: 13}


def _build_viscosity(n: int, built: Built) -> None:
    cells = gc.given(VISCOSITY, n)
    last = _VISCOSITY_CORNER_ROW.get(n, 16)
    anchors = [(2, 2), (last, 2), (2, 8), (last, 8)]
    if all((last, c) in cells for c in sg.COLUMNS):
        anchors += [(last, c) for c in sg.COLUMNS]
    corners = {key: cells[key] - built.library[key[0] - 2][key[1] - 2] for key in anchors if key in cells}
    if n != 1 and any(abs(v) > 0.003 for v in corners.values()):
        for r in sg.ROWS:
            for c in sg.COLUMNS:
                built.block[r - 2][c - 2] = built.library[r - 2][c - 2] + _viscosity_correction(n, corners, last, r, c)
        built.notes.append("library scaled onto the published corners: " + ", ".join(
            f"({r}, {c}) {100 * (math.exp(v) - 1):+.1f} %" for (r, c), v in sorted(corners.items())))
    if n == 14:
        for r in sg.ROWS:
            for c in range(3, 9):
                built.block[r - 2][c - 2] = on_viscosity_step(built.block[r - 2][c - 2], VISCOSITY_STEP_14)
    if n in MU_WITHIN_SATURATED:
        last = 15 if n == 14 else 16
        for r in sg.ROWS:
            tsat = sg.saturation_temperature(n, r)
            if r <= last and sl.at_point(n, tsat):
                built.block[r - 2][0] = stored_form_of_saturated(VISCOSITY, n, tsat)
                built.held.add((r, 2))


def _build_conductivity(n: int, built: Built) -> None:
    cells = gc.given(CONDUCTIVITY, n)
    if n == 4:
        # Constant along each row: the saturated vapour's value.
        for r in sg.ROWS:
            built.block[r - 2] = [cells[(r, 2)]] * 7
        return
    if n in K_BY_VAPOUR_TEMPERATURE:
        _conductivity_by_vapour_temperature(n, built)
        return
    if n == 1:
        return
    estimate = built.library
    if n == 14:
        estimate = [[_mixture_conductivity_estimate(n, lib.library_block(n)[r - 2][c - 2].p,
                                                    sg.vapour_temperature(n, r, c)) for c in sg.COLUMNS]
                    for r in sg.ROWS]
        built.notes.append("no library model (dimethyl ether): Wassiljewa-Mason-Saxena over ammonia and a "
                           "modified-Eucken dimethyl ether, scaled onto columns 2 and 8")
    # The superheated columns are scaled by the ratio of published to estimated values, taken
    # linearly between the published cells of the row (columns 2 and 8 always). Where the
    # published column 2 is not below column 3, the saturated vapour carries the critical
    # enhancement and is no guide to the superheated columns: there the ratio starts at the
    # first published superheated cell and is held constant left of it.
    for r in sg.ROWS:
        near_critical = (r, 3) in cells and cells[(r, 3)] <= cells[(r, 2)] or \
            r in rel.CONDUCTIVITY_COLUMN_2_ABOVE_3.get(n, ()) or r in rel.CONDUCTIVITY_COLUMN_2_EQUALS_3.get(n, ())
        first = 3 if near_critical or estimate[r - 2][0] is None else 2
        anchors = sorted((c, cells[(r, c)] / estimate[r - 2][c - 2]) for c in range(first, 9) if (r, c) in cells)
        built.block[r - 2][0] = cells[(r, 2)]
        for c in range(3, 8):
            below = [a for a in anchors if a[0] <= c]
            above = [a for a in anchors if a[0] >= c]
            if not below:
                ratio = above[0][1]
            elif below[-1][0] == c:
                ratio = below[-1][1]
            else:
                (c1, r1), (c2, r2) = below[-1], above[0]
                ratio = r1 + (c - c1) / (c2 - c1) * (r2 - r1)
            built.block[r - 2][c - 2] = estimate[r - 2][c - 2] * ratio


# ---------------------------------------------------------------------------------------------
# Orders the published data state between neighbouring cells, where the library (after the
# corrections above) misses them by a little: the cell that is neither published nor held to
# the saturation tables moves one unit of the table's resolution past its neighbour.


REPAIR_LIMIT = 0.025  # the largest move of a cell, relative (ln for the viscosity)


def _free(built: Built, cell: tuple[int, int]) -> bool:
    return cell not in gc.given(built.table, built.refrigerant) and cell not in built.held


def _put_below(built: Built, lower: tuple[int, int], upper: tuple[int, int]) -> None:
    """Makes cell `lower` hold less than cell `upper`, moving whichever of them is free."""
    value = lambda cell: built.block[cell[0] - 2][cell[1] - 2]  # noqa: E731
    if value(lower) < value(upper):
        return
    unit = 10.0 ** -decimals(built.table, built.refrigerant)
    if _free(built, lower):
        moved, new = lower, _round(value(upper) - unit, decimals(built.table, built.refrigerant))
    elif _free(built, upper):
        moved, new = upper, _round(value(lower) + unit, decimals(built.table, built.refrigerant))
    else:
        return
    change = new - value(moved) if built.table == VISCOSITY else new / value(moved) - 1
    if abs(change) > REPAIR_LIMIT:
        built.notes.append(f"not repaired: cell {lower} would have to move {100 * change:+.1f} % to lie below "
                           f"cell {upper}")
        return
    library = built.library[moved[0] - 2][moved[1] - 2]
    built.notes.append(f"cell {moved} {value(moved):g} -> {new:g} (library {library:.6g}) to lie "
                       f"{'below' if moved == lower else 'above'} cell {upper if moved == lower else lower}")
    built.block[moved[0] - 2][moved[1] - 2] = new


def _repair_orders(built: Built) -> None:
    n = built.refrigerant
    if built.table == DENSITY:
        for r in sg.ROWS:
            if r not in rel.DENSITY_RISING_TO_COLUMN_3.get(n, ()):
                _put_below(built, (r, 3), (r, 2))
    elif built.table == SPECIFIC_HEAT:
        for r in range(3, 17):
            for c in sg.COLUMNS:
                if c not in rel.CP_COLUMN_EXCEPTIONS.get((n, r), set()):
                    _put_below(built, (r - 1, c), (r, c))
    elif built.table == VISCOSITY:
        for r in sg.ROWS:
            if r in rel.VISCOSITY_COLUMN_3_BELOW_2.get(n, ()):
                _put_below(built, (r, 3), (r, 2))
            else:
                _put_below(built, (r, 2), (r, 3))
            if r in rel.VISCOSITY_COLUMN_4_BELOW_3.get(n, ()):
                _put_below(built, (r, 4), (r, 3))
        for c in range(3, 9) if n in rel.VISCOSITY_ROW_16_BELOW_15 else ():
            if c in rel.VISCOSITY_ROW_16_BELOW_15[n]:
                _put_below(built, (16, c), (15, c))
            else:
                _put_below(built, (15, c), (16, c))
    elif built.table == CONDUCTIVITY:
        for r in sg.ROWS:
            if r in rel.CONDUCTIVITY_COLUMN_2_ABOVE_3.get(n, ()):
                _put_below(built, (r, 3), (r, 2))
            if (n, r) in rel.CONDUCTIVITY_ROW_EXCEPTIONS:
                _put_below(built, (r, 4), (r, 3))


_BUILDERS = {DENSITY: _build_density, SPECIFIC_HEAT: _build_specific_heat, ENTHALPY: _build_enthalpy,
             VISCOSITY: _build_viscosity, CONDUCTIVITY: _build_conductivity}


@lru_cache(maxsize=None)
def build(table: str, refrigerant: int) -> Built:
    library = library_values(table, refrigerant)
    block = [[v if v is not None else math.nan for v in row] for row in library]
    built = Built(table, refrigerant, block, library)
    _BUILDERS[table](refrigerant, built)
    places = decimals(table, refrigerant)
    for row in built.block:
        for i, value in enumerate(row):
            row[i] = _round(value, places)
    if table == ENTHALPY:
        _hold_enthalpy(refrigerant, built)
    if table == DENSITY:
        _hold_density(refrigerant, built)
    for (r, c), value in gc.given(table, refrigerant).items():
        built.block[r - 2][c - 2] = value
    _repair_orders(built)
    for row in built.block:
        if any(math.isnan(v) for v in row):
            raise ValueError(f"{table} {refrigerant}: a cell has no value")
    return built

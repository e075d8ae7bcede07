"""The saturation tables of refrigerants 1 to 23, built from CoolProp and the fixed cells.

build_table(n) gives refrigerant n's points in the stored form of the program's tables
(13 columns; ln p, ln v'' and ln mu' as natural logarithms; SI units; h in J/kg):
1. every column from CoolProp at the grid temperatures (coolprop_states.saturated_state);
   a blend's transport column that CoolProp cannot give at every point comes wholly from
   the mixing rules of coolprop_states.transport_by_mixing_rules;
2. the enthalpies shifted by one constant per refrigerant (enthalpy_offset) to the
   reference state that the fixed cells imply;
3. the cells the published data fix overlaid exactly, values outside a published tolerance
   moved into it (fixed_cells.py);
4. rounded to the column's resolution (fluid_map.decimals);
5. where the look-up between points must give a value within a published range, the free
   points on either side moved into it (hold_lookups).
Each step's departures from the library are recorded in Table.notes for FLUID_MAP.md.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from functools import lru_cache

from tools.common import coolprop_states as cs
from tools.saturation import fixed_cells as fc
from tools.common import fluid_map as fm

LOG_COLUMNS = (fc.LNP, fc.LNV_V, fc.LNMU_L)
TRANSPORT = {fc.LNMU_L: "mu_liquid", fc.MU_V: "mu_vapour", fc.K_L: "k_liquid", fc.K_V: "k_vapour"}


@dataclass
class Table:
    refrigerant: int
    rows: list[list[float]]  # rows[i][c - 1] = column c of point i + 1
    library: list[list[float | None]]  # the library's values, shifted, unrounded
    offset: float  # J/kg added to the library's enthalpies
    notes: list[str] = field(default_factory=list)
    sources: dict[int, str] = field(default_factory=dict)  # column -> where it came from
    held: set[tuple[float, int]] = field(default_factory=set)  # (t, column) moved by hold_lookups


def _stored(state: cs.SaturatedState) -> list[float | None]:
    def log(v):
        return None if v is None else math.log(v)

    return [state.t, math.log(state.p), state.rho_liquid, math.log(state.v_vapour), state.h_liquid, state.h_vapour,
            state.cp_liquid, state.cp_vapour, log(state.mu_liquid), state.mu_vapour, state.k_liquid, state.k_vapour,
            state.sigma]


def library_rows_for(model: fm.FluidModel, grid: list[float]) -> tuple[tuple[float | None, ...], ...]:
    """CoolProp's values of `model` at the temperatures of `grid`, stored form, library
    enthalpy reference; a blend's transport column that CoolProp cannot give at every point
    comes wholly from the mixing rules."""
    rows = [_stored(cs.saturated_state(model, t)) for t in grid]
    for column, key in TRANSPORT.items():
        if any(row[column - 1] is None for row in rows) and cs.is_mixture(model):
            for row, t in zip(rows, grid):
                value = cs.transport_by_mixing_rules(model, t)[key]
                row[column - 1] = None if value is None else (math.log(value) if column == fc.LNMU_L else value)
    return tuple(tuple(row) for row in rows)


@lru_cache(maxsize=None)
def library_rows(refrigerant: int) -> tuple[tuple[float | None, ...], ...]:
    """library_rows_for the refrigerant's model and grid."""
    return library_rows_for(fm.REFRIGERANTS[refrigerant].model, fm.GRIDS[refrigerant])


def mixing_rule_columns(refrigerant: int) -> list[int]:
    """The transport columns of a blend that come from the mixing rules."""
    model = fm.REFRIGERANTS[refrigerant].model
    if not cs.is_mixture(model) or model.transport:
        return []
    direct = [_stored(cs.saturated_state(model, t)) for t in fm.GRIDS[refrigerant]]
    return [c for c in TRANSPORT if any(row[c - 1] is None for row in direct)]


@lru_cache(maxsize=None)
def enthalpy_offset(refrigerant: int) -> float:
    """The constant (J/kg) added to the library's enthalpies of refrigerant n: the anchored
    offset (anchored_offset), moved just far enough that h' at 0 °C stays within its
    published band, so that the latent heat where the duties mostly work is the library's."""
    offset = anchored_offset(refrigerant)
    grid = fm.GRIDS[refrigerant]
    for t, column, low, high, _ in fc.BOUNDS[refrigerant]:
        if column == fc.H_L and t == 0:
            library = library_rows(refrigerant)[grid.index(0)][fc.H_L - 1]
            offset = min(max(offset, low - library), high - library)
    return offset


def anchored_offset(refrigerant: int) -> float:
    """The constant (J/kg) added to the library's enthalpies of refrigerant n.

    The exact liquid-enthalpy cell nearest 0 °C decides it; failing one, the exact
    vapour-enthalpy cell nearest 0 °C; failing those, the published tolerances on h' and
    h'' in a least-squares sense (weights 1 / half-width²); failing those, 0 (CoolProp's
    default reference, IIR: h' = 200 kJ/kg at 0 °C, for the pure refrigerants)."""
    grid = fm.GRIDS[refrigerant]
    rows = library_rows(refrigerant)
    exact = fc.exact_cells(refrigerant)
    for column in (fc.H_L, fc.H_V):
        anchors = sorted((abs(t), t, value) for (t, c), value in exact.items() if c == column)
        if anchors:
            _, t, value = anchors[0]
            return value - rows[grid.index(t)][column - 1]
    weighted, weights = 0.0, 0.0
    for t, column, low, high, _ in fc.BOUNDS[refrigerant]:
        if column in (fc.H_L, fc.H_V):
            weight = 1 / ((high - low) / 2) ** 2
            weighted += weight * ((low + high) / 2 - rows[grid.index(t)][column - 1])
            weights += weight
    return weighted / weights if weights else 0.0


def _round(value: float, decimals: int) -> float:
    return float(round(value, decimals))


def _into(value: float, low: float, high: float, decimals: int) -> float:
    """The value moved into [low, high] and rounded, staying inside after rounding."""
    step = 10.0 ** -decimals
    rounded = _round(min(max(value, low), high), decimals)
    if rounded < low:
        rounded = _round(rounded + step, decimals)
    if rounded > high:
        rounded = _round(rounded - step, decimals)
    return rounded


def build_table(refrigerant: int) -> Table:
    grid = fm.GRIDS[refrigerant]
    places = fm.decimals(refrigerant)
    offset = enthalpy_offset(refrigerant)
    library: list[list[float | None]] = []
    for row in library_rows(refrigerant):
        shifted = list(row)
        shifted[fc.H_L - 1] += offset
        shifted[fc.H_V - 1] += offset
        library.append(shifted)
    table = Table(refrigerant, [], library, offset)

    rows: list[list[float]] = []
    for i, t in enumerate(grid):
        row = []
        for column in range(1, 14):
            value = library[i][column - 1]
            if column == fc.T:
                value = t
            elif column == fc.LNP and refrigerant in fm.NOMINAL_PRESSURES:
                value = math.log(fm.NOMINAL_PRESSURES[refrigerant][i])
            row.append(value)
        rows.append(row)

    # Columns without any library value: a published tolerance band gives the value.
    for column in range(2, 14):
        if all(row[column - 1] is not None for row in rows):
            continue
        bands = {t: (low, high) for t, c, low, high, _ in fc.BOUNDS[refrigerant] if c == column}
        exact = {t: v for (t, c), v in fc.exact_cells(refrigerant).items() if c == column}
        for i, t in enumerate(grid):
            if rows[i][column - 1] is None:
                if t in exact:
                    rows[i][column - 1] = exact[t]
                elif t in bands:
                    rows[i][column - 1] = sum(bands[t]) / 2
                else:
                    raise ValueError(f"refrigerant {refrigerant}: no value for column {column} at {t} °C")
        table.notes.append(f"{fc.COLUMN_NAMES[column]}: no library model; taken from the published values")

    for i, row in enumerate(rows):
        for column in range(2, 14):
            row[column - 1] = _round(row[column - 1], places[column])

    exact_cells = fc.exact_cells(refrigerant)
    for t, column, low, high, source in fc.BOUNDS[refrigerant]:
        if (t, column) in exact_cells:
            continue
        i = grid.index(t)
        before = rows[i][column - 1]
        after = _into(library[i][column - 1] if library[i][column - 1] is not None else before, low, high,
                      places[column])
        if before < low or before > high:
            rows[i][column - 1] = after
            table.notes.append(f"{fc.COLUMN_NAMES[column]} at {t} °C: library {before:g} moved to {after:g} "
                               f"({source})")

    for (t, column), value in exact_cells.items():
        rows[grid.index(t)][column - 1] = value

    hold_lookups(table, rows, grid, places)
    table.rows = rows
    return table


def lookup_weights(grid: list[float], t: float) -> dict[int, float]:
    """The weight of each point in the look-up at t (inside the grid): 1 at a point, else the
    straight-line shares of the two points around t."""
    if t in grid:
        return {grid.index(t): 1.0}
    i = next(i for i, point in enumerate(grid) if point > t)
    share = (t - grid[i - 1]) / (grid[i] - grid[i - 1])
    return {i - 1: 1 - share, i: share}


def hold_lookups(table: Table, rows: list[list[float]], grid: list[float], places: dict[int, int]) -> None:
    """Moves the points whose look-up misses a published range (fixed_cells.LOOKUP_BOUNDS) into it.

    A look-up below or above its range is brought one unit of the column's resolution inside it
    (so that rounding keeps it there) by moving the free points around it, those that no
    published cell fixes, each by a share proportional to its weight times its value squared:
    the least change in the sum of the squared relative moves. Bands that share a point are
    taken in turn until every one holds. Stored form throughout (these bands are on linear
    columns)."""
    refrigerant = table.refrigerant
    exact = fc.exact_cells(refrigerant)
    bands = fc.LOOKUP_BOUNDS[refrigerant]
    for column in sorted({c for _, c, _, _, _ in bands}):
        unit = 10.0 ** -places[column]
        own = [(t, low, high, source) for t, c, low, high, source in bands if c == column]
        before = [row[column - 1] for row in rows]
        for _ in range(100):
            values = [row[column - 1] for row in rows]
            missed = False
            for t, low, high, _source in own:
                weights = lookup_weights(grid, t)
                value = sum(w * values[i] for i, w in weights.items())
                if low <= value <= high:
                    continue
                missed = True
                target = min(max(value, low + unit), high - unit) if high - low > 2 * unit else (low + high) / 2
                free = {i: w for i, w in weights.items() if (grid[i], column) not in exact}
                if not free:
                    raise ValueError(f"refrigerant {refrigerant}: the look-up of {fc.COLUMN_NAMES[column]} at "
                                     f"{t:g} °C ({value:g}) misses {low:g} .. {high:g} and every point around it "
                                     f"is fixed")
                scale = (target - value) / sum(w * w * values[i] ** 2 for i, w in free.items())
                for i, w in free.items():
                    values[i] += scale * w * values[i] ** 2
            for row, value, t in zip(rows, values, grid):
                if (t, column) not in exact:
                    row[column - 1] = _round(value, places[column])
            if not missed:
                break
        else:
            raise ValueError(f"refrigerant {refrigerant}: {fc.COLUMN_NAMES[column]} cannot keep its look-up ranges")
        for i, (old, row) in enumerate(zip(before, rows)):
            if row[column - 1] != old:
                table.held.add((grid[i], column))
                table.notes.append(f"{fc.COLUMN_NAMES[column]} at {grid[i]:g} °C: library {old:g} moved to "
                                   f"{row[column - 1]:g} ({own[0][3]})")
        for t, c, low, high, source in fc.BOUNDS[refrigerant]:
            if c == column and not low <= rows[grid.index(t)][column - 1] <= high:
                raise ValueError(f"refrigerant {refrigerant}: {fc.COLUMN_NAMES[column]} at {t:g} °C leaves {source}")

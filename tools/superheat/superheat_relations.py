"""The relations the published data state for the superheated-vapour tables, as checks.

check(table, n, block) lists every relation that refrigerant n's block of `table` breaks
(block[r - 2][c - 2] = cell (r, c)). The generator refuses to write tables that break one;
the program's tests check the same relations on the compiled tables.
"""

from __future__ import annotations

import math

from tools.saturation import fixed_cells as fc
from tools.superheat import given_cells as gc
from tools.superheat import saturated_lookup as sl
from tools.superheat import superheat_grid as sg

DENSITY, SPECIFIC_HEAT, ENTHALPY, VISCOSITY, CONDUCTIVITY = gc.TABLES
ROWS, COLUMNS = list(sg.ROWS), list(sg.COLUMNS)

# ---- density
# Rows whose density rises from column 2 to column 3 (the bubble-pressure blends).
DENSITY_RISING_TO_COLUMN_3 = {17: range(2, 13), 18: range(2, 12), 19: range(2, 14), 20: range(2, 7)}
# (refrigerant, upper row): rows where a column does not rise from the row above.
DENSITY_COLUMN_EXCEPTIONS = {(5, 3): {2}, (5, 4): {2}, (6, 16): set(COLUMNS), (10, 16): set(COLUMNS),
                             (11, 16): set(COLUMNS), (12, 16): {3, 4, 5, 6, 7, 8}, (14, 15): set(COLUMNS),
                             (14, 16): set(COLUMNS)}
DENSITY_AGREES_WITH_SATURATED = set(range(1, 6)) | set(range(14, 24))  # within 1.1 %

# ---- specific heat
# (refrigerant, upper row) -> columns that do not rise from the row above.
CP_COLUMN_EXCEPTIONS = {
    (5, 3): {2}, (5, 4): {2}, (6, 16): {2, 3, 4, 5, 6, 7}, (10, 16): {2, 3, 4, 5, 6, 7},
    (11, 16): {2, 3, 4, 5, 6, 7, 8}, (16, 16): {2}, (12, 16): {3, 4, 5, 6, 7},
    (14, 15): set(COLUMNS), (14, 16): set(COLUMNS), (4, 4): {3}, (4, 8): {3, 4},
}
CP_EQUAL_TO_SATURATED = {6, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}

# ---- viscosity
VISCOSITY_COLUMN_3_BELOW_2 = {2: {16}, 5: {2, 15, 16}, 6: {13, 14, 15, 16}, 7: {16}, 8: {16}, 9: {15, 16},
                              10: {13, 14, 15, 16}, 11: {13, 14, 15, 16}, 12: {14, 15, 16}, 14: {16},
                              15: {15, 16}, 16: {13, 14, 15, 16}, 20: {16}, 21: {15, 16}, 22: {16}, 23: {15, 16}}
VISCOSITY_COLUMN_4_BELOW_3 = {6: {15}, 10: {15, 16}, 11: {15}, 15: {15, 16}, 16: {16}, 22: {16}, 23: {16}}
# Above the critical point (row 16 at the pressure of row 15): the columns where row 16 lies below row 15.
VISCOSITY_ROW_16_BELOW_15 = {6: {3, 5}, 10: {3, 5}, 11: {3, 5}}
VISCOSITY_RISING_DOWN_COLUMNS = {1, 2, 3, 7, 8, 9, 12} | set(range(13, 24))
VISCOSITY_WITHIN_SATURATED = set(range(14, 24))  # 0.1 %; refrigerant 14 in rows 2 to 15

# ---- conductivity
CONDUCTIVITY_COLUMN_2_ABOVE_3 = {15: {14, 15, 16}, 16: set(range(11, 17)), 18: {16}, 20: {15, 16},
                                 21: set(range(12, 17)), 22: {16}, 23: {15, 16}}
CONDUCTIVITY_COLUMN_2_EQUALS_3 = {17: {16}, 21: {11}}
CONDUCTIVITY_ROW_EXCEPTIONS = {(15, 16), (16, 16), (21, 14), (21, 15), (21, 16)}  # lowest at column 4
CONDUCTIVITY_EXACT_BY_TEMPERATURE = {3, 6, 9, 10, 11, 12, 13}
CONDUCTIVITY_NEAR_BY_TEMPERATURE = {2, 5, 7, 8}  # within 0.0001


def _cell(block, r, c):
    return block[r - 2][c - 2]


def _inside(n, r):
    return sl.inside(n, sg.saturation_temperature(n, r))


def _density(n, b) -> list[str]:
    problems = []
    for r in ROWS:
        for c in range(3, 8):
            if not _cell(b, r, c + 1) < _cell(b, r, c):
                problems.append(f"row {r}: column {c + 1} does not fall from column {c}")
        rising = r in DENSITY_RISING_TO_COLUMN_3.get(n, ())
        if rising != (_cell(b, r, 3) > _cell(b, r, 2)):
            problems.append(f"row {r}: column 3 {'not above' if rising else 'above'} column 2")
        if r > 2:
            for c in COLUMNS:
                if c not in DENSITY_COLUMN_EXCEPTIONS.get((n, r), set()) and not _cell(b, r, c) > _cell(b, r - 1, c):
                    problems.append(f"column {c}: row {r} does not rise from row {r - 1}")
    if n in DENSITY_AGREES_WITH_SATURATED:
        for r in ROWS:
            if _inside(n, r):
                saturated = 1 / sl.saturated(n, 4, sg.saturation_temperature(n, r))
                if abs(_cell(b, r, 2) / saturated - 1) > 0.011:
                    problems.append(f"row {r}: column 2 {_cell(b, r, 2)} not within 1.1 % of 1/v'' {saturated:.4g}")
    if n in (6, 10, 11):
        if _cell(b, 16, 2) != _cell(b, 15, 2) or any(_cell(b, 16, c) >= _cell(b, 15, c) for c in range(3, 9)):
            problems.append("row 16 does not repeat column 2 of row 15 with lower superheated values")
    if n == 12 and any(_cell(b, 16, c) >= _cell(b, 15, c) for c in range(3, 9)):
        problems.append("row 16 not below row 15 in columns 3 to 8")
    return problems


def _specific_heat(n, b) -> list[str]:
    problems = []
    cells = [(r, c) for r in ROWS for c in COLUMNS]
    highest = max(cells, key=lambda rc: _cell(b, *rc))
    if _cell(b, *highest) != _cell(b, 16, 2):
        problems.append(f"highest cell at {highest}, not (16, 2)")
    lowest = min(_cell(b, *rc) for rc in cells)
    if lowest != gc.SPECIFIC_HEAT_LOWEST[n]:
        problems.append(f"lowest cell {lowest}, not {gc.SPECIFIC_HEAT_LOWEST[n]}")
    for r in range(3, 17):
        for c in COLUMNS:
            exception = c in CP_COLUMN_EXCEPTIONS.get((n, r), set())
            rises = _cell(b, r, c) > _cell(b, r - 1, c)
            if not exception and not rises:
                problems.append(f"column {c}: row {r} does not rise from row {r - 1}")
    if n in CP_EQUAL_TO_SATURATED:
        for r in ROWS:
            if _inside(n, r) and not (n == 16 and r == 16):
                saturated = sl.saturated(n, 8, sg.saturation_temperature(n, r))
                if _cell(b, r, 2) != saturated:
                    problems.append(f"row {r}: column 2 {_cell(b, r, 2)} differs from cp'' {saturated}")
    if n == 14 and any(len({_cell(b, r, c) for c in COLUMNS}) != 1 for r in ROWS):
        problems.append("a row of refrigerant 14 is not constant")
    return problems


def _enthalpy(n, b) -> list[str]:
    problems = []
    for r in ROWS:
        for c in range(2, 8):
            if not _cell(b, r, c + 1) > _cell(b, r, c):
                problems.append(f"row {r}: column {c + 1} does not rise from column {c}")
        tsat = sg.saturation_temperature(n, r)
        if sl.at_point(n, tsat):
            saturated = sl.saturated(n, 6, tsat) / 1000
            tolerance = 1e-9 if n == 14 else 0.5 + 1e-9
            if abs(_cell(b, r, 2) - saturated) > tolerance:
                problems.append(f"row {r}: column 2 {_cell(b, r, 2)} not within 0.5 kJ/kg of h'' {saturated:.3f}")
    cells = [(r, c) for r in ROWS for c in COLUMNS]
    first, last, low, high = gc.ENTHALPY_BOUNDS[n]
    if min(_cell(b, *rc) for rc in cells) != low:
        problems.append(f"lowest cell not {low}")
    top = (15, 8) if n == 4 else (16, 8)
    if _cell(b, *top) != max(_cell(b, *rc) for rc in cells):
        problems.append(f"highest cell not at {top}")
    if n == 14:
        for r in ROWS:
            step = round(_cell(b, r, 3) - _cell(b, r, 2), 2)
            if any(abs(_cell(b, r, c) - _cell(b, r, 2) - (c - 2) * step) > 0.005 for c in COLUMNS) or \
                    abs(step - 20 * gc.GIVEN[SPECIFIC_HEAT][14][(r, 2)] / 1000) > 0.005:
                problems.append(f"row {r}: steps not 20 K times the row's specific heat")
    return problems


def _viscosity(n, b) -> list[str]:
    problems = []
    first_rising = 3 if n <= 12 else 4
    for r in ROWS:
        for c in range(first_rising, 8):
            if c == 3 and r in VISCOSITY_COLUMN_4_BELOW_3.get(n, ()):
                continue
            if not _cell(b, r, c + 1) > _cell(b, r, c):
                problems.append(f"row {r}: column {c + 1} does not rise from column {c}")
        below_2 = r in VISCOSITY_COLUMN_3_BELOW_2.get(n, ())
        if below_2 != (_cell(b, r, 3) < _cell(b, r, 2)):
            problems.append(f"row {r}: column 3 {'not below' if below_2 else 'below'} column 2")
        below_3 = r in VISCOSITY_COLUMN_4_BELOW_3.get(n, ())
        if below_3 != (_cell(b, r, 4) < _cell(b, r, 3)):
            problems.append(f"row {r}: column 4 {'not below' if below_3 else 'below'} column 3")
    if n in VISCOSITY_ROW_16_BELOW_15:
        below = {c for c in range(3, 9) if _cell(b, 16, c) < _cell(b, 15, c)}
        if below != VISCOSITY_ROW_16_BELOW_15[n]:
            problems.append(f"row 16 below row 15 in columns {sorted(below)}")
    if n in VISCOSITY_RISING_DOWN_COLUMNS:
        for r in range(3, 17):
            if n == 14 and r >= 15:
                continue
            for c in COLUMNS:
                if n == 5 and c == 2 and r <= 4:
                    continue
                if not _cell(b, r, c) > _cell(b, r - 1, c):
                    problems.append(f"column {c}: row {r} does not rise from row {r - 1}")
    for r in ROWS:
        tsat = sg.saturation_temperature(n, r)
        if not _inside(n, r):
            continue
        ratio = math.exp(_cell(b, r, 2)) / sl.saturated(n, 10, tsat)
        if n in VISCOSITY_WITHIN_SATURATED and not (n == 14 and r == 16) and abs(ratio - 1) > 0.001:
            problems.append(f"row {r}: exp(column 2) {100 * (ratio - 1):+.2f} % from mu''")
        if n == 13 and not 0.945 <= ratio <= 0.978:
            problems.append(f"row {r}: exp(column 2) {100 * (ratio - 1):+.2f} % from mu'', not 2.2 to 5.5 % below")
    if n == 14:
        # Given to 0.1 µPa s in columns 3 to 8 and 0.01 µPa s in column 2 (rows 2 to 15), to the
        # six-decimal precision of the logarithm.
        for r in ROWS:
            for c, step in ([(2, 1e-8)] if r <= 15 else []) + [(c, 1e-7) for c in range(3, 9)]:
                mu = math.exp(_cell(b, r, c))
                if abs(mu - round(mu / step) * step) > mu * 5.01e-7:
                    problems.append(f"row {r}: column {c} {mu * 1e6:.4f} µPa s not a multiple of "
                                    f"{step * 1e6:g} µPa s")
    values = [_cell(b, r, c) for r in ROWS for c in COLUMNS]
    if n not in (4, 5, 6, 10, 11, 14) and len(set(values)) != len(values):
        problems.append("a value recurs")
    return problems


def _conductivity(n, b) -> list[str]:
    problems = []
    if n <= 12:
        for r in ROWS:
            for c in COLUMNS:
                if r > 2 and not _cell(b, r, c) > _cell(b, r - 1, c):
                    problems.append(f"column {c}: row {r} does not rise from row {r - 1}")
                if c > 2 and n != 4 and not _cell(b, r, c) > _cell(b, r, c - 1):
                    problems.append(f"row {r}: column {c} does not rise from column {c - 1}")
                if n == 4 and _cell(b, r, c) != _cell(b, r, 2):
                    problems.append(f"row {r} not constant")
    else:
        for r in ROWS:
            for c in COLUMNS:
                if r > 2 and not (n == 14 and r >= 15) and not _cell(b, r, c) > _cell(b, r - 1, c):
                    problems.append(f"column {c}: row {r} does not rise from row {r - 1}")
            for c in range(4, 9):
                rises = _cell(b, r, c) > _cell(b, r, c - 1)
                if (n, r) in CONDUCTIVITY_ROW_EXCEPTIONS:
                    if rises != (c > 4):
                        problems.append(f"row {r}: not lowest at column 4")
                elif not rises:
                    problems.append(f"row {r}: column {c} does not rise from column {c - 1}")
            above = r in CONDUCTIVITY_COLUMN_2_ABOVE_3.get(n, ())
            equal = r in CONDUCTIVITY_COLUMN_2_EQUALS_3.get(n, ())
            if above and not _cell(b, r, 2) > _cell(b, r, 3):
                problems.append(f"row {r}: column 2 not above column 3")
            if equal and _cell(b, r, 2) != _cell(b, r, 3):
                problems.append(f"row {r}: column 2 not equal to column 3")
            if not above and not equal and _cell(b, r, 2) >= min(_cell(b, r, c) for c in range(3, 9)):
                problems.append(f"row {r}: column 2 not the row's lowest")
    differences = []  # (column 2 - k'') / k'' of the rows inside the saturation table
    for r in ROWS:
        if not _inside(n, r):
            continue
        saturated = sl.saturated(n, 12, sg.saturation_temperature(n, r))
        if n >= 15 and _cell(b, r, 2) != saturated:
            problems.append(f"row {r}: column 2 {_cell(b, r, 2)} differs from k'' {saturated}")
        if n == 14 and abs(_cell(b, r, 2) - saturated) > 0.0005 + 1e-12:
            problems.append(f"row {r}: column 2 {_cell(b, r, 2)} not k'' {saturated} to the nearest 0.001")
        difference = _cell(b, r, 2) / saturated - 1
        differences.append(difference)
        if n in fc.SUPERHEAT_K_SPREAD:
            below, above = fc.SUPERHEAT_K_SPREAD[n]
            if not below - 1e-12 <= difference <= above + 1e-12:
                problems.append(f"row {r}: column 2 {_cell(b, r, 2)} {100 * difference:+.2f} % from k'' "
                                f"{saturated:.6g}, not {100 * below:+g} % to {100 * above:+g} %")
    if n == 14 and (round(min(differences), 3), round(max(differences), 3)) != (-0.017, 0.032):
        problems.append(f"column 2 spreads {100 * min(differences):+.2f} % to {100 * max(differences):+.2f} % "
                        f"from k'', not from 1.7 % below to 3.2 % above")
    # Of refrigerants 1 to 12 only water's column 2 agrees with k'' within 1 % in every row.
    if n <= 12 and n != 4 and max(abs(d) for d in differences) <= 0.01:
        problems.append("column 2 agrees with k'' within 1 % in every row")
    by_temperature: dict[float, set[float]] = {}
    for r in ROWS:
        for c in COLUMNS:
            by_temperature.setdefault(sg.vapour_temperature(n, r, c), set()).add(_cell(b, r, c))
    if n in CONDUCTIVITY_EXACT_BY_TEMPERATURE and any(len(v) > 1 for v in by_temperature.values()):
        problems.append("not a function of the vapour temperature alone")
    if n in CONDUCTIVITY_NEAR_BY_TEMPERATURE and any(max(v) - min(v) > 0.0001 + 1e-12
                                                    for v in by_temperature.values()):
        problems.append("not a function of the vapour temperature alone within 0.0001")
    if n == 13 and len({round(v, 6) for vs in by_temperature.values() for v in vs}) != 39:
        problems.append("refrigerant 13 does not take 39 values")
    return problems


_CHECKS = {DENSITY: _density, SPECIFIC_HEAT: _specific_heat, ENTHALPY: _enthalpy, VISCOSITY: _viscosity,
           CONDUCTIVITY: _conductivity}


def check(table: str, n: int, block) -> list[str]:
    problems = _CHECKS[table](n, block)
    for (r, c), value in gc.given(table, n).items():
        if _cell(block, r, c) != value:
            problems.append(f"published cell ({r}, {c}) {value} holds {_cell(block, r, c)}")
    return problems


def check_between_media(table: str, blocks: dict[int, list[list[float]]]) -> list[str]:
    """No two refrigerants share a block; of 13 to 23 no two share a row."""
    problems = []
    seen = {}
    for n, block in blocks.items():
        key = tuple(tuple(row) for row in block)
        if key in seen:
            problems.append(f"refrigerants {seen[key]} and {n} have the same block")
        seen[key] = n
    rows = {}
    for n in range(13, 24):
        for r, row in enumerate(blocks[n], start=2):
            other = rows.setdefault(tuple(row), n)
            if other != n:
                problems.append(f"refrigerant {n} row {r} repeats a row of refrigerant {other}")
    return problems


# Relations the tables cannot keep, each with its reason: (table, refrigerant, start of the
# problem text) -> reason. The generator accepts these and no others.
_KEPT = "the saturation tables are not changed by this generator"
KNOWN_DEPARTURES: dict[tuple[str, int, str], str] = {
    (DENSITY, 19, "row 14: column 3 above column 2"):
        "with CoolProp's R438A the bubble pressure at 50 °C gives the vapour 20 K above saturation 4.4 % more "
        "density than the dew-point vapour has (the published rows stop at 40 °C); column 2 may move only 1.1 % "
        "from the saturation tables' 1/v'', and a superheated cell only 2.5 %",
    (SPECIFIC_HEAT, 16, "row 15: column 2 9751 differs from cp''"):
        "the published column 2 repeats 9751 in rows 15 and 16, where the saturation tables hold CoolProp's "
        "cp'' at 25 °C, 10017; " + _KEPT,
    (VISCOSITY, 13, "row "):
        "the published column 2 of R14 lies 2.2 % to 5.5 % below its saturated mu''; the published corners are "
        "CoolProp's within 0.4 %, and so is the saturation tables' mu''; " + _KEPT,
    (VISCOSITY, 14, "row 11: exp(column 2)"):
        "the published 10.50 µPa s at 30 °C (cell (11, 2)) lies 6 % above the saturation tables' mu'' there "
        "(CoolProp's R723); " + _KEPT,
    (CONDUCTIVITY, 14, "column 2 spreads"):
        "CoolProp has no conductivity model for dimethyl ether, so the saturation tables take R723's k'' from "
        "the published column 2 itself (the middle of its 0.001 band); which rows lie 1.7 % below and 3.2 % "
        "above k'' is not published",
    (VISCOSITY, 14, "column 2: row 12 does not rise from row 11"):
        "row 12 holds the saturation tables' mu'' at 40 °C (10.24 µPa s), below the published 10.50 at 30 °C",
}


def known_departure(table: str, n: int, problem: str) -> str | None:
    for (t, refrigerant, start), reason in KNOWN_DEPARTURES.items():
        if t == table and refrigerant == n and problem.startswith(start):
            return reason
    return None

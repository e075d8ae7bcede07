"""What every extended saturation table must keep; problems() names fluid, column and point
of each cell that does not."""

from __future__ import annotations

import math

from tools.common import fluid_map as fm
from tools.extended import given_cells as gc

RISING = (gc.T, gc.LNP, gc.H_L, gc.CP_V, gc.MU_V, gc.K_V)
FALLING = (gc.RHO_L, gc.LNV_V, gc.LNMU_L, gc.SIGMA)


def expected_direction(fluid: int, column: int, step: int) -> int:
    """+1 where the column rises from point `step` to point step + 1, -1 where it falls."""
    if column in RISING:
        return 1
    if column in FALLING:
        return -1
    if column == gc.H_V:
        top, _ = gc.VAPOUR_ENTHALPY_MAXIMUM.get(fluid, (gc.POINTS, None))
        return 1 if step < top else -1
    if column == gc.CP_L:
        return -1 if step <= gc.CP_LIQUID_FALLS_FIRST.get(fluid, 0) else 1
    if column == gc.K_L:
        return 1 if fluid in gc.K_LIQUID_RISES_AT_LAST and step == gc.POINTS - 1 else -1
    raise ValueError(column)


def course_breaks(table) -> list[tuple[int, int]]:
    """(point, column) of the interior points whose value breaks its column's course: of the two
    points of a step that goes the wrong way, the one further from its neighbours' mean."""
    found = []
    for column in range(1, 14):
        values = [row[column - 1] for row in table.rows]
        for step in range(1, gc.POINTS):
            direction = expected_direction(table.fluid, column, step)
            if (values[step] - values[step - 1]) * direction > 0:
                continue
            candidates = [p for p in (step, step + 1) if 1 < p < gc.POINTS]
            if not candidates:
                continue

            def distance(p):
                return abs(values[p - 1] - (values[p - 2] + values[p]) / 2)

            point = max(candidates, key=distance)
            if (point, column) not in found:
                found.append((point, column))
    return found


def problems(tables: dict) -> list[str]:
    out: list[str] = []

    def report(fluid, column, point, text):
        out.append(f"fluid {fluid}, {gc.COLUMN_NAMES[column]}, point {point}: {text}")

    for fluid, table in tables.items():
        rows = table.rows
        if len(rows) != gc.POINTS:
            out.append(f"fluid {fluid}: {len(rows)} points")
            continue
        for point, row in enumerate(rows, start=1):
            if row[0] != gc.GRIDS[fluid][point - 1]:
                report(fluid, gc.T, point, f"t {row[0]:g} off the grid")
            for column, value in enumerate(row, start=1):
                if round(value, gc.DECIMALS[column]) != value:
                    report(fluid, column, point, f"{value!r} finer than {gc.DECIMALS[column]} decimals")
                zero_allowed = (column == gc.T and row[0] == 0) or (fluid, point, column) in gc.ZERO_CELLS
                if value == 0 and not zero_allowed:
                    report(fluid, column, point, "0 where no zero is given")
            if row[gc.H_V - 1] <= row[gc.H_L - 1]:
                report(fluid, gc.H_V, point, "h'' not above h'")
            if row[gc.RHO_L - 1] <= math.exp(-row[gc.LNV_V - 1]):
                report(fluid, gc.RHO_L, point, "rho' not above the vapour density")
            if row[gc.SIGMA - 1] <= 0 and (fluid, point, gc.SIGMA) not in gc.ZERO_CELLS:
                report(fluid, gc.SIGMA, point, "surface tension not above 0")
        for column in range(1, 14):
            values = [row[column - 1] for row in rows]
            for step in range(1, gc.POINTS):
                direction = expected_direction(fluid, column, step)
                if (values[step] - values[step - 1]) * direction <= 0:
                    report(fluid, column, step + 1, "wrong direction from the point before")
        if fluid in gc.LARGEST_CP_STEP_AT_LAST:
            for column in (gc.CP_L, gc.CP_V):
                steps = [abs(rows[i + 1][column - 1] - rows[i][column - 1]) for i in range(gc.POINTS - 1)]
                if max(steps) != steps[-1]:
                    report(fluid, column, gc.POINTS, "largest step not between points 14 and 15")
        for (point, column), value in gc.exact_cells(fluid).items():
            if rows[point - 1][column - 1] != value:
                report(fluid, column, point, f"stored {rows[point - 1][column - 1]:g}, given {value:g}")

    for group in gc.NEGATIVE_H_LIQUID_GROUPS:
        for fluid in group:
            for point, row in enumerate(tables[fluid].rows, start=1):
                negative = row[gc.H_L - 1] < 0
                if negative != ((fluid, point) in gc.NEGATIVE_H_LIQUID):
                    report(fluid, gc.H_L, point, "sign of h' differs from the published data")

    for group, ranges in gc.RANGES.items():
        for column, (low, high) in ranges.items():
            values = [row[column - 1] for fluid in group for row in tables[fluid].rows]
            if min(values) != low or max(values) != high:
                out.append(f"fluids {group[0]} to {group[-1]}, {gc.COLUMN_NAMES[column]}: range "
                           f"{min(values):g} .. {max(values):g}, published {low:g} .. {high:g}")

    for group, (sigma_low, sigma_high), (ratio_low, ratio_high) in gc.LAST_POINT_NEAR_CRITICAL:
        for fluid in group:
            last = tables[fluid].rows[-1]
            ratio = last[gc.RHO_L - 1] * math.exp(last[gc.LNV_V - 1])
            if not sigma_low <= last[gc.SIGMA - 1] <= sigma_high or not ratio_low - 0.005 <= ratio <= ratio_high + 0.005:
                report(fluid, gc.SIGMA, gc.POINTS, "last point not as near the critical point as published")

    fluids, low, high = gc.H_LIQUID_AT_ZERO_SPAN
    for fluid in fluids:
        value = tables[fluid].rows[gc.GRIDS[fluid].index(0)][gc.H_L - 1]
        if not low <= value <= high:
            report(fluid, gc.H_L, gc.GRIDS[fluid].index(0) + 1, f"h'(0 °C) {value:g} outside {low:g} .. {high:g}")

    return out


# The pure fluids whose identity rests on their end rows: bubble pressure and liquid density of
# the library within these fractions of the published end rows.
PURE_IDENTITY_TOLERANCE = {gc.LNP: 0.025, gc.RHO_L: 0.032}


def identity_problems(tables: dict) -> list[str]:
    """Pure fluids computed from the libraries whose end rows lie further from the published
    ones than PURE_IDENTITY_TOLERANCE: a sign of the wrong fluid."""
    out = []
    for fluid, table in tables.items():
        if table.library is None or fm.EXTENDED_FLUIDS[fluid].model.state.endswith(".mix"):
            continue
        for point, given in ((1, gc.END_ROWS[fluid][0]), (gc.POINTS, gc.END_ROWS[fluid][1])):
            library = table.library[point - 1]
            for column, tolerance in PURE_IDENTITY_TOLERANCE.items():
                if column == gc.LNP:
                    deviation = math.exp(library[column - 1] - given[column - 1]) - 1
                else:
                    deviation = library[column - 1] / given[column - 1] - 1
                if abs(deviation) > tolerance:
                    out.append(f"fluid {fluid}, {gc.COLUMN_NAMES[column]}, point {point}: the library lies "
                               f"{100 * deviation:+.1f} % from the published end row")
    return out


def recurring_points(tables: dict, refrigerant_tables: dict[int, list[list[float]]]) -> list[str]:
    """Points whose thirteen values recur in another table (extended or refrigerant), apart from
    the fluids whose whole table is a refrigerant table."""
    seen: dict[tuple, str] = {}
    out = []
    for number, rows in refrigerant_tables.items():
        for point, row in enumerate(rows, start=1):
            seen.setdefault(tuple(row), f"refrigerant {number}, point {point}")
    for fluid, table in tables.items():
        copy_of = fm.EXTENDED_FLUIDS[fluid].same_table_as
        for point, row in enumerate(table.rows, start=1):
            key = tuple(row)
            owner = seen.get(key)
            if owner and not (copy_of and owner == f"refrigerant {copy_of}, point {point}"):
                out.append(f"fluid {fluid}, point {point}: the same thirteen values as {owner}")
            seen.setdefault(key, f"fluid {fluid}, point {point}")
    return out

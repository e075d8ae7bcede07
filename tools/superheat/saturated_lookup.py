"""The program's saturated-property look-up, in Python, over the stored saturation tables.

saturated(n, column, t) answers as the program's saturated-vapour functions do for refrigerant
n (1 to 23): straight-line interpolation in t between the stored points, both end segments
continued, and e to the value for the logarithm columns. The superheated-vapour generator uses
it to hold column 2 of its tables to the saturation tables and to report how far they lie.
"""

from __future__ import annotations

import math
import sys
from functools import lru_cache
from pathlib import Path


from tools.saturation import fixed_cells as fc
from tools.saturation import saturation_tables as st

LOG_COLUMNS = (fc.LNP, fc.LNV_V, fc.LNMU_L)


@lru_cache(maxsize=None)
def stored_points(refrigerant: int) -> tuple[tuple[float, ...], ...]:
    """The stored points of refrigerant n (13 columns each), as the generated header holds them."""
    return tuple(tuple(row) for row in st.build_table(refrigerant).rows)


def saturated(refrigerant: int, column: int, t: float) -> float:
    """The look-up of `column` (fixed_cells numbering) at t °C."""
    points = stored_points(refrigerant)
    i = 1
    while i < len(points) - 1 and points[i][0] < t:
        i += 1
    (t1, *_), (t2, *_) = points[i - 1], points[i]
    y1, y2 = points[i - 1][column - 1], points[i][column - 1]
    value = y1 + (t - t1) / (t2 - t1) * (y2 - y1)
    return math.exp(value) if column in LOG_COLUMNS else value


def inside(refrigerant: int, t: float) -> bool:
    """Whether t lies within the temperatures of the refrigerant's saturation table."""
    points = stored_points(refrigerant)
    return points[0][0] <= t <= points[-1][0]


def at_point(refrigerant: int, t: float) -> bool:
    """Whether t is one of the temperatures of the refrigerant's saturation table."""
    return any(abs(row[0] - t) < 1e-9 for row in stored_points(refrigerant))

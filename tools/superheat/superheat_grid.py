"""The temperature grid of the superheated-vapour tables of refrigerants 1 to 23.

Row r (2 to 16) stands for the saturation temperature SATURATION_ROWS[n][r - 2]; column 2 is
the saturated vapour, columns 3 to 8 the vapour at the row's saturation pressure and at the
temperatures vapour_temperatures(n, r): the saturation temperature plus 20 to 120 K, for
water (refrigerant 4) the fixed temperatures of WATER_COLUMNS. The program carries the same
grid (src/properties/superheat_grid.cpp); the generated data header records the grid its
cells were computed at, and a test compares the two.
"""

from __future__ import annotations

_TEN_K = [-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80]
_BLENDS_17_TO_20 = [-90, -70, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60]

# Saturation temperatures of rows 2 to 16 (°C), by refrigerant number.
SATURATION_ROWS: dict[int, list[float]] = {
    **{n: _TEN_K for n in (1, 2, 3, 6, 7, 9, 10, 11, 12)},
    4: [45.81, 81.33, 99.63, 120.23, 133.55, 143.63, 151.86, 158.85, 170.43, 195.07, 212.42, 233.9, 250.4,
        275.64, 295.06],
    5: [-70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25],
    8: [-70, -60, -50, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 10, 15],
    13: [-140, -130, -120, -115, -110, -105, -100, -95, -90, -85, -80, -75, -70, -65, -60],
    14: [-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 60, 60],
    15: [-100, -80, -60, -40, -20, -10, 0, 10, 20, 30, 40, 50, 60, 80, 90],
    16: [-70, -60, -50, -40, -30, -20, -10, -5, 0, 5, 10, 15, 20, 25, 30],
    **{n: _BLENDS_17_TO_20 for n in (17, 18, 19, 20)},
    21: [-120, -100, -90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 10],
    22: [-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 120, 140],
    23: [-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 110, 130],
}

# Water: vapour temperatures of columns 3 to 8 (°C), rows 2 to 16 (0.1 to 80 bar).
WATER_COLUMNS: list[list[float]] = [
    [50, 100, 150, 200, 250, 300],
    [100, 150, 200, 250, 300, 400],
    [100, 150, 200, 250, 300, 400],
    [150, 200, 250, 300, 400, 500],
    [150, 200, 250, 300, 400, 500],
    [150, 200, 250, 300, 400, 500],
    [200, 250, 300, 350, 400, 500],
    [200, 250, 300, 350, 400, 500],
    [200, 250, 300, 350, 400, 500],
    [200, 250, 300, 350, 400, 500],
    [225, 250, 300, 350, 400, 500],
    [250, 300, 350, 400, 450, 500],
    [275, 300, 350, 400, 450, 500],
    [300, 350, 400, 450, 500, 550],
    [300, 350, 400, 450, 500, 550],
]

ROWS = range(2, 17)
COLUMNS = range(2, 9)


def saturation_temperature(refrigerant: int, row: int) -> float:
    return SATURATION_ROWS[refrigerant][row - 2]


def vapour_temperature(refrigerant: int, row: int, column: int) -> float:
    """The grid's cell (row, column): the vapour temperature of that state (°C)."""
    tsat = saturation_temperature(refrigerant, row)
    if column == 2:
        return tsat
    if refrigerant == 4:
        return WATER_COLUMNS[row - 2][column - 3]
    return tsat + 20 * (column - 2)


def grid_block(refrigerant: int) -> list[list[float]]:
    """The 15 x 7 temperatures of rows 2 to 16, columns 2 to 8."""
    return [[vapour_temperature(refrigerant, r, c) for c in COLUMNS] for r in ROWS]

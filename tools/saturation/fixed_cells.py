"""Cells of the refrigerant saturation tables that the program's published data fix.

Two kinds:
- EXACT: a stored value given outright (a telling point, a row of an extended table that
  equals a refrigerant table, a liquid point that repeats a saturation cell, a column-2
  cell of a superheated-vapour table that the published data call equal to the saturated
  value). The generated table carries these values exactly.
- BOUNDS: a range that a stored value must lie in, where the published data tie it to another
  table within a tolerance (superheated-vapour column 2 "within 0.5 kJ/kg", "within 0.1 %",
  "to the nearest 0.001", the liquid enthalpy at 0 °C "within 2000 J/kg of 200000"). A
  generated value outside its range is moved to the nearest value inside it.
- LOOKUP_BOUNDS: a range that the look-up must give at a temperature that need not be a
  point of the table (column 2 of the superheated conductivity tables, at the saturation
  temperatures of their rows, against the saturated k''). Where the look-up lies outside,
  the points on either side move as little as they can (saturation_tables.hold_lookups).

Values are in the stored form of the table (natural logarithms in columns 2, 4 and 9).
Both the saturation generator and the later superheated-vapour generator read this module.
"""

from __future__ import annotations

import math

from tools.common import fluid_map as fm
from tools.superheat import given_cells as superheat_cells
from tools.superheat import superheat_grid as sg

# Columns (SaturationProperty numbering).
T, LNP, RHO_L, LNV_V, H_L, H_V, CP_L, CP_V, LNMU_L, MU_V, K_L, K_V, SIGMA = range(1, 14)
COLUMN_NAMES = {T: "t", LNP: "ln p", RHO_L: "rho'", LNV_V: "ln v''", H_L: "h'", H_V: "h''", CP_L: "cp'",
                CP_V: "cp''", LNMU_L: "ln mu'", MU_V: "mu''", K_L: "k'", K_V: "k''", SIGMA: "sigma"}

# EXACT[refrigerant] = list of (t °C, column, value, source)
EXACT: dict[int, list[tuple[float, int, float, str]]] = {n: [] for n in range(1, 24)}
# BOUNDS[refrigerant] = list of (t °C, column, low, high, source)
BOUNDS: dict[int, list[tuple[float, int, float, float, str]]] = {n: [] for n in range(1, 24)}
# LOOKUP_BOUNDS[refrigerant] = list of (t °C, column, low, high, source): the look-up at t
LOOKUP_BOUNDS: dict[int, list[tuple[float, int, float, float, str]]] = {n: [] for n in range(1, 24)}


def _row(refrigerant: int, values: list[float], source: str) -> None:
    t = values[0]
    for column, value in enumerate(values[1:], start=2):
        EXACT[refrigerant].append((t, column, value, source))


def _exact(refrigerant: int, t: float, column: int, value: float, source: str) -> None:
    EXACT[refrigerant].append((t, column, value, source))


def _bounds(refrigerant: int, t: float, column: int, low: float, high: float, source: str) -> None:
    BOUNDS[refrigerant].append((t, column, low, high, source))


# --- Telling points of the refrigerant saturation tables.
TELLING = "telling point of the saturation tables"
_row(1, [-50, 10.78104, 702, 0.96698, 118427, 1534341, 4344, 2102, -8.01309, 7.61e-6, 0.6218, 0.01572, 0.03791], TELLING)
_row(2, [-50, 11.07427, 1435.5, -1.12686, 144025, 383416, 1083, 584, -7.88858, 9.5e-6, 0.1184, 0.00631, 0.0197], TELLING)
_row(2, [-40, 11.56343, 1406.8, -1.58348, 154887, 388129, 1093, 608, -7.98656, 1e-5, 0.1138, 0.00698, 0.01805], TELLING)
_row(4, [0, 6.41346, 999.8, 5.32778, 0, 2500500, 4229, 1868, -6.3242, 9.22e-6, 0.561, 0.01707, 0.07565], TELLING)
_row(8, [-70, 12.17561, 1397.4, -2.15503, 99641, 328794, 1293, 626.3, -8.23089, 9.96e-6, 0.1372, 0.00825, 0.015], TELLING)
_row(12, [-58.15, 10.81978, 1334, -0.90543, 127555, 362280, 1177, 682, -7.81261, 9.4e-6, 0.1032, 0.0082, 0.01619], TELLING)
_row(17, [-90, 8.45731, 1569.2, 1.70439, 91742, 314087, 1185, 614, -6.6873, 7.59e-6, 0.1244, 0.0052, 0.02346], TELLING)
_row(21, [10, 15.10129, 776.4, -5.94595, 238842, 273230, 8099, 11859, -9.8805, 2.376e-5, 0.0512, 0.0421, 0.00008], TELLING)

# Liquid enthalpy at 0 °C: exactly 200000 J/kg for these refrigerants.
for _n in (2, 3, 5, 8, 14, 15, 22, 23):
    _exact(_n, 0, H_L, 200000, "h' = 200000 J/kg at 0 °C")
# ... and within 2000 J/kg of it for these.
for _n in (6, 9, 10, 11, 17, 18, 19, 20):
    _bounds(_n, 0, H_L, 198000, 202000, "h' within 2000 J/kg of 200000 at 0 °C")

# --- Extended tables equal, value for value, to refrigerants 22, 16, 23, 15 and 21.
EXTENDED = "equal extended saturation table"
_row(22, [-80, 7.02887, 680.2, 3.19623, 27860, 475412, 2040, 1296, -7.5032, 4.81e-06, 0.1524, 0.0081, 0.02526], EXTENDED)
_row(22, [140, 14.95157, 364.5, -4.64734, 602438, 747923, 5211, 5476, -10.0162, 1.393e-05, 0.0671, 0.0427, 0.0006], EXTENDED)
_row(16, [-70, 12.4296, 519.7, -1.56023, 46091, 508961, 2520, 1512, -8.9233, 6.5e-06, 0.1497, 0.0113, 0.0131], EXTENDED)
_row(16, [30, 15.35314, 276.7, -4.92652, 387162, 494495, 20523, 29620, -10.393, 1.572e-05, 0.0743, 0.062, 0.00011], EXTENDED)
_exact(16, 0, H_L, 247567, EXTENDED)
_exact(16, -5, H_V, 549246, EXTENDED + " (maximum of h'')")
_exact(16, 25, K_L, 0.0719, EXTENDED)
_row(23, [-80, 7.71116, 665, 2.51297, 31278, 452317, 1944, 1213, -7.3799, 4.91e-06, 0.1322, 0.0075, 0.02296], EXTENDED)
_row(23, [130, 15.02919, 319.9, -4.91684, 582878, 678465, 9317, 10963, -10.1713, 1.613e-05, 0.0635, 0.0523, 0.00018], EXTENDED)
_exact(23, 110, H_V, 684389, EXTENDED + " (maximum of h'')")
_row(15, [-100, 8.30371, 670.8, 2.13348, -19587, 471730, 2026, 1118, -7.8389, 4.9e-06, 0.1658, 0.0072, 0.02504], EXTENDED)
_row(15, [90, 15.31218, 298.9, -5.06712, 493447, 579547, 20387, 21470, -10.224, 1.959e-05, 0.0819, 0.0641, 0.0001], EXTENDED)
_exact(15, 60, H_V, 614947, EXTENDED + " (maximum of h'')")
_exact(15, 80, K_L, 0.0811, EXTENDED)
_row(21, [-120, 9.17874, 1661.2, 0.42468, 70589, 254064, 1007, 538, -7.3096, 7.52e-06, 0.1222, 0.0053, 0.01933], EXTENDED)
_exact(21, 0, H_L, 215651, EXTENDED)
_exact(21, -15, H_V, 290668, EXTENDED + " (maximum of h'')")
_exact(21, 0, K_L, 0.0521, EXTENDED)

# --- Extended tables that share columns with refrigerants 6 and 9 at -60..60 °C.
_exact(6, 0, H_L, 198510, "shared column of an extended table")
_exact(6, 50, H_V, 379521, "shared column of an extended table (maximum of h'')")
_exact(9, 0, H_L, 200843, "shared column of an extended table")
_exact(9, 50, H_V, 426917, "shared column of an extended table (maximum of h'')")

# --- Liquid point tables that repeat saturation cells.
LIQUID_POINTS = "liquid point table repeating the saturation cell"
_exact(1, -40, RHO_L, 689.9, LIQUID_POINTS)
_exact(7, -123.15, RHO_L, 667.8, LIQUID_POINTS)
_exact(7, -123.15, CP_L, 2000, LIQUID_POINTS)
_exact(7, -123.15, K_L, 0.1909, LIQUID_POINTS)
_exact(7, -123.15, LNMU_L, -7.32176, LIQUID_POINTS)
_exact(4, 25, CP_L, 4183, LIQUID_POINTS)
_exact(4, 35, CP_L, 4183, LIQUID_POINTS)
_exact(4, 50, CP_L, 4182, LIQUID_POINTS)
_exact(4, 125, K_L, 0.6836, LIQUID_POINTS + " (maximum of k')")

# --- Saturated water at 25 °C as the humid-air functions state it: their latent heat and
# vapour heat capacity (effective heat capacity of humid air) rest on these three cells.
HUMID_AIR = "saturated water at 25 °C stated with the humid-air functions"
_exact(4, 25, H_L, 104800, HUMID_AIR)
_exact(4, 25, H_V, 2546300, HUMID_AIR)
_exact(4, 25, CP_V, 1887, HUMID_AIR)

# --- Saturated water at 20 °C as the humid-air functions state it: their published examples put
# the saturation pressure at 20 °C at 2279.89 Pa (saturated air at 20 °C and 1.013 bar holds
# 0.0143213 kg of vapour per kg of dry air; 0.0073 kg/kg there is 51.542 % relative humidity).
# The look-up takes it on ln p between the 0 and 25 °C points; with ln p at 0 °C fixed, that
# fixes ln p at 25 °C: 8.06149 (CoolProp: 8.06146, 0.003 % lower in pressure).
HUMID_AIR_20 = "saturation pressure at 20 °C stated with the humid-air functions (2279.89 Pa)"
_LNP_WATER_0 = next(v for t, c, v, _ in EXACT[4] if t == 0 and c == LNP)
_exact(4, 25, LNP, round(_LNP_WATER_0 + (math.log(2279.89) - _LNP_WATER_0) * 25 / 20, 5), HUMID_AIR_20)

# --- Superheated-vapour tables: column 2 is the saturated vapour.
SUPERHEAT_CP = "superheated specific heat, column 2 equal to cp''"
for _n, _cells in {6: [(-60, 735)], 9: [(-60, 708)], 10: [(-60, 732)], 11: [(-60, 767)],
                   17: [(-90, 614), (60, 1622)], 18: [(-90, 609), (60, 1869)], 19: [(-90, 623), (60, 1652)],
                   20: [(-90, 604), (60, 2583)], 15: [(-100, 1118), (90, 21470)], 16: [(-70, 1512)],
                   21: [(-120, 538), (10, 11859)], 22: [(-80, 1296), (140, 5476)], 23: [(-80, 1213), (130, 10963)]
                   }.items():
    for _t, _v in _cells:
        _exact(_n, _t, CP_V, _v, SUPERHEAT_CP)

# Refrigerant 14: the superheated enthalpy column 2 equals h'' and its constant-per-row
# specific heat equals cp'' (step per 20 K column / 20 K).
_GRID_14 = [-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60]
_H_14 = [1028.3, 1043.7, 1058.8, 1073.5, 1087.6, 1100.9, 1113.4, 1124.8, 1135, 1143.7, 1150.7, 1155.5, 1157.7]
_STEP_14 = [33.44, 34.04, 34.72, 35.52, 36.44, 37.52, 38.74, 40.18, 41.86, 43.84, 46.24, 49.24, 53.14]
for _t, _h, _s in zip(_GRID_14, _H_14, _STEP_14):
    _exact(14, _t, H_V, round(_h * 1000), "superheated enthalpy, column 2 equal to h''")
    _exact(14, _t, CP_V, round(_s * 1000 / 20), "superheated specific heat, column 2 equal to cp''")

SUPERHEAT_H = "superheated enthalpy column 2 within 0.5 kJ/kg of h''"
for _n, _cells in {1: [(0, 1605), (10, 1615), (80, 1617)], 5: [(25, 394)], 6: [(-60, 330)], 8: [(-70, 329)],
                   9: [(-60, 377)], 10: [(-60, 326)], 11: [(-60, 396)], 13: [(-140, 340), (-60, 354)],
                   15: [(-100, 472), (90, 580)], 16: [(-70, 509), (30, 494)], 17: [(-90, 314), (60, 391)],
                   18: [(-90, 303), (60, 376)], 19: [(-90, 334), (60, 409)], 20: [(-90, 292), (60, 358)],
                   21: [(-120, 254), (10, 273)], 22: [(-80, 475), (140, 748)], 23: [(-80, 452), (130, 678)]
                   }.items():
    for _t, _v in _cells:
        _bounds(_n, _t, H_V, _v * 1000 - 500, _v * 1000 + 500, SUPERHEAT_H)

# Vapour viscosity: exp(column 2) of the superheated viscosity table within 0.1 % of mu''
# (media 14 to 23), 0.2 % to 0.5 % below it (medium 1).
SUPERHEAT_MU = "superheated viscosity column 2"
_MEDIUM_1_LNMU = [-11.790936, -11.753878, -11.717295, -11.681405, -11.646329, -11.612101, -11.57866, -11.545849,
                  -11.513398, -11.480899, -11.447768, -11.413184, -11.375973, -11.33442]
for _t, _v in zip(range(-50, 90, 10), _MEDIUM_1_LNMU):
    _bounds(1, _t, MU_V, math.exp(_v) / 0.998, math.exp(_v) / 0.995, SUPERHEAT_MU + ", 0.2 % to 0.5 % below mu''")
for _n, _cells in {14: [(-60, -11.83038), (50, -11.381897), (60, -11.338132)],
                   15: [(-100, -12.226927), (90, -10.840589)], 16: [(-70, -11.944185), (30, -11.060805)],
                   17: [(-90, -11.788188), (60, -11.070806)], 18: [(-90, -11.77685), (60, -10.983221)],
                   19: [(-90, -11.772532), (60, -11.065678)], 20: [(-90, -11.765907), (60, -10.849192)],
                   21: [(-120, -11.797283), (10, -10.64731)], 22: [(-80, -12.245415), (140, -11.181335)],
                   23: [(-80, -12.224802), (130, -11.03482)]}.items():
    for _t, _v in _cells:
        _bounds(_n, _t, MU_V, math.exp(_v) / 1.001, math.exp(_v) / 0.999, SUPERHEAT_MU + ", within 0.1 % of mu''")

# Vapour conductivity: column 2 of the superheated conductivity table is the same number as
# k'' for media 15 to 23 (every row is a saturation point), k'' to the nearest 0.001 for
# medium 14; medium 13's column 2 is quoted against its k'' at -140 and -60 °C.
SUPERHEAT_K = "superheated conductivity column 2 equal to k''"
_K_V_COLUMN_2 = {
    15: ([-100, -80, -60, -40, -20, -10, 0, 10, 20, 30, 40, 50, 60, 80, 90],
         [0.0072, 0.0084, 0.0097, 0.0112, 0.0129, 0.0139, 0.015, 0.0163, 0.0179, 0.0197, 0.022, 0.0249, 0.0287, 0.0421, 0.0641]),
    16: ([-70, -60, -50, -40, -30, -20, -10, -5, 0, 5, 10, 15, 20, 25, 30],
         [0.0113, 0.0125, 0.0137, 0.0151, 0.0167, 0.0186, 0.0208, 0.0222, 0.0238, 0.0256, 0.0279, 0.031, 0.0353, 0.0425, 0.062]),
    17: (None, [0.0052, 0.0067, 0.0075, 0.0083, 0.0091, 0.0099, 0.0107, 0.0115, 0.0124, 0.0132, 0.0142, 0.0153, 0.0166, 0.0183, 0.0208]),
    18: (None, [0.0054, 0.007, 0.0077, 0.0085, 0.0093, 0.0101, 0.0109, 0.0118, 0.0126, 0.0135, 0.0145, 0.0157, 0.0172, 0.0192, 0.0226]),
    19: (None, [0.0056, 0.007, 0.0078, 0.0085, 0.0092, 0.01, 0.0108, 0.0116, 0.0124, 0.0133, 0.0142, 0.0154, 0.0168, 0.0186, 0.0212]),
    20: (None, [0.0057, 0.0072, 0.008, 0.0088, 0.0096, 0.0104, 0.0112, 0.012, 0.0129, 0.0138, 0.0149, 0.0162, 0.0179, 0.0206, 0.026]),
    21: ([-120, -100, -90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 10],
         [0.0053, 0.0064, 0.007, 0.0076, 0.0083, 0.0091, 0.01, 0.0111, 0.0129, 0.0148, 0.0161, 0.0178, 0.02, 0.0232, 0.0421]),
    22: ([-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 120, 140],
         [0.0081, 0.0094, 0.0109, 0.0116, 0.0125, 0.0133, 0.0142, 0.0151, 0.0161, 0.0182, 0.0206, 0.0236, 0.0273, 0.0325, 0.0427]),
    23: ([-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 110, 130],
         [0.0075, 0.0091, 0.0107, 0.0116, 0.0125, 0.0134, 0.0143, 0.0153, 0.0163, 0.0185, 0.0212, 0.0246, 0.0295, 0.0333, 0.0523]),
}
_GRID_17_TO_20 = [-90, -70, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60]
for _n, (_grid, _values) in _K_V_COLUMN_2.items():
    for _t, _v in zip(_grid or _GRID_17_TO_20, _values):
        _exact(_n, _t, K_V, _v, SUPERHEAT_K)
_exact(13, -140, K_V, 0.005174, "saturated k'' quoted with the superheated conductivity table")
_exact(13, -60, K_V, 0.01075, "saturated k'' quoted with the superheated conductivity table")
_exact(5, 25, K_V, 0.04551, "saturated k'' quoted with the superheated conductivity table")
_exact(6, -60, K_V, 0.007, "saturated k'' quoted with the superheated conductivity table")

# Column 2 of the superheated conductivity tables of refrigerants 1 to 13 against k'' at the
# saturation temperatures of their rows inside the saturation table: the published data state
# how far the two lie apart, (column 2 - k'') / k''. Within 1 % for refrigerant 4 (water), up to
# 32 % for the others of 1 to 12, up to 64 % for refrigerant 5; refrigerant 13's column 2 lies
# 7.3 % to 11.6 % below k'' (figures measured on the published cells, taken to half a unit of
# their last digit, since the published k'' at -60 °C itself lies 11.63 % above column 2).
# Column 2 is published whole, so k'' keeps each statement.
SUPERHEAT_K_SPREAD = {4: (-0.01, 0.01), 5: (-0.64, 0.64), 13: (-0.1165, -0.0725),
                      **{n: (-0.32, 0.32) for n in (1, 2, 3, 6, 7, 8, 9, 10, 11, 12)}}
for _n, (_below, _above) in SUPERHEAT_K_SPREAD.items():
    for _r in sg.ROWS:
        _t, _v = sg.saturation_temperature(_n, _r), superheat_cells.given(superheat_cells.CONDUCTIVITY, _n)[(_r, 2)]
        if fm.GRIDS[_n][0] <= _t <= fm.GRIDS[_n][-1]:
            LOOKUP_BOUNDS[_n].append((_t, K_V, _v / (1 + _above), _v / (1 + _below),
                                      f"superheated conductivity column 2 {100 * _below:+g} % to "
                                      f"{100 * _above:+g} % from k''"))
for _t, _v in zip(_GRID_14, [0.013, 0.014, 0.015, 0.016, 0.017, 0.019, 0.02, 0.022, 0.023, 0.025, 0.027, 0.03, 0.033]):
    _bounds(14, _t, K_V, _v - 0.0005, _v + 0.0005, "superheated conductivity column 2, k'' to the nearest 0.001")

# Vapour density: column 2 of the superheated density table within 1.1 % of 1 / v''
# (media 1 to 5 and 14 to 23).
SUPERHEAT_RHO = "superheated density column 2 within 1.1 % of 1/v''"
for _n, _t, _rho in ((1, 80, 33.888), (5, -50, 17.925), (14, 60, 28.33), (17, -90, 0.182), (23, 130, 136.57)):
    _bounds(_n, _t, LNV_V, math.log(1 / (_rho * 1.011)), math.log(1 / (_rho / 1.011)), SUPERHEAT_RHO)


# Vapour specific heat within the stated spread of column 2 of the superheated table.
# (The published data also describe media 8 and 13 as lying 6 % to 56 % off the saturated values;
# those are differences between two data sets, not tolerances, and are not imposed here.)
_bounds(1, 80, CP_V, 5355 / 1.036, 5355 / 0.982, "superheated specific heat column 2, -1.8 % to +3.6 %")
_bounds(5, 25, CP_V, 8212 / 1.04, 8212 / 0.90, "superheated specific heat column 2, -10 % to +4 %")
_bounds(5, -50, CP_V, 952 / 1.04, 952 / 0.90, "superheated specific heat column 2, -10 % to +4 %")


# The last point of these refrigerants lies close to the critical point: surface tension
# below 0.001 N/m there.
for _n, _t in ((5, 25), (6, 60), (7, 86.85), (10, 60), (11, 60), (15, 90), (16, 30), (20, 60), (21, 10),
               (22, 140), (23, 130)):
    _bounds(_n, _t, SIGMA, 0, 0.00099, "surface tension below 0.001 N/m at the near-critical last point")

# --- Where h'' is largest along the grid (facts of the equal or column-sharing extended
# tables): every other point stays below that maximum.
for _n, _t_max in ((6, 50), (9, 50), (15, 60), (16, -5), (21, -15), (23, 110)):
    _maximum = next(v for t, c, v, _ in EXACT[_n] if t == _t_max and c == H_V)
    for _t in {6: range(-60, 61, 10), 9: range(-60, 61, 10)}.get(_n, []):
        if _t != _t_max:
            _bounds(_n, _t, H_V, 0, _maximum - 1, "h'' below its published maximum")
_GRIDS_WITH_MAXIMUM = {15: [-100, -80, -60, -40, -20, -10, 0, 10, 20, 30, 40, 50, 60, 80, 90],
                       16: [-70, -60, -50, -40, -30, -20, -10, -5, 0, 5, 10, 15, 20, 25, 30],
                       21: [-120, -100, -90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 10],
                       23: [-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 110, 130]}
for _n, _t_max in ((15, 60), (16, -5), (21, -15), (23, 110)):
    _maximum = next(v for t, c, v, _ in EXACT[_n] if t == _t_max and c == H_V)
    for _t in _GRIDS_WITH_MAXIMUM[_n]:
        if _t != _t_max:
            _bounds(_n, _t, H_V, 0, _maximum - 1, "h'' below its published maximum")

# --- Refrigerant 21 is extended fluid 62, whose liquid conductivity falls strictly from its
# first point (0.1222 W/(m K) at -120 °C): the next point stays below it.
_bounds(21, -100, K_L, 0, 0.1221, "k' falls strictly in the equal extended table")

# --- Extremes of the stored values over all refrigerants, at the one cell that can hold them.
RANGE = "extreme of the stored values over all refrigerants"
_exact(4, 360, LNP, 16.74221, RANGE)
_exact(4, 360, H_L, 1761660, RANGE)
_exact(4, 225, H_V, 2802400, RANGE)
_exact(4, 360, K_V, 0.18151, RANGE)
_exact(4, 360, MU_V, 2.572e-5, RANGE)
_exact(7, -123.15, LNP, 5.61313, RANGE)
_exact(7, -123.15, H_L, -70291, RANGE)
_exact(7, -123.15, MU_V, 4.25e-6, RANGE)
_exact(13, -140, RHO_L, 1672, RANGE)


def exact_cells(refrigerant: int) -> dict[tuple[float, int], float]:
    """(t, column) -> value; a later entry for the same cell must agree with an earlier one."""
    cells: dict[tuple[float, int], float] = {}
    for t, column, value, _source in EXACT[refrigerant]:
        key = (t, column)
        if key in cells and cells[key] != value:
            raise ValueError(f"refrigerant {refrigerant}: conflicting fixed values for {key}")
        cells[key] = value
    return cells

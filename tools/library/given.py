"""Cells the program's published data fix, kept exactly as given.

Liquids: name, molar mass, field 10 and the four form flags of all 40 rows; the whole rows 1,
2, 5, 6 and 7; liquid 19's density A and B (those of liquid 2).
Gases: name, molar mass, critical temperature and pressure of all 39 rows; the whole rows 1, 2,
4, 6 and 12; viscosity, reference density and heat capacity of gases 11, 16 and 35 (the ideal-gas
function's gases 19, 21 and 20 carry the same numbers).
Named fluids: the names of all 139 entries, the whole entries 1, 9, 65 and 111, the
temperatures of the 16 entries whose temperatures do not rise, the four pairs of entries that
hold the same numbers under different names, and the span the table's cells keep.
"""

from __future__ import annotations

# Liquids ---------------------------------------------------------------------------------
# number: (name, molar mass, field 10, viscosity form, density form, heat capacity form,
#          conductivity form)
LIQUIDS = {
    1: ("Methylene Cloride", 84.932, 241, 2, 1, 2, 1),
    2: ("Ethylene ", 28.054, 9.9, 1, 1, 2, 1),
    3: ("o-Ksylene", 106.167, 357.15, 2, 1, 1, 2),
    4: ("Toluene", 92.141, 318.64, 2, 1, 1, 2),
    5: ("Nitrogen", 28.013, -146.95, 2, 1, 1, 2),
    6: ("Seawater", 18, -2.3408, 2, 2, 1, 2),
    7: ("Water", 18, 373.98, 2, 1, 1, 2),
    8: ("Methane", 16.0426, -82.6, 2, 1, 1, 2),
    9: ("Ethane", 30.0694, 32.18, 2, 1, 1, 2),
    10: ("Propane", 44.0962, 96.73, 2, 1, 1, 2),
    11: ("n-Butane", 58.123, 152.04, 2, 1, 1, 2),
    12: ("i-Butane", 58.123, 134.99, 2, 1, 1, 2),
    13: ("n-Pentane", 72.1498, 196.45, 2, 1, 1, 2),
    14: ("i-Pentane", 72.1498, 187.28, 2, 1, 1, 2),
    15: ("Neopentane", 72.1498, 160.64, 2, 1, 1, 2),
    16: ("n-Hexane", 86.177, 234.45, 2, 1, 1, 2),
    17: ("n-Heptane", 100.2034, 267.05, 2, 1, 1, 2),
    18: ("n-Octane", 114.2302, 295.55, 2, 1, 1, 2),
    19: ("Ethene", 28.0536, 9.9, 2, 1, 1, 2),
    20: ("Propene", 42.0804, 92.42, 2, 1, 1, 2),
    21: ("1-Butene", 56.1072, 146.44, 2, 1, 1, 2),
    22: ("i-Butene", 56.1072, 144.75, 2, 1, 1, 2),
    23: ("1-Pentene", 70.134, 191.63, 2, 1, 1, 2),
    24: ("Propadiene", 40.0646, 120, 2, 1, 1, 2),
    25: ("1,3-Butadiene", 54.092, 152.22, 2, 1, 1, 2),
    26: ("Isoprene", 68.1182, 211, 2, 1, 1, 2),
    27: ("Propyne", 40.0646, 129.24, 2, 1, 1, 2),
    28: ("Methanol", 32.042, 239.45, 2, 1, 1, 2),
    29: ("Ethanol", 46.0688, 243.05, 2, 1, 1, 2),
    30: ("n-Propanol", 60.0956, 263.55, 2, 1, 1, 2),
    31: ("i-Propanol", 60.0956, 235.15, 2, 1, 1, 2),
    32: ("n-Butanol", 74.1224, 289.9, 2, 1, 1, 2),
    33: ("n-Amylalcohol", 88.1492, 313, 2, 1, 1, 2),
    34: ("Laurylalcohol", 186.3368, 406, 2, 1, 1, 2),
    35: ("Stearylalcohol", 270.4976, 504, 2, 1, 1, 2),
    36: ("Allylalcohol", 58.0798, 272, 2, 1, 1, 2),
    37: ("Ethyleneglycol", 62.0682, 446.55, 2, 1, 1, 2),
    38: ("1,2-Propylglycol", 76.095, 352, 2, 1, 1, 2),
    39: ("1,3-Propylglycol", 76.095, 385, 2, 1, 1, 2),
    40: ("Acetone", 58.0798, 235, 2, 1, 1, 2),
}

# Whole coefficient sets: viscosity A-D, density A, B, heat capacity A-D, conductivity A-C.
LIQUID_ROWS = {
    1: ((-3.0187, 0.3631, 3.2098, -6.6752), (0.3933, 0.2141), (0.01117, 3.009, -11.43, 14.97), (537.74, -60.47, -2.69)),
    2: ((-7.706, 468.1, 3.725, -76.33), (0.2118, 0.2784), (-0.3402, 6.218, -50.12, 126.3), (851.45, -228.94, -4.71)),
    5: ((-27.9534, 0.866, 276.31, -1084.2873), (0.3026, 0.2763), (-4.452, 248.82, -3216.2, 14046.9), (0.2628, -1.5435, -0.9443)),
    6: ((-31.6581, 5.0072, 65.6228, -53.3229), (0.9134, 1.0641), (4.469, -3.431, 6.166, 0), (-0.3631, 5.0836, -6.1381)),
    7: ((-24.7067, 4.2091, 45.2688, -33.7559), (0.578, 0.5221), (2.82, 11.82, -35.024, 35.987), (-0.3838, 5.251, -6.3697)),
}
LIQUID_19_DENSITY = (0.2118, 0.2784)

# Values at 20 °C that the water–methanol example and the given water row fix for methanol
# (liquid 28): viscosity [Pa s], density [kg/m³], heat capacity [J/(kg K)], conductivity [W/(m K)];
# each reproduces the example's mixture values (8.217e-4, 901.5, 3580, 0.4396) to their printed
# digits.
METHANOL_AT_20 = {"viscosity": 5.553e-4, "density": 804.2, "heat_capacity": 2509.0, "conductivity": 0.1920}

# Gases -----------------------------------------------------------------------------------
# number: (name, molar mass, Tc [°C], Pc [bar])
GASES = {
    1: ("Hydrogen", 2.016, -239.95, 13), 2: ("Nitrogen", 28.013, -146.95, 34),
    3: ("Oxygen", 31.999, -118.574, 50.427), 4: ("Argon", 39.948, -122.29, 48.98),
    5: ("Air", 28.966, -140.63, 37.66), 6: ("Water", 18.015, 373.98, 220.65),
    7: ("Carbonoxide", 28.01, -140.25, 34.987), 8: ("Carbondioxide", 44.01, 31.04, 73.82),
    9: ("Nitricdioxide", 46.006, 158.25, 101.3), 10: ("Sulphurdioxide", 64.065, 157.65, 78.839),
    11: ("Fluorine", 37.997, -128.85, 52.2), 12: ("Methane", 16.0426, -82.6, 45.99),
    13: ("Ethane", 30.0694, 32.18, 48.71), 14: ("Propane", 44.0962, 96.73, 42.6),
    15: ("n-Butane", 58.123, 152.04, 37.97), 16: ("i-Butane", 58.123, 134.99, 36.48),
    17: ("n-Pentane", 72.1498, 196.45, 33.7), 18: ("i-Pentane", 72.1498, 187.25, 33.3),
    19: ("Neopentane", 72.1498, 160.64, 31.99), 20: ("n-Hexane", 86.177, 234.75, 30.32),
    21: ("Ethene", 28.0536, 9.9, 51.2), 22: ("Propene", 42.0804, 92.42, 46.65),
    23: ("1-Butene", 56.1072, 146.44, 40.2), 24: ("i-Butene", 56.1072, 144.75, 39.99),
    25: ("1-Pentene", 70.134, 191.55, 40.9), 26: ("Propadiene", 40.0646, 120, 54.7),
    27: ("1,3-Butadiene", 54.092, 152.22, 43.3), 28: ("Acetylene", 26.038, 35.5, 62.4),
    29: ("Propyne", 40.0646, 129.24, 56.28), 30: ("Cyclopropane", 42.081, 124.7, 55.96),
    31: ("Cyclobutane", 56.108, 186.75, 50.96), 32: ("Cyclopentane", 70.134, 238.45, 45.19),
    33: ("Cyclohexane", 84.161, 281, 40.53), 34: ("Bentsene", 78.114, 288.9, 49.2),
    35: ("Methanol", 32.042, 239.45, 81), 36: ("Ethanol", 46.0688, 243.05, 63.8),
    37: ("n-Propanol", 60.0956, 263.55, 51.7), 38: ("i-Propanol", 60.0956, 235.15, 47.6),
    39: ("Acetone", 58.0798, 234.95, 47),
}

# Whole rows: viscosity A-C, ρN, heat capacity A-D, conductivity A-D.
GAS_ROWS = {
    1: ((2.188, 22.18, -3.752), 0.0898, (28.982, -0.731, 2.866, -0.605), (8.092, 668.4, -415.5, 156)),
    2: ((3.044, 49.88, -10.94), 1.2507, (25.617, 12.431, -6.573, 1.39), (0.3916, 98.07, -50.63, 15.02)),
    4: ((4.386, 64, -12.81), 1.7828, (20.786, 0, 0, 0), (2.711, 55.35, -21.76, 5.523)),
    6: ((-3.188, 41.46, -0.827), 0.8042, (30.983, 6.642, 5.4, -1.811), (4.309, 21.846, 95.303, -24.387)),
    12: ((1.596, 34.39, -8.14), 0.7167, (14.434, 72.542, -14.288, -1.248), (-1.867, 87.19, 117.8, -36.11)),
}
# Viscosity, ρN and heat capacity only (the conductivity is generated).
GAS_PARTIAL_ROWS = {
    11: ((2.209, 76.9, -21.16), 1.6354, (25.6, 24.55, -17.526, 4.102)),
    16: ((-0.37, 27.26, -2.302), 2.676, (-7.91, 416, -230.1, 49.91)),
    35: ((-0.564, 34.45, -0.334), 1.453, (19.05, 91.52, -12.18, -8.04)),
}

# Values at 20 °C that the nitrogen–carbon dioxide example fixes for carbon dioxide (gas 8):
# low-pressure viscosity [Pa s], reference density [kg/m³], heat capacity [J/(kg K)] and
# low-pressure conductivity [W/(m K)] (before the chart factors 1.030 and 1.371). Each is the
# value that, with the given nitrogen row, puts the example's mixture value in the middle of
# its printed last digit (1.6438e-5, 1.36834, 987.46, 0.025423); about 1.514e-5, 1.9768, 847.5
# and 0.01647.
CARBON_DIOXIDE_AT_20 = {"viscosity": 1.51384e-5, "normal_density": 1.9768, "heat_capacity": 847.4935,
                        "conductivity": 0.0164731}

# Named fluids ----------------------------------------------------------------------------
NAMED = [
    "Acetone", "Artic SHC 326", "benzol", "Biodiesel", "BP Transcal N", "Buthylacetat",
    "Calflo LT -20->20", "Calflo LT 80->160", "CL-001 bttms", "CL-002 bttms",
    "CL-002 Feed", "Cocoa Butter", "Cooking Oil", "Crude Fatty Acid", "Diesel oil",
    "Distilled Fatty Acid", "Dowtherm J", "Dowtherm J", "Dowtherm J", "Dowtherm J",
    "Dowtherm Q", "Dynaline MV", "Ethanol", "Ethanol", "Ethanol 25%", "Ethylene",
    "Heavy fuel oil (380 cSt@50°C)", "Heavy fuel oil (380 cSt@50°C)", "Heavy fuel oil (700 cSt@50°C)",
    "Heavy fuel oil (700 cSt@50°C) S",
    "Hexane", "Kerosine", "Lanolin", "Lean glycol", "Lean Glycol", "Lean Glycol", "Lean MEG",
    "Lean Sulfinol D", "Lean TEG", "Lean TEG",
    "Lean TEG", "Lean TEG", "LPG", "LVGO", "M100", "M100", "Marlotherm", "Marlotherm SH",
    "Marlotherm X", "MEG 50%",
    "MEG Brine", "Methanol", "Methanol", "Methanol 20% ", "Methanol 50% ", "Mineral oil",
    "Mobiltherm 605", "Mobiltherm 605", "Mäntyöljy", "NaOCl",
    "n-hexane", "n-Hexane", "Nitrogen", "Nitrogen  1.0barg", "Nitrogen 2.4bara", "Nitrogen 2.7bara",
    "Nitrogen 2.9bara", "Nitrogen 3.6bara", "Nitrogen Vapour", "Novec HFE 7100",
    "Oil VG68", "ORIMULSION400", "Paratherm NF", "Phenolic Resin", "Polyol", "Polyurethane",
    "POR180", "Produced Water", "Propane", "Propylene",
    "Propylene", "Reactor Effluent", "Reactor Feed", "Reofos", "Reofos 1", "Rich Glycol",
    "Rich Glycol", "Rich Glycol", "Rich MEG", "Rich Sulfinol D",
    "Rich TEG", "Rich TEG", "Rich TEG", "Rich TEG", "Rich TEG", "SAE40", "Santotherm 66",
    "Sea water", "Sea water", "Seawater",
    "Seawater", "Shell Thermia B", "Sodium Nitrate 40%", "Solvent 50", "Soyabean Oil",
    "Sunflower Oil", "Syltherm XLT", "Syltherm XLT", "Syltherm XLT", "Tallow",
    "Temper -10°C", "Temper -20°C", "Temper -30°C", "Temper -40°C", "Temper -55°C",
    "Thermera 35% (-10->20°C)", "Thermera 50%", "Therminol 55", "Therminol 66", "Therminol 72",
    "Therminol D12", "Therminol D12", "Therminol LT", "TMP", "Toluene", "Transcal LT", "Transcal N",
    "Water/Glycol Condensate", "Veg Oil", "VGO",
    "väripasta", "Xylene", "Texaco Premium 68", "Texaco A68", "Texaco WF68", "Reflo 68", "Reflo 46",
    "BSE170", "Clavus G68",
]
assert len(NAMED) == 139

# Whole entries: temperatures [°C], ln viscosity [ln(Pa s)], density, heat capacity, conductivity.
NAMED_ROWS = {
    1: ((-30, 100, 230), (-7.4681213, -8.6507246, -9.1905377), (842, 690, 482), (2092, 2502, 3583), (0.166, 0.125, 0.083)),
    9: ((20, 20, 120), (-5.7321819, -5.7321819, -7.1562166), (912, 912, 837), (2157, 2157, 2391), (0.15, 0.15, 0.13)),
    65: ((-20, 0, 30), (-11.0682396, -11.0429218, -10.9251388), (3.237, 3, 2.703), (1040, 1040, 1040), (0.022, 0.0235, 0.026)),
    111: ((30, 10, -10), (-6.7593353, -6.2399259, -5.4919021), (1084, 1088, 1092), (3590, 3561, 3520), (0.559, 0.529, 0.499)),
}

# Temperatures of the entries that do not rise (falling, or one temperature repeated).
NAMED_TEMPERATURES = {
    16: (160, 100, 99), 31: (-30, -40, -50), 70: (-65, -75, -85),
    111: (30, 10, -10), 112: (30, 0, -20), 113: (30, 0, -30), 114: (30, -10, -40), 115: (30, -10, -55),
    2: (40, 100, 100), 6: (-10, 20, 20), 9: (20, 20, 120), 10: (35, 35, 140), 11: (60, 60, 130),
    29: (50, 150, 150), 117: (-25, 20, 20), 131: (20, 40, 40),
}

# Entries that hold the same numbers as another under a different name: entry -> the entry
# whose temperatures and values it repeats.
NAMED_SAME_NUMBERS = {56: 19, 40: 35, 85: 84, 91: 87}

# The span the table's cells keep: (lowest, highest) of each column.
NAMED_SPAN = {
    "temperature": (-105, 350), "ln_viscosity": (-11.3924793, 2.9957323), "density": (0.77, 1600),
    "heat_capacity": (1010, 6206), "conductivity": (0.016, 0.66),
}

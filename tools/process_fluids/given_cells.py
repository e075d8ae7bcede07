"""The coefficient cells the program's published fits fix, kept exactly as given.

Coefficients are numbered as in the program: c1 multiplies x³, c2 x², c3 x, c4 is the
constant. A cell given as a whole number is an int here and is written as one.

Straight lines fix c3 and c4; their c1 and c2 are not zero in the published fits but
residues far below any physical meaning (under 1E-14). Their values carry no information,
so they follow one stated rule: c1 = n·1E-22 and c2 = n·1E-20 for fluid n (the same rule
gives the residual c1 of the three parabolas). That keeps them non-zero, different for the
three pairs of fluids that share a line, and so small that every line gives its exact
value at the published check points (1515 - 2·20 = 1475 exactly).
"""

from __future__ import annotations

# Fluid 1 "1-Butene", selectors 1 to 12, (c1, c2, c3, c4).
FLUID_1 = (
    ("2.962365E-07", "-0.00013453091", "0.037051399", "11.756243"),
    ("2.423617E-07", "-0.0024062496", "-1.28583", "627.38651"),
    ("-3.584144E-07", "0.00012137678", "-0.03425035", "-1.1821926"),
    ("-0.05187713", "1.1075315", "-1012.0494", "387182.5"),
    ("-1.055446E-07", "0.041417866", "4.1872921", "2328.161"),
    ("0.0007144784", "-0.038155834", "5.0052072", "1503.6664"),
    ("-1.684353E-07", "5.7238113E-05", "-0.009911432", "-8.6368989"),
    ("3.518154E-14", "-7.4886414E-12", "2.8716779E-08", "6.9745929E-06"),
    ("-1.055446E-10", "1.4178662E-06", "-0.00051270791", "0.12116098"),
    ("3.557244E-11", "2.6445626E-07", "6.741199E-05", "0.012570226"),
    ("5.604605E-10", "7.8206213E-08", "-0.00012910154", "0.015246414"),
    ("0.474208", "-13.875984", "156.40372", "-691.5518"),
)

# Fluid 76 "Water", selectors 1 to 12, (c1, c2, c3, c4).
FLUID_76 = (
    ("2.270502e-07", "-0.00018456017", "0.066656089", "6.4895202"),
    ("-5.861633e-08", "-0.0025090155", "-0.1815281", "1001.9695"),
    ("-2.351386e-07", "0.00018068451", "-0.063114933", "5.2535049"),
    ("-0.01570744", "1.51129", "-2490.2456", "2505163.2"),
    ("1.158695e-07", "0.0158998", "-1.7003952", "4218.9523"),
    ("0.0001485568", "-0.041402851", "4.8662161", "1770.1223"),
    ("-1.340326e-07", "9.4342865e-05", "-0.025948801", "-6.4000659"),
    ("8.302947e-16", "-3.4203185e-13", "3.9458012e-08", "8.0181969e-06"),
    ("1.589952e-10", "-6.6401468e-06", "0.0017775336", "0.56988222"),
    ("-2.220729e-11", "3.5123734e-07", "2.0491486e-05", "0.01803295"),
    ("-1.691476e-10", "-9.1146454e-09", "-0.00016739605", "0.076155423"),
    ("0.2337302", "-5.2792194", "56.462873", "-208.39618"),
)

FULLY_GIVEN = {1: FLUID_1, 76: FLUID_76}

# Straight lines y = c4 + c3·t: (fluid, selector, c3, c4); ints are whole-number cells.
LINES = (
    (5, 9, "-0.0002", "0.165"),
    (6, 10, "8E-05", "0.0097"),
    (15, 8, "2E-08", "5.3E-06"),
    (18, 2, -2, 1515),
    (18, 5, "1.2", 927),
    (22, 2, "-0.8", 1139),
    (28, 8, "3e-08", "7.8e-06"),
    (32, 9, "-0.0003", "0.132"),
    (33, 9, "-0.0005", "0.236"),
    (36, 8, "2e-08", "5.9e-06"),
    (46, 10, "8e-05", "0.0097"),
    (48, 9, "-0.0005", "0.164"),
    (49, 5, "1.5", 1168),
    (51, 8, "2e-08", "5.6e-06"),
    (52, 8, "2e-08", "6.4e-06"),
    (58, 2, "-1.7", 1655),
    (62, 8, "3e-08", "7.8e-06"),
    (63, 9, "-0.0004", "0.17"),
    (65, 8, "2e-08", "5.3e-06"),
)

# Parabolas whose c1 is a residue: (fluid, selector); c2 to c4 are fitted.
PARABOLAS = ((9, 5), (9, 9), (23, 5))

# Fluid 54 "n-Pentane": single cells held while the rest of the fit is fitted.
# (selector, coefficient number, value)
SINGLE_CELLS = (
    (4, 4, 386952),  # the latent heat at 0 °C, a whole number
    (5, 3, "9.1428571"),  # shared by the liquid and the vapour specific heat
    (6, 3, "9.1428571"),
    (7, 3, 0),  # makes 0 °C a turning point of the liquid viscosity
)
SINGLE_CELL_FLUID = 54

# Fits copied whole from one fluid to another: (from fluid, to fluid, selector).
COPIED = ((44, 55, 8), (44, 55, 10))


def residue_c1(fluid: int) -> str:
    return f"{fluid}E-22"


def residue_c2(fluid: int) -> str:
    return f"{fluid}E-20"


def fixed_cells(fluid: int, selector: int) -> dict[int, object]:
    """The cells of (fluid, selector) that are given, by coefficient number 1..4."""
    if fluid in FULLY_GIVEN:
        return dict(enumerate(FULLY_GIVEN[fluid][selector - 1], start=1))
    cells: dict[int, object] = {}
    for n, k, c3, c4 in LINES:
        if (n, k) == (fluid, selector):
            cells.update({1: residue_c1(n), 2: residue_c2(n), 3: c3, 4: c4})
    if (fluid, selector) in PARABOLAS:
        cells[1] = residue_c1(fluid)
    if fluid == SINGLE_CELL_FLUID:
        for k, c, v in SINGLE_CELLS:
            if k == selector:
                cells[c] = v
    return cells

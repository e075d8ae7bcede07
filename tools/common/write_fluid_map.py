"""Writes tools/common/FLUID_MAP.md: the fluid behind each refrigerant number, how it was
chosen (residuals of the candidates against the cells the published data fix) and every place
where the generated tables depart from CoolProp.

    python -m tools.common.write_fluid_map
"""

from __future__ import annotations

import math
import pathlib
import statistics

import CoolProp

from tools.common import coolprop_states as cs
from tools.saturation import fixed_cells as fc
from tools.common import fluid_map as fm
from tools.saturation import saturation_tables as st

OUTPUT = pathlib.Path(__file__).resolve().parent / "FLUID_MAP.md"

# Candidates compared for the numbers that were not certain from the start.
CANDIDATES: dict[int, list[tuple[str, fm.FluidModel]]] = {
    6: [("R404A (mixture)", fm.FluidModel("R404A.mix")), ("R507A", fm.FluidModel("R507A.mix"))],
    9: [("R407C (mixture)", fm.FluidModel("R407C.mix")), ("R407A", fm.FluidModel("R407A.mix"))],
    10: [("R507A", fm.FluidModel("R507A.mix")), ("R410A", fm.FluidModel("R410A.mix")),
         ("R404A", fm.FluidModel("R404A.mix"))],
    11: [("R410A", fm.FluidModel("R410A.mix")), ("R507A", fm.FluidModel("R507A.mix")),
         ("R410B", fm.FluidModel("R410B.mix"))],
    12: [("R408A", fm.FluidModel("R408A.mix")), ("R407C", fm.FluidModel("R407C.mix")),
         ("R402A", fm.FluidModel("R402A.mix"))],
    14: [("R723, gammaT 0.971", fm.REFRIGERANTS[14].model),
         ("R723, Lorentz-Berthelot", fm.FluidModel("Ammonia&DimethylEther", mass_fractions=(
             ("Ammonia", 0.6), ("DimethylEther", 0.4)), binary_parameters=(("Ammonia", "DimethylEther", "gammaT", 1.0),))),
         ("ammonia", fm.FluidModel("Ammonia"))],
    17: [("R422B", fm.FluidModel("R422B.mix")), ("R417A", fm.FluidModel("R417A.mix")),
         ("R421A", fm.FluidModel("R421A.mix")), ("R424A", fm.FluidModel("R424A.mix"))],
    18: [("R422D", fm.FluidModel("R422D.mix")), ("R422E", fm.FluidModel("R422E.mix")),
         ("R403B", fm.FluidModel("R403B.mix"))],
    19: [("R438A", fm.FluidModel("R438A.mix")), ("R417C", fm.FluidModel("R417C.mix")),
         ("R437A", fm.FluidModel("R437A.mix")), ("R462A", fm.FluidModel("R462A.mix"))],
    20: [("R422A", fm.FluidModel("R422A.mix")), ("R422C", fm.FluidModel("R422C.mix")),
         ("R421B", fm.FluidModel("R421B.mix"))],
    21: [("R508B", fm.FluidModel("R508B.mix")), ("R508A", fm.FluidModel("R508A.mix"))],
}

THERMO = (fc.LNP, fc.RHO_L, fc.LNV_V, fc.CP_L, fc.CP_V)
TRANSPORT = (fc.LNMU_L, fc.MU_V, fc.K_L, fc.K_V, fc.SIGMA)


def relative(column: int, stored: float, library: float) -> float:
    if column in (fc.LNP, fc.LNV_V, fc.LNMU_L):
        return math.exp(stored - library) - 1
    return stored / library - 1


def residuals(refrigerant: int, rows) -> dict[str, float]:
    """Median |relative deviation| of the fixed cells (thermodynamic and transport columns),
    the fixed h'' cells against the library after aligning the enthalpies on h' (kJ/kg), and
    the superheated-table h'' values (± 0.5 kJ/kg bands) likewise."""
    grid = fm.GRIDS[refrigerant]
    exact = fc.exact_cells(refrigerant)
    thermo, transport = [], []
    for (t, column), value in exact.items():
        library = rows[grid.index(t)][column - 1]
        if library is None or value == 0 or column in (fc.T, fc.H_L, fc.H_V):
            continue
        (thermo if column in THERMO else transport).append(abs(relative(column, value, library)))
    # Enthalpies: latent heat at the fixed h' / h'' pairs and h'' spans.
    anchors = [(t, v) for (t, c), v in exact.items() if c == fc.H_L]
    offsets = [v - rows[grid.index(t)][fc.H_L - 1] for t, v in anchors]
    vapour = [(t, v) for (t, c), v in exact.items() if c == fc.H_V]
    vapour += [(t, (lo + hi) / 2) for t, c, lo, hi, s in fc.BOUNDS[refrigerant] if c == fc.H_V and "0.5 kJ" in s]
    enthalpy = []
    if offsets:
        offset = min(zip((abs(t) for t, _ in anchors), offsets))[1]
        enthalpy = [abs(v - rows[grid.index(t)][fc.H_V - 1] - offset) / 1000 for t, v in vapour]
    return {
        "thermo": statistics.median(thermo) if thermo else float("nan"),
        "transport": statistics.median(transport) if transport else float("nan"),
        "h''": max(enthalpy) if enthalpy else float("nan"),
        "cells": len(thermo) + len(transport),
    }


def percent(value: float) -> str:
    return "–" if math.isnan(value) else f"{100 * value:.1f} %"


def kj(value: float) -> str:
    return "–" if math.isnan(value) else f"{value:.1f}"


def model_text(model: fm.FluidModel) -> str:
    text = f"`{model.state}`"
    if model.mass_fractions:
        text += " (" + ", ".join(f"{n} {w:.0%}" for n, w in model.mass_fractions) + " by mass)"
    if model.binary_parameters:
        text += "; " + ", ".join(f"{p} = {v}" for _, _, p, v in model.binary_parameters)
    return text


def transport_text(refrigerant: int) -> str:
    model = fm.REFRIGERANTS[refrigerant].model
    parts = []
    if model.transport:
        parts.append(f"μ, k from pseudo-pure `{model.transport}`")
    mixing = st.mixing_rule_columns(refrigerant)
    if mixing:
        parts.append(", ".join(fc.COLUMN_NAMES[c] for c in mixing) + " by mixing rules")
    if model.surface_tension:
        parts.append(f"σ from `{model.surface_tension}`")
    elif cs.is_mixture(model):
        parts.append("σ mole-fraction average")
    return "; ".join(parts) or "CoolProp"


def range_check(tables) -> list[str]:
    published = {2: (5.61313, 16.74221), 3: (276.7, 1672), 4: (-5.94595, 5.32778), 5: (-70291, 1761660),
                  6: (254064, 2802400), 7: (942.3, 20523), 8: (467.7, 29620), 9: (-10.393, -6.3242),
                  10: (4.25e-6, 2.572e-5), 11: (0.04175, 0.6836), 12: (0.005174, 0.18151), 13: (0.00008, 0.07565)}
    lines = []
    for column, (low, high) in published.items():
        cells = [(row[column - 1], n, row[0]) for n, table in tables.items() for row in table.rows]
        smallest, largest = min(cells), max(cells)
        status = "as published" if (smallest[0] == low and largest[0] == high) else "differs"
        lines.append(f"| {fc.COLUMN_NAMES[column]} | {low:g} .. {high:g} | {smallest[0]:g} (refrigerant {smallest[1]}, "
                     f"{smallest[2]:g} °C) .. {largest[0]:g} (refrigerant {largest[1]}, {largest[2]:g} °C) | {status} |")
    return lines


def main() -> None:
    tables = {n: st.build_table(n) for n in range(1, 24)}
    out = [
        "# Refrigerant numbers and their fluids",
        "",
        "The refrigerant saturation tables (`src/properties/data/refrigerant_saturation_data.cpp`) are computed with "
        f"CoolProp {CoolProp.__version__} by `python -m tools.saturation`; this file is written by "
        "`write_fluid_map.py` from the same modules (`fluid_map.py` is the map itself, `fixed_cells.py` the "
        "cells the published data fix). Regenerate both after any change:",
        "",
        "    pip install -r tools/requirements.txt",
        "    python -m tools.saturation",
        "    python -m tools.common.write_fluid_map",
        "",
        "Conventions: blends are computed as CoolProp mixtures, the pressure and liquid columns at the bubble "
        "point, the vapour columns for the dew-point vapour at the same temperature. Enthalpies are CoolProp's "
        "(IIR reference, h' = 200 kJ/kg at 0 °C, for the pure refrigerants) shifted by one constant per "
        "refrigerant so that the fixed liquid enthalpy nearest 0 °C is met (the 'offset' column). Every cell "
        "the published data give is stored exactly; cells the published data tie to another table within a tolerance are "
        "moved into it when CoolProp lies outside.",
        "",
        "## The map",
        "",
        "| no. | fluid | CoolProp state model | transport, surface tension | h offset, J/kg | confidence | evidence |",
        "|---|---|---|---|---|---|---|",
    ]
    for n, r in fm.REFRIGERANTS.items():
        out.append(f"| {n} | {r.designation} | {model_text(r.model)} | {transport_text(n)} | "
                   f"{round(tables[n].offset) + 0:+d} | {r.confidence} | {r.evidence} |")

    out += ["", "## Residuals of the fixed cells against the chosen fluid", "",
            "Median relative deviation of the fixed cells from CoolProp (thermodynamic columns p, ρ', v'', cp', cp''; "
            "transport columns μ', μ'', k', k'', σ) and the largest h'' deviation in kJ/kg after the enthalpies are "
            "aligned on the fixed h'. The cells themselves are stored as given.", "",
            "| no. | fluid | fixed cells (not h) | thermodynamic | transport | h'', kJ/kg |", "|---|---|---|---|---|---|"]
    for n, r in fm.REFRIGERANTS.items():
        res = residuals(n, st.library_rows(n))
        out.append(f"| {n} | {r.designation} | {res['cells']} | {percent(res['thermo'])} | "
                   f"{percent(res['transport'])} | {kj(res['h' + chr(39) + chr(39)])} |")

    out += ["", "## Candidates compared", "",
            "The same residuals for the fluids considered for the less certain numbers (first row: the choice).", "",
            "| no. | candidate | thermodynamic | transport | h'', kJ/kg |", "|---|---|---|---|---|"]
    for n, candidates in CANDIDATES.items():
        for name, model in candidates:
            try:
                res = residuals(n, st.library_rows_for(model, fm.GRIDS[n]))
                out.append(f"| {n} | {name} | {percent(res['thermo'])} | {percent(res['transport'])} | "
                           f"{kj(res['h' + chr(39) + chr(39)])} |")
            except ValueError as error:
                out.append(f"| {n} | {name} | fails: {str(error)[:60]} | | |")

    out += ["", "## Large departures of fixed cells from CoolProp", "",
            "Fixed cells more than 3 % (enthalpies: 2 kJ/kg) from CoolProp. Next to such a cell the column steps "
            "from the published value to CoolProp's.", ""]
    for n, table in tables.items():
        grid = fm.GRIDS[n]
        items = []
        for (t, column), value in sorted(fc.exact_cells(n).items(), key=lambda k: (k[0][1], k[0][0])):
            library = table.library[grid.index(t)][column - 1]
            if library is None:
                continue
            if column in (fc.H_L, fc.H_V):
                d = (value - library) / 1000
                if abs(d) > 2:
                    items.append(f"{fc.COLUMN_NAMES[column]} at {t:g} °C {d:+.1f} kJ/kg")
            elif column != fc.T and library != 0:
                d = relative(column, value, library)
                if abs(d) > 0.03:
                    items.append(f"{fc.COLUMN_NAMES[column]} at {t:g} °C {100 * d:+.1f} %")
        if items:
            out.append(f"- {n} ({fm.REFRIGERANTS[n].designation}): " + "; ".join(items) + ".")

    out += ["", "## Cells moved into a published tolerance, and columns without a CoolProp model", ""]
    for n, table in tables.items():
        for note in table.notes:
            out.append(f"- {n}: {note}.")

    out += ["", "## Stored values against the published ranges over all refrigerants", "",
            "| column | published | generated | |", "|---|---|---|---|"] + range_check(tables)
    out += ["", NOTES]
    OUTPUT.write_text("\n".join(out) + "\n")


NOTES = """## Notes on the choices

- 1 ammonia: the published pressure at -50 °C (e^10.78104 = 48.1 kPa) is 18 % above ammonia's 40.8 kPa;
  it is kept as given. The enthalpies follow the published reference (h' = 118427 J/kg at -50 °C, 1953 J/kg
  below CoolProp's IIR values); h'' then meets the superheated table at 0 and 10 °C within 0.5 kJ/kg.
- 2 R22, 3 R134a, 8 R23, 13 R14: CoolProp reproduces the published enthalpies, pressures and densities of
  these fluids (and of the extended R22, R23, R134a and R14 tables) to the last stored digit; their
  transport columns differ (R22 liquid viscosity 15-20 % above CoolProp's at -50 and -40 °C).
- 4 water: the 25 °C point carries the three values that the humid-air functions state for saturated water,
  h' = 104800 J/kg, h'' = 2546300 J/kg and cp'' = 1887 J/(kg K) (CoolProp, with h' = 0 at 0 °C: 104871,
  2546547 and 1912); the effective heat capacity of humid air takes its latent heat and vapour heat capacity
  from them. Looked up between 0 and 35 °C, water's h', h'' and cp'' therefore lie up to 0.25 kJ/kg and
  25 J/(kg K) below CoolProp's; ln p at 25 °C stays CoolProp's.
- 6, 9, 10, 11: blends computed as mixtures (bubble / dew); transport and surface tension from CoolProp's
  pseudo-pure fluid of the same blend. 10 and 11 are told apart by the superheated tables: column 2 at 70 °C
  holds the extended tables' R507A and R410A cp'' (44633 and 28756 J/(kg K)), and h'' at -60 °C fits R507A
  (326 kJ/kg) and R410A (396 kJ/kg).
- 12 R408A: its grid temperatures are the bubble temperatures at 0.5, 0.7, 0.9, 2, 4, ... 24 bar; CoolProp's
  R408A (with the Lorentz-Berthelot rule for R143a / R22, which CoolProp has no parameters for) gives them
  within 0.4 K. The ln p column holds the logarithms of these nominal pressures.
- 14 R723: the data are largely the published values (h'' and cp'' at all 13 points, k'' to 0.001);
  the remaining columns come from CoolProp's ammonia / dimethyl ether mixture with the one fitted parameter
  noted in the map. CoolProp has no conductivity model for dimethyl ether: k' uses the Sato-Riedel estimate
  for it and Filippov's rule; k'' is the published value (superheated table column 2). Low confidence.
- 17-20: a family of R22 replacement blends, told apart by the superheated tables (cp'', h'', μ'', k'' at -90
  and 60 °C) and 17's telling point: 18 R422D and 20 R422A fit closely. 17 is R422B or R417A: R422B fits the
  -90 °C point (latent heat, cp', cp'', k', ρ') and h'' at 60 °C better, R417A cp'', k'' at 60 °C and the
  published extremum of 17's liquid cp' (R417A's cp' is flat from -90 to -70 °C, R422B's rises); R422B is
  taken. 19 is R438A, the only candidate within a few per cent of its superheated data; its h'' at -90 °C
  still lies 6 kJ/kg above CoolProp's R438A when h' at 0 °C is 200 kJ/kg, so h' at 0 °C sits at the edge of
  its published band. Their cp' is stored to 0.1 J/(kg K), so that the shallow minimum of 17's and 19's
  liquid cp' near -80 °C, which the published data mention, shows in the table.
- 21 R508B: CoolProp's flash fails at 0 and 10 °C, close to the blend's critical point; those states come
  from CoolProp's phase envelope of the blend (see coolprop_states.py). The 10 °C point is fixed in full.
- Ranges: the published extremes over all tables are stored at the one cell that can hold them (water's
  pressure, h', mu'' and k'' at 360 °C and h'' at 225 °C; propane's pressure, h' and μ'' at 150 K; R14's ρ' at
  -140 °C). CoolProp's R14 cp' and cp'' at -140 °C (868 and 441 J/(kg K)) lie below the published smallest
  values (942.3 and 467.7), and the smallest k' differs: the published R14 data came from another source for
  those columns, and CoolProp's values are kept.
- Not imposed: where the published data describe the superheated tables' column 2 as lying well off the saturated
  values (media 8 and 13: 6 % to 56 %), that describes two different data sets, not a tolerance.
"""

if __name__ == "__main__":
    main()

"""tools/common/EXTENDED_FLUID_MAP.md: the fluid behind each extended fluid number, how it was
chosen (residuals of the published end rows against the candidates), the rules for blends and
every place where the generated tables depart from the libraries. Written with the data by
python -m tools.extended."""

from __future__ import annotations

import math
import pathlib
import statistics

import CoolProp
import thermo

from tools.common import fluid_map as fm
from tools.extended import extended_tables as et
from tools.extended import given_cells as gc
from tools.extended import mixtures as mx

OUTPUT = pathlib.Path(__file__).resolve().parents[1] / "common" / "EXTENDED_FLUID_MAP.md"
KELVIN = 273.15

THERMODYNAMIC = (gc.LNP, gc.RHO_L, gc.LNV_V, gc.CP_L, gc.CP_V)
TRANSPORT = (gc.LNMU_L, gc.MU_V, gc.K_L, gc.K_V, gc.SIGMA)
LOGARITHMIC = (gc.LNP, gc.LNV_V, gc.LNMU_L)

# Other fluids that the published end rows were held against, for the numbers least sure.
CANDIDATES = {34: ["R403B"], 35: ["R403A"], 37: ["R405A", "R406A"], 53: ["R413A"], 54: ["R414A"],
              55: ["R414B"], 56: ["R500"], 61: ["R508B"], 63: ["R509A", "R502"]}


def relative(value: float, reference: float, column: int) -> float:
    """Relative deviation of a value from a reference (logarithmic columns compared as the
    quantities themselves)."""
    if column in LOGARITHMIC:
        return math.exp(value - reference) - 1
    return value / reference - 1 if reference else math.inf


def _percent(values: list[float]) -> str:
    return f"{100 * statistics.median(abs(v) for v in values):.1f} %" if values else "–"


def _candidate_rows(number: int, name: str) -> str:
    state = mx.make_state(f"{name}.mix")
    cells = []
    for row in gc.END_ROWS[number]:
        try:
            mx.saturate(state, row[0] + KELVIN, 0)
            cells.append(f"p {100 * (state.p() / math.exp(row[gc.LNP - 1]) - 1):+.1f} %, "
                         f"rho' {100 * (state.rhomass() / row[gc.RHO_L - 1] - 1):+.1f} %")
        except ValueError as error:
            cells.append(f"fails: {str(error)[:40]}")
    return " | ".join(cells)


def _library_end_rows(number: int) -> str:
    table = et.all_tables()[number]
    cells = []
    for point in (1, gc.POINTS):
        library = table.library[point - 1]
        given = gc.END_ROWS[number][0 if point == 1 else 1]
        cells.append(f"p {100 * relative(library[gc.LNP - 1], given[gc.LNP - 1], gc.LNP):+.1f} %, "
                     f"rho' {100 * relative(library[gc.RHO_L - 1], given[gc.RHO_L - 1], gc.RHO_L):+.1f} %")
    return " | ".join(cells)


def render(tables: dict[int, et.Table]) -> str:
    out = ["# Extended fluid numbers and their fluids\n\n",
           "The extended saturation tables (`src/properties/data/extended_saturation_data.cpp`) are computed "
           f"with CoolProp {CoolProp.__version__} and thermo {thermo.__version__} by `python -m tools.extended`, "
           "which writes this file as well; the map itself is `EXTENDED_FLUIDS` in `fluid_map.py`, the cells the "
           "published data fix are `tools/extended/given_cells.py`.\n\n",
           "Conventions: pure fluids are CoolProp's equations of state; blends CoolProp's predefined mixtures, "
           "the pressure and the liquid columns at the bubble point, the vapour columns for the dew-point "
           "vapour at the same temperature. Enthalpies are shifted by one constant per fluid (the given h' "
           "at 0 °C; else the h' a refrigerant table shares with the fluid; else the given h' cells). Every "
           "given cell is stored exactly; the columns a refrigerant table shares with a fluid are that "
           "table's values, and fluids 2, 4, 5, 8 and 62 read the refrigerant tables themselves.\n\n",
           "Transport and surface tension of pure fluids: CoolProp's; where CoolProp has no model at some "
           "temperature of a fluid's grid, the whole column is thermo's REFPROP fit for the fluid (the vapour's "
           "viscosity and conductivity with the dense-gas terms of Lohrenz-Bray-Clark and Stiel-Thodos at "
           "CoolProp's vapour density, so that they rise towards the critical point as the saturated vapour's "
           "do). Where a column then goes the wrong way between the given cells, another of thermo's data "
           "correlations (VDI, DIPPR) takes its place if one keeps the column's course.\n\n",
           "## The map\n\n",
           "| no. | fluid | CoolProp model | fitted parameter | h offset, J/kg | confidence | evidence |\n",
           "|---|---|---|---|---|---|---|\n"]
    for number in gc.FLUIDS:
        fluid = fm.EXTENDED_FLUIDS[number]
        table = tables[number]
        parameter = ", ".join(f"{a} / {b} {p} = {v}" for a, b, p, v in fluid.model.binary_parameters) or "–"
        offset = "–" if table.offset is None else f"{round(table.offset) + 0:+d}"
        out.append(f"| {number} | {fluid.designation} | `{fluid.model.state}` | {parameter} | {offset} | "
                   f"{fluid.confidence} | {fluid.evidence} |\n")

    out += ["\n## Residuals of the given cells against the chosen fluid\n\n",
            "Median relative deviation of the given cells of points 1 and 15 from the libraries (thermodynamic "
            "columns p, ρ', v'', cp', cp''; transport columns μ', μ'', k', k'', σ) and the largest h'' "
            "deviation in kJ/kg after the enthalpy shift. The given cells themselves are stored.\n\n",
            "| no. | fluid | library at the end rows, against the published: point 1 \\| point 15 | thermodynamic | transport | h'', kJ/kg | "
            "transport and σ from |\n",
            "|---|---|---|---|---|---|---|\n"]
    for number in gc.FLUIDS:
        table = tables[number]
        fluid = fm.EXTENDED_FLUIDS[number]
        if table.library is None:
            out.append(f"| {number} | {fluid.designation} | the table of refrigerant {fluid.same_table_as} | | | | |\n")
            continue
        thermodynamic, transport, enthalpy = [], [], []
        for point in (1, gc.POINTS):
            for column in THERMODYNAMIC + TRANSPORT:
                library = table.library[point - 1][column - 1]
                stored = table.rows[point - 1][column - 1]
                if library:
                    (thermodynamic if column in THERMODYNAMIC else transport).append(
                        relative(stored, library, column))
            enthalpy.append(abs(table.rows[point - 1][gc.H_V - 1] - table.library[point - 1][gc.H_V - 1]) / 1000)
        sources = sorted({s for s in table.column_sources.values()})
        out.append(f"| {number} | {fluid.designation} | {_library_end_rows(number)} | {_percent(thermodynamic)} | "
                   f"{_percent(transport)} | {max(enthalpy):.1f} | {'; '.join(sources)} |\n")

    out += ["\n## Candidates for the numbers least sure\n\n",
            "Bubble pressure and liquid density of other fluids at the published end rows (point 1 \\| point 15), "
            "relative to the published, with CoolProp's pair data (no fitted parameter), against the chosen "
            "fluid above.\n\n",
            "| no. | candidate | point 1 \\| point 15 |\n", "|---|---|---|\n"]
    for number, names in CANDIDATES.items():
        for name in names:
            out.append(f"| {number} | {name} | {_candidate_rows(number, name)} |\n")

    out += ["\n## Blends\n\n",
            "Fitted interaction parameters: where CoolProp's pair data, or its Lorentz-Berthelot rule for the "
            "pairs it has none for, miss the published bubble pressures by 5 % and more, one parameter of one "
            "pair is fitted to the pressures of both end rows (least squares in ln p); the pair and the "
            "parameter are those of the best fit among the blend's pairs. CoolProp's own values stay in place "
            "for every other blend.\n\n",
            "| no. | blend | parameter | CoolProp's value | fitted | ln p at the end rows, CoolProp's pair data → fitted |\n",
            "|---|---|---|---|---|---|\n"]
    for number in gc.FLUIDS:
        fluid = fm.EXTENDED_FLUIDS[number]
        for first, second, parameter, value in fluid.model.binary_parameters:
            before = _ln_p_residuals(number, ())
            after = _ln_p_residuals(number, fluid.model.binary_parameters)
            out.append(f"| {number} | {fluid.designation} | {first} / {second} {parameter} | "
                       f"{mx.shipped_value(first, second, parameter):.4f} | {value} | {before} → {after} |\n")
    out.append("\nTransport and surface tension of blends: one mixing rule per column over the pure components, "
               "each component at the blend's temperature (saturated, or at the blend's bubble or dew pressure "
               "where it is supercritical or would not condense there), its values from CoolProp or, where "
               "CoolProp has none at some temperature of the grid, from thermo (below a triple point among "
               "them). The rule of each column is the one of the candidates below with the smallest deviation "
               "from the published end rows of all 34 blends.\n\n")
    out.append("| column | rule | published end rows against the rule, median: point 1 \\| point 15 |\n|---|---|---|\n")
    for what, (name, _) in et.BLEND_RULES.items():
        out.append(f"| {what} | {name} | {_blend_rule_deviation(tables, what)} |\n")
    out.append("\nCandidates compared when the rules were chosen (mean absolute deviation over both end rows of "
               "all blends): liquid viscosity: mole-fraction average of μ 0.18 (in ln μ), of ln μ 0.24, mass-fraction "
               "average of ln μ 0.22, Kendall-Monroe 0.22; liquid conductivity: mass-fraction average 0.09, "
               "mole-fraction average 0.13; vapour viscosity: Wilke 0.10, Herning-Zipperer 0.11, mole-fraction "
               "average 0.10; vapour conductivity: mole-fraction average 0.136, Wassiljewa-Mason-Saxena 0.137, "
               "mass-fraction average 0.142; surface tension: (Σ x σ^¼)⁴ 1.5, mass-fraction average 1.6, "
               "mole-fraction average 1.9 (relative, dominated by the near-critical last points).\n")

    out.append("\n## Departures from the libraries\n\n")
    for number in gc.FLUIDS:
        for note in tables[number].notes:
            out.append(f"- {number} ({fm.EXTENDED_FLUIDS[number].designation}): {note}.\n")
    out.append("\nWhere a column goes the wrong way between a given cell and the library's values next to it, "
               "the fewest library points are replaced by the straight line in temperature between the points "
               "kept (for one point, the mean of its neighbours), as listed above. Given cells off the "
               "libraries are kept as given; next to them the column steps from the given value to the "
               "library's.\n")
    return "".join(out)


def _ln_p_residuals(number: int, parameters) -> str:
    state = mx.make_state(fm.EXTENDED_FLUIDS[number].model.state, parameters)
    cells = []
    for row in gc.END_ROWS[number]:
        mx.saturate(state, row[0] + KELVIN, 0)
        cells.append(f"{math.log(state.p()) - row[gc.LNP - 1]:+.4f}")
    return " / ".join(cells)


def _blend_rule_deviation(tables: dict[int, et.Table], what: str) -> str:
    column = next(c for c, w in et.TRANSPORT_COLUMNS.items() if w == what)
    medians = []
    for point in (1, gc.POINTS):
        deviations = []
        for number in gc.FLUIDS:
            fluid = fm.EXTENDED_FLUIDS[number]
            table = tables[number]
            if table.library is None or not fluid.model.state.endswith(".mix"):
                continue
            given = table.rows[point - 1][column - 1]
            library = table.library[point - 1][column - 1]
            if library and given:
                deviations.append(relative(given, library, column))
        medians.append(f"{100 * statistics.median(deviations):+.1f} %")
    return " \\| ".join(medians)


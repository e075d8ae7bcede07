"""RECORD.md: the sources chosen for the loader data, the candidates compared and the residuals."""

from __future__ import annotations

import math

import CoolProp
import CoolProp.CoolProp as CP
import thermo

from tools.common import fluid_map as fm
from tools.saturation import saturation_tables as st
from tools.loaders import brine_fits as bf
from tools.loaders import brine_sets as bs
from tools.loaders import liquid_points as lp

KELVIN = 273.15


def _pct(value: float | None) -> str:
    return "–" if value is None else f"{value:.2f} %"


def _incompressible_pure() -> list[tuple[str, float, float]]:
    fluids = []
    for name in sorted(CP.get_global_param_string("incompressible_list_pure").split(",")):
        state = CP.AbstractState("INCOMP", name)
        fluids.append((name, state.Tmin() - KELVIN, state.Tmax() - KELVIN))
    return fluids


def _telling_residual(name: str, low: float, high: float, t: float, row: dict[int, float]) -> float | None:
    """Largest relative deviation (%) of a model from a published row; None outside its range."""
    if not low <= t <= high:
        return None
    worst = 0.0
    for field, published in row.items():
        try:
            value = lp.incompressible_value(name, field, t)
        except ValueError:
            return None
        if field == lp.LN_MU:
            worst = max(worst, abs(math.exp(value - published) - 1.0))
        else:
            worst = max(worst, abs(value / published - 1.0))
    return worst * 100.0


def _liquid_section(points: list[lp.Point]) -> list[str]:
    out = ["## Liquid points (entries 1 to 324)", "",
           "| fluid | entries | t, °C | source |", "|---|---|---|---|"]
    for run in lp.RUNS:
        entries = [p.entry for p in points if p.fluid == run.fluid]
        if run.refrigerant:
            own = ", ".join(lp.FIELD_NAMES[f] for f in run.own_fields)
            source = (f"saturation table of refrigerant {run.refrigerant} "
                      f"({fm.REFRIGERANTS[run.refrigerant].designation})"
                      + (f"; {own} from the library" if own else ""))
        else:
            name = lp.LIQUID_SOURCES.get(run.fluid)
            source = f"CoolProp INCOMP::{name}" if name else "none: fields 3 to 6 empty but the published cells"
        out.append(f"| {run.fluid} | {entries[0]} to {entries[-1]} | {run.temperatures[0]:g} to "
                   f"{run.temperatures[-1]:g} | {source} |")
    out += ["",
            "Entries 1 to 148 agree with the saturation tables at the coarser of the two resolutions: "
            "density and conductivity are the saturation cells rounded to this table's 1 and 4 decimals; "
            "ln μ and the heat capacity are the library values to 7 and 1 decimals, held inside the "
            "rounding band of the saturation cell (5 and 0 or 1 decimals).", "",
            "Where this table's values are its own (heat capacity of fluids 15 to 19, viscosity and "
            "conductivity of fluid 19) they are the library's values. The published note that this "
            "table's heat capacities of fluids 15 to 19 are the lower at every point is not reproduced: "
            "the library gives one saturated-liquid heat capacity, and both tables carry it, so they "
            "agree to the saturation table's whole J/(kg K):", "",
            "| fluid | refrigerant | largest difference, this table − saturation table, J/(kg K) |",
            "|---|---|---|"]
    for run in lp.RUNS:
        if run.refrigerant and lp.HEAT_CAPACITY in run.own_fields:
            table = st.build_table(run.refrigerant)
            diffs = [p.fields[lp.HEAT_CAPACITY] - table.rows[i][lp.SATURATION_COLUMN[lp.HEAT_CAPACITY] - 1]
                     for i, p in enumerate(p for p in points if p.fluid == run.fluid)]
            worst = max(diffs, key=abs)
            out.append(f"| {run.fluid} | {run.refrigerant} | {worst:+.1f} |")
    out += ["", "Published cells kept although they break the stated monotony of their run:", ""]
    out += _steps(points)
    out += ["", "### Runs of fluids 20 to 34", "",
            "Published for them: the rows of entries 149 (fluid 26 at -20 °C) and 324 (fluid 29 at "
            "160 °C) and fluid 28's conductivity 0.1558 at 280 and 300 °C. A run takes a CoolProp "
            "incompressible liquid when the model's temperature range is the run's own; a model that "
            "merely covers a run's range does not identify the fluid, and no model meets the two "
            "published rows or fluid 28's flat conductivity.", ""]
    catalogue = _incompressible_pure()
    out += ["| fluid | run, °C | chosen | models covering the run (range, °C) |", "|---|---|---|---|"]
    for run in lp.RUNS:
        if run.refrigerant:
            continue
        low, high = run.temperatures[0], run.temperatures[-1]
        covering = [f"{n} ({a:g}..{b:g})" for n, a, b in catalogue
                    if a <= low + 1e-6 and b >= high - 1e-6 and not n.startswith("Example")]
        chosen = lp.LIQUID_SOURCES.get(run.fluid, "none")
        out.append(f"| {run.fluid} | {low:g} to {high:g} | {chosen} | {', '.join(covering) or '–'} |")
    out += ["", "Nearest models to the published rows (largest deviation of the four properties):", "",
            "| row | best three |", "|---|---|"]
    for entry in (149, 324):
        point = points[entry - 1]
        row = {f: lp.GIVEN[(entry, f)] for f in lp.FIELD_NAMES}
        scored = sorted((r, n) for n, low, high in catalogue
                        if (r := _telling_residual(n, low, high, point.t, row)) is not None)
        text = ", ".join(f"{n} {r:.0f} %" for r, n in scored[:3])
        out.append(f"| entry {entry}, fluid {point.fluid} at {point.t:g} °C | {text} |")
    out += ["", "Identified runs against the published trends (viscosity and density fall, heat capacity "
            "rises; conductivity falls, for fluids 33 and 34 rises):", ""]
    for fluid in sorted(lp.LIQUID_SOURCES):
        out.append(f"- fluid {fluid} ({lp.LIQUID_SOURCES[fluid]}): {_trend_report(points, fluid)}")
    out.append("")
    return out


def _trend_report(points: list[lp.Point], fluid: int) -> str:
    run = [p for p in points if p.fluid == fluid]
    broken = []
    for field in lp.FIELD_NAMES:
        rising = field == lp.HEAT_CAPACITY or (field == lp.CONDUCTIVITY and fluid in (33, 34))
        for a, b in zip(run, run[1:]):
            if (b.fields[field] <= a.fields[field]) if rising else (b.fields[field] >= a.fields[field]):
                broken.append(f"{lp.FIELD_NAMES[field]} from {a.t:g} to {b.t:g} °C")
    return "every trend holds" if not broken else "broken: " + "; ".join(broken)


def _steps(points: list[lp.Point]) -> list[str]:
    lines = []
    runs: dict[int, list[lp.Point]] = {}
    for p in points:
        runs.setdefault(p.fluid, []).append(p)
    for fluid, ps in runs.items():
        for field in (lp.HEAT_CAPACITY, lp.CONDUCTIVITY):
            for a, b in zip(ps, ps[1:]):
                va, vb = a.fields[field], b.fields[field]
                if va is None or vb is None or fluid in (1, 28, 33, 34):
                    continue
                rising = field == lp.HEAT_CAPACITY
                if (vb <= va) if rising else (vb >= va):
                    lines.append(f"- fluid {fluid}, {lp.FIELD_NAMES[field]}: {va:g} at {a.t:g} °C "
                                 f"({a.sources[field]}), {vb:g} at {b.t:g} °C ({b.sources[field]})")
    return lines


def _brine_section() -> list[str]:
    out = ["## Brine sets", "",
           "Fit: least squares over 61 evenly spaced temperatures from the higher of the entry's freezing "
           "point and the lowest temperature the source accepts to the source's upper limit; published "
           "coefficients fixed. Deviation: largest over that range of the stored cubic against the source, "
           "per cent of the property (viscosity: of μ or ν itself). For published entries the figure is "
           "the largest deviation of the published cubic from the source between 0 and 20 °C.", ""]
    for brine_set in bs.SETS:
        out += [f"### {brine_set.procedure}: {brine_set.brine}", "",
                "| field 1 | freezing point, °C | source | source's freezing point, °C | range, °C | "
                "viscosity | density | heat capacity | conductivity | coefficients |",
                "|---|---|---|---|---|---|---|---|---|---|"]
        for entry in brine_set.entries:
            if entry.source is None:
                if entry.fully_given():
                    kind = "published"
                elif entry.given:
                    kind = f"{len(entry.given)} published, the others empty (no source)"
                else:
                    kind = "empty (no source)"
                if entry.kinematic:
                    kind += "; ln ν"
                out.append(f"| {entry.field1} | {entry.freezing:g} | – | – | – | – | – | – | – | {kind} |")
                continue
            fits = [bf.fit_property(entry, p) for p in range(4)]
            spans = {(round(f.span.low, 2), round(f.span.high, 2)) for f in fits}
            span = "; ".join(f"{a:g} to {b:g}" for a, b in sorted(spans))
            if entry.fully_given():
                kind = "published"
            elif entry.given:
                kind = f"fitted, {len(entry.given)} published fixed"
            else:
                kind = "fitted"
            if entry.kinematic:
                kind += "; ln ν"
            freezing = _source_freezing(entry.source)
            out.append(f"| {entry.field1} | {entry.freezing:g} | {entry.source.label()} | {freezing} | {span} | "
                       + " | ".join(_pct(f.largest_deviation) for f in fits) + f" | {kind} |")
        out.append("")
        if brine_set.procedure == "LoadBrineSet0To50":
            out += _formate_note()
    return out


def _formate_note() -> list[str]:
    """How far the 10 % entry's source (MKF) lies from the set's source (FRE) where both hold."""
    mkf, fre = bs.Source("coolprop", "MKF", 0.3), bs.Source("coolprop", "FRE", 0.3)
    parts = []
    for prop in range(4):
        worst = max(abs(bf.source_value(mkf, prop, t) / bf.source_value(fre, prop, t) - 1.0) for t in (0.0, 20.0))
        parts.append(f"{bs.PROPERTIES[prop]} {worst * 100:.1f} %")
    return ["`LoadBrineSet0To50`, 10 %: FRE starts at 19 %; the 10 % entry comes from MKF, the other "
            "potassium formate model of CoolProp. Where both hold, at 30 % and 0 or 20 °C, MKF lies from FRE by "
            + ", ".join(parts) + ".", ""]


def _source_freezing(source: bs.Source) -> str:
    if source.library == "coolprop":
        if source.fraction is None:
            return f"{bf._coolprop_limit(source, 'T_min'):.2f} (lowest temperature)"
        return f"{bf._coolprop_limit(source, 'T_freeze'):.2f}"
    return f"{bf._thermo_chemical(source.name).Tm - KELVIN:.2f} (melting point)"


def render_record() -> str:
    points = lp.build_points()
    lines = ["# Fluid data loaders: sources and residuals", "",
             f"Written by `python -m tools.loaders` (CoolProp {CoolProp.__version__}, thermo {thermo.__version__}); "
             "do not edit. README.md says how the data are made.", ""]
    lines += _liquid_section(points)
    lines += _brine_section()
    return "\n".join(lines).rstrip() + "\n"

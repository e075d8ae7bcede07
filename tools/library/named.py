"""The 139 named fluids: the reference source behind each entry, its three temperatures and
its values there.

One phase per entry. Pure substances (CoolProp): the liquid at 1 atm below the normal
boiling point and the saturated liquid above it; nitrogen is the gas at the pressure its name
states, else at 1.01325 bar. Trade fluids, brines and aqueous solutions: CoolProp's
incompressible fluids. Butyl acetate: the correlations that 'thermo' carries.
Temperatures that the published data give are kept; the others are three rising
temperatures inside the source's range and inside −105 … 350 °C.
Entries without a reference source keep their name and any given temperatures; their
property cells stay empty. The four entries that the table gives another entry's numbers under
a different name (56 those of 19, 40 of 35, 85 of 84, 91 of 87) repeat that entry's
temperatures and values, empty where it is empty.
A value outside the span the table's cells keep (density up to 1600 kg/m³, heat capacity from
1010 J/(kg K), ...) stops the generator unless the entry's source says why the fluid has it.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import CoolProp.CoolProp as CP

from tools.library import given, sources
from tools.library.sources import Substance

KELVIN = sources.KELVIN
BAR = 1e5


@dataclass(frozen=True)
class Source:
    kind: str  # "pure", "gas", "incompressible", "thermo"
    fluid: str  # CoolProp name, incompressible name or CAS number
    temperatures: tuple[float, float, float] | None = None  # None: the given ones
    pressure: float = 101325.0  # Pa, gases only
    transport: str | None = None  # CAS number for 'thermo' where CoolProp has no transport model
    note: str = ""
    outside_span: str = ""  # why the fluid's values leave the span the table's cells keep


SOURCES: dict[int, Source] = {
    3: Source("pure", "Benzene", (10, 50, 100)),
    6: Source("thermo", "123-86-4", note="n-butyl acetate"),
    17: Source("incompressible", "DowJ", (-80, -40, 0)),
    18: Source("incompressible", "DowJ", (0, 50, 100)),
    19: Source("incompressible", "DowJ", (100, 175, 250)),
    20: Source("incompressible", "DowJ", (250, 300, 345)),
    21: Source("incompressible", "DowQ", (-30, 150, 330)),
    22: Source("incompressible", "HCB", (-70, 0, 70)),
    23: Source("pure", "Ethanol", (-100, -50, 0)),
    24: Source("pure", "Ethanol", (20, 60, 100)),
    25: Source("incompressible", "MEA[0.25]", (-10, 10, 40)),
    26: Source("pure", "Ethylene", (-100, -70, -40), transport="74-85-1"),
    31: Source("pure", "n-Hexane"),
    49: Source("incompressible", "SAB", (-60, 20, 100)),
    50: Source("incompressible", "MEG[0.5]", (-30, 20, 80)),
    52: Source("pure", "Methanol", (-90, -45, 0)),
    53: Source("pure", "Methanol", (20, 60, 100)),
    54: Source("incompressible", "MMA[0.2]", (-10, 10, 40)),
    55: Source("incompressible", "MMA[0.5]", (-50, -10, 40)),
    61: Source("pure", "n-Hexane", (-90, -40, 10)),
    62: Source("pure", "n-Hexane", (20, 70, 120)),
    63: Source("gas", "Nitrogen", (-50, 20, 100)),
    64: Source("gas", "Nitrogen", (-20, 0, 30), pressure=2.01325 * BAR),
    66: Source("gas", "Nitrogen", (-20, 0, 30), pressure=2.7 * BAR),
    67: Source("gas", "Nitrogen", (-20, 0, 30), pressure=2.9 * BAR),
    68: Source("gas", "Nitrogen", (-20, 0, 30), pressure=3.6 * BAR),
    69: Source("gas", "Nitrogen", (-100, -50, 0)),
    70: Source("incompressible", "HFE2",
               note="−85 °C lies 4.7 K below the source's range: extended linearly from its last 5 K",
               outside_span="HFE-7100's own values at −65 to −85 °C, the manufacturer's data that the "
                            "source fits: from 1482 kg/m³ and 1183 J/(kg K) at 25 °C the liquid grows "
                            "denser by 2.3 kg/m³ and its heat capacity falls by 2 J/(kg K) per kelvin of "
                            "cooling"),
    73: Source("incompressible", "PNF", (0, 150, 300)),
    79: Source("pure", "n-Propane", (-40, 0, 40)),
    80: Source("pure", "Propylene", (-100, -60, -20)),
    81: Source("pure", "Propylene", (0, 30, 60)),
    97: Source("incompressible", "T66", (20, 150, 300)),
    98: Source("incompressible", "MITSW[0.035]", (0, 10, 20)),
    99: Source("incompressible", "MITSW[0.035]", (20, 40, 60)),
    100: Source("incompressible", "MITSW[0.035]", (5, 15, 25)),
    101: Source("incompressible", "MITSW[0.035]", (30, 45, 60)),
    107: Source("incompressible", "XLT", (-100, -50, 0)),
    108: Source("incompressible", "XLT", (0, 50, 100)),
    109: Source("incompressible", "XLT", (100, 180, 260)),
    112: Source("incompressible", "AS20"),
    113: Source("incompressible", "AS30"),
    114: Source("incompressible", "AS40"),
    115: Source("incompressible", "AS55"),
    119: Source("incompressible", "T66", (50, 200, 350)),
    120: Source("incompressible", "T72", (0, 150, 300)),
    121: Source("incompressible", "TD12", (-85, -40, 0)),
    122: Source("incompressible", "TD12", (20, 120, 230)),
    125: Source("pure", "Toluene", (-50, 20, 100)),
    132: Source("pure", "o-Xylene", (0, 50, 100), note="xylene taken as o-xylene, the isomer of the liquid table"),
}

SOURCE_NAMES = {
    "DowJ": "Dowtherm J (CoolProp DowJ, Dow 1997)", "DowQ": "Dowtherm Q (CoolProp DowQ, Dow 1997)",
    "HCB": "Dynalene MV (CoolProp HCB, Melinder 2010)", "SAB": "Marlotherm X (CoolProp SAB, Melinder 2010)",
    "HFE2": "HFE-7100 (CoolProp HFE2, 3M 2007)", "PNF": "Paratherm NF (CoolProp PNF)",
    "T66": "Therminol 66 (CoolProp T66)", "T72": "Therminol 72 (CoolProp T72)",
    "TD12": "Therminol D12 (CoolProp TD12)", "XLT": "Syltherm XLT (CoolProp XLT, Dow 1997)",
    "MEA[0.25]": "ethanol–water 25 % by mass (CoolProp MEA, Melinder 2010)",
    "MEG[0.5]": "ethylene glycol–water 50 % by mass (CoolProp MEG, Melinder 2010)",
    "MMA[0.2]": "methanol–water 20 % by mass (CoolProp MMA, Melinder 2010)",
    "MMA[0.5]": "methanol–water 50 % by mass (CoolProp MMA, Melinder 2010)",
    "MITSW[0.035]": "sea water, salinity 35 g/kg (CoolProp MITSW, Sharqawy 2010)",
    "AS20": "Aspen Temper −20 (CoolProp AS20)", "AS30": "Aspen Temper −30 (CoolProp AS30)",
    "AS40": "Aspen Temper −40 (CoolProp AS40)", "AS55": "Aspen Temper −55 (CoolProp AS55)",
}


@dataclass
class Point:
    ln_viscosity: float
    density: float
    heat_capacity: float
    conductivity: float


@dataclass
class NamedEntry:
    number: int
    name: str
    temperatures: tuple | None
    points: list[Point] | None  # None: no reference source, property cells empty
    source: str
    note: str = ""


def _pure(source: Source, t: float) -> Point:
    T = t + KELVIN
    name = source.fluid
    boiling = CP.PropsSI("T", "P", 101325, "Q", 0, name)
    state = ("T", T, "Q", 0) if T >= boiling else ("T", T, "P", 101325)
    values = {}
    for key, output in (("viscosity", "V"), ("density", "D"), ("heat_capacity", "C"), ("conductivity", "L")):
        try:
            values[key] = CP.PropsSI(output, *state, name)
        except ValueError:
            if source.transport is None:
                raise
            substance = Substance(None, source.transport)
            values[key] = sources.liquid(substance, key, [T, T + 1]).values[0]
    return Point(math.log(values["viscosity"]), values["density"], values["heat_capacity"], values["conductivity"])


def _gas(source: Source, t: float) -> Point:
    state = ("T", t + KELVIN, "P", source.pressure)
    return Point(math.log(CP.PropsSI("V", *state, source.fluid)), CP.PropsSI("D", *state, source.fluid),
                 CP.PropsSI("C", *state, source.fluid), CP.PropsSI("L", *state, source.fluid))


def _incompressible(source: Source, t: float) -> Point:
    name = "INCOMP::" + source.fluid
    fluid = source.fluid.split("[")[0]
    state = CP.AbstractState("INCOMP", fluid)
    low = state.Tmin()
    high = state.Tmax()
    T = min(max(t + KELVIN, low + 1e-6) if t + KELVIN > low - 1e-6 else t + KELVIN, high - 1e-6)
    if T < low:  # extended linearly from the source's last 5 K
        a, b = _incompressible_at(name, low + 1e-6), _incompressible_at(name, low + 5)
        f = (T - low) / 5
        return Point(*(x + f * (y - x) for x, y in zip(vars(a).values(), vars(b).values())))
    return _incompressible_at(name, T)


def _incompressible_at(name: str, T: float) -> Point:
    state = ("T", T, "P", 1e7)
    return Point(math.log(CP.PropsSI("V", *state, name)), CP.PropsSI("D", *state, name),
                 CP.PropsSI("C", *state, name), CP.PropsSI("L", *state, name))


def _thermo(source: Source, t: float) -> Point:
    substance = Substance(None, source.fluid)
    T = t + KELVIN
    values = {key: sources.liquid(substance, key, [T, T + 1]).values[0]
              for key in ("viscosity", "density", "heat_capacity", "conductivity")}
    return Point(math.log(values["viscosity"]), values["density"], values["heat_capacity"], values["conductivity"])


def _rounded(point: Point) -> Point:
    """The stored precision: ln viscosity to 7 decimals, density to 4 significant digits (whole
    numbers from 100 kg/m³), heat capacity to whole J/(kg K), conductivity to 4 decimals."""
    density = round(point.density) if point.density >= 100 else float(f"{point.density:.4g}")
    return Point(round(point.ln_viscosity, 7), density, round(point.heat_capacity), round(point.conductivity, 4))


def _method(samples) -> str:
    method = samples.source.removeprefix("thermo ")
    return method + " (one value at 25 °C)" if samples.single_value else method


def _source_text(source: Source) -> str:
    if source.kind == "pure":
        text = f"CoolProp {source.fluid}, liquid at 1 atm, saturated above the boiling point"
        if source.transport:
            text += "; viscosity and conductivity from thermo (CoolProp has no transport model)"
        return text
    if source.kind == "gas":
        return f"CoolProp {source.fluid}, gas at {source.pressure / BAR:g} bar"
    if source.kind == "thermo":
        substance = Substance(None, source.fluid)
        methods = ", ".join(_method(sources.liquid(substance, key, [298.15, 299.15]))
                            for key in ("viscosity", "density", "heat_capacity", "conductivity"))
        return f"thermo, {source.note} liquid ({methods})"
    return SOURCE_NAMES.get(source.fluid, f"CoolProp incompressible {source.fluid}")


def build() -> list[NamedEntry]:
    entries = []
    for number, name in enumerate(given.NAMED, start=1):
        if number in given.NAMED_ROWS:
            temps, ln_mu, rho, cp, k = given.NAMED_ROWS[number]
            points = [Point(*values) for values in zip(ln_mu, rho, cp, k)]
            entries.append(NamedEntry(number, name, temps, points, "given"))
            continue
        source = SOURCES.get(number)
        if source is None:
            entries.append(NamedEntry(number, name, given.NAMED_TEMPERATURES.get(number), None,
                                      "no reference source"))
            continue
        temps = source.temperatures or given.NAMED_TEMPERATURES[number]
        evaluate = {"pure": _pure, "gas": _gas, "incompressible": _incompressible, "thermo": _thermo}[source.kind]
        cache: dict[float, Point] = {}
        points = []
        for t in temps:  # a repeated temperature repeats its values
            if t not in cache:
                cache[t] = _rounded(evaluate(source, t))
            points.append(cache[t])
        note = "" if source.kind == "thermo" else source.note
        outside = _outside_span(tuple(temps), points)
        if outside and not source.outside_span:
            raise RuntimeError(f"named fluid {number}: {outside} and no reason given")
        if outside:
            note = "; ".join(filter(None, (note, f"{outside}: {source.outside_span}")))
        entries.append(NamedEntry(number, name, tuple(temps), points, _source_text(source), note))
    for number, original in given.NAMED_SAME_NUMBERS.items():
        twin = entries[original - 1]
        entries[number - 1] = NamedEntry(number, given.NAMED[number - 1], twin.temperatures, twin.points,
                                         f"the numbers of entry {original}, as the published table gives "
                                         f"them: {twin.source}", twin.note)
    return entries


_SPAN_UNITS = {"density": "kg/m³", "heat_capacity": "J/(kg K)", "conductivity": "W/(m K)", "ln_viscosity": "ln(Pa s)"}


def _outside_span(temperatures, points: list[Point]) -> str:
    """The columns whose values leave the span the table's cells keep, with their values."""
    parts = []
    columns = {"temperature": list(temperatures)}
    columns.update({key: [getattr(p, key) for p in points] for key in _SPAN_UNITS})
    for key, values in columns.items():
        low, high = given.NAMED_SPAN[key]
        if min(values) < low or max(values) > high:
            unit = _SPAN_UNITS.get(key, "°C")
            side = f"from {low:g}" if min(values) < low else f"up to {high:g}"
            parts.append(f"{key.replace('_', ' ')} {min(values):g} to {max(values):g} {unit} "
                         f"(the table's cells keep {key.replace('_', ' ')} {side})")
    return ", ".join(parts)

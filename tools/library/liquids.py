"""The 40 liquids: which substance each number is, and the coefficients of the rows the
published data leave open, fitted to reference samples of the saturated liquid.

Grid: from the triple point or −100 °C (the higher; the triple point where −100 °C is not
below 0.9 Tc) to 0.9 Tc with the stored critical temperature, 40 points, narrowed to the
range of the source. Forms: viscosity form 2 (ln of mPa s in 1, 1/T, T, T²), Rackett density
(ln A, ln B with the stored Tc), heat capacity form 1 (kJ/(kg K) cubic in T), conductivity
form 2 (W/(m K) quadratic in T).
"""

from __future__ import annotations

from dataclasses import dataclass, field

import numpy as np

from tools.library import fitting, given, sources
from tools.library.sources import Substance

KELVIN = sources.KELVIN

SUBSTANCES = {
    3: Substance("o-Xylene", "95-47-6"), 4: Substance("Toluene", "108-88-3"),
    8: Substance("Methane", "74-82-8"), 9: Substance("Ethane", "74-84-0"),
    10: Substance("n-Propane", "74-98-6"), 11: Substance("n-Butane", "106-97-8"),
    12: Substance("IsoButane", "75-28-5"), 13: Substance("n-Pentane", "109-66-0"),
    14: Substance("Isopentane", "78-78-4"), 15: Substance("Neopentane", "463-82-1"),
    16: Substance("n-Hexane", "110-54-3"), 17: Substance("n-Heptane", "142-82-5"),
    18: Substance("n-Octane", "111-65-9"), 19: Substance("Ethylene", "74-85-1"),
    20: Substance("Propylene", "115-07-1"), 21: Substance("1-Butene", "106-98-9"),
    22: Substance("IsoButene", "115-11-7"), 23: Substance(None, "109-67-1"),
    24: Substance(None, "463-49-0"), 25: Substance(None, "106-99-0"),
    26: Substance(None, "78-79-5"), 27: Substance("Propyne", "74-99-7"),
    28: Substance("Methanol", "67-56-1"), 29: Substance("Ethanol", "64-17-5"),
    30: Substance(None, "71-23-8"), 31: Substance(None, "67-63-0"),
    32: Substance(None, "71-36-3"), 33: Substance(None, "71-41-0"),
    34: Substance(None, "112-53-8"), 35: Substance(None, "112-92-5"),
    36: Substance(None, "107-18-6"), 37: Substance(None, "107-21-1"),
    38: Substance("PropyleneGlycol", "57-55-6"), 39: Substance(None, "504-63-2"),
    40: Substance("Acetone", "67-64-1"),
}
SUBSTANCE_NAMES = {
    3: "o-xylene", 4: "toluene", 8: "methane", 9: "ethane", 10: "propane", 11: "n-butane",
    12: "isobutane", 13: "n-pentane", 14: "isopentane", 15: "neopentane", 16: "n-hexane",
    17: "n-heptane", 18: "n-octane", 19: "ethylene", 20: "propylene", 21: "1-butene",
    22: "isobutene", 23: "1-pentene", 24: "propadiene", 25: "1,3-butadiene", 26: "isoprene",
    27: "propyne", 28: "methanol", 29: "ethanol", 30: "1-propanol", 31: "2-propanol",
    32: "1-butanol", 33: "1-pentanol", 34: "1-dodecanol", 35: "1-octadecanol",
    36: "allyl alcohol", 37: "ethylene glycol", 38: "1,2-propanediol", 39: "1,3-propanediol",
    40: "acetone",
}
PROPERTIES = ("viscosity", "density", "heat_capacity", "conductivity")


@dataclass
class Fit:
    coefficients: list[float] | None  # None: no reference source, the cells stay empty
    source: str = ""
    t_range: tuple[float, float] | None = None  # °C
    residual: float | None = None  # largest relative deviation from the samples
    note: str = ""


@dataclass
class LiquidRow:
    number: int
    name: str
    molar_mass: float
    field10: float
    forms: tuple[int, int, int, int]
    fits: dict[str, Fit] = field(default_factory=dict)
    given: bool = False


def grid(number: int) -> list[float]:
    substance = SUBSTANCES[number]
    tc = given.LIQUIDS[number][2] + KELVIN
    high = 0.9 * tc
    low = sources.triple_point(substance)
    if max(low, KELVIN - 100) < high - 20:
        low = max(low, KELVIN - 100)
    return list(np.linspace(low, high, 40))


# Where a form cannot follow its source within this over the whole grid (a viscosity that
# climbs steeply towards the triple point), the low end of the grid is raised in 10 K steps.
FIT_TOLERANCE = 0.05


def _fit(number: int, prop: str) -> Fit:
    temperatures = grid(number)
    span = temperatures[-1] - temperatures[0]
    fit = _fit_on(number, prop, temperatures, span)
    while (fit.residual is not None and fit.residual > FIT_TOLERANCE and number != 28
           and fit.t_range[1] - fit.t_range[0] > 60):
        temperatures = [T for T in temperatures if T >= fit.t_range[0] + KELVIN + 10]
        fit = _fit_on(number, prop, temperatures, span)
    return fit


def _fit_on(number: int, prop: str, temperatures: list[float], grid_span: float) -> Fit:
    substance = SUBSTANCES[number]
    tc = given.LIQUIDS[number][2] + KELVIN
    samples = sources.liquid(substance, prop, temperatures)
    if samples is None:
        return Fit(None, "no source: the reference libraries hold only estimates")
    Ts, values = samples.temperatures, samples.values
    fixed = None
    if number == 28:
        fixed = (20 + KELVIN, given.METHANOL_AT_20[prop])
    if samples.single_value:
        coefficients = [values[0] / 1000.0, 0.0, 0.0, 0.0]
        note = "one measured value at 25 °C, held constant"
    elif prop == "viscosity":
        coefficients = fitting.fit_liquid_viscosity(Ts, values, fixed, fitting.terms_for(Ts, 4, grid_span))
        note = ""
    elif prop == "density":
        coefficients = fitting.fit_liquid_density(Ts, values, tc, fixed)
        note = ""
    elif prop == "heat_capacity":
        coefficients = fitting.fit_cubic(Ts, values, 1000.0, fixed, fitting.terms_for(Ts, 4, grid_span))
        note = ""
    else:
        coefficients = fitting.fit_quadratic(Ts, values, 1.0, fixed, fitting.terms_for(Ts, 3, grid_span))
        note = ""
    if fitting.is_narrow(Ts, grid_span) and not samples.single_value:
        note = "source covers under 100 K: two terms fitted, the higher ones 0"
    coefficients = [fitting.round_significant(c) for c in coefficients]
    model = evaluator(prop, coefficients, tc)
    residual = fitting.relative_residual(model, Ts, values)
    if fixed is not None:
        note = f"held to {fixed[1]:g} at 20 °C (the published water–methanol example)"
    return Fit(coefficients, samples.source, (Ts[0] - KELVIN, Ts[-1] - KELVIN), residual, note)


def evaluator(prop: str, coefficients, tc: float):
    if prop == "viscosity":
        return lambda T: fitting.liquid_viscosity(coefficients, T)
    if prop == "density":
        return lambda T: fitting.liquid_density(coefficients, T, tc)
    if prop == "heat_capacity":
        return lambda T: 1000 * fitting.cubic(coefficients, T)
    return lambda T: fitting.quadratic(coefficients, T)


def build() -> list[LiquidRow]:
    rows = []
    for number in range(1, 41):
        name, molar_mass, field10, *forms = given.LIQUIDS[number]
        row = LiquidRow(number, name, molar_mass, field10, tuple(forms))
        if number in given.LIQUID_ROWS:
            row.given = True
            for prop, coefficients in zip(PROPERTIES, given.LIQUID_ROWS[number]):
                row.fits[prop] = Fit(list(coefficients), "given")
        else:
            for prop in PROPERTIES:
                if number == 19 and prop == "density":
                    row.fits[prop] = Fit(list(given.LIQUID_19_DENSITY), "given (liquid 2's)")
                else:
                    row.fits[prop] = _fit(number, prop)
        rows.append(row)
    return rows

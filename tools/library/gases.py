"""The 39 gases: which substance each number is, and the coefficients of the rows the
published data leave open, fitted to reference samples of the dilute gas.

Grid: from −50 °C or the normal boiling point (the higher) to 500 °C, 40 points, narrowed to
the range of the source. Forms: viscosity in µPa s quadratic in T, ideal-gas molar heat
capacity in J/(mol K) cubic in T, conductivity in mW/(m K) cubic in T. Reference density ρN:
the density at 0 °C and 101325 Pa, the ideal-gas value where the substance is no gas there.
"""

from __future__ import annotations

from dataclasses import dataclass, field

import numpy as np

from tools.library import fitting, given, sources
from tools.library.liquids import Fit
from tools.library.sources import Substance

KELVIN = sources.KELVIN

SUBSTANCES = {
    3: Substance("Oxygen", "7782-44-7"), 5: Substance("Air", "132259-10-0"),
    7: Substance("CarbonMonoxide", "630-08-0"), 8: Substance("CarbonDioxide", "124-38-9"),
    9: Substance(None, "10102-44-0"), 10: Substance("SulfurDioxide", "7446-09-5"),
    11: Substance("Fluorine", "7782-41-4"), 13: Substance("Ethane", "74-84-0"),
    14: Substance("n-Propane", "74-98-6"), 15: Substance("n-Butane", "106-97-8"),
    16: Substance("IsoButane", "75-28-5"), 17: Substance("n-Pentane", "109-66-0"),
    18: Substance("Isopentane", "78-78-4"), 19: Substance("Neopentane", "463-82-1"),
    20: Substance("n-Hexane", "110-54-3"), 21: Substance("Ethylene", "74-85-1"),
    22: Substance("Propylene", "115-07-1"), 23: Substance("1-Butene", "106-98-9"),
    24: Substance("IsoButene", "115-11-7"), 25: Substance(None, "109-67-1"),
    26: Substance(None, "463-49-0"), 27: Substance(None, "106-99-0"),
    28: Substance(None, "74-86-2"), 29: Substance("Propyne", "74-99-7"),
    30: Substance("CycloPropane", "75-19-4"), 31: Substance(None, "287-23-0"),
    32: Substance("Cyclopentane", "287-92-3"), 33: Substance("CycloHexane", "110-82-7"),
    34: Substance("Benzene", "71-43-2"), 35: Substance("Methanol", "67-56-1"),
    36: Substance("Ethanol", "64-17-5"), 37: Substance(None, "71-23-8"),
    38: Substance(None, "67-63-0"), 39: Substance("Acetone", "67-64-1"),
}
SUBSTANCE_NAMES = {
    3: "oxygen", 5: "air", 7: "carbon monoxide", 8: "carbon dioxide", 9: "nitrogen dioxide",
    10: "sulphur dioxide", 11: "fluorine", 13: "ethane", 14: "propane", 15: "n-butane",
    16: "isobutane", 17: "n-pentane", 18: "isopentane", 19: "neopentane", 20: "n-hexane",
    21: "ethylene", 22: "propylene", 23: "1-butene", 24: "isobutene", 25: "1-pentene",
    26: "propadiene", 27: "1,3-butadiene", 28: "acetylene", 29: "propyne", 30: "cyclopropane",
    31: "cyclobutane", 32: "cyclopentane", 33: "cyclohexane", 34: "benzene", 35: "methanol",
    36: "ethanol", 37: "1-propanol", 38: "2-propanol", 39: "acetone",
}
PROPERTIES = ("viscosity", "heat_capacity", "conductivity")
# Scale from the source's unit to the stored one: µPa s, J/(mol K), mW/(m K).
SCALES = {"viscosity": 1e-6, "heat_capacity": 1.0, "conductivity": 1e-3}
FIT_TOLERANCE = 0.05


@dataclass
class GasRow:
    number: int
    name: str
    molar_mass: float
    tc: float  # °C
    pc: float  # bar
    fits: dict[str, Fit] = field(default_factory=dict)
    normal_density: float | None = None
    normal_density_source: str = ""
    given: bool = False


def grid(number: int) -> list[float]:
    low = max(KELVIN - 50, sources.boiling_point(SUBSTANCES[number]))
    return list(np.linspace(low, KELVIN + 500, 40))


def evaluator(prop: str, coefficients):
    if prop == "viscosity":
        return lambda T: fitting.quadratic(coefficients, T) * 1e-6
    if prop == "heat_capacity":
        return lambda T: fitting.cubic(coefficients, T)
    return lambda T: fitting.cubic(coefficients, T) * 1e-3


def _fit(number: int, prop: str) -> Fit:
    temperatures = grid(number)
    span = temperatures[-1] - temperatures[0]
    fit = _fit_on(number, prop, temperatures, span)
    while (fit.residual is not None and fit.residual > FIT_TOLERANCE and number != 8
           and fit.t_range[1] - fit.t_range[0] > 200):
        temperatures = [T for T in temperatures if T >= fit.t_range[0] + KELVIN + 10]
        fit = _fit_on(number, prop, temperatures, span)
    return fit


def _fit_on(number: int, prop: str, temperatures, grid_span: float) -> Fit:
    samples = sources.gas(SUBSTANCES[number], prop, temperatures)
    if samples is None:
        return Fit(None, "no source: the reference libraries hold only estimates")
    Ts, values = samples.temperatures, samples.values
    scale = SCALES[prop]
    fixed = None
    if number == 8:
        at_20 = given.CARBON_DIOXIDE_AT_20
        value = {"viscosity": at_20["viscosity"],
                 "heat_capacity": at_20["heat_capacity"] * given.GASES[8][1] / 1000.0,
                 "conductivity": at_20["conductivity"]}[prop]
        fixed = (20 + KELVIN, value)
    if prop == "viscosity":
        coefficients = fitting.fit_quadratic(Ts, values, scale, fixed, fitting.terms_for(Ts, 3, grid_span))
    else:
        coefficients = fitting.fit_cubic(Ts, values, scale, fixed, fitting.terms_for(Ts, 4, grid_span))
    coefficients = [fitting.round_significant(c) for c in coefficients]
    residual = fitting.relative_residual(evaluator(prop, coefficients), Ts, values)
    note = ""
    if fixed is not None:
        note = "held at 20 °C to the published nitrogen–carbon dioxide example"
    return Fit(coefficients, samples.source, (Ts[0] - KELVIN, Ts[-1] - KELVIN), residual, note)


def build() -> list[GasRow]:
    rows = []
    for number in range(1, 40):
        name, molar_mass, tc, pc = given.GASES[number]
        row = GasRow(number, name, molar_mass, tc, pc)
        if number in given.GAS_ROWS:
            viscosity, rho_n, heat_capacity, conductivity = given.GAS_ROWS[number]
            row.given = True
            row.fits = {"viscosity": Fit(list(viscosity), "given"),
                        "heat_capacity": Fit(list(heat_capacity), "given"),
                        "conductivity": Fit(list(conductivity), "given")}
            row.normal_density, row.normal_density_source = rho_n, "given"
        elif number in given.GAS_PARTIAL_ROWS:
            viscosity, rho_n, heat_capacity = given.GAS_PARTIAL_ROWS[number]
            row.fits = {"viscosity": Fit(list(viscosity), "given"),
                        "heat_capacity": Fit(list(heat_capacity), "given"),
                        "conductivity": _fit(number, "conductivity")}
            row.normal_density, row.normal_density_source = rho_n, "given"
        else:
            row.fits = {prop: _fit(number, prop) for prop in PROPERTIES}
            if number == 8:
                row.normal_density = given.CARBON_DIOXIDE_AT_20["normal_density"]
                row.normal_density_source = "held to the published nitrogen–carbon dioxide example"
            else:
                rho, source = sources.normal_density(SUBSTANCES[number], molar_mass)
                row.normal_density, row.normal_density_source = round(rho, 4), source
        rows.append(row)
    return rows

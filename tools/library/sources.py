"""Property samples from the reference libraries, CoolProp first.

Each sampler returns (values, source) over a list of temperatures in K, or None when no
reference source holds the property of that substance. CoolProp is asked first; where it
has no model of the substance or of the property, the correlations that 'thermo' carries
for it (DIPPR, VDI and other fits of measured data, in that order of preference) are used.
Pure estimation methods (group contribution, corresponding states) are never used: a
property that only they would give has no source.
"""

from __future__ import annotations

import math
import warnings
from dataclasses import dataclass

import CoolProp.CoolProp as CP

warnings.filterwarnings("ignore")

from thermo import PR, Chemical  # noqa: E402  (after the warning filter: thermo warns on import)

R = 8.314462618  # J/(mol·K)
KELVIN = 273.15
ATMOSPHERE = 101325.0  # Pa
DILUTE_PRESSURE = 100.0  # Pa: the low-pressure (dilute-gas) limit of viscosity and conductivity

# Methods of 'thermo' that rest on measured data, by preference; anything else is an estimate.
LIQUID_METHODS = {
    "viscosity": ["DIPPR_PERRY_8E", "VDI_PPDS", "VDI_TABULAR", "REFPROP_FIT", "DUTT_PRASAD",
                  "VISWANATH_NATARAJAN_3", "VISWANATH_NATARAJAN_2"],
    "density": ["DIPPR_PERRY_8E", "VDI_PPDS", "VDI_TABULAR", "HEOS_FIT", "HTCOSTALDFIT",
                "RACKETTFIT", "MMSNM0FIT"],
    "heat_capacity": ["ZABRANSKY_SPLINE_SAT", "ZABRANSKY_QUASIPOLYNOMIAL_SAT", "ZABRANSKY_SPLINE_C",
                      "ZABRANSKY_QUASIPOLYNOMIAL_C", "ZABRANSKY_SPLINE", "ZABRANSKY_QUASIPOLYNOMIAL",
                      "HEOS_FIT", "VDI_TABULAR", "CRCSTD", "POLING_CONST"],
    "conductivity": ["DIPPR_PERRY_8E", "VDI_PPDS", "VDI_TABULAR", "REFPROP_FIT"],
}
GAS_METHODS = {
    "viscosity": ["DIPPR_PERRY_8E", "VDI_PPDS", "VDI_TABULAR", "REFPROP_FIT"],
    "heat_capacity": ["TRCIG", "WEBBOOK_SHOMATE", "POLING_POLY", "HEOS_FIT", "JANAF"],
    "conductivity": ["DIPPR_PERRY_8E", "VDI_PPDS", "VDI_TABULAR", "REFPROP_FIT"],
}
# Methods that hold one value only (no temperature dependence in the source).
SINGLE_VALUE = {"CRCSTD", "POLING_CONST"}

_LIQUID_OBJECTS = {"viscosity": "ViscosityLiquid", "density": "VolumeLiquid",
                   "heat_capacity": "HeatCapacityLiquid", "conductivity": "ThermalConductivityLiquid"}
_GAS_OBJECTS = {"viscosity": "ViscosityGas", "heat_capacity": "HeatCapacityGas",
                "conductivity": "ThermalConductivityGas"}


@dataclass(frozen=True)
class Substance:
    """A real substance: its CoolProp name (None: not modelled) and its CAS number for 'thermo'."""
    coolprop: str | None
    cas: str

    @property
    def chemical(self):
        return _chemical(self.cas)


_chemicals: dict[str, object] = {}


def _chemical(cas: str):
    if cas not in _chemicals:
        _chemicals[cas] = Chemical(cas)
    return _chemicals[cas]


@dataclass
class Samples:
    temperatures: list[float]  # K
    values: list[float]
    source: str
    single_value: bool = False


def coolprop_limits(name: str) -> tuple[float, float]:
    return CP.PropsSI("Tmin", name), CP.PropsSI("Tcrit", name)


def _coolprop(output: str, name: str, temperatures, **state) -> list[float] | None:
    try:
        return [CP.PropsSI(output, *_pair(T, state), name) for T in temperatures]
    except ValueError:
        return None


def _pair(T: float, state: dict) -> tuple:
    if "quality" in state:
        return ("T", T, "Q", state["quality"])
    return ("T", T, "P", state["pressure"])


def thermo_limits(substance: Substance, kind: str, prop: str, method: str) -> tuple[float, float]:
    obj = getattr(substance.chemical, (_LIQUID_OBJECTS if kind == "liquid" else _GAS_OBJECTS)[prop])
    low, high = obj.T_limits[method]
    return low, high


def _thermo(substance: Substance, kind: str, prop: str, temperatures) -> Samples | None:
    objects = _LIQUID_OBJECTS if kind == "liquid" else _GAS_OBJECTS
    methods = (LIQUID_METHODS if kind == "liquid" else GAS_METHODS)[prop]
    obj = getattr(substance.chemical, objects[prop])
    for method in methods:
        if method not in obj.all_methods:
            continue
        low, high = obj.T_limits[method]
        inside = [T for T in temperatures if low - 1e-9 <= T <= high + 1e-9]
        if method in SINGLE_VALUE:
            inside = [298.15]
        if len(inside) < 2 and method not in SINGLE_VALUE:
            continue
        values = [obj.calculate(T, method) for T in inside]
        if any(v is None or not math.isfinite(v) or v <= 0 for v in values):
            continue
        if prop == "heat_capacity" and kind == "liquid" and not all(
                500 < v / substance.chemical.MW * 1000.0 < 10000 for v in values):
            continue  # a broken segment of a spline (values of 1e8 J/(mol K))
        if prop == "density":  # thermo gives the molar volume
            mw = substance.chemical.MW / 1000.0
            values = [mw / v for v in values]
        if prop == "heat_capacity" and kind == "liquid":  # J/(mol K) -> J/(kg K)
            values = [v / substance.chemical.MW * 1000.0 for v in values]
        return Samples(inside, values, f"thermo {method}", method in SINGLE_VALUE)
    return None


def liquid(substance: Substance, prop: str, temperatures) -> Samples | None:
    """Saturated-liquid viscosity [Pa s], density [kg/m³], heat capacity [J/(kg K)] or
    conductivity [W/(m K)]."""
    if substance.coolprop:
        low, _ = coolprop_limits(substance.coolprop)
        inside = [T for T in temperatures if T >= low]
        output = {"viscosity": "V", "density": "D", "heat_capacity": "C", "conductivity": "L"}[prop]
        values = _coolprop(output, substance.coolprop, inside, quality=0)
        if values is not None and len(inside) >= 2:
            return Samples(inside, values, "CoolProp saturated liquid")
    return _thermo(substance, "liquid", prop, temperatures)


def gas(substance: Substance, prop: str, temperatures) -> Samples | None:
    """Dilute-gas viscosity [Pa s], conductivity [W/(m K)], ideal-gas molar heat capacity
    [J/(mol K)]."""
    if substance.coolprop:
        low, _ = coolprop_limits(substance.coolprop)
        inside = [T for T in temperatures if T >= low]
        output = {"viscosity": "V", "conductivity": "L", "heat_capacity": "Cp0molar"}[prop]
        values = _coolprop(output, substance.coolprop, inside, pressure=DILUTE_PRESSURE)
        if values is not None and len(inside) >= 2:
            source = "CoolProp ideal gas" if prop == "heat_capacity" else f"CoolProp at {DILUTE_PRESSURE:g} Pa"
            return Samples(inside, values, source)
    return _thermo(substance, "gas", prop, temperatures)  # heat capacity: molar, ideal gas


def normal_density(substance: Substance, molar_mass: float) -> tuple[float, str]:
    """Density at 0 °C and 101325 Pa [kg/m³]: the real gas where the substance is a gas there,
    else the ideal-gas value M p / (R T)."""
    ideal = molar_mass / 1000.0 * ATMOSPHERE / (R * KELVIN)
    if substance.coolprop:
        phase = CP.PhaseSI("T", KELVIN, "P", ATMOSPHERE, substance.coolprop)
        if "gas" in phase:
            return CP.PropsSI("D", "T", KELVIN, "P", ATMOSPHERE, substance.coolprop), "CoolProp real gas"
        return ideal, "ideal gas (no gas at 0 °C, 1 atm)"
    chemical = substance.chemical
    if chemical.Tb is not None and chemical.Tb < KELVIN:
        eos = PR(Tc=chemical.Tc, Pc=chemical.Pc, omega=chemical.omega, T=KELVIN, P=ATMOSPHERE)
        return chemical.MW / 1000.0 / eos.V_g, "real gas, Peng–Robinson (thermo) from the critical constants"
    return ideal, "ideal gas (no gas at 0 °C, 1 atm)"


def boiling_point(substance: Substance) -> float:
    if substance.coolprop:
        try:
            return CP.PropsSI("T", "P", ATMOSPHERE, "Q", 1, substance.coolprop)
        except ValueError:
            pass
    return substance.chemical.Tb


def triple_point(substance: Substance) -> float:
    """The substance's triple point (its melting point where no triple point is known); a
    source whose own range starts higher is sampled from there."""
    chemical = substance.chemical
    return chemical.Tt or chemical.Tm

"""Saturated-state reference data of the process fluids, per property, from CoolProp where
it models the property and from thermo/chemicals otherwise.

Each property comes back as samples (t in °C, value in SI units, logarithm not yet taken)
together with the name of its source, for the record. Properties, by the fits' selector:
  1 saturation pressure [Pa]            7 liquid viscosity [Pa s]
  2 liquid density [kg/m³]              8 vapour viscosity [Pa s]
  3 vapour specific volume [m³/kg]      9 liquid conductivity [W/(m K)]
  4 latent heat [J/kg]                 10 vapour conductivity [W/(m K)]
  5 liquid specific heat [J/(kg K)]    11 surface tension [N/m]
  6 vapour specific heat [J/(kg K)]
thermo's vapour states (selectors 3 and 6) are the Peng-Robinson vapour root at the
vapour pressure of thermo's own vapour-pressure correlation, the specific heat that root's
departure plus thermo's ideal-gas heat capacity; its vapour viscosity and conductivity are
the dilute-gas correlations.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from functools import lru_cache

import CoolProp.CoolProp as CP
from thermo import Chemical
from thermo.eos import PR

from .identities import ProcessFluid

KELVIN = 273.15
PROPERTIES = range(1, 12)


@dataclass
class Samples:
    source: str
    points: list[tuple[float, float]]  # (t °C, value SI)


def _finite_positive(value) -> float | None:
    if value is None:
        return None
    value = float(value)
    return value if math.isfinite(value) and value > 0 else None


# --- CoolProp


@lru_cache(maxsize=None)
def _coolprop_state(name: str) -> CP.AbstractState:
    return CP.AbstractState("HEOS", name)


def _coolprop_value(name: str, selector: int, t_celsius: float) -> float | None:
    state = _coolprop_state(name)
    t_kelvin = t_celsius + KELVIN
    if t_kelvin < state.Ttriple() or t_kelvin >= state.T_critical():
        return None
    try:
        state.update(CP.QT_INPUTS, 0, t_kelvin)
        if selector == 1:
            return _finite_positive(state.p())
        if selector == 2:
            return _finite_positive(state.rhomass())
        if selector == 4:
            h_liquid = state.hmass()
            state.update(CP.QT_INPUTS, 1, t_kelvin)
            return _finite_positive(state.hmass() - h_liquid)
        if selector == 5:
            return _finite_positive(state.cpmass())
        if selector == 7:
            return _finite_positive(state.viscosity())
        if selector == 9:
            return _finite_positive(state.conductivity())
        if selector == 11:
            return _finite_positive(state.surface_tension())
        state.update(CP.QT_INPUTS, 1, t_kelvin)
        if selector == 3:
            return _finite_positive(1.0 / state.rhomass())
        if selector == 6:
            return _finite_positive(state.cpmass())
        if selector == 8:
            return _finite_positive(state.viscosity())
        if selector == 10:
            return _finite_positive(state.conductivity())
    except ValueError:
        return None
    raise ValueError(f"no property {selector}")


def coolprop_models(name: str, selector: int) -> bool:
    """Whether CoolProp has a model of the property (the transport and surface-tension
    models are missing for some fluids)."""
    state = _coolprop_state(name)
    t_kelvin = max(state.Ttriple(), 0.5 * (state.Ttriple() + state.T_critical()))
    return _coolprop_value(name, selector, t_kelvin - KELVIN) is not None


def coolprop_saturation_temperature(name: str, pressure: float) -> float:
    state = _coolprop_state(name)
    state.update(CP.PQ_INPUTS, pressure, 0)
    return state.T() - KELVIN


# --- thermo / chemicals


@lru_cache(maxsize=None)
def chemical(cas: str) -> Chemical:
    return Chemical(cas)


THERMO_PROPERTY = {
    1: "VaporPressure", 2: "VolumeLiquid", 4: "EnthalpyVaporization", 5: "HeatCapacityLiquid",
    6: "HeatCapacityGas", 7: "ViscosityLiquid", 8: "ViscosityGas", 9: "ThermalConductivityLiquid",
    10: "ThermalConductivityGas", 11: "SurfaceTension",
}


# thermo's methods that estimate a property (group contributions, corresponding states,
# one-point values without a temperature dependence of their own) rather than correlate
# measured data for the fluid.
ESTIMATION_METHODS = frozenset((
    "JOBACK", "LASTOVKA_SHAW", "DADGOSTAR_SHAW", "ROWLINSON_POLING", "ROWLINSON_BONDI", "CRCSTD", "POLING_CONST",
    "MORGAN_KOBAYASHI", "PITZER", "CLAPEYRON", "RIEDEL", "CHEN", "LIU", "VETERE", "VELASCO",
    "SIVARAMAN_MAGEE_KOBAYASHI", "GHARAGHEIZI_HVAP_298", "CRC_HVAP_298", "CRC_HVAP_TB", "ALIBAKHSHI",
    "MMSNM0", "RACKETT", "YAMADA_GUNN", "BHIRUD_NORMAL", "TOWNSEND_HALES", "HTCOSTALD", "CAMPBELL_THODOS",
    "YEN_WOODS_SAT", "EOS", "LETSOU_STIEL", "PRZEDZIECKI_SRIDHAR", "GHARAGHEIZI", "LUCAS_GAS", "STIEL_THODOS",
    "YOON_THODOS", "CHUNG", "ELI_HANLEY", "EUCKEN", "EUCKEN_MOD", "DIPPR_9B", "BAHADORI_G", "BAHADORI_L",
    "GHARAGHEIZI_L", "GHARAGHEIZI_G", "LAKSHMI_PRASAD", "NICOLA", "NICOLA_ORIGINAL", "SATO_RIEDEL", "SHEFFY_JOHNSON",
    "BROCK_BIRD", "PITZER_SIGMA", "SASTRI_RAO", "ZUO_STENBY", "MIQUEU", "Aleem", "AMBROSE_WALTON", "LEE_KESLER_PSAT",
    "BOILING_CRITICAL", "SANJARI", "EDALAT",
))
MINIMUM_DATA_SPAN_K = 10.0


def is_estimation(method: str) -> bool:
    return method in ESTIMATION_METHODS


def _candidates(prop) -> list[str]:
    ranked = [m for m in getattr(prop, "ranked_methods", []) if m in prop.all_methods]
    return ranked + sorted(m for m in prop.all_methods if m not in ranked)


def _coverage(prop, method: str, t_low: float, t_high: float) -> float:
    low, high = prop.T_limits[method]
    if high - low < MINIMUM_DATA_SPAN_K:
        return 0.0
    overlap = min(high, t_high + KELVIN) - max(low, t_low + KELVIN)
    return max(0.0, overlap) / max(t_high - t_low, 1e-9)


def _gives_values(prop, method: str, t_low: float, t_high: float) -> bool:
    saved = prop.method
    prop.method = method
    try:
        for i in range(11):
            t_kelvin = t_low + KELVIN + (t_high - t_low) * i / 10
            if _finite_positive(prop.T_dependent_property(t_kelvin)) is None:
                return False
        return True
    except Exception:  # a correlation that cannot be evaluated there is not used
        return False
    finally:
        prop.method = saved


def choose_method(c: Chemical, selector: int, t_low: float, t_high: float) -> str:
    """Sets and returns thermo's method for a property over [t_low, t_high] °C: thermo's own
    choice where it correlates measured data over at least half the span; else the first
    (in thermo's ranking) correlation of measured data that covers the whole span; else the
    one covering most of it; else the first estimation method. Each only where it gives
    positive values over the whole span (with thermo's own extrapolation)."""
    prop = getattr(c, THERMO_PROPERTY[selector])
    default = prop.method
    methods = [m for m in _candidates(prop) if _gives_values(prop, m, t_low, t_high)]
    data = [m for m in methods if not is_estimation(m) and _coverage(prop, m, t_low, t_high) > 0]
    full = [m for m in data if _coverage(prop, m, t_low, t_high) >= 0.999]
    if default in data and _coverage(prop, default, t_low, t_high) >= 0.5:
        chosen = default
    elif full:
        chosen = full[0]
    elif data:
        chosen = max(data, key=lambda m: _coverage(prop, m, t_low, t_high))
    elif methods:
        chosen = methods[0]
    else:
        raise RuntimeError(f"{c.name}: no usable method for {THERMO_PROPERTY[selector]}")
    prop.method = chosen
    return chosen


# One-point measured values (at 25 °C) that anchor an estimated temperature dependence.
ANCHOR_METHODS = {5: ("CRCSTD", "POLING_CONST")}
ANCHOR_KELVIN = 298.15


def _anchor(c: Chemical, selector: int) -> tuple[str, float] | None:
    """(method, factor) that scales an estimated property to a measured value at 25 °C."""
    prop = getattr(c, THERMO_PROPERTY[selector])
    if selector not in ANCHOR_METHODS or not is_estimation(prop.method) or prop.method in ANCHOR_METHODS[selector]:
        return None
    for method in ANCHOR_METHODS[selector]:
        if method in prop.all_methods:
            measured = _finite_positive(prop.calculate(ANCHOR_KELVIN, method))
            estimated = _finite_positive(prop.calculate(ANCHOR_KELVIN, prop.method))
            if measured and estimated:
                return method, measured / estimated
    return None


def _thermo_correlation(c: Chemical, selector: int, t_kelvin: float) -> float | None:
    value = _finite_positive(getattr(c, THERMO_PROPERTY[selector]).T_dependent_property(t_kelvin))
    anchor = _anchor(c, selector)
    return value * anchor[1] if value is not None and anchor else value


def _peng_robinson_vapour(c: Chemical, t_kelvin: float):
    pressure = _thermo_correlation(c, 1, t_kelvin)
    if pressure is None:
        return None
    eos = PR(Tc=c.Tc, Pc=c.Pc, omega=c.omega, T=t_kelvin, P=pressure)
    return eos if hasattr(eos, "V_g") else None


def _thermo_value(c: Chemical, selector: int, t_celsius: float) -> float | None:
    t_kelvin = t_celsius + KELVIN
    kg_per_mol = c.MW / 1000.0
    if selector == 2:
        volume = _thermo_correlation(c, 2, t_kelvin)
        return None if volume is None else kg_per_mol / volume
    if selector == 3:
        eos = _peng_robinson_vapour(c, t_kelvin)
        return None if eos is None else _finite_positive(eos.V_g / kg_per_mol)
    if selector == 6:
        eos = _peng_robinson_vapour(c, t_kelvin)
        ideal = _thermo_correlation(c, 6, t_kelvin)
        return None if eos is None or ideal is None else _finite_positive((ideal + eos.Cp_dep_g) / kg_per_mol)
    value = _thermo_correlation(c, selector, t_kelvin)
    if value is None:
        return None
    if selector in (4, 5):
        return value / kg_per_mol
    return value


def thermo_source(c: Chemical, selector: int) -> str:
    method = getattr(c, THERMO_PROPERTY.get(selector, "VaporPressure")).method
    if selector == 3:
        return f"thermo Peng-Robinson vapour root at the vapour pressure ({c.VaporPressure.method})"
    if selector == 6:
        return f"thermo ideal-gas {method} + Peng-Robinson departure"
    if selector in (8, 10):
        return f"thermo {method} (dilute gas)"
    anchor = _anchor(c, selector)
    if anchor:
        return f"thermo {anchor[0]} at 25 °C, temperature dependence {method} (estimated)"
    return f"thermo {method}" + (" (estimated)" if is_estimation(method) else "")


def thermo_limits(c: Chemical, selector: int) -> tuple[float, float]:
    """The temperature span [°C] of the correlation behind a thermo property."""
    prop = getattr(c, THERMO_PROPERTY[selector])
    low, high = prop.T_limits[prop.method]
    return low - KELVIN, high - KELVIN


def thermo_saturation_temperature(c: Chemical, pressure: float) -> float:
    return c.VaporPressure.solve_property(pressure) - KELVIN


# --- one entry for both libraries


def uses_coolprop(fluid: ProcessFluid, selector: int) -> bool:
    return fluid.coolprop is not None and coolprop_models(fluid.coolprop, selector)


def value(fluid: ProcessFluid, selector: int, t_celsius: float) -> float | None:
    if uses_coolprop(fluid, selector):
        return _coolprop_value(fluid.coolprop, selector, t_celsius)
    return _thermo_value(chemical(fluid.cas), selector, t_celsius)


def source(fluid: ProcessFluid, selector: int) -> str:
    if uses_coolprop(fluid, selector):
        return f"CoolProp {CP.get_global_param_string('version')} {fluid.coolprop}"
    return thermo_source(chemical(fluid.cas), selector)


def saturation_temperature(fluid: ProcessFluid, pressure: float) -> float:
    """t [°C] at which the source's vapour pressure is `pressure` [Pa]."""
    if fluid.coolprop is not None:
        return coolprop_saturation_temperature(fluid.coolprop, pressure)
    return thermo_saturation_temperature(chemical(fluid.cas), pressure)


def normal_boiling_point(fluid: ProcessFluid) -> tuple[float, str]:
    """The databank's normal boiling point [°C] and where it comes from."""
    if fluid.coolprop is not None:
        return coolprop_saturation_temperature(fluid.coolprop, 101325.0), "CoolProp"
    return chemical(fluid.cas).Tb - KELVIN, "chemicals databank Tb"


def sample(fluid: ProcessFluid, selector: int, temperatures: list[float]) -> Samples:
    if not uses_coolprop(fluid, selector) and selector in THERMO_PROPERTY and selector != 1:
        choose_method(chemical(fluid.cas), selector, min(temperatures), max(temperatures))
    points = []
    for t in temperatures:
        v = value(fluid, selector, t)
        if v is not None:
            points.append((t, v))
    return Samples(source(fluid, selector), points)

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
    if value is None or isinstance(value, complex):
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


def _span(prop, method: str, t_low: float, t_high: float) -> tuple[float, float] | None:
    """The part of [t_low, t_high] °C inside the method's own temperature limits."""
    low, high = (t - KELVIN for t in prop.T_limits[method])
    if high - low < MINIMUM_DATA_SPAN_K:
        return None
    low, high = max(low, t_low), min(high, t_high)
    return (low, high) if high > low else None


def _coverage(prop, method: str, t_low: float, t_high: float) -> float:
    span = _span(prop, method, t_low, t_high)
    return 0.0 if span is None else (span[1] - span[0]) / max(t_high - t_low, 1e-9)


# The direction every real fluid's property takes with temperature, by selector: a
# correlation that goes the other way (or stays constant) inside its own limits is not used.
# (thermo correlates the liquid's molar volume, which rises where the density falls)
PHYSICAL_DIRECTION = {2: +1, 7: -1, 8: +1, 10: +1, 11: -1}


def _values(prop, method: str, low: float, high: float, extrapolate: bool) -> list | None:
    """The method's values at 11 points over [low, high] °C (with thermo's extrapolation past
    its limits, or None where the method cannot give them all)."""
    saved = prop.method
    try:
        prop.method = method
        ts = [low + KELVIN + (high - low) * i / 10 for i in range(11)]
        values = [prop.T_dependent_property(t) if extrapolate else prop.calculate(t, method) for t in ts]
    except Exception:  # a correlation that cannot be evaluated there is not used
        return None
    finally:
        prop.method = saved
    if any(_finite_positive(v) is None for v in values) or max(values) <= min(values) * (1 + 1e-9):
        return None
    return list(zip(ts, values))


# The smallest share of its cold-end activation temperature d(ln mu)/d(1/T) that a liquid
# viscosity may keep at the hot end; below it the correlation flattens out unphysically.
ANDRADE_SLOPE_SHARE = 0.25


# A measured-data correlation of the liquid heat capacity further than this share from the
# Rowlinson-Poling corresponding-states value is not used (phenol's VDI table is five times
# too high).
PLAUSIBLE_NEAR = {5: "ROWLINSON_POLING"}
PLAUSIBLE_NEAR_SHARE = 0.25


def _plausible(prop, method: str, selector: int, t_low: float, t_high: float) -> bool:
    """Whether the method goes the physical way over the range (with thermo's extrapolation
    for the physically extrapolated properties, else inside its own limits)."""
    extrapolate = selector in PHYSICALLY_EXTRAPOLATED
    low, high = prop.T_limits[method]
    span = _span(prop, method, t_low, t_high)
    if high - low < MINIMUM_DATA_SPAN_K or (span is None and not extrapolate):
        return False
    points = _values(prop, method, *((t_low, t_high) if extrapolate else span), extrapolate)
    if points is None:
        return False
    direction = PHYSICAL_DIRECTION.get(selector)
    if direction is not None and not all((b - a) * direction > 0 for (_, a), (_, b) in zip(points, points[1:])):
        return False
    reference = PLAUSIBLE_NEAR.get(selector)
    if reference and method != reference and reference in prop.all_methods and not is_estimation(method):
        for t_kelvin, v in points[::5]:
            estimate = _finite_positive(prop.calculate(t_kelvin, reference))
            if estimate and abs(v / estimate - 1) > PLAUSIBLE_NEAR_SHARE:
                return False
    if selector == 7:
        slopes = [(math.log(a) - math.log(b)) / (1 / ta - 1 / tb) for (ta, a), (tb, b) in zip(points, points[1:])]
        return slopes[-1] >= ANDRADE_SLOPE_SHARE * slopes[0]
    return True


MINIMUM_COVERAGE = 0.3
# Properties whose thermo extrapolation past a correlation's limits follows the property's
# physical form (latent heat: Watson; liquid viscosity: Arrhenius; surface tension: DIPPR 106).
# They keep thermo's own choice of correlation wherever it is plausible and are sampled over
# the whole range; the others (linear extrapolations) are sampled inside the limits only.
PHYSICALLY_EXTRAPOLATED = (4, 7, 11)


def choose_method(c: Chemical, selector: int, t_low: float, t_high: float) -> str:
    """Sets and returns thermo's method for a property over [t_low, t_high] °C, among the
    methods that give plausible values: thermo's own choice where it correlates measured data
    over at least half the span; else the correlation of measured data covering most of the
    span (at least a third; thermo's ranking breaks ties); else, for a physically extrapolated
    property, thermo's own choice of data correlation from outside the span; else the first
    estimation method in thermo's ranking."""
    prop = getattr(c, THERMO_PROPERTY[selector])
    default = prop.method
    methods = [m for m in _candidates(prop) if _plausible(prop, m, selector, t_low, t_high)]
    data = [m for m in methods if not is_estimation(m)]
    covering = [m for m in data if _coverage(prop, m, t_low, t_high) >= MINIMUM_COVERAGE]
    estimated = [m for m in methods if is_estimation(m)]
    if default in data and _coverage(prop, default, t_low, t_high) >= 0.5:
        chosen = default
    elif covering:
        best = max(_coverage(prop, m, t_low, t_high) for m in covering)
        chosen = next(m for m in covering if _coverage(prop, m, t_low, t_high) >= best - 1e-9)
    elif selector in PHYSICALLY_EXTRAPOLATED and default in data:
        chosen = default
    elif estimated:
        chosen = estimated[0]
    else:
        raise RuntimeError(f"{c.name}: no usable method for {THERMO_PROPERTY[selector]}")
    prop.method = chosen
    return chosen


# Corresponding-states or group methods whose temperature dependence carries a measured-data
# correlation past its limits, joined to it at the nearest limit (value there times the ratio
# of the estimate at the temperature to the estimate at that limit).
SHAPE_METHODS = {
    2: ("HTCOSTALD", "RACKETT", "YEN_WOODS_SAT"),
    5: ("ROWLINSON_POLING", "ROWLINSON_BONDI", "DADGOSTAR_SHAW"),
    6: ("JOBACK", "LASTOVKA_SHAW"),
    8: ("STIEL_THODOS", "YOON_THODOS", "LUCAS_GAS"),
    9: ("SATO_RIEDEL", "SHEFFY_JOHNSON", "NICOLA"),
    10: ("CHUNG", "EUCKEN_MOD", "DIPPR_9B"),
}


def _shape_method(prop, selector: int, t_kelvin: float, edge: float) -> str | None:
    for method in SHAPE_METHODS.get(selector, ()):
        if method in prop.all_methods:
            try:
                if _finite_positive(prop.calculate(t_kelvin, method)) and _finite_positive(prop.calculate(edge, method)):
                    return method
            except Exception:  # an estimate that cannot be evaluated there is not used
                continue
    return None


def _joined(prop, selector: int, t_kelvin: float) -> float | None:
    """The chosen correlation inside its limits; past them, joined to a shape method."""
    low, high = prop.T_limits[prop.method]
    if selector in PHYSICALLY_EXTRAPOLATED or selector not in SHAPE_METHODS or low <= t_kelvin <= high:
        return _finite_positive(prop.T_dependent_property(t_kelvin))
    edge = min(max(t_kelvin, low), high)
    method = _shape_method(prop, selector, t_kelvin, edge)
    at_edge = _finite_positive(prop.calculate(edge, prop.method))
    if method is None or at_edge is None:
        return None
    return at_edge * prop.calculate(t_kelvin, method) / prop.calculate(edge, method)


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
    value = _joined(getattr(c, THERMO_PROPERTY[selector]), selector, t_kelvin)
    anchor = _anchor(c, selector)
    return value * anchor[1] if value is not None and anchor else value


# Vapour-pressure functions [°C -> Pa] that replace thermo's correlation of a fluid (by CAS
# number) where that misses the databank's boiling point; the vapour volume and cp use them too.
VAPOUR_PRESSURE_OVERRIDES: dict[str, object] = {}


def _peng_robinson_vapour(c: Chemical, t_kelvin: float):
    override = VAPOUR_PRESSURE_OVERRIDES.get(c.CAS)
    pressure = override(t_kelvin - KELVIN) if override else _thermo_correlation(c, 1, t_kelvin)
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
        pressure = "selector 1's" if c.CAS in VAPOUR_PRESSURE_OVERRIDES else c.VaporPressure.method
        return f"thermo Peng-Robinson vapour root at the vapour pressure ({pressure})"
    if selector == 6:
        return f"thermo ideal-gas {method} + Peng-Robinson departure"
    if selector in (8, 10):
        return f"thermo {method} (dilute gas)"
    anchor = _anchor(c, selector)
    if anchor:
        return f"thermo {anchor[0]} at 25 °C, temperature dependence {method} (estimated)"
    return f"thermo {method}" + (" (estimated)" if is_estimation(method) else "")


def method_limits(fluid: ProcessFluid, selector: int) -> tuple[float, float] | None:
    """The limits [°C] of thermo's correlation behind a property, None for CoolProp and for
    the properties built from several correlations."""
    if selector in (1, 3, 12) or selector not in THERMO_PROPERTY or uses_coolprop(fluid, selector):
        return None
    return thermo_limits(chemical(fluid.cas), selector)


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
    """The property at the given temperatures (None where no source gives it)."""
    if not uses_coolprop(fluid, selector) and selector in THERMO_PROPERTY and selector != 1:
        c = chemical(fluid.cas)
        choose_method(c, selector, min(temperatures), max(temperatures))
    points = []
    for t in temperatures:
        v = value(fluid, selector, t)
        if v is not None:
            points.append((t, v))
    text = source(fluid, selector)
    limits = method_limits(fluid, selector)
    if (limits and selector in SHAPE_METHODS and selector not in PHYSICALLY_EXTRAPOLATED
            and not is_estimation(getattr(chemical(fluid.cas), THERMO_PROPERTY[selector]).method)
            and (min(temperatures) < limits[0] or max(temperatures) > limits[1])):
        outside, edge = (min(temperatures), limits[0]) if min(temperatures) < limits[0] else (max(temperatures), limits[1])
        prop = getattr(chemical(fluid.cas), THERMO_PROPERTY[selector])
        text += f", past its limits joined to {_shape_method(prop, selector, outside + KELVIN, edge + KELVIN)}"
    return Samples(text, points)

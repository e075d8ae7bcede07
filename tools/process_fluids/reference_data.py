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

Below the lowest temperature of CoolProp's equation of state (its triple point), where a
fluid's range reaches that far (fluids 10, 20, 32 and 48), every property comes from thermo's
correlations of measured data chosen for that cold end (see `cold_end`).
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from functools import lru_cache

import CoolProp.CoolProp as CP
from scipy.optimize import brentq
from thermo import Chemical
from thermo.eos import PR

from .identities import ProcessFluid

KELVIN = 273.15
PROPERTIES = range(1, 12)
# Fluids 1 to 25 are fitted from 0 to 100 °C; the others from where their vapour pressure is
# 10 kPa to where it is 1 MPa.
FIXED_RANGE = (0.0, 100.0)
FIXED_RANGE_LAST_FLUID = 25
RANGE_PRESSURES = (1.0e4, 1.0e6)


@dataclass
class Samples:
    source: str
    points: list[tuple[float, float]]  # (t °C, value SI)
    notes: list[str] = field(default_factory=list)
    junction: float | None = None  # at CoolProp's lower limit: the cold source against the main one - 1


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


def critical_temperature(fluid: ProcessFluid) -> float:
    """°C, from CoolProp where it models the fluid, else from the chemicals databank."""
    if fluid.coolprop is not None:
        return _coolprop_state(fluid.coolprop).T_critical() - KELVIN
    return chemical(fluid.cas).Tc - KELVIN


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
    if not extrapolate and selector in SHAPE_METHODS:
        # past its limits the correlation is joined to an estimate, which must give values there
        for outside, edge in ((t_low + KELVIN, low), (t_high + KELVIN, high)):
            if not low <= outside <= high and _shape_method(prop, selector, outside, edge) is None:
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


# --- the cold end, below CoolProp's equation of state

# thermo's fits to the equations of state of CoolProp and REFPROP end where CoolProp's equation
# does and cannot carry a property below it.
EQUATION_OF_STATE_FITS = frozenset(("HEOS_FIT", "COOLPROP", "REFPROP_FIT"))
# A table of measured points is used between its points only.
TABULAR_METHODS = frozenset(("VDI_TABULAR",))
# How far past its own limits a correlation's equation may be taken at the cold end.
COLD_EXTRAPOLATION_LIMIT_K = 10.0
COLD_DIRECTION = {1: +1, **PHYSICAL_DIRECTION}


@dataclass(frozen=True)
class ColdSource:
    """thermo's source of one property below CoolProp's lowest temperature."""
    method: str
    past_data: float = 0.0  # K by which the cold end lies outside the correlation's own limits
    joined: bool = False  # the value at CoolProp's limit, carried down by this estimate's course

    def text(self) -> str:
        if self.joined:
            return f"the value there carried down by {self.method} (estimated)"
        if self.past_data > 0:
            return f"thermo {self.method}, its equation taken {self.past_data:.1f} K past its data"
        return f"thermo {self.method}"


@dataclass(frozen=True)
class ColdEnd:
    limit: float  # °C: CoolProp's lowest temperature for the fluid (its triple point)
    low: float  # °C: the cold end of the fluid's range
    sources: dict  # selector -> ColdSource; selector 6 names the ideal-gas heat capacity

    @property
    def junction(self) -> float:
        """Where the two sources meet [°C], a hair above the limit (°C and K do not convert exactly)."""
        return self.limit + 1e-6


def coolprop_lower_limit(fluid: ProcessFluid) -> float | None:
    """The lowest temperature [°C] at which CoolProp's equation of state gives the fluid."""
    return None if fluid.coolprop is None else _coolprop_state(fluid.coolprop).Ttriple() - KELVIN


def _cold_plausible(prop, method: str, selector: int, low: float, limit: float) -> bool:
    ts = [low + KELVIN + (limit - low) * i / 10 for i in range(11)]
    try:
        values = [_finite_positive(prop.calculate(t, method)) for t in ts]
    except Exception:  # a correlation that cannot be evaluated there is not used
        return False
    if any(v is None for v in values):
        return False
    direction = COLD_DIRECTION.get(selector)
    return direction is None or all((b - a) * direction > 0 for a, b in zip(values, values[1:]))


def _cold_choice(c: Chemical, selector: int, low: float, limit: float) -> ColdSource:
    """The correlation of measured data for a property over [low, limit] °C: the first in
    thermo's ranking whose own limits cover the span; else the first whose equation, taken at
    most COLD_EXTRAPOLATION_LIMIT_K past its limits, covers it; else, for the properties that
    the generator joins to an estimate, the estimate's course from the value at the limit."""
    prop = getattr(c, THERMO_PROPERTY[selector])
    usable = []
    for method in _candidates(prop):
        if is_estimation(method) or method in EQUATION_OF_STATE_FITS:
            continue
        first, last = (t - KELVIN for t in prop.T_limits[method])
        past = max(first - low, 0.0) + max(limit - last, 0.0)
        if past > COLD_EXTRAPOLATION_LIMIT_K or (past > 0 and method in TABULAR_METHODS):
            continue
        if _cold_plausible(prop, method, selector, low, limit):
            usable.append(ColdSource(method, past))
    best = next((s for s in usable if s.past_data == 0), usable[0] if usable else None)
    if best is None and selector in SHAPE_METHODS and selector != 6:
        method = _shape_method(prop, selector, low + KELVIN, limit + KELVIN)
        if method is not None:
            best = ColdSource(method, joined=True)
    if best is None:
        raise RuntimeError(f"{c.name}: no thermo source for {THERMO_PROPERTY[selector]} "
                           f"from {low:.1f} to {limit:.1f} °C")
    return best


def _cold_saturation_temperature(c: Chemical, source: ColdSource, pressure: float, guess: float, limit: float) -> float:
    def residual(t_kelvin):
        return math.log(c.VaporPressure.calculate(t_kelvin, source.method) / pressure)

    return brentq(residual, guess + KELVIN - 20.0, limit + KELVIN) - KELVIN


@lru_cache(maxsize=None)
def cold_end(fluid: ProcessFluid) -> ColdEnd | None:
    """Where the fluid's range reaches below CoolProp's lowest temperature: that limit, the
    range's cold end (for fluids 26 to 76 where the cold vapour-pressure correlation gives
    10 kPa) and thermo's source of each property in between; None where it does not."""
    limit = coolprop_lower_limit(fluid)
    if limit is None:
        return None
    fixed = fluid.number <= FIXED_RANGE_LAST_FLUID
    guess = FIXED_RANGE[0] if fixed else coolprop_saturation_temperature(fluid.coolprop, RANGE_PRESSURES[0])
    if guess >= limit:
        return None
    c = chemical(fluid.cas)
    low = guess
    if not fixed:
        low = _cold_saturation_temperature(c, _cold_choice(c, 1, guess, limit), RANGE_PRESSURES[0], guess, limit)
    sources = {selector: _cold_choice(c, selector, low, limit) for selector in (1, 2, 4, 5, 6, 7, 8, 9, 10, 11)}
    return ColdEnd(limit, low, sources)


def _molar_to_si(c: Chemical, selector: int, value: float) -> float:
    kg_per_mol = c.MW / 1000.0
    if selector == 2:
        return kg_per_mol / value
    return value / kg_per_mol if selector in (4, 5) else value


def _cold_value(fluid: ProcessFluid, end: ColdEnd, selector: int, t_celsius: float) -> float | None:
    c = chemical(fluid.cas)
    t_kelvin = t_celsius + KELVIN
    if selector in (3, 6):
        pressure = c.VaporPressure.calculate(t_kelvin, end.sources[1].method)
        eos = PR(Tc=c.Tc, Pc=c.Pc, omega=c.omega, T=t_kelvin, P=pressure)
        if not hasattr(eos, "V_g"):
            return None
        if selector == 3:
            return _finite_positive(eos.V_g / (c.MW / 1000.0))
        ideal = c.HeatCapacityGas.calculate(t_kelvin, end.sources[6].method)
        return _finite_positive((ideal + eos.Cp_dep_g) / (c.MW / 1000.0))
    source = end.sources[selector]
    prop = getattr(c, THERMO_PROPERTY[selector])
    result = _molar_to_si(c, selector, prop.calculate(t_kelvin, source.method))
    if source.joined:
        at_limit = _molar_to_si(c, selector, prop.calculate(end.limit + KELVIN, source.method))
        result *= value(fluid, selector, end.junction) / at_limit
    return _finite_positive(result)


def cold_source_text(fluid: ProcessFluid, end: ColdEnd, selector: int) -> str:
    if selector == 3:
        pressure = end.sources[1].text().removeprefix("thermo ")
        text = f"thermo Peng-Robinson vapour root at the vapour pressure ({pressure})"
    elif selector == 6:
        text = f"thermo ideal-gas {end.sources[6].method} + Peng-Robinson departure"
    else:
        text = end.sources[selector].text()
    return f"below {end.limit:.2f} °C, where CoolProp's equation of state ends, {text}"


# --- liquid viscosity chosen against measured points

# Fluids (by CAS number) whose liquid viscosity is chosen by comparing thermo's correlations
# with its measured points (the VDI Heat Atlas table) over the range: 1-propanol and
# 2-propanol, where the correlation the general rule picks (VDI PPDS) lies a quarter and more
# below those points at the hot end.
VISCOSITY_AGAINST_MEASURED_POINTS = ("71-23-8", "67-63-0")
MEASURED_POINTS = "VDI_TABULAR"
# A correlation within this share of every measured point in the range is taken over the whole
# range; where none is, the measured points themselves are, and below the first of them the
# correlation that lies nearest to them.
MEASURED_POINTS_TOLERANCE = 0.05


@dataclass(frozen=True)
class ViscosityChoice:
    points: tuple  # (t °C, viscosity Pa s): the measured points inside the range
    comparison: tuple  # (method, lowest, highest relative deviation from the points)
    method: str  # the correlation taken (over the whole range, or below the points)
    points_from: float | None  # °C: from here up, the measured points themselves

    def text(self) -> str:
        if self.points_from is None:
            return f"thermo {self.method}, chosen against thermo's measured points"
        return (f"thermo {MEASURED_POINTS}, the measured points, from {self.points_from:.1f} °C (ln mu' "
                f"interpolated in 1/T), below them {self.method}; chosen against the measured points")

    def note(self) -> str:
        ts = ", ".join(f"{t:.1f}" for t, _ in self.points)
        rows = "; ".join(f"{m} {_percent(lo)} to {_percent(hi)}" for m, lo, hi in self.comparison)
        taken = (f"{self.method} (within {MEASURED_POINTS_TOLERANCE:.0%} of every point)" if self.points_from is None
                 else f"the measured points themselves from {self.points_from:.1f} °C (no correlation lies within "
                      f"{MEASURED_POINTS_TOLERANCE:.0%} of all of them) and below them {self.method}, the "
                      f"correlation nearest to them")
        return (f"Liquid viscosity against thermo's measured points ({MEASURED_POINTS}) at {ts} °C, each "
                f"correlation as the fit samples it (thermo's Arrhenius extrapolation past its limits): {rows}. "
                f"Taken: {taken}.")


def _percent(share: float) -> str:
    return f"{round(share, 3) + 0.0:+.1%}"  # + 0.0: no "-0.0 %"


_VISCOSITY_CHOICES: dict[str, ViscosityChoice] = {}


def viscosity_choice(c: Chemical, t_low: float, t_high: float) -> ViscosityChoice:
    prop = c.ViscosityLiquid
    ts, values = prop.tabular_data[MEASURED_POINTS]
    points = tuple((t - KELVIN, v) for t, v in zip(ts, values) if t_low <= t - KELVIN <= t_high)
    saved = prop.method
    comparison = []
    for method in _candidates(prop):
        if is_estimation(method) or method in EQUATION_OF_STATE_FITS or method in TABULAR_METHODS:
            continue
        if not _plausible(prop, method, 7, t_low, t_high):
            continue
        prop.method = method
        deviations = [prop.T_dependent_property(t + KELVIN) / v - 1.0 for t, v in points]
        comparison.append((method, min(deviations), max(deviations)))
    prop.method = saved
    worst = {m: max(abs(lo), abs(hi)) for m, lo, hi in comparison}
    nearest = min(worst, key=worst.get)
    points_from = None if worst[nearest] <= MEASURED_POINTS_TOLERANCE else points[0][0]
    return ViscosityChoice(points, tuple(comparison), nearest, points_from)


# --- one entry for both libraries


def uses_coolprop(fluid: ProcessFluid, selector: int) -> bool:
    return fluid.coolprop is not None and coolprop_models(fluid.coolprop, selector)


def value(fluid: ProcessFluid, selector: int, t_celsius: float) -> float | None:
    end = cold_end(fluid)
    if end is not None and t_celsius < end.limit:
        return _cold_value(fluid, end, selector, t_celsius)
    if uses_coolprop(fluid, selector):
        return _coolprop_value(fluid.coolprop, selector, t_celsius)
    choice = _VISCOSITY_CHOICES.get(fluid.cas) if selector == 7 else None
    if choice is not None and choice.points_from is not None and t_celsius >= choice.points_from:
        return _finite_positive(chemical(fluid.cas).ViscosityLiquid.calculate(t_celsius + KELVIN, MEASURED_POINTS))
    return _thermo_value(chemical(fluid.cas), selector, t_celsius)


def source(fluid: ProcessFluid, selector: int) -> str:
    if uses_coolprop(fluid, selector):
        return f"CoolProp {CP.get_global_param_string('version')} {fluid.coolprop}"
    if selector == 7 and fluid.cas in _VISCOSITY_CHOICES:
        return _VISCOSITY_CHOICES[fluid.cas].text()
    return thermo_source(chemical(fluid.cas), selector)


def saturation_temperature(fluid: ProcessFluid, pressure: float) -> float:
    """t [°C] at which the source's vapour pressure is `pressure` [Pa]."""
    if fluid.coolprop is None:
        return thermo_saturation_temperature(chemical(fluid.cas), pressure)
    t = coolprop_saturation_temperature(fluid.coolprop, pressure)
    end = cold_end(fluid)
    if end is None or t >= end.limit:
        return t
    return _cold_saturation_temperature(chemical(fluid.cas), end.sources[1], pressure, min(t, end.low), end.limit)


def normal_boiling_point(fluid: ProcessFluid) -> tuple[float, str]:
    """The databank's normal boiling point [°C] and where it comes from."""
    if fluid.coolprop is not None:
        return coolprop_saturation_temperature(fluid.coolprop, 101325.0), "CoolProp"
    return chemical(fluid.cas).Tb - KELVIN, "chemicals databank Tb"


def sample(fluid: ProcessFluid, selector: int, temperatures: list[float]) -> Samples:
    """The property at the given temperatures (None where no source gives it)."""
    end = cold_end(fluid)
    warm = [t for t in temperatures if end is None or t >= end.limit]
    if end is not None and len(warm) < len(temperatures):
        warm = [end.junction] + warm  # the main source reaches down to where the cold one starts
    notes = []
    if not uses_coolprop(fluid, selector) and selector in THERMO_PROPERTY and selector != 1 and warm:
        c = chemical(fluid.cas)
        if selector == 7 and fluid.cas in VISCOSITY_AGAINST_MEASURED_POINTS:
            choice = viscosity_choice(c, min(warm), max(warm))
            _VISCOSITY_CHOICES[fluid.cas] = choice
            c.ViscosityLiquid.method = choice.method
            notes.append(choice.note())
        else:
            choose_method(c, selector, min(warm), max(warm))
    points = []
    for t in temperatures:
        v = value(fluid, selector, t)
        if v is not None:
            points.append((t, v))
    text = source(fluid, selector)
    limits = method_limits(fluid, selector)
    if (limits and warm and selector in SHAPE_METHODS and selector not in PHYSICALLY_EXTRAPOLATED
            and not is_estimation(getattr(chemical(fluid.cas), THERMO_PROPERTY[selector]).method)
            and (min(warm) < limits[0] or max(warm) > limits[1])):
        outside, edge = (min(warm), limits[0]) if min(warm) < limits[0] else (max(warm), limits[1])
        prop = getattr(chemical(fluid.cas), THERMO_PROPERTY[selector])
        text += f", past its limits joined to {_shape_method(prop, selector, outside + KELVIN, edge + KELVIN)}"
    junction = None
    if end is not None and min(temperatures) < end.limit:
        text += "; " + cold_source_text(fluid, end, selector)
        main, cold = value(fluid, selector, end.junction), _cold_value(fluid, end, selector, end.junction)
        junction = cold / main - 1.0
    return Samples(text, points, notes, junction)

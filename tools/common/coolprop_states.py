"""Saturated states from CoolProp, the reference library behind the property tables.

saturated_state(model, t_celsius) gives the thirteen saturation-table quantities of a fluid
(a fluid_map.FluidModel) at a temperature, in SI units, before any reference-state shift,
logarithm or rounding. Blends follow the tables' convention: the pressure and the liquid
columns belong to the bubble point at the temperature, the vapour columns to the dew-point
vapour at the same temperature (both of the blend's own composition).

Where CoolProp's flash fails close to a blend's critical point, the saturated phase is
taken from CoolProp's phase envelope of the blend (bubble or dew branch, interpolated in
temperature) and its properties are evaluated at that density and temperature.
Where CoolProp's transport model of a mixture fails at a temperature, the value is the mean
of the model at 0.05 K either side; where it has no model at all, transport_by_mixing_rules
gives the textbook mixing rules over CoolProp's pure components.
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass

import CoolProp.CoolProp as CP

KELVIN = 273.15

_states: dict[tuple, CP.AbstractState] = {}
_envelopes: dict[tuple, object] = {}


def _key(model) -> tuple:
    return (model.state, model.mass_fractions, getattr(model, "binary_parameters", ()))


def _new_state(name: str) -> CP.AbstractState:
    """A HEOS state; binary pairs without CoolProp interaction parameters get CoolProp's
    Lorentz-Berthelot mixing rule."""
    for _ in range(20):
        try:
            return CP.AbstractState("HEOS", name)
        except ValueError as error:
            pair = re.search(r"binary pair \[([^,\]]+),([^\]]+)\]", str(error))
            if not pair:
                raise
            CP.apply_simple_mixing_rule(pair.group(1), pair.group(2), "Lorentz-Berthelot")
    raise RuntimeError(f"cannot set up {name}")


def _mixing_rule_for_all_pairs(names: list[str]) -> None:
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            cas_a = CP.get_fluid_param_string(a, "CAS")
            cas_b = CP.get_fluid_param_string(b, "CAS")
            try:
                CP.get_mixture_binary_pair_data(cas_a, cas_b, "name1")
            except ValueError:
                try:
                    CP.get_mixture_binary_pair_data(cas_b, cas_a, "name1")
                except ValueError:
                    CP.apply_simple_mixing_rule(cas_a, cas_b, "Lorentz-Berthelot")


def _set_pair_parameter(first: str, second: str, parameter: str, value: float) -> None:
    """Sets a binary interaction parameter, in whichever CAS order CoolProp keeps the pair."""
    cas = [CP.get_fluid_param_string(first, "CAS"), CP.get_fluid_param_string(second, "CAS")]
    for a, b in (cas, cas[::-1]):
        try:
            CP.set_mixture_binary_pair_data(a, b, parameter, value)
            return
        except ValueError:
            continue
    raise ValueError(f"no binary pair {first} / {second}")


def state_of(model) -> CP.AbstractState:
    """The cached CoolProp state of a FluidModel (composition set)."""
    key = _key(model)
    if key not in _states:
        if model.mass_fractions:
            names = [name for name, _ in model.mass_fractions]
            _mixing_rule_for_all_pairs(names)
            for first, second, parameter, value in getattr(model, "binary_parameters", ()):
                _set_pair_parameter(first, second, parameter, value)
            state = _new_state("&".join(names))
            moles = [w / CP.PropsSI("M", name) for name, w in model.mass_fractions]
            state.set_mole_fractions([n / sum(moles) for n in moles])
        else:
            state = _new_state(model.state)
        _states[key] = state
    return _states[key]


def pure_state(name: str) -> CP.AbstractState:
    return state_of(_Named(name))


@dataclass(frozen=True)
class _Named:
    state: str
    mass_fractions: tuple = ()


def is_mixture(model) -> bool:
    return len(state_of(model).fluid_names()) > 1


def components(model) -> list[tuple[str, float, float]]:
    """(name, mole fraction, molar mass kg/mol) of each component."""
    state = state_of(model)
    names = state.fluid_names()
    return [(n, x, CP.PropsSI("M", n)) for n, x in zip(names, state.get_mole_fractions())]


def _envelope_phase(model, t_kelvin: float, quality: int) -> CP.AbstractState:
    """The bulk phase on the bubble (0) or dew (1) branch of the blend's phase envelope."""
    key = _key(model)
    state = state_of(model)
    if key not in _envelopes:
        state.build_phase_envelope("")
        _envelopes[key] = state.get_phase_envelope_data()
    envelope = _envelopes[key]
    branch = [i for i in range(len(envelope.T)) if round(envelope.Q[i]) == quality]
    # The branch from its cold end up to the cricondentherm, where T rises.
    points = sorted({(envelope.T[i], envelope.p[i],
                      envelope.rhomolar_vap[i] if quality == 1 else envelope.rhomolar_liq[i]) for i in branch})
    for (t1, p1, r1), (t2, p2, r2) in zip(points, points[1:]):
        if t1 <= t_kelvin <= t2 and t2 > t1:
            f = (t_kelvin - t1) / (t2 - t1)
            rho = math.exp(math.log(r1) + f * (math.log(r2) - math.log(r1)))
            state.specify_phase(CP.iphase_liquid if quality == 0 else CP.iphase_gas)
            state.update(CP.DmolarT_INPUTS, rho, t_kelvin)
            state.unspecify_phase()
            return state
    raise ValueError(f"{model.state}: {t_kelvin} K outside the phase envelope")


def saturated_phase(model, t_kelvin: float, quality: int) -> CP.AbstractState:
    """The state positioned on the saturated liquid (0, bubble) or vapour (1, dew) at T."""
    state = state_of(model)
    try:
        state.update(CP.QT_INPUTS, quality, t_kelvin)
        return state
    except ValueError:
        if not is_mixture(model):
            raise
        return _envelope_phase(model, t_kelvin, quality)


def _value(getter) -> float | None:
    try:
        value = getter()
    except ValueError:
        return None
    if value is None or not math.isfinite(value) or value <= 0:
        return None
    return value


def _transport_at(model, t_kelvin: float, quality: int, what: str) -> float | None:
    def read(t):
        state = saturated_phase(model, t, quality)
        return state.viscosity() if what == "viscosity" else state.conductivity()

    value = _value(lambda: read(t_kelvin))
    if value is None and is_mixture(model):
        around = [_value(lambda: read(t_kelvin - 0.05)), _value(lambda: read(t_kelvin + 0.05))]
        if all(v is not None for v in around):
            value = sum(around) / 2
    return value


def _wilke(fractions: list[float], masses: list[float], viscosities: list[float],
           values: list[float]) -> float:
    """Wilke's rule for a gas mixture (values = viscosities), or the Mason-Saxena form of
    Wassiljewa's rule with the same interaction factors (values = conductivities)."""
    total = 0.0
    for i, xi in enumerate(fractions):
        denominator = 0.0
        for j, xj in enumerate(fractions):
            phi = (1 + math.sqrt(viscosities[i] / viscosities[j]) * (masses[j] / masses[i]) ** 0.25) ** 2 / math.sqrt(
                8 * (1 + masses[i] / masses[j]))
            denominator += xj * phi
        total += xi * values[i] / denominator
    return total


def _component_phase(name: str, t_kelvin: float, p: float, quality: int) -> CP.AbstractState:
    """A pure component at the blend's temperature: its saturated phase, or the single phase
    at the blend's pressure where it cannot be saturated there."""
    state = pure_state(name)
    if t_kelvin < state.T_critical():
        saturation_pressure = _value(lambda: (state.update(CP.QT_INPUTS, 0, t_kelvin), state.p())[1])
        if quality == 1 and saturation_pressure is not None and p < saturation_pressure:
            state.update(CP.PT_INPUTS, p, t_kelvin)  # superheated at the dew pressure
            return state
        state.update(CP.QT_INPUTS, quality, t_kelvin)
        return state
    state.update(CP.PT_INPUTS, p, t_kelvin)
    return state


def transport_by_mixing_rules(model, t_celsius: float) -> dict[str, float]:
    """Viscosity and conductivity of a blend's saturated liquid and vapour from its pure
    components: liquid ln mu = sum x_i ln mu_i, liquid k = sum w_i k_i (mass fractions),
    (Filippov's rule for a binary), vapour mu by Wilke's rule and vapour k by
    Wassiljewa-Mason-Saxena (None when a component has no vapour conductivity); each component at
    the blend's temperature, saturated (or at the blend's bubble / dew pressure where it is
    supercritical or would not condense)."""
    t_kelvin = t_celsius + KELVIN
    parts = components(model)
    bubble = saturated_phase(model, t_kelvin, 0).p()
    dew = saturated_phase(model, t_kelvin, 1).p()
    x = [f for _, f, _ in parts]
    masses = [m for _, _, m in parts]
    w = [f * m / sum(fi * mi for fi, mi in zip(x, masses)) for f, m in zip(x, masses)]
    mu_l, k_l, mu_v, k_v = [], [], [], []
    for name, _, _ in parts:
        liquid = _component_phase(name, t_kelvin, bubble, 0)
        mu_l.append(liquid.viscosity())
        k_l.append(_value(liquid.conductivity) or sato_riedel_liquid_conductivity(name, t_kelvin))
        vapour = _component_phase(name, t_kelvin, dew, 1)
        mu_v.append(vapour.viscosity())
        k_v.append(_value(vapour.conductivity))
    if len(parts) == 2:  # Filippov's rule for a binary liquid
        k_liquid = w[0] * k_l[0] + w[1] * k_l[1] - 0.72 * w[0] * w[1] * abs(k_l[1] - k_l[0])
    else:
        k_liquid = sum(wi * k for wi, k in zip(w, k_l))
    return {
        "mu_liquid": math.exp(sum(xi * math.log(m) for xi, m in zip(x, mu_l))),
        "k_liquid": k_liquid,
        "mu_vapour": _wilke(x, masses, mu_v, mu_v),
        "k_vapour": None if None in k_v else _wilke(x, masses, mu_v, k_v),
    }


def sato_riedel_liquid_conductivity(name: str, t_kelvin: float) -> float:
    """Sato-Riedel estimate of a liquid's thermal conductivity [W/(m K)], for a component
    that CoolProp has no conductivity model for:
    k = 1.11 / sqrt(M [g/mol]) * (3 + 20 (1 - Tr)^(2/3)) / (3 + 20 (1 - Tbr)^(2/3))."""
    molar_mass = CP.PropsSI("M", name) * 1000
    t_critical = CP.PropsSI("Tcrit", name)
    t_boiling = CP.PropsSI("T", "P", 101325, "Q", 0, name)
    reduced = (1 - t_kelvin / t_critical) ** (2 / 3)
    reduced_boiling = (1 - t_boiling / t_critical) ** (2 / 3)
    return 1.11 / math.sqrt(molar_mass) * (3 + 20 * reduced) / (3 + 20 * reduced_boiling)


def surface_tension(model, t_celsius: float) -> float | None:
    """CoolProp's surface tension; for a mixture, which CoolProp does not model, the
    mole-fraction average of the components' values at the same temperature (a component
    above its critical temperature contributes 0)."""
    t_kelvin = t_celsius + KELVIN
    if not is_mixture(model):
        return _value(lambda: saturated_phase(model, t_kelvin, 0).surface_tension())
    total = 0.0
    for name, x, _ in components(model):
        state = pure_state(name)
        if t_kelvin >= state.T_critical():
            continue
        state.update(CP.QT_INPUTS, 0, t_kelvin)
        total += x * state.surface_tension()
    return total


@dataclass
class SaturatedState:
    """The thirteen quantities in SI units, logarithms not yet taken."""

    t: float  # °C
    p: float  # Pa (bubble pressure for a blend)
    rho_liquid: float  # kg/m³
    v_vapour: float  # m³/kg (dew-point vapour)
    h_liquid: float  # J/kg, library reference
    h_vapour: float  # J/kg, library reference
    cp_liquid: float  # J/(kg K)
    cp_vapour: float  # J/(kg K)
    mu_liquid: float | None  # Pa s
    mu_vapour: float | None  # Pa s
    k_liquid: float | None  # W/(m K)
    k_vapour: float | None  # W/(m K)
    sigma: float | None  # N/m


def _transport_model(model):
    return _Named(model.transport) if model.transport else model


def saturated_state(model, t_celsius: float) -> SaturatedState:
    """The saturated state of `model` (a FluidModel) at t_celsius."""
    t_kelvin = t_celsius + KELVIN
    liquid = saturated_phase(model, t_kelvin, 0)
    p, rho_liquid, h_liquid, cp_liquid = liquid.p(), liquid.rhomass(), liquid.hmass(), liquid.cpmass()
    vapour = saturated_phase(model, t_kelvin, 1)
    v_vapour, h_vapour, cp_vapour = 1.0 / vapour.rhomass(), vapour.hmass(), vapour.cpmass()

    transport = _transport_model(model)
    mu_liquid = _transport_at(transport, t_kelvin, 0, "viscosity")
    k_liquid = _transport_at(transport, t_kelvin, 0, "conductivity")
    mu_vapour = _transport_at(transport, t_kelvin, 1, "viscosity")
    k_vapour = _transport_at(transport, t_kelvin, 1, "conductivity")
    sigma = surface_tension(_Named(model.surface_tension) if model.surface_tension else model, t_celsius)
    return SaturatedState(t_celsius, p, rho_liquid, v_vapour, h_liquid, h_vapour, cp_liquid, cp_vapour,
                          mu_liquid, mu_vapour, k_liquid, k_vapour, sigma)


def bubble_temperature(model, p: float) -> float:
    """Bubble-point temperature in °C at the pressure p [Pa]."""
    state = state_of(model)
    state.update(CP.PQ_INPUTS, p, 0)
    return state.T() - KELVIN


# --- Superheated vapour (the superheated-vapour tables; tools/superheat).


@dataclass
class VapourState:
    """Density, enthalpy, specific heat and transport of a vapour state, SI units, library
    enthalpy reference; mu and k None where no model gives them."""

    t: float  # °C
    p: float  # Pa
    rho: float  # kg/m³
    h: float  # J/kg
    cp: float  # J/(kg K)
    mu: float | None  # Pa s
    k: float | None  # W/(m K)


def _gas_phase(state: CP.AbstractState, p: float, t_kelvin: float) -> CP.AbstractState:
    """The state at (p, T) as a single gas phase, without a phase-split search."""
    state.specify_phase(CP.iphase_gas)
    try:
        state.update(CP.PT_INPUTS, p, t_kelvin)
    finally:
        state.unspecify_phase()
    return state


def _vapour_transport_by_mixing_rules(model, p: float, t_kelvin: float) -> tuple[float | None, float | None]:
    """A blend's vapour viscosity (Wilke) and conductivity (Wassiljewa-Mason-Saxena) from its
    components as gases at the blend's pressure and temperature (None where a component has
    no conductivity model)."""
    parts = components(model)
    x = [f for _, f, _ in parts]
    masses = [m for _, _, m in parts]
    mu, k = [], []
    for name, _, _ in parts:
        gas = _gas_phase(pure_state(name), p, t_kelvin)
        mu.append(gas.viscosity())
        k.append(_value(gas.conductivity))
    return _wilke(x, masses, mu, mu), None if None in k else _wilke(x, masses, mu, k)


def superheated_state(model, p: float, t_celsius: float) -> VapourState:
    """The vapour of `model` (a FluidModel) at p [Pa] and t_celsius, above its dew point.
    Transport comes from the model's transport fluid (see FluidModel); where CoolProp has no
    transport for a blend at that state, from the mixing rules over its components."""
    t_kelvin = t_celsius + KELVIN
    state = _gas_phase(state_of(model), p, t_kelvin)
    rho, h, cp = state.rhomass(), state.hmass(), state.cpmass()
    transport = _transport_model(model)
    carrier = _gas_phase(state_of(transport), p, t_kelvin) if transport is not model else state
    mu, k = _value(carrier.viscosity), _value(carrier.conductivity)
    if (mu is None or k is None) and is_mixture(transport):
        mixed_mu, mixed_k = _vapour_transport_by_mixing_rules(transport, p, t_kelvin)
        mu = mixed_mu if mu is None else mu
        k = mixed_k if k is None else k
    return VapourState(t_celsius, p, rho, h, cp, mu, k)


def saturated_vapour_state(model, t_celsius: float) -> VapourState:
    """The saturated (for a blend: dew-point) vapour at t_celsius, with the transport values
    that saturated_state gives for it."""
    t_kelvin = t_celsius + KELVIN
    vapour = saturated_phase(model, t_kelvin, 1)
    p, rho, h, cp = vapour.p(), vapour.rhomass(), vapour.hmass(), vapour.cpmass()
    transport = _transport_model(model)
    mu = _transport_at(transport, t_kelvin, 1, "viscosity")
    k = _transport_at(transport, t_kelvin, 1, "conductivity")
    return VapourState(t_celsius, p, rho, h, cp, mu, k)

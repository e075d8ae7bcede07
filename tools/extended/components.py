"""Transport properties and surface tension of pure fluids, for the extended tables.

CoolProp first. Where CoolProp has no model for a column, or its model fails at any
temperature asked for (below the fluid's triple point, or the vapour models of a few
refrigerants at low temperatures), the whole column comes from one correlation of the
'thermo' package instead: its REFPROP fit for the fluid (liquid viscosity and conductivity
of the saturated liquid, surface tension, viscosity and conductivity of the dilute gas),
continued by thermo's own extrapolation outside its fitted range. The vapour is no dilute
gas near its critical point: its viscosity and conductivity add the dense-gas terms of
Lohrenz, Bray and Clark and of Stiel and Thodos ('chemicals') at CoolProp's density of the
vapour, with CoolProp's critical constants. A column is never patched point by point from
two sources.
"""

from __future__ import annotations

import math
import warnings
from functools import lru_cache

import CoolProp.CoolProp as CP

KELVIN = 273.15

# What each column asks of CoolProp's state and of thermo.
LIQUID_VISCOSITY, LIQUID_CONDUCTIVITY, VAPOUR_VISCOSITY, VAPOUR_CONDUCTIVITY, SURFACE_TENSION = (
    "mu_liquid", "k_liquid", "mu_vapour", "k_vapour", "sigma")
COLUMNS = (LIQUID_VISCOSITY, LIQUID_CONDUCTIVITY, VAPOUR_VISCOSITY, VAPOUR_CONDUCTIVITY, SURFACE_TENSION)
THERMO_CORRELATION = "REFPROP_FIT"
# thermo's correlations fitted to measured data for one fluid (not estimation methods); the
# others that a column may be taken from where the REFPROP fit breaks its course.
DATA_CORRELATIONS = ("REFPROP_FIT", "VDI_PPDS", "DIPPR_PERRY_8E", "VDI_TABULAR")

_states: dict[str, CP.AbstractState] = {}


def _state(name: str) -> CP.AbstractState:
    if name not in _states:
        _states[name] = CP.AbstractState("HEOS", name)
    return _states[name]


def _positive(value: float | None) -> float | None:
    if value is None or not math.isfinite(value) or value <= 0:
        return None
    return value


def _coolprop_value(name: str, column: str, t_kelvin: float, pressure: float | None) -> float | None:
    """CoolProp's value of the column at t_kelvin: the saturated liquid or vapour; a liquid
    above the critical temperature, or a vapour whose saturation pressure lies above
    `pressure` (a blend's dew pressure), at (pressure, T) instead. None where it fails."""
    state = _state(name)
    try:
        if column == SURFACE_TENSION:
            if t_kelvin >= state.T_critical():
                return 0.0
            state.update(CP.QT_INPUTS, 0, t_kelvin)
            return _positive(state.surface_tension())
        liquid = column in (LIQUID_VISCOSITY, LIQUID_CONDUCTIVITY)
        if t_kelvin >= state.T_critical():
            state.update(CP.PT_INPUTS, pressure, t_kelvin)
        else:
            state.update(CP.QT_INPUTS, 0 if liquid else 1, t_kelvin)
            if not liquid and pressure is not None and pressure < state.p():
                state.specify_phase(CP.iphase_gas)
                try:
                    state.update(CP.PT_INPUTS, pressure, t_kelvin)
                finally:
                    state.unspecify_phase()
        viscosity = column in (LIQUID_VISCOSITY, VAPOUR_VISCOSITY)
        return _positive(state.viscosity() if viscosity else state.conductivity())
    except ValueError:
        return None


@lru_cache(maxsize=None)
def _thermo_chemical(name: str):
    from thermo import Chemical  # imported on demand: it loads its data banks

    return Chemical(CP.get_fluid_param_string(name, "CAS"))


def _vapour_molar_volume(name: str, t_kelvin: float, pressure: float | None) -> float | None:
    """CoolProp's molar volume (m³/mol) of the vapour that _coolprop_value describes; None
    where CoolProp cannot place it (below the triple point: a dilute gas there)."""
    state = _state(name)
    try:
        if t_kelvin >= state.T_critical():
            state.update(CP.PT_INPUTS, pressure, t_kelvin)
        else:
            state.update(CP.QT_INPUTS, 1, t_kelvin)
            if pressure is not None and pressure < state.p():
                state.specify_phase(CP.iphase_gas)
                try:
                    state.update(CP.PT_INPUTS, pressure, t_kelvin)
                finally:
                    state.unspecify_phase()
        return 1.0 / state.rhomolar()
    except ValueError:
        return None


def _dense_gas(name: str, column: str, t_kelvin: float, dilute: float, molar_volume: float) -> float:
    """The vapour's viscosity (Lohrenz-Bray-Clark residual) or conductivity (Stiel-Thodos)
    at the molar volume, from its dilute-gas value."""
    from chemicals.thermal_conductivity import Stiel_Thodos_dense

    state = _state(name)
    t_critical, p_critical = state.T_critical(), state.p_critical()
    v_critical = 1.0 / state.rhomolar_critical()
    molar_mass = state.molar_mass() * 1000  # g/mol
    if column == VAPOUR_CONDUCTIVITY:
        z_critical = p_critical * v_critical / (CP.get_config_double(CP.R_U_CODATA) * t_critical)
        return Stiel_Thodos_dense(t_kelvin, molar_mass, t_critical, p_critical, v_critical, z_critical,
                                  molar_volume, dilute)
    reduced_density = v_critical / molar_volume
    xi = t_critical ** (1 / 6) * molar_mass ** -0.5 * (p_critical / 101325) ** (-2 / 3)
    poly = (0.1023 + 0.023364 * reduced_density + 0.058533 * reduced_density ** 2
            - 0.040758 * reduced_density ** 3 + 0.0093724 * reduced_density ** 4)
    return dilute + (poly ** 4 - 1e-4) / xi * 1e-3  # centipoise to Pa s


def _thermo_model(name: str, column: str):
    chemical = _thermo_chemical(name)
    return {LIQUID_VISCOSITY: chemical.ViscosityLiquid, LIQUID_CONDUCTIVITY: chemical.ThermalConductivityLiquid,
            VAPOUR_VISCOSITY: chemical.ViscosityGas, VAPOUR_CONDUCTIVITY: chemical.ThermalConductivityGas,
            SURFACE_TENSION: chemical.SurfaceTension}[column]


def thermo_methods(name: str, column: str) -> list[str]:
    """thermo's data correlations for the fluid's column, sorted."""
    return sorted(set(_thermo_model(name, column).all_methods) & set(DATA_CORRELATIONS))


def thermo_value(name: str, column: str, t_kelvin: float, pressure: float | None = None,
                 method: str = THERMO_CORRELATION) -> float:
    """The 'thermo' correlation of the column at t_kelvin; the vapour's with its dense-gas term
    (at `pressure`, a blend's dew pressure, where _coolprop_value takes the vapour there)."""
    model = _thermo_model(name, column)
    if column == SURFACE_TENSION and t_kelvin >= CP.PropsSI("Tcrit", name):
        return 0.0
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        model.method = method
        value = model.T_dependent_property(t_kelvin)
    if value is None or not math.isfinite(value) or (value <= 0 and column != SURFACE_TENSION):
        raise ValueError(f"{name}: no {column} from thermo's {method} at {t_kelvin} K")
    if column == SURFACE_TENSION:
        return max(value, 0.0)
    if column in (VAPOUR_VISCOSITY, VAPOUR_CONDUCTIVITY):
        molar_volume = _vapour_molar_volume(name, t_kelvin, pressure)
        if molar_volume is not None:
            return _dense_gas(name, column, t_kelvin, value, molar_volume)
    return value


def column_source(name: str, column: str, temperatures: tuple[float, ...],
                  pressures: tuple[float | None, ...] | None = None) -> str:
    """'CoolProp' when CoolProp gives the column at every temperature, else 'thermo'."""
    pressures = pressures or (None,) * len(temperatures)
    for t, p in zip(temperatures, pressures):
        if _coolprop_value(name, column, t + KELVIN, p) is None:
            return "thermo"
    return "CoolProp"


def ranked_thermo_methods(name: str, column: str, anchors: dict[float, float]) -> list[str]:
    """thermo's data correlations for the column, closest to the published values `anchors`
    (°C -> value; least squares in the logarithm) first; those that fail there left out."""
    ranked = []
    for method in thermo_methods(name, column):
        try:
            misfit = sum(math.log(thermo_value(name, column, t + KELVIN, method=method) / value) ** 2
                         for t, value in anchors.items())
        except (ValueError, ZeroDivisionError, TypeError):
            continue
        ranked.append((misfit, method))
    return [method for _, method in sorted(ranked)]


def column_values(name: str, column: str, temperatures: tuple[float, ...],
                  pressures: tuple[float | None, ...] | None = None) -> tuple[list[float], str]:
    """The column at the temperatures (°C) from one source, and that source's name."""
    pressures = pressures or (None,) * len(temperatures)
    source = column_source(name, column, temperatures, pressures)
    if source == "CoolProp":
        values = [_coolprop_value(name, column, t + KELVIN, p) for t, p in zip(temperatures, pressures)]
    else:
        values = [thermo_value(name, column, t + KELVIN, p) for t, p in zip(temperatures, pressures)]
        source = f"thermo {THERMO_CORRELATION}"
    return [float(v) for v in values], source

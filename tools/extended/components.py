"""Transport properties and surface tension of pure fluids, for the extended tables.

CoolProp first. Where CoolProp has no model for a column, or its model fails at any
temperature asked for (below the fluid's triple point, or the vapour models of a few
refrigerants at low temperatures), the whole column comes from one correlation of the
'thermo' package instead: its REFPROP fit for the fluid (liquid viscosity and conductivity
of the saturated liquid, viscosity and conductivity of the dilute gas, surface tension),
continued by thermo's own extrapolation outside its fitted range. A column is never
patched point by point from two sources.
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


def thermo_value(name: str, column: str, t_kelvin: float) -> float:
    """The 'thermo' correlation of the column at t_kelvin (dilute gas for the vapour)."""
    chemical = _thermo_chemical(name)
    model = {LIQUID_VISCOSITY: chemical.ViscosityLiquid, LIQUID_CONDUCTIVITY: chemical.ThermalConductivityLiquid,
             VAPOUR_VISCOSITY: chemical.ViscosityGas, VAPOUR_CONDUCTIVITY: chemical.ThermalConductivityGas,
             SURFACE_TENSION: chemical.SurfaceTension}[column]
    if column == SURFACE_TENSION and t_kelvin >= CP.PropsSI("Tcrit", name):
        return 0.0
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        model.method = THERMO_CORRELATION
        value = model.T_dependent_property(t_kelvin)
    if value is None or not math.isfinite(value):
        raise ValueError(f"{name}: no {column} from thermo at {t_kelvin} K")
    return max(value, 0.0) if column == SURFACE_TENSION else value


def column_source(name: str, column: str, temperatures: tuple[float, ...],
                  pressures: tuple[float | None, ...] | None = None) -> str:
    """'CoolProp' when CoolProp gives the column at every temperature, else 'thermo'."""
    pressures = pressures or (None,) * len(temperatures)
    for t, p in zip(temperatures, pressures):
        if _coolprop_value(name, column, t + KELVIN, p) is None:
            return "thermo"
    return "CoolProp"


def column_values(name: str, column: str, temperatures: tuple[float, ...],
                  pressures: tuple[float | None, ...] | None = None) -> tuple[list[float], str]:
    """The column at the temperatures (°C) from one source, and that source's name."""
    pressures = pressures or (None,) * len(temperatures)
    source = column_source(name, column, temperatures, pressures)
    if source == "CoolProp":
        values = [_coolprop_value(name, column, t + KELVIN, p) for t, p in zip(temperatures, pressures)]
    else:
        values = [thermo_value(name, column, t + KELVIN) for t in temperatures]
    return [float(v) for v in values], source

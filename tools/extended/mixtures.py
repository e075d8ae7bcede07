"""CoolProp's predefined blends for the extended saturation tables.

A blend is CoolProp's predefined mixture of its name ("R402A.mix"). Pairs that CoolProp has
no interaction parameters for get its Lorentz-Berthelot rule. A blend may carry one fitted
interaction parameter (first, second, parameter, value): it is applied when the blend's state is made, over
the pair parameters CoolProp ships, which every other blend sees unchanged.

Saturation follows the tables' convention: pressure and liquid at the bubble point at the
temperature, vapour columns for the dew-point vapour at the same temperature. CoolProp's
own flash is used where it gives a two-phase answer (liquid denser than the incipient
vapour); close to the critical point, where it fails or lands on a false root, the
saturation curve is followed from 40 K below by continuation: each step starts from the
previous solution extrapolated linearly in T (ln p, densities, phase compositions).
"""

from __future__ import annotations

import math
import re

import CoolProp.CoolProp as CP

KELVIN = 273.15
PARAMETERS = ("betaT", "gammaT", "betaV", "gammaV", "F")


def _cas(name: str) -> str:
    return CP.get_fluid_param_string(name, "CAS")


def _pair_key(first: str, second: str) -> tuple[str, str] | None:
    """The CAS pair in the order in which CoolProp keeps its parameters, None without any."""
    a, b = _cas(first), _cas(second)
    for pair in ((a, b), (b, a)):
        try:
            CP.get_mixture_binary_pair_data(pair[0], pair[1], "name1")
            return pair
        except ValueError:
            continue
    return None


_shipped: dict[tuple[str, str], dict[str, float]] = {}


def ensure_pair(first: str, second: str) -> tuple[str, str]:
    """The pair's key; a pair without CoolProp parameters gets the Lorentz-Berthelot rule.
    The parameters as first seen are remembered, so that they can be restored."""
    key = _pair_key(first, second)
    if key is None:
        CP.apply_simple_mixing_rule(_cas(first), _cas(second), "Lorentz-Berthelot")
        key = _pair_key(first, second)
        assert key is not None
    if key not in _shipped:
        values = {}
        for parameter in PARAMETERS:
            try:
                values[parameter] = float(CP.get_mixture_binary_pair_data(key[0], key[1], parameter))
            except ValueError:
                pass
        _shipped[key] = values
    return key


def shipped_value(first: str, second: str, parameter: str) -> float:
    """CoolProp's own value of a pair parameter (its Lorentz-Berthelot value where it has none)."""
    return _shipped[ensure_pair(first, second)][parameter]


def component_names(blend: str) -> list[str]:
    """The components of a predefined blend, in CoolProp's order."""
    for _ in range(20):
        try:
            return list(CP.AbstractState("HEOS", blend).fluid_names())
        except ValueError as error:
            pair = re.search(r"binary pair \[([^,\]]+),([^\]]+)\]", str(error))
            if not pair:
                raise
            CP.apply_simple_mixing_rule(pair.group(1), pair.group(2), "Lorentz-Berthelot")
    raise RuntimeError(f"cannot set up {blend}")


def make_state(blend: str, parameters: tuple[tuple[str, str, str, float], ...] = ()) -> CP.AbstractState:
    """A fresh HEOS state of the predefined blend with the shipped pair parameters (or the
    Lorentz-Berthelot rule) and the blend's own fitted parameters on top."""
    names = component_names(blend)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            key = ensure_pair(a, b)
            for parameter, value in _shipped[key].items():
                CP.set_mixture_binary_pair_data(key[0], key[1], parameter, value)
    for first, second, parameter, value in parameters:
        key = ensure_pair(first, second)
        CP.set_mixture_binary_pair_data(key[0], key[1], parameter, value)
    state = CP.AbstractState("HEOS", blend)
    # Leave the library as shipped for whoever makes the next state.
    for first, second, parameter, _ in parameters:
        key = ensure_pair(first, second)
        CP.set_mixture_binary_pair_data(key[0], key[1], parameter, _shipped[key][parameter])
    return state


def _snapshot(state: CP.AbstractState, t_kelvin: float) -> dict:
    return {"T": t_kelvin, "p": state.p(),
            "rl": state.saturated_liquid_keyed_output(CP.iDmolar),
            "rv": state.saturated_vapor_keyed_output(CP.iDmolar),
            "x": list(state.mole_fractions_liquid()), "y": list(state.mole_fractions_vapor())}


def _extrapolated_guess(a: dict, b: dict, t_kelvin: float) -> CP.PyGuessesStructure:
    f = (t_kelvin - b["T"]) / (b["T"] - a["T"])
    guess = CP.PyGuessesStructure()
    guess.T = t_kelvin
    guess.p = math.exp(math.log(b["p"]) + f * (math.log(b["p"]) - math.log(a["p"])))
    guess.rhomolar_liq = b["rl"] + f * (b["rl"] - a["rl"])
    guess.rhomolar_vap = b["rv"] + f * (b["rv"] - a["rv"])
    guess.x = [xb + f * (xb - xa) for xa, xb in zip(a["x"], b["x"])]
    guess.y = [yb + f * (yb - ya) for ya, yb in zip(a["y"], b["y"])]
    return guess


def _two_phase(state: CP.AbstractState) -> bool:
    return state.saturated_liquid_keyed_output(CP.iDmolar) > 1.2 * state.saturated_vapor_keyed_output(CP.iDmolar)


def _continued(state: CP.AbstractState, t_kelvin: float, quality: int, step: float = 1.0) -> None:
    start = t_kelvin - 40.0
    while True:
        try:
            state.update(CP.QT_INPUTS, quality, start)
            break
        except ValueError:
            start -= 10.0
            if start < t_kelvin - 150.0:
                raise
    points = [_snapshot(state, start)]
    state.update(CP.QT_INPUTS, quality, start + step)
    points.append(_snapshot(state, start + step))
    t = start + step
    while t < t_kelvin - 1e-9:
        h = min(step, t_kelvin - t)
        while True:
            target = t + h
            try:
                state.update_with_guesses(CP.QT_INPUTS, quality, target,
                                          _extrapolated_guess(points[-2], points[-1], target))
                break
            except ValueError:
                h /= 2
                if h < 1e-3:
                    raise
        points.append(_snapshot(state, target))
        t = target


def saturate(state: CP.AbstractState, t_kelvin: float, quality: int) -> CP.AbstractState:
    """Positions the blend's state on its bubble (0) or dew (1) point at t_kelvin."""
    try:
        state.update(CP.QT_INPUTS, quality, t_kelvin)
        if _two_phase(state):
            return state
    except ValueError:
        pass
    _continued(state, t_kelvin, quality)
    return state


def mole_fractions(state: CP.AbstractState) -> list[float]:
    return list(state.get_mole_fractions())

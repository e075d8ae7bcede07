"""What every fit must fulfil over its fluid's range, the same checks the program's data
test makes: directions, signs, and the agreement of the saturation temperature (selector 12)
with the saturation pressure (selector 1).

Range: 0 to 100 °C for fluids 1 to 25; for 26 to 76 from where selector 12 gives 10 kPa to
where it gives 1 MPa.
"""

from __future__ import annotations

import math

from .fitting import evaluate

RISING = (1, 6, 8, 10)
FALLING = (2, 3, 4, 7, 11)
POSITIVE = (2, 4, 5, 6, 8, 9, 10, 11)
INVERSION_LIMIT_K = 2.0
GRID_POINTS = 201
# Carboxylic acids, whose saturated vapour is partly dimerised: their latent heat passes a
# maximum inside the range (formic acid at about 180 °C, propionic acid at about 110 °C) or
# still rises at its end (acetic acid), and their fits follow that.
LATENT_HEAT_NOT_FALLING = (5, 33, 64)


def boiling_point_limit(fluid: int) -> float:
    """How far selector 12 at 101325 Pa may lie from where selector 1 gives 101325 Pa [K]."""
    return 1.0 if fluid <= 25 else 1.52 if fluid <= 50 else 4.5


def check_range(fluid: int, fits) -> tuple[float, float]:
    if fluid <= 25:
        return 0.0, 100.0
    return evaluate(fits[12], 12, 1.0e4), evaluate(fits[12], 12, 1.0e6)


def temperature_at(fits, pressure: float, low: float, high: float) -> float:
    """Where selector 1 gives `pressure`, by bisection between low and high [°C]."""
    for _ in range(200):
        middle = 0.5 * (low + high)
        if evaluate(fits[1], 1, middle) < pressure:
            low = middle
        else:
            high = middle
    return 0.5 * (low + high)


def problems(fluid: int, fits) -> list[tuple[int, str]]:
    """(selector, what fails) for each check that the fits of one fluid fail."""
    found: list[tuple[int, str]] = []
    low, high = check_range(fluid, fits)
    grid = [low + (high - low) * i / (GRID_POINTS - 1) for i in range(GRID_POINTS)]
    for selector in range(1, 12):
        values = [evaluate(fits[selector], selector, t) for t in grid]
        steps = list(zip(grid, values, values[1:]))
        if selector in RISING and any(b <= a for _, a, b in steps):
            found.append((selector, "does not rise over the range"))
        if selector in FALLING and not (selector == 4 and fluid in LATENT_HEAT_NOT_FALLING):
            start = max(low, 0.0) if (fluid, selector) == (54, 7) else low
            if any(b >= a for t, a, b in steps if t >= start):
                found.append((selector, "does not fall over the range"))
        if selector in POSITIVE and min(values) <= 0:
            found.append((selector, "is not positive over the range"))
    p_low, p_high = evaluate(fits[1], 1, low), evaluate(fits[1], 1, high)
    pressures = [math.exp(math.log(p_low) + (math.log(p_high) - math.log(p_low)) * i / (GRID_POINTS - 1))
                 for i in range(GRID_POINTS)]
    temperatures = [evaluate(fits[12], 12, p) for p in pressures]
    if any(b <= a for a, b in zip(temperatures, temperatures[1:])):
        found.append((12, "does not rise with the pressure"))
    worst = max(abs(evaluate(fits[12], 12, evaluate(fits[1], 1, t)) - t) for t in grid)
    if worst > INVERSION_LIMIT_K:
        found.append((12, f"inverts selector 1 only within {worst:.2f} K"))
    boiling = temperature_at(fits, 101325.0, -273.0, 1000.0)
    miss = abs(evaluate(fits[12], 12, 101325.0) - boiling)
    if miss > boiling_point_limit(fluid):
        found.append((12, f"misses selector 1 at 101325 Pa by {miss:.2f} K"))
    return found


def inversion_error(fluid: int, fits) -> tuple[float, float]:
    """(worst |t12(p1(t)) - t| over the range, the same at 101325 Pa) in K."""
    low, high = check_range(fluid, fits)
    grid = [low + (high - low) * i / (GRID_POINTS - 1) for i in range(GRID_POINTS)]
    worst = max(abs(evaluate(fits[12], 12, evaluate(fits[1], 1, t)) - t) for t in grid)
    boiling = temperature_at(fits, 101325.0, -273.0, 1000.0)
    return worst, abs(evaluate(fits[12], 12, 101325.0) - boiling)

"""The irregularities that the program's published fits have and these fits, fitted to the
reference data, do not reproduce: each with what the published fit does and what the fit
gives at the same point, for the record.

The published fits turn negative or run the wrong way in places: vapour heat capacities below
zero, latent heats and surface tensions crossing zero, a liquid density that rises on warming.
The fitted data keep heat capacities and latent heats positive and each property's physical
course over the fluid's range; only the fits that are published whole (fluids 1 and 76) or
whose cells are given keep the published behaviour.
"""

from __future__ import annotations

from . import checks
from . import reference_data as rd
from .fitting import FluidFits, evaluate

HEAT_UNIT = "J/(kg K)"


def _value(results: dict[int, FluidFits], fluid: int, selector: int, t: float) -> float:
    return evaluate(results[fluid].fits[selector].cells, selector, t)


def _range(results: dict[int, FluidFits], fluid: int) -> tuple[float, float]:
    return checks.check_range(fluid, {k: fit.cells for k, fit in results[fluid].fits.items()})


def _grid(low: float, high: float, count: int = checks.GRID_POINTS) -> list[float]:
    return [low + (high - low) * i / (count - 1) for i in range(count)]


def _first_zero(results, fluid: int, selector: int, start: float, stop: float, step: float) -> float | None:
    """The first temperature from `start` towards `stop` (in steps of `step` K) at which the
    fit is zero or below, None if it stays positive."""
    t = start
    while (t - stop) * (1 if step < 0 else -1) >= 0:
        if _value(results, fluid, selector, t) <= 0:
            return t
        t += step
    return None


def _course(results, fluid: int, selector: int) -> str:
    """'rises' or 'falls' over the fluid's whole range, else 'turns'."""
    values = [_value(results, fluid, selector, t) for t in _grid(*_range(results, fluid))]
    steps = [b - a for a, b in zip(values, values[1:])]
    return "rises" if all(s > 0 for s in steps) else "falls" if all(s < 0 for s in steps) else "turns"


def _at(results, fluid: int, selector: int, t: float, digits: int = 0, unit: str = HEAT_UNIT) -> str:
    return f"{_value(results, fluid, selector, t):,.{digits}f} {unit} at {t:g} °C"


def _range_text(results, fluid: int) -> str:
    low, high = _range(results, fluid)
    return f"{low:.1f} to {high:.1f} °C"


def departures(results: dict[int, FluidFits]) -> list[str]:
    r = results
    lines = []

    # Vapour heat capacity (selector 6) below zero.
    lowest27 = min(_value(r, 27, 6, t) for t in _grid(*_range(r, 27)))
    lines.append(
        f"Fluid 27 \"Ethane\", cp'' (selector 6): the published fit gives about -6,739 {HEAT_UNIT} at -90 °C and "
        f"is negative below -73.7 °C; this fit gives {_at(r, 27, 6, -90)} and {_at(r, 27, 6, -73.7)}, and "
        f"{lowest27:,.0f} {HEAT_UNIT} at the least over its range ({_range_text(r, 27)}).")
    negative = []
    for n in range(1, 26):
        triple = rd.chemical(r[n].fluid.cas).Tt or rd.chemical(r[n].fluid.cas).Tm
        zero = _first_zero(r, n, 6, 0.0, triple - rd.KELVIN, -0.1)
        if zero is not None:
            negative.append(f"{n} below {zero:.1f} °C")
    lines.append(
        f"cp'' of thirteen of fluids 1 to 25 turns negative at low temperatures in the published fits, soonest "
        f"fluid 7's below -35.4 °C: this fit of fluid 7 gives {_at(r, 7, 6, -35.4)}. Between 0 °C and their "
        f"triple points only these of fluids 1 to 25 turn negative: " + (", ".join(negative) or "none")
        + " (fluid 1's fits are the published ones, kept whole).")
    low50, _ = _range(r, 50)
    lines.append(
        f"Fluid 50 \"n-Butane\", cp'': the published fit is negative below -44.3 °C; this fit gives "
        f"{_at(r, 50, 6, -44.3)} and {_at(r, 50, 6, round(low50, 1))}, the cold end of its range.")
    low70, _ = _range(r, 70)
    lines.append(
        f"Fluid 70 \"t-Butanol\", cp'': the published fit is negative below -1.3 °C, beneath its range "
        f"({_range_text(r, 70)}); this fit gives {_at(r, 70, 6, -1.3)} and {_at(r, 70, 6, round(low70, 1))}.")

    # Vapour heat capacity that falls or passes a maximum.
    lines.append(
        f"Fluid 49 \"Methylenechloride\", cp'': the published fit falls from 1,156 {HEAT_UNIT} at 5.2 °C to 101 at "
        f"115.8 °C; this fit gives {_at(r, 49, 6, 5.2)} and {_at(r, 49, 6, 115.8)} and {_course(r, 49, 6)} "
        f"over its range.")
    low62, high62 = _range(r, 62)
    lines.append(
        f"Fluid 62 \"Propene\", cp'': the published fit falls over part of its range; this fit "
        f"{_course(r, 62, 6)} over it, from {_at(r, 62, 6, round(low62, 1))} to {_at(r, 62, 6, round(high62, 1))}.")
    courses = ", ".join(f"{n} {_course(r, n, 6)}" for n in (2, 3, 6, 7, 13, 52, 65))
    lines.append(
        f"cp'' passes a maximum inside the range in the published fits of several fluids, among them 2, 3, 6, 7, "
        f"13, 52 and 65; over each range this fit: {courses}.")

    # Latent heat (selector 4) and surface tension (selector 11) crossing zero.
    for n, name, sigma, latent in ((60, "Propane", 94.6, 114.1), (62, "Propene", 90.6, 102.6)):
        critical = f"{rd.critical_temperature(r[n].fluid):.1f}"
        zero_sigma = _first_zero(r, n, 11, sigma - 20.0, sigma + 20.0, 0.1)
        zero_latent = _first_zero(r, n, 4, latent - 40.0, latent + 100.0, 0.1)
        lines.append(
            f"Fluid {n} \"{name}\": the published surface tension and latent heat reach zero above {sigma} and "
            f"{latent} °C (the critical point is at {critical} °C, above the range, {_range_text(r, n)}); this fit "
            f"gives {_at(r, n, 11, sigma, 5, 'N/m')} and {_at(r, n, 4, latent, 0, 'J/kg')}; its surface tension "
            f"reaches zero at "
            + (f"{zero_sigma:.1f} °C" if zero_sigma is not None else "no temperature up to 20 K above")
            + ", its latent heat " + (f"at {zero_latent:.1f} °C." if zero_latent is not None
                                      else f"at no temperature up to {latent + 100:g} °C."))

    # Liquid density (selector 2) rising and liquid cp (selector 5) falling at the cold end.
    for n, name, t in ((27, "Ethane", -99.5), (50, "n-Butane", -42.6)):
        low, _ = _range(r, n)
        lines.append(
            f"Fluid {n} \"{name}\", liquid density (selector 2): the published fit rises below {t} °C; this fit "
            f"{_course(r, n, 2)} over its range ({_at(r, n, 2, round(low, 1), 1, 'kg/m³')}, "
            f"{_at(r, n, 2, t, 1, 'kg/m³')}).")
    for n, name in ((27, "Ethane"), (38, "i-Butane"), (50, "n-Butane")):
        low, _ = _range(r, n)
        lines.append(
            f"Fluid {n} \"{name}\", cp' (selector 5): the published fit falls at the cold end; this fit "
            f"{_course(r, n, 5)} over its range ({_at(r, n, 5, round(low, 1))}, {_at(r, n, 5, round(low + 10, 1))}).")

    # Liquid conductivity (selector 9) rising.
    for n, name, t in ((36, "Heptanol", 140), (37, "Hexanol", 113), (39, "i-Butanol", 129.5)):
        _, high = _range(r, n)
        lines.append(
            f"Fluid {n} \"{name}\", k' (selector 9): the published fit rises above {t:g} °C; this fit "
            f"{_course(r, n, 9)} over its range ({_at(r, n, 9, t, 4, 'W/(m K)')}, "
            f"{_at(r, n, 9, round(high, 1), 4, 'W/(m K)')}).")
    lines.append(
        f"Fluid 35 \"Glycerine\", k': the published fit rises over the whole range; this fit {_course(r, 35, 9)} "
        f"over it, following glycerol's data, whose conductivity rises with temperature.")

    # Kept with the given cells.
    lines.append(
        f"Kept: fluid 1's published surface tension and latent heat reach zero at 143.4 and 168.5 °C "
        f"({_at(r, 1, 11, 143.4, 6, 'N/m')}, {_at(r, 1, 4, 168.5, 0, 'J/kg')}); fluid 54's liquid viscosity is "
        f"highest at "
        f"0 °C (its given c3 = 0).")

    # Selector 12 against selector 1 at 101325 Pa.
    misses = {}
    for n, result in r.items():
        fits = {k: fit.cells for k, fit in result.fits.items()}
        misses[n] = checks.inversion_error(n, fits)[1]
    groups = ((1, 25, "1.0"), (26, 50, "1.52"), (51, 76, "4.5"))
    parts = []
    for first, last, limit in groups:
        worst = max(range(first, last + 1), key=lambda n: misses[n])
        parts.append(f"fluids {first} to {last} {misses[worst]:.2f} K at most (fluid {worst}; published: "
                     f"{'less than' if first == 1 else 'at most'} {limit} K)")
    lines.append(
        "Selector 12 at 101325 Pa against where selector 1 gives 101325 Pa: " + "; ".join(parts)
        + f"; fluid 54 {misses[54]:.2f} K (published: up to 4.5 K).")
    return lines

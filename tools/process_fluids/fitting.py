"""The cubic fits of the process fluids: reference data sampled over each fluid's range and
fitted by least squares, with every given cell held.

Ranges: 0 to 100 °C for fluids 1 to 25; for those boiling above 100 °C the saturation
pressure (selector 1) and temperature (selector 12) reach 10 K past the normal boiling point,
so that both hold at 101325 Pa. Fluids 26 to 76: from where the source's vapour pressure is
10 kPa to where it is 1 MPa. The sample points are evenly spaced in temperature; the
vapour-pressure data carry the databank's normal boiling point as one more (weighted) point.
Selectors 1, 3 and 7 fit the natural logarithm of the property, selector 12 the temperature
against the natural logarithm of the pressure.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field

import numpy as np
from scipy.optimize import least_squares as least_squares_fit

from tools.common import least_squares as ls

from . import given_cells as gc
from . import reference_data as rd
from .identities import FLUIDS, ProcessFluid

SAMPLE_POINTS = 41
LOG_SELECTORS = (1, 3, 7)
BOILING_POINT_WEIGHT = 5.0  # the normal boiling point counts as five sample points
# A vapour-pressure correlation whose 101325 Pa misses the databank's boiling point by more
# than this is used only inside the span of its own data.
BOILING_POINT_TOLERANCE_K = 1.0


@dataclass
class Fit:
    cells: list[object]  # c1..c4: int, or the decimal text of a double
    origin: str  # "given", "line", "fitted", "copied from fluid 44", ...
    source: str = ""
    max_deviation: float | None = None  # relative (K for selector 12)
    own_deviation: float | None = None  # a copied fit: the deviation of the fluid's own fit

    def values(self) -> list[float]:
        return [float(c) for c in self.cells]


@dataclass
class FluidFits:
    fluid: ProcessFluid
    t_low: float
    t_high: float
    t_high_pressure: float  # upper end of selectors 1 and 12
    boiling_point: float
    boiling_point_source: str
    source_boiling_point: float  # where the vapour-pressure source gives 101325 Pa
    fits: dict[int, Fit] = field(default_factory=dict)
    notes: list[str] = field(default_factory=list)


def cubic(cells, x: float) -> float:
    c1, c2, c3, c4 = (float(c) for c in cells)
    return ((c1 * x ** 3 + c2 * x ** 2) + c3 * x) + c4


def evaluate(cells, selector: int, x: float) -> float:
    """The program's evaluation: selector 12 takes ln x; 1, 3 and 7 return e^y."""
    y = cubic(cells, math.log(x) if selector == 12 else x)
    return math.exp(y) if selector in LOG_SELECTORS else y


def format_cell(value: float) -> str:
    text = f"{value:.9g}"
    if not any(ch in text for ch in ".eE"):
        text += ".0"
    return text


# The cells are written to 9 significant digits (format_cell), so that rounding any one of
# them moves the fitted quantity by up to half a unit in that digit: at least NEGLIGIBLE of it
# (relative). A fitted term whose contribution stays below this at every sample carries only
# the samples' rounding and is written as 0.
NEGLIGIBLE = 0.5e-9


def resolution(selector: int, y: float) -> float:
    """The change of the fitted quantity y that the stored cells cannot show: relative for a
    property (its logarithm for selectors 1, 3 and 7), relative to the absolute temperature
    for selector 12 (y in °C)."""
    if selector in LOG_SELECTORS:
        return NEGLIGIBLE
    if selector == 12:
        return NEGLIGIBLE * abs(y + rd.KELVIN)
    return NEGLIGIBLE * abs(y)


def least_squares(xs, ys, weights, fixed: dict[int, object], selector: int) -> list[object]:
    """c1..c4 of the weighted least-squares cubic with the cells in `fixed` held, solved
    exactly (tools/common/least_squares.py); a fitted term below the cells' resolution is 0."""
    free = [c for c in (1, 2, 3, 4) if c not in fixed]
    cells: dict[int, object] = dict(fixed)
    if free:
        rows = [[x * x * x, x * x, x, 1.0] for x in xs]
        held = [([1.0 if j == c - 1 else 0.0 for j in range(4)], float(v)) for c, v in fixed.items()]
        solution = ls.fit(rows, ys, [resolution(selector, y) for y in ys], weights=weights,
                          constraints=held, droppable=[c - 1 for c in free])
        for c in free:
            cells[c] = format_cell(solution[c - 1])
    return [cells[c] for c in (1, 2, 3, 4)]


def _grid(low: float, high: float, count: int = SAMPLE_POINTS) -> list[float]:
    return [low + (high - low) * i / (count - 1) for i in range(count)]


def _deviation(cells, selector: int, points) -> float:
    worst = 0.0
    for x, v in points:
        got = evaluate(cells, selector, x)
        worst = max(worst, abs(got - v) if selector == 12 else abs(got / v - 1.0))
    return worst


def fluid_range(fluid: ProcessFluid) -> tuple[float, float, float]:
    """(low, high, high for selectors 1 and 12) in °C."""
    if fluid.number <= rd.FIXED_RANGE_LAST_FLUID:
        boiling, _ = rd.normal_boiling_point(fluid)
        low, high = rd.FIXED_RANGE
        return low, high, max(high, round(boiling + 10.0))
    low, high = (rd.saturation_temperature(fluid, p) for p in rd.RANGE_PRESSURES)
    return low, high, high


def _antoine_through(points, boiling_point: float):
    """ln p = A - B / (T + C), T in K, fitted by least squares to (t °C, p Pa) points and to
    101325 Pa at the boiling point (weighted as BOILING_POINT_WEIGHT points)."""
    ts = np.array([t for t, _ in points] + [boiling_point]) + rd.KELVIN
    lnp = np.log(np.array([p for _, p in points] + [101325.0]))
    w = np.sqrt(np.array([1.0] * len(points) + [BOILING_POINT_WEIGHT]))

    def residuals(parameters):
        a, b, c = parameters
        return (a - b / (ts + c) - lnp) * w

    solution = least_squares_fit(residuals, x0=[22.0, 3500.0, -50.0], method="lm")
    a, b, c = solution.x
    return lambda t: math.exp(a - b / (t + rd.KELVIN + c))


def _vapour_pressure_points(fluid: ProcessFluid, result: FluidFits):
    """(t, p) samples with their weights for selectors 1 and 12."""
    samples = rd.sample(fluid, 1, _grid(result.t_low, result.t_high_pressure))
    points = samples.points
    if abs(result.source_boiling_point - result.boiling_point) > BOILING_POINT_TOLERANCE_K and fluid.coolprop is None:
        low, high = rd.thermo_limits(rd.chemical(fluid.cas), 1)
        inside = [(t, p) for t, p in points if low <= t <= high]
        if len(inside) < len(points):
            antoine = _antoine_through(inside, result.boiling_point)
            rd.VAPOUR_PRESSURE_OVERRIDES[fluid.cas] = antoine
            points = [(t, antoine(t)) for t, _ in points]
            result.notes.append(
                f"its vapour-pressure correlation gives 101325 Pa at {result.source_boiling_point:.2f} °C, "
                f"{result.source_boiling_point - result.boiling_point:+.1f} K from the databank's boiling point "
                f"{result.boiling_point:.2f} °C: an Antoine equation fitted to the correlation over its data "
                f"({low:.1f} to {high:.1f} °C) and to the boiling point gives the vapour pressure over the range")
    source = samples.source
    if fluid.cas in rd.VAPOUR_PRESSURE_OVERRIDES:
        source += " over its data and the databank's boiling point, through an Antoine equation"
    _require_whole_range(fluid, 1, samples, _grid(result.t_low, result.t_high_pressure))
    weights = [1.0] * len(points) + [BOILING_POINT_WEIGHT]
    points = points + [(result.boiling_point, 101325.0)]
    return source, points, weights, samples.junction


def _require_whole_range(fluid: ProcessFluid, selector: int, samples: rd.Samples, grid) -> None:
    """Every deviation the record gives is measured over the whole range: a source that leaves
    a sample point without a value stops the generator."""
    if len(samples.points) != len(grid):
        sampled = [t for t, _ in samples.points]
        missing = [t for t in grid if t not in sampled]
        raise RuntimeError(f"fluid {fluid.number} selector {selector}: {samples.source} gives no value at "
                           + ", ".join(f"{t:.1f}" for t in missing) + " °C")


def fit_fluid(fluid: ProcessFluid) -> FluidFits:
    low, high, high_pressure = fluid_range(fluid)
    boiling, boiling_source = rd.normal_boiling_point(fluid)
    result = FluidFits(fluid, low, high, high_pressure, boiling, boiling_source,
                       rd.saturation_temperature(fluid, 101325.0))
    grid = _grid(low, high)

    vp_source, vp_points, vp_weights, vp_junction = _vapour_pressure_points(fluid, result)
    junctions = {1: vp_junction}
    for selector in range(1, 13):
        fixed = gc.fixed_cells(fluid.number, selector)
        if selector == 1:
            source, points, weights = vp_source, vp_points, vp_weights
        elif selector == 12:
            source = vp_source
            points = [(p, t) for t, p in vp_points]
            weights = vp_weights
        else:
            samples = rd.sample(fluid, selector, grid)
            _require_whole_range(fluid, selector, samples, grid)
            source, points, weights = samples.source, samples.points, [1.0] * len(samples.points)
            result.notes += samples.notes
            junctions[selector] = samples.junction
        if len(fixed) == 4:
            cells = list(fixed.values())
            origin = "given" if fluid.number in gc.FULLY_GIVEN else "given line"
        else:
            xs = [math.log(x) if selector == 12 else x for x, _ in points]
            ys = [math.log(v) if selector in LOG_SELECTORS else v for _, v in points]
            cells = least_squares(xs, ys, weights, fixed, selector)
            origin = "fitted" if not fixed else "fitted, cells " + ", ".join(f"c{c}" for c in sorted(fixed)) + " held"
        fit = Fit(cells, origin, source, _deviation(cells, selector, points))
        result.fits[selector] = fit
    end = rd.cold_end(fluid)
    if end is not None:
        steps = ", ".join(f"{k} {step:+.2%}" for k, step in junctions.items() if step is not None)
        result.notes.append(
            f"CoolProp's equation of state for the fluid starts at {end.limit:.2f} °C, inside the range: below it "
            f"every property comes from thermo (the source column names the correlation), and the range's cold end "
            f"is {end.low:.2f} °C. Where the two sources meet, thermo's value differs from the one above by, "
            f"per selector: {steps}.")
    return result


def fit_all() -> dict[int, FluidFits]:
    results = {fluid.number: fit_fluid(fluid) for fluid in FLUIDS}
    for source, target, selector in gc.COPIED:
        copied = results[source].fits[selector]
        own = results[target].fits[selector]
        grid = _grid(results[target].t_low, results[target].t_high)
        reference = rd.sample(results[target].fluid, selector, grid)
        _require_whole_range(results[target].fluid, selector, reference, grid)
        results[target].fits[selector] = Fit(list(copied.cells), f"copied from fluid {source}", reference.source,
                                             _deviation(copied.cells, selector, reference.points),
                                             own.max_deviation)
    return results

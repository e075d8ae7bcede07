"""Cubic fits of the brine entries to their reference sources.

Each property of an entry is fitted by least squares as a cubic in t (°C) over the source's
range of that entry: from the higher of the entry's freezing point and the lowest
temperature the source accepts, to the source's upper limit. The viscosity is fitted as
ln μ (Pa·s), or as ln ν = ln(μ/ρ) (m²/s) in the kinematic entries, the density, heat
capacity and conductivity as they are. Published coefficients of the entry stay fixed and
the remaining ones are fitted around them. Generated coefficients are kept to six
significant digits.

The least squares are solved in plain floating point (normal equations on t/100, Gaussian
elimination), so the result depends on the library values alone, not on a linear-algebra
package.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from functools import lru_cache

import CoolProp.CoolProp as CP

from tools.loaders import brine_sets as bs

KELVIN = 273.15
PRESSURE = 2e5  # Pa; the incompressible models do not depend on it
SAMPLES = 61  # evenly spaced temperatures over a fit range, both ends included
SIGNIFICANT = 6


@dataclass(frozen=True)
class SourceRange:
    low: float  # °C
    high: float  # °C


def _coolprop_fluid(source: bs.Source) -> str:
    if source.fraction is None:
        return f"INCOMP::{source.name}"
    return f"INCOMP::{source.name}[{source.fraction!r}]"


@lru_cache(maxsize=None)
def _coolprop_limit(source: bs.Source, key: str) -> float:
    return CP.PropsSI(key, "T", 300.0, "P", PRESSURE, _coolprop_fluid(source)) - KELVIN


@lru_cache(maxsize=None)
def _thermo_chemical(name: str):
    from thermo.chemical import Chemical
    return Chemical(name, T=298.15)


def _thermo_models(name: str):
    chemical = _thermo_chemical(name)
    return (chemical.ViscosityLiquid, chemical.VolumeLiquid, chemical.HeatCapacityLiquid,
            chemical.ThermalConductivityLiquid)


def source_range(source: bs.Source, prop: int) -> SourceRange:
    """Temperatures (°C) at which the source gives property `prop`."""
    if source.library == "coolprop":
        low = _coolprop_limit(source, "T_min")
        if source.fraction is not None:
            low = max(low, _coolprop_limit(source, "T_freeze"))
        return SourceRange(low, _coolprop_limit(source, "T_max"))
    model = _thermo_models(source.name)[prop]
    low = max(_thermo_chemical(source.name).Tm, model.Tmin) - KELVIN
    high = model.Tmax - KELVIN
    if source.upper is not None:
        high = min(high, source.upper)
    return SourceRange(low, high)


def fit_range(entry: bs.BrineEntry, prop: int) -> SourceRange:
    available = source_range(entry.source, prop)
    low = max(entry.freezing, available.low)
    if entry.kinematic and prop == bs.VISCOSITY:
        low = max(low, source_range(entry.source, bs.DENSITY).low)
    return SourceRange(low, available.high)


def source_value(source: bs.Source, prop: int, t: float) -> float:
    """Property `prop` of the source at t (°C): μ [Pa·s], ρ [kg/m³], cp [J/(kg K)], k [W/(m K)]."""
    if source.library == "coolprop":
        key = ("V", "D", "C", "L")[prop]
        # A fit range ends at the model's own limits; keep t + 273.15 from straying past them.
        low, high = (_coolprop_limit(source, limit) + KELVIN for limit in ("T_min", "T_max"))
        if source.fraction is not None:
            low = max(low, _coolprop_limit(source, "T_freeze") + KELVIN)
        T = min(max(t + KELVIN, low), high)
        return CP.PropsSI(key, "T", T, "P", PRESSURE, _coolprop_fluid(source))
    chemical = _thermo_chemical(source.name)
    T = t + KELVIN
    viscosity, volume, heat_capacity, conductivity = _thermo_models(source.name)
    if prop == bs.VISCOSITY:
        return viscosity(T, 101325.0)
    if prop == bs.DENSITY:
        return chemical.MW / 1000.0 / volume(T, 101325.0)
    if prop == bs.HEAT_CAPACITY:
        return heat_capacity(T) / chemical.MW * 1000.0
    return conductivity(T, 101325.0)


def stored_form(entry: bs.BrineEntry, prop: int, t: float) -> float:
    """The quantity the entry's cubic for `prop` gives, from the source at t."""
    value = source_value(entry.source, prop, t)
    if prop != bs.VISCOSITY:
        return value
    if entry.kinematic:
        return math.log(value / source_value(entry.source, bs.DENSITY, t))
    return math.log(value)


def samples(span: SourceRange) -> list[float]:
    return [span.low + (span.high - span.low) * i / (SAMPLES - 1) for i in range(SAMPLES)]


def cubic(coefficients: list[float], t: float) -> float:
    c3, c2, c1, c0 = coefficients
    return ((c3 * t + c2) * t + c1) * t + c0


def _solve(matrix: list[list[float]], rhs: list[float]) -> list[float]:
    n = len(rhs)
    a = [row[:] + [b] for row, b in zip(matrix, rhs)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(col + 1, n):
            factor = a[r][col] / a[col][col]
            for c in range(col, n + 1):
                a[r][c] -= factor * a[col][c]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (a[r][n] - sum(a[r][c] * x[c] for c in range(r + 1, n))) / a[r][r]
    return x


def least_squares_cubic(ts: list[float], values: list[float], fixed: dict[int, float]) -> list[float]:
    """Coefficients c3, c2, c1, c0 (index 0..3) of the cubic nearest the values in the least
    squares sense, with the coefficients in `fixed` held at their values."""
    scale = 100.0
    powers = {0: 3, 1: 2, 2: 1, 3: 0}
    free = [i for i in range(4) if i not in fixed]
    rows = []
    targets = []
    for t, v in zip(ts, values):
        u = t / scale
        rest = v - sum(fixed[i] * t ** powers[i] for i in fixed)
        rows.append([u ** powers[i] for i in free])
        targets.append(rest)
    normal = [[sum(r[i] * r[j] for r in rows) for j in range(len(free))] for i in range(len(free))]
    rhs = [sum(r[i] * y for r, y in zip(rows, targets)) for i in range(len(free))]
    solution = _solve(normal, rhs)
    coefficients = [0.0] * 4
    for i, value in fixed.items():
        coefficients[i] = value
    for i, value in zip(free, solution):
        coefficients[i] = value / scale ** powers[i]
    return coefficients


def significant(value: float, digits: int = SIGNIFICANT) -> float:
    if value == 0:
        return 0.0
    rounded = float(f"{value:.{digits - 1}e}")
    return 0.0 if rounded == 0 else rounded


@dataclass(frozen=True)
class PropertyFit:
    coefficients: tuple[float, float, float, float]
    span: SourceRange | None
    # Largest deviation of the stored cubic from the source over the span: per cent of the
    # property (for the viscosity: of μ or ν itself).
    largest_deviation: float | None


def deviation(entry: bs.BrineEntry, prop: int, coefficients: list[float], span: SourceRange) -> float:
    worst = 0.0
    for t in samples(span):
        fitted = cubic(coefficients, t)
        reference = stored_form(entry, prop, t)
        if prop == bs.VISCOSITY:
            worst = max(worst, abs(math.exp(fitted - reference) - 1.0) * 100.0)
        else:
            worst = max(worst, abs(fitted / reference - 1.0) * 100.0)
    return worst


_fits: dict[tuple[int, int], PropertyFit] = {}


def fit_property(entry: bs.BrineEntry, prop: int) -> PropertyFit:
    """The entry's cubic for one property: the published coefficients where all four are
    given, else a fit to the source around the given ones; None coefficients (no source)
    where neither exists."""
    key = (id(entry), prop)
    if key not in _fits:
        _fits[key] = _fit_property(entry, prop)
    return _fits[key]


def _fit_property(entry: bs.BrineEntry, prop: int) -> PropertyFit:
    group = range(4 * prop, 4 * prop + 4)
    fixed = {i - 4 * prop: entry.given[i] for i in group if i in entry.given}
    if entry.source is None:
        if len(fixed) != 4:
            raise ValueError(f"entry {entry.field1}: no source for the {bs.PROPERTIES[prop]}")
        return PropertyFit(tuple(fixed[i] for i in range(4)), None, None)
    span = fit_range(entry, prop)
    if len(fixed) == 4:
        coefficients = [fixed[i] for i in range(4)]
        # A published cubic was fitted over a range of its own; compare it where brines work.
        checked = SourceRange(max(span.low, 0.0), min(span.high, 20.0))
        return PropertyFit(tuple(coefficients), span, deviation(entry, prop, coefficients, checked))
    else:
        ts = samples(span)
        values = [stored_form(entry, prop, t) for t in ts]
        fitted = least_squares_cubic(ts, values, fixed)
        coefficients = [fixed[i] if i in fixed else significant(fitted[i]) for i in range(4)]
    return PropertyFit(tuple(coefficients), span, deviation(entry, prop, coefficients, span))


def entry_cells(entry: bs.BrineEntry) -> list[float | None]:
    """Fields 1 to 18 of the entry: field 1, freezing point, sixteen coefficients (None:
    no source)."""
    cells: list[float | None] = [entry.field1, entry.freezing]
    if entry.source is None:
        return cells + [entry.given.get(i) for i in range(16)]
    for prop in range(4):
        cells.extend(fit_property(entry, prop).coefficients)
    return cells

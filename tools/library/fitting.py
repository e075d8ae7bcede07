"""Least-squares fits of the correlation forms of the liquid and gas tables.

Every fit is linear in its coefficients (the Rackett density in ln A and ln B with the
stored critical temperature); equality constraints (a value the program's published examples
fix) are met exactly by a Lagrange (KKT) solve. Residuals are relative, over the sampled grid.
The fits are solved exactly (tools/common/least_squares.py), so that they do not depend on the
machine; a term whose contribution stays below what the stored coefficients resolve is
written as 0.
"""

from __future__ import annotations

import math

from tools.common import least_squares

# The coefficients are stored to SIGNIFICANT digits, so that rounding any one of them moves
# the property by up to half a unit in that digit: at least NEGLIGIBLE (relative). A term
# whose contribution stays below this at every sample carries only the samples' rounding and
# is written as 0.
SIGNIFICANT = 7
NEGLIGIBLE = 0.5 * 10.0 ** -SIGNIFICANT


def _solve(basis: list[list[float]], target: list[float], weights: list[float],
           constraints: list[tuple[list[float], float]], drop_negligible: bool = True) -> list[float]:
    """Weighted least squares with every constraint held. The weighted residuals are relative
    (the weights make them so where the target is the property itself; a logarithm is relative
    as it stands), so a term's weighted contribution is its relative share of the property."""
    rows = [[v * w for v in row] for row, w in zip(basis, weights)]
    b = [t * w for t, w in zip(target, weights)]
    if not drop_negligible:
        return least_squares.solve(rows, b, constraints=constraints)
    return least_squares.fit(rows, b, [NEGLIGIBLE] * len(rows), constraints=constraints)


# Liquid forms (T in K) -------------------------------------------------------------------

def liquid_viscosity_basis(T: float) -> list[float]:
    # ln(1000 μ) = A + (1000 B)/T + (0.001 C) T + (1e-6 D) T²   (form 2)
    return [1.0, 1000.0 / T, 0.001 * T, 1e-6 * T * T]


def liquid_viscosity(coefficients, T: float) -> float:
    A, B, C, D = coefficients
    return math.exp(A + (1000 * B) / T + (0.001 * C) * T + (1e-6 * D) * T ** 2) / 1000


def fit_liquid_viscosity(Ts, mus, fixed=None, terms: int = 4) -> list[float]:
    basis = [liquid_viscosity_basis(T)[:terms] for T in Ts]
    target = [math.log(mu * 1000.0) for mu in mus]
    constraints = []
    if fixed is not None:
        constraints = [(liquid_viscosity_basis(fixed[0])[:terms], math.log(fixed[1] * 1000))]
    return _solve(basis, target, [1.0] * len(Ts), constraints) + [0.0] * (4 - terms)


def rackett_exponent(T: float, Tc: float) -> float:
    return (1 - T / Tc) ** (2 / 7)


def liquid_density(coefficients, T: float, Tc: float) -> float:
    A, B = coefficients
    return (A * B ** (-((1 - T / Tc) ** (2 / 7)))) * 1000


def fit_liquid_density(Ts, rhos, Tc: float, fixed=None) -> list[float]:
    # ln(ρ/1000) = ln A − (1 − T/Tc)^(2/7) ln B   (form 1)
    basis = [[1.0, -rackett_exponent(T, Tc)] for T in Ts]
    target = [math.log(rho / 1000.0) for rho in rhos]
    constraints = []
    if fixed is not None:
        constraints = [([1.0, -rackett_exponent(fixed[0], Tc)], math.log(fixed[1] / 1000))]
    ln_a, ln_b = _solve(basis, target, [1.0] * len(Ts), constraints, drop_negligible=False)
    return [math.exp(ln_a), math.exp(ln_b)]


def cubic_basis(T: float) -> list[float]:
    return [1.0, 0.001 * T, 1e-6 * T * T, 1e-9 * T ** 3]


def cubic(coefficients, T: float) -> float:
    A, B, C, D = coefficients
    return A + (0.001 * B) * T + (1e-6 * C) * T ** 2 + (1e-9 * D) * T ** 3


def fit_cubic(Ts, values, scale: float, fixed=None, terms: int = 4) -> list[float]:
    """values / scale = A + (B/1000) T + (C/1e6) T² + (D/1e9) T³, relative least squares."""
    basis = [cubic_basis(T)[:terms] for T in Ts]
    target = [v / scale for v in values]
    weights = [1.0 / abs(t) for t in target]
    constraints = [] if fixed is None else [(cubic_basis(fixed[0])[:terms], fixed[1] / scale)]
    return _solve(basis, target, weights, constraints) + [0.0] * (4 - terms)


def quadratic(coefficients, T: float) -> float:
    A, B, C = coefficients
    return A + (0.001 * B) * T + (1e-6 * C) * T ** 2


def fit_quadratic(Ts, values, scale: float, fixed=None, terms: int = 3) -> list[float]:
    return fit_cubic(Ts, values, scale, fixed, terms=terms)[:3]


# Where the source covers less than this [K] and less than COVERED of the intended grid, only
# the first two terms are fitted (the higher ones stay 0), so that the correlation does not
# bend away outside the range the source holds.
NARROW_RANGE = 100.0
COVERED = 0.6


def is_narrow(Ts, grid_span: float) -> bool:
    span = Ts[-1] - Ts[0]
    return span < NARROW_RANGE and span < COVERED * grid_span


def terms_for(Ts, full: int, grid_span: float) -> int:
    return 2 if is_narrow(Ts, grid_span) else full


def relative_residual(model, Ts, values) -> float:
    """Largest |model/value − 1| over the samples."""
    return max(abs(model(T) / v - 1) for T, v in zip(Ts, values))


def round_significant(value: float, digits: int = SIGNIFICANT) -> float:
    if value == 0:
        return 0.0
    return float(f"{value:.{digits - 1}e}")

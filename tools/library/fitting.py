"""Least-squares fits of the correlation forms of the liquid and gas tables.

Every fit is linear in its coefficients (the Rackett density in ln A and ln B with the
stored critical temperature); equality constraints (a value the program's published examples
fix) are met exactly by a Lagrange (KKT) solve. Residuals are relative, over the sampled grid.
"""

from __future__ import annotations

import math

import numpy as np


def _solve(basis: np.ndarray, target: np.ndarray, weights: np.ndarray,
           constraints: list[tuple[np.ndarray, float]]) -> np.ndarray:
    a = basis * weights[:, None]
    b = target * weights
    n = basis.shape[1]
    if not constraints:
        return np.linalg.lstsq(a, b, rcond=None)[0]
    c = np.array([row for row, _ in constraints])
    d = np.array([value for _, value in constraints])
    kkt = np.block([[2 * a.T @ a, c.T], [c, np.zeros((len(d), len(d)))]])
    rhs = np.concatenate([2 * a.T @ b, d])
    return np.linalg.solve(kkt, rhs)[:n]


# Liquid forms (T in K) -------------------------------------------------------------------

def liquid_viscosity_basis(T: float) -> list[float]:
    # ln(1000 μ) = A + (1000 B)/T + (0.001 C) T + (1e-6 D) T²   (form 2)
    return [1.0, 1000.0 / T, 0.001 * T, 1e-6 * T * T]


def liquid_viscosity(coefficients, T: float) -> float:
    A, B, C, D = coefficients
    return math.exp(A + (1000 * B) / T + (0.001 * C) * T + (1e-6 * D) * T ** 2) / 1000


def fit_liquid_viscosity(Ts, mus, fixed=None, terms: int = 4) -> list[float]:
    basis = np.array([liquid_viscosity_basis(T)[:terms] for T in Ts])
    target = np.log(np.array(mus) * 1000.0)
    constraints = []
    if fixed is not None:
        constraints = [(np.array(liquid_viscosity_basis(fixed[0])[:terms]), math.log(fixed[1] * 1000))]
    return list(_solve(basis, target, np.ones(len(Ts)), constraints)) + [0.0] * (4 - terms)


def rackett_exponent(T: float, Tc: float) -> float:
    return (1 - T / Tc) ** (2 / 7)


def liquid_density(coefficients, T: float, Tc: float) -> float:
    A, B = coefficients
    return (A * B ** (-((1 - T / Tc) ** (2 / 7)))) * 1000


def fit_liquid_density(Ts, rhos, Tc: float, fixed=None) -> list[float]:
    # ln(ρ/1000) = ln A − (1 − T/Tc)^(2/7) ln B   (form 1)
    basis = np.array([[1.0, -rackett_exponent(T, Tc)] for T in Ts])
    target = np.log(np.array(rhos) / 1000.0)
    constraints = []
    if fixed is not None:
        constraints = [(np.array([1.0, -rackett_exponent(fixed[0], Tc)]), math.log(fixed[1] / 1000))]
    ln_a, ln_b = _solve(basis, target, np.ones(len(Ts)), constraints)
    return [math.exp(ln_a), math.exp(ln_b)]


def cubic_basis(T: float) -> list[float]:
    return [1.0, 0.001 * T, 1e-6 * T * T, 1e-9 * T ** 3]


def cubic(coefficients, T: float) -> float:
    A, B, C, D = coefficients
    return A + (0.001 * B) * T + (1e-6 * C) * T ** 2 + (1e-9 * D) * T ** 3


def fit_cubic(Ts, values, scale: float, fixed=None, terms: int = 4) -> list[float]:
    """values / scale = A + (B/1000) T + (C/1e6) T² + (D/1e9) T³, relative least squares."""
    basis = np.array([cubic_basis(T)[:terms] for T in Ts])
    target = np.array(values) / scale
    weights = 1.0 / np.abs(target)
    constraints = [] if fixed is None else [(np.array(cubic_basis(fixed[0])[:terms]), fixed[1] / scale)]
    coefficients = list(_solve(basis, target, weights, constraints))
    return coefficients + [0.0] * (4 - terms)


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


def round_significant(value: float, digits: int = 7) -> float:
    if value == 0:
        return 0.0
    return float(f"{value:.{digits - 1}e}")

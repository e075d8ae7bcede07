"""Linear least squares solved exactly, so that a fit is the same on every machine.

A fit of a correlation to reference samples is a small linear least-squares problem (a few
terms, some tens of samples). Solved with a linear-algebra library, its result depends on the
processor kernels the library picks at run time (their order of summation and their fused
operations): coefficients that the data determine well agree to many digits, but a term the
samples leave at zero (a source that is itself a polynomial of lower degree) comes out as
rounding noise that differs from machine to machine, and a poorly conditioned one moves in its
last printed digits. Here the normal equations (with any equality constraints, by Lagrange
multipliers) are formed and solved in rational arithmetic from the exact values of the
floating-point samples, and the solution is rounded once to the nearest double: the result is
the exact least-squares solution of the samples as given, on any processor.

A term whose largest contribution over the samples stays below what the stored coefficients
resolve carries no value, only the rounding of the samples; `fit` drops such terms (writes them
as 0) one at a time, smallest first, and fits the others again without them.
"""

from __future__ import annotations

from fractions import Fraction
from typing import Sequence


def _exact(value: float) -> Fraction:
    return Fraction(float(value))


def _gauss(matrix: list[list[Fraction]], rhs: list[Fraction]) -> list[Fraction]:
    """The solution of matrix · x = rhs in exact arithmetic; raises ValueError when singular."""
    n = len(rhs)
    a = [row[:] + [b] for row, b in zip(matrix, rhs)]
    for col in range(n):
        pivot = next((r for r in range(col, n) if a[r][col] != 0), None)
        if pivot is None:
            raise ValueError("the least-squares system is singular")
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(col + 1, n):
            factor = a[r][col] / a[col][col]
            if factor:
                for c in range(col, n + 1):
                    a[r][c] -= factor * a[col][c]
    x = [Fraction(0)] * n
    for r in range(n - 1, -1, -1):
        x[r] = (a[r][n] - sum((a[r][c] * x[c] for c in range(r + 1, n)), Fraction(0))) / a[r][r]
    return x


def solve(rows: Sequence[Sequence[float]], targets: Sequence[float],
          weights: Sequence[float] | None = None,
          constraints: Sequence[tuple[Sequence[float], float]] = ()) -> list[float]:
    """Coefficients c minimising Σ wᵢ (rowsᵢ · c − targetsᵢ)², with every constraint
    (row, value) held as row · c = value; exact, then rounded to the nearest double.

    rows: one list of basis values per sample; weights: one per sample (1 when None)."""
    n = len(rows[0])
    a = [[_exact(v) for v in row] for row in rows]
    b = [_exact(v) for v in targets]
    w = [Fraction(1)] * len(a) if weights is None else [_exact(v) for v in weights]
    normal = [[sum((wi * ai[j] * ai[k] for ai, wi in zip(a, w)), Fraction(0)) for k in range(n)]
              for j in range(n)]
    rhs = [sum((wi * ai[j] * bi for ai, bi, wi in zip(a, b, w)), Fraction(0)) for j in range(n)]
    m = len(constraints)
    if m:
        c = [[_exact(v) for v in row] for row, _ in constraints]
        d = [_exact(value) for _, value in constraints]
        normal = ([normal[j] + [c[i][j] for i in range(m)] for j in range(n)]
                  + [c[i] + [Fraction(0)] * m for i in range(m)])
        rhs = rhs + d
    return [float(x) for x in _gauss(normal, rhs)[:n]]


def fit(rows: Sequence[Sequence[float]], targets: Sequence[float], resolution: Sequence[float],
        weights: Sequence[float] | None = None,
        constraints: Sequence[tuple[Sequence[float], float]] = (),
        droppable: Sequence[int] | None = None) -> list[float]:
    """`solve`, then every droppable term whose contribution |cⱼ · rowsᵢⱼ| stays below
    resolutionᵢ at every sample i written as 0: the one of smallest contribution first, the
    others fitted again without it, until no such term is left. resolution: at each sample, the
    change of the fitted quantity that the stored coefficients cannot show. droppable: the
    indices of the terms that may be dropped (every term when None)."""
    n = len(rows[0])
    may_drop = set(range(n)) if droppable is None else set(droppable)
    active = list(range(n))
    while True:
        reduced_rows = [[row[j] for j in active] for row in rows]
        reduced_constraints = [([row[j] for j in active], value) for row, value in constraints]
        solution = dict(zip(active, solve(reduced_rows, targets, weights, reduced_constraints)))
        negligible = []
        for j in active:
            contributions = [abs(solution[j] * row[j]) for row in rows]
            if j in may_drop and all(c < limit for c, limit in zip(contributions, resolution)):
                largest = max(c / limit for c, limit in zip(contributions, resolution))
                negligible.append((largest, j))
        if not negligible or len(active) <= max(1, len(constraints)):
            return [solution.get(j, 0.0) for j in range(n)]
        active.remove(min(negligible)[1])

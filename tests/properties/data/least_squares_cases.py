"""Cases of the exact least squares the generators fit with (tools/common/least_squares.py).
Run from the repository root: python tests/properties/data/least_squares_cases.py
Prints each failed case and exits 1 when one fails; needs no reference library."""

from __future__ import annotations

import random
import sys

sys.path.insert(0, ".")

from tools.common import least_squares as ls  # noqa: E402

TS = [250.0 + 12.5 * i for i in range(40)]  # K, as a generator's grid
CUBIC = [[1.0, 0.001 * t, 1e-6 * t * t, 1e-9 * t ** 3] for t in TS]
RELATIVE = 5e-8  # the library's resolution: half a unit in the seventh digit


def quadratic(t: float) -> float:
    return 2.5 - 0.8e-3 * t + 0.3e-6 * t * t


def with_cubic(share: float):
    """The quadratic plus a cubic term of `share` of it at the grid's hot end."""
    d = share * quadratic(TS[-1]) / (1e-9 * TS[-1] ** 3)
    return [quadratic(t) + d * 1e-9 * t ** 3 for t in TS], d


def case_quadratic_samples_leave_no_cubic_term():
    c = ls.fit(CUBIC, [quadratic(t) for t in TS], [RELATIVE * quadratic(t) for t in TS])
    return c[3] == 0.0 and c[2] != 0.0, f"coefficients {c}"


def case_a_cubic_term_above_the_resolution_is_kept():
    values, d = with_cubic(1e-5)
    c = ls.fit(CUBIC, values, [RELATIVE * v for v in values])
    return abs(c[3] / d - 1) < 1e-6, f"cubic term {c[3]}, samples made with {d}"


def case_a_cubic_term_below_the_resolution_is_written_as_0():
    values, _ = with_cubic(1e-9)
    c = ls.fit(CUBIC, values, [RELATIVE * v for v in values])
    return c[3] == 0.0, f"coefficients {c}"


def case_the_samples_in_another_order_give_the_same_coefficients_bit_for_bit():
    values, _ = with_cubic(1e-3)
    first = ls.solve(CUBIC, values)
    order = list(range(len(TS)))
    random.Random(40).shuffle(order)
    second = ls.solve([CUBIC[i] for i in order], [values[i] for i in order])
    return [x.hex() for x in first] == [x.hex() for x in second], f"{first} against {second}"


def case_the_solution_of_exact_samples_is_the_polynomial_itself():
    # Integer samples of an integer polynomial: every sum is exact, so is the solution.
    rows = [[1.0, float(x), float(x * x)] for x in range(-5, 6)]
    c = ls.solve(rows, [3.0 - 2.0 * x + 0.5 * x * x for x in range(-5, 6)])
    return c == [3.0, -2.0, 0.5], f"coefficients {c}"


def case_a_constraint_is_held_exactly():
    values, _ = with_cubic(1e-3)
    point = [1.0, 0.3, 0.09, 0.027]  # the basis at 300 K
    c = ls.fit(CUBIC, values, [RELATIVE * v for v in values], constraints=[(point, 2.3)])
    held = sum(p * x for p, x in zip(point, c))
    return abs(held - 2.3) < 1e-15, f"value at 300 K {held!r}"


def case_a_term_that_may_not_be_dropped_is_kept():
    c = ls.fit(CUBIC, [quadratic(t) for t in TS], [RELATIVE * quadratic(t) for t in TS], droppable=[])
    return c[3] != 0.0, f"coefficients {c}"


def main() -> int:
    failed = 0
    for name, case in sorted(globals().items()):
        if name.startswith("case_"):
            passed, detail = case()
            if not passed:
                failed += 1
                print(f"FAILED: {name[5:].replace('_', ' ')}: {detail}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

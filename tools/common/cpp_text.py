"""How the generators write a number into C++ data: the fewest digits that keep `decimals`
decimals, no trailing zeros, "0" for a negative zero, and the shortest exact form for a value
below 1E-3 (so that a small property is not written as 0)."""

from __future__ import annotations


def format_value(value: float, decimals: int) -> str:
    if decimals <= 0:
        return str(int(round(value)))
    text = f"{value:.{decimals}f}".rstrip("0").rstrip(".")
    if text in ("-0", ""):
        text = "0"
    if abs(value) < 1e-3 and value != 0:
        text = repr(float(text))
    return text

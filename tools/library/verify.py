"""Checks the committed fluid-library data against fresh reference samples.

- every generated liquid and gas correlation, read back from the committed C++ source,
  reproduces its reference source over its recorded range within its recorded residual;
- every published cell is stored exactly;
- every generated liquid viscosity and density falls as the temperature rises over its range;
- every generated named-fluid cell equals its reference value to the stored precision.
"""

from __future__ import annotations

import math
import pathlib
import re

from tools.library import fitting, gases, given, liquids, named, sources

KELVIN = sources.KELVIN


def _blocks(body: str) -> list[str]:
    """The rows of a generated table: each opens a line with four blanks and a brace, its
    continuation lines are indented further."""
    return [chunk[:chunk.rindex("},")] for chunk in re.split(r"\n    \{", body)[1:]]


def _rows(text: str) -> list[list[list[float] | None | float]]:
    """Each row of a generated table as its top-level items (arrays, numbers or None)."""
    body = re.sub(r"//[^\n]*", "", text[text.index("Rows = {{") + len("Rows = {{"):text.index("}};")])
    rows = []
    for block in _blocks(body):
        items = re.findall(r'std::array<double, \d>\{([^}]*)\}|(std::nullopt)|"((?:[^"\\]|\\.)*)"|(-?[\d.]+(?:e-?\d+)?)', block)
        row = []
        for array, empty, name, value in items:
            if array:
                row.append([float(v) for v in array.split(",")])
            elif empty:
                row.append(None)
            elif value:
                row.append(float(value))
        rows.append(row)
    return rows


def _check_fit(problems, what, fit, stored, model_of, sample):
    if fit.coefficients is None:
        if stored is not None:
            problems.append(f"{what}: coefficients stored without a reference source")
        return
    if fit.source.startswith("given"):
        if stored != [float(c) for c in fit.coefficients]:
            problems.append(f"{what}: published coefficients changed")
        return
    low, high = fit.t_range
    Ts = [low + KELVIN + (high - low) * i / 30 for i in range(31)] if high > low else [low + KELVIN]
    samples = sample(Ts)
    model = model_of(stored)
    worst = max(abs(model(T) / v - 1) for T, v in zip(samples.temperatures, samples.values))
    if worst > fit.residual + max(0.05 * fit.residual, 5e-4):  # a finer grid than the fit's
        problems.append(f"{what}: {100 * worst:.2f} % from {samples.source}, recorded {100 * fit.residual:.2f} %")


def verify(root: pathlib.Path) -> list[str]:
    problems: list[str] = []
    data = root / "src" / "properties" / "data"
    liquid_rows = _rows((data / "library_liquids_data.cpp").read_text(encoding="utf-8"))
    for row, stored in zip(liquids.build(), liquid_rows[1:]):
        # M, viscosity, form, density, field 10, form, heat capacity, form, conductivity, form
        cells = {"viscosity": stored[1], "density": stored[3], "heat_capacity": stored[6], "conductivity": stored[8]}
        tc = row.field10 + KELVIN
        for prop, coefficients in cells.items():
            substance = liquids.SUBSTANCES.get(row.number)
            _check_fit(problems, f"liquid {row.number} {prop}", row.fits[prop], coefficients,
                       lambda c, p=prop: liquids.evaluator(p, c, tc),
                       lambda Ts, s=substance, p=prop: sources.liquid(s, p, Ts))
            fit = row.fits[prop]
            if prop in ("viscosity", "density") and fit.t_range and coefficients is not None:
                model = liquids.evaluator(prop, coefficients, tc)
                low, high = fit.t_range
                values = [model(low + KELVIN + (high - low) * i / 30) for i in range(31)]
                if any(b >= a for a, b in zip(values, values[1:])):
                    problems.append(f"liquid {row.number} {prop} does not fall with temperature over {fit.t_range}")
    gas_rows = _rows((data / "library_gases_data.cpp").read_text(encoding="utf-8"))
    for row, stored in zip(gases.build(), gas_rows[1:]):
        # M, Tc, Pc, viscosity, ρN, heat capacity, conductivity
        cells = {"viscosity": stored[3], "heat_capacity": stored[5], "conductivity": stored[6]}
        if stored[4] != row.normal_density:
            problems.append(f"gas {row.number}: reference density {stored[4]} against {row.normal_density}")
        for prop, coefficients in cells.items():
            substance = gases.SUBSTANCES.get(row.number)
            _check_fit(problems, f"gas {row.number} {prop}", row.fits[prop], coefficients,
                       lambda c, p=prop: gases.evaluator(p, c),
                       lambda Ts, s=substance, p=prop: sources.gas(s, p, Ts))
    text = (data / "library_named_fluids_data.cpp").read_text(encoding="utf-8")
    body = re.sub(r"//[^\n]*", "", text[text.index("Entries = {{"):])
    stored_entries = [re.match(r'"((?:[^"\\]|\\.)*)", (.*)', block, re.S).groups() for block in _blocks(body)][1:]
    for entry, (name, cells) in zip(named.build(), stored_entries):
        if name != entry.name:
            problems.append(f"named {entry.number}: name {name!r} against {entry.name!r}")
        arrays = [None if m.group(1) is None else [float(v) for v in m.group(1).split(",")]
                  for m in re.finditer(r"std::array<double, 3>\{([^}]*)\}|std::nullopt", cells)]
        expected = [None if entry.temperatures is None else list(map(float, entry.temperatures))]
        if entry.points is None:
            expected += [None] * 4
        else:
            expected += [[float(getattr(p, key)) for p in entry.points]
                         for key in ("ln_viscosity", "density", "heat_capacity", "conductivity")]
        if arrays != expected:
            problems.append(f"named {entry.number}: stored {arrays} against {expected}")
    return problems

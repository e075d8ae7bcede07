"""Writes src/properties/data/process_fluid_data.{h,cpp} and tools/process_fluids/RECORD.md:
the cubic fits of the 76 process fluids, fitted to CoolProp and thermo/chemicals data with
every given coefficient held.

    python -m tools.process_fluids           # write the data and the record
    python -m tools.process_fluids --check   # compare with the committed data, exit 1 on a difference

The check exits 3 when the installed reference libraries are not the pinned versions. It
holds the given cells to their exact text and each fitted cubic to its stored values over the
fluid's range to a relative 1E-6, so that a different linear-algebra build (which moves the
coefficients that carry only rounding noise) cannot fail it. Every run also checks the fits (directions, signs,
selector 12 against selector 1) and exits 2 when one fails.

Needs CoolProp, thermo and chemicals (tools/requirements.txt); the program itself never does.
"""

from __future__ import annotations

import argparse
import pathlib
import re
import sys
import warnings

import CoolProp
import chemicals
import thermo

from tools.process_fluids import checks
from tools.process_fluids import fitting
from tools.process_fluids import given_cells as gc
from tools.process_fluids import writer

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "src" / "properties" / "data"
SOURCE = DATA / "process_fluid_data.cpp"
HEADER = DATA / "process_fluid_data.h"
RECORD = pathlib.Path(__file__).resolve().parent / "RECORD.md"
RELATIVE_TOLERANCE = 1e-6


def pinned() -> dict[str, str]:
    text = (ROOT / "tools" / "requirements.txt").read_text()
    return dict(re.findall(r"^([A-Za-z]+)==(\S+)", text, re.M))


def installed() -> dict[str, str]:
    return {"CoolProp": CoolProp.__version__, "thermo": thermo.__version__, "chemicals": chemicals.__version__}


def stored_cells(text: str) -> list[list[str]]:
    return [row.split(", ") for row in re.findall(r"^        \{([^{}]*)\},", text, re.M)]


def _fit_span(result: fitting.FluidFits, selector: int) -> list[float]:
    """Fit variables over the fluid's range: t [°C], or ln p [Pa] for selector 12."""
    high = result.t_high_pressure if selector in (1, 12) else result.t_high
    ts = [result.t_low + (high - result.t_low) * i / 20 for i in range(21)]
    if selector != 12:
        return ts
    return [fitting.cubic(result.fits[1].cells, t) for t in ts]


def differences(stored: str, results: dict[int, fitting.FluidFits]) -> list[str]:
    """Published cells must match exactly; a fitted cubic must give the stored cubic's values over
    its range to a relative 1E-6 (coefficients that carry only rounding noise may differ)."""
    old = stored_cells(stored)
    if len(old) != 12 * len(results):
        return [f"{len(old)} fits stored, {12 * len(results)} generated"]
    problems = []
    for index, cells in enumerate(old):
        n, k = index // 12 + 1, index % 12 + 1
        fit = results[n].fits[k]
        given = gc.fixed_cells(n, k)
        for c, (x, y) in enumerate(zip(cells, fit.cells), start=1):
            if c in given and x != str(y):
                problems.append(f"fluid {n} selector {k} c{c}: stored {x}, given {y}")
        xs = _fit_span(results[n], k)
        new = [fitting.cubic(fit.cells, x) for x in xs]
        now = [fitting.cubic(cells, x) for x in xs]
        scale = max(abs(v) for v in new)
        if max(abs(a - b) for a, b in zip(new, now)) > RELATIVE_TOLERANCE * scale:
            problems.append(f"fluid {n} selector {k}: stored {', '.join(cells)}, generated "
                            f"{', '.join(str(c) for c in fit.cells)}")
    return problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed data")
    args = parser.parse_args()
    if installed() != {name: pinned().get(name) for name in installed()}:
        print(f"installed {installed()}, pinned {pinned()}", file=sys.stderr)
        if args.check:
            return 3
    warnings.simplefilter("ignore")
    results = fitting.fit_all()
    failures = [f"fluid {n} selector {k} {what}" for n, result in results.items()
                for k, what in checks.problems(n, {s: fit.cells for s, fit in result.fits.items()})
                if "given" not in result.fits[k].origin]
    for failure in failures:
        print(failure, file=sys.stderr)
    source = writer.render_source(results)
    if args.check:
        problems = differences(SOURCE.read_text(), results)
        if HEADER.read_text() != writer.HEADER:
            problems.append(f"{HEADER} differs from the generator's")
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1 if problems else 2 if failures else 0
    HEADER.write_text(writer.HEADER)
    SOURCE.write_text(source)
    RECORD.write_text(writer.render_record(results))
    return 2 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""Writes src/properties/data/process_fluid_data.{h,cpp} and tools/process_fluids/RECORD.md:
the cubic fits of the 76 process fluids, fitted to CoolProp and thermo/chemicals data with
every given coefficient held.

    python -m tools.process_fluids           # write the data and the record
    python -m tools.process_fluids --check   # compare with the committed data, exit 1 on a difference

The check exits 3 when the installed reference libraries are not the pinned versions. It
compares the header, the data and the record with the generator's text, and names each fit
whose cells differ. The fits are solved exactly, so the text is the same on every machine
(tools/common/least_squares.py). Every run also checks the fits (directions, signs, selector
12 against selector 1) and exits 2 when one fails.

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
from tools.process_fluids import writer

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "src" / "properties" / "data"
SOURCE = DATA / "process_fluid_data.cpp"
HEADER = DATA / "process_fluid_data.h"
RECORD = pathlib.Path(__file__).resolve().parent / "RECORD.md"


def pinned() -> dict[str, str]:
    text = (ROOT / "tools" / "requirements.txt").read_text()
    return dict(re.findall(r"^([A-Za-z]+)==(\S+)", text, re.M))


def installed() -> dict[str, str]:
    return {"CoolProp": CoolProp.__version__, "thermo": thermo.__version__, "chemicals": chemicals.__version__}


def stored_cells(text: str) -> list[list[str]]:
    return [row.split(", ") for row in re.findall(r"^        \{([^{}]*)\},", text, re.M)]


def differences(stored: str, generated: str) -> list[str]:
    """Each fit whose stored cells are not the generator's, with both."""
    old, new = stored_cells(stored), stored_cells(generated)
    if len(old) != len(new):
        return [f"{len(old)} fits stored, {len(new)} generated"]
    return [f"fluid {index // 12 + 1} selector {index % 12 + 1}: stored {', '.join(a)}, generated {', '.join(b)}"
            for index, (a, b) in enumerate(zip(old, new)) if a != b]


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
    outputs = {HEADER: writer.HEADER, SOURCE: writer.render_source(results), RECORD: writer.render_record(results)}
    if args.check:
        problems = []
        for path, text in outputs.items():
            if not path.exists() or path.read_text() != text:
                problems.append(f"{path.relative_to(ROOT)} differs from the generator's output")
                if path == SOURCE and path.exists():
                    problems += differences(path.read_text(), text)
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1 if problems else 2 if failures else 0
    for path, text in outputs.items():
        path.write_text(text)
    return 2 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

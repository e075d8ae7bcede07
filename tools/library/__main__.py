"""Writes the fluid library's data from CoolProp and 'thermo'/'chemicals':

    src/properties/data/library_liquids_data.cpp       the 40 liquids
    src/properties/data/library_gases_data.cpp         the 39 gases
    src/properties/data/library_named_fluids_data.cpp  the 139 named fluids
    tools/library/PROVENANCE.md                        sources, ranges and residuals

    python -m tools.library            # write them
    python -m tools.library --check    # compare with the committed files, exit 1 on a difference
    python -m tools.library --verify   # the committed data against fresh reference samples

Both checks exit 3 when an installed library is not the pinned version (tools/requirements.txt).
The program itself never needs Python.
"""

from __future__ import annotations

import argparse
import pathlib
import sys

import CoolProp
import chemicals
import thermo

from tools.library import gases, liquids, named, render, verify

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "src" / "properties" / "data"
PROVENANCE = ROOT / "tools" / "library" / "PROVENANCE.md"


def pinned() -> dict[str, str]:
    lines = (ROOT / "tools" / "requirements.txt").read_text().split()
    return dict(line.split("==") for line in lines if "==" in line)


def outputs() -> dict[pathlib.Path, str]:
    liquid_rows = liquids.build()
    gas_rows = gases.build()
    entries = named.build()
    return {
        DATA / "library_liquids_data.cpp": render.liquids_cpp(liquid_rows),
        DATA / "library_gases_data.cpp": render.gases_cpp(gas_rows),
        DATA / "library_named_fluids_data.cpp": render.named_cpp(entries),
        PROVENANCE: render.provenance(liquid_rows, gas_rows, entries),
    }


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    parser.add_argument("--verify", action="store_true", help="check the committed data against the references")
    args = parser.parse_args()
    versions = {"CoolProp": CoolProp.__version__, "thermo": thermo.__version__, "chemicals": chemicals.__version__}
    if args.check or args.verify:
        wanted = pinned()
        wrong = [f"{name} {version} installed, pinned {wanted.get(name)}" for name, version in versions.items()
                 if wanted.get(name) != version]
        if wrong:
            print("; ".join(wrong), file=sys.stderr)
            return 3
    if args.verify:
        problems = verify.verify(ROOT)
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1 if problems else 0
    status = 0
    for path, text in outputs().items():
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                print(f"{path.relative_to(ROOT)} differs from the generator's output", file=sys.stderr)
                status = 1
        else:
            path.write_text(text, encoding="utf-8")
    return status


if __name__ == "__main__":
    sys.exit(main())

"""Writes the data of the fluid data loaders and their record, from the repository root:

    python -m tools.loaders            # write the sources and tools/loaders/RECORD.md
    python -m tools.loaders --check    # compare with the committed files, exit 1 on a difference

--check exits 3 when the installed CoolProp, thermo or chemicals is not the pinned version.
Needs the packages of tools/requirements.txt; the program itself never does.
"""

from __future__ import annotations

import argparse
import pathlib
import sys

import chemicals
import CoolProp
import thermo

from tools.loaders import record
from tools.loaders import render

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "src" / "properties" / "data"
RECORD = pathlib.Path(__file__).resolve().parent / "RECORD.md"


def _pinned() -> dict[str, str]:
    pins = {}
    for line in (ROOT / "tools" / "requirements.txt").read_text().splitlines():
        if "==" in line:
            name, version = line.split("==")
            pins[name.strip().lower()] = version.strip()
    return pins


def outputs() -> dict[pathlib.Path, str]:
    liquid_header, liquid_source = render.render_liquid_points()
    brine_header, brine_source = render.render_brine_sets()
    return {
        DATA / "loader_liquid_points_data.h": liquid_header,
        DATA / "loader_liquid_points_data.cpp": liquid_source,
        DATA / "loader_brine_sets_data.h": brine_header,
        DATA / "loader_brine_sets_data.cpp": brine_source,
        RECORD: record.render_record(),
    }


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    pins = _pinned()
    installed = {"coolprop": CoolProp.__version__, "thermo": thermo.__version__,
                 "chemicals": chemicals.__version__}
    if args.check and any(pins.get(name) != version for name, version in installed.items()):
        print(f"installed {installed}, pinned {pins}", file=sys.stderr)
        return 3
    files = outputs()
    if args.check:
        stale = [path for path, text in files.items() if not path.exists() or path.read_text() != text]
        for path in stale:
            print(f"{path.relative_to(ROOT)} differs from the generator's output", file=sys.stderr)
        return 1 if stale else 0
    for path, text in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

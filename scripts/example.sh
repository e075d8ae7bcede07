#!/usr/bin/env bash
# Builds dravomant and runs it on an example transfer folder (default: the liquid/liquid design),
# then prints the TransOUT.xml it wrote. Usage: scripts/example.sh [examples/<folder>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-toolchain.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DDRAVOMANT_TESTS=OFF >/dev/null
ninja -C "$root/build" dravomant >/dev/null
example=${1:-examples/liquid-liquid-design}
work=$(mktemp -d)
cp "$root/$example/TransIN.xml" "$work/"
"$root/build/dravomant" "$work"
cat "$work/TransOUT.xml"
rm -rf "$work"

#!/usr/bin/env bash
# Builds dravomant and runs it on an example transfer folder, then prints the TransOUT.xml it
# wrote. The input is copied to a scratch folder first, so the example stays as it is.
# Usage: scripts/example.sh [folder]
#   folder: the name of a folder of examples/ (default: liquid-liquid-design), or the relative
#   or absolute path of any folder that holds a TransIN.xml.
# The program is built in its own folder build-example/, apart from the test build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
example=${1:-liquid-liquid-design}
if [ -d "$example" ]; then
  folder=$example
elif [ -d "$root/$example" ]; then
  folder=$root/$example
elif [ -d "$root/examples/$example" ]; then
  folder=$root/examples/$example
else
  echo "No transfer folder '$example'. The examples are:" >&2
  ls "$root/examples" >&2
  exit 2
fi
if [ ! -f "$folder/TransIN.xml" ]; then
  echo "'$folder' holds no TransIN.xml" >&2
  exit 2
fi
"$root/scripts/ensure-toolchain.sh"
build="$root/build-example"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVOMANT_TESTS=OFF -DDRAVOMANT_SANITIZE=OFF \
  -DDRAVOMANT_FUZZ=OFF -DDRAVOMANT_BENCH=OFF -DDRAVOMANT_WERROR=OFF >/dev/null
ninja -C "$build" -j "${DRAVOMANT_JOBS:-$(nproc)}" dravomant >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$folder/TransIN.xml" "$work/"
"$build/dravomant" "$work"
cat "$work/TransOUT.xml"

#!/usr/bin/env bash
# Builds dravomant and runs it on an example transfer folder, then prints the TransOUT.xml it
# wrote. The input is copied to a scratch folder first, so the example stays as it is.
# Usage: scripts/example.sh [folder]
#   folder: the name of a folder of examples/ (default: liquid-liquid-design), or the relative
#   or absolute path of any folder that holds a TransIN.xml. A name that is none of these lists
#   the examples: the folders of examples/ that hold a TransIN.xml.
# The program is built in its own folder build-example/, apart from the test build, and stays
# there (build-example/dravomant) to be run on folders of one's own. What the script does goes
# to standard error, the answer to standard output; a failed build shows the compiler's messages.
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
  for candidate in "$root"/examples/*/; do
    if [ -f "$candidate/TransIN.xml" ]; then echo "  $(basename "$candidate")" >&2; fi
  done
  exit 2
fi
if [ ! -f "$folder/TransIN.xml" ]; then
  echo "'$folder' holds no TransIN.xml" >&2
  exit 2
fi
"$root/scripts/ensure-toolchain.sh"
build="$root/build-example"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only a build from nothing takes time worth telling; afterwards ninja rebuilds what changed.
if [ -x "$build/dravomant" ]; then
  echo "Building the program $build/dravomant (Release; only what changed since its last build) ..." >&2
else
  echo "Building the program $build/dravomant (Release; the first build takes from 20 s to a minute) ..." >&2
fi
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVOMANT_TESTS=OFF \
         -DDRAVOMANT_SANITIZE=OFF -DDRAVOMANT_FUZZ=OFF -DDRAVOMANT_BENCH=OFF -DDRAVOMANT_WERROR=OFF &&
       ninja -C "$build" -j "${DRAVOMANT_JOBS:-$(nproc)}" dravomant; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  echo "The build failed; CMake's and the compiler's messages are above." >&2
  exit 1
fi
mkdir "$work/transfer"
cp "$folder/TransIN.xml" "$work/transfer/"
echo "Running $build/dravomant on a copy of $folder/TransIN.xml; its TransOUT.xml:" >&2
"$build/dravomant" "$work/transfer"
cat "$work/transfer/TransOUT.xml"
echo "To run the program on a folder of your own: $build/dravomant <folder holding a TransIN.xml>" >&2

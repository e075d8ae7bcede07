#!/usr/bin/env bash
# Builds dravomant with its tests and runs the whole suite through CTest.
# Usage: scripts/test.sh [--sanitize] [CTest options...]
#   --sanitize: a debug build under AddressSanitizer and UndefinedBehaviorSanitizer, in its own
#   folder build-sanitize/; otherwise the folder build/. Further options go to CTest
#   (for example -R RunShell to run some tests only).
# Every option of the build is set here, whatever an earlier configuration of the folder left,
# and the command fails when no test ran. DRAVOMANT_JOBS caps the parallel jobs (default: all
# processors). The generator checks, which compare the committed data tables with the reference
# libraries, need a Python with those libraries (DRAVOMANT_PYTHON, else python3); where it has
# none they are skipped, and the last lines say how many and how to run them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-toolchain.sh" --tests
jobs=${DRAVOMANT_JOBS:-$(nproc)}
build="$root/build"
# Warnings are errors in CI and developers' builds (DRAVOMANT_WERROR=ON), never forced on a user.
flags=(-DDRAVOMANT_TESTS=ON -DDRAVOMANT_FUZZ=OFF -DDRAVOMANT_BENCH=OFF -DDRAVOMANT_WERROR="${DRAVOMANT_WERROR:-OFF}")
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="$root/build-sanitize"
  flags+=(-DDRAVOMANT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  flags+=(-DDRAVOMANT_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$build" -j "$jobs"
# The results with every test's output (CTest 3.21 and later), read below for the skipped
# generator checks.
results="$build/test-results.xml"
rm -f "$results"
junit=()
if ctest --help | grep -- --output-junit >/dev/null; then junit=(--output-junit "$results"); fi
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "${junit[@]}" "$@" || status=$?
marker="generator check skipped: "
reasons=$(grep -o "$marker[^<]*" "$results" 2>/dev/null | sed "s/^$marker//" || true)
skipped=$(printf '%s' "$reasons" | grep -c . || true)
if [ "${skipped:-0}" -gt 0 ]; then
  checks="generator checks were"
  [ "$skipped" -eq 1 ] && checks="generator check was"
  echo
  echo "Of the tests counted as passed, $skipped $checks skipped:"
  printf '%s\n' "$reasons" | sort | uniq -c | sed 's/^ */  /'
  echo "They compare the committed data tables with CoolProp and the other reference libraries"
  echo "pinned in tools/requirements.txt. To run them, give them a Python with those libraries:"
  echo "  python3 -m venv .venv && .venv/bin/pip install -r tools/requirements.txt"
  echo "  DRAVOMANT_PYTHON=\$PWD/.venv/bin/python scripts/test.sh"
fi
exit "$status"

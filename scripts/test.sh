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
# none they are skipped. The output starts with one line saying what is built and where, and
# ends with one line counting the tests passed, failed and skipped (CTest's own line above it
# counts the skipped among the passed), followed by the skipped generator checks and how to run
# them, and the results file (JUnit XML, build/test-results.xml or build-sanitize/test-results.xml).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${DRAVOMANT_JOBS:-$(nproc)}
build="$root/build"
# Warnings are errors in CI and developers' builds (DRAVOMANT_WERROR=ON), never forced on a user.
flags=(-DDRAVOMANT_TESTS=ON -DDRAVOMANT_FUZZ=OFF -DDRAVOMANT_BENCH=OFF -DDRAVOMANT_WERROR="${DRAVOMANT_WERROR:-OFF}")
kind="RelWithDebInfo"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="$root/build-sanitize"
  flags+=(-DDRAVOMANT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  kind="Debug, under AddressSanitizer and UBSan"
else
  flags+=(-DDRAVOMANT_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
# What follows is the build's and CTest's own output, a line for each step and test: say first
# what it is.
if [ -f "$build/build.ninja" ]; then
  when="only what changed since its last build"
else
  when="the first build takes a few minutes"
fi
echo "Building the program $build/dravomant and its tests in $build ($kind; $when), then running the tests through CTest ..."
"$root/scripts/ensure-toolchain.sh" --tests
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$build" -j "$jobs"
# The results with every test's output (CTest 3.21 and later), read below for the counts and
# the skipped generator checks.
results="$build/test-results.xml"
rm -f "$results"
junit=()
if ctest --help | grep -- --output-junit >/dev/null; then junit=(--output-junit "$results"); fi
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "${junit[@]}" "$@" || status=$?

# One summary line, then what it needs said: the skipped generator checks and how to run them,
# and where the results are. CTest counts a skipped test among the passed; this line does not.
echo
if [ ! -f "$results" ]; then
  echo "tests: counted by CTest above (this CTest writes no results file; 3.21 and later do)"
  exit "$status"
fi
# The attributes of the opening <testsuite> element: tests, failures, disabled, skipped.
header=$(sed -n '/<testsuite/,/>/p' "$results")
count() {
  local n
  n=$(printf '%s\n' "$header" | grep -o "[[:space:]]$1=\"[0-9]*\"" | grep -o '[0-9][0-9]*' | head -n 1) || true
  echo "${n:-0}"
}
total=$(count tests)
failed=$(count failures)
skipped=$(($(count skipped) + $(count disabled)))
echo "tests: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
[ "$total" -eq 0 ] && echo "  No test ran, which fails the command."
marker="generator check skipped: "
reasons=$(grep -o "$marker[^<]*" "$results" | sed "s/^$marker//" || true)
generator=$(printf '%s' "$reasons" | grep -c . || true)
if [ "${generator:-0}" -gt 0 ]; then
  checks="are generator checks"
  [ "$generator" -eq 1 ] && checks="is a generator check"
  echo "  $generator of the skipped $checks, which compare the committed data tables with CoolProp"
  echo "  and the other reference libraries pinned in tools/requirements.txt:"
  printf '%s\n' "$reasons" | sort | uniq -c | sed 's/^ */    /'
  echo "  To run them, give them a Python with those libraries:"
  echo "    python3 -m venv .venv && .venv/bin/pip install -r tools/requirements.txt"
  echo "    DRAVOMANT_PYTHON=\$PWD/.venv/bin/python scripts/test.sh"
fi
echo "  Results of every test, with its output (JUnit XML): $results"
exit "$status"

#!/usr/bin/env bash
# Builds dravomant with its tests and runs the whole suite through CTest.
# Usage: scripts/test.sh [--sanitize] [CTest options...]
#   --sanitize: a debug build under AddressSanitizer and UndefinedBehaviorSanitizer, in its own
#   folder build-sanitize/; otherwise the folder build/. Further options go to CTest
#   (for example -R RunShell to run some tests only).
# Every option of the build is set here, whatever an earlier configuration of the folder left,
# and the command fails when no test ran. DRAVOMANT_JOBS caps the parallel jobs (default: all
# processors).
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
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@"

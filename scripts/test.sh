#!/usr/bin/env bash
# Builds dravomant with its tests and runs the whole suite through CTest.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: AddressSanitizer + UndefinedBehaviorSanitizer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-toolchain.sh" --tests
build="$root/build"
# Warnings are errors in CI and developers' builds (DRAVOMANT_WERROR=ON), never forced on a user.
flags=(-DDRAVOMANT_WERROR="${DRAVOMANT_WERROR:-OFF}")
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags+=(-DDRAVOMANT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

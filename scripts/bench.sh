#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them (Google Benchmark from Debian's packages).
# Usage: scripts/bench.sh [Google Benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-toolchain.sh"
if [ ! -f /usr/include/benchmark/benchmark.h ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libbenchmark-dev >/dev/null
  else
    echo "Missing Google Benchmark. Install it with:" >&2
    echo "  sudo apt-get install -y libbenchmark-dev" >&2
    exit 1
  fi
fi
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVOMANT_TESTS=OFF -DDRAVOMANT_BENCH=ON \
  -DDRAVOMANT_SANITIZE=OFF -DDRAVOMANT_FUZZ=OFF -DDRAVOMANT_WERROR=OFF >/dev/null
ninja -C "$build" -j "${DRAVOMANT_JOBS:-$(nproc)}"
for b in "$build"/bench/*_bench; do "$b" "$@"; done

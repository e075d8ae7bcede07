#!/usr/bin/env bash
# Builds the whole-run fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it.
# Usage: scripts/fuzz.sh [seconds=60] [extra libFuzzer options...]
# A crash, a leak, a sanitizer report, an answer that breaks a rule of a duty answer or a run
# slower than 1 s fails, leaving the reproducer (crash-*, timeout-*, leak-*) in fuzz-artifacts/
# and its bytes in the log.
# DRAVOMANT_FUZZ_ROUTES=<file> tallies the runs by duty and route (the evaporator variant,
# Application 31, apart; a condenser or evaporator rating by what it rates) and writes to <file>,
# when the fuzzer ends, how many runs took each route and how many of those reached a result
# (Number_of_plates above 0 without error 101, or with only the list price's of size 14; a plate
# count given back beside another failure is none); without it nothing is tallied.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
if ! command -v clang++-14 >/dev/null 2>&1 || ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang-14 libclang-rt-14-dev >/dev/null
  else
    echo "Missing clang. Install it with:" >&2
    echo "  sudo apt-get install -y clang-14 libclang-rt-14-dev" >&2
    exit 1
  fi
fi
build="$root/build-fuzz"
CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DDRAVOMANT_FUZZ=ON -DDRAVOMANT_TESTS=OFF \
  -DDRAVOMANT_SANITIZE=OFF -DDRAVOMANT_BENCH=OFF \
  -DDRAVOMANT_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j "${DRAVOMANT_JOBS:-$(nproc)}" transfer_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/fuzz/corpus/* "$root"/tests/fuzz/regressions/* "$corpus/"
mkdir -p "$root/fuzz-artifacts"
"$build/transfer_fuzz" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
  -dict="$root/tests/fuzz/transfer.dict" -artifact_prefix="$root/fuzz-artifacts/" -print_final_stats=1 \
  "$@" "$corpus"

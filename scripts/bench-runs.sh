#!/usr/bin/env bash
# Whole runs side by side in one sitting: the echo run (Application 7, which only reads
# "TransIN.xml" and writes "TransOUT.xml") and every stored transfer folder under
# tests/e2e/golden/ (the examples, their automatic selections and ratings, the 100 kW liquid/liquid
# and 150 kW R22 evaporator selections, the 3 MW size-6 design), each run as a whole process the
# way a host starts it. Prints, per folder, the median wall time of its runs and its ratio to the
# echo run, and, where valgrind is installed, the instructions of one run (callgrind) and their
# ratio. The runs are interleaved (echo, case, echo, case, ...) so that a busy machine slows both
# alike. Also checks that each run still gives its stored answer.
# Usage: scripts/bench-runs.sh [repetitions, default 30] [program, default build-bench-runs/dravomant]
# (pass another build's program to compare two builds in the same sitting).
set -euo pipefail
if [ -z "${EPOCHREALTIME:-}" ]; then echo "bench-runs.sh needs bash 5 (EPOCHREALTIME)" >&2; exit 1; fi
root=$(cd "$(dirname "$0")/.." && pwd)
reps=${1:-30}
program=${2:-}
if [ -z "$program" ]; then
  "$root/scripts/ensure-toolchain.sh"
  build="$root/build-bench-runs"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVOMANT_TESTS=OFF >/dev/null
  ninja -C "$build" dravomant >/dev/null
  program="$build/dravomant"
fi
golden="$root/tests/e2e/golden"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one run [µs], read from the shell's own clock so that no timing process is
# counted in it.
run_once() {
  local folder=$1 start end
  start=${EPOCHREALTIME/[.,]/}
  "$program" "$folder" >/dev/null 2>&1
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Instructions of one run, counted by callgrind; empty without valgrind.
instructions() {
  command -v valgrind >/dev/null 2>&1 || return 0
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$1" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

cases=()
for dir in "$golden"/*/; do
  name=$(basename "$dir")
  mkdir -p "$work/$name"
  cp "$dir/TransIN.xml" "$work/$name/"
  cases+=("$name")
done
mkdir -p "$work/echo-run"
cp "$root/examples/echo/TransIN.xml" "$work/echo-run/"

: >"$work/all-echo.times"
echo_ir=$(instructions "$work/echo-run")
printf '%-34s %10s %7s %12s %7s %s\n' "run" "wall [us]" "x echo" "instructions" "x echo" "answer"
for name in "${cases[@]}"; do
  : >"$work/echo.times"
  : >"$work/case.times"
  for ((i = 0; i < reps; i++)); do
    run_once "$work/echo-run" >>"$work/echo.times"
    run_once "$work/$name" >>"$work/case.times"
  done
  cat "$work/echo.times" >>"$work/all-echo.times"
  echo_wall=$(median <"$work/echo.times")
  case_wall=$(median <"$work/case.times")
  wall_ratio=$(awk -v c="$case_wall" -v e="$echo_wall" 'BEGIN { printf "%.2f", c / e }')
  ir=$(instructions "$work/$name")
  ir_ratio=""
  [ -n "$ir" ] && [ -n "$echo_ir" ] && ir_ratio=$(awk -v c="$ir" -v e="$echo_ir" 'BEGIN { printf "%.2f", c / e }')
  answer="same"
  cmp -s "$work/$name/TransOUT.xml" "$golden/$name/expected-TransOUT.xml" || answer="DIFFERS"
  printf '%-34s %10.0f %7s %12s %7s %s\n' "$name" "$case_wall" \
    "$wall_ratio" "${ir:--}" "${ir_ratio:--}" "$answer"
done
printf '%-34s %10s %7s %12s\n' "echo (examples/echo), all runs" "$(median <"$work/all-echo.times")" "1.00" \
  "${echo_ir:--}"

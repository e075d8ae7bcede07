#!/usr/bin/env bash
# The README's two set-up commands, scripts/example.sh and scripts/test.sh, in both orders and
# with every form of example folder, and what they tell the user: where the program is, the
# compiler's messages when the build fails, the closing summary of the tests with the generator
# checks that were skipped and the results file. They run on a
# small stand-in project with the same build options (a program that copies its input, a compiled
# test and a generator check that skips), so that each round is a matter of seconds; what is
# tested is the scripts' own handling of build folders, options and messages.
# Usage: readme_commands_test.sh <repository root>
set -uo pipefail
repository=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# A stand-in project in $1 with the repository's scripts.
make_project() {
  local project=$1
  mkdir -p "$project/scripts" "$project/examples/liquid-liquid-design" "$project/examples/other"
  cp "$repository"/scripts/*.sh "$project/scripts/"
  cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(standin LANGUAGES CXX)
option(DRAVOMANT_SANITIZE "" OFF)
option(DRAVOMANT_TESTS "" ON)
option(DRAVOMANT_FUZZ "" OFF)
option(DRAVOMANT_BENCH "" OFF)
option(DRAVOMANT_WERROR "" OFF)
add_executable(dravomant main.cpp)
if(DRAVOMANT_TESTS)
  enable_testing()
  add_executable(unit_test unit.cpp)
  add_test(NAME unit COMMAND unit_test)
  # A generator check without its reference library: it says so and skips.
  add_test(NAME generator COMMAND sh -c "echo 'generator check skipped: python3 cannot import CoolProp'; exit 77")
  set_tests_properties(generator PROPERTIES SKIP_RETURN_CODE 77)
endif()
CMAKE
  # The program: TransOUT.xml := TransIN.xml, exit 1 when the input says "fail".
  cat >"$project/main.cpp" <<'CPP'
#include <fstream>
#include <iterator>
#include <string>
int main(int, char** argv) {
    const std::string folder = argv[1];
    std::ifstream in(folder + "/TransIN.xml");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("fail") != std::string::npos) return 1;
    std::ofstream(folder + "/TransOUT.xml") << text;
    return 0;
}
CPP
  echo 'int main() { return 0; }' >"$project/unit.cpp"
  echo "<answer>liquid</answer>" >"$project/examples/liquid-liquid-design/TransIN.xml"
  echo "<answer>other</answer>" >"$project/examples/other/TransIN.xml"
  # Beside the examples, a page and a folder that is no example.
  echo "# Examples" >"$project/examples/README.md"
  mkdir -p "$project/examples/images"
}

# Runs a command of the project; its output goes to $log.
run() {
  log=$(mktemp -p "$scratch")
  "$@" >"$log" 2>&1
}

ran_tests() { grep -q "tests passed, 0 tests failed out of 2" "$log"; }

# The test command's output ends with the summary line "tests: $1" and its indented details
# only, the last of which names the results file of project $2.
summary_is() {
  local line
  line=$(grep -n "^tests: " "$log" | tail -n 1 | cut -d: -f1)
  [ -n "$line" ] && [ "$(sed -n "${line}p" "$log")" = "tests: $1" ] &&
    ! tail -n +"$((line + 1))" "$log" | grep -qv "^  " &&
    [ "$(tail -n 1 "$log")" = "  Results of every test, with its output (JUnit XML): $2/build/test-results.xml" ]
}

# The summary's details name the skipped generator check and how to run it.
told_skipped() {
  grep -q "^  1 of the skipped is a generator check," "$log" &&
    grep -q "^    1 python3 cannot import CoolProp$" "$log" &&
    grep -q "pip install -r tools/requirements.txt" "$log" &&
    grep -q "DRAVOMANT_PYTHON=" "$log"
}

# Order 1: the example, then the tests.
make_project "$scratch/a"
run "$scratch/a/scripts/example.sh" || fail "example first: $(cat "$log")"
grep -q "<answer>liquid</answer>" "$log" || fail "example first printed no answer"
grep -q "^Building the program $scratch/a/build-example/dravomant" "$log" || fail "example did not say what it builds: $(cat "$log")"
grep -q "the first build takes from 20 s to a minute" "$log" || fail "the first build did not say it takes time: $(cat "$log")"
grep -q "To run the program on a folder of your own: $scratch/a/build-example/dravomant" "$log" ||
  fail "example did not say where the program is: $(cat "$log")"
run "$scratch/a/scripts/test.sh" || fail "tests after the example: $(cat "$log")"
ran_tests || fail "tests after the example ran no test: $(cat "$log")"
# Before the build's own output, one line says what is built, where, and that a first build takes time.
[ "$(head -n 1 "$log")" = "Building the program $scratch/a/build/dravomant and its tests in $scratch/a/build (RelWithDebInfo; the first build takes a few minutes), then running the tests through CTest ..." ] ||
  fail "tests did not say first what they build: $(head -n 3 "$log")"
summary_is "1 passed, 0 failed, 1 skipped" "$scratch/a" || fail "tests did not end with their summary: $(cat "$log")"
told_skipped || fail "tests did not tell of the skipped generator check: $(cat "$log")"

# Order 2: the tests, the example, then the tests again after a test was changed to fail: the
# change must be built and run, not an earlier binary.
make_project "$scratch/b"
run "$scratch/b/scripts/test.sh" || fail "tests first: $(cat "$log")"
ran_tests || fail "tests first ran no test"
run "$scratch/b/scripts/example.sh" || fail "example after the tests: $(cat "$log")"
echo 'int main() { return 1; }' >"$scratch/b/unit.cpp"
if run "$scratch/b/scripts/test.sh"; then fail "a failing test passed: a stale test binary ran"; fi
head -n 1 "$log" | grep -q "(RelWithDebInfo; only what changed since its last build)" ||
  fail "a second test build spoke of a first build: $(head -n 1 "$log")"
grep -q "50% tests passed, 1 tests failed out of 2" "$log" || fail "the changed test did not run: $(cat "$log")"
summary_is "0 passed, 1 failed, 1 skipped" "$scratch/b" || fail "a failing run did not end with its summary: $(cat "$log")"
told_skipped || fail "a failing run did not tell of the skipped generator check: $(cat "$log")"
echo 'int main() { return 0; }' >"$scratch/b/unit.cpp"

# A test command that runs no test fails, and says so.
if run "$scratch/b/scripts/test.sh" -R no-such-test; then fail "a run of no test succeeded"; fi
summary_is "0 passed, 0 failed, 0 skipped" "$scratch/b" && grep -q "^  No test ran" "$log" ||
  fail "a run of no test did not say so: $(cat "$log")"

# Every form of example folder: a name of examples/, a path relative to the repository, a path
# relative to the current folder, an absolute path.
cd "$scratch" || exit 1
for form in other examples/other b/examples/other "$scratch/b/examples/other"; do
  run "$scratch/b/scripts/example.sh" "$form" || fail "example '$form': $(cat "$log")"
  grep -q "<answer>other</answer>" "$log" || fail "example '$form' printed no answer"
  # The program stands built: no word of the first build's time.
  if grep -q "first build takes" "$log"; then fail "example '$form' spoke of a first build: $(cat "$log")"; fi
done
# An unknown example lists the examples: the folders that hold a TransIN.xml, and nothing else.
if run "$scratch/b/scripts/example.sh" no-such-example; then fail "an unknown example succeeded"; fi
[ "$(sed -n '/The examples are:/,$p' "$log")" = "$(printf "No transfer folder 'no-such-example'. The examples are:\n  liquid-liquid-design\n  other")" ] ||
  fail "an unknown example listed other than the examples: $(cat "$log")"

# A failing run leaves no scratch folder behind.
mkdir -p "$scratch/failing" "$scratch/tmp"
echo "fail" >"$scratch/failing/TransIN.xml"
if TMPDIR="$scratch/tmp" run "$scratch/b/scripts/example.sh" "$scratch/failing"; then fail "a failing run succeeded"; fi
[ -z "$(ls -A "$scratch/tmp")" ] || fail "a failing run left its scratch folder: $(ls -A "$scratch/tmp")"

# A build that fails shows the compiler's messages and leaves no scratch folder behind.
make_project "$scratch/c"
echo '#error the stand-in does not compile' >"$scratch/c/main.cpp"
if TMPDIR="$scratch/tmp" run "$scratch/c/scripts/example.sh"; then fail "a failing build succeeded"; fi
grep -q "the stand-in does not compile" "$log" || fail "a failing build hid the compiler's message: $(cat "$log")"
grep -q "The build failed" "$log" || fail "a failing build did not say so: $(cat "$log")"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "a failing build left its scratch folder: $(ls -A "$scratch/tmp")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "README commands: every order and folder form passed"

#!/usr/bin/env bash
# Every value-parameterised case of the test binaries prints as what it shows, not as a dump of
# its bytes. A parameter type without a PrintTo overload (or operator<<) is listed by GoogleTest
# as "GetParam() = 112-byte object <18-53 9B-86 ...>", and so shown in every failure message.
# Usage: readable_parameters_test.sh <test binary>...
set -uo pipefail
failures=0
parameterised=0
for binary in "$@"; do
  if ! listing=$(timeout -k 5 60 "$binary" --gtest_list_tests); then
    echo "FAILED: $binary could not list its tests" >&2
    failures=$((failures + 1))
    continue
  fi
  parameterised=$((parameterised + $(grep -c "GetParam() = " <<<"$listing")))
  if dumps=$(grep "byte object" <<<"$listing"); then
    echo "FAILED: cases of $binary print as bytes; give their parameter type a PrintTo:" >&2
    echo "$dumps" >&2
    failures=$((failures + 1))
  fi
done
# The listing's form is what this test reads: a listing without any parameterised case would
# pass whatever the parameters print.
if [ "$parameterised" -eq 0 ]; then
  echo "FAILED: no parameterised case found in $*" >&2
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "$parameterised parameterised cases, each printed as what it shows"

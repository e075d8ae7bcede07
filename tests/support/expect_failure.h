// A check for the unit tests of routines that raise run-time errors: the call must throw a
// RunTimeError of the expected kind.
#pragma once

#include <gtest/gtest.h>

#include "base/run_error.h"

namespace dravomant::testing {

template <typename F>
void ExpectFailure(ErrorKind kind, F call) {
    try {
        call();
        ADD_FAILURE() << "expected a run-time error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Kind(), kind) << error.what();
    }
}

}  // namespace dravomant::testing

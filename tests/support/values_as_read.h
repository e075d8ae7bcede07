// Runs a duty driver in the test's process on the transfer values the test set, as the run
// driver hands them over after reading: the values as read (what the duty tests and what an
// answer without a result gives back) are the ones the test wrote.
#pragma once

#include "state/run_state.h"

namespace dravomant::testing {

inline void RunOnValuesAsRead(void (*driver)()) {
    dravomant::Run().TransferAsRead = dravomant::Run().Transfer;
    driver();
}

}  // namespace dravomant::testing

/*
 * Checks whether a plate count is a whole multiple of a step, and raises a count by ones until it
 * is one or reaches a limit.
 */
#include "duties/solver_shapes.h"

#include "run/run_error.h"

namespace dravomant {

namespace {

constexpr double kWholeTolerance = 1e-9;

}  // namespace

bool IsWholeMultiple(double plates, double multiple) {
    const double ratio = Div(plates, multiple);
    // For example, 14 plates over 4 leaves 0.5 and fails.
    return std::fabs(ratio - std::floor(ratio)) < kWholeTolerance;
}

double RoundUpToMultiple(double plates, double multiple, double limit) {
    while (plates < limit && !IsWholeMultiple(plates, multiple)) plates += 1;
    return plates;
}

}  // namespace dravomant

/*
 * Maps Application, Operation and plate count to the solver a duty driver runs; the cell overload
 * reads the cells as numbers for the numeric one.
 */
#include "duties/common/duty_routes.h"

#include "base/run_error.h"

namespace dravomant {

DutyRoute DutyRouteOf(double application, double operation, double plates) {
    if (application == 1) {
        if (operation == 0) return DutyRoute::Design;
        return operation == 1 ? DutyRoute::Selection : DutyRoute::Rating;
    }
    if (application == 4) return operation == 0 ? DutyRoute::Design : DutyRoute::Rating;
    if (application == 2 || application == 3 || application == 31) {
        if (operation == 0) return DutyRoute::Design;
        // Example: condenser, Operation 2, 24 plates: Rating; 10000 plates, or Operation 1:
        // Selection.
        return operation == 2 && plates < kLargestRatedCount ? DutyRoute::Rating : DutyRoute::Selection;
    }
    return DutyRoute::None;
}

DutyRoute DutyRouteOf(const ValueCell& application, const ValueCell& operation, const ValueCell& plates) {
    // An unreadable plate count stays at the limit and so selects.
    double count = kLargestRatedCount;
    try {
        count = Num(plates);
    } catch (const RunTimeError&) {
        // Beyond a double: more plates than any rating takes.
    }
    return DutyRouteOf(Num(application), Num(operation), count);
}

}  // namespace dravomant

// Which solver a duty driver runs for the transfer file's Application, Operation and plate count:
// the liquid/liquid duty (1) designs at Operation 0, selects automatically at 1 and rates at any
// other value; the liquid/gas duty (4) designs at 0 and rates otherwise (it has no selection);
// the condenser (2) and the evaporator (3, 31) design at 0, rate a plate count below 10000 at 2
// and select automatically otherwise (a missing or larger count at Operation 2 among it). Any
// other Application has no duty.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// The four duties.
enum class DutyKind { Liquid, Condenser, Evaporator, LiquidGas };

enum class DutyRoute { None, Design, Selection, Rating };

// A plate count from this on is not rated by the condenser and evaporator: the duty is then
// selected automatically.
inline constexpr double kLargestRatedCount = 10000;

DutyRoute DutyRouteOf(double application, double operation, double plates);

// The route of the transfer values (Application, Operation, Number_of_plates). A plate count that
// is no number a double holds (1E400) counts as one from 10000 on; a design or selection does not
// read it at all.
DutyRoute DutyRouteOf(const ValueCell& application, const ValueCell& operation, const ValueCell& plates);

}  // namespace dravomant

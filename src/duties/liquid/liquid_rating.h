// Rating of a given liquid/liquid exchanger: the overall coefficient at given flows, and the
// search for the operating point of the performance case (which two of the six process values
// the heat balance left unknown): one unknown temperature steps, the other unknown follows from
// the energy balance, until the heat the streams exchange meets the heat the exchanger
// transfers. Serves the liquid/liquid driver.
#pragma once

#include "duties/common/heat_balance.h"
#include "duties/common/shared_exchanger.h"
#include "base/value_cell.h"

namespace dravomant {

// Overall coefficient U [W/(m²·K)] of `plates` plates at the hot and cold mass flows [kg/s]:
// the plate side takes the hot stream unless Hot_side is 2; each side's film coefficient from
// the channel law with the run's loaded coefficients; U = 1/(1/α_p + 1/α_s + R_wall + R_f).
// No handler: run-time errors reach the caller.
double LiquidOverallU(double plates, const ValueCell& size, const ValueCell& hotSide, double hotFlow,
                      double coldFlow, double platePasses, double shellPasses, double foulingFactor,
                      const ValueCell& plateType, const LiquidProperties& hot, const LiquidProperties& cold);

// The plate count a rating computes with: the given count, or the construction minimum when
// that is more, raised to an even whole number (a fractional count to the next even one). The
// raising stops at `bound`, where the rating has no result anyway.
// Example: (51, 40) gives 52; (30, 41) gives 42.
double RatedPlateCount(double given, double minimum, double bound);

// Rates duty.plates plates of duty.size for the performance case (0 and any case above 12 run
// case 1): the plate count is first raised to MinNbOfPlates and to an even whole number and
// written back. The case's unknown temperature steps by 0.1 K (case 1: the hot outlet by a
// thousandth of the inlet difference less 0.2 K) from its start, at most 5000 steps, the other
// unknown (a temperature or a flow) following from the energy balance, and the operating point
// is where the heat the streams exchange, Q_b, meets the heat the exchanger transfers,
// Q_t = ΔTm·a·U·(N − 2·pp) (ΔTm with the correction factor for unequal pass counts; U at the given
// flows in cases 1 to 4, at each step's flows in cases 5 to 12): the first step that crosses it,
// refined by bisection. A state whose temperatures cannot belong to the exchanger (an end
// difference not positive, a flow not positive, an arrangement that cannot reach them) transfers
// nothing. Writes back the solved temperatures (2 decimals), both flows and the arrangement, and
// fills DutyResults 1 to 10 like the design plus slot 13, the rated capacity Q_b [W, 0.1 W].
// Pressure drops are taken without limits. No result (slots 1 to 13 all 0) when the count is at
// or above the size's limit plus 2, when no step crosses the balance (the exchanger has no
// operating point at these values), when a pressure drop fails, and on any run-time error,
// which it catches.
void LiquidRating(const ValueCell& perfCase, LiquidDutyCells& duty);

}  // namespace dravomant

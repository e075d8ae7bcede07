// Rating of a given liquid/liquid exchanger: which two of the six process values are unknown
// (the performance case), the overall coefficient at given flows, and the stepping of one
// unknown temperature until the heat the streams exchange meets the heat the exchanger
// transfers. Serves the liquid/liquid driver.
#pragma once

#include "duties/common/shared_exchanger.h"
#include "base/value_cell.h"

namespace dravomant {

// The performance case 1..12 of the run state's values, hot and cold side by the Hot_side
// rule; 0 when no case matches. A value counts as missing when it is exactly 1E+35. The last
// matching case wins (all four temperatures missing with both flows given: case 4).
//   case  Th,in  Th,out  Tc,in  Tc,out  mh  mc     (unknowns)
//     1     .     miss    .     miss   giv giv    both outlets
//     2    miss    .     miss    .     giv giv    both inlets
//     3    miss    .      .     miss   giv giv    hot inlet, cold outlet
//     4     .     miss   miss    .     giv giv    hot outlet, cold inlet
//   5..12  three temperatures and one flow given: one temperature and the other flow unknown
int PerfCase();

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
// written back; the case's unknown temperature moves in steps of 0.1 K (case 1: a thousandth of
// the inlet difference less 0.2 K), the other unknown following from the energy balance, until
// the exchanged heat Q_b meets the transferable heat Q_t = ΔTm·a·U·(N − 2·pp), for at most 5001
// steps. Writes back the solved temperatures (2 decimals), both flows and the arrangement, and
// fills DutyResults 1 to 10 like the design plus slot 13, the rated capacity (Q_b + Q_t)/2 [W].
// Pressure drops are taken without limits. No result (slots 1 to 13 all 0) when the count is at
// or above the size's limit plus 2, when U is 0, when the stepping ends before its first step,
// when a pressure drop fails, and on any run-time error, which it catches.
void LiquidRating(const ValueCell& perfCase, LiquidDutyCells& duty);

}  // namespace dravomant

// Rating of a given liquid/liquid exchanger: the overall coefficient of its two liquid films at
// given flows, and its operating point for the performance case (which two of the six process
// values the heat balance left unknown) by the one rating of two single-phase streams. Serves the
// liquid/liquid driver.
#pragma once

#include "duties/common/shared_exchanger.h"
#include "duties/common/single_phase_rating.h"
#include "base/value_cell.h"

namespace dravomant {

// Overall coefficient U [W/(m²·K)] of `plates` plates at the hot and cold mass flows [kg/s]:
// the plate side takes the hot stream unless Hot_side is 2; each side's film coefficient from
// the channel law with the run's loaded coefficients; U = 1/(1/α_p + 1/α_s + R_wall + R_f).
// No handler: run-time errors reach the caller.
double LiquidOverallU(double plates, const ValueCell& size, const ValueCell& hotSide, double hotFlow,
                      double coldFlow, double platePasses, double shellPasses, double foulingFactor,
                      const ValueCell& plateType, const LiquidProperties& hot, const LiquidProperties& cold);

// Rates duty.plates plates of duty.size for the performance case (RatedCase: 0 and any case
// above 12 run case 1): the shell nozzles are capped at the size and the bore of the capped inlet
// taken (CapLiquidShellNozzles), and the plate count is raised to MinNbOfPlates and to an even
// whole number and written back. The operating point is that of the one rating of two single-phase
// streams (FindSinglePhaseOperatingPoint), the unit's U from LiquidOverallU at each state's flows
// and its area the (N − 2·pp) plates that transfer heat. Writes back the case's two unknowns as
// the answer states them (StatedStreams: a solved temperature to 0.01 K, at a pinch at the given
// temperature it meets, and with further decimals where that keeps it on its side of a given one;
// a solved flow to 0.01 kg/s, below 0.1 kg/s to two significant digits; the values the rating
// works from stay as given), LogaritmicMeanT (the stated ΔTm), ActualFoulingFactor and
// ExtraCapacity, and fills DutyResults 1 to 10 like the design, the flows as stated, plus slot 13,
// the rated capacity Q [W, as found]; K = Q/(ΔTm·A). Pressure drops are taken without limits at
// the solved flows, the plate side connected as duty.arrangement says (the duty's own connection,
// ConnectionArrangement).
// No result (slots 1 to 13 all 0) when the count is at or above the size's limit plus 2, when
// the unit has no operating point in the range searched, when a pressure drop fails, and on any
// run-time error, which it catches.
void LiquidRating(const ValueCell& perfCase, LiquidDutyCells& duty);

}  // namespace dravomant

// Rating of a given liquid/gas exchanger: for its plate count and both mass flows, the outlet
// temperatures (or a missing inlet temperature) and the capacity at its operating point, by the
// one rating of two single-phase streams with the gas film on the shell side.
// Serves the liquid/gas driver.
#pragma once

#include "duties/common/shared_exchanger.h"
#include "duties/common/single_phase_rating.h"
#include "base/value_cell.h"

namespace dravomant {

// Rates duty.plates plates of duty.size with the given flows duty.plate.flow (liquid) and
// duty.shell.flow (gas) [kg/s]. The plate count is first raised to MinNbOfPlates and to an even
// whole number (a fractional count to the next even one) and written back. The case is the
// first pair of given temperatures (LiquidGasRatedCase, hot and cold side by the Hot_side rule):
// both inlets (the outlets solved), the hot inlet and the cold outlet (the hot outlet and the
// cold inlet solved), or the hot outlet and the cold inlet (the hot inlet and the cold outlet
// solved). U = 1/(1/α_p + 1/α_g + R_wall + R_f) at the given flows, and the operating point is
// that of the one rating of two single-phase streams (FindSinglePhaseOperatingPoint) over the
// (N − 2·pp) plates that transfer heat. Pressure drops are taken with the limits given here (the
// driver passes none), the plate side connected as duty.arrangement says (the duty's own
// connection, ConnectionArrangement). Writes back the two solved temperatures as the answer
// states them (StatedStreams: to 0.01 K, at a pinch at the given temperature it meets, and with
// further decimals where that keeps one on its side of a given one; the given ones stay as
// given), the capped shell nozzles and the bore of the capped inlet (CapLiquidShellNozzles,
// before the count is raised), MinNbOfPlates, LogaritmicMeanT (the stated ΔTm),
// ActualFoulingFactor, ExtraCapacity and fills DutyResults 1 to 10 (StoreLiquidResults in the
// liquid/gas rating's rounding, the flows as given), 11 and 12 (shell and plate outlet
// temperatures as stated) and 13 (the rated capacity Q [W] as found, unrounded: the driver rounds
// it once, to the figure it states); K = Q/(ΔTm·A).
// No result (slots 1 to 10 all 0, slots 11 to 13 and the temperatures untouched) when the plate
// count is not given, when no case applies or the unit has no operating point in the range
// searched, when a pressure drop fails, and on any run-time error, which it catches.
void LiquidGasRating(LiquidDutyCells& duty, const ValueCell& shellDiameter);

}  // namespace dravomant

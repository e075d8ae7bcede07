// Ratings of a given evaporator (size, plate type, passes and plate count): the evaporating
// temperature at which it transfers the required capacity, or the capacity it transfers at a
// given evaporating temperature. Serves the evaporator driver.
#pragma once

#include "duties/common/input_preparation.h"
#include "duties/evaporator/evaporator_trial.h"

namespace dravomant {

// Both ratings first run the solvers' preparation and raise `plates` to MinNbOfPlates
// (RatedPlateCount): a fractional count goes to the next even whole number, a whole one is rated
// as it is (an odd count stays odd). The raised count is written back. The plate-side pressure drop is taken once
// after the search against duty.pressDropLimit (the driver passes 1E+35, no limit); a drop
// whose model fails leaves no result.

// Evaporating temperature for the duty duty.duty [W], searched in duty.evapTemp itself (the
// driver passes ShellEvapTemp) between the lowest temperature the catalogue evaporates the medium
// at (MinEvaporatingTemperature, within the saturation table) and Tout − 0.1 K, with
// m_p = Q/(cp·|Tin − Tout|), by FindSaturationTemperature from the highest downwards: the
// transfer need not grow the lower the unit evaporates (it may peak and fall again). A trial that
// cannot be formed is no state of the rating (FormedState). A unit that carries the duty at
// Tout − 0.1 K already is at the pinch there, stated with its own coefficient (the mean difference
// scaled by PinchScale); where the saturation table ends the range lower, not. The results are
// those of the unit at the crossing; the temperature stated is the crossing to the hundredth
// inside the range (StatedSaturationTemperature). Fills slots 1 to 9, 12 and 13 and slot 14 with
// the stated Te.
// The driver's decision on the host's values (DutyDescribed) hands it a positive duty and both
// plate temperatures, the liquid cooling.
// Returns the plate count; an empty cell when there is no result: no crossing or pinch found in
// the range; a plate-side property that is not usable or a pass count that is not whole; or any
// run-time error outside the trials; slots 1 to 14 are then 0 and error 103 is recorded unless
// Operation is 1.
ValueCell EvaporatorSolveEvapTemp(EvaporatorDutyCells& duty, ValueCell& plates);

// Capacity at the evaporating temperature duty.evapTemp with the given plate flow
// PlateFlowRate (FindRatedCapacity): the plate temperature it `solves` for (the driver's
// CapacityRatingSolvesFor: the outlet where the inlet is given) follows from the capacity, the
// outlet at least 0.1 K above Te. A unit that
// carries more than the liquid can give up to there is at a pinch: the capacity is what the
// liquid gives up to there, stated with the unit's own K (the mean difference scaled by
// PinchScale). The plate temperatures go back into duty.plateInlet and duty.plateOutlet. Fills
// slots 1 to 9, 12 and 13 at the capacity found, slot 14 with it [W, as found] and slots 15 and 16
// with the plate temperatures (2 decimals).
// The driver's decision on the host's values (DutyDescribed) hands it a positive plate flow, Te
// and one plate temperature above Te.
// A trial that cannot be formed is no state of the rating (FormedState).
// Returns the plate count; an empty cell when there is no result: no crossing in the range, a
// plate-side property that is not usable or a pass count that is not whole, or any run-time
// error outside the trials; slots 1 to 16 are then 0 and error 103 is recorded unless Operation
// is 1.
ValueCell EvaporatorSolveCapacity(EvaporatorDutyCells& duty, ValueCell& plates, RatedPlateEnd solves);

}  // namespace dravomant

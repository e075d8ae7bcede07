// Ratings of a given evaporator (size, plate type, passes and plate count): the evaporating
// temperature at which it transfers the required capacity, or the capacity it transfers at a
// given evaporating temperature. Serves the evaporator driver.
#pragma once

#include "duties/evaporator/evaporator_trial.h"

namespace dravomant {

// Both ratings first run the solvers' preparation and raise `plates` to MinNbOfPlates; a
// fractional count goes to the next even whole number, a whole one is rated as it is (an odd
// count stays odd). The raised count is written back. The plate-side pressure drop is taken once
// after the search against duty.pressDropLimit (the driver passes 1E+35, no limit); a drop
// whose model fails leaves no result.

// Evaporating temperature for the duty duty.duty [W], searched in duty.evapTemp itself (the
// driver passes ShellEvapTemp) between the medium's lowest evaporating temperature and
// Tout − 0.1 K, with m_p = Q/(cp·|Tin − Tout|). The exchanger transfers more the lower it
// evaporates: from the upper bound, where it must not carry the duty yet, Te falls in steps of
// 1 K (the last step trying the lowest temperature itself) to the first that carries it, the
// crossing between is refined, and the exchanger is evaluated again at the crossing rounded down
// to the hundredth, the evaporating temperature stated. Fills slots 1 to 9, 12 and 13 at the
// stated Te and slot 14 with it.
// The driver's decision on the host's values (DutyDescribed) hands it a positive duty and both
// plate temperatures, the liquid cooling.
// Returns the plate count; an empty cell when there is no result: the unit carries the duty at
// the upper bound already, or at no Te above the lowest; a plate-side property that is not
// usable or a pass count that is not whole; or any run-time error; slots 1 to 14 are then 0 and
// error 103 is recorded unless Operation is 1.
ValueCell EvaporatorSolveEvapTemp(EvaporatorDutyCells& duty, ValueCell& plates);

// Capacity at the evaporating temperature duty.evapTemp with the given plate flow
// PlateFlowRate: the plate temperature handed in missing (the outlet where the inlet is given)
// follows from the capacity, and the liquid stays above Te. The capacity in duty.duty [W] rises
// in steps of 100 kW from 0 to the first the unit no longer carries, and the crossing between is
// refined; the edge of the capacities the liquid can give up is no operating point. The plate
// temperatures go back into duty.plateInlet and duty.plateOutlet. Fills slots 1 to 9, 12 and 13
// at the capacity found, slot 14 with it [W, whole] and slots 15 and 16 with the plate
// temperatures (2 decimals).
// The driver's decision on the host's values (DutyDescribed) hands it a positive plate flow, Te
// and one plate temperature above Te.
// Returns the plate count; an empty cell when there is no result: no crossing within 500 steps,
// a plate-side property that is not usable or a pass count that is not whole, or any run-time
// error; slots 1 to 16 are then 0 and error 103 is recorded unless Operation is 1.
ValueCell EvaporatorSolveCapacity(EvaporatorDutyCells& duty, ValueCell& plates);

}  // namespace dravomant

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

// Evaporating temperature for the duty duty.duty [W]: a bisection on Te between the medium's
// lowest evaporating temperature and Tout − 0.1 K, with m_p = Q/(cp·|Tin − Tout|); a trial that
// transfers the duty raises the lower end. It ends when Te moves by less than 0.05 K. Te is
// searched in duty.evapTemp itself (the driver passes ShellEvapTemp). Fills slots 1 to 9, 12
// and 13 from the last trial and slot 14 with the final Te rounded to 2 decimals.
// Returns the plate count; an empty cell when there is no result: 50 steps without converging,
// a final Te not above the lowest evaporating temperature, a duty, plate inlet or plate outlet
// temperature or plate-side property that is missing, a property that is not positive or a
// pass count that is not whole (error 104 as well), or any run-time error; slots 1 to 14 are
// then 0 and error 103 is recorded unless Operation is 1.
ValueCell EvaporatorSolveEvapTemp(EvaporatorDutyCells& duty, ValueCell& plates);

// Capacity at the evaporating temperature duty.evapTemp with the given plate flow
// PlateFlowRate: the capacity in duty.duty [W] rises from 0 in steps of 100000, then 10000, then
// 1000 W; a missing plate inlet or outlet temperature follows from the capacity (never closer
// than 0.1 K to Te or to each other), and each phase ends once the capacity exceeds what the
// trial transfers or what the plate side can give up, m_p·cp·(Tin − Te − 0.1). The completed
// temperatures go back into duty.plateInlet and duty.plateOutlet. Fills slots 1 to 9, 12 and
// 13 from the last trial, slot 14 with the capacity [W, whole] and slots 15 and 16 with the
// plate temperatures (2 decimals).
// Returns the plate count; an empty cell when there is no result: 500 steps over the three
// phases, a plate flow, an evaporating temperature, both plate temperatures or a plate-side
// property missing, a property that is not positive or a pass count that is not whole (error
// 104 as well), or any run-time error; slots 1 to 16 are then 0 and error 103 is recorded unless
// Operation is 1.
ValueCell EvaporatorSolveCapacity(EvaporatorDutyCells& duty, ValueCell& plates);

}  // namespace dravomant

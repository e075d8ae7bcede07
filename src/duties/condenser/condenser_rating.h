// Ratings of a given condenser (size, plate type, passes and plate count): the condensing
// temperature at which it carries the required duty, or the capacity it carries at a given
// condensing temperature. Serves the condenser driver.
#pragma once

#include "duties/condenser/condenser_zones.h"
#include "base/value_cell.h"

namespace dravomant {

// Both ratings first run the solvers' preparation and raise `plates` to MinNbOfPlates and then
// to the next whole multiple of 2 (of 2·passes for two passes or more); the raised count is
// written back. Both evaluate the zones of the design (CondenserZonesOf: the refrigerant flow
// from the heat one kilogram gives up between the vapour at Tvap and the liquid at Tsub, as the
// design and the heat balance take it) with the shell channel flow m/(N/2). The plate-side pressure drop is taken once after the
// search against duty.pressDropLimit (the driver passes 1E+35); a drop whose model fails leaves
// no result. A pack without heat-transfer area (N at most 2·passes) is no result either.

// Condensing temperature for the duty duty.duty [W]: a bisection on Tc, searched in
// duty.condTemp itself (the driver passes ShellCondTemp), between PO + 0.1 K and Tvap − 0.1 K,
// with m_p = Q/(cp·|PI − PO|); a Tc at which the exchanger carries the duty lowers the upper
// end. It ends when Tc moves by less than 0.05 K. Every trial takes its subcooled temperature
// from the one handed in: a missing one is Tc − 0.1 K, a given one at most Tc − 0.1 K, and
// either at least PI + 0.1 K; it goes back into duty.subcooledTemp and, to 2 decimals, into
// ShellTSubcooledCondenser. Fills slots 1 to 9 and 12 from the last trial and slot 13 with the
// final Tc (2 decimals).
// Returns the plate count; an empty cell when there is no result: 50 rounds without
// converging, a duty or plate temperature or plate-side property that is missing or not usable
// (error 104 as well), or any run-time error (a zone whose end differences differ in sign at a
// trial Tc among them); slots 1 to 12 are then 0.
ValueCell CondenserSolveCondTemp(CondenserDutyCells& duty, ValueCell& plates);

// Capacity at the condensing temperature duty.condTemp with the given plate flow
// PlateFlowRate: the capacity in duty.duty [W] rises from 0 in steps of 100000, then 10000,
// then 1000 W; a missing plate inlet or outlet temperature follows from the capacity; the
// outlet is held at Tc − 0.1 K at most and the inlet 0.1 K below the outlet at most. Each phase
// ends once the capacity exceeds what the trial carries or what would heat the plate side to
// Tc, m_p·cp·(Tc − PI); the next phase restarts one step lower. The plate temperatures go back
// into duty.plateInlet and duty.plateOutlet. Fills slots 1 to 9 and 12 from the last trial,
// slot 13 with the capacity [W, whole] and slots 14 and 15 with the plate temperatures
// (2 decimals).
// Returns the plate count; an empty cell when there is no result: 500 steps over the three
// phases; a plate flow that is missing or not positive, both plate temperatures missing or a
// plate-side property missing or not usable (error 104 as well); a missing subcooled
// temperature; or any run-time error; slots 1 to 12 are then 0.
ValueCell CondenserSolveCapacity(CondenserDutyCells& duty, ValueCell& plates);

// The subcooled temperature [°C] of one trial of the condensing-temperature rating, from the one
// handed to the rating: a missing one is the saturated liquid (Tc − 0.01 K), and either is held
// at Tc − 0.1 K at most and at plateInlet + 0.1 K at least. Every trial starts again from the
// temperature handed in, so a low Tc tried early does not hold the subcooled liquid down later.
// Examples with the plate inlet at 25 °C: missing at Tc 40 °C gives 39.9; 30 at Tc 40 gives 30,
// at Tc 30 gives 29.9; 20 gives 25.1.
double RatingSubcooledTemp(double handedIn, double condTemp, double plateInlet);

// The plate count a rating works with: `plates` raised to `minimum`, then to the next whole
// number and the next whole multiple of 2 (of 2·passes for two passes or more).
// Examples: 23 with one pass gives 24, 25 with three passes 30, 12 against a minimum of 36 gives 36.
double CondenserPlatesToRate(double plates, double minimum, double passes);

}  // namespace dravomant

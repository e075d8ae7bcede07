// Ratings of a given condenser (size, plate type, passes and plate count): the condensing
// temperature at which it carries the required duty, or the capacity it carries at a given
// condensing temperature. Serves the condenser driver.
#pragma once

#include "duties/common/input_preparation.h"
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

// Condensing temperature for the duty duty.duty [W], searched in duty.condTemp itself (the
// driver passes ShellCondTemp) between PO + 0.1 K and the vapour inlet − 0.1 K (the top of the
// medium's saturation table where the vapour inlet is missing), with m_p the run's plate flow
// (PlateFlowForDuty), by FindSaturationTemperature from the lowest upwards. Each trial computes
// with its own vapour inlet (CondenserVapourTemp at the Tc tried: the given one, at most
// Tc + 100 K) and subcooled liquid (RatingSubcooledTemp); a trial that cannot be formed (zones
// that cannot be formed, as below the refrigerant's superheated-vapour grid) is no state of the
// rating (FormedState). A unit that
// carries the duty at PO + 0.1 K already is at the pinch there, stated with its own coefficients
// (the zones' mean differences scaled by PinchScale); where the saturation table starts the
// range higher, not. The results are those of the unit at the crossing; the condensing
// temperature stated is the crossing to the hundredth inside the range
// (StatedSaturationTemperature), and duty.vapourTemp takes the vapour inlet at the stated Tc.
// The subcooled temperature of the crossing goes back into duty.subcooledTemp and, to 2
// decimals, into ShellTSubcooledCondenser. Fills slots 1 to 9 and 12 and slot 13 with the
// stated Tc.
// The driver's decision on the host's values (DutyDescribed) hands it a positive duty and both
// plate temperatures, the cooling medium warming.
// Returns the plate count; an empty cell when there is no result: no crossing or pinch found in
// the range; a plate-side property that is not usable; or any run-time error outside the trials;
// slots 1 to 12 are then 0.
ValueCell CondenserSolveCondTemp(CondenserDutyCells& duty, ValueCell& plates);

// Capacity at the condensing temperature duty.condTemp with the given plate flow
// PlateFlowRate (FindRatedCapacity): the plate temperature it `solves` for (the driver's
// CapacityRatingSolvesFor: the outlet where the inlet is given) follows from the capacity, the
// outlet at most 0.1 K short of Tc. A unit
// that carries more than the cooling medium can take up to there is at a pinch: the capacity is
// what the medium carries to there, stated with the unit's own K (the zones' mean differences
// scaled by PinchScale). The plate temperatures go back into duty.plateInlet and
// duty.plateOutlet. Fills slots 1 to 9 and 12 at the capacity found, slot 13 with it [W, as found]
// and slots 14 and 15 with the plate temperatures (2 decimals).
// The driver's decision on the host's values (DutyDescribed) hands it a positive plate flow, Tc,
// the subcooled temperature and one plate temperature below Tc, and the driver a vapour inlet
// temperature.
// A trial that cannot be formed (the zones of an inlet above the subcooled liquid) is no state
// of the rating (FormedState): the search goes on past it.
// Returns the plate count; an empty cell when there is no result: no crossing in the range,
// a plate-side property that is not usable, or any run-time error outside the trials; slots 1
// to 12 are then 0.
ValueCell CondenserSolveCapacity(CondenserDutyCells& duty, ValueCell& plates, RatedPlateEnd solves);

// The subcooled temperature [°C] of one trial of the condensing-temperature rating, from the one
// handed to the rating: a missing one is taken at Tc − 0.1 K, a given one held there at most, and
// either at plateInlet + 0.1 K at least and not below coldestLiquid, the lowest temperature of the
// refrigerant's saturation table (the liquid the answer states is one the tables hold, and that a
// rating given it back accepts). Every trial starts again from the temperature handed in, so a low
// Tc tried early does not hold the subcooled liquid down later.
// Examples with the plate inlet at 25 °C: missing at Tc 40 °C gives 39.9; 30 at Tc 40 gives 30,
// at Tc 30 gives 29.9; 20 gives 25.1. Ammonia (table from −50 °C) cooled from −60 °C, missing at
// Tc −49.96 °C: −50.
double RatingSubcooledTemp(double handedIn, double condTemp, double plateInlet, double coldestLiquid);

}  // namespace dravomant

// Entry of the pressure-drop models: the pressure drop of one side at one trial plate count,
// routed to the port flow-distribution model (plate side), the gas shell-side model (gas on
// the shell side) or the channel friction plus inlet nozzle loss (liquid on the shell side).
// Serves the duty solvers of all four duties, which divide the result by 1000 for kPa.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// The fluid kind that routes a pressure drop: 1 gas, any other value a liquid.
inline constexpr int kGasKind = 1;
inline constexpr int kLiquidKind = 2;

// Pressure drop of a side [Pa].
//   allowedKPa: allowed drop of the side [kPa] (1E+35 in every rating);
//   kind: 1 gas, other liquid; size: size code (row of PlateGeometry);
//   massFlow [kg/s]; plates; shellDiameter: mm for a liquid, m for a gas; passes of the side;
//   plateType; side: 1 plate, other shell; endPlateArrangement: 1 U, 2 Z, other split;
//   nozzleDiameter: shell inlet nozzle bore [m]; inletArgument: twice the number of shell inlets;
//   viscosity [Pa·s]; density [kg/m³].
// An empty cell on any run-time error (a size outside 0..14 or 1E+35, a failing nozzle or gas
// model); records nothing.
ValueCell PressureDrop(const PlateData& plate, const ValueCell& allowedKPa, const ValueCell& kind, const ValueCell& size,
                       const ValueCell& massFlow, const ValueCell& plates,
                       const ValueCell& shellDiameter, const ValueCell& passes,
                       const ValueCell& plateType, const ValueCell& side,
                       const ValueCell& endPlateArrangement, const ValueCell& nozzleDiameter,
                       const ValueCell& inletArgument, const ValueCell& viscosity,
                       const ValueCell& density);

}  // namespace dravomant

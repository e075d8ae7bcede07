// The superheated refrigerant vapour (media 1 to 23) on the superheat grid, as the condenser asks
// it: SuperheatVapourProperty, through which its desuperheating zone asks the vapour's density,
// specific heat, viscosity and conductivity (its kind 5, the enthalpy at the inlet, no route of the
// engine asks), and SuperheatEnthalpyRise, the condenser's route to the vapour's enthalpy: the
// rise it adds to the saturated vapour's enthalpy of the saturation tables.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// One property of the superheated vapour of `medium` (refrigerant number, taken
// as a 16-bit whole number, a half to even; beyond that range the result is empty).
//   t1: vapour temperature at the zone inlet [°C]; t2: temperature at the other end [°C];
//   tsat: saturation temperature [°C] (row of the grid); kind (a half to even):
//   1 dynamic viscosity [Pa·s], 2 density [kg/m³], 3 specific heat [J/(kg·K)],
//   4 thermal conductivity [W/(m·K)], 5 specific enthalpy [kJ/kg]; 0 and 6 to 255 as 1.
// Kinds 1 to 4 are read at the mean vapour temperature (t1 + t2) / 2, kind 5 at t1.
// Below the grid the saturated-vapour property at tsat answers. Any run-time failure
// (kind below 0 or above 255, a medium no table serves, a failure of the saturated
// fallback) gives an empty cell; nothing is thrown.
ValueCell SuperheatVapourProperty(const ValueCell& t1, const ValueCell& t2, const ValueCell& tsat,
                                  const ValueCell& medium, const ValueCell& kind);

// The heat [kJ/kg] the superheated vapour of `medium` at t1 [°C] holds above the vapour saturated
// at tsat [°C], by the superheated-vapour tables: each of the two rows that bracket tsat read at
// the vapour's own superheat t1 − tsat above its row's saturation temperature (straight between
// the row's column temperatures, which for water are fixed temperatures, not fixed superheats),
// less the row's saturated column, and the two straight between the rows (continued beyond the
// last row). Never below 0: a vapour at or below tsat, or a tsat below the grid's first row,
// where the tables hold only the saturated vapour, holds none. Where the columns lie at fixed
// superheats (every refrigerant but water) this is the tables' own bilinear reading at (tsat, t1)
// less that at (tsat, tsat). Added to the saturated vapour's enthalpy h''(tsat) of the saturation
// tables it gives the vapour's enthalpy on their datum: saturated vapour condenses giving up
// exactly the latent heat, and the rise adds to it, wherever the tables' saturated column and h''
// differ.
//   Ammonia condensing at 0 °C, vapour at 40 °C: 1705 − 1605 = 100 kJ/kg.
// Any run-time failure (a medium no table serves, rows of equal saturation temperature around
// tsat) gives an empty cell; nothing is thrown.
ValueCell SuperheatEnthalpyRise(const ValueCell& t1, const ValueCell& tsat, const ValueCell& medium);

}  // namespace dravomant

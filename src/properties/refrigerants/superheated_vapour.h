// The superheated-vapour property entry: the single routine through which the condenser's
// desuperheating zone asks density, specific heat, enthalpy, viscosity and conductivity of
// the superheated refrigerant vapour (media 1 to 23) on the superheat grid.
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

// The heat [kJ/kg] the superheated vapour of `medium` at t1 [°C], on the row of the saturation
// temperature tsat [°C], holds above the vapour saturated at tsat: the table's enthalpy at
// (tsat, t1) less its enthalpy at (tsat, tsat), both read on the grid (a column position below
// the saturated column is read at the saturated column, never from the saturated-vapour
// fallback, so that the two readings share one datum), and never below 0. A vapour at or below
// tsat, or a saturation temperature below the grid's first row, holds none (0). Beyond the
// grid's last row both readings continue the last two rows linearly, so the rise does too.
// Added to the saturated vapour's enthalpy h''(tsat) of the saturation tables, it gives the
// vapour's enthalpy on their datum: saturated vapour condenses giving up exactly the latent
// heat, and superheat adds to it, wherever the table's saturated column and h'' differ.
//   Ammonia condensing at 0 °C, vapour at 40 °C: 1705 − 1605 = 100 kJ/kg.
// Any run-time failure (a medium no table serves, a state the grid cannot place) gives an
// empty cell; nothing is thrown.
ValueCell SuperheatEnthalpyRise(const ValueCell& t1, const ValueCell& tsat, const ValueCell& medium);

}  // namespace dravomant

// Density, specific heat and enthalpy of the superheated vapour of refrigerants 1 to 23, read
// at the grid position `pos` that a locate step found (superheat_grid.h).
// Serves the superheated-vapour property entry (superheated_vapour.h).
#pragma once

#include <cstdint>

#include "properties/refrigerants/superheat_table.h"
#include "base/value_cell.h"

namespace dravomant {

// Each function: tsat the saturation temperature [°C], read only below the grid; t the vapour
// temperature [°C], never read (it acts through the position); medium the 16-bit medium code.
// A state must have been placed with LocateSuperheatPoint(tsat, t, medium) just before.
// A row or column position below 2, or none (empty), gives the saturated-vapour value at tsat;
// otherwise the medium's table is interpolated bilinearly at the position and extrapolated
// linearly beyond its last row and column. Medium codes below 13 read the tables of 1 to 12
// (0 reads medium 1's), others those of 13 to 23 (24 to 267 read medium 13's).
// Raise RunTimeError for a medium code below 0 or above 267 on the grid, and for a failure of
// the saturated-vapour value below it.

// Density [kg/m³]; below the grid 1 / SaturatedVapourSpecificVolume(tsat).
//   Ammonia at position (2.5, 2.5): 0.28375.
ValueCell SuperheatDensity(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatDensity1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatDensity13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);

// Specific heat [J/(kg·K)]; below the grid SaturatedVapourSpecificHeat(tsat).
//   R22 at position (2.5, 2): 574.5.
ValueCell SuperheatSpecificHeat(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatSpecificHeat1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatSpecificHeat13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);

// Specific enthalpy [kJ/kg], on the reference state of the saturation tables; below the grid
// SaturatedVapourEnthalpy(tsat) / 1000.
//   Water at 1 bar (99.63 °C) and 150 °C: 2776.4.
ValueCell SuperheatEnthalpy(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatEnthalpy1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatEnthalpy13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);

}  // namespace dravomant

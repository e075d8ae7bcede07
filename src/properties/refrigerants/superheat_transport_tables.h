// Dynamic viscosity and thermal conductivity of the superheated vapour of refrigerants 1 to 23,
// read at the grid position `pos` that a locate step found
// (superheat_grid.h). Serves the superheated-vapour property entry (superheated_vapour.h).
#pragma once

#include <cstdint>

#include "properties/refrigerants/superheat_table.h"
#include "base/value_cell.h"

namespace dravomant {

// Arguments, position, halves and errors as for the state tables (superheat_state_tables.h):
// tsat [°C] read only below the grid, t never read, medium the 16-bit medium code.

// Dynamic viscosity [Pa·s]. The tables hold ln(viscosity), interpolated bilinearly at the
// position, so the viscosity is interpolated in its logarithm; below the grid
// SaturatedVapourViscosity(tsat) as it comes. Raises Overflow where the interpolation fails
// (a position so far out that the arithmetic overflows) or its exponential exceeds a double.
//   Ammonia at position (2, 2): e^-11.828147 = 7.30e-6 Pa·s.
ValueCell SuperheatViscosity(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatViscosity1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatViscosity13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);

// Thermal conductivity [W/(m·K)]; below the grid SaturatedVapourConductivity(tsat) as it comes.
// A failed interpolation gives the whole number 0.
//   Ammonia at position (9.25, 4.75): 0.02999375.
ValueCell SuperheatConductivity(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatConductivity1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);
ValueCell SuperheatConductivity13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos);

}  // namespace dravomant

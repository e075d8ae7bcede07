// Named fluids 1 to 139 of the fluid library (heat-transfer oils, solvents, brines, sea water,
// glycol and process streams, a few gases at stated pressures): each entry holds its name and
// its viscosity, density, heat capacity and conductivity at three temperatures.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// The entry's name, or one property at the temperature t [°C]. Hands all four arguments on,
// unchanged, to NamedFluidTable1 when fluidNo (as given, not rounded) is below 71, else to
// NamedFluidTable2. So 70.6 goes to the first table, which rounds it to 71, an entry it does
// not hold: the answer is empty; 70.5 rounds to 70 and 71.5 (second table) to 72.
ValueCell NamedFluidValue(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                          const ValueCell& nameFlag);

// Entries 1 to 70 (Table1) and 71 to 139 (Table2). The fluid number is rounded half to even;
// an entry the function does not hold (0, the other table's, 140 to 150) is empty.
// nameFlag = 1: the name (empty for an entry not held); the code is not read.
// Otherwise code 1 viscosity [Pa·s], 2 density [kg/m³], 3 heat capacity [J/(kg·K)],
// 4 conductivity [W/(m·K)], rounded half to even; 0 and 5-255 take code 1's branch but, not
// being 1 itself (nor is 1.2), return the natural logarithm of the viscosity.
// The value at t lies on the straight line through the entry's points in temperature (a
// repeated temperature counted once), in the stored form (ln μ), and the end segments
// continue past the first and last points. An entry without data gives an empty cell.
// Throws RunTimeError: a rounded fluid number outside 0-150 (SubscriptOutOfRange), before the
// code is read; a code below 0 or above 255 (InvalidArgument), outside 16 bits (Overflow), a
// text that is no number (TypeMismatch); a density, heat capacity or conductivity that comes
// out at or below 0 far past the points (InvalidArgument).
//   Entry 1 "Acetone" at 100 °C: density 690 kg/m³, viscosity e^−8.6507246 Pa·s.
ValueCell NamedFluidTable1(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                           const ValueCell& nameFlag);
ValueCell NamedFluidTable2(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                           const ValueCell& nameFlag);

}  // namespace dravomant

// Process-fluid property fits, reached through the saturated-property functions with
// medium code 202: a cubic in the temperature (in ln p for the saturation temperature) per
// process fluid and property. No coefficient set is stored yet, so every fluid number finds
// four empty coefficients; no input sets the process-fluid number in any case.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// ProcessFluidSelector: 1 saturation pressure [Pa], 2 liquid density, 3 vapour specific
// volume, 4 latent heat, 5 liquid and 6 vapour specific heat, 7 liquid and 8 vapour viscosity,
// 9 liquid and 10 vapour conductivity, 11 surface tension, 12 saturation temperature at the
// pressure x [Pa]. Selectors 1, 3 and 7 return e to the fitted value.
//
// y = c1·x³ + c2·x² + c3·x + c4 with the coefficients stored under the key
// 100 × fluid + 20 + selector; x is replaced by ln x for selector 12. A fluid without stored
// coefficients (an empty fluid number among them) gives 0, or 1 for selectors 1, 3 and 7.
// Raises RunTimeError: selector 12 with x <= 0 (InvalidArgument); a key outside 0..8000,
// i.e. a fluid number of 80 and above or a negative one (SubscriptOutOfRange).
ValueCell ProcessFluidProperty(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);

}  // namespace dravomant

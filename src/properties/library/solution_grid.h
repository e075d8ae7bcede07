// Properties of an ammonia–water solution by temperature and concentration, read from a
// stored grid over temperature (-50 to 200 °C) and mass fraction of ammonia (0 to 1).
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Property `code` of an ammonia–water solution at t [°C] and ammonia concentration c [% by
// mass, 0 to 100] (property_code: 1 dynamic viscosity [Pa·s], 2 density [kg/m³], 3 specific
// heat capacity [J/(kg·K)], 4 thermal conductivity [W/(m·K)]).
//   v = bilinear interpolation in the grid of the property at (t, round(c / 100, 1))
// The fraction is rounded to tenths, an exact half to the even tenth (25 % reads 0.2, 75 %
// reads 0.8). Outside the axes the end segments are extended linearly. The viscosity grid
// holds ln μ: code 1 exactly returns exp(v); codes 0, 5 to 255 and 1.4, which also read that
// grid, return v itself. The code is rounded half to even to choose the grid.
// Throws RunTimeError: a code below 0 or above 255 (InvalidArgument) or outside 16 bits
// (Overflow); a temperature or concentration that is no number (TypeMismatch); an
// interpolation that overflows (Overflow).
//   (2, 25 °C, 30 %) = 858.75 kg/m³; (1, 0 °C, 100 %) = exp(-8.646011) ≈ 1.75827e-4 Pa·s.
ValueCell SolutionGridProperty(const ValueCell& code, const ValueCell& t, const ValueCell& c);

}  // namespace dravomant

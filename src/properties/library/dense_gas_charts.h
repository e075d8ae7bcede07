// Dense-gas correction charts: the factors by which the viscosity and the thermal
// conductivity of a gas rise above their low-pressure values near and beyond its critical
// point, read from two fixed charts over the reduced temperature Tr = T / Tc and the natural
// logarithm of the reduced pressure, ln Pr = ln(P / Pc).
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Factor on the low-pressure viscosity of a gas, μ / μ(low pressure), at least 1.
//   f = bilinear interpolation in GasViscosityChart at (ln Pr, max(Tr, 1)); f < 1 gives 1
// lnPr: natural logarithm of the reduced pressure P / Pc [-]; Tr: reduced temperature T / Tc [-].
// Tr is in-out: a value at or below 1 is set to the whole number 1 in the caller's cell
// (below the critical temperature the chart is read in its Tr = 1 column).
// Inside the chart bilinear in ln Pr and Tr; beyond its last row (Pr 10) or column (Tr 3) and
// below its first row the end segments are extended linearly.
// Never throws: any run-time error (an argument that is not a number) gives 1.
//   (ln Pr 0.69315, Tr 1.3) gives 1.545; (0.69315, 0.8) gives 5.62 and leaves Tr = 1.
ValueCell GasViscosityPressureFactor(const ValueCell& lnPr, ValueCell& Tr);

// Factor on the low-pressure thermal conductivity of a gas, k / k(low pressure), at least 1:
// the same rule over GasConductivityChart (last row Pr 7, last column Tr 3).
//   (ln Pr 1.09861, Tr 2.5) gives 1.19; (0.69315, 0.8) gives 6 and leaves Tr = 1.
ValueCell GasConductivityPressureFactor(const ValueCell& lnPr, ValueCell& Tr);

}  // namespace dravomant

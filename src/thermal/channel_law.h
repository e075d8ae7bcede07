// The channel heat-transfer law of the plate pack: Nusselt number of one side (plate channels
// or the channels between plate pairs on the shell side) from Reynolds and Prandtl numbers and
// that side's six Nusselt coefficients. Serves the duty solvers of all four duties.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Nusselt number of a plate channel, based on the hydraulic diameter.
//   laminar,    Re <= h:        Nu = 1 + d · Re^e · Pr^f
//   turbulent,  Re >= 100:      Nu = a · Re^b · Pr^c
//   transition, h < Re < 100:   straight line between the laminar law at Re = h and the
//                               turbulent law at Re = 100
// with the laminar bound h = max(8, 15 − Pr^0.25). On the shell side (side 2) the result is
// scaled for 3, 4 and 5 passes by 0.82, 0.68 and 0.58.
// size and plateType are not used; side: 1 plate side, 2 shell side; a..c the turbulent
// (factor, Re exponent, Pr exponent), d..f the laminar triple.
// Returns 1 on any run-time error (a negative Prandtl number, a negative Reynolds number under
// a fractional exponent, 0 to a negative power, a text, an overflow); records nothing.
// Example: Pr = 1, Re = 14 is laminar (h = 14): Nu = 1 + d · 14^e.
double ChannelNusselt(const ValueCell& size, const ValueCell& passes, const ValueCell& plateType,
                      const ValueCell& side, const ValueCell& reynolds, const ValueCell& prandtl,
                      const ValueCell& turbulentFactor, const ValueCell& turbulentReExponent,
                      const ValueCell& turbulentPrExponent, const ValueCell& laminarFactor,
                      const ValueCell& laminarReExponent, const ValueCell& laminarPrExponent);

}  // namespace dravomant

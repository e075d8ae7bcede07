// The names of the process fluids by the number through which the process-fluid fits
// select them: 1 "1-Butene" to 76 "Water", numbered in the order of their names (letter
// case ignored, a hyphen before any letter). Nothing in a run asks for them; the list says
// which fluid each process-fluid number stands for.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

inline constexpr int ProcessFluidNameCount = 76;

// The name of process fluid n as a text, or an empty cell. n is rounded half to even (an empty
// n counts as 0, a text that reads as a number as that number). Never throws: 0, 77 to 80,
// numbers outside 0..80 or beyond the 32-bit range, and texts that are no number give an
// empty cell.
ValueCell ProcessFluidName(const ValueCell& fluid);

}  // namespace dravomant

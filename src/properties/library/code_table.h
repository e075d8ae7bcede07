// A fixed table that maps an index 1 to 54 to a whole-number code 1 to 13.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// The code stored at index n, as a 16-bit whole number (1 to 13; code 4 does not occur).
// n is taken to the nearest whole number, an exact half to the even neighbour (4.5 reads
// index 4, 5.5 index 6); an empty n counts as 0.
// Index 0 and indices 55 to 60 hold nothing and give an empty cell.
// Throws RunTimeError: SubscriptOutOfRange below 0 or above 60; TypeMismatch for a text
// that is not a number; Overflow beyond a 32-bit whole number.
//   CodeTable54(5) = 13, CodeTable54(38) = 1, CodeTable54(54) = 10.
ValueCell CodeTable54(const ValueCell& n);

}  // namespace dravomant

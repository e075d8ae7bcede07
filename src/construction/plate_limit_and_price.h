// Catalogue rules of the exchanger range: the largest plate count a model size can carry
// and the list price of an exchanger built from a size, a plate count and its shell nozzles.
// Serves the design solvers (upper end of the plate-count search) and the duty drivers
// (ListPrice).
#pragma once

#include <string>

#include "base/value_cell.h"

namespace dravomant {

// The warning text for a plate count above the size's limit.
inline constexpr const char* kPlateLimitWarning = "Levymäärä ylittää sallitun !!";

// The mode of MaxPlatesText that gives the limit itself.
inline constexpr int kPlateLimitAsText = 2;

// Plate-count limit of a size as text, or the warning.
//   limit: size 2 -> 130, 3 -> 340, 4 and 5 -> 550, any size from 6 to 9 -> 650, 14 -> 500,
//   any other size none (counts as 0).
// mode 2: the limit by the transfer files' printing rule (" 130"; " 0" without a limit);
// any other mode: the warning when plates exceeds the limit, else the empty text.
// The second argument is not read. Raises nothing for numeric arguments.
std::string MaxPlatesText(const ValueCell& size, const ValueCell& unused, const ValueCell& plates,
                          const ValueCell& mode);

// List price of an exchanger (not rounded):
//   base(size) · f + plates · perPlate(size) + inlets · nozzle(inletDn) + outlets · nozzle(outletDn)
// with f = 1.08 when factorFlag is 1, else 1. A plate count of 0 or above 1E+34 prices 0.
// Sizes 0 to 10 without a price count 0; DN 700, 800, 1000 nozzles cost nothing.
// Throws RunTimeError (subscript out of range) for a size outside 0 to 10 (size 14 among them).
// Example: (3, 100, DN 100, DN 50, 1, 1, 1) -> 2713 · 1.08 + 1525 + 216 + 100 = 4771.04.
double ComputeListPrice(const ValueCell& size, const ValueCell& plates, const ValueCell& inletDn,
                        const ValueCell& outletDn, const ValueCell& inletCount, const ValueCell& outletCount,
                        const ValueCell& factorFlag);

// The same price with the base prices of the evaporator variant and no factor
// (size 9 has neither a base nor a per-plate price here).
double ComputeVariantListPrice(const ValueCell& size, const ValueCell& plates, const ValueCell& inletDn,
                               const ValueCell& outletDn, const ValueCell& inletCount,
                               const ValueCell& outletCount);

// A fixed answer of 99999 for any arguments.
double AlternativeListPrice(const ValueCell& size, const ValueCell& plates, const ValueCell& inletDn,
                            const ValueCell& outletDn, const ValueCell& inletCount,
                            const ValueCell& outletCount);

}  // namespace dravomant

// What the catalogue builds: the model sizes an automatic selection tries and the plate
// patterns each size is built with.
#pragma once

#include <array>
#include <vector>

namespace dravomant {

// The catalogue sizes in the order the automatic selections try them, from the smallest up.
inline constexpr std::array<double, 8> kSelectionSizes{2, 3, 4, 5, 6, 7, 9, 14};

// Plate patterns the catalogue builds in a size: 3 in size 2, 3 and 4 in size 9, 1 and 2 in
// every other size.
std::vector<double> CataloguePlateTypes(double size);

}  // namespace dravomant

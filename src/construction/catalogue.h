// What the catalogue builds: the model sizes an automatic selection tries and the plate
// patterns each size is built with.
#pragma once

#include <array>
#include <vector>

namespace dravomant {

// The catalogue sizes in the order the automatic selections try them, from the smallest up.
inline constexpr std::array<double, 8> kSelectionSizes{2, 3, 4, 5, 6, 7, 9, 14};

// Whether `size` names an exchanger of the range: one of the catalogue sizes. Any other number
// (0, 8, 13, 14.5, 15, 100, −1) names none and has no plate data: a design or a rating of it is
// refused, and an automatic selection, which chooses its own size, reads it no more than any other.
bool IsCatalogueSize(double size);

// Plate patterns the catalogue builds in a size: 3 in size 2, 3 and 4 in size 9, 1 and 2 in
// every other size.
std::vector<double> CataloguePlateTypes(double size);

}  // namespace dravomant

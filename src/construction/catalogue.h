// What the catalogue builds: the model sizes an automatic selection tries, the plate
// patterns each size is built with and how a plate side is connected.
#pragma once

#include <array>
#include <vector>

#include "base/value_cell.h"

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

// The end-plate connection of a plate side of `platePasses` passes (1 U, 2 Z, as the pressure
// drop reads it): more than one pass connects the end plate 2, a Z arrangement, whatever end
// plate was asked; a single pass is connected by `singlePass`.
ValueCell PlateSideConnection(double platePasses, const ValueCell& singlePass);

}  // namespace dravomant

// The saturation tables of the extended fluids 1 to 63 (extended_saturation_data.cpp, generated
// by tools/extended): fifteen points per fluid, each point columns 1 to 13 of the saturation
// table in their stored forms.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace dravomant {

// One saturated state, columns 1 to 13 (the same type as the refrigerant tables' points).
using SaturationPoint = std::array<double, 13>;

inline constexpr std::size_t ExtendedSaturationPointCount = 15;

// Points 1 to 15 of extended fluid n at index n (1 to 63); index 0 holds none.
extern const std::array<std::span<const SaturationPoint>, 64> ExtendedSaturationPoints;

}  // namespace dravomant

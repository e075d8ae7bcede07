// The named fluid entries of the fluid library (generated data: library_named_fluids_data.cpp).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravomant {

// One named fluid: its name (field 1) and, at three temperatures, the four properties
// (fields 2 to 16). A group is absent where no reference source holds it: the cells are empty.
struct NamedFluidEntry {
    std::string_view name;                               // field 1
    std::optional<std::array<double, 3>> temperatures;   // fields 2-4, t1-t3 [°C]
    std::optional<std::array<double, 3>> lnViscosity;    // fields 5-7 [ln(Pa·s)]
    std::optional<std::array<double, 3>> density;        // fields 8-10 [kg/m³]
    std::optional<std::array<double, 3>> heatCapacity;   // fields 11-13 [J/(kg·K)]
    std::optional<std::array<double, 3>> conductivity;   // fields 14-16 [W/(m·K)]
};

// Entries 0 to 139 by named-fluid number; entry 0 is empty.
const std::array<NamedFluidEntry, 140>& NamedFluidEntries();

}  // namespace dravomant

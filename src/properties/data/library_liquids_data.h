// The organic liquid table of the fluid library (generated data: library_liquids_data.cpp).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravomant {

// One liquid, fields 1 to 20 in order. A coefficient set is absent where no reference source
// holds the property: the row then has no value for it (never a made-up one).
struct OrganicLiquidRow {
    std::string_view name;                             // field 1
    double molarMass;                                  // field 2 [kg/kmol]
    std::optional<std::array<double, 4>> viscosity;    // fields 3-6: A, B, C, D
    int viscosityForm;                                 // field 7: 1 or 2
    std::optional<std::array<double, 2>> density;      // fields 8, 9: A, B
    double densityField10;                             // field 10: Tc [°C] (form 1) or C (form 2)
    int densityForm;                                   // field 11: 1 (Rackett) or 2
    std::optional<std::array<double, 4>> heatCapacity; // fields 12-15: A, B, C, D
    int heatCapacityForm;                              // field 16: 1 (kJ) or 2 (kcal)
    std::optional<std::array<double, 3>> conductivity; // fields 17-19: A, B, C
    int conductivityForm;                              // field 20: 1 or 2
};

// Rows 0 to 40 by liquid number; row 0 is empty (no name, no molar mass, no coefficients).
const std::array<OrganicLiquidRow, 41>& OrganicLiquidRows();

}  // namespace dravomant

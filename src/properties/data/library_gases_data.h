// The gas table of the fluid library (generated data: library_gases_data.cpp).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravomant {

// One gas, fields 1 to 16 in order. A coefficient set is absent where no reference source
// holds the property.
struct GasRow {
    std::string_view name;                              // field 1
    double molarMass;                                   // field 2, M [kg/kmol]
    double criticalTemperature;                         // field 3, Tc [°C]
    double criticalPressure;                            // field 4, Pc [bar]
    std::optional<std::array<double, 3>> viscosity;     // fields 5-7: A, B, C of μ0 [µPa·s]
    std::optional<double> referenceDensity;             // field 8, ρN [kg/m³]
    std::optional<std::array<double, 4>> heatCapacity;  // fields 9-12: A-D of cp [J/(mol·K)]
    std::optional<std::array<double, 4>> conductivity;  // fields 13-16: A-D of k0 [mW/(m·K)]
};

// Rows 0 to 39 by gas number; row 0 is empty.
const std::array<GasRow, 40>& GasRows();

}  // namespace dravomant

// Saturation tables of the refrigerants numbered 1 to 23 and their look-up: one saturated
// property of one refrigerant at a temperature, or the saturation temperature at a pressure.
// Serves the saturated-property functions (saturated_properties.h); the extended saturation
// tables share the column numbering and the table layout defined here.
#pragma once

#include <array>
#include <cstdint>

#include "base/value_cell.h"

namespace dravomant {

// SaturationProperty: the selector of a look-up and at once the column of a table point.
// Columns 2, 4 and 9 hold natural logarithms; their look-up returns e to the interpolated value.
inline constexpr int SaturationTemperatureColumn = 1;    // t [°C]; as a selector: t at the pressure x [Pa]
inline constexpr int LogSaturationPressureColumn = 2;    // ln(p [Pa])
inline constexpr int LiquidDensityColumn = 3;            // rho' [kg/m³]
inline constexpr int LogVapourSpecificVolumeColumn = 4;  // ln(v'' [m³/kg])
inline constexpr int LiquidEnthalpyColumn = 5;           // h' [J/kg]
inline constexpr int VapourEnthalpyColumn = 6;           // h'' [J/kg]
inline constexpr int LiquidSpecificHeatColumn = 7;       // cp' [J/(kg K)]
inline constexpr int VapourSpecificHeatColumn = 8;       // cp'' [J/(kg K)]
inline constexpr int LogLiquidViscosityColumn = 9;       // ln(mu' [Pa s])
inline constexpr int VapourViscosityColumn = 10;         // mu'' [Pa s]
inline constexpr int LiquidConductivityColumn = 11;      // k' [W/(m K)]
inline constexpr int VapourConductivityColumn = 12;      // k'' [W/(m K)]
inline constexpr int SurfaceTensionColumn = 13;          // sigma [N/m]

// Points per refrigerant number 0..30 (0 for 0 and 24 to 30: no table).
inline constexpr std::array<std::int16_t, 31> SaturationPointCount = {
    0,                                 // 0
    14, 12, 12, 16, 9, 13, 12,         // 1 to 7
    9, 13, 13, 13, 15, 9, 13, 15, 15,  // 8 to 16
    15, 15, 15, 15, 15, 15, 15,        // 17 to 23
    0, 0, 0, 0, 0, 0, 0,               // 24 to 30
};

// The look-up (declared with the saturated-property functions as well):
//   fluid: refrigerant number; selector: SaturationProperty 1..13; x: °C (Pa for selector 1).
// Between two points t is linear in ln p, ln p / ln v'' / ln μ' are linear in t, the other
// columns linear in t; both end segments are continued beyond the grid.
// Refrigerants 0 and 24 to 30 have no points: 0, or 1 for selectors 2, 4 and 9.
// Raises RunTimeError: refrigerant 31 to 271 (SubscriptOutOfRange), negative or from 272 on
// (InvalidArgument); selector 1 with x <= 0 or empty (InvalidArgument); a selector below 0
// or above 13 for a refrigerant with points (SubscriptOutOfRange).
ValueCell RefrigerantSaturationProperty(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);

// The three table procedures behind the look-up, holding refrigerants 1 to 7, 8 to 16 and
// 17 to 23. A block index of 0 or past the range (up to 255) reads the range's first
// refrigerant's points, with the point count of the number asked for.
ValueCell RefrigerantSaturationTable1To7(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);
ValueCell RefrigerantSaturationTable8To16(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);
ValueCell RefrigerantSaturationTable17To23(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);

}  // namespace dravomant

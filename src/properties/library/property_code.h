// The property selector of the fluid library's property functions.
#pragma once

#include "base/numbers.h"
#include "base/value_cell.h"

namespace dravomant {

// Property codes 1 to 4, shared by every property function of the library.
namespace property_code {
inline constexpr int Viscosity = 1;     // dynamic viscosity [Pa·s]
inline constexpr int Density = 2;       // [kg/m³]
inline constexpr int SpecificHeat = 3;  // specific heat capacity [J/(kg·K)]
inline constexpr int Conductivity = 4;  // thermal conductivity [W/(m·K)]
inline constexpr int MolarMass = 5;     // molar mass [kg/kmol] (liquids and gases)
inline constexpr int Name = 6;          // name text (liquids and gases)
}  // namespace property_code

// The property a code selects among codes 1 to lastCode: the code is taken to the nearest
// 16-bit whole number, an exact half to the even neighbour (2.5 gives 2, 3.5 gives 4);
// 0 and lastCode + 1 to 255 select code 1.
// Throws RunTimeError: InvalidArgument below 0 or above 255, Overflow outside 16 bits,
// TypeMismatch for a text that is not a number.
inline int SelectedProperty(const ValueCell& code, int lastCode) { return JumpIndex(Num(code), lastCode); }

}  // namespace dravomant

// Extended refrigerant saturation tables: fifteen-point saturation tables of the extended
// fluids 1 to 63 (a numbering of their own, not the refrigerant numbers of the medium code)
// and the look-up of one saturated property in them. No duty asks for them; the saturated
// liquid enthalpy of medium 201 would, for an extended fluid number that nothing supplies.
#pragma once

#include <array>

#include "base/value_cell.h"

namespace dravomant {

// One fluid's saturation table, indexed [point 0..20][SaturationProperty 0..13]. A table
// function fills points 1 to 15 of properties 1 to 13 in their stored forms (ln p, ln v'' and
// ln mu' as natural logarithms of Pa, m³/kg and Pa s) and leaves every other cell 0.
using SaturationTable = std::array<std::array<double, 14>, 21>;

// The six table functions. Each returns a fresh table of the fluid that its case index picks:
// the fluid number less the fluids below its range (0, 11, 22, 33, 44, 55), rounded half to
// even to a 16-bit whole number (an empty fluid counts as 0). Case 1 to 11 (1 to 8 for fluids
// 56 to 63) is fluid offset + case; case 0 and the cases past the range up to 255 give the
// range's first fluid.
// Raises RunTimeError: a case below 0 or above 255 (InvalidArgument), a difference outside
// 16 bits (Overflow), a fluid text that is not a number (TypeMismatch).
SaturationTable ExtendedSaturationTable1To11(const ValueCell& fluid);
SaturationTable ExtendedSaturationTable12To22(const ValueCell& fluid);
SaturationTable ExtendedSaturationTable23To33(const ValueCell& fluid);
SaturationTable ExtendedSaturationTable34To44(const ValueCell& fluid);
SaturationTable ExtendedSaturationTable45To55(const ValueCell& fluid);
SaturationTable ExtendedSaturationTable56To63(const ValueCell& fluid);

// Saturated property `property` (SaturationProperty 1 to 13) of extended fluid `fluid` at x:
// selector 1 gives the saturation temperature in °C at the pressure x in Pa (t linear in ln p);
// 2 to 13 the property at the temperature x in °C (an empty x is 0 °C), linear in t between
// two points, selectors 2, 4 and 9 through exp of the interpolated logarithm (p in Pa, v'' in
// m³/kg, mu' in Pa s). Both end segments are continued without bound. Selector 0 gives 0.
// The fluid picks its table by six range tests made in turn (below 12; 12 to 22; 23 to 33;
// 34 to 44; 45 to 55; 56 to 63, with open bounds 11/12, 22/23, ...), a later table replacing
// an earlier one, so that a number between two ranges reads the first fluid of the upper one.
// A selector is compared exactly with 1, 2, 4 and 9 and rounded half to even for its column.
// Raises RunTimeError: fluid 64 and above (TypeMismatch: there is no table to read), the table
// functions' errors (fluid below -0.5: InvalidArgument), a rounded selector outside 0 to 13
// (SubscriptOutOfRange), selector 1 with x <= 0 or empty (InvalidArgument), an exp beyond a
// double (Overflow), an x text that is not a number (TypeMismatch) and an interpolation beyond
// a double (Overflow): a failed interpolation is an error here, never a made-up 0 or 1.
ValueCell ExtendedSaturationProperty(const ValueCell& fluid, const ValueCell& property, const ValueCell& x);

}  // namespace dravomant

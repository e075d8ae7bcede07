// Process-fluid property fits, reached through the saturated-property functions with medium
// code 202: twelve saturated properties of 76 named process fluids (see ProcessFluidName), each
// a cubic in the temperature (in ln p for the saturation temperature) fitted to reference data.
// The fits are not clipped: outside a fluid's range they return what the cubic gives.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// ProcessFluidSelector, the property asked for, with the unit of the result:
//   1 saturation pressure [Pa]            7 liquid dynamic viscosity [Pa·s]
//   2 liquid density [kg/m³]              8 vapour dynamic viscosity [Pa·s]
//   3 vapour specific volume [m³/kg]      9 liquid thermal conductivity [W/(m·K)]
//   4 latent heat [J/kg]                 10 vapour thermal conductivity [W/(m·K)]
//   5 liquid specific heat [J/(kg·K)]    11 surface tension [N/m]
//   6 vapour specific heat [J/(kg·K)]    12 saturation temperature [°C] at the pressure x [Pa]
namespace ProcessFluidSelector {
inline constexpr int SaturationPressure = 1;
inline constexpr int VapourSpecificVolume = 3;
inline constexpr int LiquidViscosity = 7;
inline constexpr int SaturationTemperature = 12;
}  // namespace ProcessFluidSelector

// Property `selector` of process fluid `fluid` at x (temperature [°C]; pressure [Pa] for 12).
//   y = ((c1·X³ + c2·X²) + c3·X) + c4,  X = x (X = ln x for selector 12);
//   the result is e^y for selectors 1, 3 and 7 (their cubic gives the logarithm), else y.
// Fluids 1 to 25, 26 to 50 and above 50 are held by three coefficient tables, chosen by the
// fluid number; the coefficients are read under the key 100·fluid + 20 + selector, formed
// as the text of the fluid number followed by that of selector + 20.
// Fluid numbers without stored fits (empty, 0, fractions, 77 to 79) and whole selectors 0 and
// 13 to 79 find empty coefficients: the result is 0, or 1 for selectors 1, 3 and 7.
// Throws RunTimeError: a selector that is no whole number from -10 to 79 (InvalidArgument,
// before any key is formed); a negative whole fluid number or one of 80 and above
// (SubscriptOutOfRange); selector 12 with x <= 0 or empty (InvalidArgument); a text that is
// no number (TypeMismatch); an exponential beyond a double (Overflow).
ValueCell ProcessFluidProperty(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);

}  // namespace dravomant

// Six gases treated as ideal (numbered 16 to 21): viscosity, density, specific heat capacity
// and thermal conductivity from polynomials in the absolute temperature, with no pressure
// correction but the ideal-gas density. The three polynomials are callable on their own.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Property `code` (property_code: 1 viscosity [Pa·s], 2 density [kg/m³], 3 specific heat
// capacity [J/(kg·K)], 4 thermal conductivity [W/(m·K)]) of ideal gas gasNo at pressure p
// [bar, absolute] and temperature t [°C]:
//   μ  = GasViscosityPolynomial(a, b, c, t) / 10^6
//   ρ  = ρN · (p / 1.013) · 273.15 / (t + 273.15), ρN the density at 0 °C and 1.013 bar
//   cp = GasCpPolynomial(M, a, b, c, d, t, 2) · 1000
//   k  = GasConductivityPolynomial(a, b, c, d, t) / 1000
// gasNo must equal 16, 17, 18, 19, 20 or 21 exactly; any other number (16.5 among them)
// gives an empty cell before the code is read. The code is rounded half to even; 0 and
// 5 to 255 act as 1. Only the density reads p.
// Throws RunTimeError: a code below 0 or above 255 (InvalidArgument) or outside 16 bits
// (Overflow); the density at t = -273.15 °C (DivisionByZero).
//   Gas 17 at 20 °C and 1 bar: ρ ≈ 1.15042 kg/m³.
ValueCell IdealGasProperty(const ValueCell& gasNo, const ValueCell& code, const ValueCell& p, const ValueCell& t);

// Dynamic viscosity [µPa·s] of a gas at t [°C]:
//   μ = a + (b/1000)·T + (c/10^6)·T², T = t + 273.15 K
ValueCell GasViscosityPolynomial(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& t);

// Thermal conductivity [mW/(m·K)] of a gas at t [°C]:
//   k = a + (b/1000)·T + (c/10^6)·T² + (d/10^9)·T³, T = t + 273.15 K
ValueCell GasConductivityPolynomial(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& d,
                                    const ValueCell& t);

// Molar heat capacity [J/(mol·K)] of a gas at t [°C] by the same cubic as the conductivity;
// mode 1 returns it as it is, any other mode divided by the molar mass M [g/mol], i.e. in
// kJ/(kg·K). Throws RunTimeError (DivisionByZero) for M = 0 outside mode 1.
//   (28.013, 25.615, 12.431, -6.573, 1.39, 0 °C, mode 1) ≈ 28.5484 J/(mol·K); mode 2 ≈ 1.01911.
ValueCell GasCpPolynomial(const ValueCell& M, const ValueCell& a, const ValueCell& b, const ValueCell& c,
                          const ValueCell& d, const ValueCell& t, const ValueCell& mode);

}  // namespace dravomant

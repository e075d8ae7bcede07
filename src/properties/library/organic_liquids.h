// Organic liquids 1 to 40 of the fluid library (light hydrocarbons and olefins, aromatics,
// alcohols, glycols, acetone, methylene chloride, liquid nitrogen, water and seawater) and
// their mixtures by mass fraction.
#pragma once

#include <span>

#include "base/value_cell.h"

namespace dravomant {

// Property `code` of liquid liquidNo (1-40) at t [°C], T = t + 273.15 K, from the liquid's
// stored coefficients:
//   1 viscosity [Pa·s]: form 1 10^(A + B/T + (0.01 C) T + (1e-6 D) T²) / 1000,
//                       form 2 exp(A + (1000 B)/T + (0.001 C) T + (1e-6 D) T²) / 1000
//   2 density [kg/m³]:  form 1 (Rackett) 1000 A · B^(−(1 − T/Tc)^(2/7)), Tc = field 10 + 273.15,
//                       form 2 1000 A + B T + (0.001 C) T², C = field 10
//   3 heat capacity [J/(kg·K)]: P = A + (0.001 B) T + (1e-6 C) T² + (1e-9 D) T³;
//                       form 1 1000 P, form 2 4186.8 P
//   4 conductivity [W/(m·K)]: form 1 4.1868 (A + (0.01 B) T + (0.0001 C) T²) / 10000,
//                       form 2 A + (0.001 B) T + (1e-6 C) T²
//   5 molar mass [kg/kmol] and 6 name, as stored; empty for row 0.
// Codes and numbers are rounded half to even; codes 0 and 7-255 act as 1.
// Throws RunTimeError: code below 0 or above 255 (InvalidArgument), outside 16 bits (Overflow);
// liquid number below 0 or above 40 (SubscriptOutOfRange), outside 32 bits (Overflow); codes 1-4
// on row 0 or on a row without coefficients for the property (no reference source) —
// SubscriptOutOfRange; density form 1 above the critical temperature (InvalidArgument);
// viscosity at T = 0 (DivisionByZero).
//   Water (7) at 20 °C: 1.021e-3 Pa·s, 998.8 kg/m³, 4182 J/(kg·K), 0.6081 W/(m·K).
ValueCell OrganicLiquidProperty(const ValueCell& liquidNo, const ValueCell& code, const ValueCell& t);

// The mixture functions take count components (at most 10) read from the two lists at
// positions 1 to count (position 0 is not read), at t [°C]; n_i = w_i / M_i, and the mass
// fractions w_i are not normalised.
// Throws RunTimeError: an eleventh component or a list shorter than count (SubscriptOutOfRange);
// a component's own failure; a zero molar mass (liquid 0) in the division w / M.

// Viscosity [Pa·s]: Σ μ_i n_i √M_i / Σ n_i √M_i. A zero denominator (count below 1, all
// fractions 0) fails in the final division.
ValueCell LiquidMixViscosity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                             std::span<const ValueCell> massFractions);
// Density [kg/m³]: Σ w_i ρ_i, the fractions as they stand. A count below 1 fails
// (InvalidArgument): no component, no density.
ValueCell LiquidMixDensity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                           std::span<const ValueCell> massFractions);
// Heat capacity [J/(kg·K)]: Σ (n_i / Σ n) cp_i, the per-kilogram values weighted by mole
// fraction. A count below 1 fails (InvalidArgument); all fractions 0 fail in n_i / Σ n.
ValueCell LiquidMixHeatCapacity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                                std::span<const ValueCell> massFractions);
// Conductivity [W/(m·K)]: Σ k_i n_i ∛M_i / Σ n_i ∛M_i; a zero denominator fails.
ValueCell LiquidMixConductivity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                                std::span<const ValueCell> massFractions);

}  // namespace dravomant

// Gases 1 to 39 of the fluid library at a temperature and pressure, corrected for pressure by
// the dense-gas charts, and their mixtures by mass fraction.
#pragma once

#include <span>

#include "base/value_cell.h"

namespace dravomant {

// Property `code` of gas gasNo (1-39) at t [°C] and the absolute pressure P [Pa],
// T = t + 273.15 K, Tr = T / (Tc + 273.15), Pr = P / (Pc · 100000):
//   1 viscosity [Pa·s]: μ0 · GasViscosityPressureFactor(ln Pr, Tr),
//                       μ0 = (A + (B/1000) T + (C/10^6) T²) / 10^6
//   2 density [kg/m³]:  ρN · 273.15 / T · P / 100000 (no pressure factor)
//   3 heat capacity [J/(kg·K)]: (A + (B/1000) T + (C/10^6) T² + (D/10^9) T³) · 1000 / M
//   4 conductivity [W/(m·K)]: k0 · GasConductivityPressureFactor(ln Pr, Tr),
//                       k0 = (A + (B/1000) T + (C/10^6) T² + (D/10^9) T³) / 1000
//   5 molar mass [kg/kmol] and 6 name, as stored; empty for row 0.
// The stored ρN are densities at 0 °C and 101325 Pa, yet the density scales them from
// 100000 Pa (1.3 % high), as the published examples have it; the conductivity chart raises k0
// already at low pressure (carbon dioxide at 1 bar and 20 °C by 1.37).
// Codes and numbers are rounded half to even; codes 0 and 7-255 act as 1.
// Throws RunTimeError: code below 0 or above 255 (InvalidArgument), outside 16 bits (Overflow);
// gas number below 0 or above 39 (SubscriptOutOfRange); P ≤ 0 for codes 1 and 4
// (InvalidArgument, the logarithm); code 2 at T = 0 (DivisionByZero); row 0: codes 1, 3, 4
// divide by its zero critical pressure or molar mass, code 2 has no reference density
// (SubscriptOutOfRange); likewise any row without coefficients for the property.
//   Nitrogen (2) at 0 °C and 100000 Pa: 1.5852e-5 Pa·s, 1.2507 kg/m³, 1019.19 J/(kg·K),
//   0.024967 W/(m·K).
ValueCell GasProperty(const ValueCell& gasNo, const ValueCell& code, const ValueCell& t, const ValueCell& P);

// The mixture functions take n components (at most 10) read from the two lists at positions
// 1 to n (position 0 is not read), at t [°C] and P [Pa]; n_i = w_i / M_i, the mass fractions
// w_i are not normalised. Throws RunTimeError: an eleventh component or a list shorter than
// n (SubscriptOutOfRange); a component's own failure.

// Viscosity [Pa·s]: Σ μ_i n_i √M_i / Σ n_i √M_i; a zero denominator (n below 1) fails.
ValueCell GasMixViscosity(const ValueCell& n, const ValueCell& t, const ValueCell& P, std::span<const ValueCell> gasNos,
                          std::span<const ValueCell> massFractions);
// Density [kg/m³]: Σ w_i ρ_i; n below 1 fails (InvalidArgument).
ValueCell GasMixDensity(const ValueCell& n, const ValueCell& t, const ValueCell& P, std::span<const ValueCell> gasNos,
                        std::span<const ValueCell> massFractions);
// Heat capacity [J/(kg·K)]: Σ (n_i / Σ n) cp_i (mole-fraction weights); n below 1 fails
// (InvalidArgument).
ValueCell GasMixHeatCapacity(const ValueCell& n, const ValueCell& t, const ValueCell& P,
                             std::span<const ValueCell> gasNos, std::span<const ValueCell> massFractions);
// Conductivity [W/(m·K)]: Σ k_i n_i ∛M_i / Σ n_i ∛M_i; a zero denominator fails.
ValueCell GasMixConductivity(const ValueCell& n, const ValueCell& t, const ValueCell& P,
                             std::span<const ValueCell> gasNos, std::span<const ValueCell> massFractions);

}  // namespace dravomant

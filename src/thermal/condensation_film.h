// Film coefficients of refrigerant condensing on the shell side of a condenser: the general law
// in the vapour Reynolds, Bond and condensate numbers with its heat-flux factor, and the law of
// medium 4 (water) in the liquid Reynolds number over the Jakob number. Serves the condenser
// design and ratings. Neither law raises an error: a step that fails is skipped and its result
// keeps the value it had (0 before its first assignment), so a failed law answers 0.
#pragma once

#include "base/value_cell.h"
#include "properties/medium.h"
#include "thermal/plate_data.h"

namespace dravomant {

// The condensation factor that the condenser solvers hand to CondensationCoefficient.
inline constexpr double kCondensationFactor = 1.2;

// Heat-flux factor F of the condensation law for a size and a refrigerant:
//   F = C0 + C1·q, held between Fmin and Fmax, q the heat flux [kW/m²];
// C0, C1, Fmax, Fmin by size group (3; 4 to 7; 9 and 14) and medium (1, 9, 10, any other);
// sizes 6 and 7 scale C0 + C1·q by 0.9306 before the limits, size 4 scales F by 1.03 after them.
// Returns 0 for a size that the law has no coefficients for (size 2 and every other size).
// Examples: size 4, medium 1, 10 kW/m²: 4.75 held at 4.3, times 1.03 = 4.429;
// size 6, medium 2, 5 kW/m²: (3.6 − 0.131·5)·0.9306 = 2.7406.
double CondensationHeatFluxFactor(double size, double medium, double heatFluxKw);

// Temperature factor of the condensation law: 1, except for medium 1 above 50 °C, where it falls
// linearly to 0.7 at 60 °C and stays 0.7 above. condTemp [°C]. Example: medium 1 at 55 °C: 0.85.
double CondensationTemperatureFactor(double medium, double condTemp);

// Damping of a high film coefficient α [W/(m²·K)]: α·f with f falling linearly from 1 at α1 to
// 0.5 at α2 and held between 0.1 and 1. Example: α 8000 with (5000, 10000) gives 5600.
double DampedFilmCoefficient(double alpha, double alpha1, double alpha2);

// Shell-side condensation film coefficient [W/(m²·K)] of every refrigerant but medium 4:
//   A_ch = w·Dh/2 (a gap of 5.6 mm in place of Dh for size 3 with plate type 7, 7.2 mm for
//          size 7 with plate types 7 and 9)
//   w_v = 0.5·m_ch·v''/A_ch (vapour at a quality of 0.5),  Re_v = w_v·Dh/(μ''·v'')
//   Bo = 9.81·ρ'·Dh²/σ,  X = (Q/(N·a))·Dh/((h'' − h')·μ'),  q = Q/((N − 2)·a)/1000 [kW/m²] (HeatFluxArea)
//   sizes 3 to 7, 9, 14: Nu = K·F(q)·Re_v^0.3·Bo^0.33·X^0.2 (K = 1 for medium 1)
//   any other size:      Nu = 3.3·(127/45)^0.25·Re_v^0.25·Bo^0.253·X^0.2
//   α = d·Nu·k'/Dh with the temperature factor d, then damped between 5000 and 10000.
// factor: K (the solvers pass kCondensationFactor); duty: Q [W]; channelFlow: m_ch, the
// refrigerant flow through one shell channel [kg/s]; plates: N; condTemp: Tc [°C]; medium: the
// medium code; saturated: the medium's saturated state at Tc (SaturatedStateAt); w, Dh and a
// from the plate geometry table's row of the size; plateType: the plate pattern.
double CondensationCoefficient(const PlateGeometryTable& geometry, const ValueCell& size,
                               const ValueCell& plateType, double factor, double duty, double channelFlow,
                               double plates, const ValueCell& condTemp, const ValueCell& medium,
                               const SaturatedState& saturated);

// Pressure factor of the medium-4 law from the saturation pressure p [bar]: 0.7 at 1.29 bar and
// 0.35 at 0.105 bar, linear in ln p and beyond, held between 0.1 and 1.
double Medium4PressureFactor(double pressureBar);

// Shell-side condensation film coefficient [W/(m²·K)] of medium 4 (water):
//   C, n, K by plate type: 1, 3, 7: 0.00462·1.6, 0.815, 1; any other: 0.00826·1.6, 0.737, 0.8
//   D = Dh (plate type 7: 5.6 mm on size 3, 7.2 mm on size 7),  A_ch = w·D/2
//   r = h'' − h',  Ja = cp'·ΔT/r,  Re = m_ch·D/(A_ch·μ'),  Pr = μ'·cp'/k'
//   Nu = K·Fp·Fs·C·(Re/Ja)^n·Pr^0.33·(ρ'/ρ'')^0.248,  α = Nu·k'/D
//   damped between 5000 and 10000 below size 6, 4000 and 8000 below size 9, else 3500 and 6200.
// Fp: Medium4PressureFactor at the saturation pressure of Tc; Fs the size factor (1.3 for size 2
// and unlisted sizes, 1 for 3 to 5, 0.95, 0.9, 0.774, 0.644 for 6, 7, 9, 14).
// channelFlow: m_ch [kg/s]; saturated: the water's saturated state at the condensing temperature
// Tc (SaturatedStateAt); zoneMeanTempDiff: ΔT of the condensing zone [K].
double CondensationCoefficientMedium4(const PlateGeometryTable& geometry, const ValueCell& size,
                                      const ValueCell& plateType, double channelFlow,
                                      const SaturatedState& saturated, double zoneMeanTempDiff);

}  // namespace dravomant

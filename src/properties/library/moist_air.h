// Dry and humid air: dry-air properties from fits at 1 and 10 bar, the humidity ratio and
// relative humidity, the dew point, the dry-air part of a humid-air flow and the effective
// specific heat capacity of a humid-air stream that is heated or cooled.
// Units: t in °C, p in bar (absolute, 1 bar = 100000 Pa), humidity ratio x in kg water
// vapour per kg dry air, relative humidity φ as a fraction (1 = saturated). The water side
// is the saturated water of the refrigerant tables (medium 4).
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Property `code` of dry air at t [°C] and p [bar] (property_code: 1 viscosity [Pa·s],
// 2 density [kg/m³], 3 specific heat capacity [J/(kg·K)], 4 conductivity [W/(m·K)]).
// Cubic fits in t at 1 and 10 bar, interpolated linearly in pressure with the weight
// f = (P - 100000 Pa) / 900000 Pa (extrapolated outside 1..10 bar); the viscosities
// themselves are interpolated, not their logarithms. The density is 1/V1 scaled with
// pressure: ρ = P / (100000 Pa · V1).
// The code is rounded half to even; 0 and 5 to 255 act as 1.
// Throws RunTimeError: p = 0 (DivisionByZero, for every code); a code below 0 or above 255
// (InvalidArgument) or outside 16 bits (Overflow).
//   0 °C, 1 bar: μ ≈ 1.71102e-5 Pa·s, ρ ≈ 1.27627 kg/m³, cp = 1005.917 J/(kg·K).
ValueCell DryAirProperty(const ValueCell& code, const ValueCell& t, const ValueCell& p);

// Humidity ratio of air at t [°C] and p [bar] with relative humidity φ [-]:
//   x = 0.622 · φ·ps / (P - φ·ps), ps the saturation pressure of water at t [Pa], P = p [Pa]
// Throws RunTimeError: InvalidArgument when φ·ps exceeds P (no air left to carry the vapour:
// the ratio would be negative or meaningless); DivisionByZero when φ·ps equals P.
//   (20 °C, 1.013 bar, 1) ≈ 0.0143213.
ValueCell HumidityRatio(const ValueCell& t, const ValueCell& p, const ValueCell& phi);

// Relative humidity [-] of air at t [°C] and p [bar] with humidity ratio x:
//   φ = (x · P / (0.622 + x)) / ps, returned as the whole number 1 when above 1
// (no lower bound). Throws RunTimeError (DivisionByZero) for x = -0.622.
//   (20 °C, 1.013 bar, 0.0073) ≈ 0.51542; (20 °C, 1.013 bar, 0.05) = 1.
ValueCell RelativeHumidity(const ValueCell& t, const ValueCell& p, const ValueCell& x);

// Dew point [°C] of air at p [bar] with humidity ratio x: the first temperature of the grid
// -19.9, -19.8, … (a running sum of 0.1 K steps from -20 °C, with its rounding error) at
// which the humidity ratio of saturated air, 0.622 · ps / (P - ps), exceeds x.
// A negative x gives -20 without a step. Below 0 °C ps extends the water table.
// Throws RunTimeError: InvalidArgument at a step where ps exceeds P (the water boils at p
// before the air is saturated) or the temperature passes 374 °C (no liquid water), so the
// search ends within about 3940 steps; DivisionByZero when a step lands on ps = P.
//   (1.013 bar, 0.01) gives 14.69999999999998 after 347 steps; (p, 0) gives -19.9.
ValueCell DewPoint(const ValueCell& p, const ValueCell& x);

// Dry-air part [kg/s] of a humid-air mass flow m [kg/s] with humidity ratio x:
//   m · (1 - x + x² - x³ + x⁴), the series of m / (1 + x) cut after the fourth power,
// evaluated as s = x·m, three times s = x·(m - s), then m - s. Its relative error against
// m / (1 + x) is x⁵: below 1e-4 up to x = 0.16.
//   (1, 0.01) = 0.99009901 (against 1/1.01 = 0.990099009…).
ValueCell DryAirMassFlow(const ValueCell& m, const ValueCell& x);

// Effective specific heat capacity [J/(kg·K)], per kg of humid air, of a stream at p [bar]
// with humidity ratio x going from tIn to tOut [°C] (x = 0 is taken as 1e-9):
//   cp = (Qw + Qa) / (m · Δt), Qa = cpa · ma · Δt, Qw = cpv · mw · Δt + r · mc
// for 1 m³/h of dry air at 0 °C and 1.013 bar (m), its dry-air part ma and vapour mw = x·ma,
// cpa and cpv at the mean temperature. Only when cooling (tIn > tOut) does vapour condense:
// mc = (x - xs) · ma above the saturation ratio xs at the outlet, with the latent heat r at
// the outlet; none when the outlet is at or above the boiling point at p.
// Never throws: any run-time error (equal temperatures among them) gives an empty cell.
//   1.013 bar, x = 0.005, heating 10 → 30 °C ≈ 1010.80; x = 0.015, cooling 30 → 10 °C ≈ 1955.7.
ValueCell MoistAirEffectiveCp(const ValueCell& p, const ValueCell& x, const ValueCell& tIn, const ValueCell& tOut);

}  // namespace dravomant

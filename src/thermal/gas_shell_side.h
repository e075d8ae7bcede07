// Gas side of the liquid/gas duty: the gas flows through the shell-side channels of the plate
// pack, and part of it bypasses the pack through the gap between the round plates and the shell.
// Owns the gas heat-transfer coefficient with its coefficient tables by size and plate type and
// the bypass curves. Serves the liquid/gas design and rating.
#pragma once

#include <cstdint>

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// What GasShellSide returns, by its mode argument.
inline constexpr int GasChannelFriction = 1;      // channel friction dp_F [Pa] (also 0 and 6..255)
inline constexpr int GasNozzleLoss = 2;           // inlet nozzle loss dp_N [Pa]
inline constexpr int GasTotalDrop = 3;            // dp_F + dp_N + pass-turn losses dp_T [Pa]
inline constexpr int GasCoefficient = 4;          // heat-transfer coefficient with the bypass term [W/(m²·K)]
inline constexpr int GasCoefficientNoBypass = 5;  // the same without the bypass term [W/(m²·K)]

// Which table GasSideCoefficient reads, by its kind argument.
inline constexpr int GasHeatTransferFactor = 1;  // c1 of the heat-transfer law
inline constexpr int GasFrictionFactor = 2;      // c2 of the channel friction law
inline constexpr int GasDensityFactorLimit = 3;  // c3, limit of the density factor (any other kind)

// Cell (size, plate type) of the gas-side coefficient table of `kind`; 0 for a combination
// that the catalogue does not offer (for example plate types 7 to 9 on sizes 2, 4, 6, 9, 14).
// Both indices are rounded to whole numbers (halves to even); a size outside 0..14 or a plate
// type outside 0..10 raises SubscriptOutOfRange (Overflow for 1E+35).
// Example: (3, 4, 2) gives 7.2; (5, 7, 2) gives 54.4.
double GasSideCoefficient(const ValueCell& size, const ValueCell& plateType, const ValueCell& kind);

// Whether the gas-side tables hold the heat-transfer and friction factors of (size, plate type)
// as the gas model looks them up (under the type-5 flag at the plate type it stands for): both
// above zero. A size or plate type that is no whole number of the tables has none.
// Examples: size 4 with type 1: yes; size 4 with type 7: no.
bool HasGasCoefficients(double size, double plateType, std::int16_t plateType5Flag);

// Bypass factor β (1..3) of the gas flowing past the plate pack, read on the curve of the plate
// type (types 5 and 6 curve 1, 2 and 4 curve 2, every other type 0..255 curve 3) at
// x = packLengthPerInlet / gap, both in m; linear between the curve's points at x = 40.4, 13.5
// and 2.5, extrapolated along the end segments, then held between 1 and 3.
// Raises DivisionByZero for a zero gap and InvalidArgument for a plate type outside 0..255.
// Example: plate type 1, x = 13.5 gives 1.15.
double GasBypassFactor(const ValueCell& packLengthPerInlet, const ValueCell& gap, const ValueCell& plateType);

// Density factor of the gas coefficient: Fρ = min(max(c3·ρ/8.5, 1), c3), with the plate's
// limit c3 and the gas density [kg/m³]: 1 for a gas lighter than 8.5/c3 kg/m³, c3 for one
// denser than 8.5 kg/m³.
double GasDensityFactor(double limit, double density);

// The gas shell-side model at N plates.
//   channel velocity   w = (V/3600) / nch / (s·L/2),  nch = shell-side channels per pass
//   density factor     Fρ = min(max(c3·ρ/8.5, 1), c3)
//   coefficient        α = c1·(1.022 − 0.022·β)·Fρ·k^0.6·μ^−0.4·ρ^0.8·cp^0.4·w^0.65
//   (mode 5: without the bypass term (1.022 − 0.022·β))
//   channel friction   dp_F = sp·c2·ρ·L·(β·w)^1.8
//   nozzle loss        dp_N = 1.4²·ρ·v_N²/2, v_N the velocity in the narrowest inlet section
//   pass turns         dp_T = (sp − 1)·ρ·v_T²/2 through (π/16)·(Ds² − Dp²)
// with the plate diameter Dp, channel gap s and flow length L of the size, a plate pitch of
// 2.8 mm and β = GasBypassFactor of the pack length per inlet over the gap (Ds − Dp)/2.
// While the plate data's PlateType5Flag is 1 the coefficients are those of the plate type the flag stands for;
// the bypass curve is that of the plate type as given.
// shellDiameter Ds and nozzleDiameter [m]; inletArgument: twice the number of shell inlets;
// massFlow [kg/s]; viscosity [Pa·s]; density [kg/m³]; specificHeat [J/(kg·K)] (exactly 9999:
// mode 4 gives an empty cell); conductivity [W/(m·K)]. mode: see GasSideMode.
// No handler: a run-time error (a size without a flow length, a zero gap, zero passes or
// density, a mode outside 0..255) reaches the caller.
ValueCell GasShellSide(const PlateData& plateData, const ValueCell& size, const ValueCell& plateType, const ValueCell& plates,
                       const ValueCell& shellPasses, const ValueCell& shellDiameter,
                       const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                       const ValueCell& massFlow, const ValueCell& viscosity, const ValueCell& density,
                       const ValueCell& specificHeat, const ValueCell& conductivity, const ValueCell& mode);

// Friction drop [Pa] of one gas channel of gap `gap` [m] for the channel mass flow [kg/s]:
// c2·L·ρ·w², w = (m/ρ)/(gap·L/2), with the flow length L of sizes 2 to 9 (none otherwise).
// The second and third arguments are not read. Errors reach the caller.
double GasChannelDrop(const PlateData& plateData, const ValueCell& size, const ValueCell& unused2, const ValueCell& unused3,
                      const ValueCell& gap, const ValueCell& plateType, const ValueCell& massFlow,
                      const ValueCell& density);

// Inverse of GasChannelDrop: the channel mass flow [kg/s] that the drop dpPa [Pa] drives.
double GasChannelFlowFromDrop(const PlateData& plateData, const ValueCell& size, const ValueCell& unused2, const ValueCell& unused3,
                              const ValueCell& gap, const ValueCell& plateType, const ValueCell& dpPa,
                              const ValueCell& density);

}  // namespace dravomant

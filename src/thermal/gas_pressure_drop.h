// Gas-side pressure drop of the liquid/gas duty, whose gas flows on the shell side: channel
// friction with a bypass factor, shell inlet nozzle loss and shell-pass turn losses, and the
// gas heat-transfer coefficient of the same model. Serves the pressure-drop entry.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Value for the specific-heat argument that asks for no heat-transfer coefficient.
inline constexpr double NoHeatTransferCoefficient = 9999;

// Gas shell-side model. Lengths in m, massFlow [kg/s], viscosity [Pa·s], density [kg/m³],
// specificHeat [J/(kg·K)] (9999: no coefficient), conductivity [W/(m·K)]; inletArgument is twice
// the number of inlet nozzles. mode 1 channel friction, 2 nozzle loss, 3 total (friction, nozzle
// and turn losses), 4 heat-transfer coefficient [W/(m²·K)] (empty when specificHeat is 9999);
// 0 and 5..255 give the channel friction; pressure drops in Pa.
// Every term is formed before the mode is read; errors (a size without channel width, a shell
// diameter equal to the plate diameter, zero passes or density, a mode below 0 or above 255)
// reach the caller.
// Example: size 3, type 1, 60 plates, 2 passes, Ds 0.38, d 0.1, k 2, 0.1 kg/s of air at
// 1.8E-5 Pa·s and 1.2 kg/m³: mode 3 gives 1786.6 Pa.
ValueCell GasShellPressureDrop(const ValueCell& size, const ValueCell& plateType, const ValueCell& plates,
                               const ValueCell& passes, const ValueCell& shellDiameter,
                               const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                               const ValueCell& massFlow, const ValueCell& viscosity,
                               const ValueCell& density, const ValueCell& specificHeat,
                               const ValueCell& conductivity, const ValueCell& mode);

// Bypass factor of the gas channels: f = a0·x² + a1·x + a2 with x = length / gap (both in m);
// (a0, a1, a2) of plate type 2, or of plate type 1 for every other type 0..255.
// Errors (gap 0, a type below 0 or above 255) reach the caller.
// Example: (0.0849, 0.04, 1) gives 1.48468.
double GasBypassPolynomial(const ValueCell& length, const ValueCell& gap, const ValueCell& plateType);

}  // namespace dravomant

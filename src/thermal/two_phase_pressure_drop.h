// Shell-side two-phase friction pressure drop of the refrigerant in the channels between the
// plate pairs of an evaporator or a condenser, with its own coefficient sets per size and
// plate type. Serves the evaporator's boiling model and the condenser solvers.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// Two-phase pressure drop [Pa] of the whole refrigerant flow at vapour viscosity and density:
//   turbulent Δp = Ct · 1E9 · μ^a · ρ^b · m^n · passes,   laminar Δp = Cl · 1E9 · μ · m^1.1 / ρ · passes,
// m the channel mass flow [kg/s] of the side, the larger law wins; (n, a, b) = (1.72, 0.28, −0.72)
// for size 2, (1.8, 0.25, −0.8) for size 14, (1.8, 0.35, −0.8) otherwise. side 1 selects the
// first coefficient pair, any other value the second. massFlow [kg/s], viscosity [Pa·s],
// density [kg/m³]. Reads the plate data's PlateType5Flag (sizes 3 and 5 then take the next plate type's row).
// Errors (density 0, a plate-type row outside 0..10 for sizes 3 and 5, a text) reach the caller.
// Example: size 5, type 1, side 2, 1 pass, 100 plates, 1 kg/s, 1E-5 Pa·s, 20 kg/m³: 1557.48 Pa.
double TwoPhasePressureDrop(const PlateData& plate, const ValueCell& size, const ValueCell& massFlow, const ValueCell& plates,
                            const ValueCell& passes, const ValueCell& plateType, const ValueCell& side,
                            const ValueCell& viscosity, const ValueCell& density);

}  // namespace dravomant

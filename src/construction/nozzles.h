// Nozzle catalogue: the facts the rest of the engine asks by nominal size (DN) or by model
// size — position of a DN on the size axis of the construction sheets and price rows, pipe
// outside diameter, bore, printable label, the plate-side and largest shell-side nozzle of
// each size, the mean velocity in a nozzle and the choice of a shell nozzle by velocity.
// Serves the duty drivers and solvers, the list price and the minimum plate count.
#pragma once

#include "properties/medium.h"
#include "base/value_cell.h"

namespace dravomant {

// Every function compares its DN or size argument for numeric equality with the catalogue
// (an empty cell counts as 0, a text that is not a number raises TypeMismatch); none keeps
// state or touches the run state.

// Position 1..18 of a DN on the nozzle size axis (DN 20 = 1 ... DN 600 = 17, DN 700 = 18);
// an empty cell for every other DN (DN 15, 800, 1000 among them).
ValueCell NozzleSizeIndex(const ValueCell& dn);

// Pipe outside diameter [mm] of DN 20 .. 600 and DN 700; the empty TEXT for every other DN,
// so that a caller computing with it fails with TypeMismatch.
ValueCell NozzlePipeOd(const ValueCell& dn);

// Bore [mm] of DN 15 .. 600, DN 800 and DN 1000; an empty cell for every other DN (DN 700).
ValueCell NozzleInnerDiameter(const ValueCell& dn);

// Six-character label (" DN 20", "DN 100", "DN1000") of DN 20 .. 600, 800 and 1000; else empty.
ValueCell NozzleDnLabel(const ValueCell& dn);

// DN of the plate-side nozzle of a model size (2, 3, 4, 5, 6, 7, 9, 14); else empty.
ValueCell PlateNozzleDn(const ValueCell& size);

// Largest shell-side DN of a model size (2, 3, 4, 5, 6, 7, 9, 14); else empty.
ValueCell MaxShellNozzleDn(const ValueCell& size);

// Whether a DN is one of the nominal sizes a shell nozzle may be given as: DN 25 to 600, 700,
// 800 and 1000, the sizes of the nozzle table from the smallest shell nozzle up. DN 70 or 900
// is none.
bool IsNominalShellNozzle(double dn);

// Whether a shell nozzle of this DN can be computed with: a nominal size with a bore (DN 700 has
// none: its flow area is unknown).
bool HasNozzleBore(double dn);

// Mean velocity in the nozzle bore [m/s]:
//   v = (m / ρ) / ((π / 4) · d²),  d = bore / 1000 [m]
// dn: nominal size; massFlow [kg/s]; density [kg/m³].
// Throws RunTimeError: division by zero for a zero density, or for a DN without a bore.
// Example: DN 100, 1 kg/s, 1000 kg/m³ -> 0.001 m³/s over 0.009009 m² = 0.111 m/s.
double NozzleVelocity(const ValueCell& dn, const ValueCell& massFlow, const ValueCell& density);

// The same velocity with the saturated-liquid density of the medium at temperature [°C].
double NozzleVelocityLiquid(const ValueCell& dn, const ValueCell& massFlow, const ValueCell& temperature,
                            const MediumId& medium);

// The same velocity with the saturated-vapour specific volume of the medium at temperature [°C]:
// volume flow = m · v''.
double NozzleVelocityVapour(const ValueCell& dn, const ValueCell& massFlow, const ValueCell& temperature,
                            const MediumId& medium);

// Shell-side nozzle chosen by velocity: the first of DN 25, 32, ..., 600, 800, 1000 whose
// velocity for massFlow [kg/s] through one nozzle at density [kg/m³] is at most
// allowedVelocity [m/s] (inclusive), stopping at the size's largest shell nozzle; the size's
// largest nozzle when no candidate is slow enough (an empty cell for a size outside the
// catalogue). Throws RunTimeError (division by zero) for a zero density.
ValueCell SelectShellNozzleDn(const ValueCell& size, const ValueCell& massFlow, const ValueCell& density,
                              const ValueCell& allowedVelocity);

}  // namespace dravomant

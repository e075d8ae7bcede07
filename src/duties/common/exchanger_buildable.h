// Whether the exchanger that a duty's values describe can be built from the catalogue and
// computed with its data: shell nozzles of nominal sizes in sets the construction can place,
// pass counts that leave plates to transfer heat, and a size and plate pattern with plate data.
// The duty decision asks these before any solver runs.
#pragma once

#include <cstdint>
#include <limits>

#include "base/value_cell.h"
#include "duties/common/duty_routes.h"

namespace dravomant {

// Whether both shell nozzle sets (Number_of_inlets and Number_of_outlets with DN_inlet and
// DN_outlet, after the defaults, as the run state holds them) can be built: each count a whole
// number of at least 1 and no more than the pack of the size has plates (a nozzle stands between
// plates); each DN a nominal shell nozzle size (IsNominalShellNozzle); and, on a size the duty
// keeps (sizeFixed), the nozzle as the solvers take it (capped at the size's largest) with a bore
// and a construction whose plates fit within the size's plate limit. An automatic selection
// (sizeFixed false) is held to the largest plate limit of the range; its candidates' designs
// leave out the sizes that cannot take the sets.
// Run-time errors of the look-ups reach the caller.
bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed);

// The plates [whole] that the construction of the shell nozzle sets needs on a pack of `size`,
// the inlets' or the outlets', whichever is more, each nozzle taken as the solvers take it: capped
// at the size's largest shell nozzle. Run-time errors of the construction reach the caller (a DN
// whose pipe the construction sheets do not list).
double ShellNozzleMinPlates(const ValueCell& size, const ValueCell& inlets, const ValueCell& inletDn,
                            const ValueCell& outlets, const ValueCell& outletDn, const ValueCell& application);

// No upper bound on a pass count besides the plates of the pack.
inline constexpr double kNoPassLimit = std::numeric_limits<double>::infinity();

// Whether a pass count is a whole number from 1 to mostPasses that leaves plates to transfer
// heat in a pack of `plates`: each pass loses its two end plates, so the pack needs more than
// 2 × passes plates. A design tests it against the largest count its search may reach, a rating
// against the count it rates.
bool PassCountBuildable(const ValueCell& passes, double mostPasses, double plates);

// Whether the plate data hold what the duty computes a pack of (size, plate type) with: the
// channel coefficients of both sides (under the type-5 flag those of the rows it shifts to), and
// the boiling coefficients for the evaporator or the gas-side coefficients for the liquid/gas
// duty. A pair without them would be computed with zero coefficients.
// Examples: the condenser at size 4 with type 1: yes; with type 3: no (no data for KZ plates of
// size 4); the evaporator at size 3 with type 3: no (no boiling data).
bool PlateDataCover(DutyKind kind, double size, double plateType, std::int16_t plateType5Flag);

}  // namespace dravomant

// Whether the exchanger that a duty's values describe can be built from the catalogue and
// computed with its data: shell nozzles of nominal sizes in sets the construction can place,
// pass counts that leave plates to transfer heat, and a size and plate pattern with plate data.
// The duty decision asks these before any solver runs.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "base/value_cell.h"
#include "duties/common/duty_routes.h"

namespace dravomant {

// Whether both shell nozzle sets (Number_of_inlets and Number_of_outlets with DN_inlet and
// DN_outlet, after the defaults, as the run state holds them) can be built: each count a whole
// number of at least 1 and no more than the pack of the size has plates (a nozzle stands between
// plates); each DN a nominal shell nozzle size (IsNominalShellNozzle); and, on a size the duty
// keeps (sizeFixed), the nozzle as the solvers take it (capped at the size's largest) with a bore
// and a construction minimum (ShellNozzleMinimum) within the size's plate limit. An automatic
// selection (sizeFixed false) is held to the largest plate limit of the range; its candidates'
// designs leave out the sizes that cannot take the sets.
// Run-time errors of the look-ups reach the caller.
bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed);

// The construction minimum of two shell nozzle sets, `inlets` of DN inletDn and `outlets` of DN
// outletDn, on a pack of `size` for the duty `application` [whole plates]: the plates that the
// construction of the inlets or of the outlets needs,
// whichever is more, each nozzle taken as the solvers take it (capped at the size's largest shell
// nozzle), rounded to whole plates. The minimum an answer states, a rating raises its count to and
// a design's count must reach. Nothing where it cannot be formed: the size is none of the
// catalogue's (it has no largest shell nozzle), a set cannot be built on any size of the range
// (ShellNozzleSetsBuildable), or the construction sheets list no pipe for a nozzle (DN 800 and
// 1000, which only a choice by velocity at size 14 reaches).
// Example: size 2, Application 1, one DN 50 inlet and outlet: (60.3 + 30) / 2.83 = 31.9, 32.
std::optional<double> ShellNozzleMinimum(const ValueCell& size, const ValueCell& inlets, const ValueCell& inletDn,
                                         const ValueCell& outlets, const ValueCell& outletDn,
                                         const ValueCell& application);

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

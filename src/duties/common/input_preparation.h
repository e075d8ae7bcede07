// Preparation of the transfer values before a duty is computed: the rating pre-adjustment that
// clears saturation temperatures a rating cannot use, the construction defaults that every
// duty driver applies first, and the one decision whether the host's values describe a duty
// that the route can compute.
#pragma once

#include <functional>
#include <limits>

#include "base/units.h"  // kAbsoluteZeroC: no temperature of a medium lies below it
#include "base/value_cell.h"
#include "duties/common/duty_routes.h"
#include "state/run_state.h"

namespace dravomant {

// Acts only for Operation 2 (rating). Evaporator (Application 3 or 31): an evaporating
// temperature above a given plate inlet temperature is cleared and the superheat set to 0.
// Condenser (Application 2): a condensing temperature below a given plate outlet temperature is
// cleared together with the subcooled temperature. Ends silently on any run-time error.
void AdjustRatingInputs();

// Fills in the construction inputs that the host left out (size 3, plate type 1, one pass on
// each side, end plate 1, shell nozzles of at least DN 25, one inlet and one outlet).
// Run-time errors reach the calling driver.
void ApplyInputDefaults();

// The four duties.
enum class DutyKind { Liquid, Condenser, Evaporator, LiquidGas };

// The connection arrangement a duty is computed with: End_Plate_No, or 2 (a Z arrangement) for a
// plate side of several passes.
ValueCell ConnectionArrangement(const TransferData& d);

// Whether the host's values describe a duty that the route can compute: the one test of every
// duty driver, made before any solver runs. A driver whose duty it refuses records error 104,
// runs no solver and answers without a result.
//
// First the values as the host gave them (the run state's values as read, after the
// construction defaults): every temperature the duty reads at or above absolute zero, the
// capacity and the flows not negative, a fouling factor given and not negative, the liquid
// properties of the plate side (and of the shell side of the liquid/liquid and liquid/gas duties)
// given and positive, shell nozzle sets that the construction can build (ShellNozzleSetsBuildable),
// pass counts of a design or rating that are whole and leave plates to transfer heat in the pack
// (PassCountBuildable; a selection chooses its own), and for a condenser no vapour entering below
// its condensing temperature and no liquid leaving colder than the cooling medium enters.
// Only then does `complete` run (the capacity into W and the duty's heat balance; a balance that
// cannot be formed records 104 itself and refuses the duty), and the values it completed are
// tested again for absolute zero and negative amounts, and for what the route
// computes from: a design or selection needs a positive duty and its temperatures (both liquid
// streams' four, or the plate side's two and the refrigerant's) in an order that lets heat flow
// from the hot stream to the cold one; a rating needs the values it rates from, in
// such an order where they are given (for the condenser and the evaporator see
// CapacityRatingSolvesFor).
// The values after `complete` are kept in Run().TransferPrepared, with the capacity in W, where
// they describe a duty; otherwise the values after the defaults alone.
// Run-time errors of `complete` reach the caller; a value that cannot be read as a number in a
// test counts as failing it.
bool DutyDescribed(DutyKind kind, DutyRoute route, const std::function<void()>& complete);

// The plate-side temperature that a capacity rating of the condenser or the evaporator solves for
// (the other one it works from): the outlet where the host gave the inlet, the inlet where it
// gave only the outlet. The plate flow and the inlet being given, the outlet and the capacity are
// what is rated, whatever outlet or capacity the input also holds.
enum class RatedPlateEnd { Outlet, Inlet };
RatedPlateEnd CapacityRatingSolvesFor(const TransferData& asRead);

// Whether both shell nozzle sets (Number_of_inlets and Number_of_outlets, after the defaults)
// can be built: each a whole number of nozzles of at least 1, no more nozzles than the pack of
// the size has plates (a nozzle stands between plates), and, on a size that the duty keeps
// (sizeFixed), the plates that the construction of each set needs within the size's plate limit.
// An automatic selection (sizeFixed false) is held to the largest plate limit of the range; its
// candidates' designs leave out the sizes that cannot take the sets.
// Run-time errors reach the calling driver.
bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed);

// No upper bound on a pass count besides the plates of the pack.
inline constexpr double kNoPassLimit = std::numeric_limits<double>::infinity();

// Whether a pass count is a whole number from 1 to mostPasses that leaves plates to transfer
// heat in a pack of `plates`: each pass loses its two end plates, so the pack needs more than
// 2 × passes plates. A design tests it against the largest count its search may reach, a rating
// against the count it rates.
bool PassCountBuildable(const ValueCell& passes, double mostPasses, double plates);

}  // namespace dravomant

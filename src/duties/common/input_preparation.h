// Preparation of the transfer values before a duty is computed: the rating pre-adjustment that
// clears saturation temperatures a rating cannot use, the construction defaults that every
// duty driver applies first, and the test that the process values can describe a real duty.
#pragma once

#include "base/units.h"  // kAbsoluteZeroC: no temperature of a medium lies below it
#include "base/value_cell.h"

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

// Whether the process values can belong to a real duty, both as the host wrote them (before any
// default, heat balance or rounding) and as the heat balance has completed them: every given
// temperature (plate and shell inlet and outlet, evaporating, condensing, vapour inlet and
// subcooled liquid) at or above absolute zero, the capacity and the two flows, where given, not
// negative; and a fouling factor that the host gave and that is not negative (no default exists
// for it). A duty driver answers any other input with error 104 and no result, as it does a
// property that is not positive. A value not given (1E+35) passes, but for the fouling factor.
// Run-time errors (a text that is not a number) reach the calling driver.
bool ProcessValuesPhysical();

// Whether both shell nozzle sets (Number_of_inlets and Number_of_outlets, after the defaults)
// can be built: each a whole number of nozzles of at least 1, no more nozzles than the pack of
// the size has plates (a nozzle stands between plates), and, on a size that the duty keeps
// (sizeFixed), the plates that the construction of each set needs within the size's plate limit.
// An automatic selection (sizeFixed false) is held to the largest plate limit of the range; its
// candidates' designs leave out the sizes that cannot take the sets.
// Run-time errors reach the calling driver.
bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed);

// The test every duty driver makes of the values as given, before the conversion to W and the
// heat balance (which would round them into numbers that look meaningful, or overflow on them):
// ProcessValuesPhysical() and ShellNozzleSetsBuildable() for the run's size and Application.
bool ValuesDescribeADuty(bool sizeFixed);

// Whether a pass count is a whole number from 1 to mostPasses that leaves plates to transfer
// heat in a pack of `plates`: each pass loses its two end plates, so the pack needs more than
// 2 × passes plates. A design tests it against the largest count its search may reach, a rating
// against the count it rates.
bool PassCountBuildable(const ValueCell& passes, double mostPasses, double plates);

}  // namespace dravomant

// Preparation of the transfer values before a duty is computed: the rating pre-adjustment that
// clears saturation temperatures a rating cannot use, the construction defaults that every
// duty driver applies first, and the test that the process values can describe a real duty.
#pragma once

#include "base/units.h"  // kAbsoluteZeroC: no temperature of a medium lies below it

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

// Whether the process values of the transfer record, as the heat balance has completed them, can
// belong to a real duty: every given temperature (plate and shell inlet and outlet, evaporating,
// condensing, vapour inlet and subcooled liquid) at or above absolute zero, and the capacity and
// the two flows, where given, not negative. A duty driver answers any other input with error 104
// and no result, as it does a property that is not positive. A value not given (1E+35) passes.
// Run-time errors (a text that is not a number) reach the calling driver.
bool ProcessValuesPhysical();

}  // namespace dravomant

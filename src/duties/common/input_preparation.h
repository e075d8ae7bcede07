// Preparation of the transfer values before a duty is computed: the rating pre-adjustment that
// clears saturation temperatures a rating cannot use, and the construction defaults that every
// duty driver applies first.
#pragma once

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

}  // namespace dravomant

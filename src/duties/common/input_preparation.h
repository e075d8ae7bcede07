// Preparation of the transfer values before a duty is computed: the rating pre-adjustment that
// clears a saturation temperature a rating cannot use, the construction defaults that every
// duty driver applies first, the connection arrangement, and the duty's values completed by its
// heat balance. What the prepared values must describe is decided once afterwards
// (duty_decision.h).
#pragma once

#include <functional>

#include "base/value_cell.h"
#include "state/run_state.h"

namespace dravomant {

// Acts only for Operation 2 (rating) and only on a saturation temperature the rating would work
// from. Evaporator (Application 3 or 31): an evaporating temperature above a given plate inlet
// temperature is cleared and a given superheat set to 0 (one left out stays out). Condenser (Application 2): a condensing
// temperature below the plate temperature a capacity rating works from (the inlet where it is
// given, else the outlet) is cleared together with the subcooled temperature. The rating then
// solves for the saturation temperature; a saturation temperature the plate temperatures allow
// stands, whatever outlet the input also holds. Ends silently on any run-time error.
void AdjustRatingInputs();

// Fills in the construction inputs that the host left out (size 3, plate type 1, one pass on
// each side, end plate 1, shell nozzles of at least DN 25, one inlet and one outlet). A value that
// cannot be read as a number is not left out: it stays for the duty decision to refuse. A shell
// nozzle missing or below DN 25 is left to the program: it stands at DN 25, and
// ShellNozzlesLeftOpen notes which of the two it is.
void ApplyInputDefaults();

// The connection arrangement a duty is computed with (PlateSideConnection): End_Plate_No, or 2
// (a Z arrangement) for a plate side of several passes.
ValueCell ConnectionArrangement(const TransferData& d);

// The plate-side temperature that a capacity rating of the condenser or the evaporator solves for
// (the other one it works from): the outlet where the host gave the inlet, the inlet where it
// gave only the outlet. The plate flow and the inlet being given, the outlet and the capacity are
// what is rated, whatever outlet or capacity the input also holds. An inlet that cannot be read
// as a number (WrittenValue) is the one the rating works from, and is refused.
enum class RatedPlateEnd { Outlet, Inlet };
RatedPlateEnd CapacityRatingSolvesFor(const TransferData& asRead);

// The plate temperature of `d` that a capacity rating works from, by which end the host gave
// (asRead): the inlet where it rates the outlet, else the outlet.
const ValueCell& CapacityRatingKnownPlateTemp(const TransferData& d, const TransferData& asRead);

// Whether the cell holds a number below 1E+34: a given value, not the marker of a missing one;
// false for a value that cannot be read as a number.
bool GivenNumber(const ValueCell& cell);

// Whether the cell holds a value the host wrote that is no mark of a missing one: a number below
// 1E+34, or a value that cannot be read as a number (1E400, beyond a double). Such a value keeps
// its place among the values a rating works from or sets aside: refused where the rating works
// from it, set aside like any other where it solves for it.
bool WrittenValue(const ValueCell& cell);

// Whether the host gave the value: the input held it as a number below 1E+34 (Run().TransferAsRead).
bool HostGave(const ValueCell TransferData::*value);

// The duty values a heat balance completes where the host left them out: the capacity, the two
// flows and the plate and shell inlet and outlet temperatures.
inline constexpr ValueCell TransferData::*kBalancedDutyValues[] = {
    &TransferData::Capacity,       &TransferData::PlateFlowRate,   &TransferData::ShellFlowRate,
    &TransferData::PlateInletTemp, &TransferData::PlateOutletTemp, &TransferData::ShellInletTemp,
    &TransferData::ShellOutletTemp,
};

// Completes the duty's values in the run state: a given capacity from kW into W, then the duty's
// heat balance. Returns whether they could be formed: false where the conversion or the balance
// raised a run-time error (a duty beyond a double in W, equal temperatures that a flow is asked
// from) or where a refrigerant's balance recorded error 104 (no enthalpies at its temperatures).
// Values that cannot be formed describe no duty.
bool CompleteDutyValues(const std::function<void()>& heatBalance);

}  // namespace dravomant

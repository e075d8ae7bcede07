#include "duties/common/input_preparation.h"

#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "construction/catalogue.h"

namespace dravomant {

namespace {

bool Given(const ValueCell& cell) { return IsGiven(Num(cell)); }

// Whether a construction input was left out. A value that cannot be read as a number (beyond a
// double) was not left out: it keeps its text for the decision to refuse.
bool IsMissing(const ValueCell& cell) {
    try {
        return dravomant::IsMissing(Num(cell));
    } catch (const RunTimeError&) {
        return false;
    }
}

// Below a bound; false for a value that cannot be read as a number.
bool Below(const ValueCell& cell, double bound) {
    try {
        return Num(cell) < bound;
    } catch (const RunTimeError&) {
        return false;
    }
}

void DefaultWhenMissing(ValueCell& cell, double value) {
    if (IsMissing(cell)) cell = value;
}

// The smallest shell nozzle the catalogue builds.
constexpr double kSmallestShellNozzleDn = 25;

// A shell nozzle the host left out (or gave below the smallest) is left to the program: it
// stands at DN 25 until a duty chooses it, and the run notes which one it is.
void RaiseShellNozzle(ValueCell& dn, bool& leftOpen) {
    if (IsMissing(dn) || Below(dn, kSmallestShellNozzleDn)) {
        dn = kSmallestShellNozzleDn;
        leftOpen = true;
    }
}

}  // namespace

bool GivenNumber(const ValueCell& cell) {
    try {
        return Given(cell);
    } catch (const RunTimeError&) {
        return false;
    }
}

bool WrittenValue(const ValueCell& cell) {
    try {
        return Given(cell);
    } catch (const RunTimeError&) {
        return true;
    }
}

bool HostGave(const ValueCell TransferData::*value) { return GivenNumber(Run().TransferAsRead.*value); }

RatedPlateEnd CapacityRatingSolvesFor(const TransferData& asRead) {
    return WrittenValue(asRead.PlateInletTemp) ? RatedPlateEnd::Outlet : RatedPlateEnd::Inlet;
}

const ValueCell& CapacityRatingKnownPlateTemp(const TransferData& d, const TransferData& asRead) {
    return CapacityRatingSolvesFor(asRead) == RatedPlateEnd::Outlet ? d.PlateInletTemp : d.PlateOutletTemp;
}

void AdjustRatingInputs() {
    try {
        TransferData& d = Run().Transfer;
        if (Num(d.Operation) != 2) return;
        const double application = Num(d.Application);
        if ((application == 3 || application == 31) && Num(d.PlateInletTemp) < GivenThreshold &&
            Num(d.ShellEvapTemp) > Num(d.PlateInletTemp)) {
            d.ShellEvapTemp = MissingValue;
            // A superheat the host left out stays out: the duty computes without one anyway, and an
            // answer without a result gives back what the host gave.
            if (Num(d.ShellEvaporatorSuperheat) < GivenThreshold) d.ShellEvaporatorSuperheat = 0;
        }
        if (application == 2) {
            const ValueCell& known = CapacityRatingKnownPlateTemp(d, d);
            if (Num(known) < GivenThreshold && Num(d.ShellCondTemp) < Num(known)) {
                d.ShellCondTemp = MissingValue;
                d.ShellTSubcooledCondenser = MissingValue;
            }
        }
    } catch (const RunTimeError&) {
    }
}

void ApplyInputDefaults() {
    TransferData& d = Run().Transfer;
    DefaultWhenMissing(d.Size, 3);
    DefaultWhenMissing(d.PlateType, 1);
    DefaultWhenMissing(d.PlateNumberOfPasses, 1);
    DefaultWhenMissing(d.ShellNumberOfPasses, 1);
    DefaultWhenMissing(d.PlateEndPlateNo, 1);
    RaiseShellNozzle(d.ShellDnInlet, Run().ShellNozzlesLeftOpen.inlet);
    RaiseShellNozzle(d.ShellDnOutlet, Run().ShellNozzlesLeftOpen.outlet);
    DefaultWhenMissing(d.ShellNumberOfInlets, 1);
    DefaultWhenMissing(d.ShellNumberOfOutlets, 1);
}

ValueCell ConnectionArrangement(const TransferData& d) {
    return PlateSideConnection(Num(d.PlateNumberOfPasses), d.PlateEndPlateNo);
}

bool CompleteDutyValues(const std::function<void()>& heatBalance) {
    TransferData& d = Run().Transfer;
    try {
        if (Given(d.Capacity)) d.Capacity = Checked(Num(d.Capacity) * kWPerKw);
        heatBalance();
    } catch (const RunTimeError&) {
        return false;
    }
    // A refrigerant's heat balance that cannot be formed has recorded 104 itself.
    return IsBlank(RunErrors().Slots[4]);
}

}  // namespace dravomant

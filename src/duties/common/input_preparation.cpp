#include "duties/common/input_preparation.h"

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

bool IsMissing(const ValueCell& cell) { return dravomant::IsMissing(Num(cell)); }

void DefaultWhenMissing(ValueCell& cell, double value) {
    if (IsMissing(cell)) cell = value;
}

// The smallest shell nozzle the catalogue builds.
constexpr double kSmallestShellNozzleDn = 25;

void RaiseShellNozzle(ValueCell& dn) {
    if (IsMissing(dn) || Num(dn) < kSmallestShellNozzleDn) {
        dn = kSmallestShellNozzleDn;
        Run().ShellNozzleDefaulted = 1;
    }
}

}  // namespace

void AdjustRatingInputs() {
    try {
        TransferData& d = Run().Transfer;
        if (Num(d.Operation) != 2) return;
        const double application = Num(d.Application);
        if ((application == 3 || application == 31) && Num(d.PlateInletTemp) < GivenThreshold &&
            Num(d.ShellEvapTemp) > Num(d.PlateInletTemp)) {
            d.ShellEvapTemp = MissingValue;
            d.ShellEvaporatorSuperheat = 0;
        }
        if (application == 2 && Num(d.PlateOutletTemp) < GivenThreshold &&
            Num(d.ShellCondTemp) < Num(d.PlateOutletTemp)) {
            d.ShellCondTemp = MissingValue;
            d.ShellTSubcooledCondenser = MissingValue;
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
    RaiseShellNozzle(d.ShellDnInlet);
    RaiseShellNozzle(d.ShellDnOutlet);
    DefaultWhenMissing(d.ShellNumberOfInlets, 1);
    DefaultWhenMissing(d.ShellNumberOfOutlets, 1);
}

bool ProcessValuesPhysical() {
    const TransferData& d = Run().Transfer;
    for (const ValueCell* temperature :
         {&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellInletTemp, &d.ShellOutletTemp, &d.ShellEvapTemp,
          &d.ShellCondTemp, &d.ShellTVaporInCondenser, &d.ShellTSubcooledCondenser}) {
        if (Num(*temperature) < kAbsoluteZeroC) return false;
    }
    for (const ValueCell* amount : {&d.Capacity, &d.PlateFlowRate, &d.ShellFlowRate}) {
        if (Num(*amount) < 0) return false;
    }
    return true;
}

}  // namespace dravomant

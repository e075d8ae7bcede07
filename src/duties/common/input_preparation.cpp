#include "duties/common/input_preparation.h"

#include <cmath>

#include "base/numbers.h"
#include "base/common_helpers.h"
#include "construction/min_plates.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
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

namespace {

// Every given temperature at or above absolute zero, the capacity and the flows not negative.
bool ProcessValuesPhysicalIn(const TransferData& d) {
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

// The largest plate limit of the range: no size carries more plates.
constexpr double kMostPlatesOfAnySize = 650;

bool NozzleSetBuildable(const ValueCell& count, const ValueCell& dn, const ValueCell& size,
                        const ValueCell& application, bool sizeFixed) {
    const double n = Num(count);
    if (n < 1 || n != std::floor(n)) return false;
    if (!sizeFixed) return n <= kMostPlatesOfAnySize;
    const double limit = Num(ValueCell(MaxPlatesText(size, 0, 0, kPlateLimitAsText)));
    // A size without a plate limit has no pack to build on; its solvers report no result.
    if (limit <= 0) return n <= kMostPlatesOfAnySize;
    if (n > limit) return false;
    // The solvers cap the nozzles at the largest the size takes before they ask the construction;
    // a nozzle the construction sheets do not know is left to them (they report no result).
    const ValueCell largestNozzle = MaxShellNozzleDn(size);
    const ValueCell cappedDn = largestNozzle.IsEmpty() ? dn : MinOf(dn, largestNozzle);
    try {
        return Num(ConstructionMinPlates(size, 1, 1, count, cappedDn, application)) <= limit;
    } catch (const RunTimeError&) {
        return true;
    }
}

}  // namespace

bool ProcessValuesPhysical() {
    const RunState& run = Run();
    if (!ProcessValuesPhysicalIn(run.TransferAsRead) || !ProcessValuesPhysicalIn(run.Transfer)) return false;
    // The fouling factor as the host gave it: the solvers write the actual fouling into the
    // cells they are handed, so only the value as read is the input.
    const double fouling = Num(run.TransferAsRead.FoulingFactor);
    return IsGiven(fouling) && fouling >= 0;
}

bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed) {
    const TransferData& d = Run().Transfer;
    return NozzleSetBuildable(d.ShellNumberOfInlets, d.ShellDnInlet, size, application, sizeFixed) &&
           NozzleSetBuildable(d.ShellNumberOfOutlets, d.ShellDnOutlet, size, application, sizeFixed);
}

bool ValuesDescribeADuty(bool sizeFixed) {
    const TransferData& d = Run().Transfer;
    return ProcessValuesPhysical() && ShellNozzleSetsBuildable(d.Size, d.Application, sizeFixed);
}

bool PassCountBuildable(const ValueCell& passes, double mostPasses, double plates) {
    const double p = Num(passes);
    if (p < 1 || p > mostPasses || p != std::floor(p)) return false;
    return plates > 2 * p;
}

}  // namespace dravomant

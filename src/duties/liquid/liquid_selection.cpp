#include "duties/liquid/liquid_selection.h"

#include <vector>

#include "construction/catalogue.h"
#include "duties/liquid/liquid_design.h"
#include "duties/common/selection_plate_data.h"
#include "duties/common/selection_shell_nozzles.h"
#include "duties/common/solver_shapes.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"
#include "thermal/plate_geometry.h"

namespace dravomant {

namespace {

constexpr int kMostPasses = 5;

struct LiquidCandidate {
    double platePasses;
    double shellPasses;
    double plateType;
};

std::vector<LiquidCandidate> CandidatesOf(double size, LiquidDutyCells& duty) {
    // Unequal pass counts need the correction factor of the mean temperature difference; equal
    // ones run in counter flow pass by pass (PassesInCounterflow) and need none.
    const bool unequalPassesAllowed = CorrectionFactorValid(duty.shell.inletTemp, duty.shell.outletTemp,
                                                            duty.plate.inletTemp, duty.plate.outletTemp) == 1;
    std::vector<LiquidCandidate> candidates;
    for (int platePasses = 1; platePasses <= kMostPasses; ++platePasses) {
        for (int shellPasses = 1; shellPasses <= kMostPasses; ++shellPasses) {
            if (!unequalPassesAllowed && !PassesInCounterflow(platePasses, shellPasses)) continue;
            for (const double plateType : CataloguePlateTypes(size)) {
                candidates.push_back({static_cast<double>(platePasses), static_cast<double>(shellPasses), plateType});
            }
        }
    }
    return candidates;
}

// Sets the exchanger of a candidate into the duty and designs it as a design of that size and
// plate type would: with its own shell's inner diameter, its pattern's plate data and the shell
// nozzles the transfer data hold (the host's as the selection set them for the size, which the
// design caps and takes the inlet's bore of); returns its plate count.
double DesignCandidate(LiquidDutyCells& duty, const ValueCell& size, const ValueCell& platePasses,
                       const ValueCell& shellPasses, const ValueCell& plateType, CandidatePlateData& plateData,
                       SearchPressureDrops& drops, double plateCap = kNoPlateCap) {
    plateData.For(plateType);
    Run().ShellInnerDiameter = SelectShellDiameter(2, size, 1, 2, "1");
    duty.size = size;
    duty.plateType = plateType;
    duty.plate.passes = platePasses;
    duty.shell.passes = shellPasses;
    duty.arrangement = PlateSideConnection(Num(platePasses), 1);
    LiquidDesign(duty, &drops, plateCap);
    return Num(DutyResult(kSlotPlates));
}

}  // namespace

double LiquidAutoSelect(LiquidDutyCells& duty, SearchPressureDrops* drops) {
    // The candidates that differ only in their shell passes ask the same plate-side drops, and
    // the chosen one is designed again at the end: one memory of the drops serves them all.
    SearchPressureDrops ownDrops;
    SearchPressureDrops& searchDrops = drops != nullptr ? *drops : ownDrops;
    CandidateShellNozzles nozzles(Run().Transfer);
    CandidatePlateData plateData(Run());
    const auto choice = SelectWithShellNozzles<LiquidCandidate>(
        nozzles, kSelectionSizes, [&](double size) { return CandidatesOf(size, duty); },
        [&](double size, const LiquidCandidate& c, double plateCap) {
            // A candidate that cannot beat the fewest plates so far may stop its search early: its
            // outcome reaches nothing but the choice, since the chosen one is designed again.
            const double plates =
                DesignCandidate(duty, size, c.platePasses, c.shellPasses, c.plateType, plateData, searchDrops,
                                searchDrops.StopsHopelessCandidates() ? plateCap : kNoPlateCap);
            Run().Transfer.PlateNumberOfPlates = DutyResult(kSlotPlates);
            return plates;
        });
    if (choice) {
        const LiquidCandidate& c = choice->candidate;
        DesignCandidate(duty, choice->size, c.platePasses, c.shellPasses, c.plateType, plateData, searchDrops);
    } else {
        // The answer states the host's nozzles and the minimum they need at the last size whose
        // construction sheets list them; the design at no size has no result.
        nozzles.RestoreWithMinimumOfLastSize(kSelectionSizes);
        DesignCandidate(duty, kNoSelectedSize, ValueCell(), ValueCell(), ValueCell(), plateData, searchDrops);
        plateData.Restore();
    }
    return Num(DutyResult(kSlotPlates));
}

}  // namespace dravomant

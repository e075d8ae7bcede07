/*
 * Prepares, searches and stores the result of one plate design for two single-phase streams.
 * PrepareSinglePhaseDesign caps the shell nozzles, loads the size's geometry and coefficients, and
 * fixes the basis that every trial shares. FindSinglePhaseDesignCount bisects plate counts on the
 * duty's own trial. It then raises the count found to an equal-pass multiple and runs that count's
 * trial again for reporting. StoreSinglePhaseDesignResults turns that reported trial into area,
 * K-value and margins. Each step reads what the one before it produced.
 */
#include "duties/common/single_phase_design.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/coefficient_tables.h"

namespace dravomant {

SinglePhaseDesignBasis PrepareSinglePhaseDesign(LiquidDutyCells& duty, SearchPressureDrops& drops,
                                                double (*meanTempDiff)(LiquidDutyCells&)) {
    // This runs before the basis is formed because it sets MinNbOfPlates and the shell inlet bore
    // that the trials compute with.
    CapLiquidShellNozzles(duty);
    const ChannelGeometry geometry = ChannelGeometryOf(Run().PlateGeometry, duty.size);
    LoadNusseltCoefficients(Run(), duty.size, duty.plateType);
    LoadFrictionCoefficients(Run(), duty.size, duty.plateType);

    const double requiredDuty = Num(duty.capacity);
    const double platePasses = Num(duty.plate.passes);
    const double shellPasses = Num(duty.shell.passes);
    const SinglePhaseDesignBasis basis{
        .duty = duty,
        .drops = drops,
        .geometry = geometry,
        .requiredDuty = requiredDuty,
        // The flows the answer states: as given, or as the heat balance completed them.
        .plateFlow = FlowForDuty(requiredDuty, duty.plate),
        .shellFlow = FlowForDuty(requiredDuty, duty.shell),
        .meanTempDiff = meanTempDiff(duty),
        .platePasses = platePasses,
        .shellPasses = shellPasses,
        .foulingFactor = Num(duty.foulingFactor),
        .plate = PropertiesOf(duty.plate),
        .shell = PropertiesOf(duty.shell),
    };
    // The mean temperature difference reaches the run state here, before any trial runs.
    Run().Transfer.LogaritmicMeanT = basis.meanTempDiff;
    return basis;
}

SinglePhaseDesignCount FindSinglePhaseDesignCount(const SinglePhaseDesignBasis& b,
                                                  const SinglePhaseDesignTrialRun& trial, double plateCap) {
    const double bound = PlateCountBound(b.duty.size, b.duty.arrangement);
    const auto passes = [&](double plates) { return trial(plates, TrialUse::Search).passes; };
    SinglePhaseDesignCount found;
    const std::optional<double> lowestPassing = BisectPlateCount(kFewestDesignPlates, bound, passes, plateCap);
    // If the bisection does not converge below plateCap, the result keeps converged false and
    // states no plates.
    if (!lowestPassing) return found;
    found.converged = true;

    // Every pass on either side takes the same number of plates; the count stated passes in turn
    // (a pressure drop that cannot be formed is no result, never 0 kPa).
    const double multiple = EqualPassMultiple(std::max(b.platePasses, b.shellPasses));
    const std::optional<double> stated = EqualPassCount(*lowestPassing, multiple, bound, passes);
    if (!stated) return found;
    found.reported = trial(*stated, TrialUse::Report);
    // If the report trial fails, plates stays empty even though converged is true.
    if (found.reported.passes) found.plates = *stated;
    return found;
}

void StoreSinglePhaseDesignResults(const SinglePhaseDesignBasis& b, double plates,
                                   const SinglePhaseDesignTrial& reported, ResultRounding rounding) {
    TransferData& d = Run().Transfer;
    const double area = HeatTransferArea(plates, b.platePasses, b.geometry.areaPerPlate);
    // With A = (N − 2·pp)·a, a pack of exactly 2·pp plates gives area 0. Div then raises instead
    // of yielding an infinite K.
    const double kValue = Div(b.requiredDuty, Checked(b.meanTempDiff * area));
    // Both margins are held at 0 because a design states no negative margin.
    const double actualFouling = std::max(0.0, ActualFouling(b.foulingFactor, kValue, reported.overall));
    const double extraCapacity = std::max(0.0, ExtraCapacityPercent(reported.overallClean, kValue));
    d.ActualFoulingFactor = actualFouling;
    d.ExtraCapacity = extraCapacity;
    // These checks can raise after both margins have already been written into the run state.
    RequireStatedVolumeFlow(b.plateFlow, b.duty.plate.density);
    RequireStatedVolumeFlow(b.shellFlow, b.duty.shell.density);
    StoreLiquidResults(
        {
            .plates = plates,
            .plateFlow = b.plateFlow,
            .shellFlow = b.shellFlow,
            .platePressDrop = Num(reported.platePressDrop),
            .shellPressDrop = Num(reported.shellPressDrop),
            .area = area,
            .meanTempDiff = b.meanTempDiff,
            .kValue = kValue,
            .actualFouling = actualFouling,
            .extraCapacity = extraCapacity,
        },
        rounding);
}

}  // namespace dravomant

#include "duties/liquid/liquid_design.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "construction/nozzles.h"
#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/channel_film.h"
#include "thermal/coefficient_tables.h"
#include "thermal/mean_temperature.h"
#include "thermal/pressure_drop.h"

namespace dravomant {

namespace {

// The smallest plate pack the search starts from.
constexpr double kFewestPlates = 20;
// Medium kind of the pressure-drop models: a liquid.

// A trial whose overall coefficient is 0 ends the design without a result.
struct OverallCoefficientIsZero {};

// What every trial of one design shares.
struct DesignBasis {
    LiquidDutyCells& duty;
    SearchPressureDrops& drops;
    ChannelGeometry geometry;
    double requiredDuty;   // Q [W]
    double plateFlow;      // kg/s that the duty needs on the plate side
    double shellFlow;      // kg/s on the shell side
    double meanTempDiff;   // ΔTm [K]
    double platePasses;
    double shellPasses;
    double foulingFactor;  // m²·K/W
    LiquidProperties plate;
    LiquidProperties shell;
    ValueCell plateNozzleDn;
};

struct DesignTrial {
    double overall;       // U [W/(m²·K)]
    double overallClean;  // U without fouling [W/(m²·K)]
    double transferable;  // Q_t [W]
    ValueCell platePressDrop;  // kPa; empty when the model failed
    ValueCell shellPressDrop;  // kPa; empty when the model failed
    bool passes;
};

// What a trial is run for: the search needs only pass or fail, so a trial short of the duty or
// over the shell-side limit skips the costlier plate-side port model (unless the search's drops
// are told to ask every drop); the reported trial forms every value.
enum class TrialUse : std::uint8_t { Search, Report };

DesignTrial RunTrial(const DesignBasis& b, double plates, TrialUse use) {
    LiquidDutyCells& duty = b.duty;
    if (use == TrialUse::Search) b.drops.NoteTrial(plates);
    Run().Transfer.PlateNumberOfPlates = plates;
    const double plateFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.plateFlow,
                                                   plates, b.platePasses, kPlateSide, b.plate);
    const double shellFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.shellFlow,
                                                   plates, b.shellPasses, kShellSide, b.shell);
    DesignTrial t{};
    t.overall = OverallCoefficient(plateFilm, shellFilm, b.foulingFactor);
    if (t.overall == 0) throw OverallCoefficientIsZero{};
    t.overallClean = OverallCoefficient(plateFilm, shellFilm, 0);
    t.transferable =
        Checked(b.meanTempDiff * HeatTransferArea(plates, b.platePasses, b.geometry.areaPerPlate) * t.overall);
    if (b.platePasses > 1) duty.arrangement = 2;

    t.passes = t.transferable >= b.requiredDuty;
    const bool search = use == TrialUse::Search && b.drops.SkipsUnneeded();
    if (search && !t.passes) return t;
    const ValueCell& shellDiameter = Run().ShellInnerDiameter;
    t.shellPressDrop = PressDropInKPa(b.drops.PressureDrop(
        Run(), duty.shell.maxPressDrop, kLiquidKind, duty.size, b.shellFlow, plates, shellDiameter, b.shellPasses,
        duty.plateType, kShellSide, duty.arrangement, duty.shellNozzleDiameter, duty.doubledInlets, b.shell.viscosity,
        b.shell.density));
    t.passes = t.passes && PressDropWithinLimit(t.shellPressDrop, duty.shell.maxPressDrop);
    if (search && !t.passes) return t;
    t.platePressDrop = PressDropInKPa(b.drops.PressureDrop(
        Run(), duty.plate.maxPressDrop, kLiquidKind, duty.size, b.plateFlow, plates, shellDiameter, b.platePasses,
        duty.plateType, kPlateSide, duty.arrangement, b.plateNozzleDn, duty.doubledInlets, b.plate.viscosity,
        b.plate.density));
    t.passes = t.passes && PressDropWithinLimit(t.platePressDrop, duty.plate.maxPressDrop);
    return t;
}

// Counter-flow mean temperature difference, corrected when the pass counts differ (equal ones
// run in counter flow pass by pass, PassesInCounterflow).
double DesignMeanTempDiff(LiquidDutyCells& duty, double platePasses, double shellPasses) {
    double meanTempDiff = Num(CounterflowLmtd(duty.shell.inletTemp, duty.shell.outletTemp,
                                              duty.plate.inletTemp, duty.plate.outletTemp));
    if (!PassesInCounterflow(platePasses, shellPasses)) {
        meanTempDiff = Checked(meanTempDiff * LmtdCorrectionFactor(duty.shell.inletTemp, duty.shell.outletTemp,
                                                                   duty.plate.inletTemp, duty.plate.outletTemp));
    }
    return meanTempDiff;
}

void Design(LiquidDutyCells& duty, SearchPressureDrops& drops, double plateCap) {
    TransferData& d = Run().Transfer;
    CapLiquidShellNozzles(duty);
    const ChannelGeometry geometry = ChannelGeometryOf(Run().PlateGeometry, duty.size);
    LoadNusseltCoefficients(Run(), duty.size, duty.plateType);
    LoadFrictionCoefficients(Run(), duty.size, duty.plateType);

    const double requiredDuty = Num(duty.capacity);
    const double platePasses = Num(duty.plate.passes);
    const double shellPasses = Num(duty.shell.passes);
    const DesignBasis basis{
        .duty = duty,
        .drops = drops,
        .geometry = geometry,
        .requiredDuty = requiredDuty,
        .plateFlow = FlowForDuty(requiredDuty, duty.plate),
        .shellFlow = FlowForDuty(requiredDuty, duty.shell),
        .meanTempDiff = DesignMeanTempDiff(duty, platePasses, shellPasses),
        .platePasses = platePasses,
        .shellPasses = shellPasses,
        .foulingFactor = Num(duty.foulingFactor),
        .plate = PropertiesOf(duty.plate),
        .shell = PropertiesOf(duty.shell),
        .plateNozzleDn = PlateNozzleDn(duty.size),
    };
    d.LogaritmicMeanT = basis.meanTempDiff;

    const double bound = PlateCountBound(duty.size, duty.arrangement);
    const auto passes = [&](double plates) { return RunTrial(basis, plates, TrialUse::Search).passes; };
    const auto lowestPassing = BisectPlateCount(kFewestPlates, bound, passes, plateCap);
    if (!lowestPassing) return ClearLiquidResults(kSlotExtraCapacity);

    // Every pass on either side takes the same number of plates; the count stated passes in turn.
    const double multiple = EqualPassMultiple(std::max(platePasses, shellPasses));
    const std::optional<double> stated = EqualPassCount(*lowestPassing, multiple, bound, passes);
    if (!stated) return ClearLiquidResults(kSlotExtraCapacity);
    const double plates = *stated;
    const DesignTrial reported = RunTrial(basis, plates, TrialUse::Report);
    if (!reported.passes) return ClearLiquidResults(kSlotExtraCapacity);

    const double area = HeatTransferArea(plates, platePasses, geometry.areaPerPlate);
    const double kValue = Div(requiredDuty, Checked(basis.meanTempDiff * area));
    const double actualFouling = std::max(0.0, ActualFouling(basis.foulingFactor, kValue, reported.overall));
    const double extraCapacity = std::max(0.0, ExtraCapacityPercent(reported.overallClean, kValue));
    d.ActualFoulingFactor = actualFouling;
    d.ExtraCapacity = extraCapacity;
    RequireStatedVolumeFlow(basis.plateFlow, duty.plate.density);
    RequireStatedVolumeFlow(basis.shellFlow, duty.shell.density);
    StoreLiquidResults({
        .plates = plates,
        .plateFlow = basis.plateFlow,
        .shellFlow = basis.shellFlow,
        .platePressDrop = Num(reported.platePressDrop),
        .shellPressDrop = Num(reported.shellPressDrop),
        .area = area,
        .meanTempDiff = basis.meanTempDiff,
        .kValue = kValue,
        .actualFouling = actualFouling,
        .extraCapacity = extraCapacity,
    });
}

}  // namespace

void LiquidDesign(LiquidDutyCells& duty, SearchPressureDrops* drops, double plateCap) {
    SearchPressureDrops ownDrops;
    try {
        Design(duty, drops != nullptr ? *drops : ownDrops, plateCap);
    } catch (const RunTimeError&) {
        ClearLiquidResults(kSlotExtraCapacity);
    } catch (const OverallCoefficientIsZero&) {
        ClearLiquidResults(kSlotExtraCapacity);
    }
}

}  // namespace dravomant

#include "duties/liquid_gas/liquid_gas_design.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "thermal/channel_film.h"
#include "duties/liquid_gas/liquid_gas_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/coefficient_tables.h"
#include "thermal/mean_temperature.h"

namespace dravomant {

namespace {

// The smallest plate pack the search starts from.
constexpr double kFewestPlates = 20;

// What every trial of one design shares.
struct DesignBasis {
    LiquidDutyCells& duty;
    SearchPressureDrops& drops;
    const ValueCell& shellDiameter;  // m
    ChannelGeometry geometry;
    double requiredDuty;   // Q [W]
    double liquidFlow;     // kg/s that the duty needs in the plates
    double gasFlow;        // kg/s of gas on the shell side
    double meanTempDiff;   // ΔTm [K]
    double platePasses;
    double foulingFactor;  // m²·K/W
    LiquidProperties liquid;
    LiquidProperties gas;
};

struct DesignTrial {
    double overall;            // U [W/(m²·K)]
    double overallClean;       // U without fouling [W/(m²·K)]
    double transferable;       // Q_t [W]
    ValueCell platePressDrop;  // kPa; empty when the model failed
    ValueCell gasPressDrop;    // kPa; empty when the model failed
    bool passes;
};

// What a trial is run for: the search needs only pass or fail, so a trial short of the duty
// leaves both pressure drops unformed; the reported trial forms every value.
enum class TrialUse : std::uint8_t { Search, Report };

DesignTrial RunTrial(const DesignBasis& b, double plates, TrialUse use) {
    LiquidDutyCells& duty = b.duty;
    if (use == TrialUse::Search) b.drops.NoteTrial(plates);
    Run().Transfer.PlateNumberOfPlates = plates;
    const double liquidFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.liquidFlow, plates,
                                                    b.platePasses, kPlateSide, b.liquid);
    const double gasFilm = GasFilmCoefficient(duty, b.shellDiameter, plates, b.gasFlow, b.gas);
    DesignTrial t{};
    t.overall = OverallCoefficient(liquidFilm, gasFilm, b.foulingFactor);
    t.overallClean = OverallCoefficient(liquidFilm, gasFilm, 0);
    t.transferable =
        Checked(b.meanTempDiff * HeatTransferArea(plates, b.platePasses, b.geometry.areaPerPlate) * t.overall);

    if (b.platePasses > 1) duty.arrangement = 2;
    if (use == TrialUse::Search && b.drops.SkipsUnneeded() && !(t.transferable >= b.requiredDuty)) {
        t.passes = false;
        return t;
    }
    t.platePressDrop =
        PlateSidePressDropKPa(duty, b.shellDiameter, plates, b.liquidFlow, duty.plate.maxPressDrop, &b.drops);
    t.gasPressDrop = GasSidePressDropKPa(duty, b.shellDiameter, plates, b.gasFlow, duty.shell.maxPressDrop);
    t.passes = t.transferable >= b.requiredDuty &&
               PressDropWithinLimit(t.platePressDrop, duty.plate.maxPressDrop) &&
               PressDropWithinLimit(t.gasPressDrop, duty.shell.maxPressDrop);
    return t;
}

void Design(LiquidDutyCells& duty, const ValueCell& shellDiameter, SearchPressureDrops& drops) {
    TransferData& d = Run().Transfer;
    CapLiquidShellNozzles(duty);
    const ChannelGeometry geometry = ChannelGeometryOf(Run().PlateGeometry, duty.size);
    LoadNusseltCoefficients(Run(), duty.size, duty.plateType);
    LoadFrictionCoefficients(Run(), duty.size, duty.plateType);

    const double requiredDuty = Num(duty.capacity);
    const double platePasses = Num(duty.plate.passes);
    const double shellPasses = Num(duty.shell.passes);
    // The flows the answer states: as given, or as the heat balance completed them from the duty.
    const double liquidFlow = FlowForDuty(requiredDuty, duty.plate);
    const double gasFlow = FlowForDuty(requiredDuty, duty.shell);
    const DesignBasis basis{
        .duty = duty,
        .drops = drops,
        .shellDiameter = shellDiameter,
        .geometry = geometry,
        .requiredDuty = requiredDuty,
        .liquidFlow = liquidFlow,
        .gasFlow = gasFlow,
        .meanTempDiff = LiquidGasMeanTempDiff(duty),
        .platePasses = platePasses,
        .foulingFactor = Num(duty.foulingFactor),
        .liquid = PropertiesOf(duty.plate),
        .gas = PropertiesOf(duty.shell),
    };
    d.LogaritmicMeanT = basis.meanTempDiff;

    const double bound = PlateCountBound(duty.size, duty.arrangement);
    const auto passes = [&](double plates) { return RunTrial(basis, plates, TrialUse::Search).passes; };
    const auto lowestPassing = BisectPlateCount(kFewestPlates, bound, passes);
    if (!lowestPassing) return ClearLiquidResults(kSlotCapacity);

    // Every pass on either side takes the same number of plates; the count stated passes in turn
    // (a pressure drop that cannot be formed is no result, never 0 kPa).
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
    RequireStatedVolumeFlow(liquidFlow, duty.plate.density);
    RequireStatedVolumeFlow(gasFlow, duty.shell.density);
    StoreLiquidResults(
        {
            .plates = plates,
            .plateFlow = liquidFlow,
            .shellFlow = gasFlow,
            .platePressDrop = Num(reported.platePressDrop),
            .shellPressDrop = Num(reported.gasPressDrop),
            .area = area,
            .meanTempDiff = basis.meanTempDiff,
            .kValue = kValue,
            .actualFouling = actualFouling,
            .extraCapacity = extraCapacity,
        },
        ResultRounding::LiquidGasDesign);
    DutyResult(kSlotCapacity) = Stated(requiredDuty);
}

}  // namespace

double LiquidGasMeanTempDiff(LiquidDutyCells& duty) {
    LiquidSideCells& shell = duty.shell;
    LiquidSideCells& plate = duty.plate;
    const double counterflow = Num(CounterflowLmtd(shell.inletTemp, shell.outletTemp, plate.inletTemp,
                                                   plate.outletTemp));
    const double platePasses = Num(plate.passes);
    const double shellPasses = Num(shell.passes);
    const double plateType = Num(duty.plateType);
    const bool counterflowPasses = PassesInCounterflow(platePasses, shellPasses);
    if (counterflowPasses && plateType == 2) return counterflow;
    if (counterflowPasses && platePasses > 1 && (plateType == 1 || plateType == 3)) {
        // The shell passes in series, each a zone of equal duty.
        const double plateInlet = Num(plate.inletTemp);
        const double shellInlet = Num(shell.inletTemp);
        double zones = counterflow;
        if (plateInlet > shellInlet) {
            zones = MultipassMeanTempDiff(shell.passes, plate.inletTemp, plate.outletTemp, shell.inletTemp,
                                          shell.outletTemp);
        } else if (plateInlet < shellInlet) {
            zones = MultipassMeanTempDiff(shell.passes, shell.inletTemp, shell.outletTemp, plate.inletTemp,
                                          plate.outletTemp);
        }
        // Where a zone's correction factor has no value the passes still run in counter flow,
        // which reaches these temperatures: its mean.
        return zones > 0 ? zones : counterflow;
    }
    const double factor =
        LmtdCorrectionFactor(shell.inletTemp, shell.outletTemp, plate.inletTemp, plate.outletTemp);
    // Where the outlets cross far enough, the factor has no value (a logarithm of a negative
    // number). Equal passes run in counter flow pass by pass and reach such temperatures, as the
    // rating takes them: the plain counter-flow mean.
    if (!(factor > 0) && counterflowPasses) return counterflow;
    return Checked(counterflow * factor);
}

void LiquidGasDesign(LiquidDutyCells& duty, const ValueCell& shellDiameter, SearchPressureDrops* drops) {
    SearchPressureDrops ownDrops;
    try {
        Design(duty, shellDiameter, drops != nullptr ? *drops : ownDrops);
    } catch (const RunTimeError&) {
        ClearLiquidResults(kSlotCapacity);
    }
}

}  // namespace dravomant

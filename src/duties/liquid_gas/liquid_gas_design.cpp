#include "duties/liquid_gas/liquid_gas_design.h"

#include "thermal/channel_film.h"
#include "duties/liquid_gas/liquid_gas_exchanger.h"
#include "duties/common/single_phase_design.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/catalogue.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"

namespace dravomant {

namespace {

// One trial at `plates` plates: the liquid in the plates, the gas on the shell side of the shell
// of inner diameter shellDiameter [m]. In the search a trial short of the duty leaves both
// pressure drops unformed (unless the search's drops are told to ask every drop).
SinglePhaseDesignTrial RunTrial(const SinglePhaseDesignBasis& b, const ValueCell& shellDiameter, double plates,
                                TrialUse use) {
    LiquidDutyCells& duty = b.duty;
    if (use == TrialUse::Search) b.drops.NoteTrial(plates);
    Run().Transfer.PlateNumberOfPlates = plates;
    const double liquidFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.plateFlow, plates,
                                                    b.platePasses, kPlateSide, b.plate);
    const double gasFilm = GasFilmCoefficient(duty, shellDiameter, plates, b.shellFlow, b.shell);
    SinglePhaseDesignTrial t{};
    t.overall = OverallCoefficient(liquidFilm, gasFilm, b.foulingFactor);
    t.overallClean = OverallCoefficient(liquidFilm, gasFilm, 0);
    t.transferable =
        Checked(b.meanTempDiff * HeatTransferArea(plates, b.platePasses, b.geometry.areaPerPlate) * t.overall);

    duty.arrangement = PlateSideConnection(b.platePasses, duty.arrangement);
    if (use == TrialUse::Search && b.drops.SkipsUnneeded() && !(t.transferable >= b.requiredDuty)) {
        t.passes = false;
        return t;
    }
    t.platePressDrop =
        PlateSidePressDropKPa(duty, shellDiameter, plates, b.plateFlow, duty.plate.maxPressDrop, &b.drops);
    t.shellPressDrop = GasSidePressDropKPa(duty, shellDiameter, plates, b.shellFlow, duty.shell.maxPressDrop);
    t.passes = t.transferable >= b.requiredDuty &&
               PressDropWithinLimit(t.platePressDrop, duty.plate.maxPressDrop) &&
               PressDropWithinLimit(t.shellPressDrop, duty.shell.maxPressDrop);
    return t;
}

void Design(LiquidDutyCells& duty, const ValueCell& shellDiameter, SearchPressureDrops& drops) {
    const SinglePhaseDesignBasis basis = PrepareSinglePhaseDesign(duty, drops, LiquidGasMeanTempDiff);
    const SinglePhaseDesignCount found = FindSinglePhaseDesignCount(
        basis, [&](double plates, TrialUse use) { return RunTrial(basis, shellDiameter, plates, use); });
    if (!found.converged) return ClearLiquidResults(kSlotCapacity);
    if (!found.plates) return ClearLiquidResults(kSlotExtraCapacity);
    StoreSinglePhaseDesignResults(basis, *found.plates, found.reported, ResultRounding::LiquidGasDesign);
    DutyResult(kSlotCapacity) = Stated(basis.requiredDuty);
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

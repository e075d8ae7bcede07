/*
 * Designs a liquid/liquid exchanger by searching over plate counts. LiquidDesign picks the
 * pressure-drop memory, either the caller's or its own, and turns any run-time error or zero
 * overall coefficient into cleared results. Design prepares the single-phase basis with this
 * duty's mean temperature difference, hands RunTrial to the shared count search, and then stores
 * or clears the outcome. Each trial writes the working count into the run state, forms both film
 * coefficients and U with and without fouling, and then checks the duty, the shell-side drop and
 * the plate-side drop in that order.
 */
#include "duties/liquid/liquid_design.h"

#include "construction/nozzles.h"
#include "construction/catalogue.h"
#include "duties/common/single_phase_design.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/channel_film.h"
#include "thermal/mean_temperature.h"
#include "thermal/pressure_drop.h"

namespace dravomant {

namespace {

// A trial whose overall coefficient is 0 ends the design without a result.
struct OverallCoefficientIsZero {};

// One trial at `plates` plates. In the search a trial short of the duty or over the shell-side
// limit skips the costlier plate-side port model (unless the search's drops are told to ask every
// drop). plateNozzleDn: the DN of the plate nozzles of the size.
SinglePhaseDesignTrial RunTrial(const SinglePhaseDesignBasis& b, const ValueCell& plateNozzleDn, double plates,
                                TrialUse use) {
    // The basis is const, but duty is a reference, so writes such as the arrangement below reach
    // the caller's cells.
    LiquidDutyCells& duty = b.duty;
    // Only search trials are noted; the final evaluation of the found count is not.
    if (use == TrialUse::Search) b.drops.NoteTrial(plates);
    Run().Transfer.PlateNumberOfPlates = plates;
    const double plateFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.plateFlow,
                                                   plates, b.platePasses, kPlateSide, b.plate);
    const double shellFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.shellFlow,
                                                   plates, b.shellPasses, kShellSide, b.shell);
    SinglePhaseDesignTrial t{};
    t.overall = OverallCoefficient(plateFilm, shellFilm, b.foulingFactor);
    // Thrown rather than returned, so the whole search ends here; LiquidDesign catches it and
    // clears the results.
    if (t.overall == 0) throw OverallCoefficientIsZero{};
    t.overallClean = OverallCoefficient(plateFilm, shellFilm, 0);
    t.transferable =
        Checked(b.meanTempDiff * HeatTransferArea(plates, b.platePasses, b.geometry.areaPerPlate) * t.overall);
    // Rewritten on every trial from the plate passes, before any pressure drop reads
    // duty.arrangement.
    duty.arrangement = PlateSideConnection(b.platePasses, duty.arrangement);

    // For example, 90 kW transferable against 100 kW required fails here; in a skipping search,
    // the trial then returns with both drops left value-initialised.
    t.passes = t.transferable >= b.requiredDuty;
    const bool search = use == TrialUse::Search && b.drops.SkipsUnneeded();
    if (search && !t.passes) return t;
    const ValueCell& shellDiameter = Run().ShellInnerDiameter;
    t.shellPressDrop = PressDropInKPa(b.drops.PressureDrop(
        Run(), duty.shell.maxPressDrop, kLiquidKind, duty.size, b.shellFlow, plates, shellDiameter, b.shellPasses,
        duty.plateType, kShellSide, duty.arrangement, duty.shellNozzleDiameter, duty.doubledInlets, b.shell.viscosity,
        b.shell.density));
    // The shell drop is formed before the plate drop, so a shell-side failure in a skipping search
    // never reaches the plate-side port model.
    t.passes = t.passes && PressDropWithinLimit(t.shellPressDrop, duty.shell.maxPressDrop);
    if (search && !t.passes) return t;
    t.platePressDrop = PressDropInKPa(b.drops.PressureDrop(
        Run(), duty.plate.maxPressDrop, kLiquidKind, duty.size, b.plateFlow, plates, shellDiameter, b.platePasses,
        duty.plateType, kPlateSide, duty.arrangement, plateNozzleDn, duty.doubledInlets, b.plate.viscosity,
        b.plate.density));
    // A trial passes only when the duty and both pressure-drop limits hold.
    t.passes = t.passes && PressDropWithinLimit(t.platePressDrop, duty.plate.maxPressDrop);
    return t;
}

// Counter-flow mean temperature difference, corrected when the pass counts differ (equal ones
// run in counter flow pass by pass, PassesInCounterflow).
double DesignMeanTempDiff(LiquidDutyCells& duty) {
    double meanTempDiff = Num(CounterflowLmtd(duty.shell.inletTemp, duty.shell.outletTemp,
                                              duty.plate.inletTemp, duty.plate.outletTemp));
    // Equal pass counts keep the plain counter-flow value; only unequal ones are scaled by the
    // correction factor.
    if (!PassesInCounterflow(Num(duty.plate.passes), Num(duty.shell.passes))) {
        meanTempDiff = Checked(meanTempDiff * LmtdCorrectionFactor(duty.shell.inletTemp, duty.shell.outletTemp,
                                                                   duty.plate.inletTemp, duty.plate.outletTemp));
    }
    return meanTempDiff;
}

void Design(LiquidDutyCells& duty, SearchPressureDrops& drops, double plateCap) {
    const SinglePhaseDesignBasis basis = PrepareSinglePhaseDesign(duty, drops, DesignMeanTempDiff);
    const ValueCell plateNozzleDn = PlateNozzleDn(duty.size);
    const SinglePhaseDesignCount found = FindSinglePhaseDesignCount(
        basis, [&](double plates, TrialUse use) { return RunTrial(basis, plateNozzleDn, plates, use); }, plateCap);
    // An empty count covers both "no count passed" and a search that stopped at plateCap.
    if (!found.plates) return ClearLiquidResults(kSlotExtraCapacity);
    StoreSinglePhaseDesignResults(basis, *found.plates, found.reported, ResultRounding::LiquidLiquid);
}

}  // namespace

// ownDrops lives for the whole call, so it can stand in for a null drops.
void LiquidDesign(LiquidDutyCells& duty, SearchPressureDrops* drops, double plateCap) {
    SearchPressureDrops ownDrops;
    try {
        Design(duty, drops != nullptr ? *drops : ownDrops, plateCap);
    } catch (const RunTimeError&) {
        // Both failures leave the same cleared answer as a design that finds no count.
        ClearLiquidResults(kSlotExtraCapacity);
    } catch (const OverallCoefficientIsZero&) {
        ClearLiquidResults(kSlotExtraCapacity);
    }
}

}  // namespace dravomant

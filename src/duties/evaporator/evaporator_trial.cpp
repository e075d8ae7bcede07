/*
 * Holds the steps that the evaporator solvers share. A solver calls PrepareEvaporator once, then
 * sets the plate flow and the enhancement factor in the basis. It runs RunEvaporatorTrial as often
 * as its search needs, with one EvaporatorTrialState whose saturated-state memo carries over
 * between trials. It ends with StoreEvaporatorResults on the last trial. Unusable inputs throw
 * UnusableEvaporatorInput, other run-time errors pass to the caller, and FailEvaporatorSolver
 * zeroes the slots when there is no result.
 */
#include "duties/evaporator/evaporator_trial.h"

#include <cmath>
#include <cstddef>

#include "duties/common/input_preparation.h"
#include "duties/common/shared_exchanger.h"
#include "thermal/boiling_side.h"
#include "properties/medium.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/catalogue.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "thermal/mean_temperature.h"
#include "thermal/pressure_drop.h"
#include "base/units.h"
#include "duties/common/stated_values.h"

namespace dravomant {

namespace {

// Medium kind of the pressure-drop models: a liquid.
// The two-phase model underestimates the shell-side drop of medium 1 fourfold.
constexpr double kMedium1ShellDropFactor = 4;

}  // namespace

double EvaporatorSlotRefrigerantFlow(double refrigerantFlow) {
    return StatedFlowValue(refrigerantFlow);
}

EvaporatorBasis PrepareEvaporator(EvaporatorDutyCells& duty) {
    const std::optional<RefrigerantPlateSide> plateSide = PrepareRefrigerantPlateSide(duty);
    if (!plateSide) throw UnusableEvaporatorInput{};
    // The basis copies the prepared plate side; only the superheat is added here, and the plate
    // flow and enhancement stay 0 for the solver to set.
    EvaporatorBasis b{*plateSide};
    b.superheat = Num(duty.superheat);
    return b;
}

double LmtdToEvaporatingTemperature(double plateInlet, double plateOutlet, double evapTemp) {
    // The absolute values make the result independent of which end is warmer. Example: Tin 12,
    // Tout 7, Te 2 gives d1 = 10 and d2 = 5, a mean of 5/ln 2 ≈ 7.21 K.
    const double d1 = std::fabs(Checked(plateInlet - evapTemp));
    const double d2 = std::fabs(Checked(plateOutlet - evapTemp));
    return LogMeanTempDiff(d1, d2);
}

double BoilingEnhancementFactor(int variant, const ValueCell& size, double plainLmtd) {
    if (variant != 3) return 1;
    const double s = Num(size);
    if (s < 4) return 1;
    if (s == 4 || s == 5 || s == 6 || s == 7) {
        const double l = plainLmtd;
        double f = Checked(1.09154 + 0.0346537 * l - 0.00976024 * l * l);
        if (f > 1.2) f = 1.2;
        if (f < 0.6) f = 0.6;
        // The clamp on f keeps fe between (1 + 1.8·0.6)/2 = 1.04 and (1 + 1.8·1.2)/2 = 1.58.
        return (1 + 1.8 * f) / 2;
    }
    // Reached by every size of 4 or more that is not exactly 4, 5, 6 or 7, so a fractional size
    // such as 4.5 also gets 1.05.
    return (1 + 1.1) / 2;
}

void RunEvaporatorTrial(EvaporatorDutyCells& duty, const EvaporatorBasis& b, double plates, double trialDuty,
                        bool withPlateDrop, EvaporatorTrialState& t, SearchPressureDrops* drops) {
    // The trial's plate count is written to the run state first, so it holds this count for the
    // whole trial.
    Run().Transfer.PlateNumberOfPlates = plates;
    duty.arrangement = PlateSideConnection(b.passes, duty.arrangement);
    // With withPlateDrop false the drop is an empty cell; the ratings take it once after their
    // search instead.
    t.platePressDrop = withPlateDrop ? PlateLiquidPressDrop(duty, b, plates, drops) : ValueCell();

    const BoilingSideResult boiling = BoilingSide(Run(), b.enhancement, duty.size, trialDuty, plates, duty.plateType,
                                                  duty.evapTemp, b.superheat, duty.medium, &t.saturated);
    t.boilingFilm = boiling.filmCoefficient;
    t.plateFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.plateFlow, plates, b.passes,
                                        kPlateSide, b.plate);
    t.refrigerantFlow = boiling.refrigerantFlow;
    t.shellDropPa = boiling.pressureDrop;
    // The model's shell-side drop is multiplied for ammonia before the mean difference uses it, so
    // the raised outlet end sees the larger drop.
    if (Num(duty.medium.code) == Medium::Ammonia) t.shellDropPa *= kMedium1ShellDropFactor;

    t.meanTempDiff = EvaporatorMeanTempDiff(duty.plateInlet, duty.plateOutlet, duty.evapTemp, duty.medium,
                                            t.shellDropPa);
    // When the mean difference is not positive, overall and overallClean keep the previous trial's
    // values and nothing is transferable.
    if (t.meanTempDiff > 0) {
        t.overall = OverallCoefficient(t.plateFilm, t.boilingFilm, b.foulingFactor);
        t.overallClean = OverallCoefficient(t.plateFilm, t.boilingFilm, 0);
        t.transferable =
            Checked(HeatTransferArea(plates, b.passes, b.geometry.areaPerPlate) * t.overall * t.meanTempDiff);
    } else {
        t.transferable = 0;
    }
}

void StoreEvaporatorResults(EvaporatorDutyCells& duty, const EvaporatorBasis& b, const EvaporatorTrialState& t,
                            double plates, double trialDuty) {
    TransferData& d = Run().Transfer;
    const double area = HeatTransferArea(plates, b.passes, b.geometry.areaPerPlate);
    double kValue = 0;
    // K comes from the duty, not from the films. Example: Q = 100000 W, ΔT_m = 5 K and area 10 m²
    // give K = 2000.
    if (t.meanTempDiff > 0) kValue = Div(trialDuty, Checked(t.meanTempDiff * area));
    double fouling = Num(duty.foulingFactor);
    // With K at 0, the asked fouling stays and ExtraCapacity keeps whatever it held before.
    if (kValue > 0) {
        fouling = ActualFoulingFromFilms(kValue, t.boilingFilm, t.plateFilm);
        d.ExtraCapacity = ExtraCapacityPercent(t.overallClean, kValue);
    }
    if (fouling < 0) fouling = 0;
    duty.foulingFactor = fouling;

    const double vapourVolume = Num(SaturatedVapourSpecificVolume(duty.evapTemp, duty.medium));
    // The all-vapour volume flow is divided by one channel's flow area and then by plates/2, the
    // number of shell channels.
    const double vapourVelocity =
        Div(Div(Checked(t.refrigerantFlow * vapourVolume), b.geometry.FlowArea()), plates / 2);

    // A figure that an answer cannot state means no result.
    for (const double figure : {Num(t.platePressDrop), b.plateFlow, t.refrigerantFlow, t.shellDropPa / kPaPerKPa, area,
                                t.meanTempDiff, kValue, fouling, vapourVelocity, Num(d.ExtraCapacity)}) {
        Stated(figure);
    }
    RequireStatedVolumeFlow(b.plateFlow, duty.density);
    RequireStatedPressureDrop(Num(t.platePressDrop), b.plateFlow);
    RequireStatedPressureDrop(t.shellDropPa / kPaPerKPa, t.refrigerantFlow);
    SetDutyResult(kEvapSlotPlates, plates);
    SetDutyResult(kEvapSlotPlatePressDrop, StatedFigure(Num(t.platePressDrop), 0, Halves::Up));
    SetDutyResult(kEvapSlotPlateFlow, StatedFlowValue(b.plateFlow));
    SetDutyResult(kEvapSlotRefrigerantFlow, EvaporatorSlotRefrigerantFlow(t.refrigerantFlow));
    SetDutyResult(kEvapSlotShellPressDrop, StatedFigure(t.shellDropPa / kPaPerKPa, 1, Halves::Up));
    SetDutyResult(kEvapSlotArea, RoundHalfUp(area, 1));
    SetDutyResult(kEvapSlotMeanTempDiff, StatedMeanTempDiff(t.meanTempDiff, 1, Halves::Up));
    SetDutyResult(kEvapSlotKValue, StatedFigure(kValue, 0, Halves::Up));
    SetDutyResult(kEvapSlotActualFouling, RoundHalfEven(fouling, 7));
    SetDutyResult(kEvapSlotVapourVelocity, vapourVelocity);
    SetDutyResult(kEvapSlotExtraCapacity, RoundHalfUp(Num(d.ExtraCapacity), 0));
}

void RequireGivenEvaporatorInputs(std::initializer_list<double> values) {
    for (const double value : values) {
        // IsGiven is checked for each value in turn; the first one not given stops the solver.
        if (!IsGiven(value)) throw UnusableEvaporatorInput{};
    }
}

void RequirePositiveEvaporatorDuty(double duty) {
    // The negated comparison also rejects a NaN duty, which a plain duty <= 0 test would let
    // through.
    if (!(duty > 0)) throw UnusableEvaporatorInput{};
}

void FailEvaporatorSolver(int lastSlot) {
    // Every slot from 1 to lastSlot is zeroed, including the unused slots 10 and 11.
    for (int slot = kEvapSlotPlates; slot <= lastSlot; ++slot) SetDutyResult(slot, 0);
    if (Num(Run().Transfer.Operation) != 1) RecordError(3);
}

}  // namespace dravomant

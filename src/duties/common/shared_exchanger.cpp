/*
 * Shared helpers for the exchanger duty solvers. They bundle TransferData fields into
 * LiquidDutyCells, derive flows, fouling and extra capacity from duty figures, convert and check
 * pressure drops, and store rounded liquid results in the duty result slots. They also bound plate
 * counts by the catalogue limit, cap shell nozzles at a size's largest and set the fewest plates
 * those nozzles need, form the mean temperature difference of two streams, and round a rated plate
 * count to the multiple a duty kind takes. Most failures raise through Raise; StreamsMeanTempDiff
 * instead catches its failures and answers empty.
 */
#include "duties/common/shared_exchanger.h"

#include "duties/common/exchanger_buildable.h"

#include <limits>

#include <cmath>
#include <cstddef>

#include "construction/min_plates.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "duties/common/solver_shapes.h"
#include "thermal/mean_temperature.h"
#include "duties/common/stated_values.h"

namespace dravomant {

namespace {

// The search runs up to two plates beyond the catalogue limit, which is then the no-result mark.
constexpr double kPlatesBeyondLimit = 2;

}  // namespace

// Takes both pressure-drop limits from the transfer data itself.
LiquidDutyCells LiquidDutyCellsOf(TransferData& d, ValueCell& arrangement, ValueCell& shellNozzleDiameter,
                                  ValueCell& doubledInlets) {
    return LiquidDutyCellsOf(d, arrangement, shellNozzleDiameter, doubledInlets, d.PlateMaxPressDrop,
                             d.ShellMaxPressDrop);
}

// The overload for callers that supply their own plate and shell pressure-drop limit cells.
LiquidDutyCells LiquidDutyCellsOf(TransferData& d, ValueCell& arrangement, ValueCell& shellNozzleDiameter,
                                  ValueCell& doubledInlets, ValueCell& plateMaxPressDrop,
                                  ValueCell& shellMaxPressDrop) {
    return LiquidDutyCells{
        .capacity = d.Capacity,
        .size = d.Size,
        .plateType = d.PlateType,
        .plates = d.PlateNumberOfPlates,
        .foulingFactor = d.FoulingFactor,
        .plate = {d.PlateFlowRate, d.PlateInletTemp, d.PlateOutletTemp, d.PlateNumberOfPasses,
                  d.PlateDynViscosity, d.PlateDensity, d.PlateSpecHeat, d.PlateConduct, plateMaxPressDrop},
        .shell = {d.ShellFlowRate, d.ShellInletTemp, d.ShellOutletTemp, d.ShellNumberOfPasses,
                  d.ShellDynViscosity, d.ShellDensity, d.ShellSpecHeat, d.ShellConduct, shellMaxPressDrop},
        .arrangement = arrangement,
        .shellNozzleDiameter = shellNozzleDiameter,
        .doubledInlets = doubledInlets,
    };
}

LiquidProperties PropertiesOf(const LiquidSideCells& side) {
    return {Num(side.viscosity), Num(side.density), Num(side.specificHeat), Num(side.conductivity)};
}

// A flow IsGiven accepts is kept. Otherwise flow = duty / (cp·|Tin−Tout|): duty 100, cp 4 and 80
// to 60 give 100/(4·20) = 1.25. The fabs makes the result independent of which end is hotter.
double FlowForDuty(double duty, double knownFlow, double specificHeat, double inletTemp, double outletTemp) {
    if (IsGiven(knownFlow)) return knownFlow;
    const double change = std::fabs(Checked(inletTemp - outletTemp));
    return Div(duty, Checked(specificHeat * change));
}

double FlowForDuty(double duty, const LiquidSideCells& side) {
    return FlowForDuty(duty, Num(side.flow), Num(side.specificHeat), Num(side.inletTemp), Num(side.outletTemp));
}

// An empty drop stays empty, so a failed pressure drop passes through the conversion unchanged.
ValueCell PressDropInKPa(const ValueCell& pascal) {
    if (pascal.IsEmpty()) return {};
    return Num(pascal) / kPaPerKPa;
}

// An empty drop is never within the limit.
bool PressDropWithinLimit(const ValueCell& dropKPa, const ValueCell& limitKPa) {
    return !dropKPa.IsEmpty() && Num(dropKPa) <= Num(limitKPa);
}

// Every figure goes through Stated before any slot is written, so an answer that cannot be stated
// writes no slot.
void StoreLiquidResults(const LiquidResults& r, ResultRounding rounding, FlowSlots flows) {
    // A figure that an answer cannot state means no result.
    for (const double figure : {r.plateFlow, r.shellFlow, r.platePressDrop, r.shellPressDrop, r.area, r.meanTempDiff,
                                r.kValue, r.actualFouling, r.extraCapacity}) {
        Stated(figure);
    }
    // A positive flow with a drop that is not above zero (NaN included) raises Overflow.
    RequireStatedPressureDrop(r.platePressDrop, r.plateFlow);
    RequireStatedPressureDrop(r.shellPressDrop, r.shellFlow);
    SetDutyResult(kSlotPlates, r.plates);
    const bool rounded = flows == FlowSlots::RoundedToStatedFlow;
    SetDutyResult(kSlotPlateFlow, rounded ? StatedFlowValue(r.plateFlow) : r.plateFlow);
    SetDutyResult(kSlotShellFlow, rounded ? StatedFlowValue(r.shellFlow) : r.shellFlow);
    // Only LiquidLiquid states the plate drop to 2 decimals; every other rounding uses 1, while
    // the shell drop always uses 2.
    const int plateDropDecimals = rounding == ResultRounding::LiquidLiquid ? 2 : 1;
    SetDutyResult(kSlotPlatePressDrop, StatedFigure(r.platePressDrop, plateDropDecimals));
    SetDutyResult(kSlotShellPressDrop, StatedFigure(r.shellPressDrop, 2));
    // Only LiquidGasRating rounds halves up, and it then states fouling to 6 decimals instead of
    // 8.
    const Halves halves = rounding == ResultRounding::LiquidGasRating ? Halves::Up : Halves::ToEven;
    SetDutyResult(kSlotArea, RoundedTo(r.area, 1, halves));
    SetDutyResult(kSlotMeanTempDiff, StatedMeanTempDiff(r.meanTempDiff, 1, halves));
    SetDutyResult(kSlotKValue, StatedFigure(r.kValue, 0, halves));
    SetDutyResult(kSlotActualFouling, RoundedTo(r.actualFouling, halves == Halves::Up ? 6 : 8, halves));
    // Extra capacity is always rounded half-even to a whole percent, whatever the rounding asked.
    SetDutyResult(kSlotExtraCapacity, RoundHalfEven(r.extraCapacity, 0));
}

// Given factor + 1/k − 1/overall: 0.0001 + 1/2000 − 1/2500 = 0.0002.
double ActualFouling(double foulingFactor, double kValue, double overall) {
    return Checked(foulingFactor + Div(1, kValue) - Div(1, overall));
}

// The resistance left over once both films and the wall are taken from 1/k.
double ActualFoulingFromFilms(double kValue, double shellFilm, double plateFilm) {
    return Checked(Div(1, kValue) - Div(1, shellFilm) - Div(1, plateFilm) - WallResistance);
}

// Clean 2200 over k 2000 gives (1.1 − 1)·100 = 10 percent.
double ExtraCapacityPercent(double overallClean, double kValue) { return Checked((Div(overallClean, kValue) - 1) * 100); }

void RequireStatedVolumeFlow(double massFlow, const ValueCell& density) { Stated(Div(massFlow, Num(density))); }

void RequireStatedPressureDrop(double dropKPa, double flow) {
    if (flow > 0 && !(dropKPa > 0)) Raise(ErrorKind::Overflow);
}

// Writes 0 to every slot from kSlotPlates through lastSlot, both ends included.
void ClearLiquidResults(int lastSlot) {
    for (int slot = kSlotPlates; slot <= lastSlot; ++slot) SetDutyResult(slot, 0);
}

bool PositiveAndGiven(const ValueCell& cell) {
    const double value = Num(cell);
    return value > 0 && value < GivenThreshold;
}

// The catalogue limit plus two: a search runs up to this count, and reaching it means no result.
double PlateCountBound(const ValueCell& size, const ValueCell& arrangement) {
    const ValueCell limit(MaxPlatesText(size, arrangement, 0, kPlateLimitAsText));
    return Num(limit) + kPlatesBeyondLimit;
}

// A bound of 2 or less comes from a limit of 0 or below, which is treated as no limit (infinity).
double LargestDesignPack(const ValueCell& size, const ValueCell& arrangement) {
    const double bound = PlateCountBound(size, arrangement);
    return bound > kPlatesBeyondLimit ? bound : std::numeric_limits<double>::infinity();
}

// The catalogue limit itself, or infinity where the limit is 0 or below.
double MostPlatesOfSize(const ValueCell& size, const ValueCell& arrangement) {
    const double bound = PlateCountBound(size, arrangement);
    return bound > kPlatesBeyondLimit ? bound - kPlatesBeyondLimit : std::numeric_limits<double>::infinity();
}

// Each nozzle is lowered to the size's largest and never raised.
void CapShellNozzlesAt(TransferData& d, const ValueCell& size) {
    const ValueCell largestNozzle = MaxShellNozzleDn(size);
    d.ShellDnInlet = MinOf(d.ShellDnInlet, largestNozzle);
    d.ShellDnOutlet = MinOf(d.ShellDnOutlet, largestNozzle);
}

void CapShellNozzlesAndSetMinPlates(const ValueCell& size) {
    TransferData& d = Run().Transfer;
    CapShellNozzlesAt(d, size);
    const std::optional<double> minimum = ShellNozzleMinimum(size, d.ShellNumberOfInlets, d.ShellDnInlet,
                                                             d.ShellNumberOfOutlets, d.ShellDnOutlet, d.Application);
    // No exchanger to compute: the solver has no result. The failure is the one a look-up of a
    // nozzle without a pipe raises.
    if (!minimum) Raise(ErrorKind::TypeMismatch);
    // Reached only when a minimum exists, so MinNbOfPlates is never set from an empty optional.
    d.MinNbOfPlates = *minimum;
}

void CapLiquidShellNozzles(LiquidDutyCells& duty) {
    CapShellNozzlesAndSetMinPlates(duty.size);
    // The diameter comes from the inlet DN after capping and is converted through kMmPerM.
    duty.shellNozzleDiameter = Num(NozzleInnerDiameter(Run().Transfer.ShellDnInlet)) / kMmPerM;
}

std::optional<double> StreamsMeanTempDiff(const StreamTemperatures& t, bool unequalPasses) {
    const double hotEnd = t.hotIn - t.coldOut;
    const double coldEnd = t.hotOut - t.coldIn;
    // Both streams must change in the right direction and both terminal differences must be
    // positive: hot 90 to 50 against cold 20 to 60 gives ends of 30 and 30.
    if (!(t.hotIn > t.hotOut && t.coldOut > t.coldIn && hotEnd > 0 && coldEnd > 0)) return std::nullopt;
    try {
        // Continuous down to the smallest duties: a rating searches along them.
        const double counterflow = LogMeanTempDiff(hotEnd, coldEnd);
        if (!unequalPasses) return counterflow;
        // The factor is 0 where it cannot be formed (a logarithm of a negative number):
        // temperatures the arrangement of the passes cannot reach.
        const double factor = LmtdCorrectionFactor(t.hotIn, t.hotOut, t.coldIn, t.coldOut);
        // A factor of zero, negative or NaN all give no result.
        if (!(factor > 0)) return std::nullopt;
        return Checked(counterflow * factor);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

// Side 2 means the shell side is hot; any other number means it is not.
bool ShellSideIsHot(const ValueCell& hotSide) { return Num(hotSide) == 2; }

// The larger of given and minimum is taken and then rounded up. An evaporator at 31.5 gets
// multiple 2 with ceil 32, while a whole 30 keeps multiple 1. Liquid and LiquidGas always use 2,
// and condensers take the multiple from EqualPassMultiple.
double RatedPlateCount(DutyKind kind, double given, double minimum, double passes, double bound) {
    const double raised = minimum > given ? minimum : given;
    double multiple = 2;
    switch (kind) {
        case DutyKind::Condenser: multiple = EqualPassMultiple(passes); break;
        case DutyKind::Evaporator: multiple = raised == std::floor(raised) ? 1 : 2; break;
        case DutyKind::Liquid:
        case DutyKind::LiquidGas: break;
    }
    return RoundUpToMultiple(std::ceil(raised), multiple, bound);
}

}  // namespace dravomant

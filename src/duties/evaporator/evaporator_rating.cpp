#include "duties/evaporator/evaporator_rating.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "construction/demister.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

// The evaporating temperature is searched this far below the plate outlet [K].
constexpr double kApproach = 0.1;
// The evaporating temperature is scanned in steps of this [K] before the crossing is refined.
constexpr double kEvapTempScanStep = 1;
// Below this fraction of a hundredth an evaporating temperature counts as on the hundredth itself.
constexpr double kRoundingSlack = 1e-9;
// Capacity steps of the capacity rating [W], at most this many (50 MW).
constexpr int kCapacityStepLimit = 500;
constexpr double kFirstCapacityStep = 100000;

// A rating that cannot be completed.
struct NoRating {};

bool Missing(const ValueCell& cell) { return IsMissing(Num(cell)); }

// The plate count rated: at least the construction minimum; a fractional count goes to the next
// even whole number, a whole one stays as it is.
double PlatesToRate(ValueCell& plates, const EvaporatorDutyCells& duty) {
    double count = Num(plates);
    const double minimum = Num(Run().Transfer.MinNbOfPlates);
    if (minimum > count) count = minimum;
    if (count != std::floor(count)) {
        count = RoundUpToMultiple(std::ceil(count), 2, PlateCountBound(duty.size, duty.arrangement));
    }
    plates = count;
    return count;
}

// The plate-side drop of the rated exchanger, taken once after the search.
void TakePlatePressDrop(EvaporatorDutyCells& duty, const EvaporatorBasis& basis, double plates,
                        EvaporatorTrialState& trial) {
    trial.platePressDrop = EvaporatorPlatePressDrop(duty, basis, plates);
    if (trial.platePressDrop.IsEmpty()) throw NoRating{};
}

void SetEnhancement(EvaporatorDutyCells& duty, EvaporatorBasis& basis) {
    const double plainLmtd =
        PlainEvaporatorLmtd(Num(duty.plateInlet), Num(duty.plateOutlet), Num(duty.evapTemp));
    basis.enhancement = BoilingEnhancementFactor(duty.variant, duty.size, plainLmtd);
}

// A trial's outcome as a state of the rating: a trial without a mean temperature difference
// (the plate side not above the evaporating temperature at both ends) transfers nothing.
RatingState ConditionOf(double duty, const EvaporatorTrialState& trial) {
    return {trial.meanTempDiff > 0, duty, trial.transferable};
}

ValueCell RateEvapTemp(EvaporatorDutyCells& duty, ValueCell& platesCell) {
    EvaporatorBasis basis = PrepareEvaporator(duty);
    const double plates = PlatesToRate(platesCell, duty);
    const double requiredDuty = Num(duty.duty);
    const double plateInlet = Num(duty.plateInlet);
    const double plateOutlet = Num(duty.plateOutlet);
    basis.plateFlow = Div(requiredDuty, Checked(basis.plate.specificHeat * std::fabs(plateInlet - plateOutlet)));

    EvaporatorTrialState trial;
    // The exchanger evaporating at Te: Qt against the required duty. A Te the boiling side caps
    // (medium 1 above 100 °C) is no state of this Te.
    const auto at = [&](double evapTemp) {
        duty.evapTemp = evapTemp;
        SetEnhancement(duty, basis);
        RunEvaporatorTrial(duty, basis, plates, requiredDuty, false, trial);
        if (Num(duty.evapTemp) != evapTemp) return RatingState{false, requiredDuty, 0};
        return ConditionOf(requiredDuty, trial);
    };
    // The evaporating temperature lies between the medium's lowest and the plate outlet less
    // 0.1 K, within the medium's saturation table; the exchanger transfers more the lower it
    // evaporates. From the upper bound, where it
    // must not carry the duty yet (else the crossing lies above the range), Te falls in steps of
    // 1 K to the first that carries it, the last step a partial one to the lowest itself, and the
    // crossing between is refined: a crossing just above the lowest is an operating point, the
    // lowest itself none. Where no Te of the range carries the duty there is no operating point.
    // The duty decision admits no medium without a saturation table.
    const std::optional<TemperatureSpan> span = SaturationTableSpan(duty.medium);
    if (!span) throw NoRating{};
    const TemperatureSpan& table = *span;
    const double lowest = std::max(MinEvaporatingTemperature(duty.medium.code), table.lowest);
    const double hi = std::min(Checked(plateOutlet - kApproach), table.highest);
    if (!(hi > lowest)) throw NoRating{};
    if (BalanceSide(at(hi)) >= 0) throw NoRating{};
    const std::optional<Crossing> crossing = FindCrossing(hi, -1, EvenSteps(hi, -kEvapTempScanStep, lowest), at);
    if (!crossing) throw NoRating{};
    // The exchanger at the evaporating temperature reported: the crossing to the printed
    // hundredth, not above it.
    const double reported = std::floor(crossing->x * 100 + kRoundingSlack) / 100;
    if (!(reported > lowest) || !at(reported).reachable) throw NoRating{};
    TakePlatePressDrop(duty, basis, plates, trial);

    StoreEvaporatorResults(duty, basis, trial, plates, requiredDuty);
    DutyResult(kEvapSlotRated) = RoundHalfEven(reported, 2);
    return plates;
}

ValueCell RateCapacity(EvaporatorDutyCells& duty, ValueCell& platesCell) {
    EvaporatorBasis basis = PrepareEvaporator(duty);
    const double plates = PlatesToRate(platesCell, duty);
    // The plate flow fixes the capacity the plate side can give up; the plate temperature handed
    // in missing (the outlet where the inlet is given) follows from the capacity.
    basis.plateFlow = Num(Run().Transfer.PlateFlowRate);
    const double specificHeat = basis.plate.specificHeat;
    const double evapTemp = Num(duty.evapTemp);
    const bool completeInlet = Missing(duty.plateInlet);
    const bool completeOutlet = !completeInlet;
    const double knownInlet = Num(duty.plateInlet);
    const double knownOutlet = Num(duty.plateOutlet);
    if (Num(duty.superheat) < 0) duty.superheat = 0;
    basis.superheat = Num(duty.superheat);

    EvaporatorTrialState trial;
    // The exchanger at the capacity Q: the plate temperature it solves for follows from Q, and
    // the liquid stays above the evaporating temperature (it cannot be cooled below it).
    const auto at = [&](double capacity) {
        duty.duty = capacity;
        const double change = Div(Div(capacity, specificHeat), basis.plateFlow);
        if (completeInlet) duty.plateInlet = Checked(knownOutlet + change);
        if (completeOutlet) duty.plateOutlet = Checked(knownInlet - change);
        if (!(Num(duty.plateOutlet) > evapTemp && Num(duty.plateInlet) > Num(duty.plateOutlet))) {
            return RatingState{false, capacity, 0};
        }
        SetEnhancement(duty, basis);
        RunEvaporatorTrial(duty, basis, plates, capacity, false, trial);
        return ConditionOf(capacity, trial);
    };
    // The capacity rises in steps of 100 kW from nothing, where the exchanger transfers more
    // than nothing, to the first step it no longer carries; the crossing between is refined.
    const std::optional<Crossing> point =
        FindCrossing(0, 1, EvenSteps(0, kFirstCapacityStep, kCapacityStepLimit * kFirstCapacityStep), at);
    // The edge of the reachable capacities (the liquid closing on the saturation temperature) is
    // no operating point here: the mean differences there depend on the resolution of a double
    // alone. The unit is evaluated once more at the point found.
    if (!point || point->pinch || !IsOperatingPoint(at(point->x))) throw NoRating{};
    const double capacity = point->x;
    TakePlatePressDrop(duty, basis, plates, trial);

    StoreEvaporatorResults(duty, basis, trial, plates, capacity);
    DutyResult(kEvapSlotRated) = RoundHalfEven(Stated(capacity), 0);
    DutyResult(kEvapSlotRatedPlateInlet) = RoundHalfEven(Num(duty.plateInlet), 2);
    DutyResult(kEvapSlotRatedPlateOutlet) = RoundHalfEven(Num(duty.plateOutlet), 2);
    return plates;
}

template <class Rating>
ValueCell RateOrFail(Rating&& rate, int lastSlot) {
    try {
        return rate();
    } catch (const RunTimeError&) {
    } catch (const NoRating&) {
    } catch (const UnusableEvaporatorInput&) {
    }
    FailEvaporatorSolver(lastSlot);
    return {};
}

}  // namespace

ValueCell EvaporatorSolveEvapTemp(EvaporatorDutyCells& duty, ValueCell& plates) {
    return RateOrFail([&] { return RateEvapTemp(duty, plates); }, kEvapSlotRated);
}

ValueCell EvaporatorSolveCapacity(EvaporatorDutyCells& duty, ValueCell& plates) {
    return RateOrFail([&] { return RateCapacity(duty, plates); }, kEvapSlotRatedPlateOutlet);
}

}  // namespace dravomant

#include "duties/evaporator/evaporator_rating.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "construction/demister.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/refrigerant_rating.h"
#include "duties/common/solver_shapes.h"
#include "duties/common/stated_values.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

// The plate count rated (RatedPlateCount: at least the construction minimum, a whole count as it
// is, a fractional one at the next even whole number). Written back.
double PlatesToRate(ValueCell& plates, const EvaporatorDutyCells& duty) {
    const double count = RatedPlateCount(DutyKind::Evaporator, Num(plates), Num(Run().Transfer.MinNbOfPlates),
                                         Num(duty.passes), PlateCountBound(duty.size, duty.arrangement));
    plates = count;
    return count;
}

// The plate-side drop of the rated exchanger, taken once after the search.
void TakePlatePressDrop(EvaporatorDutyCells& duty, const EvaporatorBasis& basis, double plates,
                        EvaporatorTrialState& trial) {
    trial.platePressDrop = PlateLiquidPressDrop(duty, basis, plates);
    if (trial.platePressDrop.IsEmpty()) throw NoRating{};
}

void SetEnhancement(EvaporatorDutyCells& duty, EvaporatorBasis& basis) {
    const double plainLmtd =
        LmtdToEvaporatingTemperature(Num(duty.plateInlet), Num(duty.plateOutlet), Num(duty.evapTemp));
    basis.enhancement = BoilingEnhancementFactor(duty.variant, duty.size, plainLmtd);
}

// A trial's outcome as a state of the rating: a trial without a mean temperature difference
// (the plate side not above the evaporating temperature, raised by the refrigerant's pressure
// drop, at both ends) transfers nothing.
RatingState ConditionOf(double duty, const EvaporatorTrialState& trial) {
    return {trial.meanTempDiff > 0, duty, trial.transferable};
}

// The trial with its mean difference scaled by `scale` (PinchScale): at a pinch the result step
// then states the unit's own coefficient and the difference at which it carries the duty.
EvaporatorTrialState ScaledMeanDiff(EvaporatorTrialState trial, double scale) {
    trial.meanTempDiff = Checked(trial.meanTempDiff * scale);
    return trial;
}

ValueCell RateEvapTemp(EvaporatorDutyCells& duty, ValueCell& platesCell) {
    EvaporatorBasis basis = PrepareEvaporator(duty);
    const double plates = PlatesToRate(platesCell, duty);
    const double requiredDuty = Num(duty.duty);
    const double plateInlet = Num(duty.plateInlet);
    const double plateOutlet = Num(duty.plateOutlet);
    basis.plateFlow = PlateFlowForDuty(requiredDuty, basis.plate.specificHeat, plateInlet, plateOutlet);

    EvaporatorTrialState trial;
    // The exchanger evaporating at Te: Qt against the required duty. (The range stays within the
    // medium's saturation table, below the 100 °C at which the boiling side caps ammonia's Te.)
    const auto at = [&](double evapTemp) {
        return FormedState(requiredDuty, [&] {
            duty.evapTemp = evapTemp;
            SetEnhancement(duty, basis);
            RunEvaporatorTrial(duty, basis, plates, requiredDuty, false, trial);
            return ConditionOf(requiredDuty, trial);
        });
    };
    // The evaporating temperature lies between the lowest the medium evaporates at in the
    // catalogue and the plate outlet less 0.1 K, within the medium's saturation table; it is
    // searched downwards from the highest (FindSaturationTemperature). The duty decision admits
    // no medium without a saturation table.
    const std::optional<TemperatureSpan> span = SaturationTableSpan(duty.medium);
    if (!span) throw NoRating{};
    const double lowest = std::max(MinEvaporatingTemperature(duty.medium.code), span->lowest);
    const double nextToThePlate = SaturationNextToThePlate(DutyKind::Evaporator, plateOutlet);
    const double hi = std::min(nextToThePlate, span->highest);
    const std::optional<SaturationRange> range = SaturationRangeOf(hi, lowest, false);
    if (!range) throw NoRating{};
    // A unit that carries the duty at the highest evaporating temperature already is at a pinch
    // where that lies 0.1 K below the plate outlet; not where the saturation table ends below it.
    const RatedSaturation rated = RateSaturationTemperature(range->start, range->end, nextToThePlate, at);
    TakePlatePressDrop(duty, basis, plates, trial);

    StoreEvaporatorResults(duty, basis, ScaledMeanDiff(trial, rated.scale), plates, requiredDuty);
    DutyResult(kEvapSlotRated) = rated.stated;
    return plates;
}

ValueCell RateCapacity(EvaporatorDutyCells& duty, ValueCell& platesCell, RatedPlateEnd solves) {
    EvaporatorBasis basis = PrepareEvaporator(duty);
    const double plates = PlatesToRate(platesCell, duty);
    // The plate flow fixes the capacity the plate side can give up; the plate temperature the
    // rating solves for follows from the capacity.
    basis.plateFlow = Num(Run().Transfer.PlateFlowRate);
    const double evapTemp = Num(duty.evapTemp);
    const RatedPlateStream stream = RatedPlateStreamOf(solves, duty.plateInlet, duty.plateOutlet, basis.plateFlow,
                                                       basis.plate.specificHeat, false, evapTemp);

    EvaporatorTrialState trial;
    // The exchanger at the capacity Q of a plate stream s: the plate temperature s solves for
    // follows from Q (within the capacities searched the liquid cools and stays above the
    // evaporating temperature: CapacityRangeOf).
    const auto at = [&](const RatedPlateStream& s, double capacity) {
        return FormedState(capacity, [&] {
            duty.duty = capacity;
            SetPlateEnds(duty.plateInlet, duty.plateOutlet, s, capacity);
            SetEnhancement(duty, basis);
            RunEvaporatorTrial(duty, basis, plates, capacity, false, trial);
            return ConditionOf(capacity, trial);
        });
    };
    const RatedCapacityPoint rated = RateCapacityOf(stream, at);
    const double capacity = rated.capacity;
    TakePlatePressDrop(duty, basis, plates, trial);

    StoreEvaporatorResults(duty, basis, ScaledMeanDiff(trial, rated.scale), plates, capacity);
    // The capacity [W] as found: the driver rounds it once, to the figure it states.
    DutyResult(kEvapSlotRated) = Stated(capacity);
    DutyResult(kEvapSlotRatedPlateInlet) = StatedSolvedPlateTemp(stream, Num(duty.plateInlet));
    DutyResult(kEvapSlotRatedPlateOutlet) = StatedSolvedPlateTemp(stream, Num(duty.plateOutlet));
    return plates;
}

}  // namespace

ValueCell EvaporatorSolveEvapTemp(EvaporatorDutyCells& duty, ValueCell& plates) {
    return RateOrFail([&] { return RateEvapTemp(duty, plates); }, [] { FailEvaporatorSolver(kEvapSlotRated); });
}

ValueCell EvaporatorSolveCapacity(EvaporatorDutyCells& duty, ValueCell& plates, RatedPlateEnd solves) {
    return RateOrFail([&] { return RateCapacity(duty, plates, solves); },
                      [] { FailEvaporatorSolver(kEvapSlotRatedPlateOutlet); });
}

}  // namespace dravomant

#include "duties/evaporator/evaporator_rating.h"

#include <algorithm>
#include <cmath>

#include "construction/demister.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

// Closest approach of the plate side to the evaporating temperature, and of its outlet to its
// inlet [K].
constexpr double kApproach = 0.1;
// The temperature bisection ends when Te moves by less than this [K].
constexpr double kEvapTempResolution = 0.05;
// Step counters at which a rating gives up.
constexpr int kEvapTempStepLimit = 50;
constexpr int kCapacityStepLimit = 500;
// Capacity steps of the three phases of the capacity rating [W].
constexpr double kFirstCapacityStep = 100000;
constexpr int kCapacityPhases = 3;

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

ValueCell RateEvapTemp(EvaporatorDutyCells& duty, ValueCell& platesCell) {
    EvaporatorBasis basis = PrepareEvaporator(duty);
    const double plates = PlatesToRate(platesCell, duty);
    // Without the duty and both plate temperatures there is nothing to rate against.
    RequireGivenEvaporatorInputs({Num(duty.duty), Num(duty.plateInlet), Num(duty.plateOutlet)});
    const double requiredDuty = Num(duty.duty);
    RequirePositiveEvaporatorDuty(requiredDuty);
    const double plateInlet = Num(duty.plateInlet);
    const double plateOutlet = Num(duty.plateOutlet);
    basis.plateFlow = Div(requiredDuty, Checked(basis.plate.specificHeat * std::fabs(plateInlet - plateOutlet)));

    const double lowest = MinEvaporatingTemperature(duty.medium.code);
    double lo = lowest;
    double hi = Checked(plateOutlet - kApproach);
    duty.evapTemp = (lo + hi) / 2;
    double previous = MissingValue;
    EvaporatorTrialState trial;
    for (int step = 1; std::fabs(Num(duty.evapTemp) - previous) >= kEvapTempResolution; ++step) {
        if (step >= kEvapTempStepLimit) throw NoRating{};
        previous = Num(duty.evapTemp);
        SetEnhancement(duty, basis);
        RunEvaporatorTrial(duty, basis, plates, requiredDuty, false, trial);
        // The boiling side may have capped Te (medium 1): the bound moves to the capped value.
        const double tried = Num(duty.evapTemp);
        if (trial.transferable >= requiredDuty) {
            lo = tried;
        } else {
            hi = tried;
        }
        duty.evapTemp = (lo + hi) / 2;
    }
    TakePlatePressDrop(duty, basis, plates, trial);
    if (Num(duty.evapTemp) <= lowest) throw NoRating{};

    StoreEvaporatorResults(duty, basis, trial, plates, requiredDuty);
    DutyResult(kEvapSlotRated) = RoundHalfEven(Num(duty.evapTemp), 2);
    return plates;
}

ValueCell RateCapacity(EvaporatorDutyCells& duty, ValueCell& platesCell) {
    EvaporatorBasis basis = PrepareEvaporator(duty);
    const double plates = PlatesToRate(platesCell, duty);
    const ValueCell& plateFlow = Run().Transfer.PlateFlowRate;
    // The plate flow fixes the capacity the plate side can give up: without it there is none.
    // One plate temperature must be given for the other to follow from the capacity.
    const double givenPlateTemp = Missing(duty.plateInlet) ? Num(duty.plateOutlet) : Num(duty.plateInlet);
    RequireGivenEvaporatorInputs({Num(plateFlow), Num(duty.evapTemp), givenPlateTemp});
    basis.plateFlow = Num(plateFlow);
    const double specificHeat = basis.plate.specificHeat;
    const double evapTemp = Num(duty.evapTemp);
    const bool completeInlet = Missing(duty.plateInlet);
    const bool completeOutlet = Missing(duty.plateOutlet);

    double step = kFirstCapacityStep;
    double capacity = 0;
    duty.duty = capacity;
    int counter = 0;
    EvaporatorTrialState trial;
    for (int phase = 1; phase <= kCapacityPhases; ++phase) {
        double mostPlateSideGives = MissingValue;
        StepUntil([&] { return capacity > trial.transferable || capacity > mostPlateSideGives; },
                  [&] {
                      if (++counter >= kCapacityStepLimit) throw NoRating{};
                      capacity = Checked(capacity + step);
                      duty.duty = capacity;
                      const double change = Div(Div(capacity, specificHeat), basis.plateFlow);
                      if (completeInlet) duty.plateInlet = Checked(Num(duty.plateOutlet) + change);
                      if (completeOutlet) duty.plateOutlet = Checked(Num(duty.plateInlet) - change);
                      if (Num(duty.plateOutlet) < evapTemp + kApproach) duty.plateOutlet = evapTemp + kApproach;
                      if (Num(duty.plateInlet) < Num(duty.plateOutlet) + kApproach) {
                          duty.plateInlet = Num(duty.plateOutlet) + kApproach;
                      }
                      if (Num(duty.superheat) < 0) duty.superheat = 0;
                      basis.superheat = Num(duty.superheat);
                      mostPlateSideGives =
                          Checked(basis.plateFlow * specificHeat * (Num(duty.plateInlet) - evapTemp - kApproach));
                      SetEnhancement(duty, basis);
                      RunEvaporatorTrial(duty, basis, plates, capacity, false, trial);
                  },
                  kCapacityStepLimit);
        if (phase < kCapacityPhases) {
            capacity = std::max(std::min(trial.transferable - step / 10, capacity - step), 0.0);
            duty.duty = capacity;
            step /= 10;
        }
    }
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

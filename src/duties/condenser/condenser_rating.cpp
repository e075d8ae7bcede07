#include "duties/condenser/condenser_rating.h"

#include <algorithm>
#include <cmath>

#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"

namespace dravomant {

namespace {

// Closest approach of the refrigerant's temperatures to the plate side's, and of the plate
// outlet to Tc and to the plate inlet [K].
constexpr double kApproach = 0.1;
// A missing subcooled temperature is first taken this far below Tc [K].
constexpr double kSaturatedLiquidOffset = 0.01;
// The temperature bisection ends when Tc moves by less than this [K].
constexpr double kCondTempResolution = 0.05;
// Step counters at which a rating gives up.
constexpr int kCondTempRoundLimit = 50;
constexpr int kCapacityStepLimit = 500;
// Capacity steps of the three phases of the capacity rating [W].
constexpr double kFirstCapacityStep = 100000;
constexpr int kCapacityPhases = 3;

// A rating that cannot be completed.
struct NoRating {};

// Records error 104 and ends the rating unless every value is given and positive where asked.
void RequireRatingInput(bool usable) {
    if (!usable) {
        RecordError(4);
        throw NoRating{};
    }
}

double PlatesToRate(ValueCell& plates, const CondenserBasis& basis) {
    const double count = CondenserPlatesToRate(Num(plates), Num(Run().Transfer.MinNbOfPlates), basis.passes);
    plates = count;
    // Two end plates per pass carry no heat: a pack of those alone has no area to rate.
    if (!(count > 2 * basis.passes)) throw NoRating{};
    return count;
}

// The plate-side drop of the rated exchanger, taken once after the search.
double TakePlatePressDrop(CondenserDutyCells& duty, const CondenserBasis& basis, double plates) {
    if (basis.passes > 1) duty.arrangement = 2;
    const ValueCell drop = CondenserPlatePressDrop(duty, basis, plates);
    if (drop.IsEmpty()) throw NoRating{};
    return Num(drop);
}

ValueCell RateCondTemp(CondenserDutyCells& duty, ValueCell& platesCell) {
    CondenserBasis basis = PrepareCondenser(duty);
    const double plates = PlatesToRate(platesCell, basis);
    const double requiredDuty = Num(duty.duty);
    const double plateInlet = Num(duty.plateInlet);
    const double plateOutlet = Num(duty.plateOutlet);
    RequireRatingInput(IsGiven(requiredDuty) && IsGiven(plateInlet) && IsGiven(plateOutlet) &&
                       IsGiven(Num(duty.vapourTemp)));
    RequirePositiveCondenserDuty(requiredDuty);
    basis.plateFlow =
        Div(requiredDuty, Checked(std::fabs(plateInlet - plateOutlet) * basis.plate.specificHeat));
    const double handedInSubcooled = Num(duty.subcooledTemp);

    double lo = Checked(plateOutlet + kApproach);
    double hi = Checked(Num(duty.vapourTemp) - kApproach);
    duty.condTemp = (lo + hi) / 2;
    double previous = MissingValue;
    CondenserZones zones;
    CondenserTrial trial;
    double shellDropPa = 0;
    for (int round = 1; std::fabs(Num(duty.condTemp) - previous) >= kCondTempResolution; ++round) {
        if (round >= kCondTempRoundLimit) throw NoRating{};
        const double condTemp = Num(duty.condTemp);
        previous = condTemp;
        const double subcooled = RatingSubcooledTemp(handedInSubcooled, condTemp, plateInlet);
        duty.subcooledTemp = subcooled;
        Run().Transfer.ShellTSubcooledCondenser = RoundHalfEven(subcooled, 2);

        const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty, false);
        const ZoneTemperatures t = ZoneTemperaturesOf(duty);
        zones = RatingZones(requiredDuty, t, r, basis.plateFlow, basis.plate.specificHeat);
        const double shellChannelFlow = Div(zones.refrigerantFlow, plates / 2);
        shellDropPa = CondenserShellPressDrop(duty, zones.refrigerantFlow, plates);
        trial = EvaluateCondenserZones(duty, basis, r, zones, t, plates, shellChannelFlow, requiredDuty);
        if (trial.transferable >= requiredDuty) {
            hi = condTemp;
        } else {
            lo = condTemp;
        }
        duty.condTemp = (lo + hi) / 2;
    }
    const double platePressDrop = TakePlatePressDrop(duty, basis, plates);

    StoreCondenserResults(requiredDuty, basis, zones, trial, plates, platePressDrop, shellDropPa);
    DutyResult(kCondSlotRated) = RoundHalfEven(Num(duty.condTemp), 2);
    return plates;
}

ValueCell RateCapacity(CondenserDutyCells& duty, ValueCell& platesCell) {
    SeparateZoneEnds(duty);
    CondenserBasis basis = PrepareCondenser(duty);
    const double plates = PlatesToRate(platesCell, basis);
    // The plate flow fixes what the plate side can take up; one plate temperature must be given
    // for the other to follow from the capacity.
    const double plateFlow = Num(Run().Transfer.PlateFlowRate);
    RequireRatingInput(IsGiven(plateFlow) && plateFlow > 0);
    const bool completeInlet = !IsGiven(Num(duty.plateInlet));
    const bool completeOutlet = !IsGiven(Num(duty.plateOutlet));
    RequireRatingInput(!(completeInlet && completeOutlet));
    const double condTemp = Num(duty.condTemp);
    RequireGivenCondenserInputs({condTemp, Num(duty.vapourTemp), Num(duty.subcooledTemp)});
    basis.plateFlow = plateFlow;
    const double specificHeat = basis.plate.specificHeat;
    const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty, false);

    double step = kFirstCapacityStep;
    double capacity = 0;
    duty.duty = capacity;
    int counter = 0;
    CondenserZones zones;
    CondenserTrial trial;
    for (int phase = 1; phase <= kCapacityPhases; ++phase) {
        double mostPlateSideTakes = MissingValue;  // W
        StepUntil([&] { return capacity > mostPlateSideTakes || capacity > trial.transferable; },
                  [&] {
                      if (++counter >= kCapacityStepLimit) throw NoRating{};
                      capacity = Checked(capacity + step);
                      duty.duty = capacity;
                      const double change = Div(Div(capacity, specificHeat), plateFlow);
                      if (completeInlet) duty.plateInlet = Checked(Num(duty.plateOutlet) - change);
                      if (completeOutlet) duty.plateOutlet = Checked(Num(duty.plateInlet) + change);
                      if (Num(duty.plateOutlet) > condTemp - kApproach) duty.plateOutlet = condTemp - kApproach;
                      if (Num(duty.plateInlet) > Num(duty.plateOutlet) - kApproach) {
                          duty.plateInlet = Num(duty.plateOutlet) - kApproach;
                      }
                      mostPlateSideTakes = Checked((condTemp - Num(duty.plateInlet)) * specificHeat * plateFlow);
                      const ZoneTemperatures t = ZoneTemperaturesOf(duty);
                      zones = RatingZones(capacity, t, r, plateFlow, specificHeat);
                      const double shellChannelFlow = Div(zones.refrigerantFlow, plates / 2);
                      trial = EvaluateCondenserZones(duty, basis, r, zones, t, plates, shellChannelFlow, capacity);
                  },
                  kCapacityStepLimit);
        if (phase < kCapacityPhases) {
            capacity = std::max(std::min(capacity - step, trial.transferable - step / 10), 0.0);
            duty.duty = capacity;
            step /= 10;
        }
    }
    const double shellDropPa = CondenserShellPressDrop(duty, zones.refrigerantFlow, plates);
    const double platePressDrop = TakePlatePressDrop(duty, basis, plates);

    StoreCondenserResults(capacity, basis, zones, trial, plates, platePressDrop, shellDropPa);
    DutyResult(kCondSlotRated) = RoundHalfEven(Stated(capacity), 0);
    DutyResult(kCondSlotRatedPlateInlet) = RoundHalfEven(Num(duty.plateInlet), 2);
    DutyResult(kCondSlotRatedPlateOutlet) = RoundHalfEven(Num(duty.plateOutlet), 2);
    return plates;
}

template <class Rating>
ValueCell RateOrFail(Rating&& rate) {
    try {
        return rate();
    } catch (const RunTimeError&) {
    } catch (const NoRating&) {
    } catch (const UnusableCondenserInput&) {
    }
    ClearCondenserResults();
    return {};
}

}  // namespace

double RatingSubcooledTemp(double handedIn, double condTemp, double plateInlet) {
    double subcooled = IsGiven(handedIn) ? handedIn : condTemp - kSaturatedLiquidOffset;
    if (subcooled > condTemp - kApproach) subcooled = condTemp - kApproach;
    if (subcooled < plateInlet + kApproach) subcooled = plateInlet + kApproach;
    return subcooled;
}

double CondenserPlatesToRate(double plates, double minimum, double passes) {
    const double multiple = passes >= 2 ? 2 * passes : 2;
    const double whole = std::ceil(std::max(plates, minimum));
    // A whole count reaches the next multiple within `multiple` plates.
    return RoundUpToMultiple(whole, multiple, whole + multiple);
}

ValueCell CondenserSolveCondTemp(CondenserDutyCells& duty, ValueCell& plates) {
    return RateOrFail([&] { return RateCondTemp(duty, plates); });
}

ValueCell CondenserSolveCapacity(CondenserDutyCells& duty, ValueCell& plates) {
    return RateOrFail([&] { return RateCapacity(duty, plates); });
}

}  // namespace dravomant

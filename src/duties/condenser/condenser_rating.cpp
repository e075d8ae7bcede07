#include "duties/condenser/condenser_rating.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "duties/common/solver_shapes.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"

namespace dravomant {

namespace {

// The condensing temperature is searched this far clear of the plate outlet and the vapour
// inlet [K]; the subcooled liquid of a trial stays this far below it and above the plate inlet.
constexpr double kApproach = 0.1;
// A missing subcooled temperature is first taken this far below Tc [K].
constexpr double kSaturatedLiquidOffset = 0.01;
// The condensing temperature is scanned in steps of this [K] before the crossing is refined.
constexpr double kCondTempScanStep = 1;
// Below this fraction of a hundredth a condensing temperature counts as on the hundredth itself.
constexpr double kRoundingSlack = 1e-9;
// Capacity steps of the capacity rating [W], at most this many (50 MW).
constexpr int kCapacityStepLimit = 500;
constexpr double kFirstCapacityStep = 100000;

// A rating that cannot be completed.
struct NoRating {};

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

// A trial's outcome as a state of the rating; a trial whose zones cannot be formed at these
// temperatures (an end difference of a zone not positive) transfers nothing.
template <class Trial>
RatingState ConditionOf(double duty, Trial&& trial) {
    try {
        return {true, duty, trial()};
    } catch (const RunTimeError&) {
        return {false, duty, 0};
    }
}

ValueCell RateCondTemp(CondenserDutyCells& duty, ValueCell& platesCell) {
    CondenserBasis basis = PrepareCondenser(duty);
    const double plates = PlatesToRate(platesCell, basis);
    const double requiredDuty = Num(duty.duty);
    const double plateInlet = Num(duty.plateInlet);
    const double plateOutlet = Num(duty.plateOutlet);
    basis.plateFlow =
        Div(requiredDuty, Checked(std::fabs(plateInlet - plateOutlet) * basis.plate.specificHeat));
    const double handedInSubcooled = Num(duty.subcooledTemp);

    CondenserZones zones;
    CondenserTrial trial;
    double shellDropPa = 0;
    // The exchanger at the condensing temperature Tc: Qt against the required duty.
    const auto at = [&](double condTemp) {
        return ConditionOf(requiredDuty, [&] {
            duty.condTemp = condTemp;
            const double subcooled = RatingSubcooledTemp(handedInSubcooled, condTemp, plateInlet);
            duty.subcooledTemp = subcooled;
            const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty);
            const ZoneTemperatures t = ZoneTemperaturesOf(duty);
            zones = CondenserZonesOf(requiredDuty, t, r, basis.plateFlow, basis.plate.specificHeat);
            const double shellChannelFlow = Div(zones.refrigerantFlow, plates / 2);
            shellDropPa = CondenserShellPressDrop(duty, zones.refrigerantFlow, plates);
            trial = EvaluateCondenserZones(duty, basis, r, zones, t, plates, shellChannelFlow, requiredDuty);
            return trial.transferable;
        });
    };
    // The condensing temperature lies between the plate outlet and the vapour inlet, 0.1 K clear
    // of each, within the medium's saturation table; the exchanger transfers more the higher it
    // condenses. From the lower bound, where it must not carry the duty yet (else the crossing
    // lies below the range), Tc rises in steps of 1 K to the first that carries it, the last step
    // a partial one to the upper bound itself, and the crossing between is refined. Where no Tc
    // of the range carries the duty there is no operating point.
    // The duty decision admits no medium without a saturation table.
    const std::optional<TemperatureSpan> span = SaturationTableSpan(duty.medium);
    if (!span) throw NoRating{};
    const TemperatureSpan& table = *span;
    const double lo = std::max(Checked(plateOutlet + kApproach), table.lowest);
    const double hi = std::min(Checked(Num(duty.vapourTemp) - kApproach), table.highest);
    if (!(hi > lo)) throw NoRating{};
    if (BalanceSide(at(lo)) >= 0) throw NoRating{};
    const std::optional<Crossing> crossing = FindCrossing(lo, -1, EvenSteps(lo, kCondTempScanStep, hi), at);
    if (!crossing) throw NoRating{};
    // The exchanger at the condensing temperature reported: the crossing to the printed
    // hundredth, not below it.
    const double reported = std::ceil(std::min(crossing->x, hi) * 100 - kRoundingSlack) / 100;
    if (!(reported <= hi) || !at(reported).reachable) throw NoRating{};
    Run().Transfer.ShellTSubcooledCondenser = RoundHalfEven(Num(duty.subcooledTemp), 2);
    const double platePressDrop = TakePlatePressDrop(duty, basis, plates);

    StoreCondenserResults(requiredDuty, basis, zones, trial, plates, platePressDrop, shellDropPa);
    DutyResult(kCondSlotRated) = RoundHalfEven(reported, 2);
    return plates;
}

ValueCell RateCapacity(CondenserDutyCells& duty, ValueCell& platesCell) {
    SeparateZoneEnds(duty);
    CondenserBasis basis = PrepareCondenser(duty);
    const double plates = PlatesToRate(platesCell, basis);
    // The plate flow fixes what the plate side can take up; the plate temperature handed in
    // missing is the one that follows from the capacity.
    const double plateFlow = Num(Run().Transfer.PlateFlowRate);
    const bool completeInlet = !IsGiven(Num(duty.plateInlet));
    const bool completeOutlet = !completeInlet;
    const double condTemp = Num(duty.condTemp);
    basis.plateFlow = plateFlow;
    const double specificHeat = basis.plate.specificHeat;
    const double knownInlet = Num(duty.plateInlet);
    const double knownOutlet = Num(duty.plateOutlet);
    const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty);

    CondenserZones zones;
    CondenserTrial trial;
    // The exchanger at the capacity Q: the plate temperature it solves for follows from Q, and
    // the cooling medium stays below the condensing temperature (it cannot be heated beyond it).
    const auto at = [&](double capacity) {
        duty.duty = capacity;
        const double change = Div(Div(capacity, specificHeat), plateFlow);
        if (completeInlet) duty.plateInlet = Checked(knownOutlet - change);
        if (completeOutlet) duty.plateOutlet = Checked(knownInlet + change);
        if (!(Num(duty.plateOutlet) < condTemp && Num(duty.plateInlet) < Num(duty.plateOutlet))) {
            return RatingState{false, capacity, 0};
        }
        return ConditionOf(capacity, [&] {
            const ZoneTemperatures t = ZoneTemperaturesOf(duty);
            zones = CondenserZonesOf(capacity, t, r, plateFlow, specificHeat);
            const double shellChannelFlow = Div(zones.refrigerantFlow, plates / 2);
            trial = EvaluateCondenserZones(duty, basis, r, zones, t, plates, shellChannelFlow, capacity);
            return trial.transferable;
        });
    };
    // The capacity rises in steps of 100 kW from nothing, where the exchanger transfers more
    // than nothing, to the first step it no longer carries; the crossing between is refined.
    const std::optional<Crossing> point =
        FindCrossing(0, 1, EvenSteps(0, kFirstCapacityStep, kCapacityStepLimit * kFirstCapacityStep), at);
    // The edge of the reachable capacities (the cooling medium closing on the saturation
    // temperature) is no operating point here: the zones' mean differences there depend on the
    // resolution of a double alone. The unit is evaluated once more at the point found.
    if (!point || point->pinch || !IsOperatingPoint(at(point->x))) throw NoRating{};
    const double capacity = point->x;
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

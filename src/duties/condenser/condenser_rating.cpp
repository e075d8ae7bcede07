#include "duties/condenser/condenser_rating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "duties/common/refrigerant_rating.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "duties/common/stated_values.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"

namespace dravomant {

namespace {

// The plate count rated (RatedPlateCount: at least the construction minimum, a whole multiple of 2,
// of 2·passes for two passes or more), written back.
double PlatesToRate(ValueCell& plates, const CondenserDutyCells& duty, const RefrigerantPlateSide& plateSide) {
    const double count = RatedPlateCount(DutyKind::Condenser, Num(plates), Num(Run().Transfer.MinNbOfPlates),
                                         plateSide.passes, PlateCountBound(duty.size, duty.arrangement));
    plates = count;
    // Two end plates per pass carry no heat: a pack of those alone has no area to rate.
    if (!(count > 2 * plateSide.passes)) throw NoRating{};
    return count;
}

// The plate-side drop of the rated exchanger, taken once after the search.
double TakePlatePressDrop(CondenserDutyCells& duty, const RefrigerantPlateSide& plateSide, double plates) {
    const ValueCell drop = PlateLiquidPressDrop(duty, plateSide, plates);
    if (drop.IsEmpty()) throw NoRating{};
    return Num(drop);
}

// The zones with their mean differences scaled by `scale` (PinchScale): at a pinch the result
// step then states the unit's own coefficients and the differences at which they carry the duty.
CondenserZones ScaledMeanDiffs(CondenserZones zones, double scale) {
    zones.desuperheatMeanDiff = Checked(zones.desuperheatMeanDiff * scale);
    zones.condensingMeanDiff = Checked(zones.condensingMeanDiff * scale);
    zones.subcoolingMeanDiff = Checked(zones.subcoolingMeanDiff * scale);
    return zones;
}

ValueCell RateCondTemp(CondenserDutyCells& duty, ValueCell& platesCell) {
    RefrigerantPlateSide plateSide = PrepareCondenser(duty);
    const double plates = PlatesToRate(platesCell, duty, plateSide);
    const double requiredDuty = Num(duty.duty);
    const double plateInlet = Num(duty.plateInlet);
    const double plateOutlet = Num(duty.plateOutlet);
    plateSide.plateFlow = PlateFlowForDuty(requiredDuty, plateSide.plate.specificHeat, plateInlet, plateOutlet);
    const double handedInSubcooled = Num(duty.subcooledTemp);
    const double givenVapour = Num(duty.vapourTemp);

    // The liquid leaves within the refrigerant's saturation table (the duty decision admits no
    // medium without one).
    const std::optional<TemperatureSpan> table = SaturationTableSpan(duty.medium);
    if (!table) throw NoRating{};

    CondenserZones zones;
    CondenserTrial trial;
    // The exchanger at the condensing temperature Tc: Qt against the required duty, with the
    // vapour inlet and the subcooled liquid of this Tc.
    const auto at = [&](double condTemp) {
        return FormedState(requiredDuty, [&] {
            duty.condTemp = condTemp;
            duty.vapourTemp = CondenserVapourTemp(givenVapour, condTemp);
            duty.subcooledTemp = RatingSubcooledTemp(handedInSubcooled, condTemp, plateInlet, table->lowest);
            // At the table's lowest temperature the liquid leaves at Tc itself: 1E-6 K below it.
            SeparateZoneEnds(duty);
            const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty);
            const ZoneTemperatures t = ZoneTemperaturesOf(duty);
            zones = CondenserZonesOf(requiredDuty, t, r, plateSide.plateFlow, plateSide.plate.specificHeat);
            const double shellChannelFlow = Div(zones.refrigerantFlow, plates / 2);
            trial = EvaluateCondenserZones(duty, plateSide, r, zones, t, plates, shellChannelFlow, requiredDuty);
            return RatingState{true, requiredDuty, trial.transferable};
        });
    };
    // The condensing temperature lies between 0.1 K above the plate outlet and the vapour inlet
    // (a vapour entering at the condensing temperature is saturated, and its desuperheating zone
    // carries no duty), where the medium's tables describe a condenser (CondensingSpan: within
    // the saturation table, and not below the vapour tables' first row, where no desuperheating
    // zone could be formed); it is searched upwards from the lowest (FindSaturationTemperature).
    // The duty decision admits no medium without a saturation table.
    const std::optional<TemperatureSpan> span = CondensingSpan(duty.medium);
    if (!span) throw NoRating{};
    const double nextToThePlate = SaturationNextToThePlate(DutyKind::Condenser, plateOutlet);
    const double lo = std::max(nextToThePlate, span->lowest);
    const double hi = IsGiven(givenVapour) ? std::min(givenVapour, span->highest) : span->highest;
    const std::optional<SaturationRange> range = SaturationRangeOf(lo, hi, true);
    if (!range) throw NoRating{};
    // A unit that carries the duty at the lowest condensing temperature already is at a pinch where
    // that lies 0.1 K above the plate outlet; not where the data end the range above it.
    const RatedSaturation rated = RateSaturationTemperature(range->start, range->end, nextToThePlate, at);
    // The two-phase drop of the refrigerant flow at the crossing, taken once as the capacity
    // rating takes it.
    const double shellDropPa = CondenserShellPressDrop(duty, zones.refrigerantFlow, plates);
    Run().Transfer.ShellTSubcooledCondenser = StatedTemperatureValue(Num(duty.subcooledTemp));
    const double platePressDrop = TakePlatePressDrop(duty, plateSide, plates);

    StoreCondenserResults(requiredDuty, plateSide, ScaledMeanDiffs(zones, rated.scale), trial, plates, platePressDrop,
                          shellDropPa);
    DutyResult(kCondSlotRated) = rated.stated;
    // The vapour inlet the answer states: the one of the condensing temperature stated.
    duty.vapourTemp = CondenserVapourTemp(givenVapour, rated.stated);
    return plates;
}

ValueCell RateCapacity(CondenserDutyCells& duty, ValueCell& platesCell, RatedPlateEnd solves) {
    SeparateZoneEnds(duty);
    RefrigerantPlateSide plateSide = PrepareCondenser(duty);
    const double plates = PlatesToRate(platesCell, duty, plateSide);
    // The plate flow fixes what the plate side can take up; the plate temperature the rating
    // solves for follows from the capacity.
    const double condTemp = Num(duty.condTemp);
    plateSide.plateFlow = Num(Run().Transfer.PlateFlowRate);
    const RatedPlateStream stream = RatedPlateStreamOf(solves, duty.plateInlet, duty.plateOutlet, plateSide.plateFlow,
                                                       plateSide.plate.specificHeat, true, condTemp);
    const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty);

    CondenserZones zones;
    CondenserTrial trial;
    // The exchanger at the capacity Q of a plate stream s: the plate temperature s solves for
    // follows from Q (within the capacities searched the cooling medium warms and stays below the
    // condensing temperature: CapacityRangeOf).
    const auto at = [&](const RatedPlateStream& s, double capacity) {
        return FormedState(capacity, [&] {
            duty.duty = capacity;
            SetPlateEnds(duty.plateInlet, duty.plateOutlet, s, capacity);
            const ZoneTemperatures t = ZoneTemperaturesOf(duty);
            zones = CondenserZonesOf(capacity, t, r, plateSide.plateFlow, plateSide.plate.specificHeat);
            const double shellChannelFlow = Div(zones.refrigerantFlow, plates / 2);
            trial = EvaluateCondenserZones(duty, plateSide, r, zones, t, plates, shellChannelFlow, capacity);
            return RatingState{true, capacity, trial.transferable};
        });
    };
    const RatedCapacityPoint rated = RateCapacityOf(stream, at);
    const double capacity = rated.capacity;
    const double shellDropPa = CondenserShellPressDrop(duty, zones.refrigerantFlow, plates);
    const double platePressDrop = TakePlatePressDrop(duty, plateSide, plates);

    StoreCondenserResults(capacity, plateSide, ScaledMeanDiffs(zones, rated.scale), trial, plates, platePressDrop,
                          shellDropPa);
    // The capacity [W] as found: the driver rounds it once, to the figure it states.
    DutyResult(kCondSlotRated) = Stated(capacity);
    // The zones are formed only with the cooling medium entering below the liquid: a solved inlet
    // is stated below it.
    const double inletBelow = stream.solvesOutlet ? std::numeric_limits<double>::quiet_NaN() : Num(duty.subcooledTemp);
    DutyResult(kCondSlotRatedPlateInlet) = StatedSolvedPlateTemp(stream, Num(duty.plateInlet), inletBelow);
    DutyResult(kCondSlotRatedPlateOutlet) = StatedSolvedPlateTemp(stream, Num(duty.plateOutlet));
    return plates;
}

}  // namespace

double RatingSubcooledTemp(double handedIn, double condTemp, double plateInlet, double coldestLiquid) {
    const double warmest = condTemp - kSaturationApproach;
    double subcooled = IsGiven(handedIn) ? std::min(handedIn, warmest) : warmest;
    if (subcooled < plateInlet + kSaturationApproach) subcooled = plateInlet + kSaturationApproach;
    if (subcooled < coldestLiquid) subcooled = coldestLiquid;
    return subcooled;
}

ValueCell CondenserSolveCondTemp(CondenserDutyCells& duty, ValueCell& plates) {
    return RateOrFail([&] { return RateCondTemp(duty, plates); }, ClearCondenserResults);
}

ValueCell CondenserSolveCapacity(CondenserDutyCells& duty, ValueCell& plates, RatedPlateEnd solves) {
    return RateOrFail([&] { return RateCapacity(duty, plates, solves); }, ClearCondenserResults);
}

}  // namespace dravomant

// Condenser ratings: the plate count a rating works with, and the subcooled temperature that
// each trial of the condensing-temperature rating takes from the one handed in.
#include "duties/condenser/condenser_rating.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "duties/common/refrigerant_rating.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "duties/condenser/condenser_design.h"
#include "duties/condenser/condenser_fixture.h"
#include "base/run_error.h"
#include "properties/refrigerants/refrigerant_range.h"

namespace dravomant::testing {
namespace {

TEST(RatingSubcooledTemp, EachTrialStartsFromTheTemperatureHandedIn) {
    struct Case {
        const char* what;
        double handedIn, condTemp, plateInlet, expected;
        double coldestLiquid = -50;  // ammonia's table starts at -50 °C
    };
    const Case cases[] = {
        {"missing: the saturated liquid less 0.1 K", MissingValue, 40, 25, 39.9},
        {"given well below Tc", 30, 40, 25, 30},
        {"given within 0.1 K of Tc", 39.95, 40, 25, 39.9},
        {"given above Tc", 45, 40, 25, 39.9},
        {"below the plate inlet", 20, 40, 25, 25.1},
        {"Tc just above the plate inlet: the plate inlet wins", MissingValue, 25.15, 25, 25.1},
        {"Tc within 0.1 K of the table's lowest: the table's lowest", MissingValue, -49.96, -60, -50},
        {"Tc at the table's lowest: the table's lowest", MissingValue, -50, -60, -50},
        {"water's table from 0 °C", MissingValue, 0.05, -10, 0, 0},
        {"Tc 0.1 K above the table's lowest", MissingValue, -49.9, -60, -50},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(RatingSubcooledTemp(c.handedIn, c.condTemp, c.plateInlet, c.coldestLiquid), c.expected, 1e-12)
            << c.what;
    }
    // A bisection that tries 55, then 40, then 47.5 °C with 45 °C handed in: the low trial does
    // not hold the liquid at 39.9 for the trials after it.
    const double handedIn = 45;
    EXPECT_EQ(RatingSubcooledTemp(handedIn, 55, 30, -50), 45);
    EXPECT_NEAR(RatingSubcooledTemp(handedIn, 40, 30, -50), 39.9, 1e-12);
    EXPECT_EQ(RatingSubcooledTemp(handedIn, 47.5, 30, -50), 45);
}

// The fixture's condenser as the driver hands it to a rating of `plates` plates.
struct RatingArguments : CondenserArguments {
    RatingArguments() { cells.pressDropLimit = noLimit; }
};

TEST(CondenserSolveCondTemp, FindsTheTemperatureAtWhichThePackCarriesTheDuty) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 69;  // raised to 70
    d.ShellCondTemp = 30.1;     // where the driver starts a rating without Tc
    RatingArguments args;
    const ValueCell plates = CondenserSolveCondTemp(args.cells, d.PlateNumberOfPlates);
    ASSERT_EQ(Num(plates), 70);
    EXPECT_EQ(Num(d.PlateNumberOfPlates), 70) << "written back";
    const double tc = CondSlot(kCondSlotRated);
    EXPECT_GT(tc, 30.1);
    EXPECT_LT(tc, 69.9);
    EXPECT_NEAR(Num(d.ShellCondTemp), tc, 0.005) << "the last midpoint, which the slot reports to 2 decimals";
    EXPECT_NEAR(Num(d.ShellTSubcooledCondenser), 33, 1e-12) << "33 °C stays below every trial's Tc − 0.1";
    EXPECT_GT(CondSlot(kCondSlotPlatePressDrop), 0) << "taken once after the search, always";

    // A 10 % larger pack condenses lower, a smaller one higher.
    LoadAmmoniaCondenser();
    dravomant::Run().Transfer.PlateNumberOfPlates = 78;
    RatingArguments larger;
    CondenserSolveCondTemp(larger.cells, dravomant::Run().Transfer.PlateNumberOfPlates);
    EXPECT_LT(CondSlot(kCondSlotRated), tc);
}

TEST(CondenserSolveCondTemp, ADutyNoTemperatureOfTheRangeCarriesHasNoResult) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.Capacity = 5e6;
    d.PlateNumberOfPlates = 40;
    RatingArguments args;
    EXPECT_TRUE(CondenserSolveCondTemp(args.cells, d.PlateNumberOfPlates).IsEmpty())
        << "condensing just below the vapour inlet is the bound of the search, no operating point";
    EXPECT_EQ(CondSlot(kCondSlotPlates), 0);
}

TEST(CondenserSolveCapacity, StepsTheCapacityUpToWhatThePackCarries) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 70;
    d.PlateFlowRate = 14.35;
    RatingArguments args;
    args.plateOutlet = MissingValue;
    ASSERT_EQ(Num(CondenserSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet)), 70);
    const double capacity = CondSlot(kCondSlotRated);
    EXPECT_NEAR(Num(d.Capacity), capacity, 0.5) << "the running capacity is the field itself";
    EXPECT_GT(capacity, 200000);
    // The outlet follows the capacity: 14.35 kg/s of water at 4180 J/(kg·K).
    const double outlet = 25 + Num(d.Capacity) / (14.35 * 4180);
    EXPECT_NEAR(Num(args.plateOutlet), outlet, 1e-9) << "written back";
    EXPECT_EQ(CondSlot(kCondSlotRatedPlateOutlet), RoundHalfEven(outlet, 2));
    EXPECT_EQ(CondSlot(kCondSlotRatedPlateInlet), 25);
}

TEST(CondenserSolveCapacity, WithTheInletGivenTheOutletIsWhatIsRated) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 70;
    d.PlateFlowRate = 14.35;
    RatingArguments plain;
    plain.plateOutlet = MissingValue;
    ASSERT_GT(Num(CondenserSolveCapacity(plain.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet)), 0);
    const double capacity = CondSlot(kCondSlotRated);
    const double outlet = CondSlot(kCondSlotRatedPlateOutlet);
    // An outlet handed in as well, even one above the condensing temperature, changes nothing.
    for (const double handedIn : {30.0, 36.0}) {
        LoadAmmoniaCondenser();
        dravomant::Run().Transfer.PlateNumberOfPlates = 70;
        dravomant::Run().Transfer.PlateFlowRate = 14.35;
        RatingArguments args;
        args.plateOutlet = handedIn;
        ASSERT_GT(Num(CondenserSolveCapacity(args.cells, dravomant::Run().Transfer.PlateNumberOfPlates,
                                             RatedPlateEnd::Outlet)),
                  0);
        EXPECT_EQ(CondSlot(kCondSlotRated), capacity) << handedIn;
        EXPECT_EQ(CondSlot(kCondSlotRatedPlateOutlet), outlet) << handedIn;
        EXPECT_EQ(CondSlot(kCondSlotRatedPlateInlet), 25) << handedIn;
    }
    EXPECT_LT(outlet, 35) << "the water stays below the condensing temperature";
}

TEST(CondenserSolveCapacity, WithoutAPlateFlowThereIsNoCapacity) {
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 70;
    d.PlateFlowRate = MissingValue;
    RatingArguments args;
    EXPECT_TRUE(CondenserSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet).IsEmpty());
    EXPECT_FALSE(ErrorRecorded(4)) << "the driver refuses such values; the solver only gives no result";
    EXPECT_EQ(CondSlot(kCondSlotPlates), 0);
    EXPECT_TRUE(dravomant::Run().DutyResults[kCondSlotRated].IsEmpty()) << "the rating slots stay empty";

    LoadAmmoniaCondenser();
    dravomant::Run().Transfer.PlateNumberOfPlates = 70;
    dravomant::Run().Transfer.PlateFlowRate = 14.35;
    RatingArguments neither;
    neither.plateInlet = MissingValue;
    neither.plateOutlet = MissingValue;
    EXPECT_TRUE(
        CondenserSolveCapacity(neither.cells, dravomant::Run().Transfer.PlateNumberOfPlates, RatedPlateEnd::Outlet)
            .IsEmpty());
    EXPECT_FALSE(ErrorRecorded(4)) << "neither plate temperature to start from: no result";
}

TEST(CondenserRatings, APressureDropThatCannotBeFormedLeavesNoResult) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    dravomant::Run().ShellInnerDiameter = "not a number";
    dravomant::Run().Transfer.PlateNumberOfPlates = 70;
    RatingArguments args;
    EXPECT_TRUE(CondenserSolveCondTemp(args.cells, dravomant::Run().Transfer.PlateNumberOfPlates).IsEmpty());
    EXPECT_EQ(CondSlot(kCondSlotPlates), 0);
}

// Whether the fixture's condenser of `plates` plates carries its duty condensing at `condTemp`
// [°C]: the zones the rating evaluates (the vapour and subcooled liquid of that temperature),
// formed here from the public zone model, not from the search under test.
bool CarriesTheDuty(double plates, double condTemp) {
    TransferData& d = dravomant::Run().Transfer;
    CondenserArguments args;
    const double duty = Num(d.Capacity);
    try {
        RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
        plateSide.plateFlow = duty / (5 * 4180.0);
        d.ShellCondTemp = condTemp;
        args.vapour = CondenserVapourTemp(70, condTemp);
        args.subcooled = RatingSubcooledTemp(33, condTemp, 25, -50);
        const RefrigerantZoneProperties r = RefrigerantPropertiesAt(args.cells);
        const ZoneTemperatures t = ZoneTemperaturesOf(args.cells);
        const CondenserZones zones = CondenserZonesOf(duty, t, r, plateSide.plateFlow, 4180);
        const double shellChannelFlow = zones.refrigerantFlow / (plates / 2);
        const CondenserTrial trial =
            EvaluateCondenserZones(args.cells, plateSide, r, zones, t, plates, shellChannelFlow, duty);
        return trial.transferable >= duty;
    } catch (const RunTimeError&) {
        return false;
    }
}

// A condensing-temperature rating has a result wherever a scan of its range (30.1 to 69.9 °C) in
// steps of 0.01 K finds the unit carrying the duty, none elsewhere; a unit that carries it at the
// range's lowest already is rated there, at the pinch. The units: the fixture's duty designed
// with one, two and three plate passes (100 kPa allowed), each rated from a thousandth to a
// thousand times its duty (the cooling water's flow in proportion). Work is counted: three
// units, fourteen duties, some 4,000 evaluations each.
TEST(CondenserSolveCondTemp, AResultWhereverAFineScanFindsTheUnitCarryingTheDuty) {
    REQUIRE_SUPERHEAT_TABLES();
    int results = 0;
    for (const double passes : {1.0, 2.0, 3.0}) {
        LoadAmmoniaCondenser();
        dravomant::Run().Transfer.PlateNumberOfPasses = passes;
        dravomant::Run().Transfer.PlateMaxPressDrop = 100;
        CondenserArguments design;
        const double designed = Num(CondenserDesign(design.cells));
        ASSERT_GT(designed, 0) << passes << " passes";
        const double plates = RatedPlateCount(DutyKind::Condenser, designed, 0, passes, kNoPlateCap);
        for (const double factor : {0.001, 0.01, 0.07, 0.3, 0.6, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0, 100.0, 1000.0}) {
            const double duty = factor * kCondenserDuty;
            LoadAmmoniaCondenser();
            dravomant::Run().Transfer.PlateNumberOfPasses = passes;
            dravomant::Run().Transfer.Capacity = duty;
            bool carried = false;
            const bool carriedAtTheStart = CarriesTheDuty(plates, 30.1);
            for (int k = 1; !carried && k <= 3980; ++k) carried = CarriesTheDuty(plates, 30.1 + 0.01 * k);
            LoadAmmoniaCondenser();
            TransferData& d = dravomant::Run().Transfer;
            d.PlateNumberOfPasses = passes;
            d.Capacity = duty;
            d.PlateNumberOfPlates = plates;
            d.ShellCondTemp = 30.1;
            RatingArguments rating;
            const bool result = !CondenserSolveCondTemp(rating.cells, d.PlateNumberOfPlates).IsEmpty();
            const std::string what =
                std::to_string(plates) + " plates, " + std::to_string(passes) + " passes, " + std::to_string(duty) + " W";
            EXPECT_EQ(result, carried || carriedAtTheStart) << what;
            if (carriedAtTheStart && result) {
                EXPECT_NEAR(CondSlot(kCondSlotRated), 30.1, 1e-9) << what << ": at the pinch";
            }
            results += result ? 1 : 0;
        }
    }
    // Both answers occur: the scan decides something.
    EXPECT_GT(results, 0);
    EXPECT_LT(results, 42);
}

// At the pinch (0.01 kg/s of water through 70 plates, heated to 34.9 °C) the answer states the
// unit's own coefficient: K = Q_t/(ΔTw·A) of the zones at that point, the zones' weighted mean
// difference ΔTw, and the mean difference at which that K carries the capacity, Q/(K·A).
TEST(CondenserSolveCapacity, AtThePinchTheUnitsOwnKValueIsStated) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 70;
    d.PlateFlowRate = 0.01;
    RatingArguments args;
    args.plateOutlet = MissingValue;
    ASSERT_EQ(Num(CondenserSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet)), 70);
    EXPECT_NEAR(Num(args.plateOutlet), 34.9, 1e-9) << "the water leaves 0.1 K short of condensing";
    const double capacity = Num(d.Capacity);
    EXPECT_NEAR(capacity, 0.01 * 4180 * 9.9, 1e-6);
    const double statedK = CondSlot(kCondSlotKValue);
    const double statedMeanDiff = CondSlot(kCondSlotMeanTempDiff);

    // The zones at that point, formed from the public zone model.
    LoadAmmoniaCondenser();
    dravomant::Run().Transfer.PlateFlowRate = 0.01;
    CondenserArguments unit;
    unit.plateOutlet = 34.9;
    unit.cells.duty = capacity;
    RefrigerantPlateSide plateSide = PrepareCondenser(unit.cells);
    plateSide.plateFlow = 0.01;
    SeparateZoneEnds(unit.cells);
    const RefrigerantZoneProperties r = RefrigerantPropertiesAt(unit.cells);
    const ZoneTemperatures t = ZoneTemperaturesOf(unit.cells);
    const CondenserZones zones = CondenserZonesOf(capacity, t, r, 0.01, 4180);
    const CondenserTrial trial = EvaluateCondenserZones(unit.cells, plateSide, r, zones, t, 70,
                                                        zones.refrigerantFlow / 35, capacity);
    ASSERT_GT(trial.transferable, capacity) << "the unit would carry more than the water takes up";
    const double weighted = capacity / (zones.desuperheatDuty / zones.desuperheatMeanDiff +
                                        zones.condensingDuty / zones.condensingMeanDiff +
                                        zones.subcoolingDuty / zones.subcoolingMeanDiff);
    const double ownK = trial.transferable / (weighted * trial.area);
    EXPECT_NEAR(statedK, ownK, 0.5 + 1e-9);
    EXPECT_NEAR(statedMeanDiff, capacity / (ownK * trial.area), 0.005 + 1e-9);
}

// The fixture's 70 plates condensing refrigerant `medium` at the middle of its saturation table
// (water, whose superheated-vapour grid starts at 45.81 °C, at 150 °C), the vapour entering 20 K
// above, the cooling water entering 10 K below at `plateFlow` [kg/s] and the liquid leaving 3 K
// above the water's inlet; both plate temperatures handed to the rating as `inlet` and `outlet`.
struct MediumCondenser {
    int medium;
    double condTemp, plateInlet;
};
MediumCondenser CondenserOfMedium(int medium) {
    const std::optional<TemperatureSpan> span = SaturationTableSpan(static_cast<std::int16_t>(medium));
    const double condTemp = medium == 4 ? 150 : (span->lowest + span->highest) / 2;
    return {medium, condTemp, condTemp - 10};
}
void LoadMediumCondenser(const MediumCondenser& c, double plateFlow) {
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellMediumNo = c.medium;
    d.ShellCondTemp = c.condTemp;
    d.ShellTVaporInCondenser = c.condTemp + 20;
    d.ShellTSubcooledCondenser = c.plateInlet + 3;
    d.PlateInletTemp = c.plateInlet;
    d.PlateFlowRate = plateFlow;
    d.PlateNumberOfPlates = 70;
}

// The capacity rating of the medium's condenser from the plate temperatures handed in [°C] (one
// of them missing): the capacity [W] and the plate temperatures it rated with, unrounded.
struct RatedPoint {
    double capacity, inlet, outlet;
};
std::optional<RatedPoint> RateMediumCondenser(const MediumCondenser& c, double plateFlow, double inlet,
                                              double outlet) {
    LoadMediumCondenser(c, plateFlow);
    RatingArguments args;
    args.plateInlet = inlet;
    args.plateOutlet = outlet;
    // The plate temperature handed in missing is the one rated.
    const RatedPlateEnd solves = IsGiven(inlet) ? RatedPlateEnd::Outlet : RatedPlateEnd::Inlet;
    if (CondenserSolveCapacity(args.cells, dravomant::Run().Transfer.PlateNumberOfPlates, solves).IsEmpty()) {
        return std::nullopt;
    }
    return RatedPoint{Num(dravomant::Run().Transfer.Capacity), Num(args.plateInlet), Num(args.plateOutlet)};
}

// The operating points of the medium's condenser with the plate outlet given, by a scan of the
// capacities 10 times as fine as the rating's, 400 to each factor of 10 from a millionth of the
// range to its end (the inlet at absolute zero): the sign changes of Q_t − Q between neighbouring
// states whose zones can be formed, from the public zone model; and whether the states next to
// no capacity cannot be formed.
struct OperatingPoints {
    int count = 0;
    bool unformedNextToNoCapacity = false;
};
OperatingPoints ScanWithTheOutletGiven(const MediumCondenser& c, double plateFlow, double outlet) {
    LoadMediumCondenser(c, plateFlow);
    RatingArguments args;
    args.plateOutlet = outlet;
    SeparateZoneEnds(args.cells);
    RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
    plateSide.plateFlow = plateFlow;
    const RefrigerantZoneProperties r = RefrigerantPropertiesAt(args.cells);
    const double perKelvin = plateFlow * 4180;
    const double end = perKelvin * (outlet + 273.15);
    const auto margin = [&](double q) -> std::optional<double> {
        args.plateInlet = outlet - q / perKelvin;
        try {
            const ZoneTemperatures t = ZoneTemperaturesOf(args.cells);
            const CondenserZones zones = CondenserZonesOf(q, t, r, plateFlow, 4180);
            return EvaluateCondenserZones(args.cells, plateSide, r, zones, t, 70, zones.refrigerantFlow / 35, q)
                       .transferable -
                   q;
        } catch (const RunTimeError&) {
            return std::nullopt;
        }
    };
    OperatingPoints points;
    std::optional<double> before;
    const int steps = 6 * 400;
    for (int k = 0; k <= steps; ++k) {
        const std::optional<double> m = margin(end * std::pow(10.0, -6.0 + 6.0 * k / steps));
        if (k == 0) points.unformedNextToNoCapacity = !m;
        if (m && before && (*m > 0) != (*before > 0)) ++points.count;
        before = m;
    }
    return points;
}

// A capacity rating with the outlet given states the operating point that the rating with the
// inlet given, reaching that outlet, states, wherever a fine scan finds that point the only one
// along the capacities: for every refrigerant, at three plate flows. Where the liquid leaves
// below the outlet, the states next to no capacity cannot be formed. Work is counted: 23
// refrigerants, three flows, two ratings and a scan of 2,401 states each.
TEST(CondenserSolveCapacity, FromTheOutletTheOperatingPointFromTheInletWhereverItIsTheOnlyOne) {
    REQUIRE_SUPERHEAT_TABLES();
    int unique = 0, pastUnformedStates = 0;
    for (int medium = 1; medium <= 23; ++medium) {
        const MediumCondenser c = CondenserOfMedium(medium);
        for (const double plateFlow : {2.0, 14.35, 40.0}) {
            const std::string what = "refrigerant " + std::to_string(medium) + ", " + std::to_string(plateFlow) + " kg/s";
            const std::optional<RatedPoint> fromInlet = RateMediumCondenser(c, plateFlow, c.plateInlet, MissingValue);
            ASSERT_TRUE(fromInlet) << what;
            // A pinch (the water leaving 0.1 K short of condensing) is no crossing of the two.
            if (fromInlet->outlet > c.condTemp - 0.1 - 1e-9) continue;
            const OperatingPoints points = ScanWithTheOutletGiven(c, plateFlow, fromInlet->outlet);
            ASSERT_GE(points.count, 1) << what << ": the inlet-given point is one";
            if (points.count != 1) continue;
            ++unique;
            pastUnformedStates += points.unformedNextToNoCapacity ? 1 : 0;
            const std::optional<RatedPoint> fromOutlet =
                RateMediumCondenser(c, plateFlow, MissingValue, fromInlet->outlet);
            ASSERT_TRUE(fromOutlet) << what;
            EXPECT_NEAR(fromOutlet->capacity, fromInlet->capacity, 1e-6 * fromInlet->capacity) << what;
            EXPECT_NEAR(fromOutlet->inlet, c.plateInlet, 1e-6) << what;
        }
    }
    // The scan decides something, and the states next to no capacity cannot be formed in some.
    EXPECT_GT(unique, 0);
    EXPECT_GT(pastUnformedStates, 0);
}

}  // namespace
}  // namespace dravomant::testing

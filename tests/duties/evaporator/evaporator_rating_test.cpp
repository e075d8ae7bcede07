// Evaporator ratings: the designed exchanger rated back at its duty and at its evaporating
// temperature, the plate count they rate, completed plate temperatures, the plate side's limit,
// and the ratings that have no result.
#include "duties/evaporator/evaporator_rating.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/run_error.h"
#include "construction/demister.h"
#include "duties/common/stated_values.h"
#include "duties/evaporator/evaporator_design.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "duties/evaporator/evaporator_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

// The brine chiller designed, then set up as the driver sets up a rating of it.
double DesignedBrineChiller() {
    LoadBrineChiller();
    EvaporatorArguments design;
    const double plates = Num(EvaporatorDesign(design.cells));
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = plates;
    d.PlateMaxPressDrop = MissingValue;  // the ratings take no limit
    d.Operation = 2;
    for (auto& slot : dravomant::Run().DutyResults) slot = ValueCell();
    return plates;
}

TEST(EvaporatorSolveEvapTemp, TheDesignedExchangerMeetsItsDutyAtTheDesignTemperature) {
    const double plates = DesignedBrineChiller();
    ASSERT_GT(plates, 0);
    dravomant::Run().Transfer.ShellEvapTemp = -6.1;  // the driver's start value: plate outlet − 0.1
    EvaporatorArguments args;
    const ValueCell rated = EvaporatorSolveEvapTemp(args.cells, dravomant::Run().Transfer.PlateNumberOfPlates);
    EXPECT_EQ(Num(rated), plates);
    const double evapTemp = EvapSlot(kEvapSlotRated);
    // The design carries the duty at -10 °C with a little to spare, so the rated temperature lies
    // at or a little above it (within the half hundredth it is stated to).
    EXPECT_GE(evapTemp, kBrineEvapTemp - StatedTemperatureHalfUnit());
    EXPECT_LT(evapTemp, kBrineEvapTemp + 0.5);
    EXPECT_EQ(EvapSlot(kEvapSlotPlates), plates);
    // K · A · ΔTm is the duty, within the rounding of the three.
    EXPECT_NEAR(StatedTransferW(), kBrineDuty, StatedTransferHalfUnitsW());
}

// The evaporating temperature stated is the crossing to the nearest hundredth: the unit carries
// the duty half a hundredth below it and not half a hundredth above. Every result belongs to the
// crossing itself: the trial of the unit evaluated there (found here by bisection) gives the
// shell-side drop, the mean difference, the refrigerant flow and the extra capacity stated.
TEST(EvaporatorSolveEvapTemp, TheStatedTemperatureIsTheCrossingToTheHundredthAndTheResultsAreThere) {
    for (const double duty : {0.6 * kBrineDuty, kBrineDuty, 1.3 * kBrineDuty, 1.7 * kBrineDuty}) {
        const double plates = DesignedBrineChiller();
        TransferData& d = dravomant::Run().Transfer;
        d.Capacity = duty;
        d.ShellEvapTemp = -6.1;
        EvaporatorArguments args;
        ASSERT_FALSE(EvaporatorSolveEvapTemp(args.cells, d.PlateNumberOfPlates).IsEmpty()) << duty;
        const double stated = EvapSlot(kEvapSlotRated);
        const double shellDrop = EvapSlot(kEvapSlotShellPressDrop);
        const double meanDiff = EvapSlot(kEvapSlotMeanTempDiff);
        const double refrigerantFlow = EvapSlot(kEvapSlotRefrigerantFlow);
        const double extraCapacity = Num(d.ExtraCapacity);

        // The unit evaluated as the rating evaluates it, at a given evaporating temperature.
        EvaporatorBasis basis = PrepareEvaporator(args.cells);
        basis.plateFlow = duty / (3750 * 4);
        basis.enhancement = 1;
        const auto trialAt = [&](double te) {
            d.ShellEvapTemp = te;
            EvaporatorTrialState trial;
            RunEvaporatorTrial(args.cells, basis, plates, duty, false, trial);
            return trial;
        };
        double colder = stated - 0.005, warmer = stated + 0.005;
        ASSERT_GE(trialAt(colder).transferable, duty) << duty << " W: carried half a hundredth below " << stated;
        ASSERT_LT(trialAt(warmer).transferable, duty) << duty << " W: not half a hundredth above " << stated;
        for (int i = 0; i < 60; ++i) {
            const double mid = (colder + warmer) / 2;
            (trialAt(mid).transferable >= duty ? colder : warmer) = mid;
        }
        const EvaporatorTrialState there = trialAt(colder);
        EXPECT_NEAR(shellDrop, there.shellDropPa / 1000, 0.05 + 1e-6) << duty << " W at " << stated << " °C";
        EXPECT_NEAR(meanDiff, there.meanTempDiff, 0.05 + 1e-6) << duty << " W at " << stated << " °C";
        EXPECT_NEAR(refrigerantFlow, there.refrigerantFlow, 0.005 + 1e-6) << duty << " W";
        // The extra capacity, kept unrounded: the clean coefficient over the one the duty needs
        // with that mean difference.
        const double needed = duty / (there.meanTempDiff * (plates - 2) * basis.geometry.areaPerPlate);
        EXPECT_NEAR(extraCapacity, (there.overallClean / needed - 1) * 100, 1e-4) << duty << " W";
    }
}

TEST(EvaporatorSolveCapacity, TheDesignedExchangerTransfersItsDutyAtTheDesignTemperature) {
    const double plates = DesignedBrineChiller();
    ASSERT_GT(plates, 0);
    TransferData& d = dravomant::Run().Transfer;
    d.PlateFlowRate = 10;
    EvaporatorArguments args;
    args.plateOutlet = MissingValue;  // the outlet follows from the capacity
    const ValueCell rated = EvaporatorSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet);
    EXPECT_EQ(Num(rated), plates);
    const double capacity = EvapSlot(kEvapSlotRated);
    // The last 1000 W step reaches past what the exchanger transfers; the design had little to
    // spare at 150 kW.
    EXPECT_GT(capacity, kBrineDuty - 1000);
    EXPECT_LT(capacity, kBrineDuty * 1.05);
    const double running = Num(d.Capacity);
    EXPECT_EQ(running, capacity) << "the running capacity is the run state's, as found: the driver rounds it once";
    // The outlet completed by the energy balance of the plate side.
    EXPECT_EQ(EvapSlot(kEvapSlotRatedPlateInlet), -2);
    EXPECT_NEAR(Num(args.plateOutlet), -2 - running / (10 * 3750), 1e-12) << "written back to the caller";
    EXPECT_EQ(EvapSlot(kEvapSlotRatedPlateOutlet), RoundHalfEven(Num(args.plateOutlet), 2));
    // K · A · ΔTm is the capacity found, within the rounding of the three.
    EXPECT_NEAR(StatedTransferW(), capacity, StatedTransferHalfUnitsW());
    EXPECT_EQ(EvapSlot(kEvapSlotPlateFlow), 10);
}

TEST(EvaporatorSolveCapacity, ABigPackOnASmallFlowCoolsTheLiquidAlmostToTheEvaporatingTemperature) {
    // A big pack on a small plate flow: the plate side can give up no more than
    // 1 · 3750 · (-2 + 10) = 30000 W, with its outlet at Te; the pack takes nearly all of it.
    DesignedBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 500;
    d.PlateFlowRate = 1;
    EvaporatorArguments args;
    args.plateOutlet = MissingValue;
    ASSERT_FALSE(EvaporatorSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet).IsEmpty());
    const double capacity = EvapSlot(kEvapSlotRated);
    EXPECT_GT(capacity, 29000);
    EXPECT_LT(capacity, 30000);
    const double outlet = Num(args.plateOutlet);
    EXPECT_GT(outlet, kBrineEvapTemp) << "never at or below the evaporating temperature";
    EXPECT_NEAR(capacity, 1 * 3750 * (-2 - outlet), 0.5) << "the plate side's balance";
}

TEST(EvaporatorRatings, ThePlateCountRated) {
    struct Case {
        const char* what;
        double given;
        double rated;
    };
    // Size 4 with DN 25 nozzles needs 25 plates.
    const Case cases[] = {
        {"below the construction minimum: raised to it, odd as it is", 10, 25},
        {"a whole odd count stays odd", 101, 101},
        {"a fractional count below the minimum: the minimum, odd as it is", 10.5, 25},
        {"a fractional count goes to the next even whole number", 100.5, 102},
        {"a fractional count just above an odd one", 101.2, 102},
    };
    for (const auto& c : cases) {
        DesignedBrineChiller();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateNumberOfPlates = c.given;
        d.PlateFlowRate = 10;
        EvaporatorArguments args;
        const ValueCell rated = EvaporatorSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet);
        EXPECT_EQ(Num(rated), c.rated) << c.what;
        EXPECT_EQ(Num(d.PlateNumberOfPlates), c.rated) << c.what;
    }
}

TEST(EvaporatorRatings, NoResult) {
    struct Case {
        const char* what;
        bool capacityRating;
        void (*prepare)(TransferData&, EvaporatorArguments&);
        bool records104;
    };
    const Case cases[] = {
        // The driver refuses these values (error 104) before any solver runs; a solver handed
        // them anyway has no result and records no 104 of its own.
        {"a capacity rating without a plate flow", true,
         [](TransferData& d, EvaporatorArguments&) { d.PlateFlowRate = MissingValue; }, false},
        {"a temperature rating without a duty", false,
         [](TransferData& d, EvaporatorArguments&) { d.Capacity = MissingValue; }, false},
        {"a temperature rating without a plate outlet temperature", false,
         [](TransferData&, EvaporatorArguments& a) { a.plateOutlet = MissingValue; }, false},
        {"a plate outlet at the lowest evaporating temperature + 0.1 K", false,
         [](TransferData&, EvaporatorArguments& a) {
             a.plateInlet = -50;
             a.plateOutlet = -59.9;
         },
         false},
    };
    for (const auto& c : cases) {
        DesignedBrineChiller();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateFlowRate = 10;
        EvaporatorArguments args;
        c.prepare(d, args);
        const int lastSlot = c.capacityRating ? 16 : 14;
        for (int slot = 1; slot <= lastSlot; ++slot) dravomant::Run().DutyResults[static_cast<std::size_t>(slot)] = 7;
        const ValueCell rated = c.capacityRating
                                    ? EvaporatorSolveCapacity(args.cells, d.PlateNumberOfPlates, RatedPlateEnd::Outlet)
                                    : EvaporatorSolveEvapTemp(args.cells, d.PlateNumberOfPlates);
        EXPECT_TRUE(rated.IsEmpty()) << c.what;
        for (int slot = 1; slot <= lastSlot; ++slot) EXPECT_EQ(EvapSlot(slot), 0) << c.what << ", slot " << slot;
        EXPECT_TRUE(Recorded(3)) << c.what;
        EXPECT_EQ(Recorded(4), c.records104) << c.what;
    }
}

// The stored evaporator rating's unit, 4KK-60, ammonia chilling water from 12 to 6 °C, set up as
// the driver sets up its evaporating-temperature rating of `duty` [W].
void LoadAmmoniaWaterChiller(double duty) {
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.Operation = 2;
    d.Capacity = duty;
    d.PlateInletTemp = 12;
    d.PlateOutletTemp = 7;
    d.PlateDynViscosity = 0.00131;
    d.PlateDensity = 999.7;
    d.PlateSpecHeat = 4192;
    d.PlateConduct = 0.58;
    d.PlateMaxPressDrop = MissingValue;
    d.PlateNumberOfPlates = 60;
    d.ShellMediumNo = 1;
    d.ShellCondTemp = 35;
    d.ShellEvapTemp = 6.9;
}

// Whether the unit carries `duty` [W] evaporating at `evapTemp` [°C]: the trial the rating
// evaluates, formed here from the public trial, not from the search under test.
bool CarriesTheDuty(EvaporatorArguments& args, double plates, double duty, double evapTemp) {
    TransferData& d = dravomant::Run().Transfer;
    const double inlet = Num(d.PlateInletTemp), outlet = Num(d.PlateOutletTemp);
    EvaporatorBasis basis = PrepareEvaporator(args.cells);
    basis.plateFlow = duty / (Num(d.PlateSpecHeat) * (inlet - outlet));
    d.ShellEvapTemp = evapTemp;
    basis.enhancement = BoilingEnhancementFactor(0, d.Size, LmtdToEvaporatingTemperature(inlet, outlet, evapTemp));
    EvaporatorTrialState trial;
    RunEvaporatorTrial(args.cells, basis, plates, duty, false, trial);
    return Num(d.ShellEvapTemp) == evapTemp && trial.meanTempDiff > 0 && trial.transferable >= duty;
}

// Whether the evaporating-temperature rating of the unit in the run state has a result exactly
// where a scan of its range (the medium's lowest to the plate outlet less 0.1 K) in steps of
// 0.01 K finds the unit carrying the duty; one that carries it at the warm end already is rated
// there, at the pinch. `load` sets the run state up for the duty. Returns whether the rating had
// a result.
template <class Load>
bool RatedWhereTheFineScanCarries(const Load& load, double plates, double duty, const std::string& what) {
    load(duty);
    EvaporatorArguments args;
    const int medium = static_cast<int>(Num(dravomant::Run().Transfer.ShellMediumNo));
    const double highest = Num(dravomant::Run().Transfer.PlateOutletTemp) - 0.1;
    const double lowest = std::max(MinEvaporatingTemperature(medium), SaturationTableSpan(static_cast<std::int16_t>(medium))->lowest);
    bool carried = false;
    const bool carriedAtTheStart = CarriesTheDuty(args, plates, duty, highest);
    for (int k = 1; !carried && highest - 0.01 * k >= lowest - 1e-9; ++k) {
        carried = CarriesTheDuty(args, plates, duty, std::max(highest - 0.01 * k, lowest));
    }
    load(duty);
    dravomant::Run().Transfer.PlateNumberOfPlates = plates;
    EvaporatorArguments rating;
    const bool result = !EvaporatorSolveEvapTemp(rating.cells, dravomant::Run().Transfer.PlateNumberOfPlates).IsEmpty();
    EXPECT_EQ(result, carried || carriedAtTheStart) << what << ", " << duty << " W";
    if (carriedAtTheStart && result) {
        EXPECT_NEAR(EvapSlot(kEvapSlotRated), RoundHalfEven(highest, 2), 1e-9) << what << ": at the pinch";
    }
    return result;
}

// The unit's transfer at a given duty peaks near -38.25 °C and falls again the colder it
// evaporates: an evaporating-temperature rating has a result wherever a scan of its whole range
// in steps of 0.01 K finds the unit carrying the duty, and none elsewhere. Work is counted: 13 duties, some 5,700 trials each.
TEST(EvaporatorSolveEvapTemp, AResultWhereverAFineScanFindsTheUnitCarryingTheDuty) {
    const double duties[] = {1000e3,    1400e3,    1500e3,    1550e3,    1560e3,    1564e3,   1565e3,
                             1565.22e3, 1565.4e3,  1565.6e3,  1566e3,    1570e3,    1600e3};
    for (const double duty : duties) RatedWhereTheFineScanCarries(LoadAmmoniaWaterChiller, 60, duty, "4KK-60 ammonia");
}

// The same for the brine chiller designed with one, two and three plate passes (no limit), each
// rated from a thousandth to a thousand times its duty (the brine's flow in proportion). Work is
// counted: three units, fourteen duties.
TEST(EvaporatorSolveEvapTemp, AResultWhereverAFineScanFindsADesignedUnitCarryingTheDuty) {
    int results = 0;
    for (const double passes : {1.0, 2.0, 3.0}) {
        const auto load = [&](double duty) {
            LoadBrineChiller();
            TransferData& d = dravomant::Run().Transfer;
            d.PlateNumberOfPasses = passes;
            d.PlateMaxPressDrop = MissingValue;
            d.Capacity = duty;
        };
        load(kBrineDuty);
        EvaporatorArguments design;
        const double plates = Num(EvaporatorDesign(design.cells));
        ASSERT_GT(plates, 0) << passes << " passes";
        const auto rate = [&](double duty) {
            load(duty);
            TransferData& d = dravomant::Run().Transfer;
            d.Operation = 2;
            d.ShellEvapTemp = Num(d.PlateOutletTemp) - 0.1;
            d.PlateMaxPressDrop = MissingValue;
        };
        for (const double factor : {0.001, 0.01, 0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 5.0, 10.0, 20.0, 40.0, 100.0, 1000.0}) {
            results += RatedWhereTheFineScanCarries(rate, plates, factor * kBrineDuty,
                                                    std::to_string(passes) + " passes") ? 1 : 0;
        }
    }
    // Both answers occur: the scan decides something.
    EXPECT_GT(results, 0);
    EXPECT_LT(results, 42);
}

// The brine chiller's unit (76 plates) evaporating refrigerant `medium` at the middle of its
// saturation table, the liquid arriving saturated there, the brine entering 10 K above at
// `plateFlow` [kg/s].
struct MediumEvaporator {
    int medium;
    double evapTemp, plateInlet;
};
MediumEvaporator EvaporatorOfMedium(int medium) {
    const std::optional<TemperatureSpan> span = SaturationTableSpan(static_cast<std::int16_t>(medium));
    const double evapTemp = (span->lowest + span->highest) / 2;
    return {medium, evapTemp, evapTemp + 10};
}
void LoadMediumEvaporator(const MediumEvaporator& e, double plateFlow) {
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellMediumNo = e.medium;
    d.ShellEvapTemp = e.evapTemp;
    d.ShellCondTemp = MissingValue;
    d.PlateInletTemp = e.plateInlet;
    d.PlateFlowRate = plateFlow;
    d.PlateNumberOfPlates = 76;
    d.PlateMaxPressDrop = MissingValue;
    d.Operation = 2;
}

// The capacity rating of the medium's evaporator from the plate temperatures handed in [°C] (one
// of them missing): the capacity [W] and the plate temperatures it rated with, unrounded.
struct RatedPoint {
    double capacity, inlet, outlet;
};
std::optional<RatedPoint> RateMediumEvaporator(const MediumEvaporator& e, double plateFlow, double inlet,
                                               double outlet) {
    LoadMediumEvaporator(e, plateFlow);
    EvaporatorArguments args;
    args.plateInlet = inlet;
    args.plateOutlet = outlet;
    // The plate temperature handed in missing is the one rated.
    const RatedPlateEnd solves = IsGiven(inlet) ? RatedPlateEnd::Outlet : RatedPlateEnd::Inlet;
    if (EvaporatorSolveCapacity(args.cells, dravomant::Run().Transfer.PlateNumberOfPlates, solves).IsEmpty()) {
        return std::nullopt;
    }
    return RatedPoint{Num(dravomant::Run().Transfer.Capacity), Num(args.plateInlet), Num(args.plateOutlet)};
}

// The number of operating points of the medium's evaporator with the plate outlet given, by a
// scan of the capacities 10 times as fine as the rating's, 400 to each factor of 10 from a
// millionth of the range to its end (the inlet at 1000 °C): the sign changes of Q_t − Q between
// neighbouring states the trial can form, from the public trial.
int OperatingPointsWithTheOutletGiven(const MediumEvaporator& e, double plateFlow, double outlet) {
    LoadMediumEvaporator(e, plateFlow);
    EvaporatorArguments args;
    args.plateOutlet = outlet;
    EvaporatorBasis basis = PrepareEvaporator(args.cells);
    basis.plateFlow = plateFlow;
    basis.enhancement = 1;
    const double perKelvin = plateFlow * 3750;
    const double end = perKelvin * (1000 - outlet);
    int count = 0;
    std::optional<double> before;
    const int steps = 6 * 400;
    for (int k = 0; k <= steps; ++k) {
        const double q = end * std::pow(10.0, -6.0 + 6.0 * k / steps);
        args.plateInlet = outlet + q / perKelvin;
        std::optional<double> margin;
        try {
            EvaporatorTrialState trial;
            RunEvaporatorTrial(args.cells, basis, 76, q, false, trial);
            margin = trial.transferable - q;
        } catch (const RunTimeError&) {
        }
        if (margin && before && (*margin > 0) != (*before > 0)) ++count;
        before = margin;
    }
    return count;
}

// A capacity rating with the outlet given states the operating point that the rating with the
// inlet given, reaching that outlet, states, wherever a fine scan finds that point the only one
// along the capacities: for every refrigerant, at three plate flows. Work is counted: 23
// refrigerants, three flows, two ratings and a scan of 2,401 states each.
TEST(EvaporatorSolveCapacity, FromTheOutletTheOperatingPointFromTheInletWhereverItIsTheOnlyOne) {
    int unique = 0;
    for (int medium = 1; medium <= 23; ++medium) {
        const MediumEvaporator e = EvaporatorOfMedium(medium);
        for (const double plateFlow : {2.0, 10.0, 40.0}) {
            const std::string what = "refrigerant " + std::to_string(medium) + ", " + std::to_string(plateFlow) + " kg/s";
            const std::optional<RatedPoint> fromInlet = RateMediumEvaporator(e, plateFlow, e.plateInlet, MissingValue);
            ASSERT_TRUE(fromInlet) << what;
            // A pinch (the brine leaving 0.1 K above evaporating) is no crossing of the two.
            if (fromInlet->outlet < e.evapTemp + 0.1 + 1e-9) continue;
            const int points = OperatingPointsWithTheOutletGiven(e, plateFlow, fromInlet->outlet);
            ASSERT_GE(points, 1) << what << ": the inlet-given point is one";
            if (points != 1) continue;
            ++unique;
            const std::optional<RatedPoint> fromOutlet =
                RateMediumEvaporator(e, plateFlow, MissingValue, fromInlet->outlet);
            ASSERT_TRUE(fromOutlet) << what;
            EXPECT_NEAR(fromOutlet->capacity, fromInlet->capacity, 1e-6 * fromInlet->capacity) << what;
            EXPECT_NEAR(fromOutlet->inlet, e.plateInlet, 1e-6) << what;
        }
    }
    EXPECT_GT(unique, 0) << "the scan decides something";
}

}  // namespace
}  // namespace dravomant::testing

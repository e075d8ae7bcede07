// The one rating of two single-phase streams: the table of performance cases, the liquid/gas
// cases, what a rating works from, and the search for the operating point on units whose
// coefficient is fixed, where counter flow has a closed solution (the effectiveness of the
// unit's transfer units).
#include "duties/common/single_phase_rating.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/units.h"
#include "base/numbers.h"
#include "duties/common/output_steps.h"
#include "duties/common/stated_values.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

constexpr double M = MissingValue;

TEST(CaseUnknowns, EachCaseSolvesTwoValuesOfTheTable) {
    struct Case {
        int ratedCase;
        StreamValue first, second;
    };
    const Case cases[] = {
        {1, kHotOut, kColdOut},   {2, kHotIn, kColdIn},     {3, kHotIn, kColdOut},   {4, kHotOut, kColdIn},
        {5, kColdOut, kColdFlow}, {6, kColdIn, kColdFlow},  {7, kHotOut, kHotFlow},  {8, kHotIn, kHotFlow},
        {9, kHotOut, kColdFlow},  {10, kHotIn, kColdFlow},  {11, kColdOut, kHotFlow}, {12, kColdIn, kHotFlow},
    };
    for (const auto& c : cases) {
        const auto unknowns = CaseUnknowns(c.ratedCase);
        EXPECT_EQ(unknowns[0], c.first) << "case " << c.ratedCase;
        EXPECT_EQ(unknowns[1], c.second) << "case " << c.ratedCase;
        // The case of values missing exactly there (and no other) is the case itself.
        StreamValues values{80, 60, 20, 40, 3, 3};
        values[unknowns[0]] = M;
        values[unknowns[1]] = M;
        EXPECT_EQ(PerfCaseOf(values), c.ratedCase);
    }
    EXPECT_EQ(RatedCase(0), 1) << "no case matches: both outlets from both inlets";
    EXPECT_EQ(RatedCase(7), 7);
    EXPECT_EQ(RatedCase(13), 1);
}

TEST(LiquidGasRatedCase, TheFirstGivenPairDecides) {
    struct Case {
        const char* what;
        StreamValues values;
        int ratedCase;
    };
    const Case cases[] = {
        {"all four given: both inlets", {150, 60, 20, 26, 0.5, 2}, 1},
        {"both inlets", {150, M, 20, M, 0.5, 2}, 1},
        {"the hot inlet and the cold outlet", {150, 60, M, 26, 0.5, 2}, 4},
        {"the hot outlet and the cold inlet", {M, 60, 20, 26, 0.5, 2}, 3},
        {"only outlets", {M, 60, M, 26, 0.5, 2}, 0},
        {"only the hot inlet", {150, M, M, M, 0.5, 2}, 0},
        {"a value at 1E+34 is not given", {1e34, 60, M, 26, 0.5, 2}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LiquidGasRatedCase(c.values), c.ratedCase) << c.what;
}

// The transfer data of a rating with the values of the hot and the cold stream on their sides.
void SetStreams(TransferData& d, const StreamValues& v, bool shellHot) {
    d.HotSide = shellHot ? 2 : 1;
    (shellHot ? d.ShellInletTemp : d.PlateInletTemp) = v[kHotIn];
    (shellHot ? d.ShellOutletTemp : d.PlateOutletTemp) = v[kHotOut];
    (shellHot ? d.PlateInletTemp : d.ShellInletTemp) = v[kColdIn];
    (shellHot ? d.PlateOutletTemp : d.ShellOutletTemp) = v[kColdOut];
    (shellHot ? d.ShellFlowRate : d.PlateFlowRate) = v[kHotFlow];
    (shellHot ? d.PlateFlowRate : d.ShellFlowRate) = v[kColdFlow];
}

// Given both flows, a two-stream rating works from the first pair of temperatures given, in the
// order both inlets, hot inlet and cold outlet, hot outlet and cold inlet, both outlets; it solves
// the capacity and every other temperature, which are set aside where the input holds them. With a
// flow left out it sets aside nothing: the heat balance completes that flow first.
TEST(TwoStreamValuesSolved, ThePairWorkedFromAndWhatIsSetAside) {
    using Members = std::vector<ValueCell TransferData::*>;
    struct Case {
        const char* what;
        bool shellHot;
        StreamValues values;  // hot in, hot out, cold in, cold out, hot flow, cold flow
        double capacity;
        Members solved;
    };
    const Case cases[] = {
        {"all six and a capacity: both inlets", false, {80, 60, 20, 40, 3, 3}, 250,
         {&TransferData::Capacity, &TransferData::PlateOutletTemp, &TransferData::ShellOutletTemp}},
        {"the hot inlet and both outlets: hot inlet and cold outlet", false, {80, 60, M, 40, 3, 3}, M,
         {&TransferData::Capacity, &TransferData::PlateOutletTemp}},
        {"the shell side hot, the hot outlet and both cold temperatures: hot outlet and cold inlet", true,
         {M, 60, 20, 40, 3, 3}, M, {&TransferData::Capacity, &TransferData::PlateOutletTemp}},
        {"both outlets alone", false, {M, 60, M, 40, 3, 3}, M, {&TransferData::Capacity}},
        {"the hot stream's temperatures alone: no pair", false, {80, 60, M, M, 3, 3}, 250, {&TransferData::Capacity}},
        {"a temperature at 1E+34 is none", false, {80, 60, 1e34, 40, 3, 3}, M,
         {&TransferData::Capacity, &TransferData::PlateOutletTemp}},
        {"the cold flow left out: the balance completes it", false, {80, 60, 20, 40, 3, M}, 250, {}},
    };
    for (const auto& c : cases) {
        TransferData d;
        SetStreams(d, c.values, c.shellHot);
        d.Capacity = c.capacity;
        EXPECT_EQ(TwoStreamValuesSolved(d), c.solved) << c.what;
    }
    EXPECT_EQ(TemperaturePairWorkedFrom({80, 60, 20, 40, 3, 3})->ratedCase, 1);
    EXPECT_EQ(TemperaturePairWorkedFrom({80, 60, M, 40, 3, 3})->ratedCase, 4);
    EXPECT_EQ(TemperaturePairWorkedFrom({M, 60, 20, 40, 3, 3})->ratedCase, 3);
    EXPECT_EQ(TemperaturePairWorkedFrom({M, 60, M, 40, 3, 3})->ratedCase, 2);
    EXPECT_FALSE(TemperaturePairWorkedFrom({M, M, 20, 40, 3, 3}));
}

TEST(SinglePhaseRatingDescribed, TheCaseHasWhatItWorksFrom) {
    using Duty = SinglePhaseDuty;
    struct Case {
        const char* what;
        Duty duty;
        StreamValues values;
        bool described;
    };
    const Case cases[] = {
        {"both inlets and flows", Duty::LiquidLiquid, {80, M, 20, M, 3, 3}, true},
        {"outlets left in do not count", Duty::LiquidLiquid, {80, 10, 20, 95, 3, 3}, true},
        {"a hot inlet at the cold inlet", Duty::LiquidLiquid, {20, M, 20, M, 3, 3}, false},
        {"a flow of 0", Duty::LiquidLiquid, {80, M, 20, M, 0, 3}, false},
        {"a small flow is a flow", Duty::LiquidLiquid, {80, M, 20, M, 0.004, 3}, true},
        {"case 6: the hot stream given whole, the cold outlet", Duty::LiquidLiquid, {80, 60, M, 40, 3, M}, true},
        {"case 6 with a hot stream that warms", Duty::LiquidLiquid, {60, 80, M, 40, 3, M}, false},
        {"case 2 with outlets that cross", Duty::LiquidLiquid, {M, 40, M, 50, 3, 3}, true},
        {"a flow missing and no temperature: no case", Duty::LiquidLiquid, {80, 60, 20, 40, M, 3}, false},
        {"liquid/gas: both inlets", Duty::LiquidGas, {150, M, 20, M, 0.55, 2}, true},
        {"liquid/gas: the hot inlet and the cold outlet", Duty::LiquidGas, {150, M, M, 26.04, 0.55, 2}, true},
        {"liquid/gas: the hot outlet and the cold inlet", Duty::LiquidGas, {M, 59.09, 20, M, 0.55, 2}, true},
        {"liquid/gas: a cold outlet above the hot inlet", Duty::LiquidGas, {150, M, M, 151, 0.55, 2}, false},
        {"liquid/gas: a hot outlet below the cold inlet", Duty::LiquidGas, {M, 19, 20, M, 0.55, 2}, false},
        {"liquid/gas: a flow missing", Duty::LiquidGas, {150, M, 20, M, M, 2}, false},
        {"liquid/gas: only outlets", Duty::LiquidGas, {M, 59, M, 26, 0.55, 2}, false},
    };
    for (const auto& c : cases) {
        for (const bool shellHot : {false, true}) {
            TransferData d;
            SetStreams(d, c.values, shellHot);
            EXPECT_EQ(SinglePhaseRatingDescribed(c.duty, d), c.described)
                << c.what << (shellHot ? ", shell side hot" : ", plate side hot");
        }
    }
}

// A unit of fixed U·A in counter flow (equal pass counts).
SinglePhaseUnit FixedUnit(double overallTimesArea, bool unequalPasses = false) {
    return {.overall = [=](double, double) { return overallTimesArea; }, .area = 1, .unequalPasses = unequalPasses};
}

// The heat a counter-flow unit of U·A transfers between two streams of m·cp hotRate and coldRate
// [W/K] entering at hotIn and coldIn [°C]: the effectiveness of its transfer units times what
// the smaller stream can carry.
double CounterflowDuty(double overallTimesArea, double hotRate, double coldRate, double hotIn, double coldIn) {
    const double smaller = std::min(hotRate, coldRate);
    const double ratio = smaller / std::max(hotRate, coldRate);
    const double units = overallTimesArea / smaller;
    const double effectiveness = ratio == 1 ? units / (1 + units)
                                            : (1 - std::exp(-units * (1 - ratio))) /
                                                  (1 - ratio * std::exp(-units * (1 - ratio)));
    return effectiveness * smaller * (hotIn - coldIn);
}

constexpr double kWaterCp = 4190;  // J/(kg·K), both streams in these tests

TEST(FindSinglePhaseOperatingPoint, TheWorkedExample) {
    // Each stream 12570 W/K, U·A 12570 W/K: one transfer unit, effectiveness 1/2.
    const auto point = FindSinglePhaseOperatingPoint(1, {80, M, 20, M, 3, 3}, kWaterCp, kWaterCp, FixedUnit(12570));
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->exchanged, 377100, 0.01);
    EXPECT_NEAR(point->streams[kHotOut], 50, 1e-6);
    EXPECT_NEAR(point->streams[kColdOut], 50, 1e-6);
    EXPECT_NEAR(point->meanTempDiff, 30, 1e-6);
    EXPECT_FALSE(point->pinch);
    EXPECT_EQ(point->overall, 12570);
}

// The operating point of case 1 (both inlets and flows) is a solution of every other case, and
// with a fixed coefficient in counter flow the only one: each case given the other four values
// of that point finds it.
TEST(FindSinglePhaseOperatingPoint, EveryCaseFindsThePointOfBothInletsAndFlows) {
    struct Unit {
        const char* what;
        double overallTimesArea;
        double hotFlow, coldFlow;
    };
    const Unit units[] = {
        {"a small unit, the hot stream the smaller", 5000, 1.5, 3},
        {"a large unit, the cold stream the smaller", 60000, 6, 2},
        {"outlets that cross: a long unit with equal streams", 100000, 3, 3},
    };
    for (const auto& u : units) {
        const double hotRate = u.hotFlow * kWaterCp, coldRate = u.coldFlow * kWaterCp;
        const double duty = CounterflowDuty(u.overallTimesArea, hotRate, coldRate, 90, 15);
        const StreamValues truth{90, 90 - duty / hotRate, 15, 15 + duty / coldRate, u.hotFlow, u.coldFlow};
        for (int ratedCase = 1; ratedCase <= 12; ++ratedCase) {
            StreamValues given = truth;
            for (const StreamValue unknown : CaseUnknowns(ratedCase)) given[unknown] = M;
            const auto point =
                FindSinglePhaseOperatingPoint(ratedCase, given, kWaterCp, kWaterCp, FixedUnit(u.overallTimesArea));
            const std::string what = std::string(u.what) + ", case " + std::to_string(ratedCase);
            ASSERT_TRUE(point) << what;
            EXPECT_FALSE(point->pinch) << what;
            EXPECT_NEAR(point->exchanged, duty, 1e-6 * duty) << what;
            for (int i = 0; i < 6; ++i) {
                EXPECT_NEAR(point->streams[static_cast<std::size_t>(i)], truth[static_cast<std::size_t>(i)],
                            1e-5 * std::fabs(truth[static_cast<std::size_t>(i)]))
                    << what << ", value " << i;
            }
            // Each stream carries the duty, and U·A·ΔTm transfers it.
            const auto& s = point->streams;
            EXPECT_NEAR((s[kHotIn] - s[kHotOut]) * s[kHotFlow] * kWaterCp, point->exchanged, 1e-6 * duty) << what;
            EXPECT_NEAR((s[kColdOut] - s[kColdIn]) * s[kColdFlow] * kWaterCp, point->exchanged, 1e-6 * duty) << what;
            EXPECT_NEAR(u.overallTimesArea * point->meanTempDiff, point->exchanged, 1e-6 * duty) << what;
        }
    }
}

TEST(FindSinglePhaseOperatingPoint, BothInletsAndFlowsHaveAPointForEveryPositiveFlowPair) {
    // From a trickle against a flood to the reverse, in a short unit and in one far longer than
    // either stream needs, equal passes and unequal ones.
    for (const bool unequalPasses : {false, true}) {
        for (const double overallTimesArea : {50.0, 5000.0, 5e6}) {
            for (const double hotFlow : {0.001, 0.08, 1.0, 7.28, 300.0}) {
                for (const double coldFlow : {0.001, 0.08, 0.1, 0.12, 0.15, 0.2, 7.28, 300.0}) {
                    const auto point = FindSinglePhaseOperatingPoint(1, {102.8, M, 24.3, M, hotFlow, coldFlow},
                                                                     kWaterCp, 4180,
                                                                     FixedUnit(overallTimesArea, unequalPasses));
                    const std::string what = "U·A " + std::to_string(overallTimesArea) + ", flows " +
                                             std::to_string(hotFlow) + " and " + std::to_string(coldFlow) +
                                             (unequalPasses ? ", unequal passes" : "");
                    ASSERT_TRUE(point) << what;
                    const double most = std::min(hotFlow * kWaterCp, coldFlow * 4180) * (102.8 - 24.3);
                    EXPECT_GT(point->exchanged, 0) << what;
                    EXPECT_LE(point->exchanged, most) << what;
                    EXPECT_NEAR(overallTimesArea * point->meanTempDiff, point->exchanged,
                                1e-6 * point->exchanged + 2e-3)
                        << what;
                    EXPECT_GE(point->streams[kHotOut], 24.3) << what;
                    EXPECT_LE(point->streams[kColdOut], 102.8) << what;
                    if (!unequalPasses) {
                        const double duty = CounterflowDuty(overallTimesArea, hotFlow * kWaterCp, coldFlow * 4180,
                                                            102.8, 24.3);
                        EXPECT_NEAR(point->exchanged, duty, 1e-6 * duty) << what;
                    }
                }
            }
        }
    }
}

TEST(FindSinglePhaseOperatingPoint, APackThatClosesTheEndDifferenceStatesThePinch) {
    // 0.01 kg/s of cold water against 3 kg/s of hot in a unit of 1 MW/K: the cold water leaves at
    // the hot inlet to within what a double resolves.
    const auto point = FindSinglePhaseOperatingPoint(1, {80, M, 20, M, 3, 0.01}, kWaterCp, kWaterCp, FixedUnit(1e6));
    ASSERT_TRUE(point);
    EXPECT_TRUE(point->pinch);
    const double carried = 0.01 * kWaterCp * 60;
    EXPECT_NEAR(point->exchanged, carried, 1e-6 * carried);
    EXPECT_NEAR(point->streams[kColdOut], 80, 1e-9);
    // The mean difference at which the unit's own U·A transfers the duty.
    EXPECT_DOUBLE_EQ(point->meanTempDiff, point->exchanged / 1e6);
    EXPECT_EQ(point->overall, 1e6);
}

TEST(FindSinglePhaseOperatingPoint, CrossingOutletsNextToWhereTheEndsOpen) {
    // Case 2 with the hot outlet 10 K below the cold outlet (2 and 3 kg/s): heat flows at both
    // ends only from a duty of 10 K × 12570 W/K = 125.7 kW on, where the unit transfers nothing
    // yet. A unit of 70 kW/K balances at about 130 kW, before the first state scanned beyond
    // (6 % on), which already transfers more than the streams exchange.
    const StreamValues given{M, 40, M, 50, 2, 3};
    const auto point = FindSinglePhaseOperatingPoint(2, given, kWaterCp, kWaterCp, FixedUnit(7e4));
    ASSERT_TRUE(point);
    EXPECT_FALSE(point->pinch);
    const auto& s = point->streams;
    EXPECT_GT(s[kHotIn], 50);
    EXPECT_LT(s[kColdIn], 40);
    EXPECT_GT(point->exchanged, 125700);
    EXPECT_LT(point->exchanged, 125700 * std::pow(10.0, 1.0 / 40));
    EXPECT_NEAR(7e4 * point->meanTempDiff, point->exchanged, 1e-6 * point->exchanged);
    // A unit too short to warm the cold stream past the hot outlet at all has no operating point.
    EXPECT_FALSE(FindSinglePhaseOperatingPoint(2, given, kWaterCp, kWaterCp, FixedUnit(1000)));
    // A unit so long that it transfers more than the streams exchange from right beyond the start
    // to the end of the range: the start itself, a pinch. The streams exchange 125.7 kW there,
    // the hot stream (the smaller) entering at 40 + 125700/8380 = 55 °C and leaving at the cold
    // inlet, 40 °C; the mean difference is the one at which the unit transfers that duty.
    const auto start = FindSinglePhaseOperatingPoint(2, given, kWaterCp, kWaterCp, FixedUnit(1e9));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->pinch);
    EXPECT_NEAR(start->exchanged, 125700, 1e-6);
    EXPECT_NEAR(start->streams[kHotIn], 55, 1e-9);
    EXPECT_NEAR(start->streams[kColdIn], 40, 1e-9);
    EXPECT_DOUBLE_EQ(start->meanTempDiff, start->exchanged / 1e9);
}

// Both outlets given, the hot one at or below the cold one, solved for an inlet and a flow
// (cases 10 and 12) or an inlet and the other stream's inlet (case 8's hot stream): an end
// difference opens from the start of the search, where the unit transfers nothing, and right
// beyond it the unit transfers more than the streams exchange, since the counter-flow mean of
// an end difference ε falls only like 1/ln(1/ε). The operating point is the crossing from more to
// less further on, and the unit's counter-flow effectiveness at the point's inlets and flows
// reproduces its duty.
TEST(FindSinglePhaseOperatingPoint, OutletsThatMeetOrCrossHaveTheirOperatingPoint) {
    struct Case {
        const char* what;
        int ratedCase;
        StreamValues given;
        double overallTimesArea;
    };
    const Case cases[] = {
        // Cold water 20 → 50 °C; the hot stream leaving at 50 °C, 3 kg/s: its inlet and the cold flow.
        {"equal outlets, the hot inlet and the cold flow solved", 10, {M, 50, 20, 50, 3, M}, 12570},
        // A longer unit needs a hotter inlet: this one some 198 °C (the first 80 °C).
        {"equal outlets, a unit of twice the transfer units", 10, {M, 50, 20, 50, 3, M}, 25140},
        // Hot water 80 → 50 °C at 3 kg/s against the cold outlet at 50 °C: the cold inlet and the hot flow.
        {"equal outlets, the cold inlet and the hot flow solved", 12, {80, 50, M, 50, M, 3}, 12570},
        // The hot outlet 0.1 K below the cold one: the crossing from less to more lies within
        // 1E-100 K of where the hot end opens, far below what a double resolves.
        {"the hot outlet 0.1 K below the cold outlet", 12, {80, 49.9, M, 50, M, 3}, 12570},
        {"the hot outlet 0.1 K below the cold outlet, the hot inlet solved", 10, {M, 49.9, 20, 50, 3, M}, 12570},
    };
    for (const auto& c : cases) {
        const auto point = FindSinglePhaseOperatingPoint(c.ratedCase, c.given, kWaterCp, kWaterCp,
                                                         FixedUnit(c.overallTimesArea));
        ASSERT_TRUE(point) << c.what;
        EXPECT_FALSE(point->pinch) << c.what;
        const auto& s = point->streams;
        // Far from the start: a duty of hundreds of kilowatts, not one next to where an end opens.
        EXPECT_GT(point->exchanged, 1e5) << c.what;
        const double duty = CounterflowDuty(c.overallTimesArea, s[kHotFlow] * kWaterCp, s[kColdFlow] * kWaterCp,
                                            s[kHotIn], s[kColdIn]);
        EXPECT_NEAR(point->exchanged, duty, 1e-6 * duty) << c.what;
        EXPECT_NEAR(c.overallTimesArea * point->meanTempDiff, point->exchanged, 1e-6 * duty) << c.what;
        for (const StreamValue known : {kHotOut, kColdOut}) EXPECT_EQ(s[known], c.given[known]) << c.what;
    }
}

TEST(FindSinglePhaseOperatingPoint, EqualOutletsHaveNoOperatingPointWhateverTheUnitsLength) {
    // Case 2 with both streams leaving at 40 °C: the hot end opens from no duty on, and the heat
    // the unit transfers grows in proportion to the duty (both end differences do). A unit shorter
    // than the one that balances (12.57 kW/K for equal streams of 3 kg/s, some 10.2 kW/K for 2
    // against 3 kg/s) transfers less than the streams exchange at every duty, a longer one more:
    // no operating point, and none at next to no duty either.
    struct Case {
        const char* what;
        double hotFlow, coldFlow, overallTimesArea;
    };
    const Case cases[] = {
        {"equal streams, a short unit", 3, 3, 1000},
        {"equal streams, a unit of half the balancing length", 3, 3, 5000},
        {"the hot stream the smaller", 2, 3, 5000},
        {"the cold stream the smaller", 3, 2, 5000},
        {"a unit of 100 W/K", 3, 3, 100},
        // A unit longer than the balancing one transfers more than the streams exchange at every
        // duty: the balance is met only at no duty, where nothing is exchanged.
        {"equal streams, a long unit", 3, 3, 20000},
        {"equal streams, a unit of ten times the balancing length", 3, 3, 125700},
        {"the hot stream the smaller, a long unit", 2, 3, 20000},
        // Next to the balancing length (10.19 kW/K) the transfer stays a fixed multiple of the
        // duty down to the smallest duty: no jump of the mean where both ends fall below a
        // microkelvin, and no operating point there.
        {"the hot stream the smaller, 2 % short of the balancing length", 2, 3, 9990},
        {"the cold stream the smaller, 2 % beyond the balancing length", 3, 2, 10400},
    };
    for (const auto& c : cases) {
        const auto point = FindSinglePhaseOperatingPoint(2, {M, 40, M, 40, c.hotFlow, c.coldFlow}, kWaterCp,
                                                         kWaterCp, FixedUnit(c.overallTimesArea));
        EXPECT_FALSE(point) << c.what << ": " << (point ? point->exchanged : 0) << " W";
    }
}

// Equal outlets of a case 10 (the hot inlet and the cold flow solved): the cold water changes by
// 2 mK, so a trickle of it carries a fraction of a watt, far below a millionth of the range's end,
// and the search reaches down to where the hot inlet's change is first resolved to a millionth. A
// unit of 1 kW/K balances the streams at some 0.5 W, found there; where the unit cannot be formed
// below a cold flow of 2.4E-6 kg/s (2E-5 W, its coefficient none there), the edge of those flows is
// a crossing from less to more closer to the start than that resolved bound, no operating point:
// the answer is the balance further on, as for the unit that can be formed at every flow.
TEST(FindSinglePhaseOperatingPoint, EqualOutletsBalanceATrickleBelowAMillionthOfTheRange) {
    const StreamValues given = {M, 40, 39.998, 40, 3, M};
    const SinglePhaseUnit everywhere = FixedUnit(1000);
    const SinglePhaseUnit notAtATrickle{
        .overall = [](double, double coldFlow) { return coldFlow < 2.4e-6 ? 0.0 : 1000.0; }, .area = 1};
    for (const SinglePhaseUnit* unit : {&everywhere, &notAtATrickle}) {
        const auto point = FindSinglePhaseOperatingPoint(10, given, kWaterCp, kWaterCp, *unit);
        ASSERT_TRUE(point);
        EXPECT_GT(point->exchanged, 0.05);
        EXPECT_LT(point->exchanged, 1);
        EXPECT_FALSE(point->pinch);
        // The two duties meet to a milliwatt.
        EXPECT_NEAR(1000 * point->meanTempDiff, point->exchanged, 1e-3);
        EXPECT_NEAR(point->streams[kColdFlow] * kWaterCp * 0.002, point->exchanged, 1e-9 * point->exchanged);
    }
}

TEST(FindSinglePhaseOperatingPoint, TheRangeSearched) {
    // Case 3 of a unit that takes the hot stream (1 kg/s) from its unknown inlet down to 100 °C
    // against 20 °C cold water (10 kg/s): the longer the unit, the hotter the inlet it needs, and
    // from some 11.2 kW/K on it lies beyond 1000 °C, which the rating does not search.
    const auto hotInletFor = [](double overallTimesArea) {
        return FindSinglePhaseOperatingPoint(3, {M, 100, 20, M, 1, 10}, kWaterCp, kWaterCp,
                                             FixedUnit(overallTimesArea));
    };
    const auto within = hotInletFor(8800);
    ASSERT_TRUE(within);
    // The inlet the unit needs in counter flow, 599.63 °C: the hot stream, the smaller, leaves at
    // 100 = Th − ε·(Th − 20), so Th = (100 − 20·ε)/(1 − ε) with the effectiveness ε of 8800 W/K.
    const double effectiveness = CounterflowDuty(8800, kWaterCp, 10 * kWaterCp, 1, 0) / kWaterCp;
    const double hotInlet = (100 - 20 * effectiveness) / (1 - effectiveness);
    EXPECT_NEAR(within->streams[kHotIn], hotInlet, StatedTemperatureHalfUnit());
    EXPECT_FALSE(hotInletFor(12000)) << "a hot inlet beyond 1000 °C";

    // Case 5: the hot stream given whole (80 → 60 °C at 3 kg/s), the cold flow and outlet
    // unknown, the cold water entering at 59.9 °C. The cold flow at most 1000 times the hot flow,
    // that is a cold stream warming by no less than yLeast.
    const StreamValues given{80, 60, 59.9, M, 3, M};
    const double duty = 3 * kWaterCp * 20;
    const double yLeast = duty / (kWaterCp * kLargestFlowRatio * 3);
    // The unit that balances where the cold stream warms by y.
    const auto unitFor = [&](double y) {
        const double hotEnd = 80 - (59.9 + y), coldEnd = 60 - 59.9;
        return FixedUnit(duty * std::log(hotEnd / coldEnd) / (hotEnd - coldEnd));
    };
    const auto found = FindSinglePhaseOperatingPoint(5, given, kWaterCp, kWaterCp, unitFor(1.2 * yLeast));
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->streams[kColdFlow], kLargestFlowRatio * 3 / 1.2, 1e-5 * 2500);
    EXPECT_FALSE(FindSinglePhaseOperatingPoint(5, given, kWaterCp, kWaterCp, unitFor(0.8 * yLeast)))
        << "a cold flow beyond 1000 times the hot one";
}

TEST(FindSinglePhaseOperatingPoint, NoOperatingPoint) {
    struct Case {
        const char* what;
        int ratedCase;
        StreamValues given;
        double overallTimesArea;
    };
    const Case cases[] = {
        {"a unit without a coefficient", 1, {80, M, 20, M, 3, 3}, 0},
        {"a hot inlet at the cold inlet", 1, {20, M, 20, M, 3, 3}, 5000},
        {"a cold outlet at the hot inlet: no difference at the hot end", 4, {80, M, M, 80, 3, 3}, 5000},
        // Cold water 55 → 75 °C at 2 kg/s (168 kW) against a hot outlet of 70 °C: the unit of
        // 100 W/K carries it with no hot inlet up to 1000 °C (at most some 22 kW there).
        {"case 8 whose unit is too short for any hot flow", 8, {M, 70, 55, 75, M, 2}, 100},
        {"a case above the table", 13, {80, M, 20, M, 3, 3}, 5000},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(FindSinglePhaseOperatingPoint(c.ratedCase, c.given, kWaterCp, kWaterCp,
                                                   FixedUnit(c.overallTimesArea)))
            << c.what;
    }
}

TEST(StatedStreams, TheUnknownsAsSolvedToTwoDecimalsTheOthersAsGiven) {
    const StreamValues given{80.123, M, 20.0049, M, 0.006, 0.0149};
    SinglePhaseOperatingPoint point;
    point.streams = {80.123, 79.123456, 20.0049, 56.789123, 0.006, 0.0149};
    const StreamValues stated = StatedStreams(1, given, point);
    EXPECT_EQ(stated[kHotIn], 80.123);
    EXPECT_EQ(stated[kColdIn], 20.0049);
    EXPECT_EQ(stated[kHotFlow], 0.006);
    EXPECT_EQ(stated[kColdFlow], 0.0149);
    EXPECT_EQ(stated[kHotOut], 79.12);
    EXPECT_EQ(stated[kColdOut], 56.79);

    // The cold water leaving within a double of the hot inlet given with more decimals: its
    // hundredths would pass that inlet.
    point.streams = {56.3460542, 56.24, 2, 56.3460542, 11.86, 0.0254};
    const StreamValues pinched = StatedStreams(1, {56.3460542, M, 2, M, 11.86, 0.0254}, point);
    EXPECT_EQ(pinched[kColdOut], 56.3460542);
    EXPECT_EQ(pinched[kHotOut], 56.24);
    // A double short of it: at a pinch the stream leaves at the hot inlet, elsewhere to the
    // fewest decimals below it.
    point.streams[kColdOut] = std::nextafter(56.3460542, 0.0);
    point.pinch = true;
    EXPECT_EQ(StatedStreams(1, {56.3460542, M, 2, M, 11.86, 0.0254}, point)[kColdOut], 56.3460542);
    point.pinch = false;
    EXPECT_EQ(StatedStreams(1, {56.3460542, M, 2, M, 11.86, 0.0254}, point)[kColdOut], 56.346);
    // A cold inlet solved next to a cold outlet given with more decimals, no pinch: to the fewest
    // decimals that keep it below that outlet.
    point.streams = {40.001, 30.004, 20.0059, 20.0061, 3, 3};
    const StreamValues inletsClose = StatedStreams(2, {M, 30.004, M, 20.0061, 3, 3}, point);
    EXPECT_EQ(inletsClose[kColdIn], 20.006) << "not above the cold outlet given";
    EXPECT_EQ(inletsClose[kHotIn], 40);

    point.streams = {80, 60, 20, 40, 3, 2.98765};
    const StreamValues flowSolved = StatedStreams(9, {80, M, 20, 40, 3, M}, point);
    EXPECT_EQ(flowSolved[kColdFlow], 2.99);
    EXPECT_EQ(flowSolved[kHotOut], 60);
}

// Each solved temperature whose hundredths would pass a given temperature it meets, given with
// more decimals, is stated at that given temperature: the hot stream leaving no hotter than it
// enters nor colder than the cold one enters, entering no colder than it leaves nor than the cold
// one leaves, and the cold stream likewise.
TEST(StatedStreams, ASolvedTemperatureRoundedPastAGivenOneIsStatedAtIt) {
    struct Case {
        const char* what;
        int ratedCase;
        StreamValues solved;  // the operating point; the case's unknowns missing in what is given
        StreamValue stated;
        double expected;
    };
    const Case cases[] = {
        {"the hot outlet at the hot inlet", 1, {79.996, 79.9959, 20, 20.0001, 0.02, 3}, kHotOut, 79.996},
        {"the hot outlet at the cold inlet", 1, {80, 20.0040001, 20.004, 20.4, 0.02, 3}, kHotOut, 20.004},
        {"the hot inlet at the hot outlet", 2, {40.0041, 40.004, 15, 25, 3, 3}, kHotIn, 40.004},
        {"the hot inlet at the cold outlet", 2, {50.0041, 45, 15, 50.004, 3, 3}, kHotIn, 50.004},
        {"the cold outlet at the hot inlet", 1, {56.346, 56.24, 2, 56.3459999, 11.86, 0.0254}, kColdOut, 56.346},
        {"the cold outlet at the cold inlet", 1, {80, 79.9999, 20.004, 20.0041, 3, 3}, kColdOut, 20.004},
        // 1 kg/s of hot water warms 100000 kg/s of cold by 0.0006 K (3KK-36/1/1): the hundredth
        // lands on the cold inlet and lies within the bound.
        {"the cold outlet's hundredth on the cold inlet", 1, {80, 23.32, 20, 20.0006, 1, 100000}, kColdOut, 20},
        {"the cold inlet at the cold outlet", 2, {40.001, 30.004, 20.0059, 20.006, 3, 3}, kColdIn, 20.006},
        {"the cold inlet at the hot outlet", 2, {45, 29.996, 29.9959, 35, 3, 3}, kColdIn, 29.996},
    };
    for (const auto& c : cases) {
        StreamValues given = c.solved;
        for (const StreamValue unknown : CaseUnknowns(c.ratedCase)) given[unknown] = M;
        SinglePhaseOperatingPoint point;
        point.streams = c.solved;
        const StreamValues stated = StatedStreams(c.ratedCase, given, point);
        EXPECT_EQ(stated[c.stated], c.expected) << c.what;
        // The temperatures stated keep the order in which heat flows from the hot stream to the
        // cold one.
        EXPECT_GE(stated[kHotIn], stated[kHotOut]) << c.what;
        EXPECT_GE(stated[kHotOut], stated[kColdIn]) << c.what;
        EXPECT_GE(stated[kHotIn], stated[kColdOut]) << c.what;
        EXPECT_GE(stated[kColdOut], stated[kColdIn]) << c.what;
    }
}

// The end of a rating's answer: the unknowns written back as stated into the sides the hot-side
// rule maps the streams to, and slots 2 and 3 taking each side's flow as it then stands (a solved
// one as stated, a given one as given).
TEST(StoreSinglePhaseRatingResults, TheStatedUnknownsWrittenBackAndTheFlowsAsTheyThenStand) {
    struct Case {
        const char* what;
        double hotSide;
        int ratedCase;
        StreamValues given, solved;
        double plateOutlet, shellOutlet, plateFlow, shellFlow;  // as they then stand
    };
    const Case cases[] = {
        {"the plate side hot, its outlet and the cold flow solved", 1, 9, {80, M, 20, 40, 3, M},
         {80, 60.004, 20, 40, 3, 3.00678}, 60, 40, 3, 3.01},
        {"the shell side hot, both outlets solved", 2, 1, {80, M, 20, M, 3, 2.5},
         {80, 55.557, 20, 49.999, 3, 2.5}, 50, 55.56, 2.5, 3},
    };
    for (const auto& c : cases) {
        testing::LoadWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.HotSide = c.hotSide;
        testing::SolverArguments args;
        const HotAndCold<LiquidSideCells> streams = HotAndColdOf(d.HotSide, args.cells.plate, args.cells.shell);
        WriteStreamValues(c.given, streams);
        SinglePhaseOperatingPoint point;
        point.streams = c.solved;
        point.meanTempDiff = 23.456;
        StoreSinglePhaseRatingResults(c.ratedCase, c.given, point, streams, args.cells,
                                      {
                                          .plates = 58,
                                          .platePressDrop = 12.3456,
                                          .shellPressDrop = 6.789,
                                          .area = 4.28288,
                                          .kValue = 1459.3,
                                          .actualFouling = 0.00012345678,
                                          .extraCapacity = 37.4,
                                      },
                                      ResultRounding::LiquidLiquid);
        EXPECT_NEAR(Num(d.PlateOutletTemp), c.plateOutlet, 0.005) << c.what;
        EXPECT_NEAR(Num(d.ShellOutletTemp), c.shellOutlet, 0.005) << c.what;
        EXPECT_NEAR(Num(d.PlateFlowRate), c.plateFlow, 0.005) << c.what;
        EXPECT_NEAR(Num(d.ShellFlowRate), c.shellFlow, 0.005) << c.what;
        EXPECT_EQ(testing::Slot(kSlotPlates), 58) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotPlateFlow), c.plateFlow, 0.005) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotShellFlow), c.shellFlow, 0.005) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotPlatePressDrop), 12.35, 0.005) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotShellPressDrop), 6.79, 0.005) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotArea), 4.3, 0.05) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotMeanTempDiff), 23.5, 0.05) << c.what << ": the point's ΔTm";
        EXPECT_NEAR(testing::Slot(kSlotKValue), 1459, 0.5) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotActualFouling), 0.00012346, 5e-9) << c.what;
        EXPECT_NEAR(testing::Slot(kSlotExtraCapacity), 37, 0.5) << c.what;
    }
}

// What the heat balance completed and a rating then solved is the rating's: the answer states it
// as the rating does, within the temperatures the rating works from as the answer states them.
// Hot water (plate side) entering at 79.996 °C as given, 0.01 kg/s of cold water from 20 °C: at
// the pinch the cold water leaves at the hot inlet. The hot flow completed from 250 kW over the
// hot inlet and 60 °C (2.98329 kg/s), the cold outlet beside it (20 + 250000/41.8 = 6000.86 °C)
// and then solved: stated at 79.996, and so after the completed values are stated (the hot flow
// at 2.98), not at its hundredths, 80. The hot inlet completed instead (79.99553 °C from 60 °C,
// 249.67 kW and 2.98 kg/s), stated at 80: the cold water leaving at it is stated at 80 as well.
TEST(StoreSinglePhaseRatingResults, ASolvedValueInPlaceOfACompletedOneIsTheRatingsAndMeetsTheOthersAsStated) {
    struct Case {
        const char* what;
        double hotInlet;                            // [°C]
        std::vector<ValueCell TransferData::*> completed;  // what the heat balance completed
        double coldOutlet;                          // as the answer states it
    };
    const Case cases[] = {
        {"the hot flow and the cold outlet completed", 79.996,
         {&TransferData::PlateFlowRate, &TransferData::ShellOutletTemp}, 79.996},
        {"the hot inlet completed", 79.99553, {&TransferData::PlateInletTemp}, 80},
    };
    for (const auto& c : cases) {
        testing::LoadWaterDuty();
        RunState& run = dravomant::Run();
        TransferData& d = run.Transfer;
        d.HotSide = 1;
        testing::SolverArguments args;
        const HotAndCold<LiquidSideCells> streams = HotAndColdOf(d.HotSide, args.cells.plate, args.cells.shell);
        const StreamValues given{c.hotInlet, 60, 20, 6000.86, 2.98329, 0.01};
        WriteStreamValues(given, streams);
        run.CompletedByBalance.fill(false);
        for (const auto value : c.completed) run.CompletedByBalance[ElementNumberOf(d, d.*value)] = true;
        SinglePhaseOperatingPoint point;
        point.streams = {c.hotInlet, 79.8, 20, std::nextafter(c.hotInlet, 0.0), 2.98329, 0.01};
        point.meanTempDiff = 2.7;
        point.pinch = true;
        StoreSinglePhaseRatingResults(1, given, point, streams, args.cells,
                                      {
                                          .plates = 36,
                                          .platePressDrop = 10.39,
                                          .shellPressDrop = 0.01,
                                          .area = 2.6,
                                          .kValue = 353,
                                          .actualFouling = 0,
                                          .extraCapacity = 0,
                                      },
                                      ResultRounding::LiquidLiquid);
        EXPECT_EQ(Num(d.ShellOutletTemp), c.coldOutlet) << c.what;
        EXPECT_EQ(Num(d.PlateOutletTemp), 79.8) << c.what;
        StateCompletedDutyValues();
        EXPECT_EQ(Num(d.ShellOutletTemp), c.coldOutlet) << c.what << ": stated as the rating states it";
        EXPECT_LE(Num(d.ShellOutletTemp), Num(d.PlateInletTemp)) << c.what << ": never past the hot inlet";
        EXPECT_EQ(Num(d.PlateInletTemp), c.coldOutlet) << c.what;
        const bool flowCompleted = run.CompletedByBalance[ElementNumberOf(d, d.PlateFlowRate)];
        EXPECT_EQ(Num(d.PlateFlowRate), flowCompleted ? 2.98 : 2.98329) << c.what;
    }
}

}  // namespace
}  // namespace dravomant

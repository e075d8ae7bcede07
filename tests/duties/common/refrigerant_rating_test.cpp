// What the condenser and evaporator ratings share: the plate stream that follows from a capacity
// and the capacities searched, the capacity search, the saturation-temperature search (also where
// the transfer peaks between scanned states), the temperature an answer states, the scale of a
// rating at a pinch and the vapour inlet a condenser computes with.
#include "duties/common/refrigerant_rating.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "duties/common/single_phase_rating.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "support/hottest_vapour.h"

namespace dravomant {
namespace {

// The hundredth nearest x inside the range searched; where none lies inside, the fewest further
// decimals that do. A hundredth a hair beyond the range's start (formed from the plate outlet
// ± 0.1 K) counts as inside; its end (the vapour inlet as given, a limit of the data) holds
// exactly.
TEST(StatedSaturationTemperature, TheHundredthNearestInsideTheRangeSearched) {
    struct Case {
        const char* what;
        double x, start, end, stated;  // the range searched from start to end
    };
    const Case cases[] = {
        {"the nearest hundredth inside the range", 35.2429, 30, 40, 35.24},
        {"rounded up inside the range", 35.2461, 30, 40, 35.25},
        {"an exact half goes to the even hundredth", 30.125, 30, 40, 30.12},
        {"a negative temperature", -12.3449, -50, 10, -12.34},
        {"the nearest hundredth just inside the top", 35.2429, 30.1, 35.245, 35.24},
        {"rounded above the top: the hundredth below it", 35.2452, 30.1, 35.2453, 35.24},
        {"rounded onto a top on a hundredth stays", 39.996, 30, 40, 40},
        {"at a top on a hundredth", 35.23, 30.1, 35.23, 35.23},
        {"at a vapour inlet a hair below a hundredth: the inlet itself", 35.23 - 1e-12, 30.1, 35.23 - 1e-12,
         35.23 - 1e-12},
        {"at an evaporating range's start a hair below a hundredth: that hundredth", -40.13 - 1e-12, -40.13 - 1e-12,
         -50, -40.13},
        {"at a data limit a hair above a hundredth, searched down to it: the limit itself", -49.99 + 1e-12, -40.1,
         -49.99 + 1e-12, -49.99 + 1e-12},
        {"rounded below the bottom: the hundredth above it", 30.1042, 30.1041, 40, 30.11},
        {"rounded below a negative bottom: the hundredth above it", -49.9951, -49.9952, -40, -49.99},
        {"at a bottom on a hundredth", 32.02, 32.02, 40, 32.02},
        {"at a bottom a hair above a hundredth: that hundredth", 32.02 + 1e-12, 32.02 + 1e-12, 40, 32.02},
        {"at a negative bottom a hair above a hundredth", -49.97 + 1e-12, -49.97 + 1e-12, -40, -49.97},
        {"a range holding no hundredth: the fewest decimals inside", 35.2452, 35.2451, 35.2453, 35.2452},
        {"a range holding no hundredth nor thousandth: four decimals", 35.2446, 35.2441, 35.2449, 35.2446},
        {"a range holding a thousandth but no hundredth", 35.2451, 35.2448, 35.2453, 35.245},
        {"a range of one temperature off the hundredths: that temperature", 0.1 - 1e-16, 0.1 - 1e-16, 0.1 - 1e-16,
         0.1 - 1e-16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatedSaturationTemperature(c.x, c.start, c.end), c.stated) << c.what;
    }
}

TEST(StatedSaturationTemperature, InsideTheRangeAndWithinHalfAHundredthWhereTheRangeHoldsOneBesideX) {
    // Ranges a few hundredths wide with ends off the hundredths, and x across each: the stated
    // temperature is the hundredth of the range nearest x, which lies within half a hundredth of
    // x wherever the range holds a hundredth on each side of it.
    for (const double lowest : {-49.9973, 0.0031, 35.2417}) {
        for (const double width : {0.0113, 0.0342}) {
            const double highest = lowest + width;
            const int firstHundredth = static_cast<int>(std::ceil(lowest * 100));
            const int lastHundredth = static_cast<int>(std::floor(highest * 100));
            for (int i = 0; i <= 1000; ++i) {
                const double x = lowest + width * i / 1000;
                double nearest = firstHundredth / 100.0;
                for (int k = firstHundredth; k <= lastHundredth; ++k) {
                    if (std::fabs(k / 100.0 - x) < std::fabs(nearest - x)) nearest = k / 100.0;
                }
                const double stated = StatedSaturationTemperature(x, lowest, highest);
                EXPECT_NEAR(stated, nearest, 1e-12) << x << " in [" << lowest << ", " << highest << "]";
                EXPECT_GE(stated, lowest) << x;
                EXPECT_LE(stated, highest) << x;
                if (x >= firstHundredth / 100.0 && x <= lastHundredth / 100.0) {
                    EXPECT_LE(std::fabs(stated - x), 0.005 + 1e-12) << x;
                }
            }
        }
    }
}

TEST(CondenserVapourTemp, AtMostAHundredKelvinAboveTheCondensingTemperature) {
    struct Case {
        const char* what;
        double given, condTemp, computed;
    };
    const Case cases[] = {
        {"given below the cap stays", 120, 35, 120},
        {"given at the cap stays", 135, 35, 135},
        {"ammonia given at 190 °C over Tc 35 °C", 190, 35, 135},
        {"given above the cap at a low Tc", 150, -20, 80},
        {"missing: taken at the cap", MissingValue, 35, 135},
        {"missing at a low Tc", MissingValue, -20, 80},
    };
    for (const auto& c : cases) EXPECT_EQ(CondenserVapourTemp(c.given, c.condTemp), c.computed) << c.what;
}

TEST(CondenserVapourTemp, TheVapourTablesHoldEveryVapourACondenserComputesWith) {
    // Over every refrigerant's saturation table the superheated-vapour tables reach at least
    // kMostCondenserSuperheat above the condensing temperature, so that the vapour a condenser
    // computes with is tabulated. Between two rows of a grid both sides are linear in Tc: steps
    // of 0.05 K with both ends of the table meet every row.
    for (std::int16_t medium = 1; medium <= 23; ++medium) {
        const std::optional<TemperatureSpan> span = SaturationTableSpan(medium);
        ASSERT_TRUE(span) << "refrigerant " << medium;
        const int steps = static_cast<int>(std::ceil((span->highest - span->lowest) / 0.05));
        for (int k = 0; k <= steps; ++k) {
            const double tc = k == steps ? span->highest : span->lowest + 0.05 * k;
            const std::optional<double> hottest = testing::HottestTabulatedVapour(medium, tc);
            ASSERT_TRUE(hottest) << "refrigerant " << medium;
            ASSERT_GE(*hottest, tc + kMostCondenserSuperheat) << "refrigerant " << medium << " at " << tc << " °C";
            ASSERT_GE(*hottest, CondenserVapourTemp(MissingValue, tc)) << "refrigerant " << medium << " at " << tc;
        }
    }
}

// Cooling water of 10 kg/s at 4186 J/(kg·K): 41.86 kW/K.
constexpr double kFlow = 10, kCp = 4186, kPerKelvin = kFlow * kCp;

RatedPlateStream Stream(bool solvesOutlet, bool warms, double knownTemp, double saturation) {
    return RatedPlateStream{kFlow, kCp, knownTemp, solvesOutlet, warms, saturation};
}

// A saturation-temperature rating starts 0.1 K beyond the plate outlet on the refrigerant's side.
TEST(SaturationNextToThePlate, TheApproachBeyondThePlateOutletOnTheRefrigerantsSide) {
    EXPECT_DOUBLE_EQ(SaturationNextToThePlate(DutyKind::Condenser, 30), 30.1) << "above a cooling medium's outlet";
    EXPECT_DOUBLE_EQ(SaturationNextToThePlate(DutyKind::Evaporator, 7), 6.9) << "below a cooled liquid's outlet";
}

// The temperature `ulps` units of the last place from t (below it for a negative count).
double UlpsFrom(double t, int ulps) {
    for (int i = 0; i < std::abs(ulps); ++i) t = std::nextafter(t, ulps > 0 ? 1e300 : -1e300);
    return t;
}

// A saturation-temperature rating's range starts next to the plate where its start lies at the
// temperature next to the plate within the rounding of the two, a few units of the last place
// on either side, and up to a microkelvin (a limit of the data at that temperature is that
// temperature); a start more than a microkelvin away (1.1 µK in the cases below) lies at a limit
// of the data. Propane's saturation table ends at 86.85 °C, beside a liquid leaving at 86.95 °C
// (86.85000000000001 next to it); water's vapour tables begin at 45.81 °C, beside cooling water
// leaving at 45.71 °C.
TEST(SaturationRangeStartOf, NextToThePlateWithinRoundingOnBothSides) {
    struct Case {
        const char* what;
        double start, nextToThePlate;
        SaturationRangeStart expected;
    };
    const auto next = SaturationRangeStart::NextToThePlate;
    const auto limit = SaturationRangeStart::AtALimitOfTheData;
    const double evaporating = SaturationNextToThePlate(DutyKind::Evaporator, 86.95);
    const double condensing = SaturationNextToThePlate(DutyKind::Condenser, 45.71);
    ASSERT_NE(evaporating, 86.85) << "the case this rule is for";
    std::vector<Case> cases = {
        {"propane's table end beside a liquid leaving at 86.95 °C", 86.85, evaporating, next},
        {"water's first vapour row beside water leaving at 45.71 °C", 45.81, condensing, next},
        {"0 °C beside a liquid leaving at 0.1 °C", 0, SaturationNextToThePlate(DutyKind::Evaporator, 0.1), next},
        {"a rounding's worth from 0 °C", 5e-17, 0, next},
        {"-60 °C beside cooling water leaving at -60.1 °C", -60, SaturationNextToThePlate(DutyKind::Condenser, -60.1),
         next},
    };
    for (const int ulps : {-8, -4, -2, -1, 1, 2, 4, 8}) {
        cases.push_back({"propane's table end a few units of the last place off", UlpsFrom(86.85, ulps), evaporating,
                         next});
        cases.push_back({"water's first row a few units of the last place off", UlpsFrom(45.81, ulps), condensing,
                         next});
    }
    for (const double away : {-0.9e-6, -1e-9, 1e-9, 0.9e-6}) {
        cases.push_back({"an evaporating range ending within a microkelvin of the plate", evaporating + away,
                         evaporating, next});
        cases.push_back({"a condensing range starting within a microkelvin of the plate", condensing + away,
                         condensing, next});
    }
    for (const double away : {-1e-3, -1.1e-6, 1.1e-6, 1e-3}) {
        cases.push_back({"an evaporating range ending at a table's limit short of the plate", evaporating + away,
                         evaporating, limit});
        cases.push_back({"a condensing range starting at a table's limit beyond the plate", condensing + away,
                         condensing, limit});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(SaturationRangeStartOf(c.start, c.nextToThePlate), c.expected)
            << c.what << ": start " << std::setprecision(17) << c.start << ", next to the plate " << c.nextToThePlate;
    }
}

// Two temperatures within a microkelvin of each other are one, on both sides of the band's edge,
// whichever is named first: a few units of the last place apart, a billionth, 0.9 µK; not 1.1 µK.
TEST(SameTemperature, WithinAMicrokelvinOnBothSidesOfTheBandsEdge) {
    for (const double t : {86.85, 45.81, -50.0, 314.48, 0.0}) {
        for (const double apart : {-0.9e-6, -1e-9, 0.0, 1e-9, 0.9e-6}) {
            EXPECT_TRUE(SameTemperature(t, t + apart)) << t << " and " << apart << " K from it";
            EXPECT_TRUE(SameTemperature(t + apart, t)) << t << " and " << apart << " K from it, the other way round";
        }
        for (const int ulps : {-8, 8}) EXPECT_TRUE(SameTemperature(t, UlpsFrom(t, ulps))) << t << ", " << ulps;
        for (const double apart : {-1.1e-6, 1.1e-6, 1e-3}) {
            EXPECT_FALSE(SameTemperature(t, t + apart)) << t << " and " << apart << " K from it";
            EXPECT_FALSE(SameTemperature(t + apart, t)) << t << " and " << apart << " K from it, the other way round";
        }
    }
}

// A range runs from its start towards its end; ends that meet, either way, are one temperature,
// the end (the limit that lies within the data), also an end up to a microkelvin short of the
// start; an end short of the start by more is no range. The examples: a condenser's cooling water
// leaving at 79.9 °C beside ammonia's table ending at 80 °C; an evaporator's brine leaving at
// -49.9 °C beside the table starting at -50 °C, and at -49.900000000000006 °C, a unit of the last
// place colder, which has -50.00000000000001 °C next to it; the vapour entering at 30.1 °C beside
// cooling water leaving at 30 °C.
TEST(SaturationRangeOf, EndsThatMeetWithinRoundingAreOneTemperature) {
    struct Case {
        const char* what;
        double start, end;
        bool rising;
        std::optional<double> oneTemperature;  // the range's one temperature; none: its own ends
        bool range;
    };
    const double condenserNext = SaturationNextToThePlate(DutyKind::Condenser, 79.9);
    const double evaporatorNext = SaturationNextToThePlate(DutyKind::Evaporator, -49.9);
    ASSERT_GE(condenserNext, 80) << "the case this rule is for";
    const double colderNext = SaturationNextToThePlate(DutyKind::Evaporator, UlpsFrom(-49.9, -1));
    ASSERT_LT(colderNext, -50) << "the case this rule is for";
    const Case cases[] = {
        {"a condensing range up to the vapour", 30.1, 35, true, std::nullopt, true},
        {"an evaporating range down to the table's end", 6.9, -50, false, std::nullopt, true},
        {"cooling water at 79.9 °C beside ammonia's table top", condenserNext, 80, true, 80, true},
        {"brine at -49.9 °C beside ammonia's table bottom", evaporatorNext, -50, false, -50, true},
        {"brine a unit of the last place colder", colderNext, -50, false, -50, true},
        {"cooling water a unit of the last place warmer",
         SaturationNextToThePlate(DutyKind::Condenser, UlpsFrom(79.9, 1)), 80, true, 80, true},
        {"the vapour at 30.1 °C beside water leaving at 30 °C",
         SaturationNextToThePlate(DutyKind::Condenser, 30), 30.1, true, 30.1, true},
        {"equal ends", 45, 45, true, 45, true},
        {"an end 4 units of the last place short", 45, UlpsFrom(45, -4), true, UlpsFrom(45, -4), true},
        {"an end 4 units of the last place short, falling", -45, UlpsFrom(-45, 4), false, UlpsFrom(-45, 4), true},
        {"an end a billionth of a kelvin short", 45, 45 - 1e-9, true, 45 - 1e-9, true},
        {"an end a billionth of a kelvin short, falling", -45, -45 + 1e-9, false, -45 + 1e-9, true},
        {"an end 1.1 microkelvin short", 45, 45 - 1.1e-6, true, std::nullopt, false},
        {"an end 1.1 microkelvin short, falling", -45, -45 + 1.1e-6, false, std::nullopt, false},
        {"an end 0.1 K short", 30.1, 30, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<SaturationRange> range = SaturationRangeOf(c.start, c.end, c.rising);
        ASSERT_EQ(range.has_value(), c.range) << c.what;
        if (!range) continue;
        if (c.oneTemperature) {
            EXPECT_EQ(range->start, *c.oneTemperature) << c.what;
            EXPECT_EQ(range->end, *c.oneTemperature) << c.what;
        } else {
            EXPECT_EQ(range->start, c.start) << c.what;
            EXPECT_EQ(range->end, c.end) << c.what;
        }
    }
}

TEST(SolvedPlateTemp, TheKnownTemperatureMovedByTheCapacity) {
    struct Case {
        const char* what;
        RatedPlateStream stream;
        double capacity, solved;
    };
    const Case cases[] = {
        {"a condenser's outlet warms towards Tc", Stream(true, true, 25, 35), 418600, 35},
        {"a condenser's inlet lies below its outlet", Stream(false, true, 30, 35), 418600, 20},
        {"an evaporator's outlet cools towards Te", Stream(true, false, 12, 2), 209300, 7},
        {"an evaporator's inlet lies above its outlet", Stream(false, false, 7, 2), 209300, 12},
        {"no capacity: the known temperature", Stream(true, true, 25, 35), 0, 25},
    };
    for (const auto& c : cases) EXPECT_NEAR(SolvedPlateTemp(c.stream, c.capacity), c.solved, 1e-12) << c.what;
}

TEST(SolvedPlateTemp, AStreamCarryingNothingPerKelvinIsARunTimeError) {
    RatedPlateStream noFlow = Stream(true, true, 25, 35);
    noFlow.flow = 0;
    EXPECT_THROW(SolvedPlateTemp(noFlow, 1000), RunTimeError);
}

// A solved plate temperature is stated to 0.01 K unless that puts it at or past the saturation
// temperature or past the plate temperature the rating works from, or at or short of a bound
// beyond which alone the unit can be formed: then to the fewest further decimals that keep it
// between them, and at the known temperature where it lies there.
TEST(StatedSolvedPlateTemp, ToAHundredthShortOfTheSaturationAndOnItsSideOfTheKnownTemperature) {
    constexpr double kNoBound = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        RatedPlateStream stream;
        double solved, stated;
        double formedBeyond = kNoBound;
    };
    const Case cases[] = {
        {"a condenser's outlet to 0.01 K", Stream(true, true, 25, 35), 29.7643, 29.76},
        {"a condenser's outlet that 0.01 K puts at Tc", Stream(true, true, 34.998, 35), 34.9986, 34.999},
        {"a condenser's outlet that 0.001 K puts at Tc too", Stream(true, true, 34.9985, 35), 34.99951, 34.9995},
        {"a condenser's outlet that 0.01 K puts below its inlet", Stream(true, true, 34.998, 35), 34.998002, 34.998},
        {"an outlet at its inlet: no capacity", Stream(true, true, 34.998, 35), 34.998, 34.998},
        {"a condenser's inlet that 0.01 K puts above its outlet", Stream(false, true, 30.004, 35), 30.0001, 30},
        {"a condenser's inlet far below its outlet", Stream(false, true, 30, 35), -12.3449, -12.34},
        {"an evaporator's outlet that 0.01 K puts at Te", Stream(true, false, 2.002, 2), 2.0014, 2.001},
        {"an evaporator's outlet at its inlet", Stream(true, false, 2.002, 2), 2.002, 2.002},
        {"an evaporator's inlet that 0.01 K puts below its outlet", Stream(false, false, 7.004, 2), 7.0049, 7.005},
        // A condenser's cooling medium enters below the liquid leaving at −40.31 °C.
        {"a condenser's inlet that 0.01 K puts at the liquid", Stream(false, true, -35.26, -34.61), -40.31049,
         -40.3105, -40.31},
        {"a condenser's inlet a hundredth below the liquid", Stream(false, true, -35.26, -34.61), -40.3249, -40.32,
         -40.31},
        {"an evaporator's inlet that 0.01 K puts at a bound below it", Stream(false, false, 7, 2), 9.0004, 9.0004, 9},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(StatedSolvedPlateTemp(c.stream, c.solved, c.formedBeyond), c.stated) << c.what;
    }
}

TEST(CapacityRangeOf, UpToTheClosestApproachOrTheBoundsOfALiquid) {
    struct Case {
        const char* what;
        RatedPlateStream stream;
        double endKelvin;       // the range's end over m_p·cp [K]
        bool closesOnSaturation;
        double endTemp;         // the solved plate temperature at the end [°C]
    };
    const Case cases[] = {
        {"a condenser's outlet up to Tc - 0.1", Stream(true, true, 25, 35), 9.9, true, 34.9},
        {"a condenser's inlet down to absolute zero", Stream(false, true, 30, 35), 30 - kAbsoluteZeroC, false,
         kAbsoluteZeroC},
        {"an evaporator's outlet down to Te + 0.1", Stream(true, false, 12, 2), 9.9, true, 2.1},
        {"an evaporator's inlet up to the hottest solved", Stream(false, false, 7, 2), kHottestSolvedTemperature - 7,
         false, kHottestSolvedTemperature},
        {"a condenser's inlet 0.2 K below Tc: the full approach", Stream(true, true, 34.8, 35), 0.1, true, 34.9},
        {"a condenser's inlet 0.15 K below Tc: half the gap", Stream(true, true, 34.85, 35), 0.075, true, 34.925},
        {"an evaporator's inlet 0.1 K above Te: half the gap", Stream(true, false, 2.1, 2), 0.05, true, 2.05},
        // A given outlet closer than 0.1 K: the inlets of whose pinch it is, up to twice as far.
        {"a condenser's outlet 0.05 K below Tc: inlets up to 0.1 K below", Stream(false, true, 34.95, 35), 0.05, true,
         34.9},
        {"an evaporator's outlet 0.05 K above Te: inlets up to 0.1 K above", Stream(false, false, 2.05, 2), 0.05, true,
         2.1},
        {"a condenser's outlet 0.1 K below Tc: down to absolute zero", Stream(false, true, 0, 0.1),
         -kAbsoluteZeroC, false, kAbsoluteZeroC},
        // 0.1 K as doubles hold the difference: 5 − 4.9 and 12.1 − 12 are 0.09999999999999964.
        {"a condenser's outlet at 4.9 °C below a Tc of 5 °C: down to absolute zero", Stream(false, true, 4.9, 5),
         4.9 - kAbsoluteZeroC, false, kAbsoluteZeroC},
        {"an evaporator's outlet at 12.1 °C above a Te of 12 °C: up to the hottest solved",
         Stream(false, false, 12.1, 12), kHottestSolvedTemperature - 12.1, false, kHottestSolvedTemperature},
        {"a condenser's outlet 2 microkelvin closer than 0.1 K: inlets up to twice as far",
         Stream(false, true, 34.900002, 35), 0.099998, true, 34.800004},
        {"a condenser's inlet at Tc: nothing", Stream(true, true, 35, 35), 0, false, 35},
        {"a condenser's inlet above Tc: nothing", Stream(true, true, 36, 35), 0, false, 36},
        {"an evaporator's inlet at Te: nothing", Stream(true, false, 2, 2), 0, false, 2},
        {"an evaporator's inlet below Te: nothing", Stream(true, false, 1, 2), 0, false, 1},
        {"a condenser's outlet at Tc with the inlet solved: nothing", Stream(false, true, 35, 35), 0, false, 35},
        {"a condenser's outlet above Tc with the inlet solved: nothing", Stream(false, true, 36, 35), 0, false, 36},
        {"an evaporator's outlet at Te with the inlet solved: nothing", Stream(false, false, 2, 2), 0, false, 2},
        {"an evaporator's outlet below Te with the inlet solved: nothing", Stream(false, false, 1, 2), 0, false, 1},
        {"a condenser's outlet at absolute zero: nothing", Stream(false, true, kAbsoluteZeroC, 35), 0, false,
         kAbsoluteZeroC},
        {"an evaporator's outlet at the hottest solved: nothing", Stream(false, false, kHottestSolvedTemperature, 2), 0,
         false, kHottestSolvedTemperature},
    };
    for (const auto& c : cases) {
        const RatedCapacityRange range = CapacityRangeOf(c.stream);
        EXPECT_NEAR(range.end, c.endKelvin * kPerKelvin, 1e-9 * kPerKelvin) << c.what;
        EXPECT_EQ(range.closesOnSaturation, c.closesOnSaturation) << c.what;
        EXPECT_NEAR(SolvedPlateTemp(c.stream, range.end), c.endTemp, 1e-9) << c.what;
    }
}

// The state of a capacity rating: the unit at the capacity Q of a plate stream.
using CapacityState = std::function<RatingState(const RatedPlateStream&, double)>;

// A rating state along the capacity Q of any plate stream: the stream exchanges Q; the unit
// transfers transfer(Q).
CapacityState CapacityStates(std::function<double(double)> transfer, std::vector<double>* tried = nullptr) {
    return [=](const RatedPlateStream&, double q) {
        if (tried) tried->push_back(q);
        return RatingState{true, q, transfer(q)};
    };
}

TEST(FindRatedCapacity, TheCapacityWhereTheUnitTransfersWhatTheStreamExchanges) {
    const RatedPlateStream condenser = Stream(true, true, 25, 35);  // up to 414.414 kW
    struct Case {
        const char* what;
        RatedPlateStream stream;
        std::function<double(double)> transfer;
        double capacity;
    };
    const Case cases[] = {
        {"a unit that transfers a fixed 250 kW", condenser, [](double) { return 250e3; }, 250e3},
        {"a transfer that levels off: 300 kW·Q/(Q + 100 kW)", condenser,
         [](double q) { return 3e5 * q / (q + 1e5); }, 2e5},
        {"a crossing below the first scanned capacity", condenser, [](double) { return 0.25; }, 0.25},
        {"a crossing next to the end", condenser, [](double) { return 414e3; }, 414e3},
        // Less than the capacity from 1 W, more again from 99.5 W, less from 200 W: the first.
        {"the first of several crossings from nothing", condenser,
         [](double q) { return std::clamp(1 + 1.99 * (q - 50), 1.0, 200.0); }, 1},
        {"an evaporator with its inlet solved", Stream(false, false, 7, 2), [](double) { return 5e6; }, 5e6},
        {"a condenser with its inlet solved", Stream(false, true, 30, 35), [](double q) { return 2e6 + 0.5 * q; },
         4e6},
    };
    for (const auto& c : cases) {
        std::vector<double> tried;
        const std::optional<RatedCapacity> rated = FindRatedCapacity(c.stream, CapacityStates(c.transfer, &tried));
        ASSERT_TRUE(rated) << c.what;
        // To a millionth, or the milliwatt to which the refinement meets the balance.
        EXPECT_NEAR(rated->capacity, c.capacity, 1e-6 * c.capacity + 1e-3) << c.what;
        EXPECT_FALSE(rated->pinch) << c.what;
        const double end = CapacityRangeOf(c.stream).end;
        for (const double q : tried) {
            EXPECT_GT(q, 0) << c.what;
            EXPECT_LE(q, end) << c.what;
        }
    }
}

TEST(FindRatedCapacity, AUnitCarryingMoreUpToTheClosestApproachIsAtAPinchThere) {
    struct Case {
        const char* what;
        RatedPlateStream stream;
    };
    const Case cases[] = {
        {"a condenser's cooling water up to Tc - 0.1", Stream(true, true, 25, 35)},
        {"an evaporator's liquid down to Te + 0.1", Stream(true, false, 12, 2)},
        {"a condenser's cooling water 0.15 K below Tc", Stream(true, true, 34.85, 35)},
    };
    for (const auto& c : cases) {
        const std::optional<RatedCapacity> rated =
            FindRatedCapacity(c.stream, CapacityStates([](double q) { return 2 * q + 1; }));
        ASSERT_TRUE(rated) << c.what;
        EXPECT_TRUE(rated->pinch) << c.what;
        EXPECT_EQ(rated->capacity, CapacityRangeOf(c.stream).end) << c.what;
    }
}

TEST(FindRatedCapacity, NoCapacityInTheRange) {
    struct Case {
        const char* what;
        RatedPlateStream stream;
        CapacityState state;
    };
    const Case cases[] = {
        {"a unit that transfers less everywhere", Stream(true, true, 25, 35),
         CapacityStates([](double q) { return 0.5 * q; })},
        {"nothing reachable", Stream(true, true, 25, 35),
         [](const RatedPlateStream&, double q) { return RatingState{false, q, 2 * q}; }},
        // A solved inlet meets no saturation temperature: the bound of a liquid is no pinch.
        {"more everywhere up to the hottest solved inlet", Stream(false, false, 7, 2),
         CapacityStates([](double q) { return 2 * q + 1; })},
        {"more everywhere down to an inlet at absolute zero", Stream(false, true, 30, 35),
         CapacityStates([](double q) { return 2 * q + 1; })},
    };
    for (const auto& c : cases) EXPECT_FALSE(FindRatedCapacity(c.stream, c.state)) << c.what;
}

TEST(FindRatedCapacity, AStreamStartingAtSaturationIsNotRated) {
    int calls = 0;
    const auto state = [&](const RatedPlateStream&, double q) {
        ++calls;
        return RatingState{true, q, 2 * q};
    };
    EXPECT_FALSE(FindRatedCapacity(Stream(true, true, 35, 35), state));
    EXPECT_FALSE(FindRatedCapacity(Stream(true, false, 1, 2), state));
    EXPECT_EQ(calls, 0);
}

// The capacity rating of a condenser whose outlet is given: next to no capacity the inlet that
// follows lies above the liquid the refrigerant leaves at, where the zones cannot be formed. The
// operating point is found beyond those states, also where the first states that can be formed
// transfer less than the stream takes (the subcooling zone's end difference closing there).
TEST(FindRatedCapacity, TheStatesNextToNoCapacityNeedNotBeFormed) {
    const RatedPlateStream outletGiven = Stream(false, true, 29.76, 35);
    struct Case {
        const char* what;
        double formedFrom;  // W
        double lessTo;      // the first formed states transfer less than Q up to here [W]
        std::optional<double> capacity;
    };
    const Case cases[] = {
        {"formed from 100 kW, more than the stream takes up to 286 kW", 100e3, 0, 286e3},
        {"less than the stream takes over the first 0.1 kW formed", 100e3, 100.1e3, 286e3},
        {"less than the stream takes over the first 10 kW formed, where a scanned state lies", 100e3, 110e3, 286e3},
        {"less than the stream takes wherever the states are formed", 100e3, 1e9, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto state = [&](const RatedPlateStream&, double q) {
            if (q < c.formedFrom) return UnformedState(q);
            return RatingState{true, q, q < c.lessTo ? 0.5 * q : 286e3};
        };
        const std::optional<RatedCapacity> rated = FindRatedCapacity(outletGiven, state);
        ASSERT_EQ(rated.has_value(), c.capacity.has_value()) << c.what;
        if (!rated) continue;
        EXPECT_NEAR(rated->capacity, *c.capacity, 1e-6 * *c.capacity) << c.what;
        EXPECT_FALSE(rated->pinch) << c.what;
    }
    // Where the states up to the closest approach cannot be formed, there is no pinch there.
    const RatedPlateStream inletGiven = Stream(true, true, 25, 35);
    const double end = CapacityRangeOf(inletGiven).end;
    EXPECT_FALSE(FindRatedCapacity(inletGiven, [&](const RatedPlateStream&, double q) {
        return q < 0.5 * end ? RatingState{true, q, 2 * q} : UnformedState(q);
    })) << "formed to half the range, transferring more";
}

// A unit over its plate temperatures: the heat it transfers with the plate stream entering at
// `inlet` and leaving at `outlet` [°C], none where its state cannot be formed there.
using PlateField = std::function<std::optional<double>(double inlet, double outlet)>;

// The states of a capacity rating of that unit along any plate stream.
CapacityState StatesOf(PlateField transfer) {
    return [=](const RatedPlateStream& s, double q) {
        const double solved = SolvedPlateTemp(s, q);
        const std::optional<double> t =
            s.solvesOutlet ? transfer(s.knownTemp, solved) : transfer(solved, s.knownTemp);
        return t ? RatingState{true, q, *t} : UnformedState(q);
    };
}

// A unit from each of whose plate inlets the rating with the inlet given reaches the outlet
// reached(inlet): it transfers m_p·cp·|reached(inlet) − inlet| whatever the outlet, so that
// along the outlets from that inlet it transfers more than the stream exchanges up to there and
// less beyond. Nothing where the state cannot be formed (formed(inlet) false).
PlateField ReachingFrom(std::function<double(double)> reached, std::function<bool(double)> formed = {}) {
    return [=](double inlet, double) -> std::optional<double> {
        if (formed && !formed(inlet)) return std::nullopt;
        return kPerKelvin * std::fabs(reached(inlet) - inlet);
    };
}

// The outlet-given stream rated at the capacity that solves the inlet `inlet` [°C], and the
// rating from that inlet stating the same point.
void ExpectRatedFrom(const RatedPlateStream& stream, const PlateField& unit, const RatedCapacity& rated, double inlet,
                     const char* what) {
    const double capacity = kPerKelvin * std::fabs(stream.knownTemp - inlet);
    EXPECT_NEAR(rated.capacity, capacity, 1e-6 * capacity) << what;
    RatedPlateStream fromInlet = stream;
    fromInlet.knownTemp = inlet;
    fromInlet.solvesOutlet = true;
    const std::optional<RatedCapacity> fromItsInlet = FindRatedCapacity(fromInlet, StatesOf(unit));
    ASSERT_TRUE(fromItsInlet) << what;
    EXPECT_NEAR(fromItsInlet->capacity, capacity, 1e-6 * capacity) << what;
}

// With the outlet given, the capacity rating states the point that the rating from the inlet it
// solves states: where the outlet reached falls through the given one as the inlet falls (a
// crossing from more to less along the capacity) and where it rises through it (from less to
// more), also right beyond the inlets at which the unit cannot be formed (the liquid of a
// condenser leaving just above them), closer to them than a scan step. A crossing at whose inlet
// that rating states another point (a dip of the transfer along its outlets that the given
// outlet's line does not meet) is passed, and with no other crossing there is none. A condenser
// condensing at 35 °C with its water leaving at 29 °C, and an evaporator at 2 °C with its liquid
// leaving at 7 °C.
TEST(FindRatedCapacity, WithTheOutletGivenThePointTheRatingFromItsInletStatesWhicheverWayTheOutletCrosses) {
    const RatedPlateStream condenser = Stream(false, true, 29, 35);
    const RatedPlateStream evaporator = Stream(false, false, 7, 2);
    const auto below25 = [](double inlet) { return inlet < 25; };
    // The rating from an inlet of 26 °C meets a dip of the transfer at outlets from 27 to 28 °C
    // and states 27 °C; one from 26.5 to 19 °C states the outlet where its dip starts.
    const auto dipAt = [](double from, double to) {
        return [=](double inlet, double outlet) -> std::optional<double> {
            if (inlet >= from && inlet <= to && outlet - inlet >= 1 && outlet - inlet <= 2) return 0.0;
            return kPerKelvin * std::fabs(29 + 0.1 * (inlet - 26) * (inlet - 20) - inlet);
        };
    };
    struct Case {
        const char* what;
        RatedPlateStream stream;
        PlateField unit;
        std::optional<double> inlet;  // the inlet of the point stated [°C]
    };
    const Case cases[] = {
        {"the outlet reached falls as the inlet falls", condenser,
         ReachingFrom([](double inlet) { return inlet + 5; }), 24},
        {"it rises through the given outlet as the inlet falls", condenser,
         ReachingFrom([](double inlet) { return 30 - 0.5 * (inlet - 20); }, below25), 22},
        {"it rises through it 0.01 K beyond the inlets that cannot be formed", condenser,
         ReachingFrom([](double inlet) { return 29 + 100 * (24.99 - inlet); }, below25), 24.99},
        {"the crossing at an inlet whose rating states another point is passed", condenser, dipAt(25.5, 26.5), 20},
        {"no crossing whose inlet's rating states it", condenser, dipAt(19, 26.5), std::nullopt},
        {"an evaporator's outlet reached falls through the given one as the inlet rises", evaporator,
         ReachingFrom([](double inlet) { return 8 - 0.5 * (inlet - 9); }, [](double inlet) { return inlet > 9; }), 11},
    };
    for (const auto& c : cases) {
        const std::optional<RatedCapacity> rated = FindRatedCapacity(c.stream, StatesOf(c.unit));
        ASSERT_EQ(rated.has_value(), c.inlet.has_value()) << c.what;
        if (!rated) continue;
        ExpectRatedFrom(c.stream, c.unit, *rated, *c.inlet, c.what);
    }
}

// An outlet-given stream's solved inlet, and whether the given outlet is that inlet's closest
// approach: 0.1 K from the saturation temperature it is the closest approach of every inlet
// twice as far or farther, closer it is that of the inlet twice as far alone, farther of none.
TEST(OutletIsTheClosestApproachOfItsInlet, TheInletsWhosePinchTheGivenOutletIs) {
    struct Case {
        const char* what;
        RatedPlateStream stream;
        double inlet;  // [°C]
        bool closestApproach;
    };
    const Case cases[] = {
        {"a condenser's water 0.1 K below Tc, from 0.2 K below", Stream(false, true, 34.9, 35), 34.8, true},
        {"from far below", Stream(false, true, 34.9, 35), -100, true},
        {"from 0.19 K below: its closest approach 0.095 K below", Stream(false, true, 34.9, 35), 34.81, false},
        {"0.11 K below Tc: no inlet's", Stream(false, true, 34.89, 35), 20, false},
        {"0.05 K below Tc: the inlet 0.1 K below", Stream(false, true, 34.95, 35), 34.9, true},
        {"0.05 K below Tc: not an inlet farther", Stream(false, true, 34.95, 35), 34.8, false},
        {"4.9 °C below a Tc of 5 °C, from 0.2 K below", Stream(false, true, 4.9, 5), 4.8, true},
        {"an evaporator's liquid 0.1 K above Te, from 0.2 K above", Stream(false, false, 2.1, 2), 2.2, true},
        {"from 500 °C", Stream(false, false, 2.1, 2), 500, true},
        {"from 0.19 K above", Stream(false, false, 2.1, 2), 2.19, false},
    };
    for (const auto& c : cases) {
        const double capacity = CapacitySolvingInlet(c.stream, c.inlet);
        EXPECT_NEAR(SolvedPlateTemp(c.stream, capacity), c.inlet, 1e-12) << c.what;
        EXPECT_EQ(OutletIsTheClosestApproachOfItsInlet(c.stream, capacity), c.closestApproach) << c.what;
    }
    // Worked: 10 kg/s at 4186 J/(kg·K) leaving at 35 °C from 25 °C, and leaving at 2.1 °C from 12 °C.
    EXPECT_NEAR(CapacitySolvingInlet(Stream(false, true, 35, 40), 25), 418.6e3, 1e-6);
    EXPECT_NEAR(CapacitySolvingInlet(Stream(false, false, 2.1, 2), 12), 414.414e3, 1e-6);
}

// The hundredths a first pinch's inlet is stated at: the one at or next to it towards the outlet,
// the one away, and one further away; a hair off a hundredth is on it.
TEST(HundredthsBesideSolvedInlet, TowardsTheOutletThenAway) {
    struct Case {
        const char* what;
        RatedPlateStream stream;
        double inlet;
        std::vector<double> hundredths;
    };
    const Case cases[] = {
        {"a condenser's water entering below its outlet", Stream(false, true, 34.9, 35), 32.9999997,
         {33, 32.99, 32.98}},
        {"on a hundredth", Stream(false, true, 34.9, 35), 32.99, {32.99, 32.98}},
        {"a hair below a hundredth", Stream(false, true, 34.9, 35), 28.38 - 1e-13, {28.38, 28.37}},
        {"an evaporator's liquid entering above its outlet", Stream(false, false, 2.1, 2), 2.2000004,
         {2.2, 2.21, 2.22}},
        {"on a hundredth", Stream(false, false, 2.1, 2), 2.2, {2.2, 2.21}},
        {"below zero", Stream(false, true, -9.9, -9.8), -10.0049, {-10, -10.01, -10.02}},
    };
    for (const auto& c : cases) {
        const std::vector<double> hundredths = HundredthsBesideSolvedInlet(c.stream, c.inlet);
        ASSERT_EQ(hundredths.size(), c.hundredths.size()) << c.what;
        for (std::size_t i = 0; i < hundredths.size(); ++i) EXPECT_DOUBLE_EQ(hundredths[i], c.hundredths[i]) << c.what;
    }
}

// An outlet given 0.1 K from the saturation temperature: from every inlet twice as far or farther
// at which the unit carries more than the stream takes, the stream leaves at it at its pinch. The
// rating from the outlet states the first of those, the inlet nearest the outlet, to the
// hundredth, a pinch: at the liquid's edge (a condenser whose zones need the water entering below
// its liquid at 33 °C), twice the approach from the saturation temperature, or beyond a crossing
// from less to more, also where a crossing from more to less closes the range further on; a
// crossing from more to less before the range is the first point, and an outlet no inlet leaves
// at has none. A condenser at 35 °C with its water leaving at 34.9 °C, an evaporator at 2 °C with
// its liquid leaving at 2.1 °C.
TEST(FindRatedCapacity, AnOutletAtThePinchOfARangeOfInletsStatesThePinchOfTheFirst) {
    const RatedPlateStream condenser = Stream(false, true, 34.9, 35);
    const RatedPlateStream evaporator = Stream(false, false, 2.1, 2);
    // Far more than any stream takes: a pinch from every inlet.
    const auto allAtThePinch = [](std::function<bool(double)> formed = {}) {
        return ReachingFrom([](double inlet) { return inlet > 10 ? -1e4 : 1e4; }, std::move(formed));
    };
    // Formed from inlets below 34 °C, the outlet reached rises through 34.9 °C as the inlet falls
    // through 28.3843 °C, and falls below it again from −100 °C.
    const PlateField opensAtACrossing = ReachingFrom(
        [](double inlet) { return inlet < -100 ? 30 : 34.9 + 0.005 * (28.3843 - inlet); },
        [](double inlet) { return inlet < 34; });
    // Formed from inlets below 31 °C, far more than any stream takes but for a dip to nothing
    // along the outlets 1 to 2 K above the inlets from 30 to 31 °C: the ratings from those state
    // the dip's start, not the pinch.
    const PlateField dipAbove30 = [](double inlet, double outlet) -> std::optional<double> {
        if (inlet >= 31) return std::nullopt;
        if (inlet >= 30 && outlet - inlet >= 1 && outlet - inlet <= 2) return 0.0;
        return 1e12;
    };
    // An evaporator's liquid whose outlet reached falls through 2.1 °C as the inlet rises through
    // 2.15 °C (its closest approach there 2.075 °C), at the pinch again from 3 °C.
    const PlateField crossingFirst = ReachingFrom([](double inlet) { return inlet < 3 ? 2.1 + (inlet - 2.15) : 0.0; });
    struct Case {
        const char* what;
        RatedPlateStream stream;
        PlateField unit;
        std::optional<double> inlet;  // of the point stated [°C]
        bool pinch;
    };
    const Case cases[] = {
        {"a condenser formed below its liquid at 33 °C: 32.99 °C", condenser,
         allAtThePinch([](double inlet) { return inlet < 33; }), 32.99, true},
        {"an evaporator: twice the approach from Te", evaporator, allAtThePinch(), 2.2, true},
        {"beyond a crossing from less to more, before one from more to less", condenser, opensAtACrossing, 28.38, true},
        {"a crossing from more to less before the range", evaporator, crossingFirst, 2.15, false},
        {"an inlet whose own rating states another point is passed", condenser, dipAbove30, 29.99, true},
        {"0.11 K from Tc: no inlet leaves at it", Stream(false, true, 34.89, 35),
         allAtThePinch([](double inlet) { return inlet < 33; }), std::nullopt, false},
        // 0.1 g/s of water: 0.01 K of it carries 4.2 mW, within the hundredth of a watt to which
        // the capacities of one point agree.
        {"0.11 K from Tc at 0.1 g/s: none either", RatedPlateStream{1e-4, kCp, 34.89, false, true, 35},
         allAtThePinch([](double inlet) { return inlet < 33; }), std::nullopt, false},
    };
    for (const auto& c : cases) {
        const std::optional<RatedCapacity> rated = FindRatedCapacity(c.stream, StatesOf(c.unit));
        ASSERT_EQ(rated.has_value(), c.inlet.has_value()) << c.what;
        if (!rated) continue;
        ExpectRatedFrom(c.stream, c.unit, *rated, *c.inlet, c.what);
        EXPECT_EQ(rated->pinch, c.pinch) << c.what;
    }
}

// The first pinch is sought only among the inlets of the range: an outlet 0.1 K from a Tc 0.2 K
// above absolute zero is the closest approach of the inlet at absolute zero alone, and no inlet
// below it is stated.
TEST(FindRatedCapacity, TheFirstPinchLiesWithinTheBoundsOfALiquid) {
    const RatedPlateStream condenser = Stream(false, true, kAbsoluteZeroC + 0.1, kAbsoluteZeroC + 0.2);
    const std::optional<RatedCapacity> rated =
        FindRatedCapacity(condenser, CapacityStates([](double q) { return 2 * q; }));
    ASSERT_TRUE(rated);
    EXPECT_TRUE(rated->pinch);
    EXPECT_LE(rated->capacity, CapacityRangeOf(condenser).end);
    EXPECT_NEAR(SolvedPlateTemp(condenser, rated->capacity), kAbsoluteZeroC, 1e-6);
}

// The search for the first pinch rates from an inlet only where the unit carries the stream's
// heat at the given outlet: never from one at which the unit cannot be formed (a condenser's
// water entering above its liquid at 33 °C) or transfers less (inlets above 28.3843 °C, where the
// outlet reached from them falls short of the given one), each such rating a whole search; and
// it refines the first pinch to a microkelvin, not to the resolution of a double.
TEST(FindRatedCapacity, TheFirstPinchRatesOnlyFromInletsAtWhichTheUnitCarriesTheStream) {
    const RatedPlateStream condenser = Stream(false, true, 34.9, 35);
    struct Case {
        const char* what;
        PlateField unit;
        double ratedBelow;  // every inlet rated from lies below this [°C]
    };
    const Case cases[] = {
        {"formed below 33 °C", ReachingFrom([](double) { return 1e4; }, [](double inlet) { return inlet < 33; }), 33},
        {"transferring less above 28.3843 °C",
         ReachingFrom([](double inlet) { return 34.9 + 0.005 * (28.3843 - inlet); },
                      [](double inlet) { return inlet < 34; }),
         28.3843 + 1e-6},
    };
    for (const auto& c : cases) {
        std::vector<double> ratedFrom;
        const CapacityState states = StatesOf(c.unit);
        const auto recording = [&](const RatedPlateStream& s, double q) {
            if (s.solvesOutlet) ratedFrom.push_back(s.knownTemp);
            return states(s, q);
        };
        ASSERT_TRUE(FindRatedCapacity(condenser, recording)) << c.what;
        ASSERT_FALSE(ratedFrom.empty()) << c.what;
        // The bisection stops where its bracket's inlets lie within a microkelvin: no two inlets
        // it rates from lie closer than half of one, not at neighbouring doubles.
        std::vector<double> distinct = ratedFrom;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (std::size_t i = 1; i < distinct.size(); ++i) {
            EXPECT_GT(distinct[i] - distinct[i - 1], 0.5 * kSameTemperatureBand - 1e-12)
                << c.what << ": " << distinct[i - 1] << " and " << distinct[i] << " °C";
        }
        for (const double inlet : ratedFrom) EXPECT_LT(inlet, c.ratedBelow) << c.what;
    }
}

// What a capacity rating states of the capacity it finds: the capacity as found, and at a pinch
// the scale Q_b/Q_t of the mean differences, the unit evaluated there last; no rating (NoRating)
// where the search finds none or the streams cannot reach the unit there.
TEST(RateCapacityOf, TheCapacityAndThePinchScaleOrNoRating) {
    const RatedPlateStream condenser = Stream(true, true, 25, 35);  // up to 414.414 kW
    std::vector<double> tried;
    const RatedCapacityPoint crossing = RateCapacityOf(condenser, CapacityStates([](double) { return 250e3; }, &tried));
    EXPECT_NEAR(crossing.capacity, 250e3, 1e-6 * 250e3);
    EXPECT_EQ(crossing.scale, 1);
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried.back(), crossing.capacity) << "the unit evaluated last at the capacity stated";
    const RatedCapacityPoint pinch = RateCapacityOf(condenser, CapacityStates([](double q) { return 1.25 * q; }));
    EXPECT_EQ(pinch.capacity, CapacityRangeOf(condenser).end);
    EXPECT_DOUBLE_EQ(pinch.scale, 0.8);
    EXPECT_THROW(RateCapacityOf(condenser, CapacityStates([](double q) { return 0.5 * q; })), NoRating)
        << "a unit that transfers less than the stream exchanges from nothing on";
    // The crossing at 250 kW, found by refinement; the unit evaluated there again is one the
    // streams cannot reach.
    std::vector<double> evaluated;
    const auto unreachableWhenEvaluatedAgain = [&](const RatedPlateStream&, double q) {
        const bool again = std::find(evaluated.begin(), evaluated.end(), q) != evaluated.end();
        evaluated.push_back(q);
        return RatingState{!again, q, 250e3};
    };
    EXPECT_THROW(RateCapacityOf(condenser, unreachableWhenEvaluatedAgain), NoRating);
    ASSERT_FALSE(evaluated.empty());
    EXPECT_EQ(std::count(evaluated.begin(), evaluated.end(), evaluated.back()), 2) << "refused when evaluated again";
}

// The saturation-temperature search of a range starting next to the plate outlet.
template <class State>
std::optional<Crossing> FromThePlate(double start, double end, State&& state) {
    return FindSaturationTemperature(start, end, SaturationRangeStart::NextToThePlate, state);
}

// A rating state along the saturation temperature: the refrigerant carries `duty`; the unit
// transfers transfer(x).
std::function<RatingState(double)> SaturationStates(double duty, std::function<double(double)> transfer) {
    return [=](double x) { return RatingState{true, duty, transfer(x)}; };
}

// Whether the unit carries the duty anywhere between start and end by a scan of 0.001 K.
bool FineScanCarries(double start, double end, double duty, const std::function<double(double)>& transfer) {
    const int steps = static_cast<int>(std::ceil(std::fabs(end - start) / 0.001));
    for (int k = 0; k <= steps; ++k) {
        const double x = k == steps ? end : start + (end > start ? 0.001 : -0.001) * k;
        if (transfer(x) >= duty) return true;
    }
    return false;
}

constexpr double kDuty = 300e3;

TEST(FindSaturationTemperature, AMonotoneTransferCrossesTheDuty) {
    struct Case {
        const char* what;
        double start, end;
        std::function<double(double)> transfer;
        double crossing;
    };
    const Case cases[] = {
        {"a condenser from 20 °C up", 20, 60, [](double x) { return 20e3 * (x - 20); }, 35},
        {"a condenser off the scanned states", 20, 60, [](double x) { return 20e3 * (x - 20.37); }, 35.37},
        {"a condenser in the last partial step", 20, 35.5, [](double x) { return 20e3 * (x - 20.2); }, 35.2},
        {"a condenser crossing at the end", 20, 35.5, [](double x) { return 20e3 * (x - 20.5); }, 35.5},
        {"an evaporator from 10 °C down", 10, -30, [](double x) { return 15e3 * (10.4 - x); }, -9.6},
        {"an evaporator in the last partial step", 10, -9.75, [](double x) { return 15e3 * (10.3 - x); }, -9.7},
        {"a condenser transferring nothing below 30 °C", 20, 60,
         [](double x) { return x < 30 ? 0.0 : 60e3 * (x - 30); }, 35},
    };
    for (const auto& c : cases) {
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, c.transfer));
        ASSERT_TRUE(found) << c.what;
        EXPECT_NEAR(found->x, c.crossing, 1e-6) << c.what;
        EXPECT_FALSE(found->pinch) << c.what;
    }
}

TEST(FindSaturationTemperature, NoTemperatureInTheRange) {
    struct Case {
        const char* what;
        double start, end;
        std::function<RatingState(double)> state;
    };
    const Case cases[] = {
        {"a condenser never carrying the duty", 20, 60,
         SaturationStates(kDuty, [](double x) { return kDuty * (x - 20) / 41; })},
        {"an evaporator never carrying the duty", 10, -30,
         SaturationStates(kDuty, [](double x) { return kDuty * (10 - x) / 41; })},
        {"nothing reachable", 20, 60, [](double) { return RatingState{false, kDuty, 2 * kDuty}; }},
        {"a transfer that peaks just below the duty", 20, 60,
         SaturationStates(kDuty, [](double x) { return kDuty * (1 - 1e-6 - 1e-3 * (x - 40.3) * (x - 40.3)); })},
    };
    for (const auto& c : cases) EXPECT_FALSE(FromThePlate(c.start, c.end, c.state)) << c.what;
}

TEST(FindSaturationTemperature, AUnitAtTheBalanceAtTheStartIsRatedThere) {
    const std::optional<Crossing> found =
        FromThePlate(20, 60, SaturationStates(kDuty, [](double) { return kDuty; }));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->x, 20);
}

// A unit that carries the duty at the start of the range already: at a pinch there where the
// start lies next to the plate outlet; where the data end the range there, no operating point.
TEST(FindSaturationTemperature, AUnitCarryingTheDutyAtTheStartIsAtAPinchOnlyNextToThePlate) {
    struct Direction {
        const char* what;
        double start, end;
    };
    const Direction directions[] = {{"a condenser", 30.1, 60}, {"an evaporator", 6.9, -30}};
    for (const auto& d : directions) {
        const auto carrying = SaturationStates(kDuty, [](double) { return 1.2 * kDuty; });
        const std::optional<Crossing> atThePlate =
            FindSaturationTemperature(d.start, d.end, SaturationRangeStart::NextToThePlate, carrying);
        ASSERT_TRUE(atThePlate) << d.what;
        EXPECT_EQ(atThePlate->x, d.start) << d.what;
        EXPECT_TRUE(atThePlate->pinch) << d.what;
        EXPECT_FALSE(FindSaturationTemperature(d.start, d.end, SaturationRangeStart::AtALimitOfTheData, carrying))
            << d.what << " at a limit of the data";
    }
}

// A range of one temperature is rated there alone, with that one state evaluated: at the balance,
// at a pinch next to the plate, and otherwise no operating point (carrying less than the duty, or
// more at a limit of the data).
TEST(FindSaturationTemperature, ARangeOfOneTemperatureEvaluatesThatOneState) {
    struct Case {
        const char* what;
        double transfer;  // of the duty
        SaturationRangeStart start;
        bool found, pinch;
    };
    const Case cases[] = {
        {"at the balance", 1, SaturationRangeStart::NextToThePlate, true, false},
        {"carrying more, next to the plate", 1.2, SaturationRangeStart::NextToThePlate, true, true},
        {"carrying more, at a limit of the data", 1.2, SaturationRangeStart::AtALimitOfTheData, false, false},
        {"carrying less", 0.8, SaturationRangeStart::NextToThePlate, false, false},
        {"carrying less, at a limit of the data", 0.8, SaturationRangeStart::AtALimitOfTheData, false, false},
    };
    for (const Case& c : cases) {
        int evaluated = 0;
        const auto states = SaturationStates(kDuty, [&](double) {
            ++evaluated;
            return c.transfer * kDuty;
        });
        const std::optional<Crossing> found = FindSaturationTemperature(-50, -50, c.start, states);
        EXPECT_EQ(found.has_value(), c.found) << c.what;
        if (found) {
            EXPECT_EQ(found->x, -50) << c.what;
            EXPECT_EQ(found->pinch, c.pinch) << c.what;
        }
        EXPECT_EQ(evaluated, 1) << c.what;
    }
}

// What a saturation-temperature rating states of the crossing it finds: the temperature within
// the range to the hundredth, and at a pinch the scale Q_b/Q_t of the mean differences; no
// rating (NoRating) where the search finds none or the streams cannot reach the unit there.
TEST(RateSaturationTemperature, TheStatedTemperatureAndThePinchScaleOrNoRating) {
    const RatedSaturation crossing =
        RateSaturationTemperature(20, 60, 20, SaturationStates(kDuty, [](double x) { return kDuty * (x - 20) / 20; }));
    EXPECT_EQ(crossing.stated, 40);
    EXPECT_EQ(crossing.scale, 1);
    const RatedSaturation pinch =
        RateSaturationTemperature(6.9, -30, 6.9, SaturationStates(kDuty, [](double) { return 1.25 * kDuty; }));
    EXPECT_EQ(pinch.stated, 6.9);
    EXPECT_DOUBLE_EQ(pinch.scale, 0.8);
    EXPECT_THROW(RateSaturationTemperature(20, 60, 20, SaturationStates(kDuty, [](double) { return 0.5 * kDuty; })),
                 NoRating);
    // The crossing at 40, a scanned state; the unit evaluated there again is one the streams
    // cannot reach.
    std::vector<double> evaluated;
    const auto unreachableWhenEvaluatedAgain = [&](double x) {
        const bool again = std::find(evaluated.begin(), evaluated.end(), x) != evaluated.end();
        evaluated.push_back(x);
        return RatingState{!again, kDuty, kDuty * (x - 20) / 20};
    };
    EXPECT_THROW(RateSaturationTemperature(20, 60, 20, unreachableWhenEvaluatedAgain), NoRating);
}

// States the model cannot form (a condenser below its refrigerant's superheated-vapour grid,
// whose zones cannot be formed there) lie on neither side of the duty: no crossing spans them,
// and a rise from them to states carrying the duty is no operating point.
TEST(FindSaturationTemperature, NoCrossingSpansStatesThatCannotBeFormed) {
    struct Case {
        const char* what;
        double start, end;
        std::function<RatingState(double)> state;
        std::optional<double> crossing;
    };
    // Cannot be formed below 45.81 °C, and above it carrying the duty (transfer rising with the
    // condensing temperature) or crossing it at 50 °C.
    const auto belowTheGrid = [](std::function<double(double)> transfer) {
        return [=](double x) { return x < 45.81 ? UnformedState(kDuty) : RatingState{true, kDuty, transfer(x)}; };
    };
    const Case cases[] = {
        {"carrying from the first state formed on", 25.1, 150,
         belowTheGrid([](double x) { return kDuty * (1.1 + 0.01 * (x - 45.81)); }), std::nullopt},
        {"crossing at 50 °C past states that cannot be formed", 25.1, 150,
         belowTheGrid([](double x) { return kDuty * (1 + 0.01 * (x - 50)); }), 50},
        // Not carrying up to 35.3 °C, cannot be formed to 35.6 °C, carrying beyond: the rise lies
        // where nothing is known, inside one step of the scan.
        {"a rise inside a step across states that cannot be formed", 20, 60,
         [](double x) {
             if (x > 35.3 && x < 35.6) return UnformedState(kDuty);
             return RatingState{true, kDuty, x <= 35.3 ? 0.9 * kDuty : 1.1 * kDuty};
         },
         std::nullopt},
        {"an evaporator whose start cannot be formed, crossing at -5 °C", 10, -30,
         [](double x) {
             if (x > 8) return UnformedState(kDuty);
             return RatingState{true, kDuty, kDuty * (1 - 0.01 * (x + 5))};
         },
         -5},
    };
    for (const auto& c : cases) {
        for (const SaturationRangeStart kind :
             {SaturationRangeStart::NextToThePlate, SaturationRangeStart::AtALimitOfTheData}) {
            const std::optional<Crossing> found = FindSaturationTemperature(c.start, c.end, kind, c.state);
            ASSERT_EQ(found.has_value(), c.crossing.has_value()) << c.what << (found ? ": " + std::to_string(found->x) : "");
            if (!found) continue;
            EXPECT_NEAR(found->x, *c.crossing, 1e-6) << c.what;
            EXPECT_FALSE(found->pinch) << c.what;
        }
    }
}

// From a start at a limit of the data, the unit carries more than the duty, exactly the duty at a
// state of the fine scan, 20.37 °C, and less beyond: the temperature at which it carries exactly
// the duty is reached from where it carries more, and is no operating point of the search.
// The unit carries less than the duty at the start and more from the next double on: the
// crossing is that jump, stated at the pinch just past the start, the start's own state known.
TEST(FindSaturationTemperature, AJumpOverTheDutyJustPastTheStartIsAtAPinchThere) {
    const auto state = SaturationStates(kDuty, [](double x) { return x > 20 ? 1.2 * kDuty : 0.8 * kDuty; });
    const std::optional<Crossing> found = FromThePlate(20, 60, state);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->x, std::nextafter(20.0, 21.0));
    EXPECT_TRUE(found->pinch);
}

TEST(FindSaturationTemperature, AFallToTheDutyFromAStartCarryingMoreIsNoOperatingPoint) {
    const double atTheDuty = 20 + 37 * kSaturationFineStep;
    const auto state = SaturationStates(kDuty, [=](double x) {
        if (x == atTheDuty) return kDuty;
        return x < atTheDuty ? 1.2 * kDuty : 0.8 * kDuty;
    });
    EXPECT_FALSE(FindSaturationTemperature(20, 60, SaturationRangeStart::AtALimitOfTheData, state));
}

TEST(FindSaturationTemperature, ATransferPeakingBetweenScannedStatesIsFound) {
    // The transfer rises to a peak 0.2 % above the duty and falls again, carrying the duty over
    // 0.4 K between two scanned states that both carry less: the first crossing from the start,
    // on the rising side.
    struct Case {
        const char* what;
        double start, end, peakAt;
    };
    const Case cases[] = {
        {"a condenser peaking midway between 35 and 36 °C", 20, 60, 35.5},
        {"a condenser peaking nearer 35 °C", 20, 60, 35.25},
        {"a condenser peaking nearer 36 °C", 20, 60, 35.75},
        {"an evaporator peaking midway between -5 and -6 °C", 10, -30, -5.5},
        {"an evaporator peaking nearer -5 °C", 10, -30, -5.25},
        {"an evaporator peaking nearer -6 °C", 10, -30, -5.75},
    };
    const double top = 1.002;
    const double spread = 0.04 / std::log(top);  // the duty carried 0.2 K either side of the peak
    for (const auto& c : cases) {
        const auto transfer = [&](double x) { return kDuty * top * std::exp(-(x - c.peakAt) * (x - c.peakAt) / spread); };
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << c.what;
        const double firstCrossing = c.end > c.start ? c.peakAt - 0.2 : c.peakAt + 0.2;
        EXPECT_NEAR(found->x, firstCrossing, 1e-6) << c.what;
    }
}

TEST(FindSaturationTemperature, APeakIsSoughtAmongTheStatesTheUnitCanReach) {
    // The hump of the test above at 35.3 °C, cut off by states that cannot be reached from 35.45
    // to 36.6 °C (they report a transfer above the duty, which counts for nothing): the peak is
    // the hump's.
    const double top = 1.002;
    const double spread = 0.04 / std::log(top);
    const auto state = [&](double x) {
        if (x > 35.45 && x < 36.6) return RatingState{false, kDuty, 2 * kDuty};
        return RatingState{true, kDuty, kDuty * top * std::exp(-(x - 35.3) * (x - 35.3) / spread)};
    };
    const std::optional<Crossing> found = FromThePlate(20, 60, state);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->x, 35.1, 1e-6);
}

TEST(FindSaturationTemperature, ABumpWhoseTopCarriesTheDutyByAHairIsFound) {
    // The narrow bump below, its top 0.03 W above the duty: the peak is located to well within
    // the 1.5e-7 K over which the top carries the duty.
    struct Direction {
        const char* what;
        double start, end;
    };
    const Direction directions[] = {{"a condenser", 20, 60}, {"an evaporator", 10, -30}};
    for (const auto& d : directions) {
        const double centre = (d.start + d.start + (d.end > d.start ? 1 : -1)) / 2;
        const auto transfer = [&](double x) {
            return 0.9 * kDuty + (0.1 * kDuty + 0.03) * std::max(0.0, 1 - std::fabs(x - centre) / 0.15);
        };
        const std::optional<Crossing> found = FromThePlate(d.start, d.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << d.what;
        EXPECT_NEAR(found->x, centre, 2e-7) << d.what;
        EXPECT_NEAR(transfer(found->x), kDuty, 1e-3 + 1e-9 * kDuty) << d.what;
    }
}

TEST(FindSaturationTemperature, ANarrowBumpIsFoundWhereverAFineScanFindsTheDutyCarried) {
    // A flat transfer below the duty with a triangular bump 0.3 K wide between the start and the
    // first scanned state 1 K on: found wherever a scan of 0.001 K finds a state carrying the
    // duty, at the first crossing from the start (on the bump's near flank); nothing where that
    // scan finds none.
    const double base = 0.9 * kDuty;
    const double halfWidth = 0.15;
    struct Direction {
        const char* what;
        double start, end;
    };
    const Direction directions[] = {{"a condenser", 20, 60}, {"an evaporator", 10, -30}};
    for (const auto& d : directions) {
        const double sign = d.end > d.start ? 1 : -1;
        for (const double offset : {0.5, 0.3, 0.7, 0.2, 0.8, 1.5, 5.5, 14.45}) {
            const double centre = d.start + sign * offset;
            // The bump's top against the duty [W]: a second of the fine scan's step on its
            // flank loses 100 W.
            for (const double over : {-500.0, -0.03, 500.0, 30e3}) {
                const double height = kDuty - base + over;
                const auto transfer = [=](double x) {
                    return base + height * std::max(0.0, 1 - std::fabs(x - centre) / halfWidth);
                };
                const bool carried = FineScanCarries(d.start, d.end, kDuty, transfer);
                ASSERT_EQ(carried, over > 0) << "the fine scan resolves the top";
                const std::optional<Crossing> found =
                    FromThePlate(d.start, d.end, SaturationStates(kDuty, transfer));
                const std::string what = std::string(d.what) + ", bump at " + std::to_string(centre) + " °C, " +
                                         std::to_string(over) + " W over the duty";
                EXPECT_EQ(found.has_value(), carried) << what;
                if (!found || !carried) continue;
                // The near flank reaches the duty at a fraction (duty − base)/height of its rise.
                const double nearFlank = centre - sign * halfWidth * (1 - (kDuty - base) / height);
                EXPECT_NEAR(found->x, nearFlank, 1e-6) << what;
            }
        }
    }
}

TEST(FindSaturationTemperature, ABumpNarrowerThanATenthOfAKelvinIsFoundByTheFineScan) {
    // A flat transfer below the duty with a triangular bump 0.04 K wide, centred between two
    // tenths of a kelvin and well above the duty at its top: a scan in steps of 0.01 K finds it
    // carried, and so does the search.
    const double base = 0.9 * kDuty;
    const double halfWidth = 0.02;
    struct Case {
        const char* what;
        double start, end, centre;
    };
    const Case cases[] = {
        {"a condenser, 3.55 K above the start", 20, 60, 23.55},
        {"a condenser, 17.05 K above the start", 20, 60, 37.05},
        {"an evaporator, 3.55 K below the start", 10, -30, 6.45},
    };
    for (const auto& c : cases) {
        const auto transfer = [&](double x) {
            return base + 0.3 * kDuty * std::max(0.0, 1 - std::fabs(x - c.centre) / halfWidth);
        };
        ASSERT_TRUE(FineScanCarries(c.start, c.end, kDuty, transfer)) << c.what;
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << c.what;
        EXPECT_NEAR(transfer(found->x), kDuty, 1e-3 + 1e-9 * kDuty) << c.what;
        EXPECT_LT(std::fabs(found->x - c.centre), halfWidth) << c.what;
    }
}

TEST(FindSaturationTemperature, APeakBetweenTwoFineStatesIsBracketedFromTheStateBeforeIt) {
    // A triangular bump 0.3 K wide centred midway between two states of the 0.01-K scan, carrying
    // the duty only within 0.004 K of its top: no scanned state carries it, the peak is sought
    // between the fine states beside it, and the crossing stated is the bump's near flank, 0.004 K
    // before the top, not the top.
    const double base = 0.9 * kDuty;
    const double halfWidth = 0.15;
    const double carriedHalf = 0.004;
    const double height = (kDuty - base) / (1 - carriedHalf / halfWidth);
    struct Case {
        const char* what;
        double start, end, centre;
    };
    const Case cases[] = {
        {"a condenser", 20, 60, 20.505},
        {"an evaporator", 10, -30, 9.495},
    };
    for (const auto& c : cases) {
        const auto transfer = [&](double x) {
            return base + height * std::max(0.0, 1 - std::fabs(x - c.centre) / halfWidth);
        };
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << c.what;
        const double sign = c.end > c.start ? 1 : -1;
        EXPECT_NEAR(found->x, c.centre - sign * carriedHalf, 1e-6) << c.what;
    }
}

TEST(FindSaturationTemperature, ScansAgainFinelyOnlyWhereTheTransferCanPeak) {
    // A transfer short of the duty over a range of 100 K, growing towards one end, or peaking once
    // inside it: the fine scan covers the two steps beside the largest margin (some 200 states),
    // not the whole range (10,000); a flat transfer, where any step may hide a peak, is scanned
    // finely throughout. Work counted by the states evaluated.
    struct Case {
        const char* what;
        double start, end;
        std::function<double(double)> transfer;
        int most;
    };
    const Case cases[] = {
        {"a condenser whose transfer grows with the temperature", 20, 120,
         [](double x) { return 0.5 * kDuty + 0.004 * kDuty * (x - 20); }, 101 + 201 + 62},
        {"a condenser whose transfer falls", 20, 120, [](double x) { return 0.9 * kDuty - 0.004 * kDuty * (x - 20); },
         101 + 201 + 62},
        {"an evaporator peaking at -30.3 °C", 10, -90,
         [](double x) { return 0.9 * kDuty - 10 * (x + 30.3) * (x + 30.3); }, 101 + 201 + 62},
        {"a flat transfer", 20, 120, [](double) { return 0.9 * kDuty; }, 101 + 10001 + 62},
    };
    for (const auto& c : cases) {
        int evaluated = 0;
        const auto counted = [&](double x) {
            ++evaluated;
            return RatingState{true, kDuty, c.transfer(x)};
        };
        EXPECT_FALSE(FromThePlate(c.start, c.end, counted)) << c.what;
        EXPECT_LE(evaluated, c.most) << c.what;
    }
}

// A triangular bump of the transfer over a base, its top at `centre` carrying the duty only within
// `carried` [K] of it: the bump's height over the base follows.
std::function<double(double)> BumpOver(std::function<double(double)> base, double centre, double halfWidth,
                                       double carried) {
    const double height = (kDuty - base(centre)) / (1 - carried / halfWidth);
    return [=](double x) { return base(x) + height * std::max(0.0, 1 - std::fabs(x - centre) / halfWidth); };
}

// A crossing found on the near flank of a bump centred at `centre`, halfWidth wide on either
// side, the flank the search comes to first (sign +1 upwards, −1 downwards), or at most `carried`
// past the top, as far as the top carries the duty: the unit carries the duty there to the
// refinement's tolerance.
void ExpectTheNearFlank(const Crossing& found, const std::function<double(double)>& transfer, double centre,
                        double sign, double halfWidth, double carried, const char* what) {
    EXPECT_TRUE(IsRefined(RatingState{true, kDuty, transfer(found.x)})) << what << ": " << found.x;
    EXPECT_LE(sign * (centre - found.x), halfWidth) << what;
    EXPECT_GE(sign * (centre - found.x), -carried) << what;
}

TEST(FindSaturationTemperature, APeakInTheLastStepOfTheScanIsFound) {
    // The transfer grows along the range, short of the duty, with a bump 0.4 K wide in the last
    // step of the scan (a partial one, 0.9 K): the last scanned state's margin is the largest, and
    // the step before it is scanned again finely (a condenser peaking between 57.1 and 57.9 °C).
    struct Case {
        const char* what;
        double start, end, centre;
    };
    const Case cases[] = {
        {"a condenser from 20 to 57.9 °C, peaking at 57.5 °C", 20, 57.9, 57.5},
        {"an evaporator from 10 to -27.9 °C, peaking at -27.5 °C", 10, -27.9, -27.5},
    };
    for (const auto& c : cases) {
        const double sign = c.end > c.start ? 1 : -1;
        const auto base = [&](double x) { return 0.9 * kDuty + 100 * sign * (x - c.start); };
        const auto transfer = BumpOver(base, c.centre, 0.2, 0.05);
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << c.what;
        ExpectTheNearFlank(*found, transfer, c.centre, sign, 0.2, 0.05, c.what);
    }
}

TEST(FindSaturationTemperature, APeakInTheLastFineStepOfTheRangeIsFound) {
    // The range ends 0.005 K past a hundredth of a kelvin, and a bump 0.004 K wide lies in that
    // last, partial step of the fine scan, carrying the duty only within 0.0005 K of its top: no
    // fine state carries it; the transfer grows along the range, so the largest margin lies at the
    // end, and the peak between the last two fine states is sought.
    struct Case {
        const char* what;
        double start, end, centre;
    };
    const Case cases[] = {
        {"a condenser", 20, 57.905, 57.9025},
        {"an evaporator", 10, -27.905, -27.9025},
    };
    for (const auto& c : cases) {
        const double sign = c.end > c.start ? 1 : -1;
        const auto base = [&](double x) { return 0.9 * kDuty + 100 * sign * (x - c.start); };
        const auto transfer = BumpOver(base, c.centre, 0.002, 0.0005);
        ASSERT_LT(transfer(c.end), kDuty) << c.what;
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << c.what;
        ExpectTheNearFlank(*found, transfer, c.centre, sign, 0.002, 0.0005, c.what);
    }
}

TEST(FindSaturationTemperature, ThePeakIsSoughtBesideTheLargestMarginOfAStateThatCanBeReached) {
    // A flat transfer short of the duty, a bump between two fine states carrying the duty only
    // within 0.004 K of its top, and states from 45.45 to 46.6 °C that the streams cannot reach,
    // which report twice the duty (and count for nothing): the peak is the bump's.
    const auto bump = BumpOver([](double) { return 0.9 * kDuty; }, 35.305, 0.15, 0.004);
    const auto state = [&](double x) {
        if (x > 45.45 && x < 46.6) return RatingState{false, kDuty, 2 * kDuty};
        return RatingState{true, kDuty, bump(x)};
    };
    const std::optional<Crossing> found = FromThePlate(20, 60, state);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->x, 35.301, 1e-6);
}

TEST(FindSaturationTemperature, APeakCarryingTheDutyOverABillionthOfAKelvinIsFound) {
    // A bump between two fine states carrying the duty only within 1E-9 K of its top (by 0.2 mW):
    // the peak search narrows the interval between the fine states beside it far enough to land
    // there.
    struct Case {
        const char* what;
        double start, end, centre;
    };
    const Case cases[] = {
        {"a condenser", 20, 60, 20.50537},
        {"a condenser, the top elsewhere between fine states", 20, 60, 33.31261},
        {"an evaporator", 10, -30, 9.49463},
    };
    for (const auto& c : cases) {
        const auto transfer = BumpOver([](double) { return 0.9 * kDuty; }, c.centre, 0.15, 1e-9);
        const std::optional<Crossing> found = FromThePlate(c.start, c.end, SaturationStates(kDuty, transfer));
        ASSERT_TRUE(found) << c.what;
        ExpectTheNearFlank(*found, transfer, c.centre, c.end > c.start ? 1 : -1, 0.15, 1e-9, c.what);
    }
}

}  // namespace
}  // namespace dravomant

#include "base/error_list.h"
#include "thermal/mean_temperature.h"

#include <gtest/gtest.h>

#include <cmath>

#include "properties/medium.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"

namespace dravomant {
namespace {

void ResetWithMessages() {
    ResetRun();
    SetMessageTexts();
}

TEST(CounterflowLmtd, WorkedExamples) {
    ResetWithMessages();
    EXPECT_EQ(Num(CounterflowLmtd(80, 60, 20, 40)), 40.0) << "equal end differences give the difference itself";
    EXPECT_NEAR(Num(CounterflowLmtd(80, 50, 20, 40)), 34.76059496782208, 1e-10) << "10 / ln(4/3)";
    EXPECT_NEAR(Num(CounterflowLmtd(20, 40, 80, 50)), 34.76059496782208, 1e-10) << "either stream may be hot";
    EXPECT_EQ(Num(CounterflowLmtd(60, 40, 40, 60)), 0.0) << "both ends 0 by the equal-ends rule";
    EXPECT_TRUE(dravomant::RunErrors().Slots[1].IsEmpty()) << "no error recorded";
    EXPECT_NEAR(PlainLmtd(80, 50, 20, 40), 34.76059496782208, 1e-10);
}

TEST(CounterflowLmtd, ZeroEndDifferenceRecordsMessageOne) {
    ResetWithMessages();
    const ValueCell result = CounterflowLmtd(60, 40, 30, 60);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(dravomant::RunErrors().Slots[1].AsText(), "Syntax errorInvalid procedure call or argument");
    EXPECT_THROW(PlainLmtd(60, 40, 30, 60), RunTimeError) << "the plain mean lets the error through";
}

// The logarithmic mean of two end differences, continuous down to the smallest: equal ends give
// the difference itself, ends within a millionth of each other their arithmetic mean. The
// liquid duties' counter-flow mean and the condenser's zones take it.
TEST(LogMeanTempDiff, WorkedExamplesDownToTheSmallestDifferences) {
    EXPECT_NEAR(LogMeanTempDiff(40, 30), 10 / std::log(4.0 / 3), 1e-12);
    EXPECT_NEAR(LogMeanTempDiff(30, 40), 10 / std::log(4.0 / 3), 1e-12) << "either end first";
    EXPECT_NEAR(LogMeanTempDiff(-10, -5), -5 / std::log(2.0), 1e-12) << "both ends negative";
    EXPECT_EQ(LogMeanTempDiff(12.5, 12.5), 12.5);
    EXPECT_DOUBLE_EQ(LogMeanTempDiff(10, 10.000005), 10.0000025) << "within a millionth: the arithmetic mean";
    EXPECT_NEAR(LogMeanTempDiff(5, 5.000001), 5.0000005, 1e-12) << "just within the tolerance";
    EXPECT_NEAR(LogMeanTempDiff(5, 5.0001), 0.0001 / std::log(5.0001 / 5), 1e-9) << "just beyond it";
    EXPECT_NEAR(LogMeanTempDiff(2e-9, 1.5e-9), 0.5e-9 / std::log(4.0 / 3), 1e-21)
        << "ends far below a microkelvin keep their logarithmic mean";
    EXPECT_THROW(LogMeanTempDiff(5, -5), RunTimeError) << "ends of differing sign";
    EXPECT_THROW(LogMeanTempDiff(5, 0), RunTimeError) << "an end of none";
    EXPECT_THROW(LogMeanTempDiff(0, 5), RunTimeError) << "an end of none, first";
}

// Ends that differ in the last digits: the logarithm of their ratio keeps few of its digits
// (the plain formula gives 4.923 for 5 and 5 + 7E-15), so they take their arithmetic mean.
TEST(LogMeanTempDiff, EndsApartInTheLastDigitsTakeTheirArithmeticMean) {
    const double x = 5, y = 5 + 7e-15;
    ASSERT_GT(std::fabs((x - y) / std::log(x / y) - 5), 0.05);
    EXPECT_DOUBLE_EQ(LogMeanTempDiff(x, y), 5);
}

TEST(LmtdCorrectionFactor, WorkedExamplesAndWriteBack) {
    ValueCell t1 = 80, t4 = 40;
    EXPECT_NEAR(LmtdCorrectionFactor(t1, 60, 20, t4), 0.9568453304260416, 1e-9) << "R = 1 taken as 1.000001";
    EXPECT_EQ(Num(t1), 80.0) << "no raise when the temperatures differ";

    ValueCell t1Equal = 80, t4Equal = 20;
    LmtdCorrectionFactor(t1Equal, 80, 20, t4Equal);
    EXPECT_EQ(Num(t1Equal), 80 + 0.000001) << "first temperature raised when it equals the second";
    EXPECT_EQ(Num(t4Equal), 20 + 0.000001) << "fourth temperature raised when it equals the third";

    ValueCell t1Above = 80, t4Above = 20;
    EXPECT_EQ(LmtdCorrectionFactor(t1Above, 60, 40, t4Above), 1.0) << "a formula value of 1.051 is held at 1";

    ValueCell t1Invalid = 80, t4Invalid = 70;
    EXPECT_EQ(LmtdCorrectionFactor(t1Invalid, 30, 20, t4Invalid), 0.0) << "negative Y: no factor";
    EXPECT_EQ(CorrectionFactorValid(t1Invalid, 30, 20, t4Invalid), 0);

    ValueCell t1Valid = 80, t4Valid = 40;
    EXPECT_EQ(CorrectionFactorValid(t1Valid, 60, 20, t4Valid), 1);
    ValueCell t1ValidEqual = 50, t4ValidEqual = 30;
    EXPECT_EQ(CorrectionFactorValid(t1ValidEqual, 50, 30, t4ValidEqual), 1);
    EXPECT_EQ(Num(t1ValidEqual), 50 + 0.000001) << "the validity test raises like the factor";
    EXPECT_EQ(Num(t4ValidEqual), 30 + 0.000001);
}

TEST(LmtdCorrectionFactor, RaisedStaysInTheCallersRunStateField) {
    ResetRun();
    auto& t = dravomant::Run().Transfer;
    t.ShellInletTemp = 80;
    t.ShellOutletTemp = 80;
    t.PlateInletTemp = 20;
    t.PlateOutletTemp = 40;
    LmtdCorrectionFactor(t.ShellInletTemp, t.ShellOutletTemp, t.PlateInletTemp, t.PlateOutletTemp);
    EXPECT_EQ(Num(t.ShellInletTemp), 80.000001);
}

TEST(MultipassMeanTempDiff, ZonesInSeries) {
    ResetWithMessages();
    ValueCell t1 = 80, t4 = 40;
    const double single = Num(CounterflowLmtd(80, 60, 20, 40)) * LmtdCorrectionFactor(t1, 60, 20, t4);
    EXPECT_NEAR(MultipassMeanTempDiff(1, 80, 60, 20, 40), single, 1e-12) << "one zone is the corrected mean";

    // Two zones: boundaries 80/70/60 and 40/30/20; both zones have end differences of 40 K.
    ValueCell a1 = 80, a4 = 40, b1 = 70, b4 = 30;
    const double zone1 = 40.0 * LmtdCorrectionFactor(a1, 70, 30, a4);
    const double zone2 = 40.0 * LmtdCorrectionFactor(b1, 60, 20, b4);
    EXPECT_NEAR(MultipassMeanTempDiff(2, 80, 60, 20, 40), 2 / (1 / zone1 + 1 / zone2), 1e-9);

    EXPECT_GT(MultipassMeanTempDiff(19, 80, 60, 20, 40), 0.0) << "19 zones fit the work tables";
    EXPECT_EQ(MultipassMeanTempDiff(20, 80, 60, 20, 40), 0.0) << "20 zones do not";
    EXPECT_EQ(MultipassMeanTempDiff(0, 80, 60, 20, 40), 0.0);
    EXPECT_EQ(MultipassMeanTempDiff(-2, 80, 60, 20, 40), 0.0);
    EXPECT_EQ(MultipassMeanTempDiff(2, 80, 79.9, 79.85, 79.95), 0.0) << "a zone mean of at most 0.1 K";
}

TEST(EvaporatorMeanTempDiff, OutletEndRaisedByThePressureDrop) {
    ResetRun();
    const double tsat = 0.0, tin = 12.0, tout = 7.0;
    const double plain = (12.0 - 7.0) / std::log(12.0 / 7.0);
    EXPECT_NEAR(EvaporatorMeanTempDiff(tin, tout, tsat, 1, 0), plain, 1e-6 * plain) << "no pressure drop";
    EXPECT_NEAR(EvaporatorMeanTempDiff(tin, tout, tsat, 1, -5000), plain, 1e-12)
        << "a negative drop never takes the outlet end below the evaporating temperature";

    const double dp = 20000;
    const double p = Num(SaturationPressure(tsat, 1)) + dp;
    const double t2 = Num(SaturationTemperature(p, 1));
    ASSERT_GT(t2, tsat);
    const double raised = ((tin - tsat) - (tout - t2)) / std::log((tin - tsat) / (tout - t2));
    EXPECT_NEAR(EvaporatorMeanTempDiff(tin, tout, tsat, 1, dp), raised, 1e-12);
    EXPECT_LT(raised, plain);
}

struct ApproachCase {
    const char* name;
    double a, b, c, d;
    double expected;
};

TEST(TemperatureApproachTooClose, Cases) {
    const ApproachCase cases[] = {
        {"C <= B: r1 = 0.975 exceeds 0.95", 30, 20, 10, 29.5, 1},
        {"C <= B: r1 = 0.9 and r2 = 0.5 pass", 30, 20, 10, 28, 0},
        {"C > B: the second stream's change is tested", 10, 20, 30, 10.5, 1},
        {"C > B: moderate changes pass", 10, 15, 30, 25, 0},
        {"exactly 0.95 passes", 30, 20, 10, 29, 0},
        {"equal inlets leave no driving force", 30, 20, 30, 25, 1},
    };
    for (const auto& c : cases) {
        const ValueCell got = TemperatureApproachTooClose(c.a, c.b, c.c, c.d);
        ASSERT_FALSE(got.IsEmpty()) << c.name;
        EXPECT_EQ(Num(got), c.expected) << c.name;
    }
}

TEST(ZoneIteration, SplitsTheDutyAndSetsCapacityToOne) {
    ResetWithMessages();
    dravomant::Run().Transfer.Capacity = 250;
    const ValueCell result = ZoneIteration(80, 60, 20, 40, dravomant::Run().Transfer.Capacity);
    EXPECT_EQ(Num(dravomant::Run().Transfer.Capacity), 1.0);
    ASSERT_FALSE(result.IsEmpty());
    EXPECT_GT(Num(result), 0.0);
    EXPECT_LT(Num(result), 60.0);

    ValueCell capacity;
    EXPECT_EQ(Num(ZoneIteration(20, 10, 30, 40, capacity)), 0.0) << "no step runs when t1 < t3 + 0.2";
    EXPECT_TRUE(ZoneIteration(80, 80, 20, 40, capacity).IsEmpty()) << "t1 = t2 fails";
    EXPECT_TRUE(ZoneIteration(80, 60, 20, 20, capacity).IsEmpty()) << "t3 = t4 fails";
    EXPECT_TRUE(ZoneIteration(1e35, 60, 20, 40, capacity).IsEmpty()) << "a step of 0.1 K that changes nothing ends it";
}

}  // namespace
}  // namespace dravomant

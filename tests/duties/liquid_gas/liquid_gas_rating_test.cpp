// Liquid/gas rating: the three stepping cases with their step counts and limits, the plate count
// it rates, the results of a rated exchanger and the ways it ends without a result.
#include "duties/liquid_gas/liquid_gas_rating.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "duties/liquid_gas/liquid_gas_fixture.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"

namespace dravomant::testing {
namespace {

constexpr double M = MissingValue;

// A fixed transferable duty wherever the temperatures can belong to an exchanger.
auto Fixed(double transferable) {
    return [transferable](const LiquidGasStreams& s) -> std::optional<double> {
        if (!StreamsMeanTempDiff({s.hotIn, s.hotOut, s.coldIn, s.coldOut}, false)) return std::nullopt;
        return transferable;
    };
}

TEST(LiquidGasCaseOf, TheFirstGivenPairDecides) {
    EXPECT_EQ(LiquidGasCaseOf(150, 60, 20, 26), LiquidGasRatingCase::A) << "all four given: both inlets";
    EXPECT_EQ(LiquidGasCaseOf(150, M, 20, M), LiquidGasRatingCase::A);
    EXPECT_EQ(LiquidGasCaseOf(150, 60, M, 26), LiquidGasRatingCase::B);
    EXPECT_EQ(LiquidGasCaseOf(M, 60, 20, 26), LiquidGasRatingCase::C);
    EXPECT_EQ(LiquidGasCaseOf(M, 60, M, 26), LiquidGasRatingCase::None) << "only outlets";
    EXPECT_EQ(LiquidGasCaseOf(150, M, M, M), LiquidGasRatingCase::None) << "only the hot inlet";
}

// Hot stream at 100 W/K, cold at 200 W/K, an exchanger that transfers 5005 W: every case lands
// where the streams exchange exactly that, each stream's balance kept.
TEST(FindLiquidGasOperatingPoint, EveryCaseLandsWhereTheStreamsExchangeWhatTheExchangerTransfers) {
    struct Case {
        const char* what;
        LiquidGasStreams given;
        LiquidGasStreams expected;
    };
    const Case cases[] = {
        {"A: both inlets given", {150, M, 20, M, 100, 200}, {150, 99.95, 20, 45.025, 100, 200}},
        {"B: hot inlet and cold outlet", {150, M, M, 45.05, 100, 200}, {150, 99.95, 20.025, 45.05, 100, 200}},
        {"C: hot outlet and cold inlet", {M, 99.9, 20, M, 100, 200}, {149.95, 99.9, 20, 45.025, 100, 200}},
    };
    for (const auto& c : cases) {
        const std::optional<LiquidGasPoint> p = FindLiquidGasOperatingPoint(c.given, Fixed(5005));
        ASSERT_TRUE(p) << c.what;
        EXPECT_NEAR(p->exchanged, 5005, 1e-3) << c.what;
        EXPECT_NEAR(p->streams.hotIn, c.expected.hotIn, 1e-5) << c.what;
        EXPECT_NEAR(p->streams.hotOut, c.expected.hotOut, 1e-5) << c.what;
        EXPECT_NEAR(p->streams.coldIn, c.expected.coldIn, 1e-5) << c.what;
        EXPECT_NEAR(p->streams.coldOut, c.expected.coldOut, 1e-5) << c.what;
    }
}

TEST(FindLiquidGasOperatingPoint, NoCrossingNoOperatingPoint) {
    // An exchanger that transfers more than the streams can ever exchange between the inlets:
    // the balance is never reached where heat can flow.
    EXPECT_FALSE(FindLiquidGasOperatingPoint({150, M, 20, M, 100, 50}, [](const LiquidGasStreams&) {
        return std::optional<double>(1e35);
    }));
    // A hot inlet below the cold inlet exchanges nothing.
    EXPECT_FALSE(FindLiquidGasOperatingPoint({20, M, 30, M, 100, 200}, Fixed(5005)));
    // Only outlets: no case.
    EXPECT_FALSE(FindLiquidGasOperatingPoint({M, 60, M, 26, 100, 200}, Fixed(5005)));
    // A transfer that jumps past the balance without meeting it is no operating point.
    EXPECT_FALSE(FindLiquidGasOperatingPoint({150, M, 20, M, 100, 200}, [](const LiquidGasStreams& s) {
        return std::optional<double>(s.hotOut > 100 ? 1e6 : 0);
    }));
}

TEST(FindLiquidGasOperatingPoint, TheStreamThatSaturatesLimitsTheDuty) {
    // The cold stream of 50 W/K can take at most 50 W/K × 130 K = 6500 W: an exchanger of
    // UA 200 W/K (four transfer units of the cold stream) takes the hot stream's heat until the
    // cold outlet has nearly reached the hot inlet; the counter-flow effectiveness of four units
    // at a capacity ratio of 1/2 is 0.93.
    const auto big = [](const LiquidGasStreams& s) -> std::optional<double> {
        const auto meanTempDiff = StreamsMeanTempDiff({s.hotIn, s.hotOut, s.coldIn, s.coldOut}, false);
        if (!meanTempDiff) return std::nullopt;
        return 200 * *meanTempDiff;
    };
    const std::optional<LiquidGasPoint> p = FindLiquidGasOperatingPoint({150, M, 20, M, 100, 50}, big);
    ASSERT_TRUE(p);
    const double effectiveness = (1 - std::exp(-4 * 0.5)) / (1 - 0.5 * std::exp(-4 * 0.5));
    EXPECT_NEAR(p->exchanged, effectiveness * 6500, 0.01);
    EXPECT_LT(p->streams.coldOut, 150);
    EXPECT_NEAR(p->exchanged, (p->streams.coldOut - 20) * 50, 1e-6);
    EXPECT_NEAR(p->exchanged, (150 - p->streams.hotOut) * 100, 1e-6);
}

// The fixture's exchanger of 214 plates rated with its outlets unknown.
void LoadAirWaterRating() {
    LoadAirWaterDuty();
    TransferData& d = dravomant::Run().Transfer;
    d.Operation = 2;
    d.Capacity = M;
    d.PlateNumberOfPlates = 214;
    d.PlateOutletTemp = M;
    d.ShellOutletTemp = M;
}

void Rate() {
    GasRatingArguments args;
    LiquidGasRating(args.cells, kShellDiameterSize4);
}

TEST(LiquidGasRating, AirHeatingWaterInTheDesignedExchanger) {
    LoadAirWaterRating();
    Rate();
    const TransferData& d = dravomant::Run().Transfer;
    ASSERT_EQ(Slot(kSlotPlates), 214);
    // The air cools until what it gives up is what 214 plates transfer; the design's 50 kW
    // needed the corrected mean, so the plain counter-flow rating finds a little more.
    const double airOut = Num(d.ShellOutletTemp);
    EXPECT_NEAR(airOut, 59.09, 1e-9);
    const double duty = Slot(kSlotCapacity);
    EXPECT_NEAR(duty, 0.55 * 1010 * (150 - airOut), 0.55 * 1010 * 0.005 + 0.5) << "the air's balance";
    EXPECT_GT(duty, 50000);
    // The water takes it all: 2 kg/s at 4182 J/(kg·K).
    EXPECT_NEAR(Num(d.PlateOutletTemp), 20 + duty / (2 * 4182), 0.005);
    EXPECT_EQ(Slot(kSlotShellOutletTemp), airOut);
    EXPECT_EQ(Slot(kSlotPlateOutletTemp), Num(d.PlateOutletTemp));
    EXPECT_EQ(Num(d.ShellInletTemp), 150);
    EXPECT_EQ(Num(d.PlateInletTemp), 20);
    // Given flows are reported, equal pass counts keep the counter-flow mean.
    EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 2);
    EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 0.55);
    const double meanTempDiff = Num(d.LogaritmicMeanT);
    EXPECT_NEAR(meanTempDiff, Num(CounterflowLmtd(150, airOut, 20, Num(d.PlateOutletTemp))), 0.01);
    // Slots 6 to 9 rounded half up; K carries the balance duty.
    const double area = 212 * kAreaPerPlateSize4;
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), std::floor(area * 10 + 0.5) / 10);
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), std::floor(meanTempDiff * 10 + 0.5) / 10);
    EXPECT_DOUBLE_EQ(Slot(kSlotKValue), std::floor(duty / (meanTempDiff * area) + 0.5));
    EXPECT_GT(Slot(kSlotShellPressDrop), 1);
    EXPECT_GT(Slot(kSlotPlatePressDrop), 0);
}

TEST(LiquidGasRating, CasesBAndCSolveTheSameExchangerBackwards) {
    // Case A found air 150 → 59 °C and water 20 → 26.04 °C. Given the hot inlet and the cold
    // outlet (B), or the hot outlet and the cold inlet (C), the rating finds the other two.
    LoadAirWaterRating();
    TransferData* d = &dravomant::Run().Transfer;
    d->PlateInletTemp = M;
    d->PlateOutletTemp = 26.04;
    Rate();
    ASSERT_EQ(Slot(kSlotPlates), 214);
    EXPECT_NEAR(Num(d->ShellOutletTemp), 59.0, 0.2) << "B: air outlet";
    EXPECT_NEAR(Num(d->PlateInletTemp), 20.0, 0.05) << "B: water inlet";

    LoadAirWaterRating();
    d = &dravomant::Run().Transfer;
    d->ShellInletTemp = M;
    d->ShellOutletTemp = 59;
    Rate();
    ASSERT_EQ(Slot(kSlotPlates), 214);
    EXPECT_NEAR(Num(d->ShellInletTemp), 150.0, 0.5) << "C: air inlet";
    EXPECT_NEAR(Num(d->PlateOutletTemp), 26.04, 0.05) << "C: water outlet";
}

TEST(LiquidGasRating, UnequalPassesCorrectTheMeanDifference) {
    LoadAirWaterRating();
    dravomant::Run().Transfer.PlateNumberOfPasses = 2;
    GasRatingArguments args;
    LiquidGasRating(args.cells, kShellDiameterSize4);
    const TransferData& d = dravomant::Run().Transfer;
    ASSERT_GT(Slot(kSlotPlates), 0);
    EXPECT_EQ(Num(args.arrangement), 2) << "Z for a multi-pass plate side";
    const double counterflow = Num(CounterflowLmtd(d.ShellInletTemp, d.ShellOutletTemp, d.PlateInletTemp,
                                                   d.PlateOutletTemp));
    EXPECT_LT(Num(d.LogaritmicMeanT), counterflow - 0.1);
}

TEST(LiquidGasRating, ThePlateCountRated) {
    struct Case {
        const char* what;
        double given, shellDn, rated;
    };
    const Case cases[] = {
        {"an odd count goes to the next even one", 41, 25, 42},
        {"a fractional count goes to the next even whole one", 40.2, 25, 42},
        {"an even count stands", 40, 25, 40},
        {"beyond the size's 550 plates (plus 2) no exchanger exists: no result", 700, 25, 0},
        {"the limit plus 2 itself is beyond too", 552, 25, 0},
        {"below the minimum for DN 200 nozzles (98)", 30, 200, 98},
        {"below an odd minimum (51 for DN 100), made even", 30, 100, 52},
    };
    for (const auto& c : cases) {
        LoadAirWaterRating();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateNumberOfPlates = c.given;
        d.ShellDnInlet = c.shellDn;
        d.ShellDnOutlet = c.shellDn;
        Rate();
        if (c.rated > 0) {
            EXPECT_EQ(Num(d.PlateNumberOfPlates), c.rated) << c.what;
        }
        EXPECT_EQ(Slot(kSlotPlates), c.rated) << c.what;
    }
}

TEST(LiquidGasRating, NoResultLeavesTemperaturesAndTheLastSlotsAlone) {
    struct Case {
        const char* what;
        void (*change)(TransferData&);
    };
    const Case cases[] = {
        {"no plate count given", [](TransferData& d) { d.PlateNumberOfPlates = M; }},
        {"only outlet temperatures given",
         [](TransferData& d) {
             d.ShellInletTemp = M;
             d.PlateInletTemp = M;
             d.ShellOutletTemp = 60;
             d.PlateOutletTemp = 26;
         }},
        {"the hot air enters colder than the water", [](TransferData& d) { d.ShellInletTemp = 15; }},
        {"plate type 7 has no gas coefficients on size 4", [](TransferData& d) { d.PlateType = 7; }},
        {"no gas flow", [](TransferData& d) { d.ShellFlowRate = 0; }},
    };
    for (const auto& c : cases) {
        LoadAirWaterRating();
        TransferData& d = dravomant::Run().Transfer;
        c.change(d);
        const double shellIn = Num(d.ShellInletTemp), shellOut = Num(d.ShellOutletTemp);
        const double plateIn = Num(d.PlateInletTemp), plateOut = Num(d.PlateOutletTemp);
        for (int k = 1; k <= 13; ++k) dravomant::Run().DutyResults[static_cast<std::size_t>(k)] = 777;
        Rate();
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(Slot(k), 0) << c.what << ", slot " << k;
        for (int k = 11; k <= 13; ++k) EXPECT_EQ(Slot(k), 777) << c.what << ", slot " << k;
        EXPECT_EQ(Num(d.ShellInletTemp), shellIn) << c.what;
        EXPECT_EQ(Num(d.ShellOutletTemp), shellOut) << c.what;
        EXPECT_EQ(Num(d.PlateInletTemp), plateIn) << c.what;
        EXPECT_EQ(Num(d.PlateOutletTemp), plateOut) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

// Liquid/gas rating: the three stepping cases with their step counts and limits, the plate count
// it rates, the results of a rated exchanger and the ways it ends without a result.
#include "duties/liquid_gas/liquid_gas_rating.h"

#include <cmath>

#include <gtest/gtest.h>

#include "duties/liquid_gas/liquid_gas_fixture.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"

namespace dravomant::testing {
namespace {

constexpr double M = MissingValue;

// A fixed transferable duty: the stepping alone decides where it stops.
auto Fixed(double transferable) {
    return [transferable](LiquidGasStreams&) { return transferable; };
}

TEST(LiquidGasCaseOf, TheFirstGivenPairDecides) {
    EXPECT_EQ(LiquidGasCaseOf(150, 60, 20, 26), LiquidGasRatingCase::A) << "all four given: both inlets";
    EXPECT_EQ(LiquidGasCaseOf(150, M, 20, M), LiquidGasRatingCase::A);
    EXPECT_EQ(LiquidGasCaseOf(150, 60, M, 26), LiquidGasRatingCase::B);
    EXPECT_EQ(LiquidGasCaseOf(M, 60, 20, 26), LiquidGasRatingCase::C);
    EXPECT_EQ(LiquidGasCaseOf(M, 60, M, 26), LiquidGasRatingCase::None) << "only outlets";
    EXPECT_EQ(LiquidGasCaseOf(150, M, M, M), LiquidGasRatingCase::None) << "only the hot inlet";
}

TEST(StepLiquidGasRating, CaseAStopsAtTheFirstStepBeyondTheTransferableDuty) {
    // Hot 150 °C at 100 W/K, cold 20 °C at 200 W/K: 10 W more per 0.1 K step.
    LiquidGasStreams s{150, M, 20, M, 100, 200};
    const LiquidGasStepping r = StepLiquidGasRating(s, Fixed(5005));
    EXPECT_EQ(r.steps, 501);
    EXPECT_NEAR(r.exchanged, 5010, 1e-6);
    EXPECT_NEAR(s.hotOut, 99.9, 1e-9);
    EXPECT_NEAR(s.coldOut, 20 + 5010 / 200.0, 1e-9);
    EXPECT_EQ(s.hotIn, 150);
    EXPECT_EQ(s.coldIn, 20);
}

TEST(StepLiquidGasRating, CaseAHoldsBothApproachesAndStopsAfter50001Steps) {
    // An exchanger that transfers anything: the hot outlet falls to the cold inlet + 0.1 K and
    // stays there; the cold outlet would pass the hot inlet and is held 0.1 K below it.
    LiquidGasStreams s{150, M, 20, M, 100, 50};
    const LiquidGasStepping r = StepLiquidGasRating(s, Fixed(1e35));
    EXPECT_EQ(r.steps, 50001);
    EXPECT_NEAR(s.hotOut, 20.1, 1e-9);
    EXPECT_NEAR(s.coldOut, 149.9, 1e-9);
    EXPECT_NEAR(r.exchanged, (150 - 20.1) * 100, 1e-6);
}

TEST(StepLiquidGasRating, CaseANeverStepsAHotInletBelowTheColdInlet) {
    LiquidGasStreams s{20, M, 30, M, 100, 200};
    EXPECT_EQ(StepLiquidGasRating(s, Fixed(5005)).steps, 0);
}

TEST(StepLiquidGasRating, CaseBCrossesTheRangeInAThousandSteps) {
    // Hot inlet 150 °C, cold outlet 45.05 °C: steps of (149.9 − 45.15)/1000 = 0.10475 K, each
    // 10.475 W at 100 W/K; 478 steps reach 5005 W.
    LiquidGasStreams s{150, M, M, 45.05, 100, 200};
    const LiquidGasStepping r = StepLiquidGasRating(s, Fixed(5005));
    EXPECT_EQ(r.steps, 478);
    EXPECT_NEAR(s.hotOut, 150 - 478 * 0.10475, 1e-9);
    EXPECT_NEAR(s.coldIn, 45.05 - 478 * 10.475 / 200, 1e-9);

    // It may go on below the cold outlet, for 5001 steps at most, the cold inlet held 0.1 K
    // below the falling hot outlet.
    LiquidGasStreams t{150, M, M, 45.05, 100, 200};
    EXPECT_EQ(StepLiquidGasRating(t, Fixed(1e35)).steps, 5001);
    EXPECT_NEAR(t.hotOut, 150 - 5001 * 0.10475, 1e-6);
    EXPECT_NEAR(t.coldIn, t.hotOut - 0.1, 1e-9);
}

TEST(StepLiquidGasRating, CaseCRaisesTheColdOutletByHundredthsOfAKelvin) {
    // Cold 20 °C in at 200 W/K: 2 W per 0.01 K step; 2503 steps reach 5005 W. The hot inlet
    // follows from the balance above the hot outlet of 99.9 °C.
    LiquidGasStreams s{M, 99.9, 20, M, 100, 200};
    const LiquidGasStepping r = StepLiquidGasRating(s, Fixed(5005));
    EXPECT_EQ(r.steps, 2503);
    EXPECT_NEAR(s.coldOut, 45.03, 1e-9);
    EXPECT_NEAR(s.hotIn, 99.9 + 5006 / 100.0, 1e-9);

    // 5001 steps at most: about 50 K.
    LiquidGasStreams t{M, 99.9, 20, M, 100, 200};
    EXPECT_EQ(StepLiquidGasRating(t, Fixed(1e35)).steps, 5001);
    EXPECT_NEAR(t.coldOut, 70.01, 1e-9);
}

TEST(StepLiquidGasRating, NoCaseNoSteps) {
    LiquidGasStreams s{M, 60, M, 26, 100, 200};
    const LiquidGasStepping r = StepLiquidGasRating(s, Fixed(5005));
    EXPECT_EQ(r.steps, 0);
    EXPECT_EQ(s.hotIn, M);
    EXPECT_EQ(s.coldIn, M);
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
    // The air cools until the balance first exceeds what 214 plates transfer; the design's
    // 50 kW needed the corrected mean, so the plain counter-flow rating finds a little more.
    const double airOut = Num(d.ShellOutletTemp);
    EXPECT_NEAR(airOut, 59.0, 1e-9);
    const double duty = Slot(kSlotCapacity);
    EXPECT_NEAR(duty, 0.55 * 1010 * (150 - airOut), 1.0);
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

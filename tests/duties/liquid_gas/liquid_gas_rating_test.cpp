// Liquid/gas rating: its three cases on the fixture's exchanger, the plate count it rates, the
// results of a rated exchanger and the ways it ends without a result.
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

TEST(LiquidGasRating, TheHotInletWithTheColdOutletOrTheHotOutletWithTheColdInletSolveTheSamePoint) {
    // Both inlets: air 150 °C → 59.09 °C, water 20 °C → 26.04 °C. Given the air inlet and the water
    // outlet, or the air outlet and the water inlet, the rating finds the other two and the same
    // capacity, within what the given outlet's hundredth of a kelvin moves them.
    LoadAirWaterRating();
    Rate();
    ASSERT_EQ(Slot(kSlotPlates), 214);
    const double capacity = Slot(kSlotCapacity);
    TransferData* d = &dravomant::Run().Transfer;
    const double airOut = Num(d->ShellOutletTemp), waterOut = Num(d->PlateOutletTemp);
    ASSERT_EQ(airOut, 59.09);
    ASSERT_EQ(waterOut, 26.04);

    LoadAirWaterRating();
    d = &dravomant::Run().Transfer;
    d->PlateInletTemp = M;
    d->PlateOutletTemp = waterOut;
    Rate();
    ASSERT_EQ(Slot(kSlotPlates), 214) << "the hot inlet and the cold outlet";
    EXPECT_NEAR(Num(d->PlateInletTemp), 20, 0.01) << "the water inlet";
    EXPECT_NEAR(Num(d->ShellOutletTemp), airOut, 0.02) << "the air outlet";
    EXPECT_NEAR(Slot(kSlotCapacity), capacity, 2 * 4182 * 0.005) << "the water's hundredth of a kelvin";
    EXPECT_EQ(Num(d->ShellInletTemp), 150) << "given";
    EXPECT_EQ(Num(d->PlateOutletTemp), waterOut) << "given";
    EXPECT_EQ(Slot(kSlotPlateOutletTemp), waterOut);

    LoadAirWaterRating();
    d = &dravomant::Run().Transfer;
    d->ShellInletTemp = M;
    d->ShellOutletTemp = airOut;
    Rate();
    ASSERT_EQ(Slot(kSlotPlates), 214) << "the hot outlet and the cold inlet";
    EXPECT_NEAR(Num(d->ShellInletTemp), 150, 0.05) << "the air inlet";
    EXPECT_NEAR(Num(d->PlateOutletTemp), waterOut, 0.01) << "the water outlet";
    EXPECT_NEAR(Slot(kSlotCapacity), capacity, 0.55 * 1010 * 0.05) << "the air's hundredth of a kelvin";
    EXPECT_EQ(Num(d->ShellOutletTemp), airOut) << "given";
    EXPECT_EQ(Slot(kSlotShellOutletTemp), airOut);
}

TEST(LiquidGasRating, APinchStatesTheMeanDifferenceAtWhichTheUnitsOwnCoefficientTransfersTheCapacity) {
    // 0.001 kg/s of water against 0.5 kg/s of air through 400 plates, some 400 transfer units of
    // the water: it leaves at the air inlet to within what a double resolves, where the streams'
    // own mean difference depends on that resolution alone. The answer states the one at which
    // the unit's coefficient with the given fouling transfers the capacity: its K is that
    // coefficient, and the fouling it could still carry is the one given.
    LoadAirWaterRating();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPlates = 400;
    d.PlateFlowRate = 0.001;
    d.ShellFlowRate = 0.5;
    d.FoulingFactor = 1e-4;
    Rate();
    ASSERT_EQ(Slot(kSlotPlates), 400);
    EXPECT_EQ(Num(d.PlateOutletTemp), 150) << "the water leaves at the air inlet";
    const double capacity = Slot(kSlotCapacity);
    EXPECT_NEAR(capacity, 0.001 * 4182 * 130, 1);
    const double area = 398 * kAreaPerPlateSize4;
    const double meanTempDiff = Num(d.LogaritmicMeanT);
    EXPECT_NEAR(Num(d.ActualFoulingFactor), 1e-4, 1e-12) << "K is the unit's own coefficient";
    // K = Q/(ΔTm·A) rounds to the stated K.
    EXPECT_EQ(Slot(kSlotKValue), std::floor(capacity / (meanTempDiff * area) + 0.5));
    EXPECT_GT(meanTempDiff, 0);
    EXPECT_LT(meanTempDiff, 130);
}

TEST(LiquidGasRating, UnequalPassesCorrectTheMeanDifference) {
    LoadAirWaterRating();
    dravomant::Run().Transfer.PlateNumberOfPasses = 2;
    GasRatingArguments args;
    LiquidGasRating(args.cells, kShellDiameterSize4);
    const TransferData& d = dravomant::Run().Transfer;
    ASSERT_EQ(Slot(kSlotPlates), 214);
    EXPECT_EQ(Num(args.arrangement), 2) << "the Z the driver connects a multi-pass plate side as, kept";
    // Each plate pass leaves two plates out of the heat transfer: (214 − 2·2)·a, whatever the
    // shell passes.
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), std::floor(210 * kAreaPerPlateSize4 * 10 + 0.5) / 10);
    const double counterflow = Num(CounterflowLmtd(d.ShellInletTemp, d.ShellOutletTemp, d.PlateInletTemp,
                                                   d.PlateOutletTemp));
    EXPECT_LT(Num(d.LogaritmicMeanT), counterflow - 0.1);
}

// The plate side is connected as the driver set it: one plate pass with both nozzles on one end
// plate (1) or one on each (2) rates the same operating point, the second with the higher
// plate-side drop, and the connection stays as handed in.
TEST(LiquidGasRating, RatesThePlateSideConnectedAsTheDriverSetIt) {
    double drops[3] = {};
    double capacities[3] = {};
    for (const int endPlate : {1, 2}) {
        LoadAirWaterRating();
        dravomant::Run().Transfer.PlateEndPlateNo = endPlate;
        GasRatingArguments args;
        ASSERT_EQ(Num(args.arrangement), endPlate) << "one plate pass is connected by its End_Plate_No";
        LiquidGasRating(args.cells, kShellDiameterSize4);
        ASSERT_EQ(Slot(kSlotPlates), 214) << "End_Plate_No " << endPlate;
        EXPECT_EQ(Num(args.arrangement), endPlate) << "the connection handed in, kept";
        drops[endPlate] = Slot(kSlotPlatePressDrop);
        capacities[endPlate] = Slot(kSlotCapacity);
    }
    EXPECT_EQ(capacities[2], capacities[1]) << "the connection moves no heat";
    EXPECT_GT(drops[2], drops[1]) << "a nozzle on each end plate: the higher drop";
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

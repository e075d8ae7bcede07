// Liquid/gas design: the mean temperature difference it chooses, the plate count for a duty,
// its rounding to the pass multiple, the reported results and the ways it ends without a result.
#include "duties/liquid_gas/liquid_gas_design.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "thermal/channel_film.h"
#include "thermal/gas_shell_side.h"
#include "duties/liquid_gas/liquid_gas_fixture.h"
#include "state/run_state.h"
#include "thermal/coefficient_tables.h"
#include "thermal/mean_temperature.h"

namespace dravomant::testing {
namespace {

double DesignPlates() {
    GasSolverArguments args;
    LiquidGasDesign(args.cells, kShellDiameterSize4);
    return Slot(kSlotPlates);
}

// What N plates of the fixture's exchanger transfer [W] at the flows the duty needs, from the
// film laws themselves: Q_t = ΔTm·a·U·(N − 2).
double TransferableAt(double plates, double meanTempDiff) {
    const TransferData& d = dravomant::Run().Transfer;
    LoadNusseltCoefficients(dravomant::Run(), d.Size, d.PlateType);
    const double liquidFlow = 50000 / (4182 * 5.98);
    const double gasFlow = 50000 / (1010 * 90.0);
    const double liquidFilm = LiquidFilmCoefficient(dravomant::Run(), d.Size, d.PlateType, ChannelGeometryOf(dravomant::Run().PlateGeometry, d.Size), liquidFlow,
                                                    plates, 1, kPlateSide, {0.001, 998, 4182, 0.6});
    const double gasFilm = Num(GasShellSide(dravomant::Run(), 4, 1, plates, 1, kShellDiameterSize4, 0.2065, 2, gasFlow, 0.0000215,
                                            0.95, 1010, 0.031, GasCoefficient));
    const double u = 1 / (1 / liquidFilm + 1 / gasFilm + WallResistance);
    return meanTempDiff * kAreaPerPlateSize4 * u * (plates - 2);
}

TEST(LiquidGasDesign, AirHeatingWaterFindsTheFewestPlatesThatCarryTheDuty) {
    LoadAirWaterDuty();
    GasSolverArguments args;
    LiquidGasDesign(args.cells, kShellDiameterSize4);
    const double plates = Slot(kSlotPlates);
    ASSERT_EQ(plates, 214);

    // The flows follow from the duty: 50 kW over 5.98 K of water and 90 K of air.
    EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 2.0);  // 50000 / (4182 · 5.98) = 1.9993
    EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 0.55);  // 50000 / (1010 · 90) = 0.5501
    // One pass a side with plate type 1: the counter-flow mean times its correction factor.
    const double meanTempDiff = Num(dravomant::Run().Transfer.LogaritmicMeanT);
    EXPECT_LT(meanTempDiff, 84.02 / std::log(124.02 / 40));
    EXPECT_GT(meanTempDiff, 0.95 * 84.02 / std::log(124.02 / 40));
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), std::round(meanTempDiff * 10) / 10);
    // The end plates carry no heat; K is the duty over area and mean difference.
    const double area = 212 * kAreaPerPlateSize4;
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), 34.9);
    EXPECT_DOUBLE_EQ(Slot(kSlotKValue), std::round(50000 / (meanTempDiff * area)));
    EXPECT_DOUBLE_EQ(Slot(kSlotCapacity), 50000);
    // Within both limits; the air side is the one that costs pressure.
    EXPECT_LE(Slot(kSlotShellPressDrop), 2.5);
    EXPECT_GT(Slot(kSlotShellPressDrop), 1);
    EXPECT_LE(Slot(kSlotPlatePressDrop), 50);
    EXPECT_EQ(Slot(kSlotPlatePressDrop), std::round(Slot(kSlotPlatePressDrop) * 10) / 10) << "1 decimal";

    // 214 plates carry the duty and 212 do not: the count is the fewest whole pairs.
    EXPECT_GE(TransferableAt(214, meanTempDiff), 50000);
    EXPECT_LT(TransferableAt(212, meanTempDiff), 50000);
}

TEST(LiquidGasDesign, FoulingAndExtraCapacityDescribeTheSameMargin) {
    LoadAirWaterDuty();
    dravomant::Run().Transfer.ShellMaxPressDrop = 1.6;  // the air's pressure drop now sets the count
    GasSolverArguments args;
    LiquidGasDesign(args.cells, kShellDiameterSize4);
    const double plates = Slot(kSlotPlates);
    ASSERT_GT(plates, 214);
    const double meanTempDiff = Num(dravomant::Run().Transfer.LogaritmicMeanT);
    const double k = 50000 / (meanTempDiff * (plates - 2) * kAreaPerPlateSize4);
    const double extra = Num(dravomant::Run().Transfer.ExtraCapacity);
    const double fouling = Num(dravomant::Run().Transfer.ActualFoulingFactor);
    EXPECT_GT(extra, 5);
    // No fouling asked: U_clean = K·(1 + extra) and the actual fouling factor is 1/K − 1/U_clean.
    EXPECT_NEAR(fouling, 1 / k - 1 / (k * (1 + extra / 100)), 1e-12);
    EXPECT_DOUBLE_EQ(Slot(kSlotActualFouling), std::round(fouling * 1e8) / 1e8) << "8 decimals";
    EXPECT_DOUBLE_EQ(Slot(kSlotExtraCapacity), std::round(extra));
    EXPECT_LE(Slot(kSlotShellPressDrop), 1.6);
}

TEST(LiquidGasDesign, CountsRoundUpToWholePassesOnBothSides) {
    struct Case {
        const char* what;
        double platePasses, shellPasses, expected;
    };
    // A 0.5 kW duty that 20 plates already carry.
    const Case cases[] = {
        {"one pass a side: a multiple of 2", 1, 1, 20},
        {"two passes a side: a multiple of 4", 2, 2, 20},
        {"three plate passes: a multiple of 6", 3, 1, 24},
        {"four shell passes: a multiple of 8", 1, 4, 24},
    };
    for (const auto& c : cases) {
        LoadAirWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.Capacity = 500;
        // The flows follow from the duty, as the heat balance completes them.
        d.PlateFlowRate = MissingValue;
        d.ShellFlowRate = MissingValue;
        d.PlateNumberOfPasses = c.platePasses;
        d.ShellNumberOfPasses = c.shellPasses;
        d.ShellMaxPressDrop = MissingValue;
        GasSolverArguments args;
        LiquidGasDesign(args.cells, kShellDiameterSize4);
        EXPECT_EQ(Slot(kSlotPlates), c.expected) << c.what;
        EXPECT_EQ(Num(args.arrangement), c.platePasses > 1 ? 2 : 1) << c.what << ": Z for a multi-pass plate side";
    }
}

TEST(LiquidGasDesign, NoResult) {
    struct Case {
        const char* what;
        void (*change)(TransferData&);
        bool clearsCapacitySlot;  // slots 1 to 13 rather than 1 to 10
    };
    const Case cases[] = {
        {"no count up to the size's limit carries 5 MW",
         [](TransferData& d) {
             d.Capacity = 5e6;
             d.PlateFlowRate = MissingValue;
             d.ShellFlowRate = MissingValue;
             d.ShellMaxPressDrop = MissingValue;
         },
         false},
        {"the air may lose only 0.1 kPa", [](TransferData& d) { d.ShellMaxPressDrop = 0.1; }, false},
        {"plate type 7 has no gas coefficients on size 4: the overall coefficient fails",
         [](TransferData& d) { d.PlateType = 7; }, true},
        {"equal air temperatures need an infinite air flow",
         [](TransferData& d) {
             d.ShellOutletTemp = 150;
             d.ShellFlowRate = MissingValue;
         },
         true},
    };
    for (const auto& c : cases) {
        LoadAirWaterDuty();
        c.change(dravomant::Run().Transfer);
        for (int k = 1; k <= 13; ++k) dravomant::Run().DutyResults[static_cast<std::size_t>(k)] = 777;
        GasSolverArguments args;
        LiquidGasDesign(args.cells, kShellDiameterSize4);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(Slot(k), 0) << c.what << ", slot " << k;
        EXPECT_EQ(Slot(kSlotShellOutletTemp), c.clearsCapacitySlot ? 0 : 777) << c.what;
        EXPECT_EQ(Slot(kSlotCapacity), c.clearsCapacitySlot ? 0 : 777) << c.what;
    }
}

TEST(LiquidGasDesign, HarderDutiesNeedMorePlates) {
    LoadAirWaterDuty();
    const double base = DesignPlates();
    ASSERT_GT(base, 0);

    LoadAirWaterDuty();
    dravomant::Run().Transfer.FoulingFactor = 0.002;
    EXPECT_GT(DesignPlates(), base) << "a fouling allowance";

    LoadAirWaterDuty();
    dravomant::Run().Transfer.ShellDensity = 0.8;  // a lighter gas transfers less
    EXPECT_GT(DesignPlates(), base) << "a lighter gas";
}

TEST(LiquidGasMeanTempDiff, ChoiceByPassesAndPlateType) {
    // Air 150 → 60 °C on the shell side, water 20 → 25.98 °C in the plates.
    const ValueCell shellIn = 150, shellOut = 60, plateIn = 20, plateOut = 25.98;
    const double counterflow = Num(CounterflowLmtd(shellIn, shellOut, plateIn, plateOut));
    ValueCell t1 = shellIn, t4 = plateOut;
    const double corrected = counterflow * LmtdCorrectionFactor(t1, shellOut, plateIn, t4);
    const double zones = MultipassMeanTempDiff(2, shellIn, shellOut, plateIn, plateOut);
    ASSERT_LT(corrected, counterflow);
    ASSERT_GT(zones, 0);
    ASSERT_NE(zones, corrected);

    struct Case {
        const char* what;
        double platePasses, shellPasses, plateType, expected;
    };
    const Case cases[] = {
        {"one pass a side, plate type 2: counter flow", 1, 1, 2, counterflow},
        {"two passes a side, plate type 2: counter flow", 2, 2, 2, counterflow},
        {"one pass a side, plate type 1: corrected", 1, 1, 1, corrected},
        {"two passes a side, plate type 1: the passes as zones in series", 2, 2, 1, zones},
        {"two passes a side, plate type 3: zones in series", 2, 2, 3, zones},
        {"two passes a side, plate type 4: corrected", 2, 2, 4, corrected},
        {"unequal passes, plate type 2: corrected", 2, 1, 2, corrected},
    };
    for (const auto& c : cases) {
        LoadAirWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateNumberOfPasses = c.platePasses;
        d.ShellNumberOfPasses = c.shellPasses;
        d.PlateType = c.plateType;
        GasSolverArguments args;
        EXPECT_NEAR(LiquidGasMeanTempDiff(args.cells), c.expected, 1e-12) << c.what;
    }
}

// Air 150 → 60 °C heating water 20 → 90 °C: the outlets cross so far that the correction factor
// has no value. Equal pass counts run in counter flow pass by pass, which reaches these
// temperatures, as the rating takes them: the plain counter-flow mean, one pass a side or more.
// Unequal passes cannot reach them: no mean difference, so no count carries any duty.
TEST(LiquidGasMeanTempDiff, EqualPassesAreCounterFlowWhereTheCorrectionFactorHasNoValue) {
    ValueCell t1 = 150, t4 = 90;
    ASSERT_EQ(LmtdCorrectionFactor(t1, 60, 20, t4), 0);
    const double counterflow = Num(CounterflowLmtd(150, 60, 20, 90));  // 20 / ln(60/40) = 49.33 K
    ASSERT_NEAR(counterflow, 20 / std::log(1.5), 1e-9);
    // Plate types 1 and 3 take the shell passes as zones in series; each zone crosses less, and
    // its factor has a value.
    const double zones = MultipassMeanTempDiff(2, 150, 60, 20, 90);
    ASSERT_GT(zones, 0);
    struct Case {
        const char* what;
        double platePasses, shellPasses, plateType, expected;
    };
    const Case cases[] = {
        {"one pass a side, plate type 1", 1, 1, 1, counterflow},
        {"one pass a side, plate type 5", 1, 1, 5, counterflow},
        {"one pass a side, plate type 2", 1, 1, 2, counterflow},
        {"two passes a side, plate type 4", 2, 2, 4, counterflow},
        {"three passes a side, plate type 7", 3, 3, 7, counterflow},
        {"two passes a side, plate type 1: zones", 2, 2, 1, zones},
        {"two plate passes against one shell pass", 2, 1, 1, 0},
        {"two plate passes against three shell passes", 2, 3, 4, 0},
    };
    for (const auto& c : cases) {
        LoadAirWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateOutletTemp = 90;
        d.PlateNumberOfPasses = c.platePasses;
        d.ShellNumberOfPasses = c.shellPasses;
        d.PlateType = c.plateType;
        GasSolverArguments args;
        EXPECT_NEAR(LiquidGasMeanTempDiff(args.cells), c.expected, 1e-12) << c.what;
    }
}

// Water heated from 20 to 140 °C by air cooling from 150 to 60 °C: even the first of two zones
// crosses too far for its factor. The passes still run in counter flow: the counter-flow mean,
// 30 K / ln(40/10) = 21.64 K, for plate types 1 and 3 as for the others.
TEST(LiquidGasMeanTempDiff, ZonesWithoutAFactorAreCounterFlow) {
    ASSERT_EQ(MultipassMeanTempDiff(2, 150, 60, 20, 140), 0);
    const double counterflow = Num(CounterflowLmtd(150, 60, 20, 140));
    ASSERT_NEAR(counterflow, 30 / std::log(4.0), 1e-9);
    for (const double plateType : {1, 3}) {
        LoadAirWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateOutletTemp = 140;
        d.PlateNumberOfPasses = 2;
        d.ShellNumberOfPasses = 2;
        d.PlateType = plateType;
        GasSolverArguments args;
        EXPECT_NEAR(LiquidGasMeanTempDiff(args.cells), counterflow, 1e-12) << "plate type " << plateType;
    }
}

TEST(LiquidGasMeanTempDiff, ZonesTakeTheHotterInletAsHotSide) {
    LoadAirWaterDuty();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateNumberOfPasses = 2;
    d.ShellNumberOfPasses = 2;
    // Hot water 90 → 70 °C in the plates heating air 10 → 50 °C.
    d.PlateInletTemp = 90;
    d.PlateOutletTemp = 70;
    d.ShellInletTemp = 10;
    d.ShellOutletTemp = 50;
    GasSolverArguments args;
    EXPECT_NEAR(LiquidGasMeanTempDiff(args.cells), MultipassMeanTempDiff(2, 90, 70, 10, 50), 1e-12);

    // Equal inlets: no hot side to choose, the counter-flow mean stands.
    d.PlateInletTemp = 10;
    d.PlateOutletTemp = 30;
    EXPECT_NEAR(LiquidGasMeanTempDiff(args.cells), Num(CounterflowLmtd(10, 50, 10, 30)), 1e-12);
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// One design of the air/water duty with the given savings of its search.
struct SearchOutcome {
    std::vector<double> trials;
    std::vector<double> slots;  // DutyResults 1 to 13
    int portModelRuns = 0;
};

SearchOutcome DesignWith(SearchPressureDrops::Savings savings, double gasLimitKPa) {
    LoadAirWaterDuty();
    dravomant::Run().Transfer.ShellMaxPressDrop = gasLimitKPa;
    GasSolverArguments args;
    SearchPressureDrops drops(savings);
    LiquidGasDesign(args.cells, kShellDiameterSize4, &drops);
    SearchOutcome outcome;
    outcome.trials = drops.Trials();
    for (int k = kSlotPlates; k <= kSlotCapacity; ++k) outcome.slots.push_back(Slot(k));
    outcome.portModelRuns = drops.PortModelRuns();
    return outcome;
}

TEST(LiquidGasDesign, SkippedAndRememberedDropsLeaveThePathAndTheCountAsTheyWere) {
    for (const double gasLimitKPa : {2.5, 2.0}) {
        const SearchOutcome plain = DesignWith({false, false, false}, gasLimitKPa);
        const SearchOutcome skipping = DesignWith({false, true, false}, gasLimitKPa);
        const SearchOutcome both = DesignWith({}, gasLimitKPa);
        ASSERT_GT(plain.slots.front(), 0) << gasLimitKPa << " kPa";
        EXPECT_EQ(plain.portModelRuns, static_cast<int>(plain.trials.size()) + 1) << gasLimitKPa << " kPa";
        for (const SearchOutcome* saved : {&skipping, &both}) {
            EXPECT_EQ(saved->trials, plain.trials) << gasLimitKPa << " kPa";
            EXPECT_EQ(saved->slots, plain.slots) << gasLimitKPa << " kPa";
        }
        EXPECT_LT(skipping.portModelRuns, plain.portModelRuns) << gasLimitKPa << " kPa";
        EXPECT_LE(both.portModelRuns, skipping.portModelRuns) << gasLimitKPa << " kPa";
    }
}

}  // namespace
}  // namespace dravomant::testing

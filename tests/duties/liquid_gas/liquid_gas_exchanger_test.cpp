// Result slots of the liquid/gas solvers: the design rounds ties to even, the rating rounds
// area, mean difference, K-value and fouling half up.
#include "duties/liquid_gas/liquid_gas_exchanger.h"

#include <gtest/gtest.h>

#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

TEST(StoreLiquidGasResults, TiesOfSlotsSixToNineGoUpInTheRatingOnly) {
    // Ties that binary doubles hold exactly.
    const LiquidGasResults results{
        .plates = 120,
        .plateFlow = 0.125,
        .gasFlow = 0.375,
        .platePressDrop = 0.25,
        .gasPressDrop = 1.125,
        .area = 12.25,
        .meanTempDiff = 8.25,
        .kValue = 20.5,
        .actualFouling = 0.0001017749,
        .extraCapacity = 2.5,
    };
    struct Expected {
        AreaSlotRounding rounding;
        double area, meanTempDiff, kValue, fouling;
    };
    const Expected cases[] = {
        {AreaSlotRounding::HalfEven, 12.2, 8.2, 20, 0.00010177},
        {AreaSlotRounding::HalfUp, 12.3, 8.3, 21, 0.000102},
    };
    for (const auto& c : cases) {
        dravomant::ResetRun();
        StoreLiquidGasResults(results, c.rounding);
        EXPECT_EQ(Slot(kSlotPlates), 120);
        EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 0.12) << "2 decimals, ties to even";
        EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 0.38);
        EXPECT_DOUBLE_EQ(Slot(kSlotPlatePressDrop), 0.2) << "1 decimal, ties to even";
        EXPECT_DOUBLE_EQ(Slot(kSlotShellPressDrop), 1.12) << "2 decimals, ties to even";
        EXPECT_DOUBLE_EQ(Slot(kSlotArea), c.area);
        EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), c.meanTempDiff);
        EXPECT_DOUBLE_EQ(Slot(kSlotKValue), c.kValue);
        EXPECT_DOUBLE_EQ(Slot(kSlotActualFouling), c.fouling);
        EXPECT_DOUBLE_EQ(Slot(kSlotExtraCapacity), 2) << "whole, ties to even";
        EXPECT_TRUE(dravomant::Run().DutyResults[kSlotCapacity].IsEmpty()) << "slot 13 is the solver's";
    }
}

// A trickle's figures, in the design's rounding and the rating's alike: each positive one that its
// slot's rounding states as 0 to two significant digits; the margins as rounded.
TEST(StoreLiquidGasResults, ATricklesFiguresToTwoSignificantDigits) {
    const LiquidGasResults results{
        .plates = 214,
        .plateFlow = 0.00209,
        .gasFlow = 0.0041,
        .platePressDrop = 0.0456,
        .gasPressDrop = 0.0000131,
        .area = 34.9,
        .meanTempDiff = 0.0173,
        .kValue = 0.3283,
        .actualFouling = 0.000000003,
        .extraCapacity = 0.3,
    };
    for (const AreaSlotRounding rounding : {AreaSlotRounding::HalfEven, AreaSlotRounding::HalfUp}) {
        dravomant::ResetRun();
        StoreLiquidGasResults(results, rounding);
        EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 0.0021);
        EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 0.0041);
        EXPECT_DOUBLE_EQ(Slot(kSlotPlatePressDrop), 0.046);
        EXPECT_DOUBLE_EQ(Slot(kSlotShellPressDrop), 0.000013);
        EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), 0.017);
        EXPECT_DOUBLE_EQ(Slot(kSlotKValue), 0.33);
        EXPECT_DOUBLE_EQ(Slot(kSlotActualFouling), 0) << "a margin";
        EXPECT_DOUBLE_EQ(Slot(kSlotExtraCapacity), 0) << "a margin";
    }
}

}  // namespace
}  // namespace dravomant::testing

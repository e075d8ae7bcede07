// What the liquid/liquid solvers share: the plate limit of a size, the construction steps
// before a design or rating, the rounding of the result slots, the flow a side needs for a duty,
// the pressure-drop helpers and the hot-side rule.
#include "duties/common/shared_exchanger.h"

#include <gtest/gtest.h>

#include "duties/liquid/liquid_duty_fixture.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "support/expect_failure.h"

namespace dravomant::testing {
namespace {

TEST(PlateCountBound, TheSizesLargestPlateCountPlusTwo) {
    struct Case {
        const char* what;
        double size, bound;
    };
    const Case cases[] = {
        {"size 2", 2, 132},     {"size 3", 3, 342},    {"size 4", 4, 552},   {"size 5", 5, 552},
        {"size 6", 6, 652},     {"size 7", 7, 652},    {"size 9", 9, 652},   {"size 14", 14, 502},
        {"size 8 lies between 6 and 9", 8, 652}, {"a size without a limit", 10, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(PlateCountBound(c.size, 1), c.bound) << c.what;
}

TEST(CapShellNozzlesAndSetMinPlates, CapsAtTheLargestShellNozzleOfTheSize) {
    LoadWaterDuty();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellDnInlet = 200;
    d.ShellDnOutlet = 50;
    CapShellNozzlesAndSetMinPlates(2);
    EXPECT_EQ(Num(d.ShellDnInlet), 100) << "size 2 takes DN 100 at most";
    EXPECT_EQ(Num(d.ShellDnOutlet), 50);
    // The DN 100 inlet needs the longer pack: (114.3 + 30) / 2.83 = 51.0 plates.
    EXPECT_EQ(Num(d.MinNbOfPlates), 51);

    // A size without nozzles (a failed selection's 9999) leaves no DN, and a nozzle without a
    // pipe diameter has no minimum plate count: a type mismatch for the solver to catch.
    d.ShellDnInlet = 200;
    EXPECT_THROW(CapShellNozzlesAndSetMinPlates(9999), RunTimeError);
    EXPECT_TRUE(d.ShellDnInlet.IsEmpty());
    EXPECT_TRUE(d.ShellDnOutlet.IsEmpty());
}

TEST(StoreLiquidResults, EachSlotRoundedAsItsLayoutSays) {
    ResetRun();
    StoreLiquidResults({.plates = 58,
                        .plateFlow = 2.98333,
                        .shellFlow = 2.99043,
                        .platePressDrop = 10.386,
                        .shellPressDrop = 19.805,
                        .area = 4.2064,
                        .meanTempDiff = 38.2735,
                        .kValue = 1553.5,
                        .actualFouling = 0.000116312345,
                        .extraCapacity = 88.5});
    EXPECT_EQ(Slot(kSlotPlates), 58);
    EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 2.98);
    EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 2.99);
    EXPECT_DOUBLE_EQ(Slot(kSlotPlatePressDrop), 10.39);
    EXPECT_DOUBLE_EQ(Slot(kSlotShellPressDrop), 19.8);  // 19.805 is just below the half in binary
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), 4.2);
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), 38.3);
    EXPECT_DOUBLE_EQ(Slot(kSlotKValue), 1554) << "a half to the even neighbour";
    EXPECT_DOUBLE_EQ(Slot(kSlotActualFouling), 0.00011631);
    EXPECT_DOUBLE_EQ(Slot(kSlotExtraCapacity), 88) << "a half to the even neighbour";

    ClearLiquidResults(kSlotExtraCapacity);
    for (int k = kSlotPlates; k <= kSlotExtraCapacity; ++k) EXPECT_EQ(Slot(k), 0) << "slot " << k;
}

// A trickle's figures: each positive one that its slot's rounding states as 0 to two significant
// digits; the margins as rounded, 0 saying there is none.
TEST(StoreLiquidResults, ATricklesFiguresToTwoSignificantDigits) {
    ResetRun();
    StoreLiquidResults({.plates = 50,
                        .plateFlow = 0.00209,
                        .shellFlow = 0.0041,
                        .platePressDrop = 0.000456,
                        .shellPressDrop = 0.0031,
                        .area = 3.67,
                        .meanTempDiff = 0.0173,
                        .kValue = 0.3283,
                        .actualFouling = 0.000000003,
                        .extraCapacity = 0.3});
    EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 0.0021);
    EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 0.0041);
    EXPECT_DOUBLE_EQ(Slot(kSlotPlatePressDrop), 0.00046);
    EXPECT_DOUBLE_EQ(Slot(kSlotShellPressDrop), 0.0031);
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), 0.017);
    EXPECT_DOUBLE_EQ(Slot(kSlotKValue), 0.33);
    EXPECT_DOUBLE_EQ(Slot(kSlotActualFouling), 0) << "a margin";
    EXPECT_DOUBLE_EQ(Slot(kSlotExtraCapacity), 0) << "a margin";
}

TEST(FlowForDuty, TheDutyOverTheSidesHeatCapacityRate) {
    LoadWaterDuty();
    SolverArguments a;
    EXPECT_NEAR(FlowForDuty(250000, a.cells.plate), 250000 / (4190.0 * 20), 1e-12) << "hot water 80 → 60 °C";
    EXPECT_NEAR(FlowForDuty(250000, a.cells.shell), 250000 / (4180.0 * 20), 1e-12) << "cooling water 20 → 40 °C";
    a.cells.plate.outletTemp = 80;
    ExpectFailure(ErrorKind::DivisionByZero, [&] { FlowForDuty(250000, a.cells.plate); });
}

TEST(PressDropHelpers, AFailedModelNeverPasses) {
    EXPECT_EQ(Num(PressDropInKPa(2500)), 2.5);
    EXPECT_TRUE(PressDropInKPa(ValueCell()).IsEmpty());
    EXPECT_TRUE(PressDropWithinLimit(20, 20)) << "the limit itself passes";
    EXPECT_FALSE(PressDropWithinLimit(20.01, 20));
    EXPECT_FALSE(PressDropWithinLimit(ValueCell(), MissingValue)) << "not even without a limit";
}

// A positive flow drops a positive pressure: a drop of 0 beside one was lost below the smallest
// double and cannot be stated; no flow drops none.
TEST(RequireStatedPressureDrop, APositiveFlowsDropOf0CannotBeStated) {
    EXPECT_NO_THROW(RequireStatedPressureDrop(1e-300, 5e-302)) << "a drop the arithmetic holds";
    EXPECT_NO_THROW(RequireStatedPressureDrop(0, 0)) << "no flow, no drop";
    ExpectFailure(ErrorKind::Overflow, [] { RequireStatedPressureDrop(0, 5e-302); });
    ExpectFailure(ErrorKind::Overflow, [] { RequireStatedPressureDrop(0, 14.35); });
}

TEST(HotAndColdOf, TheShellSideIsHotOnlyForHotSide2) {
    int plate = 1, shell = 2;
    const HotAndCold<int> plateHot = HotAndColdOf(ValueCell(1), plate, shell);
    EXPECT_EQ(&plateHot.hot, &plate);
    EXPECT_EQ(&plateHot.cold, &shell);
    const HotAndCold<int> missing = HotAndColdOf(ValueCell(MissingValue), plate, shell);
    EXPECT_EQ(&missing.hot, &plate);
    const HotAndCold<int> shellHot = HotAndColdOf(ValueCell(2), plate, shell);
    EXPECT_EQ(&shellHot.hot, &shell);
    EXPECT_EQ(&shellHot.cold, &plate);
}

TEST(ShellSideIsHot, OnlyHotSide2) {
    EXPECT_TRUE(ShellSideIsHot(2));
    EXPECT_FALSE(ShellSideIsHot(1));
    EXPECT_FALSE(ShellSideIsHot(MissingValue));
    EXPECT_FALSE(ShellSideIsHot(ValueCell()));
}

// Every rating raises the given count to the construction minimum and to a whole count, then
// to the duty's multiple: 2 for the liquid ratings and a one-pass condenser, 2·passes for a
// condenser of several passes, 1 for a whole evaporator count (an odd one stays odd).
TEST(RatedPlateCount, RaisedToTheMinimumAWholeCountAndTheDutysMultiple) {
    struct Case {
        const char* what;
        double given, minimum, multiple, expected;
    };
    const Case cases[] = {
        {"51 with a minimum of 40 becomes 52", 51, 40, 2, 52},
        {"30 with a minimum of 41 becomes 42", 30, 41, 2, 42},
        {"an even count above the minimum stays", 60, 41, 2, 60},
        {"a fractional count goes to the next even whole count", 50.5, 0, 2, 52},
        {"a fractional even count", 50.2, 0, 2, 52},
        {"a missing count stays at or above the bound", MissingValue, 40, 2, MissingValue},
        {"three passes: 25 becomes 30", 25, 20, 6, 30},
        {"three passes: a multiple stays", 24, 20, 6, 24},
        {"the minimum raised to the multiple", 12, 37, 4, 40},
        {"an odd whole count rated as it is", 23, 0, 1, 23},
        {"an odd minimum rated as it is", 12, 37, 1, 37},
        {"the raising stops at the bound", 341, 0, 6, 342},
    };
    for (const auto& c : cases) EXPECT_EQ(RatedPlateCount(c.given, c.minimum, c.multiple, 342), c.expected) << c.what;
}

}  // namespace
}  // namespace dravomant::testing

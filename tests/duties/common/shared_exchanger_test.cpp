// What the liquid/liquid and liquid/gas solvers share: the plate limit of a size, the
// construction steps before a design or rating, the rounding of the result slots, the flow a side
// needs for a duty, the pressure-drop helpers and the hot-side rule; the margins every duty's result
// states.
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

// The liquid/gas duty's slots: the plate-side drop to 1 decimal; the design rounds ties to even,
// the rating rounds area, mean difference, K-value and fouling half up.
TEST(StoreLiquidResults, LiquidGasTiesOfSlotsSixToNineGoUpInTheRatingOnly) {
    // Ties that binary doubles hold exactly.
    const LiquidResults results{
        .plates = 120,
        .plateFlow = 0.125,
        .shellFlow = 0.375,
        .platePressDrop = 0.25,
        .shellPressDrop = 1.125,
        .area = 12.25,
        .meanTempDiff = 8.25,
        .kValue = 20.5,
        .actualFouling = 0.0001017749,
        .extraCapacity = 2.5,
    };
    struct Expected {
        ResultRounding rounding;
        double area, meanTempDiff, kValue, fouling;
    };
    const Expected cases[] = {
        {ResultRounding::LiquidGasDesign, 12.2, 8.2, 20, 0.00010177},
        {ResultRounding::LiquidGasRating, 12.3, 8.3, 21, 0.000102},
    };
    for (const auto& c : cases) {
        dravomant::ResetRun();
        StoreLiquidResults(results, c.rounding);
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

// An actual fouling on a tie of its sixth decimal (0.0000125 m²·K/W, held exactly once scaled):
// the liquid/gas rating states it to 6 decimals with the tie up, the design to 8 as it is.
TEST(StoreLiquidResults, TheLiquidGasRatingSendsAnActualFoulingTieUp) {
    LiquidResults results{};
    results.plates = 120;
    results.plateFlow = 1;
    results.shellFlow = 1;
    results.platePressDrop = 10;
    results.shellPressDrop = 1;
    results.area = 12;
    results.meanTempDiff = 8;
    results.kValue = 20;
    results.actualFouling = 0.0000125;
    struct Expected {
        const char* what;
        ResultRounding rounding;
        double fouling;
    };
    const Expected cases[] = {
        {"the rating: 6 decimals, the tie up", ResultRounding::LiquidGasRating, 0.000013},
        {"the design: 8 decimals", ResultRounding::LiquidGasDesign, 0.0000125},
    };
    for (const auto& c : cases) {
        dravomant::ResetRun();
        StoreLiquidResults(results, c.rounding);
        EXPECT_DOUBLE_EQ(Slot(kSlotActualFouling), c.fouling) << c.what;
    }
}

// A liquid/gas trickle's figures, in the design's rounding and the rating's alike: each positive
// one that its slot's rounding states as 0 to two significant digits; the margins as rounded.
TEST(StoreLiquidResults, ALiquidGasTricklesFiguresToTwoSignificantDigits) {
    const LiquidResults results{
        .plates = 214,
        .plateFlow = 0.00209,
        .shellFlow = 0.0041,
        .platePressDrop = 0.0456,
        .shellPressDrop = 0.0000131,
        .area = 34.9,
        .meanTempDiff = 0.0173,
        .kValue = 0.3283,
        .actualFouling = 0.000000003,
        .extraCapacity = 0.3,
    };
    for (const ResultRounding rounding : {ResultRounding::LiquidGasDesign, ResultRounding::LiquidGasRating}) {
        dravomant::ResetRun();
        StoreLiquidResults(results, rounding);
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

TEST(FlowForDuty, TheDutyOverTheSidesHeatCapacityRate) {
    LoadWaterDuty();
    SolverArguments a;
    EXPECT_NEAR(FlowForDuty(250000, a.cells.plate), 250000 / (4190.0 * 20), 1e-12) << "hot water 80 → 60 °C";
    EXPECT_NEAR(FlowForDuty(250000, a.cells.shell), 250000 / (4180.0 * 20), 1e-12) << "cooling water 20 → 40 °C";
    a.cells.plate.outletTemp = 80;
    ExpectFailure(ErrorKind::DivisionByZero, [&] { FlowForDuty(250000, a.cells.plate); });
}

// The margins of a result: each one's worked example, a unit that needs more than it has (a margin
// below 0, which a duty that states none holds at 0 itself), and the two forms of the actual
// fouling agreeing on a unit whose U is formed from the same films.
TEST(ResultMargins, WorkedExamplesAndAUnitShortOfItsDuty) {
    struct Case {
        const char* what;
        double margin, expected, tolerance;
    };
    const Case cases[] = {
        {"fouling R_f + 1/K − 1/U: 0.0001 + 0.000625 − 0.0005", ActualFouling(0.0001, 1600, 2000), 0.000225, 1e-15},
        {"fouling of a unit that needs a K above its U: 0.0001 + 0.00025 − 0.0005", ActualFouling(0.0001, 4000, 2000),
         -0.00015, 1e-15},
        {"fouling from the films 1/K − 1/α_s − 1/α_p − R_wall", ActualFoulingFromFilms(1000, 5000, 4000),
         0.001 - 0.0002 - 0.00025 - 0.0007 / 33.7, 1e-15},
        {"fouling from films that need more than K allows", ActualFoulingFromFilms(4000, 5000, 4000),
         0.00025 - 0.0002 - 0.00025 - 0.0007 / 33.7, 1e-15},
        {"extra capacity (U0/K − 1)·100", ExtraCapacityPercent(2000, 1600), 25, 1e-12},
        {"no extra capacity at U0 = K", ExtraCapacityPercent(1600, 1600), 0, 0},
        {"a clean unit short of the duty", ExtraCapacityPercent(1000, 1600), -37.5, 1e-12},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.margin, c.expected, c.tolerance) << c.what;

    // U from the films at the asked fouling: both forms give the same actual fouling.
    const double overall = OverallCoefficient(4000, 5000, 0.0001);
    EXPECT_NEAR(ActualFouling(0.0001, 1000, overall), ActualFoulingFromFilms(1000, 5000, 4000), 1e-15);

    ExpectFailure(ErrorKind::DivisionByZero, [] { ActualFouling(0.0001, 0, 2000); });
    ExpectFailure(ErrorKind::DivisionByZero, [] { ActualFouling(0.0001, 1600, 0); });
    ExpectFailure(ErrorKind::DivisionByZero, [] { ActualFoulingFromFilms(1000, 0, 4000); });
    ExpectFailure(ErrorKind::DivisionByZero, [] { ExtraCapacityPercent(2000, 0); });
    ExpectFailure(ErrorKind::Overflow, [] { ExtraCapacityPercent(1e300, 1e-300); });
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
// condenser of several passes, 1 for a whole evaporator count (an odd one stays odd) and 2 for a
// fractional one. The raising stops at the bound.
TEST(RatedPlateCount, RaisedToTheMinimumAWholeCountAndTheDutysMultiple) {
    constexpr double kBound = 342;
    struct Case {
        const char* what;
        DutyKind kind;
        double given, minimum, passes, expected;
        double bound = kBound;
    };
    const Case cases[] = {
        {"51 with a minimum of 40 becomes 52", DutyKind::Liquid, 51, 40, 1, 52},
        {"30 with a minimum of 41 becomes 42", DutyKind::LiquidGas, 30, 41, 1, 42},
        {"an even count above the minimum stays", DutyKind::Liquid, 60, 41, 1, 60},
        {"a fractional count goes to the next even whole count", DutyKind::Liquid, 50.5, 0, 1, 52},
        {"a fractional even count", DutyKind::LiquidGas, 50.2, 0, 1, 52},
        {"a missing count stays at or above the bound", DutyKind::Liquid, MissingValue, 40, 1, MissingValue},
        {"the liquid ratings rate an even count whatever the passes", DutyKind::Liquid, 25, 20, 3, 26},
        {"the raising stops at the bound", DutyKind::Condenser, 341, 0, 3, 342},
        {"the raising stops at the bound short of the multiple", DutyKind::Condenser, 341, 0, 4, 342},
        // The condenser: every pass of the cooling medium holds the same number of plates.
        {"23 plates, one pass: the next even count", DutyKind::Condenser, 23, 20, 1, 24},
        {"23 plates, three passes: a multiple of 6", DutyKind::Condenser, 23, 20, 3, 24},
        {"25 plates, three passes", DutyKind::Condenser, 25, 20, 3, 30},
        {"three passes: a multiple stays", DutyKind::Condenser, 24, 20, 3, 24},
        {"two passes: a multiple of 4", DutyKind::Condenser, 25, 20, 2, 28},
        {"the minimum raised to the multiple of two passes", DutyKind::Condenser, 12, 37, 2, 40},
        {"an even count stays", DutyKind::Condenser, 24, 20, 1, 24},
        {"below the construction minimum", DutyKind::Condenser, 12, 36, 1, 36},
        {"a minimum that is odd is raised as well", DutyKind::Condenser, 12, 37, 1, 38},
        {"a fractional count goes to the next whole multiple", DutyKind::Condenser, 22.5, 20, 1, 24},
        {"a fraction just above a multiple", DutyKind::Condenser, 24.01, 20, 3, 30},
        {"the largest count that is rated, where the bound lies beyond", DutyKind::Condenser, 9999, 30, 1, 10000,
         10002},
        // The evaporator: a whole count as it is, a fractional one at the next even number.
        {"an odd whole count rated as it is", DutyKind::Evaporator, 23, 0, 1, 23},
        {"an odd minimum rated as it is", DutyKind::Evaporator, 12, 37, 1, 37},
        {"a fractional count at the next even number", DutyKind::Evaporator, 36.5, 0, 1, 38},
        {"a fractional minimum at the next even number", DutyKind::Evaporator, 12, 36.5, 1, 38},
        {"the evaporator's passes do not round", DutyKind::Evaporator, 25, 20, 3, 25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RatedPlateCount(c.kind, c.given, c.minimum, c.passes, c.bound), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

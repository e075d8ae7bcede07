// Liquid/liquid rating: the performance case, the plate count rated, the twelve performance
// cases against one exchanger, and the ways a rating ends without a result.
#include "duties/liquid/liquid_rating.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "duties/liquid/liquid_design.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

constexpr double M = MissingValue;

TransferData& T() { return dravomant::Run().Transfer; }

struct Process {
    double hotIn, hotOut, coldIn, coldOut, hotFlow, coldFlow;
};

// Writes the six values to the sides by the Hot_side rule.
void SetProcess(const Process& p, bool shellHot) {
    (shellHot ? T().ShellInletTemp : T().PlateInletTemp) = p.hotIn;
    (shellHot ? T().ShellOutletTemp : T().PlateOutletTemp) = p.hotOut;
    (shellHot ? T().PlateInletTemp : T().ShellInletTemp) = p.coldIn;
    (shellHot ? T().PlateOutletTemp : T().ShellOutletTemp) = p.coldOut;
    (shellHot ? T().ShellFlowRate : T().PlateFlowRate) = p.hotFlow;
    (shellHot ? T().PlateFlowRate : T().ShellFlowRate) = p.coldFlow;
}

Process GetProcess(bool shellHot) {
    return {Num(shellHot ? T().ShellInletTemp : T().PlateInletTemp),
            Num(shellHot ? T().ShellOutletTemp : T().PlateOutletTemp),
            Num(shellHot ? T().PlateInletTemp : T().ShellInletTemp),
            Num(shellHot ? T().PlateOutletTemp : T().ShellOutletTemp),
            Num(shellHot ? T().ShellFlowRate : T().PlateFlowRate),
            Num(shellHot ? T().PlateFlowRate : T().ShellFlowRate)};
}

TEST(PerfCase, TheLastMatchingRowWins) {
    struct Case {
        const char* what;
        Process values;
        int expected;
    };
    const Case cases[] = {
        {"1: both outlets unknown", {80, M, 20, M, 3, 3}, 1},
        {"2: both inlets unknown", {M, 60, M, 40, 3, 3}, 2},
        {"3: hot inlet and cold outlet", {M, 60, 20, M, 3, 3}, 3},
        {"4: hot outlet and cold inlet", {80, M, M, 40, 3, 3}, 4},
        {"5: cold outlet and cold flow", {80, 60, 20, M, 3, M}, 5},
        {"6: cold inlet and cold flow", {80, 60, M, 40, 3, M}, 6},
        {"7: hot outlet and hot flow", {80, M, 20, 40, M, 3}, 7},
        {"8: hot inlet and hot flow", {M, 60, 20, 40, M, 3}, 8},
        {"9: hot outlet and cold flow", {80, M, 20, 40, 3, M}, 9},
        {"10: hot inlet and cold flow", {M, 60, 20, 40, 3, M}, 10},
        {"11: cold outlet and hot flow", {80, 60, 20, M, M, 3}, 11},
        {"12: cold inlet and hot flow", {80, 60, M, 40, M, 3}, 12},
        {"all four temperatures missing: case 4, the last of 1 to 4", {M, M, M, M, 3, 3}, 4},
        {"all six given: no case", {80, 60, 20, 40, 3, 3}, 0},
        {"a flow missing with no temperature missing: no case", {80, 60, 20, 40, M, 3}, 0},
        {"a value just below 1E+35 counts as given", {80, 1e34, 20, M, 3, 3}, 0},
    };
    for (const bool shellHot : {false, true}) {
        for (const auto& c : cases) {
            LoadWaterDuty();
            T().HotSide = shellHot ? 2 : M;
            SetProcess(c.values, shellHot);
            EXPECT_EQ(PerfCase(), c.expected) << c.what << (shellHot ? " (shell side hot)" : "");
        }
    }
}

// The exchanger that the design finds for the fixture's duty, rated for case 1 at the design
// flows: the truth against which every other case is checked.
struct Exchanger {
    double plates;
    Process truth;
};

Exchanger DesignAndRateCase1() {
    LoadWaterDuty();
    {
        SolverArguments args;
        LiquidDesign(args.cells);
    }
    const double plates = Slot(kSlotPlates);
    const double hotFlow = Slot(kSlotPlateFlow), coldFlow = Slot(kSlotShellFlow);
    LoadWaterDuty();
    T().PlateNumberOfPlates = plates;
    SetProcess({80, M, 20, M, hotFlow, coldFlow}, false);
    SolverArguments args;
    LiquidRating(1, args.cells);
    return {plates, GetProcess(false)};
}

TEST(LiquidRating, TheDesignedExchangerCarriesItsDuty) {
    const Exchanger e = DesignAndRateCase1();
    ASSERT_GT(Slot(kSlotPlates), 0);
    EXPECT_EQ(Slot(kSlotPlates), e.plates);
    // At the design flows and inlets the designed exchanger does at least the 250 kW: the hot
    // side leaves colder than 60 °C and the cold side warmer than 40 °C.
    const double capacity = Slot(kSlotCapacity);
    EXPECT_GT(capacity, 249000);
    EXPECT_LT(e.truth.hotOut, 60.1);
    EXPECT_GT(e.truth.coldOut, 39.9);
    // Energy balance of the hot and the cold side against the rated capacity (temperatures are
    // rounded to 0.01 K, the capacity is the mean of the two duties of the last step).
    EXPECT_NEAR((e.truth.hotIn - e.truth.hotOut) * e.truth.hotFlow * 4190, capacity, 0.01 * 2.98 * 4190 + 800);
    EXPECT_NEAR((e.truth.coldOut - e.truth.coldIn) * e.truth.coldFlow * 4180, capacity, 0.01 * 2.99 * 4180 + 800);
    // K-value of the rating is the overall coefficient itself: K·A·ΔTm is the transferred heat.
    EXPECT_NEAR(Slot(kSlotKValue) * Slot(kSlotArea) * Slot(kSlotMeanTempDiff), capacity, 0.03 * capacity);
    EXPECT_GT(Slot(kSlotPlatePressDrop), 0);
    EXPECT_GT(Slot(kSlotShellPressDrop), 0);
}

TEST(LiquidRating, EveryCaseFindsTheSameOperatingPoint) {
    const Exchanger e = DesignAndRateCase1();
    const Process& t = e.truth;
    struct Case {
        int perfCase;
        Process given;
    };
    const Case cases[] = {
        {2, {M, t.hotOut, M, t.coldOut, t.hotFlow, t.coldFlow}},
        {3, {M, t.hotOut, t.coldIn, M, t.hotFlow, t.coldFlow}},
        {4, {t.hotIn, M, M, t.coldOut, t.hotFlow, t.coldFlow}},
        {5, {t.hotIn, t.hotOut, t.coldIn, M, t.hotFlow, M}},
        {6, {t.hotIn, t.hotOut, M, t.coldOut, t.hotFlow, M}},
        {7, {t.hotIn, M, t.coldIn, t.coldOut, M, t.coldFlow}},
        {8, {M, t.hotOut, t.coldIn, t.coldOut, M, t.coldFlow}},
        {9, {t.hotIn, M, t.coldIn, t.coldOut, t.hotFlow, M}},
        {10, {M, t.hotOut, t.coldIn, t.coldOut, t.hotFlow, M}},
        {11, {t.hotIn, t.hotOut, t.coldIn, M, M, t.coldFlow}},
        {12, {t.hotIn, t.hotOut, M, t.coldOut, M, t.coldFlow}},
    };
    for (const bool shellHot : {false, true}) {
        for (const auto& c : cases) {
            LoadWaterDuty();
            T().PlateNumberOfPlates = e.plates;
            if (shellHot) {
                // The same exchanger with the streams swapped between the sides.
                T().HotSide = 2;
                std::swap(T().PlateDynViscosity, T().ShellDynViscosity);
                std::swap(T().PlateDensity, T().ShellDensity);
                std::swap(T().PlateSpecHeat, T().ShellSpecHeat);
                std::swap(T().PlateConduct, T().ShellConduct);
            }
            SetProcess(c.given, shellHot);
            ASSERT_EQ(PerfCase(), c.perfCase);
            SolverArguments args;
            LiquidRating(c.perfCase, args.cells);
            const std::string what = "case " + std::to_string(c.perfCase) + (shellHot ? ", shell side hot" : "");
            ASSERT_GT(Slot(kSlotPlates), 0) << what;
            const Process got = GetProcess(shellHot);
            // The rated capacity is what both streams exchange (hot water has cp 4190 on either side).
            const double capacity = Slot(kSlotCapacity);
            EXPECT_NEAR((got.hotIn - got.hotOut) * got.hotFlow * 4190, capacity, 0.02 * capacity) << what;
            EXPECT_NEAR((got.coldOut - got.coldIn) * got.coldFlow * 4180, capacity, 0.02 * capacity) << what;
            if (shellHot) continue;  // streams swapped between the sides: another exchanger
            // The values given are the point's, rounded to hundredths as the answer states them.
            // That rounding moves what a case solves: by 0.03 K at most, but for case 2, whose
            // inlets follow from outlets less than 2 K apart with nearly equal heat-capacity
            // rates, by some 0.06 K.
            const double temperatures = c.perfCase == 2 ? 0.08 : 0.035;
            EXPECT_NEAR(got.hotIn, t.hotIn, temperatures) << what;
            EXPECT_NEAR(got.hotOut, t.hotOut, temperatures) << what;
            EXPECT_NEAR(got.coldIn, t.coldIn, temperatures) << what;
            EXPECT_NEAR(got.coldOut, t.coldOut, temperatures) << what;
            EXPECT_NEAR(got.hotFlow, t.hotFlow, 0.005) << what;
            EXPECT_NEAR(got.coldFlow, t.coldFlow, 0.005) << what;
            EXPECT_NEAR(capacity, (t.hotIn - t.hotOut) * t.hotFlow * 4190, 0.003 * capacity) << what;
        }
    }
}

TEST(LiquidRating, RatingsWithoutAResult) {
    struct Case {
        const char* what;
        void (*change)(SolverArguments& args);
    };
    const Case cases[] = {
        {"case 1 with the hot inlet below the cold inlet: heat flows nowhere",
         [](SolverArguments&) { SetProcess({15, M, 20, M, 3, 3}, false); }},
        {"a plate count at the size's limit plus 2", [](SolverArguments&) { T().PlateNumberOfPlates = 342; }},
        {"a missing plate count", [](SolverArguments&) { T().PlateNumberOfPlates = M; }},
        {"a shell pressure drop that cannot be formed (DN 700, which size 14 keeps, has no bore)",
         [](SolverArguments&) {
             T().Size = 14;
             T().ShellDnInlet = 700;
             dravomant::Run().ShellInnerDiameter = SelectShellDiameter(2, T().Size, 1, 2, "1");
         }},
        {"a zero specific heat in the energy balance", [](SolverArguments&) { SetProcess({80, 60, 20, M, 3, M}, false);
                                                                     T().PlateSpecHeat = 0; }},
    };
    for (const auto& c : cases) {
        const Exchanger e = DesignAndRateCase1();
        ASSERT_GT(Slot(kSlotCapacity), 0);
        LoadWaterDuty();
        T().PlateNumberOfPlates = e.plates;
        SetProcess({80, M, 20, M, 3, 3}, false);
        SolverArguments args;
        c.change(args);
        LiquidRating(PerfCase(), args.cells);
        for (int k = kSlotPlates; k <= kSlotCapacity; ++k) {
            if (k == kSlotShellOutletTemp || k == kSlotPlateOutletTemp) continue;
            EXPECT_EQ(Slot(k), 0) << c.what << ", slot " << k;
        }
    }
}

TEST(LiquidRating, WritesBackTheRaisedPlateCount) {
    const Exchanger e = DesignAndRateCase1();
    LoadWaterDuty();
    T().PlateNumberOfPlates = e.plates + 1;
    SetProcess({80, M, 20, M, 3, 3}, false);
    SolverArguments args;
    LiquidRating(1, args.cells);
    EXPECT_EQ(Num(T().PlateNumberOfPlates), e.plates + 2);
    EXPECT_EQ(Slot(kSlotPlates), e.plates + 2);
}

}  // namespace
}  // namespace dravomant::testing

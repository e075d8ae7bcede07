// The liquid/liquid driver run in-process: the result elements it writes, the inputs it
// rejects, and the checks it records.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/values_as_read.h"

#include "base/error_list.h"
#include "duties/duty_drivers.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

// Shortcut to the run state's transfer data, which the driver reads and writes.
TransferData& T() { return dravomant::Run().Transfer; }
// Text of error slot k; the tests name slot k error 100 + k, so Error(3) is error 103.
std::string Error(int k) { return dravomant::RunErrors().Slots[static_cast<std::size_t>(k)].AsText(); }

// The fixture's duty as the host gives it: capacity in kW.
void LoadHostInput() {
    LoadWaterDuty();
    // The fixture holds the duty in W, while the driver is given it in kW and hands it back in kW.
    T().Capacity = 250;
}

TEST(RunLiquidDuty, DesignWritesTheResultElements) {
    LoadHostInput();
    RunOnValuesAsRead(RunLiquidDuty);
    const double plates = Num(T().PlateNumberOfPlates);
    ASSERT_GT(plates, 0);
    EXPECT_EQ(Num(T().Capacity), 250) << "back in kW";
    // The type text joins size 3 with the plate count found, so 36 plates would give "3KK-36/1/1".
    EXPECT_EQ(T().KvdxType, "3KK-" + std::to_string(static_cast<int>(plates)) + "/1/1");
    EXPECT_EQ(Num(T().PlateDnInlet), 50) << "plate nozzle of size 3";
    EXPECT_EQ(T().ExtraCapacity.Kind(), CellKind::Text) << "written as the number's text";
    // Whole shell-side flow through each nozzle, flow over density.
    EXPECT_DOUBLE_EQ(Num(T().PlateInletNozzleFlow), RoundHalfEven(2.98 / 977.8, 6));
    // 2.99 / 995.7 = 0.0030029…, held at six places as 0.003003.
    EXPECT_DOUBLE_EQ(Num(T().ShellInletNozzleFlow), RoundHalfEven(2.99 / 995.7, 6));
    EXPECT_DOUBLE_EQ(Num(T().ShellOutletNozzleFlow), Num(T().ShellInletNozzleFlow));
    // Base price of size 3, 15.25 per plate and two DN 50 nozzles at 100.
    EXPECT_DOUBLE_EQ(Num(T().ListPrice), RoundHalfEven(2713 + 15.25 * plates + 200, 0));
    // None of errors 101 to 105 is recorded for this duty.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Error(k), "") << "error " << 100 + k;
}

TEST(RunLiquidDuty, RatingReplacesTheGivenCapacity) {
    // A rating: the plate count and both flows are given, while both outlets and the capacity are
    // missing and must be solved.
    LoadHostInput();
    T().Operation = 2;
    T().PlateNumberOfPlates = 36;
    T().PlateFlowRate = 3;
    T().ShellFlowRate = 3;
    T().PlateOutletTemp = MissingValue;
    T().ShellOutletTemp = MissingValue;
    T().Capacity = MissingValue;
    RunOnValuesAsRead(RunLiquidDuty);
    EXPECT_EQ(Num(T().PlateNumberOfPlates), 36);
    const double capacity = Num(T().Capacity);
    // Rated capacity [kW] against the hot side's balance with the solved outlet.
    EXPECT_NEAR(capacity, (80 - Num(T().PlateOutletTemp)) * 3 * 4190 / 1000, 0.02 * capacity);
    EXPECT_NEAR(capacity, (Num(T().ShellOutletTemp) - 20) * 3 * 4180 / 1000, 0.02 * capacity);
    EXPECT_EQ(Error(3), "");
}

TEST(RunLiquidDuty, InputsWithoutPhysicalMeaningAreRejected) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"a capacity of 0", [] { T().Capacity = 0; }},
        {"a negative capacity", [] { T().Capacity = -250; }},
        {"no plate passes", [] { T().PlateNumberOfPasses = 0; }},
        {"a fractional pass count", [] { T().ShellNumberOfPasses = 2.5; }},
        {"six passes", [] { T().PlateNumberOfPasses = 6; }},
        {"a density of 0", [] { T().PlateDensity = 0; }},
        {"a negative specific heat", [] { T().ShellSpecHeat = -4180; }},
        {"a missing conductivity", [] { T().ShellConduct = MissingValue; }},
        {"a negative viscosity", [] { T().PlateDynViscosity = -0.001; }},
        {"a rating from a zero flow", [] {
             T().Operation = 2;
             T().Capacity = MissingValue;
             T().PlateNumberOfPlates = 40;
             T().PlateFlowRate = 0;
             T().ShellFlowRate = 3;
             T().PlateOutletTemp = MissingValue;
             T().ShellOutletTemp = MissingValue;
         }},
        {"a rating without the flows and the capacity that no case can do without", [] {
             T().Operation = 2;
             T().Capacity = MissingValue;
             T().PlateNumberOfPlates = 40;
         }},
    };
    // Each rejected input must record errors 104 and 103, leave error 101 empty, and write no
    // plate count or price.
    for (const auto& c : cases) {
        LoadHostInput();
        c.change();
        RunOnValuesAsRead(RunLiquidDuty);
        EXPECT_EQ(Error(4), "Incorrect Input Values") << c.what;
        EXPECT_EQ(Error(3), "No result by these input values") << c.what;
        EXPECT_EQ(Error(1), "") << c.what;
        EXPECT_EQ(Num(T().PlateNumberOfPlates), 0) << c.what;
        EXPECT_EQ(Num(T().ListPrice), 0) << c.what;
    }
}

TEST(RunLiquidDuty, SelectionIgnoresTheGivenPassCounts) {
    LoadHostInput();
    T().Operation = 1;
    // Seven plate passes, beyond the six that a design rejects, still lead to a selection with no
    // input error.
    T().PlateNumberOfPasses = 7;
    RunOnValuesAsRead(RunLiquidDuty);
    EXPECT_GT(Num(T().PlateNumberOfPlates), 0);
    EXPECT_EQ(Error(4), "");
}

TEST(RunLiquidDuty, AMissingCapacityTheBalanceCannotCompleteIsRefusedAndStaysOut) {
    LoadHostInput();
    T().Capacity = MissingValue;  // four temperatures, no flows: nothing completes it
    RunOnValuesAsRead(RunLiquidDuty);
    EXPECT_EQ(Num(T().Capacity), MissingValue) << "the answer leaves it out, as the input did";
    EXPECT_EQ(Num(T().PlateNumberOfPlates), 0);
    EXPECT_EQ(Error(3), "No result by these input values");
    EXPECT_EQ(Error(4), "Incorrect Input Values");
}

TEST(RunLiquidDuty, AListPriceThatFailsStillLeavesTheChecks) {
    LoadHostInput();
    T().Size = 14;
    // The fixture loaded the coefficients of size 3; size 14 needs its own to design at all.
    LoadNusseltCoefficients(dravomant::Run(), T().Size, T().PlateType);
    LoadFrictionCoefficients(dravomant::Run(), T().Size, T().PlateType);
    // A close approach: the plate side cools by 58.5 K of the 60 K between the inlets.
    T().PlateOutletTemp = 21.5;
    RunOnValuesAsRead(RunLiquidDuty);
    ASSERT_GT(Num(T().PlateNumberOfPlates), 0);
    // Error 101 starts with "Syntax error" and carries more text after it.
    EXPECT_EQ(Error(1).rfind("Syntax error", 0), 0u) << "size 14 has no list price";
    EXPECT_NE(Error(1), "Syntax error");
    EXPECT_EQ(Error(5), "Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!");
    // The missing price leaves the design's own result and the close-approach check standing.
    EXPECT_EQ(Error(3), "");
}

TEST(RunLiquidDuty, ChecksRecordedTogether) {
    LoadHostInput();
    // The hot side warms: incorrect temperatures and no design that carries them.
    T().PlateOutletTemp = 90;
    T().FoulingFactor = 1;
    RunOnValuesAsRead(RunLiquidDuty);
    EXPECT_EQ(Error(4), "Incorrect Input Values");
    EXPECT_EQ(Error(3), "No result by these input values");
    // With no result, the type text is still written, with a plate count of 0.
    EXPECT_EQ(T().KvdxType, "3KK-0/1/1");
}

TEST(RunLiquidDuty, AHeatBalanceThatCannotBeFormedRefusesTheDuty) {
    LoadHostInput();
    T().PlateOutletTemp = 80;  // no hot flow carries a duty between equal hot temperatures
    RunOnValuesAsRead(RunLiquidDuty);
    EXPECT_EQ(Error(4), "Incorrect Input Values");
    EXPECT_EQ(Error(3), "No result by these input values");
    // Error 101 stays empty because the duty is refused as input rather than failing while it
    // runs.
    EXPECT_EQ(Error(1), "") << "a refusal, not a failure of the program";
}

}  // namespace
}  // namespace dravomant::testing

// Liquid/liquid design: the plate count for a duty, its rounding to the pass multiple, the
// reported results and the ways a design ends without a result.
#include "duties/liquid/liquid_design.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

// Heat-transfer area of one size-3 plate; the expected area is this times the plates that carry
// heat, rounded to one decimal as the area slot holds it.
constexpr double kAreaPerPlateSize3 = 0.07648;  // m²

// Runs one design on the current run state with fresh solver arguments and returns the plate-count
// slot, which a design without a result leaves at 0.
double DesignPlates() {
    SolverArguments args;
    LiquidDesign(args.cells);
    return Slot(kSlotPlates);
}

TEST(LiquidDesign, ResultsCarryTheDutyByHand) {
    LoadWaterDuty();
    SolverArguments args;
    LiquidDesign(args.cells);
    const double plates = Slot(kSlotPlates);
    ASSERT_GE(plates, 20);
    EXPECT_EQ(std::fmod(plates, 2), 0) << "one pass a side: an even count";
    // Flows from the duty: 250 kW over 20 K.
    EXPECT_DOUBLE_EQ(Slot(kSlotPlateFlow), 2.98);  // 250000 / (4190 · 20) = 2.983
    EXPECT_DOUBLE_EQ(Slot(kSlotShellFlow), 2.99);  // 250000 / (4180 · 20) = 2.990
    // Equal end differences of 40 K.
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), 40);
    // Two end plates carry no heat.
    const double area = (plates - 2) * kAreaPerPlateSize3;
    // The slot keeps one decimal; with 24 plates, for example, 22 · 0.07648 = 1.68256 m², so
    // round(16.8256) / 10 = 1.7.
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), std::round(area * 10) / 10);
    // K is checked against the unrounded area, so the 0.5 tolerance covers only the slot's
    // rounding; with 24 plates, 250000 / (40 · 1.68256) ≈ 3714.6.
    EXPECT_NEAR(Slot(kSlotKValue), 250000 / (40 * area), 0.5);
    EXPECT_LE(Slot(kSlotPlatePressDrop), 50);
    EXPECT_LE(Slot(kSlotShellPressDrop), 50);
    EXPECT_GT(Slot(kSlotPlatePressDrop), 0);
    EXPECT_GT(Slot(kSlotShellPressDrop), 0);
    EXPECT_GE(Slot(kSlotExtraCapacity), 0);
    // No fouling asked: what the clean exchanger has to spare is the actual fouling factor,
    // 1/K − 1/U_clean, and the extra capacity says the same: U_clean = K·(1 + extra).
    const double k = 250000 / (40 * area);
    // ExtraCapacity is a percentage: 10 % gives U_clean = 1.1·K, so the fouling factor is 1/K −
    // 1/(1.1·K) ≈ 0.0909/K.
    const double cleanU = k * (1 + Num(dravomant::Run().Transfer.ExtraCapacity) / 100);
    EXPECT_NEAR(Num(dravomant::Run().Transfer.ActualFoulingFactor), 1 / k - 1 / cleanU, 1e-12);
    EXPECT_EQ(Num(dravomant::Run().Transfer.PlateNumberOfPlates), plates)
        << "the working count ends at the count found";
}

TEST(LiquidDesign, HarderDutiesNeedMorePlates) {
    LoadWaterDuty();
    // Each block below reloads the fixture first, so each design differs from this base in a
    // single input.
    const double base = DesignPlates();
    ASSERT_GT(base, 0);

    LoadWaterDuty();
    dravomant::Run().Transfer.FoulingFactor = 0.0002;
    EXPECT_GT(DesignPlates(), base) << "a fouling allowance";

    LoadWaterDuty();
    dravomant::Run().Transfer.Capacity = 500000;
    EXPECT_GT(DesignPlates(), base) << "twice the duty at twice the flows";

    LoadWaterDuty();
    // A quarter of the fixture's 20 kPa on the shell side.
    dravomant::Run().Transfer.ShellMaxPressDrop = 5;
    EXPECT_GT(DesignPlates(), base) << "a tighter shell-side pressure drop";
}

TEST(LiquidDesign, UnequalPassCountsCorrectTheMeanTemperatureDifference) {
    LoadWaterDuty();
    dravomant::Run().Transfer.PlateNumberOfPasses = 2;
    SolverArguments args;
    LiquidDesign(args.cells);
    const double plates = Slot(kSlotPlates);
    ASSERT_GT(plates, 0);
    EXPECT_EQ(std::fmod(plates, 4), 0) << "two plate passes: a multiple of 4";
    // R = 1, P = 1/3: F = 0.9568, so ΔTm = 40 · 0.9568.
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), 38.3);
    // The run state keeps the unrounded corrected difference, 40 · 0.9568 = 38.272, while the slot
    // above holds it at one decimal.
    EXPECT_NEAR(Num(dravomant::Run().Transfer.LogaritmicMeanT), 38.27, 0.01);
    EXPECT_EQ(Num(args.arrangement), 2) << "a multi-pass plate side is connected as Z";
    const double area = (plates - 4) * kAreaPerPlateSize3;
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), std::round(area * 10) / 10) << "two end plates per plate pass carry no heat";
}

TEST(LiquidDesign, FivePlatePassesCountTenPlatesLess) {
    LoadWaterDuty();
    dravomant::Run().Transfer.PlateNumberOfPasses = 5;
    dravomant::Run().Transfer.ShellNumberOfPasses = 5;
    dravomant::Run().Transfer.PlateMaxPressDrop = 500;
    dravomant::Run().Transfer.ShellMaxPressDrop = 500;
    const double plates = DesignPlates();
    ASSERT_GT(plates, 0);
    // Five plate passes round the count to a multiple of 10 and take 10 plates off the area: 50
    // plates give 40 · 0.07648 = 3.0592, held as 3.1.
    EXPECT_EQ(std::fmod(plates, 10), 0);
    EXPECT_DOUBLE_EQ(Slot(kSlotArea), std::round((plates - 10) * kAreaPerPlateSize3 * 10) / 10);
    EXPECT_DOUBLE_EQ(Slot(kSlotMeanTempDiff), 40) << "equal pass counts need no correction";
}

TEST(LiquidDesign, CapsTheShellNozzlesAndReportsTheConstructionMinimum) {
    LoadWaterDuty();
    // DN 400 is beyond what size 3 offers, so the design caps the inlet, and the outlet stays at
    // the fixture's DN 50.
    dravomant::Run().Transfer.ShellDnInlet = 400;
    DesignPlates();
    EXPECT_EQ(Num(dravomant::Run().Transfer.ShellDnInlet), 250) << "largest shell nozzle of size 3";
    EXPECT_EQ(Num(dravomant::Run().Transfer.ShellDnOutlet), 50);
    const double minimum = Num(dravomant::Run().Transfer.MinNbOfPlates);
    EXPECT_GT(minimum, 0);
    // The construction minimum is a whole plate count.
    EXPECT_EQ(minimum, std::round(minimum));
}

TEST(LiquidDesign, DesignsWithoutAResult) {
    struct Case {
        const char* what;
        void (*change)(TransferData& d, SolverArguments& args);
    };
    const Case cases[] = {
        {"a pressure drop that cannot be formed (DN 700, which size 14 keeps, has no bore) fails every trial",
         [](TransferData& d, SolverArguments&) {
             d.Size = 14;
             d.ShellDnInlet = 700;
             // The fixture chose the shell diameter for size 3; it is chosen again for size 14 so
             // that only the nozzle makes the pressure drop impossible.
             dravomant::Run().ShellInnerDiameter = SelectShellDiameter(2, d.Size, 1, 2, "1");
         }},
        {"a limit below any pressure drop", [](TransferData& d, SolverArguments&) { d.PlateMaxPressDrop = 0.001; }},
        {"a fouling factor no plate count can carry",
         [](TransferData& d, SolverArguments&) { d.FoulingFactor = 1; }},
        {"a missing duty: no count reaches 1E+35 W",
         [](TransferData& d, SolverArguments&) { d.Capacity = MissingValue; }},
        {"a size without plate data", [](TransferData& d, SolverArguments&) { d.Size = 8; }},
        {"equal plate temperatures: no flow carries the duty",
         [](TransferData& d, SolverArguments&) { d.PlateOutletTemp = 80; }},
        {"a correction factor of 0 for crossing temperatures",
         [](TransferData& d, SolverArguments&) {
             d.PlateNumberOfPasses = 2;
             d.ShellOutletTemp = 75;
             d.PlateOutletTemp = 30;
         }},
    };
    for (const auto& c : cases) {
        // A previous design's results must not survive a failed one.
        LoadWaterDuty();
        // A successful design first fills every result slot with a nonzero plate count, so the
        // failed design that follows must overwrite them.
        ASSERT_GT(DesignPlates(), 0);
        SolverArguments args;
        c.change(dravomant::Run().Transfer, args);
        LiquidDesign(args.cells);
        // Each result slot from the plate count to the extra capacity must hold the number 0, not
        // be left empty.
        for (int k = kSlotPlates; k <= kSlotExtraCapacity; ++k) {
            EXPECT_EQ(Slot(k), 0) << c.what << ", slot " << k;
            EXPECT_FALSE(dravomant::Run().DutyResults[k].IsEmpty()) << c.what << ", slot " << k;
        }
    }
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// One design of the water duty with the given savings of its search.
struct SearchOutcome {
    // Whatever the search object records as its trials, compared between savings to show the
    // search took the same path.
    std::vector<double> trials;
    std::vector<double> slots;  // DutyResults 1 to 10
    int portModelRuns = 0;
    int modelRuns = 0;
};

// Designs the water duty under the given pressure-drop limits with a search object set to the
// given savings; {false, false, false} turns every saving off and {} keeps the object's defaults.
SearchOutcome DesignWith(SearchPressureDrops::Savings savings, double plateLimitKPa, double shellLimitKPa) {
    LoadWaterDuty();
    dravomant::Run().Transfer.PlateMaxPressDrop = plateLimitKPa;
    dravomant::Run().Transfer.ShellMaxPressDrop = shellLimitKPa;
    SolverArguments args;
    SearchPressureDrops drops(savings);
    LiquidDesign(args.cells, &drops);
    SearchOutcome outcome;
    outcome.trials = drops.Trials();
    for (int k = kSlotPlates; k <= kSlotExtraCapacity; ++k) outcome.slots.push_back(Slot(k));
    outcome.portModelRuns = drops.PortModelRuns();
    outcome.modelRuns = drops.ModelRuns();
    return outcome;
}

TEST(LiquidDesign, SkippedAndRememberedDropsLeaveThePathAndTheCountAsTheyWere) {
    struct Case {
        const char* what;
        double plateLimitKPa, shellLimitKPa;
        bool someDropsLeftOut;
    };
    const Case cases[] = {
        {"20 kPa a side: the shell side decides", 20, 20, true},
        {"5 kPa in the plates: every trial carries the duty and the plate-side drop decides", 5, 100, false},
        {"5 kPa in the shell: the plate-side drop of a count over the shell limit is left out", 100, 5, true},
    };
    for (const auto& c : cases) {
        const SearchOutcome plain = DesignWith({false, false, false}, c.plateLimitKPa, c.shellLimitKPa);
        const SearchOutcome skipping = DesignWith({false, true, false}, c.plateLimitKPa, c.shellLimitKPa);
        const SearchOutcome both = DesignWith({}, c.plateLimitKPa, c.shellLimitKPa);
        ASSERT_GT(plain.slots.front(), 0) << c.what;
        // Both drops at every trial and at the rounded count.
        EXPECT_EQ(plain.portModelRuns, static_cast<int>(plain.trials.size()) + 1) << c.what;
        // Each port-model run goes with two model runs when nothing is saved.
        EXPECT_EQ(plain.modelRuns, 2 * plain.portModelRuns) << c.what;
        for (const SearchOutcome* saved : {&skipping, &both}) {
            // A saving may only leave out work: the trials and every result slot must match the
            // plain design.
            EXPECT_EQ(saved->trials, plain.trials) << c.what;
            EXPECT_EQ(saved->slots, plain.slots) << c.what;
        }
        // Skipping cuts port-model runs only in the cases where some count's drop need not be
        // formed; where every trial is decided by its plate-side drop, none is skipped.
        if (c.someDropsLeftOut) {
            EXPECT_LT(skipping.portModelRuns, plain.portModelRuns) << c.what;
        } else {
            EXPECT_EQ(skipping.portModelRuns, plain.portModelRuns) << c.what;
        }
        // Default savings never run the port model more often than skipping alone.
        EXPECT_LE(both.portModelRuns, skipping.portModelRuns) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

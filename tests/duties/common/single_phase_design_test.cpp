// One design of two single-phase streams: the basis every trial shares, the search for the count a
// design states (bisection, the equal-pass multiple of both sides, the reported trial) and the
// answer it states of that count, with trials that stand in for a duty's.
#include "duties/common/single_phase_design.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

constexpr double kAreaPerPlateSize3 = 0.07648;  // m²

// Stands in for a duty's mean-temperature-difference rule and returns 40 K for any cells, so the
// basis, the LogaritmicMeanT cell and K = 250000/(40·A) can all be checked against a known number.
double FortyKelvin(LiquidDutyCells&) { return 40; }

TEST(PrepareSinglePhaseDesign, TheFlowsOfTheDutyAndTheDutysOwnMeanTempDiff) {
    LoadWaterDuty();
    SolverArguments args;
    SearchPressureDrops drops;
    // The flows come from the duty over each side's m·cp. For the hot side that is 250000 / (4190
    // · 20) = 2.983 kg/s.
    const SinglePhaseDesignBasis b = PrepareSinglePhaseDesign(args.cells, drops, FortyKelvin);
    EXPECT_EQ(b.requiredDuty, 250000);
    EXPECT_NEAR(b.plateFlow, 250000 / (4190.0 * 20), 1e-12) << "hot water 80 → 60 °C";
    EXPECT_NEAR(b.shellFlow, 250000 / (4180.0 * 20), 1e-12) << "cooling water 20 → 40 °C";
    EXPECT_EQ(b.meanTempDiff, 40) << "the duty's own rule";
    EXPECT_EQ(Num(dravomant::Run().Transfer.LogaritmicMeanT), 40);
    EXPECT_EQ(b.platePasses, 1);
    EXPECT_EQ(b.shellPasses, 1);
    EXPECT_NEAR(b.geometry.areaPerPlate, kAreaPerPlateSize3, 1e-12);
    EXPECT_EQ(b.plate.specificHeat, 4190);
    EXPECT_EQ(b.shell.density, 995.7);
    EXPECT_GT(Num(args.shellNozzleDiameter), 0) << "the bore of the capped shell inlet";
}

// A trial that passes from `lowest` plates up, except at `failing`; the reported trial passes
// unless told otherwise and carries U = plates.
struct StandInTrial {
    // The smallest count that passes. Every count below it fails, so the bisection has a single
    // edge to find.
    double lowest = 57;
    // One count at or above `lowest` that still fails. The default 0 never meets a count of 57 or
    // more.
    double failing = 0;
    bool reportPasses = true;
    // Counts the Report calls, so a test can check the stated count is evaluated exactly once.
    int reports = 0;
    SinglePhaseDesignTrial operator()(double plates, TrialUse use) {
        SinglePhaseDesignTrial t{};
        // U is set to the plate count, so the reported trial shows which count it came from.
        t.overall = plates;
        t.passes = plates >= lowest && plates != failing;
        if (use == TrialUse::Report) {
            ++reports;
            t.passes = t.passes && reportPasses;
        }
        return t;
    }
};

TEST(FindSinglePhaseDesignCount, TheCountFoundRaisedToTheMultipleOfBothSidesAndReported) {
    struct Case {
        const char* what;
        double platePasses, shellPasses;
        StandInTrial trial;
        double plateCap;
        bool converged;
        std::optional<double> plates;
    };
    // Worked example with lowest = 57: two shell passes make the multiple 4, and 57 rises to 60.
    // If 60 fails, the next multiple, 64, is taken. Passes of 2 and 3 take the larger side's
    // multiple, 6, which also gives 60. A lowest of 1000 lies beyond size 3's bound of 342. A cap
    // of 40, below 57, ends the search unconverged.
    const Case cases[] = {
        {"one pass a side: an even count", 1, 1, {}, kNoPlateCap, true, 58},
        {"two shell passes take 4 plates a multiple", 1, 2, {}, kNoPlateCap, true, 60},
        {"three plate passes take 6", 3, 1, {}, kNoPlateCap, true, 60},
        {"the larger side's passes set the multiple", 2, 3, {}, kNoPlateCap, true, 60},
        {"a raised count that fails goes on to the next multiple", 1, 2, {.failing = 60}, kNoPlateCap, true, 64},
        {"a count already a multiple stays", 1, 1, {.lowest = 56}, kNoPlateCap, true, 56},
        {"no count up to the size's limit passes", 1, 1, {.lowest = 1000}, kNoPlateCap, true, std::nullopt},
        {"the reported trial fails", 1, 1, {.reportPasses = false}, kNoPlateCap, true, std::nullopt},
        {"a cap below the count found stops the bisection", 1, 1, {}, 40, false, std::nullopt},
    };
    for (const auto& c : cases) {
        LoadWaterDuty();
        SolverArguments args;
        SearchPressureDrops drops;
        args.cells.plate.passes = c.platePasses;
        args.cells.shell.passes = c.shellPasses;
        const SinglePhaseDesignBasis b = PrepareSinglePhaseDesign(args.cells, drops, FortyKelvin);
        // The cases are const, so each one runs on a copy whose `reports` starts at 0. The lambda
        // below captures that copy by reference, so its count stays visible after the search.
        StandInTrial trial = c.trial;
        const SinglePhaseDesignCount found =
            FindSinglePhaseDesignCount(b, [&](double plates, TrialUse use) { return trial(plates, use); }, c.plateCap);
        EXPECT_EQ(found.converged, c.converged) << c.what;
        EXPECT_EQ(found.plates, c.plates) << c.what;
        // Reports are checked only where a count is stated. A failed search may call the trial any
        // number of times.
        if (c.plates) {
            EXPECT_EQ(trial.reports, 1) << c.what << ": the count stated is evaluated once more";
            EXPECT_EQ(found.reported.overall, *c.plates) << c.what << ": the reported trial's values";
        }
    }
}

// The water duty at 58 plates of size 3, 56 of which carry heat over 40 K: K = 250000/(40·A).
TEST(StoreSinglePhaseDesignResults, TheKValueAndTheMarginsOfTheReportedTrial) {
    struct Case {
        const char* what;
        double foulingFactor, overall, overallClean;
        double actualFouling, extraCapacity;  // as stated
    };
    // 58 plates minus the two that carry no heat leave 56 heat-carrying plates, so A = 56 ·
    // 0.07648 = 4.28288 m².
    const double area = 56 * kAreaPerPlateSize3;  // 4.28288 m²
    const double k = 250000 / (40 * area);        // 1459.30 W/(m²·K)
    // First case: fouling 0.0001 + 1/1459.30 − 1/1600 = 0.000160 and extra capacity (2000/1459.30
    // − 1)·100 = 37.05 %. Second case: 1/1200 > 1/K, giving −0.000048, stated as 0. Third case:
    // (1000/1459.30 − 1)·100 = −31.5 %, stated as 0.
    const Case cases[] = {
        {"a unit with U and U0 above K", 0.0001, 1600, 2000, 0.0001 + 1 / k - 1 / 1600.0, (2000 / k - 1) * 100},
        {"a unit whose U falls short of K states no fouling", 0.0001, 1200, 2000, 0, (2000 / k - 1) * 100},
        {"a clean unit short of K states no extra capacity", 0, 1000, 1000, 0, 0},
    };
    for (const auto& c : cases) {
        LoadWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.FoulingFactor = c.foulingFactor;
        SolverArguments args;
        SearchPressureDrops drops;
        const SinglePhaseDesignBasis b = PrepareSinglePhaseDesign(args.cells, drops, FortyKelvin);
        SinglePhaseDesignTrial reported{};
        reported.overall = c.overall;
        reported.overallClean = c.overallClean;
        // The drops are set off their rounding so the slots show it: 12.3456 becomes 12.35 and
        // 6.789 becomes 6.79.
        reported.platePressDrop = 12.3456;
        reported.shellPressDrop = 6.789;
        reported.passes = true;
        StoreSinglePhaseDesignResults(b, 58, reported, ResultRounding::LiquidLiquid);
        EXPECT_EQ(Slot(kSlotPlates), 58) << c.what;
        EXPECT_NEAR(Slot(kSlotPlateFlow), 2.98, 0.005) << c.what;
        EXPECT_NEAR(Slot(kSlotShellFlow), 2.99, 0.005) << c.what;
        EXPECT_NEAR(Slot(kSlotPlatePressDrop), 12.35, 0.005) << c.what;
        EXPECT_NEAR(Slot(kSlotShellPressDrop), 6.79, 0.005) << c.what;
        // 4.28288 m² is stated to one decimal, 4.3.
        EXPECT_NEAR(Slot(kSlotArea), 4.3, 0.05) << c.what;
        EXPECT_NEAR(Slot(kSlotMeanTempDiff), 40, 0.05) << c.what;
        EXPECT_NEAR(Slot(kSlotKValue), k, 0.5) << c.what;
        EXPECT_NEAR(Slot(kSlotActualFouling), c.actualFouling, 5e-9) << c.what;
        EXPECT_NEAR(Slot(kSlotExtraCapacity), c.extraCapacity, 0.5) << c.what;
        // The transfer data keeps each margin before rounding, while the slots hold it rounded. A
        // negative margin is held at 0 in both places.
        EXPECT_NEAR(Num(d.ActualFoulingFactor), c.actualFouling, 1e-12) << c.what << ": unrounded";
        EXPECT_NEAR(Num(d.ExtraCapacity), c.extraCapacity, 1e-9) << c.what << ": unrounded";
    }
}

}  // namespace
}  // namespace dravomant::testing

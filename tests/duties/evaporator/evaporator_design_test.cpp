// Evaporator design: the enhancement factor of the variant, the rounding of the count to the
// pass multiple, a brine chiller checked by hand, and the ways a design ends without a result.
#include "duties/evaporator/evaporator_design.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "thermal/boiling_side.h"
#include "thermal/mean_temperature.h"
#include "duties/evaporator/evaporator_fixture.h"
#include "duties/common/solver_shapes.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

ValueCell Design() {
    EvaporatorArguments args;
    return EvaporatorDesign(args.cells);
}

TEST(BoilingEnhancementFactor, OfTheVariantBySizeAndLogMean) {
    struct Case {
        const char* what;
        int variant;
        double size;
        double plainLmtd;
        double expected;
    };
    const Case cases[] = {
        {"the plain evaporator is not enhanced", 0, 5, 5, 1},
        {"size 5, L = 5 K: f = 1.0208", 3, 5, 5, (1 + 1.8 * (1.09154 + 0.0346537 * 5 - 0.00976024 * 25)) / 2},
        {"a large log mean holds f at 0.6", 3, 5, 9.1, 1.04},
        {"far beyond", 3, 7, 30, 1.04},
        {"size 4", 3, 4, 0, (1 + 1.8 * 1.09154) / 2},
        {"sizes below 4 are not enhanced", 3, 3, 5, 1},
        {"size 9", 3, 9, 5, 1.05},
        {"size 14", 3, 14, 5, 1.05},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BoilingEnhancementFactor(c.variant, c.size, c.plainLmtd), c.expected, 1e-12) << c.what;
    }
    EXPECT_NEAR(BoilingEnhancementFactor(3, 5, 5), 1.4187, 5e-5) << "the worked example";
}

TEST(LmtdToEvaporatingTemperature, LogMeanOfTheEndDifferencesToTheEvaporatingTemperature) {
    EXPECT_NEAR(LmtdToEvaporatingTemperature(12, 7, 2), 5 / std::log(2.0), 1e-12);
    EXPECT_NEAR(LmtdToEvaporatingTemperature(-2, -6, -10), 4 / std::log(2.0), 1e-12);
    EXPECT_EQ(LmtdToEvaporatingTemperature(12, 12, 2), 10) << "equal end differences";
    EXPECT_THROW(LmtdToEvaporatingTemperature(12, 2, 2), RunTimeError) << "an outlet at the evaporating temperature";
}

// A plate stream whose change is next to nothing (a trickle of duty) has ends to the evaporating
// temperature equal within rounding: their mean is the one logarithmic mean of the engine,
// LogMeanTempDiff, on both sides of equal ends: 10 K and half the outlet's departure from the
// inlet, to 1E-8 K, wherever the outlet lies a few units of the last place to a
// hundred-thousandth of a kelvin from it, where the plain formula keeps few digits or none (5 K
// and 5 + 7E-15 K give it 4.923 K).
TEST(LmtdToEvaporatingTemperature, EndsEqualWithinRoundingTakeTheOneLogarithmicMean) {
    for (const double change : {1.8e-15, 7e-15, 1e-12, 1e-9, 5e-6, 9.9e-6, 1.01e-5}) {
        for (const double outlet : {12 - change, 12 + change}) {
            const double mean = LmtdToEvaporatingTemperature(12, outlet, 2);
            EXPECT_EQ(mean, LogMeanTempDiff(10, std::fabs(outlet - 2))) << "outlet " << outlet;
            EXPECT_NEAR(mean, 10 + (outlet - 12) / 2, 1e-8) << "outlet " << outlet;
        }
    }
}

// The refrigerant flow a result states is rounded as every flow an answer states: to 0.01 kg/s,
// an exact half to the even hundredth, and below 0.1 kg/s to two significant digits.
TEST(EvaporatorSlotRefrigerantFlow, IsStatedAsEveryFlow) {
    EXPECT_EQ(EvaporatorSlotRefrigerantFlow(0.1843), 0.18);
    EXPECT_EQ(EvaporatorSlotRefrigerantFlow(1.125), 1.12);
    EXPECT_EQ(EvaporatorSlotRefrigerantFlow(1.375), 1.38);
    EXPECT_EQ(EvaporatorSlotRefrigerantFlow(0.00038), 0.00038);
}

TEST(EvaporatorDesign, BrineChillerResultsCarryTheDutyByHand) {
    LoadBrineChiller();
    const ValueCell returned = Design();
    const double plates = EvapSlot(kEvapSlotPlates);
    ASSERT_GT(plates, 0);
    EXPECT_EQ(Num(returned), plates);
    EXPECT_EQ(std::fmod(plates, 2), 0) << "one pass: an even count";
    EXPECT_GE(plates, Num(dravomant::Run().Transfer.MinNbOfPlates));

    EXPECT_EQ(EvapSlot(kEvapSlotPlateFlow), 10) << "150000 / (3750 · 4)";
    const double refrigerantFlow = kBrineDuty / LatentHeat(kBrineEvapTemp, kRefrigerant2);
    EXPECT_EQ(EvapSlot(kEvapSlotRefrigerantFlow), RoundHalfEven(refrigerantFlow, 2));

    const double area = (plates - 2) * kAreaPerPlateSize4;
    EXPECT_EQ(EvapSlot(kEvapSlotArea), std::floor(10 * area + 0.5) / 10);
    // The log mean of 8 K and 4 K is 5.77 K; the outlet end is a little warmer than -10 °C by the
    // shell-side pressure drop.
    EXPECT_GT(EvapSlot(kEvapSlotMeanTempDiff), 5.5);
    EXPECT_LE(EvapSlot(kEvapSlotMeanTempDiff), 5.8);
    // K · A · ΔTm is the duty, within the rounding of the three.
    EXPECT_NEAR(StatedTransferW(), kBrineDuty, StatedTransferHalfUnitsW());

    EXPECT_LT(EvapSlot(kEvapSlotPlatePressDrop), 60);
    EXPECT_GT(EvapSlot(kEvapSlotShellPressDrop), 0);
    EXPECT_GE(EvapSlot(kEvapSlotActualFouling), 0);
    EXPECT_GE(EvapSlot(kEvapSlotExtraCapacity), 0);
    // All the vapour, spread over the N/2 shell channels.
    const double channelArea = 0.316 * 0.0042 / 2;
    const double vapourVolume = Num(SaturatedVapourSpecificVolume(kBrineEvapTemp, kRefrigerant2));
    EXPECT_NEAR(EvapSlot(kEvapSlotVapourVelocity), refrigerantFlow * vapourVolume / channelArea / (plates / 2), 1e-9);
    EXPECT_EQ(Num(dravomant::Run().Transfer.PlateNumberOfPlates), plates) << "the working count ends at the count found";
}

TEST(EvaporatorDesign, TwoPlatesFewerDoNotCarryTheDuty) {
    LoadBrineChiller();
    EvaporatorArguments args;
    const double plates = Num(EvaporatorDesign(args.cells));
    ASSERT_GT(plates, 22);

    // The same trial as the design's, two plates fewer.
    EvaporatorBasis basis = PrepareEvaporator(args.cells);
    basis.plateFlow = 10;
    basis.enhancement = 1;
    EvaporatorTrialState trial;
    RunEvaporatorTrial(args.cells, basis, plates - 2, kBrineDuty, true, trial);
    const bool passes = trial.transferable >= kBrineDuty && Num(trial.platePressDrop) < 60 &&
                        plates - 2 >= Num(dravomant::Run().Transfer.MinNbOfPlates);
    EXPECT_FALSE(passes);
    RunEvaporatorTrial(args.cells, basis, plates, kBrineDuty, true, trial);
    EXPECT_GE(trial.transferable, kBrineDuty);
}

TEST(EvaporatorDesign, ThePlateSidePressureDropLimitAddsPlates) {
    LoadBrineChiller();
    dravomant::Run().Transfer.PlateMaxPressDrop = MissingValue;
    const double unlimited = Num(Design());
    LoadBrineChiller();
    dravomant::Run().Transfer.PlateMaxPressDrop = 5;
    const double limited = Num(Design());
    EXPECT_GT(limited, unlimited);
    EXPECT_LE(EvapSlot(kEvapSlotPlatePressDrop), 5) << "below 5 kPa before the rounding to whole kPa";
}

TEST(EvaporatorDesign, TheConstructionMinimumDecidesASmallDuty) {
    struct Case {
        double passes;
        double expected;
    };
    // 5 kW: any pack carries it; DN 25 nozzles on size 4 need 25 plates, so 25 is the lowest
    // count that passes, rounded up to 2, 4 or 6.
    const Case cases[] = {{1, 26}, {2, 28}, {3, 30}};
    for (const auto& c : cases) {
        LoadBrineChiller();
        dravomant::Run().Transfer.Capacity = 5000;
        dravomant::Run().Transfer.PlateNumberOfPasses = c.passes;
        EXPECT_EQ(Num(Design()), c.expected) << c.passes << " passes";
        EXPECT_EQ(Num(dravomant::Run().Transfer.MinNbOfPlates), 25);
    }
    // A DN 200 outlet raises the minimum well above what the duty needs.
    LoadBrineChiller();
    dravomant::Run().Transfer.Capacity = 5000;
    dravomant::Run().Transfer.ShellDnOutlet = 200;
    const double plates = Num(Design());
    const double minimum = Num(dravomant::Run().Transfer.MinNbOfPlates);
    EXPECT_GT(minimum, 25);
    EXPECT_GE(plates, minimum);
    EXPECT_LT(plates, minimum + 2) << "the smallest even count at the minimum";
}

TEST(EvaporatorDesign, TwoPassesTakeTheZArrangementAndAMultipleOfFour) {
    LoadBrineChiller();
    dravomant::Run().Transfer.PlateNumberOfPasses = 2;
    EvaporatorArguments args;
    const double plates = Num(EvaporatorDesign(args.cells));
    ASSERT_GT(plates, 0);
    EXPECT_EQ(std::fmod(plates, 4), 0);
    EXPECT_EQ(Num(args.arrangement), 2);
    EXPECT_EQ(EvapSlot(kEvapSlotArea), std::floor(10 * (plates - 4) * kAreaPerPlateSize4 + 0.5) / 10);
}

TEST(EvaporatorDesign, Medium1ReportsFourTimesTheTwoPhaseDrop) {
    LoadBrineChiller();
    dravomant::Run().Transfer.ShellMediumNo = 1;
    dravomant::Run().Transfer.PlateInletTemp = 12;
    dravomant::Run().Transfer.PlateOutletTemp = 7;
    dravomant::Run().Transfer.PlateSpecHeat = 4192;
    dravomant::Run().Transfer.PlateDensity = 999.7;
    dravomant::Run().Transfer.PlateDynViscosity = 0.00131;
    dravomant::Run().Transfer.PlateConduct = 0.58;
    dravomant::Run().Transfer.ShellEvapTemp = 2;
    dravomant::Run().Transfer.Capacity = 200000;
    const double plates = Num(Design());
    ASSERT_GT(plates, 0);
    ValueCell te = 2;
    const double model = BoilingSide(dravomant::Run(), 1, 4, 200000, plates, 1, te, 0, 1).pressureDrop;
    EXPECT_EQ(EvapSlot(kEvapSlotShellPressDrop), std::floor(10 * 4 * model / 1000 + 0.5) / 10);
}

TEST(EvaporatorDesign, AnAskedFoulingIsReportedAsWhatTheResultCanAbsorb) {
    LoadBrineChiller();
    dravomant::Run().Transfer.FoulingFactor = 0.0001;
    EvaporatorArguments args;
    ASSERT_GT(Num(EvaporatorDesign(args.cells)), 0);
    EXPECT_GE(Num(args.fouling), 0.0001) << "at least the asked fouling: the count carries it";
    EXPECT_EQ(EvapSlot(kEvapSlotActualFouling), RoundHalfEven(Num(args.fouling), 7));
}

TEST(EvaporatorDesign, NoResultClearsTheSlotsAndRecords103UnlessSelecting) {
    struct Case {
        const char* what;
        void (*prepare)(TransferData&);
        bool records103;
        bool records104;
    };
    const Case cases[] = {
        {"a duty beyond the largest pack", [](TransferData& d) { d.Capacity = 5e6; }, true, false},
        {"a size without a plate limit", [](TransferData& d) { d.Size = 8; }, true, false},
        {"an automatic selection records nothing",
         [](TransferData& d) {
             d.Capacity = 5e6;
             d.Operation = 1;
         },
         false, false},
        // Each would otherwise stand in as 1E+35: a conductivity of 1E+35 gives the plate side
        // an unbounded film coefficient and far too few plates. The driver refuses such values
        // (error 104) before any solver runs; the design handed them anyway has no result.
        {"a missing duty", [](TransferData& d) { d.Capacity = MissingValue; }, true, false},
        {"a missing evaporating temperature", [](TransferData& d) { d.ShellEvapTemp = MissingValue; }, true, false},
        {"a missing plate outlet temperature", [](TransferData& d) { d.PlateOutletTemp = MissingValue; }, true, false},
        {"a missing plate-side conductivity", [](TransferData& d) { d.PlateConduct = MissingValue; }, true, false},
        {"a missing plate-side density", [](TransferData& d) { d.PlateDensity = MissingValue; }, true, false},
        {"a negative plate-side viscosity", [](TransferData& d) { d.PlateDynViscosity = -0.0055; }, true, false},
        {"two and a half passes", [](TransferData& d) { d.PlateNumberOfPasses = 2.5; }, true, false},
        {"no passes", [](TransferData& d) { d.PlateNumberOfPasses = 0; }, true, false},
    };
    for (const auto& c : cases) {
        LoadBrineChiller();
        c.prepare(dravomant::Run().Transfer);
        for (int slot = 1; slot <= 13; ++slot) dravomant::Run().DutyResults[static_cast<std::size_t>(slot)] = 7;
        EXPECT_TRUE(Design().IsEmpty()) << c.what;
        for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(EvapSlot(slot), 0) << c.what << ", slot " << slot;
        EXPECT_EQ(Recorded(3), c.records103) << c.what;
        EXPECT_EQ(Recorded(4), c.records104) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// One design of the brine chiller with the given savings of its search.
struct SearchOutcome {
    double plates = 0;
    std::vector<double> trials;
    std::vector<double> slots;  // DutyResults 1 to 13
    int portModelRuns = 0;
};

SearchOutcome DesignWith(SearchPressureDrops::Savings savings, double limitKPa, double passes) {
    LoadBrineChiller();
    dravomant::Run().Transfer.PlateMaxPressDrop = limitKPa;
    dravomant::Run().Transfer.PlateNumberOfPasses = passes;
    EvaporatorArguments args;
    args.arrangement = passes == 1 ? 1 : 2;
    SearchPressureDrops drops(savings);
    SearchOutcome outcome;
    outcome.plates = Num(EvaporatorDesign(args.cells, &drops));
    outcome.trials = drops.Trials();
    for (int k = kEvapSlotPlates; k <= kEvapSlotExtraCapacity; ++k) outcome.slots.push_back(EvapSlot(k));
    outcome.portModelRuns = drops.PortModelRuns();
    return outcome;
}

TEST(EvaporatorDesign, SkippedAndRememberedDropsLeaveThePathAndTheCountAsTheyWere) {
    struct Case {
        const char* what;
        double limitKPa, passes;
        bool someTrialsShortOfTheDuty;
    };
    const Case cases[] = {
        {"60 kPa, one pass", 60, 1, true},
        {"5 kPa: counts that carry the duty fail on the drop", 5, 1, true},
        {"60 kPa, two passes: every trial carries the duty", 60, 2, false},
    };
    for (const auto& c : cases) {
        const SearchOutcome plain = DesignWith({false, false, false}, c.limitKPa, c.passes);
        const SearchOutcome skipping = DesignWith({false, true, false}, c.limitKPa, c.passes);
        const SearchOutcome both = DesignWith({}, c.limitKPa, c.passes);
        ASSERT_GT(plain.plates, 0) << c.what;
        // A drop at every bisection trial and at the rounded count.
        EXPECT_EQ(plain.portModelRuns, static_cast<int>(plain.trials.size()) + 1) << c.what;
        for (const SearchOutcome* saved : {&skipping, &both}) {
            EXPECT_EQ(saved->trials, plain.trials) << c.what;
            EXPECT_EQ(saved->plates, plain.plates) << c.what;
            EXPECT_EQ(saved->slots, plain.slots) << c.what;
        }
        if (c.someTrialsShortOfTheDuty) {
            EXPECT_LT(skipping.portModelRuns, plain.portModelRuns) << c.what;
        } else {
            EXPECT_EQ(skipping.portModelRuns, plain.portModelRuns) << c.what;
        }
        // The bisection may try a count twice, and the rounded count is often one it tried:
        // their drops come from memory, one run for each count.
        std::vector<double> distinct = plain.trials;
        distinct.push_back(plain.plates);
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        const SearchOutcome remembering = DesignWith({true, false, false}, c.limitKPa, c.passes);
        EXPECT_EQ(remembering.slots, plain.slots) << c.what;
        EXPECT_EQ(remembering.portModelRuns, static_cast<int>(distinct.size())) << c.what;
        EXPECT_LE(both.portModelRuns, std::min(skipping.portModelRuns, remembering.portModelRuns)) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

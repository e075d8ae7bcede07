// Condenser design: the plate search (up by 10, back 10, up by 2) on its own, and the design of
// an ammonia condenser and a steam condenser against the identities of the zone model.
#include "duties/condenser/condenser_design.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "duties/condenser/condenser_fixture.h"

namespace dravomant::testing {
namespace {

struct SearchRecord {
    std::vector<double> tried;
    std::optional<double> found;
};

template <class Passes>
SearchRecord Search(double limit, Passes&& passes) {
    SearchRecord record;
    record.found = SteppedPlateSearch(limit, [&](double plates) {
        record.tried.push_back(plates);
        return passes(plates);
    });
    return record;
}

TEST(SteppedPlateSearch, UpByTenThenBackAndUpByTwo) {
    const SearchRecord from57 = Search(342, [](double n) { return n >= 57; });
    EXPECT_EQ(from57.tried, (std::vector<double>{20, 30, 40, 50, 60, 52, 54, 56, 58}));
    EXPECT_EQ(from57.found, 58) << "the fine steps keep the even counts of the coarse ones";

    // A duty so small that 20 plates pass: the fine steps start at 12.
    const SearchRecord from15 = Search(342, [](double n) { return n >= 15; });
    EXPECT_EQ(from15.tried, (std::vector<double>{20, 12, 14, 16}));
    EXPECT_EQ(from15.found, 16);
    EXPECT_EQ(Search(342, [](double) { return true; }).found, 12) << "10 itself is never tried";

    // Limit 342 (size 3): 340 fails, 350 is reached, and only 342 is tried.
    const SearchRecord never = Search(342, [](double) { return false; });
    ASSERT_GE(never.tried.size(), 3u);
    EXPECT_EQ(never.tried[never.tried.size() - 3], 340);
    EXPECT_EQ(never.tried[never.tried.size() - 2], 350);
    EXPECT_EQ(never.tried.back(), 342);
    EXPECT_FALSE(never.found);
    EXPECT_FALSE(Search(342, [](double n) { return n >= 342; }).found) << "342 is no result even when it passes";
    EXPECT_EQ(Search(342, [](double n) { return n >= 339; }).found, 340);

    // A size without a plate limit (2 = 0 + 2): the search tries 2 and has no result.
    const SearchRecord noLimit = Search(2, [](double) { return true; });
    EXPECT_EQ(noLimit.tried, (std::vector<double>{2}));
    EXPECT_FALSE(noLimit.found);
}

TEST(SteppedPlateSearch, ACapChangesNoCountAtOrBelowItAndOnlyShortensTheSearch) {
    // Thresholds, and windows of counts that fail again (a pressure drop that rises with more
    // plates) or pass alone, with the limit of size 3 and limits between two coarse counts.
    std::vector<std::function<bool(double)>> answers;
    for (const double from : {15.0, 57.0, 58.0, 171.0, 176.0, 182.0, 300.0, 339.0, 400.0}) {
        answers.push_back([from](double n) { return n >= from; });
        answers.push_back([from](double n) { return n >= from && !(n >= from + 20 && n < from + 45); });
        answers.push_back([from](double n) { return n >= from && n < from + 5; });
    }
    for (const double limit : {342.0, 182.0, 186.0}) {
        for (const auto& answer : answers) {
            const SearchRecord plain = Search(limit, answer);
            for (double cap = 11; cap <= limit + 10; ++cap) {
                SearchRecord capped;
                capped.found = SteppedPlateSearch(
                    limit,
                    [&](double plates) {
                        capped.tried.push_back(plates);
                        return answer(plates);
                    },
                    cap);
                ASSERT_LE(capped.tried.size(), plain.tried.size()) << "cap " << cap;
                EXPECT_TRUE(std::equal(capped.tried.begin(), capped.tried.end(), plain.tried.begin()))
                    << "the same path as far as it goes, cap " << cap;
                if (plain.found && *plain.found <= cap) {
                    EXPECT_EQ(capped.found, plain.found) << "cap " << cap;
                } else {
                    EXPECT_TRUE(!capped.found || *capped.found > cap) << "cap " << cap;
                }
            }
        }
    }
    // 176 plates already chosen: 170 fails, 180 fails and nothing left can be 176 or fewer.
    const auto coarseFail = SteppedPlateSearch(342, [](double n) { return n >= 300; }, 176);
    EXPECT_FALSE(coarseFail);
    // 180 passes, so the fine steps go back to 172 and find 174.
    EXPECT_EQ(SteppedPlateSearch(342, [](double n) { return n >= 174; }, 176), 174);
}

TEST(EqualPassCount, RaisesTheCountFoundToThePassMultipleAndStatesAUnitThatPasses) {
    struct Case {
        const char* what;
        double found, multiple, limit;
        std::function<bool(double)> passes;
        std::vector<double> tried;
        std::optional<double> stated;
    };
    const auto all = [](double) { return true; };
    const Case cases[] = {
        {"a multiple already is the unit of the last trial", 144, 6, 342, all, {}, 144},
        {"one pass: an even count stays", 58, 2, 342, all, {}, 58},
        {"three passes: 142 is raised to 144", 142, 6, 342, all, {144}, 144},
        {"two passes: 210 is raised to 212", 210, 4, 552, all, {212}, 212},
        {"four passes: 154 is raised to 160", 154, 8, 552, all, {160}, 160},
        {"a raised count that fails gives way to the next multiple", 142, 6, 342,
         [](double n) { return n >= 150; }, {144, 150}, 150},
        {"a raised count at the limit is no result", 338, 6, 342, all, {}, std::nullopt},
        {"the next multiple at the limit is no result", 334, 6, 342, [](double n) { return n >= 340; }, {336},
         std::nullopt},
        {"a second multiple below the limit that passes", 328, 6, 342, [](double n) { return n >= 336; },
         {330, 336}, 336},
        {"two passes at size 2: 130 raised to 132 is no result", 130, 4, 132, all, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<double> tried;
        const std::optional<double> stated = EqualPassCount(c.found, c.multiple, c.limit, [&](double plates) {
            tried.push_back(plates);
            return c.passes(plates);
        });
        EXPECT_EQ(tried, c.tried) << c.what;
        EXPECT_EQ(stated, c.stated) << c.what;
    }
}

ValueCell Design(CondenserArguments& args) { return CondenserDesign(args.cells); }

TEST(CondenserDesign, AmmoniaCondenserCarriesTheDuty) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    CondenserArguments args;
    const ValueCell returned = Design(args);
    const double plates = CondSlot(kCondSlotPlates);
    ASSERT_GT(plates, 0);
    EXPECT_EQ(Num(returned), plates);
    EXPECT_EQ(Num(dravomant::Run().Transfer.PlateNumberOfPlates), plates) << "the last trial is the result";
    EXPECT_EQ(std::fmod(plates, 2), 0);
    EXPECT_EQ(CondSlot(kCondSlotPlateFlow), 14.35);
    EXPECT_EQ(CondSlot(kCondSlotArea), std::floor((plates - 2) * kSize4AreaPerPlate * 10 + 0.5) / 10);
    EXPECT_LT(CondSlot(kCondSlotPlatePressDrop), 50);
    // Area = Q/(K·ΔTw) within the rounding of K and ΔTw.
    const double area = (plates - 2) * kSize4AreaPerPlate;
    EXPECT_NEAR(CondSlot(kCondSlotKValue) * CondSlot(kCondSlotMeanTempDiff) * area, kCondenserDuty,
                0.5 * CondSlot(kCondSlotMeanTempDiff) * area + 0.005 * CondSlot(kCondSlotKValue) * area);
}

// The results of a design of the ammonia condenser with the plate-side limit `limitKPa` and
// `passes` plate passes: slots 1 to 12.
std::vector<double> DesignSlots(double limitKPa, double passes = 1) {
    LoadAmmoniaCondenser();
    dravomant::Run().Transfer.PlateMaxPressDrop = limitKPa;
    dravomant::Run().Transfer.PlateNumberOfPasses = passes;
    CondenserArguments args;
    Design(args);
    std::vector<double> slots;
    for (int k = kCondSlotPlates; k <= kCondSlotExtraCapacity; ++k) slots.push_back(CondSlot(k));
    return slots;
}

TEST(CondenserDesign, WithoutAPressureDropLimitOnlyTheDutyDecidesAndTheUnitsDropIsStated) {
    REQUIRE_SUPERHEAT_TABLES();
    const std::vector<double> limited = DesignSlots(20);
    const double withLimit = limited[kCondSlotPlates - 1];
    ASSERT_GT(withLimit, 0);
    EXPECT_LE(limited[kCondSlotPlatePressDrop - 1], 20) << "below 20 kPa, reported to whole kPa";

    for (const double passes : {1.0, 3.0}) {
        const std::vector<double> free = DesignSlots(MissingValue, passes);
        const double without = free[kCondSlotPlates - 1];
        ASSERT_GT(without, 0) << passes;
        if (passes == 1) {
            EXPECT_LT(without, withLimit) << "20 kPa holds the water back to more channels";
        }
        // The search forms no drop without a limit, but the unit stated states its own: the one a
        // limit far above it, under which a drop is formed at every count, states for the same
        // unit.
        EXPECT_GT(free[kCondSlotPlatePressDrop - 1], 20) << passes << " passes: fewer channels, a larger drop";
        EXPECT_EQ(free, DesignSlots(1e6, passes)) << passes << " passes";
    }
}

TEST(CondenserDesign, APressureDropThatCannotBeFormedFailsTheCount) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    dravomant::Run().ShellInnerDiameter = "not a number";  // the pressure-drop entry fails on it
    CondenserArguments args;
    EXPECT_TRUE(Design(args).IsEmpty()) << "never taken for 0 kPa";
    EXPECT_EQ(CondSlot(kCondSlotPlates), 0);
    LoadAmmoniaCondenser();
    dravomant::Run().ShellInnerDiameter = "not a number";
    dravomant::Run().Transfer.PlateMaxPressDrop = MissingValue;
    CondenserArguments unlimited;
    EXPECT_TRUE(Design(unlimited).IsEmpty()) << "without a limit the search forms no drop, but the unit stated "
                                                "states its own, and it cannot be formed";
    EXPECT_EQ(CondSlot(kCondSlotPlates), 0);
}

TEST(CondenserDesign, TwoPassesSetTheArrangementAndLoseFourPlates) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    dravomant::Run().Transfer.PlateNumberOfPasses = 2;
    dravomant::Run().Transfer.PlateMaxPressDrop = MissingValue;
    CondenserArguments args;
    const double plates = Num(Design(args));
    ASSERT_GT(plates, 0);
    EXPECT_EQ(Num(args.arrangement), 2);
    EXPECT_EQ(CondSlot(kCondSlotArea), std::floor((plates - 4) * kSize4AreaPerPlate * 10 + 0.5) / 10);
}

TEST(CondenserDesign, ZoneEndsAndImpossibleZones) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    CondenserArguments saturated;
    saturated.vapour = 35;  // saturated vapour in
    Design(saturated);
    EXPECT_EQ(Num(saturated.vapour), 35 + 1e-6) << "written back";

    LoadAmmoniaCondenser();
    CondenserArguments cold;
    cold.subcooled = 25;  // subcooled to the plate inlet: the subcooling zone has no cold end
    EXPECT_TRUE(Design(cold).IsEmpty());
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(CondSlot(slot), 0) << slot;

    LoadAmmoniaCondenser();
    CondenserArguments missing;
    missing.subcooled = MissingValue;
    EXPECT_TRUE(Design(missing).IsEmpty()) << "a missing subcooled temperature gives no result";
}

TEST(CondenserDesign, SteamCondenser) {
    REQUIRE_SUPERHEAT_TABLES();
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellMediumNo = 4;
    d.ShellCondTemp = 100;
    d.Capacity = 500000;
    d.PlateInletTemp = 60;
    d.PlateOutletTemp = 80;
    d.PlateMaxPressDrop = MissingValue;
    CondenserArguments args;
    args.vapour = 120;
    args.subcooled = 95;
    const double plates = Num(Design(args));
    ASSERT_GT(plates, 0);
    // 500 kW over 2.32 MJ/kg of steam.
    EXPECT_EQ(CondSlot(kCondSlotRefrigerantFlow), 0.22);
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// One design of the ammonia condenser with the given savings of its search.
struct SearchOutcome {
    double plates = 0;
    std::vector<double> trials;
    std::vector<double> slots;  // DutyResults 1 to 12
    int portModelRuns = 0;
};

SearchOutcome DesignWith(SearchPressureDrops::Savings savings, double limitKPa, double passes) {
    LoadAmmoniaCondenser();
    dravomant::Run().Transfer.PlateMaxPressDrop = limitKPa;
    dravomant::Run().Transfer.PlateNumberOfPasses = passes;
    CondenserArguments args;
    SearchPressureDrops drops(savings);
    SearchOutcome outcome;
    outcome.plates = Num(CondenserDesign(args.cells, &drops));
    outcome.trials = drops.Trials();
    for (int k = kCondSlotPlates; k <= kCondSlotExtraCapacity; ++k) outcome.slots.push_back(CondSlot(k));
    outcome.portModelRuns = drops.PortModelRuns();
    return outcome;
}

TEST(CondenserDesign, SkippedAndRememberedDropsLeaveThePathAndTheCountAsTheyWere) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        double limitKPa, passes;
        double found;  // the search's count, raised to the pass multiple where it is none; 0: stated as found
    };
    const Case cases[] = {
        {"50 kPa, one pass: the duty decides", 50, 1, 0},
        {"20 kPa, one pass: counts that carry the duty fail on the drop", 20, 1, 0},
        {"50 kPa, two passes: 210 found, 212 stated", 50, 2, 210},
        {"100 kPa, three passes: 254 found, 258 stated", 100, 3, 254},
    };
    for (const auto& c : cases) {
        const SearchOutcome plain = DesignWith({false, false, false}, c.limitKPa, c.passes);
        const SearchOutcome skipping = DesignWith({false, true, false}, c.limitKPa, c.passes);
        const SearchOutcome both = DesignWith({}, c.limitKPa, c.passes);
        ASSERT_GT(plain.plates, 0) << c.what;
        ASSERT_GE(plain.trials.size(), 2u) << c.what;
        EXPECT_EQ(plain.trials.back(), plain.plates) << c.what << ": the last trial is the unit stated";
        if (c.found > 0) {
            EXPECT_EQ(plain.trials[plain.trials.size() - 2], c.found) << c.what;
            EXPECT_EQ(plain.plates, c.found + (2 * c.passes - std::fmod(c.found, 2 * c.passes))) << c.what;
        }
        EXPECT_EQ(plain.portModelRuns, static_cast<int>(plain.trials.size())) << c.what << ": a drop at every trial";
        for (const SearchOutcome* saved : {&skipping, &both}) {
            EXPECT_EQ(saved->trials, plain.trials) << c.what;
            EXPECT_EQ(saved->plates, plain.plates) << c.what;
            EXPECT_EQ(saved->slots, plain.slots) << c.what;
        }
        EXPECT_LT(skipping.portModelRuns, plain.portModelRuns) << c.what;
        // A count tried a second time (the count where the coarse steps stopped, which carried
        // the duty, tried again by the fine steps or as the count raised to the pass multiple)
        // takes its second drop from memory.
        int repeats = 0;
        for (auto trial = plain.trials.begin(); trial != plain.trials.end(); ++trial) {
            if (std::find(plain.trials.begin(), trial, *trial) != trial) ++repeats;
        }
        EXPECT_EQ(both.portModelRuns, skipping.portModelRuns - repeats) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

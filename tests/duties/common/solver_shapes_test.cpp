// The search shapes shared by the duty solvers: bisection on the plate count, rounding to the
// pass multiple, the stepping of a rating and the candidate search for the fewest plates.
#include "duties/common/solver_shapes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_error.h"

namespace dravomant {
namespace {

TEST(BisectPlateCount, FindsTheLowestPassingCount) {
    struct Case {
        const char* what;
        double lo, hi, lowestPassing, expected;
    };
    const Case cases[] = {
        {"a count inside the range", 20, 132, 57, 57},
        {"twenty plates already pass", 20, 132, 0, 20},
        {"the lowest count of a wide range", 20, 652, 21, 21},
        {"the largest count of the catalogue passes only", 20, 132, 131, 131},
        {"no count passes: the upper bound stands", 20, 132, 1000, 132},
        {"a size without a plate limit: nothing passes, the bound of 2 stands", 20, 2, 1000, 2},
    };
    for (const auto& c : cases) {
        const auto found = BisectPlateCount(c.lo, c.hi, [&](double n) { return n >= c.lowestPassing; });
        ASSERT_TRUE(found.has_value()) << c.what;
        EXPECT_EQ(*found, c.expected) << c.what;
    }
}

TEST(BisectPlateCount, TrialsRunAtWholeCountsAndTwentyIsTried) {
    std::vector<double> tried;
    BisectPlateCount(20, 132, [&](double n) {
        tried.push_back(n);
        return true;
    });
    EXPECT_EQ(tried.front(), 76);
    EXPECT_EQ(tried.back(), 20);
    for (const double n : tried) EXPECT_EQ(n, static_cast<int>(n));
}

TEST(BisectPlateCount, GivesUpAfterFortyNineTrials) {
    int trials = 0;
    const auto found = BisectPlateCount(20, 1e20, [&](double n) {
        ++trials;
        return n >= 1e19;
    });
    EXPECT_FALSE(found.has_value());
    EXPECT_EQ(trials, kMaxBisectionTrials);
}

// Pass or fail by plate count: thresholds, and windows of counts that fail (a pressure drop that
// rises again with more plates) or pass alone, so that the search meets non-monotone answers.
std::vector<std::function<bool(double)>> PlateCountAnswers() {
    std::vector<std::function<bool(double)>> answers;
    for (const double from : {20.0, 21.0, 57.0, 76.0, 77.0, 100.0, 131.0, 500.0}) {
        answers.push_back([from](double n) { return n >= from; });
        answers.push_back([from](double n) { return n >= from && !(n >= from + 20 && n < from + 45); });
        answers.push_back([from](double n) { return n >= from && n < from + 3; });
    }
    return answers;
}

TEST(BisectPlateCount, ACapChangesNoCountAtOrBelowItAndOnlyShortensTheSearch) {
    for (const auto& answer : PlateCountAnswers()) {
        std::vector<double> plain;
        const auto unbounded = BisectPlateCount(20, 132, [&](double n) {
            plain.push_back(n);
            return answer(n);
        });
        for (double cap = 19; cap <= 133; ++cap) {
            std::vector<double> capped;
            const auto found = BisectPlateCount(
                20, 132,
                [&](double n) {
                    capped.push_back(n);
                    return answer(n);
                },
                cap);
            // The same path as far as it goes: the capped trials open the plain ones.
            ASSERT_LE(capped.size(), plain.size()) << "cap " << cap;
            EXPECT_TRUE(std::equal(capped.begin(), capped.end(), plain.begin())) << "cap " << cap;
            if (unbounded && *unbounded <= cap) {
                EXPECT_EQ(found, unbounded) << "cap " << cap;
                EXPECT_EQ(capped.size(), plain.size()) << "cap " << cap;
            } else {
                EXPECT_TRUE(!found || *found > cap) << "cap " << cap;
            }
        }
    }
}

TEST(BisectPlateCount, ACapStopsOnceACountAtOrAboveItHasFailed) {
    std::vector<double> tried;
    const auto found = BisectPlateCount(
        20, 132,
        [&](double n) {
            tried.push_back(n);
            return n >= 100;
        },
        60);
    EXPECT_FALSE(found);
    EXPECT_EQ(tried, (std::vector<double>{76})) << "76 fails: every count left lies above 60";
}

TEST(RoundUpToMultiple, EveryPassTakesTheSameNumberOfPlates) {
    struct Case {
        const char* what;
        double plates, multiple, limit, expected;
    };
    const Case cases[] = {
        {"one pass a side: 57 becomes 58", 57, 2, 132, 58},
        {"58 stays 58", 58, 2, 132, 58},
        {"three plate passes: 61 becomes 66", 61, 6, 132, 66},
        {"20 with multiple 4", 20, 4, 132, 20},
        {"20 with multiple 10", 20, 10, 132, 20},
        {"20 with multiple 6 becomes 24", 20, 6, 132, 24},
        {"20 with multiple 8 becomes 24", 20, 8, 132, 24},
        {"131 at one pass reaches the size-2 bound", 131, 2, 132, 132},
        {"127 with multiple 6 stops at the bound", 127, 6, 130, 130},
        {"a fractional count stops at the bound", 57.5, 2, 132, 132.5},
        {"a count at or above the bound is left alone", 1e35, 2, 132, 1e35},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundUpToMultiple(c.plates, c.multiple, c.limit), c.expected) << c.what;
    }
}

TEST(RoundUpToMultiple, AMultipleOfZeroIsADivisionByZero) {
    EXPECT_THROW(RoundUpToMultiple(57, 0, 132), RunTimeError);
}

// A rating state along x: the streams exchange x·1000 W, the exchanger transfers 5000 W up to
// `reachableTo`, and nothing beyond it.
RatingState FlatTransfer(double x, double reachableTo) {
    if (x > reachableTo) return {false, 1000 * x, 0};
    return {true, 1000 * x, 5000};
}

TEST(FindOperatingPoint, TheFirstCrossingRefinedToTheBalance) {
    int calls = 0;
    const auto state = [&](double x) {
        ++calls;
        return FlatTransfer(x, 100);
    };
    const std::optional<OperatingPoint> x = FindOperatingPoint(0, 1, 50, 1, state);
    ASSERT_TRUE(x);
    EXPECT_NEAR(x->x, 5, 1e-6) << "where 1000·x meets 5000";
    EXPECT_FALSE(x->atEdge);
    EXPECT_TRUE(IsOperatingPoint(state(x->x)));
    EXPECT_LT(calls, 50 + 60) << "the steps to the crossing and a bisection";
}

TEST(FindOperatingPoint, NoCrossingNoOperatingPoint) {
    // The streams never exchange as much as the exchanger transfers within the steps.
    EXPECT_FALSE(FindOperatingPoint(0, 1, 3, 1, [](double x) { return FlatTransfer(x, 100); }));
}

TEST(FindOperatingPoint, TheEdgeOfTheReachableStatesWhenTheExchangerStillTransfersMoreThere) {
    // Steps on one side up to where the states can no longer be reached: the exchanger could
    // transfer more than the streams exchange right up to the edge (a pinch the area closes to
    // within a double), so the streams exchange all that the edge lets them.
    const auto edge = [](double x) { return FlatTransfer(x, 3.5); };
    const std::optional<OperatingPoint> x = FindOperatingPoint(0, 1, 50, 1, edge);
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->atEdge);
    EXPECT_EQ(x->x, 3.5) << "the last reachable state";
    EXPECT_FALSE(IsOperatingPoint(edge(x->x))) << "no balance there";
    EXPECT_TRUE(IsOperatingPointAt(*x, edge(x->x)));
}

TEST(FindOperatingPoint, AJumpAcrossTheBalanceBetweenReachableStatesIsNoOperatingPoint) {
    // The transfer falls from above the exchanged heat to below it between two neighbouring
    // doubles, both reachable: the search ends at one of them, which the caller rejects.
    const auto jump = [](double x) -> RatingState { return {true, 1000 * x, x <= 3.25 ? 5000.0 : 0.0}; };
    const std::optional<OperatingPoint> x = FindOperatingPoint(0, 1, 50, 1, jump);
    ASSERT_TRUE(x);
    EXPECT_FALSE(x->atEdge);
    EXPECT_FALSE(IsOperatingPointAt(*x, jump(x->x)));
}

TEST(FindOperatingPoint, StatesBeforeTheFirstReachableOneDoNotCount) {
    // Unknown side at the start; the first steps cannot be reached; from the first reachable
    // step on the exchanger transfers less than the streams exchange, then more: that crossing.
    const auto state = [](double x) -> RatingState {
        if (x < 3) return {false, -1, 0};
        return {true, 1000, 250 * x};
    };
    const std::optional<OperatingPoint> x = FindOperatingPoint(0, 1, 50, 0, state);
    ASSERT_TRUE(x);
    EXPECT_NEAR(x->x, 4, 1e-6);
}

TEST(FindOperatingPoint, AStateThatCannotBeReachedTransfersNothingWhateverItExchanges) {
    // Beyond x = 2.5 nothing can be reached; those states exchange a negative duty, which a
    // reachable exchanger would transfer more than, but an unreachable one transfers nothing.
    const auto state = [](double x) -> RatingState {
        if (x > 2.5) return {false, -1, 0};
        return {true, 1000 * x, 5000 - 1400 * x};
    };
    const std::optional<OperatingPoint> x = FindOperatingPoint(0, 1, 10, 1, state);
    ASSERT_TRUE(x);
    EXPECT_NEAR(x->x, 5000.0 / 2400, 1e-6) << "where 1000·x meets 5000 − 1400·x";
}

TEST(StepUntil, CountsTheStepsThatRan) {
    int value = 0;
    EXPECT_EQ(StepUntil([&] { return value >= 3; }, [&] { ++value; }, 5000), 3);

    value = 0;
    EXPECT_EQ(StepUntil([] { return true; }, [&] { ++value; }, 5000), 0) << "done before the first step";
    EXPECT_EQ(value, 0);

    EXPECT_EQ(StepUntil([] { return false; }, [&] { ++value; }, 5000), 5001) << "the limit allows 5001 steps";
    EXPECT_EQ(value, 5001);
}

struct Candidate {
    int passes;
    int plateType;
};

TEST(SelectFewestPlates, FewestPlatesOfTheFirstSizeWithAResult) {
    const std::array<double, 3> sizes{2, 3, 4};
    const auto candidatesOf = [](double) { return std::vector<Candidate>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}; };

    struct Case {
        const char* what;
        double (*plates)(double size, const Candidate& c);
        double size;
        int passes, plateType;
        double count;
    };
    const Case cases[] = {
        {"the fewest plates win",
         [](double, const Candidate& c) { return c.passes == 2 && c.plateType == 1 ? 40.0 : 60.0; }, 2, 2, 1, 40},
        {"a later candidate wins a tie", [](double, const Candidate&) { return 60.0; }, 2, 2, 2, 60},
        {"the first size with a result ends the search",
         [](double size, const Candidate&) { return size == 2 ? 0.0 : size == 3 ? 90.0 : 30.0; }, 3, 2, 2, 90},
        {"candidates without a result are skipped",
         [](double, const Candidate& c) { return c.plateType == 2 ? 0.0 : 50.0 + c.passes; }, 2, 1, 1, 51},
    };
    for (const auto& c : cases) {
        const auto choice = SelectFewestPlates<Candidate>(sizes, candidatesOf, c.plates);
        ASSERT_TRUE(choice.has_value()) << c.what;
        EXPECT_EQ(choice->size, c.size) << c.what;
        EXPECT_EQ(choice->candidate.passes, c.passes) << c.what;
        EXPECT_EQ(choice->candidate.plateType, c.plateType) << c.what;
        EXPECT_EQ(choice->plates, c.count) << c.what;
    }
}

TEST(SelectFewestPlates, ADesignThatAsksIsToldTheFewestPlatesOfTheSizeSoFar) {
    const std::array<double, 2> sizes{2, 3};
    std::vector<double> caps;
    const auto choice = SelectFewestPlates<Candidate>(
        sizes, [](double) { return std::vector<Candidate>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}; },
        [&](double size, const Candidate& c, double cap) {
            caps.push_back(cap);
            if (size == 2) return 0.0;
            return c.passes == 1 ? 60.0 - c.plateType : 70.0;
        });
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->plates, 58);
    EXPECT_EQ(caps, (std::vector<double>{kNoPlateCap, kNoPlateCap, kNoPlateCap, kNoPlateCap,  // size 2
                                         kNoPlateCap, 59, 58, 58}));
}

TEST(SelectFewestPlates, NoSizeWithAResult) {
    const std::array<double, 2> sizes{2, 3};
    int designs = 0;
    const auto choice = SelectFewestPlates<Candidate>(
        sizes, [](double) { return std::vector<Candidate>{{1, 1}, {2, 1}}; },
        [&](double, const Candidate&) {
            ++designs;
            return 0.0;
        });
    EXPECT_FALSE(choice.has_value());
    EXPECT_EQ(designs, 4);
}

}  // namespace
}  // namespace dravomant

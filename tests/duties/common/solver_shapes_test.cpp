// The search shapes shared by the duty solvers: bisection on the plate count, rounding to the
// pass multiple, the stepping of a rating and the candidate search for the fewest plates.
#include "duties/common/solver_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

TEST(EqualPassMultiple, TheFinalCountIsRoundedUpSoThatEveryPassIsEqual) {
    struct Case {
        double lowestPassing;
        double passes;
        double expected;
    };
    const Case cases[] = {
        {101, 1, 102}, {101, 3, 102}, {100, 4, 104}, {20, 3, 24}, {20, 2, 20}, {58, 2, 60}, {102, 1, 102},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundUpToMultiple(c.lowestPassing, EqualPassMultiple(c.passes), 552), c.expected)
            << c.lowestPassing << " plates, " << c.passes << " passes";
    }
}

TEST(ScanStates, EvenStepsEndOnTheLastStateWithAPartialStep) {
    struct Case {
        const char* what;
        ScanStates scan;
        std::vector<double> states;
    };
    const Case cases[] = {
        {"whole steps to the end", EvenSteps(0, 1, 3), {1, 2, 3}},
        {"the last step partial", EvenSteps(0, 1, 2.5), {1, 2, 2.5}},
        {"falling", EvenSteps(10, -0.5, 8.8), {9.5, 9, 8.8}},
        {"a thousandth of a step beyond the last whole step is no step of its own",
         EvenSteps(0, 1, 2.0005), {1, 2.0005}},
        {"an end behind the start: nothing to scan", EvenSteps(5, 1, 4), {}},
        {"in equal ratios, the last step partial", EqualRatios(1, 150, 2),
         {1, std::sqrt(10.0), 10, std::sqrt(1000.0), 100, 150}},
        {"in equal ratios to a whole decade", EqualRatios(0.01, 1, 1), {0.01, 0.1, 1}},
        {"in equal ratios, an end not above the first: the end alone", EqualRatios(5, 5, 10), {5}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.scan.steps, static_cast<int>(c.states.size())) << c.what;
        for (int k = 1; k <= c.scan.steps; ++k) {
            EXPECT_NEAR(c.scan.At(k), c.states[static_cast<std::size_t>(k - 1)], 1e-12) << c.what << ", state " << k;
        }
        if (c.scan.steps > 0) {
            EXPECT_EQ(c.scan.At(c.scan.steps), c.scan.last) << c.what << ": the end itself";
        }
    }
    EXPECT_THROW(EqualRatios(0, 1, 10), RunTimeError) << "no ratio reaches from 0";
}

// A range shorter than a step is covered by one partial step to its end: a short range is
// scanned, never skipped.
TEST(ScanStates, ARangeShorterThanAStepIsOneStepToItsEnd) {
    struct Case {
        const char* what;
        double start, step, last;
        std::vector<double> states;
    };
    const Case cases[] = {
        {"half a step", 0, 1, 0.5, {0.5}},
        {"a thousandth of a step", 0, 1, 0.001, {0.001}},
        {"less than a thousandth of a step", 0, 1, 0.0005, {0.0005}},
        {"falling, less than a thousandth of a step", 10, -1, 9.9995, {9.9995}},
        {"exactly one step", 0, 1, 1, {1}},
        {"a step and a thousandth more: one step", 0, 1, 1.001, {1.001}},
        {"a step and two thousandths more: a partial second step", 0, 1, 1.002, {1, 1.002}},
        {"an end at the start: nothing to scan", 3, 1, 3, {}},
        {"an end behind the start: nothing to scan", 0, 1, -0.5, {}},
        {"an end behind a falling start: nothing to scan", 10, -1, 10.5, {}},
    };
    for (const auto& c : cases) {
        const ScanStates scan = EvenSteps(c.start, c.step, c.last);
        ASSERT_EQ(scan.steps, static_cast<int>(c.states.size())) << c.what;
        for (int k = 1; k <= scan.steps; ++k) {
            EXPECT_NEAR(scan.At(k), c.states[static_cast<std::size_t>(k - 1)], 1e-12) << c.what << ", state " << k;
        }
    }
    // In equal ratios an end less than a thousandth of a step beyond the first state: the first
    // state, then the end.
    const ScanStates ratios = EqualRatios(1, 1.00001, 10);
    ASSERT_EQ(ratios.steps, 2);
    EXPECT_EQ(ratios.At(1), 1);
    EXPECT_EQ(ratios.At(2), 1.00001);
}

// A state is refined as far as bisection needs where the heat the unit transfers comes within a
// billionth of the duty and a milliwatt of the heat the streams exchange. A duty of a gigawatt
// shows the relative part, one of a watt the absolute one.
TEST(RatingState, ARefinedOneByHowCloseTheDutiesMeet) {
    struct Case {
        const char* what;
        RatingState state;
        bool refined;
    };
    const Case cases[] = {
        {"at the balance", {true, 1e5, 1e5}, true},
        {"a gigawatt, 1000 W more", {true, 1e9, 1e9 + 1000}, false},
        {"a gigawatt, 1000 W less", {true, 1e9, 1e9 - 1000}, false},
        {"a gigawatt, 0.99 W more", {true, 1e9, 1e9 + 0.99}, true},
        {"a gigawatt, 1.01 W more: beyond a billionth and a milliwatt", {true, 1e9, 1e9 + 1.01}, false},
        {"a gigawatt, 1.01 W less", {true, 1e9, 1e9 - 1.01}, false},
        {"a watt, 0.49 W more", {true, 1, 1.49}, false},
        {"a watt, 0.9 mW more", {true, 1, 1.0009}, true},
        {"a watt, 0.9 mW less", {true, 1, 0.9991}, true},
        {"a watt, 1.1 mW more: beyond a milliwatt", {true, 1, 1.0011}, false},
        {"no heat exchanged, none transferred", {true, 0, 0}, false},
        {"heat flowing back, transferred as much", {true, -0.2, -0.2}, false},
        {"a state the streams cannot reach", {false, 1e5, 1e5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRefined(c.state), c.refined) << c.what;
    }
}

// A rating state along x: the streams exchange 1000·x W; the unit transfers `transfer(x)` where
// `reachable(x)` holds and nothing elsewhere.
template <class Reachable, class Transfer>
auto States(Reachable reachable, Transfer transfer, int* calls = nullptr) {
    return [=](double x) -> RatingState {
        if (calls) ++*calls;
        if (!reachable(x)) return {false, 1000 * x, 0};
        return {true, 1000 * x, transfer(x)};
    };
}

TEST(FindCrossing, FindsAndRefinesTheCrossing) {
    const auto always = [](double) { return true; };
    struct Case {
        const char* what;
        double start;
        int startSide;
        ScanStates scan;
        std::function<RatingState(double)> state;
        double crossing;
    };
    const Case cases[] = {
        {"the first step past the balance, refined", 0, 1, EvenSteps(0, 1, 50),
         States(always, [](double) { return 5000.0; }), 5},
        {"a start evaluated first", 0.5, 0, EvenSteps(0.5, 1, 50), States(always, [](double) { return 5000.0; }), 5},
        {"a crossing before the first scanned state, behind a start known to transfer more", 0, 1,
         EvenSteps(0, 10, 50), States(always, [](double) { return 5000.0; }), 5},
        {"the transfer rising through the exchanged heat", 0, -1, EvenSteps(0, 1, 50),
         States(always, [](double x) { return 250.0 * x * x; }), 4},
        {"in equal ratios over many decades", 0, 1, EqualRatios(1e-9, 1e3, 10),
         States(always, [](double) { return 1.0; }), 1e-3},
        // The range ends within a step: the partial last step brackets the crossing that a step
        // beyond the end, where the unit transfers more again, would pass over.
        {"in the last partial step", 0, 1, EvenSteps(0, 1, 4.5),
         States(always, [](double x) { return x <= 4.5 ? 4250.0 : 1e9; }), 4.25},
        // Unreachable states transfer nothing: after them the first reachable state transfers
        // more than the streams exchange, so the crossing lies between them, where the transfer
        // rises from nothing at the edge of the reachable states.
        {"after unreachable first states the side is the unreachable ones'", 0, 0, EvenSteps(0, 1, 50),
         States([](double x) { return x >= 3.5; }, [](double x) { return 20000 * (x - 3.5); }), 70000.0 / 19000},
        {"a start where an end difference opens", 3.5, -1, EvenSteps(3.5, 1, 50),
         States([](double x) { return x > 3.5; }, [](double x) { return 20000 * (x - 3.5); }), 70000.0 / 19000},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto counted = [&](double x) {
            ++calls;
            return c.state(x);
        };
        const std::optional<Crossing> x = FindCrossing(c.start, c.startSide, c.scan, counted);
        ASSERT_TRUE(x) << c.what;
        EXPECT_FALSE(x->pinch) << c.what;
        EXPECT_NEAR(x->x, c.crossing, 1e-6 * c.crossing) << c.what;
        EXPECT_TRUE(IsRefined(c.state(x->x))) << c.what;
        EXPECT_LT(calls, c.scan.steps + 100) << c.what << ": the scan and a bisection";
    }
}

TEST(FindCrossing, APinchIsStatedAtTheReachableStateThatStillTransfersMore) {
    struct Case {
        const char* what;
        int startSide;
        std::function<RatingState(double)> state;
        double pinch;
    };
    const Case cases[] = {
        // Up to the edge of the reachable states the unit transfers more than the streams
        // exchange: they exchange all that the edge lets them.
        {"the edge of the reachable states", 1,
         States([](double x) { return x <= 3.5; }, [](double) { return 5000.0; }), 3.5},
        // The transfer falls through the balance from one double to the next (an end difference
        // closing far below what a double resolves).
        {"a fall between neighbouring doubles", 1, States([](double) { return true; },
                                                          [](double x) { return x <= 3.25 ? 5000.0 : 0.0; }),
         3.25},
        {"a rise between neighbouring doubles", -1, States([](double) { return true; },
                                                           [](double x) { return x <= 3.25 ? 0.0 : 5000.0; }),
         std::nextafter(3.25, 4.0)},
    };
    for (const auto& c : cases) {
        const std::optional<Crossing> x = FindCrossing(0, c.startSide, EvenSteps(0, 1, 50), c.state);
        ASSERT_TRUE(x) << c.what;
        EXPECT_TRUE(x->pinch) << c.what;
        EXPECT_EQ(x->x, c.pinch) << c.what;
        const RatingState at = c.state(x->x);
        EXPECT_TRUE(at.reachable) << c.what;
        EXPECT_GT(at.transferable, at.exchanged) << c.what;
    }
}

TEST(FindCrossing, AScanToWhereTheReachableStatesEndStillTransferringMoreEndsInAPinchThere) {
    // The unit transfers more than the streams exchange up to the last state, where an end
    // difference closes: the crossing lies closer to it than a double resolves.
    const auto state = States([](double x) { return x <= 4.5; }, [](double) { return 5000.0; });
    ScanStates toTheEdge = EvenSteps(0, 1, 4.5);
    toTheEdge.beyondSide = -1;
    const std::optional<Crossing> x = FindCrossing(0, 1, toTheEdge, state);
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->pinch);
    EXPECT_EQ(x->x, 4.5);
    // Where the range ends short of the edge, the crossing beyond it is not searched.
    EXPECT_FALSE(FindCrossing(0, 1, EvenSteps(0, 1, 4.5), state));
    // And where the last state transfers less, the crossing is the one before it.
    const auto falling = States([](double x) { return x <= 4.5; }, [](double) { return 4250.0; });
    const std::optional<Crossing> before = FindCrossing(0, 1, toTheEdge, falling);
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->pinch);
    EXPECT_NEAR(before->x, 4.25, 1e-6);
}

TEST(FindCrossing, NoCrossingInTheRange) {
    const auto always = [](double) { return true; };
    struct Case {
        const char* what;
        int startSide;
        ScanStates scan;
        std::function<RatingState(double)> state;
    };
    const Case cases[] = {
        {"the streams never exchange what the unit transfers", 1, EvenSteps(0, 1, 3),
         States(always, [](double) { return 5000.0; })},
        {"the unit never transfers what the streams exchange", -1, EvenSteps(0, 1, 10),
         States(always, [](double) { return 1.0; })},
        {"nothing reachable", 0, EvenSteps(0, 1, 10), States([](double) { return false; }, [](double) { return 1.0; })},
        {"nothing to scan", 1, EvenSteps(5, 1, 4), States(always, [](double) { return 1.0; })},
        // A pinch at a start that was never evaluated cannot be stated.
        {"a pinch at an unevaluated start", 1, EvenSteps(0, 1, 10),
         States([](double x) { return x <= 0; }, [](double) { return 1e9; })},
    };
    for (const auto& c : cases) EXPECT_FALSE(FindCrossing(0, c.startSide, c.scan, c.state)) << c.what;
    // The bracket closes on a start that was never evaluated: no state there to state a pinch at.
    EXPECT_FALSE(FindCrossing(1, 1, EvenSteps(1, 1, 10),
                              States([](double x) { return x <= 1; }, [](double) { return 1e9; })))
        << "a pinch at an unevaluated start within reach of the bisection";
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

// A rating state along x whose model cannot form the states where `formed(x)` fails: the streams
// exchange 1000·x W; the unit transfers `transfer(x)` where the state is formed.
template <class Formed, class Transfer>
auto StatesWithGaps(Formed formed, Transfer transfer) {
    return [=](double x) -> RatingState {
        if (!formed(x)) return UnformedState(1000 * x);
        return {true, 1000 * x, transfer(x)};
    };
}

// A crossing lies between two neighbouring formed states of one stretch: a state the model cannot
// form ends the stretch, and the scan goes on beyond it; a stretch that begins beyond the balance
// holds no crossing into it, and one back from there is not the crossing sought.
TEST(FindCrossing, StatesThatCannotBeFormedEndAStretchAndNoCrossingSpansThem) {
    struct Case {
        const char* what;
        int startSide;
        ScanStates scan;
        std::function<RatingState(double)> state;
        std::optional<double> crossing;
    };
    ScanStates toTheEdge = EvenSteps(0, 1, 50);
    toTheEdge.beyondSide = -1;
    const Case cases[] = {
        // The unit transfers nothing up to 3, cannot be formed to 7 and transfers more than the
        // streams exchange from there to 20: the rise lies where nothing is known, and the fall
        // at 20 goes back to the start's side.
        {"a rise across states that cannot be formed", -1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x <= 3 || x >= 7; }, [](double x) { return x <= 3 ? 0.0 : 20000.0; }),
         std::nullopt},
        // The states next to the start cannot be formed: the crossing from more to less at 5.
        {"the crossing after states next to the start that cannot be formed", 1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x >= 3.7; }, [](double) { return 5000.0; }), 5},
        // Past the gap the unit first transfers nothing (to 4.2), then more than the streams
        // exchange, then less from 8.5 on: the crossing back at 4.2 is passed, the one at 8.5 is it.
        {"past a gap, beyond the balance first and then back", 1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x >= 3.7; }, [](double x) { return x < 4.2 ? 0.0 : 8500.0; }), 8.5},
        // The unit transfers more to 4.4 and nothing beyond, but cannot be formed from 4.3 to 4.7:
        // the bracket of the scanned states 4 and 5 holds no crossing that can be stated.
        {"a bracket whose bisection meets a state that cannot be formed", 1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x <= 4.3 || x >= 4.7; }, [](double x) { return x < 4.4 ? 5000.0 : 0.0; }),
         std::nullopt},
        // The same, and from 10 to 20 more than the streams exchange again: the crossing at 20.
        {"the crossing after a bracket that holds states that cannot be formed", 1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x <= 4.3 || x >= 4.7; },
                        [](double x) { return x < 4.4 || (x >= 10 && x < 20) ? 30000.0 : 0.0; }),
         20},
        // Next to the start, known by its side alone, the states transfer less than the streams
        // exchange: the scan goes on, passes the rise at 10 and finds the fall at 15.
        {"the crossing after states next to the start that transfer less", 1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double) { return true; }, [](double x) { return x >= 10 && x < 15 ? 30000.0 : 0.0; }), 15},
        {"the same bracket where the states are formed", 1, EvenSteps(0, 1, 50),
         StatesWithGaps([](double) { return true; }, [](double x) { return x < 4.4 ? 5000.0 : 0.0; }), 4.4},
        // More than the streams exchange up to the last state, which cannot be formed: no pinch.
        {"a last state that cannot be formed is no pinch", 1, toTheEdge,
         StatesWithGaps([](double x) { return x < 50; }, [](double) { return 1e9; }), std::nullopt},
        // Past a gap next to the start, more than the streams exchange up to the last state,
        // beyond which they reach no state: the pinch there.
        {"a stretch past a gap transferring more to the end is at a pinch there", 1, toTheEdge,
         StatesWithGaps([](double x) { return x >= 2.5; }, [](double) { return 1e9; }), 50},
        // Evaluated first, the start cannot be formed: no side to seek a crossing from, also where
        // the states beyond it rise through the balance.
        {"a start evaluated first that cannot be formed", 0, EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x > 0; }, [](double x) { return x < 4.5 ? 0.0 : 20000.0; }),
         std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Crossing> x = FindCrossing(0, c.startSide, c.scan, c.state);
        ASSERT_EQ(x.has_value(), c.crossing.has_value()) << c.what << (x ? ": " + std::to_string(x->x) : "");
        if (!x) continue;
        EXPECT_NEAR(x->x, *c.crossing, 1e-6 * *c.crossing) << c.what;
        const RatingState at = c.state(x->x);
        EXPECT_TRUE(at.formed) << c.what;
        EXPECT_EQ(x->pinch, !IsRefined(at)) << c.what;
    }
}

// The first crossing from the side `sought` to the other between two neighbouring formed states,
// by a scan of the model in steps of `step` from `from` (known to lie on the side sought) to `to`:
// the two scanned states it lies between, or nothing. Independent of the search under test.
std::optional<std::pair<double, double>> FineScanCrossing(double from, double to, double step, int sought,
                                                          const std::function<RatingState(double)>& state) {
    bool lastFormed = true;
    int lastSide = sought;
    double last = from;
    const int steps = static_cast<int>(std::ceil((to - from) / step));
    for (int k = 1; k <= steps; ++k) {
        const double x = std::min(from + k * step, to);
        const RatingState s = state(x);
        if (!s.formed) {
            lastFormed = false;
            continue;
        }
        const int side = BalanceSide(s);
        if (lastFormed && lastSide == sought && side != sought) return std::pair{last, x};
        lastFormed = true;
        lastSide = side;
        last = x;
    }
    return std::nullopt;
}

// A bracket of two scanned states whose bisection meets states that cannot be formed: the
// crossing between two formed states on either side of them is found, as a scan of the model in
// steps of 0.001 finds it, and none across them.
TEST(FindCrossing, ABracketWithStatesThatCannotBeFormedKeepsItsFormedHalves) {
    struct Case {
        const char* what;
        double start;
        int startSide;
        std::function<RatingState(double)> state;
    };
    const auto gap = [](double from, double to) { return [=](double x) { return x <= from || x >= to; }; };
    const Case cases[] = {
        // The scanned states 4 and 5 bracket the fall at 4.2, before states 4.3 to 4.7 that
        // cannot be formed, which the bisection meets at 4.5.
        {"a crossing in the half from the start's side", 0, 1,
         StatesWithGaps(gap(4.3, 4.7), [](double x) { return x < 4.2 ? 5000.0 : 0.0; })},
        {"a crossing just before the gap, the middle of the near half before it", 0, 1,
         StatesWithGaps(gap(4.3, 4.7), [](double x) { return x < 4.28 ? 5000.0 : 0.0; })},
        {"a crossing in the half towards the far end", 0, 1,
         StatesWithGaps(gap(4.3, 4.7), [](double x) { return x < 4.85 ? 5000.0 : 0.0; })},
        {"a crossing just past the gap, the middle of the far half beyond it", 0, 1,
         StatesWithGaps(gap(4.3, 4.7), [](double x) { return x < 4.72 ? 5000.0 : 0.0; })},
        {"a crossing between two gaps", 0, 1,
         StatesWithGaps([](double x) { return !(x > 4.2 && x < 4.3) && !(x > 4.6 && x < 4.7); },
                        [](double x) { return x < 4.45 ? 5000.0 : 0.0; })},
        {"a crossing from less to more before the gap", 30, -1,
         StatesWithGaps(gap(35.3, 35.7), [](double x) { return x < 35.2 ? 0.0 : 1e6; })},
        {"a crossing from less to more past the gap", 30, -1,
         StatesWithGaps(gap(35.3, 35.7), [](double x) { return x < 35.9 ? 0.0 : 1e6; })},
        // The fall lies within the states that cannot be formed: no crossing.
        {"no crossing across the gap", 0, 1,
         StatesWithGaps(gap(4.3, 4.7), [](double x) { return x < 4.4 ? 5000.0 : 0.0; })},
        {"no crossing from less to more across the gap", 30, -1,
         StatesWithGaps(gap(35.3, 35.7), [](double x) { return x < 35.5 ? 0.0 : 1e6; })},
    };
    for (const auto& c : cases) {
        const double end = c.start + 50;
        const std::optional<std::pair<double, double>> scanned = FineScanCrossing(c.start, end, 0.001, c.startSide, c.state);
        const std::optional<Crossing> x = FindCrossing(c.start, c.startSide, EvenSteps(c.start, 1, end), c.state);
        EXPECT_EQ(x.has_value(), scanned.has_value()) << c.what << (x ? ": " + std::to_string(x->x) : "");
        if (!x || !scanned) continue;
        EXPECT_GE(x->x, scanned->first - 1e-9) << c.what;
        EXPECT_LE(x->x, scanned->second + 1e-9) << c.what;
        EXPECT_TRUE(c.state(x->x).formed) << c.what;
    }
}

// A bracket whose formed states lie on a Cantor set (eight ternary digits deep), the unit
// transferring more and less than the streams exchange on its subsets by turns at every scale,
// holds no two neighbouring formed states on either side of the balance, so no crossing, however
// often its bisections meet states that cannot be formed; the search ends after the scan's own
// states and at most kMostBracketStates in the bracket.
TEST(FindCrossing, ABracketFullOfGapsEvaluatesABoundedNumberOfStates) {
    int evaluated = 0;
    const auto cantor = [&](double x) -> RatingState {
        ++evaluated;
        if (x <= 4) return {true, 1000 * x, 1e9};
        if (x >= 5) return {true, 1000 * x, 0};
        // The ternary digits of x - 4: a 1 lies in a gap; the parity of the 2s gives the side.
        double t = x - 4;
        int twos = 0;
        for (int k = 0; k < 8; ++k) {
            t *= 3;
            const double digit = std::floor(t);
            t -= digit;
            if (digit == 1) return UnformedState(1000 * x);
            if (digit == 2) ++twos;
        }
        return {true, 1000 * x, twos % 2 == 0 ? 1e9 : 0.0};
    };
    const ScanStates scan = EvenSteps(0, 1, 50);
    EXPECT_FALSE(FindCrossing(0, 1, scan, cantor));
    EXPECT_LE(evaluated, scan.steps + crossing_detail::kMostBracketStates);
}

// A search from a start the caller evaluated: a start on the side sought begins the bracket, one
// beyond the balance or one that cannot be formed begins none.
TEST(FindCrossing, FromAnEvaluatedStart) {
    const auto rising = StatesWithGaps([](double x) { return x > 0.5; }, [](double x) { return 250.0 * x * x; });
    // The unit transfers less than the streams exchange below 4 and more above: from a start
    // at 2 that transfers less, the crossing at 4.
    const std::optional<Crossing> fromBelow = FindCrossingFrom(2, rising(2), -1, EvenSteps(2, 1, 50), rising);
    ASSERT_TRUE(fromBelow);
    EXPECT_NEAR(fromBelow->x, 4, 4e-6);
    // From a start at 6, which transfers more already, no crossing from less to more follows.
    EXPECT_FALSE(FindCrossingFrom(6, rising(6), -1, EvenSteps(6, 1, 50), rising));
    // From a start that cannot be formed, the stretch begins at the first formed state, 1, below
    // the balance: the crossing at 4 follows.
    const std::optional<Crossing> pastAGap = FindCrossingFrom(0, rising(0), -1, EvenSteps(0, 1, 50), rising);
    ASSERT_TRUE(pastAGap);
    EXPECT_NEAR(pastAGap->x, 4, 4e-6);
    // From a start that cannot be formed where the first formed state lies beyond the balance
    // already: nothing.
    const auto fromTheGap = StatesWithGaps([](double x) { return x >= 4.5; }, [](double x) { return 250.0 * x * x; });
    EXPECT_FALSE(FindCrossingFrom(2, fromTheGap(2), -1, EvenSteps(2, 1, 50), fromTheGap));
}

// The first crossing either way that the caller accepts: from more to less or from less to more
// between neighbouring formed states, also between the first formed state past a gap and the gap
// and between the last one before a gap and the gap, closer to it than a scan step; a crossing
// not accepted is passed; the pinch at the end of a scan to where the states end, where accepted.
// The streams exchange 1000·x W; the scan runs from 0, known to transfer more, in steps of 1.
TEST(FindAcceptedCrossing, TheFirstCrossingEitherWayThatIsAccepted) {
    const auto all = [](const Crossing&) { return true; };
    ScanStates toTheEdge = EvenSteps(0, 1, 50);
    toTheEdge.beyondSide = -1;
    struct Case {
        const char* what;
        ScanStates scan;
        std::function<RatingState(double)> state;
        std::function<bool(const Crossing&)> accepted;
        std::optional<double> crossing;
        bool pinch;
    };
    const Case cases[] = {
        {"from more to less", EvenSteps(0, 1, 50),
         StatesWithGaps([](double) { return true; }, [](double) { return 4500.0; }), all, 4.5, false},
        // Past a gap the unit first transfers less, then more from 5.5 (continuously) on.
        {"from less to more past a gap", EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x >= 3.7; }, [](double x) { return 1000 * x + 2000 * (x - 5.5); }),
         all, 5.5, false},
        // Past the gap at 3.7 the unit transfers less only up to 3.9: the rise lies between the
        // gap and the first formed state scanned, 4.
        {"from less to more between a gap and the first state past it", EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x >= 3.7; }, [](double x) { return 1000 * x + 2000 * (x - 3.9); }),
         all, 3.9, false},
        // The same past a gap that follows a stretch transferring more (to 2.5; no state formed
        // from there to 3.7): the rise is sought between the first state past the gap and the last
        // scanned state that could not be formed, 3, not across the stretch before the gap.
        {"from less to more right beyond a gap that follows states transferring more", EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x <= 2.5 || x >= 3.7; },
                        [](double x) { return x <= 2.5 ? 1e9 : 1000 * x + 2000 * (x - 3.9); }),
         all, 3.9, false},
        // Up to the gap from 4.3 on, the unit transfers less from 4.1: the fall lies between the
        // last formed state scanned, 4, and the gap.
        {"from more to less between the last state before a gap and the gap", EvenSteps(0, 1, 50),
         StatesWithGaps([](double x) { return x <= 4.3; }, [](double x) { return 1000 * x - 2000 * (x - 4.1); }),
         all, 4.1, false},
        // Falls at 5, rises at 10.5 and falls at 19.5: only a crossing beyond 12 is accepted.
        {"crossings not accepted are passed", EvenSteps(0, 1, 50),
         StatesWithGaps([](double) { return true; },
                        [](double x) { return x < 10 ? 5000.0 : 1000 * x + 1000 * (x - 10.5) * (19.5 - x); }),
         [](const Crossing& c) { return c.x > 12; }, 19.5, false},
        {"the pinch at the end of the states", toTheEdge,
         StatesWithGaps([](double) { return true; }, [](double) { return 1e9; }), all, 50, true},
        // Less than the streams exchange up to 49.5, more from there to the end: the rise is not
        // accepted, the pinch at the end is.
        {"the pinch at the end past a rise not accepted", toTheEdge,
         StatesWithGaps([](double) { return true; }, [](double x) { return 1000 * x + 1000 * (x - 49.5); }),
         [](const Crossing& c) { return c.x >= 50; }, 50, true},
        {"the pinch at the end, not accepted", toTheEdge,
         StatesWithGaps([](double) { return true; }, [](double) { return 1e9; }),
         [](const Crossing& c) { return c.x < 40; }, std::nullopt, false},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto counted = [&](double x) {
            ++calls;
            return c.state(x);
        };
        const std::optional<Crossing> x =
            FindAcceptedCrossing(0, 1, CrossingWay::EitherWay, c.scan, counted, c.accepted);
        ASSERT_EQ(x.has_value(), c.crossing.has_value()) << c.what << (x ? ": " + std::to_string(x->x) : "");
        EXPECT_LT(calls, c.scan.steps + 4 * crossing_detail::kMostBracketStates) << c.what;
        if (!x) continue;
        EXPECT_NEAR(x->x, *c.crossing, 1e-6 * *c.crossing) << c.what;
        EXPECT_EQ(x->pinch, c.pinch) << c.what;
    }
}

// A search from a start where an end difference opens: the unit transfers nothing there, and
// the crossing from less to more next to it may lie closer to it than the start's resolution
// (here 1E-6), where it is the start itself; the crossing sought is then the one from more to
// less beyond the first state scanned, or, where none lies beyond and the streams exchange heat at
// the start, the start at a pinch. The streams exchange 1000·x W; the scan runs from 1 in steps
// of 1.
TEST(FindCrossing, FromAStartWhereAnEndDifferenceOpens) {
    // Nothing at the start and up to 1 + 1E-9, then 4000 W up to 5 and nothing beyond.
    const auto jumpNextToTheStart = [](double x) { return x - 1 <= 1e-9 ? 0.0 : x < 5 ? 4000.0 : 0.0; };
    const auto moreToTheEnd = [](double x) { return x - 1 <= 1e-9 ? 0.0 : 1e9; };
    const auto always = [](double) { return true; };
    struct Case {
        const char* what;
        double startResolution;
        bool startExchanges;
        std::function<RatingState(double)> state;
        std::optional<double> crossing;
        bool pinch;
    };
    const Case cases[] = {
        {"first states below the balance: the crossing from less to more", 1e-6, true,
         States(always, [](double x) { return 250.0 * x * x; }), 4, false},
        {"a crossing from less to more clear of the start, before the first state", 1e-6, true,
         States([](double x) { return x > 1; }, [](double x) { return 20000 * (x - 1); }), 20.0 / 19, false},
        {"a rise within the start's resolution: the fall from more to less beyond", 1e-6, true,
         States(always, jumpNextToTheStart), 4, false},
        {"the same rise with a finer resolution is the crossing, at a pinch", 1e-12, true,
         States(always, jumpNextToTheStart), std::nextafter(1 + 1e-9, 2.0), true},
        {"more than the streams exchange from next to the start to the end, heat exchanged at the start: "
         "the start, at a pinch",
         1e-6, true, States(always, moreToTheEnd), 1, true},
        {"the same where nothing is exchanged at the start: none", 1e-6, false, States(always, moreToTheEnd),
         std::nullopt, false},
        {"less than the streams exchange from next to the start to the end: none", 1e-6, true,
         States(always, [](double) { return 10.0; }), std::nullopt, false},
        {"a first state at the balance is the crossing", 1e-6, true,
         States(always, [](double x) { return x <= 1 ? 0.0 : 2000.0; }), 2, false},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto counted = [&](double x) {
            ++calls;
            return c.state(x);
        };
        const ScanStates scan = EvenSteps(1, 1, 50);
        const std::optional<Crossing> x =
            FindCrossingFromAnOpeningEnd(1, c.startResolution, c.startExchanges, scan, counted);
        ASSERT_EQ(x.has_value(), c.crossing.has_value()) << c.what << (x ? ": " + std::to_string(x->x) : "");
        EXPECT_LT(calls, scan.steps + 400) << c.what << ": the scan and two bisections at most";
        if (!x) continue;
        EXPECT_NEAR(x->x, *c.crossing, 1e-6 * *c.crossing) << c.what;
        EXPECT_EQ(x->pinch, c.pinch) << c.what;
        if (x->x != 1) {
            EXPECT_GT(x->x - 1, c.startResolution) << c.what;
        }
    }
}

TEST(PinchScale, TheCapacityOverTheTransferAtAPinch) {
    struct Case {
        const char* what;
        bool pinch;
        RatingState state;
        double scale;
    };
    const Case cases[] = {
        {"no pinch: 1", false, {true, 3e5, 4e5}, 1},
        {"no pinch, nothing transferred: 1", false, {true, 3e5, 0}, 1},
        {"a pinch: Q/Q_t", true, {true, 3e5, 4e5}, 0.75},
        {"a pinch at the balance: 1", true, {true, 3e5, 3e5}, 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(PinchScale(c.pinch, c.state), c.scale) << c.what;
    EXPECT_THROW(PinchScale(true, {true, 3e5, 0}), RunTimeError) << "a pinch transferring nothing";
}

}  // namespace
}  // namespace dravomant

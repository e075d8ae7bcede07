// The fuzz target's inputs run through the program: the inputs the fuzzer once found to crash,
// hang or corrupt a run, and the seeds it starts from, must each end with a well-formed
// "TransOUT.xml" that keeps the rules of a duty answer and leave their input unchanged; and the
// seeds of each route that has a result still reach one (no plate count given back beside a
// failure), so that the fuzzer starts from a result in every duty, route and rating case, the
// evaporator variant's (Application 31) ratings among them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/transfer_folder.h"

namespace dravomant::testing {
namespace {

// Builds the path from the compile-time DRAVOMANT_SOURCE_DIR, so the test finds the kept inputs
// whatever directory it runs from.
fs::path FuzzFolder(const char* name) { return fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "fuzz" / name; }

// Runs each file in the folder through its own TransferFolder. For each one it checks the answer's
// opening and closing bytes exactly, CRLF line ends included, and that the run left the input file
// as it was written.
void ExpectWellFormedAnswers(const fs::path& folder) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A fresh folder for each input, so an earlier input's output can never be read as this
        // one's.
        TransferFolder t;
        const std::string input = TransferFolder::ReadFile(entry.path());
        t.WriteInput(input);
        // ASSERT returns from this helper on a nonzero exit, so the output checks below only see
        // completed runs.
        ASSERT_EQ(t.Run(), 0) << entry.path();
        const std::string out = t.Output();
        // rfind from position 0 can only match at the start: it gives 0 when the output begins
        // with the header and npos otherwise.
        EXPECT_EQ(out.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<kolvenar_output>\r\n", 0), 0u)
            << entry.path();
        const std::string closing = "</kolvenar_output>\r\n";
        // The size subtraction below is unsigned, so an output shorter than the closing tag must
        // stop here rather than reach substr with a wrapped position.
        ASSERT_GE(out.size(), closing.size());
        EXPECT_EQ(out.substr(out.size() - closing.size()), closing) << entry.path();
        // Reads the input back from the folder after the run and compares it with what was
        // written.
        EXPECT_EQ(TransferFolder::ReadFile(t.input()), input) << entry.path();
        ++inputs;
    }
    // Without this, an empty folder would pass having checked nothing.
    EXPECT_GT(inputs, 0);
}

// The regressions folder holds the inputs that once crashed, hung or corrupted a run.
TEST(FuzzRegressions, EveryKeptInputEndsInAWellFormedAnswer) { ExpectWellFormedAnswers(FuzzFolder("regressions")); }

// The corpus folder holds the seeds, and the route test below also reads them.
TEST(FuzzSeeds, EverySeedEndsInAWellFormedAnswer) { ExpectWellFormedAnswers(FuzzFolder("corpus")); }

// One row of expectations per seed: the duty, route and refrigerant rating case that the input
// classifiers must report for that file.
struct RouteSeed {
    const char* file;
    DutyKind duty;
    DutyRoute route;
    // NoRefrigerantRating for every row except the condenser and evaporator ratings.
    RefrigerantRating rating;
};

TEST(FuzzSeeds, EachRouteHasASeedWithAResult) {
    using R = RefrigerantRating;
    // Shortens the rows whose route has no refrigerant rating case.
    constexpr R kNone = R::NoRefrigerantRating;
    // Some routes have several seeds that differ only in which values they give, such as the two
    // liquid/liquid ratings, so each of those ways in has a starting point with a result.
    const RouteSeed seeds[] = {
        {"example-liquid-liquid-design.xml", DutyKind::Liquid, DutyRoute::Design, kNone},
        {"liquid-liquid-selection.xml", DutyKind::Liquid, DutyRoute::Selection, kNone},
        {"liquid-liquid-rating-from-both-inlets.xml", DutyKind::Liquid, DutyRoute::Rating, kNone},
        {"liquid-liquid-rating-from-both-outlets.xml", DutyKind::Liquid, DutyRoute::Rating, kNone},
        {"example-liquid-gas-design.xml", DutyKind::LiquidGas, DutyRoute::Design, kNone},
        {"liquid-gas-rating-from-both-inlets.xml", DutyKind::LiquidGas, DutyRoute::Rating, kNone},
        {"liquid-gas-rating-from-hot-inlet-and-cold-outlet.xml", DutyKind::LiquidGas, DutyRoute::Rating, kNone},
        {"liquid-gas-rating-from-hot-outlet-and-cold-inlet.xml", DutyKind::LiquidGas, DutyRoute::Rating, kNone},
        {"example-condenser-design.xml", DutyKind::Condenser, DutyRoute::Design, kNone},
        {"condenser-selection-operation-1.xml", DutyKind::Condenser, DutyRoute::Selection, kNone},
        {"condenser-selection-operation-3.xml", DutyKind::Condenser, DutyRoute::Selection, kNone},
        {"condenser-rating-capacity-from-plate-inlet.xml", DutyKind::Condenser, DutyRoute::Rating,
         R::CapacityFromPlateInlet},
        {"condenser-rating-capacity-from-plate-outlet.xml", DutyKind::Condenser, DutyRoute::Rating,
         R::CapacityFromPlateOutlet},
        {"condenser-rating-condensing-temperature.xml", DutyKind::Condenser, DutyRoute::Rating,
         R::SaturationTemperature},
        {"example-evaporator-design.xml", DutyKind::Evaporator, DutyRoute::Design, kNone},
        {"evaporator-selection-operation-1.xml", DutyKind::Evaporator, DutyRoute::Selection, kNone},
        {"evaporator-selection-operation-3.xml", DutyKind::Evaporator, DutyRoute::Selection, kNone},
        {"evaporator-variant-design.xml", DutyKind::Evaporator, DutyRoute::Design, kNone},
        {"evaporator-variant-selection.xml", DutyKind::Evaporator, DutyRoute::Selection, kNone},
        {"evaporator-rating-capacity-from-plate-inlet.xml", DutyKind::Evaporator, DutyRoute::Rating,
         R::CapacityFromPlateInlet},
        {"evaporator-rating-capacity-from-plate-outlet.xml", DutyKind::Evaporator, DutyRoute::Rating,
         R::CapacityFromPlateOutlet},
        {"evaporator-rating-evaporating-temperature.xml", DutyKind::Evaporator, DutyRoute::Rating,
         R::SaturationTemperature},
        {"evaporator-variant-rating-capacity-from-plate-inlet.xml", DutyKind::Evaporator, DutyRoute::Rating,
         R::CapacityFromPlateInlet},
        {"evaporator-variant-rating-capacity-from-plate-outlet.xml", DutyKind::Evaporator, DutyRoute::Rating,
         R::CapacityFromPlateOutlet},
        {"evaporator-variant-rating-evaporating-temperature.xml", DutyKind::Evaporator, DutyRoute::Rating,
         R::SaturationTemperature},
    };
    // The classifiers are checked against the table first, so a seed that lands in the wrong duty
    // or route fails by name before it is run.
    for (const auto& seed : seeds) {
        const std::string input = TransferFolder::ReadFile(FuzzFolder("corpus") / seed.file);
        // An empty read fails the seed at once, before the classifiers see it.
        ASSERT_FALSE(input.empty()) << seed.file;
        // Wrapping the duty in an optional makes an input that DutyOfInput cannot classify compare
        // unequal instead of matching.
        EXPECT_EQ(DutyOfInput(input), std::optional<DutyKind>(seed.duty)) << seed.file;
        // The evaporator variant's seeds are named so and are Application 31.
        EXPECT_EQ(VariantEvaporatorInput(input), std::string_view(seed.file).starts_with("evaporator-variant-"))
            << seed.file;
        EXPECT_EQ(RouteOfInput(input), seed.route) << seed.file;
        EXPECT_EQ(RefrigerantRatingOfInput(input), seed.rating) << seed.file;
        TransferFolder t;
        t.WriteInput(input);
        ASSERT_EQ(t.Run(), 0) << seed.file;
        const std::string out = t.Output();
        // AnswerHasResult is given the input as well as the output, and the whole answer is
        // printed on failure.
        EXPECT_TRUE(AnswerHasResult(input, out)) << seed.file << "\n" << out;
        // A seed's answer may carry neither error 103 nor 104; the given-values tests use 104 to
        // refuse given values that disagree.
        EXPECT_EQ(out.find("<ERROR>103"), std::string::npos) << seed.file;
        EXPECT_EQ(out.find("<ERROR>104"), std::string::npos) << seed.file;
    }
}

}  // namespace
}  // namespace dravomant::testing

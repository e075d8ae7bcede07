/*
 * Tests ProcessFluidName, which turns a fluid number into its name as a text cell. A fraction is
 * rounded half to even first, and a text that reads as a number counts as that number. A number
 * with no name, or a text that is no number, gives an empty cell without throwing. The names are
 * numbered in case-insensitive alphabetical order, which the last test checks across all
 * ProcessFluidNameCount names.
 */
#include "properties/process_fluids/process_fluid_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace dravomant {
namespace {

TEST(ProcessFluidNamesTest, NamesByNumber) {
    struct Case {
        ValueCell fluid;
        const char* name;
    };
    // 2.5 rounds to 2 and 3.5 to 4, half to even; "54" is read as the number 54.
    const Case cases[] = {
        {1, "1-Butene"},  {38, "i-Butane"},      {39, "i-Butanol"}, {76, "Water"},
        {2.5, "1-Hexene"}, {3.5, "Acetaldehyde"}, {"54", "n-Pentane"},
    };
    for (const Case& c : cases) {
        const ValueCell name = ProcessFluidName(c.fluid);
        EXPECT_TRUE(name.IsText()) << c.fluid.AsText();
        EXPECT_EQ(name.RawText(), c.name) << c.fluid.AsText() << " (half to even)";
    }
}

TEST(ProcessFluidNamesTest, NumbersWithoutANameGiveAnEmptyCellWithoutAnError) {
    // Includes 0.5, which rounds to 0, the huge 1e35 and the text "Water", none of which may
    // throw.
    for (const ValueCell& fluid : {ValueCell(0), ValueCell(), ValueCell(0.5), ValueCell(77), ValueCell(78),
                                   ValueCell(79), ValueCell(80), ValueCell(81), ValueCell(-1), ValueCell(1e35),
                                   ValueCell("Water")}) {
        ValueCell name;
        EXPECT_NO_THROW(name = ProcessFluidName(fluid)) << fluid.AsText();
        EXPECT_TRUE(name.IsEmpty()) << fluid.AsText();
    }
}

// Upper and lower case alike; '-' sorts before every letter, as in the character order.
bool Before(const std::string& a, const std::string& b) {
    // Compares character by character after lowercasing; a name that is a prefix of another sorts
    // first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

TEST(ProcessFluidNamesTest, NumbersFollowTheSortedNames) {
    // Checks each consecutive pair, so the whole numbering from 1 to ProcessFluidNameCount is in
    // order.
    for (int n = 1; n < ProcessFluidNameCount; ++n) {
        const std::string name = ProcessFluidName(n).RawText();
        const std::string next = ProcessFluidName(n + 1).RawText();
        EXPECT_TRUE(Before(name, next)) << n << " \"" << name << "\" before \"" << next << "\"";
    }
    // The first pair differs only in case at 'M' and is decided by 'a' < 'h'; the second is
    // decided by '-' against 'c'.
    EXPECT_TRUE(Before("meta-Xylene", "Methanol"));
    EXPECT_TRUE(Before("Methyl-ibutylketone(MIBK)", "Methylchloride"));
}

}  // namespace
}  // namespace dravomant

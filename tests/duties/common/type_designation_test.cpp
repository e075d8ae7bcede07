// Type designations of the exchangers and the decimal text of the numbers in them.
#include "duties/common/type_designation.h"

#include <string>

#include <gtest/gtest.h>

#include "base/common_helpers.h"

namespace dravomant {
namespace {

// Each case puts size, plate count and both pass counts through DecimalText, as the designation
// receives them, while the plate type goes in as a number that picks the pattern letters; type 6
// gives no letters.
TEST(LiquidDesignation, SizePatternPlatesAndPasses) {
    struct Case {
        const char* what;
        ValueCell size, plateType, plates, platePasses, shellPasses;
        const char* expected;
    };
    const Case cases[] = {
        {"one pass a side", 3, 1, 120, 1, 1, "3KK-120/1/1"},
        {"two plate passes, pattern TT", 4, 2, 86, 2, 1, "4TT-86/2/1"},
        {"pattern KZ", 2, 3, 76, 1, 1, "2KZ-76/1/1"},
        {"pattern TZ", 9, 4, 200, 3, 3, "9TZ-200/3/3"},
        {"a type without letters", 3, 6, 40, 1, 1, "3-40/1/1"},
        {"no result", 3, 1, 0, 1, 1, "3KK-0/1/1"},
        {"a failed selection: empty cells read as 0", 9999, ValueCell(), 0, ValueCell(), ValueCell(), "9999-0/0/0"},
    };
    for (const auto& c : cases) {
        const std::string text = LiquidDesignation(DecimalText(c.size), c.plateType, DecimalText(c.plates),
                                                   DecimalText(c.platePasses), DecimalText(c.shellPasses));
        // DecimalText gives each non-negative number a leading blank, so the designation is
        // compared only after every blank is removed.
        EXPECT_EQ(ReplaceText(text, " ", ""), c.expected) << c.what;
    }
}

TEST(DecimalText, PointAndLeadingBlank) {
    EXPECT_EQ(DecimalText(120), " 120");
    EXPECT_EQ(DecimalText(-3), "-3");
    // No digit is written before the point, so 0.5 becomes " .5".
    EXPECT_EQ(DecimalText(0.5), " .5");
    // An empty cell is written as 0, which is how the failed selection above reads "9999-0/0/0".
    EXPECT_EQ(DecimalText(ValueCell()), " 0");
}

}  // namespace
}  // namespace dravomant

/*
 * Checks MaxPlatesText, which turns a size's plate limit into text according to a mode, and the
 * three list-price functions. Each case in the price table is computed while the array is built,
 * then compared with a tolerance. Prices combine a base price for the size and plate count with
 * nozzle prices, and return 0 for zero or missing plate counts. Sizes outside the price table fail
 * with SubscriptOutOfRange or Overflow, and fractional sizes round half to even first.
 */
#include "construction/plate_limit_and_price.h"

#include <gtest/gtest.h>

#include <string>

#include "base/numbers.h"
#include "base/run_error.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

// Mode 2 returns the size's limit with a leading blank, or " 0" where there is none. Modes 0 and 1
// return the warning when the count exceeds the limit or the size has no limit, and empty text
// otherwise.
TEST(MaxPlatesTextTest, ModeTwoGivesTheLimitWithItsLeadingBlank) {
    struct Case {
        const char* shows;
        ValueCell size;
        ValueCell plates;
        ValueCell mode;
        std::string text;
    };
    const Case cases[] = {
        {"size 2", 2, 0, 2, " 130"},
        {"size 8 lies in the range 6 to 9", 8, 0, 2, " 650"},
        {"a fractional size in the range", 6.5, 0, 2, " 650"},
        {"size 14", 14, 0, 2, " 500"},
        {"no limit reads back as 0", 10, 0, 2, " 0"},
        {"mode 2 replaces the warning", 3, 341, 2, " 340"},
        {"a count above the limit warns", 3, 341, 0, kPlateLimitWarning},
        {"a count at the limit is allowed", 3, 340, 0, ""},
        {"any count warns without a limit", 10, 1, 1, kPlateLimitWarning},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaxPlatesText(c.size, "unused", c.plates, c.mode), c.text) << c.shows;
    }
    // A caller's upper plate bound: the limit read back plus 2.
    EXPECT_EQ(*ReadLenientNumber(MaxPlatesText(2, 0, 0, 2)) + 2, 132);
    EXPECT_EQ(*ReadLenientNumber(MaxPlatesText(10, 0, 0, 2)) + 2, 2);
}

TEST(ListPriceTest, PricesOfTheCatalogue) {
    struct Case {
        const char* shows;
        double price;
        double expected;
    };
    // A plate count of 0 or above 1E+34 prices 0 even for size 14, whose other counts fail below.
    // The alternative price is fixed at 99999 here.
    const Case cases[] = {
        {"the factor applies to the base price only", ComputeListPrice(3, 100, 100, 50, 1, 1, 1), 4771.04},
        {"flag 0 takes no factor", ComputeListPrice(3, 100, 100, 50, 1, 1, 0), 4554},
        {"an empty flag takes no factor", ComputeListPrice(3, 100, 100, 50, 1, 1, ValueCell()), 4554},
        {"two inlets count twice", ComputeListPrice(2, 10, 25, 25, 2, 1, 0), 1441 + 140.4 + 148 + 74},
        {"DN 700, 800 and 1000 nozzles cost nothing", ComputeListPrice(3, 100, 700, 1000, 1, 1, 0), 4238},
        {"DN 800 has no price", ComputeListPrice(3, 100, 800, 800, 1, 1, 0), 4238},
        {"a size without prices prices the nozzles", ComputeListPrice(8, 100, 100, 50, 1, 1, 0), 316},
        {"size 9 has no variant prices", ComputeVariantListPrice(9, 200, 100, 100, 1, 1), 432},
        {"the variant base price", ComputeVariantListPrice(2, 10, 25, 25, 1, 1), 5774 + 140.4 + 148},
        {"no plates price 0", ComputeListPrice(14, 0, 100, 100, 1, 1, 1), 0},
        {"a missing plate count prices 0", ComputeListPrice(14, 1e35, 100, 100, 1, 1, 1), 0},
        {"the variant without plates", ComputeVariantListPrice(14, 1e35, 100, 100, 1, 1), 0},
        {"the fixed alternative", AlternativeListPrice(3, 100, 100, 50, 1, 1), 99999},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.price, c.expected, 1e-9) << c.shows;

    EXPECT_GT(ComputeListPrice(3, 1e34, 100, 50, 1, 1, 0), 1e34) << "only a count above 1E+34 is missing";
}

// Size 14 with 100 plates fails here, so the zero-price cases for size 14 return before the table
// is read. A size of 1e35 fails with Overflow rather than being out of range.
TEST(ListPriceTest, SizesOutsideThePriceTableFail) {
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ComputeListPrice(14, 100, 100, 100, 1, 1, 1); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ComputeVariantListPrice(14, 100, 100, 100, 1, 1); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ComputeListPrice(-1, 100, 100, 100, 1, 1, 1); });
    ExpectFailure(ErrorKind::Overflow, [] { ComputeListPrice(1e35, 100, 100, 100, 1, 1, 1); });
    // 10.5 rounds to the even 10, which is in the table.
    EXPECT_EQ(ComputeListPrice(10.5, 100, 100, 100, 1, 1, 1), 432);
}

}  // namespace
}  // namespace dravomant

/*
 * Checks ConstructionValue, which reads one cell of a construction sheet from a size, a family, a
 * design window given by its minimum and maximum, a shell diameter, a row and a column. The tests
 * pin the selection rules. The last block whose keys and window fit decides. A request that no
 * block fits gives the empty cell, whatever the row. Rows and columns are checked only once a
 * block fits.
 */
#include "construction/construction_selector.h"

#include <gtest/gtest.h>

#include "base/run_error.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

TEST(ConstructionValueTest, TheLastFittingBlockDecides) {
    struct Case {
        const char* shows;
        // Keys are ValueCells, so a case can pass numbers, texts or the empty cell.
        ValueCell size, family, designMin, designMax, diameter, row, column;
        double value;
    };
    // Rows round half to even, so 51.5 and 52.5 both read row 52. Both window ends count, so a
    // design maximum of exactly 250 still fits family 2. An empty row reads row 0, an empty family
    // asks for family 0, and texts that hold numbers act as those numbers.
    const Case cases[] = {
        {"block 3 after block 2 (both fit)", 2, 1, -50, 150, 267, 5, 6, 30},
        {"block 8 after blocks 6 and 7", 3, 1, -50, 150, 380, 41, 10, 127},
        {"block 10 after block 9", 4, 1, -50, 150, 490, 1, 5, 15},
        {"block 16 after blocks 11 and 15", 5, 1, -50, 150, 590, 39, 11, 126},
        {"both window ends are inclusive", 9, 2, -50, 250, 1100, 52, 16, 701},
        {"row 51.5 rounds to 52", 9, 2, -50, 150, 1100, 51.5, 16, 701},
        {"row 52.5 rounds to 52", 9, 2, -50, 150, 1100, 52.5, 16, 701},
        {"row 53 defines columns 4 to 8 only", 9, 2, -50, 150, 1100, 53, 16, 0},
        {"row 34 reads 0", 9, 2, -50, 150, 1100, 34, 16, 0},
        {"row 0 reads 0", 14, 2, -50, 150, 1550, 0, 16, 0},
        {"an empty row reads row 0", 14, 2, -50, 150, 1550, ValueCell(), 16, 0},
        {"the size-14 sheet", 14, 2, -50, 150, 1550, 52, 21, 622},
        {"an empty family asks family 0", 2, ValueCell(), -80, 150, 213, 31, 3, 812.8},
        {"text keys read as numbers", "9", "2", "-50", "150", "1100", 52, 16, 701},
    };
    for (const Case& c : cases) {
        const ValueCell value =
            ConstructionValue(c.size, c.family, c.designMin, c.designMax, c.diameter, c.row, c.column);
        ASSERT_TRUE(value.IsNumber()) << c.shows;
        EXPECT_EQ(Num(value), c.value) << c.shows;
    }
}

TEST(ConstructionValueTest, ARequestThatFitsNoBlockIsEmpty) {
    struct Case {
        const char* shows;
        ValueCell size, family, designMin, designMax, diameter;
    };
    const Case cases[] = {
        {"above the widest window", 2, 1, -50, 381, 267},
        {"the design maximum above 250 in family 2", 9, 2, -50, 251, 1100},
        {"family 2 has no 640 mm key", 5, 2, -50, 150, 640},
        {"family 2 has no size 6", 6, 2, -50, 150, 730},
        {"family 2 has no size 7", 7, 2, -50, 150, 820},
        {"the size-14 windows of family 1 begin at -20 and -12", 14, 1, -50, 150, 1550},
        {"below the family-1 windows", 2, 1, -51, 150, 267},
        {"an empty size", ValueCell(), 1, -50, 150, 267},
        {"an empty shell diameter", 2, 1, -50, 150, ValueCell()},
        {"a diameter of another size", 9, 2, -50, 150, 960},
    };
    for (const Case& c : cases) {
        // Each unfitting request is tried at three rows, showing that no row changes the empty
        // result.
        for (const double row : {1.0, 35.0, 52.0}) {
            EXPECT_TRUE(ConstructionValue(c.size, c.family, c.designMin, c.designMax, c.diameter, row, 10).IsEmpty())
                << c.shows;
        }
    }
}

TEST(ConstructionValueTest, IndicesAreCheckedOnlyWhenABlockFits) {
    // With a fitting block, row 54, column 26 and a text row that is no number all fail.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ConstructionValue(9, 2, -50, 150, 1100, 54, 0); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ConstructionValue(9, 2, -50, 150, 1100, 0, 26); });
    ExpectFailure(ErrorKind::TypeMismatch, [] { ConstructionValue(9, 2, -50, 150, 1100, "row", 0); });
    // Diameter 960 fits no family-2 block of size 9, so the same bad row and the text row give the
    // empty cell without an error.
    EXPECT_TRUE(ConstructionValue(9, 2, -50, 150, 960, 54, 0).IsEmpty());
    EXPECT_TRUE(ConstructionValue(9, 2, -50, 150, 960, "row", 0).IsEmpty());
    // A size text that is no number fails with TypeMismatch instead of giving the empty cell.
    ExpectFailure(ErrorKind::TypeMismatch, [] { ConstructionValue("nine", 2, -50, 150, 1100, 0, 0); });
}

}  // namespace
}  // namespace dravomant

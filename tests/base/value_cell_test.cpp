/*
 * Checks how a ValueCell turns into a number, text or comparison result. The cases cover the empty
 * cell, text read under the regional decimal separator, cells made from 16-bit integers, and the
 * ordering of numbers against texts. Every test starts from the state ResetRun leaves.
 */
#include "base/value_cell.h"

#include <gtest/gtest.h>

#include "base/common_helpers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

class CellTest : public ::testing::Test {
protected:
    // One test switches the regional separator to a comma, so each test runs after ResetRun.
    void SetUp() override { ResetRun(); }
};

TEST_F(CellTest, EmptyCountsAsZeroAndAsTheEmptyText) {
    ValueCell empty;
    EXPECT_EQ(Num(empty), 0.0);
    EXPECT_EQ(empty.AsText(), "");
    EXPECT_TRUE(CellsEqual(empty, 0));
    EXPECT_TRUE(CellsEqual(empty, ""));
    EXPECT_TRUE(IsBlank(empty));
    EXPECT_TRUE(IsBlank(""));
    // The number 0 equals an empty cell but is not blank.
    EXPECT_FALSE(IsBlank(0));
}

TEST_F(CellTest, TextIsReadByTheRegionalRules) {
    EXPECT_EQ(Num(ValueCell("12.5")), 12.5);
    SetRegionalDecimalSeparator(',');
    EXPECT_EQ(Num(ValueCell("12,5")), 12.5);
    EXPECT_EQ(ValueCell(0.5).AsText(), "0,5");
}

TEST_F(CellTest, TextThatIsNoNumberIsATypeMismatch) {
    // The empty cell counts as 0, but empty text in a cell is no number, and like "abc" and "25
    // mm" it raises TypeMismatch when read.
    for (const char* text : {"abc", "", "25 mm"}) {
        try {
            static_cast<void>(Num(ValueCell(text)) + 1);
            ADD_FAILURE() << text;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.Kind(), ErrorKind::TypeMismatch) << text;
        }
    }
}

TEST_F(CellTest, Int16CellsBehaveAsNumbers) {
    const ValueCell medium = ValueCell::Int16(4);
    EXPECT_TRUE(medium.IsNumber());
    EXPECT_TRUE(CellsEqual(medium, 4.0));
    EXPECT_EQ(medium.AsText(), "4");
}

TEST_F(CellTest, ComparisonOfKinds) {
    // Across kinds, a number orders before a text. Texts compare with letter case, and whole and
    // fractional doubles of the same value are equal.
    EXPECT_LT(CompareCells(3, "3"), 0) << "a number is smaller than a text";
    EXPECT_EQ(CompareCells("abc", "abc"), 0);
    EXPECT_NE(CompareCells("abc", "ABC"), 0) << "letter case counts";
    EXPECT_EQ(CompareCells(2.0, 2), 0);
}

}  // namespace
}  // namespace dravomant

/*
 * Tests the table interpolation kernels. InterpolateTable searches points 1..n for the bracket
 * around x, extends the end segments past either end, and gives the whole number 0 on a run-time
 * error. Interpolate2D does the same bilinearly on a table whose first column and row hold the
 * axes. Interpolate2DChecked returns the same numbers but raises the errors that the plain form
 * swallows. The cases cover rising and falling axes, ValueCell tables with empty cells, and last
 * indices that do not fit the arrays.
 */
#include "base/interpolation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

// Index 0 is not read by the kernel; the points are 1..3.
constexpr std::array<double, 4> Rising = {0, 1, 2, 3};
// Values 10, 20, 40 at x = 1, 2, 3. Falling lists the same points in reverse order, so both tables
// must give the same answers.
constexpr std::array<double, 4> RisingValues = {0, 10, 20, 40};
constexpr std::array<double, 4> Falling = {0, 3, 2, 1};
constexpr std::array<double, 4> FallingValues = {0, 40, 20, 10};

// Interpolates up to last point n and reads the resulting cell as a number.
double Table(std::span<const double> xs, std::span<const double> ys, const ValueCell& x, int n) {
    return Num(InterpolateTable(xs, ys, x, n));
}

struct PointCase {
    const char* shows;
    double x;
    double expected;
};

TEST(InterpolateTableTest, WorkedExampleInBothAxisDirections) {
    // Example: x = 2.5 lies between (2, 20) and (3, 40), giving 20 + 0.5·20 = 30. x = 4 continues
    // the last segment to 60, and x = 0 continues the first to 0.
    const PointCase cases[] = {
        {"between points 2 and 3", 2.5, 30},
        {"below the first point the first segment continues", 0, 0},
        {"past the last point the last segment continues", 4, 60},
        {"at the first point", 1, 10},
        {"at an inner point", 2, 20},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Table(Rising, RisingValues, c.x, 3), c.expected) << "rising axis: " << c.shows;
        EXPECT_DOUBLE_EQ(Table(Falling, FallingValues, c.x, 3), c.expected) << "falling axis: " << c.shows;
    }
}

TEST(InterpolateTableTest, LastPointTwoAlwaysUsesTheFirstSegment) {
    // With n = 2 the bracket is points 1 and 2 whatever x is: 2.5 gives 10 + 1.5·10 = 25, and 10
    // gives 10 + 9·10 = 100.
    EXPECT_DOUBLE_EQ(Table(Rising, RisingValues, 2.5, 2), 25);
    EXPECT_DOUBLE_EQ(Table(Rising, RisingValues, 10, 2), 100);
}

TEST(InterpolateTableTest, RunTimeErrorsGiveTheWholeNumberZero) {
    const std::array<double, 101> zeros{};
    // The kind is checked directly, because Table's Num would hide whether the 0 is an Int16.
    const ValueCell noTable = InterpolateTable(zeros, zeros, 5.0, 0);
    EXPECT_EQ(noTable.Kind(), CellKind::Int16) << "a table without points runs past the end of its arrays";
    EXPECT_EQ(Num(noTable), 0);

    const std::array<double, 3> repeated = {0, 1, 1};
    const std::array<double, 3> values = {0, 5, 7};
    // Points 1 and 2 share x = 1, so the slope would divide by zero.
    EXPECT_EQ(Table(repeated, values, 3.0, 2), 0) << "equal abscissae in the final bracket";

    // n = 10 lies past the four entries. A search that finds a bracket early still answers, and
    // one that reaches the end gives 0.
    EXPECT_EQ(Table(Rising, RisingValues, 2.5, 10), 30) << "a bracket found before the bad last index";
    EXPECT_EQ(Table(Rising, RisingValues, 9.0, 10), 0) << "no bracket before the end of the arrays";
    EXPECT_EQ(Table(Rising, RisingValues, ValueCell("abc"), 3), 0) << "x not a number";
}

TEST(InterpolateTableTest, EqualNeighboursArePassedOver) {
    const std::array<double, 4> xs = {0, 1, 1, 2};
    const std::array<double, 4> ys = {0, 5, 7, 9};
    // x = 1.5 between (1, 7) and (2, 9) gives 7 + 0.5·2 = 8. Point 1 shares its x with point 2, so
    // it is skipped.
    EXPECT_DOUBLE_EQ(Table(xs, ys, 1.5, 3), 8) << "the bracket is points 2 and 3";
}

TEST(InterpolateTableTest, LastPointBelowTwoMayStopOnEntriesBeyondIt) {
    const std::array<double, 4> xs = {0, 1, 0, 0};
    const std::array<double, 4> ys = {0, 10, 20, 0};
    // With n = 1 the search reads entries past the last point. The line through (1, 10) and (0,
    // 20) at 0.5 gives 15.
    EXPECT_DOUBLE_EQ(Table(xs, ys, 0.5, 1), 15) << "points 1 and 2 fall to x";
    EXPECT_EQ(Table(xs, ys, -1.0, 1), 0) << "nothing reaches x: past the end";
}

TEST(InterpolateTableTest, ValueCellTablesReadEmptyAsZeroAndTextAsError) {
    const std::vector<ValueCell> xs = {ValueCell(), ValueCell(), 2.0, 4.0};
    const std::vector<ValueCell> ys = {ValueCell(), 1.0, ValueCell(), 3.0};
    // Empty cells read as 0, so the points are (0, 1), (2, 0) and (4, 3). x = 1 gives 0.5, and x =
    // 3 gives 1.5 on the second segment.
    EXPECT_DOUBLE_EQ(Num(InterpolateTable(xs, ys, 1.0, 3)), 0.5) << "points (0, 1) and (2, 0)";
    EXPECT_DOUBLE_EQ(Num(InterpolateTable(xs, ys, 3.0, 3)), 1.5);

    const std::vector<ValueCell> withText = {ValueCell(), 1.0, ValueCell("x"), 3.0};
    EXPECT_EQ(Num(InterpolateTable(withText, ys, 2.5, 3)), 0) << "a text where the search reads";
}

// Two-way table with the axes t(i, 1) = i and t(1, j) = j, i = 1..16, j = 1..8, and the
// value i² + j³ (not bilinear, so the weights show).
std::array<std::array<double, 9>, 17> IndexedTable() {
    std::array<std::array<double, 9>, 17> t{};
    for (int i = 1; i <= 16; ++i) t[i][1] = i;
    for (int j = 1; j <= 8; ++j) t[1][j] = j;
    for (int i = 2; i <= 16; ++i) {
        // For example, cell (5, 3) holds 25 + 27 = 52.
        for (int j = 2; j <= 8; ++j) t[i][j] = i * i + j * j * j;
    }
    return t;
}

// Reference result: blends along x by fx in columns j and j + 1, then blends those two along y by
// fy.
double Bilinear(const std::array<std::array<double, 9>, 17>& t, int i, int j, double fx, double fy) {
    const double e = t[i][j] + fx * (t[i + 1][j] - t[i][j]);
    const double f = t[i][j + 1] + fx * (t[i + 1][j + 1] - t[i][j + 1]);
    return e + fy * (f - e);
}

TEST(Interpolate2DTest, MixesTheFourSurroundingCells) {
    const auto t = IndexedTable();
    // x = 5.25 and y = 3.5 fall in the cell at row 5, column 3, with weights 0.25 and 0.5.
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 5.25, 3.5, 16, 8)), Bilinear(t, 5, 3, 0.25, 0.5));
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 16, 8, 16, 8)), t[16][8]) << "a whole position gives the cell";
}

TEST(Interpolate2DTest, ExtrapolatesBeyondBothAxes) {
    const auto t = IndexedTable();
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 1.5, 3.0, 16, 8)), Bilinear(t, 2, 3, -0.5, 0.0))
        << "below the first line used, from lines 2 and 3";
    // x = 17 and y = 9 lie one step past rows 15–16 and columns 7–8, so both weights are 2.
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 17.0, 9.0, 16, 8)), Bilinear(t, 15, 7, 2.0, 2.0))
        << "past the last row and column, from the last two";
}

TEST(Interpolate2DTest, FailuresGiveZero) {
    const auto t = IndexedTable();
    EXPECT_EQ(Num(Interpolate2D(t, 20.0, 3.0, 2, 8)), 0)
        << "last index 2: the row search never stops and runs past the end of the table";
    EXPECT_EQ(Num(Interpolate2D(t, 3.0, ValueCell("y"), 16, 8)), 0) << "y not a number";

    auto flat = t;
    flat[16][1] = 15;  // rows 15 and 16 on the same abscissa
    EXPECT_EQ(Num(Interpolate2D(flat, 20.0, 3.0, 16, 8)), 0) << "equal abscissae in the final bracket";
}

TEST(Interpolate2DTest, CheckedFormAnswersAlikeAndRaisesWhatTheKernelSwallows) {
    const auto t = IndexedTable();
    // Three positions: inside the table, below the first data rows, and past both ends.
    for (const auto& [x, y] : {std::pair{5.25, 3.5}, std::pair{1.5, 3.0}, std::pair{17.0, 9.0}}) {
        EXPECT_EQ(Interpolate2DChecked(t, x, y, 16, 8), Num(Interpolate2D(t, x, y, 16, 8))) << x << ", " << y;
    }
    auto flat = t;
    flat[16][1] = 15;
    // Each input the plain form answers with 0 must raise here: equal abscissae divide by zero, x
    // = 1e308 overflows, and last index 2 with x = 20 runs past the table.
    ExpectFailure(ErrorKind::DivisionByZero, [&] { Interpolate2DChecked(flat, 20.0, 3.0, 16, 8); });
    ExpectFailure(ErrorKind::Overflow, [&] { Interpolate2DChecked(t, 1e308, 3.0, 16, 8); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { Interpolate2DChecked(t, 20.0, 3.0, 2, 8); });
}

TEST(Interpolate2DTest, ReadsValueCellTablesWithEmptyCellsBeyondTheData) {
    // A superheated-vapour layout: rows 0..20 and columns 0..10, only 1..16 by 1..8 written.
    std::array<std::array<ValueCell, 11>, 21> t{};
    // Axes are Int16 cells and values are 100·i + j. Rows 17..20 and columns 9..10 stay empty.
    for (int i = 1; i <= 16; ++i) t[i][1] = ValueCell::Int16(static_cast<std::int16_t>(i));
    for (int j = 1; j <= 8; ++j) t[1][j] = ValueCell::Int16(static_cast<std::int16_t>(j));
    for (int i = 2; i <= 16; ++i) {
        for (int j = 2; j <= 8; ++j) t[i][j] = 100.0 * i + j;
    }
    // (2.5, 2.5) blends 202, 203, 302 and 303 equally, giving 252.5.
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 2.5, 2.5, 16, 8)), 252.5);
    // x = 17 extends rows 15 (1502) and 16 (1602) by one step, giving 1702.
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 17.0, 2.0, 16, 8)), 1702) << "stops at the last row, not in the empty ones";
}

TEST(Interpolate2DTest, FallingAxesAreSearchedAsWell) {
    std::array<std::array<double, 4>, 4> t{};
    t[2][1] = 20;
    // The x axis is 20, 10 (falling) and the y axis is 1, 2 (rising).
    t[3][1] = 10;  // falling x axis
    t[1][2] = 1;
    t[1][3] = 2;
    t[2][2] = 1;
    t[3][2] = 3;
    t[2][3] = 5;
    t[3][3] = 7;
    // x = 15 and y = 1.5 are both midway, so the result is the mean of 1, 3, 5 and 7, which is 4.
    EXPECT_DOUBLE_EQ(Num(Interpolate2D(t, 15.0, 1.5, 3, 3)), 4);
}

}  // namespace
}  // namespace dravomant

/*
 * Tests ExtendedSaturationProperty(fluid, selector, x), which picks a saturation table for fluids
 * 1 to 63 and interpolates in it. One of six table functions holds each range of fluid numbers.
 * Each table has points 1 to 15 in its rows and properties 1 to 13 in its columns, with the
 * temperature in column 1. A selector from 2 up reads its column linearly in t. Selector 1 takes a
 * pressure and interpolates t against column 2, which holds ln p. Columns 2, 4 and 9 hold
 * logarithms, and their results are exponentiated. Further tests compare every table with the
 * published data and check each function's case index.
 */
#include "properties/refrigerants/extended_saturation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "properties/refrigerants/extended_saturation_published.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::EndRows;
using testing::ExpectFailure;
using testing::Grids;
using testing::SingleCells;

// Unwraps the look-up result to a double with Num.
double Property(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    return Num(ExtendedSaturationProperty(fluid, selector, x));
}

// The look-up at a grid point gives the stored value up to the rounding of y1 + 1 * (y2 - y1).
::testing::AssertionResult Close(double looked, double stored) {
    // The relative tolerance is 1e-12; the 1e-300 term lets a stored 0 match a look-up of 0.
    if (std::abs(looked - stored) <= 1e-12 * std::abs(stored) + 1e-300) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << looked << " against " << stored;
}

// Index (fluid - 1) / 11 picks the function: fluid 34 gives 33 / 11 = 3, the 34To44 table, and 55
// gives 4. Fluids 56 to 63 share index 5. The fluid must lie in 1..63 or the array index leaves
// its bounds.
SaturationTable TableOfFluid(int fluid) {
    using Function = SaturationTable (*)(const ValueCell&);
    constexpr Function functions[] = {ExtendedSaturationTable1To11, ExtendedSaturationTable12To22,
                                      ExtendedSaturationTable23To33, ExtendedSaturationTable34To44,
                                      ExtendedSaturationTable45To55, ExtendedSaturationTable56To63};
    return functions[fluid <= 55 ? (fluid - 1) / 11 : 5](fluid);
}

// The fluid 1..63 whose table the look-up reads for `fluid`: the one whose liquid density
// and vapour enthalpy at 5 °C agree.
std::optional<int> FluidReadBy(const ValueCell& fluid) {
    // Identifies a table by two properties at 5 °C, liquid density (selector 3) and vapour
    // enthalpy (selector 6). The search returns the lowest fluid whose values match both.
    const double density = Property(fluid, 3, 5.0);
    const double enthalpy = Property(fluid, 6, 5.0);
    for (int n = 1; n <= 63; ++n) {
        if (Property(n, 3, 5.0) == density && Property(n, 6, 5.0) == enthalpy) return n;
    }
    return std::nullopt;
}

TEST(ExtendedSaturationPropertyTest, FluidNumberPicksTheTableOfItsRange) {
    const struct {
        ValueCell fluid;
        int expected;
    } cases[] = {
        {11, 11}, {12, 12}, {63, 63}, {1, 1}, {34, 34}, {56, 56},
        // between two ranges both table functions run and the upper one's first fluid wins
        {11.5, 12}, {22.5, 23}, {33.5, 34}, {44.5, 45}, {55.5, 56}, {11.01, 12}, {55.99, 56},
        // a case index rounded half to even
        {2.5, 2}, {3.5, 4}, {57.5, 57}, {58.5, 59}, {63.5, 63}, {63.6, 56},
        // fluid 1 for 0, an empty number and -0.5
        {0, 1}, {ValueCell(), 1}, {-0.5, 1}, {0.5, 1},
        // a text that reads as a number
        {ValueCell("40"), 40},
    };
    // Each fluid value is compared with the fluid whose table the look-up matched, or with nullopt
    // if none matched.
    for (const auto& c : cases) {
        EXPECT_EQ(FluidReadBy(c.fluid), c.expected) << c.fluid.AsText();
    }
}

TEST(ExtendedSaturationPropertyTest, FailuresReachTheCaller) {
    const struct {
        ValueCell fluid;
        ValueCell selector;
        ValueCell x;
        ErrorKind kind;
    } cases[] = {
        {-0.6, 3, 0.0, ErrorKind::InvalidArgument},
        {-1, 3, 0.0, ErrorKind::InvalidArgument},
        {-40000, 3, 0.0, ErrorKind::Overflow},
        {64, 3, 0.0, ErrorKind::TypeMismatch},   // no table for fluid 64 and above
        {1e9, 3, 0.0, ErrorKind::TypeMismatch},
        {ValueCell("R22"), 3, 0.0, ErrorKind::TypeMismatch},
        {5, 14, 0.0, ErrorKind::SubscriptOutOfRange},
        {5, 13.5, 0.0, ErrorKind::SubscriptOutOfRange},  // rounds to 14
        {5, -0.6, 0.0, ErrorKind::SubscriptOutOfRange},
        {5, 1, 0.0, ErrorKind::InvalidArgument},  // ln of a pressure of 0
        {5, 1, -1e5, ErrorKind::InvalidArgument},
        {5, 1, ValueCell(), ErrorKind::InvalidArgument},
        {5, 2, 1e305, ErrorKind::Overflow},        // exp beyond a double
        {5, ValueCell("x"), 0.0, ErrorKind::TypeMismatch},
        // a failed interpolation is an error, not 0 (or 1 through exp)
        {5, 5, ValueCell("warm"), ErrorKind::TypeMismatch},
        {5, 2, ValueCell("warm"), ErrorKind::TypeMismatch},
        {5, 9, ValueCell("warm"), ErrorKind::TypeMismatch},
        {5, 5, 1.7e308, ErrorKind::Overflow},
        {5, 4, -1.7e308, ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        ExpectFailure(c.kind, [&] { ExtendedSaturationProperty(c.fluid, c.selector, c.x); });
    }
}

TEST(ExtendedSaturationPropertyTest, SelectorsAndArguments) {
    // selector 0 reads the empty column 0
    for (int fluid = 1; fluid <= 63; ++fluid) EXPECT_EQ(Property(fluid, 0, 17.3), 0.0) << fluid;
    // -0.5 rounds half to even to 0, so it reads column 0 too.
    EXPECT_EQ(Property(5, -0.5, 17.3), 0.0);
    // 3.6 is compared exactly with 4 but reads column 4: ln v'' itself, without exp
    const SaturationTable butane = TableOfFluid(2);
    // At the grid temperature of point 3 the interpolation returns that row's stored value
    // exactly.
    EXPECT_EQ(Property(2, 3.6, butane[3][1]), butane[3][4]);
    EXPECT_DOUBLE_EQ(Property(2, 4, butane[3][1]), std::exp(butane[3][4]));
    // an empty temperature is 0 °C
    EXPECT_EQ(Property(47, 5, ValueCell()), 200000.0);
    EXPECT_EQ(Property(47, 5, ValueCell("0")), 200000.0);
    // between two points each column is linear in t, selectors 2, 4 and 9 in the logarithm
    const double midway = (butane[5][1] + butane[6][1]) / 2;
    EXPECT_DOUBLE_EQ(Property(2, 3, midway), (butane[5][3] + butane[6][3]) / 2);
    EXPECT_DOUBLE_EQ(Property(2, 9, midway), std::exp((butane[5][9] + butane[6][9]) / 2));
}

TEST(ExtendedSaturationPropertyTest, EndSegmentsAreContinuedWithoutBound) {
    const SaturationTable table = TableOfFluid(30);
    // below the first pressure: t continued linearly in ln p along points 1 and 2
    const double lnP = table[1][2] - 1.0;
    // One unit of ln p below point 1, the continued line gives t1 - (t2 - t1) / (lnp2 - lnp1), one
    // slope step below the first temperature.
    const double expected = table[1][1] - (table[2][1] - table[1][1]) / (table[2][2] - table[1][2]);
    EXPECT_NEAR(Property(30, 1, std::exp(lnP)), expected, 1e-9);
    EXPECT_LT(Property(30, 1, std::exp(lnP)), table[1][1]);
    // beyond the last point the surface tension goes on falling, below 0
    const double far = table[15][1] + 200.0;
    EXPECT_LT(Property(30, 13, far), 0.0);
    EXPECT_NEAR(Property(30, 13, far),
                table[15][13] + 200.0 * (table[15][13] - table[14][13]) / (table[15][1] - table[14][1]), 1e-12);
}

TEST(ExtendedSaturationPropertyTest, GridPointsGiveTheStoredValues) {
    for (int fluid = 1; fluid <= 63; ++fluid) {
        const SaturationTable table = TableOfFluid(fluid);
        // Every one of the 15 grid temperatures must reproduce columns 2 to 13. Column 1 is
        // checked by inverting the pressure of the same point back to its temperature within 1e-9.
        for (int point = 1; point <= 15; ++point) {
            const double t = table[point][1];
            for (int column = 2; column <= 13; ++column) {
                const double stored = table[point][column];
                const bool logarithm = column == 2 || column == 4 || column == 9;
                EXPECT_TRUE(Close(Property(fluid, column, t), logarithm ? std::exp(stored) : stored))
                    << "fluid " << fluid << ", point " << point << ", column " << column;
            }
            EXPECT_NEAR(Property(fluid, 1, std::exp(table[point][2])), t, 1e-9) << fluid << ", " << point;
        }
    }
}

// Every published cell, through the table function and through the look-up at its grid
// temperature.
TEST(ExtendedSaturationTablesTest, EveryPublishedCellIsStoredAsGiven) {
    // Checks a cell twice: in the returned table exactly, and through the look-up at the published
    // grid temperature Grids[fluid][point - 1]. Column 1 is looked up from the point's pressure,
    // since selector 1 takes a pressure.
    auto expectCell = [](int fluid, int point, int column, double value) {
        const SaturationTable table = TableOfFluid(fluid);
        EXPECT_EQ(table[point][column], value) << "fluid " << fluid << ", point " << point << ", column " << column;
        const double t = Grids[fluid][point - 1];
        const double looked = column == 1 ? Property(fluid, 1, std::exp(table[point][2])) : Property(fluid, column, t);
        const bool logarithm = column == 2 || column == 4 || column == 9;
        if (column == 1) {
            EXPECT_NEAR(looked, value, 1e-9) << fluid;
        } else {
            EXPECT_TRUE(Close(looked, logarithm ? std::exp(value) : value)) << fluid << ", " << column;
        }
    };
    // EndRows give all 13 columns of a row, SingleCells single values, and Grids the temperature
    // column of every point of every fluid.
    for (const auto& row : EndRows) {
        for (int column = 1; column <= 13; ++column) expectCell(row.fluid, row.point, column, row.values[column - 1]);
    }
    for (const auto& cell : SingleCells) expectCell(cell.fluid, cell.point, cell.column, cell.value);
    for (int fluid = 1; fluid <= 63; ++fluid) {
        for (int point = 1; point <= 15; ++point) expectCell(fluid, point, 1, Grids[fluid][point - 1]);
    }
}

// The case index of each table function, as its definition lists it.
TEST(ExtendedSaturationTablesTest, CaseIndexOfEachTableFunction) {
    using Function = SaturationTable (*)(const ValueCell&);
    const struct {
        Function function;
        ValueCell fluid;
        int expected;  // 0: a run-time error
        // The error kind applies only when expected is 0, and defaults to InvalidArgument.
        ErrorKind kind = ErrorKind::InvalidArgument;
    } cases[] = {
        {ExtendedSaturationTable1To11, 0, 1},     {ExtendedSaturationTable1To11, ValueCell(), 1},
        {ExtendedSaturationTable1To11, 12, 1},    {ExtendedSaturationTable1To11, 255, 1},
        {ExtendedSaturationTable1To11, 2.5, 2},   {ExtendedSaturationTable1To11, 3.5, 4},
        {ExtendedSaturationTable1To11, 11.5, 1},  {ExtendedSaturationTable1To11, 0.5, 1},
        {ExtendedSaturationTable1To11, -0.5, 1},  {ExtendedSaturationTable1To11, 11, 11},
        {ExtendedSaturationTable1To11, 256, 0},   {ExtendedSaturationTable1To11, -1, 0},
        {ExtendedSaturationTable1To11, -0.6, 0},  {ExtendedSaturationTable1To11, 40000, 0, ErrorKind::Overflow},
        {ExtendedSaturationTable1To11, ValueCell("eleven"), 0, ErrorKind::TypeMismatch},
        {ExtendedSaturationTable12To22, 11, 12},  {ExtendedSaturationTable12To22, 23, 12},
        {ExtendedSaturationTable12To22, 266, 12}, {ExtendedSaturationTable12To22, 10.5, 12},
        {ExtendedSaturationTable12To22, 11.5, 12}, {ExtendedSaturationTable12To22, 22.5, 12},
        {ExtendedSaturationTable12To22, 12.5, 13}, {ExtendedSaturationTable12To22, 13.5, 13},
        {ExtendedSaturationTable12To22, 14.5, 15}, {ExtendedSaturationTable12To22, 22, 22},
        {ExtendedSaturationTable12To22, 10, 0},   {ExtendedSaturationTable12To22, 267, 0},
        {ExtendedSaturationTable23To33, 22, 23},  {ExtendedSaturationTable23To33, 34, 23},
        {ExtendedSaturationTable23To33, 277, 23}, {ExtendedSaturationTable23To33, 21.5, 23},
        {ExtendedSaturationTable23To33, 22.5, 23}, {ExtendedSaturationTable23To33, 33.5, 23},
        {ExtendedSaturationTable23To33, 23.5, 24}, {ExtendedSaturationTable23To33, 24.5, 24},
        {ExtendedSaturationTable23To33, 25.5, 26}, {ExtendedSaturationTable23To33, 33, 33},
        {ExtendedSaturationTable23To33, 21, 0},   {ExtendedSaturationTable23To33, 278, 0},
        {ExtendedSaturationTable34To44, 33, 34},  {ExtendedSaturationTable34To44, 45, 34},
        {ExtendedSaturationTable34To44, 288, 34}, {ExtendedSaturationTable34To44, 34.4, 34},
        {ExtendedSaturationTable34To44, 34.5, 35}, {ExtendedSaturationTable34To44, 35.5, 35},
        {ExtendedSaturationTable34To44, 33.5, 34}, {ExtendedSaturationTable34To44, 44.5, 34},
        {ExtendedSaturationTable34To44, 44, 44},  {ExtendedSaturationTable34To44, ValueCell(), 0},
        {ExtendedSaturationTable34To44, 289, 0},  {ExtendedSaturationTable34To44, 32, 0},
        {ExtendedSaturationTable45To55, 44, 45},  {ExtendedSaturationTable45To55, 56, 45},
        {ExtendedSaturationTable45To55, 299, 45}, {ExtendedSaturationTable45To55, 44.5, 45},
        {ExtendedSaturationTable45To55, 55.5, 45}, {ExtendedSaturationTable45To55, 45.5, 46},
        {ExtendedSaturationTable45To55, 46.5, 46}, {ExtendedSaturationTable45To55, 43.5, 45},
        {ExtendedSaturationTable45To55, 55, 55},  {ExtendedSaturationTable45To55, 43.4, 0},
        {ExtendedSaturationTable45To55, 43, 0},   {ExtendedSaturationTable45To55, 300, 0},
        {ExtendedSaturationTable56To63, 55, 56},  {ExtendedSaturationTable56To63, 64, 56},
        {ExtendedSaturationTable56To63, 310, 56}, {ExtendedSaturationTable56To63, 56.4, 56},
        {ExtendedSaturationTable56To63, 57.5, 57}, {ExtendedSaturationTable56To63, 58.5, 59},
        {ExtendedSaturationTable56To63, 55.5, 56}, {ExtendedSaturationTable56To63, 63.5, 63},
        {ExtendedSaturationTable56To63, 63.6, 56}, {ExtendedSaturationTable56To63, 63, 63},
        {ExtendedSaturationTable56To63, 311, 0},  {ExtendedSaturationTable56To63, 54, 0},
        {ExtendedSaturationTable56To63, ValueCell(), 0},
    };
    // In these cases each function returns its own fluid's table for a number in its range and the
    // table of its first fluid for other accepted numbers. Outside a wider window it fails.
    // ExtendedSaturationTable1To11 reads an empty cell as fluid 1, while 34To44 and 56To63 reject
    // it.
    for (const auto& c : cases) {
        if (c.expected == 0) {
            ExpectFailure(c.kind, [&] { c.function(c.fluid); });
        } else {
            EXPECT_EQ(c.function(c.fluid), TableOfFluid(c.expected)) << c.fluid.AsText();
        }
    }
}

// Row 0, rows 16 to 20 and column 0 are checked to be zero for every fluid.
TEST(ExtendedSaturationTablesTest, OnlyPointsOneToFifteenOfPropertiesOneToThirteenAreFilled) {
    for (int fluid = 1; fluid <= 63; ++fluid) {
        const SaturationTable table = TableOfFluid(fluid);
        for (int point = 0; point <= 20; ++point) {
            EXPECT_EQ(table[point][0], 0.0);
            for (int column = 1; column <= 13; ++column) {
                if (point == 0 || point > 15) {
                    EXPECT_EQ(table[point][column], 0.0) << fluid << ", " << point;
                }
            }
        }
    }
}

TEST(ExtendedSaturationTablesTest, ChangingAReturnedTableLeavesTheNextCall) {
    // The table comes back by value: writing into a returned table must not change what the next
    // call returns, including the original value at point 14, column 8.
    SaturationTable first = ExtendedSaturationTable56To63(60);
    const SaturationTable untouched = first;
    first[14][8] = -1.0;
    first[15][13] = 99.0;
    EXPECT_EQ(ExtendedSaturationTable56To63(60), untouched);
    EXPECT_EQ(ExtendedSaturationTable56To63(60)[14][8], 3060.0);
}

}  // namespace
}  // namespace dravomant

/*
 * Checks the saturation tables of refrigerants 1 to 23 and the look-up
 * RefrigerantSaturationProperty that reads them. The data tests walk RefrigerantSaturationPoints
 * and SaturationPointCount directly, comparing grids, telling rows and the way columns rise, turn
 * and end. The look-up tests go through Property and ErrorOf. Each stored row is a SaturationPoint
 * whose first entry is the temperature in °C, and whose columns 2, 4 and 9 hold natural
 * logarithms, so the look-up answers with their exponentials. Selector 1 runs the other way, from
 * a pressure back to a temperature.
 */
#include "properties/refrigerants/refrigerant_saturation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "properties/data/refrigerant_saturation_data.h"
#include "base/run_error.h"

namespace dravomant {
namespace {

// Takes the refrigerant as a double so that codes such as 24.0 and 30.0 reach the look-up as
// numbers, and unwraps the ValueCell result with Num.
double Property(double fluid, int selector, double x) {
    return Num(RefrigerantSaturationProperty(fluid, selector, x));
}

// Returns the kind of the RunTimeError the look-up raises. When none is raised it records a test
// failure and returns FileError, a kind no caller here expects, so the caller's comparison fails
// as well.
ErrorKind ErrorOf(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    try {
        RefrigerantSaturationProperty(fluid, selector, x);
    } catch (const RunTimeError& error) {
        return error.Kind();
    }
    ADD_FAILURE() << "no run-time error";
    return ErrorKind::FileError;
}

// Builds an inclusive grid; the 1e-9 slack keeps the last point even if repeated additions land a
// hair above it, so Steps(-50, 80, 10) gives the 14 points -50, -40, ..., 80.
std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> grid;
    for (double t = from; t <= to + 1e-9; t += step) grid.push_back(t);
    return grid;
}

// The temperature grid of every refrigerant, as the published tables list it.
std::map<int, std::vector<double>> PublishedGrids() {
    // Refrigerants 17 to 20 share this 15-point grid, which skips -80 °C.
    const std::vector<double> grid17To20 = {-90, -70, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60};
    // Keys are refrigerant numbers 1 to 23; the grid sizes add up to the 308 points checked below.
    return {
        {1, Steps(-50, 80, 10)},
        {2, Steps(-50, 60, 10)},
        {3, Steps(-50, 60, 10)},
        {4, {0, 25, 35, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 330, 360}},
        {5, {-50, -40, -30, -20, -10, 0, 10, 20, 25}},
        {6, Steps(-60, 60, 10)},
        {7, {-123.15, -113.15, -93.15, -73.15, -53.15, -33.15, -13.15, 6.85, 26.85, 46.85, 66.85, 86.85}},
        {8, Steps(-70, 10, 10)},
        {9, Steps(-60, 60, 10)},
        {10, Steps(-60, 60, 10)},
        {11, Steps(-60, 60, 10)},
        {12, {-58.15, -51.65, -46.55, -28.4, -9.9, 2.4, 11.9, 19.7, 26.5, 32.4, 37.75, 42.6, 47.05, 51.2, 55.05}},
        {13, Steps(-140, -60, 10)},
        {14, Steps(-60, 60, 10)},
        {15, {-100, -80, -60, -40, -20, -10, 0, 10, 20, 30, 40, 50, 60, 80, 90}},
        {16, {-70, -60, -50, -40, -30, -20, -10, -5, 0, 5, 10, 15, 20, 25, 30}},
        {17, grid17To20},
        {18, grid17To20},
        {19, grid17To20},
        {20, grid17To20},
        {21, {-120, -100, -90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 10}},
        {22, {-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 120, 140}},
        {23, {-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 110, 130}},
    };
}

// Finds a stored row by an exact temperature match and returns a pointer into the table, or
// nullptr when no row has that temperature. Exact equality works because callers pass temperatures
// written as they are stored.
const SaturationPoint* PointAt(int refrigerant, double t) {
    for (const auto& point : RefrigerantSaturationPoints[static_cast<std::size_t>(refrigerant)]) {
        if (point[0] == t) return &point;
    }
    return nullptr;
}

TEST(SaturationDataTest, EveryTableKeepsThePublishedGridAndRisingColumns) {
    const auto grids = PublishedGrids();
    // Counts rows over all 23 tables so the total can be checked against 308.
    int points = 0;
    for (int f = 1; f <= 23; ++f) {
        const auto& table = RefrigerantSaturationPoints[static_cast<std::size_t>(f)];
        const auto& grid = grids.at(f);
        // ASSERT here ends the whole test, since the loop below indexes grid[i] up to the table's
        // size and would read past a shorter grid.
        ASSERT_EQ(table.size(), grid.size()) << "refrigerant " << f;
        // SaturationPointCount is a separate array indexed by refrigerant and must match each
        // vector's length.
        EXPECT_EQ(static_cast<std::size_t>(SaturationPointCount[static_cast<std::size_t>(f)]), grid.size());
        points += static_cast<int>(table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Compared with a tolerance because Steps builds its grid values by repeated addition.
            EXPECT_NEAR(table[i][0], grid[i], 1e-9) << "refrigerant " << f << " point " << i + 1;
            // The first row has no predecessor, so the rising checks below start at the second
            // row.
            if (i == 0) continue;
            EXPECT_GT(table[i][0], table[i - 1][0]) << "t, refrigerant " << f;
            // Column 2 is ln p, so a rising logarithm means a rising saturation pressure.
            EXPECT_GT(table[i][1], table[i - 1][1]) << "ln p, refrigerant " << f;
            EXPECT_GT(table[i][2], 0) << "rho'";
            // Columns 5 and 6 are h' and h''; the liquid enthalpy must stay below the vapour
            // enthalpy at every row past the first.
            EXPECT_LT(table[i][4], table[i][5]) << "h' below h'', refrigerant " << f << " point " << i + 1;
        }
    }
    // 308 = 14 + 12 + 12 + 16 + 9 + 13 + 12 + 9 + 13 + 13 + 13 + 15 + 9 + 13 + 15 + 15 + 4 × 15 +
    // 15 + 15 + 15, the grid sizes of refrigerants 1 to 23.
    EXPECT_EQ(points, 308);
    // Codes 0, 24, 25 and 30 have no table and hold a point count of 0.
    for (int f : {0, 24, 25, 30}) EXPECT_EQ(SaturationPointCount[static_cast<std::size_t>(f)], 0);
}

TEST(SaturationDataTest, LiquidEnthalpyAtZeroFollowsTheReferenceStates) {
    int withZeroPoint = 0;
    int nearReference = 0;
    for (int f = 1; f <= 23; ++f) {
        // Refrigerants 7, 12 and 13 have no 0 °C point in their grids, which leaves 20 of the 23.
        const SaturationPoint* zero = PointAt(f, 0);
        if (zero == nullptr) continue;
        ++withZeroPoint;
        const double h = (*zero)[4];
        // Counts the tables whose h' at 0 °C lies within 2000 J/kg of 200000 J/kg.
        if (std::abs(h - 200000) <= 2000) ++nearReference;
        // These eight refrigerants hit 200000 exactly; refrigerants 1, 16 and 21 lie farther off.
        for (int exact : {2, 3, 5, 8, 14, 15, 22, 23}) {
            if (f == exact) {
                EXPECT_EQ(h, 200000) << "refrigerant " << f;
            }
        }
        for (int off : {1, 16, 21}) {
            if (f == off) {
                EXPECT_GT(std::abs(h - 200000), 2000) << "refrigerant " << f;
            }
        }
    }
    EXPECT_EQ(withZeroPoint, 20);
    // Of the 20 tables with a 0 °C point, refrigerants 1, 16 and 21 and water (h' = 0) fall
    // outside the 2000 J/kg band, leaving 16.
    EXPECT_EQ(nearReference, 16);
    EXPECT_EQ(RefrigerantSaturationPoints[4][0][4], 0) << "water: h' = 0 at its first point, 0 °C";
}

// Points where a column turns, as the published tables describe them.
bool PassesAnExtremum(int refrigerant, int column) {
    // The column is 1-based, as in the look-up selectors, hence column - 1 as the index.
    const auto& table = RefrigerantSaturationPoints[static_cast<std::size_t>(refrigerant)];
    for (std::size_t i = 1; i + 1 < table.size(); ++i) {
        const double before = table[i][column - 1] - table[i - 1][column - 1];
        const double after = table[i + 1][column - 1] - table[i][column - 1];
        // A turn is a sign change between the step into a row and the step out of it. A flat step
        // gives a product of 0 and does not count, and a table with fewer than three rows never
        // turns.
        if (before * after < 0) return true;
    }
    return false;
}

TEST(SaturationDataTest, ColumnsTurnWhereThePublishedDataDo) {
    // Column 11 is k', the liquid conductivity.
    EXPECT_TRUE(PassesAnExtremum(4, 11)) << "water's k'";
    for (int f : {4, 17, 19}) EXPECT_TRUE(PassesAnExtremum(f, 7)) << "cp' of refrigerant " << f;
    int vapourEnthalpyMaxima = 0;
    // Column 6 is h''; the test asks for a turn in more than 11 of the 23 tables.
    for (int f = 1; f <= 23; ++f) vapourEnthalpyMaxima += PassesAnExtremum(f, 6) ? 1 : 0;
    EXPECT_GT(vapourEnthalpyMaxima, 11) << "h'' passes a maximum in most tables";
    for (int f : {15, 16}) {
        const auto& table = RefrigerantSaturationPoints[static_cast<std::size_t>(f)];
        // Index 10 is column 11, k'; for refrigerants 15 and 16 it still rises on the last step.
        EXPECT_GT(table.back()[10], table[table.size() - 2][10]) << "k' rises at the last point of " << f;
    }
}

TEST(SaturationDataTest, NearCriticalLastPointsHaveLittleSurfaceTension) {
    const std::vector<int> nearCritical = {5, 6, 7, 10, 11, 15, 16, 20, 21, 22, 23};
    for (int f = 1; f <= 23; ++f) {
        // Index 12 is column 13, the surface tension at the table's last point.
        const double sigma = RefrigerantSaturationPoints[static_cast<std::size_t>(f)].back()[12];
        const bool listed = std::find(nearCritical.begin(), nearCritical.end(), f) != nearCritical.end();
        // Exactly the listed refrigerants end with sigma below 0.001, and every table still ends
        // with a positive sigma.
        EXPECT_EQ(sigma < 0.001, listed) << "refrigerant " << f << ", sigma " << sigma;
        EXPECT_GT(sigma, 0);
    }
}

TEST(SaturationDataTest, TellingPointsAreStoredAsPublished) {
    struct Telling {
        int refrigerant;
        SaturationPoint point;
    };
    // Each entry is a full 13-column row; PointAt finds the stored row by its first column, the
    // temperature.
    const Telling telling[] = {
        {1, {-50, 10.78104, 702, 0.96698, 118427, 1534341, 4344, 2102, -8.01309, 7.61e-6, 0.6218, 0.01572, 0.03791}},
        {2, {-50, 11.07427, 1435.5, -1.12686, 144025, 383416, 1083, 584, -7.88858, 9.5e-6, 0.1184, 0.00631, 0.0197}},
        {2, {-40, 11.56343, 1406.8, -1.58348, 154887, 388129, 1093, 608, -7.98656, 1e-5, 0.1138, 0.00698, 0.01805}},
        {4, {0, 6.41346, 999.8, 5.32778, 0, 2500500, 4229, 1868, -6.3242, 9.22e-6, 0.561, 0.01707, 0.07565}},
        {8, {-70, 12.17561, 1397.4, -2.15503, 99641, 328794, 1293, 626.3, -8.23089, 9.96e-6, 0.1372, 0.00825, 0.015}},
        {12, {-58.15, 10.81978, 1334, -0.90543, 127555, 362280, 1177, 682, -7.81261, 9.4e-6, 0.1032, 0.0082,
              0.01619}},
        {17, {-90, 8.45731, 1569.2, 1.70439, 91742, 314087, 1185, 614, -6.6873, 7.59e-6, 0.1244, 0.0052, 0.02346}},
        {21, {10, 15.10129, 776.4, -5.94595, 238842, 273230, 8099, 11859, -9.8805, 2.376e-5, 0.0512, 0.0421,
              0.00008}},
    };
    for (const auto& [refrigerant, expected] : telling) {
        const SaturationPoint* stored = PointAt(refrigerant, expected[0]);
        ASSERT_NE(stored, nullptr) << "refrigerant " << refrigerant << " at " << expected[0];
        for (int column = 1; column <= 13; ++column) {
            // Stored values must match bit for bit, not within a tolerance.
            EXPECT_EQ((*stored)[column - 1], expected[column - 1])
                << "refrigerant " << refrigerant << " at " << expected[0] << " °C, column " << column;
            // Column 1 is the temperature; selector 1 takes a pressure instead, and the next test
            // checks that direction.
            if (column == 1) continue;
            // The look-up gives the stored value back at the grid temperature.
            const bool logarithmic = column == 2 || column == 4 || column == 9;
            const double looked = Property(refrigerant, column, expected[0]);
            // The tolerance is relative: 1e-12 of the looked-up value.
            EXPECT_NEAR(looked, logarithmic ? std::exp(expected[column - 1]) : expected[column - 1],
                        1e-12 * std::abs(looked))
                << "look-up, refrigerant " << refrigerant << " column " << column;
        }
    }
}

TEST(SaturationLookUpTest, EveryGridPointGivesItsStoredValues) {
    for (int f = 1; f <= 23; ++f) {
        for (const auto& point : RefrigerantSaturationPoints[static_cast<std::size_t>(f)]) {
            for (int selector = 2; selector <= 13; ++selector) {
                const bool logarithmic = selector == 2 || selector == 4 || selector == 9;
                const double stored = point[static_cast<std::size_t>(selector - 1)];
                const double expected = logarithmic ? std::exp(stored) : stored;
                // The absolute 1e-12 term lets zero values, such as water's h' at 0 °C, pass under
                // a tolerance that is otherwise relative.
                EXPECT_NEAR(Property(f, selector, point[0]), expected, 1e-12 * std::abs(expected) + 1e-12)
                    << "refrigerant " << f << " at " << point[0] << " selector " << selector;
            }
            // Selector 1 maps a pressure back to a temperature, so e raised to a row's ln p must
            // give that row's temperature.
            EXPECT_NEAR(Property(f, 1, std::exp(point[1])), point[0], 1e-9) << "refrigerant " << f;
        }
    }
}

TEST(SaturationLookUpTest, WorkedExampleOfRefrigerant2) {
    // Column 3 is interpolated linearly: (1435.5 + 1406.8) / 2 = 1421.15 at -45 °C, halfway
    // between the -50 and -40 °C rows.
    EXPECT_NEAR(Property(2, 3, -45), 1421.15, 1e-9) << "liquid density halfway between -50 and -40 °C";
    // The interpolation runs on ln p, (11.07427 + 11.56343) / 2 = 11.31885, and only then takes
    // the exponential.
    EXPECT_NEAR(Property(2, 2, -45), std::exp(11.31885), 1e-6) << "the pressure is exponential in t";
    EXPECT_NEAR(Property(2, 2, -45), 82360, 10);
    // The first step carries on below the grid: 1435.5 + (1435.5 - 1406.8) = 1464.2 at -60 °C.
    EXPECT_NEAR(Property(2, 3, -60), 1464.2, 1e-9) << "extrapolated below the grid";
    EXPECT_NEAR(Property(2, 1, std::exp(11.07427)), -50, 1e-9);
    EXPECT_NEAR(Property(12, 2, -58.15), 50000, 0.1) << "e^10.81978";
}

TEST(SaturationLookUpTest, PressureAndTemperatureRoundTripInsideAndBeyondTheGrid) {
    const auto grids = PublishedGrids();
    for (int f = 1; f <= 23; ++f) {
        const auto& grid = grids.at(f);
        // Four temperatures per table: 15 K below the first point, midway through the first step,
        // midway through the step after the middle point, and 5 K above the last point.
        const std::vector<double> temperatures = {grid.front() - 15, (grid[0] + grid[1]) / 2,
                                                  (grid[grid.size() / 2] + grid[grid.size() / 2 + 1]) / 2,
                                                  grid.back() + 5};
        for (double t : temperatures) {
            const double p = Property(f, 2, t);
            // Going from temperature to pressure and back must return the temperature within 1e-9
            // K, both inside the grid and past either end.
            EXPECT_NEAR(Property(f, 1, p), t, 1e-9) << "refrigerant " << f << " at " << t << " °C";
        }
    }
}

TEST(SaturationLookUpTest, SurfaceTensionIsExtrapolatedWithoutClamping) {
    for (int f : {16, 21}) {
        const double last = RefrigerantSaturationPoints[static_cast<std::size_t>(f)].back()[0];
        EXPECT_GT(Property(f, 13, last), 0);
        // The last step is carried on, so sigma drops below zero within 1.5 K past the last point
        // rather than stopping at 0.
        EXPECT_LT(Property(f, 13, last + 1.5), 0) << "refrigerant " << f << " reaches 0 within 1.5 K";
    }
}

TEST(SaturationLookUpTest, RefrigerantsWithoutATableGiveZeroOrOne) {
    for (double f : {0.0, 24.0, 30.0}) {
        for (int selector = 2; selector <= 13; ++selector) {
            const bool logarithmic = selector == 2 || selector == 4 || selector == 9;
            // With no points every column gives 0, and the logarithmic selectors give e^0 = 1.
            EXPECT_EQ(Property(f, selector, 20), logarithmic ? 1 : 0) << "refrigerant " << f << " selector " << selector;
        }
        EXPECT_EQ(Property(f, 1, 1e5), 0) << "selector 1 takes the logarithm and finds no point";
        // A pressure of 0 fails at the logarithm before any table is read, so even a code without
        // a table raises.
        EXPECT_EQ(ErrorOf(f, 1, 0.0), ErrorKind::InvalidArgument) << "log of a pressure of 0, even without a table";
        // Selector 14 gives 0 here, while on a table it raises SubscriptOutOfRange, as the next
        // test shows.
        EXPECT_EQ(Property(f, 14, 20), 0) << "no point: the column is never read";
    }
    EXPECT_EQ(Num(RefrigerantSaturationProperty(ValueCell(), 3, 20)), 0) << "an empty number counts as 0";
}

TEST(SaturationLookUpTest, FailuresReachTheCaller) {
    struct Case {
        const char* shows;
        ValueCell fluid;
        ValueCell selector;
        ValueCell x;
        ErrorKind kind;
    };
    // The codes 31, 271, 272 and -1 probe each index check in the look-up, as their descriptions
    // state; a refrigerant given as text fails its conversion with TypeMismatch.
    const Case cases[] = {
        {"refrigerant 31: point count index above 30", 31, 3, 20, ErrorKind::SubscriptOutOfRange},
        {"refrigerant 271: jump index 255, point count out of range", 271, 3, 20, ErrorKind::SubscriptOutOfRange},
        {"refrigerant 272: jump index above 255", 272, 3, 20, ErrorKind::InvalidArgument},
        {"refrigerant -1: negative jump index", -1, 3, 20, ErrorKind::InvalidArgument},
        {"refrigerant 201", 201, 6, 20, ErrorKind::SubscriptOutOfRange},
        {"selector 1 at a pressure of 0", 2, 1, 0.0, ErrorKind::InvalidArgument},
        {"selector 1 at a negative pressure", 2, 1, -5.0, ErrorKind::InvalidArgument},
        {"selector 1 at an empty pressure", 2, 1, ValueCell(), ErrorKind::InvalidArgument},
        {"selector 14 on a table", 1, 14, 20, ErrorKind::SubscriptOutOfRange},
        {"selector -1 on a table", 1, -1, 20, ErrorKind::SubscriptOutOfRange},
        {"a refrigerant number that is a text", "R22", 3, 20, ErrorKind::TypeMismatch},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.fluid, c.selector, c.x), c.kind) << c.shows;
}

TEST(SaturationLookUpTest, SelectorZeroEmptyAndAnEmptyTemperature) {
    EXPECT_EQ(Property(1, 0, 20), 0) << "column 0 is zero";
    // An empty selector counts as 0 and, like selector 0, gives 0.
    EXPECT_EQ(Num(RefrigerantSaturationProperty(1, ValueCell(), 20)), 0);
    EXPECT_EQ(Num(RefrigerantSaturationProperty(2, 3, ValueCell())), Property(2, 3, 0)) << "empty x is 0 °C";
    EXPECT_EQ(Num(RefrigerantSaturationProperty(4, 5, ValueCell())), 0) << "water's h' at 0 °C";
}

TEST(SaturationLookUpTest, TheThreeTableProceduresSplitTheNumbers) {
    // Index 7 of refrigerant 7 is its 6.85 °C row and index 2 its column 3. Refrigerants 7, 8, 16
    // and 17 sit where RefrigerantSaturationTable8To16 and RefrigerantSaturationTable17To23 start
    // or end, and the general look-up must give the stored value at each.
    EXPECT_EQ(Property(7, 3, 6.85), RefrigerantSaturationPoints[7][7][2]);
    EXPECT_EQ(Property(8, 3, -70), 1397.4);
    // Index 8 of refrigerant 16 is its 0 °C row, and index 4 is its column 5, h'.
    EXPECT_EQ(Property(16, 5, 0), RefrigerantSaturationPoints[16][8][4]);
    EXPECT_EQ(Property(17, 3, -90), 1569.2);
    // Called directly, the 8-to-16 procedure gives the same 1397.4 as the general look-up.
    EXPECT_EQ(Num(RefrigerantSaturationTable8To16(8, 3, -70)), 1397.4);
    // A jump index past a procedure's range runs its first refrigerant's block, with the
    // point count of the number asked for (here refrigerant 24: none).
    EXPECT_EQ(Num(RefrigerantSaturationTable17To23(24, 3, -90)), 0);
}

}  // namespace
}  // namespace dravomant

// The relations the catalogue states for the superheated-vapour data, checked as invariants over
// all 23 refrigerants on the compiled tables: the trends along rows and down columns with their
// listed irregularities, and column 2 against the saturated-vapour functions. The few relations
// the data cannot keep are listed with their reason in tools/superheat/RESIDUALS.md and excepted
// here by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "properties/data/refrigerant_saturation_data.h"
#include "properties/library/printed_value.h"
#include "properties/medium.h"
#include "properties/refrigerants/superheat_grid.h"
#include "properties/data/superheat_tables_data.h"

namespace dravomant {
namespace {

using Blocks = std::array<SuperheatBlock, 23>;
using RowSet = std::map<int, std::set<int>>;  // refrigerant -> rows

double Cell(const Blocks& blocks, int n, int r, int c) {
    return blocks[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(r - 2)][static_cast<std::size_t>(c - 2)];
}

double SaturationOf(int n, int r) { return Cell(SuperheatGridBlocks, n, r, 2); }

// Whether a row's saturation temperature lies within, or is a point of, the saturation table.
bool InsideSaturationTable(int n, int r) {
    const auto& points = RefrigerantSaturationPoints[static_cast<std::size_t>(n)];
    const double t = SaturationOf(n, r);
    return points.front()[0] <= t && t <= points.back()[0];
}

bool AtSaturationPoint(int n, int r) {
    for (const auto& point : RefrigerantSaturationPoints[static_cast<std::size_t>(n)]) {
        if (point[0] == SaturationOf(n, r)) return true;
    }
    return false;
}

bool Listed(const RowSet& rows, int n, int r) {
    const auto found = rows.find(n);
    return found != rows.end() && found->second.count(r) > 0;
}

ValueCell Medium(int n) { return ValueCell::Int16(static_cast<std::int16_t>(n)); }

TEST(SuperheatDataTest, DensityFallsAlongRowsAndRisesDownColumns) {
    const Blocks& d = SuperheatDensityBlocks;
    // Blends read at their bubble pressure: column 3 above column 2 in these rows. R438A's row 14
    // keeps it too (CoolProp's glide; the catalogue's ends at row 13).
    const RowSet risingToColumn3 = {{17, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                    {18, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                    {19, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                                    {20, {2, 3, 4, 5, 6}}};
    // Rows not above the row before: CO2 below its triple point (column 2), the rows above the
    // critical point, R723's repeated 60 °C rows.
    const std::map<std::pair<int, int>, std::set<int>> notRising = {
        {{5, 3}, {2}}, {{5, 4}, {2}}, {{6, 16}, {2, 3, 4, 5, 6, 7, 8}}, {{10, 16}, {2, 3, 4, 5, 6, 7, 8}},
        {{11, 16}, {2, 3, 4, 5, 6, 7, 8}}, {{12, 16}, {3, 4, 5, 6, 7, 8}}, {{14, 15}, {2, 3, 4, 5, 6, 7, 8}},
        {{14, 16}, {2, 3, 4, 5, 6, 7, 8}}};
    for (int n = 1; n <= 23; ++n) {
        for (int r = 2; r <= 16; ++r) {
            for (int c = 3; c < 8; ++c) { EXPECT_LT(Cell(d, n, r, c + 1), Cell(d, n, r, c)) << n << " row " << r; }
            EXPECT_EQ(Cell(d, n, r, 3) > Cell(d, n, r, 2), Listed(risingToColumn3, n, r)) << n << " row " << r;
            if (r == 2) continue;
            const auto exception = notRising.find({n, r});
            for (int c = 2; c <= 8; ++c) {
                if (exception != notRising.end() && exception->second.count(c)) {
                    EXPECT_LE(Cell(d, n, r, c), Cell(d, n, r - 1, c)) << n << " row " << r << " column " << c;
                } else {
                    EXPECT_GT(Cell(d, n, r, c), Cell(d, n, r - 1, c)) << n << " row " << r << " column " << c;
                }
            }
        }
    }
}

TEST(SuperheatDataTest, DensityColumnTwoIsTheSaturatedVapourWithinOnePercent) {
    for (int n : {1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
        for (int r = 2; r <= 16; ++r) {
            if (!InsideSaturationTable(n, r)) continue;
            const double saturated = 1 / Num(SaturatedVapourSpecificVolume(SaturationOf(n, r), Medium(n)));
            EXPECT_NEAR(Cell(SuperheatDensityBlocks, n, r, 2) / saturated, 1, 0.011) << n << " row " << r;
        }
    }
    // R723's superheated density continues column 2 as an ideal gas.
    for (int r = 2; r <= 16; ++r) {
        for (int c = 3; c <= 8; ++c) {
            const double tsat = SaturationOf(14, r);
            const double t = Cell(SuperheatGridBlocks, 14, r, c);
            EXPECT_NEAR(Cell(SuperheatDensityBlocks, 14, r, c),
                        Cell(SuperheatDensityBlocks, 14, r, 2) * (tsat + 273) / (t + 273), 0.0005 + 1e-9);
        }
    }
}

TEST(SuperheatDataTest, SpecificHeatExtremesTrendsAndColumnTwo) {
    const Blocks& cp = SuperheatSpecificHeatBlocks;
    // Columns (by upper row) that do not rise from the row before.
    const std::map<std::pair<int, int>, std::set<int>> notRising = {
        {{5, 3}, {2}}, {{5, 4}, {2}}, {{6, 16}, {2, 3, 4, 5, 6, 7}}, {{10, 16}, {2, 3, 4, 5, 6, 7}},
        {{11, 16}, {2, 3, 4, 5, 6, 7, 8}}, {{16, 16}, {2}}, {{12, 16}, {3, 4, 5, 6, 7}},
        {{14, 15}, {2, 3, 4, 5, 6, 7, 8}}, {{14, 16}, {2, 3, 4, 5, 6, 7, 8}}, {{4, 4}, {3}}, {{4, 8}, {3, 4}}};
    const std::set<int> equalToSaturated = {6, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (int n = 1; n <= 23; ++n) {
        double highest = 0;
        double lowest = 1e9;
        double lowestOfRow2 = 1e9;
        for (int r = 2; r <= 16; ++r) {
            for (int c = 2; c <= 8; ++c) {
                highest = std::max(highest, Cell(cp, n, r, c));
                lowest = std::min(lowest, Cell(cp, n, r, c));
                if (r == 2) lowestOfRow2 = std::min(lowestOfRow2, Cell(cp, n, r, c));
                if (r == 2) continue;
                const auto exception = notRising.find({n, r});
                const bool excepted = exception != notRising.end() && exception->second.count(c);
                EXPECT_EQ(Cell(cp, n, r, c) > Cell(cp, n, r - 1, c), !excepted) << n << " row " << r << " col " << c;
            }
            // Ethane's row 15 holds the catalogue's 9751 where the saturation table holds 10017.
            if (equalToSaturated.count(n) && InsideSaturationTable(n, r) && !(n == 16 && r >= 15)) {
                EXPECT_EQ(Cell(cp, n, r, 2), Num(SaturatedVapourSpecificHeat(SaturationOf(n, r), Medium(n))))
                    << n << " row " << r;
            }
        }
        EXPECT_EQ(highest, Cell(cp, n, 16, 2)) << n;
        EXPECT_EQ(lowest, lowestOfRow2) << n;
    }
    for (int r = 2; r <= 16; ++r) {
        for (int c = 3; c <= 8; ++c) { EXPECT_EQ(Cell(cp, 14, r, c), Cell(cp, 14, r, 2)); }
    }
}

TEST(SuperheatDataTest, EnthalpyRisesAlongRowsOnTheSaturationTablesDatum) {
    const Blocks& h = SuperheatEnthalpyBlocks;
    for (int n = 1; n <= 23; ++n) {
        double highest = 0;
        for (int r = 2; r <= 16; ++r) {
            for (int c = 2; c < 8; ++c) { EXPECT_GT(Cell(h, n, r, c + 1), Cell(h, n, r, c)) << n << " row " << r; }
            for (int c = 2; c <= 8; ++c) highest = std::max(highest, Cell(h, n, r, c));
            if (AtSaturationPoint(n, r)) {
                const double saturated = Num(SaturatedVapourEnthalpy(SaturationOf(n, r), Medium(n))) / 1000;
                EXPECT_NEAR(Cell(h, n, r, 2), saturated, n == 14 ? 1e-9 : 0.5 + 1e-9) << n << " row " << r;
            }
        }
        EXPECT_EQ(highest, n == 4 ? Cell(h, n, 15, 8) : Cell(h, n, 16, 8)) << n;
    }
    // R723: one step per column, 20 K times the row's specific heat.
    for (int r = 2; r <= 16; ++r) {
        const double step = 20 * Cell(SuperheatSpecificHeatBlocks, 14, r, 2) / 1000;
        for (int c = 2; c <= 8; ++c) {
            EXPECT_NEAR(Cell(h, 14, r, c), Cell(h, 14, r, 2) + (c - 2) * step, 1e-9) << "row " << r;
        }
    }
}

TEST(SuperheatDataTest, ViscosityTrendsAndColumnTwo) {
    const Blocks& mu = SuperheatLogViscosityBlocks;
    const RowSet column3BelowColumn2 = {{2, {16}}, {5, {2, 15, 16}}, {6, {13, 14, 15, 16}}, {7, {16}},
                                        {8, {16}}, {9, {15, 16}}, {10, {13, 14, 15, 16}}, {11, {13, 14, 15, 16}},
                                        {12, {14, 15, 16}}, {14, {16}}, {15, {15, 16}}, {16, {13, 14, 15, 16}},
                                        {20, {16}}, {21, {15, 16}}, {22, {16}}, {23, {15, 16}}};
    const RowSet column4BelowColumn3 = {{6, {15}}, {10, {15, 16}}, {11, {15}}, {15, {15, 16}},
                                        {16, {16}}, {22, {16}}, {23, {16}}};
    const std::set<int> risingDownColumns = {1, 2, 3, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (int n = 1; n <= 23; ++n) {
        for (int r = 2; r <= 16; ++r) {
            EXPECT_EQ(Cell(mu, n, r, 3) < Cell(mu, n, r, 2), Listed(column3BelowColumn2, n, r)) << n << " row " << r;
            EXPECT_EQ(Cell(mu, n, r, 4) < Cell(mu, n, r, 3), Listed(column4BelowColumn3, n, r)) << n << " row " << r;
            const int firstRising = n <= 12 && !Listed(column4BelowColumn3, n, r) ? 4 : 5;
            for (int c = firstRising; c <= 8; ++c) { EXPECT_GT(Cell(mu, n, r, c), Cell(mu, n, r, c - 1)) << n; }
            if (r == 2 || !risingDownColumns.count(n)) continue;
            for (int c = 2; c <= 8; ++c) {
                // R723: its 60 °C rows repeat; its row 12 holds the saturation table's 40 °C
                // value, below the catalogue's 30 °C cell (see RESIDUALS.md).
                if (n == 14 && (r >= 15 || (r == 12 && c == 2))) continue;
                if (n == 5 && c == 2 && r <= 4) continue;
                EXPECT_GT(Cell(mu, n, r, c), Cell(mu, n, r - 1, c)) << n << " row " << r << " col " << c;
            }
        }
    }
    for (int n = 14; n <= 23; ++n) {
        for (int r = 2; r <= (n == 14 ? 15 : 16); ++r) {
            if (n == 14 && r == 11) continue;  // the catalogue's 10.50 µPa s at 30 °C, 6 % above
            const double saturated = Num(SaturatedVapourViscosity(SaturationOf(n, r), Medium(n)));
            EXPECT_NEAR(std::exp(Cell(mu, n, r, 2)) / saturated, 1, 0.001) << n << " row " << r;
        }
    }
    // Above their critical point R404A, R507A and R410A read row 16 at row 15's pressure.
    for (int n : {6, 10, 11}) {
        for (int c = 3; c <= 8; ++c) {
            EXPECT_EQ(Cell(mu, n, 16, c) < Cell(mu, n, 15, c), c == 3 || c == 5) << n << " column " << c;
        }
    }
}

TEST(SuperheatDataTest, ConductivityTrendsAndColumnTwo) {
    const Blocks& k = SuperheatConductivityBlocks;
    for (int n = 1; n <= 12; ++n) {
        for (int r = 2; r <= 16; ++r) {
            for (int c = 2; c <= 8; ++c) {
                if (r > 2) { EXPECT_GT(Cell(k, n, r, c), Cell(k, n, r - 1, c)) << n << " row " << r; }
                if (c > 2 && n != 4) { EXPECT_GT(Cell(k, n, r, c), Cell(k, n, r, c - 1)) << n << " row " << r; }
                if (n == 4) { EXPECT_EQ(Cell(k, n, r, c), Cell(k, n, r, 2)); }
            }
        }
    }
    // Refrigerants 2, 3 and 5 to 13: a function of the vapour temperature alone.
    for (int n : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        std::map<double, std::pair<double, double>> range;  // vapour temperature -> (least, largest)
        for (int r = 2; r <= 16; ++r) {
            for (int c = 2; c <= 8; ++c) {
                const double t = Cell(SuperheatGridBlocks, n, r, c);
                auto [it, fresh] = range.try_emplace(t, Cell(k, n, r, c), Cell(k, n, r, c));
                it->second.first = std::min(it->second.first, Cell(k, n, r, c));
                it->second.second = std::max(it->second.second, Cell(k, n, r, c));
            }
        }
        const double tolerance = (n == 2 || n == 5 || n == 7 || n == 8) ? 0.0001 + 1e-12 : 0;
        for (const auto& [t, values] : range) { EXPECT_LE(values.second - values.first, tolerance) << n << " at " << t; }
        if (n == 13) { EXPECT_EQ(range.size(), 39u); }
    }
    const RowSet column2AboveColumn3 = {{15, {14, 15, 16}}, {16, {11, 12, 13, 14, 15, 16}}, {18, {16}},
                                        {20, {15, 16}}, {21, {12, 13, 14, 15, 16}}, {22, {16}}, {23, {15, 16}}};
    const RowSet column2EqualsColumn3 = {{17, {16}}, {21, {11}}};
    const std::set<std::pair<int, int>> lowestAtColumn4 = {{15, 16}, {16, 16}, {21, 14}, {21, 15}, {21, 16}};
    for (int n = 13; n <= 23; ++n) {
        for (int r = 2; r <= 16; ++r) {
            for (int c = 2; c <= 8; ++c) {
                if (r > 2 && !(n == 14 && r >= 15)) { EXPECT_GT(Cell(k, n, r, c), Cell(k, n, r - 1, c)) << n; }
            }
            const bool dip = lowestAtColumn4.count({n, r}) > 0;
            if (dip) { EXPECT_LE(Cell(k, n, r, 4), Cell(k, n, r, 3)) << n << " row " << r; }
            for (int c = 5; c <= 8; ++c) { EXPECT_GT(Cell(k, n, r, c), Cell(k, n, r, c - 1)) << n << " row " << r; }
            if (!dip) { EXPECT_GT(Cell(k, n, r, 4), Cell(k, n, r, 3)) << n << " row " << r; }
            if (Listed(column2AboveColumn3, n, r)) {
                EXPECT_GT(Cell(k, n, r, 2), Cell(k, n, r, 3)) << n << " row " << r;
            } else if (Listed(column2EqualsColumn3, n, r)) {
                EXPECT_EQ(Cell(k, n, r, 2), Cell(k, n, r, 3)) << n << " row " << r;
            } else {
                for (int c = 3; c <= 8; ++c) { EXPECT_LT(Cell(k, n, r, 2), Cell(k, n, r, c)) << n << " row " << r; }
            }
            const double saturated = Num(SaturatedVapourConductivity(SaturationOf(n, r), Medium(n)));
            if (n >= 15) { EXPECT_EQ(Cell(k, n, r, 2), saturated) << n << " row " << r; }
            if (n == 14 && InsideSaturationTable(n, r)) { EXPECT_NEAR(Cell(k, n, r, 2), saturated, 0.0005 + 1e-12); }
        }
    }
}

// (column 2 - k'') / k'': column 2 of the conductivity table against the saturated-vapour
// conductivity at the row's saturation temperature.
double ConductivityColumnTwoAgainstSaturated(int n, int r) {
    const double saturated = Num(SaturatedVapourConductivity(SaturationOf(n, r), Medium(n)));
    return Cell(SuperheatConductivityBlocks, n, r, 2) / saturated - 1;
}

TEST(SuperheatDataTest, ConductivityColumnTwoAgainstTheSaturatedVapour) {
    // What the catalogue states for the rows inside the saturation table: every row's difference
    // within [least, most]; where it names the largest (and smallest) size of the difference, the
    // data reach it to half a unit of the printed percentage.
    const struct {
        const char* shows;
        std::set<int> media;
        double least;
        double most;
        double largestSize;   // printed; 0: not named
        double smallestSize;  // printed; 0: not named
        double halfUnit;
    } statements[] = {
        {"water agrees within 1 %", {4}, -0.01, 0.01, 0, 0, 0},
        {"the others of 1 to 12 differ by up to 32 %", {1, 2, 3, 6, 7, 8, 9, 10, 11, 12}, -0.32, 0.32, 0.32, 0, 0.005},
        {"carbon dioxide differs by up to 64 %", {5}, -0.64, 0.64, 0.64, 0, 0.005},
        {"R14 lies 7.3 % to 11.6 % below", {13}, -0.1165, -0.0725, 0.116, 0.073, 0.0005},
        // The ends of R723's span are not reached: its k'' is column 2 itself (RESIDUALS.md).
        {"R723 lies between 1.7 % below and 3.2 % above", {14}, -0.017, 0.032, 0, 0, 0},
    };
    for (const auto& statement : statements) {
        SCOPED_TRACE(statement.shows);
        double largest = 0;
        double smallest = 1;
        for (int n : statement.media) {
            for (int r = 2; r <= 16; ++r) {
                if (!InsideSaturationTable(n, r)) continue;
                const double difference = ConductivityColumnTwoAgainstSaturated(n, r);
                EXPECT_GE(difference, statement.least - 1e-12) << n << " row " << r;
                EXPECT_LE(difference, statement.most + 1e-12) << n << " row " << r;
                largest = std::max(largest, std::abs(difference));
                smallest = std::min(smallest, std::abs(difference));
            }
        }
        if (statement.largestSize > 0) { EXPECT_NEAR(largest, statement.largestSize, statement.halfUnit); }
        if (statement.smallestSize > 0) { EXPECT_NEAR(smallest, statement.smallestSize, statement.halfUnit); }
    }
    // Of refrigerants 1 to 12 only water's column 2 meets k'' within 1 % in every row.
    for (int n = 1; n <= 12; ++n) {
        if (n == 4) continue;
        double largest = 0;
        for (int r = 2; r <= 16; ++r) {
            if (!InsideSaturationTable(n, r)) continue;
            largest = std::max(largest, std::abs(ConductivityColumnTwoAgainstSaturated(n, r)));
        }
        EXPECT_GT(largest, 0.01) << n;
    }
}

TEST(SuperheatDataTest, ConductivityColumnTwoAgainstTheQuotedSaturatedValues) {
    const struct {
        const char* shows;
        int n;
        int row;
        double columnTwo;
        const char* saturated;
    } quoted[] = {
        {"R404A at -60 °C: 0.0092 against 0.007", 6, 2, 0.0092, "0.007"},
        {"carbon dioxide at 25 °C: 0.0166 against 0.04551", 5, 16, 0.0166, "0.04551"},
        {"R14 at -140 °C: 0.0047 against 0.005174", 13, 2, 0.0047, "0.005174"},
        {"R14 at -60 °C: 0.0095 against 0.01075", 13, 16, 0.0095, "0.01075"},
    };
    for (const auto& q : quoted) {
        EXPECT_EQ(Cell(SuperheatConductivityBlocks, q.n, q.row, 2), q.columnTwo) << q.shows;
        const double saturated = Num(SaturatedVapourConductivity(SaturationOf(q.n, q.row), Medium(q.n)));
        EXPECT_TRUE(testing::AgreesWithPrinted(saturated, q.saturated)) << q.shows;
    }
}

TEST(SuperheatDataTest, R723ViscositiesAreGivenToATenthOfAMicropascalSecond) {
    // Columns 3 to 8 to 0.1 µPa s, column 2 (rows 2 to 15) to 0.01 µPa s, each to the six-decimal
    // precision of its logarithm; so 10.50 µPa s recurs at 10, 20 and 30 °C.
    for (int r = 2; r <= 16; ++r) {
        for (int c = r <= 15 ? 2 : 3; c <= 8; ++c) {
            const double step = c == 2 ? 1e-8 : 1e-7;  // Pa s
            const double mu = std::exp(Cell(SuperheatLogViscosityBlocks, 14, r, c));
            EXPECT_NEAR(mu, std::round(mu / step) * step, mu * 5.01e-7) << "row " << r << " column " << c;
        }
    }
    for (const auto& [r, c] : {std::pair{5, 4}, std::pair{8, 3}, std::pair{11, 2}}) {
        EXPECT_EQ(Cell(SuperheatLogViscosityBlocks, 14, r, c), -11.464135) << "row " << r << " column " << c;
    }
}

TEST(SuperheatDataTest, NoTwoRefrigerantsShareABlock) {
    for (const Blocks* blocks : {&SuperheatDensityBlocks, &SuperheatSpecificHeatBlocks, &SuperheatEnthalpyBlocks,
                                 &SuperheatLogViscosityBlocks, &SuperheatConductivityBlocks}) {
        for (std::size_t a = 0; a < 23; ++a) {
            for (std::size_t b = a + 1; b < 23; ++b) { EXPECT_NE((*blocks)[a], (*blocks)[b]) << a + 1 << " " << b + 1; }
        }
    }
}

}  // namespace
}  // namespace dravomant

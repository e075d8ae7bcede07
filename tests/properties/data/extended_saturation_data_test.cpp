// The stored extended saturation tables as data: what every one of the 63 tables keeps, the
// tables they share with the refrigerant tables, and that no saturated state is stored twice.
#include "properties/data/extended_saturation_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "properties/data/refrigerant_saturation_data.h"

namespace dravomant {
namespace {

// Columns (SaturationProperty numbers).
constexpr int T = 1, LnP = 2, RhoL = 3, LnVV = 4, HL = 5, HV = 6, CpL = 7, CpV = 8, LnMuL = 9, MuV = 10, KL = 11,
              KV = 12, Sigma = 13;

// Takes the fluid as a direct index, so entry 0 is never read, while point and column count from 1
// like SaturationProperty and are shifted down by one here.
double Cell(int fluid, int point, int column) {
    return ExtendedSaturationPoints[static_cast<std::size_t>(fluid)][static_cast<std::size_t>(point - 1)]
                                   [static_cast<std::size_t>(column - 1)];
}

TEST(ExtendedSaturationDataTest, EveryTableKeepsItsInvariants) {
    const std::vector<int> rising = {T, LnP, HL, CpV, MuV, KV};
    const std::vector<int> falling = {RhoL, LnVV, LnMuL, Sigma};
    for (int fluid = 1; fluid <= 63; ++fluid) {
        // ASSERT rather than EXPECT stops the test on a short table, before Cell reads past its
        // end.
        ASSERT_EQ(ExtendedSaturationPoints[static_cast<std::size_t>(fluid)].size(), 15u) << fluid;
        for (int point = 1; point <= 15; ++point) {
            const std::string where = "fluid " + std::to_string(fluid) + ", point " + std::to_string(point);
            for (int column : rising) {
                if (point > 1) {
                    // Strict comparison, so two equal neighbours in a rising column fail as surely
                    // as a drop.
                    EXPECT_GT(Cell(fluid, point, column), Cell(fluid, point - 1, column)) << where;
                }
            }
            for (int column : falling) {
                if (point > 1) {
                    EXPECT_LT(Cell(fluid, point, column), Cell(fluid, point - 1, column)) << where;
                }
            }
            EXPECT_GT(Cell(fluid, point, HV), Cell(fluid, point, HL)) << where;
            // Compares RhoL with exp(-LnVV) at the same point; undoing the stored logarithm is
            // what lets the two columns be compared.
            EXPECT_GT(Cell(fluid, point, RhoL), std::exp(-Cell(fluid, point, LnVV))) << where;
            // Temperatures are whole degrees; the shared-column test relies on this when it
            // matches temperatures with exact equality.
            EXPECT_EQ(Cell(fluid, point, T), std::round(Cell(fluid, point, T))) << where;
            for (int column = 1; column <= 13; ++column) {
                // T is exempt because a point at 0 °C stores exactly zero there; the one Sigma
                // exemption is checked exactly at the end of the test.
                const bool zeroAllowed = (column == T) || (fluid == 57 && point == 15 && column == Sigma);
                if (!zeroAllowed) {
                    EXPECT_NE(Cell(fluid, point, column), 0.0) << where << ", column " << column;
                }
            }
            if (!(fluid == 57 && point == 15)) {
                EXPECT_GT(Cell(fluid, point, Sigma), 0.0) << where;
            }
        }
        // the vapour enthalpy rises to one highest point and falls after it
        int top = 1;
        // Strict > keeps the first point that reaches the highest h'', so an equal value later
        // counts as not rising.
        for (int point = 2; point <= 15; ++point) {
            if (Cell(fluid, point, HV) > Cell(fluid, top, HV)) top = point;
        }
        for (int point = 2; point <= 15; ++point) {
            const bool rises = Cell(fluid, point, HV) > Cell(fluid, point - 1, HV);
            // Every step up to top must rise and none after it may; for h'' of 1, 3, 5, 4 the top
            // is point 3, points 2 and 3 rise and point 4 must not.
            EXPECT_EQ(rises, point <= top) << "fluid " << fluid << ", h'' at point " << point;
        }
    }
    EXPECT_EQ(Cell(57, 15, Sigma), 0.0);
}

TEST(ExtendedSaturationDataTest, SpecificHeatsTakeTheirLargestStepLast) {
    std::vector<int> fluids;
    for (int fluid = 1; fluid <= 11; ++fluid) fluids.push_back(fluid);
    for (int fluid = 56; fluid <= 63; ++fluid) fluids.push_back(fluid);
    for (int fluid : fluids) {
        for (int column : {CpL, CpV}) {
            // The step from point 14 to 15; it must exceed each of the thirteen earlier steps,
            // from 1→2 up to 13→14.
            const double last = std::abs(Cell(fluid, 15, column) - Cell(fluid, 14, column));
            for (int point = 2; point <= 14; ++point) {
                EXPECT_LT(std::abs(Cell(fluid, point, column) - Cell(fluid, point - 1, column)), last)
                    << "fluid " << fluid << ", column " << column << ", point " << point;
            }
        }
    }
}

// Fluids 2, 4, 5, 8 and 62 read the refrigerant tables of the same fluids; 36 and 41, 19, 26,
// 27 and 20 share columns with refrigerant tables at the temperatures of both grids.
TEST(ExtendedSaturationDataTest, TablesAndColumnsSharedWithTheRefrigerantTables) {
    // Maps each extended fluid to the refrigerant table it must equal cell for cell.
    const std::map<int, int> sameTable = {{2, 22}, {4, 16}, {5, 23}, {8, 15}, {62, 21}};
    for (const auto& [fluid, refrigerant] : sameTable) {
        const auto& points = RefrigerantSaturationPoints[static_cast<std::size_t>(refrigerant)];
        ASSERT_EQ(points.size(), 15u);
        for (int point = 1; point <= 15; ++point) {
            for (int column = 1; column <= 13; ++column) {
                EXPECT_EQ(Cell(fluid, point, column), points[static_cast<std::size_t>(point - 1)][column - 1])
                    << fluid;
            }
        }
    }
    const struct {
        int fluid;
        int refrigerant;
        std::vector<int> columns;
        int commonPoints;
    } shared[] = {
        {36, 6, {HL, HV, CpL, CpV, Sigma}, 13}, {41, 9, {HL, HV, CpL, CpV, Sigma}, 13}, {19, 3, {HL, HV}, 9},
        {26, 2, {HL, HV}, 9}, {27, 8, {HL, HV}, 7}, {20, 13, {HL, HV, Sigma}, 9},
    };
    for (const auto& s : shared) {
        int common = 0;
        // Each refrigerant row is matched by exact temperature against all 15 extended points;
        // since T rises strictly, a row matches at most one point, so common counts shared
        // temperatures.
        for (const auto& row : RefrigerantSaturationPoints[static_cast<std::size_t>(s.refrigerant)]) {
            for (int point = 1; point <= 15; ++point) {
                if (Cell(s.fluid, point, T) != row[0]) continue;
                ++common;
                for (int column : s.columns) {
                    EXPECT_EQ(Cell(s.fluid, point, column), row[static_cast<std::size_t>(column - 1)])
                        << "fluid " << s.fluid << " at " << row[0] << " °C, column " << column;
                }
            }
        }
        // The count also catches a grid that gains or loses a common temperature, e.g. fluid 27
        // and refrigerant 8 must meet at exactly 7.
        EXPECT_EQ(common, s.commonPoints) << s.fluid;
    }
}

// No saturated state (a point's thirteen values) is stored twice, in the extended tables or in
// the refrigerant tables, apart from the five tables that are the same.
TEST(ExtendedSaturationDataTest, NoPointRecursElsewhere) {
    // The refrigerant tables go in first, from index 1, so a repeat within or between them is
    // caught before the extended tables are added.
    std::set<SaturationPoint> seen;
    for (std::size_t refrigerant = 1; refrigerant < RefrigerantSaturationPoints.size(); ++refrigerant) {
        for (const auto& row : RefrigerantSaturationPoints[refrigerant]) {
            EXPECT_TRUE(seen.insert(row).second) << "refrigerant " << refrigerant;
        }
    }
    const std::set<int> sameTable = {2, 4, 5, 8, 62};
    for (int fluid = 1; fluid <= 63; ++fluid) {
        // These five would collide row for row with the refrigerant tables they equal, so they are
        // left out.
        if (sameTable.count(fluid) != 0) continue;
        for (const auto& row : ExtendedSaturationPoints[static_cast<std::size_t>(fluid)]) {
            EXPECT_TRUE(seen.insert(row).second) << "fluid " << fluid << " at " << row[0] << " °C";
        }
    }
}

// The liquid enthalpy at 0 °C of fluids 29 to 33 lies in its published span, the lowest and the
// highest at its ends.
TEST(ExtendedSaturationDataTest, LiquidEnthalpySpanOfFluids29To33) {
    std::vector<double> values;
    for (int fluid = 29; fluid <= 33; ++fluid) {
        for (int point = 1; point <= 15; ++point) {
            // T rises strictly, so each fluid gives at most one 0 °C point; the size check below
            // then requires exactly one from each of the five.
            if (Cell(fluid, point, T) == 0) values.push_back(Cell(fluid, point, HL));
        }
    }
    ASSERT_EQ(values.size(), 5u);
    // Exact equality with whole numbers, so the stored ends must carry no fraction.
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), 199146);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 204787);
}

}  // namespace
}  // namespace dravomant

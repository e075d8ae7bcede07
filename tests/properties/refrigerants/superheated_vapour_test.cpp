// The superheated-vapour look-ups of the condenser: the property entry (kind selection, the state
// each kind is read at, the medium it writes, failures as empty cells) and the vapour's rise above
// the saturated vapour, held to the tables' cells.
#include "properties/refrigerants/superheated_vapour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "properties/data/refrigerant_saturation_data.h"
#include "properties/data/superheat_tables_data.h"
#include "properties/medium.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "properties/refrigerants/superheat_grid.h"
#include "properties/refrigerants/superheat_state_tables.h"
#include "properties/refrigerants/superheat_transport_tables.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

// The grid position the locate steps of a test leave and its table look-ups read.
SuperheatGridPos& GridPos() {
    static SuperheatGridPos pos;
    return pos;
}

using PropertyFunction = ValueCell (*)(const ValueCell&, const ValueCell&, std::int16_t, const SuperheatGridPos&);

class SuperheatedVapourTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRun();
        GridPos() = {};
    }
};

// The property read straight from the tables after a locate of (tsat, t).
double Direct(PropertyFunction f, double tsat, double t, std::int16_t medium) {
    LocateSuperheatPoint(tsat, t, medium, GridPos());
    return Num(f(tsat, t, medium, GridPos()));
}

double Entry(double t1, double t2, double tsat, double medium, double kind) {
    return Num(SuperheatVapourProperty(t1, t2, tsat, medium, kind));
}

TEST_F(SuperheatedVapourTest, KindsOneToFourReadTheMeanTemperatureAndFiveTheInlet) {
    // Inlet 80 °C, condensing at 40 °C: kinds 1 to 4 at 60 °C, the enthalpy at 80 °C.
    const struct {
        double kind;
        PropertyFunction function;
        double vapour;
    } kinds[] = {
        {1, SuperheatViscosity, 60},   {2, SuperheatDensity, 60},  {3, SuperheatSpecificHeat, 60},
        {4, SuperheatConductivity, 60}, {5, SuperheatEnthalpy, 80},
    };
    for (std::int16_t medium : {1, 3, 9, 22}) {
        for (const auto& k : kinds) {
            const double expected = Direct(k.function, 40, k.vapour, medium);
            ResetRun();
            EXPECT_DOUBLE_EQ(Entry(80, 40, 40, medium, k.kind), expected) << "medium " << medium << " kind " << k.kind;
        }
    }
}

TEST_F(SuperheatedVapourTest, KindNumbersOutsideOneToFive) {
    const double viscosity = Entry(80, 40, 40, 1, 1);
    for (double kind : {0.0, 6.0, 255.0}) EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 1, kind), viscosity) << kind;
    for (double kind : {-1.0, 256.0, 40000.0}) {
        EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, 1.0, kind).IsEmpty()) << kind;
    }
    // Halves go to the even neighbour: 2.5 is the density, 3.5 the conductivity.
    EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 1, 2.5), Entry(80, 40, 40, 1, 2));
    EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 1, 3.5), Entry(80, 40, 40, 1, 4));
}

TEST_F(SuperheatedVapourTest, WaterEnthalpyAtOneBarAndTheCatalogueRow) {
    EXPECT_DOUBLE_EQ(Entry(150, 99.63, 99.63, 4, 5), 2776.4);
    EXPECT_DOUBLE_EQ(Entry(400, 99.63, 99.63, 4, 5), 3278.2);
}

TEST_F(SuperheatedVapourTest, TheMediumIsAHalfToEvenCodeAndNothingIsWrittenIntoTheRun) {
    EXPECT_DOUBLE_EQ(Entry(80, 40, 35, 2.5, 2), Entry(80, 40, 35, 2, 2));
    EXPECT_DOUBLE_EQ(Entry(80, 40, 35, 3.5, 5), Entry(80, 40, 35, 4, 5));
    // The entry locates on a grid position of its own: the run's shell medium stays as it was.
    EXPECT_EQ(dravomant::Run().Transfer.ShellMediumNo, 0);
}

TEST_F(SuperheatedVapourTest, MediaOutsideOneToTwentyThree) {
    EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 0, 2), Entry(80, 40, 40, 1, 2));
    for (double code : {24.0, 201.0, 267.0}) {
        EXPECT_DOUBLE_EQ(Entry(-70, -100, -100, code, 3), Entry(-70, -100, -100, 13, 3)) << code;
    }
    // A medium no table serves: an empty cell for every kind.
    for (double kind = 1; kind <= 5; ++kind) {
        EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, -1.0, kind).IsEmpty()) << kind;
        EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, 268.0, kind).IsEmpty()) << kind;
    }
    EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, 40000.0, 1.0).IsEmpty());
    EXPECT_TRUE(SuperheatVapourProperty("hot", 40.0, 40.0, 1.0, 1.0).IsEmpty());
}

TEST_F(SuperheatedVapourTest, AboveTheEqualRowsOfR723EveryKindIsTheSaturatedValue) {
    // A point located first must not be read for the failed state.
    Entry(80, 40, 40, 14, 2);
    const double tsat = 70;
    const ValueCell medium = ValueCell::Int16(14);
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 1), Num(SaturatedVapourViscosity(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 2), 1 / Num(SaturatedVapourSpecificVolume(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 3), Num(SaturatedVapourSpecificHeat(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 4), Num(SaturatedVapourConductivity(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 5), Num(SaturatedVapourEnthalpy(tsat, medium)) / 1000);
}

TEST_F(SuperheatedVapourTest, EmptyTemperaturesCountAsZero) {
    EXPECT_DOUBLE_EQ(Num(SuperheatVapourProperty(ValueCell(), 40.0, 10.0, 3.0, 2.0)), Entry(0, 40, 10, 3, 2));
}

double Rise(double vapour, double condensing, double medium) {
    return Num(SuperheatEnthalpyRise(vapour, condensing, medium));
}

// The rise of the vapour above the table's own saturated vapour at its condensing
// temperature, on the ammonia rows of 0 and 10 °C (cells 1605, 1657, 1705 and 1615, 1669, 1719
// kJ/kg at 0, 20, 40 and 10, 30, 50 °C): at a row, along it; between rows, between them.
TEST_F(SuperheatedVapourTest, TheRiseIsTheTablesEnthalpyAboveItsOwnSaturatedVapour) {
    struct Case {
        const char* what;
        double vapour, condensing, rise;  // °C, °C, kJ/kg
    };
    const Case cases[] = {
        {"the row of 0 °C at 40 °C: 1705 - 1605", 40, 0, 100},
        {"the row of 0 °C at 30 °C, between its columns: 1681 - 1605", 30, 0, 76},
        {"halfway between the rows of 0 and 10 °C, 40 K above: 1712 - 1610", 45, 5, 102},
        {"the vapour at the condensing temperature", 35, 35, 0},
        {"the vapour below the condensing temperature", 30, 35, 0},
        {"below the grid's first row (-60 °C) only the saturated vapour", 0, -70, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Rise(c.vapour, c.condensing, 1), c.rise, 1e-9) << c.what;
    // Water's columns hold fixed temperatures: condensing at 110 °C, between its rows of 99.63 and
    // 120.23 °C, the saturated vapour lies at column 2.42 and a vapour at 109 °C left of it, where
    // the table reads less than its own saturated vapour. It has no rise either.
    EXPECT_EQ(Rise(109, 110, 4), 0);
    EXPECT_GT(Rise(110.5, 110, 4), 0);
}

// The rise grows with the vapour's temperature from 0 at the condensing temperature, for every
// refrigerant across its condensing span (water's columns at fixed temperatures among them, where
// the saturated vapour can lie left of the saturated column), and is never below 0.
TEST_F(SuperheatedVapourTest, TheRiseGrowsWithTheVapourFromNothingAtTheCondensingTemperature) {
    const struct {
        int medium;
        double lowest, highest;
    } spans[] = {{1, -50, 80}, {3, -50, 60}, {4, 45.81, 314.48}, {5, -50, 25}, {7, -60, 86.85},
                 {14, -60, 60}, {21, -120, 10}, {22, -80, 140}};
    for (const auto& span : spans) {
        for (double condensing = span.lowest; condensing <= span.highest; condensing += 2.5) {
            EXPECT_EQ(Rise(condensing, condensing, span.medium), 0) << span.medium << " at " << condensing;
            double before = 0;
            for (double superheat = 0.01; superheat <= 100; superheat *= 1.5) {
                const double rise = Rise(condensing + superheat, condensing, span.medium);
                EXPECT_GE(rise, before) << span.medium << " at " << condensing << ", " << superheat << " K above";
                before = rise;
            }
            EXPECT_GT(before, 0) << span.medium << " at " << condensing;
        }
    }
}

// Water's columns hold fixed temperatures (100, 150, ... °C), not fixed superheats: each row is
// read at the vapour's own superheat above it, so that steam a few kelvin superheated keeps its
// rise between rows too. Against the reference equation of state (CoolProp 8.0.0, the
// superheated steam at the saturation pressure, kJ/kg): within 10 % and 0.5 kJ/kg.
TEST_F(SuperheatedVapourTest, SteamKeepsItsRiseBetweenTheRowsOfWatersFixedColumns) {
    struct Case {
        double condensing, superheat, reference;  // °C, K, kJ/kg
    };
    const Case cases[] = {
        {50, 5, 9.70},    {50, 10, 19.34},  {110, 5, 10.56},  {110, 10, 21.00},  {178, 5, 13.17},
        {178, 10, 25.90}, {183, 5, 13.46},  {183, 20, 51.48}, {250, 10, 37.49},  {250, 50, 161.57},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Rise(c.condensing + c.superheat, c.condensing, 4), c.reference, 0.1 * c.reference + 0.5)
            << c.condensing << " °C, " << c.superheat << " K";
    }
}

// Above the grid's last row the rise continues the last two rows linearly, by the cells [kJ/kg]:
// propane's rows of 70 and 80 °C hold 631, 688 and 630, 697 saturated and 20 K above, rises of 57
// and 67 at 20 K (28.5 and 33.5 at 10 K, halfway to the column), so at 20 K 67 + 10·(T − 80)/10;
// its row of 60 °C, 628 and 679, would give 51. Water's last rows, 275.64 and 295.06 °C, hold
// 2784.6, 2885.4 (300 °C) and 2758, 2786.2 (300 °C): 4.94 K above each, 4.94/24.36 of 100.8 and
// 28.2, continued to 300 °C, (300 − 275.64)/19.42 of the way from the first.
TEST_F(SuperheatedVapourTest, AboveTheLastRowTheRiseContinuesTheLastTwoRows) {
    struct Case {
        const char* what;
        int medium;
        double vapour, condensing, rise;  // °C, °C, kJ/kg
    };
    const Case cases[] = {
        {"propane at 85 °C, 20 K above: 67 + 0.5 · 10", 7, 105, 85, 72},
        {"propane at 86.85 °C, 20 K above: 67 + 0.685 · 10", 7, 106.85, 86.85, 73.85},
        {"propane at 85 °C, 10 K above: 33.5 + 0.5 · 5", 7, 95, 85, 36},
        {"propane on its last row, 20 K above", 7, 100, 80, 67},
        {"steam at 300 °C, 4.94 K above", 4, 304.94, 300,
         4.94 * 100.8 / 24.36 + (300 - 275.64) / 19.42 * (28.2 - 4.94 * 100.8 / 24.36)},
    };
    for (const Case& c : cases) EXPECT_NEAR(Rise(c.vapour, c.condensing, c.medium), c.rise, 1e-9) << c.what;
}

// The two tables' saturated vapour over each refrigerant's condensing span within the vapour
// tables' rows [kJ/kg]: the vapour tables' saturated column, straight between their rows, against
// h'' of the saturation tables. At the saturation table's points they differ by half a kJ/kg at
// most, but for water, whose rows lie between those points: at 225 °C the rows of 212.42 and
// 233.9 °C, 2798.4 and 2803.2, give 2801.211 against 2802.400. Between the points by more:
// water 1.31 (at its row of 233.9 °C), carbon dioxide 1.6, propane 4.8, every other below 0.65.
TEST_F(SuperheatedVapourTest, TheTwoTablesSaturatedVapourDifferAsTheDocsSay) {
    EXPECT_NEAR(2798.4 + (225 - 212.42) / (233.9 - 212.42) * (2803.2 - 2798.4), 2801.211, 5e-4);
    for (int medium = 1; medium <= 23; ++medium) {
        const SuperheatBlock& grid = SuperheatDataGrid[static_cast<std::size_t>(medium - 1)];
        const SuperheatBlock& enthalpy = SuperheatEnthalpyBlocks[static_cast<std::size_t>(medium - 1)];
        const auto span = CondensingSpan(static_cast<std::int16_t>(medium));
        ASSERT_TRUE(span) << medium;
        const double lowest = std::max(grid.front()[0], span->lowest);
        const double highest = std::min(grid.back()[0], span->highest);
        const auto difference = [&](double t) {  // vapour tables less saturation tables
            std::size_t r = 0;
            while (r + 2 < grid.size() && grid[r + 1][0] < t) ++r;
            const double column = enthalpy[r][0] + (t - grid[r][0]) / (grid[r + 1][0] - grid[r][0]) *
                                                       (enthalpy[r + 1][0] - enthalpy[r][0]);
            return column - Num(SaturatedVapourEnthalpy(t, MediumId{medium})) / 1000;
        };
        double atPoints = 0, anywhere = 0;
        for (const SaturationPoint& point : RefrigerantSaturationPoints[static_cast<std::size_t>(medium)]) {
            if (point[0] >= lowest && point[0] <= highest) atPoints = std::max(atPoints, std::fabs(difference(point[0])));
        }
        for (double t = lowest; t <= highest; t += 0.01) anywhere = std::max(anywhere, std::fabs(difference(t)));
        anywhere = std::max(anywhere, std::fabs(difference(highest)));
        if (medium == 4) {
            EXPECT_NEAR(difference(225), -1.189, 5e-4);
            EXPECT_NEAR(difference(175), -0.547, 5e-4);
            EXPECT_NEAR(atPoints, 1.189, 5e-4);
            EXPECT_NEAR(anywhere, 1.307, 5e-4);
            continue;
        }
        EXPECT_LE(atPoints, 0.5 + 1e-9) << medium;
        if (medium == 5) {
            EXPECT_NEAR(anywhere, 1.6, 0.05) << "carbon dioxide";
        } else if (medium == 7) {
            EXPECT_NEAR(anywhere, 4.8, 0.05) << "propane";
        } else {
            EXPECT_LT(anywhere, 0.65) << medium;
        }
    }
}

TEST_F(SuperheatedVapourTest, TheRiseOfAMediumNoTableServesIsEmpty) {
    for (const double medium : {-1.0, 268.0, 40000.0}) {
        EXPECT_TRUE(SuperheatEnthalpyRise(50, 35, medium).IsEmpty()) << medium;
    }
}

}  // namespace
}  // namespace dravomant

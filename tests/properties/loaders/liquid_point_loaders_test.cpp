// The liquid point loaders: what each one writes into a fluid data table and what it leaves, the
// kinds of the cells, the published rows, the trends of every run and the agreement of the
// refrigerant runs with the saturation tables.
#include "properties/loaders/liquid_point_loaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "properties/data/refrigerant_saturation_data.h"
#include "properties/loaders/fluid_data_table_test_support.h"

namespace dravomant {
namespace {

using testing_support::ExpectEmpty;
using testing_support::ExpectInt16;
using testing_support::ExpectNumber;
using testing_support::FreshTable;

constexpr int kLastPoint = 324;

TEST(LiquidPointLoadersTest, ThreeLoadersInOrderBuildThePointTable) {
    auto table = FreshTable();
    LoadLiquidPointTable1(*table);
    LoadLiquidPointTable2(*table);
    LoadLiquidPointTable3(*table);

    // Entry 324: fluid 29 at 160 °C, the last published row.
    ExpectInt16(FluidDataCell(*table, 324, 0), 324);
    ExpectInt16(FluidDataCell(*table, 324, 1), 29);
    ExpectInt16(FluidDataCell(*table, 324, 2), 160);
    // Past the points: field 0 never written, fields 1 to 20 hold the clear.
    for (int entry = kLastPoint + 1; entry <= kFluidDataLastEntry; ++entry) {
        ExpectEmpty(FluidDataCell(*table, entry, 0));
        for (int field = 1; field <= kFluidDataLastField; ++field) ExpectInt16(FluidDataCell(*table, entry, field), 0);
    }
    for (int field = 0; field <= kFluidDataLastField; ++field) ExpectEmpty(FluidDataCell(*table, 0, field));
    for (int entry = 1; entry <= kLastPoint; ++entry) {
        ExpectInt16(FluidDataCell(*table, entry, 0), entry);
        for (int field = 7; field <= kFluidDataLastField; ++field) ExpectInt16(FluidDataCell(*table, entry, field), 0);
    }
}

// Which entries hold a point after one loader alone on a fresh table; every other cell stays empty.
struct SingleLoaderCase {
    const char* name;
    void (*load)(FluidDataTable&);
    int firstEntry;
    int lastEntry;
    bool clears;  // fields 1 to 20 of entries 1 to 500 cleared first
};

TEST(LiquidPointLoadersTest, EachLoaderAloneWritesOnlyItsEntries) {
    const SingleLoaderCase cases[] = {
        {"table 1 clears the whole table and writes entries 1 to 100", LoadLiquidPointTable1, 1, 100, true},
        {"table 2 writes entries 101 to 200 and clears nothing", LoadLiquidPointTable2, 101, 200, false},
        {"table 3 writes entries 201 to 324 and clears nothing", LoadLiquidPointTable3, 201, 324, false},
    };
    const auto whole = testing_support::PointTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = FreshTable();
        c.load(*table);
        for (int field = 0; field <= kFluidDataLastField; ++field) ExpectEmpty(FluidDataCell(*table, 0, field));
        for (int entry = 1; entry <= kFluidDataLastEntry; ++entry) {
            const bool written = entry >= c.firstEntry && entry <= c.lastEntry;
            for (int field = 0; field <= kFluidDataLastField; ++field) {
                const ValueCell& cell = FluidDataCell(*table, entry, field);
                if (written && field <= 6) {
                    testing_support::ExpectSameCell(cell, FluidDataCell(*whole, entry, field));
                } else if (c.clears && field >= 1) {
                    ExpectInt16(cell, 0);
                } else {
                    ExpectEmpty(cell);
                }
            }
        }
    }
}

// The fluid and temperatures that a loader alone puts into a run of entries.
struct RunSliceCase {
    const char* name;
    void (*load)(FluidDataTable&);
    int firstEntry;
    int fluid;
    std::vector<double> temperatures;
};

TEST(LiquidPointLoadersTest, SplitRunsFallToTheirLoaders) {
    const RunSliceCase cases[] = {
        {"table 1 alone holds fluid 16's first six points", LoadLiquidPointTable1, 95, 16, {-60, -50, -40, -30, -20, -10}},
        {"table 2 alone starts with fluid 16's last seven points", LoadLiquidPointTable2, 101, 16, {0, 10, 20, 30, 40, 50, 60}},
        {"table 3 alone starts with fluid 28 from 80 °C", LoadLiquidPointTable3, 201, 28,
         {80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = FreshTable();
        c.load(*table);
        const int past = c.firstEntry + static_cast<int>(c.temperatures.size());
        for (std::size_t i = 0; i < c.temperatures.size(); ++i) {
            const int entry = c.firstEntry + static_cast<int>(i);
            ExpectInt16(FluidDataCell(*table, entry, 1), c.fluid);
            ExpectNumber(FluidDataCell(*table, entry, 2), c.temperatures[i]);
        }
        EXPECT_NE(FluidDataCell(*table, past, 1).RawNumber(), c.fluid) << "the run ends at entry " << past - 1;
    }
}

TEST(LiquidPointLoadersTest, NoFluidNumberFromTwoToEight) {
    auto table = testing_support::PointTable();
    for (int entry = 1; entry <= kLastPoint; ++entry) {
        const double fluid = FluidDataCell(*table, entry, 1).RawNumber();
        EXPECT_TRUE(fluid == 1 || (fluid >= 9 && fluid <= 34)) << "entry " << entry << ": fluid " << fluid;
    }
}

TEST(LiquidPointLoadersTest, PublishedRowsAndCellsAreStoredExactlyWithTheirKinds) {
    auto table = testing_support::PointTable();
    struct Row {
        int entry;
        int fluid;
        double t, lnViscosity, density, heatCapacity, conductivity;
    };
    const Row rows[] = {
        {1, 9, -50, -8.0130901, 702, 4344, 0.6218},
        {39, 1, 0, -6.3241998, 999.8, 4229, 0.561},
        {74, 11, -123.15, -7.3217567, 667.8, 2000, 0.1909},
        {149, 26, -20, 0.0953102, 1056, 1420, 0.136},
        {324, 29, 160, -2.8333524, 806.1, 2483.6, 0.132},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entry);
        ExpectInt16(FluidDataCell(*table, r.entry, 1), r.fluid);
        ExpectNumber(FluidDataCell(*table, r.entry, 2), r.t);
        ExpectNumber(FluidDataCell(*table, r.entry, 3), r.lnViscosity);
        ExpectNumber(FluidDataCell(*table, r.entry, 4), r.density);
        ExpectNumber(FluidDataCell(*table, r.entry, 5), r.heatCapacity);
        ExpectNumber(FluidDataCell(*table, r.entry, 6), r.conductivity);
    }
    // Kinds: whole values are 16-bit integers, fractions doubles.
    ExpectInt16(FluidDataCell(*table, 1, 4), 702);
    EXPECT_EQ(FluidDataCell(*table, 2, 4).Kind(), CellKind::Number);
    EXPECT_EQ(FluidDataCell(*table, 2, 4).RawNumber(), 689.9);
    EXPECT_EQ(FluidDataCell(*table, 74, 2).Kind(), CellKind::Number);
    EXPECT_NEAR(std::exp(FluidDataCell(*table, 149, 3).RawNumber()), 1.1, 1e-7);
    // Water (fluid 1): heat capacity at 25, 35 and 50 °C, conductivity at its 125 °C maximum.
    ExpectInt16(FluidDataCell(*table, 40, 5), 4183);
    ExpectInt16(FluidDataCell(*table, 41, 5), 4183);
    ExpectInt16(FluidDataCell(*table, 42, 5), 4182);
    ExpectNumber(FluidDataCell(*table, 45, 6), 0.6836);
    // Fluid 28: the same conductivity at its last two points, 280 and 300 °C.
    ExpectNumber(FluidDataCell(*table, 211, 6), 0.1558);
    ExpectNumber(FluidDataCell(*table, 212, 6), 0.1558);
}

TEST(LiquidPointLoadersTest, RunWithoutSourceHoldsEmptyPropertiesNotZero) {
    auto table = testing_support::PointTable();
    // Fluid 26 beyond its published first row: no reference source identifies it.
    for (int entry = 150; entry <= 157; ++entry) {
        for (int field = 3; field <= 6; ++field) ExpectEmpty(FluidDataCell(*table, entry, field));
    }
    // Fluid 28 keeps its two published conductivities and nothing else.
    ExpectEmpty(FluidDataCell(*table, 211, 3));
    ExpectEmpty(FluidDataCell(*table, 210, 6));
}

// The trend of one property along the rising temperatures of every run, with the exceptions the
// published data carry: water's heat capacity falls to 50 °C and its conductivity peaks at
// 125 °C; fluid 28's conductivity is flat over its last two points; fluids 33 and 34 (aqueous)
// gain conductivity with temperature; and two published saturation cells step against their run
// (fluid 9's conductivity at -50 °C, fluid 14's heat capacity at -70 °C).
enum class Trend { Falls, Rises };

Trend ExpectedTrend(int fluid, int field, double t) {
    if (field == 3 || field == 4) return Trend::Falls;
    if (field == 5) return fluid == 1 && t < 50 ? Trend::Falls : Trend::Rises;
    if (fluid == 33 || fluid == 34) return Trend::Rises;
    if (fluid == 1 && t < 125) return Trend::Rises;
    return Trend::Falls;
}

bool PublishedStep(int fluid, int field, double t) {
    return (fluid == 9 && field == 6 && t == -50) || (fluid == 14 && field == 5 && t == -70) ||
           (fluid == 1 && field == 5 && t == 25) || (fluid == 28 && field == 6 && t == 280);
}

TEST(LiquidPointLoadersTest, EveryRunRisesInTemperatureAndFollowsItsPropertyTrends) {
    auto table = testing_support::PointTable();
    for (int entry = 1; entry < kLastPoint; ++entry) {
        const int fluid = static_cast<int>(FluidDataCell(*table, entry, 1).RawNumber());
        if (FluidDataCell(*table, entry + 1, 1).RawNumber() != fluid) continue;
        const double t = FluidDataCell(*table, entry, 2).RawNumber();
        EXPECT_GT(FluidDataCell(*table, entry + 1, 2).RawNumber(), t) << "fluid " << fluid << " entry " << entry;
        for (int field = 3; field <= 6; ++field) {
            const ValueCell& here = FluidDataCell(*table, entry, field);
            const ValueCell& next = FluidDataCell(*table, entry + 1, field);
            if (here.IsEmpty() || next.IsEmpty() || PublishedStep(fluid, field, t)) continue;
            const bool rises = next.RawNumber() > here.RawNumber();
            const bool falls = next.RawNumber() < here.RawNumber();
            EXPECT_TRUE(ExpectedTrend(fluid, field, t) == Trend::Rises ? rises : falls)
                << "fluid " << fluid << " field " << field << " from " << t << " °C";
        }
    }
}

// Runs 1 to 12 against refrigerants 1 to 12: the first entry of each run, the refrigerant and
// which properties this table shares with it.
struct SaturationRun {
    int firstEntry;
    int fluid;
    int refrigerant;
    int points;
    bool sharesHeatCapacity;
    bool sharesTransport;
};

TEST(LiquidPointLoadersTest, RefrigerantRunsAgreeWithTheSaturationTablesAtTheCoarserResolution) {
    const SaturationRun runs[] = {
        {1, 9, 1, 14, true, true},     {15, 13, 2, 12, true, true},   {27, 12, 3, 12, true, true},
        {39, 1, 4, 14, true, true},    {53, 10, 5, 8, true, true},    {61, 15, 6, 13, false, true},
        {74, 11, 7, 12, true, true},   {86, 14, 8, 9, true, true},    {95, 16, 9, 13, false, true},
        {108, 18, 10, 13, false, true}, {121, 17, 11, 13, false, true}, {134, 19, 12, 15, false, false},
    };
    auto table = testing_support::PointTable();
    for (const auto& run : runs) {
        SCOPED_TRACE(run.fluid);
        const auto& points = RefrigerantSaturationPoints[static_cast<std::size_t>(run.refrigerant)];
        for (int i = 0; i < run.points; ++i) {
            const int entry = run.firstEntry + i;
            const auto& saturated = points[static_cast<std::size_t>(i)];
            ExpectInt16(FluidDataCell(*table, entry, 1), run.fluid);
            EXPECT_EQ(FluidDataCell(*table, entry, 2).RawNumber(), saturated[0]);
            // Density to this table's 0.1 kg/m³.
            EXPECT_NEAR(FluidDataCell(*table, entry, 4).RawNumber(), saturated[2], 0.05 + 1e-9);
            if (run.sharesHeatCapacity) {
                // To the saturation table's whole J/(kg K) (0.1 for refrigerant 8).
                const double half = run.refrigerant == 8 ? 0.05 : 0.5;
                EXPECT_NEAR(FluidDataCell(*table, entry, 5).RawNumber(), saturated[6], half + 1e-9);
            }
            if (run.sharesTransport) {
                // ln μ to the saturation table's 5 decimals, conductivity to this table's 4.
                EXPECT_NEAR(FluidDataCell(*table, entry, 3).RawNumber(), saturated[8], 0.5e-5 + 1e-12);
                EXPECT_NEAR(FluidDataCell(*table, entry, 6).RawNumber(), saturated[10], 0.5e-4 + 1e-12);
            }
        }
    }
}

}  // namespace
}  // namespace dravomant

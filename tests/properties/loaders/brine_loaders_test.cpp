// The brine loaders: the state rules they share with the liquid point loaders, the published
// entries and their cell kinds, the water sets, and the physical order of the generated entries.
#include "properties/loaders/brine_loaders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "properties/loaders/fluid_data_table_test_support.h"
#include "properties/loaders/liquid_point_loaders.h"

namespace dravomant {
namespace {

using testing_support::ExpectEmpty;
using testing_support::ExpectInt16;
using testing_support::ExpectNumber;
using testing_support::ExpectSameTable;
using testing_support::FreshTable;
using testing_support::PointTable;

using Loader = void (*)(FluidDataTable&);

// Pairs a loader with the name shown in failure traces and the number of head entries it fills
// from entry 1. The point loaders reuse it with a count of 0, which no test here reads.
struct NamedLoader {
    const char* name;
    Loader load;
    // The number of entries that get a concentration or grade in field 1 and a freezing point in
    // field 2. It matches the length of each set's freezing point list, for example 11 for both
    // glycol sets.
    int entries;
};

// The per-loader test, the twice-loaded test and the physical-order test all iterate this array,
// so a loader added here is checked by all three.
const NamedLoader kBrineLoaders[] = {
    {"LoadBrineSet0To35", LoadBrineSet0To35, 8},     {"LoadBrineSetA0To100", LoadBrineSetA0To100, 11},
    {"LoadBrineSetB0To100", LoadBrineSetB0To100, 11}, {"LoadBrineSet40To100", LoadBrineSet40To100, 7},
    {"LoadBrineSet0To50", LoadBrineSet0To50, 6},     {"LoadBrineGradesA", LoadBrineGradesA, 6},
    {"LoadBrineGradesB", LoadBrineGradesB, 6},       {"LoadBrineGradesC", LoadBrineGradesC, 6},
};

// p(t) = c3·t³ + c2·t² + c1·t + c0 from the four fields that start at `first`.
double Cubic(const FluidDataTable& table, int entry, int first, double t) {
    // Reads fields first to first+3 as the cubic, square, linear and constant coefficients and
    // evaluates them by Horner's rule. Example: water's density group (fields 7 to 10) at t = 20
    // gives -0.0051 - 0.9684 - 3.6434 + 1001.86 ≈ 997.24.
    const auto& row = table[static_cast<std::size_t>(entry)];
    const auto c = [&](int k) { return row[static_cast<std::size_t>(first + k)].RawNumber(); };
    return ((c(0) * t + c(1)) * t + c(2)) * t + c(3);
}

// The first field of each four-field coefficient group: viscosity 3–6, density 7–10, heat capacity
// 11–14 and conductivity 15–18. The last field of each group is the constant term, which is why
// partly given entries publish fields 6, 10, 14 and 18.
constexpr int kViscosity = 3, kDensity = 7, kHeatCapacity = 11, kConductivity = 15;

// Starting from the full point table shows that the clear reaches only entries 1 to 20. Field 0
// keeps the point numbers, every written entry has fields 1 to 18 set, and every other cell from
// field 1 on in entries 1 to 20 becomes the integer 0. This includes the fields past 18 of written
// entries.
TEST(BrineLoadersTest, EachLoaderWritesItsEntriesAndClearsTheRestOfTheHead) {
    for (const auto& loader : kBrineLoaders) {
        SCOPED_TRACE(loader.name);
        auto table = PointTable();
        // A second point table built the same way, left unloaded as the reference for entries 21
        // onward.
        const auto points = PointTable();
        loader.load(*table);
        for (int entry = 1; entry <= 20; ++entry) {
            // Field 0 keeps the entry numbers of the points.
            ExpectInt16(FluidDataCell(*table, entry, 0), entry);
            for (int field = 1; field <= kFluidDataLastField; ++field) {
                const ValueCell& cell = FluidDataCell(*table, entry, field);
                // Example: for LoadBrineSet0To50 (6 entries), entry 6 field 18 may be a number or
                // empty, while entry 7 field 1 must be the integer 0.
                if (entry <= loader.entries && field <= 18) {
                    // Fields 1 and 2 must hold numbers. From field 3 on, an empty cell stands for
                    // a coefficient that no source gives.
                    EXPECT_TRUE(cell.IsNumber() || (field >= 3 && cell.IsEmpty())) << entry << "/" << field;
                } else {
                    ExpectInt16(cell, 0);
                }
            }
        }
        // Entries 21 to 500 and entry 0 untouched.
        for (int entry = 21; entry <= kFluidDataLastEntry; ++entry) {
            for (int field = 0; field <= kFluidDataLastField; ++field) {
                // Kind and value must both match, so rewriting the same number as a different cell
                // kind would also fail.
                testing_support::ExpectSameCell(FluidDataCell(*table, entry, field), FluidDataCell(*points, entry, field));
            }
        }
        // Entry 0 is empty in the point table too, and no loader may write it.
        for (int field = 0; field <= kFluidDataLastField; ++field) ExpectEmpty(FluidDataCell(*table, 0, field));
    }
}

// Load sequences on a fresh table and what they must leave.
struct SequenceCase {
    const char* name;
    std::vector<Loader> sequence;
    // Runs after the whole sequence has been applied and makes its own assertions.
    std::function<void(const FluidDataTable&)> check;
};

TEST(BrineLoadersTest, LoadSequencesFollowTheStateRules) {
    const SequenceCase cases[] = {
        {"table 1 after a brine loader leaves no coefficient: the table of table 1 alone",
         {LoadBrineSetA0To100, LoadLiquidPointTable1},
         [](const FluidDataTable& table) {
             // LoadLiquidPointTable1 clears fields 1 onward of every entry, so nothing of set A
             // survives. Comparing against table 1 loaded alone checks kinds as well as values.
             auto alone = FreshTable();
             LoadLiquidPointTable1(*alone);
             ExpectSameTable(table, *alone);
         }},
        {"set A then grades B leaves entries 7 to 11 at the integer 0",
         {LoadBrineSetA0To100, LoadBrineGradesB},
         [](const FluidDataTable& table) {
             // Set A fills 11 entries and grades B only 6. Entries 7 to 11 therefore show that
             // grades B clears the whole head before writing. Field 0 stays empty because no brine
             // loader writes it.
             for (int entry = 7; entry <= 11; ++entry) {
                 ExpectEmpty(FluidDataCell(table, entry, 0));
                 for (int field = 1; field <= kFluidDataLastField; ++field) {
                     ExpectInt16(FluidDataCell(table, entry, field), 0);
                 }
             }
         }},
        {"a brine loader on a fresh table writes neither field 0 nor entry 21",
         {LoadBrineSet0To35},
         [](const FluidDataTable& table) {
             const FluidDataTable& t = table;
             // On a fresh table, field 0 of the head and all of entry 21 stay empty. Entries 9 to
             // 20, past set 0 to 35's eight entries, hold the integer clear.
             for (int entry = 1; entry <= 20; ++entry) ExpectEmpty(FluidDataCell(t, entry, 0));
             for (int field = 0; field <= kFluidDataLastField; ++field) ExpectEmpty(FluidDataCell(t, 21, field));
             for (int entry = 9; entry <= 20; ++entry) {
                 for (int field = 1; field <= kFluidDataLastField; ++field) ExpectInt16(FluidDataCell(t, entry, field), 0);
             }
         }},
        {"set 40 to 100 starts with the 40 % brine, not water",
         {LoadBrineSet40To100},
         [](const FluidDataTable& table) {
             const FluidDataTable& t = table;
             // 40 is whole, so it is stored as a 16-bit integer, while -14.05 is stored as a
             // double.
             ExpectInt16(FluidDataCell(t, 1, 1), 40);
             ExpectNumber(FluidDataCell(t, 1, 2), -14.05);
             // All seven concentrations are non-zero, so this set contains no water entry.
             for (int entry = 1; entry <= 7; ++entry) EXPECT_NE(FluidDataCell(t, entry, 1).RawNumber(), 0);
         }},
        {"after the point loaders, entry 1 keeps 1 in field 0 and holds water in fields 1 to 18",
         {LoadLiquidPointTable1, LoadLiquidPointTable2, LoadLiquidPointTable3, LoadBrineGradesA},
         [](const FluidDataTable& table) {
             const FluidDataTable& t = table;
             // The point loaders set field 0 of entry 1, and the brine loader keeps it. Field 1 =
             // 0 and field 6 = -6.33821, water's ln viscosity constant, show the shared water
             // entry.
             ExpectInt16(FluidDataCell(t, 1, 0), 1);
             ExpectInt16(FluidDataCell(t, 1, 1), 0);
             ExpectNumber(FluidDataCell(t, 1, 6), -6.33821);
             // Entry 21 lies past the 20 cleared head entries, so the point written there by the
             // point loaders is left in place.
             ExpectInt16(FluidDataCell(t, 21, 1), 13);  // fluid 13's seventh point survives
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = FreshTable();
        // Each case starts from a fresh table, so the cases share no state, and the loaders run in
        // the listed order.
        for (Loader load : c.sequence) load(*table);
        c.check(*table);
    }
}

// A loader clears and then rewrites, so applying it twice to the mixed table must give the same
// kinds and values as applying it once. This holds for the brine and point loaders alike.
TEST(BrineLoadersTest, EveryLoaderTwiceLeavesTheTableOfOnce) {
    const NamedLoader pointLoaders[] = {{"LoadLiquidPointTable1", LoadLiquidPointTable1, 0},
                                        {"LoadLiquidPointTable2", LoadLiquidPointTable2, 0},
                                        {"LoadLiquidPointTable3", LoadLiquidPointTable3, 0}};
    std::vector<NamedLoader> all(std::begin(kBrineLoaders), std::end(kBrineLoaders));
    all.insert(all.end(), std::begin(pointLoaders), std::end(pointLoaders));
    for (const auto& loader : all) {
        SCOPED_TRACE(loader.name);
        auto once = PointTable();
        LoadBrineSet0To50(*once);  // a mixed table: points with a brine set at its head
        auto twice = PointTable();
        LoadBrineSet0To50(*twice);
        // Both tables start identical. `once` gets one call here, `twice` gets two below.
        loader.load(*once);
        loader.load(*twice);
        loader.load(*twice);
        ExpectSameTable(*twice, *once);
    }
}

// A published entry: its loader, entry number, field 1, field 2 and sixteen coefficients.
struct PublishedEntry {
    Loader load;
    int entry;
    double field1;
    // Field 2. The freezing point test also requires it to be at or below zero.
    double freezingPoint;
    // Fields 3 to 18 in group order (viscosity, density, heat capacity, conductivity), each group
    // starting with its cubic term.
    std::array<double, 16> coefficients;
};

constexpr std::array<double, 16> kSharedWater = {
    -3.66562e-7, 0.000157877, -0.0305041, -6.33821, -6.42138e-7, -0.00242099, -0.182171, 1001.86,
    -1.11863e-6, 0.0161979,   -1.72027,   4219.25,  6.30283e-10, -6.7389e-6,  0.0017829, 0.56979};

// ExpectNumber also pins the kind. Whole values, such as the 0 coefficients of set 40 to 100 and
// grades C's density constant 1000, must be 16-bit integers, and fractions must be doubles. The
// first row is grades C's own water entry, not the shared one.
TEST(BrineLoadersTest, PublishedEntriesAreStoredExactlyWithTheKindsOfTheirValues) {
    const PublishedEntry entries[] = {
        {LoadBrineGradesC, 1, 0, 0, {7.8704e-7, 0.000187196, -0.0331695, -6.32554, 0.000333333, -0.02, 0.166667, 1000,
                                     -0.0015, 0.12, -3.55, 4217, -3.33333e-7, 0.00001, 0.0017333, 0.562}},
        {LoadBrineSet0To35, 7, 30, -46, {-1.80987e-6, 0.000426642, -0.0406378, -5.06777, 8.19467e-7, -0.000940147,
                                         -0.481412, 1292.25, -5.34843e-7, 0.0000766832, 2.82898, 2712.73,
                                         -1.65615e-11, -5.4671e-6, 0.0016555, 0.52887}},
        {LoadBrineSetA0To100, 6, 50, -37, {-1.1433e-6, 0.000311986, -0.0442263, -11.694, -5.00889e-8, -0.00161909,
                                           -0.444179, 1069.35, -6.47264e-6, -0.00269121, 4.63227, 3218.63,
                                           -1.11305e-11, 1.1775e-8, -0.00018165, 0.421}},
        {LoadBrineSetB0To100, 6, 50, -33.5, {-1.15994e-6, 0.000393825, -0.059337, -10.8764, -8.69007e-8, -0.00147822,
                                             -0.560471, 1050.37, -4.7306e-7, 0.000341774, 3.1854, 3538.1,
                                             2.16949e-10, -5.4506e-8, -0.000090676, 0.38108}},
        {LoadBrineSet40To100, 1, 40, -14.05, {-0.000166175, 0.00201525, 0, -5.9145, -0.00125, 0.0075, 0, 1131,
                                              0.0126667, -0.133333, 0, 3301, 5.08333e-6, -0.000049167, 0, 0.517}},
        {LoadBrineSet0To50, 4, 30, -20.8, {-2.05847e-6, 0.000257826, -0.0293484, -6.01205, 3.52986e-18, -4.82799e-16,
                                           -0.4, 1190.1, 3.43186e-18, -2.49536e-16, 1.89, 3168.02, 3.108e-9,
                                           -4.1958e-7, 0.0013326, 0.4896}},
        {LoadBrineGradesA, 3, 2, -30, {-3.81663e-6, 0.000185995, -0.0264663, -5.78601, -0.0000543901, -0.00137529,
                                       -0.458197, 1257.88, 0.00049728, 0.00979021, 2.14841, 2781.79, -4.662e-7,
                                       -0.000013986, 0.0020117, 0.50119}},
        {LoadBrineGradesB, 4, 3, -40, {-2.37323e-6, 0.00029745, -0.0283303, -5.42694, -6.82566e-19, -3.40474e-16, -0.4,
                                       1344, -3.59245e-18, -1.37057e-15, 1, 2680, 1.68396e-21, -8.7121e-20, 0.0011,
                                       0.469}},
        {LoadBrineGradesC, 2, 1, -10, {4.05655e-6, 0.000158093, -0.0376873, -5.88005, 3.92131e-16, -1.09675e-14, -0.2,
                                       1090, 7.33889e-16, -0.015, 2.05, 3542, 3.05936e-20, -1.0932e-18, 0.0015,
                                       0.514}},
    };
    for (const auto& published : entries) {
        SCOPED_TRACE(testing::Message() << "entry " << published.entry << ", field 1 " << published.field1);
        auto table = FreshTable();
        published.load(*table);
        ExpectNumber(FluidDataCell(*table, published.entry, 1), published.field1);
        ExpectNumber(FluidDataCell(*table, published.entry, 2), published.freezingPoint);
        for (int c = 0; c < 16; ++c) {
            ExpectNumber(FluidDataCell(*table, published.entry, 3 + c), published.coefficients[static_cast<std::size_t>(c)]);
        }
    }
}

// Entries with only some coefficients published must still store those constants at the last field
// of their group.
TEST(BrineLoadersTest, PublishedConstantsOfPartlyGivenEntriesAreKept) {
    struct Constant {
        Loader load;
        int entry;
        int field;
        double value;
    };
    const Constant constants[] = {
        {LoadBrineSet0To35, 2, 10, 1042.78},   {LoadBrineSet0To35, 2, 14, 3869.42}, {LoadBrineSet0To35, 2, 18, 0.5521},
        {LoadBrineSetA0To100, 3, 10, 1031.03}, {LoadBrineSetA0To100, 3, 14, 3888.19},
        {LoadBrineSetA0To100, 11, 6, -2.82399}, {LoadBrineSetB0To100, 11, 6, -1.32411},
        // ln ν constants of the 10 % and 90 % glycol entries.
        {LoadBrineSetA0To100, 2, 6, -13.0906},  {LoadBrineSetB0To100, 2, 6, -12.8464},
        {LoadBrineSetA0To100, 10, 6, -10.2624}, {LoadBrineSetB0To100, 10, 6, -8.98476},
    };
    for (const auto& c : constants) {
        auto table = FreshTable();
        c.load(*table);
        ExpectNumber(FluidDataCell(*table, c.entry, c.field), c.value);
    }
}

TEST(BrineLoadersTest, FreezingPointsAsPublishedAndNeverAboveZero) {
    struct Set {
        Loader load;
        std::vector<double> freezingPoints;
    };
    const Set sets[] = {
        {LoadBrineSet0To35, {0, -2.4, -5.4, -10.3, -18, -29.4, -46, -37.2}},
        {LoadBrineSetA0To100, {0, -4.86, -8.9, -15.8, -24.7, -37, -52.04, -68, -46, -29.8, -11}},
        {LoadBrineSetB0To100, {0, -3.4, -7.3, -13, -21.5, -33.5, -51.1, -60, -60, -60, -60}},
        {LoadBrineSet40To100, {-14.05, -18.93, -24.93, -32.05, -40.29, -49.64, -60.12}},
        {LoadBrineSet0To50, {0, -3.2, -11, -20.8, -35, -60}},
        {LoadBrineGradesA, {0, -20, -30, -40, -45, -50}},  // grade 5: its series' -50 °C
        {LoadBrineGradesB, {0, -20, -30, -40, -50, -60}},
        {LoadBrineGradesC, {0, -10, -20, -30, -40, -55}},
    };
    for (const auto& set : sets) {
        auto table = FreshTable();
        set.load(*table);
        for (std::size_t i = 0; i < set.freezingPoints.size(); ++i) {
            // List index 0 corresponds to entry 1, so each list's length equals its loader's entry
            // count.
            const int entry = static_cast<int>(i) + 1;
            SCOPED_TRACE(entry);
            ExpectNumber(FluidDataCell(*table, entry, 2), set.freezingPoints[i]);
            // The sign rule is checked on its own, so a list edited to a value above zero still
            // fails.
            EXPECT_LE(FluidDataCell(*table, entry, 2).RawNumber(), 0);
        }
    }
}

// All six must write the same entry 1. Evaluating the cubics at 20 °C ties the stored coefficients
// to water's known properties within the given tolerances.
TEST(BrineLoadersTest, SharedWaterSetIsEntryOneOfSixLoadersAndGivesWaterAtTwentyDegrees) {
    const Loader shared[] = {LoadBrineSet0To35, LoadBrineSetA0To100, LoadBrineSetB0To100,
                             LoadBrineSet0To50, LoadBrineGradesA,    LoadBrineGradesB};
    for (Loader load : shared) {
        auto table = FreshTable();
        load(*table);
        ExpectInt16(FluidDataCell(*table, 1, 1), 0);
        ExpectInt16(FluidDataCell(*table, 1, 2), 0);
        for (int c = 0; c < 16; ++c) ExpectNumber(FluidDataCell(*table, 1, 3 + c), kSharedWater[static_cast<std::size_t>(c)]);
        // For water, the viscosity group holds ln μ, so exp gives Pa·s directly: exp(-6.8881) ≈
        // 0.00102.
        EXPECT_NEAR(std::exp(Cubic(*table, 1, kViscosity, 20)), 0.00102, 0.000005);
        EXPECT_NEAR(Cubic(*table, 1, kDensity, 20), 997.2, 0.05);
        EXPECT_NEAR(Cubic(*table, 1, kHeatCapacity, 20), 4191, 0.5);
        EXPECT_NEAR(Cubic(*table, 1, kConductivity, 20), 0.603, 0.0005);
    }
    auto own = FreshTable();
    // Grades C writes its own water entry, with field 1 still 0 but with different coefficients.
    // Its whole constants 1000 and 4217 are stored as 16-bit integers.
    LoadBrineGradesC(*own);
    ExpectInt16(FluidDataCell(*own, 1, 1), 0);
    EXPECT_NE(FluidDataCell(*own, 1, 3).RawNumber(), kSharedWater[0]);
    ExpectInt16(FluidDataCell(*own, 1, 10), 1000);
    ExpectInt16(FluidDataCell(*own, 1, 14), 4217);
}

// Beyond every source an entry keeps its freezing point and its published cells (the ln ν
// constant of the 90 % glycols); every other coefficient cell is empty.
TEST(BrineLoadersTest, EntriesBeyondEverySourceKeepTheirFreezingPointAndEmptyCoefficients) {
    struct Beyond {
        Loader load;
        std::vector<int> entries;
    };
    const Beyond cases[] = {
        {LoadBrineSet0To35, {8}},            // 35 %
        {LoadBrineSetA0To100, {8, 9, 10}},   // 70 to 90 %
        {LoadBrineSetB0To100, {8, 9, 10}},   // 70 to 90 %
        {LoadBrineGradesB, {2, 3, 5, 6}},    // grades 1, 2, 4, 5
    };
    for (const auto& c : cases) {
        auto table = FreshTable();
        c.load(*table);
        for (int entry : c.entries) {
            SCOPED_TRACE(entry);
            // The freezing point is still published even where no coefficients are.
            EXPECT_TRUE(FluidDataCell(*table, entry, 2).IsNumber());
            for (int field = 3; field <= 18; ++field) {
                // Only entry 10 of sets A and B holds a published cell here, the 90 % ln ν
                // constant. Grades B is excluded explicitly, and set 0 to 35 lists only entry 8.
                const bool publishedConstant = entry == 10 && field == 6 && c.load != LoadBrineGradesB;
                if (!publishedConstant) ExpectEmpty(FluidDataCell(*table, entry, field));
            }
        }
    }
}

// Dynamic viscosity [Pa·s] at t of an entry of sets A and B: the 10 % to 90 % entries carry
// ln ν [m²/s], turned into μ with the entry's own density.
double GlycolViscosity(const FluidDataTable& table, int entry, double t) {
    const double concentration = table[static_cast<std::size_t>(entry)][1].RawNumber();
    const double value = std::exp(Cubic(table, entry, kViscosity, t));
    // The 10 % to 90 % entries (bounds included) hold ln ν, while 0 % and 100 % hold ln μ.
    // Example: set A's 50 % entry at 20 °C gives exp(-12.463) ≈ 3.87e-6 m²/s × 1059.8 kg/m³ ≈
    // 0.0041 Pa·s.
    const bool kinematic = concentration >= 10 && concentration <= 90;
    return kinematic ? value * Cubic(table, entry, kDensity, t) : value;
}

// Water (entry 1) and pure glycol (entry 11) bound every solution. Entries without a viscosity
// cubic are skipped, and `previous` keeps the last checked value, so the rise is tested across the
// gap.
TEST(BrineLoadersTest, GlycolViscositiesRiseWithConcentrationBetweenWaterAndPureGlycol) {
    for (Loader load : {LoadBrineSetA0To100, LoadBrineSetB0To100}) {
        auto table = FreshTable();
        load(*table);
        const double water = GlycolViscosity(*table, 1, 20);
        const double glycol = GlycolViscosity(*table, 11, 20);
        double previous = water;
        for (int entry = 2; entry <= 10; ++entry) {
            if (FluidDataCell(*table, entry, 3).IsEmpty()) continue;
            SCOPED_TRACE(FluidDataCell(*table, entry, 1).RawNumber());
            const double mu = GlycolViscosity(*table, entry, 20);
            EXPECT_GT(mu, previous);
            EXPECT_LT(mu, glycol);
            previous = mu;
        }
        // The kinematic entries give 1e-6 to 4e-5 m²/s at 20 °C, water's μ about 1e-3 Pa·s.
        EXPECT_LT(std::exp(Cubic(*table, 6, kViscosity, 20)), 1e-4);
        EXPECT_GT(std::exp(Cubic(*table, 1, kViscosity, 20)), 9e-4);
    }
}

TEST(BrineLoadersTest, TenPerCentEthyleneGlycolLiesBetweenWaterAndTwentyPerCent) {
    auto table = FreshTable();
    LoadBrineSetA0To100(*table);
    // At t = 0 every term except the constant is multiplied by zero, so fields 10 and 14 are
    // compared. For density, 10 % must lie between water's 1001.86 and 20 %'s 1031.03. Using min
    // and max leaves the direction open.
    for (int group : {kDensity, kHeatCapacity}) {
        SCOPED_TRACE(group);
        const double water = Cubic(*table, 1, group, 0);
        const double ten = Cubic(*table, 2, group, 0);
        const double twenty = Cubic(*table, 3, group, 0);
        EXPECT_GT(ten, std::min(water, twenty));
        EXPECT_LT(ten, std::max(water, twenty));
    }
}

TEST(BrineLoadersTest, ConcentrationSetsGrowDenserAndLessCapaciousWithConcentration) {
    // At 0 °C, for every pair of neighbouring entries with data (the 100 % glycols excepted,
    // whose density lies above the 60 % solution but whose heat capacity is lower still).
    for (const auto& loader : kBrineLoaders) {
        SCOPED_TRACE(loader.name);
        auto table = FreshTable();
        loader.load(*table);
        // Pairs run from entries 1–2 up to (entries−1)–entries. A pair is skipped when either side
        // has no density cubic in field 7, and the comparison holds only at 0 °C.
        for (int entry = 1; entry < loader.entries; ++entry) {
            if (FluidDataCell(*table, entry, 7).IsEmpty() || FluidDataCell(*table, entry + 1, 7).IsEmpty()) continue;
            const double t = 0;
            const bool glycols = loader.load == LoadBrineSetA0To100 || loader.load == LoadBrineSetB0To100;
            // For the glycol sets, only the step into entry 11 (100 %) is exempt, and only from
            // the density check. Heat capacity must still fall.
            if (!glycols || entry + 1 < 11) {
                EXPECT_GT(Cubic(*table, entry + 1, kDensity, t), Cubic(*table, entry, kDensity, t)) << entry;
            }
            EXPECT_LT(Cubic(*table, entry + 1, kHeatCapacity, t), Cubic(*table, entry, kHeatCapacity, t)) << entry;
        }
    }
}

}  // namespace
}  // namespace dravomant

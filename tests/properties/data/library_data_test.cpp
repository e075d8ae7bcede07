// The fluid library's generated data: every published cell exactly as published, and the
// generated cells physically sound (named cells inside the ranges the table is known to span,
// liquids thinning and expanding as they warm, repeated temperatures repeating their values).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

#include "properties/data/library_gases_data.h"
#include "properties/data/library_liquids_data.h"
#include "properties/data/library_named_fluids_data.h"

namespace dravomant {
namespace {

// Compares each listed row of OrganicLiquidRows with its published name, molar mass,
// densityField10 and four form numbers. The published number is used directly as the index, so
// liquid 1 sits at rows[1] and the leftover row 0 is checked separately at the end. Names must
// match character for character, so row 2 keeps the trailing space in "Ethylene ".
TEST(LibraryLiquidDataTest, NamesMolarMassesField10AndFormsAsPublished) {
    const struct {
        int number;
        std::string_view name;
        double molarMass;
        // The published value that the row stores as densityField10, e.g. 241.0 for liquid 1 and
        // -2.3408 for liquid 6.
        double field10;
        // Four small integers per liquid, compared exactly; most rows read 2, 1, 1, 2, while
        // liquids 1, 2 and 6 differ.
        int viscosityForm, densityForm, heatCapacityForm, conductivityForm;
    } published[] = {
    {1, "Methylene Cloride", 84.932, 241.0, 2, 1, 2, 1},
    {2, "Ethylene ", 28.054, 9.9, 1, 1, 2, 1},
    {3, "o-Ksylene", 106.167, 357.15, 2, 1, 1, 2},
    {4, "Toluene", 92.141, 318.64, 2, 1, 1, 2},
    {5, "Nitrogen", 28.013, -146.95, 2, 1, 1, 2},
    {6, "Seawater", 18.0, -2.3408, 2, 2, 1, 2},
    {7, "Water", 18.0, 373.98, 2, 1, 1, 2},
    {8, "Methane", 16.0426, -82.6, 2, 1, 1, 2},
    {9, "Ethane", 30.0694, 32.18, 2, 1, 1, 2},
    {10, "Propane", 44.0962, 96.73, 2, 1, 1, 2},
    {11, "n-Butane", 58.123, 152.04, 2, 1, 1, 2},
    {12, "i-Butane", 58.123, 134.99, 2, 1, 1, 2},
    {13, "n-Pentane", 72.1498, 196.45, 2, 1, 1, 2},
    {14, "i-Pentane", 72.1498, 187.28, 2, 1, 1, 2},
    {15, "Neopentane", 72.1498, 160.64, 2, 1, 1, 2},
    {16, "n-Hexane", 86.177, 234.45, 2, 1, 1, 2},
    {17, "n-Heptane", 100.2034, 267.05, 2, 1, 1, 2},
    {18, "n-Octane", 114.2302, 295.55, 2, 1, 1, 2},
    {19, "Ethene", 28.0536, 9.9, 2, 1, 1, 2},
    {20, "Propene", 42.0804, 92.42, 2, 1, 1, 2},
    {21, "1-Butene", 56.1072, 146.44, 2, 1, 1, 2},
    {22, "i-Butene", 56.1072, 144.75, 2, 1, 1, 2},
    {23, "1-Pentene", 70.134, 191.63, 2, 1, 1, 2},
    {24, "Propadiene", 40.0646, 120.0, 2, 1, 1, 2},
    {25, "1,3-Butadiene", 54.092, 152.22, 2, 1, 1, 2},
    {26, "Isoprene", 68.1182, 211.0, 2, 1, 1, 2},
    {27, "Propyne", 40.0646, 129.24, 2, 1, 1, 2},
    {28, "Methanol", 32.042, 239.45, 2, 1, 1, 2},
    {29, "Ethanol", 46.0688, 243.05, 2, 1, 1, 2},
    {30, "n-Propanol", 60.0956, 263.55, 2, 1, 1, 2},
    {31, "i-Propanol", 60.0956, 235.15, 2, 1, 1, 2},
    {32, "n-Butanol", 74.1224, 289.9, 2, 1, 1, 2},
    {33, "n-Amylalcohol", 88.1492, 313.0, 2, 1, 1, 2},
    {34, "Laurylalcohol", 186.3368, 406.0, 2, 1, 1, 2},
    {35, "Stearylalcohol", 270.4976, 504.0, 2, 1, 1, 2},
    {36, "Allylalcohol", 58.0798, 272.0, 2, 1, 1, 2},
    {37, "Ethyleneglycol", 62.0682, 446.55, 2, 1, 1, 2},
    {38, "1,2-Propylglycol", 76.095, 352.0, 2, 1, 1, 2},
    {39, "1,3-Propylglycol", 76.095, 385.0, 2, 1, 1, 2},
    {40, "Acetone", 58.0798, 235.0, 2, 1, 1, 2},
    };
    const auto& rows = OrganicLiquidRows();
    for (const auto& p : published) {
        // Indexing by p.number means each published number must be below the table's size.
        const OrganicLiquidRow& row = rows[static_cast<std::size_t>(p.number)];
        // Streaming p.number into every expectation names the failing liquid in the message.
        EXPECT_EQ(row.name, p.name) << p.number;
        // EXPECT_EQ on doubles needs bit-exact equality, so the stored literal must be the
        // published one, e.g. 16.0426 for liquid 8, not merely close to it.
        EXPECT_EQ(row.molarMass, p.molarMass) << p.number;
        EXPECT_EQ(row.densityField10, p.field10) << p.number;
        EXPECT_EQ(row.viscosityForm, p.viscosityForm) << p.number;
        EXPECT_EQ(row.densityForm, p.densityForm) << p.number;
        EXPECT_EQ(row.heatCapacityForm, p.heatCapacityForm) << p.number;
        EXPECT_EQ(row.conductivityForm, p.conductivityForm) << p.number;
    }
    // Row 0 is a placeholder: its name is empty.
    EXPECT_TRUE(rows[0].name.empty());
    // The four coefficient members are tested as booleans, and the || chain is false only when all
    // four are empty.
    EXPECT_FALSE(rows[0].viscosity || rows[0].density || rows[0].heatCapacity || rows[0].conductivity);
}

// Checks the coefficient sets of liquids 1, 2, 5, 6 and 7 exactly, and that liquids 2 and 19 share
// one density pair.
TEST(LibraryLiquidDataTest, PublishedCoefficientsExactly) {
    using V = std::array<double, 4>;
    using D = std::array<double, 2>;
    using K = std::array<double, 3>;
    // The array types fix the set sizes: 4 viscosity, 2 density, 4 heat-capacity and 3
    // conductivity coefficients.
    const struct {
        int number;
        V viscosity;
        D density;
        V heatCapacity;
        K conductivity;
    } published[] = {
        {1, {-3.0187, 0.3631, 3.2098, -6.6752}, {0.3933, 0.2141}, {0.01117, 3.009, -11.43, 14.97}, {537.74, -60.47, -2.69}},
        {2, {-7.706, 468.1, 3.725, -76.33}, {0.2118, 0.2784}, {-0.3402, 6.218, -50.12, 126.3}, {851.45, -228.94, -4.71}},
        {5, {-27.9534, 0.866, 276.31, -1084.2873}, {0.3026, 0.2763}, {-4.452, 248.82, -3216.2, 14046.9}, {0.2628, -1.5435, -0.9443}},
        {6, {-31.6581, 5.0072, 65.6228, -53.3229}, {0.9134, 1.0641}, {4.469, -3.431, 6.166, 0}, {-0.3631, 5.0836, -6.1381}},
        {7, {-24.7067, 4.2091, 45.2688, -33.7559}, {0.578, 0.5221}, {2.82, 11.82, -35.024, 35.987}, {-0.3838, 5.251, -6.3697}},
    };
    const auto& rows = OrganicLiquidRows();
    for (const auto& p : published) {
        const OrganicLiquidRow& row = rows[static_cast<std::size_t>(p.number)];
        // Each set is compared whole, so one differing coefficient fails the liquid; liquid 6's
        // heat capacity must even end in an exact 0.
        EXPECT_EQ(row.viscosity, p.viscosity) << p.number;
        EXPECT_EQ(row.density, p.density) << p.number;
        EXPECT_EQ(row.heatCapacity, p.heatCapacity) << p.number;
        EXPECT_EQ(row.conductivity, p.conductivity) << p.number;
    }
    // Only equality is required for liquid 19, so both rows hold 2's {0.2118, 0.2784}; the two
    // also share field10 9.9 in the first test.
    EXPECT_EQ(rows[19].density, rows[2].density) << "liquids 2 and 19 share their density coefficients";
}

// Checks gases 1 to 39 by published number for name, molar mass, critical temperature and critical
// pressure, and requires each of them to hold all four coefficient sets.
TEST(LibraryGasDataTest, NamesMolarMassesAndCriticalConstantsAsPublished) {
    const struct {
        int number;
        std::string_view name;
        double molarMass, criticalTemperature, criticalPressure;
    } published[] = {
    {1, "Hydrogen", 2.016, -239.95, 13.0},
    {2, "Nitrogen", 28.013, -146.95, 34.0},
    {3, "Oxygen", 31.999, -118.574, 50.427},
    {4, "Argon", 39.948, -122.29, 48.98},
    {5, "Air", 28.966, -140.63, 37.66},
    {6, "Water", 18.015, 373.98, 220.65},
    {7, "Carbonoxide", 28.01, -140.25, 34.987},
    {8, "Carbondioxide", 44.01, 31.04, 73.82},
    {9, "Nitricdioxide", 46.006, 158.25, 101.3},
    {10, "Sulphurdioxide", 64.065, 157.65, 78.839},
    {11, "Fluorine", 37.997, -128.85, 52.2},
    {12, "Methane", 16.0426, -82.6, 45.99},
    {13, "Ethane", 30.0694, 32.18, 48.71},
    {14, "Propane", 44.0962, 96.73, 42.6},
    {15, "n-Butane", 58.123, 152.04, 37.97},
    {16, "i-Butane", 58.123, 134.99, 36.48},
    {17, "n-Pentane", 72.1498, 196.45, 33.7},
    {18, "i-Pentane", 72.1498, 187.25, 33.3},
    {19, "Neopentane", 72.1498, 160.64, 31.99},
    {20, "n-Hexane", 86.177, 234.75, 30.32},
    {21, "Ethene", 28.0536, 9.9, 51.2},
    {22, "Propene", 42.0804, 92.42, 46.65},
    {23, "1-Butene", 56.1072, 146.44, 40.2},
    {24, "i-Butene", 56.1072, 144.75, 39.99},
    {25, "1-Pentene", 70.134, 191.55, 40.9},
    {26, "Propadiene", 40.0646, 120.0, 54.7},
    {27, "1,3-Butadiene", 54.092, 152.22, 43.3},
    {28, "Acetylene", 26.038, 35.5, 62.4},
    {29, "Propyne", 40.0646, 129.24, 56.28},
    {30, "Cyclopropane", 42.081, 124.7, 55.96},
    {31, "Cyclobutane", 56.108, 186.75, 50.96},
    {32, "Cyclopentane", 70.134, 238.45, 45.19},
    {33, "Cyclohexane", 84.161, 281.0, 40.53},
    {34, "Bentsene", 78.114, 288.9, 49.2},
    {35, "Methanol", 32.042, 239.45, 81.0},
    {36, "Ethanol", 46.0688, 243.05, 63.8},
    {37, "n-Propanol", 60.0956, 263.55, 51.7},
    {38, "i-Propanol", 60.0956, 235.15, 47.6},
    {39, "Acetone", 58.0798, 234.95, 47.0},
    };
    // Gas rows are indexed by published number, like the liquid rows, so gas 1 is rows[1].
    const auto& rows = GasRows();
    for (const auto& p : published) {
        const GasRow& row = rows[static_cast<std::size_t>(p.number)];
        EXPECT_EQ(row.name, p.name) << p.number;
        EXPECT_EQ(row.molarMass, p.molarMass) << p.number;
        EXPECT_EQ(row.criticalTemperature, p.criticalTemperature) << p.number;
        EXPECT_EQ(row.criticalPressure, p.criticalPressure) << p.number;
        // The && chain holds only when viscosity, referenceDensity, heatCapacity and conductivity
        // are all present.
        EXPECT_TRUE(row.viscosity && row.referenceDensity && row.heatCapacity && row.conductivity)
            << "every gas has a reference source: " << p.number;
    }
}

// Checks the coefficients of eight gases exactly; conductivity is compared only where the
// published row has one.
TEST(LibraryGasDataTest, PublishedCoefficientsExactly) {
    using V = std::array<double, 3>;
    using C = std::array<double, 4>;
    const struct {
        int number;
        V viscosity;
        double referenceDensity;
        C heatCapacity;
        std::optional<C> conductivity;  // not published for gases 11, 16 and 35
    } published[] = {
        {1, {2.188, 22.18, -3.752}, 0.0898, {28.982, -0.731, 2.866, -0.605}, C{8.092, 668.4, -415.5, 156}},
        {2, {3.044, 49.88, -10.94}, 1.2507, {25.617, 12.431, -6.573, 1.39}, C{0.3916, 98.07, -50.63, 15.02}},
        {4, {4.386, 64, -12.81}, 1.7828, {20.786, 0, 0, 0}, C{2.711, 55.35, -21.76, 5.523}},
        {6, {-3.188, 41.46, -0.827}, 0.8042, {30.983, 6.642, 5.4, -1.811}, C{4.309, 21.846, 95.303, -24.387}},
        {12, {1.596, 34.39, -8.14}, 0.7167, {14.434, 72.542, -14.288, -1.248}, C{-1.867, 87.19, 117.8, -36.11}},
        {11, {2.209, 76.9, -21.16}, 1.6354, {25.6, 24.55, -17.526, 4.102}, std::nullopt},
        {16, {-0.37, 27.26, -2.302}, 2.676, {-7.91, 416, -230.1, 49.91}, std::nullopt},
        {35, {-0.564, 34.45, -0.334}, 1.453, {19.05, 91.52, -12.18, -8.04}, std::nullopt},
    };
    // The listed order is not sorted, since 12 comes before 11; each row is found by its number,
    // so order does not matter.
    const auto& rows = GasRows();
    for (const auto& p : published) {
        const GasRow& row = rows[static_cast<std::size_t>(p.number)];
        EXPECT_EQ(row.viscosity, p.viscosity) << p.number;
        EXPECT_EQ(row.referenceDensity, p.referenceDensity) << p.number;
        EXPECT_EQ(row.heatCapacity, p.heatCapacity) << p.number;
        // For gases 11, 16 and 35 the stored conductivity is left unchecked here. It must still be
        // present, as the previous test requires for every gas 1 to 39.
        if (p.conductivity) {
            EXPECT_EQ(row.conductivity, p.conductivity) << p.number;
        }
    }
}

using Triple = std::array<double, 3>;

// Checks four named-fluid entries cell by cell: three temperatures, each with ln viscosity,
// density, heat capacity and conductivity. The cells follow the published temperature order, so
// entry 9 repeats its 20 °C values and entry 111 runs from 30 down to -10 °C.
TEST(LibraryNamedFluidDataTest, PublishedEntriesExactly) {
    const struct {
        int number;
        Triple temperatures, lnViscosity, density, heatCapacity, conductivity;
    } published[] = {
        {1, {-30, 100, 230}, {-7.4681213, -8.6507246, -9.1905377}, {842, 690, 482}, {2092, 2502, 3583}, {0.166, 0.125, 0.083}},
        {9, {20, 20, 120}, {-5.7321819, -5.7321819, -7.1562166}, {912, 912, 837}, {2157, 2157, 2391}, {0.15, 0.15, 0.13}},
        {65, {-20, 0, 30}, {-11.0682396, -11.0429218, -10.9251388}, {3.237, 3, 2.703}, {1040, 1040, 1040}, {0.022, 0.0235, 0.026}},
        {111, {30, 10, -10}, {-6.7593353, -6.2399259, -5.4919021}, {1084, 1088, 1092}, {3590, 3561, 3520}, {0.559, 0.529, 0.499}},
    };
    // Named-fluid entries are also indexed by their published number.
    const auto& entries = NamedFluidEntries();
    for (const auto& p : published) {
        const NamedFluidEntry& e = entries[static_cast<std::size_t>(p.number)];
        EXPECT_EQ(e.temperatures, p.temperatures) << p.number;
        EXPECT_EQ(e.lnViscosity, p.lnViscosity) << p.number;
        EXPECT_EQ(e.density, p.density) << p.number;
        EXPECT_EQ(e.heatCapacity, p.heatCapacity) << p.number;
        EXPECT_EQ(e.conductivity, p.conductivity) << p.number;
    }
}

// Pins the sixteen entries whose temperatures fall or repeat, then requires every other entry that
// has temperatures to rise strictly. A new falling or repeating entry therefore needs a row in
// this list.
TEST(LibraryNamedFluidDataTest, TemperaturesThatDoNotRiseAsPublished) {
    const struct {
        int number;
        Triple temperatures;
    } published[] = {
        {16, {160, 100, 99}},   {31, {-30, -40, -50}},  {70, {-65, -75, -85}},   {111, {30, 10, -10}},
        {112, {30, 0, -20}},    {113, {30, 0, -30}},    {114, {30, -10, -40}},   {115, {30, -10, -55}},
        {2, {40, 100, 100}},    {6, {-10, 20, 20}},     {9, {20, 20, 120}},      {10, {35, 35, 140}},
        {11, {60, 60, 130}},    {29, {50, 150, 150}},   {117, {-25, 20, 20}},    {131, {20, 40, 40}},
    };
    const auto& entries = NamedFluidEntries();
    // These comparisons fix the exact triples of the exempt entries, so the rising check below can
    // skip them.
    for (const auto& p : published) EXPECT_EQ(entries[static_cast<std::size_t>(p.number)].temperatures, p.temperatures) << p.number;
    // Every other entry with temperatures has them rising.
    for (std::size_t n = 1; n < entries.size(); ++n) {
        bool listed = false;
        // Linear scan of the list: listed becomes true once any published number equals n, e.g. n
        // = 9 matches {9, {20, 20, 120}}.
        for (const auto& p : published) listed = listed || static_cast<std::size_t>(p.number) == n;
        const auto& t = entries[n].temperatures;
        // Entries without temperatures, such as entry 0, are skipped, as are the listed ones.
        if (!listed && t) {
            // Strict < also rejects repeats, so 20, 20, 120 would fail here if entry 9 were not
            // listed.
            EXPECT_TRUE((*t)[0] < (*t)[1] && (*t)[1] < (*t)[2]) << n;
        }
    }
}

// The other entries lie inside the ranges the table is known to span. Entry 70 "Novec HFE 7100"
// at −65 to −85 °C is left out of the density and heat-capacity spans: HFE-7100's own data
// there (1686 to 1731 kg/m³, 963 to 1003 J/(kg·K)) lie outside them, as the provenance of
// the entry records.
TEST(LibraryNamedFluidDataTest, CellsInsideTheKnownRanges) {
    const auto& entries = NamedFluidEntries();
    for (std::size_t n = 1; n < entries.size(); ++n) {
        const NamedFluidEntry& e = entries[n];
        if (e.temperatures) {
            // Temperatures are bounded whenever present, even for entries with no property cells.
            for (const double t : *e.temperatures) EXPECT_TRUE(t >= -105 && t <= 350) << n;
        }
        // From here on, a present density stands for the whole set: lnViscosity, conductivity and
        // heatCapacity are read through * without their own check, so an entry with density must
        // hold all of them.
        if (!e.density) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            // ln viscosity is bounded as stored, in its logarithmic form.
            EXPECT_TRUE((*e.lnViscosity)[k] >= -11.3924793 && (*e.lnViscosity)[k] <= 2.9957323) << n;
            EXPECT_TRUE((*e.conductivity)[k] >= 0.016 && (*e.conductivity)[k] <= 0.66) << n;
            // Viscosity and conductivity are checked before this continue, so entry 70 is still
            // held to those bounds.
            if (n == 70) continue;  // HFE-7100 at -65 to -85 °C, as its provenance records
            EXPECT_TRUE((*e.density)[k] >= 0.77 && (*e.density)[k] <= 1600) << n;
            EXPECT_TRUE((*e.heatCapacity)[k] >= 1010 && (*e.heatCapacity)[k] <= 6206) << n;
        }
    }
}

// For each entry with data, compares every ordered pair of its three points, nine pairs including
// each point with itself. Equal temperatures must give equal cells. A lower temperature must give
// a density at least as high and, for liquids, a strictly higher ln viscosity.
TEST(LibraryNamedFluidDataTest, LiquidsThinAndExpandAsTheyWarmAndRepeatsRepeat) {
    const auto& entries = NamedFluidEntries();
    for (std::size_t n = 1; n < entries.size(); ++n) {
        const NamedFluidEntry& e = entries[n];
        if (!e.density) continue;
        const Triple& t = *e.temperatures;
        // An entry counts as a gas when its first density is below 10, e.g. entry 65 at 3.237
        // against entry 1 at 842. The viscosity rule is skipped for gases; entry 65's ln viscosity
        // rises from -11.068 at -20 °C to -10.925 at 30 °C.
        const bool gas = (*e.density)[0] < 10;
        for (std::size_t a = 0; a < 3; ++a) {
            for (std::size_t b = 0; b < 3; ++b) {
                // a == b always lands here, so each cell is compared with itself; repeated
                // temperatures such as entry 9's two 20s require identical cells.
                if (t[a] == t[b]) {
                    EXPECT_EQ((*e.lnViscosity)[a], (*e.lnViscosity)[b]) << n;
                    EXPECT_EQ((*e.density)[a], (*e.density)[b]) << n;
                    EXPECT_EQ((*e.heatCapacity)[a], (*e.heatCapacity)[b]) << n;
                    EXPECT_EQ((*e.conductivity)[a], (*e.conductivity)[b]) << n;
                } else if (t[a] < t[b]) {
                    // EXPECT_GE allows equal densities; for entry 111, t[2] = -10 < t[0] = 30
                    // gives 1092 ≥ 1084.
                    EXPECT_GE((*e.density)[a], (*e.density)[b]) << n;
                    if (!gas) {
                        // Strict: ln viscosity must fall as temperature rises, e.g. entry 1 from
                        // -7.468 at -30 °C to -8.651 at 100 °C.
                        EXPECT_GT((*e.lnViscosity)[a], (*e.lnViscosity)[b]) << n;
                    }
                }
            }
        }
    }
}

// The published table holds the same numbers under two names in four pairs of entries.
TEST(LibraryNamedFluidDataTest, PairsUnderTwoNamesHoldTheSameNumbers) {
    const auto& entries = NamedFluidEntries();
    const struct {
        std::size_t first, second;
    } pairs[] = {{19, 56}, {35, 40}, {84, 85}, {87, 91}};
    for (const auto& [first, second] : pairs) {
        const NamedFluidEntry& a = entries[first];
        const NamedFluidEntry& b = entries[second];
        EXPECT_NE(a.name, b.name) << first << " and " << second;
        // Two empty optionals compare equal, so a pair with no numbers at all passes these checks.
        EXPECT_EQ(a.temperatures, b.temperatures) << first << " and " << second;
        EXPECT_EQ(a.lnViscosity, b.lnViscosity) << first << " and " << second;
        EXPECT_EQ(a.density, b.density) << first << " and " << second;
        EXPECT_EQ(a.heatCapacity, b.heatCapacity) << first << " and " << second;
        EXPECT_EQ(a.conductivity, b.conductivity) << first << " and " << second;
    }
    // Only pair 19 and 56 is required to hold numbers; NoNumbersWithoutASource requires the other
    // three pairs to stay empty.
    EXPECT_TRUE(entries[56].density) << "mineral oil (56) holds Dowtherm J's numbers at 100 to 250 °C";
}

// Entries 35, 40, 84, 85, 87 and 91 must have no density, and the placeholder entry 0 must have
// neither temperatures nor density.
TEST(LibraryNamedFluidDataTest, NoNumbersWithoutASource) {
    const auto& entries = NamedFluidEntries();
    // Both entries of a pair whose first has no reference source stay empty.
    for (const int n : {35, 40, 84, 85, 87, 91}) EXPECT_FALSE(entries[static_cast<std::size_t>(n)].density) << n;
    EXPECT_FALSE(entries[0].temperatures || entries[0].density);
}

}  // namespace
}  // namespace dravomant

// What the catalogue can build and the plate data can compute: pass counts, shell nozzle sets and
// the size and plate pattern pairs with data.
#include "duties/common/exchanger_buildable.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

// Shorthand for the run's Transfer record. ShellNozzleSetsBuildable below takes its nozzle counts
// and inlet DN from it rather than from its arguments.
TransferData& T() { return dravomant::Run().Transfer; }

// The cases bound a pass count to a whole number of at least one, no more than mostPasses, and
// below half the plates. 29 passes of 60 plates use 58 and leave two. 30 use all 60 and are
// refused.
TEST(PassCountBuildable, WholePassesThatLeavePlatesToTransferHeat) {
    // An infinite most-passes or plate count lifts that bound, so only the other checks decide, as
    // with 300 passes against a size without a plate limit.
    constexpr double kAnyCount = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double passes, mostPasses, plates;
        bool buildable;
    };
    const Case cases[] = {
        {"one pass of 60 plates", 1, kAnyCount, 60, true},
        {"29 passes leave two plates of 60", 29, kAnyCount, 60, true},
        {"30 passes of 60 plates leave none", 30, kAnyCount, 60, false},
        {"31 passes of 60 plates", 31, kAnyCount, 60, false},
        {"half a pass", 1.5, kAnyCount, 60, false},
        {"no pass", 0, kAnyCount, 60, false},
        {"a negative count", -2, kAnyCount, 60, false},
        {"more than the duty builds", 6, 5, 100, false},
        {"a billion passes", 1e9, kAnyCount, 552, false},
        {"any count against a size without a plate limit", 300, kAnyCount, kAnyCount, true},
    };
    // Each failure is reported with its case's `what`.
    for (const auto& c : cases) EXPECT_EQ(PassCountBuildable(c.passes, c.mostPasses, c.plates), c.buildable) << c.what;
}

// With the size fixed, the sets must fit the plates the size carries and the spacing their DN
// needs. Size 4 carries 550 plates, so 551 inlets fail, and ten DN 100 inlets need 604. A
// selection (sizeFixed false) is held only to the range's largest pack, 650. Non-nominal DNs such
// as 70 or 900 fail either way.
TEST(ShellNozzleSetsBuildable, WholeSetsOfNominalNozzlesThatTheConstructionOfTheSizeCanPlace) {
    struct Case {
        const char* what;
        double inlets, outlets, inletDn, size;
        bool sizeFixed;
        bool buildable;
    };
    const Case cases[] = {
        {"one inlet and one outlet", 1, 1, 50, 4, true, true},
        {"no inlet", 0, 1, 50, 4, true, false},
        {"half an outlet", 1, 0.5, 50, 4, true, false},
        {"a negative count", -110, 1, 50, 4, true, false},
        {"more inlets than size 4 carries plates", 551, 1, 25, 4, true, false},
        {"as many inlets as size 6 carries plates, whose construction needs 32", 650, 1, 25, 6, true, true},
        {"inlets whose spacing needs more than 550 plates (size 4, DN 100: 10 need 604)", 10, 1, 100, 4, true, false},
        {"nine DN 100 inlets fit size 4", 9, 1, 100, 4, true, true},
        {"a DN beyond the size's largest is taken at the largest", 1, 1, 1000, 2, true, true},
        {"a selection is held to the largest pack of the range", 650, 1, 25, 4, false, true},
        {"not even the largest pack of the range", 651, 1, 25, 4, false, false},
        {"1E34 nozzles", 1e34, 1, 25, 4, false, false},
        {"DN 65 is a nominal size", 1, 1, 65, 4, true, true},
        {"DN 70 is none", 1, 1, 70, 4, true, false},
        {"DN 900 is none, whatever the size's largest", 1, 1, 900, 4, true, false},
        {"a selection is held to nominal sizes too", 1, 1, 70, 4, false, false},
        {"DN 700 at size 14, which has no bore", 1, 1, 700, 14, true, false},
        {"DN 800 at size 14, whose pipe the construction does not list", 1, 1, 800, 14, true, false},
        {"DN 600 at size 14", 1, 1, 600, 14, true, true},
    };
    for (const auto& c : cases) {
        // Resetting the run keeps one case's nozzle values out of the next.
        ResetRun();
        T().ShellNumberOfInlets = c.inlets;
        T().ShellNumberOfOutlets = c.outlets;
        T().ShellDnInlet = c.inletDn;
        // The outlet DN stays at 25, so each case varies only the inlet set.
        T().ShellDnOutlet = 25;
        EXPECT_EQ(ShellNozzleSetsBuildable(c.size, 1, c.sizeFixed), c.buildable) << c.what;
    }
}

// The first three comparisons show two things. A DN above the size's largest (350 at size 4)
// yields the same minimum as 350 itself. Moving the larger DN between inlet and outlet changes
// nothing, so the more demanding set decides the minimum.
TEST(ShellNozzleMinimum, TheMoreDemandingSetWithNozzlesCappedAtTheSizesLargest) {
    // Size 4 takes DN 350 at most: a DN 1000 inlet is built as DN 350.
    EXPECT_EQ(ShellNozzleMinimum(4, 1, 1000, 1, 25, 1), ShellNozzleMinimum(4, 1, 350, 1, 25, 1));
    // The same DN pair with inlet and outlet swapped gives the same minimum.
    EXPECT_EQ(ShellNozzleMinimum(4, 1, 25, 1, 350, 1), ShellNozzleMinimum(4, 1, 350, 1, 25, 1));
    EXPECT_EQ(ShellNozzleMinimum(4, 1, 25, 1, 1000, 1), ShellNozzleMinimum(4, 1, 25, 1, 350, 1));
    EXPECT_EQ(ShellNozzleMinimum(4, 1, 25, 1, 25, 1), 25);
    // The 31.9 of the message comes out as the whole count 32.
    EXPECT_EQ(ShellNozzleMinimum(2, 1, 50, 1, 50, 1), 32) << "(60.3 + 30) / 2.83 = 31.9";
}

// A minimum that cannot be formed converts to false. This happens for a size outside the
// catalogue, a fractional or zero count, a DN that is no nominal shell nozzle, more nozzles than
// any pack's plates, or a pipe the construction does not list.
TEST(ShellNozzleMinimum, NoneWhereTheConstructionCannotBeFormed) {
    struct Case {
        const char* what;
        double size, inlets, inletDn, outlets, outletDn;
    };
    const Case cases[] = {
        {"a size none of the catalogue's", 8, 1, 50, 1, 50},
        {"a fractional count of inlets", 4, 1.5, 50, 1, 50},
        {"no outlet", 4, 1, 50, 0, 50},
        {"a DN that is no nominal shell nozzle", 4, 1, 55, 1, 50},
        {"more nozzles than any pack has plates", 4, 651, 50, 1, 50},
        {"DN 800 at size 14, whose pipe the construction does not list", 14, 1, 50, 1, 800},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ShellNozzleMinimum(c.size, c.inlets, c.inletDn, c.outlets, c.outletDn, 1)) << c.what;
    }
    // DN 600 at the same size 14 forms a minimum, so the DN 800 refusal above rests on that DN and
    // not on the size.
    EXPECT_TRUE(ShellNozzleMinimum(14, 1, 50, 1, 600, 1)) << "DN 600 at size 14";
}

// Coverage depends on the duty kind as well as the size and pattern. The evaporator also needs
// boiling data and the gas duty gas data. Fractional types, types beyond the tables and sizes
// outside the catalogue are not covered.
TEST(PlateDataCover, TheSizeAndPatternPairsWithData) {
    struct Case {
        const char* what;
        DutyKind kind;
        double size, plateType;
        // With flag 1, the cases read type 1 (KK) from type 5's rows and type 3 (KZ) from type 6's
        // rows.
        std::int16_t flag;
        bool covered;
    };
    constexpr DutyKind L = DutyKind::Liquid, C = DutyKind::Condenser, E = DutyKind::Evaporator,
                       G = DutyKind::LiquidGas;
    const Case cases[] = {
        {"KK plates of size 4", L, 4, 1, 0, true},
        {"KZ plates of size 4", L, 4, 3, 0, false},
        {"TZ plates of size 6", C, 6, 4, 0, false},
        {"type 6 of size 7", L, 7, 6, 0, false},
        {"type 6 of size 3", L, 3, 6, 0, false},
        {"type 9 of size 3", L, 3, 9, 0, false},
        {"types 7 to 9 of size 2", L, 2, 7, 0, false},
        {"type 8 of size 9", L, 9, 8, 0, false},
        {"type 9 of size 14", L, 14, 9, 0, false},
        {"KZ plates of size 2", C, 2, 3, 0, true},
        {"type 5 as KK with its own rows at size 4", L, 4, 1, 1, true},
        {"type 5 at size 2, which has a row for it", L, 2, 1, 1, true},
        {"KZ under the type-5 flag takes type 6's row, which size 3 lacks", L, 3, 3, 1, false},
        {"the evaporator needs boiling data: size 3 KZ has none", E, 3, 3, 0, false},
        {"the evaporator at size 4 KK", E, 4, 1, 0, true},
        {"the gas duty needs gas data: size 4 type 7 has none", G, 4, 7, 0, false},
        {"the gas duty at size 4 KK", G, 4, 1, 0, true},
        {"no size 8", L, 8, 1, 0, false},
        {"half a plate type", L, 4, 1.5, 0, false},
        {"a plate type beyond the tables", L, 4, 11, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PlateDataCover(c.kind, c.size, c.plateType, c.flag), c.covered) << c.what;
}

}  // namespace
}  // namespace dravomant

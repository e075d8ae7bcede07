/*
 * Checks the plate geometry table that FillPlateGeometry writes into the shared run state, the
 * per-size lookups, and the shell diameter that SelectShellDiameter picks. Table-driven cases
 * compare the emptiness of a result and its number separately, so an empty cell cannot pass for a
 * number.
 */
#include "thermal/plate_geometry.h"

#include <gtest/gtest.h>

#include "state/run_state.h"

namespace dravomant {
namespace {

TEST(PlateGeometry, FillsTheEightSizesAndLeavesOtherCellsEmpty) {
    // Resetting first means a table left by an earlier test cannot hide a fill that writes
    // nothing.
    ResetRun();
    FillPlateGeometry(dravomant::Run());
    const auto& table = dravomant::Run().PlateGeometry;
    // Size 8 has no row of values at all, and column 0 of every size from 0 to 14 stays empty, so
    // the named columns start at 1.
    for (int k = 0; k <= 5; ++k) EXPECT_TRUE(table[8][k].IsEmpty()) << "size 8 column " << k;
    for (int s = 0; s <= 14; ++s) EXPECT_TRUE(table[s][0].IsEmpty()) << "size " << s << " column 0";
    EXPECT_EQ(Num(table[14][HydraulicDiameter]), 0.0056);
    EXPECT_EQ(Num(table[2][ChannelWidth]), 0.127);
    EXPECT_EQ(Num(table[5][AreaPerPlate]), 0.2619);
    EXPECT_EQ(Num(table[6][PlateDiameter]), 0.65);
    EXPECT_EQ(Num(table[9][PortDiameter]), 0.19);
    FillPlateGeometry(dravomant::Run());  // a second fill leaves the table as it was
    EXPECT_EQ(Num(table[14][HydraulicDiameter]), 0.0056);
    EXPECT_TRUE(table[8][2].IsEmpty());
}

// The lookup is a function pointer, so one loop checks SizeNumber, ShellInnerDiameterMm and
// SizeFactor with the same shape of case.
struct SizeLookupCase {
    const char* name;
    ValueCell (*lookup)(const ValueCell&);
    ValueCell size;
    ValueCell expected;
};

TEST(PlateGeometry, SizeLookups) {
    // A size of 3.0 matches size 3 while 3.2 matches nothing, so a size is matched by its exact
    // value and never rounded.
    const SizeLookupCase cases[] = {
        {"model number of size 9 is 14", SizeNumber, 9, 14},
        {"size 14 has no model number", SizeNumber, 14, ValueCell()},
        {"size 3.2 matches no code", SizeNumber, 3.2, ValueCell()},
        {"size 3.0 matches size 3", SizeNumber, 3.0, 4},
        {"liquid/gas shell of size 2 is 267 mm", ShellInnerDiameterMm, 2, 267},
        {"liquid/gas shell of size 9 is empty", ShellInnerDiameterMm, 9, ValueCell()},
        {"liquid/gas shell of size 14 is empty", ShellInnerDiameterMm, 14, ValueCell()},
        {"size factor of size 14 is 1", SizeFactor, 14, 1},
        {"size factor of size 5 is 0.34", SizeFactor, 5, 0.34},
        {"size 8 has no size factor", SizeFactor, 8, ValueCell()},
        {"an empty size matches nothing", SizeFactor, ValueCell(), ValueCell()},
    };
    for (const auto& c : cases) {
        const ValueCell got = c.lookup(c.size);
        // Checking IsEmpty on its own keeps an empty result from passing as a match just because
        // its number happens to agree.
        EXPECT_EQ(got.IsEmpty(), c.expected.IsEmpty()) << c.name;
        EXPECT_EQ(Num(got), Num(c.expected)) << c.name;
    }
}

struct ShellCase {
    const char* name;
    ValueCell selector, size, application, designClass;
    const char* typeText;
    ValueCell expected;
};

TEST(PlateGeometry, SelectShellDiameter) {
    // The MZT text is compared exactly, with "mzt" taking the usual diameter. A size-2 MZT shell
    // keeps 213 only with selector 2, design class 2 and an application other than 2 or 31; every
    // other case of size 2 takes 267.
    const ShellCase cases[] = {
        {"size 2 for a type other than MZT takes 267", 2, 2, 1, 2, "1", 267},
        {"size 2 MZT of design class 2 keeps 213", 2, 2, 1, 2, "MZT", 213},
        {"size 2 MZT of design class 3 takes 267", 2, 2, 1, 3, "MZT", 267},
        {"the type text is compared exactly (mzt)", 2, 2, 0, 2, "mzt", 267},
        {"application 31 takes 267 with an empty class", 2, 2, 31, ValueCell(), "MZT", 267},
        {"selector 1 takes 267 for size 2", 1, 2, 1, 2, "MZT", 267},
        {"size 2 under the condenser takes 267", 2, 2, 2, 2, "MZT", 267},
        {"size 3 evaporator takes 380", 2, 3, 3, 2, "MZT", 380},
        {"size 3 evaporator variant keeps 340", 2, 3, 31, ValueCell(), "MZT", 340},
        {"selector 1 keeps 340 for size 3", 1, 3, 3, 2, "MZT", 340},
        {"size 5 application 8 takes 640", 2, 5, 8, 2, "MZT", 640},
        {"size 5 liquid keeps 590", 2, 5, 1, 2, "1", 590},
        {"size 14 gives 1550", 2, 14, 1, 2, "1", 1550},
        {"size 8 has no shell", 2, 8, 1, 2, "1", ValueCell()},
    };
    for (const auto& c : cases) {
        const ValueCell got = SelectShellDiameter(c.selector, c.size, c.application, c.designClass, c.typeText);
        EXPECT_EQ(got.IsEmpty(), c.expected.IsEmpty()) << c.name;
        EXPECT_EQ(Num(got), Num(c.expected)) << c.name;
    }
}

TEST(PlateGeometry, LiquidDutyShellDiameters) {
    // Sizes and diameters are paired by index, and size 8 is left out because it has no shell. The
    // other arguments are selector 2, application 1, class 2 and type "1".
    const int sizes[] = {2, 3, 4, 5, 6, 7, 9, 14};
    const int diameters[] = {267, 340, 490, 590, 730, 820, 1100, 1550};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Num(SelectShellDiameter(2, sizes[i], 1, 2, "1")), diameters[i]) << "size " << sizes[i];
    }
}

}  // namespace
}  // namespace dravomant

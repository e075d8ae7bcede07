/*
 * Checks how PressureDrop dispatches by side and kind. A liquid shell side adds
 * ChannelFrictionDrop and ShellNozzleDrop, turning the shell diameter from mm into m. A gas shell
 * side passes the diameter unchanged to GasShellPressureDrop. A plate side always goes to
 * PortDistributionDrop. Size3Type1 fills the geometry and loads the Nusselt and friction
 * coefficients for size 3, plate type 1 before each test, and failures come back as an empty
 * value.
 */
#include "thermal/pressure_drop.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/channel_flow.h"
#include "thermal/coefficient_tables.h"
#include "thermal/gas_pressure_drop.h"
#include "thermal/plate_geometry.h"
#include "thermal/port_distribution.h"

namespace dravomant {
namespace {

void Size3Type1() {
    ResetRun();
    FillPlateGeometry(dravomant::Run());
    LoadNusseltCoefficients(dravomant::Run(), 3, 1);
    LoadFrictionCoefficients(dravomant::Run(), 3, 1);
}

// Shell side of a liquid/liquid trial: 10 kg/s of water, 50 plates, 1 pass, one 100 mm inlet.
ValueCell ShellSide(const ValueCell& kind, const ValueCell& shellDiameter, const ValueCell& nozzle = 0.1,
                    const ValueCell& size = 3) {
    // The tenth argument is the side: 2 here for the shell side, 1 in the plate-side test.
    return PressureDrop(dravomant::Run(), MissingValue, kind, size, 10, 50, shellDiameter, 1, 1, 2, 1, nozzle, 2, 0.001, 1000);
}

TEST(PressureDrop, LiquidShellSideIsFrictionPlusNozzleWithTheDiameterInMm) {
    Size3Type1();
    // The 380 mm shell diameter reaches ShellNozzleDrop as 0.38, so the liquid branch divides it
    // by 1000.
    const double expected = ChannelFrictionDrop(dravomant::Run(), 3, 10, 50, 1, 1, 2, 0.001, 1000) +
                            ShellNozzleDrop(10, 50, 1, 0.1, 2, 0.38, 0.3, 1000);
    const ValueCell got = ShellSide(2, 380);
    ASSERT_FALSE(got.IsEmpty());
    EXPECT_DOUBLE_EQ(Num(got), expected);
}

TEST(PressureDrop, GasShellSideTakesTheDiameterInMetres) {
    Size3Type1();
    const ValueCell got = PressureDrop(dravomant::Run(), MissingValue, 1, 3, 0.1, 60, 0.38, 2, 1, 2, 1, 0.1, 2, 0.000018, 1.2);
    EXPECT_NEAR(Num(got), 1786.627942474211, 1e-9) << "the gas model's total drop";
    // 380 taken as metres: the model still yields a number, far from the one of a 0.38 m shell.
    const ValueCell asMetres = PressureDrop(dravomant::Run(), MissingValue, 1, 3, 0.1, 60, 380, 2, 1, 2, 1, 0.1, 2, 0.000018, 1.2);
    // The gas branch passes 380 on unchanged, so the result equals a direct GasShellPressureDrop
    // call with 380.
    EXPECT_EQ(Num(asMetres),
              Num(GasShellPressureDrop(3, 1, 60, 2, 380, 0.1, 2, 0.1, 0.000018, 1.2, 9999, 9999, 3)));
}

TEST(PressureDrop, PlateSideGoesToThePortModelWhateverTheKind) {
    Size3Type1();
    const double expected =
        PortDistributionDrop(dravomant::Run(), MissingValue, 2, 3, 1, 50, 1, 0.3, 0.055, 0.0042, 1, 10, 0.001, 1000);
    EXPECT_DOUBLE_EQ(Num(PressureDrop(dravomant::Run(), MissingValue, 2, 3, 10, 50, 380, 1, 1, 1, 1, 0.1, 2, 0.001, 1000)), expected);
    // Zero shell diameter, nozzle and inlets leave the plate-side result unchanged, because only
    // the port model is used on that side.
    EXPECT_DOUBLE_EQ(Num(PressureDrop(dravomant::Run(), MissingValue, 2, 3, 10, 50, 0, 1, 1, 1, 1, 0, 0, 0.001, 1000)), expected)
        << "shell diameter, nozzle and inlets are not used";
    const double gasOnPlates =
        PortDistributionDrop(dravomant::Run(), MissingValue, 1, 3, 1, 50, 1, 0.3, 0.055, 0.0042, 1, 10, 0.001, 1000);
    EXPECT_DOUBLE_EQ(Num(PressureDrop(dravomant::Run(), MissingValue, 1, 3, 10, 50, 380, 1, 1, 1, 1, 0.1, 2, 0.001, 1000)),
                     gasOnPlates);
}

struct EmptyCase {
    const char* name;
    ValueCell kind, shellDiameter, nozzle, size;
};

TEST(PressureDrop, FailuresGiveAnEmptyValue) {
    Size3Type1();
    const EmptyCase cases[] = {
        {"nozzle diameter 0: smallest area 0", 2, 380, 0, 3},
        {"missing size", 2, 380, 0.1, MissingValue},
        {"size 15 has no geometry row", 2, 380, 0.1, 15},
        {"gas model of size 14 has no channel width", 1, 1.6, 0.1, 14},
        {"shell diameter as a text that is no number", 2, "abc", 0.1, 3},
    };
    // Every failure comes back as an empty ValueCell and none throws, including a text shell
    // diameter that is not a number and size 14 through the gas model.
    for (const auto& c : cases) EXPECT_TRUE(ShellSide(c.kind, c.shellDiameter, c.nozzle, c.size).IsEmpty()) << c.name;
}

}  // namespace
}  // namespace dravomant

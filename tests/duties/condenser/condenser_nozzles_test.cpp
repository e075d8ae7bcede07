// The refrigerant nozzles of a condenser chosen by velocity: the flow a selection chooses them for
// before it designs a size is the flow a design states, whatever its plate count, size and pass
// count; the nozzles asked for, and only those, are chosen, each within the size's largest.
#include "duties/condenser/condenser_nozzles.h"

#include <gtest/gtest.h>

#include "duties/condenser/condenser_design.h"
#include "duties/condenser/condenser_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

TEST(CondenserDutyRefrigerantFlow, IsTheFlowTheDesignStates) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        double duty;  // W
        double size;
        double passes;
        double vapourTemp, subcooledTemp;  // °C
    };
    const Case cases[] = {
        {"the ammonia condenser: 300 kW at size 4", kCondenserDuty, 4, 1, 70, 33},
        {"100 kW at size 3 with three passes", 100000, 3, 3, 70, 33},
        {"500 kW at size 5 with two passes", 500000, 5, 2, 70, 33},
        {"vapour and liquid at the condensing temperature, moved off it as the design moves them",
         kCondenserDuty, 4, 1, 35, 35},
    };
    for (const Case& c : cases) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        d.Capacity = c.duty;
        d.Size = c.size;
        d.PlateNumberOfPasses = c.passes;
        d.PlateMaxPressDrop = MissingValue;
        d.ShellTVaporInCondenser = c.vapourTemp;
        d.ShellTSubcooledCondenser = c.subcooledTemp;
        CondenserArguments args;
        const double flow = CondenserDutyRefrigerantFlow(args.cells);
        ASSERT_GT(Num(CondenserDesign(args.cells)), 0) << c.what;
        EXPECT_EQ(flow, CondSlot(kCondSlotRefrigerantFlow)) << c.what;
    }
    // The worked example: 300 kW over the heat one kilogram of ammonia gives up from 70 °C vapour
    // to liquid at 33 °C, to 0.01 kg/s.
    LoadAmmoniaCondenser();
    CondenserArguments args;
    EXPECT_EQ(CondenserDutyRefrigerantFlow(args.cells), 0.24);
}

TEST(ChooseCondenserShellNozzles, ChoosesTheNozzlesAskedForWithinTheSizesLargest) {
    struct Case {
        const char* what;
        double size;
        double flow;  // kg/s
        double inlets, outlets;
        ShellNozzleChoice which;
        double inlet, outlet;  // DN afterwards (both start at DN 300)
    };
    const Case cases[] = {
        {"0.24 kg/s of ammonia at 35 °C: vapour in at 15 m/s, liquid out at 0.5 m/s", 4, 0.24, 1, 1,
         {.inlet = true, .outlet = true}, 50, 32},
        {"the inlet alone: the outlet stays", 4, 0.24, 1, 1, {.inlet = true}, 50, 300},
        {"the outlet alone: the inlet stays", 4, 0.24, 1, 1, {.outlet = true}, 300, 32},
        {"none asked", 4, 0.24, 1, 1, {}, 300, 300},
        {"20 inlets share the vapour", 4, 0.24, 20, 1, {.inlet = true, .outlet = true}, 25, 32},
        {"size 2 takes DN 100 at most", 2, 5, 1, 1, {.inlet = true, .outlet = true}, 100, 100},
    };
    for (const Case& c : cases) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellDnInlet = 300;
        d.ShellDnOutlet = 300;
        d.ShellNumberOfInlets = c.inlets;
        d.ShellNumberOfOutlets = c.outlets;
        ChooseCondenserShellNozzles(d, c.size, c.flow, d.ShellCondTemp, d.ShellTSubcooledCondenser, ShellMedium(),
                                    c.which);
        EXPECT_EQ(Num(d.ShellDnInlet), c.inlet) << c.what;
        EXPECT_EQ(Num(d.ShellDnOutlet), c.outlet) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

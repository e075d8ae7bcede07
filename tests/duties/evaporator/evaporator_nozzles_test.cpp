// The refrigerant nozzles of an evaporator chosen by velocity: the flow they are chosen for is
// the flow a design states, whatever its plate count and size; the nozzles asked for, and only
// those, are chosen, each within the size's largest; the nozzles handed to a design come back
// with their own construction minimum.
#include "duties/evaporator/evaporator_nozzles.h"

#include <gtest/gtest.h>

#include "duties/common/shared_exchanger.h"
#include "duties/evaporator/evaporator_design.h"
#include "duties/evaporator/evaporator_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

TEST(EvaporatorDutyRefrigerantFlow, IsTheFlowTheDesignStates) {
    struct Case {
        const char* what;
        double duty;  // W
        double size;
        double passes;
    };
    const Case cases[] = {
        {"the brine chiller: 150 kW at size 4", 150000, 4, 1},
        {"50 kW at size 4", 50000, 4, 1},
        {"300 kW at size 5 with two passes", 300000, 5, 2},
        {"50 kW at size 3", 50000, 3, 1},
    };
    for (const Case& c : cases) {
        LoadBrineChiller();
        TransferData& d = dravomant::Run().Transfer;
        d.Capacity = c.duty;
        d.Size = c.size;
        d.PlateNumberOfPasses = c.passes;
        EvaporatorArguments args;
        ValueCell te = kBrineEvapTemp;
        const double flow = EvaporatorDutyRefrigerantFlow(c.duty, te, 0, kRefrigerant2);
        ASSERT_GT(Num(EvaporatorDesign(args.cells)), 0) << c.what;
        EXPECT_EQ(flow, EvapSlot(kEvapSlotRefrigerantFlow)) << c.what;
    }
    // The worked example: 150 kW over the latent heat of refrigerant 2 at -10 °C, to 0.01 kg/s.
    ValueCell te = kBrineEvapTemp;
    EXPECT_EQ(EvaporatorDutyRefrigerantFlow(kBrineDuty, te, 0, kRefrigerant2), 0.70);
}

TEST(ChooseEvaporatorShellNozzles, ChoosesTheNozzlesAskedForWithinTheSizesLargest) {
    struct Case {
        const char* what;
        double size;
        double flow;  // kg/s
        double inlets, outlets;
        ShellNozzleChoice which;
        double inlet, outlet;  // DN afterwards (both start at DN 300)
    };
    const Case cases[] = {
        {"0.70 kg/s of refrigerant 2 at -10 °C: liquid in at 0.2 m/s, vapour out at 7 m/s", 4, 0.70, 1, 1,
         {.inlet = true, .outlet = true}, 65, 100},
        {"the inlet alone: the outlet stays", 4, 0.70, 1, 1, {.inlet = true}, 65, 300},
        {"the outlet alone: the inlet stays", 4, 0.70, 1, 1, {.outlet = true}, 300, 100},
        {"none asked", 4, 0.70, 1, 1, {}, 300, 300},
        {"two outlets share the vapour", 4, 0.70, 1, 2, {.inlet = true, .outlet = true}, 65, 65},
        {"size 2 takes DN 100 at most", 2, 5, 1, 1, {.inlet = true, .outlet = true}, 100, 100},
    };
    for (const Case& c : cases) {
        LoadBrineChiller();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellDnInlet = 300;
        d.ShellDnOutlet = 300;
        d.ShellNumberOfInlets = c.inlets;
        d.ShellNumberOfOutlets = c.outlets;
        ChooseEvaporatorShellNozzles(d, c.size, c.flow, kBrineEvapTemp, kRefrigerant2, c.which);
        EXPECT_EQ(Num(d.ShellDnInlet), c.inlet) << c.what;
        EXPECT_EQ(Num(d.ShellDnOutlet), c.outlet) << c.what;
    }
}

// The design of the brine chiller with both nozzles left to the program: they are chosen for
// its refrigerant flow before it searches, its minimum is theirs, and its count reaches it.
TEST(ChooseEvaporatorShellNozzlesForDuty, TheDesignMeetsTheMinimumOfTheNozzlesChosen) {
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    EvaporatorArguments args;
    ChooseEvaporatorShellNozzlesForDuty(d, d.Size, args.cells, {.inlet = true, .outlet = true});
    EXPECT_EQ(Num(d.ShellDnInlet), 65);
    EXPECT_EQ(Num(d.ShellDnOutlet), 100);
    const double plates = Num(EvaporatorDesign(args.cells));
    ASSERT_GT(plates, 0);
    const double minimum = Num(d.MinNbOfPlates);
    CapShellNozzlesAndSetMinPlates(d.Size);
    EXPECT_EQ(Num(d.MinNbOfPlates), minimum) << "the minimum of the nozzles chosen";
    EXPECT_GE(plates, minimum);
    d.ShellDnInlet = 300;
    d.ShellDnOutlet = 300;
    ChooseEvaporatorShellNozzlesForDuty(d, d.Size, args.cells, {.outlet = true});
    EXPECT_EQ(Num(d.ShellDnInlet), 300) << "the outlet alone asked: the inlet stays";
    EXPECT_EQ(Num(d.ShellDnOutlet), 100);
    ChooseEvaporatorShellNozzlesForDuty(d, d.Size, args.cells, {});
    EXPECT_EQ(Num(d.ShellDnInlet), 300) << "nothing asked, nothing chosen";
}

TEST(HandedInShellNozzles, ComeBackWithTheirOwnMinimum) {
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellDnOutlet = 350;  // beyond size 3's largest, DN 250
    const HandedInShellNozzles handedIn(d);
    d.ShellDnInlet = 100;
    d.ShellDnOutlet = 100;
    d.MinNbOfPlates = 2;
    handedIn.PutBack(3);
    EXPECT_EQ(Num(d.ShellDnInlet), 25);
    EXPECT_EQ(Num(d.ShellDnOutlet), 250) << "capped at the size's largest";
    const double minimum = Num(d.MinNbOfPlates);
    d.ShellDnInlet = 25;
    d.ShellDnOutlet = 250;
    CapShellNozzlesAndSetMinPlates(3);
    EXPECT_EQ(Num(d.MinNbOfPlates), minimum);
    EXPECT_GT(minimum, 2);
}

}  // namespace
}  // namespace dravomant::testing

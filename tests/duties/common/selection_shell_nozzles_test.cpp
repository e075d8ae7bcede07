// The shell nozzles of an automatic selection: each size starts from the host's nozzles, capped
// at its own largest or chosen by velocity for it; a size whose construction cannot place them is
// told so, as the duty decision would refuse a design of it; a selection without a unit gives the
// host's nozzles back with the minimum they need at the last size whose construction sheets list
// them.
#include "duties/common/selection_shell_nozzles.h"

#include <gtest/gtest.h>

#include "duties/common/exchanger_buildable.h"
#include "duties/common/solver_shapes.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

TEST(CandidateShellNozzles, EachSizeTakesTheHostsNozzlesCappedAtItsOwnLargest) {
    struct Case {
        const char* what;
        double inletDn, outletDn, inlets;
        double size;
        double inletAfter, outletAfter;
        bool placeable;
    };
    const Case cases[] = {
        {"DN 250 at size 2: DN 100", 250, 50, 1, 2, 100, 50, true},
        {"the same DN 250 at size 3 after size 2: DN 250", 250, 50, 1, 3, 250, 50, true},
        {"DN 700 at size 9: DN 600", 700, 700, 1, 9, 600, 600, true},
        {"DN 600 at size 14", 600, 600, 1, 14, 600, 600, true},
        {"DN 700 at size 14 has no bore", 700, 50, 1, 14, 700, 50, false},
        {"DN 800 at size 14 has no pipe on the construction sheets", 50, 800, 1, 14, 50, 800, false},
        {"DN 1000 at size 14 has no pipe on the construction sheets", 1000, 50, 1, 14, 1000, 50, false},
        {"20 DN 50 inlets need more than the 130 plates of size 2", 50, 50, 20, 2, 50, 50, false},
        {"20 DN 50 inlets need more than the 340 plates of size 3", 50, 50, 20, 3, 50, 50, false},
        {"three DN 100 inlets need 180 plates at size 2", 100, 50, 3, 2, 100, 50, false},
        {"three DN 250 inlets, capped at size 2's DN 100: 180 plates", 250, 50, 3, 2, 100, 50, false},
        {"three DN 100 inlets at size 3", 100, 50, 3, 3, 100, 50, true},
    };
    for (const Case& c : cases) {
        LoadWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellDnInlet = c.inletDn;
        d.ShellDnOutlet = c.outletDn;
        d.ShellNumberOfInlets = c.inlets;
        CandidateShellNozzles nozzles(d);
        // A size tried before leaves nothing behind.
        nozzles.SetFor(2);
        EXPECT_EQ(nozzles.SetFor(c.size), c.placeable) << c.what;
        EXPECT_EQ(Num(d.ShellDnInlet), c.inletAfter) << c.what;
        EXPECT_EQ(Num(d.ShellDnOutlet), c.outletAfter) << c.what;
        EXPECT_EQ(ShellNozzleSetsBuildable(c.size, d.Application, true), c.placeable)
            << c.what << ": as the duty decision tests a design of the size";
        nozzles.Restore();
        EXPECT_EQ(Num(d.ShellDnInlet), c.inletDn) << c.what;
        EXPECT_EQ(Num(d.ShellDnOutlet), c.outletDn) << c.what;
    }
}

TEST(CandidateShellNozzles, NozzlesChosenForASizeStandInPlaceOfTheHosts) {
    LoadWaterDuty();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellDnInlet = 250;
    ValueCell chosenFor;
    CandidateShellNozzles nozzles(d, [&](const ValueCell& size) {
        chosenFor = size;
        // A vapour inlet chosen by velocity: DN 1000 at size 14, the size's largest below.
        d.ShellDnInlet = Num(size) == 14 ? 1000 : 80;
    });
    EXPECT_TRUE(nozzles.SetFor(3));
    EXPECT_EQ(Num(chosenFor), 3);
    EXPECT_EQ(Num(d.ShellDnInlet), 80);
    EXPECT_EQ(Num(d.ShellDnOutlet), 50) << "the host's, capped at the size";
    EXPECT_FALSE(nozzles.SetFor(14)) << "no pipe for DN 1000";
    EXPECT_EQ(Num(d.ShellDnInlet), 1000);
    nozzles.Restore();
    EXPECT_EQ(Num(d.ShellDnInlet), 250);
}

TEST(CandidateShellNozzles, AFailedSelectionGivesTheHostsNozzlesBackWithTheMinimumOfTheLastSizeListingThem) {
    struct Case {
        const char* what;
        double outletDn;
        double minimumAt;  // the size whose minimum is stated
    };
    const Case cases[] = {
        {"DN 500: size 14", 500, 14},
        {"DN 700, which has a pipe but no bore: size 14", 700, 14},
        {"DN 800, without a pipe at size 14: size 9, where it is DN 600", 800, 9},
    };
    for (const Case& c : cases) {
        LoadWaterDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellDnOutlet = c.outletDn;
        CandidateShellNozzles nozzles(d);
        nozzles.SetFor(3);
        nozzles.RestoreWithMinimumOfLastSize(kSelectionSizes);
        EXPECT_EQ(Num(d.ShellDnInlet), 50) << c.what;
        EXPECT_EQ(Num(d.ShellDnOutlet), c.outletDn) << c.what;
        EXPECT_EQ(Num(d.MinNbOfPlates), ShellNozzleMinimum(c.minimumAt, 1, 50, 1, c.outletDn, 1)) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

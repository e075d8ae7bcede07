// Condenser automatic selection: the savings of its searches (drops of counts short of the duty
// left unformed, repeated drops from memory, candidates that can no longer win stopped early)
// choose the same exchanger with the same results as the plain searches, with fewer port-model
// runs.
#include "duties/condenser/condenser_selection.h"

#include <vector>

#include <gtest/gtest.h>

#include "duties/common/exchanger_buildable.h"
#include "duties/condenser/condenser_design.h"
#include "duties/condenser/condenser_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

struct Selection {
    double plates = 0;
    double size = 0, passes = 0, plateType = 0;
    std::vector<double> slots;  // DutyResults 1 to 12
    double extraCapacity = 0;
    int portModelRuns = 0;
};

Selection SelectWith(SearchPressureDrops::Savings savings, double limitKPa) {
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.Operation = 1;
    d.PlateMaxPressDrop = limitKPa;
    CondenserArguments args;
    SearchPressureDrops drops(savings);
    Selection s;
    s.plates = CondenserAutoSelect(args.cells, &drops);
    s.size = Num(args.cells.size);
    s.passes = Num(args.cells.passes);
    s.plateType = Num(args.cells.plateType);
    for (int k = kCondSlotPlates; k <= kCondSlotExtraCapacity; ++k) s.slots.push_back(CondSlot(k));
    s.extraCapacity = Num(d.ExtraCapacity);
    s.portModelRuns = drops.PortModelRuns();
    return s;
}

TEST(CondenserAutoSelect, TheSavingsChooseTheSameExchangerWithFewerPortModelRuns) {
    REQUIRE_SUPERHEAT_TABLES();
    // Without a limit the searches form no drop; each candidate forms the one of the count it
    // states, raised to its pass multiple (3KK-144/3/1 is chosen, found at 142): the cap a
    // candidate stops at compares the counts the candidates state.
    const Selection unlimited = SelectWith({}, MissingValue);
    EXPECT_EQ(unlimited.plates, 144);
    EXPECT_EQ(unlimited.passes, 3);
    EXPECT_EQ(unlimited.slots, SelectWith({false, false, false}, MissingValue).slots);
    EXPECT_EQ(unlimited.slots, SelectWith({false, false, true}, MissingValue).slots);
    for (const double limitKPa : {50.0, 20.0}) {
        const Selection plain = SelectWith({false, false, false}, limitKPa);
        const Selection saved = SelectWith({}, limitKPa);
        ASSERT_GT(plain.plates, 0) << limitKPa << " kPa";
        EXPECT_EQ(saved.plates, plain.plates) << limitKPa << " kPa";
        EXPECT_EQ(saved.size, plain.size) << limitKPa << " kPa";
        EXPECT_EQ(saved.passes, plain.passes) << limitKPa << " kPa";
        EXPECT_EQ(saved.plateType, plain.plateType) << limitKPa << " kPa";
        EXPECT_EQ(saved.slots, plain.slots) << limitKPa << " kPa";
        EXPECT_EQ(saved.extraCapacity, plain.extraCapacity) << limitKPa << " kPa";
        EXPECT_LT(saved.portModelRuns * 2, plain.portModelRuns) << limitKPa << " kPa: " << saved.portModelRuns
                                                               << " of " << plain.portModelRuns;
        // Each saving alone leaves the choice as it was too.
        for (const SearchPressureDrops::Savings one :
             {SearchPressureDrops::Savings{true, false, false}, SearchPressureDrops::Savings{false, true, false},
              SearchPressureDrops::Savings{false, false, true}}) {
            const Selection partly = SelectWith(one, limitKPa);
            EXPECT_EQ(partly.slots, plain.slots) << limitKPa << " kPa";
            EXPECT_LT(partly.portModelRuns, plain.portModelRuns) << limitKPa << " kPa";
        }
    }
}

// An input plate type 5 is computed as type 1 with the plate data's flag set. A selection asked
// for it computes its KK candidates as type 5 and every other pattern with its own data: the
// chosen unit is the one a design of its size and answered plate type gives, and the plate data
// left loaded are that unit's. 300 kW of ammonia choose 3KK-176/1/1, 60 kW 3TT-38/2/1.
TEST(CondenserAutoSelect, ASelectionAskedForTypeFiveComputesEachPatternWithItsOwnData) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        double duty;        // W
        double plateType;   // chosen
        int flag;           // left set for a KK unit only
    };
    for (const Case c : {Case{300000, 1, 1}, Case{60000, 2, 0}}) {
        LoadAmmoniaCondenser();
        RunState& run = dravomant::Run();
        run.Transfer.Operation = 1;
        run.Transfer.Capacity = c.duty;
        run.PlateType5Flag = 1;
        CondenserArguments args;
        const double plates = CondenserAutoSelect(args.cells);
        ASSERT_GT(plates, 0) << c.duty;
        ASSERT_EQ(Num(args.cells.plateType), c.plateType) << c.duty;
        EXPECT_EQ(run.PlateType5Flag, c.flag) << c.duty;
        const double shellFactor = run.ShellTurbulentFactor, plateFriction = run.PlateTurbulentFriction;
        const std::vector<double> selected = [] {
            std::vector<double> slots;
            for (int k = kCondSlotPlates; k <= kCondSlotExtraCapacity; ++k) slots.push_back(CondSlot(k));
            return slots;
        }();

        // The design of the chosen size, plate type and passes, with the data that type gives.
        const double size = Num(args.cells.size), passes = Num(args.cells.passes);
        LoadAmmoniaCondenser();  // a fresh run state
        RunState& again = dravomant::Run();
        again.Transfer.Capacity = c.duty;
        again.Transfer.Size = size;
        again.Transfer.PlateType = c.plateType;
        again.PlateType5Flag = c.flag;
        CondenserArguments design;
        design.passes = passes;
        design.arrangement = passes > 1 ? 2 : 1;
        ASSERT_EQ(Num(CondenserDesign(design.cells)), plates) << c.duty;
        EXPECT_EQ(again.ShellTurbulentFactor, shellFactor) << c.duty << ": the shell side's data";
        EXPECT_EQ(again.PlateTurbulentFriction, plateFriction) << c.duty << ": the friction";
        for (int k = kCondSlotPlates; k <= kCondSlotExtraCapacity; ++k) {
            EXPECT_EQ(CondSlot(k), selected[static_cast<std::size_t>(k - 1)]) << c.duty << ", slot " << k;
        }
    }
}

// Each candidate is designed with the shell nozzles as the host gave them, capped at the largest
// its own size takes: 300 kW of ammonia is beyond size 2 (largest DN 100) and chooses size 3
// (largest DN 250), whose design keeps a DN 250 outlet and caps a DN 300 inlet at 250, with the
// construction minimum of those nozzles; a duty no size meets leaves them as given. (The driver
// then chooses the condenser's nozzles by velocity.)
// Whatever the host gave, the selection chooses both refrigerant nozzles by velocity for each
// size before designing it, and the chosen unit states those of its size with their minimum; a
// selection without a result gives the host's back.
TEST(CondenserAutoSelect, DesignsEachSizeWithTheNozzlesChosenByVelocityForIt) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        double duty;  // W
        double size, inletDn, outletDn;
    };
    const Case cases[] = {
        {"size 3 chosen: 0.24 kg/s of ammonia, DN 50 in at 15 m/s, DN 32 out at 0.5 m/s", 300000, 3, 50, 32},
        {"no size meets the duty", 1e9, kNoSelectedSize, 300, 250},
    };
    for (const Case& c : cases) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        d.Operation = 1;
        d.Capacity = c.duty;
        d.ShellDnInlet = 300;
        d.ShellDnOutlet = 250;
        CondenserArguments args;
        const double plates = CondenserAutoSelect(args.cells);
        EXPECT_EQ(plates > 0, c.size != kNoSelectedSize) << c.what;
        EXPECT_EQ(Num(args.cells.size), c.size) << c.what;
        EXPECT_EQ(Num(d.ShellDnInlet), c.inletDn) << c.what;
        EXPECT_EQ(Num(d.ShellDnOutlet), c.outletDn) << c.what;
        if (plates > 0) {
            EXPECT_EQ(Num(d.MinNbOfPlates), ShellNozzleMinimum(c.size, 1, c.inletDn, 1, c.outletDn, 2)) << c.what;
        }
    }
}

}  // namespace
}  // namespace dravomant::testing

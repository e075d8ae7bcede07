// Condenser automatic selection: the savings of its searches (drops of counts short of the duty
// left unformed, repeated drops from memory, candidates that can no longer win stopped early)
// choose the same exchanger with the same results as the plain searches, with fewer port-model
// runs.
#include "duties/condenser/condenser_selection.h"

#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dravomant::testing

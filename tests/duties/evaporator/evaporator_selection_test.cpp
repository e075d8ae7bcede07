// Evaporator automatic selection: the smallest size with a result wins, the fewest plates within
// it (the later of equal counts), and what a selection without any result leaves.
#include "duties/evaporator/evaporator_selection.h"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "duties/evaporator/evaporator_design.h"
#include "duties/evaporator/evaporator_fixture.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

constexpr int kLastDesignSlot = 13;

std::vector<double> DesignSlots() {
    std::vector<double> slots;
    for (int k = 1; k <= kLastDesignSlot; ++k) slots.push_back(EvapSlot(k));
    return slots;
}

// The brine chiller at 5 kW: a duty the smallest size meets.
void LoadSmallDuty() {
    LoadBrineChiller();
    dravomant::Run().Transfer.Capacity = 5000;
    dravomant::Run().Transfer.Operation = 1;
}

TEST(EvaporatorAutoSelect, ASmallDutyGetsSize2AndTheLaterOfEqualCounts) {
    // Each size-2 candidate (plate type 3 only) designed on its own, in the selection's order.
    std::vector<double> counts;
    std::vector<std::vector<double>> slots;
    for (double passes = 1; passes <= 3; ++passes) {
        LoadSmallDuty();
        TransferData& d = dravomant::Run().Transfer;
        d.Size = 2;
        d.PlateType = 3;
        d.PlateNumberOfPasses = passes;
        EvaporatorArguments args;
        args.arrangement = passes == 1 ? 1 : 2;
        counts.push_back(Num(EvaporatorDesign(args.cells)));
        slots.push_back(DesignSlots());
    }
    std::size_t winner = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        ASSERT_GT(counts[i], 0);
        if (counts[i] <= counts[winner]) winner = i;
    }
    ASSERT_GT(winner, 0u) << "the duty should tie: the minimum of 23 plates rounds to 24 for 1, 2 and 3 passes";

    LoadSmallDuty();
    EvaporatorArguments args;
    const double plates = EvaporatorAutoSelect(args.cells);
    TransferData& d = dravomant::Run().Transfer;
    EXPECT_EQ(Num(d.Size), 2);
    EXPECT_EQ(Num(d.PlateType), 3);
    EXPECT_EQ(plates, counts[winner]);
    EXPECT_EQ(DesignSlots(), slots[winner]) << "the winner's own results, designed once more";
    EXPECT_EQ(Num(args.passes), winner + 1) << "the chosen pass count is handed back";
    EXPECT_EQ(Num(args.arrangement), winner == 0 ? 1 : 2);
}

TEST(EvaporatorAutoSelect, CandidatesOfALaterSizeRecord103OnlyOutsideOperation1) {
    struct Case {
        double operation;
        bool records103;
    };
    // 150 kW of brine is beyond size 2 and within size 3.
    const Case cases[] = {{1, false}, {3, true}};
    for (const auto& c : cases) {
        LoadBrineChiller();
        dravomant::Run().Transfer.Operation = c.operation;
        EvaporatorArguments args;
        EXPECT_GT(EvaporatorAutoSelect(args.cells), 0) << "Operation " << c.operation;
        EXPECT_EQ(Num(dravomant::Run().Transfer.Size), 3) << "Operation " << c.operation;
        EXPECT_EQ(Recorded(3), c.records103) << "Operation " << c.operation;
    }
}

TEST(EvaporatorAutoSelect, NoSizeMeetsTheDuty) {
    LoadBrineChiller();
    dravomant::Run().Transfer.Capacity = 1e9;
    dravomant::Run().Transfer.Operation = 1;
    EvaporatorArguments args;
    EXPECT_EQ(EvaporatorAutoSelect(args.cells), 0);
    const TransferData& d = dravomant::Run().Transfer;
    EXPECT_EQ(Num(d.Size), 9999);
    EXPECT_TRUE(d.PlateType.IsEmpty());
    EXPECT_EQ(EvapSlot(kEvapSlotPlates), 0);
    EXPECT_FALSE(Recorded(3));
    EXPECT_EQ(Num(args.fouling), 0) << "each candidate worked on its own copy of the fouling";
}

// A candidate whose shell nozzles cannot be chosen by velocity fails as a candidate whose design
// fails: its run-time error (here a division by zero, with no shell inlet to share the
// refrigerant flow) is caught with the candidate's, and the selection goes on through every
// candidate and ends without a result, raising nothing.
TEST(EvaporatorAutoSelect, ACandidateWhoseNozzlesCannotBeChosenFailsAsACandidate) {
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.Operation = 1;
    d.ShellNumberOfInlets = 0;
    EvaporatorArguments args;
    double plates = -1;
    EXPECT_NO_THROW(plates = EvaporatorAutoSelect(args.cells, {.inlet = true, .outlet = true}));
    EXPECT_EQ(plates, 0);
    EXPECT_EQ(Num(d.Size), 9999);
    EXPECT_EQ(EvapSlot(kEvapSlotPlates), 0);
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

struct Selection {
    double plates = 0;
    double size = 0, plateType = 0;
    std::vector<double> slots;
    double extraCapacity = 0;
    bool recorded103 = false;
    std::vector<double> trials;
    int portModelRuns = 0;
};

Selection SelectWith(SearchPressureDrops::Savings savings, double operation, double limitKPa) {
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.Operation = operation;
    d.PlateMaxPressDrop = limitKPa;
    EvaporatorArguments args;
    SearchPressureDrops drops(savings);
    Selection s;
    s.plates = EvaporatorAutoSelect(args.cells, {}, &drops);
    s.size = Num(d.Size);
    s.plateType = Num(d.PlateType);
    s.slots = DesignSlots();
    s.extraCapacity = Num(d.ExtraCapacity);
    s.recorded103 = Recorded(3);
    s.trials = drops.Trials();
    s.portModelRuns = drops.PortModelRuns();
    return s;
}

TEST(EvaporatorAutoSelect, TheSavingsChooseTheSameExchangerWithFewerPortModelRuns) {
    for (const double limitKPa : {60.0, 20.0}) {
        const Selection plain = SelectWith({false, false, false}, 1, limitKPa);
        const Selection saved = SelectWith({}, 1, limitKPa);
        ASSERT_GT(plain.plates, 0) << limitKPa << " kPa";
        EXPECT_EQ(saved.plates, plain.plates) << limitKPa << " kPa";
        EXPECT_EQ(saved.size, plain.size) << limitKPa << " kPa";
        EXPECT_EQ(saved.plateType, plain.plateType) << limitKPa << " kPa";
        EXPECT_EQ(saved.slots, plain.slots) << limitKPa << " kPa";
        EXPECT_EQ(saved.extraCapacity, plain.extraCapacity) << limitKPa << " kPa";
        EXPECT_LT(saved.portModelRuns * 2, plain.portModelRuns)
            << limitKPa << " kPa: " << saved.portModelRuns << " of " << plain.portModelRuns;
    }
}

TEST(EvaporatorAutoSelect, OutsideOperation1EveryCandidateFinishesItsSearch) {
    // There a candidate without a result records error 103, so none may stop early: the trials
    // are those of the plain searches, and only the drops are saved.
    const Selection plain = SelectWith({false, false, false}, 3, 60);
    const Selection saved = SelectWith({}, 3, 60);
    ASSERT_GT(plain.plates, 0);
    EXPECT_TRUE(plain.recorded103);
    EXPECT_EQ(saved.recorded103, plain.recorded103);
    EXPECT_EQ(saved.trials, plain.trials);
    EXPECT_EQ(saved.slots, plain.slots);
    EXPECT_LT(saved.portModelRuns, plain.portModelRuns);
}

}  // namespace
}  // namespace dravomant::testing

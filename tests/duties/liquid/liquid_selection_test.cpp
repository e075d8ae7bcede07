// Automatic selection of a liquid/liquid exchanger: the fewest plates of the smallest size
// with a result, checked against designs of every candidate, and the selection without one.
#include "duties/liquid/liquid_selection.h"

#include <vector>

#include <gtest/gtest.h>

#include "duties/liquid/liquid_design.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"

namespace dravomant::testing {
namespace {

// Every test reads and writes the one run state through this, so each test and each candidate
// design below begins with LoadWaterDuty before setting its own values.
TransferData& T() { return dravomant::Run().Transfer; }

// The plate types tried for each size in the candidate loop: type 3 alone on size 2, types 3 and 4
// on size 9, types 1 and 2 on every other size. The tie check below counts candidates in this
// order, so the order is part of what the test checks.
std::vector<double> TypesOf(double size) {
    if (size == 2) return {3};
    if (size == 9) return {3, 4};
    return {1, 2};
}

// The plate count of one candidate designed on its own.
double DesignOf(double size, double platePasses, double shellPasses, double plateType) {
    // Each candidate is designed from a newly loaded duty, so no earlier design's values carry
    // over. The result is the plates slot, and 0 stands for no result.
    LoadWaterDuty();
    T().Size = size;
    T().PlateType = plateType;
    T().PlateNumberOfPasses = platePasses;
    T().ShellNumberOfPasses = shellPasses;
    SolverArguments args;
    // Arrangement 1 for a single plate pass and 2 for any other count; for example, 3 plate passes
    // give 2.
    args.arrangement = platePasses == 1 ? 1 : 2;
    LiquidDesign(args.cells);
    return Slot(kSlotPlates);
}

TEST(LiquidAutoSelect, FewestPlatesOfTheSmallestSizeWithAResult) {
    LoadWaterDuty();
    T().Size = 7;  // the search starts at size 2 whatever the input says
    double chosen = 0;
    {
        SolverArguments args;
        // Besides returning the chosen plate count, the selection leaves its size, passes and
        // plate type in the transfer data, where they are read back just below.
        chosen = LiquidAutoSelect(args.cells);
    }
    ASSERT_GT(chosen, 0);
    const double size = Num(T().Size), platePasses = Num(T().PlateNumberOfPasses);
    const double shellPasses = Num(T().ShellNumberOfPasses), plateType = Num(T().PlateType);
    EXPECT_EQ(Slot(kSlotPlates), chosen);
    EXPECT_EQ(Num(T().PlateNumberOfPlates), chosen);

    // The temperatures admit the correction factor: all 25 pass pairs are candidates.
    LoadWaterDuty();
    // The duty is loaded again because the selection has overwritten size, passes and type. A
    // factor check of 1 means unequal pass counts are also designable here.
    ASSERT_EQ(CorrectionFactorValid(T().ShellInletTemp, T().ShellOutletTemp, T().PlateInletTemp,
                                    T().PlateOutletTemp),
              1);
    bool passedTheChoice = false;
    // Sizes in ascending order; the walk stops once it passes the chosen size, because larger
    // sizes are not checked.
    for (const double candidateSize : {2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 9.0, 14.0}) {
        if (candidateSize > size) break;
        for (double pp = 1; pp <= 5; ++pp) {
            for (double sp = 1; sp <= 5; ++sp) {
                for (const double type : TypesOf(candidateSize)) {
                    const double plates = DesignOf(candidateSize, pp, sp, type);
                    // Every candidate of a smaller size must fail, since any result there would
                    // rank ahead of the chosen size.
                    if (candidateSize < size) {
                        EXPECT_EQ(plates, 0) << "a smaller size had a result: " << candidateSize;
                        continue;
                    }
                    // The choice is matched by its passes and type; its size is already equal
                    // here.
                    const bool isChoice = pp == platePasses && sp == shellPasses && type == plateType;
                    if (isChoice) {
                        EXPECT_EQ(plates, chosen) << "the choice designed on its own";
                        passedTheChoice = true;
                    } else if (plates > 0) {
                        EXPECT_GE(plates, chosen) << pp << "/" << sp << " type " << type;
                        if (passedTheChoice) {
                            EXPECT_GT(plates, chosen) << "a later candidate wins a tie";
                        }
                    }
                }
            }
        }
    }
    // Without this the equality and tie checks could pass without the choice ever being designed
    // on its own.
    EXPECT_TRUE(passedTheChoice);
}

TEST(LiquidAutoSelect, ANozzleCappedForASmallSizeStaysCapped) {
    LoadWaterDuty();
    // 200 is above the largest shell nozzle of size 2, so the search caps it to 100. The capped
    // value must still stand after the selection ends, even when larger sizes are tried.
    T().ShellDnInlet = 200;
    SolverArguments args;
    LiquidAutoSelect(args.cells);
    EXPECT_EQ(Num(T().ShellDnInlet), 100) << "the largest shell nozzle of size 2";
}

TEST(LiquidAutoSelect, CrossingTemperaturesAllowEqualPassCountsOnly) {
    LoadWaterDuty();
    // The cold outlet above the hot outlet: no correction factor for unequal pass counts.
    T().PlateOutletTemp = 40;
    // With a plate outlet of 40 and a shell outlet of 60, the factor check gives 0, so only pairs
    // with equal pass counts can be chosen.
    T().ShellOutletTemp = 60;
    ASSERT_EQ(CorrectionFactorValid(T().ShellInletTemp, T().ShellOutletTemp, T().PlateInletTemp,
                                    T().PlateOutletTemp),
              0);
    SolverArguments args;
    const double plates = LiquidAutoSelect(args.cells);
    ASSERT_GT(plates, 0);
    EXPECT_EQ(Num(T().PlateNumberOfPasses), Num(T().ShellNumberOfPasses));
}

TEST(LiquidAutoSelect, NoSizeGivesAResult) {
    LoadWaterDuty();
    T().FoulingFactor = 1;  // no plate pack carries this
    SolverArguments args;
    EXPECT_EQ(LiquidAutoSelect(args.cells), 0);
    // 9999 is what the size holds when no size gives a result. Type, passes and both shell nozzles
    // are left empty, and every slot up to the extra capacity is zeroed.
    EXPECT_EQ(Num(T().Size), 9999);
    EXPECT_TRUE(T().PlateType.IsEmpty());
    EXPECT_TRUE(T().PlateNumberOfPasses.IsEmpty());
    EXPECT_TRUE(T().ShellNumberOfPasses.IsEmpty());
    EXPECT_TRUE(T().ShellDnInlet.IsEmpty()) << "size 9999 has no largest shell nozzle";
    EXPECT_TRUE(T().ShellDnOutlet.IsEmpty());
    for (int k = kSlotPlates; k <= kSlotExtraCapacity; ++k) EXPECT_EQ(Slot(k), 0) << "slot " << k;
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// Everything one selection leaves behind, compared field by field between runs with different
// savings.
struct Selection {
    double plates = 0;
    double size = 0, platePasses = 0, shellPasses = 0, plateType = 0;
    std::vector<double> slots;  // DutyResults 1 to 10
    double extraCapacity = 0, actualFouling = 0, meanTempDiff = 0;
    // How often the port pressure-drop model ran during the whole search; this is the count the
    // savings must lower.
    int portModelRuns = 0;
};

// Operation 1 with the given capacity. The drops object goes with the whole search and counts each
// port model run for that search.
Selection SelectWith(SearchPressureDrops::Savings savings, double capacityW) {
    LoadWaterDuty();
    T().Operation = 1;
    T().Capacity = capacityW;
    SolverArguments args;
    SearchPressureDrops drops(savings);
    Selection s;
    s.plates = LiquidAutoSelect(args.cells, &drops);
    s.size = Num(T().Size);
    s.platePasses = Num(T().PlateNumberOfPasses);
    s.shellPasses = Num(T().ShellNumberOfPasses);
    s.plateType = Num(T().PlateType);
    for (int k = kSlotPlates; k <= kSlotExtraCapacity; ++k) s.slots.push_back(Slot(k));
    s.extraCapacity = Num(T().ExtraCapacity);
    s.actualFouling = Num(T().ActualFoulingFactor);
    s.meanTempDiff = Num(T().LogaritmicMeanT);
    s.portModelRuns = drops.PortModelRuns();
    return s;
}

TEST(LiquidAutoSelect, TheSavingsChooseTheSameExchangerWithFewerPortModelRuns) {
    for (const double capacityW : {100000.0, 250000.0, 1000000.0}) {
        // All three savings off is the reference; {} takes the Savings defaults.
        const Selection plain = SelectWith({false, false, false}, capacityW);
        const Selection saved = SelectWith({}, capacityW);
        ASSERT_GT(plain.plates, 0) << capacityW << " W";
        EXPECT_EQ(saved.plates, plain.plates) << capacityW << " W";
        EXPECT_EQ(saved.size, plain.size) << capacityW << " W";
        EXPECT_EQ(saved.platePasses, plain.platePasses) << capacityW << " W";
        EXPECT_EQ(saved.shellPasses, plain.shellPasses) << capacityW << " W";
        EXPECT_EQ(saved.plateType, plain.plateType) << capacityW << " W";
        EXPECT_EQ(saved.slots, plain.slots) << capacityW << " W";
        EXPECT_EQ(saved.extraCapacity, plain.extraCapacity) << capacityW << " W";
        EXPECT_EQ(saved.actualFouling, plain.actualFouling) << capacityW << " W";
        EXPECT_EQ(saved.meanTempDiff, plain.meanTempDiff) << capacityW << " W";
        // The savings must more than halve the runs; for example, 40 plain runs allow at most 19
        // saved runs.
        EXPECT_LT(saved.portModelRuns * 2, plain.portModelRuns)
            << capacityW << " W: " << saved.portModelRuns << " of " << plain.portModelRuns;
        // Each saving alone leaves the choice as it was too.
        for (const SearchPressureDrops::Savings one :
             {SearchPressureDrops::Savings{true, false, false}, SearchPressureDrops::Savings{false, true, false},
              SearchPressureDrops::Savings{false, false, true}}) {
            // Each saving on its own must leave the result slots exactly as they were and still
            // save at least one run.
            const Selection partly = SelectWith(one, capacityW);
            EXPECT_EQ(partly.slots, plain.slots) << capacityW << " W";
            EXPECT_LT(partly.portModelRuns, plain.portModelRuns) << capacityW << " W";
        }
    }
}

}  // namespace
}  // namespace dravomant::testing

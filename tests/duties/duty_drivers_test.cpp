// The four duty drivers decide in one place whether the host's values describe a duty: a duty
// they refuse (error 104) runs no solver at all, whatever the route, and its answer gives the
// host's values back; a duty they accept runs exactly one solver.
#include "duties/duty_drivers.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/error_list.h"
#include "base/numbers.h"
#include "duties/condenser/condenser_fixture.h"
#include "duties/evaporator/evaporator_fixture.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "duties/liquid_gas/liquid_gas_fixture.h"
#include "state/run_state.h"
#include "support/values_as_read.h"

namespace dravomant::testing {
namespace {

// Every case loads into and reads back from this one shared transfer record, so the cases run in
// order and each begins by reloading its fixture, which drops whatever the previous case left
// behind.
TransferData& T() { return dravomant::Run().Transfer; }

// Each fixture's duty as a host writes it: the capacity in kW.
void WaterDutyAsGiven() {
    LoadWaterDuty();
    T().Capacity = 250;
}
void AmmoniaCondenserAsGiven() {
    LoadAmmoniaCondenser();
    // The fixture's duty constant is divided by 1000 so that the capacity stands in kW, as a host
    // writes it.
    T().Capacity = kCondenserDuty / 1000;
}
void BrineChillerAsGiven() {
    LoadBrineChiller();
    T().Capacity = kBrineDuty / 1000;
}
void AirWaterAsGiven() {
    LoadAirWaterDuty();
    T().Capacity = 50;
}

// A case loads a fixture and then applies its change. It names the driver to run and says whether
// that driver must refuse the duty; its text labels each failed expectation.
struct Case {
    const char* what;
    void (*load)();
    void (*driver)();
    std::function<void(TransferData&)> change;
    bool refused;
};

TEST(DutyDrivers, ARefusedDutyRunsNoSolverAndAnAcceptedOneRunsOne) {
    // The returned change turns a duty into a rating (Operation 2) with the given plate count. The
    // condenser and evaporator cases capture it by reference and then alter more fields.
    const auto rating = [](double plates) {
        return [plates](TransferData& d) {
            d.Operation = 2;
            d.PlateNumberOfPlates = plates;
        };
    };
    const Case cases[] = {
        {"a liquid design", WaterDutyAsGiven, RunLiquidDuty, [](TransferData&) {}, false},
        {"a liquid design without fouling factor", WaterDutyAsGiven, RunLiquidDuty,
         [](TransferData& d) { d.FoulingFactor = MissingValue; }, true},
        {"a liquid selection with crossing temperatures", WaterDutyAsGiven, RunLiquidDuty,
         [](TransferData& d) {
             d.Operation = 1;
             d.PlateOutletTemp = 10;
         },
         true},
        {"a liquid rating without the cold flow its case starts from", WaterDutyAsGiven, RunLiquidDuty,
         [](TransferData& d) {
             // This is a rating with no capacity and neither outlet temperature, so only the plate
             // flow of 3 is left to start the case from.
             d.Operation = 2;
             d.PlateNumberOfPlates = 36;
             d.Capacity = MissingValue;
             d.PlateFlowRate = 3;
             d.PlateOutletTemp = MissingValue;
             d.ShellOutletTemp = MissingValue;
         },
         true},
        {"a liquid/gas design", AirWaterAsGiven, RunLiquidGasDuty, [](TransferData&) {}, false},
        {"a liquid/gas rating of equal inlets", AirWaterAsGiven, RunLiquidGasDuty,
         [](TransferData& d) {
             d.Operation = 2;
             d.PlateNumberOfPlates = 214;
             d.PlateInletTemp = 150;
         },
         true},
        {"a liquid/gas design of size 14 with half a pass", AirWaterAsGiven, RunLiquidGasDuty,
         [](TransferData& d) {
             // Size 14 with 0.5 passes: the pass count is not whole.
             d.Size = 14;
             d.PlateNumberOfPasses = 0.5;
         },
         true},
        {"a condenser design", AmmoniaCondenserAsGiven, RunCondenserDuty, [](TransferData&) {}, false},
        {"a condenser design whose vapour enters below it condensing", AmmoniaCondenserAsGiven, RunCondenserDuty,
         [](TransferData& d) { d.ShellTVaporInCondenser = 30; }, true},
        {"a condenser selection whose liquid leaves below the water inlet", AmmoniaCondenserAsGiven,
         RunCondenserDuty,
         [](TransferData& d) {
             d.Operation = 1;
             d.ShellTSubcooledCondenser = -50;
         },
         true},
        {"a condenser capacity rating without a plate flow", AmmoniaCondenserAsGiven, RunCondenserDuty,
         [&](TransferData& d) {
             // The count of 70 plates stays, but dropping the capacity leaves the rating with
             // nothing to work from, since the fixture gives no plate flow.
             rating(70)(d);
             d.Capacity = MissingValue;
         },
         true},
        {"an evaporator design", BrineChillerAsGiven, RunEvaporatorDuty, [](TransferData&) {}, false},
        {"an evaporator rating of 31 passes in 60 plates", BrineChillerAsGiven, RunEvaporatorDuty,
         [&](TransferData& d) {
             rating(60)(d);
             // 31 passes on 60 plates is refused.
             d.PlateNumberOfPasses = 31;
         },
         true},
        {"an evaporator of no refrigerant, whose heat balance has no enthalpies", BrineChillerAsGiven,
         RunEvaporatorDuty, [](TransferData& d) { d.ShellMediumNo = 0; }, true},
        {"an evaporator selection with 651 outlets", BrineChillerAsGiven, RunEvaporatorDuty,
         [](TransferData& d) {
             d.Operation = 1;
             d.ShellNumberOfOutlets = 651;
         },
         true},
    };
    for (const auto& c : cases) {
        c.load();
        c.change(T());
        // The snapshot is taken after the change and before the driver runs. A refused answer is
        // therefore compared with what the host wrote, not with the fixture's defaults.
        const TransferData given = T();
        RunOnValuesAsRead(c.driver);
        // The run state counts solver runs: a refusal must leave the count at 0, and an accepted
        // duty must bring it to exactly 1.
        EXPECT_EQ(dravomant::Run().SolverRuns, c.refused ? 0 : 1) << c.what;
        // Slot 4 is where error 104 lands. It must be filled exactly when the case expects a
        // refusal.
        EXPECT_EQ(!IsBlank(RunErrors().Slots[4]), c.refused) << c.what;
        if (c.refused) {
            // The answer gives the host's values back.
            EXPECT_EQ(Num(T().PlateNumberOfPlates), 0) << c.what;
            // Each listed cell is compared through Num with the snapshot. A refusal must not
            // rewrite any of them, even a cell that its own change left missing.
            for (ValueCell TransferData::*field :
                 {&TransferData::Operation, &TransferData::Size, &TransferData::FoulingFactor,
                  &TransferData::PlateNumberOfPasses, &TransferData::PlateInletTemp, &TransferData::PlateOutletTemp,
                  &TransferData::PlateFlowRate, &TransferData::ShellFlowRate, &TransferData::ShellCondTemp,
                  &TransferData::ShellTVaporInCondenser, &TransferData::ShellTSubcooledCondenser,
                  &TransferData::ShellNumberOfOutlets}) {
                EXPECT_EQ(Num(T().*field), Num(given.*field)) << c.what;
            }
            // The capacity gets its own message so that a failure shows it was not converted from
            // kW.
            EXPECT_EQ(Num(T().Capacity), Num(given.Capacity)) << c.what << ": the capacity in kW as given";
            // Slot 2 stays blank because a refusal produces no result.
            EXPECT_TRUE(IsBlank(RunErrors().Slots[2])) << c.what << ": 102 only beside a result";
            // The approach test runs on stated temperatures only: these refusals leave an outlet out
            // or keep the host's temperatures apart, except where they are what is refused.
            const bool temperaturesRefused = std::string(c.what).find("temperatures") != std::string::npos ||
                                             std::string(c.what).find("equal inlets") != std::string::npos;
            // The exemption is chosen by the case text. "crossing temperatures" and "equal inlets"
            // match it, so slot 5 is not checked for those two cases; every other refusal must
            // leave slot 5 blank.
            if (!temperaturesRefused) {
                EXPECT_TRUE(IsBlank(RunErrors().Slots[5])) << c.what;
            }
        } else {
            // An accepted duty ends with a positive plate count in the working record, which shows
            // that its single solver produced a result.
            EXPECT_GT(Num(T().PlateNumberOfPlates), 0) << c.what;
        }
    }
}

}  // namespace
}  // namespace dravomant::testing

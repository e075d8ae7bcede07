// The liquid/liquid duty driver (Application 1): completes the duty by the heat balance, routes
// on Operation to the design, the automatic selection or the rating, and turns the solvers'
// result vector into the transfer elements with designation, nozzle flows, list price and errors.
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "duties/duty_drivers.h"
#include "duties/duty_routes.h"
#include "duties/common/heat_balance.h"
#include "duties/common/input_preparation.h"
#include "duties/liquid/liquid_design.h"
#include "duties/common/output_steps.h"
#include "duties/common/shared_exchanger.h"
#include "duties/liquid/liquid_rating.h"
#include "duties/liquid/liquid_selection.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "thermal/plate_geometry.h"
#include "base/units.h"

namespace dravomant {

namespace {

constexpr int kMostPasses = 5;

// Whether the stepping of a performance case starts from the given hot or cold flow
// (cases 5, 6, 9, 10 solve the cold flow, cases 7, 8, 11, 12 the hot flow, the others neither).
bool CaseUsesHotFlow(int perfCase) { return perfCase <= 6 || perfCase == 9 || perfCase == 10; }
bool CaseUsesColdFlow(int perfCase) { return perfCase <= 4 || perfCase == 7 || perfCase == 8 || perfCase >= 11; }

// Inputs without which the physics of the route has no meaning: a temperature below absolute
// zero or a negative capacity or flow (as given or as the heat balance completed them), a
// fouling factor not given or negative, liquid properties that are missing or not positive, a
// duty that is not positive, a design or selection that lacks a temperature the heat balance
// could not complete or whose temperatures fail the liquid temperature check, pass counts that
// are not whole numbers from 1 to 5 or that leave no plates to transfer heat, a flow that the
// rating starts from that is missing or not positive. A solver would otherwise report numbers
// for them.
bool InputsMeaningful(DutyRoute route, int perfCase, const LiquidDutyCells& duty) {
    if (!ProcessValuesPhysical()) return false;
    if (!SideDescribed(duty.plate) || !SideDescribed(duty.shell)) return false;
    if (route != DutyRoute::Rating) {
        if (Num(duty.capacity) <= 0) return false;
        for (const ValueCell* temperature : {&duty.plate.inletTemp, &duty.plate.outletTemp, &duty.shell.inletTemp,
                                             &duty.shell.outletTemp}) {
            if (!IsGiven(Num(*temperature))) return false;
        }
        // A duty whose temperatures cross, or do not cool one side and warm the other, has no
        // exchanger to design.
        if (!LiquidTemperaturesPlausible()) return false;
    }
    if (route != DutyRoute::Selection) {
        const double bound = LargestDesignPack(duty.size, duty.arrangement);
        const double plates = route == DutyRoute::Rating && IsGiven(Num(duty.plates)) ? Num(duty.plates) : bound;
        if (!PassCountBuildable(duty.plate.passes, kMostPasses, plates) ||
            !PassCountBuildable(duty.shell.passes, kMostPasses, plates)) {
            return false;
        }
    }
    if (route == DutyRoute::Rating) {
        const bool shellHot = ShellSideIsHot(Run().Transfer.HotSide);
        const ValueCell& hotFlow = shellHot ? duty.shell.flow : duty.plate.flow;
        const ValueCell& coldFlow = shellHot ? duty.plate.flow : duty.shell.flow;
        const int block = JumpIndex(perfCase, 12);
        if (CaseUsesHotFlow(block) && !PositiveAndGiven(hotFlow)) return false;
        if (CaseUsesColdFlow(block) && !PositiveAndGiven(coldFlow)) return false;
    }
    return true;
}

// Whether a rating's result (if any) has heat flowing from the hot side to the cold one: a
// rating of inlets too close for its steps to resolve can end with the hot side warming, and
// then it rated nothing.
bool RatingDescribesHeatFlow() {
    if (Num(DutyResult(kSlotPlates)) <= 0) return true;
    return LiquidTemperaturesPlausible() && Num(DutyResult(kSlotCapacity)) >= 0;
}

// No result for the rating (error 104): the temperatures and flows go back as the host gave them.
void WithdrawRating(TransferData& d) {
    ClearLiquidResults(kSlotCapacity);
    RestoreBalanceValuesAsGiven(d);
    d.Capacity = 0;
    RecordError(4);
}

// Routes to the solver; returns false when the inputs were rejected (error 104, no result).
// `describable`: the values as given passed the test that comes before the heat balance.
bool SolveLiquidDuty(DutyRoute route, LiquidDutyCells& duty, bool describable) {
    TransferData& d = Run().Transfer;
    const int perfCase = route == DutyRoute::Rating && describable ? PerfCase() : 0;
    const bool meaningful = describable && InputsMeaningful(route, perfCase, duty);
    if (!meaningful) {
        RecordError(4);
        ClearLiquidResults(kSlotCapacity);
    } else if (route == DutyRoute::Design) {
        LiquidDesign(duty);
    } else if (route == DutyRoute::Selection) {
        d.PlateNumberOfPlates = LiquidAutoSelect(duty);
    } else {
        LiquidRating(perfCase, duty);
        if (!RatingDescribesHeatFlow()) {
            WithdrawRating(d);
            return false;
        }
    }
    // A rating reports the capacity it found [W]; a given one is replaced.
    if (route == DutyRoute::Rating) d.Capacity = DutyResult(kSlotCapacity);
    return meaningful;
}

// The list price has no entry for some sizes (14): that failure is reported as error 101, and
// the duty's checks still run.
void SetListPrice() {
    TransferData& d = Run().Transfer;
    try {
        d.ListPrice = RoundHalfEven(ComputeListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet, d.ShellDnOutlet,
                                                     d.ShellNumberOfInlets, d.ShellNumberOfOutlets, ValueCell()),
                                    0);
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
}

}  // namespace

void RunLiquidDuty() {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    try {
        ApplyInputDefaults();
        const DutyRoute route = DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates);
        const bool describable = ValuesDescribeADuty(route != DutyRoute::Selection);
        if (describable) {
            if (Num(d.Capacity) < MissingValue) d.Capacity = Checked(Num(d.Capacity) * kWPerKw);
            LiquidHeatBalance();
        }
        d.PlateDnInlet = PlateNozzleDn(d.Size);

        // A multi-pass plate side is connected as a Z arrangement whatever End_Plate_No says.
        ValueCell arrangement = Num(d.PlateNumberOfPasses) > 1 ? ValueCell(2) : d.PlateEndPlateNo;
        ValueCell shellNozzleDiameter = Num(NozzleInnerDiameter(d.ShellDnInlet)) / kMmPerM;
        ValueCell doubledInlets = describable ? ValueCell(Checked(2 * Num(d.ShellNumberOfInlets))) : ValueCell();
        run.ShellInnerDiameter = SelectShellDiameter(2, d.Size, 1, 2, "1");
        LiquidDutyCells duty = LiquidDutyCellsOf(d, arrangement, shellNozzleDiameter, doubledInlets);

        const bool solved = SolveLiquidDuty(route, duty, describable);
        // A duty refused as given keeps the capacity as given [kW].
        if (describable || route == DutyRoute::Rating) d.Capacity = RoundHalfEven(Num(d.Capacity) / kWPerKw, 0);
        CopyLiquidResults();
        ReportDesignedConnection(d, arrangement);
        SetLiquidDesignation();
        if (solved) SetLiquidNozzleFlows();
        SetListPrice();
        RunLiquidEndChecks();
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
}

}  // namespace dravomant

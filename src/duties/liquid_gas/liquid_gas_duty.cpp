// The liquid/gas duty driver (Application 4): liquid in the plate channels, gas on the shell
// side. Completes the duty by the heat balance, designs (Operation 0) or rates (any other
// Operation) the exchanger, and turns the solver's result vector into the transfer elements
// with designation, nozzle flows, list price and errors. Size 2 has no liquid/gas calculation.
#include <cstddef>

#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "duties/duty_drivers.h"
#include "duties/common/heat_balance.h"
#include "duties/common/input_preparation.h"
#include "duties/common/output_steps.h"
#include "duties/common/shared_exchanger.h"
#include "duties/liquid_gas/liquid_gas_design.h"
#include "duties/liquid_gas/liquid_gas_rating.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "thermal/plate_geometry.h"
#include "base/units.h"

namespace dravomant {

namespace {

// The size without a liquid/gas calculation.
constexpr double kSizeWithoutGasDuty = 2;

bool HasResult() { return Num(DutyResult(kSlotPlates)) != 0; }

// The rating takes its pressure drops without limits.
struct RatingLimits {
    ValueCell plate = MissingValue;
    ValueCell shell = MissingValue;
};

// Inputs without which the physics has no meaning: temperatures at or above absolute zero and a
// capacity and flows that are not negative (as given and as the heat balance completed them), a
// fouling factor given and not negative, both sides described by given, positive properties,
// whole pass counts of at least 1 that leave plates to transfer heat, a positive duty to design
// for with its four temperatures (one side cooling, the other warming, no cross), and the two
// flows and two inlet temperatures that a rating starts from. A pass count that is not whole would also make the port model march over
// millions of channels.
bool InputsMeaningful(bool rating, const LiquidDutyCells& duty) {
    constexpr double kAnyPassCount = 1e9;
    if (!ProcessValuesPhysical()) return false;
    if (!SideDescribed(duty.plate) || !SideDescribed(duty.shell)) return false;
    const double bound = LargestDesignPack(duty.size, duty.arrangement);
    const double plates = rating && IsGiven(Num(duty.plates)) ? Num(duty.plates) : bound;
    if (!PassCountBuildable(duty.plate.passes, kAnyPassCount, plates) ||
        !PassCountBuildable(duty.shell.passes, kAnyPassCount, plates)) {
        return false;
    }
    if (rating) {
        return PositiveAndGiven(duty.plate.flow) && PositiveAndGiven(duty.shell.flow) &&
               IsGiven(Num(duty.plate.inletTemp)) && IsGiven(Num(duty.shell.inletTemp));
    }
    for (const ValueCell* temperature :
         {&duty.plate.inletTemp, &duty.plate.outletTemp, &duty.shell.inletTemp, &duty.shell.outletTemp}) {
        if (!IsGiven(Num(*temperature))) return false;
    }
    // A duty whose temperatures cross, or do not cool one side and warm the other, has no
    // exchanger to design.
    return Num(duty.capacity) > 0 && LiquidTemperaturesPlausible();
}

// Whether the rating's outlets and capacity have heat flowing from the hot side to the cold one.
bool RatedHeatFlows(const TransferData& d) {
    return LiquidTemperaturesPlausible(Num(d.PlateInletTemp), Num(DutyResult(kSlotPlateOutletTemp)),
                                       Num(d.ShellInletTemp), Num(DutyResult(kSlotShellOutletTemp))) &&
           Num(DutyResult(kSlotCapacity)) >= 0;
}

}  // namespace

void RunLiquidGasDuty() {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    try {
        ApplyInputDefaults();
        const bool describable = ValuesDescribeADuty(true);
        if (describable) {
            if (Num(d.Capacity) < MissingValue) d.Capacity = Checked(Num(d.Capacity) * kWPerKw);
            LiquidHeatBalance();
        }
        if (Num(d.Size) == kSizeWithoutGasDuty) {
            // Nothing is computed; a balance that needs a negative flow or capacity is refused.
            if (describable && ProcessValuesPhysical()) {
                d.Capacity = Num(d.Capacity) / kWPerKw;
            } else {
                // The answer states no flow or temperature the balance derived from them.
                RestoreBalanceValuesAsGiven(d);
                d.Capacity = Run().TransferAsRead.Capacity;
                RecordError(4);
            }
            return;
        }
        d.PlateDnInlet = PlateNozzleDn(d.Size);

        // A multi-pass plate side is connected as a Z arrangement whatever End_Plate_No says.
        ValueCell arrangement = Num(d.PlateNumberOfPasses) > 1 ? ValueCell(2) : d.PlateEndPlateNo;
        // The bore of the shell inlet as given; the solver caps the DN itself afterwards.
        ValueCell shellNozzleDiameter = Num(NozzleInnerDiameter(d.ShellDnInlet)) / kMmPerM;
        ValueCell doubledInlets = describable ? ValueCell(Checked(2 * Num(d.ShellNumberOfInlets))) : ValueCell();
        const ValueCell shellDiameterMm = ShellInnerDiameterMm(d.Size);
        run.ShellInnerDiameter = Num(shellDiameterMm) / kMmPerM;

        const bool rating = Num(d.Operation) != 0;
        RatingLimits limits;
        LiquidDutyCells duty = rating ? LiquidDutyCellsOf(d, arrangement, shellNozzleDiameter, doubledInlets,
                                                          limits.plate, limits.shell)
                                      : LiquidDutyCellsOf(d, arrangement, shellNozzleDiameter, doubledInlets);
        const bool meaningful = describable && InputsMeaningful(rating, duty);
        if (shellDiameterMm.IsEmpty()) {
            // Without a shell diameter (sizes 9 and 14) the gap between plate pack and shell,
            // through which the gas bypasses the pack, is unknown: no result.
            ClearLiquidResults(kSlotCapacity);
        } else if (!meaningful) {
            RecordError(4);
            ClearLiquidResults(kSlotCapacity);
        } else if (!rating) {
            LiquidGasDesign(duty, run.ShellInnerDiameter);
        } else {
            LiquidGasRating(duty, run.ShellInnerDiameter);
            // A rating whose outlets have the hot side warming (inlets too close for its steps
            // to resolve) rated nothing.
            if (HasResult() && !RatedHeatFlows(d)) {
                ClearLiquidResults(kSlotCapacity);
                RestoreBalanceValuesAsGiven(d);
                RecordError(4);
            }
        }

        // A rating without a result keeps the given outlet temperatures and capacity.
        const bool keepGiven = rating && !HasResult();
        if (rating && !keepGiven) {
            d.ShellOutletTemp = DutyResult(kSlotShellOutletTemp);
            d.PlateOutletTemp = DutyResult(kSlotPlateOutletTemp);
        }
        CopyLiquidResults();
        ReportDesignedConnection(d, arrangement);
        if (!keepGiven) {
            d.Capacity = Num(DutyResult(kSlotCapacity)) / kWPerKw;
        } else if (describable && IsGiven(Num(d.Capacity))) {
            d.Capacity = Num(d.Capacity) / kWPerKw;
        }
        // The designation of a liquid/gas exchanger has the liquid/liquid form; each shell nozzle
        // is credited with the whole gas flow at the given gas density (not for inputs that were
        // refused: their densities and flows may have no meaning).
        SetLiquidDesignation();
        if (meaningful) {
            SetLiquidNozzleFlows();
        } else {
            d.PlateInletNozzleFlow = 0;
            d.ShellInletNozzleFlow = 0;
            d.ShellOutletNozzleFlow = 0;
        }
        d.ListPrice = RoundHalfEven(ComputeListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet, d.ShellDnOutlet,
                                                     d.ShellNumberOfInlets, d.ShellNumberOfOutlets, ValueCell()),
                                    0);
        RunLiquidEndChecks();
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
}

}  // namespace dravomant

#include "duties/common/output_steps.h"

#include <cstddef>

#include "duties/common/heat_balance.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/type_designation.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "construction/nozzles.h"
#include "thermal/mean_temperature.h"

namespace dravomant {

void CopyLiquidResults() {
    TransferData& d = Run().Transfer;
    d.PlateNumberOfPlates = DutyResult(kSlotPlates);
    d.PlateFlowRate = DutyResult(kSlotPlateFlow);
    d.ShellFlowRate = DutyResult(kSlotShellFlow);
    d.PlatePressDrop = DutyResult(kSlotPlatePressDrop);
    d.ShellPressDrop = DutyResult(kSlotShellPressDrop);
    d.HeatTransferArea = DutyResult(kSlotArea);
    d.LogaritmicMeanT = DutyResult(kSlotMeanTempDiff);
    d.KValue = DutyResult(kSlotKValue);
    d.ActualFoulingFactor = DutyResult(kSlotActualFouling);
    d.ExtraCapacity = DecimalText(DutyResult(kSlotExtraCapacity));
}

void SetLiquidDesignation() {
    TransferData& d = Run().Transfer;
    d.KvdxType = ReplaceText(LiquidDesignation(DecimalText(d.Size), d.PlateType, DecimalText(d.PlateNumberOfPlates),
                                               DecimalText(d.PlateNumberOfPasses), DecimalText(d.ShellNumberOfPasses)),
                             " ", "");
}

void SetLiquidNozzleFlows() {
    TransferData& d = Run().Transfer;
    d.PlateInletNozzleFlow = RoundHalfEven(Div(Num(DutyResult(kSlotPlateFlow)), Num(d.PlateDensity)), 6);
    d.ShellInletNozzleFlow = RoundHalfEven(Div(Num(d.ShellFlowRate), Num(d.ShellDensity)), 6);
    d.ShellOutletNozzleFlow = d.ShellInletNozzleFlow;
}

void RunLiquidEndChecks() {
    const TransferData& d = Run().Transfer;
    CheckLiquidTemperatures();
    if (Num(d.PlateNumberOfPlates) == 0) RecordError(3);
    if (TemperatureApproachTooClose(d.ShellInletTemp, d.ShellOutletTemp, d.PlateInletTemp, d.PlateOutletTemp) == 1) {
        RecordError(5);
    }
}

void ReportDesignedConnection(TransferData& d, const ValueCell& arrangement) {
    if (Num(d.PlateNumberOfPlates) > 0 && !arrangement.IsEmpty()) d.PlateEndPlateNo = arrangement;
}

void KeepNoResultErrorOnlyWithoutPlates(const TransferData& d) {
    if (Num(d.PlateNumberOfPlates) > 0) ClearError(3);
}

void WithdrawRefrigerantRating(const RefrigerantResultSlots& slots) {
    for (int slot = slots.plates; slot <= slots.extraCapacity; ++slot) SetDutyResult(slot, 0);
    for (const int slot : {slots.rated, slots.ratedPlateInlet, slots.ratedPlateOutlet}) DutyResult(slot) = ValueCell();
    RecordError(4);
}

void CopyCapacityRating(TransferData& d, const RefrigerantResultSlots& slots) {
    d.Capacity = DutyResult(slots.rated);
    d.PlateInletTemp = DutyResult(slots.ratedPlateInlet);
    d.PlateOutletTemp = DutyResult(slots.ratedPlateOutlet);
}

void CapShellNozzles(TransferData& d) {
    const ValueCell largestNozzle = MaxShellNozzleDn(d.Size);
    d.ShellDnInlet = MinOf(d.ShellDnInlet, largestNozzle);
    d.ShellDnOutlet = MinOf(d.ShellDnOutlet, largestNozzle);
}

ValueCell NozzleVolumeFlow(double massFlow, double density) {
    return WithoutNegativeZero(RoundHalfEven(Div(massFlow, density), 6));
}

}  // namespace dravomant

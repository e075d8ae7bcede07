#include "duties/liquid_gas/liquid_gas_exchanger.h"

#include <cstddef>

#include "thermal/gas_shell_side.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/pressure_drop.h"
#include "duties/common/stated_values.h"

namespace dravomant {

namespace {

// Medium kinds of the pressure-drop models.
constexpr int kGas = 1;

}  // namespace

double GasFilmCoefficient(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                          double gasFlow, const LiquidProperties& gas) {
    return Num(GasShellSide(Run(), duty.size, duty.plateType, plates, duty.shell.passes, shellDiameter,
                            duty.shellNozzleDiameter, duty.doubledInlets, gasFlow, gas.viscosity, gas.density,
                            gas.specificHeat, gas.conductivity, GasCoefficient));
}

ValueCell PlateSidePressDropKPa(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                                double plateFlow, const ValueCell& limitKPa, SearchPressureDrops* drops) {
    return PressDropInKPa(TrialPressureDrop(drops, Run(), limitKPa, kLiquidKind, duty.size, plateFlow, plates,
                                            shellDiameter, duty.plate.passes, duty.plateType, kPlateSide,
                                            duty.arrangement, duty.shellNozzleDiameter, duty.doubledInlets,
                                            duty.plate.viscosity, duty.plate.density));
}

ValueCell GasSidePressDropKPa(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                              double gasFlow, const ValueCell& limitKPa) {
    return PressDropInKPa(PressureDrop(Run(), limitKPa, kGas, duty.size, gasFlow, plates, shellDiameter,
                                       duty.shell.passes, duty.plateType, kShellSide, duty.arrangement,
                                       duty.shellNozzleDiameter, duty.doubledInlets, duty.shell.viscosity,
                                       duty.shell.density));
}

void StoreLiquidGasResults(const LiquidGasResults& r, AreaSlotRounding rounding, FlowSlots flows) {
    // A figure that an answer cannot state means no result.
    for (const double figure : {r.plateFlow, r.gasFlow, r.platePressDrop, r.gasPressDrop, r.area, r.meanTempDiff,
                                r.kValue, r.actualFouling, r.extraCapacity}) {
        Stated(figure);
    }
    RequireStatedPressureDrop(r.platePressDrop, r.plateFlow);
    RequireStatedPressureDrop(r.gasPressDrop, r.gasFlow);
    SetDutyResult(kSlotPlates, r.plates);
    const bool rounded = flows == FlowSlots::TwoDecimals;
    SetDutyResult(kSlotPlateFlow, rounded ? StatedFlowValue(r.plateFlow) : r.plateFlow);
    SetDutyResult(kSlotShellFlow, rounded ? StatedFlowValue(r.gasFlow) : r.gasFlow);
    SetDutyResult(kSlotPlatePressDrop, StatedFigure(r.platePressDrop, 1));
    SetDutyResult(kSlotShellPressDrop, StatedFigure(r.gasPressDrop, 2));
    if (rounding == AreaSlotRounding::HalfUp) {
        SetDutyResult(kSlotArea, RoundHalfUp(r.area, 1));
        SetDutyResult(kSlotMeanTempDiff, StatedMeanTempDiff(r.meanTempDiff, 1, Halves::Up));
        SetDutyResult(kSlotKValue, StatedFigure(r.kValue, 0, Halves::Up));
        SetDutyResult(kSlotActualFouling, RoundHalfUp(r.actualFouling, 6));
    } else {
        SetDutyResult(kSlotArea, RoundHalfEven(r.area, 1));
        SetDutyResult(kSlotMeanTempDiff, StatedMeanTempDiff(r.meanTempDiff, 1));
        SetDutyResult(kSlotKValue, StatedFigure(r.kValue, 0));
        SetDutyResult(kSlotActualFouling, RoundHalfEven(r.actualFouling, 8));
    }
    SetDutyResult(kSlotExtraCapacity, RoundHalfEven(r.extraCapacity, 0));
}

}  // namespace dravomant

/*
 * Provides the two models the liquid/gas design and rating share: the gas film coefficient on the
 * shell side and the pressure drops of the liquid in the plates and of the gas around them. Each
 * function takes its geometry from the duty cells (size, plate type, passes, arrangement, shell
 * nozzle bore, doubled inlets) and the shell inner diameter, and works through the shared run
 * state returned by Run().
 */
#include "duties/liquid_gas/liquid_gas_exchanger.h"

#include "thermal/gas_shell_side.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/pressure_drop.h"

namespace dravomant {

namespace {

// Medium kinds of the pressure-drop models.
constexpr int kGas = 1;

}  // namespace

// The coefficient reads only the gas flow and properties passed in, so the design and the rating
// can each supply their own.
double GasFilmCoefficient(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                          double gasFlow, const LiquidProperties& gas) {
    return Num(GasShellSide(Run(), duty.size, duty.plateType, plates, duty.shell.passes, shellDiameter,
                            duty.shellNozzleDiameter, duty.doubledInlets, gasFlow, gas.viscosity, gas.density,
                            gas.specificHeat, gas.conductivity, GasCoefficient));
}

ValueCell PlateSidePressDropKPa(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                                double plateFlow, const ValueCell& limitKPa, SearchPressureDrops* drops) {
    // Unlike the gas side, the liquid drop goes through TrialPressureDrop with the search's drops,
    // which may be null outside a design search.
    return PressDropInKPa(TrialPressureDrop(drops, Run(), limitKPa, kLiquidKind, duty.size, plateFlow, plates,
                                            shellDiameter, duty.plate.passes, duty.plateType, kPlateSide,
                                            duty.arrangement, duty.shellNozzleDiameter, duty.doubledInlets,
                                            duty.plate.viscosity, duty.plate.density));
}

ValueCell GasSidePressDropKPa(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                              double gasFlow, const ValueCell& limitKPa) {
    // The medium kind kGas and kShellSide send this call down the gas shell-side branch of the
    // common pressure-drop model, with the shell's passes and properties.
    return PressDropInKPa(PressureDrop(Run(), limitKPa, kGas, duty.size, gasFlow, plates, shellDiameter,
                                       duty.shell.passes, duty.plateType, kShellSide, duty.arrangement,
                                       duty.shellNozzleDiameter, duty.doubledInlets, duty.shell.viscosity,
                                       duty.shell.density));
}

}  // namespace dravomant

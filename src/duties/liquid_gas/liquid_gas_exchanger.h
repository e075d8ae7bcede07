// What the liquid/gas design and rating share: the gas film coefficient of the shell side and the
// pressure drops of the liquid in the plates and of the gas around them (their result slots are
// the liquid/liquid duty's, StoreLiquidResults). The solvers take the liquid/liquid argument
// cells (LiquidDutyCells), the shell side holding the gas, plus the shell inner diameter in m.
#pragma once

#include "thermal/channel_film.h"
#include "duties/common/search_pressure_drops.h"
#include "duties/common/shared_exchanger.h"
#include "base/value_cell.h"

namespace dravomant {

// Heat-transfer coefficient [W/(m²·K)] of the gas on the shell side of `plates` plates for the
// gas mass flow gasFlow [kg/s]: GasShellSide with the bypass term, with the duty's size, plate
// type, shell passes, shell nozzle bore and doubled inlets and the shell inner diameter [m].
// 0 where the size has no gas coefficients for the plate type. Errors reach the caller.
double GasFilmCoefficient(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                          double gasFlow, const LiquidProperties& gas);

// Pressure drop [kPa] of the liquid in the plate channels (port flow distribution over the
// duty's arrangement) at plateFlow [kg/s]; limitKPa decides whether the port model runs.
// An empty cell when the model fails. A design search passes its drops, which answer a repeated
// call from memory.
ValueCell PlateSidePressDropKPa(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                                double plateFlow, const ValueCell& limitKPa, SearchPressureDrops* drops = nullptr);

// Pressure drop [kPa] of the gas on the shell side (channels with bypass, inlet nozzle, pass
// turns) at gasFlow [kg/s]. An empty cell when the model fails.
ValueCell GasSidePressDropKPa(const LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates,
                              double gasFlow, const ValueCell& limitKPa);

}  // namespace dravomant

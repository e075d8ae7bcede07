// What the liquid/gas design and rating share: the gas film coefficient of the shell side, the
// pressure drops of the liquid in the plates and of the gas around them, and the result slots
// with their two roundings. The solvers take the liquid/liquid argument cells (LiquidDutyCells),
// the shell side holding the gas, plus the shell inner diameter in m.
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

// The values of slots 1 to 10, unrounded.
struct LiquidGasResults {
    double plates;
    double plateFlow, gasFlow;            // kg/s
    double platePressDrop, gasPressDrop;  // kPa
    double area;                          // m²
    double meanTempDiff;                  // K
    double kValue;                        // W/(m²·K)
    double actualFouling;                 // m²·K/W
    double extraCapacity;                 // %
};

// How slots 6 to 9 are rounded.
enum class AreaSlotRounding {
    HalfEven,  // design: area and ΔTm 1 decimal, K whole, fouling 8 decimals, ties to even
    HalfUp,    // rating: area and ΔTm 1 decimal, K whole, fouling 6 decimals, ties up
};

// Writes slots 1 to 10: plates as they are, flows as `flows` says, plate-side drop 1 decimal,
// gas-side drop 2 decimals, extra capacity whole (ties to even), slots 6 to 9 as `rounding` says.
void StoreLiquidGasResults(const LiquidGasResults& results, AreaSlotRounding rounding,
                           FlowSlots flows = FlowSlots::TwoDecimals);

}  // namespace dravomant

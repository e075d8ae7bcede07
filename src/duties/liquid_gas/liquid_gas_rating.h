// Rating of a given liquid/gas exchanger: for its plate count and both mass flows, the outlet
// temperatures (or a missing inlet temperature) and the capacity, found by stepping one
// temperature until the heat the streams exchange exceeds the heat the exchanger transfers.
// Serves the liquid/gas driver.
#pragma once

#include <functional>

#include "duties/common/shared_exchanger.h"
#include "base/value_cell.h"

namespace dravomant {

// Which temperatures the rating solves, by the first pair of given ones (hot and cold side by
// the Hot_side rule; a temperature below 1E+34 is given):
//   A: hot and cold inlet given    -> the hot outlet falls by 0.1 K from the hot inlet, the cold
//      outlet follows from the balance; each outlet is kept 0.1 K short of the other inlet;
//      at most 50001 steps, and none once the hot outlet is below the cold inlet;
//   B: hot inlet and cold outlet   -> the hot outlet falls in 1000 steps from the hot inlet to
//      the cold outlet + 0.2 K (and may go on below), the cold inlet follows from the balance,
//      kept 0.1 K below the hot outlet; at most 5001 steps;
//   C: hot outlet and cold inlet   -> the cold outlet rises by 0.01 K, the hot inlet follows from
//      the balance, at least 0.1 K above the hot outlet; at most 5001 steps;
//   none: nothing to solve.
enum class LiquidGasRatingCase { A, B, C, None };

LiquidGasRatingCase LiquidGasCaseOf(double hotIn, double hotOut, double coldIn, double coldOut);

// The working streams of a rating: temperatures [°C] and capacity rates m·cp [W/K].
struct LiquidGasStreams {
    double hotIn, hotOut, coldIn, coldOut;
    double hotRate, coldRate;
};

// Outcome of the stepping.
struct LiquidGasStepping {
    int steps;            // steps run; 0 when no case applies or none was needed to stop
    double exchanged;     // Q_b [W]: the duty of the energy balance at the last step
    double transferable;  // Q_t [W]: what the exchanger transfers at the last step
};

// Steps the case's unknown temperature (see LiquidGasRatingCase) until the balance duty Q_b
// reaches Q_t (case A: exceeds it), with Q_t
// taken after every step from transferable(streams), which may nudge the working temperatures.
// Q_b starts at 0 and Q_t at 1E+35; the stepping stops at the step limit without an error.
// Run-time errors (an overflow, a zero capacity rate) reach the caller.
// Example: case A, hot 150 °C at 100 W/K, cold 20 °C at 200 W/K, Q_t fixed at 5005 W: the hot
// outlet stops after 501 steps at 99.9 °C with Q_b = 5010 W.
LiquidGasStepping StepLiquidGasRating(LiquidGasStreams& streams,
                                      const std::function<double(LiquidGasStreams&)>& transferable);

// Rates duty.plates plates of duty.size with the given flows duty.plate.flow (liquid) and
// duty.shell.flow (gas) [kg/s]. The plate count is first raised to MinNbOfPlates and to an even
// whole number (a fractional count to the next even one) and written back; there is no upper
// limit. U = 1/(1/α_p + 1/α_g + R_wall + R_f) is taken once at the given flows; each step
// evaluates ΔTm (counter flow, times the correction factor when the pass counts differ) and
// Q_t = ΔTm·a·U·(N − 2·pp), and the stepping stops at the first step where the balance duty Q_b
// exceeds Q_t (see LiquidGasRatingCase). Pressure drops are taken with the limits given here
// (the driver passes none). Writes back the four temperatures (2 decimals), the arrangement, the
// capped shell nozzles, MinNbOfPlates, LogaritmicMeanT, ActualFoulingFactor, ExtraCapacity and
// fills DutyResults 1 to 10 (slots 6 to 9 rounded half up), 11 and 12 (shell and plate outlet
// temperatures) and 13 (Q_b, whole W); K = Q_b/(ΔTm·A).
// No result (slots 1 to 10 all 0, slots 11 to 13 and the temperatures untouched) when the plate
// count is not given, when no case applies or the stepping ends before its first step, when a
// pressure drop fails, and on any run-time error, which it catches.
void LiquidGasRating(LiquidDutyCells& duty, const ValueCell& shellDiameter);

}  // namespace dravomant

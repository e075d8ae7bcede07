// Rating of a given liquid/gas exchanger: for its plate count and both mass flows, the outlet
// temperatures (or a missing inlet temperature) and the capacity at its operating point, where
// the heat the streams exchange meets the heat the exchanger transfers.
// Serves the liquid/gas driver.
#pragma once

#include <functional>
#include <optional>

#include "duties/common/shared_exchanger.h"
#include "base/value_cell.h"

namespace dravomant {

// Which temperatures the rating solves, by the first pair of given ones (hot and cold side by
// the Hot_side rule; a temperature below 1E+34 is given):
//   A: hot and cold inlet given    -> the hot outlet falls by 0.1 K from the hot inlet (at most
//      50000 steps), the cold outlet follows from the balance;
//   B: hot inlet and cold outlet   -> the hot outlet falls from the hot inlet in steps of a
//      thousandth of the hot inlet less the cold outlet less 0.2 K (at most 5000 steps), the cold
//      inlet follows from the balance;
//   C: hot outlet and cold inlet   -> the cold outlet rises by 0.01 K (at most 5000 steps), the
//      hot inlet follows from the balance;
//   none: nothing to solve.
enum class LiquidGasRatingCase { A, B, C, None };

LiquidGasRatingCase LiquidGasCaseOf(double hotIn, double hotOut, double coldIn, double coldOut);

// The working streams of a rating: temperatures [°C] and capacity rates m·cp [W/K].
struct LiquidGasStreams {
    double hotIn, hotOut, coldIn, coldOut;
    double hotRate, coldRate;
};

// An operating point: the streams, the heat they exchange Q_b [W] and the heat the exchanger
// transfers Q_t [W], equal but for the last digits.
struct LiquidGasPoint {
    LiquidGasStreams streams;
    double exchanged;
    double transferable;
    // At the edge of the temperatures the streams can reach (see OperatingPoint::atEdge).
    bool atEdge = false;
};

// The operating point of the case (see LiquidGasRatingCase): the first step of the case's
// unknown temperature at which the heat the exchanger transfers, transferable(streams), crosses
// the heat the streams exchange by their balance, refined by bisection (FindOperatingPoint).
// transferable gives nothing for temperatures that cannot belong to the exchanger (see
// StreamsMeanTempDiff); case A starts where nothing is exchanged yet. Nothing when no case
// applies or no step crosses the balance.
// Example: case A, hot 150 °C at 100 W/K, cold 20 °C at 200 W/K, Q_t fixed at 5005 W: the hot
// outlet at 99.95 °C, Q_b = 5005 W.
std::optional<LiquidGasPoint> FindLiquidGasOperatingPoint(
    const LiquidGasStreams& given, const std::function<std::optional<double>(const LiquidGasStreams&)>& transferable);

// Rates duty.plates plates of duty.size with the given flows duty.plate.flow (liquid) and
// duty.shell.flow (gas) [kg/s]. The plate count is first raised to MinNbOfPlates and to an even
// whole number (a fractional count to the next even one) and written back; there is no upper
// limit. U = 1/(1/α_p + 1/α_g + R_wall + R_f) is taken once at the given flows; each state
// evaluates ΔTm (counter flow, times the correction factor when the pass counts differ) and
// Q_t = ΔTm·a·U·(N − 2·pp), and the rating is the operating point of its case
// (FindLiquidGasOperatingPoint). Pressure drops are taken with the limits given here
// (the driver passes none). Writes back the four temperatures (2 decimals), the arrangement, the
// capped shell nozzles, MinNbOfPlates, LogaritmicMeanT, ActualFoulingFactor, ExtraCapacity and
// fills DutyResults 1 to 10 (slots 6 to 9 rounded half up), 11 and 12 (shell and plate outlet
// temperatures) and 13 (Q_b, whole W); K = Q_b/(ΔTm·A).
// No result (slots 1 to 10 all 0, slots 11 to 13 and the temperatures untouched) when the plate
// count is not given, when no case applies or there is no operating point, when a pressure drop
// fails, and on any run-time error, which it catches.
void LiquidGasRating(LiquidDutyCells& duty, const ValueCell& shellDiameter);

}  // namespace dravomant

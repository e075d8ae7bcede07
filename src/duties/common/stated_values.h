// How an answer states the duty values it computed, a heat balance's completion or a solver's
// finding alike: a temperature to 0.01 K, a flow to 0.01 kg/s and a capacity to whole kW (the
// liquid/gas duty's to the watt), an exact half to the even digit, each amount to two significant
// digits where that rounding leaves fewer (StatedAmount: a flow of 0.006 kg/s is .006, a capacity
// of 1.5 kW is 1.5). A value the host gave is stated as given. Each value is rounded once, where it
// is stated: the solvers compute with the values unrounded. The duty decision reads the same rules
// for how closely given values that fix one another must agree.
#pragma once

#include "base/numbers.h"
#include "duties/common/duty_routes.h"

namespace dravomant {

inline constexpr int kStatedTemperatureDecimals = 2;
inline constexpr int kStatedFlowDecimals = 2;

// The decimals of a capacity stated in kW: whole kW, the liquid/gas duty's to the watt.
int StatedCapacityDecimals(DutyKind kind);

// A temperature [°C] as an answer states it: to 0.01 K, halves to even.
double StatedTemperatureValue(double celsius);

// A temperature [°C] as an answer states it where its hundredths must not pass a bound: to 0.01 K
// where that keeps it within [lowest, highest], else to the fewest further decimals (up to 12)
// that do; one the arithmetic put at or beyond a bound is stated at that bound. A hundredth on a
// bound lies within it (20.0006 within [20, 80] gives 20).
// Example: 38.08192 within [38.0818943, 38.0819652] gives 38.0819, where 38.08 would lie below
// and 38.082 above.
double StatedTemperatureWithin(double celsius, double lowest, double highest);

// A mass flow [kg/s] as an answer states it, whichever value it is (completed by a heat balance,
// solved by a rating, a refrigerant flow of a result): to 0.01 kg/s, halves to even as a
// temperature, to two significant digits below 0.1 kg/s. Examples: 0.00604 gives 0.006; 0.0642
// gives 0.064; 1.125 gives 1.12.
double StatedFlowValue(double flow);

// A capacity [W] as an answer states it, in kW (StatedCapacityDecimals, to two significant digits
// below 10 kW, or below 10 W for the liquid/gas duty). Example: 1500 W of the condenser gives 1.5.
// Throws RunTimeError (overflow) for a capacity beyond what an answer states.
double StatedCapacityKw(DutyKind kind, double watts);

// A capacity [W] the heat balance completed from the host's values, as an answer without a result
// gives it back: in kW, rounded as StatedCapacityKw, at any size a double holds. The host's own
// flows and temperatures may complete a duty far beyond any exchanger's (1E+26 kg/s of water
// warming by 5 K carry 2.09E+27 kW), which the answer states as completed, never in W.
double GivenBackCapacityKw(DutyKind kind, double watts);

// Half a unit of the last digit an answer prints of a temperature [K], a flow [kg/s] and a
// capacity [W]: the values a figure as printed may stand for.
double StatedTemperatureHalfUnit();
double StatedFlowHalfUnit(double flow);
double StatedCapacityHalfUnitW(DutyKind kind, double watts);

}  // namespace dravomant

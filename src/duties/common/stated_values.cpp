/*
 * Applies the stated-value rules through RoundHalfEven, StatedAmount and the half-unit helpers.
 * Capacities are divided by kWPerKw before rounding, and their half units are scaled back to
 * watts. Only StatedTemperatureWithin adds logic of its own: it tries finer decimals when
 * hundredths would cross a bound.
 */
#include "duties/common/stated_values.h"

#include "base/run_error.h"
#include "base/units.h"

namespace dravomant {

int StatedCapacityDecimals(DutyKind kind) { return kind == DutyKind::LiquidGas ? 3 : 0; }

double StatedTemperatureValue(double celsius) { return RoundHalfEven(celsius, kStatedTemperatureDecimals); }

namespace {

// The most decimals a stated temperature takes: beyond them a double at the temperatures rated
// holds no further digit the writer prints.
constexpr int kMostTemperatureDecimals = 12;

}  // namespace

double StatedTemperatureWithin(double celsius, double lowest, double highest) {
    const double hundredths = StatedTemperatureValue(celsius);
    if (hundredths >= lowest && hundredths <= highest) return hundredths;
    // This is reached only when the hundredths fell outside the bounds, so an unrounded value at
    // or past a bound takes that bound.
    if (celsius <= lowest) return lowest;
    if (celsius >= highest) return highest;
    // Decimals 3 to 12 are tried in turn, and the first rounding inside the bounds wins; if none
    // fits, the unrounded value is returned.
    for (int decimals = kStatedTemperatureDecimals + 1; decimals <= kMostTemperatureDecimals; ++decimals) {
        const double stated = RoundHalfEven(celsius, decimals);
        if (stated >= lowest && stated <= highest) return stated;
    }
    return celsius;
}

double StatedFlowValue(double flow) { return StatedAmount(flow, kStatedFlowDecimals); }

double StatedCapacityKw(DutyKind kind, double watts) {
    // Only this capacity path passes the watts through Stated before the kW division.
    // GivenBackCapacityKw skips that step, so any size is stated.
    return StatedAmount(Stated(watts) / kWPerKw, StatedCapacityDecimals(kind));
}

double GivenBackCapacityKw(DutyKind kind, double watts) {
    return StatedAmount(watts / kWPerKw, StatedCapacityDecimals(kind));
}

double StatedTemperatureHalfUnit() { return HalfUnitAt(kStatedTemperatureDecimals); }

double StatedFlowHalfUnit(double flow) { return StatedAmountHalfUnit(flow, kStatedFlowDecimals); }

double StatedCapacityHalfUnitW(DutyKind kind, double watts) {
    // The half unit is taken at the kW decimals and then scaled back to watts.
    return StatedAmountHalfUnit(watts / kWPerKw, StatedCapacityDecimals(kind)) * kWPerKw;
}

}  // namespace dravomant

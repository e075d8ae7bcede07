#include "duties/common/stated_values.h"

#include <cmath>

#include "base/run_error.h"
#include "base/units.h"

namespace dravomant {

int StatedCapacityDecimals(DutyKind kind) { return kind == DutyKind::LiquidGas ? 3 : 0; }

double StatedTemperatureValue(double celsius) { return RoundHalfEven(celsius, kStatedTemperatureDecimals); }

double StatedFlowValue(double flow, Halves halves) { return StatedAmount(flow, kStatedFlowDecimals, halves); }

double StatedCapacityKw(DutyKind kind, double watts) {
    return StatedAmount(Stated(watts) / kWPerKw, StatedCapacityDecimals(kind));
}

double StatedTemperatureHalfUnit() { return 0.5 * std::pow(10.0, -kStatedTemperatureDecimals); }

double StatedFlowHalfUnit(double flow) { return StatedAmountHalfUnit(flow, kStatedFlowDecimals); }

double StatedCapacityHalfUnitW(DutyKind kind, double watts) {
    return StatedAmountHalfUnit(watts / kWPerKw, StatedCapacityDecimals(kind)) * kWPerKw;
}

}  // namespace dravomant

// How an answer states the duty values it computed: a temperature to 0.01 K, or, between given
// temperatures that bound it, to the fewest further decimals that keep it there; a flow to
// 0.01 kg/s and a capacity to its unit, each to two significant digits where that leaves fewer;
// an exact half to the even digit wherever a value is stated.
#include "duties/common/stated_values.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace dravomant {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

TEST(StatedTemperatureWithin, ToTheHundredthOrTheFewestDecimalsThatKeepItWithinItsBounds) {
    struct Case {
        const char* what;
        double celsius, lowest, highest;
        double stated;
    };
    const Case cases[] = {
        {"no bound: to the hundredth", 56.789123, -kNone, kNone, 56.79},
        {"38.08192 between 38.0818943 and 38.0819652: 38.08 lies below, 38.082 above", 38.08192, 38.0818943,
         38.0819652, 38.0819},
        {"a hundredth on the bound below lies within it", 20.0006, 20, 80, 20},
        {"a hundredth on the bound above lies within it", 79.9994, 20, 80, 80},
        {"a hundredth below the bound below: the fewest decimals within", 20.00461, 20.0041, 80, 20.005},
        {"at the bound below, given with more decimals", 20.0046, 20.0046, 80, 20.0046},
        {"beyond the bound below: at it", 20.0039, 20.004, 80, 20.004},
        {"beyond the bound above: at it", 56.3460543, 2, 56.3460542, 56.3460542},
        {"a double short of the bound above: the fewest decimals within", std::nextafter(56.3460542, 0.0), 2,
         56.3460542, 56.346},
    };
    for (const auto& c : cases) EXPECT_EQ(StatedTemperatureWithin(c.celsius, c.lowest, c.highest), c.stated) << c.what;
}

// Every flow an answer states takes one rounding, whichever value it is: a completion of the heat
// balance, a rating's solved flow, or a condenser's or evaporator's result slot.
TEST(StatedFlowValue, ToTheHundredthHalvesToEvenAndBelowATenthToTwoDigits) {
    struct Case {
        const char* what;
        double flow;
        double stated;
        double half;
    };
    const Case cases[] = {
        {"14.3521 kg/s", 14.3521, 14.35, 0.005},
        {"an exact half goes to the even hundredth below", 1.125, 1.12, 0.005},
        {"an exact half goes to the even hundredth above", 1.375, 1.38, 0.005},
        {"0.1 kg/s keeps two digits at the hundredth", 0.1, 0.1, 0.005},
        {"0.0642 kg/s between 0.01 and 0.1: .064, not the .06 of the hundredth", 0.0642, 0.064, 0.0005},
        {"0.00604 kg/s: .006, not 0.01", 0.00604, 0.006, 0.00005},
        {"no flow", 0, 0, 0.005},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatedFlowValue(c.flow), c.stated) << c.what;
        EXPECT_DOUBLE_EQ(StatedFlowHalfUnit(c.flow), c.half) << c.what;
    }
}

TEST(StatedTemperatureValue, ToTheHundredthHalvesToEven) {
    EXPECT_EQ(StatedTemperatureValue(25.0007), 25);
    EXPECT_EQ(StatedTemperatureValue(20.125), 20.12);
    EXPECT_EQ(StatedTemperatureValue(20.375), 20.38);
    EXPECT_DOUBLE_EQ(StatedTemperatureHalfUnit(), 0.005);
}

}  // namespace
}  // namespace dravomant

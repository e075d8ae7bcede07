/*
 * Checks ChannelNusselt, which takes size, passes, plate type, side, Re, Pr and six coefficients.
 * From Re 100 up it gives a·Re^b·Pr^c. Below a laminar bound that falls with Pr (14 at Pr 1, 8 at
 * Pr 10000) it gives 1 + d·Re^e at Pr 1, and between the two it blends them. On side 2 with 3, 4
 * or 5 passes the result is scaled by 0.82, 0.68 or 0.58.
 */
#include "thermal/channel_law.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravomant {
namespace {

// Size 3, plate type 1, plate side: turbulent (0.1121, 0.72, 0.42), laminar (0.32, 0.48, 0.33).
constexpr double a = 0.1121, b = 0.72, c = 0.42, d = 0.32, e = 0.48, f = 0.33;

double Nu(double passes, double side, double re, double pr) {
    return ChannelNusselt(3, passes, 1, side, re, pr, a, b, c, d, e, f);
}

struct LawCase {
    const char* name;
    double passes, side, re, pr;
    double expected;
};

TEST(ChannelNusselt, RegimesAndShellPassFactors) {
    const double turbulentRe1000Pr5 = a * std::pow(1000, b) * std::pow(5, c);
    const LawCase cases[] = {
        {"Pr 1 gives the laminar bound 14; Re 14 is laminar", 1, 1, 14, 1, 1 + d * std::pow(14, e)},
        {"Re 14.5 interpolates between the laminar law at 14 and the turbulent law at 100", 1, 1, 14.5, 1,
         2.1413059680233646},
        {"Re 100 exactly takes the turbulent law", 1, 1, 100, 2, a * std::pow(100, b) * std::pow(2, c)},
        {"Pr 10000 holds the laminar bound at 8", 1, 1, 8, 10000, 19.13982830359211},
        {"just above the bound of 8 is transition", 1, 1, 9, 10000, 20.53805386977234},
        {"Pr 0: laminar law gives 1", 1, 1, 10, 0, 1},
        {"Pr 0: turbulent law gives 0", 1, 1, 500, 0, 0},
        {"Re 0 in the laminar branch gives exactly 1", 1, 1, 0, 3, 1},
        {"side 2 with 3 passes is scaled by 0.82", 3, 2, 1000, 5, 0.82 * turbulentRe1000Pr5},
        {"side 2 with 4 passes is scaled by 0.68", 4, 2, 1000, 5, 0.68 * turbulentRe1000Pr5},
        {"side 2 with 5 passes is scaled by 0.58", 5, 2, 1000, 5, 0.58 * turbulentRe1000Pr5},
        {"side 1 with 4 passes is not scaled", 4, 1, 1000, 5, turbulentRe1000Pr5},
        {"side 2 with 2 passes is not scaled", 2, 2, 1000, 5, turbulentRe1000Pr5},
        {"side 2 with 6 passes is not scaled", 6, 2, 1000, 5, turbulentRe1000Pr5},
        {"the laminar law is scaled on the shell side too", 4, 2, 5, 1, 0.68 * (1 + d * std::pow(5, e))},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Nu(c.passes, c.side, c.re, c.pr), c.expected, 1e-12 * std::max(1.0, c.expected)) << c.name;
    }
}

TEST(ChannelNusselt, ContinuousAtBothRegimeBounds) {
    // A step of 1e-9 in Re moves Nu by under 1e-8 at both bounds, so the blend meets each law
    // without a jump.
    EXPECT_NEAR(Nu(1, 1, 14 + 1e-9, 1), Nu(1, 1, 14, 1), 1e-8);
    EXPECT_NEAR(Nu(1, 1, 100 - 1e-9, 1), Nu(1, 1, 100, 1), 1e-8);
}

TEST(ChannelNusselt, ZeroCoefficientsOfAPairWithoutData) {
    // All-zero coefficients give 1 in the laminar branch and 0 in the turbulent one.
    EXPECT_EQ(ChannelNusselt(8, 1, 1, 1, 5, 4, 0, 0, 0, 0, 0, 0), 1.0);
    EXPECT_EQ(ChannelNusselt(8, 1, 1, 1, 500, 4, 0, 0, 0, 0, 0, 0), 0.0);
}

}  // namespace
}  // namespace dravomant

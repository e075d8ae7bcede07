/*
 * Checks TwoPhasePressureDrop against the turbulent and laminar laws rebuilt here. The coefficient
 * set and exponents depend on the size, the plate type, the side and the run's PlateType5Flag.
 * Further cases show that the larger law wins at low channel flow and that the result grows with
 * the number of passes.
 */
#include "thermal/two_phase_pressure_drop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "state/run_state.h"

namespace dravomant {
namespace {

// Channel flow of 1 kg/s over 100 plates, 1 pass, shell side: 0.02 kg/s; plate side 1/49 kg/s.
constexpr double kShellChannelFlow = 0.02;
constexpr double kPlateChannelFlow = 1.0 / 49.0;
constexpr double mu = 0.00001, rho = 20;

// The turbulent law is ct·1e9·mu^a·rho^b·mc^n, where mc is the flow per channel.
double Turbulent(double ct, double mc, double n, double a, double b) {
    return ct * 1e9 * std::pow(mu, a) * std::pow(rho, b) * std::pow(mc, n);
}
// The laminar law is cl·1e9·mu·mc^1.1/rho. Its exponents are fixed, so only its coefficient
// changes from case to case.
double Laminar(double cl, double mc) { return cl * 1e9 * mu * std::pow(mc, 1.1) / rho; }

// Each call resets the run, so the flag set here holds for this one call only. The inputs are
// always 1 kg/s, 100 plates and 1 pass.
double Drop(double size, double plateType, double side, std::int16_t flag = 0) {
    ResetRun();
    dravomant::Run().PlateType5Flag = flag;
    return TwoPhasePressureDrop(dravomant::Run(), size, 1, 100, 1, plateType, side, mu, rho);
}

struct TwoPhaseCase {
    const char* name;
    double size, plateType, side;
    std::int16_t flag;
    double expected;
};

TEST(TwoPhasePressureDrop, CoefficientSetsAndExponents) {
    const TwoPhaseCase cases[] = {
        {"worked example: size 5, type 1, side 2", 5, 1, 2, 0, 1557.4807256451036},
        {"size 5, type 1, side 1: 0.55 with exponents 1.8, 0.35, -0.8", 5, 1, 1, 0,
         Turbulent(0.55, kPlateChannelFlow, 1.8, 0.35, -0.8)},
        {"size 3, type 6 has no cells", 3, 6, 2, 0, 0},
        {"size 3, type 5 under the flag reads row 6: no cells", 3, 5, 2, 1, 0},
        {"size 3, type 1 under the flag reads the type 2 row", 3, 1, 2, 1,
         Turbulent(0.51, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"size 2 has no laminar law and its own exponents", 2, 7, 2, 0,
         Turbulent(5.8595, kShellChannelFlow, 1.72, 0.28, -0.72)},
        {"size 9 takes the last set", 9, 1, 2, 0, Turbulent(0.336, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"size 8 takes the last set too", 8, 2, 2, 0, Turbulent(0.086, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"size 14 has the viscosity exponent 0.25", 14, 3, 2, 0,
         Turbulent(0.058, kShellChannelFlow, 1.8, 0.25, -0.8)},
        {"size 4, type 7 takes the second set", 4, 7, 2, 0,
         Turbulent(0.27 * 1.077, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"size 4, type 3 takes the first set", 4, 3, 2, 0,
         Turbulent(1.1 * 1.077, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"size 6 scales the two sides differently", 6, 2, 2, 0,
         Turbulent(0.27 * 1.567, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"the flag does not change the set of the other sizes", 7, 1, 2, 1,
         Turbulent(1.1 * 0.657, kShellChannelFlow, 1.8, 0.35, -0.8)},
        {"side 0 returns the second pair", 5, 1, 0, 0, 1557.4807256451036},
    };
    for (const auto& c : cases) {
        const double got = Drop(c.size, c.plateType, c.side, c.flag);
        // The tolerance is relative, with a floor of 1, so the zero results of the empty
        // coefficient sets are compared to within 1e-9 absolute.
        EXPECT_NEAR(got, c.expected, 1e-9 * std::max(1.0, c.expected)) << c.name;
    }
}

TEST(TwoPhasePressureDrop, LaminarLawWinsAtLowFlow) {
    ResetRun();
    const double lowFlow = 0.00001;  // kg/s over 100 plates: channel flow 2E-7 kg/s
    const double got = TwoPhasePressureDrop(dravomant::Run(), 5, lowFlow, 100, 1, 1, 2, mu, rho);
    // The 100 plates give 50 shell-side channels, so mc is the mass flow over 50.
    const double mc = lowFlow / 50.0;
    // This guard proves that the laminar law is the larger one at this flow, so the match below
    // shows the larger law being chosen.
    EXPECT_GT(Laminar(11.2, mc), Turbulent(1.1, mc, 1.8, 0.35, -0.8));
    EXPECT_NEAR(got, Laminar(11.2, mc), 1e-9 * got);
}

TEST(TwoPhasePressureDrop, TimesThePasses) {
    ResetRun();
    const double got = TwoPhasePressureDrop(dravomant::Run(), 5, 1, 100, 2, 1, 2, mu, rho);
    const double mc = 1.0 / 24.0;  // 100 plates, 2 shell passes: 24 channels
    // The drop of one pass with 24 channels is multiplied by the 2 passes.
    EXPECT_NEAR(got, 2 * Turbulent(1.1, mc, 1.8, 0.35, -0.8), 1e-9 * got);
}

}  // namespace
}  // namespace dravomant

/*
 * Checks the channel-flow helpers: the channel count of a pass, each channel's mass flow, the
 * friction drop along the pack and its inverse, and the shell nozzle's velocity and drop. The drop
 * and its inverse read four friction coefficients from the shared run state, so SetFriction resets
 * the run and sets them first. The drop is the larger of a turbulent law in mc^1.8 and a laminar
 * law in mc^1.1, each times the passes. The inverse returns the smaller of the two flows, and
 * PlateChannelFlowLaw holds that inverse for one set of passes, viscosity and density.
 */
#include "thermal/channel_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "state/run_state.h"

namespace dravomant {
namespace {

void SetFriction(double plateTurbulent, double plateLaminar, double shellTurbulent, double shellLaminar) {
    ResetRun();
    RunState& r = dravomant::Run();
    r.PlateTurbulentFriction = plateTurbulent;
    r.PlateLaminarFriction = plateLaminar;
    r.ShellTurbulentFriction = shellTurbulent;
    r.ShellLaminarFriction = shellLaminar;
}

struct ChannelCountCase {
    const char* name;
    double plates, passes, side;
    double expected;
};

TEST(ChannelsPerPass, CountingRule) {
    // Fractional counts are kept. 50 plates give 24, 11.5 and 46/6 plate-side channels in 1, 2 and
    // 3 passes, and 25, 11.5 and 44/6 shell-side ones.
    const ChannelCountCase cases[] = {
        {"plate side, 1 pass", 50, 1, 1, 24},
        {"plate side, 2 passes", 50, 2, 1, 11.5},
        {"plate side, 3 passes", 50, 3, 1, 46.0 / 6.0},
        {"shell side, 1 pass", 50, 1, 2, 25},
        {"shell side, 2 passes", 50, 2, 2, 11.5},
        {"shell side, 3 passes", 50, 3, 2, 50.0 / 6.0 - 1.0},
        {"any side code but 1 is the shell side", 50, 1, 0, 25},
        {"two plates leave no plate channel", 2, 1, 1, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ChannelsPerPass(c.plates, c.passes, c.side), c.expected) << c.name;
}

TEST(ChannelMassFlow, SharesTheFlowAmongTheChannelsOfAPass) {
    // 36 at a density of 1000 is 10 kg/s, shared by the 24 plate-side or 25 shell-side channels of
    // one pass.
    EXPECT_NEAR(ChannelMassFlow(36, 50, 1, 1, 1000), 10.0 / 24.0, 1e-15);
    EXPECT_NEAR(ChannelMassFlow(36, 50, 1, 2, 1000), 10.0 / 25.0, 1e-15);
}

TEST(ChannelFrictionDrop, TurbulentAndLaminarLaws) {
    SetFriction(0.428, 7.95, 0.71, 11.4);
    // 10 kg/s in 24 channels is mc ≈ 0.4167. The turbulent law then gives ≈ 62671 Pa and the
    // laminar law 7950·mc^1.1 ≈ 3035 Pa, and the larger is returned.
    EXPECT_NEAR(ChannelFrictionDrop(dravomant::Run(), 3, 10, 50, 1, 1, 1, 0.001, 1000), 62670.554015218695, 1e-6)
        << "turbulent law wins at a high channel flow";
    EXPECT_NEAR(LiquidChannelFlowFromDrop(dravomant::Run(), 3, 62670.554015218695, 1, 1, 0.001, 1000), 10.0 / 24.0, 1e-12)
        << "the inverse gives back the channel flow";

    SetFriction(0.428, 7.95, 0.71, 11.4);
    // Here mc is about 4.2e-5 kg/s, where mc^1.1 exceeds mc^1.8 enough for the laminar drop to be
    // the larger.
    const double lowFlow = ChannelFrictionDrop(dravomant::Run(), 3, 0.001, 50, 1, 1, 1, 0.001, 1000);
    const double mc = 0.001 / 24.0;
    EXPECT_NEAR(lowFlow, 7.95e9 * 0.001 * std::pow(mc, 1.1) / 1000.0, 1e-9 * lowFlow)
        << "laminar law wins at a low channel flow";

    // A zero coefficient makes its own law's drop zero, so the other law's figure is returned.
    SetFriction(0.428, 0, 0.71, 11.4);
    const double turbulentOnly = 0.428e9 * std::pow(0.001, 0.25) * std::pow(1000, -0.8) * std::pow(mc, 1.8);
    EXPECT_NEAR(ChannelFrictionDrop(dravomant::Run(), 3, 0.001, 50, 1, 1, 1, 0.001, 1000), turbulentOnly, 1e-9 * turbulentOnly)
        << "a laminar coefficient of 0 leaves the turbulent law";

    SetFriction(0, 7.95, 0.71, 11.4);
    EXPECT_NEAR(ChannelFrictionDrop(dravomant::Run(), 3, 10, 50, 1, 1, 1, 0.001, 1000), 3034.8327550619792, 1e-7)
        << "a turbulent coefficient of 0 leaves the laminar law";
    EXPECT_EQ(LiquidChannelFlowFromDrop(dravomant::Run(), 3, 1000, 1, 1, 0.001, 1000), 0.0) << "and the inverse fails";
}

TEST(ChannelFrictionDrop, ShellSideUsesItsOwnCoefficientsAndChannelCount) {
    SetFriction(0.428, 7.95, 0.71, 11.4);
    // Side 2 uses the shell coefficient 0.71 and 25 channels. In 2 passes the channels fall to
    // 11.5 and the drop doubles.
    const double mc = 10.0 / 25.0;
    const double expected = 0.71e9 * std::pow(0.001, 0.25) * std::pow(1000, -0.8) * std::pow(mc, 1.8) * 1.0;
    EXPECT_NEAR(ChannelFrictionDrop(dravomant::Run(), 3, 10, 50, 1, 1, 2, 0.001, 1000), expected, 1e-9 * expected);
    const double twoPasses = ChannelFrictionDrop(dravomant::Run(), 3, 10, 50, 2, 1, 2, 0.001, 1000);
    const double mc2 = 10.0 / 11.5;
    EXPECT_NEAR(twoPasses, 0.71e9 * std::pow(0.001, 0.25) * std::pow(1000, -0.8) * std::pow(mc2, 1.8) * 2.0,
                1e-9 * twoPasses)
        << "times the passes";
}

TEST(LiquidChannelFlowFromDrop, ZeroAndNegativeDifferences) {
    SetFriction(0.428, 7.95, 0.71, 11.4);
    EXPECT_EQ(LiquidChannelFlowFromDrop(dravomant::Run(), 3, 0, 1, 1, 0.001, 1000), 0.0);
    EXPECT_EQ(LiquidChannelFlowFromDrop(dravomant::Run(), 3, -10, 1, 1, 0.001, 1000), 0.0);
}

// Both laws evaluated and compared, as the inverse is defined: the smaller flow wins.
double SmallerOfBothLaws(double dp, double passes, double mu, double rho) {
    // Each law is inverted on its own, flow = (drop/resistance)^(1/1.8) or ^(1/1.1) with the
    // passes in the resistance. The smaller flow is kept, matching the larger drop going forward.
    const RunState& r = dravomant::Run();
    const double turbulentResistance =
        r.PlateTurbulentFriction * 1e9 * std::pow(mu, 0.25) * std::pow(rho, -0.8) * passes;
    const double laminarResistance = r.PlateLaminarFriction * 1e9 * mu / rho * passes;
    const double turbulent = std::pow(dp / turbulentResistance, 1.0 / 1.8);
    const double laminar = std::pow(dp / laminarResistance, 1.0 / 1.1);
    return laminar < turbulent ? laminar : turbulent;
}

// The inverse evaluates only the law that can win away from the crossover drop; it must give
// bit for bit the smaller of the two flows, also within a hair of the crossover.
TEST(PlateChannelFlowLaw, PicksTheSmallerFlowAtEveryDrop) {
    struct Fluid {
        double passes, mu, rho;
    };
    const Fluid fluids[] = {{1, 0.001, 1000}, {2, 0.02, 850}, {1, 1.5e-5, 1.2}};
    SetFriction(0.248, 6.2, 0.71, 11.4);
    for (const Fluid& f : fluids) {
        const PlateChannelFlowLaw law(dravomant::Run(), f.passes, f.mu, f.rho);
        // The crossover: the drop where both laws give the same flow.
        const RunState& r = dravomant::Run();
        const double rt = r.PlateTurbulentFriction * 1e9 * std::pow(f.mu, 0.25) * std::pow(f.rho, -0.8) * f.passes;
        const double rl = r.PlateLaminarFriction * 1e9 * f.mu / f.rho * f.passes;
        // Setting (dp/rt)^(1/1.8) equal to (dp/rl)^(1/1.1) gives ln dp·(1/1.8 − 1/1.1) = ln rt/1.8
        // − ln rl/1.1.
        const double crossover = std::exp((std::log(rt) / 1.8 - std::log(rl) / 1.1) / (1 / 1.8 - 1 / 1.1));
        std::vector<double> drops;
        // About 110 drops spread by factors of 1.37 from 1e-6 Pa to 1e9 Pa. Then come 801 drops
        // within ±4e-6 relative of the crossover, where choosing one law early would first differ.
        for (double dp = 1e-6; dp < 1e9; dp *= 1.37) drops.push_back(dp);
        for (int k = -400; k <= 400; ++k) drops.push_back(crossover * (1.0 + k * 1e-8));
        for (double dp : drops) {
            ASSERT_EQ(law.FlowFromDrop(dp), SmallerOfBothLaws(dp, f.passes, f.mu, f.rho))
                << "drop " << dp << " Pa, crossover " << crossover << " Pa, viscosity " << f.mu;
        }
    }
}

TEST(ShellNozzle, VelocityThroughTheSmallestArea) {
    // 36 is 0.01 m³/s, and through the 0.1 m bore of 0.007854 m² that is 1.2732 m/s. The velocity
    // is taken through the smallest of the bore, the curtain and the annulus.
    EXPECT_NEAR(ShellNozzleVelocity(36, 0.1, 2, 0.38, 0.3), 1.2732395447351625, 1e-9) << "the bore is smallest";
    EXPECT_NEAR(ShellNozzleVelocity(36, 0.1, 4, 0.38, 0.3), 1.2732395447351625 / 2, 1e-9) << "two inlets";
    const double curtain = 3.141592654 * 0.1 * (0.32 - 0.3) / 2.0;
    EXPECT_NEAR(ShellNozzleVelocity(36, 0.1, 2, 0.32, 0.3), 0.01 / curtain, 1e-9) << "a narrow curtain";
    const double annulus = (2.0 * 3.141592654 / 4.0) * (0.31 * 0.31 - 0.3 * 0.3) / 4.0;
    EXPECT_NEAR(ShellNozzleVelocity(36, 0.5, 2, 0.31, 0.3), 0.01 / annulus, 1e-9) << "a narrow annulus";
    const double v = 1.2732395447351625;
    // ½·1000·1.2732² ≈ 810.6 Pa, as 10 kg/s at density 1000 is the same 0.01 m³/s.
    EXPECT_NEAR(ShellNozzleDrop(10, 50, 1, 0.1, 2, 0.38, 0.3, 1000), 0.5 * 1000 * v * v, 1e-6)
        << "one velocity head of 10 kg/s of water";
}

}  // namespace
}  // namespace dravomant

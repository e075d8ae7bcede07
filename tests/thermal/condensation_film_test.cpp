// Condensation film coefficients: the heat-flux, temperature, pressure and damping factors with
// their worked examples, both laws reproduced by hand for one condenser each, and the steps that
// fail without raising.
#include "thermal/condensation_film.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "properties/medium.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/plate_geometry.h"

namespace dravomant {
namespace {

// Medium numbers as the property routines take them. The laws treat medium 1 apart: it uses K = 1
// and is the only medium damped above 50 °C.
constexpr int kAmmonia = 1;
// Medium 4 is the medium of the steam law and of Medium4PressureFactor.
constexpr int kWater = 4;

// Reduces a saturated property at t to a plain number, so the hand calculations use the same
// property routines as the laws.
double Saturated(ValueCell (*property)(const ValueCell&, const MediumId&), double t, int medium) {
    return Num(property(t, medium));
}

TEST(CondensationHeatFluxFactor, TheTableBySizeAndMedium) {
    struct Case {
        const char* what;
        double size, medium, q, expected;
    };
    // Read from the cases: F = C0 − C1·q is held within Fmin..Fmax. Size 3 medium 1 gives 6.5 −
    // 0.099·55 at 55 kW/m² and reaches Fmin = 1 at 56, since 6.5 − 5.544 < 1. Size 4 multiplies
    // the held value by 1.03, and sizes 6 and 7 by 0.9306. At 40 kW/m², size 4 medium 2 is first
    // held at 0.9 and then scaled. Media from 15 up share the last column. Sizes 2 and 8 give 0.
    const Case cases[] = {
        {"size 4, medium 1, 10 kW/m²: 4.75 held at 4.3, then times 1.03", 4, 1, 10, 4.429},
        {"size 6, medium 2, 5 kW/m²: scaled by 0.9306 within 0.9 and 3", 6, 2, 5, (3.6 - 0.131 * 5) * 0.9306},
        {"size 7 scales like size 6", 7, 2, 5, (3.6 - 0.131 * 5) * 0.9306},
        {"size 5 is not scaled", 5, 2, 5, 3.6 - 0.131 * 5},
        {"size 3, medium 1 reaches Fmin from about 55.6 kW/m² on", 3, 1, 56, 1},
        {"size 3, medium 1 just below", 3, 1, 55, 6.5 - 0.099 * 55},
        {"size 3, medium 1 without heat flux: C0 held at Fmax", 3, 1, 0, 5},
        {"medium 9", 9, 9, 10, 2.9 - 1.06},
        {"medium 10", 14, 10, 10, 3.2 - 1.03},
        {"medium 15 takes the last column", 3, 15, 10, 4.2 - 1.53},
        {"medium 16 takes the last column", 3, 16, 10, 4.2 - 1.53},
        {"size 4 scales after the lower limit too", 4, 2, 40, 0.9 * 1.03},
        {"size 2 has no table", 2, 1, 10, 0},
        {"nor has size 8", 8, 1, 10, 0},
    };
    for (const auto& c : cases) {
        // The tolerance can be 1e-12 because each expected value repeats the routine's own
        // arithmetic.
        EXPECT_NEAR(CondensationHeatFluxFactor(c.size, c.medium, c.q), c.expected, 1e-12) << c.what;
    }
    // (3.6 − 0.655)·0.9306 = 2.945·0.9306 ≈ 2.74062, checked here against the rounded figure.
    EXPECT_NEAR(CondensationHeatFluxFactor(6, 2, 5), 2.7406, 5e-5) << "the worked example";
}

TEST(CondensationTemperatureFactor, OnlyAmmoniaAbove50Degrees) {
    EXPECT_EQ(CondensationTemperatureFactor(1, 40), 1);
    EXPECT_EQ(CondensationTemperatureFactor(1, 50), 1);
    // The factor falls linearly from 1 at 50 °C to 0.7 at 60 °C, so 55 °C gives 0.85. It stays at
    // 0.7 above 60 °C, and 50 °C itself is undamped.
    EXPECT_NEAR(CondensationTemperatureFactor(1, 55), 0.85, 1e-12);
    EXPECT_NEAR(CondensationTemperatureFactor(1, 60), 0.7, 1e-12);
    EXPECT_NEAR(CondensationTemperatureFactor(1, 80), 0.7, 1e-12) << "stays at 0.7";
    EXPECT_EQ(CondensationTemperatureFactor(2, 55), 1) << "other media are not damped";
}

TEST(DampedFilmCoefficient, HighCoefficientsAreDamped) {
    EXPECT_EQ(DampedFilmCoefficient(4000, 5000, 10000), 4000) << "no change below the first limit";
    // The factor is 1 − 0.5·(α − low)/(high − low), clamped to 0.1..1. For 8000 between 5000 and
    // 10000 it is 1 − 0.5·0.6 = 0.7. It falls to 0.1 at α = 14000, where 1 − 0.5·9000/5000 = 0.1.
    EXPECT_NEAR(DampedFilmCoefficient(8000, 5000, 10000), 5600, 1e-9) << "factor 0.7";
    EXPECT_NEAR(DampedFilmCoefficient(10000, 5000, 10000), 5000, 1e-9) << "factor 0.5";
    EXPECT_NEAR(DampedFilmCoefficient(20000, 5000, 10000), 2000, 1e-9) << "factor 0.1 from 14000 on";
    EXPECT_NEAR(DampedFilmCoefficient(5000, 3500, 6200), 5000 * (1 - 0.5 * 1500 / 2700), 1e-9)
        << "the size-9 limits of medium 4";
    // 5000·(1 − 0.5·1500/2700) = 5000·0.7222 ≈ 3611.
    EXPECT_NEAR(DampedFilmCoefficient(5000, 3500, 6200), 3611, 0.5);
}

TEST(Medium4PressureFactor, LinearInTheLogarithmOfThePressure) {
    // The factor is 0.7 + 0.35·ln(p/1.29)/ln(1.29/0.105), clamped to 0.1..1. At 0.105 bar the log
    // ratio is −1, giving 0.35. It reaches 1 at p ≈ 1.29·e^2.15 ≈ 11.07 bar. At 0.001 bar the raw
    // value is about −0.3, so the lower limit of 0.1 applies.
    EXPECT_NEAR(Medium4PressureFactor(1.29), 0.7, 1e-12);
    EXPECT_NEAR(Medium4PressureFactor(0.105), 0.35, 1e-12);
    EXPECT_NEAR(Medium4PressureFactor(std::sqrt(1.29 * 0.105)), 0.525, 1e-12) << "halfway in ln p";
    EXPECT_NEAR(Medium4PressureFactor(10), 0.7 + 0.35 * std::log(10 / 1.29) / std::log(1.29 / 0.105), 1e-12);
    EXPECT_NEAR(Medium4PressureFactor(11.07), 1, 1e-3) << "reaches 1 near 11 bar";
    EXPECT_EQ(Medium4PressureFactor(20), 1);
    EXPECT_NEAR(Medium4PressureFactor(0.001), 0.1, 1e-12) << "held at 0.1 far below";
}

class CondensationLaw : public ::testing::Test {
protected:
    // Both laws read the plate geometry from the run state, and Law also reads the plate type from
    // it. Each test therefore starts from a reset run with the geometry filled and type 1 set.
    void SetUp() override {
        ResetRun();
        FillPlateGeometry(dravomant::Run());
        // Tests that need another plate type change it after SetUp, and the next Law call picks it
        // up.
        dravomant::Run().Transfer.PlateType = 1;
    }

    // The general law for the run's plate type, with the medium's saturated state at Tc.
    static double Law(const ValueCell& size, double factor, double duty, double channelFlow, double plates,
                      const ValueCell& condTemp, const ValueCell& medium) {
        const RunState& run = dravomant::Run();
        return CondensationCoefficient(run.PlateGeometry, size, run.Transfer.PlateType, factor, duty, channelFlow,
                                       plates, condTemp, medium, SaturatedStateAt(condTemp, medium));
    }

    // The steam law, with the saturated state of the run's shell medium at Tc.
    static double SteamLaw(const ValueCell& size, const ValueCell& plateType, double channelFlow,
                           const ValueCell& condTemp, double zoneMeanTempDiff) {
        const RunState& run = dravomant::Run();
        // SteamLaw takes its properties from the run's shell medium, not from an argument. Each
        // steam test must set ShellMediumNo before calling it.
        return CondensationCoefficientMedium4(run.PlateGeometry, size, plateType, channelFlow,
                                              SaturatedStateAt(condTemp, ShellMedium()), zoneMeanTempDiff);
    }
};

// An ammonia condenser of size 4 at 35 °C: 52 plates give 8.235 m² of heated area, so that
// 82 350 W is a heat flux of 10 kW/m² and F = 4.429 (K = 1 for ammonia).
TEST_F(CondensationLaw, AmmoniaBySize4ByHand) {
    dravomant::Run().Transfer.ShellMediumNo = kAmmonia;
    const double tc = 35, duty = 82350, plates = 52, channelFlow = 0.01;
    // The size 4 channel width, the hydraulic diameter and the heated area of one plate, as the
    // hand calculation uses them.
    const double w = 0.316, dh = 0.0042, a = 0.1647;
    const double v = Saturated(SaturatedVapourSpecificVolume, tc, kAmmonia);
    const double rhoL = Saturated(SaturatedLiquidDensity, tc, kAmmonia);
    const double kL = Saturated(SaturatedLiquidConductivity, tc, kAmmonia);
    const double muV = Saturated(SaturatedVapourViscosity, tc, kAmmonia);
    const double muL = Saturated(SaturatedLiquidViscosity, tc, kAmmonia);
    const double sigma = Saturated(SaturatedSurfaceTension, tc, kAmmonia);
    const double latent =
        Saturated(SaturatedVapourEnthalpy, tc, kAmmonia) - Saturated(SaturatedLiquidEnthalpy, tc, kAmmonia);
    // 0.316·0.0042/2 = 6.636e-4 m² of flow area per channel.
    const double channelArea = w * dh / 2;
    // The velocity from half the channel flow, m·v/A, times Dh over the kinematic viscosity μv·v.
    // The specific volume v cancels.
    const double reV = 0.5 * channelFlow * v / channelArea * dh / (muV * v);
    // Bond number g·ρL·Dh²/σ.
    const double bond = 9.81 * rhoL * dh * dh / sigma;
    // X divides the duty by the area of all 52 plates. The heat flux checked next uses only the 50
    // heated ones: 82350/(50·0.1647) = 10000 W/m².
    const double x = duty / (plates * a) * dh / (latent * muL);
    ASSERT_NEAR(duty / ((plates - 2) * a) / 1000, 10, 1e-9);
    const double nu = 4.429 * std::pow(reV, 0.3) * std::pow(bond, 0.33) * std::pow(x, 0.2);
    double alpha = nu * kL / dh;
    // The same damping as DampedFilmCoefficient with limits 5000 and 10000. It stays 1 unless α
    // exceeds 5000.
    alpha *= std::clamp(1 - 0.5 * (alpha - 5000) / 5000, 0.1, 1.0);
    // kCondensationFactor is passed in, but for medium 1 it does not enter the result.
    const double law = Law(4, kCondensationFactor, duty, channelFlow, plates, tc, kAmmonia);
    EXPECT_NEAR(law, alpha, 1e-9 * alpha);
    // A condensing film of ammonia on plates: a few thousand W/(m²·K).
    EXPECT_GT(law, 1500);
    EXPECT_LT(law, 10000);
}

TEST_F(CondensationLaw, FactorTemperatureAndSizeRules) {
    const double duty = 82350, plates = 52, flow = 0.01;
    dravomant::Run().Transfer.ShellMediumNo = 2;
    const double refrigerant = Law(4, 1.2, duty, flow, plates, 35, 2);
    // The result is linear in K only while the damping factor stays 1. The ASSERT that follows
    // confirms this by keeping α below 5000.
    EXPECT_NEAR(Law(4, 1.0, duty, flow, plates, 35, 2) * 1.2, refrigerant, 1e-9 * refrigerant)
        << "K scales every medium but 1 (no damping at this level)";
    ASSERT_LT(refrigerant, 5000);
    EXPECT_EQ(Law(4, 1.2, duty, flow, plates, 35, kAmmonia),
              Law(4, 1.0, duty, flow, plates, 35, kAmmonia))
        << "medium 1 uses K = 1";
    EXPECT_EQ(Law(2, 1.2, duty, flow, plates, 35, 2),
              Law(2, 5.0, duty, flow, plates, 35, 2))
        << "size 2 uses no K";
    // Doubling the duty doubles X and so multiplies Nu by 2^0.2 ≈ 1.149. Nothing else in size 2's
    // law depends on the duty here.
    EXPECT_EQ(Law(2, 1.2, 2 * duty, flow, plates, 35, 2) /
                  Law(2, 1.2, duty, flow, plates, 35, 2),
              std::pow(2.0, 0.2))
        << "size 2 has no heat-flux factor: Q enters through X alone";
    // Plate type 7 on size 3 narrows the flow area to a 5.6 mm gap: a higher vapour velocity.
    const double type1 = Law(3, 1.2, 20000, 0.004, 40, 35, 2);
    // Law reads the plate type from the run state, so this change applies to the next call.
    dravomant::Run().Transfer.PlateType = 7;
    const double type7 = Law(3, 1.2, 20000, 0.004, 40, 35, 2);
    // At fixed flow and Dh, Re_v varies as 1/A. Widening the area term from 4.2 to 5.6 mm gives
    // the ratio 0.75^0.3 ≈ 0.917.
    EXPECT_NEAR(type7 / type1, std::pow(0.0042 / 0.0056, 0.3), 1e-9);
}

TEST_F(CondensationLaw, FailedStepsAreSkippedNotRaised) {
    dravomant::Run().Transfer.ShellMediumNo = 2;
    // Two plates leave no heated area: q stays 0 and F = C0 within its limits; the law goes on.
    const double twoPlates = Law(3, 1.2, 1000, 0.01, 2, 35, 2);
    EXPECT_GT(twoPlates, 0);
    // Each failed step here yields 0 rather than a run-time error, so a caller sees a zero
    // coefficient and no exception.
    EXPECT_EQ(Law(3, 1.2, 1000, 0, 40, 35, 2), 0) << "no vapour flow: Re_v = 0";
    EXPECT_EQ(Law(8, 1.2, 1000, 0.01, 40, 35, 2), 0) << "a size without plate data";
    EXPECT_EQ(Law(20, 1.2, 1000, 0.01, 40, 35, 2), 0) << "a size outside the table";
    EXPECT_EQ(Law(3, 1.2, 1000, 0.01, 40, 35, -1), 0) << "a medium without properties";
    // The law raises Re/Ja to the power 0.815, so ΔT = 0 gives Ja = 0 and the result 0.
    EXPECT_EQ(SteamLaw(3, 1, 0.01, 100, 0), 0) << "no temperature difference: Ja = 0";
}

// Steam condensing at 100 °C (1.013 bar) on size 5, plate type 1.
TEST_F(CondensationLaw, SteamBySize5ByHand) {
    dravomant::Run().Transfer.ShellMediumNo = kWater;
    const double tc = 100, channelFlow = 0.002, meanDiff = 20;
    const double w = 0.4, dh = 0.0042;
    // The saturation pressure is divided by 1e5 to give bar, about 1.013 at 100 °C.
    const double p = Saturated(SaturationPressure, tc, kWater) / 1e5;
    ASSERT_NEAR(p, 1.013, 0.01);
    // Below 1.29 bar the pressure factor is under 0.7: ln(1.013/1.29)/ln(12.29) ≈ −0.096 gives fp
    // ≈ 0.666.
    const double fp = 0.7 + 0.35 * std::log(p / 1.29) / std::log(1.29 / 0.105);
    const double muL = Saturated(SaturatedLiquidViscosity, tc, kWater);
    const double cpL = Saturated(SaturatedLiquidSpecificHeat, tc, kWater);
    const double kL = Saturated(SaturatedLiquidConductivity, tc, kWater);
    // Vapour density is the inverse of the specific volume, used in the ρL/ρv term.
    const double rhoV = 1 / Saturated(SaturatedVapourSpecificVolume, tc, kWater);
    const double rhoL = Saturated(SaturatedLiquidDensity, tc, kWater);
    const double latent =
        Saturated(SaturatedVapourEnthalpy, tc, kWater) - Saturated(SaturatedLiquidEnthalpy, tc, kWater);
    ASSERT_NEAR(latent, 2.257e6, 0.01e6) << "the latent heat of steam";
    const double ja = cpL * meanDiff / latent;
    // Re = m·Dh/(A·μL) with A = w·Dh/2, which reduces to 2m/(w·μL).
    const double re = channelFlow * dh / (w * dh / 2 * muL);
    const double pr = muL * cpL / kL;
    const double nu =
        fp * 1 * 0.00462 * 1.6 * std::pow(re / ja, 0.815) * std::pow(pr, 0.33) * std::pow(rhoL / rhoV, 0.248);
    double alpha = nu * kL / dh;
    // The coefficient is damped as in the ammonia case before it is compared.
    alpha *= std::clamp(1 - 0.5 * (alpha - 5000) / 5000, 0.1, 1.0);
    const double law = SteamLaw(5, 1, channelFlow, tc, meanDiff);
    EXPECT_NEAR(law, alpha, 1e-9 * alpha);
    EXPECT_GT(law, 1000);
    EXPECT_LT(law, 10000);
}

TEST_F(CondensationLaw, SteamPatternAndSizeRules) {
    dravomant::Run().Transfer.ShellMediumNo = kWater;
    const double flow = 0.0005, tc = 80, dt = 10;
    // Below the damping limits the plate patterns compare by their coefficients alone.
    const double type1 = SteamLaw(3, 1, flow, tc, dt);
    const double type3 = SteamLaw(3, 3, flow, tc, dt);
    ASSERT_LT(type1, 5000);
    // Types 1 and 3 use the same coefficients, so with no damping they agree exactly.
    EXPECT_EQ(type1, type3);
    for (const double other : {2, 4, 5, 6, 8, 9}) {
        const double law = SteamLaw(3, other, flow, tc, dt);
        EXPECT_NE(law, type1) << "plate type " << other << " takes the second set";
        EXPECT_EQ(law, SteamLaw(3, 2, flow, tc, dt)) << "plate type " << other;
    }
    // Plate type 7 on size 3: D = 5.6 mm in the area, Re and α; Re = m·D/(w·D/2·μ) does not
    // depend on D, so α scales as 1/D. On size 5 it is type 1.
    EXPECT_NEAR(SteamLaw(3, 7, flow, tc, dt) / type1, 0.0042 / 0.0056, 1e-9);
    EXPECT_EQ(SteamLaw(5, 7, flow, tc, dt), SteamLaw(5, 1, flow, tc, dt));
    // Size 2 against size 3 at the same Reynolds number, Re = 2m/(w·μ): Fs 1.3 against 1 and
    // α = Nu·k/D with the size's own Dh.
    EXPECT_NEAR(SteamLaw(2, 1, flow, tc, dt) /
                    SteamLaw(3, 1, flow * 0.2 / 0.127, tc, dt),
                1.3 * 0.0042 / 0.0047, 1e-9)
        << "size 2: Fs = 1.3 with its own channel";
}

}  // namespace
}  // namespace dravomant

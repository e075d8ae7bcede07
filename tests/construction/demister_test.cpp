/*
 * Checks the demister sizing routine, which writes a vapour velocity and an allowed velocity
 * through two reference outputs (here the run's transfer fields). It also checks the routine's two
 * allowed-velocity kernels and the temperature, pressure-class and medium-range rules. Expected
 * values come either from the saturated property functions of the same medium or from hand-worked
 * numbers. The fixture resets the run and marks both outputs with -1 before each test, so a
 * failing call can be shown to have stored nothing. Stored velocities are rounded half to even at
 * two decimals, and the exact comparisons rely on that.
 */
#include "construction/demister.h"

#include <gtest/gtest.h>

#include "properties/medium.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

class DemisterTest : public ::testing::Test {
protected:
    // The -1 marks are set after ResetRun so the reset cannot replace them; the failure test reads
    // -1 as "not written".
    void SetUp() override {
        ResetRun();
        dravomant::Run().Transfer.ShellDemVel = -1;
        dravomant::Run().Transfer.ShellAllowedDemVel = -1;
    }
    // Read-only view for the checks; the calls themselves receive the writable fields of
    // Run().Transfer as their outputs.
    const TransferData& Transfer() const { return dravomant::Run().Transfer; }
};

// Medium 24 names no refrigerant: its vapour specific volume is 1 m³/kg and its liquid density
// and surface tension 0, so the demister velocity is the mass flow over the flow area.
constexpr int kUnitVolumeMedium = 24;

// With 2.8 mm plates, 100 plates make a 0.28 m pack, shorter than the 0.7 m the outlet serves, so
// the area is 0.25 × 0.28 = 0.07 m². With 300 plates the pack is 0.84 m, the 0.7 m outlet length
// governs, and the area is 0.25 × 0.7 = 0.175 m².
TEST_F(DemisterTest, FlowAreaUsesTheShorterOfPackAndOutletLength) {
    const ValueCell medium = 1;
    const ValueCell temperature = -10;
    const double vapourVolume = Num(SaturatedVapourSpecificVolume(temperature, medium));
    const double massFlow = 0.5;
    // Size 3 (250 mm), DN 100, one outlet: the outlets serve 0.7 m.
    const double halfStep = 0.005 + 1e-12;  // the stored velocity is rounded to 2 decimals
    DemisterVelocities(3, 100, 1, 2.8, 100, massFlow, temperature, medium, dravomant::Run().Transfer.ShellDemVel,
                       dravomant::Run().Transfer.ShellAllowedDemVel);  // pack 0.28 m: 0.07 m²
    // Expected velocity is volume flow over area: mass flow times the saturated vapour specific
    // volume at -10, divided by 0.07 m².
    EXPECT_NEAR(Transfer().ShellDemVel, massFlow * vapourVolume / 0.07, halfStep);
    DemisterVelocities(3, 100, 1, 2.8, 300, massFlow, temperature, medium, dravomant::Run().Transfer.ShellDemVel,
                       dravomant::Run().Transfer.ShellAllowedDemVel);  // pack 0.84 m: 0.175 m²
    EXPECT_NEAR(Transfer().ShellDemVel, massFlow * vapourVolume / 0.175, halfStep);
}

// For medium 1 the stored allowed velocity must equal the medium-1 kernel, fed with size 4 and the
// saturated densities at the same temperature and rounded half to even at two decimals, so an
// exact comparison holds.
TEST_F(DemisterTest, MediumOneAllowsTheDensityLoad) {
    const ValueCell medium = 1;
    const ValueCell temperature = -10;
    // Vapour density is the reciprocal of the saturated vapour specific volume.
    const double vapourDensity = 1 / Num(SaturatedVapourSpecificVolume(temperature, medium));
    const double liquidDensity = Num(SaturatedLiquidDensity(temperature, medium));
    DemisterVelocities(4, 100, 1, 2.8, 100, 0.5, temperature, medium, dravomant::Run().Transfer.ShellDemVel,
                       dravomant::Run().Transfer.ShellAllowedDemVel);
    EXPECT_EQ(Transfer().ShellAllowedDemVel,
              RoundHalfEven(AllowedDemisterVelocityMedium1(4, liquidDensity, vapourDensity), 2));
}

TEST_F(DemisterTest, AnExactHalfRoundsToEven) {
    // Size 3 (250 mm) over 1 m of pack and outlet: 0.25 m², so 0.28125 kg/s gives exactly 1.125 m/s.
    DemisterVelocities(3, 400, 1, 2.5, 400, 0.28125, 0, kUnitVolumeMedium, dravomant::Run().Transfer.ShellDemVel,
                       dravomant::Run().Transfer.ShellAllowedDemVel);
    // 1.125 is held exactly in binary, so this is a true tie: half-to-even gives 1.12, where
    // rounding half up would give 1.13.
    EXPECT_EQ(Transfer().ShellDemVel, 1.12);
    EXPECT_EQ(Transfer().ShellAllowedDemVel, 0) << "no surface tension, no allowed velocity";
}

// Each case removes one ingredient of the velocity. A size with no demister width, zero plates or
// zero outlets leave no flow area, and medium 201 has no vapour volume. All must raise
// DivisionByZero and leave both outputs at their -1 marks.
TEST_F(DemisterTest, NoFlowAreaOrNoVapourVolumeFailsBeforeAnyStore) {
    struct Case {
        const char* shows;
        ValueCell size;
        ValueCell outlets;
        ValueCell plates;
        ValueCell medium;
    };
    const Case cases[] = {
        {"size 9 has no demister width", 9, 1, 100, kUnitVolumeMedium},
        {"size 14 has no demister width", 14, 1, 100, kUnitVolumeMedium},
        {"no plates", 3, 1, 0, kUnitVolumeMedium},
        {"no outlets", 3, 0, 100, kUnitVolumeMedium},
        {"medium 201 has no vapour volume", 3, 1, 100, 201},
    };
    for (const Case& c : cases) {
        // Tags any failure inside this iteration with the case description.
        SCOPED_TRACE(c.shows);
        ExpectFailure(ErrorKind::DivisionByZero,
                      [&] { DemisterVelocities(c.size, 100, c.outlets, 2.8, c.plates, 1, 0, c.medium, dravomant::Run().Transfer.ShellDemVel,
                       dravomant::Run().Transfer.ShellAllowedDemVel); });
        EXPECT_EQ(Transfer().ShellDemVel, -1);
        EXPECT_EQ(Transfer().ShellAllowedDemVel, -1);
    }
}

// The medium-1 kernel takes the size, the liquid density and the vapour density; size 4 uses the
// 0.65 factor of the worked line.
TEST(AllowedDemisterVelocityTest, MediumOneKernel) {
    // ((651.4 - 2.5) / 2.5)^0.5 = 16.11; / 12.82 / 0.65 * 0.5 = 0.967.
    EXPECT_NEAR(AllowedDemisterVelocityMedium1(4, 651.4, 2.5), 0.96670, 1e-5);
    EXPECT_EQ(RoundHalfEven(AllowedDemisterVelocityMedium1(4, 651.4, 2.5), 2), 0.97);
    // From size 5 on, 0.72 replaces 0.65, which scales the result by 0.65 / 0.72.
    EXPECT_NEAR(AllowedDemisterVelocityMedium1(5, 651.4, 2.5), 0.96670 * 0.65 / 0.72, 1e-5)
        << "from size 5 on the factor is 0.72";
    // A liquid density of 2 below a vapour density of 3 makes the root's argument negative, and
    // the kernel rejects it with InvalidArgument.
    ExpectFailure(ErrorKind::InvalidArgument, [] { AllowedDemisterVelocityMedium1(4, 2, 3); });
}

// Arguments are surface tension, liquid density and vapour density, as the unit load shows: 9.81 ·
// (1/9.81) · (2 − 1) / 1² = 1.
TEST(AllowedDemisterVelocityTest, OtherMediaKernel) {
    // A unit load 9.81 · σ · (ρ' − ρ'') / ρ''² = 1 leaves the constant 1.8 · 1.77 · 0.017^(1/3).
    EXPECT_NEAR(AllowedDemisterVelocityByTension(1 / 9.81, 2, 1), 0.81922, 1e-5);
    // Sixteen times the load doubles the velocity.
    EXPECT_NEAR(AllowedDemisterVelocityByTension(16 / 9.81, 2, 1), 2 * AllowedDemisterVelocityByTension(1 / 9.81, 2, 1),
                1e-12);
}

// Each listed medium code has its own lowest evaporating temperature, and other codes from 0 to
// 255 (here 0, 20, 202 and 255) fall back to -60. Codes below 0 or above 255 fail with
// InvalidArgument, while one far beyond the range fails with Overflow instead.
TEST(TemperatureRulesTest, LowestEvaporatingTemperature) {
    struct Case {
        double medium;
        double lowest;
    };
    const Case cases[] = {{4, 0},     {7, -130}, {8, -80},  {9, -70},   {13, -140}, {14, -60},
                          {1, -60},   {0, -60},  {20, -60}, {202, -60}, {255, -60}, {12.5, -70}};
    for (const Case& c : cases) EXPECT_EQ(MinEvaporatingTemperature(c.medium), c.lowest) << "medium " << c.medium;
    ExpectFailure(ErrorKind::InvalidArgument, [] { MinEvaporatingTemperature(-1); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { MinEvaporatingTemperature(256); });
    ExpectFailure(ErrorKind::Overflow, [] { MinEvaporatingTemperature(40000); });
}

// Classes step at different pressures by size: 25 is class 2 for size 7 but class 3 for size 9,
// and 50 gives class 4 and class 5 respectively.
TEST(TemperatureRulesTest, PressureClass) {
    struct Case {
        double size;
        double pressure;
        int pressureClass;
    };
    const Case cases[] = {{7, 16, 1}, {7, 16.5, 2}, {7, 25, 2}, {7, 40, 3}, {7, 50, 4},
                          {9, 10, 1}, {9, 12, 2},   {9, 25, 3}, {9, 40, 4}, {9, 50, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(PressureClassIndex(c.size, c.pressure), c.pressureClass) << c.size << " / " << c.pressure;
    }
    EXPECT_EQ(PressureClassIndex(ValueCell(), 12), 1) << "an empty size counts as below 9";
}

// Mode 1 bounds the low temperature and mode 2 the high one. A value on a bound is kept, and one
// just past it moves to the next bound, so -50.1 becomes -80, 120.1 becomes 150 and 300 becomes
// 400. Mode 3 yields an empty cell.
TEST(TemperatureRulesTest, DesignTemperatureBounds) {
    EXPECT_EQ(Num(DesignTempBounds(-50, 0, 1)), -50);
    EXPECT_EQ(Num(DesignTempBounds(-50.1, 0, 1)), -80);
    EXPECT_EQ(Num(DesignTempBounds(0, 0, 1)), 0);
    EXPECT_EQ(Num(DesignTempBounds(0, 110, 2)), 110);
    EXPECT_EQ(Num(DesignTempBounds(0, 120, 2)), 120);
    EXPECT_EQ(Num(DesignTempBounds(0, 120.1, 2)), 150);
    EXPECT_EQ(Num(DesignTempBounds(0, 250, 2)), 250);
    EXPECT_EQ(Num(DesignTempBounds(0, 300, 2)), 400);
    EXPECT_TRUE(DesignTempBounds(0, 0, 3).IsEmpty());
}

// The result is 1 when both temperatures lie in the medium's range and 0 otherwise. Medium 13
// accepts -100 to -70 but rejects a low of -150 or a high of -50, and medium 14 accepts a high of
// 70 but not 71. A negative medium code fails with InvalidArgument.
TEST(TemperatureRulesTest, MediumRange) {
    EXPECT_EQ(Num(MediumRangeValid(-150, -70, 13)), 0);
    EXPECT_EQ(Num(MediumRangeValid(-100, -70, 13)), 1);
    EXPECT_EQ(Num(MediumRangeValid(-100, -50, 13)), 0);
    EXPECT_EQ(Num(MediumRangeValid(-60, 70, 14)), 1);
    EXPECT_EQ(Num(MediumRangeValid(-60, 71, 14)), 0);
    EXPECT_EQ(Num(MediumRangeValid(-500, 500, 5)), 1);
    EXPECT_EQ(Num(MediumRangeValid(-500, 500, 202)), 1) << "code 202 takes medium 1's entry";
    ExpectFailure(ErrorKind::InvalidArgument, [] { MediumRangeValid(0, 0, -3); });
}

}  // namespace
}  // namespace dravomant

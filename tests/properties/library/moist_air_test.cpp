/*
 * Checks the humid-air functions: water saturation pressure, dry-air properties chosen by a
 * numbered code at a temperature and a pressure in bar, dry-air mass flow, humidity ratio and
 * relative humidity, the dew point and an effective heat capacity of moist air. Most cases compare
 * a result with a printed value through AgreesWithPrinted, which accepts half a unit of the last
 * printed digit. Others compare exactly, or expect a given ErrorKind through ExpectFailure.
 * BoilingPressureExactly finds a pressure in bar whose pascal value equals water's saturation
 * pressure, so the tests can reach the point where the vapour takes up the whole pressure.
 */
#include "properties/library/moist_air.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printed_value.h"
#include "properties/medium.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::AgreesWithPrinted;
using testing::ExpectFailure;

// Codes 1 to 4 pick viscosity, density, heat capacity and conductivity in DryAirProperty; other
// codes are tested on their own below.
constexpr int Viscosity = 1;
constexpr int Density = 2;
constexpr int SpecificHeat = 3;
constexpr int Conductivity = 4;

// The code is a double so that fractional, negative and very large codes can be passed; the
// pressure is in bar, as the 1-bar and 10-bar cases show.
double Dry(double code, double t, double p) { return Num(DryAirProperty(code, t, p)); }

double WaterSaturationPressure(double t) { return Num(SaturationPressure(t, Medium::Water)); }  // Pa

// 20 °C appears twice, once to six digits and once to four as rounded, and the result must round
// to both.
TEST(WaterSideTest, SaturationPressureAsTheHumidAirFunctionsReadIt) {
    const struct {
        const char* shows;
        double t;
        const char* printed;
    } cases[] = {
        {"the 0 °C point", 0, "610"},
        {"20 °C, on ln p between the 0 and 25 °C points", 20, "2279.89"},
        {"20 °C, as the saturation properties round it", 20, "2280"},
        {"-19.9 °C, the 0 to 25 °C segment extended", -19.9, "164.3"},
    };
    // Each description is streamed only when its case fails.
    for (const auto& c : cases) EXPECT_TRUE(AgreesWithPrinted(WaterSaturationPressure(c.t), c.printed)) << c.shows;
}

TEST(DryAirPropertyTest, FitsAtOneAndTenBarAndHalfway) {
    const struct {
        const char* shows;
        int code;
        double t;
        double p;
        const char* printed;
    } cases[] = {
        {"viscosity exp(c0) at 0 °C, 1 bar", Viscosity, 0, 1, "1.71102e-5"},
        {"density 1/c0 at 0 °C, 1 bar", Density, 0, 1, "1.27627"},
        {"heat capacity c0 at 0 °C, 1 bar", SpecificHeat, 0, 1, "1005.917"},
        {"conductivity c0 at 0 °C, 1 bar", Conductivity, 0, 1, "0.024163408"},
        {"10-bar heat capacity fit", SpecificHeat, 100, 10, "1018.554"},
        {"10-bar viscosity fit", Viscosity, 100, 10, "2.19946e-5"},
        {"10-bar conductivity fit", Conductivity, 100, 10, "0.0321351"},
        {"density scales the 1-bar volume", Density, 100, 10, "9.33581"},
        {"mean of the heat capacities at 5.5 bar", SpecificHeat, 50, 5.5, "1013.541"},
        {"mean of the viscosities at 5.5 bar", Viscosity, 50, 5.5, "1.96433e-5"},
        {"mean of the conductivities at 5.5 bar", Conductivity, 50, 5.5, "0.0282799"},
        {"density at 5.5 bar", Density, 50, 5.5, "5.93083"},
    };
    for (const auto& c : cases) EXPECT_TRUE(AgreesWithPrinted(Dry(c.code, c.t, c.p), c.printed)) << c.shows;
    // Exact equality at 0 °C and 1 bar shows the constant terms come back untouched; the density
    // is one over the stored 0.78353417.
    EXPECT_EQ(Dry(Density, 0, 1), 1 / 0.78353417);
    EXPECT_EQ(Dry(SpecificHeat, 0, 1), 1005.917);
    EXPECT_EQ(Dry(Conductivity, 0, 1), 0.024163408);
}

TEST(DryAirPropertyTest, CodesActAsNumberedSelection) {
    const double viscosity = Dry(Viscosity, 40, 2);
    // Codes 0, 5 and 255 all give the viscosity.
    for (const double code : {0.0, 5.0, 255.0}) EXPECT_EQ(Dry(code, 40, 2), viscosity) << "code " << code;
    // Fractional codes round half to even: 2.5 goes to 2 (density) and 3.5 goes to 4
    // (conductivity).
    EXPECT_EQ(Dry(2.5, 40, 2), Dry(Density, 40, 2));
    EXPECT_EQ(Dry(3.5, 40, 2), Dry(Conductivity, 40, 2));
    // Codes outside 0 to 255 fail as invalid arguments, but a code as large as 40000 fails with
    // Overflow instead.
    ExpectFailure(ErrorKind::InvalidArgument, [] { DryAirProperty(-1, 40, 2); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { DryAirProperty(256, 40, 2); });
    ExpectFailure(ErrorKind::Overflow, [] { DryAirProperty(40000, 40, 2); });
}

TEST(DryAirPropertyTest, ZeroPressureFailsForEveryCode) {
    for (const double code : {0.0, 1.0, 2.0, 3.0, 4.0, 7.0, -1.0}) {
        // Zero pressure gives DivisionByZero even for the out-of-range code -1, so the division
        // happens before the code is checked.
        ExpectFailure(ErrorKind::DivisionByZero, [code] { DryAirProperty(code, 20, 0); });
    }
}

TEST(DryAirMassFlowTest, FourTermSeriesOfOneOverOnePlusX) {
    // 0.99009901 is 1 - x + x² - x³ + x⁴ at x = 0.01, and a zero ratio returns the flow unchanged.
    EXPECT_EQ(Num(DryAirMassFlow(1, 0.01)), 0.99009901);
    EXPECT_EQ(Num(DryAirMassFlow(2, 0)), 2);
    const double x = 0.16;
    // (1 + x)(1 - x + x² - x³ + x⁴) = 1 + x⁵, so at x = 0.16 the product is off by 0.16⁵ ≈
    // 1.05e-4, inside the 1.1e-4 allowed.
    EXPECT_NEAR(Num(DryAirMassFlow(1, x)) * (1 + x), 1, 1.1e-4) << "relative error x⁵";
}

TEST(HumidityTest, RatioAndRelativeHumidity) {
    EXPECT_TRUE(AgreesWithPrinted(Num(HumidityRatio(20, 1.013, 1)), "0.0143213")) << "saturated air at 20 °C";
    EXPECT_TRUE(AgreesWithPrinted(Num(RelativeHumidity(20, 1.013, 0.0073)), "0.51542")) << "relative humidity at 20 °C";
    // A ratio beyond saturation is capped, and the cap is returned as the integer 1 in an Int16
    // cell rather than as a double.
    const ValueCell capped = RelativeHumidity(20, 1.013, 0.05);
    EXPECT_EQ(capped.Kind(), CellKind::Int16) << "capped at the whole number 1";
    EXPECT_EQ(Num(capped), 1);
    // A negative ratio passes through uncapped.
    EXPECT_LT(Num(RelativeHumidity(20, 1.013, -0.001)), 0) << "no lower bound";
    // The round trip at 35 °C and 2 bar recovers the humidity 0.6 to within 1e-12.
    EXPECT_NEAR(Num(RelativeHumidity(35, 2, HumidityRatio(35, 2, 0.6))), 0.6, 1e-12) << "the two are inverse";
    // -0.622 is the ratio at which RelativeHumidity divides by zero.
    ExpectFailure(ErrorKind::DivisionByZero, [] { RelativeHumidity(20, 1.013, -0.622); });
}

// A pressure [bar] at which P = p · 100000 Pa equals the saturation pressure of water at t exactly.
double BoilingPressureExactly(double t) {
    const double ps = Num(SaturationPressure(t, Medium::Water));
    // The first loop steps p up until p·100000 is no longer below ps, and the second steps it down
    // until it is no longer above ps; if rounding skips over ps, the check below reports it.
    double p = ps / 100000;
    while (p * 100000 < ps) p = std::nextafter(p, 1e300);
    while (p * 100000 > ps) p = std::nextafter(p, 0.0);
    EXPECT_EQ(p * 100000, ps) << "no pressure meets the saturation pressure at " << t << " °C exactly";
    return p;
}

TEST(HumidityTest, VapourPressureAbovePressureIsAnError) {
    // At 120 °C the saturation pressure of water exceeds 1.013 bar, so saturated air is
    // impossible; a negative total pressure fails in the same way.
    ExpectFailure(ErrorKind::InvalidArgument, [] { HumidityRatio(120, 1.013, 1); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { HumidityRatio(20, -1, 0.5); });
    const double boiling = BoilingPressureExactly(60);
    // With the vapour pressure exactly equal to the total pressure, nothing is left for the dry
    // air, and the ratio divides by zero instead of failing the above-pressure check.
    ExpectFailure(ErrorKind::DivisionByZero, [boiling] { HumidityRatio(60, boiling, 1); });
    EXPECT_GT(Num(HumidityRatio(60, boiling, 0.999)), 0) << "just below the pressure still has a ratio";
}

TEST(DewPointTest, RunningSumOfTenthSteps) {
    // The search starts at -20 °C and adds 0.1 per step, so 347 steps sum to 14.69999999999998
    // rather than 14.7.
    EXPECT_EQ(Num(DewPoint(1.013, 0.01)), 14.69999999999998) << "347 steps";
    const double dewPoint = Num(DewPoint(1.013, 0.01));
    // The result is the first step at which the air is no longer saturated; one step colder, the
    // capped relative humidity is exactly 1.
    EXPECT_LT(Num(RelativeHumidity(dewPoint, 1.013, 0.01)), 1) << "not saturated at the dew point";
    EXPECT_EQ(Num(RelativeHumidity(dewPoint - 0.1, 1.013, 0.01)), 1) << "saturated one step below";
    // Dry air still takes one step, to -19.9 °C, while a negative ratio takes none.
    EXPECT_EQ(Num(DewPoint(1.013, 0)), -20 + 0.1) << "dry air: one step";
    EXPECT_EQ(Num(DewPoint(1.013, -0.001)), -20) << "negative ratio: no step";
    // With no step taken, a text pressure is never read and the start value comes back.
    EXPECT_EQ(Num(DewPoint(ValueCell("no pressure"), -0.001)), -20) << "the pressure is read only in a step";
}

TEST(DewPointTest, SearchEndsWhereNoLiquidWaterIsLeft) {
    const struct {
        const char* shows;
        double p;
        double x;
    } cases[] = {
        {"the water boils at 1.013 bar before the ratio is reached", 1.013, 1000},
        {"100 Pa is below the saturation pressure at -19.9 °C", 0.001, 0.01},
        {"a negative pressure", -1, 0.01},
        {"300 bar: the search passes 374 °C", 300, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        // Each case fails as an invalid argument once the search runs out of liquid water: the
        // water boils first, the first step already lies below the saturation pressure, the
        // pressure is negative, or the search passes 374 °C.
        ExpectFailure(ErrorKind::InvalidArgument, [&c] { DewPoint(c.p, c.x); });
    }
    const double highDewPoint = Num(DewPoint(300, 1));
    // At 300 bar, a ratio of 1 still ends the search between 340 and 374 °C.
    EXPECT_GT(highDewPoint, 340) << "at 300 bar a ratio of 1 is still reached below 374 °C";
    EXPECT_LE(highDewPoint, 374);
}

// One call of MoistAirEffectiveCp at 1.013 bar, with ratio x, inlet and outlet temperatures, and
// its printed result.
struct EffectiveCpCase {
    const char* shows;
    double x;
    double tIn;
    double tOut;
    const char* printed;
};

TEST(MoistAirEffectiveCpTest, HeatingAndCoolingAtAtmosphericPressure) {
    const EffectiveCpCase cases[] = {
        {"heating 10 to 30 °C", 0.005, 10, 30, "1010.80"},
        {"dry air: the dry-air heat capacity at 20 °C", 0, 10, 30, "1006.434"},
        {"cooling 30 to 20 °C above the dew point", 0.005, 30, 20, "1010.99"},
        {"cooling 30 to 10 °C with condensate", 0.015, 30, 10, "1955.7"},
    };
    // Only the last case cools below the dew point of its ratio, and the condensate lifts its
    // value to 1955.7, nearly twice the others.
    for (const auto& c : cases) {
        EXPECT_TRUE(AgreesWithPrinted(Num(MoistAirEffectiveCp(1.013, c.x, c.tIn, c.tOut)), c.printed)) << c.shows;
    }
    // With x = 0 the result is the dry-air heat capacity at the mean temperature (10 + 30) / 2 =
    // 20 °C, to within 1e-3.
    EXPECT_NEAR(Num(MoistAirEffectiveCp(1.013, 0, 10, 30)), Dry(SpecificHeat, 20, 1.013), 1e-3);
}

TEST(MoistAirEffectiveCpTest, NoCondensateAtOrAboveTheBoilingPoint) {
    // At 1.013 bar, 110 °C lies above water's boiling point, so no condensate forms and cooling
    // gives the same value as heating over the same span.
    EXPECT_EQ(Num(MoistAirEffectiveCp(1.013, 0.005, 150, 110)), Num(MoistAirEffectiveCp(1.013, 0.005, 110, 150)))
        << "cooling to 110 °C at 1.013 bar counts like heating";
    // At a pressure that exactly meets the saturation pressure of 110 °C, an outlet at 110 °C
    // still gives a value equal to heating, so the boundary counts as no condensate.
    const double boiling = BoilingPressureExactly(110);
    const ValueCell atBoiling = MoistAirEffectiveCp(boiling, 0.5, 150, 110);
    ASSERT_FALSE(atBoiling.IsEmpty()) << "an outlet exactly at the boiling point";
    EXPECT_EQ(Num(atBoiling), Num(MoistAirEffectiveCp(boiling, 0.5, 110, 150)));
}

TEST(MoistAirEffectiveCpTest, FailuresGiveEmpty) {
    // These failures return an empty cell instead of raising: equal temperatures give a zero span,
    // and the other two are a zero pressure and a text ratio.
    EXPECT_TRUE(MoistAirEffectiveCp(1.013, 0.005, 20, 20).IsEmpty()) << "equal temperatures";
    EXPECT_TRUE(MoistAirEffectiveCp(0, 0.005, 10, 30).IsEmpty()) << "zero pressure";
    EXPECT_TRUE(MoistAirEffectiveCp(1.013, ValueCell("wet"), 10, 30).IsEmpty()) << "a ratio that is no number";
}

}  // namespace
}  // namespace dravomant

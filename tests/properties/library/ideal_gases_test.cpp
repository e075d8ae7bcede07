/*
 * Checks IdealGasProperty and the three polynomials it rests on. The function serves only rows 16
 * to 21 and takes a pressure in bar and a temperature in degrees Celsius. Density scales a
 * reference value at 0 °C and 1.013 bar by p over 1.013 and by 273.15 over the absolute
 * temperature, and only density reads the pressure. Codes are rounded half to even, and codes from
 * 0 to 255 outside 1 to 4 give viscosity. Any row other than 16 to 21 gives an empty cell whatever
 * the code.
 */
#include "properties/library/ideal_gases.h"

#include <gtest/gtest.h>

#include "printed_value.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::AgreesWithPrinted;
using testing::ExpectFailure;

constexpr int Viscosity = 1;
constexpr int Density = 2;
constexpr int SpecificHeat = 3;
constexpr int Conductivity = 4;

double Property(double gas, double code, double p, double t) { return Num(IdealGasProperty(gas, code, p, t)); }

TEST(IdealGasPropertyTest, ReferenceDensityAtZeroDegreesAndReferencePressure) {
    const struct {
        int gas;
        double rhoN;
    } gases[] = {{16, 0.7167}, {17, 1.2507}, {18, 1.1708}, {19, 1.6354}, {20, 1.453}, {21, 2.676}};
    // At exactly the reference state, density must give back the stored reference value to within
    // 1e-14 relative.
    for (const auto& g : gases) EXPECT_NEAR(Property(g.gas, Density, 1.013, 0), g.rhoN, g.rhoN * 1e-14) << g.gas;
}

// Nitrogen at 1 bar and 20 °C: 1.2507 × 1/1.013 × 273.15/293.15 ≈ 1.15042. Gas 21 at 10 bar and
// 100 °C: 2.676 × 10/1.013 × 273.15/373.15 ≈ 19.337.
TEST(IdealGasPropertyTest, WorkedExamples) {
    const struct {
        const char* shows;
        int gas;
        int code;
        double p;
        double t;
        const char* printed;
    } cases[] = {
        {"nitrogen density scales with p and 1/T", 17, Density, 1, 20, "1.15042"},
        {"gas 16 viscosity", 16, Viscosity, 1, 0, "1.03823e-5"},
        {"gas 16 heat capacity", 16, SpecificHeat, 1, 0, "2066.78"},
        {"gas 16 conductivity with its own d of 87.05", 16, Conductivity, 1, 0, "0.0325122"},
        {"gas 17 viscosity", 17, Viscosity, 1, 0, "1.58525e-5"},
        {"gas 17 heat capacity", 17, SpecificHeat, 1, 0, "1019.11"},
        {"gas 17 conductivity", 17, Conductivity, 1, 0, "0.0237080"},
        {"gas 21 density at 10 bar", 21, Density, 10, 100, "19.3372"},
        {"gas 21 heat capacity", 21, SpecificHeat, 10, 100, "2032.32"},
    };
    for (const auto& c : cases) EXPECT_TRUE(AgreesWithPrinted(Property(c.gas, c.code, c.p, c.t), c.printed)) << c.shows;
}

TEST(IdealGasPropertyTest, GasesEighteenToTwentyOneShareNitrogensConductivity) {
    for (const double t : {-100.0, 0.0, 250.0, 800.0}) {
        const double nitrogen = Property(17, Conductivity, 1, t);
        // Rows 18 to 21 must equal row 17 exactly at every temperature, while row 16 keeps its own
        // value.
        for (int gas = 18; gas <= 21; ++gas) EXPECT_EQ(Property(gas, Conductivity, 1, t), nitrogen) << gas << " at " << t;
        EXPECT_NE(Property(16, Conductivity, 1, t), nitrogen) << "gas 16 has its own at " << t;
    }
}

TEST(IdealGasPropertyTest, CodesActAsNumberedSelection) {
    const double viscosity = Property(19, Viscosity, 1, 50);
    EXPECT_EQ(Property(19, 0, 1, 50), viscosity) << "code 0";
    EXPECT_EQ(Property(19, 7, 1, 50), viscosity) << "code 7";
    EXPECT_EQ(Property(19, 255, 1, 50), viscosity) << "code 255";
    // Codes 2.5 and 3.5 round to the even codes 2 and 4.
    EXPECT_EQ(Property(19, 2.5, 1, 50), Property(19, Density, 1, 50)) << "2.5 to the even 2";
    EXPECT_EQ(Property(19, 3.5, 1, 50), Property(19, Conductivity, 1, 50)) << "3.5 to the even 4";
    EXPECT_EQ(Num(IdealGasProperty(19, Viscosity, ValueCell("no pressure"), 50)), viscosity)
        << "only the density reads the pressure";
}

TEST(IdealGasPropertyTest, OnlyGasesSixteenToTwentyOneExactly) {
    // 16.0000001 also gives empty, so the row must equal 16 to 21 exactly and is not rounded the
    // way the code is.
    for (const ValueCell& gas : {ValueCell(15.0), ValueCell(22.0), ValueCell(16.5), ValueCell(16.0000001), ValueCell()}) {
        for (const double code : {0.0, 1.0, 2.0, 3.0, 4.0, 7.0, -1.0, 1e6}) {
            EXPECT_TRUE(IdealGasProperty(gas, code, 1, 20).IsEmpty()) << gas.AsText() << ", code " << code;
        }
    }
}

TEST(IdealGasPropertyTest, Failures) {
    ExpectFailure(ErrorKind::DivisionByZero, [] { IdealGasProperty(17, Density, 1, -273.15); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { IdealGasProperty(17, -1, 1, 20); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { IdealGasProperty(17, 256, 1, 20); });
    // Unlike -1 and 256, which are invalid, 40000 is reported as an overflow.
    ExpectFailure(ErrorKind::Overflow, [] { IdealGasProperty(17, 40000, 1, 20); });
    ExpectFailure(ErrorKind::TypeMismatch, [] { IdealGasProperty(17, Density, ValueCell("x"), 20); });
}

TEST(GasPolynomialsTest, WorkedExamples) {
    // Mode 1 gives the molar value 28.5484. Mode 2 divides that by the first argument, 28.5484 /
    // 28.013 ≈ 1.01911, which is why a zero first argument fails in mode 2.
    EXPECT_TRUE(AgreesWithPrinted(Num(GasCpPolynomial(28.013, 25.615, 12.431, -6.573, 1.39, 0, 1)), "28.5484"));
    EXPECT_TRUE(AgreesWithPrinted(Num(GasCpPolynomial(28.013, 25.615, 12.431, -6.573, 1.39, 0, 2)), "1.01911"));
    // 15.8525 at 0 °C, times 1e-6, equals gas 17's viscosity of 1.58525e-5 above.
    EXPECT_TRUE(AgreesWithPrinted(Num(GasViscosityPolynomial(3.044, 49.88, -10.94, 0)), "15.8525"));
    // At -273.15 °C the absolute temperature is zero, which leaves only the constant term 1
    // despite the large higher coefficients.
    EXPECT_EQ(Num(GasConductivityPolynomial(1, 1000, 1e6, 1e9, -273.15)), 1) << "a alone at T = 0 K";
    ExpectFailure(ErrorKind::DivisionByZero, [] { GasCpPolynomial(0, 1, 1, 1, 1, 0, 2); });
}

}  // namespace
}  // namespace dravomant

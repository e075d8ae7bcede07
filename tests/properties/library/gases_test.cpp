/*
 * Checks the numbered gas table and the mixture rules built on it. GasProperty takes a row number,
 * a property code, a temperature in degrees Celsius and a pressure in pascals, and returns a
 * viscosity, density, heat capacity, conductivity, molar mass or name. The mixture functions take
 * a component count and one-based lists of row numbers and fractions. Density adds the
 * fraction-weighted densities. Viscosity, heat capacity and conductivity stay the same when every
 * fraction is scaled, so they weigh by the fractions' own sum.
 */
#include "properties/library/gases.h"

#include <gtest/gtest.h>

#include <vector>

#include "printed_value.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::AgreesWithPrinted;
using testing::ExpectFailure;

// Property codes as GasProperty numbers them.
constexpr int Viscosity = 1;
constexpr int Density = 2;
constexpr int SpecificHeat = 3;
constexpr int Conductivity = 4;
constexpr int MolarMass = 5;
constexpr int Name = 6;

double Property(const ValueCell& gas, const ValueCell& code, const ValueCell& t, const ValueCell& P) {
    return Num(GasProperty(gas, code, t, P));
}

TEST(GasPropertyTest, WorkedExamples) {
    const struct {
        const char* shows;
        int gas;
        int code;
        double t;
        double P;
        const char* printed;
    } cases[] = {
        {"nitrogen viscosity, factor 1", 2, Viscosity, 0, 1e5, "1.5852e-5"},
        {"nitrogen density", 2, Density, 0, 1e5, "1.2507"},
        {"nitrogen heat capacity", 2, SpecificHeat, 0, 1e5, "1019.19"},
        {"nitrogen conductivity, factor about 1.053", 2, Conductivity, 0, 1e5, "0.024967"},
        {"nitrogen density at 50 bar", 2, Density, 20, 5e6, "58.2686"},
        {"nitrogen viscosity at 50 bar", 2, Viscosity, 20, 5e6, "1.7931e-5"},
    };
    for (const auto& c : cases) EXPECT_TRUE(AgreesWithPrinted(Property(c.gas, c.code, c.t, c.P), c.printed)) << c.shows;
    // Argon's molar heat capacity of 20.786 divided by its molar mass of 39.948, times 1000 for
    // grams to kilograms, gives about 520.3 at any temperature.
    EXPECT_DOUBLE_EQ(Property(4, SpecificHeat, 20, 1e5), 20.786 * 1000 / 39.948);
    EXPECT_DOUBLE_EQ(Property(4, SpecificHeat, 400, 1e5), 20.786 * 1000 / 39.948) << "argon's cp is constant";
}

TEST(GasPropertyTest, CodesNamesAndMolarMasses) {
    const double viscosity = Property(2, Viscosity, 20, 1e5);
    // Codes from 0 to 255 outside 1 to 6 read the viscosity, so codes 0 and 7 match code 1.
    EXPECT_EQ(Property(2, 0, 20, 1e5), viscosity);
    EXPECT_EQ(Property(2, 7, 20, 1e5), viscosity);
    EXPECT_EQ(GasProperty(34, Name, 20, 1e5).RawText(), "Bentsene");
    EXPECT_EQ(GasProperty(8, Name, ValueCell(), ValueCell()).RawText(), "Carbondioxide");
    EXPECT_EQ(Property(12, MolarMass, 20, 1e5), 16.0426);
    // Codes -1 and 256 lie just outside 0 to 255 and are invalid. Rows 40 and -1 lie outside the
    // table.
    ExpectFailure(ErrorKind::InvalidArgument, [] { GasProperty(2, -1, 20, 1e5); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { GasProperty(2, 256, 20, 1e5); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { GasProperty(40, Density, 20, 1e5); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { GasProperty(-1, Density, 20, 1e5); });
}

TEST(GasPropertyTest, PressureAtOrBelowZero) {
    for (const double P : {0.0, -1e5}) {
        ExpectFailure(ErrorKind::InvalidArgument, [P] { GasProperty(2, Viscosity, 20, P); });
        ExpectFailure(ErrorKind::InvalidArgument, [P] { GasProperty(2, Conductivity, 20, P); });
    }
    // With no pressure the density is 0 rather than a failure. Only viscosity and conductivity
    // reject P at or below zero.
    EXPECT_EQ(Property(2, Density, 20, 0), 0);
    EXPECT_EQ(Property(2, SpecificHeat, 20, 0), Property(2, SpecificHeat, 20, 1e5)) << "cp does not read P";
    // -273.15 °C is 0 K, the divisor of the density.
    ExpectFailure(ErrorKind::DivisionByZero, [] { GasProperty(2, Density, -273.15, 1e5); });
}

TEST(GasPropertyTest, EmptyRowGivesNoNumber) {
    // Row 0 holds no name or molar mass, so those read empty, while a density lookup on it fails
    // as out of range.
    EXPECT_TRUE(GasProperty(0, Name, 20, 1e5).IsEmpty());
    EXPECT_TRUE(GasProperty(0, MolarMass, 20, 1e5).IsEmpty());
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { GasProperty(0, Density, 20, 1e5); });
    // Its zero critical pressure and molar mass end viscosity, cp and conductivity in a division.
    ExpectFailure(ErrorKind::DivisionByZero, [] { GasProperty(0, Viscosity, 20, 1e5); });
    ExpectFailure(ErrorKind::DivisionByZero, [] { GasProperty(0, Conductivity, 20, 1e5); });
    ExpectFailure(ErrorKind::Overflow, [] { GasProperty(0, SpecificHeat, 20, 1e5); });  // 0 / 0
}

// Builds the one-based row and fraction lists the mixture functions take. Add appends one
// component and returns the mixture so calls can be chained.
struct Mixture {
    std::vector<ValueCell> gases{ValueCell()};  // position 0 is not read
    std::vector<ValueCell> fractions{ValueCell()};
    Mixture& Add(double gas, double fraction) {
        gases.emplace_back(gas);
        fractions.emplace_back(fraction);
        return *this;
    }
};

TEST(GasMixtureTest, NitrogenAndCarbonDioxide) {
    Mixture m;
    m.Add(2, 0.7).Add(8, 0.3);
    // Row 2, nitrogen, at fraction 0.7 and row 8, carbon dioxide, at 0.3, taken at 20 °C and 1e5
    // Pa.
    EXPECT_TRUE(AgreesWithPrinted(Num(GasMixViscosity(2, 20, 1e5, m.gases, m.fractions)), "1.6438e-5"));
    EXPECT_TRUE(AgreesWithPrinted(Num(GasMixDensity(2, 20, 1e5, m.gases, m.fractions)), "1.36834"));
    EXPECT_TRUE(AgreesWithPrinted(Num(GasMixHeatCapacity(2, 20, 1e5, m.gases, m.fractions)), "987.46"));
    EXPECT_TRUE(AgreesWithPrinted(Num(GasMixConductivity(2, 20, 1e5, m.gases, m.fractions)), "0.025423"));
}

TEST(GasMixtureTest, FractionsAsTheyStand) {
    Mixture m;
    m.Add(2, 0.7).Add(8, 0.3);
    Mixture doubled;
    doubled.Add(2, 1.4).Add(8, 0.6);
    // Doubling every fraction doubles the density, so density sums fraction times pure density
    // without dividing by the total.
    EXPECT_NEAR(Num(GasMixDensity(2, 20, 1e5, doubled.gases, doubled.fractions)),
                2 * Num(GasMixDensity(2, 20, 1e5, m.gases, m.fractions)), 1e-12);
    for (const auto mix : {&GasMixViscosity, &GasMixHeatCapacity, &GasMixConductivity}) {
        const double once = Num(mix(2, 20, 1e5, m.gases, m.fractions));
        // The other three stay within rounding of the original, which shows that they divide by
        // the sum of the fractions.
        EXPECT_NEAR(Num(mix(2, 20, 1e5, doubled.gases, doubled.fractions)), once, once * 1e-14);
    }
    Mixture half;
    half.Add(12, 0.5);
    // A lone component at fraction 0.5 gives its full pure viscosity but only half its pure
    // density.
    EXPECT_DOUBLE_EQ(Num(GasMixViscosity(1, 50, 2e5, half.gases, half.fractions)), Property(12, Viscosity, 50, 2e5));
    EXPECT_DOUBLE_EQ(Num(GasMixDensity(1, 50, 2e5, half.gases, half.fractions)), 0.5 * Property(12, Density, 50, 2e5));
}

TEST(GasMixtureTest, CountLimits) {
    Mixture ten;
    // Ten components, rows 1 to 10 at 0.1 each, are accepted. An eleventh makes the call fail as
    // out of range.
    for (int i = 1; i <= 10; ++i) ten.Add(i, 0.1);
    EXPECT_GT(Num(GasMixHeatCapacity(10, 20, 1e5, ten.gases, ten.fractions)), 0);
    Mixture eleven = ten;
    eleven.Add(11, 0.1);
    ExpectFailure(ErrorKind::SubscriptOutOfRange,
                  [&] { GasMixHeatCapacity(11, 20, 1e5, eleven.gases, eleven.fractions); });
    // With no components, density and heat capacity fail as invalid while viscosity and
    // conductivity fail with an overflow.
    const Mixture none;
    ExpectFailure(ErrorKind::InvalidArgument, [&] { GasMixDensity(0, 20, 1e5, none.gases, none.fractions); });
    ExpectFailure(ErrorKind::InvalidArgument, [&] { GasMixHeatCapacity(0, 20, 1e5, none.gases, none.fractions); });
    ExpectFailure(ErrorKind::Overflow, [&] { GasMixViscosity(0, 20, 1e5, none.gases, none.fractions); });
    ExpectFailure(ErrorKind::Overflow, [&] { GasMixConductivity(0, 20, 1e5, none.gases, none.fractions); });
}

}  // namespace
}  // namespace dravomant

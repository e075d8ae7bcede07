/*
 * Checks OrganicLiquidProperty(liquid, code, t), which reads a numbered liquid's row and returns
 * viscosity, density, heat capacity, conductivity, molar mass or name for codes 1 to 6. Also
 * checks the LiquidMix functions, which combine up to ten such liquids by fraction. Results are
 * compared with four printed digits through AgreesWithPrinted, or exactly with single-liquid
 * calls, and error cases go through ExpectFailure. Mixture builds the two lists the mix functions
 * read, with components starting at position 1.
 */
#include "properties/library/organic_liquids.h"

#include <gtest/gtest.h>

#include <vector>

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
constexpr int MolarMass = 5;
constexpr int Name = 6;

// The arguments are ValueCells so that empty and fractional liquid numbers, codes and temperatures
// can be passed.
double Property(const ValueCell& liquid, const ValueCell& code, const ValueCell& t) {
    return Num(OrganicLiquidProperty(liquid, code, t));
}

TEST(OrganicLiquidPropertyTest, WorkedExamplesToFourDigits) {
    const struct {
        const char* shows;
        int liquid;
        int code;
        double t;
        const char* printed;
    } cases[] = {
        {"water viscosity", 7, Viscosity, 20, "1.021e-3"},
        {"water density", 7, Density, 20, "998.8"},
        {"water heat capacity", 7, SpecificHeat, 20, "4182"},
        {"water conductivity", 7, Conductivity, 20, "0.6081"},
        {"seawater, the one density form 2", 6, Density, 15, "1026"},
        {"liquid nitrogen density", 5, Density, -196, "807.8"},
        {"liquid nitrogen viscosity", 5, Viscosity, -196, "1.549e-4"},
        {"liquid nitrogen heat capacity", 5, SpecificHeat, -196, "2052"},
        {"liquid nitrogen conductivity", 5, Conductivity, -196, "0.1381"},
        {"liquid 2, the one viscosity form 1", 2, Viscosity, -100, "1.442e-4"},
        {"liquid 2, conductivity form 1", 2, Conductivity, -100, "0.1846"},
        {"liquid 1, heat capacity form 2", 1, SpecificHeat, 20, "1206"},
        {"liquid 1, conductivity form 1", 1, Conductivity, 20, "0.1412"},
        {"liquid 2 at its critical temperature: 1000 A", 2, Density, 9.9, "211.8"},
        {"methanol at 20 °C, held to the mixture example", 28, Viscosity, 20, "5.553e-4"},
        {"methanol density", 28, Density, 20, "804.2"},
        {"methanol heat capacity", 28, SpecificHeat, 20, "2509"},
        {"methanol conductivity", 28, Conductivity, 20, "0.1920"},
    };
    // The labels name which stored form a row uses for the property, where a case singles one out.
    for (const auto& c : cases) EXPECT_TRUE(AgreesWithPrinted(Property(c.liquid, c.code, c.t), c.printed)) << c.shows;
}

TEST(OrganicLiquidPropertyTest, MolarMassAndNameAsStored) {
    const ValueCell molarMass = OrganicLiquidProperty(7, MolarMass, 20);
    // Molar mass comes back as stored: water's as an Int16 cell, methanol's as 32.042.
    EXPECT_EQ(molarMass.Kind(), CellKind::Int16);
    EXPECT_EQ(Num(molarMass), 18);
    EXPECT_EQ(OrganicLiquidProperty(7, Name, 20).RawText(), "Water");
    // Names keep their trailing blanks.
    EXPECT_EQ(OrganicLiquidProperty(2, Name, 20).RawText(), "Ethylene ");
    EXPECT_EQ(OrganicLiquidProperty(1, Name, 20).RawText(), "Methylene Cloride");
    EXPECT_EQ(Num(OrganicLiquidProperty(28, MolarMass, 20)), 32.042);
}

TEST(OrganicLiquidPropertyTest, CodesRoundHalfToEvenAndOutOfListActAsViscosity) {
    const double viscosity = Property(7, Viscosity, 20);
    // Codes 0, 7 and 255 all give the viscosity.
    for (const double code : {0.0, 7.0, 255.0}) EXPECT_EQ(Property(7, code, 20), viscosity) << code;
    EXPECT_EQ(Property(7, ValueCell(), 20), viscosity) << "an empty code counts as 0";
    // Codes and liquid numbers round half to even: 2.5 goes to 2, 3.5 to 4, and 6.5 to 6.
    EXPECT_EQ(Property(7, 2.5, 20), Property(7, Density, 20));
    EXPECT_EQ(Property(7, 3.5, 20), Property(7, Conductivity, 20));
    EXPECT_EQ(Property(6.5, Density, 20), Property(6, Density, 20)) << "liquid 6.5 is row 6";
    EXPECT_EQ(Property(7, Density, ValueCell()), Property(7, Density, 0)) << "an empty temperature is 0 °C";
}

TEST(OrganicLiquidPropertyTest, Failures) {
    // Codes outside 0 to 255 fail as invalid arguments, but a code as large as 40000 fails with
    // Overflow instead.
    ExpectFailure(ErrorKind::InvalidArgument, [] { OrganicLiquidProperty(7, -1, 20); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { OrganicLiquidProperty(7, 256, 20); });
    ExpectFailure(ErrorKind::Overflow, [] { OrganicLiquidProperty(7, 40000, 20); });
    // Only rows 1 to 40 exist.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { OrganicLiquidProperty(41, Density, 20); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { OrganicLiquidProperty(-1, Density, 20); });
    // Above the stored critical temperature the Rackett form has no value.
    ExpectFailure(ErrorKind::InvalidArgument, [] { OrganicLiquidProperty(2, Density, 10); });
    // At -273.15 °C, zero kelvin, the viscosity divides by zero.
    ExpectFailure(ErrorKind::DivisionByZero, [] { OrganicLiquidProperty(7, Viscosity, -273.15); });
}

TEST(OrganicLiquidPropertyTest, EmptyRowAndRowsWithoutSourceGiveNoNumber) {
    for (const int code : {Viscosity, Density, SpecificHeat, Conductivity}) {
        // Row 0 holds no data, and an empty liquid reads as 0, so every property code fails out of
        // range.
        ExpectFailure(ErrorKind::SubscriptOutOfRange, [code] { OrganicLiquidProperty(0, code, 20); });
        ExpectFailure(ErrorKind::SubscriptOutOfRange, [code] { OrganicLiquidProperty(ValueCell(), code, 20); });
    }
    // Row 0's molar mass and name are empty rather than failing.
    EXPECT_TRUE(OrganicLiquidProperty(0, MolarMass, 20).IsEmpty());
    EXPECT_TRUE(OrganicLiquidProperty(0, Name, 20).IsEmpty());
    // Lauryl alcohol: the reference libraries hold only estimates of its density, viscosity and
    // conductivity; its heat capacity is measured.
    for (const int code : {Viscosity, Density, Conductivity}) {
        // Row 34 fails for each of these codes but has a heat capacity.
        ExpectFailure(ErrorKind::SubscriptOutOfRange, [code] { OrganicLiquidProperty(34, code, 50); });
    }
    EXPECT_GT(Property(34, SpecificHeat, 50), 2000);
}

// Mixtures ----------------------------------------------------------------------------------

struct Mixture {
    // Position 0 holds an empty cell so that component i sits at index i in both lists.
    std::vector<ValueCell> liquids{ValueCell()};    // position 0 is not read
    std::vector<ValueCell> fractions{ValueCell()};
    Mixture& Add(double liquid, double fraction) {
        liquids.emplace_back(liquid);
        fractions.emplace_back(fraction);
        return *this;
    }
    // Count leaves out the placeholder at position 0.
    double Count() const { return static_cast<double>(liquids.size() - 1); }
};

TEST(LiquidMixtureTest, WaterAndMethanolHalfAndHalf) {
    Mixture m;
    m.Add(7, 0.5).Add(28, 0.5);
    // This half-and-half mix of water and methanol at 20 °C uses the same two liquids as the
    // methanol cases above.
    EXPECT_TRUE(AgreesWithPrinted(Num(LiquidMixViscosity(m.Count(), 20, m.liquids, m.fractions)), "8.217e-4"));
    EXPECT_TRUE(AgreesWithPrinted(Num(LiquidMixDensity(m.Count(), 20, m.liquids, m.fractions)), "901.5"));
    EXPECT_TRUE(AgreesWithPrinted(Num(LiquidMixHeatCapacity(m.Count(), 20, m.liquids, m.fractions)), "3580"));
    EXPECT_TRUE(AgreesWithPrinted(Num(LiquidMixConductivity(m.Count(), 20, m.liquids, m.fractions)), "0.4396"));
}

TEST(LiquidMixtureTest, OneComponentAtHalfFraction) {
    Mixture m;
    m.Add(29, 0.5);
    // One component at fraction 0.5 returns the pure liquid's viscosity, heat capacity and
    // conductivity, so these are weighted by the fractions' sum.
    EXPECT_DOUBLE_EQ(Num(LiquidMixViscosity(1, 30, m.liquids, m.fractions)), Property(29, Viscosity, 30));
    EXPECT_DOUBLE_EQ(Num(LiquidMixHeatCapacity(1, 30, m.liquids, m.fractions)), Property(29, SpecificHeat, 30));
    EXPECT_DOUBLE_EQ(Num(LiquidMixConductivity(1, 30, m.liquids, m.fractions)), Property(29, Conductivity, 30));
    // Density is the plain fraction-weighted sum, so it is half the pure value.
    EXPECT_DOUBLE_EQ(Num(LiquidMixDensity(1, 30, m.liquids, m.fractions)), 0.5 * Property(29, Density, 30));
}

TEST(LiquidMixtureTest, TenComponentsWorkElevenFail) {
    Mixture ten;
    for (int i = 0; i < 10; ++i) ten.Add(7, 0.1);
    // Ten parts of water at 0.1 each give water back.
    EXPECT_NEAR(Num(LiquidMixDensity(10, 20, ten.liquids, ten.fractions)), Property(7, Density, 20), 1e-9);
    EXPECT_NEAR(Num(LiquidMixViscosity(10, 20, ten.liquids, ten.fractions)), Property(7, Viscosity, 20), 1e-15);
    Mixture eleven = ten;
    eleven.Add(7, 0.1);
    // An eleventh component fails out of range, so ten is the most a mixture can hold.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { LiquidMixDensity(11, 20, eleven.liquids, eleven.fractions); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange,
                  [&] { LiquidMixViscosity(11, 20, eleven.liquids, eleven.fractions); });
    // A list shorter than the count.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { LiquidMixDensity(3, 20, ten.liquids, Mixture().fractions); });
}

TEST(LiquidMixtureTest, NoComponentIsNoValue) {
    const Mixture none;
    // With no component, density and heat capacity fail as invalid arguments.
    ExpectFailure(ErrorKind::InvalidArgument, [&] { LiquidMixDensity(0, 20, none.liquids, none.fractions); });
    ExpectFailure(ErrorKind::InvalidArgument, [&] { LiquidMixHeatCapacity(0, 20, none.liquids, none.fractions); });
    // Viscosity and conductivity end in 0 / 0.
    ExpectFailure(ErrorKind::Overflow, [&] { LiquidMixViscosity(0, 20, none.liquids, none.fractions); });
    ExpectFailure(ErrorKind::Overflow, [&] { LiquidMixConductivity(0, 20, none.liquids, none.fractions); });
    Mixture zero;
    zero.Add(7, 0);
    // A single component at fraction 0 makes the heat capacity overflow.
    ExpectFailure(ErrorKind::Overflow, [&] { LiquidMixHeatCapacity(1, 20, zero.liquids, zero.fractions); });
    Mixture emptyRow;
    emptyRow.Add(0, 0.5);
    // An empty row inside a mixture raises a RunTimeError.
    EXPECT_THROW(LiquidMixViscosity(1, 20, emptyRow.liquids, emptyRow.fractions), RunTimeError);
}

}  // namespace
}  // namespace dravomant

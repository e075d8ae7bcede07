/*
 * Checks NamedFluidValue(fluid, t, code, flag), which looks up a numbered fluid and returns its
 * name when the flag is 1, or otherwise the property that the code picks at temperature t. Fluid
 * numbers round half to even. Numbers below 71 go to NamedFluidTable1 and the rest to
 * NamedFluidTable2, and each table answers empty for entries it does not hold. Property values
 * come from stored points joined by straight lines and extended past the ends. Viscosity is stored
 * as ln μ and is exponentiated only for a code equal to 1.
 */
#include "properties/library/named_fluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

constexpr int Viscosity = 1;
constexpr int Density = 2;
constexpr int SpecificHeat = 3;
constexpr int Conductivity = 4;

// With flag 1 the name is returned, and the code is not read.
ValueCell NameOf(const ValueCell& fluid) { return NamedFluidValue(fluid, 20, 1, 1); }
// Flag 0 returns a property value for the code.
double Value(double fluid, double t, const ValueCell& code) { return Num(NamedFluidValue(fluid, t, code, 0)); }

TEST(NamedFluidValueTest, NamesByNumber) {
    const struct {
        double fluid;
        const char* name;
    } cases[] = {
        {70, "Novec HFE 7100"},       // last of the first table
        {71, "Oil VG68"},             // first of the second table
        {139, "Clavus G68"},
        {70.5, "Novec HFE 7100"},     // made 70 (half to even)
        {71.5, "ORIMULSION400"},      // second table, made 72
        {54, "Methanol 20% "},        // trailing blank kept
        {64, "Nitrogen  1.0barg"},    // two blanks kept
        {59, "Mäntyöljy"},
        {111, "Temper -10°C"},
    };
    // Names come back with their blanks and non-ASCII letters exactly as stored.
    for (const auto& c : cases) EXPECT_EQ(NameOf(c.fluid).RawText(), c.name) << c.fluid;
}

TEST(NamedFluidValueTest, EntriesATableDoesNotHoldAreEmpty) {
    // 0 and 140 to 150 hold no entry and give empty; only numbers outside 0 to 150 fail.
    for (const double fluid : {0.0, 140.0, 150.0}) EXPECT_TRUE(NameOf(fluid).IsEmpty()) << fluid;
    // 70.6 is below 71 and goes to the first table, which makes it entry 71, not its own.
    EXPECT_TRUE(NameOf(70.6).IsEmpty());
    // Each table answers only for its own range of numbers.
    EXPECT_TRUE(NamedFluidTable2(70, 20, 1, 1).IsEmpty());
    EXPECT_TRUE(NamedFluidTable1(71, 20, 1, 1).IsEmpty());
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { NameOf(-1); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { NameOf(151); });
}

TEST(NamedFluidValueTest, TheCodeIsReadOnlyForAProperty) {
    // With flag 1 even the codes -1 and 300 return the name; with flag 0, 2 or an empty flag, a
    // code outside 0 to 255 fails.
    EXPECT_EQ(NamedFluidValue(1, 20, -1, 1).RawText(), "Acetone");
    EXPECT_EQ(NamedFluidValue(1, 20, 300, 1).RawText(), "Acetone");
    for (const ValueCell& flag : {ValueCell(0), ValueCell(2), ValueCell()}) {
        ExpectFailure(ErrorKind::InvalidArgument, [&flag] { NamedFluidValue(1, 20, -1, flag); });
        ExpectFailure(ErrorKind::InvalidArgument, [&flag] { NamedFluidValue(1, 20, 256, flag); });
    }
    // A bad fluid number is found before a bad code.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { NamedFluidValue(-1, 20, 256, 0); });
}

TEST(NamedFluidValueTest, StoredPointsComeBackAsStored) {
    // At a stored temperature the stored point comes back exactly.
    EXPECT_EQ(Value(1, 100, Density), 690);
    EXPECT_EQ(Value(1, 100, SpecificHeat), 2502);
    EXPECT_EQ(Value(1, 100, Conductivity), 0.125);
    EXPECT_DOUBLE_EQ(Value(1, 100, Viscosity), std::exp(-8.6507246));
    // Only code 1 itself takes the exponential; the codes that merely share its branch return
    // the stored logarithm.
    for (const double code : {0.0, 5.0, 255.0, 1.2}) EXPECT_EQ(Value(1, 100, code), -8.6507246) << code;
    EXPECT_DOUBLE_EQ(Value(65, 0, Viscosity), std::exp(-11.0429218)) << "a gas";
}

TEST(NamedFluidValueTest, StraightLinesBetweenAndBeyondThePoints) {
    const struct {
        const char* shows;
        double fluid;
        double t;
        int code;
        double expected;
    } cases[] = {
        {"midpoint of a rising entry", 1, 35, Density, 766},
        {"repeated temperature counted once", 9, 70, Density, 874.5},
        {"repeated temperature gives its value", 9, 20, Density, 912},
        {"midpoint of a falling entry", 111, 0, Density, 1090},
        {"falling entry past its coldest point", 111, -20, Density, 1094},
        {"past the last point", 1, 300, Density, 690 + (482 - 690) * 200.0 / 130},
        {"before the first point", 1, -100, Density, 842 + (690 - 842) * -70.0 / 130},
        {"logarithm of the viscosity on the line", 1, 35, 0, (-7.4681213 + -8.6507246) / 2},
    };
    // Fluid 1's density points are 842 at -30 °C, 690 at 100 °C and 482 at 230 °C. At 300 °C the
    // last segment is extended 200 K past 100 °C, and at -100 °C the first segment is extended 70
    // K before -30 °C.
    for (const auto& c : cases) EXPECT_NEAR(Value(c.fluid, c.t, c.code), c.expected, 1e-9) << c.shows;
    // The logarithm is interpolated first and exponentiated after, so the midpoint viscosity is
    // the geometric mean of the two points.
    EXPECT_NEAR(Value(1, 35, Viscosity), std::exp((-7.4681213 + -8.6507246) / 2), 1e-15);
}

TEST(NamedFluidValueTest, NonPositiveValueFarPastThePointsFails) {
    // Far past the points the straight line reaches zero or below, and that fails; the viscosity
    // stays positive because it is an exponential.
    ExpectFailure(ErrorKind::InvalidArgument, [] { NamedFluidValue(1, 600, Conductivity, 0); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { NamedFluidValue(1, 900, Density, 0); });
    EXPECT_GT(Value(1, 600, Viscosity), 0) << "the viscosity is an exponential";
}

TEST(NamedFluidValueTest, MineralOilAnswersAsDowthermJFrom100To250C) {
    for (const double t : {100.0, 140.0, 250.0}) {
        for (const double code : {1.0, 2.0, 3.0, 4.0}) {
            // Fluid 56 returns the same value as fluid 19 for every code at 100, 140 and 250 °C.
            EXPECT_EQ(Value(56, t, code), Value(19, t, code)) << t << " °C, code " << code;
        }
    }
    EXPECT_EQ(NameOf(56).RawText(), "Mineral oil");
}

TEST(NamedFluidValueTest, EntryWithoutDataIsEmptyForEveryCode) {
    // 4 "Biodiesel" and 57 "Mobiltherm 605" have no reference source; 2 "Artic SHC 326" keeps
    // its given temperatures only.
    for (const double fluid : {4.0, 2.0, 57.0}) {
        for (const double code : {0.0, 1.0, 2.0, 3.0, 4.0, 7.0}) {
            // These entries give empty for any code, yet they still have a name.
            EXPECT_TRUE(NamedFluidValue(fluid, 50, code, 0).IsEmpty()) << fluid << " code " << code;
        }
        EXPECT_FALSE(NameOf(fluid).IsEmpty());
    }
}

}  // namespace
}  // namespace dravomant

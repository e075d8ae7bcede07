/*
 * Checks SolutionGridProperty(code, t, c), which reads stored grids with temperature rows and
 * concentration columns in percent. It interpolates linearly in both directions and extends past
 * the edges from the last two rows or columns. The concentration is first rounded to the nearest
 * tenth, half to even. The viscosity grid holds logarithms, which are exponentiated only for a
 * code equal to 1.
 */
#include "properties/library/solution_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

constexpr int Viscosity = 1;
constexpr int Density = 2;
constexpr int SpecificHeat = 3;
constexpr int Conductivity = 4;

// The code is a double so that fractional and out-of-range codes can be passed.
double Grid(double code, double t, double c) { return Num(SolutionGridProperty(code, t, c)); }

TEST(SolutionGridPropertyTest, WorkedExamples) {
    const struct {
        const char* shows;
        int code;
        double t;
        double c;
        double expected;
    } cases[] = {
        {"water density at a grid point", Density, 20, 0, 998},
        {"water viscosity: exp of the stored logarithm", Viscosity, 20, 0, std::exp(-6.894335)},
        {"ammonia viscosity at 0 °C", Viscosity, 0, 100, std::exp(-8.646011)},
        {"30 % halfway between columns and 25 °C halfway between rows", Density, 25, 30, 858.75},
        {"50 % between the 0.4 and 0.6 columns", Conductivity, 50, 50, 0.52175},
        {"150 °C between the 140 and 160 °C rows", SpecificHeat, 150, 0, 4326},
        {"water column flat below 0 °C, extended below -50 °C", Density, -60, 0, 1000},
        {"extended above 200 °C from the 180 and 200 °C rows", Density, 210, 0, 854},
        {"extended above fraction 1 from the 0.8 and 1 columns", Density, 20, 120, 549},
    };
    // The tolerance is relative: 1e-12 of the expected value.
    for (const auto& c : cases) EXPECT_NEAR(Grid(c.code, c.t, c.c), c.expected, c.expected * 1e-12) << c.shows;
    // The two viscosities match their printed values to within half a unit of the last digit.
    EXPECT_NEAR(Grid(Viscosity, 20, 0), 1.01351e-3, 5e-9);
    EXPECT_NEAR(Grid(Viscosity, 0, 100), 1.75827e-4, 5e-10);
}

TEST(SolutionGridPropertyTest, ConcentrationIsReadAtTheNearestTenthHalvesToEven) {
    for (int code = 1; code <= 4; ++code) {
        for (const double t : {-45.0, 20.0, 135.0}) {
            // 25 % reads as 0.2 and 75 % as 0.8 (both halves to even), and 33 % reads as 0.3.
            EXPECT_EQ(Grid(code, t, 25), Grid(code, t, 20)) << "code " << code << " at " << t;
            EXPECT_EQ(Grid(code, t, 75), Grid(code, t, 80)) << "code " << code << " at " << t;
            EXPECT_EQ(Grid(code, t, 33), Grid(code, t, 30)) << "code " << code << " at " << t;
        }
    }
}

TEST(SolutionGridPropertyTest, ViscosityGridWithoutExponentialForOtherCodesThanOne) {
    // 1.4 rounds to 1 and picks the viscosity grid, yet it returns the stored logarithm, as do 0,
    // 5 and 255.
    for (const double code : {0.0, 5.0, 255.0, 1.4}) EXPECT_EQ(Grid(code, 20, 0), -6.894335) << "code " << code;
    EXPECT_EQ(Grid(2.5, 20, 40), Grid(Density, 20, 40)) << "2.5 to the even 2";
    EXPECT_EQ(Grid(3.5, 20, 40), Grid(Conductivity, 20, 40)) << "3.5 to the even 4";
}

TEST(SolutionGridPropertyTest, GridsAsStored) {
    for (int code = 1; code <= 4; ++code) {
        for (double t = -50; t < 0; t += 10) {
            // Every water row below 0 °C repeats the 0 °C row.
            EXPECT_EQ(Grid(code, t, 0), Grid(code, 0, 0)) << "water below 0 °C repeats 0 °C, code " << code;
        }
        for (const double t : {180.0, 200.0}) {
            // At 180 and 200 °C the 60, 80 and 100 % columns hold equal values.
            EXPECT_EQ(Grid(code, t, 60), Grid(code, t, 100)) << "ammonia-rich columns equal, code " << code;
            EXPECT_EQ(Grid(code, t, 80), Grid(code, t, 100)) << "ammonia-rich columns equal, code " << code;
        }
    }
    EXPECT_GT(Grid(Density, 160, 100), Grid(Density, 140, 100)) << "ammonia's stored density rises again";
}

TEST(SolutionGridPropertyTest, Failures) {
    // Codes outside 0 to 255 fail as invalid arguments, but a code as large as 40000 fails with
    // Overflow instead.
    ExpectFailure(ErrorKind::InvalidArgument, [] { SolutionGridProperty(-1, 20, 0); });
    ExpectFailure(ErrorKind::InvalidArgument, [] { SolutionGridProperty(256, 20, 0); });
    ExpectFailure(ErrorKind::Overflow, [] { SolutionGridProperty(40000, 20, 0); });
    // A text concentration fails as a type mismatch, and so does a text temperature.
    ExpectFailure(ErrorKind::TypeMismatch, [] { SolutionGridProperty(Density, 20, ValueCell("half")); });
    for (const int code : {Viscosity, Density}) {
        ExpectFailure(ErrorKind::TypeMismatch, [code] { SolutionGridProperty(code, ValueCell("warm"), 20); });
    }
    // The largest doubles overflow in the interpolation for density and in the exponential for
    // viscosity.
    ExpectFailure(ErrorKind::Overflow, [] { SolutionGridProperty(Density, 1.7e308, 20); });  // the interpolation
    ExpectFailure(ErrorKind::Overflow, [] { SolutionGridProperty(Viscosity, -1.7e308, 20); });  // its exponential
    // An empty temperature reads as 0 °C.
    EXPECT_EQ(Grid(Density, 0, 0), Num(SolutionGridProperty(Density, ValueCell(), 0))) << "empty reads as 0 °C";
}

}  // namespace
}  // namespace dravomant

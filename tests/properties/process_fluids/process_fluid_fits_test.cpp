/*
 * Tests ProcessFluidProperty(fluid, selector, x), which evaluates a stored cubic for fluid 1..76
 * and selector 1..12. The result is exponentiated for selectors 1, 3 and 7, and for selector 12
 * the cubic is evaluated in ln x, x being a pressure in Pa. Results are checked in several ways:
 * against reference values to a given number of significant digits, against straight-line fits
 * that must come out exactly, and against FromData, which re-evaluates ProcessFluidFitData.
 * Further cases pin the empty-fit results for numbers without stored coefficients, the kinds of
 * run-time error, and text arguments.
 */
#include "properties/process_fluids/process_fluid_fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/run_error.h"
#include "properties/data/process_fluid_data.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

// Unwraps the property cell to a double with Num so results compare as numbers.
double Property(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    return Num(ProcessFluidProperty(fluid, selector, x));
}

// |value - expected| within half a unit of the expected value's last significant digit.
void ExpectDigits(double value, double expected, int digits, const std::string& what) {
    // The unit is one step in the last of the given significant digits. For 254188 at 6 digits,
    // floor(log10) is 5, so the unit is 10^0 = 1 and the tolerance 0.5. For 0.161780, floor(log10)
    // is -1, so the unit is 1e-6 and the tolerance 5e-7.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - (digits - 1));
    EXPECT_NEAR(value, expected, 0.5 * unit) << what;
}

TEST(ProcessFluidFitsTest, ButeneAtTwentyDegreesToSixDigits) {
    // Values for fluid 1 at 20 °C, indexed by selector - 1 for selectors 1 to 11.
    const double expected[] = {254188, 600.709, 0.161780, 366970, 2428.47, 1594.22,
                               1.48700E-04, 7.54621E-06, 0.111473, 0.0140245, 0.0127001};
    for (int k = 1; k <= 11; ++k) ExpectDigits(Property(1, k, 20), expected[k - 1], 6, "selector " + std::to_string(k));
    // Selector 12 takes a pressure in Pa instead of a temperature and returns a temperature in °C.
    ExpectDigits(Property(1, 12, 101325), -6.13252, 6, "saturation temperature at 101325 Pa");
    ExpectDigits(Property(1, 12, 254188), 19.8491, 6, "saturation temperature at 254188 Pa");
}

TEST(ProcessFluidFitsTest, WaterToFourDigits) {
    struct Row {
        int selector;
        double at20, at100, at150;
    };
    // Water, fluid 76, at 20, 100 and 150 °C; each selector's expected value is compared at 4
    // significant digits.
    const Row rows[] = {
        {1, 2323, 1.024e+05, 4.897e+05},      {2, 997.3, 958.7, 918.1},
        {3, 58.07, 1.671, 0.3899},            {4, 2.456e+06, 2.256e+06, 2.113e+06},
        {5, 4191, 4208, 4322},                {6, 1852, 1991, 2070},
        {7, 0.001026, 0.0002787, 0.0001801},  {8, 8.807e-06, 1.196e-05, 1.393e-05},
        {9, 0.6028, 0.6814, 0.6876},          {10, 0.01858, 0.02357, 0.02893},
        {11, 0.0728, 0.05916, 0.05027},
    };
    for (const Row& row : rows) {
        const std::string what = "selector " + std::to_string(row.selector);
        ExpectDigits(Property(76, row.selector, 20), row.at20, 4, what + " at 20 °C");
        ExpectDigits(Property(76, row.selector, 100), row.at100, 4, what + " at 100 °C");
        ExpectDigits(Property(76, row.selector, 150), row.at150, 4, what + " at 150 °C");
    }
    ExpectDigits(Property(76, 12, 101325), 98.95, 4, "saturation temperature at 101325 Pa");
    // The pressure fit at 100 °C, fed back into the temperature fit, gives 99.24 rather than 100.
    // The test pins that gap so neither fit can change unnoticed.
    const double pressureAt100 = Property(76, 1, 100);
    ExpectDigits(pressureAt100, 102393, 6, "saturation pressure at 100 °C");
    ExpectDigits(Property(76, 12, pressureAt100), 99.24, 4, "the fits invert each other only approximately");
}

TEST(ProcessFluidFitsTest, StraightLinesAndWholeNumberCellsEvaluateExactly) {
    struct Case {
        const char* shows;
        int fluid, selector;
        double t, expected;
    };
    // For these fluids the cubic reduces to a line with whole or short decimal coefficients, so
    // the results must be exact. For example, chloroform density at 20 °C is 1515 - 2 × 20 = 1475,
    // and perchloroethylene at 100 °C is 1655 - 170 = 1485.
    const Case cases[] = {
        {"chloroform density 1515 - 2 t", 18, 2, 20, 1475},
        {"chloroform liquid cp 927 + 1.2 t", 18, 5, 20, 951},
        {"diethylene glycol density 1139 - 0.8 t", 22, 2, 20, 1123},
        {"methylene chloride liquid cp 1168 + 1.5 t at 0 °C", 49, 5, 0, 1168},
        {"methylene chloride liquid cp at 20 °C", 49, 5, 20, 1198},
        {"n-pentane latent heat at 0 °C is its whole-number constant", 54, 4, 0, 386952},
        {"perchloroethylene density 1655 - 1.7 t at 0 °C", 58, 2, 0, 1655},
        {"perchloroethylene density at 100 °C", 58, 2, 100, 1485},
    };
    for (const Case& c : cases) EXPECT_EQ(Property(c.fluid, c.selector, c.t), c.expected) << c.shows;
}

// The cubic of the stored fits of a fluid, evaluated as the program does.
double FromData(int fluid, int selector, double x) {
    // No bounds check: callers must pass fluid 1..76 and selector 1..12.
    const ProcessFluidCubic& c = ProcessFluidFitData[fluid - 1][selector - 1];
    const double X = selector == 12 ? std::log(x) : x;
    // Written in the same grouping and with the same X*X*X product so that the rounding matches
    // and EXPECT_DOUBLE_EQ can hold.
    const double y = ((c.c1 * (X * X * X) + c.c2 * (X * X)) + c.c3 * X) + c.c4;
    // The fits for selectors 1, 3 and 7 give a logarithm, so the result is e^y.
    return selector == 1 || selector == 3 || selector == 7 ? std::exp(y) : y;
}

TEST(ProcessFluidFitsTest, EachFluidNumberReadsItsOwnFitsInEveryTable) {
    struct Case {
        const char* shows;
        int fluid, selector;
        double x;
    };
    // Cases sit at the first and last fluids of each table the descriptions name, plus one in the
    // middle. The neighbour check catches a key that lands on the adjacent fluid's coefficients.
    const Case cases[] = {
        {"25, the last fluid of the first table", 25, 2, 40},
        {"26, the first key of the second table (2621)", 26, 1, 80},
        {"50, the last key of the second table (5032)", 50, 12, 2e5},
        {"51, the first fluid of the third table", 51, 4, 90},
        {"76, the last key of the third table", 76, 12, 5e4},
        {"a fluid in the middle", 38, 9, 10},
    };
    for (const Case& c : cases) {
        const double value = Property(c.fluid, c.selector, c.x);
        EXPECT_DOUBLE_EQ(value, FromData(c.fluid, c.selector, c.x)) << c.shows;
        // Fluid - 1 must give a different value; for fluid 26 this compares against the last fluid
        // of the previous table.
        EXPECT_NE(value, Property(c.fluid - 1, c.selector, c.x)) << c.shows << ": not its neighbour's fit";
    }
}

TEST(ProcessFluidFitsTest, NumbersWithoutStoredFitsGiveTheEmptyFit) {
    struct Case {
        const char* shows;
        ValueCell fluid;
        int selector;
    };
    // Each of these fluids or selectors has no stored coefficients, so every coefficient reads as
    // 0. The cubic is then 0, which becomes 1 for the exponentiated selectors. None of them raises
    // an error.
    const Case cases[] = {
        {"an empty fluid number, as in every run", ValueCell(), 2},
        {"an empty fluid number: the pressure is e^0", ValueCell(), 1},
        {"an empty fluid number: the vapour volume is e^0", ValueCell(), 3},
        {"an empty fluid number: the liquid viscosity is e^0", ValueCell(), 7},
        {"an empty fluid number: the saturation temperature", ValueCell(), 12},
        {"fluid 0", 0, 4},
        {"fluid 0, a logarithmic selector", 0, 7},
        {"a fraction: key 25.521 rounds to 26", 25.5, 9},
        {"a fraction in the third table: key 50.521 rounds to 51", 50.5, 1},
        {"a tiny fraction: its key text 1E-0521 reads as 0", 1e-5, 2},
        {"fluid 77", 77, 3},
        {"fluid 78", 78, 11},
        {"fluid 79", 79, 7},
        {"fluid 79, saturation temperature", 79, 12},
        {"selector 0", 10, 0},
        {"selector 13", 10, 13},
        {"selector 79", 76, 79},
        {"selector -10", 10, -10},
    };
    for (const Case& c : cases) {
        const bool logarithmic = c.selector == 1 || c.selector == 3 || c.selector == 7;
        // Selector 12 gets atmospheric pressure so that its logarithm exists; every other selector
        // gets 20 °C.
        const double x = c.selector == 12 ? 101325.0 : 20.0;
        EXPECT_EQ(Property(c.fluid, c.selector, x), logarithmic ? 1 : 0) << c.shows;
    }
}

TEST(ProcessFluidFitsTest, RunTimeErrorsReachTheCaller) {
    struct Case {
        const char* shows;
        ValueCell fluid, selector, x;
        ErrorKind kind;
    };
    // Selectors that are not whole numbers fail even before the fluid is considered. Fluids -1 and
    // 80 fail on the key before the logarithm is taken. The logarithm fails for a pressure that is
    // zero, negative or empty. Texts that do not read as numbers are type mismatches, and e^y
    // beyond the double range overflows.
    const Case cases[] = {
        {"selector 80: key would read the next hundred", 1, 80, 20, ErrorKind::InvalidArgument},
        {"selector 101: fluid 1 would read fluid 11's ln p", 1, 101, 20, ErrorKind::InvalidArgument},
        {"selector -11", 12, -11, 20, ErrorKind::InvalidArgument},
        {"selector -19: fluid 12 would read fluid 1's ln p", 12, -19, 20, ErrorKind::InvalidArgument},
        {"selector 1.5: would read selector 2", 1, 1.5, 20, ErrorKind::InvalidArgument},
        {"selector no whole number, even with an empty fluid", ValueCell(), 2.5, 20, ErrorKind::InvalidArgument},
        {"fluid -1: key -121", -1, 1, 20, ErrorKind::SubscriptOutOfRange},
        {"fluid 80: key 8021", 80, 2, 20, ErrorKind::SubscriptOutOfRange},
        {"fluid 80 fails on its key before the logarithm", 80, 12, 0, ErrorKind::SubscriptOutOfRange},
        {"saturation temperature at 0 Pa", 5, 12, 0, ErrorKind::InvalidArgument},
        {"saturation temperature at a negative pressure", 76, 12, -1, ErrorKind::InvalidArgument},
        {"saturation temperature at an empty pressure", 76, 12, ValueCell(), ErrorKind::InvalidArgument},
        {"the logarithm is taken also without stored fits", ValueCell(), 12, 0, ErrorKind::InvalidArgument},
        {"a fluid number that is no number", "Water", 2, 20, ErrorKind::TypeMismatch},
        {"a temperature that is no number", 76, 2, "warm", ErrorKind::TypeMismatch},
        {"an exponential beyond a double", 76, 1, 1e4, ErrorKind::Overflow},
    };
    for (const Case& c : cases) {
        // Labels any failure inside ExpectFailure with the case description.
        SCOPED_TRACE(c.shows);
        ExpectFailure(c.kind, [&] { ProcessFluidProperty(c.fluid, c.selector, c.x); });
    }
}

TEST(ProcessFluidFitsTest, TextsThatReadAsNumbersCountAsThoseNumbers) {
    // Each text is read as its number, so this matches chloroform's density of 1475 at 20 °C.
    EXPECT_EQ(Property("18", "2", "20"), 1475);
}

TEST(ProcessFluidFitsTest, ResultsOutsideTheRangeAreNotClipped) {
    // The cubic is evaluated as is, with no range limit, so at 400 °C the surface tension goes
    // below zero.
    EXPECT_LT(Property(76, 11, 400), 0) << "water's surface tension fit is negative far above its range";
}

TEST(ProcessFluidFitsTest, ArgumentsAreLeftUnchanged) {
    // An Int16 fluid, whole-number selector and double pressure must keep their kinds and values
    // after the call.
    const ValueCell fluid = ValueCell::Int16(54);
    const ValueCell selector(12);
    const ValueCell x(101325.0);
    ProcessFluidProperty(fluid, selector, x);
    EXPECT_EQ(fluid.Kind(), CellKind::Int16);
    EXPECT_EQ(Num(selector), 12);
    EXPECT_EQ(Num(x), 101325);
}

}  // namespace
}  // namespace dravomant

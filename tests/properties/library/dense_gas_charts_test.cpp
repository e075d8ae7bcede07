/*
 * Checks the two chart readers that give a dense-gas pressure factor, one for viscosity and one
 * for conductivity, from the natural log of reduced pressure and from the reduced temperature.
 * Each reader takes the temperature cell by reference and writes the whole number 1 into it when
 * the value is at or below 1 or the cell is empty. Past the last chart row or column the reader
 * extrapolates, and a result below 1 comes back as 1. Any run-time error, such as text input or an
 * overflowing extrapolation, makes the factor 1.
 */
#include "properties/library/dense_gas_charts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravomant {
namespace {

using Factor = ValueCell (*)(const ValueCell&, ValueCell&);

// One chart reading: the reader to call, the ln Pr and Tr it is given, and the factor it must
// return within an absolute tolerance. Most tolerances are one millionth of the expected value.
struct ChartCase {
    const char* shows;
    Factor factor;
    double lnPr;
    double Tr;
    double expected;
    double tolerance;  // absolute
};

TEST(DenseGasChartsTest, WorkedExamples) {
    const auto viscosity = &GasViscosityPressureFactor;
    const auto conductivity = &GasConductivityPressureFactor;
    // The pressures are logs of round values: 0.69315 is ln 2, 2.30259 is ln 10, 1.09861 is ln 3,
    // 2.07944 is ln 8 and 1.94591 is ln 7. At ln Pr -0.001 and +0.001 the viscosity factor reads
    // 1.64 and then 3.26, so the readings on either side of the critical pressure differ sharply.
    const ChartCase cases[] = {
        {"viscosity below Tc is read at Tr 1", viscosity, 0.69315, 0.8, 5.62, 5.62e-6},
        {"conductivity below Tc is read at Tr 1", conductivity, 0.69315, 0.8, 6, 6e-6},
        {"viscosity halfway between the Tr 1.2 and 1.4 columns", viscosity, 0.69315, 1.3, 1.545, 1.545e-6},
        {"viscosity just below the critical pressure", viscosity, -0.001, 1, 1.64, 1.64e-6},
        {"viscosity just above the critical pressure", viscosity, 0.001, 1, 3.26, 3.26e-6},
        {"conductivity just below the critical pressure", conductivity, -0.001, 1, 2.03, 2.03e-6},
        {"conductivity just above the critical pressure", conductivity, 0.001, 1, 4.71, 4.71e-6},
        {"viscosity extrapolated past Tr 3 to 0.57 comes back as 1", viscosity, 2.30259, 4, 1, 0},
        {"viscosity extrapolated past Tr 3 while above 1", viscosity, 2.30259, 3.2, 1.154, 1e-9},
        {"viscosity extrapolated past Pr 10 from the Pr 8 and 10 rows", viscosity, std::log(12.0), 1, 9.95, 1e-3},
        {"conductivity read in the Tr 2.5 column", conductivity, 1.09861, 2.5, 1.19, 1.19e-6},
        {"conductivity extrapolated past Pr 7 from the Pr 5 and 7 rows", conductivity, 2.07944, 1.2, 5.24, 2e-3},
        {"conductivity in the last row", conductivity, 1.94591, 2, 1.76, 1.76e-6},
    };
    for (const auto& c : cases) {
        // A fresh cell for each case, because the reader may overwrite the temperature it is
        // given.
        ValueCell Tr = c.Tr;
        EXPECT_NEAR(Num(c.factor(c.lnPr, Tr)), c.expected, c.tolerance) << c.shows;
    }
}

TEST(DenseGasChartsTest, NitrogenAtOneBarAndRoomTemperature) {
    // Nitrogen: Tc 126.192 K, Pc 33.958 bar; at 1 bar and 300 K ln Pr ≈ -3.53 and Tr ≈ 2.38,
    // between the Pr 1e-6 row and the next one, interpolated linearly in ln Pr.
    const double lnPr = std::log(1.0 / 33.958);
    ValueCell Tr = 300 / 126.192;
    EXPECT_NEAR(Num(GasConductivityPressureFactor(lnPr, Tr)), 1.04, 5e-3);
    // At this point the viscosity factor is exactly 1 while the conductivity factor is already
    // about 1.04.
    EXPECT_EQ(Num(GasViscosityPressureFactor(lnPr, Tr)), 1);
}

// -13.81551 is ln 1e-6, the lowest-pressure row, checked at temperatures below, inside and past
// the chart's range.
TEST(DenseGasChartsTest, LowestPressureRowIsOneAtEveryTemperature) {
    for (const double t : {0.5, 1.0, 1.02, 1.1, 1.25, 1.5, 2.0, 2.7, 3.0, 3.5}) {
        ValueCell Tr = t;
        EXPECT_EQ(Num(GasViscosityPressureFactor(-13.81551, Tr)), 1) << "Tr " << t;
        EXPECT_EQ(Num(GasConductivityPressureFactor(-13.81551, Tr)), 1) << "Tr " << t;
    }
}

// An empty cell and -3 also become the 16-bit whole number 1, for both readers. A value above 1 is
// left as it is.
TEST(DenseGasChartsTest, ReducedTemperatureAtOrBelowOneIsRaisedInTheCallersCell) {
    for (const ValueCell& given : {ValueCell(0.8), ValueCell(1.0), ValueCell(), ValueCell(-3.0)}) {
        ValueCell Tr = given;
        GasViscosityPressureFactor(0.5, Tr);
        EXPECT_EQ(Tr.Kind(), CellKind::Int16);
        EXPECT_EQ(Num(Tr), 1);
        ValueCell again = given;
        GasConductivityPressureFactor(0.5, again);
        EXPECT_EQ(Num(again), 1);
    }
    ValueCell above = 1.3;
    GasViscosityPressureFactor(0.5, above);
    EXPECT_EQ(Num(above), 1.3) << "a temperature above Tc is left as it is";
}

// A text pressure, a text temperature and an overflowing extrapolation all end in the fallback
// factor 1.
TEST(DenseGasChartsTest, AnyRunTimeErrorGivesOne) {
    ValueCell Tr = 1.3;
    EXPECT_EQ(Num(GasViscosityPressureFactor(ValueCell("abc"), Tr)), 1);
    EXPECT_EQ(Num(GasConductivityPressureFactor(ValueCell("abc"), Tr)), 1);
    ValueCell textTr = "abc";
    EXPECT_EQ(Num(GasViscosityPressureFactor(0.69315, textTr)), 1);
    EXPECT_EQ(Num(GasConductivityPressureFactor(0.69315, textTr)), 1);
    // On the error path the caller's cell keeps what it held and is not raised to 1.
    EXPECT_EQ(textTr.RawText(), "abc") << "a text temperature is not replaced";
    ValueCell huge = 1e308;
    EXPECT_EQ(Num(GasViscosityPressureFactor(1e308, huge)), 1) << "an overflowing extrapolation";
}

}  // namespace
}  // namespace dravomant

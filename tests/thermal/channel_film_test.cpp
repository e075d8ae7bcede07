// Film and overall coefficients of a liquid in the plate pack: the channel data of a size, the
// Reynolds and Prandtl numbers handed to the channel law, and the resistances in series.
#include "thermal/channel_film.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/channel_law.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"

namespace dravomant {
namespace {

// Compared exactly, so the constant must be the very double of 0.0007/33.7. OverallCoefficient
// below adds it to every sum of resistances.
TEST(WallResistance, SevenTenthsOfAMillimetreAt33Point7) {
    EXPECT_EQ(WallResistance, 2.0771513353115725e-05);
}

TEST(ChannelGeometryOf, RowsOfThePlateData) {
    ResetRun();
    FillPlateGeometry(dravomant::Run());
    // Size 3 reads a width of 0.2 m, a hydraulic diameter of 0.0042 m and 0.07648 m² per plate.
    // FlowArea is the width times half the hydraulic diameter: 0.2 × 0.0021 = 0.00042 m². Size 8
    // gives zeros, 2.5 rounds half to even to size 2, and 15 or a missing value throws.
    const ChannelGeometry size3 = ChannelGeometryOf(dravomant::Run().PlateGeometry, 3);
    EXPECT_DOUBLE_EQ(size3.width, 0.2);
    EXPECT_DOUBLE_EQ(size3.hydraulicDiameter, 0.0042);
    EXPECT_DOUBLE_EQ(size3.areaPerPlate, 0.07648);
    EXPECT_DOUBLE_EQ(size3.FlowArea(), 0.00042);
    EXPECT_DOUBLE_EQ(ChannelGeometryOf(dravomant::Run().PlateGeometry, 8).hydraulicDiameter, 0) << "a size without plate data";
    EXPECT_DOUBLE_EQ(ChannelGeometryOf(dravomant::Run().PlateGeometry, 2.5).areaPerPlate, 0.03184) << "a half rounds to the even size";
    EXPECT_THROW(ChannelGeometryOf(dravomant::Run().PlateGeometry, 15), RunTimeError);
    EXPECT_THROW(ChannelGeometryOf(dravomant::Run().PlateGeometry, MissingValue), RunTimeError);
}

// The area that transfers heat leaves out two plates of each plate-side pass: with 20 plates in
// 5 passes only 10 count.
TEST(HeatTransferArea, CountsAllButTwoPlatesOfEachPass) {
    struct Case {
        const char* what;
        double plates;
        double passes;
        double areaPerPlate;
        double area;
    };
    const Case cases[] = {
        {"20 plates in 5 passes: 10 count", 20, 5, 0.08, 0.8},
        {"one pass: all but 2", 24, 1, 0.07648, 22 * 0.07648},
        {"three passes of size 14 plates", 300, 3, 1.5, 294 * 1.5},
        {"no plate left to count", 6, 3, 0.08, 0},
    };
    // The area is (plates − 2·passes)·area per plate. 20 − 10 = 10 plates of 0.08 m² give 0.8, 300
    // − 6 = 294 plates count in three passes, and 6 plates in 3 passes leave 0. A product that
    // overflows a double throws.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(HeatTransferArea(c.plates, c.passes, c.areaPerPlate), c.area) << c.what;
    EXPECT_THROW(HeatTransferArea(1e300, 1, 1e300), RunTimeError) << "beyond a double";
}

// The boiling and condensation laws take the heat flux over every plate but the pack's two end
// plates, whatever the passes: 20 plates in 5 passes give 18 plates' area.
TEST(HeatFluxArea, CountsAllButTheTwoEndPlatesWhateverThePasses) {
    struct Case {
        const char* what;
        double plates;
        double areaPerPlate;
        double area;
    };
    const Case cases[] = {
        {"20 plates of 0.08 m²: 18 count", 20, 0.08, 1.44},
        {"size 3 plates", 24, 0.07648, 22 * 0.07648},
        {"no plate left to count", 2, 0.08, 0},
    };
    // The area is (plates − 2)·area per plate, whatever the passes, and an overflowing product
    // throws here too.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(HeatFluxArea(c.plates, c.areaPerPlate), c.area) << c.what;
    EXPECT_THROW(HeatFluxArea(1e300, 1e300), RunTimeError) << "beyond a double";
}

TEST(LiquidFilmCoefficient, HandsTheChannelLawTheReynoldsAndPrandtlNumbersByHand) {
    ResetRun();
    FillPlateGeometry(dravomant::Run());
    // Fills the run's plate- and shell-side Nusselt coefficients for size 3, plate type 1. Both
    // LiquidFilmCoefficient and the hand calls below read them.
    LoadNusseltCoefficients(dravomant::Run(), 3, 1);
    const RunState& run = dravomant::Run();
    const LiquidProperties water{0.001, 1000, 4180, 0.6};
    const ChannelGeometry geometry = ChannelGeometryOf(dravomant::Run().PlateGeometry, 3);
    // 1 kg/s over 50 plates, one pass: 24 plate-side channels (25 on the shell side) of
    // 0.2 m × 2.1 mm. Re = 0.0042 · m_ch / (0.00042 · 0.001), Pr = 4180 · 0.001 / 0.6.
    const double pr = 4180 * 0.001 / 0.6;
    const double plateRe = 0.0042 * (1.0 / 24) / (0.00042 * 0.001);
    const double shellRe = 0.0042 * (1.0 / 25) / (0.00042 * 0.001);
    const double plateNu =
        ChannelNusselt(3, 1, 1, 1, plateRe, pr, run.PlateTurbulentFactor, run.PlateTurbulentReExponent,
                       run.PlateTurbulentPrExponent, run.PlateLaminarFactor, run.PlateLaminarReExponent,
                       run.PlateLaminarPrExponent);
    const double shellNu =
        ChannelNusselt(3, 1, 1, 2, shellRe, pr, run.ShellTurbulentFactor, run.ShellTurbulentReExponent,
                       run.ShellTurbulentPrExponent, run.ShellLaminarFactor, run.ShellLaminarReExponent,
                       run.ShellLaminarPrExponent);
    // The film coefficient is Nu · conductivity / hydraulic diameter, here Nu · 0.6 / 0.0042, held
    // to a relative 1e-9.
    EXPECT_NEAR(LiquidFilmCoefficient(dravomant::Run(), 3, 1, geometry, 1, 50, 1, kPlateSide, water), plateNu * 0.6 / 0.0042,
                1e-9 * plateNu * 0.6 / 0.0042);
    EXPECT_NEAR(LiquidFilmCoefficient(dravomant::Run(), 3, 1, geometry, 1, 50, 1, kShellSide, water), shellNu * 0.6 / 0.0042,
                1e-9 * shellNu * 0.6 / 0.0042);
    // All-zero coefficients give a Nusselt number of 0 or 1, so a value above 1 shows the loaded
    // coefficients were used.
    EXPECT_GT(plateNu, 1) << "the size-3 coefficients are loaded";
}

TEST(LiquidFilmCoefficient, ZeroPropertiesAreDivisionsByZero) {
    ResetRun();
    FillPlateGeometry(dravomant::Run());
    const ChannelGeometry geometry = ChannelGeometryOf(dravomant::Run().PlateGeometry, 3);
    // Zero viscosity, conductivity or density throws, and so does a size without a hydraulic
    // diameter. LiquidFilmCoefficient reads the density, unlike ChannelFilmCoefficient.
    EXPECT_THROW(LiquidFilmCoefficient(dravomant::Run(), 3, 1, geometry, 1, 50, 1, kPlateSide, {0, 1000, 4180, 0.6}), RunTimeError);
    EXPECT_THROW(LiquidFilmCoefficient(dravomant::Run(), 3, 1, geometry, 1, 50, 1, kPlateSide, {0.001, 1000, 4180, 0}), RunTimeError);
    EXPECT_THROW(LiquidFilmCoefficient(dravomant::Run(), 3, 1, geometry, 1, 50, 1, kPlateSide, {0.001, 0, 4180, 0.6}), RunTimeError);
    EXPECT_THROW(LiquidFilmCoefficient(dravomant::Run(), 8, 1, ChannelGeometryOf(dravomant::Run().PlateGeometry, 8), 1, 50, 1, kPlateSide, {0.001, 1000, 4180, 0.6}),
                 RunTimeError)
        << "no hydraulic diameter";
}

TEST(ChannelFilmCoefficient, TakesTheChannelFlowAsGivenAndNoDensity) {
    ResetRun();
    FillPlateGeometry(dravomant::Run());
    LoadNusseltCoefficients(dravomant::Run(), 3, 1);
    const ChannelGeometry geometry = ChannelGeometryOf(dravomant::Run().PlateGeometry, 3);
    const LiquidProperties water{0.001, 1000, 4180, 0.6};
    // 1 kg/s over the 25 shell-side channels of 50 plates is 0.04 kg/s per channel.
    const double fromFlow = LiquidFilmCoefficient(dravomant::Run(), 3, 1, geometry, 1, 50, 1, kShellSide, water);
    // Handed 0.04 kg/s per channel directly, it must match LiquidFilmCoefficient's shell-side
    // result to a relative 1e-9.
    EXPECT_NEAR(ChannelFilmCoefficient(dravomant::Run(), 3, 1, geometry, 0.04, 1, kShellSide, water), fromFlow, 1e-9 * fromFlow);
    EXPECT_EQ(ChannelFilmCoefficient(dravomant::Run(), 3, 1, geometry, 0.04, 1, kShellSide, {0.001, 0, 4180, 0.6}),
              ChannelFilmCoefficient(dravomant::Run(), 3, 1, geometry, 0.04, 1, kShellSide, water))
        << "a vapour's flow may reach the liquid zone: the density is not read";
    // A zero viscosity still throws here.
    EXPECT_THROW(ChannelFilmCoefficient(dravomant::Run(), 3, 1, geometry, 0.04, 1, kShellSide, {0, 1000, 4180, 0.6}), RunTimeError);
}

TEST(OverallCoefficient, ResistancesInSeries) {
    // 1/5000 + 1/4000 + 0.0000207715 + 0.0001 = 0.0005707715 m²K/W.
    EXPECT_NEAR(OverallCoefficient(5000, 4000, 0.0001), 1 / 0.000570771513353, 1e-6);
    EXPECT_NEAR(OverallCoefficient(5000, 4000, 0), 1 / 0.000470771513353, 1e-6);
    EXPECT_THROW(OverallCoefficient(0, 4000, 0), RunTimeError);
}

}  // namespace
}  // namespace dravomant

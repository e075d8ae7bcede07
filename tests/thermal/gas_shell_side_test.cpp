// Gas shell-side model of the liquid/gas duty: coefficient tables, bypass curves, density factor
// and the coefficient and pressure-drop terms of the model.
#include "thermal/gas_shell_side.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

ErrorKind KindOf(auto&& call) {
    try {
        call();
    } catch (const RunTimeError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "no run-time error";
    return ErrorKind::FileError;
}

TEST(GasSideCoefficient, CellsOfTheThreeTables) {
    struct Case {
        const char* what;
        double size, plateType, kind, expected;
    };
    const Case cases[] = {
        {"the low friction factor of size 3, type 4 stands as listed", 3, 4, 2, 7.2},
        {"the friction factor of size 5, type 7 stands as listed", 5, 7, 2, 54.4},
        {"heat-transfer factor, size 3, type 1", 3, 1, 1, 0.045},
        {"heat-transfer factor, size 14, type 6", 14, 6, 1, 0.05},
        {"density-factor limit, size 6, type 8", 6, 8, 3, 1.22},
        {"any kind but 1 and 2 reads the density-factor limit", 7, 2, 0, 2.57},
        {"kind 9 reads the density-factor limit too", 7, 2, 9, 2.57},
        {"types 7 to 9 have no coefficients on size 4", 4, 8, 1, 0},
        {"plate type 0 holds nothing", 3, 0, 1, 0},
        {"plate type 10 holds nothing", 3, 10, 3, 0},
        {"size 8 holds nothing", 8, 1, 2, 0},
        {"a fractional size is rounded half to even (2.5 is size 2)", 2.5, 1, 2, 100},
        {"a fractional plate type is rounded (3.6 is type 4)", 3, 3.6, 2, 7.2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GasSideCoefficient(c.size, c.plateType, c.kind), c.expected) << c.what;
    }
}

TEST(GasSideCoefficient, IndicesOutsideTheArrayAreErrors) {
    EXPECT_EQ(KindOf([] { GasSideCoefficient(15, 1, 1); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(KindOf([] { GasSideCoefficient(-1, 1, 1); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(KindOf([] { GasSideCoefficient(3, 11, 1); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(KindOf([] { GasSideCoefficient(MissingValue, 1, 1); }), ErrorKind::Overflow);
}

TEST(GasBypassFactor, CurvesByPlateTypeWithinOneAndThree) {
    struct Case {
        const char* what;
        double length, gap, plateType, expected;
    };
    const Case cases[] = {
        {"curve 3 (type 1) at its top point", 0.404, 0.01, 1, 1.43},
        {"curve 3 (type 3) at its middle point", 0.135, 0.01, 3, 1.15},
        {"curve 3 (type 9) at its bottom point", 0.025, 0.01, 9, 1.0},
        {"curve 2 (type 2) at its middle point", 0.135, 0.01, 2, 1.49},
        {"curve 2 (type 4) at its top point", 0.404, 0.01, 4, 1.97},
        {"curve 1 (type 5) at its middle point", 0.135, 0.01, 5, 1.9},
        {"curve 1 (type 6) at its bottom point", 0.025, 0.01, 6, 1.5},
        {"curve 3 for plate type 0", 0.135, 0.01, 0, 1.15},
        {"curve 3 for plate type 255", 0.135, 0.01, 255, 1.15},
        {"linear between two points (curve 2, x = 5.6)", 0.14, 0.025, 2, 1.2 + 0.29 * 3.1 / 11},
        {"beyond x = 40.4 the first segment goes on (curve 3, x = 60)", 0.6, 0.01, 1, 1.43 + 0.28 / 26.9 * 19.6},
        {"held at 3 far beyond the table (curve 1, x = 100)", 1.0, 0.01, 5, 3.0},
        {"held at 1 below the table (curve 3, x = 0)", 0.0, 0.01, 1, 1.0},
        {"curve 1 extrapolated below x = 2.5 stays above 1 (x = 1)", 0.01, 0.01, 6,
         1.5 + (1.9 - 1.5) / 11 * (1 - 2.5)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GasBypassFactor(c.length, c.gap, c.plateType), c.expected, 1e-12) << c.what;
    }
}

TEST(GasBypassFactor, ZeroGapAndPlateTypesOutsideTheJumpAreErrors) {
    EXPECT_EQ(KindOf([] { GasBypassFactor(0.1, 0, 1); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(KindOf([] { GasBypassFactor(0.1, 0.01, 256); }), ErrorKind::InvalidArgument);
    EXPECT_EQ(KindOf([] { GasBypassFactor(0.1, 0.01, -1); }), ErrorKind::InvalidArgument);
}

TEST(GasDensityFactor, OneForLightGasesTheLimitForDenseOnesLinearBetween) {
    EXPECT_DOUBLE_EQ(GasDensityFactor(3.76, 1.2), 1.0);           // 3.76 · 1.2 / 8.5 = 0.53
    EXPECT_DOUBLE_EQ(GasDensityFactor(3.76, 8.5 / 3.76), 1.0);    // the lower corner
    EXPECT_DOUBLE_EQ(GasDensityFactor(3.76, 5.0), 3.76 * 5 / 8.5);
    EXPECT_DOUBLE_EQ(GasDensityFactor(3.76, 8.5), 3.76);          // the upper corner
    EXPECT_DOUBLE_EQ(GasDensityFactor(3.76, 20.0), 3.76);
    EXPECT_DOUBLE_EQ(GasDensityFactor(1.11, 8.0), 1.11 * 8 / 8.5);
}

// The model evaluated term by term. Reference values worked out by hand from the model's laws:
// channels per pass, channel velocity, bypass factor, nozzle velocity through the smallest
// section, friction, turn loss and the two coefficients.
struct ModelCase {
    const char* what;
    double size, plateType, plates, passes, shellDiameter, nozzleDiameter, inletArgument;
    double massFlow, viscosity, density, specificHeat, conductivity;
    bool plateType5;
    double friction, nozzle, total, coefficient, coefficientNoBypass;
};

TEST(GasShellSide, TermsOfTheModel) {
    const ModelCase cases[] = {
        // 14 channels, w = 14.172 m/s, x = 2.1 so β = 1 (both coefficients equal), nozzle bore
        // smallest: v = 10.610 m/s; one turn through (π/16)(0.38² − 0.3²).
        {"size 3, type 1, two passes, light air: no bypass", 3, 1, 60, 2, 0.38, 0.1, 2, 0.1, 1.8e-5, 1.2, 1005,
         0.026, false, 8226.286102462409, 132.39301325808069, 8395.199150184113, 40.995470033231186,
         40.995470033231186},
        // 50 channels, w = 18.797 m/s, x = 5.6 on curve 2: β = 1.28173; the curtain under the
        // nozzle (gap 25 mm) is smaller than the bore; one pass: no turn loss.
        {"size 4, type 2, two inlets: the curtain is the narrowest section", 4, 2, 100, 1, 0.49, 0.1071, 4, 0.55,
         2.15e-5, 0.95, 1010, 0.031, false, 11128.062663965997, 1102.5775707068365, 12230.640234672834,
         60.83026776286828, 61.2096451434675},
        // Type 1 computed for type 5: c1 0.09, c2 45 and c3 1.11 of type 5, the bypass on the
        // curve of type 1; ρ = 8 kg/m³ gives Fρ = 1.11 · 8 / 8.5.
        {"size 5, plate type 5 as type 1, dense gas", 5, 1, 120, 2, 0.64, 0.16, 2, 1.5, 2e-5, 8, 1050, 0.03, true,
         12504.474047189107, 681.8030086456644, 13547.671793006843, 293.3998093313161, 293.5318986857246},
    };
    for (const auto& c : cases) {
        ResetRun();
        dravomant::Run().PlateType5Flag = c.plateType5 ? 1 : 0;
        auto at = [&](double mode) {
            return Num(GasShellSide(dravomant::Run(), c.size, c.plateType, c.plates, c.passes, c.shellDiameter, c.nozzleDiameter,
                                    c.inletArgument, c.massFlow, c.viscosity, c.density, c.specificHeat,
                                    c.conductivity, mode));
        };
        EXPECT_NEAR(at(GasChannelFriction), c.friction, 1e-9 * c.friction) << c.what;
        EXPECT_NEAR(at(GasNozzleLoss), c.nozzle, 1e-9 * c.nozzle) << c.what;
        EXPECT_NEAR(at(GasTotalDrop), c.total, 1e-9 * c.total) << c.what;
        EXPECT_NEAR(at(GasCoefficient), c.coefficient, 1e-9 * c.coefficient) << c.what;
        EXPECT_NEAR(at(GasCoefficientNoBypass), c.coefficientNoBypass, 1e-9 * c.coefficientNoBypass) << c.what;
        EXPECT_NEAR(at(0), c.friction, 1e-9 * c.friction) << c.what << ": mode 0 is the friction";
        EXPECT_NEAR(at(200), c.friction, 1e-9 * c.friction) << c.what << ": mode 200 is the friction";
    }
}

TEST(GasShellSide, NoCoefficientForTheSpecificHeatMark) {
    ResetRun();
    const ValueCell alpha =
        GasShellSide(dravomant::Run(), 3, 1, 60, 2, 0.38, 0.1, 2, 0.1, 1.8e-5, 1.2, 9999, 0.026, GasCoefficient);
    EXPECT_TRUE(alpha.IsEmpty());
}

TEST(GasShellSide, FailuresReachTheCaller) {
    ResetRun();
    struct Case {
        const char* what;
        double size, plateType, shellDiameter, mode;
        ErrorKind kind;
    };
    const Case cases[] = {
        {"a size without a flow length (8) has no channel area", 8, 1, 0.38, 4, ErrorKind::DivisionByZero},
        {"a shell as wide as the plate leaves no gap", 3, 1, 0.3, 4, ErrorKind::DivisionByZero},
        {"a mode above 255", 3, 1, 0.38, 256, ErrorKind::InvalidArgument},
        {"a plate type outside the tables", 3, 11, 0.38, 4, ErrorKind::SubscriptOutOfRange},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf([&] {
                      GasShellSide(dravomant::Run(), c.size, c.plateType, 60, 2, c.shellDiameter, 0.1, 2, 0.1, 1.8e-5, 1.2, 1005,
                                   0.026, c.mode);
                  }),
                  c.kind)
            << c.what;
    }
}

TEST(GasShellSide, PlatesWithoutGasCoefficientsGiveZero) {
    ResetRun();
    // Plate type 7 is not built on size 4: c1 is 0, so the solvers' overall coefficient fails.
    EXPECT_EQ(Num(GasShellSide(dravomant::Run(), 4, 7, 100, 1, 0.49, 0.1071, 2, 0.5, 2e-5, 1, 1010, 0.03, GasCoefficient)), 0.0);
}

TEST(GasShellSide, TheNoBypassModeNeedsNoShellGap) {
    ResetRun();
    // Mode 5 leaves out the bypass, nozzle and turn terms, so a shell as wide as the plate is no error.
    const double alpha = Num(GasShellSide(dravomant::Run(), 3, 1, 60, 2, 0.3, 0.1, 2, 0.1, 1.8e-5, 1.2, 1005, 0.026,
                                          GasCoefficientNoBypass));
    EXPECT_NEAR(alpha, 40.995470033231186, 1e-9);
}

TEST(GasChannelDrop, FlowAndDropAreInverse) {
    ResetRun();
    // Size 3, type 1: c2 = 145, L = 0.2 m; a channel of 4.2 mm carries 0.001 kg/s of air.
    const double drop = GasChannelDrop(dravomant::Run(), 3, 0, 0, 0.0042, 1, 0.001, 1.2);
    const double area = 0.0042 * 0.2 / 2;
    const double w = 0.001 / 1.2 / area;
    EXPECT_NEAR(drop, 145 * 0.2 * 1.2 * w * w, 1e-9);
    EXPECT_NEAR(GasChannelFlowFromDrop(dravomant::Run(), 3, 0, 0, 0.0042, 1, drop, 1.2), 0.001, 1e-15);
    // Size 14 has no flow length in these two routines.
    EXPECT_EQ(KindOf([] { GasChannelDrop(dravomant::Run(), 14, 0, 0, 0.0056, 1, 0.001, 1.2); }), ErrorKind::DivisionByZero);
}

}  // namespace
}  // namespace dravomant

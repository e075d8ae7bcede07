/*
 * Checks GasShellPressureDrop and GasBypassPolynomial against reference numbers for one air case,
 * with the last argument choosing the quantity returned. Modes 1 to 4 give friction, nozzle loss,
 * total and heat-transfer coefficient. The mode 3 total is 1617.71 + 132.39 + 36.52 = 1786.63 Pa.
 * Modes 0 and 7 fall back to friction, and mode 2.5 rounds to 2.
 */
#include "thermal/gas_pressure_drop.h"

#include <gtest/gtest.h>

#include "base/run_error.h"

namespace dravomant {
namespace {

// 0.1 kg/s of air through a size 3 pack of 60 plates in a 380 mm shell with one 100 mm inlet.
ValueCell Air(const ValueCell& plateType, const ValueCell& passes, const ValueCell& mode,
              const ValueCell& specificHeat = 1005, const ValueCell& size = 3) {
    // Only plate type, passes, mode, specific heat and size vary between calls. A specific heat of
    // NoHeatTransferCoefficient makes mode 4 return an empty cell.
    return GasShellPressureDrop(size, plateType, 60, passes, 0.38, 0.1, 2, 0.1, 0.000018, 1.2, specificHeat, 0.026,
                                mode);
}

struct GasCase {
    const char* name;
    ValueCell plateType, passes, mode;
    double expected;
};

TEST(GasShellPressureDrop, WorkedExampleByMode) {
    const GasCase cases[] = {
        {"mode 1: channel friction", 1, 2, 1, 1617.7148947525066},
        {"mode 2: nozzle loss through the bore", 1, 2, 2, 132.39301325808069},
        {"mode 3: friction, nozzle and one turn of 36.52 Pa", 1, 2, 3, 1786.627942474211},
        {"mode 4: heat-transfer coefficient", 1, 2, 4, 112.6620519322161},
        {"mode 0 gives the channel friction", 1, 2, 0, 1617.7148947525066},
        {"mode 7 gives the channel friction", 1, 2, 7, 1617.7148947525066},
        {"mode 2.5 rounds to 2", 1, 2, 2.5, 132.39301325808069},
        {"plate type 2, one pass: no turn loss", 2, 1, 3, 723.3936823563611},
        {"plate type 4 has no friction: nozzle and turn losses remain", 4, 2, 3, 132.39301325808069 + 36.52003446362389},
    };
    for (const auto& c : cases) {
        const ValueCell got = Air(c.plateType, c.passes, c.mode);
        ASSERT_FALSE(got.IsEmpty()) << c.name;
        EXPECT_NEAR(Num(got), c.expected, 1e-9 * c.expected) << c.name;
    }
    // Plate type 4 has no friction, so its mode 3 total is the nozzle loss plus the turn loss, and
    // its mode 4 coefficient is 0.
    EXPECT_EQ(Num(Air(4, 2, 4)), 0.0) << "plate type 4 has no coefficient factor";
    EXPECT_TRUE(Air(1, 2, 4, NoHeatTransferCoefficient).IsEmpty()) << "9999 asks for no coefficient";
}

TEST(GasBypassPolynomial, ByPlateType) {
    EXPECT_NEAR(GasBypassPolynomial(0.0849, 0.04, 1), 1.4846780934565937, 1e-12);
    EXPECT_NEAR(GasBypassPolynomial(0.1698, 0.04, 2), 1.2496310684601, 1e-12);
    // Plate type 7 uses type 1's polynomial, and type 0 uses type 3's.
    EXPECT_DOUBLE_EQ(GasBypassPolynomial(0.0849, 0.04, 7), GasBypassPolynomial(0.0849, 0.04, 1));
    EXPECT_DOUBLE_EQ(GasBypassPolynomial(0.0849, 0.04, 0), GasBypassPolynomial(0.0849, 0.04, 3));
}

}  // namespace
}  // namespace dravomant

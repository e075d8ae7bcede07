// The saturation tables against their generator and the reference library. Runs only where
// Python with the pinned CoolProp is at hand (DRAVOMANT_PYTHON names the interpreter,
// python3 by default); the program itself never needs either.
#include <gtest/gtest.h>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExpectGeneratorPasses;

TEST(SaturationGeneratorTest, StoredTablesAreTheGeneratorsOutput) {
    ExpectGeneratorPasses("tools.saturation", "--check", "CoolProp");
}

TEST(SaturationGeneratorTest, EveryCellAgreesWithCoolPropOrIsFixedByThePublishedData) {
    ExpectGeneratorPasses("tools.saturation", "--verify", "CoolProp");
}

}  // namespace

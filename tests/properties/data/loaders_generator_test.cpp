// The liquid points and brine sets of the fluid data loaders against their generator. Runs only
// where Python with the pinned CoolProp, thermo and chemicals is at hand (DRAVOMANT_PYTHON names
// the interpreter, python3 by default); the program itself never needs them.
#include <gtest/gtest.h>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExpectGeneratorPasses;

TEST(LoadersGeneratorTest, StoredLoaderDataAndRecordAreTheGeneratorsOutput) {
    ExpectGeneratorPasses("tools.loaders", "--check", "CoolProp, thermo, chemicals");
}

}  // namespace

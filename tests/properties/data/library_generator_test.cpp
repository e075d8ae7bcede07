// The fluid library's data against its generator and the reference libraries. Runs only where
// Python with the pinned CoolProp and thermo is at hand (DRAVOMANT_PYTHON names the
// interpreter, python3 by default); the program itself never needs either.
#include <gtest/gtest.h>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExpectGeneratorPasses;

TEST(LibraryGeneratorTest, StoredDataAreTheGeneratorsOutput) {
    ExpectGeneratorPasses("tools.library", "--check", "CoolProp, thermo");
}

TEST(LibraryGeneratorTest, StoredCorrelationsReproduceTheirSourcesWithinTheirResiduals) {
    ExpectGeneratorPasses("tools.library", "--verify", "CoolProp, thermo");
}

}  // namespace

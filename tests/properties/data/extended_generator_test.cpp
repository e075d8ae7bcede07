// The extended saturation tables against their generator and the reference libraries. Runs
// only where Python with the pinned CoolProp and thermo is at hand (DRAVOMANT_PYTHON names the
// interpreter, python3 by default); the program itself never needs either.
#include <gtest/gtest.h>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExpectGeneratorPasses;

TEST(ExtendedGeneratorTest, StoredTablesAndFluidMapAreTheGeneratorsOutput) {
    ExpectGeneratorPasses("tools.extended", "--check", "CoolProp, thermo");
}

// Every invariant of the committed tables, and every cell that comes from the libraries
// against them to its stored resolution (the published cells and the flagged mends apart).
TEST(ExtendedGeneratorTest, CommittedTablesKeepTheirInvariantsAndAgreeWithTheLibraries) {
    ExpectGeneratorPasses("tools.extended", "--verify", "CoolProp, thermo");
}

}  // namespace

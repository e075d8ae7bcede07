// The superheated-vapour tables against their generator, which also holds them to the published
// relations and writes the residual report. Runs only where Python with the pinned CoolProp is
// at hand (DRAVOMANT_PYTHON names the interpreter, python3 by default).
#include <gtest/gtest.h>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExpectGeneratorPasses;

TEST(SuperheatGeneratorTest, StoredTablesAndReportAreTheGeneratorsOutput) {
    ExpectGeneratorPasses("tools.superheat", "--check", "CoolProp");
}

}  // namespace

// The superheated-vapour tables against their generator, which also holds them to the published
// relations and writes the residual report. Runs only where Python with the pinned CoolProp is
// at hand (DRAVOMANT_PYTHON names the interpreter, python3 by default).
#include <gtest/gtest.h>

#include <string>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExitCode;
using dravomant::testing::Python;
using dravomant::testing::PythonModule;

TEST(SuperheatGeneratorTest, StoredTablesAndReportAreTheGeneratorsOutput) {
    if (ExitCode(Python() + " -c \"import CoolProp\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Python with the pinned CoolProp is not available";
    }
    const int code = ExitCode(PythonModule("tools.superheat", "--check"));
    if (code == 3) GTEST_SKIP() << "CoolProp is not the pinned version";
    EXPECT_EQ(code, 0) << "regenerate with python -m tools.superheat";
}

}  // namespace

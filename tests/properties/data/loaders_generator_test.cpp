// The liquid points and brine sets of the fluid data loaders against their generator. Runs only
// where Python with the pinned CoolProp, thermo and chemicals is at hand (DRAVOMANT_PYTHON names
// the interpreter, python3 by default); the program itself never needs them.
#include <gtest/gtest.h>

#include <string>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExitCode;
using dravomant::testing::Python;
using dravomant::testing::PythonModule;

TEST(LoadersGeneratorTest, StoredLoaderDataAndRecordAreTheGeneratorsOutput) {
    if (ExitCode(Python() + " -c \"import CoolProp, thermo, chemicals\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Python with CoolProp, thermo and chemicals is not available";
    }
    const int code = ExitCode(PythonModule("tools.loaders", "--check"));
    if (code == 3) GTEST_SKIP() << "the installed CoolProp, thermo or chemicals is not the pinned version";
    EXPECT_EQ(code, 0) << "regenerate with python -m tools.loaders";
}

}  // namespace

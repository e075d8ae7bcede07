// The process-fluid fits against their generator: rerunning it on the pinned CoolProp,
// thermo and chemicals gives the stored coefficients (to a relative 1E-6, the published cells
// exactly) and every fit passes the generator's own checks. Runs only where DRAVOMANT_PYTHON
// names an interpreter with those libraries; the program itself never needs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExitCode;
using dravomant::testing::Python;
using dravomant::testing::PythonModule;

TEST(ProcessFluidGeneratorTest, StoredFitsAreTheGeneratorsOutput) {
    const char* configured = std::getenv("DRAVOMANT_PYTHON");
    if (configured == nullptr || *configured == '\0') GTEST_SKIP() << "DRAVOMANT_PYTHON is not set";
    if (ExitCode(Python() + " -c \"import CoolProp, thermo, chemicals\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Python with the pinned CoolProp, thermo and chemicals is not available";
    }
    const int code = ExitCode(PythonModule("tools.process_fluids", "--check"));
    if (code == 3) GTEST_SKIP() << "the installed reference libraries are not the pinned versions";
    EXPECT_EQ(code, 0) << "regenerate with python -m tools.process_fluids (exit 2: a fit fails its checks)";
}

}  // namespace

// The extended saturation tables against their generator and the reference libraries. Runs
// only where Python with the pinned CoolProp and thermo is at hand (DRAVOMANT_PYTHON names the
// interpreter, python3 by default); the program itself never needs either.
#include <gtest/gtest.h>

#include <string>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExitCode;
using dravomant::testing::Python;
using dravomant::testing::PythonModule;

int RunGenerator(const std::string& option) {
    if (ExitCode(Python() + " -c \"import CoolProp, thermo\" >/dev/null 2>&1") != 0) return -1;
    return ExitCode(PythonModule("tools.extended", option));
}

TEST(ExtendedGeneratorTest, StoredTablesAndFluidMapAreTheGeneratorsOutput) {
    const int code = RunGenerator("--check");
    if (code == -1 || code == 3) GTEST_SKIP() << "Python with the pinned CoolProp and thermo is not available";
    EXPECT_EQ(code, 0) << "regenerate with python -m tools.extended";
}

// Every invariant of the committed tables, and every cell that comes from the libraries
// against them to its stored resolution (the published cells and the flagged mends apart).
TEST(ExtendedGeneratorTest, CommittedTablesKeepTheirInvariantsAndAgreeWithTheLibraries) {
    const int code = RunGenerator("--verify");
    if (code == -1 || code == 3) GTEST_SKIP() << "Python with the pinned CoolProp and thermo is not available";
    EXPECT_EQ(code, 0);
}

}  // namespace

// The process-fluid fits against their generator: rerunning it on the pinned CoolProp,
// thermo and chemicals gives the stored coefficients (to a relative 1E-6, the published cells
// exactly) and every fit passes the generator's own checks. Runs only where DRAVOMANT_PYTHON
// names an interpreter with those libraries; the program itself never needs them.
#include <gtest/gtest.h>

#include "support/python_tool.h"

namespace {

using dravomant::testing::ExpectGeneratorPasses;

TEST(ProcessFluidGeneratorTest, StoredFitsAreTheGeneratorsOutput) {
    ExpectGeneratorPasses("tools.process_fluids", "--check", "CoolProp, thermo, chemicals");
}

}  // namespace

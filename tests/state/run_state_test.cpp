// The fluid data table of the run state: every cell empty when the state is made and again after
// a reset, whatever a loader wrote into it.
#include "state/run_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "properties/loaders/brine_loaders.h"
#include "properties/loaders/liquid_point_loaders.h"

namespace dravomant {
namespace {

bool AllEmpty(const FluidDataTable& table) {
    for (const auto& entry : table) {
        for (const auto& cell : entry) {
            if (!cell.IsEmpty()) return false;
        }
    }
    return true;
}

TEST(RunStateTest, FluidDataTableIsEmptyAtTheStartAndAfterAReset) {
    const auto fresh = std::make_unique<RunState>();
    EXPECT_EQ(fresh->FluidDataTable.size(), 501u);
    EXPECT_EQ(fresh->FluidDataTable[0].size(), 21u);
    EXPECT_TRUE(AllEmpty(fresh->FluidDataTable));

    LoadLiquidPointTable1(dravomant::Run().FluidDataTable);
    LoadBrineSet0To35(dravomant::Run().FluidDataTable);
    EXPECT_FALSE(AllEmpty(dravomant::Run().FluidDataTable));
    ResetRun();
    EXPECT_TRUE(AllEmpty(dravomant::Run().FluidDataTable));
}

}  // namespace
}  // namespace dravomant

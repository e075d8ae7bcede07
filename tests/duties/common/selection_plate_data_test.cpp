// The plate data of a selection's candidates: type 5's rows only for a KK candidate of a
// selection asked for type 5, every other pattern its own; back to the run's flag where the
// selection chose nothing.
#include "duties/common/selection_plate_data.h"

#include <gtest/gtest.h>

namespace dravomant::testing {
namespace {

TEST(CandidatePlateData, OnlyAKkCandidateOfATypeFiveSelectionTakesTypeFivesRows) {
    struct Case {
        const char* what;
        bool type5Asked;
        ValueCell plateType;
        int flag;
    };
    const Case cases[] = {
        {"KK asked as type 5", true, 1, 1},
        {"TT of a type-5 selection: its own rows", true, 2, 0},
        {"KZ of a type-5 selection: its own rows, not type 6's", true, 3, 0},
        {"TZ of a type-5 selection", true, 4, 0},
        {"type 7 of a type-5 selection: its own rows, not type 8's", true, 7, 0},
        {"no plate type", true, ValueCell(), 0},
        {"KK of a selection given type 1", false, 1, 0},
        {"TT of a selection given type 1", false, 2, 0},
    };
    for (const auto& c : cases) {
        PlateData plate;
        plate.PlateType5Flag = c.type5Asked ? 1 : 0;
        CandidatePlateData data(plate);
        data.For(c.plateType);
        EXPECT_EQ(plate.PlateType5Flag, c.flag) << c.what;
        data.For(1);
        EXPECT_EQ(plate.PlateType5Flag, c.type5Asked ? 1 : 0) << c.what << ": a later KK candidate";
        data.For(2);
        data.Restore();
        EXPECT_EQ(plate.PlateType5Flag, c.type5Asked ? 1 : 0) << c.what << ": restored";
    }
}

}  // namespace
}  // namespace dravomant::testing

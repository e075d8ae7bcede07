/*
 * Checks the minimum plate count for a construction, computed from the size, a factor, the nozzle
 * count and DN, with the application read from the run's transfer data. Each expected value is a
 * length in mm divided by 2.83. Each case's text names which candidate length decides: spacing,
 * pipe diameter or shell wall. The application chooses the shell and the design class whose sheet
 * supplies the lengths; sizes without a sheet give 144.3 / 2.83. Nozzle sizes without a listed
 * pipe diameter fail with TypeMismatch.
 */
#include "construction/min_plates.h"

#include <gtest/gtest.h>

#include "base/run_error.h"
#include "state/run_state.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

class MinPlatesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRun(); }

    // Sets the application before the call, because ConstructionMinPlates receives it straight
    // from the run; the second and third arguments stay at 1.
    static double MinPlates(double application, double size, double count, double dn) {
        dravomant::Run().Transfer.Application = application;
        return Num(ConstructionMinPlates(size, 1, 1, count, dn, dravomant::Run().Transfer.Application));
    }
};

TEST_F(MinPlatesTest, WorkedResults) {
    struct Case {
        const char* shows;
        double application, size, count, dn;
        double result;
    };
    const Case cases[] = {
        {"size 2, one DN50: the pipe diameter (c3) decides", 1, 2, 1, 50, 90.3 / 2.83},
        {"size 2, three DN50: the spacing (c2) decides", 1, 2, 3, 50, 296 / 2.83},
        {"size 2 evaporator reads class 2", 3, 2, 1, 50, 90.3 / 2.83},
        {"size 3 evaporator, two DN100, 380 mm shell", 3, 3, 2, 100, 252 / 2.83},
        {"size 9, variant 2 end distance and row 6", 1, 9, 1, 100, 232 / 2.83},
        {"size 4 condenser, DN25: the shell wall (c4) decides", 2, 4, 1, 25, 71.85 / 2.83},
        {"size 6 has no sheet", 1, 6, 1, 100, 144.3 / 2.83},
        {"size 6 evaporator has no sheet", 3, 6, 1, 100, 144.3 / 2.83},
        {"size 5 evaporator (640 mm, family 2) has no sheet", 3, 5, 1, 100, 144.3 / 2.83},
        {"size 14, DN700 reads the DN800 row", 1, 14, 1, 700, 962 / 2.83},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MinPlates(c.application, c.size, c.count, c.dn), c.result, 1e-9) << c.shows;
    }
    // The rounded figures of the worked results.
    EXPECT_NEAR(MinPlates(1, 2, 1, 50), 31.9081, 5e-5);
    EXPECT_NEAR(MinPlates(1, 2, 3, 50), 104.5936, 5e-5);
    EXPECT_NEAR(MinPlates(3, 3, 2, 100), 89.0459, 5e-5);
    EXPECT_NEAR(MinPlates(1, 9, 1, 100), 81.9788, 5e-5);
    EXPECT_NEAR(MinPlates(2, 4, 1, 25), 25.3887, 5e-5);
    EXPECT_NEAR(MinPlates(1, 6, 1, 100), 50.9894, 5e-5);
    EXPECT_NEAR(MinPlates(1, 14, 1, 700), 339.9293, 5e-5);
}

TEST_F(MinPlatesTest, EvaporatorVariantBuildsLikeTheEvaporator) {
    // Application 31 keeps the 340 mm shell of size 3 but reads the evaporator's class 2:
    // E 97, P 154, R 30 of the DN100 row give (97 + 154 + 97 - 2 - 60 - 20) / 2.83.
    EXPECT_NEAR(MinPlates(31, 3, 2, 100), 266 / 2.83, 1e-9);
    // Class 3 of the same sheet would give (116 + 194 + 116 - 2 - 80 - 20) / 2.83.
    EXPECT_NEAR(MinPlates(1, 3, 2, 100), 324 / 2.83, 1e-9);
    // DesignClass gives 2 for application 31, 3 for application 4, and an empty cell for 5.
    EXPECT_EQ(Num(DesignClass(31)), 2);
    EXPECT_EQ(Num(DesignClass(4)), 3);
    EXPECT_TRUE(DesignClass(5).IsEmpty());
}

// Factor 2 doubles the one-DN 50 pipe-diameter result. Factor 0.1 leaves the three-nozzle spacing
// result at 296 / 2.83, so the spacing candidate is not scaled.
TEST_F(MinPlatesTest, FactorScalesAllButTheSpacingCandidate) {
    dravomant::Run().Transfer.Application = 1;
    EXPECT_NEAR(Num(ConstructionMinPlates(2, 2, 1, 1, 50, dravomant::Run().Transfer.Application)), 2 * 90.3 / 2.83, 1e-9);
    EXPECT_NEAR(Num(ConstructionMinPlates(2, 0.1, 1, 3, 50, dravomant::Run().Transfer.Application)), 296 / 2.83, 1e-9);
}

// The nozzle table returns empty text as the pipe diameter for DN 800, 1000 and 15, and reading
// that as a number raises TypeMismatch.
TEST_F(MinPlatesTest, NozzlesWithoutPipeDiameterFail) {
    dravomant::Run().Transfer.Application = 1;
    ExpectFailure(ErrorKind::TypeMismatch, [] { ConstructionMinPlates(14, 1, 1, 2, 800, dravomant::Run().Transfer.Application); });
    ExpectFailure(ErrorKind::TypeMismatch, [] { ConstructionMinPlates(14, 1, 1, 1, 1000, dravomant::Run().Transfer.Application); });
    ExpectFailure(ErrorKind::TypeMismatch, [] { ConstructionMinPlates(3, 1, 1, 1, 15, dravomant::Run().Transfer.Application); });
}

}  // namespace
}  // namespace dravomant

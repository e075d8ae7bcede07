// The evaporator driver's own steps: the heat balance with the heat the refrigerant takes up
// from the condenser's liquid to the vapour, the temperature check, the type designation and the
// refrigerant flow an answer states.
#include "duties/evaporator/evaporator_duty.h"
#include "duties/common/heat_balance.h"

#include <cmath>

#include <gtest/gtest.h>

#include "duties/evaporator/evaporator_fixture.h"
#include "base/common_helpers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

// Water chilled 12 → 7 °C by refrigerant 2 at 2 °C; every balance value missing to start with.
void LoadChillerBalance() {
    // Starts from the brine chiller, which keeps ShellCondTemp at 40 °C and refrigerant 2, then
    // turns it into a water chiller evaporating at 2 °C with cp 4190 J/(kg·K). The five balance
    // values are cleared so that each case below sets only the ones it gives.
    LoadBrineChiller();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateSpecHeat = 4190;
    d.ShellEvapTemp = 2;
    d.Capacity = MissingValue;
    d.PlateFlowRate = MissingValue;
    d.ShellFlowRate = MissingValue;
    d.PlateInletTemp = MissingValue;
    d.PlateOutletTemp = MissingValue;
}

// Each case leaves out one or two of inlet, outlet, duty, plate flow and refrigerant flow. The
// balance must fill in exactly those, unrounded, and leave the given values as they were.
TEST(EvaporatorHeatBalance, CompletesWhatEachRuleCan) {
    // The liquid arrives from the condenser at 40 °C and leaves as vapour at 2 °C.
    const double latent = [] {
        LoadChillerBalance();
        // The heat each kg of refrigerant takes up: vapour enthalpy at 2 °C minus liquid enthalpy
        // at 40 °C. With a refrigerant flow of 1 kg/s, the duty equals this number. The chiller is
        // loaded first so that this runs against a freshly reset run.
        return Num(SaturatedVapourEnthalpy(2, kRefrigerant2)) - Num(SaturatedLiquidEnthalpy(40, kRefrigerant2));
    }();
    // The expected values rest on this heat, not on the latent heat, so a balance that used the
    // latent heat would fail these cases rather than pass them by chance.
    ASSERT_LT(latent, LatentHeat(2, kRefrigerant2)) << "liquid arriving warm takes up less than the latent heat";
    struct Case {
        const char* what;
        double tin, tout, q, m, fs;  // given values (MissingValue for missing)
        double expTin, expTout, expQ, expM, expFs;
    };
    // X marks a missing value in both the given and the expected columns.
    const double X = MissingValue;
    // What the balance completes stays unrounded.
    const Case cases[] = {
        {"outlet from the duty", 12, X, 200000, 9.6, 1, 12, 12 - 200000 / (9.6 * 4190), 200000, 9.6, 1},
        {"inlet from the duty", X, 7, 200000, 9.6, 1, 7 + 200000 / (9.6 * 4190), 7, 200000, 9.6, 1},
        {"duty from the plate side", 12, 7, X, 9.6, 1, 12, 7, 9.6 * 4190 * 5, 9.6, 1},
        {"plate flow from the duty: 9.546 kg/s", 12, 7, 200000, X, 1, 12, 7, 200000, 200000.0 / (4190 * 5), 1},
        {"refrigerant flow from the duty", 12, 7, 200000, 9.6, X, 12, 7, 200000, 9.6, 200000 / latent},
        {"duty from the refrigerant flow, then the plate flow from it", 12, 7, X, X, 1, 12, 7, latent,
         latent / (4190 * 5), 1},
        {"the second round completes what the first made possible", X, 7, X, 9.6, 1, 7 + latent / (9.6 * 4190), 7,
         latent, 9.6, 1},
    };
    for (const auto& c : cases) {
        // Reloading before each case keeps values filled in by one case out of the next.
        LoadChillerBalance();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateInletTemp = c.tin;
        d.PlateOutletTemp = c.tout;
        d.Capacity = c.q;
        d.PlateFlowRate = c.m;
        d.ShellFlowRate = c.fs;
        EvaporatorHeatBalance();
        EXPECT_DOUBLE_EQ(Num(d.PlateInletTemp), c.expTin) << c.what;
        EXPECT_DOUBLE_EQ(Num(d.PlateOutletTemp), c.expTout) << c.what;
        EXPECT_DOUBLE_EQ(Num(d.Capacity), c.expQ) << c.what;
        EXPECT_DOUBLE_EQ(Num(d.PlateFlowRate), c.expM) << c.what;
        EXPECT_DOUBLE_EQ(Num(d.ShellFlowRate), c.expFs) << c.what;
        // Slot 4 is error 104. No case here may record it.
        EXPECT_FALSE(Recorded(4)) << c.what;
    }
}

// Both refrigerant rules need the enthalpies at Te. Without Te, a refrigerant flow of 1 kg/s gives
// no duty, and a given duty gives no refrigerant flow.
TEST(EvaporatorHeatBalance, WithoutAnEvaporatingTemperatureTheRefrigerantRulesDoNotFire) {
    LoadChillerBalance();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellEvapTemp = MissingValue;
    d.ShellFlowRate = 1;
    d.PlateInletTemp = 12;
    EvaporatorHeatBalance();
    EXPECT_EQ(Num(d.Capacity), MissingValue) << "no duty from a latent heat read at 1E+35";
    EXPECT_EQ(Num(d.ShellFlowRate), 1);
    EXPECT_FALSE(Recorded(4));

    // Second half: the duty is given instead of the flow, and the flow must stay missing.
    LoadChillerBalance();
    TransferData& again = dravomant::Run().Transfer;
    again.ShellEvapTemp = MissingValue;
    again.Capacity = 200000;
    EvaporatorHeatBalance();
    EXPECT_EQ(Num(again.ShellFlowRate), MissingValue);
}

// With no condensing temperature, the liquid enters saturated at Te. The heat per kg is then the
// full latent heat at 2 °C: 200000 / LatentHeat(2).
TEST(EvaporatorHeatBalance, WithoutACondensingTemperatureTheLiquidArrivesSaturatedAtTe) {
    LoadChillerBalance();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellCondTemp = MissingValue;
    d.Capacity = 200000;
    d.PlateInletTemp = 12;
    d.PlateOutletTemp = 7;
    EvaporatorHeatBalance();
    EXPECT_DOUBLE_EQ(Num(d.ShellFlowRate), 200000 / LatentHeat(2, kRefrigerant2));
    EXPECT_FALSE(Recorded(4));
}

// Liquid at 500 °C makes the enthalpy rise zero or negative. The flow rule then records 104 and
// leaves ShellFlowRate missing rather than writing a negative or infinite flow.
TEST(EvaporatorHeatBalance, ARefrigerantThatTakesUpNoHeatRecords104) {
    LoadChillerBalance();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellCondTemp = 500;  // liquid carrying more enthalpy than the vapour at 2 °C
    d.Capacity = 200000;
    EvaporatorHeatBalance();
    EXPECT_TRUE(Recorded(4));
    EXPECT_EQ(Num(d.ShellFlowRate), MissingValue);
}

// A failing step records 104, and the outlet temperature it could not compute stays missing.
TEST(EvaporatorHeatBalance, AFailureRecords104AndLeavesThePlateTemperatures) {
    LoadChillerBalance();
    TransferData& d = dravomant::Run().Transfer;
    d.PlateInletTemp = 12;
    d.Capacity = 200000;
    d.PlateFlowRate = 9.6;
    d.PlateSpecHeat = 0;  // the outlet rule divides by m·cp = 0
    EvaporatorHeatBalance();
    EXPECT_TRUE(Recorded(4));
    EXPECT_EQ(Num(d.PlateOutletTemp), MissingValue);
}

// A case fails when Te is above the inlet or the outlet, or when the outlet is above the inlet. A
// missing Te or a missing outlet skips the comparisons that need it.
TEST(CheckRefrigerantTemperatures, Records104WhenAnEvaporatorsTemperaturesAreOutOfOrder) {
    struct Case {
        const char* what;
        double evapTemp, inlet, outlet;
        bool fails;
    };
    const double X = MissingValue;
    const Case cases[] = {
        {"a chiller in order", 2, 12, 7, false},
        {"evaporating above the inlet", 13, 12, 7, true},
        {"evaporating above the outlet", 8, 12, 7, true},
        {"evaporating at the outlet is allowed here", 7, 12, 6.99 + 0.01, false},
        {"an outlet equal to the inlet (a duty that rounds to nothing)", 2, 12, 12, false},
        {"an outlet above the inlet", 2, 12, 12.01, true},
        {"a missing outlet is not compared", 2, 12, X, false},
        {"a missing evaporating temperature is no temperature to compare", X, 12, 7, false},
        {"a stated inlet below the evaporating temperature", 13, 12, X, true},
    };
    for (const auto& c : cases) {
        // LoadBrineChiller resets the run, which clears the error slots between cases.
        LoadBrineChiller();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellEvapTemp = c.evapTemp;
        d.PlateInletTemp = c.inlet;
        d.PlateOutletTemp = c.outlet;
        CheckRefrigerantTemperatures(d.ShellEvapTemp, StatedEvaporatorTemperaturesPlausible);
        EXPECT_EQ(Recorded(4), c.fails) << c.what;
    }
}

// Expected form: an optional model number and "/" (only when variant is nonzero), then the size,
// the plate type's letters, "-plates/passes/1". Example: size 9, type 3, variant 3 gives
// "14/9KZ-300/2/1". Size 14 has no model number, so only its "/" remains.
TEST(EvaporatorDesignation, SizeTypePlatesAndPasses) {
    struct Case {
        const char* what;
        const char* size;
        double plateType;
        const char* plates;
        const char* passes;
        int variant;
        const char* expected;
    };
    const Case cases[] = {
        {"the worked example", " 3", 1, " 120", " 1", 0, "3KK-120/1/1"},
        {"the variant puts the model number in front", " 3", 1, " 120", " 1", 3, "4/3KK-120/1/1"},
        {"variant with plate type 2", " 3", 2, " 120", " 1", 3, "4/3TT-120/1/1"},
        {"size 9 is model 14", " 9", 3, " 300", " 2", 3, "14/9KZ-300/2/1"},
        {"size 14 has no model number", " 14", 4, " 200", " 1", 3, "/14TZ-200/1/1"},
        {"a plate type without letters", " 5", 7, " 80", " 3", 0, "5-80/3/1"},
        {"no plates", " 3", 1, " 0", " 1", 0, "3KK-0/1/1"},
    };
    for (const auto& c : cases) {
        const std::string text = EvaporatorDesignation(c.size, c.plateType, c.plates, c.passes, c.variant);
        // The inputs carry leading spaces. All spaces are removed before comparing, so the test
        // checks only the order of the parts and their separators.
        EXPECT_EQ(ReplaceText(text, " ", ""), c.expected) << c.what;
    }
}

// The rise from the 40 °C liquid is smaller than the rise from liquid saturated at -10 °C, so the
// same duty needs more refrigerant.
TEST(EvaporatorRefrigerantFlow, TheDutyOverTheHeatFromTheCondensersLiquidToTheVapour) {
    LoadBrineChiller();
    const double te = -10;
    const double hVapour = Num(SaturatedVapourEnthalpy(te, kRefrigerant2));
    const double hLiquid = Num(SaturatedLiquidEnthalpy(te, kRefrigerant2));
    const double hLiquid40 = Num(SaturatedLiquidEnthalpy(40, kRefrigerant2));
    // This ordering is what makes the first case's flow larger than the second's.
    ASSERT_GT(hLiquid40, hLiquid);
    struct Case {
        const char* what;
        double duty;           // W
        double condTemp;       // °C
        double expected;       // kg/s
    };
    const Case cases[] = {
        {"liquid arriving at 40 °C needs more refrigerant", 200000, 40,
         RoundHalfEven(200000 / (hVapour - hLiquid40), 2)},
        {"without a condensing temperature the liquid arrives saturated at Te", 200000, MissingValue,
         RoundHalfEven(200000 / (hVapour - hLiquid), 2)},
        // The flow rounded once: 0.705 kg/s of the solvers rounded to 0.71 and then corrected
        // would not be the duty's flow rounded.
        // Below 0.1 kg/s to two significant digits: 0.0081, not 0.01.
        {"a small duty", 1234.5, 40, RoundHalfEven(1234.5 / (hVapour - hLiquid40), 4)},
    };
    for (const auto& c : cases) {
        LoadBrineChiller();
        // 9.99 is the solvers' flow. Whenever the enthalpy rise is positive, the answer must be
        // the duty's own flow, rounded once, and not 9.99.
        EXPECT_DOUBLE_EQ(EvaporatorRefrigerantFlow(c.duty, 9.99, te, c.condTemp, kRefrigerant2), c.expected) << c.what;
        EXPECT_FALSE(Recorded(4)) << c.what;
    }
}

TEST(EvaporatorRefrigerantFlow, ANonPositiveEnthalpyRiseRecords104AndKeepsTheSolversFlow) {
    LoadBrineChiller();
    // Liquid so hot that it carries more enthalpy than the vapour at -10 °C.
    EXPECT_THROW(EvaporatorRefrigerantHeat(-10, 500, kRefrigerant2), RunTimeError);
    // EvaporatorRefrigerantHeat throws for this liquid, as checked above. The flow function must
    // instead record 104 and hand back the solvers' 0.70 unchanged.
    const double flow = EvaporatorRefrigerantFlow(200000, 0.70, -10, 500, kRefrigerant2);
    EXPECT_DOUBLE_EQ(flow, 0.70);
    EXPECT_TRUE(Recorded(4));
}

TEST(EvaporatorRefrigerantFlow, NoFlowIsAPlainZero) {
    LoadBrineChiller();
    // Even on the failing path, which returns the solvers' flow, a -0.0 must come back as a zero
    // with no sign bit.
    const double flow = EvaporatorRefrigerantFlow(200000, -0.0, -10, 500, kRefrigerant2);
    EXPECT_EQ(flow, 0);
    EXPECT_FALSE(std::signbit(flow));
    // A duty of -0.0 with valid 40 °C liquid must also give +0, not -0.
    EXPECT_FALSE(std::signbit(EvaporatorRefrigerantFlow(-0.0, 0.7, -10, 40, kRefrigerant2)));
}

}  // namespace
}  // namespace dravomant::testing

// The condenser driver's own steps: the heat balance with the refrigerant's enthalpy change, the
// temperature check, the type designation, and the driver's treatment of the temperatures,
// capacity and errors around its solvers.
#include "base/error_list.h"
#include "duties/condenser/condenser_duty.h"
#include "duties/common/heat_balance.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/values_as_read.h"

#include "duties/condenser/condenser_fixture.h"
#include "duties/duty_drivers.h"
#include "base/common_helpers.h"
#include "state/run_state.h"

namespace dravomant::testing {
namespace {

// The heat ammonia gives up from vapour at tv to liquid at ts, condensing at tc [J/kg]: the
// saturated vapour's enthalpy at tc with the rise the vapour tables give it at tv on the row of
// tc, less the saturated liquid's at tc, and the liquid's heat below tc at its mean temperature.
double EnthalpyChange(double tv, double tc, double ts) {
    // SuperheatEnthalpyRise returns a cell, read with Num and multiplied by 1000 so that it adds
    // to the saturated vapour enthalpy in J/kg.
    const double vapourIn = SaturatedAt(SaturatedVapourEnthalpy, tc, kAmmonia) +
                            1000 * Num(SuperheatEnthalpyRise(tv, tc, kAmmonia));
    // The liquid's heat below tc uses the specific heat at the mean of tc and ts: for 35 and 33
    // °C, the value at 34 °C times 2 K.
    const double liquidOut = SaturatedAt(SaturatedLiquidEnthalpy, tc, kAmmonia) -
                             (tc - ts) * SaturatedAt(SaturatedLiquidSpecificHeat, (tc + ts) / 2, kAmmonia);
    return vapourIn - liquidOut;
}

TEST(CondenserHeatBalance, CompletesWhatEachRuleCan) {
    LoadAmmoniaCondenser();
    // dh is the refrigerant's enthalpy change for the fixture's condensing temperature of 35 °C,
    // which the refrigerant-flow cases divide by or multiply with.
    const double dh = EnthalpyChange(70, 35, 33);
    // Ammonia gives up some 1.3 MJ/kg from 70 °C vapour to 33 °C liquid.
    ASSERT_GT(dh, 1.2e6);
    ASSERT_LT(dh, 1.5e6);
    // X marks a value left missing, which the balance has to complete from the others.
    const double X = MissingValue;
    struct Case {
        const char* what;
        double pi, po, q, mp, ms;  // given values (X for missing)
        // Plate-side values follow Q = m·4180·ΔT. For example, 300000 W at 14.35 kg/s gives 300000
        // / 59983 ≈ 5.0014 K, so the outlet is about 30.0014 °C.
        double expPi, expPo, expQ, expMp, expMs;
    };
    // What the balance completes stays unrounded, so that the duty is computed with the flows and
    // temperatures that follow from the given ones exactly.
    const Case cases[] = {
        {"outlet from the duty", 25, X, 300000, 14.35, 1,  //
         25, 25 + 300000 / (14.35 * 4180), 300000, 14.35, 1},
        {"inlet from the duty", X, 30, 300000, 14.35, 1,  //
         30 - 300000 / (14.35 * 4180), 30, 300000, 14.35, 1},
        {"duty from the plate side", 25, 30, X, 14.35, 1,  //
         25, 30, 5 * 14.35 * 4180, 14.35, 1},
        {"plate flow from the duty: 14.354 kg/s", 25, 30, 300000, X, 1, 25, 30, 300000, 300000.0 / (5 * 4180), 1},
        {"refrigerant flow from the duty", 25, 30, 300000, 14.35, X,  //
         25, 30, 300000, 14.35, 300000 / dh},
        {"duty from the refrigerant flow, then the plate flow", 25, 30, X, X, 0.25, 25, 30, dh * 0.25,
         dh * 0.25 / (5 * 4180), 0.25},
        {"the second round completes what the first made possible", 25, X, X, 14.35, 0.25,
         25, 25 + dh * 0.25 / (14.35 * 4180), dh * 0.25, 14.35, 0.25},
    };
    // The fixture is reloaded for each case so that no value completed in one case is carried into
    // the next.
    for (const auto& c : cases) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        d.PlateInletTemp = c.pi;
        d.PlateOutletTemp = c.po;
        d.Capacity = c.q;
        d.PlateFlowRate = c.mp;
        d.ShellFlowRate = c.ms;
        CondenserHeatBalance();
        EXPECT_NEAR(Num(d.PlateInletTemp), c.expPi, 1e-9) << c.what;
        EXPECT_NEAR(Num(d.PlateOutletTemp), c.expPo, 1e-9) << c.what;
        EXPECT_NEAR(Num(d.Capacity), c.expQ, 1e-6) << c.what;
        EXPECT_NEAR(Num(d.PlateFlowRate), c.expMp, 1e-9) << c.what;
        EXPECT_NEAR(Num(d.ShellFlowRate), c.expMs, 1e-9) << c.what;
        // ErrorRecorded(4) is the check that the run-time error test further down reads as error
        // 104, so no case may raise it.
        EXPECT_FALSE(ErrorRecorded(4)) << c.what;
    }
}

// When an end of the refrigerant coincides with the condensing temperature, the balance moves it
// by 1e-6 K, the vapour up and the liquid down. It does this only for the calculation, and the
// stored elements keep the given values.
TEST(CondenserHeatBalance, TheRefrigerantEndsAreTakenOffTheCondensingTemperature) {
    struct Case {
        const char* what;
        double tv, ts;       // as given
        double tvUsed, tsUsed;
    };
    const Case cases[] = {
        {"vapour at Tc", 35, 33, 35 + 1e-6, 33},
        {"liquid at Tc", 70, 35, 70, 35 - 1e-6},
        {"both", 35, 35, 35 + 1e-6, 35 - 1e-6},
    };
    for (const auto& c : cases) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellTVaporInCondenser = c.tv;
        d.ShellTSubcooledCondenser = c.ts;
        d.ShellFlowRate = MissingValue;
        d.Capacity = 3000000;
        d.PlateFlowRate = MissingValue;
        CondenserHeatBalance();
        // The expected flow is computed with the moved temperatures and a tolerance of 1e-12, so
        // using the unmoved ends would fail the check.
        EXPECT_NEAR(Num(d.ShellFlowRate), 3000000 / EnthalpyChange(c.tvUsed, 35, c.tsUsed), 1e-12)
            << c.what;
        EXPECT_EQ(Num(d.ShellTVaporInCondenser), c.tv) << c.what << ": the element is not changed";
        EXPECT_EQ(Num(d.ShellTSubcooledCondenser), c.ts) << c.what << ": the element is not changed";
    }
}

// Each pass makes one of the three refrigerant temperatures missing and checks both directions of
// the refrigerant balance. Neither may read an enthalpy or record an error.
TEST(CondenserHeatBalance, NoEnthalpyIsReadAtAMissingTemperature) {
    const char* what[] = {"a missing condensing temperature", "a missing vapour inlet temperature",
                          "a missing subcooled temperature"};
    for (int k = 0; k < 3; ++k) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        if (k == 0) d.ShellCondTemp = MissingValue;
        if (k == 1) d.ShellTVaporInCondenser = MissingValue;
        if (k == 2) d.ShellTSubcooledCondenser = MissingValue;
        d.Capacity = MissingValue;
        d.ShellFlowRate = 0.25;
        CondenserHeatBalance();
        EXPECT_EQ(Num(d.Capacity), MissingValue) << what[k] << ": no duty from the refrigerant flow";
        EXPECT_FALSE(ErrorRecorded(4)) << what[k];
        d.Capacity = 300000;
        d.ShellFlowRate = MissingValue;
        d.PlateFlowRate = MissingValue;
        CondenserHeatBalance();
        EXPECT_EQ(Num(d.ShellFlowRate), MissingValue) << what[k] << ": no refrigerant flow from the duty";
        // 300000 / (5 · 4180) ≈ 14.354 kg/s. The plate side still completes, because it needs no
        // refrigerant temperature.
        EXPECT_DOUBLE_EQ(Num(d.PlateFlowRate), 300000.0 / (5 * 4180)) << what[k]
                                                                      << ": the plate side is balanced all the same";
    }
}

// Medium −1 leaves no refrigerant table. The flow of 14.35 kg/s would otherwise let the balance
// complete the outlet, so the outlet staying missing shows that the error stops the balance.
TEST(CondenserHeatBalance, ARunTimeErrorRecords104AndKeepsThePlateTemperatures) {
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.ShellMediumNo = -1;  // no refrigerant table
    d.PlateOutletTemp = MissingValue;
    d.PlateFlowRate = 14.35;
    CondenserHeatBalance();
    EXPECT_TRUE(ErrorRecorded(4));
    EXPECT_EQ(Num(d.PlateOutletTemp), MissingValue);
}

// A check fails when the condensing temperature is below either plate temperature, or when the
// plate outlet is below the inlet. A missing value skips only the comparisons that need it.
TEST(CheckRefrigerantTemperatures, ACondensersRefrigerantCondensesAboveTheWarmingPlateSide) {
    struct Case {
        const char* what;
        double tc, pi, po;
        bool fails;
    };
    const double X = MissingValue;
    const Case cases[] = {
        {"a plausible condenser", 35, 25, 30, false},
        {"Tc at the plate outlet", 30, 25, 30, false},
        {"Tc below the plate outlet", 29, 25, 30, true},
        {"Tc below the plate inlet", 24, 25, X, true},
        {"the plate side cools", 35, 30, 25, true},
        {"equal plate temperatures (a duty that rounds to nothing)", 35, 25, 25, false},
        {"the plate side cooling by a hundredth", 35, 25, 24.99, true},
        {"a missing outlet is no temperature to compare (a rating without result)", 35, 25, X, false},
        {"nor is a missing inlet", 35, X, 30, false},
        {"nor a missing condensing temperature", X, 25, 30, false},
        {"a stated outlet above the condensing temperature", 35, X, 36, true},
    };
    for (const auto& c : cases) {
        LoadAmmoniaCondenser();
        TransferData& d = dravomant::Run().Transfer;
        d.ShellCondTemp = c.tc;
        d.PlateInletTemp = c.pi;
        d.PlateOutletTemp = c.po;
        // The check gets the condensing-temperature element and the plausibility rule it applies.
        // Its result shows only as error 104.
        CheckRefrigerantTemperatures(d.ShellCondTemp, StatedCondenserTemperaturesPlausible);
        EXPECT_EQ(ErrorRecorded(4), c.fails) << c.what;
    }
}

TEST(CondenserDesignation, SizePatternPlatesPassesAndOneShellPass) {
    // The blanks that DecimalText puts in the counts pass through unchanged.
    EXPECT_EQ(CondenserDesignation(" 3", 1, " 24", " 1"), " 3KK- 24/ 1/ 1");
    EXPECT_EQ(ReplaceText(CondenserDesignation(" 3", 1, " 24", " 1"), " ", ""), "3KK-24/1/1");
    // The shell-pass figure is 1 even with three plate passes: "9TZ-120/3/1".
    EXPECT_EQ(ReplaceText(CondenserDesignation(" 9", 4, " 120", " 3"), " ", ""), "9TZ-120/3/1");
    EXPECT_EQ(ReplaceText(CondenserDesignation(" 3", 7, " 24", " 1"), " ", ""), "3-24/1/1") << "no pattern letters";
}

// The driver on the run state: what it does around its solvers, whatever they find.
class CondenserDriver : public ::testing::Test {
protected:
    // The capacity is set in kW, as the input is read. The driver works in watts and converts
    // back, as the capacity test below checks.
    void SetUp() override {
        LoadAmmoniaCondenser();
        dravomant::Run().Transfer.Capacity = 300;  // kW, as read
    }
};

// With the fixture's condensing temperature of 35 °C, the missing vapour temperature becomes 135
// °C and is written back.
TEST_F(CondenserDriver, AMissingVapourTemperatureIsTheCondensingTemperaturePlus100) {
    TransferData& d = dravomant::Run().Transfer;
    d.ShellTVaporInCondenser = MissingValue;
    RunOnValuesAsRead(RunCondenserDuty);
    EXPECT_EQ(Num(d.ShellTVaporInCondenser), 135);
}

// Operation 2 with a given plate count is a rating. The condensing temperature is solved, and the
// vapour temperature follows it by 100 K.
TEST_F(CondenserDriver, ARatingWithoutVapourTemperatureStatesItAtTheCondensingTemperatureItFinds) {
    TransferData& d = dravomant::Run().Transfer;
    d.Operation = 2;
    d.PlateNumberOfPlates = 60;
    d.ShellCondTemp = MissingValue;
    d.ShellTVaporInCondenser = MissingValue;
    RunOnValuesAsRead(RunCondenserDuty);
    ASSERT_GT(Num(d.PlateNumberOfPlates), 0);
    EXPECT_NEAR(Num(d.ShellTVaporInCondenser), Num(d.ShellCondTemp) + 100, 1e-9)
        << "the condensing temperature found + 100 K, written back";
}

// A capacity of 500 kW in gives 500 kW out, with no scaling left over. When the capacity is
// missing, there is no design, 0 plates and error 3.
TEST_F(CondenserDriver, TheCapacityGoesInAsWattsAndComesBackAsKilowatts) {
    dravomant::Run().Transfer.Capacity = 500;
    RunOnValuesAsRead(RunCondenserDuty);
    EXPECT_EQ(Num(dravomant::Run().Transfer.Capacity), 500);
    LoadAmmoniaCondenser();
    TransferData& d = dravomant::Run().Transfer;
    d.Capacity = MissingValue;
    RunOnValuesAsRead(RunCondenserDuty);
    EXPECT_EQ(Num(d.Capacity), MissingValue) << "a capacity still missing stays out of the answer";
    EXPECT_EQ(Num(d.PlateNumberOfPlates), 0);
    EXPECT_TRUE(ErrorRecorded(3));
}

// Against the fixture's 35 °C, an outlet of 33.5 °C leaves exactly 1.5 K and passes, 33.51 °C
// leaves less and records error 105, and 30 °C is well clear.
TEST_F(CondenserDriver, Error105WhenTheCondensingTemperatureIsWithin15KOfThePlateOutlet) {
    struct Case {
        double outlet;
        bool tooClose;
    };
    const Case cases[] = {{33.5, false}, {33.51, true}, {30, false}};
    for (const auto& c : cases) {
        LoadAmmoniaCondenser();
        dravomant::Run().Transfer.Capacity = 300;
        dravomant::Run().Transfer.PlateOutletTemp = c.outlet;
        RunOnValuesAsRead(RunCondenserDuty);
        EXPECT_EQ(ErrorRecorded(5), c.tooClose) << "plate outlet " << c.outlet;
    }
}

// An inlet nozzle of DN 250 needs more plates than the design chose. Error slot 2 then holds the
// message with the minimum, formatted by NumberToText after "( ".
TEST_F(CondenserDriver, Error102CarriesTheMinimumPlateCount) {
    TransferData& d = dravomant::Run().Transfer;
    d.ShellDnInlet = 250;  // a pipe of 273 mm needs more than 100 plates of pack
    RunOnValuesAsRead(RunCondenserDuty);
    const double minimum = Num(d.MinNbOfPlates);
    ASSERT_GT(minimum, Num(d.PlateNumberOfPlates));
    EXPECT_EQ(dravomant::RunErrors().Slots[2].AsText(),
              "Minimum number of plates less than construction requirement ( " + NumberToText(minimum) + ")");
}

// The fixture's default nozzles record no error 102. If the design found no plates, which happens
// without the superheat tables, there is nothing to check and the test is skipped.
TEST_F(CondenserDriver, NozzlesThePackCanCarryRecordNo102) {
    RunOnValuesAsRead(RunCondenserDuty);
    TransferData& d = dravomant::Run().Transfer;
    const double plates = Num(d.PlateNumberOfPlates);
    if (plates == 0) GTEST_SKIP() << "no design without the superheated-vapour tables";
    EXPECT_FALSE(ErrorRecorded(2)) << "the DN 25 nozzles need fewer plates";
}

}  // namespace
}  // namespace dravomant::testing

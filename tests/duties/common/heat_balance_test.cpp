// Heat balance of a liquid duty (completion of the process values, unrounded)
// and the plausibility check of its temperatures.
#include "base/error_list.h"
#include "duties/common/heat_balance.h"

#include <optional>

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"

namespace dravomant {
namespace {

// Marks a value as not given. The balance completes only such values, and what no rule can reach
// keeps this value.
constexpr double M = MissingValue;

// The eight quantities the balance reads and writes, with capacity in W. Per the cases, hotSide 1
// means the plate side is hot, 2 the shell side, and a missing value is taken as plate side hot.
struct Values {
    double hotSide;
    double capacityW;
    double plateIn, plateOut, shellIn, shellOut;
    double plateFlow, shellFlow;
};

// Fixes cp at 4190 J/(kg·K) on the plate side and 4180 on the shell side, so each expected value
// can be worked by hand. For example, 3 kg/s × 4190 = 12570 W/K.
void Load(const Values& v) {
    ResetRun();
    // Message texts are loaded so that CheckLiquidTemperatures' error slot carries the text the
    // last test compares.
    SetMessageTexts();
    TransferData& d = Run().Transfer;
    d.HotSide = v.hotSide;
    d.Capacity = v.capacityW;
    d.PlateInletTemp = v.plateIn;
    d.PlateOutletTemp = v.plateOut;
    d.ShellInletTemp = v.shellIn;
    d.ShellOutletTemp = v.shellOut;
    d.PlateFlowRate = v.plateFlow;
    d.ShellFlowRate = v.shellFlow;
    d.PlateSpecHeat = 4190;
    d.ShellSpecHeat = 4180;
}

// Returns the cells in Values' order through Num, so a value left missing compares equal to M.
Values Read() {
    const TransferData& d = Run().Transfer;
    return {Num(d.HotSide),        Num(d.Capacity),        Num(d.PlateInletTemp), Num(d.PlateOutletTemp),
            Num(d.ShellInletTemp), Num(d.ShellOutletTemp), Num(d.PlateFlowRate),  Num(d.ShellFlowRate)};
}

// In the hot-side capacity case, 3 × 4190 × (80 − 60) = 251400 W. The cold outlet then follows as
// 20 + 251400 / 12540 ≈ 40.05. With only the hot flow missing, the capacity comes from the cold
// side instead: 3 × 4180 × (40 − 20) = 250800 W.
TEST(LiquidHeatBalance, CompletesWhatTheBalanceAllows) {
    struct Case {
        const char* what;
        Values given;
        Values expected;
    };
    // Hand values: 250 kW over 3 kg/s of cp 4190 (12570 W/K) is 19.889 K, over 3 kg/s of cp 4180
    // (12540 W/K) 19.936 K. What the balance completes stays unrounded.
    const Case cases[] = {
        {"flows, inlets and capacity give both outlets", {1, 250000, 80, M, 20, M, 3, 3},
         {1, 250000, 80, 80 - 250000.0 / 12570, 20, 20 + 250000.0 / 12540, 3, 3}},
        {"the shell side hot: its outlet falls", {2, 250000, 20, M, 80, M, 3, 3},
         {2, 250000, 20, 20 + 250000.0 / 12570, 80, 80 - 250000.0 / 12540, 3, 3}},
        {"a missing Hot_side means the plate side is hot", {M, 250000, 80, M, 20, M, 3, 3},
         {M, 250000, 80, 80 - 250000.0 / 12570, 20, 20 + 250000.0 / 12540, 3, 3}},
        {"four temperatures and the capacity give both flows", {1, 250000, 80, 60, 20, 40, M, M},
         {1, 250000, 80, 60, 20, 40, 250000.0 / (20 * 4190), 250000.0 / (20 * 4180)}},
        {"capacity from the hot side; the cold outlet only in the second pass", {1, M, 80, 60, 20, M, 3, 3},
         {1, 251400, 80, 60, 20, 20 + 251400.0 / 12540, 3, 3}},
        {"capacity from the hot side, not checked against the cold side", {1, M, 80, 60, 20, 30, 3, 3},
         {1, 251400, 80, 60, 20, 30, 3, 3}},
        {"capacity from the cold side when the hot flow is missing", {1, M, 80, M, 20, 40, M, 3},
         {1, 250800, 80, M, 20, 40, M, 3}},
        {"a hot inlet completed backwards from its outlet", {1, 250000, M, 60, 20, 40, 3, M},
         {1, 250000, 60 + 250000.0 / 12570, 60, 20, 40, 3, 250000.0 / (20 * 4180)}},
        {"given temperatures, flows and capacity stay as given", {1, 250000.5, 80.004, 60.006, 20, 40, 1.125, 2.375},
         {1, 250000.5, 80.004, 60.006, 20, 40, 1.125, 2.375}},
        {"a cold inlet completed backwards from its outlet", {1, 250000, 80, 60, M, 40, M, 3},
         {1, 250000, 80, 60, 40 - 250000.0 / 12540, 40, 250000.0 / (20 * 4190), 3}},
        {"a small given flow stays; the outlets it gives unrounded", {1, 1000, 80, M, 20, M, 0.006, 3},
         {1, 1000, 80, 80 - 1000 / (0.006 * 4190), 20, 20 + 1000.0 / 12540, 0.006, 3}},
        {"a flow completed from given values with more decimals", {2, 100000, 20.004, 39.996, 80.006, 59.994, M, M},
         {2, 100000, 20.004, 39.996, 80.006, 59.994, 100000 / ((39.996 - 20.004) * 4190),
          100000 / ((80.006 - 59.994) * 4180)}},
        {"a change below half a hundredth of a kelvin is completed as it is", {1, 1000, 80, M, 20, M, 1e5, 3},
         {1, 1000, 80, 80 - 1000 / (1e5 * 4190), 20, 20 + 1000.0 / 12540, 1e5, 3}},
        {"what no rule can complete stays missing", {1, M, 80, M, 20, M, 3, M},
         {1, M, 80, M, 20, M, 3, M}},
    };
    // Capacity, temperatures and flows are compared within a few units in the last place, so
    // completed values must match the unrounded hand formulas. HotSide is not compared.
    for (const auto& c : cases) {
        Load(c.given);
        LiquidHeatBalance();
        const Values got = Read();
        EXPECT_DOUBLE_EQ(got.capacityW, c.expected.capacityW) << c.what;
        EXPECT_DOUBLE_EQ(got.plateIn, c.expected.plateIn) << c.what;
        EXPECT_DOUBLE_EQ(got.plateOut, c.expected.plateOut) << c.what;
        EXPECT_DOUBLE_EQ(got.shellIn, c.expected.shellIn) << c.what;
        EXPECT_DOUBLE_EQ(got.shellOut, c.expected.shellOut) << c.what;
        EXPECT_DOUBLE_EQ(got.plateFlow, c.expected.plateFlow) << c.what;
        EXPECT_DOUBLE_EQ(got.shellFlow, c.expected.shellFlow) << c.what;
    }
}

// Both cases divide by zero and must surface as RunTimeError rather than a completed value.
TEST(LiquidHeatBalance, ImpossibleArithmeticReachesTheDriver) {
    // The hot flow from equal hot temperatures divides by zero.
    Load({1, 250000, 80, 80, 20, 40, M, M});
    // Equal hot temperatures give a flow of 250000 / (0 × 4190).
    EXPECT_THROW(LiquidHeatBalance(), RunTimeError);
    // An outlet over a zero flow.
    Load({1, 250000, 80, M, 20, 40, 0, 3});
    // A zero plate flow gives an outlet of 80 − 250000 / (0 × 4190).
    EXPECT_THROW(LiquidHeatBalance(), RunTimeError);
}

// The refrigerant duties' balance, with a refrigerant that exchanges 1 MJ/kg: each rule follows
// the way the plate stream changes (a condenser's cooling medium warms, an evaporator's liquid
// cools), and each duty's completed capacity keeps its own order of products to the last digit:
// 7 K at 2.98 kg/s and 4190 J/(kg·K) is (7 · 2.98) · 4190 = 87403.4 W the condenser's way and
// (2.98 · 4190) · 7, one unit in the last place more, the evaporator's.
TEST(RefrigerantHeatBalance, EachRuleFollowsTheWayThePlateStreamChanges) {
    // The heat per kg the supplied function returns, so a refrigerant flow is capacity / kHeat,
    // for example 87403.4 / 1e6 = 0.0874034 kg/s.
    static constexpr double kHeat = 1e6;  // J/kg
    const double condenserProduct = (7 * 2.98) * 4190;
    const double evaporatorProduct = (2.98 * 4190) * 7;
    // If both orders gave the same double, the capacity cases could not show which order each duty
    // uses, so the test stops here.
    ASSERT_NE(condenserProduct, evaporatorProduct) << "the cases tell the two orders apart";
    // The plate temperature change: 87403.4 W over 2.98 × 4190 = 12486.2 W/K, which is 7 K.
    const double shift = 87403.4 / (2.98 * 4190);
    constexpr PlateStreamChange W = PlateStreamChange::Warms;
    constexpr PlateStreamChange C = PlateStreamChange::Cools;
    struct Case {
        const char* what;
        PlateStreamChange plate;
        // pi and po are the plate inlet and outlet, q the capacity in W, mp the plate flow and ms
        // the refrigerant (shell) flow.
        double pi, po, q, mp, ms;  // given (M for missing)
        double expPi, expPo, expQ, expMp, expMs;
    };
    const Case cases[] = {
        {"a condenser's outlet", W, 25, M, 87403.4, 2.98, 1, 25, 25 + shift, 87403.4, 2.98, 1},
        {"an evaporator's outlet", C, 32, M, 87403.4, 2.98, 1, 32, 32 - shift, 87403.4, 2.98, 1},
        {"a condenser's inlet", W, M, 32, 87403.4, 2.98, 1, 32 - shift, 32, 87403.4, 2.98, 1},
        {"an evaporator's inlet", C, M, 25, 87403.4, 2.98, 1, 25 + shift, 25, 87403.4, 2.98, 1},
        {"a condenser's capacity", W, 25, 32, M, 2.98, 1, 25, 32, condenserProduct, 2.98, 1},
        {"an evaporator's capacity", C, 32, 25, M, 2.98, 1, 32, 25, evaporatorProduct, 2.98, 1},
        {"a condenser's plate flow", W, 25, 32, 87403.4, M, 1, 25, 32, 87403.4, 87403.4 / (7 * 4190.0), 1},
        {"an evaporator's plate flow", C, 32, 25, 87403.4, M, 1, 32, 25, 87403.4, 87403.4 / (7 * 4190.0), 1},
        {"a condenser's capacity from the refrigerant flow, then its outlet", W, 25, M, M, 2.98, 0.0874034, 25,
         25 + kHeat * 0.0874034 / (2.98 * 4190), kHeat * 0.0874034, 2.98, 0.0874034},
        {"an evaporator's refrigerant flow", C, 32, 25, 87403.4, 2.98, M, 32, 25, 87403.4, 2.98, 87403.4 / kHeat},
    };
    for (const auto& c : cases) {
        // Shell temperatures are loaded as missing, because only the plate side, the capacity and
        // both flows enter these rules.
        Load({1, c.q, c.pi, c.po, M, M, c.mp, c.ms});
        RefrigerantHeatBalance(c.plate, [] { return std::optional<double>(kHeat); });
        const TransferData& d = dravomant::Run().Transfer;
        EXPECT_DOUBLE_EQ(Num(d.PlateInletTemp), c.expPi) << c.what;
        EXPECT_DOUBLE_EQ(Num(d.PlateOutletTemp), c.expPo) << c.what;
        // The capacity must match exactly, since the expected values differ only in their last
        // place.
        EXPECT_EQ(Num(d.Capacity), c.expQ) << c.what << ": to the last digit";
        EXPECT_DOUBLE_EQ(Num(d.PlateFlowRate), c.expMp) << c.what;
        EXPECT_DOUBLE_EQ(Num(d.ShellFlowRate), c.expMs) << c.what;
        // None of these completions may raise the error held in slot 4.
        EXPECT_TRUE(IsBlank(RunErrors().Slots[4])) << c.what;
    }
}

// Slot 4 receives "Incorrect Input Values" when a side both warms and cools, both sides cool, or
// the outlets cross the other inlet. A hot outlet equal to the cold inlet is accepted. Comparisons
// that need a missing temperature are skipped, and Hot_side does not fix the orientation.
TEST(CheckLiquidTemperatures, AHotSideThatCoolsAndAColdSideThatWarms) {
    struct Case {
        const char* what;
        double hotSide, plateIn, plateOut, shellIn, shellOut;
        bool incorrect;
    };
    const Case cases[] = {
        {"plate side hot", 1, 80, 60, 20, 40, false},
        {"shell side hot", 2, 20, 40, 80, 60, false},
        {"either orientation passes whatever Hot_side says", 2, 80, 60, 20, 40, false},
        {"the plate side warms and cools at once", 1, 80, 90, 20, 40, true},
        {"temperature cross: cold outlet above hot inlet", 1, 80, 60, 20, 85, true},
        // A rating may solve an outlet to within the printed hundredth of the other inlet.
        {"hot outlet equal to the cold inlet", 1, 80, 20, 20, 40, false},
        {"hot outlet below the cold inlet", 1, 80, 19.99, 20, 40, true},
        {"a missing temperature is no temperature to compare (a rating without result)", 1, 80, M, 20, 40, false},
        {"the temperatures that are stated still cross", 1, 80, M, 20, 85, true},
        // The same with the shell side hot.
        {"the shell side warms and cools at once", 2, 20, 40, 80, 90, true},
        {"temperature cross: cold outlet above the shell inlet", 2, 20, 85, 80, 60, true},
        {"shell outlet equal to the plate inlet", 2, 20, 40, 80, 20, false},
        {"shell outlet below the plate inlet", 2, 20, 40, 80, 19.99, true},
        {"both sides cool", 2, 20, 10, 80, 60, true},
    };
    for (const auto& c : cases) {
        // Capacity and flows stay fixed, so only the temperatures decide. An empty slot text means
        // no error was raised.
        Load({c.hotSide, 250000, c.plateIn, c.plateOut, c.shellIn, c.shellOut, 3, 3});
        CheckLiquidTemperatures();
        EXPECT_EQ(dravomant::RunErrors().Slots[4].AsText(), c.incorrect ? "Incorrect Input Values" : "") << c.what;
    }
}

}  // namespace
}  // namespace dravomant

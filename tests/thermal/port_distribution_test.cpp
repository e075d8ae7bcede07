/*
 * Checks PortDistributionDrop, which marches the flow channel by channel along the inlet and
 * outlet ports and bisects for the split. The result is compared with the plain channel friction
 * drop plus one port velocity head for each turn between passes. The helpers fix plate size 5,
 * plate type 1 and water, so each case varies only the plates, passes, port diameter, arrangement
 * and mass flow. The PortStep tests rebuild one step of the march by hand for the U and Z
 * arrangements. The gas channel law is checked for its width, its flow and the combinations where
 * it throws.
 */
#include "thermal/port_distribution.h"

#include <array>

#include <gtest/gtest.h>

#include <cmath>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/channel_flow.h"

namespace dravomant {
namespace {

constexpr double kMu = 0.001, kRho = 1000;  // water

// Plate-side friction coefficients of size 5, plate type 1.
void SetSize5Friction() {
    // Only the two friction coefficients are set on a freshly reset run; these are all that the
    // liquid channel law of this size reads in these tests.
    ResetRun();
    dravomant::Run().PlateTurbulentFriction = 0.248;
    dravomant::Run().PlateLaminarFriction = 6.2;
}

// Size 5 and plate type 1 are fixed here. Passing MissingValue as allowedKPa always makes the full
// march run.
double Model(double allowedKPa, double plates, double passes, double portDiameter, double arrangement,
             double massFlow, double kind = 2) {
    return PortDistributionDrop(dravomant::Run(), allowedKPa, kind, 5, 1, plates, passes, 0.556, portDiameter, 0.0042, arrangement,
                                massFlow, kMu, kRho);
}

double PlainDrop(double plates, double passes, double massFlow) {
    return ChannelFrictionDrop(dravomant::Run(), 5, massFlow, plates, passes, 1, 1, kMu, kRho);
}

// This is one velocity head, half of rho times v squared, where v is the volume flow over the port
// cross-section. For 5 kg/s through 105 mm: 0.005 m³/s over 0.00866 m² gives 0.577 m/s, which
// gives about 167 Pa.
double PortHead(double massFlow, double portDiameter) {
    const double v = massFlow / kRho / ((Pi / 4) * portDiameter * portDiameter);
    return 0.5 * kRho * v * v;
}

struct PortCase {
    const char* name;
    double plates, passes, portDiameter, arrangement, massFlow;
    double expected;
};

// 5 kg/s of water through a 55 mm port, where the distribution along the ports raises the drop
// above the plain channel drop. The values follow the march and bisection step by step; a march
// with one channel more or less gives a result several percent away.
TEST(PortDistributionDrop, MarchesAndArrangements) {
    // The arrangement code is 1 for U, 2 for Z and 3 for split. The relative tolerance of 1e-9
    // catches a single step more or less in the march.
    const PortCase cases[] = {
        {"U, 24.5 channels: 24 steps", 51, 1, 0.055, 1, 5, 10923.019700621466},
        {"U, 25.5 channels: 26 steps", 53, 1, 0.055, 1, 5, 9776.035895104285},
        {"split, 24 channels: 13 steps with half the flow", 50, 1, 0.03, 3, 5, 14168.460842673636},
        {"Z: last inlet-port pressure minus first outlet-port pressure", 51, 1, 0.055, 2, 5, 14591.064958613015},
        {"Z with two passes", 100, 2, 0.055, 2, 5, 27181.93041637369},
        {"U with three passes", 150, 3, 0.055, 1, 5, 34947.03777226332},
    };
    for (const auto& c : cases) {
        // The run is reset before each case, so one march cannot leave state behind for the next.
        SetSize5Friction();
        const double got = Model(MissingValue, c.plates, c.passes, c.portDiameter, c.arrangement, c.massFlow);
        EXPECT_NEAR(got, c.expected, 1e-9 * c.expected) << c.name;
        // With these narrow ports the march result must lie above the plain drop plus the turn
        // heads. Otherwise the model would have taken the plain branch.
        EXPECT_GT(got, PlainDrop(c.plates, c.passes, c.massFlow) +
                           (c.passes - 1) * PortHead(c.massFlow, c.portDiameter))
            << c.name << ": the port difference exceeds the plain drop";
    }
}

TEST(PortDistributionDrop, PassTurnHeadsOnThePlainDrop) {
    SetSize5Friction();
    // A wide port: the plain drop wins and each turn between passes adds one port velocity head.
    const double plain = PlainDrop(100, 2, 5);
    // At 105 mm the port terms are small enough that the plain drop is returned with one added
    // head for the single turn between two passes.
    EXPECT_NEAR(Model(MissingValue, 100, 2, 0.105, 1, 5), plain + PortHead(5, 0.105), 1e-9 * plain);
    EXPECT_NEAR(Model(MissingValue, 50, 1, 0.105, 1, 5), PlainDrop(50, 1, 5), 1e-9 * plain) << "one pass, no head";
    EXPECT_NEAR(Model(MissingValue, 150, 3, 0.105, 3, 5), PlainDrop(150, 3, 5) + 2 * PortHead(5, 0.105),
                1e-9 * plain)
        << "three passes, two heads of the whole flow, also in the split arrangement";
}

TEST(PortDistributionDrop, EarlyReturnAboveThousandTimesTheAllowedDrop) {
    SetSize5Friction();
    const double plain1 = PlainDrop(50, 1, 5), plain2 = PlainDrop(100, 2, 5);
    // This is a precondition of the test: with an allowed drop of 5, the early return needs a
    // plain drop above 1000 times that, which is 5000.
    ASSERT_GT(plain1, 5000.0);
    EXPECT_DOUBLE_EQ(Model(5, 50, 1, 0.055, 1, 5), plain1) << "no march";
    EXPECT_DOUBLE_EQ(Model(5, 100, 2, 0.055, 1, 5), plain2) << "and no pass-turn loss";
    EXPECT_GT(Model(MissingValue, 50, 1, 0.055, 1, 5), plain1) << "in rating the march always runs";
}

// The gas case uses kind 1 with size 3, which gives no plain drop. With two passes only one turn
// head is left: 0.1 kg/s at density 1.2 through 55 mm is about 35.1 m/s, or about 738 Pa.
TEST(PortDistributionDrop, WithoutFlowOrPlainDrop) {
    SetSize5Friction();
    EXPECT_EQ(Model(MissingValue, 50, 1, 0.055, 1, 0), 0.0) << "zero flow: 19 marches without channel flow";
    EXPECT_EQ(Model(MissingValue, 50, 1, 0.055, 2, 0), 0.0) << "the same in Z";
    // A gas on the plate side forms no plain drop: U gives the pass-turn losses alone.
    EXPECT_NEAR(PortDistributionDrop(dravomant::Run(), MissingValue, 1, 3, 1, 100, 2, 0.3, 0.055, 0.0042, 1, 0.1, 0.000018, 1.2),
                0.5 * 1.2 * std::pow(0.1 / 1.2 / ((Pi / 4) * 0.055 * 0.055), 2), 1e-9);
}

// The five results of a step in the order inlet-port flow, outlet-port flow, inlet-port
// pressure, outlet-port pressure, channel flow (index 1 to 5).
std::array<double, 6> Slots(const dravomant::PortStepResult& r) {
    // Slot 0 is padding that is never checked, so the slot numbers match the 1-to-5 order of the
    // comment above.
    return {0, r.inletFlow, r.outletFlow, r.inletPressure, r.outletPressure, r.channelFlow};
}

TEST(PortStep, UStepDrivesByTheInletPressure) {
    SetSize5Friction();
    const double area = (Pi / 4) * 0.055 * 0.055;
    const auto s = Slots(
        PortStep(PortStepKind::U, dravomant::Run(), 2, 5, 1, 0.556, 0.055, 0.0042, 1, 0.005, 0.005, 10000, 0, kMu, kRho));
    // The expected channel flow comes from the liquid channel law at a drop of 12000 and is turned
    // into a volume flow by dividing by the density. Both port flows then lose that same q.
    const double q = LiquidChannelFlowFromDrop(dravomant::Run(), 5, 12000, 1, 1, kMu, kRho) / kRho;
    EXPECT_DOUBLE_EQ((s[5]), q);
    EXPECT_DOUBLE_EQ((s[1]), 0.005 - q);
    EXPECT_DOUBLE_EQ((s[2]), 0.005 - q);
    const double vIn = 0.005 / area, vAfter = (0.005 - q) / area;
    // The inlet-port pressure changes by 0.75·rho times the difference in squared port velocity
    // before and after the channel takes its flow.
    EXPECT_NEAR((s[3]), 10000 - 0.75 * kRho * (vIn * vIn - vAfter * vAfter), 1e-9);
    EXPECT_EQ((s[4]), 0.0) << "equal port flows keep the outlet-port pressure";
}

TEST(PortStep, ZStepGathersIntoTheOutletPort) {
    SetSize5Friction();
    const double area = (Pi / 4) * 0.055 * 0.055;
    const double q1 = 0.000001, q2 = 0.005, p1 = 10000, p2 = -200;
    const auto s =
        Slots(PortStep(PortStepKind::Z, dravomant::Run(), 2, 5, 1, 0.556, 0.055, 0.0042, 1, q1, q2, p1, p2, kMu, kRho));
    const double vIn = q1 / area, vOut = q2 / area;
    // In Z the driving drop is the port pressure difference plus half of rho times the outlet-port
    // squared velocity minus the inlet-port one. The channel flow q from it adds to the first flow
    // and is taken from the second.
    const double driving = (p1 - p2) + 0.5 * kRho * (vOut * vOut - vIn * vIn);
    const double q = LiquidChannelFlowFromDrop(dravomant::Run(), 5, driving, 1, 1, kMu, kRho) / kRho;
    const double vInAfter = (q1 + q) / area, vOutAfter = (q2 - q) / area;
    EXPECT_DOUBLE_EQ((s[5]), q);
    EXPECT_DOUBLE_EQ((s[1]), q1 + q);
    EXPECT_DOUBLE_EQ((s[2]), q2 - q);
    EXPECT_NEAR((s[3]), p1 + 0.75 * kRho * (vInAfter * vInAfter - vIn * vIn), 1e-9);
    EXPECT_NEAR((s[4]), p2 + 0.75 * kRho * (vOut * vOut - vOutAfter * vOutAfter), 1e-9);
}

TEST(PortStep, AFailingGasStepLeavesZeros) {
    ResetRun();
    const ValueCell plateType4 = 4, size14 = 14;
    // Plate type 4 in size 3 and size 14 with type 1 are the combinations that make
    // GasChannelFlowFromDropFixed throw below. PortStep returns all five slots as zero instead of
    // throwing.
    for (const auto& [size, type] : {std::pair<ValueCell, ValueCell>{3, plateType4}, {size14, 1}}) {
        const auto s = Slots(
            PortStep(PortStepKind::U, dravomant::Run(), 1, size, 1, 0.3, 0.055, 0.0042, type, 0.005, 0.005, 100, 0,
                     0.000018, 1.2));
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(s[slot], 0.0) << "slot " << slot;
    }
}

TEST(GasChannelLaw, WidthAndFlow) {
    EXPECT_DOUBLE_EQ(Num(GasChannelWidth(3)), 0.2);
    EXPECT_DOUBLE_EQ(Num(GasChannelWidth(6)), 0.2 * 666 / 300);
    EXPECT_TRUE(GasChannelWidth(14).IsEmpty());
    // The expected flow is the velocity sqrt(dp / (12·width·rho)) times 0.0042, times half the
    // width, times rho. For a drop of 100 and width 0.2 the velocity is about 5.89, which gives
    // about 0.00297.
    const double w = std::sqrt(100 / (12 * 0.2 * 1.2));
    EXPECT_NEAR(GasChannelFlowFromDropFixed(3, 0.3, 0.055, 0.0042, 1, 100, 1.2), w * 0.0042 * 0.2 / 2 * 1.2, 1e-15);
    EXPECT_THROW(GasChannelFlowFromDropFixed(3, 0.3, 0.055, 0.0042, 4, 100, 1.2), RunTimeError);
    EXPECT_THROW(GasChannelFlowFromDropFixed(14, 0.3, 0.055, 0.0042, 1, 100, 1.2), RunTimeError);
}

}  // namespace
}  // namespace dravomant

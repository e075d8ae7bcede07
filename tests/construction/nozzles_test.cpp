/*
 * Checks the nozzle catalogue lookups keyed by DN (index, pipe outside diameter, bore and label),
 * the per-size nozzle limits, and the velocity and shell-nozzle selection built on them. Lookups
 * return an empty cell for unlisted sizes, except the pipe diameter, which returns empty text, so
 * taking Num of it fails with TypeMismatch. Velocity divides the volume flow by the bore area, so
 * a missing bore or a zero density becomes DivisionByZero. Selection walks the candidates up to
 * the size's largest shell nozzle and returns the first one whose velocity does not exceed the
 * allowed value.
 */
#include "construction/nozzles.h"

#include <gtest/gtest.h>

#include <string>

#include "properties/medium.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

// NozzlePipeOd marks unlisted sizes with empty text rather than an empty cell, so the check needs
// both the type and the content.
bool IsEmptyText(const ValueCell& cell) { return cell.IsText() && cell.RawText().empty(); }

class NozzleTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRun(); }
};

TEST_F(NozzleTest, SizeIndexRunsDn20To600ThenDn700) {
    EXPECT_EQ(Num(NozzleSizeIndex(20)), 1);
    EXPECT_EQ(Num(NozzleSizeIndex(600)), 17);
    EXPECT_EQ(Num(NozzleSizeIndex(700)), 18) << "DN 700 follows DN 600 on the index axis";
    // DN 800 and 1000 have bores and labels but no place on the index axis.
    for (const double dn : {800.0, 1000.0, 15.0, 0.0, 99.0}) {
        EXPECT_TRUE(NozzleSizeIndex(dn).IsEmpty()) << "DN " << dn;
    }
    EXPECT_TRUE(NozzleSizeIndex(ValueCell()).IsEmpty());
}

TEST_F(NozzleTest, PipeOdIsTheEmptyTextForUnlistedSizes) {
    EXPECT_EQ(Num(NozzlePipeOd(250)), 273);
    EXPECT_EQ(Num(NozzlePipeOd(500)), 508);
    EXPECT_EQ(Num(NozzlePipeOd(700)), 711.2);
    for (const double dn : {800.0, 1000.0, 0.0, 15.0}) {
        EXPECT_TRUE(IsEmptyText(NozzlePipeOd(dn))) << "DN " << dn;
    }
    EXPECT_TRUE(IsEmptyText(NozzlePipeOd(ValueCell())));
    ExpectFailure(ErrorKind::TypeMismatch, [] { Num(NozzlePipeOd(800)); });
}

TEST_F(NozzleTest, BoreAndLabelKnowDn800And1000ButNotDn700) {
    EXPECT_TRUE(NozzleInnerDiameter(700).IsEmpty());
    EXPECT_EQ(Num(NozzleInnerDiameter(800)), 800);
    EXPECT_EQ(Num(NozzleInnerDiameter(1000)), 1003);
    EXPECT_EQ(Num(NozzleInnerDiameter(15)), 16.7);
    // Labels are six characters wide: a blank pads " DN 20", and "DN1000" drops the space before
    // the number.
    EXPECT_EQ(NozzleDnLabel(20).RawText(), " DN 20");
    EXPECT_EQ(NozzleDnLabel(100).RawText(), "DN 100");
    EXPECT_EQ(NozzleDnLabel(1000).RawText(), "DN1000");
    EXPECT_TRUE(NozzleDnLabel(700).IsEmpty());
    EXPECT_TRUE(NozzleDnLabel(15).IsEmpty());
}

TEST_F(NozzleTest, PerSizeNozzles) {
    EXPECT_EQ(Num(PlateNozzleDn(2)), 25);
    EXPECT_EQ(Num(PlateNozzleDn(14)), 300);
    EXPECT_EQ(Num(MaxShellNozzleDn(2)), 100);
    EXPECT_EQ(Num(MaxShellNozzleDn(14)), 1000);
    EXPECT_TRUE(PlateNozzleDn(8).IsEmpty());
    EXPECT_TRUE(MaxShellNozzleDn(8).IsEmpty());
    EXPECT_TRUE(MaxShellNozzleDn(3.5).IsEmpty()) << "sizes match by equality only";
}

TEST_F(NozzleTest, VelocityIsVolumeFlowOverBoreArea) {
    // 0.001 m³/s through the 107.1 mm bore of DN 100.
    EXPECT_NEAR(NozzleVelocity(100, 1, 1000), 0.111002, 1e-6);
    EXPECT_EQ(NozzleVelocity(100, 0, 1000), 0);
    // Dividing by a zero or empty density raises DivisionByZero.
    ExpectFailure(ErrorKind::DivisionByZero, [] { NozzleVelocity(100, 1, 0); });
    ExpectFailure(ErrorKind::DivisionByZero, [] { NozzleVelocity(100, 1, ValueCell()); });
    // DN 700 has no bore.
    ExpectFailure(ErrorKind::DivisionByZero, [] { NozzleVelocity(700, 1, 1000); });
    ExpectFailure(ErrorKind::TypeMismatch, [] { NozzleVelocity("abc", 1, 1000); });
}

TEST_F(NozzleTest, VelocityVariantsTakeTheSaturatedMedium) {
    const ValueCell medium = 1;
    const ValueCell temperature = 0;
    const double liquidDensity = Num(SaturatedLiquidDensity(temperature, medium));
    const double vapourVolume = Num(SaturatedVapourSpecificVolume(temperature, medium));
    EXPECT_DOUBLE_EQ(NozzleVelocityLiquid(100, 2, temperature, medium), NozzleVelocity(100, 2, liquidDensity));
    EXPECT_DOUBLE_EQ(NozzleVelocityVapour(100, 2, temperature, medium), NozzleVelocity(100, 2, 1 / vapourVolume));
}

TEST_F(NozzleTest, ShellNozzleSelection) {
    // Arguments are size, mass flow, density and allowed velocity. When no candidate passes, the
    // size's largest shell nozzle is returned.
    EXPECT_EQ(Num(SelectShellNozzleDn(3, 0, 1000, 0.2)), 25) << "a zero flow is accepted at the first candidate";
    EXPECT_EQ(Num(SelectShellNozzleDn(2, 1000, 1, 0.1)), 100) << "size 2 stops at its largest nozzle";
    EXPECT_EQ(Num(SelectShellNozzleDn(14, 1000, 1, 0.1)), 1000) << "only size 14 reaches DN 1000";
    EXPECT_TRUE(SelectShellNozzleDn(8, 1000, 1, 0.1).IsEmpty()) << "no cap for a size outside the catalogue";
    EXPECT_EQ(Num(SelectShellNozzleDn(3, 1, 1000, ValueCell())), 250)
        << "an empty allowed velocity accepts nothing before the cap";
    // A zero density fails in the first velocity computed.
    ExpectFailure(ErrorKind::DivisionByZero, [] { SelectShellNozzleDn(3, 1, 0, 1); });
}

TEST_F(NozzleTest, VelocityExactlyAtTheLimitIsAccepted) {
    // The limit is DN 32's own velocity and DN 25 is faster, so DN 32 is chosen only if a velocity
    // equal to the limit passes.
    const double limit = NozzleVelocity(32, 0.5, 1000);
    ASSERT_GT(NozzleVelocity(25, 0.5, 1000), limit);
    EXPECT_EQ(Num(SelectShellNozzleDn(5, 0.5, 1000, limit)), 32);
}

TEST_F(NozzleTest, NominalShellNozzlesAndThoseWithABore) {
    // Nominal shell nozzles match by exact DN and include 700, 800 and 1000; HasNozzleBore
    // separates DN 700, which lacks a bore.
    for (const double dn : {25., 32., 65., 600., 700., 800., 1000.}) EXPECT_TRUE(IsNominalShellNozzle(dn)) << dn;
    for (const double dn : {0., 15., 20., 24., 70., 900., 1200., 65.5, -50.}) EXPECT_FALSE(IsNominalShellNozzle(dn)) << dn;
    EXPECT_TRUE(HasNozzleBore(65));
    EXPECT_TRUE(HasNozzleBore(1000));
    EXPECT_FALSE(HasNozzleBore(700)) << "DN 700 lists a pipe but no bore";
    EXPECT_FALSE(HasNozzleBore(70));
}

}  // namespace
}  // namespace dravomant

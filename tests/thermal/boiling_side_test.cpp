// Boiling side of the evaporator: the boiling factors and their bounds, the refrigerant flow
// from the latent heat, the medium-1 temperature cap and what the size-2 law ignores.
#include "thermal/boiling_side.h"

#include <cmath>

#include <gtest/gtest.h>

#include "duties/evaporator/evaporator_fixture.h"
#include "properties/medium.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/plate_geometry.h"
#include "thermal/two_phase_pressure_drop.h"

namespace dravomant::testing {
namespace {

// Resets the shared run state and refills its plate geometry. BoilingSide reads both through
// Run(), so each test calls this first and starts from the same tables whatever an earlier test
// left.
void FreshRun() {
    ResetRun();
    FillPlateGeometry(dravomant::Run());
}

// BoilingFactor(c1, c2, low, high, q) is c1 − c2·q^0.7 held between the bounds. q = 0 gives 5.2,
// held at 4. q = 10 gives 5.2 − 0.35·5.012 ≈ 3.45, inside the bounds. q = 100 gives ≈ −3.59, held
// at 2. A negative flux throws instead of being clamped.
TEST(BoilingFactor, FallsWithHeatFluxAndIsHeldBetweenItsBounds) {
    struct Case {
        const char* what;
        double qKw;
        double expected;
    };
    // Size 3, plate type 1: c1 = 5.2, c2 = 0.35, bounds 2 and 4.
    const Case cases[] = {
        {"no heat flux: c1 held at the upper bound", 0, 4},
        {"between the bounds", 10, 5.2 - 0.35 * std::pow(10.0, 0.7)},
        {"a high flux is held at the lower bound", 100, 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BoilingFactor(5.2, 0.35, 2, 4, c.qKw), c.expected, 1e-12) << c.what;
    }
    EXPECT_THROW(BoilingFactor(5.2, 0.35, 2, 4, -1), RunTimeError) << "a negative heat flux";
}

TEST(Medium4BoilingFactor, LogLinearBetween20And35KwPerSquareMetre) {
    struct Case {
        const char* what;
        double qKw;
        double size;
        double plateType;
        double expected;
    };
    const Case cases[] = {
        {"at or below 20 kW/m² the factor is 200", 10, 3, 1, 200},
        {"20 kW/m²", 20, 3, 1, 200},
        {"halfway in ln F: sqrt(200 · 2)", 27.5, 3, 1, 20},
        {"at or above 35 kW/m² the factor is 2", 35, 3, 1, 2},
        {"beyond 35 kW/m²", 50, 3, 1, 2},
        {"size 2 is not scaled", 20, 2, 1, 200},
        {"size 4", 20, 4, 1, 200 * 4.5 / 5.2},
        {"size 5", 20, 5, 1, 200 * 4.4 / 5.2},
        {"size 6", 20, 6, 1, 200 * 4.2 / 5.2},
        {"size 7", 20, 7, 1, 200 * 4.1 / 5.2},
        {"size 9", 20, 9, 1, 200 * 2.8 / 5.2},
        {"size 14", 20, 14, 1, 200 * 2.8 / 5.2},
        {"plate type 2 boils less", 20, 3, 2, 200 * 0.8},
        {"size and type together", 35, 5, 2, 2 * 4.4 / 5.2 * 0.8},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Medium4BoilingFactor(c.qKw, c.size, c.plateType), c.expected, 1e-9) << c.what;
    }
}

// The factor is 1 at and below a size's first velocity, falls with velocity and is held between
// 0.07 and 1. For size 5 the midway case, 0.7 at 14 m/s, is the mean of 1 and the 0.4 reached at
// 18 m/s.
TEST(Medium4VelocityFactor, OneAtTheFirstVelocityHeldBetween007And1) {
    struct Case {
        const char* what;
        double size;
        double velocity;
        double expected;
    };
    const Case cases[] = {
        {"size 5 at its second velocity", 5, 18, 0.4},
        {"size 5 midway", 5, 14, 0.7},
        {"size 5 far beyond: held at 0.07", 5, 30, 0.07},
        {"size 5 below its first velocity: held at 1", 5, 5, 1},
        {"size 3 at 12 m/s", 3, 12, 1},
        {"size 3 at 20 m/s", 3, 20, 0.5},
        {"size 6 at 15 m/s", 6, 15, 0.4},
        {"size 7 at 8 m/s", 7, 8, 1},
        {"size 9 at 12 m/s", 9, 12, 0.3},
        {"size 14 at 6 m/s", 14, 6, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Medium4VelocityFactor(c.size, c.velocity), c.expected, 1e-12) << c.what;
    }
}

// BoilingSide takes the enhancement, size, duty in W, plate count, plate type, evaporating
// temperature cell, superheat in K and medium, in that order. Its flow is the duty over the
// enthalpy rise, which with no superheat is the latent heat alone.
TEST(BoilingSide, RefrigerantFlowIsTheDutyOverTheEnthalpyRise) {
    FreshRun();
    // A ValueCell rather than a double, because BoilingSide may write a capped temperature back
    // into it.
    ValueCell te = -10;
    const double latent = LatentHeat(-10, 2);
    // ASSERT stops the test here if the table gave no plausible latent heat, since the divisions
    // below would then compare nothing useful.
    ASSERT_GT(latent, 150000) << "refrigerant 2 evaporates with about 210 kJ/kg at -10 °C";
    const auto saturated = BoilingSide(dravomant::Run(), 1, 4, 150000, 166, 1, te, 0, 2);
    EXPECT_NEAR(saturated.refrigerantFlow, 150000 / latent, 1e-12);

    // Superheated vapour leaves with h'' + superheat · cp''.
    const double cpVapour = Num(SaturatedVapourSpecificHeat(-10, 2));
    const auto superheated = BoilingSide(dravomant::Run(), 1, 4, 150000, 166, 1, te, 5, 2);
    EXPECT_NEAR(superheated.refrigerantFlow, 150000 / (latent + 5 * cpVapour), 1e-12);
}

// The two-phase model gets the flow BoilingSide found, and the vapour viscosity and density read
// at the evaporating temperature, the density being one over the saturated vapour's specific
// volume.
TEST(BoilingSide, PressureDropIsTheTwoPhaseModelAtTheSaturatedVapour) {
    FreshRun();
    ValueCell te = -10;
    const auto r = BoilingSide(dravomant::Run(), 1, 4, 150000, 166, 1, te, 0, 2);
    const double vapourViscosity = Num(SaturatedVapourViscosity(-10, 2));
    const double vapourDensity = 1 / Num(SaturatedVapourSpecificVolume(-10, 2));
    EXPECT_DOUBLE_EQ(r.pressureDrop,
                     TwoPhasePressureDrop(dravomant::Run(), 4, r.refrigerantFlow, 166, 1, 1, 2, vapourViscosity, vapourDensity));
    EXPECT_GT(r.pressureDrop, 0);
}

TEST(BoilingSide, FilmCoefficientIsOfTheOrderOfBoilingRefrigerants) {
    FreshRun();
    ValueCell te = -10;
    const auto r = BoilingSide(dravomant::Run(), 1, 4, 150000, 166, 1, te, 0, 2);
    EXPECT_GT(r.filmCoefficient, 500);
    EXPECT_LT(r.filmCoefficient, 20000);
}

// An enhancement of 1.4 multiplies the film coefficient by exactly 1.4 while flow and drop stay
// bit for bit the same, so it enters nowhere else.
TEST(BoilingSide, EnhancementScalesOnlyTheFilmCoefficient) {
    FreshRun();
    ValueCell te = -10;
    const auto plain = BoilingSide(dravomant::Run(), 1, 4, 150000, 166, 1, te, 0, 2);
    const auto enhanced = BoilingSide(dravomant::Run(), 1.4, 4, 150000, 166, 1, te, 0, 2);
    EXPECT_NEAR(enhanced.filmCoefficient / plain.filmCoefficient, 1.4, 1e-12);
    EXPECT_EQ(enhanced.refrigerantFlow, plain.refrigerantFlow);
    EXPECT_EQ(enhanced.pressureDrop, plain.pressureDrop);
}

// On size 2, 60 plates and 20 kW, plate type 3, plate type 1 and an enhancement of 1.4 all give
// one film coefficient, so neither argument reaches the size-2 law.
TEST(BoilingSide, Size2UsesOneLawForEveryPlateTypeAndNoEnhancement) {
    FreshRun();
    ValueCell te = -10;
    const double film = BoilingSide(dravomant::Run(), 1, 2, 20000, 60, 3, te, 0, 2).filmCoefficient;
    EXPECT_DOUBLE_EQ(BoilingSide(dravomant::Run(), 1, 2, 20000, 60, 1, te, 0, 2).filmCoefficient, film);
    EXPECT_DOUBLE_EQ(BoilingSide(dravomant::Run(), 1.4, 2, 20000, 60, 3, te, 0, 2).filmCoefficient, film);
}

// A memo of the saturated state changes no figure: the trials of one evaporating temperature
// read it once, and another temperature or medium reads its own.
TEST(BoilingSide, AMemoOfTheSaturatedStateGivesTheFiguresOfTheStateItself) {
    FreshRun();
    struct Trial {
        double evapTemp;  // °C
        int medium;
        double duty;  // W
        double plates;
    };
    // The sixth trial repeats the first after other temperatures and a medium change. This shows
    // whether the memo kept only the latest state or mixed media. 130 °C of medium 1 is capped to
    // 100 °C and must agree with the 100 °C trial after it.
    const Trial trials[] = {
        {-10, 2, 150000, 166}, {-10, 2, 120000, 120}, {-5, 2, 150000, 166}, {-5, 1, 150000, 166},
        {-5, 1, 80000, 60},    {-10, 2, 150000, 166}, {130, 1, 50000, 80}, {100, 1, 50000, 80},
    };
    // One memo serves all eight trials, while each second call goes without one, so every memo
    // reading is compared with a fresh one.
    BoilingStateMemo memo;
    for (const Trial& t : trials) {
        // Separate cells, since each call may write the capped temperature into its own.
        ValueCell withMemo = t.evapTemp, without = t.evapTemp;
        const auto a = BoilingSide(dravomant::Run(), 1, 4, t.duty, t.plates, 1, withMemo, 0, t.medium, &memo);
        const auto b = BoilingSide(dravomant::Run(), 1, 4, t.duty, t.plates, 1, without, 0, t.medium);
        EXPECT_EQ(a.filmCoefficient, b.filmCoefficient) << t.evapTemp << " °C, medium " << t.medium;
        EXPECT_EQ(a.refrigerantFlow, b.refrigerantFlow) << t.evapTemp << " °C, medium " << t.medium;
        EXPECT_EQ(a.pressureDrop, b.pressureDrop) << t.evapTemp << " °C, medium " << t.medium;
        EXPECT_EQ(Num(withMemo), Num(without)) << "the cap is written back with a memo too";
    }
}

TEST(BoilingSide, Medium1BoilsAt100DegreesAtMostAndTheCapIsWrittenBack) {
    FreshRun();
    ValueCell hot = 105;
    ValueCell atCap = 100;
    // Medium 1 at 105 °C is computed as at 100 °C, and the caller's cell reads 100 afterwards.
    const auto capped = BoilingSide(dravomant::Run(), 1, 3, 50000, 40, 1, hot, 0, 1);
    EXPECT_EQ(Num(hot), 100);
    EXPECT_EQ(capped.filmCoefficient, BoilingSide(dravomant::Run(), 1, 3, 50000, 40, 1, atCap, 0, 1).filmCoefficient);

    ValueCell otherMedium = 105;
    // The call may throw. Only the cell's value afterwards is checked, so the catch keeps a throw
    // from failing the test.
    try {
        BoilingSide(dravomant::Run(), 1, 3, 50000, 40, 1, otherMedium, 0, 2);
    } catch (const RunTimeError&) {
        // Far beyond its table refrigerant 2 may fail; its temperature is not capped either way.
    }
    EXPECT_EQ(Num(otherMedium), 105);
}

// The flow an evaporator's refrigerant nozzles are chosen for before any plate count is tried:
// the boiling side's own flow, the same at every plate count and size.
TEST(BoilingRefrigerantFlow, IsTheBoilingSidesFlowAtEveryPlateCount) {
    FreshRun();
    struct Case {
        const char* what;
        double duty;     // W
        double te;       // °C
        double superheat;
        int medium;
        double size, plates, plateType;
    };
    const Case cases[] = {
        {"150 kW of refrigerant 2 at -10 °C, 4KK-166", 150000, -10, 0, 2, 4, 166, 1},
        {"the same duty on 26 plates of size 2", 150000, -10, 0, 2, 2, 26, 3},
        {"5 K of superheat", 150000, -10, 5, 2, 4, 166, 1},
        {"50 kW of ammonia at 2 °C, 3TT-40", 50000, 2, 0, 1, 3, 40, 2},
    };
    // BoilingRefrigerantFlow takes only duty, temperature, superheat and medium. Each case must
    // equal exactly the flow BoilingSide gives for some size, plate count and plate type.
    for (const Case& c : cases) {
        ValueCell te = c.te;
        // A second cell, because BoilingSide may rewrite its temperature while
        // BoilingRefrigerantFlow leaves te as it is.
        ValueCell trialTe = c.te;
        const double flow = BoilingRefrigerantFlow(c.duty, te, c.superheat, c.medium);
        EXPECT_EQ(flow, BoilingSide(dravomant::Run(), 1, c.size, c.duty, c.plates, c.plateType, trialTe, c.superheat,
                                    c.medium)
                            .refrigerantFlow)
            << c.what;
    }
    // The worked example: 150 kW over the latent heat of refrigerant 2 at -10 °C.
    ValueCell te = -10;
    // The band 0.695 to 0.705 kg/s means a latent heat of about 212.8 to 215.8 kJ/kg. The next
    // line then demands the division itself, bit for bit.
    EXPECT_NEAR(BoilingRefrigerantFlow(150000, te, 0, 2), 0.70, 0.005);
    EXPECT_EQ(BoilingRefrigerantFlow(150000, te, 0, 2), 150000 / LatentHeat(-10, 2));
}

TEST(BoilingRefrigerantFlow, Medium1BoilsAt100DegreesAtMost) {
    FreshRun();
    // The cells are const: BoilingRefrigerantFlow caps medium 1 at 100 °C without writing back,
    // unlike BoilingSide.
    const ValueCell hot = 105;
    const ValueCell atCap = 100;
    const double capped = BoilingRefrigerantFlow(50000, hot, 0, 1);
    EXPECT_EQ(Num(hot), 105) << "the caller's temperature stays";
    EXPECT_EQ(capped, BoilingRefrigerantFlow(50000, atCap, 0, 1));
    ValueCell otherMedium = 105;
    try {
        BoilingRefrigerantFlow(50000, otherMedium, 0, 2);
    } catch (const RunTimeError&) {
        // Far beyond its table refrigerant 2 may fail; its temperature is not capped either way.
    }
    EXPECT_EQ(Num(otherMedium), 105);
}

TEST(BoilingSide, TwoPlatesLeaveNoHeatTransferArea) {
    FreshRun();
    ValueCell te = -10;
    // With two plates no area is left for the heat flux, all but the two end plates being counted,
    // and BoilingSide throws.
    EXPECT_THROW(BoilingSide(dravomant::Run(), 1, 4, 150000, 2, 1, te, 0, 2), RunTimeError);
}

}  // namespace
}  // namespace dravomant::testing

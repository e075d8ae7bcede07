// The generated process-fluid fits: the cells the published fits give are kept, the table
// has the published shape, and every fit behaves physically over its fluid's range.
#include "properties/data/process_fluid_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "properties/process_fluids/process_fluid_fits.h"

namespace dravomant {
namespace {

// Fluid and selector are 1-based: fluid 1, selector 1 is ProcessFluidFitData[0][0]. Callers must
// keep fluid within 1 to ProcessFluidCount and selector within 1 to 12.
const ProcessFluidCubic& Fit(int fluid, int selector) { return ProcessFluidFitData[fluid - 1][selector - 1]; }

// Goes through ProcessFluidProperty and unwraps it with Num, while Fit reads the table directly,
// so the tests compare the two routes.
double Property(int fluid, int selector, double x) { return Num(ProcessFluidProperty(fluid, selector, x)); }

// All four coefficients are compared exactly, so fits that differ only by a tiny residue in c1
// count as different.
bool SameCells(const ProcessFluidCubic& a, const ProcessFluidCubic& b) {
    return a.c1 == b.c1 && a.c2 == b.c2 && a.c3 == b.c3 && a.c4 == b.c4;
}

// The tables of fluids 1 to 25, 26 to 50 and 51 to 76.
struct Member {
    // Inclusive fluid numbers.
    int first, last;
};
// Together the three spans cover fluids 1 to 76 with no gap.
constexpr Member Members[] = {{1, 25}, {26, 50}, {51, 76}};

// Within each table no fit may be all zero and no two fits may be identical. Property must return
// exactly the cubic evaluated here. seen restarts for each table, so the same fit may appear in
// different tables, as it does for fluids 44 and 55.
TEST(ProcessFluidDataTest, EveryKeyReadsItsOwnFitAndNoFitIsEmptyOrRepeatedWithinATable) {
    for (const Member& member : Members) {
        std::vector<const ProcessFluidCubic*> seen;
        for (int n = member.first; n <= member.last; ++n) {
            for (int k = 1; k <= 12; ++k) {
                const ProcessFluidCubic& fit = Fit(n, k);
                // Key 100·n + 20 + k, e.g. 325 for fluid 3, selector 5; it only labels failures.
                const std::string key = std::to_string(100 * n + 20 + k);
                EXPECT_FALSE(fit.c1 == 0 && fit.c2 == 0 && fit.c3 == 0 && fit.c4 == 0) << "key " << key;
                for (const ProcessFluidCubic* other : seen) EXPECT_FALSE(SameCells(fit, *other)) << "key " << key;
                seen.push_back(&fit);
                // Selector 12's cubic is in ln x, so it is evaluated at ln(5e4) ≈ 10.82; the
                // others are evaluated at 30.
                const double x = k == 12 ? 5e4 : 30.0;
                const double X = k == 12 ? std::log(x) : x;
                // EXPECT_EQ below is bit-exact, so this grouping must round the same way as
                // ProcessFluidProperty.
                const double y = ((fit.c1 * (X * X * X) + fit.c2 * (X * X)) + fit.c3 * X) + fit.c4;
                // The cubics of selectors 1, 3 and 7 give logarithms, so their results are
                // exponentiated.
                const double expected = k == 1 || k == 3 || k == 7 ? std::exp(y) : y;
                EXPECT_EQ(Property(n, k, x), expected) << "key " << key;
            }
        }
    }
}

// Fluid 1 "1-Butene" and fluid 76 "Water" as published, selectors 1 to 12.
constexpr ProcessFluidCubic Butene[12] = {
    {2.962365E-07, -0.00013453091, 0.037051399, 11.756243},
    {2.423617E-07, -0.0024062496, -1.28583, 627.38651},
    {-3.584144E-07, 0.00012137678, -0.03425035, -1.1821926},
    {-0.05187713, 1.1075315, -1012.0494, 387182.5},
    {-1.055446E-07, 0.041417866, 4.1872921, 2328.161},
    {0.0007144784, -0.038155834, 5.0052072, 1503.6664},
    {-1.684353E-07, 5.7238113E-05, -0.009911432, -8.6368989},
    {3.518154E-14, -7.4886414E-12, 2.8716779E-08, 6.9745929E-06},
    {-1.055446E-10, 1.4178662E-06, -0.00051270791, 0.12116098},
    {3.557244E-11, 2.6445626E-07, 6.741199E-05, 0.012570226},
    {5.604605E-10, 7.8206213E-08, -0.00012910154, 0.015246414},
    {0.474208, -13.875984, 156.40372, -691.5518},
};
constexpr ProcessFluidCubic Water[12] = {
    {2.270502e-07, -0.00018456017, 0.066656089, 6.4895202},
    {-5.861633e-08, -0.0025090155, -0.1815281, 1001.9695},
    {-2.351386e-07, 0.00018068451, -0.063114933, 5.2535049},
    {-0.01570744, 1.51129, -2490.2456, 2505163.2},
    {1.158695e-07, 0.0158998, -1.7003952, 4218.9523},
    {0.0001485568, -0.041402851, 4.8662161, 1770.1223},
    {-1.340326e-07, 9.4342865e-05, -0.025948801, -6.4000659},
    {8.302947e-16, -3.4203185e-13, 3.9458012e-08, 8.0181969e-06},
    {1.589952e-10, -6.6401468e-06, 0.0017775336, 0.56988222},
    {-2.220729e-11, 3.5123734e-07, 2.0491486e-05, 0.01803295},
    {-1.691476e-10, -9.1146454e-09, -0.00016739605, 0.076155423},
    {0.2337302, -5.2792194, 56.462873, -208.39618},
};

TEST(ProcessFluidDataTest, PublishedFitsAreKeptExactly) {
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(SameCells(Fit(1, k), Butene[k - 1])) << "fluid 1, selector " << k;
        EXPECT_TRUE(SameCells(Fit(76, k), Water[k - 1])) << "fluid 76, selector " << k;
    }
}

// Nineteen published fits are straight lines c3·x + c4: c3 and c4 must stay exact, while c1 and c2
// must be nonzero but smaller than 1e-17. Three parabolas likewise keep only a tiny nonzero c1.
TEST(ProcessFluidDataTest, PublishedLinesKeepTheirSlopeAndConstantOverResidues) {
    struct Line {
        int fluid, selector;
        double c3, c4;
    };
    const Line lines[] = {
        {5, 9, -0.0002, 0.165},  {6, 10, 8E-05, 0.0097},   {15, 8, 2E-08, 5.3E-06}, {18, 2, -2, 1515},
        {18, 5, 1.2, 927},       {22, 2, -0.8, 1139},      {28, 8, 3e-08, 7.8e-06}, {32, 9, -0.0003, 0.132},
        {33, 9, -0.0005, 0.236}, {36, 8, 2e-08, 5.9e-06},  {46, 10, 8e-05, 0.0097}, {48, 9, -0.0005, 0.164},
        {49, 5, 1.5, 1168},      {51, 8, 2e-08, 5.6e-06},  {52, 8, 2e-08, 6.4e-06}, {58, 2, -1.7, 1655},
        {62, 8, 3e-08, 7.8e-06}, {63, 9, -0.0004, 0.17},   {65, 8, 2e-08, 5.3e-06},
    };
    for (const Line& line : lines) {
        const ProcessFluidCubic& fit = Fit(line.fluid, line.selector);
        const std::string where = "fluid " + std::to_string(line.fluid) + ", selector " + std::to_string(line.selector);
        EXPECT_EQ(fit.c3, line.c3) << where;
        EXPECT_EQ(fit.c4, line.c4) << where;
        for (double residue : {fit.c1, fit.c2}) {
            EXPECT_NE(residue, 0) << where;
            EXPECT_LT(std::fabs(residue), 1e-17) << where;
        }
    }
    for (const auto& [fluid, selector] : {std::pair{9, 5}, std::pair{9, 9}, std::pair{23, 5}}) {
        EXPECT_NE(Fit(fluid, selector).c1, 0) << "parabola of fluid " << fluid << ", selector " << selector;
        EXPECT_LT(std::fabs(Fit(fluid, selector).c1), 1e-17);
    }
}

// Fluid 54 keeps a whole-number c4 in selector 4, the same c3 in selectors 5 and 6, and an exact
// zero c3 in selector 7. Three fluid pairs share a line's slope and constant but not its residues.
TEST(ProcessFluidDataTest, WholeNumberAndSharedCells) {
    EXPECT_EQ(Fit(54, 4).c4, 386952);
    EXPECT_EQ(Fit(54, 5).c3, 9.1428571);
    EXPECT_EQ(Fit(54, 6).c3, 9.1428571);
    EXPECT_EQ(Fit(54, 7).c3, 0);
    for (int k : {8, 10}) EXPECT_TRUE(SameCells(Fit(44, k), Fit(55, k))) << "o-xylene carries m-xylene's selector " << k;
    for (const auto& [a, b, k] : {std::tuple{6, 46, 10}, std::tuple{15, 65, 8}, std::tuple{28, 62, 8}}) {
        EXPECT_EQ(Fit(a, k).c3, Fit(b, k).c3);
        EXPECT_EQ(Fit(a, k).c4, Fit(b, k).c4);
        EXPECT_NE(Fit(a, k).c1, Fit(b, k).c1) << "fluids " << a << " and " << b << ": residues differ";
        EXPECT_NE(Fit(a, k).c2, Fit(b, k).c2) << "fluids " << a << " and " << b << ": residues differ";
    }
}

// The range a fluid's fits hold over [°C]: 0 to 100 °C for fluids 1 to 25, for the others
// from where their saturation temperature fit gives 10 kPa to where it gives 1 MPa.
std::pair<double, double> RangeOf(int fluid) {
    // Above fluid 25 the range is only as sound as selector 12, so
    // EveryFitBehavesPhysicallyOverItsRange asserts low < high before sampling.
    if (fluid <= 25) return {0.0, 100.0};
    return {Property(fluid, 12, 1e4), Property(fluid, 12, 1e6)};
}

// Where selector 1 gives the pressure [Pa], by bisection.
double TemperatureAt(int fluid, double pressure) {
    // Assumes selector 1 rises with temperature: a middle whose pressure is below the target
    // becomes the new low. 200 halvings of 1273 K go far below double resolution.
    double low = -273.0, high = 1000.0;
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        (Property(fluid, 1, middle) < pressure ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

// 201 points split each range into 200 equal steps, e.g. 0.5 K for fluids 1 to 25.
constexpr int GridPoints = 201;

// These three fluids are spared the falling check on selector 4 below.
bool IsCarboxylicAcid(int fluid) { return fluid == 5 || fluid == 33 || fluid == 64; }

// Samples selectors 1 to 11 at each grid point. Selectors 2, 8, 9, 10 and 11 must stay positive;
// 1, 8 and 10 must rise strictly and 2, 3, 4, 7 and 11 must fall strictly between neighbouring
// points, except as noted.
TEST(ProcessFluidDataTest, EveryFitBehavesPhysicallyOverItsRange) {
    for (int n = 1; n <= ProcessFluidCount; ++n) {
        const auto [low, high] = RangeOf(n);
        ASSERT_LT(low, high) << "fluid " << n;
        for (int k = 1; k <= 11; ++k) {
            const std::string where = "fluid " + std::to_string(n) + ", selector " + std::to_string(k);
            // previous is read only when i > 0, so its starting 0 is never compared.
            double previous = 0;
            double previousT = low;
            for (int i = 0; i < GridPoints; ++i) {
                const double t = low + (high - low) * i / (GridPoints - 1);
                const double value = Property(n, k, t);
                // The heat capacities and the latent heat: HeatCapacitiesAndLatentHeatsStayPositive.
                if (k == 2 || k == 8 || k == 9 || k == 10 || k == 11) {
                    EXPECT_GT(value, 0) << where << " at " << t << " °C";
                }
                if (i > 0) {
                    const bool rises = k == 1 || k == 8 || k == 10;
                    // The latent heat of the carboxylic acids, whose vapour is partly dimerised,
                    // passes a maximum; fluid 54's liquid viscosity turns at 0 °C (its c3 = 0).
                    const bool falls = k == 2 || k == 3 || (k == 4 && !IsCarboxylicAcid(n)) || k == 11 ||
                                       (k == 7 && (n != 54 || previousT >= 0));
                    if (rises) {
                        EXPECT_GT(value, previous) << where << " rises, at " << t << " °C";
                    }
                    if (falls) {
                        EXPECT_LT(value, previous) << where << " falls, at " << t << " °C";
                    }
                }
                previous = value;
                // previousT feeds fluid 54's exception: selector 7 must fall only on steps that
                // start at or above 0 °C.
                previousT = t;
            }
        }
    }
}

// The published fits give negative vapour heat capacities (fluid 27 about -6,739 J/(kg·K) at
// -90 °C) and latent heats that cross zero; these fits keep the latent heat (selector 4) and
// both heat capacities (5, 6) positive over every fluid's range.
TEST(ProcessFluidDataTest, HeatCapacitiesAndLatentHeatsStayPositive) {
    // Samples selectors 4, 5 and 6 over every range. Each point where a published fit goes
    // negative must give a positive selector 6 and lie at or above the range's low end.
    for (int n = 1; n <= ProcessFluidCount; ++n) {
        const auto [low, high] = RangeOf(n);
        for (int k : {4, 5, 6}) {
            for (int i = 0; i < GridPoints; ++i) {
                const double t = low + (high - low) * i / (GridPoints - 1);
                EXPECT_GT(Property(n, k, t), 0) << "fluid " << n << ", selector " << k << " at " << t << " °C";
            }
        }
    }
    const struct {
        int fluid;
        double t;
        const char* published;
    } negativeWherePublished[] = {
        {27, -90.0, "ethane: about -6,739 J/(kg·K)"},
        {27, -73.7, "ethane: negative below -73.7 °C"},
        {50, -44.3, "n-butane: negative below -44.3 °C"},
    };
    for (const auto& row : negativeWherePublished) {
        EXPECT_GT(Property(row.fluid, 6, row.t), 0) << row.published;
        EXPECT_GE(row.t, RangeOf(row.fluid).first) << "inside the fluid's range";
    }
}

// The published vapour heat capacities fall in places (fluid 49 from 1,156 J/(kg·K) at 5.2 °C to
// 101 at 115.8 °C, fluid 62) or pass a maximum inside the range (fluids 2, 3, 6, 7, 13, 52, 65);
// the saturated vapour's heat capacity of these fits rises over every fluid's range.
TEST(ProcessFluidDataTest, VapourHeatCapacityRisesOverEachRange) {
    // Selector 6 must rise strictly from each grid point to the next, so a flat step fails.
    for (int n = 1; n <= ProcessFluidCount; ++n) {
        const auto [low, high] = RangeOf(n);
        double previous = Property(n, 6, low);
        for (int i = 1; i < GridPoints; ++i) {
            const double t = low + (high - low) * i / (GridPoints - 1);
            const double value = Property(n, 6, t);
            EXPECT_GT(value, previous) << "fluid " << n << " at " << t << " °C";
            previous = value;
        }
    }
}

// Selector 1's pressure at t must map back through selector 12 to within 2 K of t and rise
// strictly along the grid. At 101325 Pa selector 12 is compared with the bisected inverse, to 1,
// 1.52 or 4.5 K depending on the table.
TEST(ProcessFluidDataTest, SaturationTemperatureInvertsSaturationPressure) {
    for (int n = 1; n <= ProcessFluidCount; ++n) {
        const auto [low, high] = RangeOf(n);
        // -1e300 lets the first comparison pass for any finite result.
        double previous = -1e300;
        for (int i = 0; i < GridPoints; ++i) {
            const double t = low + (high - low) * i / (GridPoints - 1);
            const double pressure = Property(n, 1, t);
            const double back = Property(n, 12, pressure);
            EXPECT_NEAR(back, t, 2.0) << "fluid " << n << " at " << t << " °C";
            EXPECT_GT(back, previous) << "fluid " << n << ": selector 12 rises with the pressure";
            previous = back;
        }
        const double limit = n <= 25 ? 1.0 : n <= 50 ? 1.52 : 4.5;
        EXPECT_NEAR(Property(n, 12, 101325), TemperatureAt(n, 101325), limit) << "fluid " << n << " at 101325 Pa";
    }
}

}  // namespace
}  // namespace dravomant

/*
 * Computes the vapour velocity through the evaporator demister and the velocity the demister
 * allows, beside table and threshold rules for media, pressure classes and design temperatures.
 * DemisterVelocities takes the width from the size table and the vapour density from the saturated
 * specific volume, uses the shorter of plate pack and outlet span as length, then picks the
 * Medium::Ammonia formula or the surface-tension formula. The other functions are look-ups over
 * constant tables with no shared state, callable in any order.
 */
#include "construction/demister.h"

#include <array>

#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Width of the demister flow area by size, mm; no other size has a demister width.
struct DemisterWidthRow {
    // Matched by exact equality against Num(size), so a fractional or unlisted size finds no row.
    double size;
    double widthMm;
};

//                                                       size  width mm
inline constexpr std::array<DemisterWidthRow, 6> kDemisterWidth = {{
    {2, 220},
    {3, 250},
    {4, 300},
    {5, 460},
    {6, 540},
    {7, 640},
}};

// Demister width of a size in mm, 0 for a size without one.
double DemisterWidthMm(const ValueCell& size) {
    const double value = Num(size);
    for (const DemisterWidthRow& row : kDemisterWidth) {
        if (row.size == value) return row.widthMm;
    }
    // A 0 width makes the flow area 0 in DemisterVelocities, which then fails there as a division
    // by zero.
    return 0;
}

// Lowest evaporating temperature [°C] by medium code 1..14.
//                                                  medium: 1    2    3   4    5    6     7    8    9   10   11   12    13   14
inline constexpr std::array<double, 14> kMinEvaporatingTemperature = {-60, -60, -60, 0,   -60, -60, -130,
                                                                      -80, -70, -70, -70, -70, -140, -60};

// Limit argument that media 1..12 hand to the temperature range test.
//                                               medium: 1   2   3  4   5   6   7   8   9  10  11  12
inline constexpr std::array<double, 12> kMediumRangeLimit = {9, 13, 12, 1, 10, 15, 11, 14, 16, 18, 17, 19};

// Fixed temperature ranges [°C] of media 13 and 14.
inline constexpr double kMedium13Lowest = -140, kMedium13Highest = -60;
inline constexpr double kMedium14Lowest = -60, kMedium14Highest = 70;

// Empirical constant of the demister load of media other than 1: 1.8 · 1.77 · 0.017^(1/3) ≈ 0.8192.
double DemisterLoadConstant() { return 1.8 * 1.77 * Pow(0.017, 1.0 / 3.0); }

}  // namespace

double AllowedDemisterVelocityMedium1(const ValueCell& size, double liquidDensity, double vapourDensity) {
    // k steps at size 5 inclusive, so every size from 5 on, 14 included, takes 0.72; with the
    // header's densities size 5 gives 1.2567 / 0.72 · 0.5 ≈ 0.873 instead of 0.967.
    const double k = Num(size) >= 5 ? 0.72 : 0.65;
    return Pow(Div(liquidDensity - vapourDensity, vapourDensity), 0.5) / 12.82 / k * 0.5;
}

double AllowedDemisterVelocityByTension(double surfaceTension, double liquidDensity, double vapourDensity) {
    // Example: σ = 0.02, ρ' = 650, ρ'' = 2.5 give load = 9.81 · 0.02 · 647.5 / 6.25 ≈ 20.33, whose
    // fourth root 2.123 times 0.8192 is about 1.74 m/s.
    const double load = Div(9.81 * surfaceTension * (liquidDensity - vapourDensity), Pow(vapourDensity, 2));
    return Checked(DemisterLoadConstant() * Pow(load, 0.25));
}

ValueCell DemisterVelocities(const ValueCell& size, const ValueCell& outletDn, const ValueCell& outlets,
                             const ValueCell& pitchMm, const ValueCell& plates, const ValueCell& massFlow,
                             const ValueCell& temperature, const MediumId& medium, double& velocityOut,
                             double& allowedOut) {
    const double widthMm = DemisterWidthMm(size);
    const double vapourDensity = Div(1.0, Num(SaturatedVapourSpecificVolume(temperature, medium)));

    // The demister spans the shorter of the plate pack and the length the outlets serve.
    const double outletLengthM = Num(outlets) * (Num(outletDn) + 600) / 1000;
    // Example: two DN 100 outlets serve 2 · 700 / 1000 = 1.4 m, while 100 plates at 2.83 mm span
    // 0.283 m, so the pack length 0.283 m is used.
    const double packLengthM = Num(pitchMm) * Num(plates) / 1000;
    const double lengthM = Num(MinOf(packLengthM, outletLengthM));

    const double volumeFlow = Div(Num(massFlow), vapourDensity);
    // Width in mm times length in m, over 1000, gives m²: 300 mm · 0.283 m / 1000 = 0.0849 m².
    const double velocity = Div(volumeFlow, widthMm * lengthM / 1000);
    velocityOut = StatedFigure(velocity, 2);

    double allowed = 0;
    if (Num(medium.code) == Medium::Ammonia) {
        const double liquidDensity = Num(SaturatedLiquidDensity(temperature, medium));
        allowed = AllowedDemisterVelocityMedium1(size, liquidDensity, vapourDensity);
    } else {
        const double surfaceTension = Num(SaturatedSurfaceTension(temperature, medium));
        const double liquidDensity = Num(SaturatedLiquidDensity(temperature, medium));
        allowed = AllowedDemisterVelocityByTension(surfaceTension, liquidDensity, vapourDensity);
    }
    // Unlike the vapour velocity, the allowed value gets plain half-even rounding, so an allowed
    // velocity under 0.005 m/s reads 0.
    allowedOut = RoundHalfEven(allowed, 2);
    return {};
}

double MinEvaporatingTemperature(const ValueCell& medium) {
    const int entry = JumpIndex(Num(medium), static_cast<int>(kMinEvaporatingTemperature.size()));
    // JumpIndex yields an entry from 1 to 14, so entry - 1 indexes the array from 0.
    return kMinEvaporatingTemperature[static_cast<std::size_t>(entry - 1)];
}

int PressureClassIndex(const ValueCell& size, const ValueCell& pressure) {
    const double p = Num(pressure);
    // Example: 16 bar is class 1 below size 9 but class 2 from size 9 on, where an extra step at
    // 10 bar comes first.
    if (Num(size) < 9) {
        if (p <= 16) return 1;
        if (p <= 25) return 2;
        if (p <= 40) return 3;
        return 4;
    }
    if (p <= 10) return 1;
    if (p <= 16) return 2;
    if (p <= 25) return 3;
    if (p <= 40) return 4;
    return 5;
}

ValueCell DesignTempBounds(const ValueCell& lowest, const ValueCell& highest, const ValueCell& which) {
    const double tMin = Num(lowest);
    const double tMax = Num(highest);
    // Each later test overrides the earlier one: a lowest temperature of −60 gives −80, −50 gives
    // −50, 10 gives 0.
    double lowerBound = -80;
    if (tMin >= -50) lowerBound = -50;
    if (tMin >= 0) lowerBound = 0;

    double upperBound = 400;
    // The tests run from wide to narrow, so the tightest bound at or above tMax stays: 130 gives
    // 150, 260 gives 400.
    if (tMax <= 250) upperBound = 250;
    if (tMax <= 200) upperBound = 200;
    if (tMax <= 150) upperBound = 150;
    if (tMax <= 120) upperBound = 120;
    if (tMax <= 110) upperBound = 110;

    const double selector = Num(which);
    if (selector == 1) return lowerBound;
    if (selector == 2) return upperBound;
    return {};
}

ValueCell MediumRangeValid(const ValueCell& lower, const ValueCell& upper, const ValueCell& medium) {
    ValueCell result = 1;
    const int entry = JumpIndex(Num(medium), 14);
    if (entry <= 12) {
        result = TemperatureRangeValid(lower, upper, kMediumRangeLimit[static_cast<std::size_t>(entry - 1)], 0);
    } else {
        const double lowest = entry == 13 ? kMedium13Lowest : kMedium14Lowest;
        const double highest = entry == 13 ? kMedium13Highest : kMedium14Highest;
        // Both ends are read before the test, as a text that is not a number fails either way.
        const bool belowRange = Num(lower) < lowest;
        const bool aboveRange = Num(upper) > highest;
        if (belowRange || aboveRange) result = 0;
    }
    return result;
}

}  // namespace dravomant

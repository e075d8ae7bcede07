/*
 * Computes shell-side condensation film coefficients from a plate geometry table and a saturated
 * state. Each law converts its inputs, looks up the channel geometry and builds dimensionless
 * groups in a fixed order, one guarded step at a time. Later steps read the results of earlier
 * ones, so a failed step feeds its kept value, usually 0, into everything after it. The general
 * law takes its heat-flux factor from a size-by-medium table, or uses a separate fallback law for
 * sizes the table lacks. Both laws finish through the same damping of high coefficients; no state
 * is shared between calls.
 */
#include "thermal/condensation_film.h"

#include <cmath>

#include "thermal/channel_film.h"
#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/run_error.h"
#include "base/units.h"

namespace dravomant {

namespace {

// Only half of the channel flow is counted as vapour when the vapour velocity is formed.
constexpr double kVapourQuality = 0.5;   // mean quality of the condensing vapour

// Channel gaps [m] that stand in for the hydraulic diameter in the flow area of the deep-pressed
// plate patterns: plate type 7 on size 3, plate types 7 and 9 on size 7.
constexpr double kGapType7Size3 = 0.0056;
constexpr double kGapSize7 = 0.0072;

// Coefficients of the heat-flux factor F = C0 + C1·q (q in kW/m²), held between Fmin and Fmax.
struct FluxFactorCoefficients {
    // Initialisers list fMax before fMin, so {6.5, -0.099, 5, 1} holds F between 1 and 5.
    double c0, c1, fMax, fMin;
};
// Rows: size 3; sizes 4, 5, 6, 7; sizes 9 and 14.
// Columns: medium 1; medium 9; medium 10; every other medium.
constexpr FluxFactorCoefficients kFluxFactor[3][4] = {
    {{6.5, -0.099, 5, 1}, {3.9, -0.142, 3.5, 1}, {4.3, -0.138, 3.5, 1}, {4.2, -0.153, 3.5, 1}},
    {{5.6, -0.085, 4.3, 0.9}, {3.3, -0.121, 3, 0.9}, {3.7, -0.118, 3, 0.9}, {3.6, -0.131, 3, 0.9}},
    {{4.9, -0.074, 3.7, 0.7}, {2.9, -0.106, 2.6, 0.7}, {3.2, -0.103, 2.6, 0.7}, {3.1, -0.115, 2.6, 0.7}},
};
// Sizes 6 and 7 scale C0 + C1·q before the limits, size 4 scales F after them.
constexpr double kLargePlateFluxScale = 0.9306;
constexpr double kSize4FluxScale = 1.03;

// Row of kFluxFactor for a size; -1 for a size the table does not cover.
int FluxFactorRow(double size) {
    // Exact comparisons, so a non-whole size such as 4.5 gets -1, like any unlisted size.
    if (size == 3) return 0;
    if (size == 4 || size == 5 || size == 6 || size == 7) return 1;
    if (size == 9 || size == 14) return 2;
    return -1;
}

// Column 0 for Medium::Ammonia, 1 for 9, 2 for 10; any other code, non-whole ones included, falls
// to column 3.
int FluxFactorColumn(double medium) {
    if (medium == Medium::Ammonia) return 0;
    if (medium == 9) return 1;
    if (medium == 10) return 2;
    return 3;
}

// One step of a law that never fails: when the step raises a run-time error, the value keeps
// what it had and the law goes on.
template <class Step>
void TryStep(double& value, Step&& step) {
    try {
        value = step();
    } catch (const RunTimeError&) {
    }
}

// ValueCell arithmetic of the law's clamps: held between low and high.
double HeldBetween(double value, double low, double high) {
    // MinOf is applied before MaxOf, so low wins whenever low exceeds high.
    return Num(MaxOf(MinOf(value, high), low));
}

// Medium-4 law coefficients by plate pattern.
struct Medium4Law {
    double c;              // C
    double exponent;       // n of (Re/Ja)
    double patternFactor;  // K
};

Medium4Law Medium4LawOf(double plateType) {
    if (plateType == 1 || plateType == 3 || plateType == 7) return {0.00462 * 1.6, 0.815, 1};
    return {0.00826 * 1.6, 0.737, 0.8};
}

// Size factor Fs of the medium-4 law.
double Medium4SizeFactor(double size) {
    if (size == 3 || size == 4 || size == 5) return 1;
    if (size == 6) return 0.95;
    if (size == 7) return 0.9;
    if (size == 9) return 0.774;
    if (size == 14) return 0.644;
    return 1.3;
}

}  // namespace

double CondensationHeatFluxFactor(double size, double medium, double heatFluxKw) {
    const int row = FluxFactorRow(size);
    // An uncovered size gets 0, not an error.
    if (row < 0) return 0;
    const FluxFactorCoefficients& k = kFluxFactor[row][FluxFactorColumn(medium)];
    // Example: size 7, medium 9, q 5 kW/m²: 3.3 − 0.121·5 = 2.695, times 0.9306 = 2.508, which
    // lies inside 0.9..3 and is returned unchanged.
    double factor = Checked(k.c0 + k.c1 * heatFluxKw);
    if (size == 6 || size == 7) factor *= kLargePlateFluxScale;
    if (factor > k.fMax) factor = k.fMax;
    if (factor < k.fMin) factor = k.fMin;
    if (size == 4) factor *= kSize4FluxScale;
    return factor;
}

double CondensationTemperatureFactor(double medium, double condTemp) {
    // The negated test also sends a NaN temperature to 1.
    if (medium != 1 || !(condTemp > 50)) return 1;
    // Any value below 0.7 above 60 °C is raised back to 0.7 by the hold.
    return HeldBetween(Num(LinearInterpolate(50, 60, 1, 0.7, condTemp)), 0.7, 1);
}

double DampedFilmCoefficient(double alpha, double alpha1, double alpha2) {
    // Example: α 6000 with (5000, 10000) gives f 0.9 and 5400; the 0.1 floor limits how far a very
    // high α can be cut.
    const double f = HeldBetween(Num(LinearInterpolate(alpha1, alpha2, 1, 0.5, alpha)), 0.1, 1);
    return Checked(alpha * f);
}

double CondensationCoefficient(const PlateGeometryTable& geometry, const ValueCell& sizeCell,
                               const ValueCell& plateTypeCell, double factor, double duty, double channelFlow,
                               double plates, const ValueCell& condTemp, const ValueCell& medium,
                               const SaturatedState& saturated) {
    // A failed conversion leaves 0; size 0 matches no flux-factor row and so takes the fallback
    // law.
    double size = 0, plateType = 0, mediumCode = 0;
    TryStep(size, [&] { return Num(sizeCell); });
    TryStep(plateType, [&] { return Num(plateTypeCell); });
    TryStep(mediumCode, [&] { return Num(medium); });
    // A failed geometry look-up leaves 0, and the later steps that divide by it may fail and keep
    // their own 0.
    double width = 0, dh = 0, areaPerPlate = 0;
    TryStep(width, [&] { return ChannelGeometryOf(geometry, sizeCell).width; });
    TryStep(dh, [&] { return ChannelGeometryOf(geometry, sizeCell).hydraulicDiameter; });
    TryStep(areaPerPlate, [&] { return ChannelGeometryOf(geometry, sizeCell).areaPerPlate; });

    double channelArea = 0;
    TryStep(channelArea, [&] {
        // The gap override changes only the flow area; Re_v, Bo, X and α below still use the
        // table's Dh.
        double gap = dh;
        if (size == 3 && plateType == 7) gap = kGapType7Size3;
        if (size == 7 && (plateType == 7 || plateType == 9)) gap = kGapSize7;
        return Checked(width * gap / 2);
    });
    // Medium::Ammonia ignores the factor the caller passed and uses 1.
    if (mediumCode == Medium::Ammonia) factor = 1;

    const double vapourVolume = saturated.vapourVolume;
    const double liquidDensity = saturated.liquidDensity;
    const double liquidConductivity = saturated.liquidConductivity;
    const double vapourViscosity = saturated.vapourViscosity;
    const double liquidViscosity = saturated.liquidViscosity;
    const double surfaceTension = saturated.surfaceTension;
    const double vapourEnthalpy = saturated.vapourEnthalpy;
    const double liquidEnthalpy = saturated.liquidEnthalpy;

    double vapourVelocity = 0, vapourReynolds = 0, bond = 0, condensate = 0, heatFluxKw = 0;
    TryStep(vapourVelocity, [&] { return Div(Checked(kVapourQuality * channelFlow * vapourVolume), channelArea); });
    TryStep(vapourReynolds, [&] { return Div(Checked(vapourVelocity * dh), Checked(vapourViscosity * vapourVolume)); });
    TryStep(bond, [&] { return Div(Checked(kGravity * liquidDensity * dh * dh), surfaceTension); });
    TryStep(condensate, [&] {
        // The condensate number spreads the duty over N·a, while q below uses HeatFluxArea, so the
        // two fluxes differ.
        const double flux = Div(duty, Checked(plates * areaPerPlate));  // over every plate [W/m²]
        return Div(Checked(flux * dh), Checked((vapourEnthalpy - liquidEnthalpy) * liquidViscosity));
    });
    // Divided into kW/m², the unit the flux-factor table is written in.
    TryStep(heatFluxKw, [&] { return Div(duty, HeatFluxArea(plates, areaPerPlate)) / kWPerKw; });

    double nusselt = 0;
    TryStep(nusselt, [&] {
        // The row test that picks the law keeps the 0 that CondensationHeatFluxFactor gives for
        // uncovered sizes out of Nu.
        if (FluxFactorRow(size) >= 0) {
            const double f = CondensationHeatFluxFactor(size, mediumCode, heatFluxKw);
            return Checked(factor * f * Pow(vapourReynolds, 0.3) * Pow(bond, 0.33) * Pow(condensate, 0.2));
        }
        return Checked(3.3 * std::pow(127.0 / 45.0, 0.25) * Pow(vapourReynolds, 0.25) * Pow(bond, 0.253) *
                       Pow(condensate, 0.2));
    });
    double temperatureFactor = 1;
    // Conversion of condTemp happens inside the step, so a bad temperature keeps the factor at 1.
    TryStep(temperatureFactor, [&] { return CondensationTemperatureFactor(mediumCode, Num(condTemp)); });

    double alpha = 0;
    TryStep(alpha, [&] { return Div(Checked(temperatureFactor * nusselt * liquidConductivity), dh); });
    // Damps the α of the previous step; if that step failed, α is 0 and the damping leaves it 0.
    TryStep(alpha, [&] { return DampedFilmCoefficient(alpha, 5000, 10000); });
    return alpha;
}

double Medium4PressureFactor(double pressureBar) {
    // Interpolation runs in ln p, e.g. 1.29 bar gives 0.7; a pressure that Log rejects makes this
    // step fail.
    const double factor =
        Num(LinearInterpolate(std::log(1.29), std::log(0.105), 0.7, 0.35, Log(pressureBar)));
    return HeldBetween(factor, 0.1, 1);
}

double CondensationCoefficientMedium4(const PlateGeometryTable& geometry, const ValueCell& sizeCell,
                                      const ValueCell& plateTypeCell, double channelFlow,
                                      const SaturatedState& saturated, double zoneMeanTempDiff) {
    double size = 0, plateType = 0;
    TryStep(size, [&] { return Num(sizeCell); });
    TryStep(plateType, [&] { return Num(plateTypeCell); });
    // A failed plate-type conversion leaves 0, which selects the second set of law coefficients.
    const Medium4Law law = Medium4LawOf(plateType);

    double width = 0, diameter = 0;
    TryStep(width, [&] { return ChannelGeometryOf(geometry, sizeCell).width; });
    // Unlike the general law, the override becomes the diameter of every group and of α, and
    // applies to plate type 7 only.
    TryStep(diameter, [&] {
        if (plateType == 7 && size == 3) return kGapType7Size3;
        if (plateType == 7 && size == 7) return kGapSize7;
        return ChannelGeometryOf(geometry, sizeCell).hydraulicDiameter;
    });
    double channelArea = 0;
    TryStep(channelArea, [&] { return Checked(width * diameter / 2); });

    double pressureBar = 0, pressureFactor = 0;
    // Converts the saturation pressure to bar for Medium4PressureFactor.
    TryStep(pressureBar, [&] { return saturated.pressure / kPaPerBar; });
    // The factor starts at 0, so a failed pressure step makes Nu, and with it α, 0.
    TryStep(pressureFactor, [&] { return Medium4PressureFactor(pressureBar); });
    const double sizeFactor = Medium4SizeFactor(size);

    const double liquidViscosity = saturated.liquidViscosity;
    const double liquidSpecificHeat = saturated.liquidSpecificHeat;
    const double liquidConductivity = saturated.liquidConductivity;
    const double liquidDensity = saturated.liquidDensity;
    const double vapourEnthalpy = saturated.vapourEnthalpy;
    const double liquidEnthalpy = saturated.liquidEnthalpy;
    double vapourDensity = 0;
    // Vapour density as the inverse of the saturated vapour volume.
    TryStep(vapourDensity, [&] { return Div(1, saturated.vapourVolume); });

    double latent = 0, jakob = 0, reynolds = 0, prandtl = 0;
    TryStep(latent, [&] { return Checked(vapourEnthalpy - liquidEnthalpy); });
    // A zero ΔT gives Ja 0, and Re/Ja in the Nu step then depends on how Div treats a zero
    // divisor.
    TryStep(jakob, [&] { return Div(Checked(liquidSpecificHeat * zoneMeanTempDiff), latent); });
    TryStep(reynolds, [&] { return Div(Checked(channelFlow * diameter), Checked(channelArea * liquidViscosity)); });
    TryStep(prandtl, [&] { return Div(Checked(liquidViscosity * liquidSpecificHeat), liquidConductivity); });

    double nusselt = 0;
    TryStep(nusselt, [&] {
        return Checked(law.patternFactor * pressureFactor * sizeFactor * law.c *
                       Pow(Div(reynolds, jakob), law.exponent) * Pow(prandtl, 0.33) *
                       Pow(Div(liquidDensity, vapourDensity), 0.248));
    });
    double alpha = 0;
    TryStep(alpha, [&] { return Div(Checked(nusselt * liquidConductivity), diameter); });
    TryStep(alpha, [&] {
        // Sizes 2 to 5 damp between 5000 and 10000, sizes 6 and 7 between 4000 and 8000, and sizes
        // 9 and 14 between 3500 and 6200.
        if (size < 6) return DampedFilmCoefficient(alpha, 5000, 10000);
        if (size < 9) return DampedFilmCoefficient(alpha, 4000, 8000);
        return DampedFilmCoefficient(alpha, 3500, 6200);
    });
    return alpha;
}

}  // namespace dravomant

// Dry and humid air.
#include "properties/library/moist_air.h"

#include "base/run_error.h"
#include "base/units.h"
#include "properties/library/property_code.h"
#include "properties/medium.h"

namespace dravomant {

namespace {

// Ratio of the molar masses of water and dry air in the humidity-ratio relation.
constexpr double MolarMassRatio = 0.622;
// Pressure span of the dry-air fits: 1 to 10 bar [Pa].
constexpr double FitLowPressure = 100000;
constexpr double FitPressureSpan = 900000;
// Humid-air stream of MoistAirEffectiveCp: 1 m³/h of dry air at 0 °C and 1.013 bar.
constexpr double ReferenceTemperature = 0;  // °C
constexpr double ReferencePressure = 1.013;  // bar
// Humidity ratio that stands in for dry air, so that the vapour terms stay defined.
constexpr double DryStandIn = 1e-9;
// Dew-point search: -20 °C, then steps of 0.1 K; no liquid water above 374 °C.
constexpr double DewPointStart = -20;
constexpr double DewPointStep = 0.1;
constexpr double WaterCriticalTemperature = 374;

// A cubic in t [°C], evaluated as ((c3·t³ + c2·t²) + c1·t) + c0.
struct CubicFit {
    double c3, c2, c1, c0;
};

double Evaluate(const CubicFit& fit, double t) {
    const double cubicAndSquare = Checked(Checked(fit.c3 * Pow(t, 3)) + Checked(fit.c2 * Pow(t, 2)));
    return Checked(Checked(cubicAndSquare + Checked(fit.c1 * t)) + fit.c0);
}

// Dry-air fits:                          c3               c2              c1              c0
constexpr CubicFit SpecificVolume1Bar  = {1.1133479e-22,   -7.1428571e-9,  0.0028768121,   0.78353417};   // m³/kg
constexpr CubicFit HeatCapacity1Bar    = {-1.6666667e-7,   0.00042771071,  0.01620192,     1005.917};     // J/(kg·K)
constexpr CubicFit LnViscosity1Bar     = {6.4166667e-9,    -5.7847196e-6,  0.0029836664,   -10.975837};   // ln(Pa·s)
constexpr CubicFit Conductivity1Bar    = {2.5e-11,         -4.1656607e-8,  7.9611462e-5,   0.024163408};  // W/(m·K)
constexpr CubicFit HeatCapacity10Bar   = {-1.6666667e-6,   0.0014271071,   -0.1999358,     1025.9431};    // J/(kg·K)
constexpr CubicFit LnViscosity10Bar    = {5.5e-9,          -5.3501679e-6,  0.0029168374,   -10.968395};   // ln(Pa·s)
constexpr CubicFit Conductivity10Bar   = {1.6666667e-11,   -3.4199643e-8,  7.7205237e-5,   0.024739944};  // W/(m·K)

// Value at weight f between the 1-bar value and the 10-bar value.
double AtPressureWeight(double f, double at1Bar, double at10Bar) {
    return Checked(Checked(f * Checked(at10Bar - at1Bar)) + at1Bar);
}

double WaterSaturationPressure(double t) { return Num(SaturationPressure(t, Medium::Water)); }  // Pa

}  // namespace

ValueCell DryAirProperty(const ValueCell& code, const ValueCell& tCell, const ValueCell& p) {
    const double P = Checked(Num(p) * kPaPerBar);
    const double t = Num(tCell);
    // Every fit is evaluated before the code is looked at.
    const double v1 = Evaluate(SpecificVolume1Bar, t);
    const double cp1 = Evaluate(HeatCapacity1Bar, t);
    const double mu1 = Exp(Evaluate(LnViscosity1Bar, t));
    const double k1 = Evaluate(Conductivity1Bar, t);
    const double cp10 = Evaluate(HeatCapacity10Bar, t);
    const double mu10 = Exp(Evaluate(LnViscosity10Bar, t));
    const double k10 = Evaluate(Conductivity10Bar, t);

    const double f = Checked(P - FitLowPressure) / FitPressureSpan;  // 0 at 1 bar, 1 at 10 bar
    const double specificVolume = Checked(Div(FitLowPressure, P) * v1);  // m³/kg at p

    switch (SelectedProperty(code, 4)) {
        case property_code::Density: return Div(1, specificVolume);
        case property_code::SpecificHeat: return AtPressureWeight(f, cp1, cp10);
        case property_code::Conductivity: return AtPressureWeight(f, k1, k10);
        default: return AtPressureWeight(f, mu1, mu10);  // viscosity
    }
}

ValueCell HumidityRatio(const ValueCell& t, const ValueCell& p, const ValueCell& phi) {
    const double ps = WaterSaturationPressure(Num(t));
    const double vapourPressure = Checked(Num(phi) * ps);
    const double P = Checked(Num(p) * kPaPerBar);
    if (vapourPressure > P) Raise(ErrorKind::InvalidArgument);
    return Div(Checked(MolarMassRatio * vapourPressure), Checked(P - vapourPressure));
}

ValueCell RelativeHumidity(const ValueCell& t, const ValueCell& p, const ValueCell& xCell) {
    const double ps = WaterSaturationPressure(Num(t));
    const double x = Num(xCell);
    const double vapourPressure = Div(Checked(Checked(x * Num(p)) * kPaPerBar), Checked(MolarMassRatio + x));
    const double phi = Div(vapourPressure, ps);
    if (phi > 1) return ValueCell::Int16(1);
    return phi;
}

ValueCell DewPoint(const ValueCell& p, const ValueCell& x) {
    double t = DewPointStart;
    double saturationRatio = 0;
    while (!(saturationRatio > Num(x))) {
        t = Checked(t + DewPointStep);
        if (t > WaterCriticalTemperature) Raise(ErrorKind::InvalidArgument);
        const double ps = WaterSaturationPressure(t);
        const double P = Checked(Num(p) * kPaPerBar);
        if (ps > P) Raise(ErrorKind::InvalidArgument);
        saturationRatio = Div(Checked(MolarMassRatio * ps), Checked(P - ps));
    }
    return t;
}

ValueCell DryAirMassFlow(const ValueCell& mCell, const ValueCell& xCell) {
    const double m = Num(mCell);
    const double x = Num(xCell);
    double s = Checked(x * m);
    for (int term = 0; term < 3; ++term) s = Checked(x * Checked(m - s));
    return Checked(m - s);
}

ValueCell MoistAirEffectiveCp(const ValueCell& p, const ValueCell& xCell, const ValueCell& tInCell,
                              const ValueCell& tOutCell) {
    try {
        const double x = Num(xCell) == 0 ? DryStandIn : Num(xCell);
        const double tIn = Num(tInCell);
        const double tOut = Num(tOutCell);

        const double referenceDensity =
            Num(DryAirProperty(property_code::Density, ReferenceTemperature, ReferencePressure));  // kg/m³
        const double m = Checked((1 / kSecondsPerHour) * referenceDensity);  // kg/s
        const double ma = Num(DryAirMassFlow(m, x));                          // dry air [kg/s]
        const double mw = Checked(x * ma);                                    // vapour [kg/s]

        const double tm = Checked(tIn + tOut) / 2;
        const double cpv = Num(SaturatedVapourSpecificHeat(tm, Medium::Water));        // J/(kg·K)
        const double cpa = Num(DryAirProperty(property_code::SpecificHeat, tm, p));  // J/(kg·K)

        double dt = 0;
        double waterHeat = 0;  // kW
        if (tIn > tOut) {
            dt = Checked(tIn - tOut);
            // Condensate above the saturation ratio at the outlet; at or above the boiling point
            // at p saturated air holds any amount of vapour and nothing condenses.
            double condensate = 0;  // kg/s
            if (WaterSaturationPressure(tOut) < Checked(Num(p) * kPaPerBar)) {
                const double excess = Checked(x - Num(HumidityRatio(tOut, p, 1)));
                if (excess >= 0) condensate = Checked(excess * ma);
            }
            const double latentHeat = Checked(Num(SaturatedVapourEnthalpy(tOut, Medium::Water)) -
                                              Num(SaturatedLiquidEnthalpy(tOut, Medium::Water)));  // J/kg
            const double sensible = Checked(Checked((cpv / 1000) * mw) * dt);
            waterHeat = Checked(Checked((latentHeat / 1000) * condensate) + sensible);
        } else {
            dt = Checked(tOut - tIn);
            waterHeat = Checked(Checked((cpv / 1000) * mw) * dt);
        }
        const double airHeat = Checked(Checked(cpa * ma) * dt) / 1000;  // kW
        return Checked(Div(Div(Checked(waterHeat + airHeat), m), dt) * 1000);
    } catch (const RunTimeError&) {
        return ValueCell();
    }
}

}  // namespace dravomant

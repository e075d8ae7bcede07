// Ideal gases 16 to 21 and the gas polynomials.
#include "properties/library/ideal_gases.h"

#include <array>

#include "base/run_error.h"
#include "properties/library/property_code.h"
#include "base/units.h"

namespace dravomant {

namespace {

// Absolute temperature of the polynomials [K] from t [°C].
// Reference state of the reference density: 0 °C and this pressure [bar].
constexpr double ReferencePressure = 1.013;

struct IdealGas {
    int number;
    std::array<double, 3> viscosity;     // a, b, c; µPa·s
    double referenceDensity;             // ρN at 0 °C and 1.013 bar [kg/m³]
    double molarMass;                    // M [g/mol]
    std::array<double, 4> heatCapacity;  // a, b, c, d; J/(mol·K)
    std::array<double, 4> conductivity;  // a, b, c, d; mW/(m·K)
};

// Gases 17 to 21 share one conductivity polynomial (that of nitrogen), and gas 16's
// conductivity d is 87.05: both as this table has always held them.
constexpr IdealGas IdealGases[] = {
    {16, {1.596, 34.39, -8.14}, 0.7167, 16.043, {14.434, 72.542, -14.288, -1.248}, {-1.867, 87.19, 117.8, 87.05}},
    {17, {3.044, 49.88, -10.94}, 1.2507, 28.013, {25.615, 12.431, -6.573, 1.39}, {0.3916, 98.07, -50.63, 15.02}},
    {18, {0.877, 33.93, -6.723}, 1.1708, 28, {23.71, 85.81, -56.37, 15.19}, {0.3916, 98.07, -50.63, 15.02}},
    {19, {2.209, 76.9, -21.16}, 1.6354, 37.997, {25.6, 24.55, -17.526, 4.102}, {0.3916, 98.07, -50.63, 15.02}},
    {20, {-0.564, 34.45, -0.334}, 1.453, 32.042, {19.05, 91.52, -12.18, -8.04}, {0.3916, 98.07, -50.63, 15.02}},
    {21, {-0.37, 27.26, -2.302}, 2.676, 58, {-7.91, 416, -230.1, 49.91}, {0.3916, 98.07, -50.63, 15.02}},
};

// ((a + (b/1000)·T) + (c/10^6)·T²) + (d/10^9)·T³, summed left to right.
double Cubic(double a, double b, double c, double d, double t) {
    const double T = Checked(t + kKelvinOffset);
    const double b1 = b / 1000;
    const double c1 = c / 1e6;
    const double d1 = d / 1e9;
    const double quadratic = Checked(Checked(a + Checked(b1 * T)) + Checked(c1 * Pow(T, 2)));
    return Checked(quadratic + Checked(d1 * Pow(T, 3)));
}

}  // namespace

ValueCell GasViscosityPolynomial(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& t) {
    const double T = Checked(Num(t) + kKelvinOffset);
    const double b1 = Num(b) / 1000;
    const double c1 = Num(c) / 1e6;
    return Checked(Checked(Num(a) + Checked(b1 * T)) + Checked(c1 * Pow(T, 2)));
}

ValueCell GasConductivityPolynomial(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& d,
                                    const ValueCell& t) {
    return Cubic(Num(a), Num(b), Num(c), Num(d), Num(t));
}

ValueCell GasCpPolynomial(const ValueCell& M, const ValueCell& a, const ValueCell& b, const ValueCell& c,
                          const ValueCell& d, const ValueCell& t, const ValueCell& mode) {
    const double molar = Cubic(Num(a), Num(b), Num(c), Num(d), Num(t));  // J/(mol·K)
    if (Num(mode) == 1) return molar;
    return Div(molar, Num(M));  // kJ/(kg·K)
}

ValueCell IdealGasProperty(const ValueCell& gasNo, const ValueCell& code, const ValueCell& p, const ValueCell& t) {
    const double number = Num(gasNo);
    const IdealGas* gas = nullptr;
    for (const IdealGas& candidate : IdealGases) {
        if (number == candidate.number) {
            gas = &candidate;
            break;
        }
    }
    if (gas == nullptr) return ValueCell();

    const auto& [va, vb, vc] = gas->viscosity;
    const auto& [ca, cb, cc, cd] = gas->heatCapacity;
    const auto& [ka, kb, kc, kd] = gas->conductivity;
    switch (SelectedProperty(code, 4)) {
        case property_code::Density: {
            const double atPressure = Div(Checked(gas->referenceDensity * Num(p)), ReferencePressure);
            return Div(Checked(atPressure * kKelvinOffset), Checked(Num(t) + kKelvinOffset));
        }
        case property_code::SpecificHeat:
            return Checked(Num(GasCpPolynomial(gas->molarMass, ca, cb, cc, cd, t, 2)) * 1000);
        case property_code::Conductivity:
            return Num(GasConductivityPolynomial(ka, kb, kc, kd, t)) / 1000;
        default:  // viscosity
            return Num(GasViscosityPolynomial(va, vb, vc, t)) / 1e6;
    }
}

}  // namespace dravomant

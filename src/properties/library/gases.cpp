// Gases 1 to 39 and their mixtures.
#include "properties/library/gases.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/numbers.h"
#include "base/run_error.h"
#include "properties/data/library_gases_data.h"
#include "properties/library/dense_gas_charts.h"
#include "properties/library/mixing_rules.h"
#include "properties/library/property_code.h"
#include "base/units.h"

namespace dravomant {

namespace {

// Only the density reads this: ρN is multiplied by P / DensityReferencePressure, so P = 100000 Pa
// returns ρN unscaled at 0 °C.
constexpr double DensityReferencePressure = 100000;  // [Pa], the pressure ρN is scaled from
constexpr int LastGas = 39;

// Rounds gasNo to a whole number, checks it against rows 0 to LastGas, and hands the rounded
// number back through `number` so callers can single out the empty row 0.
const GasRow& RowOf(const ValueCell& gasNo, int& number) {
    const std::int32_t rounded = ToInt32(Num(gasNo));
    if (rounded < 0 || rounded > LastGas) Raise(ErrorKind::SubscriptOutOfRange);
    number = rounded;
    return GasRows()[static_cast<std::size_t>(rounded)];
}

// The coefficients of a property. The empty row 0 computes with zeros, so that its
// critical pressure and molar mass of 0 end the calculation in a division by zero; any other
// row without a reference source for the property has no value for it.
template <std::size_t N>
std::array<double, N> CoefficientsOf(const std::optional<std::array<double, N>>& set, int number) {
    if (set) return *set;
    if (number != 0) Raise(ErrorKind::SubscriptOutOfRange);
    return {};
}

// A + (B/1000)·T + (C/10^6)·T² [+ (D/10^9)·T³], summed left to right.
double Polynomial(const double* coefficients, int terms, double T) {
    // Only terms == 4 adds the cubic term; any other count stops after the square.
    double sum = Checked(coefficients[0] + Checked(coefficients[1] / 1000 * T));
    sum = Checked(sum + Checked(coefficients[2] / 1e6 * Pow(T, 2)));
    if (terms == 4) sum = Checked(sum + Checked(coefficients[3] / 1e9 * Pow(T, 3)));
    return sum;
}

// ln Pr and Tr of the dense-gas charts; ln of a reduced pressure ≤ 0 is an invalid argument.
struct ReducedState {
    ValueCell lnPr;
    ValueCell Tr;
};

ReducedState Reduced(const GasRow& row, double T, double P) {
    const double Tr = Div(T, Checked(row.criticalTemperature + kKelvinOffset));
    const double Pr = Div(P, Checked(row.criticalPressure * kPaPerBar));  // Pc is stored in bar
    return {Log(Pr), Tr};
}

// Passes a numeric code to GasProperty, so every mixture component runs the full validation and
// lookup again.
ValueCell Component(const ValueCell& gasNo, int code, const ValueCell& t, const ValueCell& P) {
    return GasProperty(gasNo, code, t, P);
}

}  // namespace

ValueCell GasProperty(const ValueCell& gasNo, const ValueCell& code, const ValueCell& t, const ValueCell& P) {
    // Molar mass and name return before t is read, so they work for any t.
    const int property = SelectedProperty(code, property_code::Name);
    int number = 0;
    const GasRow& row = RowOf(gasNo, number);
    if (property == property_code::MolarMass) return number == 0 ? ValueCell() : ValueCell(row.molarMass);
    if (property == property_code::Name) return number == 0 ? ValueCell() : ValueCell(std::string(row.name));
    // Every branch below needs the absolute temperature, and so does the reduced state.
    const double T = Checked(Num(t) + kKelvinOffset);
    switch (property) {
        case property_code::Density: {
            if (!row.referenceDensity) Raise(ErrorKind::SubscriptOutOfRange);
            // ρN · 273.15 / T, then · P / 100000. For example, nitrogen (1.2507) at 100 °C and
            // 200000 Pa gives 1.2507 · 273.15 / 373.15 ≈ 0.9155, then · 2 ≈ 1.8311 kg/m³.
            const double atTemperature = Div(Checked(*row.referenceDensity * kKelvinOffset), T);
            return Checked(atTemperature * Num(P)) / DensityReferencePressure;
        }
        case property_code::SpecificHeat: {
            const auto coefficients = CoefficientsOf(row.heatCapacity, number);
            const double molar = Polynomial(coefficients.data(), 4, T);  // J/(mol·K)
            // J/(mol·K) · 1000 / M [kg/kmol] gives J/(kg·K). Nitrogen's 1019.19 at 0 °C
            // corresponds to about 28.55 J/(mol·K) with M = 28.013.
            return Div(Checked(molar * 1000), row.molarMass);
        }
        case property_code::Conductivity: {
            const auto coefficients = CoefficientsOf(row.conductivity, number);
            const double lowPressure = Polynomial(coefficients.data(), 4, T) / 1000;  // k0 [W/(m·K)]
            ReducedState reduced = Reduced(row, T, Num(P));
            // The factor call may lower reduced.Tr to 1 in place; that change stays in this local
            // struct and is discarded.
            return Checked(lowPressure * Num(GasConductivityPressureFactor(reduced.lnPr, reduced.Tr)));
        }
        default: {
            const auto coefficients = CoefficientsOf(row.viscosity, number);
            // The viscosity takes the three-term polynomial; the division turns µPa·s into Pa·s.
            const double lowPressure = Polynomial(coefficients.data(), 3, T) / 1e6;  // μ0 [Pa·s]
            ReducedState reduced = Reduced(row, T, Num(P));
            return Checked(lowPressure * Num(GasViscosityPressureFactor(reduced.lnPr, reduced.Tr)));
        }
    }
}

ValueCell GasMixViscosity(const ValueCell& n, const ValueCell& t, const ValueCell& P, std::span<const ValueCell> gasNos,
                          std::span<const ValueCell> massFractions) {
    // The lambda captures t and P by reference, so every component is evaluated at the same state.
    const auto property = [&](const ValueCell& number, int code) { return Component(number, code, t, P); };
    // Square-root molar-mass weighting; each component's viscosity and molar mass are looked up
    // separately.
    return mixing::RootMolarMassWeighted(Num(n), gasNos, massFractions, property_code::Viscosity, 1.0 / 2.0, property);
}

ValueCell GasMixDensity(const ValueCell& n, const ValueCell& t, const ValueCell& P, std::span<const ValueCell> gasNos,
                        std::span<const ValueCell> massFractions) {
    const auto property = [&](const ValueCell& number, int code) { return Component(number, code, t, P); };
    // Plain mass-fraction sum of the component densities, with no normalisation.
    return mixing::MassFractionWeighted(Num(n), gasNos, massFractions, property_code::Density, property);
}

ValueCell GasMixHeatCapacity(const ValueCell& n, const ValueCell& t, const ValueCell& P,
                             std::span<const ValueCell> gasNos, std::span<const ValueCell> massFractions) {
    const auto property = [&](const ValueCell& number, int code) { return Component(number, code, t, P); };
    // Mole-fraction weights from the same mass fractions, which need each component's molar mass
    // first.
    return mixing::MoleFractionWeighted(Num(n), gasNos, massFractions, property_code::SpecificHeat, property);
}

ValueCell GasMixConductivity(const ValueCell& n, const ValueCell& t, const ValueCell& P,
                             std::span<const ValueCell> gasNos, std::span<const ValueCell> massFractions) {
    const auto property = [&](const ValueCell& number, int code) { return Component(number, code, t, P); };
    // Cube-root molar-mass weighting for the conductivity.
    return mixing::RootMolarMassWeighted(Num(n), gasNos, massFractions, property_code::Conductivity, 1.0 / 3.0,
                                         property);
}

}  // namespace dravomant

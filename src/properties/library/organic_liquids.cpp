// Organic liquids 1 to 40 and their mixtures.
#include "properties/library/organic_liquids.h"

#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"
#include "properties/data/library_liquids_data.h"
#include "properties/library/mixing_rules.h"
#include "properties/library/property_code.h"
#include "base/units.h"

namespace dravomant {

namespace {

constexpr double JoulesPerKcal = 4186.8;     // heat capacity form 2 holds kcal/(kg·K)
constexpr double CalorieConductivity = 4.1868;  // conductivity form 1 holds cal-based units
constexpr int LastLiquid = 40;

// The row that a liquid number selects: rounded half to even, rows 0 to 40.
const OrganicLiquidRow& RowOf(const ValueCell& liquidNo, int& number) {
    // ToInt32 rounds the number; the range check follows, so 40.5 rounds to 40 and passes, while
    // 40.6 rounds to 41 and raises.
    const std::int32_t rounded = ToInt32(Num(liquidNo));
    if (rounded < 0 || rounded > LastLiquid) Raise(ErrorKind::SubscriptOutOfRange);
    // The caller receives the rounded number so it can tell the empty row 0 apart: codes 5 and 6
    // answer it with an empty cell instead of failing.
    number = rounded;
    return OrganicLiquidRows()[static_cast<std::size_t>(rounded)];
}

// A coefficient set of the row; the empty row 0 and a row without a reference source for the
// property hold none, and the property is then out of the table's range.
template <class Set>
const auto& CoefficientsOf(const Set& set) {
    // Codes 1 to 4 read their coefficients here, so row 0 and any row lacking a set end in
    // SubscriptOutOfRange before any arithmetic.
    if (!set) Raise(ErrorKind::SubscriptOutOfRange);
    return *set;
}

double Viscosity(const OrganicLiquidRow& row, double T) {
    const auto& [A, B, C, D] = CoefficientsOf(row.viscosity);
    if (row.viscosityForm == 1) {
        // Form 1 is a base-10 fit and form 2 a natural-log fit with its B scaled by 1000. Both are
        // divided by 1000 to give Pa·s. Div raises DivisionByZero when T = 0, that is at t =
        // -273.15 °C.
        const double exponent = Checked(Checked(Checked(A + Div(B, T)) + Checked(0.01 * C * T)) +
                                        Checked(1e-6 * D * Checked(T * T)));
        return Pow(10, exponent) / 1000;
    }
    const double exponent = Checked(Checked(Checked(A + Div(1000 * B, T)) + Checked(0.001 * C * T)) +
                                    Checked(1e-6 * D * Checked(T * T)));
    return Exp(exponent) / 1000;
}

double Density(const OrganicLiquidRow& row, double T) {
    const auto& [A, B] = CoefficientsOf(row.density);
    if (row.densityForm == 1) {
        // Field 10 is read differently by the two density forms: as the critical temperature in °C
        // here, and as the quadratic coefficient C in form 2.
        const double criticalTemperature = row.densityField10 + kKelvinOffset;  // Tc [K]
        const double reduced = Checked(1 - Div(T, criticalTemperature));        // 1 − T/Tc
        const double exponent = Pow(reduced, 2.0 / 7.0);  // InvalidArgument above Tc
        // At T = Tc the reduced temperature is 0, so the exponent is 0, B^0 = 1 and the density is
        // exactly 1000 A.
        return Checked(Checked(A * Pow(B, -exponent)) * 1000);
    }
    const double C = row.densityField10;
    return Checked(Checked(1000 * A + Checked(B * T)) + Checked(0.001 * C * Checked(T * T)));
}

double HeatCapacity(const OrganicLiquidRow& row, double T) {
    const auto& [A, B, C, D] = CoefficientsOf(row.heatCapacity);
    const double polynomial = Checked(Checked(Checked(A + Checked(0.001 * B * T)) + Checked(1e-6 * C * Pow(T, 2))) +
                                      Checked(1e-9 * D * Pow(T, 3)));
    // Both forms share one cubic; only the factor differs. For example, P = 1 gives 1000 J/(kg·K)
    // in form 1 and 4186.8 J/(kg·K) in form 2.
    return Checked(polynomial * (row.heatCapacityForm == 1 ? 1000 : JoulesPerKcal));
}

double Conductivity(const OrganicLiquidRow& row, double T) {
    const auto& [A, B, C] = CoefficientsOf(row.conductivity);
    if (row.conductivityForm == 1) {
        const double sum = Checked(Checked(A + Checked(0.01 * B * T)) + Checked(0.0001 * C * Checked(T * T)));
        // The form-1 sum is multiplied by 4.1868 and divided by 10000; form 2 is returned as
        // computed, in W/(m·K).
        return Checked(CalorieConductivity * sum) / 10000;
    }
    return Checked(Checked(A + Checked(0.001 * B * T)) + Checked(1e-6 * C * Checked(T * T)));
}

// A stored constant keeps the kind of its literal: a whole molar mass is a 16-bit whole number.
ValueCell StoredNumber(double value) {
    // The value survives the round trip through a 16-bit integer only when it is whole. A molar
    // mass of 32 then comes back as Int16 32, while 46.07 stays a double.
    if (value == static_cast<double>(static_cast<std::int16_t>(value))) {
        return ValueCell::Int16(static_cast<std::int16_t>(value));
    }
    return value;
}

ValueCell Component(const ValueCell& liquidNo, int code, const ValueCell& t) {
    // The mixing rules ask for a component by an int code, and this passes it, with the mixture's
    // t, to the same entry point as a direct call.
    return OrganicLiquidProperty(liquidNo, code, t);
}

}  // namespace

ValueCell OrganicLiquidProperty(const ValueCell& liquidNo, const ValueCell& code, const ValueCell& t) {
    // The code is resolved before the liquid number, so a bad code raises before a bad number is
    // looked at.
    const int property = SelectedProperty(code, property_code::Name);
    int number = 0;
    const OrganicLiquidRow& row = RowOf(liquidNo, number);
    // Molar mass and name return before t is converted, so t is not read for codes 5 and 6.
    if (property == property_code::MolarMass) return number == 0 ? ValueCell() : StoredNumber(row.molarMass);
    if (property == property_code::Name) return number == 0 ? ValueCell() : ValueCell(std::string(row.name));
    const double T = Checked(Num(t) + kKelvinOffset);
    switch (property) {
        case property_code::Density: return Density(row, T);
        case property_code::SpecificHeat: return HeatCapacity(row, T);
        case property_code::Conductivity: return Conductivity(row, T);
        // The default branch serves code 1 and every code that SelectedProperty maps onto it (0
        // and 7 to 255).
        default: return Viscosity(row, T);
    }
}

ValueCell LiquidMixViscosity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                             std::span<const ValueCell> massFractions) {
    const auto property = [&t](const ValueCell& number, int code) { return Component(number, code, t); };
    // Viscosity is weighted with √M (exponent 1/2) and conductivity below with ∛M (1/3). Each
    // lambda binds t so the mixing rule supplies only the liquid number and code.
    return mixing::RootMolarMassWeighted(Num(count), liquidNos, massFractions, property_code::Viscosity, 1.0 / 2.0,
                                         property);
}

ValueCell LiquidMixDensity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                           std::span<const ValueCell> massFractions) {
    const auto property = [&t](const ValueCell& number, int code) { return Component(number, code, t); };
    // Density is the plain mass-fraction sum.
    return mixing::MassFractionWeighted(Num(count), liquidNos, massFractions, property_code::Density, property);
}

ValueCell LiquidMixHeatCapacity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                                std::span<const ValueCell> massFractions) {
    const auto property = [&t](const ValueCell& number, int code) { return Component(number, code, t); };
    // Heat capacity is weighted by mole fraction.
    return mixing::MoleFractionWeighted(Num(count), liquidNos, massFractions, property_code::SpecificHeat, property);
}

ValueCell LiquidMixConductivity(const ValueCell& count, const ValueCell& t, std::span<const ValueCell> liquidNos,
                                std::span<const ValueCell> massFractions) {
    const auto property = [&t](const ValueCell& number, int code) { return Component(number, code, t); };
    return mixing::RootMolarMassWeighted(Num(count), liquidNos, massFractions, property_code::Conductivity,
                                         1.0 / 3.0, property);
}

}  // namespace dravomant

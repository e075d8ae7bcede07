// The mixing rules that the liquid and the gas mixtures share. A mixture is given as a
// count and two lists (fluid numbers, mass fractions) read at positions 1 to count; the
// per-component work lists hold positions 0 to 10, which bounds the count at 10. The mass
// fractions are taken as they stand, never normalised; n_i = w_i / M_i.
#pragma once

#include <cstddef>
#include <span>

#include "base/run_error.h"
#include "base/value_cell.h"
#include "properties/library/property_code.h"

namespace dravomant::mixing {

// Largest position of the per-component work lists.
inline constexpr int LastComponent = 10;

// Position i of a list; SubscriptOutOfRange past the list or past the work lists.
inline const ValueCell& At(std::span<const ValueCell> list, int i) {
    if (i > LastComponent || static_cast<std::size_t>(i) >= list.size()) Raise(ErrorKind::SubscriptOutOfRange);
    return list[static_cast<std::size_t>(i)];
}

// Σ x_i n_i M_i^e / Σ n_i M_i^e over the components, x_i = property(number_i, code).
// property(number, code) returns the component's value for a property code (MolarMass too).
// Fails on 0 / 0 when no component is run or all fractions are 0.
template <class Property>
double RootMolarMassWeighted(double count, std::span<const ValueCell> numbers, std::span<const ValueCell> fractions,
                             int code, double exponent, const Property& property) {
    double a = 0;
    double b = 0;
    for (int i = 1; i <= count; ++i) {
        const ValueCell& number = At(numbers, i);
        const double value = Num(property(number, code));
        const double molarMass = Num(property(number, property_code::MolarMass));
        const double moles = Div(Num(At(fractions, i)), molarMass);  // n_i = w_i / M_i
        const double root = Pow(molarMass, exponent);
        a = Checked(a + Checked(Checked(value * moles) * root));
        b = Checked(b + Checked(moles * root));
    }
    return Div(a, b);
}

// Σ w_i x_i over the components, x_i = property(number_i, code); the fractions as they stand.
// A count below 1 is an invalid argument: no component, no value.
template <class Property>
double MassFractionWeighted(double count, std::span<const ValueCell> numbers, std::span<const ValueCell> fractions,
                            int code, const Property& property) {
    if (count < 1) Raise(ErrorKind::InvalidArgument);
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const double value = Num(property(At(numbers, i), code));
        sum = Checked(sum + Checked(Num(At(fractions, i)) * value));
    }
    return sum;
}

// Σ (n_i / Σ n) x_i: the per-kilogram values weighted by mole fraction, in two passes (all
// molar amounts first, then the weighted sum). A count below 1 is an invalid argument; all
// fractions 0 fail in n_i / Σ n.
template <class Property>
double MoleFractionWeighted(double count, std::span<const ValueCell> numbers, std::span<const ValueCell> fractions,
                            int code, const Property& property) {
    if (count < 1) Raise(ErrorKind::InvalidArgument);
    double moles[LastComponent + 1] = {};
    double total = 0;
    for (int i = 1; i <= count; ++i) {
        const double molarMass = Num(property(At(numbers, i), property_code::MolarMass));
        moles[i] = Div(Num(At(fractions, i)), molarMass);
        total = Checked(total + moles[i]);
    }
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const double value = Num(property(At(numbers, i), code));
        sum = Checked(sum + Checked(Div(moles[i], total) * value));
    }
    return sum;
}

}  // namespace dravomant::mixing

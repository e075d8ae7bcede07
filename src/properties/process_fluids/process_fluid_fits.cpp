// Process-fluid property fits: the key rule and the cubic, over a coefficient store that
// holds no fluid yet (every key finds four empty coefficients).
#include "properties/process_fluids/process_fluid_fits.h"

#include <array>

#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

constexpr int LastCoefficientKey = 8000;

struct CubicCoefficients {
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
    double c4 = 0.0;
};

// The coefficients stored under a key (0..8000); no fluid's fits are stored, so every key
// finds empty ones.
CubicCoefficients CoefficientsAt(int key) {
    if (key < 0 || key > LastCoefficientKey) Raise(ErrorKind::SubscriptOutOfRange);
    return {};
}

}  // namespace

ValueCell ProcessFluidProperty(const ValueCell& fluid, const ValueCell& selectorCell, const ValueCell& xCell) {
    const double selector = Num(selectorCell);
    double x = Num(xCell);
    if (selector == 12) x = Log(x);
    const CubicCoefficients c = CoefficientsAt(ToInt32(100.0 * Num(fluid) + 20.0 + selector));
    const double y = Checked(Checked(c.c1 * Checked(x * x * x)) + Checked(c.c2 * Checked(x * x)) + Checked(c.c3 * x) + c.c4);
    if (selector == 1 || selector == 3 || selector == 7) return ValueCell(Exp(y));
    return ValueCell(y);
}

}  // namespace dravomant

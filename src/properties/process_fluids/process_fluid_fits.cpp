// Process-fluid property fits: the dispatch on the fluid number, the fit key and the cubic,
// over the generated coefficients of properties/data/process_fluid_data.cpp.
#include "properties/process_fluids/process_fluid_fits.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "base/run_error.h"
#include "properties/data/process_fluid_data.h"

namespace dravomant {

namespace {

// The highest fit key a coefficient table has room for.
constexpr int LastFitKey = 8000;
// Selector k is held under key 100·fluid + 20 + k: key digits 21 to 32 within each hundred.
constexpr int SelectorKeyOffset = 20;
constexpr int SelectorCount = 12;
// Selectors whose key is 100·fluid + 20 + k: k + 20 must be a two-digit number.
constexpr int LowestSelector = -10;
constexpr int HighestSelector = 79;

// One of the three coefficient tables: the fluids whose fits it holds.
struct FitsTable {
    int firstFluid;
    int lastFluid;
};
constexpr FitsTable Fits1To25{1, 25};
constexpr FitsTable Fits26To50{26, 50};
constexpr FitsTable Fits51To76{51, 76};

// The table that serves a fluid number: three tests in turn, no lower or upper bound
// (0 and negative numbers go to the first table, numbers above 76 to the third).
const FitsTable& TableFor(double fluid) {
    if (fluid <= 25) return Fits1To25;
    if (fluid <= 50) return Fits26To50;
    return Fits51To76;
}

// The selector as a whole number from -10 to 79; any other raises InvalidArgument, since its
// key would not be 100·fluid + 20 + k and would read another fluid's or selector's fit.
int WholeSelector(double selector) {
    if (selector != std::floor(selector) || selector < LowestSelector || selector > HighestSelector) {
        Raise(ErrorKind::InvalidArgument);
    }
    return static_cast<int>(selector);
}

// ProcessFluidFitKey: the printed text of the fluid number (a blank before a number that is
// not negative) followed by that of selector + 20, read back with the blanks skipped and
// rounded half to even: 100·fluid + 20 + selector for a whole fluid number from 0 up
// (fluid 3, selector 1: " 3 21" -> 321), 1.521 -> 2 for fluid 1.5.
// Throws SubscriptOutOfRange for a key outside 0..8000, Overflow for one beyond a double.
int FitKey(double fluid, int selector) {
    const std::string text = NumberToPrintText(fluid) + NumberToPrintText(selector + SelectorKeyOffset);
    const std::optional<double> key = ReadLenientNumber(text);
    if (!key) Raise(ErrorKind::Overflow);
    const double rounded = RoundHalfEven(*key);
    if (rounded < 0 || rounded > LastFitKey) Raise(ErrorKind::SubscriptOutOfRange);
    return static_cast<int>(rounded);
}

// The coefficients a table holds under a key; a key of none of its fluids' fits is empty.
ProcessFluidCubic CoefficientsAt(const FitsTable& table, int key) {
    const int fluid = key / 100;
    const int slot = key % 100 - SelectorKeyOffset;
    if (fluid < table.firstFluid || fluid > table.lastFluid || slot < 1 || slot > SelectorCount) return {0, 0, 0, 0};
    return ProcessFluidFitData[fluid - 1][slot - 1];
}

bool GivesLogarithm(int selector) {
    return selector == ProcessFluidSelector::SaturationPressure ||
           selector == ProcessFluidSelector::VapourSpecificVolume ||
           selector == ProcessFluidSelector::LiquidViscosity;
}

// y = ((c1·X³ + c2·X²) + c3·X) + c4, added in that order.
double Cubic(const ProcessFluidCubic& c, double x) {
    const double cube = Checked(c.c1 * Checked(x * x * x));
    const double square = Checked(c.c2 * Checked(x * x));
    const double linear = Checked(c.c3 * x);
    return Checked(Checked(Checked(cube + square) + linear) + c.c4);
}

}  // namespace

ValueCell ProcessFluidProperty(const ValueCell& fluid, const ValueCell& selectorCell, const ValueCell& xCell) {
    const double fluidNumber = Num(fluid);
    const FitsTable& table = TableFor(fluidNumber);
    const int selector = WholeSelector(Num(selectorCell));
    const ProcessFluidCubic coefficients = CoefficientsAt(table, FitKey(fluidNumber, selector));
    double x = Num(xCell);
    if (selector == ProcessFluidSelector::SaturationTemperature) x = Log(x);  // after the coefficients are read
    const double y = Cubic(coefficients, x);
    return ValueCell(GivesLogarithm(selector) ? Exp(y) : y);
}

}  // namespace dravomant

// The value rules every part of the engine shares: half-to-even and half-up rounding,
// whole-number conversions, the jump on an index, the number-to-text rule of the transfer
// files and the two ways a text is read as a number (the regional rule and the lenient rule).
// None of them touches a locale: texts are checked against a grammar here and parsed
// in the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravomant {

// The number 1E+35 that marks a transfer value as not given.
inline constexpr double MissingValue = 1e35;
// A value counts as given when it is below this threshold; from it on it marks a value as not
// given (1E+34 itself included).
inline constexpr double GivenThreshold = 1e34;
// π as the catalogue calculations use it (pressure drops, nozzle velocities, gas side).
inline constexpr double Pi = 3.141592654;

inline bool IsGiven(double value) { return value < GivenThreshold; }
// A value counts as missing when it is not given: at or above that threshold.
inline bool IsMissing(double value) { return !IsGiven(value); }

// The figures an answer states lie below this magnitude: 1E+34 and above mark a value as not
// given, and a result within four decades of that mark is no measurement of any exchanger.
inline constexpr double kLargestStatedFigure = 1e30;

// A result figure as a solver stores it. A figure at or above 1E+30 in magnitude (a duty of
// 1E-300 kW met with an extra capacity of 1E+153 %, a density of 1E-300 kg/m³ giving a
// pressure drop of 1E+303 kPa) raises RunTimeError (overflow): the solver then reports no result.
double Stated(double figure);

// A zero result is written as 0, never as −0.
inline double WithoutNegativeZero(double value) { return value + 0.0; }

// Rounds to `decimals` places, an exact half to the even neighbour (2.5 -> 2, 0.125 -> 0.12).
// A value too large to be scaled (1E+35 among them) is returned as it is.
double RoundHalfEven(double value, int decimals = 0);

// Rounds to `decimals` places (0 or more) the way the result slots are rounded:
// floor(x·10^n + 0.5) / 10^n, so an exact half goes up (2.5 -> 3, -2.5 -> -2).
// Throws RunTimeError (overflow) when the scaled value leaves the range of a double.
double RoundHalfUp(double value, int decimals);

// Where a rounding sends an exact half: to the even neighbour (RoundHalfEven) or up (RoundHalfUp).
enum class Halves : std::uint8_t { ToEven, Up };

// Rounds to `decimals` places, an exact half as `halves` says (RoundHalfEven or RoundHalfUp, with
// their failures). Examples: (0.125, 2, ToEven) gives 0.12; (0.125, 2, Up) gives 0.13.
double RoundedTo(double figure, int decimals, Halves halves);

// A figure as an answer states it, rounded once from the value computed: to `decimals` places
// (halves as `halves` says) or, where that rounding states a positive figure as 0, to two
// significant digits (halves to even). An answer does not state as none a quantity that is there
// (a mean temperature difference of 0.017 K, a capacity of 0.46 kW, a flow of 0.0021 kg/s). Taken
// from the value computed, never from a rounded one: 4.14 W rounded to whole watts first would
// read .004 kW, one digit.
// Examples: (30.84, 1) gives 30.8; (0.017, 1) gives 0.017; (0.000123456, 0) gives 0.00012;
// (0.005, 2, Up) gives 0.01; (0, 0) gives 0. Throws RunTimeError (overflow) where RoundHalfUp does.
double StatedFigure(double figure, int decimals, Halves halves = Halves::ToEven);

// A mean temperature difference [K] as an answer states it, in every duty alike: to `decimals`
// places as StatedFigure does, and one below kSignificantMeanTempDiffBelow to two significant
// digits, so that K × area × mean difference gives the capacity to the digits it is stated with
// (a condenser's 0.024 K is .024, not the .02 of its two decimals).
// Examples: (7.216, 2) gives 7.22; (0.024, 2) gives 0.024; (0.0499, 1) gives 0.05; (0.05, 2) gives
// 0.05; (0.017, 1, Up) gives 0.017.
inline constexpr double kSignificantMeanTempDiffBelow = 0.05;  // K
double StatedMeanTempDiff(double meanDiff, int decimals, Halves halves = Halves::ToEven);

// Half a unit of the digit `decimals` places after the point: the values a figure printed to
// that digit may stand for. Examples: 2 gives 0.005; 0 gives 0.5; -1 gives 5.
double HalfUnitAt(int decimals);

// An amount that an answer states (a flow, a capacity), rounded once from the value computed: to
// `decimals` places where that leaves at least two significant digits, else to two significant
// digits, an exact half to the even digit either way. A flow of 0.006 kg/s is not stated as 0.01,
// nor a capacity of 1.5 kW as 2: the host reads the amount that was computed with.
// Examples: (12.3, 0) gives 12; (1.5, 0) gives 1.5; (0.0412, 0) gives 0.041; (0.006, 2) gives
// 0.006; (0.123, 2) gives 0.12; (0.125, 2) gives 0.12; (0, 2) gives 0.
double StatedAmount(double figure, int decimals);

// Half a unit of the last digit of the amount as StatedAmount(figure, decimals) states it.
// Examples: (300.4, 0) gives 0.5; (1.5, 0) gives 0.05; (0.006, 2) gives 0.00005; (0, 2) gives
// 0.005.
double StatedAmountHalfUnit(double figure, int decimals);

// Whole-number conversions: half to even, Overflow outside the target range.
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// The jump on an index: cases 1..caseCount; 0 and caseCount+1..255 run case 1;
// a negative index or one above 255 raises InvalidArgument. The index is first
// converted to a 16-bit whole number (Overflow outside it).
int JumpIndex(double index, int caseCount);

// The number-to-text rule of the transfer files: a point as decimal separator, at most
// 15 significant digits, no zero in front of the point between -1 and 1 (".5", "-.25"),
// exponent form at 1E+15 and above and below 1E-4 ("1E-05", "1E+15"), zero as "0".
// No leading blank.
std::string NumberToText(double value);
// The same text as first formed by the printing rule: a leading blank for a value that is
// not negative (" .5", "-.25", " 0").
std::string NumberToPrintText(double value);
// The regional form of a number as text: the user's decimal separator in place of the point
// and a zero before it between -1 and 1 ("0,5", "-0.25").
std::string NumberToRegionalText(double value, char decimalSeparator);

// Outcome of reading a whole text as a number by the regional rules.
enum class NumberReading : std::uint8_t { NotANumber, Number, OutOfRange };

struct RegionalNumber {
    NumberReading reading = NumberReading::NotANumber;
    double value = 0.0;
};

// The regional number rules: the whole text (blanks around it allowed) must be a number:
// an optional sign, digits with at most one decimal separator, an optional exponent
// (E or D, optional sign, digits). The decimal separator is the user's; where it is a comma,
// a point is accepted as well. A number beyond the range of a double is OutOfRange.
RegionalNumber ReadRegionalNumber(std::string_view text, char decimalSeparator);

// The lenient reading: blanks, tabs and line feeds are skipped wherever they stand; an
// optional sign, digits with at most one point and an optional exponent (E, optional sign,
// digits) are read as far as they go; the first other character ends the number; a text with
// no leading number gives 0. A number beyond the range of a double gives no value.
std::optional<double> ReadLenientNumber(std::string_view text);

}  // namespace dravomant

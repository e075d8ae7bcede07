/*
 * Implements the shared value rules: two tie modes of rounding, the stated-figure rules built on
 * them, checked whole-number conversions, the number-to-text rule and two text readers.
 * StatedFigure, StatedMeanTempDiff and StatedAmount fall back to ToTwoSignificantDigits, whose
 * decimal count comes from SecondSignificantDecimals, and StatedAmountHalfUnit picks the same last
 * digit that StatedAmount keeps. FormatNumber works from the digit string and exponent that
 * ToDecimal15 extracts. Both readers first build a point-separated text, which ParseValidated
 * hands to strtod.
 */
#include "base/numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/run_error.h"

namespace dravomant {

double RoundHalfEven(double value, int decimals) {
    // Infinities and NaN are returned unchanged rather than raising.
    if (!std::isfinite(value)) return value;
    if (decimals <= 0) {
        // Default floating-point rounding mode is to-nearest, ties-to-even.
        return std::nearbyint(value);
    }
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 2^52 a double has no fractional digits left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    // 1.25 at 1 place scales to 12.5, which ties to 12, giving 1.2.
    return std::nearbyint(scaled) / scale;
}

double RoundedTo(double figure, int decimals, Halves halves) {
    return halves == Halves::Up ? RoundHalfUp(figure, decimals) : RoundHalfEven(figure, decimals);
}

namespace {

constexpr int kSignificantDigits = 2;

// The decimals of a positive figure's second significant digit (0.0463 -> 3, 463 -> -1).
int SecondSignificantDecimals(double figure) {
    // floor(log10) is the power of ten of the leading digit; every caller checks figure > 0 before
    // reaching here.
    return kSignificantDigits - 1 - static_cast<int>(std::floor(std::log10(figure)));
}

// A positive figure to two significant digits, halves to even (0.0463 -> 0.046).
double ToTwoSignificantDigits(double figure) { return RoundHalfEven(figure, SecondSignificantDecimals(figure)); }

// Whether the rounding states a positive figure as 0, so that two significant digits stand.
bool StatedToSignificantDigits(double figure, double rounded) { return rounded == 0 && figure > 0; }

}  // namespace

double HalfUnitAt(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

double StatedFigure(double figure, int decimals, Halves halves) {
    const double rounded = RoundedTo(figure, decimals, halves);
    // (0.004, 2): rounding gives 0, so the figure is restated at 1-(-3) = 4 decimals as 0.004. A
    // negative figure is never widened.
    if (!StatedToSignificantDigits(figure, rounded)) return rounded;
    return ToTwoSignificantDigits(figure);
}

double StatedMeanTempDiff(double meanDiff, int decimals, Halves halves) {
    // Below the threshold the decimals are not tried at all: (0.024, 2) would round to 0.02, but
    // is stated at 1-(-2) = 3 decimals.
    if (meanDiff > 0 && meanDiff < kSignificantMeanTempDiffBelow) {
        return ToTwoSignificantDigits(meanDiff);
    }
    return StatedFigure(meanDiff, decimals, halves);
}

namespace {

// Whether a positive amount rounded to `decimals` places keeps fewer than two significant digits:
// it lies below 10^(1 − decimals) (below 10 for whole units, below 0.1 for hundredths).
bool BelowTwoDigitsAt(double figure, int decimals) { return figure > 0 && figure < std::pow(10.0, 1 - decimals); }

}  // namespace

double StatedAmount(double figure, int decimals) {
    // 0.123 at 2 places is not below 0.1, so it takes the 2 places (0.12); 0.06 is below it, and
    // keeps 1-(-2) = 3 decimals.
    if (BelowTwoDigitsAt(figure, decimals)) return ToTwoSignificantDigits(figure);
    return RoundHalfEven(figure, decimals);
}

double StatedAmountHalfUnit(double figure, int decimals) {
    const int last = BelowTwoDigitsAt(figure, decimals) ? SecondSignificantDecimals(figure) : decimals;
    return HalfUnitAt(last);
}

double RoundHalfUp(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding a half before floor moves every exact half toward positive infinity; both the scaled
    // value and the quotient are checked.
    return Checked(std::floor(Checked(value * scale) + 0.5) / scale);
}

std::int16_t ToInt16(double value) {
    const double r = std::nearbyint(value);
    // nearbyint ties to even in the default rounding mode (2.5 -> 2); the negated range test also
    // rejects NaN.
    if (!(r >= -32768.0 && r <= 32767.0)) Raise(ErrorKind::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t ToInt32(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(ErrorKind::Overflow);
    return static_cast<std::int32_t>(r);
}

int JumpIndex(double index, int caseCount) {
    // The 16-bit conversion comes first, so 40000 raises Overflow, not InvalidArgument, and an
    // index of 3.5 is taken as 4.
    const int k = ToInt16(index);
    if (k < 0 || k > 255) Raise(ErrorKind::InvalidArgument);
    if (k == 0 || k > caseCount) return 1;
    return k;
}

namespace {

// Decimal digits and exponent of a value rounded to 15 significant digits:
// value = 0.d1d2...dn × 10^(exponent + 1), with trailing zeros removed.
struct Decimal15 {
    bool negative = false;
    char digits[16] = {};
    int count = 0;
    int exponent = 0;  // of the first digit
};

Decimal15 ToDecimal15(double value) {
    char buffer[40];
    // Precision 14 in scientific form gives 15 significant digits: 1234.5 becomes
    // 1.23450000000000e+03.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    Decimal15 d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    }
    ++p;  // past 'e'
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' stays with the
    // exponent.
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, exponent);
    d.exponent = exponent;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

std::string FormatNumber(double value, char separator, bool zeroBeforePoint) {
    // -0 compares equal to 0, so it too is written as 0.
    if (value == 0.0 || !std::isfinite(value)) return "0";
    const Decimal15 d = ToDecimal15(value);
    std::string text;
    text.reserve(24);
    if (d.negative) text.push_back('-');
    // Exponent -5 (1E-05) and exponent 15 (1E+15) take exponent form; exponent -4 stays plain,
    // 0.0001 as .0001.
    if (d.exponent >= 15 || d.exponent < -4) {
        text.push_back(d.digits[0]);
        if (d.count > 1) {
            text.push_back(separator);
            text.append(d.digits + 1, d.digits + d.count);
        }
        text.push_back('E');
        text.push_back(d.exponent < 0 ? '-' : '+');
        const int e = std::abs(d.exponent);
        if (e < 10) text.push_back('0');
        char expDigits[8];
        auto r = std::to_chars(expDigits, expDigits + sizeof expDigits, e);
        text.append(expDigits, r.ptr);
        return text;
    }
    if (d.exponent < 0) {
        if (zeroBeforePoint) text.push_back('0');
        text.push_back(separator);
        // 0.025 has exponent -2: one zero after the separator, then 25, giving .025.
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text.append(d.digits, d.digits + d.count);
        return text;
    }
    const int integerDigits = d.exponent + 1;
    // Places past the stored digits are filled with zeros: 1200 has digits 12 and exponent 3, so
    // four places give 1200.
    for (int i = 0; i < integerDigits; ++i) text.push_back(i < d.count ? d.digits[i] : '0');
    if (d.count > integerDigits) {
        text.push_back(separator);
        text.append(d.digits + integerDigits, d.digits + d.count);
    }
    return text;
}

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod on an already validated, point-separated text in the C locale (the program never
// changes the locale). Overflow is out of range; an underflow reads as the tiny value or 0.
std::optional<double> ParseValidated(const std::string& normalized) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(normalized.c_str(), &end);
    // ERANGE with a magnitude above 1 is an overflow; ERANGE with a small value is an underflow,
    // and the value is kept.
    if (errno == ERANGE && std::fabs(value) > 1.0) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value == 0.0 ? 0.0 : value;
}

}  // namespace

std::string NumberToText(double value) { return FormatNumber(value, '.', false); }

std::string NumberToPrintText(double value) {
    std::string text = FormatNumber(value, '.', false);
    if (text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}

std::string NumberToRegionalText(double value, char decimalSeparator) {
    return FormatNumber(value, decimalSeparator, true);
}

RegionalNumber ReadRegionalNumber(std::string_view text, char decimalSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    std::string normalized;
    normalized.reserve(n);
    auto isSeparator = [&](char c) { return c == decimalSeparator || (decimalSeparator == ',' && c == '.'); };

    while (i < n && IsBlankChar(text[i])) ++i;
    // A '+' is consumed but not copied; strtod reads the same value without it.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normalized.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < n && IsDigit(text[i])) {
        normalized.push_back(text[i++]);
        ++mantissaDigits;
    }
    if (i < n && isSeparator(text[i])) {
        normalized.push_back('.');
        ++i;
        while (i < n && IsDigit(text[i])) {
            normalized.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    // A lone sign, a lone separator and an empty or blank text have no mantissa digit and are
    // NotANumber.
    if (mantissaDigits == 0) return {};
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        normalized.push_back('e');
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) normalized.push_back(text[i++]);
        int exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            normalized.push_back(text[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) return {};
    }
    while (i < n && IsBlankChar(text[i])) ++i;
    // Anything but blanks left over rejects the whole text: "1,5 kg" is not read as 1.5.
    if (i != n) return {};
    const auto value = ParseValidated(normalized);
    if (!value) return {NumberReading::OutOfRange, 0.0};
    return {NumberReading::Number, *value};
}

std::optional<double> ReadLenientNumber(std::string_view text) {
    std::string normalized;
    normalized.reserve(text.size());
    enum class Stage { Sign, Mantissa, Fraction, ExponentSign, Exponent } stage = Stage::Sign;
    bool anyDigit = false;
    std::size_t exponentStart = 0;
    for (char c : text) {
        // Blanks are skipped even between digits: "1 2" reads as 12.
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (stage == Stage::Sign) {
            // A first character that is no sign falls through and is read as a mantissa character
            // in the same pass.
            stage = Stage::Mantissa;
            if (c == '+' || c == '-') {
                if (c == '-') normalized.push_back('-');
                continue;
            }
        }
        if (stage == Stage::Mantissa || stage == Stage::Fraction) {
            if (IsDigit(c)) {
                normalized.push_back(c);
                anyDigit = true;
                continue;
            }
            if (c == '.' && stage == Stage::Mantissa) {
                normalized.push_back('.');
                stage = Stage::Fraction;
                continue;
            }
            // An exponent letter counts only after a digit, so "e5" gives 0; its position is kept
            // so that a bare letter can be cut off.
            if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && anyDigit) {
                exponentStart = normalized.size();
                normalized.push_back('e');
                stage = Stage::ExponentSign;
                continue;
            }
            break;
        }
        if (stage == Stage::ExponentSign) {
            stage = Stage::Exponent;
            if (c == '+' || c == '-') {
                normalized.push_back(c);
                continue;
            }
        }
        if (stage == Stage::Exponent) {
            if (IsDigit(c)) {
                normalized.push_back(c);
                continue;
            }
            break;
        }
    }
    // No digit, as in "abc" or "-", reads as 0, not as no value.
    if (!anyDigit) return 0.0;
    // An exponent letter without digits does not belong to the number.
    if (exponentStart > 0 && !IsDigit(normalized.back())) normalized.resize(exponentStart);
    return ParseValidated(normalized);
}

double Stated(double figure) {
    if (!(std::fabs(figure) < kLargestStatedFigure)) Raise(ErrorKind::Overflow);
    return figure;
}

}  // namespace dravomant

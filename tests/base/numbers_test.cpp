/*
 * Checks the number helpers case by case. It covers how a double is written as transfer-file,
 * print and regional text, and how text is read back, leniently or as a whole. It also covers how
 * figures are rounded and stated, how doubles become 16- and 32-bit integers and case indices, and
 * which checked operations raise which RunTimeError kind. Each table-driven test pairs a
 * description of the rule with its numbers, and that description travels into every failure
 * message. The tests share no state, so they can run in any order.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/run_error.h"

namespace dravomant {
namespace {

// One row of the text table: the rule the case shows, the double fed in, and the exact text
// NumberToText must return for it.
struct TextCase {
    const char* what;
    double value;
    const char* text;
};

TEST(NumberToText, FollowsTheTransferFileRule) {
    // Fifteen significant digits are kept, and the form is chosen from the rounded figure. For
    // example, 999999999999999.6 rounds to 1000000000000000, which has sixteen digits, so it is
    // written 1E+15 although the unrounded value lies below that bound. Small values switch to the
    // exponent form only below 1E-4, so 0.0001 itself stays fixed.
    const TextCase cases[] = {
        {"a half has no zero before the point", 0.5, ".5"},
        {"a negative fraction keeps its sign", -0.25, "-.25"},
        {"whole numbers have no point", 12, "12"},
        {"below 1E-4 the exponent form is used", 0.00001, "1E-05"},
        {"1E-4 itself is still fixed", 0.0001, ".0001"},
        {"fifteen significant digits, the last rounded", 123456789012345678.0, "1.23456789012346E+17"},
        {"the form is chosen after rounding", 999999999999999.6, "1E+15"},
        {"just below 1E+15 stays fixed", 999999999999999.0, "999999999999999"},
        {"negative zero is written as 0", -0.0, "0"},
        {"zero", 0.0, "0"},
        {"the missing value", 1e35, "1E+35"},
        {"three exponent digits when needed", 1.5e-100, "1.5E-100"},
        {"trailing zeros go", 2.50, "2.5"},
        {"one third to fifteen digits", 1.0 / 3.0, ".333333333333333"},
        {"large negative", -123456.75, "-123456.75"},
        {"fraction with leading zeros", 0.00123, ".00123"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so every failing row is reported with its
    // own description.
    for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.what;
}

// NumberToPrintText puts a blank where a minus sign would stand for 0 and positives.
// NumberToRegionalText takes the separator as an argument, keeps the 0 before it, adds no blank
// and writes 1E+35 as the transfer form does.
TEST(NumberToText, PrintFormCarriesALeadingBlankForNonNegatives) {
    EXPECT_EQ(NumberToPrintText(36), " 36");
    EXPECT_EQ(NumberToPrintText(0), " 0");
    EXPECT_EQ(NumberToPrintText(-2.5), "-2.5");
    EXPECT_EQ(NumberToRegionalText(0.5, ','), "0,5");
    EXPECT_EQ(NumberToRegionalText(-0.25, '.'), "-0.25");
    EXPECT_EQ(NumberToRegionalText(1e35, ','), "1E+35");
}

// One row of the lenient-reading table: the description, the text read, and the number its leading
// part gives.
struct LenientCase {
    const char* what;
    const char* text;
    double value;
};

// ReadLenientNumber reads as far as the text looks like a number and ignores the rest. It skips
// blanks and tabs even between digits, so "1 000" gives 1000 and "1.2.3" stops at the second
// point, giving 1.2. Text with no number at its start reads as 0 instead of failing, and D is
// taken as an exponent letter like E.
TEST(ReadLenientNumber, ReadsTheLeadingNumber) {
    const LenientCase cases[] = {
        {"unit text after the number", "25 mm", 25},
        {"blanks inside are skipped", "1 000", 1000},
        {"a second point ends the number", "1.2.3", 1.2},
        {"a word gives 0", "abc", 0},
        {"empty text gives 0", "", 0},
        {"exponent form", "1.5E-3", 0.0015},
        {"exponent letter without digits is dropped", "7e", 7},
        {"sign and tabs", " \t-4.5x", -4.5},
        {"a point alone", ".", 0},
        {"leading point", ".25", 0.25},
        {"D as exponent letter", "2D2", 200},
    };
    for (const auto& c : cases) {
        const auto read = ReadLenientNumber(c.text);
        // ASSERT stops the loop on an empty result, since the next line dereferences the optional.
        ASSERT_TRUE(read.has_value()) << c.what;
        EXPECT_DOUBLE_EQ(*read, c.value) << c.what;
    }
    // The one case with no value: 1E400 lies beyond the largest double, so the reader returns an
    // empty optional and not an infinity.
    EXPECT_FALSE(ReadLenientNumber("1E400").has_value()) << "beyond a double";
}

// Unlike the lenient reader, ReadRegionalNumber needs the whole text, blanks at its ends aside, to
// be one number. Trailing unit text, a bare sign and an exponent letter without digits are all
// NotANumber, and a value beyond a double is OutOfRange rather than NotANumber.
TEST(ReadRegionalNumber, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(ReadRegionalNumber(" 12.5 ", '.').reading, NumberReading::Number);
    EXPECT_DOUBLE_EQ(ReadRegionalNumber("12.5", '.').value, 12.5);
    EXPECT_EQ(ReadRegionalNumber("12,5", '.').reading, NumberReading::NotANumber);
    EXPECT_DOUBLE_EQ(ReadRegionalNumber("12,5", ',').value, 12.5);
    EXPECT_DOUBLE_EQ(ReadRegionalNumber("12.5", ',').value, 12.5) << "a point is accepted beside a comma";
    EXPECT_EQ(ReadRegionalNumber("25 mm", '.').reading, NumberReading::NotANumber);
    EXPECT_EQ(ReadRegionalNumber("", '.').reading, NumberReading::NotANumber);
    EXPECT_EQ(ReadRegionalNumber("-", '.').reading, NumberReading::NotANumber);
    EXPECT_EQ(ReadRegionalNumber("1E", '.').reading, NumberReading::NotANumber);
    EXPECT_DOUBLE_EQ(ReadRegionalNumber("-1.5e+3", '.').value, -1500);
    EXPECT_DOUBLE_EQ(ReadRegionalNumber(".5", '.').value, 0.5);
    EXPECT_EQ(ReadRegionalNumber("1E999", '.').reading, NumberReading::OutOfRange);
}

// With one argument RoundHalfEven rounds to a whole number, and a second argument gives the
// decimals. 0.125 is exact in binary, so it is a true half and goes to the even 0.12, while
// 1.2345678 lies above the half at the third decimal and goes to 1.235.
TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.2345678, 3), 1.235);
    // 1e35 comes back unchanged when rounded to two decimals.
    EXPECT_EQ(RoundHalfEven(1e35, 2), 1e35);
}

// One row of a rounding table: the description, the input, the number of decimals and the expected
// result.
struct RoundingCase {
    const char* what;
    double value;
    int decimals;
    double rounded;
};

TEST(RoundHalfUp, SendsExactHalvesUpward) {
    // As a double, 1.005 lies just below the half, so the two-decimal case adds 1e-9 to sit above
    // it and expect 1.01. The six-decimal case shows that RoundHalfUp only rounds to its decimals,
    // with no two-digit rule: 0.0001234567 becomes 0.000123.
    const RoundingCase cases[] = {
        {"a half goes up", 2.5, 0, 3},
        {"an odd half goes up too", 3.5, 0, 4},
        {"a negative half goes up, towards zero", -2.5, 0, -2},
        {"below a half goes down", 2.49, 0, 2},
        {"two decimals", 1.005 + 1e-9, 2, 1.01},
        {"one decimal", 12.34, 1, 12.3},
        {"six decimals keep a small fouling", 0.0001234567, 6, 0.000123},
        {"a whole number stays", 7, 0, 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfUp(c.value, c.decimals), c.rounded) << c.what;
    // Rounding to six decimals scales by 1e6, and 1e305 times 1e6 exceeds the largest double, so
    // the call raises instead of returning an infinity.
    EXPECT_THROW(RoundHalfUp(1e305, 6), RunTimeError) << "the scaled value leaves the range of a double";
}

// An exact half goes where the rounding is told, to the even neighbour or up.
TEST(RoundedTo, SendsAnExactHalfWhereItIsTold) {
    // One row per value and Halves mode, so the same value and decimals can appear once with
    // ToEven and once with Up.
    struct Case {
        const char* what;
        double value;
        int decimals;
        Halves halves;
        double rounded;
    };
    const Case cases[] = {
        {"a half to the even neighbour", 0.125, 2, Halves::ToEven, 0.12},
        {"a half up", 0.125, 2, Halves::Up, 0.13},
        {"a whole half to even", 2.5, 0, Halves::ToEven, 2},
        {"a whole half up", 2.5, 0, Halves::Up, 3},
        {"below a half down either way", 12.34, 1, Halves::Up, 12.3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundedTo(c.value, c.decimals, c.halves), c.rounded) << c.what;
}

// A figure stated as rounded to its unit, unless that states a positive figure as 0: then to two
// significant digits, taken from the figure itself.
TEST(StatedFigure, AsRoundedUnlessThatStatesNone) {
    // A figure, the decimals of its unit, how an exact half is treated, and the figure as stated.
    struct Case {
        const char* what;
        double figure;
        int decimals;
        Halves halves;
        double stated;
    };
    constexpr Halves kEven = Halves::ToEven;
    constexpr Halves kUp = Halves::Up;
    // Trace: 0.05 at one decimal halved up gives 0.1, a positive figure, so that stands. Halved to
    // even it gives 0.0, so the figure falls back to two significant digits, 0.050, checked as
    // 0.05. 0.6 at zero decimals rounds to 1 and stands, and 0.4996 rounds to 0 and becomes 0.50.
    // The two digits come from the figure itself, so 0.00414 gives 0.0041. Zero and negative
    // figures keep the plain rounding.
    const Case cases[] = {
        {"a mean difference to one decimal as rounded", 30.84, 1, kEven, 30.8},
        {"at 0.05 K one decimal halved up states a difference", 0.05, 1, kUp, 0.1},
        {"halved to even, none: two digits", 0.05, 1, kEven, 0.05},
        {"below it two significant digits", 0.017, 1, kEven, 0.017},
        {"far below", 0.000123456, 0, kEven, 0.00012},
        {"two digits, the second 0", 0.0401, 0, kEven, 0.04},
        {"a capacity of 0.463 kW, whole kW", 0.463, 0, kEven, 0.46},
        {"a capacity just below half a kW", 0.4996, 0, kEven, 0.5},
        {"a capacity of 0.6 kW states 1 kW", 0.6, 0, kEven, 1},
        {"an exact half of a kW goes to the even neighbour, 0: two digits", 0.5, 0, kEven, 0.5},
        {"4.14 W in kW: two digits of the figure, not of 4 W", 0.00414, 0, kEven, 0.0041},
        {"a flow of 0.00209 kg/s, to 0.01", 0.00209, 2, kEven, 0.0021},
        {"an exact half at two digits goes to the even neighbour", 0.00125, 2, kEven, 0.0012},
        {"a flow of 0.005 kg/s that its rounding states", 0.0051, 2, kEven, 0.01},
        {"an exact half that halves up state", 0.005, 2, kUp, 0.01},
        {"the same half to even states none: two digits", 0.005, 2, kEven, 0.005},
        {"a K-value of 0.33 W/(m²·K)", 0.3283, 0, kUp, 0.33},
        {"halves up of a figure its unit states", 2.5, 0, kUp, 3},
        {"no difference stays none", 0, 0, kEven, 0},
        {"a negative figure stays as rounded", -0.003, 0, kEven, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StatedFigure(c.figure, c.decimals, c.halves), c.stated) << c.what;
}

// A mean temperature difference as every duty states it: to its decimals, and below 0.05 K to two
// significant digits whatever its decimals.
TEST(StatedMeanTempDiff, ToItsDecimalsAndBelowAHalfTenthToTwoDigits) {
    // A mean difference, the decimals it is stated to, how an exact half is treated, and the
    // expected statement.
    struct Case {
        const char* what;
        double meanDiff;
        int decimals;
        Halves halves;
        double stated;
    };
    constexpr Halves kEven = Halves::ToEven;
    constexpr Halves kUp = Halves::Up;
    // Trace: 0.024 at two decimals would round to 0.02, a positive figure, yet it lies below 0.05,
    // so two significant digits, 0.024, are stated. 0.074 is not below 0.05 and keeps 0.07. 0.0499
    // at one decimal becomes 0.050, which is checked as 0.05.
    const Case cases[] = {
        {"a condenser's difference to two decimals", 7.216, 2, kEven, 7.22},
        {"0.024 K that two decimals would state as .02", 0.024, 2, kEven, 0.024},
        {"0.0156 K to two significant digits", 0.0156, 2, kEven, 0.016},
        {"0.05 K to two decimals", 0.05, 2, kEven, 0.05},
        {"0.074 K to two decimals, as stated from 0.05 K up", 0.074, 2, kEven, 0.07},
        {"an evaporator's 0.017 K, one decimal halved up", 0.017, 1, kUp, 0.017},
        {"0.0499 K to one decimal", 0.0499, 1, kEven, 0.05},
        {"30.84 K to one decimal", 30.84, 1, kEven, 30.8},
        {"no difference stays none", 0, 2, kEven, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(StatedMeanTempDiff(c.meanDiff, c.decimals, c.halves), c.stated) << c.what;
    }
}

// An amount (a flow, a capacity) keeps its unit's rounding only where that leaves two significant
// digits; below, it is stated to two. An exact half goes to the even digit.
TEST(StatedAmount, ToItsUnitWhereThatLeavesTwoDigits) {
    // The figure and the decimals of its unit go in. stated is what StatedAmount returns, and half
    // is what StatedAmountHalfUnit returns for the same pair: half a unit of the last digit the
    // statement keeps.
    struct Case {
        const char* what;
        double figure;
        int decimals;
        double stated;
        double half;
    };
    // Trace: 12.3 to whole kW leaves 12, two digits, so the unit's rounding stands and half is
    // 0.5. 1.5 would leave 2, one digit, so it is stated to two significant digits, 1.5, with half
    // 0.05. 9.96 is judged the same way and reads 10 with half 0.05, while 10.4 reads 10 with half
    // 0.5. 0.006 at two decimals gives 0.0060 with half 0.00005. Zero keeps its unit's half.
    const Case cases[] = {
        {"a capacity of 12.3 kW, whole kW", 12.3, 0, 12, 0.5},
        {"10 kW keeps two digits", 10.4, 0, 10, 0.5},
        {"a capacity of 1.5 kW is not 2", 1.5, 0, 1.5, 0.05},
        {"9.96 kW to two digits is 10", 9.96, 0, 10, 0.05},
        {"41.2 W in kW is not 0", 0.0412, 0, 0.041, 0.0005},
        {"a flow of 0.006 kg/s is not 0.01 (.0060 as printed)", 0.006, 2, 0.006, 0.00005},
        {"a flow of 0.0512 kg/s", 0.0512, 2, 0.051, 0.0005},
        {"a flow of 0.123 kg/s, to 0.01", 0.123, 2, 0.12, 0.005},
        {"an exact half to the even hundredth below", 0.125, 2, 0.12, 0.005},
        {"an exact half to the even hundredth above", 0.375, 2, 0.38, 0.005},
        {"an exact half of a whole kW", 12.5, 0, 12, 0.5},
        {"a liquid/gas capacity of 4.12 W, kW to the watt", 0.00412, 3, 0.0041, 0.00005},
        {"no amount stays none", 0, 2, 0, 0.005},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(StatedAmount(c.figure, c.decimals), c.stated) << c.what;
        EXPECT_DOUBLE_EQ(StatedAmountHalfUnit(c.figure, c.decimals), c.half) << c.what;
    }
}

TEST(WholeNumberConversions, RoundHalfEvenAndOverflowOutsideTheirRange) {
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_EQ(ToInt16(6.5), 6);
    // 32767.5 rounds to 32768 and -32768.6 to -32769, both outside 16 bits. NaN is reported as
    // Overflow too.
    const double overflowing[] = {32767.5, -32768.6, 1e35, std::numeric_limits<double>::quiet_NaN()};
    for (double v : overflowing) {
        // ADD_FAILURE is reached only when ToInt16 returns. An exception other than RunTimeError
        // is not caught here, so it fails the test.
        try {
            ToInt16(v);
            ADD_FAILURE() << v;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.Kind(), ErrorKind::Overflow);
        }
    }
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_THROW(ToInt32(1e35), RunTimeError);
}

TEST(JumpIndex, RunsCaseOneOutsideTheCasesAndFailsBelowZeroOrAbove255) {
    EXPECT_EQ(JumpIndex(2, 3), 2);
    EXPECT_EQ(JumpIndex(0, 3), 1);
    EXPECT_EQ(JumpIndex(4, 3), 1);
    EXPECT_EQ(JumpIndex(255, 3), 1);
    EXPECT_EQ(JumpIndex(2.5, 3), 2);
    EXPECT_THROW(JumpIndex(-1, 3), RunTimeError);
    EXPECT_THROW(JumpIndex(256, 3), RunTimeError);
}

// A lambda with no captures converts to a plain function pointer, so each case can carry its
// operation in a const table.
TEST(CheckedArithmetic, RaisesTheRuntimeErrors) {
    struct Case {
        const char* what;
        double (*op)();
        ErrorKind kind;
    };
    // Dividing by zero raises DivisionByZero unless the dividend is 0 as well, which raises
    // Overflow. A negative power of 0 is DivisionByZero, while a fractional power of a negative
    // base is InvalidArgument. Checked receives 1e300 * 1e300, already infinity, and raises
    // Overflow.
    const Case cases[] = {
        {"1/0", [] { return Div(1, 0); }, ErrorKind::DivisionByZero},
        {"0/0", [] { return Div(0, 0); }, ErrorKind::Overflow},
        {"log 0", [] { return Log(0); }, ErrorKind::InvalidArgument},
        {"log of a negative", [] { return Log(-1); }, ErrorKind::InvalidArgument},
        {"exp overflow", [] { return Exp(1000); }, ErrorKind::Overflow},
        {"fractional power of a negative", [] { return Pow(-8, 1.0 / 3.0); }, ErrorKind::InvalidArgument},
        {"zero to a negative power", [] { return Pow(0, -1); }, ErrorKind::DivisionByZero},
        {"power overflow", [] { return Pow(10, 400); }, ErrorKind::Overflow},
        {"product overflow", [] { return Checked(1e300 * 1e300); }, ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << c.what;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.Kind(), c.kind) << c.what;
        }
    }
    // A whole power of a negative base is allowed: (-2)^3 is -8.
    EXPECT_DOUBLE_EQ(Pow(-2, 3), -8);
    // A RunTimeError built from a kind alone carries that kind's message text.
    EXPECT_STREQ(RunTimeError(ErrorKind::DivisionByZero).what(), "Division by zero");
}

}  // namespace
}  // namespace dravomant

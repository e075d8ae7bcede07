#include "base/error_list.h"
#include "thermal/mean_temperature.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <utility>

#include "properties/medium.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"

namespace dravomant {
namespace {

void ResetWithMessages() {
    ResetRun();
    SetMessageTexts();
}

TEST(CounterflowLmtd, WorkedExamples) {
    ResetWithMessages();
    EXPECT_EQ(Num(CounterflowLmtd(80, 60, 20, 40)), 40.0) << "equal end differences give the difference itself";
    EXPECT_NEAR(Num(CounterflowLmtd(80, 50, 20, 40)), 34.76059496782208, 1e-10) << "10 / ln(4/3)";
    EXPECT_NEAR(Num(CounterflowLmtd(20, 40, 80, 50)), 34.76059496782208, 1e-10) << "either stream may be hot";
    EXPECT_EQ(Num(CounterflowLmtd(60, 40, 40, 60)), 0.0) << "both ends 0 by the equal-ends rule";
    EXPECT_TRUE(dravomant::RunErrors().Slots[1].IsEmpty()) << "no error recorded";
    EXPECT_NEAR(PlainLmtd(80, 50, 20, 40), 34.76059496782208, 1e-10);
}

TEST(CounterflowLmtd, ZeroEndDifferenceRecordsMessageOne) {
    ResetWithMessages();
    const ValueCell result = CounterflowLmtd(60, 40, 30, 60);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(dravomant::RunErrors().Slots[1].AsText(), "Syntax errorInvalid procedure call or argument");
    EXPECT_THROW(PlainLmtd(60, 40, 30, 60), RunTimeError) << "the plain mean lets the error through";
}

// The logarithmic mean of two end differences, continuous down to the smallest: equal ends give
// the difference itself, ends within a millionth of each other their arithmetic mean. The
// liquid duties' counter-flow mean and the condenser's zones take it.
TEST(LogMeanTempDiff, WorkedExamplesDownToTheSmallestDifferences) {
    EXPECT_NEAR(LogMeanTempDiff(40, 30), 10 / std::log(4.0 / 3), 1e-12);
    EXPECT_NEAR(LogMeanTempDiff(30, 40), 10 / std::log(4.0 / 3), 1e-12) << "either end first";
    EXPECT_NEAR(LogMeanTempDiff(-10, -5), -5 / std::log(2.0), 1e-12) << "both ends negative";
    EXPECT_EQ(LogMeanTempDiff(12.5, 12.5), 12.5);
    EXPECT_DOUBLE_EQ(LogMeanTempDiff(10, 10.000005), 10.0000025) << "within a millionth: the arithmetic mean";
    EXPECT_NEAR(LogMeanTempDiff(5, 5.000001), 5.0000005, 1e-12) << "just within the tolerance";
    EXPECT_NEAR(LogMeanTempDiff(5, 5.0001), 0.0001 / std::log(5.0001 / 5), 1e-9) << "just beyond it";
    EXPECT_NEAR(LogMeanTempDiff(2e-9, 1.5e-9), 0.5e-9 / std::log(4.0 / 3), 1e-21)
        << "ends far below a microkelvin keep their logarithmic mean";
    EXPECT_THROW(LogMeanTempDiff(5, -5), RunTimeError) << "ends of differing sign";
    EXPECT_THROW(LogMeanTempDiff(5, 0), RunTimeError) << "an end of none";
    EXPECT_THROW(LogMeanTempDiff(0, 5), RunTimeError) << "an end of none, first";
}

// Ends that differ in the last digits: the logarithm of their ratio keeps few of its digits
// (the plain formula gives 4.923 for 5 and 5 + 7E-15), so they take their arithmetic mean.
TEST(LogMeanTempDiff, EndsApartInTheLastDigitsTakeTheirArithmeticMean) {
    const double x = 5, y = 5 + 7e-15;
    ASSERT_GT(std::fabs((x - y) / std::log(x / y) - 5), 0.05);
    EXPECT_DOUBLE_EQ(LogMeanTempDiff(x, y), 5);
}

// The logarithmic mean in extended precision: (y − x)/ln(1 + (y − x)/x), the difference exact.
double ExtendedLogMean(double x, double y) {
    if (x == y) return x;
    const long double lx = x, ly = y;
    return static_cast<double>((ly - lx) / std::log1p((ly - lx) / lx));
}

// Ends equal within rounding, on both sides of each other: from a unit of the last place to a
// millionth apart (the arithmetic mean), just beyond (the formula) and well apart, at the
// magnitudes of a duty's end differences down to the smallest, each within 1E-9 of the mean
// formed in extended precision. One end in place of the mean where they differ by less than
// 1E-6 K would miss it by up to half that: 0.5 K against 0.5000009 K by 9E-7 of it, 1E-7 K
// against 5E-7 K by 60 %.
TEST(LogMeanTempDiff, EndsEqualWithinRoundingOnBothSides) {
    const double epsilon = std::numeric_limits<double>::epsilon();
    const double apart[] = {epsilon, 4 * epsilon, 1e-12, 1e-9, 5e-7, 9.9e-7, 1.01e-6, 1e-5, 0.8, 4};
    for (const double x : {40.0, 0.5, 1e-3, 1e-7, 2e-9}) {
        for (const double part : apart) {
            for (const bool above : {false, true}) {
                const double y = above ? x * (1 + part) : x / (1 + part);
                const double reference = ExtendedLogMean(x, y);
                EXPECT_NEAR(LogMeanTempDiff(x, y), reference, 1e-9 * reference) << x << " and " << y;
                EXPECT_NEAR(LogMeanTempDiff(y, x), reference, 1e-9 * reference) << y << " and " << x;
                EXPECT_NEAR(LogMeanTempDiff(-x, -y), -reference, 1e-9 * reference) << "negative " << x << " and " << y;
            }
        }
    }
}

// The mean does not depend on which end is named first, to the last digit: 200,000 random pairs,
// half around the edge of the band of equal ends (1E-6 of the smaller end, a few units of the
// last place either side of it, many on each side: within it their arithmetic mean, beyond it the
// formula), half farther apart, at the magnitudes of a duty's end differences down to the
// smallest, of either sign; each within 1E-9 of the mean in extended precision too.
TEST(LogMeanTempDiff, EitherEndFirstGivesTheSameMeanToTheLastDigit) {
    std::mt19937_64 random(70);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-9, 3);
    std::uniform_int_distribution<int> units(-6, 6);  // of the last place, about the edge
    std::uniform_real_distribution<double> apart(-3, 1);  // decimal logarithm of the part apart
    int inBand = 0, beyond = 0, formulaBeyond = 0;
    for (int i = 0; i < 200000; ++i) {
        const bool nearEdge = i % 2 == 0;
        const double sign = i % 4 < 2 ? 1 : -1;
        const double smaller = sign * mantissa(random) * std::pow(10.0, exponent(random));
        double larger = nearEdge ? smaller * (1 + 1e-6) : smaller * (1 + std::pow(10.0, apart(random)));
        if (nearEdge) {
            const int steps = units(random);
            for (int k = 0; k < std::abs(steps); ++k) larger = std::nextafter(larger, steps > 0 ? 2 * larger : 0.0);
        }
        const double mean = LogMeanTempDiff(smaller, larger);
        const double swapped = LogMeanTempDiff(larger, smaller);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(mean), std::bit_cast<std::uint64_t>(swapped))
            << std::setprecision(17) << smaller << " and " << larger << ": " << mean << " against " << swapped;
        if (nearEdge && std::fabs(larger - smaller) <= 1e-6 * std::fabs(smaller)) {
            ++inBand;
            ASSERT_EQ(mean, (smaller + larger) / 2) << std::setprecision(17) << smaller << " and " << larger;
        } else if (nearEdge) {
            ++beyond;
            formulaBeyond += mean != (smaller + larger) / 2;
        }
        const double reference = ExtendedLogMean(smaller, larger);
        ASSERT_NEAR(mean, reference, 1e-9 * std::fabs(reference)) << std::setprecision(17) << smaller << " and " << larger;
    }
    EXPECT_GT(inBand, 20000) << "pairs within the band, at its edge: their arithmetic mean";
    EXPECT_GT(beyond, 20000) << "pairs just beyond it";
    EXPECT_GT(formulaBeyond, beyond * 9 / 10) << "beyond the band the logarithmic mean, some 1E-13 below it";
}

// Ends the mean has no value for fail alike in either order, and 0 beside −0 is 0 either way.
TEST(LogMeanTempDiff, EitherEndFirstFailsAlike) {
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {
        {"ends of differing sign", 5, -5},
        {"ends of differing sign and size", 5, -3},
        {"an end of none", 5, 0},
        {"an end of none beside a negative one", -5, 0},
        {"an end of none beside the smallest", 0, 4.9e-324},
    };
    for (const Case& c : cases) {
        for (const auto& [first, second] : {std::pair{c.x, c.y}, std::pair{c.y, c.x}}) {
            try {
                LogMeanTempDiff(first, second);
                ADD_FAILURE() << c.name << ": " << first << " and " << second << " give a mean";
            } catch (const RunTimeError& error) {
                EXPECT_EQ(error.Kind(), ErrorKind::InvalidArgument) << c.name << ": " << first << " and " << second;
            }
        }
    }
    EXPECT_FALSE(std::signbit(LogMeanTempDiff(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(LogMeanTempDiff(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(LogMeanTempDiff(-0.0, -0.0))) << "both ends −0";
}

// Every mean temperature difference is that one logarithmic mean of its end differences: the
// counter-flow mean of four temperatures (80 → 60 against 20 → 40 °C and 30 → 20 against
// 19.5 → 29.5 °C, the cold outlet a little either side) and the evaporator's of its plate side
// against the evaporating temperature (no pressure drop above it: 0 °C at both ends).
TEST(LogMeanTempDiff, TheCounterflowAndTheEvaporatorsMeansTakeIt) {
    ResetWithMessages();
    const double offsets[] = {0, 7e-15, -7e-15, 3e-7, -3e-7, 9e-7, -9e-7, 2e-5, -2e-5};
    for (const double offset : offsets) {
        for (const auto& [hotIn, hotOut, coldIn, coldOut] :
             {std::array<double, 4>{80, 60, 20, 40 + offset}, std::array<double, 4>{30, 20, 19.5, 29.5 + offset}}) {
            const double mean = Num(CounterflowLmtd(hotIn, hotOut, coldIn, coldOut));
            const double inletEnd = std::fabs(hotIn - coldOut), outletEnd = std::fabs(hotOut - coldIn);
            EXPECT_EQ(mean, LogMeanTempDiff(inletEnd, outletEnd)) << "cold outlet " << coldOut;
            EXPECT_EQ(PlainLmtd(hotIn, hotOut, coldIn, coldOut), mean) << "cold outlet " << coldOut;
        }
        const double tin = 0.5 + offset, tout = 0.5;
        EXPECT_EQ(EvaporatorMeanTempDiff(tin, tout, 0, 1, -5000), LogMeanTempDiff(tin, tout)) << "inlet " << tin;
    }
    EXPECT_TRUE(dravomant::RunErrors().Slots[1].IsEmpty()) << "no error recorded";
}

TEST(LmtdCorrectionFactor, WorkedExamples) {
    EXPECT_NEAR(LmtdCorrectionFactor(80, 60, 20, 40), 0.9568453304260416, 1e-9) << "R = 1 taken as 1.000001";
    EXPECT_EQ(LmtdCorrectionFactor(80, 60, 40, 20), 1.0) << "a formula value of 1.051 is held at 1";
    EXPECT_EQ(LmtdCorrectionFactor(80, 30, 20, 70), 0.0) << "negative Y: no factor";
    EXPECT_EQ(CorrectionFactorValid(80, 30, 20, 70), 0);
    EXPECT_EQ(CorrectionFactorValid(80, 60, 20, 40), 1);
}

// A stream without change has no ratio R (or P): the factor and its validity test are formed
// with its first temperature raised by 1E-6 (t1 where it equals t2, t4 where it equals t3), and
// the caller's temperatures, the run state's among them, stay as given. Unraised, a cold stream
// without change divides by 0 (no factor), and a hot one gives R = 0 and a factor of exactly 1.
TEST(LmtdCorrectionFactor, AStreamWithoutChangeIsFormedRaisedAndLeftAsGiven) {
    ResetRun();
    auto& t = dravomant::Run().Transfer;
    struct Case {
        const char* name;
        double t1, t2, t3, t4;
        double raised1, raised4;  // the temperatures the factor is formed with
    };
    const Case cases[] = {
        {"the hot stream without change", 80, 80, 20, 40, 80.000001, 40},
        {"the cold stream without change", 80, 60, 20, 20, 80, 20.000001},
        {"neither stream changes", 50, 50, 30, 30, 50.000001, 30.000001},
    };
    for (const Case& c : cases) {
        t.ShellInletTemp = c.t1;
        t.ShellOutletTemp = c.t2;
        t.PlateInletTemp = c.t3;
        t.PlateOutletTemp = c.t4;
        const double factor = LmtdCorrectionFactor(t.ShellInletTemp, t.ShellOutletTemp, t.PlateInletTemp,
                                                   t.PlateOutletTemp);
        const int valid = CorrectionFactorValid(t.ShellInletTemp, t.ShellOutletTemp, t.PlateInletTemp,
                                                t.PlateOutletTemp);
        EXPECT_EQ(factor, LmtdCorrectionFactor(c.raised1, c.t2, c.t3, c.raised4)) << c.name;
        EXPECT_EQ(valid, CorrectionFactorValid(c.raised1, c.t2, c.t3, c.raised4)) << c.name;
        EXPECT_EQ(Num(t.ShellInletTemp), c.t1) << c.name << ": the caller's first temperature as given";
        EXPECT_EQ(Num(t.ShellOutletTemp), c.t2) << c.name;
        EXPECT_EQ(Num(t.PlateInletTemp), c.t3) << c.name;
        EXPECT_EQ(Num(t.PlateOutletTemp), c.t4) << c.name << ": the caller's fourth temperature as given";
    }
    EXPECT_NEAR(LmtdCorrectionFactor(80, 60, 20, 20), 0.9999999986186778, 1e-15) << "not the 0 of a division by 0";
    EXPECT_NEAR(LmtdCorrectionFactor(80, 80, 20, 40), 0.9999999986186777, 1e-15) << "not the 1 of R = 0";
    EXPECT_EQ(CorrectionFactorValid(80, 60, 20, 20), 1) << "not the 0 of a division by 0";
}

// Equal heat-capacity rates: both streams change by the same amount, but the two differences of
// doubles rarely agree to the last digit, so R lands a few units of the last place from 1, where
// ln X and R − 1 are rounding residue. Within 1E-6 of 1 the factor and its validity test are those
// of R = 1 itself, on both sides of 1; the first stream's outlet moves R while P stays fixed.
TEST(LmtdCorrectionFactor, EqualRatesWithinRoundingTakeTheFactorOfRIsOne) {
    struct Duty {
        const char* name;
        double t1, t3, t4;  // R = (t1 − t2)/(t4 − t3) moves with t2 alone
    };
    const Duty duties[] = {
        {"80 → 60 against 20 → 40, P = 1/3", 80, 20, 40},
        {"81.1 → 60.9 against 20.2 → 40.4 (R = 1 − 2E-16 in doubles)", 81.1, 20.2, 40.4},
        {"a cold stream warming by 0.5 K of 100, P = 0.005", 100, 0, 0.5},
        {"the cold stream first, both changes negative", 20, 80, 60},
        // P between the edges where Y's denominator closes at R = 1.000001 and at R = 1: no value at
        // R = 1, but a finite one a few units of the last place away from it.
        {"at the edge where the second logarithm has no argument", 100, 0, 58.578629},
    };
    // R − 1 from a unit in the last place to a billionth, either side of 1.
    const double offsets[] = {2.2e-16, 4.4e-16, 1.1e-15, 1e-14, 3e-13, 1e-11, 1e-9};
    for (const Duty& d : duties) {
        const double change = d.t4 - d.t3;
        const double atOne = LmtdCorrectionFactor(d.t1, d.t1 - change, d.t3, d.t4);
        const int validAtOne = CorrectionFactorValid(d.t1, d.t1 - change, d.t3, d.t4);
        for (const double offset : offsets) {
            for (const double side : {-1.0, 1.0}) {
                const double t2 = d.t1 - change * (1 + side * offset);
                const double r = (d.t1 - t2) / change;
                const double factor = LmtdCorrectionFactor(d.t1, t2, d.t3, d.t4);
                EXPECT_NEAR(factor, atOne, 1e-12) << d.name << ", R − 1 = " << r - 1;
                EXPECT_EQ(CorrectionFactorValid(d.t1, t2, d.t3, d.t4), validAtOne) << d.name << ", R − 1 = " << r - 1;
            }
        }
    }
    EXPECT_NEAR(LmtdCorrectionFactor(80, 60, 20, 40), 0.9568453304260416, 1e-9) << "R = 1 itself";
}

// The correction factor in extended precision at the rate ratio r and P, ln X formed as
// log1p(P·(r − 1)/(1 − P·r)) so that it keeps its digits next to r = 1, and its limit
// P/(1 − P) over r − 1 at r = 1 itself.
long double ExtendedFactor(double r, double p) {
    const long double lr = r, lp = p;
    const long double s = std::sqrt(lr * lr + 1);
    const long double lnXOverRMinus1 = r == 1 ? lp / (1 - lp) : std::log1p(lp * (lr - 1) / (1 - lp * lr)) / (lr - 1);
    const long double y = (2 - lp * (lr + 1 - s)) / (2 - lp * (lr + 1 + s));
    return s * lnXOverRMinus1 / std::log(y);
}

// Within the band the factor is the one at R = 1.000001, off from the one at the duty's own R by
// its slope in R over the band's 2E-6 at most, which grows toward P = 2 − √2 = 0.5858, where the
// factor falls to 0. A cold stream heated by 500 K from 0 °C, at R = 1 and at the far side of the
// band, R = 1 − 1E-6 (and a little inside it): each factor within its part of the one formed in
// extended precision, and the mean temperature difference (the counter-flow mean times the
// factor) within half the tenth it is stated to, up to P = 0.585; at P = 0.58578 that mean
// (some 60 K) shows it.
TEST(LmtdCorrectionFactor, TheStandInForEqualRatesIsOffByTheSlopeOverTheBand) {
    struct Case {
        const char* name;
        double p;
        double part;             // of the factor, at most
        bool belowStatedDigit;  // the mean is off by less than 0.05 K
    };
    const Case cases[] = {
        {"P = 1/3", 1.0 / 3, 1.5e-7, true},
        {"P = 0.5", 0.5, 1.3e-6, true},
        {"P = 0.58", 0.58, 2.1e-5, true},
        {"P = 0.585", 0.585, 1.2e-4, true},
        {"P = 0.58578, next to the edge", 0.58578, 8.5e-3, false},
    };
    const double change = 500;  // K, of both streams
    for (const Case& c : cases) {
        const double coldIn = 0, coldOut = change, hotIn = change / c.p;
        for (const double rMinus1 : {0.0, -0.9999e-6}) {
            const double hotOut = hotIn - change * (1 + rMinus1);
            const double r = (hotIn - hotOut) / (coldOut - coldIn);
            const double p = (coldOut - coldIn) / (hotIn - coldIn);
            ASSERT_LE(std::fabs(r - 1), 1e-6) << c.name << ": within the band";
            const double factor = LmtdCorrectionFactor(hotIn, hotOut, coldIn, coldOut);
            const double reference = static_cast<double>(ExtendedFactor(r, p));
            EXPECT_NEAR(factor, reference, c.part * reference) << c.name << ", R − 1 = " << r - 1;
            const double counterflow = ExtendedLogMean(hotIn - coldOut, hotOut - coldIn);
            const double meanOff = std::fabs(counterflow * factor - counterflow * reference);
            EXPECT_EQ(meanOff < 0.05, c.belowStatedDigit) << c.name << ", R − 1 = " << r - 1 << ": " << meanOff << " K";
        }
    }
}

// Beyond the band the formula resolves R: the factor moves smoothly away from its value at R = 1,
// no farther than its slope over the step in R allows (|dF/dR| stays below 0.1 at P = 1/3).
TEST(LmtdCorrectionFactor, RatiosJustBeyondEqualRatesStayNextToIt) {
    const double atOne = LmtdCorrectionFactor(80, 60, 20, 40);
    for (const double offset : {-1e-5, -2e-6, 2e-6, 1e-5}) {
        const double factor = LmtdCorrectionFactor(80, 80 - 20 * (1 + offset), 20, 40);
        EXPECT_NEAR(factor, atOne, 0.1 * std::fabs(offset) + 1e-9) << "R − 1 = " << offset;
        EXPECT_NE(factor, atOne) << "R − 1 = " << offset << " is formed at its own R";
    }
}

TEST(MultipassMeanTempDiff, ZonesInSeries) {
    ResetWithMessages();
    const double single = Num(CounterflowLmtd(80, 60, 20, 40)) * LmtdCorrectionFactor(80, 60, 20, 40);
    EXPECT_NEAR(MultipassMeanTempDiff(1, 80, 60, 20, 40), single, 1e-12) << "one zone is the corrected mean";

    // Two zones: boundaries 80/70/60 and 40/30/20; both zones have end differences of 40 K.
    const double zone1 = 40.0 * LmtdCorrectionFactor(80, 70, 30, 40);
    const double zone2 = 40.0 * LmtdCorrectionFactor(70, 60, 20, 30);
    EXPECT_NEAR(MultipassMeanTempDiff(2, 80, 60, 20, 40), 2 / (1 / zone1 + 1 / zone2), 1e-9);

    EXPECT_GT(MultipassMeanTempDiff(19, 80, 60, 20, 40), 0.0) << "19 zones fit the work tables";
    EXPECT_EQ(MultipassMeanTempDiff(20, 80, 60, 20, 40), 0.0) << "20 zones do not";
    EXPECT_EQ(MultipassMeanTempDiff(0, 80, 60, 20, 40), 0.0);
    EXPECT_EQ(MultipassMeanTempDiff(-2, 80, 60, 20, 40), 0.0);
    EXPECT_EQ(MultipassMeanTempDiff(2, 80, 79.9, 79.85, 79.95), 0.0) << "a zone mean of at most 0.1 K";
}

// A stream that does not change leaves every zone with equal boundaries on its side: each zone
// is formed with its first boundary raised by 1E-6, as its correction factor raises it, its mean
// too. Two zones of a stream at 80 °C throughout against one from 20 to 40 °C: zone 1 from
// 80.000001 and 80 against 30 → 40 °C, zone 2 against 20 → 30 °C.
TEST(MultipassMeanTempDiff, AZoneWithoutChangeTakesItsMeanWithTheBoundaryRaised) {
    ResetWithMessages();
    const double raised = 80.000001;
    const double zone1 = Num(CounterflowLmtd(raised, 80, 30, 40)) * LmtdCorrectionFactor(raised, 80, 30, 40);
    const double zone2 = Num(CounterflowLmtd(raised, 80, 20, 30)) * LmtdCorrectionFactor(raised, 80, 20, 30);
    const double unraised = 2 / (1 / (Num(CounterflowLmtd(80, 80, 30, 40)) * LmtdCorrectionFactor(80, 80, 30, 40)) +
                                 1 / (Num(CounterflowLmtd(80, 80, 20, 30)) * LmtdCorrectionFactor(80, 80, 20, 30)));
    const double mean = MultipassMeanTempDiff(2, 80, 80, 20, 40);
    ASSERT_GT(std::fabs(2 / (1 / zone1 + 1 / zone2) - unraised), 1e-8) << "the raise shows in the mean";
    EXPECT_NEAR(mean, 2 / (1 / zone1 + 1 / zone2), 1e-12);
}

// Zones in series of two streams that change alike: each zone's boundaries come from differences
// of doubles, so its R lands within rounding of 1. The mean runs through it as through its
// neighbours a microkelvin away on either side (air 150.7 → 110.3 °C against water 20.1 → 60.5 °C,
// and 150.3 → 110.1 against 20.2 → 60.4: both ends 90.2 K and 89.9 K).
TEST(MultipassMeanTempDiff, StreamsThatChangeAlikeRunThroughEqualRates) {
    ResetWithMessages();
    struct Duty {
        double hotIn, hotOut, coldIn, coldOut;
    };
    for (const Duty& d : {Duty{150.7, 110.3, 20.1, 60.5}, Duty{150.3, 110.1, 20.2, 60.4}}) {
        for (const double zones : {2.0, 3.0, 4.0}) {
            const double mean = MultipassMeanTempDiff(zones, d.hotIn, d.hotOut, d.coldIn, d.coldOut);
            const double below = MultipassMeanTempDiff(zones, d.hotIn, d.hotOut, d.coldIn, d.coldOut - 1e-6);
            const double above = MultipassMeanTempDiff(zones, d.hotIn, d.hotOut, d.coldIn, d.coldOut + 1e-6);
            ASSERT_GT(below, 0) << zones << " zones, water to " << d.coldOut;
            EXPECT_NEAR(below, above, 1e-5) << zones << " zones, water to " << d.coldOut;
            EXPECT_NEAR(mean, (below + above) / 2, 1e-5) << zones << " zones, water to " << d.coldOut;
        }
    }
}

TEST(EvaporatorMeanTempDiff, OutletEndRaisedByThePressureDrop) {
    ResetRun();
    const double tsat = 0.0, tin = 12.0, tout = 7.0;
    const double plain = (12.0 - 7.0) / std::log(12.0 / 7.0);
    EXPECT_NEAR(EvaporatorMeanTempDiff(tin, tout, tsat, 1, 0), plain, 1e-6 * plain) << "no pressure drop";
    EXPECT_NEAR(EvaporatorMeanTempDiff(tin, tout, tsat, 1, -5000), plain, 1e-12)
        << "a negative drop never takes the outlet end below the evaporating temperature";

    const double dp = 20000;
    const double p = Num(SaturationPressure(tsat, 1)) + dp;
    const double t2 = Num(SaturationTemperature(p, 1));
    ASSERT_GT(t2, tsat);
    const double raised = ((tin - tsat) - (tout - t2)) / std::log((tin - tsat) / (tout - t2));
    EXPECT_NEAR(EvaporatorMeanTempDiff(tin, tout, tsat, 1, dp), raised, 1e-12);
    EXPECT_LT(raised, plain);
}

struct ApproachCase {
    const char* name;
    double a, b, c, d;
    double expected;
};

TEST(TemperatureApproachTooClose, Cases) {
    const ApproachCase cases[] = {
        {"C <= B: r1 = 0.975 exceeds 0.95", 30, 20, 10, 29.5, 1},
        {"C <= B: r1 = 0.9 and r2 = 0.5 pass", 30, 20, 10, 28, 0},
        {"C > B: the second stream's change is tested", 10, 20, 30, 10.5, 1},
        {"C > B: moderate changes pass", 10, 15, 30, 25, 0},
        {"exactly 0.95 passes", 30, 20, 10, 29, 0},
        {"equal inlets leave no driving force", 30, 20, 30, 25, 1},
    };
    for (const auto& c : cases) {
        const ValueCell got = TemperatureApproachTooClose(c.a, c.b, c.c, c.d);
        ASSERT_FALSE(got.IsEmpty()) << c.name;
        EXPECT_EQ(Num(got), c.expected) << c.name;
    }
}

TEST(ZoneIteration, SplitsTheDutyAndSetsCapacityToOne) {
    ResetWithMessages();
    dravomant::Run().Transfer.Capacity = 250;
    const ValueCell result = ZoneIteration(80, 60, 20, 40, dravomant::Run().Transfer.Capacity);
    EXPECT_EQ(Num(dravomant::Run().Transfer.Capacity), 1.0);
    ASSERT_FALSE(result.IsEmpty());
    EXPECT_GT(Num(result), 0.0);
    EXPECT_LT(Num(result), 60.0);

    ValueCell capacity;
    EXPECT_EQ(Num(ZoneIteration(20, 10, 30, 40, capacity)), 0.0) << "no step runs when t1 < t3 + 0.2";
    EXPECT_TRUE(ZoneIteration(80, 80, 20, 40, capacity).IsEmpty()) << "t1 = t2 fails";
    EXPECT_TRUE(ZoneIteration(80, 60, 20, 20, capacity).IsEmpty()) << "t3 = t4 fails";
    EXPECT_TRUE(ZoneIteration(1e35, 60, 20, 40, capacity).IsEmpty()) << "a step of 0.1 K that changes nothing ends it";
}

}  // namespace
}  // namespace dravomant

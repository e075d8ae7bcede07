#include "thermal/mean_temperature.h"

#include <array>
#include <cmath>
#include <utility>

#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/run_error.h"
#include "base/error_list.h"

namespace dravomant {

namespace {

// Two end differences apart by this part of the smaller at most: the mean is their arithmetic
// mean. The logarithmic mean departs from it by a twelfth of the square of that part (below 1E-13
// of the mean), while the logarithm of a ratio that close to 1 keeps only the digits beyond it:
// ten of them at the edge, none for ends that differ in their last digits.
constexpr double kEqualEndsRelative = 0.000001;
// Raise of a temperature that equals its partner, so that the factor's ratios can be formed.
constexpr double kTemperatureRaise = 0.000001;
// Stand-in for a vanishing logarithm argument in the correction factor.
constexpr double kVanishingArgument = 0.000001;
// Equal heat-capacity rates: the correction factor is a smooth function of the rate ratio R, but
// its formula divides ln X by R − 1, where ln X ≈ P·(R − 1)/(1 − P) keeps fewer digits the closer R
// comes to 1, and none a few units of the last place from it (equal temperature changes that come
// from two different differences of doubles): the factor is then 0 or any number. Within this band
// R is taken as kEqualRatesRatio, as for R = 1 itself. At 1E-6 from 1 the formula would still
// resolve R, to 4E-10 of the factor at P = 1/3 (2E-8 at P = 0.01, where ln X is smaller).
// The stand-in is the factor of the same P with the first stream's outlet moved by 2E-6 of its
// change at most (2E-4 K for a change of 100 K, within the 0.005 K a computed temperature is
// stated to), and is off by the factor's slope in R times 2E-6 at most: 1.4E-7 of the factor at
// P = 1/3, 1.2E-6 at P = 0.5, 2.0E-5 at P = 0.58, which a mean temperature difference stated to
// 0.1 K shows only above 2476 K. Toward P = 2 − √2 = 0.5858, where the second logarithm loses its
// argument at R = 1 and the factor falls to 0, the slope grows without bound: 1.1E-4 of the
// factor at P = 0.585 (shown above 441 K), 8E-3 at P = 0.58578, where the mean of a change of
// 100 K shows it in its tenth.
constexpr double kEqualRatesBand = 0.000001;
// The stand-in ratio at which the factor of equal heat-capacity rates is formed.
constexpr double kEqualRatesRatio = 1.000001;
// A zone whose correction factor or mean difference is at most this is degenerate.
constexpr double kZoneLimit = 0.1;
// A stream change above this part of the inlet-to-inlet difference cannot be attained.
constexpr double kApproachLimit = 0.95;
// Highest boundary and zone index of the multi-zone work tables.
constexpr int kMaxZoneIndex = 20;

double CounterflowMean(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4) {
    const double dT1 = std::fabs(Checked(Num(t1) - Num(t4)));
    const double dT2 = std::fabs(Checked(Num(t2) - Num(t3)));
    return LogMeanTempDiff(dT1, dT2);
}

// A stream without change has no ratio R or P: the first stream's inlet t1 is raised by
// kTemperatureRaise where it equals its outlet t2, then the second stream's outlet t4 where it
// equals its inlet t3.
void RaiseEqualTemperatures(ValueCell& t1, const ValueCell& t2, const ValueCell& t3, ValueCell& t4) {
    if (CellsEqual(t1, t2)) t1 = Checked(Num(t1) + kTemperatureRaise);
    if (CellsEqual(t3, t4)) t4 = Checked(Num(t4) + kTemperatureRaise);
}

// The logarithm arguments X and Y of the correction factor, with R and S; steps shared by the
// factor and its validity test, which form them with equal temperatures raised on copies.
struct FactorTerms {
    double r;
    double s;
    double x;
    double y;
};

FactorTerms CorrectionFactorTerms(const ValueCell& t1Given, const ValueCell& t2, const ValueCell& t3,
                                  const ValueCell& t4Given) {
    ValueCell t1 = t1Given, t4 = t4Given;
    RaiseEqualTemperatures(t1, t2, t3, t4);

    const double a = Num(t1), b = Num(t2), c = Num(t3), d = Num(t4);
    double r = Div(Checked(a - b), Checked(d - c));
    const double p = Div(Checked(d - c), Checked(a - c));
    if (std::fabs(r - 1.0) <= kEqualRatesBand) r = kEqualRatesRatio;
    const double s = Pow(Checked(r * r + 1.0), 0.5);

    const double xDenominator = Checked(1.0 - p * r);
    const double x = xDenominator == 0.0 ? kVanishingArgument : Div(1.0 - p, xDenominator);
    const double yDenominator = Checked(2.0 - p * (r + 1.0 + s));
    const double y = yDenominator == 0.0 ? kVanishingArgument
                                         : Div(Checked(2.0 - p * (r + 1.0 - s)), yDenominator);
    return {r, s, x, y};
}

}  // namespace

double LogMeanTempDiff(double x, double y) {
    // The larger end first, whichever the caller names first (most name it first): one band,
    // relative to the smaller end, and one rounding of the formula for either order.
    if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
    if (x == y) return x == 0 ? x + y : x;  // 0 and −0 give 0 in either order
    if (std::fabs(x - y) <= kEqualEndsRelative * std::fabs(y)) return (x + y) / 2;
    // An end of none beside one of some: the logarithm of their ratio has no value.
    if (y == 0) Raise(ErrorKind::InvalidArgument);
    return Div(Checked(x - y), Log(Div(x, y)));
}

ValueCell CounterflowLmtd(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4) {
    try {
        return CounterflowMean(t1, t2, t3, t4);
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
        return {};
    }
}

double PlainLmtd(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4) {
    return CounterflowMean(t1, t2, t3, t4);
}

double LmtdCorrectionFactor(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4) {
    try {
        const FactorTerms terms = CorrectionFactorTerms(t1, t2, t3, t4);
        double factor = 0.0;  // not formed when a logarithm argument is 1
        if (terms.x != 1.0 && terms.y != 1.0) {
            factor = Div(Checked(Div(terms.s, terms.r - 1.0) * Log(terms.x)), Log(terms.y));
        }
        if (factor > 1.0) factor = 1.0;
        if (factor <= 0.0) factor = 0.0;
        return factor;
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

bool PassesInCounterflow(double platePasses, double shellPasses) { return platePasses == shellPasses; }

int CorrectionFactorValid(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4) {
    try {
        const FactorTerms terms = CorrectionFactorTerms(t1, t2, t3, t4);
        return (terms.x < 0.0 || terms.y < 0.0) ? 0 : 1;
    } catch (const RunTimeError&) {
        return 0;
    }
}

double MultipassMeanTempDiff(const ValueCell& zones, const ValueCell& ta, const ValueCell& tb,
                             const ValueCell& tc, const ValueCell& td) {
    try {
        const double n = Num(zones);
        const double a = Num(ta), b = Num(tb), c = Num(tc), d = Num(td);
        // Boundary temperatures of both streams and the factor and mean of each zone,
        // numbered from 1 as the zones are.
        std::array<ValueCell, kMaxZoneIndex + 1> first, second;
        std::array<double, kMaxZoneIndex + 1> factor{}, mean{};
        const auto checkIndex = [](int i) {
            if (i > kMaxZoneIndex) Raise(ErrorKind::SubscriptOutOfRange);
        };

        for (int i = 1; i <= n + 1; ++i) {
            checkIndex(i);
            first[i] = Checked(a - Div(Checked((a - b) * (i - 1)), n));
            second[i] = Checked(d - Div(Checked((d - c) * (i - 1)), n));
        }
        double sum = 0.0;
        for (int i = 1; i <= n; ++i) {
            checkIndex(i + 1);
            // A zone in which a stream does not change is formed with its boundary raised as the
            // factor raises it, its mean too.
            RaiseEqualTemperatures(first[i], first[i + 1], second[i + 1], second[i]);
            factor[i] = LmtdCorrectionFactor(first[i], first[i + 1], second[i + 1], second[i]);
            mean[i] = Num(CounterflowLmtd(first[i], first[i + 1], second[i + 1], second[i]));
            if (factor[i] > 1.0) factor[i] = 1.0;
            if (factor[i] <= kZoneLimit || mean[i] <= kZoneLimit) return 0.0;
            sum = Checked(sum + Div(1.0, Checked(factor[i] * mean[i])));
        }
        return Div(n, sum);
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

double EvaporatorMeanTempDiff(const ValueCell& plateInlet, const ValueCell& plateOutlet,
                              const ValueCell& evaporatingTemp, const MediumId& medium,
                              const ValueCell& dpPa) {
    try {
        // The refrigerant leaves at the saturation temperature of the inlet pressure plus the
        // shell-side pressure drop, never below the evaporating temperature.
        const double outletPressure = Checked(Num(SaturationPressure(evaporatingTemp, medium)) + Num(dpPa));
        double outletTemp = Num(SaturationTemperature(outletPressure, medium));
        const double tsat = Num(evaporatingTemp);
        if (outletTemp < tsat) outletTemp = tsat;

        const double d1 = Checked(Num(plateInlet) - tsat);
        const double d2 = Checked(Num(plateOutlet) - outletTemp);
        return LogMeanTempDiff(d1, d2);
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

ValueCell TemperatureApproachTooClose(const ValueCell& a, const ValueCell& b, const ValueCell& c,
                                      const ValueCell& d) {
    try {
        const double ta = Num(a), tb = Num(b), tc = Num(c), td = Num(d);
        // Equal inlet temperatures leave no driving force: no outlet temperature is attainable.
        if (ta == tc) return 1;
        double r1, r2;
        if (tc > tb) {
            r1 = Div(tb - ta, tc - ta);
            r2 = Div(tc - td, tc - ta);
        } else {
            r1 = Div(td - tc, ta - tc);
            r2 = Div(ta - tb, ta - tc);
        }
        return Num(MaxOf(std::fabs(r1), std::fabs(r2))) > kApproachLimit ? 1 : 0;
    } catch (const RunTimeError&) {
        return {};
    }
}

ValueCell ZoneIteration(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4,
                        ValueCell& capacity) {
    try {
        // Copies: the caller's capacity cell, set below, may be one of the temperatures.
        const ValueCell hotIn = t1, coldOut = t4;
        const double hotOut = Num(t2), coldIn = Num(t3);

        // Unit duty and unit heat-capacity flows: only the ratios of the zones matter.
        capacity = 1;
        const double duty = Num(capacity);
        const double c1 = Div(duty, Checked(Num(hotIn) - hotOut));
        const double c2 = Div(duty, Checked(Num(coldOut) - coldIn));

        ValueCell split = hotIn;
        double dutyRatio = 0.0;
        double meanRatio = 9999.0;
        ValueCell zone1Mean, zone2Mean;
        while (!(Num(split) < coldIn + 0.2 || dutyRatio > meanRatio)) {
            const double previousSplit = Num(split);
            split = Checked(previousSplit - 0.1);
            // A temperature so large that a step of 0.1 K no longer lowers it would never end.
            if (Num(split) == previousSplit) Raise(ErrorKind::Overflow);
            const double q = Checked(c1 * (Num(hotIn) - Num(split)));
            const double r = Checked(duty - q);
            ValueCell splitCold = Checked(coldIn + Div(r, c2));

            const double l1 = Num(CounterflowLmtd(hotIn, split, splitCold, coldOut));
            zone1Mean = Checked(l1 * LmtdCorrectionFactor(hotIn, split, splitCold, coldOut));
            const double l2 = Num(CounterflowLmtd(split, hotOut, coldIn, splitCold));
            zone2Mean = Checked(l2 * LmtdCorrectionFactor(split, hotOut, coldIn, splitCold));

            meanRatio = Num(zone2Mean) == 0.0 ? 9999.0 : Div(Num(zone1Mean), Num(zone2Mean));
            dutyRatio = Div(q, r);
        }
        return Checked((Num(zone1Mean) + Num(zone2Mean)) / 2.0);
    } catch (const RunTimeError&) {
        return {};
    }
}

}  // namespace dravomant

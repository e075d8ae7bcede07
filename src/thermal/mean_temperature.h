// Mean temperature differences of the thermal calculation: the counter-flow logarithmic mean,
// its correction factor for pass arrangements and the validity test of that factor, the mean
// over zones in series, the evaporator's mean with its outlet end raised by the shell-side
// pressure drop, the approach test of the drivers and a zone-splitting routine.
// Serves the duty drivers and solvers of all four duties.
//
// A stream pair is four temperatures [°C]: first stream inlet and outlet, second stream inlet
// and outlet; in counter flow the first inlet meets the second outlet.
#pragma once

#include "properties/medium.h"
#include "base/value_cell.h"

namespace dravomant {

// Logarithmic mean temperature difference [K] of a counter-flow pair: the logarithmic mean
// (LogMeanTempDiff) of the end differences dT1 = |t1 − t4| and dT2 = |t2 − t3|.
// On a run-time error (an end difference of 0 against a non-zero one, a text) it records
// message 1 with the error's description in error slot 1 and returns an empty cell.
// Examples: (80, 50, 20, 40) gives 10 / ln(4/3) = 34.7606 K; (80, 60, 20, 40) gives 40 K;
// (60, 40, 40, 60) gives 0 (both ends 0), with no error; (60, 40, 30, 60) fails.
ValueCell CounterflowLmtd(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3,
                          const ValueCell& t4);

// The same difference without a handler: a run-time error reaches the caller.
double PlainLmtd(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4);

// Logarithmic mean of two end differences x and y of the same sign (both negative too) [K]:
// (x − y)/ln(x/y); every mean temperature difference of the engine is formed with it: the
// counter-flow mean of the liquid duties (CounterflowLmtd, PlainLmtd, StreamsMeanTempDiff), the
// evaporator's (EvaporatorMeanTempDiff and the plain one of its boiling enhancement) and the
// condenser's zones. Where the ends agree within 1E-6 of the smaller one, equal ones and 0 and 0
// among them, their arithmetic mean: the logarithm of a ratio that close to 1 keeps few digits,
// none for ends a few units of the last place apart, which differences of doubles rarely avoid.
// The rule is continuous in both ends down to the smallest differences, and its mean the same to
// the last digit whichever end is named first.
// Throws RunTimeError (invalid argument) when they differ in sign or one is 0 and the other not,
// (overflow) where their ratio or difference leaves the range of a double.
// Examples: (40, 30) gives 10/ln(4/3) = 34.7606 K; (2E-9, 1.5E-9) gives 1.7380E-9 K;
// (5, 5 + 7E-15) gives 5 K, where the formula gives 4.923 K.
double LogMeanTempDiff(double x, double y);

// Correction factor F (0..1) of the logarithmic mean for a pass arrangement that is not pure
// counter flow, from R = (t1 − t2)/(t4 − t3) and P = (t4 − t3)/(t1 − t3). Equal heat-capacity
// rates have no value of the formula: R within 1E-6 of 1 (equal temperature changes, whatever
// their differences of doubles make of R) is taken as 1.000001, so that the factor runs
// continuously through R = 1.
// A stream without change has no R or P: the factor is formed with t1 raised by 1E-6 where it
// equals t2, then t4 where it equals t3. The raise is the formula's own: the caller's
// temperatures are left as given. 0 on any run-time error.
// Examples: (80, 60, 20, 40): R = 1 is taken as 1.000001, P = 1/3, F = 0.9568; (80, 80, 20, 40)
// is formed as (80.000001, 80, 20, 40).
double LmtdCorrectionFactor(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4);

// Whether a pass arrangement is counter flow pass by pass: equal pass counts on both sides, each
// plate pass meeting its own shell pass in counter flow. Such a pack reaches every pair of
// outlets plain counter flow reaches, crossing ones too, so where the correction factor has no
// value for them (a logarithm of a negative number) the plain counter-flow mean is its mean;
// unequal pass counts cannot reach such temperatures. One rule for both liquid duties: where it
// holds, the liquid/liquid design and both ratings take the plain counter-flow mean, with no
// correction factor, and the liquid/liquid selection tries the arrangement even where the factor
// has no value; where it does not hold, they take the factor. The liquid/gas design keeps its own
// means for equal counts by plate type and falls back on the plain counter-flow mean where their
// factor has no value (LiquidGasMeanTempDiff).
// Example: (2, 2) gives true; (2, 1) gives false.
bool PassesInCounterflow(double platePasses, double shellPasses);

// 1 when the correction factor can be formed (neither logarithm argument negative), else 0;
// formed as LmtdCorrectionFactor forms it, the same raise inside; 0 on any run-time error.
int CorrectionFactorValid(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4);

// Mean temperature difference [K] over n zones in series (1 <= n <= 19): the first stream runs
// from ta to tb, the second from tc to td in counter flow; each zone's logarithmic mean times
// its correction factor, combined as n / Σ 1/(F·L). A zone in which a stream does not change
// takes its mean with the boundary raised as its factor raises it (LmtdCorrectionFactor). 0 when
// a zone's F or L is at most 0.1 and on any run-time error (n outside 1..19 among them). Through
// CounterflowLmtd a zone can record message 1.
double MultipassMeanTempDiff(const ValueCell& zones, const ValueCell& ta, const ValueCell& tb,
                             const ValueCell& tc, const ValueCell& td);

// Evaporator mean temperature difference [K]: the plate-side stream from plateInlet to
// plateOutlet [°C] against the evaporating temperature [°C], whose outlet end is the
// saturation temperature at the saturation pressure raised by the shell-side pressure drop
// dpPa [Pa] (never below the evaporating temperature); medium is the medium code of the
// saturated properties. The logarithmic mean (LogMeanTempDiff) of the inlet end Tin − Te and the
// outlet end Tout − T', signed. 0 on any run-time error.
double EvaporatorMeanTempDiff(const ValueCell& plateInlet, const ValueCell& plateOutlet,
                              const ValueCell& evaporatingTemp, const MediumId& medium,
                              const ValueCell& dpPa);

// 1 when one stream's temperature change exceeds 0.95 of the difference of the two inlets
// (the outlet may not be attained), else 0. Equal inlet temperatures (a = c) give 1: there is
// no driving force at all. An empty cell on any other run-time error.
// Example: (30, 20, 10, 29.5) gives 1; (30, 20, 10, 28) gives 0.
ValueCell TemperatureApproachTooClose(const ValueCell& a, const ValueCell& b, const ValueCell& c,
                                      const ValueCell& d);

// Splits the duty of a counter-flow pair into two zones at a first-stream temperature stepped
// down by 0.1 K and returns the mean of the two zones' corrected mean differences [K] where
// the ratio of their duties first exceeds the ratio of those differences. Works with a unit duty,
// which it leaves in `capacity` (the caller's capacity cell). An empty cell on a run-time error
// (t1 = t2 or t3 = t4); 0 when no step runs.
ValueCell ZoneIteration(const ValueCell& t1, const ValueCell& t2, const ValueCell& t3, const ValueCell& t4,
                        ValueCell& capacity);

}  // namespace dravomant

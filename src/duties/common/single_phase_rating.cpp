#include "duties/common/single_phase_rating.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "duties/common/input_preparation.h"
#include "duties/common/solver_shapes.h"
#include "duties/common/stated_values.h"
#include "thermal/mean_temperature.h"

namespace dravomant {

namespace {

// What a performance case asks of one process value.
enum class Need : std::uint8_t { Any, Missing, Given };
constexpr Need A = Need::Any;
constexpr Need M = Need::Missing;
constexpr Need G = Need::Given;

// What the search of a case moves along.
enum class FreeParameter : std::uint8_t {
    Duty,        // the heat exchanged Q [W]; each unknown follows from it by a balance
    HotChange,   // the hot stream's temperature change [K]; the cold stream, given whole, fixes Q
    ColdChange,  // the cold stream's temperature change [K]; the hot stream, given whole, fixes Q
};

struct CaseRow {
    // What the case asks of Th,in, Th,out, Tc,in, Tc,out, mh, mc: its two unknowns missing (exactly
    // 1E+35), the values it works from given, A not looked at when the case is chosen (a rating
    // works from them all the same).
    std::array<Need, 6> needs;
    FreeParameter free;
};

// The performance cases 1..12 by row.
constexpr std::array<CaseRow, 12> kCases{{
    {{A, M, A, M, G, G}, FreeParameter::Duty},        // 1  both outlets
    {{M, A, M, A, G, G}, FreeParameter::Duty},        // 2  both inlets
    {{M, A, A, M, G, G}, FreeParameter::Duty},        // 3  hot inlet, cold outlet
    {{A, M, M, A, G, G}, FreeParameter::Duty},        // 4  hot outlet, cold inlet
    {{G, G, G, M, G, M}, FreeParameter::ColdChange},  // 5  cold outlet, cold flow
    {{G, G, M, G, G, M}, FreeParameter::ColdChange},  // 6  cold inlet, cold flow
    {{G, M, G, G, M, G}, FreeParameter::HotChange},   // 7  hot outlet, hot flow
    {{M, G, G, G, M, G}, FreeParameter::HotChange},   // 8  hot inlet, hot flow
    {{G, M, G, G, G, M}, FreeParameter::Duty},        // 9  hot outlet, cold flow
    {{M, G, G, G, G, M}, FreeParameter::Duty},        // 10 hot inlet, cold flow
    {{G, G, G, M, M, G}, FreeParameter::Duty},        // 11 cold outlet, hot flow
    {{G, G, M, G, M, G}, FreeParameter::Duty},        // 12 cold inlet, hot flow
}};

const CaseRow& RowOf(int ratedCase) {
    if (ratedCase < 1 || ratedCase > static_cast<int>(kCases.size())) Raise(ErrorKind::SubscriptOutOfRange);
    return kCases[static_cast<std::size_t>(ratedCase - 1)];
}

bool Meets(Need need, double value) {
    if (need == Need::Missing) return value == MissingValue;
    if (need == Need::Given) return value != MissingValue;
    return true;
}

bool IsUnknown(const std::array<StreamValue, 2>& unknowns, int value) {
    return value == unknowns[0] || value == unknowns[1];
}

bool IsHot(int value) { return value == kHotIn || value == kHotOut || value == kHotFlow; }

// Of the hot and cold temperatures that a rating works from (the others not given here), heat
// flows from the hot stream to the cold one in counter flow: each hot temperature above each
// cold one it meets, the hot stream cooling and the cold one warming.
bool TemperaturesInOrder(const StreamValues& v) {
    const auto above = [](double a, double b) { return !IsGiven(a) || !IsGiven(b) || a > b; };
    return above(v[kHotIn], v[kHotOut]) && above(v[kColdOut], v[kColdIn]) && above(v[kHotIn], v[kColdIn]) &&
           above(v[kHotIn], v[kColdOut]) && above(v[kHotOut], v[kColdIn]);
}

// The range of a case's free parameter in which its operating point is searched.
struct SearchRange {
    double start = 0;   // where the search starts (not scanned: see startSide)
    int startSide = 0;  // its side of the balance where known without a state (FindCrossing)
    double end = 0;     // the last state scanned
    // An end difference closes at the end: no state beyond it can belong to the unit.
    bool endsWhereAnEndCloses = false;
};

// A temperature along the free parameter x: base + slope·x [°C].
struct Linear {
    double base = 0;
    double slope = 0;
    double At(double x) const { return Checked(base + Checked(slope * x)); }
};

// The least x > 0 at which a temperature along x differs from its base in doubles [unit of x]:
// below it the stream neither cools nor warms in the arithmetic. Where the step to the next double
// over the slope cannot be formed (a slope next to 0), beyond any x.
double FirstChangeOf(const Linear& l) {
    constexpr double kBeyond = std::numeric_limits<double>::infinity();
    const double toward = l.slope > 0 ? kBeyond : -kBeyond;
    double lo = 0;
    double hi = 0;
    try {
        hi = std::max(Div(std::fabs(Checked(std::nextafter(l.base, toward) - l.base)), std::fabs(l.slope)),
                      std::numeric_limits<double>::denorm_min());
        while (l.At(hi) == l.base) hi = Checked(2 * hi);
    } catch (const RunTimeError&) {
        return std::numeric_limits<double>::infinity();
    }
    // Bisected to neighbouring doubles: base + slope·x moves away from base as x grows.
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) return hi;
        (l.At(mid) == l.base ? lo : hi) = mid;
    }
}

// The states of a case along its free parameter x: the given values, each unknown temperature
// following from the other temperature of its stream by that stream's balance, an unknown flow
// from the duty and its stream's temperature change.
class CaseStates {
public:
    CaseStates(int ratedCase, const StreamValues& given, double hotSpecificHeat, double coldSpecificHeat)
        : free_(RowOf(ratedCase).free), unknowns_(CaseUnknowns(ratedCase)), given_(given),
          specificHeat_{hotSpecificHeat, coldSpecificHeat} {
        if (free_ == FreeParameter::ColdChange) {
            fixedDuty_ = Checked(Checked(given[kHotIn] - given[kHotOut]) * Rate(kHotFlow));
        } else if (free_ == FreeParameter::HotChange) {
            fixedDuty_ = Checked(Checked(given[kColdOut] - given[kColdIn]) * Rate(kColdFlow));
        }
        for (const int t : {kHotIn, kHotOut, kColdIn, kColdOut}) temperature_[t] = TemperatureAlong(t);
        for (const int flow : {kHotFlow, kColdFlow}) {
            if (!IsUnknown(unknowns_, flow) || free_ != FreeParameter::Duty) continue;
            // The duty over the stream's given temperature change.
            const double change = flow == kHotFlow ? given[kHotIn] - given[kHotOut] : given[kColdOut] - given[kColdIn];
            flowPerDuty_ = Div(1, Checked(SpecificHeat(flow) * change));
        }
    }

    // The six values at x.
    StreamValues At(double x) const {
        StreamValues v = given_;
        for (const int t : {kHotIn, kHotOut, kColdIn, kColdOut}) v[t] = temperature_[t].At(x);
        for (const int flow : {kHotFlow, kColdFlow}) {
            if (!IsUnknown(unknowns_, flow)) continue;
            v[flow] = free_ == FreeParameter::Duty ? Checked(x * flowPerDuty_)
                                                   : Div(fixedDuty_, Checked(SpecificHeat(flow) * x));
        }
        return v;
    }

    // The heat the streams exchange at x [W].
    double ExchangedAt(double x) const { return free_ == FreeParameter::Duty ? x : fixedDuty_; }

    // The least x at which each unknown temperature differs from the temperature it moves from, in
    // doubles (FirstChangeOf): no state below it can belong to the unit, where each stream cools or
    // warms.
    double FirstChange() const {
        double first = 0;
        for (const Linear& l : temperature_) {
            if (l.slope != 0) first = std::max(first, FirstChangeOf(l));
        }
        return first;
    }

    // Nothing where no state of the range can belong to the unit.
    std::optional<SearchRange> Range() const {
        SearchRange range;
        if (free_ == FreeParameter::Duty) {
            // Next to no duty the unit transfers more than nothing.
            range.startSide = 1;
        } else {
            // The changing stream's flow kLargestFlowRatio times the given stream's.
            const int changing = free_ == FreeParameter::HotChange ? kHotFlow : kColdFlow;
            const int given = changing == kHotFlow ? kColdFlow : kHotFlow;
            const double largestFlow = Checked(kLargestFlowRatio * given_[given]);
            range.start = Div(fixedDuty_, Checked(SpecificHeat(changing) * largestFlow));
            range.startSide = 0;
            if (!(range.start > 0)) return std::nullopt;
        }
        range.end = std::numeric_limits<double>::infinity();
        for (const int t : {kHotIn, kHotOut, kColdIn, kColdOut}) {
            const Linear& l = temperature_[t];
            if (l.slope > 0) range.end = std::min(range.end, Div(kHottestSolvedTemperature - l.base, l.slope));
            if (l.slope < 0) range.end = std::min(range.end, Div(l.base - kAbsoluteZeroC, -l.slope));
        }
        // Heat flows from the hot stream to the cold one at both ends: each end difference opens
        // or closes along x, and where it is not positive the unit transfers nothing.
        const auto difference = [&](int hot, int cold) {
            return Linear{temperature_[hot].base - temperature_[cold].base,
                          temperature_[hot].slope - temperature_[cold].slope};
        };
        for (const Linear& end : {difference(kHotIn, kColdOut), difference(kHotOut, kColdIn)}) {
            if (end.slope < 0) {
                if (!(end.base > 0)) return std::nullopt;
                const double closing = Div(end.base, -end.slope);
                if (closing <= range.end) {
                    range.end = closing;
                    range.endsWhereAnEndCloses = true;
                }
            } else if (end.slope == 0) {
                if (!(end.base > 0)) return std::nullopt;
            } else if (!(end.base > 0)) {
                const double opening = Div(-end.base, end.slope);
                if (opening >= range.start) {
                    range.start = opening;
                    range.startSide = -1;
                }
            }
        }
        if (!(range.end > range.start) || !std::isfinite(range.end)) return std::nullopt;
        return range;
    }

private:
    double SpecificHeat(int value) const { return IsHot(value) ? specificHeat_[0] : specificHeat_[1]; }
    // m·cp of a stream whose flow is given [W/K].
    double Rate(int flow) const { return Checked(given_[flow] * SpecificHeat(flow)); }

    // An unknown temperature moves from the other temperature of its stream: by Q/(m·cp) where x
    // is the duty, by x itself where x is its stream's change. A given one stays.
    Linear TemperatureAlong(int t) const {
        if (!IsUnknown(unknowns_, t)) return {given_[t], 0};
        const bool hot = IsHot(t);
        const double perX = free_ == FreeParameter::Duty ? Div(1, Rate(hot ? kHotFlow : kColdFlow)) : 1.0;
        switch (t) {
            case kHotIn: return {given_[kHotOut], perX};
            case kHotOut: return {given_[kHotIn], -perX};
            case kColdIn: return {given_[kColdOut], -perX};
            default: return {given_[kColdIn], perX};
        }
    }

    FreeParameter free_;
    std::array<StreamValue, 2> unknowns_;
    StreamValues given_;
    std::array<double, 2> specificHeat_;  // hot, cold [J/(kg·K)]
    std::array<Linear, 4> temperature_{};
    double fixedDuty_ = 0;    // Q where one stream is given whole [W]
    double flowPerDuty_ = 0;  // the unknown flow per watt of duty, where x is the duty [kg/(s·W)]
};

// U at the last pair of flows asked, so that the states of a case with given flows form it once.
class OverallAtFlows {
public:
    explicit OverallAtFlows(const SinglePhaseUnit& unit) : unit_(unit) {}
    double operator()(double hotFlow, double coldFlow) {
        if (!known_ || hotFlow != hotFlow_ || coldFlow != coldFlow_) {
            known_ = false;
            overall_ = unit_.overall(hotFlow, coldFlow);
            hotFlow_ = hotFlow;
            coldFlow_ = coldFlow;
            known_ = true;
        }
        return overall_;
    }

private:
    const SinglePhaseUnit& unit_;
    bool known_ = false;
    double hotFlow_ = 0, coldFlow_ = 0, overall_ = 0;
};

std::optional<double> MeanTempDiffOf(const StreamValues& v, bool unequalPasses) {
    return StreamsMeanTempDiff({v[kHotIn], v[kHotOut], v[kColdIn], v[kColdOut]}, unequalPasses);
}

}  // namespace

StreamValues StreamValuesOf(const TransferData& d) {
    struct SideValues {
        const ValueCell& inlet;
        const ValueCell& outlet;
        const ValueCell& flow;
    };
    const SideValues plate{d.PlateInletTemp, d.PlateOutletTemp, d.PlateFlowRate};
    const SideValues shell{d.ShellInletTemp, d.ShellOutletTemp, d.ShellFlowRate};
    const auto streams = HotAndColdOf(d.HotSide, plate, shell);
    return {Num(streams.hot.inlet),  Num(streams.hot.outlet), Num(streams.cold.inlet),
            Num(streams.cold.outlet), Num(streams.hot.flow),   Num(streams.cold.flow)};
}

namespace {

// The cell of the hot or the cold stream that holds one of the six process values.
ValueCell& StreamCell(const HotAndCold<LiquidSideCells>& streams, StreamValue value) {
    switch (value) {
        case kHotIn: return streams.hot.inletTemp;
        case kHotOut: return streams.hot.outletTemp;
        case kColdIn: return streams.cold.inletTemp;
        case kColdOut: return streams.cold.outletTemp;
        case kHotFlow: return streams.hot.flow;
        case kColdFlow: break;
    }
    return streams.cold.flow;
}

}  // namespace

StreamValues StreamValuesOf(const HotAndCold<LiquidSideCells>& s) {
    StreamValues v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = Num(StreamCell(s, static_cast<StreamValue>(i)));
    return v;
}

void WriteStreamValues(const StreamValues& v, const HotAndCold<LiquidSideCells>& s) {
    for (std::size_t i = 0; i < v.size(); ++i) StreamCell(s, static_cast<StreamValue>(i)) = v[i];
}

int PerfCaseOf(const StreamValues& values) {
    int result = 0;
    for (std::size_t row = 0; row < kCases.size(); ++row) {
        bool matches = true;
        for (std::size_t i = 0; i < values.size(); ++i) matches = matches && Meets(kCases[row].needs[i], values[i]);
        if (matches) result = static_cast<int>(row) + 1;
    }
    return result;
}

int PerfCase() { return PerfCaseOf(StreamValuesOf(Run().Transfer)); }

int RatedCase(double perfCase) { return JumpIndex(perfCase, static_cast<int>(kCases.size())); }

std::optional<TemperaturePair> TemperaturePairWorkedFrom(const StreamValues& v) {
    constexpr std::array<TemperaturePair, 4> kPairsInOrder{{
        {kHotIn, kColdIn, 1},
        {kHotIn, kColdOut, 4},
        {kHotOut, kColdIn, 3},
        {kHotOut, kColdOut, 2},
    }};
    for (const TemperaturePair& pair : kPairsInOrder) {
        if (IsGiven(v[pair.hot]) && IsGiven(v[pair.cold])) return pair;
    }
    return std::nullopt;
}

int LiquidGasRatedCase(const StreamValues& v) {
    const std::optional<TemperaturePair> pair = TemperaturePairWorkedFrom(v);
    return pair && pair->ratedCase != 2 ? pair->ratedCase : 0;
}

std::vector<ValueCell TransferData::*> TwoStreamValuesSolved(const TransferData& d) {
    if (!GivenNumber(d.PlateFlowRate) || !GivenNumber(d.ShellFlowRate)) return {};
    std::vector<ValueCell TransferData::*> solved{&TransferData::Capacity};
    // The stream temperatures by the Hot_side rule, in the order of StreamValue.
    ValueCell TransferData::*const plateIn = &TransferData::PlateInletTemp;
    ValueCell TransferData::*const plateOut = &TransferData::PlateOutletTemp;
    ValueCell TransferData::*const shellIn = &TransferData::ShellInletTemp;
    ValueCell TransferData::*const shellOut = &TransferData::ShellOutletTemp;
    const std::array<ValueCell TransferData::*, 4> temperatures = ShellSideIsHot(d.HotSide)
                                                                      ? std::array{shellIn, shellOut, plateIn, plateOut}
                                                                      : std::array{plateIn, plateOut, shellIn, shellOut};
    // Which temperatures the host wrote decides the pair; their figures do not (a value beyond a
    // double holds its place as 0 does).
    StreamValues written{};
    written.fill(MissingValue);
    for (std::size_t t = 0; t < temperatures.size(); ++t) {
        if (WrittenValue(d.*temperatures[t])) written[t] = 0;
    }
    const std::optional<TemperaturePair> pair = TemperaturePairWorkedFrom(written);
    if (!pair) return solved;
    for (std::size_t t = 0; t < temperatures.size(); ++t) {
        const bool workedFrom = static_cast<int>(t) == pair->hot || static_cast<int>(t) == pair->cold;
        if (!workedFrom && IsGiven(written[t])) solved.push_back(temperatures[t]);
    }
    return solved;
}

std::array<StreamValue, 2> CaseUnknowns(int ratedCase) {
    const CaseRow& row = RowOf(ratedCase);
    std::array<StreamValue, 2> unknowns{};
    std::size_t found = 0;
    for (std::size_t i = 0; i < row.needs.size(); ++i) {
        if (row.needs[i] == Need::Missing && found < unknowns.size()) unknowns[found++] = static_cast<StreamValue>(i);
    }
    return unknowns;
}

bool SinglePhaseRatingDescribed(SinglePhaseDuty duty, const TransferData& d) {
    const StreamValues values = StreamValuesOf(d);
    const int ratedCase =
        duty == SinglePhaseDuty::LiquidLiquid ? RatedCase(PerfCaseOf(values)) : LiquidGasRatedCase(values);
    if (ratedCase == 0) return false;
    const std::array<StreamValue, 2> unknowns = CaseUnknowns(ratedCase);
    StreamValues known = values;
    for (int i = 0; i < static_cast<int>(known.size()); ++i) {
        if (IsUnknown(unknowns, i)) {
            known[static_cast<std::size_t>(i)] = MissingValue;
            continue;
        }
        const double value = known[static_cast<std::size_t>(i)];
        if (!IsGiven(value)) return false;
        if ((i == kHotFlow || i == kColdFlow) && !(value > 0)) return false;
    }
    return TemperaturesInOrder(known);
}

std::optional<SinglePhaseOperatingPoint> FindSinglePhaseOperatingPoint(int ratedCase, const StreamValues& given,
                                                                      double hotSpecificHeat,
                                                                      double coldSpecificHeat,
                                                                      const SinglePhaseUnit& unit) {
    try {
        const CaseStates states(ratedCase, given, hotSpecificHeat, coldSpecificHeat);
        const std::optional<SearchRange> range = states.Range();
        if (!range) return std::nullopt;
        OverallAtFlows overallAt(unit);
        // The heat the streams exchange at x and the heat the unit transfers between them; a state
        // whose temperatures or flows cannot belong to the unit transfers nothing.
        const auto state = [&](double x) -> RatingState {
            try {
                const StreamValues v = states.At(x);
                RatingState s{false, states.ExchangedAt(x), 0};
                if (!(s.exchanged > 0 && v[kHotFlow] > 0 && v[kColdFlow] > 0)) return s;
                const std::optional<double> meanTempDiff = MeanTempDiffOf(v, unit.unequalPasses);
                if (!meanTempDiff) return s;
                const double overall = overallAt(v[kHotFlow], v[kColdFlow]);
                if (!(overall > 0)) return s;
                s.transferable = Checked(overall * Checked(unit.area * *meanTempDiff));
                s.reachable = true;
                return s;
            } catch (const RunTimeError&) {
                return {};
            }
        };
        // The scan starts no earlier than where each stream cools or warms in doubles: a trickle's
        // change of the other stream may lie below that for most of the range.
        const double firstChange = states.FirstChange();
        if (firstChange > range->end) return std::nullopt;
        const double first = std::max(range->start > 0 ? range->start * Pow(10.0, 1.0 / kScanStepsPerDecade)
                                                       : range->end * kFirstScanFraction,
                                      firstChange);
        ScanStates scan = EqualRatios(first, range->end, kScanStepsPerDecade);
        if (range->endsWhereAnEndCloses) scan.beyondSide = -1;
        // A crossing within a millionth of the first scanned state's distance from the start is
        // the start itself: where an end difference opens from no duty on and the unit transfers
        // a fixed multiple of the duty (equal outlets of a case 2), the two duties meet only where
        // nothing is exchanged, and what bisection finds next to it is the arithmetic's edge.
        const double startResolution = Checked(Checked(first - range->start) * kFirstScanFraction);
        // Where an end difference opens at the start (both outlets given, the hot one at or below
        // the cold one), the unit may transfer more than the streams exchange from right beyond
        // it: unless a crossing from less to more lies clear of the start, the operating point is
        // the crossing from more to less further on, or, where none lies further on and the given
        // outlets cross, the start itself: the streams exchange heat there, the stream that
        // changes more leaving at the other's inlet (a pinch). Where the outlets are equal the
        // start exchanges nothing and is no operating point.
        const bool startExchanges = range->startSide < 0 && states.ExchangedAt(range->start) > 0;
        // Where the outlets are equal (a case 2, 10 or 12), an operating point may lie below the
        // first scanned state: a trickle of the stream whose flow is solved, changing by a few
        // thousandths of a kelvin, carries a watt where the range ends at a megawatt. The duties
        // from where the unknown temperatures' changes are first resolved to a millionth
        // (firstChange over kFirstScanFraction) up to that first state are searched first, in the
        // same way; a crossing no farther from the start than the first of them is the start
        // itself (short of it the changes are resolved to less than a millionth, down to a few
        // units of the last digit, and the heat the unit transfers there no better).
        std::optional<Crossing> crossing;
        double resolution = startResolution;
        const double lowFirst = Div(firstChange, kFirstScanFraction);
        if (range->startSide < 0 && !startExchanges && lowFirst < first) {
            resolution = Checked(lowFirst - range->start);
            crossing = FindCrossingFromAnOpeningEnd(range->start, resolution, false,
                                                    EqualRatios(lowFirst, first, kScanStepsPerDecade), state);
        }
        if (!crossing) {
            resolution = startResolution;
            crossing = range->startSide < 0
                           ? FindCrossingFromAnOpeningEnd(range->start, startResolution, startExchanges, scan, state)
                           : FindCrossing(range->start, range->startSide, scan, state);
        }
        if (!crossing) return std::nullopt;
        if (!startExchanges && Checked(crossing->x - range->start) <= resolution) return std::nullopt;

        SinglePhaseOperatingPoint point;
        point.streams = states.At(crossing->x);
        point.exchanged = states.ExchangedAt(crossing->x);
        point.overall = overallAt(point.streams[kHotFlow], point.streams[kColdFlow]);
        point.pinch = crossing->pinch;
        // At a pinch the stated mean is the one at which the unit transfers the duty (at the start
        // of a range where the outlets cross, the streams' own has a closed end difference).
        if (point.pinch) {
            point.meanTempDiff = MeanTempDiffAtPinch(point.exchanged, Checked(point.overall * unit.area));
        } else {
            const std::optional<double> streamsMeanTempDiff = MeanTempDiffOf(point.streams, unit.unequalPasses);
            if (!streamsMeanTempDiff) return std::nullopt;
            point.meanTempDiff = *streamsMeanTempDiff;
        }
        return point;
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

namespace {

// The given temperatures a solved one may not pass: its own stream's, which it never closes on
// (the stream would carry no heat), and the other stream's, which it meets at a pinch.
struct TemperatureBounds {
    double lowest;
    double highest;
};

// A solved temperature [°C] as an answer states it, within both bounds: to 0.01 K, or, where that
// rounding would take it past the other stream's temperature that it closes on (a pinch, resolved
// to the arithmetic's last digit), at that temperature, else to the fewest further decimals that
// keep it within them (a given temperature with more decimals next to it). The stream whose flow
// barely changes temperature at that pinch stays on its side of its own inlet by its decimals.
// Example: 38.08192 between 38.0818943 and 38.0819652, no pinch, gives 38.0819, where 38.08 would
// lie below and 38.082 above; at a pinch the hot water's 79.99759 °C below its own 79.9996 °C inlet
// is 79.998, where 0.01 would state 80 and the hot water would carry no heat.
double StatedSolvedTemperature(double solved, TemperatureBounds own, TemperatureBounds met, bool pinch) {
    if (pinch) {
        const double rounded = StatedTemperatureValue(solved);
        if (rounded < met.lowest) return met.lowest;
        if (rounded > met.highest) return met.highest;
    }
    return StatedTemperatureWithin(solved, std::max(own.lowest, met.lowest), std::min(own.highest, met.highest));
}

}  // namespace

StreamValues StatedStreams(int ratedCase, const StreamValues& given, const SinglePhaseOperatingPoint& point) {
    const std::array<StreamValue, 2> unknowns = CaseUnknowns(ratedCase);
    StreamValues stated = given;
    // The given temperatures a solved one may not pass, heat flowing from the hot stream to the
    // cold one: a hot outlet lies between the cold inlet and the hot inlet, a hot inlet above the
    // hot outlet and the cold outlet, a cold outlet between the cold inlet and the hot inlet, a cold
    // inlet below the cold outlet and the hot outlet.
    constexpr double kNone = std::numeric_limits<double>::infinity();
    const auto bound = [&](std::initializer_list<int> temperatures, bool lowest) {
        double limit = lowest ? -kNone : kNone;
        for (const int t : temperatures) {
            if (IsUnknown(unknowns, t)) continue;
            const double g = given[static_cast<std::size_t>(t)];
            limit = lowest ? std::max(limit, g) : std::min(limit, g);
        }
        return limit;
    };
    for (const StreamValue unknown : unknowns) {
        const double solved = point.streams[unknown];
        TemperatureBounds own{-kNone, kNone}, met{-kNone, kNone};
        switch (unknown) {
            // A solved flow carries the heat of its stream: one below 0.1 kg/s is stated to two
            // significant digits, never as no flow.
            case kHotFlow:
            case kColdFlow: stated[unknown] = StatedFlowValue(solved); continue;
            case kHotOut:
                met.lowest = bound({kColdIn}, true);
                own.highest = bound({kHotIn}, false);
                break;
            case kColdOut:
                own.lowest = bound({kColdIn}, true);
                met.highest = bound({kHotIn}, false);
                break;
            case kHotIn:
                own.lowest = bound({kHotOut}, true);
                met.lowest = bound({kColdOut}, true);
                break;
            case kColdIn:
                own.highest = bound({kColdOut}, false);
                met.highest = bound({kHotOut}, false);
                break;
        }
        stated[unknown] = StatedSolvedTemperature(solved, own, met, point.pinch);
    }
    return stated;
}

namespace {

// Where the run notes whether the heat balance completed a stream's cell (Run().CompletedByBalance);
// nothing for a cell outside the run's transfer data.
bool* CompletedByBalanceNote(const ValueCell& cell) {
    RunState& run = Run();
    const int element = ElementNumberOf(run.Transfer, cell);
    if (element == 0) return nullptr;
    return &run.CompletedByBalance[static_cast<std::size_t>(element)];
}

// The six values with each temperature the heat balance completed as the answer states it, to
// 0.01 K (StateCompletedDutyValues); the host's as given, and the flows as they stand.
StreamValues WithCompletedTemperaturesAsStated(const StreamValues& given, const HotAndCold<LiquidSideCells>& streams) {
    StreamValues stated = given;
    for (const StreamValue temperature : {kHotIn, kHotOut, kColdIn, kColdOut}) {
        const bool* completed = CompletedByBalanceNote(StreamCell(streams, temperature));
        if (completed != nullptr && *completed && IsGiven(given[temperature])) {
            stated[temperature] = StatedTemperatureValue(given[temperature]);
        }
    }
    return stated;
}

}  // namespace

void StoreSinglePhaseRatingResults(int ratedCase, const StreamValues& given, const SinglePhaseOperatingPoint& point,
                                   const HotAndCold<LiquidSideCells>& streams, const LiquidDutyCells& duty,
                                   const RatedUnitFigures& unit, ResultRounding rounding) {
    // A solved temperature is held within the temperatures the rating works from as the answer
    // states them: one the heat balance completed (an inlet from its stream's outlet and flow and
    // the capacity) at its hundredths, so that a stream leaving at such an inlet at a pinch is
    // stated at the figure stated for it.
    WriteStreamValues(StatedStreams(ratedCase, WithCompletedTemperaturesAsStated(given, streams), point), streams);

    const double plateFlow = Num(duty.plate.flow);
    const double shellFlow = Num(duty.shell.flow);
    RequireStatedVolumeFlow(plateFlow, duty.plate.density);
    RequireStatedVolumeFlow(shellFlow, duty.shell.density);
    StoreLiquidResults(
        {
            .plates = unit.plates,
            .plateFlow = plateFlow,
            .shellFlow = shellFlow,
            .platePressDrop = unit.platePressDrop,
            .shellPressDrop = unit.shellPressDrop,
            .area = unit.area,
            .meanTempDiff = point.meanTempDiff,
            .kValue = unit.kValue,
            .actualFouling = unit.actualFouling,
            .extraCapacity = unit.extraCapacity,
        },
        rounding, FlowSlots::AsStated);
    // The unknowns now hold what the rating solved, as the answer states it, in place of what the
    // heat balance completed there (a cold outlet from the capacity over the cold flow, where a
    // flow left out was completed from it): the answer states them as they stand, not rounded
    // again as a completion, which would take a cold outlet stated at a hot inlet of 79.996 °C
    // to 80 °C, past it.
    for (const StreamValue unknown : CaseUnknowns(ratedCase)) {
        if (bool* completed = CompletedByBalanceNote(StreamCell(streams, unknown))) *completed = false;
    }
}

SinglePhaseRatingRun::SinglePhaseRatingRun(LiquidDutyCells& duty, double plates)
    : duty_(duty),
      streams_(HotAndColdOf(Run().Transfer.HotSide, duty.plate, duty.shell)),
      geometry_(ChannelGeometryOf(Run().PlateGeometry, duty.size)),
      plates_(plates),
      platePasses_(Num(duty.plate.passes)),
      shellPasses_(Num(duty.shell.passes)),
      foulingFactor_(Num(duty.foulingFactor)) {}

double SinglePhaseRatingRun::CountedArea() const {
    return HeatTransferArea(plates_, platePasses_, geometry_.areaPerPlate);
}

bool SinglePhaseRatingRun::FindOperatingPoint(const std::function<double(double, double)>& overall) {
    const SinglePhaseUnit unit{
        .overall = overall,
        .area = CountedArea(),
        .unequalPasses = !PassesInCounterflow(platePasses_, shellPasses_),
    };
    const std::optional<SinglePhaseOperatingPoint> point = FindSinglePhaseOperatingPoint(
        ratedCase_, given_, Num(streams_.hot.specificHeat), Num(streams_.cold.specificHeat), unit);
    if (!point) return false;
    at_ = *point;
    return true;
}

void SinglePhaseRatingRun::StoreResults(const RatedUnitFigures& unit, ResultRounding rounding) {
    StoreSinglePhaseRatingResults(ratedCase_, given_, at_, streams_, duty_, unit, rounding);
}

}  // namespace dravomant

// What the ratings of a given condenser and of a given evaporator share: the search for the
// capacity the unit carries at a given saturation temperature (the plate stream's free end
// following from the capacity, the pinch where that stream closes on the saturation temperature),
// the search for the saturation temperature at which the unit carries a given duty (the pinch
// where it carries it already next to the plate outlet), the temperature an answer states for it,
// the vapour inlet a condenser computes with, one rule for a trial that cannot be formed, and the
// way a rating that cannot be completed leaves no result. Each duty keeps its own unit
// evaluation, result slots and clamps of its refrigerant states in its own file.
//
// What the searches find. An operating point is a crossing of the heat the plate stream carries
// and the heat the unit transfers between two neighbouring states that the model can form (a
// trial that raises a run-time error forms none: FormedState), or a pinch where the plate stream
// closes on the saturation temperature. A state that cannot be formed ends the stretch of states
// a crossing can lie in; the searches go on beyond it (FindCrossing). Neither search evaluates
// every state, so each finds what its scan shows:
// - A capacity rating scans the capacities from nothing (kFirstScanFraction of the range's end)
//   to the plate stream's closest approach to the saturation temperature (or, where the inlet
//   follows from the capacity, to an inlet at absolute zero or kHottestSolvedTemperature, or to
//   the inlet whose closest approach a given outlet within 0.1 K of saturation is) in
//   equal ratios, kScanStepsPerDecade to each factor of 10, and states the first crossing from a
//   capacity the unit transfers more than the stream carries to one it transfers less, or the
//   pinch at the range's end where the unit still transfers more there; with the outlet given,
//   the first such crossing that the rating from its inlet states too, or the first pinch of an
//   inlet that it states (an outlet 0.1 K from the saturation temperature, the closest approach
//   of a whole range of inlets) where that comes first, else the first crossing either way that
//   it states. A dip of the transfer below the stream's heat and back narrower than a scan step
//   is not seen.
// - A saturation-temperature rating scans from the end of its range next to the plate outlet in
//   steps of kSaturationScanStep and states the first crossing from a temperature at which the
//   unit does not carry the duty to one at which it does, or the pinch at that end where the unit
//   carries the duty there already. Where the scan shows no crossing, it scans again in steps of
//   kSaturationFineStep the steps beside each scanned state whose margin Q_t − Q_b no neighbour
//   exceeds, and then seeks the largest margin between the two fine states beside the best one.
//   A bump of the transfer over the duty between two scanned states is found where it lies beside
//   such a state (a peak of the scanned margins) and is wider than a fine step, or lies at the
//   largest fine margin; one inside a stretch where the scanned margins rise or fall throughout,
//   or narrower than a fine step elsewhere, is not.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "base/run_error.h"
#include "base/value_cell.h"
#include "duties/common/duty_routes.h"
#include "duties/common/input_preparation.h"
#include "duties/common/refrigerant_plate_side.h"
#include "duties/common/solver_shapes.h"

namespace dravomant {

// A rating that cannot be completed: no operating point in its range, or a figure it cannot form.
struct NoRating {};

// Runs `rate` (returning the plate count rated); where the rating cannot be completed (NoRating,
// an input a solver cannot use, any run-time error) `clear` empties its results and the cell
// returned is empty.
template <class Rate, class Clear>
ValueCell RateOrFail(Rate&& rate, Clear&& clear) {
    try {
        return rate();
    } catch (const RunTimeError&) {
    } catch (const NoRating&) {
    } catch (const UnusableSolverInput&) {
    }
    clear();
    return {};
}

// The state of a trial of the unit, trial() returning it, where the model can form it: a trial
// that raises a run-time error (zones or a mean temperature difference that cannot be formed,
// properties that cannot be had at its temperatures) forms none (UnformedState at the heat the
// streams exchange there, exchanged [W]). The condenser's and the evaporator's trials alike.
template <class Trial>
RatingState FormedState(double exchanged, Trial&& trial) {
    try {
        return trial();
    } catch (const RunTimeError&) {
        return UnformedState(exchanged);
    }
}

// The plate stream keeps this far from the refrigerant's saturation temperature [K]: the cooling
// medium of a condenser leaves at most at Tc − 0.1 K, the liquid of an evaporator at least at
// Te + 0.1 K. Where the given plate temperature lies closer than twice this, the stream may close
// on the saturation temperature by half the gap.
inline constexpr double kSaturationApproach = 0.1;

// Two temperatures [°C] within a microkelvin of each other are one: the roundings of a plate
// outlet ± kSaturationApproach and of a table's own temperature (a few units of the last place of
// a double), and a host's value given to more digits than it means, lie far inside it, and it lies
// far below the half hundredth a stated temperature shows and within the 1E-6 K by which the
// zones move an end off the condensing temperature themselves.
inline constexpr double kSameTemperatureBand = 1e-6;  // K
inline bool SameTemperature(double a, double b) { return std::fabs(a - b) <= kSameTemperatureBand; }

// The saturation temperature next to the plate outlet [°C]: kSaturationApproach beyond it on the
// refrigerant's side, above the cooling medium's outlet of a condenser, below the liquid's outlet
// of an evaporator (kind Evaporator). A saturation-temperature rating's range starts there, and
// the driver hands it to the rating as the temperature it starts from.
// Examples: a condenser's water leaving at 30 °C: 30.1 °C; an evaporator's at 7 °C: 6.9 °C.
double SaturationNextToThePlate(DutyKind kind, double plateOutlet);

// The plate stream of a capacity rating.
struct RatedPlateStream {
    double flow = 0;           // m_p [kg/s]
    double specificHeat = 0;   // cp [J/(kg·K)]
    double knownTemp = 0;      // the plate temperature the rating works from [°C]
    bool solvesOutlet = true;  // the outlet follows from the capacity (the inlet given); else the inlet
    bool warms = true;         // the plate stream warms (a condenser's cooling medium) or cools
    double saturation = 0;     // the refrigerant's saturation temperature, Tc or Te [°C]
};

// The plate stream of a capacity rating that solves for the plate end `solves`
// (CapacityRatingSolvesFor): the outlet follows from the capacity and the inlet is known, or the
// inlet follows and the outlet is known. flow [kg/s], specificHeat [J/(kg·K)], saturation [°C].
RatedPlateStream RatedPlateStreamOf(RatedPlateEnd solves, const ValueCell& plateInlet, const ValueCell& plateOutlet,
                                    double flow, double specificHeat, bool warms, double saturation);

// The plate temperature that follows from the capacity Q [W]: the known one moved by Q/(m_p·cp),
// the outlet towards the saturation temperature, the inlet away from it.
// Example: a condenser's cooling water from 25 °C, 10 kg/s at 4186 J/(kg·K), 418.6 kW: outlet 35 °C.
double SolvedPlateTemp(const RatedPlateStream& stream, double capacity);

// The plate temperatures of the stream at the capacity Q [W] into the inlet and outlet cells: the
// known one and the one that follows from Q (SolvedPlateTemp).
void SetPlateEnds(ValueCell& plateInlet, ValueCell& plateOutlet, const RatedPlateStream& stream, double capacity);

// The plate temperature a capacity rating solved for [°C] as its answer states it: to 0.01 K
// where that keeps it on its stream's side of the plate temperature it works from and short of
// the saturation temperature, else to the fewest further decimals that do (StatedTemperatureWithin):
// a cooling medium entering at 34.998 °C below a condensing temperature of 35 °C leaves at
// 34.999 °C, which 0.01 K would state at the condensing temperature itself. Where the unit can be
// formed only with the solved end beyond `formedBeyond` (away from the known temperature; NaN:
// no such bound), it is stated beyond it too: a condenser's cooling medium entering below the
// liquid the refrigerant leaves at, −40.3105 °C below a liquid at −40.31 °C, which 0.01 K would
// state at the liquid's temperature, where the unit cannot be computed.
double StatedSolvedPlateTemp(const RatedPlateStream& stream, double solved,
                             double formedBeyond = std::numeric_limits<double>::quiet_NaN());

// The capacities a capacity rating searches: from nothing to `end` [W], where the outlet reaches
// its closest approach to the saturation temperature (`closesOnSaturation`: no state beyond it
// can belong to the unit, and a unit that still carries more there is at a pinch), or where a
// solved inlet reaches absolute zero (a condenser) or kHottestSolvedTemperature (an evaporator).
// A given outlet closer to the saturation temperature than kSaturationApproach is the closest
// approach only of an inlet twice as far from it, and lies within the pinch of every inlet
// farther: the solved inlet reaches up to there (`closesOnSaturation`), so that the point
// stated is one the rating from that inlet states too (an outlet 0.05 K below Tc: inlets up to
// 0.1 K below). An outlet kSaturationApproach from it within a microkelvin (SameTemperature:
// 4.9 °C below a Tc of 5 °C lies 0.09999999999999964 K from it) is the closest approach of every
// inlet at least twice as far, and the solved inlet reaches to the bounds of a liquid.
// No capacity (end 0) where the known plate temperature does not lie on the plate stream's side
// of the saturation temperature (below Tc for a condenser's cooling medium, above Te for an
// evaporator's liquid). Within the range the stream runs in its direction from its inlet to its
// outlet and stays on its side of the saturation temperature, so the states a rating evaluates
// there need no check of their own.
struct RatedCapacityRange {
    double end = 0;
    bool closesOnSaturation = false;
};
RatedCapacityRange CapacityRangeOf(const RatedPlateStream& stream);

// The capacity a capacity rating states.
struct RatedCapacity {
    double capacity = 0;  // Q [W]
    // The unit carries more than the stream can take up to its closest approach, or the crossing
    // lies on a jump of the transfer (see Crossing): the answer states the mean temperature
    // difference at which the unit's own K carries Q (MeanTempDiffAtPinch).
    bool pinch = false;
};

// A crossing of a capacity rating with the outlet given is the point that the rating from the
// inlet it solves states too where their capacities agree to this fraction of the capacity and
// these watts: each search meets the balance to a billionth of the duty and a milliwatt
// (IsRefined), along different lines through the one point (their capacities differ by some
// milliwatts: 0.5 mW at 203 W, 1 mW at 95 kW).
inline constexpr double kSamePointFraction = 1e-6;
inline constexpr double kSamePointWatts = 0.01;

// The rating from the inlet that an outlet-given stream solves at the capacity Q [W]: that inlet
// known, the outlet solved.
RatedPlateStream StreamFromItsInlet(const RatedPlateStream& stream, double capacity);

// Whether the outlet given to `stream` is, within a microkelvin (SameTemperature), the closest
// approach to the saturation temperature (CapacityRangeOf) of the inlet it solves at the
// capacity Q [W]: where the unit carries more than the stream takes from that inlet up to there,
// the rating from that inlet states the outlet at its pinch. A condenser's cooling water leaving
// at Tc − 0.1 K: every inlet 0.2 K or more below Tc; at Tc − 0.05 K: the inlet at Tc − 0.1 K.
bool OutletIsTheClosestApproachOfItsInlet(const RatedPlateStream& stream, double capacity);

// The capacity [W] at which an outlet-given stream solves the inlet `inlet` [°C]: m_p·cp times
// their difference. Example: 10 kg/s at 4186 J/(kg·K) leaving at 35 °C, from 25 °C: 418.6 kW.
double CapacitySolvingInlet(const RatedPlateStream& stream, double inlet);

// The hundredths an outlet-given stream's solved inlet `inlet` [°C] is stated at, in the order a
// pinch search tries them: the hundredth at or next to it towards the outlet, the one away from
// it, and the next one further away. Example: a condenser's cooling water leaving at 34.9 °C,
// the inlet 32.9999997 °C: 33, 32.99, 32.98; an evaporator's liquid, 2.2000004 °C: 2.2, 2.21, 2.22.
std::vector<double> HundredthsBesideSolvedInlet(const RatedPlateStream& stream, double inlet);

// The first pinch of an outlet-given stream over the scan `scan` of its capacities, up to `end`
// [W]: the first state at which the unit transfers at least what the stream takes (formed and
// reachable), whose inlet's closest approach is the given outlet
// (OutletIsTheClosestApproachOfItsInlet), and which the rating from that inlet states
// (statedFromItsInlet(Crossing)): a pinch of that inlet. An outlet at the closest approach of
// every inlet twice kSaturationApproach or more from the saturation temperature (a condenser's
// cooling water leaving 0.1 K below Tc) is reached at the pinch from each such inlet at which the
// unit carries more than the stream takes up to there, a whole range of them; the first, the
// inlet nearest the outlet, is the least capacity that brings the stream there. Between no
// capacity and the scanned state found the first such state is refined by bisection until the
// bracket's inlets lie within a microkelvin (SameTemperature), and the point is stated at the
// first of the hundredths beside its inlet (HundredthsBesideSolvedInlet) that is such a state
// too, so that the answer states that inlet to the hundredth and the rating from it, given back,
// states the same point; at the refined state itself where none is.
// Nothing where the scan shows no such state up to `end`. Each state tried at which the unit
// carries the stream's heat, its inlet's closest approach the given outlet, costs a rating from
// its inlet: the scanned states up to the first found, the halvings of the bracket (some 30 from
// a bracket of 1000 K to a microkelvin; kMostBisections at most) and three hundredths.
// state: as FindRatedCapacity.
template <class State, class StatedFromItsInlet>
std::optional<RatedCapacity> FindFirstPinch(const RatedPlateStream& stream, double end, const ScanStates& scan,
                                            State& state, StatedFromItsInlet& statedFromItsInlet) {
    // A capacity beyond `end` solves no inlet of the range (an inlet below absolute zero, above
    // the hottest solved, or beyond the crossing it is compared with). The inlet's rating, the
    // costly test, runs only where the unit carries the stream's heat at the given outlet.
    const auto isPinch = [&](double capacity) {
        if (!(capacity > 0 && capacity <= end) || !OutletIsTheClosestApproachOfItsInlet(stream, capacity)) {
            return false;
        }
        const RatingState s = state(stream, capacity);
        return s.formed && BalanceSide(s) >= 0 && statedFromItsInlet(Crossing{capacity, true});
    };
    for (int k = 1; k <= scan.steps; ++k) {
        const double found = scan.At(k);
        if (!isPinch(found)) continue;
        // Between no capacity (the outlet itself, no such state) and the state found.
        double before = 0, first = found;
        for (int i = 0; i < crossing_detail::kMostBisections; ++i) {
            if (SameTemperature(SolvedPlateTemp(stream, before), SolvedPlateTemp(stream, first))) break;
            const double mid = before + (first - before) / 2;
            if (mid == before || mid == first) break;
            (isPinch(mid) ? first : before) = mid;
        }
        for (const double inlet : HundredthsBesideSolvedInlet(stream, SolvedPlateTemp(stream, first))) {
            const double capacity = CapacitySolvingInlet(stream, inlet);
            if (isPinch(capacity)) return RatedCapacity{capacity, true};
        }
        return RatedCapacity{first, true};
    }
    return std::nullopt;
}

// The capacity at which the heat the plate stream exchanges meets the heat the unit transfers,
// over CapacityRangeOf in equal ratios from nothing, next to which the unit transfers more than
// the stream takes wherever the states there can be formed:
// - the inlet given: the first crossing from more to less between two neighbouring formed states,
//   also where the states next to no capacity cannot be formed, or the pinch at the range's end
//   (FindCrossing);
// - the outlet given: the point that the rating from the inlet it solves states too (its
//   capacity agrees to kSamePointFraction and kSamePointWatts; FindAcceptedCrossing): the first
//   such crossing from more to less between two neighbouring formed states, or the pinch at the
//   range's end, or the first pinch of an inlet whose closest approach is the given outlet
//   (FindFirstPinch), whichever comes first from nothing; where there is none, the first such
//   crossing either way. As the inlet falls, the outlet the unit reaches from it can fall through
//   the given one (a crossing from more to less along the capacity) or rise through it (from less
//   to more: a condenser whose liquid leaves just above the inlets next to its subcooling); a
//   crossing at which the rating from its inlet states another point is passed. An outlet at the
//   closest approach of the inlets farther than twice kSaturationApproach from the saturation
//   temperature is reached from a whole range of them at their pinch, which a crossing from less
//   to more opens or the first inlet at which the unit can be formed, and a crossing from more to
//   less closes: the first of them is stated, its inlet to the hundredth.
// Nothing where the scan shows no such crossing in the range.
// state: RatingState(const RatedPlateStream& s, double capacity), the unit evaluated with the
// plate temperature s.knownTemp at its known end and SolvedPlateTemp(s, capacity) at the other;
// the outlet-given search evaluates it along the inlet-given streams it checks too.
template <class State>
std::optional<RatedCapacity> FindRatedCapacity(const RatedPlateStream& stream, State&& state) {
    const RatedCapacityRange range = CapacityRangeOf(stream);
    if (!(range.end > 0)) return std::nullopt;
    ScanStates scan = EqualRatios(range.end * kFirstScanFraction, range.end, kScanStepsPerDecade);
    if (range.closesOnSaturation) scan.beyondSide = -1;
    const auto along = [&](double capacity) { return state(stream, capacity); };
    std::optional<Crossing> crossing;
    if (stream.solvesOutlet) {
        crossing = FindCrossing(0, 1, scan, along);
    } else {
        const auto statedFromItsInlet = [&](const Crossing& c) {
            const std::optional<RatedCapacity> rated = FindRatedCapacity(StreamFromItsInlet(stream, c.x), state);
            return rated && std::fabs(rated->capacity - c.x) <= kSamePointFraction * c.x + kSamePointWatts;
        };
        crossing = FindAcceptedCrossing(0, 1, CrossingWay::FromTheSideSought, scan, along, statedFromItsInlet);
        // The first point from nothing: a pinch of an inlet up to the crossing, else the crossing.
        const double pinchesUpTo = crossing ? crossing->x : range.end;
        if (std::optional<RatedCapacity> pinch = FindFirstPinch(stream, pinchesUpTo, scan, state, statedFromItsInlet)) {
            return pinch;
        }
        if (!crossing) crossing = FindAcceptedCrossing(0, 1, CrossingWay::EitherWay, scan, along, statedFromItsInlet);
    }
    if (!crossing) return std::nullopt;
    return RatedCapacity{crossing->x, crossing->pinch};
}

// The operating point of a capacity rating.
struct RatedCapacityPoint {
    double capacity = 0;  // Q as found [W]
    double scale = 1;     // of the mean temperature differences the answer states (PinchScale)
};

// The capacity the unit carries with the plate stream `stream` (FindRatedCapacity), with the
// unit evaluated there last (state(stream, Q), so that the caller's trial holds the figures of
// that point) and the scale of the mean differences at a pinch. Throws NoRating where the search
// finds no crossing or the streams cannot reach the unit there. state: as FindRatedCapacity.
template <class State>
RatedCapacityPoint RateCapacityOf(const RatedPlateStream& stream, State&& state) {
    const std::optional<RatedCapacity> rated = FindRatedCapacity(stream, state);
    if (!rated) throw NoRating{};
    const RatingState point = state(stream, rated->capacity);
    if (!point.reachable) throw NoRating{};
    return {rated->capacity, PinchScale(rated->pinch, point)};
}

// The saturation-temperature rating's scan step [K]; between two scanned states the crossing is
// refined by bisection. Where the scan shows no crossing, the steps where the transfer can peak
// are scanned again in the fine step.
inline constexpr double kSaturationScanStep = 1;
inline constexpr double kSaturationFineStep = 0.01;

// Where a saturation-temperature rating's range starts.
enum class SaturationRangeStart {
    // kSaturationApproach from the plate outlet: a unit that carries the duty there already is at
    // a pinch, its plate stream leaving at its closest approach to the saturation temperature.
    NextToThePlate,
    // At a limit of the refrigerant's data: a unit that carries the duty there already has its
    // operating point beyond, where the model computes nothing; there is none to state there.
    AtALimitOfTheData,
};

// Where a range that starts at `start` [°C] starts, its end next to the plate outlet being
// `nextToThePlate` (the outlet ± kSaturationApproach): there, or at a limit of the data that
// moved the start away from it. A limit of the data at the temperature next to the plate, within
// a microkelvin (SameTemperature), is that temperature: propane's saturation table
// ends at 86.85 °C, and a liquid leaving at 86.95 °C has 86.95 − 0.1 = 86.85000000000001 next to it.
inline SaturationRangeStart SaturationRangeStartOf(double start, double nextToThePlate) {
    return SameTemperature(start, nextToThePlate) ? SaturationRangeStart::NextToThePlate
                                                  : SaturationRangeStart::AtALimitOfTheData;
}

// The saturation temperatures a rating searches [°C], from `start` towards `end`.
struct SaturationRange {
    double start;
    double end;
};

// The range from `start` (next to the plate outlet, or a limit of the data beyond it) to `end`
// (the other limit: the vapour inlet or the data's top for a condenser, the data's or the
// catalogue's lowest for an evaporator), running towards `end` (`rising`: upwards). Ends that
// meet (SameTemperature), also where `end` lies up to a microkelvin short of `start`, are one
// temperature, `end`, which lies within every limit: brine leaving an evaporator at −49.9 °C has
// −50 °C next to it, where ammonia's table starts, and at −49.900000000000006 °C it has
// −50.00000000000001 °C; the range is −50 °C. Nothing where `end` lies short of `start` beyond
// that: no saturation temperature lies between the plate outlet and the other limit.
inline std::optional<SaturationRange> SaturationRangeOf(double start, double end, bool rising) {
    if (rising ? end > start : end < start) return SaturationRange{start, end};
    if (SameTemperature(start, end)) return SaturationRange{end, end};
    return std::nullopt;
}

namespace refrigerant_rating_detail {

// The margin Q_t − Q_b of a state; a state that is unreachable or cannot be formed has none.
inline double MarginOf(const RatingState& s) {
    return s.reachable ? s.transferable - s.exchanged : -std::numeric_limits<double>::infinity();
}

// The states a scan evaluates, kept in order: `state` evaluated at x and recorded in `into`.
template <class State>
auto Recording(State& state, std::vector<std::pair<double, RatingState>>& into) {
    return [&state, &into](double x) {
        const RatingState s = state(x);
        into.emplace_back(x, s);
        return s;
    };
}

// The golden-section search's trials: they narrow the interval of two fine steps, 0.02 K, by
// 0.618^60 to some 6E-15 K, the resolution of a double at the temperatures rated.
inline constexpr int kGoldenSectionTrials = 60;

// The largest margin Q_t − Q_b along [a, b] by golden-section search, with the state there; a
// state that is unreachable or cannot be formed has no margin. Evaluates kGoldenSectionTrials + 2
// states.
template <class State>
std::pair<double, RatingState> LargestMargin(double a, double b, State&& state) {
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double c = b - golden * (b - a), d = a + golden * (b - a);
    RatingState sc = state(c), sd = state(d);
    for (int i = 0; i < kGoldenSectionTrials; ++i) {
        if (MarginOf(sc) >= MarginOf(sd)) {
            b = d;
            d = c;
            sd = sc;
            c = b - golden * (b - a);
            sc = state(c);
        } else {
            a = c;
            c = d;
            sc = sd;
            d = a + golden * (b - a);
            sd = state(d);
        }
    }
    return MarginOf(sc) >= MarginOf(sd) ? std::pair{c, sc} : std::pair{d, sd};
}

}  // namespace refrigerant_rating_detail

// The saturation temperature at which the unit carries its duty, from `start` (the lowest
// condensing or the highest evaporating temperature of the range) towards `end` (the start
// itself for a range of one temperature, which is rated there alone):
// - where the unit carries the duty at the start already: a pinch there when the start lies next
//   to the plate outlet (startKind NextToThePlate), else no operating point at the start (the
//   search goes on, and finds one only where the transfer falls below the duty and crosses it
//   again);
// - else from the start (its state as evaluated) in steps of kSaturationScanStep towards the end
//   (the last step partial), the first crossing from a state that does not carry the duty to one
//   that does, both formed, refined (FindCrossingFrom);
// - where that scan shows none, the steps on either side of each scanned state whose margin
//   Q_t − Q_b is no smaller than its neighbours' (where a peak of the transfer can lie) are
//   scanned again in steps of kSaturationFineStep, in the order of the scan, each step once, for
//   the same crossing;
// - where none of those shows one either, the largest margin is sought between the fine states
//   beside the best of them, and a state found there to carry the duty closes a bracket with the
//   fine state before it.
// Nothing where no crossing is found so (see the file's opening comment for what is missed).
// state: RatingState(double saturationTemp).
// The work is bounded by the range: its scanned states, each of its steps scanned finely at most
// once (|end − start|/kSaturationFineStep states and one more per fine scan), the
// kGoldenSectionTrials + 2 states of the peak search, and the bisections of the brackets the
// scans close (kMostBracketStates states at most each; a bracket that holds no crossing lets the
// scan go on to the next).
template <class State>
std::optional<Crossing> FindSaturationTemperature(double start, double end, SaturationRangeStart startKind,
                                                  State&& state) {
    using refrigerant_rating_detail::MarginOf;
    const RatingState atStart = state(start);
    const int side = BalanceSide(atStart);  // −1 for a start that cannot be formed
    if (side == 0) return Crossing{start};
    if (side > 0 && startKind == SaturationRangeStart::NextToThePlate) return Crossing{start, true};
    // A range of one temperature holds no other state to cross into.
    if (end == start) return std::nullopt;
    const double direction = end > start ? 1 : -1;
    std::vector<std::pair<double, RatingState>> coarse{{start, atStart}};
    const auto recordedCoarse = refrigerant_rating_detail::Recording(state, coarse);
    if (std::optional<Crossing> crossing = FindCrossingFrom(
            start, atStart, -1, EvenSteps(start, direction * kSaturationScanStep, end), recordedCoarse)) {
        return crossing;
    }
    // The scan shows no crossing: the transfer may peak between two scanned states, next to one
    // whose margin its neighbours do not exceed. The fine scans keep their states to refine around
    // the best of them.
    std::vector<std::pair<double, RatingState>> fine{{start, atStart}};
    const auto recordedFine = refrigerant_rating_detail::Recording(state, fine);
    const std::size_t last = coarse.size() - 1;
    double scannedTo = start;  // the fine scans cover the range from the start up to here
    for (std::size_t k = 0; k <= last; ++k) {
        const double margin = MarginOf(coarse[k].second);
        const bool peakHere = margin > -std::numeric_limits<double>::infinity() &&
                              (k == 0 || margin >= MarginOf(coarse[k - 1].second)) &&
                              (k == last || margin >= MarginOf(coarse[k + 1].second));
        if (!peakHere) continue;
        // Each step once: a step scanned for the peak before is not scanned again. A fine scan
        // seeks the crossing from below the duty; a first state found beyond it begins no bracket
        // unless bisection finds one below it first (FindCrossing).
        double from = coarse[k == 0 ? 0 : k - 1].first;
        if ((scannedTo - from) * direction > 0) from = scannedTo;
        const double to = coarse[k == last ? last : k + 1].first;
        if ((to - from) * direction <= 0) continue;
        if (std::optional<Crossing> crossing =
                FindCrossing(from, -1, EvenSteps(from, direction * kSaturationFineStep, to), recordedFine)) {
            return crossing;
        }
        scannedTo = to;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < fine.size(); ++i) {
        if (MarginOf(fine[i].second) > MarginOf(fine[best].second)) best = i;
    }
    // A state carrying the duty that no scan reached from one that does not lies beyond states
    // that cannot be formed, or at a start at a limit of the data: no crossing into it.
    const double bestMargin = MarginOf(fine[best].second);
    if (!(bestMargin > -std::numeric_limits<double>::infinity()) || bestMargin >= 0) return std::nullopt;
    // The fine states beside the best one, in the order of the scan (each fine scan keeps its
    // states in order, and one scan follows another further along the range).
    const auto beside = [&](std::size_t i) {
        return std::fabs(fine[i].first - fine[best].first) <= 1.5 * kSaturationFineStep;
    };
    const double before = best > 0 && beside(best - 1) ? fine[best - 1].first : fine[best].first;
    const double after = best + 1 < fine.size() && beside(best + 1) ? fine[best + 1].first : fine[best].first;
    const auto [peak, atPeak] = refrigerant_rating_detail::LargestMargin(before, after, state);
    if (BalanceSide(atPeak) < 0) return std::nullopt;
    // The state before the peak carries less than the duty: the bracket of the first crossing.
    return FindCrossing(before, -1, EvenSteps(before, peak - before, peak), state);
}

// The saturation temperature an answer states for a crossing at x [°C] of the range searched from
// `start` (next to the plate outlet, or a limit of the data) to `end`: x to the hundredth (halves
// to even), or, where that rounding leaves the range, the hundredth next inside it; where no
// hundredth lies inside, x to the fewest further decimals that do (StatedTemperatureWithin). A
// hundredth a hair beyond the start (within kHundredthSlack of it), which the plate outlet
// ± 0.1 K forms, counts as inside; the end, a limit of the data or the vapour inlet as given,
// does not stretch: a condensing temperature is never stated above the vapour inlet it was rated
// up to (given back, the pair would be refused), nor a saturation temperature beyond the data.
// The unit is stated as at x, which the stated temperature holds within its printed digits (half
// a hundredth) wherever the range holds a hundredth beside x.
// Examples: 35.2429 from 30.1 to 35.245: 35.24; -49.995 from -40.1 down to -50: -49.99 or -50 as
// the double rounds, each inside; a range of one temperature, 0.0999999999999999 (the vapour
// given there): that temperature.
double StatedSaturationTemperature(double x, double start, double end);

// The operating point of a saturation-temperature rating.
struct RatedSaturation {
    double stated = 0;  // the saturation temperature as the answer states it [°C]
    double scale = 1;   // of the mean temperature differences the answer states (PinchScale)
};

// The saturation temperature at which the unit carries its duty, searched from `start` towards
// `end` (FindSaturationTemperature; the start lies next to the plate outlet where it is
// `nextToThePlate`), with the unit evaluated there last (state(x), so that the caller's trial
// holds the figures of that point), the temperature the answer states within the range and the
// scale of the mean differences at a pinch. Throws NoRating where the search finds no crossing or
// the streams cannot reach the unit there. state: RatingState(double saturationTemp).
template <class State>
RatedSaturation RateSaturationTemperature(double start, double end, double nextToThePlate, State&& state) {
    const std::optional<Crossing> crossing =
        FindSaturationTemperature(start, end, SaturationRangeStartOf(start, nextToThePlate), state);
    if (!crossing) throw NoRating{};
    const RatingState point = state(crossing->x);
    if (!point.reachable) throw NoRating{};
    return {StatedSaturationTemperature(crossing->x, start, end),
            PinchScale(crossing->pinch, point)};
}

// The vapour inlet temperature a condenser computes with [°C]: the given one, at most
// kMostCondenserSuperheat above the condensing temperature (the superheated-vapour tables hold
// every refrigerant's vapour up to there); a missing one is taken at that most.
// Example: ammonia given at 190 °C, Tc 35 °C: 135 °C.
inline constexpr double kMostCondenserSuperheat = 100;  // K
double CondenserVapourTemp(double given, double condTemp);

}  // namespace dravomant

// The search shapes that the duty solvers share: the bisection on the plate count with its
// rounding to the pass multiple, the crossing search of the ratings, the stepping of a design, and the
// search over candidate sizes, passes and plate types for the fewest plates with the sizes and
// plate types it tries. Each shape takes the duty's own trial as a callable, so that limits,
// acceptance tests and result slots stay in the duty's file.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <span>
#include <vector>

#include "construction/catalogue.h"

namespace dravomant {

// A design gives up when this many bisection trials have not converged.
inline constexpr int kMaxBisectionTrials = 49;

// No cap on the plate count a design search may return.
inline constexpr double kNoPlateCap = std::numeric_limits<double>::infinity();

// Bisection on the plate count. `lo` is taken as failing and `hi` as passing; each trial runs
// at the whole part of their midpoint, and a count that passes becomes the new `hi`, one that
// fails the new `lo`, until the midpoint repeats. Returns `hi`: the lowest count that passed, or
// the upper bound itself when none did. Returns nothing when 49 trials have not converged.
// passes: bool(double plates).
// Example: lo 20, hi 132 and every count from 57 up passing gives 57.
// cap: a selection that already has a candidate with `cap` plates has no use for a count above
// it. Once a count at or above the cap has failed, every count the search could still return
// lies above the cap, so it stops there and returns nothing; up to that trial it runs exactly as
// without a cap, and a count it returns is the one it would return without a cap.
template <class Trial>
std::optional<double> BisectPlateCount(double lo, double hi, Trial&& passes, double cap = kNoPlateCap) {
    double plates = std::floor((lo + hi) / 2);
    for (int trial = 1; trial <= kMaxBisectionTrials; ++trial) {
        const double previous = plates;
        if (passes(plates)) {
            hi = plates;
        } else {
            if (plates >= cap) return std::nullopt;
            lo = plates;
        }
        plates = std::floor((lo + hi) / 2);
        if (plates == previous) return hi;
    }
    return std::nullopt;
}

// True when plates / multiple is a whole number within 1E-9.
// Throws RunTimeError (division by zero) for a multiple of 0.
bool IsWholeMultiple(double plates, double multiple);

// The plate count raised by 1 until every pass holds the same number of plates (a whole multiple
// of `multiple`); unchanged when it already is one. The raising stops at `limit`, where the count
// is no result anyway, so that a fractional count cannot run on for ever.
// Example: (57, 2, 132) gives 58; (61, 6, 132) gives 66; (131, 6, 132) gives 132.
double RoundUpToMultiple(double plates, double multiple, double limit);

// The count a design states once its search has found `found`, a count that passed: raised to a
// whole multiple of `multiple`, so that every pass holds the same number of plates. A raised count
// is evaluated, passes(plates), and must pass in turn (the duty, the pressure-drop limits, the
// construction minimum, at the flows the answer states): where it does not, the next multiple up
// is tried. So a design never states a unit that fails its own test, also where the search's
// passing count and the raised one lie on either side of a limit that the drop barely changes
// against. Nothing where the count found or raised reaches `limit` (no result, as in the search).
// The count found is not evaluated again where it already is a multiple.
// Examples with multiple 6 and limit 342: 142 gives 144 after trying 144; 144 gives 144 after
// trying nothing; 142 with 144 failing and 150 passing gives 150; 338 gives nothing (342 is the
// limit).
template <class Trial>
std::optional<double> EqualPassCount(double found, double multiple, double limit, Trial&& passes) {
    // A bisection that found no passing count returns its upper bound, the limit itself.
    if (found >= limit) return std::nullopt;
    double plates = RoundUpToMultiple(found, multiple, limit);
    if (plates == found) return plates;
    while (plates < limit && !passes(plates)) plates += multiple;
    if (plates >= limit) return std::nullopt;
    return plates;
}

// The multiple of plates in which a pack of `passes` passes gives every pass the same number of
// plates: 2 for one pass (the plates come in pairs), 2·passes for two or more. The condenser and
// the evaporator pass their plate-side passes; the liquid/liquid and liquid/gas duties, passes on
// both sides, the larger count.
// Examples: 1 pass 2, 2 passes 4, 3 passes 6.
double EqualPassMultiple(double passes);

// Steps of a search: runs `step` while `done` does not hold, tested before each step, and stops
// after stepLimit + 1 steps at the latest (reaching the limit is no error: the last step stands).
// Returns the number of steps run; 0 means the stepping ended before its first evaluation.
template <class Done, class Step>
int StepUntil(Done&& done, Step&& step, int stepLimit) {
    int steps = 0;
    while (steps <= stepLimit && !done()) {
        ++steps;
        step();
    }
    return steps;
}

// One state of a rating: whether the model could form it at all, whether the streams'
// temperatures and flows can belong to the exchanger (heat flowing from the hot stream to the cold
// one at both ends, the pass arrangement able to reach them), the heat the streams exchange by
// their balance, Q_b [W], and the heat the exchanger transfers between them, Q_t = K·A·ΔTm [W].
// A state the model cannot form is one whose evaluation failed: zones or a mean temperature
// difference that cannot be formed, properties that cannot be had there. Nothing is known of the
// unit there, not even that it transfers less: such a state lies on neither side of the balance,
// and a crossing search takes it apart (FindCrossing). A formed state that the streams cannot
// reach is known to transfer nothing.
struct RatingState {
    bool reachable = false;
    double exchanged = 0;     // Q_b [W]
    double transferable = 0;  // Q_t [W]
    bool formed = true;
};

// The state of a rating whose evaluation failed at the heat exchanged Q_b [W].
inline RatingState UnformedState(double exchanged) { return RatingState{false, exchanged, 0, false}; }

// The side of the balance a state lies on: +1 where the exchanger transfers more than the streams
// exchange, −1 where it transfers less, 0 at the balance. A state the temperatures cannot reach
// transfers nothing: −1. A state the model cannot form counts −1 here too, though it lies on
// neither side: a crossing search asks `formed` first and takes it apart.
int BalanceSide(const RatingState& state);

// Whether a state is an operating point refined as far as a bisection needs to: the two duties
// apart by no more than a milliwatt and a billionth of the duty.
bool IsRefined(const RatingState& state);

// The states a crossing search scans after its start, in order, the last one `last` itself, so
// that the scan reaches the end of its range also where the step does not divide it (the last
// step is then a partial one). Evenly spaced, or in equal ratios (both ends above 0), which scans
// a range of many decades with the same relative resolution throughout.
struct ScanStates {
    // Evenly spaced (equalRatios false): state k at start + k·step, the start itself not scanned.
    double start = 0;
    double step = 0;
    // In equal ratios (equalRatios true): state k at first·ratio^(k − 1).
    double first = 0;
    double ratio = 0;
    double last = 0;
    int steps = 0;
    bool equalRatios = false;
    // The side of the balance just beyond `last` where it is known without a state: −1 where
    // the states the streams can reach end at `last` (an end difference closes there); 0 where
    // the range is only the one searched.
    int beyondSide = 0;

    // The k-th state, k = 1 .. steps; the last is `last`.
    double At(int k) const;
};

// Steps of `step` from `start` (not itself scanned) up to `last`, the last step partial where it
// must be; none where `last` does not lie ahead of `start`. Example: start 0, step 1, last 2.5:
// 1, 2, 2.5.
ScanStates EvenSteps(double start, double step, double last);

// From `first` to `last` (both above 0) in equal ratios, `perDecade` steps to each factor of 10
// and the last step partial; `last` alone where it is no larger than `first`. Example: 1 to 150 at 2 per
// decade: 1, 3.16, 10, 31.6, 100, 150. Throws RunTimeError for an end not above 0.
ScanStates EqualRatios(double first, double last, int perDecade);

// Where the heat the streams exchange and the heat the unit transfers cross.
struct Crossing {
    double x = 0;
    // The crossing is resolved to the arithmetic's resolution only, or lies at an end of the range
    // where the search knows the plate stream closes on the other stream's temperature: a pinch.
    // A bracket closed between two neighbouring doubles without the two duties meeting to the
    // refinement's tolerance (an end difference closing so that the unit's transfer changes by more
    // than the tolerance from one double to the next, or the edge of the states the streams can
    // reach), or a range whose end state still transfers more where nothing beyond it can (a scan
    // with beyondSide −1, or a saturation-temperature rating's start next to the plate outlet).
    // The state at x is formed and reachable, and the unit transfers there at least what the
    // streams exchange; or x is the start of a range where an end difference opens, closed there,
    // next to which the unit transfers more than the streams exchange
    // (FindCrossingFromAnOpeningEnd).
    bool pinch = false;
};

// The mean temperature difference an answer states at a pinch [K]: the one at which the unit's own
// overall coefficient over its area, transferPerKelvin = K·A [W/K], transfers the heat the streams
// exchange, Q_b [W]: ΔTm = Q_b/(K·A). At a pinch the streams' own mean difference depends on the
// resolution of a double alone (an end difference closing), or on which side of a jump of the
// transfer the state lies; every rating states this one there, so that K·A·ΔTm gives the duty.
// Where the unit's transfer at the streams' own difference ΔTs is Q_t, K·A = Q_t/ΔTs.
// Example: Q_b 300 kW, K·A 20 kW/K: 15 K. Throws RunTimeError (division by zero) for K·A of 0.
double MeanTempDiffAtPinch(double exchanged, double transferPerKelvin);

// The factor by which a rating whose unit transfer was formed as K·A·ΔTs (one mean difference,
// or zones of their own) scales the mean differences it states at a pinch: Q_b/Q_t, so that each
// is the one at which the unit's own coefficients carry the duty (MeanTempDiffAtPinch with
// K·A = Q_t/ΔTs); 1 where there is no pinch. `state` is the unit at the point stated.
// Example: Q_b 300 kW and Q_t 400 kW at a pinch: 0.75. Throws RunTimeError (division by zero)
// for Q_t of 0 at a pinch.
double PinchScale(bool pinch, const RatingState& state);

// A search along a free parameter that may span many decades (a duty from a trickle to what the
// streams can carry) scans it in equal ratios, kScanStepsPerDecade states to each factor of 10
// (some 6 % apart), from kFirstScanFraction of its end: any crossing below that lies between the
// start and the first state, which bisection refines.
inline constexpr int kScanStepsPerDecade = 40;
inline constexpr double kFirstScanFraction = 1e-6;

// The crossing of the heat the streams exchange and the heat the unit transfers along a free
// parameter x, searched from `start` over the states of `scan` in their order.
//
// The crossing sought goes from the side of the balance the search starts on (startSide, or
// `sought` of FindCrossingFrom) to the other: from a state on the start's side to its neighbour
// beyond the balance. That bracket is narrowed by bisection until one of its ends is refined to
// the balance (IsRefined), or until it lies between two neighbouring doubles (a pinch, see
// Crossing). A state exactly at the balance next to one on the start's side is the crossing
// itself (and a start at the balance is).
//
// Formed states only: a state the model cannot form (RatingState::formed false) ends the stretch
// of states a crossing can lie in, and the scan goes on beyond it. A bracket is two neighbouring
// formed states of one stretch. Where its bisection meets a state that cannot be formed, the
// bracket holds two stretches of formed states, one from each end, with states that cannot be
// formed between them: each is bisected in turn for the crossing, first the one from the end on
// the start's side, then the one towards the far end (a crossing from the start's side within
// it); no crossing is taken across the states that cannot be formed. Where neither shows one, the
// scan goes on from the bracket's far end. A stretch whose first state already lies beyond the
// balance holds no crossing into it either (that lies where the states cannot be formed, or before
// an evaluated start), and a crossing back from the far side to the start's side is not the one
// sought: the search passes both and looks for the next crossing from the start's side.
// A state the streams cannot reach is formed and transfers nothing: it lies on the side where the
// unit transfers less (−1), as the states next to it do where an end difference closes.
//
// startSide: the side of `start` where it is known without a state (a start where nothing is
// exchanged yet, next to which the unit transfers more: +1; one where an end difference opens,
// so that the unit transfers nothing: −1); 0 evaluates the state at `start` first and seeks the
// crossing from its side (nothing where it cannot be formed). A start known by its side alone
// closes a bracket with the first formed state beyond the balance only where bisection finds a
// state on the start's side in it; otherwise the scan goes on from that state.
// The transfer must be continuous in x wherever the states are formed and reachable (as it is
// with mean temperature differences and film coefficients that are): a bracket between
// neighbouring doubles then holds the crossing.
// A search for a crossing from more to less (startSide +1) whose scan ends where the states the
// streams can reach end (beyondSide −1), and whose last state is formed and still transfers more
// than the streams exchange, has its crossing beyond what a double resolves: a pinch at the last
// state.
// Nothing when no such crossing lies in the range.
// state: RatingState(double x).
template <class State>
std::optional<Crossing> FindCrossing(double start, int startSide, const ScanStates& scan, State&& state);

// The same from a start whose state the caller has evaluated already, `atStart`, seeking the
// crossing from the side `sought` (+1 or −1): a start beyond the balance, or one that cannot be
// formed, begins no bracket.
template <class State>
std::optional<Crossing> FindCrossingFrom(double start, const RatingState& atStart, int sought, const ScanStates& scan,
                                         State&& state);

// Which crossings a search takes: those from the side it starts on only (as FindCrossing), or the
// first either way, from more to less or from less to more (from each formed state's side to the
// other, also between the first or last formed state of a stretch and the states next to it that
// cannot be formed).
enum class CrossingWay { FromTheSideSought, EitherWay };

// The first crossing of the way `way` between two neighbouring formed states (as FindCrossing
// takes them, from a start known by its side `startSide`, +1 or −1) that `accepted` holds
// (bool(const Crossing&)); or, where none is, the pinch at the scan's last state where it still
// transfers more and nothing beyond it can (beyondSide −1), if accepted. A crossing not accepted
// is passed: the scan goes on beyond its bracket. Nothing when no such crossing lies in the range.
// state: RatingState(double x).
template <class State, class Accepted>
std::optional<Crossing> FindAcceptedCrossing(double start, int startSide, CrossingWay way, const ScanStates& scan,
                                             State&& state, Accepted&& accepted);

// The crossing along x from a start where an end difference opens (hot inlet − cold outlet, or
// hot outlet − cold inlet, growing from 0 there): the unit transfers nothing at the start, but
// the counter-flow mean of an end difference ε falls only like 1/ln(1/ε), so that right beyond
// the start it may transfer more than the streams exchange already. A crossing from less to more
// next to the start then lies closer to it than a double resolves, or nowhere, or (where the
// streams exchange but little there) clear of it; where it is not clear of it, the operating
// point is the crossing from more to less further on, or, where none lies further on, the start
// itself if the streams exchange heat there (startExchanges).
// So: where the first formed state of the scan transfers less than the streams exchange, this is
// FindCrossing(start, −1, scan). Where it transfers more, the bracket from the start to it (the
// first state of the scan) is bisected for a crossing from less to more; one no farther than
// `startResolution` from the start is the start itself and is not taken as a crossing. Where the
// bracket holds no crossing farther from the start, the crossing sought is the one from the side
// of that first formed state, from more to less, from it onward. A first formed state at the
// balance is the crossing. Where the first state of the scan transfers more and the search onward
// from it finds nothing (no crossing from more to less, nor a pinch at the end of the range), the
// operating point lies at the start, the end difference closed there: with startExchanges (the
// streams exchange heat at the start, so that one of them leaves at the other's inlet there) the
// start, a pinch; without (the start exchanges nothing) none. Where the first state of the scan
// cannot be formed, the search onward from the first formed state answers alone.
// Nothing when no such crossing lies in the range.
// Examples: the streams exchange 1000·x W from a start at 1; the unit transfers 2000 W just beyond
// it and nothing from 3 on: the crossing at 2, where the streams' 2000 W meet it. The unit
// transfers 1E+9 W from just beyond the start to the end: the start at a pinch where the streams
// exchange heat there, else nothing.
template <class State>
std::optional<Crossing> FindCrossingFromAnOpeningEnd(double start, double startResolution, bool startExchanges,
                                                     const ScanStates& scan, State&& state);

namespace crossing_detail {

// The halvings of one search within a bracket, which narrow it by a factor of 2^200 (some 1E-60):
// to neighbouring doubles wherever its ends are of one sign and within a factor of some 1E+40 of
// each other, not always where one end is 0 (a capacity rating's bracket from nothing).
inline constexpr int kMostBisections = 200;
// The states one bracket may evaluate in all, its searches past states that cannot be formed
// included: each state that cannot be formed that a search meets starts at most two more.
inline constexpr int kMostBracketStates = 5 * kMostBisections;

template <class State>
std::optional<Crossing> Bisect(double lo, RatingState loState, bool loKnown, double hi, RatingState hiState,
                               int sought, State& state, int& statesLeft);

// The end of a bracket a stretch of its formed states starts from: lo, on the side sought, or hi,
// beyond the balance.
enum class BracketEnd { Lo, Hi };

// One stretch of a bracket whose bisection met a state that cannot be formed, `gap`: the formed
// states between the bracket's end `fromEnd` at `end` (formed, known by its state where endKnown)
// and the gap. The stretch is bisected for a formed state on the other side of the balance from
// the end's, which closes a bracket (Bisect) with the state nearest it found on the end's side; a
// state on the end's side moves the end, one that cannot be formed the gap. Nothing where the
// stretch reaches the gap without one: the states beyond it are not known.
template <class State>
std::optional<Crossing> BisectStretch(BracketEnd fromEnd, double end, RatingState endState, bool endKnown,
                                      double gap, int sought, State& state, int& statesLeft) {
    const bool fromLo = fromEnd == BracketEnd::Lo;
    for (int i = 0; i < kMostBisections && statesLeft > 0; ++i) {
        // The midpoint from the one of the two nearer lo, as Bisect forms it.
        const double mid = fromLo ? end + (gap - end) / 2 : gap + (end - gap) / 2;
        if (mid == end || mid == gap) return std::nullopt;
        --statesLeft;
        const RatingState s = state(mid);
        if (!s.formed) {
            gap = mid;
        } else if ((BalanceSide(s) == sought) == fromLo) {
            end = mid;
            endState = s;
            endKnown = true;
        } else if (fromLo) {
            return Bisect(end, endState, endKnown, mid, s, sought, state, statesLeft);
        } else {
            return Bisect(mid, s, true, end, endState, sought, state, statesLeft);
        }
    }
    return std::nullopt;
}

// Bisection of the bracket [lo, hi] (lo on the side `sought`, known by its state where loKnown,
// hi formed beyond the balance): the crossing, or nothing where no state on the start's side was
// ever evaluated in it (a crossing or a pinch would have to be stated at a start that was not
// evaluated). Where a state in it cannot be formed, the crossing is sought in the formed states
// on either side of that one (BisectStretch): first from lo towards it, then from it to hi.
// statesLeft: the evaluations the bracket may still make (kMostBracketStates).
template <class State>
std::optional<Crossing> Bisect(double lo, RatingState loState, bool loKnown, double hi, RatingState hiState,
                               int sought, State& state, int& statesLeft) {
    for (int i = 0; i < kMostBisections && statesLeft > 0; ++i) {
        if (loKnown && IsRefined(loState)) return Crossing{lo};
        if (loKnown && IsRefined(hiState)) return Crossing{hi};
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) {
            if (!loKnown) return std::nullopt;
            // The end where the unit transfers more than the streams exchange is reachable.
            return sought < 0 ? Crossing{hi, true} : Crossing{lo, true};
        }
        --statesLeft;
        const RatingState s = state(mid);
        if (!s.formed) {
            if (std::optional<Crossing> crossing =
                    BisectStretch(BracketEnd::Lo, lo, loState, loKnown, mid, sought, state, statesLeft)) {
                return crossing;
            }
            return BisectStretch(BracketEnd::Hi, hi, hiState, true, mid, sought, state, statesLeft);
        }
        if (BalanceSide(s) == sought) {
            lo = mid;
            loState = s;
            loKnown = true;
        } else {
            hi = mid;
            hiState = s;
        }
    }
    return std::nullopt;
}

// A scan that states every crossing it finds.
struct EveryCrossing {
    bool operator()(const Crossing&) const { return true; }
};

// The scan of FindCrossing from a start known by its state (atStart) or by its side alone, over
// the states of `scan` from its firstState-th on. Taking crossings EitherWay, the side sought is
// that of the formed state before each, so that the first sign change between neighbouring formed
// states is taken, whichever way it goes; and a stretch of formed states is searched next to the
// states that cannot be formed on either side of it too (BisectStretch towards the last state
// that cannot be formed before its first state, and towards the first one after its last state),
// where the formed states a scan step does not resolve can lie on the other side of the balance
// (a crossing from less to more right beyond the edge of the states that can be formed). A
// crossing found that `accepted` does not hold is passed as a bracket without one is: the scan
// goes on from its far end.
template <class State, class Accepted = EveryCrossing>
std::optional<Crossing> Scan(double start, const RatingState* atStart, int sought, const ScanStates& scan,
                             State& state, int firstState = 1, CrossingWay way = CrossingWay::FromTheSideSought,
                             Accepted&& accepted = Accepted{}) {
    // The last state of the stretch of formed states the scan is in (lo), and its side.
    bool inStretch = true;
    double lo = start;
    RatingState loState;
    bool loKnown = false;
    int loSide = sought;
    if (atStart) {
        inStretch = atStart->formed;
        if (inStretch) {
            loState = *atStart;
            loKnown = true;
            loSide = BalanceSide(loState);
            if (loSide == 0) return Crossing{start};
        }
    }
    const bool eitherWay = way == CrossingWay::EitherWay;
    double unformedAt = start;  // the last state that could not be formed
    for (int k = firstState; k <= scan.steps; ++k) {
        const double x = scan.At(k);
        const RatingState s = state(x);
        if (!s.formed) {
            if (eitherWay && inStretch && loKnown) {
                int statesLeft = kMostBracketStates;
                const std::optional<Crossing> crossing =
                    BisectStretch(BracketEnd::Lo, lo, loState, true, x, loSide, state, statesLeft);
                if (crossing && accepted(*crossing)) return crossing;
            }
            inStretch = false;
            unformedAt = x;
            continue;
        }
        const int side = BalanceSide(s);
        if (eitherWay && !inStretch && side != 0) {
            int statesLeft = kMostBracketStates;
            const std::optional<Crossing> crossing =
                BisectStretch(BracketEnd::Hi, x, s, true, unformedAt, -side, state, statesLeft);
            if (crossing && accepted(*crossing)) return crossing;
        }
        if (eitherWay && inStretch) sought = loSide;
        if (inStretch && loSide == sought && side != sought) {
            // A state at the balance is the crossing. Where the bracket holds no crossing, or none
            // accepted, the scan goes on from x.
            int statesLeft = kMostBracketStates;
            const std::optional<Crossing> crossing =
                side == 0 ? Crossing{x} : Bisect(lo, loState, loKnown, x, s, sought, state, statesLeft);
            if (crossing && accepted(*crossing)) return crossing;
        }
        lo = x;
        loState = s;
        loKnown = true;
        loSide = side == sought ? sought : -sought;  // a state at the balance reached otherwise: beyond it
        inStretch = true;
    }
    const bool fromMore = eitherWay || sought > 0;
    if (fromMore && scan.beyondSide < 0 && scan.steps > 0 && inStretch && loKnown && loSide > 0 &&
        accepted(Crossing{lo, true})) {
        return Crossing{lo, true};
    }
    return std::nullopt;
}

}  // namespace crossing_detail

template <class State>
std::optional<Crossing> FindCrossing(double start, int startSide, const ScanStates& scan, State&& state) {
    if (startSide != 0) return crossing_detail::Scan(start, nullptr, startSide, scan, state);
    const RatingState atStart = state(start);
    if (!atStart.formed) return std::nullopt;
    const int side = BalanceSide(atStart);
    if (side == 0) return Crossing{start};
    return crossing_detail::Scan(start, &atStart, side, scan, state);
}

template <class State>
std::optional<Crossing> FindCrossingFrom(double start, const RatingState& atStart, int sought, const ScanStates& scan,
                                         State&& state) {
    return crossing_detail::Scan(start, &atStart, sought, scan, state);
}

template <class State, class Accepted>
std::optional<Crossing> FindAcceptedCrossing(double start, int startSide, CrossingWay way, const ScanStates& scan,
                                             State&& state, Accepted&& accepted) {
    return crossing_detail::Scan(start, nullptr, startSide, scan, state, 1, way, accepted);
}

template <class State>
std::optional<Crossing> FindCrossingFromAnOpeningEnd(double start, double startResolution, bool startExchanges,
                                                     const ScanStates& scan, State&& state) {
    for (int k = 1; k <= scan.steps; ++k) {
        const double x = scan.At(k);
        const RatingState s = state(x);
        if (!s.formed) continue;
        const int side = BalanceSide(s);
        const bool moreNextToStart = side > 0 && k == 1;
        if (moreNextToStart) {
            int statesLeft = crossing_detail::kMostBracketStates;
            const std::optional<Crossing> nextToStart =
                crossing_detail::Bisect(start, RatingState{}, false, x, s, -1, state, statesLeft);
            if (nextToStart && nextToStart->x - start > startResolution) return nextToStart;
        }
        // Onward from the first formed state, from its side (at the balance it is the crossing).
        const std::optional<Crossing> onward = crossing_detail::Scan(x, &s, side > 0 ? 1 : -1, scan, state, k + 1);
        if (!onward && moreNextToStart && startExchanges) return Crossing{start, true};
        return onward;
    }
    return std::nullopt;
}

// A plate count above every real one: the starting best of each size.
inline constexpr double kNoPlatesYet = 9999;

// The size an automatic selection records when no size gives a result.
inline constexpr double kNoSelectedSize = 9999;

// A candidate of the condenser and evaporator selections: a plate-side pass count and a plate
// pattern.
struct PassPlateCandidate {
    double passes;
    double plateType;
};

// Every pass count from 1 to mostPasses with every plate pattern the catalogue builds in the
// size, in that order (passes outermost).
std::vector<PassPlateCandidate> PassPlateCandidates(double size, int mostPasses);

template <class Candidate>
struct SizeChoice {
    double size;
    Candidate candidate;
    double plates;
};

// Automatic selection: the sizes are tried in order, and for each size every candidate that
// candidatesOf(size) lists (a std::vector<Candidate>) is designed by design(size, candidate),
// which returns its plate count (0 or less: no result). The candidate with the fewest plates is
// kept, a later one winning a tie; the first size with any result ends the search, even when a
// larger size would need fewer plates. Returns nothing when no size gives a result.
// A design that takes a third argument, design(size, candidate, cap), is told the fewest plates
// of the size so far (kNoPlateCap before the size's first result): a count above it cannot be
// kept, so its search may stop without a result once it can only end above the cap.
template <class Candidate, class CandidatesOf, class Design>
std::optional<SizeChoice<Candidate>> SelectFewestPlates(std::span<const double> sizes,
                                                        CandidatesOf&& candidatesOf, Design&& design) {
    for (const double size : sizes) {
        std::optional<SizeChoice<Candidate>> best;
        double bestPlates = kNoPlatesYet;
        for (const Candidate& candidate : candidatesOf(size)) {
            double plates = 0;
            if constexpr (std::is_invocable_v<Design&, double, const Candidate&, double>) {
                plates = design(size, candidate, best ? bestPlates : kNoPlateCap);
            } else {
                plates = design(size, candidate);
            }
            if (plates > 0 && plates <= bestPlates) {
                bestPlates = plates;
                best = SizeChoice<Candidate>{size, candidate, plates};
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace dravomant

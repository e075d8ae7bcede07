#include "duties/common/solver_shapes.h"

#include "base/run_error.h"

namespace dravomant {

namespace {

constexpr double kWholeTolerance = 1e-9;

// The whole steps that cover a distance of `steps` steps (above 0), the last one partial; a
// thousandth of a step beyond a whole number is that number, so that the last state is not
// repeated by a step of almost nothing.
int StepsToCover(double steps) {
    constexpr double kWholeStepSlack = 1e-3;
    const double whole = std::ceil(steps - kWholeStepSlack);
    return whole < 1 ? 1 : static_cast<int>(whole);
}

}  // namespace

bool IsWholeMultiple(double plates, double multiple) {
    const double ratio = Div(plates, multiple);
    return std::fabs(ratio - std::floor(ratio)) < kWholeTolerance;
}

double EqualPassMultiple(double passes) { return passes >= 2 ? 2 * passes : 2; }

double RoundUpToMultiple(double plates, double multiple, double limit) {
    while (plates < limit && !IsWholeMultiple(plates, multiple)) plates += 1;
    return plates;
}

int BalanceSide(const RatingState& state) {
    if (!state.reachable || state.transferable < state.exchanged) return -1;
    return state.transferable > state.exchanged ? 1 : 0;
}

bool IsRefined(const RatingState& state) {
    // A billionth of the duty, and a milliwatt.
    constexpr double kRelativeTolerance = 1e-9;
    constexpr double kAbsoluteTolerance = 1e-3;  // W
    return state.reachable && state.exchanged > 0 &&
           std::fabs(state.transferable - state.exchanged) <=
               kRelativeTolerance * state.exchanged + kAbsoluteTolerance;
}

double MeanTempDiffAtPinch(double exchanged, double transferPerKelvin) { return Div(exchanged, transferPerKelvin); }

double PinchScale(bool pinch, const RatingState& state) {
    if (!pinch) return 1;
    return Div(state.exchanged, state.transferable);
}

double ScanStates::At(int k) const {
    if (k >= steps) return last;
    if (equalRatios) return Checked(first * Pow(ratio, k - 1));
    return Checked(start + k * step);
}

ScanStates EvenSteps(double start, double step, double last) {
    const double stepsToLast = Div(Checked(last - start), step);
    ScanStates scan{.start = start, .step = step, .last = last, .steps = 0, .equalRatios = false};
    if (stepsToLast > 0) scan.steps = StepsToCover(stepsToLast);
    return scan;
}

ScanStates EqualRatios(double first, double last, int perDecade) {
    const double ratio = Pow(10.0, Div(1.0, perDecade));
    const double stepsToLast = Checked(Div(Log(Div(last, first)), Log(10.0)) * perDecade);
    // The first state itself, then the steps up to the last.
    const int steps = 1 + (stepsToLast > 0 ? StepsToCover(stepsToLast) : 0);
    return {.first = first, .ratio = ratio, .last = last, .steps = steps, .equalRatios = true, .beyondSide = 0};
}

std::vector<PassPlateCandidate> PassPlateCandidates(double size, int mostPasses) {
    std::vector<PassPlateCandidate> candidates;
    for (int passes = 1; passes <= mostPasses; ++passes) {
        for (const double plateType : CataloguePlateTypes(size)) {
            candidates.push_back({static_cast<double>(passes), plateType});
        }
    }
    return candidates;
}

}  // namespace dravomant

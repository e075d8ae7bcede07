#include "duties/common/solver_shapes.h"

#include "base/run_error.h"

namespace dravomant {

namespace {

constexpr double kWholeTolerance = 1e-9;

}  // namespace

bool IsWholeMultiple(double plates, double multiple) {
    const double ratio = Div(plates, multiple);
    return std::fabs(ratio - std::floor(ratio)) < kWholeTolerance;
}

double RoundUpToMultiple(double plates, double multiple, double limit) {
    while (plates < limit && !IsWholeMultiple(plates, multiple)) plates += 1;
    return plates;
}

int BalanceSide(const RatingState& state) {
    if (!state.reachable || state.transferable < state.exchanged) return -1;
    return state.transferable > state.exchanged ? 1 : 0;
}

bool IsOperatingPoint(const RatingState& state) {
    // A millionth of the duty, and half a watt: far below the kilowatt an answer prints.
    constexpr double kRelativeTolerance = 1e-6;
    constexpr double kAbsoluteTolerance = 0.5;  // W
    return state.reachable && state.exchanged > 0 &&
           std::fabs(state.transferable - state.exchanged) <=
               kRelativeTolerance * state.exchanged + kAbsoluteTolerance;
}

bool IsOperatingPointAt(const OperatingPoint& point, const RatingState& state) {
    return point.atEdge ? state.reachable : IsOperatingPoint(state);
}

double StatedMeanTempDiff(bool atEdge, double streamsMeanTempDiff, double exchanged, double overall, double area) {
    return atEdge ? Div(exchanged, Checked(overall * area)) : streamsMeanTempDiff;
}

bool IsRefined(const RatingState& state) {
    constexpr double kRelativeTolerance = 1e-9;
    constexpr double kAbsoluteTolerance = 1e-3;  // W
    return state.reachable && state.exchanged > 0 &&
           std::fabs(state.transferable - state.exchanged) <=
               kRelativeTolerance * state.exchanged + kAbsoluteTolerance;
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

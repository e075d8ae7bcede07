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

#include "duties/common/exchanger_buildable.h"

#include <cmath>

#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/min_plates.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "state/run_state.h"
#include "thermal/coefficient_tables.h"
#include "thermal/gas_shell_side.h"

namespace dravomant {

namespace {

// The largest plate limit of the range: no size carries more plates.
constexpr double kMostPlatesOfAnySize = 650;

// The nozzle as the solvers take it: capped at the size's largest shell nozzle.
ValueCell CappedNozzle(const ValueCell& dn, const ValueCell& size) {
    const ValueCell largest = MaxShellNozzleDn(size);
    return largest.IsEmpty() ? dn : MinOf(dn, largest);
}

// The size's plate limit; 0 for a size without one.
double PlateLimitOf(const ValueCell& size) { return Num(ValueCell(MaxPlatesText(size, 0, 0, kPlateLimitAsText))); }

// One set of shell nozzles, its construction aside: a whole count of at least 1 and a nominal DN;
// on a size the duty keeps (sizeFixed) with a plate limit, no more nozzles than the limit has
// plates and the nozzle as the solvers take it with a bore.
bool NozzleSetBuildable(const ValueCell& count, const ValueCell& dn, const ValueCell& size, bool sizeFixed) {
    const double n = Num(count);
    if (n < 1 || n != std::floor(n)) return false;
    if (!IsNominalShellNozzle(Num(dn))) return false;
    if (!sizeFixed) return n <= kMostPlatesOfAnySize;
    const double limit = PlateLimitOf(size);
    // A size without a plate limit has no pack to build on; its solvers report no result.
    if (limit <= 0) return n <= kMostPlatesOfAnySize;
    if (n > limit) return false;
    return HasNozzleBore(Num(CappedNozzle(dn, size)));
}

}  // namespace

bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed) {
    const TransferData& d = Run().Transfer;
    if (!NozzleSetBuildable(d.ShellNumberOfInlets, d.ShellDnInlet, size, sizeFixed) ||
        !NozzleSetBuildable(d.ShellNumberOfOutlets, d.ShellDnOutlet, size, sizeFixed)) {
        return false;
    }
    if (!sizeFixed) return true;
    const double limit = PlateLimitOf(size);
    if (limit <= 0) return true;
    const std::optional<double> minimum = ShellNozzleMinimum(size, d.ShellNumberOfInlets, d.ShellDnInlet,
                                                             d.ShellNumberOfOutlets, d.ShellDnOutlet, application);
    return minimum && *minimum <= limit;
}

std::optional<double> ShellNozzleMinimum(const ValueCell& size, const ValueCell& inlets, const ValueCell& inletDn,
                                         const ValueCell& outlets, const ValueCell& outletDn,
                                         const ValueCell& application) {
    if (MaxShellNozzleDn(size).IsEmpty() || !NozzleSetBuildable(inlets, inletDn, size, false) ||
        !NozzleSetBuildable(outlets, outletDn, size, false)) {
        return std::nullopt;
    }
    try {
        const ValueCell forInlets = ConstructionMinPlates(size, 1, 1, inlets, CappedNozzle(inletDn, size), application);
        const ValueCell forOutlets =
            ConstructionMinPlates(size, 1, 1, outlets, CappedNozzle(outletDn, size), application);
        return RoundHalfEven(Num(MaxOf(forInlets, forOutlets)), 0);
    } catch (const RunTimeError&) {
        // The construction sheets list no pipe for a nozzle: no construction.
        return std::nullopt;
    }
}

bool PassCountBuildable(const ValueCell& passes, double mostPasses, double plates) {
    const double p = Num(passes);
    if (p < 1 || p > mostPasses || p != std::floor(p)) return false;
    return plates > 2 * p;
}

bool PlateDataCover(DutyKind kind, double size, double plateType, std::int16_t plateType5Flag) {
    if (!HasChannelCoefficients(size, plateType, plateType5Flag)) return false;
    switch (kind) {
        case DutyKind::Evaporator: return HasBoilingCoefficients(size, plateType);
        case DutyKind::LiquidGas: return HasGasCoefficients(size, plateType, plateType5Flag);
        case DutyKind::Liquid:
        case DutyKind::Condenser: break;
    }
    return true;
}

}  // namespace dravomant

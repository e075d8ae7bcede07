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

bool NozzleSetBuildable(const ValueCell& count, const ValueCell& dn, const ValueCell& size,
                        const ValueCell& application, bool sizeFixed) {
    const double n = Num(count);
    if (n < 1 || n != std::floor(n)) return false;
    if (!IsNominalShellNozzle(Num(dn))) return false;
    if (!sizeFixed) return n <= kMostPlatesOfAnySize;
    const double limit = Num(ValueCell(MaxPlatesText(size, 0, 0, kPlateLimitAsText)));
    // A size without a plate limit has no pack to build on; its solvers report no result.
    if (limit <= 0) return n <= kMostPlatesOfAnySize;
    if (n > limit) return false;
    const ValueCell capped = CappedNozzle(dn, size);
    if (!HasNozzleBore(Num(capped))) return false;
    try {
        // The minimum as an answer states it and a rating raises its count to: whole plates.
        return RoundHalfEven(Num(ConstructionMinPlates(size, 1, 1, count, capped, application)), 0) <= limit;
    } catch (const RunTimeError&) {
        // The construction sheets do not list the nozzle's pipe: no construction to build.
        return false;
    }
}

}  // namespace

bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed) {
    const TransferData& d = Run().Transfer;
    return NozzleSetBuildable(d.ShellNumberOfInlets, d.ShellDnInlet, size, application, sizeFixed) &&
           NozzleSetBuildable(d.ShellNumberOfOutlets, d.ShellDnOutlet, size, application, sizeFixed);
}

double ShellNozzleMinPlates(const ValueCell& size, const ValueCell& inlets, const ValueCell& inletDn,
                            const ValueCell& outlets, const ValueCell& outletDn, const ValueCell& application) {
    const ValueCell forInlets = ConstructionMinPlates(size, 1, 1, inlets, CappedNozzle(inletDn, size), application);
    const ValueCell forOutlets =
        ConstructionMinPlates(size, 1, 1, outlets, CappedNozzle(outletDn, size), application);
    return RoundHalfEven(Num(MaxOf(forInlets, forOutlets)), 0);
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

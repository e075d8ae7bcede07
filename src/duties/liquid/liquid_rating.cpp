/*
 * Rates a given liquid/liquid exchanger. LiquidRating wraps Rate, and any run-time error clears
 * the results. Rate bounds and settles the plate count, caps the shell nozzles, then builds a
 * LiquidRatingRun. Solve finds the operating point with U taken from LiquidOverallU at each
 * trial's flows, and Report turns that point into ΔTm, fouling, pressure drops, extra capacity and
 * the result slots. LiquidOverallU maps hot and cold onto the plate and shell sides by HotSide and
 * combines the two film coefficients.
 */
#include "duties/liquid/liquid_rating.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "construction/nozzles.h"
#include "duties/common/solver_shapes.h"
#include "state/run_state.h"
#include "thermal/channel_film.h"
#include "thermal/pressure_drop.h"

namespace dravomant {

namespace {

// A rating takes its pressure drops without limits, so the port model always runs.
constexpr double kNoLimit = 1e35;

// Inherits privately (class default); hot_ and cold_ are built from the base's streams_, so they
// depend on the base being constructed first.
class LiquidRatingRun : SinglePhaseRatingRun {
public:
    LiquidRatingRun(LiquidDutyCells& duty, double plates)
        : SinglePhaseRatingRun(duty, plates), hot_(PropertiesOf(streams_.hot)), cold_(PropertiesOf(streams_.cold)) {}

    // Finds the operating point of the case (1 to 12); false when there is none.
    bool Solve(int ratedCase);
    // Writes back the unknowns and fills the result slots.
    void Report();

private:
    // HotSide is read from the run state on every call, so U follows the current side assignment.
    double OverallAt(double hotFlow, double coldFlow, double foulingFactor) const {
        return LiquidOverallU(plates_, duty_.size, Run().Transfer.HotSide, hotFlow, coldFlow, platePasses_,
                              shellPasses_, foulingFactor, duty_.plateType, hot_, cold_);
    }

    LiquidProperties hot_;
    LiquidProperties cold_;
};

bool LiquidRatingRun::Solve(int ratedCase) {
    ratedCase_ = ratedCase;
    // The given values are captured before the search, which then works from this snapshot.
    given_ = StreamValuesOf(streams_);
    // U at each state's flows.
    return FindOperatingPoint(
        [&](double hotFlow, double coldFlow) { return OverallAt(hotFlow, coldFlow, foulingFactor_); });
}

void LiquidRatingRun::Report() {
    TransferData& d = Run().Transfer;
    const double countedArea = CountedArea();
    d.LogaritmicMeanT = at_.meanTempDiff;
    // Worked example: Q = 100000 W, ΔTm = 10 K and A = 20 m² give K = 500 W/(m²·K).
    const double kValue = Div(at_.exchanged, Checked(at_.meanTempDiff * countedArea));
    // A negative fouling result is clamped to 0 before it is stored.
    const double actualFouling = std::max(0.0, ActualFouling(foulingFactor_, kValue, at_.overall));
    d.ActualFoulingFactor = actualFouling;

    // The pressure drops at the flows of the operating point.
    ValueCell plateFlow, shellFlow;
    // The fields refer to plateFlow and shellFlow, so assigning hot and cold fills whichever side
    // HotSide names.
    const HotAndCold<ValueCell> flows = HotAndColdOf(d.HotSide, plateFlow, shellFlow);
    flows.hot = at_.streams[kHotFlow];
    flows.cold = at_.streams[kColdFlow];
    const ValueCell& shellDiameter = Run().ShellInnerDiameter;
    // The plate nozzle DN is in mm and is divided by kMmPerM to pass metres, as the shell side's
    // bore already is.
    const ValueCell platePressDrop =
        PressureDrop(Run(), kNoLimit, kLiquidKind, duty_.size, plateFlow, plates_, shellDiameter, platePasses_,
                     duty_.plateType, kPlateSide, duty_.arrangement, Num(PlateNozzleDn(duty_.size)) / kMmPerM,
                     duty_.doubledInlets, duty_.plate.viscosity, duty_.plate.density);
    const ValueCell shellPressDrop =
        PressureDrop(Run(), kNoLimit, kLiquidKind, duty_.size, shellFlow, plates_, shellDiameter, shellPasses_,
                     duty_.plateType, kShellSide, duty_.arrangement, duty_.shellNozzleDiameter, duty_.doubledInlets,
                     duty_.shell.viscosity, duty_.shell.density);
    // A pressure drop that cannot be formed leaves the exchanger unrated.
    if (platePressDrop.IsEmpty() || shellPressDrop.IsEmpty()) return ClearLiquidResults(kSlotCapacity);

    // Zero fouling gives the clean U at the same operating flows, which is the basis of the extra
    // capacity.
    const double overallClean = OverallAt(at_.streams[kHotFlow], at_.streams[kColdFlow], 0);
    // Like the fouling factor, this is clamped so it is never reported below 0.
    const double extraCapacity = std::max(0.0, ExtraCapacityPercent(overallClean, kValue));
    d.ExtraCapacity = extraCapacity;

    StoreResults(
        {
            .plates = plates_,
            .platePressDrop = Num(platePressDrop) / kPaPerKPa,
            .shellPressDrop = Num(shellPressDrop) / kPaPerKPa,
            .area = countedArea,
            .kValue = kValue,
            .actualFouling = actualFouling,
            .extraCapacity = extraCapacity,
        },
        ResultRounding::LiquidLiquid);
    // The rated capacity [W] as found: the driver rounds it once, to the figure it states.
    DutyResult(kSlotCapacity) = Stated(at_.exchanged);
}

void Rate(const ValueCell& perfCase, LiquidDutyCells& duty) {
    // The bound depends on the arrangement as well as the size.
    const double bound = PlateCountBound(duty.size, duty.arrangement);
    CapLiquidShellNozzles(duty);
    const double plates = RatedPlateCount(DutyKind::Liquid, Num(duty.plates), Num(Run().Transfer.MinNbOfPlates),
                                          Num(duty.plate.passes), bound);
    // The settled count is written back, so the answer states the count actually rated.
    duty.plates = plates;
    // At or beyond the size's plate limit plus 2 no exchanger of the size exists.
    if (plates >= bound) return ClearLiquidResults(kSlotCapacity);

    LiquidRatingRun rating(duty, plates);
    // With no operating point, the results are cleared the same way as for an oversized count.
    if (!rating.Solve(RatedCase(Num(perfCase)))) return ClearLiquidResults(kSlotCapacity);
    rating.Report();
}

}  // namespace

double LiquidOverallU(double plates, const ValueCell& size, const ValueCell& hotSide, double hotFlow,
                      double coldFlow, double platePasses, double shellPasses, double foulingFactor,
                      const ValueCell& plateType, const LiquidProperties& hot, const LiquidProperties& cold) {
    // Pairs each side's flow with its liquid so that one HotAndColdOf call places both.
    struct SideStream {
        double flow = 0;
        LiquidProperties liquid{};
    };
    SideStream plate, shell;
    const HotAndCold<SideStream> streams = HotAndColdOf(hotSide, plate, shell);
    streams.hot = {hotFlow, hot};
    streams.cold = {coldFlow, cold};
    // Both films share one channel geometry for the size.
    const ChannelGeometry geometry = ChannelGeometryOf(Run().PlateGeometry, size);
    const double plateFilm = LiquidFilmCoefficient(Run(), size, plateType, geometry, plate.flow, plates, platePasses,
                                                   kPlateSide, plate.liquid);
    const double shellFilm = LiquidFilmCoefficient(Run(), size, plateType, geometry, shell.flow, plates, shellPasses,
                                                   kShellSide, shell.liquid);
    return OverallCoefficient(plateFilm, shellFilm, foulingFactor);
}

// Only RunTimeError is caught here; LiquidOverallU, called on its own, still lets such errors
// through.
void LiquidRating(const ValueCell& perfCase, LiquidDutyCells& duty) {
    try {
        Rate(perfCase, duty);
    } catch (const RunTimeError&) {
        ClearLiquidResults(kSlotCapacity);
    }
}

}  // namespace dravomant

#include "duties/condenser/condenser_design.h"

#include <cmath>

#include "duties/common/shared_exchanger.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/catalogue.h"
#include "state/run_state.h"
#include "thermal/channel_flow.h"
#include "base/units.h"

namespace dravomant {

namespace {

// A design search that ended without a count to report.
struct NoDesign {};

ValueCell Design(CondenserDutyCells& duty, SearchPressureDrops& drops, double plateCap) {
    SeparateZoneEnds(duty);
    RefrigerantPlateSide plateSide = PrepareCondenser(duty);
    const double requiredDuty = Num(duty.duty);
    const ZoneTemperatures t = ZoneTemperaturesOf(duty);
    RequireGivenCondenserInputs({requiredDuty, t.vapour, t.cond, t.subcooled, t.plateInlet, t.plateOutlet});
    RequirePositiveCondenserDuty(requiredDuty);
    plateSide.plateFlow = PlateFlowForDuty(requiredDuty, plateSide.plate.specificHeat, t.plateInlet, t.plateOutlet);
    const RefrigerantZoneProperties r = RefrigerantPropertiesAt(duty);
    const CondenserZones zones =
        CondenserZonesOf(requiredDuty, t, r, plateSide.plateFlow, plateSide.plate.specificHeat);
    const double vapourVolumeFlowM3h = Div(Checked(kSecondsPerHour * zones.refrigerantFlow), r.vapour.density);

    const double pressDropLimit = Num(duty.pressDropLimit);
    const bool limited = pressDropLimit < MissingValue;
    // Tc stays put over the trials: its saturated state (a look-up that never raises) is the same
    // in each of them.
    const SaturatedState saturatedAtCond = SaturatedStateAt(duty.condTemp, duty.medium);
    CondenserTrial trial;
    ValueCell platePressDrop = 0;  // kPa; empty when its model failed
    double shellDropPa = 0;
    auto evaluate = [&](double plates) {
        drops.NoteTrial(plates);
        Run().Transfer.PlateNumberOfPlates = plates;
        shellDropPa = CondenserShellPressDrop(duty, zones.refrigerantFlow, plates);
        const double shellChannelFlow =
            ChannelMassFlow(vapourVolumeFlowM3h, plates, 1, kShellSide, r.vapour.density);
        trial = EvaluateCondenserZones(duty, plateSide, r, zones, t, plates, shellChannelFlow, requiredDuty,
                                       &saturatedAtCond);
        duty.arrangement = PlateSideConnection(plateSide.passes, duty.arrangement);
        if (!limited) return;
        // A count short of the duty fails whatever its pressure drop; the count found is the
        // last one evaluated, and it met the duty, so its drop is always formed.
        if (drops.SkipsUnneeded() && !(trial.transferable >= requiredDuty)) {
            platePressDrop = ValueCell();
            return;
        }
        platePressDrop = PlateLiquidPressDrop(duty, plateSide, plates, &drops);
    };
    auto meetsDuty = [&](double plates) {
        evaluate(plates);
        return trial.transferable >= requiredDuty && !platePressDrop.IsEmpty() &&
               Num(platePressDrop) < pressDropLimit;
    };
    const double bound = PlateCountBound(duty.size, duty.arrangement);
    const auto found = SteppedPlateSearch(bound, meetsDuty, plateCap);
    if (!found) throw NoDesign{};
    // Every pass of the cooling medium holds the same number of plates, as in the unit a rating
    // of the answer rates: the unit stated is the one at the count raised to the pass multiple,
    // which the last trial evaluated.
    const auto stated = EqualPassCount(*found, EqualPassMultiple(plateSide.passes), bound, meetsDuty);
    if (!stated) throw NoDesign{};
    const double plates = *stated;
    if (!limited) {
        // The search under no limit formed no drop; the answer states the drop of its unit, as a
        // rating of it does.
        platePressDrop = PlateLiquidPressDrop(duty, plateSide, plates, &drops);
        if (platePressDrop.IsEmpty()) throw NoDesign{};
    }

    StoreCondenserResults(requiredDuty, plateSide, zones, trial, plates, Num(platePressDrop), shellDropPa);
    return plates;
}

}  // namespace

ValueCell CondenserDesign(CondenserDutyCells& duty, SearchPressureDrops* drops, double plateCap) {
    SearchPressureDrops ownDrops;
    try {
        return Design(duty, drops != nullptr ? *drops : ownDrops, plateCap);
    } catch (const RunTimeError&) {
    } catch (const UnusableCondenserInput&) {
    } catch (const NoDesign&) {
    }
    ClearCondenserResults();
    return {};
}

}  // namespace dravomant

#include "duties/evaporator/evaporator_design.h"

#include <cmath>
#include <optional>

#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "duties/evaporator/evaporator_nozzles.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

// The smallest plate pack the search starts from.
constexpr double kFewestPlates = 20;

ValueCell Design(EvaporatorDutyCells& duty, SearchPressureDrops& drops, double plateCap) {
    const double requiredDuty = Num(duty.duty);
    EvaporatorBasis basis = PrepareEvaporator(duty);
    RequireGivenEvaporatorInputs({requiredDuty, Num(duty.plateInlet), Num(duty.plateOutlet), Num(duty.evapTemp)});
    RequirePositiveEvaporatorDuty(requiredDuty);
    basis.plateFlow =
        PlateFlowForDuty(requiredDuty, basis.plate.specificHeat, Num(duty.plateInlet), Num(duty.plateOutlet));
    const double plainLmtd =
        LmtdToEvaporatingTemperature(Num(duty.plateInlet), Num(duty.plateOutlet), Num(duty.evapTemp));
    basis.enhancement = BoilingEnhancementFactor(duty.variant, duty.size, plainLmtd);

    const double bound = PlateCountBound(duty.size, duty.arrangement);
    // A size without a plate limit has nothing to search.
    if (std::floor((kFewestPlates + bound) / 2) >= bound) return {};

    EvaporatorTrialState trial;
    auto meetsDuty = [&](double plates) {
        drops.NoteTrial(plates);
        // A count short of the duty fails whatever its pressure drop, so the drop is formed
        // only for a count that carries it (the rest of the trial does not depend on it).
        const bool skipDrop = drops.SkipsUnneeded();
        RunEvaporatorTrial(duty, basis, plates, requiredDuty, !skipDrop, trial, &drops);
        if (!(trial.transferable >= requiredDuty)) return false;
        if (skipDrop) trial.platePressDrop = PlateLiquidPressDrop(duty, basis, plates, &drops);
        return !trial.platePressDrop.IsEmpty() && Num(trial.platePressDrop) < Num(duty.pressDropLimit) &&
               plates >= Num(Run().Transfer.MinNbOfPlates);
    };
    const auto lowestPassing = BisectPlateCount(kFewestPlates, bound, meetsDuty, plateCap);
    if (!lowestPassing) return {};

    // Every pass holds the same number of plates; the count stated passes in turn.
    const std::optional<double> stated =
        EqualPassCount(*lowestPassing, EqualPassMultiple(basis.passes), bound, meetsDuty);
    if (!stated) return {};
    const double plates = *stated;
    RunEvaporatorTrial(duty, basis, plates, requiredDuty, true, trial, &drops);
    if (trial.platePressDrop.IsEmpty()) return {};
    StoreEvaporatorResults(duty, basis, trial, plates, requiredDuty);
    return plates;
}

}  // namespace

ValueCell EvaporatorDesign(EvaporatorDutyCells& duty, SearchPressureDrops* drops, double plateCap,
                           ShellNozzleChoice byVelocity) {
    SearchPressureDrops ownDrops;
    ValueCell plates;
    try {
        ChooseEvaporatorShellNozzlesForDuty(Run().Transfer, duty.size, duty, byVelocity);
        plates = Design(duty, drops != nullptr ? *drops : ownDrops, plateCap);
    } catch (const RunTimeError&) {
        plates = ValueCell();
    } catch (const UnusableEvaporatorInput&) {
        plates = ValueCell();
    }
    if (plates.IsEmpty()) FailEvaporatorSolver(kEvapSlotExtraCapacity);
    return plates;
}

}  // namespace dravomant

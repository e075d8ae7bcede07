#include "duties/evaporator/evaporator_selection.h"

#include <vector>

#include "construction/catalogue.h"
#include "construction/nozzles.h"
#include "duties/evaporator/evaporator_design.h"
#include "duties/evaporator/evaporator_nozzles.h"
#include "duties/common/selection_plate_data.h"
#include "duties/common/selection_shell_nozzles.h"
#include "duties/common/solver_shapes.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

constexpr int kMostPasses = 3;

// A candidate that cannot beat the fewest plates so far may stop its search early only when its
// outcome reaches nothing but the choice: in Operation 1, where a candidate without a result
// records no error, and for a positive duty, with which the chosen one, designed again, writes
// every result and the extra capacity itself.
bool CandidatesMayStopEarly(const EvaporatorDutyCells& duty) {
    const ValueCell& operation = Run().Transfer.Operation;
    return operation.IsNumber() && Num(operation) == 1 && duty.duty.IsNumber() && Num(duty.duty) > 0;
}

// Designs one candidate with its own pass count, arrangement, plate nozzle, plate data, fouling
// copy and the shell nozzles the selection set for its size (the host's, which its design caps
// at its size, or those chosen by velocity for it), as a design of its size and plate type given
// them; the size and plate type go into the caller's cells. Returns its plate count (slot 1).
double DesignCandidate(EvaporatorDutyCells& duty, const ValueCell& size, double passes,
                       const ValueCell& plateType, CandidatePlateData& plateData, SearchPressureDrops& drops,
                       double plateCap = kNoPlateCap) {
    duty.size = size;
    duty.plateType = plateType;
    plateData.For(plateType);
    ValueCell candidatePasses = passes;
    ValueCell arrangement = PlateSideConnection(passes, 1);
    ValueCell plateNozzleDn = PlateNozzleDn(duty.size);
    ValueCell fouling = duty.foulingFactor;
    EvaporatorDutyCells candidate{
        .duty = duty.duty,
        .size = duty.size,
        .plateType = duty.plateType,
        .passes = candidatePasses,
        .pressDropLimit = duty.pressDropLimit,
        .evapTemp = duty.evapTemp,
        .superheat = duty.superheat,
        .plateInlet = duty.plateInlet,
        .plateOutlet = duty.plateOutlet,
        .foulingFactor = fouling,
        .medium = duty.medium,
        .viscosity = duty.viscosity,
        .density = duty.density,
        .specificHeat = duty.specificHeat,
        .conductivity = duty.conductivity,
        .plateNozzleDn = plateNozzleDn,
        .arrangement = arrangement,
        .inlets = duty.inlets,
        .variant = duty.variant,
    };
    EvaporatorDesign(candidate, &drops, plateCap);
    return Num(DutyResult(kEvapSlotPlates));
}

}  // namespace

double EvaporatorAutoSelect(EvaporatorDutyCells& duty, ShellNozzleChoice nozzlesByVelocity,
                            SearchPressureDrops* drops) {
    // The candidates share the brine flow and, within a size and pattern, the plate data, and
    // the chosen one is designed again at the end: one memory of the drops serves them all.
    SearchPressureDrops ownDrops;
    SearchPressureDrops& searchDrops = drops != nullptr ? *drops : ownDrops;
    const bool capUsable = searchDrops.StopsHopelessCandidates() && CandidatesMayStopEarly(duty);
    CandidatePlateData plateData(Run());
    // The nozzles of nozzlesByVelocity are chosen for each size before its candidates are designed
    // (ChooseEvaporatorShellNozzlesForDuty: the same refrigerant flow for every candidate).
    CandidateShellNozzles nozzles(Run().Transfer, [&](const ValueCell& size) {
        ChooseEvaporatorShellNozzlesForDuty(Run().Transfer, size, duty, nozzlesByVelocity);
    });
    const auto choice = SelectWithShellNozzles<PassPlateCandidate>(
        nozzles, kSelectionSizes, [](double size) { return PassPlateCandidates(size, kMostPasses); },
        [&](double size, const PassPlateCandidate& c, double plateCap) {
            const double plates = DesignCandidate(duty, size, c.passes, c.plateType, plateData, searchDrops,
                                                  capUsable ? plateCap : kNoPlateCap);
            Run().Transfer.PlateNumberOfPlates = DutyResult(kEvapSlotPlates);
            return plates;
        });
    if (choice) {
        DesignCandidate(duty, choice->size, choice->candidate.passes, choice->candidate.plateType, plateData,
                        searchDrops);
        // The pass count designed is the one the designation and the output state, like the
        // chosen size and plate type; a multi-pass plate side is connected as a Z.
        duty.passes = choice->candidate.passes;
        duty.arrangement = PlateSideConnection(choice->candidate.passes, 1);
    } else {
        // Nothing was remembered: the final design at no size has no result either. The answer
        // states the host's nozzles and the minimum they need at the last size whose
        // construction sheets list them.
        nozzles.RestoreWithMinimumOfLastSize(kSelectionSizes);
        DesignCandidate(duty, kNoSelectedSize, 1, ValueCell(), plateData, searchDrops);
        plateData.Restore();
    }
    return Num(DutyResult(kEvapSlotPlates));
}

}  // namespace dravomant

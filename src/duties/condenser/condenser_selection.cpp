#include "duties/condenser/condenser_selection.h"

#include <vector>

#include "construction/catalogue.h"
#include "construction/nozzles.h"
#include "duties/condenser/condenser_design.h"
#include "duties/condenser/condenser_nozzles.h"
#include "duties/common/selection_plate_data.h"
#include "duties/common/selection_shell_nozzles.h"
#include "duties/common/solver_shapes.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

constexpr int kMostPasses = 3;

// The arrangement a candidate's design starts from: the connection of a plate side of the pass
// count that came in (PlateSideConnection), a single pass with both nozzles on one end plate. A
// count below 1 leaves the one the last candidate designed with.
void SetCandidateArrangement(ValueCell& arrangement) {
    const double inputPasses = Num(Run().Transfer.PlateNumberOfPasses);
    if (inputPasses >= 1) arrangement = PlateSideConnection(inputPasses, 1);
}

// Designs the candidate in the caller's cells with its own fouling copy, its size's plate nozzle
// and plate data, the shell nozzles the selection chose for its size (as a design of that size
// and plate type given them) and the shared arrangement; returns its plate count (slot 1).
double DesignCandidate(CondenserDutyCells& duty, ValueCell& arrangement, CandidatePlateData& plateData,
                       SearchPressureDrops& drops, double plateCap = kNoPlateCap) {
    SetCandidateArrangement(arrangement);
    plateData.For(duty.plateType);
    ValueCell fouling = duty.foulingFactor;
    ValueCell plateNozzleDn = PlateNozzleDn(duty.size);
    CondenserDutyCells candidate{
        .duty = duty.duty,
        .size = duty.size,
        .passes = duty.passes,
        .pressDropLimit = duty.pressDropLimit,
        .vapourTemp = duty.vapourTemp,
        .condTemp = duty.condTemp,
        .subcooledTemp = duty.subcooledTemp,
        .plateInlet = duty.plateInlet,
        .plateOutlet = duty.plateOutlet,
        .foulingFactor = fouling,
        .plateType = duty.plateType,
        .medium = duty.medium,
        .viscosity = duty.viscosity,
        .density = duty.density,
        .specificHeat = duty.specificHeat,
        .conductivity = duty.conductivity,
        .plateNozzleDn = plateNozzleDn,
        .arrangement = arrangement,
        .inlets = duty.inlets,
    };
    TransferData& d = Run().Transfer;
    d.PlateNumberOfPlates = CondenserDesign(candidate, &drops, plateCap);
    d.PlateNumberOfPlates = DutyResult(kCondSlotPlates);
    return Num(d.PlateNumberOfPlates);
}

}  // namespace

double CondenserAutoSelect(CondenserDutyCells& duty, SearchPressureDrops* drops) {
    // The candidates of one pass count share the cooling-medium flow and, within a size and
    // pattern, the plate data, and the chosen one is designed again at the end: one memory of
    // the drops serves them all.
    SearchPressureDrops ownDrops;
    SearchPressureDrops& searchDrops = drops != nullptr ? *drops : ownDrops;
    ValueCell arrangement = duty.arrangement;
    CandidatePlateData plateData(Run());
    // Both refrigerant nozzles are chosen by velocity for each size, before its candidates are
    // designed: the refrigerant flow follows from the duty and the refrigerant's states alone.
    CandidateShellNozzles nozzles(Run().Transfer, [&](const ValueCell& size) {
        ChooseCondenserShellNozzles(Run().Transfer, size, CondenserDutyRefrigerantFlow(duty), duty.condTemp,
                                    duty.subcooledTemp, duty.medium, {.inlet = true, .outlet = true});
    });
    const auto choice = SelectWithShellNozzles<PassPlateCandidate>(
        nozzles, kSelectionSizes, [](double size) { return PassPlateCandidates(size, kMostPasses); },
        [&](double size, const PassPlateCandidate& c, double plateCap) {
            duty.size = size;
            duty.passes = c.passes;
            duty.plateType = c.plateType;
            // A candidate that cannot beat the fewest plates so far may stop its search early:
            // a candidate's outcome reaches nothing but the choice, since the chosen one is
            // designed again, and each design still runs its first trial, which sets the shared
            // arrangement.
            return DesignCandidate(duty, arrangement, plateData, searchDrops,
                                   searchDrops.StopsHopelessCandidates() ? plateCap : kNoPlateCap);
        });
    if (!choice) {
        // There is no plate geometry for the size left behind: nothing to design.
        duty.size = kNoSelectedSize;
        duty.passes = ValueCell();
        duty.plateType = ValueCell();
        plateData.Restore();
        nozzles.Restore();
        ClearCondenserResults();
        Run().Transfer.PlateNumberOfPlates = 0;
        return 0;
    }
    duty.size = choice->size;
    duty.passes = choice->candidate.passes;
    duty.plateType = choice->candidate.plateType;
    const double plates = DesignCandidate(duty, arrangement, plateData, searchDrops);
    // The connection and the plate nozzle the chosen exchanger was designed with, as its size
    // and pass count.
    duty.arrangement = arrangement;
    duty.plateNozzleDn = PlateNozzleDn(duty.size);
    return plates;
}

}  // namespace dravomant

// Design of an evaporator of a given size, plate type and plate-side pass count: the number of
// plates that evaporates the refrigerant for the required duty. Serves the evaporator driver
// and the automatic selection.
#pragma once

#include "duties/common/solver_shapes.h"
#include "duties/evaporator/evaporator_trial.h"

namespace dravomant {

// Finds the plate count by bisection between 20 and the size's largest count plus 2. A count
// passes when its trial at the evaporating temperature duty.evapTemp transfers the duty
// (Q_t ≥ Q), its plate-side pressure drop is below duty.pressDropLimit (a drop whose model
// fails fails the trial) and it reaches MinNbOfPlates. The lowest passing count is raised to a
// whole multiple of 2 (of 2·passes for two passes or more) that passes too (EqualPassCount) and
// evaluated once more. The plate flow is the run's (PlateFlowForDuty: as given, or completed
// from the duty over both plate temperatures).
// Writes the capped shell nozzles, MinNbOfPlates, PlateNumberOfPlates (the working count),
// ExtraCapacity, duty.foulingFactor (the actual fouling), duty.arrangement, duty.evapTemp (capped
// at 100 °C for medium 1) and DutyResults 1 to 9, 12 and 13 (EvaporatorResultSlot).
// Returns the plate count, or an empty cell when there is no result: a duty, plate temperature,
// evaporating temperature or plate-side property that is missing, a property that is not
// positive or a pass count that is not a whole number from 1 up (error 104 as well), no count up to the limit passes,
// the bisection does not converge, the final count's pressure drop fails, or any run-time error,
// which it catches; slots 1 to 13 are then 0 and error 103 is recorded unless Operation is 1.
// Example: a duty that 20 plates already meet gives 20 with one pass and 24 with three.
// drops: the pressure drops of the searches that this design belongs to (an automatic selection
// passes its own); without one the design keeps its own for its search.
// plateCap: a selection that already holds a candidate of plateCap plates has no use for more;
// the search then stops without a result as soon as it can only end above the cap (a count it
// does return is the one it would return without the cap).
// byVelocity: the shell nozzles the design chooses by velocity before it searches
// (ChooseEvaporatorShellNozzlesForDuty, into the run state's ShellDnInlet and ShellDnOutlet), so
// that the count it finds meets their construction minimum; a run-time error of that choice is
// one of the design's own (no result).
ValueCell EvaporatorDesign(EvaporatorDutyCells& duty, SearchPressureDrops* drops = nullptr,
                           double plateCap = kNoPlateCap, ShellNozzleChoice byVelocity = {});

}  // namespace dravomant

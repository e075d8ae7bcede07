// Automatic selection of an evaporator: the size, plate-side pass count and plate pattern with
// the fewest plates for the required duty, from the smallest size up. Serves the evaporator
// driver.
#pragma once

#include "duties/evaporator/evaporator_trial.h"
#include "state/run_state.h"

namespace dravomant {

// Designs every candidate of a size (plate-side passes 1, 2 and 3 outer, the plate types of the
// size inner: size 2 type 3, size 9 types 3 and 4, the others types 1 and 2), sizes 2, 3, 4, 5, 6,
// 7, 9 and 14 in turn, and stops at the first size with a result. Each candidate gets the
// arrangement of its pass count (1 for one pass, 2 otherwise), the plate nozzle of its size, the
// plate data of its pattern (CandidatePlateData: type 5's for KK where type 5 was asked), the
// shell nozzles as the host gave them, capped at the largest its size takes, or, those of
// nozzlesByVelocity, chosen by velocity for its size before the size's candidates are designed
// (ChooseEvaporatorShellNozzlesForDuty), and a fresh copy of the asked fouling factor, as a
// design of its size and plate type given those nozzles; a size whose construction cannot place
// them (CandidateShellNozzles::SetFor: their count on its largest pack, a DN 700 without a bore
// or a DN 800 or 1000 without a pipe at size 14) is passed over. PlateNumberOfPlates follows each
// candidate's count. Keeps the fewest plates (a later candidate wins a tie), writes the chosen
// size, plate type, passes and arrangement through duty.size, duty.plateType, duty.passes and
// duty.arrangement (Size 9999 and an empty plate type when no size gives a result; the shell
// nozzles then as the host gave them, MinNbOfPlates theirs at the last size whose construction
// sheets list them), designs the winner once more so that DutyResults and the shell nozzles are its
// own, and returns its plate count (0 for none). duty.plateNozzleDn and duty.foulingFactor are
// left as the caller gave them. No handler of its own: the designs catch their run-time errors,
// and the choice of the nozzles for a size catches its own (CandidateShellNozzles::SetFor passes
// over a size whose nozzles cannot be chosen). The designs share the pressure drops of the
// selection, `drops` when given (so a caller can count the port-model runs), otherwise its own.
double EvaporatorAutoSelect(EvaporatorDutyCells& duty, ShellNozzleChoice nozzlesByVelocity = {},
                            SearchPressureDrops* drops = nullptr);

}  // namespace dravomant

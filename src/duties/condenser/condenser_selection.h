// Automatic selection of a condenser: the size, plate-side pass count and plate pattern with the
// fewest plates for the required duty, from the smallest size up. Serves the condenser driver.
#pragma once

#include "duties/common/search_pressure_drops.h"
#include "duties/condenser/condenser_zones.h"
#include "base/value_cell.h"

namespace dravomant {

// Designs every candidate of a size (plate-side passes 1, 2 and 3 outer, the plate types of the
// size inner: size 2 type 3, size 9 types 3 and 4, the others types 1 and 2), sizes 2, 3, 4, 5,
// 6, 7, 9 and 14 in turn, and stops at the first size with a result. The candidates share one
// arrangement: before each design it becomes 1 when the input PlateNumberOfPasses is 1 and 2
// when that is above 1 (otherwise it keeps what the last design left); each design gets a fresh
// copy of the asked fouling factor, the plate nozzle of its own size, the plate data of its own
// pattern (CandidatePlateData: type 5's for KK where type 5 was asked) and both shell nozzles
// chosen by velocity for its size before the size's candidates are designed
// (ChooseCondenserShellNozzles for CondenserDutyRefrigerantFlow, the flow every candidate's
// design states), as a design of that size and plate type given those nozzles would; a size whose
// construction cannot place them (CandidateShellNozzles::SetFor: their count on its largest pack,
// or a DN 800 or 1000 vapour inlet at size 14, for which the construction sheets list no pipe) is
// passed over. PlateNumberOfPlates follows each candidate's count. Keeps the fewest plates (a
// later candidate wins a tie), writes the chosen size, passes, plate type and plate nozzle
// through duty.size, duty.passes, duty.plateType and duty.plateNozzleDn, designs the winner once
// more so that DutyResults and the shell nozzles are its own, and returns its plate count.
// When no size gives a result: Size 9999, the passes and plate type empty, the shell nozzles as
// the host gave them, DutyResults 1 to 12 at 0 and 0 returned (no design is run for a size
// without plate data).
// No handler of its own: the designs catch their run-time errors, and the choice of the nozzles
// for a size catches its own (CandidateShellNozzles::SetFor passes over a size whose nozzles
// cannot be chosen). The designs share the pressure drops of the selection, `drops` when given
// (so a caller can count the port-model runs), otherwise its own.
double CondenserAutoSelect(CondenserDutyCells& duty, SearchPressureDrops* drops = nullptr);

}  // namespace dravomant

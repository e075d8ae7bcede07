// Automatic selection of a liquid/liquid exchanger: the size, the pass counts of both sides
// and the plate pattern with the fewest plates for the required duty, from the smallest size
// up. Serves the liquid/liquid driver.
#pragma once

#include "duties/common/search_pressure_drops.h"
#include "duties/common/shared_exchanger.h"

namespace dravomant {

// Designs every candidate of a size (plate passes 1..5 outer, shell passes 1..5 inner, or only
// equal pass counts when the temperatures admit no correction factor; the plate types of the
// size innermost: size 2 type 3, size 9 types 3 and 4, the others types 1 and 2), sizes 2, 3,
// 4, 5, 6, 7, 9 and 14 in turn, and stops at the first size with a result; a size whose
// construction cannot place the host's shell nozzles (CandidateShellNozzles::SetFor) is passed
// over. Keeps the fewest plates (a later candidate wins a tie), writes the chosen size, passes and
// plate type back through duty (Size 9999 and empty cells when no size gives a result; the
// host's nozzles then with the minimum they need at the last size whose construction sheets list
// them), designs the winner once more so that DutyResults and the loaded coefficients are its
// own, and returns its plate count.
// Each candidate is designed as a design of its size and plate type would be: with that shell's
// inner diameter (ShellInnerDiameter, left at the winner's), its pattern's plate data
// (CandidatePlateData: type 5's for KK where type 5 was asked, left at the winner's) and the shell
// nozzles as the host gave them, capped at the largest its size takes and computed with the bore
// of the capped inlet, so that the answer is the design of the unit it names (0 for none). No
// handler of its own: the designs catch theirs. The designs share the pressure drops of the
// selection, `drops` when given (so a caller can count the port-model runs), otherwise its own.
double LiquidAutoSelect(LiquidDutyCells& duty, SearchPressureDrops* drops = nullptr);

}  // namespace dravomant

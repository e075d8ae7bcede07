// The steps after the solver that the liquid/liquid and liquid/gas duty drivers share: the
// result vector copied into the transfer elements, the type designation, the nozzle volume
// flows and the closing checks of the run. Each driver keeps its own order and conditions.
#pragma once

namespace dravomant {

// Copies DutyResults 1 to 10 into the plate count, the two flows, the two pressure drops, the
// area, the mean temperature difference, the K value, the actual fouling and the extra capacity
// (as decimal text) of the transfer data.
void CopyLiquidResults();

// The liquid/liquid designation of the transfer data's size, plate type, plate count and pass
// counts, without blanks ("4TT-86/2/1").
void SetLiquidDesignation();

// Volume flows through the nozzles [m³/s], 6 decimals: the solver's plate flow over the plate
// density; each shell nozzle is credited with the whole shell-side flow at the shell density.
// A zero density raises (division by zero).
void SetLiquidNozzleFlows();

// The closing checks: error 104 for temperatures that do not describe one side cooling and the
// other warming, 103 when there are no plates, 105 when one stream's temperature change exceeds
// 0.95 of the difference of the two inlets (the outlet may not be attained).
void RunLiquidEndChecks();

}  // namespace dravomant

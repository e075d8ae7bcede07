// Design of a liquid/liquid exchanger of a given size, plate type and pass arrangement: the
// number of plates that carries the required duty within both pressure-drop limits. Serves the
// liquid/liquid driver and the automatic selection.
#pragma once

#include "duties/common/search_pressure_drops.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"

namespace dravomant {

// Finds the plate count by bisection between 20 and the size's largest count plus 2, raises it to
// a whole multiple of 2·max(plate passes, shell passes) (EqualPassMultiple) that passes too
// (EqualPassCount) and evaluates it once more: the one design of two single-phase streams
// (single_phase_design.h) with this duty's trial and mean temperature difference.
// A count passes when
//   Q_t = ΔTm·A·U ≥ Q,  Δp_plate ≤ its limit,  Δp_shell ≤ its limit,
// with A = (N − 2·pp)·a the heat-transfer area (HeatTransferArea),
// ΔTm the counter-flow mean temperature difference (times the correction factor when the
// pass counts differ), a the area per plate, pp the plate passes, U the overall coefficient at
// the flows the answer states (FlowForDuty: as given, or completed from the duty over the side's
// temperatures). A pressure drop whose model fails fails the trial.
// Reads duty.capacity [W], size, plateType, both sides' temperatures, passes, properties and
// limits, the fouling factor, the shell nozzles and the doubled inlets. Writes the
// arrangement (2 for a multi-pass plate side), the capped shell nozzles and the bore of the
// capped inlet (CapLiquidShellNozzles) before any trial, MinNbOfPlates,
// PlateNumberOfPlates (the working count), LogaritmicMeanT, ActualFoulingFactor, ExtraCapacity,
// the loaded coefficients and DutyResults 1 to 10 (LiquidResultSlot).
// No result (slots 1 to 10 all 0) when no count up to the size's limit passes, when the
// bisection does not converge, when U is 0, and on any run-time error, which it catches.
// drops: the pressure drops of the searches that this design belongs to (an automatic selection
// passes its own); without one the design keeps its own for its search.
// plateCap: a selection that already holds a candidate of plateCap plates has no use for more;
// the search then stops without a result as soon as it can only end above the cap (a count it
// does return is the one it would return without the cap).
void LiquidDesign(LiquidDutyCells& duty, SearchPressureDrops* drops = nullptr, double plateCap = kNoPlateCap);

}  // namespace dravomant

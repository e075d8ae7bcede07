// Design of a liquid/gas exchanger of a given size, plate type and pass arrangement: liquid in
// the plate channels, gas on the shell side; the number of plates that carries the required
// duty within both pressure-drop limits. Serves the liquid/gas driver.
#pragma once

#include "duties/common/search_pressure_drops.h"
#include "duties/common/shared_exchanger.h"
#include "base/value_cell.h"

namespace dravomant {

// Mean temperature difference [K] of the design, from the counter-flow mean of the shell and
// plate temperatures:
//   equal pass counts and plate type 2: the counter-flow mean itself;
//   equal pass counts above 1 and plate type 1 or 3: the mean over the shell passes as zones in
//     series (hot side: the side with the higher inlet; equal inlets keep the counter-flow mean);
//   every other case: the counter-flow mean times its correction factor.
// With equal pass counts (PassesInCounterflow), where the factor or a zone's factor has no value
// (outlets that cross too far for it), the counter-flow mean, as the rating takes it.
// Reads the duty's four temperatures [°C], passes and plate type. The correction factor may
// nudge the shell inlet or the plate outlet temperature by 1E-6 K where it meets an equal one.
double LiquidGasMeanTempDiff(LiquidDutyCells& duty);

// Finds the plate count by bisection between 20 and the size's largest count plus 2, raises it to
// a whole multiple of 2·max(plate passes, shell passes) (EqualPassMultiple) that passes too
// (EqualPassCount) and evaluates it once more: the one design of two single-phase streams
// (single_phase_design.h) with this duty's trial and mean temperature difference
// (LiquidGasMeanTempDiff).
// A count N passes when
//   Q_t = ΔTm·A·U ≥ Q,  Δp_plate ≤ its limit,  Δp_gas ≤ its limit,
// with A = (N − 2·pp)·a the heat-transfer area (HeatTransferArea),
// a the area per plate, pp the plate passes, U = 1/(1/α_p + 1/α_g + R_wall + R_f), α_p from
// the channel law, α_g from the gas shell-side model, both at the flows the answer states
// (FlowForDuty: as given, or completed from the duty). A pressure drop whose model fails fails
// the trial.
// Reads duty.capacity [W], size, plateType, both sides' temperatures, passes, properties and
// limits [kPa], the fouling factor, the shell nozzles and the doubled inlets; shellDiameter is
// the shell inner diameter [m]. Writes the arrangement (2 for a multi-pass plate side), the
// capped shell nozzles and the bore of the capped inlet [m] (CapLiquidShellNozzles) before any
// trial, MinNbOfPlates, PlateNumberOfPlates (the working count),
// LogaritmicMeanT, ActualFoulingFactor, ExtraCapacity, the loaded coefficients and DutyResults
// 1 to 10 and 13 (the required duty [W]).
// No result: slots 1 to 10 are 0 when no raised count up to the size's limit passes; slots 1 to
// 13 are 0 when the bisection does not converge and on any run-time error, which it catches.
// drops: the pressure drops that the search asks (a caller may pass its own to count the
// port-model runs); without one the design keeps its own.
void LiquidGasDesign(LiquidDutyCells& duty, const ValueCell& shellDiameter, SearchPressureDrops* drops = nullptr);

}  // namespace dravomant

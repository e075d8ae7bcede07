// Heat balance and plausibility check of a duty with a single-phase liquid (or gas) on both
// sides: completes the temperatures, flows and capacity that Q = m·cp·ΔT on each side allows,
// and checks that one side cools while the other warms without a temperature cross.
// Serves the liquid/liquid and liquid/gas duty drivers.
#pragma once

#include "state/run_state.h"

namespace dravomant {

// Completes the missing values among the two inlet and two outlet temperatures [°C], the two
// mass flows [kg/s] and Capacity [W at this point] by the energy balance of each side, hot and
// cold sides taken by the Hot_side rule (2: shell side hot). Eight rules, applied in order and
// then all eight once more, each firing only when its target is missing and its inputs are given:
//   Th,in = Th,out + Q/(mh·cph)   Th,out = Th,in − Q/(mh·cph)
//   Tc,in = Tc,out − Q/(mc·cpc)   Tc,out = Tc,in + Q/(mc·cpc)
//   mh = Q/((Th,in − Th,out)·cph) mc = Q/((Tc,out − Tc,in)·cpc)
//   Q = (Th,in − Th,out)·mh·cph, else Q = (Tc,out − Tc,in)·mc·cpc
// Then rounds (halves to even) the four temperatures to 2 decimals, Capacity to whole W and
// both flows to 2 decimals, given values as well as completed ones.
// No handler: a run-time error (equal hot temperatures in the flow rule, a zero flow or specific
// heat) reaches the driver.
// Example: hot 80 → ?, cold 20 → ?, 250 kW, mh = mc = 3 kg/s, cp 4190 and 4180:
// Th,out = 80 − 250000/12570 = 60.11 °C, Tc,out = 20 + 250000/12540 = 39.94 °C.
void LiquidHeatBalance();

// The values the heat balance completes, the four temperatures and the two flows, back as the
// host gave them (the run state's values as read): the answer of a duty without a result states
// no temperature or flow that a balance or a rating derived from inputs it refused.
void RestoreBalanceValuesAsGiven(TransferData& d);

// Whether the four temperatures of the transfer data describe a hot side that cools and a cold
// side that warms, with each outlet short of the other side's inlet:
//   plate side hot: PI > PO, PI > SO, PO > SI, SO > SI;  or shell side hot: the same mirrored.
// All comparisons strict; Hot_side is not consulted. A run-time error counts as false.
bool LiquidTemperaturesPlausible();
// The same for the plate inlet and outlet and shell inlet and outlet temperatures given [°C].
bool LiquidTemperaturesPlausible(double pi, double po, double si, double so);

// Records error 104 ("Incorrect Input Values") unless LiquidTemperaturesPlausible().
void CheckLiquidTemperatures();

}  // namespace dravomant

// Heat balance and plausibility checks of the duties: the balance of a duty with a single-phase
// liquid (or gas) on both sides completes the temperatures, flows and capacity that Q = m·cp·ΔT
// on each side allows; and the temperature checks of all four duties test that heat flows from the
// hot stream to the cold one without a temperature cross.
#pragma once

#include <functional>
#include <optional>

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
// What it completes stays as computed, unrounded, and the values the host gave stay as given, so
// that a duty is computed with the values given and those that follow from them exactly (an
// answer rounds a completed value only where it states it). Which given values fix one another,
// and how closely they must agree, the duty decision tests; where they agree only within their
// printed rounding, it completes the values once more from one duty within every set, and a
// design or a selection then computes with each completed value at the figure its answer states
// (duty_decision.h).
// No handler: a run-time error (equal hot temperatures in the flow rule, a zero flow or specific
// heat) reaches the driver.
// Example: hot 80 → ?, cold 20 → ?, 250 kW, mh = mc = 3 kg/s, cp 4190 and 4180:
// Th,out = 80 − 250000/12570 = 60.111 °C, Tc,out = 20 + 250000/12540 = 39.936 °C.
void LiquidHeatBalance();

// How the plate stream of a refrigerant duty changes: a condenser's cooling medium warms, the
// liquid an evaporator chills cools.
enum class PlateStreamChange { Warms, Cools };

// The heat balance of a refrigerant duty: completes the plate temperatures [°C], the capacity
// [W at this point], the plate flow and the refrigerant flow [kg/s] in the run state. With the
// plate stream's change ΔT (PO − PI where it warms, PI − PO where it cools) and the heat one
// kilogram of refrigerant exchanges, Δh = refrigerantHeat() [J/kg], six rules run in order,
// twice, each firing only when its target is missing and its inputs are given:
//   PO = PI ± Q/(m_p·cp),  PI = PO ∓ Q/(m_p·cp)  (the upper sign where the stream warms)
//   Q = m_p·cp·ΔT,  else Q = Δh·m_s
//   m_p = Q/(ΔT·cp),  m_s = Q/Δh
// The condenser forms m_p·cp·ΔT as (ΔT·m_p)·cp, the evaporator as (m_p·cp)·ΔT: each duty's
// completed capacity keeps its own order of products to the last digit. The two rules with Δh
// are skipped where refrigerantHeat() gives none. What it completes stays unrounded (an answer
// rounds it where it states it). A run-time error (refrigerantHeat's among them) records error
// 104 and leaves the plate temperatures as they were.
void RefrigerantHeatBalance(PlateStreamChange plate, const std::function<std::optional<double>()>& refrigerantHeat);

// Whether the plate inlet and outlet and shell inlet and outlet temperatures [°C] describe a hot
// side that cools and a cold side that warms, with each outlet short of the other side's inlet:
//   plate side hot: PI > PO, PI > SO, PO > SI, SO > SI;  or shell side hot: the same mirrored.
// All comparisons strict; Hot_side is not consulted. A temperature that is not given fails.
bool LiquidTemperaturesPlausible(double pi, double po, double si, double so);

// The temperatures a condenser may have [°C]: the condensing temperature at or above both plate
// temperatures, and the cooling medium warming (plate inlet below the outlet) where both are
// given. Not given temperatures fail the comparisons they enter, as 1E+35 would.
bool CondenserTemperaturesPlausible(double plateInlet, double plateOutlet, double condTemp);

// The temperatures an evaporator may have [°C]: the evaporating temperature at or below both
// plate temperatures, and the liquid cooling (plate outlet below the inlet) where both are given.
bool EvaporatorTemperaturesPlausible(double plateInlet, double plateOutlet, double evapTemp);

// The same three tests on the temperatures an answer states, each comparison taken only where
// both of its temperatures are given (a rating without a result leaves the temperatures it
// solves for out) and equal temperatures allowed (a rating may solve an outlet to within the
// printed hundredth of a degree of the other stream's inlet). A liquid duty passes when one of
// the two orientations holds for every comparison it can make.
bool StatedLiquidTemperaturesPlausible(double pi, double po, double si, double so);
bool StatedCondenserTemperaturesPlausible(double plateInlet, double plateOutlet, double condTemp);
bool StatedEvaporatorTemperaturesPlausible(double plateInlet, double plateOutlet, double evapTemp);

// Whether an answer states a temperature [°C] that a test can compare: given, at or above
// absolute zero and below the magnitude of figures an answer states (1E+30). The approach test
// (error 105) runs only on stated temperatures.
bool StatedTemperature(double celsius);
// The same of a cell: a value that cannot be read as a number (beyond a double) is none.
bool StatedTemperature(const ValueCell& celsius);

// Records error 104 ("Incorrect Input Values") unless the answer's stated liquid temperatures
// are plausible (StatedLiquidTemperaturesPlausible). A run-time error counts as implausible.
void CheckLiquidTemperatures();

// A test of the temperatures a refrigerant duty states [°C]: StatedCondenserTemperaturesPlausible
// or StatedEvaporatorTemperaturesPlausible.
using StatedRefrigerantTemperaturesTest = bool (*)(double plateInlet, double plateOutlet, double saturationTemp);

// Records error 104 unless the answer's stated plate temperatures and the saturation temperature
// saturationTemp (the condensing or evaporating temperature) pass `plausible`. A run-time error
// (a temperature that cannot be read as a number) counts as implausible.
void CheckRefrigerantTemperatures(const ValueCell& saturationTemp, StatedRefrigerantTemperaturesTest plausible);

}  // namespace dravomant

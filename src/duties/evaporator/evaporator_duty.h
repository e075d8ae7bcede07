// The evaporator duty (Applications 3 and 31): refrigerant boiling on the shell side cools the
// plate-side liquid. The driver RunEvaporatorDuty (declared with the other drivers) completes the
// duty, routes to the design, a rating or the automatic selection, and adds designation, nozzles,
// nozzle flows, list price and demister velocities; here are the steps of its own that the
// tests reach directly.
#pragma once

#include <string>
#include <string_view>

#include "properties/medium.h"
#include "base/value_cell.h"

namespace dravomant {

// The refrigerant heat balance (RefrigerantHeatBalance) of a plate liquid that cools: completes
// the plate temperatures [°C], the capacity [W at this point], the plate flow and the
// refrigerant flow [kg/s] in the run state. With the heat one kilogram of refrigerant takes up
// from the liquid arriving at CondTemp to the vapour at EvapTemp (EvaporatorRefrigerantHeat,
// the heat the answer's refrigerant flow carries), six rules run in order, twice, each firing
// only when its target is missing and its inputs are given:
//   Tout = Tin − Q/(m·cp)  Tin = Tout + Q/(m·cp)
//   Q = m·cp·(Tin − Tout),  else Q = q·Fs
//   m = Q/(cp·(Tin − Tout))
//   Fs = Q/q
// What it completes stays unrounded (an answer rounds it where it states it). The two rules with
// q are skipped when EvapTemp is missing (no enthalpy is read at 1E+35).
// A run-time error records error 104 and leaves the plate temperatures as they were.
// Example: 12 → ? °C, 200 kW, 9.6 kg/s of water (cp 4190): Tout = 12 − 200000/40224 = 7.028 °C.
void EvaporatorHeatBalance();

// The type designation before the blanks are removed: size text, the pattern letters of the
// plate type, "-", plates text, "/", passes text, "/1"; for the variant (variant 3) the model
// number of the size and "/" in front, every blank removed (size 14 has no model number, and
// nothing stands before the "/").
// Examples: (" 3", 1, " 120", " 1", 0) gives " 3KK- 120/ 1/1", which the driver writes as
// 3KK-120/1/1; (" 3", 1, " 120", " 1", 3) gives 4/3KK-120/1/1.
std::string EvaporatorDesignation(std::string_view sizeText, const ValueCell& plateType,
                                  std::string_view platesText, std::string_view passesText, int variant);

// The heat one kilogram of refrigerant takes up [J/kg], from the liquid arriving saturated at
// condTemp (from the condenser; saturated at Te where condTemp is missing) to the saturated
// vapour at evapTemp: q = h''(Te) − h'(Tc). The heat balance and the answer's refrigerant flow
// take it, so that the flow stated carries the capacity stated. Throws RunTimeError (invalid
// argument) when it is not positive; errors of the properties reach the caller.
double EvaporatorRefrigerantHeat(const ValueCell& evapTemp, const ValueCell& condTemp, const MediumId& medium);

// The refrigerant flow an answer states [kg/s]: the duty [W] over EvaporatorRefrigerantHeat,
// 2 decimals (halves to even), never −0. The solvers size with saturated liquid entering at Te;
// the stated flow has it arriving from the condenser, so it carries the duty with the heat that
// the liquid arriving warmer takes up. Where that heat is not positive, error 104 is recorded and
// solverFlow, the solvers' flow, stands. Run-time errors of the properties reach the caller.
// Example: 200 kW of R22 at −10 °C, liquid from 40 °C: 200000/(h''(−10) − h'(40)).
double EvaporatorRefrigerantFlow(double duty, double solverFlow, const ValueCell& evapTemp, const ValueCell& condTemp,
                                 const MediumId& medium);

}  // namespace dravomant

// The condenser duty (Application 2): superheated refrigerant vapour condenses on the shell side
// and leaves subcooled while the cooling medium in the plate channels warms. The driver
// RunCondenserDuty (declared with the other drivers) completes the duty, routes to the design,
// a rating or the automatic selection, and adds designation, nozzles, nozzle flows, the
// construction minimum plate count and the list price; here are the steps of its own that the
// tests reach directly.
#pragma once

#include <string>
#include <string_view>

#include "base/value_cell.h"

namespace dravomant {

// The refrigerant heat balance (RefrigerantHeatBalance) of a cooling medium that warms:
// completes the plate temperatures [°C], the capacity [W at this point], the plate flow and the
// refrigerant flow [kg/s] in the run state. With the heat one kilogram of refrigerant gives up
// between the vapour at T_vapor_IN_condenser_C and the liquid at T_subcooled_condenser_C,
// condensing at CondTemp, as the solvers take it (CondenserRefrigerantHeat),
//   Δh = h_in(Tv) − h'(Tc) + cp_l·(Tc − Ts),
// six rules run in order, twice, each firing only when its target is missing and its inputs are
// given:
//   PO = PI + Q/(m_p·cp),  PI = PO − Q/(m_p·cp)
//   Q = (PO − PI)·m_p·cp,  else Q = Δh·m_s
//   m_p = Q/((PO − PI)·cp),  m_s = Q/Δh
// What it completes stays unrounded (an answer rounds it where it states it). The two rules with
// Δh are skipped when CondTemp, the vapour inlet or the subcooled temperature
// is missing (no enthalpy is read at 1E+35). A run-time error records error 104 and leaves the
// plate temperatures as they were.
// Example: 25 → ? °C, 300 kW, 14.35 kg/s of water (cp 4180): PO = 25 + 300000/59983 = 30.0014 °C.
void CondenserHeatBalance();

// The type designation before the blanks are removed: size text, the pattern letters of the
// plate type, "-", plates text, "/", passes text, "/", " 1" (one shell pass).
// Example: (" 3", 1, " 24", " 1") gives " 3KK- 24/ 1/ 1", which the driver writes as 3KK-24/1/1.
std::string CondenserDesignation(std::string_view sizeText, const ValueCell& plateType, std::string_view platesText,
                                 std::string_view passesText);

}  // namespace dravomant

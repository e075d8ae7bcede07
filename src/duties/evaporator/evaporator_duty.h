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

// Completes the plate temperatures [°C], the capacity [W at this point], the plate flow and the
// refrigerant flow [kg/s] in the run state. With the latent heat r = h''(Te) − h'(Te) of the
// refrigerant at EvapTemp, six rules run in order, twice, each firing only when its target is
// missing and its inputs are given:
//   Tout = Tin − Q/(m·cp)  Tin = Tout + Q/(m·cp)   (2 decimals, halves to even)
//   Q = m·cp·(Tin − Tout),  else Q = r·Fs          (1 decimal)
//   m = Q/(cp·(Tin − Tout))                        (1 decimal)
//   Fs = Q/r                                       (1 decimal)
// The two rules with r are skipped when EvapTemp is missing (no latent heat is read at 1E+35).
// A run-time error records error 104 and leaves the plate temperatures as they were.
// Example: 12 → ? °C, 200 kW, 9.6 kg/s of water (cp 4190): Tout = 12 − 200000/40224 = 7.03 °C.
void EvaporatorHeatBalance();

// Records error 104 unless the answer's stated temperatures are those of an evaporator: EvapTemp
// at or below both plate temperatures, the liquid cooling (StatedEvaporatorTemperaturesPlausible).
void CheckEvaporatorTemperatures();

// The type designation before the blanks are removed: size text, the pattern letters of the
// plate type, "-", plates text, "/", passes text, "/1"; for the variant (variant 3) the model
// number of the size and "/" in front, every blank removed (size 14 has no model number, and
// nothing stands before the "/").
// Examples: (" 3", 1, " 120", " 1", 0) gives " 3KK- 120/ 1/1", which the driver writes as
// 3KK-120/1/1; (" 3", 1, " 120", " 1", 3) gives 4/3KK-120/1/1.
std::string EvaporatorDesignation(std::string_view sizeText, const ValueCell& plateType,
                                  std::string_view platesText, std::string_view passesText, int variant);

// Refrigerant flow [kg/s] with the liquid arriving at condTemp instead of saturated at
// evapTemp, from the solvers' flow:
//   m = m_solver·(h''(Te) − h'(Te)) / (h''(Te) − h'(Tc)), 2 decimals (halves to even).
// A missing condTemp takes the liquid as arriving at Te (the solvers' flow). When either
// enthalpy difference is not positive, error 104 is recorded and the solvers' flow stands.
// Never gives −0. Run-time errors of the properties reach the caller.
double CorrectedRefrigerantFlow(double solverFlow, const ValueCell& evapTemp, const ValueCell& condTemp,
                                const MediumId& medium);

}  // namespace dravomant

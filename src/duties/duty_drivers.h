// The four duty drivers, one of which the run driver calls for the run's Application:
// liquid/liquid (1), condenser (2), evaporator (3 and 31) and liquid/gas (4). Each catches the
// run-time errors of its own steps and records them as message 1.
#pragma once

namespace dravomant {

void RunLiquidDuty();
void RunCondenserDuty();
void RunEvaporatorDuty();
void RunLiquidGasDuty();

}  // namespace dravomant

// The refrigerant nozzles of a condenser shell chosen by velocity, and the refrigerant flow they
// are chosen for. That flow is the duty over the heat a kilogram gives up between the vapour
// inlet and the subcooled liquid: it depends on neither the plate count nor the size, so a
// selection can choose the nozzles of a size before it designs that size's candidates.
#pragma once

#include "base/value_cell.h"
#include "duties/condenser/condenser_zones.h"
#include "properties/medium.h"
#include "state/run_state.h"

namespace dravomant {

// The refrigerant flow [kg/s] that a condenser design states for duty.duty [W] in its result
// slot 4 (CondenserSlotRefrigerantFlow), whatever its size and plate count: the duty over the
// refrigerant's heat per kilogram between duty.vapourTemp, duty.condTemp and duty.subcooledTemp
// (RefrigerantHeatPerKg), with a vapour or liquid end at the condensing temperature moved off it
// in the cells as the design moves it (SeparateZoneEnds). Run-time errors reach the caller.
// Example: the ammonia condenser of the examples, 300 kW from 70 °C vapour condensing at 35 °C,
// the liquid leaving at 33 °C: 0.24 kg/s.
double CondenserDutyRefrigerantFlow(CondenserDutyCells& duty);

// Chooses the shell nozzles of `which` by velocity (SelectShellNozzleDn of the size, so never
// beyond its largest shell nozzle) for the refrigerant flow [kg/s] and writes them into
// ShellDnInlet and ShellDnOutlet of `d`:
//   inlet:  saturated vapour at condTemp [°C] (1 / its specific volume), at most 15 m/s, the flow
//           shared by ShellNumberOfInlets;
//   outlet: saturated liquid at subcooledTemp [°C], at most 0.5 m/s, the flow shared by
//           ShellNumberOfOutlets.
// Asks no property for a nozzle it does not choose. Run-time errors reach the caller (a property
// beyond its table, a nozzle count of 0).
// Example: 0.24 kg/s of ammonia condensing at 35 °C, the liquid leaving at 33 °C, through one
// nozzle of each kind at size 4: DN 50 in, DN 32 out.
void ChooseCondenserShellNozzles(TransferData& d, const ValueCell& size, double refrigerantFlow,
                                 const ValueCell& condTemp, const ValueCell& subcooledTemp, const MediumId& medium,
                                 ShellNozzleChoice which);

}  // namespace dravomant

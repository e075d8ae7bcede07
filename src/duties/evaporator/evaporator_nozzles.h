// The refrigerant nozzles of an evaporator shell chosen by velocity, and the refrigerant flow
// they are chosen for. That flow is the duty over the heat a kilogram takes up at the
// evaporating temperature: it depends on neither the plate count nor the size, so a design can
// choose the nozzles before it searches its plate count and meet their construction minimum.
#pragma once

#include "base/value_cell.h"
#include "duties/evaporator/evaporator_trial.h"
#include "properties/medium.h"
#include "state/run_state.h"

namespace dravomant {

// The refrigerant flow [kg/s] that an evaporator design states for the duty [W] in its result
// slot 4: the boiling side's flow at every plate count (BoilingRefrigerantFlow: saturated liquid
// entering at evapTemp [°C], the vapour leaving `superheat` [K] above it), as the slot states it
// (EvaporatorSlotRefrigerantFlow). Run-time errors reach the caller.
// Example: 150 kW of refrigerant 2 at -10 °C: 0.70 kg/s.
double EvaporatorDutyRefrigerantFlow(double duty, const ValueCell& evapTemp, double superheat,
                                     const MediumId& medium);

// Chooses the shell nozzles of `which` by velocity (SelectShellNozzleDn of the size, so never
// beyond its largest shell nozzle) for the refrigerant flow [kg/s] at the evaporating temperature
// evapTemp [°C], and writes them into ShellDnInlet and ShellDnOutlet of `d`:
//   inlet:  liquid at the saturated-liquid density, at most 0.2 m/s, the flow shared by
//           ShellNumberOfInlets;
//   outlet: saturated vapour (1 / its specific volume), at most 7 m/s, the flow shared by
//           ShellNumberOfOutlets.
// Asks no property for a nozzle it does not choose. Run-time errors reach the caller (a density
// of 0, a property beyond its table).
// Example: 0.70 kg/s of refrigerant 2 at -10 °C through one nozzle of each kind at size 4:
// DN 65 in, DN 100 out.
void ChooseEvaporatorShellNozzles(TransferData& d, const ValueCell& size, double refrigerantFlow,
                                  const ValueCell& evapTemp, const MediumId& medium, ShellNozzleChoice which);

// Chooses the nozzles of `which` for a design of `size` before it searches its plate count
// (ChooseEvaporatorShellNozzles for EvaporatorDutyRefrigerantFlow of the duty, the flow its
// result states), so that the construction minimum its preparation takes, and its search meets,
// is that of the nozzles it states. Nothing for no nozzle. Run-time errors reach the caller.
void ChooseEvaporatorShellNozzlesForDuty(TransferData& d, const ValueCell& size, EvaporatorDutyCells& duty,
                                         ShellNozzleChoice which);

// The shell nozzles of `d` as they are handed to a design that chooses some by velocity. Where
// the design finds no unit, its answer states the nozzles handed in (an answer without a result
// gives the host's values back): PutBack restores them with the construction minimum they need
// at `size` (CapShellNozzlesAndSetMinPlates), as a design that keeps them forms it. Run-time
// errors of the construction reach the caller; the nozzles of a design of a given size have
// passed the duty decision's test that its construction can place them.
class HandedInShellNozzles {
public:
    explicit HandedInShellNozzles(TransferData& d);

    void PutBack(const ValueCell& size) const;

private:
    TransferData& transfer_;
    ValueCell inlet_, outlet_;
};

}  // namespace dravomant

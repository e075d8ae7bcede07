/*
 * Chooses the evaporator shell's refrigerant nozzles by velocity and keeps the nozzles a design
 * was handed. A design first takes a copy of the shell nozzles (HandedInShellNozzles), then
 * chooses nozzles for the duty's refrigerant flow. If it finds no unit, PutBack restores the copy
 * and forms its construction minimum.
 */
#include "duties/evaporator/evaporator_nozzles.h"

#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/nozzles.h"
#include "duties/common/shared_exchanger.h"
#include "duties/evaporator/evaporator_trial.h"
#include "thermal/boiling_side.h"

namespace dravomant {

namespace {

// Allowed velocities of the refrigerant nozzles [m/s]: liquid in, saturated vapour out.
constexpr double kLiquidInletVelocity = 0.2;
constexpr double kVapourOutletVelocity = 7;

}  // namespace

// Sizes the nozzles with the flow in the form slot 4 states it, so the nozzles match the stated
// refrigerant flow.
double EvaporatorDutyRefrigerantFlow(double duty, const ValueCell& evapTemp, double superheat,
                                     const MediumId& medium) {
    return EvaporatorSlotRefrigerantFlow(BoilingRefrigerantFlow(duty, evapTemp, superheat, medium));
}

void ChooseEvaporatorShellNozzles(TransferData& d, const ValueCell& size, double refrigerantFlow,
                                  const ValueCell& evapTemp, const MediumId& medium, ShellNozzleChoice which) {
    if (which.inlet) {
        d.ShellDnInlet = SelectShellNozzleDn(size, Div(refrigerantFlow, Num(d.ShellNumberOfInlets)),
                                             SaturatedLiquidDensity(evapTemp, medium), kLiquidInletVelocity);
    }
    if (which.outlet) {
        // The inlet is written before this line, so an error from the vapour property still leaves
        // a newly chosen ShellDnInlet in d.
        const double vapourDensity = Div(1, Num(SaturatedVapourSpecificVolume(evapTemp, medium)));
        d.ShellDnOutlet = SelectShellNozzleDn(size, Div(refrigerantFlow, Num(d.ShellNumberOfOutlets)),
                                              vapourDensity, kVapourOutletVelocity);
    }
}

void ChooseEvaporatorShellNozzlesForDuty(TransferData& d, const ValueCell& size, EvaporatorDutyCells& duty,
                                         ShellNozzleChoice which) {
    // With neither nozzle chosen, no flow is formed, so no property is read and an unusable duty
    // raises nothing here.
    if (!which.inlet && !which.outlet) return;
    const double refrigerantFlow =
        EvaporatorDutyRefrigerantFlow(Num(duty.duty), duty.evapTemp, Num(duty.superheat), duty.medium);
    ChooseEvaporatorShellNozzles(d, size, refrigerantFlow, duty.evapTemp, duty.medium, which);
}

HandedInShellNozzles::HandedInShellNozzles(TransferData& d)
    : transfer_(d), inlet_(d.ShellDnInlet), outlet_(d.ShellDnOutlet) {}

void HandedInShellNozzles::PutBack(const ValueCell& size) const {
    // The handed-in values go back before the cap runs, so the minimum plate count is formed from
    // them, not from the design's choice.
    transfer_.ShellDnInlet = inlet_;
    transfer_.ShellDnOutlet = outlet_;
    CapShellNozzlesAndSetMinPlates(size);
}

}  // namespace dravomant

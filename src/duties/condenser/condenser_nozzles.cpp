/*
 * Computes the condenser's refrigerant mass flow from the duty and the refrigerant's zone states,
 * then sizes the shell nozzles for that flow by velocity. The nozzle choice reads only the flow it
 * is given and the saturation properties, so a selection can call it once per size before
 * designing that size's candidates.
 */
#include "duties/condenser/condenser_nozzles.h"

#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/nozzles.h"

namespace dravomant {

namespace {

// Allowed velocities of the refrigerant nozzles [m/s]: saturated vapour in, liquid out.
constexpr double kVapourInletVelocity = 15;
constexpr double kLiquidOutletVelocity = 0.5;

}  // namespace

double CondenserDutyRefrigerantFlow(CondenserDutyCells& duty) {
    // The zone ends must be separated first, so the heat per kilogram matches the one the design
    // uses.
    SeparateZoneEnds(duty);
    const ZoneTemperatures t = ZoneTemperaturesOf(duty);
    const double heatPerKg = RefrigerantHeatPerKg(t, RefrigerantPropertiesAt(duty));  // J/kg
    return CondenserSlotRefrigerantFlow(Div(Num(duty.duty), heatPerKg));
}

void ChooseCondenserShellNozzles(TransferData& d, const ValueCell& size, double refrigerantFlow,
                                 const ValueCell& condTemp, const ValueCell& subcooledTemp, const MediumId& medium,
                                 ShellNozzleChoice which) {
    if (which.inlet) {
        // Vapour density is taken as the reciprocal of the saturated specific volume at the
        // condensing temperature.
        const double vapourDensity = Div(1, Num(SaturatedVapourSpecificVolume(condTemp, medium)));
        // Each inlet carries an equal share of the flow; a count of 0 makes Div raise a run-time
        // error to the caller.
        d.ShellDnInlet = SelectShellNozzleDn(size, Div(refrigerantFlow, Num(d.ShellNumberOfInlets)), vapourDensity,
                                             kVapourInletVelocity);
    }
    if (which.outlet) {
        d.ShellDnOutlet = SelectShellNozzleDn(size, Div(refrigerantFlow, Num(d.ShellNumberOfOutlets)),
                                              SaturatedLiquidDensity(subcooledTemp, medium), kLiquidOutletVelocity);
    }
}

}  // namespace dravomant

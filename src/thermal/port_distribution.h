// Plate-side pressure drop with the flow distribution along the inlet and outlet ports: a
// bisection on the port pressure difference, marching channel by channel along the ports,
// for the U, Z and split-flow connection arrangements; the channel steps that hand their
// results back to the caller; and the gas channel law of the model.
// Serves the pressure-drop entry.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// Channel width [m] of the gas laws by size code: 0.2 · (plate diameter in mm) / 300 for sizes
// 2, 3, 4, 5, 6, 7 and 9; an empty cell for every other size.
ValueCell GasChannelWidth(const ValueCell& size);

// Mass flow [kg/s] of a gas through one channel under a pressure difference dpPa [Pa]:
//   w = (Δp / (ζ · b · ρ))^0.5, result w · (Dh · b / 2) · ρ,
// ζ 12, 39 and 6.5 for plate types 1, 2 and 3 (none for others), b = GasChannelWidth.
// plateDiameter and portDiameter are not used. Errors (no ζ, no width, a negative difference)
// reach the caller.
double GasChannelFlowFromDropFixed(const ValueCell& size, const ValueCell& plateDiameter,
                                   const ValueCell& portDiameter, const ValueCell& hydraulicDiameter,
                                   const ValueCell& plateType, const ValueCell& dpPa,
                                   const ValueCell& density);

// The outcome of one channel step of the port model.
struct PortStepResult {
    double inletFlow = 0;       // m³/s in the inlet port beyond the channel
    double outletFlow = 0;      // m³/s in the outlet port beyond the channel
    double inletPressure = 0;   // Pa
    double outletPressure = 0;  // Pa
    double channelFlow = 0;     // m³/s through the channel
};

// The channel step of a march: U (also the split flow's) or Z.
enum class PortStepKind { U, Z };

// One channel of a march. U: the channel driven by 1.2 · (P1 − P2); port losses
// 0.75 · ρ · Δ(v²). Z: driven by (P1 − P2) + 0.5 · ρ · (v_out² − v_in²); the inlet port gains and
// the outlet port loses the channel's flow. Flows in m³/s, pressures in Pa. Returns the
// inlet-port flow, outlet-port flow, inlet-port pressure, outlet-port pressure and channel volume
// flow after the step; all 0 on any run-time error. kind 1 is a gas, any other a liquid.
PortStepResult PortStep(PortStepKind step, const PlateData& plate, const ValueCell& kind, const ValueCell& size,
                        const ValueCell& passes, const ValueCell& plateDiameter, const ValueCell& portDiameter,
                        const ValueCell& hydraulicDiameter, const ValueCell& plateType, const ValueCell& inletFlow,
                        const ValueCell& outletFlow, const ValueCell& inletPressure,
                        const ValueCell& outletPressure, const ValueCell& viscosity, const ValueCell& density);

// Plate-side pressure drop [Pa] with the port flow distribution: the larger of the plain channel
// friction drop and the port pressure difference at which the channel flows add up to the side's
// flow, plus one port velocity head 0.5 · ρ · v_port² per turn between passes. When the plain
// drop exceeds 1000 · allowedKPa it is returned at once. endPlateArrangement: 1 U, 2 Z, other
// split flow. Diameters in m, massFlow [kg/s], viscosity [Pa·s], density [kg/m³].
// On a run-time error returns the value held at that moment (0 before the plain drop is formed).
double PortDistributionDrop(const PlateData& plate, const ValueCell& allowedKPa, const ValueCell& kind, const ValueCell& size,
                            const ValueCell& plateType, const ValueCell& plates, const ValueCell& passes,
                            const ValueCell& plateDiameter, const ValueCell& portDiameter,
                            const ValueCell& hydraulicDiameter, const ValueCell& endPlateArrangement,
                            const ValueCell& massFlow, const ValueCell& viscosity,
                            const ValueCell& density);

}  // namespace dravomant

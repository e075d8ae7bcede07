// Hydraulic kernels of one side of the plate pack: channels per pass, the flow through one
// channel, the friction pressure drop of the channels (turbulent and laminar law, the larger
// wins) and its inverse, and the velocity-head loss of the shell inlet nozzle.
// Serves the pressure-drop entry, the port and gas models, the two-phase drop and the duty
// solvers. Side code 1 is the plate side, any other value the shell side.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// Parallel channels in one pass of a side (not rounded; may be fractional, 0 or negative):
//   plate side: N/(2p) − 1 for p <= 2, (N − 4)/(2p) for p > 2;
//   shell side: N/2 for p = 1, N/(2p) − 1 otherwise.
// Example: N = 50, plate side, p = 3: 46/6 = 7.667. Errors (zero passes) reach the caller.
double ChannelsPerPass(const ValueCell& plates, const ValueCell& passes, const ValueCell& side);

// Mass flow through one channel [kg/s]: ρ · V / 3600 shared among the channels of one pass.
// volumeFlowM3h: volume flow of the side [m³/h]; density [kg/m³]. 0 on any run-time error.
// Example: (36 m³/h, 50 plates, 1 pass, plate side, 1000 kg/m³) gives 10/24 kg/s.
double ChannelMassFlow(const ValueCell& volumeFlowM3h, const ValueCell& plates,
                       const ValueCell& passes, const ValueCell& side, const ValueCell& density);

// Friction pressure drop of the channels of a side [Pa], with the friction coefficients loaded
// in the run state (C · 1E9):
//   turbulent Δp = Ct · μ^0.25 · ρ^−0.8 · mc^1.8 · p,   laminar Δp = Cl · μ · mc^1.1 / ρ · p,
// the laminar value when strictly larger. mc is the channel mass flow of the side asked.
// massFlow [kg/s], viscosity [Pa·s], density [kg/m³]; size and plateType are not used.
// Both sides' laws are evaluated; 0 on any run-time error in either.
// Example: plate Ct 0.428, Cl 7.95, 10 kg/s, 50 plates, 1 pass, water: 62 670.55 Pa.
double ChannelFrictionDrop(const PlateData& plate, const ValueCell& size, const ValueCell& massFlow, const ValueCell& plates,
                           const ValueCell& passes, const ValueCell& plateType, const ValueCell& side,
                           const ValueCell& viscosity, const ValueCell& density);

// Inverse of the plate-side friction law for one channel: the mass flow [kg/s] that a pressure
// difference dpPa [Pa] drives through one plate channel; the smaller of the turbulent and the
// laminar flow. size and plateType are not used. 0 on any run-time error (a negative
// difference, a zero coefficient).
double LiquidChannelFlowFromDrop(const PlateData& plate, const ValueCell& size, const ValueCell& dpPa, const ValueCell& passes,
                                 const ValueCell& plateType, const ValueCell& viscosity,
                                 const ValueCell& density);

// The inverse plate-side channel law with the fluid, the passes and the loaded plate-side
// friction coefficients fixed, for the many channel steps of the port model; FlowFromDrop
// gives exactly what LiquidChannelFlowFromDrop gives for the same arguments (0 on any error).
class PlateChannelFlowLaw {
public:
    PlateChannelFlowLaw(const PlateData& plate, const ValueCell& passes, const ValueCell& viscosity, const ValueCell& density);
    // Mass flow [kg/s] through one plate channel under dpPa [Pa].
    double FlowFromDrop(double dpPa) const;

private:
    void FindCrossover();

    bool usable_ = false;  // false when the resistances could not be formed
    double turbulentResistance_ = 0.0;
    double laminarResistance_ = 0.0;
    // Drops [Pa] below which only the laminar law and above which only the turbulent law can
    // give the smaller flow; known only when both resistances are positive.
    bool crossoverKnown_ = false;
    double laminarBelow_ = 0.0;
    double turbulentAbove_ = 0.0;
};

// Velocity in one shell inlet nozzle [m/s]: the volume flow [m³/h] through the smallest of the
// nozzle bore (π/4)·d², the curtain π·d·(Ds − Dp)/2 and the annulus (π/8)·(Ds² − Dp²), divided
// by inletArgument/2 (twice the number of inlets is passed). Diameters in m.
// Errors (a smallest area of 0, an inlet argument of 0) reach the caller.
// Example: 36 m³/h, d 0.1, k 2, Ds 0.38, Dp 0.3: 1.27324 m/s.
double ShellNozzleVelocity(const ValueCell& volumeFlowM3h, const ValueCell& nozzleDiameter,
                           const ValueCell& inletArgument, const ValueCell& shellDiameter,
                           const ValueCell& plateDiameter);

// Shell inlet nozzle loss [Pa]: one velocity head 0.5 · ρ · v² of ShellNozzleVelocity.
// massFlow [kg/s]; plates and passes are not used; diameters in m. Errors reach the caller.
double ShellNozzleDrop(const ValueCell& massFlow, const ValueCell& plates, const ValueCell& passes,
                       const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                       const ValueCell& shellDiameter, const ValueCell& plateDiameter,
                       const ValueCell& density);

}  // namespace dravomant

// Shell side of an evaporator: the refrigerant boiling in the channels between the plate pairs.
// For one trial exchanger and duty it gives the boiling film coefficient, the refrigerant mass
// flow and the two-phase pressure drop. Serves the evaporator design and ratings.
#pragma once

#include "properties/medium.h"
#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// The three quantities of the boiling side at one trial.
struct BoilingSideResult {
    double filmCoefficient;  // boiling film coefficient α_b [W/(m²·K)]
    double refrigerantFlow;  // refrigerant mass flow m_r [kg/s], saturated liquid entering at Te
    double pressureDrop;     // two-phase pressure drop of the shell side [Pa]
};

// Saturated properties of the refrigerant at the evaporating temperature that the boiling side
// reads; a failing look-up fails the model.
struct BoilingState {
    double vapourEnthalpy;        // h'' [J/kg]
    double liquidEnthalpy;        // h' [J/kg]
    double vapourSpecificHeat;    // cp'' [J/(kg·K)]
    double vapourSpecificVolume;  // v'' [m³/kg]
    double liquidDensity;         // ρ' [kg/m³]
    double liquidConductivity;    // k' [W/(m·K)]
    double vapourViscosity;       // μ'' [Pa·s]
    double liquidViscosity;       // μ' [Pa·s]
    double surfaceTension;        // σ [N/m]
};

// The saturated state the boiling side read last, held by a caller whose trials ask it again at
// the same evaporating temperature and medium (a plate-count search, a capacity rating): asked
// there again, it is not read again. The state is a function of the two alone, so a memo changes
// no figure.
class BoilingStateMemo {
public:
    // The state held for this evaporating temperature [°C] and medium; nothing for another.
    const BoilingState* At(double evapTemp, const MediumId& medium) const;
    void Hold(double evapTemp, const MediumId& medium, const BoilingState& state);

private:
    bool held_ = false;
    double evapTemp_ = 0;
    double mediumCode_ = 0;
    double processFluidNo_ = 0;
    BoilingState state_{};
};

// The boiling side of `plates` plates of `size` and `plateType` transferring `duty` [W] at the
// evaporating temperature evapTemp [°C] with `superheat` [K] at the vapour outlet:
//   h_out = h'' + superheat·cp'',  m_r = Q / (h_out − h'),  m_ch = m_r / (N/2)
//   u = 0.5·m_ch·v'' / A_ch (vapour at mean quality 0.5),  Re_V = u·Dh / (μ''·v'')
//   Bo = 9.81·ρ'·Dh² / σ,  q = Q / ((N − 2)·a) (HeatFluxArea),  Re_q = q·Dh / ((h'' − h')·μ')
//   Nu = F·Re_V^0.3·Bo^0.33·Re_q^0.2 with the boiling factor F of the medium and size
//        (size 2, any medium but 4: F = 3.3·(127/45)^0.3, no enhancement)
//   α_b = Nu·k' / Dh,  Δp = TwoPhasePressureDrop(Run(), size, m_r, N, 1, plate type, shell side, μ'', 1/v'')
// enhancement: the variant's boiling enhancement factor (not used for size 2 or medium 4);
// medium: the refrigerant's medium code. Properties are the saturated ones at evapTemp.
// For medium 1 the evaporating temperature is held at 100 °C at most, and that cap is written
// back into evapTemp.
// memo: where given, the saturated state is taken from it when it holds the one of this (capped)
// evaporating temperature and medium, and is left in it otherwise.
// Throws RunTimeError: a plate count of 2 (no heat-transfer area), a size without plate data,
// a failing property function, an overflow.
BoilingSideResult BoilingSide(const PlateData& plate, double enhancement, const ValueCell& size, double duty, double plates,
                              const ValueCell& plateType, ValueCell& evapTemp, double superheat,
                              const MediumId& medium, BoilingStateMemo* memo = nullptr);

// The refrigerant mass flow [kg/s] that evaporates `duty` [W] at the evaporating temperature
// evapTemp [°C], saturated liquid entering at evapTemp and the vapour leaving `superheat` [K]
// above it: m_r = Q / (h'' + superheat·cp'' − h'), the flow of BoilingSide at every plate count
// (medium 1 read at 100 °C at most, as BoilingSide holds it). Throws RunTimeError: a failing
// property function, a division by zero.
// Example: 150 kW of medium 2 (R22) at −10 °C without superheat: 150000 / (h'' − h') = 0.70 kg/s.
double BoilingRefrigerantFlow(double duty, const ValueCell& evapTemp, double superheat, const MediumId& medium);

// Boiling factor of the plate channels from the size's boiling coefficients:
//   F = c1 − c2·q^0.7, held between the lower bound c3 and the upper bound c4;
// qKw: heat flux [kW/m²]. Throws RunTimeError for a negative heat flux.
// Example: c1 = 10, c2 = 1, bounds 2 and 8, q = 10 kW/m²: 10 − 10^0.7 = 4.988.
double BoilingFactor(double c1, double c2, double lowerBound, double upperBound, double qKw);

// Boiling factor of medium 4 (water): ln F falls linearly from ln 200 at 20 kW/m² to ln 2 at
// 35 kW/m², held between 2 and 200; then scaled by the size (4.5, 4.4, 4.2, 4.1 and 2.8 over
// 5.2 for sizes 4, 5, 6, 7 and 9 or 14; smaller sizes unchanged) and by 0.8 for plate type 2.
// Example: 27.5 kW/m² on size 3, plate type 1: F = exp((ln 200 + ln 2)/2) = 20.
double Medium4BoilingFactor(double qKw, const ValueCell& size, const ValueCell& plateType);

// Velocity factor of medium 4 from the all-vapour velocity u1 [m/s] in a shell channel: 1 at
// x1 and y2 at x2, linear between and beyond, held between 0.07 and 1; (x1, x2, y2) is
// (12, 20, 0.5) below size 5, (10, 18, 0.4) for size 5, (8, 15, 0.4) for sizes 6 and 7 and
// (6, 12, 0.3) above size 7.
// Example: size 5 at 18 m/s gives 0.4.
double Medium4VelocityFactor(const ValueCell& size, double vapourVelocity);

}  // namespace dravomant

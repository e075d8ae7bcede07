// Demister velocities of the evaporator (vapour velocity through the demister and the
// velocity the demister allows) and the temperature and pressure rules beside them: the
// lowest evaporating temperature of a medium, a pressure class, design temperature bounds
// and a medium temperature range check. Serves the evaporator driver and rating.
#pragma once

#include "properties/medium.h"
#include "base/value_cell.h"

namespace dravomant {

// Vapour velocity through the demister and the allowed velocity, each rounded to 2 decimals
// (half to even; a positive vapour velocity these state as 0 to two significant digits,
// StatedFigure: a trickle's vapour still flows) [m/s]; the evaporator driver keeps them as
// ShellDemVel and ShellAllowedDemVel.
//   flow area = w · min(pitch · plates / 1000, outlets · (DN + 600) / 1000) / 1000   [m²]
//   (w: demister width of the size [mm]; each outlet serves its DN plus 600 mm)
//   v = (m · v'') / area
//   medium 1:    v_allowed = ((ρ' − ρ'') / ρ'')^0.5 / 12.82 / k · 0.5,  k = 0.65 (0.72 from size 5)
//   other media: v_allowed = 1.8 · 1.77 · 0.017^(1/3) · (9.81 · σ · (ρ' − ρ'') / ρ''²)^0.25
// size: model size; outletDn: DN of the shell outlets; outlets: their number; pitchMm: plate
// pitch [mm]; plates: number of plates; massFlow: refrigerant flow [kg/s]; temperature:
// evaporating temperature [°C]; medium: medium code. Writes the vapour velocity through the demister
// and the allowed velocity [m/s], rounded as above, into velocityOut and allowedOut, in that
// order. Returns an empty cell.
// Throws RunTimeError: division by zero for a size without a demister width (only sizes 2 to
// 7 have one), for no plates or no outlets, and for a medium without a vapour volume (neither
// field written); an invalid argument when the vapour is denser than the liquid (after
// velocityOut is written).
ValueCell DemisterVelocities(const ValueCell& size, const ValueCell& outletDn, const ValueCell& outlets,
                             const ValueCell& pitchMm, const ValueCell& plates, const ValueCell& massFlow,
                             const ValueCell& temperature, const MediumId& medium, double& velocityOut,
                             double& allowedOut);

// Allowed demister velocity of medium 1 [m/s] from the saturated densities [kg/m³], unrounded.
// Example: size 4, ρ' = 651.4, ρ'' = 2.5 -> 0.967.
double AllowedDemisterVelocityMedium1(const ValueCell& size, double liquidDensity, double vapourDensity);

// Allowed demister velocity of any other medium [m/s] from the surface tension [N/m] and the
// saturated densities [kg/m³], unrounded.
double AllowedDemisterVelocityByTension(double surfaceTension, double liquidDensity, double vapourDensity);

// Lowest evaporating temperature of a medium [°C]: −60 for media 1, 2, 3, 5, 6, 14, 0 for
// medium 4, −130 for 7, −80 for 8, −70 for 9 to 12, −140 for 13. A code of 0 or 15..255
// takes medium 1's entry. Throws RunTimeError: invalid argument below 0 or above 255,
// overflow outside the 16-bit range.
double MinEvaporatingTemperature(const ValueCell& medium);

// Nominal pressure class 1..5 of a design pressure [bar]: steps at 16, 25 and 40 bar below
// size 9, at 10, 16, 25 and 40 bar from size 9 on (each bound belongs to the lower class).
int PressureClassIndex(const ValueCell& size, const ValueCell& pressure);

// Design temperature window [°C]: which 1 gives the lower bound (0, −50 or −80 below the
// lowest design temperature), which 2 the upper bound (110, 120, 150, 200, 250 or 400 above
// the highest); any other value an empty cell.
ValueCell DesignTempBounds(const ValueCell& lowest, const ValueCell& highest, const ValueCell& which);

// 1 when the interval lower..upper [°C] lies in the medium's range, else 0: medium 13 from
// −140 to −60 °C, medium 14 from −60 to 70 °C, every other medium accepts any interval.
// Medium codes as for MinEvaporatingTemperature.
ValueCell MediumRangeValid(const ValueCell& lower, const ValueCell& upper, const ValueCell& medium);

}  // namespace dravomant

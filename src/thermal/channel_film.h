// Film and overall heat-transfer coefficients of a single-phase liquid in the plate pack: the
// channel data of a size, the film coefficient of one side from the channel law and the
// overall coefficient with the wall and fouling resistances. Serves the liquid/liquid solvers
// and the plate side of the other duties.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// Conduction resistance of the plate wall [m²·K/W]: a wall of 0.7 mm at a conductivity of
// 33.7 W/(m·K). Every overall-coefficient sum of the duty solvers adds it.
inline constexpr double WallResistance = 0.0007 / 33.7;

// Channel data of one size from a plate geometry table.
struct ChannelGeometry {
    double width;              // channel width w [m]
    double hydraulicDiameter;  // Dh [m]
    double areaPerPlate;       // heat-transfer area of one plate a [m²]
    // Flow cross-section of one channel, A_ch = w·Dh/2 [m²].
    double FlowArea() const { return width * hydraulicDiameter / 2; }
};

// Heat-transfer area of a pack [m²]: the plates that transfer heat, all but two of each plate-side
// pass, times the area of one plate: A = (N − 2·passes)·a. Throws RunTimeError (overflow) where
// it leaves the range of a double. Example: 20 plates in 5 passes of 0.08 m² plates: 0.8 m².
double HeatTransferArea(double plates, double passes, double areaPerPlate);

// Area over which the boiling and the condensation laws take the heat flux of the refrigerant
// side [m²]: every plate but the pack's two end plates, whatever the plate-side passes:
// A_q = (N − 2)·a, the heat-transfer area of a one-pass pack. Throws RunTimeError (overflow)
// where it leaves the range of a double. Example: 20 plates in 5 passes of 0.08 m² plates: 1.44 m².
double HeatFluxArea(double plates, double areaPerPlate);

// The geometry row of a size (rounded to a whole size code, halves to even). Sizes without data
// give zeros. Throws RunTimeError: SubscriptOutOfRange outside 0..14, Overflow for 1E+35.
ChannelGeometry ChannelGeometryOf(const PlateGeometryTable& table, const ValueCell& size);

// Properties of the liquid on one side.
struct LiquidProperties {
    double viscosity;     // dynamic viscosity μ [Pa·s]
    double density;       // ρ [kg/m³]
    double specificHeat;  // cp [J/(kg·K)]
    double conductivity;  // k [W/(m·K)]
};

// Side codes of the plate pack.
inline constexpr int kPlateSide = 1;
inline constexpr int kShellSide = 2;

// Film coefficient α [W/(m²·K)] of a liquid in the channels of one side of `plates` plates:
//   m_ch = ChannelMassFlow(3600·m/ρ, N, passes, side, ρ)   (volume flow in m³/h)
//   Re = Dh·m_ch / (A_ch·μ),  Pr = cp·μ / k
//   Nu = ChannelNusselt(Re, Pr) with the side's Nusselt coefficients of `plate`
//   α = Nu·k / Dh
// massFlow: the side's whole mass flow [kg/s]; side: kPlateSide or kShellSide.
// Throws RunTimeError: division by zero for a zero density, viscosity, conductivity or
// hydraulic diameter, overflow. (The channel law itself answers 1 when it fails.)
// Example: size 3, 1 kg/s of water on the plate side of 50 plates, one pass: 24 channels of
// 0.00042 m² carry 0.0417 kg/s each, Re = 0.0042·0.0417/(0.00042·0.001) = 417.
double LiquidFilmCoefficient(const PlateData& plate, const ValueCell& size, const ValueCell& plateType,
                             const ChannelGeometry& geometry, double massFlow, double plates,
                             double passes, int side, const LiquidProperties& liquid);

// Film coefficient α [W/(m²·K)] of a fluid flowing at channelFlow [kg/s] through each channel of
// one side, whatever fixed that flow:
//   Re = Dh·m_ch / (A_ch·μ),  Pr = cp·μ / k,  Nu = ChannelNusselt(Re, Pr),  α = Nu·k / Dh
// with the side's Nusselt coefficients of `plate`; the density is not read.
// The condenser's vapour and liquid zones share the refrigerant's channel flow this way.
// Throws RunTimeError: division by zero for a zero viscosity, conductivity or hydraulic diameter.
double ChannelFilmCoefficient(const PlateData& plate, const ValueCell& size, const ValueCell& plateType,
                              const ChannelGeometry& geometry, double channelFlow, double passes,
                              int side, const LiquidProperties& fluid);

// Overall heat-transfer coefficient [W/(m²·K)] of two films in series with the plate wall and
// a fouling resistance [m²·K/W]:  U = 1 / (1/α_plate + 1/α_shell + R_wall + R_fouling).
// Throws RunTimeError (division by zero) when a film coefficient or the sum is 0.
double OverallCoefficient(double plateFilm, double shellFilm, double foulingFactor);

}  // namespace dravomant

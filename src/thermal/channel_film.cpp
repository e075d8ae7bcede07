/*
 * Looks up a plate size's channel geometry and computes heat-transfer areas and film coefficients
 * for the liquid channels. LiquidFilmCoefficient converts a mass flow into an hourly volume flow
 * and lets ChannelMassFlow split it per channel. ChannelFilmCoefficient then forms Re and Pr and
 * picks the plate-side or shell-side correlation parameters of the PlateData for ChannelNusselt.
 * OverallCoefficient adds the two film resistances, the wall resistance and fouling in series.
 */
#include "thermal/channel_film.h"

#include <cstddef>
#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/channel_flow.h"
#include "thermal/channel_law.h"
#include "base/units.h"

namespace dravomant {

namespace {

constexpr std::int32_t kLargestSizeRow = 14;

}  // namespace

ChannelGeometry ChannelGeometryOf(const PlateGeometryTable& table, const ValueCell& size) {
    // Size is converted to a whole-number row; anything outside 0..14 raises SubscriptOutOfRange.
    const std::int32_t row = ToInt32(Num(size));
    if (row < 0 || row > kLargestSizeRow) Raise(ErrorKind::SubscriptOutOfRange);
    const auto& cells = table[static_cast<std::size_t>(row)];
    return {Num(cells[ChannelWidth]), Num(cells[HydraulicDiameter]), Num(cells[AreaPerPlate])};
}

double HeatTransferArea(double plates, double passes, double areaPerPlate) {
    // Two plates per pass carry no heat, so 20 plates in 2 passes of 0.1 m² give (20 − 4)·0.1 =
    // 1.6 m².
    return Checked((plates - 2 * passes) * areaPerPlate);
}

// A single pass leaves out only the two end plates.
double HeatFluxArea(double plates, double areaPerPlate) { return HeatTransferArea(plates, 1, areaPerPlate); }

double LiquidFilmCoefficient(const PlateData& plate, const ValueCell& size, const ValueCell& plateType,
                             const ChannelGeometry& geometry, double massFlow, double plates,
                             double passes, int side, const LiquidProperties& liquid) {
    // kSecondsPerHour turns kg/s into an hourly volume flow; for example, 2 kg/s of a liquid at
    // 1000 kg/m³ gives 7.2 m³/h.
    const double volumeFlowM3h = Div(Checked(kSecondsPerHour * massFlow), liquid.density);
    const double channelFlow = ChannelMassFlow(volumeFlowM3h, plates, passes, side, liquid.density);
    return ChannelFilmCoefficient(plate, size, plateType, geometry, channelFlow, passes, side, liquid);
}

double ChannelFilmCoefficient(const PlateData& plate, const ValueCell& size, const ValueCell& plateType,
                              const ChannelGeometry& geometry, double channelFlow, double passes,
                              int side, const LiquidProperties& fluid) {
    const PlateData& run = plate;
    const double dh = geometry.hydraulicDiameter;
    // Re = Dh·m_ch/(A_ch·μ), with the per-channel mass flow and the channel's flow area.
    const double reynolds =
        Div(Checked(dh * channelFlow), Checked(geometry.FlowArea() * fluid.viscosity));
    const double prandtl = Div(Checked(fluid.specificHeat * fluid.viscosity), fluid.conductivity);
    // Any side value other than kPlateSide selects the shell-side parameters.
    const bool plateSide = side == kPlateSide;
    const double nusselt =
        plateSide ? ChannelNusselt(size, passes, plateType, side, reynolds, prandtl,
                                   run.PlateTurbulentFactor, run.PlateTurbulentReExponent,
                                   run.PlateTurbulentPrExponent, run.PlateLaminarFactor,
                                   run.PlateLaminarReExponent, run.PlateLaminarPrExponent)
                  : ChannelNusselt(size, passes, plateType, side, reynolds, prandtl,
                                   run.ShellTurbulentFactor, run.ShellTurbulentReExponent,
                                   run.ShellTurbulentPrExponent, run.ShellLaminarFactor,
                                   run.ShellLaminarReExponent, run.ShellLaminarPrExponent);
    return Div(Checked(nusselt * fluid.conductivity), dh);
}

double OverallCoefficient(double plateFilm, double shellFilm, double foulingFactor) {
    const double resistance =
        Checked(Div(1, plateFilm) + Div(1, shellFilm) + WallResistance + foulingFactor);
    return Div(1, resistance);
}

}  // namespace dravomant

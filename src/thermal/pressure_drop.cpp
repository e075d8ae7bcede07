/*
 * Converts the shell diameter to metres and looks up the plate, port and hydraulic diameters in
 * the PlateGeometry row of the size code. It then hands the side to one of three models: port
 * distribution for side 1, the gas shell model for a gas, or channel friction plus nozzle loss for
 * a liquid. Any RunTimeError raised on the way, by the size check or by a model, is caught and
 * turned into an empty cell.
 */
#include "thermal/pressure_drop.h"

#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/channel_flow.h"
#include "thermal/gas_pressure_drop.h"
#include "thermal/port_distribution.h"

namespace dravomant {

namespace {

// Last valid row of PlateGeometry, so size codes 0 through 14 are accepted.
constexpr int kMaxSizeRow = 14;

}  // namespace

ValueCell PressureDrop(const PlateData& plate, const ValueCell& allowedKPa, const ValueCell& kind, const ValueCell& size,
                       const ValueCell& massFlow, const ValueCell& plates, const ValueCell& shellDiameter,
                       const ValueCell& passes, const ValueCell& plateType, const ValueCell& side,
                       const ValueCell& endPlateArrangement, const ValueCell& nozzleDiameter,
                       const ValueCell& inletArgument, const ValueCell& viscosity, const ValueCell& density) {
    try {
        // A liquid duty holds its shell diameter in mm, the liquid/gas duty in m.
        const bool gas = Num(kind) == kGasKind;
        // Example: kind 2 with 600 gives 0.6 m, and kind 1 with 0.6 keeps 0.6.
        const ValueCell shellDiameterM = gas ? Num(shellDiameter) : Num(shellDiameter) / 1000.0;

        const std::int32_t row = ToInt32(Num(size));
        // The range check comes before indexing, so a bad size code raises SubscriptOutOfRange
        // (which becomes an empty cell below) instead of reading past the geometry table.
        if (row < 0 || row > kMaxSizeRow) Raise(ErrorKind::SubscriptOutOfRange);
        const auto& geometry = plate.PlateGeometry[static_cast<std::size_t>(row)];
        const ValueCell& plateDiameter = geometry[PlateDiameter];
        const ValueCell& portDiameter = geometry[PortDiameter];
        const ValueCell& hydraulicDiameter = geometry[HydraulicDiameter];

        // Only the plate-side model receives the allowed drop and the end-plate arrangement; both
        // shell-side paths ignore them.
        if (Num(side) == 1) {
            return PortDistributionDrop(plate, allowedKPa, kind, size, plateType, plates, passes, plateDiameter,
                                        portDiameter, hydraulicDiameter, endPlateArrangement, massFlow,
                                        viscosity, density);
        }
        if (gas) {
            return GasShellPressureDrop(size, plateType, plates, passes, shellDiameterM, nozzleDiameter,
                                        inletArgument, massFlow, viscosity, density, NoHeatTransferCoefficient,
                                        NoHeatTransferCoefficient, 3);
        }
        // Liquid on the shell side: the channel friction drop and the inlet nozzle loss are added,
        // both in Pa.
        const double friction =
            ChannelFrictionDrop(plate, size, massFlow, plates, passes, plateType, 2, viscosity, density);
        const double nozzle = ShellNozzleDrop(massFlow, plates, passes, nozzleDiameter, inletArgument,
                                              shellDiameterM, plateDiameter, density);
        return Checked(friction + nozzle);
    } catch (const RunTimeError&) {
        // Only RunTimeError is caught; exceptions of any other type pass through to the caller.
        return {};
    }
}

}  // namespace dravomant

/*
 * Prepares the plate-side liquid for the condenser and evaporator solvers, and works out its
 * pressure drop and duty flow. PrepareRefrigerantPlateSide caps the shell nozzles and loads the
 * geometry and coefficients into the run state. It then fills a RefrigerantPlateSide whose
 * plateFlow stays 0 for the solver to set. PlateLiquidPressDrop reads that struct at a given plate
 * count, and PlateFlowForDuty hands the run's plate flow to FlowForDuty.
 */
#include "duties/common/refrigerant_plate_side.h"

#include <cmath>
#include <limits>

#include "construction/nozzles.h"
#include "duties/common/input_preparation.h"
#include "duties/common/shared_exchanger.h"
#include "base/numbers.h"
#include "base/error_list.h"
#include "thermal/coefficient_tables.h"
#include "thermal/pressure_drop.h"
#include "base/units.h"

namespace dravomant {

std::optional<RefrigerantPlateSide> PrepareRefrigerantPlateSide(
    const ValueCell& size, const ValueCell& plateType, const ValueCell& plateNozzleDn, const ValueCell& passes,
    const ValueCell& foulingFactor, const ValueCell& viscosity, const ValueCell& density,
    const ValueCell& specificHeat, const ValueCell& conductivity) {
    // The construction steps and coefficient loads run before the pass and property checks, so
    // they take effect even when nothing is returned.
    CapShellNozzlesAndSetMinPlates(size);
    RefrigerantPlateSide side;
    side.geometry = ChannelGeometryOf(Run().PlateGeometry, size);
    LoadNusseltCoefficients(Run(), size, plateType);
    LoadFrictionCoefficients(Run(), size, plateType);
    // The nozzle bore is converted from mm to m.
    side.nozzleDiameter = Num(NozzleInnerDiameter(plateNozzleDn)) / kMmPerM;
    side.passes = Num(passes);
    // Plates are shared out over whole passes.
    if (side.passes < 1 || side.passes != std::floor(side.passes)) return std::nullopt;
    side.foulingFactor = Num(foulingFactor);
    side.plate = {Num(viscosity), Num(density), Num(specificHeat), Num(conductivity)};
    for (const double property :
         {side.plate.viscosity, side.plate.density, side.plate.specificHeat, side.plate.conductivity}) {
        // A property at the missing-value marker is refused, and so is a zero or negative one.
        if (!IsGiven(property) || property <= 0) return std::nullopt;
    }
    return side;
}

ValueCell PlateLiquidPressDrop(const ValueCell& pressDropLimit, const ValueCell& size, const ValueCell& plateType,
                               const ValueCell& arrangement, const ValueCell& inlets, const RefrigerantPlateSide& side,
                               double plates, SearchPressureDrops* drops) {
    const ValueCell drop =
        TrialPressureDrop(drops, Run(), pressDropLimit, kLiquidKind, size, side.plateFlow, plates,
                          Run().ShellInnerDiameter, side.passes, plateType, kPlateSide, arrangement,
                          side.nozzleDiameter, inlets, side.plate.viscosity, side.plate.density);
    // When the model fails, its empty cell is passed on unchanged instead of being read as 0.
    if (drop.IsEmpty()) return {};
    // Pa to kPa: 25000 Pa is stated as 25 kPa.
    return Num(drop) / kPaPerKPa;
}

double PlateFlowForDuty(double duty, double specificHeat, double plateInlet, double plateOutlet) {
    return FlowForDuty(duty, Num(Run().Transfer.PlateFlowRate), specificHeat, plateInlet, plateOutlet);
}

}  // namespace dravomant

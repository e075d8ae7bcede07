// The liquid side in the plate pack of the condenser and the evaporator: what both solvers read
// of it before their trials (construction limits, channel data, correlation coefficients, the
// plate nozzle bore, passes, fouling and the liquid's properties), with the checks that the
// numbers have a physical meaning.
#pragma once

#include <optional>

#include "thermal/channel_film.h"
#include "base/value_cell.h"
#include "duties/common/duty_routes.h"
#include "duties/common/search_pressure_drops.h"
#include "state/run_state.h"

namespace dravomant {

// A solver input of the condenser or the evaporator that is missing or not physical: the solver
// gives no result rather than one worked out from 1E+35.
struct UnusableSolverInput {};

struct RefrigerantPlateSide {
    ChannelGeometry geometry;
    double nozzleDiameter = 0;  // bore of the plate-side nozzle [m]
    double passes = 0;          // plate-side passes
    double foulingFactor = 0;   // asked [m²·K/W]
    LiquidProperties plate{};
    double plateFlow = 0;       // m_p [kg/s], set by the solver
};

// The steps before every condenser and evaporator solver (the plate flow left 0 for the solver to
// set): shell nozzles capped at the size's
// largest and MinNbOfPlates set, the plate geometry read, the Nusselt and friction coefficients
// of the size and plate type loaded, the plate nozzle bore looked up. A pass count that is not a
// whole number from 1 up, or a liquid property that is missing or not positive, gives nothing
// (the driver refuses such values before any solver runs; every trial uses all four properties,
// and a missing one would stand in as 1E+35). Other run-time errors reach the caller.
std::optional<RefrigerantPlateSide> PrepareRefrigerantPlateSide(
    const ValueCell& size, const ValueCell& plateType, const ValueCell& plateNozzleDn, const ValueCell& passes,
    const ValueCell& foulingFactor, const ValueCell& viscosity, const ValueCell& density,
    const ValueCell& specificHeat, const ValueCell& conductivity);

// The plate flow [kg/s] with which a condenser or evaporator solver carries the duty Q [W] over
// the plate temperatures [°C] (FlowForDuty): the run's plate flow where it is known (the host's,
// or the heat balance's completion from the duty and both plate temperatures), else the one that
// carries the duty over them, Q/(cp·|PI − PO|), cp [J/(kg·K)]. Throws RunTimeError (division by
// zero) for equal plate temperatures where it computes one.
double PlateFlowForDuty(double duty, double specificHeat, double plateInlet, double plateOutlet);

// The same for the argument cells of a condenser or evaporator solver.
template <class DutyCells>
std::optional<RefrigerantPlateSide> PrepareRefrigerantPlateSide(const DutyCells& duty) {
    return PrepareRefrigerantPlateSide(duty.size, duty.plateType, duty.plateNozzleDn, duty.passes,
                                       duty.foulingFactor, duty.viscosity, duty.density, duty.specificHeat,
                                       duty.conductivity);
}

// Pressure drop [kPa] of the plate liquid of a condenser or an evaporator (the condenser's
// cooling medium, the evaporator's cooled liquid) at `plates` plates of the run's shell, with the
// side's plate flow, passes, nozzle bore and properties, the connection `arrangement` and the
// shell `inlets`, against pressDropLimit [kPa]. An empty cell when the model fails. A design
// search passes its drops, which answer a repeated call from memory. Other run-time errors reach
// the caller.
ValueCell PlateLiquidPressDrop(const ValueCell& pressDropLimit, const ValueCell& size, const ValueCell& plateType,
                               const ValueCell& arrangement, const ValueCell& inlets, const RefrigerantPlateSide& side,
                               double plates, SearchPressureDrops* drops = nullptr);

// The same for the argument cells of a condenser or evaporator solver: their limit, size, plate
// type, connection arrangement and shell inlets.
template <class DutyCells>
ValueCell PlateLiquidPressDrop(const DutyCells& duty, const RefrigerantPlateSide& side, double plates,
                               SearchPressureDrops* drops = nullptr) {
    return PlateLiquidPressDrop(duty.pressDropLimit, duty.size, duty.plateType, duty.arrangement, duty.inlets, side,
                                plates, drops);
}

}  // namespace dravomant

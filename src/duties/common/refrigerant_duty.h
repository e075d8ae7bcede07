// The steps that the condenser and the evaporator drivers share: the values prepared and tested,
// the start of a temperature rating, the working values handed to the solvers, the route to the
// design, a rating or the automatic selection, the refrigerant nozzles chosen after the solver
// where the route leaves them to be chosen, the nozzle cap, and the results, designation and
// nozzle flows copied into the transfer data. Each duty supplies its own heat balance, solvers,
// nozzle rules, construction and closing checks.
#pragma once

#include <optional>

#include "base/numbers.h"
#include "base/value_cell.h"
#include "duties/common/duty_routes.h"
#include "duties/common/input_preparation.h"
#include "duties/common/output_steps.h"
#include "properties/medium.h"
#include "state/run_state.h"

namespace dravomant {

class RefrigerantDutyDriver {
public:
    RefrigerantDutyDriver(DutyKind kind, const RefrigerantResultSlots& slots) : kind_(kind), slots_(slots) {}
    virtual ~RefrigerantDutyDriver() = default;

    // Answers the duty in the frame of every driver (AnswerDuty): defaults, the prepared values
    // and the one decision on them, the working values, the solver of the route, the nozzles, the
    // results in the transfer data, the duty's construction; then its checks.
    void Answer();

protected:
    // The duty's own defaults of values the host left out, after the construction defaults and
    // before the heat balance, which computes with them. None unless the duty has some.
    virtual void ApplyDutyDefaults(TransferData&) {}
    // The duty's heat balance on the run state (capacity in W).
    virtual void HeatBalance() = 0;
    // The heat one kilogram of the refrigerant exchanges between the states the duty computes
    // with [J/kg], where they are given (a refrigerant flow then fixes the duty); nothing otherwise.
    // Run-time errors of the properties reach the caller.
    virtual std::optional<double> HeatPerKgBetweenGivenStates(const TransferData& d) = 0;
    // The refrigerant's saturation temperature: CondTemp_C or EvapTemp_C.
    virtual ValueCell& SaturationTemperature(TransferData& d) = 0;
    // The duty's own working values, after the shared ones are taken.
    virtual void PrepareRefrigerantSide(TransferData& d) = 0;
    // The solvers; each leaves its plate count in PlateNumberOfPlates and its results in the
    // duty result vector.
    virtual void Design(TransferData& d) = 0;
    virtual void RateSaturationTemperature(TransferData& d) = 0;
    virtual void RateCapacity(TransferData& d) = 0;
    virtual void Select(TransferData& d) = 0;
    // The refrigerant nozzles of `which` chosen by velocity from the solver's refrigerant flow.
    virtual void SelectRefrigerantNozzles(TransferData& d, ShellNozzleChoice which) = 0;
    // The refrigerant nozzles that the route chooses by velocity once its solver has a result.
    virtual ShellNozzleChoice NozzlesChosenAfterSolver() const = 0;
    // The refrigerant flow [kg/s] the answer states for the duty [W] the solver found.
    virtual ValueCell AnswerRefrigerantFlow(const TransferData& d, double duty) = 0;
    virtual void SetDesignation(TransferData& d) = 0;
    // The volume flows of the nozzles [m³/s] of a result.
    virtual void SetNozzleFlows(TransferData& d) = 0;
    virtual void Construction(TransferData& d) = 0;
    virtual void Checks(const TransferData& d) = 0;

    bool HasResult() const;
    // The saturation temperature the closing checks test: the one the answer states, or none
    // where an answer without a result gives back one the host gave that the rating's
    // pre-adjustment cleared (AdjustRatingInputs): no step used it, so no error is about it.
    ValueCell TestedSaturationTemperature();

    // The working values of one run.
    DutyRoute route_ = DutyRoute::Design;
    bool accepted_ = false;            // the values describe a duty of the route
    bool temperatureRating_ = false;   // a rating that solves for the saturation temperature
    RatedPlateEnd ratedEnd_ = RatedPlateEnd::Outlet;  // the plate temperature a capacity rating solves for
    ValueCell plateInlet_, plateOutlet_;  // plate-side temperatures the solvers work with [°C]
    ValueCell plateNozzleDn_, arrangement_, passes_, inlets_;
    ValueCell fouling_;  // the solvers write the actual fouling into their copy
    MediumId medium_;
    ValueCell noLimit_ = MissingValue;  // a rating's pressure drops have no limit
    ValueCell statedPlateFlow_;         // the plate flow the route works from, as prepared

private:
    void Compute();
    void Prepare(TransferData& d);
    void PrepareWorkingValues(TransferData& d);
    void AnswerRefused(TransferData& d);
    // No result: the duty's result slots, from the plate count to the extra capacity, at 0.
    void ClearResults() const;
    // Whether the saturation temperature is given (a rating then rates the capacity).
    bool SaturationTemperatureGiven(TransferData& d);
    void Solve(TransferData& d);
    void CopyResults(TransferData& d);

    DutyKind kind_;
    RefrigerantResultSlots slots_;
};

}  // namespace dravomant

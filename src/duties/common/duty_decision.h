// The one decision of every duty driver, taken on the duty's prepared values before any solver
// runs: whether they describe a duty that the route can compute and an exchanger that the
// catalogue can build. A duty it refuses is answered with error 104, runs no solver and gives
// the host its values back.
#pragma once

#include <functional>
#include <optional>

#include "duties/common/duty_routes.h"

namespace dravomant {

// The function that gives the heat one kilogram of a condenser's or an evaporator's refrigerant
// exchanges between the states the duty computes with [J/kg]; nothing where those states are not
// given. With it a refrigerant flow the host gave fixes the duty.
using RefrigerantHeatFunction = std::function<std::optional<double>()>;

// The route of a duty and the decision on its prepared values.
struct PreparedDuty {
    DutyRoute route = DutyRoute::None;
    bool described = false;
};

// Completes the duty's values for `route` (CompleteDutyValues with the duty's heat balance) and
// decides once whether they describe a duty (DutyDescribed); a refusal records error 104. Called
// by every duty driver after ApplyInputDefaults, with the route of the transfer values
// (DutyRouteOf of Application, Operation and Number_of_plates), which it returns.
// A rating works from its own values only: what it solves for (a two-stream rating given both
// flows, the capacity and the temperatures besides the pair it works from; a condenser's or an
// evaporator's, the refrigerant flow, and in a capacity rating given the plate flow the capacity
// and the plate temperature it solves), left in the input from an earlier answer, is set aside
// before the balance, also one that cannot be read as a number (1E400): it completes nothing, the
// balance completes none of it, and it is not tested, by the decision nor by the closing checks
// (Run().SetAsideByRating). The answer states the solved value in its place; one without a result
// gives the host's back as written (GiveBackHostValues).
// A design or a selection computes with one duty that lies within the rounding of every set of
// given values that fixes it (the capacity, each stream given whole, the refrigerant flow with
// refrigerantHeat): where the duty the balance completed from one set lies outside another's
// span, the values are completed once more from the duty within every span nearest it. So the
// values an answer completes agree with every set it states, within their printed rounding.
// Then it computes with what its answer, given back whole, is computed with: each value the
// balance completed at the figure the answer states for it (a temperature to 0.01 K, a flow to
// 0.01 kg/s, the capacity to whole kW; stated_values.h), taken as given beside the host's values,
// which stay as given, and the duty within every set these fix nearest the capacity as given or
// stated. So the answer given back computes with the very same values and names the same unit
// (two streams given whole that carry 249724 W, stated 250 kW: the unit is computed for
// 250000 W).
// The prepared values are kept in Run().TransferPrepared, with the capacity in W, where they
// describe a duty, and the values the heat balance completed are noted in
// Run().CompletedByBalance; otherwise the values after the defaults alone.
PreparedDuty PrepareDuty(DutyKind kind, DutyRoute route, const std::function<void()>& heatBalance,
                         const RefrigerantHeatFunction& refrigerantHeat = {});
// The same on the route of the transfer values.
PreparedDuty PrepareDuty(DutyKind kind, const std::function<void()>& heatBalance);

// Whether the prepared values in the run state describe a duty of `kind` that `route` computes
// (valuesFormed: whether the preparation could complete them): the values every route reads, the
// exchanger they describe, then what the route computes from. A design or a selection computes
// from every value the host gave, and given values that each fix the duty must agree on it within
// the rounding of the figures as an answer prints them (a flow beside the capacity and both
// temperatures of its stream; two streams given whole; a refrigerant flow beside the capacity,
// its heat per kilogram from refrigerantHeat): some duty within half a unit of the capacity's last
// printed digit (whole kW, to two significant digits below 10 kW; the liquid/gas duty's to the
// watt), with each flow within half a unit of its own (0.01 kg/s, to two significant digits below
// 0.1 kg/s) and each temperature within half a hundredth of a kelvin, keeps every balance. A
// saturation-temperature rating holds a plate flow given beside its capacity and both plate
// temperatures to the same rule. A run-time error of a test (a value that cannot be read as a
// number) counts as failing it.
bool DutyDescribed(DutyKind kind, DutyRoute route, bool valuesFormed,
                   const RefrigerantHeatFunction& refrigerantHeat = {});

// Whether the refrigerant temperatures a condenser or evaporator reads lie where its medium's
// tables hold data (refrigerant_range.h), each where given: the evaporator's evaporating
// temperature and the condensing temperature of the liquid it is fed from within the saturation
// table; the condenser's condensing temperature within its condensing span (CondensingSpan: not
// below the first row of the superheated-vapour tables either, water's 45.81 °C, propane's
// −60 °C) and its vapour inlet no colder than that span's lowest; its subcooled liquid within
// the saturation table. The condenser computes a vapour inlet at most 100 K above condensing
// (CondenserVapourTemp), which every medium's superheated-vapour table holds, so a hotter vapour
// is no refusal. A medium code without tables fails. `kind` other than the condenser and the
// evaporator: true.
bool RefrigerantStatesTabulated(DutyKind kind);

}  // namespace dravomant

// The one decision of every duty driver, taken on the duty's prepared values before any solver
// runs: whether they describe a duty that the route can compute and an exchanger that the
// catalogue can build. A duty it refuses is answered with error 104, runs no solver and gives
// the host its values back.
#pragma once

#include <functional>

#include "duties/common/duty_routes.h"

namespace dravomant {

// The route of a duty and the decision on its prepared values.
struct PreparedDuty {
    DutyRoute route = DutyRoute::None;
    bool described = false;
};

// Completes the duty's values for `route` (CompleteDutyValues with the duty's heat balance) and
// decides once whether they describe a duty (DutyDescribed); a refusal records error 104. Called
// by every duty driver after ApplyInputDefaults, with the route of the transfer values
// (DutyRouteOf of Application, Operation and Number_of_plates), which it returns.
// The prepared values are kept in Run().TransferPrepared, with the capacity in W, where they
// describe a duty; otherwise the values after the defaults alone.
PreparedDuty PrepareDuty(DutyKind kind, DutyRoute route, const std::function<void()>& heatBalance);
// The same on the route of the transfer values.
PreparedDuty PrepareDuty(DutyKind kind, const std::function<void()>& heatBalance);

// Whether the prepared values in the run state describe a duty of `kind` that `route` computes
// (valuesFormed: whether the preparation could complete them): the values every route reads, the
// exchanger they describe, then what the route computes from. A run-time error of a test (a value
// that cannot be read as a number) counts as failing it.
bool DutyDescribed(DutyKind kind, DutyRoute route, bool valuesFormed);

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

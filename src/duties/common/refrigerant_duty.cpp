#include "duties/common/refrigerant_duty.h"

#include <cstddef>

#include "base/numbers.h"
#include "duties/common/duty_decision.h"
#include "duties/common/exchanger_buildable.h"
#include "duties/common/refrigerant_rating.h"
#include "base/run_error.h"
#include "base/units.h"
#include "construction/nozzles.h"
#include "duties/common/shared_exchanger.h"

namespace dravomant {

namespace {

// Whether the size is one of the catalogue (a failed automatic selection leaves 9999): only then
// are there nozzles, a construction sheet and a price to look up.
bool CatalogueSize(const ValueCell& size) { return !MaxShellNozzleDn(size).IsEmpty(); }

}  // namespace

bool RefrigerantDutyDriver::HasResult() const { return Num(DutyResult(slots_.plates)) > 0; }

void RefrigerantDutyDriver::ClearResults() const {
    for (int slot = slots_.plates; slot <= slots_.extraCapacity; ++slot) SetDutyResult(slot, 0);
}

ValueCell RefrigerantDutyDriver::TestedSaturationTemperature() {
    RunState& run = Run();
    const ValueCell& stated = SaturationTemperature(run.Transfer);
    if (AnswerHasResult(run.Transfer)) return stated;
    try {
        const bool cleared = IsGiven(Num(SaturationTemperature(run.TransferAsRead))) &&
                             IsMissing(Num(SaturationTemperature(run.TransferPrepared)));
        return cleared ? ValueCell(MissingValue) : stated;
    } catch (const RunTimeError&) {
        return stated;
    }
}

void RefrigerantDutyDriver::Answer() {
    AnswerDuty(kind_, [this] { Compute(); }, [this] { Checks(Run().Transfer); });
}

void RefrigerantDutyDriver::Compute() {
    TransferData& d = Run().Transfer;
    ApplyInputDefaults();
    ApplyDutyDefaults(d);
    Prepare(d);
    if (!accepted_) return AnswerRefused(d);
    Solve(d);
    if (CatalogueSize(d.Size)) CapShellNozzlesAt(d, d.Size);
    CopyResults(d);
    ReportDesignedConnection(d, arrangement_);
    Construction(d);
}

// A refused duty runs no solver: its answer states no plates, the designation of none, and the
// construction's minimum and price where its values let them be formed. Values that describe no
// duty may not even be numbers: what cannot be formed of them is left out, with no error of its
// own beside the refusal.
void RefrigerantDutyDriver::AnswerRefused(TransferData& d) {
    ClearResults();
    try {
        if (CatalogueSize(d.Size)) CapShellNozzlesAt(d, d.Size);
        CopyResults(d);
        Construction(d);
    } catch (const RunTimeError&) {
    }
}

// The route, the prepared values and the one decision on them; then, for a duty they describe,
// the start of a temperature rating and the working values. A refused duty keeps the host's
// construction inputs for its answer and reads no other value.
void RefrigerantDutyDriver::Prepare(TransferData& d) {
    // The route is decided once, and with it what a rating solves for: the capacity where the
    // saturation temperature is given, else the saturation temperature. What a rating solves for,
    // left in the input, the duty decision sets aside (PrepareDuty).
    route_ = DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates);
    temperatureRating_ = route_ == DutyRoute::Rating && !SaturationTemperatureGiven(d);
    const PreparedDuty prepared =
        PrepareDuty(kind_, route_, [&] { HeatBalance(); }, [&] { return HeatPerKgBetweenGivenStates(d); });
    accepted_ = prepared.described;
    passes_ = d.PlateNumberOfPasses;
    plateNozzleDn_ = PlateNozzleDn(d.Size);
    d.PlateDnInlet = plateNozzleDn_;
    if (accepted_) PrepareWorkingValues(d);
}

// A saturation temperature that cannot be read as a number is none: the decision refuses it.
bool RefrigerantDutyDriver::SaturationTemperatureGiven(TransferData& d) {
    try {
        return IsGiven(Num(SaturationTemperature(d)));
    } catch (const RunTimeError&) {
        return false;
    }
}

// The working values of a duty the values describe. A capacity rating solves for the plate
// temperature that the host did not give as the one it works from: that end is no working value.
void RefrigerantDutyDriver::PrepareWorkingValues(TransferData& d) {
    ValueCell& saturation = SaturationTemperature(d);
    if (temperatureRating_) saturation = SaturationNextToThePlate(kind_, Num(d.PlateOutletTemp));
    // Every route states the plate flow it works from as the preparation holds it: as the host gave
    // it, or as the heat balance completed it from the capacity and both plate temperatures (the
    // flow a design and a saturation-temperature rating compute with, which a given one agrees
    // with within its printed digits: the duty decision holds it to them).
    statedPlateFlow_ = d.PlateFlowRate;

    plateInlet_ = d.PlateInletTemp;
    plateOutlet_ = d.PlateOutletTemp;
    if (route_ == DutyRoute::Rating && !temperatureRating_) {
        ratedEnd_ = CapacityRatingSolvesFor(Run().TransferAsRead);
        (ratedEnd_ == RatedPlateEnd::Outlet ? plateOutlet_ : plateInlet_) = MissingValue;
    }
    d.ShellEvaporatorSuperheat = 0;
    arrangement_ = ConnectionArrangement(d);
    inlets_ = d.ShellNumberOfInlets;
    fouling_ = d.FoulingFactor;
    medium_ = ShellMedium();
    PrepareRefrigerantSide(d);
}

// Solves by route: 0 designs, 2 rates a plate count below 10000, anything else selects. For a
// result, the refrigerant nozzles the route leaves to be chosen after its solver are chosen by
// velocity from the solver's refrigerant flow (as the duty says: NozzlesChosenAfterSolver).
void RefrigerantDutyDriver::Solve(TransferData& d) {
    ++Run().SolverRuns;
    switch (route_) {
        case DutyRoute::Design: Design(d); break;
        case DutyRoute::Rating:
            if (temperatureRating_) {
                RateSaturationTemperature(d);
            } else {
                RateCapacity(d);
            }
            break;
        case DutyRoute::Selection:
        case DutyRoute::None: Select(d); break;
    }
    if (!HasResult()) return;
    const ValueCell inletDn = d.ShellDnInlet, outletDn = d.ShellDnOutlet;
    SelectRefrigerantNozzles(d, NozzlesChosenAfterSolver());
    // A unit whose shell nozzles its construction cannot place names nothing the program would
    // rate or design again (a vapour nozzle of DN 800 or 1000 chosen at size 14, for which the
    // construction sheets list no pipe; nozzles whose minimum exceeds the size's largest pack).
    // The answer without a result states the nozzles as they were before the choice, which it
    // gives back, and the construction minimum of those.
    if (!ShellNozzleSetsBuildable(d.Size, d.Application, true)) {
        d.ShellDnInlet = inletDn;
        d.ShellDnOutlet = outletDn;
        ClearResults();
        d.PlateNumberOfPlates = 0;
    }
}

// The results into the transfer data: the duty in kW (as given, or as found: AnswerCapacity), the
// solver's results, the plate flow it worked from, the refrigerant flow a design or selection was
// given, the type designation and, for a result, the nozzle volume flows [m³/s] (without an
// exchanger there is no flow through its nozzles, and the refrigerant's properties are not asked
// at a saturation temperature that may be missing).
void RefrigerantDutyDriver::CopyResults(TransferData& d) {
    const bool result = HasResult();
    // The duty [W] of a result; an answer without one reads none (a refused capacity may not even
    // be a number).
    const double duty = result ? Num(d.Capacity) : 0;
    const bool capacityRating = route_ == DutyRoute::Rating && !temperatureRating_;
    if (result) d.Capacity = AnswerCapacity(kind_, capacityRating, duty);
    CopyRefrigerantResults(d, slots_, [&] { return result ? AnswerRefrigerantFlow(d, duty) : ValueCell(0); });
    if (result) {
        d.PlateFlowRate = statedPlateFlow_;
        // A design or a selection works from the refrigerant flow the host gave (the duty decision
        // holds it to the duty and the refrigerant's states), or from the one its heat balance
        // completed at the figure the answer states (duty_decision.h), and states that; a rating
        // solves for it.
        if (route_ != DutyRoute::Rating) {
            StateGivenValue(d, &TransferData::ShellFlowRate);
            const RunState& run = Run();
            if (run.CompletedByBalance[static_cast<std::size_t>(ElementNumberOf(d, d.ShellFlowRate))]) {
                d.ShellFlowRate = run.TransferPrepared.ShellFlowRate;
            }
        }
    }
    // The nozzles pass the flows as stated.
    StateCompletedDutyValues();
    SetDesignation(d);
    d.PlateInletNozzleFlow = 0;
    d.ShellInletNozzleFlow = 0;
    d.ShellOutletNozzleFlow = 0;
    if (result) SetNozzleFlows(d);
}

}  // namespace dravomant

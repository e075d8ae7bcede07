// The steps after the solver that the duty drivers share: the result vector copied into the
// transfer elements, the type designation, the nozzle volume flows and the closing checks of the
// run; the liquid/liquid and liquid/gas drivers share one set, the condenser and evaporator
// drivers another. Each driver keeps its own order and conditions.
#pragma once

#include <functional>

#include "base/value_cell.h"
#include "duties/common/duty_routes.h"
#include "duties/common/input_preparation.h"
#include "state/run_state.h"

namespace dravomant {

// Whether the answer states an exchanger: a plate count above 0 (and not the mark of a missing
// value).
bool AnswerHasResult(const TransferData& d);

// An answer without a result gives the host its own values back: every element of the duty's
// description (the process values, properties, construction inputs, Application and Operation;
// not the plate count, the plate-side nozzle or the results) that the input gave, with the value
// it gave in its own unit (also one a rating solves for, which the preparation set aside); one
// the input left out with the value the driver's preparation completed for it (a default, the
// heat balance; the capacity in kW), or left out where the preparation completed none. So no value a solver left on the way, no marker of a missing
// value and no conversion of a given one reaches such an answer. A failed automatic selection
// keeps the size 9999 that says so.
void GiveBackHostValues(DutyKind kind);

// A duty driver's frame: first the figures the duty forms only where it computes them are
// cleared, as an input without them has them (Min_Nb_of_Plates of every duty, the evaporator's
// demister velocities), so that none the input held reaches the answer; then `compute`
// (preparation, solver, results, construction) runs; a run-time error ends it and records
// message 1 with the error's description. An answer without a result then gives the host's
// values back (GiveBackHostValues), and `checks` (the closing tests for errors 103 to 105) run
// on the answer, unless a run-time error ended `compute`; on an answer without a result they hold
// the values a rating set aside (Run().SetAsideByRating) as not given, since it worked without
// them, though the answer gives them back as the host wrote them. A result takes back the 103 that
// candidates of an automatic selection recorded on the way to it, also where a run-time error
// ended the duty after the result was found. Every answer states the values the heat
// balance completed as it states a value it computed (StateCompletedDutyValues).
void AnswerDuty(DutyKind kind, const std::function<void()>& compute, const std::function<void()>& checks);

// The temperatures and flows that the heat balance completed (Run().CompletedByBalance), as an
// answer states a value it computed (stated_values.h: 0.01 K; 0.01 kg/s, to two significant
// digits below 0.1 kg/s): a rating's still unrounded as its solver computed with them; a design's
// or a selection's are at those figures already, since it computes with them so (PrepareDuty runs
// this on its completed values), and rounding again changes nothing; nor does it change a
// completed value a solver replaced (a two-stream rating's solved one, which the rating notes as
// completed no longer: StoreSinglePhaseRatingResults). AnswerDuty runs it on every answer,
// with a result or without; the drivers run it before they form the nozzle volume flows, which are
// those of the flows stated.
void StateCompletedDutyValues();

// The capacity [kW] an answer with a result states for the duty it computed with or found
// [W]: as the host gave it where the route computes from it (solvedFor false: a design, a
// selection, a saturation-temperature rating; a design given 10.5 kW states 10.5), else as it
// states a capacity it computed (StatedCapacityKw: whole kW, to two significant digits below
// 10 kW; the liquid/gas duty's to the watt).
ValueCell AnswerCapacity(DutyKind kind, bool solvedFor, double watts);

// The value as the host gave it, where it did: a flow a design computed with stated as given.
void StateGivenValue(TransferData& d, ValueCell TransferData::*value);

// Copies DutyResults 1 to 10 into the plate count, the two flows, the two pressure drops, the
// area, the mean temperature difference, the K value, the actual fouling and the extra capacity
// (as decimal text) of the transfer data.
void CopyLiquidResults();

// The liquid/liquid designation of the transfer data's size, plate type, plate count and pass
// counts, without blanks ("4TT-86/2/1").
void SetLiquidDesignation();

// Volume flows through the nozzles [m³/s] (NozzleVolumeFlow), of the flows as the answer states
// them (StateCompletedDutyValues first): the plate flow over the plate density; each shell nozzle
// is credited with the whole shell-side flow at the shell density. A zero density raises
// (division by zero).
void SetLiquidNozzleFlows();

// The list a duty prices its exchanger from: the standard list, the standard list with the 1.08
// factor, or the evaporator variant's own list (which has no factor).
enum class PriceList { Standard, WithFactor, EvaporatorVariant };

// List_Price of the answer: the price of the exchanger `d` states (its size, plate count and
// shell nozzles; ComputeListPrice, ComputeVariantListPrice) on `list`, rounded to whole units
// (halves to even). A list without an entry for the size (14 among them) raises a run-time
// error and leaves the price as it was: each duty decides what that failure means where it
// calls this.
void StateListPrice(TransferData& d, PriceList list);

// The answer of a liquid/liquid or liquid/gas duty that its values do not describe: no solver
// ran, so no plates, the designation of none, no nozzle flows and the price of no plates (0 where
// the catalogue has none). Values that describe no duty may not even be numbers: what cannot be
// formed of them is left out, with no error of its own beside the refusal.
void AnswerRefusedLiquidDuty();

// The closing checks of the liquid/liquid and liquid/gas answers: error 104 for stated
// temperatures that do not describe one side cooling and the other warming, 103 when there are
// no plates, 105 when one stream's temperature change exceeds 0.95 of
// the difference of the two inlets (the outlet may not be attained), where all four are stated.
void RunLiquidEndChecks();

// End_Plate_No of an answer with a result: the connection arrangement the exchanger was designed
// or rated with (a plate side of several passes is connected as a Z arrangement, 2, whatever the
// input said; an automatic selection chooses its own). Without a result the input value stays.
void ReportDesignedConnection(TransferData& d, const ValueCell& arrangement);

// Error 103 says that the answer has no exchanger: a result takes back the 103 that candidates
// of an automatic selection recorded on the way to it.
void KeepNoResultErrorOnlyWithoutPlates(const TransferData& d);

// Where the condenser and evaporator solvers leave each result in the duty result vector.
struct RefrigerantResultSlots {
    int plates, plateFlow, refrigerantFlow, shellPressDrop, platePressDrop;
    int actualFouling, area, meanTempDiff, kValue, extraCapacity;
    int rated, ratedPlateInlet, ratedPlateOutlet;
};

// A capacity rating's answer: the rated capacity [W] and the plate-side temperature it solved
// for [°C] (`solved`, CapacityRatingSolvesFor); the plate temperature it works from stays as given.
void CopyCapacityRating(TransferData& d, const RefrigerantResultSlots& slots, RatedPlateEnd solved);

// Min_Nb_of_Plates of an answer: the construction minimum of the shell nozzles it states at its
// size (ShellNozzleMinimum of Size, Number_of_inlets with DN_inlet and Number_of_outlets with
// DN_outlet). None (1E+35, left out of the answer) where that cannot be formed. An answer with a
// result whose plate count lies below the minimum records error 102 with the minimum: "Minimum
// number of plates less than construction requirement ( 36)". The drivers call it after the last
// change to the shell nozzles: the condenser's for every answer, the others' for a result.
void StateShellNozzleMinimum(TransferData& d);

// Copies the solver's results into the transfer data in the order plates, plate flow,
// refrigerant flow (the value `refrigerantFlow()` gives, evaluated in its place), shell and
// plate pressure drops, actual fouling, area, mean temperature difference, K value and extra
// capacity. An error of `refrigerantFlow()` leaves the later fields as they were.
template <class RefrigerantFlow>
void CopyRefrigerantResults(TransferData& d, const RefrigerantResultSlots& slots, RefrigerantFlow&& refrigerantFlow) {
    d.PlateNumberOfPlates = DutyResult(slots.plates);
    d.PlateFlowRate = DutyResult(slots.plateFlow);
    d.ShellFlowRate = refrigerantFlow();
    d.ShellPressDrop = DutyResult(slots.shellPressDrop);
    d.PlatePressDrop = DutyResult(slots.platePressDrop);
    d.ActualFoulingFactor = DutyResult(slots.actualFouling);
    d.HeatTransferArea = DutyResult(slots.area);
    d.LogaritmicMeanT = DutyResult(slots.meanTempDiff);
    d.KValue = DutyResult(slots.kValue);
    d.ExtraCapacity = DutyResult(slots.extraCapacity);
}

// A nozzle's volume flow [m³/s] as an answer states it: the mass flow the answer states [kg/s]
// over the density [kg/m³], 6 decimals (halves to even; a positive flow that these state as 0
// to two significant digits, StatedFigure), never written as "-0". A zero density raises
// (division by zero).
ValueCell NozzleVolumeFlow(double massFlow, double density);
// The same of a vapour from its specific volume [m³/kg]: mass flow × specific volume.
ValueCell VapourNozzleFlow(double massFlow, double specificVolume);

}  // namespace dravomant

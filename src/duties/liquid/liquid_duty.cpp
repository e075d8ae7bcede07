// The liquid/liquid duty driver (Application 1): completes the duty by the heat balance, routes
// on Operation to the design, the automatic selection or the rating, and turns the solvers'
// result vector into the transfer elements with designation, nozzle flows, list price and errors.
#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "construction/nozzles.h"
#include "duties/common/duty_decision.h"
#include "duties/common/duty_routes.h"
#include "duties/common/heat_balance.h"
#include "duties/common/input_preparation.h"
#include "duties/common/output_steps.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/single_phase_rating.h"
#include "duties/duty_drivers.h"
#include "duties/liquid/liquid_design.h"
#include "duties/liquid/liquid_rating.h"
#include "duties/liquid/liquid_selection.h"
#include "state/run_state.h"
#include "thermal/plate_geometry.h"

namespace dravomant {

namespace {

// The driver's working values: the route, whether the values describe a duty, and the three
// values it hands the solvers besides the transfer data.
struct LiquidWork {
    DutyRoute route = DutyRoute::Design;
    bool accepted = false;
    ValueCell arrangement;          // plate-side connection (a multi-pass plate side is a Z, 2)
    ValueCell shellNozzleDiameter;  // bore of the shell inlet nozzle as capped [m], set by the solver
    ValueCell doubledInlets;        // twice the number of shell inlets
};

// The route, the prepared values and the decision on them, the plate nozzle and, for a duty the
// values describe, the solvers' construction values (the bore of the shell inlet is the solver's,
// taken from the nozzle as it caps it at the size it computes).
void PrepareLiquid(TransferData& d, LiquidWork& w) {
    const PreparedDuty prepared = PrepareDuty(DutyKind::Liquid, LiquidHeatBalance);
    w.route = prepared.route;
    w.accepted = prepared.described;
    d.PlateDnInlet = PlateNozzleDn(d.Size);
    if (!w.accepted) return;
    w.arrangement = ConnectionArrangement(d);
    w.doubledInlets = Checked(2 * Num(d.ShellNumberOfInlets));
    Run().ShellInnerDiameter = SelectShellDiameter(2, d.Size, 1, 2, "1");
}

// Solves by route: 0 designs, 1 selects automatically, every other Operation rates.
void SolveLiquid(TransferData& d, LiquidWork& w) {
    ++Run().SolverRuns;
    LiquidDutyCells duty = LiquidDutyCellsOf(d, w.arrangement, w.shellNozzleDiameter, w.doubledInlets);
    switch (w.route) {
        case DutyRoute::Design: LiquidDesign(duty); break;
        case DutyRoute::Selection:
            d.PlateNumberOfPlates = LiquidAutoSelect(duty);
            // The plate nozzle of the chosen size, as its design states it.
            if (AnswerHasResult(d)) d.PlateDnInlet = PlateNozzleDn(d.Size);
            break;
        case DutyRoute::Rating:
        case DutyRoute::None: LiquidRating(PerfCase(), duty); break;
    }
}

// The list price has no entry for some sizes (14): that failure is reported as error 101, and
// the duty's checks still run.
void SetListPrice(TransferData& d) {
    try {
        StateListPrice(d, PriceList::Standard);
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
}

// The results into the transfer data: the duty (a design's as given or completed, a rating's
// rated one: AnswerCapacity), the solver's results, a design's flows as the host gave them, the
// connection, the designation, the nozzle volume flows [m³/s], the construction minimum of the
// shell nozzles of a result (error 102 where its pack is shorter) and the list price.
void CopyLiquidDutyResults(TransferData& d, const LiquidWork& w) {
    const bool rated = w.route == DutyRoute::Rating || w.route == DutyRoute::None;
    // An answer without a result states the capacity the host gave or the balance completed
    // (GiveBackHostValues), whatever size the host's streams give it.
    if (Num(DutyResult(kSlotPlates)) > 0) {
        const double watts = rated ? Num(DutyResult(kSlotCapacity)) : Num(d.Capacity);
        d.Capacity = AnswerCapacity(DutyKind::Liquid, rated, watts);
    }
    CopyLiquidResults();
    // A design or a selection computes with the flows the duty fixes over both temperatures of
    // each stream, which agree with the flows the host gave within their printed digits.
    if (!rated) {
        StateGivenValue(d, &TransferData::PlateFlowRate);
        StateGivenValue(d, &TransferData::ShellFlowRate);
    }
    ReportDesignedConnection(d, w.arrangement);
    SetLiquidDesignation();
    if (AnswerHasResult(d)) {
        SetLiquidNozzleFlows();
        StateShellNozzleMinimum(d);
    } else {
        d.PlateInletNozzleFlow = 0;
        d.ShellInletNozzleFlow = 0;
        d.ShellOutletNozzleFlow = 0;
    }
    SetListPrice(d);
}

}  // namespace

void RunLiquidDuty() {
    AnswerDuty(
        DutyKind::Liquid,
        [] {
            TransferData& d = Run().Transfer;
            LiquidWork w;
            ApplyInputDefaults();
            PrepareLiquid(d, w);
            if (!w.accepted) return AnswerRefusedLiquidDuty();
            SolveLiquid(d, w);
            CopyLiquidDutyResults(d, w);
        },
        RunLiquidEndChecks);
}

}  // namespace dravomant

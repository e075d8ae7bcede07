// The liquid/gas duty driver (Application 4): liquid in the plate channels, gas on the shell
// side. Completes the duty by the heat balance, designs (Operation 0) or rates (any other
// Operation) the exchanger, and turns the solver's result vector into the transfer elements with
// designation, nozzle flows, list price and errors.
// Size 2 has no liquid/gas calculation.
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
#include "duties/liquid_gas/liquid_gas_design.h"
#include "duties/liquid_gas/liquid_gas_rating.h"
#include "state/run_state.h"
#include "thermal/plate_geometry.h"

namespace dravomant {

namespace {

// The size without a liquid/gas calculation.
constexpr double kSizeWithoutGasDuty = 2;

// The driver's working values: the route, whether the values describe a duty, and the values it
// hands the solvers besides the transfer data.
struct LiquidGasWork {
    DutyRoute route = DutyRoute::Design;
    bool accepted = false;
    ValueCell arrangement;          // plate-side connection (a multi-pass plate side is a Z, 2)
    ValueCell shellNozzleDiameter;  // bore of the shell inlet nozzle as capped [m], set by the solver
    ValueCell doubledInlets;        // twice the number of shell inlets
    bool shellDiameterKnown = false;
    // The rating takes its pressure drops without limits.
    ValueCell noPlateLimit = MissingValue;
    ValueCell noShellLimit = MissingValue;
};

// The solvers' construction values and the shell's inner diameter [m], which the gas side
// needs: sizes 9 and 14 have none. The bore of the shell inlet is the solver's, taken from the
// nozzle as it caps it at the size.
void PrepareLiquidGasConstruction(TransferData& d, LiquidGasWork& w) {
    w.arrangement = ConnectionArrangement(d);
    w.doubledInlets = Checked(2 * Num(d.ShellNumberOfInlets));
    const ValueCell shellDiameterMm = ShellInnerDiameterMm(d.Size);
    w.shellDiameterKnown = !shellDiameterMm.IsEmpty();
    Run().ShellInnerDiameter = Num(shellDiameterMm) / kMmPerM;
}

// Designs (Operation 0) or rates. Without a shell diameter the gap between plate pack and shell, through which the gas
// bypasses the pack, is unknown: no result.
void SolveLiquidGas(TransferData& d, LiquidGasWork& w) {
    if (!w.shellDiameterKnown) return ClearLiquidResults(kSlotCapacity);
    ++Run().SolverRuns;
    const ValueCell& shellDiameter = Run().ShellInnerDiameter;
    if (w.route == DutyRoute::Design) {
        LiquidDutyCells duty = LiquidDutyCellsOf(d, w.arrangement, w.shellNozzleDiameter, w.doubledInlets);
        LiquidGasDesign(duty, shellDiameter);
    } else {
        LiquidDutyCells duty = LiquidDutyCellsOf(d, w.arrangement, w.shellNozzleDiameter, w.doubledInlets,
                                                 w.noPlateLimit, w.noShellLimit);
        LiquidGasRating(duty, shellDiameter);
    }
}

// The results into the transfer data: a rating's outlets, the solver's results (a design's flows
// as the host gave them), the connection, the capacity [kW] (the design's duty as given or
// completed, the rated one: AnswerCapacity), the designation, the
// nozzle volume flows (each shell nozzle credited with the whole gas flow at the given gas
// density), the construction minimum of the shell nozzles of a result (error 102 where its pack
// is shorter) and the list price.
void CopyLiquidGasResults(TransferData& d, const LiquidGasWork& w) {
    const bool result = Num(DutyResult(kSlotPlates)) > 0;
    if (result && w.route != DutyRoute::Design) {
        d.ShellOutletTemp = DutyResult(kSlotShellOutletTemp);
        d.PlateOutletTemp = DutyResult(kSlotPlateOutletTemp);
    }
    CopyLiquidResults();
    const bool rated = w.route != DutyRoute::Design;
    if (!rated) {
        StateGivenValue(d, &TransferData::PlateFlowRate);
        StateGivenValue(d, &TransferData::ShellFlowRate);
    }
    ReportDesignedConnection(d, w.arrangement);
    if (result) d.Capacity = AnswerCapacity(DutyKind::LiquidGas, rated, Num(DutyResult(kSlotCapacity)));
    SetLiquidDesignation();
    if (result) {
        SetLiquidNozzleFlows();
        StateShellNozzleMinimum(d);
    } else {
        d.PlateInletNozzleFlow = 0;
        d.ShellInletNozzleFlow = 0;
        d.ShellOutletNozzleFlow = 0;
    }
    // A size without a price raises: the duty ends there with error 101.
    StateListPrice(d, PriceList::Standard);
}

}  // namespace

void RunLiquidGasDuty() {
    // Size 2 computes nothing and records no error beyond a refusal of its values; its answer
    // gives the host's values back.
    bool sizeWithoutDuty = false;
    AnswerDuty(
        DutyKind::LiquidGas,
        [&] {
            TransferData& d = Run().Transfer;
            LiquidGasWork w;
            ApplyInputDefaults();
            const DutyRoute route = DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates);
            const PreparedDuty prepared = PrepareDuty(DutyKind::LiquidGas, route, LiquidHeatBalance);
            w.route = prepared.route;
            w.accepted = prepared.described;
            if (Num(d.Size) == kSizeWithoutGasDuty) {
                // No exchanger: the answer states no plate count a host could take for one.
                sizeWithoutDuty = true;
                if (IsGiven(Num(d.PlateNumberOfPlates)) && Num(d.PlateNumberOfPlates) > 0) d.PlateNumberOfPlates = 0;
                return;
            }
            // Every answer of an exchanger size states its plate nozzle, a refused one too.
            d.PlateDnInlet = PlateNozzleDn(d.Size);
            if (!w.accepted) return AnswerRefusedLiquidDuty();
            PrepareLiquidGasConstruction(d, w);
            SolveLiquidGas(d, w);
            CopyLiquidGasResults(d, w);
        },
        [&] {
            if (!sizeWithoutDuty) RunLiquidEndChecks();
        });
}

}  // namespace dravomant

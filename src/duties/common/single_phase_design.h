// One design of two single-phase streams, for the liquid/liquid and the liquid/gas duty: what every
// trial of one design shares, what a trial at one plate count yields, the search for the count the
// design states and the answer it states of that count. The two duties differ in the film of the
// shell side, in their pressure drops (which a trial forms, and which it may leave unformed in the
// search), in their mean temperature difference and in the result slots they clear and round;
// those stay in each duty's own file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/value_cell.h"
#include "duties/common/search_pressure_drops.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "thermal/channel_film.h"

namespace dravomant {

// The smallest plate pack a design's search starts from.
inline constexpr double kFewestDesignPlates = 20;

// What every trial of one design shares: the exchanger as the design computes it, the duty, the
// flows the answer states and the mean temperature difference, none of which changes with the
// plate count. In the liquid/gas duty the shell side carries the gas.
struct SinglePhaseDesignBasis {
    LiquidDutyCells& duty;
    SearchPressureDrops& drops;
    ChannelGeometry geometry;
    double requiredDuty;   // Q [W]
    double plateFlow;      // kg/s that the duty needs on the plate side
    double shellFlow;      // kg/s on the shell side
    double meanTempDiff;   // ΔTm [K]
    double platePasses;
    double shellPasses;
    double foulingFactor;  // m²·K/W
    LiquidProperties plate;
    LiquidProperties shell;
};

// The steps of a design before its first trial, in this order: the shell nozzles capped at the
// size and the bore of the capped inlet taken (CapLiquidShellNozzles, which sets MinNbOfPlates),
// the channel geometry of the size and the run's Nusselt and friction coefficients of the size and
// plate type loaded; then the basis: duty.capacity [W], the passes, the flows the answer states
// (FlowForDuty: as given, or as the heat balance completed them from the duty), the mean
// temperature difference by the duty's own rule, meanTempDiff(duty) [K], the fouling factor and
// both sides' properties. Writes LogaritmicMeanT. Run-time errors reach the caller.
SinglePhaseDesignBasis PrepareSinglePhaseDesign(LiquidDutyCells& duty, SearchPressureDrops& drops,
                                                double (*meanTempDiff)(LiquidDutyCells&));

// What a trial is run for: the search needs only pass or fail, so a trial may leave unformed what
// cannot change that (each duty says what); the reported trial forms every value.
enum class TrialUse : std::uint8_t { Search, Report };

// The values of one design trial at a plate count.
struct SinglePhaseDesignTrial {
    double overall;            // U [W/(m²·K)]
    double overallClean;       // U without fouling [W/(m²·K)]
    double transferable;       // Q_t = ΔTm·A·U [W]
    ValueCell platePressDrop;  // kPa; empty when the model failed or the trial left it unformed
    ValueCell shellPressDrop;  // kPa (the gas's in the liquid/gas duty); empty likewise
    bool passes;               // Q_t ≥ Q and both drops formed and within their limits
};

// The trial of a duty's design at a plate count.
using SinglePhaseDesignTrialRun = std::function<SinglePhaseDesignTrial(double plates, TrialUse use)>;

// How a design's search ended: the count the design states and its trial there, or no result.
struct SinglePhaseDesignCount {
    bool converged = false;        // the bisection converged (below plateCap)
    std::optional<double> plates;  // the count stated; nothing where there is none
    SinglePhaseDesignTrial reported{};
};

// The search of a design: the bisection (BisectPlateCount, up to plateCap) from
// kFewestDesignPlates to PlateCountBound of the size and arrangement on trial(N, Search).passes;
// the count found raised to a whole multiple of 2·max(plate passes, shell passes)
// (EqualPassMultiple) that passes too (EqualPassCount), so that every pass on either side takes
// the same number of plates; and that count's trial once more, trial(N, Report), which must pass
// in turn. No count where the bisection does not converge (converged false), where no raised count
// below the bound passes, or where the reported trial fails. Run-time errors reach the caller.
// Example: a size-3 pack (bound 342) with 1 plate pass and 2 shell passes whose counts from 57 up
// pass: the bisection finds 57, the multiple is 4, and the design states 60.
SinglePhaseDesignCount FindSinglePhaseDesignCount(const SinglePhaseDesignBasis& basis,
                                                  const SinglePhaseDesignTrialRun& trial,
                                                  double plateCap = kNoPlateCap);

// The answer a design states of its count `plates` from that count's reported trial: the area
// A = (N − 2·pp)·a [m²] (HeatTransferArea), K = Q/(ΔTm·A) [W/(m²·K)], the actual fouling
// R_f + 1/K − 1/U (ActualFouling) and the extra capacity (U0/K − 1)·100 (ExtraCapacityPercent),
// each held at 0 where it comes out below (a margin states none), into ActualFoulingFactor and
// ExtraCapacity; then slots 1 to 10 (StoreLiquidResults, the flows to 2 decimals, slots 4 and 6 to
// 9 rounded as `rounding` says). Raises RunTimeError (no result) for a nozzle volume flow or a
// figure that the answer cannot state.
void StoreSinglePhaseDesignResults(const SinglePhaseDesignBasis& basis, double plates,
                                   const SinglePhaseDesignTrial& reported, ResultRounding rounding);

}  // namespace dravomant

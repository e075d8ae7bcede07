// What the liquid/liquid solvers (design, rating, automatic selection) share: the cells they
// work on, the layout of their result vector, the hot and cold view of the two sides, the flow a
// side needs for a duty, the pressure-drop unit and limit test, and the construction steps every
// solver runs first (shell nozzle cap, minimum plate count, plate limit). The liquid/gas solvers
// take the same cells and report in the same result layout. The margins a result states (actual
// fouling, extra capacity) are formed here for every duty.
#pragma once

#include <optional>

#include "duties/common/duty_routes.h"
#include "thermal/channel_film.h"
#include "state/run_state.h"
#include "base/value_cell.h"

namespace dravomant {

// One side of a liquid/liquid exchanger, as cells in the caller's keeping.
struct LiquidSideCells {
    ValueCell& flow;          // kg/s
    ValueCell& inletTemp;     // °C
    ValueCell& outletTemp;    // °C
    ValueCell& passes;
    ValueCell& viscosity;     // Pa·s
    ValueCell& density;       // kg/m³
    ValueCell& specificHeat;  // J/(kg·K)
    ValueCell& conductivity;  // W/(m·K)
    ValueCell& maxPressDrop;  // kPa (design only)
};

// The argument list of the liquid/liquid solvers. The driver hands over the run-state fields,
// so what a solver writes back (solved temperatures and flows, the raised plate count, the
// chosen size, passes and plate type, the connection arrangement) lands in the run state.
struct LiquidDutyCells {
    ValueCell& capacity;       // required duty [W] (design and selection)
    ValueCell& size;
    ValueCell& plateType;
    ValueCell& plates;         // plate count to rate (rating)
    ValueCell& foulingFactor;  // m²·K/W
    LiquidSideCells plate;
    LiquidSideCells shell;
    ValueCell& arrangement;          // plate-side connection: 1 U, 2 Z, other split flow
    ValueCell& shellNozzleDiameter;  // bore of the shell inlet nozzle as capped [m]; the solver sets it
    ValueCell& doubledInlets;        // twice the number of shell inlets
};

// The run-state fields as the driver hands them to the solvers, with the driver's own three
// values for the arrangement, the shell nozzle bore (which the solver sets) and the doubled inlet
// count.
LiquidDutyCells LiquidDutyCellsOf(TransferData& transfer, ValueCell& arrangement,
                                  ValueCell& shellNozzleDiameter, ValueCell& doubledInlets);
// The same with the caller's own pressure-drop limits [kPa] in place of the run state's (a
// rating that takes its drops without limits hands over two cells holding the missing value).
LiquidDutyCells LiquidDutyCellsOf(TransferData& transfer, ValueCell& arrangement,
                                  ValueCell& shellNozzleDiameter, ValueCell& doubledInlets,
                                  ValueCell& plateMaxPressDrop, ValueCell& shellMaxPressDrop);

LiquidProperties PropertiesOf(const LiquidSideCells& side);

// Mass flow [kg/s] with which a stream carries the duty Q [W]: knownFlow where it is given (the
// host's, or the heat balance's completion from the duty and the stream's temperatures: a design
// computes with the flows the answer states), else the one that carries the duty over its
// temperature change [°C], specificHeat [J/(kg·K)]:
//   m = Q / (cp·|T_in − T_out|).
// Throws RunTimeError (division by zero) for equal temperatures or a specific heat of 0 where it
// computes one.
double FlowForDuty(double duty, double knownFlow, double specificHeat, double inletTemp, double outletTemp);
// The same for a liquid/liquid or liquid/gas side: its flow, specific heat and temperatures.
double FlowForDuty(double duty, const LiquidSideCells& side);

// A pressure drop of the pressure-drop models [Pa] in kPa; the empty cell of a failed model
// stays empty.
ValueCell PressDropInKPa(const ValueCell& pascal);

// Whether a pressure drop [kPa] was computed and is within the side's limit [kPa].
bool PressDropWithinLimit(const ValueCell& dropKPa, const ValueCell& limitKPa);

// Slots of DutyResults that the liquid/liquid and liquid/gas solvers fill. A solver reports no
// result by plate count 0 in slot 1.
// The flows, pressure drops, mean difference and K-value are stated figures (StatedFigure): a
// positive one that the rounding named would state as 0 is held to two significant digits (a
// result's area, at least two plates of the smallest size, 0.064 m², never rounds to 0). The
// actual fouling and the extra capacity are margins, rounded as named: 0 says there is none.
enum LiquidResultSlot : int {
    kSlotPlates = 1,           // number of plates, whole
    kSlotPlateFlow = 2,        // kg/s, 2 decimals
    kSlotShellFlow = 3,        // kg/s, 2 decimals
    kSlotPlatePressDrop = 4,   // kPa: 2 decimals in the liquid/liquid duty, 1 in the liquid/gas duty
    kSlotShellPressDrop = 5,   // kPa, 2 decimals
    kSlotArea = 6,             // m², 1 decimal
    kSlotMeanTempDiff = 7,     // K, 1 decimal (two significant digits below 0.05 K: StatedMeanTempDiff)
    kSlotKValue = 8,           // W/(m²·K), whole
    kSlotActualFouling = 9,    // m²·K/W: 8 decimals, 6 in a liquid/gas rating (ResultRounding)
    kSlotExtraCapacity = 10,   // %, whole
    kSlotShellOutletTemp = 11, // °C (liquid/gas rating)
    kSlotPlateOutletTemp = 12, // °C (liquid/gas rating)
    kSlotCapacity = 13,        // W: a liquid/gas answer's to the watt, a liquid/liquid rating's as found
};

// The values of slots 1 to 10, unrounded; in the liquid/gas duty the shell side carries the gas.
struct LiquidResults {
    double plates;
    double plateFlow, shellFlow;            // kg/s
    double platePressDrop, shellPressDrop;  // kPa
    double area;                            // m²
    double meanTempDiff;                    // K
    double kValue;                          // W/(m²·K)
    double actualFouling;                   // m²·K/W
    double extraCapacity;                   // %
};

// How slots 2 and 3 take the two flows: each rounded as an answer states a flow (StatedFlowValue:
// to 0.01 kg/s, to two significant digits below 0.1 kg/s), the flows a design sizes for its
// duty; or as a rating states them (a flow the host gave as given, a solved one already rounded).
enum class FlowSlots { RoundedToStatedFlow, AsStated };

// How a duty rounds slots 4 and 6 to 9. The liquid/liquid duty: the plate-side drop to 2
// decimals, the area and ΔTm to 1, K whole, the actual fouling to 8, halves to even. The
// liquid/gas design: the same with the plate-side drop to 1 decimal. The liquid/gas rating: the
// plate-side drop to 1 decimal (halves to even), the area and ΔTm to 1, K whole and the actual
// fouling to 6, halves up.
enum class ResultRounding { LiquidLiquid, LiquidGasDesign, LiquidGasRating };

// Writes slots 1 to 10: the plates as they are, the flows as `flows` says, the shell-side drop to
// 2 decimals and the extra capacity whole (halves to even), slots 4 and 6 to 9 as `rounding` says.
// A figure that an answer cannot state raises (no result).
void StoreLiquidResults(const LiquidResults& results, ResultRounding rounding = ResultRounding::LiquidLiquid,
                        FlowSlots flows = FlowSlots::RoundedToStatedFlow);

// The margins a result states of a unit that carries its duty Q [W] over its mean temperature
// difference ΔTm [K] and heat-transfer area A [m²] with the K-value K = Q/(ΔTm·A) [W/(m²·K)]:
// how much fouling the unit takes in the end, and how much more than the duty it transfers clean.
// Each may come out below 0 (a unit that needs more than it has); a duty that states no negative
// margin holds it at 0 itself. Throws RunTimeError (division by zero, overflow) for a K-value, a
// coefficient or a film of 0, or a result beyond a double.

// Actual fouling factor [m²·K/W] from the overall coefficient U [W/(m²·K)] at the asked fouling
// factor R_f [m²·K/W]: the fouling the unit can carry beyond R_f and still transfer with K,
//   R_f,act = R_f + 1/K − 1/U.
// The liquid/liquid and liquid/gas designs and ratings form it so.
// Example: R_f = 0.0001, K = 1600, U = 2000: 0.0001 + 0.000625 − 0.0005 = 0.000225 m²·K/W.
double ActualFouling(double foulingFactor, double kValue, double overall);

// Actual fouling factor [m²·K/W] from the film coefficients [W/(m²·K)] of the shell side α_s (the
// refrigerant's) and of the plate side α_p: what 1/K leaves beyond the films and the wall,
//   R_f,act = 1/K − 1/α_s − 1/α_p − R_wall.
// The same quantity as ActualFouling, formed in the order the condenser and evaporator results
// state it. Example: K = 1000, α_s = 5000, α_p = 4000: 0.001 − 0.0002 − 0.00025 − 0.0007/33.7 =
// 0.00052923 m²·K/W.
double ActualFoulingFromFilms(double kValue, double shellFilm, double plateFilm);

// Extra capacity [%]: how much more the clean unit, with the overall coefficient without fouling
// U0 [W/(m²·K)], transfers than the duty,
//   (U0/K − 1)·100.
// Example: U0 = 2000, K = 1600: 25 %.
double ExtraCapacityPercent(double overallClean, double kValue);

// A nozzle volume flow that an answer states (mass flow [kg/s] over the side's density [kg/m³])
// must be a stated figure too: a density of 1E-300 kg/m³ is no fluid, whatever its pressure
// drop. Raises RunTimeError (overflow, or division by zero for a density of 0) otherwise, so
// that the solver reports no result.
void RequireStatedVolumeFlow(double massFlow, const ValueCell& density);

// A pressure drop [kPa] that a result states of a positive flow [kg/s] must be positive: the drop
// grows with a power of the flow above 1, so one computed as 0 is a positive figure the arithmetic
// lost below the smallest double (the plate water of an evaporator duty of 1E-300 kW, 5E-302 kg/s),
// which no answer can state. Raises RunTimeError (overflow, as Stated does for a figure an answer
// cannot state), so that the solver reports no result.
void RequireStatedPressureDrop(double dropKPa, double flow);

// No result: slots 1 to lastSlot set to 0.
void ClearLiquidResults(int lastSlot);

// The plate count a rating of the duty rates: the given count raised to the construction minimum
// and to the next whole number, then by 1 up to the next whole multiple of the duty's multiple,
// stopping at `bound` (PlateCountBound: at the size's plate limit plus 2 no exchanger of the size
// is left to rate, and the counts the rounding climbs through stay few whatever the passes). The
// multiple: an even count (2) for the liquid/liquid and liquid/gas ratings; for the condenser
// the one that every pass of the cooling medium shares equally (EqualPassMultiple of `passes`,
// the plate-side passes); for the evaporator a whole count as it is (1: an odd count stays odd)
// and a fractional one at the next even number (2). Every rating rates this count, and the duty
// decision tests it against the size's plate limit and the pass counts. A count not given (1E+35)
// stays at or beyond the bound.
// Examples with bound 342: the liquid/liquid duty, 51 given against a minimum of 40: 52; the
// condenser, 25 given in three passes against 20: 30; the evaporator, 23 against 0: 23, 36.5: 38.
double RatedPlateCount(DutyKind kind, double given, double minimum, double passes, double bound);

// The largest plate count of the size plus 2: the upper end of the plate-count search and the
// count at which a solver has no result (132 for size 2, 652 for sizes 6 to 9, 2 for a size
// without a limit).
double PlateCountBound(const ValueCell& size, const ValueCell& arrangement);

// The most plates the size carries (its plate limit); no bound for a size without a limit.
double MostPlatesOfSize(const ValueCell& size, const ValueCell& arrangement);

// The largest pack a design of the size may reach, against which the pass counts of a design
// are tested: PlateCountBound, or no bound for a size without a plate limit (its solvers report
// no result for that reason).
double LargestDesignPack(const ValueCell& size, const ValueCell& arrangement);

// The shell nozzles of `d` capped at the largest shell nozzle of the size (MaxShellNozzleDn;
// both left empty for a size without one).
void CapShellNozzlesAt(TransferData& d, const ValueCell& size);

// The construction steps before every design and rating: the shell nozzles in the run state
// are capped at the largest shell nozzle of the size (CapShellNozzlesAt; a cap stays for later
// calls), and MinNbOfPlates is set to their construction minimum (ShellNozzleMinimum). Raises
// RunTimeError (type mismatch) where that cannot be formed, and run-time errors of the look-ups
// reach the caller.
void CapShellNozzlesAndSetMinPlates(const ValueCell& size);

// The construction steps of the liquid/liquid and liquid/gas solvers: CapShellNozzlesAndSetMinPlates
// at duty.size, then the bore of the shell inlet nozzle as capped into duty.shellNozzleDiameter
// [m], so that the shell side is computed with the nozzle the answer states (DN 150 given at
// size 2, whose largest is DN 100, is computed with DN 100's bore). Run-time errors reach the
// caller; a nozzle without a bore (DN 700 kept at size 14) gives a bore of 0, with which no
// shell-side pressure drop can be formed.
void CapLiquidShellNozzles(LiquidDutyCells& duty);

// A value that is given and above 0.
bool PositiveAndGiven(const ValueCell& cell);

// The four temperatures of two streams in counter flow [°C].
struct StreamTemperatures {
    double hotIn, hotOut, coldIn, coldOut;
};

// Mean temperature difference [K] of two streams in the exchanger: the counter-flow logarithmic
// mean of the end differences (hot inlet to cold outlet, hot outlet to cold inlet; LogMeanTempDiff,
// continuous down to the smallest duty a rating searches), times the
// correction factor where the two sides have different pass counts (unequalPasses). Nothing
// where the temperatures cannot belong to the exchanger: the hot stream not cooling, the cold one
// not warming, an end difference not positive, or a pass arrangement whose correction factor
// cannot be formed for them (it cannot reach those temperatures).
// Example: 80 → 60 against 20 → 40 in counter flow: 40 K.
std::optional<double> StreamsMeanTempDiff(const StreamTemperatures& t, bool unequalPasses);

// The hot-side rule of the liquid duties: Hot_side 2 means the shell side is hot; any other
// value, a missing one included, means the plate side is hot.
bool ShellSideIsHot(const ValueCell& hotSide);

// The hot and the cold one of a pair of things of the plate side and the shell side (their cells,
// values, properties), by the hot-side rule: every part of the duties with two single-phase
// streams maps its sides to the streams by this.
template <class Side>
struct HotAndCold {
    Side& hot;
    Side& cold;
};
template <class Side>
HotAndCold<Side> HotAndColdOf(const ValueCell& hotSide, Side& plate, Side& shell) {
    if (ShellSideIsHot(hotSide)) return {shell, plate};
    return {plate, shell};
}

}  // namespace dravomant

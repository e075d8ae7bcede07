// What the three evaporator solvers (design, evaporating-temperature rating, capacity rating)
// share: the cells they work on, the layout of their result vector, the preparation of one
// call, the boiling enhancement factor of the variant, the trial that evaluates one plate count
// at one evaporating temperature and duty, and the result step.
#pragma once

#include <initializer_list>

#include "properties/medium.h"
#include "thermal/boiling_side.h"
#include "thermal/channel_film.h"
#include "duties/common/refrigerant_plate_side.h"
#include "duties/common/search_pressure_drops.h"
#include "base/value_cell.h"

namespace dravomant {

// The argument list of the evaporator solvers, as cells in the caller's keeping. The driver
// hands over run-state fields and its own working copies, so what a solver writes back (the
// evaporating temperature capped for medium 1, completed plate temperatures, the actual fouling
// factor, the connection arrangement, the running capacity) lands where the driver expects it.
struct EvaporatorDutyCells {
    ValueCell& duty;            // Q [W]: required duty; the running capacity of a capacity rating
    ValueCell& size;
    ValueCell& plateType;
    ValueCell& passes;          // plate-side passes
    ValueCell& pressDropLimit;  // plate-side limit [kPa]; 1E+35 in the ratings
    ValueCell& evapTemp;        // Te [°C]
    ValueCell& superheat;       // vapour superheat at the outlet [K]
    ValueCell& plateInlet;      // °C
    ValueCell& plateOutlet;     // °C
    ValueCell& foulingFactor;   // asked [m²·K/W]; out: the actual fouling factor of the result
    MediumId& medium;          // refrigerant medium code
    ValueCell& viscosity;       // plate side [Pa·s]
    ValueCell& density;         // plate side [kg/m³]
    ValueCell& specificHeat;    // plate side [J/(kg·K)]
    ValueCell& conductivity;    // plate side [W/(m·K)]
    ValueCell& plateNozzleDn;   // DN of the plate-side nozzle
    ValueCell& arrangement;     // plate-side connection (1 U, 2 Z); out: 2 for two passes or more
    ValueCell& inlets;          // number of shell inlets
    int variant;                // 3 for the evaporator variant (Application 31), else 0
};

// Slots of DutyResults that the evaporator solvers fill; slots 10 and 11 stay unused.
// The flows, pressure drops, mean difference and K-value are stated figures (StatedFigure): a
// positive one that the rounding named would state as 0 is held to two significant digits (a
// result's area, at least two plates of the smallest size, 0.064 m², never rounds to 0). The
// actual fouling and the extra capacity are margins, rounded as named: 0 says there is none.
enum EvaporatorResultSlot : int {
    kEvapSlotPlates = 1,            // plates, whole
    kEvapSlotPlatePressDrop = 2,    // kPa, whole (halves up)
    kEvapSlotPlateFlow = 3,         // kg/s, as a stated flow (StatedFlowValue)
    kEvapSlotRefrigerantFlow = 4,   // kg/s, saturated liquid entering at Te, as a stated flow
    kEvapSlotShellPressDrop = 5,    // kPa, 1 decimal (halves up)
    kEvapSlotArea = 6,              // m², 1 decimal (halves up)
    kEvapSlotMeanTempDiff = 7,      // K, 1 decimal (halves up; StatedMeanTempDiff)
    kEvapSlotKValue = 8,            // W/(m²·K), whole (halves up)
    kEvapSlotActualFouling = 9,     // m²·K/W, 7 decimals (halves to even)
    kEvapSlotVapourVelocity = 12,   // m/s, all-vapour velocity per shell channel, not rounded
    kEvapSlotExtraCapacity = 13,    // %, whole (halves up)
    kEvapSlotRated = 14,            // temperature rating: Te [°C]; capacity rating: capacity [W]
    kEvapSlotRatedPlateInlet = 15,  // capacity rating: plate inlet [°C], 2 decimals
    kEvapSlotRatedPlateOutlet = 16, // capacity rating: plate outlet [°C], 2 decimals
};

// The refrigerant flow [kg/s] as result slot 4 states it, as every stated flow: 2 decimals (halves
// to even), to two significant digits below 0.1 kg/s (StatedFlowValue).
double EvaporatorSlotRefrigerantFlow(double refrigerantFlow);

// What one solver call prepares once, with the plate flow the solver sets.
struct EvaporatorBasis : RefrigerantPlateSide {
    double superheat = 0;    // K
    double enhancement = 0;  // boiling enhancement factor fe
};

// The plate side prepared for every evaporator solver (PrepareRefrigerantPlateSide) and the
// superheat; the plate flow and the enhancement factor are left 0 for the solver to set. Where
// the plate side gives nothing this throws UnusableEvaporatorInput. Other run-time errors reach
// the caller.
EvaporatorBasis PrepareEvaporator(EvaporatorDutyCells& duty);

// Logarithmic mean of the plate side's end differences to the evaporating temperature [K], both
// ends at Te itself (EvaporatorMeanTempDiff raises the outlet end by the shell-side drop):
// the logarithmic mean (LogMeanTempDiff) of d1 = |Tin − Te| and d2 = |Tout − Te|.
// Throws RunTimeError when one end difference is 0 and the other not.
double LmtdToEvaporatingTemperature(double plateInlet, double plateOutlet, double evapTemp);

// Boiling enhancement factor of the evaporator variant (variant 3) from the plain logarithmic
// mean L [K]; 1 for every other variant.
//   sizes below 4: 1;  sizes 4 to 7: f = 1.09154 + 0.0346537·L − 0.00976024·L², held between
//   0.6 and 1.2, fe = (1 + 1.8·f)/2;  any other size (9, 14): fe = (1 + 1.1)/2 = 1.05.
// Example: size 5, L = 5 K: f = 1.0208, fe = 1.4187.
double BoilingEnhancementFactor(int variant, const ValueCell& size, double plainLmtd);

// The quantities of one trial.
struct EvaporatorTrialState {
    double plateFilm = 0;        // α_p [W/(m²·K)]
    double boilingFilm = 0;      // α_b [W/(m²·K)]
    double refrigerantFlow = 0;  // m_r [kg/s]
    double shellDropPa = 0;      // two-phase pressure drop [Pa] (four times the model for medium 1)
    double meanTempDiff = 0;     // ΔT_m [K]
    double overall = 0;          // U with fouling [W/(m²·K)]; kept from before when ΔT_m <= 0
    double overallClean = 0;     // U0 without fouling; kept from before when ΔT_m <= 0
    double transferable = 0;     // Q_t [W]
    ValueCell platePressDrop;    // kPa; empty when its model failed or it was not asked
    // The refrigerant's saturated state at the evaporating temperature of the last trial: the
    // trials of one search at one evaporating temperature read it once.
    BoilingStateMemo saturated;
};

// One trial at `plates` plates, the evaporating temperature duty.evapTemp (which the boiling
// side may cap) and trialDuty [W]:
//   m_ch,p from the plate flow; the arrangement set to 2 for two passes or more; with
//   withPlateDrop the plate-side pressure drop of a liquid against duty.pressDropLimit;
//   α_b, m_r and Δp_s from the boiling side; α_p from the channel law;
//   ΔT_m = EvaporatorMeanTempDiff(Tin, Tout, Te, medium, Δp_s);
//   when ΔT_m > 0: U, U0 and Q_t = (N − 2·passes)·a·U·ΔT_m; otherwise Q_t = 0.
// Writes PlateNumberOfPlates (the trial count) and `state`. Run-time errors reach the caller.
// A design search passes its drops, which answer a repeated plate-side drop from memory.
void RunEvaporatorTrial(EvaporatorDutyCells& duty, const EvaporatorBasis& basis, double plates,
                        double trialDuty, bool withPlateDrop, EvaporatorTrialState& state,
                        SearchPressureDrops* drops = nullptr);

// The result step shared by the three solvers, from the last trial at `plates` and the duty
// trialDuty Q [W]: K = Q/(ΔT_m·a·(N − 2·passes)) when ΔT_m > 0; when K > 0 the actual fouling
// 1/K − 1/α_b − 1/α_p − R_wall (ActualFoulingFromFilms, never below 0) goes back into
// duty.foulingFactor and ExtraCapacity := (U0/K − 1)·100 (ExtraCapacityPercent); slots 1 to 9,
// 12 and 13. The vapour velocity of slot 12 is
// taken at duty.evapTemp as it stands. Run-time errors reach the caller.
void StoreEvaporatorResults(EvaporatorDutyCells& duty, const EvaporatorBasis& basis,
                            const EvaporatorTrialState& trial, double plates, double trialDuty);

// A solver input that is missing or not physical: the solver gives no result rather than one
// worked out from 1E+35 (the driver refuses such values before any solver runs).
struct UnusableEvaporatorInput : UnusableSolverInput {};

// Throws UnusableEvaporatorInput unless every value is given (below 1E+34): the duty, plate temperatures, evaporating temperature or plate flow a solver needs.
void RequireGivenEvaporatorInputs(std::initializer_list<double> values);

// Throws UnusableEvaporatorInput unless the duty to size or rate for [W] is positive: a duty of zero or less has no exchanger.
void RequirePositiveEvaporatorDuty(double duty);

// No result: slots 1 to lastSlot set to 0, and error 103 recorded unless Operation is 1
// (an automatic selection records nothing for a candidate that fails).
void FailEvaporatorSolver(int lastSlot);

}  // namespace dravomant

// The zone model of a condenser, shared by its design and its two ratings: the refrigerant
// passes a desuperheating, a condensing and a subcooling zone in series on the shell side while
// the cooling medium flows the other way through the plate channels. Here are the cells the
// condenser solvers work on, the layout of their result vector, the preparation of one call, the
// split of the duty and of the plate-side temperatures over the zones, the evaluation of one
// plate count (films, overall coefficients, area shares, transferable duty) and the result step.
#pragma once

#include <initializer_list>

#include "properties/medium.h"
#include "thermal/channel_film.h"
#include "duties/common/refrigerant_plate_side.h"
#include "duties/common/search_pressure_drops.h"
#include "base/value_cell.h"

namespace dravomant {

// The argument list of the condenser solvers, as cells in the caller's keeping. The driver hands
// over run-state fields and its own working copies, so what a solver writes back (the nudged
// vapour and subcooled temperatures, the condensing temperature of a rating, the running
// capacity, completed plate temperatures, the arrangement) lands where the driver expects it.
struct CondenserDutyCells {
    ValueCell& duty;            // Q [W]: required duty; the running capacity of a capacity rating
    ValueCell& size;
    ValueCell& passes;          // plate-side passes
    ValueCell& pressDropLimit;  // plate-side limit [kPa]; 1E+35 in the ratings
    ValueCell& vapourTemp;      // Tvap, vapour inlet [°C]
    ValueCell& condTemp;        // Tc [°C]
    ValueCell& subcooledTemp;   // Tsub, liquid outlet [°C]
    ValueCell& plateInlet;      // °C
    ValueCell& plateOutlet;     // °C
    ValueCell& foulingFactor;   // asked [m²·K/W]
    ValueCell& plateType;
    MediumId& medium;          // refrigerant medium code
    ValueCell& viscosity;       // plate side [Pa·s]
    ValueCell& density;         // plate side [kg/m³]
    ValueCell& specificHeat;    // plate side [J/(kg·K)]
    ValueCell& conductivity;    // plate side [W/(m·K)]
    ValueCell& plateNozzleDn;   // DN of the plate-side nozzle
    ValueCell& arrangement;     // plate-side connection (1 U, 2 Z); out: 2 for two passes or more
    ValueCell& inlets;          // number of shell inlets
};

// Slots of DutyResults that the condenser solvers fill; slots 10 and 11 stay unused.
// The flows, pressure drops, mean difference and K-value are stated figures (StatedFigure): a
// positive one that the rounding named would state as 0 is held to two significant digits (a
// result's area, at least two plates of the smallest size, 0.064 m², never rounds to 0). The
// actual fouling and the extra capacity are margins, rounded as named: 0 says there is none.
enum CondenserResultSlot : int {
    kCondSlotPlates = 1,             // plates, whole
    kCondSlotPlatePressDrop = 2,     // kPa, whole (halves up)
    kCondSlotPlateFlow = 3,          // kg/s, as a stated flow (StatedFlowValue)
    kCondSlotRefrigerantFlow = 4,    // kg/s, as a stated flow (StatedFlowValue)
    kCondSlotShellPressDrop = 5,     // kPa, 1 decimal (halves up)
    kCondSlotArea = 6,               // m², 1 decimal (halves up)
    kCondSlotMeanTempDiff = 7,       // K, zone-weighted, 2 decimals (halves to even; StatedMeanTempDiff)
    kCondSlotActualFouling = 8,      // m²·K/W, 6 decimals (halves up)
    kCondSlotKValue = 9,             // W/(m²·K), whole (halves to even)
    kCondSlotExtraCapacity = 12,     // %, whole (halves up)
    kCondSlotRated = 13,             // Tc [°C, 2 decimals] or capacity [W, as found] of a rating
    kCondSlotRatedPlateInlet = 14,   // capacity rating: plate inlet [°C], 2 decimals
    kCondSlotRatedPlateOutlet = 15,  // capacity rating: plate outlet [°C], 2 decimals
};

// The refrigerant flow [kg/s] as result slot 4 states it, as every stated flow: 2 decimals (halves
// to even), to two significant digits below 0.1 kg/s (StatedFlowValue).
double CondenserSlotRefrigerantFlow(double refrigerantFlow);

// A solver input that is missing or not physical: the solver gives no result rather than one
// worked out from 1E+35.
struct UnusableCondenserInput : UnusableSolverInput {};

// The plate side prepared for every condenser solver (PrepareRefrigerantPlateSide), the plate
// flow left 0 for the solver to set; where it gives nothing this throws UnusableCondenserInput.
// Other run-time errors reach the caller.
RefrigerantPlateSide PrepareCondenser(CondenserDutyCells& duty);

// Throws UnusableCondenserInput unless every value is given (below 1E+34).
void RequireGivenCondenserInputs(std::initializer_list<double> values);

// Throws UnusableCondenserInput unless the duty to size or rate for [W] is
// positive: a duty of zero or less has no exchanger, as in the other duties.
void RequirePositiveCondenserDuty(double duty);

// A vapour inlet temperature equal to the condensing temperature is raised by 1E-6 K, a
// subcooled temperature equal to it lowered by 1E-6 K, in the caller's cells, so that each zone
// has a temperature span on the refrigerant's side. The desuperheating zone may still carry no
// duty: where the vapour tables give the saturated vapour's enthalpy (steam below its grid), it
// takes no area (ShareZoneArea).
void SeparateZoneEnds(CondenserDutyCells& duty);

// The five temperatures of the zone model [°C].
struct ZoneTemperatures {
    double vapour;       // Tvap
    double cond;         // Tc
    double subcooled;    // Tsub
    double plateInlet;   // PI
    double plateOutlet;  // PO
};
ZoneTemperatures ZoneTemperaturesOf(const CondenserDutyCells& duty);

// Refrigerant properties of one evaluation.
struct RefrigerantZoneProperties {
    LiquidProperties vapour{};  // superheated vapour at the mean of Tvap and Tc on the row of Tc
    LiquidProperties liquid{};  // saturated liquid at (Tc + Tsub)/2 (its density is not used)
    double vapourEnthalpy = 0;  // h''(Tc) [J/kg]
    double liquidEnthalpy = 0;  // h'(Tc) [J/kg]
    double rise = 0;            // h_in − h''(Tc): the vapour's rise at Tvap (SuperheatEnthalpyRise) [J/kg]
    double inletEnthalpy = 0;   // h_in = h''(Tc) + rise, the vapour entering at Tvap [J/kg]
    double LatentHeat() const;  // r = h'' − h' [J/kg]
};

// The refrigerant properties at the vapour inlet, condensing and subcooled temperatures [°C]:
// the vapour from the superheated-vapour tables (density, specific heat, viscosity,
// conductivity asked in this order, then the rise at Tvap above the saturated vapour at Tc, taken
// from kJ/kg to J/kg), the liquid and the two enthalpies from the saturated properties, and the
// inlet enthalpy h''(Tc) + rise. Run-time errors of the saturated properties reach the caller; a
// superheated-vapour property that cannot be had reads 0, except the rise, without which there is
// no refrigerant heat: InvalidArgument.
RefrigerantZoneProperties RefrigerantPropertiesAt(double vapourTemp, double condTemp, double subcooledTemp,
                                                  const MediumId& medium);
// The same at the cells' Tvap, Tc and Tsub.
RefrigerantZoneProperties RefrigerantPropertiesAt(const CondenserDutyCells& duty);

// The heat one kilogram of refrigerant gives up between the superheated vapour entering at Tvap
// and the liquid leaving at Tsub [J/kg]: the enthalpy of the vapour at Tvap on the row of Tc,
// less that of the saturated liquid at Tc, and the liquid's heat below Tc,
//   q = h_in − h'(Tc) + cp_l·(Tc − Tsub),  cp_l at (Tc + Tsub)/2.
// The design, both ratings and the driver's heat balance take the refrigerant's heat from it, so
// that one kilogram carries the same heat between the same states in every route.
// Throws RunTimeError (invalid argument) when it is not positive: no refrigerant flow carries a
// duty then.
double RefrigerantHeatPerKg(const ZoneTemperatures& t, const RefrigerantZoneProperties& r);

// RefrigerantHeatPerKg at the vapour inlet, condensing and subcooled temperatures [°C] of
// `medium`, with a vapour or liquid end at Tc moved 1E-6 K off it as the solvers move it
// (SeparateZoneEnds). Run-time errors of the properties reach the caller.
double CondenserRefrigerantHeat(double vapourTemp, double condTemp, double subcooledTemp, const MediumId& medium);

// Duties, plate-side temperatures and mean temperature differences of the three zones.
struct CondenserZones {
    double refrigerantFlow = 0;     // m [kg/s]
    double desuperheatDuty = 0;     // Qd [W]
    double condensingDuty = 0;      // Qc [W]
    double subcoolingDuty = 0;      // Qs [W]
    double plateTempA = 0;          // Ta, plate side between subcooling and condensing zone [°C]
    double plateTempB = 0;          // Tb, plate side between condensing and desuperheating zone [°C]
    double desuperheatMeanDiff = 0;  // ΔTd [K]
    double condensingMeanDiff = 0;   // ΔTc [K]
    double subcoolingMeanDiff = 0;   // ΔTs [K]
};

// The zones of every condenser solver, the refrigerant flow from its heat per kilogram
// (RefrigerantHeatPerKg):
//   m = Q/q,  Qd = rise·m (rise = h_in − h''),  Qc = r·m,  Qs = (Tc − Tsub)·m·cp_l
// and then the plate side as ZoneTemperaturesAndMeans. plateFlow [kg/s], plateSpecificHeat
// [J/(kg·K)]. Throws RunTimeError as the arithmetic and the mean differences do.
CondenserZones CondenserZonesOf(double duty, const ZoneTemperatures& t, const RefrigerantZoneProperties& r,
                                double plateFlow, double plateSpecificHeat);

// The plate side of the zones in counter flow (the cooling medium meets the subcooling zone
// first): Ta = PI + Qs/(m_p·cp), Tb = PO − Qd/(m_p·cp), and the zones' mean differences, each
// the logarithmic mean of its two end differences (LogMeanTempDiff)
//   desuperheating: Tvap − PO and Tc − Tb;  condensing: Tc − Tb and Tc − Ta;
//   subcooling: Tc − Ta and Tsub − PI.
void ZoneTemperaturesAndMeans(CondenserZones& zones, const ZoneTemperatures& t, double plateFlow,
                              double plateSpecificHeat);

// What a zone needs area for: its duty Q_i [W], overall coefficient U_i [W/(m²·K)] and mean
// temperature difference ΔT_i [K].
struct ZoneNeed {
    double duty;
    double overall;
    double meanDiff;
};

// The areas of the three zones [m²].
struct ZoneAreas {
    double desuperheat = 0;
    double condensing = 0;
    double subcooling = 0;
};

// The heat-transfer area A [m²] shared over the desuperheating, condensing and subcooling zones
// in proportion to the areas they need,
//   A_i = A·n_i/(n_d + n_c + n_s),  n_i = Q_i/(U_i·ΔT_i),
// the subcooling zone taking what the other two leave. A zone without duty (Q_i exactly 0: steam
// entering saturated, whose superheated-vapour enthalpy is the saturated one) needs no area and
// takes none, and the zones with duty share A as they need it: the limit of the shares as its
// duty goes to 0.
// Example: needed areas 0, 3 and 1 m² of a 6 m² unit: 0, 4.5 and 1.5 m².
// Throws RunTimeError on a division by zero or overflow (no zone with duty, a coefficient or
// mean difference of 0).
ZoneAreas ShareZoneArea(double area, const ZoneNeed& desuperheat, const ZoneNeed& condensing,
                        const ZoneNeed& subcooling);

// Film coefficient of the desuperheating zone on a wetted wall: the plate is taken wet from a
// quarter of the way from the plate outlet to the vapour inlet, Tw2 = PO + (Tvap − PO)/4; when
// Tw2 is not above Tc the zone condenses (αc), otherwise
//   α = (αc·(Tc − Tw1) + α_dry·(Tw2 − Tc))/(Tw2 − Tw1),  Tw1 = Tb + (Tc − Tb)/2.
// Example: Tvap 50, PO 30, Tc 45 °C: Tw2 = 35 °C, so αc.
double WetWallDesuperheatFilm(double dryFilm, double condensingFilm, const ZoneTemperatures& t,
                              double plateTempB);

// One evaluation of a plate count.
struct CondenserTrial {
    double plateFilm = 0;                // αP [W/(m²·K)]
    double desuperheatFilm = 0;          // αd after the wet-wall rule
    double condensingFilm = 0;           // αc
    double subcoolingFilm = 0;           // αs
    double overallDesuperheat = 0;       // Ud with fouling [W/(m²·K)]
    double overallCondensing = 0;        // Uc with fouling
    double overallSubcooling = 0;        // Us with fouling
    double overallCondensingClean = 0;   // Uc0 without fouling
    double area = 0;                     // A = a·(N − 2·passes) [m²]
    double areaDesuperheat = 0;          // Ad
    double areaCondensing = 0;           // Ac
    double areaSubcooling = 0;           // As
    double transferable = 0;             // Qt [W]
};

// Evaluates `plates` plates with the zones given:
//   the plate film from the channel law at m_p; the desuperheating and subcooling films from the
//   shell-side channel law at shellChannelFlow [kg/s per channel] with the vapour and the liquid
//   properties; the condensing film of the medium's law (CondensationCoefficient with the
//   duty zoneDuty [W], or for medium 4 CondensationCoefficientMedium4 with ΔTc); the wet-wall rule;
//   U_i = 1/(1/α_i + 1/αP + R_wall + R_f), Uc0 without R_f;
//   the area shared in proportion to the areas the zones need (ShareZoneArea: a zone without
//   duty takes none);
//   Qt = ΔTd·Ad·Ud + ΔTc·Ac·Uc + ΔTs·As·Us.
// Throws RunTimeError on a division by zero or overflow (a film of 0, no zone with duty).
// saturatedAtCond: the refrigerant's saturated state at duty.condTemp when the caller holds it
// (a design, whose Tc stays put over its trials); otherwise it is looked up here.
CondenserTrial EvaluateCondenserZones(const CondenserDutyCells& duty, const RefrigerantPlateSide& plateSide,
                                      const RefrigerantZoneProperties& r, const CondenserZones& zones,
                                      const ZoneTemperatures& t, double plates, double shellChannelFlow,
                                      double zoneDuty, const SaturatedState* saturatedAtCond = nullptr);

// Two-phase pressure drop of the refrigerant flow m [kg/s] over the shell side [Pa], with the
// saturated vapour's viscosity and density at Tc. Run-time errors reach the caller.
double CondenserShellPressDrop(const CondenserDutyCells& duty, double refrigerantFlow, double plates);

// The result step of the three solvers, from the last evaluation at `plates` and the duty Q [W]:
//   Kc = Qc/(ΔTc·Ac), actual fouling 1/Kc − 1/αc − 1/αP − R_wall (ActualFoulingFromFilms, never
//   below 0), ExtraCapacity := 100·(Uc0/Kc − 1) in the run state (ExtraCapacityPercent),
//   ΔTw = Q/(Qd/ΔTd + Qc/ΔTc + Qs/ΔTs), K = Q/(ΔTw·A);
// slots 1 to 9 and 12. platePressDropKPa and shellPressDropPa as computed by the solver.
// Run-time errors reach the caller.
void StoreCondenserResults(double duty, const RefrigerantPlateSide& plateSide, const CondenserZones& zones,
                           const CondenserTrial& trial, double plates, double platePressDropKPa,
                           double shellPressDropPa);

// No result: slots 1 to 12 set to 0 (the rating slots 13 to 15 are left as they are).
void ClearCondenserResults();

}  // namespace dravomant

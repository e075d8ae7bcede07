/*
 * Works out a condenser as three zones in series: desuperheating, condensing and subcooling.
 * RefrigerantPropertiesAt reads the vapour from the superheated-vapour tables and the liquid and
 * enthalpies from the saturated properties. CondenserZonesOf turns the duty into a refrigerant
 * flow, zone duties and plate-side temperatures. EvaluateCondenserZones gives one plate count its
 * films, overall coefficients, zone areas (ShareZoneArea) and transferable duty.
 * StoreCondenserResults or ClearCondenserResults then fill the shared DutyResults slots, and the
 * extra capacity also goes into the run state. SeparateZoneEnds writes into the caller's cells, so
 * ZoneTemperaturesOf and the cell form of RefrigerantPropertiesAt see the moved ends only when
 * they are called after it.
 */
#include "duties/condenser/condenser_zones.h"

#include <cstddef>

#include "duties/common/input_preparation.h"
#include "duties/common/shared_exchanger.h"
#include "thermal/condensation_film.h"
#include "properties/medium.h"
#include "properties/refrigerants/superheated_vapour.h"
#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"
#include "thermal/pressure_drop.h"
#include "thermal/two_phase_pressure_drop.h"
#include "base/units.h"
#include "duties/common/stated_values.h"

namespace dravomant {

namespace {

// J per kJ: the superheated-vapour tables give enthalpies in kJ/kg.
constexpr double kJPerKJ = 1000;

// A vapour or liquid end at the condensing temperature is moved this far off it [K].
constexpr double kZoneEndSeparation = 1e-6;

// Kinds of the superheated-vapour property entry.
enum SuperheatKind : int { kViscosity = 1, kDensity = 2, kSpecificHeat = 3, kConductivity = 4 };

// One property of the vapour entering at vapourTemp [°C] and condensing at condTemp [°C]; an
// empty cell when the tables cannot answer.
ValueCell SuperheatProperty(double vapourTemp, double condTemp, const MediumId& medium, SuperheatKind kind) {
    return SuperheatVapourProperty(vapourTemp, condTemp, condTemp, medium.code, kind);
}

// A vapour or liquid end at the condensing temperature, moved off it [°C].
double VapourEndOffCond(double vapourTemp, double condTemp) {
    // Only exact equality moves an end: with Tc 45 °C a vapour at 45 becomes 45.000001 °C, while
    // one at 45.0000001 stays where it is.
    return vapourTemp == condTemp ? condTemp + kZoneEndSeparation : vapourTemp;
}
double LiquidEndOffCond(double subcooledTemp, double condTemp) {
    return subcooledTemp == condTemp ? condTemp - kZoneEndSeparation : subcooledTemp;
}

}  // namespace

// Goes through StatedFlowValue so that slot 4 states the refrigerant flow the same way as the
// plate flow in slot 3.
double CondenserSlotRefrigerantFlow(double refrigerantFlow) { return StatedFlowValue(refrigerantFlow); }

// Example: h'' 400000 and h' 250000 J/kg give a latent heat of 150000 J/kg.
double RefrigerantZoneProperties::LatentHeat() const { return Checked(vapourEnthalpy - liquidEnthalpy); }

RefrigerantPlateSide PrepareCondenser(CondenserDutyCells& duty) {
    const std::optional<RefrigerantPlateSide> plateSide = PrepareRefrigerantPlateSide(duty);
    // An empty preparation becomes UnusableCondenserInput, so the solver gives no result instead
    // of working on a plate side it does not have.
    if (!plateSide) throw UnusableCondenserInput{};
    return *plateSide;
}

void RequireGivenCondenserInputs(std::initializer_list<double> values) {
    for (const double value : values) {
        // Throws at the first value that is not given; the values after it are not checked.
        if (!IsGiven(value)) throw UnusableCondenserInput{};
    }
}

void RequirePositiveCondenserDuty(double duty) {
    // The negated test also rejects NaN, not only zero and negative duties.
    if (!(duty > 0)) throw UnusableCondenserInput{};
}

void SeparateZoneEnds(CondenserDutyCells& duty) {
    const double condTemp = Num(duty.condTemp);
    // Both temperatures are equal here, so the vapour end becomes condTemp + 1E-6 K; the liquid
    // end below is moved the same distance downward.
    if (Num(duty.vapourTemp) == condTemp) duty.vapourTemp = VapourEndOffCond(condTemp, condTemp);
    if (Num(duty.subcooledTemp) == condTemp) duty.subcooledTemp = LiquidEndOffCond(condTemp, condTemp);
}

ZoneTemperatures ZoneTemperaturesOf(const CondenserDutyCells& duty) {
    return {Num(duty.vapourTemp), Num(duty.condTemp), Num(duty.subcooledTemp), Num(duty.plateInlet),
            Num(duty.plateOutlet)};
}

RefrigerantZoneProperties RefrigerantPropertiesAt(double vapourTemp, double condTemp, double subcooledTemp,
                                                  const MediumId& medium) {
    RefrigerantZoneProperties r;
    // Properties are asked in this order: density, specific heat, viscosity, conductivity. An
    // empty table cell becomes 0 through Num and does not stop the evaluation.
    r.vapour.density = Num(SuperheatProperty(vapourTemp, condTemp, medium, kDensity));
    r.vapour.specificHeat = Num(SuperheatProperty(vapourTemp, condTemp, medium, kSpecificHeat));
    r.vapour.viscosity = Num(SuperheatProperty(vapourTemp, condTemp, medium, kViscosity));
    r.vapour.conductivity = Num(SuperheatProperty(vapourTemp, condTemp, medium, kConductivity));
    // Without the vapour's rise above the saturated vapour at its inlet there is no heat to give a
    // refrigerant flow.
    const ValueCell rise = SuperheatEnthalpyRise(vapourTemp, condTemp, medium.code);
    // Raised before any saturated property is fetched, so a missing rise costs no further lookups.
    if (rise.IsEmpty()) Raise(ErrorKind::InvalidArgument);

    // The liquid properties are taken at the mean of the subcooling span: Tc 45 °C and Tsub 40 °C
    // give 42.5 °C.
    const ValueCell liquidTemp = Checked((condTemp + subcooledTemp) / 2);
    r.liquid.specificHeat = Num(SaturatedLiquidSpecificHeat(liquidTemp, medium));
    r.liquid.viscosity = Num(SaturatedLiquidViscosity(liquidTemp, medium));
    r.liquid.conductivity = Num(SaturatedLiquidConductivity(liquidTemp, medium));
    r.vapourEnthalpy = Num(SaturatedVapourEnthalpy(condTemp, medium));
    r.liquidEnthalpy = Num(SaturatedLiquidEnthalpy(condTemp, medium));
    // The vapour enters with its rise above the saturated vapour at Tc: it gives up no less than
    // the latent heat, and a saturated vapour gives no desuperheating zone any duty.
    r.rise = Checked(kJPerKJ * Num(rise));
    r.inletEnthalpy = Checked(r.vapourEnthalpy + r.rise);
    return r;
}

RefrigerantZoneProperties RefrigerantPropertiesAt(const CondenserDutyCells& duty) {
    return RefrigerantPropertiesAt(Num(duty.vapourTemp), Num(duty.condTemp), Num(duty.subcooledTemp), duty.medium);
}

double RefrigerantHeatPerKg(const ZoneTemperatures& t, const RefrigerantZoneProperties& r) {
    const double subcooling = Checked(t.cond - t.subcooled);
    // Example: h_in 425000, h' 250000 J/kg, cp_l 1400 J/(kg·K) and 5 K of subcooling give 175000 +
    // 7000 = 182000 J/kg.
    const double heat = Checked(r.inletEnthalpy - r.liquidEnthalpy + r.liquid.specificHeat * subcooling);
    // The negated test also catches NaN.
    if (!(heat > 0)) Raise(ErrorKind::InvalidArgument);
    return heat;
}

double CondenserRefrigerantHeat(double vapourTemp, double condTemp, double subcooledTemp, const MediumId& medium) {
    const double vapour = VapourEndOffCond(vapourTemp, condTemp);
    const double subcooled = LiquidEndOffCond(subcooledTemp, condTemp);
    // The plate temperatures stay 0 because the heat per kilogram does not read them.
    const ZoneTemperatures t{vapour, condTemp, subcooled, 0, 0};
    return RefrigerantHeatPerKg(t, RefrigerantPropertiesAt(vapour, condTemp, subcooled, medium));
}

void ZoneTemperaturesAndMeans(CondenserZones& z, const ZoneTemperatures& t, double plateFlow,
                              double plateSpecificHeat) {
    const double capacityRate = Checked(plateFlow * plateSpecificHeat);  // W/K
    // Example: PI 30 °C, Qs 7000 W, 2 kg/s and 4000 J/(kg·K) give a capacity rate of 8000 W/K and
    // Ta = 30.875 °C.
    z.plateTempA = Checked(t.plateInlet + Div(z.subcoolingDuty, capacityRate));
    z.plateTempB = Checked(t.plateOutlet - Div(z.desuperheatDuty, capacityRate));
    z.desuperheatMeanDiff = LogMeanTempDiff(Checked(t.vapour - t.plateOutlet), Checked(t.cond - z.plateTempB));
    z.condensingMeanDiff = LogMeanTempDiff(Checked(t.cond - z.plateTempB), Checked(t.cond - z.plateTempA));
    z.subcoolingMeanDiff =
        LogMeanTempDiff(Checked(t.cond - z.plateTempA), Checked(t.subcooled - t.plateInlet));
}

CondenserZones CondenserZonesOf(double duty, const ZoneTemperatures& t, const RefrigerantZoneProperties& r,
                                double plateFlow, double plateSpecificHeat) {
    CondenserZones z;
    const double subcooling = Checked(t.cond - t.subcooled);
    // Example: Q 100000 W over 182000 J/kg gives about 0.549 kg/s, and each zone duty below scales
    // with this flow.
    z.refrigerantFlow = Div(duty, RefrigerantHeatPerKg(t, r));
    z.desuperheatDuty = Checked(r.rise * z.refrigerantFlow);
    z.condensingDuty = Checked(r.LatentHeat() * z.refrigerantFlow);
    z.subcoolingDuty = Checked(subcooling * z.refrigerantFlow * r.liquid.specificHeat);
    ZoneTemperaturesAndMeans(z, t, plateFlow, plateSpecificHeat);
    return z;
}

ZoneAreas ShareZoneArea(double area, const ZoneNeed& d, const ZoneNeed& c, const ZoneNeed& s) {
    ZoneAreas shares;
    // This path needs every duty non-zero, because the ratios divide by the duties of the other
    // zones.
    if (d.duty != 0 && c.duty != 0 && s.duty != 0) {
        // Each zone takes the share of the area that the area it needs, Q_i/(U_i·ΔT_i), has of the
        // three needed areas; the ratios below are those needed areas divided by one another.
        const double desuperheatOverCondensing =
            Checked(Div(Div(Checked(Div(d.duty, c.duty) * c.overall), d.overall) * c.meanDiff, d.meanDiff));
        const double desuperheatOverSubcooling =
            Checked(Div(Div(Checked(Div(d.duty, s.duty) * s.overall), d.overall) * s.meanDiff, d.meanDiff));
        const double condensingOverSubcooling =
            Checked(Div(Div(Checked(Div(c.duty, s.duty) * s.overall), c.overall) * s.meanDiff, c.meanDiff));
        // desuperheatOverCondensing is n_d/n_c, so the denominator is (n_d + n_c + n_s)/n_d.
        // Example: needed areas 1, 2 and 1 m² of an 8 m² unit give 2, 4 and 2 m².
        shares.desuperheat =
            Div(area, Checked(1 + Div(1, desuperheatOverCondensing) + Div(1, desuperheatOverSubcooling)));
        shares.condensing = Div(area, Checked(desuperheatOverCondensing + 1 + Div(1, condensingOverSubcooling)));
        // Taking the rest rather than computing a third share makes the three areas add up to
        // exactly `area`.
        shares.subcooling = Checked(area - shares.condensing - shares.desuperheat);
        return shares;
    }
    // A zone without duty (saturated vapour, which gives up no heat before it condenses) needs no
    // area and takes none: the zones with duty share the whole area as they need it, the limit
    // of the shares above as that zone's duty goes to 0. The subcooling zone, where it has duty,
    // again takes what the others leave.
    const auto needed = [](const ZoneNeed& zone) { return Div(Div(zone.duty, zone.overall), zone.meanDiff); };
    const double desuperheatNeeds = needed(d), condensingNeeds = needed(c), subcoolingNeeds = needed(s);
    const double allNeed = Checked(desuperheatNeeds + condensingNeeds + subcoolingNeeds);
    shares.desuperheat = Checked(area * Div(desuperheatNeeds, allNeed));
    shares.condensing = Checked(area * Div(condensingNeeds, allNeed));
    // With no subcooling duty the zone gets exactly 0 rather than the remainder, which could hold
    // a rounding residue of the other two shares.
    shares.subcooling = s.duty == 0 ? 0 : Checked(area - shares.condensing - shares.desuperheat);
    return shares;
}

double WetWallDesuperheatFilm(double dryFilm, double condensingFilm, const ZoneTemperatures& t,
                              double plateTempB) {
    // Tw1 lies halfway between Tb and Tc.
    const double wetStart = Checked(plateTempB + (t.cond - plateTempB) / 2);            // Tw1
    const double wetEnd = Checked(t.plateOutlet + (t.vapour - t.plateOutlet) / 4);      // Tw2
    // Example: Tvap 70, PO 30, Tc 35 and Tb 33 °C give Tw2 40 and Tw1 34 °C, so the film is (αc·1
    // + α_dry·5)/6.
    if (wetEnd <= t.cond) return condensingFilm;
    return Div(Checked(condensingFilm * (t.cond - wetStart) + dryFilm * (wetEnd - t.cond)),
               Checked(wetEnd - wetStart));
}

CondenserTrial EvaluateCondenserZones(const CondenserDutyCells& duty, const RefrigerantPlateSide& b,
                                      const RefrigerantZoneProperties& r, const CondenserZones& z,
                                      const ZoneTemperatures& t, double plates, double shellChannelFlow,
                                      double zoneDuty, const SaturatedState* saturatedAtCond) {
    CondenserTrial trial;
    // The dry vapour film and the subcooling film use the same channel call at the same flow; only
    // the vapour or liquid properties differ.
    const double dryFilm =
        ChannelFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, shellChannelFlow, 1, kShellSide, r.vapour);
    trial.subcoolingFilm =
        ChannelFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, shellChannelFlow, 1, kShellSide, r.liquid);
    trial.plateFilm = LiquidFilmCoefficient(Run(), duty.size, duty.plateType, b.geometry, b.plateFlow, plates, b.passes,
                                            kPlateSide, b.plate);
    // The refrigerant's saturated state at the condensing temperature, fetched once for the film law.
    const SaturatedState saturated =
        saturatedAtCond != nullptr ? *saturatedAtCond : SaturatedStateAt(duty.condTemp, duty.medium);
    // Medium Water uses its own condensation law, which depends on ΔTc. Every other medium's law
    // uses the zone duty, the plate count and Tc instead.
    if (Num(duty.medium.code) == Medium::Water) {
        trial.condensingFilm = CondensationCoefficientMedium4(Run().PlateGeometry, duty.size, duty.plateType,
                                                              shellChannelFlow, saturated, z.condensingMeanDiff);
    } else {
        trial.condensingFilm =
            CondensationCoefficient(Run().PlateGeometry, duty.size, duty.plateType, kCondensationFactor, zoneDuty,
                                    shellChannelFlow, plates, duty.condTemp, duty.medium.code, saturated);
    }
    trial.desuperheatFilm = WetWallDesuperheatFilm(dryFilm, trial.condensingFilm, t, z.plateTempB);

    trial.overallDesuperheat = OverallCoefficient(trial.plateFilm, trial.desuperheatFilm, b.foulingFactor);
    trial.overallCondensing = OverallCoefficient(trial.plateFilm, trial.condensingFilm, b.foulingFactor);
    trial.overallSubcooling = OverallCoefficient(trial.plateFilm, trial.subcoolingFilm, b.foulingFactor);
    // Fouling 0 gives the clean coefficient Uc0, which StoreCondenserResults uses for the extra
    // capacity.
    trial.overallCondensingClean = OverallCoefficient(trial.plateFilm, trial.condensingFilm, 0);

    trial.area = HeatTransferArea(plates, b.passes, b.geometry.areaPerPlate);
    const ZoneNeed desuperheat{z.desuperheatDuty, trial.overallDesuperheat, z.desuperheatMeanDiff};
    const ZoneNeed condensing{z.condensingDuty, trial.overallCondensing, z.condensingMeanDiff};
    const ZoneNeed subcooling{z.subcoolingDuty, trial.overallSubcooling, z.subcoolingMeanDiff};
    const ZoneAreas areas = ShareZoneArea(trial.area, desuperheat, condensing, subcooling);
    trial.areaDesuperheat = areas.desuperheat;
    trial.areaCondensing = areas.condensing;
    trial.areaSubcooling = areas.subcooling;

    const double ud = trial.overallDesuperheat, uc = trial.overallCondensing, us = trial.overallSubcooling;
    const double dtd = z.desuperheatMeanDiff, dtc = z.condensingMeanDiff, dts = z.subcoolingMeanDiff;
    // Each zone contributes U·A·ΔT for the area share it was given.
    trial.transferable = Checked(dtd * trial.areaDesuperheat * ud + dtc * trial.areaCondensing * uc +
                                 dts * trial.areaSubcooling * us);
    return trial;
}

double CondenserShellPressDrop(const CondenserDutyCells& duty, double refrigerantFlow, double plates) {
    const double vapourViscosity = Num(SaturatedVapourViscosity(duty.condTemp, duty.medium));
    // The density is the reciprocal of the specific volume: 0.02 m³/kg gives 50 kg/m³.
    const double vapourDensity = Div(1, Num(SaturatedVapourSpecificVolume(duty.condTemp, duty.medium)));
    return TwoPhasePressureDrop(Run(), duty.size, refrigerantFlow, plates, 1, duty.plateType, kShellSide, vapourViscosity,
                                vapourDensity);
}

void StoreCondenserResults(double duty, const RefrigerantPlateSide& b, const CondenserZones& z,
                           const CondenserTrial& trial, double plates, double platePressDropKPa,
                           double shellPressDropPa) {
    // The coefficient the condensing zone needs with its share of the area.
    const double needed = Div(z.condensingDuty, Checked(z.condensingMeanDiff * trial.areaCondensing));
    double actualFouling = ActualFoulingFromFilms(needed, trial.condensingFilm, trial.plateFilm);
    // A negative fouling margin means the films give less than Kc needs; it is stored as 0.
    if (actualFouling < 0) actualFouling = 0;
    const double extraCapacity = ExtraCapacityPercent(trial.overallCondensingClean, needed);
    Run().Transfer.ExtraCapacity = extraCapacity;

    // The zone duties weight the mean: each zone adds Q_i/ΔT_i, so a zone with a small ΔT pulls
    // ΔTw down strongly.
    const double weightedMeanDiff =
        Div(duty, Checked(Div(z.desuperheatDuty, z.desuperheatMeanDiff) + Div(z.condensingDuty, z.condensingMeanDiff) +
                          Div(z.subcoolingDuty, z.subcoolingMeanDiff)));
    const double kValue = Div(Div(duty, weightedMeanDiff), trial.area);

    // A figure that an answer cannot state means no result.
    for (const double figure : {platePressDropKPa, b.plateFlow, z.refrigerantFlow, shellPressDropPa / kPaPerKPa,
                                trial.area, weightedMeanDiff, actualFouling, kValue, extraCapacity}) {
        // All of these checks come before the first SetDutyResult, so a figure that fails them
        // leaves no partial set of slots behind.
        Stated(figure);
    }
    RequireStatedVolumeFlow(b.plateFlow, b.plate.density);
    RequireStatedPressureDrop(platePressDropKPa, b.plateFlow);
    RequireStatedPressureDrop(shellPressDropPa / kPaPerKPa, z.refrigerantFlow);
    // The plate count is stored as given, without rounding.
    SetDutyResult(kCondSlotPlates, plates);
    SetDutyResult(kCondSlotPlatePressDrop, StatedFigure(platePressDropKPa, 0, Halves::Up));
    SetDutyResult(kCondSlotPlateFlow, StatedFlowValue(b.plateFlow));
    SetDutyResult(kCondSlotRefrigerantFlow, CondenserSlotRefrigerantFlow(z.refrigerantFlow));
    SetDutyResult(kCondSlotShellPressDrop, StatedFigure(shellPressDropPa / kPaPerKPa, 1, Halves::Up));
    SetDutyResult(kCondSlotArea, RoundHalfUp(trial.area, 1));
    SetDutyResult(kCondSlotMeanTempDiff, StatedMeanTempDiff(weightedMeanDiff, 2));
    SetDutyResult(kCondSlotActualFouling, RoundHalfUp(actualFouling, 6));
    SetDutyResult(kCondSlotKValue, StatedFigure(kValue, 0));
    SetDutyResult(kCondSlotExtraCapacity, RoundHalfUp(extraCapacity, 0));
}

void ClearCondenserResults() {
    // Slots 10 and 11 are written too, although no solver fills them; the rating slots 13 to 15
    // are left as they are.
    for (int slot = kCondSlotPlates; slot <= kCondSlotExtraCapacity; ++slot) SetDutyResult(slot, 0);
}

}  // namespace dravomant

/*
 * Computes the boiling side of an evaporator for one trial exchanger: the film coefficient, the
 * refrigerant mass flow and the two-phase pressure drop. BoilingSide caps the evaporating
 * temperature in the caller's cell and reads the channel geometry. It takes the saturated state
 * from the memo when that holds the same temperature and medium, and otherwise reads it fresh and
 * stores it. It then forms the vapour Reynolds, Bond and boiling Reynolds groups and scales them
 * by a boiling factor chosen by medium code and size. BoilingRefrigerantFlow repeats only the flow
 * step on a copied temperature.
 */
#include "thermal/boiling_side.h"

#include <cmath>

#include "thermal/channel_film.h"
#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/run_error.h"
#include "thermal/coefficient_tables.h"
#include "thermal/two_phase_pressure_drop.h"
#include "base/units.h"

namespace dravomant {

namespace {

// Medium 1 boils at 100 °C at most in this model.
constexpr double kHighestMedium1EvapTemp = 100;

// Size scaling of the medium-4 boiling factor (the larger plates boil less vigorously).
double Medium4SizeScale(double size) {
    // Sizes are compared exactly; any other size, including 8 and 10 to 13, is scaled by 1. Size 4
    // gives 4.5/5.2 ≈ 0.865.
    if (size == 4) return 4.5 / 5.2;
    if (size == 5) return 4.4 / 5.2;
    if (size == 6) return 4.2 / 5.2;
    if (size == 7) return 4.1 / 5.2;
    if (size == 9 || size == 14) return 2.8 / 5.2;
    return 1;
}

// Medium 1 boils at 100 °C at most: the cap is written back into the evaporating temperature.
void CapEvaporatingTemperature(ValueCell& evapTemp, const MediumId& medium) {
    // Only Medium::Ammonia is capped, and the cap changes the cell the caller passed in.
    if (Num(medium.code) == Medium::Ammonia && Num(evapTemp) > kHighestMedium1EvapTemp) {
        evapTemp = kHighestMedium1EvapTemp;
    }
}

// m_r = Q / (h_out − h'), h_out = h'' + superheat·cp'' [J/kg].
double RefrigerantFlowForDuty(double duty, double vapourEnthalpy, double liquidEnthalpy, double vapourSpecificHeat,
                              double superheat) {
    // Example: h'' = 400000, superheat 5 K, cp'' = 1000 and h' = 200000 give h_out = 405000, so
    // 150000 W needs 150000/205000 ≈ 0.732 kg/s.
    const double outletEnthalpy = Checked(vapourEnthalpy + superheat * vapourSpecificHeat);
    return Div(duty, outletEnthalpy - liquidEnthalpy);
}

// The saturated state of `medium` at the evaporating temperature t [°C]. Errors of the property
// functions reach the caller.
BoilingState BoilingStateAt(const ValueCell& t, const MediumId& medium) {
    // The values fill the struct positionally, so this order must match the field order of
    // BoilingState.
    return {Num(SaturatedVapourEnthalpy(t, medium)),       Num(SaturatedLiquidEnthalpy(t, medium)),
            Num(SaturatedVapourSpecificHeat(t, medium)),   Num(SaturatedVapourSpecificVolume(t, medium)),
            Num(SaturatedLiquidDensity(t, medium)),        Num(SaturatedLiquidConductivity(t, medium)),
            Num(SaturatedVapourViscosity(t, medium)),      Num(SaturatedLiquidViscosity(t, medium)),
            Num(SaturatedSurfaceTension(t, medium))};
}

}  // namespace

double BoilingRefrigerantFlow(double duty, const ValueCell& evapTemp, double superheat, const MediumId& medium) {
    // The cap is applied to a copy, so the caller's temperature stays as given here, unlike in
    // BoilingSide.
    ValueCell heldTemp = evapTemp;
    CapEvaporatingTemperature(heldTemp, medium);
    return RefrigerantFlowForDuty(duty, Num(SaturatedVapourEnthalpy(heldTemp, medium)),
                                  Num(SaturatedLiquidEnthalpy(heldTemp, medium)),
                                  Num(SaturatedVapourSpecificHeat(heldTemp, medium)), superheat);
}

double BoilingFactor(double c1, double c2, double lowerBound, double upperBound, double qKw) {
    // The upper bound is applied first and the lower bound second, so if c3 exceeds c4 the result
    // is c3. With c1 = 10, c2 = 1 and q = 10, 10^0.7 ≈ 5.012 gives F ≈ 4.988.
    double factor = Checked(c1 - c2 * Pow(qKw, 0.7));
    if (factor > upperBound) factor = upperBound;
    if (factor < lowerBound) factor = lowerBound;
    return factor;
}

double Medium4BoilingFactor(double qKw, const ValueCell& size, const ValueCell& plateType) {
    // The interpolated value is ln F, so 27.5 kW/m² lands midway and gives exp(ln 20) = 20. Fluxes
    // below 20 or above 35 extrapolate and are then clamped to 200 or 2.
    double factor = Exp(Num(LinearInterpolate(20, 35, std::log(200.0), std::log(2.0), qKw)));
    if (factor > 200) factor = 200;
    if (factor < 2) factor = 2;
    factor *= Medium4SizeScale(Num(size));
    // The plate-type factor multiplies the value that has already been scaled by size.
    if (Num(plateType) == 2) factor *= 0.8;
    return factor;
}

double Medium4VelocityFactor(const ValueCell& size, double vapourVelocity) {
    const double s = Num(size);
    double x1 = 6, x2 = 12, y2 = 0.3;
    // The branches are checked in order: below 5, exactly 5, above 5 up to 7, and otherwise the
    // defaults. Size 5 at 14 m/s gives 1 − 0.6·4/8 = 0.7.
    if (s < 5) {
        x1 = 12, x2 = 20, y2 = 0.5;
    } else if (s == 5) {
        x1 = 10, x2 = 18, y2 = 0.4;
    } else if (s <= 7) {
        x1 = 8, x2 = 15, y2 = 0.4;
    }
    double factor = Num(LinearInterpolate(x1, x2, 1, y2, vapourVelocity));
    if (factor > 1) factor = 1;
    if (factor < 0.07) factor = 0.07;
    return factor;
}

BoilingSideResult BoilingSide(const PlateData& plate, double enhancement, const ValueCell& size, double duty, double plates,
                              const ValueCell& plateType, ValueCell& evapTemp, double superheat,
                              const MediumId& medium, BoilingStateMemo* memo) {
    const double mediumCode = Num(medium.code);
    // The cap is applied before the memo lookup, so the memo is always keyed on the capped
    // temperature.
    CapEvaporatingTemperature(evapTemp, medium);

    const ChannelGeometry g = ChannelGeometryOf(plate.PlateGeometry, size);
    const double dh = g.hydraulicDiameter;
    const double channelArea = g.FlowArea();
    BoilingState fresh{};
    // On a miss the fresh state is read and stored, so the next trial at the same temperature and
    // medium skips the property reads.
    const BoilingState* held = memo != nullptr ? memo->At(Num(evapTemp), medium) : nullptr;
    if (held == nullptr) {
        fresh = BoilingStateAt(evapTemp, medium);
        if (memo != nullptr) memo->Hold(Num(evapTemp), medium, fresh);
    }
    // s refers either to the memo's stored state or to the local one; both outlive this function
    // body.
    const BoilingState& s = held != nullptr ? *held : fresh;

    const double refrigerantFlow =
        RefrigerantFlowForDuty(duty, s.vapourEnthalpy, s.liquidEnthalpy, s.vapourSpecificHeat, superheat);
    // The flow is shared among plates/2 channels; 20 plates give 10 channels.
    const double channelFlow = Div(refrigerantFlow, plates / 2);

    const double meanVapourVelocity = Div(0.5 * channelFlow * s.vapourSpecificVolume, channelArea);
    const double vapourReynolds = Div(meanVapourVelocity * dh, s.vapourViscosity * s.vapourSpecificVolume);
    const double bond = Div(kGravity * s.liquidDensity * dh * dh, s.surfaceTension);

    // Example: 20 plates of 0.1 m² give (20 − 2)·0.1 = 1.8 m² of flux area.
    const double heatFlux = Div(duty, HeatFluxArea(plates, g.areaPerPlate));  // W/m²
    // Both boiling factors take the flux in kW/m².
    const double heatFluxKw = heatFlux / 1000;
    const double latentHeat = Checked(s.vapourEnthalpy - s.liquidEnthalpy);
    const double boilingReynolds = Div(heatFlux * dh, latentHeat * s.liquidViscosity);

    const double groups = Checked(Pow(vapourReynolds, 0.3) * Pow(bond, 0.33) * Pow(boilingReynolds, 0.2));
    double nusselt;
    // Any medium other than Medium::Water takes this branch. For size 2 the four coefficients are
    // still read, but the fixed constant replaces enhancement·factor.
    if (mediumCode != Medium::Water) {
        const double c1 = BoilingCoefficient(size, plateType, 1);
        const double c2 = BoilingCoefficient(size, plateType, 2);
        const double c3 = BoilingCoefficient(size, plateType, 3);
        const double c4 = BoilingCoefficient(size, plateType, 4);
        const double factor = BoilingFactor(c1, c2, c3, c4, heatFluxKw);
        if (Num(size) == 2) {
            nusselt = Checked(3.3 * std::pow(127.0 / 45.0, 0.3) * groups);
        } else {
            nusselt = Checked(enhancement * factor * groups);
        }
    } else {
        const double factor = Medium4BoilingFactor(heatFluxKw, size, plateType);
        // The all-vapour velocity lacks the 0.5 quality factor, so it is twice the mean vapour
        // velocity used above.
        const double allVapourVelocity = Div(channelFlow * s.vapourSpecificVolume, channelArea);
        nusselt = Checked(Medium4VelocityFactor(size, allVapourVelocity) * factor * groups);
    }

    const double film = Div(nusselt * s.liquidConductivity, dh);
    const double pressureDrop = TwoPhasePressureDrop(plate, size, refrigerantFlow, plates, 1, plateType, 2,
                                                     s.vapourViscosity, Div(1, s.vapourSpecificVolume));
    return {film, refrigerantFlow, pressureDrop};
}

const BoilingState* BoilingStateMemo::At(double evapTemp, const MediumId& medium) const {
    // The temperature is compared with exact double equality, and the process-fluid number is part
    // of the key along with the medium code.
    if (!held_ || evapTemp != evapTemp_ || Num(medium.code) != mediumCode_ ||
        Num(medium.processFluidNo) != processFluidNo_) {
        return nullptr;
    }
    return &state_;
}

void BoilingStateMemo::Hold(double evapTemp, const MediumId& medium, const BoilingState& state) {
    // Only one entry is held; each Hold overwrites the previous state.
    held_ = true;
    evapTemp_ = evapTemp;
    mediumCode_ = Num(medium.code);
    processFluidNo_ = Num(medium.processFluidNo);
    state_ = state;
}

}  // namespace dravomant

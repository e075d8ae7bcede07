// The thirteen saturated-property functions: each decides by the medium code whether the
// refrigerant tables, the process-fluid fits or nothing answers, and hands x on unchanged.
#include "properties/medium.h"

#include "properties/process_fluids/process_fluid_fits.h"
#include "properties/refrigerants/extended_saturation.h"
#include "properties/refrigerants/refrigerant_saturation.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// The common decision of the eleven functions other than the two enthalpies:
// 201 gives an empty cell, 202 the process-fluid fit, every other code the refrigerant tables.
ValueCell SaturatedProperty(const ValueCell& x, const MediumId& medium, int saturationSelector,
                            int processFluidSelector) {
    const double code = Num(medium.code);
    if (code == Medium::Extended) return ValueCell();
    if (code == Medium::ProcessFluid) return ProcessFluidProperty(medium.processFluidNo, processFluidSelector, x);
    return RefrigerantSaturationProperty(medium.code, saturationSelector, x);
}

// One property of the saturated state: the look-up's number, or 0 when it fails.
template <class LookUp>
double StateProperty(LookUp&& lookUp) {
    try {
        return Num(lookUp());
    } catch (const RunTimeError&) {
        return 0;
    }
}

}  // namespace

SaturatedState SaturatedStateAt(const ValueCell& t, const MediumId& medium) {
    SaturatedState s;
    s.pressure = StateProperty([&] { return SaturationPressure(t, medium); });
    s.liquidDensity = StateProperty([&] { return SaturatedLiquidDensity(t, medium); });
    s.vapourVolume = StateProperty([&] { return SaturatedVapourSpecificVolume(t, medium); });
    s.liquidEnthalpy = StateProperty([&] { return SaturatedLiquidEnthalpy(t, medium); });
    s.vapourEnthalpy = StateProperty([&] { return SaturatedVapourEnthalpy(t, medium); });
    s.liquidSpecificHeat = StateProperty([&] { return SaturatedLiquidSpecificHeat(t, medium); });
    s.vapourSpecificHeat = StateProperty([&] { return SaturatedVapourSpecificHeat(t, medium); });
    s.liquidViscosity = StateProperty([&] { return SaturatedLiquidViscosity(t, medium); });
    s.vapourViscosity = StateProperty([&] { return SaturatedVapourViscosity(t, medium); });
    s.liquidConductivity = StateProperty([&] { return SaturatedLiquidConductivity(t, medium); });
    s.vapourConductivity = StateProperty([&] { return SaturatedVapourConductivity(t, medium); });
    s.surfaceTension = StateProperty([&] { return SaturatedSurfaceTension(t, medium); });
    return s;
}

ValueCell SaturationTemperature(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, SaturationTemperatureColumn, 12);
}

ValueCell SaturationPressure(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, LogSaturationPressureColumn, 1);
}

ValueCell SaturatedLiquidDensity(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, LiquidDensityColumn, 2);
}

ValueCell SaturatedVapourSpecificVolume(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, LogVapourSpecificVolumeColumn, 3);
}

// For 202 the liquid enthalpy is 0, so that vapour minus liquid enthalpy is the latent heat.
// For 201 the extended tables are asked for an extended fluid number of 1 to 68 only; nothing
// supplies that number, so it stays empty and the result is an empty cell, as in the other
// functions.
ValueCell SaturatedLiquidEnthalpy(const ValueCell& x, const MediumId& medium) {
    const double code = Num(medium.code);
    if (code == Medium::Extended) {
        const ValueCell extendedFluid;  // never given a value
        if (Num(extendedFluid) > 0 && Num(extendedFluid) <= 68) {
            return ExtendedSaturationProperty(extendedFluid, ValueCell(LiquidEnthalpyColumn), x);
        }
        return ValueCell();
    }
    if (code == Medium::ProcessFluid) return ValueCell::Int16(0);
    return RefrigerantSaturationProperty(medium.code, LiquidEnthalpyColumn, x);
}

// No case for 201: that code reaches the refrigerant tables and their out-of-range error.
// For 202 the result is the fluid's latent heat.
ValueCell SaturatedVapourEnthalpy(const ValueCell& x, const MediumId& medium) {
    if (Num(medium.code) == Medium::ProcessFluid) return ProcessFluidProperty(medium.processFluidNo, 4, x);
    return RefrigerantSaturationProperty(medium.code, VapourEnthalpyColumn, x);
}

ValueCell SaturatedLiquidSpecificHeat(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, LiquidSpecificHeatColumn, 5);
}

ValueCell SaturatedVapourSpecificHeat(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, VapourSpecificHeatColumn, 6);
}

ValueCell SaturatedLiquidViscosity(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, LogLiquidViscosityColumn, 7);
}

ValueCell SaturatedVapourViscosity(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, VapourViscosityColumn, 8);
}

ValueCell SaturatedLiquidConductivity(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, LiquidConductivityColumn, 9);
}

ValueCell SaturatedVapourConductivity(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, VapourConductivityColumn, 10);
}

ValueCell SaturatedSurfaceTension(const ValueCell& x, const MediumId& medium) {
    return SaturatedProperty(x, medium, SurfaceTensionColumn, 11);
}

ValueCell SaturatedGasViscosity(const ValueCell& x, const MediumId& medium) {
    return SaturatedVapourViscosity(x, medium);
}

ValueCell SaturatedGasSpecificHeat(const ValueCell& x, const MediumId& medium) {
    return SaturatedVapourSpecificHeat(x, medium);
}

ValueCell SaturatedGasConductivity(const ValueCell& x, const MediumId& medium) {
    return SaturatedVapourConductivity(x, medium);
}

ValueCell SaturatedVapourDensity(const ValueCell& x, const MediumId& medium) {
    return ValueCell(Div(1.0, Num(SaturatedVapourSpecificVolume(x, medium))));
}

}  // namespace dravomant

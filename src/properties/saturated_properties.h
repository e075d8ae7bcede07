// Saturated properties of the shell-side medium: the thirteen functions through which the
// duties, the mean temperature difference, the nozzle and demister rules ask one property
// of the run's medium at a temperature (or its saturation temperature at a pressure).
// The medium code decides the source: refrigerants 1 to 23 read their saturation tables,
// code 202 the process-fluid fits, code 201 gives no value.
#pragma once

#include "run/value_cell.h"

namespace dravomant {

// Medium codes that do not name a refrigerant.
inline constexpr double ExtendedMediumCode = 201;
inline constexpr double ProcessFluidCode = 202;

// Each function: x is the temperature in °C (the pressure in Pa for SaturationTemperature),
// medium the medium code. Errors of the tables (an unknown medium, log of a pressure <= 0)
// reach the caller as RunTimeError.
ValueCell SaturationTemperature(const ValueCell& x, const ValueCell& medium);          // °C at pressure x [Pa]
ValueCell SaturationPressure(const ValueCell& x, const ValueCell& medium);             // Pa
ValueCell SaturatedLiquidDensity(const ValueCell& x, const ValueCell& medium);         // kg/m³
ValueCell SaturatedVapourSpecificVolume(const ValueCell& x, const ValueCell& medium);  // m³/kg
ValueCell SaturatedLiquidEnthalpy(const ValueCell& x, const ValueCell& medium);        // J/kg
ValueCell SaturatedVapourEnthalpy(const ValueCell& x, const ValueCell& medium);        // J/kg
ValueCell SaturatedLiquidSpecificHeat(const ValueCell& x, const ValueCell& medium);    // J/(kg·K)
ValueCell SaturatedVapourSpecificHeat(const ValueCell& x, const ValueCell& medium);    // J/(kg·K)
ValueCell SaturatedLiquidViscosity(const ValueCell& x, const ValueCell& medium);       // Pa·s
ValueCell SaturatedVapourViscosity(const ValueCell& x, const ValueCell& medium);       // Pa·s
ValueCell SaturatedLiquidConductivity(const ValueCell& x, const ValueCell& medium);    // W/(m·K)
ValueCell SaturatedVapourConductivity(const ValueCell& x, const ValueCell& medium);    // W/(m·K)
ValueCell SaturatedSurfaceTension(const ValueCell& x, const ValueCell& medium);        // N/m

// Aliases that no duty calls: the gas functions repeat the vapour ones; the vapour density
// is 1 / specific volume [kg/m³] (division by zero for medium 201).
ValueCell SaturatedGasViscosity(const ValueCell& x, const ValueCell& medium);
ValueCell SaturatedGasSpecificHeat(const ValueCell& x, const ValueCell& medium);
ValueCell SaturatedGasConductivity(const ValueCell& x, const ValueCell& medium);
ValueCell SaturatedVapourDensity(const ValueCell& x, const ValueCell& medium);

// The refrigerant tables' single entry: property `selector` (1 to 13) of refrigerant
// `fluid` at x (°C, or Pa for selector 1). See refrigerant_saturation.h.
ValueCell RefrigerantSaturationProperty(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);

}  // namespace dravomant

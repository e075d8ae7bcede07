// Saturated properties of the shell-side medium: the thirteen functions through which the
// duties, the mean temperature difference, the nozzle and demister rules ask one property
// of the run's medium at a temperature (or its saturation temperature at a pressure).
// The medium code decides the source: refrigerants 1 to 23 read their saturation tables,
// code 202 the process-fluid fits, code 201 gives no value.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Medium codes by name. Codes 1 to 23 name the refrigerants of the saturation tables (water is
// refrigerant 4); 201 and 202 name the two sources that are no refrigerant table.
namespace Medium {
inline constexpr int Water = 4;
inline constexpr int Extended = 201;      // extended refrigerant tables: no value in a run
inline constexpr int ProcessFluid = 202;  // process-fluid fits, by the run's process-fluid number
}  // namespace Medium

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

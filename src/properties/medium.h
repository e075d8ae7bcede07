// Saturated properties of the shell-side medium: the thirteen functions through which the
// duties, the mean temperature difference, the nozzle and demister rules ask one property
// of the run's medium at a temperature (or its saturation temperature at a pressure).
// The medium code decides the source: refrigerants 1 to 23 read their saturation tables,
// code 202 the process-fluid fits, code 201 gives no value.
#pragma once

#include <type_traits>
#include <utility>

#include "base/value_cell.h"

namespace dravomant {

// Medium codes by name. Codes 1 to 23 name the refrigerants of the saturation tables (water is
// refrigerant 4); 201 and 202 name the two sources that are no refrigerant table.
namespace Medium {
inline constexpr int Ammonia = 1;  // R717, the refrigerant with laws of its own in several models
inline constexpr int Water = 4;
inline constexpr int Extended = 201;      // extended refrigerant tables: no value in a run
inline constexpr int ProcessFluid = 202;  // process-fluid fits, by the run's process-fluid number
}  // namespace Medium

// A medium as the saturated-property functions take it: its code and, for code 202, the number
// of the process fluid (an empty number gives the fits' no-data answer). A plain code converts
// to a medium without a process-fluid number.
struct MediumId {
    ValueCell code;
    ValueCell processFluidNo;

    MediumId(ValueCell mediumCode = {}, ValueCell fluidNo = {})  // NOLINT: a code is a medium
        : code(std::move(mediumCode)), processFluidNo(std::move(fluidNo)) {}
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    MediumId(Number mediumCode)  // NOLINT: a code is a medium
        : code(mediumCode) {}
};

// Each function: x is the temperature in °C (the pressure in Pa for SaturationTemperature),
// medium the medium code (with the process-fluid number for code 202). Errors of the tables (an unknown medium, log of a pressure <= 0)
// reach the caller as RunTimeError.
ValueCell SaturationTemperature(const ValueCell& x, const MediumId& medium);          // °C at pressure x [Pa]
ValueCell SaturationPressure(const ValueCell& x, const MediumId& medium);             // Pa
ValueCell SaturatedLiquidDensity(const ValueCell& x, const MediumId& medium);         // kg/m³
ValueCell SaturatedVapourSpecificVolume(const ValueCell& x, const MediumId& medium);  // m³/kg
ValueCell SaturatedLiquidEnthalpy(const ValueCell& x, const MediumId& medium);        // J/kg
ValueCell SaturatedVapourEnthalpy(const ValueCell& x, const MediumId& medium);        // J/kg
ValueCell SaturatedLiquidSpecificHeat(const ValueCell& x, const MediumId& medium);    // J/(kg·K)
ValueCell SaturatedVapourSpecificHeat(const ValueCell& x, const MediumId& medium);    // J/(kg·K)
ValueCell SaturatedLiquidViscosity(const ValueCell& x, const MediumId& medium);       // Pa·s
ValueCell SaturatedVapourViscosity(const ValueCell& x, const MediumId& medium);       // Pa·s
ValueCell SaturatedLiquidConductivity(const ValueCell& x, const MediumId& medium);    // W/(m·K)
ValueCell SaturatedVapourConductivity(const ValueCell& x, const MediumId& medium);    // W/(m·K)
ValueCell SaturatedSurfaceTension(const ValueCell& x, const MediumId& medium);        // N/m

// Aliases that no duty calls: the gas functions repeat the vapour ones; the vapour density
// is 1 / specific volume [kg/m³] (division by zero for medium 201).
ValueCell SaturatedGasViscosity(const ValueCell& x, const MediumId& medium);
ValueCell SaturatedGasSpecificHeat(const ValueCell& x, const MediumId& medium);
ValueCell SaturatedGasConductivity(const ValueCell& x, const MediumId& medium);
ValueCell SaturatedVapourDensity(const ValueCell& x, const MediumId& medium);

// The saturated state of a medium at one temperature, as the film laws take it. Each property is
// looked up on its own, exactly as the function of the same name answers it; a property whose
// look-up fails (or gives no value) holds 0, the value the laws start from.
struct SaturatedState {
    double pressure = 0;            // Pa
    double liquidDensity = 0;       // kg/m³
    double vapourVolume = 0;        // m³/kg
    double liquidEnthalpy = 0;      // J/kg
    double vapourEnthalpy = 0;      // J/kg
    double liquidSpecificHeat = 0;  // J/(kg·K)
    double vapourSpecificHeat = 0;  // J/(kg·K)
    double liquidViscosity = 0;     // Pa·s
    double vapourViscosity = 0;     // Pa·s
    double liquidConductivity = 0;  // W/(m·K)
    double vapourConductivity = 0;  // W/(m·K)
    double surfaceTension = 0;      // N/m
};

// The saturated state of `medium` at the temperature t [°C]. Never raises.
SaturatedState SaturatedStateAt(const ValueCell& t, const MediumId& medium);

// The refrigerant tables' single entry: property `selector` (1 to 13) of refrigerant
// `fluid` at x (°C, or Pa for selector 1). See refrigerant_saturation.h.
ValueCell RefrigerantSaturationProperty(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x);

}  // namespace dravomant

// Density, specific heat and enthalpy tables of superheated refrigerant vapour: constant data
// (data/superheat_tables_data.cpp), built with their axes at compile time, read by the common look-up.
#include "properties/refrigerants/superheat_state_tables.h"

#include "properties/medium.h"
#include "properties/refrigerants/superheat_table.h"
#include "properties/data/superheat_tables_data.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Each helper hands LookUpSuperheat its table set and a fallback lambda. The lambda runs only if
// LookUpSuperheat calls it, so the saturated-vapour look-up and its errors occur only when the
// fallback is taken.
ValueCell Density(SuperheatHalf half, const ValueCell& tsat, std::int16_t medium, const SuperheatGridPos& pos) {
    return LookUpSuperheat(SuperheatDensityTables, half, medium, pos, [&] {
        // Inverts the saturated vapour's specific volume into a density: 0.5 m³/kg gives 2 kg/m³.
        return ValueCell(Div(1.0, Num(SaturatedVapourSpecificVolume(tsat, ValueCell::Int16(medium)))));
    });
}

// The saturated-vapour specific heat is already in J/(kg K), the unit of these values, so it
// passes unchanged.
ValueCell SpecificHeat(SuperheatHalf half, const ValueCell& tsat, std::int16_t medium, const SuperheatGridPos& pos) {
    return LookUpSuperheat(SuperheatSpecificHeatTables, half, medium, pos,
                           [&] { return SaturatedVapourSpecificHeat(tsat, ValueCell::Int16(medium)); });
}

ValueCell Enthalpy(SuperheatHalf half, const ValueCell& tsat, std::int16_t medium, const SuperheatGridPos& pos) {
    return LookUpSuperheat(SuperheatEnthalpyTables, half, medium, pos, [&] {
        // The saturated-vapour enthalpy comes in J/kg while this result is in kJ/kg, so 250 000
        // J/kg becomes 250 kJ/kg.
        return ValueCell(Div(Num(SaturatedVapourEnthalpy(tsat, ValueCell::Int16(medium))), 1000.0));
    });
}

}  // namespace

// The vapour temperature goes unnamed because it already acts through pos, which
// LocateSuperheatPoint filled.
ValueCell SuperheatDensity1To12(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Density(SuperheatHalf::Media1To12, tsat, medium, pos);
}

ValueCell SuperheatDensity13To23(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Density(SuperheatHalf::Media13To23, tsat, medium, pos);
}

// Routes by SuperheatHalfOf, the same split that LocateSuperheatPoint uses when it finds the
// position.
ValueCell SuperheatDensity(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos) {
    if (SuperheatHalfOf(medium) == SuperheatHalf::Media1To12) return SuperheatDensity1To12(tsat, t, medium, pos);
    return SuperheatDensity13To23(tsat, t, medium, pos);
}

ValueCell SuperheatSpecificHeat1To12(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return SpecificHeat(SuperheatHalf::Media1To12, tsat, medium, pos);
}

ValueCell SuperheatSpecificHeat13To23(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return SpecificHeat(SuperheatHalf::Media13To23, tsat, medium, pos);
}

// Same routing as SuperheatDensity. The argument t is passed through only to keep the signatures
// alike.
ValueCell SuperheatSpecificHeat(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos) {
    if (SuperheatHalfOf(medium) == SuperheatHalf::Media1To12) return SuperheatSpecificHeat1To12(tsat, t, medium, pos);
    return SuperheatSpecificHeat13To23(tsat, t, medium, pos);
}

ValueCell SuperheatEnthalpy1To12(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Enthalpy(SuperheatHalf::Media1To12, tsat, medium, pos);
}

ValueCell SuperheatEnthalpy13To23(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Enthalpy(SuperheatHalf::Media13To23, tsat, medium, pos);
}

// Same routing. The enthalpy here is in kJ/kg throughout, whether read from the table or from the
// saturated-vapour fallback.
ValueCell SuperheatEnthalpy(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos) {
    if (SuperheatHalfOf(medium) == SuperheatHalf::Media1To12) return SuperheatEnthalpy1To12(tsat, t, medium, pos);
    return SuperheatEnthalpy13To23(tsat, t, medium, pos);
}

}  // namespace dravomant

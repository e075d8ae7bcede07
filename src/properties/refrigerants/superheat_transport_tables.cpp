// Viscosity and conductivity tables of superheated refrigerant vapour: constant data
// (data/superheat_tables_data.cpp), built with their axes at compile time, read by the common look-up.
#include "properties/refrigerants/superheat_transport_tables.h"

#include "properties/medium.h"
#include "properties/refrigerants/superheat_table.h"
#include "properties/data/superheat_tables_data.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Reads a table that holds ln(viscosity) through the common look-up. The flag records whether the
// answer came from the saturated-vapour fallback. That value is already a viscosity and must not
// be exponentiated.
ValueCell Viscosity(SuperheatHalf half, const ValueCell& tsat, std::int16_t medium, const SuperheatGridPos& pos) {
    bool belowGrid = false;
    const ValueCell value = LookUpSuperheat(SuperheatLogViscosityTables, half, medium, pos, [&] {
        belowGrid = true;
        return SaturatedVapourViscosity(tsat, ValueCell::Int16(medium));
    });
    // The below-grid answer is returned unchanged, without Exp.
    if (belowGrid) return value;
    // The interpolation answers a failure with the whole number 0; e^0 = 1 Pa·s would pass for
    // a viscosity, so the failure is raised instead.
    if (value.Kind() == CellKind::Int16) Raise(ErrorKind::Overflow);
    // The interpolated value is a logarithm, so halfway between two grid points the viscosity is
    // their geometric mean, not their arithmetic mean.
    return ValueCell(Exp(Num(value)));
}

// No flag is needed here. The table holds the conductivity itself, so both the fallback and the
// interpolation give the final value, including the whole number 0 from a failed interpolation.
ValueCell Conductivity(SuperheatHalf half, const ValueCell& tsat, std::int16_t medium, const SuperheatGridPos& pos) {
    return LookUpSuperheat(SuperheatConductivityTables, half, medium, pos,
                           [&] { return SaturatedVapourConductivity(tsat, ValueCell::Int16(medium)); });
}

}  // namespace

// The second argument is unnamed and never read. Each half-specific entry only fixes the half that
// chooses the block.
ValueCell SuperheatViscosity1To12(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Viscosity(SuperheatHalf::Media1To12, tsat, medium, pos);
}

ValueCell SuperheatViscosity13To23(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Viscosity(SuperheatHalf::Media13To23, tsat, medium, pos);
}

// Codes below 13, negative ones included, go to the first half. Codes from 13 up go to the second
// half, where SuperheatBlockIndex takes the code less 12 as its selector.
ValueCell SuperheatViscosity(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos) {
    if (SuperheatHalfOf(medium) == SuperheatHalf::Media1To12) return SuperheatViscosity1To12(tsat, t, medium, pos);
    return SuperheatViscosity13To23(tsat, t, medium, pos);
}

ValueCell SuperheatConductivity1To12(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Conductivity(SuperheatHalf::Media1To12, tsat, medium, pos);
}

ValueCell SuperheatConductivity13To23(const ValueCell& tsat, const ValueCell&, std::int16_t medium, const SuperheatGridPos& pos) {
    return Conductivity(SuperheatHalf::Media13To23, tsat, medium, pos);
}

// The same dispatch as for the viscosity. Only the table and the saturated fallback differ.
ValueCell SuperheatConductivity(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, const SuperheatGridPos& pos) {
    if (SuperheatHalfOf(medium) == SuperheatHalf::Media1To12) return SuperheatConductivity1To12(tsat, t, medium, pos);
    return SuperheatConductivity13To23(tsat, t, medium, pos);
}

}  // namespace dravomant

// The superheated-vapour property entry: takes the medium as a 16-bit code, locates the state on its grid and
// reads the property that the kind selects; any run-time failure gives an empty cell.
#include "properties/refrigerants/superheated_vapour.h"

#include "properties/refrigerants/superheat_grid.h"
#include "properties/refrigerants/superheat_state_tables.h"
#include "properties/refrigerants/superheat_transport_tables.h"
#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

ValueCell SuperheatVapourProperty(const ValueCell& t1, const ValueCell& t2, const ValueCell& tsat,
                                  const ValueCell& medium, const ValueCell& kind) {
    try {
        const ValueCell meanTemperature(Div(Checked(Num(t1) + Num(t2)), 2.0));
        // The medium as the 16-bit code the tables take (a code beyond it fails here).
        const std::int16_t shellMedium = ToInt16(Num(medium));
        SuperheatGridPos pos;
        LocateSuperheatPoint(tsat, meanTemperature, shellMedium, pos);
        // Kinds 1 to 5; 0 and 6 to 255 read the viscosity, others fail.
        switch (JumpIndex(Num(kind), 5)) {
            case 2: return SuperheatDensity(tsat, meanTemperature, shellMedium, pos);
            case 3: return SuperheatSpecificHeat(tsat, meanTemperature, shellMedium, pos);
            case 4: return SuperheatConductivity(tsat, meanTemperature, shellMedium, pos);
            case 5:
                // The enthalpy belongs to the inlet state, not to the zone's mean.
                LocateSuperheatPoint(tsat, t1, shellMedium, pos);
                return SuperheatEnthalpy(tsat, t1, shellMedium, pos);
            default: return SuperheatViscosity(tsat, meanTemperature, shellMedium, pos);
        }
    } catch (const RunTimeError&) {
        return ValueCell();
    }
}

namespace {

// The enthalpy [kJ/kg] of the vapour at (tsat, t) read on the grid, its column position no
// lower than the saturated column. An empty cell where the grid cannot place the state.
ValueCell EnthalpyOnTheGrid(const ValueCell& tsat, const ValueCell& t, std::int16_t medium) {
    SuperheatGridPos pos;
    LocateSuperheatPoint(tsat, t, medium, pos);
    if (pos.row.IsEmpty() || pos.column.IsEmpty()) return ValueCell();
    if (Num(pos.column) < SuperheatSaturatedColumn) pos.column = SuperheatSaturatedColumn;
    return SuperheatEnthalpy(tsat, t, medium, pos);
}

}  // namespace

ValueCell SuperheatEnthalpyRise(const ValueCell& t1, const ValueCell& tsat, const ValueCell& medium) {
    try {
        const std::int16_t shellMedium = ToInt16(Num(medium));
        const ValueCell vapour = EnthalpyOnTheGrid(tsat, t1, shellMedium);
        const ValueCell saturated = EnthalpyOnTheGrid(tsat, tsat, shellMedium);
        if (vapour.IsEmpty() || saturated.IsEmpty()) return ValueCell();
        // A vapour at or below the saturation temperature, or below the grid's first row, where
        // both readings are the saturated vapour, holds no superheat.
        const double rise = Checked(Num(vapour) - Num(saturated));
        return ValueCell(rise > 0 ? rise : 0.0);
    } catch (const RunTimeError&) {
        return ValueCell();
    }
}

}  // namespace dravomant

// The superheated-vapour look-ups: the property entry takes the medium as a 16-bit code, locates the
// state on its grid and reads the property that the kind selects; the rise reads the vapour's
// enthalpy above the saturated vapour row by row. Any run-time failure gives an empty cell.
#include "properties/refrigerants/superheated_vapour.h"

#include "properties/data/superheat_tables_data.h"
#include "properties/refrigerants/superheat_grid.h"
#include "properties/refrigerants/superheat_state_tables.h"
#include "properties/refrigerants/superheat_transport_tables.h"
#include "base/interpolation.h"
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

// The rise [kJ/kg] that row r (0 to 14) of a medium's grid and enthalpy blocks gives the vapour
// `superheat` [K] above the row's own saturation temperature: the row's enthalpy there, straight
// between the temperatures of its columns (continued beyond its last), less its saturated column.
double RowRise(const SuperheatBlock& grid, const SuperheatBlock& enthalpy, std::size_t r, double superheat) {
    const auto temperatureAt = [&](int k) { return grid[r][static_cast<std::size_t>(k - 1)]; };
    const auto enthalpyAt = [&](int k) { return enthalpy[r][static_cast<std::size_t>(k - 1)]; };
    const double vapour = Checked(grid[r][0] + superheat);
    const int columns = static_cast<int>(grid[r].size());
    return Checked(interpolation_detail::InterpolateAlong(temperatureAt, enthalpyAt, vapour, columns) -
                   enthalpy[r][0]);
}

}  // namespace

ValueCell SuperheatEnthalpyRise(const ValueCell& t1, const ValueCell& tsat, const ValueCell& medium) {
    try {
        const std::int16_t code = ToInt16(Num(medium));
        const auto index = static_cast<std::size_t>(SuperheatBlockIndex(SuperheatHalfOf(code), code));
        const SuperheatBlock& grid = SuperheatGridBlocks[index];
        const SuperheatBlock& enthalpy = SuperheatEnthalpyBlocks[index];
        const double saturation = Num(tsat);
        const double superheat = Checked(Num(t1) - saturation);
        // A vapour at or below the saturation temperature has no rise, and below the grid's first
        // row the tables hold only the saturated vapour.
        if (!(superheat > 0) || saturation < grid.front().front()) return ValueCell(0.0);
        // The rows bracketing the saturation temperature (the last two beyond the last row), each
        // read at the vapour's own superheat above its row, and the two straight between them.
        const auto rowAt = [&](int k) { return grid[static_cast<std::size_t>(k - 1)].front(); };
        const int rows = static_cast<int>(grid.size());
        const int upper = interpolation_detail::FindBracket(rowAt, saturation, 2, rows);
        const auto lowerRow = static_cast<std::size_t>(upper - 2), upperRow = static_cast<std::size_t>(upper - 1);
        const double lowerRise = RowRise(grid, enthalpy, lowerRow, superheat);
        const double upperRise = RowRise(grid, enthalpy, upperRow, superheat);
        const double fraction =
            Div(Checked(saturation - grid[lowerRow].front()), Checked(grid[upperRow].front() - grid[lowerRow].front()));
        const double rise = Checked(lowerRise + Checked(fraction * Checked(upperRise - lowerRise)));
        return ValueCell(rise > 0 ? rise : 0.0);
    } catch (const RunTimeError&) {
        return ValueCell();
    }
}

}  // namespace dravomant

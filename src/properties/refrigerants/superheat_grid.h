// Temperature grids of the superheated-vapour tables of refrigerants 1 to 23 and the locate
// step that places a state (saturation temperature, vapour temperature) on a medium's grid
// before any superheated-vapour property is read. Serves the property entry
// (superheated_vapour.h) and the tests of the property tables.
#pragma once

#include <array>
#include <cstdint>

#include "properties/refrigerants/superheat_table.h"
#include "base/value_cell.h"

namespace dravomant {

// The grids, refrigerant n at index n - 1: cell (r, c) holds the vapour temperature [°C] of the
// state that cell (r, c) of every property table describes. Column 2 is the row's saturation
// temperature; columns 3 to 8 add 20 to 120 K to it, except for water (refrigerant 4), whose
// columns hold fixed temperatures per row.
extern const std::array<SuperheatBlock, 23> SuperheatGridBlocks;

// Builds the grid of the medium code's block in a half (see SuperheatBlockIndex) and locates
// (tsat, t) on it with LocateInGrid(grid, tsat, t, 16, 8, pos); returns its result.
// Raises InvalidArgument, before locating, for a medium code no block serves.
ValueCell SuperheatTempGrid1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, SuperheatGridPos& pos);
ValueCell SuperheatTempGrid13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, SuperheatGridPos& pos);

// Places (tsat, t) [°C] on the grid of `medium` and leaves the position in `pos`: medium codes below 13 on the grids of 1 to 12, others on those of
// 13 to 23 (0 reads medium 1's grid, 24 to 267 medium 13's). Returns an empty cell when placed,
// 0 when the locate failed (the position is then cleared). Raises InvalidArgument for a medium
// code below 0 or above 267.
//   Water, tsat 100 °C, t 120 °C: rows 4 and 5 (99.63, 120.23 °C), position about (4.018, 3.375).
ValueCell LocateSuperheatPoint(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, SuperheatGridPos& pos);

}  // namespace dravomant

// The superheated-vapour tables of refrigerants 1 to 23 (generated: superheat_tables_data.cpp,
// by tools/superheat). Blocks in the SuperheatBlock layout (superheat_table.h): element
// [r - 2][c - 2] is cell (r, c), rows 2 to 16 the refrigerant's saturation temperatures,
// column 2 the saturated vapour, columns 3 to 8 the superheated vapour at the row's saturation
// pressure; refrigerant n at index n - 1.
#pragma once

#include <array>

#include "properties/refrigerants/superheat_table.h"

namespace dravomant {

// The grid the cells were computed at: the vapour temperature of each cell [°C].
extern const std::array<SuperheatBlock, 23> SuperheatDataGrid;
extern const std::array<SuperheatBlock, 23> SuperheatDensityBlocks;       // kg/m³
extern const std::array<SuperheatBlock, 23> SuperheatSpecificHeatBlocks;  // J/(kg·K)
extern const std::array<SuperheatBlock, 23> SuperheatEnthalpyBlocks;      // kJ/kg
extern const std::array<SuperheatBlock, 23> SuperheatLogViscosityBlocks;  // ln(μ [Pa·s])
extern const std::array<SuperheatBlock, 23> SuperheatConductivityBlocks;  // W/(m·K)

// The same blocks as the tables the look-ups interpolate in (row and column numbers added).
extern const SuperheatTables SuperheatDensityTables;
extern const SuperheatTables SuperheatSpecificHeatTables;
extern const SuperheatTables SuperheatEnthalpyTables;
extern const SuperheatTables SuperheatLogViscosityTables;
extern const SuperheatTables SuperheatConductivityTables;

}  // namespace dravomant

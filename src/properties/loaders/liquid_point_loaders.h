// The three liquid point loaders: 324 saturated-liquid and heat-transfer-liquid points of 27
// fluids, written into entries 1 to 324 of a fluid data table in the layout
//   field 0 entry number, 1 fluid number, 2 t [°C], 3 ln(μ [Pa·s]), 4 ρ [kg/m³],
//   5 cp [J/(kg K)], 6 k [W/(m K)].
// The whole point table is built by calling the three in order; fluid 16's run is split
// between the first two (entries 95..100 and 101..107), fluid 28's between the last two
// (198..200 and 201..212). A property without a reference source is an empty cell. The
// loaders read nothing else and cannot fail.
#pragma once

#include "properties/loaders/fluid_data_table.h"

namespace dravomant {

// Stores the integer 0 into fields 1 to 20 of entries 1 to 500 (field 0 and entry 0 keep their
// content), then writes fields 0 to 6 of entries 1 to 100.
void LoadLiquidPointTable1(FluidDataTable& table);

// Writes fields 0 to 6 of entries 101 to 200; clears nothing.
void LoadLiquidPointTable2(FluidDataTable& table);

// Writes fields 0 to 6 of entries 201 to 324; clears nothing.
void LoadLiquidPointTable3(FluidDataTable& table);

}  // namespace dravomant

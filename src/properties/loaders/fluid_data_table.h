// FluidDataTable: the work table that the fluid data loaders fill, entries 0 to 500 by fields
// 0 to 20 of untyped cells, every cell empty until a loader writes it. Two entry layouts share
// it from entry 1 on, so the loaders overwrite one another there:
//   liquid point (fields 0 to 6): entry number, fluid number, t [°C], ln(μ [Pa·s]), ρ [kg/m³],
//     cp [J/(kg K)], k [W/(m K)];
//   brine coefficients (fields 1 to 18): concentration [%] or grade, freezing point [°C], and
//     cubics in t [°C] for viscosity, density, heat capacity and conductivity.
// Constants keep the kind of their value: whole numbers are 16-bit integer cells, others double
// cells; a clear stores the integer 0, which is a number and not an empty cell.
#pragma once

#include <array>
#include <cstddef>

#include "base/value_cell.h"
#include "properties/data/loader_liquid_points_data.h"

namespace dravomant {

inline constexpr int kFluidDataLastEntry = 500;
inline constexpr int kFluidDataLastField = 20;

using FluidDataRow = std::array<ValueCell, kFluidDataLastField + 1>;
using FluidDataTable = std::array<FluidDataRow, kFluidDataLastEntry + 1>;

// The cell at (entry 0..500, field 0..20); indices outside the table are a programming error.
inline ValueCell& FluidDataCell(FluidDataTable& table, int entry, int field) {
    return table.at(static_cast<std::size_t>(entry)).at(static_cast<std::size_t>(field));
}
inline const ValueCell& FluidDataCell(const FluidDataTable& table, int entry, int field) {
    return table.at(static_cast<std::size_t>(entry)).at(static_cast<std::size_t>(field));
}

// The cell that a loader stores for one constant: empty where no reference source gives a
// value (NoSource); a whole number within -32768..32767 as a 16-bit integer; any other number
// as a double.
ValueCell LoaderCell(const LoaderConstant& constant);

// Stores the 16-bit integer 0 into fields 1 to 20 of entries firstEntry to lastEntry (within
// 1..500). Field 0 of those entries and every other entry keep what they hold.
void ClearFluidDataEntries(FluidDataTable& table, int firstEntry, int lastEntry);

}  // namespace dravomant

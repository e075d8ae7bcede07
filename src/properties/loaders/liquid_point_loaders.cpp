/*
 * Fills the liquid point entries of a fluid data table from LiquidPointRows, one row per entry in
 * entry order. The first loader clears fields 1 to 20 of entries 1 to 500 before writing, so it
 * must run before the other two, or it erases what they wrote.
 */
#include "properties/loaders/liquid_point_loaders.h"

#include <cstddef>
#include <cstdint>

namespace dravomant {

namespace {

// Fields 0 to 6 of entries firstEntry to lastEntry from the point data, in entry and field order.
void WriteLiquidPoints(FluidDataTable& table, int firstEntry, int lastEntry) {
    for (int entry = firstEntry; entry <= lastEntry; ++entry) {
        // Rows are indexed from 0, so entry 101 reads row 100.
        const LiquidPointRow& point = LiquidPointRows[static_cast<std::size_t>(entry - 1)];
        FluidDataCell(table, entry, 0) = ValueCell::Int16(static_cast<std::int16_t>(point.entry));
        FluidDataCell(table, entry, 1) = ValueCell::Int16(static_cast<std::int16_t>(point.fluid));
        FluidDataCell(table, entry, 2) = LoaderCell(point.temperature);
        FluidDataCell(table, entry, 3) = LoaderCell(point.lnViscosity);
        FluidDataCell(table, entry, 4) = LoaderCell(point.density);
        FluidDataCell(table, entry, 5) = LoaderCell(point.heatCapacity);
        FluidDataCell(table, entry, 6) = LoaderCell(point.conductivity);
    }
}

}  // namespace

void LoadLiquidPointTable1(FluidDataTable& table) {
    ClearFluidDataEntries(table, 1, kFluidDataLastEntry);
    WriteLiquidPoints(table, 1, 100);
}

void LoadLiquidPointTable2(FluidDataTable& table) { WriteLiquidPoints(table, 101, 200); }

// Writing stops at kLiquidPointCount, the last point row.
void LoadLiquidPointTable3(FluidDataTable& table) { WriteLiquidPoints(table, 201, kLiquidPointCount); }

}  // namespace dravomant

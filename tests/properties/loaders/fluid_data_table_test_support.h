// Helpers of the fluid data loader tests: a fresh table on the heap (it holds 10 521 cells), the
// point table as the three liquid point loaders build it, and cell checks by kind and value.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "properties/loaders/fluid_data_table.h"
#include "properties/loaders/liquid_point_loaders.h"

namespace dravomant::testing_support {

inline std::unique_ptr<FluidDataTable> FreshTable() { return std::make_unique<FluidDataTable>(); }

inline std::unique_ptr<FluidDataTable> PointTable() {
    auto table = FreshTable();
    LoadLiquidPointTable1(*table);
    LoadLiquidPointTable2(*table);
    LoadLiquidPointTable3(*table);
    return table;
}

inline void ExpectEmpty(const ValueCell& cell) { EXPECT_TRUE(cell.IsEmpty()) << "holds " << cell.RawNumber(); }

inline void ExpectInt16(const ValueCell& cell, double value) {
    EXPECT_EQ(cell.Kind(), CellKind::Int16);
    EXPECT_EQ(cell.RawNumber(), value);
}

// A number cell holding exactly `value`, of the kind its value calls for (16-bit integer when
// whole, double otherwise).
inline void ExpectNumber(const ValueCell& cell, double value) {
    EXPECT_EQ(cell.Kind(), value == static_cast<double>(static_cast<long long>(value)) ? CellKind::Int16 : CellKind::Number);
    EXPECT_EQ(cell.RawNumber(), value);
}

inline void ExpectSameCell(const ValueCell& actual, const ValueCell& expected) {
    EXPECT_EQ(actual.Kind(), expected.Kind());
    EXPECT_EQ(actual.RawNumber(), expected.RawNumber());
}

inline void ExpectSameTable(const FluidDataTable& actual, const FluidDataTable& expected) {
    for (int entry = 0; entry <= kFluidDataLastEntry; ++entry) {
        for (int field = 0; field <= kFluidDataLastField; ++field) {
            const auto& a = actual[static_cast<std::size_t>(entry)][static_cast<std::size_t>(field)];
            const auto& e = expected[static_cast<std::size_t>(entry)][static_cast<std::size_t>(field)];
            if (a.Kind() != e.Kind() || a.RawNumber() != e.RawNumber()) {
                ADD_FAILURE() << "entry " << entry << " field " << field << ": " << a.RawNumber() << " against "
                              << e.RawNumber();
                return;
            }
        }
    }
}

}  // namespace dravomant::testing_support

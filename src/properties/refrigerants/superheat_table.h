// The superheated-vapour table layout shared by the temperature grids and the five property
// tables (density, specific heat, enthalpy, viscosity, conductivity), the locate step that
// finds a state's fractional row and column (SuperheatGridPos), and the look-up that
// every property table makes at that position. Serves superheat_grid and the property tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/interpolation.h"
#include "base/run_error.h"
#include "base/value_cell.h"

namespace dravomant {

// One refrigerant's block: rows 2 to 16 (its saturation temperatures, rising) by columns 2 to 8
// (column 2 the saturated vapour, columns 3 to 8 the superheated vapour at the row's saturation
// pressure). Element [r - 2][c - 2] is cell (r, c).
using SuperheatBlock = std::array<std::array<double, 7>, 15>;

// SuperheatTable: rows 0 to 20 by columns 0 to 10. Cell (r, 1) = r for r = 1 to 16 and
// cell (1, c) = c for c = 1 to 8 are the axes, so that a fractional row and column position is
// interpolated in row and column numbers; rows 2 to 16 by columns 2 to 8 hold one block; every
// other cell is empty (0).
using SuperheatTable = std::array<std::array<double, 11>, 21>;
inline constexpr int SuperheatLastRow = 16;
inline constexpr int SuperheatLastColumn = 8;
// The first row and the column of the saturated vapour; a position below either is read from
// the saturated-vapour properties instead of the table.
inline constexpr int SuperheatFirstRow = 2;
inline constexpr int SuperheatSaturatedColumn = 2;

constexpr SuperheatTable MakeSuperheatTable(const SuperheatBlock& block) {
    SuperheatTable table{};
    for (int r = 1; r <= SuperheatLastRow; ++r) table[r][1] = r;
    for (int c = 1; c <= SuperheatLastColumn; ++c) table[1][c] = c;
    for (std::size_t r = 0; r < block.size(); ++r) {
        for (std::size_t c = 0; c < block[r].size(); ++c) table[r + 2][c + 2] = block[r][c];
    }
    return table;
}

// The tables of refrigerants 1 to 23, built once at compile time (index n - 1).
using SuperheatTables = std::array<SuperheatTable, 23>;

// A state's fractional row and column on the superheated-vapour grid, as the locate step found
// it; both empty when the locate failed (the tables then answer with the saturated vapour).
struct SuperheatGridPos {
    ValueCell row;
    ValueCell column;
};

constexpr SuperheatTables MakeSuperheatTables(const std::array<SuperheatBlock, 23>& blocks) {
    SuperheatTables tables{};
    for (std::size_t n = 0; n < blocks.size(); ++n) tables[n] = MakeSuperheatTable(blocks[n]);
    return tables;
}

// The two halves of every superheated-vapour table: a medium code below 13 is served by the
// half of media 1 to 12, any other by the half of media 13 to 23.
enum class SuperheatHalf : std::uint8_t { Media1To12, Media13To23 };

inline SuperheatHalf SuperheatHalfOf(std::int16_t medium) {
    return medium < 13 ? SuperheatHalf::Media1To12 : SuperheatHalf::Media13To23;
}

// Index (0 to 22) of the block that a half reads for a medium code: the selector is the code
// in the first half and the code less 12 in the second; a selector 1 to 12 (1 to 11) picks that
// medium, 0 and the selectors past the half's blocks up to 255 pick its first medium (1, or 13).
// Raises InvalidArgument for a selector below 0 or above 255 (codes below 0 or above 267).
int SuperheatBlockIndex(SuperheatHalf half, std::int16_t medium);

// The locate step: places the state (saturation temperature x, vapour temperature y), both °C,
// on a grid whose cells hold vapour temperatures, and writes its fractional row and column to
// pos.row and pos.column. nRows and nCols: the last row and column the bracket
// searches may reach (16 and 8). Beyond the grid the position extrapolates linearly.
// Returns an empty cell when the state was placed. A run-time failure of its own steps (a
// zero-width bracket, as between rows of equal saturation temperature, or an argument that is
// no number) clears both position cells, so that the tables answer with the saturated-vapour
// value instead of reading a point located earlier, and returns the whole number 0.
//   Ammonia grid, x = 35, y = 70: rows 11 and 12 (30 and 40 °C) bracket x, position (11.5, 3.75).
ValueCell LocateInGrid(const SuperheatTable& grid, const ValueCell& x, const ValueCell& y, int nRows, int nCols,
                       SuperheatGridPos& pos);

// The look-up of a property table at the grid position `pos`: a row or column position below 2
// (an empty one counts as 0) answers with `belowGrid()`, the saturated-vapour value at the
// saturation temperature; otherwise the medium's block, chosen by SuperheatBlockIndex, is
// interpolated bilinearly at the position (linear extrapolation beyond row 16 and column 8;
// the whole number 0 if the interpolation fails).
template <class BelowGrid>
ValueCell LookUpSuperheat(const SuperheatTables& tables, SuperheatHalf half, std::int16_t medium,
                          const SuperheatGridPos& pos, const BelowGrid& belowGrid) {
    const ValueCell& row = pos.row;
    const ValueCell& column = pos.column;
    if (Num(row) < SuperheatFirstRow || Num(column) < SuperheatSaturatedColumn) return belowGrid();
    const auto& table = tables[static_cast<std::size_t>(SuperheatBlockIndex(half, medium))];
    return Interpolate2D(table, row, column, SuperheatLastRow, SuperheatLastColumn);
}

}  // namespace dravomant

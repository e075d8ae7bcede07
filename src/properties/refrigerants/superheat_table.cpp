// Block selection and the locate step of the superheated-vapour tables.
#include "properties/refrigerants/superheat_table.h"

#include "base/numbers.h"

namespace dravomant {

int SuperheatBlockIndex(SuperheatHalf half, std::int16_t medium) {
    if (half == SuperheatHalf::Media1To12) return JumpIndex(medium, 12) - 1;
    return 12 + JumpIndex(static_cast<double>(medium) - 12, 11) - 1;
}

namespace {

// Cell (r, c) of the grid, SubscriptOutOfRange outside it.
double GridCell(const SuperheatTable& grid, int r, int c) {
    if (r < 0 || static_cast<std::size_t>(r) >= grid.size() || c < 0 ||
        static_cast<std::size_t>(c) >= grid[0].size()) {
        Raise(ErrorKind::SubscriptOutOfRange);
    }
    return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

// Fractional column of vapour temperature y along grid row r, from the bracket (j - 1, j)
// that the search finds there: (j - 1) plus the part of the bracket that y has passed.
double ColumnPosition(const SuperheatTable& grid, int r, double y, int nCols) {
    const auto along = [&](int c) { return GridCell(grid, r, c); };
    const int j = interpolation_detail::FindBracket(along, y, 3, nCols);
    const double lower = along(j - 1);
    return (j - 1) + Div(Checked(y - lower), Checked(along(j) - lower));
}

}  // namespace

ValueCell LocateInGrid(const SuperheatTable& grid, const ValueCell& x, const ValueCell& y, int nRows, int nCols,
                       SuperheatGridPos& pos) {
    try {
        const double saturation = Num(x);
        const double vapour = Num(y);
        // Row bracket along the saturation temperatures in column 2.
        const auto saturationAt = [&](int r) { return GridCell(grid, r, 2); };
        const int i = interpolation_detail::FindBracket(saturationAt, saturation, 3, nRows);
        const double lowerRow = GridCell(grid, i - 1, 1);
        const double rowStep = Checked(GridCell(grid, i, 1) - lowerRow);
        const double rowFraction = Div(Checked(saturation - saturationAt(i - 1)),
                                       Checked(saturationAt(i) - saturationAt(i - 1)));
        const double rowPosition = Checked(lowerRow + Checked(rowFraction * rowStep));
        // Column positions of the vapour temperature in the two rows, weighted by the row fraction.
        const double lowerColumn = ColumnPosition(grid, i - 1, vapour, nCols);
        const double upperColumn = ColumnPosition(grid, i, vapour, nCols);
        const double weight = Div(Checked(rowPosition - lowerRow), rowStep);
        const double columnPosition = Checked(lowerColumn + Checked(weight * Checked(upperColumn - lowerColumn)));
        pos.row = rowPosition;
        pos.column = columnPosition;
        return ValueCell();
    } catch (const RunTimeError&) {
        pos.row = ValueCell();
        pos.column = ValueCell();
        return ValueCell::Int16(0);
    }
}

}  // namespace dravomant

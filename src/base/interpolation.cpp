// Interpolation kernels: straight-line interpolation in a table of points and bilinear
// interpolation in a two-way table, both answering 0 on any run-time error.
#include "base/interpolation.h"

namespace dravomant {

namespace {

// These overloads let one template body read plain double arrays and ValueCell arrays alike.
double CellNumber(double value) { return value; }
double CellNumber(const ValueCell& cell) { return Num(cell); }

// Reads entry i of an array, raising SubscriptOutOfRange outside its bounds.
template <class Cell>
double EntryAt(std::span<const Cell> entries, int i) {
    // Reading past either end raises SubscriptOutOfRange. InterpolatePoints and InterpolateGrid
    // then turn that into a 0 result.
    if (i < 0 || static_cast<std::size_t>(i) >= entries.size()) Raise(ErrorKind::SubscriptOutOfRange);
    return CellNumber(entries[static_cast<std::size_t>(i)]);
}

template <class Cell>
ValueCell InterpolatePoints(std::span<const Cell> xs, std::span<const Cell> ys, const ValueCell& x, int n) {
    try {
        const auto xAt = [&](int i) { return EntryAt(xs, i); };
        const auto yAt = [&](int i) { return EntryAt(ys, i); };
        // Any RunTimeError from the lookup or arithmetic gives the 16-bit integer 0 rather than
        // the double 0.0.
        return ValueCell(interpolation_detail::InterpolateAlong(xAt, yAt, Num(x), n));
    } catch (const RunTimeError&) {
        return ValueCell::Int16(0);
    }
}

template <class Cell>
double TableCell(const TableView2D<Cell>& t, int i, int j) {
    if (i < 0 || i >= t.rows || j < 0 || j >= t.columns) Raise(ErrorKind::SubscriptOutOfRange);
    // Cells are stored row by row, so (i, j) sits at i·columns + j. With 11 columns, cell (2, 3)
    // is entry 25.
    return CellNumber(t.cells[static_cast<std::size_t>(i) * static_cast<std::size_t>(t.columns) + j]);
}

// The bilinear interpolation itself; every run-time error reaches the caller.
template <class Cell>
double Bilinear(const TableView2D<Cell>& t, double x, double y, int nx, int ny) {
    using interpolation_detail::FindBracket;
    // x is located along column 1 (the row axis) and y along row 1 (the column axis). Each bracket
    // index is the upper row or column, and its predecessor is the lower one.
    const int i = FindBracket([&](int k) { return TableCell(t, k, 1); }, x, 3, nx);
    const int j = FindBracket([&](int k) { return TableCell(t, 1, k); }, y, 3, ny);
    const double fx = Div(Checked(x - TableCell(t, i - 1, 1)), Checked(TableCell(t, i, 1) - TableCell(t, i - 1, 1)));
    const double lowerY = TableCell(t, i - 1, j - 1);
    const double upperY = TableCell(t, i - 1, j);
    // e and f interpolate along x, in column j−1 and column j respectively.
    const double e = Checked(lowerY + Checked(fx * Checked(TableCell(t, i, j - 1) - lowerY)));
    const double f = Checked(upperY + Checked(fx * Checked(TableCell(t, i, j) - upperY)));
    const double fy = Div(Checked(y - TableCell(t, 1, j - 1)), Checked(TableCell(t, 1, j) - TableCell(t, 1, j - 1)));
    // The last step interpolates between e and f along y. With corners 1 and 2 in column j−1, 3
    // and 4 in column j, and both fractions at one half, e = 1.5, f = 3.5 and the result is 2.5.
    return Checked(e + Checked(fy * Checked(f - e)));
}

template <class Cell>
ValueCell InterpolateGrid(const TableView2D<Cell>& t, const ValueCell& xCell, const ValueCell& yCell, int nx, int ny) {
    try {
        // Like the one-way table, any run-time error during the bilinear read gives the 16-bit
        // integer 0.
        return ValueCell(Bilinear(t, Num(xCell), Num(yCell), nx, ny));
    } catch (const RunTimeError&) {
        return ValueCell::Int16(0);
    }
}

}  // namespace

ValueCell InterpolateTable(std::span<const double> xs, std::span<const double> ys, const ValueCell& x, int n) {
    return InterpolatePoints(xs, ys, x, n);
}

ValueCell InterpolateTable(std::span<const ValueCell> xs, std::span<const ValueCell> ys, const ValueCell& x, int n) {
    return InterpolatePoints(xs, ys, x, n);
}

ValueCell Interpolate2D(const TableView2D<double>& t, const ValueCell& x, const ValueCell& y, int nx, int ny) {
    return InterpolateGrid(t, x, y, nx, ny);
}

ValueCell Interpolate2D(const TableView2D<ValueCell>& t, const ValueCell& x, const ValueCell& y, int nx, int ny) {
    return InterpolateGrid(t, x, y, nx, ny);
}

// Unlike Interpolate2D, this entry lets every RunTimeError reach the caller, so a failure cannot
// pass for a true 0.
double Interpolate2DChecked(const TableView2D<double>& t, double x, double y, int nx, int ny) {
    return Bilinear(t, x, y, nx, ny);
}

}  // namespace dravomant

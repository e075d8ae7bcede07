// Interpolation kernels through which the property tables are read: straight-line
// interpolation in a table of points (saturation tables, the gas bypass factor) and
// bilinear interpolation in a two-way table whose axes stand in its first row and column
// (superheated-vapour tables). Both extrapolate along the end segments and answer 0 on
// any run-time error.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "base/run_error.h"
#include "base/value_cell.h"

namespace dravomant {

// Value at x of the straight line through the two points of (xs, ys) that bracket x.
// Points 1 to n are used (entry 0 is not read); the arrays' own bounds are the limit of
// the search. Either axis direction works: the search stops at the first point that has
// reached x in the axis direction at that point, or at point n; equal neighbouring
// abscissae are passed over. Below the first point the first segment is continued, past
// point n the last one. Any run-time error (equal abscissae in the final bracket, a search
// running past the end of the arrays, a text that is not a number) gives the whole number 0.
//   xs = _,1,2,3; ys = _,10,20,40; n = 3: x = 2.5 gives 30, x = 0 gives 0, x = 4 gives 60.
ValueCell InterpolateTable(std::span<const double> xs, std::span<const double> ys, const ValueCell& x, int n);
ValueCell InterpolateTable(std::span<const ValueCell> xs, std::span<const ValueCell> ys, const ValueCell& x,
                           int n);

// A read-only view of a two-way table stored row by row: cell (i, j) is cells[i * columns + j],
// for i in 0..rows-1 and j in 0..columns-1.
template <class Cell>
struct TableView2D {
    const Cell* cells = nullptr;
    int rows = 0;
    int columns = 0;
};

// Bilinear interpolation in a two-way table t: t(i, 1), i = 2..nx, holds the x axis;
// t(1, j), j = 2..ny, the y axis; t(i, j) the value at (t(i, 1), t(1, j)). Cell (1, 1) and
// index 0 are not read; nx and ny are last indices, not counts. Interpolates along the first
// index, then along the second; extrapolates beyond the axes; the whole number 0 on any
// run-time error (equal abscissae, a search running past the end of the table, a text that
// is not a number).
ValueCell Interpolate2D(const TableView2D<double>& t, const ValueCell& x, const ValueCell& y, int nx, int ny);
ValueCell Interpolate2D(const TableView2D<ValueCell>& t, const ValueCell& x, const ValueCell& y, int nx, int ny);

// The same for a table held as a nested std::array or a built-in two-dimensional array.
template <class Cell, std::size_t Rows, std::size_t Columns>
ValueCell Interpolate2D(const std::array<std::array<Cell, Columns>, Rows>& t, const ValueCell& x, const ValueCell& y,
                        int nx, int ny) {
    static_assert(sizeof(t) == sizeof(Cell) * Rows * Columns, "rows must be contiguous");
    return Interpolate2D(TableView2D<Cell>{t[0].data(), static_cast<int>(Rows), static_cast<int>(Columns)}, x, y, nx,
                         ny);
}

template <class Cell, std::size_t Rows, std::size_t Columns>
ValueCell Interpolate2D(const Cell (&t)[Rows][Columns], const ValueCell& x, const ValueCell& y, int nx, int ny) {
    return Interpolate2D(TableView2D<Cell>{&t[0][0], static_cast<int>(Rows), static_cast<int>(Columns)}, x, y, nx, ny);
}

// The same bilinear interpolation for a look-up whose caller must not take a failed
// interpolation for a value: any run-time error (equal abscissae, a search running past the
// end of the table, a result beyond a double) reaches the caller as RunTimeError.
double Interpolate2DChecked(const TableView2D<double>& t, double x, double y, int nx, int ny);

template <std::size_t Rows, std::size_t Columns>
double Interpolate2DChecked(const std::array<std::array<double, Columns>, Rows>& t, double x, double y, int nx,
                            int ny) {
    static_assert(sizeof(t) == sizeof(double) * Rows * Columns, "rows must be contiguous");
    return Interpolate2DChecked(TableView2D<double>{t[0].data(), static_cast<int>(Rows), static_cast<int>(Columns)}, x,
                                y, nx, ny);
}

template <std::size_t Rows, std::size_t Columns>
double Interpolate2DChecked(const double (&t)[Rows][Columns], double x, double y, int nx, int ny) {
    return Interpolate2DChecked(TableView2D<double>{&t[0][0], static_cast<int>(Rows), static_cast<int>(Columns)}, x, y,
                                nx, ny);
}

namespace interpolation_detail {

// The bracket search shared by both kernels. axisAt(i) reads abscissa i (and raises
// SubscriptOutOfRange outside the array); the search starts at `start` and returns the
// index i of the upper point of the bracket (i - 1, i).
template <class AxisAt>
int FindBracket(const AxisAt& axisAt, double x, int start, int last) {
    for (int i = start;; ++i) {
        const double upper = axisAt(i);
        const double lower = axisAt(i - 1);
        const bool risesTo = upper > lower && upper >= x;
        const bool fallsTo = upper < lower && upper <= x;
        if (risesTo || fallsTo || i == last) return i;
    }
}

// Straight line through the bracketing points, the fraction formed first as the kernels do.
// Throws RunTimeError on equal abscissae or a result beyond a double.
template <class AxisAt, class ValueAt>
double InterpolateAlong(const AxisAt& xAt, const ValueAt& yAt, double x, int n) {
    const int i = FindBracket(xAt, x, 2, n);
    const double x1 = xAt(i - 1);
    const double x2 = xAt(i);
    const double y1 = yAt(i - 1);
    const double y2 = yAt(i);
    const double fraction = Div(Checked(x - x1), Checked(x2 - x1));
    return Checked(y1 + Checked(fraction * Checked(y2 - y1)));
}

}  // namespace interpolation_detail

}  // namespace dravomant

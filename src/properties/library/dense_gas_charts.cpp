// Dense-gas correction charts and their look-up.
#include "properties/library/dense_gas_charts.h"

#include <cstddef>

#include "base/interpolation.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// A chart laid out as the bilinear kernel reads it: column 1, rows 2 onward, holds the
// ln Pr axis; row 1, columns 2 onward, the Tr axis; cell (r, c) the factor at the ln Pr of
// row r and the Tr of column c. Row 0, column 0 and the corner (1, 1) are not read.
// The ln Pr values are logarithms rounded to five decimals; the reduced pressure each stands
// for is given beside its row. The pair -0.001 / 0.001 brackets the critical pressure: at
// Tr = 1 the factor steps between them, at higher Tr the two rows are equal.
constexpr int GasViscosityChartLastRow = 16;
constexpr int GasViscosityChartLastColumn = 8;
constexpr double GasViscosityChart[GasViscosityChartLastRow + 1][GasViscosityChartLastColumn + 1] = {
    {},
    //  ln Pr      Tr 1   1.1   1.2   1.4   1.6   2     3
    {0, 0,         1,     1.1,  1.2,  1.4,  1.6,  2,    3},
    {0, -13.81551, 1,     1,    1,    1,    1,    1,    1},     // Pr 1e-6
    {0, -1.20397,  1.04,  1.02, 1,    1,    1,    1,    1},     // Pr 0.3
    {0, -0.91629,  1.09,  1.04, 1.02, 1.01, 1.01, 1,    1},     // Pr 0.4
    {0, -0.51083,  1.15,  1.11, 1.06, 1.04, 1.02, 1,    1},     // Pr 0.6
    {0, -0.22314,  1.3,   1.17, 1.09, 1.06, 1.04, 1.02, 1.01},  // Pr 0.8
    {0, -0.001,    1.64,  1.28, 1.13, 1.09, 1.06, 1.04, 1.03},  // Pr 0.999
    {0, 0.001,     3.26,  1.28, 1.13, 1.09, 1.06, 1.04, 1.03},  // Pr 1.001
    {0, 0.40547,   4.76,  1.81, 1.36, 1.19, 1.12, 1.09, 1.04},  // Pr 1.5
    {0, 0.69315,   5.62,  2.84, 1.75, 1.34, 1.24, 1.14, 1.06},  // Pr 2
    {0, 1.09861,   6.6,   3.91, 2.67, 1.73, 1.43, 1.24, 1.09},  // Pr 3
    {0, 1.38629,   7.24,  4.68, 3.39, 2.11, 1.64, 1.32, 1.11},  // Pr 4
    {0, 1.60944,   7.75,  5.23, 3.95, 2.45, 1.81, 1.38, 1.13},  // Pr 5
    {0, 1.79176,   8.22,  5.83, 4.46, 2.79, 2.05, 1.51, 1.15},  // Pr 6
    {0, 2.07944,   8.86,  6.56, 5.19, 3.44, 2.41, 1.77, 1.21},  // Pr 8
    {0, 2.30259,   9.46,  7.24, 5.83, 3.95, 2.79, 2.03, 1.3},   // Pr 10
};

constexpr int GasConductivityChartLastRow = 13;
constexpr int GasConductivityChartLastColumn = 14;
constexpr double GasConductivityChart[GasConductivityChartLastRow + 1][GasConductivityChartLastColumn + 1] = {
    {},
    //  ln Pr      Tr 1  1.03  1.05  1.1   1.15  1.2   1.3   1.4   1.6   1.8   2     2.5   3
    {0, 0,         1,    1.03, 1.05, 1.1,  1.15, 1.2,  1.3,  1.4,  1.6,  1.8,  2,    2.5,  3},
    {0, -13.81551, 1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1},     // Pr 1e-6
    {0, -0.22314,  1.53, 1.44, 1.37, 1.27, 1.2,  1.14, 1.13, 1.12, 1.11, 1.1,  1.08, 1.05, 1.03},  // Pr 0.8
    {0, -0.001,    2.03, 1.81, 1.69, 1.42, 1.31, 1.19, 1.16, 1.15, 1.12, 1.11, 1.1,  1.06, 1.04},  // Pr 0.999
    {0, 0.001,     4.71, 1.81, 1.69, 1.42, 1.31, 1.19, 1.16, 1.15, 1.12, 1.11, 1.1,  1.06, 1.04},  // Pr 1.001
    {0, 0.06766,   4.87, 2.21, 1.86, 1.51, 1.35, 1.27, 1.2,  1.18, 1.14, 1.14, 1.12, 1.07, 1.05},  // Pr 1.07
    {0, 0.19062,   5.07, 4.32, 2.45, 1.74, 1.47, 1.35, 1.24, 1.2,  1.15, 1.15, 1.13, 1.08, 1.06},  // Pr 1.21
    {0, 0.50078,   5.59, 4.79, 4.4,  2.75, 2,    1.66, 1.44, 1.37, 1.25, 1.19, 1.15, 1.09, 1.06},  // Pr 1.65
    {0, 0.69315,   6,    5.07, 4.71, 3.67, 2.52, 2.03, 1.64, 1.49, 1.33, 1.24, 1.2,  1.12, 1.08},  // Pr 2
    {0, 1.09861,   6.93, 6,    5.36, 4.55, 3.89, 2.87, 2.21, 1.92, 1.57, 1.44, 1.33, 1.19, 1.1},   // Pr 3
    {0, 1.38629,   7.77, 6.73, 6.18, 4.96, 4.4,  4.03, 2.71, 2.28, 1.86, 1.59, 1.44, 1.25, 1.15},  // Pr 4
    {0, 1.60944,   8.58, 7.55, 6.93, 5.67, 4.79, 4.4,  3.46, 2.63, 2.12, 1.76, 1.57, 1.33, 1.2},   // Pr 5
    {0, 1.94591,   9.59, 8.46, 7.89, 6.73, 5.67, 5,    4.32, 3.89, 2.63, 2.06, 1.76, 1.47, 1.29},  // Pr 7
};

// Raises a reduced temperature at or below 1 to 1 and reads the chart there; 1 for a
// factor below 1 and on any run-time error.
template <std::size_t Rows, std::size_t Columns>
ValueCell ReadChart(const double (&chart)[Rows][Columns], const ValueCell& lnPr, ValueCell& Tr) {
    try {
        if (Num(Tr) <= 1) Tr = ValueCell::Int16(1);
        const int lastRow = static_cast<int>(Rows) - 1;
        const int lastColumn = static_cast<int>(Columns) - 1;
        const ValueCell factor = Interpolate2D(chart, lnPr, Tr, lastRow, lastColumn);
        if (Num(factor) < 1) return ValueCell::Int16(1);
        return factor;
    } catch (const RunTimeError&) {
        return ValueCell::Int16(1);
    }
}

}  // namespace

ValueCell GasViscosityPressureFactor(const ValueCell& lnPr, ValueCell& Tr) {
    return ReadChart(GasViscosityChart, lnPr, Tr);
}

ValueCell GasConductivityPressureFactor(const ValueCell& lnPr, ValueCell& Tr) {
    return ReadChart(GasConductivityChart, lnPr, Tr);
}

}  // namespace dravomant

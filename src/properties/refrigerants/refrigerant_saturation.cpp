// Look-up in the saturation tables of refrigerants 1 to 23. The tables are constant data
// (data/refrigerant_saturation_data.cpp); a call reads the block of the refrigerant asked for and
// interpolates in two of its columns, without building or allocating anything.
#include "properties/refrigerants/refrigerant_saturation.h"

#include <cstddef>

#include "base/interpolation.h"
#include "properties/data/refrigerant_saturation_data.h"
#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

constexpr int LastTableColumn = 13;  // a saturation table holds columns 0 to 13
constexpr int LastWorkEntry = 100;   // the work arrays of the look-up run from 0 to 100

// Cell (point, column) of a refrigerant's table: the stored points, zero elsewhere
// (point 0, column 0 and the points past the refrigerant's own count).
double TableCell(int refrigerant, int point, int column) {
    const auto& points = RefrigerantSaturationPoints[static_cast<std::size_t>(refrigerant)];
    if (point < 1 || column < 1 || static_cast<std::size_t>(point) > points.size()) return 0.0;
    return points[static_cast<std::size_t>(point - 1)][static_cast<std::size_t>(column - 1)];
}

// Column index of a selector, by the array rule: rounded half to even, 0..13 or out of range.
int ColumnOf(double selector) {
    const std::int32_t column = ToInt32(selector);
    if (column < 0 || column > LastTableColumn) Raise(ErrorKind::SubscriptOutOfRange);
    return column;
}

// The work arrays: entries 1 to n carry the copied column, all others hold 0; reading past
// entry 100 is out of range.
struct WorkColumn {
    int refrigerant;
    int column;
    int count;
    double operator()(int i) const {
        if (i < 0 || i > LastWorkEntry) Raise(ErrorKind::SubscriptOutOfRange);
        if (i < 1 || i > count) return 0.0;
        return TableCell(refrigerant, i, column);
    }
};

// Interpolation in the work arrays with the kernel's rule: 0 on any run-time error.
ValueCell InterpolateWork(const WorkColumn& xs, const WorkColumn& ys, const ValueCell& x, int n) {
    try {
        return ValueCell(interpolation_detail::InterpolateAlong(xs, ys, Num(x), n));
    } catch (const RunTimeError&) {
        return ValueCell::Int16(0);
    }
}

// The look-up of one table procedure, with the block that its jump selected.
ValueCell LookUp(int blockRefrigerant, double fluidNumber, const ValueCell& selectorCell, const ValueCell& x) {
    const std::int16_t countIndex = ToInt16(fluidNumber);
    if (countIndex < 0 || static_cast<std::size_t>(countIndex) >= SaturationPointCount.size()) {
        Raise(ErrorKind::SubscriptOutOfRange);
    }
    const int n = SaturationPointCount[static_cast<std::size_t>(countIndex)];

    const double selector = Num(selectorCell);
    if (selector == SaturationTemperatureColumn) {
        const WorkColumn lnPressures{blockRefrigerant, LogSaturationPressureColumn, n};
        const WorkColumn temperatures{blockRefrigerant, SaturationTemperatureColumn, n};
        const double lnPressure = Log(Num(x));
        return InterpolateWork(lnPressures, temperatures, ValueCell(lnPressure), n);
    }

    // The column index is formed only while copying, so a point count of 0 never reads it.
    const int column = n > 0 ? ColumnOf(selector) : 0;
    const WorkColumn temperatures{blockRefrigerant, SaturationTemperatureColumn, n};
    const WorkColumn values{blockRefrigerant, column, n};
    const ValueCell result = InterpolateWork(temperatures, values, x, n);
    if (selector == LogSaturationPressureColumn || selector == LogVapourSpecificVolumeColumn ||
        selector == LogLiquidViscosityColumn) {
        return ValueCell(Exp(Num(result)));
    }
    return result;
}

// A table procedure: jump on the refrigerant number less the numbers below its range.
ValueCell TableProcedure(int firstRefrigerant, int blockCount, const ValueCell& fluid, const ValueCell& selector,
                         const ValueCell& x) {
    const double fluidNumber = Num(fluid);
    const int block = JumpIndex(fluidNumber - (firstRefrigerant - 1), blockCount);
    return LookUp(firstRefrigerant + block - 1, fluidNumber, selector, x);
}

}  // namespace

ValueCell RefrigerantSaturationTable1To7(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    return TableProcedure(1, 7, fluid, selector, x);
}

ValueCell RefrigerantSaturationTable8To16(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    return TableProcedure(8, 9, fluid, selector, x);
}

ValueCell RefrigerantSaturationTable17To23(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    return TableProcedure(17, 7, fluid, selector, x);
}

ValueCell RefrigerantSaturationProperty(const ValueCell& fluid, const ValueCell& selector, const ValueCell& x) {
    const double fluidNumber = Num(fluid);
    if (fluidNumber < 8) return RefrigerantSaturationTable1To7(fluid, selector, x);
    if (fluidNumber < 17) return RefrigerantSaturationTable8To16(fluid, selector, x);
    return RefrigerantSaturationTable17To23(fluid, selector, x);
}

}  // namespace dravomant

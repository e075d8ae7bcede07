// The extended saturation tables and their look-up. The tables are constant data
// (properties/data/extended_saturation_data.cpp); a table function copies one fluid's points
// into a fresh table, the look-up interpolates in two of its columns.
#include "properties/refrigerants/extended_saturation.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/interpolation.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "properties/data/extended_saturation_data.h"
#include "properties/refrigerants/refrigerant_saturation.h"

namespace dravomant {

namespace {

constexpr int LastProperty = 13;    // a table holds properties 0 to 13
constexpr int LookUpPoints = 15;    // the look-up reads points 1 to 15
constexpr int LastWorkEntry = 100;  // its work arrays run from 0 to 100

// A fresh table of extended fluid n (1 to 63): its points at 1 to 15, zero elsewhere.
SaturationTable TableOf(int fluid) {
    SaturationTable table{};
    const auto& points = ExtendedSaturationPoints[static_cast<std::size_t>(fluid)];
    for (std::size_t point = 0; point < points.size(); ++point) {
        for (std::size_t column = 0; column < points[point].size(); ++column) {
            table[point + 1][column + 1] = points[point][column];
        }
    }
    return table;
}

// The table function of the fluids after `fluidsBefore`, `fluidCount` of them.
SaturationTable TableFunction(int fluidsBefore, int fluidCount, const ValueCell& fluid) {
    const int fluidCase = JumpIndex(Num(fluid) - fluidsBefore, fluidCount);
    return TableOf(fluidsBefore + fluidCase);
}

// The table that the six range tests leave, each test on its own and a later one replacing
// an earlier one; none for fluid 64 and above.
std::optional<SaturationTable> HeldTable(const ValueCell& fluid) {
    const double number = Num(fluid);
    std::optional<SaturationTable> held;
    if (number < 12) held = ExtendedSaturationTable1To11(fluid);
    if (number > 11 && number < 23) held = ExtendedSaturationTable12To22(fluid);
    if (number > 22 && number < 34) held = ExtendedSaturationTable23To33(fluid);
    if (number > 33 && number < 45) held = ExtendedSaturationTable34To44(fluid);
    if (number > 44 && number < 56) held = ExtendedSaturationTable45To55(fluid);
    if (number > 55 && number < 64) held = ExtendedSaturationTable56To63(fluid);
    return held;
}

// Work column: entries 1 to 15 hold a column of the table, the others 0; reading past entry
// 100 is out of range.
struct WorkColumn {
    const SaturationTable& table;
    int column;
    double operator()(int i) const {
        if (i < 0 || i > LastWorkEntry) Raise(ErrorKind::SubscriptOutOfRange);
        if (i < 1 || i > LookUpPoints) return 0.0;
        return table[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)];
    }
};

// The column of a selector: rounded half to even, 0 to 13.
int ColumnOf(double selector) {
    const std::int32_t column = ToInt32(selector);
    if (column < 0 || column > LastProperty) Raise(ErrorKind::SubscriptOutOfRange);
    return column;
}

}  // namespace

SaturationTable ExtendedSaturationTable1To11(const ValueCell& fluid) { return TableFunction(0, 11, fluid); }
SaturationTable ExtendedSaturationTable12To22(const ValueCell& fluid) { return TableFunction(11, 11, fluid); }
SaturationTable ExtendedSaturationTable23To33(const ValueCell& fluid) { return TableFunction(22, 11, fluid); }
SaturationTable ExtendedSaturationTable34To44(const ValueCell& fluid) { return TableFunction(33, 11, fluid); }
SaturationTable ExtendedSaturationTable45To55(const ValueCell& fluid) { return TableFunction(44, 11, fluid); }
SaturationTable ExtendedSaturationTable56To63(const ValueCell& fluid) { return TableFunction(55, 8, fluid); }

ValueCell ExtendedSaturationProperty(const ValueCell& fluid, const ValueCell& property, const ValueCell& x) {
    const std::optional<SaturationTable> held = HeldTable(fluid);
    if (!held) Raise(ErrorKind::TypeMismatch);  // no table to read a cell of
    const SaturationTable& table = *held;

    const double selector = Num(property);
    if (selector == SaturationTemperatureColumn) {
        const WorkColumn lnPressures{table, LogSaturationPressureColumn};
        const WorkColumn temperatures{table, SaturationTemperatureColumn};
        const double lnPressure = Log(Num(x));
        return ValueCell(interpolation_detail::InterpolateAlong(lnPressures, temperatures, lnPressure, LookUpPoints));
    }

    const WorkColumn temperatures{table, SaturationTemperatureColumn};
    const WorkColumn values{table, ColumnOf(selector)};
    const double value = interpolation_detail::InterpolateAlong(temperatures, values, Num(x), LookUpPoints);
    if (selector == LogSaturationPressureColumn || selector == LogVapourSpecificVolumeColumn ||
        selector == LogLiquidViscosityColumn) {
        return ValueCell(Exp(value));  // the column holds the natural logarithm
    }
    return ValueCell(value);
}

}  // namespace dravomant

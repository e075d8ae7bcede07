/*
 * Turns loader constants into table cells and blanks ranges of entries; loaders pass each property
 * through LoaderCell and can clear their entries first with ClearFluidDataEntries.
 */
#include "properties/loaders/fluid_data_table.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace dravomant {

ValueCell LoaderCell(const LoaderConstant& constant) {
    if (!constant.has_value()) return ValueCell();
    const double value = *constant;
    // A value of 2.5 fails the trunc test and stays a double, while 40.0 passes and becomes the
    // integer 40. Infinity passes trunc but fails the range test.
    const bool whole = std::trunc(value) == value;
    const bool inRange = value >= std::numeric_limits<std::int16_t>::min() &&
                         value <= std::numeric_limits<std::int16_t>::max();
    if (whole && inRange) return ValueCell::Int16(static_cast<std::int16_t>(value));
    return ValueCell(value);
}

void ClearFluidDataEntries(FluidDataTable& table, int firstEntry, int lastEntry) {
    for (int entry = firstEntry; entry <= lastEntry; ++entry) {
        for (int field = 1; field <= kFluidDataLastField; ++field) {
            FluidDataCell(table, entry, field) = ValueCell::Int16(0);
        }
    }
}

}  // namespace dravomant

/*
 * Reads the first and last stored saturation points for the saturation span, then narrows that
 * span by the superheated-vapour grid's rows for the condensing span. The MediumId overloads turn
 * a failed code conversion into no span.
 */
#include "properties/refrigerants/refrigerant_range.h"

#include <cstddef>

#include "base/numbers.h"
#include "base/run_error.h"
#include "properties/data/refrigerant_saturation_data.h"
#include "properties/refrigerants/superheat_grid.h"

namespace dravomant {

namespace {

constexpr std::int16_t kFirstRefrigerant = 1;
constexpr std::int16_t kLastRefrigerant = 23;

bool Tabulated(std::int16_t medium) { return medium >= kFirstRefrigerant && medium <= kLastRefrigerant; }

}  // namespace

std::optional<TemperatureSpan> SaturationTableSpan(std::int16_t medium) {
    if (!Tabulated(medium)) return std::nullopt;
    // Stored points begin at table column 1, so index 0 of a point is its saturation temperature.
    const auto points = RefrigerantSaturationPoints[static_cast<std::size_t>(medium)];
    if (points.empty()) return std::nullopt;
    return TemperatureSpan{points.front()[0], points.back()[0]};
}

std::optional<TemperatureSpan> SaturationTableSpan(const MediumId& medium) {
    try {
        return SaturationTableSpan(ToInt16(Num(medium.code)));
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

std::optional<TemperatureSpan> CondensingSpan(std::int16_t medium) {
    std::optional<TemperatureSpan> span = SaturationTableSpan(medium);
    if (!span) return std::nullopt;
    // Each row of the grid: the saturation temperature first.
    const SuperheatBlock& grid = SuperheatGridBlocks[static_cast<std::size_t>(medium - 1)];
    const double firstRow = grid.front().front();
    if (firstRow > span->lowest) span->lowest = firstRow;
    // Above the last row the vapour's rise continues the last two rows linearly, for one step of
    // theirs at most.
    const double lastRow = grid.back().front();
    // Water: 295.06 - 275.64 = 19.42 K, continued to 314.48 °C, which is below the table's 360 °C.
    // Propane: 80 + 10 = 90 °C exceeds 86.85 °C, so the table's end stays.
    const double rowStep = lastRow - grid[grid.size() - 2].front();
    const double continued = lastRow + rowStep;
    if (continued < span->highest) span->highest = continued;
    return span;
}

std::optional<TemperatureSpan> CondensingSpan(const MediumId& medium) {
    try {
        return CondensingSpan(ToInt16(Num(medium.code)));
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace dravomant

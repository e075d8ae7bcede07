// The hottest vapour that the superheated-vapour tables of a refrigerant hold at a saturation
// temperature: what the tests hold the tables to (every vapour inlet a condenser computes with,
// at most Tc + 100 K, is tabulated; the transfer-files reference names the hottest vapour inlet of
// each refrigerant). The program reads no such bound: it computes with CondenserVapourTemp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "properties/refrigerants/superheat_grid.h"

namespace dravomant::testing {

// The hottest vapour [°C] that the superheated-vapour tables of refrigerant `medium` (1 to 23)
// hold at the saturation temperature `saturation` [°C]: the last column of the grid, linear in
// the saturation temperature between two rows and held beyond the first and the last row. Every
// refrigerant but water tabulates 120 K of superheat; water's columns hold fixed temperatures per
// row. Nothing for a medium code without tables.
// Examples: ammonia at 35 °C: 155 °C; water at 99.63 °C: 400 °C.
inline std::optional<double> HottestTabulatedVapour(std::int16_t medium, double saturation) {
    if (medium < 1 || medium > 23) return std::nullopt;
    // Each row: the saturation temperature first, the hottest vapour last.
    const SuperheatBlock& grid = SuperheatGridBlocks[static_cast<std::size_t>(medium - 1)];
    const auto& first = grid.front();
    const auto& last = grid.back();
    if (saturation <= first.front()) return first.back();
    if (saturation >= last.front()) return last.back();
    for (std::size_t r = 1; r < grid.size(); ++r) {
        const auto& upper = grid[r];
        if (saturation > upper.front()) continue;
        const auto& lower = grid[r - 1];
        const double share = (saturation - lower.front()) / (upper.front() - lower.front());
        return lower.back() + share * (upper.back() - lower.back());
    }
    return last.back();
}

}  // namespace dravomant::testing

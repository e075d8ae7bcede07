// The temperature grids of the superheated-vapour tables, laid out as the catalogue gives them:
// the saturation temperatures of rows 2 to 16 per refrigerant, and water's fixed column
// temperatures. The generated property data record the grid they were computed at; a test
// holds the two equal.
#include "properties/refrigerants/superheat_grid.h"

namespace dravomant {

namespace {

using SaturationRows = std::array<double, 15>;

// Saturation temperatures of rows 2 to 16 (°C).
constexpr SaturationRows TenKelvinRows = {-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80};
// Water's rows are uneven. Its last two, 275.64 and 295.06 °C, set the step that CondensingSpan
// continues beyond the grid.
constexpr SaturationRows WaterRows = {45.81,  81.33, 99.63, 120.23, 133.55, 143.63, 151.86, 158.85,
                                      170.43, 195.07, 212.42, 233.9, 250.4,  275.64, 295.06};
constexpr SaturationRows CarbonDioxideRows = {-70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25};
constexpr SaturationRows R23Rows = {-70, -60, -50, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 10, 15};
constexpr SaturationRows R14Rows = {-140, -130, -120, -115, -110, -105, -100, -95,
                                    -90,  -85,  -80,  -75,  -70,  -65,  -60};
constexpr SaturationRows R723Rows = {-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 60, 60};
constexpr SaturationRows PropyleneRows = {-100, -80, -60, -40, -20, -10, 0, 10, 20, 30, 40, 50, 60, 80, 90};
constexpr SaturationRows EthaneRows = {-70, -60, -50, -40, -30, -20, -10, -5, 0, 5, 10, 15, 20, 25, 30};
constexpr SaturationRows Blend17To20Rows = {-90, -70, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60};
constexpr SaturationRows R508BRows = {-120, -100, -90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 10};
constexpr SaturationRows ButaneRows = {-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 120, 140};
constexpr SaturationRows IsobutaneRows = {-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 110, 130};

// Rows of refrigerants 1 to 23.
constexpr std::array<const SaturationRows*, 23> RowsOf = {
    &TenKelvinRows,    &TenKelvinRows,   &TenKelvinRows,   &WaterRows,       &CarbonDioxideRows, &TenKelvinRows,
    &TenKelvinRows,    &R23Rows,         &TenKelvinRows,   &TenKelvinRows,   &TenKelvinRows,     &TenKelvinRows,
    &R14Rows,          &R723Rows,        &PropyleneRows,   &EthaneRows,      &Blend17To20Rows,   &Blend17To20Rows,
    &Blend17To20Rows,  &Blend17To20Rows, &R508BRows,       &ButaneRows,      &IsobutaneRows,
};

// Water (0.1 to 80 bar): vapour temperatures of columns 3 to 8 (°C), rows 2 to 16.
constexpr std::array<std::array<double, 6>, 15> WaterColumns = {{
    {50, 100, 150, 200, 250, 300},
    {100, 150, 200, 250, 300, 400},
    {100, 150, 200, 250, 300, 400},
    {150, 200, 250, 300, 400, 500},
    {150, 200, 250, 300, 400, 500},
    {150, 200, 250, 300, 400, 500},
    {200, 250, 300, 350, 400, 500},
    {200, 250, 300, 350, 400, 500},
    {200, 250, 300, 350, 400, 500},
    {200, 250, 300, 350, 400, 500},
    {225, 250, 300, 350, 400, 500},
    {250, 300, 350, 400, 450, 500},
    {275, 300, 350, 400, 450, 500},
    {300, 350, 400, 450, 500, 550},
    {300, 350, 400, 450, 500, 550},
}};

// Refrigerant number whose vapour temperatures come from WaterColumns instead of the 20 K steps.
constexpr int Water = 4;

// Fills one refrigerant's block row by row. Index 0 takes the row's saturation temperature. Each
// later index c takes either water's fixed temperature WaterColumns[r][c - 1] or the saturation
// temperature plus 20 K times c. Ammonia's first row, for example, reads -60, then -40, -20 and
// onward.
constexpr SuperheatBlock MakeGridBlock(int refrigerant) {
    SuperheatBlock block{};
    const SaturationRows& rows = *RowsOf[static_cast<std::size_t>(refrigerant - 1)];
    for (std::size_t r = 0; r < block.size(); ++r) {
        block[r][0] = rows[r];
        for (std::size_t c = 1; c < block[r].size(); ++c) {
            block[r][c] = refrigerant == Water ? WaterColumns[r][c - 1] : rows[r] + 20.0 * static_cast<double>(c);
        }
    }
    return block;
}

// Refrigerant n goes to index n - 1, matching RowsOf and the index that CondensingSpan uses.
constexpr std::array<SuperheatBlock, 23> MakeGridBlocks() {
    std::array<SuperheatBlock, 23> blocks{};
    for (int n = 1; n <= 23; ++n) blocks[static_cast<std::size_t>(n - 1)] = MakeGridBlock(n);
    return blocks;
}

// Evaluated at compile time. The locate step reads GridTables, the form MakeSuperheatTables builds
// from these blocks, while GridBlocks is exported as SuperheatGridBlocks.
constexpr std::array<SuperheatBlock, 23> GridBlocks = MakeGridBlocks();
constexpr SuperheatTables GridTables = MakeSuperheatTables(GridBlocks);

// SuperheatBlockIndex runs before LocateInGrid, so its error for a medium code that no block
// serves propagates. Only failures inside the locate step are caught and turned into 0 with a
// cleared position.
ValueCell LocateInHalf(SuperheatHalf half, const ValueCell& tsat, const ValueCell& t, std::int16_t medium,
                       SuperheatGridPos& pos) {
    const auto& grid = GridTables[static_cast<std::size_t>(SuperheatBlockIndex(half, medium))];
    // SuperheatLastRow and SuperheatLastColumn bound the bracket searches over rows and columns.
    return LocateInGrid(grid, tsat, t, SuperheatLastRow, SuperheatLastColumn, pos);
}

}  // namespace

// Copy of the raw blocks, with column 0 holding the saturation temperature. CondensingSpan reads
// it for its first and last row.
const std::array<SuperheatBlock, 23> SuperheatGridBlocks = GridBlocks;

// Reads a block of the half for media 1 to 12 whatever code it is given; SuperheatBlockIndex maps
// the code within that half.
ValueCell SuperheatTempGrid1To12(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, SuperheatGridPos& pos) {
    return LocateInHalf(SuperheatHalf::Media1To12, tsat, t, medium, pos);
}

ValueCell SuperheatTempGrid13To23(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, SuperheatGridPos& pos) {
    return LocateInHalf(SuperheatHalf::Media13To23, tsat, t, medium, pos);
}

// SuperheatHalfOf picks the half. The property look-ups in superheat_state_tables.cpp route by the
// same SuperheatHalfOf.
ValueCell LocateSuperheatPoint(const ValueCell& tsat, const ValueCell& t, std::int16_t medium, SuperheatGridPos& pos) {
    if (SuperheatHalfOf(medium) == SuperheatHalf::Media1To12) return SuperheatTempGrid1To12(tsat, t, medium, pos);
    return SuperheatTempGrid13To23(tsat, t, medium, pos);
}

}  // namespace dravomant

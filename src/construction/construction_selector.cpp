/*
 * Reads one cell of a construction sheet picked by key. ConstructionValue turns the five key
 * arguments into numbers once, then walks kSheetBlocks in table order. For each block whose size,
 * family and shell diameter equal the key and whose window holds the design range, it calls that
 * block's sheet function and keeps the answer. Row and column pass through untouched, so they are
 * rounded and range-checked only inside a sheet that fits.
 */
#include "construction/construction_selector.h"

#include <array>

#include "construction/construction_sheets.h"

namespace dravomant {

namespace {

using SheetFunction = double (*)(const ValueCell& row, const ValueCell& column);

// One selector block: the key of a sheet and the sheet.
struct SheetBlock {
    // Compared by exact equality with the numeric size: 2.5 fits no block, and neither does 10,
    // which no block carries.
    double size;
    // The table uses families 0, 1 and 2; any other family number fits nothing.
    double family;
    // A request fits only if designMinC is at least this. Family 1 size 14 has lows -20 and -12,
    // so a designMinC of -15 reaches only the window that ends at 250 °C.
    double tempLowC;
    // A request fits only if designMaxC is at most this. A designMaxC of 300 passes only the
    // blocks that end at 380.
    double tempHighC;
    // Matched exactly, like size, not as a range: 266.9 fits no block.
    double shellDiameterMm;
    SheetFunction sheet;
};

// The blocks in the order they are tested (block 0 first). Within one family and shell key
// the sheet of the window that ends at 380 °C follows the one that ends at 250 °C; the five
// sheets ending in Alt repeat the key of a later block and so never decide.
//     size family  window °C  diameter  sheet
inline constexpr std::array<SheetBlock, 60> kSheetBlocks = {{
    { 2, 1,  -50, 250,  213, ConstructionSheetF1S2D213Minus50To250},
    { 2, 1,  -50, 380,  213, ConstructionSheetF1S2D213Minus50To380},
    { 2, 1,  -50, 250,  267, ConstructionSheetF1S2D267Minus50To250},
    { 2, 1,  -50, 380,  267, ConstructionSheetF1S2D267Minus50To380},
    { 3, 1,  -50, 250,  340, ConstructionSheetF1S3D340Minus50To250},
    { 3, 1,  -50, 380,  340, ConstructionSheetF1S3D340Minus50To380},
    { 3, 1,  -50, 250,  380, ConstructionSheetF1S3D380Minus50To250Alt},
    { 3, 1,  -50, 250,  380, ConstructionSheetF1S3D380Minus50To250},
    { 3, 1,  -50, 380,  380, ConstructionSheetF1S3D380Minus50To380},
    { 4, 1,  -50, 250,  490, ConstructionSheetF1S4D490Minus50To250},
    { 4, 1,  -50, 380,  490, ConstructionSheetF1S4D490Minus50To380},
    { 5, 1,  -50, 250,  590, ConstructionSheetF1S5D590Minus50To250Alt},
    { 5, 1,  -50, 250,  640, ConstructionSheetF1S5D640Minus50To250Alt},
    { 6, 1,  -50, 250,  730, ConstructionSheetF1S6D730Minus50To250Alt},
    { 7, 1,  -50, 250,  820, ConstructionSheetF1S7D820Minus50To250Alt},
    { 5, 1,  -50, 250,  590, ConstructionSheetF1S5D590Minus50To250},
    { 5, 1,  -50, 380,  590, ConstructionSheetF1S5D590Minus50To380},
    { 5, 1,  -50, 250,  640, ConstructionSheetF1S5D640Minus50To250},
    { 5, 1,  -50, 380,  640, ConstructionSheetF1S5D640Minus50To380},
    { 6, 1,  -50, 250,  730, ConstructionSheetF1S6D730Minus50To250},
    { 6, 1,  -50, 380,  730, ConstructionSheetF1S6D730Minus50To380},
    { 7, 1,  -50, 250,  820, ConstructionSheetF1S7D820Minus50To250},
    { 7, 1,  -50, 380,  820, ConstructionSheetF1S7D820Minus50To380},
    { 8, 1,  -50, 250,  960, ConstructionSheetF1S8D960Minus50To250},
    { 8, 1,  -50, 380,  960, ConstructionSheetF1S8D960Minus50To380},
    { 9, 1,  -50, 250, 1100, ConstructionSheetF1S9D1100Minus50To250},
    { 9, 1,  -50, 380, 1100, ConstructionSheetF1S9D1100Minus50To380},
    {14, 1,  -20, 250, 1550, ConstructionSheetF1S14D1550Minus20To250},
    {14, 1,  -12, 380, 1550, ConstructionSheetF1S14D1550Minus12To380},
    { 2, 0,  -80, 250,  213, ConstructionSheetF0S2D213Minus80To250},
    { 2, 0,  -80, 380,  213, ConstructionSheetF0S2D213Minus80To380},
    { 2, 0,  -80, 250,  267, ConstructionSheetF0S2D267Minus80To250},
    { 2, 0,  -80, 380,  267, ConstructionSheetF0S2D267Minus80To380},
    { 3, 0,  -80, 250,  340, ConstructionSheetF0S3D340Minus80To250},
    { 3, 0,  -80, 380,  340, ConstructionSheetF0S3D340Minus80To380},
    { 3, 0,  -80, 250,  380, ConstructionSheetF0S3D380Minus80To250},
    { 3, 0,  -80, 380,  380, ConstructionSheetF0S3D380Minus80To380},
    { 4, 0,  -80, 250,  490, ConstructionSheetF0S4D490Minus80To250},
    { 4, 0,  -80, 380,  490, ConstructionSheetF0S4D490Minus80To380},
    { 5, 0,  -80, 250,  590, ConstructionSheetF0S5D590Minus80To250},
    { 5, 0,  -80, 380,  590, ConstructionSheetF0S5D590Minus80To380},
    { 5, 0,  -80, 250,  640, ConstructionSheetF0S5D640Minus80To250},
    { 5, 0,  -80, 380,  640, ConstructionSheetF0S5D640Minus80To380},
    { 6, 0,  -80, 250,  730, ConstructionSheetF0S6D730Minus80To250},
    { 6, 0,  -80, 380,  730, ConstructionSheetF0S6D730Minus80To380},
    { 7, 0,  -80, 250,  820, ConstructionSheetF0S7D820Minus80To250},
    { 7, 0,  -80, 380,  820, ConstructionSheetF0S7D820Minus80To380},
    { 8, 0,  -80, 250,  960, ConstructionSheetF0S8D960Minus80To250},
    { 8, 0,  -80, 380,  960, ConstructionSheetF0S8D960Minus80To380},
    { 9, 0,  -80, 250, 1100, ConstructionSheetF0S9D1100Minus80To250},
    { 9, 0,  -80, 380, 1100, ConstructionSheetF0S9D1100Minus80To380},
    {14, 0,  -80, 250, 1550, ConstructionSheetF0S14D1550Minus80To250},
    {14, 0,  -80, 380, 1550, ConstructionSheetF0S14D1550Minus80To380},
    { 2, 2,  -50, 250,  213, ConstructionSheetF2S2D213Minus50To250},
    { 2, 2,  -50, 250,  267, ConstructionSheetF2S2D267Minus50To250},
    { 3, 2,  -50, 250,  340, ConstructionSheetF2S3D340Minus50To250},
    { 4, 2,  -50, 250,  490, ConstructionSheetF2S4D490Minus50To250},
    { 8, 2,  -50, 250,  960, ConstructionSheetF2S8D960Minus50To250},
    { 9, 2,  -50, 250, 1100, ConstructionSheetF2S9D1100Minus50To250},
    {14, 2,  -50, 250, 1550, ConstructionSheetF2S14D1550Minus50To250},
}};

}  // namespace

ValueCell ConstructionValue(const ValueCell& size, const ValueCell& family, const ValueCell& designMinC,
                            const ValueCell& designMaxC, const ValueCell& shellDiameterMm, const ValueCell& row,
                            const ValueCell& column) {
    // All five keys are converted before the scan. A key that is a text but not a number therefore
    // throws even when no block would fit.
    const double sizeKey = Num(size);
    const double familyKey = Num(family);
    const double designMin = Num(designMinC);
    const double designMax = Num(designMaxC);
    const double diameterKey = Num(shellDiameterMm);

    // Stays default-constructed, the empty cell, when no block fits.
    ValueCell result;
    for (const SheetBlock& block : kSheetBlocks) {
        // Worked: (2, 1, -50, 150, 267) fits block 2 (window to 250) and block 3 (window to 380).
        // Block 3 comes later and gives the answer; block 2's sheet is still read and its value
        // dropped. Nothing here requires designMin <= designMax.
        const bool fits = sizeKey == block.size && familyKey == block.family && designMin >= block.tempLowC &&
                          designMax <= block.tempHighC && diameterKey == block.shellDiameterMm;
        // No block ends the scan: a later block that fits replaces the result.
        if (fits) result = block.sheet(row, column);
    }
    // The double read from the last fitting sheet comes back as a numeric cell.
    return result;
}

}  // namespace dravomant

// Construction sheets: constant tables of construction data, one per shell design (model
// size, construction family, temperature window, shell diameter), read one cell at a time.
// Owns the layout all sheets share and the 60 sheet functions; the sheet selector
// (construction_selector.h) and through it the minimum plate count read them.
#pragma once

#include <array>

#include "base/value_cell.h"

namespace dravomant {

// A sheet: rows 0..53 by columns 0..25, lengths in mm. With c the design class 1..5:
//   class rows 1..7, column 3 + c: seven quantities per design class
//     (row 1 enters the minimum plate count as W, row 5 as R of variant 1, row 6 as R of variant 2);
//   pipe rows 14..32 (pipe size k at row 14 + k, DN20 .. DN1000):
//     column 3 outside diameter, column 13 + c wall thickness, column 18 + c a value paired
//     with columns 3 + c of the nozzle row of the same pipe size;
//   nozzle rows 35..53 (pipe size k at row 35 + k): column 3 + c the paired value; in rows
//     35..52 (DN20 .. DN800) column 8 + c nozzle spacing, 13 + c end distance of construction
//     variant 2, 18 + c end distance of construction variant 1.
// Every other cell is 0.
inline constexpr int kSheetRows = 54;
inline constexpr int kSheetColumns = 26;
using ConstructionSheet = std::array<std::array<double, kSheetColumns>, kSheetRows>;

inline constexpr int kFirstClassRow = 1;
inline constexpr int kLastClassRow = 7;
inline constexpr int kFirstPipeRow = 14;
inline constexpr int kLastPipeRow = 32;
inline constexpr int kFirstNozzleRow = 35;
inline constexpr int kLastNozzleRow = 53;          // DN1000: paired values only
inline constexpr int kLastNozzleGroupRow = 52;     // DN800: last row of spacings and end distances
inline constexpr int kPipeOdColumn = 3;
inline constexpr int kDesignClasses = 5;

inline constexpr int ClassColumn(int designClass) { return 3 + designClass; }
inline constexpr int WallThicknessColumn(int designClass) { return 13 + designClass; }
inline constexpr int PipePairedColumn(int designClass) { return 18 + designClass; }
inline constexpr int NozzlePairedColumn(int designClass) { return 3 + designClass; }
inline constexpr int NozzleSpacingColumn(int designClass) { return 8 + designClass; }
inline constexpr int EndDistanceColumn(int variant, int designClass) {
    return variant == 2 ? 13 + designClass : 18 + designClass;
}

// One cell of a sheet. The row, then the column, is rounded to a whole number (half to even;
// an empty cell reads 0). Throws RunTimeError: TypeMismatch for a text that is not a number,
// Overflow beyond the 32-bit range, SubscriptOutOfRange for a row outside 0..53 or a column
// outside 0..25.
double ReadSheetCell(const ConstructionSheet& sheet, const ValueCell& row, const ValueCell& column);

// Each sheet function returns cell (row, column) of its sheet, with the failures of
// ReadSheetCell. The name carries the key: family F, size S, shell diameter D [mm] and the
// temperature window [°C]; a name ending in Alt repeats the key of a later sheet.

// The seven sheets that the minimum plate count's keys reach.
double ConstructionSheetF1S2D267Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S3D340Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S3D380Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S4D490Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S5D590Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S9D1100Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S14D1550Minus50To250(const ValueCell& row, const ValueCell& column);

// The other sheets of families 1 and 2.
double ConstructionSheetF1S2D213Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S2D213Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S2D267Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S3D340Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S3D380Minus50To250Alt(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S3D380Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S4D490Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S5D590Minus50To250Alt(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S5D640Minus50To250Alt(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S6D730Minus50To250Alt(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S7D820Minus50To250Alt(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S5D590Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S5D640Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S5D640Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S6D730Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S6D730Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S7D820Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S7D820Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S8D960Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S8D960Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S9D1100Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S9D1100Minus50To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S14D1550Minus20To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF1S14D1550Minus12To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S2D213Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S2D267Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S3D340Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S4D490Minus50To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF2S8D960Minus50To250(const ValueCell& row, const ValueCell& column);

// The sheets of family 0.
double ConstructionSheetF0S2D213Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S2D213Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S2D267Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S2D267Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S3D340Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S3D340Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S3D380Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S3D380Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S4D490Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S4D490Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S5D590Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S5D590Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S5D640Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S5D640Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S6D730Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S6D730Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S7D820Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S7D820Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S8D960Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S8D960Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S9D1100Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S9D1100Minus80To380(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S14D1550Minus80To250(const ValueCell& row, const ValueCell& column);
double ConstructionSheetF0S14D1550Minus80To380(const ValueCell& row, const ValueCell& column);

}  // namespace dravomant

#include "construction/construction_sheets.h"

#include <cstdint>

#include "construction/data/construction_sheet_data.h"
#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

double ReadSheetCell(const ConstructionSheet& sheet, const ValueCell& row, const ValueCell& column) {
    const std::int32_t r = ToInt32(Num(row));
    const std::int32_t c = ToInt32(Num(column));
    if (r < 0 || r >= kSheetRows || c < 0 || c >= kSheetColumns) Raise(ErrorKind::SubscriptOutOfRange);
    return sheet[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

// The seven sheets that the minimum plate count reaches. Their catalogue cells (the class
// rows, nozzle spacings and end distances that the plate count reads, and the full class
// rows and two pipe rows of the size-14 sheet) are kept exactly; the remaining defined cells
// follow the relations stated in tools/construction/generate_sheets.cpp and are read by
// nothing in the engine. The other 53 sheets are in construction_sheets_family0.cpp and
// construction_sheets_family12.cpp.

double ConstructionSheetF1S2D267Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF1S2D267Minus50To380, row, column);
}

double ConstructionSheetF1S3D340Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF1S3D340Minus50To380, row, column);
}

double ConstructionSheetF1S3D380Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF1S3D380Minus50To380, row, column);
}

double ConstructionSheetF1S4D490Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF1S4D490Minus50To380, row, column);
}

double ConstructionSheetF1S5D590Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF1S5D590Minus50To380, row, column);
}

double ConstructionSheetF2S9D1100Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF2S9D1100Minus50To250, row, column);
}

double ConstructionSheetF2S14D1550Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(kSheetF2S14D1550Minus50To250, row, column);
}

}  // namespace dravomant

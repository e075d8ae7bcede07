// The construction sheet selector: picks the sheet whose key (size, family, temperature
// window, shell diameter) fits a request and returns one of its cells. Its caller is the
// minimum plate count of a shell nozzle arrangement.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Cell (row, column) of the sheet whose key fits the request, or an empty cell when none fits.
// A sheet fits when size, family and shellDiameterMm equal its key and its window
// [low, high] contains designMinC .. designMaxC (both ends inclusive); every argument is
// compared as a number, an empty one as 0. All 60 sheets are tested in their fixed order and
// the last one that fits decides, so a request fitting both windows of one shell key reads
// the sheet of the window that ends at 380 °C.
// Throws RunTimeError only when a sheet fits: SubscriptOutOfRange for a row outside 0..53 or
// a column outside 0..25 (after rounding half to even), TypeMismatch for a text index;
// TypeMismatch also for a key argument that is a text but not a number.
// Example: (2, 1, -50, 150, 267, 5, 6) -> 30 (class row 5, design class 3 of the 267 mm sheet).
ValueCell ConstructionValue(const ValueCell& size, const ValueCell& family, const ValueCell& designMinC,
                            const ValueCell& designMaxC, const ValueCell& shellDiameterMm, const ValueCell& row,
                            const ValueCell& column);

}  // namespace dravomant

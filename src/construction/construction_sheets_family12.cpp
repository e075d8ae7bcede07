// The construction sheets of families 1 and 2 that the sheet selector addresses but that the
// minimum plate count's keys never reach.
// Their construction data are not entered yet: until they are, each sheet answers the pipe
// outside diameters that every sheet shares and 0 in every other cell, with the layout's
// bounds. They must answer, not fail: a request that fits two windows of one shell key
// evaluates the narrower sheet before the wider one decides.
#include "construction/construction_sheets.h"

namespace dravomant {

// Passes the row and column cells straight to ReadSheetCell over the shared PipeDiameterOnlySheet,
// so this sheet holds no values of its own yet.
double ConstructionSheetF1S2D213Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// Reads the same shared sheet as the To250 sheet above, so for any row and column both windows
// give identical cells, whichever one decides.
double ConstructionSheetF1S2D213Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S2D267Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S3D340Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// The Alt sheet and the plain one after it read the same shared data today; giving one of them its
// own sheet leaves the other on the shared values.
double ConstructionSheetF1S3D380Minus50To250Alt(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S3D380Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// None of these bodies looks at the row or column itself; all lookup logic sits in ReadSheetCell,
// which every sheet here shares.
double ConstructionSheetF1S4D490Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// The Alt functions here and the matching plain functions further down are separate functions, so
// each can get its own data without touching the other.
double ConstructionSheetF1S5D590Minus50To250Alt(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S5D640Minus50To250Alt(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S6D730Minus50To250Alt(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S7D820Minus50To250Alt(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S5D590Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S5D640Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// As with the other To380 sheets, a cell read here equals the one its To250 partner returns, since
// both forward to the same source.
double ConstructionSheetF1S5D640Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S6D730Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S6D730Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S7D820Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S7D820Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S8D960Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S8D960Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S9D1100Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF1S9D1100Minus50To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// This body adds no range check; whatever ReadSheetCell does with a row or column past the shared
// layout's bounds applies unchanged.
double ConstructionSheetF1S14D1550Minus20To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// Returns exactly what ConstructionSheetF1S14D1550Minus20To250 returns for the same arguments, as
// both forward to one shared sheet.
double ConstructionSheetF1S14D1550Minus12To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// Family 2 sheets forward the same way; entering data means replacing PipeDiameterOnlySheet() in
// the body of the sheet that gets it.
double ConstructionSheetF2S2D213Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF2S2D267Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF2S3D340Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF2S4D490Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

// Returns only what ReadSheetCell gives for the shared sheet, adding no state of its own between
// calls.
double ConstructionSheetF2S8D960Minus50To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

}  // namespace dravomant

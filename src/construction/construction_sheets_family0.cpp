// The construction sheets of family 0, addressed by the sheet selector and never reached by
// the minimum plate count, which asks families 1 and 2 only.
// Their construction data are not entered yet: until they are, each sheet answers the pipe
// outside diameters that every sheet shares and 0 in every other cell, with the layout's
// bounds. They must answer, not fail: a request that fits two windows of one shell key
// evaluates the narrower sheet before the wider one decides.
#include "construction/construction_sheets.h"

namespace dravomant {

double ConstructionSheetF0S2D213Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S2D213Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S2D267Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S2D267Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S3D340Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S3D340Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S3D380Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S3D380Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S4D490Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S4D490Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S5D590Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S5D590Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S5D640Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S5D640Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S6D730Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S6D730Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S7D820Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S7D820Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S8D960Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S8D960Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S9D1100Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S9D1100Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S14D1550Minus80To250(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

double ConstructionSheetF0S14D1550Minus80To380(const ValueCell& row, const ValueCell& column) {
    return ReadSheetCell(PipeDiameterOnlySheet(), row, column);
}

}  // namespace dravomant

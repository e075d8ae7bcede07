/*
 * Implements the cell conversions and comparisons, all reading the one process-wide decimal
 * separator held in DecimalSeparator. AsNumber and AsText route number-text conversion through the
 * regional rules, so a separator set with SetRegionalDecimalSeparator changes every later read and
 * write of a text number.
 */
#include "base/value_cell.h"

#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {
// The user's decimal separator ('.' or ','), read from the user's settings at the start of the
// run; the regional number rules of the whole run follow it.
char& DecimalSeparator() {
    // A function-local static, shared by every cell; '.' until the settings are applied.
    static char separator = '.';
    return separator;
}
}  // namespace

char RegionalDecimalSeparator() { return DecimalSeparator(); }

void SetRegionalDecimalSeparator(char separator) { DecimalSeparator() = separator; }

ValueCell ValueCell::Int16(std::int16_t number) {
    ValueCell cell;
    cell.kind_ = CellKind::Int16;
    cell.number_ = number;
    return cell;
}

double ValueCell::AsNumber() const {
    switch (kind_) {
        case CellKind::Empty: return 0.0;
        // An Int16 cell stores its value as a double, so it is returned like a Number; a Text cell
        // leaves the switch and is read below.
        case CellKind::Number:
        case CellKind::Int16: return number_;
        case CellKind::Text: break;
    }
    const RegionalNumber read = ReadRegionalNumber(text_, RegionalDecimalSeparator());
    if (read.reading == NumberReading::OutOfRange) Raise(ErrorKind::Overflow);
    if (read.reading == NumberReading::NotANumber) Raise(ErrorKind::TypeMismatch);
    return read.value;
}

std::string ValueCell::AsText() const {
    switch (kind_) {
        case CellKind::Empty: return {};
        case CellKind::Number:
        case CellKind::Int16: return NumberToRegionalText(number_, RegionalDecimalSeparator());
        case CellKind::Text: break;
    }
    return text_;
}

int CompareCells(const ValueCell& a, const ValueCell& b) {
    const bool aText = a.IsText();
    const bool bText = b.IsText();
    // Empty cells hold number 0 and text "", so an empty cell against a number compares as 0 and
    // two empty cells are equal.
    if (!aText && !bText) {
        const double x = a.RawNumber();
        const double y = b.RawNumber();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((aText || a.IsEmpty()) && (bText || b.IsEmpty())) {
        const int c = a.RawText().compare(b.RawText());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // A number against a text: the number is the smaller.
    return aText ? 1 : -1;
}

bool CellsEqual(const ValueCell& a, const ValueCell& b) { return CompareCells(a, b) == 0; }

bool IsBlank(const ValueCell& cell) { return cell.IsEmpty() || (cell.IsText() && cell.RawText().empty()); }

}  // namespace dravomant

// ValueCell: the untyped cell that most run-state fields, element values and table
// arguments hold. It is empty, a number (a double, or a 16-bit whole number that behaves
// as one) or a text. An empty cell counts as 0 in arithmetic and in a comparison with a
// number, and as "" in a comparison with a text; a text used as a number is read by the
// regional number rules, and a text that is not a number raises TypeMismatch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravomant {

enum class CellKind : std::uint8_t { Empty, Number, Int16, Text };

class ValueCell {
public:
    ValueCell() = default;
    ValueCell(double number) : kind_(CellKind::Number), number_(number) {}  // NOLINT: implicit by design
    ValueCell(int number) : kind_(CellKind::Number), number_(number) {}     // NOLINT
    ValueCell(std::string text) : kind_(CellKind::Text), text_(std::move(text)) {}  // NOLINT
    ValueCell(const char* text) : kind_(CellKind::Text), text_(text) {}     // NOLINT

    static ValueCell Int16(std::int16_t number);

    CellKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == CellKind::Empty; }
    bool IsNumber() const { return kind_ == CellKind::Number || kind_ == CellKind::Int16; }
    bool IsText() const { return kind_ == CellKind::Text; }

    // The stored number of a number cell (0 for any other kind).
    double RawNumber() const { return number_; }
    // The stored text of a text cell ("" for any other kind).
    const std::string& RawText() const { return text_; }

    // The cell used as a number: empty -> 0; text -> regional reading or TypeMismatch
    // (Overflow for a number beyond a double).
    double AsNumber() const;
    // The cell used as a text: empty -> ""; number -> the regional number-to-text form.
    std::string AsText() const;

    void Clear() { *this = ValueCell(); }

private:
    CellKind kind_ = CellKind::Empty;
    double number_ = 0.0;
    std::string text_;
};

// Short form for the arithmetic of the solvers: the cell read as a number.
inline double Num(const ValueCell& cell) { return cell.AsNumber(); }

// Cell comparison by the variant rules: two numbers (or empty and a number) compare as
// numbers; two texts (or empty and a text) as texts, letter case significant; a number
// against a text: the number is the smaller. Returns -1, 0 or 1.
int CompareCells(const ValueCell& a, const ValueCell& b);
bool CellsEqual(const ValueCell& a, const ValueCell& b);

// A cell against a number: numeric, the cell read as a number (TypeMismatch for a text
// that is not one).
inline bool operator==(const ValueCell& cell, double number) { return cell.AsNumber() == number; }

// True for an empty cell and for the empty text.
bool IsBlank(const ValueCell& cell);

// The regional decimal separator in force for this process's run ('.' or ',').
char RegionalDecimalSeparator();
void SetRegionalDecimalSeparator(char separator);

}  // namespace dravomant

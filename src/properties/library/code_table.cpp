// The fixed code table of 54 entries.
#include "properties/library/code_table.h"

#include <array>
#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Marks a cell that holds nothing: index 0 and indices 55 to 60.
constexpr std::int16_t NoCode = 0;

// Codes by index 0 to 60, ten to a line from index 1.
constexpr std::array<std::int16_t, 61> Codes = {
    NoCode,
    2, 2, 2, 2, 13, 2, 2, 8, 2, 2,   // 1 to 10
    2, 2, 2, 2, 2, 2, 2, 3, 2, 2,    // 11 to 20
    2, 2, 2, 2, 7, 7, 7, 7, 7, 7,    // 21 to 30
    7, 7, 7, 7, 5, 2, 2, 1, 6, 6,    // 31 to 40
    6, 6, 6, 6, 6, 6, 6, 6, 9, 12,   // 41 to 50
    6, 11, 10, 10,                   // 51 to 54
    NoCode, NoCode, NoCode, NoCode, NoCode, NoCode,  // 55 to 60
};

}  // namespace

ValueCell CodeTable54(const ValueCell& n) {
    const std::int32_t index = ToInt32(Num(n));
    if (index < 0 || index >= static_cast<std::int32_t>(Codes.size())) Raise(ErrorKind::SubscriptOutOfRange);
    const std::int16_t code = Codes[static_cast<std::size_t>(index)];
    if (code == NoCode) return ValueCell();
    return ValueCell::Int16(code);
}

}  // namespace dravomant

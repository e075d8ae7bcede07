// Type designations of the exchangers ("3KK-120/1/1") and the decimal text by which the
// drivers turn numbers into designation and result texts. Serves the duty drivers.
#pragma once

#include <string>
#include <string_view>

#include "base/value_cell.h"

namespace dravomant {

// A cell as the drivers write a number into a text: its decimal text with a point and a
// leading blank when not negative (" 120", "-3", " .5"); an empty cell reads as 0.
// Throws RunTimeError (type mismatch) for a text that is not a number.
std::string DecimalText(const ValueCell& cell);

// Pattern letters of a plate type: 1 "KK", 2 "TT", 3 "KZ", 4 "TZ", any other type none.
std::string_view PatternLetters(const ValueCell& plateType);

// The designation of a liquid/liquid exchanger: size, pattern letters, "-", plates, "/",
// plate-side passes, "/", shell-side passes, the texts joined as they are (the driver removes
// the blanks afterwards).
// Example: (" 3", 1, " 120", " 1", " 1") gives " 3KK- 120/ 1/ 1", that is 3KK-120/1/1.
std::string LiquidDesignation(std::string_view sizeText, const ValueCell& plateType, std::string_view platesText,
                              std::string_view platePassesText, std::string_view shellPassesText);

}  // namespace dravomant

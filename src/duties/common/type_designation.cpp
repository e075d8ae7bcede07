/*
 * Builds type designations by plain concatenation. PatternLetters maps the plate type's number to
 * two letters. LiquidDesignation appends the size, the letters and the dash- and slash-separated
 * counts untrimmed, so blanks from DecimalText remain until the caller strips them.
 */
#include "duties/common/type_designation.h"

#include "base/numbers.h"

namespace dravomant {

std::string DecimalText(const ValueCell& cell) { return NumberToPrintText(Num(cell)); }

std::string_view PatternLetters(const ValueCell& plateType) {
    const double type = Num(plateType);
    if (type == 1) return "KK";
    if (type == 2) return "TT";
    if (type == 3) return "KZ";
    if (type == 4) return "TZ";
    // Any other number, fractional ones included, gives an empty view, so the designation carries
    // no letters.
    return {};
}

std::string LiquidDesignation(std::string_view sizeText, const ValueCell& plateType, std::string_view platesText,
                              std::string_view platePassesText, std::string_view shellPassesText) {
    std::string designation(sizeText);
    designation.append(PatternLetters(plateType));
    designation.append("-").append(platesText);
    designation.append("/").append(platePassesText);
    designation.append("/").append(shellPassesText);
    return designation;
}

}  // namespace dravomant

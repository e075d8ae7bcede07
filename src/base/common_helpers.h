// Small shared helpers: the smaller and larger of two cells, straight-line interpolation,
// text replacement, rounding to four significant digits, the temperature range test, and
// the file tests and delete that the run driver uses for the old output.
#pragma once

#include <string>
#include <string_view>

#include "base/value_cell.h"

namespace dravomant {

// b when b is smaller than a, otherwise a (a tie gives a); a copy of the chosen cell.
ValueCell MinOf(const ValueCell& a, const ValueCell& b);
// b when b is larger than a, otherwise a (a tie gives a); a copy of the chosen cell.
ValueCell MaxOf(const ValueCell& a, const ValueCell& b);
// The smallest (largest) of four; of equal values the earliest argument.
ValueCell MinOfFour(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& d);
ValueCell MaxOfFour(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& d);

// Straight line through (x1, y1) and (x2, y2) at x, also beyond the two points;
// 0 on any run-time error (x1 = x2 among them).
ValueCell LinearInterpolate(const ValueCell& x1, const ValueCell& x2, const ValueCell& y1,
                            const ValueCell& y2, const ValueCell& x);

// x rounded to four significant digits (halves to even); 0 -> 0, 1E+35 unchanged;
// an empty cell when no scale is found (|x| >= 1E+10) or on any run-time error.
ValueCell RoundToSignificant(const ValueCell& x);

// Every temperature interval is accepted: always 1.
ValueCell TemperatureRangeValid(const ValueCell& t1, const ValueCell& t2, const ValueCell& limit,
                                const ValueCell& mode);

// Every occurrence of find replaced, left to right without overlap; an empty find
// returns the text unchanged.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement);

// "yes" when one of the characters of text equals character (a one-character text), else "no".
std::string ContainsChar(std::string_view text, std::string_view character);

// "yes"/"no" file system tests.
std::string FileExistsYesNo(const std::string& path);
std::string FolderExistsYesNo(const std::string& path);

// Removes whatever stands at the path but a folder: a file (read-only too), a link (not its
// target), a FIFO. Nothing there is no failure. Raises PermissionDenied when the folder does
// not allow the removal, FileError for any other failure (a folder of that name among them).
void DeleteFileIfExists(const std::string& path);

}  // namespace dravomant

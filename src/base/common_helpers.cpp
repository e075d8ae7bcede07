/*
 * Small value helpers used by the calculations and the run driver. They pick the lesser or greater
 * of cells, interpolate along a line, round to significant digits, replace text, and test or
 * delete files. The numeric helpers catch RunTimeError and answer 0 or an empty cell instead. The
 * file helpers answer "yes" or "no", except the delete, which raises.
 */
#include "base/common_helpers.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

ValueCell MinOf(const ValueCell& a, const ValueCell& b) { return CompareCells(b, a) < 0 ? b : a; }

ValueCell MaxOf(const ValueCell& a, const ValueCell& b) { return CompareCells(b, a) > 0 ? b : a; }

ValueCell MinOfFour(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& d) {
    return MinOf(MinOf(MinOf(a, b), c), d);
}

ValueCell MaxOfFour(const ValueCell& a, const ValueCell& b, const ValueCell& c, const ValueCell& d) {
    return MaxOf(MaxOf(MaxOf(a, b), c), d);
}

ValueCell LinearInterpolate(const ValueCell& x1, const ValueCell& x2, const ValueCell& y1,
                            const ValueCell& y2, const ValueCell& x) {
    try {
        const double lower = Num(y1);
        // The fraction (x − x1)/(x2 − x1) scales the rise y2 − y1. For x1 = 0, x2 = 10, y1 = 5, y2
        // = 25 and x = 15, this gives 5 + 1.5·20 = 35. Any RunTimeError on the way yields 0.0.
        return Checked(lower + Checked(Div(Num(x) - Num(x1), Num(x2) - Num(x1)) * (Num(y2) - lower)));
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

ValueCell RoundToSignificant(const ValueCell& x) {
    try {
        const double value = Num(x);
        // Zero is handled first because no power of ten brings 0 into [1, 10), so the loop below
        // would never stop on it.
        if (value == 0.0) return 0.0;
        if (value == MissingValue) return MissingValue;
        // The scale a with 1 <= |10^a · x| < 10, searched upwards from a = -9.
        int a = -10;
        double scaled = 0.0;
        while (!(std::fabs(scaled) >= 1.0 && std::fabs(scaled) < 10.0)) {
            ++a;
            scaled = Checked(Pow(10.0, a) * value);
        }
        // For 123.456 the search stops at a = −2 (scaled 1.23456). That gives max(1, 0) = 1
        // decimal and the result 123.5. The max keeps the decimal count from going negative when a
        // < −3.
        return RoundHalfEven(value, std::max(a + 3, 0));
    } catch (const RunTimeError&) {
        return {};
    }
}

ValueCell TemperatureRangeValid(const ValueCell&, const ValueCell&, const ValueCell&, const ValueCell&) {
    return 1;
}

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    // The scan resumes after each match, so matches never overlap. For example, "aaa" with find
    // "aa" and replacement "b" gives "ba".
    while (i < text.size()) {
        if (text.compare(i, find.size(), find) == 0) {
            result.append(replacement);
            i += find.size();
        } else {
            result.push_back(text[i]);
            ++i;
        }
    }
    return result;
}

std::string ContainsChar(std::string_view text, std::string_view character) {
    // A character argument longer or shorter than one gives "no" without searching.
    if (character.size() != 1) return "no";
    return text.find(character[0]) != std::string_view::npos ? "yes" : "no";
}

std::string FileExistsYesNo(const std::string& path) {
    // With the error_code overload, a failed status query answers "no" instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? "yes" : "no";
}

std::string FolderExistsYesNo(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec) ? "yes" : "no";
}

void DeleteFileIfExists(const std::string& path) {
    // Whatever stands under the name goes (a file, read-only or not, a link, a FIFO): the
    // folder's permissions decide. A name that is already gone, removed perhaps by another run
    // on the same folder, is no failure.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
    // errno is read right after the failed unlink, before anything else can overwrite it.
    Raise(errno == EACCES || errno == EPERM ? ErrorKind::PermissionDenied : ErrorKind::FileError);
}

}  // namespace dravomant

// Reads the catalogue cells of the construction sheets (tools/construction/sheet_catalogue.txt)
// into sheets in the layout of src/construction/construction_sheets.h, each cell with a mark
// whether the catalogue gives it. Shared by the sheet generator and the construction tests;
// the engine itself never reads the file.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "construction/construction_sheet_inputs.h"
#include "construction/construction_sheets.h"

namespace dravomant::catalogue {

// Key of a sheet, read from its name: F<family>S<size>D<diameter>Minus<low>To<high>[Alt].
struct SheetKey {
    // Family number from the digits after F; 0 is a real family (the F0 sheets), so a zero here
    // does not mean the name lacked one.
    int family = 0;
    int size = 0;
    // Shell diameter in mm from the digits after D; LastGroupPipeSize and LastWallPipeSize choose
    // the last filled rows from it.
    int shellDiameterMm = 0;
    // Stored as the negated number after Minus, so Minus50 gives -50 and Minus12 gives -12.
    double tempLowC = 0;
    double tempHighC = 0;
    // True only when the name's trailing word is exactly Alt; any other trailing text is accepted
    // and leaves it false.
    bool alt = false;
};

// sscanf returns how many conversions succeeded, so the first five numbers are required and the
// trailing word is optional. Worked: F1S3D380Minus50To250Alt gives family 1, size 3, 380 mm, -50
// to 250 and alt true. F0S2D213Minus80To250 converts five fields, so alt stays an empty string and
// the flag is false. A name that stops before the number after To throws.
inline SheetKey ParseKey(const std::string& name) {
    SheetKey key;
    // Zero-filled so it reads as an empty string when nothing follows the high temperature; %7s
    // writes at most seven characters and the terminator into these eight bytes.
    char alt[8] = {};
    int low = 0;
    int high = 0;
    if (std::sscanf(name.c_str(), "F%dS%dD%dMinus%dTo%d%7s", &key.family, &key.size, &key.shellDiameterMm, &low,
                    &high, alt) < 5) {
        throw std::runtime_error("not a sheet name: " + name);
    }
    key.tempLowC = -low;
    key.tempHighC = high;
    key.alt = std::string(alt) == "Alt";
    return key;
}

using CellMask = std::array<std::array<bool, kSheetColumns>, kSheetRows>;

// The smallest and largest value of one distance group (1 to 3; 0 for all three) over the
// sheet's filled cells.
struct GroupRange {
    // 0 holds a range line written with the word all; 1 to 3 name a single distance group.
    int group;
    double low;
    double high;
};

// One sheet as read: ReadCatalogue creates it on a sheet line, and ReadLine fills it from each
// following line until the next sheet line.
struct CatalogueSheet {
    std::string name;  // without "ConstructionSheet"
    SheetKey key;
    // Value-initialised, so every cell no line writes reads 0.
    ConstructionSheet value{};
    // True only for cells some line wrote, including cells written as 0 by wall, pair and
    // ClearPairs; a false cell was never given, whatever its value.
    CellMask given{};
    // One entry per range line, in file order; a repeated range line for the same group adds a
    // second entry.
    std::vector<GroupRange> ranges;
    // Empty when no section heading comes before the sheet line.
    std::string source;  // the catalogue section the sheet stands in
};

// ---- Layout facts every sheet shares --------------------------------------------------------

inline constexpr int kPipeSizes = 19;

// Class 1 is offered only by the sheets of sizes 9 and 14.
inline int FirstClass(int size) { return size == 9 || size == 14 ? 1 : 2; }

// Pipe-size index (0 = DN20) of the last filled nozzle-group row of a shell diameter.
inline int LastGroupPipeSize(int shellDiameterMm) {
    // The brackets are tried from the smallest up, so each diameter takes the first it fits: 340
    // mm passes 267 and stops at 380, giving 11; 1100 and 1550 both fall through to 17.
    if (shellDiameterMm <= 267) return 7;    // DN100
    if (shellDiameterMm <= 380) return 11;   // DN250
    if (shellDiameterMm <= 640) return 13;   // DN350
    if (shellDiameterMm <= 960) return 15;   // DN500
    return 17;                               // DN800
}

// The wall thicknesses of the 1100 and 1550 mm shells run on to DN1000.
inline int LastWallPipeSize(int shellDiameterMm) {
    // Equals the group limit below 1100 mm; from 1100 mm up it is 18, one row past the last
    // distance-group row, so 1550 gives 18 here but 17 in LastGroupPipeSize.
    return shellDiameterMm >= 1100 ? 18 : LastGroupPipeSize(shellDiameterMm);
}

// The block tests fix the sheet layout in [row][column] terms. Class rows are rows 1 to 7 by
// columns 4 to 8, one column per design class 1 to 5.
inline bool IsClassCell(int row, int column) { return row >= 1 && row <= 7 && column >= 4 && column <= 8; }
// Walls span rows 14 to 32, one row per pipe size (19 rows), by columns 14 to 18, classes 1 to 5.
inline bool IsWallCell(int row, int column) { return row >= 14 && row <= 32 && column >= 14 && column <= 18; }
// Pipe-row paired values share the wall rows 14 to 32 and take columns 19 to 23.
inline bool IsPipePairedCell(int row, int column) { return row >= 14 && row <= 32 && column >= 19 && column <= 23; }
// Nozzle-row paired values span rows 35 to 53 (19 rows) and reuse columns 4 to 8 of the class
// rows.
inline bool IsNozzlePairedCell(int row, int column) { return row >= 35 && row <= 53 && column >= 4 && column <= 8; }
// Distance groups end at row 52, one row short of the nozzle-paired block, matching
// LastGroupPipeSize never passing 17. Columns 9 to 23 hold three groups of five classes.
inline bool IsGroupCell(int row, int column) { return row >= 35 && row <= 52 && column >= 9 && column <= 23; }
// Adds the pipe outside-diameter column over the pipe rows; any cell outside these blocks tests
// false.
inline bool IsLayoutCell(int row, int column) {
    return IsClassCell(row, column) || (row >= 14 && row <= 32 && column == kPipeOdColumn) || IsWallCell(row, column) ||
           IsPipePairedCell(row, column) || IsNozzlePairedCell(row, column) || IsGroupCell(row, column);
}
// Design class of a layout column (class rows, walls, paired values and distance groups).
inline int ClassOfColumn(int column) { return (column - 4) % 5 + 1; }
// Distance group (1 to 3) of a nozzle-row column 9 to 23.
inline int GroupOfColumn(int column) { return (column - 9) / 5 + 1; }
// Inverse of ClassOfColumn and GroupOfColumn: group 1 class 1 is column 9, group 2 class 2 is
// column 15, and group 3 class 5 is column 23. ClassOfColumn(15) and GroupOfColumn(15) both give 2
// back. Every block starts at column 4, 9, 14 or 19, so (column - 4) % 5 is 0 at each block's
// class-1 column.
inline int GroupColumn(int group, int designClass) { return 3 + 5 * group + designClass; }

// A distance-group cell that a sheet fills: an offered class from DN20 to the last nozzle row
// of its shell diameter.
inline bool IsFilledGroupCell(const SheetKey& key, int row, int column) {
    // Example: a size-3, 340 mm key fills classes 2 to 5 from kFirstNozzleRow to kFirstNozzleRow +
    // 11. A size-9 key fills class 1 as well.
    return IsGroupCell(row, column) && ClassOfColumn(column) >= FirstClass(key.size) &&
           row <= kFirstNozzleRow + LastGroupPipeSize(key.shellDiameterMm);
}
// Same rule for walls, but with LastWallPipeSize, so 1100 and 1550 mm sheets fill one pipe row
// more than their distance groups.
inline bool IsFilledWallCell(const SheetKey& key, int row, int column) {
    return IsWallCell(row, column) && ClassOfColumn(column) >= FirstClass(key.size) &&
           row <= kFirstPipeRow + LastWallPipeSize(key.shellDiameterMm);
}

// ---- Reading ---------------------------------------------------------------------------------

namespace detail {

// Strips only spaces and tabs; text made only of those gives an empty string.
inline std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    // last cannot come before first here, so the length is at least one.
    return text.substr(first, last - first + 1);
}

// Each piece is trimmed. getline yields no piece after a trailing separator, so "a;b;" gives two
// pieces and "a;;b" gives three with an empty middle one. Empty text gives none.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(Trim(part));
    return parts;
}

// Splits on any whitespace through operator>>, so runs of spaces never produce empty words.
inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream stream(text);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// The whole text must be one number: "12" and "-3.5" pass, while "12mm" (end stops at m) and ""
// (end stays at the start) throw.
inline double Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') throw std::runtime_error("not a number: " + text);
    return value;
}

// Pipe-size index of "DN<n>".
inline int PipeSizeIndex(const std::string& text) {
    // rfind at position 0 only tests the prefix. The number after DN is matched against the dn of
    // the first kPipeSizes table entries, so DN20 gives 0 and a DN absent from the table throws.
    if (text.rfind("DN", 0) != 0) throw std::runtime_error("not a pipe size: " + text);
    const int dn = static_cast<int>(Number(text.substr(2)));
    for (int k = 0; k < kPipeSizes; ++k) {
        if (kSheetPipeSizes[k].dn == dn) return k;
    }
    throw std::runtime_error("no such pipe size: " + text);
}

// "DN<a>-DN<b> <value>; DN<c> <value>" → (pipe-size index, value text) for every size covered.
inline std::vector<std::pair<int, std::string>> SizeList(const std::string& text) {
    // Worked: "DN20-DN32 4; DN65 5" gives every index from DN20's through DN32's with "4", then
    // DN65's index with "5". Values stay text for the caller to parse.
    std::vector<std::pair<int, std::string>> entries;
    // The word none means an empty list, so a wall or pair line can clear a class and write
    // nothing back.
    if (text == "none") return entries;
    for (const std::string& item : Split(text, ';')) {
        const std::vector<std::string> words = Words(item);
        // Each item must be exactly a size (or size range) and one value; a missing or extra word
        // throws.
        if (words.size() != 2) throw std::runtime_error("bad list entry: " + item);
        const auto dash = words[0].find('-');
        const int first = PipeSizeIndex(words[0].substr(0, dash));
        // Without a dash, substr(0, npos) above took the whole word, and the item covers that one
        // size.
        const int last = dash == std::string::npos ? first : PipeSizeIndex(words[0].substr(dash + 1));
        // A range written high to low adds nothing. Overlapping items add an index twice, and
        // because callers write entries in order, the later value wins.
        for (int k = first; k <= last; ++k) entries.emplace_back(k, words[1]);
    }
    return entries;
}

// Values of classes 1..5 from four (classes 2..5) or five entries.
inline std::vector<std::string> ClassValues(const std::string& text) {
    std::vector<std::string> values = Words(text);
    // Four values stand for classes 2 to 5, so a leading "0" fills class 1 and values[c - 1]
    // always belongs to class c.
    if (values.size() == 4) values.insert(values.begin(), "0");
    if (values.size() != 5) throw std::runtime_error("want four or five class values: " + text);
    return values;
}

class SheetWriter {
public:
    // Holds a reference to the sheet; ReadLine builds one per line, so it never outlives the sheet
    // it writes.
    explicit SheetWriter(CatalogueSheet& sheet) : sheet_(sheet) {}

    // Every write marks the cell given, zeros included.
    void Set(int row, int column, double value) {
        sheet_.value[row][column] = value;
        sheet_.given[row][column] = true;
    }
    // Writes both halves of a class's pair for pipe-size index k: the pipe-row value at
    // kFirstPipeRow + k and the nozzle-row value at kFirstNozzleRow + k. "0" writes 0 to both; any
    // other text must be pipe/nozzle, so "12/15" gives 12 and 15.
    void SetPair(int k, int designClass, const std::string& text) {
        double pipeValue = 0;
        double nozzleValue = 0;
        if (text != "0") {
            const auto slash = text.find('/');
            if (slash == std::string::npos) throw std::runtime_error("bad value pair: " + text);
            pipeValue = Number(text.substr(0, slash));
            nozzleValue = Number(text.substr(slash + 1));
        }
        Set(kFirstPipeRow + k, PipePairedColumn(designClass), pipeValue);
        Set(kFirstNozzleRow + k, NozzlePairedColumn(designClass), nozzleValue);
    }
    // Writes 0 to both halves for all 19 sizes and marks them given, so a cleared class counts as
    // given with no pairs.
    void ClearPairs(int designClass) {
        for (int k = 0; k < kPipeSizes; ++k) SetPair(k, designClass, "0");
    }

private:
    CatalogueSheet& sheet_;
};

// Lines apply in file order and later writes win. A wall or pair line after a wallbase or walls
// line therefore replaces that class's whole column.
inline void ReadLine(CatalogueSheet& sheet, const std::string& line) {
    SheetWriter writer(sheet);
    const auto colon = line.find(':');
    // Without a colon, only "cell <row> <column> <value>" is accepted, writing one cell at the
    // given position.
    if (colon == std::string::npos) {
        const std::vector<std::string> words = Words(line);
        if (words.size() == 4 && words[0] == "cell") {
            writer.Set(static_cast<int>(Number(words[1])), static_cast<int>(Number(words[2])), Number(words[3]));
            return;
        }
        throw std::runtime_error("bad line: " + line);
    }
    // The words before the colon name the kind and its argument; the text after it is the body.
    const std::vector<std::string> head = Words(line.substr(0, colon));
    const std::string body = Trim(line.substr(colon + 1));
    // at throws std::out_of_range when nothing precedes the colon.
    const std::string& kind = head.at(0);
    if (kind == "classrow") {
        const int row = static_cast<int>(Number(head.at(1)));
        const std::vector<std::string> values = ClassValues(body);
        // "classrow <row>: v1 .. v5" writes one class row; with four values, class 1 gets 0.
        for (int c = 1; c <= kDesignClasses; ++c) writer.Set(row, ClassColumn(c), Number(values[c - 1]));
    } else if (kind == "wallbase") {
        // "wallbase:" writes each listed size into every class the sheet offers, from FirstClass
        // on. For a size-2 key, class 1 is left unwritten.
        for (const auto& [k, value] : SizeList(body)) {
            for (int c = FirstClass(sheet.key.size); c <= kDesignClasses; ++c) {
                writer.Set(kFirstPipeRow + k, WallThicknessColumn(c), Number(value));
            }
        }
    } else if (kind == "wall") {
        // "wall <class>:" first zeroes all 19 sizes of that class, so sizes missing from the list
        // end up as given zeros.
        const int c = static_cast<int>(Number(head.at(1)));
        for (int k = 0; k < kPipeSizes; ++k) writer.Set(kFirstPipeRow + k, WallThicknessColumn(c), 0);
        for (const auto& [k, value] : SizeList(body)) writer.Set(kFirstPipeRow + k, WallThicknessColumn(c), Number(value));
    } else if (kind == "walls") {
        // "walls DN<n>:" sets one pipe size per class. A "-" leaves that class as earlier lines
        // wrote it. With four values, class 1 receives the inserted "0", which is not "-" and is
        // written.
        const int k = PipeSizeIndex(head.at(1));
        const std::vector<std::string> values = ClassValues(body);
        for (int c = 1; c <= kDesignClasses; ++c) {
            if (values[c - 1] != "-") writer.Set(kFirstPipeRow + k, WallThicknessColumn(c), Number(values[c - 1]));
        }
    } else if (kind == "pair") {
        // "pair all" accepts only the body none and clears the pairs of all five classes.
        if (head.at(1) == "all") {
            if (body != "none") throw std::runtime_error("bad line: " + line);
            for (int c = 1; c <= kDesignClasses; ++c) writer.ClearPairs(c);
            return;
        }
        // "pair <class>:" clears the class, then writes the listed sizes, so unlisted sizes read
        // as given zero pairs.
        const int c = static_cast<int>(Number(head.at(1)));
        writer.ClearPairs(c);
        for (const auto& [k, value] : SizeList(body)) writer.SetPair(k, c, value);
    } else if (kind == "pairs") {
        // "pairs DN<n>:" gives one pair text per class at one pipe size; "0" clears that class
        // there.
        const int k = PipeSizeIndex(head.at(1));
        const std::vector<std::string> values = ClassValues(body);
        for (int c = 1; c <= kDesignClasses; ++c) writer.SetPair(k, c, values[c - 1]);
    } else if (kind == "groups") {
        // "groups DN<n>: g1 | g2 | g3" fills one distance row, with exactly five values in each of
        // the three groups.
        const int row = kFirstNozzleRow + PipeSizeIndex(head.at(1));
        const std::vector<std::string> groups = Split(body, '|');
        if (groups.size() != 3) throw std::runtime_error("want three groups: " + line);
        for (int g = 1; g <= 3; ++g) {
            const std::vector<std::string> values = Words(groups[g - 1]);
            if (values.size() != 5) throw std::runtime_error("want five values: " + line);
            for (int c = 1; c <= kDesignClasses; ++c) writer.Set(row, GroupColumn(g, c), Number(values[c - 1]));
        }
    } else if (kind == "range") {
        // "range <group|all>: low high" stores bounds only; no cell is written, and words after
        // the first two are ignored.
        const std::vector<std::string> values = Words(body);
        const int group = head.at(1) == "all" ? 0 : static_cast<int>(Number(head.at(1)));
        sheet.ranges.push_back({group, Number(values.at(0)), Number(values.at(1))});
    } else {
        throw std::runtime_error("bad line: " + line);
    }
}

}  // namespace detail

// Every sheet of the catalogue file, in the order of the file. Throws std::runtime_error on a
// line it cannot read.
inline std::vector<CatalogueSheet> ReadCatalogue(const std::string& path) {
    // Opening failure throws before any line is read. Each error thrown while reading propagates,
    // so no partial list is returned.
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<CatalogueSheet> sheets;
    std::string section;
    std::string line;
    while (std::getline(file, line)) {
        // Whole lines are trimmed first, so indented lines read like others and blank lines are
        // skipped.
        line = detail::Trim(line);
        if (line.empty()) continue;
        if (line[0] == '#') {
            // A comment line sets the section when its third character is not '-' and it has no
            // colon: "# Family 1" gives "Family 1", while "# ---" and "# note: x" leave it
            // unchanged. The section holds for every later sheet until the next heading.
            if (line.size() > 2 && line[2] != '-' && line.find(':') == std::string::npos) section = line.substr(2);
            continue;
        }
        // "sheet <name>" starts a new sheet; ParseKey throws if the name does not fit the key
        // pattern.
        if (line.rfind("sheet ", 0) == 0) {
            CatalogueSheet sheet;
            sheet.name = detail::Trim(line.substr(6));
            sheet.key = ParseKey(sheet.name);
            sheet.source = section;
            // Every later data line goes to sheets.back(), so each line belongs to the nearest
            // sheet line above it.
            sheets.push_back(sheet);
            continue;
        }
        // Data before the first sheet line has no sheet to go to and throws.
        if (sheets.empty()) throw std::runtime_error("a line before the first sheet: " + line);
        detail::ReadLine(sheets.back(), line);
    }
    return sheets;
}

}  // namespace dravomant::catalogue

// The relations the construction sheets keep among their cells and between sheets: the layout
// rules every sheet follows, each sheet's own rules (end-distance offsets, rising columns,
// value ranges) and what the catalogue states about how related sheets (the two windows of one
// shell, a sheet and its Alt sheet, the families of one shell) differ. The generator fills the
// free cells of the sheets until every relation holds; the construction tests check the stored
// sheets against the same list.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sheet_catalogue.h"

namespace dravomant::catalogue {

// The sheets by name (without "ConstructionSheet"), with their keys.
struct SheetBook {
    std::map<std::string, ConstructionSheet> sheets;
    std::map<std::string, SheetKey> keys;

    const ConstructionSheet& operator[](const std::string& name) const { return sheets.at(name); }
    const SheetKey& Key(const std::string& name) const { return keys.at(name); }
};

// The amounts by which group 2 exceeds group 3 in one class of one sheet: `low` to `high` mm,
// or `other` mm at the listed pipe sizes.
struct OffsetRule {
    int designClass = 0;
    int low = 0;
    int high = 0;
    std::vector<int> exceptionDns;
    int other = 0;

    bool Allows(int dn, double offset) const {
        if (std::find(exceptionDns.begin(), exceptionDns.end(), dn) != exceptionDns.end()) return offset == other;
        return offset >= low && offset <= high;
    }
};

// One relation: a name for the reader, the sheets it reads and a measure of how far the sheets
// are from keeping it (0 when it holds). An end-distance offset also carries its rule.
struct Relation {
    std::string text;
    std::vector<std::string> sheets;
    std::function<int(const SheetBook&)> violation;
    std::shared_ptr<OffsetRule> offset = nullptr;
};

// ---- Cell scopes ---------------------------------------------------------------------------

// A set of cells of the layout: regions, design classes and pipe sizes (index 0 = DN20).
struct Scope {
    bool classRows = false;
    bool walls = false;
    bool pairs = false;          // both members of the value pairs
    bool pipePairs = false;      // the pipe-row members only
    bool nozzlePairs = false;    // the nozzle-row members only
    bool groups[4] = {false, false, false, false};  // distance groups 1 to 3
    int firstClass = 1;
    int lastClass = 5;
    int firstSize = 0;
    int lastSize = 18;
    std::vector<std::pair<int, int>> cells;  // when not empty: exactly these cells

    std::vector<std::pair<int, int>> Cells(const SheetKey& key) const {
        if (!cells.empty()) return cells;
        std::vector<std::pair<int, int>> list;
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                if (!IsLayoutCell(row, column) || column == kPipeOdColumn) continue;
                const int c = ClassOfColumn(column);
                if (c < firstClass || c > lastClass) continue;
                int k = -1;
                bool in = false;
                if (IsClassCell(row, column)) {
                    in = classRows;
                } else if (IsWallCell(row, column)) {
                    in = walls;
                    k = row - kFirstPipeRow;
                } else if (IsPipePairedCell(row, column)) {
                    in = pairs || pipePairs;
                    k = row - kFirstPipeRow;
                } else if (IsNozzlePairedCell(row, column)) {
                    in = pairs || nozzlePairs;
                    k = row - kFirstNozzleRow;
                } else if (IsGroupCell(row, column)) {
                    in = groups[GroupOfColumn(column)] && IsFilledGroupCell(key, row, column);
                    k = row - kFirstNozzleRow;
                }
                if (!in) continue;
                if (k >= 0 && (k < firstSize || k > lastSize)) continue;
                list.emplace_back(row, column);
            }
        }
        return list;
    }
};

inline Scope AllCells() {
    Scope s;
    s.classRows = s.walls = s.pairs = true;
    s.groups[1] = s.groups[2] = s.groups[3] = true;
    return s;
}
inline Scope ClassRowCells() {
    Scope s;
    s.classRows = true;
    return s;
}
inline Scope WallCells() {
    Scope s;
    s.walls = true;
    return s;
}
inline Scope PairCells() {
    Scope s;
    s.pairs = true;
    return s;
}
inline Scope PipePairCells() {
    Scope s;
    s.pipePairs = true;
    return s;
}
inline Scope NozzlePairCells() {
    Scope s;
    s.nozzlePairs = true;
    return s;
}
inline Scope ClassRowCells(int firstRow, int lastRow, int firstClass = 1, int lastClass = 5) {
    Scope s;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int c = firstClass; c <= lastClass; ++c) s.cells.emplace_back(row, ClassColumn(c));
    }
    return s;
}
inline Scope WallCells(int firstClass, int lastClass, int firstSize = 0, int lastSize = 18) {
    Scope s;
    s.walls = true;
    s.firstClass = firstClass;
    s.lastClass = lastClass;
    s.firstSize = firstSize;
    s.lastSize = lastSize;
    return s;
}
inline Scope GroupCells(int firstClass = 1, int lastClass = 5, int firstSize = 0, int lastSize = 18) {
    Scope s;
    s.groups[1] = s.groups[2] = s.groups[3] = true;
    s.firstClass = firstClass;
    s.lastClass = lastClass;
    s.firstSize = firstSize;
    s.lastSize = lastSize;
    return s;
}
inline Scope OneGroup(int group, int firstClass = 1, int lastClass = 5) {
    Scope s;
    s.groups[group] = true;
    s.firstClass = firstClass;
    s.lastClass = lastClass;
    return s;
}
inline Scope ListedCells(std::vector<std::pair<int, int>> cells) {
    Scope s;
    s.cells = std::move(cells);
    return s;
}

// Pipe-size index of a DN number.
inline int Dn(int dn) {
    for (int k = 0; k < kPipeSizes; ++k) {
        if (kSheetPipeSizes[k].dn == dn) return k;
    }
    return -1;
}
// The nozzle-row cell of one distance group, class and pipe size.
inline std::pair<int, int> GroupCell(int group, int designClass, int dn) {
    return {kFirstNozzleRow + Dn(dn), GroupColumn(group, designClass)};
}
// The cells of one distance group and class over a run of pipe sizes.
inline std::vector<std::pair<int, int>> GroupRun(int group, int designClass, int firstDn, int lastDn) {
    std::vector<std::pair<int, int>> cells;
    for (int k = Dn(firstDn); k <= Dn(lastDn); ++k) cells.emplace_back(kFirstNozzleRow + k, GroupColumn(group, designClass));
    return cells;
}
inline std::vector<std::pair<int, int>> Join(std::vector<std::vector<std::pair<int, int>>> parts) {
    std::vector<std::pair<int, int>> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// ---- Relations between two sheets -----------------------------------------------------------

// How a cell of sheet b compares with the same cell of sheet a.
enum class Compare { Differs, Equal, Lower, Higher, AtMostTwoLower };

inline bool Holds(Compare compare, double a, double b) {
    switch (compare) {
        case Compare::Differs: return a != b;
        case Compare::Equal: return a == b;
        case Compare::Lower: return b < a;
        case Compare::Higher: return b > a;
        case Compare::AtMostTwoLower: return b < a && b >= a - 2;
    }
    return false;
}

// Sheet b compared with sheet a over a scope: exactly `count` cells compare as stated.
inline Relation Count(const std::string& a, const std::string& b, Scope scope, Compare compare, int count,
                      std::string text) {
    auto cells = std::make_shared<std::vector<std::pair<int, int>>>();
    return {std::move(text), {a, b}, [=](const SheetBook& book) {
                if (cells->empty()) *cells = scope.Cells(book.Key(a));
                const ConstructionSheet& sa = book[a];
                const ConstructionSheet& sb = book[b];
                int n = 0;
                for (const auto& [row, column] : *cells) n += Holds(compare, sa[row][column], sb[row][column]);
                return std::abs(n - count);
            }};
}
// Every cell of the scope compares as stated.
inline Relation Every(const std::string& a, const std::string& b, Scope scope, Compare compare, std::string text) {
    auto cells = std::make_shared<std::vector<std::pair<int, int>>>();
    return {std::move(text), {a, b}, [=](const SheetBook& book) {
                if (cells->empty()) *cells = scope.Cells(book.Key(a));
                const ConstructionSheet& sa = book[a];
                const ConstructionSheet& sb = book[b];
                int n = 0;
                for (const auto& [row, column] : *cells) n += !Holds(compare, sa[row][column], sb[row][column]);
                return n;
            }};
}
// No cell of the scope compares as stated.
inline Relation NoCell(const std::string& a, const std::string& b, Scope scope, Compare compare, std::string text) {
    return Count(a, b, std::move(scope), compare, 0, std::move(text));
}
// Sheet b never below sheet a over the scope.
inline Relation NotBelow(const std::string& a, const std::string& b, Scope scope, std::string text) {
    return NoCell(a, b, std::move(scope), Compare::Lower, std::move(text));
}
// Over the filled distance cells the two sheets are equal exactly in the listed cells.
inline Relation GroupsEqualExactlyAt(const std::string& a, const std::string& b, Scope scope,
                                     std::vector<std::pair<int, int>> equalCells, std::string text) {
    auto cells = std::make_shared<std::vector<std::pair<int, int>>>();
    auto listed = std::make_shared<std::set<std::pair<int, int>>>(equalCells.begin(), equalCells.end());
    return {std::move(text), {a, b}, [=](const SheetBook& book) {
                if (cells->empty()) *cells = scope.Cells(book.Key(a));
                const ConstructionSheet& sa = book[a];
                const ConstructionSheet& sb = book[b];
                int n = 0;
                for (const auto& cell : *cells) {
                    const bool equal = sa[cell.first][cell.second] == sb[cell.first][cell.second];
                    n += equal != (listed->count(cell) > 0);
                }
                return n;
            }};
}
// No distance column (one group of one class over the filled rows) is the same in both sheets.
inline Relation NoGroupColumnShared(const std::string& a, const std::string& b, std::string text) {
    return {std::move(text), {a, b}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(a);
                const ConstructionSheet& sa = book[a];
                const ConstructionSheet& sb = book[b];
                int n = 0;
                for (int column = 9; column <= 23; ++column) {
                    if (ClassOfColumn(column) < FirstClass(key.size)) continue;
                    bool same = true;
                    for (int row = kFirstNozzleRow; row <= kLastNozzleGroupRow; ++row) {
                        if (IsFilledGroupCell(key, row, column)) same = same && sa[row][column] == sb[row][column];
                    }
                    n += same;
                }
                return n;
            }};
}

// The number of value pairs (pipe sizes and classes with a nonzero pipe-row member).
inline Relation PairCount(const std::string& s, int count) {
    return {s + ": " + std::to_string(count) + " value pairs", {s}, [=](const SheetBook& book) {
                const ConstructionSheet& sheet = book[s];
                int n = 0;
                for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) {
                    for (int c = 1; c <= kDesignClasses; ++c) n += sheet[row][PipePairedColumn(c)] != 0;
                }
                return std::abs(n - count);
            }};
}

// Sheet b has a value pair wherever sheet a has one, with a pipe-row member at least as large.
inline Relation PairsCovered(const std::string& a, const std::string& b, bool atLeast, std::string text) {
    return {std::move(text), {a, b}, [=](const SheetBook& book) {
                const ConstructionSheet& sa = book[a];
                const ConstructionSheet& sb = book[b];
                int n = 0;
                for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) {
                    for (int c = 1; c <= kDesignClasses; ++c) {
                        const double va = sa[row][PipePairedColumn(c)];
                        const double vb = sb[row][PipePairedColumn(c)];
                        if (va != 0) n += vb == 0 || (atLeast && vb < va);
                    }
                }
                return n;
            }};
}

// Over the pipe sizes and classes where both sheets hold a value pair, exactly `count`
// pipe-row members of sheet b compare with sheet a's as stated.
inline Relation CountWhereBothHavePairs(const std::string& a, const std::string& b, Compare compare, int count,
                                        std::string text) {
    return {std::move(text), {a, b}, [=](const SheetBook& book) {
                const ConstructionSheet& sa = book[a];
                const ConstructionSheet& sb = book[b];
                int n = 0;
                for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) {
                    for (int c = 1; c <= kDesignClasses; ++c) {
                        const double va = sa[row][PipePairedColumn(c)];
                        const double vb = sb[row][PipePairedColumn(c)];
                        if (va != 0 && vb != 0) n += Holds(compare, va, vb);
                    }
                }
                return std::abs(n - count);
            }};
}

// ---- Relations within one sheet -------------------------------------------------------------

// Pairs of cells of one sheet that hold the same value.
inline Relation CellsEqual(const std::string& s, std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pairs,
                           std::string text) {
    return {s + ": " + text, {s}, [=](const SheetBook& book) {
                const ConstructionSheet& sheet = book[s];
                int n = 0;
                for (const auto& [a, b] : pairs) n += sheet[a.first][a.second] != sheet[b.first][b.second];
                return n;
            }};
}
// Two columns of one sheet equal over rows firstRow..lastRow.
inline Relation ColumnsEqual(const std::string& s, int columnA, int columnB, int firstRow, int lastRow, std::string text) {
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pairs;
    for (int row = firstRow; row <= lastRow; ++row) pairs.push_back({{row, columnA}, {row, columnB}});
    return CellsEqual(s, pairs, std::move(text));
}
// Two class rows of one sheet equal in classes firstClass..5.
inline Relation ClassRowsEqual(const std::string& s, int rowA, int rowB, int firstClass, std::string text) {
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pairs;
    for (int c = firstClass; c <= kDesignClasses; ++c) pairs.push_back({{rowA, ClassColumn(c)}, {rowB, ClassColumn(c)}});
    return CellsEqual(s, pairs, std::move(text));
}
// No two offered classes hold the same column in any block of the sheet (class rows, walls,
// pipe-row and nozzle-row pairs, each distance group); with `pairsOnly`, in the value pairs.
inline Relation NoTwoClassesAlike(const std::string& s, bool pairsOnly) {
    return {s + (pairsOnly ? ": no two classes hold the same value pairs" : ": no two classes hold the same column"),
            {s}, [=](const SheetBook& book) {
                const ConstructionSheet& sheet = book[s];
                const int first = FirstClass(book.Key(s).size);
                // Each block: its rows and the column of class 1.
                struct Block {
                    int firstRow;
                    int lastRow;
                    int classOneColumn;
                };
                std::vector<Block> blocks = {{14, 32, 19}, {35, 53, 4}};
                if (!pairsOnly) {
                    blocks.push_back({1, 7, 4});
                    blocks.push_back({14, 32, 14});
                    for (int group = 1; group <= 3; ++group) blocks.push_back({35, 52, GroupColumn(group, 1)});
                }
                int n = 0;
                for (const Block& block : blocks) {
                    for (int a = first; a <= kDesignClasses; ++a) {
                        for (int b = a + 1; b <= kDesignClasses; ++b) {
                            bool same = true;
                            for (int row = block.firstRow; row <= block.lastRow; ++row) {
                                same = same && sheet[row][block.classOneColumn + a - 1] == sheet[row][block.classOneColumn + b - 1];
                            }
                            n += same;
                        }
                    }
                }
                return n;
            }};
}

// The class rows of the offered classes never fall from one class to the next.
inline Relation ClassRowsRise(const std::string& s) {
    return {s + ": class rows never fall from class to class", {s}, [=](const SheetBook& book) {
                const ConstructionSheet& sheet = book[s];
                const int first = FirstClass(book.Key(s).size);
                int n = 0;
                for (int row = 1; row <= 7; ++row) {
                    for (int c = first + 1; c <= kDesignClasses; ++c) n += sheet[row][ClassColumn(c)] < sheet[row][ClassColumn(c - 1)];
                }
                return n;
            }};
}

// Group 2 exceeds group 3 of one class by `low` to `high` mm in every filled row; with
// exceptions, by `other` at the listed pipe sizes and by `low` to `high` elsewhere.
inline Relation EndDistanceOffset(const std::string& s, int designClass, int low, int high,
                                  std::vector<int> exceptionDns = {}, int other = 0) {
    std::string text = s + ": group 2 exceeds group 3 of class " + std::to_string(designClass) + " by " +
                       std::to_string(low) + (high != low ? " or " + std::to_string(high) : "") + " mm";
    auto rule = std::make_shared<OffsetRule>(OffsetRule{designClass, low, high, exceptionDns, other});
    return {text, {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                int n = 0;
                for (int row = kFirstNozzleRow; row <= kLastNozzleGroupRow; ++row) {
                    if (!IsFilledGroupCell(key, row, GroupColumn(2, designClass))) continue;
                    const double offset = sheet[row][GroupColumn(2, designClass)] - sheet[row][GroupColumn(3, designClass)];
                    const int dn = kSheetPipeSizes[row - kFirstNozzleRow].dn;
                    const bool excepted =
                        std::find(exceptionDns.begin(), exceptionDns.end(), dn) != exceptionDns.end();
                    n += excepted ? offset != other : offset < low || offset > high;
                }
                return n;
            },
            rule};
}

// Every distance column of the offered classes rises (or, unless strict, stays level) from one
// filled row to the next, but at the steps that the catalogue gives as falls (a fall is the
// step into the listed cell) and, when `fromRow` is set, only from that row on.
inline Relation GroupsRise(const std::string& s, bool strict, std::vector<std::pair<int, int>> fallsInto = {},
                           int fromRow = kFirstNozzleRow, std::vector<int> exemptColumns = {}) {
    std::string text = s + ": every distance column rises" + std::string(strict ? " strictly" : " or stays level");
    return {text, {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                const std::set<std::pair<int, int>> falls(fallsInto.begin(), fallsInto.end());
                int n = 0;
                for (int column = 9; column <= 23; ++column) {
                    if (std::find(exemptColumns.begin(), exemptColumns.end(), column) != exemptColumns.end()) continue;
                    for (int row = fromRow + 1; row <= kLastNozzleGroupRow; ++row) {
                        if (!IsFilledGroupCell(key, row, column)) continue;
                        const double before = sheet[row - 1][column];
                        const double now = sheet[row][column];
                        if (falls.count({row, column})) {
                            n += now >= before;
                        } else {
                            n += strict ? now <= before : now < before;
                        }
                    }
                }
                return n;
            }};
}

// The smallest and largest filled value of a distance group (0: of all three) are the given
// ends of its range.
inline Relation GroupRangeEnds(const std::string& s, int group, double low, double high) {
    std::string text = s + ": distance group " + (group ? std::to_string(group) : std::string("values")) + " run from " +
                       std::to_string(static_cast<int>(low)) + " to " + std::to_string(static_cast<int>(high));
    return {text, {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                double smallest = 1e9;
                double largest = -1e9;
                for (int row = kFirstNozzleRow; row <= kLastNozzleGroupRow; ++row) {
                    for (int column = 9; column <= 23; ++column) {
                        if (!IsFilledGroupCell(key, row, column)) continue;
                        if (group && GroupOfColumn(column) != group) continue;
                        smallest = std::min(smallest, sheet[row][column]);
                        largest = std::max(largest, sheet[row][column]);
                    }
                }
                return static_cast<int>(std::abs(smallest - low) + std::abs(largest - high));
            }};
}

// The margins of the small sheets' distances over the pipe outside diameter: spacing at least
// OD + 9.6 mm, end distances at least OD/2 + 38.55 (variant 2) and OD/2 + 33.55 mm (variant
// 1), and variant 2 above variant 1 by 4 to 26 mm.
inline Relation SmallShellMargins(const std::string& s) {
    return {s + ": distances keep their margins over the pipe outside diameter", {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                int n = 0;
                for (int row = kFirstNozzleRow; row <= kLastNozzleGroupRow; ++row) {
                    const double od = kSheetPipeSizes[row - kFirstNozzleRow].outsideDiameterMm;
                    for (int c = FirstClass(key.size); c <= kDesignClasses; ++c) {
                        if (!IsFilledGroupCell(key, row, GroupColumn(1, c))) continue;
                        const double g1 = sheet[row][GroupColumn(1, c)];
                        const double g2 = sheet[row][GroupColumn(2, c)];
                        const double g3 = sheet[row][GroupColumn(3, c)];
                        n += g1 < od + 9.6;
                        n += g2 < od / 2 + 38.55;
                        n += g3 < od / 2 + 33.55;
                        n += g2 - g3 < 4 || g2 - g3 > 26;
                    }
                }
                return n;
            }};
}

// No two distance columns of the offered classes differ by one amount in every filled row,
// but the listed pairs of columns.
inline Relation NoConstantColumnDifference(const std::string& s, std::vector<std::pair<int, int>> allowed = {}) {
    return {s + ": no two distance columns differ by one amount in every row", {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                const int lastRow = kFirstNozzleRow + LastGroupPipeSize(key.shellDiameterMm);
                int n = 0;
                for (int a = 9; a <= 23; ++a) {
                    for (int b = a + 1; b <= 23; ++b) {
                        if (ClassOfColumn(a) < FirstClass(key.size) || ClassOfColumn(b) < FirstClass(key.size)) continue;
                        if (std::find(allowed.begin(), allowed.end(), std::make_pair(a, b)) != allowed.end()) continue;
                        bool constant = true;
                        for (int row = kFirstNozzleRow + 1; row <= lastRow; ++row) {
                            constant = constant && sheet[row][a] - sheet[row][b] == sheet[kFirstNozzleRow][a] - sheet[kFirstNozzleRow][b];
                        }
                        n += constant;
                    }
                }
                return n;
            }};
}

// No two filled nozzle rows that follow each other are equal in all three groups, but DN20 and
// DN25.
inline Relation NoRepeatedNozzleRow(const std::string& s) {
    return {s + ": no nozzle row repeats the one before, but DN25", {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                const int lastRow = kFirstNozzleRow + LastGroupPipeSize(key.shellDiameterMm);
                int n = 0;
                for (int row = kFirstNozzleRow + 2; row <= lastRow; ++row) {
                    bool same = true;
                    for (int column = 9; column <= 23; ++column) same = same && sheet[row][column] == sheet[row - 1][column];
                    n += same;
                }
                return n;
            }};
}

// ---- The relations of every sheet -----------------------------------------------------------

// Layout rules of one sheet: the outside diameters, zeros outside the layout and beyond the
// fill of its shell diameter, class 1 only in sizes 9 and 14, value ranges, value pairs in the
// same cells of both rows, the DN25 rows equal to the DN20 rows, whole-mm distances, and
// group 2 above group 3.
inline Relation LayoutRules(const std::string& s) {
    return {s + ": layout, fill and value ranges", {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                const int firstClass = FirstClass(key.size);
                int n = 0;
                for (int row = 0; row < kSheetRows; ++row) {
                    for (int column = 0; column < kSheetColumns; ++column) {
                        const double v = sheet[row][column];
                        if (!IsLayoutCell(row, column)) {
                            n += v != 0;
                            continue;
                        }
                        if (column == kPipeOdColumn) {
                            n += v != kSheetPipeSizes[row - kFirstPipeRow].outsideDiameterMm;
                            continue;
                        }
                        const int c = ClassOfColumn(column);
                        if (c < firstClass) {
                            n += v != 0;
                            continue;
                        }
                        if (IsClassCell(row, column)) {
                            static constexpr double low[8] = {0, 6.3, 20, 30, 30, 20, 20, 10};
                            static constexpr double high[8] = {0, 100, 52, 300, 300, 220, 220, 30};
                            n += v < low[row] || v > high[row];
                        } else if (IsWallCell(row, column)) {
                            if (IsFilledWallCell(key, row, column)) {
                                n += v < 3.2 || v > 60;
                            } else {
                                n += v != 0;
                            }
                        } else if (IsPipePairedCell(row, column)) {
                            const double nozzle = sheet[row + 21][column - 15];
                            n += (v != 0) != (nozzle != 0);
                            if (v != 0) n += v < 40 || v > 460 || std::fmod(v, 5) != 0 || nozzle < 5 || nozzle > 60;
                            if (v != 0) n += !IsFilledWallCell(key, row, column - 5);
                        } else if (IsGroupCell(row, column)) {
                            if (IsFilledGroupCell(key, row, column)) {
                                n += v < 44 || v > 1953 || v != std::floor(v);
                            } else {
                                n += v != 0;
                            }
                        }
                    }
                }
                // Row 53 holds no pair beyond the walls' last size, and the DN25 rows repeat DN20.
                for (int column = 4; column <= 23; ++column) n += sheet[36][column] != sheet[35][column];
                for (int column = 14; column <= 23; ++column) n += sheet[15][column] != sheet[14][column];
                for (int c = firstClass; c <= kDesignClasses; ++c) {
                    for (int row = kFirstNozzleRow; row <= kLastNozzleGroupRow; ++row) {
                        if (IsFilledGroupCell(key, row, GroupColumn(2, c))) {
                            n += sheet[row][GroupColumn(2, c)] <= sheet[row][GroupColumn(3, c)];
                        }
                    }
                }
                return n;
            }};
}

// Value pairs: per class one unbroken run of pipe sizes that ends at the last size with a wall
// (the classes listed in `gapped` excepted), along which the nozzle-row member never falls;
// with `pipeValueRises`, neither does the pipe-row member.
inline Relation PairRuns(const std::string& s, bool pipeValueRises, std::vector<int> gapped = {}) {
    return {s + ": value pairs run unbroken to the last pipe size", {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                const int last = LastWallPipeSize(key.shellDiameterMm);
                int n = 0;
                for (int c = 1; c <= kDesignClasses; ++c) {
                    int first = -1;
                    for (int k = 0; k <= last; ++k) {
                        if (sheet[kFirstPipeRow + k][PipePairedColumn(c)] != 0 && first < 0) first = k;
                    }
                    if (first < 0) continue;
                    const bool runs = std::find(gapped.begin(), gapped.end(), c) == gapped.end();
                    double lastNozzle = 0;
                    double lastPipe = 0;
                    for (int k = first; k <= last; ++k) {
                        const double pipe = sheet[kFirstPipeRow + k][PipePairedColumn(c)];
                        const double nozzle = sheet[kFirstNozzleRow + k][NozzlePairedColumn(c)];
                        if (pipe == 0) {
                            n += runs;
                            continue;
                        }
                        n += nozzle < lastNozzle;
                        if (pipeValueRises) n += pipe < lastPipe;
                        lastNozzle = nozzle;
                        lastPipe = pipe;
                    }
                }
                return n;
            }};
}

}  // namespace dravomant::catalogue

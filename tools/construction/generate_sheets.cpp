// Builds the 60 construction sheets and writes them as src/construction/data/construction_sheet_data.cpp
// (the sheets) and src/construction/data/construction_sheet_data.h (their declarations).
//
//   g++ -std=c++20 -O2 -I src tools/construction/generate_sheets.cpp -o /tmp/generate_sheets
//   /tmp/generate_sheets tools/construction/sheet_catalogue.txt src/construction/data
//
// Every catalogue cell stands in the sheets exactly: those of the seven sheets that the minimum
// plate count reaches come from src/construction/construction_sheet_inputs.h, those of the
// other 53 from tools/construction/sheet_catalogue.txt. No run reads any other cell; the other
// cells are construction distances and dimensions without a source, filled so that each sheet
// keeps the layout rules and every relation of tools/construction/sheet_relation_list.h:
//
// 1. The seven sheets the plate count reaches:
//    - class rows 1, 5 and 6, classes 4 and 5: the step from class 2 to class 3 continued,
//      v(c) = v3 + (c - 3) · (v3 - v2); class 1 (sizes 9 and 14): v2 - (v3 - v2); class rows
//      2, 3, 4 and 7: the size-14 sheet's row scaled by sqrt(D / 1550) (D the shell diameter),
//      row 2 to whole mm and rows 3, 4 and 7 to 5 mm; each held inside its row's range;
//    - wall thicknesses: the preferred wall-thickness series, a base step per pipe size and
//      one step more per class from class 3 on; value pairs from DN65 to the largest pipe size,
//      pipe row a_c · sqrt(OD) to 5 within 40..460, nozzle row b_c · OD / 100 to 5 within 5..60;
//    - nozzle spacing and the catalogue's end-distance group, classes 1, 4 and 5: class 4 =
//      1.15 · the larger of classes 2 and 3, class 5 = 1.15 · class 4, class 1 = 0.9 · the
//      smaller, whole mm; the other end-distance group a fixed offset per class from it
//      (variant 2 longer than variant 1, as in every sheet);
//    - the three -50..380 sheets of sizes 2 and 3 (shell diameters 267, 340 and 380 mm) take
//      their class rows, walls and value pairs from the -50..250 sheets of their shell, changed
//      in the cells that the catalogue counts between the two windows (WindowChangeList below).
// 2. The other 53 sheets, in the free cells of their distance groups (and the walls that the
//    catalogue leaves open in sizes 2 and 3, which take only the nine thicknesses it lists for
//    those sheets): each distance column is interpolated linearly in the pipe outside diameter
//    between its given cells, continued past them with a typical slope (or the sheet's given
//    range ends), or copied from the related sheet of the same shell when it has no given
//    cell; then a seeded local search moves the free cells until every relation holds
//    (end-distance offsets, rising columns, ranges, and the cells that the catalogue counts as
//    equal, lower or different between related sheets). Where the catalogue says nothing of a
//    column's shape, the generator keeps it rising or level with the pipe size (unless its
//    given cells already fall), as pipe distances do.
// The search draws from a fixed-seed std::mt19937 and uses only its raw bits, so the output is
// the same on every run and with every standard library. The generator fails when a relation
// still does not hold; tests/construction/construction_sheet_generator_test.cpp checks that the
// stored sheets are its output.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "construction/construction_sheet_inputs.h"
#include "construction/construction_sheets.h"
#include "sheet_catalogue.h"
#include "sheet_relation_list.h"

namespace {

using namespace dravomant;
using namespace dravomant::catalogue;

struct Range {
    double low;
    double high;
};

// Ranges of the class rows 1..7 (index 0 unused).
constexpr std::array<Range, 8> kClassRowRange = {{
    {0, 0}, {6.3, 100}, {20, 52}, {30, 300}, {30, 300}, {20, 220}, {20, 220}, {10, 30}}};
constexpr Range kPipePairedRange = {40, 460};
constexpr Range kNozzlePairedRange = {5, 60};
constexpr Range kNozzleGroupRange = {44, 1953};

// Preferred wall-thickness series [mm] and the base step of each pipe size DN20 .. DN1000.
constexpr std::array<double, 20> kWallSeries = {3.2, 3.6, 4.0, 4.5, 5.0, 5.6, 6.3,  7.1,  8.0,  8.8,
                                                10,  11,  12.5, 14.2, 16, 17.5, 20, 22.2, 25, 28};
constexpr std::array<int, 19> kWallBaseStep = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Factors of the paired values, classes 2 to 5 (index = class).
constexpr std::array<double, 6> kPipePairedFactor = {0, 0, 3.0, 4.5, 6.5, 9.5};
constexpr std::array<double, 6> kNozzlePairedFactor = {0, 0, 1.5, 2.5, 3.7, 3.7};
constexpr int kFirstPairedPipeSize = 5;  // DN65

// End distance of variant 2 over that of variant 1 in the seven sheets, classes 1 to 5 [mm].
constexpr std::array<double, 6> kVariantOffset = {0, 6, 5, 4, 11, 7};

constexpr double kSize14ShellDiameter = 1550;

double Clamp(double value, Range range) { return std::clamp(value, range.low, range.high); }
double RoundTo(double value, double step) { return std::floor(value / step + 0.5) * step; }
double Whole(double value) { return std::floor(value + 0.5); }

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "generate_sheets: %s\n", message.c_str());
    std::exit(1);
}

// ---- The seven sheets the minimum plate count reaches ------------------------------------------

bool OffersClass1(const SheetInput& input) { return input.size == 9 || input.size == 14; }
int FirstClassOf(const SheetInput& input) { return OffersClass1(input) ? 1 : 2; }

void ContinueClassRow(ConstructionSheet& sheet, const SheetInput& input, int row) {
    const double v2 = sheet[row][ClassColumn(2)];
    const double v3 = sheet[row][ClassColumn(3)];
    const double step = v3 - v2;
    for (int c = 4; c <= 5; ++c) sheet[row][ClassColumn(c)] = Clamp(v3 + (c - 3) * step, kClassRowRange[row]);
    if (OffersClass1(input)) sheet[row][ClassColumn(1)] = Clamp(v2 - step, kClassRowRange[row]);
}

void FillClassRows(ConstructionSheet& sheet, const SheetInput& input) {
    sheet[1][ClassColumn(2)] = input.row1Class2;
    sheet[1][ClassColumn(3)] = input.row1Class3;
    sheet[5][ClassColumn(2)] = input.row5Class2;
    sheet[5][ClassColumn(3)] = input.row5Class3;
    sheet[6][ClassColumn(2)] = input.row6Class2;
    sheet[6][ClassColumn(3)] = input.row6Class3;
    if (input.size == 14) {
        for (int row = 1; row <= 7; ++row) {
            for (int c = 1; c <= kDesignClasses; ++c) sheet[row][ClassColumn(c)] = kSize14ClassRows[row - 1][c - 1];
        }
        return;
    }
    for (int row : {1, 5, 6}) ContinueClassRow(sheet, input, row);
    const double scale = std::sqrt(input.shellDiameterMm / kSize14ShellDiameter);
    for (int row : {2, 3, 4, 7}) {
        const double step = row == 2 ? 1 : 5;
        for (int c = FirstClassOf(input); c <= kDesignClasses; ++c) {
            sheet[row][ClassColumn(c)] =
                Clamp(RoundTo(kSize14ClassRows[row - 1][c - 1] * scale, step), kClassRowRange[row]);
        }
    }
}

void FillPipeRows(ConstructionSheet& sheet, const SheetInput& input) {
    for (int k = 0; k < kPipeSizes; ++k) sheet[kFirstPipeRow + k][kPipeOdColumn] = kSheetPipeSizes[k].outsideDiameterMm;
    for (int k = 0; k <= LastWallPipeSize(input.shellDiameterMm); ++k) {
        const int row = kFirstPipeRow + k;
        const double od = kSheetPipeSizes[k].outsideDiameterMm;
        for (int c = FirstClassOf(input); c <= kDesignClasses; ++c) {
            sheet[row][WallThicknessColumn(c)] = kWallSeries[kWallBaseStep[k] + std::max(c - 2, 0)];
        }
        if (k < kFirstPairedPipeSize) continue;
        for (int c = 2; c <= kDesignClasses; ++c) {
            sheet[row][PipePairedColumn(c)] = Clamp(RoundTo(kPipePairedFactor[c] * std::sqrt(od), 5), kPipePairedRange);
            sheet[kFirstNozzleRow + k][NozzlePairedColumn(c)] =
                Clamp(RoundTo(kNozzlePairedFactor[c] * od / 100, 5), kNozzlePairedRange);
        }
    }
    if (input.size != 14) return;
    for (const PipeRowInput& given : kSize14PipeRows) {
        for (int c = 1; c <= kDesignClasses; ++c) {
            sheet[given.pipeRow][WallThicknessColumn(c)] = given.wallThickness[c - 1];
            sheet[given.pipeRow][PipePairedColumn(c)] = given.pipePairedValue[c - 1];
            sheet[given.nozzleRow][NozzlePairedColumn(c)] = given.nozzlePairedValue[c - 1];
        }
    }
}

void ContinueNozzleGroup(ConstructionSheet& sheet, const SheetInput& input, int row, int group) {
    const double v2 = sheet[row][GroupColumn(group, 2)];
    const double v3 = sheet[row][GroupColumn(group, 3)];
    sheet[row][GroupColumn(group, 4)] = Clamp(Whole(1.15 * std::max(v2, v3)), kNozzleGroupRange);
    sheet[row][GroupColumn(group, 5)] = Clamp(Whole(1.15 * sheet[row][GroupColumn(group, 4)]), kNozzleGroupRange);
    if (OffersClass1(input)) sheet[row][GroupColumn(group, 1)] = Clamp(Whole(0.9 * std::min(v2, v3)), kNozzleGroupRange);
}

// Group of a construction variant's end distance: variant 2 is group 2, variant 1 group 3.
int EndGroup(int variant) { return variant == 2 ? 2 : 3; }

void FillNozzleGroups(ConstructionSheet& sheet, const SheetInput& input) {
    const int givenGroup = EndGroup(input.endDistanceVariant);
    const int otherGroup = givenGroup == 2 ? 3 : 2;
    for (const NozzleRowInput& given : input.nozzleRows) {
        sheet[given.row][NozzleSpacingColumn(2)] = given.spacingClass2;
        sheet[given.row][NozzleSpacingColumn(3)] = given.spacingClass3;
        sheet[given.row][GroupColumn(givenGroup, 2)] = given.endDistanceClass2;
        sheet[given.row][GroupColumn(givenGroup, 3)] = given.endDistanceClass3;
        ContinueNozzleGroup(sheet, input, given.row, 1);
        ContinueNozzleGroup(sheet, input, given.row, givenGroup);
        for (int c = FirstClassOf(input); c <= kDesignClasses; ++c) {
            const double sign = otherGroup == 2 ? 1 : -1;
            sheet[given.row][GroupColumn(otherGroup, c)] = sheet[given.row][GroupColumn(givenGroup, c)] + sign * kVariantOffset[c];
        }
    }
}

// Class rows, walls and value pairs of the three -50..380 sheets of sizes 2 and 3 that the
// catalogue compares with the -50..250 sheets of their shell: copied from those sheets and
// changed in the cells below (row, column, value), each at or above the -50..250 value but
// row 4 class 2 at 340 mm.
struct CellChange {
    int row;
    int column;
    double value;
};
struct WindowChanges {
    const char* sheet;
    const char* from;  // the -50..250 sheet of the same shell
    std::vector<CellChange> changes;
};

// Value pair cells of one class and pipe size: pipe row value and nozzle row value.
std::vector<CellChange> Pair(int designClass, int dn, double pipeValue, double nozzleValue) {
    const int k = Dn(dn);
    return {{kFirstPipeRow + k, PipePairedColumn(designClass), pipeValue},
            {kFirstNozzleRow + k, NozzlePairedColumn(designClass), nozzleValue}};
}
std::vector<CellChange> PairRun(int designClass, int firstDn, int lastDn, double pipeValue, double nozzleValue) {
    std::vector<CellChange> changes;
    for (int k = Dn(firstDn); k <= Dn(lastDn); ++k) {
        auto pair = Pair(designClass, kSheetPipeSizes[k].dn, pipeValue, nozzleValue);
        changes.insert(changes.end(), pair.begin(), pair.end());
    }
    return changes;
}
std::vector<CellChange> Concat(std::vector<std::vector<CellChange>> parts) {
    std::vector<CellChange> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<WindowChanges>& WindowChangeList() {
    static const std::vector<WindowChanges> list = {
        {"F1S2D267Minus50To380", "F1S2D267Minus50To250",
         Concat({{{3, 5, 50}, {3, 6, 50}, {4, 5, 50}, {4, 6, 50}},
                  PairRun(4, 20, 100, 45, 5), PairRun(5, 80, 100, 75, 10), PairRun(3, 50, 100, 40, 5)})},
        {"F1S3D340Minus50To380", "F1S3D340Minus50To250",
         Concat({{{1, 7, 15}, {1, 8, 20}, {3, 5, 50}, {3, 6, 50}, {3, 7, 60}, {3, 8, 80}, {4, 5, 40}, {7, 8, 15}},
                  PairRun(2, 50, 250, 40, 5), PairRun(3, 40, 125, 45, 5), PairRun(4, 65, 125, 50, 5),
                  Pair(4, 150, 55, 8), Pair(4, 200, 60, 8), Pair(4, 250, 65, 10), PairRun(5, 50, 80, 60, 5)})},
        {"F1S3D380Minus50To380", "F1S3D380Minus50To250",
         Concat({{{1, 7, 20}, {1, 8, 25}, {2, 5, 30}, {2, 6, 30}, {2, 7, 30}, {2, 8, 30}, {3, 5, 60}, {3, 6, 60},
                  {3, 8, 100}},
                  PairRun(3, 100, 125, 40, 5), PairRun(4, 125, 150, 60, 5), PairRun(5, 100, 150, 75, 10),
                  Pair(5, 200, 75, 10), PairRun(2, 200, 250, 40, 5)})},
    };
    return list;
}

ConstructionSheet BuildReachableSheet(const SheetInput& input) {
    ConstructionSheet sheet{};
    FillClassRows(sheet, input);
    FillPipeRows(sheet, input);
    FillNozzleGroups(sheet, input);
    const int lastRow = kFirstNozzleRow + LastGroupPipeSize(input.shellDiameterMm);
    if (static_cast<int>(input.nozzleRows.size()) != lastRow - kFirstNozzleRow + 1 ||
        input.nozzleRows.back().row != lastRow) {
        Fail(std::string(input.name) + ": nozzle rows do not end at row " + std::to_string(lastRow));
    }
    return sheet;
}

// Marks the catalogue cells of a reachable sheet as given.
CellMask ReachableGivenCells(const SheetInput& input) {
    CellMask given{};
    for (int row : {1, 5, 6}) {
        for (int c : {2, 3}) given[row][ClassColumn(c)] = true;
    }
    for (const NozzleRowInput& row : input.nozzleRows) {
        for (int c : {2, 3}) {
            given[row.row][NozzleSpacingColumn(c)] = true;
            given[row.row][GroupColumn(EndGroup(input.endDistanceVariant), c)] = true;
        }
    }
    return given;
}

// ---- Sheet book with given-cell marks --------------------------------------------------------

struct WorkSheet {
    std::string name;
    SheetKey key;
    ConstructionSheet* cells = nullptr;
    CellMask given{};
    bool reachable = false;
};

const char* Prefix() { return "ConstructionSheet"; }

std::string ShortName(const char* fullName) { return std::string(fullName).substr(std::string(Prefix()).size()); }

// Walls of the small shells (sizes 2 and 3) that the catalogue leaves open: those of the
// 213 mm -50..380 sheet up to DN100 and those of the size-4 -50..250 sheet from DN125 on.
void FillSmallShellWalls(WorkSheet& sheet, const SheetBook& book) {
    const ConstructionSheet& small = book["F1S2D213Minus50To380"];
    const ConstructionSheet& large = book["F1S4D490Minus50To250"];
    for (int k = 0; k <= LastWallPipeSize(sheet.key.shellDiameterMm); ++k) {
        const int row = kFirstPipeRow + k;
        for (int c = 2; c <= kDesignClasses; ++c) {
            const int column = WallThicknessColumn(c);
            if (sheet.given[row][column]) continue;
            (*sheet.cells)[row][column] = k <= Dn(100) ? small[row][column] : large[row][column];
        }
    }
}

// Typical slope of a distance group over the pipe outside diameter [mm/mm], as the catalogue's
// first and last rows show it (1.37 and 0.69 in class 2 of the size-4 -50..250 °C sheet).
double TypicalSlope(int group) { return group == 1 ? 1.3 : 0.65; }

double Od(int row) { return kSheetPipeSizes[row - kFirstNozzleRow].outsideDiameterMm; }

// Distance columns from their given cells: linear in the outside diameter between given
// cells, continued with the typical slope past them; a column without a given cell is copied
// from the template sheet.
void InterpolateGroups(WorkSheet& sheet, const ConstructionSheet* templ, double templateShift) {
    const int lastRow = kFirstNozzleRow + LastGroupPipeSize(sheet.key.shellDiameterMm);
    ConstructionSheet& cells = *sheet.cells;
    for (int column = 9; column <= 23; ++column) {
        if (ClassOfColumn(column) < FirstClass(sheet.key.size)) continue;
        std::vector<int> known;
        for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
            if (row != 36 && sheet.given[row][column]) known.push_back(row);
        }
        for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
            if (sheet.given[row][column]) continue;
            double value;
            if (known.empty()) {
                if (!templ) Fail(sheet.name + ": no cell and no template for column " + std::to_string(column));
                value = (*templ)[row][column] - templateShift;
            } else if (known.size() == 1 || row < known.front() || row > known.back()) {
                const int anchor = row < known.front() ? known.front() : known.back();
                double slope = TypicalSlope(GroupOfColumn(column));
                if (known.size() >= 2 && row > known.back()) {
                    const int before = known[known.size() - 2];
                    slope = std::max(0.3, (cells[anchor][column] - cells[before][column]) / (Od(anchor) - Od(before)));
                }
                value = cells[anchor][column] + slope * (Od(row == 36 ? 35 : row) - Od(anchor));
            } else {
                int below = known.front();
                int above = known.back();
                for (int r : known) {
                    if (r < row) below = r;
                    if (r > row && above >= r) above = r;
                }
                for (int r : known) {
                    if (r > row) {
                        above = r;
                        break;
                    }
                }
                const double t = (Od(row) - Od(below)) / (Od(above) - Od(below));
                value = cells[below][column] + t * (cells[above][column] - cells[below][column]);
            }
            cells[row][column] = std::max(kNozzleGroupRange.low, Whole(value));
        }
        if (!sheet.given[36][column]) cells[36][column] = cells[35][column];
    }
    // Group 3 from group 2 by the offset of the rows that give both (or group 2 from group 3).
    for (int c = FirstClass(sheet.key.size); c <= kDesignClasses; ++c) {
        const int g2 = GroupColumn(2, c);
        const int g3 = GroupColumn(3, c);
        double sum = 0;
        int count = 0;
        for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
            if (sheet.given[row][g2] && sheet.given[row][g3]) {
                sum += cells[row][g2] - cells[row][g3];
                ++count;
            }
        }
        if (count == 0) continue;
        const double offset = std::floor(sum / count);
        for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
            if (row == 36) continue;
            if (!sheet.given[row][g3]) {
                cells[row][g3] = cells[row][g2] - offset;
            } else if (!sheet.given[row][g2]) {
                cells[row][g2] = cells[row][g3] + offset;
            }
        }
    }
    // A pair of end-distance columns of which only one has given cells keeps the template's
    // offset.
    if (templ) {
        for (int c = FirstClass(sheet.key.size); c <= kDesignClasses; ++c) {
            const int g2 = GroupColumn(2, c);
            const int g3 = GroupColumn(3, c);
            bool known2 = false;
            bool known3 = false;
            for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
                known2 = known2 || sheet.given[row][g2];
                known3 = known3 || sheet.given[row][g3];
            }
            if (known2 == known3) continue;
            for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
                const double offset = (*templ)[row][g2] - (*templ)[row][g3];
                if (known3 && !sheet.given[row][g2]) cells[row][g2] = cells[row][g3] + offset;
                if (known2 && !sheet.given[row][g3]) cells[row][g3] = cells[row][g2] - offset;
            }
        }
    }
    for (int column = 9; column <= 23; ++column) {
        if (!sheet.given[36][column]) cells[36][column] = cells[35][column];
    }
}

// Stretches the continued parts of the distance columns (the free cells before the first and
// after the last given cell of a column) so that the groups reach the ends of their ranges.
void StretchToRanges(WorkSheet& sheet, const std::vector<GroupRange>& ranges) {
    ConstructionSheet& cells = *sheet.cells;
    const int lastRow = kFirstNozzleRow + LastGroupPipeSize(sheet.key.shellDiameterMm);
    for (const GroupRange& range : ranges) {
        for (int end = 0; end < 2; ++end) {
            const bool low = end == 0;
            // The free continued cells of the range, with the given cell each continues from.
            struct Continued {
                int row;
                int column;
                double anchor;
            };
            std::vector<Continued> continued;
            double extreme = low ? 1e9 : -1e9;
            double extremeAnchor = 0;
            for (int column = 9; column <= 23; ++column) {
                if (ClassOfColumn(column) < FirstClass(sheet.key.size)) continue;
                if (range.group && GroupOfColumn(column) != range.group) continue;
                int first = -1;
                int last = -1;
                for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
                    if (row == 36 || !sheet.given[row][column]) continue;
                    if (first < 0) first = row;
                    last = row;
                }
                if (first < 0) continue;
                for (int row = kFirstNozzleRow; row <= lastRow; ++row) {
                    const double v = cells[row][column];
                    if (low ? v < extreme : v > extreme) {
                        extreme = v;
                        extremeAnchor = sheet.given[row][column] ? v : cells[low ? first : last][column];
                    }
                    if (sheet.given[row][column]) continue;
                    if (low ? row < first : row > last) continued.push_back({row, column, cells[low ? first : last][column]});
                }
            }
            const double target = low ? range.low : range.high;
            if (extreme == target || extreme == extremeAnchor) continue;
            const double factor = (extremeAnchor - target) / (extremeAnchor - extreme);
            for (const Continued& cell : continued) {
                double& v = cells[cell.row][cell.column];
                v = Whole(cell.anchor - (cell.anchor - v) * factor);
            }
        }
    }
}

// ---- Local search over the free cells ----------------------------------------------------------

// A free quantity of one sheet: one distance cell of group 1, the pair of end distances of one
// class and pipe size (groups 2 and 3 move together and keep their offset), or one wall.
struct Variable {
    enum Kind { Spacing, EndPair, Wall } kind;
    int sheet;
    int row;
    int designClass;  // class of the cell or pair
    int column;       // the cell (spacing, wall); group 2's column for a pair
};

// A number in [0, 1) from the generator's own bits, the same with every standard library.
double Uniform(std::mt19937& random) { return static_cast<double>(random() >> 8) / 16777216.0; }

class Search {
public:
    Search(std::vector<WorkSheet>& sheets, SheetBook& book, std::vector<Relation>& relations)
        : sheets_(sheets), book_(book), relations_(relations) {
        for (std::size_t i = 0; i < sheets_.size(); ++i) index_[sheets_[i].name] = static_cast<int>(i);
        bySheetRelations_.resize(sheets_.size());
        offsets_.resize(sheets_.size());
        for (std::size_t r = 0; r < relations_.size(); ++r) {
            for (const std::string& name : relations_[r].sheets) bySheetRelations_[index_.at(name)].push_back(static_cast<int>(r));
            if (relations_[r].offset) offsets_[index_.at(relations_[r].sheets[0])][relations_[r].offset->designClass] = *relations_[r].offset;
        }
        bySheet_.resize(sheets_.size());
        for (std::size_t s = 0; s < sheets_.size(); ++s) {
            const WorkSheet& sheet = sheets_[s];
            if (sheet.reachable || sheet.name == "F2S2D267Minus50To250") continue;
            const int si = static_cast<int>(s);
            for (int row = 0; row < kSheetRows; ++row) {
                if (row == 36 || row == 15) continue;
                for (int column = 0; column < kSheetColumns; ++column) {
                    const int c = ClassOfColumn(column);
                    if (IsFilledWallCell(sheet.key, row, column) && !sheet.given[row][column]) {
                        // Only the small shells leave walls open, and they offer a short list.
                        if (std::find(SmallShellSheets().begin(), SmallShellSheets().end(), sheet.name) ==
                            SmallShellSheets().end()) {
                            Fail(sheet.name + ": an open wall outside the small shells");
                        }
                        Add({Variable::Wall, si, row, c, column});
                        continue;
                    }
                    if (!IsFilledGroupCell(sheet.key, row, column)) continue;
                    if (sheet.name == "F2S2D213Minus50To250" && c <= 3) continue;
                    const int group = GroupOfColumn(column);
                    if (group == 1 && !sheet.given[row][column]) Add({Variable::Spacing, si, row, c, column});
                    if (group == 2 && !(sheet.given[row][column] && sheet.given[row][column + 5])) {
                        Add({Variable::EndPair, si, row, c, column});
                    }
                }
            }
        }
        // Offsets first: every end-distance pair inside its sheet's rule.
        for (const Variable& v : variables_) {
            if (v.kind != Variable::EndPair) continue;
            const auto rule = offsets_[v.sheet].find(v.designClass);
            if (rule == offsets_[v.sheet].end()) continue;
            const int dn = kSheetPipeSizes[v.row - kFirstNozzleRow].dn;
            ConstructionSheet& cells = *sheets_[v.sheet].cells;
            const double offset = cells[v.row][v.column] - cells[v.row][v.column + 5];
            if (rule->second.Allows(dn, offset)) continue;
            const double want = std::find(rule->second.exceptionDns.begin(), rule->second.exceptionDns.end(), dn) !=
                                        rule->second.exceptionDns.end()
                                    ? rule->second.other
                                    : std::clamp<double>(offset, rule->second.low, rule->second.high);
            SetOffset(v, want);
        }
        violation_.resize(relations_.size());
        for (std::size_t r = 0; r < relations_.size(); ++r) violation_[r] = relations_[r].violation(book_);
        for (WorkSheet& sheet : sheets_) start_[sheet.cells] = *sheet.cells;
    }

    int Total() const {
        int total = 0;
        for (int v : violation_) total += v;
        return total;
    }

    // Moves free quantities until every relation holds or the step budget is spent.
    void Run(long steps) {
        std::mt19937 random(20261214);
        int total = Total();
        double temperature = 0.3;
        int best = total;
        long bestStep = 0;
        for (long step = 0; step < steps && total > 0; ++step) {
            if (step % 50000 == 0) temperature = std::max(0.02, temperature * 0.93);
            // Stuck: warm up again.
            if (total < best) {
                best = total;
                bestStep = step;
            } else if (step - bestStep > 400000) {
                temperature = 0.6;
                bestStep = step;
            }
            if (step % 1000000 == 0) std::fprintf(stderr, "step %ld: violation %d\n", step, total);
            std::vector<int> violated;
            for (std::size_t r = 0; r < violation_.size(); ++r) {
                if (violation_[r] > 0) violated.push_back(static_cast<int>(r));
            }
            const Relation& relation = relations_[violated[random() % violated.size()]];
            const int s = index_.at(relation.sheets[random() % relation.sheets.size()]);
            if (bySheet_[s].empty()) continue;
            const Variable& v = variables_[bySheet_[s][random() % bySheet_[s].size()]];
            ConstructionSheet& cells = *sheets_[v.sheet].cells;
            const WorkSheet& sheet = sheets_[v.sheet];
            // Remember, move, weigh.
            const std::array<std::pair<int, int>, 2> touchedCells = {{{v.row, v.column}, {v.row, v.column + 5}}};
            std::array<double, 2> before = {cells[v.row][v.column], cells[v.row][v.column + 5]};
            static const int sizes[] = {1, 1, 1, 2, 3, 5, 8, 13, 21};
            double delta = (random() % 2 ? 1 : -1) * sizes[random() % 9];
            // A third of the moves go back to the start value or to the middle of the column's
            // neighbours, which keeps the columns smooth.
            const int shape = static_cast<int>(random() % 6);
            if (v.kind != Variable::Wall && shape < 2) {
                const int lastRow = kFirstNozzleRow + LastGroupPipeSize(sheet.key.shellDiameterMm);
                double target = start_[&cells][v.row][v.column];
                if (shape == 1 && v.row > kFirstNozzleRow + 1 && v.row < lastRow) {
                    target = std::floor((cells[v.row - 1][v.column] + cells[v.row + 1][v.column]) / 2);
                } else if (shape == 1 && v.row == kFirstNozzleRow && v.row < lastRow) {
                    target = cells[37][v.column] - 1;
                }
                delta = target - before[0];
                if (delta == 0) continue;
            }
            if (v.kind == Variable::Wall) {
                const std::vector<double>& walls = SmallShellWallThicknesses();
                double value = walls[random() % walls.size()];
                if (v.row == 16) value = random() % 2 ? 4.5 : 6.3;
                if (v.row == 17) value = random() % 2 ? 4 : 5;
                Apply(v.sheet, v.row, v.column, value);
            } else if (v.kind == Variable::Spacing) {
                Apply(v.sheet, v.row, v.column, before[0] + delta);
            } else {
                const bool g2Free = !sheet.given[v.row][v.column];
                const bool g3Free = !sheet.given[v.row][v.column + 5];
                const auto rule = offsets_[v.sheet].find(v.designClass);
                const bool toggle = rule != offsets_[v.sheet].end() && rule->second.low != rule->second.high &&
                                    random() % 3 == 0;
                if (toggle) {
                    const double offset = before[0] - before[1];
                    const double other = offset == rule->second.low ? rule->second.high : rule->second.low;
                    const int dn = kSheetPipeSizes[v.row - kFirstNozzleRow].dn;
                    if (!rule->second.Allows(dn, other)) continue;
                    SetOffset(v, other);
                } else if (g2Free && g3Free) {
                    Apply(v.sheet, v.row, v.column, before[0] + delta);
                    Apply(v.sheet, v.row, v.column + 5, before[1] + delta);
                } else if (rule == offsets_[v.sheet].end()) {
                    // No stated offset: the free member moves alone.
                    if (g2Free) Apply(v.sheet, v.row, v.column, before[0] + delta);
                    if (g3Free) Apply(v.sheet, v.row, v.column + 5, before[1] + delta);
                } else {
                    continue;
                }
            }
            bool bad = false;
            for (const auto& [row, column] : touchedCells) bad = bad || (IsGroupCell(row, column) && cells[row][column] < 44);
            const std::vector<int> touched = Touched(v.sheet);
            int change = 0;
            std::vector<int> fresh(touched.size());
            if (!bad) {
                for (std::size_t i = 0; i < touched.size(); ++i) {
                    fresh[i] = relations_[touched[i]].violation(book_);
                    change += fresh[i] - violation_[touched[i]];
                }
            }
            const bool accept = !bad && (change <= 0 || Uniform(random) <
                                                            std::exp(-change / temperature));
            if (accept) {
                for (std::size_t i = 0; i < touched.size(); ++i) violation_[touched[i]] = fresh[i];
                total += change;
            } else {
                Apply(v.sheet, v.row, v.column, before[0]);
                if (v.kind == Variable::EndPair) Apply(v.sheet, v.row, v.column + 5, before[1]);
            }
        }
    }

    std::vector<std::string> Violated() const {
        std::vector<std::string> list;
        for (std::size_t r = 0; r < relations_.size(); ++r) {
            if (violation_[r] > 0) list.push_back(relations_[r].text + " (" + std::to_string(violation_[r]) + ")");
        }
        return list;
    }

private:
    void Add(const Variable& v) {
        bySheet_[v.sheet].push_back(variables_.size());
        variables_.push_back(v);
    }

    // Sets the offset of an end-distance pair by moving its free member.
    void SetOffset(const Variable& v, double offset) {
        ConstructionSheet& cells = *sheets_[v.sheet].cells;
        if (!sheets_[v.sheet].given[v.row][v.column + 5]) {
            Apply(v.sheet, v.row, v.column + 5, cells[v.row][v.column] - offset);
        } else if (!sheets_[v.sheet].given[v.row][v.column]) {
            Apply(v.sheet, v.row, v.column, cells[v.row][v.column + 5] + offset);
        }
    }

    // Sets one cell with the cells that repeat it: the DN25 row, and the sheets whose cells
    // follow another sheet's.
    void Apply(int s, int row, int column, double value) {
        ConstructionSheet& cells = *sheets_[s].cells;
        cells[row][column] = value;
        if (row == 35) cells[36][column] = value;
        if (row == 14) cells[15][column] = value;
        const std::string& name = sheets_[s].name;
        if (name == "F1S2D267Minus50To250") FollowFamily1(s, index_.at("F2S2D267Minus50To250"), row, column, true);
        if (name == "F1S2D213Minus50To250" && IsGroupCell(row, column) && ClassOfColumn(column) <= 3) {
            FollowFamily1(s, index_.at("F2S2D213Minus50To250"), row, column, false);
        }
    }

    // Family 2 of a small shell repeats family 1's free cells; at 267 mm its group 3 is lower by
    // 1, 2 and 3 mm in classes 3, 4 and 5 (class 3 at DN65 the same).
    void FollowFamily1(int from, int to, int row, int column, bool stepGroup3) {
        const WorkSheet& target = sheets_[to];
        for (int r : {row, row == 35 ? 36 : row, row == 14 ? 15 : row}) {
            if (target.given[r][column]) continue;
            double value = (*sheets_[from].cells)[r][column];
            if (stepGroup3 && IsGroupCell(r, column) && GroupOfColumn(column) == 3) {
                const int c = ClassOfColumn(column);
                value -= (c == 3 && r == 40) ? 0 : c - 2;
            }
            (*target.cells)[r][column] = value;
        }
    }

    std::vector<int> Touched(int s) const {
        std::set<int> touched(bySheetRelations_[s].begin(), bySheetRelations_[s].end());
        const std::string& name = sheets_[s].name;
        if (name == "F1S2D267Minus50To250") {
            for (int r : bySheetRelations_[index_.at("F2S2D267Minus50To250")]) touched.insert(r);
        }
        if (name == "F1S2D213Minus50To250") {
            for (int r : bySheetRelations_[index_.at("F2S2D213Minus50To250")]) touched.insert(r);
        }
        return {touched.begin(), touched.end()};
    }

    std::vector<WorkSheet>& sheets_;
    SheetBook& book_;
    std::vector<Relation>& relations_;
    std::map<std::string, int> index_;
    std::vector<std::vector<int>> bySheetRelations_;
    std::vector<std::map<int, OffsetRule>> offsets_;
    std::vector<Variable> variables_;
    std::vector<std::vector<std::size_t>> bySheet_;
    std::vector<int> violation_;
    std::map<const ConstructionSheet*, ConstructionSheet> start_;
};

// ---- Output --------------------------------------------------------------------------------

std::string Format(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void WriteData(const std::string& folder, const std::vector<WorkSheet>& sheets) {
    const std::string header = folder + "/construction_sheet_data.h";
    const std::string source = folder + "/construction_sheet_data.cpp";
    FILE* h = std::fopen(header.c_str(), "w");
    FILE* c = std::fopen(source.c_str(), "w");
    if (!h || !c) Fail("cannot write into " + folder);
    std::fprintf(h, "// generated by tools/construction/generate_sheets.cpp; do not edit\n");
    std::fprintf(h, "// The 60 construction sheets, rows 0..53 by columns 0..25 in the layout of\n"
                    "// construction_sheets.h, in the order of the sheet selector's blocks.\n");
    std::fprintf(h, "#pragma once\n\n#include \"construction/construction_sheets.h\"\n\nnamespace dravomant {\n\n");
    std::fprintf(c, "// generated by tools/construction/generate_sheets.cpp; do not edit\n");
    std::fprintf(c, "// The catalogue cells (src/construction/construction_sheet_inputs.h and\n"
                    "// tools/construction/sheet_catalogue.txt) stand here exactly; every other cell follows the\n"
                    "// relations stated in the generator, and nothing in a run reads it.\n");
    std::fprintf(c, "#include \"construction/data/construction_sheet_data.h\"\n\nnamespace dravomant {\n");
    for (const WorkSheet& sheet : sheets) {
        std::fprintf(h, "extern const ConstructionSheet kSheet%s;\n", sheet.name.c_str());
        std::fprintf(c, "\n// %s%s: size %d, family %d, %g to %g °C, shell diameter %d mm.\n", Prefix(), sheet.name.c_str(),
                     sheet.key.size, sheet.key.family, sheet.key.tempLowC, sheet.key.tempHighC, sheet.key.shellDiameterMm);
        std::fprintf(c, "const ConstructionSheet kSheet%s = {{\n", sheet.name.c_str());
        for (int row = 0; row < kSheetRows; ++row) {
            std::fprintf(c, "    /* %2d */ {{", row);
            for (int column = 0; column < kSheetColumns; ++column) {
                std::fprintf(c, "%s%s", column ? ", " : "", Format((*sheet.cells)[row][column]).c_str());
            }
            std::fprintf(c, "}},\n");
        }
        std::fprintf(c, "}};\n");
    }
    std::fprintf(h, "\n}  // namespace dravomant\n");
    std::fprintf(c, "\n}  // namespace dravomant\n");
    std::fclose(h);
    std::fclose(c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) Fail("usage: generate_sheets <sheet_catalogue.txt> <output folder>");
    std::vector<CatalogueSheet> catalogue;
    try {
        catalogue = ReadCatalogue(argv[1]);
    } catch (const std::exception& error) {
        Fail(error.what());
    }

    SheetBook book;
    std::vector<WorkSheet> sheets;
    std::map<std::string, CellMask> givenByName;
    for (const SheetInput& input : kSheetInputs) {
        const std::string name = ShortName(input.name);
        book.sheets[name] = BuildReachableSheet(input);
        book.keys[name] = ParseKey(name);
        givenByName[name] = ReachableGivenCells(input);
    }
    for (const CatalogueSheet& sheet : catalogue) {
        book.sheets[sheet.name] = sheet.value;
        book.keys[sheet.name] = sheet.key;
        givenByName[sheet.name] = sheet.given;
    }
    if (book.sheets.size() != 60) Fail("want 60 sheets, have " + std::to_string(book.sheets.size()));
    for (const std::string& name : SheetNamesInBlockOrder()) {
        WorkSheet sheet;
        sheet.name = name;
        sheet.key = book.keys.at(name);
        sheet.cells = &book.sheets.at(name);
        sheet.given = givenByName.at(name);
        sheet.reachable = std::any_of(kSheetInputs.begin(), kSheetInputs.end(), [&](const SheetInput& i) {
                              return ShortName(i.name) == name;
                          });
        sheets.push_back(sheet);
    }
    auto find = [&](const std::string& name) -> WorkSheet& {
        for (WorkSheet& sheet : sheets) {
            if (sheet.name == name) return sheet;
        }
        Fail("no sheet " + name);
    };

    // Outside diameters of every sheet.
    for (WorkSheet& sheet : sheets) {
        for (int k = 0; k < kPipeSizes; ++k) (*sheet.cells)[kFirstPipeRow + k][kPipeOdColumn] = kSheetPipeSizes[k].outsideDiameterMm;
    }
    // Open walls of the small shells, then the -50..380 sheets of sizes 2 and 3 from the
    // -50..250 sheets of their shell.
    for (WorkSheet& sheet : sheets) {
        if (!sheet.reachable && sheet.key.size <= 3 && sheet.key.family != 0) FillSmallShellWalls(sheet, book);
    }
    for (const WindowChanges& window : WindowChangeList()) {
        WorkSheet& target = find(window.sheet);
        const ConstructionSheet& from = book[window.from];
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                const bool copied = IsClassCell(row, column) || IsWallCell(row, column) || IsPipePairedCell(row, column) ||
                                    IsNozzlePairedCell(row, column);
                if (copied && !target.given[row][column]) (*target.cells)[row][column] = from[row][column];
            }
        }
        for (const CellChange& change : window.changes) {
            if (target.given[change.row][change.column]) Fail(std::string(window.sheet) + ": a change meets a catalogue cell");
            (*target.cells)[change.row][change.column] = change.value;
        }
    }
    // Rule cells of the family-0 size-2 sheets: group 2 of classes 2 and 4 from the
    // outside diameter, group 3 from group 2 by the sheet's offset.
    struct DiameterRule {
        const char* sheet;
        int designClass;
        double addMm;
        int lastDn;
        double offset;
    };
    const DiameterRule rules[] = {
        {"F0S2D213Minus80To250", 2, 39, 100, 5}, {"F0S2D213Minus80To380", 2, 39, 80, 5},
        {"F0S2D267Minus80To250", 2, 39, 80, 5},  {"F0S2D267Minus80To380", 2, 39, 65, 5},
        {"F0S2D213Minus80To250", 4, 55, 100, 8}, {"F0S2D213Minus80To380", 4, 55, 80, 7},
        {"F0S2D267Minus80To250", 4, 55, 50, 0},
    };
    for (const DiameterRule& rule : rules) {
        WorkSheet& sheet = find(rule.sheet);
        for (int k = Dn(20); k <= Dn(rule.lastDn); ++k) {
            const int row = kFirstNozzleRow + k;
            const double value = std::floor(kSheetPipeSizes[k == 0 ? 1 : k].outsideDiameterMm / 2 + rule.addMm + 0.5);
            auto fix = [&](int column, double cellValue) {
                if (sheet.given[row][column] && (*sheet.cells)[row][column] != cellValue) {
                    Fail(sheet.name + ": the diameter rule meets another catalogue value");
                }
                (*sheet.cells)[row][column] = cellValue;
                sheet.given[row][column] = true;
            };
            fix(GroupColumn(2, rule.designClass), value);
            if (rule.offset > 0) fix(GroupColumn(3, rule.designClass), value - rule.offset);
        }
    }

    // Distance groups: the sheets without given distances start from the related sheet of the
    // same shell.
    const std::map<std::string, std::string> templates = {
        {"F1S2D213Minus50To250", "F1S2D213Minus50To380"}, {"F1S2D267Minus50To250", "F1S2D267Minus50To380"},
        {"F1S3D340Minus50To250", "F1S3D340Minus50To380"}, {"F1S3D380Minus50To250Alt", "F1S3D380Minus50To380"},
        {"F1S3D380Minus50To250", "F1S3D380Minus50To380"}, {"F2S2D213Minus50To250", "F1S2D213Minus50To380"},
        {"F2S2D267Minus50To250", "F1S2D267Minus50To380"}, {"F2S3D340Minus50To250", "F1S3D340Minus50To380"},
    };
    // Shift of a template's distances [mm]: the -50..250 sheets of a shell are mostly shorter.
    const std::map<std::string, double> templateShift = {
        {"F2S2D213Minus50To250", 5}, {"F2S3D340Minus50To250", 6}, {"F1S3D380Minus50To250Alt", 7}};
    for (WorkSheet& sheet : sheets) {
        if (sheet.reachable) continue;
        const auto templ = templates.find(sheet.name);
        const auto shift = templateShift.find(sheet.name);
        InterpolateGroups(sheet, templ == templates.end() ? nullptr : &book[templ->second],
                          shift == templateShift.end() ? 3 : shift->second);
    }
    for (const CatalogueSheet& given : catalogue) {
        if (!given.ranges.empty()) StretchToRanges(find(given.name), given.ranges);
    }

    // Family 2 of the small shells repeats family 1 in the cells the catalogue leaves open.
    {
        WorkSheet& f1d267 = find("F1S2D267Minus50To250");
        WorkSheet& f2d267 = find("F2S2D267Minus50To250");
        WorkSheet& f1d213 = find("F1S2D213Minus50To250");
        WorkSheet& f2d213 = find("F2S2D213Minus50To250");
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                if (!f2d267.given[row][column] && (IsWallCell(row, column) || IsGroupCell(row, column))) {
                    double value = (*f1d267.cells)[row][column];
                    if (IsGroupCell(row, column) && GroupOfColumn(column) == 3 && value != 0) {
                        const int c = ClassOfColumn(column);
                        value -= (c == 3 && row == 40) ? 0 : c - 2;
                    }
                    (*f2d267.cells)[row][column] = value;
                }
                if (!f2d213.given[row][column] && IsGroupCell(row, column) && ClassOfColumn(column) <= 3) {
                    (*f2d213.cells)[row][column] = (*f1d213.cells)[row][column];
                }
            }
        }
    }

    std::vector<Relation> relations = CatalogueRelations(catalogue);
    // A shape of the generator's own, not the catalogue's: in the sheets whose distances start
    // from given rows, every distance column rises or stays level with the pipe size where the
    // catalogue does not say otherwise, unless its given cells already fall.
    std::set<std::string> rising;
    for (const Relation& relation : relations) {
        if (relation.text.find("every distance column rises") != std::string::npos) rising.insert(relation.sheets[0]);
    }
    for (const WorkSheet& sheet : sheets) {
        if (sheet.reachable || rising.count(sheet.name) || templates.count(sheet.name)) continue;
        std::vector<int> exempt;
        for (int column = 9; column <= 23; ++column) {
            double last = -1;
            for (int row = kFirstNozzleRow; row <= kLastNozzleGroupRow; ++row) {
                if (!sheet.given[row][column] || !IsFilledGroupCell(sheet.key, row, column)) continue;
                if ((*sheet.cells)[row][column] < last) exempt.push_back(column);
                last = (*sheet.cells)[row][column];
            }
        }
        relations.push_back(GroupsRise(sheet.name, false, {}, kFirstNozzleRow, exempt));
    }
    Search search(sheets, book, relations);
    std::fprintf(stderr, "relations: %zu, starting violation %d\n", relations.size(), search.Total());
    search.Run(argc > 3 ? std::atol(argv[3]) : 20000000);
    const std::vector<std::string> violated = search.Violated();
    for (const std::string& text : violated) std::fprintf(stderr, "not kept: %s\n", text.c_str());
    if (!violated.empty()) {
        WriteData(argv[2], sheets);
        Fail(std::to_string(violated.size()) + " relations not kept");
    }

    for (const Relation& relation : DistinctSheetRelations()) {
        if (relation.violation(book) > 0) {
            WriteData(argv[2], sheets);
            Fail("not kept: " + relation.text);
        }
    }

    // Catalogue cells unchanged.
    for (const CatalogueSheet& given : catalogue) {
        const ConstructionSheet& cells = book[given.name];
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                if (given.given[row][column] && cells[row][column] != given.value[row][column]) {
                    Fail(given.name + ": catalogue cell " + std::to_string(row) + ", " + std::to_string(column) + " moved");
                }
            }
        }
    }
    WriteData(argv[2], sheets);
    return 0;
}

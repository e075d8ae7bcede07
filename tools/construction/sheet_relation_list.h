// Every relation the 60 construction sheets keep, sheet by sheet and between related sheets,
// as the catalogue states it. Names are the sheet functions' names without
// "ConstructionSheet". See sheet_relations.h for the kinds of relation.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "sheet_relations.h"

namespace dravomant::catalogue {

// The 60 sheets in the order of the sheet selector's blocks.
inline const std::vector<std::string>& SheetNamesInBlockOrder() {
    // Built once on first call and returned by reference. Its order sets the order in which
    // CatalogueRelations adds each sheet's layout and pair-run relations, and
    // DistinctSheetRelations compares every pair of these 60 names.
    static const std::vector<std::string> names = {
        "F1S2D213Minus50To250",    "F1S2D213Minus50To380",   "F1S2D267Minus50To250",   "F1S2D267Minus50To380",
        "F1S3D340Minus50To250",    "F1S3D340Minus50To380",   "F1S3D380Minus50To250Alt", "F1S3D380Minus50To250",
        "F1S3D380Minus50To380",    "F1S4D490Minus50To250",   "F1S4D490Minus50To380",   "F1S5D590Minus50To250Alt",
        "F1S5D640Minus50To250Alt", "F1S6D730Minus50To250Alt", "F1S7D820Minus50To250Alt", "F1S5D590Minus50To250",
        "F1S5D590Minus50To380",    "F1S5D640Minus50To250",   "F1S5D640Minus50To380",   "F1S6D730Minus50To250",
        "F1S6D730Minus50To380",    "F1S7D820Minus50To250",   "F1S7D820Minus50To380",   "F1S8D960Minus50To250",
        "F1S8D960Minus50To380",    "F1S9D1100Minus50To250",  "F1S9D1100Minus50To380",  "F1S14D1550Minus20To250",
        "F1S14D1550Minus12To380",  "F0S2D213Minus80To250",   "F0S2D213Minus80To380",   "F0S2D267Minus80To250",
        "F0S2D267Minus80To380",    "F0S3D340Minus80To250",   "F0S3D340Minus80To380",   "F0S3D380Minus80To250",
        "F0S3D380Minus80To380",    "F0S4D490Minus80To250",   "F0S4D490Minus80To380",   "F0S5D590Minus80To250",
        "F0S5D590Minus80To380",    "F0S5D640Minus80To250",   "F0S5D640Minus80To380",   "F0S6D730Minus80To250",
        "F0S6D730Minus80To380",    "F0S7D820Minus80To250",   "F0S7D820Minus80To380",   "F0S8D960Minus80To250",
        "F0S8D960Minus80To380",    "F0S9D1100Minus80To250",  "F0S9D1100Minus80To380",  "F0S14D1550Minus80To250",
        "F0S14D1550Minus80To380",  "F2S2D213Minus50To250",   "F2S2D267Minus50To250",   "F2S3D340Minus50To250",
        "F2S4D490Minus50To250",    "F2S8D960Minus50To250",   "F2S9D1100Minus50To250",  "F2S14D1550Minus50To250",
    };
    return names;
}

// Classes whose value pairs the catalogue does not run on to the sheet's last pipe size (see
// tools/construction/CATALOGUE_EXCEPTIONS.md): the catalogue's cells win over that rule.
inline const std::map<std::string, std::vector<int>>& PairRunExceptions() {
    // CatalogueRelations looks each sheet up here. A sheet that is absent gets an empty list, so
    // each of its classes is held to the pair-run rule. The same classes appear again in the
    // PairRuns calls of Family0Sizes4And5 and Family0Sizes6And7.
    static const std::map<std::string, std::vector<int>> exceptions = {
        {"F0S4D490Minus80To380", {2}},   // class 2 at DN200 and DN250 only
        {"F0S5D640Minus80To380", {2}},   // class 2 at DN200 only
        {"F0S7D820Minus80To250", {2}},   // class 2 at DN200 and DN500 only
    };
    return exceptions;
}

// The nine sheets of sizes 2 and 3 in families 1 and 2 that the catalogue describes together.
inline const std::vector<std::string>& SmallShellSheets() {
    // These are the family-1 and family-2 sheets of sizes 2 and 3, without the -50..380 sheets of
    // 267, 340 and 380 mm. SmallShells walks this list twice.
    static const std::vector<std::string> names = {
        "F1S2D213Minus50To250", "F1S2D213Minus50To380",    "F1S2D267Minus50To250",
        "F1S3D340Minus50To250", "F1S3D380Minus50To250Alt", "F1S3D380Minus50To250",
        "F2S2D213Minus50To250", "F2S2D267Minus50To250",    "F2S3D340Minus50To250",
    };
    return names;
}

// The only wall thicknesses [mm] the catalogue offers in those nine sheets. Other sheets have
// walls of 7.1 and 10 mm as well; these do not.
inline const std::vector<double>& SmallShellWallThicknesses() {
    // Matched with == through std::find, so a wall must equal one of these doubles exactly as
    // parsed; 4 and 4.0 are the same value.
    static const std::vector<double> walls = {3.6, 4, 4.5, 5, 6.3, 8, 8.8, 11, 12.5};
    return walls;
}

// Every filled wall of one sheet is one of the listed thicknesses.
inline Relation WallsFromList(const std::string& s, std::vector<double> thicknesses) {
    // The check captures s and the list by copy, because it runs after this function returns. Like
    // every check in this file, it counts the cells that break the rule, so 0 means the rule
    // holds.
    return {s + ": walls only of the listed thicknesses", {s}, [=](const SheetBook& book) {
                const SheetKey& key = book.Key(s);
                const ConstructionSheet& sheet = book[s];
                int n = 0;
                for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) {
                    for (int c = 1; c <= kDesignClasses; ++c) {
                        // Cells the sheet does not fill are skipped: classes below FirstClass and
                        // rows past LastWallPipeSize. Those may hold 0 without counting.
                        if (!IsFilledWallCell(key, row, WallThicknessColumn(c))) continue;
                        const double wall = sheet[row][WallThicknessColumn(c)];
                        // std::find returns end for a thickness not on the list, and the
                        // comparison adds 1 for each such cell.
                        n += std::find(thicknesses.begin(), thicknesses.end(), wall) == thicknesses.end();
                    }
                }
                return n;
            }};
}

// Group 2 of one class is half the pipe outside diameter plus `addMm`, to the nearest whole mm,
// from DN25 through `lastDn`.
inline Relation EndDistanceFromDiameter(const std::string& s, int designClass, double addMm, int lastDn) {
    // The label truncates addMm to a whole number; the check uses the full value.
    return {s + ": group 2 of class " + std::to_string(designClass) + " is half the outside diameter plus " +
                std::to_string(static_cast<int>(addMm)),
            {s}, [=](const SheetBook& book) {
                const ConstructionSheet& sheet = book[s];
                int n = 0;
                // Dn turns a DN into the index used with kSheetPipeSizes, so the loop runs over
                // consecutive indices from DN25 through lastDn. A lastDn below DN25 checks no row
                // and returns 0.
                for (int k = Dn(25); k <= Dn(lastDn); ++k) {
                    // Adding 0.5 before floor rounds halves up: an outside diameter of 60 mm with
                    // addMm 39 gives floor(30 + 39 + 0.5) = 69, and 61 mm gives floor(30.5 + 39 +
                    // 0.5) = 70.
                    const double want = std::floor(kSheetPipeSizes[k].outsideDiameterMm / 2 + addMm + 0.5);
                    // Compared exactly, so a catalogue distance off by a fraction counts as a
                    // miss.
                    n += sheet[kFirstNozzleRow + k][GroupColumn(2, designClass)] != want;
                }
                return n;
            }};
}

namespace detail {

using Cells = std::vector<std::pair<int, int>>;

// Moves the relation in, so its check and captured names are not copied again.
inline void Add(std::vector<Relation>& list, Relation relation) { list.push_back(std::move(relation)); }

// Offsets of group 2 over group 3 for classes firstClass..5: {low, high} per class.
inline void Offsets(std::vector<Relation>& list, const std::string& s, int firstClass,
                    std::vector<std::pair<int, int>> lowHigh) {
    // The i-th pair belongs to class firstClass + i, so the number of pairs decides which classes
    // are covered. Four pairs from class 2, or five from class 1, reach class 5. In Size4And590,
    // {22, 23} goes to class 2 and {42, 43} to class 5.
    for (std::size_t i = 0; i < lowHigh.size(); ++i) {
        Add(list, EndDistanceOffset(s, firstClass + static_cast<int>(i), lowHigh[i].first, lowHigh[i].second));
    }
}

// Sizes 2 and 3 of families 1 and 2, with the three -50..380 sheets that the plate count reads.
inline void SmallShells(std::vector<Relation>& list) {
    // Local names that the check lambdas below capture by value, because the list outlives this
    // function.
    const std::string f1d213a = "F1S2D213Minus50To250", f1d213b = "F1S2D213Minus50To380";
    const std::string f1d267a = "F1S2D267Minus50To250", f1d267b = "F1S2D267Minus50To380";
    const std::string f1d340a = "F1S3D340Minus50To250", f1d340b = "F1S3D340Minus50To380";
    const std::string f1d380alt = "F1S3D380Minus50To250Alt", f1d380a = "F1S3D380Minus50To250",
                      f1d380b = "F1S3D380Minus50To380";
    const std::string f2d213 = "F2S2D213Minus50To250", f2d267 = "F2S2D267Minus50To250", f2d340 = "F2S3D340Minus50To250";
    // The per-sheet relations shared by all nine sheets: margins, pair runs, listed wall
    // thicknesses and the DN32/DN40 walls.
    for (const std::string& s : SmallShellSheets()) {
        Add(list, SmallShellMargins(s));
        Add(list, PairRuns(s, true));
        Add(list, WallsFromList(s, SmallShellWallThicknesses()));
        // Every class has a thinner wall at DN40 (4 or 5 mm) than at DN32 (4.5 or 6.3 mm).
        Add(list, {s + ": DN40 walls below DN32 walls", {s}, [s](const SheetBook& book) {
                       const ConstructionSheet& sheet = book[s];
                       int n = 0;
                       for (int c = 2; c <= kDesignClasses; ++c) {
                           const double dn32 = sheet[16][WallThicknessColumn(c)];
                           const double dn40 = sheet[17][WallThicknessColumn(c)];
                           n += !(dn32 == 4.5 || dn32 == 6.3) || !(dn40 == 4 || dn40 == 5);
                       }
                       return n;
                   }});
    }
    // The two windows of one shell.
    Add(list, Count(f1d213b, f1d213a, AllCells(), Compare::Differs, 93, "213 mm windows differ in 93 cells"));
    Add(list, Count(f1d213b, f1d213a, WallCells(), Compare::Differs, 8, "213 mm windows differ in 8 walls"));
    Add(list, Count(f1d213b, f1d213a, GroupCells(), Compare::Differs, 74, "213 mm windows differ in 74 distances"));
    Add(list, Count(f1d213b, f1d213a, AllCells(), Compare::Lower, 81, "the 213 mm -50..250 sheet is lower in 81 cells"));
    // The same sum holds at 267 mm (6 + 6 + 26 + 88 = 126) and at 340 mm (10 + 18 + 35 + 137 =
    // 200). Changing one block count without the whole-sheet count breaks that agreement.
    Add(list, Count(f1d267b, f1d267a, AllCells(), Compare::Differs, 126, "267 mm windows differ in 126 cells"));
    Add(list, Count(f1d267b, f1d267a, ClassRowCells(), Compare::Differs, 6, "267 mm windows: 6 class cells"));
    Add(list, Count(f1d267b, f1d267a, WallCells(), Compare::Differs, 6, "267 mm windows: 6 walls"));
    Add(list, Count(f1d267b, f1d267a, PairCells(), Compare::Differs, 26, "267 mm windows: 26 paired values"));
    Add(list, Count(f1d267b, f1d267a, GroupCells(), Compare::Differs, 88, "267 mm windows: 88 distances"));
    Add(list, Count(f1d267b, f1d267a, AllCells(), Compare::Lower, 81, "the 267 mm -50..250 sheet is lower in 81 cells"));
    Add(list, Count(f1d340b, f1d340a, AllCells(), Compare::Differs, 200, "340 mm windows differ in 200 cells"));
    Add(list, Count(f1d340b, f1d340a, ClassRowCells(), Compare::Differs, 10, "340 mm windows: 10 class cells"));
    Add(list, Count(f1d340b, f1d340a, WallCells(), Compare::Differs, 18, "340 mm windows: 18 walls"));
    Add(list, Count(f1d340b, f1d340a, PairCells(), Compare::Differs, 35, "340 mm windows: 35 paired values"));
    Add(list, Count(f1d340b, f1d340a, GroupCells(), Compare::Differs, 137, "340 mm windows: 137 distances"));
    Add(list, Count(f1d340b, f1d340a, AllCells(), Compare::Lower, 143, "the 340 mm -50..250 sheet is lower in 143 cells"));
    // The Alt sheet goes second here, so Lower counts cells where the Alt sheet is below the plain
    // one. Its blocks also add up: 6 + 2 + 13 + 110 = 131.
    Add(list, Count(f1d380a, f1d380alt, AllCells(), Compare::Differs, 131, "the 380 mm Alt sheet differs in 131 cells"));
    Add(list, Count(f1d380a, f1d380alt, ClassRowCells(), Compare::Differs, 6, "380 mm Alt: 6 class cells"));
    Add(list, Count(f1d380a, f1d380alt, WallCells(), Compare::Differs, 2, "380 mm Alt: 2 walls"));
    Add(list, Count(f1d380a, f1d380alt, PairCells(), Compare::Differs, 13, "380 mm Alt: 13 paired values"));
    Add(list, Count(f1d380a, f1d380alt, GroupCells(), Compare::Differs, 110, "380 mm Alt: 110 distances"));
    Add(list, Count(f1d380a, f1d380alt, AllCells(), Compare::Lower, 128, "the 380 mm Alt sheet is lower in 128 cells"));
    // The 380 mm window blocks add up as well: 11 + 14 + 18 + 129 = 172.
    Add(list, Count(f1d380b, f1d380a, AllCells(), Compare::Differs, 172, "380 mm windows differ in 172 cells"));
    Add(list, Count(f1d380b, f1d380a, ClassRowCells(), Compare::Differs, 11, "380 mm windows: 11 class cells"));
    Add(list, Count(f1d380b, f1d380a, WallCells(), Compare::Differs, 14, "380 mm windows: 14 walls"));
    Add(list, Count(f1d380b, f1d380a, PairCells(), Compare::Differs, 18, "380 mm windows: 18 paired values"));
    Add(list, Count(f1d380b, f1d380a, GroupCells(), Compare::Differs, 129, "380 mm windows: 129 distances"));
    Add(list, Count(f1d380b, f1d380a, AllCells(), Compare::Lower, 147, "the 380 mm -50..250 sheet is lower in 147 cells"));
    // The Alt sheet compared with the -50..380 sheet of the same shell, over all cells only.
    Add(list, Count(f1d380b, f1d380alt, AllCells(), Compare::Differs, 180, "380 mm Alt against -50..380: 180 cells"));
    Add(list, Count(f1d380b, f1d380alt, AllCells(), Compare::Lower, 173, "380 mm Alt lower than -50..380 in 173"));
    // Class rows of the -50..380 sheet at or above those of the -50..250 sheet, but row 4
    // class 2 at 340 mm.
    Add(list, NotBelow(f1d213a, f1d213b, ClassRowCells(), "213 mm class rows rise with the window"));
    Add(list, NotBelow(f1d267a, f1d267b, ClassRowCells(), "267 mm class rows rise with the window"));
    Add(list, NotBelow(f1d380a, f1d380b, ClassRowCells(), "380 mm class rows rise with the window"));
    Add(list, NotBelow(f1d380alt, f1d380b, ClassRowCells(), "380 mm Alt class rows below the -50..380 ones"));
    // Count fixes exactly one falling class cell, and Every names it: ListedCells({{4, 5}}) is row
    // 4, column 5, and ClassOfColumn(5) = 2, so class 2.
    Add(list, Count(f1d340a, f1d340b, ClassRowCells(), Compare::Lower, 1, "340 mm: one class cell falls"));
    Add(list, Every(f1d340a, f1d340b, ListedCells({{4, 5}}), Compare::Lower, "340 mm: row 4 class 2 falls to 40"));
    // Family 2 against family 1 of the same shell.
    for (const auto& [f1, f2] : std::vector<std::pair<std::string, std::string>>{
             {f1d213a, f2d213}, {f1d267a, f2d267}, {f1d340a, f2d340}}) {
        Add(list, NoCell(f1, f2, ClassRowCells(), Compare::Higher, f2 + ": class rows not above family 1"));
    }
    Add(list, Count(f1d213a, f2d213, AllCells(), Compare::Differs, 73, "213 mm families differ in 73 cells"));
    Add(list, Count(f1d213a, f2d213, WallCells(), Compare::Differs, 3, "213 mm families: 3 walls"));
    // GroupCells(4, 5) selects classes 4 and 5 of all three distance groups; each of those cells
    // must differ, while no cell of classes 2 and 3 may.
    Add(list, Every(f1d213a, f2d213, GroupCells(4, 5), Compare::Differs, "213 mm families: classes 4 and 5 differ"));
    Add(list, NoCell(f1d213a, f2d213, GroupCells(2, 3), Compare::Differs, "213 mm families: classes 2 and 3 agree"));
    Add(list, Count(f1d340a, f2d340, AllCells(), Compare::Differs, 177, "340 mm families differ in 177 cells"));
    Add(list, Count(f1d340a, f2d340, WallCells(), Compare::Differs, 3, "340 mm families: 3 walls"));
    Add(list, Count(f1d340a, f2d340, PairCells(), Compare::Differs, 36, "340 mm families: 36 paired values"));
    Add(list, Count(f1d340a, f2d340, GroupCells(), Compare::Differs, 129, "340 mm families: 129 distances"));
    Add(list, Count(f1d340a, f2d340, AllCells(), Compare::Lower, 170, "340 mm family 2 lower in 170 cells"));
    // 267 mm: family 2 repeats family 1 but for eight class cells and a group 3 lower by
    // 1, 2 and 3 mm in classes 3, 4 and 5 (class 3 at DN65 the same).
    Add(list, Count(f1d267a, f2d267, AllCells(), Compare::Differs, 31, "267 mm families differ in 31 cells"));
    // Rows 35 to 42 are the first eight rows of the group block, matching the indices 0 to 7 that
    // LastGroupPipeSize gives for 267 mm. The check captures the two names by value.
    Add(list, {"267 mm families: group 3 lower by the class step", {f1d267a, f2d267}, [=](const SheetBook& book) {
                   const ConstructionSheet& a = book[f1d267a];
                   const ConstructionSheet& b = book[f2d267];
                   int n = 0;
                   for (int row = 35; row <= 42; ++row) {
                       for (int c = 2; c <= 5; ++c) {
                           // The step is c - 2, so 0, 1, 2 and 3 for classes 2 to 5. Row 40, the
                           // sixth row, which the comment above calls DN65, gives class 3 a step
                           // of 0. Example: family 1 class 5 with 60 in group 3 needs 57 in family
                           // 2.
                           const int step = (c == 3 && row == 40) ? 0 : c - 2;
                           n += b[row][GroupColumn(3, c)] != a[row][GroupColumn(3, c)] - step;
                           // Groups 1 and 2 must match exactly, so each row and class can add up
                           // to three misses.
                           n += b[row][GroupColumn(1, c)] != a[row][GroupColumn(1, c)];
                           n += b[row][GroupColumn(2, c)] != a[row][GroupColumn(2, c)];
                       }
                   }
                   return n;
               }});
    // With walls and pairs shared, the 31 differing cells are the 8 class cells counted at the end
    // of this function plus 23 group-3 cells: 7 in class 3 (DN65 equal), 8 each in classes 4 and
    // 5, and none in class 2, where the step is 0.
    Add(list, NoCell(f1d267a, f2d267, WallCells(), Compare::Differs, "267 mm families share their walls"));
    Add(list, NoCell(f1d267a, f2d267, PairCells(), Compare::Differs, "267 mm families share their value pairs"));
    // The Alt sheet and the sheet of the same key.
    Add(list, Count(f1d380alt, f1d380a, AllCells(), Compare::Differs, 131, "380 mm Alt and plain differ in 131 cells"));
    // What the catalogue gives of the class rows and value pairs of the nine.
    for (const std::string& s : SmallShellSheets()) {
        Add(list, ClassRowsRise(s));
        // Only the pipe-row half of the class-2 pairs is read; any nonzero value there counts.
        Add(list, {s + ": class 2 has no value pairs", {s}, [s](const SheetBook& book) {
                       int n = 0;
                       for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) n += book[s][row][PipePairedColumn(2)] != 0;
                       return n;
                   }});
    }
    // The remaining block counts for the 213 mm windows and families, and for the 340 mm families;
    // with the blocks above, the 340 mm families give 9 + 3 + 36 + 129 = 177.
    Add(list, Count(f1d213b, f1d213a, ClassRowCells(), Compare::Differs, 3, "213 mm windows: 3 class cells"));
    Add(list, Count(f1d213b, f1d213a, PairCells(), Compare::Differs, 8, "213 mm windows: 8 paired values"));
    Add(list, Count(f1d213a, f2d213, ClassRowCells(), Compare::Differs, 6, "213 mm families: 6 class cells"));
    Add(list, Count(f1d213a, f2d213, PairCells(), Compare::Differs, 16, "213 mm families: 16 paired values"));
    Add(list, Count(f1d340a, f2d340, ClassRowCells(), Compare::Differs, 9, "340 mm families: 9 class cells"));
    Add(list, Count(f1d267a, f2d267, ClassRowCells(), Compare::Lower, 8, "267 mm family 2 lower in 8 class cells"));
}

// Family 1, sizes 4 and 5 with the 590 mm shell.
inline void Size4And590(std::vector<Relation>& list) {
    // Family-1 sizes 4 and 5 on 590 mm: offsets per sheet, then comparisons of the Alt, plain and
    // size-4 sheets.
    const std::string s4 = "F1S4D490Minus50To250", alt = "F1S5D590Minus50To250Alt", s5 = "F1S5D590Minus50To250";
    Offsets(list, s4, 2, {{22, 23}, {19, 20}, {33, 34}, {42, 43}});
    Offsets(list, alt, 2, {{23, 24}, {30, 31}, {34, 35}, {46, 47}});
    Offsets(list, s5, 2, {{21, 22}, {27, 28}, {47, 48}, {56, 57}});
    Add(list, Count(alt, s5, AllCells(), Compare::Differs, 227, "590 mm Alt and plain differ in 227 cells"));
    Add(list, NotBelow(alt, s5, GroupCells(), "590 mm plain at least the Alt sheet's distances"));
    // GroupCell takes group, class and DN, as the class-2 exceptions in Family0Sizes4And5 show.
    // Here group 1, class 4 at DN300 is the one distance both 590 mm sheets share.
    Add(list, GroupsEqualExactlyAt(alt, s5, GroupCells(), {GroupCell(1, 4, 300)}, "590 mm: one equal distance"));
    Add(list, Count(s4, alt, AllCells(), Compare::Differs, 219, "size 4 and 590 mm Alt differ in 219 cells"));
    Add(list, Count(s4, s5, AllCells(), Compare::Differs, 245, "size 4 and 590 mm differ in 245 cells"));
    Add(list, Count(alt, s5, ClassRowCells(), Compare::Higher, 13, "590 mm plain larger in 13 class cells"));
    Add(list, NotBelow(alt, s5, ClassRowCells(), "590 mm plain class rows at least the Alt sheet's"));
    Add(list, Count(alt, s5, WallCells(), Compare::Lower, 4, "590 mm plain thinner in four walls"));
    Add(list, Count(alt, s5, WallCells(), Compare::Differs, 4, "590 mm walls differ in four cells"));
    // PairCount fixes how many pairs each of the three sheets carries: 11, 25 and 23.
    Add(list, PairCount(alt, 11));
    Add(list, PairCount(s5, 25));
    Add(list, PairCount(s4, 23));
    // PairsCovered checks that the second sheet has a pair wherever the first does; by the labels,
    // true also requires its values to be at least as large.
    Add(list, PairsCovered(alt, s5, true, "590 mm plain has every pair of the Alt sheet, at least as large"));
    Add(list, PairsCovered(alt, s4, false, "size 4 has a pair wherever the 590 mm Alt sheet has one"));
    Add(list, NotBelow(s4, s5, ClassRowCells(), "590 mm plain class rows at least the size-4 sheet's"));
    // WallCells(2, 2) and WallCells(5, 5) select one class column each; against the size-4 sheet,
    // each differs in a single wall.
    Add(list, NoCell(alt, s5, WallCells(2, 2), Compare::Differs, "class-2 walls of the 590 mm sheets"));
    Add(list, Count(alt, s4, WallCells(2, 2), Compare::Differs, 1, "size-4 class-2 walls differ at DN350 only"));
    Add(list, NoCell(alt, s5, WallCells(5, 5), Compare::Differs, "class-5 walls of the 590 mm sheets"));
    Add(list, Count(alt, s4, WallCells(5, 5), Compare::Differs, 1, "size-4 class-5 walls differ at DN125 only"));
    for (const std::string& s : {s4, alt, s5}) Add(list, PairRuns(s, false));
}

// Family 1, size 5 with the 640 mm shell.
inline void Size5And640(std::vector<Relation>& list) {
    // The 640 mm sheets in three windows: the Alt sheet, the plain -50..250 sheet and the -50..380
    // sheet.
    const std::string alt = "F1S5D640Minus50To250Alt", a = "F1S5D640Minus50To250", b = "F1S5D640Minus50To380";
    // The Alt sheet has low equal to high in classes 2, 4 and 5 only, and the -50..380 sheet in
    // class 2 only. Those are the classes listed in the NoConstantColumnDifference calls at the
    // end.
    Offsets(list, alt, 2, {{23, 23}, {30, 31}, {33, 33}, {45, 45}});
    Offsets(list, a, 2, {{32, 33}, {37, 38}, {47, 48}, {55, 56}});
    Offsets(list, b, 2, {{30, 30}, {32, 33}, {42, 43}, {44, 45}});
    for (const std::string& s : {alt, a, b}) {
        Add(list, GroupsRise(s, true, {}, kFirstNozzleRow + 1));
        Add(list, PairRuns(s, false));
    }
    // Each of the three pairings among the 640 mm sheets is checked once.
    Add(list, NoGroupColumnShared(alt, a, "640 mm Alt and plain share no distance column"));
    Add(list, NoGroupColumnShared(alt, b, "640 mm Alt and -50..380 share no distance column"));
    Add(list, NoGroupColumnShared(a, b, "640 mm windows share no distance column"));
    Add(list, NotBelow(alt, b, GroupCells(), "640 mm -50..380 distances at least the Alt sheet's"));
    Add(list, NotBelow(a, b, GroupCells(), "640 mm -50..380 distances at least the -50..250 sheet's"));
    Add(list, NotBelow(alt, a, ClassRowCells(), "640 mm plain class rows at least the Alt sheet's"));
    Add(list, NotBelow(a, b, ClassRowCells(), "640 mm -50..380 class rows at least the plain sheet's"));
    // ClassRowCells(1, 2) and (6, 7) cover rows 1 and 2 and rows 6 and 7, all classes.
    Add(list, NoCell(a, b, ClassRowCells(1, 2), Compare::Differs, "640 mm windows share class rows 1 and 2"));
    Add(list, NoCell(a, b, ClassRowCells(6, 7), Compare::Differs, "640 mm windows share class rows 6 and 7"));
    Add(list, Count(alt, a, WallCells(), Compare::Differs, 2, "640 mm Alt and plain differ in two walls"));
    Add(list, Count(a, b, WallCells(), Compare::Differs, 10, "640 mm windows differ in ten walls"));
    Add(list, NotBelow(alt, b, PipePairCells(), "640 mm -50..380 pipe-row pairs at least the Alt sheet's"));
    Add(list, NotBelow(a, b, PipePairCells(), "640 mm -50..380 pipe-row pairs at least the plain sheet's"));
    Add(list, NotBelow(a, b, NozzlePairCells(), "640 mm -50..380 nozzle-row pairs at least the plain sheet's"));
    // The Alt sheet's offsets are fixed in classes 2, 4 and 5 only, the -50..380 sheet's in class 2.
    Add(list, NoConstantColumnDifference(alt, {{GroupColumn(2, 2), GroupColumn(3, 2)}, {GroupColumn(2, 4), GroupColumn(3, 4)},
                                               {GroupColumn(2, 5), GroupColumn(3, 5)}}));
    // The plain sheet lists no exempt pair, matching its offsets, whose low and high differ in
    // every class.
    Add(list, NoConstantColumnDifference(a));
    Add(list, NoConstantColumnDifference(b, {{GroupColumn(2, 2), GroupColumn(3, 2)}}));
}

// Family 1, size 6.
inline void Size6(std::vector<Relation>& list) {
    // Family-1 size 6: the 730 mm Alt, plain and -50..380 sheets.
    const std::string alt = "F1S6D730Minus50To250Alt", a = "F1S6D730Minus50To250", b = "F1S6D730Minus50To380";
    Offsets(list, alt, 2, {{32, 33}, {38, 39}, {51, 52}, {62, 63}});
    Offsets(list, a, 2, {{31, 32}, {53, 54}, {63, 64}, {47, 48}});
    Offsets(list, b, 2, {{37, 37}, {50, 51}, {55, 56}, {58, 59}});
    Add(list, NoConstantColumnDifference(alt));
    Add(list, NoConstantColumnDifference(a));
    // Only class 2 is exempt for the -50..380 sheet, whose offset there is {37, 37}; the other two
    // sheets have ranges in every class.
    Add(list, NoConstantColumnDifference(b, {{GroupColumn(2, 2), GroupColumn(3, 2)}}));
    Add(list, Count(alt, a, AllCells(), Compare::Differs, 226, "730 mm Alt and plain differ in 226 cells"));
    // The shared distances are given as single GroupCell entries and GroupRun runs inside one
    // Join.
    Add(list, GroupsEqualExactlyAt(alt, a, GroupCells(),
                                   Join({{GroupCell(1, 2, 500)}, GroupRun(1, 3, 20, 32), {GroupCell(1, 3, 400)},
                                         {GroupCell(1, 3, 500)}, {GroupCell(1, 4, 350)}, {GroupCell(1, 4, 400)},
                                         GroupRun(2, 2, 20, 50), {GroupCell(2, 2, 500)}}),
                                   "730 mm Alt and plain: 14 equal distances"));
    Add(list, Count(a, b, AllCells(), Compare::Differs, 248, "730 mm windows differ in 248 cells"));
    Add(list, Count(alt, b, AllCells(), Compare::Differs, 262, "730 mm Alt and -50..380 differ in 262 cells"));
    // The Alt and -50..380 sheets may share no distance at all.
    Add(list, NoCell(alt, b, GroupCells(), Compare::Equal, "730 mm Alt and -50..380 share no distance"));
    Add(list, GroupsEqualExactlyAt(a, b, GroupCells(),
                                   Join({GroupRun(1, 5, 20, 65), GroupRun(2, 3, 20, 40), {GroupCell(2, 3, 300)}}),
                                   "730 mm windows: 11 equal distances"));
    Add(list, Count(alt, a, ClassRowCells(), Compare::Differs, 17, "730 mm Alt and plain: 17 class cells"));
    // The Alt sheet goes second, so Higher counts where it exceeds the plain sheet. Every pins
    // both cells: row 7, columns 5 and 6, which ClassOfColumn turns into classes 2 and 3.
    Add(list, Count(a, alt, ClassRowCells(), Compare::Higher, 2, "730 mm Alt above plain in two class cells"));
    Add(list, Every(a, alt, ListedCells({{7, 5}, {7, 6}}), Compare::Higher, "730 mm Alt row 7 classes 2 and 3"));
    Add(list, Count(alt, a, WallCells(), Compare::Differs, 3, "730 mm Alt and plain: three walls"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Lower, 1, "730 mm -50..380 below plain in one class cell"));
    // ListedCells({{4, 8}}) is row 4, column 8, which is class 5.
    Add(list, Every(a, b, ListedCells({{4, 8}}), Compare::Lower, "730 mm -50..380 row 4 class 5"));
    Add(list, Count(alt, b, ClassRowCells(), Compare::Lower, 2, "730 mm -50..380 below the Alt sheet in row 7"));
    // ClassRowCells(1, 7, 3, 3) covers rows 1 to 7 of class 3 only.
    Add(list, NoCell(a, b, ClassRowCells(1, 7, 3, 3), Compare::Differs, "730 mm windows share class 3"));
    Add(list, NoCell(a, b, ClassRowCells(7, 7), Compare::Differs, "730 mm windows share row 7"));
    Add(list, NotBelow(a, b, WallCells(), "730 mm -50..380 walls at least the plain sheet's"));
    Add(list, NotBelow(alt, b, WallCells(), "730 mm -50..380 walls at least the Alt sheet's"));
    Add(list, NoCell(a, b, WallCells(2, 2), Compare::Differs, "730 mm windows share class-2 walls"));
    Add(list, NoCell(a, b, WallCells(4, 4), Compare::Differs, "730 mm windows share class-4 walls"));
    Add(list, NoCell(alt, a, WallCells(2, 2), Compare::Differs, "730 mm sheets share class-2 walls"));
    // Row 29 with columns 20 to 23 lies in the pipe-row paired block and covers classes 2 to 5. It
    // is pipe-size index 15, which the label calls DN500.
    Add(list, Every(alt, b, ListedCells({{29, 20}, {29, 21}, {29, 22}, {29, 23}}), Compare::Higher, "730 mm DN500 pairs"));
    Add(list, Every(a, b, ListedCells({{29, 20}, {29, 21}, {29, 22}, {29, 23}}), Compare::Higher, "730 mm DN500 pairs"));
    Add(list, ClassRowsEqual(alt, 5, 6, 2, "rows 5 and 6 equal"));
    // Rows 35 to 53 span the whole nozzle-paired block, so classes 4 and 5 must match at every
    // pipe size.
    Add(list, ColumnsEqual(alt, NozzlePairedColumn(4), NozzlePairedColumn(5), 35, 53, "classes 4 and 5 share nozzle pairs"));
    Add(list, PairsCovered(alt, a, false, "730 mm plain has a pair wherever the Alt sheet has one"));
    for (const std::string& s : {alt, a, b}) Add(list, PairRuns(s, false));
}

// Family 1, size 7.
inline void Size7(std::vector<Relation>& list) {
    // Family-1 size 7: the 820 mm Alt, plain and -50..380 sheets.
    const std::string alt = "F1S7D820Minus50To250Alt", a = "F1S7D820Minus50To250", b = "F1S7D820Minus50To380";
    Offsets(list, alt, 2, {{31, 32}, {56, 57}, {49, 50}, {57, 58}});
    Offsets(list, a, 2, {{37, 37}, {50, 51}, {57, 58}, {61, 62}});
    Offsets(list, b, 2, {{55, 56}, {67, 68}, {61, 62}, {71, 72}});
    Add(list, Count(alt, a, AllCells(), Compare::Differs, 248, "820 mm Alt and plain differ in 248 cells"));
    Add(list, GroupsEqualExactlyAt(alt, a, GroupCells(),
                                   Join({{GroupCell(1, 3, 400)}, {GroupCell(1, 3, 500)}, GroupRun(2, 3, 20, 50),
                                         {GroupCell(2, 3, 400)}, {GroupCell(2, 3, 500)}}),
                                   "820 mm Alt and plain: 9 equal distances"));
    Add(list, Count(a, b, AllCells(), Compare::Differs, 261, "820 mm windows differ in 261 cells"));
    Add(list, Count(a, b, GroupCells(), Compare::Differs, 182, "820 mm windows: 182 distances differ"));
    // Every distance of the -50..380 sheet must be above the Alt sheet's, not merely equal.
    Add(list, Every(alt, b, GroupCells(), Compare::Higher, "820 mm -50..380 distances above the Alt sheet's"));
    Add(list, Count(alt, a, ClassRowCells(), Compare::Differs, 17, "820 mm Alt and plain: 17 class cells"));
    Add(list, Count(alt, a, WallCells(), Compare::Differs, 12, "820 mm Alt and plain: 12 walls"));
    Add(list, NotBelow(a, alt, WallCells(), "820 mm Alt walls at least the plain sheet's"));
    Add(list, Count(alt, a, PipePairCells(), Compare::Differs, 16, "820 mm Alt and plain: 16 pipe-row pairs"));
    Add(list, Count(alt, a, NozzlePairCells(), Compare::Differs, 20, "820 mm Alt and plain: 20 nozzle-row pairs"));
    Add(list, NotBelow(a, b, ClassRowCells(), "820 mm -50..380 class rows at least the plain sheet's"));
    Add(list, NotBelow(a, b, WallCells(), "820 mm -50..380 walls at least the plain sheet's"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Differs, 19, "820 mm windows: 19 class cells"));
    Add(list, Count(a, b, WallCells(), Compare::Differs, 14, "820 mm windows: 14 walls"));
    Add(list, Count(a, b, PipePairCells(), Compare::Differs, 25, "820 mm windows: 25 pipe-row pairs"));
    Add(list, Count(a, b, NozzlePairCells(), Compare::Differs, 21, "820 mm windows: 21 nozzle-row pairs"));
    Add(list, NotBelow(alt, b, PipePairCells(), "820 mm -50..380 pipe-row pairs at least the Alt sheet's"));
    // Rows 14 to 32 span the whole wall block, so class 3 repeats class 2 at every pipe size in
    // both sheets.
    for (const std::string& s : {alt, a}) {
        Add(list, ColumnsEqual(s, WallThicknessColumn(2), WallThicknessColumn(3), 14, 32, "classes 2 and 3 share walls"));
    }
    Add(list, ColumnsEqual(alt, NozzlePairedColumn(4), NozzlePairedColumn(5), 35, 53, "classes 4 and 5 share nozzle pairs"));
    Add(list, ColumnsEqual(a, NozzlePairedColumn(2), NozzlePairedColumn(3), 35, 53, "classes 2 and 3 share nozzle pairs"));
    Add(list, NoTwoClassesAlike(b, false));
    for (const std::string& s : {alt, a, b}) Add(list, PairRuns(s, false));
}

// Family 1, size 8.
inline void Size8(std::vector<Relation>& list) {
    // Family-1 size 8: the two 960 mm windows.
    const std::string a = "F1S8D960Minus50To250", b = "F1S8D960Minus50To380";
    // Classes 4 and 5 of the -50..250 sheet share the offset {71, 72}.
    Offsets(list, a, 2, {{56, 56}, {66, 67}, {71, 72}, {71, 72}});
    Offsets(list, b, 2, {{73, 74}, {71, 72}, {74, 75}, {83, 84}});
    Add(list, Count(a, b, AllCells(), Compare::Differs, 261, "960 mm windows differ in 261 cells"));
    Add(list, GroupsEqualExactlyAt(a, b, GroupCells(),
                                   Join({GroupRun(1, 2, 20, 25), GroupRun(1, 4, 20, 25), {GroupCell(2, 3, 500)}}),
                                   "960 mm windows: 5 equal distances"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Differs, 18, "960 mm windows: 18 class cells"));
    Add(list, NotBelow(a, b, ClassRowCells(), "960 mm -50..380 class rows at least the -50..250 sheet's"));
    Add(list, Count(a, b, WallCells(), Compare::Differs, 12, "960 mm windows: 12 walls"));
    Add(list, Count(a, b, PipePairCells(), Compare::Differs, 25, "960 mm windows: 25 pipe-row pairs"));
    Add(list, Count(a, b, NozzlePairCells(), Compare::Differs, 19, "960 mm windows: 19 nozzle-row pairs"));
    Add(list, ColumnsEqual(b, NozzlePairedColumn(4), NozzlePairedColumn(5), 35, 53, "classes 4 and 5 share nozzle pairs"));
    Add(list, NoTwoClassesAlike(a, false));
    for (const std::string& s : {a, b}) Add(list, PairRuns(s, false));
}

// Family 1, size 9.
inline void Size9(std::vector<Relation>& list) {
    // Size 9 offers class 1, so five offset pairs start at class 1.
    const std::string a = "F1S9D1100Minus50To250", b = "F1S9D1100Minus50To380";
    Offsets(list, a, 1, {{59, 59}, {53, 54}, {62, 62}, {75, 76}, {84, 85}});
    Offsets(list, b, 1, {{57, 58}, {70, 71}, {77, 78}, {104, 105}, {86, 87}});
    Add(list, NoConstantColumnDifference(b));
    Add(list, GroupsEqualExactlyAt(a, b, GroupCells(), Join({GroupRun(1, 5, 20, 80), {GroupCell(1, 2, 500)}}),
                                   "1100 mm windows: 8 equal distances"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Equal, 16, "1100 mm windows: 16 equal class cells"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Lower, 2, "1100 mm -50..380 lower in two class cells"));
    Add(list, Count(a, b, WallCells(), Compare::Differs, 31, "1100 mm windows: 31 walls"));
    Add(list, Count(a, b, WallCells(), Compare::Lower, 2, "1100 mm -50..380 thinner in two walls"));
    Add(list, PairCount(a, 34));
    Add(list, PairCount(b, 26));
    Add(list, NoTwoClassesAlike(b, true));
    // Classes 1 and 2 share both halves of their pairs, over the pipe rows and over the nozzle
    // rows.
    Add(list, ColumnsEqual(a, PipePairedColumn(1), PipePairedColumn(2), 14, 32, "classes 1 and 2 share pipe-row pairs"));
    Add(list, ColumnsEqual(a, NozzlePairedColumn(1), NozzlePairedColumn(2), 35, 53, "classes 1 and 2 share nozzle pairs"));
    for (const std::string& s : {a, b}) Add(list, PairRuns(s, false));
}

// Family 1, size 14.
inline void Size14(std::vector<Relation>& list) {
    // ParseKey reads these keys as -20..250 and -12..380, the only family-1 windows not starting
    // at -50.
    const std::string a = "F1S14D1550Minus20To250", b = "F1S14D1550Minus12To380";
    Offsets(list, a, 1, {{74, 75}, {84, 85}, {83, 84}, {94, 95}, {112, 113}});
    Offsets(list, b, 1, {{70, 71}, {78, 79}, {87, 88}, {96, 97}, {115, 116}});
    Add(list, NoConstantColumnDifference(a));
    Add(list, NoConstantColumnDifference(b));
    Add(list, GroupsEqualExactlyAt(a, b, GroupCells(),
                                   Join({GroupRun(1, 1, 20, 25), GroupRun(1, 3, 20, 25), GroupRun(2, 1, 20, 80)}),
                                   "1550 mm windows: 11 equal distances"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Equal, 12, "1550 mm windows: 12 equal class cells"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Lower, 4, "1550 mm -12..380 lower in four class cells"));
    Add(list, Count(a, b, WallCells(), Compare::Differs, 10, "1550 mm windows: 10 walls"));
    Add(list, NotBelow(a, b, WallCells(), "1550 mm -12..380 walls at least the -20..250 sheet's"));
    Add(list, PairCount(a, 31));
    Add(list, PairCount(b, 39));
    Add(list, NotBelow(a, b, PairCells(), "1550 mm -12..380 pairs at least the -20..250 sheet's"));
    Add(list, ColumnsEqual(b, NozzlePairedColumn(3), NozzlePairedColumn(4), 35, 53, "classes 3 and 4 share nozzle pairs"));
    // The Scope starts at its own defaults; only the nozzle-row pairs are switched on, from class
    // 4.
    Scope nozzle45;
    nozzle45.nozzlePairs = true;
    nozzle45.firstClass = 4;
    Add(list, NoCell(a, b, nozzle45, Compare::Differs, "1550 mm windows share the nozzle-row pairs of classes 4 and 5"));
    for (const std::string& s : {a, b}) Add(list, PairRuns(s, false));
}

// Family 2, sizes 4 and 8.
inline void Family2Sizes4And8(std::vector<Relation>& list) {
    // Family-2 sizes 4 and 8 on the 490 and 960 mm shells.
    const std::string s4 = "F2S4D490Minus50To250", s8 = "F2S8D960Minus50To250";
    Offsets(list, s4, 2, {{14, 15}, {22, 23}, {27, 28}, {30, 31}});
    Offsets(list, s8, 2, {{39, 40}, {54, 54}, {64, 65}, {71, 72}});
    // Indices 0 to 13 stop at the 490 mm sheet's last group row, since LastGroupPipeSize(490) is
    // 13; the 960 mm sheet runs on to 15.
    Add(list, NoCell(s4, s8, GroupCells(2, 5, 0, 13), Compare::Equal, "family 2 sizes 4 and 8 share no distance"));
    Add(list, Count(s4, s8, ClassRowCells(1, 7, 2, 5), Compare::Equal, 1, "family 2 sizes 4 and 8 share one class cell"));
    Add(list, Count(s4, s8, ClassRowCells(1, 7, 2, 5), Compare::Higher, 27, "size 8 larger in 27 class cells"));
    // WallCells(3, 4, 0, 13) likewise stops where LastWallPipeSize(490) ends the size-4 walls.
    Add(list, Count(s4, s8, WallCells(3, 4, 0, 13), Compare::Lower, 6, "size 8 thinner in six walls of classes 3 and 4"));
    Add(list, Count(s4, s8, WallCells(3, 4, 0, 13), Compare::Differs, 6, "family 2 sizes 4 and 8: six walls"));
    Add(list, NoCell(s4, s8, WallCells(2, 2, 0, 13), Compare::Differs, "family 2 sizes 4 and 8 share class-2 walls"));
    Add(list, NoCell(s4, s8, WallCells(5, 5, 0, 13), Compare::Differs, "family 2 sizes 4 and 8 share class-5 walls"));
    Add(list, ColumnsEqual(s8, WallThicknessColumn(2), WallThicknessColumn(3), 14, 32, "classes 2 and 3 share walls"));
    // A pair counts as shared only when the size-4 pipe value is nonzero and both halves match.
    // Sizes without a pair in the size-4 sheet never count.
    Add(list, {"family 2 sizes 4 and 8 share no value pair", {s4, s8}, [=](const SheetBook& book) {
                   int n = 0;
                   for (int k = 0; k < kPipeSizes; ++k) {
                       for (int c = 1; c <= kDesignClasses; ++c) {
                           const double pipe4 = book[s4][kFirstPipeRow + k][PipePairedColumn(c)];
                           n += pipe4 != 0 && pipe4 == book[s8][kFirstPipeRow + k][PipePairedColumn(c)] &&
                                book[s4][kFirstNozzleRow + k][NozzlePairedColumn(c)] ==
                                    book[s8][kFirstNozzleRow + k][NozzlePairedColumn(c)];
                       }
                   }
                   return n;
               }});
    for (const std::string& s : {s4, s8}) Add(list, PairRuns(s, false));
}

// Family 0, size 2.
inline void Family0Size2(std::vector<Relation>& list) {
    // Family-0 size 2: two windows each on the 213 and 267 mm shells.
    const std::string a = "F0S2D213Minus80To250", b = "F0S2D213Minus80To380", c = "F0S2D267Minus80To250",
                      d = "F0S2D267Minus80To380";
    Offsets(list, a, 2, {{5, 5}, {5, 5}, {8, 8}, {9, 10}});
    Offsets(list, b, 2, {{5, 5}, {5, 5}, {7, 7}, {8, 8}});
    Offsets(list, c, 2, {{5, 5}, {5, 6}, {6, 7}, {8, 9}});
    Offsets(list, d, 2, {{5, 5}, {9, 10}, {10, 11}, {16, 16}});
    // The last DN covered shrinks with the sheet: class 2 runs to DN100, DN80, DN80 and DN65 in
    // sheets a to d. Class 4 is checked for a to c only.
    Add(list, EndDistanceFromDiameter(a, 2, 39, 100));
    Add(list, EndDistanceFromDiameter(b, 2, 39, 80));
    Add(list, EndDistanceFromDiameter(c, 2, 39, 80));
    Add(list, EndDistanceFromDiameter(d, 2, 39, 65));
    Add(list, EndDistanceFromDiameter(a, 4, 55, 100));
    Add(list, EndDistanceFromDiameter(b, 4, 55, 80));
    Add(list, EndDistanceFromDiameter(c, 4, 55, 50));
    const std::vector<std::string> all = {a, b, c, d};
    // j starts after i, so each of the six pairs of the four sheets is checked once.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Add(list, NoGroupColumnShared(all[i], all[j], all[i] + " and " + all[j] + " share no distance column"));
        }
    }
    Add(list, GroupsEqualExactlyAt(a, b, GroupCells(),
                                   Join({GroupRun(1, 2, 20, 65), GroupRun(2, 2, 20, 80), GroupRun(3, 2, 20, 80),
                                         GroupRun(2, 4, 20, 80), GroupRun(2, 3, 20, 40), GroupRun(3, 3, 20, 40),
                                         {GroupCell(3, 5, 65)}}),
                                   "213 mm windows: equal distances"));
    Add(list, GroupsEqualExactlyAt(c, d, GroupCells(),
                                   Join({{GroupCell(1, 2, 40)}, {GroupCell(1, 4, 100)}, GroupRun(2, 2, 20, 65),
                                         GroupRun(3, 2, 20, 65)}),
                                   "267 mm windows: equal distances"));
    Add(list, GroupsEqualExactlyAt(a, c, GroupCells(),
                                   Join({GroupRun(1, 2, 20, 65), GroupRun(2, 2, 20, 80), GroupRun(3, 2, 20, 80),
                                         GroupRun(2, 3, 20, 25), GroupRun(2, 4, 20, 50), GroupRun(3, 3, 20, 25),
                                         {GroupCell(3, 3, 80)}, {GroupCell(3, 5, 65)}}),
                                   "-80..250 shells: equal distances"));
    Add(list, GroupsEqualExactlyAt(b, d, GroupCells(),
                                   Join({{GroupCell(1, 2, 40)}, {GroupCell(1, 3, 65)}, GroupRun(2, 2, 20, 65),
                                         GroupRun(3, 2, 20, 65), {GroupCell(3, 3, 50)}}),
                                   "-80..380 shells: equal distances"));
    // Class rows rise along the chain a, b, c, d; each call compares one link.
    Add(list, NotBelow(a, b, ClassRowCells(), "213 mm -80..380 class rows at least the -80..250 sheet's"));
    Add(list, NotBelow(b, c, ClassRowCells(), "267 mm -80..250 class rows at least the 213 mm -80..380 sheet's"));
    Add(list, NotBelow(c, d, ClassRowCells(), "267 mm -80..380 class rows at least the -80..250 sheet's"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Differs, 2, "213 mm windows: two class cells"));
    Add(list, Count(c, d, ClassRowCells(), Compare::Differs, 7, "267 mm windows: seven class cells"));
    Add(list, Count(a, c, ClassRowCells(), Compare::Differs, 8, "-80..250 shells: eight class cells"));
    Add(list, Count(b, d, ClassRowCells(), Compare::Differs, 13, "-80..380 shells: 13 class cells"));
    Add(list, Count(a, b, WallCells(), Compare::Differs, 4, "213 mm windows: four walls"));
    Add(list, Count(c, d, WallCells(), Compare::Differs, 9, "267 mm windows: nine walls"));
    Add(list, Count(a, c, WallCells(), Compare::Differs, 1, "-80..250 shells: one wall"));
    Add(list, Count(b, d, WallCells(), Compare::Differs, 5, "-80..380 shells: five walls"));
    for (const std::string& s : all) Add(list, ClassRowsRise(s));
    Add(list, ClassRowsEqual(a, 5, 6, 2, "rows 5 and 6 equal"));
    Add(list, ClassRowsEqual(b, 5, 6, 2, "rows 5 and 6 equal"));
}

// Family 0, size 3.
inline void Family0Size3(std::vector<Relation>& list) {
    // Family-0 size 3: two windows each on the 340 and 380 mm shells.
    const std::string a = "F0S3D340Minus80To250", b = "F0S3D340Minus80To380", c = "F0S3D380Minus80To250",
                      d = "F0S3D380Minus80To380";
    // Where a call adds a list of DNs and a last number, those sizes are given that number
    // instead. In every call here it lies one mm from the main offset: for example 13 and 12 in
    // class 3 of sheet a.
    Add(list, EndDistanceOffset(a, 2, 10, 10));
    Add(list, EndDistanceOffset(a, 3, 13, 13, {80}, 12));
    Add(list, EndDistanceOffset(a, 4, 18, 18, {20, 25, 65, 125, 200, 250}, 19));
    Add(list, EndDistanceOffset(a, 5, 23, 23));
    Add(list, EndDistanceOffset(b, 2, 10, 10, {80}, 9));
    Add(list, EndDistanceOffset(b, 3, 12, 12, {80}, 11));
    Add(list, EndDistanceOffset(b, 4, 17, 17, {200, 250}, 18));
    Add(list, EndDistanceOffset(b, 5, 20, 20, {20, 25, 65, 125, 200, 250}, 21));
    Add(list, EndDistanceOffset(c, 2, 10, 10, {80}, 9));
    Add(list, EndDistanceOffset(c, 3, 17, 17, {200, 250}, 18));
    Add(list, EndDistanceOffset(c, 4, 17, 17, {200, 250}, 18));
    Add(list, EndDistanceOffset(c, 5, 21, 21));
    Add(list, EndDistanceOffset(d, 2, 14, 14, {200, 250}, 15));
    Add(list, EndDistanceOffset(d, 3, 16, 16));
    Add(list, EndDistanceOffset(d, 4, 25, 25, {20, 25, 125, 200, 250}, 26));
    Add(list, EndDistanceOffset(d, 5, 18, 18, {200, 250}, 19));
    // Each of b, c and d matches a in class 2, so all four sheets share their class-2 walls.
    for (const std::string& s : {b, c, d}) {
        Add(list, NoCell(a, s, WallCells(2, 2), Compare::Differs, s + ": the class-2 walls of size 3"));
    }
    // The 380 mm windows share classes 1 to 4 and differ in two class-5 walls only.
    Add(list, NoCell(c, d, WallCells(1, 4), Compare::Differs, "380 mm windows share walls of classes 1 to 4"));
    Add(list, Count(c, d, WallCells(5, 5), Compare::Differs, 2, "380 mm windows: two class-5 walls"));
    Add(list, NoCell(a, b, WallCells(1, 2), Compare::Differs, "340 mm windows share walls of classes 1 and 2"));
    Add(list, Count(a, b, WallCells(3, 3), Compare::Differs, 3, "340 mm windows: three class-3 walls"));
    Add(list, Count(a, b, WallCells(4, 4), Compare::Differs, 5, "340 mm windows: five class-4 walls"));
    Add(list, Count(a, b, WallCells(5, 5), Compare::Differs, 4, "340 mm windows: four class-5 walls"));
    // In both 380 mm sheets, class 4 repeats class 3 over the whole wall block, rows 14 to 32.
    for (const std::string& s : {c, d}) {
        Add(list, ColumnsEqual(s, WallThicknessColumn(3), WallThicknessColumn(4), 14, 32, "class 4 walls repeat class 3"));
    }
    Add(list, ClassRowsEqual(a, 5, 6, 2, "rows 5 and 6 equal"));
    Add(list, ClassRowsEqual(c, 5, 6, 2, "rows 5 and 6 equal"));
    Scope outsideDistances;
    // Chained assignment switches on class rows, walls and pairs; distance groups stay at the
    // Scope default.
    outsideDistances.classRows = outsideDistances.walls = outsideDistances.pairs = true;
    Add(list, Count(c, d, outsideDistances, Compare::Lower, 1,
                    "380 mm -80..380 below the -80..250 sheet in one cell outside the distances"));
    const std::vector<std::string> all = {a, b, c, d};
    // Each sheet gets its own two relations, plus one NoGroupColumnShared check for each later
    // sheet, six pairs in all.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Add(list, NoRepeatedNozzleRow(all[i]));
        Add(list, PairRuns(all[i], false));
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Add(list, NoGroupColumnShared(all[i], all[j], all[i] + " and " + all[j] + " share no distance column"));
        }
    }
}

// Family 0, sizes 4 and 5.
inline void Family0Sizes4And5(std::vector<Relation>& list) {
    // Family-0 sizes 4 and 5: the 490, 590 and 640 mm shells, two windows each.
    const std::string s4a = "F0S4D490Minus80To250", s4b = "F0S4D490Minus80To380", s590a = "F0S5D590Minus80To250",
                      s590b = "F0S5D590Minus80To380", s640a = "F0S5D640Minus80To250", s640b = "F0S5D640Minus80To380";
    Offsets(list, s4a, 2, {{18, 19}, {29, 30}, {33, 34}, {45, 46}});
    Offsets(list, s640a, 2, {{31, 32}, {36, 37}, {48, 49}, {58, 58}});
    Offsets(list, s4b, 2, {{17, 18}, {28, 29}, {31, 32}, {42, 43}});
    Offsets(list, s590a, 2, {{21, 22}, {27, 28}, {49, 50}, {38, 39}});
    Offsets(list, s590b, 2, {{31, 31}, {36, 36}, {45, 46}, {53, 54}});
    Offsets(list, s640b, 2, {{30, 31}, {34, 35}, {45, 46}, {53, 54}});
    // Every group rises or stays level, but class 2 of the 490 mm sheet, which falls into
    // DN125 and DN300.
    Add(list, GroupsRise(s4b, false,
                         {GroupCell(1, 2, 125), GroupCell(2, 2, 125), GroupCell(3, 2, 125), GroupCell(1, 2, 300),
                          GroupCell(2, 2, 300), GroupCell(3, 2, 300)}));
    // These three sheets have no exceptions: every group must rise or stay level.
    for (const std::string& s : {s590a, s590b, s640b}) Add(list, GroupsRise(s, false));
    for (const std::string& s : {s4a, s640a, s590a, s590b}) Add(list, PairRuns(s, false));
    // The catalogue's class-2 pairs of these two end before the last pipe size.
    Add(list, PairRuns(s4b, false, {2}));
    // Class 2 is the one exception, matching its PairRunExceptions entry.
    Add(list, PairRuns(s640b, false, {2}));
    // 116 higher and 44 lower distances make 160 that differ between the 490 mm windows.
    Add(list, Count(s4a, s4b, GroupCells(), Compare::Higher, 116, "490 mm -80..380 larger in 116 distances"));
    Add(list, Count(s4a, s4b, GroupCells(), Compare::Lower, 44, "490 mm -80..380 smaller in 44 distances"));
    Add(list, Count(s590a, s590b, OneGroup(2), Compare::Higher, 47, "590 mm -80..380 larger in 47 of group 2"));
    Add(list, Count(s590a, s590b, OneGroup(3), Compare::Higher, 42, "590 mm -80..380 larger in 42 of group 3"));
    Add(list, Count(s590a, s590b, OneGroup(1), Compare::Higher, 36, "590 mm -80..380 larger in 36 of group 1"));
    Add(list, NotBelow(s640a, s640b, OneGroup(3), "640 mm -80..380 group 3 never smaller"));
    // OneGroup(1, 3, 5) limits group 1 to classes 3 to 5, leaving class 2 to the counts below.
    Add(list, NotBelow(s640a, s640b, OneGroup(1, 3, 5), "640 mm -80..380 group 1 never smaller beyond class 2"));
    Add(list, NotBelow(s640a, s640b, OneGroup(2, 3, 5), "640 mm -80..380 group 2 never smaller beyond class 2"));
    Add(list, Count(s640a, s640b, GroupCells(2, 2), Compare::Lower, 3, "640 mm -80..380 smaller in three of class 2"));
    // The same three class-2 cells counted as lower must, by the label, each be lower by 1 or 2 mm
    // only.
    Add(list, Count(s640a, s640b, GroupCells(2, 2), Compare::AtMostTwoLower, 3, "by 1 or 2 mm"));
    // ClassRowCells(1, 7, 2, 5) covers 28 cells, rows 1 to 7 in classes 2 to 5; the 640 mm sheet
    // must be larger in 23 of them.
    Add(list, Count(s4a, s640a, ClassRowCells(1, 7, 2, 5), Compare::Higher, 23, "640 mm larger in 23 class cells"));
    Add(list, NoCell(s4a, s640a, WallCells(2, 2), Compare::Differs, "490 and 640 mm share class-2 walls"));
    Add(list, Count(s4a, s640a, WallCells(), Compare::Differs, 9, "490 and 640 mm -80..250: nine walls"));
    Add(list, ClassRowsEqual(s4a, 5, 6, 2, "rows 5 and 6 equal"));
    Add(list, ClassRowsEqual(s640a, 5, 6, 2, "rows 5 and 6 equal"));
    Add(list, NotBelow(s4a, s4b, ClassRowCells(), "490 mm -80..380 class rows at least the -80..250 sheet's"));
    Add(list, Count(s4a, s4b, ClassRowCells(), Compare::Higher, 8, "490 mm -80..380 larger in eight class cells"));
    Add(list, NotBelow(s590a, s590b, ClassRowCells(), "590 mm -80..380 class rows at least the -80..250 sheet's"));
    Add(list, Count(s590a, s590b, ClassRowCells(), Compare::Higher, 13, "590 mm -80..380 larger in 13 class cells"));
    Scope outsideDistances;
    outsideDistances.classRows = outsideDistances.walls = outsideDistances.pairs = true;
    // Outside the distance groups, the -80..380 sheet may not fall below the -80..250 sheet
    // anywhere.
    Add(list, NotBelow(s640a, s640b, outsideDistances, "640 mm -80..380 at least the -80..250 sheet outside the distances"));
    Add(list, PairsCovered(s640a, s640b, false, "640 mm -80..380 has every pair of the -80..250 sheet"));
}

// Family 0, sizes 6 and 7.
inline void Family0Sizes6And7(std::vector<Relation>& list) {
    // Family-0 sizes 6 and 7: the 730 and 820 mm shells, two windows each.
    const std::string s6a = "F0S6D730Minus80To250", s6b = "F0S6D730Minus80To380", s7a = "F0S7D820Minus80To250",
                      s7b = "F0S7D820Minus80To380";
    Offsets(list, s6a, 2, {{30, 31}, {54, 55}, {45, 46}, {53, 54}});
    Offsets(list, s6b, 2, {{38, 39}, {52, 53}, {62, 63}, {58, 59}});
    Offsets(list, s7a, 2, {{39, 40}, {52, 53}, {62, 63}, {69, 69}});
    Offsets(list, s7b, 2, {{37, 38}, {50, 51}, {58, 59}, {63, 64}});
    // Each GroupCell named here may fall instead of rising.
    Add(list, GroupsRise(s6a, false,
                         {GroupCell(1, 2, 400), GroupCell(1, 3, 350), GroupCell(2, 2, 400), GroupCell(3, 2, 400)}));
    Add(list, GroupsRise(s6b, false, {GroupCell(1, 3, 125)}));
    Add(list, GroupsRise(s7a, false,
                         {GroupCell(1, 2, 350), GroupCell(1, 3, 125), GroupCell(2, 2, 350), GroupCell(3, 2, 350)}));
    Add(list, GroupsRise(s7b, false));
    Add(list, PairRuns(s6a, false));
    Add(list, PairRuns(s6b, false));
    // Class 2 is exempt, matching its PairRunExceptions entry.
    Add(list, PairRuns(s7a, false, {2}));
    Add(list, PairRuns(s7b, false));
    // 148 higher and 40 lower distances make 188 that differ between the 730 mm windows.
    Add(list, Count(s6a, s6b, GroupCells(), Compare::Higher, 148, "730 mm -80..380 larger in 148 distances"));
    Add(list, Count(s6a, s6b, GroupCells(), Compare::Lower, 40, "730 mm -80..380 smaller in 40 distances"));
    Add(list, NotBelow(s6a, s6b, GroupCells(3, 3), "730 mm class 3 never smaller"));
    Add(list, Count(s7a, s7b, GroupCells(), Compare::Higher, 135, "820 mm -80..380 larger in 135 distances"));
    Add(list, Count(s7a, s7b, GroupCells(), Compare::Lower, 54, "820 mm -80..380 smaller in 54 distances"));
    Add(list, NotBelow(s7a, s7b, GroupCells(5, 5), "820 mm class 5 never smaller"));
    Add(list, Count(s6a, s6b, ClassRowCells(), Compare::Higher, 10, "730 mm -80..380 larger in ten class cells"));
    Add(list, Count(s6a, s6b, ClassRowCells(), Compare::Lower, 1, "730 mm -80..380 smaller in one class cell"));
    Add(list, Count(s6a, s6b, WallCells(), Compare::Higher, 2, "730 mm -80..380 thicker in two walls"));
    Add(list, Count(s6a, s6b, WallCells(), Compare::Lower, 3, "730 mm -80..380 thinner in three walls"));
    Add(list, Count(s7a, s7b, ClassRowCells(), Compare::Higher, 10, "820 mm -80..380 larger in ten class cells"));
    Add(list, Count(s7a, s7b, ClassRowCells(), Compare::Lower, 2, "820 mm -80..380 smaller in two class cells"));
    Add(list, Count(s7a, s7b, WallCells(), Compare::Lower, 6, "820 mm -80..380 thinner in six walls"));
    Add(list, Count(s7a, s7b, WallCells(), Compare::Differs, 6, "820 mm windows: six walls"));
    // Higher, Equal and Lower split the cells where both sheets have pairs: 18 + 3 + 1 = 22 for
    // 730 mm and 16 + 1 + 2 = 19 for 820 mm.
    Add(list, CountWhereBothHavePairs(s6a, s6b, Compare::Higher, 18, "730 mm -80..380 larger in 18 shared pairs"));
    Add(list, CountWhereBothHavePairs(s6a, s6b, Compare::Equal, 3, "730 mm -80..380 equal in three shared pairs"));
    Add(list, CountWhereBothHavePairs(s6a, s6b, Compare::Lower, 1, "730 mm -80..380 smaller in one shared pair"));
    Add(list, CountWhereBothHavePairs(s7a, s7b, Compare::Higher, 16, "820 mm -80..380 larger in 16 shared pairs"));
    Add(list, CountWhereBothHavePairs(s7a, s7b, Compare::Equal, 1, "820 mm -80..380 equal in one shared pair"));
    Add(list, CountWhereBothHavePairs(s7a, s7b, Compare::Lower, 2, "820 mm -80..380 smaller in two shared pairs"));
    // For each shell and each of three DNs, GroupCells(1, 5, Dn(dn), Dn(dn)) takes one pipe-size
    // row across all five classes, six relations in all.
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{{s6a, s6b}, {s7a, s7b}}) {
        for (int dn : {250, 400, 500}) {
            Add(list, Every(a, b, GroupCells(1, 5, Dn(dn), Dn(dn)), Compare::Higher,
                            b + ": DN" + std::to_string(dn) + " distances larger than the -80..250 sheet's"));
        }
    }
}

// Family 0, sizes 8 and 9.
inline void Family0Sizes8And9(std::vector<Relation>& list) {
    // Family-0 sizes 8 and 9: the 960 and 1100 mm shells, two windows each.
    const std::string s8a = "F0S8D960Minus80To250", s8b = "F0S8D960Minus80To380", s9a = "F0S9D1100Minus80To250",
                      s9b = "F0S9D1100Minus80To380";
    Offsets(list, s8a, 2, {{57, 58}, {70, 70}, {78, 78}, {82, 82}});
    Offsets(list, s8b, 2, {{55, 56}, {67, 68}, {73, 74}, {85, 86}});
    Offsets(list, s9a, 1, {{40, 41}, {55, 56}, {67, 68}, {83, 84}, {85, 85}});
    Offsets(list, s9b, 1, {{59, 60}, {53, 54}, {63, 64}, {78, 79}, {82, 83}});
    Add(list, GroupsRise(s8a, false, {GroupCell(1, 3, 80), GroupCell(1, 3, 150), GroupCell(2, 3, 80), GroupCell(3, 3, 80)}));
    Add(list, GroupsRise(s8b, false, {GroupCell(1, 2, 350), GroupCell(2, 2, 350), GroupCell(3, 2, 350)}));
    Add(list, GroupsRise(s9a, false,
                         {GroupCell(1, 1, 125), GroupCell(2, 1, 125), GroupCell(3, 1, 125), GroupCell(1, 2, 400),
                          GroupCell(2, 2, 400), GroupCell(3, 2, 400), GroupCell(1, 3, 250)}));
    Add(list, GroupsRise(s9b, false,
                         {GroupCell(1, 2, 300), GroupCell(1, 5, 400), GroupCell(2, 5, 400), GroupCell(3, 5, 400)}));
    for (const std::string& s : {s8a, s8b, s9a, s9b}) Add(list, PairRuns(s, false));
    for (const std::string& s : {s8a, s8b, s9a}) Add(list, PairRuns(s, true));
    // Within each class, every pipe-row pair value is compared with the row above it.
    Add(list, {s9b + ": pipe-row pairs rise but class 5 at DN400", {s9b}, [=](const SheetBook& book) {
                   const ConstructionSheet& sheet = book[s9b];
                   int n = 0;
                   for (int c = 1; c <= kDesignClasses; ++c) {
                       for (int row = kFirstPipeRow + 1; row <= kLastPipeRow; ++row) {
                           const double before = sheet[row - 1][PipePairedColumn(c)];
                           const double now = sheet[row][PipePairedColumn(c)];
                           // A zero on either side means no pair, so gaps neither break nor
                           // restart the rise.
                           if (before == 0 || now == 0) continue;
                           const bool fallAllowed = c == 5 && row == kFirstPipeRow + Dn(400);
                           // At class 5, DN400 the value must fall: before 40, now 38 passes there
                           // but counts as a miss at any other row.
                           n += fallAllowed ? now >= before : now < before;
                       }
                   }
                   return n;
               }});
    Add(list, Count(s8a, s8b, GroupCells(), Compare::Higher, 142, "960 mm -80..380 larger in 142 distances"));
    Add(list, Count(s8a, s8b, GroupCells(), Compare::Lower, 35, "960 mm -80..380 smaller in 35 distances"));
    Add(list, Count(s9a, s9b, GroupCells(), Compare::Higher, 208, "1100 mm -80..380 larger in 208 distances"));
    Add(list, Count(s9a, s9b, GroupCells(), Compare::Lower, 53, "1100 mm -80..380 smaller in 53 distances"));
    Add(list, Count(s8a, s8b, ClassRowCells(), Compare::Higher, 15, "960 mm -80..380 larger in 15 class cells"));
    Add(list, Count(s8a, s8b, ClassRowCells(), Compare::Lower, 1, "960 mm -80..380 smaller in one class cell"));
    Add(list, Count(s9a, s9b, ClassRowCells(), Compare::Higher, 17, "1100 mm -80..380 larger in 17 class cells"));
    Add(list, Count(s9a, s9b, ClassRowCells(), Compare::Lower, 1, "1100 mm -80..380 smaller in one class cell"));
    Add(list, Count(s9a, s9b, WallCells(), Compare::Higher, 10, "1100 mm -80..380 thicker in ten walls"));
    Add(list, Count(s9a, s9b, WallCells(), Compare::Lower, 16, "1100 mm -80..380 thinner in 16 walls"));
    // An expected count of 0 means no shared pair of the -80..380 sheet is below the -80..250 one.
    Add(list, CountWhereBothHavePairs(s8a, s8b, Compare::Lower, 0, "960 mm -80..380 pairs at least the -80..250 ones"));
    // Each DN gives one relation over all five classes of that pipe-size row.
    for (int dn : {200, 300, 400, 500}) {
        Add(list, Every(s8a, s8b, GroupCells(1, 5, Dn(dn), Dn(dn)), Compare::Higher,
                        "960 mm DN" + std::to_string(dn) + " distances larger in the -80..380 sheet"));
    }
    for (int dn : {500, 600}) {
        Add(list, Every(s9a, s9b, GroupCells(1, 5, Dn(dn), Dn(dn)), Compare::Higher,
                        "1100 mm DN" + std::to_string(dn) + " distances larger in the -80..380 sheet"));
    }
}

// Family 0, size 14.
inline void Family0Size14(std::vector<Relation>& list) {
    // Family-0 size 14: the two 1550 mm windows, which offer class 1.
    const std::string a = "F0S14D1550Minus80To250", b = "F0S14D1550Minus80To380";
    Offsets(list, a, 1, {{77, 78}, {79, 80}, {87, 88}, {108, 109}, {112, 113}});
    Offsets(list, b, 1, {{75, 76}, {76, 77}, {93, 94}, {111, 111}, {121, 122}});
    // Class 2 may fall at DN300 and DN600 in all three groups.
    Add(list, GroupsRise(a, false,
                         {GroupCell(1, 2, 300), GroupCell(2, 2, 300), GroupCell(3, 2, 300), GroupCell(1, 2, 600),
                          GroupCell(2, 2, 600), GroupCell(3, 2, 600)}));
    Add(list, GroupsRise(b, false, {GroupCell(1, 1, 600), GroupCell(2, 1, 600), GroupCell(3, 1, 600)}));
    for (const std::string& s : {a, b}) Add(list, PairRuns(s, false));
    Add(list, Count(a, b, GroupCells(), Compare::Higher, 232, "1550 mm -80..380 larger in 232 distances"));
    for (const std::string& s : {a, b}) Add(list, PairRuns(s, true));
    // Rows 1 and 7 must match, while 16 class cells are higher and 3 lower elsewhere.
    Add(list, NoCell(a, b, ClassRowCells(1, 1), Compare::Differs, "1550 mm windows share class row 1"));
    Add(list, NoCell(a, b, ClassRowCells(7, 7), Compare::Differs, "1550 mm windows share class row 7"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Higher, 16, "1550 mm -80..380 larger in 16 class cells"));
    Add(list, Count(a, b, ClassRowCells(), Compare::Lower, 3, "1550 mm -80..380 smaller in three class cells"));
}

}  // namespace detail

// The relations of each sheet and between sheets, as the catalogue states them, and the
// layout rules and ranges of distance groups that every sheet keeps.
inline std::vector<Relation> CatalogueRelations(const std::vector<CatalogueSheet>& catalogue) {
    // Each of the 60 names gets a layout relation and a pair-run relation, 120 in all, in block
    // order.
    std::vector<Relation> list;
    for (const std::string& name : SheetNamesInBlockOrder()) {
        list.push_back(LayoutRules(name));
        // The map is looked up once. An absent name gets an empty list, which holds every class to
        // the pair-run rule.
        const auto gapped = PairRunExceptions().find(name);
        list.push_back(PairRuns(name, false, gapped == PairRunExceptions().end() ? std::vector<int>{} : gapped->second));
    }
    // The catalogue enters the list only here: one relation per range line, with group 0 for a
    // range over all three groups.
    for (const CatalogueSheet& sheet : catalogue) {
        for (const GroupRange& range : sheet.ranges) list.push_back(GroupRangeEnds(sheet.name, range.group, range.low, range.high));
    }
    // The group functions run in a fixed order, so the list comes out the same on every call.
    detail::SmallShells(list);
    detail::Size4And590(list);
    detail::Size5And640(list);
    detail::Size6(list);
    detail::Size7(list);
    detail::Size8(list);
    detail::Size9(list);
    detail::Size14(list);
    detail::Family2Sizes4And8(list);
    detail::Family0Size2(list);
    detail::Family0Size3(list);
    detail::Family0Sizes4And5(list);
    detail::Family0Sizes6And7(list);
    detail::Family0Sizes8And9(list);
    detail::Family0Size14(list);
    return list;
}

// Relations over all 60 sheets, kept out of the generator's search for their cost: no two
// sheets are equal and no two share their class rows; the family-0 sheets of sizes 6 to 14
// share with no other sheet their walls, their pipe-row or nozzle-row paired values or any one
// of their three distance groups.
inline std::vector<Relation> DistinctSheetRelations() {
    // Two relations over all 60 sheets, built apart from CatalogueRelations.
    std::vector<Relation> list;
    const std::vector<std::string>& names = SheetNamesInBlockOrder();
    // Generic lambda: true when every cell the block predicate selects matches. A predicate that
    // selects nothing gives true.
    auto sameBlock = [](const ConstructionSheet& a, const ConstructionSheet& b, auto inBlock) {
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                if (inBlock(row, column) && a[row][column] != b[row][column]) return false;
            }
        }
        return true;
    };
    // [=] copies the name list and sameBlock into the check. Every unordered pair is tested: 60 ×
    // 59 / 2 = 1770 pairs.
    list.push_back({"no two sheets are equal and no two share their class rows", names, [=](const SheetBook& book) {
                        int n = 0;
                        for (std::size_t i = 0; i < names.size(); ++i) {
                            for (std::size_t j = i + 1; j < names.size(); ++j) {
                                // A pair of equal sheets also shares its class rows, so it adds 2.
                                n += book[names[i]] == book[names[j]];
                                n += sameBlock(book[names[i]], book[names[j]], IsClassCell);
                            }
                        }
                        return n;
                    }});
    // The ten family-0 sheets of sizes 6 to 14 whose blocks must be their own.
    const std::vector<std::string> ownBlocks = {
        "F0S6D730Minus80To250",  "F0S6D730Minus80To380",  "F0S7D820Minus80To250",   "F0S7D820Minus80To380",
        "F0S8D960Minus80To250",  "F0S8D960Minus80To380",  "F0S9D1100Minus80To250",  "F0S9D1100Minus80To380",
        "F0S14D1550Minus80To250", "F0S14D1550Minus80To380"};
    list.push_back({"family-0 sheets of sizes 6 to 14 share no block with another sheet", names,
                    [=](const SheetBook& book) {
                        int n = 0;
                        // Each of the 10 sheets meets the 59 others, 590 ordered pairs with six
                        // block tests each. Two listed sheets are compared both ways, so a block
                        // they share adds 2.
                        for (const std::string& own : ownBlocks) {
                            for (const std::string& other : names) {
                                if (other == own) continue;
                                const ConstructionSheet& a = book[own];
                                const ConstructionSheet& b = book[other];
                                n += sameBlock(a, b, IsWallCell);
                                n += sameBlock(a, b, IsPipePairedCell);
                                n += sameBlock(a, b, IsNozzlePairedCell);
                                for (int group = 1; group <= 3; ++group) {
                                    // Restricts the group test to one group's five columns, so a
                                    // single matching group counts even when the other two differ.
                                    n += sameBlock(a, b, [group](int row, int column) {
                                        return IsGroupCell(row, column) && GroupOfColumn(column) == group;
                                    });
                                }
                            }
                        }
                        return n;
                    }});
    return list;
}

}  // namespace dravomant::catalogue

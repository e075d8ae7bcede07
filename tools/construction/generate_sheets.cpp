// Builds the seven construction sheets that the minimum plate count reaches and writes them
// as src/construction/construction_sheet_data.h.
//
//   g++ -std=c++20 -I src tools/construction/generate_sheets.cpp -o /tmp/generate_sheets
//   /tmp/generate_sheets > src/construction/construction_sheet_data.h
//
// Every catalogue cell of construction_sheet_inputs.h is copied exactly. The other defined
// cells of the layout (construction_sheets.h) are read by nothing in the engine; they are
// filled by the relations below so that each sheet is complete and follows the sheet rules:
// class 1 only in the sheets of sizes 9 and 14; every value inside its region's range; wall
// thicknesses from DN20 to the largest pipe size of the shell diameter; paired values in an
// unbroken run of pipe sizes ending there; nozzle groups filled from DN20 to the last nozzle
// row of the shell diameter and 0 after it.
//
// Relations:
// - Class rows 1, 5 and 6, classes 4 and 5: the step from class 2 to class 3 continued,
//   v(c) = v3 + (c - 3) · (v3 - v2); class 1 (sizes 9 and 14): v2 - (v3 - v2).
// - Class rows 2, 3, 4 and 7: the size-14 sheet's row scaled by sqrt(D / 1550) (D the shell
//   diameter), row 2 rounded to whole mm and rows 3, 4 and 7 to 5 mm.
// - Every class-row value is held inside its row's range: row 1 6.3..100, row 2 20..52,
//   rows 3 and 4 30..300, rows 5 and 6 20..220, row 7 10..30.
// - Wall thickness: the preferred wall-thickness series, from a base step per pipe size,
//   one step more per class from class 3 on (classes 1 and 2 share the base step).
// - Paired values, classes 2 to 5, from DN65 to the largest pipe size: pipe row
//   a_c · sqrt(OD) rounded to 5 within 40..460, nozzle row b_c · OD / 100 rounded to 5 within
//   5..60 (OD the pipe outside diameter in mm).
// - Nozzle spacing and the catalogue's end-distance group: class 4 = 1.15 · the larger of
//   classes 2 and 3, class 5 = 1.15 · class 4, class 1 = 0.9 · the smaller of classes 2 and 3,
//   whole mm.
// - The other end-distance group: the value that gives the first plate-count candidate the
//   same length in both construction variants, E2 = E1 - 10 + (R6 - R5), within 44..1953.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "construction/construction_sheet_inputs.h"
#include "construction/construction_sheets.h"

namespace {

using dravomant::ConstructionSheet;
using namespace dravomant;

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

constexpr double kSize14ShellDiameter = 1550;

double Clamp(double value, Range range) { return std::clamp(value, range.low, range.high); }
double RoundTo(double value, double step) { return std::floor(value / step + 0.5) * step; }
double Whole(double value) { return std::floor(value + 0.5); }

// Pipe-size index of the largest pipe size of a shell diameter: the last filled nozzle-group
// row is 35 + this index. The wall thicknesses of the two largest shells run on to DN1000.
int LargestPipeSize(int shellDiameterMm) {
    if (shellDiameterMm <= 267) return 7;    // DN100
    if (shellDiameterMm <= 380) return 11;   // DN250
    if (shellDiameterMm <= 640) return 13;   // DN350
    if (shellDiameterMm <= 960) return 15;   // DN500
    return 17;                               // DN800
}
int LastWallPipeSize(int shellDiameterMm) { return shellDiameterMm >= 1100 ? 18 : LargestPipeSize(shellDiameterMm); }

bool OffersClass1(const SheetInput& input) { return input.size == 9 || input.size == 14; }
int FirstClass(const SheetInput& input) { return OffersClass1(input) ? 1 : 2; }

// Classes 1, 4 and 5 of a class row from its classes 2 and 3.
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
        for (int c = FirstClass(input); c <= kDesignClasses; ++c) {
            sheet[row][ClassColumn(c)] =
                Clamp(RoundTo(kSize14ClassRows[row - 1][c - 1] * scale, step), kClassRowRange[row]);
        }
    }
}

void FillPipeRows(ConstructionSheet& sheet, const SheetInput& input) {
    for (int k = 0; k < static_cast<int>(kSheetPipeSizes.size()); ++k) {
        sheet[kFirstPipeRow + k][kPipeOdColumn] = kSheetPipeSizes[k].outsideDiameterMm;
    }
    for (int k = 0; k <= LastWallPipeSize(input.shellDiameterMm); ++k) {
        const int row = kFirstPipeRow + k;
        const double od = kSheetPipeSizes[k].outsideDiameterMm;
        for (int c = FirstClass(input); c <= kDesignClasses; ++c) {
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

// Classes 1, 4 and 5 of one nozzle group in one row from its classes 2 and 3.
void ContinueNozzleGroup(ConstructionSheet& sheet, const SheetInput& input, int row, int (*column)(int)) {
    const double v2 = sheet[row][column(2)];
    const double v3 = sheet[row][column(3)];
    sheet[row][column(4)] = Clamp(Whole(1.15 * std::max(v2, v3)), kNozzleGroupRange);
    sheet[row][column(5)] = Clamp(Whole(1.15 * sheet[row][column(4)]), kNozzleGroupRange);
    if (OffersClass1(input)) sheet[row][column(1)] = Clamp(Whole(0.9 * std::min(v2, v3)), kNozzleGroupRange);
}

int EndVariant1Column(int c) { return EndDistanceColumn(1, c); }
int EndVariant2Column(int c) { return EndDistanceColumn(2, c); }

void FillNozzleGroups(ConstructionSheet& sheet, const SheetInput& input) {
    const int givenVariant = input.endDistanceVariant;
    for (const NozzleRowInput& given : input.nozzleRows) {
        sheet[given.row][NozzleSpacingColumn(2)] = given.spacingClass2;
        sheet[given.row][NozzleSpacingColumn(3)] = given.spacingClass3;
        sheet[given.row][EndDistanceColumn(givenVariant, 2)] = given.endDistanceClass2;
        sheet[given.row][EndDistanceColumn(givenVariant, 3)] = given.endDistanceClass3;
        ContinueNozzleGroup(sheet, input, given.row, NozzleSpacingColumn);
        ContinueNozzleGroup(sheet, input, given.row, givenVariant == 1 ? EndVariant1Column : EndVariant2Column);
        // Same first-candidate length in both variants: variant 2 reads R from row 6 and adds 10.
        for (int c = FirstClass(input); c <= kDesignClasses; ++c) {
            const double rowShift = sheet[6][ClassColumn(c)] - sheet[5][ClassColumn(c)];
            if (givenVariant == 1) {
                sheet[given.row][EndDistanceColumn(2, c)] =
                    Clamp(sheet[given.row][EndDistanceColumn(1, c)] - 10 + rowShift, kNozzleGroupRange);
            } else {
                sheet[given.row][EndDistanceColumn(1, c)] =
                    Clamp(sheet[given.row][EndDistanceColumn(2, c)] + 10 - rowShift, kNozzleGroupRange);
            }
        }
    }
}

ConstructionSheet BuildSheet(const SheetInput& input) {
    ConstructionSheet sheet{};
    FillClassRows(sheet, input);
    FillPipeRows(sheet, input);
    FillNozzleGroups(sheet, input);
    const int lastRow = kFirstNozzleRow + LargestPipeSize(input.shellDiameterMm);
    if (static_cast<int>(input.nozzleRows.size()) != lastRow - kFirstNozzleRow + 1 ||
        input.nozzleRows.back().row != lastRow) {
        std::fprintf(stderr, "%s: nozzle rows do not end at row %d\n", input.name, lastRow);
        std::exit(1);
    }
    return sheet;
}

std::string Format(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void WriteSheet(const SheetInput& input, const ConstructionSheet& sheet) {
    const std::string name = std::string(input.name).substr(std::string("ConstructionSheet").size());
    std::printf("// %s: size %d, family %d, %g to %g °C, shell diameter %d mm.\n", input.name, input.size,
                input.family, input.tempLowC, input.tempHighC, input.shellDiameterMm);
    std::printf("inline constexpr ConstructionSheet kSheet%s = {{\n", name.c_str());
    for (int row = 0; row < kSheetRows; ++row) {
        std::printf("    /* %2d */ {{", row);
        for (int column = 0; column < kSheetColumns; ++column) {
            std::printf("%s%s", column ? ", " : "", Format(sheet[row][column]).c_str());
        }
        std::printf("}},\n");
    }
    std::printf("}};\n\n");
}

}  // namespace

int main() {
    std::printf("// generated by tools/construction/generate_sheets.cpp; do not edit\n");
    std::printf(
        "// The seven construction sheets that the minimum plate count reaches, rows 0..53 by columns\n"
        "// 0..25 in the layout of construction_sheets.h. The catalogue cells of\n"
        "// construction_sheet_inputs.h stand here exactly; every other defined cell follows the\n"
        "// relations stated in the generator, and nothing in the engine reads it.\n");
    std::printf("#pragma once\n\n#include \"construction/construction_sheets.h\"\n\nnamespace dravomant {\n\n");
    for (const SheetInput& input : kSheetInputs) WriteSheet(input, BuildSheet(input));
    std::printf("}  // namespace dravomant\n");
    return 0;
}

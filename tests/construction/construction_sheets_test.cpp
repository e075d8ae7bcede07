/*
 * Checks the generated construction sheet functions against the catalogue inputs and against
 * layout rules that every sheet must keep. ReadSelectedSheet rebuilds each catalogue entry's full
 * grid cell by cell through ConstructionValue. Most tests walk kSheetInputs with it, checking
 * exact catalogue values, zeros outside the layout, class-row ranges, pipe-size rows and
 * nozzle-group rows. LargestPipeSize and LastWallPipeSize give the last pipe-size index expected
 * to be filled for a shell diameter, and the pipe and nozzle tests use them to split filled cells
 * from zero ones. The last two tests call the sheet functions directly through kAllSheets to check
 * shared cells, index bounds, rounding and argument conversion.
 */
#include "construction/construction_sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "construction/construction_selector.h"
#include "construction/construction_sheet_inputs.h"
#include "base/run_error.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

using SheetFunction = double (*)(const ValueCell&, const ValueCell&);

// Pairs a readable name with a sheet function so that SCOPED_TRACE can name the failing sheet; the
// names are also collected into a set to detect repeats.
struct NamedSheet {
    const char* name;
    SheetFunction sheet;
};

// Every sheet, in selector block order.
const NamedSheet kAllSheets[] = {
    {"F1S2D213Minus50To250", ConstructionSheetF1S2D213Minus50To250},
    {"F1S2D213Minus50To380", ConstructionSheetF1S2D213Minus50To380},
    {"F1S2D267Minus50To250", ConstructionSheetF1S2D267Minus50To250},
    {"F1S2D267Minus50To380", ConstructionSheetF1S2D267Minus50To380},
    {"F1S3D340Minus50To250", ConstructionSheetF1S3D340Minus50To250},
    {"F1S3D340Minus50To380", ConstructionSheetF1S3D340Minus50To380},
    {"F1S3D380Minus50To250Alt", ConstructionSheetF1S3D380Minus50To250Alt},
    {"F1S3D380Minus50To250", ConstructionSheetF1S3D380Minus50To250},
    {"F1S3D380Minus50To380", ConstructionSheetF1S3D380Minus50To380},
    {"F1S4D490Minus50To250", ConstructionSheetF1S4D490Minus50To250},
    {"F1S4D490Minus50To380", ConstructionSheetF1S4D490Minus50To380},
    {"F1S5D590Minus50To250Alt", ConstructionSheetF1S5D590Minus50To250Alt},
    {"F1S5D640Minus50To250Alt", ConstructionSheetF1S5D640Minus50To250Alt},
    {"F1S6D730Minus50To250Alt", ConstructionSheetF1S6D730Minus50To250Alt},
    {"F1S7D820Minus50To250Alt", ConstructionSheetF1S7D820Minus50To250Alt},
    {"F1S5D590Minus50To250", ConstructionSheetF1S5D590Minus50To250},
    {"F1S5D590Minus50To380", ConstructionSheetF1S5D590Minus50To380},
    {"F1S5D640Minus50To250", ConstructionSheetF1S5D640Minus50To250},
    {"F1S5D640Minus50To380", ConstructionSheetF1S5D640Minus50To380},
    {"F1S6D730Minus50To250", ConstructionSheetF1S6D730Minus50To250},
    {"F1S6D730Minus50To380", ConstructionSheetF1S6D730Minus50To380},
    {"F1S7D820Minus50To250", ConstructionSheetF1S7D820Minus50To250},
    {"F1S7D820Minus50To380", ConstructionSheetF1S7D820Minus50To380},
    {"F1S8D960Minus50To250", ConstructionSheetF1S8D960Minus50To250},
    {"F1S8D960Minus50To380", ConstructionSheetF1S8D960Minus50To380},
    {"F1S9D1100Minus50To250", ConstructionSheetF1S9D1100Minus50To250},
    {"F1S9D1100Minus50To380", ConstructionSheetF1S9D1100Minus50To380},
    {"F1S14D1550Minus20To250", ConstructionSheetF1S14D1550Minus20To250},
    {"F1S14D1550Minus12To380", ConstructionSheetF1S14D1550Minus12To380},
    {"F0S2D213Minus80To250", ConstructionSheetF0S2D213Minus80To250},
    {"F0S2D213Minus80To380", ConstructionSheetF0S2D213Minus80To380},
    {"F0S2D267Minus80To250", ConstructionSheetF0S2D267Minus80To250},
    {"F0S2D267Minus80To380", ConstructionSheetF0S2D267Minus80To380},
    {"F0S3D340Minus80To250", ConstructionSheetF0S3D340Minus80To250},
    {"F0S3D340Minus80To380", ConstructionSheetF0S3D340Minus80To380},
    {"F0S3D380Minus80To250", ConstructionSheetF0S3D380Minus80To250},
    {"F0S3D380Minus80To380", ConstructionSheetF0S3D380Minus80To380},
    {"F0S4D490Minus80To250", ConstructionSheetF0S4D490Minus80To250},
    {"F0S4D490Minus80To380", ConstructionSheetF0S4D490Minus80To380},
    {"F0S5D590Minus80To250", ConstructionSheetF0S5D590Minus80To250},
    {"F0S5D590Minus80To380", ConstructionSheetF0S5D590Minus80To380},
    {"F0S5D640Minus80To250", ConstructionSheetF0S5D640Minus80To250},
    {"F0S5D640Minus80To380", ConstructionSheetF0S5D640Minus80To380},
    {"F0S6D730Minus80To250", ConstructionSheetF0S6D730Minus80To250},
    {"F0S6D730Minus80To380", ConstructionSheetF0S6D730Minus80To380},
    {"F0S7D820Minus80To250", ConstructionSheetF0S7D820Minus80To250},
    {"F0S7D820Minus80To380", ConstructionSheetF0S7D820Minus80To380},
    {"F0S8D960Minus80To250", ConstructionSheetF0S8D960Minus80To250},
    {"F0S8D960Minus80To380", ConstructionSheetF0S8D960Minus80To380},
    {"F0S9D1100Minus80To250", ConstructionSheetF0S9D1100Minus80To250},
    {"F0S9D1100Minus80To380", ConstructionSheetF0S9D1100Minus80To380},
    {"F0S14D1550Minus80To250", ConstructionSheetF0S14D1550Minus80To250},
    {"F0S14D1550Minus80To380", ConstructionSheetF0S14D1550Minus80To380},
    {"F2S2D213Minus50To250", ConstructionSheetF2S2D213Minus50To250},
    {"F2S2D267Minus50To250", ConstructionSheetF2S2D267Minus50To250},
    {"F2S3D340Minus50To250", ConstructionSheetF2S3D340Minus50To250},
    {"F2S4D490Minus50To250", ConstructionSheetF2S4D490Minus50To250},
    {"F2S8D960Minus50To250", ConstructionSheetF2S8D960Minus50To250},
    {"F2S9D1100Minus50To250", ConstructionSheetF2S9D1100Minus50To250},
    {"F2S14D1550Minus50To250", ConstructionSheetF2S14D1550Minus50To250},
};

// A sheet through the selector, with the key of its catalogue cells and the plate count's window.
ConstructionSheet ReadSelectedSheet(const SheetInput& input) {
    // Value-initialised, so every cell starts at zero before the loops overwrite each one.
    ConstructionSheet cells{};
    // Each cell is fetched through the selector on its own, with the same fixed -50 and 150
    // arguments for every input, so the grid reflects whichever sheet ConstructionValue picks for
    // this size, family and shell diameter.
    for (int row = 0; row < kSheetRows; ++row) {
        for (int column = 0; column < kSheetColumns; ++column) {
            cells[row][column] = Num(ConstructionValue(input.size, input.family, -50, 150, input.shellDiameterMm,
                                                       row, column));
        }
    }
    return cells;
}

// Pipe-size index of the last filled nozzle-group row of a shell diameter (row 35 + index).
int LargestPipeSize(int shellDiameterMm) {
    // Any diameter not listed, 1100 and 1550 included, takes the default 17; for example 490 gives
    // 13, so its nozzle groups end at row kFirstNozzleRow + 13.
    switch (shellDiameterMm) {
        case 213: case 267: return 7;              // DN100
        case 340: case 380: return 11;             // DN250
        case 490: case 590: case 640: return 13;   // DN350
        case 730: case 820: case 960: return 15;   // DN500
        default: return 17;                        // DN800
    }
}
// The wall thicknesses of the 1100 and 1550 mm shells run on to DN1000.
int LastWallPipeSize(int shellDiameterMm) { return shellDiameterMm >= 1100 ? 18 : LargestPipeSize(shellDiameterMm); }

// Both bounds are inclusive, so InRange(3.2, 3.2, 60) holds.
bool InRange(double value, double low, double high) { return value >= low && value <= high; }
// Holds for whole numbers of either sign: 44.0 passes, 44.5 fails.
bool IsWhole(double value) { return value == std::floor(value); }

// Compares with exact double equality, because the sheet must carry the catalogue numbers
// unchanged; every input supplies rows 1, 5 and 6 for classes 2 and 3.
TEST(ConstructionSheetTest, SheetsCarryTheCatalogueCellsExactly) {
    for (const SheetInput& input : kSheetInputs) {
        SCOPED_TRACE(input.name);
        const ConstructionSheet sheet = ReadSelectedSheet(input);
        EXPECT_EQ(sheet[1][ClassColumn(2)], input.row1Class2);
        EXPECT_EQ(sheet[1][ClassColumn(3)], input.row1Class3);
        EXPECT_EQ(sheet[5][ClassColumn(2)], input.row5Class2);
        EXPECT_EQ(sheet[5][ClassColumn(3)], input.row5Class3);
        EXPECT_EQ(sheet[6][ClassColumn(2)], input.row6Class2);
        EXPECT_EQ(sheet[6][ClassColumn(3)], input.row6Class3);
        for (const NozzleRowInput& row : input.nozzleRows) {
            EXPECT_EQ(sheet[row.row][NozzleSpacingColumn(2)], row.spacingClass2) << "row " << row.row;
            EXPECT_EQ(sheet[row.row][NozzleSpacingColumn(3)], row.spacingClass3) << "row " << row.row;
            // End distances are read from the column of the input's own end-distance variant, so
            // the other variant's column is not compared here.
            EXPECT_EQ(sheet[row.row][EndDistanceColumn(input.endDistanceVariant, 2)], row.endDistanceClass2);
            EXPECT_EQ(sheet[row.row][EndDistanceColumn(input.endDistanceVariant, 3)], row.endDistanceClass3);
        }
        // Only size 14 inputs carry a full class table and pipe table, which are then checked for
        // every class, class 1 included.
        if (input.size != 14) continue;
        for (int row = 1; row <= 7; ++row) {
            for (int c = 1; c <= kDesignClasses; ++c) {
                EXPECT_EQ(sheet[row][ClassColumn(c)], kSize14ClassRows[row - 1][c - 1]) << row << "/" << c;
            }
        }
        // Each pipe entry names both its pipe-group row and its nozzle-group row, and the nozzle
        // paired value is read from the nozzle row.
        for (const PipeRowInput& pipe : kSize14PipeRows) {
            for (int c = 1; c <= kDesignClasses; ++c) {
                EXPECT_EQ(sheet[pipe.pipeRow][WallThicknessColumn(c)], pipe.wallThickness[c - 1]);
                EXPECT_EQ(sheet[pipe.pipeRow][PipePairedColumn(c)], pipe.pipePairedValue[c - 1]);
                EXPECT_EQ(sheet[pipe.nozzleRow][NozzlePairedColumn(c)], pipe.nozzlePairedValue[c - 1]);
            }
        }
    }
}

// The layout is the union of three regions, and only cells outside all of them are required to be
// zero; cells inside the layout are left to the other tests.
TEST(ConstructionSheetTest, EveryCellOutsideTheLayoutIsZero) {
    for (const SheetInput& input : kSheetInputs) {
        SCOPED_TRACE(input.name);
        const ConstructionSheet sheet = ReadSelectedSheet(input);
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                const bool classCell = row >= kFirstClassRow && row <= kLastClassRow && column >= 4 && column <= 8;
                const bool pipeCell = row >= kFirstPipeRow && row <= kLastPipeRow &&
                                      (column == kPipeOdColumn || (column >= 14 && column <= 23));
                // Nozzle rows run to the bottom of the sheet in columns 4 to 8, but reach into
                // columns 9 to 23 only up to kLastNozzleGroupRow.
                const bool nozzleCell = row >= kFirstNozzleRow &&
                                        ((column >= 4 && column <= 8) || (row <= kLastNozzleGroupRow && column >= 9 &&
                                                                          column <= 23));
                if (!classCell && !pipeCell && !nozzleCell) {
                    EXPECT_EQ(sheet[row][column], 0) << "cell " << row << ", " << column;
                }
            }
        }
    }
}

TEST(ConstructionSheetTest, ClassOneOnlyInSizes9And14AndClassRowRanges) {
    struct RowRange {
        int row;
        double low;
        double high;
    };
    // Each range is inclusive; for example, row 2 must lie within 20 to 52 for every class the
    // sheet uses.
    const RowRange ranges[] = {{1, 6.3, 100}, {2, 20, 52}, {3, 30, 300}, {4, 30, 300},
                               {5, 20, 220},  {6, 20, 220}, {7, 10, 30}};
    for (const SheetInput& input : kSheetInputs) {
        SCOPED_TRACE(input.name);
        const ConstructionSheet sheet = ReadSelectedSheet(input);
        // Sizes 9 and 14 use class 1; every other size starts at class 2.
        const int firstClass = (input.size == 9 || input.size == 14) ? 1 : 2;
        if (firstClass == 2) {
            for (int row = 0; row < kSheetRows; ++row) {
                // The six columns cover both end-distance variants, so a class-1 value may not
                // appear in any row of these sheets.
                for (int column : {ClassColumn(1), WallThicknessColumn(1), PipePairedColumn(1),
                                   NozzleSpacingColumn(1), EndDistanceColumn(2, 1), EndDistanceColumn(1, 1)}) {
                    EXPECT_EQ(sheet[row][column], 0) << "class 1 at " << row << ", " << column;
                }
            }
        }
        for (const RowRange& range : ranges) {
            for (int c = firstClass; c <= kDesignClasses; ++c) {
                EXPECT_TRUE(InRange(sheet[range.row][ClassColumn(c)], range.low, range.high))
                    << "class row " << range.row << ", class " << c << ": " << sheet[range.row][ClassColumn(c)];
            }
        }
    }
}

TEST(ConstructionSheetTest, PipeRowsFollowTheShellDiameter) {
    for (const SheetInput& input : kSheetInputs) {
        SCOPED_TRACE(input.name);
        const ConstructionSheet sheet = ReadSelectedSheet(input);
        const int firstClass = (input.size == 9 || input.size == 14) ? 1 : 2;
        const int lastWall = LastWallPipeSize(input.shellDiameterMm);
        // Holds the first pipe size that has any paired value; -1 means that none has been seen
        // yet.
        int runStart = -1;
        for (int k = 0; k < static_cast<int>(kSheetPipeSizes.size()); ++k) {
            const int pipeRow = kFirstPipeRow + k;
            const int nozzleRow = kFirstNozzleRow + k;
            EXPECT_EQ(sheet[pipeRow][kPipeOdColumn], kSheetPipeSizes[k].outsideDiameterMm);
            bool anyPaired = false;
            for (int c = firstClass; c <= kDesignClasses; ++c) {
                const double wall = sheet[pipeRow][WallThicknessColumn(c)];
                // Example: a 213 mm shell gives lastWall 7, so walls for sizes 0 to 7 must lie
                // within 3.2 to 60, and sizes 8 onward must be zero.
                if (k <= lastWall) {
                    EXPECT_TRUE(InRange(wall, 3.2, 60)) << "wall, pipe size " << k << ", class " << c;
                } else {
                    EXPECT_EQ(wall, 0) << "wall beyond the largest pipe size, pipe size " << k;
                }
            }
            // The loop starts at class 1 even on sheets without that class, so class 1 must also
            // keep its pipe and nozzle values zero or nonzero together.
            for (int c = 1; c <= kDesignClasses; ++c) {
                const double pipeValue = sheet[pipeRow][PipePairedColumn(c)];
                const double nozzleValue = sheet[nozzleRow][NozzlePairedColumn(c)];
                EXPECT_EQ(pipeValue != 0, nozzleValue != 0) << "paired values, pipe size " << k << ", class " << c;
                if (pipeValue != 0) {
                    anyPaired = true;
                    // The pipe value must also be a multiple of 5: 125 passes, 127 fails.
                    EXPECT_TRUE(InRange(pipeValue, 40, 460) && std::fmod(pipeValue, 5) == 0) << pipeValue;
                    EXPECT_TRUE(InRange(nozzleValue, 5, 60)) << nozzleValue;
                }
            }
            if (anyPaired && runStart < 0) runStart = k;
            // Once the run has started, every size up to lastWall needs a paired value and every
            // later size must have none; sizes before the run may be empty. With lastWall 11 and a
            // run starting at 4, sizes 4 to 11 need values and sizes 12 onward must be empty.
            if (runStart >= 0) {
                EXPECT_TRUE(anyPaired == (k <= lastWall)) << "paired values run unbroken to pipe size " << lastWall;
            }
        }
        // Fails when no pipe size in the sheet has a paired value.
        EXPECT_GE(runStart, 0) << "these sheets carry paired values";
    }
}

TEST(ConstructionSheetTest, NozzleGroupsFilledToTheLastRowOfTheShellDiameter) {
    for (const SheetInput& input : kSheetInputs) {
        SCOPED_TRACE(input.name);
        const ConstructionSheet sheet = ReadSelectedSheet(input);
        const int firstClass = (input.size == 9 || input.size == 14) ? 1 : 2;
        // Uses LargestPipeSize rather than LastWallPipeSize, so on 1100 and 1550 mm shells the
        // nozzle groups stop at size 17 while the walls run to 18.
        const int lastRow = kFirstNozzleRow + LargestPipeSize(input.shellDiameterMm);
        for (int row = kFirstNozzleRow; row <= kLastNozzleRow; ++row) {
            for (int c = firstClass; c <= kDesignClasses; ++c) {
                // Both end-distance variant columns are required here, not only the input's own
                // variant.
                for (int column : {NozzleSpacingColumn(c), EndDistanceColumn(2, c), EndDistanceColumn(1, c)}) {
                    const double value = sheet[row][column];
                    if (row <= lastRow) {
                        EXPECT_TRUE(InRange(value, 44, 1953) && IsWhole(value))
                            << "cell " << row << ", " << column << ": " << value;
                    } else {
                        EXPECT_EQ(value, 0) << "cell " << row << ", " << column;
                    }
                }
            }
        }
    }
}

// Compares each pair once, n(n-1)/2 comparisons in all; indices into sheets match kSheetInputs
// because the sheets were pushed in that order.
TEST(ConstructionSheetTest, NoTwoSheetsAreEqual) {
    std::vector<ConstructionSheet> sheets;
    for (const SheetInput& input : kSheetInputs) sheets.push_back(ReadSelectedSheet(input));
    for (std::size_t a = 0; a < sheets.size(); ++a) {
        for (std::size_t b = a + 1; b < sheets.size(); ++b) {
            EXPECT_NE(sheets[a], sheets[b]) << kSheetInputs[a].name << " and " << kSheetInputs[b].name;
        }
    }
}

TEST(ConstructionSheetTest, EverySheetSharesThePipeDiametersAndTheBounds) {
    std::set<std::string> names;
    // Calls each function directly, with its integer arguments converted to ValueCell, so the
    // selector is bypassed.
    for (const NamedSheet& named : kAllSheets) {
        SCOPED_TRACE(named.name);
        names.insert(named.name);
        // These three cells must hold the same values in every sheet.
        EXPECT_EQ(named.sheet(31, 3), 812.8);
        EXPECT_EQ(named.sheet(32, 3), 1016);
        EXPECT_EQ(named.sheet(14, 3), 26.9);
        EXPECT_EQ(named.sheet(0, 0), 0);
        EXPECT_EQ(named.sheet(34, 10), 0);
        // Row 54, column 26 and row -1 must raise SubscriptOutOfRange rather than read as zero.
        ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { named.sheet(54, 0); });
        ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { named.sheet(0, 26); });
        ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { named.sheet(-1, 0); });
    }
    // The set grows only with distinct names, so a size of 60 means the 60 table entries repeat no
    // name.
    EXPECT_EQ(names.size(), 60u);
}

TEST(ConstructionSheetTest, IndicesRoundHalfToEvenAndTextsMustBeNumbers) {
    // Rounding and conversion are tried on one sheet, whose cell at row 52, column 16 holds 701.
    const SheetFunction sheet = ConstructionSheetF2S9D1100Minus50To250;
    EXPECT_EQ(sheet(51.5, 16), 701) << "51.5 reads row 52";
    // 52.5 goes to the even neighbour 52 rather than up to 53, while 51.5 goes up to 52.
    EXPECT_EQ(sheet(52.5, 16), 701) << "52.5 reads row 52";
    EXPECT_EQ(sheet(52, 15.5), 701) << "15.5 reads column 16";
    EXPECT_EQ(sheet("52", "16"), 701);
    // Two empty cells are accepted and read 0.
    EXPECT_EQ(sheet(ValueCell(), ValueCell()), 0);
    EXPECT_EQ(sheet(53, 16), 0) << "row 53 holds columns 4 to 8 only";
    // 53.5 rounds to the even neighbour 54, which lies past the last row.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(53.5, 0); });  // half to even: row 54
    ExpectFailure(ErrorKind::TypeMismatch, [&] { sheet("abc", 0); });
    ExpectFailure(ErrorKind::TypeMismatch, [&] { sheet(0, ""); });
    // An index too large to convert fails with Overflow before any bounds check.
    ExpectFailure(ErrorKind::Overflow, [&] { sheet(1e35, 0); });
}

}  // namespace
}  // namespace dravomant

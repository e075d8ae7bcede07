// The 60 construction sheets against their catalogue: every catalogue cell of
// tools/construction/sheet_catalogue.txt stands in its sheet exactly, and the stored sheets keep
// every relation of tools/construction/sheet_relation_list.h. Then the numbers the catalogue
// states about related sheets, the walls of the small shells, the catalogue's cases of the sheet
// selector and single cells of the sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../../tools/construction/sheet_relation_list.h"
#include "base/run_error.h"
#include "construction/construction_selector.h"
#include "construction/construction_sheets.h"
#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;
using namespace dravomant::catalogue;

using SheetFunction = double (*)(const ValueCell&, const ValueCell&);

// The sheet functions in the order of the selector's blocks (SheetNamesInBlockOrder).
const SheetFunction kSheetFunctions[60] = {
    ConstructionSheetF1S2D213Minus50To250,    ConstructionSheetF1S2D213Minus50To380,
    ConstructionSheetF1S2D267Minus50To250,    ConstructionSheetF1S2D267Minus50To380,
    ConstructionSheetF1S3D340Minus50To250,    ConstructionSheetF1S3D340Minus50To380,
    ConstructionSheetF1S3D380Minus50To250Alt, ConstructionSheetF1S3D380Minus50To250,
    ConstructionSheetF1S3D380Minus50To380,    ConstructionSheetF1S4D490Minus50To250,
    ConstructionSheetF1S4D490Minus50To380,    ConstructionSheetF1S5D590Minus50To250Alt,
    ConstructionSheetF1S5D640Minus50To250Alt, ConstructionSheetF1S6D730Minus50To250Alt,
    ConstructionSheetF1S7D820Minus50To250Alt, ConstructionSheetF1S5D590Minus50To250,
    ConstructionSheetF1S5D590Minus50To380,    ConstructionSheetF1S5D640Minus50To250,
    ConstructionSheetF1S5D640Minus50To380,    ConstructionSheetF1S6D730Minus50To250,
    ConstructionSheetF1S6D730Minus50To380,    ConstructionSheetF1S7D820Minus50To250,
    ConstructionSheetF1S7D820Minus50To380,    ConstructionSheetF1S8D960Minus50To250,
    ConstructionSheetF1S8D960Minus50To380,    ConstructionSheetF1S9D1100Minus50To250,
    ConstructionSheetF1S9D1100Minus50To380,   ConstructionSheetF1S14D1550Minus20To250,
    ConstructionSheetF1S14D1550Minus12To380,  ConstructionSheetF0S2D213Minus80To250,
    ConstructionSheetF0S2D213Minus80To380,    ConstructionSheetF0S2D267Minus80To250,
    ConstructionSheetF0S2D267Minus80To380,    ConstructionSheetF0S3D340Minus80To250,
    ConstructionSheetF0S3D340Minus80To380,    ConstructionSheetF0S3D380Minus80To250,
    ConstructionSheetF0S3D380Minus80To380,    ConstructionSheetF0S4D490Minus80To250,
    ConstructionSheetF0S4D490Minus80To380,    ConstructionSheetF0S5D590Minus80To250,
    ConstructionSheetF0S5D590Minus80To380,    ConstructionSheetF0S5D640Minus80To250,
    ConstructionSheetF0S5D640Minus80To380,    ConstructionSheetF0S6D730Minus80To250,
    ConstructionSheetF0S6D730Minus80To380,    ConstructionSheetF0S7D820Minus80To250,
    ConstructionSheetF0S7D820Minus80To380,    ConstructionSheetF0S8D960Minus80To250,
    ConstructionSheetF0S8D960Minus80To380,    ConstructionSheetF0S9D1100Minus80To250,
    ConstructionSheetF0S9D1100Minus80To380,   ConstructionSheetF0S14D1550Minus80To250,
    ConstructionSheetF0S14D1550Minus80To380,  ConstructionSheetF2S2D213Minus50To250,
    ConstructionSheetF2S2D267Minus50To250,    ConstructionSheetF2S3D340Minus50To250,
    ConstructionSheetF2S4D490Minus50To250,    ConstructionSheetF2S8D960Minus50To250,
    ConstructionSheetF2S9D1100Minus50To250,   ConstructionSheetF2S14D1550Minus50To250,
};

// Finds a sheet's function by the position of its name in SheetNamesInBlockOrder. This works only
// because kSheetFunctions lists the functions in that same order.
SheetFunction SheetNamed(const std::string& name) {
    const std::vector<std::string>& names = SheetNamesInBlockOrder();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return kSheetFunctions[i];
    }
    // An unknown name records a test failure and returns null.
    ADD_FAILURE() << "no sheet " << name;
    return nullptr;
}

// Every stored sheet, read cell by cell through its sheet function.
const SheetBook& StoredSheets() {
    // Built once at the first call and then shared by every test. Each named sheet is read at
    // every row and column, and its cells and parsed key are stored under its name.
    static const SheetBook book = [] {
        SheetBook b;
        for (const std::string& name : SheetNamesInBlockOrder()) {
            const SheetFunction sheet = SheetNamed(name);
            ConstructionSheet cells{};
            for (int row = 0; row < kSheetRows; ++row) {
                // Indices are whole ints passed as ValueCell arguments, so the half-to-even row
                // rounding never shifts a cell.
                for (int column = 0; column < kSheetColumns; ++column) cells[row][column] = sheet(row, column);
            }
            // Stored by value, so tests that need a changed sheet copy the book and leave this one
            // as built.
            b.sheets[name] = cells;
            b.keys[name] = ParseKey(name);
        }
        return b;
    }();
    return book;
}

const std::vector<CatalogueSheet>& Catalogue() {
    // Read once from the source tree. DRAVOMANT_SOURCE_DIR is a build-time definition, so the path
    // does not depend on the working directory.
    static const std::vector<CatalogueSheet> sheets =
        ReadCatalogue(std::string(DRAVOMANT_SOURCE_DIR) + "/tools/construction/sheet_catalogue.txt");
    return sheets;
}

TEST(ConstructionSheetCatalogueTest, EveryCatalogueCellStandsInItsSheet) {
    // ASSERT stops here, since the loop below would otherwise check a partial or empty catalogue
    // and pass.
    ASSERT_EQ(Catalogue().size(), 53u) << "the 53 sheets beside the seven of the plate count";
    for (const CatalogueSheet& given : Catalogue()) {
        SCOPED_TRACE(given.name);
        // given.given marks the cells the catalogue states. Only those are compared, and the cells
        // it leaves open are checked by the relations instead.
        const ConstructionSheet& stored = StoredSheets()[given.name];
        // Counts the stated cells, so the minimum below catches a sheet whose catalogue entry came
        // through nearly empty.
        int cells = 0;
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                if (!given.given[row][column]) continue;
                ++cells;
                // Compared exactly, not to half a unit, because a catalogue cell and its stored
                // cell must hold the same number.
                EXPECT_EQ(stored[row][column], given.value[row][column]) << "cell " << row << ", " << column;
            }
        }
        // Class rows in full, and at least one row of distances.
        EXPECT_GE(cells, 35 + 15);
    }
}

TEST(ConstructionSheetCatalogueTest, EveryRelationOfTheCatalogueHolds) {
    // The relations derived from the catalogue are joined by the distinct relations between
    // sheets.
    std::vector<Relation> relations = CatalogueRelations(Catalogue());
    for (Relation& relation : DistinctSheetRelations()) relations.push_back(std::move(relation));
    // More than 500 in all guards against a list that reads as empty and so could not fail.
    EXPECT_GT(relations.size(), 500u);
    for (const Relation& relation : relations) {
        // violation counts the cells that break the relation in the given book. Each relation must
        // count none, and its text names it in the message.
        EXPECT_EQ(relation.violation(StoredSheets()), 0) << relation.text;
    }
}

// Cells that the generator's relations leave open but the catalogue names.
TEST(ConstructionSheetCatalogueTest, NamedCellsOfSingleSheets) {
    struct Case {
        const char* sheet;
        double row, column;
        double value;
    };
    // Each cell is read through its sheet function rather than StoredSheets, so the lookup with
    // double indices is exercised as well.
    const Case cases[] = {
        {"F1S2D213Minus50To380", 1, 5, 6.3},
        {"F1S2D213Minus50To380", 1, 4, 0},
        {"F1S2D213Minus50To380", 42, 23, 155},
        {"F1S2D213Minus50To380", 43, 23, 0},
        {"F1S2D213Minus50To380", 53, 8, 0},
        {"F1S2D213Minus50To380", 13, 25, 0},
        {"F1S2D213Minus50To250", 38, 11, 96},
        {"F1S2D267Minus50To250", 5, 6, 20},
        {"F1S4D490Minus50To250", 1, 5, 11},
        {"F1S3D380Minus50To250Alt", 41, 10, 113},
        {"F1S3D380Minus50To250", 41, 10, 113},
        {"F1S2D267Minus50To250", 40, 21, 91},
        {"F1S2D267Minus50To250", 40, 22, 94},
        {"F0S2D213Minus80To250", 20, 23, 45},
        {"F0S2D213Minus80To250", 21, 23, 45},
        {"F0S2D213Minus80To250", 41, 8, 5},
        {"F0S2D213Minus80To250", 42, 8, 5},
        {"F0S2D213Minus80To380", 21, 23, 0},
        {"F0S2D213Minus80To380", 42, 8, 0},
        {"F0S2D267Minus80To250", 21, 23, 0},
        {"F0S2D267Minus80To250", 42, 8, 0},
        {"F0S2D267Minus80To380", 21, 23, 0},
        {"F0S2D267Minus80To380", 42, 8, 0},
        {"F0S4D490Minus80To380", 42, 10, 234},
        {"F0S4D490Minus80To380", 43, 10, 222},
        {"F0S6D730Minus80To250", 1, 5, 10},
        {"F0S7D820Minus80To250", 24, 20, 45},
        {"F0S6D730Minus80To380", 24, 20, 0},
        {"F0S9D1100Minus80To250", 52, 9, 1023},
        {"F0S9D1100Minus80To250", 52, 23, 881},
        {"F0S9D1100Minus80To380", 52, 9, 1067},
        {"F0S9D1100Minus80To380", 52, 23, 904},
        {"F0S14D1550Minus80To250", 52, 9, 969},
        {"F0S14D1550Minus80To250", 52, 23, 1079},
        {"F0S14D1550Minus80To380", 52, 9, 858},
        {"F0S14D1550Minus80To380", 52, 23, 1135},
        {"F0S9D1100Minus80To250", 53, 8, 40},
        {"F0S14D1550Minus80To380", 53, 8, 60},
        {"F1S9D1100Minus50To250", 32, 18, 30},
        {"F1S14D1550Minus12To380", 3, 4, 130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SheetNamed(c.sheet)(c.row, c.column), c.value) << c.sheet << " at " << c.row << ", " << c.column;
    }
    const SheetFunction sheet = ConstructionSheetF1S2D213Minus50To380;
    // Rows round half to even: 2.5 reads row 2 and 3.5 reads row 4. Rows 3 and 4 differ at column
    // 8, so the second check would fail if 3.5 read row 3.
    EXPECT_EQ(sheet(2.5, 5), sheet(2, 5)) << "2.5 reads row 2";
    EXPECT_EQ(sheet(3.5, 8), sheet(4, 8)) << "3.5 reads row 4";
    EXPECT_NE(sheet(3, 8), sheet(4, 8));
    // Valid rows here run from 0 to 53 and columns from 0 to 25. One past either end, or a
    // negative row, raises SubscriptOutOfRange.
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(54, 0); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(0, 26); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(-1, 0); });
}

// ---- Numbers the catalogue states about related sheets ------------------------------------------

// One stated number and its cell.
struct StatedCell {
    // The cell's place in the sheet layout, as StatedCells computes it.
    int row;
    int column;
    // The number as the catalogue prints it, kept as text so that its decimals set the tolerance
    // it is checked to.
    std::string printed;
};

// "c<a>" or "c<a>-<b>": the design classes a to b.
std::pair<int, int> ClassSpan(const std::string& text) {
    // rfind with start position 0 only tests whether the text begins with 'c'.
    if (text.rfind('c', 0) != 0) throw std::runtime_error("want a class: " + text);
    const auto dash = text.find('-');
    // For "c2-5" the dash is at index 2, so the first number is the one character between 'c' and
    // the dash. Without a dash, the npos length takes the rest of the text.
    const int first = static_cast<int>(detail::Number(text.substr(1, dash == std::string::npos ? dash : dash - 1)));
    // "c2-5" gives {2, 5}, and "c3" gives {3, 3}.
    const int last = dash == std::string::npos ? first : static_cast<int>(detail::Number(text.substr(dash + 1)));
    return {first, last};
}
// "DN<m>" or "DN<m>-DN<n>": the pipe-size indices of DNm to DNn.
std::pair<int, int> SizeSpan(const std::string& text) {
    // substr with npos takes the whole text, so a single size and the first end of a span are read
    // the same way.
    const auto dash = text.find('-');
    const int first = detail::PipeSizeIndex(text.substr(0, dash));
    // "DN20-DN25" gives the indices of DN20 and DN25, and "DN150" gives that size's index twice.
    return {first, dash == std::string::npos ? first : detail::PipeSizeIndex(text.substr(dash + 1))};
}

// The cells of a list of statements in the catalogue's terms, separated by ";": "row <r> c<a>[-<b>]
// <values>" for class row r of classes a to b, or "<quantity> c<a>[-<b>] DN<m>[-DN<n>] <values>"
// for the wall thicknesses ("wall"), the pipe-row and nozzle-row members of the value pairs
// ("pipe", "nozzle") or distance groups 1 to 3 ("g1", "g2", "g3") of classes a to b over the
// pipe sizes DNm to DNn. One value stands for every cell; otherwise one value per cell, pipe size
// by pipe size and class by class within a pipe size.
std::vector<StatedCell> StatedCells(const std::string& statements) {
    std::vector<StatedCell> cells;
    for (const std::string& statement : detail::Split(statements, ';')) {
        // Statements are split at ";" and then into words at blanks.
        const std::vector<std::string> words = detail::Words(statement);
        const std::string& quantity = words.at(0);
        const bool classRow = quantity == "row";
        // The class span is the third word of a class row ("row r cA") and the second word of the
        // other statements ("quantity cA DNm").
        const auto [firstClass, lastClass] = ClassSpan(words.at(classRow ? 2 : 1));
        // A class row has no pipe sizes, so the span {0, 0} runs the size loop once.
        const auto [firstSize, lastSize] = classRow ? std::pair<int, int>{0, 0} : SizeSpan(words.at(2));
        std::vector<std::pair<int, int>> places;
        // Sizes in the outer loop and classes in the inner one fix the order values are taken in.
        // "g2 c3-4 DN20-DN25 1 2 3 4" gives DN20 c3, DN20 c4, DN25 c3, DN25 c4.
        for (int k = firstSize; k <= lastSize; ++k) {
            for (int c = firstClass; c <= lastClass; ++c) {
                if (classRow) {
                    // The row number is the second word, and the class gives the column.
                    places.emplace_back(static_cast<int>(detail::Number(words.at(1))), ClassColumn(c));
                } else if (quantity == "wall") {
                    // Wall and pipe-pair cells lie one row per pipe size from kFirstPipeRow.
                    // Nozzle pairs and the three distance groups share the rows from
                    // kFirstNozzleRow.
                    places.emplace_back(kFirstPipeRow + k, WallThicknessColumn(c));
                } else if (quantity == "pipe") {
                    places.emplace_back(kFirstPipeRow + k, PipePairedColumn(c));
                } else if (quantity == "nozzle") {
                    places.emplace_back(kFirstNozzleRow + k, NozzlePairedColumn(c));
                } else if (quantity.size() == 2 && quantity[0] == 'g' && quantity[1] >= '1' && quantity[1] <= '3') {
                    places.emplace_back(kFirstNozzleRow + k, GroupColumn(quantity[1] - '0', c));
                } else {
                    // Any other first word, such as "walls", fails the whole list.
                    throw std::runtime_error("no such quantity: " + statement);
                }
            }
        }
        // Both statement forms have three leading words, so the values always start at the fourth.
        const std::vector<std::string> values(words.begin() + 3, words.end());
        // One value is repeated into every place. Any other count must match the places: four
        // places with two values fail.
        if (values.size() != 1 && values.size() != places.size()) {
            throw std::runtime_error("want one value or one per cell: " + statement);
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            cells.push_back({places[i].first, places[i].second, values.size() == 1 ? values[0] : values[i]});
        }
    }
    // Cells of all statements are returned in statement order.
    return cells;
}

// Half a unit of the last printed digit of a number: 0.5 for "664", 0.05 for "6.3".
double HalfUnitOfLastDigit(const std::string& printed) {
    // Counts the digits after the point. "7.11" has two, so the half unit is 0.5 × 10^-2 = 0.005.
    const auto point = printed.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

TEST(ConstructionSheetCatalogueTest, StatedCellsReadAsTheLayout) {
    struct Case {
        const char* statement;
        int row, column;
        const char* printed;
    };
    // The expected places pin the layout. Class row 4 of class 2 lands in column 5, the class-3
    // wall at DN150 in row 23, column 16, and group 3 of class 1 at DN800 in row 52, column 19.
    const Case cases[] = {
        {"row 4 c2 40", 4, 5, "40"},
        {"wall c3 DN150 8.8", 23, 16, "8.8"},
        {"pipe c4 DN300 90", 26, 22, "90"},
        {"nozzle c4 DN300 10", 47, 7, "10"},
        {"g1 c3 DN400 664", 49, 11, "664"},
        {"g3 c1 DN800 543", 52, 19, "543"},
    };
    for (const Case& c : cases) {
        const std::vector<StatedCell> cells = StatedCells(c.statement);
        ASSERT_EQ(cells.size(), 1u) << c.statement;
        EXPECT_EQ(cells[0].row, c.row) << c.statement;
        EXPECT_EQ(cells[0].column, c.column) << c.statement;
        EXPECT_EQ(cells[0].printed, c.printed) << c.statement;
    }
    // Pipe size by pipe size, class by class within a size.
    const std::vector<StatedCell> run = StatedCells("g2 c3-4 DN20-DN25 1 2 3 4");
    // Four places with DN20 first. run[1] is DN20 class 4 at row 35, column 17, and run[2] is DN25
    // class 3, one row down at column 16.
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(run[1].row, 35);
    EXPECT_EQ(run[1].column, 17);
    EXPECT_EQ(run[1].printed, "2");
    EXPECT_EQ(run[2].row, 36);
    EXPECT_EQ(run[2].column, 16);
    // Four classes times three sizes (DN20, DN25, DN32) give twelve cells sharing one value.
    EXPECT_EQ(StatedCells("wall c2-5 DN20-DN32 3.6").size(), 12u);
    // Four places with two values: neither one value nor one per cell.
    EXPECT_THROW(StatedCells("wall c2-5 DN20 3.6 4"), std::runtime_error);
    EXPECT_THROW(StatedCells("walls c2 DN20 3.6"), std::runtime_error);
    EXPECT_DOUBLE_EQ(HalfUnitOfLastDigit("664"), 0.5);
    EXPECT_DOUBLE_EQ(HalfUnitOfLastDigit("6.3"), 0.05);
    EXPECT_DOUBLE_EQ(HalfUnitOfLastDigit("7.11"), 0.005);
}

// What the catalogue states, number by number, about how related sheets differ and what they
// share (the two windows of a shell, a sheet and its Alt sheet, the families and sizes it
// compares) and where a column falls: each number stands in each sheet named with it, to half
// a unit of its last printed digit.
TEST(ConstructionSheetCatalogueTest, StatedNumbersOfRelatedSheetsStandInTheSheets) {
    struct Case {
        const char* shows;
        // The names are separated by blanks, and each named sheet is checked against all the
        // numbers.
        const char* sheets;   // every sheet that holds the numbers
        const char* numbers;  // as StatedCells reads them
    };
    // An indented description states the other side of the comparison above it, and each side is
    // checked only against its own sheets.
    const Case cases[] = {
        // Sizes 2 and 3 of families 1 and 2.
        {"340 mm: row 4 class 2 falls from 50 to 40 with the wider window", "F1S3D340Minus50To380", "row 4 c2 40"},
        {"  the -50..250 sheet's 50", "F1S3D340Minus50To250", "row 4 c2 50"},
        {"267 mm family 2: its eight class cells", "F2S2D267Minus50To250",
         "row 1 c2 6.3; row 3 c2 30; row 3 c4-5 50 60; row 4 c2-5 30 30 40 50"},
        {"  against family 1's", "F1S2D267Minus50To250",
         "row 1 c2 12.5; row 3 c2 40; row 3 c4-5 60 80; row 4 c2-5 40 40 50 60"},
        {"267 mm: group 3 of class 3 at DN65 is 91 in both families", "F1S2D267Minus50To250 F2S2D267Minus50To250",
         "g3 c3 DN65 91"},
        {"class-2 wall 6.3 at DN80 and 3.6 at DN100",
         "F1S2D213Minus50To250 F2S2D213Minus50To250 F1S3D380Minus50To250Alt F1S3D380Minus50To250",
         "wall c2 DN80 6.3; wall c2 DN100 3.6"},
        {"  back to 6.3 at DN125 in both 380 mm -50..250 sheets", "F1S3D380Minus50To250Alt F1S3D380Minus50To250",
         "wall c2 DN125 6.3"},
        {"213 mm -50..250 walls fall from class to class at DN50 and DN100", "F1S2D213Minus50To250",
         "wall c2-5 DN50 4 6.3 4 6.3; wall c2-5 DN100 3.6 8.8 6.3 8.8"},
        {"213 mm -50..380 group 1 of class 2 falls from DN65 to DN80", "F1S2D213Minus50To380",
         "g1 c2 DN65 130; g1 c2 DN80 108"},
        // Family 1, size 4 and the 590 mm shell.
        {"590 mm Alt: walls where the plain sheet's are thinner", "F1S5D590Minus50To250Alt",
         "wall c3 DN150 8.8; wall c4 DN200-DN300 12.5"},
        {"  the plain sheet's", "F1S5D590Minus50To250", "wall c3 DN150 6.3; wall c4 DN200-DN300 6.3 8 10"},
        {"size 4: class 2 at DN350 and class 5 at DN125", "F1S4D490Minus50To250", "wall c2 DN350 8; wall c5 DN125 6.3"},
        {"  the two 590 mm sheets there", "F1S5D590Minus50To250Alt F1S5D590Minus50To250",
         "wall c2 DN350 12.5; wall c5 DN125 8"},
        // Family 1, size 5 with the 640 mm shell.
        {"640 mm: class rows 2 and 7 and the walls up to DN32 of all three",
         "F1S5D640Minus50To250Alt F1S5D640Minus50To250 F1S5D640Minus50To380",
         "row 2 c2-5 30; row 7 c2-5 10 10 10 15; wall c2-5 DN20-DN25 3.6; wall c2-5 DN32 4.5"},
        {"640 mm Alt: class 4 walls at DN150 and DN200", "F1S5D640Minus50To250Alt", "wall c4 DN150-DN200 11 8"},
        {"  the plain sheet's", "F1S5D640Minus50To250", "wall c4 DN150-DN200 8.8 6.3"},
        {"640 mm -50..380: its ten walls beside the plain sheet", "F1S5D640Minus50To380",
         "wall c2 DN100 6.3; wall c2 DN150 8.8; wall c3 DN50-DN65 4; wall c3 DN150 8.8; wall c4 DN200 12.5; "
         "wall c5 DN65 6.3; wall c5 DN100 8.8; wall c5 DN250-DN300 16 15"},
        {"  the plain sheet's", "F1S5D640Minus50To250",
         "wall c2 DN100 3.6; wall c2 DN150 6.3; wall c3 DN50-DN65 6.3; wall c3 DN150 6.3; wall c4 DN200 6.3; "
         "wall c5 DN65 4; wall c5 DN100 6.3; wall c5 DN250-DN300 12.5"},
        {"640 mm DN350: no order of group 1 between the Alt sheet", "F1S5D640Minus50To250Alt",
         "g1 c4 DN350 611; g1 c2 DN350 450"},
        {"  and the plain sheet", "F1S5D640Minus50To250", "g1 c4 DN350 606; g1 c2 DN350 508"},
        // Family 1, size 6.
        {"730 mm: row 2 is 30 in classes 2 to 4 of all three",
         "F1S6D730Minus50To250Alt F1S6D730Minus50To250 F1S6D730Minus50To380", "row 2 c2-4 30"},
        {"730 mm Alt: row 7, walls and pairs beside the plain sheet", "F1S6D730Minus50To250Alt",
         "row 7 c2-3 15; wall c3 DN300-DN350 12.5; wall c4 DN400 10; pipe c4 DN300 90; nozzle c4 DN300 10; "
         "pipe c4 DN500 105; nozzle c4 DN500 15; pipe c5 DN300 130; nozzle c5 DN300 10; nozzle c5 DN350-DN500 15"},
        {"  the plain sheet's", "F1S6D730Minus50To250",
         "row 7 c2-3 10; wall c3 DN300-DN350 7.1 8; wall c4 DN400 15; pipe c4 DN300 105; nozzle c4 DN300 15; "
         "pipe c4 DN500 115; nozzle c4 DN500 15; pipe c5 DN300 135; nozzle c5 DN300-DN500 5"},
        {"730 mm -50..380: row 4 class 5 below the plain sheet's 150, row 7 below the Alt sheet's 15",
         "F1S6D730Minus50To380", "row 4 c5 140; row 7 c2-3 10"},
        {"  the plain sheet's row 4", "F1S6D730Minus50To250", "row 4 c5 150"},
        {"730 mm -50..380: the walls thicker than the plain sheet's and the DN500 pipe-row pairs",
         "F1S6D730Minus50To380",
         "wall c3 DN100 6.3; wall c3 DN250-DN350 12.5; wall c3 DN500 12; wall c5 DN65 6.3; wall c5 DN100 8.8; "
         "wall c5 DN125 8; wall c5 DN250-DN350 15; wall c5 DN400 20; pipe c2-5 DN500 75 125 140 180"},
        // Family 1, size 7.
        {"820 mm Alt: the walls thicker than the plain sheet's", "F1S7D820Minus50To250Alt",
         "wall c2-3 DN150 8.8; wall c2-3 DN200-DN350 12.5; wall c4 DN150 8.8; wall c5 DN500 20"},
        {"  the plain sheet's", "F1S7D820Minus50To250",
         "wall c2-3 DN150-DN250 6.3; wall c2-3 DN300 7.1; wall c2-3 DN350 8; wall c4 DN150 6.3; wall c5 DN500 15"},
        {"820 mm Alt and plain: the same group 1 of class 3 at DN400 and DN500",
         "F1S7D820Minus50To250Alt F1S7D820Minus50To250", "g1 c3 DN400-DN500 664 786"},
        {"  and the same group 2 of class 3 at DN20 to DN50, DN400 and DN500",
         "F1S7D820Minus50To250Alt F1S7D820Minus50To250",
         "g2 c3 DN20-DN50 142 142 146 149 155; g2 c3 DN400-DN500 412 473"},
        {"820 mm plain: group 2 of class 2 is group 3 plus 37 at DN20 and DN500", "F1S7D820Minus50To250",
         "g2 c2 DN20 107; g3 c2 DN20 70; g2 c2 DN500 429; g3 c2 DN500 392"},
        // Family 1, size 8.
        {"960 mm -50..380: its walls beside the -50..250 sheet", "F1S8D960Minus50To380",
         "wall c3 DN500 20; wall c4 DN150 8.8; wall c4 DN400 15; wall c5 DN65 6.3; wall c5 DN125 8; "
         "wall c5 DN250 16; wall c5 DN400-DN500 20; wall c2 DN350 8; wall c3 DN100 3.6; wall c4-5 DN100 6.3"},
        {"  the -50..250 sheet's", "F1S8D960Minus50To250",
         "wall c3 DN500 11; wall c4 DN150 6.3; wall c4 DN400 12.5; wall c5 DN65 4; wall c5 DN125 6.3; "
         "wall c5 DN250 12.5; wall c5 DN400-DN500 15; wall c2 DN350 12.5; wall c3-5 DN100 8.8"},
        {"960 mm windows: the equal distances", "F1S8D960Minus50To250 F1S8D960Minus50To380",
         "g1 c2 DN20-DN25 79; g1 c4 DN20-DN25 124; g2 c3 DN500 529"},
        {"960 mm -50..250: group 2 of class 2 is group 3 plus 56 at DN20 and DN500", "F1S8D960Minus50To250",
         "g2 c2 DN20 142; g3 c2 DN20 86; g2 c2 DN500 454; g3 c2 DN500 398"},
        // Family 1, sizes 9 and 14.
        {"1100 mm -50..380: the two walls thinner than the -50..250 sheet's", "F1S9D1100Minus50To380",
         "wall c1 DN250-DN300 6.3 7.1"},
        {"  the -50..250 sheet's", "F1S9D1100Minus50To250", "wall c1 DN250-DN300 12.5"},
        {"1550 mm -12..380: classes 2 and 5 at DN800 and DN1000", "F1S14D1550Minus12To380",
         "wall c2 DN800-DN1000 20; wall c5 DN800-DN1000 50 60"},
        {"  the -20..250 sheet's", "F1S14D1550Minus20To250", "wall c2 DN800-DN1000 15; wall c5 DN800-DN1000 40 50"},
        // Family 2, sizes 4 and 8.
        {"family 2, 490 and 960 mm: the walls both hold", "F2S4D490Minus50To250 F2S8D960Minus50To250",
         "wall c2-5 DN20-DN25 3.6; wall c2-5 DN200-DN300 12.5"},
        {"family 2, 490 mm: the six walls thicker than at 960 mm", "F2S4D490Minus50To250",
         "wall c3 DN32 6.3; wall c3 DN100-DN150 6.3 8 11; wall c4 DN50 6.3; wall c4 DN125 8"},
        {"  the 960 mm sheet's", "F2S8D960Minus50To250",
         "wall c3 DN32 4.5; wall c3 DN100-DN150 3.6 6.3 8.8; wall c4 DN50 4; wall c4 DN125 6.3"},
        {"family 2, 490 mm: classes 2 and 5, 3 and 4 apart", "F2S4D490Minus50To250",
         "wall c2 DN100 3.6; wall c5 DN100 6.3; wall c2 DN350 12.5; wall c5 DN350 15; wall c3-4 DN32 6.3 4.5; "
         "wall c3-4 DN50 4 6.3"},
        // Family 0, size 2.
        {"family 0, size 2: the class cells all four share",
         "F0S2D213Minus80To250 F0S2D213Minus80To380 F0S2D267Minus80To250 F0S2D267Minus80To380",
         "row 7 c1-5 0 10 10 10 10; row 1 c1-4 0 6.3 6.3 10; row 2 c1-4 0 20 20 20; row 3 c3 40; row 4 c3 40; "
         "row 6 c2 20"},
        {"  the walls all four share",
         "F0S2D213Minus80To250 F0S2D213Minus80To380 F0S2D267Minus80To250 F0S2D267Minus80To380",
         "wall c2 DN50 3.6; wall c4 DN50 3.6; wall c2 DN65 4.5; wall c4 DN65 4.5; wall c5 DN80 6.3"},
        {"  the class-2 distances all four share",
         "F0S2D213Minus80To250 F0S2D213Minus80To380 F0S2D267Minus80To250 F0S2D267Minus80To380",
         "g2 c2 DN20-DN65 56 56 60 63 69 77; g3 c2 DN20-DN65 51 51 55 58 64 72; g1 c2 DN40 67"},
        {"213 mm -80..250: the only value pairs", "F0S2D213Minus80To250",
         "pipe c5 DN80-DN100 45; nozzle c5 DN80-DN100 5"},
        {"213 mm -80..380: its walls beside the -80..250 sheet", "F0S2D213Minus80To380",
         "wall c5 DN50-DN65 3.6 4.5; wall c3-4 DN80 6.3; wall c3 DN50-DN65 3.6 4.5; wall c3-5 DN100 6"},
        {"  the -80..250 sheet's", "F0S2D213Minus80To250", "wall c5 DN50-DN65 5.5 6.3; wall c3-4 DN80 3.6"},
        {"267 mm -80..380: its walls beside the -80..250 sheet", "F0S2D267Minus80To380",
         "wall c3 DN50-DN65 5.5 6.3; wall c5 DN50-DN65 3.6 4.5; wall c3-4 DN80 6.3; wall c3-5 DN100 8.6"},
        {"  the -80..250 sheet's", "F0S2D267Minus80To250",
         "wall c3 DN50-DN65 3.6 4.5; wall c5 DN50-DN65 5.5 6.3; wall c3-4 DN80 5.5 3.6; wall c3-5 DN100 6"},
        // Family 0, size 3.
        {"family 0, size 3: the class cells and walls all four share",
         "F0S3D340Minus80To250 F0S3D340Minus80To380 F0S3D380Minus80To250 F0S3D380Minus80To380",
         "row 2 c2-5 24; row 7 c2-5 10; wall c3-5 DN20-DN32 3.2; wall c3-5 DN40-DN50 3.6; wall c3-5 DN125-DN150 7.1"},
        {"340 mm -80..380: rows 5 and 6 apart in class 2", "F0S3D340Minus80To380", "row 5 c2 35; row 6 c2 25"},
        {"380 mm -80..380: rows 5 and 6 apart in class 3", "F0S3D380Minus80To380", "row 5 c3 40; row 6 c3 35"},
        {"380 mm -80..250: class-5 walls at DN80 and DN200", "F0S3D380Minus80To250",
         "wall c5 DN80 3.6; wall c5 DN200 12.7"},
        {"  the -80..380 sheet's", "F0S3D380Minus80To380", "wall c5 DN80 6.3; wall c5 DN200 10"},
        {"family 0, size 3: the class-3 pairs of both -80..250 sheets", "F0S3D340Minus80To250 F0S3D380Minus80To250",
         "pipe c3 DN150-DN250 40; nozzle c3 DN150-DN250 5"},
        {"  the class-4 pairs of two sheets", "F0S3D340Minus80To380 F0S3D380Minus80To250",
         "pipe c4 DN150-DN250 60; nozzle c4 DN150-DN250 5"},
        // Family 0, sizes 4 and 5.
        {"family 0 -80..250, 490 and 640 mm: row 7", "F0S4D490Minus80To250 F0S5D640Minus80To250",
         "row 7 c1-5 0 10 10 10 10"},
        {"  row 2 at 490 mm", "F0S4D490Minus80To250", "row 2 c2-5 24"},
        {"  row 2 at 640 mm", "F0S5D640Minus80To250", "row 2 c2-5 30"},
        {"490 mm -80..250: the nine walls apart from 640 mm", "F0S4D490Minus80To250",
         "wall c3 DN100 6; wall c3 DN200-DN350 6.3 6.3 10 10; wall c4 DN100 6; wall c4 DN200-DN250 6.3; "
         "wall c5 DN80 6.3; wall c4 DN300-DN350 12 15"},
        {"  the 640 mm sheet's", "F0S5D640Minus80To250",
         "wall c3 DN100 3.6; wall c3 DN200-DN350 8.2 12 12 15; wall c4 DN100 3.6; wall c4 DN200-DN250 8.2 12; "
         "wall c5 DN80 3.6; wall c5 DN100 6"},
        {"640 mm -80..250: classes 4 and 5 share their second members", "F0S5D640Minus80To250",
         "nozzle c4-5 DN150-DN200 5; nozzle c4-5 DN250-DN350 10"},
        {"490 mm -80..380: class 2 falls into DN125 and DN300", "F0S4D490Minus80To380",
         "g1 c2 DN100-DN125 234 222; g1 c2 DN250-DN300 419 348; g2 c2 DN100-DN125 152 146; "
         "g2 c2 DN250-DN300 245 221; g3 c2 DN100-DN125 135 128; g3 c2 DN250-DN300 227 203"},
        {"590 mm -80..380: class-3 second members from DN200 on", "F0S5D590Minus80To380", "nozzle c3 DN200-DN350 5"},
        {"  the -80..250 sheet's", "F0S5D590Minus80To250", "nozzle c3 DN200-DN350 10"},
        // Family 0, sizes 6 and 7.
        {"730 mm -80..250: the distances that fall", "F0S6D730Minus80To250",
         "g1 c2 DN350-DN400 492 436; g1 c3 DN300-DN350 526 521; g2 c2 DN350-DN400 296 283; "
         "g3 c2 DN350-DN400 266 253"},
        {"730 mm -80..380: group 1 of class 3 falls into DN125", "F0S6D730Minus80To380", "g1 c3 DN100-DN125 326 305"},
        {"730 mm -80..380: what differs from the -80..250 sheet", "F0S6D730Minus80To380",
         "row 4 c5 140; wall c5 DN80 6.3; wall c3 DN100 6; wall c2-4 DN250 8; pipe c5 DN500 175"},
        {"  the -80..250 sheet's", "F0S6D730Minus80To250",
         "row 4 c5 150; wall c5 DN80 3.6; wall c3 DN100 3.6; wall c2-4 DN250 12; pipe c5 DN500 180"},
        {"820 mm -80..250: the distances that fall", "F0S7D820Minus80To250",
         "g1 c2 DN300-DN350 506 392; g1 c3 DN100-DN125 338 305; g2 c2 DN300-DN350 313 268; "
         "g3 c2 DN300-DN350 274 229"},
        {"820 mm -80..250: class-2 pairs at DN200 and DN500 only", "F0S7D820Minus80To250",
         "pipe c2 DN200 45; pipe c2 DN500 45; nozzle c2 DN200 5; nozzle c2 DN500 5"},
        {"820 mm -80..380: what differs from the -80..250 sheet", "F0S7D820Minus80To380",
         "row 4 c5 160; row 5 c5 110; wall c4-5 DN65 4.5; wall c2 DN150 7.1; wall c2-4 DN250 8; "
         "pipe c3 DN300 75; pipe c3 DN400 75; pipe c3 DN500 95"},
        {"  the -80..250 sheet's", "F0S7D820Minus80To250",
         "row 4 c5 170; row 5 c5 120; wall c4-5 DN65 6.3; wall c2 DN150 8; wall c2-4 DN250 12; "
         "pipe c3 DN300 85; pipe c3 DN400 75; pipe c3 DN500 100"},
        // Family 0, sizes 8 and 9.
        {"960 mm -80..250: class 3 falls into DN80 and DN150", "F0S8D960Minus80To250",
         "g1 c3 DN65-DN80 318 254; g1 c3 DN125-DN150 388 368; g2 c3 DN65-DN80 259 249; g3 c3 DN65-DN80 189 179"},
        {"960 mm -80..380: class 2 falls into DN350", "F0S8D960Minus80To380",
         "g1 c2 DN300-DN350 554 518; g2 c2 DN300-DN350 357 339; g3 c2 DN300-DN350 302 283"},
        {"1100 mm -80..250: the distances that fall", "F0S9D1100Minus80To250",
         "g1 c1 DN100-DN125 224 222; g2 c1 DN100-DN125 172 171; g3 c1 DN100-DN125 131 130; "
         "g1 c2 DN350-DN400 610 608; g2 c2 DN350-DN400 385 384; g3 c2 DN350-DN400 330 329; "
         "g1 c3 DN200-DN250 535 521"},
        {"1100 mm -80..380: the distances and the pair that fall", "F0S9D1100Minus80To380",
         "g1 c2 DN250-DN300 551 548; g1 c5 DN350-DN400 986 976; g2 c5 DN350-DN400 728 723; "
         "g3 c5 DN350-DN400 645 641; pipe c5 DN350-DN400 240 210"},
        {"1100 mm: 7.11 in class 1 beside 7.1 at DN125 and DN150", "F0S9D1100Minus80To250 F0S9D1100Minus80To380",
         "wall c1 DN125-DN150 7.11; wall c2-5 DN125-DN150 7.1"},
        {"960 mm -80..380: what differs from the -80..250 sheet", "F0S8D960Minus80To380",
         "row 5 c5 140; wall c2-4 DN200 8.2; wall c2-4 DN250-DN300 12; wall c2-4 DN350 15; wall c3-5 DN80 3.6; "
         "wall c3-4 DN100 3.6"},
        {"  the -80..250 sheet's", "F0S8D960Minus80To250",
         "row 5 c5 150; wall c2-4 DN200-DN250 6.3; wall c2-4 DN300-DN350 10; wall c3-5 DN80 6.3; wall c3-4 DN100 6"},
        {"1100 mm -80..380: what differs from the -80..250 sheet", "F0S9D1100Minus80To380",
         "row 4 c3 130; wall c5 DN200 12.7; wall c5 DN1000 50; wall c3-4 DN200 8.2; wall c1-4 DN400 12; "
         "wall c2-4 DN250 8; wall c2-4 DN300-DN350 10"},
        {"  the -80..250 sheet's", "F0S9D1100Minus80To250",
         "row 4 c3 140; wall c5 DN200 8.2; wall c5 DN1000 40; wall c3-4 DN200 6.3; wall c1-4 DN400 15 15 15 20; "
         "wall c2-4 DN250-DN300 12; wall c2-4 DN350 15"},
        // Family 0, size 14.
        {"1550 mm: the walls both sheets share up to DN150", "F0S14D1550Minus80To250 F0S14D1550Minus80To380",
         "wall c1-5 DN20-DN32 3.2; wall c1-5 DN40-DN50 3.6; wall c1-5 DN65 4.5; wall c1-5 DN80 3.6; "
         "wall c1-4 DN100 3.6; wall c1 DN125-DN150 7.11; wall c2-5 DN125-DN150 7.1"},
        {"  class 5 at DN100", "F0S14D1550Minus80To250", "wall c5 DN100 3.6"},
        {"  6 in the -80..380 sheet", "F0S14D1550Minus80To380", "wall c5 DN100 6"},
        {"1550 mm -80..250: class 2 falls into DN300 and DN600", "F0S14D1550Minus80To250",
         "g1 c2 DN250-DN300 613 560; g2 c2 DN250-DN300 417 390; g3 c2 DN250-DN300 337 311; "
         "g1 c2 DN500-DN600 798 786; g2 c2 DN500-DN600 509 503; g3 c2 DN500-DN600 430 424"},
        {"1550 mm -80..380: class 1 falls into DN600", "F0S14D1550Minus80To380",
         "g1 c1 DN500-DN600 800 746; g2 c1 DN500-DN600 500 473; g3 c1 DN500-DN600 425 398"},
        {"1550 mm -80..380: its smaller class cells and the walls classes 1 to 4 share", "F0S14D1550Minus80To380",
         "row 3 c2 130; row 4 c2 140; row 4 c5 290; wall c1-4 DN300-DN350 10; wall c1-4 DN400 12; wall c1-4 DN500 15"},
        {"  the -80..250 sheet's", "F0S14D1550Minus80To250",
         "row 3 c2 140; row 4 c2 150; row 4 c5 300; wall c1 DN300-DN350 10; wall c1 DN400 12; wall c1 DN500 15"},
    };
    for (const Case& c : cases) {
        // Every sheet named in the case is checked against every stated cell.
        for (const std::string& sheet : detail::Words(c.sheets)) {
            for (const StatedCell& cell : StatedCells(c.numbers)) {
                // The tolerance is half a unit of the last printed digit, so "6.3" accepts a
                // stored value from 6.25 to 6.35, and "664" one from 663.5 to 664.5.
                EXPECT_NEAR(StoredSheets()[sheet][cell.row][cell.column], detail::Number(cell.printed),
                            HalfUnitOfLastDigit(cell.printed))
                    << c.shows << ": " << sheet << " at " << cell.row << ", " << cell.column;
            }
        }
    }
}

// The nine sheets of sizes 2 and 3 in families 1 and 2 take every wall from the nine
// thicknesses the catalogue lists for them; a wall of 7.1 or 10 mm, which other sheets have,
// breaks the rule.
TEST(ConstructionSheetCatalogueTest, SmallShellWallsTakeOnlyTheListedThicknesses) {
    // The nine thicknesses in ascending order. They must equal SmallShellWallThicknesses element
    // by element.
    const std::vector<double> listed = {3.6, 4, 4.5, 5, 6.3, 8, 8.8, 11, 12.5};
    EXPECT_EQ(SmallShellWallThicknesses(), listed);
    std::vector<std::string> nine;
    for (const std::string& name : SheetNamesInBlockOrder()) {
        const SheetKey key = ParseKey(name);
        // The nine come from the keys: family 1 or 2, size 2 or 3, and either the 250 window or
        // the 213 mm shell. In family 1 these are both 213 mm sheets, the 267 and 340 mm -50..250
        // sheets, and the plain and Alt 380 mm -50..250 sheets. In family 2 they are the 213, 267
        // and 340 mm sheets.
        const bool small = key.family != 0 && key.size <= 3;
        if (small && (key.tempHighC == 250 || key.shellDiameterMm == 213)) nine.push_back(name);
    }
    // Compared as vectors, so SmallShellSheets must list the nine in block order.
    EXPECT_EQ(SmallShellSheets(), nine);
    for (const std::string& name : SmallShellSheets()) {
        SCOPED_TRACE(name);
        const SheetKey& key = StoredSheets().Key(name);
        const ConstructionSheet& sheet = StoredSheets()[name];
        int walls = 0;
        // Only filled wall cells of classes 2 to kDesignClasses are counted and checked against
        // the list.
        for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) {
            for (int c = 2; c <= kDesignClasses; ++c) {
                if (!IsFilledWallCell(key, row, WallThicknessColumn(c))) continue;
                ++walls;
                const double wall = sheet[row][WallThicknessColumn(c)];
                // The wall is searched for exactly in the list, so a thickness that merely rounds
                // to a listed one fails.
                EXPECT_NE(std::find(listed.begin(), listed.end(), wall), listed.end()) << wall << " mm at row " << row;
            }
        }
        // Four filled walls per pipe size are expected, from index 0 up to the last wall size of
        // the shell's diameter.
        EXPECT_EQ(walls, 4 * (LastWallPipeSize(key.shellDiameterMm) + 1));
        // WallsFromList states the same rule as a relation, which must find no violation in the
        // stored sheets.
        const Relation rule = WallsFromList(name, listed);
        EXPECT_EQ(rule.violation(StoredSheets()), 0);
        for (double other : {7.1, 10.0}) {
            // Each wrong thickness goes into a copy of the book, so the shared stored sheets are
            // not changed.
            SheetBook changed = StoredSheets();
            // The class-3 wall at DN50 is overwritten, and the rule must count exactly that one
            // cell.
            changed.sheets[name][kFirstPipeRow + Dn(50)][WallThicknessColumn(3)] = other;
            EXPECT_EQ(rule.violation(changed), 1) << "a wall of " << other << " mm";
        }
    }
}

// Where the catalogue's cells break a general rule they stand as given
// (tools/construction/CATALOGUE_EXCEPTIONS.md): class-2 value pairs that stop before the last
// pipe size, and odd wall thicknesses.
TEST(ConstructionSheetCatalogueTest, CatalogueCellsThatOverruleAGeneralRule) {
    struct Case {
        const char* shows;
        const char* sheet;
        double row, column;
        double value;
    };
    const Case cases[] = {
        {"490 mm class 2 pairs end at DN250", "F0S4D490Minus80To380", 25, 20, 45},
        {"  and read 0 at DN300", "F0S4D490Minus80To380", 26, 20, 0},
        {"  and at DN350, the last size", "F0S4D490Minus80To380", 48, 5, 0},
        {"640 mm class 2 pair at DN200", "F0S5D640Minus80To380", 24, 20, 45},
        {"  and none at DN250", "F0S5D640Minus80To380", 25, 20, 0},
        {"820 mm class 2 pair at DN200", "F0S7D820Minus80To250", 45, 5, 5},
        {"  none between DN200 and DN500", "F0S7D820Minus80To250", 27, 20, 0},
        {"  and one at DN500", "F0S7D820Minus80To250", 29, 20, 45},
        {"7.11 mm beside 7.1 mm at DN125", "F0S9D1100Minus80To250", 22, 14, 7.11},
        {"7.1 mm in class 2 at DN125", "F0S9D1100Minus80To250", 22, 15, 7.1},
        {"7.11 mm at DN150 of size 14", "F0S14D1550Minus80To380", 23, 14, 7.11},
        {"4.6 mm in class 3 at DN20", "F1S5D590Minus50To250Alt", 14, 16, 4.6},
        {"4.6 mm in class 3 at DN25", "F1S5D590Minus50To250", 15, 16, 4.6},
        {"3.6 mm at DN100 between 6.3 mm walls", "F1S4D490Minus50To250", 21, 15, 3.6},
        {"  DN80", "F1S4D490Minus50To250", 20, 15, 6.3},
        {"  DN125", "F1S4D490Minus50To250", 22, 15, 6.3},
    };
    for (const Case& c : cases) {
        // Read through the sheet function, so each exception is checked at the value a lookup
        // returns.
        EXPECT_EQ(SheetNamed(c.sheet)(c.row, c.column), c.value) << c.shows << " (" << c.sheet << ")";
    }
}

// The selector over the 53 sheets: the last block that fits decides, both window ends are
// inclusive, and a key no block fits gives the empty cell.
TEST(ConstructionSheetCatalogueTest, SelectorCasesOfTheCatalogue) {
    struct Case {
        const char* shows;
        double size, family, designMin, designMax, diameter, row, column;
        double value;  // < 0: the empty cell
    };
    // -1 marks an expected empty cell. No stated value in the table is negative, so the marker
    // cannot be confused with one.
    constexpr double kEmpty = -1;
    // The two family-1 blocks for 1550 mm have windows -20..250 and -12..380. A request from -20
    // to 300 fits neither. One from -15 to 200 fits only the first, because -15 lies below -12.
    // One from -12 to 200 fits both, and the later block wins.
    const Case cases[] = {
        {"213 mm: block 1 after block 0", 2, 1, -50, 150, 213, 38, 11, 78},
        {"213 mm: up to 300 only block 1", 2, 1, -50, 300, 213, 38, 11, 78},
        {"213 mm: above 380", 2, 1, -50, 381, 213, 38, 11, kEmpty},
        {"213 mm: below -50", 2, 1, -51, 150, 213, 38, 11, kEmpty},
        {"family 2, 267 mm, group 3 class 3", 2, 2, -50, 250, 267, 40, 21, 91},
        {"family 2, 267 mm, group 3 class 4", 2, 2, -50, 250, 267, 40, 22, 92},
        {"family 2 ends at 250", 2, 2, -50, 251, 267, 40, 21, kEmpty},
        {"family 2 has no 380 mm shell of size 3", 3, 2, -50, 150, 380, 1, 5, kEmpty},
        {"380 mm: block 8 after blocks 6 and 7", 3, 1, -50, 150, 380, 41, 10, 127},
        {"267 mm: block 3 after block 2", 2, 1, -50, 150, 267, 5, 6, 30},
        {"490 mm: block 10 after block 9", 4, 1, -50, 150, 490, 1, 5, 15},
        {"730 mm: block 20 after blocks 13 and 19", 6, 1, -50, 150, 730, 5, 5, 80},
        {"730 mm: above 380", 6, 1, -50, 400, 730, 5, 5, kEmpty},
        {"730 mm: below -50", 6, 1, -60, 150, 730, 5, 5, kEmpty},
        {"820 mm: block 22 decides", 7, 1, -50, 250, 820, 1, 5, 15},
        {"960 mm: block 24 decides", 8, 1, -50, 250, 960, 1, 6, 20},
        {"1100 mm: block 26 decides", 9, 1, -50, 250, 1100, 1, 4, 15},
        {"1550 mm from -20: block 27 alone", 14, 1, -20, 200, 1550, 1, 8, 60},
        {"1550 mm from -15: block 27 alone", 14, 1, -15, 200, 1550, 1, 8, 60},
        {"1550 mm from -12: block 28 after 27", 14, 1, -12, 200, 1550, 1, 8, 100},
        {"1550 mm to 300: block 28 alone", 14, 1, -12, 300, 1550, 1, 8, 100},
        {"1550 mm from -20 to 300: no block", 14, 1, -20, 300, 1550, 1, 8, kEmpty},
        {"family 0, 213 mm: block 30", 2, 0, -80, 250, 213, 1, 8, 15},
        {"family 0, 267 mm: block 32", 2, 0, -80, 250, 267, 6, 6, 25},
        {"family 0, 340 mm: block 34", 3, 0, -80, 250, 340, 1, 7, 15},
        {"family 0, 380 mm: block 36", 3, 0, -80, 250, 380, 4, 8, 100},
        {"family 0, 590 mm: block 40 after 39", 5, 0, -80, 250, 590, 42, 10, 228},
        {"family 0, 590 mm to 380", 5, 0, -80, 380, 590, 42, 10, 228},
        {"family 0, 590 mm below -80", 5, 0, -81, 380, 590, 42, 10, kEmpty},
        {"family 0, 490 mm: block 38 after 37", 4, 0, -80, 250, 490, 42, 10, 234},
        {"family 0, 640 mm: block 42 after 41", 5, 0, -50, 150, 640, 42, 10, 252},
        {"family 0 has no 600 mm shell", 5, 0, -80, 250, 600, 42, 10, kEmpty},
        {"family 0, 730 mm: block 44", 6, 0, -80, 250, 730, 1, 5, 15},
        {"family 0, 730 mm: block 44, row 4", 6, 0, -80, 250, 730, 4, 8, 140},
        {"family 0, 730 mm to 380", 6, 0, -80, 380, 730, 1, 5, 15},
        {"family 0, 730 mm above 380", 6, 0, -80, 381, 730, 1, 5, kEmpty},
        {"family 0, size 6 has no 820 mm shell", 6, 0, -80, 250, 820, 1, 5, kEmpty},
        {"family 0, 820 mm: block 46", 7, 0, -80, 250, 820, 3, 5, 100},
        {"family 0, 820 mm: block 46, row 4", 7, 0, -80, 250, 820, 4, 8, 160},
        {"family 0, 960 mm: block 48", 8, 0, -80, 250, 960, 1, 6, 20},
        {"family 0, 1100 mm: block 50", 9, 0, -80, 250, 1100, 1, 4, 15},
        {"family 0, 1550 mm: block 52", 14, 0, -80, 250, 1550, 2, 6, 48},
        {"family 0, 1550 mm to 380", 14, 0, -80, 380, 1550, 2, 6, 48},
        {"family 2, 490 mm", 4, 2, -50, 250, 490, 1, 8, 20},
        {"family 2, 960 mm", 8, 2, -50, 250, 960, 1, 8, 30},
        {"family 1, 640 mm: block 18 after 12 and 17", 5, 1, -50, 250, 640, 3, 6, 100},
    };
    for (const Case& c : cases) {
        const ValueCell value = ConstructionValue(c.size, c.family, c.designMin, c.designMax, c.diameter, c.row, c.column);
        // An expected empty cell must come back empty, not as the number 0.
        if (c.value == kEmpty) {
            EXPECT_TRUE(value.IsEmpty()) << c.shows;
        } else {
            // ASSERT first, since Num on a cell that is not a number would raise instead of
            // reporting the case.
            ASSERT_TRUE(value.IsNumber()) << c.shows;
            EXPECT_EQ(Num(value), c.value) << c.shows;
        }
    }
    // A row out of range fails in the first sheet that fits (block 13, the Alt sheet).
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ConstructionValue(6, 1, -50, 150, 730, 54, 5); });
}

}  // namespace
}  // namespace dravomant

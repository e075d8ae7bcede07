// The 60 construction sheets against their catalogue: every catalogue cell of
// tools/construction/sheet_catalogue.txt stands in its sheet exactly, and the stored sheets keep
// every relation of tools/construction/sheet_relation_list.h. Then the walls of the small shells,
// the catalogue's cases of the sheet selector and single cells of the sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

SheetFunction SheetNamed(const std::string& name) {
    const std::vector<std::string>& names = SheetNamesInBlockOrder();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return kSheetFunctions[i];
    }
    ADD_FAILURE() << "no sheet " << name;
    return nullptr;
}

// Every stored sheet, read cell by cell through its sheet function.
const SheetBook& StoredSheets() {
    static const SheetBook book = [] {
        SheetBook b;
        for (const std::string& name : SheetNamesInBlockOrder()) {
            const SheetFunction sheet = SheetNamed(name);
            ConstructionSheet cells{};
            for (int row = 0; row < kSheetRows; ++row) {
                for (int column = 0; column < kSheetColumns; ++column) cells[row][column] = sheet(row, column);
            }
            b.sheets[name] = cells;
            b.keys[name] = ParseKey(name);
        }
        return b;
    }();
    return book;
}

const std::vector<CatalogueSheet>& Catalogue() {
    static const std::vector<CatalogueSheet> sheets =
        ReadCatalogue(std::string(DRAVOMANT_SOURCE_DIR) + "/tools/construction/sheet_catalogue.txt");
    return sheets;
}

TEST(ConstructionSheetCatalogueTest, EveryCatalogueCellStandsInItsSheet) {
    ASSERT_EQ(Catalogue().size(), 53u) << "the 53 sheets beside the seven of the plate count";
    for (const CatalogueSheet& given : Catalogue()) {
        SCOPED_TRACE(given.name);
        const ConstructionSheet& stored = StoredSheets()[given.name];
        int cells = 0;
        for (int row = 0; row < kSheetRows; ++row) {
            for (int column = 0; column < kSheetColumns; ++column) {
                if (!given.given[row][column]) continue;
                ++cells;
                EXPECT_EQ(stored[row][column], given.value[row][column]) << "cell " << row << ", " << column;
            }
        }
        // Class rows in full, and at least one row of distances.
        EXPECT_GE(cells, 35 + 15);
    }
}

TEST(ConstructionSheetCatalogueTest, EveryRelationOfTheCatalogueHolds) {
    std::vector<Relation> relations = CatalogueRelations(Catalogue());
    for (Relation& relation : DistinctSheetRelations()) relations.push_back(std::move(relation));
    EXPECT_GT(relations.size(), 500u);
    for (const Relation& relation : relations) {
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
    EXPECT_EQ(sheet(2.5, 5), sheet(2, 5)) << "2.5 reads row 2";
    EXPECT_EQ(sheet(3.5, 8), sheet(4, 8)) << "3.5 reads row 4";
    EXPECT_NE(sheet(3, 8), sheet(4, 8));
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(54, 0); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(0, 26); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [&] { sheet(-1, 0); });
}

// The nine sheets of sizes 2 and 3 in families 1 and 2 take every wall from the nine
// thicknesses the catalogue lists for them; a wall of 7.1 or 10 mm, which other sheets have,
// breaks the rule.
TEST(ConstructionSheetCatalogueTest, SmallShellWallsTakeOnlyTheListedThicknesses) {
    const std::vector<double> listed = {3.6, 4, 4.5, 5, 6.3, 8, 8.8, 11, 12.5};
    EXPECT_EQ(SmallShellWallThicknesses(), listed);
    std::vector<std::string> nine;
    for (const std::string& name : SheetNamesInBlockOrder()) {
        const SheetKey key = ParseKey(name);
        if (key.family != 0 && key.size <= 3 && (key.tempHighC == 250 || key.shellDiameterMm == 213)) nine.push_back(name);
    }
    EXPECT_EQ(SmallShellSheets(), nine);
    for (const std::string& name : SmallShellSheets()) {
        SCOPED_TRACE(name);
        const SheetKey& key = StoredSheets().Key(name);
        const ConstructionSheet& sheet = StoredSheets()[name];
        int walls = 0;
        for (int row = kFirstPipeRow; row <= kLastPipeRow; ++row) {
            for (int c = 2; c <= kDesignClasses; ++c) {
                if (!IsFilledWallCell(key, row, WallThicknessColumn(c))) continue;
                ++walls;
                const double wall = sheet[row][WallThicknessColumn(c)];
                EXPECT_NE(std::find(listed.begin(), listed.end(), wall), listed.end()) << wall << " mm at row " << row;
            }
        }
        EXPECT_EQ(walls, 4 * (LastWallPipeSize(key.shellDiameterMm) + 1));
        const Relation rule = WallsFromList(name, listed);
        EXPECT_EQ(rule.violation(StoredSheets()), 0);
        for (double other : {7.1, 10.0}) {
            SheetBook changed = StoredSheets();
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
    constexpr double kEmpty = -1;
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
        if (c.value == kEmpty) {
            EXPECT_TRUE(value.IsEmpty()) << c.shows;
        } else {
            ASSERT_TRUE(value.IsNumber()) << c.shows;
            EXPECT_EQ(Num(value), c.value) << c.shows;
        }
    }
    // A row out of range fails in the first sheet that fits (block 13, the Alt sheet).
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { ConstructionValue(6, 1, -50, 150, 730, 54, 5); });
}

}  // namespace
}  // namespace dravomant

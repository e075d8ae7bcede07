// The superheated-vapour grids, the locate step and the five property tables: worked examples
// of the catalogue, the look-up contract (fallback below the grid, block choice by medium code)
// and the two mends (a failed locate clears the position; a failed viscosity interpolation
// raises).
#include "properties/refrigerants/superheat_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "properties/medium.h"
#include "properties/refrigerants/superheat_state_tables.h"
#include "properties/refrigerants/superheat_table.h"
#include "properties/data/superheat_tables_data.h"
#include "properties/refrigerants/superheat_transport_tables.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

// The grid position the locate steps of a test leave and its table look-ups read.
SuperheatGridPos& GridPos() {
    // A single position for the whole test binary, shared by the locate step and the property
    // tables. SetUp clears it before every test, so no test reads a position that another test
    // left behind.
    static SuperheatGridPos pos;
    return pos;
}

using PropertyFunction = ValueCell (*)(const ValueCell&, const ValueCell&, std::int16_t, const SuperheatGridPos&);

// Fixture that resets the run state and the grid position before each test.
class SuperheatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRun();
        GridPos() = {};
    }

    // Writes a fractional position directly, bypassing the locate step, so the tables can be
    // probed at any row and column. Positions count from 2 at the first grid row and at the first
    // column.
    static void PlaceAt(double row, double column) {
        GridPos().row = row;
        GridPos().column = column;
    }
    static double Row() { return Num(GridPos().row); }
    static double Column() { return Num(GridPos().column); }
    // The saturation temperature goes in the first argument, which the tables read for their
    // saturated-vapour fallback. The vapour temperature is passed as 0, since
    // VapourTemperatureArgumentIsNeverRead shows the tables ignore it.
    static double At(PropertyFunction f, std::int16_t medium, double row, double column, double tsat = 0) {
        PlaceAt(row, column);
        return Num(f(tsat, 0.0, medium, GridPos()));
    }
};

// Same scheme as the saturation helper: returns the raised kind, or records a failure and returns
// FileError, which no caller expects.
ErrorKind ErrorOf(PropertyFunction f, std::int16_t medium) {
    try {
        f(0.0, 0.0, medium, GridPos());
    } catch (const RunTimeError& error) {
        return error.Kind();
    }
    ADD_FAILURE() << "no run-time error for medium " << medium;
    return ErrorKind::FileError;
}

// ---------------------------------------------------------------- grid and locate step

TEST_F(SuperheatTest, GridOfTheDataIsTheCatalogueGrid) {
    // The grid the locate step uses must equal the grid stored with the data, block by block, for
    // refrigerants 1 to 23.
    for (std::size_t n = 0; n < 23; ++n) {
        EXPECT_EQ(SuperheatGridBlocks[n], SuperheatDataGrid[n]) << "refrigerant " << n + 1;
    }
    // Ammonia, 40 °C: 40, 60, ..., 160; water at 1 bar: the fixed columns.
    const std::array<double, 7> ammonia40 = {40, 60, 80, 100, 120, 140, 160};
    // Index [0][10] is ammonia's 40 °C row; row positions run two above the array index, so this
    // is row 12.
    EXPECT_EQ(SuperheatGridBlocks[0][10], ammonia40);
    const std::array<double, 7> water1Bar = {99.63, 100, 150, 200, 250, 300, 400};
    // Water's row index 2, position 4, starts at its saturation temperature of 99.63 °C. Its
    // columns are fixed temperatures rather than steps above saturation, as the next test shows.
    EXPECT_EQ(SuperheatGridBlocks[3][2], water1Bar);
}

TEST_F(SuperheatTest, LocateGivesTheCataloguePositions) {
    struct Case {
        const char* shows;
        std::int16_t medium;
        double tsat, t, row, column;
    };
    // Positions count from 2 for both row and column. Ammonia at tsat 35 lies halfway between the
    // 30 °C row 11 and the 40 °C row 12, giving 11.5. There the columns run 35, 55, 75, ..., so t
    // = 70 sits 15/20 past 55 (column 3), giving 3.75. Below the first row the spacing carries on:
    // tsat -65 gives row 1.5, and t = 0 lies 5/20 past column 5 at -5, giving 5.25.
    const Case cases[] = {
        {"ammonia between rows 30 and 40 °C", 1, 35, 70, 11.5, 3.75},
        {"a saturation temperature of a row gives that row", 1, 0, 20, 8, 3},
        {"the first row's temperature gives row 2", 1, -60, -60, 2, 2},
        {"below the first row the row position is below 2", 1, -65, 0, 1.5, 5.25},
        {"below saturation the column position is below 2", 1, 35, 20, 11.5, 1.25},
        {"beyond the last row and column the position extrapolates", 1, 90, 250, 17, 10},
        {"R723 at 60 °C, the first of its three equal rows", 14, 60, 100, 14, 4},
        {"n-butane between 120 and 140 °C", 22, 130, 200, 15.5, 5.5},
        {"the lowest state of R14", 13, -140, -140, 2, 2},
        {"the highest state of water", 4, 295.06, 550, 16, 8},
        {"medium 0 on the grid of medium 1", 0, 35, 70, 11.5, 3.75},
        {"media above 23 on the grid of medium 13", 267, -140, -140, 2, 2},
    };
    for (const auto& c : cases) {
        // On success the locate step returns an empty cell and leaves its result only in the
        // position.
        EXPECT_TRUE(LocateSuperheatPoint(c.tsat, c.t, c.medium, GridPos()).IsEmpty()) << c.shows;
        EXPECT_NEAR(Row(), c.row, 1e-12) << c.shows;
        EXPECT_NEAR(Column(), c.column, 1e-12) << c.shows;
    }
}

TEST_F(SuperheatTest, WaterColumnsAreNoFixedOffsetFromSaturation) {
    LocateSuperheatPoint(100.0, 120.0, 4, GridPos());
    // 100 °C lies 0.37 K into water's 20.6 K step from 99.63 to 120.23 °C, so the row is 4 +
    // 0.37/20.6.
    EXPECT_NEAR(Row(), 4 + 0.37 / 20.6, 1e-12);
    EXPECT_NEAR(Column(), 3.375, 1e-3);
}

TEST_F(SuperheatTest, FailedLocateClearsThePositionSoThatTablesFallBack) {
    // Places a valid position first, row 10 for R723 at 20 °C, so the test can see the failure
    // clear it.
    LocateSuperheatPoint(20.0, 60.0, 14, GridPos());
    ASSERT_EQ(Row(), 10);
    // Above 60 °C the search brackets R723's equal rows 15 and 16: the locate fails.
    EXPECT_EQ(Num(LocateSuperheatPoint(70.0, 100.0, 14, GridPos())), 0);
    EXPECT_TRUE(GridPos().row.IsEmpty());
    EXPECT_TRUE(GridPos().column.IsEmpty());
    // With the position cleared, the specific-heat table answers with the saturated vapour at 70
    // °C.
    EXPECT_EQ(Num(SuperheatSpecificHeat(70.0, 100.0, 14, GridPos())), Num(SaturatedVapourSpecificHeat(70.0, 14)));
    // A temperature that is no number fails the same way.
    LocateSuperheatPoint(20.0, 60.0, 1, GridPos());
    // A saturation temperature given as text fails the same way and clears the position.
    EXPECT_EQ(Num(LocateSuperheatPoint("warm", 60.0, 1, GridPos())), 0);
    EXPECT_TRUE(GridPos().row.IsEmpty());
}

TEST_F(SuperheatTest, MediumNoGridServesFailsBeforeLocating) {
    // Leaves the position at 11.5, 3.75, so the test can see that the failing calls below do not
    // touch it.
    LocateSuperheatPoint(35.0, 70.0, 1, GridPos());
    for (std::int16_t medium : {-1, 268}) {
        EXPECT_THROW(LocateSuperheatPoint(0.0, 40.0, medium, GridPos()), RunTimeError) << medium;
        // The position is unchanged, so the medium check throws before anything is written.
        EXPECT_EQ(Row(), 11.5);
        EXPECT_EQ(Column(), 3.75);
    }
}

TEST_F(SuperheatTest, BlockIndexFollowsTheJumpRule) {
    // Codes 1 to 12 map to blocks 0 to 11 of the first half; 0 and 13 fall back to block 0.
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media1To12, 12), 11);
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media1To12, 0), 0);
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media1To12, 13), 0);  // past the half: its first block
    // The second half maps 13 to 23 onto blocks 12 to 22, sends 12, 201 and 267 to block 12, and
    // raises for 268 and -1.
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media13To23, 23), 22);
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media13To23, 12), 12);
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media13To23, 201), 12);
    EXPECT_EQ(SuperheatBlockIndex(SuperheatHalf::Media13To23, 267), 12);
    EXPECT_THROW(SuperheatBlockIndex(SuperheatHalf::Media13To23, 268), RunTimeError);
    EXPECT_THROW(SuperheatBlockIndex(SuperheatHalf::Media1To12, -1), RunTimeError);
}

// ---------------------------------------------------------------- property tables

struct Example {
    // One catalogue example: the table function, the medium, a position placed with PlaceAt, and
    // the value expected there.
    const char* shows;
    PropertyFunction function;
    std::int16_t medium;
    double row, column, expected;
};

TEST_F(SuperheatTest, CatalogueExamplesOfTheFiveTables) {
    // Positions between cells are interpolated bilinearly, so 2.5 gives the mean of two
    // neighbouring cells and 2.5, 2.5 the mean of four. Positions past row 16 or column 8 carry
    // the last step on. Viscosity is interpolated on its logarithm: the four-cell example averages
    // four ln values and then takes the exponential.
    const Example examples[] = {
        {"density, ammonia first cell", SuperheatDensity, 1, 2, 2, 0.213},
        {"density, ammonia last cell", SuperheatDensity, 1, 16, 8, 19.488},
        {"density between rows", SuperheatDensity, 1, 2.5, 2, 0.297},
        {"density between columns", SuperheatDensity, 1, 2, 2.5, 0.2035},
        {"density between four cells", SuperheatDensity, 1, 2.5, 2.5, 0.28375},
        {"density past row 16", SuperheatDensity, 1, 17, 2, 41.369},
        {"density past column 8", SuperheatDensity, 1, 2, 9, 0.127},
        {"density of a bubble-pressure blend rises into column 3", SuperheatDensity, 17, 2, 2.5, 0.2435},
        {"specific heat, R22 first cell", SuperheatSpecificHeat, 2, 2, 2, 564},
        {"specific heat, R22 row 2 column 8", SuperheatSpecificHeat, 2, 2, 8, 693},
        {"specific heat between rows", SuperheatSpecificHeat, 2, 2.5, 2, 574.5},
        {"specific heat between four cells", SuperheatSpecificHeat, 2, 3.25, 4.5, 635.25},
        {"specific heat past column 8", SuperheatSpecificHeat, 2, 16, 8.5, 927.5},
        {"specific heat past row 16", SuperheatSpecificHeat, 13, 17, 8, 800},
        {"enthalpy between four cells", SuperheatEnthalpy, 1, 8.5, 3.5, 1687.5},
        {"enthalpy, ammonia first cell", SuperheatEnthalpy, 1, 2, 2, 1517},
        {"enthalpy, ammonia last cell", SuperheatEnthalpy, 1, 16, 8, 2020},
        {"enthalpy past column 8", SuperheatEnthalpy, 1, 8, 9, 1938},
        {"conductivity, ammonia first cell", SuperheatConductivity, 1, 2, 2, 0.0199},
        {"conductivity between rows", SuperheatConductivity, 1, 2.5, 2, 0.02005},
        {"conductivity between columns", SuperheatConductivity, 1, 2, 2.5, 0.02025},
        {"conductivity between four cells", SuperheatConductivity, 1, 9.25, 4.75, 0.02999375},
        {"conductivity, ammonia last cell", SuperheatConductivity, 1, 16, 8, 0.0524},
        {"conductivity past row 16", SuperheatConductivity, 1, 17, 8, 0.0548},
        {"conductivity past column 8", SuperheatConductivity, 1, 16, 9, 0.0553},
        {"conductivity past both", SuperheatConductivity, 1, 17, 9, 0.0577},
        {"water conductivity is constant along a row", SuperheatConductivity, 4, 5.5, 6.3, 0.0284},
        {"R14 conductivity, first cell", SuperheatConductivity, 13, 2, 2, 0.0047},
        {"R14 conductivity, last cell", SuperheatConductivity, 13, 16, 8, 0.0188},
        {"R14 conductivity past column 8", SuperheatConductivity, 13, 16, 9, 0.0204},
        {"R14 conductivity between four cells", SuperheatConductivity, 13, 2.5, 2.5, 0.005475},
        {"R14 conductivity past row 16", SuperheatConductivity, 13, 17, 8, 0.0192},
        {"propylene conductivity falls as superheat begins", SuperheatConductivity, 15, 16, 2.5, 0.05215},
        {"viscosity, ammonia first cell", SuperheatViscosity, 1, 2, 2, std::exp(-11.828147)},
        {"viscosity, ammonia last cell", SuperheatViscosity, 1, 16, 8, std::exp(-10.985722)},
        {"viscosity in the logarithm between four cells", SuperheatViscosity, 1, 2.5, 3.5,
         std::exp((-11.749014 - 11.670366 - 11.710998 - 11.63268) / 4)},
        {"viscosity, R14 first cell", SuperheatViscosity, 13, 2, 2, std::exp(-11.747177)},
        {"viscosity, R14 last cell", SuperheatViscosity, 13, 16, 8, std::exp(-10.81329)},
        {"viscosity, propane saturated at 60 °C", SuperheatViscosity, 7, 14, 2, std::exp(-11.509533)},
        {"viscosity, R723 halfway to its own row 16", SuperheatViscosity, 14, 15.5, 2,
         std::exp((-11.338132 - 10.874896) / 2)},
    };
    // The tolerance is relative: 1e-12 of the expected value.
    for (const auto& e : examples) {
        EXPECT_NEAR(At(e.function, e.medium, e.row, e.column), e.expected, std::abs(e.expected) * 1e-12) << e.shows;
    }
}

TEST_F(SuperheatTest, EqualRowsAndRepeatedCellsReadAsOne) {
    // Medium 5's rows 2 to 4 hold equal values in column 2, so any row between them reads the
    // same.
    for (double row : {2.0, 3.0, 3.6, 4.0}) {
        EXPECT_DOUBLE_EQ(At(SuperheatDensity, 5, row, 2), 17.925) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 5, row, 2), 952) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatViscosity, 5, row, 2), std::exp(-11.390063)) << row;
    }
    // R723's rows 14 to 16 are equal. Rows between them, and row 17 extrapolated from an unchanged
    // last step, all give row 14's values.
    for (double row : {14.0, 15.0, 15.5, 16.0, 17.0}) {
        EXPECT_DOUBLE_EQ(At(SuperheatDensity, 14, row, 5.3), At(SuperheatDensity, 14, 14, 5.3)) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 14, row, 7.1), 2657) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatEnthalpy, 14, row, 6), At(SuperheatEnthalpy, 14, 14, 6)) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatConductivity, 14, row, 8), 0.08) << row;
    }
    // Rows 15 and 16 of media 6, 10 and 11 repeat the same cell in column 2, so row 15.4 reads
    // that value too.
    for (double row : {15.0, 15.4, 16.0}) {
        EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 6, row, 2), 12522) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 10, row, 2), 44633) << row;
        EXPECT_DOUBLE_EQ(At(SuperheatViscosity, 11, row, 2), std::exp(-10.54664)) << row;
    }
    // R723's specific heat is one value per row; its enthalpy steps by 20 K times it.
    EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 14, 2, 7.5), 1672);
    EXPECT_NEAR(At(SuperheatEnthalpy, 14, 2, 4), 1095.18, 1e-9);
}

TEST_F(SuperheatTest, BelowRowOrColumnTwoTheSaturatedVapourAnswers) {
    struct Fallback {
        PropertyFunction function;
        // The saturated-vapour counterpart, expressed in the units of the table.
        double (*saturated)(double tsat, std::int16_t medium);
    };
    // Density is taken as 1 over the saturated specific volume, and enthalpy as the saturated
    // enthalpy divided by 1000, to match the tables' units.
    const Fallback fallbacks[] = {
        {SuperheatDensity, [](double t, std::int16_t m) { return 1 / Num(SaturatedVapourSpecificVolume(t, m)); }},
        {SuperheatSpecificHeat, [](double t, std::int16_t m) { return Num(SaturatedVapourSpecificHeat(t, m)); }},
        {SuperheatEnthalpy, [](double t, std::int16_t m) { return Num(SaturatedVapourEnthalpy(t, m)) / 1000; }},
        {SuperheatViscosity, [](double t, std::int16_t m) { return Num(SaturatedVapourViscosity(t, m)); }},
        {SuperheatConductivity, [](double t, std::int16_t m) { return Num(SaturatedVapourConductivity(t, m)); }},
    };
    for (const auto& f : fallbacks) {
        for (std::int16_t medium : {1, 6, 13, 23}) {
            const double saturated = f.saturated(-12.5, medium);
            // A row below 2 falls back even though column 5 lies inside the grid.
            EXPECT_DOUBLE_EQ(At(f.function, medium, 1.99, 5, -12.5), saturated) << medium;
            // Likewise, a column below 2 falls back even though row 9 lies inside the grid.
            EXPECT_DOUBLE_EQ(At(f.function, medium, 9, 1.5, -12.5), saturated) << medium;
            GridPos() = {};  // no locate yet: the position is empty
            // An empty position falls back too, whatever the vapour temperature (300 here).
            EXPECT_DOUBLE_EQ(Num(f.function(-12.5, 300.0, medium, GridPos())), saturated) << medium;
        }
    }
    // At exactly 2 the table answers: R17's saturated column meets its table at -90 °C.
    EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 17, 2, 2, -90), 614);
    // Just below column 2 the saturated specific heat also gives 614, so the two sides join at -90
    // °C.
    EXPECT_DOUBLE_EQ(At(SuperheatSpecificHeat, 17, 2, 1.999, -90), 614);
    // Where column 2 is data of its own, the two sides need not meet (R404A at -60 °C).
    EXPECT_DOUBLE_EQ(At(SuperheatConductivity, 6, 2, 2, -60), 0.0092);
    EXPECT_EQ(At(SuperheatConductivity, 6, 2, 1.999, -60), 0.007) << "the published k'' at -60 °C, stored as given";
    // For media 15 to 23 conductivity column 2 is the saturated value itself.
    EXPECT_DOUBLE_EQ(At(SuperheatConductivity, 23, 2, 2, -80), Num(SaturatedVapourConductivity(-80.0, 23)));
}

TEST_F(SuperheatTest, VapourTemperatureArgumentIsNeverRead) {
    PlaceAt(7.3, 4.6);
    for (PropertyFunction f :
         {SuperheatDensity, SuperheatSpecificHeat, SuperheatEnthalpy, SuperheatViscosity, SuperheatConductivity}) {
        // Vapour temperatures of 10 and 150 °C at one placed position give the same value from
        // each table.
        EXPECT_EQ(Num(f(0.0, 10.0, 9, GridPos())), Num(f(0.0, 150.0, 9, GridPos())));
    }
}

TEST_F(SuperheatTest, MediumCodesChooseHalfAndBlock) {
    // Position 4, 4 lies inside the grid, so the table blocks answer rather than the fallback.
    PlaceAt(4, 4);
    for (PropertyFunction f :
         {SuperheatDensity, SuperheatSpecificHeat, SuperheatEnthalpy, SuperheatViscosity, SuperheatConductivity}) {
        // Code 0 reads medium 1's block.
        EXPECT_EQ(Num(f(0.0, 0.0, 0, GridPos())), Num(f(0.0, 0.0, 1, GridPos())));
        // Codes 24, 201, 202 and 267 all read medium 13's block.
        for (std::int16_t code : {24, 201, 202, 267}) EXPECT_EQ(Num(f(0.0, 0.0, code, GridPos())), Num(f(0.0, 0.0, 13, GridPos())));
        // Codes 12 and 13 give different values, so the boundary between the halves lies between
        // them.
        EXPECT_NE(Num(f(0.0, 0.0, 12, GridPos())), Num(f(0.0, 0.0, 13, GridPos())));
        // Codes -1 and 268 raise InvalidArgument from every table.
        EXPECT_EQ(ErrorOf(f, -1), ErrorKind::InvalidArgument);
        EXPECT_EQ(ErrorOf(f, 268), ErrorKind::InvalidArgument);
    }
    // Code 13 handed straight to the first half reads medium 1's block.
    EXPECT_EQ(Num(SuperheatViscosity1To12(0.0, 0.0, 13, GridPos())), Num(SuperheatViscosity(0.0, 0.0, 1, GridPos())));
    EXPECT_EQ(Num(SuperheatDensity13To23(0.0, 0.0, 12, GridPos())), Num(SuperheatDensity(0.0, 0.0, 13, GridPos())));
    // Below the grid every code goes to the saturated-vapour functions: 201 has no value there,
    // and a negative code fails in the saturation tables.
    PlaceAt(1, 1);
    EXPECT_TRUE(SuperheatConductivity(0.0, 0.0, 201, GridPos()).IsEmpty());
    EXPECT_THROW(SuperheatConductivity(0.0, 0.0, -1, GridPos()), RunTimeError);
}

TEST_F(SuperheatTest, FailedViscosityInterpolationRaisesInsteadOfOnePascalSecond) {
    // A position so far out that the bilinear arithmetic overflows: the kernel gives up.
    const double far = std::numeric_limits<double>::max();
    PlaceAt(far, far);
    try {
        SuperheatViscosity(0.0, 0.0, 3, GridPos());
        ADD_FAILURE() << "no run-time error";
    } catch (const RunTimeError& error) {
        // The viscosity table raises Overflow rather than returning the kernel's result.
        EXPECT_EQ(error.Kind(), ErrorKind::Overflow);
    }
    // The conductivity keeps the kernel's answer, the whole number 0.
    EXPECT_EQ(At(SuperheatConductivity, 3, far, far), 0);
    // A logarithm extrapolated past the range of a double fails as well.
    EXPECT_THROW(At(SuperheatViscosity, 3, 1e6, 4), RunTimeError);
}

}  // namespace
}  // namespace dravomant

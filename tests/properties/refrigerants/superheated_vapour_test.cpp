// The superheated-vapour property entry that the condenser's desuperheating zone calls: kind
// selection, the state each kind is read at, the medium it writes, and failures as empty cells.
#include "properties/refrigerants/superheated_vapour.h"

#include <gtest/gtest.h>

#include "properties/medium.h"
#include "properties/refrigerants/superheat_grid.h"
#include "properties/refrigerants/superheat_state_tables.h"
#include "properties/refrigerants/superheat_transport_tables.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

// The grid position the locate steps of a test leave and its table look-ups read.
SuperheatGridPos& GridPos() {
    static SuperheatGridPos pos;
    return pos;
}

using PropertyFunction = ValueCell (*)(const ValueCell&, const ValueCell&, std::int16_t, const SuperheatGridPos&);

class SuperheatedVapourTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRun();
        GridPos() = {};
    }
};

// The property read straight from the tables after a locate of (tsat, t).
double Direct(PropertyFunction f, double tsat, double t, std::int16_t medium) {
    LocateSuperheatPoint(tsat, t, medium, GridPos());
    return Num(f(tsat, t, medium, GridPos()));
}

double Entry(double t1, double t2, double tsat, double medium, double kind) {
    return Num(SuperheatVapourProperty(t1, t2, tsat, medium, kind));
}

TEST_F(SuperheatedVapourTest, KindsOneToFourReadTheMeanTemperatureAndFiveTheInlet) {
    // Inlet 80 °C, condensing at 40 °C: kinds 1 to 4 at 60 °C, the enthalpy at 80 °C.
    const struct {
        double kind;
        PropertyFunction function;
        double vapour;
    } kinds[] = {
        {1, SuperheatViscosity, 60},   {2, SuperheatDensity, 60},  {3, SuperheatSpecificHeat, 60},
        {4, SuperheatConductivity, 60}, {5, SuperheatEnthalpy, 80},
    };
    for (std::int16_t medium : {1, 3, 9, 22}) {
        for (const auto& k : kinds) {
            const double expected = Direct(k.function, 40, k.vapour, medium);
            ResetRun();
            EXPECT_DOUBLE_EQ(Entry(80, 40, 40, medium, k.kind), expected) << "medium " << medium << " kind " << k.kind;
        }
    }
}

TEST_F(SuperheatedVapourTest, KindNumbersOutsideOneToFive) {
    const double viscosity = Entry(80, 40, 40, 1, 1);
    for (double kind : {0.0, 6.0, 255.0}) EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 1, kind), viscosity) << kind;
    for (double kind : {-1.0, 256.0, 40000.0}) {
        EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, 1.0, kind).IsEmpty()) << kind;
    }
    // Halves go to the even neighbour: 2.5 is the density, 3.5 the conductivity.
    EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 1, 2.5), Entry(80, 40, 40, 1, 2));
    EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 1, 3.5), Entry(80, 40, 40, 1, 4));
}

TEST_F(SuperheatedVapourTest, WaterEnthalpyAtOneBarAndTheCatalogueRow) {
    EXPECT_DOUBLE_EQ(Entry(150, 99.63, 99.63, 4, 5), 2776.4);
    EXPECT_DOUBLE_EQ(Entry(400, 99.63, 99.63, 4, 5), 3278.2);
}

TEST_F(SuperheatedVapourTest, TheMediumIsAHalfToEvenCodeAndNothingIsWrittenIntoTheRun) {
    EXPECT_DOUBLE_EQ(Entry(80, 40, 35, 2.5, 2), Entry(80, 40, 35, 2, 2));
    EXPECT_DOUBLE_EQ(Entry(80, 40, 35, 3.5, 5), Entry(80, 40, 35, 4, 5));
    // The entry locates on a grid position of its own: the run's shell medium stays as it was.
    EXPECT_EQ(dravomant::Run().Transfer.ShellMediumNo, 0);
}

TEST_F(SuperheatedVapourTest, MediaOutsideOneToTwentyThree) {
    EXPECT_DOUBLE_EQ(Entry(80, 40, 40, 0, 2), Entry(80, 40, 40, 1, 2));
    for (double code : {24.0, 201.0, 267.0}) {
        EXPECT_DOUBLE_EQ(Entry(-70, -100, -100, code, 3), Entry(-70, -100, -100, 13, 3)) << code;
    }
    // A medium no table serves: an empty cell for every kind.
    for (double kind = 1; kind <= 5; ++kind) {
        EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, -1.0, kind).IsEmpty()) << kind;
        EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, 268.0, kind).IsEmpty()) << kind;
    }
    EXPECT_TRUE(SuperheatVapourProperty(80.0, 40.0, 40.0, 40000.0, 1.0).IsEmpty());
    EXPECT_TRUE(SuperheatVapourProperty("hot", 40.0, 40.0, 1.0, 1.0).IsEmpty());
}

TEST_F(SuperheatedVapourTest, AboveTheEqualRowsOfR723EveryKindIsTheSaturatedValue) {
    // A point located first must not be read for the failed state.
    Entry(80, 40, 40, 14, 2);
    const double tsat = 70;
    const ValueCell medium = ValueCell::Int16(14);
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 1), Num(SaturatedVapourViscosity(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 2), 1 / Num(SaturatedVapourSpecificVolume(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 3), Num(SaturatedVapourSpecificHeat(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 4), Num(SaturatedVapourConductivity(tsat, medium)));
    EXPECT_DOUBLE_EQ(Entry(110, 70, tsat, 14, 5), Num(SaturatedVapourEnthalpy(tsat, medium)) / 1000);
}

TEST_F(SuperheatedVapourTest, EmptyTemperaturesCountAsZero) {
    EXPECT_DOUBLE_EQ(Num(SuperheatVapourProperty(ValueCell(), 40.0, 10.0, 3.0, 2.0)), Entry(0, 40, 10, 3, 2));
}

}  // namespace
}  // namespace dravomant

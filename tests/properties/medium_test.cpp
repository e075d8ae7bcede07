/*
 * Tests the saturation-property functions that take a temperature or pressure and a medium number.
 * Refrigerant numbers read the refrigerant tables. Medium 201 gives empty cells, except for its
 * vapour enthalpy and density, which throw. Medium 202, with no process-fluid number set, gives
 * the empty fits, and so do media 0, empty, 24 and 30. Other media throw run-time errors. The
 * fixture resets the run state before each test, so results do not depend on test order. The
 * Thirteen table ties each function to its selector, which decides the argument a test passes and
 * the result it expects.
 */
#include "properties/medium.h"

#include <gtest/gtest.h>

#include <cmath>

#include "properties/process_fluids/process_fluid_fits.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

using Function = ValueCell (*)(const ValueCell&, const MediumId&);

// One saturation function with its label for failure messages and the selector number by which the
// tests match it to RefrigerantSaturationProperty and pick its argument and expected empty result.
struct Named {
    const char* name;
    Function function;
    int selector;  // SaturationProperty passed to the refrigerant tables
};

// Selectors run 1..13 in this order; the tests rely on selector 1 taking a pressure and on
// selectors 2, 4 and 9 giving 1 rather than 0 when no data exist.
const Named Thirteen[] = {
    {"SaturationTemperature", SaturationTemperature, 1},
    {"SaturationPressure", SaturationPressure, 2},
    {"SaturatedLiquidDensity", SaturatedLiquidDensity, 3},
    {"SaturatedVapourSpecificVolume", SaturatedVapourSpecificVolume, 4},
    {"SaturatedLiquidEnthalpy", SaturatedLiquidEnthalpy, 5},
    {"SaturatedVapourEnthalpy", SaturatedVapourEnthalpy, 6},
    {"SaturatedLiquidSpecificHeat", SaturatedLiquidSpecificHeat, 7},
    {"SaturatedVapourSpecificHeat", SaturatedVapourSpecificHeat, 8},
    {"SaturatedLiquidViscosity", SaturatedLiquidViscosity, 9},
    {"SaturatedVapourViscosity", SaturatedVapourViscosity, 10},
    {"SaturatedLiquidConductivity", SaturatedLiquidConductivity, 11},
    {"SaturatedVapourConductivity", SaturatedVapourConductivity, 12},
    {"SaturatedSurfaceTension", SaturatedSurfaceTension, 13},
};

// x for a function: a pressure for the saturation temperature, a temperature otherwise.
ValueCell ArgumentFor(const Named& f) { return f.selector == 1 ? ValueCell(2e5) : ValueCell(-20.0); }

// Returns the kind of the RunTimeError that f throws. If f returns normally it adds a failure and
// returns FileError, a kind no test here expects, so the caller's comparison fails as well.
ErrorKind ErrorOf(Function f, const ValueCell& x, const ValueCell& medium) {
    try {
        f(x, medium);
    } catch (const RunTimeError& error) {
        return error.Kind();
    }
    ADD_FAILURE() << "no run-time error";
    return ErrorKind::FileError;
}

class SaturatedPropertiesTest : public ::testing::Test {
protected:
    // Resets the run state before each test; the process-fluid test below asserts that
    // ProcessFluidNo starts empty.
    void SetUp() override { ResetRun(); }
};

TEST_F(SaturatedPropertiesTest, RefrigerantNumbersReadTheirTables) {
    // For these refrigerant numbers, each function must give exactly what the refrigerant tables
    // give for its selector and argument.
    for (double medium : {1.0, 2.0, 12.0, 17.0, 23.0}) {
        for (const auto& f : Thirteen) {
            const ValueCell x = ArgumentFor(f);
            EXPECT_EQ(Num(f.function(x, medium)), Num(RefrigerantSaturationProperty(medium, f.selector, x)))
                << f.name << ", medium " << medium;
        }
    }
    // For medium 2, a spot value of the liquid density, and the temperature from the pressure at
    // -12.5 °C must return -12.5 within 1e-9.
    EXPECT_NEAR(Num(SaturatedLiquidDensity(-45, 2)), 1421.15, 1e-9);
    EXPECT_NEAR(Num(SaturationTemperature(SaturationPressure(-12.5, 2), 2)), -12.5, 1e-9);
}

TEST_F(SaturatedPropertiesTest, ExtendedMediumCodeGivesNoValueButTheVapourEnthalpyFails) {
    for (const auto& f : Thirteen) {
        // Selector 6 is skipped because the vapour enthalpy of 201 throws instead of returning
        // empty.
        if (f.selector == 6) continue;
        EXPECT_TRUE(f.function(ArgumentFor(f), 201).IsEmpty()) << f.name;
        // A double 201.0 must select the same branch as the integer 201.
        EXPECT_TRUE(f.function(ArgumentFor(f), 201.0).IsEmpty()) << f.name << ": compared as a number";
    }
    EXPECT_EQ(ErrorOf(SaturatedVapourEnthalpy, -20, 201), ErrorKind::SubscriptOutOfRange);
    // SaturatedVapourDensity is not in Thirteen; for 201 it throws DivisionByZero, where medium 2
    // below shows it is the reciprocal of the specific volume.
    EXPECT_EQ(ErrorOf(SaturatedVapourDensity, -20, 201), ErrorKind::DivisionByZero);
}

// The liquid enthalpy of medium 201 would ask the extended tables for an extended fluid number
// that nothing sets: no temperature reaches them, not even one that is no number.
TEST_F(SaturatedPropertiesTest, ExtendedMediumLiquidEnthalpyNeverAsksTheExtendedTables) {
    // The text "warm" and the empty cell, which elsewhere lead to type or argument errors, still
    // give an empty result here.
    for (const ValueCell& t : {ValueCell(-40.0), ValueCell(0.0), ValueCell(), ValueCell("warm")}) {
        EXPECT_TRUE(SaturatedLiquidEnthalpy(t, 201).IsEmpty()) << t.AsText();
    }
}

TEST_F(SaturatedPropertiesTest, ProcessFluidCodeWithoutAFluidNumberGivesTheEmptyFits) {
    // The empty fits are only expected while no process-fluid number is set, which ResetRun
    // ensures.
    ASSERT_TRUE(dravomant::Run().ProcessFluidNo.IsEmpty());
    for (const auto& f : Thirteen) {
        const ValueCell result = f.function(ArgumentFor(f), 202);
        // Exponential selectors give e^0 = 1 from an empty fit; the others give 0.
        const bool exponential = f.selector == 2 || f.selector == 4 || f.selector == 9;
        EXPECT_EQ(Num(result), exponential ? 1 : 0) << f.name;
    }
    // The zero comes back as a 16-bit whole-number cell, not a double.
    EXPECT_EQ(SaturatedLiquidEnthalpy(-20, 202).Kind(), CellKind::Int16) << "the whole number 0";
    // The saturation temperature takes the logarithm of the pressure even when the fit is empty,
    // so 0 and negative pressures raise InvalidArgument.
    EXPECT_EQ(ErrorOf(SaturationTemperature, 0.0, 202), ErrorKind::InvalidArgument) << "log of the pressure";
    EXPECT_EQ(ErrorOf(SaturationTemperature, -1.0, 202), ErrorKind::InvalidArgument);
}

TEST_F(SaturatedPropertiesTest, MediaWithoutATable) {
    // Zero, empty, 24 and 30 behave like 202: the empty-fit values and the logarithm error at a
    // pressure of 0.
    for (const ValueCell& medium : {ValueCell(0), ValueCell(), ValueCell(24), ValueCell(30)}) {
        for (const auto& f : Thirteen) {
            const bool exponential = f.selector == 2 || f.selector == 4 || f.selector == 9;
            EXPECT_EQ(Num(f.function(ArgumentFor(f), medium)), exponential ? 1 : 0) << f.name;
        }
        EXPECT_EQ(ErrorOf(SaturationTemperature, 0.0, medium), ErrorKind::InvalidArgument);
    }
}

TEST_F(SaturatedPropertiesTest, UnknownMediaRaiseRunTimeErrors) {
    struct Case {
        ValueCell medium;
        ErrorKind kind;
    };
    // 31, 200 and 203 are out of the table range, 272 and -1 are invalid arguments, and a text
    // medium is a type mismatch; every one of the thirteen functions must raise the same kind.
    const Case cases[] = {{31, ErrorKind::SubscriptOutOfRange}, {200, ErrorKind::SubscriptOutOfRange},
                          {203, ErrorKind::SubscriptOutOfRange}, {272, ErrorKind::InvalidArgument},
                          {-1, ErrorKind::InvalidArgument}, {"no number", ErrorKind::TypeMismatch}};
    for (const auto& c : cases) {
        for (const auto& f : Thirteen) {
            EXPECT_EQ(ErrorOf(f.function, ArgumentFor(f), c.medium), c.kind) << f.name << ", " << c.medium.AsText();
        }
    }
}

TEST_F(SaturatedPropertiesTest, AliasesRepeatTheVapourFunctions) {
    // Includes media without tables, 0 and 202, so the aliases must also agree on empty-fit
    // results.
    for (double medium : {2.0, 5.0, 14.0, 0.0, 202.0}) {
        for (double t : {-30.0, 0.0, 45.0}) {
            EXPECT_EQ(Num(SaturatedGasViscosity(t, medium)), Num(SaturatedVapourViscosity(t, medium)));
            EXPECT_EQ(Num(SaturatedGasSpecificHeat(t, medium)), Num(SaturatedVapourSpecificHeat(t, medium)));
            EXPECT_EQ(Num(SaturatedGasConductivity(t, medium)), Num(SaturatedVapourConductivity(t, medium)));
        }
    }
    // For medium 2 the vapour density must equal 1 / specific volume exactly, up to double
    // rounding.
    EXPECT_DOUBLE_EQ(Num(SaturatedVapourDensity(-10, 2)), 1 / Num(SaturatedVapourSpecificVolume(-10, 2)));
}

TEST_F(SaturatedPropertiesTest, ArgumentsAreLeftUnchanged) {
    const ValueCell x(-20.0);
    // An Int16 medium checks that the call neither converts nor modifies its const arguments.
    const ValueCell medium = ValueCell::Int16(3);
    SaturatedLiquidDensity(x, medium);
    EXPECT_EQ(x.Kind(), CellKind::Number);
    EXPECT_EQ(Num(x), -20);
    EXPECT_EQ(medium.Kind(), CellKind::Int16);
}

TEST(ProcessFluidFitsTest, KeyOutsideTheStoreIsOutOfRange) {
    // Fluid 79 yields 0 for selector 2, while 80 and -1 raise SubscriptOutOfRange instead of
    // returning an empty fit.
    EXPECT_EQ(Num(ProcessFluidProperty(79, 2, 20)), 0) << "no coefficients stored for fluid 79";
    for (const ValueCell& fluid : {ValueCell(80), ValueCell(-1)}) {
        try {
            ProcessFluidProperty(fluid, 2, 20);
            ADD_FAILURE() << "fluid " << fluid.AsText();
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::SubscriptOutOfRange);
        }
    }
}

}  // namespace
}  // namespace dravomant

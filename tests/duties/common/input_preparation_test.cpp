// Preparation of the transfer values before a duty: the construction defaults of every driver,
// the rating pre-adjustment of impossible saturation temperatures, and the tests that the
// values can describe a real duty and an exchanger that can be built.
#include "duties/common/input_preparation.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/error_list.h"
#include "base/numbers.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

constexpr double M = MissingValue;

TransferData& T() { return dravomant::Run().Transfer; }

TEST(ApplyInputDefaults, MissingConstructionInputsTakeTheirDefaults) {
    struct Case {
        const char* what;
        ValueCell TransferData::*field;
        ValueCell given;
        double expected;
        double defaulted;  // ShellNozzleDefaulted afterwards
    };
    const Case cases[] = {
        {"size 3", &TransferData::Size, M, 3, 0},
        {"a given size stays", &TransferData::Size, 5, 5, 0},
        {"plate type 1", &TransferData::PlateType, M, 1, 0},
        {"one plate pass", &TransferData::PlateNumberOfPasses, M, 1, 0},
        {"one shell pass", &TransferData::ShellNumberOfPasses, M, 1, 0},
        {"end plate 1", &TransferData::PlateEndPlateNo, M, 1, 0},
        {"one shell inlet", &TransferData::ShellNumberOfInlets, M, 1, 0},
        {"one shell outlet", &TransferData::ShellNumberOfOutlets, M, 1, 0},
        {"a missing shell inlet DN is 25", &TransferData::ShellDnInlet, M, 25, 1},
        {"an empty shell inlet DN (read as 0) is 25", &TransferData::ShellDnInlet, 0, 25, 1},
        {"a shell outlet DN of 20 is raised to 25", &TransferData::ShellDnOutlet, 20, 25, 1},
        {"DN 25 stays and is no default", &TransferData::ShellDnInlet, 25, 25, 0},
        {"a larger DN stays", &TransferData::ShellDnOutlet, 200, 200, 0},
        {"a value just below 1E+34 is given", &TransferData::Size, 9.99e33, 9.99e33, 0},
    };
    for (const auto& c : cases) {
        ResetRun();
        TransferData& d = T();
        for (ValueCell* cell : {&d.Size, &d.PlateType, &d.PlateNumberOfPasses, &d.ShellNumberOfPasses,
                                &d.PlateEndPlateNo, &d.ShellNumberOfInlets, &d.ShellNumberOfOutlets}) {
            *cell = 2;
        }
        d.ShellDnInlet = 100;
        d.ShellDnOutlet = 100;
        dravomant::Run().ShellNozzleDefaulted = 0;
        d.*c.field = c.given;
        ApplyInputDefaults();
        EXPECT_EQ(Num(d.*c.field), c.expected) << c.what;
        EXPECT_EQ(Num(dravomant::Run().ShellNozzleDefaulted), c.defaulted) << c.what;
    }
}

TEST(AdjustRatingInputs, ClearsSaturationTemperaturesARatingCannotUse) {
    struct Case {
        const char* what;
        double application, operation, plateIn, plateOut, evapTemp, condTemp;
        double evapAfter, superheatAfter, condAfter, subcooledAfter;
    };
    const Case cases[] = {
        {"evaporating above the plate inlet", 3, 2, 10, 5, 12, 30, M, 0, 30, 40},
        {"the evaporator variant too", 31, 2, 10, 5, 12, 30, M, 0, 30, 40},
        {"a missing evaporating temperature is above any inlet", 3, 2, 10, 5, M, 30, M, 0, 30, 40},
        {"evaporating below the inlet stays", 3, 2, 10, 5, 2, 30, 2, 6, 30, 40},
        {"no plate inlet: nothing changes", 3, 2, M, 5, 12, 30, 12, 6, 30, 40},
        {"condensing below the plate outlet", 2, 2, 25, 32, 2, 30, 2, 6, M, M},
        {"condensing at the plate outlet stays (strict)", 2, 2, 25, 30, 2, 30, 2, 6, 30, 40},
        {"a missing condensing temperature stays", 2, 2, 25, 32, 2, M, 2, 6, M, 40},
        {"design: nothing changes", 3, 0, 10, 5, 12, 30, 12, 6, 30, 40},
        {"selection: nothing changes", 2, 1, 25, 32, 2, 30, 2, 6, 30, 40},
        {"liquid/liquid rating: nothing changes", 1, 2, 10, 32, 12, 30, 12, 6, 30, 40},
    };
    for (const auto& c : cases) {
        ResetRun();
        TransferData& d = T();
        d.Application = c.application;
        d.Operation = c.operation;
        d.PlateInletTemp = c.plateIn;
        d.PlateOutletTemp = c.plateOut;
        d.ShellEvapTemp = c.evapTemp;
        d.ShellEvaporatorSuperheat = 6;
        d.ShellCondTemp = c.condTemp;
        d.ShellTSubcooledCondenser = 40;
        AdjustRatingInputs();
        EXPECT_EQ(Num(d.ShellEvapTemp), c.evapAfter) << c.what;
        EXPECT_EQ(Num(d.ShellEvaporatorSuperheat), c.superheatAfter) << c.what;
        EXPECT_EQ(Num(d.ShellCondTemp), c.condAfter) << c.what;
        EXPECT_EQ(Num(d.ShellTSubcooledCondenser), c.subcooledAfter) << c.what;
    }
}

// A liquid/liquid duty that describes a duty: hot water 80 → 60 °C on the plate side against
// cooling water 20 → 40 °C, 250 kW, size 3, with its flows as the heat balance completes them.
void LoadDescribedDuty() {
    ResetRun();
    SetMessageTexts();
    TransferData& d = T();
    d.Application = 1;
    d.Operation = 0;
    d.Capacity = 250;
    d.Size = 3;
    d.FoulingFactor = 0;
    d.PlateType = 1;
    d.PlateNumberOfPasses = 1;
    d.ShellNumberOfPasses = 1;
    d.PlateEndPlateNo = 1;
    d.PlateNumberOfPlates = M;
    d.PlateFlowRate = M;
    d.ShellFlowRate = M;
    d.PlateInletTemp = 80;
    d.PlateOutletTemp = 60;
    d.ShellInletTemp = 20;
    d.ShellOutletTemp = 40;
    for (ValueCell* viscosity : {&d.PlateDynViscosity, &d.ShellDynViscosity}) *viscosity = 0.0005;
    for (ValueCell* density : {&d.PlateDensity, &d.ShellDensity}) *density = 990;
    for (ValueCell* heat : {&d.PlateSpecHeat, &d.ShellSpecHeat}) *heat = 4180;
    for (ValueCell* conductivity : {&d.PlateConduct, &d.ShellConduct}) *conductivity = 0.62;
    d.ShellEvapTemp = M;
    d.ShellCondTemp = M;
    d.ShellTVaporInCondenser = M;
    d.ShellTSubcooledCondenser = M;
    d.ShellDnInlet = 50;
    d.ShellDnOutlet = 50;
    d.ShellNumberOfInlets = 1;
    d.ShellNumberOfOutlets = 1;
    dravomant::Run().TransferAsRead = d;
}

TEST(DutyDescribed, ValuesAsGivenAndAsCompletedForTheRoute) {
    struct Case {
        const char* what;
        DutyKind kind;
        DutyRoute route;
        ValueCell TransferData::*field;
        double asGiven;    // in TransferAsRead and Transfer before the preparation completes
        double completed;  // what the preparation leaves
        bool described;
    };
    constexpr DutyKind L = DutyKind::Liquid;
    constexpr DutyRoute D = DutyRoute::Design;
    const Case cases[] = {
        {"the duty itself", L, D, &TransferData::Size, 3, 3, true},
        {"a flow that rounding would turn into 0", L, D, &TransferData::PlateFlowRate, -0.004, 0, false},
        {"the smallest negative flow", L, D, &TransferData::ShellFlowRate, -1e-300, 0, false},
        {"a flow the heat balance made negative", L, D, &TransferData::ShellFlowRate, M, -0.55, false},
        {"a negative capacity", L, D, &TransferData::Capacity, -25, -25000, false},
        {"absolute zero itself", L, D, &TransferData::ShellInletTemp, -273.15, -273.15, true},
        {"below absolute zero", L, D, &TransferData::PlateOutletTemp, -274, -274, false},
        {"an evaporating temperature the liquid duty does not read", L, D, &TransferData::ShellEvapTemp, -300, -300,
         true},
        {"a subcooled temperature the liquid duty does not read", L, D, &TransferData::ShellTSubcooledCondenser,
         -274, -274, true},
        {"no fouling factor", L, D, &TransferData::FoulingFactor, M, M, false},
        {"a negative fouling factor", L, D, &TransferData::FoulingFactor, -1e-9, -1e-9, false},
        {"a zero duty", L, D, &TransferData::Capacity, 0, 0, false},
        {"a duty the heat balance cannot complete", L, D, &TransferData::Capacity, M, M, false},
        {"a design without a temperature", L, D, &TransferData::ShellOutletTemp, M, M, false},
        {"a plate side without a density", L, D, &TransferData::PlateDensity, M, M, false},
        {"a shell side without conductivity", L, D, &TransferData::ShellConduct, 0, 0, false},
        {"half a pass", L, D, &TransferData::PlateNumberOfPasses, 1.5, 1.5, false},
        {"six passes, one more than the duty builds", L, D, &TransferData::ShellNumberOfPasses, 6, 6, false},
        {"a selection chooses its own passes", L, DutyRoute::Selection, &TransferData::PlateNumberOfPasses, 6, 6,
         true},
        {"1.5 shell inlets", L, D, &TransferData::ShellNumberOfInlets, 1.5, 1.5, false},
        {"the gas duty reads the same temperatures", DutyKind::LiquidGas, D, &TransferData::ShellCondTemp, -300,
         -300, true},
    };
    for (const auto& c : cases) {
        LoadDescribedDuty();
        T().*c.field = c.asGiven;
        dravomant::Run().TransferAsRead.*c.field = c.asGiven;
        bool completed = false;
        const bool described = DutyDescribed(c.kind, c.route, [&] {
            completed = true;
            T().*c.field = c.completed;
        });
        EXPECT_EQ(described, c.described) << c.what;
        EXPECT_EQ(IsBlank(RunErrors().Slots[4]), c.described) << c.what << ": error 104 goes with a refusal";
        // The preparation is kept for an answer without a result: after the heat balance where
        // the values describe a duty, after the defaults alone where they do not.
        EXPECT_EQ(dravomant::Run().PreparedCapacityInW, c.described) << c.what;
        EXPECT_EQ(Num(dravomant::Run().TransferPrepared.*c.field), c.described ? c.completed : c.asGiven) << c.what;
        if (c.described) {
            EXPECT_TRUE(completed) << c.what;
        }
    }
}

TEST(DutyDescribed, AValueAsGivenThatFailsLeavesTheHeatBalanceUnrun) {
    LoadDescribedDuty();
    T().PlateFlowRate = -1;
    dravomant::Run().TransferAsRead.PlateFlowRate = -1;
    bool completed = false;
    EXPECT_FALSE(DutyDescribed(DutyKind::Liquid, DutyRoute::Design, [&] { completed = true; }));
    EXPECT_FALSE(completed);
}

// A condenser duty: ammonia condensing at 35 °C (vapour in at 70 °C, liquid out at 33 °C) against
// cooling water 25 → 30 °C, 300 kW.
void LoadCondenserDuty() {
    LoadDescribedDuty();
    TransferData& d = T();
    d.Application = 2;
    d.Capacity = 300;
    d.PlateInletTemp = 25;
    d.PlateOutletTemp = 30;
    d.ShellInletTemp = M;
    d.ShellOutletTemp = M;
    d.ShellCondTemp = 35;
    d.ShellTVaporInCondenser = 70;
    d.ShellTSubcooledCondenser = 33;
    d.ShellMediumNo = 1;
    dravomant::Run().TransferAsRead = d;
}

TEST(DutyDescribed, ARefrigerantDutyTestsItsOwnTemperatures) {
    struct Case {
        const char* what;
        DutyRoute route;
        ValueCell TransferData::*field;
        double value;
        bool described;
    };
    const Case cases[] = {
        {"the condenser as given", DutyRoute::Design, &TransferData::Size, 4, true},
        {"vapour entering below the condensing temperature", DutyRoute::Design, &TransferData::ShellTVaporInCondenser,
         30, false},
        {"vapour entering at the condensing temperature", DutyRoute::Design, &TransferData::ShellTVaporInCondenser, 35,
         true},
        {"liquid leaving colder than the water enters", DutyRoute::Design, &TransferData::ShellTSubcooledCondenser,
         24.9, false},
        {"liquid leaving as cold as the water enters", DutyRoute::Design, &TransferData::ShellTSubcooledCondenser, 25,
         true},
        {"a selection does not leave it to its candidates", DutyRoute::Selection,
         &TransferData::ShellTSubcooledCondenser, -50, false},
        {"a condensing temperature below the water outlet", DutyRoute::Design, &TransferData::ShellCondTemp, 29,
         false},
        {"a subcooled temperature the design needs", DutyRoute::Design, &TransferData::ShellTSubcooledCondenser, M,
         false},
        {"the shell temperatures of a liquid duty, which the condenser does not read", DutyRoute::Design,
         &TransferData::ShellInletTemp, -300, true},
    };
    for (const auto& c : cases) {
        LoadCondenserDuty();
        T().*c.field = c.value;
        dravomant::Run().TransferAsRead.*c.field = c.value;
        EXPECT_EQ(DutyDescribed(DutyKind::Condenser, c.route, [] {}), c.described) << c.what;
    }
}

TEST(PassCountBuildable, WholePassesThatLeavePlatesToTransferHeat) {
    constexpr double kAnyCount = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double passes, mostPasses, plates;
        bool buildable;
    };
    const Case cases[] = {
        {"one pass of 60 plates", 1, kAnyCount, 60, true},
        {"29 passes leave two plates of 60", 29, kAnyCount, 60, true},
        {"30 passes of 60 plates leave none", 30, kAnyCount, 60, false},
        {"31 passes of 60 plates", 31, kAnyCount, 60, false},
        {"half a pass", 1.5, kAnyCount, 60, false},
        {"no pass", 0, kAnyCount, 60, false},
        {"a negative count", -2, kAnyCount, 60, false},
        {"more than the duty builds", 6, 5, 100, false},
        {"a billion passes", 1e9, kAnyCount, 552, false},
        {"any count against a size without a plate limit", 300, kAnyCount, kAnyCount, true},
    };
    for (const auto& c : cases) EXPECT_EQ(PassCountBuildable(c.passes, c.mostPasses, c.plates), c.buildable) << c.what;
}

TEST(ShellNozzleSetsBuildable, WholeSetsThatTheConstructionOfTheSizeCanPlace) {
    struct Case {
        const char* what;
        double inlets, outlets, inletDn, size;
        bool sizeFixed;
        bool buildable;
    };
    const Case cases[] = {
        {"one inlet and one outlet", 1, 1, 50, 4, true, true},
        {"no inlet", 0, 1, 50, 4, true, false},
        {"half an outlet", 1, 0.5, 50, 4, true, false},
        {"a negative count", -110, 1, 50, 4, true, false},
        {"more inlets than size 4 carries plates", 551, 1, 25, 4, true, false},
        {"inlets whose spacing needs more than 550 plates (size 4, DN 100: 10 need 604)", 10, 1, 100, 4, true, false},
        {"nine DN 100 inlets fit size 4", 9, 1, 100, 4, true, true},
        {"a DN beyond the size's largest is taken at the largest", 1, 1, 1000, 2, true, true},
        {"a selection is held to the largest pack of the range", 650, 1, 25, 4, false, true},
        {"not even the largest pack of the range", 651, 1, 25, 4, false, false},
        {"1E34 nozzles", 1e34, 1, 25, 4, false, false},
    };
    for (const auto& c : cases) {
        ResetRun();
        T().ShellNumberOfInlets = c.inlets;
        T().ShellNumberOfOutlets = c.outlets;
        T().ShellDnInlet = c.inletDn;
        T().ShellDnOutlet = 25;
        EXPECT_EQ(ShellNozzleSetsBuildable(c.size, 1, c.sizeFixed), c.buildable) << c.what;
    }
}

}  // namespace
}  // namespace dravomant

// Preparation of the transfer values before a duty: the construction defaults of every driver,
// the rating pre-adjustment of impossible saturation temperatures, and the tests that the
// values can describe a real duty and an exchanger that can be built.
#include "duties/common/input_preparation.h"

#include <limits>

#include <gtest/gtest.h>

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

TEST(ProcessValuesPhysical, ValuesAsGivenAndAsCompletedAndTheFoulingFactor) {
    struct Case {
        const char* what;
        ValueCell TransferData::*field;
        double asGiven;  // in TransferAsRead
        double now;      // in Transfer
        bool physical;
    };
    const Case cases[] = {
        {"a flow that rounding turned into 0", &TransferData::PlateFlowRate, -0.004, 0, false},
        {"the smallest negative flow", &TransferData::ShellFlowRate, -1e-300, 0, false},
        {"a condensing temperature a rating cleared", &TransferData::ShellCondTemp, -274, M, false},
        {"a flow the heat balance made negative", &TransferData::ShellFlowRate, M, -0.55, false},
        {"absolute zero itself", &TransferData::PlateInletTemp, -273.15, -273.15, true},
        {"a missing temperature", &TransferData::ShellInletTemp, M, M, true},
        {"a zero capacity", &TransferData::Capacity, 0, 0, true},
        {"no fouling factor", &TransferData::FoulingFactor, M, M, false},
        {"a negative fouling factor", &TransferData::FoulingFactor, -1e-9, -1e-9, false},
        {"a fouling factor the solvers replaced", &TransferData::FoulingFactor, 0.0001, -5, true},
    };
    for (const auto& c : cases) {
        ResetRun();
        dravomant::Run().TransferAsRead.FoulingFactor = 0;
        dravomant::Run().TransferAsRead.*c.field = c.asGiven;
        T().*c.field = c.now;
        EXPECT_EQ(ProcessValuesPhysical(), c.physical) << c.what;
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

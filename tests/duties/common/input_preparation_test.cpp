// Preparation of the transfer values before a duty: the construction defaults of every driver,
// the rating pre-adjustment of impossible saturation temperatures, and the completion of the
// duty's values by its heat balance.
#include "duties/common/input_preparation.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

// Shorthand used in the case tables for an input the host left out.
constexpr double M = MissingValue;

// Reaches the run's transfer data; every case calls ResetRun first, so values set by an earlier
// case cannot leak into the next.
TransferData& T() { return dravomant::Run().Transfer; }

TEST(ApplyInputDefaults, MissingConstructionInputsTakeTheirDefaults) {
    // The field is a pointer to a member, so one table drives every construction input: the given
    // value is written through it and the expected value is read back through it.
    struct Case {
        const char* what;
        ValueCell TransferData::*field;
        ValueCell given;
        double expected;
        bool inletLeftOpen, outletLeftOpen;  // ShellNozzlesLeftOpen afterwards
    };
    const Case cases[] = {
        {"size 3", &TransferData::Size, M, 3, false, false},
        {"a given size stays", &TransferData::Size, 5, 5, false, false},
        {"plate type 1", &TransferData::PlateType, M, 1, false, false},
        {"one plate pass", &TransferData::PlateNumberOfPasses, M, 1, false, false},
        {"one shell pass", &TransferData::ShellNumberOfPasses, M, 1, false, false},
        {"end plate 1", &TransferData::PlateEndPlateNo, M, 1, false, false},
        {"one shell inlet", &TransferData::ShellNumberOfInlets, M, 1, false, false},
        {"one shell outlet", &TransferData::ShellNumberOfOutlets, M, 1, false, false},
        {"a missing shell inlet DN is 25, the inlet left to the program", &TransferData::ShellDnInlet, M, 25, true,
         false},
        {"an empty shell inlet DN (read as 0) is 25", &TransferData::ShellDnInlet, 0, 25, true, false},
        {"a shell outlet DN of 20 is raised to 25, the outlet left to the program", &TransferData::ShellDnOutlet, 20,
         25, false, true},
        {"a missing shell outlet DN is 25", &TransferData::ShellDnOutlet, M, 25, false, true},
        {"DN 25 stays and is no default", &TransferData::ShellDnInlet, 25, 25, false, false},
        {"a larger DN stays", &TransferData::ShellDnOutlet, 200, 200, false, false},
        {"a value just below 1E+34 is given", &TransferData::Size, 9.99e33, 9.99e33, false, false},
    };
    for (const auto& c : cases) {
        ResetRun();
        TransferData& d = T();
        // The other construction inputs are preset to 2, a value that is not their default, so the
        // field under test is the only one missing.
        for (ValueCell* cell : {&d.Size, &d.PlateType, &d.PlateNumberOfPasses, &d.ShellNumberOfPasses,
                                &d.PlateEndPlateNo, &d.ShellNumberOfInlets, &d.ShellNumberOfOutlets}) {
            *cell = 2;
        }
        // Both shell DNs start at 100, above 25, so a nozzle is reported left open only when the
        // case's own DN is missing, 0 or below 25.
        d.ShellDnInlet = 100;
        d.ShellDnOutlet = 100;
        // Writing after the presets lets the case's value replace the 2 or 100 just set in that
        // field.
        d.*c.field = c.given;
        ApplyInputDefaults();
        // Num reads the cell as a number. For example, a shell outlet DN given as 20 reads back as
        // 25, and only the outlet flag becomes true.
        EXPECT_EQ(Num(d.*c.field), c.expected) << c.what;
        EXPECT_EQ(dravomant::Run().ShellNozzlesLeftOpen.inlet, c.inletLeftOpen) << c.what;
        EXPECT_EQ(dravomant::Run().ShellNozzlesLeftOpen.outlet, c.outletLeftOpen) << c.what;
    }
}

// Only ratings (operation 2) are adjusted. An evaporator (application 3 or 31) with its
// evaporating temperature above the plate inlet loses that temperature and gets a superheat of 0.
// A condenser (application 2) condensing strictly below the plate inlet, or below the outlet when
// no inlet is given, loses both its condensing temperature and its subcooling.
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
        {"condensing below the plate inlet the capacity rating works from", 2, 2, 25, 32, 2, 20, 2, 6, M, M},
        {"condensing at the plate inlet stays (strict)", 2, 2, 25, 32, 2, 25, 2, 6, 25, 40},
        {"condensing above the inlet stays, whatever outlet the input holds", 2, 2, 25, 36, 2, 35, 2, 6, 35, 40},
        {"without an inlet: condensing below the outlet it works from", 2, 2, M, 32, 2, 30, 2, 6, M, M},
        {"without an inlet: condensing at the outlet stays (strict)", 2, 2, M, 30, 2, 30, 2, 6, 30, 40},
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
        // The superheat of 6 and the subcooling of 40 are markers, used to see whether each is
        // cleared together with its saturation temperature.
        d.ShellEvaporatorSuperheat = 6;
        d.ShellCondTemp = c.condTemp;
        d.ShellTSubcooledCondenser = 40;
        AdjustRatingInputs();
        EXPECT_EQ(Num(d.ShellEvapTemp), c.evapAfter) << c.what;
        EXPECT_EQ(Num(d.ShellEvaporatorSuperheat), c.superheatAfter) << c.what;
        EXPECT_EQ(Num(d.ShellCondTemp), c.condAfter) << c.what;
        EXPECT_EQ(Num(d.ShellTSubcooledCondenser), c.subcooledAfter) << c.what;
    }
    // A superheat the host left out stays out, whatever the evaporating temperature.
    for (const double evapTemp : {12.0, M}) {
        ResetRun();
        TransferData& d = T();
        d.Application = 3;
        d.Operation = 2;
        d.PlateInletTemp = 10;
        d.PlateOutletTemp = 5;
        d.ShellEvapTemp = evapTemp;
        // The superheat is missing here, so it stays missing rather than being set to 0, even when
        // an evaporating temperature of 12 is cleared.
        d.ShellEvaporatorSuperheat = M;
        AdjustRatingInputs();
        EXPECT_EQ(Num(d.ShellEvaporatorSuperheat), M) << evapTemp;
    }
}

// The heat balance is passed in as a callable. The result tells whether the duty's values could be
// formed.
TEST(CompleteDutyValues, TheCapacityInWattsAndTheHeatBalance) {
    ResetRun();
    SetMessageTexts();
    T().Capacity = 250;
    bool balanced = false;
    // The balance must actually run, which the flag captured by reference shows.
    EXPECT_TRUE(CompleteDutyValues([&] { balanced = true; }));
    EXPECT_TRUE(balanced);
    // A capacity given as 250 is stored ×1000 as 250000, in watts as the test name says.
    EXPECT_EQ(Num(T().Capacity), 250000);

    // A balance that raises, a balance that recorded 104: neither can be formed.
    ResetRun();
    SetMessageTexts();
    T().Capacity = M;
    // The error raised inside the balance does not escape the call; it turns into a false result.
    EXPECT_FALSE(CompleteDutyValues([] { Raise(ErrorKind::DivisionByZero); }));
    ResetRun();
    SetMessageTexts();
    // A balance that only records an error, without raising one, also gives false.
    EXPECT_FALSE(CompleteDutyValues([] { RecordError(4); }));
}

}  // namespace
}  // namespace dravomant

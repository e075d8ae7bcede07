// The one decision on a duty's prepared values: what a duty must describe before any solver
// runs, tested on the values as the host gave them and as the preparation completed them.
#include "duties/common/duty_decision.h"

#include <gtest/gtest.h>

#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "duties/common/heat_balance.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

constexpr double M = MissingValue;

TransferData& T() { return dravomant::Run().Transfer; }

// The Operation that takes a duty of the test's Application to `route`.
double OperationOf(DutyRoute route) {
    switch (route) {
        case DutyRoute::Design: return 0;
        case DutyRoute::Selection: return 1;
        default: return 2;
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

TEST(PrepareDuty, ValuesAsGivenAndAsCompletedForTheRoute) {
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
        {"a shell inlet of no nominal size", L, D, &TransferData::ShellDnInlet, 70, 70, false},
        {"a shell outlet of no nominal size", L, D, &TransferData::ShellDnOutlet, 900, 900, false},
        {"a nominal shell inlet beyond the size's largest is taken at it", L, D, &TransferData::ShellDnInlet, 1000,
         1000, true},
        {"a plate pattern without data at the size", L, D, &TransferData::PlateType, 6, 6, false},
        {"a selection chooses its own plate pattern", L, DutyRoute::Selection, &TransferData::PlateType, 6, 6, true},
        {"the gas duty reads the same temperatures", DutyKind::LiquidGas, D, &TransferData::ShellCondTemp, -300,
         -300, true},
    };
    for (const auto& c : cases) {
        LoadDescribedDuty();
        T().Application = c.kind == DutyKind::LiquidGas ? 4 : 1;
        T().Operation = OperationOf(c.route);
        T().*c.field = c.asGiven;
        dravomant::Run().TransferAsRead = T();
        bool completed = false;
        const PreparedDuty prepared = PrepareDuty(c.kind, [&] {
            completed = true;
            T().*c.field = c.completed;
        });
        EXPECT_EQ(prepared.route, c.route) << c.what;
        EXPECT_EQ(prepared.described, c.described) << c.what;
        EXPECT_TRUE(completed) << c.what << ": the values are prepared before the decision";
        EXPECT_EQ(IsBlank(RunErrors().Slots[4]), c.described) << c.what << ": error 104 goes with a refusal";
        // The preparation is kept for an answer without a result: after the heat balance where
        // the values describe a duty, after the defaults alone where they do not.
        EXPECT_EQ(dravomant::Run().PreparedCapacityInW, c.described) << c.what;
        EXPECT_EQ(Num(dravomant::Run().TransferPrepared.*c.field), c.described ? c.completed : c.asGiven) << c.what;
        // Nothing the balance completed of values that describe no duty is noted as completed.
        if (!c.described) {
            for (const bool completedByBalance : dravomant::Run().CompletedByBalance) {
                EXPECT_FALSE(completedByBalance) << c.what;
            }
        }
    }
}

// Given values agree where some duty lies within every span they fix, its ends included. The
// plate stream, 0.62 kg/s of 4096 J/(kg·K) cooling from 80 to 40.01 °C, carries at most
// 0.625 × 4096 × 40 = 102400 W within the printed rounding (a flow within 0.005 kg/s, each
// temperature within 0.005 K); a capacity of 102.9 kW, within half a kW, at least as much. The
// design computes with that one duty, the cold water 20 → 40 °C completed from it: 1.22 kg/s as
// stated (102.9 kW would give 1.23).
TEST(PrepareDuty, GivenValuesThatMeetAtTheEndsOfTheirSpansAgree) {
    struct Case {
        const char* what;
        double capacityKw;
        bool described;
    };
    const Case cases[] = {
        {"the capacity's least duty is the stream's most", 102.9, true},
        {"the capacity 10 W beyond", 102.91, false},
    };
    for (const auto& c : cases) {
        LoadDescribedDuty();
        T().Capacity = c.capacityKw;
        T().PlateFlowRate = 0.62;
        T().PlateSpecHeat = 4096;
        T().PlateOutletTemp = 40.01;
        dravomant::Run().TransferAsRead = T();
        EXPECT_EQ(PrepareDuty(DutyKind::Liquid, LiquidHeatBalance).described, c.described) << c.what;
        if (!c.described) continue;
        const TransferData& prepared = dravomant::Run().TransferPrepared;
        EXPECT_NEAR(Num(prepared.Capacity), 102400, 0.01) << c.what << ": the duty computed with [W]";
        EXPECT_DOUBLE_EQ(Num(prepared.ShellFlowRate), 1.22) << c.what << ": the cold flow as stated";
    }
}

TEST(PrepareDuty, AHeatBalanceThatCannotBeFormedRefusesTheDuty) {
    LoadDescribedDuty();
    T().PlateFlowRate = 3;
    T().Capacity = M;
    dravomant::Run().TransferAsRead = T();
    const PreparedDuty prepared = PrepareDuty(DutyKind::Liquid, [] { Raise(ErrorKind::DivisionByZero); });
    EXPECT_FALSE(prepared.described);
    EXPECT_FALSE(IsBlank(RunErrors().Slots[4]));
    EXPECT_TRUE(IsBlank(RunErrors().Slots[1])) << "a refusal, not a failure of the program";
}

TEST(PrepareDuty, AValueBeyondADoubleDescribesNothing) {
    LoadDescribedDuty();
    T().ShellInletTemp = ValueCell(std::string("1E400"));
    dravomant::Run().TransferAsRead = T();
    EXPECT_FALSE(PrepareDuty(DutyKind::Liquid, [] {}).described);
    EXPECT_TRUE(IsBlank(RunErrors().Slots[1]));
}

TEST(PrepareDuty, ADesignDoesNotReadThePlateCount) {
    LoadDescribedDuty();
    T().PlateNumberOfPlates = ValueCell(std::string("1E400"));
    dravomant::Run().TransferAsRead = T();
    const PreparedDuty prepared = PrepareDuty(DutyKind::Liquid, [] {});
    EXPECT_EQ(prepared.route, DutyRoute::Design);
    EXPECT_TRUE(prepared.described);
}

TEST(PrepareDuty, ARatingTestsItsPassesAgainstTheCountItRates) {
    // Size 3 raises a rated count to the construction's minimum of its shell nozzles: 4 plates
    // of two passes leave none to transfer heat, the count rated does.
    LoadDescribedDuty();
    T().Operation = 2;
    T().PlateNumberOfPlates = 4;
    T().PlateNumberOfPasses = 2;
    T().PlateFlowRate = 3;
    T().ShellFlowRate = 3;
    T().PlateOutletTemp = M;
    T().ShellOutletTemp = M;
    T().Capacity = M;
    dravomant::Run().TransferAsRead = T();
    EXPECT_TRUE(PrepareDuty(DutyKind::Liquid, [] {}).described);
    // Without a construction minimum above it (no construction: a size without nozzles) the
    // given count stands.
    LoadDescribedDuty();
    T().Operation = 2;
    T().PlateNumberOfPlates = 4;
    T().PlateNumberOfPasses = 2;
    T().PlateFlowRate = 3;
    T().ShellFlowRate = 3;
    T().PlateOutletTemp = M;
    T().ShellOutletTemp = M;
    T().Capacity = M;
    T().ShellNumberOfPasses = 2;
    dravomant::Run().TransferAsRead = T();
    EXPECT_TRUE(PrepareDuty(DutyKind::Liquid, [] {}).described) << "two shell passes of the count rated";
}

TEST(PrepareDuty, ARatingOfMorePlatesThanTheSizeCarriesIsRefused) {
    // Size 3 carries 340 plates.
    struct Case {
        const char* what;
        double plates;
        bool described;
    };
    const Case cases[] = {
        {"the most plates of the size", 340, true},
        {"one plate more", 341, false},
        {"the next even count", 342, false},
    };
    for (const auto& c : cases) {
        LoadDescribedDuty();
        T().Operation = 2;
        T().PlateNumberOfPlates = c.plates;
        T().PlateFlowRate = 3;
        T().ShellFlowRate = 3;
        T().PlateOutletTemp = M;
        T().ShellOutletTemp = M;
        T().Capacity = M;
        dravomant::Run().TransferAsRead = T();
        const PreparedDuty prepared = PrepareDuty(DutyKind::Liquid, [] {});
        EXPECT_EQ(prepared.route, DutyRoute::Rating) << c.what;
        EXPECT_EQ(prepared.described, c.described) << c.what;
        EXPECT_EQ(IsBlank(RunErrors().Slots[4]), c.described) << c.what << ": error 104 goes with a refusal";
    }
}

// A condenser duty: ammonia condensing at 35 °C (vapour in at 70 °C, liquid out at 28 °C) against
// cooling water 25 → 30 °C, 300 kW.
void LoadCondenserDuty() {
    LoadDescribedDuty();
    TransferData& d = T();
    d.Application = 2;
    d.Capacity = 300;
    d.Size = 4;
    d.PlateInletTemp = 25;
    d.PlateOutletTemp = 30;
    d.ShellInletTemp = M;
    d.ShellOutletTemp = M;
    d.ShellCondTemp = 35;
    d.ShellTVaporInCondenser = 70;
    d.ShellTSubcooledCondenser = 28;
    d.ShellMediumNo = 1;
    dravomant::Run().TransferAsRead = d;
}

TEST(PrepareDuty, ACondenserRatingOfMorePlatesThanTheSizeCarriesOnceRoundedToItsPassesIsRefused) {
    // The condenser rates a count that every pass shares equally, a multiple of 2 × passes:
    // size 4 carries 550 plates, size 3 340, size 2 130. A rated count beyond them is refused.
    struct Case {
        const char* what;
        double size, plateType, passes, plates;
        bool capacityRating;
        bool described;
    };
    const Case cases[] = {
        {"550 in one pass", 4, 1, 1, 550, true, true},
        {"550 in three passes, rated as 552", 4, 1, 3, 550, true, false},
        {"546 in three passes", 4, 1, 3, 546, true, true},
        {"547 in three passes, rated as 552", 4, 1, 3, 547, true, false},
        {"548 in four passes, rated as 552", 4, 1, 4, 548, true, false},
        {"544 in four passes", 4, 1, 4, 544, true, true},
        {"340 in three passes of size 3, rated as 342", 3, 1, 3, 340, true, false},
        {"340 in three passes of size 3, condensing temperature rated", 3, 1, 3, 340, false, false},
        {"336 in three passes of size 3, condensing temperature rated", 3, 1, 3, 336, false, true},
        {"130 in two passes of size 2, rated as 132", 2, 3, 2, 130, true, false},
        {"128 in two passes of size 2", 2, 3, 2, 128, true, true},
        {"339.5 in one pass of size 3, rated as 340", 3, 1, 1, 339.5, true, true},
    };
    for (const auto& c : cases) {
        LoadCondenserDuty();
        TransferData& d = T();
        d.Operation = 2;
        d.Size = c.size;
        d.PlateType = c.plateType;
        d.PlateNumberOfPasses = c.passes;
        d.PlateNumberOfPlates = c.plates;
        d.ShellDnInlet = 25;
        d.ShellDnOutlet = 25;
        if (c.capacityRating) {
            d.Capacity = M;
            d.PlateOutletTemp = M;
            d.PlateFlowRate = 14.35;
        } else {
            d.ShellCondTemp = M;
        }
        dravomant::Run().TransferAsRead = d;
        const PreparedDuty prepared = PrepareDuty(DutyKind::Condenser, [] {});
        EXPECT_EQ(prepared.route, DutyRoute::Rating) << c.what;
        EXPECT_EQ(prepared.described, c.described) << c.what;
    }
}

// What a rating solves for is set aside before the heat balance and stays aside after it: the
// balance neither works from it nor completes it. A condenser's capacity rating without a plate
// flow completes that flow from the capacity and both plate temperatures, but not the refrigerant
// flow its balance could complete from the same capacity; a two-stream rating given both flows and
// a pair of temperatures completes none of the others. The balance here completes every value it
// is handed as missing, so that whatever stays missing was held aside.
TEST(PrepareDuty, WhatARatingSolvesForTheBalanceNeitherWorksFromNorCompletes) {
    const auto completeEveryMissingValue = [] {
        TransferData& d = T();
        for (ValueCell* value : {&d.Capacity, &d.PlateFlowRate, &d.ShellFlowRate, &d.PlateInletTemp,
                                 &d.PlateOutletTemp, &d.ShellInletTemp, &d.ShellOutletTemp}) {
            if (!IsGiven(Num(*value))) *value = 1;
        }
    };
    {
        LoadCondenserDuty();
        TransferData& d = T();
        d.Operation = 2;
        d.PlateNumberOfPlates = 70;
        d.PlateFlowRate = M;
        d.ShellFlowRate = M;
        dravomant::Run().TransferAsRead = d;
        PrepareDuty(DutyKind::Condenser, completeEveryMissingValue);
        EXPECT_EQ(Num(d.PlateFlowRate), 1) << "the plate flow the capacity rating works from, completed";
        EXPECT_EQ(Num(d.ShellFlowRate), M) << "the refrigerant flow it solves for, not completed";
        EXPECT_EQ(Num(d.Capacity), 300000) << "the capacity completes the plate flow";
    }
    {
        LoadDescribedDuty();
        TransferData& d = T();
        d.Operation = 2;
        d.PlateNumberOfPlates = 36;
        d.PlateFlowRate = 2.98;
        d.ShellFlowRate = 2.99;
        d.PlateInletTemp = M;
        d.ShellOutletTemp = 57.9;
        dravomant::Run().TransferAsRead = d;
        PrepareDuty(DutyKind::Liquid, completeEveryMissingValue);
        EXPECT_EQ(Num(d.PlateOutletTemp), 60) << "the hot outlet the rating works from";
        EXPECT_EQ(Num(d.ShellInletTemp), 20) << "the cold inlet the rating works from";
        for (const ValueCell* solved : {&d.Capacity, &d.ShellOutletTemp}) {
            EXPECT_EQ(Num(*solved), M) << "solved by the rating and given, neither worked from nor completed";
        }
    }
}

TEST(PrepareDuty, ARefrigerantDutyTestsItsOwnTemperatures) {
    struct Case {
        const char* what;
        DutyRoute route;
        ValueCell TransferData::*field;
        double value;
        bool described;
    };
    constexpr DutyRoute D = DutyRoute::Design;
    const Case cases[] = {
        {"the condenser as given", D, &TransferData::Size, 4, true},
        {"vapour entering below the condensing temperature", D, &TransferData::ShellTVaporInCondenser, 30, false},
        {"vapour entering at the condensing temperature", D, &TransferData::ShellTVaporInCondenser, 35, true},
        {"liquid leaving colder than the water enters", D, &TransferData::ShellTSubcooledCondenser, 24.9, false},
        {"liquid leaving as cold as the water enters", D, &TransferData::ShellTSubcooledCondenser, 25, true},
        {"liquid leaving warmer than it condenses", D, &TransferData::ShellTSubcooledCondenser, 35.01, false},
        {"liquid leaving at the condensing temperature", D, &TransferData::ShellTSubcooledCondenser, 35, true},
        {"a selection does not leave it to its candidates", DutyRoute::Selection,
         &TransferData::ShellTSubcooledCondenser, -50, false},
        {"a condensing temperature below the water outlet", D, &TransferData::ShellCondTemp, 29, false},
        {"a condensing temperature at the water outlet", D, &TransferData::ShellCondTemp, 30, true},
        {"a subcooled temperature the design needs", D, &TransferData::ShellTSubcooledCondenser, M, false},
        {"the shell temperatures of a liquid duty, which the condenser does not read", D,
         &TransferData::ShellInletTemp, -300, true},
        {"condensing above the top of ammonia's table (80 °C)", D, &TransferData::ShellCondTemp, 80.01, false},
        {"vapour hotter than 100 K above the condensing temperature, computed at 135 °C", D,
         &TransferData::ShellTVaporInCondenser, 190, true},
        {"vapour colder than ammonia's table reaches", D, &TransferData::ShellTVaporInCondenser, -50.5, false},
        {"a plate pattern without data at size 4", D, &TransferData::PlateType, 3, false},
    };
    for (const auto& c : cases) {
        LoadCondenserDuty();
        T().Operation = OperationOf(c.route);
        T().*c.field = c.value;
        dravomant::Run().TransferAsRead = T();
        EXPECT_EQ(PrepareDuty(DutyKind::Condenser, [] {}).described, c.described) << c.what;
    }
}

TEST(PrepareDuty, ARefrigerantDutyNamesARefrigerantWithTables) {
    for (const int medium : {0, 24, 40, -1, 201, 202, 9999}) {
        LoadCondenserDuty();
        T().ShellMediumNo = static_cast<std::int16_t>(medium);
        dravomant::Run().TransferAsRead = T();
        EXPECT_FALSE(PrepareDuty(DutyKind::Condenser, [] {}).described) << "medium " << medium;
        // A condensing-temperature rating reads the medium as much.
        LoadCondenserDuty();
        T().Operation = 2;
        T().PlateNumberOfPlates = 70;
        T().ShellCondTemp = M;
        T().ShellMediumNo = static_cast<std::int16_t>(medium);
        dravomant::Run().TransferAsRead = T();
        EXPECT_FALSE(PrepareDuty(DutyKind::Condenser, [] {}).described) << "rating, medium " << medium;
    }
    for (const int medium : {1, 23}) {
        LoadCondenserDuty();
        T().ShellMediumNo = static_cast<std::int16_t>(medium);
        dravomant::Run().TransferAsRead = T();
        EXPECT_TRUE(PrepareDuty(DutyKind::Condenser, [] {}).described) << "medium " << medium;
    }
}

TEST(RefrigerantStatesTabulated, EachTemperatureWithinItsMediumsTables) {
    struct Case {
        const char* what;
        DutyKind kind;
        int medium;
        double condTemp, vapourTemp, subcooledTemp, evapTemp;
        bool tabulated;
    };
    constexpr DutyKind C = DutyKind::Condenser, E = DutyKind::Evaporator;
    const Case cases[] = {
        {"ammonia condensing at 35 °C", C, 1, 35, 70, 33, M, true},
        {"at the top of its table", C, 1, 80, 200, 79, M, true},
        {"above it", C, 1, 80.5, 90, 79, M, false},
        {"above the critical point", C, 1, 200, 210, 190, M, false},
        {"liquid colder than the table reaches", C, 1, 35, 70, -50.5, M, false},
        {"no condensing temperature yet: vapour within the hottest the table holds", C, 1, M, 200, 33, M, true},
        {"water condensing at 100 °C, vapour at 400 °C", C, 4, 100, 400, 95, M, true},
        {"water vapour hotter than its tables hold, computed 100 K above condensing", C, 4, 100, 410, 95, M, true},
        {"vapour colder than the table, no condensing temperature yet", C, 1, M, -51, -50, M, false},
        // Below the first row of the vapour tables (water 45.81 °C, propane −60 °C) they hold only
        // the saturated vapour: no superheat to give up, no condenser.
        {"water condensing at the first row of its vapour tables", C, 4, 45.81, 80, 30, M, true},
        {"water condensing just below it", C, 4, 45.8, 80, 30, M, false},
        {"water condensing at 30 °C, within its saturation table", C, 4, 30, 80, 25, M, false},
        {"water vapour entering below that row, no condensing temperature yet", C, 4, M, 45.8, 30, M, false},
        {"water vapour entering at that row, no condensing temperature yet", C, 4, M, 45.81, 30, M, true},
        {"propane condensing at -60 °C", C, 7, -60, -40, -65, M, true},
        {"propane condensing at -100 °C", C, 7, -100, -80, -102, M, false},
        {"ammonia's table starts above its vapour grid (-60 °C)", C, 1, -50, -30, -50, M, true},
        {"a water evaporator fed from liquid at 30 °C", E, 4, 30, M, M, 5, true},
        {"a propane evaporator fed from liquid at -100 °C", E, 7, -100, M, M, -110, true},
        {"ammonia evaporating at -50 °C, fed from 35 °C", E, 1, 35, M, M, -50, true},
        {"evaporating below the table", E, 1, 35, M, M, -50.01, false},
        {"fed from a condenser above the critical point", E, 1, 200, M, M, 2, false},
        {"R508B evaporating at -120 °C", E, 21, M, M, M, -120, true},
        {"no refrigerant", E, 0, M, M, M, 2, false},
        {"a liquid duty has no refrigerant to test", DutyKind::Liquid, 0, 500, 500, 500, 500, true},
    };
    for (const auto& c : cases) {
        ResetRun();
        TransferData& d = T();
        d.ShellMediumNo = static_cast<std::int16_t>(c.medium);
        d.ShellCondTemp = c.condTemp;
        d.ShellTVaporInCondenser = c.vapourTemp;
        d.ShellTSubcooledCondenser = c.subcooledTemp;
        d.ShellEvapTemp = c.evapTemp;
        EXPECT_EQ(RefrigerantStatesTabulated(c.kind), c.tabulated) << c.what;
    }
}

}  // namespace
}  // namespace dravomant

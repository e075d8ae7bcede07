// The pressure drops of a run's design searches: a drop asked again with the same arguments and
// the same plate data is answered from memory with the very value the model gives, anything that
// differs runs the model again, and the memory can be switched off.
#include "duties/common/search_pressure_drops.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "thermal/channel_film.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"
#include "thermal/pressure_drop.h"

namespace dravomant {
namespace {

// A plate-side drop of water through a size-3 pack: 10 kg/s, 60 plates, one pass, U arrangement,
// 1E+35 kPa allowed so that the port model always marches.
struct PlateSideCall {
    ValueCell allowed = 1e35;
    ValueCell kind = kLiquidKind;
    ValueCell size = 3;
    ValueCell massFlow = 10.0;
    ValueCell plates = 60;
    ValueCell shellDiameter = 380;
    ValueCell passes = 1;
    ValueCell plateType = 1;
    ValueCell side = kPlateSide;
    ValueCell arrangement = 1;
    ValueCell nozzleDiameter = 0.0523;
    ValueCell inlets = 2;
    ValueCell viscosity = 0.000355;
    ValueCell density = 977.8;

    ValueCell Through(SearchPressureDrops& drops, const PlateData& plate) const {
        return drops.PressureDrop(plate, allowed, kind, size, massFlow, plates, shellDiameter, passes, plateType, side,
                                  arrangement, nozzleDiameter, inlets, viscosity, density);
    }
    ValueCell Direct(const PlateData& plate) const {
        return PressureDrop(plate, allowed, kind, size, massFlow, plates, shellDiameter, passes, plateType, side,
                            arrangement, nozzleDiameter, inlets, viscosity, density);
    }
};

PlateData Size3Type1() {
    PlateData plate;
    FillPlateGeometry(plate);
    LoadFrictionCoefficients(plate, 3, 1);
    return plate;
}

// Equal cells bit for bit: the same kind and the same stored number.
void ExpectSameCell(const ValueCell& a, const ValueCell& b, const char* what) {
    EXPECT_EQ(a.Kind(), b.Kind()) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.RawNumber()), std::bit_cast<std::uint64_t>(b.RawNumber())) << what;
}

TEST(SearchPressureDrops, ARepeatedDropIsTheModelsOwnValueWithoutRunningItAgain) {
    const PlateData plate = Size3Type1();
    const PlateSideCall call;
    SearchPressureDrops drops;
    const ValueCell first = call.Through(drops, plate);
    const ValueCell again = call.Through(drops, plate);
    ASSERT_GT(Num(first), 0);
    ExpectSameCell(first, call.Direct(plate), "the first answer is the model's");
    ExpectSameCell(again, first, "the repeated answer is the first one");
    EXPECT_EQ(drops.Asked(), 2);
    EXPECT_EQ(drops.ModelRuns(), 1);
    EXPECT_EQ(drops.PortModelRuns(), 1);
}

TEST(SearchPressureDrops, AnyArgumentOrPlateDatumThatDiffersRunsTheModelAgain) {
    struct Case {
        const char* what;
        std::function<void(PlateSideCall&, PlateData&)> change;
    };
    const std::vector<Case> cases = {
        {"two plates more", [](PlateSideCall& c, PlateData&) { c.plates = 62; }},
        {"two passes", [](PlateSideCall& c, PlateData&) { c.passes = 2; }},
        {"another flow", [](PlateSideCall& c, PlateData&) { c.massFlow = 10.000000001; }},
        {"another viscosity", [](PlateSideCall& c, PlateData&) { c.viscosity = 0.000356; }},
        {"another density", [](PlateSideCall& c, PlateData&) { c.density = 977.9; }},
        {"the Z arrangement", [](PlateSideCall& c, PlateData&) { c.arrangement = 2; }},
        {"an allowed drop that stops the model early", [](PlateSideCall& c, PlateData&) { c.allowed = 0.001; }},
        {"another size", [](PlateSideCall& c, PlateData&) { c.size = 4; }},
        {"the shell side", [](PlateSideCall& c, PlateData&) { c.side = kShellSide; }},
        {"the friction coefficients of plate type 2",
         [](PlateSideCall&, PlateData& p) { LoadFrictionCoefficients(p, 3, 2); }},
        {"another port diameter of the size", [](PlateSideCall&, PlateData& p) { p.PlateGeometry[3][PortDiameter] = 0.07; }},
    };
    for (const auto& c : cases) {
        PlateData plate = Size3Type1();
        PlateSideCall call;
        SearchPressureDrops drops;
        call.Through(drops, plate);
        c.change(call, plate);
        const ValueCell changed = call.Through(drops, plate);
        EXPECT_EQ(drops.ModelRuns(), 2) << c.what;
        ExpectSameCell(changed, call.Direct(plate), c.what);
    }
}

TEST(SearchPressureDrops, NumbersAreComparedBitForBit) {
    // 0 and -0 compare equal as numbers but are two calls: the memory keeps them apart.
    const PlateData plate = Size3Type1();
    PlateSideCall call;
    SearchPressureDrops drops;
    call.massFlow = 0.0;
    call.Through(drops, plate);
    call.massFlow = -0.0;
    ExpectSameCell(call.Through(drops, plate), call.Direct(plate), "minus zero");
    EXPECT_EQ(drops.ModelRuns(), 2);
}

TEST(SearchPressureDrops, WithoutMemoryOrReadableArgumentsEveryCallRunsTheModel) {
    const PlateData plate = Size3Type1();
    {
        SearchPressureDrops drops({.rememberDrops = false});
        const PlateSideCall call;
        for (int i = 0; i < 3; ++i) ExpectSameCell(call.Through(drops, plate), call.Direct(plate), "no memory");
        EXPECT_EQ(drops.ModelRuns(), 3);
    }
    {
        // A size without a geometry row, and a text that is no number: the model answers as it
        // does for them anyway, and nothing is remembered.
        SearchPressureDrops drops;
        PlateSideCall noRow;
        noRow.size = 20;
        PlateSideCall text;
        text.viscosity = "thick";
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(noRow.Through(drops, plate).IsEmpty());
            ExpectSameCell(text.Through(drops, plate), text.Direct(plate), "a text viscosity");
        }
        EXPECT_EQ(drops.ModelRuns(), 4);
    }
}

TEST(SearchPressureDrops, AFailedDropIsRememberedAsEmpty) {
    const PlateData plate = Size3Type1();
    PlateSideCall call;
    call.allowed = 1e35;
    call.kind = kGasKind;
    call.side = kShellSide;
    call.nozzleDiameter = 0;  // the gas model's nozzle area is 0: the entry fails
    SearchPressureDrops drops;
    ExpectSameCell(call.Through(drops, plate), call.Direct(plate), "failed");
    ExpectSameCell(call.Through(drops, plate), ValueCell(), "remembered empty");
    EXPECT_EQ(drops.ModelRuns(), 1);
    EXPECT_EQ(drops.PortModelRuns(), 0) << "the shell side runs no port model";
}

}  // namespace
}  // namespace dravomant

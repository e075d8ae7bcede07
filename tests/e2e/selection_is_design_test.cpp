// An automatic selection names a unit that a design gives: the stored selections of the three
// duties that select (liquid/liquid, condenser, evaporator), given plate type 1, 2 or 5 and each
// input size of the range, are selected; then the unit each answer names is designed (Operation 0)
// from the same input with the answer's size, plate type, pass counts and shell nozzles (their DN
// and their counts). The design is accepted and gives the same designation, plate count,
// plate-side nozzle, shell nozzles and construction minimum, and the same pressure drops, area
// and K-value: every candidate of a selection is computed as a design of its size, plate type and
// passes is, with its own size's plate nozzle, its own pattern's plate data (a KK candidate of a
// selection given type 5 with type 5's, answered as type 5) and the shell nozzles it states at
// its size, and no selection names a size whose construction cannot place those nozzles (their
// count on its largest pack, a nozzle without a pipe on the construction sheets): it passes over
// that size, or has no result. Work is counted: 5 selecting duties, 3 plate types, 8 sizes, two
// runs each, and 9 selections of many or large shell nozzles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

struct SelectingDuty {
    const char* what;
    const char* stored;
    Changes changes;
    bool twoPassCounts;  // liquid/liquid: the shell side's pass count is chosen as well
};

const SelectingDuty kDuties[] = {
    {"the liquid/liquid selection", "liquid-liquid-selection", {}, true},
    {"the condenser selection", "condenser-selection", {}, false},
    {"the evaporator selection", "evaporator-selection", {}, false},
    {"the R22 brine chiller", "evaporator-selection-r22-150kw", {}, false},
    // 300 kW of ammonia at -10 °C: a size-3 TT unit, whose two-phase drop a selection given type
    // 5 took from the KZ row (1 kPa where its design has 2.2).
    {"the evaporator selection for 300 kW at -10 C", "evaporator-selection",
     {{"general/Capacity_kw", "300"}, {"shell_side/EvapTemp_C", "-10"}}, false},
};

const char* const kPlateTypes[] = {"1", "2", "5"};
const char* const kSizes[] = {"2", "3", "4", "5", "6", "7", "9", "14"};

// Designs (Operation 0) the unit that `selection` names from the input it was selected from,
// given the answer's size, plate type, pass counts and shell nozzles, and expects the design to
// accept them and to give that unit.
void ExpectTheDesignGivesTheUnit(const std::vector<Element>& input, const TransferOutput& selection,
                                 bool twoPassCounts, const std::string& what) {
    Changes unit = {{"general/Operation", "0"},
                    {"general/Size", selection.Text("general/Size")},
                    {"plate_side/Plate_type", selection.Text("plate_side/Plate_type")},
                    {"plate_side/Number_of_passes", selection.Text("plate_side/Number_of_passes")}};
    if (twoPassCounts) unit["shell_side/Number_of_passes"] = selection.Text("shell_side/Number_of_passes");
    for (const char* key : {"shell_side/DN_inlet", "shell_side/DN_outlet", "shell_side/Number_of_inlets",
                            "shell_side/Number_of_outlets"}) {
        unit[key] = selection.Text(key);
    }
    const TransferOutput design = RunDuty(Changed(input, unit));
    EXPECT_FALSE(design.HasError(104)) << what << ": the design of the unit named is refused\n" << design.text;
    EXPECT_EQ(design.Text("general/KVDX_Type"), selection.Text("general/KVDX_Type")) << what << "\n" << design.text;
    EXPECT_EQ(design.Text("plate_side/Number_of_plates"), selection.Text("plate_side/Number_of_plates")) << what;
    // The same unit: its nozzles, pressure drops, area and coefficient, and the construction
    // minimum of its shell nozzles with the 102 that says it falls short.
    for (const char* key : {"plate_side/DN_inlet", "plate_side/Press_drop_kPa", "shell_side/Press_drop_kPa",
                            "general/Heat_Transfer_Area_m2", "general/K-Value_W_m2K", "shell_side/DN_inlet",
                            "shell_side/DN_outlet", "general/Min_Nb_of_Plates"}) {
        EXPECT_EQ(design.Text(key), selection.Text(key)) << what << ": " << key;
    }
    EXPECT_EQ(design.HasError(102), selection.HasError(102)) << what;
    EXPECT_EQ(design.Text("plate_side/Plate_type"), selection.Text("plate_side/Plate_type")) << what;
}

TEST(SelectionIsDesign, TheUnitASelectionNamesIsTheDesignOfItsSizePlateTypeAndPasses) {
    int selected = 0;
    for (const auto& duty : kDuties) {
        for (const char* plateType : kPlateTypes) {
            for (const char* size : kSizes) {
                const std::string what = std::string(duty.what) + " given plate type " + plateType + " and size " + size;
                Changes changes = duty.changes;
                changes["plate_side/Plate_type"] = plateType;
                changes["general/Size"] = size;
                const auto input = Changed(GoldenInput(duty.stored), changes);
                const TransferOutput selection = RunDuty(input);
                if (!(selection.Number("plate_side/Number_of_plates") > 0)) {
                    ADD_FAILURE() << what << ": no result\n" << selection.text;
                    continue;
                }
                ++selected;
                ExpectTheDesignGivesTheUnit(input, selection, duty.twoPassCounts, what);
                // A KK unit of a selection given type 5 is a type-5 unit; every other is its pattern's.
                if (std::string(plateType) == "5" && selection.Text("general/KVDX_Type").find("KK-") != std::string::npos) {
                    EXPECT_EQ(selection.Text("plate_side/Plate_type"), "5") << what;
                }
            }
        }
    }
    EXPECT_EQ(selected, 5 * 3 * 8);
}

// Selections of many or large shell nozzles name only sizes whose construction can place them, in
// every duty and Operation. The condenser example with 20 vapour inlets, chosen by velocity (DN 25
// each), needs 494 plates at size 3, which carries 340: it is designed at size 4, where they need
// 547 of 550. The liquid/liquid example with 20 DN 50 inlets needs more plates than sizes 2 to 5
// carry; at size 6 no construction sheet answers, and its minimum does not grow with the count.
// With three DN 100 inlets it needs 180 plates at size 2 (130): size 3. The evaporator example
// with 20 vapour outlets needs more than the 550 plates of size 4: size 5, whose 640-mm shell has
// no construction sheet either. Water condensing at 60 °C, 6 MW, is carried by none of sizes 2 to
// 9, and at size 14 its vapour inlet would be DN 1000, for which the construction sheets list no
// pipe: no result, and a design of size 14 given that inlet is refused.
TEST(SelectionIsDesign, NoSelectionNamesASizeThatCannotPlaceItsShellNozzles) {
    const Changes twentyInlets = {{"shell_side/Number_of_inlets", "20"}};
    const Changes twentyOutlets = {{"shell_side/Number_of_outlets", "20"}};
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        bool twoPassCounts;
        const char* designation;  // "" for no result
    };
    const Case cases[] = {
        {"the condenser with 20 inlets, Operation 1", "condenser-selection", twentyInlets, false, "4KK-70/1/1"},
        {"the condenser with 20 inlets, Operation 3", "condenser-selection",
         {{"shell_side/Number_of_inlets", "20"}, {"general/Operation", "3"}}, false, "4KK-70/1/1"},
        {"the liquid/liquid selection with 20 inlets", "liquid-liquid-selection", twentyInlets, true, "6TT-20/1/1"},
        {"the liquid/liquid selection with three DN 100 inlets", "liquid-liquid-selection",
         {{"shell_side/Number_of_inlets", "3"}, {"shell_side/DN_inlet", "100"}}, true, "3TT-20/1/1"},
        {"the liquid/liquid selection with three DN 80 inlets", "liquid-liquid-selection",
         {{"shell_side/Number_of_inlets", "3"}, {"shell_side/DN_inlet", "80"}}, true, "3TT-20/1/1"},
        // Size 4 carries 550 plates, and 20 vapour outlets need 550 (the minimum in whole plates).
        {"the evaporator with 20 outlets, Operation 1", "evaporator-selection", twentyOutlets, false, "4TT-550/1/1"},
        {"the evaporator with 20 outlets, Operation 3", "evaporator-selection",
         {{"shell_side/Number_of_outlets", "20"}, {"general/Operation", "3"}}, false, "4TT-550/1/1"},
        {"water condensing at 60 C, 6 MW", "condenser-selection",
         {{"general/Capacity_kw", "6000"}, {"shell_side/Medium_no", "4"}, {"shell_side/CondTemp_C", "60"},
          {"shell_side/T_vapor_IN_condenser_C", "65"}, {"shell_side/T_subcooled_condenser_C", "58"}},
         false, ""},
        {"water condensing at 60 C, 6 MW, Operation 3", "condenser-selection",
         {{"general/Operation", "3"}, {"general/Capacity_kw", "6000"}, {"shell_side/Medium_no", "4"},
          {"shell_side/CondTemp_C", "60"}, {"shell_side/T_vapor_IN_condenser_C", "65"},
          {"shell_side/T_subcooled_condenser_C", "58"}},
         false, ""},
    };
    for (const Case& c : cases) {
        const auto input = Changed(GoldenInput(c.stored), c.changes);
        const TransferOutput selection = RunDuty(input);
        EXPECT_EQ(selection.Text("general/KVDX_Type"), std::string(c.designation).empty() ? "9999-0/0/1" : c.designation)
            << c.what << "\n" << selection.text;
        if (std::string(c.designation).empty()) {
            EXPECT_EQ(selection.errors, std::vector<int>{103}) << c.what;
            const TransferOutput design = RunDuty(Changed(
                input, {{"general/Operation", "0"}, {"general/Size", "14"}, {"shell_side/DN_inlet", "1000"}}));
            EXPECT_EQ(design.errors, (std::vector<int>{103, 104})) << c.what << ", designed at size 14 with DN 1000\n"
                                                                   << design.text;
            continue;
        }
        ASSERT_GT(selection.Number("plate_side/Number_of_plates"), 0) << c.what;
        ExpectTheDesignGivesTheUnit(input, selection, c.twoPassCounts, c.what);
    }
}

}  // namespace
}  // namespace dravomant::testing

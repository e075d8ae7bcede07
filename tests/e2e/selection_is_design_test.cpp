// An automatic selection names a unit that a design gives: the stored selections of the three
// duties that select (liquid/liquid, condenser, evaporator), given plate type 1, 2 or 5 and each
// input size of the range, are selected; then the unit each answer names is designed (Operation 0)
// from the same input with the answer's size, plate type and pass counts. The design gives the
// same designation, plate count, plate-side nozzle, shell nozzles and construction minimum, and the
// same pressure drops, area and K-value: every candidate of a selection is computed
// as a design of its size, plate type and passes is, with its own size's plate nozzle and its own
// pattern's plate data (a KK candidate of a selection given type 5 with type 5's, answered as
// type 5). Work is counted: 5 selecting duties, 3 plate types, 8 sizes, two runs each.
#include <string>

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
                Changes unit = {{"general/Operation", "0"},
                                {"general/Size", selection.Text("general/Size")},
                                {"plate_side/Plate_type", selection.Text("plate_side/Plate_type")},
                                {"plate_side/Number_of_passes", selection.Text("plate_side/Number_of_passes")}};
                if (duty.twoPassCounts) {
                    unit["shell_side/Number_of_passes"] = selection.Text("shell_side/Number_of_passes");
                }
                const TransferOutput design = RunDuty(Changed(input, unit));
                EXPECT_EQ(design.Text("general/KVDX_Type"), selection.Text("general/KVDX_Type")) << what << "\n"
                                                                                                 << design.text;
                EXPECT_EQ(design.Text("plate_side/Number_of_plates"), selection.Text("plate_side/Number_of_plates"))
                    << what;
                // The same unit: its nozzles, pressure drops, area and coefficient, and the
                // construction minimum of its shell nozzles with the 102 that says it falls short.
                for (const char* key : {"plate_side/DN_inlet", "plate_side/Press_drop_kPa", "shell_side/Press_drop_kPa",
                                        "general/Heat_Transfer_Area_m2", "general/K-Value_W_m2K", "shell_side/DN_inlet",
                                        "shell_side/DN_outlet", "general/Min_Nb_of_Plates"}) {
                    EXPECT_EQ(design.Text(key), selection.Text(key)) << what << ": " << key;
                }
                EXPECT_EQ(design.HasError(102), selection.HasError(102)) << what;
                EXPECT_EQ(design.Text("plate_side/Plate_type"), selection.Text("plate_side/Plate_type")) << what;
                // A KK unit of a selection given type 5 is a type-5 unit; every other is its pattern's.
                if (std::string(plateType) == "5" && selection.Text("general/KVDX_Type").find("KK-") != std::string::npos) {
                    EXPECT_EQ(selection.Text("plate_side/Plate_type"), "5") << what;
                }
            }
        }
    }
    EXPECT_EQ(selected, 5 * 3 * 8);
}

}  // namespace
}  // namespace dravomant::testing

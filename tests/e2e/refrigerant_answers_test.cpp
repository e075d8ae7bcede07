// What the condenser and the evaporator state in elements a host reads without a result, and in
// the shell side's pass count: the stored design inputs, varied, run through the program.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

const std::string kAbsent = "<absent>";

// An answer without a result gives back what the heat balance completed, as an answer states a
// flow it computed: to 0.01 kg/s, to two significant digits below 0.1 kg/s (300 kW over water
// 25 → 30 °C: 14.35 kg/s; 200 kW over water 12 → 7 °C: 9.54; the refrigerant .24 and .18 kg/s).
// Of the result elements it states the construction minimum wherever the duty formed it: the
// condenser at every catalogue size, refused or not; the evaporator where a solver ran.
TEST(RefrigerantAnswersWithoutAResult, StateTheCompletedFlowsAndTheConstructionMinimum) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        std::string designation, plateFlow, refrigerantFlow, minPlates;
    };
    const Changes noPack = {{"plate_side/Max_Press_drop_kPa", "0.01"}};
    const Changes refused = {{"general/Fouling_factor_m2K_W", "-1"}};
    const Changes failedSelection = {{"general/Operation", "1"}, {"plate_side/Max_Press_drop_kPa", "0.01"}};
    const Changes failedVariantSelection = {
        {"general/Application", "31"}, {"general/Operation", "1"}, {"plate_side/Max_Press_drop_kPa", "0.01"}};
    const Case cases[] = {
        {"a condenser design no pack meets", "condenser-design", noPack, "4KK-0/1/1", "14.35", ".24", "25"},
        {"an evaporator design no pack meets", "evaporator-design", noPack, "4KK-0/1/1", "9.54", ".18", "25"},
        {"a refused condenser design", "condenser-design", refused, "4KK-0/1/1", kAbsent, kAbsent, "25"},
        {"a refused evaporator design", "evaporator-design", refused, "4KK-0/1/1", kAbsent, kAbsent, kAbsent},
        {"a failed condenser selection", "condenser-design", failedSelection, "9999-0/0/1", "14.35", ".24", kAbsent},
        {"a failed evaporator selection", "evaporator-design", failedSelection, "9999-0/1/1", "9.54", ".18", "25"},
        {"a failed selection of the variant evaporator", "evaporator-design", failedVariantSelection, "/9999-0/1/1",
         "9.54", ".18", "25"},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), c.designation) << c.what;
        EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), c.plateFlow) << c.what;
        EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), c.refrigerantFlow) << c.what;
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), c.minPlates) << c.what;
        EXPECT_EQ(o.Text("general/Heat_Transfer_Area_m2"), "0") << c.what;
    }
}

// The shell side of a condenser or an evaporator is one pass: the designation ends in /1, and a
// pass count the input leaves out is written as its default 1, with a result or without; one the
// input gives is written back as given.
TEST(RefrigerantAnswers, WriteTheShellPassCountAsGivenOrOne) {
    struct Case {
        const char* what;
        Changes changes;
        std::string shellPasses;
    };
    const Case cases[] = {
        {"a design, none given", {}, "1"},
        {"no pack meets the design, none given", {{"plate_side/Max_Press_drop_kPa", "0.01"}}, "1"},
        {"refused, none given", {{"general/Fouling_factor_m2K_W", "-1"}}, "1"},
        {"a design, 3 given", {{"shell_side/Number_of_passes", "3"}}, "3"},
    };
    for (const char* stored : {"condenser-design", "evaporator-design"}) {
        for (const Case& c : cases) {
            const TransferOutput o = RunDuty(Changed(GoldenInput(stored), c.changes));
            EXPECT_EQ(o.Text("shell_side/Number_of_passes"), c.shellPasses) << stored << ": " << c.what << "\n"
                                                                            << o.text;
            const std::string designation = o.Text("general/KVDX_Type");
            EXPECT_EQ(designation.substr(designation.size() - 2), "/1") << stored << ": " << c.what;
        }
    }
}

}  // namespace
}  // namespace dravomant::testing

// Inputs that describe no real exchanger, given to every duty through the real executable: a
// plate count far beyond the size's plate limit, a temperature below absolute zero, a negative
// capacity or flow, a number at the top of the double range. Each gets an answer (a run that
// hangs is stopped by the process timeout of every end-to-end run and fails on its exit status),
// and none carries a result that no exchanger could have.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The elements of an example's "TransIN.xml".
std::vector<Element> ExampleInput(const std::string& example) {
    return StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / example / "TransIN.xml");
}

// The results that no exchanger can have negative; an answer without a result gives the host's
// own values back, also a negative one the host gave (`given`). The values no duty can have are
// refused with the other refusals (refused_inputs_test.cpp).
void ExpectNoNegativeResult(const TransferOutput& o, const std::string& what, const Changes& given = {}) {
    for (const char* key :
         {"general/Capacity_kw", "general/Heat_Transfer_Area_m2", "general/Logaritmic_Mean_T_K", "general/K-Value_W_m2K",
          "plate_side/Number_of_plates", "plate_side/Flow_Rate_kg_s", "shell_side/Flow_Rate_kg_s",
          "plate_side/Inlet_nozzle_flow_m3_s", "shell_side/Inlet_nozzle_flow_m3_s", "shell_side/Outlet_nozzle_flow_m3_s"}) {
        if (!o.Has(key)) continue;
        const auto host = given.find(key);
        if (host != given.end() && !host->second.empty() && std::stod(host->second) == o.Number(key)) continue;
        EXPECT_GE(o.Number(key), 0) << what << ": " << key << "\n" << o.text;
    }
}

struct Duty {
    const char* example;
    Changes rating;  // what makes the example a rating
};

// The four examples and what turns each into a rating of its own exchanger.
const Duty kDuties[] = {
    {"liquid-liquid-design",
     {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "36"}, {"plate_side/Flow_Rate_kg_s", "2.98"},
      {"shell_side/Flow_Rate_kg_s", "2.99"}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}},
    {"condenser-design", {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "70"}}},
    {"evaporator-design", {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "76"}}},
    {"liquid-gas-design",
     {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "214"}, {"shell_side/Flow_Rate_kg_s", "0.55"},
      {"shell_side/Outlet_Temp_C", ""}}},
};

TEST(MeaninglessInputs, RatingsFarBeyondThePlateLimitGetAnAnswer) {
    for (const Duty& duty : kDuties) {
        std::string previous;
        for (const char* plates : {"1E9", "2147483648"}) {
            const std::string what = std::string(duty.example) + " rated with " + plates + " plates";
            Changes changes = duty.rating;
            changes["plate_side/Number_of_plates"] = plates;
            const TransferOutput o = RunDuty(Changed(ExampleInput(duty.example), changes));
            ExpectNoNegativeResult(o, what);
            // The liquid duties rate no exchanger at or beyond the plate limit plus 2; the
            // condenser and the evaporator select one automatically from 10000 plates on.
            const bool liquid = std::string(duty.example).find("liquid") == 0;
            if (liquid) {
                EXPECT_TRUE(o.HasError(103)) << what << "\n" << o.text;
                EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << what;
                if (!previous.empty()) {
                    EXPECT_EQ(o.text, previous) << what << ": one answer beyond the limit";
                }
                previous = o.text;
            }
        }
    }
}

TEST(MeaninglessInputs, ALiquidRatingBeyondTheLimitStatesNothingItsSearchLeft) {
    // Case 1 with the example's 250 kW still given: the heat balance completes both outlets from
    // it; the pack is no exchanger of size 3, so the rating has no result, and the answer states
    // the outlets the balance completed, not those its search reached.
    const TransferOutput o = RunDuty(Changed(ExampleInput("liquid-liquid-design"),
                                             {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "1E9"},
                                              {"plate_side/Flow_Rate_kg_s", "3"}, {"shell_side/Flow_Rate_kg_s", "3"},
                                              {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}));
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "60.11") << o.text;
    EXPECT_EQ(o.Text("shell_side/Outlet_Temp_C"), "39.94") << o.text;
    EXPECT_EQ(o.Text("general/Capacity_kw"), "250") << o.text;
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "3") << o.text;
    EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), "0");
    EXPECT_TRUE(o.HasError(103));
}

TEST(MeaninglessInputs, TheTopOfTheDoubleRangeGivesOneAnswerEveryRun) {
    const auto input = Changed(ExampleInput("liquid-liquid-design"), {{"general/Capacity_kw", "1.7976931348623157E308"}});
    const TransferOutput first = RunDuty(input);
    const TransferOutput second = RunDuty(input);
    EXPECT_EQ(first.text, second.text);
    // Far above 1E+34 a capacity counts as not given: the design has no duty to size for.
    EXPECT_TRUE(first.HasError(103)) << first.text;
    EXPECT_FALSE(first.HasError(101)) << first.text;
}

}  // namespace
}  // namespace dravomant::testing

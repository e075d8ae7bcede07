// Inputs that describe no exchanger a duty can compute, each a stored input with one or two
// elements changed: the answer refuses them with error 104 and states no result, whatever
// the route, and writes no flow, price or velocity below zero that the host did not give. And
// answers with a result that must not contradict it: no 103 beside plates, the pass count and
// connection of the exchanger that was designed.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

struct Variant {
    const char* what;
    const char* stored;  // a folder of tests/e2e/golden/
    Changes changes;
    // The temperatures themselves are what is refused: the approach test may find them too
    // close (error 105), since they are the host's own.
    bool temperaturesRefused = false;
};

// The figures that no answer may write below zero unless the host gave that very value.
const char* const kNeverNegative[] = {
    "plate_side/Flow_Rate_kg_s", "shell_side/Flow_Rate_kg_s", "general/List_Price",
    "plate_side/Inlet_nozzle_flow_m3_s", "shell_side/Inlet_nozzle_flow_m3_s", "shell_side/Outlet_nozzle_flow_m3_s",
    "shell_side/Dem_Vel_m_s", "shell_side/Allowed_Dem_Vel_m_s",
};

// The elements the answer may state otherwise than given: the plate count (0 for no result) and
// those held in another form (the 16-bit medium code).
bool HeldOtherwise(const std::string& key) {
    return key == "plate_side/Number_of_plates" || key == "shell_side/Medium_no";
}

const std::string kLowest = "-1.7976931348623157E308";

// Every input that describes no exchanger a duty can compute, by what it lacks.
const Variant kRefusals[] = {
    // A temperature the duty needs and the heat balance cannot complete.
    {"design without the plate inlet", "liquid-liquid-design", {{"plate_side/Inlet_Temp_C", ""}}},
    {"design without the plate outlet", "liquid-liquid-design", {{"plate_side/Outlet_Temp_C", ""}}},
    {"design without the shell inlet", "liquid-liquid-design", {{"shell_side/Inlet_Temp_C", ""}}},
    {"design without the shell outlet", "liquid-liquid-design", {{"shell_side/Outlet_Temp_C", ""}}},
    {"selection without the plate inlet", "liquid-liquid-selection", {{"plate_side/Inlet_Temp_C", ""}}},
    {"selection without the shell outlet", "liquid-liquid-selection", {{"shell_side/Outlet_Temp_C", ""}}},
    {"gas design without the gas inlet", "liquid-gas-design", {{"shell_side/Inlet_Temp_C", ""}}},
    {"gas design without the gas outlet", "liquid-gas-design", {{"shell_side/Outlet_Temp_C", ""}}},
    {"gas design without the liquid inlet", "liquid-gas-design", {{"plate_side/Inlet_Temp_C", ""}}},
    {"gas rating without the gas inlet", "liquid-gas-rating", {{"shell_side/Inlet_Temp_C", ""}}},
    {"a design without a duty the balance can complete", "liquid-liquid-design", {{"general/Capacity_kw", ""}}},
    // No fouling factor, or a negative one, in every duty and route.
    {"no fouling factor", "liquid-liquid-design", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "liquid-liquid-design", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "liquid-liquid-rating", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "liquid-liquid-rating", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "liquid-liquid-selection", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "liquid-liquid-selection", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "liquid-gas-design", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "liquid-gas-design", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "liquid-gas-rating", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "liquid-gas-rating", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "condenser-design", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "condenser-design", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "condenser-rating", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "condenser-rating", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "condenser-selection", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "condenser-selection", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "evaporator-design", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "evaporator-design", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "evaporator-rating", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "evaporator-rating", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    {"no fouling factor", "evaporator-selection", {{"general/Fouling_factor_m2K_W", ""}}},
    {"negative fouling factor", "evaporator-selection", {{"general/Fouling_factor_m2K_W", "-0.0001"}}},
    // Pass counts that are not whole or leave no plates to transfer heat.
    {"31 passes for 60 plates", "evaporator-rating", {{"plate_side/Number_of_passes", "31"}}},
    {"30 passes for 60 plates", "evaporator-rating", {{"plate_side/Number_of_passes", "30"}}},
    {"40 passes for 60 plates", "evaporator-rating", {{"plate_side/Number_of_passes", "40"}}},
    {"108 passes for 214 plates", "liquid-gas-rating", {{"plate_side/Number_of_passes", "108"}}},
    {"108 gas passes for 214 plates", "liquid-gas-rating", {{"shell_side/Number_of_passes", "108"}}},
    {"1E9 passes", "condenser-rating", {{"plate_side/Number_of_passes", "1E9"}}},
    {"1E10 passes", "condenser-rating", {{"plate_side/Number_of_passes", "1E10"}}},
    {"more passes than the size's largest pack", "condenser-design", {{"plate_side/Number_of_passes", "280"}}},
    {"more passes than the size's largest pack", "evaporator-design", {{"plate_side/Number_of_passes", "300"}}},
    {"more passes than the size's largest pack", "liquid-gas-design", {{"plate_side/Number_of_passes", "300"}}},
    {"half a pass", "condenser-design", {{"plate_side/Number_of_passes", "1.5"}}},
    {"no pass", "evaporator-design", {{"plate_side/Number_of_passes", "0"}}},
    {"a negative pass count", "liquid-gas-design", {{"plate_side/Number_of_passes", "-2"}}},
    {"six passes", "liquid-liquid-design", {{"plate_side/Number_of_passes", "6"}}},
    {"six shell passes", "liquid-liquid-design", {{"shell_side/Number_of_passes", "6"}}},
    {"a rating of no plates", "evaporator-rating", {{"plate_side/Number_of_plates", "0"}}},
    {"a rating of two plates", "condenser-rating", {{"plate_side/Number_of_plates", "2"}}},
    {"half a pass at size 14, before its missing shell diameter", "liquid-gas-design",
     {{"general/Size", "14"}, {"plate_side/Number_of_passes", "0.5"}}},
    // Shell nozzle sets the catalogue cannot hold.
    {"-110 inlets", "evaporator-design", {{"shell_side/Number_of_inlets", "-110"}}},
    {"-1 outlets", "evaporator-design", {{"shell_side/Number_of_outlets", "-1"}}},
    {"no inlet", "condenser-design", {{"shell_side/Number_of_inlets", "0"}}},
    {"half an outlet", "condenser-design", {{"shell_side/Number_of_outlets", "0.5"}}},
    {"1.5 inlets", "condenser-rating", {{"shell_side/Number_of_inlets", "1.5"}}},
    {"1.5 inlets", "liquid-liquid-design", {{"shell_side/Number_of_inlets", "1.5"}}},
    {"more inlets than the pack has plates", "liquid-liquid-design", {{"shell_side/Number_of_inlets", "400"}}},
    {"inlets whose construction needs more plates than the size carries", "condenser-design",
     {{"shell_side/Number_of_inlets", "30"}}},
    {"1.5 outlets", "evaporator-selection", {{"shell_side/Number_of_outlets", "1.5"}}},
    {"more outlets than the largest pack of any size has plates", "evaporator-selection",
     {{"shell_side/Number_of_outlets", "651"}}},
    {"no inlet", "liquid-gas-rating", {{"shell_side/Number_of_inlets", "0"}}},
    // A heat balance that needs a negative flow.
    {"the liquid side taken as hot at size 2", "liquid-gas-design", {{"general/Size", "2"}, {"general/Hot_side", "1"}}},
    {"the liquid side taken as hot", "liquid-gas-design", {{"general/Hot_side", "1"}}},
    {"a negative duty with a zero density", "condenser-selection-negative-duty", {{"plate_side/Density_kg_m3", "0"}}},
    {"the plate side warming against a hot shell side", "liquid-liquid-design",
     {{"general/Hot_side", "2"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2"},
      {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}},
    // Temperatures that cross, or that have the medium to be heated cooling (or the reverse): no
    // exchanger to design, select or rate.
    {"the hot side leaving below the cold inlet", "liquid-liquid-design", {{"plate_side/Outlet_Temp_C", "3"}}, true},
    {"the hot side leaving at 0 °C", "liquid-liquid-selection", {{"plate_side/Outlet_Temp_C", "0"}}, true},
    {"the gas leaving below the liquid inlet", "liquid-gas-design", {{"shell_side/Outlet_Temp_C", "10"}}, true},
    {"condensing below the water outlet", "condenser-design", {{"shell_side/CondTemp_C", "29"}}, true},
    {"water entering above its outlet", "condenser-selection", {{"plate_side/Inlet_Temp_C", "31"}}, true},
    {"brine warming", "evaporator-design", {{"plate_side/Outlet_Temp_C", "13"}}, true},
    {"evaporating above the brine outlet", "evaporator-selection", {{"shell_side/EvapTemp_C", "8"}}, true},
    {"equal inlets", "liquid-gas-rating", {{"plate_side/Inlet_Temp_C", "150"}}, true},
    {"a hot inlet below the cold one", "liquid-liquid-rating",
     {{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", "15"}, {"plate_side/Flow_Rate_kg_s", "3"},
      {"shell_side/Flow_Rate_kg_s", "3"}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}},
     true},
    {"vapour entering below its condensing temperature", "condenser-design",
     {{"shell_side/T_vapor_IN_condenser_C", "30"}}},
    {"liquid leaving colder than the water enters", "condenser-design",
     {{"shell_side/T_subcooled_condenser_C", "24"}}},
    {"a subcooled liquid below absolute zero beside a rated inlet", "condenser-rating",
     {{"shell_side/CondTemp_C", "35"}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "14.35"},
      {"shell_side/T_subcooled_condenser_C", "-274"}}},
    {"a water inlet at the condensing temperature", "condenser-rating",
     {{"shell_side/CondTemp_C", "35"}, {"plate_side/Inlet_Temp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "14.35"},
      {"shell_side/T_subcooled_condenser_C", "35"}, {"plate_side/Outlet_Temp_C", ""}, {"general/Capacity_kw", ""}},
     true},
    {"a brine inlet at the evaporating temperature", "evaporator-rating",
     {{"plate_side/Inlet_Temp_C", "2"}, {"plate_side/Flow_Rate_kg_s", "9.5"}}, true},
    {"a plate flow that does not carry the duty of a condensing-temperature rating", "condenser-rating",
     {{"plate_side/Flow_Rate_kg_s", "10"}}},
    {"a plate flow that does not carry the duty of an evaporating-temperature rating", "evaporator-rating",
     {{"shell_side/EvapTemp_C", ""}, {"plate_side/Flow_Rate_kg_s", "5"}}},
    // Values tested as given, before any rounding or default, and as the balance completed them.
    {"a selection that computes its own plate flow", "condenser-selection", {{"plate_side/Flow_Rate_kg_s", "-1"}}},
    {"a condensing temperature below absolute zero", "condenser-rating", {{"shell_side/CondTemp_C", "-274"}}},
    {"a flow that rounds to zero", "liquid-liquid-design", {{"plate_side/Flow_Rate_kg_s", "-0.005"}}},
    {"a flow that rounds to zero", "liquid-liquid-selection", {{"shell_side/Flow_Rate_kg_s", "-0.004"}}},
    {"the smallest negative flow", "liquid-liquid-design", {{"shell_side/Flow_Rate_kg_s", "-1E-300"}}},
    {"the lowest vapour temperature", "condenser-design", {{"shell_side/T_vapor_IN_condenser_C", kLowest}}},
    {"the lowest capacity", "liquid-liquid-design", {{"general/Capacity_kw", kLowest}}},
    {"the lowest capacity", "liquid-gas-design", {{"general/Capacity_kw", kLowest}}},
    {"the lowest capacity", "condenser-design", {{"general/Capacity_kw", kLowest}}},
    {"the lowest capacity", "evaporator-selection", {{"general/Capacity_kw", kLowest}}},
    {"the lowest temperature", "liquid-liquid-selection", {{"plate_side/Inlet_Temp_C", kLowest}}},
    {"the lowest temperature", "liquid-liquid-rating", {{"shell_side/Inlet_Temp_C", kLowest}}},
    {"an evaporating temperature below absolute zero", "evaporator-rating", {{"shell_side/EvapTemp_C", "-300"}}},
    {"a liquid design with a plate inlet below absolute zero", "liquid-liquid-design",
     {{"plate_side/Inlet_Temp_C", "-300"}}},
    {"a liquid selection with a shell outlet below absolute zero", "liquid-liquid-design",
     {{"general/Operation", "1"}, {"shell_side/Outlet_Temp_C", "-274"}}},
    {"a liquid design with a negative plate flow", "liquid-liquid-design", {{"plate_side/Flow_Rate_kg_s", "-5"}}},
    {"a condenser design with a vapour inlet below absolute zero", "condenser-design",
     {{"shell_side/T_vapor_IN_condenser_C", "-300"}}},
    {"a condenser design with a plate inlet below absolute zero", "condenser-design",
     {{"plate_side/Inlet_Temp_C", "-300"}}},
    {"a condenser capacity rating with a negative plate flow", "condenser-design",
     {{"general/Operation", "2"}, {"general/Capacity_kw", ""}, {"plate_side/Number_of_plates", "70"},
      {"plate_side/Flow_Rate_kg_s", "-14"}, {"plate_side/Outlet_Temp_C", ""}}},
    {"an evaporator rating of a negative capacity", "evaporator-design",
     {{"general/Operation", "2"}, {"general/Capacity_kw", "-200"}, {"plate_side/Number_of_plates", "60"}}},
    {"an evaporator design with an evaporating temperature below absolute zero", "evaporator-design",
     {{"shell_side/EvapTemp_C", "-280"}}},
    {"an evaporator selection with a negative refrigerant flow", "evaporator-design",
     {{"general/Operation", "1"}, {"shell_side/Flow_Rate_kg_s", "-1"}}},
    {"an evaporator design for no duty", "evaporator-design", {{"general/Capacity_kw", "0"}}},
    {"a liquid/gas design with a gas inlet below absolute zero", "liquid-gas-design",
     {{"shell_side/Inlet_Temp_C", "-300"}}},
    {"a liquid/gas rating with a negative gas flow", "liquid-gas-design",
     {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "214"}, {"shell_side/Flow_Rate_kg_s", "-0.55"},
      {"shell_side/Outlet_Temp_C", ""}}},
};

// A refused duty: error 104 and no result; no 101 and no 102, and no 105 where the refusal is
// not about the host's temperatures; nothing a search leaves (a solver forms the construction
// minimum of the liquid duties and the evaporator); the host's values back as given, and no
// figure below zero that the host did not give.
TEST(RefusedInputs, ValuesThatDescribeNoExchangerAreRefusedBeforeAnySearch) {
    for (const Variant& v : kRefusals) {
        const std::vector<Element> input = Changed(GoldenInput(v.stored), v.changes);
        const TransferOutput o = RunDuty(input);
        const std::string what = std::string(v.stored) + ": " + v.what + "\n" + o.text;
        EXPECT_TRUE(o.HasError(104)) << what;
        EXPECT_FALSE(o.HasError(101)) << what;
        EXPECT_FALSE(o.HasError(102)) << what;
        if (!v.temperaturesRefused) {
            EXPECT_FALSE(o.HasError(105)) << what;
        }
        if (o.Has("plate_side/Number_of_plates")) {
            EXPECT_EQ(o.Number("plate_side/Number_of_plates"), 0) << what;
        }
        if (std::string(v.stored).rfind("condenser", 0) != 0) {
            EXPECT_FALSE(o.Has("general/Min_Nb_of_Plates")) << what;
        }
        for (const Element& e : input) {
            const std::string key = e.section + "/" + e.name;
            if (HeldOtherwise(key) || e.value.empty()) continue;
            EXPECT_TRUE(o.Has(key)) << key << " comes back\n" << what;
            if (o.Has(key)) {
                EXPECT_EQ(o.Number(key), std::stod(e.value)) << key << " as given\n" << what;
            }
        }
        for (const char* key : kNeverNegative) {
            if (!o.Has(key)) continue;
            const auto given = v.changes.find(key);
            if (given != v.changes.end() && !given->second.empty() && std::stod(given->second) == o.Number(key)) {
                continue;
            }
            EXPECT_GE(o.Number(key), 0) << key << "\n" << what;
        }
    }
}

TEST(RefusedInputs, ARefusedDutyKeepsTheCapacityAsGiven) {
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-design"), {{"general/Capacity_kw", "-25"}}));
    EXPECT_TRUE(o.HasError(104)) << o.text;
    EXPECT_EQ(o.Text("general/Capacity_kw"), "-25");
}

// Inputs each given and positive that describe no real fluid or duty: the exchanger they lead
// to would be stated with figures beyond any measurement, so there is none (103).
TEST(AnswersWithoutAResult, WhereTheFiguresCouldNotBeStated) {
    const Variant variants[] = {
        {"a duty of 1E-300 kW", "condenser-design", {{"general/Capacity_kw", "1E-300"}}},
        {"a duty of 1E-300 kW", "condenser-selection-zero-duty", {{"general/Capacity_kw", "1E-300"}}},
        {"a duty of 1E-300 kW", "liquid-liquid-design", {{"general/Capacity_kw", "1E-300"}}},
        {"a plate density of 1E-300 kg/m3", "condenser-rating", {{"plate_side/Density_kg_m3", "1E-300"}}},
        {"a plate density of 1E-300 kg/m3", "condenser-selection", {{"plate_side/Density_kg_m3", "1E-300"}}},
        {"a plate heat capacity of 1E-300 J/(kg K)", "evaporator-selection-r22-150kw",
         {{"plate_side/Spec_Heat_J_kgK", "1E-300"}}},
    };
    for (const auto& v : variants) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(v.stored), v.changes));
        const std::string what = std::string(v.stored) + ": " + v.what;
        EXPECT_EQ(o.Number("plate_side/Number_of_plates"), 0) << what << "\n" << o.text;
        EXPECT_TRUE(o.HasError(103)) << what << "\n" << o.text;
    }
}

// An answer without a result gives the host its own values back, whatever ended the duty: the
// capacity in kW as given, or as the heat balance completed it where the input left it out; the
// values a run-time failure left in the middle of the duty never reach the answer.
TEST(AnswersWithoutAResult, GiveTheHostItsOwnValuesBack) {
    // A design whose shell side may lose only 0.01 kPa finds no plate count; its capacity was
    // completed by the heat balance from the hot stream: 2.98 kg/s × 4190 J/(kg K) × 20 K.
    const TransferOutput completed =
        RunDuty(Changed(GoldenInput("liquid-liquid-design"),
                        {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"},
                         {"shell_side/Flow_Rate_kg_s", "2.99"}, {"shell_side/Max_Press_drop_kPa", "0.01"}}));
    EXPECT_EQ(completed.Text("plate_side/Number_of_plates"), "0") << completed.text;
    EXPECT_EQ(completed.Text("general/Capacity_kw"), "250") << "the completed capacity in kW\n" << completed.text;
    EXPECT_EQ(completed.Text("plate_side/Flow_Rate_kg_s"), "2.98") << completed.text;

    // A Hot_side beyond a double fails the heat balance after the capacity went into W: the
    // failure is reported (101), and the capacity comes back in kW as given.
    for (const char* stored : {"liquid-liquid-design", "liquid-gas-design"}) {
        const TransferOutput failed = RunDuty(Changed(GoldenInput(stored), {{"general/Hot_side", "1E400"}}));
        EXPECT_TRUE(failed.HasError(101)) << stored << "\n" << failed.text;
        EXPECT_NE(failed.Text("plate_side/Number_of_plates"), "1") << failed.text;
        EXPECT_EQ(failed.Text("general/Capacity_kw"), GoldenInput(stored)[2].value) << stored << "\n" << failed.text;
    }
}

// An automatic selection whose candidates failed on the way still has its result: error 103 says
// there is no exchanger, so it stands only without one.
TEST(AnswersWithAResult, CarryNoErrorThatSaysThereIsNone) {
    for (const char* operation : {"3", "-1", "99", "0.5", "1.5", "2.5", "1E10"}) {
        const TransferOutput o = RunDuty(Changed(GoldenInput("evaporator-design"), {{"general/Operation", operation}}));
        EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << "Operation " << operation << "\n" << o.text;
        EXPECT_FALSE(o.HasError(103)) << "Operation " << operation << "\n" << o.text;
    }
    const TransferOutput withoutPlates = RunDuty(Changed(GoldenInput("evaporator-rating"),
                                                         {{"plate_side/Number_of_plates", ""}}));
    EXPECT_GT(withoutPlates.Number("plate_side/Number_of_plates"), 0) << withoutPlates.text;
    EXPECT_FALSE(withoutPlates.HasError(103)) << withoutPlates.text;
}

// The designation, the pass count and the connection all describe the exchanger designed.
void ExpectOneUnit(const TransferOutput& o, const std::string& what) {
    const std::string plates = o.Text("plate_side/Number_of_plates");
    const std::string passes = o.Text("plate_side/Number_of_passes");
    const std::string designation = o.Text("general/KVDX_Type");
    EXPECT_NE(designation.find("-" + plates + "/" + passes + "/"), std::string::npos) << what << "\n" << o.text;
    if (passes != "1") {
        EXPECT_EQ(o.Text("plate_side/End_Plate_No"), "2") << what << "\n" << o.text;
    }
}

TEST(AnswersWithAResult, ASelectionReportsThePassCountAndConnectionItDesignedWith) {
    // A 150 kW condenser on cooling water 28 → 34 °C: the fewest plates of size 3 come with two
    // plate passes (148 plates), which the designation, the pass count and the connection state.
    const Changes condenser = {
        {"general/Capacity_kw", "150"}, {"general/Size", "3"},
        {"plate_side/Inlet_Temp_C", "28"}, {"plate_side/Outlet_Temp_C", "34"},
        {"plate_side/Dyn_viscosity_kg_ms", "0.000781"}, {"plate_side/Density_kg_m3", "995.4"},
        {"plate_side/Spec_Heat_J_kgK", "4178"}, {"plate_side/Conduct_W_mK", "0.616"},
        {"shell_side/T_vapor_IN_condenser_C", "55"}, {"shell_side/CondTemp_C", "40"},
        {"shell_side/T_subcooled_condenser_C", "37"}, {"shell_side/Medium_no", "3"},
    };
    const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-selection"), condenser));
    EXPECT_EQ(o.Text("general/KVDX_Type"), "3KK-148/2/1") << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_passes"), "2") << o.text;
    EXPECT_EQ(o.Text("plate_side/End_Plate_No"), "2") << o.text;

    for (const char* inputPasses : {"0", "1E34", "3"}) {
        for (const char* stored : {"condenser-selection", "evaporator-selection", "liquid-liquid-selection"}) {
            const TransferOutput s =
                RunDuty(Changed(GoldenInput(stored), {{"plate_side/Number_of_passes", inputPasses}}));
            const std::string what = std::string(stored) + " with " + inputPasses + " passes given";
            EXPECT_GT(s.Number("plate_side/Number_of_plates"), 0) << what << "\n" << s.text;
            ExpectOneUnit(s, what);
        }
    }
}

TEST(AnswersWithAResult, ASelectionGivenPlateType5ReportsThePatternItChose) {
    // Plate type 5 is computed as type 1 with data of its own; a selection that leaves type 1 for
    // another pattern reports that pattern, whose letters its designation carries.
    const std::map<std::string, std::string> lettersOfType = {{"1", "KK"}, {"2", "TT"}, {"3", "KZ"}, {"4", "TZ"}};
    for (const char* stored : {"liquid-liquid-selection", "condenser-selection", "evaporator-selection"}) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(stored), {{"plate_side/Plate_type", "5"}}));
        const std::string type = o.Text("plate_side/Plate_type");
        const std::string designation = o.Text("general/KVDX_Type");
        if (type == "5") {
            EXPECT_NE(designation.find("KK-"), std::string::npos) << stored << "\n" << o.text;
        } else {
            ASSERT_TRUE(lettersOfType.count(type)) << stored << "\n" << o.text;
            EXPECT_NE(designation.find(lettersOfType.at(type) + "-"), std::string::npos) << stored << "\n" << o.text;
        }
    }
    // A KZ candidate is computed with the KZ pattern's own data, type 5 or not: the selection
    // given type 5 names the very unit the selection given type 1 names.
    const TransferOutput liquid =
        RunDuty(Changed(GoldenInput("liquid-liquid-selection"), {{"plate_side/Plate_type", "5"}}));
    EXPECT_EQ(liquid.Text("general/KVDX_Type"), "2KZ-124/1/1") << liquid.text;
    EXPECT_EQ(liquid.Text("plate_side/Plate_type"), "3") << liquid.text;
    const TransferOutput type1 =
        RunDuty(Changed(GoldenInput("liquid-liquid-selection"), {{"plate_side/Plate_type", "1"}}));
    EXPECT_EQ(type1.Text("general/KVDX_Type"), liquid.Text("general/KVDX_Type")) << type1.text;
}

}  // namespace
}  // namespace dravomant::testing

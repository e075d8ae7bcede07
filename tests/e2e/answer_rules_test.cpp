// The rules every duty answer keeps (support/answer_rules.h): each stored answer keeps them,
// each rule is caught on a stored answer with one figure changed, and the duty, its route and
// what a refrigerant rating rates are read from the input as the drivers choose them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "properties/refrigerants/superheat_grid.h"
#include "support/answer_rules.h"
#include "support/split_mix64.h"
#include "support/transfer_folder.h"

namespace dravomant::testing {
namespace {

fs::path GoldenRoot() { return fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden"; }

std::string Stored(const std::string& folder, const std::string& file) {
    return TransferFolder::ReadFile(GoldenRoot() / folder / file);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(AnswerRulesTest, EveryStoredAnswerKeepsTheRules) {
    int answers = 0;
    for (const auto& entry : fs::directory_iterator(GoldenRoot())) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        const auto violations = AnswerRuleViolations(Stored(name, "TransIN.xml"), Stored(name, "expected-TransOUT.xml"));
        EXPECT_TRUE(violations.empty()) << name << ":\n" << Joined(violations);
        ++answers;
    }
    EXPECT_GT(answers, 0);
}

// The text with the value of element `name` of `section` replaced; "" leaves the element out.
// An element the text lacks is added at the end of its section.
std::string WithElement(const std::string& text, const std::string& section, const std::string& name,
                        const std::string& value) {
    const std::string sectionOpen = "<" + section + ">", sectionClose = "</" + section + ">";
    const auto start = text.find(sectionOpen);
    const auto end = text.find(sectionClose, start);
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    const auto at = text.find(open, start);
    if (at != std::string::npos && at < end) {
        const auto lineStart = text.rfind('\n', at) + 1;
        const auto lineEnd = text.find('\n', at) + 1;
        const std::string line = value.empty() ? "" : text.substr(lineStart, at - lineStart) + open + value + close + "\r\n";
        return text.substr(0, lineStart) + line + text.substr(lineEnd);
    }
    const auto closeLine = text.rfind('\n', end) + 1;
    return text.substr(0, closeLine) + "     " + open + value + close + "\r\n" + text.substr(closeLine);
}

std::string WithErrors(const std::string& text, const std::vector<std::string>& errors) {
    std::string block = "   <Errors>\r\n";
    for (const auto& e : errors) block += "     <ERROR>" + e + "</ERROR>\r\n";
    block += "   </Errors>\r\n";
    const auto at = text.find("</kolvenar_output>");
    return text.substr(0, at) + block + text.substr(at);
}

struct Edit {
    std::string section;
    std::string name;
    std::string value;
};

struct RuleCase {
    const char* shows;
    const char* folder;
    std::vector<Edit> inputEdits;
    std::vector<Edit> answerEdits;
    std::vector<std::string> errors;
    std::vector<std::string> expected;  // the start of each violation, in order
};

// CTest and GoogleTest name a case by what it shows.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << "\"" << c.shows << "\" (" << c.folder << ")"; }

class AnswerRuleCases : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AnswerRuleCases, FindsExactlyTheBrokenRule) {
    const RuleCase& c = GetParam();
    std::string transIn = Stored(c.folder, "TransIN.xml");
    std::string transOut = Stored(c.folder, "expected-TransOUT.xml");
    for (const auto& e : c.inputEdits) transIn = WithElement(transIn, e.section, e.name, e.value);
    for (const auto& e : c.answerEdits) transOut = WithElement(transOut, e.section, e.name, e.value);
    if (!c.errors.empty()) transOut = WithErrors(transOut, c.errors);
    const auto violations = AnswerRuleViolations(transIn, transOut);
    ASSERT_EQ(violations.size(), c.expected.size()) << Joined(violations);
    for (std::size_t i = 0; i < violations.size(); ++i) {
        EXPECT_EQ(violations[i].rfind(c.expected[i], 0), 0u) << violations[i];
    }
}

const RuleCase kRuleCases[] = {
    {"a result with error 103 breaks rule 1", "evaporator-design", {}, {}, {"103 - No result by these input values"},
     {"rule 1: a result (plate_side/Number_of_plates 76) carries error 103"}},
    {"no plates with error 103 is no result", "condenser-selection-negative-duty", {},
     {{"plate_side", "Plate_type", "1"}}, {}, {}},
    {"a negative area", "evaporator-rating", {}, {{"general", "Heat_Transfer_Area_m2", "-.3"}}, {},
     {"rule 2: general/Heat_Transfer_Area_m2 -.3 is not above 0"}},
    {"a zero mean temperature difference", "evaporator-rating", {}, {{"general", "Logaritmic_Mean_T_K", "0"}}, {},
     {"rule 2: general/Logaritmic_Mean_T_K 0 is not above 0"}},
    {"a negative K-value", "liquid-liquid-design", {}, {{"general", "K-Value_W_m2K", "-1"}}, {},
     {"rule 2: general/K-Value_W_m2K -1 is not above 0"}},
    {"a K-value printed as 0 states no coefficient and cannot transfer 250 kW", "liquid-liquid-design", {},
     {{"general", "K-Value_W_m2K", "0"}}, {},
     {"rule 2: general/K-Value_W_m2K 0 is not above 0", "rule 6: K x A x mean difference gives -0.05"}},
    {"a mean difference beyond the spread of 25..70 °C", "condenser-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "46.1"}, {"general", "K-Value_W_m2K", "581"}}, {},
     {"rule 2: general/Logaritmic_Mean_T_K 46.1 exceeds the spread",
      "rule 17: general/Logaritmic_Mean_T_K 46.1 is not the mean 6.31663 .. 21.5823 K"}},
    {"a mean difference within the spread and its rounding", "condenser-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "46"}, {"general", "K-Value_W_m2K", "582"}}, {},
     {"rule 17: general/Logaritmic_Mean_T_K 46 is not the mean 6.31663 .. 21.5823 K"}},
    {"a computed figure of 1E30 or more", "liquid-liquid-rating", {}, {{"general", "Extra_capacity", "4.5E+40"}}, {},
     {"rule 2: general/Extra_capacity 4.5E+40 is a computed figure of 1E30 or more"}},
    {"a large figure the input gave is no computed one", "liquid-liquid-rating",
     {{"plate_side", "Max_Press_drop_kPa", "1E+33"}}, {{"plate_side", "Max_Press_drop_kPa", "1E+33"}}, {}, {}},
    {"a negative pressure drop", "condenser-rating", {}, {{"shell_side", "Press_drop_kPa", "-.4"}}, {},
     {"rule 2: shell_side/Press_drop_kPa -.4 is not above 0"}},
    {"a negative actual fouling", "liquid-gas-design", {}, {{"general", "Actual_Fouling_factor_m2K_W", "-1E-05"}}, {},
     {"rule 2: general/Actual_Fouling_factor_m2K_W -1E-05 is below 0"}},
    {"a designation of two passes on a one-pass plate side", "condenser-selection", {},
     {{"general", "KVDX_Type", "3KK-176/2/1"}}, {},
     {"rule 2: KVDX_Type 3KK-176/2/1 names another plate-side pass count than plate_side/Number_of_passes 1"}},
    {"a designation of another plate count", "condenser-selection", {}, {{"general", "KVDX_Type", "3KK-148/1/1"}}, {},
     {"rule 2: KVDX_Type 3KK-148/1/1 names another plate count"}},
    {"a designation of another size", "condenser-selection", {}, {{"general", "KVDX_Type", "4KK-176/1/1"}}, {},
     {"rule 2: KVDX_Type 4KK-176/1/1 names another size"}},
    {"a designation that is none", "condenser-selection", {}, {{"general", "KVDX_Type", "3KK"}}, {},
     {"rule 2: KVDX_Type 3KK is no type designation"}},
    {"the variant evaporator's model number in front", "evaporator-design", {{"general", "Application", "31"}},
     {{"general", "Application", "31"}, {"general", "KVDX_Type", "5/4KK-76/1/1"}}, {}, {}},
    {"a two-pass plate side connected as arrangement 1", "condenser-selection", {},
     {{"general", "KVDX_Type", "3KK-176/2/1"}, {"plate_side", "Number_of_passes", "2"}}, {},
     {"rule 2: plate_side/End_Plate_No 1 with plate_side/Number_of_passes 2"}},
    {"a two-pass plate side as arrangement 2", "condenser-selection", {},
     {{"general", "KVDX_Type", "3KK-176/2/1"}, {"plate_side", "Number_of_passes", "2"},
      {"plate_side", "End_Plate_No", "2"}},
     {}, {}},
    {"error 101 leaves the result's figures unchecked", "evaporator-rating", {},
     {{"general", "Heat_Transfer_Area_m2", "-.3"}}, {"101 - Syntax error:Division by zero"}, {}},
    {"a selection whose plate side does not carry its capacity", "condenser-selection", {},
     {{"plate_side", "Flow_Rate_kg_s", "10"}, {"plate_side", "Inlet_nozzle_flow_m3_s", ".01003"}}, {},
     {"rule 3: the plate side carries"}},
    {"a capacity within the rounding of 14.35 kg/s x 4180 J/kgK x (30 - 25) K (239.8 .. 360.07 kW)",
     "condenser-design", {{"general", "Capacity_kw", "360"}},
     {{"general", "Capacity_kw", "360"}, {"general", "K-Value_W_m2K", "4095"}, {"shell_side", "Flow_Rate_kg_s", ".29"},
      {"shell_side", "Inlet_nozzle_flow_m3_s", ".027806"}, {"shell_side", "Outlet_nozzle_flow_m3_s", ".000494"}},
     {}, {}},
    {"a capacity beyond the rounding of 14.35 kg/s x 4180 J/kgK x (30 - 25) K", "condenser-design",
     {{"general", "Capacity_kw", "361"}},
     {{"general", "Capacity_kw", "361"}, {"general", "K-Value_W_m2K", "4106"}, {"shell_side", "Flow_Rate_kg_s", ".29"},
      {"shell_side", "Inlet_nozzle_flow_m3_s", ".027806"}, {"shell_side", "Outlet_nozzle_flow_m3_s", ".000494"}},
     {}, {"rule 3: the plate side carries"}},
    {"a design's capacity in W", "condenser-design", {}, {{"general", "Capacity_kw", "300000"}}, {},
     {"rule 3: the plate side carries", "rule 5: general/Capacity_kw 300000 exceeds the 660.", "rule 6: K x A x mean",
      "rule 12: the refrigerant carries", "rule 7: general/Capacity_kw 300000 is not the given 300"}},
    {"a rating whose plate side does not carry its capacity", "condenser-rating", {},
     {{"plate_side", "Flow_Rate_kg_s", "10"}, {"plate_side", "Inlet_nozzle_flow_m3_s", ".01003"}}, {},
     {"rule 3: the plate side carries 158.8"}},
    {"a negative computed flow", "liquid-gas-design", {}, {{"shell_side", "Flow_Rate_kg_s", "-.55"}}, {},
     {"rule 2: shell_side/Flow_Rate_kg_s -.55 is not above 0", "rule 3: the shell side carries -51.0",
      "rule 5: general/Capacity_kw 50 exceeds the -72.", "rule 13: shell_side/Inlet_nozzle_flow_m3_s .578947 is not",
      "rule 13: shell_side/Outlet_nozzle_flow_m3_s .578947 is not",
      "rule 4: shell_side/Flow_Rate_kg_s -.55 is negative and not the input's value"}},
    {"a negative price without a result", "condenser-selection-negative-duty", {},
     {{"general", "List_Price", "-1411"}, {"plate_side", "Plate_type", "1"}}, {},
     {"rule 4: general/List_Price -1411 is negative"}},
    {"a negative demister velocity", "evaporator-design", {}, {{"shell_side", "Dem_Vel_m_s", "-.26"}}, {},
     {"rule 2: shell_side/Dem_Vel_m_s -.26 is not above 0", "rule 4: shell_side/Dem_Vel_m_s -.26 is negative"}},
    {"a negative flow the input gave, written back without a result", "condenser-selection-negative-duty",
     {{"shell_side", "Flow_Rate_kg_s", "-2.99"}},
     {{"shell_side", "Flow_Rate_kg_s", "-2.99"}, {"plate_side", "Plate_type", "1"}}, {}, {}},
    {"an application without a duty keeps every rule", "echo", {}, {{"general", "List_Price", "-1"}}, {}, {}},

    // Rule 2: a result states the heat it carries, its flows and every other positive figure of
    // its unit above 0.
    {"a liquid/liquid rating stating its capacity as 0", "liquid-liquid-rating", {},
     {{"general", "Capacity_kw", "0"}}, {},
     {"rule 2: general/Capacity_kw 0 is not above 0", "rule 3: the plate side", "rule 3: the shell side", "rule 6:"}},
    {"a liquid/gas rating stating its gas flow as 0", "liquid-gas-rating", {}, {{"shell_side", "Flow_Rate_kg_s", "0"}},
     {},
     {"rule 2: shell_side/Flow_Rate_kg_s 0 is not above 0", "rule 3: the shell side",
      "rule 13: shell_side/Inlet_nozzle_flow_m3_s", "rule 13: shell_side/Outlet_nozzle_flow_m3_s"}},
    {"a liquid/liquid design stating its capacity as 0", "liquid-liquid-design", {},
     {{"general", "Capacity_kw", "0"}}, {},
     {"rule 2: general/Capacity_kw 0 is not above 0", "rule 3: the plate side", "rule 3: the shell side", "rule 6:",
      "rule 7: general/Capacity_kw 0 is not the given 250"}},
    {"a liquid/gas rating stating its K-value as 0 beside 50.503 kW", "liquid-gas-rating", {},
     {{"general", "K-Value_W_m2K", "0"}}, {},
     {"rule 2: general/K-Value_W_m2K 0 is not above 0", "rule 6: K x A x mean difference gives"}},
    {"a condenser rating stating its plate-side drop as 0", "condenser-rating", {},
     {{"plate_side", "Press_drop_kPa", "0"}}, {}, {"rule 2: plate_side/Press_drop_kPa 0 is not above 0"}},
    {"a condenser design with a plate-side limit stating its plate-side drop as 0", "condenser-design", {},
     {{"plate_side", "Press_drop_kPa", "0"}}, {}, {"rule 2: plate_side/Press_drop_kPa 0 is not above 0"}},
    {"a condenser design without a plate-side limit stating its plate-side drop as 0", "condenser-design",
     {{"plate_side", "Max_Press_drop_kPa", ""}}, {{"plate_side", "Press_drop_kPa", "0"}}, {},
     {"rule 2: plate_side/Press_drop_kPa 0 is not above 0"}},
    {"an evaporator stating its shell-side drop as 0", "evaporator-rating", {},
     {{"shell_side", "Press_drop_kPa", "0"}}, {}, {"rule 2: shell_side/Press_drop_kPa 0 is not above 0"}},
    {"a condenser writes back the demister velocity of 0 the host gave", "condenser-design",
     {{"shell_side", "Allowed_Dem_Vel_m_s", "0"}}, {{"shell_side", "Allowed_Dem_Vel_m_s", "0"}}, {}, {}},
    {"an evaporator stating its demister velocity as 0", "evaporator-design", {},
     {{"shell_side", "Dem_Vel_m_s", "0"}}, {}, {"rule 2: shell_side/Dem_Vel_m_s 0 is not above 0"}},
    {"a plate nozzle stating no flow beside 14.35 kg/s", "condenser-rating", {},
     {{"plate_side", "Inlet_nozzle_flow_m3_s", "0"}}, {},
     {"rule 2: plate_side/Inlet_nozzle_flow_m3_s 0 is not above 0"}},
    // Rule 3 on the shell side and in ratings.
    {"a liquid/liquid rating whose shell side does not carry its capacity", "liquid-liquid-rating", {},
     {{"shell_side", "Outlet_Temp_C", "45"}}, {},
     {"rule 3: the shell side carries 299.", "rule 17: general/Logaritmic_Mean_T_K 30.9 is not the mean 32.87"}},
    {"a shell side whose outlet just reaches 363.5 kW: 2.995 x 4180.5 x (48.535 - 19.5)", "liquid-liquid-rating", {},
     {{"shell_side", "Outlet_Temp_C", "48.53"}}, {},
     {"rule 17: general/Logaritmic_Mean_T_K 30.9 is not the mean 31.149 .. 31.169 K"}},
    {"a shell side whose outlet falls just short of 363.5 kW", "liquid-liquid-rating", {},
     {{"shell_side", "Outlet_Temp_C", "48.52"}}, {},
     {"rule 3: the shell side carries", "rule 17: general/Logaritmic_Mean_T_K 30.9 is not the mean 31.15"}},
    {"a gas flow of .54 kg/s just carries 49.5 kW: .545 x 1010.5 x 91", "liquid-gas-design", {},
     {{"shell_side", "Flow_Rate_kg_s", ".54"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".568421"},
      {"shell_side", "Outlet_nozzle_flow_m3_s", ".568421"}},
     {}, {}},
    {"a gas flow of .53 kg/s does not carry the liquid/gas design's 50 kW", "liquid-gas-design", {},
     {{"shell_side", "Flow_Rate_kg_s", ".53"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".557895"},
      {"shell_side", "Outlet_nozzle_flow_m3_s", ".557895"}},
     {}, {"rule 3: the shell side carries 47."}},

    // Rule 5: what the streams can carry.
    {"hot water 30 -> 10 C against cold 20 -> 40 C: 250 kW beyond 10 K between the inlets", "liquid-liquid-design",
     {{"plate_side", "Inlet_Temp_C", "30"}, {"plate_side", "Outlet_Temp_C", "10"}},
     {{"plate_side", "Inlet_Temp_C", "30"}, {"plate_side", "Outlet_Temp_C", "10"},
      {"general", "Logaritmic_Mean_T_K", "10"}, {"general", "K-Value_W_m2K", "9615"}},
     {}, {"rule 5: general/Capacity_kw 250 exceeds the 137.", "rule 17: general/Logaritmic_Mean_T_K 10 is not the mean 0 .. 0 K"}},
    {"a condensing temperature of 29.49 C just lets the cooling water from 25 C take 300 kW", "condenser-design",
     {{"shell_side", "CondTemp_C", "29.49"}}, {{"shell_side", "CondTemp_C", "29.49"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".026941"}}, {}, {}},
    {"a condensing temperature of 29.48 C cannot heat the cooling water from 25 C by 300 kW", "condenser-design",
     {{"shell_side", "CondTemp_C", "29.48"}}, {{"shell_side", "CondTemp_C", "29.48"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".026941"}}, {},
     {"rule 5: general/Capacity_kw 300 exceeds the 299.1"}},
    {"an evaporating temperature of 7.51 C just lets the liquid from 12 C give 200 kW", "evaporator-design",
     {{"shell_side", "EvapTemp_C", "7.51"}},
     {{"shell_side", "EvapTemp_C", "7.51"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".000255"},
      {"shell_side", "Outlet_nozzle_flow_m3_s", ".035801"}},
     {}, {"rule 17: general/Logaritmic_Mean_T_K 7.2 is not the mean 0 .. 0 K"}},
    {"an evaporating temperature of 7.52 C cannot cool the liquid from 12 C by 200 kW", "evaporator-design",
     {{"shell_side", "EvapTemp_C", "7.52"}},
     {{"shell_side", "EvapTemp_C", "7.52"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".000255"},
      {"shell_side", "Outlet_nozzle_flow_m3_s", ".035801"}},
     {},
     {"rule 5: general/Capacity_kw 200 exceeds the 199.4", "rule 17: general/Logaritmic_Mean_T_K 7.2 is not the mean 0 .. 0 K"}},
    {"a condenser result without a condensing temperature", "condenser-rating", {},
     {{"shell_side", "CondTemp_C", ""}}, {},
     {"rule 5: the streams' carrying capacity lacks a figure", "rule 12: the refrigerant's balance lacks a figure",
      "rule 13: a nozzle flow lacks a figure", "rule 13: a nozzle flow lacks a figure"}},

    // Rule 6: K x A x mean difference.
    {"K 2487 W/m2K x 2.6 m2 x 40 K reaches down to 250.5 kW: 2486.5 x 2.55 x 39.5", "liquid-liquid-design", {},
     {{"general", "K-Value_W_m2K", "2487"}}, {}, {}},
    {"K 2488 W/m2K x 2.6 m2 x 40 K gives more than the 250 kW stated", "liquid-liquid-design", {},
     {{"general", "K-Value_W_m2K", "2488"}}, {}, {"rule 6: K x A x mean difference gives 250.55"}},
    {"an evaporator rating whose mean difference does not give its capacity", "evaporator-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "8.5"}}, {},
     {"rule 6: K x A x mean difference gives 194.602 .. 199.049 kW",
      "rule 17: general/Logaritmic_Mean_T_K 8.5 is not the mean 7.5406 .. 7.62943 K"}},
    {"a liquid/gas rating whose coefficient does not give its capacity to the watt", "liquid-gas-rating", {},
     {{"general", "K-Value_W_m2K", "21"}}, {}, {"rule 6: K x A x mean difference gives 52."}},

    // Rule 7: a result keeps the given values its route works from.
    {"a given plate flow of 2.98 kg/s stands as 2.98", "liquid-liquid-rating",
     {{"plate_side", "Flow_Rate_kg_s", "2.98"}, {"shell_side", "Flow_Rate_kg_s", "2.99"}}, {}, {}, {}},
    {"a given plate flow of 2.975 kg/s does not stand as 2.98", "liquid-liquid-rating",
     {{"plate_side", "Flow_Rate_kg_s", "2.975"}, {"shell_side", "Flow_Rate_kg_s", "2.99"}}, {}, {},
     {"rule 7: plate_side/Flow_Rate_kg_s 2.98 is not the given 2.975"}},
    {"a given plate flow of 2.974 kg/s does not stand as 2.98", "liquid-liquid-rating",
     {{"plate_side", "Flow_Rate_kg_s", "2.974"}, {"shell_side", "Flow_Rate_kg_s", "2.99"}}, {}, {},
     {"rule 7: plate_side/Flow_Rate_kg_s 2.98 is not the given 2.974"}},
    {"a given shell inlet of 20.6 C does not stand as 20", "liquid-liquid-rating",
     {{"shell_side", "Inlet_Temp_C", "20.6"}}, {}, {}, {"rule 7: shell_side/Inlet_Temp_C 20 is not the given 20.6"}},
    {"a given shell inlet of 20.001 C does not stand as 20", "liquid-liquid-rating",
     {{"shell_side", "Inlet_Temp_C", "20.001"}}, {}, {}, {"rule 7: shell_side/Inlet_Temp_C 20 is not the given 20.001"}},
    {"a rated plate inlet that moved", "liquid-gas-rating", {}, {{"plate_side", "Inlet_Temp_C", "20.01"}}, {},
     {"rule 7: plate_side/Inlet_Temp_C 20.01 is not the given 20"}},
    // Given both flows, a two-stream rating works from the first pair of temperatures given and
    // solves the others, which the answer need not state as given.
    {"a two-stream rating given both flows solves the outlets left in beside both inlets", "liquid-liquid-rating",
     {{"plate_side", "Flow_Rate_kg_s", "2.98"}, {"shell_side", "Flow_Rate_kg_s", "2.99"}}, {}, {}, {}},
    {"a two-stream rating given both flows keeps the hot outlet it works from beside the cold inlet",
     "liquid-liquid-rating",
     {{"plate_side", "Flow_Rate_kg_s", "2.98"}, {"shell_side", "Flow_Rate_kg_s", "2.99"}, {"plate_side", "Inlet_Temp_C", ""},
      {"plate_side", "Outlet_Temp_C", "50.84"}},
     {}, {}, {"rule 7: plate_side/Outlet_Temp_C 50.85 is not the given 50.84"}},
    {"a capacity rating without a plate inlet keeps the outlet it works from", "evaporator-rating",
     {{"plate_side", "Flow_Rate_kg_s", "9.54"}, {"plate_side", "Inlet_Temp_C", ""}}, {}, {},
     {"rule 7: plate_side/Outlet_Temp_C 7.65 is not the given 7"}},
    {"a condenser's refrigerant flow is no given stream", "condenser-rating", {{"shell_side", "Flow_Rate_kg_s", ".3"}},
     {}, {}, {}},
    {"a design keeps its given flows", "liquid-liquid-design", {{"plate_side", "Flow_Rate_kg_s", "3.1"}}, {}, {},
     {"rule 7: plate_side/Flow_Rate_kg_s 2.98 is not the given 3.1"}},
    {"a design keeps its given capacity", "liquid-liquid-design", {{"general", "Capacity_kw", "250.4"}}, {}, {},
     {"rule 7: general/Capacity_kw 250 is not the given 250.4"}},
    {"a design keeps its given outlets", "liquid-liquid-design", {}, {{"shell_side", "Outlet_Temp_C", "40.01"}}, {},
     {"rule 7: shell_side/Outlet_Temp_C 40.01 is not the given 40"}},
    {"a condenser design keeps its refrigerant's temperatures", "condenser-design", {},
     {{"shell_side", "T_subcooled_condenser_C", "33.1"}}, {},
     {"rule 7: shell_side/T_subcooled_condenser_C 33.1 is not the given 33"}},
    {"a condensing-temperature rating keeps its given capacity", "condenser-rating", {{"general", "Capacity_kw", "299.4"}},
     {}, {}, {"rule 7: general/Capacity_kw 300 is not the given 299.4"}},

    // Rule 16: a design keeps within its pressure-drop limits.
    {"a design's plate-side drop within its limit as printed", "liquid-liquid-design",
     {{"plate_side", "Max_Press_drop_kPa", "10.385"}}, {{"plate_side", "Press_drop_kPa", "10.39"}}, {}, {}},
    {"a design's plate-side drop above its limit", "liquid-liquid-design", {{"plate_side", "Max_Press_drop_kPa", "10.38"}},
     {{"plate_side", "Press_drop_kPa", "10.39"}}, {}, {"rule 16: plate_side/Press_drop_kPa 10.39 exceeds the limit"}},
    {"a rating reads no limit", "liquid-liquid-rating", {{"plate_side", "Max_Press_drop_kPa", "1"}}, {}, {}, {}},

    // Rule 12: the refrigerant's balance. Ammonia from 70 °C vapour to 33 °C liquid condensing at
    // 35 °C gives up 1236 kJ/kg; R22 takes up 158.1 kJ/kg from 35 °C liquid to -10 °C vapour.
    {".25 kg/s of ammonia carries more than the condenser's 300 kW", "condenser-design", {},
     {{"shell_side", "Flow_Rate_kg_s", ".25"}, {"shell_side", "Inlet_nozzle_flow_m3_s", ".02397"},
      {"shell_side", "Outlet_nozzle_flow_m3_s", ".000426"}},
     {}, {"rule 12: the refrigerant carries 301."}},
    {"vapour entering at 100 C gives .24 kg/s of ammonia more than 300 kW", "condenser-design",
     {{"shell_side", "T_vapor_IN_condenser_C", "100"}},
     {{"shell_side", "T_vapor_IN_condenser_C", "100"}}, {}, {"rule 12: the refrigerant carries 30"}},
    {"a condenser's balance needs its subcooled temperature", "condenser-rating", {},
     {{"shell_side", "T_subcooled_condenser_C", ""}}, {}, {"rule 12: the refrigerant's balance lacks a figure"}},
    {".93 kg/s of R22 from liquid at 35 C (34.5 .. 35.5) does not take up 150 kW", "evaporator-selection-r22-150kw", {},
     {{"shell_side", "Flow_Rate_kg_s", ".93"}}, {}, {"rule 12: the refrigerant carries 14"}},
    {"without a condensing temperature the liquid arrives at -10 C: .95 kg/s of R22 take up more than 150 kW",
     "evaporator-selection-r22-150kw", {{"shell_side", "CondTemp_C", ""}}, {{"shell_side", "CondTemp_C", ""}}, {},
     {"rule 12: the refrigerant carries 2"}},
    {"a condensing temperature of 1E+34 is none: the liquid arrives at -10 C", "evaporator-selection-r22-150kw",
     {{"shell_side", "CondTemp_C", "1E+34"}}, {{"shell_side", "CondTemp_C", "1E+34"}}, {},
     {"rule 12: the refrigerant carries 2"}},
    {"liquid arriving at 500 C takes up no heat", "evaporator-design", {{"shell_side", "CondTemp_C", "500"}},
     {{"shell_side", "CondTemp_C", "500"}}, {},
     {"rule 12: the refrigerant takes up no heat"}},
    {"liquid arriving at 500 C beside error 104", "evaporator-design", {{"shell_side", "CondTemp_C", "500"}},
     {{"shell_side", "CondTemp_C", "500"}},
     {"104 - Incorrect Input Values"}, {}},
    // Rule 18: a result states no error 104, but an evaporator's whose refrigerant takes up no heat.
    {"error 104 beside a liquid/liquid rating's result", "liquid-liquid-rating", {}, {},
     {"104 - Incorrect Input Values"},
     {"rule 18: a result (plate_side/Number_of_plates 36, general/KVDX_Type 3KK-36/1/1) carries error 104"}},
    {"errors 104 and 105 beside a liquid/gas rating's result", "liquid-gas-rating", {}, {},
     {"104 - Incorrect Input Values",
      "105 - Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!"},
     {"rule 18: a result (plate_side/Number_of_plates 214, general/KVDX_Type 4KK-214/1/1) carries error 104"}},
    {"error 104 beside a condenser rating's result", "condenser-rating", {}, {}, {"104 - Incorrect Input Values"},
     {"rule 18: a result (plate_side/Number_of_plates 70, general/KVDX_Type 4KK-70/1/1) carries error 104"}},
    {"error 104 beside an evaporator whose liquid from 35 C takes up heat", "evaporator-design", {}, {},
     {"104 - Incorrect Input Values"},
     {"rule 18: a result (plate_side/Number_of_plates 76, general/KVDX_Type 4KK-76/1/1) carries error 104"}},
    {"error 104 beside the variant evaporator's selection", "evaporator-design", {{"general", "Application", "31"}},
     {{"general", "Application", "31"}, {"general", "KVDX_Type", "5/4KK-76/1/1"}}, {"104 - Incorrect Input Values"},
     {"rule 18: a result (plate_side/Number_of_plates 76, general/KVDX_Type 5/4KK-76/1/1) carries error 104"}},
    {"error 104 beside a plate count a failed run gave back", "evaporator-rating", {}, {},
     {"101 - Syntax error:Division by zero", "104 - Incorrect Input Values"}, {}},
    {"errors 103 and 104 without a result", "liquid-liquid-design", {}, {{"plate_side", "Number_of_plates", "0"}},
     {"103 - No result by these input values", "104 - Incorrect Input Values"}, {}},
    {"a medium without refrigerant tables has no balance to check", "condenser-design", {},
     {{"shell_side", "Medium_no", "0"}, {"shell_side", "Flow_Rate_kg_s", "9"}}, {}, {}},

    // Rule 13: each nozzle passes the mass flow the answer states of its side.
    {"the plate nozzle of the solver's 14.35 kg/s beside the given 14.41 kg/s the rating states", "condenser-rating",
     {{"plate_side", "Flow_Rate_kg_s", "14.41"}}, {{"plate_side", "Flow_Rate_kg_s", "14.41"}}, {},
     {"rule 13: plate_side/Inlet_nozzle_flow_m3_s .014393 is not the flow's 0.01444"}},
    {"the plate nozzle of 14.41 kg/s: 14.41 / 997", "condenser-rating", {{"plate_side", "Flow_Rate_kg_s", "14.41"}},
     {{"plate_side", "Flow_Rate_kg_s", "14.41"}, {"plate_side", "Inlet_nozzle_flow_m3_s", ".014453"}}, {}, {}},
    {"evaporator nozzles passing the .18 kg/s of ammonia stated, where the shell evaporates .16 kg/s (200 kW over "
     "the latent heat at 2 C): the flash gas of the liquid arriving from 35 C does not pass them",
     "evaporator-design", {},
     {{"shell_side", "Inlet_nozzle_flow_m3_s", ".000283"}, {"shell_side", "Outlet_nozzle_flow_m3_s", ".048639"}}, {},
     {"rule 13: shell_side/Inlet_nozzle_flow_m3_s .000283 is not", "rule 13: shell_side/Outlet_nozzle_flow_m3_s .048639 is not"}},
    {"a liquid/liquid shell nozzle of another flow", "liquid-liquid-rating", {},
     {{"shell_side", "Outlet_nozzle_flow_m3_s", ".002"}}, {}, {"rule 13: shell_side/Outlet_nozzle_flow_m3_s .002 is not"}},
    {"a condenser's vapour inlet at the liquid's density", "condenser-rating", {},
     {{"shell_side", "Inlet_nozzle_flow_m3_s", ".000408"}}, {}, {"rule 13: shell_side/Inlet_nozzle_flow_m3_s .000408 is not"}},

    // Rule 8: an answer without a result writes the duty description back.
    {"a design without a result that writes back the duty it was given", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}}, {"103 - No result by these input values"}, {}},
    {"an answer without a result that moved a given inlet", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"plate_side", "Inlet_Temp_C", "80.6"}},
     {"103 - No result by these input values"}, {"rule 8: plate_side/Inlet_Temp_C 80.6 is not the given 80"}},
    {"a viscosity of .00036 is not the given .000355, though it rounds to it", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"plate_side", "Dyn_viscosity_kg_ms", ".00036"}},
     {"103 - No result by these input values"}, {"rule 8: plate_side/Dyn_viscosity_kg_ms .00036 is not the given"}},
    {"the given viscosity written as the writer writes it", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"plate_side", "Dyn_viscosity_kg_ms", "3.55E-04"}},
     {"103 - No result by these input values"}, {}},
    {"a viscosity of .000361 is not the given .000355", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"plate_side", "Dyn_viscosity_kg_ms", ".000361"}},
     {"103 - No result by these input values"},
     {"rule 8: plate_side/Dyn_viscosity_kg_ms .000361 is not the given 0.000355"}},
    {"an answer without a result that leaves out the given fouling", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"general", "Fouling_factor_m2K_W", ""}},
     {"103 - No result by these input values"},
     {"rule 8: general/fouling_factor_m2k_w absent is not the given 0"}},
    {"a failed selection without the designation 9999- may not state Size 9999", "condenser-selection-negative-duty",
     {}, {{"general", "Size", "9999"}}, {},
     {"rule 8: general/Size 9999 is not the given 4"}},
    {"a failed selection of the variant evaporator states Size 9999 with /9999-", "evaporator-selection",
     {{"general", "Application", "31"}},
     {{"general", "Application", "31"}, {"general", "Operation", "1"}, {"plate_side", "Number_of_plates", "0"},
      {"general", "Size", "9999"}, {"general", "KVDX_Type", "/9999-0/1/1"}},
     {"103 - No result by these input values"}, {}},
    {"a failed selection of the evaporator does not state /9999-", "evaporator-selection", {},
     {{"general", "Operation", "1"}, {"plate_side", "Number_of_plates", "0"}, {"general", "Size", "9999"},
      {"general", "KVDX_Type", "/9999-0/1/1"}},
     {"103 - No result by these input values"}, {"rule 8: general/Size 9999 is not the given 4"}},
    {"a design without a result may not state Size 9999", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"general", "Size", "9999"}, {"general", "KVDX_Type", "9999-0/0/1"}},
     {"103 - No result by these input values"}, {"rule 8: general/Size 9999 is not the given 3"}},
    {"a Medium_no out of the 16-bit range is not compared", "liquid-liquid-design",
     {{"shell_side", "Medium_no", "70000"}}, {{"plate_side", "Number_of_plates", "0"}},
     {"103 - No result by these input values"}, {}},
    {"a limit given as \"20 kPa\" reads as 20, as the engine reads it", "liquid-liquid-design",
     {{"plate_side", "Max_Press_drop_kPa", "20 kPa"}}, {{"plate_side", "Number_of_plates", "0"}},
     {"103 - No result by these input values"}, {}},
    {"a limit at the bottom of the double range written back as given", "liquid-liquid-design",
     {{"plate_side", "Max_Press_drop_kPa", "-1.7976931348623157E308"}},
     {{"plate_side", "Number_of_plates", "0"}, {"plate_side", "Max_Press_drop_kPa", "-1.7976931348623157E308"}},
     {"103 - No result by these input values"}, {}},
    {"a value marked not given (1E+35) need not come back", "liquid-liquid-design",
     {{"general", "Hot_side", "1E+35"}}, {{"plate_side", "Number_of_plates", "0"}, {"general", "Hot_side", ""}},
     {"103 - No result by these input values"}, {}},
    {"a condenser answer without a result that states the superheat as 0 in place of the given 5",
     "condenser-selection-negative-duty", {{"shell_side", "evaporator_superheat_K", "5"}},
     {{"shell_side", "evaporator_superheat_K", "0"}}, {}, {"rule 8: shell_side/evaporator_superheat_K 0 is not the given 5"}},

    // Rule 9: no marker figure without a result.
    {"a figure of 1E30 or more without a result", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"general", "Extra_capacity", "4.5E+40"}},
     {"103 - No result by these input values"},
     {"rule 9: general/Extra_capacity 4.5E+40 is a figure of 1E30 or more the input did not give"}},
    {"a figure just below 1E30 without a result", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_plates", "0"}, {"general", "Extra_capacity", "9.99E+29"}},
     {"103 - No result by these input values"}, {}},
    {"a large figure the input gave, without a result", "liquid-liquid-design",
     {{"plate_side", "Max_Press_drop_kPa", "1E+33"}},
     {{"plate_side", "Number_of_plates", "0"}, {"plate_side", "Max_Press_drop_kPa", "1E+33"}},
     {"103 - No result by these input values"}, {}},
    // 5E+33 kW of the condenser refused: 5E+36 W over 4180 J/kgK × (30 − 25) K complete
    // 2.39234449760766E+32 kg/s of water, and over the 1236233 J/kg of ammonia from 70 °C vapour
    // to 33 °C liquid (1231295 .. 1241157 within the printed temperatures' rounding)
    // 4.04454467365418E+30 kg/s of ammonia.
    {"a condenser's flows of 1E30 or more its balances complete, without a result", "condenser-design-zero-duty",
     {{"general", "Capacity_kw", "5E+33"}},
     {{"general", "Capacity_kw", "5E+33"},
      {"plate_side", "Flow_Rate_kg_s", "2.39234449760766E+32"},
      {"shell_side", "Flow_Rate_kg_s", "4.04454467365418E+30"}},
     {}, {}},
    {"a refrigerant flow of 1E30 or more 1 % beyond what its balance completes", "condenser-design-zero-duty",
     {{"general", "Capacity_kw", "5E+33"}},
     {{"general", "Capacity_kw", "5E+33"},
      {"plate_side", "Flow_Rate_kg_s", "2.39234449760766E+32"},
      {"shell_side", "Flow_Rate_kg_s", "4.08499012039072E+30"}},
     {},
     {"rule 9: shell_side/Flow_Rate_kg_s 4.08499012039072E+30 is a figure of 1E30 or more the input did not give nor "
      "the heat balance completes"}},

    // Rule 10: no error 102 without a result.
    {"error 102 without a result", "condenser-selection-negative-duty", {}, {{"plate_side", "Plate_type", "1"}},
     {"102 - Minimum number of plates less than construction requirement ( 25)"},
     {"rule 10: error 102 (too few plates for the construction) without a result"}},

    // Rule 15: passes that share the plates equally.
    {"an odd condenser pack", "condenser-design", {},
     {{"plate_side", "Number_of_plates", "71"}, {"general", "KVDX_Type", "4KK-71/1/1"}}, {},
     {"rule 15: plate_side/Number_of_plates 71 is no multiple of 2"}},
    {"a three-pass condenser design of 70 plates", "condenser-design", {{"plate_side", "Number_of_passes", "3"}},
     {{"plate_side", "Number_of_passes", "3"}, {"plate_side", "End_Plate_No", "2"},
      {"general", "KVDX_Type", "4KK-70/3/1"}}, {},
     {"rule 15: plate_side/Number_of_plates 70 is no multiple of 6"}},
    {"a liquid/liquid design whose four shell passes do not share its 36 plates", "liquid-liquid-design",
     {{"shell_side", "Number_of_passes", "4"}}, {{"shell_side", "Number_of_passes", "4"}}, {},
     {"rule 17: general/Logaritmic_Mean_T_K 40 is not the mean 38.2616 .. 38.2861 K",
      "rule 15: plate_side/Number_of_plates 36 is no multiple of 8"}},
    {"an evaporator rating of an odd count rates it as given", "evaporator-rating",
     {{"plate_side", "Number_of_plates", "61"}},
     {{"plate_side", "Number_of_plates", "61"}, {"general", "KVDX_Type", "4KK-61/1/1"}}, {}, {}},

    // Rule 14: the construction minimum of the nozzles stated, and 102 exactly below it.
    {"error 102 beside a condenser's result short of its nozzles' minimum", "condenser-design", {},
     {{"shell_side", "DN_outlet", "250"}, {"general", "Min_Nb_of_Plates", "125"}},
     {"102 - Minimum number of plates less than construction requirement ( 125)"}, {}},
    {"a minimum that belongs to other nozzles than those stated", "evaporator-design", {},
     {{"general", "Min_Nb_of_Plates", "25"}}, {},
     {"rule 14: general/Min_Nb_of_Plates 25 is not the construction minimum 51 of the shell nozzles stated"}},
    {"a minimum beside the plate count with error 102", "condenser-design", {},
     {{"general", "Min_Nb_of_Plates", "72"}},
     {"102 - Minimum number of plates less than construction requirement ( 72)"},
     {"rule 14: general/Min_Nb_of_Plates 72 is not the construction minimum 32"}},
    {"a minimum left out of a result", "liquid-gas-design", {}, {{"general", "Min_Nb_of_Plates", ""}}, {},
     {"rule 14: general/min_nb_of_plates absent is not the construction minimum 98"}},
    {"a minimum beside a nozzle the construction sheets list no pipe for", "evaporator-design",
     {{"general", "Size", "14"}},
     {{"general", "Size", "14"}, {"general", "KVDX_Type", "14KK-76/1/1"}, {"shell_side", "DN_outlet", "1000"}},
     {}, {"rule 14: general/Min_Nb_of_Plates 51 is not the construction minimum (none)"}},
    {"no minimum beside a nozzle the construction sheets list no pipe for", "evaporator-design",
     {{"general", "Size", "14"}},
     {{"general", "Size", "14"}, {"general", "KVDX_Type", "14KK-76/1/1"}, {"shell_side", "DN_outlet", "1000"},
      {"general", "Min_Nb_of_Plates", ""}},
     {}, {}},
    {"a result that states no shell outlet", "liquid-gas-design", {}, {{"shell_side", "DN_outlet", ""}}, {},
     {"rule 14: the shell nozzles of a result are not stated"}},
    {"a pack short of its nozzles' minimum without error 102", "condenser-design", {},
     {{"shell_side", "DN_outlet", "250"}, {"general", "Min_Nb_of_Plates", "125"}}, {},
     {"rule 14: no error 102 beside a plate count below the construction minimum"}},
    {"error 102 beside a pack that reaches its nozzles' minimum", "condenser-design", {}, {},
     {"102 - Minimum number of plates less than construction requirement ( 32)"},
     {"rule 14: an error 102 beside a plate count not below the construction minimum"}},
    {"error 102 naming another minimum", "condenser-design", {},
     {{"shell_side", "DN_outlet", "250"}, {"general", "Min_Nb_of_Plates", "125"}},
     {"102 - Minimum number of plates less than construction requirement ( 124)"},
     {"rule 14: error 102 \"102 - Minimum number of plates less than construction requirement ( 124)\" names "
      "another minimum than general/Min_Nb_of_Plates 125"}},

    // Rule 11: error 105 beside the temperatures it compares.
    {"error 105 beside the four temperatures of a liquid/liquid result", "liquid-liquid-design", {}, {},
     {"105 - Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!"}, {}},
    {"error 105 of a liquid/liquid answer without a shell outlet", "liquid-liquid-design",
     {{"shell_side", "Outlet_Temp_C", ""}},
     {{"plate_side", "Number_of_plates", "0"}, {"shell_side", "Outlet_Temp_C", ""}},
     {"103 - No result by these input values",
      "105 - Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!"},
     {"rule 11: error 105 (approach too close) beside temperatures not stated (shell_side/outlet_temp_c absent)"}},
    {"error 105 of a condenser without a condensing temperature", "condenser-selection-negative-duty",
     {{"shell_side", "CondTemp_C", ""}}, {{"plate_side", "Plate_type", "1"}, {"shell_side", "CondTemp_C", ""}},
     {"105 - Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!"},
     {"rule 11: error 105 (approach too close) beside temperatures not stated (shell_side/condtemp_c absent)"}},
    {"error 105 of an evaporator whose evaporating temperature is a marker", "evaporator-design",
     {{"shell_side", "EvapTemp_C", "1E+35"}},
     {{"plate_side", "Number_of_plates", "0"}, {"shell_side", "EvapTemp_C", "1E+35"}},
     {"103 - No result by these input values",
      "105 - Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!"},
     {"rule 11: error 105 (approach too close) beside temperatures not stated (shell_side/EvapTemp_C 1E+35)"}},
};

INSTANTIATE_TEST_SUITE_P(Rules, AnswerRuleCases, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             std::string name = info.param.shows;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

struct RouteCase {
    const char* shows;
    const char* application;
    const char* operation;  // nullptr: left out
    const char* plates;     // nullptr: left out
    DutyRoute route;
};

std::string RouteInput(const RouteCase& c) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<kolvenar_input>\r\n  <general>\r\n";
    text += "    <Application>" + std::string(c.application) + "</Application>\r\n";
    if (c.operation) text += "    <Operation>" + std::string(c.operation) + "</Operation>\r\n";
    text += "  </general>\r\n  <plate_side>\r\n";
    if (c.plates) text += "    <Number_of_plates>" + std::string(c.plates) + "</Number_of_plates>\r\n";
    return text + "  </plate_side>\r\n</kolvenar_input>\r\n";
}

TEST(AnswerRulesTest, RoutesAsTheDutyDriversDo) {
    const RouteCase cases[] = {
        {"liquid 0 designs", "1", "0", nullptr, DutyRoute::Design},
        {"liquid 1 selects", "1", "1", nullptr, DutyRoute::Selection},
        {"liquid 2 rates", "1", "2", "36", DutyRoute::Rating},
        {"liquid 0.5 rates", "1", ".5", nullptr, DutyRoute::Rating},
        {"liquid without Operation rates", "1", nullptr, nullptr, DutyRoute::Rating},
        {"a text reads as 0 and designs", "1", "abc", nullptr, DutyRoute::Design},
        {"an empty Operation reads as 0 and designs", "1", "", nullptr, DutyRoute::Design},
        {"liquid/gas 1 rates", "4", "1", nullptr, DutyRoute::Rating},
        {"liquid/gas 0 designs", "4", "0", nullptr, DutyRoute::Design},
        {"condenser 2 with 70 plates rates", "2", "2", "70", DutyRoute::Rating},
        {"condenser 2 with 10000 plates selects", "2", "2", "10000", DutyRoute::Selection},
        {"evaporator 2 without plates selects", "3", "2", nullptr, DutyRoute::Selection},
        {"evaporator variant 99 selects", "31", "99", nullptr, DutyRoute::Selection},
        {"evaporator 1E10 selects", "3", "1E10", nullptr, DutyRoute::Selection},
        {"evaporator 2 with 9999 plates rates", "3", "2", "9999", DutyRoute::Rating},
        {"an Operation beyond a double fails the run: rating", "3", "1E400", nullptr, DutyRoute::Rating},
        {"Application 7 has no duty", "7", "0", nullptr, DutyRoute::None},
        {"a comma reads as a point: 1,0 is the liquid duty", "1,0", "0", nullptr, DutyRoute::Design},
    };
    for (const auto& c : cases) EXPECT_EQ(RouteOfInput(RouteInput(c)), c.route) << c.shows;
}

TEST(AnswerRulesTest, DutiesAsTheRunDriverChoosesThem) {
    const struct {
        const char* shows;
        const char* application;
        std::optional<DutyKind> duty;
    } cases[] = {
        {"1 is the liquid/liquid duty", "1", DutyKind::Liquid},
        {"2 is the condenser", "2", DutyKind::Condenser},
        {"3 is the evaporator", "3", DutyKind::Evaporator},
        {"31 is the evaporator of the variant range", "31", DutyKind::Evaporator},
        {"4 is the liquid/gas duty", "4", DutyKind::LiquidGas},
        {"a comma reads as a point: 3,0 is the evaporator", "3,0", DutyKind::Evaporator},
        {"7 is no duty", "7", std::nullopt},
        {"a text reads as 0, no duty", "abc", std::nullopt},
        {"an Application beyond a double is no duty", "1E400", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DutyOfInput(RouteInput({c.shows, c.application, "0", nullptr, DutyRoute::None})), c.duty) << c.shows;
    }
}

struct RefrigerantRatingCase {
    const char* shows;
    const char* application;
    const char* operation;
    const char* plates;
    const char* plateInlet;   // nullptr: left out
    const char* plateOutlet;  // nullptr: left out
    const char* saturation;   // CondTemp_C of the condenser, EvapTemp_C of the evaporator; nullptr: left out
    RefrigerantRating rating;
};

std::string RefrigerantRatingInput(const RefrigerantRatingCase& c) {
    std::vector<Element> elements = {{"general", "Application", c.application}, {"general", "Operation", c.operation}};
    if (c.plates) elements.push_back({"plate_side", "Number_of_plates", c.plates});
    if (c.plateInlet) elements.push_back({"plate_side", "Inlet_Temp_C", c.plateInlet});
    if (c.plateOutlet) elements.push_back({"plate_side", "Outlet_Temp_C", c.plateOutlet});
    const std::string saturation = std::string(c.application) == "2" ? "CondTemp_C" : "EvapTemp_C";
    if (c.saturation) elements.push_back({"shell_side", saturation, c.saturation});
    return TransferInput(elements);
}

TEST(AnswerRulesTest, RefrigerantRatingsRateWhatTheDutyRates) {
    using R = RefrigerantRating;
    const RefrigerantRatingCase cases[] = {
        {"condensing temperature above the inlet: capacity from the inlet", "2", "2", "70", "25", "30", "35",
         R::CapacityFromPlateInlet},
        {"condenser without an inlet: capacity from the outlet", "2", "2", "70", nullptr, "29.76", "35",
         R::CapacityFromPlateOutlet},
        {"condenser without a condensing temperature rates it", "2", "2", "70", "25", "30", nullptr,
         R::SaturationTemperature},
        {"condensing temperature of 1E+35 is not given", "2", "2", "70", "25", "30", "1E+35", R::SaturationTemperature},
        {"condensing temperature below the inlet is cleared", "2", "2", "70", "25", "30", "24",
         R::SaturationTemperature},
        {"condensing temperature below the outlet rated from is cleared", "2", "2", "70", nullptr, "30", "29",
         R::SaturationTemperature},
        {"condensing temperature between inlet and outlet stands", "2", "2", "70", "25", "30", "28",
         R::CapacityFromPlateInlet},
        {"condensing temperature beyond a double is none", "2", "2", "70", "25", "30", "1E400",
         R::SaturationTemperature},
        {"evaporating temperature below the inlet: capacity from the inlet", "3", "2", "60", "12", "7", "2",
         R::CapacityFromPlateInlet},
        {"evaporator without an inlet: capacity from the outlet", "3", "2", "60", nullptr, "7.64", "2",
         R::CapacityFromPlateOutlet},
        {"evaporating temperature above the inlet is cleared", "3", "2", "60", "12", "7", "13",
         R::SaturationTemperature},
        {"evaporating temperature above the outlet, no inlet, stands", "3", "2", "60", nullptr, "7", "8",
         R::CapacityFromPlateOutlet},
        {"evaporator without an evaporating temperature rates it", "3", "2", "60", "12", "7", nullptr,
         R::SaturationTemperature},
        {"variant evaporator rates as the evaporator", "31", "2", "60", "12", "7", "13", R::SaturationTemperature},
        {"an inlet beyond a double is given (and refused)", "3", "2", "60", "1E400", "7", "13",
         R::CapacityFromPlateInlet},
        {"condenser with 10000 plates selects", "2", "2", "10000", "25", "30", "35", R::NoRefrigerantRating},
        {"condenser design", "2", "0", nullptr, "25", "30", "35", R::NoRefrigerantRating},
        {"evaporator Operation 3 selects", "3", "3", "60", "12", "7", "2", R::NoRefrigerantRating},
        {"liquid/liquid rating", "1", "2", "36", "80", "60", nullptr, R::NoRefrigerantRating},
    };
    for (const auto& c : cases) EXPECT_EQ(RefrigerantRatingOfInput(RefrigerantRatingInput(c)), c.rating) << c.shows;
}

TEST(AnswerRulesTest, AResultIsAPlateCountAbove0) {
    const std::string transIn = Stored("liquid-liquid-rating", "TransIN.xml");
    const std::string liquid = Stored("liquid-liquid-rating", "expected-TransOUT.xml");
    EXPECT_TRUE(AnswerHasResult(transIn, liquid));
    EXPECT_FALSE(AnswerHasResult(transIn, WithElement(liquid, "plate_side", "Number_of_plates", "0")));
    EXPECT_FALSE(AnswerHasResult(transIn, WithElement(liquid, "plate_side", "Number_of_plates", "")));
    EXPECT_FALSE(AnswerHasResult(Stored("condenser-design-zero-duty", "TransIN.xml"),
                                 Stored("condenser-design-zero-duty", "expected-TransOUT.xml")));
    EXPECT_FALSE(AnswerHasResult(Stored("echo", "TransIN.xml"), Stored("echo", "expected-TransOUT.xml")));
}

// The answer of the stored liquid/liquid rating's input with `changes` made (WithElement; ""
// leaves an element out), run through the program.
struct RunAnswer {
    std::string transIn;
    std::string transOut;
};
RunAnswer StoredInputWith(const std::string& folder, const std::vector<Edit>& changes) {
    std::string transIn = Stored(folder, "TransIN.xml");
    for (const auto& e : changes) transIn = WithElement(transIn, e.section, e.name, e.value);
    TransferFolder t;
    t.WriteInput(transIn);
    EXPECT_EQ(t.Run(), 0);
    return {transIn, t.Output()};
}
RunAnswer LiquidRatingWith(const std::vector<Edit>& changes) { return StoredInputWith("liquid-liquid-rating", changes); }

// A run that fails before its duty gives the host's values back with error 101, the plate count
// of a rating among them: no result, whatever error 101 says, and none of the result's rules
// applies.
TEST(AnswerRulesTest, APlateCountGivenBackBesideAFailureIsNoResult) {
    struct Case {
        const char* shows;
        std::vector<Edit> changes;
    };
    const Case cases[] = {
        {"no Size", {{"general", "Size", ""}}},
        {"an Operation beyond a double", {{"general", "Operation", "1E400"}}},
        {"a plate type outside the tables", {{"plate_side", "Plate_type", "11"}}},
        {"a plate type without plate data at size 14", {{"general", "Size", "14"}, {"plate_side", "Plate_type", "99"}}},
    };
    for (const auto& c : cases) {
        const RunAnswer run = LiquidRatingWith(c.changes);
        ASSERT_NE(run.transOut.find("<Number_of_plates>36</Number_of_plates>"), std::string::npos) << c.shows;
        ASSERT_NE(run.transOut.find("<ERROR>101 - Syntax error"), std::string::npos) << c.shows;
        EXPECT_FALSE(AnswerHasResult(run.transIn, run.transOut)) << c.shows << "\n" << run.transOut;
    }
}

// The price table has no column for size 14: a result there carries error 101 for its price, and
// is held to every rule but the price's.
TEST(AnswerRulesTest, ASizeFourteenResultIsHeldToEveryRuleButThePrice) {
    const RunAnswer run = LiquidRatingWith({{"general", "Size", "14"}});
    ASSERT_NE(run.transOut.find("<ERROR>101 - Syntax errorSubscript out of range</ERROR>"), std::string::npos)
        << run.transOut;
    ASSERT_TRUE(AnswerHasResult(run.transIn, run.transOut)) << run.transOut;
    EXPECT_TRUE(AnswerRuleViolations(run.transIn, run.transOut).empty());

    const auto violations =
        AnswerRuleViolations(run.transIn, WithElement(run.transOut, "general", "Heat_Transfer_Area_m2", "-.3"));
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(violations.front().rfind("rule 2: general/Heat_Transfer_Area_m2 -.3 is not above 0", 0), 0u)
        << Joined(violations);
    EXPECT_TRUE(
        AnswerRuleViolations(run.transIn, WithElement(run.transOut, "general", "List_Price", "-5")).empty());

    // Another failure at size 14 leaves the figures unchecked, as error 101 does at every size.
    std::string overflow = WithElement(run.transOut, "general", "Heat_Transfer_Area_m2", "-.3");
    const std::string price = "Syntax errorSubscript out of range";
    overflow.replace(overflow.find(price), price.size(), "Syntax errorOverflow");
    EXPECT_FALSE(AnswerHasResult(run.transIn, overflow));
    const auto unchecked = AnswerRuleViolations(run.transIn, overflow);
    EXPECT_TRUE(unchecked.empty()) << Joined(unchecked);
}

// A rating without a result gives back what it set aside (what it solves for, left in the input)
// as written, and its closing checks read none of it: the program's answer keeps the rules, and
// error 105 beside such a temperature breaks rule 11, though the answer states every temperature
// the approach test reads.
TEST(AnswerRulesTest, Error105WithoutAResultReadsNoTemperatureTheRatingSetAside) {
    struct Case {
        const char* shows;
        const char* folder;
        std::vector<Edit> changes;
        const char* setAside;  // as rule 11 names it
    };
    const Case cases[] = {
        {"a liquid/liquid rating without a plate count given both outlets of an earlier answer", "liquid-liquid-rating",
         {{"plate_side", "Number_of_plates", ""},
          {"general", "Capacity_kw", ""},
          {"plate_side", "Flow_Rate_kg_s", "2.98"},
          {"shell_side", "Flow_Rate_kg_s", "2.99"}},
         "plate_side/Outlet_Temp_C 60, shell_side/Outlet_Temp_C 40"},
        {"a condenser 4KK-70 with 20 vapour inlets given an outlet at its condensing temperature", "condenser-rating",
         {{"shell_side", "CondTemp_C", "35"},
          {"general", "Capacity_kw", ""},
          {"plate_side", "Flow_Rate_kg_s", "100"},
          {"plate_side", "Outlet_Temp_C", "35"},
          {"shell_side", "Number_of_inlets", "20"}},
         "plate_side/Outlet_Temp_C 35"},
        {"an evaporator 4KK-76 with 20 vapour outlets given an outlet 0.1 K above evaporating", "evaporator-rating",
         {{"plate_side", "Number_of_plates", "76"},
          {"general", "Capacity_kw", ""},
          {"plate_side", "Flow_Rate_kg_s", "15"},
          {"plate_side", "Outlet_Temp_C", "2.1"},
          {"shell_side", "Number_of_outlets", "20"}},
         "plate_side/Outlet_Temp_C 2.1"},
    };
    const std::string approach =
        "105 - Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!";
    for (const auto& c : cases) {
        const RunAnswer run = StoredInputWith(c.folder, c.changes);
        ASSERT_FALSE(AnswerHasResult(run.transIn, run.transOut)) << c.shows << "\n" << run.transOut;
        ASSERT_EQ(run.transOut.find("<ERROR>105"), std::string::npos) << c.shows << "\n" << run.transOut;
        // The error joins the answer's own list, after its 103.
        std::string with105 = run.transOut;
        const auto close = with105.rfind('\n', with105.find("</Errors>")) + 1;
        with105.insert(close, "     <ERROR>" + approach + "</ERROR>\r\n");
        const auto violations = AnswerRuleViolations(run.transIn, with105);
        ASSERT_EQ(violations.size(), 1u) << c.shows << "\n" << Joined(violations) << with105;
        EXPECT_EQ(violations.front(), "rule 11: error 105 (approach too close) without a result beside temperatures "
                                      "the rating set aside (" + std::string(c.setAside) + ")")
            << c.shows;
    }
}

// The answer keeps every rule, and with `edits` made to it breaks rule 17 alone, as `expected`
// says.
struct AnswerEdit {
    const char* section;
    const char* name;
    const char* value;
};
void ExpectEditsBreakRule17Alone(const RunAnswer& run, const std::vector<AnswerEdit>& edits,
                                 const std::string& expected) {
    EXPECT_EQ(Joined(AnswerRuleViolations(run.transIn, run.transOut)), "");
    std::string edited = run.transOut;
    for (const AnswerEdit& e : edits) edited = WithElement(edited, e.section, e.name, e.value);
    const auto violations = AnswerRuleViolations(run.transIn, edited);
    ASSERT_EQ(violations.size(), 1u) << Joined(violations);
    EXPECT_EQ(violations.front(), expected);
}

// Rule 17: the mean temperature difference an answer states is the one its stated temperatures
// give. The rating of 3KK-40/2/1 with 3 kg/s of water a side entering at 80 and 20 °C, edited to
// state 0.01 kW with both outlets at their inlets and K × area × mean still giving it, keeps every
// other rule: its heat balances close within the 0.01 K of its outlets and its mean of 7E-04 K
// carries 0.01 kW. Its ends lie 60 K apart.
TEST(AnswerRulesTest, AnAnswerWhoseEndsLie60KApartStatesTheirMean) {
    const RunAnswer run = LiquidRatingWith({{"general", "Capacity_kw", ""},
                                            {"plate_side", "Number_of_plates", "40"},
                                            {"plate_side", "Number_of_passes", "2"},
                                            {"plate_side", "Flow_Rate_kg_s", "3"},
                                            {"plate_side", "Outlet_Temp_C", ""},
                                            {"shell_side", "Flow_Rate_kg_s", "3"},
                                            {"shell_side", "Outlet_Temp_C", ""}});
    ASSERT_NE(run.transOut.find("<KVDX_Type>3KK-40/2/1</KVDX_Type>"), std::string::npos) << run.transOut;
    ASSERT_NE(run.transOut.find("<K-Value_W_m2K>5100</K-Value_W_m2K>"), std::string::npos) << run.transOut;
    ASSERT_NE(run.transOut.find("<Heat_Transfer_Area_m2>2.8</Heat_Transfer_Area_m2>"), std::string::npos)
        << run.transOut;
    ExpectEditsBreakRule17Alone(
        run,
        {{"general", "Capacity_kw", ".01"},
         {"general", "Logaritmic_Mean_T_K", "7E-04"},
         {"plate_side", "Outlet_Temp_C", "80"},
         {"shell_side", "Outlet_Temp_C", "20"}},
        "rule 17: general/Logaritmic_Mean_T_K 7E-04 is not the mean 59.99 .. 60.01 K of the stated temperatures "
        "(plate_side/Inlet_Temp_C 80, plate_side/Outlet_Temp_C 80, shell_side/Inlet_Temp_C 20, "
        "shell_side/Outlet_Temp_C 20, plate_side/Number_of_passes 2, shell_side/Number_of_passes 1)");
}

// Rule 17 holds a given temperature to its own last printed digit, a computed one to the 0.005 K
// it is stated to. The liquid/liquid design of 0.001 kW with the hot water from 30 to 20.008 °C
// against cold water from 20 to 29.992 °C, given to the thousandth, answers 3KK-22/1/1 at .008 K:
// both ends 0.008 K, each within 0.0055 K of it (the whole temperatures within 0.005 K, those
// given to the thousandth within 0.0005 K), so that the mean lies between 0.0025 and 0.0135 K.
// Edited to .001 K (and K to 667 W/(m²·K), so that K × area × mean still gives the capacity) it
// breaks the rule; held to 0.005 K like computed ones, the given temperatures would leave both
// ends down to 0, a pinch, and let it stand.
TEST(AnswerRulesTest, AGivenTemperatureOfThreeDecimalsNextToAPinchHoldsTheMean) {
    const RunAnswer run = StoredInputWith("liquid-liquid-design", {{"general", "Capacity_kw", "0.001"},
                                                                   {"plate_side", "Inlet_Temp_C", "30"},
                                                                   {"plate_side", "Outlet_Temp_C", "20.008"},
                                                                   {"shell_side", "Inlet_Temp_C", "20"},
                                                                   {"shell_side", "Outlet_Temp_C", "29.992"}});
    ASSERT_NE(run.transOut.find("<KVDX_Type>3KK-22/1/1</KVDX_Type>"), std::string::npos) << run.transOut;
    ASSERT_NE(run.transOut.find("<Logaritmic_Mean_T_K>.008</Logaritmic_Mean_T_K>"), std::string::npos)
        << run.transOut;
    ASSERT_NE(run.transOut.find("<Outlet_Temp_C>20.008</Outlet_Temp_C>"), std::string::npos) << run.transOut;
    ASSERT_NE(run.transOut.find("<Outlet_Temp_C>29.992</Outlet_Temp_C>"), std::string::npos) << run.transOut;
    ExpectEditsBreakRule17Alone(
        run, {{"general", "Logaritmic_Mean_T_K", ".001"}, {"general", "K-Value_W_m2K", "667"}},
        "rule 17: general/Logaritmic_Mean_T_K .001 is not the mean 0.0025 .. 0.0135 K of the stated temperatures "
        "(plate_side/Inlet_Temp_C 30, plate_side/Outlet_Temp_C 20.008, shell_side/Inlet_Temp_C 20, "
        "shell_side/Outlet_Temp_C 29.992, plate_side/Number_of_passes 1, shell_side/Number_of_passes 1)");
}

// Rule 12 takes the refrigerant's heat over every value the printed temperatures stand for, not
// at their corners alone. R22 vapour entering at 35.0000035 °C, condensing at a printed "35"
// (34.5 .. 35.5 °C) and leaving as liquid at 34.9999965 °C: at 35 °C the vapour holds no superheat
// to speak of and the liquid no subcooling, and a kilogram gives up the latent heat, 172118.5 J/kg;
// at 34.5 °C it also gives up 0.5 K of superheat, and at 35.5 °C the liquid gives up 0.5 K of
// subcooling, while the latent heat moves the other way by less: every corner gives more. Ammonia's
// h'' peaks at its saturation table's 50 °C: an evaporator at a printed "50" (49.5 .. 50.5 °C)
// takes up more at 50 °C than at any corner. The ranges hold those states, and the condenser's
// stays within 0.1 % of the heat the states themselves take.
TEST(AnswerRulesTest, TheRefrigerantsHeatRangesHoldTheStatesTheirCornersMiss) {
    const int r22 = 2;
    EXPECT_NEAR(CondenserHeatPerKilogram(r22, 35, 35, 35), 172118.5, 0.05);
    const ValueRange vapour = {35.0000035 - 5e-8, 35.0000035 + 5e-8};
    const ValueRange condensing = {34.5, 35.5};
    const ValueRange subcooled = {34.9999965 - 5e-8, 34.9999965 + 5e-8};
    ValueRange corners = {INFINITY, -INFINITY};
    for (const double tv : {vapour.low, vapour.high}) {
        for (const double tc : {condensing.low, condensing.high}) {
            for (const double ts : {subcooled.low, subcooled.high}) {
                const double q = CondenserHeatPerKilogram(r22, tv, tc, ts);
                corners = {std::min(corners.low, q), std::max(corners.high, q)};
            }
        }
    }
    const double atCondensing = CondenserHeatPerKilogram(r22, 35.0000035, 35, 34.9999965);
    EXPECT_NEAR(atCondensing, 172118.5, 0.05);
    ASSERT_LT(atCondensing, corners.low) << "the corners " << corners.low << " .. " << corners.high;
    const ValueRange condenser = CondenserHeatOver(r22, vapour, condensing, subcooled);
    EXPECT_LE(condenser.low, atCondensing);
    EXPECT_GE(condenser.high, corners.high);
    EXPECT_GT(condenser.low, atCondensing * 0.999);
    EXPECT_LT(condenser.high, corners.high * 1.001);

    const int ammonia = 1;
    const ValueRange evaporating = {49.5, 50.5}, arriving = {34.5, 35.5};
    double evaporatorCorners = -INFINITY;
    for (const double te : {evaporating.low, evaporating.high}) {
        for (const double tc : {arriving.low, arriving.high}) {
            evaporatorCorners = std::max(evaporatorCorners, EvaporatorHeatPerKilogram(ammonia, te, tc));
        }
    }
    const double atPeak = EvaporatorHeatPerKilogram(ammonia, 50, 34.5);
    ASSERT_GT(atPeak, evaporatorCorners);
    EXPECT_GE(EvaporatorHeatOver(ammonia, evaporating, arriving).high, atPeak);
    EXPECT_GE(EvaporatorHeatOver(ammonia, evaporating, std::nullopt).high,
              EvaporatorHeatPerKilogram(ammonia, 50, 50));
}

// Every state within ranges of the refrigerant's temperatures has its heat per kilogram inside
// the range rule 12 takes over them, for every refrigerant: condensing temperatures across the
// superheat grid's rows, below its first and beyond its last, and at the rows themselves; vapour
// from below the condensing temperature (no superheat) to 150 K above it; liquid up to 10 K
// subcooled; ranges from 1E-7 K to 3 K wide, some starting or ending at a row. Each range is
// tried at its corners, where the vapour meets the condensing temperature, and at drawn states;
// the evaporator's likewise, with the liquid arriving at a temperature of its own or at the
// evaporating temperature. The ranges are drawn by a fixed-seed generator and counted: 4,000 of
// the condenser's and 2,000 of the evaporator's, 20 states each.
TEST(AnswerRulesTest, TheRefrigerantsHeatRangesHoldEveryStateWithinThem) {
    SplitMix64 draw(20240612);
    const double widths[] = {1e-7, 0.005, 0.01, 0.5, 1, 3};
    const auto around = [&](double t) {
        const double half = widths[draw.Below(std::size(widths))];
        return ValueRange{t - half, t + half};
    };
    const auto within = [&](const ValueRange& range) { return draw.Between(range.low, range.high); };
    for (int drawn = 0; drawn < 4000; ++drawn) {
        const int medium = 1 + static_cast<int>(draw.Below(23));
        const SuperheatBlock& grid = SuperheatGridBlocks[static_cast<std::size_t>(medium - 1)];
        double tc = draw.Between(grid.front()[0] - 10, grid.back()[0] + 10);
        if (draw.Below(3) == 0) tc = grid[draw.Below(grid.size())][0] + draw.Between(-0.3, 0.3);
        const double tv = draw.Below(3) == 0 ? tc + draw.Between(-1, 1) : tc + draw.Between(0, 150);
        const ValueRange vapour = around(tv), subcooled = around(tc - draw.Between(0, 10));
        ValueRange condensing = around(tc);
        // A range from a row on, where the grid may place no state beyond it (rows of one
        // saturation temperature end the grid of R723), or up to a row, where the grid may begin.
        if (draw.Below(4) == 0) {
            const double row = grid[draw.Below(grid.size())][0];
            const double width = widths[draw.Below(std::size(widths))];
            condensing = draw.Below(2) == 0 ? ValueRange{row, row + width} : ValueRange{row - width, row};
        }
        const ValueRange heat = CondenserHeatOver(medium, vapour, condensing, subcooled);
        for (int state = 0; state < 20; ++state) {
            double v = within(vapour), c = within(condensing), s = within(subcooled);
            if (state < 8) {
                v = state & 1 ? vapour.high : vapour.low;
                c = state & 2 ? condensing.high : condensing.low;
                s = state & 4 ? subcooled.high : subcooled.low;
            } else if (state == 8) {
                c = std::clamp(v, condensing.low, condensing.high);
            }
            const double q = CondenserHeatPerKilogram(medium, v, c, s);
            ASSERT_TRUE(q >= heat.low && q <= heat.high)
                << "refrigerant " << medium << ": vapour " << v << ", condensing " << c << ", liquid " << s
                << " °C give " << q << " J/kg outside " << heat.low << " .. " << heat.high;
        }
    }
    for (int drawn = 0; drawn < 2000; ++drawn) {
        const int medium = 1 + static_cast<int>(draw.Below(23));
        const SuperheatBlock& grid = SuperheatGridBlocks[static_cast<std::size_t>(medium - 1)];
        const ValueRange evaporating = around(draw.Between(grid.front()[0] - 20, grid.back()[0] + 20));
        const ValueRange arriving = around(draw.Between(grid.front()[0] - 20, grid.back()[0] + 20));
        const bool atEvaporating = draw.Below(2) == 0;
        const ValueRange heat =
            EvaporatorHeatOver(medium, evaporating, atEvaporating ? std::nullopt : std::optional<ValueRange>(arriving));
        for (int state = 0; state < 20; ++state) {
            const double te = state < 2 ? (state ? evaporating.high : evaporating.low) : within(evaporating);
            const double tc = atEvaporating ? te : state < 4 ? (state % 2 ? arriving.high : arriving.low) : within(arriving);
            const double q = EvaporatorHeatPerKilogram(medium, te, tc);
            ASSERT_TRUE(q >= heat.low && q <= heat.high)
                << "refrigerant " << medium << ": evaporating " << te << ", arriving " << tc << " °C give " << q
                << " J/kg outside " << heat.low << " .. " << heat.high;
        }
    }
}

// An R22 condenser design whose vapour enters at its condensing temperature of 35 °C (3.5 µK
// above it) and whose liquid leaves there too (3.5 µK below), the condenser example's water
// warming from 25 to 30 °C within 50 kPa: a kilogram gives up the latent heat at 35 °C, 172118.5
// J/kg, less than any corner of the printed "35" (172222 J/kg at the least). 300 kW take
// 1.74 kg/s; 300.35 kW take 1.745016 kg/s, stated as 1.75, which at the corners would carry
// 300.53 kW at the least. Both answers keep every rule.
TEST(AnswerRulesTest, AnR22CondenserAtItsCondensingTemperatureKeepsItsBalance) {
    struct Case {
        const char* capacity;
        const char* refrigerantFlow;
    };
    for (const Case c : {Case{"300", "1.74"}, Case{"300.35", "1.75"}}) {
        const RunAnswer run =
            StoredInputWith("condenser-design", {{"general", "Capacity_kw", c.capacity},
                                                 {"shell_side", "Medium_no", "2"},
                                                 {"shell_side", "T_vapor_IN_condenser_C", "35.0000035"},
                                                 {"shell_side", "T_subcooled_condenser_C", "34.9999965"}});
        ASSERT_NE(run.transOut.find("<KVDX_Type>4KK-154/1/1</KVDX_Type>"), std::string::npos) << run.transOut;
        ASSERT_NE(run.transOut.find("<Flow_Rate_kg_s>" + std::string(c.refrigerantFlow) + "</Flow_Rate_kg_s>"),
                  std::string::npos)
            << run.transOut;
        EXPECT_EQ(Joined(AnswerRuleViolations(run.transIn, run.transOut)), "") << c.capacity << " kW";
    }
}

// Answers the program gives where the docs say what it states at an edge: each keeps every rule,
// and each with a figure changed still breaks the rule that holds it there.
// - A condensing-temperature rating whose given CondTemp_C (20 °C, below the plate inlet) the
//   rating clears, and whose unit of 4KK-70/1/1 carries its 1 kW already at the range's lowest
//   temperature, 0.1 K above the given plate outlet of 32.363726 °C: it states that temperature to
//   the hundredth inside the range, 32.47 °C (0.106 K above the outlet), and the mean of its own K
//   at the pinch, .52 K, below the least its temperatures give (1.69 K with the liquid at
//   32.36 °C). At 32.48 °C the outlet would lie 0.116 K or more below it, no pinch. The evaporator
//   likewise: EvapTemp_C 20 cleared above the inlet of 12 °C, 6.93 °C for an outlet of
//   7.036274 °C, .5 K.
// - An Application 31 selection given 28.522285 kW beside 7.094 kg/s of water from 60.299 to
//   59.361 °C (4192 J/(kg·K): 27.89 kW as printed, up to some 28.2 kW with each temperature within
//   half a hundredth and the flow within half of one): the two agree only within the rounding of
//   the figures as an answer prints them, and the unit is computed with a duty within both, some
//   28.1 kW, .23 kg/s of R410A evaporating at 53.1 °C from liquid at 55.6 °C. The capacity stands
//   for 28.02 .. 29.02 kW in the balances; .22 kg/s carries 27.2 kW at most. A design given its
//   capacity alone computes with it: 10.4 kW over water from 25.001 to 25.101 °C (24.88 kg/s) is
//   held to 10.35 .. 10.45 kW, which 24.4 kg/s (10.08 .. 10.32 kW) does not carry. A stream the
//   balance completed is held to the digits of its given temperatures: the liquid/liquid example
//   given its plate flow of 2.98 kg/s, without its limits, warming 598.09 kg/s of water from
//   20.001 to 20.101 °C, where 610 kg/s carries 252.2 kW at least.
// - A design given a refrigerant flow beside the capacity or the plate stream given whole, which
//   agree only within the rounding of the figures as an answer prints them, computes with a duty
//   within both and states the flow as given: the evaporator example given .177 kg/s of ammonia
//   (193.2 .. 195.4 kW as given, up to some 200.9 kW within half of 0.01 kg/s) beside 9.54 kg/s of
//   water from 12 to 7 °C computes with the water's 200 kW; the condenser example given .2449
//   kg/s beside its 300 kW (301.5 .. 304 kW as given, from some 295.3 kW within its rounding).
// - An evaporator design given a plate inlet of 1E+30 °C states the mean its temperatures give,
//   1.48E+28 K, within their spread of 1E+30 K.
// - A condenser design given CondTemp_C 1E+30 and no vapour inlet is refused and states the
//   vapour at its default, CondTemp_C + 100 K: 1E+30.
TEST(AnswerRulesTest, TheProgramsAnswersAtItsDocumentedEdgesKeepTheRules) {
    struct Mutation {
        std::vector<Edit> edits;
        std::vector<std::string> expected;  // the start of each violation, in order
    };
    struct Case {
        const char* shows;
        const char* folder;
        std::vector<Edit> changes;
        std::vector<std::string> stated;  // lines of the answer, as the program writes them
        std::vector<Mutation> mutations;
    };
    const std::vector<Edit> r410aSelection = {{"general", "Application", "31"},
                                              {"general", "Operation", "3"},
                                              {"general", "Capacity_kw", "28.522285"},
                                              {"plate_side", "Flow_Rate_kg_s", "7.094"},
                                              {"plate_side", "Inlet_Temp_C", "60.299"},
                                              {"plate_side", "Outlet_Temp_C", "59.361"},
                                              {"shell_side", "EvapTemp_C", "53.1"},
                                              {"shell_side", "CondTemp_C", "55.6"},
                                              {"shell_side", "Medium_no", "11"}};
    const Case cases[] = {
        {"a condensing-temperature rating at its pinch states the hundredth inside its range", "condenser-rating",
         {{"general", "Capacity_kw", "1"}, {"plate_side", "Outlet_Temp_C", "32.363726"}, {"shell_side", "CondTemp_C", "20"}},
         {"<CondTemp_C>32.47</CondTemp_C>", "<Logaritmic_Mean_T_K>.52</Logaritmic_Mean_T_K>",
          "<ERROR>105 - Temp.diff"},
         {{{{"shell_side", "CondTemp_C", "32.48"}},
           {"rule 17: general/Logaritmic_Mean_T_K .52 is not the mean 1.70986 .. 18.6811 K"}},
          {{{"general", "Logaritmic_Mean_T_K", "19"}, {"general", "K-Value_W_m2K", "5"}},
           {"rule 17: general/Logaritmic_Mean_T_K 19 is not the mean 0 .. 18.6719 K"}}}},
        {"an evaporating-temperature rating at its pinch states the hundredth inside its range", "evaporator-rating",
         {{"general", "Capacity_kw", "1"}, {"plate_side", "Outlet_Temp_C", "7.036274"}, {"shell_side", "EvapTemp_C", "20"}},
         {"<EvapTemp_C>6.93</EvapTemp_C>", "<Logaritmic_Mean_T_K>.5</Logaritmic_Mean_T_K>", "<ERROR>105 - Temp.diff"},
         {{{{"shell_side", "EvapTemp_C", "6.92"}},
           {"rule 17: general/Logaritmic_Mean_T_K .5 is not the mean 1.28316 .. 1.34379 K"}}}},
        {"a selection whose capacity agrees with its plate stream only within their rounding", "evaporator-selection",
         r410aSelection,
         {"<KVDX_Type>4/3TT-30/1/1</KVDX_Type>", "<Capacity_kw>28.522285</Capacity_kw>",
          "<Flow_Rate_kg_s>.23</Flow_Rate_kg_s>", "<Inlet_nozzle_flow_m3_s>.00025</Inlet_nozzle_flow_m3_s>",
          "<Outlet_nozzle_flow_m3_s>.001397</Outlet_nozzle_flow_m3_s>"},
         {{{{"shell_side", "Flow_Rate_kg_s", ".22"}}, {"rule 12: the refrigerant carries 25.917 .. 27.1916 kW"}},
          {{{"shell_side", "Inlet_nozzle_flow_m3_s", ".000235"}},
           {"rule 13: shell_side/Inlet_nozzle_flow_m3_s .000235 is not the flow's 0.000250299 .. 0.000261948 m3/s"}},
          {{{"shell_side", "Outlet_nozzle_flow_m3_s", ".00131"}},
           {"rule 13: shell_side/Outlet_nozzle_flow_m3_s .00131 is not the flow's 0.00139495 .. 0.00146351 m3/s"}},
          {{{"general", "K-Value_W_m2K", "1900"}}, {"rule 6: K x A x mean difference gives 25.8949 .. 27.581 kW"}},
          {{{"plate_side", "Spec_Heat_J_kgK", "4100"}}, {"rule 3: the plate side carries 26.9689 .. 27.5958 kW"}}}},
        {"a design given its capacity alone computes with it, to its printed digits", "condenser-design",
         {{"general", "Capacity_kw", "10.4"}, {"plate_side", "Inlet_Temp_C", "25.001"},
          {"plate_side", "Outlet_Temp_C", "25.101"}},
         {"<Capacity_kw>10.4</Capacity_kw>", "<Flow_Rate_kg_s>24.88</Flow_Rate_kg_s>"},
         {{{{"plate_side", "Flow_Rate_kg_s", "24.4"}},
           {"rule 3: the plate side carries 10.0753 .. 10.3235 kW",
            "rule 13: plate_side/Inlet_nozzle_flow_m3_s .024955 is not the flow's 0.024411 .. 0.0245359 m3/s"}}}},
        {"a stream not given whole is held to the digits of its given temperatures", "liquid-liquid-design",
         {{"plate_side", "Flow_Rate_kg_s", "2.98"},
          {"plate_side", "Max_Press_drop_kPa", "1E+35"},
          {"shell_side", "Max_Press_drop_kPa", "1E+35"},
          {"shell_side", "Inlet_Temp_C", "20.001"},
          {"shell_side", "Outlet_Temp_C", "20.101"}},
         {"<KVDX_Type>3KK-20/1/1</KVDX_Type>", "<Flow_Rate_kg_s>598.09</Flow_Rate_kg_s>"},
         {{{{"shell_side", "Flow_Rate_kg_s", "610"}},
           {"rule 3: the shell side carries 252.193 .. 257.772 kW", "rule 13: shell_side/Inlet_nozzle_flow_m3_s",
            "rule 13: shell_side/Outlet_nozzle_flow_m3_s"}}}},
        {"a design given its refrigerant flow beside its plate stream, which agree only within their rounding",
         "evaporator-design",
         {{"general", "Capacity_kw", ""},
          {"plate_side", "Flow_Rate_kg_s", "9.54"},
          {"shell_side", "Flow_Rate_kg_s", ".177"}},
         {"<KVDX_Type>4KK-76/1/1</KVDX_Type>", "<Capacity_kw>200</Capacity_kw>", "<Flow_Rate_kg_s>.177</Flow_Rate_kg_s>"},
         {{{{"shell_side", "Flow_Rate_kg_s", ".171"}},
           {"rule 12: the refrigerant carries 186.666 .. 188.77 kW",
            "rule 7: shell_side/Flow_Rate_kg_s .171 is not the given 0.177"}}}},
        {"a design given its capacity beside its refrigerant flow, which agree only within their rounding",
         "condenser-design", {{"shell_side", "Flow_Rate_kg_s", ".2449"}},
         {"<KVDX_Type>4KK-70/1/1</KVDX_Type>", "<Capacity_kw>300</Capacity_kw>", "<Flow_Rate_kg_s>.2449</Flow_Rate_kg_s>"},
         {{{{"shell_side", "Flow_Rate_kg_s", ".2501"}},
           {"rule 12: the refrigerant carries 307.885 .. 310.475 kW",
            "rule 13: shell_side/Inlet_nozzle_flow_m3_s .023482 is not the flow's",
            "rule 13: shell_side/Outlet_nozzle_flow_m3_s .000417 is not the flow's",
            "rule 7: shell_side/Flow_Rate_kg_s .2501 is not the given 0.2449"}}}},
        {"an evaporator design given a plate inlet of 1E+30 C", "evaporator-design",
         {{"plate_side", "Inlet_Temp_C", "1E+30"}},
         {"<KVDX_Type>4KK-52/1/1</KVDX_Type>", "<Logaritmic_Mean_T_K>1.48137831063758E+28</Logaritmic_Mean_T_K>"},
         {{{{"general", "Logaritmic_Mean_T_K", "1.1E+30"}},
           {"rule 2: general/Logaritmic_Mean_T_K 1.1E+30 exceeds the spread 1e+30 K",
            "rule 2: general/Logaritmic_Mean_T_K 1.1E+30 is a computed figure of 1E30 or more", "rule 6:",
            "rule 17:"}}}},
        {"a refused condenser given CondTemp_C 1E+30 and no vapour inlet", "condenser-design",
         {{"shell_side", "CondTemp_C", "1E+30"}, {"shell_side", "T_vapor_IN_condenser_C", ""}},
         {"<CondTemp_C>1E+30</CondTemp_C>", "<T_vapor_IN_condenser_C>1E+30</T_vapor_IN_condenser_C>",
          "<ERROR>104 - Incorrect Input Values</ERROR>"},
         {{{{"shell_side", "T_vapor_IN_condenser_C", "2E+30"}},
           {"rule 9: shell_side/T_vapor_IN_condenser_C 2E+30 is a figure of 1E30 or more"}},
          {{{"shell_side", "CondTemp_C", "2E+30"}},
           {"rule 8: shell_side/CondTemp_C 2E+30 is not the given 1e+30",
            "rule 9: shell_side/CondTemp_C 2E+30 is a figure of 1E30 or more",
            "rule 9: shell_side/T_vapor_IN_condenser_C 1E+30 is a figure of 1E30 or more"}}}},
        {"a refused condenser given CondTemp_C 1E+30 and a vapour inlet of 70 C writes the vapour back",
         "condenser-design", {{"shell_side", "CondTemp_C", "1E+30"}},
         {"<T_vapor_IN_condenser_C>70</T_vapor_IN_condenser_C>", "<ERROR>104 - Incorrect Input Values</ERROR>"},
         {{{{"shell_side", "T_vapor_IN_condenser_C", "1E+30"}},
           {"rule 8: shell_side/T_vapor_IN_condenser_C 1E+30 is not the given 70",
            "rule 9: shell_side/T_vapor_IN_condenser_C 1E+30 is a figure of 1E30 or more"}}}},
    };
    for (const auto& c : cases) {
        const RunAnswer run = StoredInputWith(c.folder, c.changes);
        for (const auto& line : c.stated) ASSERT_NE(run.transOut.find(line), std::string::npos) << c.shows << "\n" << run.transOut;
        EXPECT_EQ(Joined(AnswerRuleViolations(run.transIn, run.transOut)), "") << c.shows;
        for (const auto& m : c.mutations) {
            std::string edited = run.transOut;
            for (const auto& e : m.edits) edited = WithElement(edited, e.section, e.name, e.value);
            const auto violations = AnswerRuleViolations(run.transIn, edited);
            ASSERT_EQ(violations.size(), m.expected.size()) << c.shows << "\n" << Joined(violations);
            for (std::size_t i = 0; i < violations.size(); ++i) {
                EXPECT_EQ(violations[i].rfind(m.expected[i], 0), 0u) << c.shows << "\n" << violations[i];
            }
        }
    }
}

// Without a result the answer states what the heat balance completed from the host's values, a
// figure of 1E30 or more among them. The liquid/liquid rating of 3KK-36 with the hot stream of
// 2.99 kg/s leaving at 1E+30 °C, the cold one from 20 to 1E+30 °C and 1E+30 kW finds no operating
// point (103) and states the hot inlet the balance completes, 1E+30 °C + 1E+33 W / (2.99 kg/s ×
// 4190 J/kgK) = 1.0798205633735363E+30 °C, to the writer's 15 digits. One unit of its last digit
// off, a marker 1E+35 in its place or a figure of 1E30 or more that no balance holds breaks
// rule 9. Left out of the input, the capacity is completed in turn from a cold stream of
// 0.25 kg/s given whole, 0.25 × 4180 × (1E+30 − 20) / 1000 = 1.045E+30 kW, and completes the hot
// inlet, 1.0834124887253454E+30 °C; a capacity one unit of its 15th digit off completes neither.
TEST(AnswerRulesTest, AFigureTheHeatBalanceCompletesStandsWithoutAResult) {
    const RunAnswer run = LiquidRatingWith({{"general", "Capacity_kw", "1E+30"},
                                            {"plate_side", "Flow_Rate_kg_s", "2.99"},
                                            {"plate_side", "Inlet_Temp_C", ""},
                                            {"plate_side", "Outlet_Temp_C", "1E+30"},
                                            {"shell_side", "Outlet_Temp_C", "1E+30"}});
    ASSERT_FALSE(AnswerHasResult(run.transIn, run.transOut)) << run.transOut;
    ASSERT_NE(run.transOut.find("<Inlet_Temp_C>1.07982056337354E+30</Inlet_Temp_C>"), std::string::npos)
        << run.transOut;
    struct Case {
        const char* shows;
        std::vector<Edit> inputEdits;
        std::vector<Edit> answerEdits;
        std::vector<std::string> expected;
    };
    const std::string notCompleted = " is a figure of 1E30 or more the input did not give nor the heat balance completes";
    const Case cases[] = {
        {"the hot inlet as the program states it", {}, {}, {}},
        {"the hot inlet one unit of its last digit above", {},
         {{"plate_side", "Inlet_Temp_C", "1.07982056337355E+30"}},
         {"rule 9: plate_side/Inlet_Temp_C 1.07982056337355E+30" + notCompleted}},
        {"the hot inlet one unit of its last digit below", {},
         {{"plate_side", "Inlet_Temp_C", "1.07982056337353E+30"}},
         {"rule 9: plate_side/Inlet_Temp_C 1.07982056337353E+30" + notCompleted}},
        {"a marker in place of the hot inlet", {}, {{"plate_side", "Inlet_Temp_C", "1E+35"}},
         {"rule 9: plate_side/Inlet_Temp_C 1E+35" + notCompleted}},
        {"a figure of 1E30 or more in no balance", {}, {{"general", "Extra_capacity", "4.5E+40"}},
         {"rule 9: general/Extra_capacity 4.5E+40" + notCompleted}},
        {"the capacity completed from the cold stream, completing the hot inlet",
         {{"general", "Capacity_kw", ""}, {"shell_side", "Flow_Rate_kg_s", ".25"}},
         {{"general", "Capacity_kw", "1.045E+30"},
          {"shell_side", "Flow_Rate_kg_s", ".25"},
          {"plate_side", "Inlet_Temp_C", "1.08341248872535E+30"}},
         {}},
        {"a capacity stated short of the digits the balance completes from a cold stream of .2500000001 kg/s",
         {{"general", "Capacity_kw", ""}, {"shell_side", "Flow_Rate_kg_s", ".2500000001"}},
         {{"general", "Capacity_kw", "1.045E+30"},
          {"shell_side", "Flow_Rate_kg_s", ".2500000001"},
          {"plate_side", "Inlet_Temp_C", "1.08341248872535E+30"}},
         {"rule 9: general/Capacity_kw 1.045E+30" + notCompleted,
          "rule 9: plate_side/Inlet_Temp_C 1.08341248872535E+30" + notCompleted}},
        {"a capacity one unit of its 15th digit off completes no hot inlet",
         {{"general", "Capacity_kw", ""}, {"shell_side", "Flow_Rate_kg_s", ".25"}},
         {{"general", "Capacity_kw", "1.04500000000001E+30"},
          {"shell_side", "Flow_Rate_kg_s", ".25"},
          {"plate_side", "Inlet_Temp_C", "1.08341248872535E+30"}},
         {"rule 9: general/Capacity_kw 1.04500000000001E+30" + notCompleted,
          "rule 9: plate_side/Inlet_Temp_C 1.08341248872535E+30" + notCompleted}},
    };
    for (const auto& c : cases) {
        std::string transIn = run.transIn, transOut = run.transOut;
        for (const auto& e : c.inputEdits) transIn = WithElement(transIn, e.section, e.name, e.value);
        for (const auto& e : c.answerEdits) transOut = WithElement(transOut, e.section, e.name, e.value);
        EXPECT_EQ(AnswerRuleViolations(transIn, transOut), c.expected) << c.shows;
    }
}

// Rule 17 on each duty and pass arrangement, on stored answers with their temperatures, pass
// counts or plate type changed: the mean the temperatures give keeps it, one beyond the rounding
// of the stated figures breaks it, and at a pinch only the upper bound holds.
struct MeanRuleCase {
    const char* shows;
    const char* folder;
    std::vector<Edit> inputEdits;
    std::vector<Edit> answerEdits;
    const char* expected;  // the start of rule 17's line; nullptr where the answer keeps it
};

void PrintTo(const MeanRuleCase& c, std::ostream* os) { *os << "\"" << c.shows << "\" (" << c.folder << ")"; }

class MeanRuleCases : public ::testing::TestWithParam<MeanRuleCase> {};

TEST_P(MeanRuleCases, HoldsTheStatedMeanToTheStatedTemperatures) {
    const MeanRuleCase& c = GetParam();
    std::string transIn = Stored(c.folder, "TransIN.xml");
    std::string transOut = Stored(c.folder, "expected-TransOUT.xml");
    for (const auto& e : c.inputEdits) transIn = WithElement(transIn, e.section, e.name, e.value);
    for (const auto& e : c.answerEdits) transOut = WithElement(transOut, e.section, e.name, e.value);
    std::vector<std::string> meanViolations;
    for (const auto& v : AnswerRuleViolations(transIn, transOut)) {
        if (v.rfind("rule 17:", 0) == 0) meanViolations.push_back(v);
    }
    if (c.expected == nullptr) {
        EXPECT_TRUE(meanViolations.empty()) << Joined(meanViolations);
        return;
    }
    ASSERT_EQ(meanViolations.size(), 1u) << Joined(meanViolations);
    EXPECT_EQ(meanViolations.front().rfind(c.expected, 0), 0u) << meanViolations.front();
}

// Hot water 80 -> 60 °C against cold water 20 -> 40 °C (the stored liquid/liquid design): both ends
// 40 K, equal heat-capacity rates (R = 1). Counter flow: 40 K, each temperature within 0.005 K of
// its figure, 39.99 .. 40.01 K. One pass against two: 38.2738 K (F(1, 1/3) = 0.956845), 38.2616 ..
// 38.2861 K. The temperatures of the stored liquid/gas design (gas 150 -> 60 °C, water 20 ->
// 25.98 °C): counter flow 74.2401 .. 74.2624 K, with the factor 72.9303 .. 72.9577 K.
const MeanRuleCase kMeanRuleCases[] = {
    // Liquid/liquid, equal pass counts: the counter-flow mean.
    {"counter flow with equal ends states 40 K", "liquid-liquid-design", {}, {}, nullptr},
    {"counter flow with equal ends does not state 40.1 K", "liquid-liquid-design", {},
     {{"general", "Logaritmic_Mean_T_K", "40.1"}}, "rule 17: general/Logaritmic_Mean_T_K 40.1 is not the mean 39.99 .. 40.01 K"},
    {"counter flow with equal ends does not state 39.9 K", "liquid-liquid-design", {},
     {{"general", "Logaritmic_Mean_T_K", "39.9"}}, "rule 17: general/Logaritmic_Mean_T_K 39.9 is not the mean 39.99 .. 40.01 K"},
    {"counter flow just short of equal ends (cold to 39.99 C) states 40 K", "liquid-liquid-design", {},
     {{"shell_side", "Outlet_Temp_C", "39.99"}}, nullptr},
    {"counter flow just beyond equal ends (cold to 40.01 C) states 40 K", "liquid-liquid-design", {},
     {{"shell_side", "Outlet_Temp_C", "40.01"}}, nullptr},
    {"counter flow from a hot shell side states 40 K", "liquid-liquid-design", {},
     {{"plate_side", "Inlet_Temp_C", "20"}, {"plate_side", "Outlet_Temp_C", "40"},
      {"shell_side", "Inlet_Temp_C", "80"}, {"shell_side", "Outlet_Temp_C", "60"}},
     nullptr},
    {"the selection's 2KZ-124/1/1 states its counter-flow mean", "liquid-liquid-selection", {}, {}, nullptr},
    {"the rating's 3KK-36/1/1 does not state the 40 K of other temperatures", "liquid-liquid-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "40"}}, "rule 17: general/Logaritmic_Mean_T_K 40 is not the mean 30.84 .. 30.86 K"},
    // Liquid/liquid, unequal pass counts: the counter-flow mean times the factor.
    {"two plate passes against one state the mean with the factor", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "38.3"}}, nullptr},
    {"two plate passes against one do not state the counter-flow mean", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_passes", "2"}},
     "rule 17: general/Logaritmic_Mean_T_K 40 is not the mean 38.2616 .. 38.2861 K"},
    {"two plate passes against one do not state 38.2 K", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "38.2"}},
     "rule 17: general/Logaritmic_Mean_T_K 38.2 is not the mean 38.2616 .. 38.2861 K"},
    {"two plate passes against one do not state 38 K, a mean stated to the tenth", "liquid-liquid-design", {},
     {{"plate_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "38"}},
     "rule 17: general/Logaritmic_Mean_T_K 38 is not the mean 38.2616 .. 38.2861 K"},
    {"one plate pass against three states the mean with the factor", "liquid-liquid-design", {},
     {{"shell_side", "Number_of_passes", "3"}, {"general", "Logaritmic_Mean_T_K", "38.3"}}, nullptr},
    {"unequal passes from a hot shell side state the mean with the factor", "liquid-liquid-design", {},
     {{"plate_side", "Inlet_Temp_C", "20"}, {"plate_side", "Outlet_Temp_C", "40"},
      {"shell_side", "Inlet_Temp_C", "80"}, {"shell_side", "Outlet_Temp_C", "60"},
      {"plate_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "38.3"}},
     nullptr},
    {"unequal passes just short of equal rates (cold to 39.99 C) state 38.3 K", "liquid-liquid-design", {},
     {{"shell_side", "Outlet_Temp_C", "39.99"}, {"plate_side", "Number_of_passes", "2"},
      {"general", "Logaritmic_Mean_T_K", "38.3"}},
     nullptr},
    {"unequal passes just beyond equal rates (cold to 40.01 C) state 38.3 K", "liquid-liquid-design", {},
     {{"shell_side", "Outlet_Temp_C", "40.01"}, {"plate_side", "Number_of_passes", "2"},
      {"general", "Logaritmic_Mean_T_K", "38.3"}},
     nullptr},
    {"unequal passes reach no outlets that cross this far (cold to 70 C)", "liquid-liquid-design", {},
     {{"shell_side", "Outlet_Temp_C", "70"}, {"plate_side", "Number_of_passes", "2"},
      {"general", "Logaritmic_Mean_T_K", "20"}},
     "rule 17: general/Logaritmic_Mean_T_K 20 is not the mean 0 .. 0 K"},
    // At a pinch (the hot water leaving at the cold inlet) the least mean is 0 and the largest
    // that of ends of 30.86 and 0.01 K, 3.84 K.
    {"a pinch states a mean below the one of its temperatures", "liquid-liquid-rating", {},
     {{"plate_side", "Outlet_Temp_C", "20"}, {"general", "Logaritmic_Mean_T_K", "1"}}, nullptr},
    // The hot water leaving at a cold inlet given to the ten-millionth: a solved temperature
    // stated at the given one it closes on lies within 0.005 K of it, whatever the digits, and the
    // mean of ends of 30.86 and 0.005 K (3.55 K) bounds the one stated.
    {"a pinch at a given inlet of many digits lies within 0.005 K of it", "liquid-liquid-rating",
     {{"shell_side", "Inlet_Temp_C", "20.0000001"}},
     {{"shell_side", "Inlet_Temp_C", "20.0000001"}, {"plate_side", "Outlet_Temp_C", "20.0000001"},
      {"general", "Logaritmic_Mean_T_K", "3"}},
     nullptr},
    {"a pinch does not state a mean above the one of its temperatures", "liquid-liquid-rating", {},
     {{"plate_side", "Outlet_Temp_C", "20"}, {"general", "Logaritmic_Mean_T_K", "5"}},
     "rule 17: general/Logaritmic_Mean_T_K 5 is not the mean 0 .. 3.8"},

    // Liquid/gas design, by plate type: one pass a side of plate type 1 takes the factor.
    {"the liquid/gas design of plate type 1 states the mean with the factor", "liquid-gas-design", {}, {}, nullptr},
    {"the liquid/gas design of plate type 1 does not state the counter-flow mean", "liquid-gas-design", {},
     {{"general", "Logaritmic_Mean_T_K", "74.3"}},
     "rule 17: general/Logaritmic_Mean_T_K 74.3 is not the mean 72.930"},
    {"the liquid/gas design of plate type 2 states the counter-flow mean", "liquid-gas-design", {},
     {{"plate_side", "Plate_type", "2"}, {"general", "Logaritmic_Mean_T_K", "74.3"}}, nullptr},
    {"the liquid/gas design of plate type 2 does not state the mean with the factor", "liquid-gas-design", {},
     {{"plate_side", "Plate_type", "2"}}, "rule 17: general/Logaritmic_Mean_T_K 72.9 is not the mean 74.240"},
    {"the liquid/gas design of plate type 4 in two passes a side takes the factor", "liquid-gas-design", {},
     {{"plate_side", "Plate_type", "4"}, {"plate_side", "Number_of_passes", "2"},
      {"shell_side", "Number_of_passes", "2"}},
     nullptr},
    {"the liquid/gas design of plate type 4 in two passes a side does not state 73.5 K", "liquid-gas-design", {},
     {{"plate_side", "Plate_type", "4"}, {"plate_side", "Number_of_passes", "2"},
      {"shell_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "73.5"}},
     "rule 17: general/Logaritmic_Mean_T_K 73.5 is not the mean 72.930"},
    // Plate types 1, 3 and 5 in two passes a side: the shell passes in series, between the mean with
    // the factor and the counter-flow mean.
    {"the shell passes in series of plate type 1 state 73.5 K", "liquid-gas-design", {},
     {{"plate_side", "Number_of_passes", "2"}, {"shell_side", "Number_of_passes", "2"},
      {"general", "Logaritmic_Mean_T_K", "73.5"}},
     nullptr},
    {"the shell passes in series of plate type 5 state 73.5 K", "liquid-gas-design", {},
     {{"plate_side", "Plate_type", "5"}, {"plate_side", "Number_of_passes", "2"},
      {"shell_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "73.5"}},
     nullptr},
    {"the shell passes in series of plate type 3 do not state more than the counter-flow mean", "liquid-gas-design",
     {},
     {{"plate_side", "Plate_type", "3"}, {"plate_side", "Number_of_passes", "2"},
      {"shell_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "74.4"}},
     "rule 17: general/Logaritmic_Mean_T_K 74.4 is not the mean 72.930"},
    {"the shell passes in series of plate type 1 do not state less than the mean with the factor",
     "liquid-gas-design", {},
     {{"plate_side", "Number_of_passes", "2"}, {"shell_side", "Number_of_passes", "2"},
      {"general", "Logaritmic_Mean_T_K", "72.8"}},
     "rule 17: general/Logaritmic_Mean_T_K 72.8 is not the mean 72.930"},
    // Air 150 -> 60 °C heating water 20 -> 90 °C in two passes a side of plate type 1 (the program
    // designs 4KK-292/2/2 with 43.2 K for 50 kW): the whole pack's factor has no value, each
    // pass's has; each pass, of an end sum of at least 80 K and changes of 57 K, has at least
    // 31.9 K, and no more than the counter-flow mean, 49.3 K.
    {"the shell passes in series where the whole pack's factor has none state 43.2 K", "liquid-gas-design", {},
     {{"plate_side", "Outlet_Temp_C", "90"}, {"plate_side", "Number_of_passes", "2"},
      {"shell_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "43.2"}},
     nullptr},
    {"the shell passes in series where the whole pack's factor has none do not state 31.8 K", "liquid-gas-design",
     {},
     {{"plate_side", "Outlet_Temp_C", "90"}, {"plate_side", "Number_of_passes", "2"},
      {"shell_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "31.8"}},
     "rule 17: general/Logaritmic_Mean_T_K 31.8 is not the mean 31.9"},
    // Air 150 -> 60 °C heating water 20 -> 90 °C: ends of 60 and 40 K, outlets crossed so far that
    // the factor has no value: one pass a side runs in counter flow, 49.3 K.
    {"the liquid/gas design whose factor has no value states the counter-flow mean", "liquid-gas-design", {},
     {{"plate_side", "Outlet_Temp_C", "90"}, {"general", "Logaritmic_Mean_T_K", "49.3"}}, nullptr},
    {"the liquid/gas design of unequal passes reaches no such outlets", "liquid-gas-design", {},
     {{"plate_side", "Outlet_Temp_C", "90"}, {"plate_side", "Number_of_passes", "2"},
      {"general", "Logaritmic_Mean_T_K", "49.3"}},
     "rule 17: general/Logaritmic_Mean_T_K 49.3 is not the mean 0 .. 0 K"},
    // The liquid/gas rating takes the factor only where the pass counts differ, whatever the type.
    {"the liquid/gas rating states the counter-flow mean", "liquid-gas-rating", {}, {}, nullptr},
    {"the liquid/gas rating of plate type 4 states the counter-flow mean", "liquid-gas-rating", {},
     {{"plate_side", "Plate_type", "4"}}, nullptr},
    {"the liquid/gas rating of unequal passes states the mean with the factor", "liquid-gas-rating", {},
     {{"shell_side", "Number_of_passes", "2"}, {"general", "Logaritmic_Mean_T_K", "72.2"}}, nullptr},
    {"the liquid/gas rating of unequal passes does not state the counter-flow mean", "liquid-gas-rating", {},
     {{"shell_side", "Number_of_passes", "2"}}, "rule 17: general/Logaritmic_Mean_T_K 73.5 is not the mean 72.17"},

    // Condenser: water 25 -> 30 °C against ammonia condensing at 35 °C, the vapour entering at 70 °C
    // and the liquid leaving at 33 °C. The refrigerant lies between the straight lines from 33 to
    // 35 °C and from 35 to 70 °C: 6.38 .. 21.6 K.
    {"the condenser design states a zone-weighted mean within its bounds", "condenser-design", {}, {}, nullptr},
    {"the condenser design does not state less than the lower bound", "condenser-design", {},
     {{"general", "Logaritmic_Mean_T_K", "6.3"}}, "rule 17: general/Logaritmic_Mean_T_K 6.3 is not the mean 6.3"},
    {"the condenser design does not state more than the upper bound", "condenser-design", {},
     {{"general", "Logaritmic_Mean_T_K", "21.7"}}, "rule 17: general/Logaritmic_Mean_T_K 21.7 is not the mean 6.3"},
    // Without subcooling and superheat both bounds are the condensing zone's own mean,
    // L(10, 5) = 7.21 K: zones without duty drop out.
    {"a condenser without subcooling or superheat states the condensing mean", "condenser-design", {},
     {{"shell_side", "T_subcooled_condenser_C", "35"}, {"shell_side", "T_vapor_IN_condenser_C", "35"},
      {"general", "Logaritmic_Mean_T_K", "7.21"}},
     nullptr},
    {"a condenser without subcooling or superheat does not state 7.23 K", "condenser-design", {},
     {{"shell_side", "T_subcooled_condenser_C", "35"}, {"shell_side", "T_vapor_IN_condenser_C", "35"},
      {"general", "Logaritmic_Mean_T_K", "7.23"}},
     "rule 17: general/Logaritmic_Mean_T_K 7.23 is not the mean 7.2"},
    // The stored rating of the condensing temperature (34.91 °C) with the water leaving 0.1 K
    // below it: a pinch, its mean the one at which the unit's K carries the capacity.
    {"a condenser rating at its pinch states a mean below its bounds", "condenser-rating", {},
     {{"plate_side", "Outlet_Temp_C", "34.81"}, {"general", "Logaritmic_Mean_T_K", "1.5"}}, nullptr},
    {"a condenser rating at its pinch does not state more than the upper bound", "condenser-rating", {},
     {{"plate_side", "Outlet_Temp_C", "34.81"}, {"general", "Logaritmic_Mean_T_K", "20"}},
     "rule 17: general/Logaritmic_Mean_T_K 20 is not the mean 0 .. "},
    {"a condenser design 0.1 K from its condensing temperature is no pinch", "condenser-design", {},
     {{"plate_side", "Outlet_Temp_C", "34.9"}, {"general", "Logaritmic_Mean_T_K", "1.5"}},
     "rule 17: general/Logaritmic_Mean_T_K 1.5 is not the mean 1.76"},

    // Evaporator: liquid 12 -> 7.65 °C against ammonia evaporating at 2 °C (the stored rating, its
    // evaporating temperature solved and stated within a hundredth): at most L(10, 5.65) = 7.63 K,
    // and the 1.8 kPa shell-side drop raises the outlet end by some 0.07 K: at least 7.54 K.
    {"the evaporator rating states its mean within its bounds", "evaporator-rating", {}, {}, nullptr},
    {"the evaporator rating does not state more than the mean of an outlet end not raised", "evaporator-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "7.7"}}, "rule 17: general/Logaritmic_Mean_T_K 7.7 is not the mean 7.5"},
    {"the evaporator rating does not state a mean below its raised outlet end's", "evaporator-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "7.4"}}, "rule 17: general/Logaritmic_Mean_T_K 7.4 is not the mean 7.5"},
    // 28 kPa raise the outlet end by 1.6 K or so: 7 K lies within the bounds.
    {"a larger shell-side drop lowers the least mean", "evaporator-rating", {},
     {{"shell_side", "Press_drop_kPa", "28"}, {"general", "Logaritmic_Mean_T_K", "7"}}, nullptr},
    {"the evaporator design states its mean within its bounds", "evaporator-design", {}, {}, nullptr},
    {"R22 in two plate passes states its mean within its bounds", "evaporator-selection-r22-150kw", {}, {}, nullptr},
    // The liquid leaving 0.1 K above the evaporating temperature of the rating, with a shell-side
    // drop too small to raise the outlet end by a hundredth: its pinch. Ends of 10 and 0.1 K
    // give some 2.1 K.
    {"an evaporator rating at its pinch states a mean below its bounds", "evaporator-rating", {},
     {{"plate_side", "Outlet_Temp_C", "2.1"}, {"shell_side", "Press_drop_kPa", ".01"},
      {"general", "Logaritmic_Mean_T_K", "1"}},
     nullptr},
    {"an evaporator design 0.1 K from its evaporating temperature is no pinch", "evaporator-design", {},
     {{"plate_side", "Outlet_Temp_C", "2.1"}, {"shell_side", "Press_drop_kPa", ".01"},
      {"general", "Logaritmic_Mean_T_K", "1"}},
     "rule 17: general/Logaritmic_Mean_T_K 1 is not the mean 2."},
};

INSTANTIATE_TEST_SUITE_P(MeanRule, MeanRuleCases, ::testing::ValuesIn(kMeanRuleCases),
                         [](const ::testing::TestParamInfo<MeanRuleCase>& info) {
                             std::string name = info.param.shows;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

// The correction factor of one pass against two as the handbooks write it, with R = Δt_hot/Δt_cold
// and P = Δt_cold/(t_hot,in − t_cold,in), and its closed form at R = 1: the reference the rule's
// mean of unequal pass counts is held to.
double HandbookFactor(double hotIn, double hotOut, double coldIn, double coldOut) {
    const double r = (hotIn - hotOut) / (coldOut - coldIn);
    const double p = (coldOut - coldIn) / (hotIn - coldIn);
    const double s = std::sqrt(r * r + 1);
    return s / (r - 1) * std::log((1 - p) / (1 - p * r)) /
           std::log((2 - p * (r + 1 - s)) / (2 - p * (r + 1 + s)));
}
double HandbookFactorAtEqualRates(double p) {
    const double root2 = std::sqrt(2.0);
    return root2 * p / (1 - p) / std::log((2 - p * (2 - root2)) / (2 - p * (2 + root2)));
}
double HandbookLogMean(double hotEnd, double coldEnd) { return (hotEnd - coldEnd) / std::log(hotEnd / coldEnd); }

TEST(AnswerRulesTest, TheMeanOfUnequalPassCountsIsTheCounterflowMeanTimesTheFactor) {
    struct Case {
        double hotIn, hotOut, coldIn, coldOut;
    };
    const Case cases[] = {{80, 50, 20, 40}, {80, 70, 20, 60}, {150, 60, 20, 25.98}, {-2, -6, -10, -9.5},
                          {35, 34.9, 10, 30}};
    for (const auto& c : cases) {
        const double logMean = HandbookLogMean(c.hotIn - c.coldOut, c.hotOut - c.coldIn);
        EXPECT_NEAR(CounterflowMeanOfStreams(c.hotIn, c.hotOut, c.coldIn, c.coldOut), logMean, 1e-12 * logMean);
        const double corrected = logMean * HandbookFactor(c.hotIn, c.hotOut, c.coldIn, c.coldOut);
        EXPECT_NEAR(UnequalPassesMeanOfStreams(c.hotIn, c.hotOut, c.coldIn, c.coldOut), corrected, 1e-9 * corrected)
            << c.hotIn << " -> " << c.hotOut << " against " << c.coldIn << " -> " << c.coldOut;
        // The streams exchanged: the factor of one pass against two is the same.
        EXPECT_NEAR(UnequalPassesMeanOfStreams(c.hotIn, c.hotOut, c.coldIn, c.coldOut),
                    UnequalPassesMeanOfStreams(-c.coldIn, -c.coldOut, -c.hotIn, -c.hotOut), 1e-12 * corrected);
    }
    // The examples of the header.
    EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 50, 20, 40), 31.6488, 5e-5);
    EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 60, 20, 40), 38.2738, 5e-5);
    // Temperatures no pass arrangement of this kind reaches, and ends that close, give 0.
    EXPECT_EQ(UnequalPassesMeanOfStreams(80, 50, 20, 70), 0);
    EXPECT_EQ(CounterflowMeanOfStreams(80, 20, 20, 60), 0);
    EXPECT_EQ(UnequalPassesMeanOfStreams(80, 20, 20, 60), 0);
}

// Equal heat-capacity rates (R = 1, equal ends of the counter-flow mean) and streams that do not
// change: the means run through them within rounding from both sides, R = 1 exactly giving the
// factor's closed form there.
TEST(AnswerRulesTest, TheMeansRunThroughEqualRatesAndUnchangedStreams) {
    // Hot 80 -> 60 °C against cold 20 -> 40 °C: both ends 40 K, P = 1/3.
    const double atEqualRates = 40 * HandbookFactorAtEqualRates(1.0 / 3);
    EXPECT_EQ(CounterflowMeanOfStreams(80, 60, 20, 40), 40);
    EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 60, 20, 40), atEqualRates, 1e-12 * atEqualRates);
    // The cold outlet moved off 40 °C by the rounding of a stated temperature and by differences
    // of doubles: the means move by no more than their slope (at most 1 K per K) times the move.
    for (const double move : {0.005, 1e-4, 1e-7, 1e-10, 1e-13}) {
        for (const double coldOut : {40 - move, 40 + move}) {
            EXPECT_NEAR(CounterflowMeanOfStreams(80, 60, 20, coldOut), 40, move) << coldOut;
            EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 60, 20, coldOut), atEqualRates, move) << coldOut;
            // Away from R = 1 the handbook's factor holds, within what its R − 1 resolves.
            if (move >= 1e-4) {
                const double handbook = HandbookLogMean(80 - coldOut, 40) * HandbookFactor(80, 60, 20, coldOut);
                EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 60, 20, coldOut), handbook, 1e-9) << coldOut;
            }
        }
    }
    // Streams that do not change: the common end difference, the limit as their changes vanish.
    EXPECT_EQ(CounterflowMeanOfStreams(80, 80, 20, 20), 60);
    EXPECT_EQ(UnequalPassesMeanOfStreams(80, 80, 20, 20), 60);
    // Each end closes by the change: the means move by no more than that.
    for (const double change : {0.005, 1e-7, 1e-13}) {
        EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 80 - change, 20, 20 + change), 60, 2 * change) << change;
        EXPECT_NEAR(UnequalPassesMeanOfStreams(80, 80 - change, 20, 20), 60, change) << change;
        EXPECT_NEAR(CounterflowMeanOfStreams(80, 80 - change, 20, 20), 60, change) << change;
    }
}

}  // namespace
}  // namespace dravomant::testing

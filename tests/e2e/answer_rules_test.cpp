// The rules every duty answer keeps (support/answer_rules.h): each stored answer keeps them,
// each rule is caught on a stored answer with one figure changed, and the duty's route is read
// from the input as the drivers choose it.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/answer_rules.h"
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

// A case prints as what it shows, in GoogleTest's listing and in its failure messages.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.shows; }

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
    {"no plates with error 103 is no result", "condenser-selection-negative-duty", {}, {}, {}, {}},
    {"a negative area", "evaporator-rating", {}, {{"general", "Heat_Transfer_Area_m2", "-.3"}}, {},
     {"rule 2: general/Heat_Transfer_Area_m2 -.3 is not above 0"}},
    {"a zero mean temperature difference", "evaporator-rating", {}, {{"general", "Logaritmic_Mean_T_K", "0"}}, {},
     {"rule 2: general/Logaritmic_Mean_T_K 0 is not above 0"}},
    {"a negative K-value", "liquid-liquid-design", {}, {{"general", "K-Value_W_m2K", "-1"}}, {},
     {"rule 2: general/K-Value_W_m2K -1 is below 0"}},
    {"a K-value printed as 0 may be a tiny true value", "liquid-liquid-design", {},
     {{"general", "K-Value_W_m2K", "0"}}, {}, {}},
    {"a mean difference beyond the spread of 25..70 °C", "condenser-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "46.1"}}, {}, {"rule 2: general/Logaritmic_Mean_T_K 46.1 exceeds the spread"}},
    {"a mean difference within the spread and its rounding", "condenser-rating", {},
     {{"general", "Logaritmic_Mean_T_K", "46"}}, {}, {}},
    {"a computed figure of 1E30 or more", "liquid-liquid-rating", {}, {{"general", "Extra_capacity", "4.5E+40"}}, {},
     {"rule 2: general/Extra_capacity 4.5E+40 is a computed figure of 1E30 or more"}},
    {"a large figure the input gave is no computed one", "liquid-liquid-rating",
     {{"plate_side", "Max_Press_drop_kPa", "1E+33"}}, {{"plate_side", "Max_Press_drop_kPa", "1E+33"}}, {}, {}},
    {"a negative pressure drop", "condenser-rating", {}, {{"shell_side", "Press_drop_kPa", "-.4"}}, {},
     {"rule 2: shell_side/Press_drop_kPa -.4 is below 0"}},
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
     {{"plate_side", "Flow_Rate_kg_s", "10"}}, {}, {"rule 3: the plate side carries"}},
    {"a capacity within the rounding of 14.35 kg/s x 4180 J/kgK x (30 - 25) K (239.8 .. 360.07 kW)",
     "condenser-design", {}, {{"general", "Capacity_kw", "360"}}, {}, {}},
    {"a capacity beyond the rounding of 14.35 kg/s x 4180 J/kgK x (30 - 25) K", "condenser-design", {},
     {{"general", "Capacity_kw", "361"}}, {}, {"rule 3: the plate side carries"}},
    {"a design's capacity in W", "condenser-design", {}, {{"general", "Capacity_kw", "300000"}}, {},
     {"rule 3: the plate side carries"}},
    {"a rating is not held to the balance", "condenser-rating", {}, {{"plate_side", "Flow_Rate_kg_s", "10"}}, {},
     {}},
    {"a negative computed flow", "liquid-gas-design", {}, {{"shell_side", "Flow_Rate_kg_s", "-.55"}}, {},
     {"rule 4: shell_side/Flow_Rate_kg_s -.55 is negative and not the input's value"}},
    {"a negative price without a result", "condenser-selection-negative-duty", {}, {{"general", "List_Price", "-1411"}},
     {}, {"rule 4: general/List_Price -1411 is negative"}},
    {"a negative demister velocity", "evaporator-design", {}, {{"shell_side", "Dem_Vel_m_s", "-.26"}}, {},
     {"rule 2: shell_side/Dem_Vel_m_s -.26 is below 0", "rule 4: shell_side/Dem_Vel_m_s -.26 is negative"}},
    {"a negative flow the input gave", "liquid-liquid-rating", {{"shell_side", "Flow_Rate_kg_s", "-2.99"}},
     {{"shell_side", "Flow_Rate_kg_s", "-2.99"}}, {}, {}},
    {"an application without a duty keeps every rule", "echo", {}, {{"general", "List_Price", "-1"}}, {}, {}},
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

}  // namespace
}  // namespace dravomant::testing

// Every answer keeps the rules of a duty answer (support/answer_rules.h) on variants of the stored
// inputs (tests/e2e/golden/*/TransIN.xml): the Operation set to each route's values, each element
// left out, each element set to values a host should never send (zero, negative, tiny, huge,
// beyond a double, a text, empty) and pairs of such changes, drawn by a fixed-seed generator
// of its own so the same runs happen on every standard library. Each run goes through the real
// executable with a generous process timeout (a hang fails the variant). The variants are
// counted, not timed: 3,608 runs. DRAVOMANT_PROPERTY_EXHAUSTIVE=1 sets every element
// to every value instead of a drawn few (15,762 runs), for a longer campaign.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/answer_rules.h"
#include "support/split_mix64.h"
#include "support/transfer_folder.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

fs::path GoldenRoot() { return fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden"; }

// The variants are drawn by a generator whose sequence is the same everywhere.
using Generator = SplitMix64;

// Values no host should send for any element.
const std::vector<std::string> kOddValues = {"0",     "-1",   "-0.005", "0.5",  "1.5",   "2.5",
                                             "31",    "108",  "1E9",    "1E10", "1E34",  "1E35",
                                             "1E300", "-1E300", "1.7976931348623157E308",
                                             "-1.7976931348623157E308", "1E-300", "-1E-300", "abc", ""};
// Operation: the routes' own values and those every duty must route somewhere.
const std::vector<std::string> kOperations = {"0", "1", "2", "3", "-1", "99", "0.5", "1E10"};

// The elements a host may write into "TransIN.xml"; a stored input lacks many of them.
const std::vector<std::pair<std::string, std::string>> kInputElements = {
    {"general", "Application"},          {"general", "Operation"},
    {"general", "Capacity_kw"},          {"general", "Size"},
    {"general", "Hot_side"},             {"general", "Fouling_factor_m2K_W"},
    {"plate_side", "Number_of_plates"},  {"plate_side", "Plate_type"},
    {"plate_side", "Number_of_passes"},  {"plate_side", "Max_Press_drop_kPa"},
    {"plate_side", "Flow_Rate_kg_s"},    {"plate_side", "Inlet_Temp_C"},
    {"plate_side", "Outlet_Temp_C"},     {"plate_side", "Dyn_viscosity_kg_ms"},
    {"plate_side", "Density_kg_m3"},     {"plate_side", "Spec_Heat_J_kgK"},
    {"plate_side", "Conduct_W_mK"},      {"plate_side", "DN_inlet"},
    {"plate_side", "End_Plate_No"},      {"shell_side", "Number_of_passes"},
    {"shell_side", "Max_Press_drop_kPa"}, {"shell_side", "Flow_Rate_kg_s"},
    {"shell_side", "EvapTemp_C"},        {"shell_side", "evaporator_superheat_K"},
    {"shell_side", "T_vapor_IN_condenser_C"}, {"shell_side", "CondTemp_C"},
    {"shell_side", "T_subcooled_condenser_C"}, {"shell_side", "Inlet_Temp_C"},
    {"shell_side", "Outlet_Temp_C"},     {"shell_side", "Dyn_viscosity_kg_ms"},
    {"shell_side", "Density_kg_m3"},     {"shell_side", "Spec_Heat_J_kgK"},
    {"shell_side", "Conduct_W_mK"},      {"shell_side", "Medium_no"},
    {"shell_side", "DN_inlet"},          {"shell_side", "DN_outlet"},
    {"shell_side", "Number_of_inlets"},  {"shell_side", "Number_of_outlets"},
};

// One change of an element: a new value, or left out.
struct Change {
    std::string section;
    std::string name;
    std::optional<std::string> value;
};

struct Variant {
    std::string stored;
    std::vector<Change> changes;
};

std::string Describe(const Variant& v) {
    std::string text = v.stored + ":";
    for (const auto& c : v.changes) {
        text += " " + c.section + "/" + c.name + (c.value ? " = \"" + *c.value + "\"" : " left out") + ";";
    }
    text.pop_back();
    return text;
}

std::vector<Element> Applied(std::vector<Element> elements, const std::vector<Change>& changes) {
    for (const auto& c : changes) {
        const auto it = std::find_if(elements.begin(), elements.end(),
                                     [&](const Element& e) { return e.section == c.section && e.name == c.name; });
        if (it != elements.end()) {
            if (c.value) {
                it->value = *c.value;
            } else {
                elements.erase(it);
            }
            continue;
        }
        if (!c.value) continue;
        // A new element goes to the end of its section, or a new section in the order of the file.
        auto at = std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.section == c.section; });
        if (at == elements.end()) {
            const bool beforeShell = c.section != "shell_side";
            at = c.section == "general" ? elements.begin()
                 : beforeShell ? std::find_if(elements.begin(), elements.end(),
                                              [](const Element& e) { return e.section == "shell_side"; })
                               : elements.end();
        } else {
            while (at != elements.end() && at->section == c.section) ++at;
        }
        elements.insert(at, {c.section, c.name, *c.value});
    }
    return elements;
}

struct StoredCase {
    std::string name;
    std::vector<Element> elements;
};

std::vector<StoredCase> StoredCases() {
    std::vector<StoredCase> inputs;
    for (const auto& entry : fs::directory_iterator(GoldenRoot())) {
        if (!entry.is_directory()) continue;
        inputs.push_back({entry.path().filename().string(),
                          StoredInput(entry.path() / "TransIN.xml")});
    }
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return inputs;
}

// A change drawn for one element: left out (where the input has it) or one of the odd values.
Change DrawnChange(Generator& g, const std::pair<std::string, std::string>& element, bool present) {
    const std::size_t pick = g.Below(kOddValues.size() + (present ? 1 : 0));
    if (pick == kOddValues.size()) return {element.first, element.second, std::nullopt};
    return {element.first, element.second, kOddValues[pick]};
}

std::vector<Variant> Variants(bool exhaustive) {
    constexpr std::size_t kDrawnValuesPerElement = 5;
    constexpr int kPairsPerInput = 40;
    Generator g(0x28A11CE5EEDULL);
    std::vector<Variant> variants;
    for (const auto& input : StoredCases()) {
        std::set<std::pair<std::string, std::string>> present;
        for (const auto& e : input.elements) present.insert({e.section, e.name});
        for (const auto& operation : kOperations) variants.push_back({input.name, {{"general", "Operation", operation}}});
        variants.push_back({input.name, {{"general", "Operation", std::nullopt}}});
        for (const auto& element : kInputElements) {
            const bool given = present.count(element) > 0;
            if (given) variants.push_back({input.name, {{element.first, element.second, std::nullopt}}});
            // Every value, or a few drawn without repeats (one for an element the input lacks).
            std::vector<std::size_t> order(kOddValues.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            const std::size_t count = exhaustive ? order.size() : given ? kDrawnValuesPerElement : 1;
            for (std::size_t i = 0; i < count; ++i) {
                std::swap(order[i], order[i + g.Below(order.size() - i)]);
                variants.push_back({input.name, {{element.first, element.second, kOddValues[order[i]]}}});
            }
        }
        for (int pair = 0; pair < kPairsPerInput; ++pair) {
            const auto& first = kInputElements[g.Below(kInputElements.size())];
            auto second = first;
            while (second == first) second = kInputElements[g.Below(kInputElements.size())];
            variants.push_back({input.name,
                                {DrawnChange(g, first, present.count(first) > 0),
                                 DrawnChange(g, second, present.count(second) > 0)}});
        }
    }
    return variants;
}

// What one run left: nothing when the answer keeps every rule.
struct Outcome {
    std::vector<std::string> problems;
    std::string input;
};

Outcome RunVariant(const TransferFolder& t, const std::vector<StoredCase>& inputs, const Variant& v) {
    constexpr int kProcessTimeoutSeconds = 120;
    const auto stored = std::find_if(inputs.begin(), inputs.end(), [&](const auto& s) { return s.name == v.stored; });
    Outcome outcome;
    outcome.input = TransferInput(Applied(stored->elements, v.changes));
    t.WriteInput(outcome.input);
    std::error_code ec;
    fs::remove(t.output(), ec);
    const int status = t.RunUnchecked({t.folder().string()}, DRAVOMANT_EXE, "", kProcessTimeoutSeconds);
    if (status != 0) {
        outcome.problems.push_back("the run ended with status " + std::to_string(status) +
                                   (status > 123 ? " (killed after the process timeout, or a crash)" : ""));
        return outcome;
    }
    if (!fs::is_regular_file(t.output(), ec)) {
        outcome.problems.push_back("no TransOUT.xml");
        return outcome;
    }
    outcome.problems = AnswerRuleViolations(outcome.input, t.Output());
    return outcome;
}

TEST(AnswerRulesProperty, EveryVariantOfTheStoredInputsKeepsTheRules) {
    const char* exhaustiveSetting = std::getenv("DRAVOMANT_PROPERTY_EXHAUSTIVE");
    const bool exhaustive = exhaustiveSetting && std::string(exhaustiveSetting) == "1";
    const auto inputs = StoredCases();
    ASSERT_FALSE(inputs.empty());
    const auto variants = Variants(exhaustive);
    // The machine is shared: three runs at a time.
    constexpr int kWorkers = 3;
    std::vector<std::unique_ptr<TransferFolder>> folders;
    for (int w = 0; w < kWorkers; ++w) folders.push_back(std::make_unique<TransferFolder>("_" + std::to_string(w)));
    std::vector<Outcome> outcomes(variants.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (std::size_t i = next++; i < variants.size(); i = next++) {
                outcomes[i] = RunVariant(*folders[static_cast<std::size_t>(w)], inputs, variants[i]);
            }
        });
    }
    for (auto& worker : workers) worker.join();
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (outcomes[i].problems.empty()) continue;
        std::string lines;
        for (const auto& p : outcomes[i].problems) lines += "\n  " + p;
        ADD_FAILURE() << "variant " << Describe(variants[i]) << lines;
    }
    std::printf("%zu variants run\n", variants.size());
}

}  // namespace
}  // namespace dravomant::testing

// What the end-to-end duty tests share: an input element list varied by changes, a duty run on
// a fresh transfer folder, its output read back as section/name → text with the error lines,
// the half unit of a stated capacity, and the catalogue's heat-transfer area per plate that the
// result identities use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/units.h"
#include "duties/common/stated_values.h"
#include "support/transfer_folder.h"

namespace dravomant::testing {

// "section/name" → value.
using Changes = std::map<std::string, std::string>;

// A value as an input element writes it to 0.01 (a temperature, a flow): 30.1 as "30.10".
inline std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The elements with the changes made: "section/name" = value replaces an element,
// "section/name" = "" removes it; a new key adds it at the end of its section.
inline std::vector<Element> Changed(std::vector<Element> elements, const Changes& changes) {
    for (const auto& [key, value] : changes) {
        const auto slash = key.find('/');
        const std::string section = key.substr(0, slash), name = key.substr(slash + 1);
        bool found = false;
        for (auto it = elements.begin(); it != elements.end(); ++it) {
            if (it->section == section && it->name == name) {
                found = true;
                if (value.empty()) {
                    elements.erase(it);
                } else {
                    it->value = value;
                }
                break;
            }
        }
        if (!found && !value.empty()) {
            auto at = elements.begin();
            while (at != elements.end() && at->section != section) ++at;
            while (at != elements.end() && at->section == section) ++at;
            elements.insert(at, {section, name, value});
        }
    }
    return elements;
}

// The elements of a "TransIN.xml" text (one element a line, as the host writes them).
inline std::vector<Element> ElementsOf(const std::string& text) {
    std::vector<Element> elements;
    std::string section;
    for (const auto& line : OutputLines(text)) {
        if (line.size() < 3 || line[0] != '<' || line[1] == '?' || line[1] == '/') continue;
        const auto close = line.find('>');
        const std::string tag = line.substr(1, close - 1);
        const auto end = line.find("</", close);
        if (end == std::string::npos) {
            section = tag;
        } else {
            elements.push_back({section, tag, line.substr(close + 1, end - close - 1)});
        }
    }
    return elements;
}

// The elements of a stored "TransIN.xml".
inline std::vector<Element> StoredInput(const fs::path& file) { return ElementsOf(TransferFolder::ReadFile(file)); }

// The input of a stored end-to-end case (tests/e2e/golden/<name>/TransIN.xml).
inline std::vector<Element> GoldenInput(const std::string& name) {
    return StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden" / name / "TransIN.xml");
}

// The output as section/name → text, and the errors as codes and as whole lines.
struct TransferOutput {
    std::map<std::string, std::string> values;
    std::vector<int> errors;              // 103, 104, ...
    std::vector<std::string> errorLines;  // "101 - Syntax error..."
    std::string text;

    bool Has(const std::string& key) const { return values.count(key) > 0; }
    std::string Text(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() ? std::string("<absent>") : it->second;
    }
    double Number(const std::string& key) const {
        const auto it = values.find(key);
        if (it == values.end()) {
            ADD_FAILURE() << key << " absent in\n" << text;
            return std::nan("");
        }
        return std::stod(it->second);
    }
    bool HasError(int code) const { return std::find(errors.begin(), errors.end(), code) != errors.end(); }
};

inline TransferOutput ParseOutput(const std::string& text) {
    TransferOutput out;
    out.text = text;
    std::string section;
    for (const auto& line : OutputLines(text)) {
        if (line.size() < 3 || line[0] != '<' || line[1] == '?') continue;
        const auto close = line.find('>');
        const std::string tag = line.substr(1, close - 1);
        if (line.find("</", close) == std::string::npos) {
            if (tag[0] != '/') section = tag;
            continue;
        }
        const std::string value = line.substr(close + 1, line.find("</", close) - close - 1);
        if (tag == "ERROR") {
            out.errors.push_back(std::stoi(value));
            out.errorLines.push_back(value);
        } else {
            out.values[section + "/" + tag] = value;
        }
    }
    return out;
}

// The duty values an answer states: the capacity, the flows and the stream temperatures.
inline const char* const kDutyValues[] = {
    "general/Capacity_kw",     "plate_side/Flow_Rate_kg_s", "shell_side/Flow_Rate_kg_s", "plate_side/Inlet_Temp_C",
    "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C",   "shell_side/Outlet_Temp_C"};

// The input with every duty value the answer states given as stated: the answer given back whole.
inline std::vector<Element> GivenBack(const std::vector<Element>& input, const TransferOutput& answer) {
    Changes back;
    for (const char* key : kDutyValues) {
        if (answer.Has(key)) back[key] = answer.Text(key);
    }
    return Changed(input, back);
}

// Runs the executable on a fresh transfer folder holding the input; expects exit status 0.
inline TransferOutput RunDuty(const std::vector<Element>& input) {
    TransferFolder t;
    t.WriteInput(input);
    EXPECT_EQ(t.Run(), 0);
    return ParseOutput(t.Output());
}

// The duty whose rules state an answer's figures, by the Application it states: 1 liquid/liquid,
// 2 condenser, 3 and 31 evaporator, 4 liquid/gas.
inline DutyKind DutyOfAnswer(const TransferOutput& o) {
    const double application = o.Number("general/Application");
    if (application == 2) return DutyKind::Condenser;
    if (application == 3 || application == 31) return DutyKind::Evaporator;
    if (application == 4) return DutyKind::LiquidGas;
    EXPECT_EQ(application, 1) << "no duty states the figures of\n" << o.text;
    return DutyKind::Liquid;
}

// Half a unit of the last digit of a capacity [kW] as an answer of `duty` states it
// (StatedCapacityHalfUnitW): whole kW, two significant digits below 10 kW, the liquid/gas duty's
// to the watt (two significant digits below 10 W).
inline double CapacityHalfUnitKw(DutyKind duty, double kw) {
    return StatedCapacityHalfUnitW(duty, kw * kWPerKw) / kWPerKw;
}

// Half a unit of the last digit of the capacity [kW] answer `o` states.
inline double CapacityHalfUnitKw(const TransferOutput& o) {
    return CapacityHalfUnitKw(DutyOfAnswer(o), o.Number("general/Capacity_kw"));
}

// Heat-transfer area of one plate by size [m²], from the catalogue's plate data.
inline double AreaPerPlate(double size) {
    static const std::map<double, double> kArea = {{2, 0.03184}, {3, 0.07648}, {4, 0.1647},  {5, 0.2619},
                                                   {6, 0.3565},  {7, 0.4493},  {9, 0.7981}, {14, 1.5619}};
    return kArea.at(size);
}

}  // namespace dravomant::testing

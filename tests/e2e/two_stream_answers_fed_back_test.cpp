// Every stored answer of a liquid/liquid or liquid/gas duty states one operating point of its
// unit: its stated flows and temperatures, given back to a rating of the same unit, give the same
// answer within the rounding of its printed figures. A rating's answer is fed back through every
// case that rating takes (four of the six stream values given as the answer states them, the other
// two solved); a design's or a selection's at its inlets and flows with the fouling the answer
// says the unit can carry and still meet the duty, with which the design's plates carry exactly
// that duty. How far the printed rounding of the values given back may move what the rating
// solves is measured by rating the unit with each of them shifted either way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/units.h"
#include "duties/common/stated_values.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

fs::path GoldenRoot() { return fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden"; }

// Half the unit of the last digit to which an answer of the duty states `value`, a figure of `key`
// it computed (the writer leaves out trailing zeros, so that "60" stands for 60.00), by the rules
// the answer states it by (stated_values.h): temperatures to the hundredth, flows to the hundredth
// or two significant digits below 0.1 kg/s, the capacity to the kW (liquid/gas to the W) or two
// significant digits below that; the actual fouling of a liquid/liquid design to 8 decimals.
double HalfUnitOf(const std::string& key, double value, bool gas) {
    if (key == "general/Capacity_kw") {
        return StatedCapacityHalfUnitW(gas ? DutyKind::LiquidGas : DutyKind::Liquid, value * kWPerKw) / kWPerKw;
    }
    if (key == "general/Fouling_factor_m2K_W") return 0.5e-8;  // the design's actual fouling given back
    if (key.ends_with("Flow_Rate_kg_s")) return StatedFlowHalfUnit(value);
    return StatedTemperatureHalfUnit();
}

std::string Precise(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The six stream values of an answer, hot and cold stream on their sides by Hot_side.
struct StreamKeys {
    std::string hotIn, hotOut, coldIn, coldOut, hotFlow, coldFlow;
};

StreamKeys KeysOf(const TransferOutput& answer) {
    const bool shellHot = answer.Has("general/Hot_side") && answer.Text("general/Hot_side") == "2";
    const std::string hot = shellHot ? "shell_side/" : "plate_side/";
    const std::string cold = shellHot ? "plate_side/" : "shell_side/";
    return {hot + "Inlet_Temp_C",  hot + "Outlet_Temp_C",  cold + "Inlet_Temp_C",
            cold + "Outlet_Temp_C", hot + "Flow_Rate_kg_s", cold + "Flow_Rate_kg_s"};
}

// The two values each case solves for (1 to 12, as the liquid/liquid rating numbers them).
std::vector<std::string> UnknownsOf(int ratedCase, const StreamKeys& k) {
    switch (ratedCase) {
        case 1: return {k.hotOut, k.coldOut};
        case 2: return {k.hotIn, k.coldIn};
        case 3: return {k.hotIn, k.coldOut};
        case 4: return {k.hotOut, k.coldIn};
        case 5: return {k.coldOut, k.coldFlow};
        case 6: return {k.coldIn, k.coldFlow};
        case 7: return {k.hotOut, k.hotFlow};
        case 8: return {k.hotIn, k.hotFlow};
        case 9: return {k.hotOut, k.coldFlow};
        case 10: return {k.hotIn, k.coldFlow};
        case 11: return {k.coldOut, k.hotFlow};
        default: return {k.coldIn, k.hotFlow};
    }
}

// A stored answer given back to a rating: the unit and the values it works from.
struct FedBack {
    std::string name;
    std::vector<Element> unit;         // the rating input without the stream values and capacity
    std::vector<std::string> solved;   // what the case solves, "general/Capacity_kw" last
    std::map<std::string, std::string> given;  // what it works from, as the stored answer states it
    TransferOutput stored;
    // The figures the stored run computed with as they are printed (given to it); the others it
    // solved or completed, and rounded.
    std::set<std::string> exact;
    bool gas = false;
};

// A run of the unit with the given values, `shifted` one of them by `by`.
TransferOutput Rate(const FedBack& f, const std::string& shifted = "", double by = 0) {
    Changes values;
    for (const auto& [key, text] : f.given) {
        values[key] = key == shifted ? Precise(std::strtod(text.c_str(), nullptr) + by) : text;
    }
    return RunDuty(Changed(f.unit, values));
}

// How far the rating's figure of `key`, `fed` [in its unit], may land from the stored one: half the
// unit of its last printed digit (and of the stored figure's where the stored run rounded it as
// well), and what the rounding of each value given back that the stored run rounded moves it by,
// as the shifted ratings measure.
double Tolerance(const FedBack& f, const std::string& key, double fed) {
    double tolerance = HalfUnitOf(key, fed, f.gas);
    if (!f.exact.count(key)) tolerance += HalfUnitOf(key, f.stored.Number(key), f.gas);
    for (const auto& [given, text] : f.given) {
        if (f.exact.count(given)) continue;
        const double value = std::strtod(text.c_str(), nullptr);
        const double givenHalf = HalfUnitOf(given, value, f.gas);
        // A shift of 20 halves, at most 5 % of the value, measures the slope well above the
        // rounding of the figures it compares.
        const double shift = std::max(givenHalf, std::min(20 * givenHalf, 0.05 * std::fabs(value)));
        const TransferOutput up = Rate(f, given, shift);
        const TransferOutput down = Rate(f, given, -shift);
        if (!up.Has(key) || !down.Has(key) || up.Number("plate_side/Number_of_plates") <= 0 ||
            down.Number("plate_side/Number_of_plates") <= 0) {
            ADD_FAILURE() << f.name << ": no result with " << given << " shifted by " << shift << "\n" << up.text
                          << down.text;
            continue;
        }
        const double slope = (up.Number(key) - down.Number(key)) / (2 * shift);
        tolerance += std::fabs(slope) * givenHalf;
    }
    return tolerance;
}

void ExpectTheSameAnswer(const FedBack& f, const std::string& what) {
    const TransferOutput fed = Rate(f);
    ASSERT_GT(fed.Number("plate_side/Number_of_plates"), 0) << what << "\n" << fed.text;
    EXPECT_EQ(fed.Text("general/KVDX_Type"), f.stored.Text("general/KVDX_Type")) << what;
    for (const auto& key : f.solved) {
        const double tolerance = Tolerance(f, key, fed.Number(key));
        EXPECT_NEAR(fed.Number(key), f.stored.Number(key), tolerance)
            << what << ": " << key << " " << fed.Text(key) << " against the stored " << f.stored.Text(key) << "\n"
            << fed.text;
    }
}

std::vector<std::string> StoredTwoStreamAnswers() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(GoldenRoot())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("liquid-liquid-", 0) == 0 || name.rfind("liquid-gas-", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The stream values a stored rating computed with as its answer prints them: those its input gives
// with that value. A flow its heat balance completed from the capacity and both temperatures of
// its side was computed with unrounded, and is printed rounded.
std::set<std::string> ExactIn(const std::string& name, const TransferOutput& answer, const StreamKeys& k) {
    const std::vector<Element> input = StoredInput(GoldenRoot() / name / "TransIN.xml");
    const auto given = [&](const std::string& key) -> std::optional<double> {
        for (const auto& e : input) {
            if (e.section + "/" + e.name == key) return std::strtod(e.value.c_str(), nullptr);
        }
        return std::nullopt;
    };
    std::set<std::string> exact;
    for (const auto& key : {k.hotIn, k.hotOut, k.coldIn, k.coldOut}) {
        if (given(key) && *given(key) == answer.Number(key)) exact.insert(key);
    }
    for (const std::string side : {"plate_side/", "shell_side/"}) {
        const std::string flow = side + "Flow_Rate_kg_s";
        if (given(flow) && *given(flow) == answer.Number(flow)) exact.insert(flow);
    }
    return exact;
}

// The unit of a stored answer as a rating input: the stored input at Operation 2 with the size,
// plate type, passes, plates, connection and shell nozzles the answer states, its stream values
// and capacity left out.
std::vector<Element> UnitOf(const std::string& name, const TransferOutput& answer, const StreamKeys& k) {
    Changes unit = {{"general/Operation", "2"}, {"general/Capacity_kw", ""}};
    for (const char* key : {"general/Size", "plate_side/Plate_type", "plate_side/Number_of_passes",
                            "shell_side/Number_of_passes", "plate_side/Number_of_plates", "plate_side/End_Plate_No",
                            "shell_side/DN_inlet", "shell_side/DN_outlet"}) {
        unit[key] = answer.Text(key);
    }
    for (const auto& key : {k.hotIn, k.hotOut, k.coldIn, k.coldOut, k.hotFlow, k.coldFlow}) unit[key] = "";
    return Changed(StoredInput(GoldenRoot() / name / "TransIN.xml"), unit);
}

TEST(TwoStreamAnswersFedBack, EveryStoredAnswerIsAnOperatingPointOfItsUnit) {
    const auto names = StoredTwoStreamAnswers();
    ASSERT_GE(names.size(), 7u);
    for (const auto& name : names) {
        const TransferOutput stored =
            ParseOutput(TransferFolder::ReadFile(GoldenRoot() / name / "expected-TransOUT.xml"));
        if (!(stored.Number("plate_side/Number_of_plates") > 0)) continue;
        // A rating raises a plate count below the shell nozzles' construction minimum to it, where a
        // design or a selection keeps its own, as the host's format has it: such an answer's unit
        // is not the one a rating of it rates (2KZ-22/1/1 of the 100 kW selection, 32 plates).
        if (stored.Number("plate_side/Number_of_plates") < stored.Number("general/Min_Nb_of_Plates")) continue;
        const StreamKeys k = KeysOf(stored);
        const bool gas = stored.Text("general/Application") == "4";
        const bool rating = stored.Text("general/Operation") == "2";
        const std::vector<Element> unit = UnitOf(name, stored, k);
        if (!rating) {
            // The liquid/gas design sizes with the counter-flow mean times the correction factor
            // also with one pass a side, where its rating takes the plain counter-flow mean: its unit
            // carries a little more than the design's duty (ExpectLiquidGasDesignCarriesItsDuty).
            if (gas) continue;
            // Its temperatures as given; its flows those of its duty, which it states to the
            // hundredth, and the fouling it can carry rounded too.
            std::set<std::string> exact = ExactIn(name, stored, k);
            exact.erase(k.hotFlow);
            exact.erase(k.coldFlow);
            FedBack f{name, unit, {k.hotOut, k.coldOut, "general/Capacity_kw"}, {}, stored, exact, gas};
            for (const auto& key : {k.hotIn, k.coldIn, k.hotFlow, k.coldFlow}) f.given[key] = stored.Text(key);
            f.given["general/Fouling_factor_m2K_W"] = stored.Text("general/Actual_Fouling_factor_m2K_W");
            ExpectTheSameAnswer(f, name + " at its inlets and flows with the fouling it can carry");
            continue;
        }
        const std::vector<int> cases = gas ? std::vector<int>{1, 3, 4}
                                           : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (const int c : cases) {
            FedBack f{name, unit, UnknownsOf(c, k), {}, stored, ExactIn(name, stored, k), gas};
            for (const auto& key : {k.hotIn, k.hotOut, k.coldIn, k.coldOut, k.hotFlow, k.coldFlow}) {
                if (std::find(f.solved.begin(), f.solved.end(), key) == f.solved.end()) f.given[key] = stored.Text(key);
            }
            f.solved.push_back("general/Capacity_kw");
            ExpectTheSameAnswer(f, name + ", case " + std::to_string(c));
        }
    }
}

TEST(TwoStreamAnswersFedBack, TheLiquidGasDesignsUnitCarriesItsDuty) {
    // Its design took the corrected mean (F = 0.98 for one pass a side): rated at its inlets and
    // flows with the fouling it can carry, the unit carries the design's 50 kW and 0.9 % more.
    const TransferOutput stored =
        ParseOutput(TransferFolder::ReadFile(GoldenRoot() / "liquid-gas-design" / "expected-TransOUT.xml"));
    const StreamKeys k = KeysOf(stored);
    Changes values = {{"general/Fouling_factor_m2K_W", stored.Text("general/Actual_Fouling_factor_m2K_W")}};
    for (const auto& key : {k.hotIn, k.coldIn, k.hotFlow, k.coldFlow}) values[key] = stored.Text(key);
    const TransferOutput fed = RunDuty(Changed(UnitOf("liquid-gas-design", stored, k), values));
    ASSERT_GT(fed.Number("plate_side/Number_of_plates"), 0) << fed.text;
    EXPECT_GE(fed.Number("general/Capacity_kw"), stored.Number("general/Capacity_kw")) << fed.text;
    EXPECT_LE(fed.Number("general/Capacity_kw"), 1.01 * stored.Number("general/Capacity_kw")) << fed.text;
}

}  // namespace
}  // namespace dravomant::testing

// Duties whose two streams carry equal heat-capacity rates (m·cp), or whose search passes through
// such a state, answer as their neighbours do. Both streams then change by the same amount, but
// the two differences of doubles rarely agree to the last digit: the ratio R of the changes lands
// a few units of the last place from 1, where the correction factor of unequal pass counts (and
// of each zone of the liquid/gas duty's passes in series) is formed as at R = 1 itself. Each row
// is run beside its neighbour, one value moved by 1E-5 (of its unit; a specific heat by 1E-5 of
// itself): the same unit, with every printed figure within a unit of its last printed digit of
// the neighbour's (each answer half a unit from the true figure), the moved value itself apart by
// the move. Every answer is also held to the rules of a duty answer (support/answer_rules.h),
// which fail the test on their own.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "properties/library/printed_value.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// Water on both sides of the liquid/liquid duty: the stored inputs' shell-side water on the plate
// side too, so that equal flows carry equal heat-capacity rates.
const Changes kWaterInThePlates = {{"plate_side/Dyn_viscosity_kg_ms", "0.000798"},
                                   {"plate_side/Density_kg_m3", "995.7"},
                                   {"plate_side/Spec_Heat_J_kgK", "4180"},
                                   {"plate_side/Conduct_W_mK", "0.615"}};

// The stored liquid/liquid rating (3KK-36, water from 80 °C against water from 20 °C) with water in
// the plates, the given pass counts, nothing solved left in, and the changes made.
Changes WaterRating(const char* platePasses, const char* shellPasses, const Changes& changes) {
    Changes all = kWaterInThePlates;
    for (const auto& [key, value] : Changes{{"plate_side/Number_of_passes", platePasses},
                                            {"shell_side/Number_of_passes", shellPasses},
                                            {"general/Capacity_kw", ""},
                                            {"plate_side/Outlet_Temp_C", ""},
                                            {"shell_side/Outlet_Temp_C", ""},
                                            {"plate_side/Flow_Rate_kg_s", ""},
                                            {"shell_side/Flow_Rate_kg_s", ""}}) {
        all[key] = value;
    }
    for (const auto& [key, value] : changes) all[key] = value;
    return all;
}

// The liquid/liquid design with water on both sides, hot 81.1 → 60.9 °C against cold
// 20.2 → 40.4 °C (both change by 20.2 K; R is 1 − 2E-16 in doubles), 250 kW, 100 kPa a side.
Changes WaterDesign(const char* platePasses, const char* shellPasses) {
    Changes all = kWaterInThePlates;
    for (const auto& [key, value] : Changes{{"plate_side/Number_of_passes", platePasses},
                                            {"shell_side/Number_of_passes", shellPasses},
                                            {"plate_side/Inlet_Temp_C", "81.1"},
                                            {"plate_side/Outlet_Temp_C", "60.9"},
                                            {"shell_side/Inlet_Temp_C", "20.2"},
                                            {"shell_side/Outlet_Temp_C", "40.4"},
                                            {"plate_side/Max_Press_drop_kPa", "100"},
                                            {"shell_side/Max_Press_drop_kPa", "100"}}) {
        all[key] = value;
    }
    return all;
}

// The stored liquid/gas design with 0.3 kg/s of water from 20.1 to 60.5 °C against air from 150.7
// to 110.3 °C (both change by 40.4 K, each zone's R within rounding of 1), 60 kPa for the air.
Changes AirWaterDesign(const char* size, const char* plateType, const char* platePasses, const char* shellPasses) {
    return {{"general/Size", size},
            {"plate_side/Plate_type", plateType},
            {"plate_side/Number_of_passes", platePasses},
            {"shell_side/Number_of_passes", shellPasses},
            {"general/Capacity_kw", ""},
            {"plate_side/Flow_Rate_kg_s", "0.3"},
            {"plate_side/Inlet_Temp_C", "20.1"},
            {"plate_side/Outlet_Temp_C", "60.5"},
            {"shell_side/Inlet_Temp_C", "150.7"},
            {"shell_side/Outlet_Temp_C", "110.3"},
            {"shell_side/Max_Press_drop_kPa", "60"}};
}

// The liquid/liquid selection's example streams, hot 60.7 → 40.3 °C against cold 20.1 → 40.5 °C.
Changes ExampleSelection(const char* capacity, const char* limit) {
    return {{"general/Capacity_kw", capacity},
            {"plate_side/Inlet_Temp_C", "60.7"},
            {"plate_side/Outlet_Temp_C", "40.3"},
            {"shell_side/Inlet_Temp_C", "20.1"},
            {"shell_side/Outlet_Temp_C", "40.5"},
            {"plate_side/Max_Press_drop_kPa", limit},
            {"shell_side/Max_Press_drop_kPa", limit}};
}

struct Neighbour {
    const char* key;
    const char* value;
    double move;  // how far it lies from the row's value
};

// A rating that solves a flow with one stream given whole (cases 5 to 8) scans the other stream's
// change from 1/1000 of the given stream's change in fixed ratios, and so passes the state at
// which both flows carry equal rates whatever temperatures and flows it is given. Its neighbour is
// the solved stream's specific heat 1E-5 of itself higher: equal flows are 1E-5 from equal rates
// there, where the factor resolves R.
constexpr Neighbour kColdSpecificHeatUp = {"shell_side/Spec_Heat_J_kgK", "4180.0418", 0.0418};
constexpr Neighbour kHotSpecificHeatUp = {"plate_side/Spec_Heat_J_kgK", "4180.0418", 0.0418};

struct EqualRatesRow {
    const char* what;
    const char* stored;
    Changes changes;
    Neighbour neighbour;
};

double NumberOf(const std::string& text, bool* isNumber) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    *isNumber = !text.empty() && end == text.c_str() + text.size();
    return value;
}

// The answer to the row beside its neighbour's: the same unit and errors; each printed figure
// within a unit of its last printed digit of the neighbour's (the finer of the two), the moved
// value apart by its move.
void ExpectAnswersAlike(const EqualRatesRow& row, const TransferOutput& answer, const TransferOutput& neighbour) {
    EXPECT_EQ(answer.errorLines, neighbour.errorLines) << row.what << "\n" << answer.text << neighbour.text;
    EXPECT_EQ(answer.values.size(), neighbour.values.size()) << row.what << "\n" << answer.text << neighbour.text;
    for (const auto& [key, text] : answer.values) {
        const std::string other = neighbour.Text(key);
        if (text == other) continue;
        bool isNumber = false, otherIsNumber = false;
        const double value = NumberOf(text, &isNumber);
        const double otherValue = NumberOf(other, &otherIsNumber);
        if (!isNumber || !otherIsNumber) {
            ADD_FAILURE() << row.what << ": " << key << " is " << text << " beside " << other << "\n"
                          << answer.text << neighbour.text;
            continue;
        }
        const double unit = 2 * std::min(HalfUnitOfLastDigit(text), HalfUnitOfLastDigit(other));
        const double moved = key == row.neighbour.key ? row.neighbour.move : 0.0;
        EXPECT_LE(std::fabs(value - otherValue), (unit + moved) * (1 + 1e-9))
            << row.what << ": " << key << " is " << text << " beside the neighbour's " << other << "\n"
            << answer.text << neighbour.text;
    }
}

void RunBesideNeighbour(const EqualRatesRow& row) {
    const std::vector<Element> input = Changed(GoldenInput(row.stored), row.changes);
    const TransferOutput answer = RunDuty(input);
    const TransferOutput neighbour = RunDuty(Changed(input, {{row.neighbour.key, row.neighbour.value}}));
    EXPECT_GT(answer.Number("plate_side/Number_of_plates"), 0) << row.what << "\n" << answer.text;
    ExpectAnswersAlike(row, answer, neighbour);
}

// Liquid/liquid ratings of water against water in unequal pass counts. Both inlets with equal
// flows keep equal rates at every state the rating searches. Cases 5 to 8 pass through equal
// rates in their scan (see kColdSpecificHeatUp). Cases 9 to 12 move along the duty and solve a
// flow from it; their rows work from temperatures the both-inlets answer of 2 kg/s a side states
// (80 → 51.01 °C against 20 → 48.99 °C at 2/1), so that the flow they solve lies next to equal
// rates.
TEST(EqualRates, LiquidRatingsAnswerAsTheirNeighbours) {
    const Neighbour hotFlowUp = {"plate_side/Flow_Rate_kg_s", "2.00001", 1e-5};
    const EqualRatesRow rows[] = {
        {"both inlets, 2 kg/s a side, passes 2/1", "liquid-liquid-rating",
         WaterRating("2", "1", {{"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Flow_Rate_kg_s", "2"}}), hotFlowUp},
        {"both inlets, 2 kg/s a side, passes 1/2", "liquid-liquid-rating",
         WaterRating("1", "2", {{"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Flow_Rate_kg_s", "2"}}), hotFlowUp},
        {"both inlets, 2 kg/s a side, passes 3/1", "liquid-liquid-rating",
         WaterRating("3", "1", {{"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Flow_Rate_kg_s", "2"}}), hotFlowUp},
        {"both inlets, 2 kg/s a side, passes 1/3", "liquid-liquid-rating",
         WaterRating("1", "3", {{"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Flow_Rate_kg_s", "2"}}), hotFlowUp},
        {"both inlets, 2 kg/s a side, passes 3/2", "liquid-liquid-rating",
         WaterRating("3", "2", {{"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Flow_Rate_kg_s", "2"}}), hotFlowUp},
        {"case 5: hot water 80 → 70 °C at 2 kg/s, cold from 20 °C, passes 2/1 (0.4 kg/s to 70.19 °C)",
         "liquid-liquid-rating",
         WaterRating("2", "1", {{"plate_side/Flow_Rate_kg_s", "2"}, {"plate_side/Outlet_Temp_C", "70"}}),
         kColdSpecificHeatUp},
        {"case 5 beside its hot outlet 1E-5 K higher", "liquid-liquid-rating",
         WaterRating("2", "1", {{"plate_side/Flow_Rate_kg_s", "2"}, {"plate_side/Outlet_Temp_C", "70"}}),
         {"plate_side/Outlet_Temp_C", "70.00001", 1e-5}},
        {"case 6: 50 plates, hot water 59.8 → 41.4 °C at 3 kg/s, cold to 40.2 °C, passes 2/1",
         "liquid-liquid-rating",
         WaterRating("2", "1",
                     {{"plate_side/Number_of_plates", "50"}, {"plate_side/Flow_Rate_kg_s", "3"},
                      {"plate_side/Inlet_Temp_C", "59.8"}, {"plate_side/Outlet_Temp_C", "41.4"},
                      {"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "40.2"}}),
         kColdSpecificHeatUp},
        {"case 7: cold water 10 → 30 °C at 2 kg/s, hot from 51.2 °C, passes 2/3", "liquid-liquid-rating",
         WaterRating("2", "3",
                     {{"shell_side/Flow_Rate_kg_s", "2"}, {"shell_side/Inlet_Temp_C", "10"},
                      {"shell_side/Outlet_Temp_C", "30"}, {"plate_side/Inlet_Temp_C", "51.2"}}),
         kHotSpecificHeatUp},
        {"case 8: 60 plates, cold water 24.8 → 34.3 °C at 5 kg/s, hot to 34.9 °C, passes 1/3",
         "liquid-liquid-rating",
         WaterRating("1", "3",
                     {{"plate_side/Number_of_plates", "60"}, {"shell_side/Flow_Rate_kg_s", "5"},
                      {"shell_side/Inlet_Temp_C", "24.8"}, {"shell_side/Outlet_Temp_C", "34.3"},
                      {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "34.9"}}),
         kHotSpecificHeatUp},
        {"case 9: hot from 80 °C at 2 kg/s, cold 20 → 48.99 °C, passes 3/2", "liquid-liquid-rating",
         WaterRating("3", "2", {{"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Outlet_Temp_C", "48.99"}}),
         {"shell_side/Outlet_Temp_C", "48.99001", 1e-5}},
        {"case 10: hot to 51.01 °C at 2 kg/s, cold 20 → 48.99 °C, passes 2/1", "liquid-liquid-rating",
         WaterRating("2", "1",
                     {{"plate_side/Flow_Rate_kg_s", "2"}, {"plate_side/Inlet_Temp_C", ""},
                      {"plate_side/Outlet_Temp_C", "51.01"}, {"shell_side/Outlet_Temp_C", "48.99"}}),
         {"shell_side/Outlet_Temp_C", "48.99001", 1e-5}},
        {"case 11: hot 80 → 51.01 °C, cold from 20 °C at 2 kg/s, passes 1/2", "liquid-liquid-rating",
         WaterRating("1", "2", {{"shell_side/Flow_Rate_kg_s", "2"}, {"plate_side/Outlet_Temp_C", "51.01"}}),
         {"plate_side/Outlet_Temp_C", "51.01001", 1e-5}},
        {"case 12: hot 80 → 51.01 °C, cold to 48.99 °C at 2 kg/s, passes 3/1", "liquid-liquid-rating",
         WaterRating("3", "1",
                     {{"shell_side/Flow_Rate_kg_s", "2"}, {"plate_side/Outlet_Temp_C", "51.01"},
                      {"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "48.99"}}),
         {"plate_side/Outlet_Temp_C", "51.01001", 1e-5}},
    };
    for (const auto& row : rows) RunBesideNeighbour(row);
}

// Liquid/liquid designs and selections of streams that change by the same one-decimal amount.
TEST(EqualRates, LiquidDesignsAndSelectionsNameTheUnitTheirNeighboursName) {
    // The design's temperatures give R = 1 − 2E-16, not 1: the rows are the rounding case.
    const double shellChange = 20.2 - 40.4, plateChange = 60.9 - 81.1;
    ASSERT_NE(shellChange / plateChange, 1.0);

    const Neighbour coldOutletUp = {"shell_side/Outlet_Temp_C", "40.40001", 1e-5};
    const EqualRatesRow rows[] = {
        {"design, passes 2/1", "liquid-liquid-design", WaterDesign("2", "1"), coldOutletUp},
        {"design, passes 1/2", "liquid-liquid-design", WaterDesign("1", "2"), coldOutletUp},
        {"design, passes 3/1", "liquid-liquid-design", WaterDesign("3", "1"), coldOutletUp},
        {"design, passes 1/3", "liquid-liquid-design", WaterDesign("1", "3"), coldOutletUp},
        {"design, passes 3/2", "liquid-liquid-design", WaterDesign("3", "2"), coldOutletUp},
        // The selection asks whether the factor can be formed before it tries unequal pass counts.
        {"selection, 250 kW, 100 kPa a side", "liquid-liquid-selection", ExampleSelection("250", "100"),
         {"shell_side/Outlet_Temp_C", "40.50001", 1e-5}},
        {"selection, 100 kW, 50 kPa a side", "liquid-liquid-selection", ExampleSelection("100", "50"),
         {"shell_side/Outlet_Temp_C", "40.50001", 1e-5}},
    };
    for (const auto& row : rows) RunBesideNeighbour(row);
}

// The liquid/gas duty: ratings of unequal pass counts with a gas flow of the water's m·cp
// (2 × 4182 / 1010 kg/s), and designs of streams that change alike: equal pass counts above one of
// plate types 1 and 3 take the mean of the shell passes in series (a factor per zone), the others
// the counter-flow mean times the factor, also with one pass a side.
TEST(EqualRates, LiquidGasDutiesAnswerAsTheirNeighbours) {
    const Changes gasOfTheWatersRate = {{"general/Capacity_kw", ""},
                                        {"shell_side/Outlet_Temp_C", ""},
                                        {"shell_side/Flow_Rate_kg_s", "8.281188118811881"}};
    const auto rating = [&](const char* platePasses, const char* shellPasses) {
        Changes all = gasOfTheWatersRate;
        all["plate_side/Number_of_passes"] = platePasses;
        all["shell_side/Number_of_passes"] = shellPasses;
        return all;
    };
    const Neighbour waterFlowUp = {"plate_side/Flow_Rate_kg_s", "2.00001", 1e-5};
    const Neighbour waterOutletUp = {"plate_side/Outlet_Temp_C", "60.50001", 1e-5};
    const EqualRatesRow rows[] = {
        {"rating, passes 2/1", "liquid-gas-rating", rating("2", "1"), waterFlowUp},
        {"rating, passes 1/2", "liquid-gas-rating", rating("1", "2"), waterFlowUp},
        {"rating, passes 3/1", "liquid-gas-rating", rating("3", "1"), waterFlowUp},
        {"design, size 4, plate type 1, passes 2/2 in series", "liquid-gas-design",
         AirWaterDesign("4", "1", "2", "2"), waterOutletUp},
        {"design, size 4, plate type 1, passes 3/3 in series", "liquid-gas-design",
         AirWaterDesign("4", "1", "3", "3"), waterOutletUp},
        {"design, size 5, plate type 3, passes 2/2 in series", "liquid-gas-design",
         AirWaterDesign("5", "3", "2", "2"), waterOutletUp},
        {"design, size 4, plate type 1, passes 2/1", "liquid-gas-design", AirWaterDesign("4", "1", "2", "1"),
         waterOutletUp},
        {"design, size 4, plate type 1, one pass a side", "liquid-gas-design", AirWaterDesign("4", "1", "1", "1"),
         waterOutletUp},
    };
    for (const auto& row : rows) RunBesideNeighbour(row);
}

}  // namespace
}  // namespace dravomant::testing

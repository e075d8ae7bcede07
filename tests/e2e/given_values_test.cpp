// A value the host gives stands: it is computed with and stated as given, in every duty and
// route (the answer checker's rule 7 holds every answer these runs give to that). The heat balance
// completes only what is missing, unrounded; the answer rounds what it completed where it states
// it. Given values that fix the duty each on their own (the capacity, a stream given whole, a
// refrigerant flow with its states) must agree within the rounding of the figures as an answer
// prints them; otherwise the input is refused (104) with the host's values back. An answer's own
// values, given back, name the same unit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The duty values an answer states: the capacity, the flows and the stream temperatures.
const char* const kDutyValues[] = {"general/Capacity_kw",    "plate_side/Flow_Rate_kg_s", "shell_side/Flow_Rate_kg_s",
                                   "plate_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C",
                                   "shell_side/Outlet_Temp_C"};

enum class Outcome { Result, Refused };

struct Case {
    const char* what;
    const char* stored;
    Changes changes;
    Outcome outcome;
    // Figures the answer must state, as printed.
    Changes stated;
};

// The input with every duty value the answer states given as stated.
std::vector<Element> GivenBack(const std::vector<Element>& input, const TransferOutput& answer) {
    Changes back;
    for (const char* key : kDutyValues) {
        if (answer.Has(key)) back[key] = answer.Text(key);
    }
    return Changed(input, back);
}

TEST(GivenValues, StandAsGivenAndGivenBackNameTheSameUnit) {
    const Outcome R = Outcome::Result;
    const Outcome X = Outcome::Refused;
    const Case cases[] = {
        // Liquid/liquid: 250 kW, hot water 80 → 60 °C, cold 20 → 40 °C; the flows follow
        // (2.98329 and 2.99043 kg/s).
        {"the capacity and four temperatures", "liquid-liquid-design", {}, R,
         {{"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}}},
        {"a hot flow in place of the hot inlet: the inlet completed from it", "liquid-liquid-design",
         {{"plate_side/Flow_Rate_kg_s", "1000"}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Max_Press_drop_kPa", ""}},
         R,
         {{"plate_side/Flow_Rate_kg_s", "1000"}, {"plate_side/Inlet_Temp_C", "60.06"}}},
        {"5000 kg/s on the shell without its outlet: 0.012 K", "liquid-liquid-design",
         {{"shell_side/Flow_Rate_kg_s", "5000"}, {"shell_side/Outlet_Temp_C", ""}, {"shell_side/Max_Press_drop_kPa", ""}},
         R, {{"shell_side/Flow_Rate_kg_s", "5000"}, {"shell_side/Outlet_Temp_C", "20.01"}}},
        {"a change below half a hundredth of a kelvin refuses nothing", "liquid-liquid-design",
         {{"shell_side/Flow_Rate_kg_s", "1E5"}, {"shell_side/Outlet_Temp_C", ""}, {"shell_side/Max_Press_drop_kPa", ""}},
         R, {{"shell_side/Flow_Rate_kg_s", "100000"}, {"shell_side/Outlet_Temp_C", "20"}}},
        {"both streams whole and no capacity", "liquid-liquid-design",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}}, R,
         {{"general/Capacity_kw", "250"}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}}},
        {"a flow beside the capacity that agrees with it", "liquid-liquid-design",
         {{"plate_side/Flow_Rate_kg_s", "2.98"}}, R, {{"plate_side/Flow_Rate_kg_s", "2.98"}}},
        {"a flow beside the capacity that carries 335 kW", "liquid-liquid-design",
         {{"plate_side/Flow_Rate_kg_s", "4"}}, X, {{"plate_side/Flow_Rate_kg_s", "4"}}},
        {"a capacity of 250.4 kW is stated as given", "liquid-liquid-design", {{"general/Capacity_kw", "250.4"}}, R,
         {{"general/Capacity_kw", "250.4"}}},
        // A change below what a double resolves at 80 °C: the hot water given back at its inlet.
        {"1E-15 kW cooling 1 kg/s of water given 80 → 80 °C", "liquid-liquid-design",
         {{"general/Capacity_kw", "1E-15"}, {"plate_side/Flow_Rate_kg_s", "1"}, {"plate_side/Outlet_Temp_C", "80"}}, R,
         {{"plate_side/Outlet_Temp_C", "80"}, {"general/Capacity_kw", "1E-15"}}},
        {"streams of 0.0001 kg/s carrying 8.4 W", "liquid-liquid-design",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "0.0001"}, {"shell_side/Flow_Rate_kg_s", "0.0001"}},
         R, {{"general/Capacity_kw", ".0084"}, {"plate_side/Flow_Rate_kg_s", ".0001"}}},
        {"a selection given two streams that carry 110 and 10 kW", "liquid-liquid-selection",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "1.3126"}, {"shell_side/Flow_Rate_kg_s", "0.1196"}},
         X, {}},
        {"a selection given two streams that agree", "liquid-liquid-selection",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}}, R,
         {{"general/Capacity_kw", "250"}}},
        // Liquid/gas: 50 kW, water 2 kg/s from 20 °C, flue gas 150 → 60 °C.
        {"the liquid's outlet completed from its flow", "liquid-gas-design", {}, R,
         {{"plate_side/Flow_Rate_kg_s", "2"}, {"plate_side/Outlet_Temp_C", "25.98"}, {"general/Capacity_kw", "50"}}},
        {"the gas stream whole in place of the capacity", "liquid-gas-design",
         {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.55"}}, R,
         {{"general/Capacity_kw", "49.995"}, {"shell_side/Flow_Rate_kg_s", ".55"}}},
        {"a gas flow that carries 60 kW beside 50 kW", "liquid-gas-design", {{"shell_side/Flow_Rate_kg_s", "0.66"}}, X,
         {}},
        // Condenser: 300 kW, water 25 → 30 °C, ammonia condensing at 35 °C from 70 °C vapour to
        // 33 °C liquid (1236 kJ/kg: 0.2427 kg/s).
        {"the condenser's capacity and both plate temperatures", "condenser-design", {}, R,
         {{"plate_side/Flow_Rate_kg_s", "14.35"}, {"shell_side/Flow_Rate_kg_s", ".24"}}},
        {"a plate flow in place of the outlet", "condenser-design",
         {{"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Outlet_Temp_C", ""}}, R,
         {{"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Outlet_Temp_C", "30"}}},
        {"100000 kg/s of water warming by 0.0007 K", "condenser-design",
         {{"plate_side/Flow_Rate_kg_s", "100000"}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Max_Press_drop_kPa", ""}},
         R,
         {{"plate_side/Flow_Rate_kg_s", "100000"}, {"plate_side/Outlet_Temp_C", "25"}}},
        // Just below a hundredth of a kelvin: 1 kW warms 30 kg/s of water by 0.008 K.
        {"1 kW warming 30 kg/s of water given 25 → 25 °C", "condenser-design",
         {{"general/Capacity_kw", "1"}, {"plate_side/Flow_Rate_kg_s", "30"}, {"plate_side/Outlet_Temp_C", "25"}}, R,
         {{"general/KVDX_Type", "4KK-152/1/1"}, {"plate_side/Outlet_Temp_C", "25"}}},
        // 1.254 kW over 30 × 4180 W/K is a change of exactly 0.01 K, which an answer states:
        // the water given 25 → 25 °C carries none of it.
        {"1.254 kW warming 30 kg/s of water given 25 → 25 °C", "condenser-design",
         {{"general/Capacity_kw", "1.254"}, {"plate_side/Flow_Rate_kg_s", "30"}, {"plate_side/Outlet_Temp_C", "25"}}, X,
         {}},
        {"a refrigerant flow in place of the capacity", "condenser-design",
         {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.0051"}}, R,
         {{"shell_side/Flow_Rate_kg_s", ".0051"}, {"general/Capacity_kw", "6.3"}}},
        {"a refrigerant flow beside the capacity that agrees with it", "condenser-design",
         {{"shell_side/Flow_Rate_kg_s", "0.24"}}, R, {{"shell_side/Flow_Rate_kg_s", ".24"}}},
        {"a refrigerant flow of 0.5 kg/s beside 300 kW", "condenser-design", {{"shell_side/Flow_Rate_kg_s", "0.5"}}, X,
         {{"shell_side/Flow_Rate_kg_s", ".5"}}},
        {"a condenser selection with its refrigerant flow", "condenser-selection",
         {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.2427"}}, R,
         {{"shell_side/Flow_Rate_kg_s", ".2427"}, {"general/Capacity_kw", "300"}}},
        // Evaporator: 200 kW, water 12 → 7 °C, ammonia at 2 °C arriving from 35 °C.
        {"the evaporator's capacity and both plate temperatures", "evaporator-design", {}, R,
         {{"plate_side/Flow_Rate_kg_s", "9.54"}, {"shell_side/Flow_Rate_kg_s", ".18"}}},
        {"100 kg/s of water in place of its inlet", "evaporator-design",
         {{"plate_side/Flow_Rate_kg_s", "100"}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Max_Press_drop_kPa", ""}},
         R,
         {{"plate_side/Flow_Rate_kg_s", "100"}, {"plate_side/Inlet_Temp_C", "7.48"}}},
        // The same as the condenser's: a change of exactly 0.01 K is no change stated as none.
        {"1.254 kW cooling 30 kg/s of 4180 J/(kg K) given 12 → 12 °C", "evaporator-design",
         {{"general/Capacity_kw", "1.254"}, {"plate_side/Flow_Rate_kg_s", "30"}, {"plate_side/Spec_Heat_J_kgK", "4180"},
          {"plate_side/Outlet_Temp_C", "12"}},
         X, {}},
        {"a refrigerant flow that carries 260 kW beside 200 kW", "evaporator-design",
         {{"shell_side/Flow_Rate_kg_s", "0.2345678"}}, X, {{"shell_side/Flow_Rate_kg_s", ".2345678"}}},
        {"a refrigerant flow in place of the evaporator's capacity", "evaporator-design",
         {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.18"}}, R, {{"shell_side/Flow_Rate_kg_s", ".18"}}},
        {"an evaporator selection with a plate flow that agrees", "evaporator-selection",
         {{"plate_side/Flow_Rate_kg_s", "9.54"}}, R, {{"plate_side/Flow_Rate_kg_s", "9.54"}}},
        {"a plate flow with more digits than an answer prints", "evaporator-design",
         {{"plate_side/Flow_Rate_kg_s", "9.5432"}}, R, {{"plate_side/Flow_Rate_kg_s", "9.5432"}}},
        // Saturation-temperature ratings work from their capacity and both plate temperatures.
        {"a condensing-temperature rating of 10.5 kW", "condenser-rating", {{"general/Capacity_kw", "10.5"}}, R,
         {{"general/Capacity_kw", "10.5"}}},
    };
    for (const Case& c : cases) {
        const std::vector<Element> input = Changed(GoldenInput(c.stored), c.changes);
        const TransferOutput o = RunDuty(input);
        const bool result = o.Has("plate_side/Number_of_plates") && o.Number("plate_side/Number_of_plates") > 0;
        if (c.outcome == Outcome::Refused) {
            EXPECT_FALSE(result) << c.what << "\n" << o.text;
            EXPECT_TRUE(o.HasError(104)) << c.what << "\n" << o.text;
        } else {
            ASSERT_TRUE(result) << c.what << "\n" << o.text;
            EXPECT_FALSE(o.HasError(104)) << c.what << "\n" << o.text;
        }
        for (const auto& [key, text] : c.stated) EXPECT_EQ(o.Text(key), text) << c.what << ": " << key << "\n" << o.text;
        if (!result) continue;
        const TransferOutput again = RunDuty(GivenBack(input, o));
        EXPECT_EQ(again.Text("general/KVDX_Type"), o.Text("general/KVDX_Type")) << c.what << ": given back\n"
                                                                                 << again.text;
        EXPECT_FALSE(again.HasError(104)) << c.what << ": given back\n" << again.text;
    }
}

// A design computes with the flows the host gave: its pressure drops are those of the unit it
// names at those flows, as a rating of that unit at the design's inlets and flows states them.
// 2.995 kg/s of hot water carries 251 kW over 80 → 60 °C, within the printed rounding of 250 kW.
TEST(GivenValues, ADesignsDropsAreThoseOfItsUnitAtTheFlowsGiven) {
    const Changes flows = {{"plate_side/Flow_Rate_kg_s", "2.995"}, {"shell_side/Flow_Rate_kg_s", "2.99"}};
    const TransferOutput design = RunDuty(Changed(GoldenInput("liquid-liquid-design"), flows));
    ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << design.text;
    Changes unit = flows;
    unit["general/Operation"] = "2";
    unit["plate_side/Number_of_plates"] = design.Text("plate_side/Number_of_plates");
    unit["plate_side/Outlet_Temp_C"] = "";
    unit["shell_side/Outlet_Temp_C"] = "";
    unit["general/Capacity_kw"] = "";
    const TransferOutput rating = RunDuty(Changed(GoldenInput("liquid-liquid-design"), unit));
    ASSERT_EQ(rating.Text("general/KVDX_Type"), design.Text("general/KVDX_Type")) << rating.text;
    for (const char* key : {"plate_side/Press_drop_kPa", "shell_side/Press_drop_kPa"}) {
        EXPECT_EQ(rating.Text(key), design.Text(key)) << key << "\n" << design.text << rating.text;
    }
}

// An answer without a result states what the heat balance completed as a result states a figure it
// computed, to two significant digits where its rounding leaves fewer: 41.2 W of a duty no pack
// carries is .041 kW, not 0.
TEST(GivenValues, AnAnswerWithoutAResultStatesWhatItCompletedToTwoSignificantDigits) {
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-design"),
                                             {{"general/Capacity_kw", ""},
                                              {"plate_side/Flow_Rate_kg_s", "0.000491563"},
                                              {"shell_side/Flow_Rate_kg_s", "0.000492"},
                                              {"plate_side/Max_Press_drop_kPa", "0.000000001"}}));
    ASSERT_EQ(o.Text("plate_side/Number_of_plates"), "0") << o.text;
    EXPECT_EQ(o.Text("general/Capacity_kw"), ".041") << o.text;
    EXPECT_FALSE(o.HasError(104)) << o.text;
}

}  // namespace
}  // namespace dravomant::testing

// Inputs that describe no exchanger a duty can compute, each a stored input with one or two
// elements changed: the answer refuses them with error 104 and states no result, whatever
// the route, and writes no flow, price or velocity below zero that the host did not give. And
// answers with a result that must not contradict it: no 103 beside plates, the pass count and
// connection of the exchanger that was designed.
#include <map>
#include <stdexcept>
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
    {"the hot side leaving at the cold inlet", "liquid-liquid-design", {{"plate_side/Outlet_Temp_C", "20"}}, true},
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
    {"a flow that rounds to zero", "liquid-liquid-design", {{"plate_side/Flow_Rate_kg_s", "-0.005"}}},
    {"a flow that rounds to zero", "liquid-liquid-selection", {{"shell_side/Flow_Rate_kg_s", "-0.004"}}},
    {"the smallest negative flow", "liquid-liquid-design", {{"shell_side/Flow_Rate_kg_s", "-1E-300"}}},
    {"a capacity of -0.001 kW beside both streams given whole", "liquid-liquid-design",
     {{"general/Capacity_kw", "-0.001"}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}}},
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
    // A capacity beyond a double, or one whose watts are, beside a plate count the host left in:
    // the one shape of a refusal in every duty and route, no plates among it.
    {"a capacity of 1E400 beside a plate count", "liquid-liquid-design", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "liquid-liquid-design", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "liquid-liquid-selection", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "liquid-liquid-selection", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "liquid-liquid-rating", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "liquid-liquid-rating", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "liquid-gas-design", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "liquid-gas-design", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "liquid-gas-rating", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "liquid-gas-rating", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "condenser-design", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "condenser-design", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "condenser-selection", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "condenser-selection", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "condenser-rating", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "condenser-rating", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "evaporator-design", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "evaporator-design", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "evaporator-selection", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "evaporator-selection", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "evaporator-rating", {{"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1.8E308 beside a plate count", "evaporator-rating", {{"general/Capacity_kw", "1.8E308"}, {"plate_side/Number_of_plates", "60"}}},
    {"a capacity of 1E400 beside a plate count", "evaporator-design",
     {{"general/Application", "31"}, {"general/Capacity_kw", "1E400"}, {"plate_side/Number_of_plates", "60"}}},
};

// A value as the host wrote it in the answer: the number, or the text of one beyond a double.
bool WrittenAsGiven(const TransferOutput& o, const std::string& key, const std::string& given) {
    try {
        return o.Number(key) == std::stod(given);
    } catch (const std::out_of_range&) {
        return o.Text(key) == given;
    }
}

// A refused duty: error 104 and no result, in the one shape of an answer without a result (103,
// no plates, the designation of none); no 101 and no 102, and no 105 where the refusal is not
// about the host's temperatures; nothing a search leaves (a solver forms the construction minimum
// of the liquid duties and the evaporator); the host's values back as given, and no figure below
// zero that the host did not give.
void ExpectRefused(const Variant& v) {
    const std::vector<Element> input = Changed(GoldenInput(v.stored), v.changes);
    const TransferOutput o = RunDuty(input);
    const std::string what = std::string(v.stored) + ": " + v.what + "\n" + o.text;
    EXPECT_TRUE(o.HasError(104)) << what;
    EXPECT_FALSE(o.HasError(101)) << what;
    EXPECT_FALSE(o.HasError(102)) << what;
    if (!v.temperaturesRefused) {
        EXPECT_FALSE(o.HasError(105)) << what;
    }
    // The liquid/gas duty has no calculation for size 2: its answer is the host's values alone.
    const auto size = v.changes.find("general/Size");
    const bool noGasDuty = std::string(v.stored).rfind("liquid-gas", 0) == 0 && size != v.changes.end() &&
                           size->second == "2";
    if (!noGasDuty) {
        EXPECT_TRUE(o.HasError(103)) << what;
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << what;
    }
    if (o.Has("general/KVDX_Type")) {
        EXPECT_NE(o.Text("general/KVDX_Type").find("-0/"), std::string::npos) << what;
    }
    if (std::string(v.stored).rfind("condenser", 0) != 0) {
        EXPECT_FALSE(o.Has("general/Min_Nb_of_Plates")) << what;
    }
    for (const Element& e : input) {
        const std::string key = e.section + "/" + e.name;
        if (HeldOtherwise(key) || e.value.empty()) continue;
        EXPECT_TRUE(o.Has(key)) << key << " comes back\n" << what;
        if (o.Has(key)) {
            EXPECT_TRUE(WrittenAsGiven(o, key, e.value)) << key << " as given\n" << what;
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

TEST(RefusedInputs, ValuesThatDescribeNoExchangerAreRefusedBeforeAnySearch) {
    for (const Variant& v : kRefusals) ExpectRefused(v);
}

// Values the duty uses that its data do not cover, or that no exchanger of the catalogue has.
const Variant kRefusalsOfTheData[] = {
    // The refrigerant's liquid leaves no warmer than it condenses.
    {"liquid leaving warmer than it condenses", "condenser-design", {{"shell_side/T_subcooled_condenser_C", "100"}}},
    {"liquid leaving warmer than it condenses, rated", "condenser-rating",
     {{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "14.35"},
      {"shell_side/T_subcooled_condenser_C", "36"}}},
    // Refrigerant temperatures beyond the tables of the medium (ammonia: -50 to 80 °C).
    {"ammonia fed from a condenser above its critical point", "evaporator-design",
     {{"shell_side/CondTemp_C", "200"}}},
    {"ammonia condensing above its table", "condenser-design",
     {{"shell_side/CondTemp_C", "81"}, {"shell_side/T_vapor_IN_condenser_C", "90"}}},
    {"ammonia evaporating below its table", "evaporator-rating", {{"shell_side/EvapTemp_C", "-51"}}},
    {"R14 evaporating above its table", "evaporator-design",
     {{"shell_side/Medium_no", "13"}, {"shell_side/CondTemp_C", "-70"}}},
    // Condensing below the first row of the vapour tables (water 45.81 °C, propane -60 °C), where
    // they hold only the saturated vapour and no desuperheating zone gives up heat.
    {"water condensing at 30 °C", "condenser-design",
     {{"shell_side/Medium_no", "4"}, {"general/Capacity_kw", "100"}, {"plate_side/Inlet_Temp_C", "20"},
      {"plate_side/Outlet_Temp_C", "25"}, {"shell_side/CondTemp_C", "30"},
      {"shell_side/T_subcooled_condenser_C", "22"}}},
    {"water rated for its capacity at 45.5 °C", "condenser-rating",
     {{"shell_side/Medium_no", "4"}, {"shell_side/CondTemp_C", "45.5"}, {"plate_side/Flow_Rate_kg_s", "14.35"}}},
    {"water vapour entering at 45.8 °C, rated for its condensing temperature", "condenser-rating",
     {{"shell_side/Medium_no", "4"}, {"shell_side/T_vapor_IN_condenser_C", "45.8"}, {"general/Capacity_kw", "100"},
      {"plate_side/Inlet_Temp_C", "20"}, {"plate_side/Outlet_Temp_C", "25"},
      {"shell_side/T_subcooled_condenser_C", "22"}}},
    {"propane condensing at -100 °C", "condenser-design",
     {{"shell_side/Medium_no", "7"}, {"plate_side/Inlet_Temp_C", "-110"}, {"plate_side/Outlet_Temp_C", "-105"},
      {"shell_side/T_vapor_IN_condenser_C", "-80"}, {"shell_side/CondTemp_C", "-100"},
      {"shell_side/T_subcooled_condenser_C", "-102"}}},
    {"propane selected to condense at -60.01 °C", "condenser-selection",
     {{"shell_side/Medium_no", "7"}, {"plate_side/Inlet_Temp_C", "-75"}, {"plate_side/Outlet_Temp_C", "-70"},
      {"shell_side/T_vapor_IN_condenser_C", "-40"}, {"shell_side/CondTemp_C", "-60.01"},
      {"shell_side/T_subcooled_condenser_C", "-65"}}},
    // A condensing-temperature rating, a design and an evaporator of no refrigerant.
    {"no refrigerant", "condenser-rating", {{"shell_side/Medium_no", "0"}}},
    {"refrigerant 24", "condenser-rating", {{"shell_side/Medium_no", "24"}}},
    {"refrigerant 40", "condenser-rating", {{"shell_side/Medium_no", "40"}}},
    {"refrigerant -1", "condenser-rating", {{"shell_side/Medium_no", "-1"}}},
    {"refrigerant 99999", "condenser-rating", {{"shell_side/Medium_no", "99999"}}},
    {"refrigerant 202 (a process fluid without its number)", "condenser-design", {{"shell_side/Medium_no", "202"}}},
    {"refrigerant 201", "evaporator-design", {{"shell_side/Medium_no", "201"}}},
    // Shell nozzles of no nominal size.
    {"DN 70", "liquid-liquid-design", {{"shell_side/DN_inlet", "70"}}},
    {"DN 900", "liquid-liquid-design", {{"shell_side/DN_inlet", "900"}}},
    {"DN 900", "liquid-gas-design", {{"shell_side/DN_inlet", "900"}}},
    {"DN 70 outlet", "condenser-design", {{"shell_side/DN_outlet", "70"}}},
    {"DN 900, whatever size a selection settles on", "liquid-liquid-selection", {{"shell_side/DN_inlet", "900"}}},
    {"DN 800 at size 14, whose pipe the construction does not list", "liquid-liquid-design",
     {{"general/Size", "14"}, {"shell_side/DN_inlet", "800"}}},
    // Sizes and plate patterns without plate data.
    {"KZ plates of size 4", "liquid-liquid-design", {{"general/Size", "4"}, {"plate_side/Plate_type", "3"}}},
    {"a 4KZ rating", "liquid-liquid-rating",
     {{"general/Size", "4"}, {"plate_side/Plate_type", "3"}, {"plate_side/Number_of_plates", "352"}}},
    {"TZ plates of size 6", "condenser-design", {{"general/Size", "6"}, {"plate_side/Plate_type", "4"}}},
    {"type 6 of size 7", "condenser-rating", {{"general/Size", "7"}, {"plate_side/Plate_type", "6"}}},
    {"type 9 of size 3", "liquid-liquid-rating", {{"plate_side/Plate_type", "9"}}},
    {"type 7 of size 14", "evaporator-rating", {{"general/Size", "14"}, {"plate_side/Plate_type", "7"}}},
    {"KZ plates of size 3 have no boiling data", "evaporator-design",
     {{"general/Size", "3"}, {"plate_side/Plate_type", "3"}}},
    {"type 7 has no gas data on size 4", "liquid-gas-rating", {{"plate_side/Plate_type", "7"}}},
    // A rating of more plates than the size carries (size 2: 130, size 4: 550).
    {"700 plates of size 2", "condenser-rating", {{"general/Size", "2"}, {"plate_side/Number_of_plates", "700"}}},
    {"131 plates of size 2", "evaporator-rating", {{"general/Size", "2"}, {"plate_side/Number_of_plates", "131"}}},
    {"551 plates of size 4", "liquid-gas-rating", {{"plate_side/Number_of_plates", "551"}}},
    {"341 plates of size 3", "liquid-liquid-rating", {{"plate_side/Number_of_plates", "341"}}},
    {"342 plates of size 3", "liquid-liquid-rating", {{"plate_side/Number_of_plates", "342"}}},
    // The condenser rates a multiple of 2 × passes: beyond the size's plates once rounded.
    {"550 plates of size 4 in three passes, rated as 552", "condenser-rating",
     {{"plate_side/Number_of_plates", "550"}, {"plate_side/Number_of_passes", "3"}}},
    {"550 plates of size 4 in three passes, rated for the capacity as 552", "condenser-rating",
     {{"plate_side/Number_of_plates", "550"}, {"plate_side/Number_of_passes", "3"}, {"shell_side/CondTemp_C", "35"},
      {"plate_side/Flow_Rate_kg_s", "14.35"}}},
    {"340 plates of size 3 in three passes, rated as 342", "condenser-rating",
     {{"general/Size", "3"}, {"plate_side/Number_of_plates", "340"}, {"plate_side/Number_of_passes", "3"}}},
    {"340 plates of size 3 in three passes, rated for the capacity as 342", "condenser-rating",
     {{"general/Size", "3"}, {"plate_side/Number_of_plates", "340"}, {"plate_side/Number_of_passes", "3"},
      {"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "14.35"}}},
    {"130 plates of size 2 in two passes, rated as 132", "condenser-rating",
     {{"general/Size", "2"}, {"plate_side/Plate_type", "3"}, {"plate_side/Number_of_plates", "130"},
      {"plate_side/Number_of_passes", "2"}}},
    // A value beyond a double describes nothing: the same shape as any refusal.
    {"an evaporating temperature beyond a double", "evaporator-rating", {{"shell_side/EvapTemp_C", "1E400"}}},
    {"a plate inlet beyond a double", "evaporator-rating", {{"plate_side/Inlet_Temp_C", "1E400"}}},
    {"a plate inlet beyond a double", "liquid-liquid-rating", {{"plate_side/Inlet_Temp_C", "1E400"}}},
    {"a shell nozzle beyond a double", "condenser-design", {{"shell_side/DN_inlet", "1E400"}}},
    {"a Hot_side beyond a double", "liquid-gas-rating", {{"general/Hot_side", "1E400"}}},
    {"a condensing temperature beyond a double", "condenser-design", {{"shell_side/CondTemp_C", "1E400"}}},
    {"a vapour inlet beyond a double, not taken as one left out", "condenser-design",
     {{"shell_side/T_vapor_IN_condenser_C", "1E400"}}},
    {"a pass count beyond a double", "condenser-design", {{"plate_side/Number_of_passes", "1E400"}}},
    {"a pass count beyond a double", "liquid-liquid-design", {{"plate_side/Number_of_passes", "1E400"}}},
    // The pressure-drop limits a design or a selection searches under: 1.8E308 lies above the
    // largest double (1.7976931348623157E308) as 1E400 does.
    {"a plate-side limit beyond a double", "liquid-liquid-design", {{"plate_side/Max_Press_drop_kPa", "1E400"}}},
    {"a plate-side limit above the largest double", "liquid-liquid-design",
     {{"plate_side/Max_Press_drop_kPa", "1.8E308"}}},
    {"a shell-side limit beyond a double", "liquid-liquid-design", {{"shell_side/Max_Press_drop_kPa", "1E400"}}},
    {"a plate-side limit above the largest double", "liquid-liquid-selection",
     {{"plate_side/Max_Press_drop_kPa", "1.8E308"}}},
    {"a shell-side limit beyond a double", "liquid-liquid-selection", {{"shell_side/Max_Press_drop_kPa", "1E400"}}},
    {"a plate-side limit beyond a double", "liquid-gas-design", {{"plate_side/Max_Press_drop_kPa", "1E400"}}},
    {"a gas-side limit above the largest double", "liquid-gas-design",
     {{"shell_side/Max_Press_drop_kPa", "1.8E308"}}},
    {"a plate-side limit beyond a double", "condenser-design", {{"plate_side/Max_Press_drop_kPa", "1E400"}}},
    {"a plate-side limit above the largest double", "condenser-selection",
     {{"plate_side/Max_Press_drop_kPa", "1.8E308"}}},
    {"a plate-side limit above the largest double", "evaporator-design",
     {{"plate_side/Max_Press_drop_kPa", "1.8E308"}}},
    {"a plate-side limit beyond a double", "evaporator-selection", {{"plate_side/Max_Press_drop_kPa", "1E400"}}},
    // A rating whose temperatures do not let heat flow from the hot stream to the cold one: case 3
    // (hot inlet and cold outlet unknown) with the hot outlet below the cold inlet.
    {"the hot side leaving below the cold inlet", "liquid-liquid-rating",
     {{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "15"},
      {"plate_side/Flow_Rate_kg_s", "3"}, {"shell_side/Flow_Rate_kg_s", "3"}, {"shell_side/Outlet_Temp_C", ""}},
     true},
    // A fouling factor of 2E+34 is one not given: refused, and given back as written.
    {"a fouling factor of 2E+34", "liquid-liquid-design", {{"general/Fouling_factor_m2K_W", "2E+34"}}},
};

TEST(RefusedInputs, ValuesTheDutyUsesThatItsDataDoNotCover) {
    for (const Variant& v : kRefusalsOfTheData) ExpectRefused(v);
}

// The sizes of the range are 2, 3, 4, 5, 6, 7, 9 and 14; any other names no exchanger, whether
// the tables of plate data reach its figure or not (0 to 14 they do, 15 and −1 they do not), and
// whether it is whole or not.
const char* const kSizesOfNoExchanger[] = {"0", "1", "8", "10", "13", "14.5", "15", "16", "20", "100", "-1", "-4",
                                           "9999", "1E20"};

// A design or a rating of a size that names no exchanger is refused in the one shape of a
// refusal (0 plates, 103 and 104, the host's values back, the plate count a rating held among
// them), in every duty; no run ends on the size with error 101.
TEST(RefusedInputs, ASizeThatNamesNoExchangerIsRefusedInEveryDesignAndRating) {
    const Variant duties[] = {
        {"", "liquid-liquid-design", {}},
        {"", "liquid-liquid-rating", {}},
        {"", "liquid-gas-design", {}},
        {"", "liquid-gas-rating", {}},
        {"", "condenser-design", {}},
        {"", "condenser-rating", {}},
        {"", "evaporator-design", {}},
        {"", "evaporator-rating", {}},
        {"of the variant range", "evaporator-design", {{"general/Application", "31"}}},
        {"of the variant range", "evaporator-rating", {{"general/Application", "31"}}},
    };
    for (const Variant& duty : duties) {
        for (const char* size : kSizesOfNoExchanger) {
            Variant v = duty;
            v.changes["general/Size"] = size;
            const std::string what = std::string("size ") + size + " " + duty.what;
            v.what = what.c_str();
            ExpectRefused(v);
        }
    }
}

// An automatic selection chooses its own size and does not read the one given: given a size that
// names no exchanger, it answers to the byte as given the stored input's size.
TEST(RefusedInputs, ASelectionGivenASizeThatNamesNoExchangerChoosesItsOwn) {
    const Variant selections[] = {
        {"Operation 1", "liquid-liquid-selection", {}},
        {"Operation 1", "condenser-selection", {}},
        {"Operation 3", "condenser-selection", {{"general/Operation", "3"}}},
        {"Operation 1", "evaporator-selection", {}},
        {"Operation 3", "evaporator-selection", {{"general/Operation", "3"}}},
        {"Operation 1, the variant range", "evaporator-selection", {{"general/Application", "31"}}},
    };
    for (const Variant& selection : selections) {
        const TransferOutput stored = RunDuty(Changed(GoldenInput(selection.stored), selection.changes));
        ASSERT_GT(stored.Number("plate_side/Number_of_plates"), 0) << selection.stored << "\n" << stored.text;
        for (const char* size : kSizesOfNoExchanger) {
            Changes changes = selection.changes;
            changes["general/Size"] = size;
            const TransferOutput o = RunDuty(Changed(GoldenInput(selection.stored), changes));
            EXPECT_EQ(o.text, stored.text) << selection.stored << ", " << selection.what << ", size " << size;
        }
    }
}

TEST(RefusedInputs, ARefusedDutyKeepsTheCapacityAsGiven) {
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-design"), {{"general/Capacity_kw", "-25"}}));
    EXPECT_TRUE(o.HasError(104)) << o.text;
    EXPECT_EQ(o.Text("general/Capacity_kw"), "-25");
}

// Inputs each given and positive that describe no real fluid or duty: the exchanger they lead
// to would be stated with figures beyond any measurement, or with a pressure drop of 0 for a
// positive flow (a drop below the smallest double), so there is none (103).
TEST(AnswersWithoutAResult, WhereTheFiguresCouldNotBeStated) {
    const Variant variants[] = {
        {"a duty of 1E-300 kW", "condenser-design", {{"general/Capacity_kw", "1E-300"}}},
        {"a duty of 1E-300 kW rated for its evaporating temperature", "evaporator-rating",
         {{"general/Capacity_kw", "1E-300"}, {"shell_side/EvapTemp_C", ""}, {"general/Size", "5"}}},
        {"a duty of 1E-300 kW rated for its evaporating temperature, 20 plates of size 3", "evaporator-rating",
         {{"general/Capacity_kw", "1E-300"}, {"shell_side/EvapTemp_C", ""}, {"general/Size", "3"},
          {"plate_side/Number_of_plates", "20"}}},
        {"a duty of 1E-300 kW rated for its condensing temperature", "condenser-rating",
         {{"general/Capacity_kw", "1E-300"}, {"general/Size", "5"}}},
        {"a plate flow of 1E-300 kg/s rated for its capacity", "evaporator-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "1E-300"}}},
        {"a duty of 1E-300 kW", "condenser-selection-zero-duty", {{"general/Capacity_kw", "1E-300"}}},
        {"a duty of 1E-300 kW", "liquid-liquid-design", {{"general/Capacity_kw", "1E-300"}}},
        {"a plate density of 1E-300 kg/m3", "condenser-rating", {{"plate_side/Density_kg_m3", "1E-300"}}},
        {"a plate density of 1E-300 kg/m3", "condenser-selection", {{"plate_side/Density_kg_m3", "1E-300"}}},
        {"a plate heat capacity of 1E-300 J/(kg K)", "evaporator-selection-r22-150kw",
         {{"plate_side/Spec_Heat_J_kgK", "1E-300"}}},
        {"1E-300 kg/s a side rated", "liquid-liquid-rating",
         {{"plate_side/Flow_Rate_kg_s", "1E-300"}, {"shell_side/Flow_Rate_kg_s", "1E-300"}, {"general/Capacity_kw", ""},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}},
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

    // A Hot_side beyond a double describes no stream: the duty is refused after the capacity went
    // into W for its heat balance, and the capacity comes back in kW as given.
    for (const char* stored : {"liquid-liquid-design", "liquid-gas-design"}) {
        const TransferOutput refused = RunDuty(Changed(GoldenInput(stored), {{"general/Hot_side", "1E400"}}));
        EXPECT_TRUE(refused.HasError(104)) << stored << "\n" << refused.text;
        EXPECT_FALSE(refused.HasError(101)) << stored << "\n" << refused.text;
        EXPECT_EQ(refused.Text("plate_side/Number_of_plates"), "0") << refused.text;
        EXPECT_EQ(refused.Text("general/Capacity_kw"), GoldenInput(stored)[2].value) << stored << "\n" << refused.text;
    }

    // Values of 1E+34 and more are not given; an answer without a result writes each back as it
    // was written, 1E+35 (the host's mark of a missing value) included.
    const Changes notGiven = {{"general/Capacity_kw", "1E+35"},         {"general/Fouling_factor_m2K_W", "2E+34"},
                              {"plate_side/Number_of_passes", "1E+35"}, {"shell_side/Number_of_inlets", "1E+35"},
                              {"shell_side/DN_inlet", "1E+35"},         {"shell_side/Number_of_passes", "5E+34"}};
    const TransferOutput back = RunDuty(Changed(GoldenInput("liquid-liquid-design"), notGiven));
    EXPECT_TRUE(back.HasError(104)) << back.text;
    for (const auto& [key, value] : notGiven) {
        EXPECT_EQ(back.Text(key), value) << key << "\n" << back.text;
    }
    // A value the host left out stays out.
    EXPECT_FALSE(back.Has("shell_side/Flow_Rate_kg_s")) << back.text;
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

namespace dravomant::testing {
namespace {

// The answer's elements but the errors, for comparing two answers of one exchanger.
std::map<std::string, std::string> Figures(const TransferOutput& o) { return o.values; }

// The one decision is taken on the values the duty uses, after its preparation.
TEST(DutyDecision, ARatingTestsItsPassCountAgainstTheCountItRates) {
    // Size 3 builds the stored rating's DN 50 shell nozzles on no fewer than 32 plates: a rating of
    // 4 plates rates 32, so two plate passes leave plates to transfer heat.
    for (const char* passes : {"1", "2"}) {
        const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-rating"),
                                                 {{"plate_side/Number_of_plates", "4"},
                                                  {"plate_side/Number_of_passes", passes}}));
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "32") << passes << " passes\n" << o.text;
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), "32") << o.text;
        EXPECT_FALSE(o.HasError(104)) << o.text;
    }
    // An evaporator rating of no plates rates the construction's minimum of the nozzles given.
    const TransferOutput none =
        RunDuty(Changed(GoldenInput("evaporator-rating"), {{"plate_side/Number_of_plates", "0"},
                                                           {"shell_side/DN_inlet", "25"},
                                                           {"shell_side/DN_outlet", "25"}}));
    EXPECT_EQ(none.Text("plate_side/Number_of_plates"), none.Text("general/Min_Nb_of_Plates")) << none.text;
    EXPECT_FALSE(none.HasError(104)) << none.text;
}

TEST(DutyDecision, ASaturationTemperatureARatingClearsIsNotTested) {
    // A condensing temperature below the water inlet cannot be rated at: the rating solves for it,
    // with the subcooled temperature cleared as well, and neither is tested as given.
    const TransferOutput without =
        RunDuty(Changed(GoldenInput("condenser-rating"), {{"shell_side/T_subcooled_condenser_C", ""}}));
    EXPECT_EQ(without.Text("shell_side/CondTemp_C"), "34.81") << without.text;
    for (const Changes& changes : std::vector<Changes>{
             {{"shell_side/CondTemp_C", "-274"}},
             {{"shell_side/CondTemp_C", "20"}, {"shell_side/T_subcooled_condenser_C", "-300"}},
             {{"shell_side/CondTemp_C", "20"}, {"shell_side/T_subcooled_condenser_C", "100"}},
         }) {
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), changes));
        EXPECT_EQ(o.Text("shell_side/CondTemp_C"), without.Text("shell_side/CondTemp_C")) << o.text;
        EXPECT_EQ(o.Text("general/Capacity_kw"), without.Text("general/Capacity_kw")) << o.text;
        EXPECT_EQ(o.errors, without.errors) << o.text;
    }
    // The condensing temperature the rating states in its place is tested as any stated one:
    // 4KK-70 at its pinch for 10 kW against 0.48 kg/s of water from 25 to 30 °C, at 30.1 °C, comes
    // within 1.5 K of the water's outlet (105), a cleared 20 °C given or not.
    const Changes pinch = {{"general/Capacity_kw", "10"},
                           {"plate_side/Flow_Rate_kg_s", "0.48"},
                           {"shell_side/T_subcooled_condenser_C", "30"}};
    for (const char* given : {"", "20"}) {
        Changes changes = pinch;
        changes["shell_side/CondTemp_C"] = given;
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), changes));
        EXPECT_EQ(o.Text("shell_side/CondTemp_C"), "30.1") << o.text;
        EXPECT_EQ(o.errors, std::vector<int>{105}) << o.text;
    }
}

// Where the rating that a cleared saturation temperature leaves finds no operating point, the
// answer gives the host's temperature back but tests it no more than it rated it: its errors are
// those of the same input without it (no 104 for its order, no 105 for its approach). Propane
// 7TT-500/2/1 cooled from -98.84 °C, whose vapour tables start at -60 °C, given a condensing
// temperature of -100.84 °C, or of -99 °C with the water leaving at -97.84 °C; the stored 4KK-60
// chilling water from 12 °C for 5000 kW, given an evaporating temperature of 15 °C.
TEST(DutyDecision, AClearedSaturationTemperatureGivenBackWithoutAResultIsNotTested) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        std::string key;
        const char* cleared;
    };
    const Case cases[] = {
        {"a condensing temperature below the plate inlet", "condenser-rating",
         {{"shell_side/Medium_no", "7"}, {"general/Size", "7"}, {"plate_side/Plate_type", "2"},
          {"plate_side/Number_of_plates", "500"}, {"plate_side/Number_of_passes", "2"},
          {"plate_side/Inlet_Temp_C", "-98.84"}, {"plate_side/Outlet_Temp_C", "-93.84"},
          {"shell_side/T_subcooled_condenser_C", ""}, {"shell_side/T_vapor_IN_condenser_C", ""}},
         "shell_side/CondTemp_C", "-100.84"},
        {"a condensing temperature below the plate inlet and within 1.5 K of the outlet", "condenser-rating",
         {{"shell_side/Medium_no", "7"}, {"general/Size", "7"}, {"plate_side/Plate_type", "2"},
          {"plate_side/Number_of_plates", "500"}, {"plate_side/Number_of_passes", "2"},
          {"plate_side/Inlet_Temp_C", "-98.84"}, {"plate_side/Outlet_Temp_C", "-97.84"},
          {"shell_side/T_subcooled_condenser_C", ""}, {"shell_side/T_vapor_IN_condenser_C", ""}},
         "shell_side/CondTemp_C", "-99"},
        {"an evaporating temperature above the plate inlet", "evaporator-rating", {{"general/Capacity_kw", "5000"}},
         "shell_side/EvapTemp_C", "15"},
    };
    for (const auto& c : cases) {
        Changes without = c.changes;
        without[c.key] = "";
        Changes cleared = c.changes;
        cleared[c.key] = c.cleared;
        const TransferOutput w = RunDuty(Changed(GoldenInput(c.stored), without));
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), cleared));
        ASSERT_EQ(w.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << w.text;
        EXPECT_EQ(o.Text(c.key), c.cleared) << c.what << ": given back\n" << o.text;
        EXPECT_EQ(o.errors, w.errors) << c.what << "\n" << o.text;
        EXPECT_EQ(o.errors, std::vector<int>{103}) << c.what << "\n" << o.text;
    }
}

TEST(DutyDecision, AGivenCondensingTemperatureStandsWhateverOutletTheInputHolds) {
    // 4KK-70 condensing ammonia at 35 °C against water entering at 25 °C, 14.35 kg/s: the capacity
    // rating works from the inlet, and an outlet left in the input changes nothing.
    const Changes capacityRating = {{"general/Capacity_kw", ""},
                                    {"shell_side/CondTemp_C", "35"},
                                    {"plate_side/Flow_Rate_kg_s", "14.35"},
                                    {"plate_side/Outlet_Temp_C", ""}};
    const TransferOutput rated = RunDuty(Changed(GoldenInput("condenser-rating"), capacityRating));
    EXPECT_EQ(rated.Text("general/Capacity_kw"), "302") << rated.text;
    for (const char* outlet : {"30", "36", "60"}) {
        Changes changes = capacityRating;
        changes["plate_side/Outlet_Temp_C"] = outlet;
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), changes));
        EXPECT_EQ(Figures(o), Figures(rated)) << "outlet " << outlet << " left in\n" << o.text;
        EXPECT_EQ(o.errors, rated.errors) << o.text;
    }
}

TEST(DutyDecision, ATemperatureRatingTakesTheFlowItsAnswerStates) {
    // 7KK-100 rated for 1000 kW with water 25 → 55 °C states 7.97 kg/s (7.9745 computed); that
    // flow given back, or any within half its last digit, is accepted and rated with it: its
    // condensing temperature moves by what the flow's rounding moves it, a hundredth of a kelvin
    // (56.57 °C computed, 56.58 °C given back). One a hundredth off carries another duty.
    const Changes duty = {{"general/Size", "7"}, {"plate_side/Number_of_plates", "100"},
                          {"general/Capacity_kw", "1000"}, {"plate_side/Outlet_Temp_C", "55"}};
    const TransferOutput stated = RunDuty(Changed(GoldenInput("condenser-rating"), duty));
    ASSERT_EQ(stated.Text("plate_side/Flow_Rate_kg_s"), "7.97") << stated.text;
    for (const char* flow : {"7.97", "7.974"}) {
        Changes given = duty;
        given["plate_side/Flow_Rate_kg_s"] = flow;
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), given));
        EXPECT_NEAR(o.Number("shell_side/CondTemp_C"), stated.Number("shell_side/CondTemp_C"), 0.01 + 1e-9)
            << flow << "\n" << o.text;
        EXPECT_FALSE(o.HasError(104)) << flow << "\n" << o.text;
    }
    for (const char* flow : {"7.96", "7.962"}) {
        Changes off = duty;
        off["plate_side/Flow_Rate_kg_s"] = flow;
        EXPECT_TRUE(RunDuty(Changed(GoldenInput("condenser-rating"), off)).HasError(104)) << flow;
    }
    // 4KK-70 carries that duty at no condensing temperature: without a result the answer states
    // the flow the heat balance completed as a result would state it, and that flow given back is
    // rated the same: no result, and no refusal.
    const Changes smaller = {{"general/Capacity_kw", "1000"}, {"plate_side/Outlet_Temp_C", "55"}};
    const TransferOutput none = RunDuty(Changed(GoldenInput("condenser-rating"), smaller));
    ASSERT_EQ(none.Text("plate_side/Number_of_plates"), "0") << none.text;
    ASSERT_EQ(none.Text("plate_side/Flow_Rate_kg_s"), "7.97") << none.text;
    Changes givenBack = smaller;
    givenBack["plate_side/Flow_Rate_kg_s"] = "7.97";
    const TransferOutput again = RunDuty(Changed(GoldenInput("condenser-rating"), givenBack));
    EXPECT_FALSE(again.HasError(104)) << again.text;
    EXPECT_TRUE(again.HasError(103)) << again.text;
}

TEST(DutyDecision, ADesignDoesNotReadItsPlateCount) {
    for (const char* stored : {"liquid-liquid-design", "liquid-gas-design", "condenser-design", "evaporator-design"}) {
        const TransferOutput designed = RunDuty(GoldenInput(stored));
        const TransferOutput o =
            RunDuty(Changed(GoldenInput(stored), {{"plate_side/Number_of_plates", "1E400"}}));
        EXPECT_EQ(Figures(o), Figures(designed)) << stored << "\n" << o.text;
        EXPECT_EQ(o.errors, designed.errors) << stored << "\n" << o.text;
    }
}

// A pressure-drop limit that a route does not read is not refused, whatever it holds: a rating
// searches under no limit, and the condenser and the evaporator read no shell-side limit. The
// answer is the one without that limit, which it gives back as written. The largest double is a
// limit (none that any drop reaches), and a missing limit is no limit.
TEST(DutyDecision, APressureDropLimitTheRouteDoesNotReadIsNotRefused) {
    struct Case {
        const char* stored;
        const char* key;
        const char* limit;
    };
    const Case cases[] = {
        {"liquid-liquid-rating", "plate_side/Max_Press_drop_kPa", "1E400"},
        {"liquid-liquid-rating", "shell_side/Max_Press_drop_kPa", "1.8E308"},
        {"liquid-gas-rating", "plate_side/Max_Press_drop_kPa", "1.8E308"},
        {"liquid-gas-rating", "shell_side/Max_Press_drop_kPa", "1E400"},
        {"condenser-rating", "plate_side/Max_Press_drop_kPa", "1E400"},
        {"evaporator-rating", "plate_side/Max_Press_drop_kPa", "1.8E308"},
        {"evaporator-design", "shell_side/Max_Press_drop_kPa", "1E400"},
        {"evaporator-selection", "shell_side/Max_Press_drop_kPa", "1.8E308"},
        {"condenser-design", "shell_side/Max_Press_drop_kPa", "1E400"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.stored) + ", " + c.key + " " + c.limit;
        const TransferOutput without = RunDuty(Changed(GoldenInput(c.stored), {{c.key, ""}}));
        ASSERT_GT(without.Number("plate_side/Number_of_plates"), 0) << what << "\n" << without.text;
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), {{c.key, c.limit}}));
        EXPECT_EQ(o.Text(c.key), c.limit) << what;
        std::map<std::string, std::string> figures = Figures(o);
        figures.erase(c.key);
        EXPECT_EQ(figures, Figures(without)) << what << "\n" << o.text;
        EXPECT_EQ(o.errors, without.errors) << what << "\n" << o.text;
    }
    // A design under the largest double, or under no limit, has a result.
    for (const char* stored : {"liquid-liquid-design", "liquid-gas-design", "condenser-design", "evaporator-design"}) {
        for (const char* limit : {"1.7976931348623157E308", ""}) {
            const TransferOutput o =
                RunDuty(Changed(GoldenInput(stored), {{"plate_side/Max_Press_drop_kPa", limit}}));
            EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << stored << ", limit " << limit << "\n" << o.text;
            EXPECT_FALSE(o.HasError(104)) << stored << ", limit " << limit << "\n" << o.text;
        }
    }
}

TEST(DutyDecision, ARatingOfAPlateCountBeyondADoubleIsASelection) {
    // Operation 2 with more plates than a rating takes selects the exchanger automatically, as it
    // does without a plate count.
    // (A selection needs the saturation temperature: the condenser's is given.)
    for (const char* stored : {"condenser-rating", "evaporator-rating"}) {
        const TransferOutput without = RunDuty(Changed(
            GoldenInput(stored), {{"plate_side/Number_of_plates", ""}, {"shell_side/CondTemp_C", "35"}}));
        const TransferOutput o = RunDuty(Changed(
            GoldenInput(stored), {{"plate_side/Number_of_plates", "1E400"}, {"shell_side/CondTemp_C", "35"}}));
        EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << stored << "\n" << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), without.Text("general/KVDX_Type")) << stored << "\n" << o.text;
    }
}

TEST(DutyDecision, ACondensingTemperatureAtThePlateOutletIsAccepted) {
    const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-design"), {{"shell_side/CondTemp_C", "30"},
                                                                              {"shell_side/T_subcooled_condenser_C", "29"}}));
    EXPECT_FALSE(o.HasError(104)) << o.text;
}

TEST(DutyDecision, NoClosingChecksAfterARunTimeFailure) {
    // Size 14 has no list price: the failure ends the duty after its result, and the approach test
    // (the condensing temperature 1 K above the water outlet) does not run on what it left.
    const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-design"), {{"general/Size", "14"},
                                                                              {"shell_side/CondTemp_C", "31"},
                                                                              {"shell_side/T_subcooled_condenser_C", "30"}}));
    EXPECT_TRUE(o.HasError(101)) << o.text;
    EXPECT_FALSE(o.HasError(105)) << o.text;
}

TEST(AnswersWithoutAResult, AGasDutysCompletedCapacityInWholeWatts) {
    // The liquid/gas duty states its capacity of whole watts in kW: 2 kg/s of water warming by 6 K
    // at 4182 J/(kg K) carry 50.184 kW, stated so with a result (size 4) as without one (size 9,
    // whose shell diameter the gas side lacks).
    for (const char* size : {"4", "9"}) {
        const TransferOutput o =
            RunDuty(Changed(GoldenInput("liquid-gas-design"),
                            {{"general/Size", size}, {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", "26"}}));
        EXPECT_EQ(o.Text("general/Capacity_kw"), "50.184") << size << "\n" << o.text;
    }
}

TEST(AnswersWithoutAResult, ACompletedCapacityBeyondAnyExchangerIsGivenBackInKw) {
    // A plate stream given whole at 1E+26 kg/s carries its flow x specific heat x change, far beyond
    // any exchanger: no unit is found (103), as at 1E+24 kg/s, and the answer gives that completed
    // capacity back in kW, never the watts it was computed in, and states no plate count. Worked by hand from the stored streams:
    // condenser water 4180 J/(kg K) over 25 -> 30 degC, evaporator water 4192 over 12 -> 7, hot
    // water 4190 over 80 -> 60; a condensing-temperature rating with 0.72 kg/s of water leaving at
    // 1E+30 degC carries 0.72 x 4180 x (1E+30 - 25) W.
    struct Case {
        const char* stored;
        const char* flow;
        const char* outlet;
        double kw;
    };
    const Case cases[] = {
        {"condenser-design", "1E+24", "", 1e24 * 4180 * 5 / 1000},
        {"condenser-design", "1E+26", "", 1e26 * 4180 * 5 / 1000},
        {"condenser-selection", "1E+29", "", 1e29 * 4180 * 5 / 1000},
        {"condenser-rating", "1E+26", "", 1e26 * 4180 * 5 / 1000},
        {"condenser-rating", ".72", "1E+30", 0.72 * 4180 * 1e30 / 1000},
        {"condenser-rating", ".72", "1E+27", 0.72 * 4180 * 1e27 / 1000},
        {"evaporator-design", "1E+26", "", 1e26 * 4192 * 5 / 1000},
        {"evaporator-selection", "1E+26", "", 1e26 * 4192 * 5 / 1000},
        {"liquid-liquid-design", "1E+26", "", 1e26 * 4190 * 20 / 1000},
        {"liquid-liquid-selection", "1E+29", "", 1e29 * 4190 * 20 / 1000},
    };
    for (const Case& c : cases) {
        Changes changes = {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", c.flow}};
        if (*c.outlet) changes["plate_side/Outlet_Temp_C"] = c.outlet;
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), changes));
        const std::string what = std::string(c.stored) + " at " + c.flow + " kg/s, outlet " + c.outlet + "\n" + o.text;
        EXPECT_EQ(o.Number("plate_side/Number_of_plates"), 0) << what;
        EXPECT_EQ(o.errors, std::vector<int>{103}) << what;
        EXPECT_NEAR(o.Number("general/Capacity_kw"), c.kw, c.kw * 1e-12) << what;
        EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), c.flow) << what;
    }
}

}  // namespace
}  // namespace dravomant::testing

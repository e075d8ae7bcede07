// A value the host gives stands: it is computed with and stated as given, in every duty and
// route (the answer checker's rule 7 holds every answer these runs give to that). The heat balance
// completes only what is missing, unrounded; the answer rounds what it completed where it states
// it. Given values that fix the duty each on their own (the capacity, a stream given whole, a
// refrigerant flow with its states) must agree within the rounding of the figures as an answer
// prints them; otherwise the input is refused (104) with the host's values back. An answer's own
// values, given back, name the same unit.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "duties/common/duty_routes.h"
#include "duties/common/refrigerant_rating.h"
#include "duties/common/stated_values.h"
#include "duties/condenser/condenser_zones.h"
#include "duties/evaporator/evaporator_duty.h"
#include "support/split_mix64.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

enum class Outcome { Result, Refused };

struct Case {
    const char* what;
    const char* stored;
    Changes changes;
    Outcome outcome;
    // Figures the answer must state, as printed.
    Changes stated;
};

// The figures that name the unit an answer states: its designation, plate count, nozzles and their
// construction minimum.
const char* const kUnitFigures[] = {"general/KVDX_Type",  "plate_side/Number_of_plates", "plate_side/DN_inlet",
                                    "shell_side/DN_inlet", "shell_side/DN_outlet",        "general/Min_Nb_of_Plates"};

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
        {"a shell flow that agrees with the capacity at the edge of their rounding: the hot flow completed from "
         "a duty within both", "liquid-liquid-design", {{"shell_side/Flow_Rate_kg_s", "3.002"}}, R,
         {{"plate_side/Flow_Rate_kg_s", "2.99"}, {"general/Capacity_kw", "250"}}},
        // 0.62 kg/s of 4096 J/(kg K) cooling from 80 to 40.01 °C carries at most 0.625 × 4096 ×
        // 40 = 102400 W within its printed rounding, and 102.9 kW at least as much: the one duty
        // both hold is computed with, the cold water completed from it (1.22 kg/s, where 102.9 kW
        // gives 1.23; K 2577 W/(m² K), where 102.9 kW gives 2590).
        {"a capacity and a stream given whole whose spans meet at one duty: that duty computed with",
         "liquid-liquid-design",
         {{"general/Capacity_kw", "102.9"}, {"plate_side/Flow_Rate_kg_s", "0.62"},
          {"plate_side/Spec_Heat_J_kgK", "4096"}, {"plate_side/Outlet_Temp_C", "40.01"}},
         R,
         {{"general/Capacity_kw", "102.9"}, {"shell_side/Flow_Rate_kg_s", "1.22"}, {"general/K-Value_W_m2K", "2577"}}},
        {"a flow beside the capacity that carries 335 kW", "liquid-liquid-design",
         {{"plate_side/Flow_Rate_kg_s", "4"}}, X, {{"plate_side/Flow_Rate_kg_s", "4"}}},
        {"a capacity of 250.4 kW is stated as given", "liquid-liquid-design", {{"general/Capacity_kw", "250.4"}}, R,
         {{"general/Capacity_kw", "250.4"}}},
        // A change below what a double resolves at 80 °C: the hot water given back at its inlet.
        {"1E-15 kW cooling 1 kg/s of water given 80 → 80 °C", "liquid-liquid-design",
         {{"general/Capacity_kw", "1E-15"}, {"plate_side/Flow_Rate_kg_s", "1"}, {"plate_side/Outlet_Temp_C", "80"}}, R,
         {{"plate_side/Outlet_Temp_C", "80"}, {"general/Capacity_kw", "1E-15"}}},
        // 0.1 kW changes 10 kg/s of water by 0.0024 K, below a hundredth: an outlet given 0.001 K
        // from its inlet stands as given, where the change would take the hot water to 79.9976 °C,
        // below the cold water's inlet.
        {"an outlet given 0.001 K from its inlet, less than the duty changes it: tested as given",
         "liquid-liquid-design",
         {{"general/Capacity_kw", "0.1"}, {"plate_side/Flow_Rate_kg_s", "10"}, {"plate_side/Outlet_Temp_C", "79.999"},
          {"shell_side/Inlet_Temp_C", "79.998"}, {"shell_side/Outlet_Temp_C", "79.9985"},
          {"plate_side/Max_Press_drop_kPa", ""}, {"shell_side/Max_Press_drop_kPa", ""}},
         R, {{"plate_side/Outlet_Temp_C", "79.999"}, {"general/KVDX_Type", "3KK-258/1/1"}}},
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
        {"13 kW beside 0.597 kg/s of water (12.35 to 12.61 kW): the ammonia completed from a duty within both",
         "condenser-design", {{"general/Capacity_kw", "13"}, {"plate_side/Flow_Rate_kg_s", "0.597"}}, R,
         {{"shell_side/Flow_Rate_kg_s", ".01"}, {"general/Capacity_kw", "13"}}},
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
        {"12 kW of refrigerant 9 beside 0.594 kg/s of water", "evaporator-design",
         {{"shell_side/Medium_no", "9"}, {"general/Capacity_kw", "12"}, {"plate_side/Flow_Rate_kg_s", "0.594"}}, R,
         {{"shell_side/Flow_Rate_kg_s", ".078"}}},
        {"the same in the variant range", "evaporator-design",
         {{"general/Application", "31"}, {"shell_side/Medium_no", "9"}, {"general/Capacity_kw", "12"},
          {"plate_side/Flow_Rate_kg_s", "0.594"}},
         R, {{"shell_side/Flow_Rate_kg_s", ".078"}}},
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

// A stream whose change rounds to nothing, given so or completed so, has equal temperatures, with
// which the correction factor of unequal pass counts (and the selection's test of whether it can
// be formed) cannot form its ratios: the factor forms them with one of the two raised by 1E-6 K,
// and the answer states every given value as given, with no 104 beside it (each answer is held to
// rule 7 as well). 1 kW against 50 kg/s of water from 20 °C completes its outlet at 20.0048 °C,
// stated and computed as 20 °C; 0.36 kW of oil warms 32.012 kg/s of water by 0.0027 K.
TEST(GivenValues, AStreamWhoseChangeRoundsToNothingIsStatedAsGiven) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* unit;
        Changes stated;
    };
    const Changes noLimits = {{"plate_side/Max_Press_drop_kPa", ""}, {"shell_side/Max_Press_drop_kPa", ""}};
    const auto with = [&](Changes changes) {
        changes.insert(noLimits.begin(), noLimits.end());
        return changes;
    };
    const Changes coldWaterAt20 = {{"shell_side/Inlet_Temp_C", "20"}, {"shell_side/Outlet_Temp_C", "20"}};
    const Case cases[] = {
        {"a design in two plate passes, 1 kW against 50 kg/s of water from 20 °C", "liquid-liquid-design",
         with({{"general/Capacity_kw", "1"}, {"plate_side/Number_of_passes", "2"}, {"shell_side/Flow_Rate_kg_s", "50"},
               {"shell_side/Outlet_Temp_C", ""}}),
         "3KK-20/2/1", coldWaterAt20},
        {"the same in one pass a side", "liquid-liquid-design",
         with({{"general/Capacity_kw", "1"}, {"shell_side/Flow_Rate_kg_s", "50"}, {"shell_side/Outlet_Temp_C", ""}}),
         "3KK-20/1/1", coldWaterAt20},
        {"a selection, 5 kW against 300 kg/s of water from 20 °C", "liquid-liquid-selection",
         with({{"general/Capacity_kw", "5"}, {"shell_side/Flow_Rate_kg_s", "300"}, {"shell_side/Outlet_Temp_C", ""}}),
         "2KZ-20/5/5", coldWaterAt20},
        {"a selection of 0.014 kg/s of oil 94.11 -> 81.81 °C against 32.012 kg/s of water given 23.95 -> 23.95 °C",
         "liquid-liquid-selection",
         with({{"general/Capacity_kw", ""},
               {"general/Hot_side", "2"},
               {"plate_side/Flow_Rate_kg_s", "32.012"},
               {"plate_side/Inlet_Temp_C", "23.95"},
               {"plate_side/Outlet_Temp_C", "23.95"},
               {"plate_side/Dyn_viscosity_kg_ms", "0.000918"},
               {"plate_side/Density_kg_m3", "997.3"},
               {"plate_side/Spec_Heat_J_kgK", "4181"},
               {"plate_side/Conduct_W_mK", "0.607"},
               {"shell_side/Flow_Rate_kg_s", "0.014"},
               {"shell_side/Inlet_Temp_C", "94.11"},
               {"shell_side/Outlet_Temp_C", "81.81"},
               {"shell_side/Dyn_viscosity_kg_ms", "0.012"},
               {"shell_side/Density_kg_m3", "850"},
               {"shell_side/Spec_Heat_J_kgK", "2100"},
               {"shell_side/Conduct_W_mK", "0.13"},
               {"shell_side/Medium_no", ""}}),
         "2KZ-20/5/5", {{"plate_side/Inlet_Temp_C", "23.95"}, {"plate_side/Outlet_Temp_C", "23.95"}}},
        {"a liquid/gas design in two plate passes, the water given 20 -> 20 °C at 100000 kg/s", "liquid-gas-design",
         with({{"plate_side/Number_of_passes", "2"}, {"plate_side/Flow_Rate_kg_s", "100000"},
               {"plate_side/Outlet_Temp_C", "20"}}),
         "4KK-188/2/1", {{"plate_side/Inlet_Temp_C", "20"}, {"plate_side/Outlet_Temp_C", "20"}}},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        EXPECT_EQ(o.Text("general/KVDX_Type"), c.unit) << c.what << "\n" << o.text;
        for (const auto& [key, text] : c.stated) EXPECT_EQ(o.Text(key), text) << c.what << ": " << key << "\n" << o.text;
        EXPECT_FALSE(o.HasError(104)) << c.what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(103)) << c.what << "\n" << o.text;
    }
}

// What one kilogram per second of a given flow carries [W] at the least and at the most change
// its printed temperatures allow, as the duty decision takes them: a stream's cp × (|ΔT| ∓ a
// hundredth), a refrigerant's heat per kilogram at both.
struct Carried {
    double least;
    double most;
};

Carried StreamCarries(double specificHeat, double change) {
    const double changeHalf = 2 * StatedTemperatureHalfUnit();
    return {specificHeat * (change - changeHalf), specificHeat * (change + changeHalf)};
}

// A flow [kg/s] on the digits an answer prints of it: 0.01 kg/s, two significant digits below
// 0.1 kg/s.
double PrintedFlow(double flow) {
    const double unit = 2 * StatedFlowHalfUnit(flow);
    return std::round(flow / unit) * unit;
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// An over-determined input at the edge of the rounding: the stored duty with its changes, and a
// flow given beside another set of given values that fixes the duty: the capacity, or the plate
// stream given whole (its flow the one that carries the capacity, as printed).
struct OverDetermined {
    const char* what;
    const char* stored;
    DutyKind kind;
    Changes changes;
    double capacityKw;
    bool capacityGiven;   // else the plate stream whole in its place
    double plateInlet;    // [°C]
    double plateChange;   // outlet − inlet [K]
    double plateCp;       // [J/(kg·K)]
    const char* drawn;    // the flow given beside it
    Carried drawnCarries; // per kg/s of that flow, as the stored temperatures give it
};

// A design or a selection computes with what its answer, given back whole, is computed with: the
// values the heat balance completed at the figures the answer states, and one duty within every
// set of given values. So every answer with a result, given back whole, is accepted and names the
// same unit: the same designation, plate count, nozzles and construction minimum. Held in every
// design and selection on two kinds of input, a fixed seed and a bounded count each:
// - plain ones whose flows, outlets or capacity the balance completes: the stored duty at a
//   capacity drawn around its own (printed to 0 to 3 decimals), or without a capacity beside a
//   plate stream given whole at a flow drawn around the one that carries the stored duty;
// - over-determined ones at the edge of the rounding: one set of given values at the very edge of
//   another's rounding (the capacity to its printed digit, or the plate outlet to its hundredth, at
//   the least or the most that still agrees), beside flows drawn around the one that carries the
//   duty: the capacity beside a stream given whole, two streams given whole, a refrigerant flow
//   beside the capacity or a plate stream.
TEST(GivenValues, EveryAnswerGivenBackWholeNamesTheSameUnit) {
    const double ammonia = CondenserRefrigerantHeat(CondenserVapourTemp(70, 35), 35, 33, MediumId(1));
    const auto evaporating = [](int medium) {
        const double heat = EvaporatorRefrigerantHeat(ValueCell(2), ValueCell(35), MediumId(medium));
        return Carried{heat, heat};
    };
    const char* const plateFlow = "plate_side/Flow_Rate_kg_s";
    const char* const shellFlow = "shell_side/Flow_Rate_kg_s";
    const char* const capacity = "general/Capacity_kw";
    std::vector<OverDetermined> families;
    for (const char* stored : {"liquid-liquid-design", "liquid-liquid-selection"}) {
        const Changes none;
        families.push_back({"the capacity and the cold stream", stored, DutyKind::Liquid, none, 250, true, 80, -20,
                            4190, shellFlow, StreamCarries(4180, 20)});
        families.push_back({"the capacity and the hot stream", stored, DutyKind::Liquid, none, 250, true, 80, -20, 4190,
                            plateFlow, StreamCarries(4190, 20)});
        families.push_back({"two streams", stored, DutyKind::Liquid, {{capacity, ""}}, 250, false, 80, -20, 4190,
                            shellFlow, StreamCarries(4180, 20)});
    }
    families.push_back({"the capacity and the gas beside the water's flow", "liquid-gas-design", DutyKind::LiquidGas,
                        {}, 50, true, 20, 5.98, 4182, shellFlow, StreamCarries(1010, 90)});
    families.push_back({"the water and the gas", "liquid-gas-design", DutyKind::LiquidGas, {{capacity, ""}}, 50,
                        false, 20, 5.98, 4182, shellFlow, StreamCarries(1010, 90)});
    for (const char* stored : {"condenser-design", "condenser-selection"}) {
        for (const double kw : {300.0, 13.0}) {
            const Changes changes = {{capacity, Figure(kw)}};
            families.push_back({"the capacity and the water", stored, DutyKind::Condenser, changes, kw, true, 25, 5,
                                4180, plateFlow, StreamCarries(4180, 5)});
            families.push_back({"the capacity and the ammonia", stored, DutyKind::Condenser, changes, kw, true, 25, 5,
                                4180, shellFlow, {ammonia, ammonia}});
            families.push_back({"the water and the ammonia", stored, DutyKind::Condenser, {{capacity, ""}}, kw, false,
                                25, 5, 4180, shellFlow, {ammonia, ammonia}});
        }
    }
    for (const char* application : {"3", "31"}) {
        for (const char* stored : {"evaporator-design", "evaporator-selection"}) {
            for (const auto& [kw, medium] : {std::pair{200.0, 1}, std::pair{12.0, 9}}) {
                Changes changes = {{"general/Application", application},
                                   {capacity, Figure(kw)},
                                   {"shell_side/Medium_no", std::to_string(medium)}};
                families.push_back({"the capacity and the water", stored, DutyKind::Evaporator, changes, kw, true, 12,
                                    -5, 4192, plateFlow, StreamCarries(4192, 5)});
                families.push_back({"the capacity and the refrigerant", stored, DutyKind::Evaporator, changes, kw,
                                    true, 12, -5, 4192, shellFlow, evaporating(medium)});
                changes[capacity] = "";
                families.push_back({"the water and the refrigerant", stored, DutyKind::Evaporator, changes, kw, false,
                                    12, -5, 4192, shellFlow, evaporating(medium)});
            }
        }
    }
    SplitMix64 draws(54);
    int results = 0, inputs = 0;
    // Runs one input; an answer with a result, given back whole, is accepted and names the same unit.
    const auto answeredAndGivenBack = [&](const std::string& what, const std::vector<Element>& input) {
        ++inputs;
        const TransferOutput o = RunDuty(input);
        if (!(o.Has("plate_side/Number_of_plates") && o.Number("plate_side/Number_of_plates") > 0)) return;
        ++results;
        const TransferOutput again = RunDuty(GivenBack(input, o));
        EXPECT_FALSE(again.HasError(104)) << what << ": given back\n" << o.text << again.text;
        for (const char* key : kUnitFigures) {
            EXPECT_EQ(again.Text(key), o.Text(key)) << what << ": given back, " << key << "\n" << o.text << again.text;
        }
    };
    // Plain inputs: the stored duties with what the balance completes drawn.
    struct Plain {
        const char* stored;
        Changes changes;
        double capacityKw;  // the stored duty
        double plateCarries;  // what 1 kg/s of the plate stream carries over its stored temperatures [W]
    };
    const Changes app31 = {{"general/Application", "31"}};
    const Plain plains[] = {
        {"liquid-liquid-design", {}, 250, 4190 * 20},     {"liquid-liquid-selection", {}, 250, 4190 * 20},
        {"liquid-gas-design", {}, 50, 0},                 {"condenser-design", {}, 300, 4180 * 5},
        {"condenser-selection", {}, 300, 4180 * 5},       {"evaporator-design", {}, 200, 4192 * 5},
        {"evaporator-selection", {}, 200, 4192 * 5},      {"evaporator-design", app31, 200, 4192 * 5},
        {"evaporator-selection", app31, 200, 4192 * 5},
    };
    // A plain input the draws may miss: the refrigerant flow the balance completes from the
    // 51.14 kW of the water (.047 kg/s as printed) bounds the duty within the 51 kW stated to the
    // least of its own span, 51.05 kW, which the answer states as .047 kg/s.
    answeredAndGivenBack("evaporator-selection (Application 31) without a capacity, a plate flow of 2.44",
                         Changed(GoldenInput("evaporator-selection"),
                                 {{"general/Application", "31"}, {capacity, ""}, {plateFlow, "2.44"}}));
    for (const Plain& p : plains) {
        for (int draw = 0; draw < 8; ++draw) {
            // Half to one and a half times the stored duty, in thousandths.
            const double kw = p.capacityKw * (500 + static_cast<double>(draws.Below(1001))) / 1000;
            Changes changes = p.changes;
            std::string what = std::string(p.stored) + (p.changes.empty() ? "" : " (Application 31)");
            if (p.plateCarries > 0 && draw % 2 == 1) {
                // A plate stream given whole in place of the capacity, its flow to 0.01 kg/s.
                changes["general/Capacity_kw"] = "";
                changes[plateFlow] = Figure(std::round(kw * 1000 / p.plateCarries * 100) / 100);
                what += " without a capacity, a plate flow of " + changes[plateFlow];
            } else {
                const double unit = std::pow(10.0, -static_cast<double>(draws.Below(4)));
                changes[capacity] = Figure(std::round(kw / unit) * unit);
                what += " at " + changes[capacity] + " kW";
            }
            answeredAndGivenBack(what, Changed(GoldenInput(p.stored), changes));
        }
    }
    for (const OverDetermined& f : families) {
        const double duty = f.capacityKw * 1000;  // W
        const double drawnAtDuty = duty / ((f.drawnCarries.least + f.drawnCarries.most) / 2);
        for (int draw = 0; draw < 3; ++draw) {
            // A flow on its printed digits, up to two units off the one that carries the duty.
            const double unit = 2 * StatedFlowHalfUnit(drawnAtDuty);
            const double drawn = PrintedFlow(drawnAtDuty + (static_cast<double>(draws.Below(5)) - 2) * unit);
            const double half = StatedFlowHalfUnit(drawn);
            const double least = (drawn - half) * f.drawnCarries.least, most = (drawn + half) * f.drawnCarries.most;
            for (const bool atLeast : {true, false}) {
                Changes changes = f.changes;
                changes[f.drawn] = Figure(drawn);
                if (f.capacityGiven) {
                    // The capacity on its printed digit whose rounding just reaches the flow's span.
                    const double capacityUnit = 2 * StatedCapacityHalfUnitW(f.kind, duty);
                    const double edge =
                        atLeast ? std::ceil(least / capacityUnit - 0.5) : std::floor(most / capacityUnit + 0.5);
                    changes[capacity] = Figure(edge * capacityUnit / 1000);
                } else {
                    // The plate stream at the printed flow that carries the duty, its outlet at the
                    // hundredth whose rounding just reaches the drawn flow's span.
                    const double plate = PrintedFlow(duty / (f.plateCp * std::fabs(f.plateChange)));
                    const double plateHalf = StatedFlowHalfUnit(plate);
                    const double changeHalf = 2 * StatedTemperatureHalfUnit();
                    const double change =
                        atLeast ? std::ceil((least / ((plate + plateHalf) * f.plateCp) - changeHalf) * 100) / 100
                                : std::floor((most / ((plate - plateHalf) * f.plateCp) + changeHalf) * 100) / 100;
                    changes[plateFlow] = Figure(plate);
                    changes["plate_side/Outlet_Temp_C"] =
                        Figure(std::round((f.plateInlet + (f.plateChange > 0 ? change : -change)) * 100) / 100);
                }
                const std::string what = std::string(f.what) + " (" + f.stored + ", " + f.drawn + " " +
                                         Figure(drawn) + ", " + (atLeast ? "its least" : "its most") + ")";
                answeredAndGivenBack(what, Changed(GoldenInput(f.stored), changes));
            }
        }
    }
    // Most inputs are answered.
    EXPECT_GT(results, inputs / 2) << results << " results of " << inputs;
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

// Ratings that state one operating point of the unit: each stream's heat balance, no more than
// the streams can carry, the given inlets and flows unchanged, and nothing left in the input
// that a rating solves for changing its answer. Each case is a stored input with a few elements
// changed; every answer is also held to the rules of a duty answer (support/answer_rules.h),
// which fail the test on their own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "duties/common/stated_values.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The capacities a host may leave in a rating's input: none, and three that disagree with the unit.
const char* const kLeftInCapacities[] = {"", "100", "300", "1000"};

// The unit's capacity at the given streams, whatever capacity the input also holds.
void ExpectOneCapacity(const char* stored, Changes changes, const std::string& solvedOutlet) {
    std::string first;
    for (const char* capacity : kLeftInCapacities) {
        changes["general/Capacity_kw"] = capacity;
        const TransferOutput o = RunDuty(Changed(GoldenInput(stored), changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << stored << ", capacity " << capacity << "\n" << o.text;
        EXPECT_TRUE(o.errors.empty()) << o.text;
        const std::string rated = o.Text("general/Capacity_kw") + " at " + o.Text(solvedOutlet);
        if (first.empty()) first = rated;
        EXPECT_EQ(rated, first) << stored << ", capacity " << capacity << " left in\n" << o.text;
    }
}

TEST(RatingCases, ACondenserRatesOneCapacityWhateverCapacityIsLeftIn) {
    // 4KK-70, 14.35 kg/s of water entering at 25 °C, condensing at 35 °C, no outlet given.
    ExpectOneCapacity("condenser-rating",
                      {{"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Outlet_Temp_C", ""},
                       {"shell_side/CondTemp_C", "35"}},
                      "plate_side/Outlet_Temp_C");
    // An outlet left in is rated as well: the same answer, also where the vapour enters close
    // above the outlet left in (the refrigerant's temperatures keep clear of the plate side's
    // known ones, and an outlet that is rated is none of them).
    ExpectOneCapacity("condenser-rating",
                      {{"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Outlet_Temp_C", "30"},
                       {"shell_side/CondTemp_C", "35"}},
                      "plate_side/Outlet_Temp_C");
    std::string answers[2];
    for (int i = 0; i < 2; ++i) {
        const TransferOutput o =
            RunDuty(Changed(GoldenInput("condenser-rating"),
                            {{"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Outlet_Temp_C", i == 0 ? "" : "34.9"},
                             {"shell_side/CondTemp_C", "35"}, {"shell_side/T_vapor_IN_condenser_C", "36"},
                             {"general/Capacity_kw", ""}}));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
        answers[i] = o.Text("general/Capacity_kw") + " at " + o.Text("plate_side/Outlet_Temp_C");
    }
    EXPECT_EQ(answers[0], answers[1]) << "an outlet of 34.9 °C left in beside vapour entering at 36 °C";
}

TEST(RatingCases, AnEvaporatorRatesOneCapacityWhateverCapacityIsLeftIn) {
    // 4KK-60, 9.5 kg/s entering at 12 °C, evaporating at 2 °C; the stored rating's outlet of
    // 7 °C left in is rated too.
    ExpectOneCapacity("evaporator-rating",
                      {{"plate_side/Flow_Rate_kg_s", "9.5"}, {"plate_side/Outlet_Temp_C", ""}},
                      "plate_side/Outlet_Temp_C");
    ExpectOneCapacity("evaporator-rating", {{"plate_side/Flow_Rate_kg_s", "9.5"}}, "plate_side/Outlet_Temp_C");
    // The stored rating states the capacity the water gives over its rated outlet, at the flow
    // the heat balance completed from 200 kW over 12 → 7 °C, 9.54 kg/s as stated.
    const TransferOutput o = RunDuty(GoldenInput("evaporator-rating"));
    const double flow = o.Number("plate_side/Flow_Rate_kg_s");
    EXPECT_NEAR(flow, 200000.0 / (4192 * 5), StatedFlowHalfUnit(flow)) << o.text;
    const double water = flow * 4192 * (12 - o.Number("plate_side/Outlet_Temp_C")) / 1000;
    EXPECT_NEAR(o.Number("general/Capacity_kw"), water,
                CapacityHalfUnitKw(o) + flow * 4192 * StatedTemperatureHalfUnit() / 1000 +
                    StatedFlowHalfUnit(flow) * 4192 * 5 / 1000)
        << o.text;
}

TEST(RatingCases, GivenInletsStandUnchanged) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* inlet;
    };
    const Case cases[] = {
        {"an evaporator's water entering 1 K above evaporating", "evaporator-rating",
         {{"plate_side/Flow_Rate_kg_s", "9.54"}, {"plate_side/Inlet_Temp_C", "3"}}, "3"},
        {"a condenser's water entering 1 K below condensing", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"plate_side/Inlet_Temp_C", "34"}, {"plate_side/Flow_Rate_kg_s", "14.35"},
          {"shell_side/T_subcooled_condenser_C", "34.5"}},
         "34"},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Inlet_Temp_C"), c.inlet) << c.what << "\n" << o.text;
    }
}

// Liquid/liquid and liquid/gas ratings in which one stream carries far less than the other: the
// capacity is what both streams carry, no more than the smaller one can between the inlets.
TEST(RatingCases, TheSmallerStreamLimitsTheCapacity) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        double mostKw;  // the smaller stream between the two inlets
    };
    const Case cases[] = {
        {"100 plates with a shell flow of 0.05 kg/s", "liquid-liquid-rating",
         {{"plate_side/Number_of_plates", "100"}, {"shell_side/Flow_Rate_kg_s", "0.05"}}, 0.05 * 4180 * 60 / 1000},
        {"a plate flow of 0.02 kg/s against 3 kg/s", "liquid-liquid-rating",
         {{"plate_side/Flow_Rate_kg_s", "0.02"}, {"shell_side/Flow_Rate_kg_s", "3"}, {"general/Capacity_kw", ""},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}},
         0.02 * 4190 * 60 / 1000},
        {"a liquid flow of 0.02 kg/s heated by air", "liquid-gas-rating", {{"plate_side/Flow_Rate_kg_s", "0.02"}},
         0.02 * 4182 * 130 / 1000},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_LE(o.Number("general/Capacity_kw"), c.mostKw + CapacityHalfUnitKw(o)) << c.what << "\n" << o.text;
        EXPECT_GE(o.Number("general/Capacity_kw"), 0.9 * c.mostKw - CapacityHalfUnitKw(o))
            << c.what << ": a long pack takes nearly all\n" << o.text;
    }
}

// 6TT-114/3/3 with 7.28 kg/s of hot water at 102.8 °C on the plate side and a trickle of cold
// water at 24.3 °C on the shell side: every cold flow takes up nearly all it can carry up to the
// hot inlet, and a larger flow takes up more.
TEST(RatingCases, BothInletsAndFlowsHaveAResultAtEveryFlowNearThePinch) {
    double previous = 0;
    for (const char* coldFlow : {"0.08", "0.1", "0.12", "0.15", "0.2"}) {
        const TransferOutput o = RunDuty(Changed(
            GoldenInput("liquid-liquid-rating"),
            {{"general/Size", "6"}, {"plate_side/Number_of_plates", "114"}, {"plate_side/Plate_type", "2"},
             {"plate_side/Number_of_passes", "3"}, {"shell_side/Number_of_passes", "3"},
             {"plate_side/Flow_Rate_kg_s", "7.28"}, {"plate_side/Inlet_Temp_C", "102.8"},
             {"shell_side/Flow_Rate_kg_s", coldFlow}, {"shell_side/Inlet_Temp_C", "24.3"}, {"general/Capacity_kw", ""},
             {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << coldFlow << " kg/s\n" << o.text;
        const double carried = std::stod(coldFlow) * 4180 * (102.8 - 24.3) / 1000;
        EXPECT_LE(o.Number("general/Capacity_kw"), carried + CapacityHalfUnitKw(o))
            << coldFlow << " kg/s\n" << o.text;
        EXPECT_GE(o.Number("general/Capacity_kw"), 0.9 * carried - CapacityHalfUnitKw(o))
            << coldFlow << " kg/s\n" << o.text;
        EXPECT_GT(o.Number("general/Capacity_kw"), previous) << coldFlow << " kg/s\n" << o.text;
        previous = o.Number("general/Capacity_kw");
    }
}

// A value the host gives is what the rating computes with and what the answer states: no flow of
// 0.006 kg/s is rated as 0.01, none of 0.004 as no flow at all.
TEST(RatingCases, GivenFlowsAndTemperaturesAreRatedAndStatedAsGiven) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* key;
        const char* stated;
        double mostKw;  // the smaller stream between the two inlets
    };
    const Changes bothOutletsSolved = {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
                                       {"shell_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "2.99"}};
    const auto with = [&](Changes more) {
        Changes all = bothOutletsSolved;
        for (const auto& [key, value] : more) all[key] = value;
        return all;
    };
    const Case cases[] = {
        {"a plate flow of 0.006 kg/s", "liquid-liquid-rating", with({{"plate_side/Flow_Rate_kg_s", "0.006"}}),
         "plate_side/Flow_Rate_kg_s", ".006", 0.006 * 4190 * 60 / 1000},
        {"a plate flow of 0.0149 kg/s", "liquid-liquid-rating", with({{"plate_side/Flow_Rate_kg_s", "0.0149"}}),
         "plate_side/Flow_Rate_kg_s", ".0149", 0.0149 * 4190 * 60 / 1000},
        {"a plate flow of 0.004 kg/s", "liquid-liquid-rating", with({{"plate_side/Flow_Rate_kg_s", "0.004"}}),
         "plate_side/Flow_Rate_kg_s", ".004", 0.004 * 4190 * 60 / 1000},
        {"a shell inlet of 20.004 °C", "liquid-liquid-rating",
         with({{"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Inlet_Temp_C", "20.004"}}),
         "shell_side/Inlet_Temp_C", "20.004", 2.98 * 4190 * 59.996 / 1000},
        {"a gas flow of 0.555 kg/s", "liquid-gas-rating",
         {{"general/Capacity_kw", ""}, {"shell_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "0.555"}},
         "shell_side/Flow_Rate_kg_s", ".555", 0.555 * 1010 * 130 / 1000},
        {"a liquid inlet of 20.125 °C", "liquid-gas-rating",
         {{"general/Capacity_kw", ""}, {"shell_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "0.55"},
          {"plate_side/Inlet_Temp_C", "20.125"}},
         "plate_side/Inlet_Temp_C", "20.125", 0.55 * 1010 * 129.875 / 1000},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(104)) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text(c.key), c.stated) << c.what << "\n" << o.text;
        EXPECT_LE(o.Number("general/Capacity_kw"), c.mostKw + CapacityHalfUnitKw(o)) << c.what << "\n" << o.text;
    }
}

// A pack far larger than the smaller stream needs heats or cools that stream to the other
// stream's inlet: the end difference closes to below what the arithmetic resolves, and the unit
// transfers all the stream can carry at its own coefficient (K·A·ΔTm is the capacity with the
// unit's K, not with a ΔTm made of that unresolved end difference).
TEST(RatingCases, APackThatClosesTheEndDifferenceStatesThePinch) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* pinchedOutlet;
        const char* otherInlet;
        double carriedKw;  // the smaller stream between the two inlets
    };
    const Case cases[] = {
        {"6KK-300 with 0.05 kg/s of water on the shell side", "liquid-liquid-rating",
         {{"general/Size", "6"}, {"plate_side/Number_of_plates", "300"}, {"shell_side/Flow_Rate_kg_s", "0.05"},
          {"plate_side/Flow_Rate_kg_s", "0.5"}, {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
          {"shell_side/Outlet_Temp_C", ""}},
         "shell_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C", 0.05 * 4180 * 60 / 1000},
        // The crossing lies beyond the last double before the cold outlet reaches the hot inlet,
        // which is given with more decimals than an answer states a solved temperature.
        {"6TT-384/3/3 with 0.0254356729 kg/s against 11.86 kg/s", "liquid-liquid-rating",
         {{"general/Size", "6"}, {"plate_side/Number_of_plates", "384"}, {"plate_side/Plate_type", "2"},
          {"plate_side/Number_of_passes", "3"}, {"shell_side/Number_of_passes", "3"},
          {"plate_side/End_Plate_No", "2"}, {"plate_side/Flow_Rate_kg_s", "11.86"},
          {"plate_side/Inlet_Temp_C", "56.3460542"}, {"plate_side/Spec_Heat_J_kgK", "4105.205256"},
          {"plate_side/Dyn_viscosity_kg_ms", "0.000469"}, {"plate_side/Density_kg_m3", "981.1"},
          {"plate_side/Conduct_W_mK", "0.567"}, {"shell_side/Flow_Rate_kg_s", "0.0254356729"},
          {"shell_side/Inlet_Temp_C", "2"}, {"shell_side/Spec_Heat_J_kgK", "3841.27789"},
          {"shell_side/Dyn_viscosity_kg_ms", "0.001144"}, {"shell_side/Density_kg_m3", "1028.3"},
          {"shell_side/Conduct_W_mK", "0.631"}, {"shell_side/DN_inlet", "200"}, {"shell_side/DN_outlet", "200"},
          {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}},
         "shell_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C", 0.0254356729 * 3841.27789 * 54.3460542 / 1000},
        {"4KK-400 with 0.01 kg/s of water heated by 0.5 kg/s of air", "liquid-gas-rating",
         {{"plate_side/Number_of_plates", "400"}, {"plate_side/Flow_Rate_kg_s", "0.01"},
          {"shell_side/Flow_Rate_kg_s", "0.5"}, {"shell_side/Outlet_Temp_C", ""}, {"general/Capacity_kw", ""}},
         "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C", 0.01 * 4182 * 130 / 1000},
        // The hot stream leaves within a double of the cold inlet, which is given with more
        // decimals than an answer states a solved temperature: its hundredths (20.00) would
        // state it colder than the cold water enters.
        {"3KK-100 cooling 0.02 kg/s of water to a cold inlet of 20.004 C", "liquid-liquid-rating",
         {{"plate_side/Number_of_plates", "100"}, {"plate_side/Flow_Rate_kg_s", "0.02"},
          {"shell_side/Flow_Rate_kg_s", "3"}, {"shell_side/Inlet_Temp_C", "20.004"}, {"general/Capacity_kw", ""},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C", 0.02 * 4190 * (80 - 20.004) / 1000},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(104)) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text(c.pinchedOutlet), o.Text(c.otherInlet)) << c.what << "\n" << o.text;
        EXPECT_NEAR(o.Number("general/Capacity_kw"), c.carriedKw, CapacityHalfUnitKw(o)) << c.what << "\n" << o.text;
        EXPECT_GT(o.Number("general/Logaritmic_Mean_T_K"), 0) << c.what;
        EXPECT_EQ(o.Text("general/Actual_Fouling_factor_m2K_W"), "0") << c.what << ": the unit's own K, no fouling to spare";
    }
}

// A solved temperature that meets a given one at a pinch, the given one written to three decimals,
// is stated at that given temperature where its hundredths would pass it, else at its hundredths:
// within half a hundredth of it and never past it, on every route of both two-stream ratings, the
// flows given or one of them completed by the heat balance from the capacity over its stream's
// temperatures (the other stream's outlet completed beside it, then solved by the rating). Each
// answer has a result with error 105 alone (the approach), and given back whole it is rated again
// with 105 alone; the answer rules hold every answer.
TEST(RatingCases, ATemperatureMetAtAPinchIsStatedAtTheGivenOneOnEveryRoute) {
    struct Written {
        const char* given;   // the temperature met at the pinch, as the host writes it
        const char* stated;  // the solved one that meets it, as the answer must state it
    };
    struct Route {
        const char* what;
        const char* stored;
        Changes changes;
        const char* met;      // the given temperature the pinch meets
        const char* pinched;  // the solved temperature that meets it
        bool atOrBelow;       // the pinched temperature may not lie above the met one (else below it)
        std::vector<Written> written;
    };
    // The cold stream leaving at the hot inlet: at or below it.
    const std::vector<Written> hotInlet80 = {
        {"79.996", "79.996"}, {"80.006", "80.006"}, {"79.994", "79.99"}, {"80.004", "80"}};
    const std::vector<Written> hotInlet150 = {
        {"149.996", "149.996"}, {"150.006", "150.006"}, {"149.994", "149.99"}, {"150.004", "150"}};
    // The hot stream leaving at the cold inlet, or entering at the cold outlet: at or above it.
    const std::vector<Written> coldInlet20 = {
        {"20.004", "20.004"}, {"19.996", "20"}, {"20.006", "20.01"}, {"19.994", "19.994"}};
    const Route routes[] = {
        {"liquid/liquid, the hot flow completed from 250 kW over the hot inlet and 60 C, 0.01 kg/s of cold water",
         "liquid-liquid-rating", {{"shell_side/Flow_Rate_kg_s", "0.01"}, {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C", true, hotInlet80},
        {"liquid/liquid, 2.98 kg/s of hot water given, 0.01 kg/s of cold water", "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"plate_side/Outlet_Temp_C", ""},
          {"shell_side/Flow_Rate_kg_s", "0.01"}, {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C", true, hotInlet80},
        {"liquid/liquid 3KK-100, 0.02 kg/s of hot water, its outlet and the cold flow completed from 1 kW over the "
         "cold inlet and 20.1 C",
         "liquid-liquid-rating",
         {{"plate_side/Number_of_plates", "100"}, {"general/Capacity_kw", "1"}, {"plate_side/Flow_Rate_kg_s", "0.02"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "20.1"}},
         "shell_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", false, coldInlet20},
        {"liquid/liquid 3KK-100, 0.02 kg/s of hot water against 3 kg/s given", "liquid-liquid-rating",
         {{"plate_side/Number_of_plates", "100"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "0.02"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "3"}, {"shell_side/Outlet_Temp_C", ""}},
         "shell_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", false, coldInlet20},
        // Case 2, both inlets solved, the given outlets crossing: the hot water (shell side)
        // enters at the cold liquid's outlet.
        {"liquid/liquid case 2, 5TZ-151 in split flow, outlets 234.58 and about 235.11 C", "liquid-liquid-rating",
         {{"general/Size", "5"}, {"plate_side/Plate_type", "4"}, {"plate_side/Number_of_plates", "151"},
          {"plate_side/End_Plate_No", "3"}, {"general/Hot_side", "2"}, {"general/Capacity_kw", ""},
          {"shell_side/Flow_Rate_kg_s", "5.893"}, {"plate_side/Flow_Rate_kg_s", "0.02177"},
          {"plate_side/Spec_Heat_J_kgK", "3700"}, {"shell_side/Inlet_Temp_C", ""},
          {"shell_side/Outlet_Temp_C", "234.58"}, {"plate_side/Inlet_Temp_C", ""}},
         "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C", false,
         {{"235.114", "235.114"}, {"235.106", "235.11"}, {"235.116", "235.12"}, {"235.104", "235.104"}}},
        // Case 10, the hot inlet and the cold flow solved: a trickle of cold water leaves at the
        // hot inlet, which enters at the cold outlet given.
        {"liquid/liquid case 10, hot water leaving at 49.9 C, cold water from 20 C to about 50 C",
         "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"plate_side/Inlet_Temp_C", ""},
          {"plate_side/Outlet_Temp_C", "49.9"}},
         "shell_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C", false, {{"50.004", "50.004"}, {"50.006", "50.01"}}},
        {"liquid/gas, the gas flow completed from 50 kW over the gas inlet and 60 C, 0.0005 kg/s of water",
         "liquid-gas-rating", {{"plate_side/Flow_Rate_kg_s", "0.0005"}},
         "shell_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", true, hotInlet150},
        {"liquid/gas, 0.55 kg/s of gas given, 0.0005 kg/s of water", "liquid-gas-rating",
         {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.55"}, {"plate_side/Flow_Rate_kg_s", "0.0005"}},
         "shell_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", true, hotInlet150},
        {"liquid/gas 4KK-400, 0.0005 kg/s of gas, its outlet and the water flow completed from 0.05 kW over the "
         "water inlet and 20.1 C",
         "liquid-gas-rating",
         {{"plate_side/Number_of_plates", "400"}, {"general/Capacity_kw", "0.05"}, {"plate_side/Flow_Rate_kg_s", ""},
          {"plate_side/Outlet_Temp_C", "20.1"}, {"shell_side/Flow_Rate_kg_s", "0.0005"},
          {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C", false, coldInlet20},
        {"liquid/gas 4KK-400, 0.0005 kg/s of gas against 0.12 kg/s of water given", "liquid-gas-rating",
         {{"plate_side/Number_of_plates", "400"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "0.12"},
          {"shell_side/Flow_Rate_kg_s", "0.0005"}, {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C", false, coldInlet20},
    };
    for (const Route& r : routes) {
        for (const Written& w : r.written) {
            Changes changes = r.changes;
            changes[r.met] = w.given;
            const std::vector<Element> input = Changed(GoldenInput(r.stored), changes);
            const TransferOutput o = RunDuty(input);
            const std::string what = std::string(r.what) + ", " + r.met + " " + w.given + "\n" + o.text;
            ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what;
            EXPECT_EQ(o.errors, std::vector<int>{105}) << what;
            EXPECT_EQ(o.Text(r.met), w.given) << what;
            EXPECT_EQ(o.Text(r.pinched), w.stated) << what;
            const double met = std::stod(w.given), pinched = o.Number(r.pinched);
            EXPECT_NEAR(pinched, met, StatedTemperatureHalfUnit()) << what;
            if (r.atOrBelow) {
                EXPECT_LE(pinched, met) << "past the temperature it meets\n" << what;
            } else {
                EXPECT_GE(pinched, met) << "past the temperature it meets\n" << what;
            }
            const TransferOutput again = RunDuty(GivenBack(input, o));
            ASSERT_GT(again.Number("plate_side/Number_of_plates"), 0) << "given back whole\n" << what << again.text;
            EXPECT_EQ(again.errors, std::vector<int>{105}) << "given back whole\n" << what << again.text;
            EXPECT_EQ(again.Text("general/KVDX_Type"), o.Text("general/KVDX_Type")) << what << again.text;
        }
    }
}

// A temperature met at a pinch that the heat balance completed is met as the answer states it: the
// stored 3KK-100 with 3 kg/s of cold water leaving at 20.0837 or 20.0757 C and 1 kW, the cold inlet
// completed as 20.0837 − 1000/(3 × 4180) = 20.00396 and 19.99596 C, both stated as 20, and the hot
// flow as 1000/(4190 × 20) kg/s: the hot water leaves at that inlet, stated at 20 as well.
TEST(RatingCases, ACompletedTemperatureMetAtAPinchIsMetAsStated) {
    for (const char* coldOutlet : {"20.0837", "20.0757"}) {
        const std::vector<Element> input = Changed(
            GoldenInput("liquid-liquid-rating"),
            {{"plate_side/Number_of_plates", "100"}, {"general/Capacity_kw", "1"}, {"shell_side/Flow_Rate_kg_s", "3"},
             {"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", coldOutlet}});
        const TransferOutput o = RunDuty(input);
        const std::string what = std::string("cold outlet ") + coldOutlet + "\n" + o.text;
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what;
        EXPECT_EQ(o.errors, std::vector<int>{105}) << what;
        EXPECT_EQ(o.Text("shell_side/Inlet_Temp_C"), "20") << what;
        EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "20") << what;
        const TransferOutput again = RunDuty(GivenBack(input, o));
        ASSERT_GT(again.Number("plate_side/Number_of_plates"), 0) << "given back whole\n" << what << again.text;
        EXPECT_EQ(again.errors, std::vector<int>{105}) << "given back whole\n" << what << again.text;
    }
}

// At a pinch the stream with the large flow changes temperature by thousandths: its outlet stays on
// its side of its own inlet, given with more decimals than an answer states, by its decimals, and
// carries the capacity, while the trickle's outlet is stated at that inlet it meets. Worked by hand:
// 0.0001 kg/s of cold water from 20 °C to a hot inlet of 79.9996 takes up 0.0001 × 4180 × 59.9996
// = 25.08 W, which 2.98 kg/s of hot water gives off over 0.00201 K: 79.99759, stated 79.998 (its
// hundredths, 80, would lie above its inlet and state a hot stream carrying no heat). Likewise
// 0.0001 kg/s of hot water from 80 °C to a cold inlet of 20.0004 gives 0.0001 × 4190 × 59.9996
// = 25.14 W to 2.99 kg/s of cold water, 0.00201 K: 20.00241, stated 20.002; and 0.0001 kg/s of
// water (4182) from 20 °C to a gas inlet of 149.9996 takes up 54.37 W from 0.55 kg/s of gas
// (1010), 0.0979 K: 149.90172, stated 149.9 as its hundredths keep it below the inlet. A solved
// inlet of the large flow stays on its side of its own given outlet alike: 0.0001 kg/s of hot water
// from 80 °C cooled to about 19.9976 °C gives 25.14 W to 2.99 kg/s of cold water leaving at 19.9996
// (case 4), which enters at 19.99759, stated 19.998; 0.0001 kg/s of cold water from 20 °C warmed to
// about 80.0024 takes up 25.08 W from 2.98 kg/s of hot water leaving at 80.0004 (case 3), which
// enters at 80.00241, stated 80.002.
TEST(RatingCases, TheLargeFlowAtAPinchStaysOnItsSideOfItsOwnGivenTemperatureByItsDecimals) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* met;         // the inlet the trickle meets, given with four decimals (or none)
        const char* trickleOut;  // the trickle's outlet, stated at that inlet
        const char* ownIn;       // the large flow's own given temperature, with four decimals
        const char* ownOut;      // the large flow's solved temperature
        double ownOutByHand;     // worked by hand, above
        bool below;              // the solved one lies below the given one (else above it)
    };
    const Case cases[] = {
        {"0.0001 kg/s of cold water against 2.98 kg/s of hot water from 79.9996 C", "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"plate_side/Inlet_Temp_C", "79.9996"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "0.0001"}, {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C",
         79.9996 - 0.0001 * 4180 * 59.9996 / (2.98 * 4190), true},
        {"the same with the hot flow completed from 250 kW over 79.9996 and 60 C", "liquid-liquid-rating",
         {{"plate_side/Inlet_Temp_C", "79.9996"}, {"shell_side/Flow_Rate_kg_s", "0.0001"},
          {"shell_side/Outlet_Temp_C", ""}},
         "plate_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C",
         79.9996 - 0.0001 * 4180 * 59.9996 / (250000.0 / (4190 * 19.9996) * 4190), true},
        {"0.0001 kg/s of hot water against 2.99 kg/s of cold water from 20.0004 C", "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "0.0001"}, {"plate_side/Outlet_Temp_C", ""},
          {"shell_side/Flow_Rate_kg_s", "2.99"}, {"shell_side/Inlet_Temp_C", "20.0004"}, {"shell_side/Outlet_Temp_C", ""}},
         "shell_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C",
         20.0004 + 0.0001 * 4190 * 59.9996 / (2.99 * 4180), false},
        {"0.0001 kg/s of water against 0.55 kg/s of gas from 149.9996 C", "liquid-gas-rating",
         {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.55"}, {"shell_side/Inlet_Temp_C", "149.9996"},
          {"shell_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "0.0001"}},
         "shell_side/Inlet_Temp_C", "plate_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C", "shell_side/Outlet_Temp_C",
         149.9996 - 0.0001 * 4182 * 129.9996 / (0.55 * 1010), true},
        {"0.0001 kg/s of hot water from 80 C against 2.99 kg/s of cold water leaving at 19.9996 C", "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "0.0001"}, {"plate_side/Outlet_Temp_C", ""},
          {"shell_side/Flow_Rate_kg_s", "2.99"}, {"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "19.9996"}},
         nullptr, nullptr, "shell_side/Outlet_Temp_C", "shell_side/Inlet_Temp_C",
         19.9996 - 0.0001 * 4190 * (80 - 19.9976) / (2.99 * 4180), true},
        {"0.0001 kg/s of cold water from 20 C against 2.98 kg/s of hot water leaving at 80.0004 C", "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"}, {"plate_side/Inlet_Temp_C", ""},
          {"plate_side/Outlet_Temp_C", "80.0004"}, {"shell_side/Flow_Rate_kg_s", "0.0001"},
          {"shell_side/Outlet_Temp_C", ""}},
         nullptr, nullptr, "plate_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C",
         80.0004 + 0.0001 * 4180 * (80.0024 - 20) / (2.98 * 4190), false},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        const std::string what = std::string(c.what) + "\n" + o.text;
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what;
        EXPECT_EQ(o.errors, std::vector<int>{105}) << what;
        if (c.met != nullptr) {
            EXPECT_EQ(o.Text(c.trickleOut), o.Text(c.met)) << what;
        }
        const std::string stated = o.Text(c.ownOut);
        const std::size_t point = stated.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(stated.size() - point - 1);
        EXPECT_NEAR(o.Number(c.ownOut), c.ownOutByHand, 0.5 * std::pow(10.0, -decimals)) << what;
        if (c.below) {
            EXPECT_LT(o.Number(c.ownOut), o.Number(c.ownIn)) << what;
        } else {
            EXPECT_GT(o.Number(c.ownOut), o.Number(c.ownIn)) << what;
        }
    }
}

// A rating that finds its pinch but cannot state a figure of its result (the cold water given a
// density of 1E-31 kg/m³) has no result, and its answer states what the heat balance completed as
// it states a completed figure: the cold outlet completed beside the hot flow, 20 + 250000/(0.01 ×
// 4180) = 6000.86 °C to the hundredth, not the figure at which the rating would have stated it.
TEST(RatingCases, ARatingWithoutAResultAtItsPinchStatesWhatTheBalanceCompleted) {
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-rating"),
                                             {{"plate_side/Inlet_Temp_C", "79.996"},
                                              {"shell_side/Flow_Rate_kg_s", "0.01"},
                                              {"shell_side/Outlet_Temp_C", ""},
                                              {"shell_side/Density_kg_m3", "1E-31"}}));
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << o.text;
    EXPECT_TRUE(o.HasError(103)) << o.text;
    EXPECT_EQ(o.Text("shell_side/Outlet_Temp_C"), "6000.86") << o.text;
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "2.98") << o.text;
}

// Case 2 (both inlets solved) with both streams leaving at 40 °C: the heat a pack transfers
// grows in proportion to the duty, and a pack short for its flows transfers less than the streams
// exchange at every duty. No result, and no result of 0 kW.
TEST(RatingCases, BothInletsSolvedForEqualOutletsHaveNoResult) {
    struct Case {
        const char* plates;
        const char* plateFlow;
        const char* shellFlow;
    };
    const Case cases[] = {{"36", "3", "3"}, {"36", "3", "2"}, {"36", "6", "9"}, {"10", "3", "3"},
                          {"100", "9", "6"}, {"200", "20", "30"}, {"200", "30", "20"},
                          // Long packs for their flows: no capacity stated as 0 kW.
                          {"100", "3", "3"}, {"36", "2", "3"}, {"340", "1", "1"}};
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(
            GoldenInput("liquid-liquid-rating"),
            {{"plate_side/Number_of_plates", c.plates}, {"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""},
             {"shell_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "40"}, {"shell_side/Outlet_Temp_C", "40"},
             {"plate_side/Flow_Rate_kg_s", c.plateFlow}, {"shell_side/Flow_Rate_kg_s", c.shellFlow}}));
        const std::string what = std::string(c.plates) + " plates, flows " + c.plateFlow + " and " + c.shellFlow +
                                 " kg/s\n" + o.text;
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << what;
        EXPECT_TRUE(o.HasError(103)) << what;
        EXPECT_FALSE(o.HasError(104)) << what;
        EXPECT_FALSE(o.Has("general/Capacity_kw")) << what;
    }
}

// Case 2 (both inlets solved) whose given outlets cross: 5TZ-151 in split flow (End_Plate_No 3),
// one pass a side, 5.893 kg/s of hot water (shell side, cp 4180) leaving at 234.58 °C and 0.02177
// kg/s of a liquid with cp 3700 leaving at 235.11 °C. Where the hot inlet reaches the cold outlet
// (the start of the range searched) the streams exchange 0.53 K × 5.893 kg/s × 4180 J/(kg·K),
// 13.06 kW, and beyond it the unit transfers more than the streams exchange up to the range's end:
// the trickle leaves at the hot inlet, and the start is the operating point, a pinch. A fine scan
// of case-1 ratings of the inlets along the range (the hot inlet in steps of 0.002 K next to the
// start, the cold inlet by the balances at the given outlets) decides where the operating points
// lie: those whose rating states both given outlets.
TEST(RatingCases, CrossingOutletsWithoutACrossingFurtherOnAreRatedAtTheStart) {
    const Changes unit = {{"general/Size", "5"},
                          {"plate_side/Plate_type", "4"},
                          {"plate_side/Number_of_plates", "151"},
                          {"plate_side/End_Plate_No", "3"},
                          {"general/Hot_side", "2"},
                          {"general/Capacity_kw", ""},
                          {"shell_side/Flow_Rate_kg_s", "5.893"},
                          {"plate_side/Flow_Rate_kg_s", "0.02177"},
                          {"plate_side/Spec_Heat_J_kgK", "3700"}};
    const auto input = [&](Changes temperatures) {
        Changes all = unit;
        for (const auto& [key, value] : temperatures) all[key] = value;
        return Changed(GoldenInput("liquid-liquid-rating"), all);
    };
    const auto rate = [&](Changes temperatures) { return RunDuty(input(std::move(temperatures))); };
    const TransferOutput o = rate({{"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "234.58"},
                                   {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "235.11"}});
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_EQ(o.Text("general/Capacity_kw"), "13") << o.text;
    EXPECT_EQ(o.Text("shell_side/Inlet_Temp_C"), "235.11") << "the hot inlet at the cold outlet\n" << o.text;

    // The case-1 answer at a hot inlet next to the range or in it, the cold inlet where the
    // balances at the given outlets put it; whether it states both given outlets.
    const double hotPerCold = 5.893 * 4180 / (0.02177 * 3700);
    const auto statesTheOutlets = [&](double hotInlet, double coldInlet) {
        char hot[32], cold[32];
        std::snprintf(hot, sizeof hot, "%.10g", hotInlet);
        std::snprintf(cold, sizeof cold, "%.10g", coldInlet);
        const std::vector<Element> in = input({{"shell_side/Inlet_Temp_C", hot}, {"shell_side/Outlet_Temp_C", ""},
                                      {"plate_side/Inlet_Temp_C", cold}, {"plate_side/Outlet_Temp_C", ""}});
        const TransferOutput r = RunDuty(in);
        // Within half a hundredth: a pinch is stated at the given hot inlet, to its decimals.
        return AnswerHasResult(TransferInput(in), r.text) && std::fabs(r.Number("shell_side/Outlet_Temp_C") - 234.58) <= 0.005 + 1e-9 &&
               std::fabs(r.Number("plate_side/Outlet_Temp_C") - 235.11) <= 0.005 + 1e-9;
    };
    std::vector<double> hotInlets;
    for (int k = -10; k <= 25; ++k) hotInlets.push_back(235.11 + 0.002 * k);
    // Further on, to where the cold inlet nears absolute zero.
    for (const double further : {235.2, 235.5, 236.0, 236.2}) hotInlets.push_back(further);
    std::vector<double> operating;
    for (const double hotInlet : hotInlets) {
        if (statesTheOutlets(hotInlet, 235.11 - (hotInlet - 234.58) * hotPerCold)) operating.push_back(hotInlet);
    }
    ASSERT_FALSE(operating.empty()) << "no case-1 rating along the range states the given outlets";
    EXPECT_LE(operating.back() - operating.front(), 0.01 + 1e-9) << "operating points next to the start alone";
    const double statedHotInlet = o.Number("shell_side/Inlet_Temp_C");
    EXPECT_GE(statedHotInlet, operating.front() - 0.005) << o.text;
    EXPECT_LE(statedHotInlet, operating.back() + 0.005) << o.text;
    // The point as the answer states it, rated from its inlets.
    EXPECT_TRUE(statesTheOutlets(statedHotInlet, o.Number("plate_side/Inlet_Temp_C"))) << o.text;
}

// Case 1 of the stored 3KK-36/1/1 (inlets 80 and 20 °C, the other stream's flow 2.98 or 2.99
// kg/s) with a trickle on one side: the trickle leaves at the other stream's inlet (a pinch), and
// the other stream changes by the trickle's heat over its own flow × cp. An operating point can be
// formed in doubles while that change is more than half the spacing of doubles at that stream's
// inlet (7.1E-15 K at 80 °C, 1.8E-15 K at 20 °C): the other stream then cools or warms in the
// arithmetic. Below it, at every duty the rating could try, that outlet is its inlet, no state
// belongs to the unit, and the answer is 103: a cold flow below 3.5375E-16 kg/s, a hot flow below
// 8.832E-17 kg/s.
TEST(RatingCases, ATrickleInCaseOneIsRatedWhileADoubleResolvesTheOtherStreamsChange) {
    struct Case {
        const char* hotFlow;
        const char* coldFlow;
        const char* capacity;  // "" for no result
    };
    const Case cases[] = {
        {"2.98", "3.75E-16", "9.4E-14"}, {"2.98", "3.7E-16", "9.3E-14"}, {"2.98", "3.54E-16", "8.9E-14"},
        {"2.98", "3.5E-16", ""},         {"9.4E-17", "2.99", "2.4E-14"}, {"8.85E-17", "2.99", "2.2E-14"},
        {"8.8E-17", "2.99", ""},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(
            GoldenInput("liquid-liquid-rating"),
            {{"plate_side/Flow_Rate_kg_s", c.hotFlow}, {"shell_side/Flow_Rate_kg_s", c.coldFlow},
             {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}));
        const std::string what = std::string("hot ") + c.hotFlow + " kg/s, cold " + c.coldFlow + " kg/s\n" + o.text;
        // The other stream's change where the trickle leaves at its inlet, against the spacing of
        // doubles at that inlet.
        const double hotRate = std::stod(c.hotFlow) * 4190, coldRate = std::stod(c.coldFlow) * 4180;
        const bool hotTrickles = hotRate < coldRate;
        const double change = std::min(hotRate, coldRate) * 60 / std::max(hotRate, coldRate);
        const double inlet = hotTrickles ? 20 : 80;
        const double spacing = std::fabs(std::nextafter(inlet, hotTrickles ? 100.0 : 0.0) - inlet);
        EXPECT_EQ(change > spacing / 2, std::string(c.capacity) != "") << what;
        if (std::string(c.capacity).empty()) {
            EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << what;
            EXPECT_TRUE(o.HasError(103)) << what;
            EXPECT_FALSE(o.HasError(104)) << what;
            continue;
        }
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what;
        EXPECT_EQ(o.Text("general/Capacity_kw"), c.capacity) << what;
        const char* trickleOutlet = hotTrickles ? "plate_side/Outlet_Temp_C" : "shell_side/Outlet_Temp_C";
        const char* otherInlet = hotTrickles ? "shell_side/Inlet_Temp_C" : "plate_side/Inlet_Temp_C";
        EXPECT_EQ(o.Text(trickleOutlet), o.Text(otherInlet)) << what;
    }
}

// A rating of the most plates its size carries rates that pack; two plates more (the next count
// that fills equal passes) are more than the size carries, and the input is refused.
TEST(RatingCases, TheMostPlatesOfASizeAreRatedTwoMoreAreRefused) {
    struct Case {
        const char* size;
        const char* most;
        const char* beyond;
    };
    const Case cases[] = {{"2", "130", "132"}, {"3", "340", "342"}, {"4", "550", "552"}, {"6", "650", "652"}};
    const auto rate = [](const char* size, const char* plates) {
        return RunDuty(Changed(GoldenInput("liquid-liquid-rating"),
                               {{"general/Size", size}, {"plate_side/Number_of_plates", plates}}));
    };
    for (const auto& c : cases) {
        const TransferOutput most = rate(c.size, c.most);
        EXPECT_EQ(most.Text("plate_side/Number_of_plates"), c.most) << "size " << c.size << "\n" << most.text;
        EXPECT_FALSE(most.HasError(104)) << "size " << c.size << "\n" << most.text;
        EXPECT_GT(most.Number("general/Capacity_kw"), 0) << "size " << c.size << "\n" << most.text;

        const TransferOutput beyond = rate(c.size, c.beyond);
        EXPECT_EQ(beyond.Text("plate_side/Number_of_plates"), "0") << "size " << c.size << "\n" << beyond.text;
        EXPECT_TRUE(beyond.HasError(104)) << "size " << c.size << "\n" << beyond.text;
    }
}

TEST(RatingCases, ATrickleThroughALargeUnitStatesItsSmallMeanDifference) {
    // 0.0015 kg/s of cold water through 6TT-384/3/3 against 11.86 kg/s of hot: the trickle takes
    // up some 0.3 kW over a mean difference of about 0.02 K, which one decimal would state as none.
    const TransferOutput o = RunDuty(Changed(
        GoldenInput("liquid-liquid-rating"),
        {{"general/Size", "6"}, {"plate_side/Number_of_plates", "384"}, {"plate_side/Plate_type", "2"},
         {"plate_side/Number_of_passes", "3"}, {"shell_side/Number_of_passes", "3"}, {"plate_side/End_Plate_No", "2"},
         {"plate_side/Flow_Rate_kg_s", "11.86"}, {"plate_side/Inlet_Temp_C", "56.33"},
         {"shell_side/Flow_Rate_kg_s", "0.0015"}, {"shell_side/Inlet_Temp_C", "2"}, {"shell_side/DN_inlet", "200"},
         {"shell_side/DN_outlet", "200"}, {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
         {"shell_side/Outlet_Temp_C", ""}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    const double meanTempDiff = o.Number("general/Logaritmic_Mean_T_K");
    EXPECT_GT(meanTempDiff, 0.005) << o.text;
    EXPECT_LT(meanTempDiff, 0.05) << o.text;
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K").size(), std::string(".0xx").size()) << "two significant digits";
}

TEST(RatingCases, InletsCloserThanTheStepsApproachesStillExchangeHeat) {
    // Inlets 0.1 K apart: the streams exchange a little heat, not none and not heat flowing back.
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-rating"),
                                             {{"shell_side/Inlet_Temp_C", "79.9"}, {"plate_side/Outlet_Temp_C", ""},
                                              {"shell_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"},
                                              {"shell_side/Flow_Rate_kg_s", "2.99"}, {"general/Capacity_kw", ""}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_GT(o.Number("plate_side/Outlet_Temp_C"), 79.9) << o.text;
    EXPECT_LT(o.Number("shell_side/Outlet_Temp_C"), 80) << o.text;
    // 0.61 kW, to two significant digits: whole kW would state 1.
    EXPECT_EQ(o.Text("general/Capacity_kw"), ".61") << o.text;
}

// Inlets given with more decimals than an answer states a solved temperature, a fraction of a
// millikelvin apart: the outlets lie between them, and each is stated to the fewest decimals that
// keep it there, so that each stream's stated change carries the capacity stated (the answer
// checker holds the balances to the printed digits).
TEST(RatingCases, OutletsBetweenInletsCloserThanAHundredthKeepTheirBalance) {
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-rating"),
                                             {{"plate_side/Number_of_passes", "3"}, {"shell_side/Number_of_passes", "3"},
                                              {"plate_side/Inlet_Temp_C", "38.0819652"}, {"plate_side/Flow_Rate_kg_s", "6"},
                                              {"shell_side/Inlet_Temp_C", "38.0818943"},
                                              {"shell_side/Flow_Rate_kg_s", "13.94"}, {"general/Capacity_kw", ""},
                                              {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    for (const char* outlet : {"plate_side/Outlet_Temp_C", "shell_side/Outlet_Temp_C"}) {
        EXPECT_GE(o.Number(outlet), 38.0818943) << outlet << "\n" << o.text;
        EXPECT_LE(o.Number(outlet), 38.0819652) << outlet << "\n" << o.text;
    }
}

// A rating states a capacity and a solved flow that carry heat as figures above 0: whole kW and
// 0.01 kg/s normally, two significant digits where that rounding would state none. The example's
// water duty rated as 3KK-50 (liquid/liquid) and 4KK-214 (liquid/gas).
TEST(RatingCases, ACapacityAndASolvedFlowThatCarryHeatAreNotStatedAsNone) {
    // The example's water duty rated as 3KK-50, the outlets and the capacity left to the rating.
    const auto liquidRating = [](Changes changes) {
        changes.insert({{"general/Operation", "2"},
                        {"general/Capacity_kw", ""},
                        {"plate_side/Number_of_plates", "50"},
                        {"plate_side/Outlet_Temp_C", ""}});
        const fs::path example = fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "liquid-liquid-design" / "TransIN.xml";
        return Changed(StoredInput(example), changes);
    };
    struct Case {
        const char* what;
        std::vector<Element> input;
        Changes stated;  // section/name → text
    };
    const Case cases[] = {
        // Both outlets solved: the inlets 0.1 K apart, 2 kg/s each side; K × A × mean difference
        // 2780 × 3.7 × .045 W.
        {"inlets 0.1 K apart",
         liquidRating({{"plate_side/Inlet_Temp_C", "20.1"}, {"shell_side/Outlet_Temp_C", ""},
                       {"plate_side/Flow_Rate_kg_s", "2"}, {"shell_side/Flow_Rate_kg_s", "2"}}),
         {{"general/Capacity_kw", ".46"}, {"general/Logaritmic_Mean_T_K", ".045"}}},
        // The hot outlet and the cold flow solved (case 9): 0.001 kg/s of hot water cools from 80 to
        // the cold inlet, 20 °C: 0.001 × 4190 × 60 = 0.2514 kW, which warms 0.2514 / (4.18 × 20) =
        // 0.0030 kg/s of cold water from 20 to 40 °C.
        {"a hot flow of 0.001 kg/s", liquidRating({{"plate_side/Flow_Rate_kg_s", "0.001"}}),
         {{"general/Capacity_kw", ".25"}, {"plate_side/Outlet_Temp_C", "20"}, {"shell_side/Flow_Rate_kg_s", ".003"}}},
        // A solved flow between 0.01 and 0.1 kg/s keeps two significant digits: 0.0213 kg/s of hot
        // water warms 0.064 kg/s, which the hundredth would state as .06.
        {"a hot flow of 0.0213 kg/s", liquidRating({{"plate_side/Flow_Rate_kg_s", "0.0213"}}),
         {{"shell_side/Flow_Rate_kg_s", ".064"}}},
        // The same against cold water from 0 to 20 °C: 0.001 × 4190 × 80 = 0.3352 kW and 0.0040 kg/s;
        // the solved outlet, a trifle above 0 °C, is a temperature and stated to the hundredth.
        {"a hot flow of 0.001 kg/s against water from 0 °C",
         liquidRating({{"plate_side/Flow_Rate_kg_s", "0.001"}, {"shell_side/Inlet_Temp_C", "0"},
                       {"shell_side/Outlet_Temp_C", "20"}}),
         {{"general/Capacity_kw", ".34"}, {"plate_side/Outlet_Temp_C", "0"}, {"shell_side/Flow_Rate_kg_s", ".004"}}},
        // The stored liquid/gas rating with 1E-06 kg/s of flue gas, which cools from 150 °C to the
        // water inlet, 20 °C: about 0.13 W.
        {"a gas flow of 1E-06 kg/s",
         Changed(GoldenInput("liquid-gas-rating"), {{"shell_side/Flow_Rate_kg_s", "0.000001"}}),
         {{"general/Capacity_kw", ".00013"}, {"shell_side/Outlet_Temp_C", "20"}}},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        for (const auto& [key, text] : c.stated) EXPECT_EQ(o.Text(key), text) << c.what << ": " << key << "\n" << o.text;
    }
}

// A saturation-temperature rating whose unit carries the duty already at the end of its range
// next to the plate outlet (the condensing temperature 0.1 K above it, the evaporating
// temperature 0.1 K below) is at the pinch there: the answer states that temperature, to the
// hundredth inside the range, and the unit's own K with the mean temperature difference at which
// it carries the duty (with no fouling given, no extra capacity and no fouling to spare). Where
// ammonia's saturation table ends the range short of the plate outlet (at -50 and 80 °C), a unit
// carrying the duty there has no result.
TEST(RatingCases, ASaturationTemperatureRatingWhoseUnitCarriesTheDutyNextToThePlateOutletIsAtThePinch) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* key;
        const char* stated;  // "" for no result
    };
    const Case cases[] = {
        {"500 plates condensing 5 kW", "condenser-rating",
         {{"plate_side/Number_of_plates", "500"}, {"general/Capacity_kw", "5"}}, "shell_side/CondTemp_C", "30.1"},
        {"4KK-70 condensing 10 kW against 0.48 kg/s, liquid leaving at 30 C", "condenser-rating",
         {{"general/Capacity_kw", "10"}, {"plate_side/Flow_Rate_kg_s", "0.48"},
          {"shell_side/T_subcooled_condenser_C", "30"}},
         "shell_side/CondTemp_C", "30.1"},
        // The capacity rating's own answer at the pinch (7.175 kg/s from 25 C condensing at 35 C:
        // 297 kW, the water leaving at 34.9 C) given back.
        {"the capacity rating's pinch of 4KK-254/3/1 given back", "condenser-rating",
         {{"plate_side/Number_of_plates", "254"}, {"plate_side/Number_of_passes", "3"}, {"general/Capacity_kw", "297"},
          {"plate_side/Flow_Rate_kg_s", "7.175"}, {"plate_side/Outlet_Temp_C", "34.9"}},
         "shell_side/CondTemp_C", "35"},
        // The range starts at 30.104 C: 30.10 lies outside it.
        {"a plate outlet of 30.004 C", "condenser-rating",
         {{"plate_side/Number_of_plates", "500"}, {"general/Capacity_kw", "5"}, {"plate_side/Outlet_Temp_C", "30.004"}},
         "shell_side/CondTemp_C", "30.11"},
        {"500 plates evaporating for 5 kW", "evaporator-rating",
         {{"plate_side/Number_of_plates", "500"}, {"general/Capacity_kw", "5"}, {"shell_side/EvapTemp_C", ""}},
         "shell_side/EvapTemp_C", "6.9"},
        // The unit of the stored evaporator design, 4KK-76/1/1, chilling water from 12 to 7 C.
        {"the stored evaporator design's unit evaporating for 5 kW", "evaporator-rating",
         {{"plate_side/Number_of_plates", "76"}, {"general/Capacity_kw", "5"}, {"shell_side/EvapTemp_C", ""}},
         "shell_side/EvapTemp_C", "6.9"},
        // The range ends at 6.907 C: 6.91 lies outside it.
        {"a plate outlet of 7.007 C", "evaporator-rating",
         {{"plate_side/Number_of_plates", "500"}, {"general/Capacity_kw", "5"}, {"shell_side/EvapTemp_C", ""},
          {"plate_side/Outlet_Temp_C", "7.007"}},
         "shell_side/EvapTemp_C", "6.9"},
        // Propane's saturation table ends at 86.85 C. A liquid leaving at 86.95 C has 86.85 C next
        // to it, which 86.95 - 0.1 forms as 86.85000000000001: within rounding, the range starts
        // there next to the plate, not at a limit of the data. (Both with 105: the liquid cools by
        // nearly all of its approach to the evaporating temperature.)
        {"propane: 4KK-60 evaporating for 5 kW against a liquid 96 -> 86.95 C, at the table's end",
         "evaporator-rating",
         {{"general/Capacity_kw", "5"}, {"shell_side/EvapTemp_C", ""}, {"shell_side/Medium_no", "7"},
          {"plate_side/Inlet_Temp_C", "96"}, {"plate_side/Outlet_Temp_C", "86.95"}},
         "shell_side/EvapTemp_C", "86.85"},
        {"propane: the same against a liquid leaving at 86.94 C", "evaporator-rating",
         {{"general/Capacity_kw", "5"}, {"shell_side/EvapTemp_C", ""}, {"shell_side/Medium_no", "7"},
          {"plate_side/Inlet_Temp_C", "96"}, {"plate_side/Outlet_Temp_C", "86.94"}},
         "shell_side/EvapTemp_C", "86.84"},
        {"500 plates condensing 5 kW against water from -70 to -60 C", "condenser-rating",
         {{"plate_side/Number_of_plates", "500"}, {"general/Capacity_kw", "5"}, {"plate_side/Inlet_Temp_C", "-70"},
          {"plate_side/Outlet_Temp_C", "-60"}, {"shell_side/T_subcooled_condenser_C", ""},
          {"shell_side/T_vapor_IN_condenser_C", ""}},
         "shell_side/CondTemp_C", ""},
        {"500 plates evaporating for 5 kW against water from 100 to 90 C", "evaporator-rating",
         {{"plate_side/Number_of_plates", "500"}, {"general/Capacity_kw", "5"}, {"shell_side/EvapTemp_C", ""},
          {"plate_side/Inlet_Temp_C", "100"}, {"plate_side/Outlet_Temp_C", "90"}, {"shell_side/CondTemp_C", ""}},
         "shell_side/EvapTemp_C", ""},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        if (std::string(c.stated).empty()) {
            EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << o.text;
            EXPECT_TRUE(o.HasError(103)) << c.what;
            EXPECT_FALSE(o.HasError(104)) << c.what;
            continue;
        }
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(103)) << c.what;
        EXPECT_FALSE(o.HasError(104)) << c.what;
        EXPECT_EQ(o.Text(c.key), c.stated) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/Extra_capacity"), "0") << c.what << ": the unit's own K\n" << o.text;
        EXPECT_EQ(o.Number("general/Actual_Fouling_factor_m2K_W"), 0) << c.what << "\n" << o.text;
    }
}

// A capacity rating whose unit would carry more than its plate stream can take up to the
// saturation temperature is at a pinch: the stream leaves 0.1 K short of it, the capacity is what
// it carries to there, and the answer states the unit's own K with the mean temperature
// difference at which that K carries the capacity.
TEST(RatingCases, ACapacityRatingAtThePinchStatesTheStreamLeavingJustShortOfSaturation) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
    };
    const Case cases[] = {
        {"400 plates heating 1 kg/s of water to 34.9 °C", "condenser-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "1"},
          {"shell_side/CondTemp_C", "35"}, {"plate_side/Number_of_plates", "400"}},
        },
        {"60 plates cooling 0.01 kg/s of water to 0.1 K above evaporating", "evaporator-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "0.01"}},
        },
        {"60 plates cooling 0.0001 kg/s of water: a mean difference below 0.05 K", "evaporator-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "0.0001"}},
        },
        {"70 plates heating 0.0001 kg/s of water to 34.9 °C", "condenser-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "0.0001"},
          {"shell_side/CondTemp_C", "35"}},
        },
        {"70 plates heating 0.01 kg/s of water to 34.9 °C", "condenser-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "0.01"},
          {"shell_side/CondTemp_C", "35"}},
        },
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(103)) << o.text;
        EXPECT_FALSE(o.HasError(104)) << o.text;
        const double inlet = o.Number("plate_side/Inlet_Temp_C");
        const bool evaporator = std::string(c.stored) == "evaporator-rating";
        const double saturation = o.Number(evaporator ? "shell_side/EvapTemp_C" : "shell_side/CondTemp_C");
        const double pinchOutlet = saturation + (saturation > inlet ? -0.1 : 0.1);
        EXPECT_NEAR(o.Number("plate_side/Outlet_Temp_C"), pinchOutlet, 0.005 + 1e-9) << c.what << "\n" << o.text;
        const double cp = o.Number("plate_side/Spec_Heat_J_kgK");
        const double carried = o.Number("plate_side/Flow_Rate_kg_s") * cp * std::fabs(pinchOutlet - inlet) / 1000;
        const double printed = o.Number("general/Capacity_kw");
        EXPECT_NEAR(printed, carried, CapacityHalfUnitKw(o) + 1e-9) << c.what << "\n" << o.text;
        // A trickle's capacity and refrigerant flow are stated, to two significant digits, never
        // as none.
        EXPECT_GT(printed, 0) << c.what;
        EXPECT_GT(o.Number("shell_side/Flow_Rate_kg_s"), 0) << c.what << "\n" << o.text;
        EXPECT_GT(o.Number("general/Logaritmic_Mean_T_K"), 0) << c.what << "\n" << o.text;
        // The plate flow as given; from 0.01 kg/s of water on, the vapour's volume through its
        // nozzle reaches the sixth decimal of a cubic metre a second.
        const double givenFlow = std::stod(c.changes.at("plate_side/Flow_Rate_kg_s"));
        EXPECT_NEAR(o.Number("plate_side/Flow_Rate_kg_s"), givenFlow, givenFlow * 1e-9) << c.what;
        if (givenFlow >= 0.01) {
            const char* vapourNozzle = evaporator ? "shell_side/Outlet_nozzle_flow_m3_s" : "shell_side/Inlet_nozzle_flow_m3_s";
            EXPECT_GT(o.Number(vapourNozzle), 0) << c.what << "\n" << o.text;
        }
        // The unit's own K-value with the given fouling (0): the fouling it could carry is none.
        EXPECT_EQ(o.Number("general/Actual_Fouling_factor_m2K_W"), 0) << c.what << "\n" << o.text;
    }
}

TEST(RatingCases, UnequalPassesKeepBothStreamsBalances) {
    // Size 5, 32 plates, four plate passes against one shell pass: the streams' duties agree
    // with the capacity stated (the checker holds them to it), within what the arrangement reaches.
    const TransferOutput o = RunDuty(Changed(GoldenInput("liquid-liquid-rating"),
                                             {{"general/Size", "5"}, {"plate_side/Number_of_plates", "32"},
                                              {"plate_side/Number_of_passes", "4"}, {"plate_side/Flow_Rate_kg_s", "1"},
                                              {"plate_side/Inlet_Temp_C", "140"}, {"shell_side/Flow_Rate_kg_s", "5"},
                                              {"shell_side/Inlet_Temp_C", "10"}, {"general/Capacity_kw", ""},
                                              {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    const double plate = 1 * 4190 * (140 - o.Number("plate_side/Outlet_Temp_C")) / 1000;
    const double shell = 5 * 4180 * (o.Number("shell_side/Outlet_Temp_C") - 10) / 1000;
    EXPECT_NEAR(o.Number("general/Capacity_kw"), plate,
                CapacityHalfUnitKw(o) + 4190 * StatedTemperatureHalfUnit() / 1000)
        << o.text;
    EXPECT_NEAR(o.Number("general/Capacity_kw"), shell,
                CapacityHalfUnitKw(o) + 5 * 4180 * StatedTemperatureHalfUnit() / 1000)
        << o.text;
}

TEST(RatingCases, ACondensingTemperatureRatingWithoutACrossingHasNoResult) {
    // 1000 kW on 70 plates: with the vapour entering at 60 °C no condensing temperature below it
    // carries the duty; entering at 150 °C (the search reaching to 130 °C), one does.
    const TransferOutput cold =
        RunDuty(Changed(GoldenInput("condenser-rating"),
                        {{"general/Capacity_kw", "1000"}, {"shell_side/T_vapor_IN_condenser_C", "60"}}));
    EXPECT_EQ(cold.Text("plate_side/Number_of_plates"), "0") << cold.text;
    EXPECT_TRUE(cold.HasError(103)) << cold.text;
    EXPECT_FALSE(cold.Has("shell_side/CondTemp_C")) << "no condensing temperature the search left\n" << cold.text;

    const TransferOutput hot =
        RunDuty(Changed(GoldenInput("condenser-rating"),
                        {{"general/Capacity_kw", "1000"}, {"shell_side/T_vapor_IN_condenser_C", "150"}}));
    ASSERT_GT(hot.Number("plate_side/Number_of_plates"), 0) << hot.text;
    EXPECT_GT(hot.Number("shell_side/CondTemp_C"), 60) << hot.text;
    EXPECT_LT(hot.Number("shell_side/CondTemp_C"), 130) << hot.text;
    EXPECT_TRUE(hot.errors.empty()) << hot.text;
    // At the rated condensing temperature the unit carries its duty: no extra capacity short of it.
    EXPECT_GE(hot.Number("general/Extra_capacity"), 0) << hot.text;
}

// An evaporating-temperature rating states the crossing to the nearest hundredth and the results of
// the unit at the crossing itself.
// The stored evaporator rating's unit, 4KK-60, chilling water from 11 to 6 °C.
TEST(RatingCases, AnEvaporatingTemperatureRatingStatesItsUnitAtTheTemperatureItStates) {
    struct Case {
        const char* capacity;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"1500", "shell_side/EvapTemp_C", "-33.01"},
        {"1510", "shell_side/EvapTemp_C", "-34.27"},
        {"1510", "shell_side/Press_drop_kPa", "232.6"},
    };
    for (const auto& c : cases) {
        const TransferOutput o =
            RunDuty(Changed(GoldenInput("evaporator-rating"),
                            {{"general/Capacity_kw", c.capacity}, {"shell_side/EvapTemp_C", ""},
                             {"plate_side/Inlet_Temp_C", "11"}, {"plate_side/Outlet_Temp_C", "6"}}));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.capacity << " kW\n" << o.text;
        EXPECT_EQ(o.Text(c.key), c.expected) << c.capacity << " kW";
    }
}

// The saturation-temperature ratings scan their range in steps of 1 K from the end next to the
// plate outlet; the last step, reaching past the far end, tries the far end itself, so that a
// crossing within the last part of a step is found, and stated to the hundredth inside the range.
TEST(RatingCases, ACrossingInTheLastPartOfTheScanIsFound) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* key;
        double after, upTo;    // the last whole step of the scan and the far end [°C]
        const char* expected;  // the temperature stated, or "" for no result
    };
    const Case cases[] = {
        // 300 kW on 70 plates: condensing between 30.1 °C and the vapour inlet, 36 °C, the steps at
        // 31.1 .. 35.1 °C.
        {"vapour entering at 36 C", "condenser-rating", {{"shell_side/T_vapor_IN_condenser_C", "36"}},
         "shell_side/CondTemp_C", 35.1, 36, "35.24"},
        // The crossing at 35.2429 °C lies inside a range that ends at the vapour inlet, 35.245 °C:
        // it is stated inside it, to the hundredth.
        {"vapour entering at 35.245 C", "condenser-rating", {{"shell_side/T_vapor_IN_condenser_C", "35.245"}},
         "shell_side/CondTemp_C", 35.1, 35.245, "35.24"},
        {"vapour entering at 35.2495 C", "condenser-rating", {{"shell_side/T_vapor_IN_condenser_C", "35.2495"}},
         "shell_side/CondTemp_C", 35.1, 35.2495, "35.24"},
        {"vapour entering at 35.24 C: the unit needs more than 35.24 C", "condenser-rating",
         {{"shell_side/T_vapor_IN_condenser_C", "35.24"}}, "shell_side/CondTemp_C", 35.1, 35.24, ""},
        // Propylene (lowest evaporating temperature -60 °C) chilling brine from -40 to -45 °C on
        // 60 plates: evaporating between -60 and -45.1 °C, the steps at -46.1 .. -59.1 °C. The
        // shell nozzles are given (the stored design's), so that the 60 plates meet their
        // construction minimum: the vapour at -59.5 °C would need a larger outlet.
        {"210 kW of propylene", "evaporator-rating",
         {{"shell_side/Medium_no", "15"}, {"plate_side/Inlet_Temp_C", "-40"}, {"plate_side/Outlet_Temp_C", "-45"},
          {"general/Capacity_kw", "210"}, {"shell_side/EvapTemp_C", ""}, {"shell_side/DN_inlet", "40"},
          {"shell_side/DN_outlet", "100"}},
         "shell_side/EvapTemp_C", -59.1, -60, "-59.52"},
        // Ammonia's table ends at -50 °C; 112.7 kW cross at -49.995 °C, inside it.
        {"112.7 kW of ammonia just above the table's lowest", "evaporator-rating",
         {{"shell_side/Medium_no", "1"}, {"plate_side/Inlet_Temp_C", "-40"}, {"plate_side/Outlet_Temp_C", "-45"},
          {"general/Capacity_kw", "112.7"}, {"shell_side/EvapTemp_C", ""}, {"shell_side/DN_inlet", "40"},
          {"shell_side/DN_outlet", "100"}},
         "shell_side/EvapTemp_C", -49.1, -50, "-50"},
        {"214 kW of propylene need an evaporating temperature below -60 C", "evaporator-rating",
         {{"shell_side/Medium_no", "15"}, {"plate_side/Inlet_Temp_C", "-40"}, {"plate_side/Outlet_Temp_C", "-45"},
          {"general/Capacity_kw", "214"}, {"shell_side/EvapTemp_C", ""}},
         "shell_side/EvapTemp_C", -59.1, -60, ""},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << o.text;
            EXPECT_TRUE(o.HasError(103)) << c.what;
            continue;
        }
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_TRUE(o.errors.empty()) << c.what << "\n" << o.text;
        const double stated = o.Number(c.key);
        EXPECT_LE(std::abs(stated - c.after), std::abs(c.upTo - c.after)) << c.what << ": within the last step";
        EXPECT_EQ(o.Text(c.key), c.expected) << c.what;
    }
}

}  // namespace
// A condenser computes its vapour inlet at most 100 K above the condensing temperature, where
// every superheated-vapour table holds it: ammonia given at 156 or 190 °C condensing at 35 °C is
// computed, and stated, at 135 °C.
TEST(RatingCases, AVapourHotterThan100KAboveCondensingIsComputedThere) {
    for (const char* vapour : {"156", "190", "135.01"}) {
        const TransferOutput o =
            RunDuty(Changed(GoldenInput("condenser-design"), {{"shell_side/T_vapor_IN_condenser_C", vapour}}));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << vapour << "\n" << o.text;
        EXPECT_TRUE(o.errors.empty()) << vapour << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/T_vapor_IN_condenser_C"), "135") << vapour;
    }
}

// A condensing-temperature rating takes the vapour inlet at each condensing temperature it tries:
// a vapour given below that cap is computed and stated as given, and the unit designed for the
// duty carries it condensing no warmer than its design.
TEST(RatingCases, ACondensingTemperatureRatingComputesWithTheVapourAsGiven) {
    const TransferOutput design =
        RunDuty(Changed(GoldenInput("condenser-design"), {{"shell_side/T_vapor_IN_condenser_C", "79.36"}}));
    ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << design.text;
    const TransferOutput rating =
        RunDuty(Changed(GoldenInput("condenser-rating"), {{"shell_side/T_vapor_IN_condenser_C", "79.36"},
                                                          {"plate_side/Number_of_plates",
                                                           design.Text("plate_side/Number_of_plates")}}));
    ASSERT_GT(rating.Number("plate_side/Number_of_plates"), 0) << rating.text;
    EXPECT_EQ(rating.Text("shell_side/T_vapor_IN_condenser_C"), "79.36") << rating.text;
    EXPECT_LE(rating.Number("shell_side/CondTemp_C"), design.Number("shell_side/CondTemp_C") + 0.005) << rating.text;
}

// A plate flow given beside the duty and both plate temperatures of a condensing-temperature
// rating is accepted where it carries the duty within the rounding of printed figures (whole
// kW, 0.01 K, 0.01 kg/s), and stated as given; any other is refused. 300 kW over 25 -> 30 °C at
// 4180 J/(kg·K) is 14.35 kg/s.
TEST(RatingCases, APlateFlowGivenBesideTheDutyIsAcceptedWithinThePrintedRounding) {
    struct Case {
        const char* flow;
        bool accepted;
    };
    // Accepted from 14.296 to 14.412 kg/s: 299.5 kW over 5.01 K and 300.5 kW over 4.99 K, each
    // flow less or more half a hundredth.
    const Case cases[] = {{"14.35", true},  {"14.38", true},  {"14.41", true}, {"14.3", true},
                          {"14.42", false}, {"14.29", false}, {"14.5", false}, {"7", false}};
    for (const auto& c : cases) {
        const TransferOutput o =
            RunDuty(Changed(GoldenInput("condenser-rating"), {{"plate_side/Flow_Rate_kg_s", c.flow}}));
        if (c.accepted) {
            ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.flow << "\n" << o.text;
            EXPECT_EQ(o.Number("plate_side/Flow_Rate_kg_s"), std::stod(c.flow)) << "stated as given\n" << o.text;
        } else {
            EXPECT_TRUE(o.HasError(104)) << c.flow << "\n" << o.text;
            EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.flow;
        }
    }
}

// Each refrigerant rating's answer given back to the other rating is accepted and states the same
// operating point, within the printed figures.
TEST(RatingCases, ACapacityRatingsAnswerGivenBackToATemperatureRatingStatesItsTemperature) {
    struct Case {
        const char* stored;
        const char* saturation;
        const char* flow;
    };
    const Case cases[] = {{"condenser-rating", "shell_side/CondTemp_C", "71.75"},
                          {"condenser-rating", "shell_side/CondTemp_C", "10"},
                          {"evaporator-rating", "shell_side/EvapTemp_C", "10"},
                          {"evaporator-rating", "shell_side/EvapTemp_C", "40"}};
    for (const auto& c : cases) {
        const bool condenser = std::string(c.stored) == "condenser-rating";
        const char* temperature = condenser ? "35" : "2";
        const TransferOutput capacity = RunDuty(Changed(
            GoldenInput(c.stored), {{c.saturation, temperature}, {"plate_side/Flow_Rate_kg_s", c.flow},
                                   {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}}));
        ASSERT_GT(capacity.Number("plate_side/Number_of_plates"), 0) << capacity.text;
        const TransferOutput back = RunDuty(Changed(
            GoldenInput(c.stored), {{c.saturation, ""},
                                   {"general/Capacity_kw", capacity.Text("general/Capacity_kw")},
                                   {"plate_side/Outlet_Temp_C", capacity.Text("plate_side/Outlet_Temp_C")},
                                   {"plate_side/Flow_Rate_kg_s", c.flow}}));
        ASSERT_GT(back.Number("plate_side/Number_of_plates"), 0) << back.text;
        EXPECT_FALSE(back.HasError(104)) << back.text;
        EXPECT_EQ(back.Text("plate_side/Flow_Rate_kg_s"), capacity.Text("plate_side/Flow_Rate_kg_s")) << back.text;
        // Half a kilowatt and half a hundredth of a kelvin of the outlet move the temperature by
        // a few hundredths at most for these units.
        EXPECT_NEAR(back.Number(c.saturation), std::stod(temperature), 0.05) << c.stored << " at " << c.flow;
    }
}

// A condenser capacity rating with the outlet given states the operating point that the rating
// with the inlet given reaching that outlet states: 4KK-70, 14.35 kg/s of water from 25 °C,
// condensing at 35 °C, the liquid leaving at 28 to 33 °C. Where the liquid leaves below the
// outlet, the inlets next to no capacity lie above the liquid, where the zones cannot be formed;
// the operating point lies beyond them. Each answer stands for the interval its printed figures
// allow: the rating from the answer's inlet, half a hundredth lower and higher, reaches the given
// outlet and carries the answer's capacity, each within half a unit of its last printed digit.
TEST(RatingCases, ACondenserRatedFromItsOutletStatesThePointOfTheRatingFromItsInlet) {
    const Changes condenser = {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "14.35"},
                               {"shell_side/CondTemp_C", "35"}};
    for (const char* liquid : {"28", "29.7", "29.77", "33"}) {
        Changes fromTheInlet = condenser;
        fromTheInlet["shell_side/T_subcooled_condenser_C"] = liquid;
        fromTheInlet["plate_side/Outlet_Temp_C"] = "";
        const TransferOutput inletGiven = RunDuty(Changed(GoldenInput("condenser-rating"), fromTheInlet));
        ASSERT_GT(inletGiven.Number("plate_side/Number_of_plates"), 0) << liquid << "\n" << inletGiven.text;
        Changes fromTheOutlet = fromTheInlet;
        fromTheOutlet["plate_side/Inlet_Temp_C"] = "";
        fromTheOutlet["plate_side/Outlet_Temp_C"] = inletGiven.Text("plate_side/Outlet_Temp_C");
        const TransferOutput outletGiven = RunDuty(Changed(GoldenInput("condenser-rating"), fromTheOutlet));
        ASSERT_GT(outletGiven.Number("plate_side/Number_of_plates"), 0) << liquid << "\n" << outletGiven.text;
        const double outlet = outletGiven.Number("plate_side/Outlet_Temp_C");
        const double capacity = outletGiven.Number("general/Capacity_kw");
        double outlets[2], capacities[2];
        for (int i = 0; i < 2; ++i) {
            Changes back = fromTheInlet;
            back["plate_side/Inlet_Temp_C"] =
                std::to_string(outletGiven.Number("plate_side/Inlet_Temp_C") + (i == 0 ? -0.005 : 0.005));
            const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), back));
            ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << liquid << "\n" << o.text;
            outlets[i] = o.Number("plate_side/Outlet_Temp_C");
            capacities[i] = o.Number("general/Capacity_kw");
        }
        const std::string what = std::string("liquid leaving at ") + liquid + " C\n" + outletGiven.text;
        EXPECT_GE(outlet, std::min(outlets[0], outlets[1]) - 0.005 - 1e-9) << what;
        EXPECT_LE(outlet, std::max(outlets[0], outlets[1]) + 0.005 + 1e-9) << what;
        const double least = std::min(capacities[0], capacities[1]);
        const double most = std::max(capacities[0], capacities[1]);
        EXPECT_GE(capacity, least - CapacityHalfUnitKw(DutyKind::Condenser, least) - 1e-9) << what;
        EXPECT_LE(capacity, most + CapacityHalfUnitKw(DutyKind::Condenser, most) + 1e-9) << what;
    }
}

// A capacity rating solves for the refrigerant flow as it does for the capacity and the outlet:
// a refrigerant flow left in the input changes nothing in the answer.
TEST(RatingCases, ARefrigerantFlowLeftInTheInputChangesNoCapacityRating) {
    struct Case {
        const char* stored;
        Changes rating;
    };
    const Case cases[] = {
        {"condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "71.75"}, {"general/Capacity_kw", ""},
          {"plate_side/Outlet_Temp_C", ""}}},
        {"evaporator-rating",
         {{"plate_side/Flow_Rate_kg_s", "10"}, {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}}},
    };
    for (const auto& c : cases) {
        const TransferOutput without = RunDuty(Changed(GoldenInput(c.stored), c.rating));
        ASSERT_GT(without.Number("plate_side/Number_of_plates"), 0) << without.text;
        for (const char* leftIn : {"30", "0.01", "0.24"}) {
            Changes changes = c.rating;
            changes["shell_side/Flow_Rate_kg_s"] = leftIn;
            const TransferOutput with = RunDuty(Changed(GoldenInput(c.stored), changes));
            EXPECT_EQ(with.text, without.text) << c.stored << " with " << leftIn << " kg/s of refrigerant left in";
        }
    }
}

// A condenser's or evaporator's capacity rating given the plate flow works from it and the plate
// temperature the host gave: a capacity left in the input (an earlier answer's) completes no plate
// temperature and changes nothing, rated from either plate end, at the stored flow and at a
// hundredth of it (where 300 kW or 200 kW would complete a plate temperature far beyond the
// saturation temperature). Each has a result without a capacity, and the same answer with 1E-6 kW,
// the answer's own capacity and 1E6 kW left in.
TEST(RatingCases, ACapacityLeftInACapacityRatingGivenThePlateFlowChangesNothing) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
    };
    const Case cases[] = {
        {"condenser from its inlet", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Outlet_Temp_C", ""}}},
        {"condenser from its inlet, a hundredth of the flow", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", ".1435"}, {"plate_side/Outlet_Temp_C", ""}}},
        {"condenser from its outlet", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "14.35"}, {"plate_side/Inlet_Temp_C", ""}}},
        {"evaporator from its inlet", "evaporator-rating",
         {{"plate_side/Flow_Rate_kg_s", "9.54"}, {"plate_side/Outlet_Temp_C", ""}}},
        {"evaporator from its inlet, a hundredth of the flow", "evaporator-rating",
         {{"plate_side/Flow_Rate_kg_s", ".0954"}, {"plate_side/Outlet_Temp_C", ""}}},
        {"evaporator from its outlet", "evaporator-rating",
         {{"plate_side/Flow_Rate_kg_s", "9.54"}, {"plate_side/Inlet_Temp_C", ""}}},
    };
    for (const auto& c : cases) {
        Changes changes = c.changes;
        changes["general/Capacity_kw"] = "";
        const std::vector<Element> withoutInput = Changed(GoldenInput(c.stored), changes);
        const TransferOutput without = RunDuty(withoutInput);
        const bool result = AnswerHasResult(TransferInput(withoutInput), without.text);
        EXPECT_TRUE(result) << c.what << "\n" << without.text;
        std::vector<std::string> leftIn = {"1E-6", "1E6"};
        if (result) leftIn.push_back(without.Text("general/Capacity_kw"));
        for (const std::string& capacity : leftIn) {
            changes["general/Capacity_kw"] = capacity;
            const TransferOutput with = RunDuty(Changed(GoldenInput(c.stored), changes));
            EXPECT_EQ(with.text, without.text) << c.what << ", " << capacity << " kW left in\n" << with.text;
        }
    }
}

// A liquid/liquid or liquid/gas rating given both flows works from the temperatures the host gave:
// a capacity left in the input (an earlier answer's), like the outlets the rating solves, completes
// nothing and changes nothing. Each case is rated without a capacity, then with 1E-6 kW, the
// answer's own capacity and 1E6 kW left in: the same answer, and where it has no result the same
// but for the capacity, which it gives back as the host gave it. The stored 3KK-36/1/1 at 2.98
// and 2.99 kg/s, and the stored 4KK-214 with 0.55 kg/s of gas.
TEST(RatingCases, ACapacityLeftInATwoStreamRatingGivenBothFlowsChangesNothing) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* capacity;  // stated without a capacity in the input; "" for no result
    };
    const auto liquid = [](Changes more) {
        Changes all = {{"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}};
        for (const auto& [key, value] : more) all[key] = value;
        return all;
    };
    const auto gas = [](Changes more) {
        Changes all = {{"shell_side/Flow_Rate_kg_s", ".55"}};
        for (const auto& [key, value] : more) all[key] = value;
        return all;
    };
    const Case cases[] = {
        {"case 1, inlets 80 and 20 C", "liquid-liquid-rating",
         liquid({{"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}), "364"},
        {"case 2, outlets 60 and 40 C", "liquid-liquid-rating",
         liquid({{"plate_side/Inlet_Temp_C", ""}, {"shell_side/Inlet_Temp_C", ""}}), ""},
        {"case 3, hot outlet 60 C, cold inlet 20 C", "liquid-liquid-rating",
         liquid({{"plate_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}), "472"},
        {"case 4, hot inlet 80 C, cold outlet 40 C", "liquid-liquid-rating",
         liquid({{"plate_side/Outlet_Temp_C", ""}, {"shell_side/Inlet_Temp_C", ""}}), "472"},
        {"case 1 with both outlets left in as well", "liquid-liquid-rating", liquid({}), "364"},
        {"liquid/gas, both inlets", "liquid-gas-rating", gas({{"shell_side/Outlet_Temp_C", ""}}), "50.503"},
        {"liquid/gas, gas leaving at 60 C, water entering at 20 C", "liquid-gas-rating",
         gas({{"shell_side/Inlet_Temp_C", ""}}), "51.685"},
        {"liquid/gas, gas entering at 150 C, water leaving at 26 C", "liquid-gas-rating",
         gas({{"shell_side/Outlet_Temp_C", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "26"}}),
         "50.519"},
    };
    for (const auto& c : cases) {
        Changes changes = c.changes;
        changes["general/Capacity_kw"] = "";
        const std::vector<Element> withoutInput = Changed(GoldenInput(c.stored), changes);
        const TransferOutput without = RunDuty(withoutInput);
        const bool result = AnswerHasResult(TransferInput(withoutInput), without.text);
        EXPECT_EQ(result ? without.Text("general/Capacity_kw") : "", c.capacity) << c.what << "\n" << without.text;
        std::vector<std::string> leftIn = {"1E-6", "1E6"};
        if (result) leftIn.push_back(without.Text("general/Capacity_kw"));
        for (const std::string& capacity : leftIn) {
            changes["general/Capacity_kw"] = capacity;
            const TransferOutput with = RunDuty(Changed(GoldenInput(c.stored), changes));
            const std::string what = std::string(c.what) + ", " + capacity + " kW left in\n" + with.text;
            if (result) {
                EXPECT_EQ(with.text, without.text) << what;
                continue;
            }
            EXPECT_EQ(with.Number("general/Capacity_kw"), std::stod(capacity)) << "given back, in the answer's form\n"
                                                                           << what;
            EXPECT_EQ(with.errors, without.errors) << what;
            std::map<std::string, std::string> values = with.values;
            values.erase("general/Capacity_kw");
            EXPECT_EQ(values, without.values) << what;
        }
    }
}

// Equal outlets of a case 10 or 12, where the stream whose flow is solved changes by 2 mK: a
// trickle of it carries about a watt, and the unit's operating point lies at a duty far below the
// range's end (a millionth of it is a watt). 2TZ-44/1/2 with a viscous liquid of cp 3700 on the
// shell side, hot, and one of cp 3500 on the plate side, both leaving at 93.01 °C. Whether an
// operating point exists is decided by a fine scan of case-1 ratings, not by the rating of the
// case: at each candidate duty Q the inlet the case solves lies Q/(m·cp) from its outlet and the
// solved flow is Q over its stream's cp and change; where the rating from those inlets and flows
// states more than Q, the unit transfers more than the candidate's streams exchange, where it
// states less, less (decided only where the printed capacity's half unit decides it). The first
// change from more to less brackets the first operating point, which the answer must state.
TEST(RatingCases, EqualOutletsWithAnOperatingPointAtATrickleHaveAResult) {
    const Changes unit = {{"general/Capacity_kw", ""},
                          {"general/Size", "2"},
                          {"plate_side/Plate_type", "4"},
                          {"plate_side/Number_of_plates", "44"},
                          {"plate_side/Number_of_passes", "1"},
                          {"shell_side/Number_of_passes", "2"},
                          {"general/Hot_side", "2"},
                          {"plate_side/End_Plate_No", "2"},
                          {"shell_side/Spec_Heat_J_kgK", "3700"},
                          {"plate_side/Spec_Heat_J_kgK", "3500"},
                          {"shell_side/DN_inlet", ""},
                          {"shell_side/DN_outlet", ""},
                          {"plate_side/Dyn_viscosity_kg_ms", "0.001"},
                          {"shell_side/Dyn_viscosity_kg_ms", "0.01"}};
    const auto with = [&](const Changes& more) {
        Changes all = unit;
        for (const auto& [key, value] : more) all[key] = value;
        return Changed(GoldenInput("liquid-liquid-rating"), all);
    };
    const auto text = [](double value) {
        char t[32];
        std::snprintf(t, sizeof t, "%.17g", value);
        return std::string(t);
    };
    struct Case {
        const char* what;
        Changes values;
        // The case-1 inputs of the candidate duty Q [W]: both inlets and both flows.
        Changes (*candidate)(double duty, std::string (*text)(double));
    };
    const Case cases[] = {
        {"case 10, 0.3203 kg/s of the hot liquid, the cold one from 93.008 C",
         {{"shell_side/Flow_Rate_kg_s", ".3203"}, {"shell_side/Outlet_Temp_C", "93.01"}, {"shell_side/Inlet_Temp_C", ""},
          {"plate_side/Inlet_Temp_C", "93.008"}, {"plate_side/Outlet_Temp_C", "93.01"}, {"plate_side/Flow_Rate_kg_s", ""}},
         [](double duty, std::string (*t)(double)) {
             return Changes{{"shell_side/Inlet_Temp_C", t(93.01 + duty / (.3203 * 3700))},
                            {"shell_side/Outlet_Temp_C", ""},
                            {"shell_side/Flow_Rate_kg_s", ".3203"},
                            {"plate_side/Inlet_Temp_C", "93.008"},
                            {"plate_side/Outlet_Temp_C", ""},
                            {"plate_side/Flow_Rate_kg_s", t(duty / (3500 * 0.002))}};
         }},
        {"case 12, 0.3203 kg/s of the cold liquid, the hot one from 93.012 C",
         {{"shell_side/Inlet_Temp_C", "93.012"}, {"shell_side/Outlet_Temp_C", "93.01"}, {"shell_side/Flow_Rate_kg_s", ""},
          {"plate_side/Flow_Rate_kg_s", ".3203"}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "93.01"}},
         [](double duty, std::string (*t)(double)) {
             return Changes{{"shell_side/Inlet_Temp_C", "93.012"},
                            {"shell_side/Outlet_Temp_C", ""},
                            {"shell_side/Flow_Rate_kg_s", t(duty / (3700 * 0.002))},
                            {"plate_side/Inlet_Temp_C", t(93.01 - duty / (.3203 * 3500))},
                            {"plate_side/Outlet_Temp_C", ""},
                            {"plate_side/Flow_Rate_kg_s", ".3203"}};
         }},
    };
    for (const auto& c : cases) {
        // The fine scan, candidate duties from 0.1 mW to 100 W, 20 to each factor of 10.
        double lastMore = NAN, firstLess = NAN;
        for (int k = -80; k <= 40 && std::isnan(firstLess); ++k) {
            const double duty = std::pow(10.0, k / 20.0);
            const TransferOutput rated = RunDuty(with(c.candidate(duty, text)));
            ASSERT_GT(rated.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << rated.text;
            const double ratedW = 1000 * rated.Number("general/Capacity_kw");
            const double half = StatedCapacityHalfUnitW(DutyKind::Liquid, ratedW);
            if (ratedW - half > duty) lastMore = duty;
            if (ratedW + half < duty && !std::isnan(lastMore)) firstLess = duty;
        }
        ASSERT_FALSE(std::isnan(firstLess)) << c.what << ": the scan shows no operating point";
        const TransferOutput o = RunDuty(with(c.values));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        const double stated = 1000 * o.Number("general/Capacity_kw");
        const double half = StatedCapacityHalfUnitW(DutyKind::Liquid, stated);
        EXPECT_GE(stated + half, lastMore) << c.what << "\n" << o.text;
        EXPECT_LE(stated - half, firstLess) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "93.01") << c.what;
        EXPECT_EQ(o.Text("shell_side/Outlet_Temp_C"), "93.01") << c.what;
    }
}

// A rating works from its own values: given both flows, a two-stream rating from the first pair
// of temperatures the input gives (both inlets, the hot inlet and the cold outlet, the hot outlet
// and the cold inlet, both outlets); a condenser's or evaporator's capacity rating given the plate
// flow from the plate inlet, or the outlet where no inlet is given; a saturation-temperature
// rating from its capacity and plate stream; a two-stream rating given one stream whole and the
// other's inlet, for the other's flow at the duty the whole stream carries. Whatever else the
// input holds, an earlier answer's solved values or stale ones (an outlet on the wrong side of its
// inlet, a refrigerant flow of 0, a negative capacity or one of 0), completes nothing, is not
// tested, and leaves the answer as it is without them, to the byte: the answer states the solved
// values in their place.
TEST(RatingCases, WhatARatingSolvesLeftInTheInputChangesNothing) {
    struct Case {
        const char* what;
        const char* stored;
        Changes rating;
        std::vector<Changes> leftIn;
    };
    // Each duty's rating: the values it works from, and `more`.
    const auto rating = [](Changes values) {
        return [values](const Changes& more) {
            Changes all = values;
            all["general/Capacity_kw"] = "";
            for (const auto& [key, value] : more) all[key] = value;
            return all;
        };
    };
    const auto liquid = rating({{"plate_side/Flow_Rate_kg_s", "2.98"}, {"shell_side/Flow_Rate_kg_s", "2.99"}});
    const auto gas = rating({{"shell_side/Flow_Rate_kg_s", ".55"}});
    const auto condenser = rating({{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", "14.35"}});
    const auto evaporator = rating({{"plate_side/Flow_Rate_kg_s", "9.54"}});
    const Case cases[] = {
        {"liquid/liquid case 1, inlets 80 and 20 C", "liquid-liquid-rating",
         liquid({{"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}}),
         {{{"plate_side/Outlet_Temp_C", "60"}, {"shell_side/Outlet_Temp_C", "40"}},
          {{"shell_side/Outlet_Temp_C", "15"}},
          {{"plate_side/Outlet_Temp_C", "90"}, {"general/Capacity_kw", "-5"}},
          // Leftovers that no double holds, or no temperature is: set aside like any other.
          {{"plate_side/Outlet_Temp_C", "1E400"}},
          {{"shell_side/Outlet_Temp_C", "1.8E308"}},
          {{"general/Capacity_kw", "1E400"}},
          {{"plate_side/Outlet_Temp_C", "-300"}}}},
        {"liquid/liquid case 3, hot outlet 50.83 C, cold inlet 20 C", "liquid-liquid-rating",
         liquid({{"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "50.83"}, {"shell_side/Outlet_Temp_C", ""}}),
         {{{"shell_side/Outlet_Temp_C", "57.9"}},
          {{"shell_side/Outlet_Temp_C", "49.14"}, {"general/Capacity_kw", "364"}},
          {{"shell_side/Outlet_Temp_C", "10"}}}},
        {"liquid/liquid case 4, hot inlet 79.99 C, cold outlet 49.14 C", "liquid-liquid-rating",
         liquid({{"plate_side/Inlet_Temp_C", "79.99"}, {"plate_side/Outlet_Temp_C", ""},
                 {"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "49.14"}}),
         {{{"plate_side/Outlet_Temp_C", "57.9"}}, {{"plate_side/Outlet_Temp_C", "85"}}}},
        {"liquid/liquid, the hot flow and outlet solved, the cold water given whole, 3 kg/s from 20 to 40 C",
         "liquid-liquid-rating",
         liquid({{"plate_side/Flow_Rate_kg_s", ""}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "3"}}),
         {{{"general/Capacity_kw", "0"}}}},
        {"liquid/liquid case 3, the shell side hot", "liquid-liquid-rating",
         liquid({{"general/Hot_side", "2"}, {"shell_side/Inlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", "50"},
                 {"plate_side/Inlet_Temp_C", "20"}, {"plate_side/Outlet_Temp_C", ""}}),
         {{{"plate_side/Outlet_Temp_C", "45"}}, {{"plate_side/Outlet_Temp_C", "12"}}}},
        {"liquid/gas case 3, gas leaving at 60 C, water entering at 20 C", "liquid-gas-rating",
         gas({{"shell_side/Inlet_Temp_C", ""}}),
         {{{"plate_side/Outlet_Temp_C", "15.4"}}, {{"plate_side/Outlet_Temp_C", "30"}, {"general/Capacity_kw", "50"}}}},
        {"liquid/gas case 4, gas entering at 150 C, water leaving at 26 C", "liquid-gas-rating",
         gas({{"shell_side/Outlet_Temp_C", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "26"}}),
         {{{"shell_side/Outlet_Temp_C", "60"}}, {{"shell_side/Outlet_Temp_C", "160"}},
          {{"shell_side/Outlet_Temp_C", "1E400"}}}},
        {"condenser from its inlet", "condenser-rating", condenser({{"plate_side/Outlet_Temp_C", ""}}),
         {{{"plate_side/Outlet_Temp_C", "30"}},
          {{"plate_side/Outlet_Temp_C", "20"}, {"shell_side/Flow_Rate_kg_s", "0"}},
          {{"general/Capacity_kw", "-5"}}}},
        {"condenser from its inlet of 31 C", "condenser-rating",
         condenser({{"plate_side/Inlet_Temp_C", "31"}, {"plate_side/Outlet_Temp_C", ""}}),
         {{{"plate_side/Outlet_Temp_C", "30"}}}},
        {"condenser from its outlet", "condenser-rating", condenser({{"plate_side/Inlet_Temp_C", ""}}),
         {{{"shell_side/Flow_Rate_kg_s", "0"}, {"general/Capacity_kw", "-300"}}}},
        {"condenser condensing temperature", "condenser-rating", {},
         {{{"shell_side/Flow_Rate_kg_s", "0"}}, {{"shell_side/Flow_Rate_kg_s", "5"}}}},
        {"evaporator from its inlet of 6.5 C", "evaporator-rating",
         evaporator({{"plate_side/Inlet_Temp_C", "6.5"}, {"plate_side/Outlet_Temp_C", ""}}),
         {{{"plate_side/Outlet_Temp_C", "7"}}, {{"plate_side/Outlet_Temp_C", "1"}, {"shell_side/Flow_Rate_kg_s", "0"}}}},
        {"evaporator evaporating temperature", "evaporator-rating", {{"shell_side/EvapTemp_C", ""}},
         {{{"shell_side/Flow_Rate_kg_s", "0"}}, {{"shell_side/Flow_Rate_kg_s", "5"}}}},
    };
    for (const auto& c : cases) {
        const std::vector<Element> withoutInput = Changed(GoldenInput(c.stored), c.rating);
        const TransferOutput without = RunDuty(withoutInput);
        ASSERT_TRUE(AnswerHasResult(TransferInput(withoutInput), without.text)) << c.what << "\n" << without.text;
        for (const Changes& leftIn : c.leftIn) {
            Changes changes = c.rating;
            std::string what = c.what;
            for (const auto& [key, value] : leftIn) {
                changes[key] = value;
                what += ", " + key + " " + value;
            }
            const TransferOutput with = RunDuty(Changed(GoldenInput(c.stored), changes));
            EXPECT_EQ(with.text, without.text) << what << " left in";
        }
    }
}

// A two-stream rating without a result (no plate count to rate) given both flows and one stream
// whole gives the host's values back and completes nothing from the stream it works from but one
// temperature of: no capacity, the given hot outlet as given, no cold outlet.
TEST(RatingCases, ATwoStreamRatingWithoutAResultCompletesNothingFromWhatItSolves) {
    const TransferOutput o = RunDuty(Changed(
        GoldenInput("liquid-liquid-rating"),
        {{"plate_side/Number_of_plates", ""}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"},
         {"shell_side/Flow_Rate_kg_s", "2.99"}, {"shell_side/Outlet_Temp_C", ""}}));
    EXPECT_TRUE(o.HasError(103)) << o.text;
    EXPECT_FALSE(o.HasError(104)) << o.text;
    EXPECT_FALSE(o.Has("general/Capacity_kw")) << o.text;
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "60") << o.text;
    EXPECT_FALSE(o.Has("shell_side/Outlet_Temp_C")) << o.text;
}

// A rating without a result gives back what it set aside (what it solves for, left in the input
// from an earlier answer) as the host wrote it, and tests it nowhere: its errors are those of the
// values it worked from, the answer's as without the leftover (103 alone where those describe a
// duty), and every other element as without it. Each row: a rating without a result, and the
// leftovers that once added 104 (an outlet across its stream's inlet) or 105 (an outlet at the
// saturation temperature, as an answer at the pinch states it) beside the 103.
TEST(RatingCases, WhatARatingWithoutAResultSetAsideIsTestedNowhere) {
    struct Case {
        const char* what;
        const char* stored;
        Changes rating;
        std::vector<int> errors;  // of the rating without the leftovers
        std::vector<Changes> leftIn;
    };
    const Case cases[] = {
        {"liquid/liquid 3KK-36/1/1 in case 3: hot water 0.3 kg/s leaving at 60 C, cold 2.99 kg/s from 20 C",
         "liquid-liquid-rating",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "0.3"}, {"plate_side/Inlet_Temp_C", ""},
          {"shell_side/Flow_Rate_kg_s", "2.99"}, {"shell_side/Outlet_Temp_C", ""}},
         {103},
         {{{"shell_side/Outlet_Temp_C", "18.5"}},
          {{"shell_side/Outlet_Temp_C", "18.5"}, {"general/Capacity_kw", "-5"}},
          {{"shell_side/Outlet_Temp_C", "1E400"}}}},
        {"liquid/liquid without a plate count, both inlets and flows", "liquid-liquid-rating",
         {{"plate_side/Number_of_plates", ""}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "2.98"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Flow_Rate_kg_s", "2.99"}, {"shell_side/Outlet_Temp_C", ""}},
         {103},
         {{{"plate_side/Outlet_Temp_C", "1E400"}},
          {{"plate_side/Outlet_Temp_C", "79.99"}, {"shell_side/Outlet_Temp_C", "79.98"}},
          {{"shell_side/Outlet_Temp_C", "15"}}}},
        {"liquid/gas 4KK-214 at size 9: gas 0.55 kg/s leaving at 60 C, water from 20 C", "liquid-gas-rating",
         {{"general/Size", "9"}, {"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", ".55"},
          {"shell_side/Inlet_Temp_C", ""}},
         {103},
         {{{"plate_side/Outlet_Temp_C", "15.4"}}, {{"plate_side/Outlet_Temp_C", "15.4"}, {"general/Capacity_kw", "50"}}}},
        {"evaporator 4KK-76 with 20 vapour outlets left to the program, 15 kg/s from 12 C", "evaporator-rating",
         {{"plate_side/Number_of_plates", "76"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "15"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Number_of_outlets", "20"}},
         {103},
         {{{"plate_side/Outlet_Temp_C", "2.1"}},
          {{"plate_side/Outlet_Temp_C", "13"}},
          {{"plate_side/Outlet_Temp_C", "2.1"}, {"shell_side/Flow_Rate_kg_s", "0"}}}},
        {"condenser 4KK-70 with 20 vapour inlets, 100 kg/s from 25 C condensing at 35 C", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "100"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Number_of_inlets", "20"}},
         {103},
         {{{"plate_side/Outlet_Temp_C", "35"}},
          {{"plate_side/Outlet_Temp_C", "20"}},
          {{"plate_side/Outlet_Temp_C", "34.9"}, {"general/Capacity_kw", "1E400"}}}},
        // Refused for what it works from (a negative fouling factor): 104 stands, and no 105 joins it.
        {"condenser 4KK-70 refused for a negative fouling factor", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "14.35"},
          {"plate_side/Outlet_Temp_C", ""}, {"general/Fouling_factor_m2K_W", "-0.0001"}},
         {103, 104},
         {{{"plate_side/Outlet_Temp_C", "35"}}, {{"plate_side/Outlet_Temp_C", "20"}}}},
        // A plate inlet beyond a double is the end it works from, refused; the outlet is set aside.
        {"condenser 4KK-70 refused for a plate inlet of 1E400", "condenser-rating",
         {{"shell_side/CondTemp_C", "35"}, {"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "14.35"},
          {"plate_side/Inlet_Temp_C", "1E400"}, {"plate_side/Outlet_Temp_C", ""}},
         {103, 104},
         {{{"plate_side/Outlet_Temp_C", "35"}}, {{"plate_side/Outlet_Temp_C", "34.9"}}}},
    };
    for (const auto& c : cases) {
        const TransferOutput without = RunDuty(Changed(GoldenInput(c.stored), c.rating));
        ASSERT_EQ(without.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << without.text;
        EXPECT_EQ(without.errors, c.errors) << c.what << "\n" << without.text;
        for (const Changes& leftIn : c.leftIn) {
            Changes changes = c.rating;
            std::string what = c.what;
            for (const auto& [key, value] : leftIn) {
                changes[key] = value;
                what += ", " + key + " " + value;
            }
            const TransferOutput with = RunDuty(Changed(GoldenInput(c.stored), changes));
            EXPECT_EQ(with.errors, without.errors) << what << " left in\n" << with.text;
            std::map<std::string, std::string> others = with.values;
            for (const auto& [key, value] : leftIn) {
                EXPECT_EQ(with.Text(key), value) << what << " left in: given back as written\n" << with.text;
                others.erase(key);
            }
            std::map<std::string, std::string> expected = without.values;
            for (const auto& [key, value] : leftIn) expected.erase(key);
            EXPECT_EQ(others, expected) << what << " left in\n" << with.text;
        }
    }
}

// Capacity ratings of designed condenser and evaporator units of one, two and three plate passes
// at plate flows from a thousandth to a thousand times the design's: each has a result (at the
// lowest flows the pinch, the plate stream leaving 0.1 K short of saturation), never carrying
// more than the plate stream can take up or give up to the saturation temperature. Work is
// counted: two duties, three pass counts, nine flows.
TEST(RatingCases, CapacityRatingsOfDesignedUnitsAnswerAtEveryPlateFlow) {
    struct Duty {
        const char* stored;
        const char* saturation;
    };
    const Duty duties[] = {{"condenser-design", "shell_side/CondTemp_C"}, {"evaporator-design", "shell_side/EvapTemp_C"}};
    const double factors[] = {0.001, 0.01, 0.1, 0.5, 1, 2, 10, 100, 1000};
    for (const auto& duty : duties) {
        for (const char* passes : {"1", "2", "3"}) {
            const TransferOutput design =
                RunDuty(Changed(GoldenInput(duty.stored),
                                {{"plate_side/Number_of_passes", passes}, {"plate_side/Max_Press_drop_kPa", "100"}}));
            ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << design.text;
            const double designFlow = design.Number("plate_side/Flow_Rate_kg_s");
            for (const double factor : factors) {
                const double flow = designFlow * factor;
                const TransferOutput o = RunDuty(Changed(
                    GoldenInput(duty.stored),
                    {{"general/Operation", "2"},
                     {"plate_side/Number_of_passes", passes},
                     {"plate_side/Number_of_plates", design.Text("plate_side/Number_of_plates")},
                     {"plate_side/Flow_Rate_kg_s", std::to_string(flow)},
                     {"general/Capacity_kw", ""},
                     {"plate_side/Outlet_Temp_C", ""}}));
                const std::string what = std::string(duty.stored) + ", " + passes + " passes, flow x" +
                                         std::to_string(factor) + "\n" + o.text;
                ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what;
                EXPECT_FALSE(o.HasError(103)) << what;
                const double inlet = o.Number("plate_side/Inlet_Temp_C");
                const double most = flow * o.Number("plate_side/Spec_Heat_J_kgK") *
                                    std::fabs(o.Number(duty.saturation) - inlet) / 1000;
                EXPECT_LE(o.Number("general/Capacity_kw"), most + CapacityHalfUnitKw(o)) << what;
            }
        }
    }
}

// Ratings of designed liquid/liquid and liquid/gas units of one, two and three plate passes with
// both inlets and both flows given, at flows from a thousandth to a thousand times the design's
// (both flows, or one of them): two streams entering at different temperatures always exchange
// some heat in a unit, so each has a result, and no more than the smaller stream can carry
// between the inlets. Work is counted: two duties, three pass counts, seven factors, three ways.
TEST(RatingCases, LiquidRatingsOfDesignedUnitsAnswerAtEveryFlow) {
    const double factors[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000};
    for (const char* stored : {"liquid-liquid-design", "liquid-gas-design"}) {
        for (const char* passes : {"1", "2", "3"}) {
            const TransferOutput design = RunDuty(Changed(
                GoldenInput(stored), {{"plate_side/Number_of_passes", passes},
                                      {"plate_side/Max_Press_drop_kPa", "200"},
                                      {"shell_side/Max_Press_drop_kPa", "50"}}));
            ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << design.text;
            const double plateFlow = design.Number("plate_side/Flow_Rate_kg_s");
            const double shellFlow = design.Number("shell_side/Flow_Rate_kg_s");
            for (const double factor : factors) {
                for (const auto& [plateFactor, shellFactor] :
                     {std::pair{factor, factor}, std::pair{factor, 1.0}, std::pair{1.0, factor}}) {
                    const double mp = plateFlow * plateFactor, ms = shellFlow * shellFactor;
                    const TransferOutput o = RunDuty(
                        Changed(GoldenInput(stored), {{"general/Operation", "2"},
                                                      {"plate_side/Number_of_passes", passes},
                                                      {"plate_side/Number_of_plates", design.Text("plate_side/Number_of_plates")},
                                                      {"plate_side/Flow_Rate_kg_s", std::to_string(mp)},
                                                      {"shell_side/Flow_Rate_kg_s", std::to_string(ms)},
                                                      {"general/Capacity_kw", ""},
                                                      {"plate_side/Outlet_Temp_C", ""},
                                                      {"shell_side/Outlet_Temp_C", ""}}));
                    const std::string what = std::string(stored) + ", " + passes + " passes, flows x" +
                                             std::to_string(plateFactor) + " and x" + std::to_string(shellFactor) +
                                             "\n" + o.text;
                    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what;
                    EXPECT_FALSE(o.HasError(103)) << what;
                    const double spread =
                        std::fabs(o.Number("plate_side/Inlet_Temp_C") - o.Number("shell_side/Inlet_Temp_C"));
                    const double most = std::min(mp * o.Number("plate_side/Spec_Heat_J_kgK"),
                                                 ms * o.Number("shell_side/Spec_Heat_J_kgK")) *
                                        spread / 1000;
                    EXPECT_LE(o.Number("general/Capacity_kw"), most * (1 + 1e-9) + CapacityHalfUnitKw(o)) << what;
                }
            }
        }
    }
}

// The heat balance takes the vapour inlet the condenser computes with: a design given a vapour
// 100 K or more above condensing and a refrigerant flow in place of the capacity answers as the
// one given the vapour at that cap.
TEST(RatingCases, TheHeatBalanceTakesTheVapourAtItsCap) {
    const Changes byFlow = {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", "0.21"}};
    Changes capped = byFlow;
    capped["shell_side/T_vapor_IN_condenser_C"] = "135";
    const TransferOutput atTheCap = RunDuty(Changed(GoldenInput("condenser-design"), capped));
    ASSERT_GT(atTheCap.Number("plate_side/Number_of_plates"), 0) << atTheCap.text;
    for (const char* vapour : {"156", "190"}) {
        Changes hotter = byFlow;
        hotter["shell_side/T_vapor_IN_condenser_C"] = vapour;
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-design"), hotter));
        EXPECT_EQ(o.text, atTheCap.text) << vapour;
    }
}

// A condensing-temperature rating searches no higher than the refrigerant's table holds, also
// where the vapour enters hotter: 1200 kW on the stored 70 plates would need ammonia condensing
// above 80 °C, the top of its table.
TEST(RatingCases, ACondensingTemperatureRatingSearchesWithinTheTable) {
    const TransferOutput within = RunDuty(Changed(GoldenInput("condenser-rating"),
                                                  {{"general/Capacity_kw", "1100"},
                                                   {"shell_side/T_vapor_IN_condenser_C", "190"}}));
    ASSERT_GT(within.Number("plate_side/Number_of_plates"), 0) << within.text;
    EXPECT_LE(within.Number("shell_side/CondTemp_C"), 80) << within.text;
    const TransferOutput beyond = RunDuty(Changed(GoldenInput("condenser-rating"),
                                                  {{"general/Capacity_kw", "1200"},
                                                   {"shell_side/T_vapor_IN_condenser_C", "190"}}));
    EXPECT_EQ(beyond.Text("plate_side/Number_of_plates"), "0") << beyond.text;
    EXPECT_TRUE(beyond.HasError(103)) << beyond.text;
}

// A saturation-temperature rating's answer given back to a capacity rating (its temperature and
// plate flow, the plate inlet) carries the duty it was rated for, within what the printed
// temperature (half a hundredth of a kelvin) and flow (half a hundredth of a kg/s) move it.
TEST(RatingCases, ATemperatureRatingsAnswerGivenBackToACapacityRatingCarriesItsDuty) {
    struct Case {
        const char* stored;
        const char* saturation;
        Changes temperatureRating;
        double duty;  // kW
    };
    const Case cases[] = {
        {"condenser-rating", "shell_side/CondTemp_C", {}, 300},
        {"condenser-rating", "shell_side/CondTemp_C", {{"general/Capacity_kw", "700"}}, 700},
        {"evaporator-rating", "shell_side/EvapTemp_C", {{"shell_side/EvapTemp_C", ""}}, 200},
        {"evaporator-rating", "shell_side/EvapTemp_C", {{"shell_side/EvapTemp_C", ""}, {"general/Capacity_kw", "1500"}},
         1500},
    };
    for (const auto& c : cases) {
        const TransferOutput rated = RunDuty(Changed(GoldenInput(c.stored), c.temperatureRating));
        ASSERT_GT(rated.Number("plate_side/Number_of_plates"), 0) << rated.text;
        const TransferOutput back = RunDuty(Changed(
            GoldenInput(c.stored), {{c.saturation, rated.Text(c.saturation)},
                                   {"plate_side/Flow_Rate_kg_s", rated.Text("plate_side/Flow_Rate_kg_s")},
                                   {"general/Capacity_kw", ""},
                                   {"plate_side/Outlet_Temp_C", ""}}));
        ASSERT_GT(back.Number("plate_side/Number_of_plates"), 0) << back.text;
        // Some 60 kW per kelvin of the saturation temperature and 0.04 % of the flow's rounding for
        // the condenser, some 40 kW per kelvin for the evaporator at 1500 kW: within 0.3 %.
        EXPECT_NEAR(back.Number("general/Capacity_kw"), c.duty, CapacityHalfUnitKw(back) + 0.003 * c.duty)
            << c.stored << "\n" << back.text;
    }
}

// A saturation-temperature rating whose range is one temperature: the plate outlet 0.1 K from the
// end of the refrigerant's table (or from the vapour inlet), within rounding on either side. It
// is rated at that temperature and states it as its neighbour states it, whose outlet lies a
// thousandth of a kelvin farther from the end (or whose vapour enters a thousandth warmer): the
// pinch, with error 105. 4KK-200/1/1 for 5 kW: ammonia's table from −50 °C with brine
// −44.9 → −49.9 °C, R404A's from −60 °C with brine to −59.9 °C, ammonia's table to 80 °C with
// cooling water 74.9 → 79.9 °C, and water 25 → 30 °C condensing ammonia entering at 30.1 °C.
TEST(RatingCases, ARangeOfOneTemperatureIsRatedThereAsItsNeighbour) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* key;       // the temperature stated
        const char* neighbourKey;
        const char* neighbourValue;
        const char* expected;
    };
    const Changes evaporator = {{"general/Capacity_kw", "5"}, {"plate_side/Number_of_plates", "200"},
                                {"shell_side/EvapTemp_C", ""}};
    const Changes condenser = {{"general/Capacity_kw", "5"}, {"plate_side/Number_of_plates", "200"},
                               {"shell_side/T_subcooled_condenser_C", ""}};
    const auto with = [](Changes base, const Changes& more) {
        for (const auto& [key, value] : more) base[key] = value;
        return base;
    };
    const Case cases[] = {
        {"ammonia evaporating beside brine leaving at -49.9 °C", "evaporator-rating",
         with(evaporator, {{"plate_side/Inlet_Temp_C", "-44.9"}, {"plate_side/Outlet_Temp_C", "-49.9"}}),
         "shell_side/EvapTemp_C", "plate_side/Outlet_Temp_C", "-49.899", "-50"},
        {"the brine a unit of the last place colder", "evaporator-rating",
         with(evaporator, {{"plate_side/Inlet_Temp_C", "-44.9"}, {"plate_side/Outlet_Temp_C", "-49.900000000000006"}}),
         "shell_side/EvapTemp_C", "plate_side/Outlet_Temp_C", "-49.899", "-50"},
        {"R404A evaporating beside brine leaving at -59.9 °C", "evaporator-rating",
         with(evaporator, {{"shell_side/Medium_no", "6"}, {"plate_side/Inlet_Temp_C", "-54.9"},
                           {"plate_side/Outlet_Temp_C", "-59.9"}}),
         "shell_side/EvapTemp_C", "plate_side/Outlet_Temp_C", "-59.899", "-60"},
        {"the variant evaporator, three passes", "evaporator-rating",
         with(evaporator, {{"general/Application", "31"}, {"plate_side/Number_of_passes", "3"},
                           {"plate_side/Inlet_Temp_C", "-44.9"}, {"plate_side/Outlet_Temp_C", "-49.9"}}),
         "shell_side/EvapTemp_C", "plate_side/Outlet_Temp_C", "-49.899", "-50"},
        {"ammonia condensing beside water leaving at 79.9 °C", "condenser-rating",
         with(condenser, {{"plate_side/Inlet_Temp_C", "74.9"}, {"plate_side/Outlet_Temp_C", "79.9"},
                          {"shell_side/T_vapor_IN_condenser_C", ""}}),
         "shell_side/CondTemp_C", "plate_side/Outlet_Temp_C", "79.899", "80"},
        {"the water a unit of the last place warmer", "condenser-rating",
         with(condenser, {{"plate_side/Inlet_Temp_C", "74.9"}, {"plate_side/Outlet_Temp_C", "79.90000000000001"},
                          {"shell_side/T_vapor_IN_condenser_C", ""}}),
         "shell_side/CondTemp_C", "plate_side/Outlet_Temp_C", "79.899", "80"},
        {"the water eight units of the last place warmer", "condenser-rating",
         with(condenser, {{"plate_side/Inlet_Temp_C", "74.9"}, {"plate_side/Outlet_Temp_C", "79.90000000000012"},
                          {"shell_side/T_vapor_IN_condenser_C", ""}}),
         "shell_side/CondTemp_C", "plate_side/Outlet_Temp_C", "79.899", "80"},
        {"the water 0.9 microkelvin warmer", "condenser-rating",
         with(condenser, {{"plate_side/Inlet_Temp_C", "74.9"}, {"plate_side/Outlet_Temp_C", "79.9000009"},
                          {"shell_side/T_vapor_IN_condenser_C", ""}}),
         "shell_side/CondTemp_C", "plate_side/Outlet_Temp_C", "79.899", "80"},
        {"ammonia entering at 30.1 °C beside water leaving at 30 °C", "condenser-rating",
         with(condenser, {{"plate_side/Inlet_Temp_C", "25"}, {"plate_side/Outlet_Temp_C", "30"},
                          {"shell_side/T_vapor_IN_condenser_C", "30.1"}}),
         "shell_side/CondTemp_C", "shell_side/T_vapor_IN_condenser_C", "30.101", "30.1"},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), c.changes));
        Changes farther = c.changes;
        farther[c.neighbourKey] = c.neighbourValue;
        const TransferOutput neighbour = RunDuty(Changed(GoldenInput(c.stored), farther));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        ASSERT_GT(neighbour.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << neighbour.text;
        EXPECT_EQ(o.Text(c.key), c.expected) << c.what;
        EXPECT_EQ(neighbour.Text(c.key), c.expected) << c.what << ", the neighbour";
        EXPECT_EQ(o.errors, std::vector<int>{105}) << c.what << "\n" << o.text;
        EXPECT_EQ(o.errors, neighbour.errors) << c.what;
    }
}

// A range of one temperature at a vapour inlet off the hundredths is stated at that temperature,
// never above the vapour: R404A entering at 0.0999999999999999 °C beside water leaving at 0 °C
// condenses there, and the answer, given back whole, is accepted and rated the same. The nearest
// hundredth, 0.1 °C, would state the vapour below its condensing temperature, which is refused.
TEST(RatingCases, ARangeOfOneTemperatureAtTheVapourInletIsStatedThere) {
    const Changes changes = {{"general/Capacity_kw", "1"},           {"plate_side/Number_of_plates", "60"},
                             {"plate_side/Inlet_Temp_C", "-5"},      {"plate_side/Outlet_Temp_C", "0"},
                             {"shell_side/Medium_no", "6"},          {"shell_side/T_subcooled_condenser_C", ""},
                             {"shell_side/T_vapor_IN_condenser_C", "0.0999999999999999"}};
    const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), changes));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_EQ(o.Text("shell_side/CondTemp_C"), ".0999999999999999") << o.text;
    EXPECT_EQ(o.Text("shell_side/T_vapor_IN_condenser_C"), ".0999999999999999") << o.text;
    const TransferOutput back = RunDuty(ElementsOf(o.text));
    EXPECT_FALSE(back.HasError(104)) << back.text;
    EXPECT_EQ(back.Text("general/KVDX_Type"), o.Text("general/KVDX_Type")) << back.text;
    EXPECT_EQ(back.Text("shell_side/CondTemp_C"), ".0999999999999999") << back.text;
}

// An evaporating-temperature rating without a result gives the host its own values back: a
// superheat it left out stays out, also where an evaporating temperature above the plate inlet,
// left in, is set aside. With a result the answer states 0, as every evaporator answer does.
TEST(RatingCases, ASuperheatLeftOutStaysOutOfAnEvaporatingTemperatureRatingWithoutAResult) {
    for (const char* evapTemp : {"", "50"}) {
        const TransferOutput none = RunDuty(Changed(GoldenInput("evaporator-rating"),
                                                    {{"shell_side/EvapTemp_C", evapTemp},
                                                     {"shell_side/evaporator_superheat_K", ""},
                                                     {"general/Capacity_kw", "20000"}}));
        EXPECT_EQ(none.errors, std::vector<int>{103}) << evapTemp << "\n" << none.text;
        EXPECT_FALSE(none.Has("shell_side/evaporator_superheat_K")) << evapTemp << "\n" << none.text;
        const TransferOutput result = RunDuty(Changed(GoldenInput("evaporator-rating"),
                                                      {{"shell_side/EvapTemp_C", evapTemp},
                                                       {"shell_side/evaporator_superheat_K", ""}}));
        ASSERT_GT(result.Number("plate_side/Number_of_plates"), 0) << evapTemp << "\n" << result.text;
        EXPECT_EQ(result.Text("shell_side/evaporator_superheat_K"), "0") << evapTemp;
    }
}

}  // namespace dravomant::testing

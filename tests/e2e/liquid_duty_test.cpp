// End-to-end runs of the liquid/liquid duty (Application 1): a design, a two-pass design, a
// rating and an automatic selection on transfer folders, checked against hand calculations and
// against the identities every result must satisfy, and the runs that give no result.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "duties/common/stated_values.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// Hot water 80 → 60 °C on the plate side, cooling water 20 → 40 °C on the shell side, 250 kW,
// size 3, plate type 1, 20 kPa allowed on each side, DN 50 shell nozzles.
std::vector<Element> WaterDuty(const Changes& changes = {}) {
    return Changed(
        {
            {"general", "Application", "1"},
            {"general", "Operation", "0"},
            {"general", "Capacity_kw", "250"},
            {"general", "Size", "3"},
            {"general", "Hot_side", "1"},
            {"general", "Fouling_factor_m2K_W", "0"},
            {"plate_side", "Plate_type", "1"},
            {"plate_side", "Number_of_passes", "1"},
            {"plate_side", "Max_Press_drop_kPa", "20"},
            {"plate_side", "Inlet_Temp_C", "80"},
            {"plate_side", "Outlet_Temp_C", "60"},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.000355"},
            {"plate_side", "Density_kg_m3", "977.8"},
            {"plate_side", "Spec_Heat_J_kgK", "4190"},
            {"plate_side", "Conduct_W_mK", "0.663"},
            {"shell_side", "Number_of_passes", "1"},
            {"shell_side", "Max_Press_drop_kPa", "20"},
            {"shell_side", "Inlet_Temp_C", "20"},
            {"shell_side", "Outlet_Temp_C", "40"},
            {"shell_side", "Dyn_viscosity_kg_ms", "0.000798"},
            {"shell_side", "Density_kg_m3", "995.7"},
            {"shell_side", "Spec_Heat_J_kgK", "4180"},
            {"shell_side", "Conduct_W_mK", "0.615"},
            {"shell_side", "Medium_no", "4"},
            {"shell_side", "DN_inlet", "50"},
            {"shell_side", "DN_outlet", "50"},
        },
        changes);
}

constexpr double kAreaPerPlateSize3 = 0.07648;  // m²

// What every liquid/liquid result must satisfy, whatever the correlations give.
void ExpectResultIdentities(const TransferOutput& o, double areaPerPlate) {
    const double plates = o.Number("plate_side/Number_of_plates");
    ASSERT_GT(plates, 0) << o.text;
    const double platePasses = o.Number("plate_side/Number_of_passes");
    const double shellPasses = o.Number("shell_side/Number_of_passes");
    // Every pass of either side takes the same number of plates.
    EXPECT_EQ(std::fmod(plates, 2 * std::max(platePasses, shellPasses)), 0) << o.text;
    // Area of the plates that carry heat: two end plates per plate pass do not.
    const double area = (plates - 2 * platePasses) * areaPerPlate;
    EXPECT_DOUBLE_EQ(o.Number("general/Heat_Transfer_Area_m2"), std::round(area * 10) / 10);
    // Q = K · A · ΔTm, within the rounding of the reported area (0.05 m²), K (0.5), ΔTm (0.05 K)
    // and Q.
    const double lmtd = o.Number("general/Logaritmic_Mean_T_K");
    const double k = o.Number("general/K-Value_W_m2K");
    const double reportedArea = o.Number("general/Heat_Transfer_Area_m2");
    const double q = 1000 * o.Number("general/Capacity_kw");
    const double tolerance = k * lmtd * 0.05 + reportedArea * lmtd * 0.5 + k * reportedArea * 0.05 +
                             StatedCapacityHalfUnitW(DutyKind::Liquid, q);
    EXPECT_NEAR(lmtd * reportedArea * k, q, tolerance) << o.text;
    // Nozzle flows: the mass flow over the density, the whole shell flow through each nozzle.
    EXPECT_NEAR(o.Number("plate_side/Inlet_nozzle_flow_m3_s"),
                o.Number("plate_side/Flow_Rate_kg_s") / o.Number("plate_side/Density_kg_m3"), 5e-7);
    const double shellNozzleFlow = o.Number("shell_side/Flow_Rate_kg_s") / o.Number("shell_side/Density_kg_m3");
    EXPECT_NEAR(o.Number("shell_side/Inlet_nozzle_flow_m3_s"), shellNozzleFlow, 5e-7);
    EXPECT_NEAR(o.Number("shell_side/Outlet_nozzle_flow_m3_s"), shellNozzleFlow, 5e-7);
    // The designation repeats size, pattern, plates and passes.
    static const std::map<std::string, std::string> kLetters = {{"1", "KK"}, {"2", "TT"}, {"3", "KZ"}, {"4", "TZ"}};
    const std::string designation = o.Text("general/Size") + kLetters.at(o.Text("plate_side/Plate_type")) + "-" +
                                     o.Text("plate_side/Number_of_plates") + "/" +
                                     o.Text("plate_side/Number_of_passes") + "/" +
                                     o.Text("shell_side/Number_of_passes");
    EXPECT_EQ(o.Text("general/KVDX_Type"), designation);
    EXPECT_GE(o.Number("general/Extra_capacity"), 0);
    EXPECT_GE(o.Number("general/Actual_Fouling_factor_m2K_W"), 0);
}

TEST(LiquidDuty, DesignCarriesTheDutyByHand) {
    const TransferOutput o = RunDuty(WaterDuty());
    ExpectResultIdentities(o, kAreaPerPlateSize3);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    // Counter flow with equal end differences of 40 K: ΔTm = 40 K.
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "40");
    EXPECT_EQ(o.Text("general/Capacity_kw"), "250");
    // The flows that carry 250 kW over 20 K: 250000/(4190·20) and 250000/(4180·20).
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "2.98");
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), "2.99");
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), "50") << "plate nozzle of size 3";
    EXPECT_LE(o.Number("plate_side/Press_drop_kPa"), 20);
    EXPECT_LE(o.Number("shell_side/Press_drop_kPa"), 20);
    // K is what the duty asks of the area: 250000 / (40 · (N − 2) · 0.07648).
    const double plates = o.Number("plate_side/Number_of_plates");
    EXPECT_NEAR(o.Number("general/K-Value_W_m2K"), 250000 / (40 * (plates - 2) * kAreaPerPlateSize3), 0.5);
    // The pack is at least as long as the DN 50 shell nozzles need: (60.3 + 30) / 2.83 = 31.9.
    EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), "32");
    // List price: base of size 3, 15.25 per plate, two DN 50 nozzles at 100 each.
    EXPECT_EQ(o.Number("general/List_Price"), std::nearbyint(2713 + 15.25 * plates + 200));
    // Heat from the hot water: 2.98 kg/s · 4190 · 20 K is 250 kW, within the flow's rounding.
    EXPECT_NEAR(2.98 * 4190 * 20, 250000, StatedFlowHalfUnit(2.98) * 4190 * 20);
}

TEST(LiquidDuty, TwoPlatePassesCorrectTheMeanTemperatureDifference) {
    const TransferOutput o =
        RunDuty(WaterDuty({{"plate_side/Number_of_passes", "2"}, {"plate_side/End_Plate_No", "1"}}));
    ExpectResultIdentities(o, kAreaPerPlateSize3);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    // One shell pass against two plate passes: R = 1, P = 20/60, F = √2·(P/(1−P)) /
    // ln((2 − P(2 − √2))/(2 − P(2 + √2))) = 0.7071/0.7390 = 0.9568, so ΔTm = 40 · 0.9568 = 38.3 K.
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "38.3");
    EXPECT_EQ(std::fmod(o.Number("plate_side/Number_of_plates"), 4), 0);
    EXPECT_EQ(o.Text("plate_side/End_Plate_No"), "2") << "two plate passes are connected as Z, whatever the input said";
}

// A single plate pass beside two shell passes is connected as the plate side's own pass count and
// End_Plate_No say: left out, both nozzles on one end plate (1); given 2, one on each, with the
// higher drop of that connection. A connection formed from the shell side's two passes would be
// the second for both. The example designed with two shell passes, and the stored rating's
// 3KK-36 rated with two shell passes.
TEST(LiquidDuty, OnePlatePassBesideTwoShellPassesIsConnectedByItsOwnEndPlate) {
    struct Case {
        const char* what;
        std::vector<Element> input;
        const char* designation;
        const char* endPlate;
        const char* plateDrop;  // kPa
    };
    const Changes twoShellPasses = {{"shell_side/Number_of_passes", "2"}};
    const Changes twoShellPassesEndPlate2 = {{"shell_side/Number_of_passes", "2"}, {"plate_side/End_Plate_No", "2"}};
    const Case cases[] = {
        {"design, End_Plate_No left out", WaterDuty(twoShellPasses), "3KK-112/1/2", "1", "1.92"},
        {"design, End_Plate_No 2", WaterDuty(twoShellPassesEndPlate2), "3KK-112/1/2", "2", "2.91"},
        {"rating, End_Plate_No left out", Changed(GoldenInput("liquid-liquid-rating"), twoShellPasses), "3KK-36/1/2",
         "1", "10.39"},
        {"rating, End_Plate_No 2", Changed(GoldenInput("liquid-liquid-rating"), twoShellPassesEndPlate2),
         "3KK-36/1/2", "2", "11.83"},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ExpectResultIdentities(o, kAreaPerPlateSize3);
        EXPECT_TRUE(o.errors.empty()) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), c.designation) << c.what;
        EXPECT_EQ(o.Text("plate_side/End_Plate_No"), c.endPlate) << c.what;
        EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), c.plateDrop) << c.what;
    }
}

TEST(LiquidDuty, RatingSolvesBothOutletsOfAGivenExchanger) {
    const TransferOutput o = RunDuty(WaterDuty({{"general/Operation", "2"},
                                        {"general/Capacity_kw", ""},
                                        {"plate_side/Number_of_plates", "36"},
                                        {"plate_side/Flow_Rate_kg_s", "3"},
                                        {"shell_side/Flow_Rate_kg_s", "3"},
                                        {"plate_side/Outlet_Temp_C", ""},
                                        {"shell_side/Outlet_Temp_C", ""}}));
    ExpectResultIdentities(o, kAreaPerPlateSize3);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "36");
    const double hotOut = o.Number("plate_side/Outlet_Temp_C");
    const double coldOut = o.Number("shell_side/Outlet_Temp_C");
    const double capacityW = 1000 * o.Number("general/Capacity_kw");
    // Both streams exchange the rated capacity, within half a unit of the last digit of the
    // capacity (whole kW) and of the outlet (0.01 K).
    const double capacityHalf = StatedCapacityHalfUnitW(DutyKind::Liquid, capacityW);  // W
    EXPECT_NEAR((80 - hotOut) * 3 * 4190, capacityW, capacityHalf + 3 * 4190 * StatedTemperatureHalfUnit());
    EXPECT_NEAR((coldOut - 20) * 3 * 4180, capacityW, capacityHalf + 3 * 4180 * StatedTemperatureHalfUnit());
    // The mean temperature difference is the counter-flow mean of the reported temperatures.
    const double d1 = 80 - coldOut, d2 = hotOut - 20;
    const double lmtd = std::fabs(d1 - d2) < 1e-6 ? d1 : (d1 - d2) / std::log(d1 / d2);
    EXPECT_NEAR(o.Number("general/Logaritmic_Mean_T_K"), lmtd, 0.06);
    // A rating asks for no fouling margin: the fouling left is the one given.
    EXPECT_EQ(o.Text("general/Actual_Fouling_factor_m2K_W"), "0");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "3");
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), "3");
}

// A selection states the unit its own design gives: designing the chosen size, plate pattern and
// pass counts from the same input gives the same plates, designation and nozzles, also where the
// selection settled on another size than the input's (whose shell diameter and nozzles differ).
// Each row names the unit the selection chooses: the fewest plates over every pass pair, unequal
// pass counts among them, the later candidate of a tie kept. Held to 50 kPa on the plate side and
// 5 kPa on the shell side, 3TT carries 250 kW with 44 plates both in one pass a side and in two
// plate passes against one shell pass; the selection names the two plate passes, tried later.
TEST(LiquidDuty, ASelectionNamesTheUnitItsDesignGives) {
    struct Case {
        Changes duty;
        const char* designation;  // the unit the selection names
    };
    const Case cases[] = {
        {{{"general/Size", "6"}, {"shell_side/DN_inlet", "150"}, {"shell_side/DN_outlet", "150"}}, "2KZ-124/1/1"},
        {{{"general/Size", "7"}, {"general/Capacity_kw", "900"}, {"shell_side/DN_inlet", "200"},
          {"shell_side/DN_outlet", "200"}},
         "3TT-88/1/1"},
        {{{"general/Size", "5"}, {"general/Capacity_kw", "1500"}, {"plate_side/Max_Press_drop_kPa", "40"},
          {"shell_side/Max_Press_drop_kPa", "40"}},
         "3TT-236/1/1"},
        {{{"general/Size", "2"}, {"general/Capacity_kw", "1200"}, {"shell_side/Outlet_Temp_C", "55"},
          {"shell_side/DN_inlet", "300"}},
         "3TT-278/1/1"},
        {{{"general/Size", "3"}, {"general/Capacity_kw", "60"}, {"plate_side/Outlet_Temp_C", "30"},
          {"shell_side/Outlet_Temp_C", "70"}},
         "3KK-70/5/5"},
        {{{"general/Size", "3"}, {"plate_side/Max_Press_drop_kPa", "50"}, {"shell_side/Max_Press_drop_kPa", "5"}},
         "3TT-44/2/1"},
    };
    int movedOff = 0;
    for (const Case& c : cases) {
        const Changes& duty = c.duty;
        Changes selection = duty;
        selection["general/Operation"] = "1";
        const TransferOutput s = RunDuty(WaterDuty(selection));
        ASSERT_GT(s.Number("plate_side/Number_of_plates"), 0) << s.text;
        EXPECT_EQ(s.Text("general/KVDX_Type"), c.designation) << s.text;
        if (s.Text("general/Size") != duty.at("general/Size")) ++movedOff;
        Changes design = duty;
        design["general/Operation"] = "0";
        for (const char* key : {"general/Size", "plate_side/Plate_type", "plate_side/Number_of_passes",
                                "shell_side/Number_of_passes"}) {
            design[key] = s.Text(key);
        }
        const TransferOutput d = RunDuty(WaterDuty(design));
        for (const char* key : {"plate_side/Number_of_plates", "general/KVDX_Type", "general/Heat_Transfer_Area_m2",
                                "plate_side/DN_inlet", "shell_side/DN_inlet", "shell_side/DN_outlet",
                                "plate_side/Press_drop_kPa", "shell_side/Press_drop_kPa"}) {
            EXPECT_EQ(s.Text(key), d.Text(key)) << key << "\n--- selection ---\n" << s.text << "--- design ---\n" << d.text;
        }
    }
    EXPECT_GE(movedOff, 3) << "the table must exercise selections that leave the input's size";
}

TEST(LiquidDuty, AutomaticSelectionFromTheSmallestSize) {
    const TransferOutput o = RunDuty(WaterDuty({{"general/Operation", "1"}, {"general/Size", "7"}}));
    const double size = o.Number("general/Size");
    EXPECT_LT(size, 7) << "a smaller size carries 250 kW";
    ExpectResultIdentities(o, AreaPerPlate(size));
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(size, 2);
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), "25") << "the plate nozzle of the chosen size";
    EXPECT_LE(o.Number("general/Logaritmic_Mean_T_K"), 40) << "the correction factor is at most 1";
}

TEST(LiquidDuty, NoResultIsError103WithZeroPlates) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        std::vector<int> errors;
    };
    const std::vector<Case> cases = {
        {"no plate count keeps a pressure drop this small", {{"plate_side/Max_Press_drop_kPa", "0.01"}}, {103}},
        {"a rating whose hot inlet is below the cold inlet",
         {{"general/Operation", "2"}, {"general/Capacity_kw", ""}, {"plate_side/Number_of_plates", "36"},
          {"plate_side/Flow_Rate_kg_s", "3"}, {"shell_side/Flow_Rate_kg_s", "3"}, {"plate_side/Inlet_Temp_C", "15"},
          {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}},
         {103, 104}},
        {"a negative capacity", {{"general/Capacity_kw", "-250"}}, {103, 104}},
        {"a fractional pass count", {{"shell_side/Number_of_passes", "1.5"}}, {103, 104}},
        {"a density of 0", {{"shell_side/Density_kg_m3", "0"}}, {103, 104}},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(WaterDuty(c.changes));
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/List_Price"), "0") << c.what;
        EXPECT_EQ(o.errors, c.errors) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type").find("KK-0/"), 1u) << c.what;
    }
}

TEST(LiquidDuty, AMissingCapacityTheBalanceCannotCompleteIsRefused) {
    const TransferOutput o = RunDuty(WaterDuty({{"general/Capacity_kw", ""}}));
    EXPECT_FALSE(o.Has("general/Capacity_kw")) << o.text;
    EXPECT_EQ(o.errors, (std::vector<int>{103, 104}));
}

// The approach test (error 105) takes every temperature an answer states, absolute zero among
// them: cooling water entering at −273.15 °C and leaving 0.01 K below the hot inlet.
TEST(LiquidDuty, AnOutletCloseToTheOtherInletIsReportedFromAnInletAtAbsoluteZero) {
    const TransferOutput o =
        RunDuty(WaterDuty({{"shell_side/Inlet_Temp_C", "-273.15"}, {"shell_side/Outlet_Temp_C", "79.99"}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_TRUE(o.HasError(105)) << o.text;
}

TEST(LiquidDuty, TheListPriceOfSize14FailsButTheChecksRun) {
    // Plate outlet 21.5 °C: 58.5 K of the 60 K between the inlets, too close an approach. The
    // 20 plates found are fewer than the 35 that the DN 50 shell nozzles need at size 14 (102).
    const TransferOutput o = RunDuty(WaterDuty({{"general/Size", "14"}, {"plate_side/Outlet_Temp_C", "21.5"}}));
    EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_FALSE(o.Has("general/List_Price"));
    EXPECT_EQ(o.errors, (std::vector<int>{101, 102, 105})) << o.text;
}

TEST(LiquidDuty, TheExampleFolderGivesADesign) {
    TransferFolder t;
    const std::string example = std::string(DRAVOMANT_SOURCE_DIR) + "/examples/liquid-liquid-design/TransIN.xml";
    t.WriteInput(TransferFolder::ReadFile(example));
    ASSERT_EQ(t.Run(), 0);
    const std::string out = t.Output();
    EXPECT_EQ(out.find("<Errors>"), std::string::npos) << out;
    EXPECT_EQ(out.find("<Number_of_plates>0<"), std::string::npos) << out;
    EXPECT_NE(out.find("<KVDX_Type>3KK-"), std::string::npos) << out;
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// A design states a unit that passes its own test at the flows it states: where the plate-side
// drop barely changes with the count, the count the search found and the count raised to the pass
// multiple lie on either side of the limit, and the raised count must meet the limit in turn.
// 1 MW over three passes a side at size 7, the streams given whole, under plate-side limits from
// 8 to 19 kPa: every design states a drop within its limit (the answer checker holds each answer
// to it, rule 16), and most have a result.
TEST(LiquidDuty, ADesignStatesNoDropAboveItsLimit) {
    int results = 0, runs = 0;
    for (int milli = 8000; milli <= 19000; milli += 37) {
        const std::string limit = std::to_string(milli / 1000) + "." + std::to_string(1000 + milli % 1000).substr(1);
        const TransferOutput o = RunDuty(WaterDuty({{"general/Size", "7"},
                                                    {"general/Capacity_kw", ""},
                                                    {"plate_side/Number_of_passes", "3"},
                                                    {"shell_side/Number_of_passes", "3"},
                                                    {"plate_side/Flow_Rate_kg_s", "11.93"},
                                                    {"shell_side/Flow_Rate_kg_s", "11.96"},
                                                    {"plate_side/Max_Press_drop_kPa", limit},
                                                    {"shell_side/Max_Press_drop_kPa", ""}}));
        ++runs;
        if (o.Number("plate_side/Number_of_plates") > 0) {
            ++results;
            EXPECT_LE(o.Number("plate_side/Press_drop_kPa"), std::stod(limit) + 0.005) << o.text;
        }
    }
    EXPECT_GT(results, runs / 2);
}

}  // namespace
}  // namespace dravomant::testing

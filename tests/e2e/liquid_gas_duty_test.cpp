// End-to-end runs of the liquid/gas duty (Application 4): designs of air and flue gas against
// water, ratings of a designed exchanger, and the runs that compute nothing or give no result,
// checked against hand calculations and the identities every result must satisfy.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/units.h"
#include "duties/common/stated_values.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The example "liquid-gas-design": hot air 150 → 60 °C on the shell side heating 2 kg/s of water
// from 20 °C, 50 kW, size 4, plate type 1, one pass a side, DN 200 shell nozzles, 50 kPa allowed
// for the water and 2.5 kPa for the air.
std::vector<Element> AirWater(const Changes& changes = {}) {
    return Changed(
        {
            {"general", "Application", "4"},
            {"general", "Operation", "0"},
            {"general", "Capacity_kw", "50"},
            {"general", "Size", "4"},
            {"general", "Hot_side", "2"},
            {"general", "Fouling_factor_m2K_W", "0"},
            {"plate_side", "Plate_type", "1"},
            {"plate_side", "Number_of_passes", "1"},
            {"plate_side", "Max_Press_drop_kPa", "50"},
            {"plate_side", "Inlet_Temp_C", "20"},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.001"},
            {"plate_side", "Density_kg_m3", "998"},
            {"plate_side", "Spec_Heat_J_kgK", "4182"},
            {"plate_side", "Conduct_W_mK", "0.6"},
            {"plate_side", "Flow_Rate_kg_s", "2"},
            {"shell_side", "Max_Press_drop_kPa", "2.5"},
            {"shell_side", "Inlet_Temp_C", "150"},
            {"shell_side", "Outlet_Temp_C", "60"},
            {"shell_side", "Dyn_viscosity_kg_ms", "0.0000215"},
            {"shell_side", "Density_kg_m3", "0.95"},
            {"shell_side", "Spec_Heat_J_kgK", "1010"},
            {"shell_side", "Conduct_W_mK", "0.031"},
            {"shell_side", "Medium_no", "0"},
            {"shell_side", "DN_inlet", "200"},
            {"shell_side", "DN_outlet", "200"},
        },
        changes);
}

// The designed exchanger of the example (214 plates) rated with both flows and both inlets.
std::vector<Element> AirWaterRating(const Changes& changes = {}) {
    Changes all = {{"general/Operation", "2"},
                   {"general/Capacity_kw", ""},
                   {"shell_side/Outlet_Temp_C", ""},
                   {"plate_side/Number_of_plates", "214"},
                   {"shell_side/Flow_Rate_kg_s", "0.55"}};
    for (const auto& [key, value] : changes) all[key] = value;
    return AirWater(all);
}

// Flue gas 300 → 120 °C in two shell passes heating water 60 → 80 °C in two plate passes,
// 100 kW, size 5, 3 kPa allowed for the gas, DN 300 shell nozzles, a fouling allowance.
std::vector<Element> FlueGasWater() {
    return {
        {"general", "Application", "4"},
        {"general", "Operation", "0"},
        {"general", "Capacity_kw", "100"},
        {"general", "Size", "5"},
        {"general", "Hot_side", "2"},
        {"general", "Fouling_factor_m2K_W", "0.0002"},
        {"plate_side", "Plate_type", "1"},
        {"plate_side", "Number_of_passes", "2"},
        {"plate_side", "Max_Press_drop_kPa", "50"},
        {"plate_side", "Inlet_Temp_C", "60"},
        {"plate_side", "Outlet_Temp_C", "80"},
        {"plate_side", "Dyn_viscosity_kg_ms", "0.000404"},
        {"plate_side", "Density_kg_m3", "978"},
        {"plate_side", "Spec_Heat_J_kgK", "4190"},
        {"plate_side", "Conduct_W_mK", "0.66"},
        {"shell_side", "Number_of_passes", "2"},
        {"shell_side", "Max_Press_drop_kPa", "3"},
        {"shell_side", "Inlet_Temp_C", "300"},
        {"shell_side", "Outlet_Temp_C", "120"},
        {"shell_side", "Dyn_viscosity_kg_ms", "0.000025"},
        {"shell_side", "Density_kg_m3", "0.72"},
        {"shell_side", "Spec_Heat_J_kgK", "1100"},
        {"shell_side", "Conduct_W_mK", "0.04"},
        {"shell_side", "Medium_no", "0"},
        {"shell_side", "DN_inlet", "300"},
        {"shell_side", "DN_outlet", "300"},
    };
}

// Hot water 90 → 70 °C in the plates (plate type 2) heating air 10 → 50 °C, 20 kW, size 3.
std::vector<Element> WaterAir() {
    return {
        {"general", "Application", "4"},
        {"general", "Operation", "0"},
        {"general", "Capacity_kw", "20"},
        {"general", "Size", "3"},
        {"general", "Hot_side", "1"},
        {"general", "Fouling_factor_m2K_W", "0"},
        {"plate_side", "Plate_type", "2"},
        {"plate_side", "Number_of_passes", "1"},
        {"plate_side", "Max_Press_drop_kPa", "30"},
        {"plate_side", "Inlet_Temp_C", "90"},
        {"plate_side", "Outlet_Temp_C", "70"},
        {"plate_side", "Dyn_viscosity_kg_ms", "0.000355"},
        {"plate_side", "Density_kg_m3", "972"},
        {"plate_side", "Spec_Heat_J_kgK", "4197"},
        {"plate_side", "Conduct_W_mK", "0.67"},
        {"shell_side", "Number_of_passes", "1"},
        {"shell_side", "Max_Press_drop_kPa", "1.5"},
        {"shell_side", "Inlet_Temp_C", "10"},
        {"shell_side", "Outlet_Temp_C", "50"},
        {"shell_side", "Dyn_viscosity_kg_ms", "0.0000185"},
        {"shell_side", "Density_kg_m3", "1.16"},
        {"shell_side", "Spec_Heat_J_kgK", "1006"},
        {"shell_side", "Conduct_W_mK", "0.026"},
        {"shell_side", "Medium_no", "0"},
        {"shell_side", "DN_inlet", "200"},
        {"shell_side", "DN_outlet", "200"},
    };
}

constexpr double kAreaPerPlateSize3 = 0.07648;  // m²
constexpr double kAreaPerPlateSize4 = 0.1647;   // m²
constexpr double kAreaPerPlateSize5 = 0.2619;   // m²

double CounterflowMean(double hotIn, double hotOut, double coldIn, double coldOut) {
    const double a = hotIn - coldOut, b = hotOut - coldIn;
    return std::fabs(a - b) < 1e-6 ? a : (a - b) / std::log(a / b);
}

// What every liquid/gas result must satisfy, whatever the correlations give.
void ExpectResultIdentities(const TransferOutput& o, double areaPerPlate) {
    const double plates = o.Number("plate_side/Number_of_plates");
    ASSERT_GT(plates, 0) << o.text;
    const double platePasses = o.Number("plate_side/Number_of_passes");
    // Area of the plates that carry heat: two end plates per plate pass do not.
    EXPECT_NEAR(o.Number("general/Heat_Transfer_Area_m2"), (plates - 2 * platePasses) * areaPerPlate, 0.05 + 1e-9);
    // Q = K · A · ΔTm, within the rounding of the reported area (0.05 m²), K (0.5) and ΔTm (0.05 K).
    const double lmtd = o.Number("general/Logaritmic_Mean_T_K");
    const double k = o.Number("general/K-Value_W_m2K");
    const double area = o.Number("general/Heat_Transfer_Area_m2");
    const double q = 1000 * o.Number("general/Capacity_kw");
    const double tolerance = k * lmtd * 0.05 + area * lmtd * 0.5 + k * area * 0.05;
    EXPECT_NEAR(lmtd * area * k, q, tolerance) << o.text;
    // Each side's heat balance carries the capacity, within the rounding of the flow (0.005 kg/s,
    // less below 0.1 kg/s: StatedFlowHalfUnit) and of both temperatures (0.005 K each).
    for (const std::string side : {"plate_side", "shell_side"}) {
        const double flow = o.Number(side + "/Flow_Rate_kg_s");
        const double cp = o.Number(side + "/Spec_Heat_J_kgK");
        const double change = std::fabs(o.Number(side + "/Inlet_Temp_C") - o.Number(side + "/Outlet_Temp_C"));
        EXPECT_NEAR(flow * cp * change, q,
                    StatedFlowHalfUnit(flow) * cp * change + flow * cp * 2 * StatedTemperatureHalfUnit())
            << side << "\n" << o.text;
    }
    // Nozzle flows: mass flow over density, the whole gas flow through each shell nozzle.
    EXPECT_NEAR(o.Number("plate_side/Inlet_nozzle_flow_m3_s"),
                o.Number("plate_side/Flow_Rate_kg_s") / o.Number("plate_side/Density_kg_m3"), 5e-7);
    const double gasVolume = o.Number("shell_side/Flow_Rate_kg_s") / o.Number("shell_side/Density_kg_m3");
    EXPECT_NEAR(o.Number("shell_side/Inlet_nozzle_flow_m3_s"), gasVolume, 5e-7);
    EXPECT_NEAR(o.Number("shell_side/Outlet_nozzle_flow_m3_s"), gasVolume, 5e-7);
    // The designation repeats size, pattern, plates and passes.
    // Plate type 5 is a KK plate with data of its own.
    static const std::map<std::string, std::string> kLetters = {
        {"1", "KK"}, {"2", "TT"}, {"3", "KZ"}, {"4", "TZ"}, {"5", "KK"},
        {"6", ""},   {"7", ""},   {"8", ""},   {"9", ""}};
    EXPECT_EQ(o.Text("general/KVDX_Type"), o.Text("general/Size") + kLetters.at(o.Text("plate_side/Plate_type")) +
                                               "-" + o.Text("plate_side/Number_of_plates") + "/" +
                                               o.Text("plate_side/Number_of_passes") + "/" +
                                               o.Text("shell_side/Number_of_passes"));
    EXPECT_GE(o.Number("general/Extra_capacity"), 0);
    EXPECT_GE(o.Number("general/Actual_Fouling_factor_m2K_W"), 0);
}

TEST(LiquidGasDuty, TheExampleDesignsAnAirHeatedWaterExchanger) {
    TransferFolder t;
    t.WriteInput(TransferFolder::ReadFile(std::string(DRAVOMANT_SOURCE_DIR) + "/examples/liquid-gas-design/TransIN.xml"));
    ASSERT_EQ(t.Run(), 0);
    const TransferOutput o = ParseOutput(t.Output());
    EXPECT_EQ(o.Text("general/Operation"), "0");
    ExpectResultIdentities(o, kAreaPerPlateSize4);
    EXPECT_TRUE(o.errors.empty()) << o.text;

    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "214");
    EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-214/1/1");
    EXPECT_EQ(o.Text("general/Heat_Transfer_Area_m2"), "34.9");  // 212 · 0.1647
    EXPECT_EQ(o.Text("general/Capacity_kw"), "50");
    // The heat balance completes the water outlet: 20 + 50000 / (2 · 4182) = 25.98 °C.
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "25.98");
    // The flows that carry 50 kW: 50000/(4182 · 5.98) = 1.9993 and 50000/(1010 · 90) = 0.5501 kg/s.
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "2");
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), ".55");
    // One pass a side with plate type 1: the counter-flow mean (74.25 K) times its correction.
    const double counterflow = CounterflowMean(150, 60, 20, 25.98);
    EXPECT_LT(o.Number("general/Logaritmic_Mean_T_K"), counterflow);
    EXPECT_GT(o.Number("general/Logaritmic_Mean_T_K"), 0.95 * counterflow);
    // The air's pressure drop within its 2.5 kPa; the water's one decimal.
    EXPECT_LE(o.Number("shell_side/Press_drop_kPa"), 2.5);
    EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), ".2");
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), "80") << "plate nozzle of size 4";
    // 0.55 kg/s of air at 0.95 kg/m³ through each DN 200 nozzle.
    EXPECT_EQ(o.Text("shell_side/Inlet_nozzle_flow_m3_s"), ".578947");
    // The pack is at least as long as the DN 200 nozzles need: 98 plates, fewer than found.
    EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), "98");
    // List price: base of size 4, 28.63 per plate, two DN 200 nozzles at 396 each.
    EXPECT_EQ(o.Number("general/List_Price"), std::nearbyint(4016 + 28.63 * 214 + 2 * 396));
}

TEST(LiquidGasDuty, RatingFindsWhatTheDesignedExchangerDoes) {
    const TransferOutput o = RunDuty(AirWaterRating());
    ExpectResultIdentities(o, kAreaPerPlateSize4);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "214");
    // The air cools until what it gives up is what the plates transfer: 59.09 °C. With equal
    // passes the rating takes the plain counter-flow mean, so it finds a little more than the
    // design's 50 kW: 0.55 · 1010 · 90.91 = 50.50 kW, and the water 20 + 50503/8364.
    EXPECT_EQ(o.Text("shell_side/Outlet_Temp_C"), "59.09");
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "26.04");
    EXPECT_NEAR(o.Number("general/Capacity_kw"), 50.503, 0.001);
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "73.5");  // counter flow of 150/59.09 against 20/26.04
    EXPECT_EQ(o.Text("general/Heat_Transfer_Area_m2"), "34.9");
    // K carries the balance duty: 50503 / (73.5 · 34.92) = 19.7, whole half up.
    EXPECT_EQ(o.Text("general/K-Value_W_m2K"), "20");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "2");
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), ".55");
    EXPECT_LE(o.Number("shell_side/Press_drop_kPa"), 2.5);
}

// The example's 214 plates rated with a single plate pass beside two gas passes: the water's side
// is connected as its own pass count and End_Plate_No say (left out: both nozzles on one end
// plate, 0.2 kPa; given 2, one on each, 0.3 kPa), not as the gas side's two passes would connect it.
TEST(LiquidGasDuty, OnePlatePassBesideTwoGasPassesIsConnectedByItsOwnEndPlate) {
    struct Case {
        const char* endPlateGiven;  // "" leaves it out
        const char* endPlate;
        const char* plateDrop;  // kPa
    };
    for (const Case& c : {Case{"", "1", ".2"}, Case{"2", "2", ".3"}}) {
        const TransferOutput o =
            RunDuty(AirWaterRating({{"shell_side/Number_of_passes", "2"}, {"plate_side/End_Plate_No", c.endPlateGiven}}));
        ExpectResultIdentities(o, kAreaPerPlateSize4);
        EXPECT_TRUE(o.errors.empty()) << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-214/1/2");
        EXPECT_EQ(o.Text("plate_side/End_Plate_No"), c.endPlate) << o.text;
        EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), c.plateDrop) << o.text;
    }
}

// The example's 214 plates rated with two plate passes: the driver connects the water's side as a
// Z (End_Plate_No 2) whatever End_Plate_No the host gave, the rating rates that connection
// (1.4 kPa; both nozzles on one end plate would give 1.2 kPa), and the answer says so.
TEST(LiquidGasDuty, TwoPlatePassesAreRatedAsAZWhateverTheEndPlateGiven) {
    for (const char* endPlateGiven : {"", "1", "2"}) {
        const TransferOutput o = RunDuty(
            AirWaterRating({{"plate_side/Number_of_passes", "2"}, {"plate_side/End_Plate_No", endPlateGiven}}));
        ExpectResultIdentities(o, kAreaPerPlateSize4);
        EXPECT_TRUE(o.errors.empty()) << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-214/2/1");
        EXPECT_EQ(o.Text("plate_side/End_Plate_No"), "2") << "End_Plate_No given: \"" << endPlateGiven << "\"";
        EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), "1.4") << "End_Plate_No given: \"" << endPlateGiven << "\"";
    }
}

// Air cooling from 150 to 60 °C heating water from 20 to 90 °C: the outlets cross by 30 K, too far
// for the correction factor of the mean temperature difference, which has no value there (the
// logarithm of a negative number). With equal pass counts the unit runs in counter flow pass by
// pass, which reaches these temperatures, and the rating takes the plain counter-flow mean: the
// size's largest pack, rated at the design's flows and inlets, carries more than the duty, so the
// design finds a unit, with the counter-flow mean 20 K / ln(60/40) = 49.3 K, and that unit rated
// at the same flows and inlets carries the duty. One pass a side, and two and three a side for
// each plate type of sizes 3, 5 and 7 whose mean difference takes the correction factor.
TEST(LiquidGasDuty, OutletsThatCrossBeyondTheCorrectionFactorAreDesignedInCounterFlow) {
    struct Case {
        std::string size;
        std::string plateType;
        std::string passes;    // a side
        std::string largest;   // the size's largest pack
        double dutyKw;
    };
    std::vector<Case> cases = {
        {"3", "1", "1", "340", 5},
        {"3", "5", "1", "340", 20},
        {"4", "1", "1", "550", 20},
    };
    struct SizeTypes {
        const char* size;
        const char* largest;
        std::vector<const char*> plateTypes;  // the size's types with data besides 1, 2, 3 and 5
    };
    const SizeTypes sizes[] = {
        {"3", "340", {"4", "7", "8"}},
        {"5", "550", {"4", "6", "7", "8", "9"}},
        {"7", "650", {"7", "8", "9"}},
    };
    for (const auto& size : sizes) {
        for (const char* plateType : size.plateTypes) {
            for (const char* passes : {"2", "3"}) cases.push_back({size.size, plateType, passes, size.largest, 5});
        }
    }
    for (const auto& c : cases) {
        const std::string what = "size " + c.size + ", plate type " + c.plateType + ", " + c.passes + "/" + c.passes +
                                 " passes, " + std::to_string(c.dutyKw) + " kW";
        const Changes unit = {{"general/Size", c.size},
                              {"plate_side/Plate_type", c.plateType},
                              {"plate_side/Number_of_passes", c.passes},
                              {"shell_side/Number_of_passes", c.passes},
                              {"shell_side/DN_inlet", "100"},
                              {"shell_side/DN_outlet", "100"},
                              {"shell_side/Max_Press_drop_kPa", "20"}};
        Changes design = unit;
        design["general/Capacity_kw"] = std::to_string(c.dutyKw);
        design["plate_side/Outlet_Temp_C"] = "90";
        design["plate_side/Flow_Rate_kg_s"] = "";
        // The flows the design sizes for: the duty over each stream's temperature change.
        const double waterFlow = 1000 * c.dutyKw / (4182 * 70.0);
        const double airFlow = 1000 * c.dutyKw / (1010 * 90.0);
        const auto rated = [&](const std::string& plates) {
            Changes rating = unit;
            for (const auto& [key, value] : Changes{{"general/Operation", "2"},
                                                    {"general/Capacity_kw", ""},
                                                    {"plate_side/Number_of_plates", plates},
                                                    {"plate_side/Flow_Rate_kg_s", std::to_string(waterFlow)},
                                                    {"shell_side/Flow_Rate_kg_s", std::to_string(airFlow)},
                                                    {"shell_side/Outlet_Temp_C", ""}}) {
                rating[key] = value;
            }
            return RunDuty(AirWater(rating));
        };
        const TransferOutput largest = rated(c.largest);
        ASSERT_EQ(largest.Text("plate_side/Number_of_plates"), c.largest) << what << "\n" << largest.text;
        ASSERT_GT(largest.Number("general/Capacity_kw"), c.dutyKw) << what << ": the largest pack carries the duty\n"
                                                                   << largest.text;

        const TransferOutput o = RunDuty(AirWater(design));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(103)) << what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "49.3") << what << "\n" << o.text;
        EXPECT_LE(o.Number("plate_side/Number_of_plates"), std::stod(c.largest)) << what;
        ExpectResultIdentities(o, AreaPerPlate(std::stod(c.size)));

        const TransferOutput unitRated = rated(o.Text("plate_side/Number_of_plates"));
        // The rating rates the unit found; a design that keeps a count short of the construction
        // minimum of its nozzles says so (102), and a rating raises the count to that minimum,
        // made even (a multi-pass pack of few plates carries 5 kW in the larger sizes).
        const double designed = o.Number("plate_side/Number_of_plates");
        const double minimum = 2 * std::ceil(o.Number("general/Min_Nb_of_Plates") / 2);
        EXPECT_EQ(o.HasError(102), designed < minimum) << what << "\n" << o.text;
        EXPECT_EQ(unitRated.Number("plate_side/Number_of_plates"), std::max(designed, minimum)) << what;
        // The capacity to the watt as the rating states it.
        const double ratedKw = unitRated.Number("general/Capacity_kw");
        EXPECT_GE(ratedKw, c.dutyKw - StatedCapacityHalfUnitW(DutyKind::LiquidGas, ratedKw * kWPerKw) / kWPerKw)
            << what << "\n" << unitRated.text;
    }
}

TEST(LiquidGasDuty, EveryOperationButZeroRates) {
    const TransferOutput rated = RunDuty(AirWaterRating());
    for (const char* operation : {"1", "3", ""}) {
        const TransferOutput o = RunDuty(AirWaterRating({{"general/Operation", operation}}));
        for (const char* key : {"plate_side/Number_of_plates", "general/Capacity_kw", "shell_side/Outlet_Temp_C",
                                "plate_side/Outlet_Temp_C", "general/K-Value_W_m2K"}) {
            EXPECT_EQ(o.Text(key), rated.Text(key)) << "Operation \"" << operation << "\": " << key;
        }
    }
}

TEST(LiquidGasDuty, FlueGasInTwoPassesAgainstWater) {
    const TransferOutput o = RunDuty(FlueGasWater());
    ExpectResultIdentities(o, kAreaPerPlateSize5);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    const double plates = o.Number("plate_side/Number_of_plates");
    EXPECT_EQ(std::fmod(plates, 4), 0) << "two passes on each side: a multiple of 4";
    EXPECT_EQ(o.Text("general/KVDX_Type"), "5KK-" + o.Text("plate_side/Number_of_plates") + "/2/2");
    // Two passes a side with plate type 1: the passes as zones in series, a little below the
    // counter-flow mean of 220 K and 60 K end differences (123.1 K).
    const double counterflow = CounterflowMean(300, 120, 60, 80);
    EXPECT_LT(o.Number("general/Logaritmic_Mean_T_K"), counterflow);
    EXPECT_GT(o.Number("general/Logaritmic_Mean_T_K"), 0.95 * counterflow);
    // 100 kW over 180 K of gas and 20 K of water.
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), ".51");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "1.19");
    // The gas's 3 kPa set the size of the pack: the clean exchanger has capacity to spare, and
    // the actual fouling factor says the same margin: 1/K − 1/U_clean, U_clean = K·(1 + extra).
    EXPECT_LE(o.Number("shell_side/Press_drop_kPa"), 3);
    EXPECT_GT(o.Number("shell_side/Press_drop_kPa"), 2.5);
    const double extra = o.Number("general/Extra_capacity");
    EXPECT_GT(extra, 10);
    const double k = 100000 / (o.Number("general/Logaritmic_Mean_T_K") * (plates - 4) * kAreaPerPlateSize5);
    // (Within the rounding of the extra capacity to whole per cent: 0.5 % of 127 %.)
    EXPECT_NEAR(o.Number("general/Actual_Fouling_factor_m2K_W"), 1 / k - 1 / (k * (1 + extra / 100)),
                0.025 * o.Number("general/Actual_Fouling_factor_m2K_W"));
    // The solver connects the two plate passes as Z, and the answer says so.
    EXPECT_EQ(o.Text("plate_side/End_Plate_No"), "2");
}

TEST(LiquidGasDuty, HotWaterHeatingAirWithThePlateSideHot) {
    const TransferOutput o = RunDuty(WaterAir());
    ExpectResultIdentities(o, kAreaPerPlateSize3);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    // Plate type 2 with one pass a side keeps the counter-flow mean: 20 / ln(60/40) = 49.33 K.
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "49.3");
    EXPECT_EQ(o.Text("general/KVDX_Type"), "3TT-" + o.Text("plate_side/Number_of_plates") + "/1/1");
    // 20 kW over 40 K of air and 20 K of water.
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), ".5");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), ".24");
    EXPECT_LE(o.Number("shell_side/Press_drop_kPa"), 1.5);
}

TEST(LiquidGasDuty, AShellNozzleAboveTheSizesLargestIsCapped) {
    // Size 4 builds shell nozzles up to DN 350. Given DN 400, the output says DN 350; the gas
    // model took the DN 400 bore, but at either bore the annulus between the 0.44 m plates and
    // the 0.49 m shell, (π/8)(0.49² − 0.44²) = 0.018 m², is the narrowest inlet section.
    const TransferOutput given400 =
        RunDuty(AirWater({{"shell_side/DN_inlet", "400"}, {"shell_side/DN_outlet", "400"}}));
    const TransferOutput given350 =
        RunDuty(AirWater({{"shell_side/DN_inlet", "350"}, {"shell_side/DN_outlet", "350"}}));
    EXPECT_EQ(given400.Text("shell_side/DN_inlet"), "350");
    EXPECT_EQ(given400.Text("shell_side/DN_outlet"), "350");
    EXPECT_EQ(given400.values, given350.values);
}

TEST(LiquidGasDuty, SizeTwoStatesNoPlateCount) {
    const TransferOutput o = RunDuty(AirWater({{"general/Size", "2"}, {"plate_side/Number_of_plates", "214"}}));
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << "no exchanger: a given count is no result\n" << o.text;
    EXPECT_TRUE(o.errors.empty()) << o.text;
}

TEST(LiquidGasDuty, SizeTwoComputesNothing) {
    const TransferOutput o = RunDuty(AirWater({{"general/Size", "2"}}));
    EXPECT_TRUE(o.errors.empty()) << o.text;
    // The inputs as completed by the defaults and the heat balance, the capacity back in kW.
    EXPECT_EQ(o.Text("general/Capacity_kw"), "50");
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "25.98");
    EXPECT_EQ(o.Text("shell_side/Number_of_passes"), "1");
    for (const char* key : {"general/KVDX_Type", "plate_side/Number_of_plates", "general/List_Price",
                            "plate_side/DN_inlet", "general/Heat_Transfer_Area_m2", "general/Min_Nb_of_Plates"}) {
        EXPECT_FALSE(o.Has(key)) << key << "\n" << o.text;
    }
}

TEST(LiquidGasDuty, SizesWithoutAShellDiameterAreRefused) {
    for (const char* size : {"9", "14"}) {
        const TransferOutput o = RunDuty(AirWater({{"general/Size", size}}));
        EXPECT_EQ(o.errors, std::vector<int>{103}) << "size " << size << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << size;
        EXPECT_EQ(o.Text("general/List_Price"), "0") << size;
        EXPECT_EQ(o.Text("general/KVDX_Type"), std::string(size) + "KK-0/1/1");
    }
}

TEST(LiquidGasDuty, ADesignWithoutResult) {
    // The air may lose only 0.1 kPa: no pack of size 4 is long enough.
    const TransferOutput o = RunDuty(AirWater({{"shell_side/Max_Press_drop_kPa", "0.1"}}));
    EXPECT_EQ(o.errors, std::vector<int>{103}) << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0");
    EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-0/1/1");
    EXPECT_EQ(o.Text("general/List_Price"), "0");
    EXPECT_EQ(o.Text("general/Capacity_kw"), "50") << "the host's duty comes back";
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), "25.98") << "the balance's outlet stands";
}

TEST(LiquidGasDuty, AFailedRatingKeepsTheGivenOutletsAndCapacity) {
    struct Case {
        const char* what;
        Changes changes;
    };
    const Case cases[] = {
        {"no plate count to rate", {{"plate_side/Number_of_plates", ""}}},
    };
    for (const auto& c : cases) {
        Changes changes = c.changes;
        changes["general/Capacity_kw"] = "50";
        changes["shell_side/Outlet_Temp_C"] = "60";
        const TransferOutput o = RunDuty(AirWaterRating(changes));
        EXPECT_EQ(o.errors, std::vector<int>{103}) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what;
        EXPECT_EQ(o.Text("general/Capacity_kw"), "50") << c.what;
        EXPECT_EQ(o.Text("shell_side/Outlet_Temp_C"), "60") << c.what;
        // Given both flows, the rating works from both inlets: the capacity and the gas outlet it
        // solves for complete no water outlet.
        EXPECT_FALSE(o.Has("plate_side/Outlet_Temp_C")) << c.what << "\n" << o.text;
    }
}

TEST(LiquidGasDuty, AnOutletCloseToTheOtherInletIsReported) {
    // The water is to leave at 148 °C, 2 K below the air inlet: 128 K of 130 K between the inlets.
    const TransferOutput o =
        RunDuty(AirWater({{"plate_side/Flow_Rate_kg_s", ""}, {"plate_side/Outlet_Temp_C", "148"}}));
    EXPECT_TRUE(o.HasError(105)) << o.text;
    EXPECT_FALSE(o.HasError(104)) << o.text;
}

TEST(LiquidGasDuty, CrossedTemperaturesAreIncorrectInput) {
    // Air 150 → 60 °C cannot heat water to 155 °C.
    const TransferOutput o =
        RunDuty(AirWater({{"plate_side/Flow_Rate_kg_s", ""}, {"plate_side/Outlet_Temp_C", "155"}}));
    EXPECT_TRUE(o.HasError(104)) << o.text;
}

TEST(LiquidGasDuty, InputsWithoutPhysicalMeaningAreRefusedWith104) {
    struct Case {
        const char* what;
        std::vector<Element> input;
    };
    const Case cases[] = {
        {"a fractional plate-side pass count", AirWater({{"plate_side/Number_of_passes", "0.001"}})},
        {"no plate-side pass", AirWater({{"plate_side/Number_of_passes", "0"}})},
        {"a fractional shell-side pass count", AirWater({{"shell_side/Number_of_passes", "1.5"}})},
        {"a gas without a density", AirWater({{"shell_side/Density_kg_m3", ""}})},
        {"a liquid with a negative viscosity", AirWater({{"plate_side/Dyn_viscosity_kg_ms", "-0.001"}})},
        {"a rating without the gas flow", AirWaterRating({{"shell_side/Flow_Rate_kg_s", ""}})},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        EXPECT_TRUE(o.HasError(104)) << c.what << "\n" << o.text;
        EXPECT_TRUE(o.HasError(103)) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what;
    }
}

TEST(LiquidGasDuty, ARatingBeyondTheSizesPlateLimitHasNoResult) {
    const TransferOutput o = RunDuty(AirWaterRating({{"plate_side/Number_of_plates", "1000000"}}));
    EXPECT_TRUE(o.HasError(103)) << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << o.text;
}

}  // namespace
}  // namespace dravomant::testing

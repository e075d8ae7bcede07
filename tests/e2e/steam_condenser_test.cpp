// Steam (Medium_no 4) entering a condenser saturated or a few kelvin superheated. Water's
// superheated-vapour grid holds the vapour at fixed temperatures (100, 150, ... °C); for a vapour
// below the grid on the row of its condensing temperature the tables give the saturated vapour's
// enthalpy, so the desuperheating zone carries exactly no duty. It then takes no area, and
// the condensing and subcooling zones share the unit. Every route answers such steam as it answers
// the vapour a little warmer: a table over condensing temperatures, each with the vapour entering
// 0 to 5 K above it, in design, selection and each rating, every row beside its neighbour with the
// vapour 0.5 K warmer (both with a result, the unit found, the capacity rated or the condensing
// temperature rated within a few percent). The condensing temperatures reach below the grid with
// every superheat of the table (93 and 180 °C), with some of it (76, 124 and 140 °C) and not at all
// (50 °C). Every answer is also held to the rules of a duty answer (support/answer_rules.h), which
// fail the test on their own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "properties/medium.h"
#include "support/transfer_output.h"

namespace dravomant::testing {

namespace {

// The way a row is answered.
enum class SteamRoute { Design, Selection, CapacityFromInlet, CapacityFromOutlet, CondensingTemperature };

const char* RouteName(SteamRoute route) {
    switch (route) {
        case SteamRoute::Design: return "design";
        case SteamRoute::Selection: return "selection";
        case SteamRoute::CapacityFromInlet: return "capacity rating from the plate inlet";
        case SteamRoute::CapacityFromOutlet: return "capacity rating from the plate outlet";
        case SteamRoute::CondensingTemperature: return "condensing-temperature rating";
    }
    return "";
}

// The superheats of the table [K]: 0 to 5 K, each row beside its neighbour this much warmer.
constexpr double kNeighbourStep = 0.5;
constexpr int kSuperheatSteps = 10;
// The condensing temperatures of the table [°C].
constexpr double kCondensingTemperatures[] = {50, 76, 93, 124, 140, 180};
// Neighbours agree within this fraction: of the capacity rated, and of the condensing
// temperature's approach to the plate outlet (10 K in the table).
constexpr double kFewPercent = 0.03;

// The condenser example (300 kW, size 4, plate type 1, cooling water under 50 kPa) with steam
// condensing at `condTemp` and leaving 2 K below it, the water warming from 20 to 10 K below it
// (the issue's 73 → 83 °C at 93 °C), the vapour entering at `vapour`.
std::vector<Element> SteamDesign(double condTemp, double vapour) {
    return Changed(StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "condenser-design" / "TransIN.xml"),
                   {{"shell_side/Medium_no", "4"},
                    {"plate_side/Inlet_Temp_C", TwoDecimals(condTemp - 20)},
                    {"plate_side/Outlet_Temp_C", TwoDecimals(condTemp - 10)},
                    {"shell_side/CondTemp_C", TwoDecimals(condTemp)},
                    {"shell_side/T_vapor_IN_condenser_C", TwoDecimals(vapour)},
                    {"shell_side/T_subcooled_condenser_C", TwoDecimals(condTemp - 2)}});
}

// The unit the design finds for saturated steam at `condTemp` (the vapour entering there): its
// plate count and the cooling-water flow it completed, as the answer states them.
struct SteamUnit {
    std::string plates;
    std::string plateFlow;
};
SteamUnit DesignedUnit(double condTemp) {
    const TransferOutput design = RunDuty(SteamDesign(condTemp, condTemp));
    EXPECT_GT(design.Number("plate_side/Number_of_plates"), 0) << design.text;
    return {design.Text("plate_side/Number_of_plates"), design.Text("plate_side/Flow_Rate_kg_s")};
}

// The input of `route` for steam condensing at `condTemp` (the design's; a condensing-temperature
// rating finds its own) with the vapour entering at `vapour`. The ratings rate the unit designed
// for saturated steam at `condTemp`: for its capacity at the cooling-water flow of the design from
// the design's plate inlet, or to the design's plate outlet; for its condensing temperature at the
// design's duty and water temperatures, which it finds a few tenths of a kelvin below the design's
// (the design's count has a little to spare), so that the vapour enters that much warmer than it
// condenses.
std::vector<Element> SteamInput(SteamRoute route, double condTemp, double vapour, const SteamUnit& unit) {
    const std::vector<Element> design = SteamDesign(condTemp, vapour);
    const Changes rating = {{"general/Operation", "2"}, {"plate_side/Number_of_plates", unit.plates}};
    const auto rated = [&](Changes more) {
        for (const auto& [key, value] : rating) more[key] = value;
        return Changed(design, more);
    };
    switch (route) {
        case SteamRoute::Design: return design;
        case SteamRoute::Selection: return Changed(design, {{"general/Operation", "1"}});
        case SteamRoute::CapacityFromInlet:
            return rated({{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
                          {"plate_side/Flow_Rate_kg_s", unit.plateFlow}});
        case SteamRoute::CapacityFromOutlet:
            return rated({{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""},
                          {"plate_side/Flow_Rate_kg_s", unit.plateFlow}});
        case SteamRoute::CondensingTemperature: return rated({{"shell_side/CondTemp_C", ""}});
    }
    return design;
}

// The plate count and pass count of a designation ("4KK-38/1/1": 38 and 1), and what comes before.
struct Designation {
    std::string sizeAndPattern;
    int plates = 0;
    int passes = 0;
};
Designation DesignationOf(const std::string& text) {
    const auto dash = text.find('-');
    const auto slash = text.find('/');
    return {text.substr(0, dash), std::atoi(text.substr(dash + 1, slash - dash - 1).c_str()),
            std::atoi(text.substr(slash + 1).c_str())};
}

// The answer of a row beside its neighbour's, the vapour 0.5 K warmer: both with a result and the
// same errors; a design or selection names the same size, pattern and passes, the plate counts one
// step of the plate search apart at most (2 plates, 2 × passes for more passes); a capacity rating
// rates the capacity within kFewPercent, a condensing-temperature rating the condensing temperature
// within kFewPercent of its approach to the plate outlet.
void ExpectAlike(SteamRoute route, const std::string& what, const TransferOutput& answer,
                 const TransferOutput& neighbour) {
    ASSERT_GT(answer.Number("plate_side/Number_of_plates"), 0) << what << "\n" << answer.text;
    ASSERT_GT(neighbour.Number("plate_side/Number_of_plates"), 0) << what << ", the neighbour\n" << neighbour.text;
    EXPECT_EQ(answer.errors, neighbour.errors) << what << "\n" << answer.text << neighbour.text;
    switch (route) {
        case SteamRoute::Design:
        case SteamRoute::Selection: {
            const Designation unit = DesignationOf(answer.Text("general/KVDX_Type"));
            const Designation other = DesignationOf(neighbour.Text("general/KVDX_Type"));
            EXPECT_EQ(unit.sizeAndPattern, other.sizeAndPattern) << what << "\n" << answer.text << neighbour.text;
            EXPECT_EQ(unit.passes, other.passes) << what << "\n" << answer.text << neighbour.text;
            EXPECT_LE(std::abs(unit.plates - other.plates), 2 * unit.passes)
                << what << "\n" << answer.text << neighbour.text;
            break;
        }
        case SteamRoute::CapacityFromInlet:
        case SteamRoute::CapacityFromOutlet: {
            const double capacity = answer.Number("general/Capacity_kw");
            EXPECT_NEAR(capacity, neighbour.Number("general/Capacity_kw"), kFewPercent * capacity)
                << what << "\n" << answer.text << neighbour.text;
            break;
        }
        case SteamRoute::CondensingTemperature: {
            const double condTemp = answer.Number("shell_side/CondTemp_C");
            const double approach = condTemp - answer.Number("plate_side/Outlet_Temp_C");
            EXPECT_NEAR(condTemp, neighbour.Number("shell_side/CondTemp_C"), kFewPercent * approach)
                << what << "\n" << answer.text << neighbour.text;
            break;
        }
    }
}

// Every condensing temperature of the table, the vapour entering 0 to 5 K above it, answered by
// `route`, each row beside its neighbour 0.5 K warmer.
void ExpectTheTableAlike(SteamRoute route) {
    for (const double condTemp : kCondensingTemperatures) {
        const SteamUnit unit = route == SteamRoute::Design || route == SteamRoute::Selection
                                   ? SteamUnit{}
                                   : DesignedUnit(condTemp);
        std::vector<TransferOutput> answers;
        for (int k = 0; k <= kSuperheatSteps; ++k) {
            answers.push_back(RunDuty(SteamInput(route, condTemp, condTemp + k * kNeighbourStep, unit)));
        }
        for (int k = 0; k < kSuperheatSteps; ++k) {
            ::testing::Message what;
            what << RouteName(route) << ", condensing at " << condTemp << " °C, the vapour " << k * kNeighbourStep
                 << " K above";
            ExpectAlike(route, what.GetString(), answers[static_cast<std::size_t>(k)],
                        answers[static_cast<std::size_t>(k) + 1]);
        }
    }
}

TEST(SteamCondenser, DesignsSaturatedAndSlightlySuperheatedSteamAsTheVapourALittleWarmer) {
    ExpectTheTableAlike(SteamRoute::Design);
}

TEST(SteamCondenser, SelectsSaturatedAndSlightlySuperheatedSteamAsTheVapourALittleWarmer) {
    ExpectTheTableAlike(SteamRoute::Selection);
}

TEST(SteamCondenser, RatesTheCapacityFromThePlateInletAsForTheVapourALittleWarmer) {
    ExpectTheTableAlike(SteamRoute::CapacityFromInlet);
}

TEST(SteamCondenser, RatesTheCapacityFromThePlateOutletAsForTheVapourALittleWarmer) {
    ExpectTheTableAlike(SteamRoute::CapacityFromOutlet);
}

TEST(SteamCondenser, RatesTheCondensingTemperatureAsForTheVapourALittleWarmer) {
    ExpectTheTableAlike(SteamRoute::CondensingTemperature);
}

// The issue's inputs: the condenser example condensing saturated steam at 93 °C (the design and
// the selection of the table's row), and 5-266/1/1 (plate type 6) rated for its capacity from
// 0.32 kg/s of a liquid of cp 3600 entering at 83.78 °C, the steam condensing at 93 °C entering at
// 99.2 °C and leaving at 91.06 °C: the pinch, 11 kW with the liquid leaving 0.1 K below the
// condensing temperature, as with the vapour at 99.7 °C. And carbon dioxide (Medium_no 5) condensing
// at −10 °C from −9.9 °C, where its tables give the saturated vapour's enthalpy too.
TEST(SteamCondenser, TheIssuesInputsAnswerAsTheVapourALittleWarmer) {
    struct Row {
        const char* what;
        std::vector<Element> input;
        double vapour;  // [°C]; the neighbour's 0.5 K warmer
        SteamRoute route;
    };
    const std::vector<Element> example =
        StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "condenser-design" / "TransIN.xml");
    const Row rows[] = {
        {"the design of saturated steam at 93 °C", SteamDesign(93, 93), 93, SteamRoute::Design},
        {"the selection of saturated steam at 93 °C", Changed(SteamDesign(93, 93), {{"general/Operation", "1"}}), 93,
         SteamRoute::Selection},
        {"5-266/1/1 rated from 0.32 kg/s entering at 83.78 °C",
         Changed(SteamDesign(93, 99.2), {{"general/Operation", "2"}, {"general/Size", "5"},
                                          {"plate_side/Plate_type", "6"}, {"plate_side/Number_of_plates", "266"},
                                          {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
                                          {"plate_side/Flow_Rate_kg_s", "0.32"},
                                          {"plate_side/Spec_Heat_J_kgK", "3600"},
                                          {"plate_side/Inlet_Temp_C", "83.78"},
                                          {"shell_side/T_subcooled_condenser_C", "91.06"}}),
         99.2, SteamRoute::CapacityFromInlet},
        {"carbon dioxide condensing at -10 °C from -9.9 °C",
         Changed(example, {{"shell_side/Medium_no", "5"}, {"general/Capacity_kw", "100"},
                           {"plate_side/Inlet_Temp_C", "-30"}, {"plate_side/Outlet_Temp_C", "-20"},
                           {"shell_side/CondTemp_C", "-10"}, {"shell_side/T_vapor_IN_condenser_C", "-9.9"},
                           {"shell_side/T_subcooled_condenser_C", "-12"}}),
         -9.9, SteamRoute::Design},
    };
    for (const Row& row : rows) {
        const TransferOutput answer = RunDuty(row.input);
        const TransferOutput neighbour =
            RunDuty(Changed(row.input, {{"shell_side/T_vapor_IN_condenser_C", TwoDecimals(row.vapour + kNeighbourStep)}}));
        ExpectAlike(row.route, row.what, answer, neighbour);
    }
}

// 100 kg/s of saturated steam condensed to saturated liquid, the capacity completed by the heat
// balance: 100 times the latent heat of water's saturation table, to the watt the answer states,
// over the condensing span, beyond water's superheated-vapour tables' last row (295.06 °C) too.
// Above 314.48 °C, one row step of those tables beyond their last row, a condenser of steam is
// refused (104), as below their first row, and the answer completes no capacity.
TEST(SteamCondenser, SaturatedSteamGivesUpTheLatentHeatOfTheSaturationTable) {
    std::vector<double> condensing = {295.06, 314.48};
    for (double t = 250; t <= 360; t += 5) condensing.push_back(t);
    for (const double condTemp : condensing) {
        const std::string t = TwoDecimals(condTemp);
        const TransferOutput o = RunDuty(Changed(
            StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "condenser-design" / "TransIN.xml"),
            {{"general/Capacity_kw", ""}, {"general/Size", "5"}, {"plate_side/Max_Press_drop_kPa", ""},
             {"shell_side/Medium_no", "4"}, {"shell_side/Flow_Rate_kg_s", "100"},
             {"plate_side/Inlet_Temp_C", TwoDecimals(condTemp - 60)}, {"plate_side/Outlet_Temp_C", TwoDecimals(condTemp - 20)},
             {"shell_side/CondTemp_C", t}, {"shell_side/T_vapor_IN_condenser_C", t},
             {"shell_side/T_subcooled_condenser_C", t}}));
        if (condTemp > 314.48) {
            EXPECT_TRUE(o.HasError(104)) << condTemp << "\n" << o.text;
            EXPECT_FALSE(o.Has("general/Capacity_kw")) << condTemp << "\n" << o.text;
            continue;
        }
        EXPECT_FALSE(o.HasError(104)) << condTemp << "\n" << o.text;
        const double latent = Num(SaturatedVapourEnthalpy(condTemp, 4)) - Num(SaturatedLiquidEnthalpy(condTemp, 4));
        // The capacity [kW] is stated whole: half a kilowatt over 100 kg/s.
        EXPECT_NEAR(o.Number("general/Capacity_kw") / 100, latent / 1000, 0.5 / 100 + 1e-6) << condTemp;
    }
}

}  // namespace
}  // namespace dravomant::testing

// A condenser's vapour entering at or just above its condensing temperature. The vapour enters
// with the saturation table's vapour enthalpy at the condensing temperature and the rise the
// vapour tables give it above their own saturated vapour: saturated vapour gives up exactly the
// latent heat, and the desuperheating zone never carries less than no duty. So each answer is the
// answer of its neighbour with the vapour a little warmer, over several refrigerants (those whose
// vapour tables lie below the saturation table at the condensing temperature among them, where a
// vapour at Tc used to give a negative desuperheating duty): the design with the cooling medium
// leaving 0.2 K below Tc, and the unit rated for its capacity from its plate inlet and from its
// plate outlet; a design with saturated vapour given back as a condensing-temperature rating
// rates its duty. Every answer is also held to the rules of a duty answer
// (support/answer_rules.h), which fail the test on their own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {

namespace {

// A refrigerant condensing at a temperature.
struct Refrigerant {
    const char* name;
    int medium;
    double condTemp;  // °C
};

const Refrigerant kRefrigerants[] = {
    {"ammonia", 1, 35},         {"R134a", 3, 45},    {"propane", 7, 40},
    {"propane above its vapour tables' last row", 7, 83},
    {"R422A", 20, 55},          {"R508B", 21, 5},    {"n-butane", 22, 100},
    {"carbon dioxide", 5, 10},  {"steam", 4, 100},   {"R723", 14, 40},
    {"R14", 13, -70},           {"propylene", 15, -20},
};

// The superheats of the table [K], each beside the next: saturated, and just above.
const double kSuperheats[] = {0, 0.05, 0.1, 0.15, 0.5};

// The condenser example (size 4, plate type 1, the cooling water's properties) condensing
// `r` for 50 kW, the liquid leaving 2 K below Tc, the vapour entering `superheat` above Tc and
// the cooling water warming from `plateInlet` to `plateOutlet`, without a plate-side limit.
std::vector<Element> Design(const Refrigerant& r, double superheat, double plateInlet, double plateOutlet) {
    return Changed(StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "condenser-design" / "TransIN.xml"),
                   {{"general/Capacity_kw", "50"},
                    {"plate_side/Max_Press_drop_kPa", ""},
                    {"shell_side/Medium_no", std::to_string(r.medium)},
                    {"plate_side/Inlet_Temp_C", TwoDecimals(plateInlet)},
                    {"plate_side/Outlet_Temp_C", TwoDecimals(plateOutlet)},
                    {"shell_side/CondTemp_C", TwoDecimals(r.condTemp)},
                    {"shell_side/T_vapor_IN_condenser_C", TwoDecimals(r.condTemp + superheat)},
                    {"shell_side/T_subcooled_condenser_C", TwoDecimals(r.condTemp - 2)}});
}

std::string Described(const Refrigerant& r, double superheat) {
    ::testing::Message what;
    what << r.name << " condensing at " << r.condTemp << " °C, the vapour " << superheat << " K above";
    return what.GetString();
}

// Designs with the cooling water leaving 0.2 K below Tc, near the pinch: each has a result with
// the errors of its neighbour, the plate counts one step of the search apart, and more superheat,
// which warms the zone's end, never needs more plates.
TEST(SaturatedVapour, DesignsNearThePinchAsTheVapourALittleWarmer) {
    for (const Refrigerant& r : kRefrigerants) {
        std::vector<TransferOutput> answers;
        for (const double superheat : kSuperheats) {
            answers.push_back(RunDuty(Design(r, superheat, r.condTemp - 40, r.condTemp - 0.2)));
            ASSERT_GT(answers.back().Number("plate_side/Number_of_plates"), 0)
                << Described(r, superheat) << "\n" << answers.back().text;
        }
        for (std::size_t k = 0; k + 1 < answers.size(); ++k) {
            const std::string what = Described(r, kSuperheats[k]);
            const double plates = answers[k].Number("plate_side/Number_of_plates");
            const double warmer = answers[k + 1].Number("plate_side/Number_of_plates");
            EXPECT_EQ(answers[k].errors, answers[k + 1].errors) << what;
            EXPECT_GE(plates, warmer) << what << ": more superheat needs no more plates";
            if (kSuperheats[k + 1] - kSuperheats[k] < 0.1) {
                EXPECT_LE(plates - warmer, 2) << what;
            }
        }
    }
}

// The unit designed for saturated vapour with the cooling water 15 → 5 K below Tc, rated at the
// design's water flow from its plate inlet and to its plate outlet: the capacity of each row
// within 1 % (and the printed rounding of the two) of its neighbour's, with the same errors.
TEST(SaturatedVapour, RatesTheCapacityFromEitherPlateEndAsTheVapourALittleWarmer) {
    for (const Refrigerant& r : kRefrigerants) {
        const double plateInlet = r.condTemp - 15, plateOutlet = r.condTemp - 5;
        const TransferOutput design = RunDuty(Design(r, 0, plateInlet, plateOutlet));
        ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << r.name << "\n" << design.text;
        for (const char* solved : {"plate_side/Outlet_Temp_C", "plate_side/Inlet_Temp_C"}) {
            std::vector<TransferOutput> answers;
            for (const double superheat : kSuperheats) {
                answers.push_back(RunDuty(Changed(Design(r, superheat, plateInlet, plateOutlet),
                                                  {{"general/Operation", "2"},
                                                   {"general/Capacity_kw", ""},
                                                   {solved, ""},
                                                   {"plate_side/Number_of_plates", design.Text("plate_side/Number_of_plates")},
                                                   {"plate_side/Flow_Rate_kg_s", design.Text("plate_side/Flow_Rate_kg_s")}})));
                ASSERT_GT(answers.back().Number("plate_side/Number_of_plates"), 0)
                    << Described(r, superheat) << ", " << solved << " solved\n" << answers.back().text;
            }
            for (std::size_t k = 0; k + 1 < answers.size(); ++k) {
                const double capacity = answers[k].Number("general/Capacity_kw");
                EXPECT_NEAR(capacity, answers[k + 1].Number("general/Capacity_kw"), 0.01 * capacity + 1)
                    << Described(r, kSuperheats[k]) << ", " << solved << " solved\n"
                    << answers[k].text << answers[k + 1].text;
                EXPECT_EQ(answers[k].errors, answers[k + 1].errors) << Described(r, kSuperheats[k]);
            }
        }
    }
}

// A design's answer for saturated vapour, given back as a rating of its condensing temperature
// (no CondTemp_C, no refrigerant flow: the unit, its water flow and temperatures and its vapour
// as stated): the unit carries the duty at a condensing temperature no warmer than the design's,
// a vapour at the condensing temperature being saturated. (A design below its shell nozzles'
// construction minimum, 102, is rated at the count they need, as every rating is.)
TEST(SaturatedVapour, ADesignForSaturatedVapourGivenBackRatesItsDuty) {
    for (const Refrigerant& r : kRefrigerants) {
        for (const double approach : {0.2, 5.0}) {
            const TransferOutput design = RunDuty(Design(r, 0, r.condTemp - 40, r.condTemp - approach));
            ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << r.name << "\n" << design.text;
            std::vector<Element> back = ElementsOf(design.text);
            back = Changed(back, {{"general/Operation", "2"},
                                  {"shell_side/CondTemp_C", ""},
                                  {"shell_side/Flow_Rate_kg_s", ""}});
            const TransferOutput rated = RunDuty(back);
            ASSERT_GT(rated.Number("plate_side/Number_of_plates"), 0) << r.name << ", " << approach << " K\n"
                                                                      << rated.text;
            EXPECT_LE(rated.Number("shell_side/CondTemp_C"), r.condTemp) << r.name << ", " << approach << " K";
        }
    }
}

// Inputs where a vapour at or a hundredth of a kelvin above Tc had no result, or rose in plates
// with its superheat: each answers as its neighbour 0.1 K warmer. R134a condensing at 45 °C
// (the liquid at 43 °C) through 4KK-70 with 0.3 kg/s of water from 5 °C, or to 44.72 °C; R422A at
// 60 °C (liquid 58 °C) with 0.5 kg/s from 30 °C; the design of R134a for 50 kW with water
// 5 → 44.9 °C; R508B at 10 °C for 100 kW against brine −50 → 9.8 °C.
TEST(SaturatedVapour, VapourAtItsCondensingTemperatureAnswersAsTheVapourALittleWarmer) {
    const std::vector<Element> example =
        StoredInput(fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "condenser-design" / "TransIN.xml");
    const auto rating = [&](const char* medium, const char* cond, const char* liquid, const char* flow,
                            const char* inlet, const char* outlet) {
        return Changed(example, {{"general/Operation", "2"}, {"general/Capacity_kw", ""},
                                 {"plate_side/Number_of_plates", "70"}, {"plate_side/Flow_Rate_kg_s", flow},
                                 {"plate_side/Inlet_Temp_C", inlet}, {"plate_side/Outlet_Temp_C", outlet},
                                 {"shell_side/Medium_no", medium}, {"shell_side/CondTemp_C", cond},
                                 {"shell_side/T_subcooled_condenser_C", liquid}});
    };
    const auto design = [&](const char* medium, const char* capacity, const char* cond, const char* liquid,
                            const char* inlet, const char* outlet) {
        return Changed(example, {{"general/Capacity_kw", capacity}, {"plate_side/Inlet_Temp_C", inlet},
                                 {"plate_side/Outlet_Temp_C", outlet}, {"shell_side/Medium_no", medium},
                                 {"shell_side/CondTemp_C", cond}, {"shell_side/T_subcooled_condenser_C", liquid}});
    };
    struct Row {
        const char* what;
        std::vector<Element> input;
        double vapour;
    };
    const Row rows[] = {
        {"R134a rated from 5 °C", rating("3", "45", "43", "0.3", "5", ""), 45},
        {"R134a rated from 5 °C, the vapour a hundredth above", rating("3", "45", "43", "0.3", "5", ""), 45.01},
        {"R134a rated to 44.72 °C", rating("3", "45", "43", "0.3", "", "44.72"), 45},
        {"R422A rated from 30 °C", rating("20", "60", "58", "0.5", "30", ""), 60},
        {"R134a designed for 50 kW", design("3", "50", "45", "43", "5", "44.9"), 45},
        {"R508B designed for 100 kW", design("21", "100", "10", "8", "-50", "9.8"), 10},
    };
    for (const Row& row : rows) {
        const TransferOutput answer =
            RunDuty(Changed(row.input, {{"shell_side/T_vapor_IN_condenser_C", TwoDecimals(row.vapour)}}));
        const TransferOutput neighbour =
            RunDuty(Changed(row.input, {{"shell_side/T_vapor_IN_condenser_C", TwoDecimals(row.vapour + 0.1)}}));
        ASSERT_GT(answer.Number("plate_side/Number_of_plates"), 0) << row.what << "\n" << answer.text;
        ASSERT_GT(neighbour.Number("plate_side/Number_of_plates"), 0) << row.what << "\n" << neighbour.text;
        EXPECT_EQ(answer.errors, neighbour.errors) << row.what;
        const double capacity = answer.Number("general/Capacity_kw");
        EXPECT_NEAR(capacity, neighbour.Number("general/Capacity_kw"), 0.03 * capacity) << row.what;
        EXPECT_GE(answer.Number("plate_side/Number_of_plates"), neighbour.Number("plate_side/Number_of_plates"))
            << row.what;
        EXPECT_NEAR(answer.Number("shell_side/Flow_Rate_kg_s"), neighbour.Number("shell_side/Flow_Rate_kg_s"),
                    0.03 * answer.Number("shell_side/Flow_Rate_kg_s") + 0.01)
            << row.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

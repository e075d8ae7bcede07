// A result states what was computed and what was given: every positive figure of the unit above
// 0, a small one to two significant digits of the value computed (never of a value rounded before),
// the values a rating works from as the host gave them, nozzle volume flows of the mass flows the
// answer states, and a plate flow given beside a saturation-temperature rating's duty held to the
// rounding of the figures as an answer prints them. Each case is a stored input with a few
// elements changed; every answer is also held to the rules of a duty answer
// (support/answer_rules.h: no positive figure stated as 0, K × area × mean difference gives the
// capacity, each nozzle passes the stated flow), which fail the test on their own.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The significant digits of a figure as printed (".00041" 2, "3.3E-07" 2, "1E-05" 1, "300" 3).
int SignificantDigits(const std::string& text) {
    int digits = 0;
    bool leading = true;
    for (const char c : text) {
        if (c == 'E' || c == 'e') break;
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// The stored condenser rating (4KK-70, ammonia, water from 25 °C at 4180 J/(kg·K)) rated for its
// capacity at 35 °C from the plate flow (14.35 kg/s unless changed) and inlet given.
std::vector<Element> CondenserCapacityRating(const Changes& changes) {
    Changes all = {{"shell_side/CondTemp_C", "35"}, {"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
                   {"plate_side/Flow_Rate_kg_s", "14.35"}};
    for (const auto& [key, value] : changes) all[key] = value;
    return Changed(GoldenInput("condenser-rating"), all);
}

// The stored evaporator rating (4KK-60, ammonia at 2 °C arriving from 35 °C, water from 12 °C at
// 4192 J/(kg·K)) rated for its capacity from the plate flow and inlet given.
std::vector<Element> EvaporatorCapacityRating(const Changes& changes) {
    Changes all = {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}};
    for (const auto& [key, value] : changes) all[key] = value;
    return Changed(GoldenInput("evaporator-rating"), all);
}

// The stored evaporator rating rated for its evaporating temperature from a duty and both plate
// temperatures.
std::vector<Element> EvaporatingTemperatureRating(const Changes& changes) {
    Changes all = {{"shell_side/EvapTemp_C", ""}};
    for (const auto& [key, value] : changes) all[key] = value;
    return Changed(GoldenInput("evaporator-rating"), all);
}

// The liquid/liquid example's water rated as 3KK-50, the hot flow changed and the hot outlet, the
// cold flow and the capacity left to the rating (case 9).
std::vector<Element> LiquidRating(const Changes& changes) {
    const fs::path example = fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "liquid-liquid-design" / "TransIN.xml";
    Changes all = {{"general/Operation", "2"}, {"general/Capacity_kw", ""}, {"plate_side/Number_of_plates", "50"},
                   {"plate_side/Outlet_Temp_C", ""}};
    for (const auto& [key, value] : changes) all[key] = value;
    return Changed(StoredInput(example), all);
}

// A trickle through a rating leaves at the other stream's temperature (the pinch: 0.1 K short of
// saturation for the refrigerants) and carries m·cp·ΔT: a condenser's 1E-05 kg/s of water from 25
// to 34.9 °C 0.41382 W, 1E-04 kg/s 4.1382 W; an evaporator's 1E-05 kg/s from 12 to 2.1 °C
// 0.415008 W; 1E-06 kg/s of hot water cooling from 80 °C to the cold inlet, 20 °C, 0.2514 W. Each
// is stated to two significant digits of the heat carried, and so are the flow it condenses,
// evaporates or warms and the unit's K-value.
TEST(StatedFigures, ASmallCapacityIsStatedToTwoDigitsOfTheHeatCarried) {
    struct Case {
        const char* what;
        std::vector<Element> input;
        const char* capacity;  // kW as printed
        // The shell flow as printed where a hand calculation gives it: 0.2514 W warm
        // 3.0072E-06 kg/s of cold water from 20 to 40 °C, 3.0E-06 printed without its 0.
        const char* shellFlow = nullptr;
    };
    const Case cases[] = {
        {"a condenser at 1E-05 kg/s: 0.41382 W", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.00001"}}),
         ".00041"},
        {"a condenser at 1E-04 kg/s: 4.1382 W", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.0001"}}),
         ".0041"},
        {"an evaporator at 1E-05 kg/s: 0.415008 W", EvaporatorCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.00001"}}),
         ".00042"},
        {"hot water at 1E-06 kg/s: 0.2514 W", LiquidRating({{"plate_side/Flow_Rate_kg_s", "0.000001"}}), ".00025",
         "3E-06"},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/Capacity_kw"), c.capacity) << c.what << "\n" << o.text;
        for (const char* key : {"shell_side/Flow_Rate_kg_s", "general/K-Value_W_m2K", "general/Logaritmic_Mean_T_K"}) {
            EXPECT_GT(o.Number(key), 0) << c.what << ": " << key << "\n" << o.text;
        }
        if (c.shellFlow) {
            EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), c.shellFlow) << c.what << "\n" << o.text;
        } else {
            EXPECT_EQ(SignificantDigits(o.Text("shell_side/Flow_Rate_kg_s")), 2) << c.what << "\n" << o.text;
        }
    }
}

// A plate inlet within 0.002 K of the saturation temperature exchanges a trace of heat: it is
// stated, with the refrigerant flow that carries it, never as none.
TEST(StatedFigures, AnInletNextToSaturationStatesTheTraceItExchanges) {
    struct Case {
        const char* what;
        std::vector<Element> input;
    };
    const Case cases[] = {
        {"water entering a condenser at 34.999 °C against 35 °C",
         CondenserCapacityRating({{"plate_side/Inlet_Temp_C", "34.999"}, {"shell_side/T_subcooled_condenser_C", "34.9995"}})},
        {"water entering an evaporator at 2.001 °C against 2 °C",
         EvaporatorCapacityRating({{"plate_side/Inlet_Temp_C", "2.001"}, {"plate_side/Flow_Rate_kg_s", "9.5"}})},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        for (const char* key : {"general/Capacity_kw", "shell_side/Flow_Rate_kg_s", "general/K-Value_W_m2K"}) {
            EXPECT_GT(o.Number(key), 0) << c.what << ": " << key << "\n" << o.text;
        }
    }
}

// The K-value of a unit that carries a trace is stated to two significant digits, so that
// K × area × mean difference gives the capacity (the answer rules hold that to the printed
// digits): 0.001 kg/s of flue gas through the stored liquid/gas rating, and the liquid/liquid
// example's water through 3KK-50, the stored condenser and the stored evaporator, each behind a
// fouling resistance of 1000 m²·K/W.
TEST(StatedFigures, AKValueBelowHalfAUnitIsStatedToTwoDigits) {
    struct Case {
        const char* what;
        std::vector<Element> input;
        const char* capacity;
    };
    const fs::path example = fs::path(DRAVOMANT_SOURCE_DIR) / "examples" / "liquid-liquid-design" / "TransIN.xml";
    const Case cases[] = {
        {"0.001 kg/s of gas cooling from 150 °C to the water's 20 °C: 0.001 × 1010 × 130 W",
         Changed(GoldenInput("liquid-gas-rating"), {{"shell_side/Flow_Rate_kg_s", "0.001"}}), ".131"},
        {"a fouling resistance of 1000 m²·K/W", Changed(StoredInput(example), {{"general/Operation", "2"},
                                                                             {"general/Capacity_kw", ""},
                                                                             {"general/Fouling_factor_m2K_W", "1000"},
                                                                             {"plate_side/Number_of_plates", "50"},
                                                                             {"plate_side/Outlet_Temp_C", ""},
                                                                             {"shell_side/Outlet_Temp_C", ""},
                                                                             {"plate_side/Flow_Rate_kg_s", "2"},
                                                                             {"shell_side/Flow_Rate_kg_s", "2"}}),
         nullptr},
        {"a condenser at 35 °C behind 1000 m²·K/W",
         CondenserCapacityRating({{"general/Fouling_factor_m2K_W", "1000"}}), nullptr},
        {"an evaporator at 2 °C behind 1000 m²·K/W",
         EvaporatorCapacityRating({{"general/Fouling_factor_m2K_W", "1000"}, {"plate_side/Flow_Rate_kg_s", "9.5"}}),
         nullptr},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        if (c.capacity) {
            EXPECT_EQ(o.Text("general/Capacity_kw"), c.capacity) << c.what << "\n" << o.text;
        }
        EXPECT_GT(o.Number("general/Capacity_kw"), 0) << c.what << "\n" << o.text;
        EXPECT_GT(o.Number("general/K-Value_W_m2K"), 0) << c.what << "\n" << o.text;
        EXPECT_LT(o.Number("general/K-Value_W_m2K"), 0.5) << c.what << "\n" << o.text;
    }
}

// A mean temperature difference below 0.05 K is stated to two significant digits in every duty,
// whatever the decimals it is otherwise stated to (the condenser's two, the others' one), so that
// K × area × mean difference gives the capacity to its printed digits: a trickle of water through
// the stored condenser at 35 °C (2E-04 kg/s: 0.024 K, where two decimals would state .02 and 30 %
// less than the capacity), through the stored evaporator, and through the liquid/liquid example's
// 3KK-50.
TEST(StatedFigures, AMeanTemperatureDifferenceBelowAHalfTenthIsStatedToTwoDigitsInEveryDuty) {
    struct Case {
        const char* what;
        std::vector<Element> input;
        const char* meanDiff;
    };
    const Case cases[] = {
        {"a condenser at 2E-04 kg/s", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.0002"}}), ".024"},
        {"a condenser at 1E-04 kg/s", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.0001"}}), ".016"},
        {"a condenser at 5E-04 kg/s", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.0005"}}), ".043"},
        {"a condenser at 1E-03 kg/s: 0.07 K to its two decimals",
         CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.001"}}), ".07"},
        {"an evaporator at 2E-04 kg/s", EvaporatorCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.0002"}}), ".028"},
        {"hot water at 1E-06 kg/s", LiquidRating({{"plate_side/Flow_Rate_kg_s", "0.000001"}}), ".00088"},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), c.meanDiff) << c.what << "\n" << o.text;
    }
}

// A capacity rating works from the plate flow and the plate temperature the host gave and states
// them as given: only the temperature it solves for is stated to the hundredth.
TEST(StatedFigures, ACapacityRatingStatesItsGivenPlateValuesAsGiven) {
    struct Case {
        const char* what;
        std::vector<Element> input;
        const char* key;
        const char* given;
    };
    const Case cases[] = {
        {"a condenser's plate flow of 0.01435 kg/s", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.01435"}}),
         "plate_side/Flow_Rate_kg_s", ".01435"},
        {"a condenser's plate flow of 7.1751 kg/s", CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "7.1751"}}),
         "plate_side/Flow_Rate_kg_s", "7.1751"},
        {"a condenser's plate inlet of 25.004 °C", CondenserCapacityRating({{"plate_side/Inlet_Temp_C", "25.004"}}),
         "plate_side/Inlet_Temp_C", "25.004"},
        {"a condenser's plate inlet of 34.998 °C, not the condensing temperature",
         CondenserCapacityRating({{"plate_side/Inlet_Temp_C", "34.998"}, {"shell_side/T_subcooled_condenser_C", "34.999"}}),
         "plate_side/Inlet_Temp_C", "34.998"},
        {"an evaporator's plate inlet of 2.005 °C, not the evaporating temperature",
         EvaporatorCapacityRating({{"plate_side/Inlet_Temp_C", "2.005"}, {"plate_side/Flow_Rate_kg_s", "9.5"}}),
         "plate_side/Inlet_Temp_C", "2.005"},
        {"an evaporator's plate flow of 0.01435 kg/s", EvaporatorCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.01435"}}),
         "plate_side/Flow_Rate_kg_s", ".01435"},
        {"an evaporator's plate flow of 7.1751 kg/s", EvaporatorCapacityRating({{"plate_side/Flow_Rate_kg_s", "7.1751"}}),
         "plate_side/Flow_Rate_kg_s", "7.1751"},
        {"an evaporator's plate outlet of 6.996 °C, the inlet solved",
         EvaporatorCapacityRating({{"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "6.996"},
                                   {"plate_side/Flow_Rate_kg_s", "9.5"}}),
         "plate_side/Outlet_Temp_C", "6.996"},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text(c.key), c.given) << c.what << "\n" << o.text;
    }
}

// The answer of a capacity rating, given back as the host reads it, rates the same capacity: the
// flow it states is the flow it rated (0.01435 kg/s, not the .01 that rates less).
TEST(StatedFigures, ACapacityRatingsAnswerGivenBackRatesTheSameCapacity) {
    for (const char* flow : {"0.01435", "7.1751"}) {
        const TransferOutput first = RunDuty(CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", flow}}));
        ASSERT_GT(first.Number("plate_side/Number_of_plates"), 0) << first.text;
        const TransferOutput again = RunDuty(CondenserCapacityRating(
            {{"plate_side/Flow_Rate_kg_s", first.Text("plate_side/Flow_Rate_kg_s")},
             {"plate_side/Inlet_Temp_C", first.Text("plate_side/Inlet_Temp_C")}}));
        EXPECT_EQ(again.Text("general/Capacity_kw"), first.Text("general/Capacity_kw")) << flow << "\n" << again.text;
    }
}

// Each nozzle passes the mass flow the answer states: a condensing-temperature rating given
// 14.41 kg/s (which carries its 300 kW over 25 -> 30 °C within the printed rounding) states
// 14.41 / 997 m³/s, not the 14.35 kg/s its search works with.
TEST(StatedFigures, ANozzlePassesTheStatedFlow) {
    const TransferOutput o =
        RunDuty(Changed(GoldenInput("condenser-rating"), {{"plate_side/Flow_Rate_kg_s", "14.41"}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "14.41") << o.text;
    EXPECT_EQ(o.Text("plate_side/Inlet_nozzle_flow_m3_s"), ".014453") << "14.41 / 997 = 0.0144534\n" << o.text;
}

// A plate flow given beside the duty and both plate temperatures of an evaporating-temperature
// rating is accepted within the rounding of the figures as printed: 0.42 kW (printed to two
// digits: ± 0.005 kW) over 12 -> 11.8 °C (± 0.005 K each) at 4192 J/(kg·K) is carried by
// 0.4664 to 0.5386 kg/s (each flow ± 0.005 kg/s); 0.42 W over 12 -> 2.1 °C by 1E-05 kg/s printed
// to two digits (± 5E-07 kg/s), not by 2E-05. A flow of none carries no duty, also where half a
// hundredth of a kg/s would carry it (0.01 kW over 1 K), and 1.1 kg/s over 0.1 K (461 W) does not
// carry 0.1 kW.
TEST(StatedFigures, AGivenPlateFlowIsHeldToTheRoundingOfTheFiguresAsPrinted) {
    struct Case {
        const char* capacity;
        const char* outlet;
        const char* flow;
        bool accepted;
        bool result;  // the unit has an operating point there
    };
    const Case cases[] = {
        {"0.42", "11.8", "0.5", true, true},      {"0.42", "11.8", "0.47", true, true},
        {"0.42", "11.8", "0.53", true, true},     {"0.42", "11.8", "0.46", false, false},
        {"0.42", "11.8", "0.54", false, false},   {"0.42", "11.8", "0", false, false},
        {"0.01", "11", "0", false, false},        {"0.1", "11.9", "1.1", false, false},
        {"0.00042", "2.1", "0.00001", true, false}, {"0.00042", "2.1", "0.00002", false, false},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(EvaporatingTemperatureRating(
            {{"general/Capacity_kw", c.capacity}, {"plate_side/Outlet_Temp_C", c.outlet},
             {"plate_side/Flow_Rate_kg_s", c.flow}}));
        const std::string what = std::string(c.capacity) + " kW to " + c.outlet + " °C with " + c.flow + " kg/s";
        if (c.accepted) {
            EXPECT_FALSE(o.HasError(104)) << what << "\n" << o.text;
            if (!c.result) continue;
            ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what << "\n" << o.text;
            EXPECT_EQ(o.Number("plate_side/Flow_Rate_kg_s"), std::stod(c.flow)) << "stated as given\n" << o.text;
        } else {
            EXPECT_TRUE(o.HasError(104)) << what << "\n" << o.text;
            EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << what << "\n" << o.text;
        }
    }
}

// Every answer's own flow, given back beside its capacity and plate temperatures to a
// saturation-temperature rating, is accepted, also where the figures are small: the capacity
// ratings' answers at a trickle, and the evaporating-temperature rating's own answer.
TEST(StatedFigures, AnAnswersOwnSmallFiguresGivenBackAreAccepted) {
    struct Case {
        const char* what;
        const char* stored;
        const char* saturation;
        std::vector<Element> input;
    };
    const Case cases[] = {
        {"a condenser at 0.0001 kg/s", "condenser-rating", "shell_side/CondTemp_C",
         CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.0001"}})},
        {"a condenser at 0.01435 kg/s", "condenser-rating", "shell_side/CondTemp_C",
         CondenserCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.01435"}})},
        {"an evaporator at 0.001 kg/s", "evaporator-rating", "shell_side/EvapTemp_C",
         EvaporatorCapacityRating({{"plate_side/Flow_Rate_kg_s", "0.001"}})},
        {"an evaporating-temperature rating of 0.42 kW", "evaporator-rating", "shell_side/EvapTemp_C",
         EvaporatingTemperatureRating({{"general/Capacity_kw", "0.42"}, {"plate_side/Outlet_Temp_C", "11.8"}})},
    };
    for (const auto& c : cases) {
        const TransferOutput answer = RunDuty(c.input);
        ASSERT_GT(answer.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << answer.text;
        const TransferOutput back = RunDuty(Changed(
            GoldenInput(c.stored), {{c.saturation, ""},
                                   {"general/Capacity_kw", answer.Text("general/Capacity_kw")},
                                   {"plate_side/Inlet_Temp_C", answer.Text("plate_side/Inlet_Temp_C")},
                                   {"plate_side/Outlet_Temp_C", answer.Text("plate_side/Outlet_Temp_C")},
                                   {"plate_side/Flow_Rate_kg_s", answer.Text("plate_side/Flow_Rate_kg_s")}}));
        EXPECT_FALSE(back.HasError(104)) << c.what << "\n" << back.text;
    }
}

// Every refused answer states the plate nozzle of its size, as every answer without a result
// does: the liquid/gas duty's as the other duties'.
TEST(StatedFigures, ARefusedAnswerStatesThePlateNozzleOfItsSize) {
    struct Case {
        const char* stored;
        const char* plateNozzle;
    };
    const Case cases[] = {{"liquid-gas-rating", "80"},  {"liquid-gas-design", "80"}, {"liquid-liquid-rating", "50"},
                          {"condenser-rating", "80"},   {"evaporator-rating", "80"}};
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), {{"general/Fouling_factor_m2K_W", "-1"}}));
        EXPECT_TRUE(o.HasError(104)) << c.stored << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.stored << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/DN_inlet"), c.plateNozzle) << c.stored << "\n" << o.text;
    }
}

// A rating of both inlets and both flows has a result wherever the cold stream leaves at no more
// than 1000 °C: flue gas entering the stored liquid/gas rating at 20000 °C heats the water to some
// 950 °C, at 1E5 °C it would have to heat it beyond 1000 °C, and there is no result.
TEST(StatedFigures, BothInletsAndFlowsHaveAResultWhereTheColdStreamLeavesBelow1000C) {
    const auto rating = [](const char* gasInlet) {
        return RunDuty(Changed(GoldenInput("liquid-gas-rating"),
                               {{"shell_side/Inlet_Temp_C", gasInlet}, {"shell_side/Outlet_Temp_C", ""},
                                {"shell_side/Flow_Rate_kg_s", "0.55"}, {"general/Capacity_kw", ""}}));
    };
    const TransferOutput hot = rating("20000");
    ASSERT_GT(hot.Number("plate_side/Number_of_plates"), 0) << hot.text;
    EXPECT_LT(hot.Number("plate_side/Outlet_Temp_C"), 1000) << hot.text;
    const TransferOutput hotter = rating("1E5");
    EXPECT_EQ(hotter.Text("plate_side/Number_of_plates"), "0") << hotter.text;
    EXPECT_TRUE(hotter.HasError(103)) << hotter.text;
    EXPECT_FALSE(hotter.HasError(104)) << hotter.text;
}

// A capacity rating never heats the cooling medium to the condensing temperature, nor cools an
// evaporator's liquid to the evaporating temperature, and its answer does not state it there
// either: a solved plate temperature that 0.01 K would round onto the saturation temperature is
// stated to the fewest further decimals that keep it short of it (and on its side of the plate
// temperature given).
TEST(StatedFigures, ASolvedPlateTemperatureIsStatedShortOfTheSaturationTemperature) {
    const TransferOutput condenser = RunDuty(CondenserCapacityRating(
        {{"plate_side/Inlet_Temp_C", "34.998"}, {"shell_side/T_subcooled_condenser_C", "34.999"}}));
    ASSERT_GT(condenser.Number("plate_side/Number_of_plates"), 0) << condenser.text;
    EXPECT_LT(condenser.Number("plate_side/Outlet_Temp_C"), 35) << condenser.text;
    EXPECT_GE(condenser.Number("plate_side/Outlet_Temp_C"), 34.998) << condenser.text;

    const TransferOutput evaporator = RunDuty(EvaporatorCapacityRating(
        {{"plate_side/Inlet_Temp_C", "2.002"}, {"plate_side/Flow_Rate_kg_s", "0.01"}}));
    ASSERT_GT(evaporator.Number("plate_side/Number_of_plates"), 0) << evaporator.text;
    EXPECT_GT(evaporator.Number("plate_side/Outlet_Temp_C"), 2) << evaporator.text;
    EXPECT_LE(evaporator.Number("plate_side/Outlet_Temp_C"), 2.002) << evaporator.text;
}

}  // namespace
}  // namespace dravomant::testing

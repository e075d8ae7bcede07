// End-to-end runs of the condenser duty (Application 2): an ammonia condenser with cooling water
// designed, rated for its condensing temperature and for its capacity, and selected
// automatically; a steam condenser (medium 4); and the runs that end without a result. Results
// are checked against the identities every condenser must satisfy: the plate side carries the
// capacity, the refrigerant gives it up between vapour in and liquid out, area = Q/(K·ΔT), the
// nozzles and flows follow from those flows. The results depend on the superheated-vapour tables
// of the desuperheating zone; the runs that need a result are skipped while those tables answer
// nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construction/min_plates.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "properties/medium.h"
#include "properties/refrigerants/superheated_vapour.h"
#include "base/numbers.h"
#include "duties/common/stated_values.h"
#include "state/run_state.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

constexpr int kAmmonia = 1;
constexpr int kWater = 4;

// Whether the superheated-vapour tables answer: without them the desuperheating zone has no
// vapour density and no condenser has a result.
bool SuperheatTablesAnswer() {
    ResetRun();
    return !SuperheatVapourProperty(70, 35, 35, kAmmonia, 2).IsEmpty();
}

#define REQUIRE_SUPERHEAT_TABLES()                                                       \
    if (!SuperheatTablesAnswer()) GTEST_SKIP() << "the superheated-vapour tables answer nothing yet"

// The example "condenser-design": ammonia vapour at 70 °C condensing at 35 °C and leaving at
// 33 °C, cooling water 25 → 30 °C, 300 kW, size 4, plate type 1, one pass, 50 kPa for the water.
std::vector<Element> AmmoniaCondenser(const Changes& changes = {}) {
    return Changed(
        {
            {"general", "Application", "2"},
            {"general", "Operation", "0"},
            {"general", "Capacity_kw", "300"},
            {"general", "Size", "4"},
            {"general", "Fouling_factor_m2K_W", "0"},
            {"plate_side", "Plate_type", "1"},
            {"plate_side", "Number_of_passes", "1"},
            {"plate_side", "Max_Press_drop_kPa", "50"},
            {"plate_side", "Inlet_Temp_C", "25"},
            {"plate_side", "Outlet_Temp_C", "30"},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.00089"},
            {"plate_side", "Density_kg_m3", "997"},
            {"plate_side", "Spec_Heat_J_kgK", "4180"},
            {"plate_side", "Conduct_W_mK", "0.607"},
            {"shell_side", "T_vapor_IN_condenser_C", "70"},
            {"shell_side", "CondTemp_C", "35"},
            {"shell_side", "T_subcooled_condenser_C", "33"},
            {"shell_side", "Medium_no", "1"},
        },
        changes);
}

// Steam superheated to 120 °C condensing at 100 °C and leaving at 95 °C, heating water 60 → 80 °C,
// 500 kW, size 5, plate type 1, 50 kPa for the water.
std::vector<Element> SteamCondenser(const Changes& changes = {}) {
    return Changed(
        {
            {"general", "Application", "2"},
            {"general", "Operation", "0"},
            {"general", "Capacity_kw", "500"},
            {"general", "Size", "5"},
            {"general", "Fouling_factor_m2K_W", "0.0001"},
            {"plate_side", "Plate_type", "1"},
            {"plate_side", "Number_of_passes", "1"},
            {"plate_side", "Max_Press_drop_kPa", "50"},
            {"plate_side", "Inlet_Temp_C", "60"},
            {"plate_side", "Outlet_Temp_C", "80"},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.00047"},
            {"plate_side", "Density_kg_m3", "978"},
            {"plate_side", "Spec_Heat_J_kgK", "4190"},
            {"plate_side", "Conduct_W_mK", "0.66"},
            {"shell_side", "T_vapor_IN_condenser_C", "120"},
            {"shell_side", "CondTemp_C", "100"},
            {"shell_side", "T_subcooled_condenser_C", "95"},
            {"shell_side", "Medium_no", "4"},
        },
        changes);
}

double Saturated(ValueCell (*property)(const ValueCell&, const MediumId&), double t, int medium) {
    return Num(property(t, medium));
}

double HalfUp(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// The first shell nozzle of the catalogue list whose bore keeps the volume flow [m³/s] within
// the velocity, or the size's largest.
double FirstNozzleWithin(double volumeFlow, double velocity, double size) {
    const double largest = Num(MaxShellNozzleDn(size));
    for (const double dn : {25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 500, 600, 800, 1000}) {
        const double bore = Num(NozzleInnerDiameter(dn)) / 1000;
        if (volumeFlow / (Pi / 4 * bore * bore) <= velocity || dn == largest) return dn;
    }
    return largest;
}

// What every condenser result must satisfy, whatever the correlations give.
void ExpectCondenserIdentities(const TransferOutput& o, int medium) {
    const double plates = o.Number("plate_side/Number_of_plates");
    ASSERT_GT(plates, 0) << o.text;
    const double size = o.Number("general/Size");
    const double passes = o.Number("plate_side/Number_of_passes");
    EXPECT_EQ(std::fmod(plates, 2), 0) << o.text;
    // Two end plates per plate pass carry no heat.
    const double area = (plates - 2 * passes) * AreaPerPlate(size);
    EXPECT_DOUBLE_EQ(o.Number("general/Heat_Transfer_Area_m2"), HalfUp(area, 1)) << o.text;
    // Q = K·A·ΔTw within the rounding of K (0.5), A (0.05 m²), ΔTw (0.005 K) and Q.
    const double q = 1000 * o.Number("general/Capacity_kw");
    const double qHalf = StatedCapacityHalfUnitW(DutyKind::Condenser, q);  // W
    const double k = o.Number("general/K-Value_W_m2K");
    const double dt = o.Number("general/Logaritmic_Mean_T_K");
    const double a = o.Number("general/Heat_Transfer_Area_m2");
    EXPECT_NEAR(k * a * dt, q, 0.5 * a * dt + 0.05 * k * dt + 0.005 * k * a + qHalf) << o.text;
    // The plate side carries the capacity: m·cp·(PO − PI) = Q within the rounding of m, Q and the
    // outlet.
    const double cp = o.Number("plate_side/Spec_Heat_J_kgK");
    const double pi = o.Number("plate_side/Inlet_Temp_C");
    const double po = o.Number("plate_side/Outlet_Temp_C");
    const double plateFlow = o.Number("plate_side/Flow_Rate_kg_s");
    EXPECT_NEAR(plateFlow * cp * (po - pi), q,
                StatedFlowHalfUnit(plateFlow) * cp * (po - pi) + qHalf + plateFlow * cp * StatedTemperatureHalfUnit())
        << o.text;
    EXPECT_NEAR(o.Number("plate_side/Inlet_nozzle_flow_m3_s"), plateFlow / o.Number("plate_side/Density_kg_m3"), 5e-7);
    // The refrigerant gives the capacity up from the superheated vapour stated to the subcooled
    // liquid stated: the saturated vapour's enthalpy at Tc with the vapour's rise at its inlet
    // (superheat tables, kJ/kg), less the saturated liquid's at Tc, and the liquid's heat below
    // Tc.
    const double tc = o.Number("shell_side/CondTemp_C");
    const double tv = o.Number("shell_side/T_vapor_IN_condenser_C");
    const double ts = o.Number("shell_side/T_subcooled_condenser_C");
    const double perKg = Saturated(SaturatedVapourEnthalpy, tc, medium) +
                         1000 * Num(SuperheatEnthalpyRise(tv, tc, medium)) -
                         Saturated(SaturatedLiquidEnthalpy, tc, medium) +
                         Saturated(SaturatedLiquidSpecificHeat, (tc + ts) / 2, medium) * (tc - ts);
    const double refrigerantFlow = o.Number("shell_side/Flow_Rate_kg_s");
    EXPECT_NEAR(refrigerantFlow, q / perKg, StatedFlowHalfUnit(refrigerantFlow) + qHalf / perKg + 1e-9) << o.text;
    // Total volume flows through the refrigerant nozzles, from that flow.
    EXPECT_NEAR(o.Number("shell_side/Inlet_nozzle_flow_m3_s"),
                refrigerantFlow * Saturated(SaturatedVapourSpecificVolume, tc, medium), 1e-6);
    EXPECT_NEAR(o.Number("shell_side/Outlet_nozzle_flow_m3_s"),
                refrigerantFlow / Saturated(SaturatedLiquidDensity, tc, medium), 1e-6);
    // The weighted mean difference lies between the smallest and the largest end difference.
    EXPECT_GT(dt, std::min(tc - po, ts - pi));
    EXPECT_LT(dt, std::max(tv - po, tc - pi));
    EXPECT_GE(o.Number("general/Actual_Fouling_factor_m2K_W"), 0);
    EXPECT_EQ(o.Text("shell_side/evaporator_superheat_K"), "0");
    // The construction minimum of the nozzles (design class of Application 2), and error 102
    // exactly when the pack is shorter.
    dravomant::Run().Transfer.Application = 2;
    const double minimum = RoundHalfEven(
        std::max(Num(ConstructionMinPlates(size, 1, 1, 1, o.Number("shell_side/DN_inlet"), 2)),
                 Num(ConstructionMinPlates(size, 1, 1, 1, o.Number("shell_side/DN_outlet"), 2))),
        0);
    EXPECT_EQ(o.Number("general/Min_Nb_of_Plates"), minimum);
    EXPECT_EQ(o.HasError(102), minimum > plates) << o.text;
    EXPECT_EQ(o.Number("general/List_Price"),
              RoundHalfEven(ComputeListPrice(size, plates, o.Number("shell_side/DN_inlet"),
                                             o.Number("shell_side/DN_outlet"), 1, 1, size == 2 ? 1 : 0),
                            0));
}

// Shell nozzles chosen by velocity: saturated vapour in at 15 m/s, liquid out at 0.5 m/s at most.
void ExpectNozzlesByVelocity(const TransferOutput& o, int medium) {
    const double size = o.Number("general/Size");
    const double tc = o.Number("shell_side/CondTemp_C");
    const double flow = o.Number("shell_side/Flow_Rate_kg_s");
    const double ts = o.Number("shell_side/T_subcooled_condenser_C");  // the liquid leaving
    EXPECT_EQ(o.Number("shell_side/DN_inlet"),
              FirstNozzleWithin(flow * Saturated(SaturatedVapourSpecificVolume, tc, medium), 15, size));
    EXPECT_EQ(o.Number("shell_side/DN_outlet"),
              FirstNozzleWithin(flow / Saturated(SaturatedLiquidDensity, ts, medium), 0.5, size));
}

TEST(CondenserDuty, AmmoniaDesignCarriesTheDuty) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput o = RunDuty(AmmoniaCondenser());
    ExpectCondenserIdentities(o, kAmmonia);
    ExpectNozzlesByVelocity(o, kAmmonia);
    const std::string plates = o.Text("plate_side/Number_of_plates");
    EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-" + plates + "/1/1");
    EXPECT_EQ(o.Text("general/Capacity_kw"), "300");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "14.35") << "300000 / (4180 · 5)";
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), "80") << "the plate nozzle of size 4";
    EXPECT_LT(o.Number("plate_side/Press_drop_kPa"), 50);
    // Some 1.24 MJ/kg from 70 °C vapour to 33 °C liquid: 0.24 kg/s of ammonia.
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), ".24");
    // The zone-weighted difference lies near the condensing zone's: 35 °C against water
    // 25 → 30 °C alone would give 5/ln 2 = 7.21 K; the superheat raises it.
    EXPECT_GT(o.Number("general/Logaritmic_Mean_T_K"), 7.21);
    EXPECT_LT(o.Number("general/Logaritmic_Mean_T_K"), 9);
    // Ammonia condensing on plates against water: a few thousand W/(m²·K). K is the correlations'
    // figure, which no hand calculation gives: the band says what the physics allows. Its printed
    // digit is held by the example's stored answer (tests/e2e/golden/condenser-design), and
    // K·A·ΔTm to the capacity within the half units of the printed figures by the identities.
    EXPECT_GT(o.Number("general/K-Value_W_m2K"), 1500);
    EXPECT_LT(o.Number("general/K-Value_W_m2K"), 6000);
    // The search steps by 2 from the last failing multiple of 10: the design has little to spare.
    EXPECT_GE(o.Number("general/Extra_capacity"), 0);
    EXPECT_LT(o.Number("general/Extra_capacity"), 15);
}

TEST(CondenserDuty, SteamDesignTakesTheMedium4Law) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput o = RunDuty(SteamCondenser());
    ExpectCondenserIdentities(o, kWater);
    ExpectNozzlesByVelocity(o, kWater);
    // 2.26 MJ/kg of latent heat, a rise of 40 kJ/kg and 21 of subcooling: 0.22 kg/s of steam.
    EXPECT_EQ(o.Text("shell_side/Flow_Rate_kg_s"), ".22");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "5.97") << "500000 / (4190 · 20)";
    EXPECT_EQ(o.Text("general/KVDX_Type"), "5KK-" + o.Text("plate_side/Number_of_plates") + "/1/1");
    EXPECT_LT(o.Number("plate_side/Press_drop_kPa"), 50);
    // The steam needs a wide inlet nozzle, whose pack is longer than the duty needs.
    EXPECT_GE(o.Number("shell_side/DN_inlet"), 150);
    ASSERT_TRUE(o.HasError(102));
    const auto line = std::find_if(o.errorLines.begin(), o.errorLines.end(),
                                   [](const std::string& l) { return l.rfind("102", 0) == 0; });
    EXPECT_EQ(*line, "102 - Minimum number of plates less than construction requirement ( " +
                         o.Text("general/Min_Nb_of_Plates") + ")");
}

TEST(CondenserDuty, CondensingTemperatureRatingFindsTheDesignTemperature) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput design = RunDuty(AmmoniaCondenser());
    const std::string plates = design.Text("plate_side/Number_of_plates");
    const TransferOutput o = RunDuty(AmmoniaCondenser(
        {{"general/Operation", "2"}, {"shell_side/CondTemp_C", ""}, {"plate_side/Number_of_plates", plates}}));
    ExpectCondenserIdentities(o, kAmmonia);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), plates);
    EXPECT_EQ(o.Text("general/Capacity_kw"), "300");
    // The design's exchanger has a little to spare at 35 °C: it condenses no warmer, to the half
    // hundredth the temperature is printed to, and a little lower.
    const double tc = o.Number("shell_side/CondTemp_C");
    EXPECT_LE(tc, 35 + StatedTemperatureHalfUnit());
    EXPECT_GT(tc, 34);
    // The printed temperature is the unit's: rated for its capacity at the water flow that carries
    // 300 kW from 25 to 30 °C, the unit condensing half a hundredth lower warms the water to 30 °C
    // or below (it carries at most the 300 kW), half a hundredth higher to 30 °C or above. The
    // water outlet, printed to the hundredth, moves some 0.47 K per kelvin of condensing
    // temperature here (29.52 °C condensing at 33.91, 30.46 °C at 35.91): a stated temperature off
    // by more than about 0.016 K (0.005 K, and 0.005 K of the outlet over 0.47) fails this.
    char flow[32];
    std::snprintf(flow, sizeof flow, "%.17g", 300000.0 / (4180 * 5));
    for (const double side : {-1.0, 1.0}) {
        char condensing[32];
        std::snprintf(condensing, sizeof condensing, "%.3f", tc + side * StatedTemperatureHalfUnit());
        const TransferOutput rated = RunDuty(AmmoniaCondenser({{"general/Operation", "2"},
                                                               {"general/Capacity_kw", ""},
                                                               {"plate_side/Outlet_Temp_C", ""},
                                                               {"plate_side/Number_of_plates", plates},
                                                               {"plate_side/Flow_Rate_kg_s", flow},
                                                               {"shell_side/CondTemp_C", condensing}}));
        const double outlet = rated.Number("plate_side/Outlet_Temp_C");
        if (side < 0) {
            EXPECT_LE(outlet, 30 + StatedTemperatureHalfUnit()) << condensing << "\n" << rated.text;
        } else {
            EXPECT_GE(outlet, 30 - StatedTemperatureHalfUnit()) << condensing << "\n" << rated.text;
        }
    }
    EXPECT_EQ(o.Text("shell_side/T_subcooled_condenser_C"), "33") << "below Tc − 0.1 at every trial";
    EXPECT_EQ(o.Text("shell_side/T_vapor_IN_condenser_C"), "70");
}

TEST(CondenserDuty, CondensingTemperatureRatingWithoutSubcooledTemperature) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput design = RunDuty(AmmoniaCondenser());
    const std::string plates = design.Text("plate_side/Number_of_plates");
    const TransferOutput o = RunDuty(AmmoniaCondenser({{"general/Operation", "2"},
                                               {"shell_side/CondTemp_C", ""},
                                               {"shell_side/T_subcooled_condenser_C", ""},
                                               {"plate_side/Number_of_plates", plates}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    // The liquid leaves 0.1 K below the condensing temperature the answer states, each printed to
    // the hundredth.
    EXPECT_NEAR(o.Number("shell_side/T_subcooled_condenser_C"), o.Number("shell_side/CondTemp_C") - 0.1,
                StatedTemperatureHalfUnit())
        << o.text;
}

// The stored condensing-temperature rating (4KK-70, 300 kW, water 25 → 30 °C, vapour 70 °C): the
// liquid leaves at the given subcooled temperature held between 0.1 K above the water inlet and
// 0.1 K below the condensing temperature, or 0.1 K below it without one; the answer states the
// one it rated with, at the condensing temperature it states.
TEST(CondenserDuty, CondensingTemperatureRatingStatesTheSubcooledTemperatureItRatedWith) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        Changes changes;
        double subcooled;  // [°C]; NaN: 0.1 K below the stated condensing temperature
    };
    const double belowTc = std::nan("");
    const Case cases[] = {
        {"a subcooled temperature between the two stays", {}, 33},
        {"none given", {{"shell_side/T_subcooled_condenser_C", ""}}, belowTc},
        {"one cleared with a condensing temperature below the water inlet",
         {{"shell_side/CondTemp_C", "20"}, {"shell_side/T_subcooled_condenser_C", "33"}},
         belowTc},
        {"one warmer than the condensing temperature found", {{"shell_side/T_subcooled_condenser_C", "35"}}, belowTc},
        {"one at the water inlet", {{"shell_side/T_subcooled_condenser_C", "25"}}, 25.1},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"), c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        const double expected = std::isnan(c.subcooled) ? o.Number("shell_side/CondTemp_C") - 0.1 : c.subcooled;
        EXPECT_NEAR(o.Number("shell_side/T_subcooled_condenser_C"), expected, 0.005) << c.what << "\n" << o.text;
    }
}

// The stored condensing-temperature rating's single plate pass is connected as its End_Plate_No
// says: left out, both nozzles on one end plate (1), 41 kPa; given 2, one on each, with the
// higher drop of that connection, 48 kPa, at the same condensing temperature.
TEST(CondenserDuty, OnePlatePassIsConnectedByItsOwnEndPlate) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* endPlateGiven;  // "" leaves it out
        const char* endPlate;
        const char* plateDrop;  // kPa
    };
    for (const Case& c : {Case{"", "1", "41"}, Case{"2", "2", "48"}}) {
        const TransferOutput o =
            RunDuty(Changed(GoldenInput("condenser-rating"), {{"plate_side/End_Plate_No", c.endPlateGiven}}));
        ExpectCondenserIdentities(o, kAmmonia);
        EXPECT_TRUE(o.errors.empty()) << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-70/1/1");
        EXPECT_EQ(o.Text("shell_side/CondTemp_C"), "34.91");
        EXPECT_EQ(o.Text("plate_side/End_Plate_No"), c.endPlate) << o.text;
        EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), c.plateDrop) << o.text;
    }
}

TEST(CondenserDuty, CapacityRatingCompletesThePlateOutlet) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput design = RunDuty(AmmoniaCondenser());
    const std::string plates = design.Text("plate_side/Number_of_plates");
    const TransferOutput o = RunDuty(AmmoniaCondenser({{"general/Operation", "2"},
                                               {"general/Capacity_kw", ""},
                                               {"plate_side/Outlet_Temp_C", ""},
                                               {"plate_side/Flow_Rate_kg_s", "14.35"},
                                               {"plate_side/Number_of_plates", plates}}));
    ExpectCondenserIdentities(o, kAmmonia);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), plates);
    // The design's exchanger carries at least its design duty at 35 °C, and at most its extra
    // capacity more: with the water leaving at 30 °C it would carry the duty and that margin (the
    // condensing zone's coefficient over the one it needs is the whole area over the area the duty
    // needs, the zones sharing the area as they need it), and the more it carries, the warmer the
    // water leaves and the less it can. The margin is printed in whole percent, the capacity in kW.
    const double capacity = o.Number("general/Capacity_kw");
    EXPECT_GE(capacity, 300);
    EXPECT_LE(capacity, 300 * (1 + (design.Number("general/Extra_capacity") + 0.5) / 100) + CapacityHalfUnitKw(o))
        << design.text << o.text;
    // The water warms by the capacity rated: 25 °C and the capacity, printed to whole kW, over
    // 14.35 kg/s; the outlet printed to the hundredth.
    const double perKw = 1000 / (14.35 * 4180);  // K of water warming per kW
    EXPECT_NEAR(o.Number("plate_side/Outlet_Temp_C"), 25 + capacity * perKw,
                CapacityHalfUnitKw(o) * perKw + StatedTemperatureHalfUnit());
    EXPECT_EQ(o.Text("plate_side/Inlet_Temp_C"), "25");
    EXPECT_EQ(o.Text("shell_side/CondTemp_C"), "35");
}

// The unit an answer names rated for its capacity at the answer's condensing temperature, plate
// flow, plate inlet and refrigerant temperatures, with `changes` on top.
TransferOutput CapacityRatingOf(const TransferOutput& unit, const Changes& changes = {}) {
    Changes rating = {{"general/Operation", "2"},
                      {"general/Capacity_kw", ""},
                      {"plate_side/Outlet_Temp_C", ""},
                      {"plate_side/Max_Press_drop_kPa", ""}};
    for (const char* key : {"general/Size", "general/Fouling_factor_m2K_W", "plate_side/Number_of_plates",
                            "plate_side/Plate_type", "plate_side/Number_of_passes", "plate_side/Flow_Rate_kg_s",
                            "plate_side/Inlet_Temp_C", "plate_side/Dyn_viscosity_kg_ms", "plate_side/Density_kg_m3",
                            "plate_side/Spec_Heat_J_kgK", "plate_side/Conduct_W_mK", "shell_side/Medium_no",
                            "shell_side/CondTemp_C", "shell_side/T_vapor_IN_condenser_C",
                            "shell_side/T_subcooled_condenser_C"}) {
        rating[key] = unit.Text(key);
    }
    for (const auto& [key, value] : changes) rating[key] = value;
    return RunDuty(Changed(AmmoniaCondenser(), rating));
}

// A design of several plate passes states a count that every pass shares equally, a multiple of
// 2 × passes, and the unit at that count: rated for its capacity at the design's plate flow,
// plate inlet and condensing temperature it is the very unit (the same count) and carries the
// design duty; rated for its condensing temperature at the design duty it condenses no warmer.
// Every answer states the plate-side drop of its unit, the design's without a limit too: the
// design computes with the plate flow it completed as it states it, to 0.01 kg/s; the
// condensing-temperature rating sizes the plate flow for the duty unrounded, and the capacity
// rating takes the flow as the design states it; each drop, some power below 2 of the flow, lies
// within that rounding of the design's.
TEST(CondenserDuty, AMultiPassDesignStatesEqualPassesAndItsRatingsRateThatUnit) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* size;
        const char* passes;
        const char* limit;  // kPa; "" for none
        const char* designation;
    };
    const Case cases[] = {
        {"3", "3", "", "3KK-144/3/1"},     // the search finds 142
        {"5", "2", "", "5KK-44/2/1"},      // 42
        {"4", "4", "", "4KK-72/4/1"},      // 66
        {"4", "3", "100", "4KK-258/3/1"},  // 254
        {"4", "2", "50", "4KK-212/2/1"},   // 210
        {"4", "1", "50", "4KK-70/1/1"},    // even already
        {"4", "1", "", "4KK-70/1/1"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.designation) + (*c.limit ? "" : " without a limit");
        const TransferOutput design = RunDuty(AmmoniaCondenser({{"general/Size", c.size},
                                                                {"plate_side/Number_of_passes", c.passes},
                                                                {"plate_side/Max_Press_drop_kPa", c.limit}}));
        ASSERT_EQ(design.Text("general/KVDX_Type"), c.designation) << what << "\n" << design.text;
        ExpectCondenserIdentities(design, kAmmonia);
        const double passes = design.Number("plate_side/Number_of_passes");
        EXPECT_EQ(std::fmod(design.Number("plate_side/Number_of_plates"), passes >= 2 ? 2 * passes : 2), 0) << what;
        EXPECT_GT(design.Number("plate_side/Press_drop_kPa"), 0) << what;

        const TransferOutput capacity = CapacityRatingOf(design);
        EXPECT_EQ(capacity.Text("general/KVDX_Type"), c.designation) << what << "\n" << capacity.text;
        EXPECT_GE(capacity.Number("general/Capacity_kw"), 300) << what << ": the design duty, to whole kW";
        const double flow = design.Number("plate_side/Flow_Rate_kg_s");
        EXPECT_NEAR(capacity.Number("plate_side/Press_drop_kPa"), design.Number("plate_side/Press_drop_kPa"),
                    // each to whole kPa, and the flow's rounding
                    1 + 2 * design.Number("plate_side/Press_drop_kPa") * StatedFlowHalfUnit(flow) / flow)
            << what;

        const TransferOutput condensing = CapacityRatingOf(
            design, {{"shell_side/CondTemp_C", ""}, {"general/Capacity_kw", "300"},
                     {"plate_side/Outlet_Temp_C", design.Text("plate_side/Outlet_Temp_C")},
                     {"plate_side/Flow_Rate_kg_s", ""}});
        EXPECT_EQ(condensing.Text("general/KVDX_Type"), c.designation) << what << "\n" << condensing.text;
        EXPECT_LE(condensing.Number("shell_side/CondTemp_C"), 35.005) << what;
        EXPECT_NEAR(condensing.Number("plate_side/Press_drop_kPa"), design.Number("plate_side/Press_drop_kPa"),
                    1 + 2 * design.Number("plate_side/Press_drop_kPa") * StatedFlowHalfUnit(flow) / flow)
            << what;
    }
}

// The condenser example selected without a plate-side limit: three passes need the fewest
// plates, 3KK-144/3/1 (the search finds 142), which states the drop of its unit, as its rating
// does.
TEST(CondenserDuty, ASelectionWithoutAPlateLimitStatesTheDropOfItsUnit) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput selection =
        RunDuty(AmmoniaCondenser({{"general/Operation", "1"}, {"plate_side/Max_Press_drop_kPa", ""}}));
    ASSERT_EQ(selection.Text("general/KVDX_Type"), "3KK-144/3/1") << selection.text;
    EXPECT_EQ(selection.Text("plate_side/Press_drop_kPa"), "449");
    const TransferOutput rating = CapacityRatingOf(selection);
    EXPECT_EQ(rating.Text("general/KVDX_Type"), "3KK-144/3/1") << rating.text;
    EXPECT_EQ(rating.Text("plate_side/Press_drop_kPa"), "449");
    EXPECT_GE(rating.Number("general/Capacity_kw"), 300);
}

// The vapour tables of water start at a saturation temperature of 45.81 °C and propane's at
// −60 °C: no condensing temperature below them describes a condenser, and a condensing-
// temperature rating searches from there up. Where it answers, the unit rated for its capacity
// a hundredth of a kelvin either side of the condensing temperature stated (no lower than the
// tables' first row), with the answer's plate flow and inlet, carries the stated capacity (half a
// kW): the unit carries no more at the lower and no less at the upper. Where the unit carries
// the duty already at the lowest condensing temperature the tables describe, there is no
// operating point within them. Cooled from 40 to 45 °C, where the condenser cannot be computed
// next to the plate outlet, a water condenser of 100 plates carries 30 kW from the vapour
// tables' first row up, at 46.04 °C.
TEST(CondenserDuty, ACondensingTemperatureRatingStatesNoneBelowTheVapourTables) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        const char* medium;
        const char* capacity;  // kW
        const char* inlet;
        const char* outlet;
        const char* subcooled;
        double lowest;                  // °C
        const char* plates = "70";
        const char* condTemp = nullptr;  // where the rating has a result: the one it states [°C]
    };
    const Case cases[] = {
        {"water, 10 kW", "4", "10", "20", "25", "22", 45.81},
        {"water, 100 kW", "4", "100", "20", "25", "22", 45.81},
        {"water, 400 kW", "4", "400", "20", "25", "22", 45.81},
        {"propane, 20 kW", "7", "20", "-80", "-75", "-78", -60},
        {"propane, 100 kW", "7", "100", "-80", "-75", "-78", -60},
        {"water cooled from 40 to 45 °C, 30 kW", "4", "30", "40", "45", "", 45.81, "100", "46.04"},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-rating"),
                                                 {{"shell_side/Medium_no", c.medium},
                                                  {"general/Capacity_kw", c.capacity},
                                                  {"plate_side/Number_of_plates", c.plates},
                                                  {"plate_side/Inlet_Temp_C", c.inlet},
                                                  {"plate_side/Outlet_Temp_C", c.outlet},
                                                  {"shell_side/T_vapor_IN_condenser_C", ""},
                                                  {"shell_side/T_subcooled_condenser_C", c.subcooled}}));
        EXPECT_FALSE(o.HasError(104)) << c.what << "\n" << o.text;
        if (c.condTemp) {
            ASSERT_FALSE(o.HasError(103)) << c.what << "\n" << o.text;
            EXPECT_EQ(o.Text("shell_side/CondTemp_C"), c.condTemp) << c.what << "\n" << o.text;
        }
        if (o.HasError(103)) continue;
        const double condTemp = o.Number("shell_side/CondTemp_C");
        EXPECT_GE(condTemp, c.lowest) << c.what;
        const double capacity = o.Number("general/Capacity_kw");
        const auto ratedAt = [&](double t) {
            const TransferOutput r = CapacityRatingOf(o, {{"shell_side/CondTemp_C", std::to_string(t)}});
            EXPECT_FALSE(r.HasError(103)) << c.what << " at " << t << "\n" << r.text;
            return r.Number("general/Capacity_kw");
        };
        const double below = ratedAt(std::max(condTemp - 0.01, c.lowest)), above = ratedAt(condTemp + 0.01);
        EXPECT_LE(below, capacity + CapacityHalfUnitKw(DutyKind::Condenser, below)) << c.what << "\n" << o.text;
        EXPECT_GE(above, capacity - CapacityHalfUnitKw(DutyKind::Condenser, above)) << c.what << "\n" << o.text;
    }
}

TEST(CondenserDuty, AutomaticSelectionIsTheDesignOfTheChosenCandidate) {
    REQUIRE_SUPERHEAT_TABLES();
    const TransferOutput o = RunDuty(AmmoniaCondenser({{"general/Operation", "1"}, {"general/Size", "14"}}));
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    const double size = o.Number("general/Size");
    const std::string plates = o.Text("plate_side/Number_of_plates");
    // The designation carries the chosen pass count; the element keeps the one that came in.
    const std::string designation = o.Text("general/KVDX_Type");
    const std::string passes = designation.substr(designation.find('/') + 1, 1);
    EXPECT_EQ(o.Text("plate_side/Number_of_passes"), "1");
    EXPECT_EQ(designation.substr(designation.size() - 2), "/1");
    // The candidate designed on its own gives the same exchanger.
    const TransferOutput alone = RunDuty(AmmoniaCondenser({{"general/Size", o.Text("general/Size")},
                                                   {"plate_side/Plate_type", o.Text("plate_side/Plate_type")},
                                                   {"plate_side/Number_of_passes", passes},
                                                   {"shell_side/DN_inlet", o.Text("shell_side/DN_inlet")},
                                                   {"shell_side/DN_outlet", o.Text("shell_side/DN_outlet")}}));
    EXPECT_EQ(alone.Text("plate_side/Number_of_plates"), plates) << alone.text;
    EXPECT_EQ(alone.Text("general/Heat_Transfer_Area_m2"), o.Text("general/Heat_Transfer_Area_m2"));
    EXPECT_EQ(alone.Text("general/K-Value_W_m2K"), o.Text("general/K-Value_W_m2K"));
    // The smallest size with a result: size 2 (plate type 3) has none for 300 kW.
    EXPECT_LE(size, 4);
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), alone.Text("plate_side/DN_inlet"))
        << "the plate nozzle of the chosen size, not of the size that came in (14)";
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), size == 3 ? "50" : "80");
    EXPECT_EQ(o.Text("plate_side/Press_drop_kPa"), alone.Text("plate_side/Press_drop_kPa"));
    if (passes == "1") {
        ExpectCondenserIdentities(o, kAmmonia);
    }
    ExpectNozzlesByVelocity(o, kAmmonia);
}

TEST(CondenserDuty, ExampleOfTheExamplesFolder) {
    REQUIRE_SUPERHEAT_TABLES();
    TransferFolder t;
    const std::string example = std::string(DRAVOMANT_SOURCE_DIR) + "/examples/condenser-design/TransIN.xml";
    t.WriteInput(TransferFolder::ReadFile(example));
    ASSERT_EQ(t.Run(), 0);
    const TransferOutput o = ParseOutput(t.Output());
    ExpectCondenserIdentities(o, kAmmonia);
}

TEST(CondenserDuty, RatingWithoutCondensingTemperatureWritesTheVapourTemperatureBack) {
    // A missing vapour inlet is taken 100 K above each condensing temperature the rating tries,
    // and the answer states it 100 K above the one it finds.
    const TransferOutput o = RunDuty(AmmoniaCondenser({{"general/Operation", "2"},
                                               {"shell_side/CondTemp_C", ""},
                                               {"shell_side/T_vapor_IN_condenser_C", ""},
                                               {"plate_side/Number_of_plates", "60"}}));
    ASSERT_NE(o.Text("plate_side/Number_of_plates"), "0") << o.text;
    EXPECT_NEAR(o.Number("shell_side/T_vapor_IN_condenser_C"), o.Number("shell_side/CondTemp_C") + 100, 1e-9)
        << o.text;
}

// A vapour inlet the host leaves out is taken at the condensing temperature + 100 K before the
// heat balance: every input without it answers as the one with the vapour given there, which the
// answer states, whatever fixes the duty (a refrigerant flow alone among it) and with a result or
// without. The ammonia example at 35 °C, and propylene (Medium_no 15) condensing at 40.9 °C, in
// a design, a selection and a selection reached by Operation 3.
TEST(CondenserDuty, AVapourInletLeftOutIsTheCondensingTemperaturePlus100K) {
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        Changes changes;
        const char* vapour;  // the condensing temperature + 100 K
    };
    const Changes propylene = {{"shell_side/Medium_no", "15"}, {"shell_side/CondTemp_C", "40.9"},
                               {"shell_side/T_subcooled_condenser_C", "38"}, {"general/Capacity_kw", ""},
                               {"shell_side/Flow_Rate_kg_s", "0.0332"}, {"general/Size", "3"}};
    const auto with = [](Changes base, Changes more) {
        for (const auto& [key, value] : more) base[key] = value;
        return base;
    };
    const Case cases[] = {
        {"ammonia, the capacity", {}, "135"},
        {"ammonia, the refrigerant flow alone", {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", ".24"}},
         "135"},
        {"ammonia, the plate flow alone", {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "1.37"}}, "135"},
        {"ammonia, the plate flow, no result under its limit",
         {{"general/Capacity_kw", ""}, {"plate_side/Flow_Rate_kg_s", "1.37"}, {"plate_side/Max_Press_drop_kPa", ".0001"}},
         "135"},
        {"propylene, the refrigerant flow alone", propylene, "140.9"},
        {"propylene, the refrigerant flow alone, selected", with(propylene, {{"general/Operation", "1"}}), "140.9"},
        {"propylene, the refrigerant flow alone, Operation 3", with(propylene, {{"general/Operation", "3"}}), "140.9"},
        {"ammonia, the refrigerant flow alone, selected",
         {{"general/Operation", "1"}, {"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", ".24"}}, "135"},
    };
    for (const auto& c : cases) {
        Changes leftOut = c.changes;
        leftOut["shell_side/T_vapor_IN_condenser_C"] = "";
        Changes given = c.changes;
        given["shell_side/T_vapor_IN_condenser_C"] = c.vapour;
        const TransferOutput without = RunDuty(AmmoniaCondenser(leftOut));
        const TransferOutput atDefault = RunDuty(AmmoniaCondenser(given));
        EXPECT_FALSE(without.HasError(104)) << c.what << "\n" << without.text;
        EXPECT_EQ(without.Text("shell_side/T_vapor_IN_condenser_C"), c.vapour) << c.what << "\n" << without.text;
        EXPECT_EQ(without.text, atDefault.text) << c.what;
    }
}

// The condenser keeps the refrigerant's ends 2 K clear of the plate temperatures it knows: a
// vapour entering less than 2 K above the plate outlet is computed as entering there, a liquid
// leaving less than 2 K above the plate inlet as leaving there (not above the condensing
// temperature in a design). The answer states those states: its refrigerant flow carries the
// capacity with the heat one kilogram gives up between them.
TEST(CondenserDuty, AResultIsComputedWithTheRefrigerantStatesAsGiven) {
    // Close approaches of the refrigerant to the cooling water: the unit is computed with the
    // states the host gave, which the answer states, and its refrigerant flow carries the capacity
    // between them.
    REQUIRE_SUPERHEAT_TABLES();
    struct Case {
        const char* what;
        Changes changes;
        const char* vapour;     // given and stated
        const char* subcooled;  // given and stated
    };
    const Case cases[] = {
        {"a design of liquid leaving 0.5 K above the plate inlet", {{"shell_side/T_subcooled_condenser_C", "25.5"}},
         "70", "25.5"},
        {"a design of saturated vapour entering 0.5 K above the plate outlet",
         {{"plate_side/Outlet_Temp_C", "34"}, {"shell_side/T_vapor_IN_condenser_C", "34.5"},
          {"shell_side/CondTemp_C", "34.5"}, {"plate_side/Inlet_Temp_C", "20"},
          {"shell_side/T_subcooled_condenser_C", "30"}, {"general/Size", "5"}},
         "34.5", "30"},
        {"a design whose subcooled end lies 0.3 K above the plate inlet", {{"plate_side/Inlet_Temp_C", "33.2"},
         {"plate_side/Outlet_Temp_C", "34"}, {"shell_side/T_subcooled_condenser_C", "33.5"}, {"general/Size", "6"}},
         "70", "33.5"},
        {"a capacity rating of liquid leaving 1 K above the plate inlet",
         {{"general/Operation", "2"}, {"plate_side/Number_of_plates", "70"}, {"general/Capacity_kw", ""},
          {"plate_side/Outlet_Temp_C", ""}, {"plate_side/Flow_Rate_kg_s", "14.35"},
          {"shell_side/T_subcooled_condenser_C", "26"}},
         "70", "26"},
        {"a selection of liquid leaving 1 K above the plate inlet",
         {{"general/Operation", "1"}, {"shell_side/T_subcooled_condenser_C", "26"}}, "70", "26"},
        {"a design whose refrigerant ends keep clear by themselves", {}, "70", "33"},
        // R404A's liquid carries a larger share of its heat per kilogram than ammonia's: a
        // megawatt states its refrigerant flow to a few parts in a thousand.
        {"an R404A design of liquid leaving 0.5 K above the plate inlet",
         {{"shell_side/Medium_no", "6"}, {"general/Capacity_kw", "1000"}, {"general/Size", "6"},
          {"shell_side/CondTemp_C", "40"}, {"shell_side/T_vapor_IN_condenser_C", "60"},
          {"shell_side/T_subcooled_condenser_C", "25.5"}},
         "60", "25.5"},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(AmmoniaCondenser(c.changes));
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/T_vapor_IN_condenser_C"), c.vapour) << c.what;
        EXPECT_EQ(o.Text("shell_side/T_subcooled_condenser_C"), c.subcooled) << c.what;
        ExpectCondenserIdentities(o, static_cast<int>(o.Number("shell_side/Medium_no")));
    }
}

TEST(CondenserDuty, Error103ExactlyWhenThereAreNoPlates) {
    struct Case {
        const char* what;
        Changes changes;
        std::vector<int> errors;
        bool needsTables;
    };
    const Case cases[] = {
        {"a design", {}, {}, true},
        {"a duty far beyond size 2",
         {{"general/Size", "2"}, {"plate_side/Plate_type", "3"}, {"general/Capacity_kw", "3000"}},
         {103}, true},
        {"a condensing temperature below the plate outlet", {{"shell_side/CondTemp_C", "28"}}, {103, 104}, false},
        {"a design without a duty", {{"general/Capacity_kw", ""}}, {103, 104}, false},
        {"a capacity rating without a plate flow",
         {{"general/Operation", "2"}, {"general/Capacity_kw", ""}, {"plate_side/Number_of_plates", "60"}},
         {103, 104}, false},
        {"a selection that no size can meet",
         {{"general/Operation", "1"}, {"general/Capacity_kw", "100000"}},
         {103},
         false},
        // A duty of zero or less is an input error, as in the other duties.
        {"a design for no duty", {{"general/Capacity_kw", "0"}}, {103, 104}, false},
        {"a design for a negative duty", {{"general/Capacity_kw", "-300"}}, {103, 104}, false},
        {"a selection for no duty", {{"general/Operation", "1"}, {"general/Capacity_kw", "0"}}, {103, 104}, false},
        {"a selection for a negative duty",
         {{"general/Operation", "1"}, {"general/Capacity_kw", "-300"}},
         {103, 104},
         false},
        {"a condensing-temperature rating for no duty",
         {{"general/Operation", "2"}, {"general/Capacity_kw", "0"}, {"shell_side/CondTemp_C", ""},
          {"plate_side/Number_of_plates", "70"}},
         {103, 104},
         false},
        {"a condensing-temperature rating for a negative duty",
         {{"general/Operation", "2"}, {"general/Capacity_kw", "-300"}, {"shell_side/CondTemp_C", ""},
          {"plate_side/Number_of_plates", "70"}},
         {103, 104},
         false},
    };
    const bool tables = SuperheatTablesAnswer();
    for (const auto& c : cases) {
        if (c.needsTables && !tables) continue;
        const TransferOutput o = RunDuty(AmmoniaCondenser(c.changes));
        EXPECT_EQ(o.errors, c.errors) << c.what << ": 102 only beside a result\n" << o.text;
        const bool noPlates = o.Number("plate_side/Number_of_plates") == 0;
        EXPECT_EQ(noPlates, o.HasError(103)) << c.what;
        if (noPlates) {
            EXPECT_EQ(o.Text("general/List_Price"), "0") << c.what;
        }
    }
}

TEST(CondenserDuty, AFailedSelectionLeavesSize9999) {
    const TransferOutput o = RunDuty(AmmoniaCondenser({{"general/Operation", "1"}, {"general/Capacity_kw", "100000"}}));
    EXPECT_EQ(o.Text("general/Size"), "9999");
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0");
    EXPECT_EQ(o.errors, std::vector<int>{103}) << o.text;
    EXPECT_FALSE(o.Has("general/Min_Nb_of_Plates")) << "no construction sheet for that size";
}

}  // namespace
}  // namespace dravomant::testing

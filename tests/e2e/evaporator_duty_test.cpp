// End-to-end runs of the evaporator duty (Applications 3 and 31): a brine chiller designed,
// designed as the variant with two passes, rated for its capacity and for its evaporating
// temperature, and the runs that end without a result, checked against hand calculations and
// against the identities every result must satisfy.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "properties/medium.h"
#include "base/numbers.h"
#include "duties/common/stated_values.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

constexpr double kAreaPerPlateSize4 = 0.1647;  // m²
constexpr double kAreaPerPlateSize5 = 0.2619;  // m²
constexpr int kRefrigerant2 = 2;

// 30 % propylene glycol chilled from -2 to -6 °C by refrigerant 2 evaporating at -10 °C, the
// liquid arriving from a condenser at 40 °C; 150 kW, size 4, plate type 1, one pass, 60 kPa.
// The host asks 5 K of superheat, which the evaporator does not model.
std::vector<Element> BrineChiller(const Changes& changes = {}) {
    return Changed(
        {
            {"general", "Application", "3"},
            {"general", "Operation", "0"},
            {"general", "Capacity_kw", "150"},
            {"general", "Size", "4"},
            {"general", "Fouling_factor_m2K_W", "0"},
            {"plate_side", "Plate_type", "1"},
            {"plate_side", "Number_of_passes", "1"},
            {"plate_side", "Max_Press_drop_kPa", "60"},
            {"plate_side", "Inlet_Temp_C", "-2"},
            {"plate_side", "Outlet_Temp_C", "-6"},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.0055"},
            {"plate_side", "Density_kg_m3", "1040"},
            {"plate_side", "Spec_Heat_J_kgK", "3750"},
            {"plate_side", "Conduct_W_mK", "0.45"},
            {"shell_side", "EvapTemp_C", "-10"},
            {"shell_side", "evaporator_superheat_K", "5"},
            {"shell_side", "CondTemp_C", "40"},
            {"shell_side", "Medium_no", "2"},
        },
        changes);
}

double Property(ValueCell (*property)(const ValueCell&, const MediumId&), double t, int medium) {
    return Num(property(t, medium));
}

// Velocity in the bore of a nozzle [m/s] for a volume flow [m³/s].
double NozzleVelocity(double dn, double volumeFlow) {
    const double bore = Num(NozzleInnerDiameter(dn)) / 1000;
    return volumeFlow / (Pi / 4 * bore * bore);
}

// The refrigerant nozzle is the first DN of the catalogue list that keeps the velocity of the
// total volume flow within the limit, or the size's largest.
void ExpectFirstNozzleWithin(double dn, double volumeFlow, double limit, double largest, const std::string& what) {
    static const double kDns[] = {25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 500, 600};
    double expected = largest;
    for (const double candidate : kDns) {
        if (NozzleVelocity(candidate, volumeFlow) <= limit || candidate == largest) {
            expected = candidate;
            break;
        }
    }
    EXPECT_EQ(dn, expected) << what;
    if (dn != largest) {
        EXPECT_LE(NozzleVelocity(dn, volumeFlow), limit) << what;
    }
}

// A design or a selection (each answered as Operation 0) names a unit whose plate-side drop lies
// below the given limit: the drop as printed (whole kPa, two significant digits below half a kPa)
// stands for one within half a unit of its last digit.
void ExpectPlateDropWithinTheLimit(const TransferOutput& o) {
    const std::string printed = o.Text("plate_side/Press_drop_kPa");
    const auto point = printed.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    EXPECT_LT(o.Number("plate_side/Press_drop_kPa") - HalfUnitAt(decimals), o.Number("plate_side/Max_Press_drop_kPa"))
        << o.text;
}

// What every evaporator result must satisfy, whatever the correlations give. largestShellDn: the
// largest shell nozzle of the size, when the run chose the refrigerant nozzles by velocity.
void ExpectResultIdentities(const TransferOutput& o, double areaPerPlate, int medium, double largestShellDn = 0) {
    const double plates = o.Number("plate_side/Number_of_plates");
    ASSERT_GT(plates, 0) << o.text;
    const double passes = o.Number("plate_side/Number_of_passes");
    EXPECT_EQ(std::fmod(plates, passes >= 2 ? 2 * passes : 2), 0) << "equal passes\n" << o.text;
    // Area of the plates that carry heat: two end plates per plate pass do not.
    const double area = (plates - 2 * passes) * areaPerPlate;
    EXPECT_DOUBLE_EQ(o.Number("general/Heat_Transfer_Area_m2"), std::floor(area * 10 + 0.5) / 10) << o.text;
    // Q = K · A · ΔTm within the rounding of the reported area (0.05 m²), K (0.5), ΔTm (0.05 K) and Q.
    const double lmtd = o.Number("general/Logaritmic_Mean_T_K");
    const double k = o.Number("general/K-Value_W_m2K");
    const double reportedArea = o.Number("general/Heat_Transfer_Area_m2");
    const double q = 1000 * o.Number("general/Capacity_kw");
    const double qHalf = StatedCapacityHalfUnitW(DutyKind::Evaporator, q);  // W
    const double tolerance = k * lmtd * 0.05 + reportedArea * lmtd * 0.5 + k * reportedArea * 0.05 + qHalf;
    EXPECT_NEAR(lmtd * reportedArea * k, q, tolerance) << o.text;
    // The plate side carries the duty: m·cp·(Tin − Tout) = Q within the rounding of m, Q and both
    // temperatures.
    const double plateFlow = o.Number("plate_side/Flow_Rate_kg_s");
    const double cp = o.Number("plate_side/Spec_Heat_J_kgK");
    const double change = o.Number("plate_side/Inlet_Temp_C") - o.Number("plate_side/Outlet_Temp_C");
    EXPECT_NEAR(plateFlow * cp * change, q,
                StatedFlowHalfUnit(plateFlow) * cp * change + qHalf + cp * plateFlow * 2 * StatedTemperatureHalfUnit())
        << o.text;
    EXPECT_NEAR(o.Number("plate_side/Inlet_nozzle_flow_m3_s"), plateFlow / o.Number("plate_side/Density_kg_m3"),
                5e-7);
    // The refrigerant nozzles pass what the shell evaporates: saturated liquid in at Te taking up
    // the latent heat, the duty over it rounded to 0.01 kg/s (in a temperature rating at the last
    // trial's Te, within a few hundredths of a kelvin of the stated one), all of it through each
    // nozzle, as saturated liquid in and saturated vapour out, to 6 decimals. The stated
    // refrigerant flow carries the flash gas of the liquid arriving from the condenser as well.
    const double te = o.Number("shell_side/EvapTemp_C");
    const double latent = Property(SaturatedVapourEnthalpy, te, medium) - Property(SaturatedLiquidEnthalpy, te, medium);
    // The capacity as stated, within half a unit of its last digit of the one rated; the flow over
    // it as a flow is stated (StatedFlowValue).
    const double fewest = StatedFlowValue((q - qHalf) / latent), most = StatedFlowValue((q + qHalf) / latent);
    const double liquidVolume = 1 / Property(SaturatedLiquidDensity, te, medium);
    const double vapourVolume = Property(SaturatedVapourSpecificVolume, te, medium);
    // The volumes at the rated Te against the stated one: a relative 0.2 %.
    EXPECT_GE(o.Number("shell_side/Inlet_nozzle_flow_m3_s"), fewest * liquidVolume * 0.998 - 5e-7) << o.text;
    EXPECT_LE(o.Number("shell_side/Inlet_nozzle_flow_m3_s"), most * liquidVolume * 1.002 + 5e-7) << o.text;
    EXPECT_GE(o.Number("shell_side/Outlet_nozzle_flow_m3_s"), fewest * vapourVolume * 0.998 - 5e-7) << o.text;
    EXPECT_LE(o.Number("shell_side/Outlet_nozzle_flow_m3_s"), most * vapourVolume * 1.002 + 5e-7) << o.text;
    if (largestShellDn > 0) {
        // The nozzles are chosen for the same flow.
        ExpectFirstNozzleWithin(o.Number("shell_side/DN_inlet"), o.Number("shell_side/Inlet_nozzle_flow_m3_s"), 0.2,
                                largestShellDn, "liquid inlet");
        ExpectFirstNozzleWithin(o.Number("shell_side/DN_outlet"), o.Number("shell_side/Outlet_nozzle_flow_m3_s"), 7,
                                largestShellDn, "vapour outlet");
    }
    EXPECT_EQ(o.Text("shell_side/evaporator_superheat_K"), "0");
    EXPECT_GE(o.Number("general/Actual_Fouling_factor_m2K_W"), 0);
    // A rating reads no limit.
    if (o.Text("general/Operation") == "0") ExpectPlateDropWithinTheLimit(o);
}

TEST(EvaporatorDuty, BrineChillerDesignCarriesTheDutyByHand) {
    const TransferOutput o = RunDuty(BrineChiller());
    ExpectResultIdentities(o, kAreaPerPlateSize4, kRefrigerant2, 350);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    const double plates = o.Number("plate_side/Number_of_plates");
    EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-" + o.Text("plate_side/Number_of_plates") + "/1/1");
    EXPECT_EQ(o.Text("general/Capacity_kw"), "150");
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "10") << "150000 / (3750 · 4)";
    EXPECT_EQ(o.Text("plate_side/DN_inlet"), "80") << "plate nozzle of size 4";
    // Ends of 8 K and 4 K: 4 / ln 2 = 5.77 K, less a little for the shell-side pressure drop.
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "5.7");
    // The liquid arrives from the condenser at 40 °C and flashes: more refrigerant than the
    // 150 kW over the latent heat at -10 °C (0.70 kg/s), the duty over the heat it takes up
    // from 40 °C liquid to -10 °C vapour, rounded once.
    const double latent = Property(SaturatedVapourEnthalpy, -10, 2) - Property(SaturatedLiquidEnthalpy, -10, 2);
    const double evaporating = Property(SaturatedVapourEnthalpy, -10, 2) - Property(SaturatedLiquidEnthalpy, 40, 2);
    ASSERT_NEAR(150000 / latent, 0.70, 0.005);
    EXPECT_EQ(o.Number("shell_side/Flow_Rate_kg_s"), RoundHalfEven(150000 / evaporating, 2));
    EXPECT_GT(o.Number("shell_side/Flow_Rate_kg_s"), 0.70);
    // The shell nozzles were defaulted, so they are chosen by velocity (see the identities) for
    // the 0.70 kg/s the shell evaporates, which passes through both: the liquid needs DN 65 at
    // 0.2 m/s, the vapour DN 100 at 7 m/s. The flash gas of the liquid arriving from 40 °C, which
    // the stated flow carries, does not pass them.
    EXPECT_EQ(o.Text("shell_side/Inlet_nozzle_flow_m3_s"),
              NumberToText(RoundHalfEven(0.70 / Property(SaturatedLiquidDensity, -10, 2), 6)));
    EXPECT_EQ(o.Text("shell_side/Outlet_nozzle_flow_m3_s"),
              NumberToText(RoundHalfEven(0.70 * Property(SaturatedVapourSpecificVolume, -10, 2), 6)));
    EXPECT_EQ(o.Text("shell_side/DN_inlet"), "65");
    EXPECT_EQ(o.Text("shell_side/DN_outlet"), "100");
    EXPECT_EQ(o.Number("general/List_Price"),
              RoundHalfEven(ComputeListPrice(4, plates, 65, 100, 1, 1, 1), 0))
        << "priced with the chosen nozzles";
    EXPECT_LE(o.Number("shell_side/Dem_Vel_m_s"), o.Number("shell_side/Allowed_Dem_Vel_m_s"));
    EXPECT_GT(o.Number("shell_side/Dem_Vel_m_s"), 0);
}

TEST(EvaporatorDuty, TheVariantBoilsBetterAndSaysSo) {
    const TransferOutput plain = RunDuty(BrineChiller({{"general/Size", "5"}}));
    const TransferOutput variant = RunDuty(BrineChiller({{"general/Size", "5"}, {"general/Application", "31"}}));
    ExpectResultIdentities(plain, kAreaPerPlateSize5, kRefrigerant2, 350);
    ExpectResultIdentities(variant, kAreaPerPlateSize5, kRefrigerant2, 350);
    // fe = (1 + 1.8 f)/2 with f from the 5.8 K log mean: the boiling side is about 1.37 times
    // better, so the variant needs fewer plates.
    EXPECT_LT(variant.Number("plate_side/Number_of_plates"), plain.Number("plate_side/Number_of_plates"));
    EXPECT_EQ(variant.Text("general/KVDX_Type"), "7/5KK-" + variant.Text("plate_side/Number_of_plates") + "/1/1");
    EXPECT_EQ(variant.Number("general/List_Price"),
              RoundHalfEven(ComputeVariantListPrice(5, variant.Number("plate_side/Number_of_plates"),
                                                    variant.Number("shell_side/DN_inlet"),
                                                    variant.Number("shell_side/DN_outlet"), 1, 1),
                            0));
}

TEST(EvaporatorDuty, VariantDesignWithTwoPasses) {
    const TransferOutput o = RunDuty(BrineChiller(
        {{"general/Size", "5"}, {"general/Application", "31"}, {"plate_side/Number_of_passes", "2"}}));
    ExpectResultIdentities(o, kAreaPerPlateSize5, kRefrigerant2, 350);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    const double plates = o.Number("plate_side/Number_of_plates");
    EXPECT_EQ(std::fmod(plates, 4), 0);
    EXPECT_EQ(o.Text("general/KVDX_Type"), "7/5KK-" + o.Text("plate_side/Number_of_plates") + "/2/1");
    EXPECT_EQ(o.Number("general/Heat_Transfer_Area_m2"), std::floor((plates - 4) * kAreaPerPlateSize5 * 10 + 0.5) / 10);
    EXPECT_EQ(o.Text("plate_side/End_Plate_No"), "2") << "two plate passes are connected as Z, and the answer says so";
    ExpectPlateDropWithinTheLimit(o);
}

// The brine chiller's unit needs 7 kPa of the brine: a plate-side limit below that takes more
// plates, and the drop of the unit found lies below the limit, to the whole kPa it is printed to.
TEST(EvaporatorDuty, ALimitBelowTheDropOfTheUnlimitedUnitTakesMorePlates) {
    const TransferOutput unlimited = RunDuty(BrineChiller({{"plate_side/Max_Press_drop_kPa", ""}}));
    ASSERT_EQ(unlimited.Text("plate_side/Press_drop_kPa"), "7") << unlimited.text;
    for (const char* limit : {"6.5", "6", "5"}) {
        const TransferOutput o = RunDuty(BrineChiller({{"plate_side/Max_Press_drop_kPa", limit}}));
        ExpectResultIdentities(o, kAreaPerPlateSize4, kRefrigerant2, 350);
        EXPECT_GT(o.Number("plate_side/Number_of_plates"), unlimited.Number("plate_side/Number_of_plates"))
            << limit << "\n" << o.text;
    }
}

TEST(EvaporatorDuty, CapacityRatingCompletesTheOutlet) {
    const TransferOutput design = RunDuty(BrineChiller());
    const std::string plates = design.Text("plate_side/Number_of_plates");
    const TransferOutput o = RunDuty(BrineChiller({{"general/Operation", "2"},
                                           {"general/Capacity_kw", ""},
                                           {"plate_side/Outlet_Temp_C", ""},
                                           {"plate_side/Number_of_plates", plates},
                                           {"plate_side/Flow_Rate_kg_s", "10"}}));
    ExpectResultIdentities(o, kAreaPerPlateSize4, kRefrigerant2, 350);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(o.Text("general/Operation"), "2");
    EXPECT_EQ(o.Text("plate_side/Number_of_plates"), plates);
    // The design's exchanger carries its 150 kW at -10 °C (to the half kW its capacity is printed
    // to) and has a little to spare. How much more it carries is the correlations' figure (its
    // margin, and the boiling coefficient moving with the heat flux), not one a hand calculation
    // gives: 155 kW bounds it, and the balance below holds the printed capacity to the outlet.
    const double capacity = o.Number("general/Capacity_kw");
    EXPECT_GE(capacity, 150 - CapacityHalfUnitKw(o));
    EXPECT_LE(capacity, 155);
    // The outlet of 10 kg/s at 3750 J/(kg·K) giving up the capacity, within its kW rounding.
    EXPECT_NEAR(o.Number("plate_side/Outlet_Temp_C"), -2 - 1000 * capacity / (10 * 3750),
                CapacityHalfUnitKw(o) * 1000 / 37500 + StatedTemperatureHalfUnit());
    EXPECT_EQ(o.Text("plate_side/Inlet_Temp_C"), "-2");
    EXPECT_EQ(o.Text("shell_side/EvapTemp_C"), "-10");
}

TEST(EvaporatorDuty, EvaporatingTemperatureRatingFindsTheDesignTemperature) {
    const TransferOutput design = RunDuty(BrineChiller());
    const std::string plates = design.Text("plate_side/Number_of_plates");
    const TransferOutput o = RunDuty(BrineChiller(
        {{"general/Operation", "2"}, {"shell_side/EvapTemp_C", ""}, {"plate_side/Number_of_plates", plates}}));
    ExpectResultIdentities(o, kAreaPerPlateSize4, kRefrigerant2, 350);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    const double te = o.Number("shell_side/EvapTemp_C");
    // The design's exchanger carries the duty at -10 °C: it evaporates no colder, to the half
    // hundredth the temperature is printed to, and a little warmer.
    EXPECT_GE(te, -10 - StatedTemperatureHalfUnit());
    EXPECT_LT(te, -9.5);
    EXPECT_EQ(o.Text("general/Capacity_kw"), "150");
    // The printed temperature is the unit's: rated for its capacity at the same 10 kg/s from
    // -2 °C, the unit evaporating half a hundredth colder cools the brine to -6 °C or below (it
    // carries at least the 150 kW), half a hundredth warmer to -6 °C or above. The brine outlet,
    // printed to the hundredth, moves some 0.58 K per kelvin of evaporating temperature here
    // (-6.55 °C evaporating at -10.98, -5.4 °C at -8.98): a stated temperature off by more than
    // about 0.0136 K (0.005 K, and 0.005 K of the outlet over 0.58) fails this.
    for (const double side : {-1.0, 1.0}) {
        char evaporating[32];
        std::snprintf(evaporating, sizeof evaporating, "%.3f", te + side * StatedTemperatureHalfUnit());
        const TransferOutput rated = RunDuty(BrineChiller({{"general/Operation", "2"},
                                                           {"general/Capacity_kw", ""},
                                                           {"plate_side/Outlet_Temp_C", ""},
                                                           {"plate_side/Number_of_plates", plates},
                                                           {"plate_side/Flow_Rate_kg_s", "10"},
                                                           {"shell_side/EvapTemp_C", evaporating}}));
        const double outlet = rated.Number("plate_side/Outlet_Temp_C");
        if (side < 0) {
            EXPECT_LE(outlet, -6 + StatedTemperatureHalfUnit()) << evaporating << "\n" << rated.text;
        } else {
            EXPECT_GE(outlet, -6 - StatedTemperatureHalfUnit()) << evaporating << "\n" << rated.text;
        }
    }
}

TEST(EvaporatorDuty, AmmoniaExampleOfTheExamplesFolder) {
    TransferFolder t;
    const std::string example = std::string(DRAVOMANT_SOURCE_DIR) + "/examples/evaporator-design/TransIN.xml";
    t.WriteInput(TransferFolder::ReadFile(example));
    ASSERT_EQ(t.Run(), 0);
    const TransferOutput o = ParseOutput(t.Output());
    ExpectResultIdentities(o, kAreaPerPlateSize4, 1, 350);
    EXPECT_TRUE(o.errors.empty()) << o.text;
    EXPECT_EQ(o.Text("plate_side/Flow_Rate_kg_s"), "9.54") << "200000 / (4192 · 5)";
}

TEST(EvaporatorDuty, RunsOfOtherRoutes) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        std::map<std::string, std::string> expected;  // section/name → text
    };
    const Case cases[] = {
        {"Operation 3 selects automatically and reports Operation 0",
         {{"general/Operation", "3"}},
         {{"general/Operation", "0"}, {"general/Size", "3"}}},
        {"a rating without a plate count selects automatically and keeps the given nozzles",
         {{"general/Operation", "2"}, {"shell_side/DN_inlet", "40"}, {"shell_side/DN_outlet", "80"}},
         {{"general/Operation", "0"}, {"shell_side/DN_inlet", "40"}, {"shell_side/DN_outlet", "80"}}},
        {"ammonia evaporating at the top of its table",
         {{"shell_side/Medium_no", "1"},
          {"shell_side/EvapTemp_C", "80"},
          {"shell_side/CondTemp_C", "80"},
          {"plate_side/Inlet_Temp_C", "110"},
          {"plate_side/Outlet_Temp_C", "100"},
          {"general/Size", "3"}},
         {{"shell_side/EvapTemp_C", "80"}}},
        {"without a condensing temperature the liquid arrives saturated",
         {{"shell_side/CondTemp_C", ""}},
         {{"shell_side/Flow_Rate_kg_s", ".7"}}},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(BrineChiller(c.changes));
        EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        for (const auto& [key, value] : c.expected) EXPECT_EQ(o.Text(key), value) << c.what << ": " << key;
    }
}

TEST(EvaporatorDuty, Error103ExactlyWhenThereAreNoPlates) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {"a design", {}, {}},
        {"a duty beyond size 3", {{"general/Size", "3"}}, {103}},
        {"a selection that no size can meet", {{"general/Operation", "1"}, {"general/Capacity_kw", "1000000"}}, {103}},
        {"a design without an evaporating temperature", {{"shell_side/EvapTemp_C", ""}}, {103, 104}},
        {"a selection without an evaporating temperature",
         {{"shell_side/EvapTemp_C", ""}, {"general/Operation", "1"}},
         {103, 104}},
        {"a design without the plate side's conductivity", {{"plate_side/Conduct_W_mK", ""}}, {103, 104}},
        {"a capacity rating without a plate flow",
         {{"general/Operation", "2"}, {"general/Capacity_kw", ""}, {"plate_side/Number_of_plates", "166"}},
         {103, 104}},
        // The approach test sees the plate side change by 4 K against 3 K between the inlet and Te.
        {"an evaporating temperature above the plate outlet", {{"shell_side/EvapTemp_C", "-5"}}, {103, 104, 105}},
        // The approach test needs the outlet: a missing one is no temperature to test.
        {"a design without a duty and an outlet temperature",
         {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}},
         {103, 104}},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(BrineChiller(c.changes));
        const bool noPlates = o.Number("plate_side/Number_of_plates") == 0;
        EXPECT_EQ(o.errors, c.errors) << c.what << "\n" << o.text;
        EXPECT_EQ(noPlates, o.HasError(103)) << c.what;
        if (noPlates) {
            EXPECT_EQ(o.Text("general/List_Price"), "0") << c.what;
            EXPECT_FALSE(o.Has("shell_side/Dem_Vel_m_s")) << c.what << ": no pack, no demister";
        }
    }
}

// A shell without a demister has no demister velocities: the step is left out, and the result
// stands without an error beside it.
TEST(EvaporatorDuty, Size9HasNoDemisterData) {
    const TransferOutput o = RunDuty(BrineChiller({{"general/Size", "9"}, {"plate_side/Plate_type", "3"}}));
    EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << o.text;
    EXPECT_TRUE(o.errorLines.empty()) << o.text;
    EXPECT_TRUE(o.Has("general/List_Price"));
    EXPECT_FALSE(o.Has("shell_side/Dem_Vel_m_s"));
}

TEST(EvaporatorDuty, AMissingCapacityStaysOutOfAnAnswerWithoutResult) {
    const TransferOutput o = RunDuty(BrineChiller({{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}}));
    EXPECT_FALSE(o.Has("general/Capacity_kw")) << o.text;
    EXPECT_FALSE(o.Has("plate_side/Outlet_Temp_C")) << o.text;
    EXPECT_EQ(o.Number("plate_side/Number_of_plates"), 0);
    EXPECT_EQ(o.Text("general/Logaritmic_Mean_T_K"), "0") << "nothing computed from 1E+35";
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

TEST(EvaporatorDuty, AutomaticSelectionStatesThePassCountItDesignedWith) {
    // 5 kW is met by size 2, where the construction minimum makes 1, 2 and 3 passes tie and
    // the later candidate wins: the output must say how many passes that design has.
    const TransferOutput o = RunDuty(BrineChiller({{"general/Operation", "1"}, {"general/Capacity_kw", "5"}}));
    ASSERT_EQ(o.Text("general/Size"), "2") << o.text;
    const std::string passes = o.Text("plate_side/Number_of_passes");
    EXPECT_NE(passes, "1") << o.text;
    const std::string designation = o.Text("general/KVDX_Type");
    std::string counts = "-";
    counts += o.Text("plate_side/Number_of_plates");
    counts += "/" + passes + "/1";
    ASSERT_GE(designation.size(), counts.size());
    EXPECT_EQ(designation.substr(designation.size() - counts.size()), counts) << o.text;
    ExpectResultIdentities(o, 0.03184, kRefrigerant2);  // size 2: 0.03184 m² per plate
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// A saturation-temperature rating searches only the temperatures its refrigerant's table covers:
// plate temperatures far beyond it leave no range to search, and the run answers at once.
TEST(SaturationTemperatureRatings, SearchOnlyWithinTheRefrigerantsTable) {
    const TransferOutput evaporator = RunDuty(Changed(
        GoldenInput("evaporator-rating"), {{"shell_side/EvapTemp_C", ""}, {"plate_side/Inlet_Temp_C", "2E30"},
                                           {"plate_side/Outlet_Temp_C", "1E30"}, {"plate_side/Flow_Rate_kg_s", ""}}));
    EXPECT_EQ(evaporator.Text("plate_side/Number_of_plates"), "0") << evaporator.text;
    const TransferOutput condenser = RunDuty(Changed(
        GoldenInput("condenser-rating"), {{"plate_side/Inlet_Temp_C", "-200"}, {"plate_side/Outlet_Temp_C", "-100"},
                                          {"shell_side/T_subcooled_condenser_C", ""}}));
    EXPECT_EQ(condenser.Text("plate_side/Number_of_plates"), "0") << condenser.text;
}

// The evaporating-temperature rating goes down to the catalogue's lowest evaporating temperature
// where the saturation table reaches lower: propylene (15, table from −100 °C) stops at −60 °C,
// propane (7, catalogue −130 °C) at its table's −123.15 °C. 4KK-26 chilling water −40 → −45 °C.
TEST(SaturationTemperatureRatings, TheEvaporatingTemperatureGoesDownToTheCataloguesLowest) {
    struct Case {
        const char* what;
        const char* medium;
        const char* capacity;
        bool result;
    };
    const Case cases[] = {
        {"propylene at 80 kW evaporates above -60 °C", "15", "80", true},
        {"propylene at 90 kW would evaporate below -60 °C", "15", "90", false},
        {"propane at 90 kW evaporates below -60 °C", "7", "90", true},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(
            GoldenInput("evaporator-rating"),
            {{"shell_side/EvapTemp_C", ""}, {"shell_side/CondTemp_C", ""}, {"shell_side/Medium_no", c.medium},
             {"general/Capacity_kw", c.capacity}, {"plate_side/Number_of_plates", "26"},
             {"plate_side/Inlet_Temp_C", "-40"}, {"plate_side/Outlet_Temp_C", "-45"}}));
        if (!c.result) {
            EXPECT_EQ(o.errors, std::vector<int>{103}) << c.what << "\n" << o.text;
            continue;
        }
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        const double evapTemp = o.Number("shell_side/EvapTemp_C");
        EXPECT_LT(evapTemp, -45.1) << c.what;
        EXPECT_EQ(evapTemp < -60, std::string(c.medium) == "7") << c.what << ": " << evapTemp;
    }
}

}  // namespace
}  // namespace dravomant::testing

namespace dravomant::testing {
namespace {

// A selection reached by an Operation other than 1 keeps the host's shell nozzles, capped at the
// largest the chosen size takes: each candidate caps the nozzles as the host gave them, not as a
// smaller size tried before it left them. The answer is the design of the unit it names with the
// same nozzles: plates, nozzles, construction minimum and price. The ammonia chiller of the
// stored design, 12 → 7 °C against 2 °C.
TEST(EvaporatorDuty, ASelectionKeepsTheHostsShellNozzlesCappedAtTheChosenSize) {
    struct Case {
        const char* what;
        Changes changes;
        const char* size;       // chosen
        const char* dnOutlet;   // stated
    };
    const Case cases[] = {
        {"100 kW under Operation 3: size 3, whose DN 250 outlet needs 107 plates",
         {{"general/Operation", "3"}, {"general/Capacity_kw", "100"}, {"shell_side/DN_outlet", "250"}}, "3", "250"},
        {"200 kW, a rating without a plate count",
         {{"general/Operation", "2"}, {"shell_side/DN_outlet", "250"}}, "3", "250"},
        {"DN 350 beyond size 3's largest, DN 250",
         {{"general/Operation", "3"}, {"general/Capacity_kw", "100"}, {"shell_side/DN_outlet", "350"}}, "3", "250"},
        {"5 kW that size 2 meets: its largest, DN 100",
         {{"general/Operation", "-1"}, {"general/Capacity_kw", "5"}, {"shell_side/DN_outlet", "250"}}, "2", "100"},
    };
    for (const Case& c : cases) {
        Changes changes = c.changes;
        changes["shell_side/DN_inlet"] = "25";
        const auto input = Changed(GoldenInput("evaporator-design"), changes);
        const TransferOutput selection = RunDuty(input);
        ASSERT_GT(selection.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << selection.text;
        EXPECT_EQ(selection.Text("general/Size"), c.size) << c.what;
        EXPECT_EQ(selection.Text("shell_side/DN_inlet"), "25") << c.what;
        EXPECT_EQ(selection.Text("shell_side/DN_outlet"), c.dnOutlet) << c.what << "\n" << selection.text;
        const TransferOutput design =
            RunDuty(Changed(input, {{"general/Operation", "0"},
                                    {"general/Size", selection.Text("general/Size")},
                                    {"plate_side/Plate_type", selection.Text("plate_side/Plate_type")},
                                    {"plate_side/Number_of_passes", selection.Text("plate_side/Number_of_passes")}}));
        for (const char* key : {"general/KVDX_Type", "plate_side/Number_of_plates", "shell_side/DN_inlet",
                                "shell_side/DN_outlet", "general/Min_Nb_of_Plates", "general/List_Price"}) {
            EXPECT_EQ(selection.Text(key), design.Text(key)) << c.what << ": " << key << "\n--- selection ---\n"
                                                             << selection.text << "--- design ---\n" << design.text;
        }
    }
}

}  // namespace
}  // namespace dravomant::testing

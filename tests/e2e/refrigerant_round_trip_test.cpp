// Round trips of the condenser and the evaporator through their ratings for every refrigerant
// (Medium_no 1 to 23), on the real executable. Each refrigerant duty is designed at an ordinary
// saturation temperature and at one near the critical point, and the unit the design found is
// rated at the design's own streams:
//   - the capacity rating at the design's plate flow, plate inlet and refrigerant temperatures
//     carries at least the design duty, and states the same heat per kilogram of refrigerant as
//     the design: the capacity over the refrigerant flow, each within its printed rounding, is
//     one heat between the same states, whatever route computed it;
//   - the saturation-temperature rating at the design duty and plate temperatures condenses no
//     warmer, or evaporates no colder, than designed (half a unit of the printed 0.01 K).
// Every answer keeps the rules of a duty answer (support/answer_rules.h), the refrigerant's
// balance among them. Work is counted: 23 refrigerants, two states, two duties, three runs each.
//
// The near-critical state is 8 K below the critical temperature (CoolProp 8.0.0, the fluid
// models of tools/common/FLUID_MAP.md) where the property tables reach that far, else 2 K below
// the last saturation temperature that both the saturation and the superheat tables describe:
// the nearest to the critical point that the data describe, with room for a rating's search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "duties/common/stated_values.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

struct Refrigerant {
    int medium;
    const char* name;
    double ordinary;      // an ordinary saturation temperature [°C]
    double nearCritical;  // [°C], see above
};

// Critical temperatures [°C] behind the near-critical states, where CoolProp gives one: 1 132.41,
// 2 96.15, 3 101.06, 4 373.95, 5 30.98, 6 72.12, 7 96.74, 8 26.14, 9 86.14, 10 70.62, 11 71.34,
// 13 −45.75, 15 91.06, 16 32.17, 17 81.95, 18 78.11, 20 70.43, 21 11.39, 22 151.98, 23 134.66.
// The last saturation temperature of both tables: 80 °C (1), 60 °C (2, 3, 6, 9 to 11, 14, 17 to
// 20), 295.06 °C (4), 25 °C (5), 80 °C (7), 10 °C (8), 55.05 °C (12), −60 °C (13), 90 °C (15),
// 30 °C (16), 10 °C (21), 140 °C (22), 130 °C (23).
const Refrigerant kRefrigerants[] = {
    {1, "ammonia", 35, 78},       {2, "R22", 40, 58},          {3, "R134a", 40, 58},
    {4, "water", 100, 293.06},    {5, "carbon dioxide", 10, 22.98}, {6, "R404A", 40, 58},
    {7, "propane", 40, 78},       {8, "R23", -20, 8},          {9, "R407C", 40, 58},
    {10, "R507A", 40, 58},        {11, "R410A", 40, 58},       {12, "R408A", 35, 53.05},
    {13, "R14", -90, -62},        {14, "R723", 40, 58},        {15, "propylene", 40, 83.06},
    {16, "ethane", 0, 24.17},     {17, "R422B", 40, 58},       {18, "R422D", 40, 58},
    {19, "R438A", 40, 58},        {20, "R422A", 40, 58},       {21, "R508B", -30, 3.39},
    {22, "n-butane", 40, 138},    {23, "isobutane", 40, 126.66},
};

// The duty whose rules state the figures of a condenser's or an evaporator's answer.
DutyKind RefrigerantDuty(bool condenser) { return condenser ? DutyKind::Condenser : DutyKind::Evaporator; }

std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Water on the plate side, size 7, 2000 kW: refrigerant flows of some kilograms a second, whose
// printed hundredths resolve the heat per kilogram to a few tenths of a percent.
std::vector<Element> PlateSide(double inlet, double outlet) {
    return {{"general", "Operation", "0"},
            {"general", "Capacity_kw", "2000"},
            {"general", "Size", "7"},
            {"general", "Fouling_factor_m2K_W", "0"},
            {"plate_side", "Plate_type", "1"},
            {"plate_side", "Number_of_passes", "1"},
            {"plate_side", "Max_Press_drop_kPa", "100"},
            {"plate_side", "Inlet_Temp_C", TwoDecimals(inlet)},
            {"plate_side", "Outlet_Temp_C", TwoDecimals(outlet)},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.0008"},
            {"plate_side", "Density_kg_m3", "995"},
            {"plate_side", "Spec_Heat_J_kgK", "4180"},
            {"plate_side", "Conduct_W_mK", "0.61"}};
}

// A condenser: vapour 20 K superheated, liquid 3 K subcooled, water warming from 12 to 6 K below.
std::vector<Element> CondenserDesign(const Refrigerant& r, double tc) {
    std::vector<Element> e = PlateSide(tc - 12, tc - 6);
    e.insert(e.begin(), {"general", "Application", "2"});
    e.push_back({"shell_side", "T_vapor_IN_condenser_C", TwoDecimals(tc + 20)});
    e.push_back({"shell_side", "CondTemp_C", TwoDecimals(tc)});
    e.push_back({"shell_side", "T_subcooled_condenser_C", TwoDecimals(tc - 3)});
    e.push_back({"shell_side", "Medium_no", std::to_string(r.medium)});
    return e;
}

// An evaporator at 10 K below the state, its liquid arriving from a condenser at the state, the
// liquid chilled from 12 to 6 K above the evaporating temperature.
std::vector<Element> EvaporatorDesign(const Refrigerant& r, double state) {
    const double te = state - 10;
    std::vector<Element> e = PlateSide(te + 12, te + 6);
    e.insert(e.begin(), {"general", "Application", "3"});
    e.push_back({"shell_side", "EvapTemp_C", TwoDecimals(te)});
    e.push_back({"shell_side", "evaporator_superheat_K", "0"});
    e.push_back({"shell_side", "CondTemp_C", TwoDecimals(state)});
    e.push_back({"shell_side", "Medium_no", std::to_string(r.medium)});
    return e;
}

// The heat per kilogram an answer states [kJ/kg], as the interval its printed capacity and
// refrigerant flow allow, each within half a unit of its last digit.
struct Interval {
    double low, high;
};
Interval HeatPerKg(const TransferOutput& o) {
    const double q = o.Number("general/Capacity_kw");
    const double m = o.Number("shell_side/Flow_Rate_kg_s");
    const double qHalf = CapacityHalfUnitKw(o), mHalf = StatedFlowHalfUnit(m);
    return {(q - qHalf) / (m + mHalf), (q + qHalf) / (m - mHalf)};
}

// The designed unit as a rating input with `changes`.
std::vector<Element> RatedUnit(const std::vector<Element>& design, const TransferOutput& designed,
                               Changes changes) {
    changes["general/Operation"] = "2";
    changes["plate_side/Number_of_plates"] = designed.Text("plate_side/Number_of_plates");
    for (const char* key : {"shell_side/DN_inlet", "shell_side/DN_outlet", "plate_side/End_Plate_No"}) {
        changes[key] = designed.Text(key);
    }
    return Changed(design, changes);
}

void RoundTrip(const std::vector<Element>& design, const std::string& saturationKey, bool condenser,
               const std::string& what) {
    const TransferOutput designed = RunDuty(design);
    ASSERT_GT(designed.Number("plate_side/Number_of_plates"), 0) << what << "\n" << designed.text;
    // The refrigerant temperatures as the design states them.
    Changes streams = {{"general/Capacity_kw", ""},
                       {"plate_side/Outlet_Temp_C", ""},
                       {"plate_side/Flow_Rate_kg_s", designed.Text("plate_side/Flow_Rate_kg_s")}};
    for (const char* key : {"shell_side/T_vapor_IN_condenser_C", "shell_side/T_subcooled_condenser_C"}) {
        if (designed.Has(key)) streams[key] = designed.Text(key);
    }
    const TransferOutput capacity = RunDuty(RatedUnit(design, designed, streams));
    ASSERT_GT(capacity.Number("plate_side/Number_of_plates"), 0) << what << ", capacity rating\n" << capacity.text;
    EXPECT_GE(capacity.Number("general/Capacity_kw"), designed.Number("general/Capacity_kw") - CapacityHalfUnitKw(capacity))
        << what << ": the unit carries its design duty\n" << capacity.text;
    const Interval designedHeat = HeatPerKg(designed), ratedHeat = HeatPerKg(capacity);
    EXPECT_TRUE(designedHeat.low <= ratedHeat.high && ratedHeat.low <= designedHeat.high)
        << what << ": " << designedHeat.low << " .. " << designedHeat.high << " kJ/kg designed, " << ratedHeat.low
        << " .. " << ratedHeat.high << " rated\n"
        << designed.text << capacity.text;

    const TransferOutput saturation = RunDuty(RatedUnit(
        design, designed, {{saturationKey, ""}, {"plate_side/Outlet_Temp_C", designed.Text("plate_side/Outlet_Temp_C")}}));
    ASSERT_GT(saturation.Number("plate_side/Number_of_plates"), 0) << what << ", " << saturationKey << " rating\n"
                                                                   << saturation.text;
    const double rated = saturation.Number(saturationKey), asDesigned = designed.Number(saturationKey);
    if (condenser) {
        EXPECT_LE(rated, asDesigned + 0.005) << what << ": condenses no warmer than designed\n" << saturation.text;
    } else {
        EXPECT_GE(rated, asDesigned - 0.005) << what << ": evaporates no colder than designed\n" << saturation.text;
    }
}

TEST(RefrigerantRoundTrip, CondensersRateTheirDesignWithTheDesignsHeatPerKilogram) {
    for (const auto& r : kRefrigerants) {
        for (const double tc : {r.ordinary, r.nearCritical}) {
            RoundTrip(CondenserDesign(r, tc), "shell_side/CondTemp_C", true,
                      std::string(r.name) + " condensing at " + TwoDecimals(tc) + " C");
        }
    }
}

TEST(RefrigerantRoundTrip, EvaporatorsRateTheirDesignWithTheDesignsHeatPerKilogram) {
    for (const auto& r : kRefrigerants) {
        for (const double state : {r.ordinary, r.nearCritical}) {
            RoundTrip(EvaporatorDesign(r, state), "shell_side/EvapTemp_C", false,
                      std::string(r.name) + " evaporating at " + TwoDecimals(state - 10) + " C");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Stored answers fed back

// The stored condenser and evaporator folders whose answer has a result.
struct StoredDuty {
    const char* folder;
    bool condenser;
    bool rating;  // the stored answer is a rating's: one operating point of its unit
};
const StoredDuty kStoredDuties[] = {
    {"condenser-design", true, false},       {"condenser-rating", true, true},
    {"condenser-selection", true, false},    {"evaporator-design", false, false},
    {"evaporator-rating", false, true},      {"evaporator-selection", false, false},
    {"evaporator-selection-r22-150kw", false, false},
};

TransferOutput StoredAnswer(const char* folder) {
    return ParseOutput(TransferFolder::ReadFile(fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden" / folder /
                                                "expected-TransOUT.xml"));
}

// The unit an answer names as a rating input: the stored input at Operation 2 with the answer's
// size, plate type, passes, plate count, connection and shell nozzles, and its refrigerant
// temperatures; `changes` on top.
std::vector<Element> UnitOf(const std::vector<Element>& input, const TransferOutput& a, Changes changes) {
    Changes unit = {{"general/Operation", "2"}};
    for (const char* key : {"general/Size", "plate_side/Plate_type", "plate_side/Number_of_passes",
                            "plate_side/Number_of_plates", "plate_side/End_Plate_No", "shell_side/DN_inlet",
                            "shell_side/DN_outlet", "shell_side/T_vapor_IN_condenser_C",
                            "shell_side/T_subcooled_condenser_C", "shell_side/CondTemp_C", "shell_side/EvapTemp_C"}) {
        if (a.Has(key)) unit[key] = a.Text(key);
    }
    for (const auto& [key, value] : changes) unit[key] = value;
    return Changed(input, unit);
}
std::vector<Element> UnitOf(const char* folder, const TransferOutput& a, Changes changes) {
    return UnitOf(GoldenInput(folder), a, std::move(changes));
}

// Whether `stated` lies between the values of two runs, widened by `half` (the half unit of the
// stated figure's last digit) and `slack`.
bool Between(double stated, double a, double b, double half) {
    return stated >= std::min(a, b) - half - 1e-9 && stated <= std::max(a, b) + half + 1e-9;
}

// Every stored condenser and evaporator answer, its stated flows and temperatures given back to
// a rating of the unit it names:
//   - the capacity rating at its plate flow, plate inlet and saturation temperature: a stored
//     rating's capacity, plate outlet and refrigerant flow come back within their printed
//     rounding (the answer lies between the ratings at the saturation temperature's printed
//     bounds, widened by half its own last digit); a design's or selection's unit carries at least
//     the capacity it was designed for;
//   - the saturation-temperature rating at its capacity and plate temperatures: a stored rating's
//     condensing or evaporating temperature comes back between the ratings at the capacity's
//     printed bounds; a design's unit condenses no warmer, or evaporates no colder;
//   - its refrigerant flow in place of the capacity: the heat balance gives back the capacity
//     within what the flow's rounding carries, and the answer states the very flow given.
TEST(RefrigerantRoundTrip, StoredAnswersFedBackGiveTheirAnswer) {
    for (const auto& s : kStoredDuties) {
        const TransferOutput a = StoredAnswer(s.folder);
        ASSERT_GT(a.Number("plate_side/Number_of_plates"), 0) << s.folder;
        const std::string saturationKey = s.condenser ? "shell_side/CondTemp_C" : "shell_side/EvapTemp_C";
        const double saturation = a.Number(saturationKey);
        const double capacity = a.Number("general/Capacity_kw");
        const double capacityHalf = CapacityHalfUnitKw(RefrigerantDuty(s.condenser), capacity);

        // The capacity rating at the saturation temperature's printed bounds.
        const double tHalf = StatedTemperatureHalfUnit();
        TransferOutput at[2];
        for (int k = 0; k < 2; ++k) {
            at[k] = RunDuty(UnitOf(s.folder, a,
                                   {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
                                    {"plate_side/Flow_Rate_kg_s", a.Text("plate_side/Flow_Rate_kg_s")},
                                    {"plate_side/Inlet_Temp_C", a.Text("plate_side/Inlet_Temp_C")},
                                    {saturationKey, Decimal(saturation + (k == 0 ? -tHalf : tHalf))}}));
            ASSERT_GT(at[k].Number("plate_side/Number_of_plates"), 0) << s.folder << "\n" << at[k].text;
        }
        if (s.rating) {
            const std::pair<const char*, double> halves[] = {
                {"general/Capacity_kw", capacityHalf},
                {"plate_side/Outlet_Temp_C", tHalf},
                {"shell_side/Flow_Rate_kg_s", StatedFlowHalfUnit(a.Number("shell_side/Flow_Rate_kg_s"))}};
            for (const auto& [key, half] : halves) {
                EXPECT_TRUE(Between(a.Number(key), at[0].Number(key), at[1].Number(key), half))
                    << s.folder << ": " << key << " " << a.Text(key) << " against " << at[0].Text(key) << " .. "
                    << at[1].Text(key);
            }
        } else {
            const double most = std::max(at[0].Number("general/Capacity_kw"), at[1].Number("general/Capacity_kw"));
            EXPECT_GE(most, capacity - CapacityHalfUnitKw(RefrigerantDuty(s.condenser), most))
                << s.folder << ": the unit carries its design duty\n" << at[0].text << at[1].text;
        }

        // The saturation-temperature rating at the capacity's printed bounds.
        TransferOutput for_[2];
        for (int k = 0; k < 2; ++k) {
            for_[k] = RunDuty(UnitOf(s.folder, a,
                                     {{saturationKey, ""}, {"plate_side/Flow_Rate_kg_s", ""},
                                      {"general/Capacity_kw",
                                       Decimal(capacity + (k == 0 ? -capacityHalf : capacityHalf))},
                                      {"plate_side/Inlet_Temp_C", a.Text("plate_side/Inlet_Temp_C")},
                                      {"plate_side/Outlet_Temp_C", a.Text("plate_side/Outlet_Temp_C")}}));
            ASSERT_GT(for_[k].Number("plate_side/Number_of_plates"), 0) << s.folder << "\n" << for_[k].text;
        }
        const double low = std::min(for_[0].Number(saturationKey), for_[1].Number(saturationKey));
        const double high = std::max(for_[0].Number(saturationKey), for_[1].Number(saturationKey));
        if (s.rating) {
            EXPECT_TRUE(Between(saturation, low, high, 0.005))
                << s.folder << ": " << saturationKey << " " << saturation << " against " << low << " .. " << high;
        } else if (s.condenser) {
            EXPECT_LE(low, saturation + 0.005) << s.folder << ": condenses no warmer than designed";
        } else {
            EXPECT_GE(high, saturation - 0.005) << s.folder << ": evaporates no colder than designed";
        }

        // The refrigerant flow in place of the capacity, in the stored input's own route.
        const std::string flow = a.Text("shell_side/Flow_Rate_kg_s");
        Changes byFlow = {{"general/Capacity_kw", ""}, {"shell_side/Flow_Rate_kg_s", flow}};
        if (!s.rating) byFlow["plate_side/Flow_Rate_kg_s"] = "";
        const TransferOutput balanced =
            RunDuty(Changed(s.rating ? UnitOf(s.folder, a, {{"plate_side/Outlet_Temp_C", ""},
                                                            {"plate_side/Flow_Rate_kg_s", a.Text("plate_side/Flow_Rate_kg_s")}})
                                     : GoldenInput(s.folder),
                            byFlow));
        ASSERT_GT(balanced.Number("plate_side/Number_of_plates"), 0) << s.folder << "\n" << balanced.text;
        if (!s.rating) {
            EXPECT_EQ(balanced.Text("shell_side/Flow_Rate_kg_s"), flow) << s.folder << "\n" << balanced.text;
            const double perKg = capacity / a.Number("shell_side/Flow_Rate_kg_s");  // kJ/kg, as stated
            const double balancedCapacity = balanced.Number("general/Capacity_kw");
            EXPECT_NEAR(balancedCapacity, capacity,
                        CapacityHalfUnitKw(RefrigerantDuty(s.condenser), balancedCapacity) + capacityHalf +
                            StatedFlowHalfUnit(a.Number("shell_side/Flow_Rate_kg_s")) * perKg * 1.01)
                << s.folder << "\n" << balanced.text;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The saturation-temperature ratings and the capacity ratings of one unit, given each other's
// answers, for every refrigerant: the stored condenser rating's 4KK-70 and the stored evaporator
// rating's 4KK-60, water on the plate side.

// A saturation-temperature rating of the stored unit for a refrigerant: the water warming from
// its inlet to its outlet below the condensing temperature, or cooling from its inlet to its
// outlet above the evaporating temperature. The vapour and the liquid of a condenser are left to
// the rating.
struct SaturationRating {
    bool condenser;
    int medium;
    double plateInlet, plateOutlet;  // °C
    const char* Stored() const { return condenser ? "condenser-rating" : "evaporator-rating"; }
    std::string SaturationKey() const { return condenser ? "shell_side/CondTemp_C" : "shell_side/EvapTemp_C"; }
    double SpecificHeat() const { return condenser ? 4180 : 4192; }  // of the stored plate side [J/(kg·K)]
    // The range's end next to the plate outlet, 0.1 K from it [°C].
    double Start() const { return condenser ? plateOutlet + 0.1 : plateOutlet - 0.1; }
};
// The water warming from 10 to 5 K below r's ordinary condensing temperature, or cooling from 10
// to 5 K above its evaporating temperature, 10 K below the ordinary state.
SaturationRating SaturationRatingOf(const Refrigerant& r, bool condenser) {
    if (condenser) return {true, r.medium, r.ordinary - 10, r.ordinary - 5};
    return {false, r.medium, r.ordinary, r.ordinary - 5};
}
std::vector<Element> RatingInput(const SaturationRating& s, Changes changes) {
    Changes unit = {{"shell_side/Medium_no", std::to_string(s.medium)},
                    {"plate_side/Inlet_Temp_C", Decimal(s.plateInlet)},
                    {"plate_side/Outlet_Temp_C", Decimal(s.plateOutlet)},
                    {"shell_side/T_vapor_IN_condenser_C", ""},
                    {"shell_side/T_subcooled_condenser_C", ""},
                    {"shell_side/CondTemp_C", ""},
                    {"shell_side/EvapTemp_C", ""}};
    for (const auto& [key, value] : changes) unit[key] = value;
    return Changed(GoldenInput(s.Stored()), unit);
}

// The saturation-temperature rating of the duty that `flow` [kg/s] carries over the plate
// temperatures (so that the flow the answer states is that flow exactly), and, where it has a
// result, that answer given to the capacity rating at the stated temperature and flow: it gives
// the duty back. The stated temperature stands for the interval of half a hundredth about it
// (where it was held inside the range at its start, down to the start), and the capacity ratings
// at that interval's ends, each within half a unit of its stated capacity's last digit, bracket
// the duty. Returns whether the saturation-temperature rating had a result.
bool ExpectTheDutyBack(const SaturationRating& s, double flow, const std::string& name) {
    const double duty = flow * s.SpecificHeat() * std::fabs(s.plateInlet - s.plateOutlet) / 1000;  // kW
    const TransferOutput rated = RunDuty(RatingInput(s, {{"general/Capacity_kw", Decimal(duty)}}));
    const std::string what = name + ", " + Decimal(duty) + " kW\n" + rated.text;
    if (rated.Number("plate_side/Number_of_plates") == 0) return false;
    EXPECT_NEAR(rated.Number("plate_side/Flow_Rate_kg_s"), flow, 1e-9) << what;
    const std::string key = s.SaturationKey();
    const double stated = rated.Number(key);
    const double towardsTheEnd = s.condenser ? 1 : -1;
    double ends[2] = {stated - towardsTheEnd * 0.005, stated + towardsTheEnd * 0.005};
    if (towardsTheEnd * (stated - s.Start()) < 0.01) {
        ends[0] = s.condenser ? std::min(ends[0], s.Start()) : std::max(ends[0], s.Start());
    }
    double capacities[2];
    for (int k = 0; k < 2; ++k) {
        Changes back = {{"general/Capacity_kw", ""},
                        {"plate_side/Outlet_Temp_C", ""},
                        {"plate_side/Flow_Rate_kg_s", rated.Text("plate_side/Flow_Rate_kg_s")},
                        {key, Decimal(ends[k])}};
        // The liquid the condensing-temperature rating leaves at that temperature.
        if (s.condenser) {
            back["shell_side/T_subcooled_condenser_C"] = Decimal(std::max(ends[k] - 0.1, s.plateInlet + 0.1));
        }
        const TransferOutput o = RunDuty(RatingInput(s, back));
        EXPECT_GT(o.Number("plate_side/Number_of_plates"), 0) << what << o.text;
        capacities[k] = o.Number("general/Capacity_kw");
    }
    const double least = std::min(capacities[0], capacities[1]);
    const double most = std::max(capacities[0], capacities[1]);
    EXPECT_GE(duty, least - CapacityHalfUnitKw(RefrigerantDuty(s.condenser), least) - 1e-9)
        << what << "against " << capacities[0] << " .. " << capacities[1];
    EXPECT_LE(duty, most + CapacityHalfUnitKw(RefrigerantDuty(s.condenser), most) + 1e-9)
        << what << "against " << capacities[0] << " .. " << capacities[1];
    return true;
}

// A saturation-temperature rating's answer given to the capacity rating at the stated temperature
// and flow gives the duty back (ExpectTheDutyBack): for every refrigerant, both duties, five
// flows from 1.43 to 57.4 kg/s. Work is counted: 23 refrigerants, two duties, five flows, three
// runs each.
TEST(RefrigerantRoundTrip, ASaturationTemperatureRatingsAnswerGivenToACapacityRatingGivesTheDutyBack) {
    int results = 0;
    for (const auto& r : kRefrigerants) {
        for (const bool condenser : {true, false}) {
            for (const double flow : {1.43, 4.78, 14.35, 28.7, 57.4}) {
                const std::string name = std::string(r.name) + (condenser ? " condensing" : " evaporating");
                results += ExpectTheDutyBack(SaturationRatingOf(r, condenser), flow, name) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(results, 0);
}

// Below the first row of its superheated-vapour grid (water 45.81 °C, propane -60 °C) a
// refrigerant's vapour is that of the saturated state, and a condenser's zones cannot be formed
// there: a condensing-temperature rating from a plate outlet below that row states no jump from
// those states to a unit carrying more than the duty as an operating point. Where it has a result,
// the unit carries the duty there (ExpectTheDutyBack). 4KK-70 cooled by water from 20 to 25 °C
// (water) or from -80 to -75 °C (propane).
TEST(RefrigerantRoundTrip, ACondensingTemperatureRatingStatesNoJumpFromStatesThatCannotBeFormed) {
    struct Case {
        const char* what;
        SaturationRating rating;
        double flow;  // kg/s
        bool result;
    };
    const Case cases[] = {
        {"water, 20 kW", {true, 4, 20, 25}, 0.96, false},
        {"water, 100 kW", {true, 4, 20, 25}, 4.78, false},
        {"water, 400 kW", {true, 4, 20, 25}, 19.14, false},
        {"water, 1000 kW", {true, 4, 20, 25}, 47.85, true},
        {"propane, 20 kW", {true, 7, -80, -75}, 0.96, false},
        {"propane, 100 kW", {true, 7, -80, -75}, 4.78, false},
        {"propane, 300 kW", {true, 7, -80, -75}, 14.35, true},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpectTheDutyBack(c.rating, c.flow, c.what), c.result) << c.what;
}

// A capacity rating's answer at the pinch (0.05 kg/s of water through the unit, leaving 0.1 K
// short of the saturation temperature) given back to the saturation-temperature rating with its
// capacity, plate temperatures and flow is answered at the pinch: at the saturation temperature
// the capacity rating was given, with the unit's own K (no extra capacity). For every refrigerant,
// both duties. Work is counted: 23 refrigerants, two duties, two runs each.
TEST(RefrigerantRoundTrip, ACapacityRatingsPinchGivenBackToASaturationTemperatureRatingIsAnsweredThere) {
    for (const auto& r : kRefrigerants) {
        for (const bool condenser : {true, false}) {
            const SaturationRating s = SaturationRatingOf(r, condenser);
            const std::string key = s.SaturationKey();
            const double saturation = condenser ? r.ordinary : r.ordinary - 10;
            Changes pinch = {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""},
                             {"plate_side/Flow_Rate_kg_s", "0.05"}, {key, TwoDecimals(saturation)}};
            if (condenser) {
                pinch["shell_side/T_subcooled_condenser_C"] = TwoDecimals(saturation - 3);
                pinch["shell_side/T_vapor_IN_condenser_C"] = TwoDecimals(saturation + 20);
            }
            const TransferOutput capacity = RunDuty(RatingInput(s, pinch));
            const std::string what = std::string(r.name) + (condenser ? " condensing" : " evaporating");
            ASSERT_GT(capacity.Number("plate_side/Number_of_plates"), 0) << what << "\n" << capacity.text;
            ASSERT_NEAR(capacity.Number("plate_side/Outlet_Temp_C"), saturation + (condenser ? -0.1 : 0.1), 1e-9)
                << what << ": at the pinch\n" << capacity.text;
            Changes back = pinch;
            back[key] = "";
            back["general/Capacity_kw"] = capacity.Text("general/Capacity_kw");
            back["plate_side/Outlet_Temp_C"] = capacity.Text("plate_side/Outlet_Temp_C");
            const TransferOutput o = RunDuty(RatingInput(s, back));
            ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << what << "\n" << o.text;
            EXPECT_EQ(o.Number(key), capacity.Number(key)) << what << "\n" << o.text;
            EXPECT_EQ(o.Text("general/Extra_capacity"), "0") << what << "\n" << o.text;
        }
    }
}

// A capacity rating whose plate inlet is solved from a given outlet states a point of the unit
// that the capacity rating from its solved inlet states too: the capacity and the outlet, within
// the printed digits, between the ratings from the stated inlet's printed bounds. A given outlet
// closer to the saturation temperature than 0.1 K lies within the pinch of every inlet more than
// twice as far from it (an inlet closer than 0.2 K closes on half its gap): only an inlet up to
// there leaves by it, and where none of those can be rated (an inlet above the liquid the
// refrigerant leaves at) there is no result. Propane condensing at 85.85 °C through 152 plates of
// size 4 and water evaporating at 359 °C through the stored 4KK-60, the plate water leaving 0.05 K
// from the saturation temperature; the stored condenser rating's water leaving at 29.76 °C, and
// its ammonia condensing at 60 °C through 600 plates of size 6 at megawatts.
TEST(RefrigerantRoundTrip, AnOutletGivenCapacityRatingStatesAPointItsSolvedInletRates) {
    const auto propane = [](const char* subcooled) {
        return Changed(GoldenInput("condenser-rating"),
                       {{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "85.8"},
                        {"plate_side/Flow_Rate_kg_s", "2"}, {"plate_side/Number_of_plates", "152"},
                        {"shell_side/CondTemp_C", "85.85"}, {"shell_side/Medium_no", "7"},
                        {"shell_side/T_subcooled_condenser_C", subcooled}, {"shell_side/T_vapor_IN_condenser_C", "90"}});
    };
    const auto water = [](const char* flow) {
        return Changed(GoldenInput("evaporator-rating"),
                       {{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "359.05"},
                        {"plate_side/Flow_Rate_kg_s", flow}, {"shell_side/EvapTemp_C", "359"},
                        {"shell_side/Medium_no", "4"}, {"shell_side/CondTemp_C", ""}});
    };
    const auto megawatts = [](const char* flow, const char* outlet, const char* vapour) {
        return Changed(GoldenInput("condenser-rating"),
                       {{"general/Capacity_kw", ""}, {"general/Size", "6"}, {"plate_side/Number_of_plates", "600"},
                        {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", outlet},
                        {"plate_side/Flow_Rate_kg_s", flow}, {"shell_side/CondTemp_C", "60"},
                        {"shell_side/T_vapor_IN_condenser_C", vapour}});
    };
    struct Case {
        const char* what;
        std::vector<Element> input;
        bool result;
    };
    const Case cases[] = {
        {"propane, the liquid leaving at 81 °C, below every inlet that reaches the outlet", propane("81"), false},
        {"propane, the liquid leaving at 85.84 °C", propane("85.84"), true},
        {"water evaporating, 9.5 kg/s: at the pinch of an inlet 0.1 K above", water("9.5"), true},
        {"water evaporating, 1 kg/s", water("1"), true},
        {"the stored condenser rating's water leaving at 29.76 °C",
         Changed(GoldenInput("condenser-rating"),
                 {{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", "29.76"},
                  {"plate_side/Flow_Rate_kg_s", "14.35"}, {"shell_side/CondTemp_C", "35"},
                  {"shell_side/T_subcooled_condenser_C", "28"}}),
         true},
        // Megawatts: the rating from the solved inlet meets the balance along another line through
        // the point, its capacity some hundredths of a watt from this one's (0.034 W of 13305 kW,
        // 0.069 W of 21427 kW: more than a hundredth of a watt and a billionth), within a
        // millionth of it.
        {"13305 kW: 300 kg/s of water leaving 6KK-600/1/1 at 28 °C, ammonia condensing at 60 °C",
         megawatts("300", "28", "70"), true},
        {"21427 kW: 1000 kg/s leaving at 20 °C, the vapour left to the rating", megawatts("1000", "20", ""), true},
    };
    for (const auto& c : cases) {
        const TransferOutput o = RunDuty(c.input);
        const bool result = o.Number("plate_side/Number_of_plates") > 0;
        EXPECT_EQ(result, c.result) << c.what << "\n" << o.text;
        if (!result) {
            EXPECT_TRUE(o.HasError(103)) << c.what << "\n" << o.text;
            continue;
        }
        const double inlet = o.Number("plate_side/Inlet_Temp_C");
        TransferOutput from[2];
        for (int k = 0; k < 2; ++k) {
            from[k] = RunDuty(Changed(c.input, {{"plate_side/Inlet_Temp_C", Decimal(inlet + (k == 0 ? -0.005 : 0.005))},
                                                {"plate_side/Outlet_Temp_C", ""}}));
            ASSERT_GT(from[k].Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << from[k].text;
        }
        const double capacity = o.Number("general/Capacity_kw");
        EXPECT_TRUE(Between(capacity, from[0].Number("general/Capacity_kw"), from[1].Number("general/Capacity_kw"),
                            CapacityHalfUnitKw(o)))
            << c.what << ": " << capacity << " kW against " << from[0].Text("general/Capacity_kw") << " .. "
            << from[1].Text("general/Capacity_kw");
        EXPECT_TRUE(Between(o.Number("plate_side/Outlet_Temp_C"), from[0].Number("plate_side/Outlet_Temp_C"),
                            from[1].Number("plate_side/Outlet_Temp_C"), 0.005))
            << c.what << ": " << o.Text("plate_side/Outlet_Temp_C") << " °C against "
            << from[0].Text("plate_side/Outlet_Temp_C") << " .. " << from[1].Text("plate_side/Outlet_Temp_C");
    }
}

// An outlet given 0.1 K from the saturation temperature is the closest approach of every inlet
// 0.2 K or more from it: from each of those at which the unit carries more than the stream takes
// up to there, the stream leaves at that outlet, at its pinch, a whole range of inlets. The rating
// from the outlet states the first of them, the inlet nearest the outlet, to the hundredth: the
// least capacity that brings the stream there. Decided by rating from inlets on a grid, apart
// from the search: from the outlet away in steps of 0.2 K until an inlet's rating states the given
// outlet (printed as given, with the capacity m_p·cp·|outlet − inlet| within its printed
// rounding), then in steps of 0.01 K across the step before it; the first inlet of that fine scan
// is the first the grid shows. The outlet's rating states an inlet whose own rating states the
// same point, no nearer the outlet than the grid's first (less a hundredth), every inlet of the
// fine grid between them stating it too; within a hundredth of the grid's first where the range
// opens at an edge (the liquid a condenser's zones need the water to enter below, the inlet
// twice the approach from the saturation temperature). Where it opens at a crossing from less to
// more, the outlets the inlets next to it reach rise to the given one by thousandths over tenths
// of a kelvin and print as it before they reach it: there the point lies up to a coarse step
// beyond the grid's first. The answer, given back whole, is accepted and names the same unit at
// the same point. Where no inlet of the grid reaches the outlet (34.89 °C, 0.11 K below Tc, which
// every inlet passes at its pinch), there is no result (103). Work is counted: at most 40 coarse
// and 40 fine inlet ratings a case, and three more runs.
struct PinchOutlet {
    const char* what;
    const char* stored;  // the stored rating whose unit and liquid it is
    Changes changes;     // of that input: the refrigerant, its temperatures, the flow
    const char* outlet;  // the plate outlet given [°C]
    bool reached;        // whether the grid finds an inlet whose rating states it
    bool opensAtACrossing = false;  // the inlets' range opens at a crossing from less to more
};

void ExpectThePinchOfTheFirstInlet(const PinchOutlet& c) {
    const std::vector<Element> input =
        Changed(Changed(GoldenInput(c.stored), c.changes),
                {{"general/Capacity_kw", ""}, {"plate_side/Inlet_Temp_C", ""}, {"plate_side/Outlet_Temp_C", c.outlet}});
    const auto given = [&](const std::string& section, const std::string& name) {
        for (const Element& e : input) {
            if (e.section == section && e.name == name) return std::stod(e.value);
        }
        ADD_FAILURE() << c.what << ": no " << section << "/" << name;
        return std::nan("");
    };
    const bool condenser = given("general", "Application") == 2;
    const double outlet = std::stod(c.outlet);
    // m_p·cp [kW/K]
    const double perKelvin = given("plate_side", "Flow_Rate_kg_s") * given("plate_side", "Spec_Heat_J_kgK") / 1000;
    // The rating from an inlet, and whether it states the given outlet at its capacity.
    const auto fromInlet = [&](double inlet) {
        return RunDuty(Changed(input, {{"plate_side/Inlet_Temp_C", Decimal(inlet)}, {"plate_side/Outlet_Temp_C", ""}}));
    };
    const auto statesTheOutlet = [&](const TransferOutput& o, double inlet) {
        if (!(o.Number("plate_side/Number_of_plates") > 0)) return false;
        if (std::stod(o.Text("plate_side/Outlet_Temp_C")) != outlet) return false;
        return std::fabs(o.Number("general/Capacity_kw") - perKelvin * std::fabs(outlet - inlet)) <=
               CapacityHalfUnitKw(o) + 1e-9;
    };
    const double away = condenser ? -1 : 1;  // a condenser's cooling medium enters below its outlet
    std::optional<double> first;
    for (int k = 1; k <= 40 && !first; ++k) {
        const double coarse = outlet + away * 0.2 * k;
        if (!statesTheOutlet(fromInlet(coarse), coarse)) continue;
        for (int j = 1; j <= 20 && !first; ++j) {
            const double fine = outlet + away * (0.2 * (k - 1) + 0.01 * j);
            if (statesTheOutlet(fromInlet(fine), fine)) first = fine;
        }
        ASSERT_TRUE(first) << c.what << ": the fine scan meets the coarse inlet " << coarse << " °C";
    }
    ASSERT_EQ(first.has_value(), c.reached) << c.what << ": the case as written";
    const TransferOutput o = RunDuty(input);
    if (!first) {
        EXPECT_EQ(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_TRUE(o.HasError(103)) << c.what << "\n" << o.text;
        return;
    }
    ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << ": the grid's first inlet " << *first
                                                          << " °C states it\n" << o.text;
    EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), c.outlet) << c.what;
    const double inlet = o.Number("plate_side/Inlet_Temp_C");
    const double beyondFirst = away * (inlet - *first);  // [K]
    EXPECT_GE(beyondFirst, -0.01 - 1e-9)
        << c.what << ": from " << inlet << " °C, where the grid's first is " << *first << " °C\n" << o.text;
    EXPECT_LE(beyondFirst, (c.opensAtACrossing ? 0.2 : 0.01) + 1e-9)
        << c.what << ": from " << inlet << " °C, where the grid's first is " << *first << " °C\n" << o.text;
    for (int j = 1; j < std::lround(beyondFirst / 0.01) && j <= 20; ++j) {
        const double between = *first + away * 0.01 * j;
        EXPECT_TRUE(statesTheOutlet(fromInlet(between), between)) << c.what << ": the grid's inlet " << between
                                                                  << " °C before the inlet stated, " << inlet;
    }
    // The rating from the inlet stated states the same point.
    const TransferOutput stated = fromInlet(inlet);
    EXPECT_TRUE(statesTheOutlet(stated, inlet)) << c.what << "\n" << stated.text;
    EXPECT_EQ(stated.Text("general/Capacity_kw"), o.Text("general/Capacity_kw")) << c.what << "\n" << stated.text;
    // The answer given back whole.
    const TransferOutput back = RunDuty(ElementsOf(o.text));
    ASSERT_GT(back.Number("plate_side/Number_of_plates"), 0) << c.what << ": given back\n" << back.text;
    EXPECT_EQ(back.errors, o.errors) << c.what << "\n" << back.text;
    for (const char* key : {"general/KVDX_Type", "general/Capacity_kw", "plate_side/Inlet_Temp_C",
                            "plate_side/Outlet_Temp_C"}) {
        EXPECT_EQ(back.Text(key), o.Text(key)) << c.what << ": " << key << " given back\n" << back.text;
    }
}

// The stored condenser rating's 4KK-70/1/1, ammonia from 70 °C condensing at 35 °C, the liquid
// leaving at 33 °C: its water leaving at 34.9 °C is reached from every inlet below the liquid up
// to 0.5 kg/s (from 32.99 °C), at 1 kg/s from those at which the unit no longer transfers less
// than the water takes up next to the liquid. Propylene condensing at 20 °C, its liquid leaving
// at 18 °C; isobutane at 5 °C, its liquid at 3 °C, whose water leaving at 4.9 °C lies
// 0.09999999999999964 K below it as doubles hold them.
TEST(RefrigerantRoundTrip, ACondensersOutletAtThePinchStatesThePinchOfTheFirstInletThatReachesIt) {
    const auto ammonia = [](const char* flow) {
        return Changes{{"shell_side/CondTemp_C", "35"}, {"plate_side/Flow_Rate_kg_s", flow}};
    };
    const auto other = [](const char* medium, const char* condTemp, const char* liquid, const char* vapour) {
        return Changes{{"shell_side/Medium_no", medium}, {"shell_side/CondTemp_C", condTemp},
                       {"shell_side/T_subcooled_condenser_C", liquid}, {"shell_side/T_vapor_IN_condenser_C", vapour},
                       {"plate_side/Flow_Rate_kg_s", "0.2"}};
    };
    const PinchOutlet cases[] = {
        {"ammonia, 0.2 kg/s", "condenser-rating", ammonia("0.2"), "34.9", true},
        {"ammonia, 0.35 kg/s", "condenser-rating", ammonia("0.35"), "34.9", true},
        {"ammonia, 0.5 kg/s", "condenser-rating", ammonia("0.5"), "34.9", true},
        {"ammonia, 1 kg/s", "condenser-rating", ammonia("1"), "34.9", true, true},
        {"ammonia, 0.2 kg/s, 0.11 K below Tc: no inlet", "condenser-rating", ammonia("0.2"), "34.89", false},
        {"ammonia, 0.0001 kg/s, 0.11 K below Tc: no inlet", "condenser-rating", ammonia("0.0001"), "34.89", false},
        {"propylene, 0.2 kg/s", "condenser-rating", other("15", "20", "18", "40"), "19.9", true},
        {"isobutane, 0.2 kg/s, 4.9 below 5 °C", "condenser-rating", other("23", "5", "3", "30"), "4.9", true, true},
    };
    for (const auto& c : cases) ExpectThePinchOfTheFirstInlet(c);
}

// The stored evaporator rating's 4KK-60/1/1, ammonia evaporating at 2 °C: its water leaving at
// 2.1 °C is reached from every inlet from 2.2 °C on at 0.02 and 0.05 kg/s (0.05 kg/s from up to
// 796 °C, where the unit no longer carries the water's heat), and at 0.2 kg/s. Carbon dioxide at
// −10 °C, whose liquid leaving at −9.9 °C lies 0.09999999999999964 K above it, and ethane at
// −20 °C through Application 31's variant.
TEST(RefrigerantRoundTrip, AnEvaporatorsOutletAtThePinchStatesThePinchOfTheFirstInletThatReachesIt) {
    const auto flow = [](const char* kgPerS, Changes changes = {}) {
        changes["plate_side/Flow_Rate_kg_s"] = kgPerS;
        return changes;
    };
    const PinchOutlet cases[] = {
        {"ammonia, 0.02 kg/s", "evaporator-rating", flow("0.02"), "2.1", true},
        {"ammonia, 0.05 kg/s", "evaporator-rating", flow("0.05"), "2.1", true},
        {"ammonia, 0.2 kg/s", "evaporator-rating", flow("0.2"), "2.1", true},
        {"ammonia, 0.02 kg/s, 0.11 K above Te: no inlet", "evaporator-rating", flow("0.02"), "2.11", false},
        {"carbon dioxide, 0.2 kg/s", "evaporator-rating",
         flow("0.2", {{"shell_side/Medium_no", "5"}, {"shell_side/EvapTemp_C", "-10"}, {"shell_side/CondTemp_C", "20"}}),
         "-9.9", true},
        {"ethane, Application 31, 0.02 kg/s", "evaporator-rating",
         flow("0.02", {{"general/Application", "31"}, {"shell_side/Medium_no", "16"}, {"shell_side/EvapTemp_C", "-20"},
                       {"shell_side/CondTemp_C", "10"}}),
         "-19.9", true},
    };
    for (const auto& c : cases) ExpectThePinchOfTheFirstInlet(c);
}

// R22 condensing at −34.61 °C through size 5, plate type 4, its liquid leaving at −40.31 °C, 0.1 K
// above the brine (cp 3500 J/(kg·K)) entering at −40.41 °C and warming to −35.26 °C: 94.8 kW.
std::vector<Element> BrineCooledR22Condenser() {
    return {{"general", "Application", "2"},          {"general", "Operation", "0"},
            {"general", "Capacity_kw", "94.8"},        {"general", "Size", "5"},
            {"general", "Fouling_factor_m2K_W", "0"},  {"plate_side", "Plate_type", "4"},
            {"plate_side", "Number_of_passes", "1"},   {"plate_side", "Max_Press_drop_kPa", "50"},
            {"plate_side", "Inlet_Temp_C", "-40.41"},  {"plate_side", "Outlet_Temp_C", "-35.26"},
            {"plate_side", "Dyn_viscosity_kg_ms", "0.0055"}, {"plate_side", "Density_kg_m3", "1040"},
            {"plate_side", "Spec_Heat_J_kgK", "3500"}, {"plate_side", "Conduct_W_mK", "0.45"},
            {"shell_side", "CondTemp_C", "-34.61"},    {"shell_side", "T_subcooled_condenser_C", "-40.31"},
            {"shell_side", "Medium_no", "2"}};
}

// The unit BrineCooledR22Condenser designs, rated for its capacity with the brine's outlet given:
// next to its liquid the outlet the unit reaches from an inlet rises as the inlet falls
// (−40.35 °C: −35.44 °C; −40.5 °C: −35.13 °C), so that the capacity, growing from nothing with
// the inlet falling from the given outlet, passes from inlets above the liquid, where the unit
// cannot be computed, to a unit transferring less than the brine takes up, and then more. The
// operating point is the one that the ratings from the inlets state: a fine scan of those ratings
// from the liquid's temperature down, 0.01 K apart, finds where their stated outlet meets or
// passes the given one, and the outlet-given rating states an inlet there (within half its
// printed hundredth) with the capacity between the two scanned ratings'. The design's own outlet
// given back, and outlets 0.14 K below to 0.36 K above it. Work is counted: a design, 100 inlet
// ratings and four outlet ratings.
TEST(RefrigerantRoundTrip, AnOutletGivenCapacityRatingStatesThePointWhereTheOutletRisesThroughTheGivenOne) {
    const std::vector<Element> design = BrineCooledR22Condenser();
    const TransferOutput designed = RunDuty(design);
    ASSERT_GT(designed.Number("plate_side/Number_of_plates"), 0) << designed.text;
    const auto rated = [&](const char* end, const std::string& temp) {
        return RunDuty(UnitOf(design, designed,
                              {{"general/Capacity_kw", ""},
                               {"plate_side/Inlet_Temp_C", std::string(end) == "inlet" ? temp : ""},
                               {"plate_side/Outlet_Temp_C", std::string(end) == "outlet" ? temp : ""},
                               {"plate_side/Flow_Rate_kg_s", designed.Text("plate_side/Flow_Rate_kg_s")}}));
    };
    // The ratings from the inlets −40.31 °C (the liquid's temperature) down to −41.3 °C.
    struct FromInlet {
        double inlet;
        TransferOutput answer;
        bool result;
    };
    std::vector<FromInlet> scan;
    for (int k = 0; k < 100; ++k) {
        const double inlet = -40.31 - 0.01 * k;
        TransferOutput o = rated("inlet", Decimal(inlet));
        const bool result = o.Number("plate_side/Number_of_plates") > 0;
        scan.push_back({inlet, std::move(o), result});
    }
    for (const std::string& outlet : {designed.Text("plate_side/Outlet_Temp_C"), std::string("-35.4"),
                                     std::string("-35.1"), std::string("-34.9")}) {
        const double given = std::stod(outlet);
        // The neighbouring scanned ratings whose stated outlets meet or enclose the given one.
        std::vector<std::pair<const FromInlet*, const FromInlet*>> points;
        for (std::size_t k = 0; k + 1 < scan.size(); ++k) {
            if (!scan[k].result || !scan[k + 1].result) continue;
            const double a = scan[k].answer.Number("plate_side/Outlet_Temp_C") - given;
            const double b = scan[k + 1].answer.Number("plate_side/Outlet_Temp_C") - given;
            if (a * b <= 0) points.emplace_back(&scan[k], &scan[k + 1]);
        }
        ASSERT_FALSE(points.empty()) << outlet << ": the scan finds the operating point";
        const TransferOutput o = rated("outlet", outlet);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << outlet << "\n" << o.text;
        EXPECT_EQ(o.Text("plate_side/Outlet_Temp_C"), outlet) << o.text;
        const double inlet = o.Number("plate_side/Inlet_Temp_C");
        const double capacity = o.Number("general/Capacity_kw");
        bool stated = false;
        for (const auto& [upper, lower] : points) {
            stated = stated || (Between(inlet, upper->inlet, lower->inlet, 0.005) &&
                                Between(capacity, upper->answer.Number("general/Capacity_kw"),
                                        lower->answer.Number("general/Capacity_kw"), CapacityHalfUnitKw(o)));
        }
        EXPECT_TRUE(stated) << outlet << ": " << capacity << " kW from " << inlet << " °C, where the scan finds "
                            << points.size() << " point(s), the first between " << points[0].first->inlet << " and "
                            << points[0].second->inlet << " °C\n"
                            << o.text;
    }
}

// A condensing-temperature rating whose crossing lies within 0.1 K of the bottom of the
// refrigerant's condensing span, where its saturation table starts, states the liquid leaving
// inside the table (at its first temperature, less than 0.1 K below the condensing temperature),
// and that answer given back to the capacity rating at the stated condensing temperature's
// printed bounds rates the duty. The stored condenser rating's 4KK-70 cooled by water 5 K below
// the table's first temperature: ammonia and R22 from -50 °C, R404A from -60 °C.
TEST(RefrigerantRoundTrip, ACondensingTemperatureRatingAtTheBottomOfItsSpanStatesALiquidItsTableHolds) {
    struct Case {
        const char* what;
        int medium;
        double lowest;  // the saturation table's first temperature [°C]
        const char* capacity;
    };
    const Case cases[] = {
        {"ammonia, 305 kW", 1, -50, "305"},
        {"R22, 127 kW", 2, -50, "127"},
        {"R404A, 128 kW", 6, -60, "128"},
    };
    for (const auto& c : cases) {
        const std::vector<Element> input =
            Changed(GoldenInput("condenser-rating"),
                    {{"general/Capacity_kw", c.capacity}, {"shell_side/Medium_no", std::to_string(c.medium)},
                     {"plate_side/Inlet_Temp_C", Decimal(c.lowest - 10)}, {"plate_side/Outlet_Temp_C", Decimal(c.lowest - 5)},
                     {"shell_side/T_subcooled_condenser_C", ""}, {"shell_side/T_vapor_IN_condenser_C", ""}});
        const TransferOutput o = RunDuty(input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        const double condTemp = o.Number("shell_side/CondTemp_C");
        ASSERT_LT(condTemp, c.lowest + 0.1) << c.what << ": the case lies at the bottom of the span\n" << o.text;
        EXPECT_GE(o.Number("shell_side/T_subcooled_condenser_C"), c.lowest) << c.what << "\n" << o.text;
        EXPECT_LE(o.Number("shell_side/T_subcooled_condenser_C"), condTemp) << c.what << "\n" << o.text;
        double capacities[2];
        for (int k = 0; k < 2; ++k) {
            const TransferOutput back = RunDuty(Changed(
                input, {{"general/Capacity_kw", ""},
                        {"plate_side/Outlet_Temp_C", ""},
                        {"plate_side/Flow_Rate_kg_s", o.Text("plate_side/Flow_Rate_kg_s")},
                        {"shell_side/CondTemp_C", Decimal(std::max(condTemp + (k == 0 ? -0.005 : 0.005), c.lowest))},
                        {"shell_side/T_subcooled_condenser_C", o.Text("shell_side/T_subcooled_condenser_C")},
                        {"shell_side/T_vapor_IN_condenser_C", o.Text("shell_side/T_vapor_IN_condenser_C")}}));
            ASSERT_GT(back.Number("plate_side/Number_of_plates"), 0) << c.what << ": given back\n" << back.text;
            capacities[k] = back.Number("general/Capacity_kw");
        }
        const double capacity = o.Number("general/Capacity_kw");
        EXPECT_TRUE(Between(capacity, capacities[0], capacities[1], CapacityHalfUnitKw(o)))
            << c.what << ": " << c.capacity << " kW against " << capacities[0] << " .. " << capacities[1];
    }
}

}  // namespace
}  // namespace dravomant::testing

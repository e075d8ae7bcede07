// The shell nozzles an answer states and the construction minimum it states with them, in every
// duty and Operation: a nozzle the host gives is kept (capped at the size's largest), one left to
// the program is chosen by velocity where the route chooses it (every condenser selection and
// the evaporator selection of Operation 1 choose both); Min_Nb_of_Plates is the minimum of the
// nozzles stated, the same that the unit states with those nozzles given; an evaporator design
// and selection reach it; and error 102 stands exactly where a plate count lies below it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/answer_rules.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

struct NozzleCase {
    const char* what;
    const char* stored;
    Changes changes;
    // The answer: designation, shell nozzles, construction minimum, and whether it carries 102.
    const char* designation;
    const char* dnInlet;
    const char* dnOutlet;
    const char* minimum;
    bool error102;
};

const NozzleCase kCases[] = {
    // Evaporator, ammonia at 2 °C chilling water 12 -> 7 °C at size 4.
    {"an evaporator design of 50 kW meets the minimum of the DN 50 vapour outlet it chose (26 plates would not)",
     "evaporator-design", {{"general/Capacity_kw", "50"}}, "4KK-32/1/1", "25", "50", "32", false},
    {"an evaporator design keeps a given outlet and chooses only the inlet", "evaporator-design",
     {{"general/Capacity_kw", "100"}, {"general/Size", "3"}, {"plate_side/Plate_type", "2"},
      {"plate_side/Number_of_passes", "2"}, {"shell_side/DN_outlet", "250"}},
     "3TT-108/2/1", "32", "250", "107", false},
    {"an evaporator design keeps a given DN 50 outlet", "evaporator-design", {{"shell_side/DN_outlet", "50"}},
     "4KK-76/1/1", "40", "50", "32", false},
    {"R134a at -20 C: the design reaches the minimum of its DN 150 outlet", "evaporator-design",
     {{"shell_side/Medium_no", "3"}, {"shell_side/EvapTemp_C", "-20"}}, "4KK-70/1/1", "65", "150", "70", false},
    {"the stored evaporator rating states the minimum of the nozzles it chose", "evaporator-rating", {},
     "4KK-60/1/1", "40", "100", "51", false},
    {"an evaporator rating of 30 plates: the nozzles chosen for its flow need 37", "evaporator-rating",
     {{"plate_side/Number_of_plates", "30"}}, "4KK-30/1/1", "32", "65", "37", true},
    {"an evaporator rating keeps a given outlet, whose minimum raises the count rated", "evaporator-rating",
     {{"shell_side/DN_outlet", "250"}}, "4KK-107/1/1", "50", "250", "107", false},
    {"the evaporator selection of Operation 1 chooses both nozzles for the size it chose", "evaporator-selection",
     {}, "3KK-178/1/1", "40", "100", "51", false},
    {"Operation 1 chooses both by velocity whatever was given", "evaporator-selection",
     {{"shell_side/DN_inlet", "250"}, {"shell_side/DN_outlet", "250"}}, "3KK-178/1/1", "40", "100", "51", false},
    {"R134a at -20 C, Operation 1: each candidate meets the minimum of its own nozzles", "evaporator-selection",
     {{"shell_side/Medium_no", "3"}, {"shell_side/EvapTemp_C", "-20"}}, "3TT-70/1/1", "65", "150", "70", false},
    {"an evaporator selection of Operation 3 keeps the host's nozzles", "evaporator-selection",
     {{"general/Operation", "3"}, {"shell_side/DN_outlet", "150"}}, "3KK-178/1/1", "25", "150", "70", false},

    // Condenser: the stored ammonia condenser, 300 kW at 35 °C, water 25 -> 30 °C.
    {"the stored condenser design chooses both nozzles", "condenser-design", {}, "4KK-70/1/1", "50", "32", "32",
     false},
    {"a condenser design keeps a given outlet, whose minimum its 70 plates do not reach", "condenser-design",
     {{"shell_side/DN_outlet", "250"}}, "4KK-70/1/1", "50", "250", "125", true},
    {"a condenser rating keeps a given inlet, whose minimum raises the count rated", "condenser-rating",
     {{"shell_side/DN_inlet", "200"}}, "4KK-98/1/1", "200", "32", "98", false},
    {"a condenser rating of 26 plates: the nozzles chosen for its flow need 27", "condenser-rating",
     {{"plate_side/Number_of_plates", "26"}, {"shell_side/CondTemp_C", "40"}}, "4KK-26/1/1", "32", "25", "27", true},
    {"every condenser selection chooses both nozzles by velocity", "condenser-selection",
     {{"shell_side/DN_inlet", "250"}}, "3KK-176/1/1", "50", "32", "32", false},

    // Liquid/liquid: the stored 250 kW water/water exchanger of size 3 with DN 50 shell nozzles.
    {"a liquid/liquid design keeps its count below the minimum of a DN 150 outlet", "liquid-liquid-design",
     {{"shell_side/DN_outlet", "150"}}, "3KK-36/1/1", "50", "150", "90", true},
    {"a liquid/liquid design keeps its count below the minimum of a DN 100 inlet", "liquid-liquid-design",
     {{"shell_side/DN_inlet", "100"}}, "3KK-36/1/1", "100", "50", "51", true},
    {"the stored liquid/liquid selection of 100 kW: 22 plates of size 2 where DN 50 needs 32",
     "liquid-liquid-selection-100kw", {}, "2KZ-22/1/1", "50", "50", "32", true},
    {"a liquid/liquid rating rates the minimum of its nozzles", "liquid-liquid-rating",
     {{"shell_side/DN_outlet", "150"}}, "3KK-90/1/1", "50", "150", "90", false},

    // Liquid/gas: the stored air heater of size 4 with DN 200 shell nozzles.
    {"the stored liquid/gas design", "liquid-gas-design", {}, "4KK-214/1/1", "200", "200", "98", false},
    {"a liquid/gas design of 10 kW keeps its count below the minimum", "liquid-gas-design",
     {{"general/Capacity_kw", "10"}}, "4KK-42/1/1", "200", "200", "98", true},
    {"a liquid/gas rating rates the minimum of its nozzles", "liquid-gas-rating",
     {{"plate_side/Number_of_plates", "100"}, {"shell_side/DN_outlet", "300"}}, "4KK-162/1/1", "200", "300", "161",
     false},
};

TEST(ShellNozzleMinimum, EveryAnswerStatesTheMinimumOfTheNozzlesItStates) {
    for (const NozzleCase& c : kCases) {
        const auto input = Changed(GoldenInput(c.stored), c.changes);
        const TransferOutput o = RunDuty(input);
        ASSERT_GT(o.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/KVDX_Type"), c.designation) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/DN_inlet"), c.dnInlet) << c.what;
        EXPECT_EQ(o.Text("shell_side/DN_outlet"), c.dnOutlet) << c.what;
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), c.minimum) << c.what;
        const double plates = o.Number("plate_side/Number_of_plates");
        const double minimum = o.Number("general/Min_Nb_of_Plates");
        EXPECT_EQ(o.HasError(102), c.error102) << c.what << "\n" << o.text;
        EXPECT_EQ(o.HasError(102), plates < minimum) << c.what;
        if (o.HasError(102)) {
            EXPECT_TRUE(HasLine(o.text, "<ERROR>102 - Minimum number of plates less than construction requirement ( " +
                                            std::string(c.minimum) + ")</ERROR>"))
                << c.what << "\n" << o.text;
        }
        const DutyRoute route = RouteOfInput(TransferInput(input));
        const std::string application = o.Text("general/Application");
        if (application == "3" && route != DutyRoute::Rating) {
            EXPECT_GE(plates, minimum) << c.what << ": an evaporator design or selection meets its nozzles' minimum";
        }

        // The same unit with the answer's shell nozzles given states the same minimum; a design or
        // selection gives the same unit with them, and keeps them.
        const TransferOutput given =
            RunDuty(Changed(input, {{"shell_side/DN_inlet", c.dnInlet}, {"shell_side/DN_outlet", c.dnOutlet}}));
        EXPECT_EQ(given.Text("general/Min_Nb_of_Plates"), c.minimum) << c.what << ", nozzles given\n" << given.text;
        if (route != DutyRoute::Rating) {
            for (const char* key : {"general/KVDX_Type", "shell_side/DN_inlet", "shell_side/DN_outlet"}) {
                EXPECT_EQ(given.Text(key), o.Text(key)) << c.what << ", nozzles given: " << key;
            }
            EXPECT_EQ(given.errors, o.errors) << c.what << ", nozzles given";
        }
    }
}

// A shell nozzle beyond the size's largest is taken at that largest before any figure is computed
// from it: the answer is, byte for byte, the answer given that largest, in every liquid/liquid
// design, selection and rating and every liquid/gas design and rating. The shell-side pressure
// drop and the gas side are computed with the bore of the capped inlet: DN 125 at size 2 with
// DN 100's, and DN 700, which has no bore, with the size's largest (DN 600 at size 9). A
// selection takes the nozzle at the largest of each size it tries, so its answer is that given
// the largest of the size it chose.
TEST(ShellNozzleMinimum, ANozzleBeyondTheSizesLargestIsThatLargest) {
    // The largest shell nozzle of each size, and the next nominal size above it.
    const std::map<std::string, std::pair<const char*, const char*>> kLargest = {
        {"2", {"100", "125"}}, {"3", {"250", "300"}}, {"4", {"350", "400"}}, {"5", {"350", "400"}},
        {"6", {"500", "600"}}, {"7", {"500", "600"}}, {"9", {"600", "700"}}};
    struct Route {
        const char* what;
        const char* stored;
        Changes changes;
        std::vector<const char*> sizes;  // given; a selection names its own
    };
    const std::vector<const char*> sizes2To9 = {"2", "3", "4", "5", "6", "7", "9"};
    const Route routes[] = {
        {"the liquid/liquid design", "liquid-liquid-design", {}, sizes2To9},
        // Under 4 kPa on the shell side the bore sets the plate count: 2KK-118/1/1 with DN 100.
        {"the liquid/liquid design under 4 kPa on the shell side", "liquid-liquid-design",
         {{"shell_side/Max_Press_drop_kPa", "4"}}, {"2"}},
        {"the liquid/liquid rating", "liquid-liquid-rating", {}, sizes2To9},
        {"the liquid/liquid selection (size 2)", "liquid-liquid-selection", {}, {"3"}},
        {"the 3 MW liquid/liquid selection (size 4)", "liquid-liquid-design-3mw-size6", {{"general/Operation", "1"}},
         {"6"}},
        // Size 2 computes no liquid/gas duty, sizes 9 and 14 have no shell diameter, and the stored
        // design needs more plates than size 3 carries.
        {"the liquid/gas design", "liquid-gas-design", {}, {"4", "5", "6", "7"}},
        {"the liquid/gas rating", "liquid-gas-rating", {}, {"3", "4", "5", "6", "7"}},
    };
    int compared = 0;
    for (const Route& r : routes) {
        for (const char* size : r.sizes) {
            Changes changes = r.changes;
            changes["general/Size"] = size;
            const auto input = Changed(GoldenInput(r.stored), changes);
            // The size whose largest nozzle the answer takes: the one given, or the one selected.
            const std::string answerSize = RunDuty(input).Text("general/Size");
            ASSERT_TRUE(kLargest.count(answerSize) > 0) << r.what << " at size " << size << ": " << answerSize;
            const auto [largest, nextAbove] = kLargest.at(answerSize);
            const auto withNozzles = [&](const char* dn) {
                return RunDuty(Changed(input, {{"shell_side/DN_inlet", dn}, {"shell_side/DN_outlet", dn}}));
            };
            const TransferOutput atLargest = withNozzles(largest);
            ASSERT_GT(atLargest.Number("plate_side/Number_of_plates"), 0) << r.what << " at size " << size << "\n"
                                                                        << atLargest.text;
            for (const char* beyond : {nextAbove, "700", "800", "1000"}) {
                const TransferOutput o = withNozzles(beyond);
                EXPECT_EQ(o.text, atLargest.text)
                    << r.what << " at size " << size << ", DN " << beyond << " in place of DN " << largest;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 4 * (7 + 1 + 7 + 1 + 1 + 4 + 5));
}

// The construction sheets list no pipe for DN 800 and 1000, which only size 14 takes. Water
// evaporating at 2 °C needs the largest nozzles: at size 14 the vapour outlet chosen by velocity
// for 50 kW, and for a 300-plate unit rated at 100 kW, is DN 1000. A design cannot meet the
// minimum of a construction that cannot be built: no result, the host's nozzles given back with
// their minimum. Nor does a rating of a given count whose nozzle chosen afterwards needs it: it
// would name a unit that no design or rating accepts.
TEST(ShellNozzleMinimum, ANozzleBeyondTheConstructionSheetsHasNoMinimum) {
    Changes water = {{"shell_side/Medium_no", "4"}, {"general/Capacity_kw", "50"}, {"general/Size", "14"}};
    const TransferOutput design = RunDuty(Changed(GoldenInput("evaporator-design"), water));
    EXPECT_EQ(design.Text("plate_side/Number_of_plates"), "0") << design.text;
    EXPECT_EQ(design.Text("shell_side/DN_outlet"), "25") << design.text;
    EXPECT_EQ(design.Text("general/Min_Nb_of_Plates"), "25") << design.text;
    EXPECT_EQ(design.errors, std::vector<int>{103}) << design.text;

    Changes rated = water;
    rated["general/Capacity_kw"] = "100";
    rated["general/Operation"] = "2";
    rated["plate_side/Number_of_plates"] = "300";
    const TransferOutput rating = RunDuty(Changed(GoldenInput("evaporator-design"), rated));
    EXPECT_EQ(rating.Text("plate_side/Number_of_plates"), "0") << rating.text;
    EXPECT_EQ(rating.Text("shell_side/DN_outlet"), "25") << "the host's, given back\n" << rating.text;
    EXPECT_TRUE(rating.HasError(103)) << rating.text;
    // The same rating of the nozzle given by the host is refused: its construction cannot be built.
    Changes given = rated;
    given["shell_side/DN_outlet"] = "1000";
    EXPECT_TRUE(RunDuty(Changed(GoldenInput("evaporator-design"), given)).HasError(104));
}

// A condenser design chooses a nozzle the host left out after its search: 6 MW of water vapour
// condensing at 60 °C needs a DN 1000 inlet at size 14, for which the construction sheets list
// no pipe. Such a unit could be neither designed nor rated again: no result, the nozzles given
// back as they were before the choice (DN 25 where the host left them out), with their minimum:
// the one a refused duty states with the same nozzles (31), not none, as of the DN 1000 chosen.
TEST(ShellNozzleMinimum, ACondenserWhoseChosenNozzleHasNoPipeHasNoResult) {
    const Changes sixMegawatts = {{"general/Capacity_kw", "6000"},       {"shell_side/Medium_no", "4"},
                                  {"shell_side/CondTemp_C", "60"},       {"shell_side/T_subcooled_condenser_C", "58"},
                                  {"general/Size", "14"},                {"plate_side/Max_Press_drop_kPa", ""},
                                  {"shell_side/DN_inlet", ""},           {"shell_side/DN_outlet", ""}};
    for (const char* outlet : {"", "25"}) {
        Changes changes = sixMegawatts;
        changes["shell_side/DN_outlet"] = outlet;
        const std::vector<Element> input = Changed(GoldenInput("condenser-design"), changes);
        const TransferOutput o = RunDuty(input);
        const std::string what = std::string("DN_outlet ") + (*outlet ? outlet : "left out");
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << what << "\n" << o.text;
        EXPECT_EQ(o.errors, std::vector<int>{103}) << what << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/DN_inlet"), "25") << what << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/DN_outlet"), "25") << what << "\n" << o.text;
        const TransferOutput refused = RunDuty(Changed(input, {{"general/Fouling_factor_m2K_W", "-1"}}));
        EXPECT_EQ(refused.Text("general/Min_Nb_of_Plates"), "31") << what << "\n" << refused.text;
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), refused.Text("general/Min_Nb_of_Plates"))
            << what << "\n" << o.text;
    }
}

// A refused condenser states the minimum of the shell nozzles it gives back wherever the
// construction can place their sets; nozzle counts that cannot be built have no minimum.
TEST(ShellNozzleMinimum, ARefusedCondenserStatesTheMinimumOnlyOfNozzleSetsThatCanBeBuilt) {
    struct Case {
        const char* what;
        Changes changes;
        const char* minimum;
    };
    const Case cases[] = {
        {"the host's DN 25 sets", {}, "25"},
        {"1.5 inlets", {{"shell_side/Number_of_inlets", "1.5"}}, "<absent>"},
        {"no outlet", {{"shell_side/Number_of_outlets", "0"}}, "<absent>"},
        {"a DN 70 inlet, no nominal size", {{"shell_side/DN_inlet", "70"}}, "<absent>"},
    };
    for (const Case& c : cases) {
        Changes changes = c.changes;
        changes["general/Fouling_factor_m2K_W"] = "-1";
        const TransferOutput o = RunDuty(Changed(GoldenInput("condenser-design"), changes));
        EXPECT_EQ(o.Text("plate_side/Number_of_plates"), "0") << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), c.minimum) << c.what << "\n" << o.text;
        EXPECT_FALSE(o.HasError(102)) << c.what;
    }
}

// An evaporator selection of Operation 1 that finds no unit designs its candidates with nozzles
// chosen by velocity, but its answer gives the host's nozzles back, with the minimum they need at
// the last size tried whose construction places them: size 14, or size 9 (DN 800 capped at its
// DN 600) where size 14's construction lists no pipe for DN 800.
TEST(ShellNozzleMinimum, AFailedSelectionStatesTheMinimumOfTheHostsNozzles) {
    struct Case {
        const char* what;
        const char* dnOutlet;  // "" left out
        const char* minimum;
    };
    const Case cases[] = {
        {"both nozzles left out: DN 25 at size 14", "", "25"},
        {"a DN 500 outlet at size 14", "500", "234"},
        {"a DN 800 outlet, placed at size 9 as DN 600", "800", "310"},
    };
    for (const Case& c : cases) {
        const TransferOutput o = RunDuty(Changed(GoldenInput("evaporator-selection"),
                                                 {{"plate_side/Max_Press_drop_kPa", "0.01"},
                                                  {"shell_side/DN_outlet", c.dnOutlet}}));
        EXPECT_EQ(o.Text("general/KVDX_Type"), "9999-0/1/1") << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/DN_inlet"), "25") << c.what;
        EXPECT_EQ(o.Text("shell_side/DN_outlet"), std::string(c.dnOutlet).empty() ? "25" : c.dnOutlet) << c.what;
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), c.minimum) << c.what;
    }
}

// A rating of the unit a design named, given the design's shell nozzles back, states them and
// their minimum; with them left out, a condenser or evaporator rating chooses them again for the
// flow it rates, and states another unit's. The condenser example's 4KK-70/1/1 and the
// evaporator example's 4KK-76/1/1, each rated at a lower plate flow than designed for.
TEST(ShellNozzleMinimum, ARatingOfTheUnitADesignNamedKeepsTheNozzlesGivenBack) {
    struct Case {
        const char* what;
        const char* stored;
        const char* plateFlow;  // kg/s
        const char* dnInletLeftOut, *dnOutletLeftOut, *minimumLeftOut;
    };
    const Case cases[] = {
        {"the condenser at half its water flow", "condenser-design", "7.175", "40", "25", "28"},
        {"the evaporator at 3 kg/s of water", "evaporator-design", "3", "32", "65", "37"},
    };
    for (const Case& c : cases) {
        const auto designInput = GoldenInput(c.stored);
        const TransferOutput design = RunDuty(designInput);
        ASSERT_GT(design.Number("plate_side/Number_of_plates"), 0) << c.what << "\n" << design.text;
        const auto rating =
            Changed(designInput, {{"general/Operation", "2"},
                                  {"general/Capacity_kw", ""},
                                  {"plate_side/Outlet_Temp_C", ""},
                                  {"plate_side/Flow_Rate_kg_s", c.plateFlow},
                                  {"plate_side/Number_of_plates", design.Text("plate_side/Number_of_plates")}});
        const TransferOutput given =
            RunDuty(Changed(rating, {{"shell_side/DN_inlet", design.Text("shell_side/DN_inlet")},
                                     {"shell_side/DN_outlet", design.Text("shell_side/DN_outlet")}}));
        for (const char* key : {"general/KVDX_Type", "shell_side/DN_inlet", "shell_side/DN_outlet",
                                "general/Min_Nb_of_Plates"}) {
            EXPECT_EQ(given.Text(key), design.Text(key)) << c.what << ", nozzles given back: " << key << "\n"
                                                         << given.text;
        }
        const TransferOutput leftOut = RunDuty(rating);
        EXPECT_EQ(leftOut.Text("general/KVDX_Type"), design.Text("general/KVDX_Type")) << c.what;
        EXPECT_EQ(leftOut.Text("shell_side/DN_inlet"), c.dnInletLeftOut) << c.what << "\n" << leftOut.text;
        EXPECT_EQ(leftOut.Text("shell_side/DN_outlet"), c.dnOutletLeftOut) << c.what;
        EXPECT_EQ(leftOut.Text("general/Min_Nb_of_Plates"), c.minimumLeftOut) << c.what;
    }
}

// The demister: its vapour velocity and the velocity it allows are stated side by side, and a
// velocity beyond the allowed one is no error. The ammonia example at 300 kW evaporating at
// -10 °C carries twice the vapour its demister allows.
TEST(ShellNozzleMinimum, ADemisterVelocityBeyondTheAllowedIsStatedWithoutAnError) {
    const TransferOutput o = RunDuty(
        Changed(GoldenInput("evaporator-design"), {{"general/Capacity_kw", "300"}, {"shell_side/EvapTemp_C", "-10"}}));
    EXPECT_EQ(o.Text("general/KVDX_Type"), "4KK-70/1/1") << o.text;
    EXPECT_EQ(o.Text("shell_side/Dem_Vel_m_s"), "1.99");
    EXPECT_EQ(o.Text("shell_side/Allowed_Dem_Vel_m_s"), ".99");
    EXPECT_TRUE(o.errors.empty()) << o.text;
}

// An answer states no figure the program did not form for it: a host that sends an earlier
// answer back (Min_Nb_of_Plates 999, the evaporator's demister velocities 1.99 and .99) gets the
// minimum each duty forms of its own nozzles, or none (a refused evaporator, liquid/liquid or
// liquid/gas duty forms none; a refused condenser its own), and the demister velocities of an
// evaporator only where its shell has a demister and it has a result (size 9 has none); the other
// duties, whose figures they are not, give the host's back.
TEST(ShellNozzleMinimum, AFigureTheInputHeldIsNoneOfTheAnswers) {
    struct Case {
        const char* what;
        const char* stored;
        Changes changes;
        const char* minimum;
        const char* demisterVelocity;  // the evaporator's own; the other duties give the host's back
    };
    const Changes refused = {{"general/Fouling_factor_m2K_W", "-1"}};
    const Case cases[] = {
        {"a refused evaporator", "evaporator-design", refused, "<absent>", "<absent>"},
        {"a refused liquid/liquid duty", "liquid-liquid-design", refused, "<absent>", "1.99"},
        {"a refused liquid/gas duty", "liquid-gas-design", refused, "<absent>", "1.99"},
        {"a refused condenser: its own", "condenser-design", refused, "25", "1.99"},
        {"an evaporator design without a result", "evaporator-design", {{"plate_side/Max_Press_drop_kPa", "0.01"}},
         "25", "<absent>"},
        {"an evaporator of size 9, which has no demister", "evaporator-design",
         {{"general/Size", "9"}, {"plate_side/Plate_type", "3"}}, "71", "<absent>"},
        {"an evaporator design: its own", "evaporator-design", {}, "51", ".76"},
    };
    for (const Case& c : cases) {
        Changes changes = c.changes;
        changes["general/Min_Nb_of_Plates"] = "999";
        changes["shell_side/Dem_Vel_m_s"] = "1.99";
        changes["shell_side/Allowed_Dem_Vel_m_s"] = ".99";
        const TransferOutput o = RunDuty(Changed(GoldenInput(c.stored), changes));
        EXPECT_EQ(o.Text("general/Min_Nb_of_Plates"), c.minimum) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Text("shell_side/Dem_Vel_m_s"), c.demisterVelocity) << c.what << "\n" << o.text;
        EXPECT_EQ(o.Has("shell_side/Allowed_Dem_Vel_m_s"), o.Has("shell_side/Dem_Vel_m_s")) << c.what;
    }
}

}  // namespace
}  // namespace dravomant::testing

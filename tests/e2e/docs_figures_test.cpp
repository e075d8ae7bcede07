// Every figure that README.md, examples/README.md, docs/transfer-files.md,
// docs/host-maintainers.md and tests/e2e/golden/README.md quote as the program's answer to an input is the answer the program
// prints for that input. Each row names a doc, a phrase of it that quotes figures (verbatim; a
// line break of the doc reads as a blank), the input (a stored transfer folder's TransIN.xml with
// elements changed) and the answer elements as TransOUT.xml prints them, with every error code of
// the answer. A row fails when the doc no longer says the phrase, when the phrase does not quote
// the figures of the row, and when the run prints other figures or errors: a doc edited without
// its row fails, and so does a program change that the doc does not follow. Not covered: what
// docs/host-maintainers.md says of the contract as written (its second column, answers this
// program does not give), and figures that are no run's answer (the catalogue's tables,
// constants, benchmark times).
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The docs, as paths in the repository.
constexpr const char* kReadme = "README.md";
// Each doc constant is a path relative to DRAVOMANT_SOURCE_DIR, which DocText joins to it before
// reading. A row's doc field must be one of these constants, because the doc text is cached under
// the exact string. For example, rows on this doc quote the example folders run unchanged: the
// liquid/liquid example answers 3KK-36/1/1 and the condenser example 4KK-70/1/1.
constexpr const char* kExamples = "examples/README.md";
// Most rows quote this doc. Many rows repeat one phrase with different inputs, and each is its own
// case, so one sentence with four figures can be checked by four runs. One example is the sentence
// on 20, 100 or 400 kW, which has one row per capacity.
constexpr const char* kTransferFiles = "docs/transfer-files.md";
// Rows on this doc quote only answers this program gives. A phrase here must still appear
// verbatim, after blanks are collapsed, or the row fails even when every figure matches.
constexpr const char* kHostMaintainers = "docs/host-maintainers.md";
// Both rows on this doc run a golden selection folder unchanged, with empty changes. So they check
// the stored inputs themselves: 100 kW naming 2KZ-22/1/1 with error 102, and 150 kW naming
// 3KK-316/2/1 with no errors.
constexpr const char* kStoredAnswers = "tests/e2e/golden/README.md";

// The stored inputs the rows start from, as transfer folders of the repository.
constexpr const char* kLiquidExample = "examples/liquid-liquid-design";
// The stored design answers 4KK-70/1/1 unchanged, with 14.35 kg/s of water at 41 kPa and .24 kg/s
// of ammonia. With Operation 1 it answers 3KK-176/1/1, and without its plate-side limit
// 3KK-144/3/1 at 449 kPa. Most condenser rows start here and change the medium, the temperatures
// or the capacity.
constexpr const char* kCondenserExample = "examples/condenser-design";
// Unchanged, this folder answers 4KK-76/1/1 with 9.54 kg/s of water and .18 kg/s of refrigerant.
// Rows that remove its Operation, or set it to 3, answer 3KK-178/1/1 and print Operation as 0.
// Those rows expect "0" while the phrase says so only in words.
constexpr const char* kEvaporatorExample = "examples/evaporator-design";
// Unchanged, this folder answers 4KK-214/1/1 with a mean difference of 72.9 K and a K value of 20.
// Its Medium_no is printed as 0, and with plate type 5 it answers 4KK-150/1/1.
constexpr const char* kLiquidGasExample = "examples/liquid-gas-design";
// Rows use this folder only where the answer writes back what the input holds. Examples are
// Program_Version Ver5.7, plate type 5, a capacity of .5, and the number forms "-.25" and "1E-05"
// that a changed capacity takes.
constexpr const char* kEchoExample = "examples/echo";
// The stored rating is 3KK-36/1/1 with inlets of 80 and 20 °C. The case constants below
// (kCaseOneInlets, kHotOutlet60ColdInlet20, kTrickleClosingOn80C, and so on) remove outlets or
// inlets from it to pick which temperatures the rating solves.
constexpr const char* kLiquidRating = "tests/e2e/golden/liquid-liquid-rating";
// Unchanged, this folder condenses at 34.91 °C and keeps its liquid at 33 °C. kCapacityAt35C turns
// it into a capacity rating at 35 °C that answers 302 kW, and many rows build on that through
// With.
constexpr const char* kCondenserRating = "tests/e2e/golden/condenser-rating";
// Unchanged, this folder answers 174 kW, 9.54 kg/s and the water leaving at 7.65 °C. Rows that
// empty EvapTemp_C rate it for its evaporating temperature instead, for example 1565.22 kW giving
// −38.1 °C with 102.
constexpr const char* kEvaporatorRating = "tests/e2e/golden/evaporator-rating";
// Unchanged, this folder answers 50.507 kW, the gas at .55 kg/s leaving at 59.09 °C, and a plain
// mean difference of 73.5 K. Given the flow as 0.55 instead, it answers 50.503 kW.
constexpr const char* kLiquidGasRating = "tests/e2e/golden/liquid-gas-rating";
// The README speed-table row and the golden README row both run this folder unchanged. So one
// stored input is checked against two phrases that must agree on 150 kW and 3KK-316/2/1.
constexpr const char* kBrineChillerSelection = "tests/e2e/golden/evaporator-selection-r22-150kw";
// This folder is likewise shared by two rows, each expecting 100 kW, 2KZ-22/1/1 and error 102.
// Changing the stored input makes both rows fail together, pointing at both docs.
constexpr const char* kLiquid100kWSelection = "tests/e2e/golden/liquid-liquid-selection-100kw";

// Input and answer elements, "section/name".
constexpr const char* kApplication = "general/Application";
// Each key is used twice: as an input element the row's changes set or remove, and as the answer
// element Printed looks up. Each key must name the element letter for letter, since an unknown
// name reads as "<absent>". Application 31 makes the evaporator example answer 5/4KK-66/1/1, and
// /9999-0/1/1 where nothing is found.
constexpr const char* kOperation = "general/Operation";
// In the rows, Operation 1 selects and 2 rates with the given Number_of_plates. Otherwise the
// stored value stands. Evaporator rows with 3, −1, 0.5, 99, 2 or none answer 3KK-178/1/1 and print
// 0, while a refused or unfound evaporator selection prints the given value.
constexpr const char* kCapacity = "general/Capacity_kw";
// An empty value makes a rating solve the capacity. A value left in beside both flows is set
// aside: 1E-6, 472 or 1E6 all still answer 472 kW. Printed forms drop the leading zero (".041")
// and switch to exponent form below 1E-4 ("1E-05").
constexpr const char* kSize = "general/Size";
// Sizes 2 to 9 and 14 appear as duties. Size 15 names no exchanger (15KK-0/1/1 with 103 and 104),
// and 9999 is the size a condenser selection that finds nothing prints. The designation begins
// with the size, as in 3KK-36/1/1.
constexpr const char* kFouling = "general/Fouling_factor_m2K_W";
// Rows give "-1" and "2E+34" here, and both are refused with 103 and 104. The refusal still prints
// the given text back, so "2E+34" is expected as printed.
constexpr const char* kDesignation = "general/KVDX_Type";
// The designation is compared as plain text, because Quotes only treats whole numbers specially. A
// row that names it in a phrase as "4KK-70" sets written to that shorter text, and the numeric
// rounding check is skipped since neither string is a number.
constexpr const char* kArea = "general/Heat_Transfer_Area_m2";
// The key is spelled as the answer element is named. Its printed values reach ".024" and
// "2.5E-07", so rows quote them in those forms or with a leading zero added by ProseForms.
constexpr const char* kMeanDifference = "general/Logaritmic_Mean_T_K";
// The K value is printed without a leading zero below 1, as ".33" for 0.001 kg/s of flue gas, and
// as whole numbers like 2404 or 1559 elsewhere.
constexpr const char* kKValue = "general/K-Value_W_m2K";
// The minimum plate count is stated even where it exceeds the unit's count, with error 102: for
// example 98 beside 70 plates, or 547 of size 4's 550. It is "<absent>" in a condenser selection
// that finds no exchanger.
constexpr const char* kMinPlates = "general/Min_Nb_of_Plates";
// The list price is expected only where a phrase quotes it, such as 5793 against 5952 for the
// evaporator selection, or 5091 against 5100 with the inlet nozzle given or chosen.
constexpr const char* kListPrice = "general/List_Price";
// Rated counts are rounded as the rows show: 37 becomes 38 in a liquid/liquid rating, 71 becomes
// 72 in a condenser, and 36.5 becomes 38 in an evaporator, while 37 stays 37 there. A refused
// rating prints 0.
constexpr const char* kPlates = "plate_side/Number_of_plates";
// Type 5 is written back as 5 in a design or rating. A selection given type 5 states the type it
// chose instead, for example 3 beside 2KZ-124/1/1 or 2 beside 3TT-96/2/1.
constexpr const char* kPlateType = "plate_side/Plate_type";
// The plate passes appear as the middle figure of the designation. A value of "1E+35" is written
// back as given, and "1E9" is refused with 103 and 104.
constexpr const char* kPlatePasses = "plate_side/Number_of_passes";
// An empty value removes the plate-side limit. kNoDrop sets a limit no pack meets, so rows with it
// expect 103 and the figures an answer without a result still states.
constexpr const char* kPlateLimit = "plate_side/Max_Press_drop_kPa";
// A flow given beside a capacity is accepted only inside a band the heat balance rounds to. For
// 300 kW over 25 → 30 °C, 14.30 to 14.41 kg/s are accepted, and 14.29 and 14.42 are refused with
// 103 and 104.
constexpr const char* kPlateFlow = "plate_side/Flow_Rate_kg_s";
// An empty plate inlet makes a capacity rating solve it from the outlet. For example,
// PinchOutletOf4KK70 gives 32.99 °C at 0.2 kg/s.
constexpr const char* kPlateInlet = "plate_side/Inlet_Temp_C";
// Outlets are printed rounded to two decimals or as given: "34.999" stays as given, while 0.0007 K
// of warming over 25 °C prints "25".
constexpr const char* kPlateOutlet = "plate_side/Outlet_Temp_C";
// Plate-side drops seen in rows include 10.37 and 11.81 kPa for End_Plate_No 1 and 2, and 449 kPa
// for the condenser selected without its limit.
constexpr const char* kPlateDrop = "plate_side/Press_drop_kPa";
// End_Plate_No reads 1 wherever the input left it out, whatever the pass count. It reads 2 where a
// selection such as 5TT-220/1/1 chose it.
constexpr const char* kEndPlate = "plate_side/End_Plate_No";
// Shell-side limits of 1E+34 and 2E+34 are written back as given, while 1E+35 is left out of a
// design's answer. An answer without a result writes 1E+35 back.
constexpr const char* kShellLimit = "shell_side/Max_Press_drop_kPa";
// The shell flow is printed without its leading zero: ".24" for 0.24 kg/s. ProseForms adds "0.24"
// so a phrase in prose form still matches.
constexpr const char* kShellFlow = "shell_side/Flow_Rate_kg_s";
// An empty shell inlet makes a liquid/liquid rating solve it, as in the case-3 rows. There the
// cold inlet of 20 °C is kept and the hot inlet removed instead.
constexpr const char* kShellInlet = "shell_side/Inlet_Temp_C";
// The shell outlet is removed in the case rows so the rating solves it. Left in beside both flows,
// a value such as 57.9 or 1E400 is set aside.
constexpr const char* kShellOutlet = "shell_side/Outlet_Temp_C";
// The shell-side drop is quoted rounded: 19.81 as "19.8", and 8909.8 kPa for 50 kg/s of cold water
// without limits.
constexpr const char* kShellDrop = "shell_side/Press_drop_kPa";
// DN values the rows cover: 70 and 900 are refused, 1000 at size 4 becomes 350, and 700 at size 9
// becomes 600. Left empty, a design chooses the nozzle by velocity, for example 32 in place of a
// given 25.
constexpr const char* kShellDnInlet = "shell_side/DN_inlet";
// The outlet nozzle can force a minimum plate count above the count the duty needs. A DN 150
// outlet makes the liquid/liquid example's minimum 90 beside its 36 plates, with 102.
constexpr const char* kShellDnOutlet = "shell_side/DN_outlet";
// Twenty DN 50 inlets need 32 plates at size 6, and a single inlet needs the same 32. The
// condenser example with 20 inlets needs 547 plates at size 4.
constexpr const char* kInlets = "shell_side/Number_of_inlets";
// Twenty vapour outlets drive the evaporator selection to 4TT-550/1/1, whose minimum is all of
// size 4's 550 plates.
constexpr const char* kOutlets = "shell_side/Number_of_outlets";
// An empty value in a condenser rating makes the run solve the condensing temperature from the
// capacity and both plate temperatures. For example, 598 kW over 25 → 30 °C gives 54.93 °C.
constexpr const char* kCondTemp = "shell_side/CondTemp_C";
// An empty value in an evaporator rating makes the run solve the evaporating temperature. For
// example, 112.7 kW chilling brine from −40 to −45 °C gives −50 °C.
constexpr const char* kEvapTemp = "shell_side/EvapTemp_C";
// An empty liquid temperature is stated by the rating itself. For example, 34.71 at 34.81 °C for
// the stored condenser, and −50 rather than −50.07 where the saturation table begins at −50.
constexpr const char* kSubcooled = "shell_side/T_subcooled_condenser_C";
// A vapour inlet above a limit is computed and stated at that limit: ammonia given at 156 or 190
// °C is stated at 135 °C. An empty value leaves the default to the run.
constexpr const char* kVapourIn = "shell_side/T_vapor_IN_condenser_C";
// Values in the rows: 2 R22, 3 R134a, 4 water, 6 R404A, 7 propane, 9, 15 propylene and 22
// n-butane. The inputs 1.5 and 2.5 are both printed as 2, and an empty value as 0.
constexpr const char* kMedium = "shell_side/Medium_no";

// A plate-side limit no pack meets [kPa]: the design or selection finds no exchanger.
constexpr const char* kNoDrop = "0.000000001";

// The changes made, and more (a value of `more` replaces the one in `changes`).
Changes With(Changes changes, const Changes& more) {
    // `changes` is taken by value, so the shared constant passed in is left unchanged and each
    // caller gets its own copy. Assigning through operator[] adds a new key or overwrites an
    // existing one. For example, With(kCapacityAt35C, {{kPlateFlow, "7.175"}}) keeps 35 °C and the
    // emptied capacity and outlet, but replaces 14.35 with 7.175.
    for (const auto& [key, value] : more) changes[key] = value;
    // Entries already emptied with "" in the base stay empty unless `more` names them again. This
    // is how SteamAt300CThrough4KK216From removes the capacity and outlet that SteamAt300CFrom had
    // set.
    return changes;
}

// Duties the docs come back to, as changes of a stored input.
// The stored condenser rating (4KK-70, ammonia from 70 °C, liquid out at 33 °C) rated for its
// capacity at 35 °C from 14.35 kg/s of water entering at 25 °C.
const Changes kCapacityAt35C = {{kCondTemp, "35"}, {kCapacity, ""}, {kPlateOutlet, ""}, {kPlateFlow, "14.35"}};
// The stored condenser rating condensing ammonia at −49.97 °C for 305 kW against water from −60 to
// −55 °C, its answer given back whole: 70 plates, the water flow it completed, the solved capacity
// and outlet left in, the default vapour inlet and the liquid it stated, and the shell nozzles it
// chose by velocity.
const Changes kAmmoniaAtMinus49_97CGivenBack = {
    {kCapacity, "305"}, {kCondTemp, "-49.97"}, {kPlateFlow, "14.59"}, {kPlateInlet, "-60"}, {kPlateOutlet, "-55"},
    {kSubcooled, "-50"}, {kVapourIn, "50.03"}, {kShellFlow, ".19"}, {kShellDnInlet, "200"}, {kShellDnOutlet, "25"},
    {kInlets, "1"}, {kOutlets, "1"},
};
// Water condensing against cooling water from 20 to 25 °C.
const Changes kWaterFrom20To25 = {{kMedium, "4"}, {kPlateInlet, "20"}, {kPlateOutlet, "25"}};
// Steam condensing at 93 °C, entering saturated there and leaving at 91 °C, against water warming
// from 73 to 83 °C.
const Changes kSaturatedSteamAt93C = {{kMedium, "4"},  {kPlateInlet, "73"}, {kPlateOutlet, "83"},
                                      {kCondTemp, "93"}, {kVapourIn, "93"},  {kSubcooled, "91"}};
// R134a condensing at 45 °C, the vapour entering there and the liquid leaving at 43 °C, rated for
// its capacity through 4KK-70 from 0.3 kg/s of the example's water entering at 5 °C; and designed
// for 50 kW against the water warming from 5 to 44.9 °C.
const Changes kR134aAt45CThrough4KK70 = {
    {kMedium, "3"},    {kOperation, "2"},   {kPlates, "70"},    {kCapacity, ""},      {kPlateFlow, "0.3"},
    {kPlateInlet, "5"}, {kPlateOutlet, ""}, {kCondTemp, "45"}, {kVapourIn, "45"},    {kSubcooled, "43"},
};
// Unlike the rating above, this leaves Operation and Number_of_plates as the condenser example
// holds them, so the run designs, naming 4KK-102/1/1 with 105. In both, the vapour enters at the
// condensing temperature.
const Changes kR134aAt45CDesign = {{kMedium, "3"},   {kCapacity, "50"},  {kPlateInlet, "5"}, {kPlateOutlet, "44.9"},
                                   {kCondTemp, "45"}, {kVapourIn, "45"}, {kSubcooled, "43"}};
// 100 kg/s of saturated steam condensing at `condTemp` [°C] to saturated liquid, the capacity
// completed by the heat balance, size 5 against water 60 → 20 K below, without a plate-side limit.
Changes SaturatedSteamAt(const std::string& condTemp) {
    // std::stod throws std::invalid_argument for text that is not a number. The rows call this
    // only with "300", "314.48" and "314.49".
    const double t = std::stod(condTemp);
    // std::to_string formats a double with six decimals, so "300" gives a plate inlet of
    // "240.000000" and an outlet of "280.000000". The run reads these as 240 and 280. The last key
    // is written out as text, and it is the same element as kPlateLimit.
    return {{kMedium, "4"},        {kSize, "5"},          {kCapacity, ""},
            {kShellFlow, "100"},   {kCondTemp, condTemp}, {kVapourIn, condTemp},
            {kSubcooled, condTemp}, {kPlateInlet, std::to_string(t - 60)}, {kPlateOutlet, std::to_string(t - 20)},
            {"plate_side/Max_Press_drop_kPa", ""}};
}
// The condenser example condensing R404A at 45 °C, the liquid leaving at 43 °C, the vapour
// entering at `vapourIn` [°C].
Changes R404AAt45CFrom(const char* vapourIn) {
    // Rows pass 45, 50, 55 and 65 °C here and expect 66, 68, 66 and 64 plates. So the count is not
    // monotonic in the vapour inlet, and each figure needs its own run.
    return {{kMedium, "6"}, {kCondTemp, "45"}, {kSubcooled, "43"}, {kVapourIn, vapourIn}};
}
// The condenser example condensing steam at 300 °C for 2000 kW against water warming from 240 to
// 280 °C, the liquid leaving at 295 °C, the vapour entering at `vapourIn` [°C].
Changes SteamAt300CFrom(const char* vapourIn) {
    // Rows pass "300" (saturated), "300.05", "305" and "320" °C here and expect 216, 218, 232 and
    // 244 plates. At 216 and 244 plates they also expect K values of 1559 and 1336.
    return {{kMedium, "4"},       {kCapacity, "2000"}, {kPlateInlet, "240"}, {kPlateOutlet, "280"},
            {kCondTemp, "300"},   {kSubcooled, "295"}, {kVapourIn, vapourIn}};
}
// Its 4KK-216/1/1 rated for its capacity from 11.96 kg/s of that water entering at 240 °C.
Changes SteamAt300CThrough4KK216From(const char* vapourIn) {
    // With starts from the design duty and switches it to a rating of 216 plates. It removes the
    // capacity and the plate outlet so the run solves them from the 11.96 kg/s inlet flow. The
    // expected results are 2000 kW saturated, 1961 kW at 305 °C and 1930 kW at 320 °C.
    return With(SteamAt300CFrom(vapourIn), {{kOperation, "2"}, {kPlates, "216"}, {kCapacity, ""},
                                            {kPlateFlow, "11.96"}, {kPlateOutlet, ""}});
}
// The liquid/gas example at size 7 without its pressure-drop limits, the gas cooling from 400 to
// 150 °C against 0.05 kg/s of water from 20 °C, designed for `capacity` [kW].
Changes GasFrom400CAt(const char* capacity) {
    // Passing "" as `capacity` removes the element. The 44.817 kW row does this and then gives
    // back 220 plates and 0.1584 kg/s of gas as a rating. At 35, 40 and 50 kW the design answers
    // 7KK-220/1/1, no result with 103, and 7KK-178/1/1.
    return {{kSize, "7"},          {kCapacity, capacity}, {kPlateLimit, ""},      {kShellLimit, ""},
            {kShellInlet, "400"},  {kShellOutlet, "150"}, {kPlateFlow, "0.05"},   {kPlateInlet, "20"},
            {kPlateOutlet, ""},    {kShellFlow, ""}};
}
// R22 designed in the condenser example for 50 kW, the vapour, the condensing temperature and the
// liquid at 58.12 °C, against water warming from 52.62 to 57.62 °C.
const Changes kR22At58_12C = {
    {kMedium, "2"},      {kCapacity, "50"},    {kVapourIn, "58.12"}, {kCondTemp, "58.12"}, {kSubcooled, "58.12"},
    {kPlateInlet, "52.62"}, {kPlateOutlet, "57.62"},
};
// Its answer, 4KK-202/1/1, given back as a rating: its plates, flows and shell nozzles as stated.
const Changes kR22At58_12CGivenBack = With(kR22At58_12C, {{kOperation, "2"}, {kPlates, "202"}, {kPlateFlow, "2.39"},
                                                          {kShellFlow, ".35"}, {kShellDnInlet, "25"},
                                                          {kShellDnOutlet, "32"}, {kInlets, "1"}, {kOutlets, "1"}});
// 4KK-200/1/1 rated for 5 kW, its saturation temperature left to the rating.
const Changes kOneTemperatureRating = {{kCapacity, "5"}, {kPlates, "200"}};
// The condenser example's 300 kW of it rated through the unit designed for it, 4KK-38/1/1.
const Changes kSaturatedSteamThrough4KK38 = With(kSaturatedSteamAt93C, {{kOperation, "2"}, {kPlates, "38"}});
// The stored condenser rating as 2KK-24/1/1 condensing n-butane for 5.8 kW against water from
// 84.51 to 95.58 °C, the vapour given at 110 °C and the liquid left to the rating.
const Changes kButaneRating = {{kMedium, "22"}, {kSize, "2"}, {kPlates, "24"}, {kCapacity, "5.8"},
                               {kPlateInlet, "84.51"}, {kPlateOutlet, "95.58"}, {kVapourIn, "110"},
                               {kSubcooled, ""}};
// The stored condenser rating as 4KK-152/1/1 condensing propane from 90 °C at 85.85 °C, rated
// for its capacity from 2 kg/s of water leaving at 85.8 °C.
const Changes kPropaneAt85_85C = {
    {kCapacity, ""}, {kPlateInlet, ""}, {kPlateOutlet, "85.8"}, {kPlateFlow, "2"},
    {kPlates, "152"}, {kCondTemp, "85.85"}, {kMedium, "7"}, {kVapourIn, "90"},
};
// The stored condenser rating as 5TZ-420/1/1 condensing R22 from 65.39 °C at −34.61 °C, its
// liquid leaving at −40.31 °C, rated for its capacity from 5.26 kg/s of brine (the unit designed
// for 94.8 kW with the brine from −40.41 to −35.26 °C).
const Changes kR22Through5TZ420 = {
    {kCapacity, ""}, {kPlateInlet, ""}, {kPlateFlow, "5.26"}, {kSize, "5"}, {kPlateType, "4"},
    {kPlates, "420"}, {"plate_side/Dyn_viscosity_kg_ms", "0.0055"}, {"plate_side/Density_kg_m3", "1040"},
    {"plate_side/Spec_Heat_J_kgK", "3500"}, {"plate_side/Conduct_W_mK", "0.45"}, {kCondTemp, "-34.61"},
    {kSubcooled, "-40.31"}, {kVapourIn, "65.39"}, {kMedium, "2"}, {kShellDnInlet, "65"}, {kShellDnOutlet, "25"},
};
// The stored evaporator rating's 4KK-60 evaporating water at 359 °C, rated for its capacity
// from 9.5 kg/s leaving at 359.05 °C.
const Changes kWaterEvaporatingAt359C = {
    {kCapacity, ""}, {kPlateInlet, ""}, {kPlateOutlet, "359.05"}, {kPlateFlow, "9.5"},
    {kEvapTemp, "359"}, {kMedium, "4"}, {kCondTemp, ""},
};
// The stored condenser rating's unit condensing at 35 °C, its water leaving at 34.9 °C, 0.1 K
// below, at `flow` kg/s, the inlet left to the rating; and the same water from `inlet` °C.
Changes PinchOutletOf4KK70(const char* flow) {
    // The plate inlet is removed, so the rating solves it back from the pinch outlet. At 0.2, 0.5
    // and 1 kg/s the rows expect 1.6 kW from 32.99 °C, 4 kW from 32.99 °C, and 27 kW from 28.38
    // °C.
    return {{kCondTemp, "35"}, {kCapacity, ""}, {kPlateInlet, ""}, {kPlateOutlet, "34.9"}, {kPlateFlow, flow}};
}
// This variant swaps what the rating solves: the inlet is given and the outlet removed. Rows from
// 25, 0 and −100.28 °C expect 8.3, 29 and 565 kW, each still leaving at 34.9 °C with 105.
Changes PinchOutletOf4KK70From(const char* flow, const char* inlet) {
    // The variant has to remove the outlet, because PinchOutletOf4KK70 set it to 34.9. Otherwise
    // both temperatures would be given.
    return With(PinchOutletOf4KK70(flow), {{kPlateInlet, inlet}, {kPlateOutlet, ""}});
}
// The stored evaporator rating's unit, its water leaving at 2.1 °C, 0.1 K above its 2 °C, at
// `flow` kg/s, the inlet left to the rating; and the same water from `inlet` °C.
Changes PinchOutletOf4KK60(const char* flow) {
    // The plate inlet is removed so it is solved. At 0.02 kg/s the row expects .0084 kW from 2.2
    // °C, and at 0.05 kg/s .021 kW from 2.2 °C.
    return {{kCapacity, ""}, {kPlateInlet, ""}, {kPlateOutlet, "2.1"}, {kPlateFlow, flow}};
}
// This variant gives the inlet and solves the outlet. From 12, 50 and 999 °C at 0.02 kg/s, the
// rows expect .83, 4 and 84 kW, the water leaving at 2.1 °C each time.
Changes PinchOutletOf4KK60From(const char* flow, const char* inlet) {
    // The variant has to remove the outlet, because PinchOutletOf4KK60 set it to 2.1. At 0.05 kg/s
    // from 796.22 °C the row expects 166 kW.
    return With(PinchOutletOf4KK60(flow), {{kPlateInlet, inlet}, {kPlateOutlet, ""}});
}
// 6 MW of water vapour from 65 °C condensing at 60 °C, the liquid leaving at 58 °C.
const Changes kSixMegawattsOfWater = {
    {kCapacity, "6000"}, {kMedium, "4"}, {kCondTemp, "60"}, {kVapourIn, "65"}, {kSubcooled, "58"},
};
// The liquid/gas example at size 3 with DN 100 shell nozzles, heating its water to 90 °C with 5 kW.
const Changes kAirHeatingWaterTo90C = {
    {kSize, "3"}, {kCapacity, "5"}, {kPlateOutlet, "90"}, {kPlateFlow, ""},
    {kShellDnInlet, "100"}, {kShellDnOutlet, "100"},
};
// The same in two passes a side with plate type 7; and a unit of it rated at the design's inlets
// and the flows the design computed with.
const Changes kAirHeatingWaterTo90CInTwoPasses = With(
    kAirHeatingWaterTo90C, {{kPlateType, "7"}, {kPlatePasses, "2"}, {"shell_side/Number_of_passes", "2"}});
const Changes kAirHeatingWaterTo90CInTwoPassesRated =
    With(kAirHeatingWaterTo90CInTwoPasses, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "0.0170795"},
                                            {kPlateOutlet, ""}, {kShellFlow, "0.0550055"}, {kShellOutlet, ""}});
// The evaporator example at size 3, plate type 2, two plate passes, 100 kW, a DN 250 vapour outlet.
const Changes kEvaporator3TT108 = {
    {kSize, "3"}, {kPlateType, "2"}, {kPlatePasses, "2"}, {kCapacity, "100"}, {kShellDnOutlet, "250"},
};
// The stored evaporator rating rated for its evaporating temperature at 0.42 kW over 12 → 11.8 °C.
const Changes kEvaporating420W = {{kEvapTemp, ""}, {kCapacity, "0.42"}, {kPlateOutlet, "11.8"}};
// A 150 kW R134a condenser of size 3 on cooling water 28 → 34 °C, vapour from 55 °C condensing at
// 40 °C, the liquid leaving at 37 °C.
const Changes kR134aAt40C = {
    {kCapacity, "150"}, {kSize, "3"}, {kPlateInlet, "28"}, {kPlateOutlet, "34"},
    {"plate_side/Dyn_viscosity_kg_ms", "0.000781"}, {"plate_side/Density_kg_m3", "995.4"},
    {"plate_side/Spec_Heat_J_kgK", "4178"}, {"plate_side/Conduct_W_mK", "0.616"},
    {kVapourIn, "55"}, {kCondTemp, "40"}, {kSubcooled, "37"}, {kMedium, "3"},
};

// The stored liquid/liquid rating's 3KK-36/1/1 at 2.98 and 2.99 kg/s, the hot water leaving at
// 60 °C, the cold water entering at 20 °C (case 3), no capacity given.
const Changes kHotOutlet60ColdInlet20 = {
    {kCapacity, ""}, {kPlateFlow, "2.98"}, {kShellFlow, "2.99"}, {kPlateInlet, ""}, {kShellOutlet, ""},
};
// The stored liquid/gas rating's 4KK-214 with 0.55 kg/s of gas leaving at 60 °C, its 2 kg/s of
// water entering at 20 °C (case 3), no capacity given.
const Changes kGasLeavingAt60 = {{kCapacity, ""}, {kShellFlow, "0.55"}, {kShellInlet, ""}};
// 5TZ-151 in split flow, one pass a side: 5.893 kg/s of hot water (shell side) leaving at 234.58 °C
// and 0.02177 kg/s of a liquid with cp 3700 leaving at 235.11 °C, both inlets solved (case 2).
const Changes kCrossingOutletsAt235C = {
    {kCapacity, ""}, {kSize, "5"}, {kPlateType, "4"}, {kPlates, "151"}, {kEndPlate, "3"},
    {"general/Hot_side", "2"}, {kShellFlow, "5.893"}, {kShellInlet, ""}, {kShellOutlet, "234.58"},
    {kPlateFlow, "0.02177"}, {"plate_side/Spec_Heat_J_kgK", "3700"}, {kPlateInlet, ""}, {kPlateOutlet, "235.11"},
};
// The stored liquid/liquid rating's inlets, 80 and 20 °C, both outlets solved (case 1), no
// capacity given.
const Changes kCaseOneInlets = {{kCapacity, ""}, {kPlateOutlet, ""}, {kShellOutlet, ""}};

// Water on both sides of the liquid/liquid duty: the stored inputs' shell-side water in the plates.
const Changes kWaterInThePlates = {{"plate_side/Dyn_viscosity_kg_ms", "0.000798"},
                                   {"plate_side/Density_kg_m3", "995.7"},
                                   {"plate_side/Spec_Heat_J_kgK", "4180"},
                                   {"plate_side/Conduct_W_mK", "0.615"}};
// The stored liquid/liquid rating with water in the plates, two plate passes, both outlets
// solved and no capacity given.
const Changes kWaterInTwoPlatePassesRated = With(kWaterInThePlates, {{kPlatePasses, "2"},
                                                                      {kCapacity, ""},
                                                                      {kPlateOutlet, ""},
                                                                      {kShellOutlet, ""}});

// The liquid/liquid example at 1 kW against 50 kg/s of cold water from 20 °C, its outlet completed
// (20.0048 °C, stated and computed as 20 °C), without pressure-drop limits.
const Changes k1kWAgainst50KgPerSecond = {
    {kCapacity, "1"}, {kShellFlow, "50"}, {kShellOutlet, ""}, {kPlateLimit, ""}, {kShellLimit, ""},
};
// The same in two plate passes as a rating of the unit it designs, 3KK-20/2/1, from the hot inlet
// and the cold water given whole from 20 to 20 °C, the hot outlet and flow solved (case 7), no
// capacity given.
const Changes kColdWaterAt20CRated = With(k1kWAgainst50KgPerSecond, {{kPlatePasses, "2"},
                                                                      {kOperation, "2"},
                                                                      {kPlates, "20"},
                                                                      {kCapacity, ""},
                                                                      {kShellOutlet, "20"},
                                                                      {kPlateFlow, ""},
                                                                      {kPlateOutlet, ""}});
// The same with the example's pressure-drop limits, 20 kPa a side.
const Changes k1kWAgainst50KgPerSecondWithLimits = With(k1kWAgainst50KgPerSecond, {{kPlateLimit, "20"}, {kShellLimit, "20"}});
// The condenser example at 1 kW against 50 kg/s of water from 25 °C, its outlet completed
// (25.0048 °C, stated and computed as 25 °C), without its plate-side limit.
const Changes k1kWCondenserAgainst50KgPerSecond = {
    {kCapacity, "1"}, {kPlateFlow, "50"}, {kPlateOutlet, ""}, {kPlateLimit, ""},
};
// Its answer, 4KK-12/1/1, given back whole: the outlet, the plates, the ammonia flow and the shell
// nozzles it states.
const Changes k1kWCondenserGivenBack = With(k1kWCondenserAgainst50KgPerSecond,
                                            {{kPlateOutlet, "25"}, {kPlates, "12"}, {kShellFlow, ".00081"},
                                             {kShellDnInlet, "25"}, {kShellDnOutlet, "25"}, {kInlets, "1"},
                                             {kOutlets, "1"}});
// The evaporator example at 1 kW against 50 kg/s of water from 12 °C, its outlet completed
// (11.9952 °C, stated and computed as 12 °C), without its plate-side limit.
const Changes k1kWEvaporatorAgainst50KgPerSecond = {
    {kCapacity, "1"}, {kPlateFlow, "50"}, {kPlateOutlet, ""}, {kPlateLimit, ""},
};
// Its answer, 4KK-26/1/1, given back whole.
const Changes k1kWEvaporatorGivenBack = With(k1kWEvaporatorAgainst50KgPerSecond,
                                             {{kPlateOutlet, "12"}, {kPlates, "26"}, {kShellFlow, ".00091"},
                                              {kShellDnInlet, "25"}, {kShellDnOutlet, "25"}, {kInlets, "1"},
                                              {kOutlets, "1"}});
// The liquid/liquid example selected for 1E-6 kW, its hot water from 30 to 20 °C against cold
// water whose end differences are 1E-7 and 5E-7 K, without pressure-drop limits.
const Changes kEndsOf1E7And5E7K = {
    {kOperation, "1"}, {kCapacity, "1E-6"}, {kPlateInlet, "30"}, {kPlateOutlet, "20"}, {kPlateLimit, ""},
    {kShellLimit, ""},
};

// How a phrase writes a figure that it states in words, or does not repeat beside the figures it
// quotes (a designation it names, a flow it gives back "as given").
constexpr const char* kInWords = "";

// One expected figure of a row is checked twice. Its printed text must equal what Printed returns
// from the run. The phrase must also quote it: as written where written is set, or in one of
// ProseForms(printed) where written is null. An empty written (kInWords) skips only the phrase
// check.
struct Figure {
    // The key is either an element name or the text "ERROR " followed by a three-digit code.
    // Printed switches on that prefix.
    const char* key;                // "section/name" of the answer element, or "ERROR 102" for that error's line
    // The comparison with Printed's result is exact, so "1.5" and "1.50" differ. "<absent>"
    // matches Printed's own fallback for a missing element or error line.
    const char* printed;            // its text in TransOUT.xml; "<absent>" where the answer leaves it out
    // Where both are numbers, NotQuoted accepts written only if it lies within half a unit of its
    // own last digit from printed. For example, 19.81 against 19.8 differs by 0.01, which is
    // within 0.05. A non-number such as "4KK-70" or "( 27)" only has to appear in the phrase.
    const char* written = nullptr;  // the figure as the phrase writes it where that is not `printed`:
                                    // rounded ("19.8" for 19.81), or kInWords
};

// The condenser example selected for 1000 kW with two plate passes, its answer given back whole.
const Changes kSelectedFor1000kWGivenBack = {
    {kOperation, "1"}, {kCapacity, "1000"}, {kSize, "5"}, {kPlates, "220"}, {kPlateType, "2"},
    {kPlatePasses, "1"}, {kPlateFlow, "47.85"}, {kEndPlate, "2"}, {kShellFlow, ".81"},
    {kShellDnInlet, "100"}, {kShellDnOutlet, "65"}, {kInlets, "1"}, {kOutlets, "1"},
};
// The condenser example selected for 150 kW with plate type 5, its answer given back whole.
const Changes kSelectedFor150kWGivenBack = {
    {kOperation, "1"}, {kCapacity, "150"}, {kSize, "3"}, {kPlates, "96"}, {kPlateType, "2"},
    {kPlatePasses, "2"}, {kPlateFlow, "7.18"}, {kEndPlate, "2"}, {kShellFlow, ".12"},
    {kShellDnInlet, "32"}, {kShellDnOutlet, "25"}, {kInlets, "1"}, {kOutlets, "1"},
};
// The stored liquid/liquid rating's 3KK-36/1/1 at 2.98 and 2.99 kg/s, the hot water leaving at
// 50.83 °C and the cold water entering at 20 °C (case 3).
const Changes kHotOutlet5083ColdInlet20 = {
    {kCapacity, ""}, {kPlateFlow, "2.98"}, {kShellFlow, "2.99"}, {kPlateInlet, ""}, {kPlateOutlet, "50.83"},
    {kShellOutlet, ""},
};
// The evaporator example rated as its 4KK-76/1/1 from 9.54 kg/s of water entering at 6.5 °C.
const Changes kEvaporatorExampleRatedFrom6_5C = {
    {kOperation, "2"}, {kPlates, "76"}, {kCapacity, ""}, {kPlateFlow, "9.54"}, {kPlateInlet, "6.5"},
    {kPlateOutlet, ""},
};
// The stored liquid/liquid rating as 2TZ-44/1/2, the shell side hot: 0.3203 kg/s of a liquid of
// 0.01 Pa·s and cp 3700 leaving at 93.01 °C, one of 0.001 Pa·s and cp 3500 from 93.008 to 93.01 °C
// on the plate side, its flow and the hot inlet solved (case 10).
const Changes kEqualOutletsAt93_01C = {
    {kCapacity, ""}, {kSize, "2"}, {kPlateType, "4"}, {kPlates, "44"}, {kPlatePasses, "1"},
    {"shell_side/Number_of_passes", "2"}, {"general/Hot_side", "2"}, {kEndPlate, "2"},
    {"shell_side/Spec_Heat_J_kgK", "3700"}, {"plate_side/Spec_Heat_J_kgK", "3500"}, {kShellDnInlet, ""},
    {kShellDnOutlet, ""}, {"plate_side/Dyn_viscosity_kg_ms", "0.001"}, {"shell_side/Dyn_viscosity_kg_ms", "0.01"},
    {kShellFlow, ".3203"}, {kShellOutlet, "93.01"}, {kShellInlet, ""}, {kPlateInlet, "93.008"},
    {kPlateOutlet, "93.01"}, {kPlateFlow, ""},
};

// The stored liquid/liquid rating's inlets, 80 and 20 °C, through 3KK-340/1/1 with 5397 kg/s of hot
// water and 0.2 kg/s of cold, both outlets solved (case 1).
const Changes k5397KgPerSecondThrough3KK340 = {
    {kCapacity, ""}, {kPlates, "340"}, {kPlateFlow, "5397"}, {kShellFlow, "0.2"}, {kPlateOutlet, ""}, {kShellOutlet, ""},
};

// The stored liquid/liquid rating's 3KK-36/1/1 with inlets of 80 and 20 °C, 2.98 kg/s of hot water
// and 0.01 kg/s of cold, both outlets solved (case 1): the cold water closes on the hot inlet.
const Changes kTrickleClosingOn80C = {
    {kCapacity, ""}, {kPlateFlow, "2.98"}, {kShellFlow, "0.01"}, {kPlateOutlet, ""}, {kShellOutlet, ""},
};

// The stored liquid/liquid rating as 4TT-458/2/1 with 131.3 kg/s of its hot water entering at
// 146.84 °C and 0.004833 kg/s of a cold liquid of cp 3700 entering at 20 °C (case 1).
const Changes kTrickleThrough4TT458 = {
    {kCapacity, ""}, {kSize, "4"}, {kPlateType, "2"}, {kPlatePasses, "2"}, {kPlates, "458"},
    {kPlateFlow, "131.3"}, {kShellFlow, "0.004833"}, {"shell_side/Spec_Heat_J_kgK", "3700"},
    {kPlateInlet, "146.84"}, {kPlateOutlet, ""}, {kShellOutlet, ""},
};

// Each element is one parameterised test case. The doc must still contain the phrase, the phrase
// must quote every figure, and running the stored input with the changes must print each figure
// and exactly the listed errors.
struct DocFigures {
    // The path must match one of the doc constants above, since DocText both joins this path to
    // DRAVOMANT_SOURCE_DIR and caches the text under it.
    const char* doc;     // path of the doc in the repository
    // The phrase is compared after OneLine with the same collapsing as the doc. Adjacent string
    // literals that make up one phrase must carry their own blank at the join, or words run
    // together.
    const char* phrase;  // the doc's words that quote the figures
    // The test appends "TransIN.xml" to this folder under DRAVOMANT_SOURCE_DIR and asserts that
    // the file exists before running.
    const char* stored;  // the transfer folder whose TransIN.xml the input starts from
    // An empty initializer list runs the stored input as it is, as in the rows quoting the
    // examples' own answers.
    Changes changes;     // the elements changed ("" removes one)
    // An empty list checks only the phrase and the errors. This is used where a doc quotes only a
    // refusal, such as 550 plates of size 4 in three passes.
    std::vector<Figure> figures;
    // This is compared with answer.errors as a whole vector, so order and count must match
    // exactly. The default, an empty list, requires an answer with no error at all.
    std::vector<int> errors = {};  // every error code of the answer, in the order 101 to 105
};

// CTest and GoogleTest name a row by its doc and phrase.
void PrintTo(const DocFigures& row, std::ostream* os) { *os << row.doc << ": \"" << row.phrase << "\""; }

// Each element is handed to ValuesIn below. CaseName numbers the elements from 1 in this order, so
// inserting a row renumbers the names of every later case. Rows that repeat a phrase each run a
// different input that the same sentence covers.
const DocFigures kDocFigures[] = {

    // README.md: what a host must know
    {kReadme, "so 550 plates of size 4 in three passes, rated as 552, are refused",
     kCondenserRating, {{kPlatePasses, "3"}, {kPlates, "550"}},
     {}, {103, 104}},
    {kReadme, "(water below 45.81 °C, propane below −60 °C), where no desuperheating zone can be computed",
     kCondenserExample, With(kWaterFrom20To25, {{kCondTemp, "45.8"}, {kSubcooled, "44"}, {kVapourIn, "60"}}),
     {{kCondTemp, "45.8", kInWords}}, {103, 104}},
    {kReadme, "(water below 45.81 °C, propane below −60 °C), where no desuperheating zone can be computed",
     kCondenserExample, With(kWaterFrom20To25, {{kCondTemp, "45.81"}, {kSubcooled, "44"}, {kVapourIn, "60"}}),
     {{kCondTemp, "45.81"}, {kDesignation, "4KK-64/1/1", kInWords}}, {102}},
    {kReadme, "(water below 45.81 °C, propane below −60 °C), where no desuperheating zone can be computed",
     kCondenserExample, {{kCondTemp, "-60.01"}, {kMedium, "7"}, {kPlateInlet, "-70"}, {kPlateOutlet, "-65"},
      {kSubcooled, "-62"}, {kVapourIn, "-40"}},
     {{kCondTemp, "-60.01", kInWords}}, {103, 104}},
    {kReadme, "(water below 45.81 °C, propane below −60 °C), where no desuperheating zone can be computed",
     kCondenserExample, {{kCondTemp, "-60"}, {kMedium, "7"}, {kPlateInlet, "-70"}, {kPlateOutlet, "-65"},
      {kSubcooled, "-62"}, {kVapourIn, "-40"}},
     {{kCondTemp, "-60"}, {kDesignation, "4KK-200/1/1", kInWords}}},

    {kReadme, "size 2, which computes nothing, states no 103, and 0 plates only where the input held a "
     "`Number_of_plates`)",
     kLiquidGasExample, {{kSize, "2"}},
     {{kPlates, "<absent>", kInWords}}},
    {kReadme, "size 2, which computes nothing, states no 103, and 0 plates only where the input held a "
     "`Number_of_plates`)",
     kLiquidGasRating, {{kSize, "2"}, {kPlates, "60"}},
     {{kPlates, "0"}}},

    {kReadme, "(the answer of a rating of two single-phase streams at its pinch, given back in a case that works "
     "from that outlet and that inlet, is refused, 104:",
     kLiquidRating, With(kTrickleClosingOn80C, {{kPlateOutlet, "79.8"}, {kShellInlet, ""}, {kShellOutlet, "80"}}),
     {}, {103, 104}},

    // README.md: the runs of the speed tables
    {kReadme, "| evaporator selection, 150 kW R22 brine chiller (`3KK-316/2/1`) |",
     kBrineChillerSelection, {},
     {{kCapacity, "150"}, {kDesignation, "3KK-316/2/1"}}},
    {kReadme, "| liquid/liquid selection, 100 kW (`2KZ-22/1/1`) |",
     kLiquid100kWSelection, {},
     {{kCapacity, "100"}, {kDesignation, "2KZ-22/1/1"}}, {102}},

    // tests/e2e/golden/README.md: the stored answers
    {kStoredAnswers, "a 100 kW liquid/liquid selection (`2KZ-22/1/1`);",
     kLiquid100kWSelection, {},
     {{kCapacity, "100"}, {kDesignation, "2KZ-22/1/1"}}, {102}},
    {kStoredAnswers, "a 150 kW R22 brine-chiller evaporator selection (`3KK-316/2/1`);",
     kBrineChillerSelection, {},
     {{kCapacity, "150"}, {kDesignation, "3KK-316/2/1"}}},

    // examples/README.md: the examples
    {kExamples, "Answers 3KK-36/1/1: 2.6 m², ΔTm 40 K, K 2404 W/(m²·K), the shell side at 19.8 kPa of its 20",
     kLiquidExample, {},
     {{kDesignation, "3KK-36/1/1"}, {kArea, "2.6"}, {kMeanDifference, "40"}, {kKValue, "2404"},
      {kShellDrop, "19.81", "19.8"}}},
    {kExamples, "Change Operation to 1 for the automatic selection (2KZ-124/1/1: the smallest size that can do the "
     "duty)",
     kLiquidExample, {{kOperation, "1"}},
     {{kDesignation, "2KZ-124/1/1"}}},
    {kExamples, "(outlets 50.83 and 49.14 °C, 364 kW, each stream's balance closing on it)",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "2.98"}, {kPlateOutlet, ""}, {kPlates, "36"},
      {kShellFlow, "2.99"}, {kShellOutlet, ""}},
     {{kPlateOutlet, "50.83"}, {kShellOutlet, "49.14"}, {kCapacity, "364"}}},
    {kExamples, "outlets and a capacity also in the input do not change the answer",
     kLiquidExample, {{kOperation, "2"}, {kPlateFlow, "2.98"}, {kPlates, "36"}, {kShellFlow, "2.99"}},
     {{kPlateOutlet, "50.83", kInWords}, {kShellOutlet, "49.14", kInWords}, {kCapacity, "364", kInWords}}},
    {kExamples, "Answers 4KK-70/1/1: 11.2 m², zone-weighted ΔT 7.85 K, K 3412 W/(m²·K), 14.35 kg/s of water at 41 "
     "kPa, 0.24 kg/s of ammonia through DN 50 in and DN 32 out",
     kCondenserExample, {},
     {{kDesignation, "4KK-70/1/1"}, {kArea, "11.2"}, {kMeanDifference, "7.85"}, {kKValue, "3412"},
      {kPlateFlow, "14.35"}, {kPlateDrop, "41"}, {kShellFlow, ".24"}, {kShellDnInlet, "50"}, {kShellDnOutlet, "32"}}},
    {kExamples, "Change Operation to 1 for the automatic selection (3KK-176/1/1)",
     kCondenserExample, {{kOperation, "1"}},
     {{kDesignation, "3KK-176/1/1"}}},
    {kExamples, "no CondTemp_C for a condensing-temperature rating (34.91 °C: the 70 plates carry the 300 kW",
     kCondenserExample, {{kCondTemp, ""}, {kOperation, "2"}, {kPlates, "70"}},
     {{kCondTemp, "34.91"}, {kDesignation, "4KK-70/1/1", kInWords}, {kCapacity, "300"}}},
    {kExamples, "chilling water 12→7 °C, 200 kW, with the liquid arriving from a condenser at 35 °C: 4KK-76/1/1",
     kEvaporatorExample, {},
     {{kDesignation, "4KK-76/1/1"}}},
    {kExamples, "Answers 4KK-214/1/1: 34.9 m², ΔTm 72.9 K, K 20 W/(m²·K), the air at 1.99 kPa",
     kLiquidGasExample, {},
     {{kDesignation, "4KK-214/1/1"}, {kArea, "34.9"}, {kMeanDifference, "72.9"}, {kKValue, "20"},
      {kShellDrop, "1.99"}}},
    {kExamples, "Change Operation to 2 with Number_of_plates 214 and the air flow 0.55 kg/s for a rating (air out "
     "at 59.09 °C, 50.503 kW",
     kLiquidGasExample, {{kOperation, "2"}, {kPlates, "214"}, {kShellFlow, "0.55"}},
     {{kShellOutlet, "59.09"}, {kCapacity, "50.503"}}},
    {kExamples, "plate type 5 is written back as 5",
     kEchoExample, {},
     {{kPlateType, "5"}}},
    {kExamples, "or to 2 with Number_of_plates 36 and both flows (2.98 and 2.99 kg/s)",
     kLiquidExample, {},
     {{kPlates, "36"}, {kPlateFlow, "2.98"}, {kShellFlow, "2.99"}}},

    // examples/README.md: ratings and selections
    {kExamples, "(9.54 kg/s), and at that flow the rating finds 174 kW with the water leaving at 7.65 °C",
     kEvaporatorRating, {},
     {{kPlateFlow, "9.54"}, {kCapacity, "174"}, {kPlateOutlet, "7.65"}}},
    {kExamples, "(0.55 kg/s, computed with unrounded), and at that flow the rating finds 50.507 kW",
     kLiquidGasRating, {},
     {{kShellFlow, ".55"}, {kCapacity, "50.507"}}},
    {kExamples, "(50.503 kW with 0.55 kg/s given)",
     kLiquidGasRating, {{kShellFlow, "0.55"}},
     {{kShellFlow, ".55"}, {kCapacity, "50.503"}}},
    {kExamples, "the condenser example designed and selected for a duty of 0",
     "tests/e2e/golden/condenser-design-zero-duty", {},
     {{kCapacity, "0"}}, {103, 104}},
    {kExamples, "and of −300 kW, which are refused",
     "tests/e2e/golden/condenser-selection-negative-duty", {},
     {{kCapacity, "-300"}}, {103, 104}},

    // transfer-files.md: the input file
    {kTransferFiles, "a missing one is not written back (an evaporator selection that finds a unit writes 0, as it "
     "does for any Operation)",
     kEvaporatorExample, {{kOperation, ""}},
     {{kOperation, "0"}, {kDesignation, "3KK-178/1/1", kInWords}}},
    {kTransferFiles, "a missing one is not written back (an evaporator selection that finds a unit writes 0, as it "
     "does for any Operation)",
     kEvaporatorExample, {{kOperation, ""}, {kFouling, "-1"}},
     {{kOperation, "<absent>", kInWords}}, {103, 104}},
    {kTransferFiles, "a missing one is not written back (an evaporator selection that finds a unit writes 0, as it "
     "does for any Operation)",
     kCondenserExample, {{kOperation, ""}},
     {{kOperation, "<absent>", kInWords}, {kDesignation, "3KK-176/1/1", kInWords}}},
    {kTransferFiles, "a fouling factor of 2E+34 is refused as a missing one is",
     kLiquidExample, {{kFouling, "2E+34"}},
     {{kFouling, "2E+34"}}, {103, 104}},
    {kTransferFiles, "the liquid/liquid example with a shell-side `Max_Press_drop_kPa` of 1E+34 or 2E+34 answers "
     "`3KK-26/1/1` with that limit written back as given, and with 1E+35 without it",
     kLiquidExample, {{kShellLimit, "1E+34"}},
     {{kShellLimit, "1E+34"}, {kDesignation, "3KK-26/1/1"}}, {102}},
    {kTransferFiles, "the liquid/liquid example with a shell-side `Max_Press_drop_kPa` of 1E+34 or 2E+34 answers "
     "`3KK-26/1/1` with that limit written back as given, and with 1E+35 without it",
     kLiquidExample, {{kShellLimit, "2E+34"}},
     {{kShellLimit, "2E+34"}, {kDesignation, "3KK-26/1/1"}}, {102}},
    {kTransferFiles, "the liquid/liquid example with a shell-side `Max_Press_drop_kPa` of 1E+34 or 2E+34 answers "
     "`3KK-26/1/1` with that limit written back as given, and with 1E+35 without it",
     kLiquidExample, {{kShellLimit, "1E+35"}},
     {{kShellLimit, "<absent>", kInWords}, {kDesignation, "3KK-26/1/1"}}, {102}},
    {kTransferFiles, "(an answer without a result writes 1E+35 back as well)",
     kLiquidExample, {{kShellLimit, "1E+35"}, {kPlateLimit, kNoDrop}},
     {{kShellLimit, "1E+35"}}, {103}},

    // transfer-files.md: what every duty reads
    {kTransferFiles, "the liquid/liquid rating of 4 plates in two passes rates 32 plates at size 3",
     kLiquidRating, {{kPlatePasses, "2"}, {kPlates, "4"}},
     {{kPlates, "32"}, {kDesignation, "3KK-32/2/1", kInWords}}},
    {kTransferFiles, "(20 DN 50 inlets need 32 plates at size 6, as one does)",
     kLiquidExample, {{kInlets, "20"}, {kSize, "6"}},
     {{kMinPlates, "32"}, {kInlets, "20"}}},
    {kTransferFiles, "(20 DN 50 inlets need 32 plates at size 6, as one does)",
     kLiquidExample, {{kSize, "6"}},
     {{kMinPlates, "32"}, {kInlets, "1", kInWords}}},
    {kTransferFiles, "(a higher plate-side drop: 11.81 kPa in place of 10.37 in the liquid/liquid example)",
     kLiquidExample, {{kEndPlate, "2"}},
     {{kPlateDrop, "11.81"}}},
    {kTransferFiles, "(a higher plate-side drop: 11.81 kPa in place of 10.37 in the liquid/liquid example)",
     kLiquidExample, {},
     {{kPlateDrop, "10.37"}}},
    {kTransferFiles, "550 plates of size 4 in three condenser passes, which the condenser rates as 552",
     kCondenserRating, {{kPlatePasses, "3"}, {kPlates, "550"}},
     {}, {103, 104}},
    {kTransferFiles, "(DN 70 or 900 is refused)",
     kLiquidExample, {{kShellDnInlet, "70"}},
     {{kShellDnInlet, "70"}}, {103, 104}},
    {kTransferFiles, "(DN 70 or 900 is refused)",
     kLiquidExample, {{kShellDnOutlet, "900"}},
     {{kShellDnOutlet, "900"}}, {103, 104}},
    {kTransferFiles, "(DN 1000 at size 4 is DN 350;",
     kLiquidExample, {{kShellDnInlet, "1000"}, {kSize, "4"}},
     {{kShellDnInlet, "350"}}, {102}},
    {kTransferFiles, "DN 700, which has no bore, is DN 600 at size 9)",
     kLiquidExample, {{kPlateType, "3"}, {kShellDnInlet, "700"}, {kSize, "9"}},
     {{kShellDnInlet, "600"}}, {102}},
    {kTransferFiles, "A 4KZ (size 4, plate type 3) design or rating is refused",
     kLiquidExample, {{kPlateType, "3"}, {kSize, "4"}},
     {}, {103, 104}},
    {kTransferFiles, "A 4KZ (size 4, plate type 3) design or rating is refused",
     kLiquidRating, {{kPlateType, "3"}, {kSize, "4"}},
     {}, {103, 104}},
    {kTransferFiles, "water condenses up to 314.48 °C, its tables ending at 295.06 °C (a water condenser at 320 °C "
     "is refused);",
     kCondenserExample, {{kMedium, "4"}, {kCondTemp, "320"}, {kSubcooled, "318"}, {kVapourIn, "330"},
                         {kPlateInlet, "280"}, {kPlateOutlet, "300"}},
     {{kCondTemp, "320"}}, {103, 104}},
    {kTransferFiles, "water condenses up to 314.48 °C, its tables ending at 295.06 °C (a water condenser at 320 °C "
     "is refused);",
     kCondenserExample, {{kMedium, "4"}, {kCondTemp, "314.48"}, {kSubcooled, "312"}, {kVapourIn, "330"},
                         {kPlateInlet, "280"}, {kPlateOutlet, "300"}},
     {{kCondTemp, "314.48"}, {kDesignation, "4KK-74/1/1", kInWords}}},
    {kTransferFiles, "(a water condenser at 30 °C, or a propane one at −100 °C, is refused;",
     kCondenserExample, With(kWaterFrom20To25, {{kCondTemp, "30"}, {kSubcooled, "29"}, {kVapourIn, "40"}}),
     {{kCondTemp, "30"}}, {103, 104}},
    {kTransferFiles, "(a water condenser at 30 °C, or a propane one at −100 °C, is refused;",
     kCondenserExample, {{kCondTemp, "-100"}, {kMedium, "7"}, {kPlateInlet, "-110"}, {kPlateOutlet, "-105"},
      {kSubcooled, "-101"}, {kVapourIn, "-90"}},
     {{kCondTemp, "-100"}}, {103, 104}},
    {kTransferFiles,
     "An ammonia evaporator fed from a condenser at 200 °C (above ammonia's critical point, 132 °C) is "
     "refused",
     kEvaporatorExample, {{kCondTemp, "200"}},
     {{kCondTemp, "200"}}, {103, 104}},
    {kTransferFiles, "so is ammonia evaporating above 80 °C",
     kEvaporatorExample, {{kEvapTemp, "81"}, {kPlateInlet, "95"}, {kPlateOutlet, "90"}},
     {{kEvapTemp, "81", kInWords}}, {103, 104}},
    // An outlet at the other side's inlet is refused as one beyond it is; one a little clear of it
    // is a duty, which here needs more than the size carries.
    {kTransferFiles, "an outlet at or beyond the other side's inlet: the liquid/liquid example with its hot water "
     "leaving at the cold inlet, 20 °C, is refused",
     kLiquidExample, {{kPlateOutlet, "20"}},
     {{kPlateOutlet, "20"}, {kShellInlet, "20", kInWords}}, {103, 104, 105}},
    {kTransferFiles, "an outlet at or beyond the other side's inlet: the liquid/liquid example with its hot water "
     "leaving at the cold inlet, 20 °C, is refused",
     kLiquidExample, {{kPlateOutlet, "19.99"}},
     {{kPlateOutlet, "19.99", kInWords}}, {103, 104, 105}},
    {kTransferFiles, "an outlet at or beyond the other side's inlet: the liquid/liquid example with its hot water "
     "leaving at the cold inlet, 20 °C, is refused",
     kLiquidExample, {{kPlateOutlet, "20.00001"}},
     {{kPlateOutlet, "20.00001", kInWords}}, {103, 105}},

    // transfer-files.md: plate type 5
    {kTransferFiles, "the liquid/liquid example at size 4 gives 4KK-22/1/1 where type 1 gives 4KK-40/1/1",
     kLiquidExample, {{kPlateType, "5"}, {kSize, "4"}},
     {{kDesignation, "4KK-22/1/1"}, {kPlateType, "5", kInWords}}, {102}},
    {kTransferFiles, "the liquid/liquid example at size 4 gives 4KK-22/1/1 where type 1 gives 4KK-40/1/1",
     kLiquidExample, {{kSize, "4"}},
     {{kDesignation, "4KK-40/1/1"}}},
    {kTransferFiles, "the condenser example 4KK-72/1/1 against 4KK-70/1/1",
     kCondenserExample, {{kPlateType, "5"}},
     {{kDesignation, "4KK-72/1/1"}}},
    {kTransferFiles, "the condenser example 4KK-72/1/1 against 4KK-70/1/1",
     kCondenserExample, {},
     {{kDesignation, "4KK-70/1/1"}}},
    {kTransferFiles, "the liquid/gas example 4KK-150/1/1 against 4KK-214/1/1",
     kLiquidGasExample, {{kPlateType, "5"}},
     {{kDesignation, "4KK-150/1/1"}}},
    {kTransferFiles, "the liquid/gas example 4KK-150/1/1 against 4KK-214/1/1",
     kLiquidGasExample, {},
     {{kDesignation, "4KK-214/1/1"}}},
    {kTransferFiles, "the evaporator example answers exactly as with type 1",
     kEvaporatorExample, {{kPlateType, "5"}},
     {{kDesignation, "4KK-76/1/1", kInWords}, {kArea, "12.2", kInWords}, {kMeanDifference, "7.2", kInWords},
      {kKValue, "2293", kInWords}, {kPlateDrop, "18", kInWords}, {kShellDrop, "1.5", kInWords},
      {kListPrice, "6820", kInWords}, {kPlateType, "5", kInWords}}},
    {kTransferFiles,
     "(`2KZ-124/1/1` with `Plate_type` 3 for the liquid/liquid example with Operation 1, as with type 1)",
     kLiquidExample, {{kOperation, "1"}, {kPlateType, "5"}},
     {{kDesignation, "2KZ-124/1/1"}, {kPlateType, "3"}}},

    // transfer-files.md: pressure-drop limits
    {kTransferFiles, "the liquid/liquid example without the shell-side limit needs 26 plates and reports 34.81 kPa",
     kLiquidExample, {{kShellLimit, ""}},
     {{kPlates, "26"}, {kShellDrop, "34.81"}}, {102}},
    {kTransferFiles, "(the condenser example selected without its limit: `3KK-144/3/1` with 449 kPa)",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, ""}},
     {{kDesignation, "3KK-144/3/1"}, {kPlateDrop, "449"}}},

    // transfer-files.md: given values
    {kTransferFiles, "(a capacity of 10.5 kW stays `10.5`",
     kLiquidExample, {{kCapacity, "10.5"}},
     {{kCapacity, "10.5"}}, {102}},
    {kTransferFiles, "300 kW of a condenser over 100000 kg/s of water warms it by 0.0007 K, and the answer states the "
     "water leaving at 25 as it enters at 25 °C",
     kCondenserExample, {{kPlateFlow, "100000"}, {kPlateLimit, ""}, {kPlateOutlet, ""}},
     {{kPlateFlow, "100000"}, {kPlateOutlet, "25"}}},
    {kTransferFiles,
     "Such a stream given back whole, its outlet at its inlet, is taken at the change the duty gives it",
     kCondenserExample, {{kPlateFlow, "100000"}, {kPlateLimit, ""}, {kPlateOutlet, "25"}},
     {{kPlateFlow, "100000", kInWords}, {kPlateOutlet, "25", kInWords}}},
    {kTransferFiles,
     "the condenser example at 1 kW against 50 kg/s of water from 25 °C, without its plate-side limit, answers "
     "`4KK-12/1/1` with the water leaving at 25 °C",
     kCondenserExample, k1kWCondenserAgainst50KgPerSecond,
     {{kCapacity, "1"}, {kPlateFlow, "50"}, {kPlateInlet, "25"}, {kPlateOutlet, "25"}, {kDesignation, "4KK-12/1/1"}},
     {102}},
    {kTransferFiles, "and given back whole as a design names `4KK-12/1/1` again;",
     kCondenserExample, k1kWCondenserGivenBack,
     {{kDesignation, "4KK-12/1/1"}, {kPlateOutlet, "25", kInWords}}, {102}},
    {kTransferFiles,
     "the evaporator example at 1 kW against 50 kg/s of water from 12 °C, without its plate-side limit, "
     "`4KK-26/1/1` both times.",
     kEvaporatorExample, k1kWEvaporatorAgainst50KgPerSecond,
     {{kCapacity, "1"}, {kPlateFlow, "50"}, {kPlateInlet, "12"}, {kPlateOutlet, "12"}, {kDesignation, "4KK-26/1/1"}}},
    {kTransferFiles,
     "the evaporator example at 1 kW against 50 kg/s of water from 12 °C, without its plate-side limit, "
     "`4KK-26/1/1` both times.",
     kEvaporatorExample, k1kWEvaporatorGivenBack,
     {{kDesignation, "4KK-26/1/1"}, {kPlateOutlet, "12"}}},
    {kTransferFiles,
     "A rating that works from the stream's own change refuses it (103 and 104), since that change, 0, carries no "
     "duty: a condensing- or evaporating-temperature rating, which works from the capacity and both plate "
     "temperatures (those two answers given back whole without `CondTemp_C` or `EvapTemp_C`)",
     kCondenserExample, With(k1kWCondenserGivenBack, {{kOperation, "2"}, {kCondTemp, ""}}),
     {{kCapacity, "1", kInWords}, {kPlateInlet, "25", kInWords}, {kPlateOutlet, "25", kInWords}}, {103, 104}},
    {kTransferFiles,
     "A rating that works from the stream's own change refuses it (103 and 104), since that change, 0, carries no "
     "duty: a condensing- or evaporating-temperature rating, which works from the capacity and both plate "
     "temperatures (those two answers given back whole without `CondTemp_C` or `EvapTemp_C`)",
     kEvaporatorExample, With(k1kWEvaporatorGivenBack, {{kOperation, "2"}, {kEvapTemp, ""}}),
     {{kCapacity, "1", kInWords}, {kPlateInlet, "12", kInWords}, {kPlateOutlet, "12", kInWords}}, {103, 104}},
    {kTransferFiles,
     "and a rating of two single-phase streams that works from both temperatures of that stream to solve a flow "
     "(cases 5 to 12",
     kLiquidExample, kColdWaterAt20CRated,
     {{kShellFlow, "50", kInWords}, {kShellInlet, "20", kInWords}, {kShellOutlet, "20", kInWords}}, {103, 104}},
    {kTransferFiles,
     "and a rating of two single-phase streams that works from both temperatures of that stream to solve a flow "
     "(cases 5 to 12",
     kLiquidExample, With(kColdWaterAt20CRated, {{kPlateFlow, ".012"}, {kShellFlow, ""}}),
     {{kShellInlet, "20", kInWords}, {kShellOutlet, "20", kInWords}}, {103, 104}},
    {kTransferFiles,
     "the liquid/liquid example at 1 kW against 50 kg/s of water from 20 °C in two plate passes, without its two "
     "pressure-drop limits, answers `3KK-20/2/1` with the water at 20 °C both ends (its shell side drops 8909.8 kPa;",
     kLiquidExample, With(k1kWAgainst50KgPerSecond, {{kPlatePasses, "2"}}),
     {{kDesignation, "3KK-20/2/1"}, {kShellFlow, "50"}, {kShellInlet, "20"}, {kShellOutlet, "20"},
      {kShellDrop, "8909.8"}},
     {102}},
    {kTransferFiles, "with the limits of 20 kPa it has no result: `3KK-0/2/1` with 103)",
     kLiquidExample, With(k1kWAgainst50KgPerSecondWithLimits, {{kPlatePasses, "2"}}),
     {{kDesignation, "3KK-0/2/1"}, {kPlateLimit, "20"}, {kShellLimit, "20"}}, {103}},
    {kTransferFiles,
     "the liquid/liquid example with a plate flow of 4 kg/s (335 kW over 80 → 60 °C beside its 250 kW)",
     kLiquidExample, {{kPlateFlow, "4"}},
     {{kPlateFlow, "4"}, {kCapacity, "250"}}, {103, 104}},
    {kTransferFiles, "(the stored condenser rating with .24 kg/s of ammonia in place of its `Capacity_kw`: 0 plates, "
     "103 and 104)",
     kCondenserRating, {{kCapacity, ""}, {kShellFlow, ".24"}},
     {{kShellFlow, ".24"}, {kPlates, "0"}, {kCondTemp, "<absent>", kInWords}}, {103, 104}},
    {kTransferFiles, "So a design whose liquid leaves at its `CondTemp_C`, given back as a rating of the condensing "
     "temperature, is rated with the liquid 0.1 K below each temperature tried, and where the design has no margin "
     "for that subcooling it has no result: R22, `Medium_no` 2, designed in the condenser example for 50 kW with "
     "the vapour, `CondTemp_C` and the liquid at 58.12 °C against water 52.62 → 57.62 °C, is `4KK-202/1/1`,",
     kCondenserExample, kR22At58_12C,
     {{kCapacity, "50"}, {kVapourIn, "58.12"}, {kCondTemp, "58.12"}, {kSubcooled, "58.12"}, {kPlateInlet, "52.62"},
      {kPlateOutlet, "57.62"}, {kDesignation, "4KK-202/1/1"}}, {105}},
    {kTransferFiles, "which given back without `CondTemp_C` (its plates, flows and shell nozzles as stated) has no "
     "result, 103, while its capacity rated at 58.12 °C is the 50 kW.",
     kCondenserExample, With(kR22At58_12CGivenBack, {{kCondTemp, ""}}),
     {{kPlates, "0", kInWords}, {kSubcooled, "58.12", kInWords}}, {103}},
    {kTransferFiles, "which given back without `CondTemp_C` (its plates, flows and shell nozzles as stated) has no "
     "result, 103, while its capacity rated at 58.12 °C is the 50 kW.",
     kCondenserExample, With(kR22At58_12CGivenBack, {{kCapacity, ""}, {kPlateOutlet, ""}}),
     {{kCondTemp, "58.12"}, {kCapacity, "50"}, {kDesignation, "4KK-202/1/1", kInWords}}, {105}},
    {kTransferFiles, "the condenser example with 0.5 kg/s of ammonia (618 kW beside 300)",
     kCondenserExample, {{kShellFlow, "0.5"}},
     {{kShellFlow, ".5"}, {kCapacity, "300"}}, {103, 104}},
    {kTransferFiles, "the liquid/liquid example given its own 2.98 kg/s names the same `3KK-36/1/1`",
     kLiquidExample, {{kPlateFlow, "2.98"}},
     {{kPlateFlow, "2.98"}, {kDesignation, "3KK-36/1/1"}}},
    {kTransferFiles, "a flow of 0.0051 kg/s stays `.0051`",
     kCondenserExample, {{kCapacity, ""}, {kShellFlow, "0.0051"}},
     {{kShellFlow, ".0051"}}, {102}},
    {kTransferFiles, "an inlet of 20.004 °C stays `20.004`), in designs, selections and ratings alike",
     kLiquidRating, {{kPlateFlow, "2.98"}, {kShellInlet, "20.004"}},
     {{kShellInlet, "20.004"}}},
    {kTransferFiles, "(a completed flow of 0.006 kg/s is `.006`,",
     kLiquidExample, {{kCapacity, "0.5"}},
     {{kPlateFlow, ".006"}, {kShellFlow, ".006"}}, {102}},
    {kTransferFiles, "a capacity of 1.5 kW `1.5`, 41.2 W `.041` kW)",
     kLiquidExample, {{kCapacity, ""}, {kPlateFlow, "0.0179"}},
     {{kCapacity, "1.5"}}, {102}},
    {kTransferFiles, "a capacity of 1.5 kW `1.5`, 41.2 W `.041` kW)",
     kLiquidExample, {{kCapacity, ""}, {kPlateFlow, "0.000491563"}, {kPlateLimit, kNoDrop}, {kShellFlow, "0.000492"}},
     {{kCapacity, ".041"}}, {103}},
    {kTransferFiles, "a liquid/liquid selection given two streams that carry 110 and 10 kW",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "1"}, {kPlateFlow, "1.3126"}, {kShellFlow, "0.1196"}},
     {{kPlateFlow, "1.3126", kInWords}, {kShellFlow, ".1196", kInWords}}, {103, 104}},
    {kTransferFiles, "The liquid/liquid example with a shell flow of 3.002 kg/s (250.97 kW over 20 → 40 °C, which "
     "agrees with the 250 kW given only near the edge of their rounding) states a plate flow of 2.99 kg/s",
     kLiquidExample, {{kShellFlow, "3.002"}},
     {{kShellFlow, "3.002"}, {kCapacity, "250"}, {kPlateFlow, "2.99"}, {kDesignation, "3KK-36/1/1", kInWords}}},
    {kTransferFiles, "the condenser example at 13 kW with 0.597 kg/s of water (12.35 to 12.61 kW within its "
     "rounding) states `.01` kg/s of ammonia, not the `.011` of 13 kW",
     kCondenserExample, {{kCapacity, "13"}, {kPlateFlow, "0.597"}},
     {{kCapacity, "13"}, {kPlateFlow, ".597"}, {kShellFlow, ".01"}, {kDesignation, "4KK-12/1/1", kInWords}}, {102}},
    {kTransferFiles, "the evaporator example with `Medium_no` 9 at 12 kW with 0.594 kg/s of water states `.078` kg/s "
     "of refrigerant",
     kEvaporatorExample, {{kMedium, "9"}, {kCapacity, "12"}, {kPlateFlow, "0.594"}},
     {{kMedium, "9"}, {kCapacity, "12"}, {kPlateFlow, ".594"}, {kShellFlow, ".078"},
      {kDesignation, "4KK-26/1/1", kInWords}}},
    {kTransferFiles, "the liquid/liquid example selected, with `Operation` 1, for 252 kW beside a cold flow of 3.01 kg/s "
     "completes the hot flow, states it as 3.01 kg/s and computes with 3.01 kg/s: it names `2KZ-126/1/1`,",
     kLiquidExample, {{kOperation, "1"}, {kCapacity, "252"}, {kShellFlow, "3.01"}},
     {{kCapacity, "252"}, {kShellFlow, "3.01"}, {kDesignation, "2KZ-126/1/1"}, {kPlateFlow, "3.01"}}},
    {kTransferFiles, "and given back whole names `2KZ-126/1/1` again",
     kLiquidExample,
     {{kOperation, "1"}, {kCapacity, "252"}, {kShellFlow, "3.01"}, {kPlateFlow, "3.01"}, {kPlateInlet, "80"},
      {kPlateOutlet, "60"}, {kShellInlet, "20"}, {kShellOutlet, "40"}},
     {{kDesignation, "2KZ-126/1/1"}}},

    // transfer-files.md: condenser
    {kTransferFiles, "ammonia given at 156 or 190 °C condensing at 35 °C is computed and stated at 135 °C",
     kCondenserExample, {{kVapourIn, "156"}},
     {{kVapourIn, "135"}, {kCondTemp, "35"}}},
    {kTransferFiles, "ammonia given at 156 or 190 °C condensing at 35 °C is computed and stated at 135 °C",
     kCondenserExample, {{kVapourIn, "190"}},
     {{kVapourIn, "135"}, {kCondTemp, "35"}}},
    {kTransferFiles, "(the example without a plate-side limit: `3KK-144/3/1`, 10.6 m² for three passes, with "
     "`Number_of_passes` 3, `End_Plate_No` 2 and a plate-side drop of 449 kPa)",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, ""}},
     {{kDesignation, "3KK-144/3/1"}, {kArea, "10.6"}, {kPlatePasses, "3"}, {kEndPlate, "2"}, {kPlateDrop, "449"}}},
    {kTransferFiles, "(propane 7TT-500/2/1 against water from −98.84 °C, given −100.84 °C, answers 103 alone, as "
     "without it)",
     kCondenserRating, {{kCondTemp, "-100.84"}, {kMedium, "7"}, {kPlateInlet, "-98.84"}, {kPlateOutlet, "-93.84"},
      {kPlatePasses, "2"}, {kPlateType, "2"}, {kPlates, "500"}, {kSize, "7"}, {kSubcooled, ""}, {kVapourIn, ""}},
     {{kCondTemp, "-100.84"}}, {103}},
    {kTransferFiles, "(propane 7TT-500/2/1 against water from −98.84 °C, given −100.84 °C, answers 103 alone, as "
     "without it)",
     kCondenserRating, {{kMedium, "7"}, {kPlateInlet, "-98.84"}, {kPlateOutlet, "-93.84"}, {kPlatePasses, "2"},
      {kPlateType, "2"}, {kPlates, "500"}, {kSize, "7"}, {kSubcooled, ""}, {kVapourIn, ""}},
     {}, {103}},
    {kTransferFiles, "0.01435 kg/s stays `.01435`",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.01435"}}),
     {{kPlateFlow, ".01435"}}, {105}},
    {kTransferFiles, "an inlet of 25.004 °C stays `25.004`, 34.998 °C",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "25.004"}}),
     {{kPlateInlet, "25.004"}}},
    {kTransferFiles, "34.998 °C below a `CondTemp_C` of 35 stays `34.998`",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.998"}, {kSubcooled, "34.999"}}),
     {{kPlateInlet, "34.998"}, {kCondTemp, "35"}}, {105}},
    {kTransferFiles, "from 34.9985 °C at 14.35 kg/s: 34.999 °C, where 0.01 °C would state 35",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.9985"}, {kSubcooled, "34.999"}}),
     {{kPlateInlet, "34.9985"}, {kPlateFlow, "14.35"}, {kPlateOutlet, "34.999"}}, {105}},
    {kTransferFiles, "condensing at 35 °C, is rated with `T_subcooled_condenser_C` 34.999 or 35",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.998"}, {kSubcooled, "34.999"}}),
     {{kSubcooled, "34.999"}, {kPlateInlet, "34.998", kInWords}, {kCapacity, ".00013", kInWords}}, {105}},
    {kTransferFiles, "condensing at 35 °C, is rated with `T_subcooled_condenser_C` 34.999 or 35",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.998"}, {kSubcooled, "35"}}),
     {{kSubcooled, "35"}, {kPlateInlet, "34.998", kInWords}, {kCapacity, ".00013", kInWords}}, {105}},
    {kTransferFiles, "and refused, 104, with the stored 33 °C or none",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.998"}}),
     {{kSubcooled, "33"}}, {103, 104}},
    {kTransferFiles, "and refused, 104, with the stored 33 °C or none",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.998"}, {kSubcooled, ""}}),
     {{kSubcooled, "<absent>", kInWords}}, {103, 104}},
    {kTransferFiles, "under 100 kPa, 4KK-258/3/1, rated at half its design water flow",
     kCondenserExample, {{kPlateLimit, "100"}, {kPlatePasses, "3"}},
     {{kDesignation, "4KK-258/3/1"}}},
    {kTransferFiles, "7.175 kg/s from 25 °C: 297 kW, outlet 34.9 °C, with error 105 for the close approach",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "7.175"}, {kPlatePasses, "3"}, {kPlates, "258"}}),
     {{kPlateFlow, "7.175"}, {kPlateInlet, "25"}, {kCapacity, "297"}, {kPlateOutlet, "34.9"}}, {105}},
    {kTransferFiles, "35 °C with the liquid leaving at 28 °C, is rated at 286 kW from 25 °C, as the rating from an "
     "inlet of 25 °C rates it",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, ""}, {kPlateOutlet, "29.76"}, {kSubcooled, "28"}}),
     {{kCapacity, "286"}, {kPlateInlet, "25"}, {kPlateOutlet, "29.76", kInWords}}},
    {kTransferFiles, "35 °C with the liquid leaving at 28 °C, is rated at 286 kW from 25 °C, as the rating from an "
     "inlet of 25 °C rates it",
     kCondenserRating, With(kCapacityAt35C, {{kSubcooled, "28"}}),
     {{kCapacity, "286"}, {kPlateInlet, "25"}, {kPlateOutlet, "29.76", kInWords}}},
    {kTransferFiles, "2 kg/s of water leaving at 85.8 °C and the liquid at 81 °C, has none",
     kCondenserRating, With(kPropaneAt85_85C, {{kSubcooled, "81"}}),
     {}, {103, 105}},
    {kTransferFiles, "with the liquid leaving at 85.84 °C it takes .2 kW from 85.78 °C",
     kCondenserRating, With(kPropaneAt85_85C, {{kSubcooled, "85.84"}}),
     {{kCapacity, ".2"}, {kPlateInlet, "85.78"}}, {105}},
    {kTransferFiles, "0.2 kg/s of water leaving at 34.9 °C, is rated at 1.6 kW from 32.99 °C",
     kCondenserRating, PinchOutletOf4KK70("0.2"),
     {{kPlateFlow, ".2", "0.2"}, {kPlateOutlet, "34.9"}, {kCapacity, "1.6"}, {kPlateInlet, "32.99"}}, {105}},
    {kTransferFiles, "(rated from 25 °C it takes up 8.3 kW, from 0 °C 29 kW, the water leaving at 34.9 °C each time)",
     kCondenserRating, PinchOutletOf4KK70From("0.2", "25"),
     {{kPlateInlet, "25"}, {kCapacity, "8.3"}, {kPlateOutlet, "34.9"}}, {105}},
    {kTransferFiles, "(rated from 25 °C it takes up 8.3 kW, from 0 °C 29 kW, the water leaving at 34.9 °C each time)",
     kCondenserRating, PinchOutletOf4KK70From("0.2", "0"),
     {{kPlateInlet, "0"}, {kCapacity, "29"}, {kPlateOutlet, "34.9"}}, {105}},
    {kTransferFiles, "and at 0.5 kg/s at 4 kW from 32.99 °C",
     kCondenserRating, PinchOutletOf4KK70("0.5"),
     {{kPlateFlow, ".5", "0.5"}, {kCapacity, "4"}, {kPlateInlet, "32.99"}}, {105}},
    {kTransferFiles, "at 1 kg/s, where the unit takes up less than the water brings next to the liquid, at 27 kW "
     "from 28.38 °C",
     kCondenserRating, PinchOutletOf4KK70("1"),
     {{kPlateFlow, "1"}, {kCapacity, "27"}, {kPlateInlet, "28.38"}}, {105}},
    {kTransferFiles, "(the range of them ends at −100.28 °C, 565 kW)",
     kCondenserRating, PinchOutletOf4KK70From("1", "-100.28"),
     {{kPlateInlet, "-100.28"}, {kCapacity, "565"}, {kPlateOutlet, "34.9", kInWords}}, {105}},
    {kTransferFiles, "An outlet of 34.89 °C, which the water from every inlet passes at its pinch, has no result (103)",
     kCondenserRating, With(PinchOutletOf4KK70("0.2"), {{kPlateOutlet, "34.89"}}),
     {{kPlateOutlet, "34.89"}, {kPlates, "0", kInWords}}, {103, 105}},
    {kTransferFiles, "leaving at −35.26 °C, the liquid at −40.31 °C: 95 kW from −40.41 °C, the point it was",
     kCondenserRating, With(kR22Through5TZ420, {{kPlateOutlet, "-35.26"}}),
     {{kCapacity, "95"}, {kPlateInlet, "-40.41"}}, {105}},
    {kTransferFiles, "brine leaving at −36.26 °C: 75 kW from −40.311 °C)",
     kCondenserRating, With(kR22Through5TZ420, {{kPlateOutlet, "-36.26"}}),
     {{kCapacity, "75"}, {kPlateInlet, "-40.311"}}},
    {kTransferFiles, "(the stored condenser rating, 4KK-70 with the liquid leaving at 33 °C and its water flow "
     "completed from 300 kW over 25 → 30 °C, rated for its capacity: 575 kW at 59.87 °C, 574 kW at 60 °C)",
     kCondenserRating, {{kCondTemp, "59.87"}},
     {{kDesignation, "4KK-70/1/1", kInWords}, {kSubcooled, "33"}, {kPlateInlet, "25"}, {kCapacity, "575"},
      {kCondTemp, "59.87"}}},
    {kTransferFiles, "(the stored condenser rating, 4KK-70 with the liquid leaving at 33 °C and its water flow "
     "completed from 300 kW over 25 → 30 °C, rated for its capacity: 575 kW at 59.87 °C, 574 kW at 60 °C)",
     kCondenserRating, {{kCondTemp, "60"}},
     {{kDesignation, "4KK-70/1/1", kInWords}, {kSubcooled, "33"}, {kPlateInlet, "25"}, {kCapacity, "574"},
      {kCondTemp, "60"}}},
    {kTransferFiles, "the same unit for 598 kW over 25 → 30 °C condenses at 54.93 °C, for 599 kW at 60.43 °C.",
     kCondenserRating, {{kCapacity, "598"}},
     {{kCapacity, "598"}, {kPlateInlet, "25"}, {kPlateOutlet, "30"}, {kCondTemp, "54.93"}}},
    {kTransferFiles, "the same unit for 598 kW over 25 → 30 °C condenses at 54.93 °C, for 599 kW at 60.43 °C.",
     kCondenserRating, {{kCapacity, "599"}},
     {{kCapacity, "599"}, {kPlateInlet, "25"}, {kPlateOutlet, "30"}, {kCondTemp, "60.43"}}},
    {kTransferFiles, "(a crossing at 35.2429 °C of a range ending at 35.245 °C: 35.24)",
     kCondenserRating, {{kVapourIn, "35.245"}},
     {{kCondTemp, "35.24"}}},
    {kTransferFiles, "the stored rating's unit with the vapour given at 35.245 °C condenses at 35.24 °C",
     kCondenserRating, {{kVapourIn, "35.245"}},
     {{kVapourIn, "35.245"}, {kCondTemp, "35.24"}}},
    {kTransferFiles, "(the stored rating's unit as 4KK-60/1/1 for 1 kW, R404A, `Medium_no` 6, entering at "
     "0.0999999999999999 °C beside water from −5 °C leaving at 0 °C, condenses at .0999999999999999 °C, the vapour's "
     "own temperature; the stored 300 kW have no result there, 103)",
     kCondenserRating, {{kCapacity, "1"}, {kPlates, "60"}, {kPlateInlet, "-5"}, {kPlateOutlet, "0"}, {kMedium, "6"},
                        {kSubcooled, ""}, {kVapourIn, "0.0999999999999999"}},
     {{kDesignation, "4KK-60/1/1"}, {kCapacity, "1"}, {kPlateInlet, "-5"}, {kPlateOutlet, "0"},
      {kCondTemp, ".0999999999999999"}, {kVapourIn, ".0999999999999999", "0.0999999999999999"}}, {105}},
    {kTransferFiles, "(the stored rating's unit as 4KK-60/1/1 for 1 kW, R404A, `Medium_no` 6, entering at "
     "0.0999999999999999 °C beside water from −5 °C leaving at 0 °C, condenses at .0999999999999999 °C, the vapour's "
     "own temperature; the stored 300 kW have no result there, 103)",
     kCondenserRating, {{kPlates, "60"}, {kPlateInlet, "-5"}, {kPlateOutlet, "0"}, {kMedium, "6"},
                        {kSubcooled, ""}, {kVapourIn, "0.0999999999999999"}},
     {{kCapacity, "300"}}, {103}},
    {kTransferFiles, "ammonia through 4KK-200/1/1 for 5 kW against water 74.9 → 79.9 °C condenses at 80 °C, the top "
     "of its span, at the pinch (105),",
     kCondenserRating, {{kCapacity, "5"}, {kPlates, "200"}, {kPlateInlet, "74.9"}, {kPlateOutlet, "79.9"},
      {kVapourIn, ""}, {kSubcooled, ""}},
     {{kDesignation, "4KK-200/1/1"}, {kCapacity, "5"}, {kCondTemp, "80"}}, {105}},
    {kTransferFiles, "as with the water leaving at 79.899 °C",
     kCondenserRating, {{kCapacity, "5"}, {kPlates, "200"}, {kPlateInlet, "74.9"}, {kPlateOutlet, "79.899"},
      {kVapourIn, ""}, {kSubcooled, ""}},
     {{kPlateOutlet, "79.899"}, {kCondTemp, "80", kInWords}}, {105}},
    {kTransferFiles, "(inside the range: the stored rating as 4KK-500/1/1 for 5 kW, its water from 25 °C leaving at "
     "30.004 °C, condenses at 30.11 °C)",
     kCondenserRating, {{kCapacity, "5"}, {kPlateOutlet, "30.004"}, {kPlates, "500"}},
     {{kDesignation, "4KK-500/1/1"}, {kCapacity, "5"}, {kPlateInlet, "25"}, {kCondTemp, "30.11"},
      {kPlateOutlet, "30.004"}}, {105}},
    {kTransferFiles,
     "(4KK-70 for 10 kW against water from 25 to 30 °C at 0.48 kg/s, the liquid leaving at 30 °C: 30.1 "
     "°C;",
     kCondenserRating, {{kCapacity, "10"}, {kSubcooled, "30"}},
     {{kDesignation, "4KK-70/1/1", "4KK-70"}, {kPlateFlow, ".48"}, {kSubcooled, "30"}, {kCondTemp, "30.1"}}, {105}},
    {kTransferFiles, "a capacity rating's answer at its pinch given back is answered at its condensing temperature",
     kCondenserRating, {{kCapacity, "297"}, {kPlateFlow, "7.175"}, {kPlateOutlet, "34.9"}, {kPlatePasses, "3"},
      {kPlates, "254"}},
     {{kCondTemp, "35", kInWords}}, {105}},
    {kTransferFiles, "the vapour entering at 70 °C and the liquid leaving at 33 °C, has none for 20, 100 or 400 kW",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "20"}}),
     {{kCapacity, "20"}, {kVapourIn, "70"}, {kSubcooled, "33"}}, {103}},
    {kTransferFiles, "the vapour entering at 70 °C and the liquid leaving at 33 °C, has none for 20, 100 or 400 kW",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "100"}}),
     {{kCapacity, "100"}, {kVapourIn, "70"}, {kSubcooled, "33"}}, {103}},
    {kTransferFiles, "the vapour entering at 70 °C and the liquid leaving at 33 °C, has none for 20, 100 or 400 kW",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "400"}}),
     {{kCapacity, "400"}, {kVapourIn, "70"}, {kSubcooled, "33"}}, {103}},
    {kTransferFiles, "and condenses at 52.06 °C for 1000 kW;",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "1000"}}),
     {{kCondTemp, "52.06"}, {kVapourIn, "70", kInWords}, {kSubcooled, "33", kInWords}}, {102}},
    {kTransferFiles, "without `T_vapor_IN_condenser_C` and `T_subcooled_condenser_C`, at 47.55 °C)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "1000"}, {kSubcooled, ""}, {kVapourIn, ""}}),
     {{kCondTemp, "47.55"}}, {102}},
    {kTransferFiles, "4KK-70 condensing ammonia for 305 kW against water from −60 to −55 °C, at −49.97 °C, states the "
     "liquid at −50 °C",
     kCondenserRating, {{kCapacity, "305"}, {kPlateInlet, "-60"}, {kPlateOutlet, "-55"}, {kSubcooled, ""},
      {kVapourIn, ""}},
     {{kCondTemp, "-49.97"}, {kSubcooled, "-50"}}, {102}},
    {kTransferFiles, "with error 102: the shell nozzles it chose by velocity, DN 200 and 25, need 98 plates",
     kCondenserRating, {{kCapacity, "305"}, {kPlateInlet, "-60"}, {kPlateOutlet, "-55"}, {kSubcooled, ""},
      {kVapourIn, ""}},
     {{kShellDnInlet, "200"}, {kShellDnOutlet, "25"}, {kMinPlates, "98"}, {kPlates, "70", kInWords},
      {kPlateFlow, "14.59", kInWords}, {kShellFlow, ".19", kInWords}, {kVapourIn, "50.03", kInWords}}, {102}},
    {kTransferFiles, "that answer given back without its shell nozzles rates 305 kW",
     kCondenserRating, With(kAmmoniaAtMinus49_97CGivenBack, {{kShellDnInlet, ""}, {kShellDnOutlet, ""}}),
     {{kCapacity, "305"}, {kDesignation, "4KK-70/1/1", kInWords}}, {102}},
    {kTransferFiles, "and given back whole is rated at the count its nozzles need, as every rating is: 4KK-98/1/1, "
     "369 kW)",
     kCondenserRating, kAmmoniaAtMinus49_97CGivenBack,
     {{kDesignation, "4KK-98/1/1"}, {kCapacity, "369"}, {kMinPlates, "98", kInWords}}},
    {kTransferFiles, "(7KK-100 for 1000 kW with water 25 → 55 °C states 7.97 kg/s, where 7.9745 was computed, "
     "and condenses at 56.57 °C,",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateOutlet, "55"}, {kPlates, "100"}, {kSize, "7"}},
     {{kDesignation, "7KK-100/1/1", "7KK-100"}, {kPlateFlow, "7.97"}, {kCondTemp, "56.57"}}},
    {kTransferFiles, "and 7.97 given back condenses at 56.58 °C;",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateFlow, "7.97"}, {kPlateOutlet, "55"}, {kPlates, "100"},
      {kSize, "7"}},
     {{kDesignation, "7KK-100/1/1", kInWords}, {kPlateFlow, "7.97"}, {kCondTemp, "56.58"}}},
    {kTransferFiles, "2KK-24/1/1 condensing n-butane, `Medium_no` 22, for 5.8 kW with the vapour given at 110 °C "
     "against water from 84.51 to 95.58 °C condenses at 105.15 °C and states .13 kg/s",
     kCondenserRating, kButaneRating,
     {{kDesignation, "2KK-24/1/1"}, {kMedium, "22"}, {kCapacity, "5.8"}, {kVapourIn, "110"}, {kPlateInlet, "84.51"},
      {kPlateOutlet, "95.58"}, {kCondTemp, "105.15"}, {kPlateFlow, ".13"}}},
    {kTransferFiles, "and .13 given back condenses at 104.96 °C)",
     kCondenserRating, With(kButaneRating, {{kPlateFlow, ".13"}}),
     {{kPlateFlow, ".13"}, {kCondTemp, "104.96"}}},
    {kTransferFiles, "4KK-70 for the same duty has no result and states 7.97 kg/s",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateOutlet, "55"}},
     {{kPlateFlow, "7.97"}}, {103}},
    {kTransferFiles, "and 7.97 given back has no result either, and is not refused",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateFlow, "7.97"}, {kPlateOutlet, "55"}},
     {{kPlateFlow, "7.97", kInWords}}, {103}},

    // transfer-files.md: evaporator
    {kTransferFiles,
     "the example at 50 kW answers `4KK-32/1/1` with DN 25 in and DN 50 out (26 plates carry the duty, "
     "the DN 50 outlet needs 32)",
     kEvaporatorExample, {{kCapacity, "50"}},
     {{kDesignation, "4KK-32/1/1"}, {kShellDnInlet, "25"}, {kShellDnOutlet, "50"}, {kMinPlates, "32"}}},
    {kTransferFiles, "the example with Operation 3 answers `3KK-178/1/1` with DN 25 and 25, minimum 23 and list price "
     "5793",
     kEvaporatorExample, {{kOperation, "3"}},
     {{kDesignation, "3KK-178/1/1"}, {kShellDnInlet, "25"}, {kShellDnOutlet, "25"}, {kMinPlates, "23"},
      {kListPrice, "5793"}, {kOperation, "0", kInWords}}},
    {kTransferFiles, "the evaporator example without `Operation` answers as with 3, DN 25 and 25, minimum 23 and list "
     "price 5793, not as with 1, DN 40 and 100, minimum 51 and 5952",
     kEvaporatorExample, {{kOperation, ""}},
     {{kShellDnInlet, "25"}, {kShellDnOutlet, "25"}, {kMinPlates, "23"}, {kListPrice, "5793"},
      {kDesignation, "3KK-178/1/1", kInWords}, {kOperation, "0", kInWords}}},
    {kTransferFiles, "the evaporator example without `Operation` answers as with 3, DN 25 and 25, minimum 23 and list "
     "price 5793, not as with 1, DN 40 and 100, minimum 51 and 5952",
     kEvaporatorExample, {{kOperation, "1"}},
     {{kShellDnInlet, "40"}, {kShellDnOutlet, "100"}, {kMinPlates, "51"}, {kListPrice, "5952"},
      {kDesignation, "3KK-178/1/1", kInWords}}},
    {kTransferFiles, "with Operation 1 DN 40 and 100, minimum 51 and 5952",
     kEvaporatorExample, {{kOperation, "1"}},
     {{kShellDnInlet, "40"}, {kShellDnOutlet, "100"}, {kMinPlates, "51"}, {kListPrice, "5952"},
      {kDesignation, "3KK-178/1/1", kInWords}}},
    {kTransferFiles,
     "water evaporating at 359 °C through the stored 4KK-60, 9.5 kg/s leaving at 359.05 °C, gives 2 kW "
     "from 359.1 °C",
     kEvaporatorRating, kWaterEvaporatingAt359C,
     {{kCapacity, "2"}, {kPlateInlet, "359.1"}, {kDesignation, "4KK-60/1/1", "4KK-60"}}},
    {kTransferFiles, "the stored evaporator rating's unit with 0.02 kg/s of water leaving at 2.1 °C is rated at "
     ".0084 kW from 2.2 °C",
     kEvaporatorRating, PinchOutletOf4KK60("0.02"),
     {{kPlateFlow, ".02", "0.02"}, {kPlateOutlet, "2.1"}, {kCapacity, ".0084"}, {kPlateInlet, "2.2"}}},
    {kTransferFiles, "(from 12, 50 and 999 °C the water leaves at 2.1 °C too, with .83, 4 and 84 kW)",
     kEvaporatorRating, PinchOutletOf4KK60From("0.02", "12"),
     {{kPlateInlet, "12"}, {kPlateOutlet, "2.1"}, {kCapacity, ".83"}}, {105}},
    {kTransferFiles, "(from 12, 50 and 999 °C the water leaves at 2.1 °C too, with .83, 4 and 84 kW)",
     kEvaporatorRating, PinchOutletOf4KK60From("0.02", "50"),
     {{kPlateInlet, "50"}, {kPlateOutlet, "2.1"}, {kCapacity, "4"}}, {105}},
    {kTransferFiles, "(from 12, 50 and 999 °C the water leaves at 2.1 °C too, with .83, 4 and 84 kW)",
     kEvaporatorRating, PinchOutletOf4KK60From("0.02", "999"),
     {{kPlateInlet, "999"}, {kPlateOutlet, "2.1"}, {kCapacity, "84"}}, {105}},
    {kTransferFiles, "and at 0.05 kg/s at .021 kW from 2.2 °C",
     kEvaporatorRating, PinchOutletOf4KK60("0.05"),
     {{kPlateFlow, ".05", "0.05"}, {kCapacity, ".021"}, {kPlateInlet, "2.2"}}},
    {kTransferFiles, "(that range of inlets ends at 796.22 °C, 166 kW)",
     kEvaporatorRating, PinchOutletOf4KK60From("0.05", "796.22"),
     {{kPlateInlet, "796.22"}, {kCapacity, "166"}, {kPlateOutlet, "2.1", kInWords}}, {105}},
    {kTransferFiles, "2.005 °C above an `EvapTemp_C` of 2 stays `2.005`",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "9.5"}, {kPlateInlet, "2.005"}, {kPlateOutlet, ""}},
     {{kPlateInlet, "2.005"}}},
    {kTransferFiles, "0.01 kg/s from 2.002 °C leaves at 2.001 °C",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "0.01"}, {kPlateInlet, "2.002"}, {kPlateOutlet, ""}},
     {{kPlateFlow, ".01", "0.01"}, {kPlateInlet, "2.002"}, {kPlateOutlet, "2.001"}}},
    {kTransferFiles, "carries 1565.22 kW only between −38.10 and −38.40 °C)",
     kEvaporatorRating, {{kCapacity, "1565.22"}, {kEvapTemp, ""}},
     {{kCapacity, "1565.22"}, {kEvapTemp, "-38.1", "-38.10"}}, {102}},
    {kTransferFiles, "(the stored evaporator design's unit, 4KK-76/1/1 chilling water from 12 to 7 °C, at 5 kW and "
     "below: 6.9 °C;",
     kEvaporatorRating, {{kCapacity, "5"}, {kEvapTemp, ""}, {kPlates, "76"}},
     {{kDesignation, "4KK-76/1/1"}, {kEvapTemp, "6.9"}}, {105}},
    {kTransferFiles, "(the stored evaporator design's unit, 4KK-76/1/1 chilling water from 12 to 7 °C, at 5 kW and "
     "below: 6.9 °C;",
     kEvaporatorRating, {{kCapacity, "1"}, {kEvapTemp, ""}, {kPlates, "76"}},
     {{kDesignation, "4KK-76/1/1"}, {kEvapTemp, "6.9"}}, {105}},
    {kTransferFiles, "6.9 °C, not 6.91, for a plate outlet of 7.007 °C)",
     kEvaporatorRating, {{kCapacity, "5"}, {kEvapTemp, ""}, {kPlateOutlet, "7.007"}, {kPlates, "76"}},
     {{kEvapTemp, "6.9"}, {kPlateOutlet, "7.007"}}, {105}},
    {kTransferFiles, "4KK-60/1/1 at 5 kW against a liquid from 96 to 86.95 °C evaporates at 86.85 °C, with 105)",
     kEvaporatorRating, {{kCapacity, "5"}, {kEvapTemp, ""}, {kMedium, "7"}, {kPlateInlet, "96"}, {kPlateOutlet, "86.95"}},
     {{kDesignation, "4KK-60/1/1"}, {kCapacity, "5"}, {kPlateOutlet, "86.95"}, {kEvapTemp, "86.85"}}, {105}},
    {kTransferFiles, "(112.7 kW of ammonia chilling brine from −40 to −45 °C: −50 °C)",
     kEvaporatorRating, {{kCapacity, "112.7"}, {kEvapTemp, ""}, {kPlateInlet, "-40"}, {kPlateOutlet, "-45"}},
     {{kCapacity, "112.7"}, {kEvapTemp, "-50"}}, {102}},
    {kTransferFiles, "size 4 is model 5, so the example with Application 31 answers `5/4KK-66/1/1`",
     kEvaporatorExample, {{kApplication, "31"}},
     {{kDesignation, "5/4KK-66/1/1"}}},
    {kTransferFiles, "propylene (15), whose table reaches −100 °C, has no result where the duty needs an evaporating "
     "temperature below −60 °C",
     kEvaporatorRating, {{kCapacity, "214"}, {kEvapTemp, ""}, {kMedium, "15"}, {kPlateInlet, "-40"},
      {kPlateOutlet, "-45"}},
     {}, {103}},
    {kTransferFiles, "propylene (15), whose table reaches −100 °C, has no result where the duty needs an evaporating "
     "temperature below −60 °C",
     kEvaporatorRating, {{kCapacity, "210"}, {kEvapTemp, ""}, {kMedium, "15"}, {kPlateInlet, "-40"},
      {kPlateOutlet, "-45"}, {kShellDnInlet, "40"}, {kShellDnOutlet, "100"}},
     {{kEvapTemp, "-59.52", kInWords}}},

    // transfer-files.md: liquid/gas
    {kTransferFiles, "(in the example the plate outlet 25.98 °C, the gas flow .55 kg/s and `End_Plate_No` 1)",
     kLiquidGasExample, {{kSize, "2"}},
     {{kPlateOutlet, "25.98"}, {kShellFlow, ".55"}, {kEndPlate, "1"}}},
    {kTransferFiles, "Sizes 9 and 14 give no result (103)",
     kLiquidGasExample, {{kSize, "9"}},
     {}, {103}},
    {kTransferFiles, "Sizes 9 and 14 give no result (103)",
     kLiquidGasExample, {{kSize, "14"}},
     {}, {103}},

    // transfer-files.md: a capacity left in a rating given both flows
    {kTransferFiles, "(the stored rating's 3KK-36/1/1 with 2.98 kg/s of hot water leaving at 60 °C and 2.99 kg/s of "
     "cold water entering at 20 °C answers 472 kW with no capacity, and with 1E-6, 472 or 1E6 kW left in;",
     kLiquidRating, kHotOutlet60ColdInlet20,
     {{kCapacity, "472"}}},
    {kTransferFiles, "(the stored rating's 3KK-36/1/1 with 2.98 kg/s of hot water leaving at 60 °C and 2.99 kg/s of "
     "cold water entering at 20 °C answers 472 kW with no capacity, and with 1E-6, 472 or 1E6 kW left in;",
     kLiquidRating, With(kHotOutlet60ColdInlet20, {{kCapacity, "1E-6"}}),
     {{kCapacity, "472"}}},
    {kTransferFiles, "(the stored rating's 3KK-36/1/1 with 2.98 kg/s of hot water leaving at 60 °C and 2.99 kg/s of "
     "cold water entering at 20 °C answers 472 kW with no capacity, and with 1E-6, 472 or 1E6 kW left in;",
     kLiquidRating, With(kHotOutlet60ColdInlet20, {{kCapacity, "472"}}),
     {{kCapacity, "472"}}},
    {kTransferFiles, "(the stored rating's 3KK-36/1/1 with 2.98 kg/s of hot water leaving at 60 °C and 2.99 kg/s of "
     "cold water entering at 20 °C answers 472 kW with no capacity, and with 1E-6, 472 or 1E6 kW left in;",
     kLiquidRating, With(kHotOutlet60ColdInlet20, {{kCapacity, "1E6"}}),
     {{kCapacity, "472"}}},
    {kTransferFiles, "(the stored rating's 4KK-214 with 0.55 kg/s of gas leaving at 60 °C and water entering at "
     "20 °C answers 51.685 kW with no capacity, and with 1E-6, 51.685 or 1E6 kW left in;",
     kLiquidGasRating, kGasLeavingAt60,
     {{kCapacity, "51.685"}}},
    {kTransferFiles, "(the stored rating's 4KK-214 with 0.55 kg/s of gas leaving at 60 °C and water entering at "
     "20 °C answers 51.685 kW with no capacity, and with 1E-6, 51.685 or 1E6 kW left in;",
     kLiquidGasRating, With(kGasLeavingAt60, {{kCapacity, "1E-6"}}),
     {{kCapacity, "51.685"}}},
    {kTransferFiles, "(the stored rating's 4KK-214 with 0.55 kg/s of gas leaving at 60 °C and water entering at "
     "20 °C answers 51.685 kW with no capacity, and with 1E-6, 51.685 or 1E6 kW left in;",
     kLiquidGasRating, With(kGasLeavingAt60, {{kCapacity, "51.685"}}),
     {{kCapacity, "51.685"}}},
    {kTransferFiles, "(the stored rating's 4KK-214 with 0.55 kg/s of gas leaving at 60 °C and water entering at "
     "20 °C answers 51.685 kW with no capacity, and with 1E-6, 51.685 or 1E6 kW left in;",
     kLiquidGasRating, With(kGasLeavingAt60, {{kCapacity, "1E6"}}),
     {{kCapacity, "51.685"}}},

    {kHostMaintainers, "answers 4 kW (the water leaving at 2.1 °C, 0.1 K short of evaporating) with 200 kW left in",
     kEvaporatorRating, {{kPlateFlow, ".0954"}, {kPlateOutlet, ""}},
     {{kCapacity, "4"}, {kPlateOutlet, "2.1"}}, {105}},
    {kHostMaintainers, "answers 4 kW (the water leaving at 2.1 °C, 0.1 K short of evaporating) with 200 kW left in",
     kEvaporatorRating, {{kPlateFlow, ".0954"}, {kPlateOutlet, ""}, {kCapacity, ""}},
     {{kCapacity, "4"}, {kPlateOutlet, "2.1"}}, {105}},
    {kReadme, "inlet (305 kW, the water entering at 24.92 °C)",
     kCondenserRating, {{kCondTemp, "35"}, {kPlateFlow, "14.35"}, {kPlateInlet, ""}, {kCapacity, ""}},
     {{kCapacity, "305"}, {kPlateInlet, "24.92"}}},
    {kHostMaintainers, "answers 472 kW with 100 kW left in as without it",
     kLiquidRating, With(kHotOutlet60ColdInlet20, {{kCapacity, "100"}}),
     {{kCapacity, "472"}}},
    // transfer-files.md: ratings of two single-phase streams
    {kTransferFiles, "with 131.3 kg/s of its hot water entering at 146.84 °C and 0.004833 kg/s of a cold liquid of cp "
     "3700 entering at 20 °C (case 1) answers 2.3 kW with K 168, both outlets stated at 146.84 °C;",
     kLiquidRating, kTrickleThrough4TT458,
     {{kDesignation, "4TT-458/2/1", kInWords}, {kCapacity, "2.3"}, {kKValue, "168"}, {kPlateOutlet, "146.84"},
      {kShellOutlet, "146.84"}}, {105}},
    {kTransferFiles, "those outlets given back with the two flows (case 2) answer 1.4E-11 kW with K 3, where the unit's "
     "K at those flows is 168, an actual fouling of .3762677 m²·K/W and an extra capacity of 6312 %",
     kLiquidRating, With(kTrickleThrough4TT458, {{kPlateInlet, ""}, {kShellInlet, ""}, {kPlateOutlet, "146.84"},
                                                 {kShellOutlet, "146.84"}}),
     {{kDesignation, "4TT-458/2/1", kInWords}, {kCapacity, "1.4E-11"}, {kKValue, "3"},
      {"general/Actual_Fouling_factor_m2K_W", ".3762677"}, {"general/Extra_capacity", "6312"}}, {105}},
    {kTransferFiles, "2.98 kg/s of hot water and 0.01 kg/s of cold answers 2.5 kW, the cold water leaving at 80 °C;",
     kLiquidRating, kTrickleClosingOn80C,
     {{kCapacity, "2.5"}, {kShellOutlet, "80"}, {kPlateInlet, "80"}, {kPlateOutlet, "79.8", kInWords}}, {105}},
    {kTransferFiles, "the stored rating, its hot water entering at 79.996 °C, with 0.01 kg/s of cold water from 20 °C "
     "answers 2.5 kW, the cold water leaving at 79.996 °C, with 105 alone",
     kLiquidRating, {{kPlateInlet, "79.996"}, {kShellFlow, "0.01"}, {kShellOutlet, ""}},
     {{kPlateInlet, "79.996"}, {kShellFlow, ".01", "0.01"}, {kCapacity, "2.5"}, {kShellOutlet, "79.996"}}, {105}},
    {kTransferFiles, "the stored rating with its 2.98 kg/s of hot water entering at 79.9996 °C and 0.0001 kg/s of cold "
     "water from 20 °C: .025 kW, the hot water leaving at 79.998 °C, the cold at 79.9996 °C",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kPlateInlet, "79.9996"}, {kPlateOutlet, ""},
                     {kShellFlow, "0.0001"}, {kShellOutlet, ""}},
     {{kPlateFlow, "2.98"}, {kPlateInlet, "79.9996"}, {kShellFlow, ".0001", "0.0001"}, {kCapacity, ".025"},
      {kPlateOutlet, "79.998"}, {kShellOutlet, "79.9996"}}, {105}},
    {kTransferFiles, "given back with its cold inlet left out (case 4: the hot inlet and the cold outlet, both 80 °C) it "
     "is refused (104)",
     kLiquidRating, With(kTrickleClosingOn80C, {{kCapacity, "2.5"}, {kPlateOutlet, "79.8"}, {kShellInlet, ""},
                                                {kShellOutlet, "80"}}),
     {{kPlateInlet, "80"}, {kShellOutlet, "80"}}, {103, 104}},
    {kTransferFiles, "while given back whole it is rated from both inlets again",
     kLiquidRating, With(kTrickleClosingOn80C, {{kCapacity, "2.5"}, {kPlateOutlet, "79.8"}, {kShellOutlet, "80"}}),
     {{kCapacity, "2.5", kInWords}, {kShellOutlet, "80", kInWords}}, {105}},
    {kTransferFiles, "through 3KK-340/1/1 with 5397 kg/s of hot water and 0.2 kg/s of cold answer 50 kW, both outlets "
     "printed 80 °C (with 105 for the approach)",
     kLiquidRating, k5397KgPerSecondThrough3KK340,
     {{kDesignation, "3KK-340/1/1"}, {kPlateFlow, "5397"}, {kShellFlow, ".2"}, {kCapacity, "50"},
      {kPlateOutlet, "80"}, {kShellOutlet, "80"}}, {105}},
    {kTransferFiles, "and those outlets given back with the two flows (case 2) answer 103",
     kLiquidRating, With(k5397KgPerSecondThrough3KK340,
                         {{kPlateInlet, ""}, {kShellInlet, ""}, {kPlateOutlet, "80"}, {kShellOutlet, "80"}}),
     {{kPlateOutlet, "80", kInWords}, {kShellOutlet, "80", kInWords}}, {103}},
    {kTransferFiles, "answers 13 kW, the water entering at 235.11 °C and the liquid at 73.03 °C (`5TZ-152/1/1`, "
     "the count made even)",
     kLiquidRating, kCrossingOutletsAt235C,
     {{kCapacity, "13"}, {kShellInlet, "235.11"}, {kPlateInlet, "73.03"}, {kDesignation, "5TZ-152/1/1"}}, {105}},
    {kTransferFiles, "answers a cold flow of 3.54E-16 kg/s with 8.9E-14 kW and one of 3.5E-16 kg/s with 103",
     kLiquidRating, With(kCaseOneInlets, {{kPlateFlow, "2.98"}, {kShellFlow, "3.54E-16"}}),
     {{kShellFlow, "3.54E-16"}, {kCapacity, "8.9E-14"}}, {105}},
    {kTransferFiles, "answers a cold flow of 3.54E-16 kg/s with 8.9E-14 kW and one of 3.5E-16 kg/s with 103",
     kLiquidRating, With(kCaseOneInlets, {{kPlateFlow, "2.98"}, {kShellFlow, "3.5E-16"}}),
     {{kShellFlow, "3.5E-16"}}, {103}},
    {kTransferFiles, "a hot flow of 8.85E-17 kg/s with 2.2E-14 kW and one of 8.8E-17 kg/s with 103",
     kLiquidRating, With(kCaseOneInlets, {{kPlateFlow, "8.85E-17"}, {kShellFlow, "2.99"}}),
     {{kPlateFlow, "8.85E-17"}, {kCapacity, "2.2E-14"}}, {105}},
    {kTransferFiles, "a hot flow of 8.85E-17 kg/s with 2.2E-14 kW and one of 8.8E-17 kg/s with 103",
     kLiquidRating, With(kCaseOneInlets, {{kPlateFlow, "8.8E-17"}, {kShellFlow, "2.99"}}),
     {{kPlateFlow, "8.8E-17"}}, {103}},
    {kTransferFiles, "(case 10) answers 239 kW, the hot water entering at 69.17 °C with 1.91 kg/s of cold water",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kPlateInlet, ""}, {kPlateOutlet, "50"}, {kShellFlow, ""},
      {kShellOutlet, "50"}},
     {{kCapacity, "239"}, {kPlateInlet, "69.17"}, {kShellFlow, "1.91"}}},
    {kTransferFiles, "(rated at those inlets and flows as stated, the unit gives back both outlets as 49.99 °C)",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kPlateInlet, "69.17"}, {kPlateOutlet, ""},
      {kShellFlow, "1.91"}, {kShellOutlet, ""}},
     {{kPlateOutlet, "49.99"}, {kShellOutlet, "49.99"}}},
    {kTransferFiles,
     "With the hot water leaving at 49.9 °C it answers the first operating point, 1.2 kW: 0.01 kg/s of "
     "cold water leaving at the hot inlet, 50 °C",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kPlateInlet, ""}, {kPlateOutlet, "49.9"},
      {kShellFlow, ""}, {kShellOutlet, "50"}},
     {{kCapacity, "1.2"}, {kShellFlow, ".01"}, {kPlateInlet, "50"}}, {105}},
    {kTransferFiles, "the answer is 236 kW, the cold water entering at 20.46 °C with 2.92 kg/s of hot water",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, ""}, {kPlateInlet, "69.22"}, {kPlateOutlet, "49.9"},
      {kShellFlow, "1.914"}, {kShellInlet, ""}, {kShellOutlet, "50"}},
     {{kCapacity, "236"}, {kShellInlet, "20.46"}, {kPlateFlow, "2.92"}}},
    {kTransferFiles, "(flue gas of 0.55 kg/s entering the stored liquid/gas rating at 20000 °C heats its 2 kg/s of "
     "water to 948.02 °C;",
     kLiquidGasRating, {{kCapacity, ""}, {kShellFlow, "0.55"}, {kShellInlet, "20000"}, {kShellOutlet, ""}},
     {{kPlateOutlet, "948.02"}}},
    {kTransferFiles, "at 1E+5 °C it would heat it beyond 1000 °C: 103",
     kLiquidGasRating, {{kCapacity, ""}, {kShellFlow, "0.55"}, {kShellInlet, "1E+5"}, {kShellOutlet, ""}},
     {}, {103}},
    {kTransferFiles, "inlets 0.1 K apart through 3KK-50 with 2 kg/s a side exchange `.46` kW",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "2"}, {kPlateOutlet, ""}, {kPlates, "50"},
      {kShellFlow, "2"}, {kShellInlet, "79.9"}, {kShellOutlet, ""}},
     {{kCapacity, ".46"}, {kDesignation, "3KK-50/1/1", "3KK-50"}}},
    {kTransferFiles, "(0.001 kg/s of water cooling from 80 to 20 °C warms `.003` kg/s from 20 to 40 °C",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "0.001"}, {kPlateOutlet, "20"}, {kPlates, "50"},
      {kShellFlow, ""}},
     {{kShellFlow, ".003"}, {kCapacity, ".25", kInWords}}, {105}},
    {kTransferFiles, "(a flow of 0.006 kg/s stays `.006`, an inlet of 20.004 °C stays `20.004`)",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "0.006"}, {kPlateOutlet, ""}, {kShellFlow, "2.99"},
      {kShellOutlet, ""}},
     {{kPlateFlow, ".006"}}, {105}},
    {kTransferFiles, "(a flow of 0.006 kg/s stays `.006`, an inlet of 20.004 °C stays `20.004`)",
     kLiquidRating, {{kPlateFlow, "2.98"}, {kShellInlet, "20.004"}},
     {{kShellInlet, "20.004"}}},

    // transfer-files.md: automatic selection
    {kTransferFiles, "the liquid/liquid example selects `2KZ-124/1/1` where a size-3 design needs 36 plates",
     kLiquidExample, {{kOperation, "1"}},
     {{kDesignation, "2KZ-124/1/1"}}},
    {kTransferFiles, "the liquid/liquid example selects `2KZ-124/1/1` where a size-3 design needs 36 plates",
     kLiquidExample, {},
     {{kPlates, "36"}}},
    {kTransferFiles, "the condenser example `3KK-176/1/1` where size 4 needs 70",
     kCondenserExample, {{kOperation, "1"}},
     {{kDesignation, "3KK-176/1/1"}}},
    {kTransferFiles, "the condenser example `3KK-176/1/1` where size 4 needs 70",
     kCondenserExample, {},
     {{kPlates, "70"}}},
    {kTransferFiles, "The condenser example with 20 vapour inlets (DN 25 each by velocity) needs 494 plates at size 3",
     kCondenserExample, {{kInlets, "20"}, {kShellDnInlet, "25"}, {kSize, "3"}},
     {{kMinPlates, "494"}}, {103, 104}},
    {kTransferFiles, "and selects `4KK-70/1/1`, whose nozzles need 547 of size 4's 550",
     kCondenserExample, {{kInlets, "20"}, {kOperation, "1"}},
     {{kDesignation, "4KK-70/1/1"}, {kMinPlates, "547"}, {kShellDnInlet, "25", kInWords}}, {102}},
    {kTransferFiles, "the liquid/liquid example with three DN 100 inlets, which need 180 plates at size 2, selects "
     "`3TT-20/1/1`",
     kLiquidExample, {{kInlets, "3"}, {kOperation, "1"}, {kShellDnInlet, "100"}},
     {{kDesignation, "3TT-20/1/1"}}, {102}},
    {kTransferFiles, "6 MW of water condensing at 60 °C, which none of sizes 2 to 9 carries, has no result",
     kCondenserExample, With(kSixMegawattsOfWater, {{kOperation, "1"}}),
     {{kDesignation, "9999-0/0/1", kInWords}}, {103}},
    {kTransferFiles,
     "the evaporator example with 20 vapour outlets selects `4TT-550/1/1`, its minimum all of size 4's "
     "550 plates",
     kEvaporatorExample, {{kOperation, "1"}, {kOutlets, "20"}},
     {{kDesignation, "4TT-550/1/1"}, {kMinPlates, "550"}}},
    {kTransferFiles, "the liquid/liquid example with 20 DN 50 inlets selects `6TT-20/1/1`, minimum 32",
     kLiquidExample, {{kInlets, "20"}, {kOperation, "1"}},
     {{kDesignation, "6TT-20/1/1"}, {kMinPlates, "32"}}, {102}},
    {kTransferFiles, "is `2KZ-56/1/1` designed at size 2 with `Plate_type` 3 and split flow",
     kLiquidExample, {{kEndPlate, "3"}, {kPlateType, "3"}, {kSize, "2"}},
     {{kDesignation, "2KZ-56/1/1"}}},

    // transfer-files.md: what a rating's answer depends on
    {kTransferFiles, "answers the operating point at that flow, 50.507 kW with the gas leaving at 59.09 °C",
     kLiquidGasRating, {},
     {{kShellFlow, ".55", kInWords}, {kCapacity, "50.507"}, {kShellOutlet, "59.09"}}},
    {kTransferFiles, "The same input with 60 kW completes 0.66 kg/s and answers 58.403 kW",
     kLiquidGasRating, {{kCapacity, "60"}},
     {{kShellFlow, ".66"}, {kCapacity, "58.403"}}},
    {kTransferFiles, "with the gas flow given as 0.55 kg/s it answers 50.503 kW whether 50 or 60 kW are left in",
     kLiquidGasRating, {{kShellFlow, "0.55"}},
     {{kCapacity, "50.503"}}},
    {kTransferFiles, "with the gas flow given as 0.55 kg/s it answers 50.503 kW whether 50 or 60 kW are left in",
     kLiquidGasRating, {{kCapacity, "60"}, {kShellFlow, "0.55"}},
     {{kCapacity, "50.503"}}},
    {kTransferFiles, "(9.54 kg/s), and it answers 174 kW with the water leaving at 7.65 °C",
     kEvaporatorRating, {},
     {{kPlateFlow, "9.54"}, {kCapacity, "174"}, {kPlateOutlet, "7.65"}}},
    {kTransferFiles, "given 8 °C in place of 7 it answers 187 kW",
     kEvaporatorRating, {{kPlateOutlet, "8"}},
     {{kCapacity, "187"}}},

    // transfer-files.md: rating the unit a design named
    {kTransferFiles, "The condenser example's `4KK-70/1/1` (DN 50 in, DN 32 out, minimum 32)",
     kCondenserExample, {},
     {{kDesignation, "4KK-70/1/1"}, {kShellDnInlet, "50"}, {kShellDnOutlet, "32"}, {kMinPlates, "32"}}},
    {kTransferFiles, "answers DN 40 and 25 and a minimum of 28 with the nozzles left out",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "7.175"}}),
     {{kShellDnInlet, "40"}, {kShellDnOutlet, "25"}, {kMinPlates, "28"}}},
    {kTransferFiles, "and DN 50 and 32 and 32 with them given",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "7.175"}, {kShellDnInlet, "50"}, {kShellDnOutlet, "32"}}),
     {{kShellDnInlet, "50"}, {kShellDnOutlet, "32"}, {kMinPlates, "32"}}},
    {kTransferFiles, "the liquid/liquid example with a DN 150 outlet, `3KK-36/1/1` with error 102, rated with that "
     "outlet is `3KK-90/1/1`",
     kLiquidExample, {{kShellDnOutlet, "150"}},
     {{kDesignation, "3KK-36/1/1"}}, {102}},
    {kTransferFiles, "the liquid/liquid example with a DN 150 outlet, `3KK-36/1/1` with error 102, rated with that "
     "outlet is `3KK-90/1/1`",
     kLiquidRating, {{kShellDnOutlet, "150"}},
     {{kDesignation, "3KK-90/1/1"}}},

    // transfer-files.md: answers without a result
    {kTransferFiles, "(the condenser example with no exchanger found states 14.35 kg/s of water and .24 kg/s of "
     "ammonia, as its design does;",
     kCondenserExample, {{kPlateLimit, kNoDrop}},
     {{kPlateFlow, "14.35"}, {kShellFlow, ".24"}}, {103}},
    {kTransferFiles, "the evaporator example 9.54 and .18;",
     kEvaporatorExample, {{kPlateLimit, kNoDrop}},
     {{kPlateFlow, "9.54"}, {kShellFlow, ".18"}}, {103}},
    {kTransferFiles, "a liquid/liquid design whose balance completes 41.2 W, `.041` kW)",
     kLiquidExample, {{kCapacity, ""}, {kPlateFlow, "0.000491563"}, {kPlateLimit, kNoDrop}, {kShellFlow, "0.000492"}},
     {{kCapacity, ".041"}}, {103}},
    {kTransferFiles, "(the condenser example with a negative fouling factor: 25)",
     kCondenserExample, {{kFouling, "-1"}},
     {{kMinPlates, "25"}}, {103, 104}},
    {kTransferFiles, "(the evaporator example with no exchanger found: 25)",
     kEvaporatorExample, {{kPlateLimit, kNoDrop}},
     {{kMinPlates, "25"}}, {103}},
    {kTransferFiles, "The condenser's is `9999-0/0/1`, without `Min_Nb_of_Plates`",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "9999-0/0/1"}, {kMinPlates, "<absent>", kInWords}, {kSize, "9999", kInWords}}, {103}},
    {kTransferFiles, "The evaporator's is `9999-0/1/1`, its given plate passes as the middle figure",
     kEvaporatorExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "9999-0/1/1"}, {"plate_side/DN_inlet", "0", kInWords}}, {103}},
    {kTransferFiles, "(`/9999-0/1/1` for Application 31), with the plate `DN_inlet` 0",
     kEvaporatorExample, {{kApplication, "31"}, {kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "/9999-0/1/1"}, {"plate_side/DN_inlet", "0"}}, {103}},
    {kTransferFiles, "the liquid/liquid duty's is `9999-0/0/0`",
     kLiquidExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "9999-0/0/0"}}, {103}},

    // transfer-files.md: answers when Size or Plate_type is missing
    {kTransferFiles, "The liquid/liquid example without its `Size`:",
     kLiquidExample, {{kSize, ""}},
     {{kCapacity, "250", kInWords}, {kMedium, "4", kInWords}, {kShellDnInlet, "50", kInWords},
      {kDesignation, "<absent>", kInWords}, {"general/Program_Version", "<absent>", kInWords},
      {"ERROR 101", "101 - Syntax errorOverflow", kInWords}}, {101}},

    // transfer-files.md: result elements
    {kTransferFiles, "(142 found in three passes: `3KK-144/3/1`)",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, ""}},
     {{kDesignation, "3KK-144/3/1"}}},
    {kTransferFiles, "liquid/liquid and liquid/gas round it up to an even number (37 → 38)",
     kLiquidRating, {{kPlates, "37"}},
     {{kPlates, "38"}}},
    {kTransferFiles, "the condenser to a multiple of 2 × its plate passes (71 → 72)",
     kCondenserRating, {{kPlates, "71"}},
     {{kPlates, "72"}}},
    {kTransferFiles, "the evaporator only a fractional count to the next even number (36.5 → 38; 37 stays 37)",
     kEvaporatorRating, {{kPlates, "36.5"}},
     {{kPlates, "38"}}, {102}},
    {kTransferFiles, "the evaporator only a fractional count to the next even number (36.5 → 38; 37 stays 37)",
     kEvaporatorRating, {{kPlates, "37"}},
     {{kPlates, "37"}}, {102}},
    {kTransferFiles, "shell-side passes (1 for the condenser and evaporator); e.g. `3KK-36/1/1`",
     kLiquidExample, {},
     {{kDesignation, "3KK-36/1/1"}}},
    {kTransferFiles, "puts its model number and `/` in front: `5/4KK-66/1/1` ([The catalogue](#the-catalogue))",
     kEvaporatorExample, {{kApplication, "31"}},
     {{kDesignation, "5/4KK-66/1/1"}}},
    {kTransferFiles, "2E−04 kg/s of water through the stored condenser rating at 35 °C, `.024`",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.0002"}}),
     {{kMeanDifference, ".024"}}, {105}},
    {kTransferFiles, "(the example: 74.25 K × F = 72.9 K for type 1,",
     kLiquidGasExample, {},
     {{kMeanDifference, "72.9"}}},
    {kTransferFiles, "74.3 K for type 2)",
     kLiquidGasExample, {{kPlateType, "2"}},
     {{kMeanDifference, "74.3"}}},
    {kTransferFiles, "and at size 5, which has the data of types 3 and 4, for those too;",
     kLiquidGasExample, {{kPlateType, "3"}, {kSize, "5"}},
     {{kMeanDifference, "72.9", kInWords}}},
    {kTransferFiles, "and at size 5, which has the data of types 3 and 4, for those too;",
     kLiquidGasExample, {{kPlateType, "3"}, {kSize, "4"}},
     {}, {103, 104}},
    {kTransferFiles, "and at size 5, which has the data of types 3 and 4, for those too;",
     kLiquidGasExample, {{kPlateType, "4"}, {kSize, "5"}},
     {{kMeanDifference, "72.9", kInWords}}, {102}},
    {kTransferFiles, "and at size 5, which has the data of types 3 and 4, for those too;",
     kLiquidGasExample, {{kPlateType, "4"}, {kSize, "4"}},
     {}, {103, 104}},
    {kTransferFiles, "(air 150 → 60 °C heating water 20 → 90 °C: 49.3 K;",
     kLiquidGasExample, kAirHeatingWaterTo90C,
     {{kMeanDifference, "49.3"}, {kDesignation, "3KK-148/1/1", kInWords}}},
    {kTransferFiles, "at size 3 with plate type 7 in two passes a side, 5 kW: `3-60/2/2`)",
     kLiquidGasExample, kAirHeatingWaterTo90CInTwoPasses,
     {{kMeanDifference, "49.3", kInWords}, {kDesignation, "3-60/2/2"}}},
    {kTransferFiles, "(the example's rating reports the plain 73.5 K of its temperatures)",
     kLiquidGasRating, {},
     {{kMeanDifference, "73.5"}}},
    {kTransferFiles, "(`.33` for 0.001 kg/s of flue gas through the stored liquid/gas rating)",
     kLiquidGasRating, {{kShellFlow, "0.001"}},
     {{kKValue, ".33"}, {kCapacity, ".131", kInWords}}, {105}},
    {kTransferFiles,
     "(the evaporator example at 50 kW: `4KK-32/1/1` with DN 25 and 50, where 26 plates would carry the "
     "duty but the DN 50 vapour outlet needs 32)",
     kEvaporatorExample, {{kCapacity, "50"}},
     {{kDesignation, "4KK-32/1/1"}, {kShellDnInlet, "25"}, {kShellDnOutlet, "50"}, {kMinPlates, "32"}}},
    {kTransferFiles, "(the liquid/liquid example with a DN 150 outlet: `3KK-36/1/1`, minimum 90, error 102)",
     kLiquidExample, {{kShellDnOutlet, "150"}},
     {{kDesignation, "3KK-36/1/1"}, {kMinPlates, "90"}}, {102}},
    {kTransferFiles, "rated for its capacity at 35 °C: 10 plates rated as 26, minimum 27)",
     kCondenserRating, With(kCapacityAt35C, {{kPlates, "10"}}),
     {{kPlates, "26"}, {kMinPlates, "27"}}, {102}},
    {kTransferFiles, "`.00099` kPa for 0.01435 kg/s of water through the condenser rating's 4KK-70",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.01435"}}),
     {{kPlateDrop, ".00099"}}, {105}},
    {kTransferFiles, "the `.00038` kg/s of ammonia that 0.01 kg/s of water through the stored evaporator rating "
     "evaporates",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "0.01"}, {kPlateOutlet, ""}},
     {{kShellFlow, ".00038"}}, {105}},
    {kTransferFiles, "0.18 kg/s in the example, and 0.16 kg/s without `CondTemp_C`",
     kEvaporatorExample, {},
     {{kShellFlow, ".18"}}},
    {kTransferFiles, "0.18 kg/s in the example, and 0.16 kg/s without `CondTemp_C`",
     kEvaporatorExample, {{kCondTemp, ""}},
     {{kShellFlow, ".16"}}},
    {kTransferFiles, "(a condensing-temperature rating given 14.41 kg/s of water at 997 kg/m³: `.014453`)",
     kCondenserRating, {{kPlateFlow, "14.41"}},
     {{kPlateFlow, "14.41"}, {"plate_side/Inlet_nozzle_flow_m3_s", ".014453"}}},
    {kTransferFiles, "(the example: .000252 and .043235 m³/s for 0.16 kg/s); the stated refrigerant flow, 0.18 kg/s "
     "there",
     kEvaporatorExample, {},
     {{"shell_side/Inlet_nozzle_flow_m3_s", ".000252"}, {"shell_side/Outlet_nozzle_flow_m3_s", ".043235"},
      {kShellFlow, ".18"}}},
    {kTransferFiles, "(the condenser example with `DN_outlet` 250: DN 50 in by velocity, DN 250 out)",
     kCondenserExample, {{kShellDnOutlet, "250"}},
     {{kShellDnInlet, "50"}, {kShellDnOutlet, "250"}}, {102}},
    {kTransferFiles, "(1.5 and 2.5 are both computed and written as 2)",
     kCondenserExample, {{kMedium, "1.5"}},
     {{kMedium, "2"}}},
    {kTransferFiles, "(1.5 and 2.5 are both computed and written as 2)",
     kCondenserExample, {{kMedium, "2.5"}},
     {{kMedium, "2"}}},
    {kTransferFiles, "the liquid/liquid example's 4 and the liquid/gas example's 0 mean nothing there",
     kLiquidExample, {},
     {{kMedium, "4"}}},
    {kTransferFiles, "the liquid/liquid example's 4 and the liquid/gas example's 0 mean nothing there",
     kLiquidGasExample, {},
     {{kMedium, "0"}}},
    {kTransferFiles, "The ammonia example at 300 kW evaporating at −10 °C: `4KK-70/1/1` with 1.99 m/s against 0.99 "
     "allowed",
     kEvaporatorExample, {{kCapacity, "300"}, {kEvapTemp, "-10"}},
     {{kDesignation, "4KK-70/1/1"}, {"shell_side/Dem_Vel_m_s", "1.99"}, {"shell_side/Allowed_Dem_Vel_m_s", ".99"}}},
    {kTransferFiles, "0.01 kg/s of water through the stored evaporator rating: `.42`",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "0.01"}, {kPlateOutlet, ""}},
     {{kCapacity, ".42"}}, {105}},
    {kTransferFiles,
     "1E−05 kg/s of water through the stored condenser at 35 °C, heated to 34.9 °C: 0.41382 W, `.00041`",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.00001"}}),
     {{kCapacity, ".00041"}, {kPlateOutlet, "34.9"}}, {105}},
    {kTransferFiles, "the stored liquid/gas rating 50.507)",
     kLiquidGasRating, {},
     {{kCapacity, "50.507"}}},
    {kTransferFiles, "| `Program_Version` | | `Ver5.7` |",
     kEchoExample, {},
     {{"general/Program_Version", "Ver5.7"}}},
    {kTransferFiles, "(4.1382 W is `.0041` kW, never the `.004` of 4 W rounded first)",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.0001"}}),
     {{kCapacity, ".0041"}}, {105}},
    {kTransferFiles, "(a liquid/liquid rating's solved `.003`,",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "0.001"}, {kPlateOutlet, "20"}, {kPlates, "50"},
      {kShellFlow, ""}},
     {{kShellFlow, ".003"}}, {105}},
    {kTransferFiles, "rating: 50.456 stays 50.456, 10.5 stays 10.5)",
     kLiquidGasExample, {{kCapacity, "50.456"}, {kPlateFlow, ""}, {kPlateOutlet, "25.98"}},
     {{kCapacity, "50.456"}}},
    {kTransferFiles, "rating: 50.456 stays 50.456, 10.5 stays 10.5)",
     kCondenserRating, {{kCapacity, "10.5"}},
     {{kCapacity, "10.5"}}, {105}},
    {kTransferFiles, "(below 10 kW, or 10 W for the liquid/gas duty: liquid/liquid `.46`, 1.5 kW `1.5`;",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "2"}, {kPlateOutlet, ""}, {kPlates, "50"},
      {kShellFlow, "2"}, {kShellInlet, "79.9"}, {kShellOutlet, ""}},
     {{kCapacity, ".46"}}},
    {kTransferFiles, "(below 10 kW, or 10 W for the liquid/gas duty: liquid/liquid `.46`, 1.5 kW `1.5`;",
     kLiquidExample, {{kCapacity, ""}, {kPlateFlow, "0.0179"}},
     {{kCapacity, "1.5"}}, {102}},
    {kTransferFiles, "without a zero in front of the point between −1 and 1 (`.5`, `-.25`)",
     kEchoExample, {},
     {{kCapacity, ".5"}}},
    {kTransferFiles, "without a zero in front of the point between −1 and 1 (`.5`, `-.25`)",
     kEchoExample, {{kCapacity, "-0.25"}},
     {{kCapacity, "-.25"}}},
    {kTransferFiles, "in exponent form from 1E+15 up and below 1E-4 (`1E-05`)",
     kEchoExample, {{kCapacity, "0.00001"}},
     {{kCapacity, "1E-05"}}},
    {kTransferFiles, "in exponent form from 1E+15 up and below 1E-4 (`1E-05`)",
     kEchoExample, {{kCapacity, "1234567890123456"}},
     {{kCapacity, "1.23456789012346E+15", kInWords}}},

    // transfer-files.md: result elements
    {kTransferFiles, "(the liquid/liquid example refused for a fouling factor of −1, and its selection that finds no "
     "exchanger: `End_Plate_No` 1)",
     kLiquidExample, {{kFouling, "-1"}},
     {{kEndPlate, "1"}, {kPlates, "0", kInWords}}, {103, 104}},
    {kTransferFiles, "(the liquid/liquid example refused for a fouling factor of −1, and its selection that finds no "
     "exchanger: `End_Plate_No` 1)",
     kLiquidExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kEndPlate, "1"}, {kDesignation, "9999-0/0/0", kInWords}}, {103}},
    {kTransferFiles, "and where the input left it out its default 1, in every duty and route, whatever the pass count",
     kLiquidRating, {{kFouling, "-1"}, {kPlatePasses, "2"}},
     {{kEndPlate, "1"}, {kPlatePasses, "2", kInWords}}, {103, 104}},
    {kTransferFiles, "and where the input left it out its default 1, in every duty and route, whatever the pass count",
     kCondenserRating, {{kCapacity, "100000"}, {kPlatePasses, "2"}},
     {{kEndPlate, "1"}, {kPlates, "0", kInWords}}, {103}},
    {kTransferFiles, "as given, but 0 where an evaporator selection found a unit, whatever the input held (the "
     "evaporator example with `Operation` 3 or none answers 0 and `3KK-178/1/1`); as given where it found none",
     kEvaporatorExample, {{kOperation, "3"}},
     {{kOperation, "0"}, {kDesignation, "3KK-178/1/1"}}},
    {kTransferFiles, "as given, but 0 where an evaporator selection found a unit, whatever the input held (the "
     "evaporator example with `Operation` 3 or none answers 0 and `3KK-178/1/1`); as given where it found none",
     kEvaporatorExample, {{kOperation, ""}},
     {{kOperation, "0"}, {kDesignation, "3KK-178/1/1"}}},
    {kTransferFiles, "as given, but 0 where an evaporator selection found a unit, whatever the input held (the "
     "evaporator example with `Operation` 3 or none answers 0 and `3KK-178/1/1`); as given where it found none",
     kEvaporatorExample, {{kOperation, "3"}, {kPlateLimit, kNoDrop}},
     {{kOperation, "3", kInWords}, {kDesignation, "9999-0/1/1", kInWords}}, {103}},
    {kTransferFiles, "as given, but 0 where an evaporator selection found a unit, whatever the input held (the "
     "evaporator example with `Operation` 3 or none answers 0 and `3KK-178/1/1`); as given where it found none",
     kEvaporatorExample, {{kOperation, "3"}, {kFouling, "-1"}},
     {{kOperation, "3", kInWords}}, {103, 104}},
    {kTransferFiles, "as given, but 0 where an evaporator selection found a unit, whatever the input held (the "
     "evaporator example with `Operation` 3 or none answers 0 and `3KK-178/1/1`); as given where it found none",
     kEvaporatorRating, {},
     {{kOperation, "2", kInWords}, {kDesignation, "4KK-60/1/1", kInWords}}},

    // transfer-files.md: every element
    {kTransferFiles, "(the stored condenser rating: 33 stays 33 at 34.91 °C;",
     kCondenserRating, {},
     {{kSubcooled, "33"}, {kCondTemp, "34.91"}}},
    {kTransferFiles, "none, or 35, gives 34.71 at 34.81 °C)",
     kCondenserRating, {{kSubcooled, ""}},
     {{kSubcooled, "34.71"}, {kCondTemp, "34.81"}}},
    {kTransferFiles, "none, or 35, gives 34.71 at 34.81 °C)",
     kCondenserRating, {{kSubcooled, "35"}},
     {{kSubcooled, "34.71"}, {kCondTemp, "34.81"}}},
    {kTransferFiles, "never below the first temperature of the refrigerant's saturation table (ammonia condensing at "
     "−49.97 °C: −50)",
     kCondenserRating, {{kCapacity, "305"}, {kPlateInlet, "-60"}, {kPlateOutlet, "-55"}, {kSubcooled, ""},
      {kVapourIn, ""}},
     {{kCondTemp, "-49.97"}, {kSubcooled, "-50"}}, {102}},
    {kTransferFiles, "always written: as read, 0 when the input had none",
     kLiquidExample, {{kMedium, ""}},
     {{kMedium, "0"}}},

    // transfer-files.md: errors
    {kTransferFiles, "the count follows a blank inside the brackets, `( 27)`",
     kCondenserRating, With(kCapacityAt35C, {{kPlates, "10"}}),
     {{"ERROR 102", "102 - Minimum number of plates less than construction requirement ( 27)", "( 27)"}}, {102}},
    {kTransferFiles, "a duty of 1E−300 kW finds no exchanger (103) in the liquid/liquid example, whose heat balance "
     "completes 1.2E−302 kg/s a side",
     kLiquidExample, {{kCapacity, "1E-300"}},
     {{kPlateFlow, "1.2E-302"}, {kShellFlow, "1.2E-302"}}, {103}},
    {kTransferFiles,
     "beside the liquid/gas example's given 2 kg/s of water, which it warms by less than the arithmetic "
     "resolves at 20 °C, the water leaves at its inlet and the duty finds no exchanger either (103 alone",
     kLiquidGasExample, {{kCapacity, "1E-300"}},
     {{kPlateFlow, "2"}, {kPlateOutlet, "20", kInWords}}, {103}},
    {kTransferFiles, "and in the condenser and the evaporator, whose designs and ratings",
     kCondenserExample, {{kCapacity, "1E-300"}},
     {}, {103}},
    {kTransferFiles, "and in the condenser and the evaporator, whose designs and ratings",
     kEvaporatorExample, {{kCapacity, "1E-300"}},
     {}, {103}},
    {kTransferFiles,
     "(an evaporator rated for its evaporating temperature at 1E−300 kW, or for its capacity at a plate "
     "flow of 1E−300 kg/s)",
     kEvaporatorRating, {{kCapacity, "1E-300"}, {kEvapTemp, ""}},
     {}, {103}},
    {kTransferFiles,
     "(an evaporator rated for its evaporating temperature at 1E−300 kW, or for its capacity at a plate "
     "flow of 1E−300 kg/s)",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "1E-300"}, {kPlateOutlet, ""}},
     {}, {103}},
    {kTransferFiles, "(a density of 1E−300 kg/m³) has no result",
     kLiquidExample, {{"shell_side/Density_kg_m3", "1E-300"}},
     {}, {103}},

    // transfer-files.md: a size that names no exchanger
    {kTransferFiles, "(the stored liquid/liquid rating's 3KK-36/1/1 at `Size` 15: 0 plates, 103 and 104, its values "
     "back with `Size` 15)",
     kLiquidRating, {{kSize, "15"}},
     {{kPlates, "0"}, {kSize, "15"}, {kDesignation, "15KK-0/1/1", kInWords}, {kCapacity, "250", kInWords}}, {103, 104}},

    // transfer-files.md: what a rating sets aside, tested nowhere
    {kTransferFiles, "liquid/liquid rating's 3KK-36/1/1 with 2.98 and 2.99 kg/s from 80 and 20 °C answers 364 kW with a "
     "hot outlet of 1E400 left in, as without it)",
     kLiquidRating,
     {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kShellFlow, "2.99"}, {kPlateOutlet, "1E400"}, {kShellOutlet, ""}},
     {{kCapacity, "364"}, {kDesignation, "3KK-36/1/1"}, {kPlateOutlet, "50.83", kInWords}}},
    {kTransferFiles, "answers 103 alone, also with an earlier answer's cold outlet of 18.5 °C left in, which comes "
     "back as `18.5`)",
     kLiquidRating,
     {{kCapacity, ""}, {kPlateFlow, "0.3"}, {kPlateInlet, ""}, {kShellFlow, "2.99"}, {kShellOutlet, "18.5"}},
     {{kShellOutlet, "18.5"}, {kPlates, "0", kInWords}}, {103}},

    // transfer-files.md: failures that stand as the catalogue has them
    {kTransferFiles, "of size 14 ends with `101 - Syntax errorSubscript out of range` when it comes to the price",
     kLiquidExample, {{kSize, "14"}},
     {{"ERROR 101", "101 - Syntax errorSubscript out of range"}, {kDesignation, "14KK-20/1/1", kInWords}}, {101, 102}},

    // host-maintainers.md: the run and the transfer files
    {kHostMaintainers, "(34.999 °C leaving from 34.9985 °C)",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "34.9985"}, {kSubcooled, "34.999"}}),
     {{kPlateInlet, "34.9985"}, {kPlateOutlet, "34.999"}}, {105}},
    {kHostMaintainers, "(the answer carries `Medium_no` 0, as the contract as written has it)",
     kLiquidExample, {{kMedium, ""}},
     {{kMedium, "0"}, {kDesignation, "3KK-36/1/1", kInWords}}},
    {kHostMaintainers, "the value is written back as its text, and the answer is whole",
     kLiquidExample, {{"plate_side/Conduct_W_mK", "1E400"}},
     {{"plate_side/Conduct_W_mK", "1E400", kInWords}}, {103, 104}},

    // host-maintainers.md: searches and ratings
    {kHostMaintainers, "designs `3KK-36/2/1` at 39 K;",
     kLiquidExample,
     With(kWaterInThePlates, {{kPlatePasses, "2"}, {kPlateInlet, "81.1"}, {kPlateOutlet, "60.9"}, {kShellInlet, "20.2"},
                              {kShellOutlet, "40.4"}, {kPlateLimit, "100"}, {kShellLimit, "100"}}),
     {{kDesignation, "3KK-36/2/1"}, {kMeanDifference, "39"}}},
    {kHostMaintainers, "`3KK-20/2/1` with the water at 20 °C both ends, and 102 alone;",
     kLiquidExample, With(k1kWAgainst50KgPerSecond, {{kPlatePasses, "2"}}),
     {{kDesignation, "3KK-20/2/1"}, {kShellInlet, "20"}, {kShellOutlet, "20"}}, {102}},
    {kHostMaintainers, "selected, `2KZ-20/5/5` with 102 alone",
     kLiquidExample, With(k1kWAgainst50KgPerSecond, {{kOperation, "1"}, {kCapacity, "5"}, {kShellFlow, "300"}}),
     {{kDesignation, "2KZ-20/5/5"}, {kShellInlet, "20", kInWords}, {kShellOutlet, "20", kInWords}}, {102}},
    {kHostMaintainers,
     "(with the example's limits of 20 kPa neither has a result: `3KK-0/2/1` and `9999-0/0/0` with 103)",
     kLiquidExample, With(k1kWAgainst50KgPerSecondWithLimits, {{kPlatePasses, "2"}}),
     {{kDesignation, "3KK-0/2/1"}, {kPlateLimit, "20"}, {kShellLimit, "20"}}, {103}},
    {kHostMaintainers,
     "(with the example's limits of 20 kPa neither has a result: `3KK-0/2/1` and `9999-0/0/0` with 103)",
     kLiquidExample,
     With(k1kWAgainst50KgPerSecondWithLimits, {{kOperation, "1"}, {kCapacity, "5"}, {kShellFlow, "300"}}),
     {{kDesignation, "9999-0/0/0"}, {kPlateLimit, "20"}, {kShellLimit, "20"}}, {103}},
    {kHostMaintainers, "answers `4TT-324/1/1` at 2.5E-07 K",
     kLiquidExample, With(kEndsOf1E7And5E7K, {{kShellInlet, "19.9999995"}, {kShellOutlet, "29.9999999"}}),
     {{kDesignation, "4TT-324/1/1"}, {kMeanDifference, "2.5E-07"}}, {105}},
    {kHostMaintainers, "answers `4TT-324/1/1` at 2.5E-07 K, and so with the cold water from 19.9999999 to "
     "29.9999995 °C, the ends swapped",
     kLiquidExample, With(kEndsOf1E7And5E7K, {{kShellInlet, "19.9999999"}, {kShellOutlet, "29.9999995"}}),
     {{kDesignation, "4TT-324/1/1"}, {kMeanDifference, "2.5E-07"}, {kShellInlet, "19.9999999"},
      {kShellOutlet, "29.9999995"}}, {105}},
    {kHostMaintainers, "rates 242 kW, the water leaving at 51.01 and 48.99 °C;",
     kLiquidRating, With(kWaterInTwoPlatePassesRated, {{kPlateFlow, "2"}, {kShellFlow, "2"}}),
     {{kCapacity, "242"}, {kPlateOutlet, "51.01"}, {kShellOutlet, "48.99"}}},
    {kHostMaintainers, "it takes 0.4 kg/s of cold water from 20 °C to 70.19 °C",
     kLiquidRating, With(kWaterInTwoPlatePassesRated, {{kPlateFlow, "2"}, {kShellFlow, ""}, {kPlateOutlet, "70"}}),
     {{kShellFlow, ".4"}, {kShellOutlet, "70.19"}}},
    {kHostMaintainers, "the next even whole number (36.5 is rated as 38)",
     kLiquidRating, {{kPlates, "36.5"}},
     {{kPlates, "38"}}},
    {kHostMaintainers, "the counter-flow mean (49.3 K there: `3KK-148/1/1`",
     kLiquidGasExample, kAirHeatingWaterTo90C,
     {{kMeanDifference, "49.3"}, {kDesignation, "3KK-148/1/1"}, {kPlateFlow, ".017", kInWords},
      {kShellFlow, ".055", kInWords}}},
    {kHostMaintainers,
     "which rated at those inlets and the flows the design computed with, 0.0170795 and 0.0550055 kg/s, "
     "carries 5.003 kW;",
     kLiquidGasExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "0.0170795"}, {kPlateOutlet, ""},
      {kPlates, "148"}, {kShellDnInlet, "100"}, {kShellDnOutlet, "100"}, {kShellFlow, "0.0550055"}, {kShellOutlet, ""},
      {kSize, "3"}},
     {{kCapacity, "5.003"}, {kPlateFlow, ".0170795"}, {kShellFlow, ".0550055"}}},
    {kHostMaintainers, "the same with plate type 7 in two passes a side: 103, where 340 plates carry 6.106 kW)",
     kLiquidGasExample, With(kAirHeatingWaterTo90CInTwoPassesRated, {{kPlates, "340"}}),
     {{kCapacity, "6.106"}, {kPlates, "340"}}},
    {kHostMaintainers, "in two passes a side with plate type 7, `3-60/2/2`, which rated so carries 5.035 kW)",
     kLiquidGasExample, kAirHeatingWaterTo90CInTwoPasses,
     {{kMeanDifference, "49.3", kInWords}, {kDesignation, "3-60/2/2"}}},
    {kHostMaintainers, "in two passes a side with plate type 7, `3-60/2/2`, which rated so carries 5.035 kW)",
     kLiquidGasExample, With(kAirHeatingWaterTo90CInTwoPassesRated, {{kPlates, "60"}}),
     {{kCapacity, "5.035"}, {kDesignation, "3-60/2/2"}}},
    {kHostMaintainers, "| Liquid/gas rating without `Number_of_plates` | rates 1E+35 plates | no result (103) |",
     kLiquidGasRating, {{kPlates, ""}},
     {}, {103}},
    {kHostMaintainers, "refused (104) beyond the size's plate limit, as every rating is",
     kLiquidGasRating, {{kPlates, "552"}},
     {}, {103, 104}},
    {kHostMaintainers, "| Liquid/gas duty of size 9 or 14 |",
     kLiquidGasExample, {{kSize, "14"}},
     {}, {103}},
    {kHostMaintainers, "(size 14 with the shell outlet 2 K below the hot inlet: `14KK-20/1/1` with 101, 102 and 105)",
     kLiquidExample, {{kShellOutlet, "78"}, {kSize, "14"}},
     {{kDesignation, "14KK-20/1/1"}, {"ERROR 101", "101 - Syntax errorSubscript out of range", kInWords}},
      {101, 102, 105}},
    {kHostMaintainers,
     "ammonia condensing at −49.97 °C, `T_subcooled_condenser_C` −50, where 0.1 K below would be −50.07 "
     "°C",
     kCondenserRating, {{kCapacity, "305"}, {kPlateInlet, "-60"}, {kPlateOutlet, "-55"}, {kSubcooled, "-50"},
      {kVapourIn, ""}},
     {{kCondTemp, "-49.97"}, {kSubcooled, "-50"}}, {102}},
    {kHostMaintainers, "(`3KK-144/3/1`, `5KK-44/2/1`, `4KK-72/4/1`;",
     kCondenserExample, {{kPlateLimit, ""}, {kPlatePasses, "3"}, {kSize, "3"}},
     {{kDesignation, "3KK-144/3/1"}}},
    {kHostMaintainers, "(`3KK-144/3/1`, `5KK-44/2/1`, `4KK-72/4/1`;",
     kCondenserExample, {{kPlateLimit, ""}, {kPlatePasses, "2"}, {kSize, "5"}},
     {{kDesignation, "5KK-44/2/1"}}},
    {kHostMaintainers, "(`3KK-144/3/1`, `5KK-44/2/1`, `4KK-72/4/1`;",
     kCondenserExample, {{kPlateLimit, ""}, {kPlatePasses, "4"}, {kSize, "4"}},
     {{kDesignation, "4KK-72/4/1"}}},
    {kHostMaintainers, "under 100 kPa at size 4 in three passes `4KK-258/3/1`",
     kCondenserExample, {{kPlateLimit, "100"}, {kPlatePasses, "3"}},
     {{kDesignation, "4KK-258/3/1"}}},
    {kHostMaintainers, "(`3KK-144/3/1` at 449 kPa, as its rating states)",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, ""}},
     {{kDesignation, "3KK-144/3/1"}, {kPlateDrop, "449"}}},
    {kHostMaintainers, "(`3KK-144/3/1` at 449 kPa, as its rating states)",
     kCondenserRating, {{kPlatePasses, "3"}, {kPlates, "144"}, {kSize, "3"}},
     {{kDesignation, "3KK-144/3/1"}, {kPlateDrop, "449"}}},
    {kHostMaintainers, "(1000 kW of the same water through the same unit, the vapour entering at 70 °C and the liquid "
     "leaving at 33 °C: 52.06 °C)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "1000"}}),
     {{kCondTemp, "52.06"}, {kVapourIn, "70"}, {kSubcooled, "33"}}, {102}},
    {kHostMaintainers, "no result (103: the same water for 10, 20, 100 or 400 kW)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "10"}}),
     {{kCapacity, "10"}}, {103}},
    {kHostMaintainers, "no result (103: the same water for 10, 20, 100 or 400 kW)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "20"}}),
     {{kCapacity, "20"}}, {103}},
    {kHostMaintainers, "no result (103: the same water for 10, 20, 100 or 400 kW)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "100"}}),
     {{kCapacity, "100"}}, {103}},
    {kHostMaintainers, "no result (103: the same water for 10, 20, 100 or 400 kW)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "400"}}),
     {{kCapacity, "400"}}, {103}},
    {kHostMaintainers, "the same rating 50 kW with the water leaving at 44.73 °C",
     kCondenserExample, kR134aAt45CThrough4KK70,
     {{kCapacity, "50"}, {kPlateOutlet, "44.73"}, {kVapourIn, "45", kInWords}}, {105}},
    {kHostMaintainers, "the design `4KK-102/1/1`",
     kCondenserExample, kR134aAt45CDesign,
     {{kDesignation, "4KK-102/1/1"}, {kVapourIn, "45", kInWords}}, {105}},
    {kHostMaintainers, "(the condenser example with R404A, `Medium_no` 6, condensing at 45 °C, the liquid at 43 °C: 66 "
     "plates with the vapour at 45 °C, 68 at 50 °C, 66 at 55 °C, 64 at 65 °C)",
     kCondenserExample, R404AAt45CFrom("45"),
     {{kPlates, "66"}, {kVapourIn, "45"}, {kSubcooled, "43"}}},
    {kHostMaintainers, "(the condenser example with R404A, `Medium_no` 6, condensing at 45 °C, the liquid at 43 °C: 66 "
     "plates with the vapour at 45 °C, 68 at 50 °C, 66 at 55 °C, 64 at 65 °C)",
     kCondenserExample, R404AAt45CFrom("50"),
     {{kPlates, "68"}, {kVapourIn, "50"}}},
    {kHostMaintainers, "(the condenser example with R404A, `Medium_no` 6, condensing at 45 °C, the liquid at 43 °C: 66 "
     "plates with the vapour at 45 °C, 68 at 50 °C, 66 at 55 °C, 64 at 65 °C)",
     kCondenserExample, R404AAt45CFrom("55"),
     {{kPlates, "66"}, {kVapourIn, "55"}}},
    {kHostMaintainers, "(the condenser example with R404A, `Medium_no` 6, condensing at 45 °C, the liquid at 43 °C: 66 "
     "plates with the vapour at 45 °C, 68 at 50 °C, 66 at 55 °C, 64 at 65 °C)",
     kCondenserExample, R404AAt45CFrom("65"),
     {{kPlates, "64"}, {kVapourIn, "65"}}},
    {kHostMaintainers, "Steam condensing at 300 °C for 2000 kW against water 240 → 280 °C, the liquid leaving at "
     "295 °C (the condenser example otherwise): 216 plates with saturated steam, 218 with the vapour at 300.05 °C, "
     "232 at 305 °C, 244 at 320 °C (K 1559 W/(m²·K) at 216 plates, 1336 at 244);",
     kCondenserExample, SteamAt300CFrom("300"),
     {{kCapacity, "2000"}, {kPlateInlet, "240"}, {kPlateOutlet, "280"}, {kCondTemp, "300"}, {kSubcooled, "295"},
      {kPlates, "216"}, {kKValue, "1559"}}},
    {kHostMaintainers, "Steam condensing at 300 °C for 2000 kW against water 240 → 280 °C, the liquid leaving at "
     "295 °C (the condenser example otherwise): 216 plates with saturated steam, 218 with the vapour at 300.05 °C, "
     "232 at 305 °C, 244 at 320 °C (K 1559 W/(m²·K) at 216 plates, 1336 at 244);",
     kCondenserExample, SteamAt300CFrom("300.05"),
     {{kPlates, "218"}, {kVapourIn, "300.05"}}},
    {kHostMaintainers, "Steam condensing at 300 °C for 2000 kW against water 240 → 280 °C, the liquid leaving at "
     "295 °C (the condenser example otherwise): 216 plates with saturated steam, 218 with the vapour at 300.05 °C, "
     "232 at 305 °C, 244 at 320 °C (K 1559 W/(m²·K) at 216 plates, 1336 at 244);",
     kCondenserExample, SteamAt300CFrom("305"),
     {{kPlates, "232"}, {kVapourIn, "305"}}},
    {kHostMaintainers, "Steam condensing at 300 °C for 2000 kW against water 240 → 280 °C, the liquid leaving at "
     "295 °C (the condenser example otherwise): 216 plates with saturated steam, 218 with the vapour at 300.05 °C, "
     "232 at 305 °C, 244 at 320 °C (K 1559 W/(m²·K) at 216 plates, 1336 at 244);",
     kCondenserExample, SteamAt300CFrom("320"),
     {{kPlates, "244"}, {kVapourIn, "320"}, {kKValue, "1336"}}},
    {kHostMaintainers, "the saturated steam's 4KK-216/1/1 rated from 11.96 kg/s of that water entering at 240 °C "
     "carries 2000 kW with saturated steam, 1961 kW at 305 °C, 1930 kW at 320 °C",
     kCondenserExample, SteamAt300CThrough4KK216From("300"),
     {{kDesignation, "4KK-216/1/1"}, {kPlateFlow, "11.96"}, {kPlateInlet, "240"}, {kCapacity, "2000"}}},
    {kHostMaintainers, "the saturated steam's 4KK-216/1/1 rated from 11.96 kg/s of that water entering at 240 °C "
     "carries 2000 kW with saturated steam, 1961 kW at 305 °C, 1930 kW at 320 °C",
     kCondenserExample, SteamAt300CThrough4KK216From("305"),
     {{kCapacity, "1961"}, {kVapourIn, "305"}}},
    {kHostMaintainers, "the saturated steam's 4KK-216/1/1 rated from 11.96 kg/s of that water entering at 240 °C "
     "carries 2000 kW with saturated steam, 1961 kW at 305 °C, 1930 kW at 320 °C",
     kCondenserExample, SteamAt300CThrough4KK216From("320"),
     {{kCapacity, "1930"}, {kVapourIn, "320"}}},
    {kHostMaintainers, "(the liquid/gas example at size 7 without its pressure-drop limits, the gas cooling from 400 "
     "to 150 °C against 0.05 kg/s of water from 20 °C: 35 kW `7KK-220/1/1`, 40 kW no result, 103, 50 kW "
     "`7KK-178/1/1`;",
     kLiquidGasExample, GasFrom400CAt("35"),
     {{kShellInlet, "400"}, {kShellOutlet, "150"}, {kPlateFlow, ".05"}, {kPlateInlet, "20"}, {kCapacity, "35"},
      {kDesignation, "7KK-220/1/1"}}},
    {kHostMaintainers, "(the liquid/gas example at size 7 without its pressure-drop limits, the gas cooling from 400 "
     "to 150 °C against 0.05 kg/s of water from 20 °C: 35 kW `7KK-220/1/1`, 40 kW no result, 103, 50 kW "
     "`7KK-178/1/1`;",
     kLiquidGasExample, GasFrom400CAt("40"),
     {{kCapacity, "40"}}, {103}},
    {kHostMaintainers, "(the liquid/gas example at size 7 without its pressure-drop limits, the gas cooling from 400 "
     "to 150 °C against 0.05 kg/s of water from 20 °C: 35 kW `7KK-220/1/1`, 40 kW no result, 103, 50 kW "
     "`7KK-178/1/1`;",
     kLiquidGasExample, GasFrom400CAt("50"),
     {{kCapacity, "50"}, {kDesignation, "7KK-178/1/1"}}},
    {kHostMaintainers, "the 35 kW unit, rated at the 40 kW design's inlets and flows, 0.1584 kg/s of gas, carries "
     "44.817 kW)",
     kLiquidGasExample, With(GasFrom400CAt(""), {{kOperation, "2"}, {kPlates, "220"}, {kShellOutlet, ""},
                                                 {kShellFlow, "0.1584"}}),
     {{kShellFlow, ".1584"}, {kCapacity, "44.817"}}},
    {kHostMaintainers, "water condenses up to 314.48 °C (100 kg/s of saturated steam at 300 °C give up 140463 kW)",
     kCondenserExample, SaturatedSteamAt("300"),
     {{kCapacity, "140463"}, {kShellFlow, "100"}, {kCondTemp, "300"}}, {103}},
    {kHostMaintainers, "water condenses up to 314.48 °C (100 kg/s of saturated steam at 300 °C give up 140463 kW)",
     kCondenserExample, SaturatedSteamAt("314.48"),
     {{kCondTemp, "314.48"}}, {103}},
    {kHostMaintainers, "a condensing temperature above one row step beyond the last row is refused (104)",
     kCondenserExample, SaturatedSteamAt("314.49"),
     {{kCondTemp, "314.49", kInWords}}, {103, 104}},
    {kHostMaintainers, "the vapour inlet itself, a vapour at the condensing temperature being saturated: the same unit "
     "condenses at 35.24 °C",
     kCondenserRating, {{kVapourIn, "35.3"}},
     {{kCondTemp, "35.24"}, {kVapourIn, "35.3", kInWords}}},
    {kHostMaintainers, "rated at that temperature, as its neighbour: −50 °C and 80 °C at the pinch (105), as with the "
     "plate outlet at −49.899 and 79.899 °C",
     kEvaporatorRating, With(kOneTemperatureRating, {{kPlateInlet, "-44.9"}, {kPlateOutlet, "-49.9"},
                                                    {kEvapTemp, ""}}),
     {{kEvapTemp, "-50", "−50"}}, {105}},
    {kHostMaintainers, "rated at that temperature, as its neighbour: −50 °C and 80 °C at the pinch (105), as with the "
     "plate outlet at −49.899 and 79.899 °C",
     kEvaporatorRating, With(kOneTemperatureRating, {{kPlateInlet, "-44.9"}, {kPlateOutlet, "-49.899"},
                                                    {kEvapTemp, ""}}),
     {{kEvapTemp, "-50", "−50"}, {kPlateOutlet, "-49.899", "−49.899"}}, {105}},
    {kHostMaintainers, "rated at that temperature, as its neighbour: −50 °C and 80 °C at the pinch (105), as with the "
     "plate outlet at −49.899 and 79.899 °C",
     kCondenserRating, With(kOneTemperatureRating, {{kPlateInlet, "74.9"}, {kPlateOutlet, "79.9"},
                                                   {kVapourIn, ""}, {kSubcooled, ""}}),
     {{kCondTemp, "80"}}, {105}},
    {kHostMaintainers, "rated at that temperature, as its neighbour: −50 °C and 80 °C at the pinch (105), as with the "
     "plate outlet at −49.899 and 79.899 °C",
     kCondenserRating, With(kOneTemperatureRating, {{kPlateInlet, "74.9"}, {kPlateOutlet, "79.899"},
                                                   {kVapourIn, ""}, {kSubcooled, ""}}),
     {{kCondTemp, "80"}, {kPlateOutlet, "79.899"}}, {105}},
    {kHostMaintainers, "`4KK-38/1/1` designed, as with the vapour entering at 100 °C, and `3KK-134/1/1` selected",
     kCondenserExample, kSaturatedSteamAt93C,
     {{kDesignation, "4KK-38/1/1"}, {kVapourIn, "93", kInWords}}, {102}},
    {kHostMaintainers, "`4KK-38/1/1` designed, as with the vapour entering at 100 °C, and `3KK-134/1/1` selected",
     kCondenserExample, With(kSaturatedSteamAt93C, {{kVapourIn, "100"}}),
     {{kDesignation, "4KK-38/1/1"}, {kVapourIn, "100"}}, {102}},
    {kHostMaintainers, "`4KK-38/1/1` designed, as with the vapour entering at 100 °C, and `3KK-134/1/1` selected",
     kCondenserExample, With(kSaturatedSteamAt93C, {{kOperation, "1"}}),
     {{kDesignation, "3KK-134/1/1"}}},
    {kHostMaintainers, "the unit designed rates 306 kW from the water entering at 73 °C at the design's flow, "
     "and carries the 300 kW at the design's water temperatures condensing at 92.6 °C",
     kCondenserExample,
     With(kSaturatedSteamThrough4KK38, {{kCapacity, ""}, {kPlateOutlet, ""}, {kPlateFlow, "7.18"}}),
     {{kCapacity, "306"}, {kPlateInlet, "73"}}, {102}},
    {kHostMaintainers, "the unit designed rates 306 kW from the water entering at 73 °C at the design's flow, "
     "and carries the 300 kW at the design's water temperatures condensing at 92.6 °C",
     kCondenserExample, With(kSaturatedSteamThrough4KK38, {{kCondTemp, ""}}),
     {{kCapacity, "300"}, {kCondTemp, "92.6"}}, {102}},
    {kHostMaintainers,
     "| Condenser automatic selection that finds nothing | designs once more at size 9999 and ends with "
     "`101 - Syntax errorType mismatch` | no further design; 103 |",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kSize, "9999", kInWords}}, {103}},
    {kHostMaintainers, "(0.16 kg/s in the example, 0.18 kg/s with 35 °C)",
     kEvaporatorExample, {{kCondTemp, ""}},
     {{kShellFlow, ".16"}}},
    {kHostMaintainers, "(0.16 kg/s in the example, 0.18 kg/s with 35 °C)",
     kEvaporatorExample, {},
     {{kShellFlow, ".18"}}},
    {kHostMaintainers, "(`3TT-108/2/1` with DN 25 in and DN 250 out, 107 plates minimum and 5091",
     kEvaporatorExample, {{kCapacity, "100"}, {kOperation, "3"}, {kPlatePasses, "1"}, {kPlateType, "1"},
      {kShellDnOutlet, "250"}, {kSize, "4"}},
     {{kDesignation, "3TT-108/2/1"}, {kShellDnInlet, "25"}, {kShellDnOutlet, "250"}, {kMinPlates, "107"},
      {kListPrice, "5091"}}},
    {kHostMaintainers, "as a design of 3TT with two plate passes gives with `DN_inlet` 25 given beside that nozzle",
     kEvaporatorExample, With(kEvaporator3TT108, {{kShellDnInlet, "25"}}),
     {{kDesignation, "3TT-108/2/1", kInWords}, {kShellDnInlet, "25"}, {kShellDnOutlet, "250", kInWords},
      {kMinPlates, "107", kInWords}, {kListPrice, "5091", kInWords}}},
    {kHostMaintainers, "left to choose its inlet by velocity, the design takes DN 32 and states 5100)",
     kEvaporatorExample, kEvaporator3TT108,
     {{kShellDnInlet, "32"}, {kListPrice, "5100"}, {kDesignation, "3TT-108/2/1", kInWords}}},
    {kHostMaintainers, "(`2KK-118/1/1`; DN 700 at size 9 as DN 600)",
     kLiquidExample, {{kShellDnInlet, "150"}, {kShellLimit, "4"}, {kSize, "2"}},
     {{kDesignation, "2KK-118/1/1"}, {kShellDnInlet, "100", kInWords}}},
    {kHostMaintainers, "(`2KK-118/1/1`; DN 700 at size 9 as DN 600)",
     kLiquidExample, {{kShellDnInlet, "100"}, {kShellLimit, "4"}, {kSize, "2"}},
     {{kDesignation, "2KK-118/1/1"}}},
    {kHostMaintainers, "(`2KK-118/1/1`; DN 700 at size 9 as DN 600)",
     kLiquidExample, {{kPlateType, "3"}, {kShellDnInlet, "700"}, {kSize, "9"}},
     {{kShellDnInlet, "600"}, {kDesignation, "9KZ-20/1/1", kInWords}, {kListPrice, "27737", kInWords}}, {102}},
    {kHostMaintainers, "(`2KK-118/1/1`; DN 700 at size 9 as DN 600)",
     kLiquidExample, {{kPlateType, "3"}, {kShellDnInlet, "600"}, {kSize, "9"}},
     {{kShellDnInlet, "600"}, {kDesignation, "9KZ-20/1/1", kInWords}, {kListPrice, "27737", kInWords}}, {102}},
    {kHostMaintainers, "the condenser `4KK-70/1/1` (547 of size 4's 550 plates)",
     kCondenserExample, {{kInlets, "20"}, {kOperation, "1"}},
     {{kDesignation, "4KK-70/1/1"}, {kMinPlates, "547"}}, {102}},
    {kHostMaintainers, "the condenser `4KK-70/1/1` (547 of size 4's 550 plates)",
     kCondenserExample, {{kInlets, "20"}, {kOperation, "3"}},
     {{kDesignation, "4KK-70/1/1"}, {kMinPlates, "547"}}, {102}},
    {kHostMaintainers, "the liquid/liquid `3TT-20/1/1`;",
     kLiquidExample, {{kInlets, "3"}, {kOperation, "1"}, {kShellDnInlet, "100"}},
     {{kDesignation, "3TT-20/1/1"}}, {102}},
    {kHostMaintainers,
     "the evaporator example with 20 vapour outlets `4TT-550/1/1`, whose nozzles need all of size 4's "
     "550 plates",
     kEvaporatorExample, {{kOperation, "1"}, {kOutlets, "20"}},
     {{kDesignation, "4TT-550/1/1"}, {kMinPlates, "550"}}},
    {kHostMaintainers, "6 MW of water condensing at 60 °C, which sizes 2 to 9 cannot carry, has no result (103)",
     kCondenserExample, With(kSixMegawattsOfWater, {{kOperation, "1"}}),
     {}, {103}},
    {kHostMaintainers, "(`3KK-176/1/1` with DN 50)",
     kCondenserExample, {{kOperation, "1"}},
     {{kDesignation, "3KK-176/1/1"}, {"plate_side/DN_inlet", "50"}}},
    {kHostMaintainers, "(the liquid/liquid example with Operation 1 and type 5: `2KZ-124/1/1`, as with type 1)",
     kLiquidExample, {{kOperation, "1"}, {kPlateType, "5"}},
     {{kDesignation, "2KZ-124/1/1"}}},
    {kHostMaintainers, "(the liquid/liquid example with Operation 1 and type 5: `2KZ-124/1/1`, as with type 1)",
     kLiquidExample, {{kOperation, "1"}},
     {{kDesignation, "2KZ-124/1/1"}}},

    // host-maintainers.md: ratings
    {kHostMaintainers, "the capacity is what both streams carry (5 kW, K 430)",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "0.02"}, {kPlateOutlet, ""}, {kShellFlow, "3"}, {kShellOutlet, ""}},
     {{kCapacity, "5"}, {kKValue, "430"}}, {105}},
    {kHostMaintainers, "(13 kW, the cold outlet all but at the hot inlet, the hot outlet 79 °C)",
     kLiquidRating, {{kPlates, "100"}, {kShellFlow, "0.05"}},
     {{kCapacity, "13"}, {kShellOutlet, "80", kInWords}, {kPlateOutlet, "79"}}, {105}},
    {kHostMaintainers,
     "(the stored rating's 3KK-36/1/1 at 2.98 and 2.99 kg/s with inlets 0.1 K apart, 80 and 79.9 °C: "
     "0.61 kW)",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kPlateOutlet, ""}, {kShellFlow, "2.99"},
      {kShellInlet, "79.9"}, {kShellOutlet, ""}},
     {{kCapacity, ".61"}, {kDesignation, "3KK-36/1/1"}, {kPlateFlow, "2.98"}, {kShellFlow, "2.99"},
      {kPlateInlet, "80"}, {kShellInlet, "79.9"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kCondenserRating, kCapacityAt35C,
     {{kCapacity, "302"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "9.5"}, {kPlateOutlet, ""}},
     {{kCapacity, "174"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kCondenserRating, With(kCapacityAt35C, {{kCapacity, "100"}}),
     {{kCapacity, "302"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kEvaporatorRating, {{kCapacity, "100"}, {kPlateFlow, "9.5"}, {kPlateOutlet, ""}},
     {{kCapacity, "174"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kCondenserRating, With(kCapacityAt35C, {{kCapacity, "300"}}),
     {{kCapacity, "302"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kEvaporatorRating, {{kCapacity, "300"}, {kPlateFlow, "9.5"}, {kPlateOutlet, ""}},
     {{kCapacity, "174"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kCondenserRating, With(kCapacityAt35C, {{kCapacity, "1000"}}),
     {{kCapacity, "302"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kEvaporatorRating, {{kCapacity, "1000"}, {kPlateFlow, "9.5"}, {kPlateOutlet, ""}},
     {{kCapacity, "174"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kCondenserRating, With(kCapacityAt35C, {{kPlateOutlet, "31"}, {kShellFlow, "0.5"}}),
     {{kCapacity, "302"}}},
    {kHostMaintainers, "302 kW and 174 kW whatever capacity, outlet or refrigerant flow is left in",
     kEvaporatorRating, {{kPlateFlow, "9.5"}, {kPlateOutlet, "5"}, {kShellFlow, "0.5"}},
     {{kCapacity, "174"}}},
    {kHostMaintainers, "an inlet at or beyond the saturation temperature is refused (104)",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "35"}, {kSubcooled, ""}}),
     {}, {103, 104}},
    {kHostMaintainers, "an inlet at or beyond the saturation temperature is refused (104)",
     kEvaporatorRating, {{kCapacity, ""}, {kPlateFlow, "9.5"}, {kPlateInlet, "2"}, {kPlateOutlet, ""}},
     {}, {103, 104}},
    {kHostMaintainers,
     "(4KK-70, 14.35 kg/s leaving at 29.76 °C, condensing at 35 °C, the liquid leaving at 28 °C: 286 kW "
     "from 25 °C)",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, ""}, {kPlateOutlet, "29.76"}, {kSubcooled, "28"}}),
     {{kCapacity, "286"}, {kPlateInlet, "25"}}},
    {kHostMaintainers,
     "(propane vapour at 90 °C condensing at 85.85 °C through 4KK-152/1/1, 2 kg/s of water leaving at "
     "85.8 °C, the liquid at 81 °C: none",
     kCondenserRating, With(kPropaneAt85_85C, {{kSubcooled, "81"}}),
     {}, {103, 105}},
    {kHostMaintainers, "water evaporating at 359 °C through 4KK-60, 9.5 kg/s leaving at 359.05 °C: 2 kW from 359.1 °C",
     kEvaporatorRating, kWaterEvaporatingAt359C,
     {{kCapacity, "2"}, {kPlateInlet, "359.1"}}},
    {kHostMaintainers, "as the rating from 359.1 °C states)",
     kEvaporatorRating, With(kWaterEvaporatingAt359C, {{kPlateInlet, "359.1"}, {kPlateOutlet, ""}}),
     {{kCapacity, "2", kInWords}, {kPlateOutlet, "359.05", kInWords}}},
    {kHostMaintainers, "0.2 kg/s of water leaving at 34.9 °C: 1.6 kW from 32.99 °C",
     kCondenserRating, PinchOutletOf4KK70("0.2"),
     {{kPlateFlow, ".2", "0.2"}, {kPlateOutlet, "34.9"}, {kCapacity, "1.6"}, {kPlateInlet, "32.99"}}, {105}},
    {kHostMaintainers, "where the rating from 25 °C states 8.3 kW and from 0 °C 29 kW, each leaving at 34.9 °C",
     kCondenserRating, PinchOutletOf4KK70From("0.2", "25"),
     {{kPlateInlet, "25"}, {kCapacity, "8.3"}, {kPlateOutlet, "34.9"}}, {105}},
    {kHostMaintainers, "where the rating from 25 °C states 8.3 kW and from 0 °C 29 kW, each leaving at 34.9 °C",
     kCondenserRating, PinchOutletOf4KK70From("0.2", "0"),
     {{kPlateInlet, "0"}, {kCapacity, "29"}, {kPlateOutlet, "34.9"}}, {105}},
    {kHostMaintainers, "| 174 kW, the water leaving at 7.65 °C |",
     kEvaporatorRating, {},
     {{kCapacity, "174"}, {kPlateOutlet, "7.65"}}},
    {kHostMaintainers, "(the same duty with vapour at 150 °C: 76.02 °C)",
     kCondenserRating, {{kCapacity, "1000"}, {kVapourIn, "150"}},
     {{kCondTemp, "76.02"}, {kVapourIn, "150"}}},
    {kHostMaintainers, "(1000 kW with vapour at 60 °C: 59.87 °C, extra capacity −31 %) | no result (103)",
     kCondenserRating, {{kCapacity, "1000"}, {kVapourIn, "60"}},
     {}, {103}},
    {kHostMaintainers, "(4KK-70 for 10 kW against water from 25 to 30 °C at 0.48 kg/s: 30.1 °C)",
     kCondenserRating, {{kCapacity, "10"}},
     {{kPlateFlow, ".48"}, {kCondTemp, "30.1"}}, {105}},
    {kHostMaintainers, "(water cooled from 20 to 25 °C through 4KK-70 for 20, 100 or 400 kW: no result)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "20"}}),
     {}, {103}},
    {kHostMaintainers, "(water cooled from 20 to 25 °C through 4KK-70 for 20, 100 or 400 kW: no result)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "100"}}),
     {}, {103}},
    {kHostMaintainers, "(water cooled from 20 to 25 °C through 4KK-70 for 20, 100 or 400 kW: no result)",
     kCondenserRating, With(kWaterFrom20To25, {{kCapacity, "400"}}),
     {}, {103}},
    {kHostMaintainers,
     "(the stored 4KK-60 from 12 to 7 °C carries 1565.22 kW only between −38.10 and −38.40 °C: −38.1 °C)",
     kEvaporatorRating, {{kCapacity, "1565.22"}, {kEvapTemp, ""}},
     {{kEvapTemp, "-38.1"}}, {102}},
    {kHostMaintainers, "(the stored evaporator design's 4KK-76/1/1 at 5 kW: 6.9 °C)",
     kEvaporatorRating, {{kCapacity, "5"}, {kEvapTemp, ""}, {kPlates, "76"}},
     {{kDesignation, "4KK-76/1/1"}, {kEvapTemp, "6.9"}}, {105}},
    {kHostMaintainers, "a design at 35 °C with vapour at 190 °C is computed and stated at 135 °C",
     kCondenserExample, {{kVapourIn, "190"}},
     {{kVapourIn, "135"}}},
    {kHostMaintainers, "302 kW whatever outlet is left in",
     kCondenserRating, With(kCapacityAt35C, {{kPlateOutlet, "36"}}),
     {{kCapacity, "302"}}},
    {kHostMaintainers, "302 kW whatever outlet is left in",
     kCondenserRating, With(kCapacityAt35C, {{kPlateOutlet, "60"}}),
     {{kCapacity, "302"}}},
    {kHostMaintainers, "300 kW over 25 → 30 °C accepts 14.30 to 14.41 kg/s",
     kCondenserRating, {{kPlateFlow, "14.30"}},
     {{kPlateFlow, "14.3", "14.30"}}},
    {kHostMaintainers, "300 kW over 25 → 30 °C accepts 14.30 to 14.41 kg/s",
     kCondenserRating, {{kPlateFlow, "14.41"}},
     {{kPlateFlow, "14.41"}}},
    {kHostMaintainers, "300 kW over 25 → 30 °C accepts 14.30 to 14.41 kg/s",
     kCondenserRating, {{kPlateFlow, "14.29"}},
     {}, {103, 104}},
    {kHostMaintainers, "300 kW over 25 → 30 °C accepts 14.30 to 14.41 kg/s",
     kCondenserRating, {{kPlateFlow, "14.42"}},
     {}, {103, 104}},
    {kHostMaintainers, "0.42 kW over 12 → 11.8 °C 0.467 to 0.538 kg/s",
     kEvaporatorRating, With(kEvaporating420W, {{kPlateFlow, "0.467"}}),
     {{kPlateFlow, ".467"}}},
    {kHostMaintainers, "0.42 kW over 12 → 11.8 °C 0.467 to 0.538 kg/s",
     kEvaporatorRating, With(kEvaporating420W, {{kPlateFlow, "0.538"}}),
     {{kPlateFlow, ".538"}}},
    {kHostMaintainers, "0.42 kW over 12 → 11.8 °C 0.467 to 0.538 kg/s",
     kEvaporatorRating, With(kEvaporating420W, {{kPlateFlow, "0.466"}}),
     {}, {103, 104}},
    {kHostMaintainers, "0.42 kW over 12 → 11.8 °C 0.467 to 0.538 kg/s",
     kEvaporatorRating, With(kEvaporating420W, {{kPlateFlow, "0.539"}}),
     {}, {103, 104}},
    {kHostMaintainers, "a flow of 0 beside the duty is refused",
     kCondenserRating, {{kPlateFlow, "0"}},
     {}, {103, 104}},
    {kHostMaintainers, "an accepted flow is stated as given (14.38 stays 14.38)",
     kCondenserRating, {{kPlateFlow, "14.38"}},
     {{kPlateFlow, "14.38"}}},
    {kHostMaintainers, "(7.97 kg/s for 1000 kW and water 25 → 55 °C;",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateOutlet, "55"}, {kPlates, "100"}, {kSize, "7"}},
     {{kPlateFlow, "7.97"}}},
    {kHostMaintainers, "a capacity rating's 444 kW, 25 → 26.48 °C at 71.75 kg/s)",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "71.75"}}),
     {{kCapacity, "444"}, {kPlateOutlet, "26.48"}}},
    {kHostMaintainers, "a capacity rating's 444 kW, 25 → 26.48 °C at 71.75 kg/s)",
     kCondenserRating, {{kCapacity, "444"}, {kPlateFlow, "71.75"}, {kPlateOutlet, "26.48"}},
     {{kPlateFlow, "71.75"}, {kCondTemp, "34.99", kInWords}}},
    {kHostMaintainers, "(7.97 kg/s for the same duty through 4KK-70, which given back is accepted)",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateOutlet, "55"}},
     {{kPlateFlow, "7.97"}}, {103}},
    {kHostMaintainers, "(7.97 kg/s for the same duty through 4KK-70, which given back is accepted)",
     kCondenserRating, {{kCapacity, "1000"}, {kPlateFlow, "7.97"}, {kPlateOutlet, "55"}},
     {{kPlateFlow, "7.97"}}, {103}},
    {kHostMaintainers, "rounded once: `.46` kW;",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "2"}, {kPlateOutlet, ""}, {kPlates, "50"},
      {kShellFlow, "2"}, {kShellInlet, "79.9"}, {kShellOutlet, ""}},
     {{kCapacity, ".46"}}},
    {kHostMaintainers, "`.25` kW and `.003` kg/s;",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "0.001"}, {kPlateOutlet, "20"}, {kPlates, "50"},
      {kShellFlow, ""}},
     {{kCapacity, ".25"}, {kShellFlow, ".003"}}, {105}},
    {kHostMaintainers, "K `.33`;",
     kLiquidGasRating, {{kShellFlow, "0.001"}},
     {{kKValue, ".33"}}, {105}},
    {kHostMaintainers, "`.00041` and `.0041` kW;",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.00001"}}),
     {{kCapacity, ".00041"}}, {105}},
    {kHostMaintainers, "`.00041` and `.0041` kW;",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.0001"}}),
     {{kCapacity, ".0041"}}, {105}},
    {kHostMaintainers,
     "(`.024` K for 2E−04 kg/s through the stored condenser at 35 °C, where two decimals state `.02`)",
     kCondenserRating, With(kCapacityAt35C, {{kPlateFlow, "0.0002"}}),
     {{kMeanDifference, ".024"}}, {105}},
    {kHostMaintainers, "| refines the crossing (50.507 kW, air out 59.09 °C) |",
     kLiquidGasRating, {},
     {{kCapacity, "50.507"}, {kShellOutlet, "59.09"}}},

    // host-maintainers.md: given values
    {kHostMaintainers, "(100 kg/s stays 100;",
     kEvaporatorExample, {{kPlateFlow, "100"}, {kPlateInlet, ""}, {kPlateLimit, ""}},
     {{kPlateFlow, "100"}}},
    {kHostMaintainers, "100000 kg/s of water warms by 0.0007 K and the answer states 25 → 25 °C",
     kCondenserExample, {{kPlateFlow, "100000"}, {kPlateLimit, ""}, {kPlateOutlet, ""}},
     {{kPlateInlet, "25"}, {kPlateOutlet, "25"}}},
    {kHostMaintainers, "the same stream given back is taken at that change",
     kCondenserExample, {{kPlateFlow, "100000"}, {kPlateLimit, ""}, {kPlateOutlet, "25"}},
     {{kPlateOutlet, "25", kInWords}, {kDesignation, "4KK-46/1/1", kInWords}}},
    {kHostMaintainers, "(the liquid/liquid example with a shell flow of 3.002 kg/s states a plate flow of 2.99 kg/s;",
     kLiquidExample, {{kShellFlow, "3.002"}},
     {{kShellFlow, "3.002"}, {kPlateFlow, "2.99"}}},
    {kHostMaintainers, "the condenser example at 13 kW beside 0.597 kg/s of water states `.01` kg/s of ammonia)",
     kCondenserExample, {{kCapacity, "13"}, {kPlateFlow, "0.597"}},
     {{kCapacity, "13"}, {kPlateFlow, ".597"}, {kShellFlow, ".01"}}, {102}},
    {kHostMaintainers, "(`.0051` kg/s, 1.5 kW as `1.5`, 41.2 W as `.041`)",
     kCondenserExample, {{kCapacity, ""}, {kShellFlow, "0.0051"}},
     {{kShellFlow, ".0051"}}, {102}},
    {kHostMaintainers, "(`.0051` kg/s, 1.5 kW as `1.5`, 41.2 W as `.041`)",
     kLiquidExample, {{kCapacity, ""}, {kPlateFlow, "0.000491563"}, {kPlateLimit, kNoDrop}, {kShellFlow, "0.000492"}},
     {{kCapacity, ".041"}}, {103}},
    {kHostMaintainers, "(a condenser design at size 14 whose vapour needs DN 1000; an evaporator rating there)",
     kCondenserExample, With(kSixMegawattsOfWater, {{kSize, "14"}}),
     {}, {103}},

    // host-maintainers.md: answers without a result
    {kHostMaintainers, "left out (5E+34 written back as given)",
     kCondenserExample, {{kCapacity, "5E+34"}, {kPlateFlow, ""}},
     {{kCapacity, "5E+34"}}, {103, 104}},
    {kHostMaintainers, "written back as 1E+35, as every other value of 1E+34 or more is",
     "tests/e2e/golden/condenser-design-zero-duty", {{kPlatePasses, "1E+35"}},
     {{kPlatePasses, "1E+35"}}, {103, 104}},
    {kHostMaintainers, "(the density beyond a double is refused: 104)",
     kLiquidExample, {{"shell_side/Density_kg_m3", "1E+400"}},
     {{kCapacity, "250", kInWords}}, {103, 104}},
    {kHostMaintainers, "the condenser's `9999-0/0/1`,",
     kCondenserExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "9999-0/0/1"}, {kPlateType, "1", kInWords}}, {103}},
    {kHostMaintainers, "the evaporator's with its given plate passes (`9999-0/1/1`)",
     kEvaporatorExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "9999-0/1/1"}, {kPlateType, "1", kInWords}}, {103}},
    {kHostMaintainers, "the liquid/liquid duty's `9999-0/0/0`",
     kLiquidExample, {{kOperation, "1"}, {kPlateLimit, kNoDrop}},
     {{kDesignation, "9999-0/0/0"}, {kPlateType, "1", kInWords}}, {103}},

    // host-maintainers.md: inputs refused with error 104
    {kHostMaintainers, "a refused condenser selection states its given size",
     "tests/e2e/golden/condenser-selection-zero-duty", {},
     {{kSize, "4", kInWords}}, {103, 104}},
    {kHostMaintainers, "an evaporating temperature of −300 °C in a liquid/liquid design does not refuse it",
     kLiquidExample, {{kEvapTemp, "-300"}},
     {{kDesignation, "3KK-36/1/1", kInWords}}},
    {kHostMaintainers, "while a condensing temperature of −274 °C that a rating clears and solves for is not tested",
     kCondenserRating, {{kCondTemp, "-274"}},
     {{kCondTemp, "34.81", kInWords}, {kSubcooled, "34.71", kInWords}}},
    {kHostMaintainers, "so 1E9 passes are refused at once",
     kLiquidExample, {{kPlatePasses, "1E9"}},
     {}, {103, 104}},
    {kHostMaintainers,
     "a liquid/liquid rating of inlets 0.1 K apart, which the contract as written steps into the hot "
     "side warming from 80 to 80.5 °C, finds its 0.61 kW",
     kLiquidRating, {{kCapacity, ""}, {kPlateFlow, "2.98"}, {kPlateOutlet, ""}, {kShellFlow, "2.99"},
      {kShellInlet, "79.9"}, {kShellOutlet, ""}},
     {{kCapacity, ".61"}}},
    {kHostMaintainers,
     "the evaporator rated for its evaporating temperature at 1E−300 kW (4.8E−302 kg/s of water, whose "
     "drops come out as 0) has no result (103)",
     kEvaporatorRating, {{kCapacity, "1E-300"}, {kEvapTemp, ""}},
     {{kPlateFlow, "4.8E-302"}}, {103}},
    {kHostMaintainers, "a design or rating whose results would (a duty of 1E−300 kW",
     kCondenserExample, {{kCapacity, "1E-300"}},
     {}, {103}},
    {kHostMaintainers,
     "a water design condensing at 30 °C, a water capacity rating at 45.5 °C, a propane design at −100 "
     "°C",
     kCondenserExample, With(kWaterFrom20To25, {{kCondTemp, "30"}, {kSubcooled, "29"}, {kVapourIn, "40"}}),
     {}, {103, 104}},
    {kHostMaintainers,
     "a water design condensing at 30 °C, a water capacity rating at 45.5 °C, a propane design at −100 "
     "°C",
     kCondenserRating, With(kCapacityAt35C, {{kCondTemp, "45.5"}, {kMedium, "4"}, {kPlateInlet, "20"},
      {kSubcooled, "40"}, {kVapourIn, "60"}}),
     {}, {103, 104}},
    {kHostMaintainers,
     "a water design condensing at 30 °C, a water capacity rating at 45.5 °C, a propane design at −100 "
     "°C",
     kCondenserExample, {{kCondTemp, "-100"}, {kMedium, "7"}, {kPlateInlet, "-110"}, {kPlateOutlet, "-105"},
      {kSubcooled, "-101"}, {kVapourIn, "-90"}},
     {}, {103, 104}},
    {kHostMaintainers, "(700 plates of size 2, which carries 130)",
     kCondenserRating, {{kPlateType, "3"}, {kPlates, "700"}, {kSize, "2"}},
     {}, {103, 104}},
    {kHostMaintainers, "(700 plates of size 2, which carries 130)",
     kEvaporatorRating, {{kPlateType, "3"}, {kPlates, "700"}, {kSize, "2"}},
     {}, {103, 104}},
    {kHostMaintainers, "a liquid/gas count one beyond the limit (551 of size 4, rated as 552) while 552 given has no "
     "result",
     kLiquidGasRating, {{kPlates, "551"}},
     {}, {103, 104}},
    {kHostMaintainers,
     "(550 plates of size 4 in three passes rated as 4KK-552/3/1, 340 of size 3 as 3KK-342/3/1 in both "
     "condenser ratings, 130 of size 2 in two passes as 2KZ-132/2/1)",
     kCondenserRating, {{kPlatePasses, "3"}, {kPlates, "550"}},
     {}, {103, 104}},
    {kHostMaintainers,
     "(550 plates of size 4 in three passes rated as 4KK-552/3/1, 340 of size 3 as 3KK-342/3/1 in both "
     "condenser ratings, 130 of size 2 in two passes as 2KZ-132/2/1)",
     kCondenserRating, {{kPlatePasses, "3"}, {kPlates, "340"}, {kSize, "3"}},
     {}, {103, 104}},
    {kHostMaintainers,
     "(550 plates of size 4 in three passes rated as 4KK-552/3/1, 340 of size 3 as 3KK-342/3/1 in both "
     "condenser ratings, 130 of size 2 in two passes as 2KZ-132/2/1)",
     kCondenserRating, With(kCapacityAt35C, {{kPlatePasses, "3"}, {kPlates, "340"}, {kSize, "3"}}),
     {}, {103, 104}},
    {kHostMaintainers,
     "(550 plates of size 4 in three passes rated as 4KK-552/3/1, 340 of size 3 as 3KK-342/3/1 in both "
     "condenser ratings, 130 of size 2 in two passes as 2KZ-132/2/1)",
     kCondenserRating, {{kPlatePasses, "2"}, {kPlateType, "3"}, {kPlates, "130"}, {kSize, "2"}},
     {}, {103, 104}},
    {kHostMaintainers, "(`T_subcooled_condenser_C` 100 with `CondTemp_C` 35:",
     kCondenserExample, {{kSubcooled, "100"}},
     {}, {103, 104}},
    {kHostMaintainers, "a liquid/liquid design with the hot side leaving at 3 °C against cooling water of 20 °C",
     kLiquidExample, {{kPlateOutlet, "3"}},
     {}, {103, 104, 105}},
    {kHostMaintainers, "a condenser condensing at 29 °C against water leaving at 30 °C",
     kCondenserExample, {{kCondTemp, "29"}, {kSubcooled, "27"}},
     {}, {103, 104, 105}},
    {kHostMaintainers, "(the contract as written designs `4KK-86` for vapour at 30 °C condensing at 35 °C)",
     kCondenserExample, {{kVapourIn, "30"}},
     {}, {103, 104}},
    {kHostMaintainers, "condenser and evaporator, Operation 2 without a plate count (10000 or more, or none)",
     kEvaporatorRating, {{kEvapTemp, ""}, {kPlates, ""}},
     {}, {103, 104}},
    {kHostMaintainers, "condenser and evaporator, Operation 2 without a plate count (10000 or more, or none)",
     kCondenserRating, {{kPlates, "10000"}},
     {}, {103, 104}},

    // host-maintainers.md: answers with a result
    {kHostMaintainers, "| the result without 103 |",
     kEvaporatorExample, {{kOperation, "3"}},
     {{kDesignation, "3KK-178/1/1", kInWords}}},
    {kHostMaintainers, "(`3KK-148/2/1` with 2)",
     "tests/e2e/golden/condenser-selection", kR134aAt40C,
     {{kDesignation, "3KK-148/2/1"}, {kPlatePasses, "2"}}},
    {kHostMaintainers,
     "(the 150 kW R22 brine chiller: `3KK-316/2/1` with `End_Plate_No` 2 where the input left it out)",
     "tests/e2e/golden/evaporator-selection-r22-150kw", {},
     {{kDesignation, "3KK-316/2/1"}, {kEndPlate, "2"}}},
    {kHostMaintainers, "(`Plate_type` 3 beside `2KZ-124/1/1`)",
     kLiquidExample, {{kOperation, "1"}, {kPlateType, "5"}},
     {{kDesignation, "2KZ-124/1/1"}, {kPlateType, "3"}}},
    {kHostMaintainers, "a design, a rating and a selection that stays at type 1 write 5 back",
     kLiquidExample, {{kPlateType, "5"}},
     {{kPlateType, "5"}}, {102}},
    {kHostMaintainers, "rounded once (0.95 kg/s)",
     "tests/e2e/golden/evaporator-selection-r22-150kw", {},
     {{kShellFlow, ".95"}}},
    {kHostMaintainers, "(DN 50 and 250, minimum 125 and error 102;",
     kCondenserExample, {{kShellDnOutlet, "250"}},
     {{kShellDnInlet, "50"}, {kShellDnOutlet, "250"}, {kMinPlates, "125"}}, {102}},
    {kHostMaintainers, "`3TT-108/2/1` with DN 32 and 250, minimum 107)",
     kEvaporatorExample, kEvaporator3TT108,
     {{kDesignation, "3TT-108/2/1"}, {kShellDnInlet, "32"}, {kShellDnOutlet, "250"}, {kMinPlates, "107"}}},
    {kHostMaintainers, "(`4KK-32/1/1`, minimum 32)",
     kEvaporatorExample, {{kCapacity, "50"}},
     {{kDesignation, "4KK-32/1/1"}, {kMinPlates, "32"}}},
    {kHostMaintainers, "(`3KK-36/1/1`, minimum 90, 102;",
     kLiquidExample, {{kShellDnOutlet, "150"}},
     {{kDesignation, "3KK-36/1/1"}, {kMinPlates, "90"}}, {102}},
    {kHostMaintainers, "an evaporator rating of 30 plates whose nozzles chosen afterwards need 37: 102)",
     kEvaporatorRating, {{kPlates, "30"}},
     {{kPlates, "30"}, {kMinPlates, "37"}}, {102}},
    {kHostMaintainers,
     "(liquid given to leave at 25.5 °C against cooling water entering at 25 °C: computed and stated at "
     "25.5 °C)",
     kCondenserExample, {{kSubcooled, "25.5"}},
     {{kSubcooled, "25.5"}}},
    {kHostMaintainers, "a liquid leaving exactly at the water inlet has no result",
     kCondenserExample, {{kSubcooled, "25"}},
     {{kSubcooled, "25", kInWords}}, {103}},
    {kHostMaintainers, "(`.014453` for 14.41 kg/s)",
     kCondenserRating, {{kPlateFlow, "14.41"}},
     {{"plate_side/Inlet_nozzle_flow_m3_s", ".014453"}, {kPlateFlow, "14.41"}}},
    {kHostMaintainers, ".000252 and .043235 m³/s for the example's 0.16 kg/s",
     kEvaporatorExample, {},
     {{"shell_side/Inlet_nozzle_flow_m3_s", ".000252"}, {"shell_side/Outlet_nozzle_flow_m3_s", ".043235"}}},
    {kHostMaintainers, "the stated refrigerant flow (0.18 kg/s) also carries the flash gas",
     kEvaporatorExample, {},
     {{kShellFlow, ".18"}}},
    {kHostMaintainers, "| the result without 103 |",
     kEvaporatorExample, {{kOperation, "-1"}},
     {{kDesignation, "3KK-178/1/1", kInWords}, {kOperation, "0", kInWords}}},
    {kHostMaintainers, "| the result without 103 |",
     kEvaporatorExample, {{kOperation, "0.5"}},
     {{kDesignation, "3KK-178/1/1", kInWords}, {kOperation, "0", kInWords}}},
    {kHostMaintainers, "| the result without 103 |",
     kEvaporatorExample, {{kOperation, "99"}},
     {{kDesignation, "3KK-178/1/1", kInWords}, {kOperation, "0", kInWords}}},
    {kHostMaintainers, "| the result without 103 |",
     kEvaporatorExample, {{kOperation, ""}},
     {{kDesignation, "3KK-178/1/1", kInWords}, {kOperation, "0", kInWords}}},
    {kHostMaintainers, "| the result without 103 |",
     kEvaporatorExample, {{kOperation, "2"}},
     {{kDesignation, "3KK-178/1/1", kInWords}, {kOperation, "0", kInWords}}},
    // transfer-files.md: an answer given back as a selection is selected anew
    {kTransferFiles, "(the condenser example selected for 1000 kW with two plate passes names `5TT-220/1/1`, "
     "`End_Plate_No` 2, and its answer, which states one pass,",
     kCondenserExample, {{kOperation, "1"}, {kCapacity, "1000"}, {kPlatePasses, "2"}},
     {{kDesignation, "5TT-220/1/1"}, {kEndPlate, "2"}, {kPlatePasses, "1", kInWords}}},
    {kTransferFiles, "and its answer, which states one pass, selected again names `4TT-372/1/1`)",
     kCondenserExample, kSelectedFor1000kWGivenBack,
     {{kDesignation, "4TT-372/1/1"}}},
    {kTransferFiles, "and its answer, which states one pass, selected again names `4TT-372/1/1`)",
     kCondenserExample, With(kSelectedFor1000kWGivenBack, {{kOperation, "0"}}),
     {{kDesignation, "5TT-220/1/1", kInWords}}},
    {kTransferFiles, "(the condenser example selected for 150 kW with `Plate_type` 5 names `3TT-96/2/1` and states "
     "`Plate_type` 2, and selected again names `3KK-90/1/1`)",
     kCondenserExample, {{kOperation, "1"}, {kCapacity, "150"}, {kPlateType, "5"}},
     {{kDesignation, "3TT-96/2/1"}, {kPlateType, "2"}}},
    {kTransferFiles, "(the condenser example selected for 150 kW with `Plate_type` 5 names `3TT-96/2/1` and states "
     "`Plate_type` 2, and selected again names `3KK-90/1/1`)",
     kCondenserExample, kSelectedFor150kWGivenBack,
     {{kDesignation, "3KK-90/1/1"}}},
    {kTransferFiles, "(the condenser example selected for 150 kW with `Plate_type` 5 names `3TT-96/2/1` and states "
     "`Plate_type` 2, and selected again names `3KK-90/1/1`)",
     kCondenserExample, With(kSelectedFor150kWGivenBack, {{kOperation, "0"}}),
     {{kDesignation, "3TT-96/2/1"}}},

    // transfer-files.md: a temperature left in a rating given both flows
    {kTransferFiles, "with the hot water leaving at 50.83 °C it answers 364 kW, the hot water entering at 79.99 °C, "
     "with no cold outlet and with one of 57.9 °C left in",
     kLiquidRating, kHotOutlet5083ColdInlet20,
     {{kCapacity, "364"}, {kPlateInlet, "79.99"}}},
    {kTransferFiles, "with the hot water leaving at 50.83 °C it answers 364 kW, the hot water entering at 79.99 °C, "
     "with no cold outlet and with one of 57.9 °C left in",
     kLiquidRating, With(kHotOutlet5083ColdInlet20, {{kShellOutlet, "57.9"}}),
     {{kCapacity, "364"}, {kPlateInlet, "79.99"}}},
    {kHostMaintainers, "364 kW, the hot water entering at 79.99 °C, as without the cold outlet",
     kLiquidRating, With(kHotOutlet5083ColdInlet20, {{kShellOutlet, "57.9"}}),
     {{kCapacity, "364"}, {kPlateInlet, "79.99"}}},
    {kTransferFiles, "15.4 °C, below the water's inlet, left in it answers 51.685 kW as well)",
     kLiquidGasRating, With(kGasLeavingAt60, {{kPlateOutlet, "15.4"}}),
     {{kCapacity, "51.685"}}},

    // transfer-files.md and host-maintainers.md: a vapour inlet left out
    {kTransferFiles, "the condenser example with `Capacity_kw` left out, .24 kg/s of ammonia and no vapour "
     "temperature names `4KK-74/1/1` for 337 kW with the vapour at 135 °C",
     kCondenserExample, {{kCapacity, ""}, {kShellFlow, ".24"}, {kVapourIn, ""}},
     {{kShellFlow, ".24"}, {kDesignation, "4KK-74/1/1"}, {kCapacity, "337"}, {kVapourIn, "135"}}},
    {kHostMaintainers, "(`4KK-74/1/1`, 337 kW, the vapour stated at 135 °C)",
     kCondenserExample, {{kCapacity, ""}, {kShellFlow, ".24"}, {kVapourIn, ""}},
     {{kDesignation, "4KK-74/1/1"}, {kCapacity, "337"}, {kVapourIn, "135"}}},

    // transfer-files.md and host-maintainers.md: an outlet left in a capacity rating
    {kTransferFiles, "(the stored 4KK-70/1/1 with 14.35 kg/s of water entering at 31 °C: 112 kW, the water leaving "
     "at 32.87 °C, with no outlet and with one of 30 °C left in;",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "31"}}),
     {{kDesignation, "4KK-70/1/1", kInWords}, {kPlateFlow, "14.35"}, {kCapacity, "112"}, {kPlateOutlet, "32.87"}}},
    {kTransferFiles, "(the stored 4KK-70/1/1 with 14.35 kg/s of water entering at 31 °C: 112 kW, the water leaving "
     "at 32.87 °C, with no outlet and with one of 30 °C left in;",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "31"}, {kPlateOutlet, "30"}}),
     {{kDesignation, "4KK-70/1/1", kInWords}, {kPlateFlow, "14.35"}, {kCapacity, "112"}, {kPlateOutlet, "32.87"}}},
    {kHostMaintainers, "the stored 4KK-70/1/1 with 14.35 kg/s of water entering at 31 °C answers 112 kW (the water "
     "leaving at 32.87 °C) with an outlet of 30 °C left in as without it",
     kCondenserRating, With(kCapacityAt35C, {{kPlateInlet, "31"}, {kPlateOutlet, "30"}}),
     {{kDesignation, "4KK-70/1/1", kInWords}, {kCapacity, "112"}, {kPlateOutlet, "32.87"}}},
    {kTransferFiles, "(the evaporator example rated as its 4KK-76/1/1 with 9.54 kg/s of water entering at 6.5 °C: "
     "89 kW, the water leaving at 4.29 °C, with no outlet and with the example's 7 °C left in)",
     kEvaporatorExample, kEvaporatorExampleRatedFrom6_5C,
     {{kDesignation, "4KK-76/1/1"}, {kPlateFlow, "9.54"}, {kCapacity, "89"}, {kPlateOutlet, "4.29"}}},
    {kTransferFiles, "(the evaporator example rated as its 4KK-76/1/1 with 9.54 kg/s of water entering at 6.5 °C: "
     "89 kW, the water leaving at 4.29 °C, with no outlet and with the example's 7 °C left in)",
     kEvaporatorExample, With(kEvaporatorExampleRatedFrom6_5C, {{kPlateOutlet, "7"}}),
     {{kDesignation, "4KK-76/1/1"}, {kPlateFlow, "9.54"}, {kCapacity, "89"}, {kPlateOutlet, "4.29"}}},

    // transfer-files.md: no freezing point
    {kTransferFiles, "the stored condenser rating's 14.35 kg/s of water through 4KK-500/1/1, condensing at 35 °C "
     "(`CondTemp_C` 35) and leaving at 34 °C: 2074 kW from −0.57 °C",
     kCondenserRating, {{kCondTemp, "35"}, {kCapacity, ""}, {kPlateInlet, ""}, {kPlateOutlet, "34"},
      {kPlateFlow, "14.35"}, {kPlates, "500"}},
     {{kDesignation, "4KK-500/1/1"}, {kPlateFlow, "14.35"}, {kCondTemp, "35"}, {kPlateOutlet, "34"},
      {kCapacity, "2074"}, {kPlateInlet, "-.57", "−0.57"}},
     {105}},

    // transfer-files.md: equal outlets and a trickle
    {kTransferFiles, "case 10: .00068 kW, .097 kg/s of the cold liquid, the hot one entering at 93.01 °C to the "
     "hundredth, with error 105 for the approach of its own temperatures",
     kLiquidRating, kEqualOutletsAt93_01C,
     {{kCapacity, ".00068"}, {kPlateFlow, ".097"}, {kShellInlet, "93.01"}, {kDesignation, "2TZ-44/1/2", kInWords}},
     {105}},

    // transfer-files.md: the one shape of a refusal
    {kTransferFiles, "(the condenser example with a `Capacity_kw` of 1E400 or 1.8E308 beside a `Number_of_plates` "
     "of 60: 0 plates, 103 and 104, as the liquid/liquid example so given)",
     kCondenserExample, {{kCapacity, "1E400"}, {kPlates, "60"}},
     {{kCapacity, "1E400"}, {kPlates, "0"}}, {103, 104}},
    {kTransferFiles, "(the condenser example with a `Capacity_kw` of 1E400 or 1.8E308 beside a `Number_of_plates` "
     "of 60: 0 plates, 103 and 104, as the liquid/liquid example so given)",
     kCondenserExample, {{kCapacity, "1.8E308"}, {kPlates, "60"}},
     {{kCapacity, "1.8E308"}, {kPlates, "0"}}, {103, 104}},
    {kTransferFiles, "(the condenser example with a `Capacity_kw` of 1E400 or 1.8E308 beside a `Number_of_plates` "
     "of 60: 0 plates, 103 and 104, as the liquid/liquid example so given)",
     kLiquidExample, {{kCapacity, "1E400"}, {kPlates, "60"}},
     {{kCapacity, "1E400"}, {kPlates, "0"}}, {103, 104}},
};

// Runs of blanks and line breaks as one blank: a phrase may span the doc's lines.
std::string OneLine(const std::string& text) {
    // The result is built character by character, so leading blanks are dropped while one trailing
    // blank survives. For example, "a\n  b " gives "a b ".
    std::string line;
    for (const char c : text) {
        // Only these four characters count as blanks. A non-breaking space or other Unicode space
        // in a doc is kept as it is, so the phrase literal must carry the same bytes.
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        // Any character that is not a blank, including each byte of a multibyte UTF-8 sequence
        // such as "°" or the docs' minus, is copied unchanged.
        if (!blank) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    // Both the doc and every phrase pass through this function. That makes the substring search in
    // the test independent of where the doc wraps its lines.
    return line;
}

// The doc as one line, read once.
const std::string& DocText(const std::string& doc) {
    // The function-local static keeps each doc's collapsed text for the whole test process, so a
    // doc quoted by many rows is read from disk once. std::map never invalidates references to its
    // elements on insert, so the reference returned stays valid as other docs are added.
    static std::map<std::string, std::string> docs;
    // The key is the doc path as the row gives it. Two spellings of one path would be read and
    // cached separately.
    auto it = docs.find(doc);
    if (it == docs.end()) {
        // The file is read through TransferFolder::ReadFile from the source tree, not the build
        // tree, so the test checks the docs as committed. The text is collapsed once here rather
        // than on every lookup.
        it = docs.emplace(doc, OneLine(TransferFolder::ReadFile(fs::path(DRAVOMANT_SOURCE_DIR) / doc))).first;
    }
    // The returned text keeps the docs' own minus sign. The phrase search in the test compares raw
    // bytes, and PlainMinus is applied only in NotQuoted, to the phrase.
    return it->second;
}

// The text with the minus sign of the docs (U+2212) written as the answer writes it.
std::string PlainMinus(std::string text) {
    // The sign is matched as its byte sequence. Each replacement turns those bytes into one ASCII
    // hyphen, so "−49.97" becomes "-49.97", matching how the answer prints negatives.
    const std::string minus = "\xE2\x88\x92";
    // The search resumes at `at`, which now holds the ASCII hyphen that cannot begin another sign.
    // So adjacent signs are each replaced and the loop ends.
    for (auto at = text.find(minus); at != std::string::npos; at = text.find(minus, at)) {
        text.replace(at, minus.size(), "-");
    }
    // Text without the sign comes back unchanged, so figures written with an ASCII hyphen pass
    // through as they are.
    return text;
}

// A figure counts as a number only if strtod consumes the whole text. "-.57", "1E400" and
// "2.5E-07" count, while "3KK-36/1/1", "( 27)" and "5 " (with a trailing blank) do not. strtod
// also skips leading whitespace and accepts forms such as "inf".
bool IsNumber(const std::string& text) {
    // An empty text, which is what kInWords gives, is not a number. strtod on it would consume
    // nothing and leave `end` at the terminator, so without this check it would count as one.
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // Only the stop position matters, so the parsed value, including an overflow to HUGE_VAL for
    // "1E400", is discarded.
    return *end == '\0';
}

// The cast to unsigned char is needed because passing a negative char, such as a byte of "°" or of
// the docs' minus, to std::isdigit is undefined behaviour.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether the figure stands in the text: a number as a number of its own (not "70" inside
// "4KK-70" or "0.70", nor "5" inside "1E+5"), any other figure as it is written.
bool Quotes(const std::string& text, const std::string& figure) {
    // Text that is not a number, such as a designation or an error line, is found as a plain
    // substring anywhere in the phrase. So "3KK-36/1/1" matches inside "Answers 3KK-36/1/1:".
    if (!IsNumber(figure)) return text.find(figure) != std::string::npos;
    // The search restarts one character after each hit, not after the whole figure, so overlapping
    // and later occurrences are all tried. For example, "70" fails inside "4KK-70" and then passes
    // at "the 70 plates".
    for (auto at = text.find(figure); at != std::string::npos; at = text.find(figure, at + 1)) {
        // A figure at the start or end of the phrase is treated as bordered by a blank, so a
        // phrase that begins with "300" can still quote 300.
        const char before = at == 0 ? ' ' : text[at - 1];
        const auto end = at + figure.size();
        const char after = end < text.size() ? text[end] : ' ';
        const char afterNext = end + 1 < text.size() ? text[end + 1] : ' ';
        // A minus before the figure counts as joining. Because the docs' minus was turned into a
        // hyphen, "49.97" is not found inside "−49.97", and "70" is not found inside "4KK-70".
        const bool joinsBefore = IsDigit(before) || before == '.' || before == '-';
        // An exponent follows only when the E is followed by a digit or sign. So "1" inside "1E+5"
        // joins, while a figure followed by an ordinary word beginning with "E" does not.
        const bool exponentFollows =
            (after == 'E' || after == 'e') && (IsDigit(afterNext) || afterNext == '+' || afterNext == '-');
        // A point joins only when a digit follows it. So "19" does not match inside "19.8", but
        // "70." at the end of a sentence still quotes 70.
        const bool joinsAfter = IsDigit(after) || (after == '.' && IsDigit(afterNext)) || exponentFollows;
        // The first occurrence that stands free on both sides settles it. Later occurrences are
        // not examined.
        if (!joinsBefore && !joinsAfter) return true;
    }
    // No free occurrence exists, so the caller reports the figure as not quoted.
    return false;
}

// The forms a printed number takes in the docs' prose: as printed (".24") and with its 0 ("0.24").
std::vector<std::string> ProseForms(const std::string& printed) {
    // The printed text always comes first. Other forms are added only for a printed fraction
    // without its leading zero, and exponent or negative whole forms stay single.
    std::vector<std::string> forms = {printed};
    // rfind(".", 0) == 0 is a starts-with test, so ".24" also yields "0.24" while "1.5" adds
    // nothing.
    if (printed.rfind(".", 0) == 0) forms.push_back("0" + printed);
    // A negative fraction gets its zero after the sign: "-.25" yields "-0.25". The first branch
    // does not fire for it, because the text starts with "-".
    if (printed.rfind("-.", 0) == 0) forms.push_back("-0" + printed.substr(1));
    // NotQuoted accepts the figure if any of these forms stands free in the phrase. A phrase may
    // therefore write "0.24 kg/s" for a printed ".24".
    return forms;
}

// Half a unit of the last digit a number is written to (0.05 for "19.8", 0.5 for "300").
double HalfUnitOfLastDigit(const std::string& number) {
    // The exponent is read separately so that exponent forms get a matching tolerance. For
    // example, "2.5E-07" has mantissa "2.5", exponent −7 and one decimal, giving 0.5 × 10^−8.
    const auto exponentAt = number.find_first_of("Ee");
    const std::string mantissa = number.substr(0, exponentAt);
    // std::atoi accepts the sign after the E, so "1E+35" gives 35. Without an E the exponent is 0.
    const int exponent = exponentAt == std::string::npos ? 0 : std::atoi(number.c_str() + exponentAt + 1);
    const auto point = mantissa.find('.');
    // Decimals are counted only after the point in the mantissa. "300" and "−38" have none, while
    // "-.57" has two.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // Worked values: "19.8" gives 0.5 × 10^−1 = 0.05, "300" gives 0.5, and "-.57" gives 0.005.
    // Trailing zeros count as written, so "14.30" allows 0.005 where "14.3" allows 0.05.
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Why the phrase does not quote the figure, or "" where it does.
std::string NotQuoted(const Figure& figure, const std::string& phrase) {
    // Only the phrase has its minus replaced here. The figure's printed text already uses the
    // answer's hyphen.
    const std::string text = PlainMinus(phrase);
    // With no written form, the figure must appear as printed or with its leading zero restored.
    // Rounding is not allowed here.
    if (figure.written == nullptr) {
        for (const auto& form : ProseForms(figure.printed)) {
            // Any one form is enough. ".24" is quoted by "0.24 kg/s" even though ".24" alone would
            // not stand free there, because a 0 comes before its point.
            if (Quotes(text, form)) return "";
        }
        // The message names the printed text, so a failing row shows which figure the doc dropped
        // or changed.
        return std::string("the phrase does not quote ") + figure.printed;
    }
    // The written form may use the docs' minus, as in "−50" or "−49.899". After this replacement
    // it is searched as written, without ProseForms, so it must be spelled exactly as the doc
    // spells it.
    const std::string written = PlainMinus(figure.written);
    // kInWords is the empty string, so the phrase check passes for a figure the doc states in
    // words. The run's value is still compared exactly in the test.
    if (written.empty()) return "";
    // The written text must stand free in the phrase, with the same number rules as the printed
    // forms.
    if (!Quotes(text, written)) return "the phrase does not quote " + written;
    // Both must be numbers for the rounding check. A designation written short, like "7KK-100" for
    // "7KK-100/1/1", only has to appear in the phrase.
    if (IsNumber(written) && IsNumber(figure.printed) &&
        std::fabs(std::stod(figure.printed) - std::stod(written)) > HalfUnitOfLastDigit(written) * (1 + 1E-9)) {
        // The message names both texts, so a doc that rounds wrongly is told apart from one that
        // no longer quotes the figure.
        return written + " is no rounding of the printed " + figure.printed;
    }
    // The written form both appears and rounds from the printed figure, so the phrase quotes it.
    return "";
}

// The answer element's text, or the line of an error ("ERROR 102"), "<absent>" where there is none.
std::string Printed(const TransferOutput& answer, const std::string& key) {
    // The key prefix decides between an element lookup and a search of the answer's error lines.
    // An element name never starts with "ERROR ".
    const std::string error = "ERROR ";
    // Element keys go straight to answer.Text. Whatever that returns, including for an element the
    // answer lacks, is compared as it is with the row's printed text.
    if (key.rfind(error, 0) != 0) return answer.Text(key);
    // The code is the text after the prefix, for example "102" from "ERROR 102".
    const std::string code = key.substr(error.size());
    // Lines are matched by prefix, so the first line starting with the code wins. A key with a
    // shorter code, such as "ERROR 10", would take whichever of the 101 to 105 lines comes first.
    for (const auto& line : answer.errorLines) {
        // The whole line is returned. For example, "102 - Minimum number of plates less than
        // construction requirement ( 27)" is compared in full, and the row's written "( 27)" only
        // has to appear in the phrase.
        if (line.rfind(code, 0) == 0) return line;
    }
    // An error the answer lacks reads as "<absent>", the same text that stands for a missing
    // element, so a row can expect either one's absence the same way.
    return "<absent>";
}

// The phrase check reads a number as a number of its own, in the forms the docs write it.
TEST(DocFigures, APhraseQuotesANumberOnlyAsANumberOfItsOwn) {
    // Each case pairs a figure with a short phrase and the outcome NotQuoted must give. This
    // checks the matching rules on their own, apart from any doc or run.
    struct Case {
        const char* what;
        Figure figure;
        const char* phrase;
        bool quoted;
    };
    // The cases cover each joining rule in Quotes: a number inside a designation, inside a longer
    // number, and as an exponent's mantissa. They also cover the minus conversion, the leading
    // zero added by ProseForms, and the rounding tolerance both inside and outside half a unit,
    // from 19.81 and 19.86 against 19.8.
    const Case cases[] = {
        {"a plate count on its own", {kPlates, "70"}, "the 70 plates carry", true},
        {"a plate count inside a designation", {kPlates, "70"}, "4KK-70/1/1", false},
        {"a number inside a longer one", {kPlates, "70"}, "0.70 kg/s and 170 plates", false},
        {"a mantissa of an exponent form", {kCapacity, "1"}, "at 1E+5 °C", false},
        {"a negative number with the docs' minus", {kCondTemp, "-49.97"}, "at \xE2\x88\x92" "49.97 °C", true},
        {"a positive number inside a negative one", {kCondTemp, "49.97"}, "at \xE2\x88\x92" "49.97 °C", false},
        {"a printed fraction written with its 0", {kShellFlow, ".24"}, "0.24 kg/s of ammonia", true},
        {"a designation as written", {kDesignation, "3KK-36/1/1"}, "Answers 3KK-36/1/1: 2.6 m²", true},
        {"a rounding of the printed figure", {kShellDrop, "19.81", "19.8"}, "at 19.8 kPa", true},
        {"a figure the printed one does not round to", {kShellDrop, "19.86", "19.8"}, "at 19.8 kPa", false},
        {"a figure stated in words", {kCondTemp, "35", kInWords}, "answered at its condensing temperature", true},
    };
    // NotQuoted returns "" for a quoted figure, so quoted is its emptiness. The call is repeated
    // in the message so a failure shows the reason it gave.
    for (const auto& c : cases) {
        // The message leads with the case's description, so a failure names the rule that broke
        // rather than only the figure.
        EXPECT_EQ(NotQuoted(c.figure, c.phrase).empty(), c.quoted) << c.what << ": " << NotQuoted(c.figure, c.phrase);
    }
}

// The fixture adds nothing to TestWithParam. GoogleTest prints each parameter through the PrintTo
// overload above, which it finds by argument-dependent lookup in this namespace, showing the doc
// and phrase instead of raw bytes.
class DocFigureCases : public ::testing::TestWithParam<DocFigures> {};

// The checks come in order: the doc still says the phrase, the phrase quotes each figure, then the
// run prints each figure and exactly the row's errors. Only the missing-input check stops the
// case.
TEST_P(DocFigureCases, TheDocQuotesWhatTheProgramPrints) {
    const DocFigures& row = GetParam();
    // The phrase is collapsed the same way as the doc, so double blanks or line breaks in a
    // literal do not defeat the substring search.
    const std::string phrase = OneLine(row.phrase);
    // EXPECT rather than ASSERT lets the case go on to run the input, so a reworded doc and a
    // changed answer are both reported in one failure.
    EXPECT_NE(DocText(row.doc).find(phrase), std::string::npos) << row.doc << " no longer says: " << phrase;
    // Figures are checked against the phrase only, not the whole doc. So a figure that the doc
    // states elsewhere but not in the quoted words still fails.
    for (const Figure& figure : row.figures) {
        // The failure message names the element key and the phrase, and the check's own comparison
        // shows NotQuoted's reason.
        EXPECT_EQ(NotQuoted(figure, phrase), "") << figure.key << " in: " << phrase;
    }

    // The path is built from the source tree, as the docs are, so the stored inputs and the docs
    // checked against them come from the same checkout.
    const fs::path stored = fs::path(DRAVOMANT_SOURCE_DIR) / row.stored / "TransIN.xml";
    // ASSERT stops this case when the stored input is missing, since running without it could only
    // produce mismatches unrelated to the docs.
    ASSERT_TRUE(fs::is_regular_file(stored)) << stored;
    // The stored input is read, the row's changes are applied to it, and the duty is run, in that
    // order. A row's changes therefore always start from the committed TransIN.xml.
    const TransferOutput answer = RunDuty(Changed(StoredInput(stored), row.changes));
    for (const Figure& figure : row.figures) {
        // Each figure's printed text must equal the answer exactly. The whole answer text is
        // printed on failure, so the element's actual value and its neighbours can be seen.
        EXPECT_EQ(Printed(answer, figure.key), figure.printed) << figure.key << "\n" << answer.text;
    }
    // All of the answer's error codes must match, not only those the phrase quotes. An answer that
    // gains a 105 fails every row of that input, even where the phrase is silent on errors.
    EXPECT_EQ(answer.errors, row.errors) << answer.text;
}

// A case is named by its doc and the start of its phrase, numbered in the table.
std::string CaseName(const ::testing::TestParamInfo<DocFigures>& info) {
    // The 1-based index comes first, so rows that share a doc and phrase still get unique names,
    // which GoogleTest requires. For example, the first row starts "1_README_md_so_550_plates".
    std::string name = std::to_string(info.index + 1) + "_" + std::string(info.param.doc) + "_" + info.param.phrase;
    // GoogleTest accepts only letters, digits and underscores in parameter names. Every other
    // byte, including the bytes of "°", the minus sign, "." and "/", is turned into an underscore
    // here.
    std::string readable;
    for (const char c : name) {
        // The cast to unsigned char keeps std::isalnum defined for bytes of multibyte characters.
        // Those bytes are never counted as letters or digits in the default C locale, so they
        // become underscores.
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (kept) {
            readable += c;
        } else if (!readable.empty() && readable.back() != '_') {
            readable += '_';
        }
        // The name stops at 80 characters once it reaches that length. Rows that share a long
        // phrase still differ by their index prefix.
        if (readable.size() >= 80) break;
    }
    while (!readable.empty() && readable.back() == '_') readable.pop_back();
    // Trailing underscores left by the cut or by a phrase ending in punctuation were stripped just
    // above, so a name never ends with "_".
    return readable;
}

// The suite prefix "Docs" gives full names such as
// Docs/DocFigureCases.TheDocQuotesWhatTheProgramPrints/12_examples_README_md_…. Each row in
// kDocFigures becomes one such case.
INSTANTIATE_TEST_SUITE_P(Docs, DocFigureCases, ::testing::ValuesIn(kDocFigures), CaseName);

}  // namespace
}  // namespace dravomant::testing

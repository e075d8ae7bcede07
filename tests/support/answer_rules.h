// The rules every answer of a duty run keeps, checked on the two transfer files alone: an answer
// never states a result that cannot be. Used by the end-to-end tests (every answer they produce
// and every stored answer) and by the fuzz target, so it depends on no test framework; it reads
// the input's numbers with the engine's own lenient reading.
//
// The rules speak for Applications 1 (liquid/liquid), 2 (condenser), 3 and 31 (evaporator) and
// 4 (liquid/gas); any other answer keeps them trivially. A result is an answer whose
// Number_of_plates is above 0. "Without error 101" below also takes in a result whose only
// error 101 is the one its list price raises (`101 - Syntax errorSubscript out of range` at a
// size the price table has no column for, 14, where the input's plate data loads and so the duty
// ran): it is held to every rule but the price's. A plate count beside any other error 101 (a
// run that failed before its duty answered, giving back the host's count) is held to rules 1, 4
// and 11 only. A value is given when the input holds the element with a number
// below 1E+34 (read as the engine reads it); 1E+35 is the host's mark of a value not given.
//   1. A result carries no error 103.
//   2. A result without error 101 states no positive figure of its unit as 0 (a small one is
//      stated to two significant digits): the capacity, the heat transfer area, the mean
//      temperature difference, the K-value, both flows, both sides' pressure drops (a design or
//      selection without a limit states the drop of the unit it found), the nozzle volume flows
//      and the demister velocities an evaporator states are above 0. It has a mean
//      temperature difference no larger than the spread of the answer's temperatures (those it
//      computed, below 1E30, and those the host gave, stated as given, of any magnitude); no computed
//      figure of magnitude 1E30 or more; an actual fouling and a list price not below 0; a type
//      designation naming the answer's size, plate count and plate-side pass count; and
//      End_Plate_No 2 wherever the plate side has more than one pass (such a pack is always
//      connected as arrangement 2).
//   3. The heat balance of a result without error 101 closes within the rounding of the
//      printed figures, in designs, selections and ratings alike: the capacity against
//      flow × cp × |outlet − inlet| / 1000 of the plate side, and of the shell side too for
//      Applications 1 and 4 (the gas of Application 4 by the same formula).
//      In rules 3, 5, 6, 12 and 13 the capacity stands for the duty the result computed with. A
//      design or a selection given its capacity beside another set of values that fixes the duty
//      (a stream given whole, a condenser's or evaporator's refrigerant flow) accepts sets that
//      agree only within the rounding of the figures as an answer prints them, computes with one
//      duty within every set and states the capacity as given: there the capacity stands for
//      every duty within half a unit of the digit an answer states a capacity to (whole kW, the
//      liquid/gas duty's watt; the second significant digit where that keeps fewer than two), and
//      in rule 3 each value of a stream given whole for its value within half a unit of the digit
//      an answer states it to (0.01 K, 0.01 kg/s; a flow below 0.1 kg/s to two significant digits).
//   4. No flow, price or demister velocity is written negative unless the input gave that very
//      value.
//   5. A result without error 101 states no capacity beyond what its streams can carry: for
//      Applications 1 and 4 the smaller heat capacity flow times the difference of the two
//      inlet temperatures, min(m·cp plate, m·cp shell) × |plate inlet − shell inlet| / 1000; for
//      the condenser the cooling liquid heated up to the condensing temperature,
//      m·cp × (CondTemp_C − plate inlet) / 1000; for the evaporator the liquid cooled down to
//      the evaporating temperature, m·cp × (plate inlet − EvapTemp_C) / 1000.
//   6. A result without error 101 transfers what its coefficient, area and mean temperature
//      difference give: K-Value × Heat_Transfer_Area × Logaritmic_Mean_T / 1000 is the
//      capacity within the rounding of the printed figures.
//   7. A result without error 101 states the values the host gave that its route works from as
//      given, to the digits the writer keeps (not merely within the rounding of a printed
//      figure). A design or a selection: the capacity, the plate and shell flows (the refrigerant
//      flow of a condenser or evaporator among them), the plate inlet and outlet, the shell inlet
//      and outlet of Applications 1 and 4, CondTemp_C and T_subcooled_condenser_C of the condenser
//      (its T_vapor_IN_condenser_C too, computed and stated at most 100 K above CondTemp_C), and
//      EvapTemp_C and CondTemp_C of the evaporator. A rating: the plate side's given inlet and
//      flow, and the shell side's for Applications 1 and 4 (what it solves for, left in the input,
//      is no value it works from); given both flows, the first pair of stream temperatures the
//      input gives of Applications 1 and 4 (both inlets, the hot inlet and the cold outlet, the
//      hot outlet and the cold inlet, both outlets); the plate outlet of a condenser's or
//      evaporator's capacity rating given no plate inlet; and the capacity of a condenser's or
//      evaporator's rating of its saturation temperature (an input without CondTemp_C or
//      EvapTemp_C, or with one the rating's pre-adjustment clears: RefrigerantRatingOfInput).
//   8. An answer without a result writes back every element of the duty description that the
//      input gave, with the value given, to the digits the writer keeps (a failed automatic
//      selection may state Size 9999 beside a KVDX_Type "9999-...", "/9999-..." for Application
//      31); Number_of_plates, the plate-side DN_inlet and Medium_no are held otherwise and not
//      compared.
//   9. An answer without a result has no figure of magnitude 1E30 or more that the input did
//      not give, but for one the heat balance completes from the figures the answer states (the
//      host's values and what the balance completed from them): a capacity, flow or stream
//      temperature below 1E+34 that keeps a balance of the duty within the rounding of its
//      figures, the capacity against the plate side's flow × cp × |outlet − inlet| / 1000 (the
//      shell side's too for Applications 1 and 4; a condenser's or evaporator's refrigerant flow ×
//      rule 12's heat per kilogram / 1000), each other figure of that balance stated below 1E+34
//      and, where 1E30 or more, given or so completed in turn (a hot stream of 2.99 kg/s leaving
//      at 1E+30 °C with 1E+30 kW completes a hot inlet of 1.08E+30 °C). A value the input gave,
//      stated as given, is that value there; any other figure stands for its printed rounding,
//      one of 1E30 or more for the writer's 15 significant digits (trailing zeros left off).
//      Nor is a condenser's T_vapor_IN_condenser_C that the input left out (or gave as 1E+34 or
//      more) stated as its default, CondTemp_C + 100 K, beside a CondTemp_C stated as the input
//      gave it (1E+30 beside a given 1E+30).
//  10. An answer without a result carries no error 102: there is no plate count to fall short
//      of the construction's minimum.
//  11. Error 105 (an approach too close) stands only beside the temperatures its approach test
//      reads, each stated in the answer as a number of magnitude below 1E30: both sides' inlet
//      and outlet for Applications 1 and 4; CondTemp_C and the plate outlet for the condenser;
//      the plate inlet and outlet and EvapTemp_C for the evaporator. In an answer without a
//      result of a rating, none of them is one the rating set aside (what it solves for, left in
//      the input, which the answer gives back as written): given both flows, a stream temperature
//      of Applications 1 and 4 besides the first pair rule 7 names; given the plate flow, the
//      plate outlet of a condenser's or evaporator's capacity rating from its plate inlet.
//  12. The refrigerant's balance of a condenser or evaporator result without error 101 (refrigerants
//      1 to 23) closes within the rounding of the printed figures: the capacity is the refrigerant
//      flow times the heat one kilogram exchanges between the states the answer states, from the
//      engine's property tables. Condenser: the vapour at T_vapor_IN_condenser_C, the saturated
//      vapour h'' at CondTemp_C of the saturation table with the rise the superheated-vapour tables
//      give the vapour above their own saturated vapour there, to the liquid at
//      T_subcooled_condenser_C (CondenserHeatPerKilogram),
//        q = h''(Tc) + rise − h'(Tc) + cp'((Tc + Ts)/2) × (Tc − Ts),
//      Tc the CondTemp_C, Ts the T_subcooled_condenser_C; the rise read from the tables' cells by
//      the rule itself (the superheat, Tv − Tc in K, read on each row about Tc, the rows blended);
//      evaporator: the liquid arriving saturated at CondTemp_C (at EvapTemp_C where the answer
//      states none) to the saturated vapour at EvapTemp_C, q = h''(EvapTemp) − h'(CondTemp). The
//      heat is taken over a range that holds it for every value the printed temperatures stand for
//      (CondenserHeatOver, EvaporatorHeatOver), not at their corners alone: it is not monotone in
//      them. An evaporator whose refrigerant takes up no heat there states error 104 instead.
//  13. The nozzle volume flows of a result without error 101 are the mass flows of their sides
//      over their densities, within the rounding of the printed figures: the plate side's stated
//      flow over its Density_kg_m3; for Applications 1 and 4 the shell side's stated flow over its
//      Density_kg_m3 through each shell nozzle; for the condenser (refrigerants 1 to 23) the
//      stated refrigerant flow as saturated vapour in and saturated liquid out at CondTemp_C; for
//      the evaporator the refrigerant its shell evaporates, the capacity over the latent heat at
//      EvapTemp_C (to 0.01 kg/s, halves up, to two significant digits below 0.1 kg/s), as saturated liquid in and saturated vapour out at
//      EvapTemp_C (the flash gas of the liquid arriving warmer, which the stated refrigerant flow
//      carries, does not pass them); the properties from the engine's tables.
//  14. A result without error 101 states Min_Nb_of_Plates as the construction minimum of the
//      shell nozzles it states (ConstructionMinPlates of its Size, Application and each of
//      DN_inlet with Number_of_inlets and DN_outlet with Number_of_outlets, the larger, rounded),
//      and none where the construction sheets list no pipe for a nozzle; it carries error 102
//      exactly where its Number_of_plates lies below that minimum, with the text
//      "Minimum number of plates less than construction requirement ( n)" naming it.
//  15. A result without error 101 of a design or a selection, and of a condenser rating, states a
//      plate count its passes share equally: a multiple of 2 × the plate-side passes for two
//      passes or more (for Applications 1 and 4 of 2 × the larger pass count of the two sides),
//      an even count for one pass. (A liquid rating rates the given count made even; an
//      evaporator rating the given count as it is.)
//  16. A result without error 101 of a design or a selection states pressure drops within the
//      limits the input gave: the plate side's, and the shell side's for Applications 1 and 4.
//  17. A result without error 101 states the mean temperature difference its stated temperatures
//      give, within the rounding of the stated figures (each temperature within half of the
//      0.01 K, or the further digits, it is stated to; the mean within half a unit of its last
//      digit: 0.1 K, the condenser's 0.01 K, two significant digits below 0.05 K), formed apart
//      from the engine's kernels. Applications 1 and 4: the counter-flow logarithmic mean for
//      equal pass counts, times the correction factor of one pass against two for unequal ones
//      (CounterflowMeanOfStreams, UnequalPassesMeanOfStreams); the liquid/gas design with equal
//      counts by plate type: type 2 the counter-flow mean, types 1, 3 and 5 in more passes the
//      mean of the shell passes in series, between the counter-flow mean times the factor and the
//      counter-flow mean, every other type and one pass a side the mean with the factor, or the
//      counter-flow mean where the factor has no value. Condenser: the zone-weighted mean lies
//      between the logarithmic means of the cooling liquid against a refrigerant rising straight
//      from T_subcooled_condenser_C to CondTemp_C and from CondTemp_C to T_vapor_IN_condenser_C.
//      Evaporator: the logarithmic mean against EvapTemp_C, its plate-outlet end against the
//      saturation temperature raised by the stated shell-side drop: at most with no raise, at
//      least with the largest the drop stands for (refrigerants 1 to 23, the engine's tables).
//      Where an end difference may be 0 within that rounding, and at a condenser's or
//      evaporator's rating pinch (the plate outlet within 0.1 K of the saturation temperature,
//      within the rounding of the stated figures: a solved saturation temperature is stated to the
//      hundredth inside the range searched, up to 0.11 K from the plate outlet), only the upper
//      bound holds: the answer states the mean at which the unit's own K carries the capacity.
//  18. A result without error 101 carries no error 104 (the inputs refused), but an evaporator's
//      whose refrigerant may take up no heat between the states it states (rule 12's heat per
//      kilogram, over the rounding of their figures, not above 0): its refrigerant flow is then
//      the one the solvers sized with.
// That an answer comes within a second (work bounded by the size's limits, never by the
// magnitude of an input) cannot be read from the files: the fuzz target's per-input timeout
// and the tests' process timeouts stand for it.
//
// Every printed figure a run computed stands for the interval of half a unit of its last printed
// digit ("300" is 300 ± 0.5, ".24" is .24 ± 0.005); a rule is broken only when no values within
// those intervals keep it. A value the host gave is stated as given (rules 7 and 8).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "duties/common/duty_routes.h"

namespace dravomant::testing {

// One line per broken rule, naming the rule and the figures; empty when the answer keeps them
// all. transIn and transOut are the whole texts of "TransIN.xml" and "TransOUT.xml".
std::vector<std::string> AnswerRuleViolations(const std::string& transIn, const std::string& transOut);

// The route a duty takes for the input's Application, Operation and plate count, as the duty
// drivers choose it (DutyRouteOf). None for an Application the program cannot read as a number.
// An Operation beyond a double fails the run (error 101): Rating, the route held to the fewest
// rules.
DutyRoute RouteOfInput(const std::string& transIn);

// The duty the input's Application names, as the run driver chooses it: 1 liquid/liquid,
// 2 condenser, 3 and 31 evaporator, 4 liquid/gas; none for any other Application and for one the
// program cannot read as a number.
std::optional<DutyKind> DutyOfInput(const std::string& transIn);

// Whether the input's Application is 31, the evaporator variant (read as the program reads it).
bool VariantEvaporatorInput(const std::string& transIn);

// What a condenser or evaporator rating (RouteOfInput: Rating) rates, as the duty decides it from
// the input: the capacity where the saturation temperature (CondTemp_C, EvapTemp_C) is given and
// the rating's pre-adjustment keeps it (it clears a condensing temperature below the plate
// temperature the capacity rating works from, and an evaporating temperature above a given plate
// inlet), working from the plate inlet where the input gives one, else from the plate outlet;
// else the saturation temperature. NoRefrigerantRating for every other duty and route.
enum class RefrigerantRating {
    NoRefrigerantRating,
    CapacityFromPlateInlet,
    CapacityFromPlateOutlet,
    SaturationTemperature,
};
RefrigerantRating RefrigerantRatingOfInput(const std::string& transIn);

// The mean temperature differences [K] rule 17 forms from an answer's stated temperatures, a hot
// stream from hotIn to hotOut [°C] against a cold one from coldIn to coldOut: the counter-flow
// logarithmic mean L of the ends hotIn − coldOut and hotOut − coldIn (the end itself where they are
// equal), and L times the correction factor of one pass against two, the arrangement whose factor
// packs of unequal pass counts take, written as D / ln((Σ + D)/(Σ − D)) with Σ the sum of the two
// ends and D = √((hotIn − hotOut)² + (coldOut − coldIn)²): R = 1, equal ends, is no special case of
// it, and streams that do not change give the common end difference. Each is 0 where the pass
// arrangement reaches no such temperatures (an end not above 0; Σ <= D), its limit there.
// Examples: (80, 60, 20, 40), R = 1: L = 40 K, with the factor 38.2738 K (F(1, 1/3) = 0.956845);
// (80, 50, 20, 40): L = 34.7606 K, with the factor 31.6488 K (F = 0.910481).
double CounterflowMeanOfStreams(double hotIn, double hotOut, double coldIn, double coldOut);
double UnequalPassesMeanOfStreams(double hotIn, double hotOut, double coldIn, double coldOut);

// A range of one quantity, from low to high.
struct ValueRange {
    double low;
    double high;
};

// The heat [J/kg] one kilogram of refrigerant `medium` (1 to 23) gives up in a condenser, from the
// engine's property tables and the engine's own reading of the vapour's rise (the value rule 12's
// range must hold): the vapour entering at `vapour` [°C] above the condensing temperature
// `condensing` [°C], leaving as liquid at `subcooled` [°C],
//   q = h''(Tc) + 1000 × SuperheatEnthalpyRise(Tv, Tc) − h'(Tc) + cp'((Tc + Ts)/2) × (Tc − Ts).
// Throws RunTimeError where the tables cannot form it.
//   R22 condensing at 35 °C, vapour and liquid at 35 °C: the latent heat, 172118.5 J/kg.
double CondenserHeatPerKilogram(int medium, double vapour, double condensing, double subcooled);

// A range [J/kg] holding the condenser's heat per kilogram of every state whose temperatures lie
// within the given ranges [°C]: an enclosure, not a sample, for the heat is not monotone in the
// condensing temperature over a range. The rise [kJ/kg] of the vapour above the tables' saturated
// vapour is 0 where the vapour is no warmer than Tc and grows with its superheat Tv − Tc [K], and
// it rises or falls with Tc by the grid cell; the latent heat and the liquid's term move opposite
// ways. Each term is bounded over pieces of the condensing range: the latent heat and cp' run
// straight between the saturation table's temperatures (their extremes lie at those and at the
// ends), the liquid's term is cp' over its mean temperature's range times Tc − Ts over its own,
// and the rise is read from the superheated-vapour tables' cells at the grid they were computed
// at: each row straight between the superheats of its cells, two rows straight between their
// saturation temperatures, so that it is bilinear in (Tc, superheat) between two rows and two
// successive superheats of either, and its extremes over a piece and the superheats the states
// take there lie at the corners and at the rows' superheats inside. That reading is the one the
// engine's rule defines, formed apart from it: the range holds the engine's heat but for the
// rounding of the two arithmetics (a few units of the 16th digit of the enthalpies, some
// 1E-9 J/kg), which it is widened by.
// Throws RunTimeError where the tables cannot form it.
ValueRange CondenserHeatOver(int medium, const ValueRange& vapour, const ValueRange& condensing,
                             const ValueRange& subcooled);

// The heat [J/kg] one kilogram of refrigerant `medium` (1 to 23) takes up in an evaporator: the
// liquid arriving saturated at `arriving` [°C], leaving as saturated vapour at `evaporating` [°C],
// q = h''(Te) − h'(Tc). Throws RunTimeError where the tables cannot form it.
double EvaporatorHeatPerKilogram(int medium, double evaporating, double arriving);

// A range [J/kg] holding the evaporator's heat per kilogram of every state within the given
// ranges [°C]; without `arriving` the liquid arrives at the evaporating temperature itself (one
// temperature, the latent heat h''(Te) − h'(Te)). h'' and h' run straight between the saturation
// table's temperatures, and h'' need not rise with the temperature across one of them.
ValueRange EvaporatorHeatOver(int medium, const ValueRange& evaporating, const std::optional<ValueRange>& arriving);

// Whether the answer to the input has a result the rules hold whole: a Number_of_plates above 0
// without error 101, or with only the list price's (size 14). A plate count beside another error
// 101 (a run that failed before its duty, giving back the host's count) is none.
bool AnswerHasResult(const std::string& transIn, const std::string& transOut);

}  // namespace dravomant::testing

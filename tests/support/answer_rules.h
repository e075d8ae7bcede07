// The rules every answer of a duty run keeps, checked on the two transfer files alone: an answer
// never states a result that cannot be. Used by the end-to-end tests (every answer they produce
// and every stored answer) and by the fuzz target, so it depends on no test framework; it reads
// the input's numbers with the engine's own lenient reading.
//
// The rules speak for Applications 1 (liquid/liquid), 2 (condenser), 3 and 31 (evaporator) and
// 4 (liquid/gas); any other answer keeps them trivially. A result is an answer whose
// Number_of_plates is above 0.
//   1. A result carries no error 103.
//   2. A result without error 101 has a heat transfer area and a mean temperature difference
//      above 0, a K-value and a capacity not below 0; a mean temperature difference no larger
//      than the spread of the answer's temperatures; no computed figure of magnitude 1E30 or
//      more; pressure drops, actual fouling, list price and demister velocities not below 0;
//      a type designation naming the answer's size, plate count and plate-side pass count; and
//      End_Plate_No 2 wherever the plate side has more than one pass (such a pack is always
//      connected as arrangement 2).
//   3. A design's or a selection's plate-side heat balance closes within the rounding of the
//      printed figures: capacity against flow × cp × |outlet − inlet| / 1000. Ratings report
//      what the unit transfers at the given temperatures and are not held to it.
//   4. No flow, price or demister velocity is written negative unless the input gave that very
//      value.
// That an answer comes within a second (work bounded by the size's limits, never by the
// magnitude of an input) cannot be read from the files: the fuzz target's per-input timeout
// and the tests' process timeouts stand for it.
//
// Every printed figure stands for the interval of half a unit of its last printed digit
// ("300" is 300 ± 0.5, ".24" is .24 ± 0.005); a rule is broken only when no values within those
// intervals keep it.
#pragma once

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

}  // namespace dravomant::testing

// Design of a condenser of a given size, plate type and plate-side pass count: the number of
// plates over which the desuperheating, condensing and subcooling zones carry the required duty.
// Serves the condenser driver and the automatic selection.
#pragma once

#include <optional>

#include "duties/common/search_pressure_drops.h"
#include "duties/condenser/condenser_zones.h"
#include "duties/common/solver_shapes.h"
#include "base/value_cell.h"

namespace dravomant {

// The plate search of the condenser design: from 10 plates up in steps of 10 until a count
// passes or reaches `limit`, then from 10 below where it stopped up in steps of 2 until one
// passes or reaches the limit. passes(plates) evaluates a count and tells whether it passes;
// the first count tried is 20. Returns the count found; nothing when the search reached the
// limit (a count at or above the limit is no result, even when it passes).
// Examples: every count passing gives 20 after trying 20, 12, 14, 16, 18 and 20 (12 passing
// gives 12); with limit 342, 340 failing and 350 reached, only 342 is tried and is no result.
// cap: as for BisectPlateCount, once a count at or above the cap but below the limit has failed,
// every count the search could still return lies above it (the steps climb, and the fine steps
// start no lower than the last failing coarse count below the limit), so it stops there and
// returns nothing; a count it returns is the one it would return without a cap.
template <class Trial>
std::optional<double> SteppedPlateSearch(double limit, Trial&& passes, double cap = kNoPlateCap) {
    constexpr double kStart = 10;
    constexpr double kCoarseStep = 10;
    constexpr double kFineStep = 2;
    const int stepLimit = static_cast<int>(limit > 0 ? limit : 0) + 1;  // more than a phase can take
    double plates = kStart;
    for (const double step : {kCoarseStep, kFineStep}) {
        bool passed = false;
        bool beyondCap = false;
        StepUntil([&] { return passed || beyondCap || plates >= limit; },
                  [&] {
                      plates += step;
                      passed = passes(plates);
                      beyondCap = !passed && plates >= cap && plates < limit;
                  },
                  stepLimit);
        if (beyondCap) return std::nullopt;
        if (step == kCoarseStep) plates -= kCoarseStep;
    }
    if (plates >= limit) return std::nullopt;
    return plates;
}

// Steps the plate count up from 10 by 10 until a count passes, then goes back 10 and steps by 2
// until one passes again (SteppedPlateSearch: 20 is the first count tried). A count N passes when
// its evaluation transfers the duty, Qt ≥ Q, and, when duty.pressDropLimit is below 1E+35, its
// plate-side pressure drop is below that limit (a drop whose model fails fails the count). The
// first passing count of the fine steps is raised to a multiple of 2·passes for two passes or
// more (EqualPassMultiple), so that every pass holds the same number of plates, and the result is
// the unit at that count (EqualPassCount: with one pass the count found is already even and
// stays). A count that reaches the size's largest count plus 2 is no result. The construction
// minimum plate count takes no part in the search. Without a limit the search forms no
// plate-side drop; the drop of the count stated is formed once for the result (no result where
// its model fails).
// Examples (the ammonia condenser of the examples without its limit): size 3 with three passes
// finds 142 and states 144; size 5 with two passes finds 42 and states 44.
// Before the search: the zone ends are separated from Tc (SeparateZoneEnds), m_p is the run's
// plate flow (PlateFlowForDuty: as given, or completed from the duty), and the zones are set
// once (CondenserZonesOf, the refrigerant flow
// from its heat per kilogram); the shell channel flow of a count is that of the refrigerant
// flow at the vapour density, m/(N/2).
// Writes the capped shell nozzles, MinNbOfPlates, PlateNumberOfPlates (the working count),
// ExtraCapacity, duty.arrangement (2 for two passes or more) and DutyResults 1 to 9 and 12
// (CondenserResultSlot). Returns the plate count, or an empty cell when there is no result: a
// duty, temperature or plate-side property that is missing, a duty that is not positive, no
// count below the limit passes, or any run-time error, which it catches; slots 1 to 12 are then 0.
// drops: the pressure drops of the searches that this design belongs to (an automatic selection
// passes its own); without one the design keeps its own for its search.
// plateCap: a selection that already holds a candidate of plateCap plates has no use for more;
// the search then stops without a result as soon as it can only end above the cap (a count it
// does return is the one it would return without the cap).
ValueCell CondenserDesign(CondenserDutyCells& duty, SearchPressureDrops* drops = nullptr,
                          double plateCap = kNoPlateCap);

}  // namespace dravomant

// One rating of two single-phase streams, for the liquid/liquid and the liquid/gas duty: which two
// of the six process values a rating solves for (the performance case, one table), what it works
// from, and the one search for the unit's operating point, where the heat the streams exchange by
// their balances meets the heat the unit transfers, K·A·ΔTm, and the end of the answer it states
// there. The two duties differ only in the unit's overall coefficient (the film of the shell
// side), in their pressure drops and in the rounding of their result slots and the slots beyond
// 10, which stay in their own files.
//
// The range searched. Every operating point has unknown temperatures between absolute zero and
// kHottestSolvedTemperature, heat flowing from the hot stream to the cold one at both ends of the
// unit, and, where one stream is given whole (its flow and both temperatures fix the duty), the
// other stream's unknown flow no more than kLargestFlowRatio times the given stream's. Within that
// range a rating finds an operating point wherever one exists and answers none only where the
// heat the streams exchange and the heat the unit transfers cross nowhere.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "duties/common/shared_exchanger.h"
#include "state/run_state.h"

namespace dravomant {

// The six process values of two single-phase streams: the hot and the cold stream's inlet and
// outlet temperatures [°C] and mass flows [kg/s].
enum StreamValue : int { kHotIn, kHotOut, kColdIn, kColdOut, kHotFlow, kColdFlow };
using StreamValues = std::array<double, 6>;

// The six process values of the transfer data, hot and cold stream by the Hot_side rule.
StreamValues StreamValuesOf(const TransferData& d);
// The same of a rating's cells, the sides taken as hot and cold stream (HotAndColdOf).
StreamValues StreamValuesOf(const HotAndCold<LiquidSideCells>& streams);
// Writes the six values into the cells of the hot and the cold stream.
void WriteStreamValues(const StreamValues& values, const HotAndCold<LiquidSideCells>& streams);

// The hottest temperature a rating solves an unknown temperature to [°C]: beyond any that a
// welded plate pack is built for.
inline constexpr double kHottestSolvedTemperature = 1000;
// Where one stream is given whole, the other stream's unknown flow is at most this many times
// the given stream's flow.
inline constexpr double kLargestFlowRatio = 1000;

// The performance case 1..12 of six process values: which two are unknown. A value counts as
// missing when it is exactly 1E+35. The last matching case wins (all four temperatures missing
// with both flows given: case 4); 0 when none matches.
//   case  Th,in  Th,out  Tc,in  Tc,out  mh  mc     unknowns
//     1     .     miss    .     miss   giv giv    both outlets
//     2    miss    .     miss    .     giv giv    both inlets
//     3    miss    .      .     miss   giv giv    hot inlet, cold outlet
//     4     .     miss   miss    .     giv giv    hot outlet, cold inlet
//   5..12  three temperatures and one flow given: one temperature and the other flow unknown
int PerfCaseOf(const StreamValues& values);
// The performance case of the run state's values.
int PerfCase();

// The case a liquid/liquid rating runs for a performance case: 0, any case above 12 and any that
// is not a whole number run case 1 (both outlets from both inlets and flows).
int RatedCase(double perfCase);

// The case a liquid/gas rating runs: the case of the first pair of temperatures the values give
// (TemperaturePairWorkedFrom), both flows given: both inlets, case 1; the hot inlet and the cold
// outlet, case 4; the hot outlet and the cold inlet, case 3; 0 (no rating) when none of these
// pairs is given (both outlets alone are no case of this rating).
int LiquidGasRatedCase(const StreamValues& values);

// The pair of temperatures a rating of two single-phase streams given both flows works from: the
// first the values give (below 1E+34), in the order both inlets (case 1), the hot inlet and the
// cold outlet (case 4), the hot outlet and the cold inlet (case 3), both outlets (case 2); with the
// case it rates. Nothing where no pair is given.
struct TemperaturePair {
    StreamValue hot;
    StreamValue cold;
    int ratedCase;
};
std::optional<TemperaturePair> TemperaturePairWorkedFrom(const StreamValues& values);

// The transfer values a rating of two single-phase streams given both flows solves for, and so
// does not work from where the input holds them (an earlier answer's left in): the capacity and
// every stream temperature but the pair it works from (TemperaturePairWorkedFrom). Such a value
// completes nothing and is not checked; the answer states the solved one in its place. Nothing
// where a flow is left out: the heat balance then completes it from a given capacity and its
// side's two temperatures, as in a design, and the rating works from what follows. A temperature
// that cannot be read as a number (1E400) holds its place as written (WrittenValue): set aside
// where it lies outside the pair, refused by the duty decision where the pair holds it.
// Example: both flows, the hot outlet and the cold inlet given (case 3) with a cold outlet and a
// capacity left in: the capacity and the cold outlet. Both inlets given with a hot outlet of
// 1E400 left in: the capacity and that outlet.
std::vector<ValueCell TransferData::*> TwoStreamValuesSolved(const TransferData& d);

// The two process values a rating of the case (1..12) solves for; it works from the other four.
std::array<StreamValue, 2> CaseUnknowns(int ratedCase);

// The two duties that rate two single-phase streams.
enum class SinglePhaseDuty { LiquidLiquid, LiquidGas };

// Whether the transfer data describe a rating of the duty: the case it runs (RatedCase of the
// performance case, or LiquidGasRatedCase) has its four known values given, the flows among them
// above 0, and the temperatures among them in an order that lets heat flow from the hot stream to
// the cold one in counter flow (each hot temperature above each cold one it meets, the hot stream
// cooling and the cold one warming). Run-time errors reach the caller.
bool SinglePhaseRatingDescribed(SinglePhaseDuty duty, const TransferData& d);

// What the rating needs of the unit besides the streams.
struct SinglePhaseUnit {
    // The overall coefficient U [W/(m²·K)] at a hot and a cold mass flow [kg/s]; 0 or less where
    // the unit has none. Run-time errors count as none.
    std::function<double(double hotFlow, double coldFlow)> overall;
    double area = 0;             // the plates that transfer heat, (N − 2·pp)·a [m²]
    bool unequalPasses = false;  // the sides' pass counts differ: ΔTm takes the correction factor
};

// An operating point of the unit.
struct SinglePhaseOperatingPoint {
    StreamValues streams{};  // all six values, unrounded
    double exchanged = 0;    // the heat each stream carries, Q [W]
    double overall = 0;      // U at the point's flows [W/(m²·K)]
    // The mean temperature difference the answer states [K]: the streams' own (counter flow,
    // times the correction factor where the pass counts differ) where the two duties meet; at a
    // pinch (see Crossing) the one at which U over the area transfers Q, since the streams' own
    // there depends on the resolution of a double alone.
    double meanTempDiff = 0;
    bool pinch = false;
};

// The operating point of the unit for a case (1..12) of the given values (the case's unknowns
// among them are not read), the streams' specific heats [J/(kg·K)]: the crossing of the heat the
// streams exchange and the heat the unit transfers, U·A·ΔTm (a state whose temperatures cannot
// belong to the unit transfers nothing), found along the case's free parameter by FindCrossing.
// Where both flows are given or one follows from the duty (cases 1 to 4, 9 to 12), the parameter
// is the duty Q: from nothing, next to which the unit transfers more than that, to where an
// unknown temperature reaches absolute zero, kHottestSolvedTemperature or the other stream's
// temperature at its end of the unit. Where one stream is given whole (cases 5 to 8, the duty
// fixed), it is the other stream's temperature change, from the one at which its flow is
// kLargestFlowRatio times the given stream's to the same ends. Where an end difference opens
// beyond either start (both outlets given, the hot one at or below the cold one), the range starts
// there, and the crossing is the one FindCrossingFromAnOpeningEnd finds, a crossing within a
// millionth of the first step from the start being the start itself. States are scanned in equal
// ratios from a millionth of the range's end (or from its start) to the end; where the given
// outlets are equal, the duties below that first state are searched first, from where the unknown
// temperatures' changes are resolved to a millionth (an operating point of a trickle).
// Nothing where no crossing lies in that range.
// Example: case 1, hot 80 °C and cold 20 °C, each 3 kg/s at cp 4190 (12570 W/K), U·A fixed at
// 12570 W/K: both streams change by 30 K, Q = 377.1 kW, ΔTm = 30 K.
std::optional<SinglePhaseOperatingPoint> FindSinglePhaseOperatingPoint(int ratedCase, const StreamValues& given,
                                                                      double hotSpecificHeat,
                                                                      double coldSpecificHeat,
                                                                      const SinglePhaseUnit& unit);

// The six values an answer states for an operating point of the case: the values it works from
// as given, its two unknowns as solved, temperatures and flows to 2 decimals (halves to even; a
// flow below 0.1 kg/s to two significant digits, StatedFlowValue). A solved temperature that its
// rounding would take past a given one it meets is stated at that given temperature where the
// stream closes on it (a pinch), and otherwise to the fewest further decimals that keep it on its
// side (a given temperature with more decimals next to it).
StreamValues StatedStreams(int ratedCase, const StreamValues& given, const SinglePhaseOperatingPoint& point);

// What a rating states of the unit itself beside its streams, unrounded.
struct RatedUnitFigures {
    double plates;
    double platePressDrop, shellPressDrop;  // kPa
    double area;                            // (N − 2·pp)·a [m²]
    double kValue;                          // Q/(ΔTm·A) [W/(m²·K)]
    double actualFouling;                   // m²·K/W
    double extraCapacity;                   // %
};

// The end of a rating's answer at its operating point `point` of the case, once its pressure drops
// and margins are formed: the case's two unknowns written back into the cells of the hot and the
// cold stream as the answer states them (StatedStreams), held within the temperatures the rating
// works from as the answer states those (one the heat balance completed at its hundredths, as
// StateCompletedDutyValues states it, and written back so); then, from the flows of duty's plate
// and shell side as they then stand [kg/s], each side's nozzle volume flow required to be a stated
// figure (RequireStatedVolumeFlow) and slots 1 to 10 filled with those flows, `unit` and the
// point's ΔTm (StoreLiquidResults, the flows as stated, slots 4 and 6 to 9 rounded as `rounding`
// says). Once all is stored, an unknown the heat balance had completed (an outlet completed beside
// a flow it completed from the capacity) is noted as completed no longer (Run().CompletedByBalance):
// it holds the rating's figure, which the answer states as it stands. `streams` are duty's sides as
// hot and cold stream (HotAndColdOf). The slots beyond 10 stay the duty's. Raises RunTimeError (no
// result) for a figure the answer cannot state, and then leaves the notes as they were.
// Example: hot water entering at 79.996 °C, its flow completed from 250 kW over that inlet and
// 60 °C, 0.01 kg/s of cold water from 20 °C, its outlet completed at 6000.86 °C beside it: at the
// pinch the cold water leaves at 79.996 °C, and the answer states 79.996, not 80.
void StoreSinglePhaseRatingResults(int ratedCase, const StreamValues& given, const SinglePhaseOperatingPoint& point,
                                   const HotAndCold<LiquidSideCells>& streams, const LiquidDutyCells& duty,
                                   const RatedUnitFigures& unit, ResultRounding rounding);

// What one rating of a given unit works on and finds, for the liquid/liquid and the liquid/gas
// rating to build on with the unit's coefficients, pressure drops and result slots of its duty:
// the duty's cells, its sides as hot and cold stream (HotAndColdOf by Hot_side), the plate
// geometry of the size, the plate count rated, both pass counts and the fouling factor [m²·K/W]
// (read as the rating starts), the case it runs, the values given and the operating point found.
class SinglePhaseRatingRun {
protected:
    SinglePhaseRatingRun(LiquidDutyCells& duty, double plates);

    // The heat-transfer area of the plates that transfer heat, (N − 2·pp)·a [m²].
    double CountedArea() const;
    // The operating point of ratedCase_ over given_ (FindSinglePhaseOperatingPoint), with the
    // streams' specific heats, CountedArea and U at the hot and cold flows [kg/s] from `overall`
    // [W/(m²·K)]; ΔTm in counter flow, times the correction factor where the pass counts differ
    // (equal ones run in counter flow pass by pass, PassesInCounterflow). Sets at_; false where
    // there is none.
    bool FindOperatingPoint(const std::function<double(double hotFlow, double coldFlow)>& overall);
    // StoreSinglePhaseRatingResults at the point found.
    void StoreResults(const RatedUnitFigures& unit, ResultRounding rounding);

    LiquidDutyCells& duty_;
    HotAndCold<LiquidSideCells> streams_;
    ChannelGeometry geometry_;
    double plates_;
    double platePasses_;
    double shellPasses_;
    double foulingFactor_;  // m²·K/W
    int ratedCase_ = 0;
    StreamValues given_{};
    SinglePhaseOperatingPoint at_;
};

}  // namespace dravomant

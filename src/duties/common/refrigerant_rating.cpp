#include "duties/common/refrigerant_rating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/numbers.h"
#include "base/units.h"
#include "duties/common/single_phase_rating.h"
#include "duties/common/stated_values.h"

namespace dravomant {

namespace {

// A stated temperature counts as on its last printed digit (a hundredth) within this fraction of it.
constexpr double kHundredthSlack = 1e-9;

// The stated temperature's digits per kelvin: 100, hundredths.
double HundredthsPerKelvin() { return std::pow(10.0, kStatedTemperatureDecimals); }

// The hundredth at or below t, and at or above it.
double FloorHundredth(double t) {
    const double perKelvin = HundredthsPerKelvin();
    return std::floor(t * perKelvin + kHundredthSlack) / perKelvin;
}
double CeilHundredth(double t) {
    const double perKelvin = HundredthsPerKelvin();
    return std::ceil(t * perKelvin - kHundredthSlack) / perKelvin;
}

}  // namespace

double SaturationNextToThePlate(DutyKind kind, double plateOutlet) {
    return kind == DutyKind::Condenser ? Checked(plateOutlet + kSaturationApproach)
                                       : Checked(plateOutlet - kSaturationApproach);
}

RatedPlateStream RatedPlateStreamOf(RatedPlateEnd solves, const ValueCell& plateInlet, const ValueCell& plateOutlet,
                                    double flow, double specificHeat, bool warms, double saturation) {
    const bool solvesOutlet = solves == RatedPlateEnd::Outlet;
    return {.flow = flow,
            .specificHeat = specificHeat,
            .knownTemp = Num(solvesOutlet ? plateInlet : plateOutlet),
            .solvesOutlet = solvesOutlet,
            .warms = warms,
            .saturation = saturation};
}

double SolvedPlateTemp(const RatedPlateStream& s, double capacity) {
    const double change = Div(Div(capacity, s.specificHeat), s.flow);
    // The outlet lies beyond the inlet in the stream's direction.
    const bool rises = s.solvesOutlet == s.warms;
    return Checked(rises ? s.knownTemp + change : s.knownTemp - change);
}

void SetPlateEnds(ValueCell& plateInlet, ValueCell& plateOutlet, const RatedPlateStream& s, double capacity) {
    const double solved = SolvedPlateTemp(s, capacity);
    plateInlet = s.solvesOutlet ? s.knownTemp : solved;
    plateOutlet = s.solvesOutlet ? solved : s.knownTemp;
}

double StatedSolvedPlateTemp(const RatedPlateStream& s, double solved, double formedBeyond) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // The saturation temperature is never reached: its bound is the next double short of it.
    const double shortOfSaturation = std::nextafter(s.saturation, s.warms ? -kNone : kNone);
    // The outlet lies between the inlet and the saturation temperature, an inlet beyond the outlet.
    const bool above = s.solvesOutlet == s.warms;  // the solved end lies above the known one
    double lowest = above ? s.knownTemp : (s.solvesOutlet ? shortOfSaturation : -kNone);
    double highest = above ? (s.solvesOutlet ? shortOfSaturation : kNone) : s.knownTemp;
    if (!std::isnan(formedBeyond)) {
        if (above) {
            lowest = std::max(lowest, std::nextafter(formedBeyond, kNone));
        } else {
            highest = std::min(highest, std::nextafter(formedBeyond, -kNone));
        }
    }
    return StatedTemperatureWithin(solved, lowest, highest);
}

RatedCapacityRange CapacityRangeOf(const RatedPlateStream& s) {
    const double perKelvin = Checked(s.flow * s.specificHeat);  // W/K
    RatedCapacityRange range;
    // The known plate temperature lies on the stream's side of the saturation temperature: a
    // cooling medium below Tc, an evaporator's liquid above Te.
    const double gap = s.warms ? s.saturation - s.knownTemp : s.knownTemp - s.saturation;
    if (!(gap > 0)) return range;
    if (s.solvesOutlet) {
        // The outlet closes on the saturation temperature.
        const double approach = std::min(kSaturationApproach, gap / 2);
        range.end = Checked(perKelvin * (gap - approach));
        range.closesOnSaturation = true;
    } else {
        // The inlet moves away from the saturation temperature up to the bounds of a liquid.
        const double reach = s.warms ? s.knownTemp - kAbsoluteZeroC : kHottestSolvedTemperature - s.knownTemp;
        if (!(reach > 0)) return range;
        range.end = Checked(perKelvin * reach);
        // A given outlet closer to the saturation temperature than kSaturationApproach lies within
        // the pinch of every inlet more than twice as far: only an inlet up to there, where the
        // given outlet is that inlet's closest approach, leaves by it. One at kSaturationApproach
        // within a microkelvin is the closest approach of every inlet twice as far or farther.
        if (gap < kSaturationApproach && !SameTemperature(gap, kSaturationApproach)) {
            range.end = std::min(range.end, Checked(perKelvin * gap));
            range.closesOnSaturation = true;
        }
    }
    return range;
}

RatedPlateStream StreamFromItsInlet(const RatedPlateStream& s, double capacity) {
    RatedPlateStream fromInlet = s;
    fromInlet.knownTemp = SolvedPlateTemp(s, capacity);
    fromInlet.solvesOutlet = true;
    return fromInlet;
}

bool OutletIsTheClosestApproachOfItsInlet(const RatedPlateStream& s, double capacity) {
    // The solved inlet lies farther from the saturation temperature than the given outlet: its
    // range closes on the saturation temperature.
    const RatedPlateStream fromInlet = StreamFromItsInlet(s, capacity);
    return SameTemperature(SolvedPlateTemp(fromInlet, CapacityRangeOf(fromInlet).end), s.knownTemp);
}

double CapacitySolvingInlet(const RatedPlateStream& s, double inlet) {
    return Checked(s.flow * s.specificHeat * std::fabs(s.knownTemp - inlet));
}

std::vector<double> HundredthsBesideSolvedInlet(const RatedPlateStream& s, double inlet) {
    // A condenser's cooling medium enters below its outlet, an evaporator's liquid above it.
    const bool outletAbove = s.warms;
    const double toward = outletAbove ? CeilHundredth(inlet) : FloorHundredth(inlet);
    const double away = outletAbove ? FloorHundredth(inlet) : CeilHundredth(inlet);
    const double perKelvin = HundredthsPerKelvin();
    const double further = (std::round(away * perKelvin) + (outletAbove ? -1 : 1)) / perKelvin;
    std::vector<double> hundredths{toward};
    if (away != toward) hundredths.push_back(away);
    hundredths.push_back(further);
    return hundredths;
}

double StatedSaturationTemperature(double x, double start, double end) {
    const double lowest = std::min(start, end), highest = std::max(start, end);
    const double nearest = StatedTemperatureValue(x);
    double stated = nearest;
    if (stated > highest) stated = FloorHundredth(highest);
    if (stated < lowest) stated = CeilHundredth(lowest);
    // The start, formed from the plate outlet ± 0.1 K, holds a hundredth a hair beyond it (within
    // kHundredthSlack of a hundredth); the end, a limit of the data or the vapour inlet as given,
    // and the one temperature of a range that has only one, hold exactly.
    const double hair = kHundredthSlack / HundredthsPerKelvin();
    const double belowLowest = start < end ? hair : 0, aboveHighest = start > end ? hair : 0;
    if (stated < lowest - belowLowest || stated > highest + aboveHighest) {
        return StatedTemperatureWithin(x, lowest, highest);
    }
    return stated;
}

double CondenserVapourTemp(double given, double condTemp) {
    return std::min(given, Checked(condTemp + kMostCondenserSuperheat));
}

}  // namespace dravomant

#include "duties/liquid/liquid_rating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "construction/nozzles.h"
#include "duties/common/solver_shapes.h"
#include "state/run_state.h"
#include "thermal/pressure_drop.h"

namespace dravomant {

namespace {

constexpr int kStepLimit = 5000;
// Step of the temperature being solved [K].
constexpr double kTemperatureStep = 0.1;
// Case 1 keeps each outlet this far short of the other stream's inlet on its way [K], and
// crosses the inlet-to-inlet range so reduced in this many steps.
constexpr double kOutletApproach = 0.1;
constexpr double kCase1Steps = 1000;
// A rating takes its pressure drops without limits, so the port model always runs.
constexpr double kNoLimit = 1e35;

// The six process values of one state of the rating, hot and cold stream.
struct Streams {
    double hotIn, hotOut, coldIn, coldOut;  // °C
    double hotFlow, coldFlow;               // kg/s
    double exchanged;                       // Q_b [W]
};

// How a performance case steps: which temperature moves, from where, by how much, and how the
// other unknown follows.
struct Stepping {
    double start;  // x0 [°C]
    double step;   // K per step, signed
    int side;      // side of the balance known at the start (0: unknown)
};

// One evaluation of a state: its mean temperature difference, overall coefficient and the heat
// the exchanger transfers.
struct Evaluation {
    RatingState state;
    double meanTempDiff = 0;  // K
    double overall = 0;       // U [W/(m²·K)]
};

class LiquidRatingRun {
public:
    LiquidRatingRun(LiquidDutyCells& duty, double plates)
        : duty_(duty),
          shellHot_(ShellSideIsHot(Run().Transfer.HotSide)),
          hotSide_(shellHot_ ? duty.shell : duty.plate),
          coldSide_(shellHot_ ? duty.plate : duty.shell),
          geometry_(ChannelGeometryOf(Run().PlateGeometry, duty.size)),
          plates_(plates),
          platePasses_(Num(duty.plate.passes)),
          shellPasses_(Num(duty.shell.passes)),
          foulingFactor_(Num(duty.foulingFactor)),
          hot_(PropertiesOf(hotSide_)),
          cold_(PropertiesOf(coldSide_)),
          given_{Num(hotSide_.inletTemp), Num(hotSide_.outletTemp), Num(coldSide_.inletTemp),
                 Num(coldSide_.outletTemp), Num(hotSide_.flow), Num(coldSide_.flow), 0} {}

    // Finds the operating point of the case (1 to 12; any other value runs case 1); false when
    // there is none.
    bool Solve(int perfCase);
    // Writes back the flows and temperatures and fills the result slots.
    void Report();

private:
    double OverallAt(double hotFlow, double coldFlow, double foulingFactor) const {
        return LiquidOverallU(plates_, duty_.size, Run().Transfer.HotSide, hotFlow, coldFlow, platePasses_,
                              shellPasses_, foulingFactor, duty_.plateType, hot_, cold_);
    }
    double HotRate(double flow) const { return Checked(flow * hot_.specificHeat); }
    double ColdRate(double flow) const { return Checked(flow * cold_.specificHeat); }
    Stepping SteppingOf(int perfCase) const;
    Streams StreamsAt(int perfCase, double x) const;
    Evaluation Evaluate(int perfCase, const Streams& s) const;

    LiquidDutyCells& duty_;
    bool shellHot_;
    LiquidSideCells& hotSide_;
    LiquidSideCells& coldSide_;
    ChannelGeometry geometry_;
    double plates_;
    double platePasses_;
    double shellPasses_;
    double foulingFactor_;
    LiquidProperties hot_;
    LiquidProperties cold_;
    Streams given_;              // the values as handed in (the unknowns among them unused)
    double fixedOverall_ = 0;    // U at the given flows (cases 1 to 4)
    Streams solved_{};
    Evaluation at_{};
    bool atEdge_ = false;  // the operating point lies at the edge of the reachable states
};

// Cases 1 to 4 move a temperature of each stream at the given flows; 5 to 8 a temperature and
// the flow of one stream at the other stream's duty; 9 to 12 a temperature of one stream and the
// flow of the other.
Stepping LiquidRatingRun::SteppingOf(int perfCase) const {
    const Streams& g = given_;
    const double dt = kTemperatureStep;
    switch (perfCase) {
        case 2: return {std::max(g.hotOut, g.coldOut), dt, 0};   // hot inlet rises
        case 3: return {std::max(g.hotOut, g.coldIn), dt, 0};    // hot inlet rises
        case 4: return {std::max(g.hotIn, g.coldOut), -dt, 0};   // hot outlet falls
        case 5: return {g.coldIn, dt, 0};                        // cold outlet rises
        case 6: return {g.coldOut, -dt, 0};                      // cold inlet falls
        case 7: return {g.hotIn, -dt, 0};                        // hot outlet falls
        case 8: return {std::max(g.hotOut, g.coldOut), dt, 0};   // hot inlet rises
        case 9: return {g.hotIn, -dt, 0};                        // hot outlet falls
        case 10: return {g.hotOut, dt, 0};                       // hot inlet rises
        case 11: return {g.coldIn, dt, 0};                       // cold outlet rises
        case 12: return {g.coldOut, -dt, 0};                     // cold inlet falls
        default: break;
    }
    // Case 1: the hot outlet falls from the hot inlet, where nothing is exchanged yet and the
    // exchanger transfers more than that, over the inlet difference less both approaches (the
    // whole difference where it is no wider than they are).
    const double span = Checked(g.hotIn - g.coldIn);
    const double fall = (span > 2 * kOutletApproach ? span - 2 * kOutletApproach : span) / kCase1Steps;
    return {g.hotIn, -fall, 1};
}

// The state at x of the case's moving temperature, the other unknown by the energy balance.
Streams LiquidRatingRun::StreamsAt(int perfCase, double x) const {
    Streams s = given_;
    const auto hotDuty = [&] { return Checked((s.hotIn - s.hotOut) * HotRate(s.hotFlow)); };
    const auto coldDuty = [&] { return Checked((s.coldOut - s.coldIn) * ColdRate(s.coldFlow)); };
    const auto coldFlowFor = [&](double duty) { return Div(duty, Checked((s.coldOut - s.coldIn) * cold_.specificHeat)); };
    const auto hotFlowFor = [&](double duty) { return Div(duty, Checked((s.hotIn - s.hotOut) * hot_.specificHeat)); };
    switch (perfCase) {
        case 2:
            s.hotIn = x;
            s.exchanged = hotDuty();
            s.coldIn = Checked(s.coldOut - Div(s.exchanged, ColdRate(s.coldFlow)));
            break;
        case 3:
            s.hotIn = x;
            s.exchanged = hotDuty();
            s.coldOut = Checked(s.coldIn + Div(s.exchanged, ColdRate(s.coldFlow)));
            break;
        case 4:
            s.hotOut = x;
            s.exchanged = hotDuty();
            s.coldIn = Checked(s.coldOut - Div(s.exchanged, ColdRate(s.coldFlow)));
            break;
        case 5:
        case 6:
            (perfCase == 5 ? s.coldOut : s.coldIn) = x;
            s.exchanged = hotDuty();
            s.coldFlow = coldFlowFor(s.exchanged);
            break;
        case 7:
        case 8:
            (perfCase == 7 ? s.hotOut : s.hotIn) = x;
            s.exchanged = coldDuty();
            s.hotFlow = hotFlowFor(s.exchanged);
            break;
        case 9:
        case 10:
            (perfCase == 9 ? s.hotOut : s.hotIn) = x;
            s.exchanged = hotDuty();
            s.coldFlow = coldFlowFor(s.exchanged);
            break;
        case 11:
        case 12:
            (perfCase == 11 ? s.coldOut : s.coldIn) = x;
            s.exchanged = coldDuty();
            s.hotFlow = hotFlowFor(s.exchanged);
            break;
        default:
            s.hotOut = x;
            s.exchanged = hotDuty();
            s.coldOut = Checked(s.coldIn + Div(s.exchanged, ColdRate(s.coldFlow)));
            break;
    }
    return s;
}

// The mean temperature difference, the overall coefficient (at the given flows in cases 1 to 4,
// at the state's flows otherwise) and the heat transferred; a state that cannot belong to the
// exchanger transfers nothing.
Evaluation LiquidRatingRun::Evaluate(int perfCase, const Streams& s) const {
    Evaluation e;
    e.state.exchanged = s.exchanged;
    if (!(s.exchanged > 0 && s.hotFlow > 0 && s.coldFlow > 0)) return e;
    const std::optional<double> meanTempDiff =
        StreamsMeanTempDiff({s.hotIn, s.hotOut, s.coldIn, s.coldOut}, platePasses_ != shellPasses_);
    if (!meanTempDiff) return e;
    e.meanTempDiff = *meanTempDiff;
    const bool flowsGiven = perfCase >= 1 && perfCase <= 4;
    e.overall = flowsGiven ? fixedOverall_ : OverallAt(s.hotFlow, s.coldFlow, foulingFactor_);
    if (!(e.overall > 0)) return e;
    e.state.transferable = Checked(e.meanTempDiff * geometry_.areaPerPlate * e.overall * (plates_ - 2 * platePasses_));
    e.state.reachable = true;
    return e;
}

bool LiquidRatingRun::Solve(int perfCase) {
    const int block = perfCase >= 2 && perfCase <= 12 ? perfCase : 1;
    if (block <= 4) {
        fixedOverall_ = OverallAt(given_.hotFlow, given_.coldFlow, foulingFactor_);
        if (!(fixedOverall_ > 0)) return false;
    }
    const Stepping stepping = SteppingOf(block);
    const auto state = [&](double x) -> RatingState {
        try {
            return Evaluate(block, StreamsAt(block, x)).state;
        } catch (const RunTimeError&) {
            return {};  // a state the arithmetic cannot form transfers nothing
        }
    };
    const std::optional<OperatingPoint> point =
        FindOperatingPoint(stepping.start, stepping.step, kStepLimit, stepping.side, state);
    if (!point) return false;
    solved_ = StreamsAt(block, point->x);
    at_ = Evaluate(block, solved_);
    atEdge_ = point->atEdge;
    return IsOperatingPointAt(*point, at_.state);
}

void LiquidRatingRun::Report() {
    TransferData& d = Run().Transfer;
    if (platePasses_ > 1) duty_.arrangement = 2;
    const double countedArea = Checked((plates_ - 2 * platePasses_) * geometry_.areaPerPlate);
    at_.meanTempDiff = StatedMeanTempDiff(atEdge_, at_.meanTempDiff, solved_.exchanged, at_.overall, countedArea);
    d.LogaritmicMeanT = at_.meanTempDiff;
    const double kValue = Div(solved_.exchanged, Checked(at_.meanTempDiff * countedArea));
    const double actualFouling = std::max(0.0, Checked(foulingFactor_ + Div(1, kValue) - Div(1, at_.overall)));
    d.ActualFoulingFactor = actualFouling;

    hotSide_.flow = solved_.hotFlow;
    coldSide_.flow = solved_.coldFlow;
    const ValueCell& shellDiameter = Run().ShellInnerDiameter;
    const ValueCell platePressDrop =
        PressureDrop(Run(), kNoLimit, kLiquidKind, duty_.size, duty_.plate.flow, plates_, shellDiameter, platePasses_,
                     duty_.plateType, kPlateSide, duty_.arrangement, Num(PlateNozzleDn(duty_.size)) / kMmPerM,
                     duty_.doubledInlets, duty_.plate.viscosity, duty_.plate.density);
    const ValueCell shellPressDrop =
        PressureDrop(Run(), kNoLimit, kLiquidKind, duty_.size, duty_.shell.flow, plates_, shellDiameter, shellPasses_,
                     duty_.plateType, kShellSide, duty_.arrangement, duty_.shellNozzleDiameter, duty_.doubledInlets,
                     duty_.shell.viscosity, duty_.shell.density);
    // A pressure drop that cannot be formed leaves the exchanger unrated.
    if (platePressDrop.IsEmpty() || shellPressDrop.IsEmpty()) return ClearLiquidResults(kSlotCapacity);

    const double overallClean = OverallAt(solved_.hotFlow, solved_.coldFlow, 0);
    const double extraCapacity = std::max(0.0, Checked((Div(overallClean, kValue) - 1) * 100));
    d.ExtraCapacity = extraCapacity;

    hotSide_.inletTemp = RoundHalfEven(solved_.hotIn, 2);
    hotSide_.outletTemp = RoundHalfEven(solved_.hotOut, 2);
    coldSide_.inletTemp = RoundHalfEven(solved_.coldIn, 2);
    coldSide_.outletTemp = RoundHalfEven(solved_.coldOut, 2);

    RequireStatedVolumeFlow(Num(duty_.plate.flow), duty_.plate.density);
    RequireStatedVolumeFlow(Num(duty_.shell.flow), duty_.shell.density);
    StoreLiquidResults({
        .plates = plates_,
        .plateFlow = Num(duty_.plate.flow),
        .shellFlow = Num(duty_.shell.flow),
        .platePressDrop = Num(platePressDrop) / kPaPerKPa,
        .shellPressDrop = Num(shellPressDrop) / kPaPerKPa,
        .area = countedArea,
        .meanTempDiff = at_.meanTempDiff,
        .kValue = kValue,
        .actualFouling = actualFouling,
        .extraCapacity = extraCapacity,
    });
    DutyResult(kSlotCapacity) = RoundHalfEven(Stated(solved_.exchanged), 1);
}

void Rate(const ValueCell& perfCase, LiquidDutyCells& duty) {
    const double bound = PlateCountBound(duty.size, duty.arrangement);
    CapShellNozzlesAndSetMinPlates(duty.size);
    const double plates = RatedPlateCount(Num(duty.plates), Num(Run().Transfer.MinNbOfPlates), bound);
    duty.plates = plates;
    // At or beyond the size's plate limit plus 2 no exchanger of the size exists.
    if (plates >= bound) return ClearLiquidResults(kSlotCapacity);

    LiquidRatingRun rating(duty, plates);
    if (!rating.Solve(JumpIndex(Num(perfCase), 12))) return ClearLiquidResults(kSlotCapacity);
    rating.Report();
}

}  // namespace

double RatedPlateCount(double given, double minimum, double bound) {
    const double plates = minimum > given ? minimum : given;
    return RoundUpToMultiple(std::ceil(plates), 2, bound);
}

double LiquidOverallU(double plates, const ValueCell& size, const ValueCell& hotSide, double hotFlow,
                      double coldFlow, double platePasses, double shellPasses, double foulingFactor,
                      const ValueCell& plateType, const LiquidProperties& hot, const LiquidProperties& cold) {
    const bool shellHot = ShellSideIsHot(hotSide);
    const ChannelGeometry geometry = ChannelGeometryOf(Run().PlateGeometry, size);
    const double plateFilm = LiquidFilmCoefficient(Run(), size, plateType, geometry, shellHot ? coldFlow : hotFlow, plates,
                                                   platePasses, kPlateSide, shellHot ? cold : hot);
    const double shellFilm = LiquidFilmCoefficient(Run(), size, plateType, geometry, shellHot ? hotFlow : coldFlow, plates,
                                                   shellPasses, kShellSide, shellHot ? hot : cold);
    return OverallCoefficient(plateFilm, shellFilm, foulingFactor);
}

void LiquidRating(const ValueCell& perfCase, LiquidDutyCells& duty) {
    try {
        Rate(perfCase, duty);
    } catch (const RunTimeError&) {
        ClearLiquidResults(kSlotCapacity);
    }
}

}  // namespace dravomant

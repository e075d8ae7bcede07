#include "duties/liquid/liquid_rating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "construction/nozzles.h"
#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/mean_temperature.h"
#include "thermal/pressure_drop.h"
#include "base/units.h"

namespace dravomant {

namespace {

// What a performance case asks of one process value.
enum class Need : std::uint8_t { Any, Missing, Given };
constexpr Need A = Need::Any;
constexpr Need M = Need::Missing;
constexpr Need G = Need::Given;

// Performance cases 1..12 by row: what each asks of Th,in, Th,out, Tc,in, Tc,out, mh, mc
// (A: not looked at, M: exactly 1E+35, G: any other value).
constexpr std::array<std::array<Need, 6>, 12> kPerformanceCases{{
    {A, M, A, M, G, G},  // 1
    {M, A, M, A, G, G},  // 2
    {M, A, A, M, G, G},  // 3
    {A, M, M, A, G, G},  // 4
    {G, G, G, M, G, M},  // 5
    {G, G, M, G, G, M},  // 6
    {G, M, G, G, M, G},  // 7
    {M, G, G, G, M, G},  // 8
    {G, M, G, G, G, M},  // 9
    {M, G, G, G, G, M},  // 10
    {G, G, G, M, M, G},  // 11
    {G, G, M, G, M, G},  // 12
}};

bool Meets(Need need, double value) {
    if (need == Need::Missing) return value == MissingValue;
    if (need == Need::Given) return value != MissingValue;
    return true;
}

constexpr int kStepLimit = 5000;
// Step of the temperature being solved [K].
constexpr double kTemperatureStep = 0.1;
// Case 1 keeps each outlet this far short of the other stream's inlet [K].
constexpr double kOutletApproach = 0.1;
// Case 1 crosses the inlet-to-inlet range in this many steps.
constexpr double kCase1Steps = 1000;
// A rating takes its pressure drops without limits, so the port model always runs.
constexpr double kNoLimit = 1e35;

// U = 0 ends the rating without a result.
struct OverallCoefficientIsZero {};

// When a step recomputes the overall coefficient.
enum class OverallUpdate : std::uint8_t {
    Fixed,         // cases 1 to 4: once, at the given flows, before the stepping
    EachStep,      // cases 5 to 8
    EachStepOrEnd  // cases 9 to 12: a coefficient of 0 ends the rating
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
          hotIn_(Num(hotSide_.inletTemp)),
          hotOut_(Num(hotSide_.outletTemp)),
          coldIn_(Num(coldSide_.inletTemp)),
          coldOut_(Num(coldSide_.outletTemp)),
          hotFlow_(Num(hotSide_.flow)),
          coldFlow_(Num(coldSide_.flow)) {}

    // Runs the block of the case (1 to 12; any other value runs case 1); returns the number of
    // steps it ran.
    int Solve(int perfCase);
    // Writes back the flows and temperatures and fills the result slots.
    void Report(double plateCountBound);

private:
    double OverallAtCurrentFlows(double foulingFactor) const {
        return LiquidOverallU(plates_, duty_.size, Run().Transfer.HotSide, hotFlow_, coldFlow_, platePasses_,
                              shellPasses_, foulingFactor, duty_.plateType, hot_, cold_);
    }
    void SetOverallOnce() {
        overall_ = OverallAtCurrentFlows(foulingFactor_);
        if (overall_ == 0) throw OverallCoefficientIsZero{};
    }
    double HotDuty() const { return Checked((hotIn_ - hotOut_) * hotFlow_ * hot_.specificHeat); }
    double ColdDuty() const { return Checked((coldOut_ - coldIn_) * coldFlow_ * cold_.specificHeat); }
    double HotFlowFor(double duty) const { return Div(duty, Checked((hotIn_ - hotOut_) * hot_.specificHeat)); }
    double ColdFlowFor(double duty) const {
        return Div(duty, Checked((coldOut_ - coldIn_) * cold_.specificHeat));
    }
    void Evaluate(OverallUpdate update);
    int SolveBothOutlets();
    int SolveTemperaturePair(int perfCase);
    int SolveFlowForKnownDuty(int perfCase);
    int SolveFlowOfOtherStream(int perfCase);
    template <class Done, class Step>
    int Stepping(Done&& done, Step&& step, OverallUpdate update) {
        return StepUntil(done, [&] {
            step();
            Evaluate(update);
        }, kStepLimit);
    }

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
    // Working process values [°C, kg/s].
    double hotIn_, hotOut_, coldIn_, coldOut_, hotFlow_, coldFlow_;
    double exchanged_ = 0;     // Q_b [W], from the energy balance of the streams
    double transferable_ = 0;  // Q_t [W], what the exchanger transfers
    double meanTempDiff_ = 0;  // ΔTm [K]
    double overall_ = 0;       // U [W/(m²·K)]
};

// The common part of every step: mean temperature difference, arrangement, overall
// coefficient as the case asks, transferable heat.
void LiquidRatingRun::Evaluate(OverallUpdate update) {
    ValueCell hotIn = hotIn_, hotOut = hotOut_, coldIn = coldIn_, coldOut = coldOut_;
    meanTempDiff_ = Num(CounterflowLmtd(hotIn, hotOut, coldIn, coldOut));
    if (shellPasses_ != platePasses_) {
        // The correction factor nudges equal end temperatures apart in the working values.
        meanTempDiff_ = Checked(meanTempDiff_ * LmtdCorrectionFactor(hotIn, hotOut, coldIn, coldOut));
        hotIn_ = Num(hotIn);
        coldOut_ = Num(coldOut);
    }
    Run().Transfer.LogaritmicMeanT = meanTempDiff_;
    if (platePasses_ > 1) duty_.arrangement = 2;
    if (update != OverallUpdate::Fixed) {
        overall_ = OverallAtCurrentFlows(foulingFactor_);
        if (update == OverallUpdate::EachStepOrEnd && overall_ == 0) throw OverallCoefficientIsZero{};
    }
    transferable_ =
        Checked(meanTempDiff_ * geometry_.areaPerPlate * overall_ * (plates_ - 2 * platePasses_));
}

// Case 1, both outlets unknown: the hot outlet falls from the hot inlet in equal steps until
// the streams' duty reaches what the exchanger transfers at the overall coefficient of the
// given flows.
int LiquidRatingRun::SolveBothOutlets() {
    constexpr double kStartHigh = MissingValue;
    SetOverallOnce();
    const double step =
        Checked(((hotIn_ - kOutletApproach) - (coldIn_ + kOutletApproach)) / kCase1Steps);
    hotOut_ = hotIn_;
    exchanged_ = 0;
    transferable_ = kStartHigh;
    return Stepping([&] { return exchanged_ >= transferable_ || hotOut_ < coldIn_; }, [&] {
        hotOut_ = std::max(Checked(hotOut_ - step), coldIn_ + kOutletApproach);
        exchanged_ = HotDuty();
        coldOut_ = std::min(Checked(coldIn_ + Div(exchanged_, Checked(coldFlow_ * cold_.specificHeat))),
                            hotIn_ - kOutletApproach);
        exchanged_ = ColdDuty();
    }, OverallUpdate::Fixed);
}

// Cases 2 to 4, two temperatures unknown: one steps by 0.1 K, the other follows from the
// energy balance, at the overall coefficient of the given flows.
int LiquidRatingRun::SolveTemperaturePair(int perfCase) {
    const auto balanceReached = [&] { return exchanged_ >= transferable_; };
    constexpr double kStartHigh = MissingValue;
    const double dt = kTemperatureStep;
    switch (perfCase) {
        case 2:  // both inlets unknown: the hot inlet rises
            SetOverallOnce();
            hotIn_ = std::max(hotOut_, coldOut_);
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                hotIn_ += dt;
                exchanged_ = HotDuty();
                coldIn_ = Checked(coldOut_ - Div(exchanged_, Checked(coldFlow_ * cold_.specificHeat)));
            }, OverallUpdate::Fixed);
        case 3:  // hot inlet and cold outlet unknown: the hot inlet rises
            SetOverallOnce();
            hotIn_ = std::max(hotOut_, coldIn_);
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                hotIn_ += dt;
                exchanged_ = HotDuty();
                coldOut_ = Checked(coldIn_ + Div(exchanged_, Checked(coldFlow_ * cold_.specificHeat)));
            }, OverallUpdate::Fixed);
        case 4:  // hot outlet and cold inlet unknown: the hot outlet falls
            SetOverallOnce();
            hotOut_ = std::max(hotIn_, coldOut_);
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                hotOut_ -= dt;
                exchanged_ = HotDuty();
                coldIn_ = Checked(coldOut_ - Div(exchanged_, Checked(coldFlow_ * cold_.specificHeat)));
            }, OverallUpdate::Fixed);
        default: return 0;
    }
}

// Cases 5 to 8, a flow and a temperature of one stream unknown: the other stream fixes the
// duty; the temperature steps by 0.1 K, the flow follows, the overall coefficient each step.
int LiquidRatingRun::SolveFlowForKnownDuty(int perfCase) {
    const auto transferReachesBalance = [&] { return transferable_ >= exchanged_; };
    const auto transferFallsToBalance = [&] { return transferable_ <= exchanged_; };
    constexpr double kStartHigh = MissingValue;
    const double dt = kTemperatureStep;
    switch (perfCase) {
        case 5:  // cold outlet and cold flow unknown: the cold outlet rises
            exchanged_ = HotDuty();
            coldOut_ = coldIn_;
            transferable_ = kStartHigh;
            return Stepping(transferFallsToBalance, [&] {
                coldOut_ += dt;
                coldFlow_ = ColdFlowFor(exchanged_);
            }, OverallUpdate::EachStep);
        case 6:  // cold inlet and cold flow unknown: the cold inlet falls
            exchanged_ = HotDuty();
            coldIn_ = coldOut_;
            transferable_ = 0;
            return Stepping(transferReachesBalance, [&] {
                coldIn_ -= dt;
                coldFlow_ = ColdFlowFor(exchanged_);
            }, OverallUpdate::EachStep);
        case 7:  // hot outlet and hot flow unknown: the hot outlet falls
            exchanged_ = ColdDuty();
            hotOut_ = hotIn_;
            transferable_ = kStartHigh;
            return Stepping(transferFallsToBalance, [&] {
                hotOut_ -= dt;
                hotFlow_ = HotFlowFor(exchanged_);
            }, OverallUpdate::EachStep);
        case 8:  // hot inlet and hot flow unknown: the hot inlet rises
            exchanged_ = ColdDuty();
            hotIn_ = std::max(hotOut_, coldOut_);
            transferable_ = 0;
            return Stepping(transferReachesBalance, [&] {
                hotIn_ += dt;
                hotFlow_ = HotFlowFor(exchanged_);
            }, OverallUpdate::EachStep);
        default: return 0;
    }
}

// Cases 9 to 12, a temperature of one stream and the flow of the other unknown: the temperature
// steps by 0.1 K, the duty and the other flow follow; a zero overall coefficient ends it.
int LiquidRatingRun::SolveFlowOfOtherStream(int perfCase) {
    const auto balanceReached = [&] { return exchanged_ >= transferable_; };
    constexpr double kStartHigh = MissingValue;
    const double dt = kTemperatureStep;
    switch (perfCase) {
        case 9:  // hot outlet and cold flow unknown: the hot outlet falls
            hotOut_ = hotIn_;
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                hotOut_ -= dt;
                exchanged_ = HotDuty();
                coldFlow_ = ColdFlowFor(exchanged_);
            }, OverallUpdate::EachStepOrEnd);
        case 10:  // hot inlet and cold flow unknown: the hot inlet rises
            hotIn_ = hotOut_;
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                hotIn_ += dt;
                exchanged_ = HotDuty();
                coldFlow_ = ColdFlowFor(exchanged_);
            }, OverallUpdate::EachStepOrEnd);
        case 11:  // cold outlet and hot flow unknown: the cold outlet rises
            coldOut_ = coldIn_;
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                coldOut_ += dt;
                exchanged_ = ColdDuty();
                hotFlow_ = HotFlowFor(exchanged_);
            }, OverallUpdate::EachStepOrEnd);
        case 12:  // cold inlet and hot flow unknown: the cold inlet falls
            coldIn_ = coldOut_;
            exchanged_ = 0;
            transferable_ = kStartHigh;
            return Stepping(balanceReached, [&] {
                coldIn_ -= dt;
                exchanged_ = ColdDuty();
                hotFlow_ = HotFlowFor(exchanged_);
            }, OverallUpdate::EachStepOrEnd);
        default: return 0;
    }
}

int LiquidRatingRun::Solve(int perfCase) {
    if (perfCase >= 2 && perfCase <= 4) return SolveTemperaturePair(perfCase);
    if (perfCase >= 5 && perfCase <= 8) return SolveFlowForKnownDuty(perfCase);
    if (perfCase >= 9 && perfCase <= 12) return SolveFlowOfOtherStream(perfCase);
    return SolveBothOutlets();
}

void LiquidRatingRun::Report(double plateCountBound) {
    TransferData& d = Run().Transfer;
    const double countedArea = Checked((plates_ - 2 * platePasses_) * geometry_.areaPerPlate);
    const double kValue = Div(transferable_, Checked(meanTempDiff_ * countedArea));
    const double actualFouling = std::max(0.0, Checked(foulingFactor_ + Div(1, kValue) - Div(1, overall_)));
    d.ActualFoulingFactor = actualFouling;

    hotSide_.flow = hotFlow_;
    coldSide_.flow = coldFlow_;

    // At or beyond the size's plate limit plus 2 no exchanger of the size exists: the rating
    // reports its temperatures, flows and coefficients but no result, and the pressure drops,
    // which no answer carries then, are not formed (the port model would march over every
    // channel of a pack that may hold a billion plates).
    const bool beyondPlateLimit = plates_ >= plateCountBound;
    ValueCell platePressDrop = 0;
    ValueCell shellPressDrop = 0;
    if (!beyondPlateLimit) {
        const ValueCell& shellDiameter = Run().ShellInnerDiameter;
        platePressDrop = PressureDrop(Run(), kNoLimit, kLiquidKind, duty_.size, duty_.plate.flow, plates_,
                                      shellDiameter, platePasses_, duty_.plateType, kPlateSide, duty_.arrangement,
                                      Num(PlateNozzleDn(duty_.size)) / kMmPerM, duty_.doubledInlets,
                                      duty_.plate.viscosity, duty_.plate.density);
        shellPressDrop = PressureDrop(Run(), kNoLimit, kLiquidKind, duty_.size, duty_.shell.flow, plates_,
                                      shellDiameter, shellPasses_, duty_.plateType, kShellSide, duty_.arrangement,
                                      duty_.shellNozzleDiameter, duty_.doubledInlets, duty_.shell.viscosity,
                                      duty_.shell.density);
        // A pressure drop that cannot be formed leaves the exchanger unrated.
        if (platePressDrop.IsEmpty() || shellPressDrop.IsEmpty()) return ClearLiquidResults(kSlotCapacity);
    }

    const double overallClean = OverallAtCurrentFlows(0);
    const double extraCapacity = std::max(0.0, Checked((Div(overallClean, kValue) - 1) * 100));
    d.ExtraCapacity = extraCapacity;

    hotSide_.inletTemp = RoundHalfEven(hotIn_, 2);
    hotSide_.outletTemp = RoundHalfEven(hotOut_, 2);
    coldSide_.inletTemp = RoundHalfEven(coldIn_, 2);
    coldSide_.outletTemp = RoundHalfEven(coldOut_, 2);
    if (beyondPlateLimit) return ClearLiquidResults(kSlotCapacity);

    RequireStatedVolumeFlow(Num(duty_.plate.flow), duty_.plate.density);
    RequireStatedVolumeFlow(Num(duty_.shell.flow), duty_.shell.density);
    StoreLiquidResults({
        .plates = plates_,
        .plateFlow = Num(duty_.plate.flow),
        .shellFlow = Num(duty_.shell.flow),
        .platePressDrop = Num(platePressDrop) / kPaPerKPa,
        .shellPressDrop = Num(shellPressDrop) / kPaPerKPa,
        .area = countedArea,
        .meanTempDiff = meanTempDiff_,
        .kValue = kValue,
        .actualFouling = actualFouling,
        .extraCapacity = extraCapacity,
    });
    DutyResult(kSlotCapacity) = RoundHalfEven(Stated(Checked((exchanged_ + transferable_) / 2)), 1);
}

void Rate(const ValueCell& perfCase, LiquidDutyCells& duty) {
    const double bound = PlateCountBound(duty.size, duty.arrangement);
    CapShellNozzlesAndSetMinPlates(duty.size);
    const double plates = RatedPlateCount(Num(duty.plates), Num(Run().Transfer.MinNbOfPlates), bound);
    duty.plates = plates;

    LiquidRatingRun rating(duty, plates);
    const int steps = rating.Solve(JumpIndex(Num(perfCase), 12));
    // Stepping that never evaluated the exchanger has nothing to report.
    if (steps == 0) return ClearLiquidResults(kSlotCapacity);
    rating.Report(bound);
}

}  // namespace

double RatedPlateCount(double given, double minimum, double bound) {
    const double plates = minimum > given ? minimum : given;
    return RoundUpToMultiple(std::ceil(plates), 2, bound);
}

int PerfCase() {
    const TransferData& d = Run().Transfer;
    const bool shellHot = ShellSideIsHot(d.HotSide);
    const std::array<double, 6> values{
        Num(shellHot ? d.ShellInletTemp : d.PlateInletTemp), Num(shellHot ? d.ShellOutletTemp : d.PlateOutletTemp),
        Num(shellHot ? d.PlateInletTemp : d.ShellInletTemp), Num(shellHot ? d.PlateOutletTemp : d.ShellOutletTemp),
        Num(shellHot ? d.ShellFlowRate : d.PlateFlowRate),   Num(shellHot ? d.PlateFlowRate : d.ShellFlowRate),
    };
    int result = 0;
    for (std::size_t row = 0; row < kPerformanceCases.size(); ++row) {
        const auto& needs = kPerformanceCases[row];
        bool matches = true;
        for (std::size_t i = 0; i < values.size(); ++i) matches = matches && Meets(needs[i], values[i]);
        if (matches) result = static_cast<int>(row) + 1;
    }
    return result;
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
    } catch (const OverallCoefficientIsZero&) {
        ClearLiquidResults(kSlotCapacity);
    }
}

}  // namespace dravomant

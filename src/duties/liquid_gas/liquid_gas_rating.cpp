#include "duties/liquid_gas/liquid_gas_rating.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "thermal/channel_film.h"
#include "duties/liquid_gas/liquid_gas_exchanger.h"
#include "duties/common/solver_shapes.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "thermal/coefficient_tables.h"
#include "thermal/mean_temperature.h"

namespace dravomant {

namespace {

// Step limits: case A may cross the whole inlet-to-inlet range in 0.1 K steps.
constexpr int kCaseAStepLimit = 50000;
constexpr int kStepLimit = 5000;
// Case A: step of the hot outlet [K].
constexpr double kHotOutletStep = 0.1;
// Case B crosses the hot inlet to cold outlet range in this many steps.
constexpr double kCaseBSteps = 1000;
// Case C: step of the cold outlet [K].
constexpr double kColdOutletStep = 0.01;
// Each outlet is kept this far short of the other stream's inlet [K].
constexpr double kApproach = 0.1;

// The rating gives no result; the caller clears slots 1 to 10.
struct NoRatingResult {};

class LiquidGasRatingRun {
public:
    LiquidGasRatingRun(LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates)
        : duty_(duty),
          shellDiameter_(shellDiameter),
          shellHot_(ShellSideIsHot(Run().Transfer.HotSide)),
          hotSide_(shellHot_ ? duty.shell : duty.plate),
          coldSide_(shellHot_ ? duty.plate : duty.shell),
          geometry_(ChannelGeometryOf(Run().PlateGeometry, duty.size)),
          plates_(plates),
          platePasses_(Num(duty.plate.passes)),
          shellPasses_(Num(duty.shell.passes)),
          foulingFactor_(Num(duty.foulingFactor)),
          liquidFlow_(Num(duty.plate.flow)),
          gasFlow_(Num(duty.shell.flow)),
          hotIn_(Num(hotSide_.inletTemp)),
          hotOut_(Num(hotSide_.outletTemp)),
          coldIn_(Num(coldSide_.inletTemp)),
          coldOut_(Num(coldSide_.outletTemp)) {}

    // Film and overall coefficients once, at the given flows.
    void SetCoefficients();
    // Finds the operating point of the case; false when there is none.
    bool Solve();
    // Pressure drops, K-value and fouling; writes back the temperatures and fills the slots.
    void Report();

private:
    double HotRate() const { return Checked(Num(hotSide_.flow) * Num(hotSide_.specificHeat)); }
    double ColdRate() const { return Checked(Num(coldSide_.flow) * Num(coldSide_.specificHeat)); }
    // The mean temperature difference of a state, nothing where it cannot belong to the exchanger.
    std::optional<double> MeanTempDiff(const LiquidGasStreams& s) const {
        return StreamsMeanTempDiff({s.hotIn, s.hotOut, s.coldIn, s.coldOut}, platePasses_ != shellPasses_);
    }
    double CountedArea() const { return Checked((plates_ - 2 * platePasses_) * geometry_.areaPerPlate); }
    double Transferable(double meanTempDiff) const {
        return Checked(meanTempDiff * geometry_.areaPerPlate * overall_ * Checked(plates_ - 2 * platePasses_));
    }

    LiquidDutyCells& duty_;
    const ValueCell& shellDiameter_;
    bool shellHot_;
    LiquidSideCells& hotSide_;
    LiquidSideCells& coldSide_;
    ChannelGeometry geometry_;
    double plates_;
    double platePasses_;
    double shellPasses_;
    double foulingFactor_;
    double liquidFlow_;  // kg/s in the plates
    double gasFlow_;     // kg/s on the shell side
    // Working temperatures [°C].
    double hotIn_, hotOut_, coldIn_, coldOut_;
    double overall_ = 0;       // U [W/(m²·K)]
    double overallClean_ = 0;  // U without fouling [W/(m²·K)]
    double exchanged_ = 0;     // Q_b [W], from the energy balance of the streams
    double meanTempDiff_ = 0;  // ΔTm [K]
};

void LiquidGasRatingRun::SetCoefficients() {
    const double liquidFilm = LiquidFilmCoefficient(Run(), duty_.size, duty_.plateType, geometry_, liquidFlow_, plates_,
                                                    platePasses_, kPlateSide, PropertiesOf(duty_.plate));
    const double gasFilm = GasFilmCoefficient(duty_, shellDiameter_, plates_, gasFlow_, PropertiesOf(duty_.shell));
    overall_ = OverallCoefficient(liquidFilm, gasFilm, foulingFactor_);
    overallClean_ = OverallCoefficient(liquidFilm, gasFilm, 0);
}

bool LiquidGasRatingRun::Solve() {
    const LiquidGasStreams given{hotIn_, hotOut_, coldIn_, coldOut_, HotRate(), ColdRate()};
    const std::optional<LiquidGasPoint> point =
        FindLiquidGasOperatingPoint(given, [&](const LiquidGasStreams& s) -> std::optional<double> {
            const std::optional<double> meanTempDiff = MeanTempDiff(s);
            if (!meanTempDiff) return std::nullopt;
            return Transferable(*meanTempDiff);
        });
    if (!point) return false;
    hotIn_ = point->streams.hotIn;
    hotOut_ = point->streams.hotOut;
    coldIn_ = point->streams.coldIn;
    coldOut_ = point->streams.coldOut;
    exchanged_ = point->exchanged;
    meanTempDiff_ =
        StatedMeanTempDiff(point->atEdge, *MeanTempDiff(point->streams), exchanged_, overall_, CountedArea());
    Run().Transfer.LogaritmicMeanT = meanTempDiff_;
    return true;
}

void LiquidGasRatingRun::Report() {
    TransferData& d = Run().Transfer;
    if (platePasses_ > 1) duty_.arrangement = 2;
    const ValueCell platePressDrop =
        PlateSidePressDropKPa(duty_, shellDiameter_, plates_, liquidFlow_, duty_.plate.maxPressDrop);
    const ValueCell gasPressDrop =
        GasSidePressDropKPa(duty_, shellDiameter_, plates_, gasFlow_, duty_.shell.maxPressDrop);
    // A pressure drop that cannot be formed leaves the exchanger unrated, never at 0 kPa.
    if (platePressDrop.IsEmpty() || gasPressDrop.IsEmpty()) throw NoRatingResult{};

    const double area = CountedArea();
    const double kValue = Div(exchanged_, Checked(meanTempDiff_ * area));
    const double actualFouling = std::max(0.0, Checked(foulingFactor_ + Div(1, kValue) - Div(1, overall_)));
    const double extraCapacity = std::max(0.0, Checked((Div(overallClean_, kValue) - 1) * 100));
    d.ActualFoulingFactor = actualFouling;
    d.ExtraCapacity = extraCapacity;

    hotSide_.inletTemp = RoundHalfEven(hotIn_, 2);
    hotSide_.outletTemp = RoundHalfEven(hotOut_, 2);
    coldSide_.inletTemp = RoundHalfEven(coldIn_, 2);
    coldSide_.outletTemp = RoundHalfEven(coldOut_, 2);

    RequireStatedVolumeFlow(liquidFlow_, duty_.plate.density);
    RequireStatedVolumeFlow(gasFlow_, duty_.shell.density);
    StoreLiquidGasResults(
        {
            .plates = plates_,
            .plateFlow = liquidFlow_,
            .gasFlow = gasFlow_,
            .platePressDrop = Num(platePressDrop),
            .gasPressDrop = Num(gasPressDrop),
            .area = area,
            .meanTempDiff = meanTempDiff_,
            .kValue = kValue,
            .actualFouling = actualFouling,
            .extraCapacity = extraCapacity,
        },
        AreaSlotRounding::HalfUp);
    DutyResult(kSlotShellOutletTemp) = duty_.shell.outletTemp;
    DutyResult(kSlotPlateOutletTemp) = duty_.plate.outletTemp;
    SetDutyResult(kSlotCapacity, RoundHalfEven(Stated(exchanged_), 0));
}

// The plate count to rate: at least the construction minimum, a whole even number. A count that
// is not given cannot be rated, nor one at or beyond the size's plate limit plus 2, which no
// exchanger of the size has (and whose port model would march over that many channels).
double PlatesToRate(const ValueCell& given, double bound) {
    double plates = Num(given);
    const double minimum = Num(Run().Transfer.MinNbOfPlates);
    if (minimum > plates) plates = minimum;
    if (!IsGiven(plates) || plates >= bound) throw NoRatingResult{};
    // A fractional count goes to the next even whole number.
    return RoundUpToMultiple(std::ceil(plates), 2, bound);
}

void Rate(LiquidDutyCells& duty, const ValueCell& shellDiameter) {
    CapShellNozzlesAndSetMinPlates(duty.size);
    const double plates = PlatesToRate(duty.plates, PlateCountBound(duty.size, duty.arrangement));
    duty.plates = plates;
    LoadNusseltCoefficients(Run(), duty.size, duty.plateType);
    LoadFrictionCoefficients(Run(), duty.size, duty.plateType);

    LiquidGasRatingRun rating(duty, shellDiameter, plates);
    rating.SetCoefficients();
    if (!rating.Solve()) throw NoRatingResult{};
    rating.Report();
}

}  // namespace

LiquidGasRatingCase LiquidGasCaseOf(double hotIn, double hotOut, double coldIn, double coldOut) {
    if (IsGiven(hotIn) && IsGiven(coldIn)) return LiquidGasRatingCase::A;
    if (IsGiven(hotIn) && IsGiven(coldOut)) return LiquidGasRatingCase::B;
    if (IsGiven(hotOut) && IsGiven(coldIn)) return LiquidGasRatingCase::C;
    return LiquidGasRatingCase::None;
}

std::optional<LiquidGasPoint> FindLiquidGasOperatingPoint(
    const LiquidGasStreams& given, const std::function<std::optional<double>(const LiquidGasStreams&)>& transferable) {
    const LiquidGasRatingCase ratingCase = LiquidGasCaseOf(given.hotIn, given.hotOut, given.coldIn, given.coldOut);
    if (ratingCase == LiquidGasRatingCase::None) return std::nullopt;
    // The state at x of the case's moving temperature, the other unknown by the balance.
    const auto streamsAt = [&](double x, double& exchanged) {
        LiquidGasStreams s = given;
        switch (ratingCase) {
            case LiquidGasRatingCase::A:
                s.hotOut = x;
                exchanged = Checked((s.hotIn - s.hotOut) * s.hotRate);
                s.coldOut = Checked(s.coldIn + Div(exchanged, s.coldRate));
                break;
            case LiquidGasRatingCase::B:
                s.hotOut = x;
                exchanged = Checked((s.hotIn - s.hotOut) * s.hotRate);
                s.coldIn = Checked(s.coldOut - Div(exchanged, s.coldRate));
                break;
            default:
                s.coldOut = x;
                exchanged = Checked((s.coldOut - s.coldIn) * s.coldRate);
                s.hotIn = Checked(s.hotOut + Div(exchanged, s.hotRate));
                break;
        }
        return s;
    };
    const auto state = [&](double x) -> RatingState {
        try {
            double exchanged = 0;
            const LiquidGasStreams s = streamsAt(x, exchanged);
            const std::optional<double> t = exchanged > 0 ? transferable(s) : std::nullopt;
            return {t.has_value(), exchanged, t.value_or(0)};
        } catch (const RunTimeError&) {
            return {};
        }
    };
    std::optional<OperatingPoint> x;
    switch (ratingCase) {
        case LiquidGasRatingCase::A:
            // Where nothing is exchanged yet the exchanger transfers more than that.
            x = FindOperatingPoint(given.hotIn, -kHotOutletStep, kCaseAStepLimit, 1, state);
            break;
        case LiquidGasRatingCase::B: {
            const double fall = Checked(((given.hotIn - kApproach) - (given.coldOut + kApproach)) / kCaseBSteps);
            x = FindOperatingPoint(given.hotIn, -fall, kStepLimit, 0, state);
            break;
        }
        default: x = FindOperatingPoint(given.coldIn, kColdOutletStep, kStepLimit, 0, state); break;
    }
    if (!x) return std::nullopt;
    double exchanged = 0;
    const LiquidGasStreams streams = streamsAt(x->x, exchanged);
    const RatingState at = state(x->x);
    if (!IsOperatingPointAt(*x, at)) return std::nullopt;
    return LiquidGasPoint{streams, exchanged, at.transferable, x->atEdge};
}

void LiquidGasRating(LiquidDutyCells& duty, const ValueCell& shellDiameter) {
    try {
        Rate(duty, shellDiameter);
    } catch (const RunTimeError&) {
        ClearLiquidResults(kSlotExtraCapacity);
    } catch (const NoRatingResult&) {
        ClearLiquidResults(kSlotExtraCapacity);
    }
}

}  // namespace dravomant

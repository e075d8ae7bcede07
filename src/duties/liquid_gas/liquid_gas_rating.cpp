#include "duties/liquid_gas/liquid_gas_rating.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/run_error.h"
#include "duties/common/solver_shapes.h"
#include "duties/liquid_gas/liquid_gas_exchanger.h"
#include "state/run_state.h"
#include "thermal/channel_film.h"
#include "thermal/coefficient_tables.h"

namespace dravomant {

namespace {

// The rating gives no result; the caller clears slots 1 to 10.
struct NoRatingResult {};

class LiquidGasRatingRun : SinglePhaseRatingRun {
public:
    LiquidGasRatingRun(LiquidDutyCells& duty, const ValueCell& shellDiameter, double plates)
        : SinglePhaseRatingRun(duty, plates),
          shellDiameter_(shellDiameter),
          liquidFlow_(Num(duty.plate.flow)),
          gasFlow_(Num(duty.shell.flow)) {}

    // Film and overall coefficients once, at the given flows.
    void SetCoefficients();
    // Finds the operating point of the case; false when there is none.
    bool Solve();
    // Pressure drops, K-value and fouling; writes back the temperatures and fills the slots.
    void Report();

private:
    const ValueCell& shellDiameter_;
    double liquidFlow_;        // kg/s in the plates
    double gasFlow_;           // kg/s on the shell side
    double overall_ = 0;       // U [W/(m²·K)]
    double overallClean_ = 0;  // U without fouling [W/(m²·K)]
};

void LiquidGasRatingRun::SetCoefficients() {
    const double liquidFilm = LiquidFilmCoefficient(Run(), duty_.size, duty_.plateType, geometry_, liquidFlow_, plates_,
                                                    platePasses_, kPlateSide, PropertiesOf(duty_.plate));
    const double gasFilm = GasFilmCoefficient(duty_, shellDiameter_, plates_, gasFlow_, PropertiesOf(duty_.shell));
    overall_ = OverallCoefficient(liquidFilm, gasFilm, foulingFactor_);
    overallClean_ = OverallCoefficient(liquidFilm, gasFilm, 0);
}

bool LiquidGasRatingRun::Solve() {
    given_ = StreamValuesOf(streams_);
    ratedCase_ = LiquidGasRatedCase(given_);
    if (ratedCase_ == 0) return false;
    // Every case of this rating works from both flows: U is the one at the given flows.
    if (!FindOperatingPoint([&](double, double) { return overall_; })) return false;
    Run().Transfer.LogaritmicMeanT = at_.meanTempDiff;
    return true;
}

void LiquidGasRatingRun::Report() {
    TransferData& d = Run().Transfer;
    const ValueCell platePressDrop =
        PlateSidePressDropKPa(duty_, shellDiameter_, plates_, liquidFlow_, duty_.plate.maxPressDrop);
    const ValueCell gasPressDrop =
        GasSidePressDropKPa(duty_, shellDiameter_, plates_, gasFlow_, duty_.shell.maxPressDrop);
    // A pressure drop that cannot be formed leaves the exchanger unrated, never at 0 kPa.
    if (platePressDrop.IsEmpty() || gasPressDrop.IsEmpty()) throw NoRatingResult{};

    const double area = CountedArea();
    const double kValue = Div(at_.exchanged, Checked(at_.meanTempDiff * area));
    const double actualFouling = std::max(0.0, ActualFouling(foulingFactor_, kValue, overall_));
    const double extraCapacity = std::max(0.0, ExtraCapacityPercent(overallClean_, kValue));
    d.ActualFoulingFactor = actualFouling;
    d.ExtraCapacity = extraCapacity;

    // Both flows are given: the answer states them as given.
    StoreResults(
        {
            .plates = plates_,
            .platePressDrop = Num(platePressDrop),
            .shellPressDrop = Num(gasPressDrop),
            .area = area,
            .kValue = kValue,
            .actualFouling = actualFouling,
            .extraCapacity = extraCapacity,
        },
        ResultRounding::LiquidGasRating);
    DutyResult(kSlotShellOutletTemp) = duty_.shell.outletTemp;
    DutyResult(kSlotPlateOutletTemp) = duty_.plate.outletTemp;
    // The rated capacity [W] as found: the driver rounds it once, to the figure it states.
    SetDutyResult(kSlotCapacity, Stated(at_.exchanged));
}

void Rate(LiquidDutyCells& duty, const ValueCell& shellDiameter) {
    const double bound = PlateCountBound(duty.size, duty.arrangement);
    CapLiquidShellNozzles(duty);
    // The plate count rated (RatedPlateCount: at least the construction minimum, a whole even
    // number). A count that is not given cannot be rated, nor one at or beyond the size's plate
    // limit plus 2, which no exchanger of the size has (and whose port model would march over
    // that many channels).
    const double plates = RatedPlateCount(DutyKind::LiquidGas, Num(duty.plates), Num(Run().Transfer.MinNbOfPlates),
                                          Num(duty.plate.passes), bound);
    if (plates >= bound) throw NoRatingResult{};
    duty.plates = plates;
    LoadNusseltCoefficients(Run(), duty.size, duty.plateType);
    LoadFrictionCoefficients(Run(), duty.size, duty.plateType);

    LiquidGasRatingRun rating(duty, shellDiameter, plates);
    rating.SetCoefficients();
    if (!rating.Solve()) throw NoRatingResult{};
    rating.Report();
}

}  // namespace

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

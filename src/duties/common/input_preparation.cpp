#include "duties/common/input_preparation.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "base/common_helpers.h"
#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "construction/min_plates.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "duties/common/heat_balance.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/single_phase_rating.h"

namespace dravomant {

namespace {

bool IsMissing(const ValueCell& cell) { return dravomant::IsMissing(Num(cell)); }
bool Given(const ValueCell& cell) { return IsGiven(Num(cell)); }

void DefaultWhenMissing(ValueCell& cell, double value) {
    if (IsMissing(cell)) cell = value;
}

// The smallest shell nozzle the catalogue builds.
constexpr double kSmallestShellNozzleDn = 25;

void RaiseShellNozzle(ValueCell& dn) {
    if (IsMissing(dn) || Num(dn) < kSmallestShellNozzleDn) {
        dn = kSmallestShellNozzleDn;
        Run().ShellNozzleDefaulted = 1;
    }
}

}  // namespace

void AdjustRatingInputs() {
    try {
        TransferData& d = Run().Transfer;
        if (Num(d.Operation) != 2) return;
        const double application = Num(d.Application);
        if ((application == 3 || application == 31) && Num(d.PlateInletTemp) < GivenThreshold &&
            Num(d.ShellEvapTemp) > Num(d.PlateInletTemp)) {
            d.ShellEvapTemp = MissingValue;
            d.ShellEvaporatorSuperheat = 0;
        }
        if (application == 2 && Num(d.PlateOutletTemp) < GivenThreshold &&
            Num(d.ShellCondTemp) < Num(d.PlateOutletTemp)) {
            d.ShellCondTemp = MissingValue;
            d.ShellTSubcooledCondenser = MissingValue;
        }
    } catch (const RunTimeError&) {
    }
}

void ApplyInputDefaults() {
    TransferData& d = Run().Transfer;
    DefaultWhenMissing(d.Size, 3);
    DefaultWhenMissing(d.PlateType, 1);
    DefaultWhenMissing(d.PlateNumberOfPasses, 1);
    DefaultWhenMissing(d.ShellNumberOfPasses, 1);
    DefaultWhenMissing(d.PlateEndPlateNo, 1);
    RaiseShellNozzle(d.ShellDnInlet);
    RaiseShellNozzle(d.ShellDnOutlet);
    DefaultWhenMissing(d.ShellNumberOfInlets, 1);
    DefaultWhenMissing(d.ShellNumberOfOutlets, 1);
}

ValueCell ConnectionArrangement(const TransferData& d) {
    return Num(d.PlateNumberOfPasses) > 1 ? ValueCell(2) : d.PlateEndPlateNo;
}

RatedPlateEnd CapacityRatingSolvesFor(const TransferData& asRead) {
    return Given(asRead.PlateInletTemp) ? RatedPlateEnd::Outlet : RatedPlateEnd::Inlet;
}

namespace {

// The largest plate limit of the range: no size carries more plates.
constexpr double kMostPlatesOfAnySize = 650;
// The plate-side pass counts a liquid/liquid exchanger is built with (the selection tries them all).
constexpr double kMostLiquidPasses = 5;

bool NozzleSetBuildable(const ValueCell& count, const ValueCell& dn, const ValueCell& size,
                        const ValueCell& application, bool sizeFixed) {
    const double n = Num(count);
    if (n < 1 || n != std::floor(n)) return false;
    if (!sizeFixed) return n <= kMostPlatesOfAnySize;
    const double limit = Num(ValueCell(MaxPlatesText(size, 0, 0, kPlateLimitAsText)));
    // A size without a plate limit has no pack to build on; its solvers report no result.
    if (limit <= 0) return n <= kMostPlatesOfAnySize;
    if (n > limit) return false;
    // The solvers cap the nozzles at the largest the size takes before they ask the construction;
    // a nozzle the construction sheets do not know is left to them (they report no result).
    const ValueCell largestNozzle = MaxShellNozzleDn(size);
    const ValueCell cappedDn = largestNozzle.IsEmpty() ? dn : MinOf(dn, largestNozzle);
    try {
        return Num(ConstructionMinPlates(size, 1, 1, count, cappedDn, application)) <= limit;
    } catch (const RunTimeError&) {
        return true;
    }
}

bool LiquidKind(DutyKind kind) { return kind == DutyKind::Liquid || kind == DutyKind::LiquidGas; }

// The temperatures a duty reads: both liquid streams' inlets and outlets; the plate side's with
// the condensing, vapour inlet and subcooled liquid temperatures of a condenser; the plate side's
// with the evaporating temperature and the condensing temperature the liquid arrives from of an
// evaporator.
std::vector<const ValueCell*> DutyTemperatures(DutyKind kind, const TransferData& d) {
    switch (kind) {
        case DutyKind::Condenser:
            return {&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellCondTemp, &d.ShellTVaporInCondenser,
                    &d.ShellTSubcooledCondenser};
        case DutyKind::Evaporator:
            return {&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellEvapTemp, &d.ShellCondTemp};
        case DutyKind::Liquid:
        case DutyKind::LiquidGas: break;
    }
    return {&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellInletTemp, &d.ShellOutletTemp};
}

// Every temperature the duty reads at or above absolute zero, the capacity and the two flows
// (the refrigerant flow of a condenser or evaporator among them) not negative.
bool ValuesPhysical(DutyKind kind, const TransferData& d) {
    for (const ValueCell* temperature : DutyTemperatures(kind, d)) {
        if (Num(*temperature) < kAbsoluteZeroC) return false;
    }
    for (const ValueCell* amount : {&d.Capacity, &d.PlateFlowRate, &d.ShellFlowRate}) {
        if (Num(*amount) < 0) return false;
    }
    return true;
}

bool PropertiesDescribed(std::initializer_list<const ValueCell*> properties) {
    for (const ValueCell* property : properties) {
        if (!PositiveAndGiven(*property)) return false;
    }
    return true;
}

// Both given, and a below b.
bool BelowWhereGiven(const ValueCell& a, const ValueCell& b) { return Given(a) && Given(b) && Num(a) < Num(b); }

// The values as the host gave them (after the construction defaults).
bool GivenValuesDescribeADuty(DutyKind kind, DutyRoute route) {
    const RunState& run = Run();
    const TransferData& given = run.TransferAsRead;
    const TransferData& d = run.Transfer;
    if (!ValuesPhysical(kind, given)) return false;
    // No default exists for the fouling factor.
    const double fouling = Num(given.FoulingFactor);
    if (!IsGiven(fouling) || fouling < 0) return false;
    if (!PropertiesDescribed({&d.PlateDynViscosity, &d.PlateDensity, &d.PlateSpecHeat, &d.PlateConduct})) {
        return false;
    }
    if (LiquidKind(kind) &&
        !PropertiesDescribed({&d.ShellDynViscosity, &d.ShellDensity, &d.ShellSpecHeat, &d.ShellConduct})) {
        return false;
    }
    const bool selection = route == DutyRoute::Selection;
    if (!ShellNozzleSetsBuildable(d.Size, d.Application, !selection)) return false;
    if (!selection) {
        // A rating is tested against the count it rates, a design against its largest pack.
        const double plates = route == DutyRoute::Rating && Given(d.PlateNumberOfPlates)
                                  ? Num(d.PlateNumberOfPlates)
                                  : LargestDesignPack(d.Size, ConnectionArrangement(d));
        const double mostPasses = kind == DutyKind::Liquid ? kMostLiquidPasses : kNoPassLimit;
        if (!PassCountBuildable(d.PlateNumberOfPasses, mostPasses, plates)) return false;
        if (LiquidKind(kind) && !PassCountBuildable(d.ShellNumberOfPasses, mostPasses, plates)) return false;
    }
    if (kind == DutyKind::Condenser) {
        // The vapour enters at or above its condensing temperature; the subcooled liquid leaves
        // no colder than the cooling medium enters.
        if (BelowWhereGiven(given.ShellTVaporInCondenser, given.ShellCondTemp)) return false;
        if (BelowWhereGiven(given.ShellTSubcooledCondenser, given.PlateInletTemp)) return false;
    }
    return true;
}

bool AllGiven(std::initializer_list<const ValueCell*> values) {
    for (const ValueCell* value : values) {
        if (!Given(*value)) return false;
    }
    return true;
}

// What a design or a selection computes from.
bool DesignValuesDescribeADuty(DutyKind kind, const TransferData& d) {
    if (!PositiveAndGiven(d.Capacity)) return false;
    const double pi = Num(d.PlateInletTemp), po = Num(d.PlateOutletTemp);
    switch (kind) {
        case DutyKind::Condenser:
            return AllGiven({&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellCondTemp, &d.ShellTSubcooledCondenser}) &&
                   CondenserTemperaturesPlausible(pi, po, Num(d.ShellCondTemp));
        case DutyKind::Evaporator:
            return AllGiven({&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellEvapTemp}) &&
                   EvaporatorTemperaturesPlausible(pi, po, Num(d.ShellEvapTemp));
        case DutyKind::Liquid:
        case DutyKind::LiquidGas: break;
    }
    return LiquidTemperaturesPlausible(pi, po, Num(d.ShellInletTemp), Num(d.ShellOutletTemp));
}

// What a liquid/liquid rating of its performance case works from.
bool LiquidRatingDescribed(const TransferData& d) {
    return SinglePhaseRatingDescribed(SinglePhaseDuty::LiquidLiquid, d);
}

// What a liquid/gas rating of its case works from.
bool LiquidGasRatingDescribed(const TransferData& d) {
    return SinglePhaseRatingDescribed(SinglePhaseDuty::LiquidGas, d);
}

// Half the kilowatt to which an answer states a duty [W]: given values that disagree by more
// than that contradict each other.
constexpr double kStatedDutyHalfUnit = 500;

// A saturation-temperature rating rates the duty the host gave over the plate temperatures it
// gave; a plate flow given as well must carry that duty over them (to the kilowatt an answer
// states), since the answer states the given flow.
bool GivenPlateFlowCarriesTheDuty(const TransferData& d) {
    if (!Given(Run().TransferAsRead.PlateFlowRate)) return true;
    const double carried = Num(d.PlateFlowRate) * Num(d.PlateSpecHeat) *
                           std::fabs(Num(d.PlateOutletTemp) - Num(d.PlateInletTemp));
    return std::fabs(carried - Num(d.Capacity)) <= kStatedDutyHalfUnit;
}

// The plate temperature a capacity rating works from: the inlet where it rates the outlet, else
// the outlet.
const ValueCell& CapacityRatingKnownPlateTemp(const TransferData& d) {
    return CapacityRatingSolvesFor(Run().TransferAsRead) == RatedPlateEnd::Outlet ? d.PlateInletTemp
                                                                                  : d.PlateOutletTemp;
}

// What a condenser rating works from. A capacity rating (the condensing temperature given): the
// plate flow, the subcooled temperature and the plate temperature it does not solve for, which
// lies below the condensing temperature. A condensing-temperature rating: the duty and both plate
// temperatures (the cooling medium warming), with a plate flow given as well carrying the duty;
// a vapour inlet temperature left out is the start of its search plus 100 K.
bool CondenserRatingDescribed(const TransferData& d) {
    if (Given(d.ShellCondTemp)) {
        const ValueCell& known = CapacityRatingKnownPlateTemp(d);
        return PositiveAndGiven(d.PlateFlowRate) && AllGiven({&known, &d.ShellTSubcooledCondenser}) &&
               Num(known) < Num(d.ShellCondTemp);
    }
    return PositiveAndGiven(d.Capacity) && AllGiven({&d.PlateInletTemp, &d.PlateOutletTemp}) &&
           Num(d.PlateInletTemp) < Num(d.PlateOutletTemp) && GivenPlateFlowCarriesTheDuty(d);
}

// What an evaporator rating works from. A capacity rating (the evaporating temperature given):
// the plate flow and the plate temperature it does not solve for, which lies above the
// evaporating temperature. An evaporating-temperature rating: the duty and both plate
// temperatures (the liquid cooling), with a plate flow given as well carrying the duty.
bool EvaporatorRatingDescribed(const TransferData& d) {
    if (Given(d.ShellEvapTemp)) {
        const ValueCell& known = CapacityRatingKnownPlateTemp(d);
        return PositiveAndGiven(d.PlateFlowRate) && Given(known) && Num(known) > Num(d.ShellEvapTemp);
    }
    return PositiveAndGiven(d.Capacity) && AllGiven({&d.PlateInletTemp, &d.PlateOutletTemp}) &&
           Num(d.PlateInletTemp) > Num(d.PlateOutletTemp) && GivenPlateFlowCarriesTheDuty(d);
}

bool RatingValuesDescribeADuty(DutyKind kind, const TransferData& d) {
    switch (kind) {
        case DutyKind::Liquid: return LiquidRatingDescribed(d);
        case DutyKind::LiquidGas: return LiquidGasRatingDescribed(d);
        case DutyKind::Condenser: return CondenserRatingDescribed(d);
        case DutyKind::Evaporator: return EvaporatorRatingDescribed(d);
    }
    return false;
}

// The values as the duty's preparation completed them.
bool CompletedValuesDescribeADuty(DutyKind kind, DutyRoute route) {
    const TransferData& d = Run().Transfer;
    if (!ValuesPhysical(kind, d)) return false;
    return route == DutyRoute::Rating ? RatingValuesDescribeADuty(kind, d) : DesignValuesDescribeADuty(kind, d);
}

bool Refuse() {
    RecordError(4);
    return false;
}

}  // namespace

bool DutyDescribed(DutyKind kind, DutyRoute route, const std::function<void()>& complete) {
    RunState& run = Run();
    run.TransferPrepared = run.Transfer;
    run.PreparedCapacityInW = false;
    bool givenDescribe = false;
    try {
        givenDescribe = GivenValuesDescribeADuty(kind, route);
    } catch (const RunTimeError&) {
    }
    if (!givenDescribe) return Refuse();
    complete();
    // A refrigerant's heat balance that cannot be formed (no enthalpies for the medium at its
    // temperatures) has recorded 104 itself: those values describe no duty either.
    bool completedDescribe = IsBlank(RunErrors().Slots[4]);
    try {
        completedDescribe = completedDescribe && CompletedValuesDescribeADuty(kind, route);
    } catch (const RunTimeError&) {
        completedDescribe = false;
    }
    // What the preparation completed of values that describe no duty is no value of one.
    if (!completedDescribe) return Refuse();
    run.TransferPrepared = run.Transfer;
    run.PreparedCapacityInW = true;
    return true;
}

bool ShellNozzleSetsBuildable(const ValueCell& size, const ValueCell& application, bool sizeFixed) {
    const TransferData& d = Run().Transfer;
    return NozzleSetBuildable(d.ShellNumberOfInlets, d.ShellDnInlet, size, application, sizeFixed) &&
           NozzleSetBuildable(d.ShellNumberOfOutlets, d.ShellDnOutlet, size, application, sizeFixed);
}

bool PassCountBuildable(const ValueCell& passes, double mostPasses, double plates) {
    const double p = Num(passes);
    if (p < 1 || p > mostPasses || p != std::floor(p)) return false;
    return plates > 2 * p;
}

}  // namespace dravomant

#include "duties/common/duty_decision.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "base/error_list.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "duties/common/exchanger_buildable.h"
#include "duties/common/heat_balance.h"
#include "duties/common/input_preparation.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/single_phase_rating.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

bool Given(const ValueCell& cell) { return IsGiven(Num(cell)); }

bool AllGiven(std::initializer_list<const ValueCell*> values) {
    for (const ValueCell* value : values) {
        if (!Given(*value)) return false;
    }
    return true;
}

bool LiquidKind(DutyKind kind) { return kind == DutyKind::Liquid || kind == DutyKind::LiquidGas; }

// The plate-side pass counts a liquid/liquid exchanger is built with (the selection tries them all).
constexpr double kMostLiquidPasses = 5;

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

// The capacity and the two flows (the refrigerant flow of a condenser or evaporator among them)
// not negative.
bool AmountsNotNegative(const TransferData& d) {
    for (const ValueCell* amount : {&d.Capacity, &d.PlateFlowRate, &d.ShellFlowRate}) {
        if (Num(*amount) < 0) return false;
    }
    return true;
}

// Every temperature the duty reads at or above absolute zero, and the amounts not negative.
bool ValuesPhysical(DutyKind kind, const TransferData& d) {
    for (const ValueCell* temperature : DutyTemperatures(kind, d)) {
        if (Num(*temperature) < kAbsoluteZeroC) return false;
    }
    return AmountsNotNegative(d);
}

bool PropertiesDescribed(std::initializer_list<const ValueCell*> properties) {
    for (const ValueCell* property : properties) {
        if (!PositiveAndGiven(*property)) return false;
    }
    return true;
}

// Both given, and a below b.
bool BelowWhereGiven(const ValueCell& a, const ValueCell& b) { return Given(a) && Given(b) && Num(a) < Num(b); }

// The plate count the route computes with, against which the pass counts and the size's plate
// limit are tested: the count a rating rates, its given count raised to the construction's
// minimum and then to the duty's multiple (RatingPlateMultiple: 342 plates for 340 given in three
// condenser passes), as the rating raises it; a design's largest pack.
double CountForPasses(DutyKind kind, DutyRoute route, const TransferData& d) {
    if (route != DutyRoute::Rating || !Given(d.PlateNumberOfPlates)) {
        return LargestDesignPack(d.Size, ConnectionArrangement(d));
    }
    double minimum = 0;
    try {
        minimum = ShellNozzleMinPlates(d.Size, d.ShellNumberOfInlets, d.ShellDnInlet, d.ShellNumberOfOutlets,
                                       d.ShellDnOutlet, d.Application);
    } catch (const RunTimeError&) {
        // No construction for the size: the rating raises nothing.
    }
    const double given = Num(d.PlateNumberOfPlates);
    const double multiple = RatingPlateMultiple(kind, Num(d.PlateNumberOfPasses), std::max(given, minimum));
    // The rounding stops two plates beyond the size's limit, a count the size has not: the counts
    // it climbs through stay few, whatever the pass count.
    return RatedPlateCount(given, minimum, multiple, PlateCountBound(d.Size, ConnectionArrangement(d)));
}

// The exchanger the values describe can be built and computed (exchanger_buildable.h).
bool ExchangerBuildable(DutyKind kind, DutyRoute route, const TransferData& d) {
    const bool selection = route == DutyRoute::Selection;
    if (!ShellNozzleSetsBuildable(d.Size, d.Application, !selection)) return false;
    // A selection chooses its own passes, sizes and plate patterns among those with data.
    if (selection) return true;
    const double plates = CountForPasses(kind, route, d);
    // A rating of more plates than the size carries rates no exchanger of the size.
    if (route == DutyRoute::Rating && Given(d.PlateNumberOfPlates) &&
        plates > MostPlatesOfSize(d.Size, ConnectionArrangement(d))) {
        return false;
    }
    const double mostPasses = kind == DutyKind::Liquid ? kMostLiquidPasses : kNoPassLimit;
    if (!PassCountBuildable(d.PlateNumberOfPasses, mostPasses, plates)) return false;
    if (LiquidKind(kind) && !PassCountBuildable(d.ShellNumberOfPasses, mostPasses, plates)) return false;
    return PlateDataCover(kind, Num(d.Size), Num(d.PlateType), Run().PlateType5Flag);
}

// The values every route reads, as prepared and, for the amounts, as the host wrote them (a flow
// of −0.001 kg/s is no flow, whatever a rounding would make of it).
bool ValuesDescribeAnExchanger(DutyKind kind, DutyRoute route) {
    const RunState& run = Run();
    const TransferData& d = run.Transfer;
    if (!ValuesPhysical(kind, d) || !AmountsNotNegative(run.TransferAsRead)) return false;
    // No default exists for the fouling factor.
    const double fouling = Num(d.FoulingFactor);
    if (!IsGiven(fouling) || fouling < 0) return false;
    if (!PropertiesDescribed({&d.PlateDynViscosity, &d.PlateDensity, &d.PlateSpecHeat, &d.PlateConduct})) {
        return false;
    }
    if (LiquidKind(kind) &&
        !PropertiesDescribed({&d.ShellDynViscosity, &d.ShellDensity, &d.ShellSpecHeat, &d.ShellConduct})) {
        return false;
    }
    if (!ExchangerBuildable(kind, route, d)) return false;
    if (!RefrigerantStatesTabulated(kind)) return false;
    if (kind == DutyKind::Condenser) {
        // The vapour enters at or above its condensing temperature; the liquid leaves at or below
        // it and no colder than the cooling medium enters.
        if (BelowWhereGiven(d.ShellTVaporInCondenser, d.ShellCondTemp)) return false;
        if (BelowWhereGiven(d.ShellCondTemp, d.ShellTSubcooledCondenser)) return false;
        if (BelowWhereGiven(d.ShellTSubcooledCondenser, d.PlateInletTemp)) return false;
    }
    return true;
}

// The pressure-drop limits a design or a selection searches under [kPa]: the plate side's, and
// the shell side's of the liquid/liquid and liquid/gas duties (the condenser and the evaporator
// read none on the shell side). A limit not given (1E+34 and above) is no limit and any number a
// double holds is one; a value beyond a double (1E400, 1.8E308) is neither and cannot be read.
bool PressureDropLimitsRead(DutyKind kind, const TransferData& d) {
    std::vector<const ValueCell*> limits{&d.PlateMaxPressDrop};
    if (LiquidKind(kind)) limits.push_back(&d.ShellMaxPressDrop);
    for (const ValueCell* limit : limits) {
        if (std::isnan(Num(*limit))) return false;
    }
    return true;
}

// What a design or a selection computes from.
bool DesignValuesDescribeADuty(DutyKind kind, const TransferData& d) {
    if (!PositiveAndGiven(d.Capacity)) return false;
    if (!PressureDropLimitsRead(kind, d)) return false;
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

// The decimals to which a condenser or evaporator answer states its capacity [kW] and its plate
// flow [kg/s] (StatedFigure: a small one to two significant digits), and half the unit to which it
// states a plate temperature it solves for [K].
constexpr int kStatedDutyDecimals = 0;
constexpr int kStatedFlowDecimals = 2;
constexpr double kStatedTemperatureHalfUnit = 0.005;

// A saturation-temperature rating rates the duty the host gave over the plate temperatures it
// gave; a plate flow given as well must carry that duty over them within the rounding of the
// figures as an answer prints them: some duty, flow and temperatures within half a unit of the
// last printed digit of each figure (StatedHalfUnit: whole kW, 0.01 K, 0.01 kg/s, and for a small
// capacity or flow printed to two significant digits half a unit of the second) keep the balance
// Q = m·cp·|PO − PI|. So every answer's flow, given back beside its duty and temperatures, is
// accepted, and the answer states it as given. A flow of none carries no duty.
bool GivenPlateFlowCarriesTheDuty(const TransferData& d) {
    if (!Given(Run().TransferAsRead.PlateFlowRate)) return true;
    const double cp = Num(d.PlateSpecHeat);
    const double difference = std::fabs(Num(d.PlateOutletTemp) - Num(d.PlateInletTemp));
    const double flow = Num(d.PlateFlowRate);
    const double duty = Num(d.Capacity);  // W
    if (!(flow > 0)) return false;
    const double dutyHalfUnit = StatedHalfUnit(duty / kWPerKw, kStatedDutyDecimals) * kWPerKw;  // W
    const double flowHalfUnit = StatedHalfUnit(flow, kStatedFlowDecimals, Halves::Up);
    const double leastCarried = std::max(0.0, flow - flowHalfUnit) * cp *
                                std::max(0.0, difference - 2 * kStatedTemperatureHalfUnit);
    const double mostCarried = (flow + flowHalfUnit) * cp * (difference + 2 * kStatedTemperatureHalfUnit);
    return leastCarried <= duty + dutyHalfUnit && mostCarried >= duty - dutyHalfUnit;
}

// What a condenser rating works from. A capacity rating (the condensing temperature given): the
// plate flow, the subcooled temperature and the plate temperature it does not solve for, which
// lies below the condensing temperature. A condensing-temperature rating: the duty and both plate
// temperatures (the cooling medium warming), with a plate flow given as well carrying the duty.
bool CondenserRatingDescribed(const TransferData& d) {
    if (Given(d.ShellCondTemp)) {
        const ValueCell& known = CapacityRatingKnownPlateTemp(d, Run().TransferAsRead);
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
        const ValueCell& known = CapacityRatingKnownPlateTemp(d, Run().TransferAsRead);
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

// A temperature of the refrigerant within a span where given.
bool WithinWhereGiven(const ValueCell& temperature, double lowest, double highest) {
    const double t = Num(temperature);
    return !IsGiven(t) || (t >= lowest && t <= highest);
}

}  // namespace

bool RefrigerantStatesTabulated(DutyKind kind) {
    if (kind != DutyKind::Condenser && kind != DutyKind::Evaporator) return true;
    const TransferData& d = Run().Transfer;
    const std::optional<TemperatureSpan> saturation = SaturationTableSpan(d.ShellMediumNo);
    if (!saturation) return false;
    const double lowest = saturation->lowest, highest = saturation->highest;
    if (!WithinWhereGiven(d.ShellCondTemp, lowest, highest)) return false;
    if (kind == DutyKind::Evaporator) return WithinWhereGiven(d.ShellEvapTemp, lowest, highest);
    // A condenser condenses where the vapour tables hold the vapour too: below their first row they
    // hold only the saturated vapour, and the unit could carry no duty at all. The vapour enters at
    // or above the condensing temperature, so a vapour below that row cannot condense within it.
    const std::optional<TemperatureSpan> condensing = CondensingSpan(d.ShellMediumNo);
    if (!condensing || !WithinWhereGiven(d.ShellCondTemp, condensing->lowest, condensing->highest)) return false;
    // The vapour is computed at most 100 K above the condensing temperature (CondenserVapourTemp),
    // which every refrigerant's superheated-vapour table holds: only its lower end is tested.
    return WithinWhereGiven(d.ShellTVaporInCondenser, condensing->lowest, std::numeric_limits<double>::infinity()) &&
           WithinWhereGiven(d.ShellTSubcooledCondenser, lowest, highest);
}

bool DutyDescribed(DutyKind kind, DutyRoute route, bool valuesFormed) {
    if (!valuesFormed) return false;
    try {
        if (!ValuesDescribeAnExchanger(kind, route)) return false;
        const TransferData& d = Run().Transfer;
        return route == DutyRoute::Rating ? RatingValuesDescribeADuty(kind, d) : DesignValuesDescribeADuty(kind, d);
    } catch (const RunTimeError&) {
        return false;
    }
}

PreparedDuty PrepareDuty(DutyKind kind, const std::function<void()>& heatBalance) {
    const TransferData& d = Run().Transfer;
    return PrepareDuty(kind, DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates), heatBalance);
}

PreparedDuty PrepareDuty(DutyKind kind, DutyRoute route, const std::function<void()>& heatBalance) {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    run.TransferPrepared = d;
    run.PreparedCapacityInW = false;
    PreparedDuty prepared;
    prepared.route = route;
    const bool formed = CompleteDutyValues(heatBalance);
    prepared.described = DutyDescribed(kind, prepared.route, formed);
    if (!prepared.described) {
        // What the preparation completed of values that describe no duty is no value of one.
        RecordError(4);
        return prepared;
    }
    run.TransferPrepared = d;
    run.PreparedCapacityInW = true;
    return prepared;
}

}  // namespace dravomant

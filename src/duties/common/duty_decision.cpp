#include "duties/common/duty_decision.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
#include "duties/common/output_steps.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/single_phase_rating.h"
#include "duties/common/stated_values.h"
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
// limit are tested: the count a rating rates (RatedPlateCount: 342 plates for 340 given in three
// condenser passes); a design's largest pack. Nothing for a rating whose construction minimum
// cannot be formed (ShellNozzleMinimum): it rates no exchanger.
std::optional<double> CountForPasses(DutyKind kind, DutyRoute route, const TransferData& d) {
    if (route != DutyRoute::Rating || !Given(d.PlateNumberOfPlates)) {
        return LargestDesignPack(d.Size, ConnectionArrangement(d));
    }
    const std::optional<double> minimum = ShellNozzleMinimum(d.Size, d.ShellNumberOfInlets, d.ShellDnInlet,
                                                             d.ShellNumberOfOutlets, d.ShellDnOutlet, d.Application);
    if (!minimum) return std::nullopt;
    return RatedPlateCount(kind, Num(d.PlateNumberOfPlates), *minimum, Num(d.PlateNumberOfPasses),
                           PlateCountBound(d.Size, ConnectionArrangement(d)));
}

// The exchanger the values describe can be built and computed (exchanger_buildable.h).
bool ExchangerBuildable(DutyKind kind, DutyRoute route, const TransferData& d) {
    const bool selection = route == DutyRoute::Selection;
    if (!ShellNozzleSetsBuildable(d.Size, d.Application, !selection)) return false;
    // A selection chooses its own passes, sizes and plate patterns among those with data.
    if (selection) return true;
    const std::optional<double> counted = CountForPasses(kind, route, d);
    if (!counted) return false;
    const double plates = *counted;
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

// The capacity and the two flows that the run works from (those it holds as given or completed:
// not one a rating solves for, set aside) not negative as the host wrote them (a flow of
// −0.001 kg/s is no flow, whatever a rounding would make of it).
bool AmountsWorkedFromNotNegativeAsRead(const TransferData& d, const TransferData& asRead) {
    for (const ValueCell TransferData::*amount :
         {&TransferData::Capacity, &TransferData::PlateFlowRate, &TransferData::ShellFlowRate}) {
        if (GivenNumber(d.*amount) && Num(asRead.*amount) < 0) return false;
    }
    return true;
}

// The values every route reads, as prepared and, for the amounts, as the host wrote them.
bool ValuesDescribeAnExchanger(DutyKind kind, DutyRoute route) {
    const RunState& run = Run();
    const TransferData& d = run.Transfer;
    if (!ValuesPhysical(kind, d) || !AmountsWorkedFromNotNegativeAsRead(d, run.TransferAsRead)) return false;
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

// The duties [W] that values within half a unit of the last printed digit of each figure give.
struct DutySpan {
    double least = 0;
    double most = 0;
};

// A given capacity Q [W]: Q within half a unit of its printed digit.
DutySpan CapacitySpan(DutyKind kind, double duty) {
    const double half = StatedCapacityHalfUnitW(kind, duty);
    return {Checked(duty - half), Checked(duty + half)};
}

// The duty a stream given whole fixes, m·cp·|T_out − T_in| [W]: its flow [kg/s] within half a
// unit of its printed digit, each temperature [°C] within half a hundredth of a kelvin.
DutySpan StreamSpan(double flow, double specificHeat, double inlet, double outlet) {
    const double flowHalf = StatedFlowHalfUnit(flow);
    // The change between two temperatures each within half a hundredth.
    const double changeHalf = 2 * StatedTemperatureHalfUnit();
    const double change = std::fabs(Checked(outlet - inlet));
    const double least =
        Checked(Checked(std::max(0.0, flow - flowHalf) * specificHeat) * std::max(0.0, change - changeHalf));
    const double most = Checked(Checked((flow + flowHalf) * specificHeat) * (change + changeHalf));
    return {least, most};
}

// The duty a refrigerant flow [kg/s] fixes with the heat one kilogram exchanges [J/kg], the flow
// within half a unit of its printed digit.
DutySpan RefrigerantSpan(double flow, double heatPerKg) {
    const double flowHalf = StatedFlowHalfUnit(flow);
    return {Checked(std::max(0.0, flow - flowHalf) * heatPerKg), Checked((flow + flowHalf) * heatPerKg)};
}

// Whether `given` holds a stream whole: its flow and both temperatures.
bool StreamGivenWhole(const TransferData& given, const ValueCell TransferData::*flow,
                      const ValueCell TransferData::*inlet, const ValueCell TransferData::*outlet) {
    return GivenNumber(given.*flow) && GivenNumber(given.*inlet) && GivenNumber(given.*outlet);
}

// The spans of the duty that the given values fix, each set of them on its own: the capacity
// as given; the plate stream given whole; the shell stream of a liquid/liquid or liquid/gas duty
// given whole; the refrigerant flow of a condenser or an evaporator, with the heat one kilogram
// of it exchanges between the states the duty computes with (refrigerantHeat, nothing where those
// are not given). `given` holds the values the run takes as given (the capacity in kW): the
// host's as read, with a design's or a selection's completed values at the figures its answer
// states once it computes with those (TakeTheStatedFiguresAsGiven); the figures of the streams
// are read from d. A design or a selection works from every value given; a
// saturation-temperature rating from the capacity and the plate stream alone, and passes no
// refrigerant heat.
std::vector<DutySpan> GivenDutySpans(DutyKind kind, const TransferData& d, const TransferData& given,
                                     const RefrigerantHeatFunction& refrigerantHeat) {
    std::vector<DutySpan> spans;
    if (GivenNumber(given.Capacity)) spans.push_back(CapacitySpan(kind, Checked(Num(given.Capacity) * kWPerKw)));
    if (StreamGivenWhole(given, &TransferData::PlateFlowRate, &TransferData::PlateInletTemp,
                         &TransferData::PlateOutletTemp)) {
        spans.push_back(StreamSpan(Num(d.PlateFlowRate), Num(d.PlateSpecHeat), Num(d.PlateInletTemp),
                                   Num(d.PlateOutletTemp)));
    }
    if (LiquidKind(kind)) {
        if (StreamGivenWhole(given, &TransferData::ShellFlowRate, &TransferData::ShellInletTemp,
                             &TransferData::ShellOutletTemp)) {
            spans.push_back(StreamSpan(Num(d.ShellFlowRate), Num(d.ShellSpecHeat), Num(d.ShellInletTemp),
                                       Num(d.ShellOutletTemp)));
        }
    } else if (GivenNumber(given.ShellFlowRate) && refrigerantHeat) {
        if (const std::optional<double> heat = refrigerantHeat()) {
            spans.push_back(RefrigerantSpan(Num(d.ShellFlowRate), *heat));
        }
    }
    return spans;
}

// The duties [W] that lie within every span the given values fix (GivenDutySpans); empty
// (least above most) where they agree on none.
DutySpan CommonDutySpan(DutyKind kind, const TransferData& d, const TransferData& given,
                        const RefrigerantHeatFunction& refrigerantHeat) {
    DutySpan common{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (const DutySpan& span : GivenDutySpans(kind, d, given, refrigerantHeat)) {
        common.least = std::max(common.least, span.least);
        common.most = std::min(common.most, span.most);
    }
    return common;
}

// Given values that fix the duty each on their own must agree within the rounding of the figures
// as an answer prints them: some duty lies within every span they fix (CommonDutySpan). A flow
// given beside the capacity and both temperatures of its stream that carries another duty is
// refused, as are two streams given whole that carry different duties. A flow of none that the
// host gave and the run works from carries no duty and is refused; one a rating solves for is set
// aside, held as not given (PrepareDuty), and is no flow of none here (a refrigerant flow of 0
// left in a saturation-temperature rating).
bool GivenValuesAgree(DutyKind kind, const TransferData& d, const TransferData& given,
                      const RefrigerantHeatFunction& refrigerantHeat) {
    for (const ValueCell TransferData::*flow : {&TransferData::PlateFlowRate, &TransferData::ShellFlowRate}) {
        if (GivenNumber(given.*flow) && !(Num(d.*flow) > 0)) return false;
    }
    const DutySpan common = CommonDutySpan(kind, d, given, refrigerantHeat);
    return common.least <= common.most;
}

// The duty [W] within every span the given values fix (CommonDutySpan) nearest the duty `from`
// [W]: `from` itself where it lies within them all; nothing where they agree on none (the
// decision refuses those values).
// Example: from 250 kW beside hot water 80 → 60 °C and cold water 3.002 kg/s from 20 to 40 °C (at
// least 2.997 × 4180 × 19.99 = 250423.9 W within its rounding): 250423.9 W.
std::optional<double> DutyWithinEveryGivenSet(DutyKind kind, const TransferData& d, const TransferData& given,
                                              double from, const RefrigerantHeatFunction& refrigerantHeat) {
    const DutySpan common = CommonDutySpan(kind, d, given, refrigerantHeat);
    if (!(common.least <= common.most)) return std::nullopt;
    return std::clamp(from, common.least, common.most);
}

// Completes a design's or a selection's values once more where the duty the heat balance
// completed them from (from the capacity where given, else from a stream given whole) lies
// outside a span that other given values fix: from the values before the balance with the
// capacity at the duty within every span nearest it (DutyWithinEveryGivenSet; 250 kW beside cold
// water 3.002 kg/s from 20 to 40 °C: the hot flow completed from 250423.9 W, 2.99 kg/s as stated,
// where 250 kW gives 2.98). So every value it completes agrees, within its printed rounding, with
// every set of given values. Returns whether the values could be formed, as CompleteDutyValues
// does; values whose spans cannot be formed are left as they are for the decision to refuse.
bool CompleteFromADutyWithinEveryGivenSet(DutyKind kind, const std::function<void()>& heatBalance,
                                          const RefrigerantHeatFunction& refrigerantHeat) {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    const double completed = Num(d.Capacity);
    if (!IsGiven(completed)) return true;
    std::optional<double> duty;
    try {
        duty = DutyWithinEveryGivenSet(kind, d, run.TransferAsRead, completed, refrigerantHeat);
    } catch (const RunTimeError&) {
        return true;
    }
    if (!duty || *duty == completed) return true;
    d = run.TransferPrepared;
    d.Capacity = *duty;
    try {
        heatBalance();
    } catch (const RunTimeError&) {
        return false;
    }
    return IsBlank(RunErrors().Slots[4]);
}

// Notes in Run().CompletedByBalance which duty values the heat balance completed: those the
// values before it (Run().TransferPrepared) leave out and the run state now holds.
void NoteWhatTheBalanceCompleted() {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    for (const auto value : kBalancedDutyValues) {
        const bool completed = !GivenNumber(run.TransferPrepared.*value) && GivenNumber(d.*value);
        run.CompletedByBalance[static_cast<std::size_t>(ElementNumberOf(d, d.*value))] = completed;
    }
}

// A design or a selection computes with the values its answer, given back whole, is computed
// with, so that the answer given back names the same unit: each value the heat balance completed
// at the figure the answer states for it (StateCompletedDutyValues: a temperature to 0.01 K, a
// flow to 0.01 kg/s; the capacity as StatedCapacityKw states it), taken as given beside the
// host's values, which stay as given; and the duty within every set they all fix nearest the
// capacity as given or stated (DutyWithinEveryGivenSet), as a run given those figures decides
// it. Where the figures or their spans cannot be formed, the values stay as completed.
// Example: hot water 80 → 60 °C at 2.98 kg/s and cold water from 20 to 40 °C at 2.99 kg/s, no
// capacity: the balance completes 249724 W from the hot stream, stated as 250 kW, within both
// streams' spans: the unit is computed for 250000 W, as the answer given back is.
void TakeTheStatedFiguresAsGiven(DutyKind kind, const RefrigerantHeatFunction& refrigerantHeat) {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    const TransferData completed = d;
    TransferData given = run.TransferAsRead;
    try {
        NoteWhatTheBalanceCompleted();
        StateCompletedDutyValues();
        const auto byBalance = [&](const ValueCell& value) {
            return run.CompletedByBalance[static_cast<std::size_t>(ElementNumberOf(d, value))];
        };
        for (const auto value : kBalancedDutyValues) {
            if (!byBalance(d.*value)) continue;
            given.*value =
                value == &TransferData::Capacity ? ValueCell(StatedCapacityKw(kind, Num(d.Capacity))) : d.*value;
        }
        if (GivenNumber(given.Capacity)) {
            const std::optional<double> duty = DutyWithinEveryGivenSet(
                kind, d, given, Checked(Num(given.Capacity) * kWPerKw), refrigerantHeat);
            if (duty) d.Capacity = *duty;
        }
    } catch (const RunTimeError&) {
        d = completed;
    }
}

// The temperatures a design or a selection computes from.
// The outlet [°C] of a stream as the temperature tests take it: as it stands, or, where the host
// gave the stream's flow and its outlet lies at its inlet (given so, or completed so because the
// change lies below what a double resolves there) and the duty [W] changes it by less than a
// hundredth of a kelvin over that flow, moved by that change in the stream's direction, at least
// to the next double there. An answer states such a change as none (300 kW over 100000 kg/s of
// water: 25 → 25 °C), and that answer given back describes the same stream.
double OutletMovedByTheDutysChange(double duty, const ValueCell TransferData::*flow,
                                   const ValueCell TransferData::*inlet, const ValueCell TransferData::*outlet,
                                   const ValueCell& specificHeat, bool cools) {
    const TransferData& d = Run().Transfer;
    const double in = Num(d.*inlet), out = Num(d.*outlet);
    if (!HostGave(flow) || !IsGiven(in) || in != out || !(duty > 0)) return out;
    const double change = Div(duty, Checked(Num(d.*flow) * Num(specificHeat)));
    if (!(change < 2 * StatedTemperatureHalfUnit())) return out;
    const double away = cools ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return cools ? std::min(in - change, std::nextafter(in, away)) : std::max(in + change, std::nextafter(in, away));
}

bool DesignTemperaturesDescribeADuty(DutyKind kind, const TransferData& d) {
    const double duty = Num(d.Capacity);
    const bool plateCools = kind == DutyKind::Evaporator || (LiquidKind(kind) && !ShellSideIsHot(d.HotSide));
    const double pi = Num(d.PlateInletTemp);
    const double po = OutletMovedByTheDutysChange(duty, &TransferData::PlateFlowRate, &TransferData::PlateInletTemp,
                                                  &TransferData::PlateOutletTemp, d.PlateSpecHeat, plateCools);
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
    const double so = OutletMovedByTheDutysChange(duty, &TransferData::ShellFlowRate, &TransferData::ShellInletTemp,
                                                  &TransferData::ShellOutletTemp, d.ShellSpecHeat, !plateCools);
    return LiquidTemperaturesPlausible(pi, po, Num(d.ShellInletTemp), so);
}

// What a design or a selection computes from: a positive duty, limits that can be read, the
// temperatures, and given values that agree on the duty.
bool DesignValuesDescribeADuty(DutyKind kind, const TransferData& d, const RefrigerantHeatFunction& refrigerantHeat) {
    return PositiveAndGiven(d.Capacity) && PressureDropLimitsRead(kind, d) && DesignTemperaturesDescribeADuty(kind, d) &&
           GivenValuesAgree(kind, d, Run().TransferAsRead, refrigerantHeat);
}

// What a liquid/liquid rating of its performance case works from.
bool LiquidRatingDescribed(const TransferData& d) {
    return SinglePhaseRatingDescribed(SinglePhaseDuty::LiquidLiquid, d);
}

// What a liquid/gas rating of its case works from.
bool LiquidGasRatingDescribed(const TransferData& d) {
    return SinglePhaseRatingDescribed(SinglePhaseDuty::LiquidGas, d);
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
           Num(d.PlateInletTemp) < Num(d.PlateOutletTemp) &&
           GivenValuesAgree(DutyKind::Condenser, d, Run().TransferAsRead, {});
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
           Num(d.PlateInletTemp) > Num(d.PlateOutletTemp) &&
           GivenValuesAgree(DutyKind::Evaporator, d, Run().TransferAsRead, {});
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

// The duty values a rating solves for, and so does not work from where the input holds them (an
// earlier answer's left in): a rating of two single-phase streams given both flows, the capacity
// and the temperatures besides the pair it works from (TwoStreamValuesSolved); a condenser's or an
// evaporator's, the refrigerant flow, and in a capacity rating given the plate flow also the
// capacity and the plate temperature it solves (CapacityRatingSolvesFor: the outlet where the
// host gave the inlet, else the inlet). A stream temperature that cannot be read as a number
// (1E400) holds its place as written (WrittenValue): set aside where the rating solves for it,
// refused where it works from it.
std::vector<ValueCell TransferData::*> ValuesTheRatingSolves(DutyKind kind, const TransferData& d) {
    try {
        if (LiquidKind(kind)) return TwoStreamValuesSolved(d);
        std::vector<ValueCell TransferData::*> solved{&TransferData::ShellFlowRate};
        const ValueCell& saturation = kind == DutyKind::Condenser ? d.ShellCondTemp : d.ShellEvapTemp;
        if (GivenNumber(saturation) && GivenNumber(d.PlateFlowRate)) {
            solved.push_back(&TransferData::Capacity);
            solved.push_back(CapacityRatingSolvesFor(Run().TransferAsRead) == RatedPlateEnd::Outlet
                                 ? &TransferData::PlateOutletTemp
                                 : &TransferData::PlateInletTemp);
        }
        return solved;
    } catch (const RunTimeError&) {
        return {};
    }
}

// Sets the values aside: the run holds them as not given.
void SetAside(TransferData& d, const std::vector<ValueCell TransferData::*>& values) {
    for (ValueCell TransferData::*const value : values) d.*value = MissingValue;
}

// Notes in Run().SetAsideByRating which duty values the rating set aside.
void NoteWhatTheRatingSetAside(TransferData& d, const std::vector<ValueCell TransferData::*>& values) {
    RunState& run = Run();
    run.SetAsideByRating.fill(false);
    for (ValueCell TransferData::*const value : values) {
        run.SetAsideByRating[static_cast<std::size_t>(ElementNumberOf(d, d.*value))] = true;
    }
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

bool DutyDescribed(DutyKind kind, DutyRoute route, bool valuesFormed, const RefrigerantHeatFunction& refrigerantHeat) {
    if (!valuesFormed) return false;
    try {
        if (!ValuesDescribeAnExchanger(kind, route)) return false;
        const TransferData& d = Run().Transfer;
        return route == DutyRoute::Rating ? RatingValuesDescribeADuty(kind, d)
                                          : DesignValuesDescribeADuty(kind, d, refrigerantHeat);
    } catch (const RunTimeError&) {
        return false;
    }
}

PreparedDuty PrepareDuty(DutyKind kind, const std::function<void()>& heatBalance) {
    const TransferData& d = Run().Transfer;
    return PrepareDuty(kind, DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates), heatBalance);
}

PreparedDuty PrepareDuty(DutyKind kind, DutyRoute route, const std::function<void()>& heatBalance,
                         const RefrigerantHeatFunction& refrigerantHeat) {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    // What a rating solves for, left in the input, is set aside before the balance, and the
    // balance completes none of it either: the rating works from the rest, the answer states what
    // it solves in its place, and one without a result gives the host's values back.
    const std::vector<ValueCell TransferData::*> solved =
        route == DutyRoute::Rating ? ValuesTheRatingSolves(kind, d) : std::vector<ValueCell TransferData::*>{};
    NoteWhatTheRatingSetAside(d, solved);
    SetAside(d, solved);
    run.TransferPrepared = d;
    run.PreparedCapacityInW = false;
    run.CompletedByBalance.fill(false);
    PreparedDuty prepared;
    prepared.route = route;
    bool formed = CompleteDutyValues(heatBalance);
    SetAside(d, solved);
    if (formed && (route == DutyRoute::Design || route == DutyRoute::Selection)) {
        formed = CompleteFromADutyWithinEveryGivenSet(kind, heatBalance, refrigerantHeat);
        if (formed) TakeTheStatedFiguresAsGiven(kind, refrigerantHeat);
    }
    prepared.described = DutyDescribed(kind, prepared.route, formed, refrigerantHeat);
    if (!prepared.described) {
        // What the preparation completed of values that describe no duty is no value of one.
        run.CompletedByBalance.fill(false);
        RecordError(4);
        return prepared;
    }
    NoteWhatTheBalanceCompleted();
    run.TransferPrepared = d;
    run.PreparedCapacityInW = true;
    return prepared;
}

}  // namespace dravomant

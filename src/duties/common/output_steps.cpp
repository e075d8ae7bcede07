#include "duties/common/output_steps.h"

#include <cstddef>

#include "duties/common/exchanger_buildable.h"
#include "duties/common/heat_balance.h"
#include "duties/common/input_preparation.h"
#include "duties/common/solver_shapes.h"
#include "duties/common/stated_values.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/type_designation.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "thermal/mean_temperature.h"
#include "base/units.h"

namespace dravomant {

bool AnswerHasResult(const TransferData& d) {
    try {
        const double plates = Num(d.PlateNumberOfPlates);
        return IsGiven(plates) && plates > 0;
    } catch (const RunTimeError&) {
        return false;
    }
}

namespace {

// The elements of the duty's description that the host writes: everything but the capacity
// (which changes its unit during the duty), the plate count, the plate-side nozzle, the medium
// code (a 16-bit whole number) and the result elements.
constexpr ValueCell TransferData::*kHostElements[] = {
    &TransferData::Application,
    &TransferData::Operation,
    &TransferData::Size,
    &TransferData::HotSide,
    &TransferData::FoulingFactor,
    &TransferData::PlateType,
    &TransferData::PlateNumberOfPasses,
    &TransferData::PlateMaxPressDrop,
    &TransferData::PlateFlowRate,
    &TransferData::PlateInletTemp,
    &TransferData::PlateOutletTemp,
    &TransferData::PlateDynViscosity,
    &TransferData::PlateDensity,
    &TransferData::PlateSpecHeat,
    &TransferData::PlateConduct,
    &TransferData::PlateEndPlateNo,
    &TransferData::ShellNumberOfPasses,
    &TransferData::ShellMaxPressDrop,
    &TransferData::ShellFlowRate,
    &TransferData::ShellEvapTemp,
    &TransferData::ShellEvaporatorSuperheat,
    &TransferData::ShellTVaporInCondenser,
    &TransferData::ShellCondTemp,
    &TransferData::ShellTSubcooledCondenser,
    &TransferData::ShellInletTemp,
    &TransferData::ShellOutletTemp,
    &TransferData::ShellDynViscosity,
    &TransferData::ShellDensity,
    &TransferData::ShellSpecHeat,
    &TransferData::ShellConduct,
    &TransferData::ShellDnInlet,
    &TransferData::ShellDnOutlet,
    &TransferData::ShellNumberOfInlets,
    &TransferData::ShellNumberOfOutlets,
};

}  // namespace

void GiveBackHostValues(DutyKind kind) {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    const TransferData& given = run.TransferAsRead;
    const TransferData& prepared = run.TransferPrepared;
    auto& files = run.Files;
    // Whether the input held the element; one it held is written back as given, its 1E+35 as well.
    const auto held = [&](const ValueCell& field) {
        const int n = ElementNumberOf(d, field);
        if (n == 0 || !files.ElementFound[static_cast<std::size_t>(n)]) return false;
        files.WrittenAsGiven[static_cast<std::size_t>(n)] = true;
        return true;
    };
    const bool failedSelection = Num(d.Size) == kNoSelectedSize;
    for (const auto element : kHostElements) {
        if (element == &TransferData::Size && failedSelection) continue;
        if (held(d.*element)) {
            d.*element = given.*element;
        } else if (GivenNumber(prepared.*element)) {
            d.*element = prepared.*element;
        } else {
            // A value the host gave that the preparation set aside or cleared comes back as given.
            d.*element = GivenNumber(given.*element) ? given.*element : ValueCell(MissingValue);
        }
    }
    if (held(d.Capacity)) {
        d.Capacity = given.Capacity;
    } else if (GivenNumber(prepared.Capacity)) {
        d.Capacity = run.PreparedCapacityInW ? GivenBackCapacityKw(kind, Num(prepared.Capacity)) : prepared.Capacity;
    } else {
        d.Capacity = GivenNumber(given.Capacity) ? given.Capacity : ValueCell(MissingValue);
    }
}

namespace {

// Runs the closing checks on what the duty worked from. An answer without a result gives back the
// values a rating set aside as the host wrote them (GiveBackHostValues), though the rating
// searched without them: the checks hold them as not given while they run, so that an outlet left
// in from an earlier answer (18.5 °C beside a cold inlet of 20 °C) adds no 104 or 105 to the 103.
// An answer with a result states the solved values in their place, and the checks test those.
void RunClosingChecks(const std::function<void()>& checks) {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    if (AnswerHasResult(d)) return checks();
    TransferData answer = d;
    const auto forEachSetAside = [&](const std::function<void(int)>& act) {
        for (int n = 1; n < kSlots; ++n) {
            if (run.SetAsideByRating[static_cast<std::size_t>(n)] && TransferCell(d, n)) act(n);
        }
    };
    forEachSetAside([&](int n) { *TransferCell(d, n) = MissingValue; });
    const auto giveBack = [&] { forEachSetAside([&](int n) { *TransferCell(d, n) = *TransferCell(answer, n); }); };
    try {
        checks();
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

}  // namespace

void AnswerDuty(DutyKind kind, const std::function<void()>& compute, const std::function<void()>& checks) {
    // The figures a duty forms only where it computes them start as an input without them has
    // them: one the input held (a host sending an earlier answer back) is none of this answer's.
    TransferData& d = Run().Transfer;
    d.MinNbOfPlates = MissingValue;
    if (kind == DutyKind::Evaporator) {
        d.ShellDemVel = MissingValue;
        d.ShellAllowedDemVel = MissingValue;
    }
    bool computed = false;
    try {
        compute();
        computed = true;
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
    if (!AnswerHasResult(Run().Transfer)) GiveBackHostValues(kind);
    StateCompletedDutyValues();
    if (computed) {
        try {
            RunClosingChecks(checks);
        } catch (const RunTimeError& error) {
            RecordError(1, error.Description());
        }
    }
    KeepNoResultErrorOnlyWithoutPlates(Run().Transfer);
}

void StateCompletedDutyValues() {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    const auto completed = [&](ValueCell& field) {
        return run.CompletedByBalance[static_cast<std::size_t>(ElementNumberOf(d, field))] && IsGiven(Num(field));
    };
    for (ValueCell* temperature : {&d.PlateInletTemp, &d.PlateOutletTemp, &d.ShellInletTemp, &d.ShellOutletTemp}) {
        if (completed(*temperature)) *temperature = StatedTemperatureValue(Num(*temperature));
    }
    for (ValueCell* flow : {&d.PlateFlowRate, &d.ShellFlowRate}) {
        if (completed(*flow)) *flow = StatedFlowValue(Num(*flow));
    }
}

ValueCell AnswerCapacity(DutyKind kind, bool solvedFor, double watts) {
    if (!solvedFor && HostGave(&TransferData::Capacity)) return Run().TransferAsRead.Capacity;
    return StatedCapacityKw(kind, watts);
}

void StateGivenValue(TransferData& d, ValueCell TransferData::*value) {
    if (HostGave(value)) d.*value = Run().TransferAsRead.*value;
}

void CopyLiquidResults() {
    TransferData& d = Run().Transfer;
    d.PlateNumberOfPlates = DutyResult(kSlotPlates);
    d.PlateFlowRate = DutyResult(kSlotPlateFlow);
    d.ShellFlowRate = DutyResult(kSlotShellFlow);
    d.PlatePressDrop = DutyResult(kSlotPlatePressDrop);
    d.ShellPressDrop = DutyResult(kSlotShellPressDrop);
    d.HeatTransferArea = DutyResult(kSlotArea);
    d.LogaritmicMeanT = DutyResult(kSlotMeanTempDiff);
    d.KValue = DutyResult(kSlotKValue);
    d.ActualFoulingFactor = DutyResult(kSlotActualFouling);
    d.ExtraCapacity = DecimalText(DutyResult(kSlotExtraCapacity));
}

void SetLiquidDesignation() {
    TransferData& d = Run().Transfer;
    d.KvdxType = ReplaceText(LiquidDesignation(DecimalText(d.Size), d.PlateType, DecimalText(d.PlateNumberOfPlates),
                                               DecimalText(d.PlateNumberOfPasses), DecimalText(d.ShellNumberOfPasses)),
                             " ", "");
}

void SetLiquidNozzleFlows() {
    TransferData& d = Run().Transfer;
    StateCompletedDutyValues();
    d.PlateInletNozzleFlow = NozzleVolumeFlow(Num(d.PlateFlowRate), Num(d.PlateDensity));
    d.ShellInletNozzleFlow = NozzleVolumeFlow(Num(d.ShellFlowRate), Num(d.ShellDensity));
    d.ShellOutletNozzleFlow = d.ShellInletNozzleFlow;
}

void StateListPrice(TransferData& d, PriceList list) {
    const double price =
        list == PriceList::EvaporatorVariant
            ? ComputeVariantListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet, d.ShellDnOutlet,
                                      d.ShellNumberOfInlets, d.ShellNumberOfOutlets)
            : ComputeListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet, d.ShellDnOutlet, d.ShellNumberOfInlets,
                               d.ShellNumberOfOutlets, list == PriceList::WithFactor ? 1 : 0);
    d.ListPrice = RoundHalfEven(price, 0);
}

void AnswerRefusedLiquidDuty() {
    TransferData& d = Run().Transfer;
    ClearLiquidResults(kSlotCapacity);
    d.PlateInletNozzleFlow = 0;
    d.ShellInletNozzleFlow = 0;
    d.ShellOutletNozzleFlow = 0;
    d.ListPrice = 0;
    try {
        CopyLiquidResults();
        SetLiquidDesignation();
        StateListPrice(d, PriceList::Standard);
    } catch (const RunTimeError&) {
    }
}

void RunLiquidEndChecks() {
    const TransferData& d = Run().Transfer;
    CheckLiquidTemperatures();
    if (!AnswerHasResult(d)) RecordError(3);
    // The approach test needs all four temperatures; a missing one is no temperature to test.
    const bool allStated = StatedTemperature(d.ShellInletTemp) && StatedTemperature(d.ShellOutletTemp) &&
                           StatedTemperature(d.PlateInletTemp) && StatedTemperature(d.PlateOutletTemp);
    if (allStated &&
        TemperatureApproachTooClose(d.ShellInletTemp, d.ShellOutletTemp, d.PlateInletTemp, d.PlateOutletTemp) == 1) {
        RecordError(5);
    }
}

void ReportDesignedConnection(TransferData& d, const ValueCell& arrangement) {
    if (Num(d.PlateNumberOfPlates) > 0 && !arrangement.IsEmpty()) d.PlateEndPlateNo = arrangement;
}

void KeepNoResultErrorOnlyWithoutPlates(const TransferData& d) {
    if (Num(d.PlateNumberOfPlates) > 0) ClearError(3);
}

void CopyCapacityRating(TransferData& d, const RefrigerantResultSlots& slots, RatedPlateEnd solved) {
    d.Capacity = DutyResult(slots.rated);
    if (solved == RatedPlateEnd::Outlet) {
        d.PlateOutletTemp = DutyResult(slots.ratedPlateOutlet);
    } else {
        d.PlateInletTemp = DutyResult(slots.ratedPlateInlet);
    }
}

namespace {

// Nozzle volume flows are stated to 6 decimals [m³/s].
constexpr int kNozzleFlowDecimals = 6;

}  // namespace

void StateShellNozzleMinimum(TransferData& d) {
    d.MinNbOfPlates = MissingValue;
    const std::optional<double> minimum = ShellNozzleMinimum(d.Size, d.ShellNumberOfInlets, d.ShellDnInlet,
                                                             d.ShellNumberOfOutlets, d.ShellDnOutlet, d.Application);
    if (!minimum) return;
    d.MinNbOfPlates = *minimum;
    if (AnswerHasResult(d) && Num(d.MinNbOfPlates) > Num(d.PlateNumberOfPlates)) {
        RecordError(2, " (" + DecimalText(d.MinNbOfPlates) + ")");
    }
}

ValueCell NozzleVolumeFlow(double massFlow, double density) {
    return WithoutNegativeZero(StatedFigure(Div(massFlow, density), kNozzleFlowDecimals));
}

ValueCell VapourNozzleFlow(double massFlow, double specificVolume) {
    return WithoutNegativeZero(StatedFigure(Checked(massFlow * specificVolume), kNozzleFlowDecimals));
}

}  // namespace dravomant

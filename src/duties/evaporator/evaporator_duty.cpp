#include "duties/evaporator/evaporator_duty.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "construction/demister.h"
#include "construction/nozzles.h"
#include "duties/duty_drivers.h"
#include "duties/evaporator/evaporator_design.h"
#include "duties/evaporator/evaporator_nozzles.h"
#include "duties/evaporator/evaporator_rating.h"
#include "duties/evaporator/evaporator_selection.h"
#include "duties/common/input_preparation.h"
#include "duties/common/heat_balance.h"
#include "duties/common/output_steps.h"
#include "duties/common/refrigerant_duty.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/type_designation.h"
#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "thermal/mean_temperature.h"
#include "thermal/plate_geometry.h"
#include "base/units.h"
#include "duties/common/stated_values.h"

namespace dravomant {

namespace {

// Pack length per plate that the demister rule takes [mm].
constexpr double kDemisterPitchMm = 2.8;

// The evaporator solvers' result slots.
constexpr RefrigerantResultSlots kEvaporatorSlots{
    .plates = kEvapSlotPlates,
    .plateFlow = kEvapSlotPlateFlow,
    .refrigerantFlow = kEvapSlotRefrigerantFlow,
    .shellPressDrop = kEvapSlotShellPressDrop,
    .platePressDrop = kEvapSlotPlatePressDrop,
    .actualFouling = kEvapSlotActualFouling,
    .area = kEvapSlotArea,
    .meanTempDiff = kEvapSlotMeanTempDiff,
    .kValue = kEvapSlotKValue,
    .extraCapacity = kEvapSlotExtraCapacity,
    .rated = kEvapSlotRated,
    .ratedPlateInlet = kEvapSlotRatedPlateInlet,
    .ratedPlateOutlet = kEvapSlotRatedPlateOutlet,
};

// The sizes whose shell has a demister (and a width for its flow area).
bool SizeHasDemister(const ValueCell& size) {
    const double s = Num(size);
    return s >= 2 && s <= 7 && s == std::floor(s);
}

// The heat a kilogram takes up from the liquid arriving at CondTemp to the vapour at EvapTemp,
// where the evaporating temperature is given.
std::optional<double> HeatTakenUpPerKg(const TransferData& d) {
    if (!IsGiven(Num(d.ShellEvapTemp))) return std::nullopt;
    return EvaporatorRefrigerantHeat(d.ShellEvapTemp, d.ShellCondTemp, ShellMedium());
}

class EvaporatorDriver final : public RefrigerantDutyDriver {
public:
    EvaporatorDriver() : RefrigerantDutyDriver(DutyKind::Evaporator, kEvaporatorSlots) {}

private:
    void HeatBalance() override { EvaporatorHeatBalance(); }

    std::optional<double> HeatPerKgBetweenGivenStates(const TransferData& d) override { return HeatTakenUpPerKg(d); }
    ValueCell& SaturationTemperature(TransferData& d) override { return d.ShellEvapTemp; }
    // The condensing temperature at which the liquid refrigerant arrives.
    void PrepareRefrigerantSide(TransferData& d) override { condTemp_ = d.ShellCondTemp; }

    // The solvers' view of the duty: the working values and the transfer data.
    EvaporatorDutyCells Cells(TransferData& d, ValueCell& pressDropLimit) {
        return EvaporatorDutyCells{
            .duty = d.Capacity,
            .size = d.Size,
            .plateType = d.PlateType,
            .passes = passes_,
            .pressDropLimit = pressDropLimit,
            .evapTemp = d.ShellEvapTemp,
            .superheat = d.ShellEvaporatorSuperheat,
            .plateInlet = plateInlet_,
            .plateOutlet = plateOutlet_,
            .foulingFactor = fouling_,
            .medium = medium_,
            .viscosity = d.PlateDynViscosity,
            .density = d.PlateDensity,
            .specificHeat = d.PlateSpecHeat,
            .conductivity = d.PlateConduct,
            .plateNozzleDn = plateNozzleDn_,
            .arrangement = arrangement_,
            .inlets = inlets_,
            .variant = Run().EvaporatorVariant,
        };
    }

    // The nozzles the host left to the program are chosen by velocity before the design
    // searches, so that its plate count meets their construction minimum. Without a result the
    // answer states the nozzles as handed in, with their minimum.
    void Design(TransferData& d) override {
        const HandedInShellNozzles handedIn(d);
        EvaporatorDutyCells duty = Cells(d, d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = EvaporatorDesign(duty, nullptr, kNoPlateCap, Run().ShellNozzlesLeftOpen);
        if (!HasResult()) handedIn.PutBack(d.Size);
    }

    void RateSaturationTemperature(TransferData& d) override {
        EvaporatorDutyCells duty = Cells(d, noLimit_);
        d.PlateNumberOfPlates = EvaporatorSolveEvapTemp(duty, d.PlateNumberOfPlates);
        d.ShellEvapTemp = DutyResult(kEvapSlotRated);
    }

    void RateCapacity(TransferData& d) override {
        EvaporatorDutyCells duty = Cells(d, noLimit_);
        d.PlateNumberOfPlates = EvaporatorSolveCapacity(duty, d.PlateNumberOfPlates, ratedEnd_);
        CopyCapacityRating(d, kEvaporatorSlots, ratedEnd_);
    }

    // The selection hands back the pass count it designed with, as it does the size; the plate
    // nozzle is the chosen size's, and the answer reports Operation 0. Operation 1 designs each
    // candidate with both refrigerant nozzles chosen by velocity for its size; any other
    // Operation keeps the host's.
    void Select(TransferData& d) override {
        const ShellNozzleChoice byVelocity =
            Num(d.Operation) == 1 ? ShellNozzleChoice{.inlet = true, .outlet = true} : ShellNozzleChoice{};
        EvaporatorDutyCells duty = Cells(d, d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = EvaporatorAutoSelect(duty, byVelocity);
        d.PlateNumberOfPasses = passes_;
        d.PlateDnInlet = PlateNozzleDn(d.Size);
        d.Operation = 0;
    }

    // The liquid enters at 0.2 m/s at most, the saturated vapour leaves at 7 m/s at most.
    void SelectRefrigerantNozzles(TransferData& d, ShellNozzleChoice which) override {
        ChooseEvaporatorShellNozzles(d, d.Size, Num(DutyResult(kEvapSlotRefrigerantFlow)), d.ShellEvapTemp, medium_,
                                     which);
    }

    // A design and the selection of Operation 1 choose their nozzles before they search; a
    // rating, whose refrigerant flow follows from the point it rates, chooses those the host
    // left to the program afterwards (a given one is kept).
    ShellNozzleChoice NozzlesChosenAfterSolver() const override {
        return route_ == DutyRoute::Rating ? Run().ShellNozzlesLeftOpen : ShellNozzleChoice{};
    }

    // The solvers' refrigerant flow enters as saturated liquid at Te; the answer's arrives from
    // the condenser and carries the duty with the heat it takes up from there.
    ValueCell AnswerRefrigerantFlow(const TransferData& d, double duty) override {
        return EvaporatorRefrigerantFlow(duty, Num(DutyResult(kEvapSlotRefrigerantFlow)), d.ShellEvapTemp, condTemp_,
                                         medium_);
    }

    void SetDesignation(TransferData& d) override {
        d.KvdxType = ReplaceText(EvaporatorDesignation(DecimalText(d.Size), d.PlateType,
                                                       DecimalText(d.PlateNumberOfPlates), DecimalText(passes_),
                                                       Run().EvaporatorVariant),
                                 " ", "");
    }

    // The plate flow the answer states at the plate density. The refrigerant nozzles pass the
    // refrigerant the shell evaporates, the flow the solvers size the shell with (slot 4: the
    // duty over the latent heat at the evaporating temperature), the whole flow through each
    // nozzle, as saturated liquid in and saturated vapour out; the flash gas of the liquid arriving
    // from the condenser, which the stated refrigerant flow carries, does not pass them. They are
    // chosen by velocity for the same flow.
    void SetNozzleFlows(TransferData& d) override {
        const double refrigerantFlow = Num(DutyResult(kEvapSlotRefrigerantFlow));
        d.PlateInletNozzleFlow = NozzleVolumeFlow(Num(d.PlateFlowRate), Num(d.PlateDensity));
        d.ShellInletNozzleFlow =
            NozzleVolumeFlow(refrigerantFlow, Num(SaturatedLiquidDensity(d.ShellEvapTemp, medium_)));
        d.ShellOutletNozzleFlow =
            VapourNozzleFlow(refrigerantFlow, Num(SaturatedVapourSpecificVolume(d.ShellEvapTemp, medium_)));
    }

    // For a result, the construction minimum of the shell nozzles it states (error 102 where its
    // pack is shorter: a rating of fewer plates than the nozzles chosen afterwards need); the
    // list price (the variant's own list for variant 3) and, for a result in a shell with a
    // demister, the demister velocities. An answer without a result states the minimum its
    // solver formed, and none where it formed none (a refused duty runs no solver).
    void Construction(TransferData& d) override {
        if (HasResult()) StateShellNozzleMinimum(d);
        // A size without a price raises (error 101).
        StateListPrice(d, Run().EvaporatorVariant == 3 ? PriceList::EvaporatorVariant : PriceList::WithFactor);
        if (HasResult() && SizeHasDemister(d.Size)) {
            DemisterVelocities(d.Size, d.ShellDnOutlet, d.ShellNumberOfOutlets, kDemisterPitchMm,
                               d.PlateNumberOfPlates, d.ShellFlowRate, d.ShellEvapTemp, medium_, d.ShellDemVel,
                               d.ShellAllowedDemVel);
        }
    }

    // The closing checks: the stated temperatures (104), no plates (103), a plate side that may
    // not reach its outlet against the evaporating temperature (105; the plate temperatures the
    // solver worked with, or the answer's where there is no result, and only where all are stated).
    // An evaporating temperature the rating's pre-adjustment cleared is not tested
    // (TestedSaturationTemperature).
    void Checks(const TransferData& d) override {
        const ValueCell evapTemp = TestedSaturationTemperature();
        CheckRefrigerantTemperatures(evapTemp, StatedEvaporatorTemperaturesPlausible);
        if (!AnswerHasResult(d)) RecordError(3);
        const bool result = AnswerHasResult(d);
        const ValueCell& inlet = result ? plateInlet_ : d.PlateInletTemp;
        const ValueCell& outlet = result ? plateOutlet_ : d.PlateOutletTemp;
        if (StatedTemperature(inlet) && StatedTemperature(outlet) && StatedTemperature(evapTemp) &&
            Num(TemperatureApproachTooClose(inlet, outlet, evapTemp, evapTemp)) == 1) {
            RecordError(5);
        }
    }

    ValueCell condTemp_;
};

}  // namespace

void EvaporatorHeatBalance() {
    // Without an evaporating temperature there is no heat to balance the refrigerant.
    RefrigerantHeatBalance(PlateStreamChange::Cools, [] { return HeatTakenUpPerKg(Run().Transfer); });
}

std::string EvaporatorDesignation(std::string_view sizeText, const ValueCell& plateType,
                                  std::string_view platesText, std::string_view passesText, int variant) {
    std::string designation(sizeText);
    designation.append(PatternLetters(plateType));
    designation.append("-").append(platesText);
    designation.append("/").append(passesText);
    designation.append("/1");
    if (variant == 3) {
        const ValueCell modelNumber = SizeNumber(ReadLenientNumber(sizeText).value_or(0));
        const std::string modelText = modelNumber.IsEmpty() ? std::string() : DecimalText(modelNumber);
        designation = ReplaceText(modelText + "/" + designation, " ", "");
    }
    return designation;
}

double EvaporatorRefrigerantHeat(const ValueCell& evapTemp, const ValueCell& condTemp, const MediumId& medium) {
    // Without a condensing temperature the liquid is taken as arriving saturated at Te.
    const ValueCell& arrivalTemp = IsMissing(Num(condTemp)) ? evapTemp : condTemp;
    const double heat = Checked(Num(SaturatedVapourEnthalpy(evapTemp, medium)) -
                                Num(SaturatedLiquidEnthalpy(arrivalTemp, medium)));
    if (!(heat > 0)) Raise(ErrorKind::InvalidArgument);
    return heat;
}

double EvaporatorRefrigerantFlow(double duty, double solverFlow, const ValueCell& evapTemp, const ValueCell& condTemp,
                                 const MediumId& medium) {
    double flow = solverFlow;
    try {
        flow = Div(duty, EvaporatorRefrigerantHeat(evapTemp, condTemp, medium));
    } catch (const RunTimeError& error) {
        if (error.Kind() != ErrorKind::InvalidArgument) throw;
        RecordError(4);
    }
    return WithoutNegativeZero(StatedFlowValue(flow));
}

void RunEvaporatorDuty() { EvaporatorDriver().Answer(); }

}  // namespace dravomant

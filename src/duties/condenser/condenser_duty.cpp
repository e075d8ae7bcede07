#include "duties/condenser/condenser_duty.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "construction/nozzles.h"
#include "duties/condenser/condenser_design.h"
#include "duties/condenser/condenser_nozzles.h"
#include "duties/condenser/condenser_rating.h"
#include "duties/condenser/condenser_selection.h"
#include "duties/condenser/condenser_zones.h"
#include "duties/duty_drivers.h"
#include "duties/common/input_preparation.h"
#include "duties/common/heat_balance.h"
#include "duties/common/output_steps.h"
#include "duties/common/refrigerant_duty.h"
#include "duties/common/refrigerant_rating.h"
#include "duties/common/shared_exchanger.h"
#include "duties/common/type_designation.h"
#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "base/units.h"

namespace dravomant {

namespace {

// A condensing temperature closer than this to the plate outlet is reported as an approach the
// exchanger may not reach (105) [K].
constexpr double kCloseApproachReported = 1.5;

// The condenser solvers' result slots.
constexpr RefrigerantResultSlots kCondenserSlots{
    .plates = kCondSlotPlates,
    .plateFlow = kCondSlotPlateFlow,
    .refrigerantFlow = kCondSlotRefrigerantFlow,
    .shellPressDrop = kCondSlotShellPressDrop,
    .platePressDrop = kCondSlotPlatePressDrop,
    .actualFouling = kCondSlotActualFouling,
    .area = kCondSlotArea,
    .meanTempDiff = kCondSlotMeanTempDiff,
    .kValue = kCondSlotKValue,
    .extraCapacity = kCondSlotExtraCapacity,
    .rated = kCondSlotRated,
    .ratedPlateInlet = kCondSlotRatedPlateInlet,
    .ratedPlateOutlet = kCondSlotRatedPlateOutlet,
};

// The heat a kilogram gives up from the vapour the solvers compute with (CondenserVapourTemp) to
// the subcooled liquid, where the condensing, vapour inlet and subcooled temperatures are given:
// the heat balance's and the duty decision's alike. A vapour inlet the host left out holds its
// default by then (ApplyDutyDefaults); no enthalpy is read at a missing temperature.
std::optional<double> HeatGivenUpPerKg(const TransferData& d) {
    const double condTemp = Num(d.ShellCondTemp);
    const double givenVapour = Num(d.ShellTVaporInCondenser);
    const double subcooledTemp = Num(d.ShellTSubcooledCondenser);
    if (!IsGiven(condTemp) || !IsGiven(givenVapour) || !IsGiven(subcooledTemp)) return std::nullopt;
    return CondenserRefrigerantHeat(CondenserVapourTemp(givenVapour, condTemp), condTemp, subcooledTemp,
                                    ShellMedium());
}

class CondenserDriver final : public RefrigerantDutyDriver {
public:
    CondenserDriver() : RefrigerantDutyDriver(DutyKind::Condenser, kCondenserSlots) {}

private:
    // A vapour inlet the host left out is taken at its most, kMostCondenserSuperheat above the
    // given condensing temperature (CondenserVapourTemp), before the heat balance, so that a
    // refrigerant flow given alone fixes the duty between the states the answer states. A rating
    // of the condensing temperature takes the vapour at each temperature it tries.
    void ApplyDutyDefaults(TransferData& d) override {
        try {
            if (!GivenNumber(d.ShellTVaporInCondenser) && IsMissing(Num(d.ShellTVaporInCondenser)) &&
                GivenNumber(d.ShellCondTemp)) {
                d.ShellTVaporInCondenser = CondenserVapourTemp(MissingValue, Num(d.ShellCondTemp));
            }
        } catch (const RunTimeError&) {
            // A vapour or condensing temperature that cannot be read stays for the decision to refuse.
        }
    }

    void HeatBalance() override { CondenserHeatBalance(); }

    std::optional<double> HeatPerKgBetweenGivenStates(const TransferData& d) override { return HeatGivenUpPerKg(d); }
    ValueCell& SaturationTemperature(TransferData& d) override { return d.ShellCondTemp; }

    // The vapour inlet the solvers compute with (CondenserVapourTemp): a design, a capacity rating
    // and a selection take it at the given condensing temperature, and the answer states it; a
    // condensing-temperature rating takes it at each condensing temperature it tries and states
    // the one of the temperature it finds. The subcooled liquid leaves as given.
    void PrepareRefrigerantSide(TransferData& d) override {
        if (!temperatureRating_) {
            d.ShellTVaporInCondenser = CondenserVapourTemp(Num(d.ShellTVaporInCondenser), Num(d.ShellCondTemp));
        }
        vapourTemp_ = d.ShellTVaporInCondenser;
        subcooledTemp_ = d.ShellTSubcooledCondenser;
    }

    // The solvers' view of the duty: the working values and the transfer data.
    CondenserDutyCells Cells(TransferData& d, ValueCell& pressDropLimit) {
        return CondenserDutyCells{
            .duty = d.Capacity,
            .size = d.Size,
            .passes = passes_,
            .pressDropLimit = pressDropLimit,
            .vapourTemp = vapourTemp_,
            .condTemp = d.ShellCondTemp,
            .subcooledTemp = subcooledTemp_,
            .plateInlet = plateInlet_,
            .plateOutlet = plateOutlet_,
            .foulingFactor = fouling_,
            .plateType = d.PlateType,
            .medium = medium_,
            .viscosity = d.PlateDynViscosity,
            .density = d.PlateDensity,
            .specificHeat = d.PlateSpecHeat,
            .conductivity = d.PlateConduct,
            .plateNozzleDn = plateNozzleDn_,
            .arrangement = arrangement_,
            .inlets = inlets_,
        };
    }

    void Design(TransferData& d) override {
        CondenserDutyCells duty = Cells(d, d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = CondenserDesign(duty);
    }

    void RateSaturationTemperature(TransferData& d) override {
        CondenserDutyCells duty = Cells(d, noLimit_);
        d.PlateNumberOfPlates = CondenserSolveCondTemp(duty, d.PlateNumberOfPlates);
        d.ShellCondTemp = DutyResult(kCondSlotRated);
        if (HasResult()) d.ShellTVaporInCondenser = vapourTemp_;
    }

    void RateCapacity(TransferData& d) override {
        CondenserDutyCells duty = Cells(d, noLimit_);
        d.PlateNumberOfPlates = CondenserSolveCapacity(duty, d.PlateNumberOfPlates, ratedEnd_);
        CopyCapacityRating(d, kCondenserSlots, ratedEnd_);
    }

    // The selection hands back the size, plate type, pass count and plate nozzle it designed
    // with, and the answer reports them.
    void Select(TransferData& d) override {
        CondenserDutyCells duty = Cells(d, d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = CondenserAutoSelect(duty);
        if (HasResult()) {
            d.PlateNumberOfPasses = passes_;
            d.PlateDnInlet = plateNozzleDn_;
        }
    }

    // Saturated vapour enters at 15 m/s at most, the subcooled liquid leaves at 0.5 m/s at most.
    void SelectRefrigerantNozzles(TransferData& d, ShellNozzleChoice which) override {
        ChooseCondenserShellNozzles(d, d.Size, Num(DutyResult(kCondSlotRefrigerantFlow)), d.ShellCondTemp,
                                    subcooledTemp_, medium_, which);
    }

    // A design and a rating choose the nozzles the host left to the program (a given one is
    // kept) for the unit they found or rated; every automatic selection has chosen both for the
    // size it designed, before designing it.
    ShellNozzleChoice NozzlesChosenAfterSolver() const override {
        if (route_ == DutyRoute::Design || route_ == DutyRoute::Rating) return Run().ShellNozzlesLeftOpen;
        return {};
    }

    ValueCell AnswerRefrigerantFlow(const TransferData&, double) override { return DutyResult(kCondSlotRefrigerantFlow); }

    void SetDesignation(TransferData& d) override {
        d.KvdxType = ReplaceText(CondenserDesignation(DecimalText(d.Size), d.PlateType,
                                                      DecimalText(d.PlateNumberOfPlates), DecimalText(passes_)),
                                 " ", "");
    }

    // The plate flow the answer states at the plate density; the whole refrigerant flow it states
    // as saturated vapour in and as saturated liquid out, both at the condensing temperature.
    void SetNozzleFlows(TransferData& d) override {
        d.PlateInletNozzleFlow = NozzleVolumeFlow(Num(d.PlateFlowRate), Num(d.PlateDensity));
        const double refrigerantFlow = Num(d.ShellFlowRate);
        d.ShellInletNozzleFlow =
            VapourNozzleFlow(refrigerantFlow, Num(SaturatedVapourSpecificVolume(d.ShellCondTemp, medium_)));
        d.ShellOutletNozzleFlow = NozzleVolumeFlow(refrigerantFlow, Num(SaturatedLiquidDensity(d.ShellCondTemp, medium_)));
    }

    // The construction minimum of the shell nozzles the answer states, with or without a result
    // (error 102 where the pack of a result is shorter), and the list price.
    void Construction(TransferData& d) override {
        StateShellNozzleMinimum(d);
        // Size 2 is priced with the factor; a size without a price raises (error 101).
        StateListPrice(d, Num(d.Size) == 2 ? PriceList::WithFactor : PriceList::Standard);
    }

    // The closing checks: the stated temperatures (104), no plates (103), a condensing
    // temperature within 1.5 K of the plate outlet (105; the outlet the solver worked with, or
    // the answer's where there is no result, and only where both are stated). A condensing
    // temperature the rating's pre-adjustment cleared is not tested (TestedSaturationTemperature).
    void Checks(const TransferData& d) override {
        const ValueCell condTemp = TestedSaturationTemperature();
        CheckRefrigerantTemperatures(condTemp, StatedCondenserTemperaturesPlausible);
        if (!AnswerHasResult(d)) RecordError(3);
        const ValueCell& outlet = AnswerHasResult(d) ? plateOutlet_ : d.PlateOutletTemp;
        if (StatedTemperature(outlet) && StatedTemperature(condTemp) &&
            std::fabs(Checked(Num(condTemp) - Num(outlet))) < kCloseApproachReported) {
            RecordError(5);
        }
    }

    ValueCell vapourTemp_, subcooledTemp_;
};

}  // namespace

void CondenserHeatBalance() {
    // The refrigerant gives up the heat per kilogram that the solvers size and rate with, between
    // the same states. Without the condensing, vapour inlet and subcooled temperatures there is
    // none to balance the refrigerant.
    RefrigerantHeatBalance(PlateStreamChange::Warms, [] { return HeatGivenUpPerKg(Run().Transfer); });
}

std::string CondenserDesignation(std::string_view sizeText, const ValueCell& plateType, std::string_view platesText,
                                 std::string_view passesText) {
    return LiquidDesignation(sizeText, plateType, platesText, passesText, DecimalText(1));
}

void RunCondenserDuty() { CondenserDriver().Answer(); }

}  // namespace dravomant

#include "duties/evaporator/evaporator_duty.h"

#include <cstddef>

#include "construction/demister.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "duties/duty_drivers.h"
#include "duties/evaporator/evaporator_design.h"
#include "duties/evaporator/evaporator_rating.h"
#include "duties/evaporator/evaporator_selection.h"
#include "duties/common/input_preparation.h"
#include "duties/common/type_designation.h"
#include "properties/medium.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "run/run_state.h"
#include "base/error_list.h"
#include "thermal/mean_temperature.h"
#include "thermal/plate_geometry.h"
#include "base/units.h"

namespace dravomant {

namespace {

// The plate outlet less this is where an evaporating-temperature rating starts [K].
constexpr double kRatingStartBelowOutlet = 0.1;
// A plate count from this on is not rated: the duty is selected automatically.
constexpr double kLargestRatedCount = 10000;
// Allowed velocities of the refrigerant nozzles [m/s]: liquid in, saturated vapour out.
constexpr double kLiquidInletVelocity = 0.2;
constexpr double kVapourOutletVelocity = 7;
// Pack length per plate that the demister rule takes [mm].
constexpr double kDemisterPitchMm = 2.8;

// Whether the solver found an exchanger. Without one there is no refrigerant flow, and the
// steps that read the refrigerant's properties at the evaporating temperature (which may then be
// missing) are left out: flows stay 0 and the nozzles as they are.
bool SolverHasResult() { return Num(DutyResult(kEvapSlotPlates)) != 0; }

// The refrigerant nozzles chosen by velocity from the solver's refrigerant flow: the liquid
// enters at 0.2 m/s at most, the saturated vapour leaves at 7 m/s at most.
void SelectRefrigerantNozzles() {
    if (!SolverHasResult()) return;
    TransferData& d = Run().Transfer;
    const MediumId medium = ShellMedium();
    const double refrigerantFlow = Num(DutyResult(kEvapSlotRefrigerantFlow));
    d.ShellDnInlet = SelectShellNozzleDn(d.Size, Div(refrigerantFlow, Num(d.ShellNumberOfInlets)),
                                         SaturatedLiquidDensity(d.ShellEvapTemp, medium), kLiquidInletVelocity);
    const double vapourDensity = Div(1, Num(SaturatedVapourSpecificVolume(d.ShellEvapTemp, medium)));
    d.ShellDnOutlet = SelectShellNozzleDn(d.Size, Div(refrigerantFlow, Num(d.ShellNumberOfOutlets)),
                                          vapourDensity, kVapourOutletVelocity);
}

enum class RatingTarget { Capacity, EvapTemp };

void Evaporate() {
    RunState& run = Run();
    TransferData& d = run.Transfer;

    ApplyInputDefaults();
    if (Num(d.Capacity) < GivenThreshold) d.Capacity = Num(d.Capacity) * kWPerKw;
    EvaporatorHeatBalance();

    RatingTarget target = RatingTarget::Capacity;
    if (Num(d.Operation) == 2 && !IsGiven(Num(d.ShellEvapTemp))) {
        d.ShellEvapTemp = Num(d.PlateOutletTemp) - kRatingStartBelowOutlet;
        target = RatingTarget::EvapTemp;
    }

    // The driver's working values.
    ValueCell plateInlet = d.PlateInletTemp;
    ValueCell plateOutlet = d.PlateOutletTemp;
    d.ShellEvaporatorSuperheat = 0;
    const ValueCell condTemp = d.ShellCondTemp;
    ValueCell plateNozzleDn = PlateNozzleDn(d.Size);
    ValueCell arrangement = d.PlateEndPlateNo;
    if (Num(d.PlateNumberOfPasses) > 1) arrangement = 2;
    ValueCell inlets = d.ShellNumberOfInlets;
    ValueCell passes = d.PlateNumberOfPasses;
    ValueCell fouling = d.FoulingFactor;  // the solvers write the actual fouling into their copy
    MediumId medium = ShellMedium();
    ValueCell noLimit = MissingValue;

    auto cells = [&](ValueCell& pressDropLimit) {
        return EvaporatorDutyCells{
            .duty = d.Capacity,
            .size = d.Size,
            .plateType = d.PlateType,
            .passes = passes,
            .pressDropLimit = pressDropLimit,
            .evapTemp = d.ShellEvapTemp,
            .superheat = d.ShellEvaporatorSuperheat,
            .plateInlet = plateInlet,
            .plateOutlet = plateOutlet,
            .foulingFactor = fouling,
            .medium = medium,
            .viscosity = d.PlateDynViscosity,
            .density = d.PlateDensity,
            .specificHeat = d.PlateSpecHeat,
            .conductivity = d.PlateConduct,
            .plateNozzleDn = plateNozzleDn,
            .arrangement = arrangement,
            .inlets = inlets,
            .variant = run.EvaporatorVariant,
        };
    };

    const double operation = Num(d.Operation);
    const bool nozzlesDefaulted = Num(run.ShellNozzleDefaulted) == 1;
    if (operation == 0) {
        d.PlateDnInlet = PlateNozzleDn(d.Size);
        EvaporatorDutyCells duty = cells(d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = EvaporatorDesign(duty);
        if (nozzlesDefaulted) SelectRefrigerantNozzles();
    } else if (operation == 2 && Num(d.PlateNumberOfPlates) < kLargestRatedCount) {
        d.PlateDnInlet = PlateNozzleDn(d.Size);
        EvaporatorDutyCells duty = cells(noLimit);
        if (target == RatingTarget::EvapTemp) {
            d.PlateNumberOfPlates = EvaporatorSolveEvapTemp(duty, d.PlateNumberOfPlates);
            d.ShellEvapTemp = DutyResult(kEvapSlotRated);
        } else {
            d.PlateNumberOfPlates = EvaporatorSolveCapacity(duty, d.PlateNumberOfPlates);
            d.Capacity = DutyResult(kEvapSlotRated);
            d.PlateInletTemp = DutyResult(kEvapSlotRatedPlateInlet);
            d.PlateOutletTemp = DutyResult(kEvapSlotRatedPlateOutlet);
        }
        if (nozzlesDefaulted) SelectRefrigerantNozzles();
    } else {
        EvaporatorDutyCells duty = cells(d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = EvaporatorAutoSelect(duty);
        // The selection hands back the pass count it designed with, as it does the size.
        d.PlateNumberOfPasses = passes;
        d.PlateDnInlet = PlateNozzleDn(d.Size);
        if (operation == 1) SelectRefrigerantNozzles();
        d.Operation = 0;
    }

    const ValueCell largestNozzle = MaxShellNozzleDn(d.Size);
    d.ShellDnInlet = MinOf(d.ShellDnInlet, largestNozzle);
    d.ShellDnOutlet = MinOf(d.ShellDnOutlet, largestNozzle);
    d.Capacity = RoundHalfEven(Num(d.Capacity) / kWPerKw, 0);

    const bool hasResult = SolverHasResult();
    d.PlateNumberOfPlates = DutyResult(kEvapSlotPlates);
    d.PlateFlowRate = DutyResult(kEvapSlotPlateFlow);
    const double solverFlow = Num(DutyResult(kEvapSlotRefrigerantFlow));
    d.ShellFlowRate = hasResult ? CorrectedRefrigerantFlow(solverFlow, d.ShellEvapTemp, condTemp, medium) : 0;
    d.ShellPressDrop = DutyResult(kEvapSlotShellPressDrop);
    d.PlatePressDrop = DutyResult(kEvapSlotPlatePressDrop);
    d.ActualFoulingFactor = DutyResult(kEvapSlotActualFouling);
    d.HeatTransferArea = DutyResult(kEvapSlotArea);
    d.LogaritmicMeanT = DutyResult(kEvapSlotMeanTempDiff);
    d.KValue = DutyResult(kEvapSlotKValue);
    d.ExtraCapacity = DutyResult(kEvapSlotExtraCapacity);

    d.KvdxType = ReplaceText(EvaporatorDesignation(DecimalText(d.Size), d.PlateType,
                                                   DecimalText(d.PlateNumberOfPlates), DecimalText(passes),
                                                   run.EvaporatorVariant),
                             " ", "");

    // Total volume flows through the nozzles [m³/s], from the solvers' flows.
    d.PlateInletNozzleFlow = 0;
    d.ShellInletNozzleFlow = 0;
    d.ShellOutletNozzleFlow = 0;
    if (hasResult) {
        d.PlateInletNozzleFlow =
            WithoutNegativeZero(RoundHalfEven(Div(Num(DutyResult(kEvapSlotPlateFlow)), Num(d.PlateDensity)), 6));
        d.ShellInletNozzleFlow = WithoutNegativeZero(
            RoundHalfEven(Div(solverFlow, Num(SaturatedLiquidDensity(d.ShellEvapTemp, medium))), 6));
        d.ShellOutletNozzleFlow = WithoutNegativeZero(RoundHalfEven(
            Checked(solverFlow * Num(SaturatedVapourSpecificVolume(d.ShellEvapTemp, medium))), 6));
    }

    if (run.EvaporatorVariant == 3) {
        d.ListPrice = RoundHalfEven(ComputeVariantListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet,
                                                            d.ShellDnOutlet, d.ShellNumberOfInlets,
                                                            d.ShellNumberOfOutlets),
                                    0);
    } else {
        d.ListPrice = RoundHalfEven(ComputeListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet, d.ShellDnOutlet,
                                                     d.ShellNumberOfInlets, d.ShellNumberOfOutlets, 1),
                                    0);
    }
    // Without plates there is no pack, no vapour and no demister to size.
    if (hasResult) {
        DemisterVelocities(d.Size, d.ShellDnOutlet, d.ShellNumberOfOutlets, kDemisterPitchMm,
                           d.PlateNumberOfPlates, d.ShellFlowRate, d.ShellEvapTemp, medium, d.ShellDemVel,
                           d.ShellAllowedDemVel);
    }

    CheckEvaporatorTemperatures();
    if (Num(d.PlateNumberOfPlates) == 0) RecordError(3);
    if (Num(TemperatureApproachTooClose(plateInlet, plateOutlet, d.ShellEvapTemp, d.ShellEvapTemp)) == 1) {
        RecordError(5);
    }
}

}  // namespace

void EvaporatorHeatBalance() {
    TransferData& d = Run().Transfer;
    try {
        const MediumId medium = ShellMedium();
        // Without an evaporating temperature there is no latent heat to balance the refrigerant.
        const bool latentKnown = IsGiven(Num(d.ShellEvapTemp));
        double latent = 0;
        if (latentKnown) {
            latent = Checked(Num(SaturatedVapourEnthalpy(d.ShellEvapTemp, medium)) -
                             Num(SaturatedLiquidEnthalpy(d.ShellEvapTemp, medium)));
        }
        ValueCell inlet = d.PlateInletTemp;
        ValueCell outlet = d.PlateOutletTemp;
        for (int round = 0; round < 2; ++round) {
            const double cp = Num(d.PlateSpecHeat);
            auto tin = [&] { return Num(inlet); };
            auto tout = [&] { return Num(outlet); };
            auto q = [&] { return Num(d.Capacity); };
            auto m = [&] { return Num(d.PlateFlowRate); };
            auto fs = [&] { return Num(d.ShellFlowRate); };
            if (IsMissing(tout()) && IsGiven(tin()) && IsGiven(q()) && IsGiven(m())) {
                outlet = RoundHalfEven(Checked(tin() - Div(q(), Checked(m() * cp))), 2);
            }
            if (IsMissing(tin()) && IsGiven(tout()) && IsGiven(q()) && IsGiven(m())) {
                inlet = RoundHalfEven(Checked(tout() + Div(q(), Checked(m() * cp))), 2);
            }
            if (IsMissing(q()) && IsGiven(tin()) && IsGiven(tout()) && IsGiven(m())) {
                d.Capacity = RoundHalfEven(Checked(m() * cp * (tin() - tout())), 1);
            }
            if (latentKnown && IsMissing(q()) && IsGiven(fs())) d.Capacity = RoundHalfEven(Checked(latent * fs()), 1);
            if (IsMissing(m()) && IsGiven(tin()) && IsGiven(tout()) && IsGiven(q())) {
                d.PlateFlowRate = RoundHalfEven(Div(q(), Checked(cp * (tin() - tout()))), 1);
            }
            if (latentKnown && IsMissing(fs()) && IsGiven(q())) d.ShellFlowRate = RoundHalfEven(Div(q(), latent), 1);
        }
        d.PlateInletTemp = inlet;
        d.PlateOutletTemp = outlet;
    } catch (const RunTimeError&) {
        RecordError(4);
    }
}

void CheckEvaporatorTemperatures() {
    const TransferData& d = Run().Transfer;
    try {
        const double evapTemp = Num(d.ShellEvapTemp);
        const double inlet = Num(d.PlateInletTemp);
        const double outlet = Num(d.PlateOutletTemp);
        const bool bothGiven = IsGiven(inlet) && IsGiven(outlet);
        if (evapTemp > inlet || evapTemp > outlet || (bothGiven && outlet >= inlet)) RecordError(4);
    } catch (const RunTimeError&) {
        RecordError(4);
    }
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

double CorrectedRefrigerantFlow(double solverFlow, const ValueCell& evapTemp, const ValueCell& condTemp,
                                const MediumId& medium) {
    // Without a condensing temperature the liquid is taken as arriving saturated at Te.
    const ValueCell& arrivalTemp = IsMissing(Num(condTemp)) ? evapTemp : condTemp;
    const double vapourEnthalpy = Num(SaturatedVapourEnthalpy(evapTemp, medium));
    const double latent = Checked(vapourEnthalpy - Num(SaturatedLiquidEnthalpy(evapTemp, medium)));
    const double gained = Checked(vapourEnthalpy - Num(SaturatedLiquidEnthalpy(arrivalTemp, medium)));
    double flow = solverFlow;
    if (latent > 0 && gained > 0) {
        flow = Checked(solverFlow * latent / gained);
    } else {
        RecordError(4);
    }
    return WithoutNegativeZero(RoundHalfEven(flow, 2));
}

void RunEvaporatorDuty() {
    try {
        Evaporate();
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
}

}  // namespace dravomant

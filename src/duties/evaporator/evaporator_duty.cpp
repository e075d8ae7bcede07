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
#include "duties/common/output_steps.h"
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

namespace dravomant {

namespace {

// The plate outlet less this is where an evaporating-temperature rating starts [K].
constexpr double kRatingStartBelowOutlet = 0.1;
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

// The driver's working values: the plate temperatures the solvers work with, the condensing
// temperature the liquid arrives from, the plate nozzle, arrangement, inlet and pass counts and
// the fouling factor the solvers may change in place.
struct EvaporatorWork {
    DutyRoute route = DutyRoute::Design;
    RatingTarget target = RatingTarget::Capacity;
    // Whether the values as given passed the test before the conversion to W and the heat
    // balance; and whether the capacity is now in W (given and converted, or rated).
    bool describable = true;
    bool capacityInW = false;
    ValueCell plateInlet, plateOutlet, condTemp;
    ValueCell plateNozzleDn, arrangement, inlets, passes;
    ValueCell fouling;  // the solvers write the actual fouling into their copy
    MediumId medium;
    ValueCell noLimit = MissingValue;

    // The solvers' view of the duty: the working values and the transfer data.
    EvaporatorDutyCells Cells(RunState& run, ValueCell& pressDropLimit) {
        TransferData& d = run.Transfer;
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
    }
};

// Defaults, the duty in W, the heat balance, the starting evaporating temperature of a
// temperature rating, and the working values.
void PrepareEvaporator(TransferData& d, EvaporatorWork& w) {
    ApplyInputDefaults();
    w.route = DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates);
    w.describable = ValuesDescribeADuty(w.route != DutyRoute::Selection);
    if (w.describable) {
        if (Num(d.Capacity) < GivenThreshold) d.Capacity = Num(d.Capacity) * kWPerKw;
        w.capacityInW = true;
        EvaporatorHeatBalance();
    }

    if (Num(d.Operation) == 2 && !IsGiven(Num(d.ShellEvapTemp))) {
        d.ShellEvapTemp = Num(d.PlateOutletTemp) - kRatingStartBelowOutlet;
        w.target = RatingTarget::EvapTemp;
    }
    w.plateInlet = d.PlateInletTemp;
    w.plateOutlet = d.PlateOutletTemp;
    d.ShellEvaporatorSuperheat = 0;
    w.condTemp = d.ShellCondTemp;
    w.plateNozzleDn = PlateNozzleDn(d.Size);
    w.arrangement = d.PlateEndPlateNo;
    if (Num(d.PlateNumberOfPasses) > 1) w.arrangement = 2;
    w.inlets = d.ShellNumberOfInlets;
    w.passes = d.PlateNumberOfPasses;
    w.fouling = d.FoulingFactor;
    w.medium = ShellMedium();
    // The driver's refusal: values that no duty can have, shell nozzle sets that cannot be
    // built, a pass count of a design or rating that leaves no plates to transfer heat.
    // A design or selection for a brine that does not cool, or cools below the evaporating
    // temperature, has no exchanger to find.
    RefuseRefrigerantInputs(d, w.route, w.describable, w.arrangement, w.passes, EvaporatorTemperaturesPlausible());
}

// The answer of a rating: the evaporating temperature it solved, or the capacity and the two
// plate-side temperatures.
void CopyEvaporatorRating(TransferData& d, const EvaporatorWork& w) {
    if (w.target == RatingTarget::EvapTemp) {
        d.ShellEvapTemp = DutyResult(kEvapSlotRated);
    } else {
        CopyCapacityRating(d, kEvaporatorSlots);
    }
}

// A rating of the given plate count: the evaporating temperature when it was not given, else
// the capacity and the plate-side temperatures.
void RateEvaporator(RunState& run, EvaporatorWork& w) {
    TransferData& d = run.Transfer;
    d.PlateDnInlet = PlateNozzleDn(d.Size);
    EvaporatorDutyCells duty = w.Cells(run, w.noLimit);
    if (w.target == RatingTarget::EvapTemp) {
        d.PlateNumberOfPlates = EvaporatorSolveEvapTemp(duty, d.PlateNumberOfPlates);
    } else {
        d.PlateNumberOfPlates = EvaporatorSolveCapacity(duty, d.PlateNumberOfPlates);
        w.capacityInW = true;
    }
    CopyEvaporatorRating(d, w);
    // A rating whose solved temperatures fail the temperature check (an evaporating temperature
    // above the brine, a brine that does not cool) rated nothing.
    if (SolverHasResult() && !EvaporatorTemperaturesPlausible()) {
        WithdrawRefrigerantRating(kEvaporatorSlots);
        CopyEvaporatorRating(d, w);
    }
}

// An automatic selection; it hands back the pass count it designed with, as it does the size,
// and the answer reports Operation 0.
void SelectEvaporator(RunState& run, EvaporatorWork& w, double operation) {
    TransferData& d = run.Transfer;
    EvaporatorDutyCells duty = w.Cells(run, d.PlateMaxPressDrop);
    d.PlateNumberOfPlates = EvaporatorAutoSelect(duty);
    d.PlateNumberOfPasses = w.passes;
    d.PlateDnInlet = PlateNozzleDn(d.Size);
    if (operation == 1) SelectRefrigerantNozzles();
    d.Operation = 0;
}

// Solves by operation: 0 designs, 2 rates a plate count below 10000, anything else selects.
// The refrigerant nozzles are chosen by velocity where the host left them to the program (and
// after a selection of Operation 1).
void SolveEvaporator(RunState& run, EvaporatorWork& w, bool nozzlesDefaulted) {
    TransferData& d = run.Transfer;
    const double operation = Num(d.Operation);
    if (w.route == DutyRoute::Design) {
        d.PlateDnInlet = PlateNozzleDn(d.Size);
        EvaporatorDutyCells duty = w.Cells(run, d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = EvaporatorDesign(duty);
        if (nozzlesDefaulted) SelectRefrigerantNozzles();
    } else if (w.route == DutyRoute::Rating) {
        RateEvaporator(run, w);
        if (nozzlesDefaulted) SelectRefrigerantNozzles();
    } else {
        SelectEvaporator(run, w, operation);
    }
}

// The results into the transfer data: the duty back in kW, the solver's results (the
// refrigerant flow corrected for the liquid arriving from the condenser), the type designation
// and the nozzle volume flows [m³/s].
void CopyEvaporatorResults(RunState& run, const EvaporatorWork& w) {
    TransferData& d = run.Transfer;
    // A duty refused as given keeps the capacity as given [kW].
    if (w.capacityInW) d.Capacity = RoundHalfEven(Num(d.Capacity) / kWPerKw, 0);
    const bool hasResult = SolverHasResult();
    const double solverFlow = Num(DutyResult(kEvapSlotRefrigerantFlow));
    CopyRefrigerantResults(d, kEvaporatorSlots, [&]() -> ValueCell {
        return hasResult ? CorrectedRefrigerantFlow(solverFlow, d.ShellEvapTemp, w.condTemp, w.medium) : 0;
    });

    d.KvdxType = ReplaceText(EvaporatorDesignation(DecimalText(d.Size), d.PlateType,
                                                   DecimalText(d.PlateNumberOfPlates), DecimalText(w.passes),
                                                   run.EvaporatorVariant),
                             " ", "");

    d.PlateInletNozzleFlow = 0;
    d.ShellInletNozzleFlow = 0;
    d.ShellOutletNozzleFlow = 0;
    if (hasResult) {
        d.PlateInletNozzleFlow = NozzleVolumeFlow(Num(DutyResult(kEvapSlotPlateFlow)), Num(d.PlateDensity));
        d.ShellInletNozzleFlow =
            NozzleVolumeFlow(solverFlow, Num(SaturatedLiquidDensity(d.ShellEvapTemp, w.medium)));
        d.ShellOutletNozzleFlow = WithoutNegativeZero(RoundHalfEven(
            Checked(solverFlow * Num(SaturatedVapourSpecificVolume(d.ShellEvapTemp, w.medium))), 6));
    }
}

// The list price (the variant's own list for variant 3) and, where there are plates, the
// demister velocities.
void EvaporatorConstruction(RunState& run, const EvaporatorWork& w) {
    TransferData& d = run.Transfer;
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
    if (SolverHasResult()) {
        DemisterVelocities(d.Size, d.ShellDnOutlet, d.ShellNumberOfOutlets, kDemisterPitchMm,
                           d.PlateNumberOfPlates, d.ShellFlowRate, d.ShellEvapTemp, w.medium, d.ShellDemVel,
                           d.ShellAllowedDemVel);
    }
}

// The closing checks: the temperatures (104), no plates (103), a plate side that may not reach
// its outlet against the evaporating temperature (105).
void EvaporatorChecks(const TransferData& d, const EvaporatorWork& w) {
    CheckEvaporatorTemperatures();
    if (Num(d.PlateNumberOfPlates) == 0) RecordError(3);
    KeepNoResultErrorOnlyWithoutPlates(d);
    if (Num(TemperatureApproachTooClose(w.plateInlet, w.plateOutlet, d.ShellEvapTemp, d.ShellEvapTemp)) == 1) {
        RecordError(5);
    }
}

void Evaporate() {
    RunState& run = Run();
    EvaporatorWork w;
    PrepareEvaporator(run.Transfer, w);
    SolveEvaporator(run, w, Num(run.ShellNozzleDefaulted) == 1);
    CapShellNozzles(run.Transfer);
    CopyEvaporatorResults(run, w);
    ReportDesignedConnection(run.Transfer, w.arrangement);
    EvaporatorConstruction(run, w);
    EvaporatorChecks(run.Transfer, w);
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

bool EvaporatorTemperaturesPlausible() {
    const TransferData& d = Run().Transfer;
    try {
        const double evapTemp = Num(d.ShellEvapTemp);
        const double inlet = Num(d.PlateInletTemp);
        const double outlet = Num(d.PlateOutletTemp);
        const bool bothGiven = IsGiven(inlet) && IsGiven(outlet);
        return !(evapTemp > inlet || evapTemp > outlet || (bothGiven && outlet >= inlet));
    } catch (const RunTimeError&) {
        return false;
    }
}

void CheckEvaporatorTemperatures() {
    if (!EvaporatorTemperaturesPlausible()) RecordError(4);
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

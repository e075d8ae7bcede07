#include "duties/condenser/condenser_duty.h"

#include <cmath>
#include <cstddef>

#include "construction/min_plates.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "duties/condenser/condenser_design.h"
#include "duties/condenser/condenser_rating.h"
#include "duties/condenser/condenser_selection.h"
#include "duties/condenser/condenser_zones.h"
#include "duties/duty_drivers.h"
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
#include "base/units.h"

namespace dravomant {

namespace {

// A rating without a condensing temperature starts from the plate outlet plus this [K].
constexpr double kRatingStartAboveOutlet = 0.1;
// A missing vapour inlet temperature is taken this far above the condensing temperature [K].
constexpr double kMostSuperheat = 100;
// The refrigerant temperatures stay this far from the plate side's in the working values [K],
// and this far from the condensing temperature on their own side of it.
constexpr double kWorkingApproach = 2;
constexpr double kCondTempMargin = 0.001;
// The heat balance takes the vapour and the liquid this far off the condensing temperature [K].
constexpr double kBalanceOffset = 0.01;
// Allowed velocities of the refrigerant nozzles [m/s]: saturated vapour in, liquid out.
constexpr double kVapourInletVelocity = 15;
constexpr double kLiquidOutletVelocity = 0.5;
// The plate nozzle of an automatic selection: the shell nozzle list searched up to the largest
// nozzle of size 9, at 3 m/s.
constexpr double kSelectionNozzleSize = 9;
constexpr double kSelectionNozzleVelocity = 3;
// An exchanger whose condensing temperature comes this close to the plate outlet may not reach it [K].
constexpr double kClosestApproach = 1.5;

// Whether the solver found an exchanger. Without one there is no refrigerant flow to size the
// nozzles for, and the refrigerant's properties are not asked at a condensing temperature that
// may be missing: the nozzles stay as they are and the flows 0.
bool SolverHasResult() { return Num(DutyResult(kCondSlotPlates)) != 0; }

// Whether the size is one of the catalogue (a failed automatic selection leaves 9999): only
// then are there nozzles, a construction sheet and a price to look up.
bool CatalogueSize(const ValueCell& size) { return !MaxShellNozzleDn(size).IsEmpty(); }

// The refrigerant nozzles chosen by velocity from the solver's refrigerant flow: saturated
// vapour enters at 15 m/s at most, the subcooled liquid leaves at 0.5 m/s at most.
void SelectRefrigerantNozzles(const ValueCell& subcooledTemp) {
    if (!SolverHasResult()) return;
    TransferData& d = Run().Transfer;
    const MediumId medium = ShellMedium();
    const double refrigerantFlow = Num(DutyResult(kCondSlotRefrigerantFlow));
    const double vapourDensity = Div(1, Num(SaturatedVapourSpecificVolume(d.ShellCondTemp, medium)));
    d.ShellDnInlet = SelectShellNozzleDn(d.Size, Div(refrigerantFlow, Num(d.ShellNumberOfInlets)), vapourDensity,
                                         kVapourInletVelocity);
    d.ShellDnOutlet = SelectShellNozzleDn(d.Size, Div(refrigerantFlow, Num(d.ShellNumberOfOutlets)),
                                          SaturatedLiquidDensity(subcooledTemp, medium), kLiquidOutletVelocity);
}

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

// The driver's working values: the refrigerant and plate temperatures the solvers work with
// (the transfer data keep what the host gave), the plate nozzle, arrangement, pass and inlet
// counts and the fouling factor the solvers may change in place.
struct CondenserWork {
    DutyRoute route = DutyRoute::Design;
    // Whether the values as given passed the test before the conversion to W and the heat
    // balance; and whether the capacity is now in W (given and converted, or rated).
    bool describable = true;
    bool capacityInW = false;
    ValueCell vapourTemp, subcooledTemp, plateInlet, plateOutlet;
    ValueCell plateNozzleDn, arrangement, passes, inlets, fouling;
    MediumId medium;
    ValueCell noLimit = MissingValue;
    bool condTempMissing = false;  // a rating that is to find the condensing temperature
    bool outletKnown = false, inletKnown = false;

    // The solvers' view of the duty: the working values and the transfer data.
    CondenserDutyCells Cells(TransferData& d, ValueCell& duty, ValueCell& pressDropLimit) {
        return CondenserDutyCells{
            .duty = duty,
            .size = d.Size,
            .passes = passes,
            .pressDropLimit = pressDropLimit,
            .vapourTemp = vapourTemp,
            .condTemp = d.ShellCondTemp,
            .subcooledTemp = subcooledTemp,
            .plateInlet = plateInlet,
            .plateOutlet = plateOutlet,
            .foulingFactor = fouling,
            .plateType = d.PlateType,
            .medium = medium,
            .viscosity = d.PlateDynViscosity,
            .density = d.PlateDensity,
            .specificHeat = d.PlateSpecHeat,
            .conductivity = d.PlateConduct,
            .plateNozzleDn = plateNozzleDn,
            .arrangement = arrangement,
            .inlets = inlets,
        };
    }
};

// Defaults, the duty in W, the heat balance, the starting condensing temperature of a
// temperature rating, and the working values kept clear of the plate side's temperatures.
void PrepareCondenser(TransferData& d, CondenserWork& w) {
    ApplyInputDefaults();
    w.route = DutyRouteOf(d.Application, d.Operation, d.PlateNumberOfPlates);
    w.describable = ValuesDescribeADuty(w.route != DutyRoute::Selection);
    if (w.describable) {
        if (Num(d.Capacity) < MissingValue) d.Capacity = Checked(Num(d.Capacity) * kWPerKw);
        w.capacityInW = true;
        CondenserHeatBalance();
    }

    if (Num(d.Operation) == 2 && !IsGiven(Num(d.ShellCondTemp))) {
        d.ShellCondTemp = Num(d.PlateOutletTemp) + kRatingStartAboveOutlet;
        w.condTempMissing = true;
    }
    d.ShellTVaporInCondenser = MinOf(d.ShellTVaporInCondenser, Num(d.ShellCondTemp) + kMostSuperheat);

    w.vapourTemp = d.ShellTVaporInCondenser;
    w.subcooledTemp = d.ShellTSubcooledCondenser;
    w.plateInlet = d.PlateInletTemp;
    w.plateOutlet = d.PlateOutletTemp;
    // The refrigerant's ends are kept clear of the plate side's, where that is known: a plate
    // temperature that a capacity rating is to find is no bound (1E+35 + 2 would be taken for one).
    const double condTemp = Num(d.ShellCondTemp);
    w.outletKnown = IsGiven(Num(w.plateOutlet));
    w.inletKnown = IsGiven(Num(w.plateInlet));
    if (w.outletKnown && Num(w.vapourTemp) < Num(w.plateOutlet) + kWorkingApproach) {
        w.vapourTemp = MaxOf(Num(w.plateOutlet) + kWorkingApproach, condTemp + kCondTempMargin);
    }
    if (w.inletKnown && Num(w.subcooledTemp) < Num(w.plateInlet) + kWorkingApproach) {
        w.subcooledTemp = MinOf(Num(w.plateInlet) + kWorkingApproach, condTemp - kCondTempMargin);
    }
    d.ShellEvaporatorSuperheat = 0;
    w.plateNozzleDn = PlateNozzleDn(d.Size);
    d.PlateDnInlet = w.plateNozzleDn;
    w.arrangement = d.PlateEndPlateNo;
    if (Num(d.PlateNumberOfPasses) > 1) w.arrangement = 2;
    w.passes = d.PlateNumberOfPasses;
    w.inlets = d.ShellNumberOfInlets;
    w.fouling = d.FoulingFactor;
    w.medium = ShellMedium();
    // The driver's refusal: values that no duty can have, shell nozzle sets that cannot be
    // built, a pass count of a design or rating that leaves no plates to transfer heat.
    // A design or selection for a cooling medium that does not warm, or warms above the
    // condensing temperature, has no exchanger to find.
    RefuseRefrigerantInputs(d, w.route, w.describable, w.arrangement, w.passes, CondenserTemperaturesPlausible());
}

// The answer of a rating: the condensing temperature it solved, or the capacity and the two
// plate-side temperatures.
void CopyCondenserRating(TransferData& d, const CondenserWork& w) {
    if (w.condTempMissing) {
        d.ShellCondTemp = DutyResult(kCondSlotRated);
    } else {
        CopyCapacityRating(d, kCondenserSlots);
    }
}

// A rating of the given plate count: the condensing temperature when it was not given, else
// the capacity and the plate-side temperatures.
void RateCondenser(TransferData& d, CondenserWork& w) {
    w.plateNozzleDn = PlateNozzleDn(d.Size);
    if (w.outletKnown && Num(w.vapourTemp) < Num(w.plateOutlet) + kWorkingApproach) {
        w.vapourTemp = Num(w.plateOutlet) + kWorkingApproach;
    }
    if (w.inletKnown && Num(w.subcooledTemp) < Num(w.plateInlet) + kWorkingApproach) {
        w.subcooledTemp = Num(w.plateInlet) + kWorkingApproach;
    }
    CondenserDutyCells duty = w.Cells(d, d.Capacity, w.noLimit);
    if (w.condTempMissing) {
        d.PlateNumberOfPlates = CondenserSolveCondTemp(duty, d.PlateNumberOfPlates);
    } else {
        d.PlateNumberOfPlates = CondenserSolveCapacity(duty, d.PlateNumberOfPlates);
        w.capacityInW = true;
    }
    CopyCondenserRating(d, w);
    // A rating whose solved temperatures fail the temperature check (a condensing temperature
    // below the cooling medium, a medium that does not warm) rated nothing.
    if (SolverHasResult() && !CondenserTemperaturesPlausible()) {
        WithdrawRefrigerantRating(kCondenserSlots);
        CopyCondenserRating(d, w);
    }
}

// An automatic selection: the plate flow from the duty, the plate nozzle for it, the selection.
// Refused inputs have no plate flow to size a nozzle for; their selection finds nothing. The
// selection hands back the pass count and the connection it designed with, as it does the size
// and the plate type, and the answer reports them.
void SelectCondenser(TransferData& d, CondenserWork& w) {
    if (!Run().InputsRefused) {
        const double plateFlow = Div(Div(Num(d.Capacity), Num(d.PlateSpecHeat)),
                                     std::fabs(Checked(Num(w.plateOutlet) - Num(w.plateInlet))));
        d.PlateFlowRate = plateFlow;
        w.plateNozzleDn = SelectShellNozzleDn(kSelectionNozzleSize, Div(plateFlow, Num(w.inlets)), d.PlateDensity,
                                              kSelectionNozzleVelocity);
    }
    CondenserDutyCells duty = w.Cells(d, d.Capacity, d.PlateMaxPressDrop);
    d.PlateNumberOfPlates = CondenserAutoSelect(duty);
    if (SolverHasResult()) d.PlateNumberOfPasses = w.passes;
}

// Solves by operation: 0 designs, 2 rates a plate count below 10000, anything else selects.
// The refrigerant nozzles are chosen by velocity where the host left them to the program (and
// always after a selection).
void SolveCondenser(TransferData& d, CondenserWork& w, bool nozzlesDefaulted) {
    if (w.route == DutyRoute::Design) {
        CondenserDutyCells duty = w.Cells(d, d.Capacity, d.PlateMaxPressDrop);
        d.PlateNumberOfPlates = CondenserDesign(duty);
        if (nozzlesDefaulted) SelectRefrigerantNozzles(w.subcooledTemp);
    } else if (w.route == DutyRoute::Rating) {
        RateCondenser(d, w);
        if (nozzlesDefaulted) SelectRefrigerantNozzles(w.subcooledTemp);
    } else {
        SelectCondenser(d, w);
        SelectRefrigerantNozzles(w.subcooledTemp);
    }
}

// The results into the transfer data: the duty back in kW, the solver's results, the type
// designation and the nozzle volume flows [m³/s].
void CopyCondenserResults(TransferData& d, const CondenserWork& w) {
    // A duty refused as given keeps the capacity as given [kW].
    if (w.capacityInW) d.Capacity = RoundHalfEven(Num(d.Capacity) / kWPerKw, 0);
    const bool hasResult = SolverHasResult();
    CopyRefrigerantResults(d, kCondenserSlots, [] { return DutyResult(kCondSlotRefrigerantFlow); });

    d.KvdxType = ReplaceText(CondenserDesignation(DecimalText(d.Size), d.PlateType, DecimalText(d.PlateNumberOfPlates),
                                                  DecimalText(w.passes)),
                             " ", "");

    // Without an exchanger there is no flow through its nozzles (and the densities of refused
    // inputs may have no meaning).
    d.PlateInletNozzleFlow = 0;
    d.ShellInletNozzleFlow = 0;
    d.ShellOutletNozzleFlow = 0;
    if (hasResult) {
        d.PlateInletNozzleFlow = NozzleVolumeFlow(Num(DutyResult(kCondSlotPlateFlow)), Num(d.PlateDensity));
        const double refrigerantFlow = Num(d.ShellFlowRate);
        d.ShellInletNozzleFlow = WithoutNegativeZero(RoundHalfEven(
            Checked(Num(SaturatedVapourSpecificVolume(d.ShellCondTemp, w.medium)) * refrigerantFlow), 6));
        d.ShellOutletNozzleFlow =
            NozzleVolumeFlow(refrigerantFlow, Num(SaturatedLiquidDensity(d.ShellCondTemp, w.medium)));
    }
}

// The construction minimum of the shell nozzles (error 102 when the pack is shorter) and the
// list price. A size outside the catalogue has no construction sheet, and nozzle sets that
// cannot be built have no construction: no minimum.
void CondenserConstruction(TransferData& d, bool catalogueSize) {
    if (catalogueSize && ShellNozzleSetsBuildable(d.Size, d.Application, false)) {
        const ValueCell forInlets =
            ConstructionMinPlates(d.Size, 1, 1, d.ShellNumberOfInlets, d.ShellDnInlet, d.Application);
        const ValueCell forOutlets =
            ConstructionMinPlates(d.Size, 1, 1, d.ShellNumberOfOutlets, d.ShellDnOutlet, d.Application);
        d.MinNbOfPlates = RoundHalfEven(Num(MaxOf(forInlets, forOutlets)), 0);
        if (Num(d.MinNbOfPlates) > Num(d.PlateNumberOfPlates)) {
            RecordError(2, " (" + DecimalText(d.MinNbOfPlates) + ")");
        }
    } else {
        d.MinNbOfPlates = MissingValue;
    }
    const ValueCell priceFlag = Num(d.Size) == 2 ? 1 : 0;
    d.ListPrice = RoundHalfEven(ComputeListPrice(d.Size, d.PlateNumberOfPlates, d.ShellDnInlet, d.ShellDnOutlet,
                                                 d.ShellNumberOfInlets, d.ShellNumberOfOutlets, priceFlag),
                                0);
}

// The closing checks: the temperatures (104), no plates (103), a condensing temperature within
// 1.5 K of the plate outlet (105).
void CondenserChecks(const TransferData& d, const CondenserWork& w) {
    CheckCondenserTemperatures();
    if (Num(d.PlateNumberOfPlates) == 0) RecordError(3);
    KeepNoResultErrorOnlyWithoutPlates(d);
    if (std::fabs(Checked(Num(d.ShellCondTemp) - Num(w.plateOutlet))) < kClosestApproach) RecordError(5);
}

void Condense() {
    RunState& run = Run();
    TransferData& d = run.Transfer;
    CondenserWork w;
    PrepareCondenser(d, w);
    SolveCondenser(d, w, Num(run.ShellNozzleDefaulted) == 1);
    const bool catalogueSize = CatalogueSize(d.Size);
    if (catalogueSize) CapShellNozzles(d);
    CopyCondenserResults(d, w);
    ReportDesignedConnection(d, w.arrangement);
    CondenserConstruction(d, catalogueSize);
    CondenserChecks(d, w);
}

}  // namespace

void CondenserHeatBalance() {
    TransferData& d = Run().Transfer;
    try {
        const MediumId medium = ShellMedium();
        // Without the condensing and the vapour inlet temperature there is no enthalpy change to
        // balance the refrigerant.
        const double condTemp = Num(d.ShellCondTemp);
        double vapourTemp = Num(d.ShellTVaporInCondenser);
        const bool enthalpyKnown = IsGiven(condTemp) && IsGiven(vapourTemp);
        double enthalpyChange = 0;  // J/kg
        if (enthalpyKnown) {
            if (vapourTemp <= condTemp) vapourTemp = condTemp + kBalanceOffset;
            double subcooledTemp = Num(d.ShellTSubcooledCondenser);
            if (subcooledTemp >= condTemp) subcooledTemp = condTemp - kBalanceOffset;
            const ValueCell& tc = d.ShellCondTemp;
            const double inlet = Checked(Num(SaturatedVapourEnthalpy(tc, medium)) +
                                         (vapourTemp - condTemp) * Num(SaturatedVapourSpecificHeat(tc, medium)));
            const double outlet = Checked(Num(SaturatedLiquidEnthalpy(tc, medium)) -
                                          (condTemp - subcooledTemp) * Num(SaturatedLiquidSpecificHeat(tc, medium)));
            enthalpyChange = Checked(inlet - outlet);
        }
        ValueCell inlet = d.PlateInletTemp;
        ValueCell outlet = d.PlateOutletTemp;
        for (int round = 0; round < 2; ++round) {
            const double cp = Num(d.PlateSpecHeat);
            auto pi = [&] { return Num(inlet); };
            auto po = [&] { return Num(outlet); };
            auto q = [&] { return Num(d.Capacity); };
            auto mp = [&] { return Num(d.PlateFlowRate); };
            auto ms = [&] { return Num(d.ShellFlowRate); };
            if (IsMissing(po()) && IsGiven(pi()) && IsGiven(q()) && IsGiven(mp())) {
                outlet = RoundHalfEven(Checked(pi() + Div(q(), Checked(mp() * cp))), 2);
            }
            if (IsMissing(pi()) && IsGiven(po()) && IsGiven(q()) && IsGiven(mp())) {
                inlet = RoundHalfEven(Checked(po() - Div(q(), Checked(mp() * cp))), 2);
            }
            if (IsMissing(q()) && IsGiven(pi()) && IsGiven(po()) && IsGiven(mp())) {
                d.Capacity = RoundHalfEven(Checked((po() - pi()) * mp() * cp), 1);
            }
            if (enthalpyKnown && IsMissing(q()) && IsGiven(ms())) {
                d.Capacity = RoundHalfEven(Checked(enthalpyChange * ms()), 1);
            }
            if (IsMissing(mp()) && IsGiven(pi()) && IsGiven(po()) && IsGiven(q())) {
                d.PlateFlowRate = RoundHalfEven(Div(q(), Checked((po() - pi()) * cp)), 1);
            }
            if (enthalpyKnown && IsMissing(ms()) && IsGiven(q())) {
                d.ShellFlowRate = RoundHalfEven(Div(q(), enthalpyChange), 1);
            }
        }
        d.PlateInletTemp = inlet;
        d.PlateOutletTemp = outlet;
    } catch (const RunTimeError&) {
        RecordError(4);
    }
}

bool CondenserTemperaturesPlausible() {
    const TransferData& d = Run().Transfer;
    try {
        const double condTemp = Num(d.ShellCondTemp);
        const double inlet = Num(d.PlateInletTemp);
        const double outlet = Num(d.PlateOutletTemp);
        const bool bothGiven = IsGiven(inlet) && IsGiven(outlet);
        return !(condTemp < inlet || condTemp < outlet || (bothGiven && inlet >= outlet));
    } catch (const RunTimeError&) {
        return false;
    }
}

void CheckCondenserTemperatures() {
    if (!CondenserTemperaturesPlausible()) RecordError(4);
}

std::string CondenserDesignation(std::string_view sizeText, const ValueCell& plateType, std::string_view platesText,
                                 std::string_view passesText) {
    return LiquidDesignation(sizeText, plateType, platesText, passesText, DecimalText(1));
}

void RunCondenserDuty() {
    try {
        Condense();
    } catch (const RunTimeError& error) {
        RecordError(1, error.Description());
    }
}

}  // namespace dravomant

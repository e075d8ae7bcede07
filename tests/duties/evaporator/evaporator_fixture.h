// A brine chiller in the run state, as the evaporator driver hands it to its solvers:
// refrigerant 2 evaporating at -10 °C on the shell side cools 30 % propylene glycol from -2 to
// -6 °C on the plate side, 150 kW, size 4, plate type 1, one pass, 60 kPa allowed, DN 25 shell
// nozzles. The plate side must carry 150000 / (3750 · 4) = 10 kg/s.
#pragma once

#include <cstddef>

#include "support/plate_area.h"
#include "base/error_list.h"
#include "construction/nozzles.h"
#include "duties/evaporator/evaporator_trial.h"
#include "properties/medium.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"
#include "thermal/plate_geometry.h"

namespace dravomant::testing {

inline constexpr double kBrineDuty = 150000;           // W
inline constexpr double kBrineEvapTemp = -10;          // °C
inline constexpr int kRefrigerant2 = 2;

inline void LoadBrineChiller() {
    ResetRun();
    SetMessageTexts();
    FillPlateGeometry(dravomant::Run());
    TransferData& d = Run().Transfer;
    d.Application = 3;
    d.Operation = 0;
    d.Capacity = kBrineDuty;
    d.Size = 4;
    d.FoulingFactor = 0;
    d.PlateType = 1;
    d.PlateNumberOfPasses = 1;
    d.PlateMaxPressDrop = 60;
    d.PlateFlowRate = MissingValue;
    d.PlateInletTemp = -2;
    d.PlateOutletTemp = -6;
    d.PlateDynViscosity = 0.0055;
    d.PlateDensity = 1040;
    d.PlateSpecHeat = 3750;
    d.PlateConduct = 0.45;
    d.PlateEndPlateNo = 1;
    d.PlateNumberOfPlates = MissingValue;
    d.ShellEvapTemp = kBrineEvapTemp;
    d.ShellEvaporatorSuperheat = 0;
    d.ShellCondTemp = 40;
    d.ShellFlowRate = MissingValue;
    d.ShellMediumNo = kRefrigerant2;
    d.ShellDnInlet = 25;
    d.ShellDnOutlet = 25;
    d.ShellNumberOfInlets = 1;
    d.ShellNumberOfOutlets = 1;
}

// The solver arguments over the run state, with the driver's own working values.
struct EvaporatorArguments {
    ValueCell passes = Run().Transfer.PlateNumberOfPasses;
    ValueCell plateInlet = Run().Transfer.PlateInletTemp;
    ValueCell plateOutlet = Run().Transfer.PlateOutletTemp;
    ValueCell fouling = Run().Transfer.FoulingFactor;
    MediumId medium = ShellMedium();
    ValueCell plateNozzleDn = PlateNozzleDn(Run().Transfer.Size);
    ValueCell arrangement = 1;
    ValueCell inlets = 1;
    EvaporatorDutyCells cells{
        .duty = Run().Transfer.Capacity,
        .size = Run().Transfer.Size,
        .plateType = Run().Transfer.PlateType,
        .passes = passes,
        .pressDropLimit = Run().Transfer.PlateMaxPressDrop,
        .evapTemp = Run().Transfer.ShellEvapTemp,
        .superheat = Run().Transfer.ShellEvaporatorSuperheat,
        .plateInlet = plateInlet,
        .plateOutlet = plateOutlet,
        .foulingFactor = fouling,
        .medium = medium,
        .viscosity = Run().Transfer.PlateDynViscosity,
        .density = Run().Transfer.PlateDensity,
        .specificHeat = Run().Transfer.PlateSpecHeat,
        .conductivity = Run().Transfer.PlateConduct,
        .plateNozzleDn = plateNozzleDn,
        .arrangement = arrangement,
        .inlets = inlets,
        .variant = Run().EvaporatorVariant,
    };
};

inline double EvapSlot(int k) { return Num(Run().DutyResults[static_cast<std::size_t>(k)]); }

// K · A · ΔTm of a result's slots [W], and how far the rounding of the three as the slots state
// them may move it: half a unit of K (whole W/(m²·K)), of the area (0.1 m²) and of the mean
// difference (0.1 K), each times the other two.
inline double StatedTransferW() {
    return EvapSlot(kEvapSlotKValue) * EvapSlot(kEvapSlotArea) * EvapSlot(kEvapSlotMeanTempDiff);
}
inline double StatedTransferHalfUnitsW() {
    const double k = EvapSlot(kEvapSlotKValue), area = EvapSlot(kEvapSlotArea);
    const double meanDiff = EvapSlot(kEvapSlotMeanTempDiff);
    return 0.5 * area * meanDiff + 0.05 * k * meanDiff + 0.05 * k * area;
}

// Latent heat of a refrigerant at t [J/kg].
inline double LatentHeat(double t, int medium) {
    return Num(SaturatedVapourEnthalpy(t, medium)) - Num(SaturatedLiquidEnthalpy(t, medium));
}

// Whether error 100 + k is recorded.
inline bool Recorded(int k) { return !IsBlank(RunErrors().Slots[static_cast<std::size_t>(k)]); }

}  // namespace dravomant::testing

// A water/water duty in the run state, as the liquid/liquid driver hands it to its solvers:
// hot water 80 → 60 °C on the plate side, cooling water 20 → 40 °C on the shell side, 250 kW,
// size 3, plate type 1, one pass a side, 20 kPa allowed on each side, DN 50 shell nozzles.
// Counter flow with equal end differences: ΔTm = 40 K.
#pragma once

#include <cstddef>

#include "duties/common/shared_exchanger.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"

namespace dravomant::testing {

inline void LoadWaterDuty() {
    ResetRun();
    SetMessageTexts();
    FillPlateGeometry(dravomant::Run());
    TransferData& d = Run().Transfer;
    d.Application = 1;
    d.Operation = 0;
    d.Capacity = 250000;  // W
    d.Size = 3;
    d.HotSide = 1;
    d.FoulingFactor = 0;
    d.PlateType = 1;
    d.PlateNumberOfPasses = 1;
    d.PlateMaxPressDrop = 20;
    d.PlateFlowRate = MissingValue;
    d.PlateInletTemp = 80;
    d.PlateOutletTemp = 60;
    d.PlateDynViscosity = 0.000355;
    d.PlateDensity = 977.8;
    d.PlateSpecHeat = 4190;
    d.PlateConduct = 0.663;
    d.PlateEndPlateNo = 1;
    d.PlateNumberOfPlates = MissingValue;
    d.ShellNumberOfPasses = 1;
    d.ShellMaxPressDrop = 20;
    d.ShellFlowRate = MissingValue;
    d.ShellInletTemp = 20;
    d.ShellOutletTemp = 40;
    d.ShellDynViscosity = 0.000798;
    d.ShellDensity = 995.7;
    d.ShellSpecHeat = 4180;
    d.ShellConduct = 0.615;
    d.ShellMediumNo = 4;
    d.ShellDnInlet = 50;
    d.ShellDnOutlet = 50;
    d.ShellNumberOfInlets = 1;
    d.ShellNumberOfOutlets = 1;
    Run().ShellInnerDiameter = SelectShellDiameter(2, d.Size, 1, 2, "1");
    LoadNusseltCoefficients(dravomant::Run(), d.Size, d.PlateType);
    LoadFrictionCoefficients(dravomant::Run(), d.Size, d.PlateType);
}

// The solver arguments over the run state, with the driver's own three values.
struct SolverArguments {
    ValueCell arrangement = 1;
    ValueCell shellNozzleDiameter;  // the bore of the capped shell inlet [m], which the solver sets
    ValueCell doubledInlets = 2;
    LiquidDutyCells cells = LiquidDutyCellsOf(Run().Transfer, arrangement, shellNozzleDiameter, doubledInlets);
};

inline double Slot(int k) { return Num(Run().DutyResults[static_cast<std::size_t>(k)]); }

}  // namespace dravomant::testing

// An air/water duty in the run state, as the liquid/gas driver hands it to its solvers: hot air
// 150 → 60 °C on the shell side heating 2 kg/s of water from 20 °C (25.98 °C out by the heat
// balance) in the plates, 50 kW, size 4 (shell 490 mm), plate type 1, one pass a side, DN 200
// shell nozzles, 50 kPa allowed in the plates and 2.5 kPa for the air.
// Counter-flow end differences 124.02 K and 40 K: ΔTm = 84.02 / ln(124.02/40) = 74.25 K.
#pragma once

#include "support/plate_area.h"
#include "duties/liquid/liquid_duty_fixture.h"
#include "duties/common/input_preparation.h"
#include "duties/common/shared_exchanger.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"

namespace dravomant::testing {

inline constexpr double kShellDiameterSize4 = 0.49;   // m

inline void LoadAirWaterDuty() {
    ResetRun();
    SetMessageTexts();
    FillPlateGeometry(dravomant::Run());
    TransferData& d = Run().Transfer;
    d.Application = 4;
    d.Operation = 0;
    d.Capacity = 50000;  // W
    d.Size = 4;
    d.HotSide = 2;
    d.FoulingFactor = 0;
    d.PlateType = 1;
    d.PlateNumberOfPasses = 1;
    d.PlateMaxPressDrop = 50;
    d.PlateFlowRate = 2;
    d.PlateInletTemp = 20;
    d.PlateOutletTemp = 25.98;
    d.PlateDynViscosity = 0.001;
    d.PlateDensity = 998;
    d.PlateSpecHeat = 4182;
    d.PlateConduct = 0.6;
    d.PlateEndPlateNo = 1;
    d.PlateNumberOfPlates = MissingValue;
    d.ShellNumberOfPasses = 1;
    d.ShellMaxPressDrop = 2.5;
    d.ShellFlowRate = 0.55;
    d.ShellInletTemp = 150;
    d.ShellOutletTemp = 60;
    d.ShellDynViscosity = 0.0000215;
    d.ShellDensity = 0.95;
    d.ShellSpecHeat = 1010;
    d.ShellConduct = 0.031;
    d.ShellDnInlet = 200;
    d.ShellDnOutlet = 200;
    d.ShellNumberOfInlets = 1;
    d.ShellNumberOfOutlets = 1;
    Run().ShellInnerDiameter = kShellDiameterSize4;
}

// The solver arguments over the run state, with the driver's own three values.
struct GasSolverArguments {
    ValueCell arrangement = 1;
    ValueCell shellNozzleDiameter;  // the bore of the capped shell inlet [m], which the solver sets
    ValueCell doubledInlets = 2;
    LiquidDutyCells cells = LiquidDutyCellsOf(Run().Transfer, arrangement, shellNozzleDiameter, doubledInlets);
};

// The same for a rating, whose pressure drops have no limits and whose plate side is connected
// as the driver connects it (ConnectionArrangement: End_Plate_No, Z for several passes).
struct GasRatingArguments {
    ValueCell arrangement = ConnectionArrangement(Run().Transfer);
    ValueCell shellNozzleDiameter;
    ValueCell doubledInlets = 2;
    ValueCell plateLimit = MissingValue;
    ValueCell shellLimit = MissingValue;
    LiquidDutyCells cells = LiquidDutyCellsOf(Run().Transfer, arrangement, shellNozzleDiameter, doubledInlets,
                                              plateLimit, shellLimit);
};

}  // namespace dravomant::testing

// An ammonia condenser in the run state, as the condenser driver hands it to its solvers:
// refrigerant 1 enters the shell at 70 °C, condenses at 35 °C and leaves at 33 °C, while cooling
// water warms from 25 to 30 °C in the plates; 300 kW, size 4, plate type 1, one pass, 50 kPa
// allowed, DN 25 shell nozzles. The plate side must carry 300000 / (4180 · 5) = 14.35 kg/s.
#pragma once

#include <cstddef>

#include "base/error_list.h"
#include "construction/nozzles.h"
#include "duties/condenser/condenser_zones.h"
#include "properties/medium.h"
#include "properties/refrigerants/superheated_vapour.h"
#include "base/numbers.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"

namespace dravomant::testing {

inline constexpr double kCondenserDuty = 300000;  // W
inline constexpr double kSize4AreaPerPlate = 0.1647;  // m²
inline constexpr int kAmmonia = 1;

inline void LoadAmmoniaCondenser() {
    ResetRun();
    SetMessageTexts();
    FillPlateGeometry(dravomant::Run());
    TransferData& d = Run().Transfer;
    d.Application = 2;
    d.Operation = 0;
    d.Capacity = kCondenserDuty;
    d.Size = 4;
    d.FoulingFactor = 0;
    d.PlateType = 1;
    d.PlateNumberOfPasses = 1;
    d.PlateMaxPressDrop = 50;
    d.PlateFlowRate = MissingValue;
    d.PlateInletTemp = 25;
    d.PlateOutletTemp = 30;
    d.PlateDynViscosity = 0.00089;
    d.PlateDensity = 997;
    d.PlateSpecHeat = 4180;
    d.PlateConduct = 0.607;
    d.PlateEndPlateNo = 1;
    d.PlateNumberOfPlates = MissingValue;
    d.ShellTVaporInCondenser = 70;
    d.ShellCondTemp = 35;
    d.ShellTSubcooledCondenser = 33;
    d.ShellEvaporatorSuperheat = MissingValue;
    d.ShellFlowRate = MissingValue;
    d.ShellMediumNo = kAmmonia;
    d.ShellDnInlet = 25;
    d.ShellDnOutlet = 25;
    d.ShellNumberOfInlets = 1;
    d.ShellNumberOfOutlets = 1;
    LoadNusseltCoefficients(dravomant::Run(), d.Size, d.PlateType);
    LoadFrictionCoefficients(dravomant::Run(), d.Size, d.PlateType);
}

// The solver arguments over the run state, with the driver's own working values.
struct CondenserArguments {
    ValueCell passes = Run().Transfer.PlateNumberOfPasses;
    ValueCell vapour = Run().Transfer.ShellTVaporInCondenser;
    ValueCell subcooled = Run().Transfer.ShellTSubcooledCondenser;
    ValueCell plateInlet = Run().Transfer.PlateInletTemp;
    ValueCell plateOutlet = Run().Transfer.PlateOutletTemp;
    ValueCell fouling = Run().Transfer.FoulingFactor;
    MediumId medium = ShellMedium();
    ValueCell plateNozzleDn = PlateNozzleDn(Run().Transfer.Size);
    ValueCell arrangement = 1;
    ValueCell inlets = 1;
    ValueCell noLimit = MissingValue;
    CondenserDutyCells cells{
        .duty = Run().Transfer.Capacity,
        .size = Run().Transfer.Size,
        .passes = passes,
        .pressDropLimit = Run().Transfer.PlateMaxPressDrop,
        .vapourTemp = vapour,
        .condTemp = Run().Transfer.ShellCondTemp,
        .subcooledTemp = subcooled,
        .plateInlet = plateInlet,
        .plateOutlet = plateOutlet,
        .foulingFactor = fouling,
        .plateType = Run().Transfer.PlateType,
        .medium = medium,
        .viscosity = Run().Transfer.PlateDynViscosity,
        .density = Run().Transfer.PlateDensity,
        .specificHeat = Run().Transfer.PlateSpecHeat,
        .conductivity = Run().Transfer.PlateConduct,
        .plateNozzleDn = plateNozzleDn,
        .arrangement = arrangement,
        .inlets = inlets,
    };
};

inline double CondSlot(int k) { return Num(Run().DutyResults[static_cast<std::size_t>(k)]); }

inline double SaturatedAt(ValueCell (*property)(const ValueCell&, const MediumId&), double t, int medium) {
    return Num(property(t, medium));
}

// Stand-in properties of the refrigerant for the zone model where the superheated-vapour tables
// are not the point: the vapour taken as saturated at Tc (its specific heat, density, viscosity
// and conductivity), the liquid at (Tc + Tsub)/2, the rise cp''·(Tvap − Tc) and the inlet enthalpy
// h''(Tc) + rise.
inline RefrigerantZoneProperties SaturatedStandIn(double tvap, double tc, double tsub, int medium) {
    RefrigerantZoneProperties r;
    r.vapour = {SaturatedAt(SaturatedVapourViscosity, tc, medium),
                1 / SaturatedAt(SaturatedVapourSpecificVolume, tc, medium),
                SaturatedAt(SaturatedVapourSpecificHeat, tc, medium),
                SaturatedAt(SaturatedVapourConductivity, tc, medium)};
    const double tl = (tc + tsub) / 2;
    r.liquid = {SaturatedAt(SaturatedLiquidViscosity, tl, medium), 0,
                SaturatedAt(SaturatedLiquidSpecificHeat, tl, medium),
                SaturatedAt(SaturatedLiquidConductivity, tl, medium)};
    r.vapourEnthalpy = SaturatedAt(SaturatedVapourEnthalpy, tc, medium);
    r.liquidEnthalpy = SaturatedAt(SaturatedLiquidEnthalpy, tc, medium);
    r.rise = r.vapour.specificHeat * (tvap - tc);
    r.inletEnthalpy = r.vapourEnthalpy + r.rise;
    return r;
}

// Whether the superheated-vapour tables answer: without them the desuperheating zone has no
// vapour density and no condenser solver has a result. Resets the run state.
inline bool SuperheatTablesAnswer() {
    ResetRun();
    return !SuperheatVapourProperty(70, 35, 35, kAmmonia, 2).IsEmpty();
}

#define REQUIRE_SUPERHEAT_TABLES()                                                       \
    if (!SuperheatTablesAnswer()) GTEST_SKIP() << "the superheated-vapour tables answer nothing yet"

// Whether error 100 + k is recorded.
inline bool ErrorRecorded(int k) { return !IsBlank(RunErrors().Slots[static_cast<std::size_t>(k)]); }

}  // namespace dravomant::testing

// The condenser's zone model: the split of the duty and of the plate-side temperatures over the
// three zones (both forms) with the mean difference of each, the wet-wall rule, the evaluation
// of a plate count with its area shares, and the result step, checked against the identities
// that tie them together.
#include "duties/condenser/condenser_zones.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "thermal/condensation_film.h"
#include "thermal/mean_temperature.h"
#include "duties/condenser/condenser_fixture.h"
#include "base/run_error.h"
#include "properties/medium.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "properties/refrigerants/superheated_vapour.h"

namespace dravomant::testing {
namespace {

class CondenserZoneModel : public ::testing::Test {
protected:
    void SetUp() override { LoadAmmoniaCondenser(); }
    const ZoneTemperatures t{70, 35, 33, 25, 30};
    const double plateFlow = kCondenserDuty / (4180 * 5);  // kg/s
    RefrigerantZoneProperties r = SaturatedStandIn(70, 35, 33, kAmmonia);
};

TEST_F(CondenserZoneModel, DesignZonesShareTheDutyAndThePlateSide) {
    const CondenserZones z = CondenserZonesOf(kCondenserDuty, t, r, plateFlow, 4180);
    // The refrigerant gives up the enthalpy from superheated vapour at 70 °C to liquid at 33 °C.
    const double cpl = r.liquid.specificHeat;
    EXPECT_NEAR(z.refrigerantFlow, kCondenserDuty / (r.inletEnthalpy - r.liquidEnthalpy + cpl * 2), 1e-12);
    EXPECT_NEAR(z.desuperheatDuty + z.condensingDuty + z.subcoolingDuty, kCondenserDuty, 1e-6)
        << "the three zone duties add up to the capacity";
    EXPECT_NEAR(z.condensingDuty, r.LatentHeat() * z.refrigerantFlow, 1e-6);
    // Ammonia from 70 °C: roughly a tenth of the duty is desuperheating, a hundredth subcooling.
    EXPECT_GT(z.desuperheatDuty / kCondenserDuty, 0.05);
    EXPECT_LT(z.desuperheatDuty / kCondenserDuty, 0.2);
    EXPECT_LT(z.subcoolingDuty / kCondenserDuty, 0.02);
    // The water warms through the zones in counter flow: subcooling, condensing, desuperheating.
    const double rate = plateFlow * 4180;
    EXPECT_NEAR((z.plateTempA - 25) * rate, z.subcoolingDuty, 1e-6);
    EXPECT_NEAR((z.plateTempB - z.plateTempA) * rate, z.condensingDuty, 1e-6);
    EXPECT_NEAR((30 - z.plateTempB) * rate, z.desuperheatDuty, 1e-6);
    EXPECT_NEAR(z.desuperheatMeanDiff, LogMeanTempDiff(70 - 30, 35 - z.plateTempB), 1e-12);
    EXPECT_NEAR(z.condensingMeanDiff, LogMeanTempDiff(35 - z.plateTempB, 35 - z.plateTempA), 1e-12);
    EXPECT_NEAR(z.subcoolingMeanDiff, LogMeanTempDiff(35 - z.plateTempA, 33 - 25), 1e-12);
}

TEST_F(CondenserZoneModel, TheRefrigerantFlowCarriesTheDutyWithItsHeatPerKilogram) {
    const CondenserZones z = CondenserZonesOf(kCondenserDuty, t, r, plateFlow, 4180);
    EXPECT_NEAR(z.refrigerantFlow * RefrigerantHeatPerKg(t, r), kCondenserDuty, 1e-6);
    EXPECT_NEAR(RefrigerantHeatPerKg(t, r), r.inletEnthalpy - r.liquidEnthalpy + r.liquid.specificHeat * 2, 1e-9);
    // Liquid leaving warmer than the vapour's heat above it: no refrigerant flow carries a duty.
    RefrigerantZoneProperties cold = r;
    cold.inletEnthalpy = r.liquidEnthalpy - 3 * r.liquid.specificHeat;
    EXPECT_THROW(RefrigerantHeatPerKg(t, cold), RunTimeError);
    EXPECT_THROW(CondenserZonesOf(kCondenserDuty, t, cold, plateFlow, 4180), RunTimeError);
}

// The refrigerant flow a result states is rounded as every flow an answer states: to 0.01 kg/s,
// an exact half to the even hundredth, and below 0.1 kg/s to two significant digits.
TEST(CondenserSlotRefrigerantFlow, IsStatedAsEveryFlow) {
    EXPECT_EQ(CondenserSlotRefrigerantFlow(0.2427), 0.24);
    EXPECT_EQ(CondenserSlotRefrigerantFlow(1.125), 1.12);
    EXPECT_EQ(CondenserSlotRefrigerantFlow(1.375), 1.38);
    EXPECT_EQ(CondenserSlotRefrigerantFlow(0.0642), 0.064);
}

// The heat a kilogram of refrigerant gives up from the superheated vapour to the subcooled liquid,
// from the enthalpy of the superheated vapour at its inlet, against the reference equation of
// state (CoolProp 8.0.0: h of the vapour at Tvap and of the liquid at Tsub, both at the condensing
// pressure). The vapour's specific heat at the mean superheat gives 133.7 kJ/kg for R404A at
// 57 °C, 4 % above the reference; the enthalpy of the tables lies within 0.3 % of it.
TEST(CondenserRefrigerantHeat, TheEnthalpyOfTheSuperheatedVapourGivesTheReferenceHeat) {
    struct Case {
        const char* what;
        int medium;
        double condTemp, vapourTemp, subcooledTemp;
        double reference;  // kJ/kg
    };
    const Case cases[] = {
        {"ammonia condensing at 35 °C from 70 °C to 33 °C", 1, 35, 70, 33, 1237.09},
        {"R22 at 40 °C from 65 °C to 37 °C", 2, 40, 65, 37, 193.57},
        {"R134a at 40 °C from 60 °C to 36 °C", 3, 40, 60, 36, 190.77},
        {"R404A at 40 °C from 60 °C to 37 °C", 6, 40, 60, 37, 151.64},
        {"R404A at 57 °C from 77 °C to 54 °C, 15 K below the critical point", 6, 57, 77, 54, 128.70},
        {"propane at 40 °C from 60 °C to 37 °C", 7, 40, 60, 37, 359.59},
    };
    for (const auto& c : cases) {
        ResetRun();
        const double heat = CondenserRefrigerantHeat(c.vapourTemp, c.condTemp, c.subcooledTemp, c.medium) / 1000;
        EXPECT_NEAR(heat, c.reference, 0.003 * c.reference) << c.what;
        const RefrigerantZoneProperties r = RefrigerantPropertiesAt(c.vapourTemp, c.condTemp, c.subcooledTemp, c.medium);
        EXPECT_DOUBLE_EQ(heat * 1000, RefrigerantHeatPerKg({c.vapourTemp, c.condTemp, c.subcooledTemp, 0, 0}, r))
            << c.what << ": the solvers' heat";
    }
}

TEST(CondenserRefrigerantHeat, EndsAtTheCondensingTemperatureAreMovedOffItAsTheSolversMoveThem) {
    ResetRun();
    const auto heatAt = [](double vapour, double subcooled) {
        return RefrigerantHeatPerKg({vapour, 35, subcooled, 0, 0}, RefrigerantPropertiesAt(vapour, 35, subcooled, kAmmonia));
    };
    EXPECT_DOUBLE_EQ(CondenserRefrigerantHeat(35, 35, 35, kAmmonia), heatAt(35 + 1e-6, 35 - 1e-6));
    EXPECT_DOUBLE_EQ(CondenserRefrigerantHeat(70, 35, 33, kAmmonia), heatAt(70, 33));
    // Saturated vapour to saturated liquid: the latent heat of the saturation table, and the heat
    // of the microkelvin each end is moved (7.98 mJ/kg: a rise of 3.1 mJ/kg at the vapour end and
    // 4.88 mJ/kg of the liquid, whose specific heat is 4879.5 J/(kg·K) there). By the cells: the
    // vapour 1E-6 K above the rows of 30 and 40 °C, (1690 − 1630)/20 and (1698 − 1634)/20 kJ/kg per
    // K, 3.0 and 3.2 mJ/kg, halfway 3.1; the liquid's cp' halfway between 4826 and 4933 J/(kg·K).
    const double latent =
        SaturatedAt(SaturatedVapourEnthalpy, 35, kAmmonia) - SaturatedAt(SaturatedLiquidEnthalpy, 35, kAmmonia);
    EXPECT_NEAR(CondenserRefrigerantHeat(35, 35, 35, kAmmonia) - latent, 0.0031 + 0.0048795, 1e-6);
}

// A vapour entering at its condensing temperature is saturated: it enters with the saturation
// table's vapour enthalpy, gives up exactly the latent heat, and its desuperheating zone carries
// exactly no duty, for every refrigerant across its condensing span, where the vapour tables'
// own saturated vapour lies above or below the saturation table's (ammonia at 80 °C 0.5 kJ/kg
// below, propane at 80 °C 4.8 kJ/kg above) and beyond their last row (water above 295.06 °C,
// propane above 80 °C). A vapour 1E-6 K warmer, as the solvers move it, holds a trace more.
TEST(CondenserRefrigerantHeat, SaturatedVapourGivesUpTheLatentHeatOfTheSaturationTable) {
    for (int medium = 1; medium <= 23; ++medium) {
        const std::optional<TemperatureSpan> span = CondensingSpan(static_cast<std::int16_t>(medium));
        ASSERT_TRUE(span) << medium;
        const double step = (span->highest - span->lowest) / 16;
        for (double condTemp = span->lowest; condTemp <= span->highest + 1e-9; condTemp += step) {
            ResetRun();
            const ZoneTemperatures t{condTemp, condTemp, condTemp - 1, condTemp - 20, condTemp - 5};
            const RefrigerantZoneProperties r = RefrigerantPropertiesAt(condTemp, condTemp, condTemp - 1, medium);
            EXPECT_EQ(r.inletEnthalpy, r.vapourEnthalpy) << medium << " at " << condTemp;
            EXPECT_EQ(r.vapourEnthalpy, Num(SaturatedVapourEnthalpy(condTemp, medium))) << medium << " at " << condTemp;
            const CondenserZones z = CondenserZonesOf(100000, t, r, 2, 4180);
            EXPECT_EQ(z.desuperheatDuty, 0) << medium << " at " << condTemp;
            const RefrigerantZoneProperties moved =
                RefrigerantPropertiesAt(condTemp + 1e-6, condTemp, condTemp - 1, medium);
            EXPECT_GE(moved.inletEnthalpy, moved.vapourEnthalpy) << medium << " at " << condTemp;
            EXPECT_LT(moved.inletEnthalpy - moved.vapourEnthalpy, 0.1) << medium << " at " << condTemp << " [J/kg]";
        }
    }
}

// A superheated vapour enters with the saturation table's vapour enthalpy at Tc and the rise the
// vapour tables give it above their own saturated vapour, worked from the cells [kJ/kg]: ammonia's
// saturation table gives h'' 1629.881 at 30 °C and 1633.822 at 40 °C (straight between, 1631.8515
// at 35 °C); its vapour rows of 30 and 40 °C hold 1630, 1690, 1745 and 1634, 1698, 1756 at 0, 20
// and 40 K above them. Water's saturation table gives h'' 2713.139 at 125 °C; its vapour rows of
// 120.23 and 133.55 °C hold 2706.3 saturated and 2769.1 at 150 °C, and 2725 saturated and 2761.2
// at 150 °C. The desuperheating zone carries the rise times the refrigerant flow.
TEST(CondenserRefrigerantHeat, TheVapourEntersWithTheTablesRiseAboveTheSaturatedVapour) {
    struct Case {
        const char* what;
        int medium;
        double vapourTemp, condTemp;
        double rise, inletEnthalpy;  // kJ/kg
    };
    const Case cases[] = {
        {"ammonia on its row of 30 °C, 10 K above: (1690 - 1630)/2", 1, 40, 30, 30, 1629.881 + 30},
        {"ammonia on its row of 30 °C at a column, 40 K above: 1745 - 1630", 1, 70, 30, 115, 1629.881 + 115},
        {"ammonia halfway between its rows, 20 K above: (60 + 64)/2", 1, 55, 35, 62, 1631.8515 + 62},
        // 5 K above each row: 120.23 °C reads 5/29.77 of 62.8, 133.55 °C 5/16.45 of 36.2; the two
        // blended at (125 - 120.23)/13.32 from the first.
        {"steam at 125 °C between rows whose columns lie at fixed temperatures, 5 K above", 4, 130, 125,
         5 * 62.8 / 29.77 + (125 - 120.23) / 13.32 * (5 * 36.2 / 16.45 - 5 * 62.8 / 29.77),
         2713.139 + 5 * 62.8 / 29.77 + (125 - 120.23) / 13.32 * (5 * 36.2 / 16.45 - 5 * 62.8 / 29.77)},
    };
    for (const Case& c : cases) {
        ResetRun();
        const RefrigerantZoneProperties r = RefrigerantPropertiesAt(c.vapourTemp, c.condTemp, c.condTemp - 1, c.medium);
        EXPECT_NEAR(r.rise, 1000 * c.rise, 1e-6) << c.what;
        EXPECT_NEAR(r.inletEnthalpy, 1000 * c.inletEnthalpy, 1e-6) << c.what;
        const ZoneTemperatures t{c.vapourTemp, c.condTemp, c.condTemp - 1, c.condTemp - 20, c.condTemp - 5};
        const CondenserZones z = CondenserZonesOf(100000, t, r, 2, 4180);
        EXPECT_NEAR(z.desuperheatDuty, 1000 * c.rise * z.refrigerantFlow, 1e-9 * 100000) << c.what;
    }
}

TEST_F(CondenserZoneModel, ZonesThePlateSideCannotTakeFail) {
    // A trickle of water: the subcooling duty alone heats it past the condensing temperature.
    EXPECT_THROW(CondenserZonesOf(kCondenserDuty, t, r, 0.05, 4180), RunTimeError);
    // Subcooled liquid at the plate inlet temperature: the subcooling zone has no cold end.
    EXPECT_THROW(CondenserZonesOf(kCondenserDuty, ZoneTemperatures{70, 35, 25, 25, 30}, r, plateFlow, 4180), RunTimeError);
}

TEST(WetWallDesuperheatFilm, TheWallIsWetWhenAQuarterOfTheVapourSpanIsBelowTc) {
    // Tvap 50, PO 30, Tc 45: Tw2 = 30 + 20/4 = 35 °C, not above Tc: the zone condenses.
    EXPECT_EQ(WetWallDesuperheatFilm(100, 3000, ZoneTemperatures{50, 45, 40, 20, 30}, 28), 3000);
    // Tvap 70, PO 30, Tc 35, Tb 29: Tw2 = 40, Tw1 = 32; (3000·3 + 100·5)/8.
    EXPECT_NEAR(WetWallDesuperheatFilm(100, 3000, ZoneTemperatures{70, 35, 33, 25, 30}, 29), (3000.0 * 3 + 100 * 5) / 8,
                1e-12);
}

TEST_F(CondenserZoneModel, AnEvaluationSharesTheAreaAsTheZonesNeedIt) {
    CondenserArguments args;
    RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
    plateSide.plateFlow = plateFlow;
    const CondenserZones z = CondenserZonesOf(kCondenserDuty, t, r, plateFlow, 4180);
    const double plates = 80;
    const double shellChannelFlow = z.refrigerantFlow / (plates / 2);
    const CondenserTrial trial =
        EvaluateCondenserZones(args.cells, plateSide, r, z, t, plates, shellChannelFlow, kCondenserDuty);

    EXPECT_NEAR(trial.area, (plates - 2) * kSize4AreaPerPlate, 1e-12);
    EXPECT_NEAR(trial.areaDesuperheat + trial.areaCondensing + trial.areaSubcooling, trial.area, 1e-9)
        << "the three zone areas add up to the total";
    const double needD = z.desuperheatDuty / (trial.overallDesuperheat * z.desuperheatMeanDiff);
    const double needC = z.condensingDuty / (trial.overallCondensing * z.condensingMeanDiff);
    const double needS = z.subcoolingDuty / (trial.overallSubcooling * z.subcoolingMeanDiff);
    const double needed = needD + needC + needS;
    EXPECT_NEAR(trial.areaDesuperheat, trial.area * needD / needed, 1e-9);
    EXPECT_NEAR(trial.areaCondensing, trial.area * needC / needed, 1e-9);
    EXPECT_NEAR(trial.areaSubcooling, trial.area * needS / needed, 1e-9);
    // Each zone then carries its duty times the same ratio: Qt = Q · A / (the area needed).
    EXPECT_NEAR(trial.transferable, kCondenserDuty * trial.area / needed, 1e-6 * kCondenserDuty);

    // Films in series with the wall: the condensing film of ammonia dominates the vapour's.
    EXPECT_NEAR(1 / trial.overallCondensing, 1 / trial.condensingFilm + 1 / trial.plateFilm + WallResistance, 1e-15);
    EXPECT_EQ(trial.overallCondensing, trial.overallCondensingClean) << "no fouling asked";
    EXPECT_GT(trial.condensingFilm, trial.subcoolingFilm);
    // Tw2 = 30 + 40/4 = 40 °C lies above Tc: the desuperheating film lies between dry and wet.
    EXPECT_LT(trial.desuperheatFilm, trial.condensingFilm);
    EXPECT_NEAR(trial.condensingFilm,
                CondensationCoefficient(dravomant::Run().PlateGeometry, 4, dravomant::Run().Transfer.PlateType,
                                        kCondensationFactor, kCondenserDuty, shellChannelFlow, plates, 35, kAmmonia,
                                        SaturatedStateAt(35, kAmmonia)),
                1e-12);
}

// The area of a unit shared over the zones as they need it, Q_i/(U_i·ΔT_i). A zone without duty
// takes none and the others share the whole unit in proportion to their needs; a duty a billionth
// of the zone's own either side of 0 (through the shares of three zones with duty) gives the same
// split to a millionth of the unit: both sides of the limit.
TEST(ShareZoneArea, AZoneWithoutDutyTakesNoAreaAndTheOthersShareTheUnit) {
    const double area = 12.5;  // m²
    // Needed areas 21000/(1500·12), 250000/(4000·9) and 5000/(1200·6): 1.17, 6.94 and 0.69 m².
    const std::array<ZoneNeed, 3> zones = {ZoneNeed{21000, 1500, 12}, ZoneNeed{250000, 4000, 9},
                                           ZoneNeed{5000, 1200, 6}};
    const auto split = [&](const std::array<ZoneNeed, 3>& z) {
        const ZoneAreas a = ShareZoneArea(area, z[0], z[1], z[2]);
        return std::array<double, 3>{a.desuperheat, a.condensing, a.subcooling};
    };
    // With duty in every zone the shares come from the needed areas' ratios, formed in this order
    // to the last digit, as every stored answer states them (the shares of the needed areas
    // themselves, A·n_i/Σn, differ here in the last digit of two of them).
    {
        const auto [d, c, s] = zones;
        const double dc = d.duty / c.duty * c.overall / d.overall * c.meanDiff / d.meanDiff;
        const double ds = d.duty / s.duty * s.overall / d.overall * s.meanDiff / d.meanDiff;
        const double cs = c.duty / s.duty * s.overall / c.overall * s.meanDiff / c.meanDiff;
        const std::array<double, 3> shares = split(zones);
        EXPECT_EQ(shares[0], area / (1 + 1 / dc + 1 / ds));
        EXPECT_EQ(shares[1], area / (dc + 1 + 1 / cs));
        EXPECT_EQ(shares[2], area - shares[1] - shares[0]);
    }
    const char* names[] = {"desuperheating", "condensing", "subcooling"};
    for (std::size_t without = 0; without < 3; ++without) {
        std::array<ZoneNeed, 3> z = zones;
        z[without].duty = 0;
        const std::array<double, 3> shares = split(z);
        EXPECT_EQ(shares[without], 0) << "the " << names[without] << " zone without duty";
        double othersNeed = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            if (k != without) othersNeed += z[k].duty / (z[k].overall * z[k].meanDiff);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            if (k == without) continue;
            EXPECT_NEAR(shares[k], area * z[k].duty / (z[k].overall * z[k].meanDiff) / othersNeed, 1e-12 * area)
                << "the " << names[k] << " zone beside the " << names[without] << " zone without duty";
        }
        for (const double side : {1.0, -1.0}) {
            std::array<ZoneNeed, 3> near = zones;
            near[without].duty = side * 1e-9 * zones[without].duty;
            const std::array<double, 3> nearShares = split(near);
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_NEAR(nearShares[k], shares[k], 1e-6 * area)
                    << names[k] << " zone, the " << names[without] << " zone's duty " << near[without].duty << " W";
            }
        }
    }
    // Needed areas 0, 3 and 1 m² of a 6 m² unit.
    const ZoneAreas example = ShareZoneArea(6, {0, 1000, 1}, {3000, 1000, 1}, {1000, 1000, 1});
    EXPECT_EQ(example.desuperheat, 0);
    EXPECT_NEAR(example.condensing, 4.5, 1e-12);
    EXPECT_NEAR(example.subcooling, 1.5, 1e-12);
    // Only the condensing zone with duty: it takes the whole unit.
    const ZoneAreas condensingOnly = ShareZoneArea(area, {0, 1500, 12}, zones[1], {0, 1200, 6});
    EXPECT_EQ(condensingOnly.desuperheat, 0);
    EXPECT_NEAR(condensingOnly.condensing, area, 1e-12 * area);
    EXPECT_EQ(condensingOnly.subcooling, 0);
    // No zone with duty needs any area: there is no share to give.
    EXPECT_THROW(ShareZoneArea(area, {0, 1500, 12}, {0, 4000, 9}, {0, 1200, 6}), RunTimeError);
}

// Steam entering saturated (at 93 °C, condensing there) has no rise: its desuperheating
// zone carries exactly no duty. The zone takes no area; the condensing and subcooling zones share
// the unit and carry the duty over their own mean differences; the result step states the unit.
// The vapour's enthalpy a thousandth of a joule higher gives the same unit to a millionth.
TEST_F(CondenserZoneModel, SaturatedSteamTakesNoDesuperheatingArea) {
    dravomant::Run().Transfer.ShellMediumNo = 4;
    dravomant::Run().Transfer.ShellCondTemp = 93;
    CondenserArguments args;
    args.medium = 4;
    const ZoneTemperatures steam{93, 93, 91, 73, 83};
    const double flow = kCondenserDuty / (4180.0 * 10);
    RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
    plateSide.plateFlow = flow;
    const RefrigerantZoneProperties saturated = RefrigerantPropertiesAt(steam.vapour, 93, 91, 4);
    ASSERT_EQ(saturated.rise, 0) << "no rise: the saturated vapour's enthalpy";
    ASSERT_EQ(saturated.inletEnthalpy, saturated.vapourEnthalpy);
    RefrigerantZoneProperties warmer = saturated;
    warmer.rise += 1e-3;
    warmer.inletEnthalpy += 1e-3;
    const double plates = 40;
    struct Evaluated {
        CondenserZones zones;
        CondenserTrial trial;
    };
    const auto evaluate = [&](const RefrigerantZoneProperties& r) {
        const CondenserZones z = CondenserZonesOf(kCondenserDuty, steam, r, flow, 4180);
        return Evaluated{z, EvaluateCondenserZones(args.cells, plateSide, r, z, steam, plates,
                                                   z.refrigerantFlow / (plates / 2), kCondenserDuty)};
    };
    const Evaluated atSaturation = evaluate(saturated);
    const CondenserZones& z = atSaturation.zones;
    const CondenserTrial& trial = atSaturation.trial;
    EXPECT_EQ(z.desuperheatDuty, 0);
    EXPECT_EQ(z.plateTempB, 83) << "the cooling water leaves the condensing zone at the plate outlet";
    EXPECT_EQ(trial.areaDesuperheat, 0);
    EXPECT_NEAR(trial.areaCondensing + trial.areaSubcooling, trial.area, 1e-12 * trial.area);
    const double needC = z.condensingDuty / (trial.overallCondensing * z.condensingMeanDiff);
    const double needS = z.subcoolingDuty / (trial.overallSubcooling * z.subcoolingMeanDiff);
    EXPECT_NEAR(trial.areaCondensing, trial.area * needC / (needC + needS), 1e-9 * trial.area);
    EXPECT_NEAR(trial.transferable, kCondenserDuty * trial.area / (needC + needS), 1e-6 * kCondenserDuty);

    const Evaluated nearSaturation = evaluate(warmer);
    EXPECT_GT(nearSaturation.zones.desuperheatDuty, 0);
    EXPECT_NEAR(nearSaturation.trial.transferable, trial.transferable, 1e-6 * trial.transferable);
    EXPECT_NEAR(nearSaturation.trial.areaCondensing, trial.areaCondensing, 1e-6 * trial.area);
    EXPECT_NEAR(nearSaturation.trial.areaSubcooling, trial.areaSubcooling, 1e-6 * trial.area);

    StoreCondenserResults(kCondenserDuty, plateSide, z, trial, plates, 10, 1000);
    EXPECT_EQ(CondSlot(kCondSlotPlates), plates);
    const double weighted =
        kCondenserDuty / (z.condensingDuty / z.condensingMeanDiff + z.subcoolingDuty / z.subcoolingMeanDiff);
    EXPECT_EQ(CondSlot(kCondSlotMeanTempDiff), RoundHalfEven(weighted, 2));
    EXPECT_EQ(CondSlot(kCondSlotKValue), RoundHalfEven(kCondenserDuty / weighted / trial.area, 0));
}

TEST_F(CondenserZoneModel, FoulingLowersEveryZoneCoefficient) {
    CondenserArguments args;
    args.fouling = 0.0001;
    RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
    plateSide.plateFlow = plateFlow;
    const CondenserZones z = CondenserZonesOf(kCondenserDuty, t, r, plateFlow, 4180);
    const CondenserTrial trial =
        EvaluateCondenserZones(args.cells, plateSide, r, z, t, 80, z.refrigerantFlow / 40, kCondenserDuty);
    EXPECT_NEAR(1 / trial.overallCondensing, 1 / trial.overallCondensingClean + 0.0001, 1e-12);
    EXPECT_NEAR(1 / trial.overallSubcooling, 1 / trial.subcoolingFilm + 1 / trial.plateFilm + WallResistance + 0.0001,
                1e-12);
}

TEST_F(CondenserZoneModel, SteamTakesItsOwnCondensingLaw) {
    dravomant::Run().Transfer.ShellMediumNo = 4;
    dravomant::Run().Transfer.ShellCondTemp = 100;
    CondenserArguments args;
    args.medium = 4;
    const ZoneTemperatures steam{130, 100, 95, 60, 80};
    const RefrigerantZoneProperties water = SaturatedStandIn(130, 100, 95, 4);
    const double flow = 200000 / (4180.0 * 20);
    RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
    plateSide.plateFlow = flow;
    const CondenserZones z = CondenserZonesOf(200000, steam, water, flow, 4180);
    const double channelFlow = z.refrigerantFlow / 30;
    const CondenserTrial trial =
        EvaluateCondenserZones(args.cells, plateSide, water, z, steam, 60, channelFlow, 200000);
    EXPECT_NEAR(trial.condensingFilm, CondensationCoefficientMedium4(dravomant::Run().PlateGeometry, 4, 1, channelFlow,
                                                   SaturatedStateAt(100, ShellMedium()), z.condensingMeanDiff),
                1e-12);
    EXPECT_GT(trial.condensingFilm, 0);
}

TEST_F(CondenserZoneModel, ResultsCarryTheDutyOverTheWeightedMeanDifference) {
    CondenserArguments args;
    args.fouling = 0.00005;
    RefrigerantPlateSide plateSide = PrepareCondenser(args.cells);
    plateSide.plateFlow = plateFlow;
    const CondenserZones z = CondenserZonesOf(kCondenserDuty, t, r, plateFlow, 4180);
    const double plates = 90;
    const CondenserTrial trial =
        EvaluateCondenserZones(args.cells, plateSide, r, z, t, plates, z.refrigerantFlow / 45, kCondenserDuty);
    StoreCondenserResults(kCondenserDuty, plateSide, z, trial, plates, 12.5, 23456);

    const double weighted = kCondenserDuty / (z.desuperheatDuty / z.desuperheatMeanDiff +
                                              z.condensingDuty / z.condensingMeanDiff +
                                              z.subcoolingDuty / z.subcoolingMeanDiff);
    EXPECT_EQ(CondSlot(kCondSlotPlates), 90);
    EXPECT_EQ(CondSlot(kCondSlotPlatePressDrop), 13) << "halves up";
    EXPECT_EQ(CondSlot(kCondSlotPlateFlow), 14.35);
    EXPECT_EQ(CondSlot(kCondSlotRefrigerantFlow), RoundHalfEven(z.refrigerantFlow, 2));
    EXPECT_EQ(CondSlot(kCondSlotShellPressDrop), 23.5) << "23.456 kPa to 0.1, halves up";
    EXPECT_EQ(CondSlot(kCondSlotArea), std::floor(88 * kSize4AreaPerPlate * 10 + 0.5) / 10);
    EXPECT_EQ(CondSlot(kCondSlotMeanTempDiff), RoundHalfEven(weighted, 2));
    // Area = Q/(K·ΔTw): K is the duty over the weighted difference and the whole area.
    EXPECT_EQ(CondSlot(kCondSlotKValue), RoundHalfEven(kCondenserDuty / weighted / trial.area, 0));
    // The condensing zone needs Kc = Uc·(area needed)/A; the fouling it leaves over the asked one
    // follows from that: R = R_f + (needed/A − 1)/Uc.
    const double needed = kCondenserDuty * trial.area / trial.transferable;
    const double fouling = 0.00005 + (trial.area / needed - 1) / trial.overallCondensing;
    ASSERT_GT(fouling, 0) << "90 plates are more than the duty needs";
    EXPECT_EQ(CondSlot(kCondSlotActualFouling), std::floor(fouling * 1e6 + 0.5) / 1e6);
    const double extra = 100 * (trial.overallCondensingClean * trial.area / (trial.overallCondensing * needed) - 1);
    EXPECT_NEAR(Num(dravomant::Run().Transfer.ExtraCapacity), extra, 1e-9);
    EXPECT_EQ(CondSlot(kCondSlotExtraCapacity), std::floor(extra + 0.5));
    EXPECT_TRUE(dravomant::Run().DutyResults[kCondSlotRated].IsEmpty()) << "the rating slots are not written";

    ClearCondenserResults();
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(CondSlot(slot), 0) << slot;
}

// The driver refuses such values before any solver runs (error 104); a solver handed them anyway
// gives no result and records nothing.
TEST_F(CondenserZoneModel, UnusablePlateSideInputsGiveNoResult) {
    struct Case {
        const char* what;
        void (*change)(TransferData&);
    };
    const Case cases[] = {
        {"a missing plate conductivity", [](TransferData& d) { d.PlateConduct = MissingValue; }},
        {"a zero density", [](TransferData& d) { d.PlateDensity = 0; }},
        {"no passes", [](TransferData& d) { d.PlateNumberOfPasses = 0; }},
        {"half a pass", [](TransferData& d) { d.PlateNumberOfPasses = 1.5; }},
    };
    for (const auto& c : cases) {
        LoadAmmoniaCondenser();
        c.change(dravomant::Run().Transfer);
        CondenserArguments args;
        EXPECT_THROW(PrepareCondenser(args.cells), UnusableCondenserInput) << c.what;
        EXPECT_FALSE(ErrorRecorded(4)) << c.what;
    }
}

TEST_F(CondenserZoneModel, ZoneEndsAtTheCondensingTemperatureAreMovedOffIt) {
    CondenserArguments args;
    args.vapour = 35;
    args.subcooled = 35;
    SeparateZoneEnds(args.cells);
    EXPECT_EQ(Num(args.vapour), 35 + 1e-6);
    EXPECT_EQ(Num(args.subcooled), 35 - 1e-6);
    args.vapour = 70;
    SeparateZoneEnds(args.cells);
    EXPECT_EQ(Num(args.vapour), 70);
}

}  // namespace
}  // namespace dravomant::testing

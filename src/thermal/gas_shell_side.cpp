#include "thermal/gas_shell_side.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/interpolation.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/channel_flow.h"
#include "thermal/gas_pressure_drop.h"

namespace dravomant {

namespace {

// Plate data of the gas model by size code: plate diameter Dp [m], channel gap s [m] and flow
// length L [m] (0.2 m scaled by the plate diameter in mm over 300). Size 3 has the wider gap
// 0.0056 m for plate types 7 and 9. Any size not listed takes the last row, which has no flow
// length.
struct GasPlateRow {
    int size;
    double plateDiameter;
    double channelGap;
    double flowLength;
};

constexpr std::array<GasPlateRow, 8> kGasPlates{{
    {2, 0.19, 0.0047, 0.2 * 190 / 300},
    {3, 0.3, 0.0042, 0.2},
    {4, 0.44, 0.0042, 0.2 * 440 / 300},
    {5, 0.556, 0.0042, 0.2 * 556 / 300},
    {6, 0.666, 0.0042, 0.2 * 666 / 300},
    {7, 0.74, 0.0042, 0.2 * 740 / 300},
    {9, 0.998, 0.0042, 0.2 * 998 / 300},
    {14, 1.358, 0.0056, 0.2 * 1358 / 300},
}};
constexpr GasPlateRow kOtherGasPlate{0, 1.358, 0.0056, 0.0};
constexpr double kWideChannelGap = 0.0056;

// Pack length per plate of this model [mm].
constexpr double kGasPlatePitchMm = 2.8;
// Loss of the inlet nozzle in velocity heads: 1.4².
constexpr double kNozzleLossRoot = 1.4;
// Gas density [kg/m³] at which the density factor reaches its limit c3 (c3·ρ/8.5).
constexpr double kDensityFactorScale = 8.5;

// The three gas-side coefficient tables. Rows: size codes in the order of kCoefficientSizes;
// columns: plate types 1 to 9. Zero where the catalogue offers no such plate.
constexpr std::array<int, 8> kCoefficientSizes{2, 3, 4, 5, 6, 7, 9, 14};
using CoefficientTable = std::array<std::array<double, 9>, 8>;

// Kind 1, heat-transfer factor c1.
constexpr CoefficientTable kHeatTransferFactor{{
    //  type 1  type 2  type 3  type 4   type 5  type 6  type 7  type 8  type 9
    {0.055, 0.09, 0.055, 0.09, 0.15, 0.15, 0, 0, 0},                  // size 2
    {0.045, 0.08, 0.04, 0.0789, 0.125, 0.125, 0.05, 0.107, 0.05},     // size 3
    {0.035, 0.065, 0.035, 0.065, 0.105, 0.105, 0, 0, 0},              // size 4
    {0.022, 0.05, 0.022, 0.05, 0.09, 0.09, 0.052, 0.08, 0.026},       // size 5
    {0.021, 0.042, 0.021, 0.042, 0.082, 0.082, 0, 0, 0},              // size 6
    {0.02, 0.035, 0.02, 0.035, 0.075, 0.075, 0.04, 0.059, 0.02},      // size 7
    {0.015, 0.025, 0.015, 0.025, 0.06, 0.06, 0, 0, 0},                // size 9
    {0.012, 0.018, 0.012, 0.018, 0.05, 0.05, 0, 0, 0},                // size 14
}};

// Kind 2, friction factor c2.
constexpr CoefficientTable kFrictionFactor{{
    //  type 1  type 2  type 3  type 4  type 5  type 6  type 7  type 8  type 9
    {100, 80, 100, 80, 15, 15, 0, 0, 0},         // size 2
    {145, 100, 30, 7.2, 24, 24, 120, 22, 24},    // size 3
    {200, 130, 200, 130, 30, 30, 0, 0, 0},       // size 4
    {350, 180, 350, 180, 45, 45, 54.4, 11, 36},  // size 5
    {400, 180, 400, 180, 45, 45, 0, 0, 0},       // size 6
    {450, 180, 450, 180, 50, 50, 70, 15, 36},    // size 7
    {600, 200, 600, 200, 50, 50, 0, 0, 0},       // size 9
    {750, 250, 750, 250, 55, 55, 0, 0, 0},       // size 14
}};

// Kind 3, density-factor limit c3.
constexpr CoefficientTable kDensityFactorLimit{{
    //  type 1  type 2  type 3  type 4  type 5  type 6  type 7  type 8  type 9
    {3.76, 2.44, 3.76, 2.44, 1.53, 1.53, 3.76, 1.53, 2.44},  // size 2
    {3.76, 2.25, 3.76, 1.52, 1.52, 1.52, 3.76, 1.52, 2.25},  // size 3
    {3.76, 2.19, 3.76, 2.19, 1.44, 1.44, 3.76, 1.44, 2.19},  // size 4
    {3.76, 1.8, 3.76, 1.8, 1.11, 1.11, 3.76, 1.11, 1.8},     // size 5
    {3.76, 2.18, 3.76, 2.18, 1.11, 1.11, 3.76, 1.22, 2.18},  // size 6
    {3.76, 2.57, 3.76, 2.57, 1.33, 1.33, 3.76, 1.33, 2.57},  // size 7
    {3.76, 2.6, 3.76, 2.6, 1.25, 1.25, 3.76, 1.25, 2.6},     // size 9
    {3.76, 2.6, 3.76, 2.6, 1.25, 1.25, 3.76, 1.25, 2.6},     // size 14
}};

// Index bounds of the coefficient array: size codes 0..14, plate types 0..10.
constexpr int kLastSizeIndex = 14;
constexpr int kLastPlateTypeIndex = 10;

// Bypass curves: β at x = pack length per inlet / gap. Entry 0 is not read.
constexpr std::array<double, 4> kBypassAbscissae{0, 40.4, 13.5, 2.5};
constexpr std::array<double, 4> kBypassCurve1{0, 2.5, 1.9, 1.5};   // plate types 5 and 6
constexpr std::array<double, 4> kBypassCurve2{0, 1.97, 1.49, 1.2};  // plate types 2 and 4
constexpr std::array<double, 4> kBypassCurve3{0, 1.43, 1.15, 1};    // every other plate type
constexpr double kLeastBypass = 1;
constexpr double kMostBypass = 3;

const GasPlateRow& GasPlateOf(double size) {
    for (const GasPlateRow& row : kGasPlates) {
        if (size == row.size) return row;
    }
    return kOtherGasPlate;
}

int TableIndex(const ValueCell& value, int last) {
    const std::int32_t index = ToInt32(Num(value));
    if (index < 0 || index > last) Raise(ErrorKind::SubscriptOutOfRange);
    return index;
}

// The coefficients of a plate type 5 computed as plate type 1 (and of the kin of types 3 and 7)
// stand a few rows further on in the tables.
double PlateTypeOffset(std::int16_t plateType5Flag, double plateType) {
    if (plateType5Flag != 1) return 0;
    if (plateType == 1) return 4;
    if (plateType == 3) return 3;
    if (plateType == 7) return 1;
    return 0;
}

}  // namespace

double GasSideCoefficient(const ValueCell& size, const ValueCell& plateType, const ValueCell& kind) {
    const int sizeIndex = TableIndex(size, kLastSizeIndex);
    const int typeIndex = TableIndex(plateType, kLastPlateTypeIndex);
    const double k = Num(kind);
    const CoefficientTable& table = k == GasHeatTransferFactor ? kHeatTransferFactor
                                    : k == GasFrictionFactor   ? kFrictionFactor
                                                               : kDensityFactorLimit;
    if (typeIndex < 1 || typeIndex > 9) return 0;
    for (std::size_t row = 0; row < kCoefficientSizes.size(); ++row) {
        if (kCoefficientSizes[row] == sizeIndex) return table[row][typeIndex - 1];
    }
    return 0;
}

bool HasGasCoefficients(double size, double plateType, std::int16_t plateType5Flag) {
    if (!(size >= 0 && size <= kLastSizeIndex && plateType >= 1 && plateType <= 9)) return false;
    if (size != std::floor(size) || plateType != std::floor(plateType)) return false;
    const double type = plateType + PlateTypeOffset(plateType5Flag, plateType);
    return GasSideCoefficient(size, type, GasHeatTransferFactor) > 0 && GasSideCoefficient(size, type, GasFrictionFactor) > 0;
}

double GasDensityFactor(double limit, double density) {
    // A denser gas transfers better, up to the plate's limit.
    return Num(MinOf(MaxOf(Checked(limit * density) / kDensityFactorScale, 1.0), limit));
}

double GasBypassFactor(const ValueCell& packLengthPerInlet, const ValueCell& gap, const ValueCell& plateType) {
    const std::array<double, 4>* curve = &kBypassCurve3;
    switch (JumpIndex(Num(plateType), 6)) {
        case 2:
        case 4: curve = &kBypassCurve2; break;
        case 5:
        case 6: curve = &kBypassCurve1; break;
        default: break;
    }
    const double x = Div(Num(packLengthPerInlet), Num(gap));
    double beta = Num(InterpolateTable(kBypassAbscissae, *curve, x, 3));
    if (beta < kLeastBypass) beta = kLeastBypass;
    if (beta > kMostBypass) beta = kMostBypass;
    return beta;
}

ValueCell GasShellSide(const PlateData& plateData, const ValueCell& size, const ValueCell& plateType, const ValueCell& plates,
                       const ValueCell& shellPasses, const ValueCell& shellDiameter,
                       const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                       const ValueCell& massFlow, const ValueCell& viscosity, const ValueCell& density,
                       const ValueCell& specificHeat, const ValueCell& conductivity, const ValueCell& mode) {
    const double type = Num(plateType);
    const GasPlateRow& plate = GasPlateOf(Num(size));
    const double channelGap = (plate.size == 3 && (type == 7 || type == 9)) ? kWideChannelGap : plate.channelGap;
    const double flowLength = plate.flowLength;

    const double channels = ChannelsPerPass(plates, shellPasses, 2);
    const ValueCell coefficientType = Checked(type + PlateTypeOffset(plateData.PlateType5Flag, type));
    const double c1 = GasSideCoefficient(size, coefficientType, GasHeatTransferFactor);
    const double c2 = GasSideCoefficient(size, coefficientType, GasFrictionFactor);
    const double c3 = GasSideCoefficient(size, coefficientType, GasDensityFactorLimit);

    const double rho = Num(density);
    const double densityFactor = GasDensityFactor(c3, rho);

    const double sp = Num(shellPasses);
    const double inletArg = Num(inletArgument);
    // Length of pack that one inlet nozzle feeds in one shell pass [m].
    const double packLengthPerInlet =
        Div(Div(Checked(kGasPlatePitchMm * Num(plates)), sp) / 1000.0, inletArg / 2.0);

    const double channelArea = channelGap * flowLength / 2.0;
    const double volumeFlowM3h = Div(Checked(3600.0 * Num(massFlow)), rho);
    const double velocity = Div(Div(volumeFlowM3h / 3600.0, channels), channelArea);

    const double wanted = Num(mode);
    double frictionDrop = 0, nozzleLoss = 0, turnLoss = 0;
    ValueCell coefficient;
    if (wanted != GasCoefficientNoBypass) {
        const double ds = Num(shellDiameter);
        const double gap = (ds - plate.plateDiameter) / 2.0;
        // Gas that bypasses the pack speeds up the channel flow and lowers the coefficient.
        const double bypass = GasBypassFactor(packLengthPerInlet, gap, plateType);

        const double nozzleVelocity =
            ShellNozzleVelocity(volumeFlowM3h, nozzleDiameter, inletArgument, shellDiameter, plate.plateDiameter);
        nozzleLoss = Checked(Pow(kNozzleLossRoot, 2) * 0.5 * rho * Pow(nozzleVelocity, 2));
        frictionDrop = Checked(sp * c2 * rho * flowLength * Pow(Checked(bypass * velocity), 1.8));

        // One velocity head per turn between shell passes, through a quarter of the annulus.
        const double turnArea = Checked((Pi / 16.0) * (Pow(ds, 2) - Pow(plate.plateDiameter, 2)));
        const double turnVelocity = Div(volumeFlowM3h / 3600.0, turnArea);
        turnLoss = Checked((sp - 1.0) * 0.5 * rho * Pow(turnVelocity, 2));

        if (Num(specificHeat) != NoHeatTransferCoefficient) {
            coefficient = Checked(c1 * (1.022 - 0.022 * bypass) * densityFactor * Pow(Num(conductivity), 0.6) *
                                  Pow(Num(viscosity), -0.4) * Pow(rho, 0.8) * Pow(Num(specificHeat), 0.4) *
                                  Pow(velocity, 0.65));
        }
    }
    const double coefficientNoBypass =
        Checked(c1 * densityFactor * Pow(Num(conductivity), 0.6) * Pow(Num(viscosity), -0.4) * Pow(rho, 0.8) *
                Pow(Num(specificHeat), 0.4) * Pow(velocity, 0.65));

    switch (JumpIndex(wanted, 5)) {
        case GasNozzleLoss: return nozzleLoss;
        case GasTotalDrop: return Checked(frictionDrop + nozzleLoss + turnLoss);
        case GasCoefficient: return coefficient;
        case GasCoefficientNoBypass: return coefficientNoBypass;
        default: return frictionDrop;
    }
}

double GasChannelDrop(const PlateData& plateData, const ValueCell& size, const ValueCell& /*unused2*/, const ValueCell& /*unused3*/,
                      const ValueCell& gap, const ValueCell& plateType, const ValueCell& massFlow,
                      const ValueCell& density) {
    const double type = Num(plateType);
    const double c2 = GasSideCoefficient(size, Checked(type + PlateTypeOffset(plateData.PlateType5Flag, type)), GasFrictionFactor);
    const GasPlateRow& plate = GasPlateOf(Num(size));
    const double flowLength = plate.size == 14 ? 0.0 : plate.flowLength;
    const double rho = Num(density);
    const double channelArea = Num(gap) * flowLength / 2.0;
    const double velocity = Div(Div(Num(massFlow), rho), channelArea);
    return Checked(c2 * flowLength * rho * Pow(velocity, 2));
}

double GasChannelFlowFromDrop(const PlateData& plateData, const ValueCell& size, const ValueCell& /*unused2*/, const ValueCell& /*unused3*/,
                              const ValueCell& gap, const ValueCell& plateType, const ValueCell& dpPa,
                              const ValueCell& density) {
    const double type = Num(plateType);
    const double c2 = GasSideCoefficient(size, Checked(type + PlateTypeOffset(plateData.PlateType5Flag, type)), GasFrictionFactor);
    const GasPlateRow& plate = GasPlateOf(Num(size));
    const double flowLength = plate.size == 14 ? 0.0 : plate.flowLength;
    const double rho = Num(density);
    const double channelArea = Num(gap) * flowLength / 2.0;
    const double velocity = Pow(Div(Num(dpPa), Checked(c2 * flowLength * rho)), 0.5);
    return Checked(velocity * channelArea * rho);
}

}  // namespace dravomant

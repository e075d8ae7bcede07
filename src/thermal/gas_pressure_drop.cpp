#include "thermal/gas_pressure_drop.h"

#include <array>

#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/channel_flow.h"
#include "thermal/port_distribution.h"

namespace dravomant {

namespace {

// Plate data of the gas model by size code. Columns: size code, plate diameter [m], hydraulic
// diameter [m]. Any size not listed (2, 14, ...) takes the last row.
struct GasPlateRow {
    int size;
    double plateDiameter;
    double hydraulicDiameter;
};

constexpr std::array<GasPlateRow, 6> kGasPlates{{
    {3, 0.3, 0.0042},
    {4, 0.44, 0.0042},
    {5, 0.556, 0.0042},
    {6, 0.666, 0.0042},
    {7, 0.74, 0.0042},
    {9, 0.998, 0.0042},
}};
constexpr GasPlateRow kOtherGasPlate{0, 0.19, 0.0047};

// Channel friction factor ζ and heat-transfer coefficient factor c by plate type; other plate
// types have neither (0). Columns: plate type, ζ, c.
struct GasPatternRow {
    int plateType;
    double friction;
    double coefficientFactor;
};

constexpr std::array<GasPatternRow, 3> kGasPatterns{{
    {1, 14, 0.125},
    {2, 55, 0.125},
    {3, 8, 0.125},
}};

// Bypass polynomial coefficients (a0, a1, a2): plate type 2, and every other plate type.
struct BypassCoefficients {
    double a0;
    double a1;
    double a2;
};

constexpr BypassCoefficients kBypassType2{-0.000224796, 0.0299604, 1.1265};
constexpr BypassCoefficients kBypassOther{-0.000370945, 0.0422988, 1.39657};

// Plate pitch [mm] of the pack.
constexpr double kPlatePitchMm = 2.83;
// Loss of the inlet nozzle in velocity heads: 1.4².
constexpr double kNozzleLossRoot = 1.4;

enum GasMode : int { ChannelFriction = 1, NozzleLoss = 2, TotalDrop = 3, HeatTransferCoefficient = 4 };

}  // namespace

double GasBypassPolynomial(const ValueCell& length, const ValueCell& gap, const ValueCell& plateType) {
    const BypassCoefficients& c = JumpIndex(Num(plateType), 3) == 2 ? kBypassType2 : kBypassOther;
    const double x = Div(Num(length), Num(gap));
    return Checked((c.a0 * Pow(x, 2) + c.a1 * x) + c.a2);
}

ValueCell GasShellPressureDrop(const ValueCell& size, const ValueCell& plateType, const ValueCell& plates,
                               const ValueCell& passes, const ValueCell& shellDiameter,
                               const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                               const ValueCell& massFlow, const ValueCell& viscosity, const ValueCell& density,
                               const ValueCell& specificHeat, const ValueCell& conductivity,
                               const ValueCell& mode) {
    const double sizeCode = Num(size);
    GasPlateRow plate = kOtherGasPlate;
    for (const GasPlateRow& row : kGasPlates) {
        if (sizeCode == row.size) {
            plate = row;
            break;
        }
    }
    const double type = Num(plateType);
    GasPatternRow pattern{0, 0.0, 0.0};
    for (const GasPatternRow& row : kGasPatterns) {
        if (type == row.plateType) pattern = row;
    }

    const double n = Num(plates), p = Num(passes), ds = Num(shellDiameter), k = Num(inletArgument);
    const double rho = Num(density);
    const double channels = ChannelsPerPass(plates, passes, 2);
    // Pack length of one shell pass served by one inlet nozzle [m].
    const double length = Div(Div(Checked(kPlatePitchMm * n), p) / 1000.0, k / 2.0);
    const double width = Num(GasChannelWidth(size));
    const double channelArea = plate.hydraulicDiameter * width / 2.0;
    const double volumeFlowM3h = Div(Checked(Num(massFlow) * 3600.0), rho);
    const double velocity = Div(Div(volumeFlowM3h / 3600.0, channels), channelArea);
    // Some of the gas bypasses the pack through the gap between shell and plates; the channel
    // velocity of the friction law is raised by the bypass factor.
    const double gap = (ds - plate.plateDiameter) / 2.0;
    const double bypass = GasBypassPolynomial(length, gap, plateType);
    const double effectiveVelocity = Checked(velocity * bypass);

    const double nozzleVelocity =
        ShellNozzleVelocity(volumeFlowM3h, nozzleDiameter, inletArgument, shellDiameter, plate.plateDiameter);
    const double nozzleLoss = Checked((0.5 * rho * Pow(nozzleVelocity, 2)) * Pow(kNozzleLossRoot, 2));
    const double frictionDrop =
        Checked(pattern.friction * ((width * rho) * Pow(effectiveVelocity, 1.8)) * p);
    // One velocity head per turn between shell passes, through a quarter of the annulus.
    const double annulusQuarter = Checked((Pi / 16.0) * (Pow(ds, 2) - Pow(plate.plateDiameter, 2)));
    const double annulusVelocity = Div(volumeFlowM3h / 3600.0, annulusQuarter);
    const double turnLoss = Checked((1.0 * 0.5) * rho * Pow(annulusVelocity, 2) * (p - 1.0));

    ValueCell heatTransfer;
    if (Num(specificHeat) != NoHeatTransferCoefficient) {
        heatTransfer = Checked((pattern.coefficientFactor * (1.022 - 0.022 * bypass)) *
                               (Pow(Num(conductivity), 0.6) * Pow(Num(viscosity), -0.4) * Pow(rho, 0.8) *
                                Pow(Num(specificHeat), 0.4) * Pow(velocity, 0.65)));
    }

    switch (JumpIndex(Num(mode), 4)) {
        case NozzleLoss: return nozzleLoss;
        case TotalDrop: return Checked((frictionDrop + nozzleLoss) + turnLoss);
        case HeatTransferCoefficient: return heatTransfer;
        default: return frictionDrop;
    }
}

}  // namespace dravomant

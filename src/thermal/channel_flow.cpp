#include "thermal/channel_flow.h"

#include <cmath>

#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"

namespace dravomant {

namespace {

// The friction coefficients are tabulated in units of 1E-9.
constexpr double kCoefficientScale = 1000000000.0;
// Exponents of the channel flow in the turbulent and laminar friction laws.
constexpr double kTurbulentExponent = 1.8;
constexpr double kLaminarExponent = 1.1;
// Relative band around the crossover drop in which both laws are evaluated.
constexpr double kCrossoverBand = 1e-6;

// Channels in one pass, by the counting rule of the plate pack (not rounded).
double ChannelCount(double plates, double passes, double side) {
    if (side == 1) {
        if (passes <= 2) return Checked(Div(plates, Checked(2.0 * passes)) - 1.0);
        return Div(Checked(plates - 4.0), Checked(2.0 * passes));
    }
    if (passes == 1) return Div(plates, Checked(2.0 * passes));
    return Checked(Div(plates, Checked(2.0 * passes)) - 1.0);
}

// Friction drop of one pair of coefficients: the turbulent law, or the laminar law when that
// is strictly larger.
double PairDrop(double turbulentCoefficient, double laminarCoefficient, double channelFlow,
                double passes, double viscosity, double density) {
    double drop = Checked(turbulentCoefficient * kCoefficientScale * Pow(viscosity, 0.25) *
                          Pow(density, -0.8) * Pow(channelFlow, 1.8) * passes);
    const double laminar = Checked(Div(laminarCoefficient * kCoefficientScale * viscosity *
                                           Pow(channelFlow, 1.1),
                                       density) *
                                   passes);
    if (laminar > drop) drop = laminar;
    return drop;
}

}  // namespace

double ChannelsPerPass(const ValueCell& plates, const ValueCell& passes, const ValueCell& side) {
    return ChannelCount(Num(plates), Num(passes), Num(side));
}

double ChannelMassFlow(const ValueCell& volumeFlowM3h, const ValueCell& plates, const ValueCell& passes,
                       const ValueCell& side, const ValueCell& density) {
    try {
        const double total = Checked(Num(density) * Num(volumeFlowM3h)) / kSecondsPerHour;
        return Div(total, ChannelCount(Num(plates), Num(passes), Num(side)));
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

double ChannelFrictionDrop(const PlateData& plate, const ValueCell& /*size*/, const ValueCell& massFlow, const ValueCell& plates,
                           const ValueCell& passes, const ValueCell& /*plateType*/, const ValueCell& side,
                           const ValueCell& viscosity, const ValueCell& density) {
    try {
        const double rho = Num(density);
        const double volumeFlow = Checked(Div(Num(massFlow), rho) * kSecondsPerHour);
        const double channelFlow = ChannelMassFlow(volumeFlow, plates, passes, side, density);
        const double p = Num(passes), mu = Num(viscosity);
        const PlateData& run = plate;
        const double plateDrop = PairDrop(run.PlateTurbulentFriction, run.PlateLaminarFriction,
                                          channelFlow, p, mu, rho);
        const double shellDrop = PairDrop(run.ShellTurbulentFriction, run.ShellLaminarFriction,
                                          channelFlow, p, mu, rho);
        return Num(side) == 1 ? plateDrop : shellDrop;
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

PlateChannelFlowLaw::PlateChannelFlowLaw(const PlateData& plate, const ValueCell& passes, const ValueCell& viscosity,
                                         const ValueCell& density) {
    try {
        const double p = Num(passes), mu = Num(viscosity), rho = Num(density);
        const PlateData& run = plate;
        // Drop per (channel flow)^1.8 of the turbulent law and per (channel flow)^1.1 of the laminar law.
        turbulentResistance_ =
            Checked(run.PlateTurbulentFriction * kCoefficientScale * Pow(mu, 0.25) * Pow(rho, -0.8) * p);
        laminarResistance_ = Checked(Div(run.PlateLaminarFriction * kCoefficientScale * mu, rho) * p);
        usable_ = true;
    } catch (const RunTimeError&) {
        usable_ = false;
        return;
    }
    FindCrossover();
}

// The two laws give the same flow at the drop Δp* with
//   ln Δp* = (ln Rt / 1.8 − ln Rl / 1.1) / (1/1.8 − 1/1.1);
// below it the laminar flow is the smaller one, above it the turbulent flow. A drop within a
// relative band of 1E-6 around Δp* still evaluates both laws, so that the choice agrees with
// comparing the two flows: near Δp* they differ by about 0.35 × the relative distance to it,
// far more than the rounding of Δp* and of the powers.
void PlateChannelFlowLaw::FindCrossover() {
    if (!(turbulentResistance_ > 0.0) || !(laminarResistance_ > 0.0)) return;
    const double logCrossover = (std::log(turbulentResistance_) / kTurbulentExponent -
                                 std::log(laminarResistance_) / kLaminarExponent) /
                                (1.0 / kTurbulentExponent - 1.0 / kLaminarExponent);
    const double crossover = std::exp(logCrossover);
    if (!std::isfinite(crossover) || !(crossover > 0.0)) return;
    laminarBelow_ = crossover * (1.0 - kCrossoverBand);
    turbulentAbove_ = crossover * (1.0 + kCrossoverBand);
    crossoverKnown_ = true;
}

double PlateChannelFlowLaw::FlowFromDrop(double dpPa) const {
    if (!usable_) return 0.0;
    // A drop that pushes backwards, a law without resistance, or a flow beyond the range of a
    // double gives no flow: the answer the checked power laws give by failing, decided here
    // without raising, since the port model asks this for every channel of every march.
    if (!(dpPa >= 0.0) || turbulentResistance_ == 0.0 || laminarResistance_ == 0.0) return 0.0;
    const double turbulentBase = dpPa / turbulentResistance_;
    const double laminarBase = dpPa / laminarResistance_;
    if (!std::isfinite(turbulentBase) || !std::isfinite(laminarBase)) return 0.0;
    // Away from the crossover only the law that gives the smaller flow needs its power.
    if (crossoverKnown_) {
        if (dpPa < laminarBelow_) return std::pow(laminarBase, 1.0 / kLaminarExponent);
        if (dpPa > turbulentAbove_) return std::pow(turbulentBase, 1.0 / kTurbulentExponent);
    }
    const double turbulentFlow = std::pow(turbulentBase, 1.0 / kTurbulentExponent);
    const double laminarFlow = std::pow(laminarBase, 1.0 / kLaminarExponent);
    if (!std::isfinite(turbulentFlow) || !std::isfinite(laminarFlow)) return 0.0;
    // The law with the larger drop at a given flow gives the smaller flow at a given drop.
    return laminarFlow < turbulentFlow ? laminarFlow : turbulentFlow;
}

double LiquidChannelFlowFromDrop(const PlateData& plate, const ValueCell& /*size*/, const ValueCell& dpPa, const ValueCell& passes,
                                 const ValueCell& /*plateType*/, const ValueCell& viscosity,
                                 const ValueCell& density) {
    try {
        const double dp = Num(dpPa);
        return PlateChannelFlowLaw(plate, passes, viscosity, density).FlowFromDrop(dp);
    } catch (const RunTimeError&) {
        return 0.0;
    }
}

double ShellNozzleVelocity(const ValueCell& volumeFlowM3h, const ValueCell& nozzleDiameter,
                           const ValueCell& inletArgument, const ValueCell& shellDiameter,
                           const ValueCell& plateDiameter) {
    const double d = Num(nozzleDiameter), ds = Num(shellDiameter), dp = Num(plateDiameter);
    // The flow passes the nozzle bore, then the curtain between shell and plate pack under the
    // nozzle, then spreads into the annulus; the smallest of the three areas sets the velocity.
    const double boreArea = Checked((Pi / 4.0) * Pow(d, 2));
    const double curtainArea = Checked(Pi * d * (ds - dp) / 2.0);
    const double annulusArea = Checked(((2.0 * Pi / 4.0) * (Pow(ds, 2) - Pow(dp, 2))) / 4.0);
    double area = boreArea;
    if (curtainArea < area) area = curtainArea;
    if (annulusArea < area) area = annulusArea;
    return Div(Div(Num(volumeFlowM3h) / kSecondsPerHour, area), Num(inletArgument) / 2.0);
}

double ShellNozzleDrop(const ValueCell& massFlow, const ValueCell& /*plates*/, const ValueCell& /*passes*/,
                       const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                       const ValueCell& shellDiameter, const ValueCell& plateDiameter,
                       const ValueCell& density) {
    const double rho = Num(density);
    const double volumeFlow = Div(Checked(Num(massFlow) * kSecondsPerHour), rho);
    const double velocity =
        ShellNozzleVelocity(volumeFlow, nozzleDiameter, inletArgument, shellDiameter, plateDiameter);
    // One velocity head, loss coefficient 1.
    return Checked(0.5 * rho * Pow(velocity, 2) * 1.0);
}

}  // namespace dravomant

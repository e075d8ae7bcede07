#include "thermal/port_distribution.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/channel_flow.h"

namespace dravomant {

namespace {

// Plate diameters [mm] of the gas model by size code; the gas channel width is 0.2 m scaled
// from the 300 mm plate of size 3.
struct GasWidthRow {
    int size;
    int plateDiameterMm;
};

constexpr std::array<GasWidthRow, 7> kGasPlateDiameters{{
    {2, 190}, {3, 300}, {4, 440}, {5, 556}, {6, 666}, {7, 740}, {9, 998},
}};

// The driving difference of a U step is 1.2 times the port pressure difference.
constexpr double kUDrivingFactor = 1.2;
// Loss coefficient of the flow turning between port and channel, on Δ(v²)/2.
constexpr double kPortLossCoefficient = 1.5;
// Flow in the closed end of the inlet port at the start of a Z march [m³/s].
constexpr double kClosedPortFlow = 0.000001;
// Bisection: relative tolerance on the port difference, cap on the counter, start of the
// previous trial and the upper bound as a multiple of the plain drop.
constexpr double kTolerance = 0.001;
constexpr int kIterationCap = 20;
constexpr double kNoPreviousTrial = 1e35;
constexpr double kUpperBoundFactor = 10.0;
// A plain drop above this multiple of the allowed drop [kPa → Pa] rejects the trial at once.
constexpr double kEarlyReturnFactor = 1000.0;

// What a channel step needs of one model run, converted once: the port area, the density and
// the channel law of the fluid kind. A conversion that fails makes every step fail.
struct StepContext {
    StepContext(const PlateData& plate, const ValueCell& kind, const ValueCell& size, const ValueCell& passes,
                const ValueCell& plateDiameter, const ValueCell& portDiameter,
                const ValueCell& hydraulicDiameter, const ValueCell& plateType, const ValueCell& viscosity,
                const ValueCell& density)
        : size(size),
          plateDiameter(plateDiameter),
          portDiameter(portDiameter),
          hydraulicDiameter(hydraulicDiameter),
          plateType(plateType),
          density(density),
          liquidLaw(plate, passes, viscosity, density) {
        try {
            gas = Num(kind) == 1;
            area = Checked((Pi / 4.0) * Square(Num(portDiameter)));
            rho = Num(density);
            usable = true;
        } catch (const RunTimeError&) {
            usable = false;
        }
    }

    static double Square(double x) { return Checked(x * x); }

    // Volume flow [m³/s] that a driving difference pushes through one channel.
    double ChannelVolumeFlow(double drivingPa) const {
        const double massFlow = gas ? GasChannelFlowFromDropFixed(size, plateDiameter, portDiameter,
                                                                  hydraulicDiameter, plateType, drivingPa, density)
                                    : liquidLaw.FlowFromDrop(drivingPa);
        return Div(massFlow, rho);
    }

    const ValueCell& size;
    const ValueCell& plateDiameter;
    const ValueCell& portDiameter;
    const ValueCell& hydraulicDiameter;
    const ValueCell& plateType;
    const ValueCell& density;
    PlateChannelFlowLaw liquidLaw;
    bool usable = false;
    bool gas = false;
    double area = 0.0;  // port cross-section [m²]
    double rho = 0.0;   // kg/m³
};

PortStepResult StepU(const StepContext& a, double q1, double q2, double p1, double p2) {
    if (!a.usable) return {};
    try {
        const double vIn = Div(q1, a.area), vOut = Div(q2, a.area);
        const double q = a.ChannelVolumeFlow(Checked(kUDrivingFactor * (p1 - p2)));
        const double q1After = Checked(q1 - q);
        const double vInAfter = Div(q1After, a.area);
        const double loss = kPortLossCoefficient * 0.5 * a.rho;
        const double p1After = Checked(p1 - loss * (StepContext::Square(vIn) - StepContext::Square(vInAfter)));
        // Compared with the inlet-port velocity before the step: with equal port flows the
        // outlet-port pressure keeps its start value.
        const double p2After = Checked(p2 + loss * (StepContext::Square(vOut) - StepContext::Square(vIn)));
        return {q1After, q1After, p1After, p2After, q};
    } catch (const RunTimeError&) {
        return {};
    }
}

PortStepResult StepZ(const StepContext& a, double q1, double q2, double p1, double p2) {
    if (!a.usable) return {};
    try {
        const double vIn = Div(q1, a.area), vOut = Div(q2, a.area);
        const double driving =
            Checked((p1 - p2) + 0.5 * a.rho * (StepContext::Square(vOut) - StepContext::Square(vIn)));
        const double q = a.ChannelVolumeFlow(driving);
        const double loss = kPortLossCoefficient * 0.5 * a.rho;
        const double q1After = Checked(q1 + q);
        const double vInAfter = Div(q1After, a.area);
        const double p1After = Checked(p1 + loss * (StepContext::Square(vInAfter) - StepContext::Square(vIn)));
        const double q2After = Checked(q2 - q);
        const double vOutAfter = Div(q2After, a.area);
        const double p2After = Checked(p2 + loss * (StepContext::Square(vOut) - StepContext::Square(vOutAfter)));
        return {q1After, q2After, p1After, p2After, q};
    } catch (const RunTimeError&) {
        return {};
    }
}

enum class Arrangement { U, Z, Split };

// Sum of the channel flows [m³/s] of a U march (also the split arrangement's) with the
// inlet-port pressure `trial` at the connection end plate.
double MarchU(const StepContext& a, double flow, std::int32_t steps, double trial) {
    double q1 = flow, q2 = flow, p1 = trial, p2 = 0.0, sum = 0.0;
    for (std::int32_t i = 1; i <= steps; ++i) {
        const PortStepResult r = StepU(a, q1, q2, p1, p2);
        q1 = r.inletFlow;
        q2 = r.inletFlow;
        p1 = r.inletPressure;
        p2 = r.outletPressure;
        sum += r.channelFlow;
    }
    return sum;
}

// Z march: the inlet port closed at this end, the outlet port carrying the whole flow to its
// connection here. Keeps the inlet-port pressure after the last step and the outlet-port
// pressure after the first step in the caller's variables.
double MarchZ(const StepContext& a, double flow, double portVelocity, std::int32_t steps, double trial,
              double& lastInletPressure, double& firstOutletPressure) {
    double q1 = kClosedPortFlow, q2 = flow, p1 = trial;
    double p2 = Checked(-0.5 * a.rho * StepContext::Square(portVelocity));
    double sum = 0.0;
    for (std::int32_t i = 1; i <= steps; ++i) {
        const PortStepResult r = StepZ(a, q1, q2, p1, p2);
        q1 = r.inletFlow;
        q2 = r.outletFlow;
        p1 = r.inletPressure;
        p2 = r.outletPressure;
        sum += r.channelFlow;
        if (i == steps) lastInletPressure = p1;
        if (i == 1) firstOutletPressure = p2;
    }
    return sum;
}

}  // namespace

ValueCell GasChannelWidth(const ValueCell& size) {
    const double code = Num(size);
    for (const GasWidthRow& row : kGasPlateDiameters) {
        if (code == row.size) return 0.2 * row.plateDiameterMm / 300;
    }
    return {};
}

double GasChannelFlowFromDropFixed(const ValueCell& size, const ValueCell& /*plateDiameter*/,
                                   const ValueCell& /*portDiameter*/, const ValueCell& hydraulicDiameter,
                                   const ValueCell& plateType, const ValueCell& dpPa,
                                   const ValueCell& density) {
    // Friction factor of the gas channel by plate pattern; other patterns have none.
    const double type = Num(plateType);
    double friction = 0.0;
    if (type == 1) friction = 12;
    if (type == 2) friction = 39;
    if (type == 3) friction = 6.5;
    const double width = Num(GasChannelWidth(size));
    const double channelArea = Num(hydraulicDiameter) * width / 2.0;
    const double rho = Num(density);
    const double velocity = Pow(Div(Num(dpPa), Checked(friction * width * rho)), 0.5);
    return Checked(velocity * channelArea * rho);
}

PortStepResult PortStep(PortStepKind step, const PlateData& plate, const ValueCell& kind, const ValueCell& size,
                        const ValueCell& passes, const ValueCell& plateDiameter, const ValueCell& portDiameter,
                        const ValueCell& hydraulicDiameter, const ValueCell& plateType, const ValueCell& inletFlow,
                        const ValueCell& outletFlow, const ValueCell& inletPressure,
                        const ValueCell& outletPressure, const ValueCell& viscosity, const ValueCell& density) {
    const StepContext a(plate, kind, size, passes, plateDiameter, portDiameter, hydraulicDiameter, plateType,
                        viscosity, density);
    try {
        const double q1 = Num(inletFlow), q2 = Num(outletFlow), p1 = Num(inletPressure), p2 = Num(outletPressure);
        return step == PortStepKind::U ? StepU(a, q1, q2, p1, p2) : StepZ(a, q1, q2, p1, p2);
    } catch (const RunTimeError&) {
        return {};
    }
}

double PortDistributionDrop(const PlateData& plate, const ValueCell& allowedKPa, const ValueCell& kind, const ValueCell& size,
                            const ValueCell& plateType, const ValueCell& plates, const ValueCell& passes,
                            const ValueCell& plateDiameter, const ValueCell& portDiameter,
                            const ValueCell& hydraulicDiameter, const ValueCell& endPlateArrangement,
                            const ValueCell& massFlow, const ValueCell& viscosity, const ValueCell& density) {
    double result = 0.0;  // the value held when a failure ends the calculation
    try {
        const double portArea = Checked((Pi / 4.0) * StepContext::Square(Num(portDiameter)));
        const double rho = Num(density);
        const double volumeFlow = Div(Num(massFlow), rho);
        const double portVelocity = Div(volumeFlow, portArea);
        const double channels = ChannelsPerPass(plates, passes, 1);

        // Plain drop of the channels with an even distribution; not formed for a gas.
        const double plainDrop =
            Num(kind) == 1 ? 0.0 : ChannelFrictionDrop(plate, size, massFlow, plates, passes, plateType, 1, viscosity, density);
        result = plainDrop;
        if (plainDrop > kEarlyReturnFactor * Num(allowedKPa)) return result;

        const StepContext a(plate, kind, size, passes, plateDiameter, portDiameter, hydraulicDiameter,
                            plateType, viscosity, density);
        const double end = Num(endPlateArrangement);
        const Arrangement arrangement = end == 1 ? Arrangement::U : end == 2 ? Arrangement::Z : Arrangement::Split;
        const double flowToDistribute = arrangement == Arrangement::Split ? volumeFlow / 2.0 : volumeFlow;
        const double upperStart = kUpperBoundFactor * plainDrop;
        double lower = arrangement == Arrangement::Z ? -1.0 * plainDrop : 0.0;
        double upper = upperStart;

        // Inlet-port pressure after the last step and outlet-port pressure after the first step
        // of the last Z march that had steps.
        double lastInletPressure = 0.0, firstOutletPressure = 0.0;
        const auto march = [&](double trial) {
            if (arrangement == Arrangement::Z) {
                return MarchZ(a, volumeFlow, portVelocity, ToInt32(channels), trial, lastInletPressure,
                              firstOutletPressure);
            }
            if (arrangement == Arrangement::U) return MarchU(a, flowToDistribute, ToInt32(channels), trial);
            // Split flow: half the flow over half the channels.
            return MarchU(a, flowToDistribute, ToInt32(std::floor(channels / 2.0 + 1.0)), trial);
        };

        // Bisection on the port pressure difference until the channel flows add up to the flow.
        double previous = kNoPreviousTrial;
        int counter = 0;
        double trial = (lower + upper) / 2.0;
        while (!(counter > kIterationCap || std::fabs(previous - trial) < kTolerance * trial)) {
            ++counter;
            if (counter == kIterationCap) {
                trial = upperStart;
                break;
            }
            const double sum = march(trial);
            if (sum < flowToDistribute) lower = trial;
            else upper = trial;
            previous = trial;
            trial = (lower + upper) / 2.0;
        }

        const double portDrop =
            arrangement == Arrangement::Z ? Checked(lastInletPressure - firstOutletPressure) : trial;
        if (portDrop > result) result = portDrop;

        // One port velocity head of the whole flow for every turn between passes.
        const double p = Num(passes);
        if (p > 1) result = Checked(result + (p - 1.0) * (0.5 * rho * StepContext::Square(portVelocity)));
        return result;
    } catch (const RunTimeError&) {
        return result;
    }
}

}  // namespace dravomant

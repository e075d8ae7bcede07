// Timings of the kernels that every design trial evaluates. Run with scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/numbers.h"
#include "state/run_state.h"
#include "thermal/channel_flow.h"
#include "thermal/port_distribution.h"

namespace {

using namespace dravomant;

// Water through a size-5 plate pack, one pass, plate type 1 (the friction coefficients of the run).
void SetUpSize5() {
    ResetRun();
    Run().PlateTurbulentFriction = 0.248;
    Run().PlateLaminarFriction = 6.2;
}

// The whole plate-side pressure drop with the port flow-distribution model, as a rating asks it.
void PortModelDrop(benchmark::State& state) {
    SetUpSize5();
    const double plates = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PortDistributionDrop(dravomant::Run(), MissingValue, 2, 5, 1, plates, 1, 0.556, 0.105, 0.0042, 1,
                                                      20.0, 0.001, 1000));
    }
}
BENCHMARK(PortModelDrop)->Arg(50)->Arg(300);

// The plain channel friction drop that the port model starts from: the reference for the ratio.
void PlainChannelDrop(benchmark::State& state) {
    SetUpSize5();
    const double plates = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChannelFrictionDrop(dravomant::Run(), 5, 20.0, plates, 1, 1, 1, 0.001, 1000));
    }
}
BENCHMARK(PlainChannelDrop)->Arg(300);

// Reference for the port model's cost: the same channel-by-channel recurrence of a U march
// (149 channels, 12 marches as the search for 300 plates of this water case needs), with a
// hardware square root standing in for the fractional power of the channel law. Every step
// depends on the inlet-port pressure the step before left, so the march is a chain of
// dependent divisions and roots that no ordering of the arithmetic shortens; the ratio
// PortModelDrop/300 : PortMarchFloor is the share of the power laws.
void PortMarchFloor(benchmark::State& state) {
    const double area = 3.141592654 / 4.0 * 0.105 * 0.105, rho = 1000.0, flow = 0.02, resistance = 8.0e5;
    double trial = 6800.0;
    for (auto _ : state) {
        double sum = 0.0;
        for (int march = 0; march < 12; ++march) {
            double q1 = flow, p1 = trial + march;
            for (int channel = 0; channel < 149; ++channel) {
                const double vIn = q1 / area;
                const double q = std::sqrt(1.2 * p1 / resistance) / rho;
                const double q1After = q1 - q;
                const double vInAfter = q1After / area;
                p1 -= 0.75 * rho * (vIn * vIn - vInAfter * vInAfter);
                q1 = q1After;
                sum += q;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PortMarchFloor);

}  // namespace

BENCHMARK_MAIN();

// Timings of the kernels that every design trial evaluates. Run with scripts/bench.sh.
#include <benchmark/benchmark.h>

#include "run/numbers.h"
#include "run/run_state.h"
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
        benchmark::DoNotOptimize(PortDistributionDrop(MissingValue, 2, 5, 1, plates, 1, 0.556, 0.105, 0.0042, 1,
                                                      20.0, 0.001, 1000));
    }
}
BENCHMARK(PortModelDrop)->Arg(50)->Arg(300);

// The plain channel friction drop that the port model starts from: the reference for the ratio.
void PlainChannelDrop(benchmark::State& state) {
    SetUpSize5();
    const double plates = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChannelFrictionDrop(5, 20.0, plates, 1, 1, 1, 0.001, 1000));
    }
}
BENCHMARK(PlainChannelDrop)->Arg(300);

}  // namespace

BENCHMARK_MAIN();

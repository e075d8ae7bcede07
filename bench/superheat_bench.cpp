// Cost of one superheated-vapour property look-up through the entry the condenser calls: a
// locate on the medium's grid and a bilinear read of constant tables (the enthalpy locates twice).
#include <benchmark/benchmark.h>

#include "properties/refrigerants/superheated_vapour.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

void BM_SuperheatVapourProperty(benchmark::State& state) {
    ResetRun();
    const ValueCell medium = ValueCell::Int16(static_cast<std::int16_t>(state.range(0)));
    const ValueCell kind = ValueCell::Int16(static_cast<std::int16_t>(state.range(1)));
    double inlet = 45.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SuperheatVapourProperty(inlet, 30.0, 30.0, medium, kind));
        inlet = inlet > 120.0 ? 45.0 : inlet + 1.3;
    }
}
// R134a and isobutane; density, viscosity (an exponential) and enthalpy (two locates).
BENCHMARK(BM_SuperheatVapourProperty)->Args({3, 2})->Args({3, 1})->Args({3, 5})->Args({23, 4});

}  // namespace
}  // namespace dravomant

BENCHMARK_MAIN();

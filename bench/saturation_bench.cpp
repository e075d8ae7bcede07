// Cost of one saturated-property look-up: the automatic selections ask thousands of them.
#include <benchmark/benchmark.h>

#include "base/interpolation.h"
#include "properties/medium.h"
#include "properties/refrigerants/extended_saturation.h"

namespace dravomant {
namespace {

// The temperature walks from -20 in steps of 0.37 and starts again once past 40, so the timing
// spreads over about 160 points of the range rather than repeating one. The medium number is the
// benchmark argument: 2, 12 or 22.
void BM_SaturatedLiquidDensity(benchmark::State& state) {
    const ValueCell medium = ValueCell::Int16(static_cast<std::int16_t>(state.range(0)));
    double t = -20.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaturatedLiquidDensity(t, medium));
        t = t > 40.0 ? -20.0 : t + 0.37;
    }
}
BENCHMARK(BM_SaturatedLiquidDensity)->Arg(2)->Arg(12)->Arg(22);

void BM_SaturationPressure(benchmark::State& state) {
    const ValueCell medium = ValueCell::Int16(3);
    double t = -40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaturationPressure(t, medium));
        // The sweep runs from -40 in steps of 0.53 and starts again once past 50. The medium stays
        // fixed at 3.
        t = t > 50.0 ? -40.0 : t + 0.53;
    }
}
BENCHMARK(BM_SaturationPressure);

void BM_SaturationTemperature(benchmark::State& state) {
    const ValueCell medium = ValueCell::Int16(6);
    double p = 1e5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaturationTemperature(p, medium));
        // The pressure grows by 7 % per iteration and starts again at 1e5 once past 2e6. Since
        // 1.07^45 is about 21, each cycle takes about 45 look-ups spread evenly over the logarithm
        // of the pressure.
        p = p > 2e6 ? 1e5 : p * 1.07;
    }
}
BENCHMARK(BM_SaturationTemperature);

// One look-up in the extended tables: builds the fluid's table and interpolates in it.
// Expected well under a microsecond.
void BM_ExtendedSaturationProperty(benchmark::State& state) {
    const ValueCell fluid = static_cast<double>(state.range(0));
    const ValueCell selector = 5;
    double t = -40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExtendedSaturationProperty(fluid, selector, t));
        t = t > 40.0 ? -40.0 : t + 0.61;
    }
}
BENCHMARK(BM_ExtendedSaturationProperty)->Arg(36)->Arg(63);

void BM_Interpolate2D(benchmark::State& state) {
    // Only rows 1..16 and columns 1..8 are filled. Column 1 holds the row axis (values 1..16) and
    // row 1 holds the column axis (values 1..8), so each axis value equals its index.
    std::array<std::array<ValueCell, 11>, 21> table{};
    for (int i = 1; i <= 16; ++i) table[i][1] = i;
    for (int j = 1; j <= 8; ++j) table[1][j] = j;
    for (int i = 2; i <= 16; ++i) {
        // The inner cells form the plane 0.1·i + 0.01·j. Any bilinear reading among inner cells is
        // therefore 0.1·x + 0.045 at y = 4.5, for example 0.245 at x = 2.
        for (int j = 2; j <= 8; ++j) table[i][j] = 0.1 * i + 0.01 * j;
    }
    double x = 2.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Interpolate2D(table, x, 4.5, 16, 8));
        // x steps by 0.7 over 2..15.7 and stays inside the row axis, which ends at 16.
        x = x > 15.0 ? 2.0 : x + 0.7;
    }
}
BENCHMARK(BM_Interpolate2D);

}  // namespace
}  // namespace dravomant

BENCHMARK_MAIN();

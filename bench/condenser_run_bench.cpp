// Timings of whole condenser runs in process, from reading "TransIN.xml" to writing
// "TransOUT.xml": the example condenser design, and the same duty selected automatically over
// every size, pass count and plate pattern. Run with scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <string>

#include "whole_run.h"

namespace {

using namespace dravomant::bench;

const bool kRegistered = [] {
    const std::string design = ReadText(kExamples / "condenser-design" / "TransIN.xml");
    benchmark::RegisterBenchmark("CondenserRun/design", WholeRun, "condenser-design", design)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CondenserRun/selection", WholeRun, "condenser-selection",
                                 Replace(design, "<Operation>0<", "<Operation>1<"))
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

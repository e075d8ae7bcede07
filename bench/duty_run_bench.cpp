// Timings of whole runs in process: one run of each example transfer folder, from reading
// "TransIN.xml" to writing "TransOUT.xml", plus the liquid/liquid example as an automatic
// selection (Operation 1) and as a rating (Operation 2). Run with scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <string>

#include "whole_run.h"

namespace {

using namespace dravomant::bench;

const bool kRegistered = [] {
    const std::string liquid = ReadText(kExamples / "liquid-liquid-design" / "TransIN.xml");
    benchmark::RegisterBenchmark("WholeRun/liquid-liquid-design", WholeRun, "liquid-design", liquid)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WholeRun/liquid-liquid-selection", WholeRun, "liquid-selection",
                                 Replace(liquid, "<Operation>0<", "<Operation>1<"))
        ->Unit(benchmark::kMicrosecond);
    const std::string rating = Replace(
        Replace(Replace(Replace(liquid, "<Operation>0<", "<Operation>2<"), "<Capacity_kw>250</Capacity_kw>",
                        "<Capacity_kw>250</Capacity_kw>\n<Number_of_plates>36</Number_of_plates>"),
                "<Outlet_Temp_C>60</Outlet_Temp_C>", "<Flow_Rate_kg_s>3</Flow_Rate_kg_s>"),
        "<Outlet_Temp_C>40</Outlet_Temp_C>", "<Flow_Rate_kg_s>3</Flow_Rate_kg_s>");
    benchmark::RegisterBenchmark("WholeRun/liquid-liquid-rating", WholeRun, "liquid-rating", rating)
        ->Unit(benchmark::kMicrosecond);
    for (const char* example : {"condenser-design", "evaporator-design", "liquid-gas-design"}) {
        benchmark::RegisterBenchmark((std::string("WholeRun/") + example).c_str(), WholeRun, example,
                                     ReadText(kExamples / example / "TransIN.xml"))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

// Timings of whole runs in process: one run of each example transfer folder, from reading
// "TransIN.xml" to writing "TransOUT.xml", plus the liquid/liquid example as an automatic
// selection (Operation 1) and as a rating (Operation 2). Run with scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "run/run_driver.h"
#include "run/run_state.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(__FILE__).parent_path().parent_path() / "examples";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A scratch transfer folder holding the input, with an empty settings store of its own.
fs::path PrepareFolder(const std::string& name, const std::string& input) {
    const fs::path root = fs::temp_directory_path() / ("dravomant_bench_" + name);
    fs::create_directories(root / "registry");
    std::ofstream(root / "TransIN.xml", std::ios::binary) << input;
    setenv("DRAVOMANT_REGISTRY_DIR", (root / "registry").c_str(), 1);
    return root;
}

void WholeRun(benchmark::State& state, const std::string& name, const std::string& input) {
    const fs::path folder = PrepareFolder(name, input);
    const std::string commandLine = folder.string() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        dravomant::ResetRun();  // a fresh process
        state.ResumeTiming();
        benchmark::DoNotOptimize(dravomant::FormLoad(commandLine, folder.string()));
    }
    fs::remove_all(folder);
}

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

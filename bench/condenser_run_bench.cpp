// Timings of whole condenser runs in process, from reading "TransIN.xml" to writing
// "TransOUT.xml": the example condenser design, and the same duty selected automatically over
// every size, pass count and plate pattern. Run with scripts/bench.sh.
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

const fs::path kExample = fs::path(__FILE__).parent_path().parent_path() / "examples" / "condenser-design";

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

void CondenserRun(benchmark::State& state, const std::string& name, const std::string& input) {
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
    const std::string design = ReadText(kExample / "TransIN.xml");
    benchmark::RegisterBenchmark("CondenserRun/design", CondenserRun, "condenser-design", design)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CondenserRun/selection", CondenserRun, "condenser-selection",
                                 Replace(design, "<Operation>0<", "<Operation>1<"))
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

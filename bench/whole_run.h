// What the whole-run benchmarks share: an example input read as text, a text replacement that
// varies it, and the timed run of one input on a scratch transfer folder, from reading
// "TransIN.xml" to writing "TransOUT.xml", each run in a freshly reset run state.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "run/run_driver.h"
#include "state/run_state.h"

namespace dravomant::bench {

namespace fs = std::filesystem;

// The examples folder of the source tree.
inline const fs::path kExamples = fs::path(__FILE__).parent_path().parent_path() / "examples";

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with the first occurrence of `from` replaced by `to`.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A scratch transfer folder "dravomant_bench_<name>" holding the input, with an empty settings
// store of its own.
inline fs::path PrepareFolder(const std::string& name, const std::string& input) {
    const fs::path root = fs::temp_directory_path() / ("dravomant_bench_" + name);
    fs::create_directories(root / "registry");
    std::ofstream(root / "TransIN.xml", std::ios::binary) << input;
    setenv("DRAVOMANT_REGISTRY_DIR", (root / "registry").c_str(), 1);
    return root;
}

// Times whole runs of the input; `name` names the scratch folder.
inline void WholeRun(benchmark::State& state, const std::string& name, const std::string& input) {
    const fs::path folder = PrepareFolder(name, input);
    const std::string commandLine = folder.string() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        ResetRun();  // a fresh process
        state.ResumeTiming();
        benchmark::DoNotOptimize(FormLoad(commandLine, folder.string()));
    }
    fs::remove_all(folder);
}

}  // namespace dravomant::bench

// The generators write the same data on every machine, and their checks still fail on a real
// change. The fits are solved exactly (tools/common/least_squares.py), so the linear-algebra
// kernels that OpenBLAS picks for the processor (OPENBLAS_CORETYPE) and its thread count
// cannot move a coefficient: each generator's --check passes under every kernel family the
// processor can run. A coefficient changed so that it moves its property at the printed digit
// fails the check. Runs only where Python has the pinned reference libraries.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/python_tool.h"

namespace dravomant::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The flags of the first processor in /proc/cpuinfo, each with a blank either side; "" where
// there is none (not Linux, or a processor that lists no flags).
std::string ProcessorFlags() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("flags", 0) == 0) return " " + line.substr(line.find(':') + 1) + " ";
    }
    return "";
}

struct Generator {
    const char* module;
    const char* imports;
};

constexpr Generator kGenerators[] = {
    {"tools.saturation", "CoolProp"},
    {"tools.superheat", "CoolProp"},
    {"tools.extended", "CoolProp, thermo"},
    {"tools.loaders", "CoolProp, thermo, chemicals"},
    {"tools.process_fluids", "CoolProp, thermo, chemicals"},
    {"tools.library", "CoolProp, thermo"},
};

struct Kernels {
    const char* name;
    const char* environment;
    std::vector<const char*> flags;  // what the processor must offer to run them
};

const Kernels kKernels[] = {
    {"Prescott", "OPENBLAS_CORETYPE=Prescott", {"sse2", "pni"}},
    {"Nehalem", "OPENBLAS_CORETYPE=Nehalem", {"sse4_2"}},
    {"Haswell", "OPENBLAS_CORETYPE=Haswell", {"avx2", "fma"}},
    {"SkylakeX", "OPENBLAS_CORETYPE=SkylakeX", {"avx512f", "avx512cd", "avx512bw", "avx512dq", "avx512vl"}},
    {"OneThread", "OPENBLAS_NUM_THREADS=1", {}},
};

struct KernelCase {
    Generator generator;
    Kernels kernels;
};

void PrintTo(const KernelCase& c, std::ostream* os) { *os << c.generator.module << " under " << c.kernels.environment; }

std::vector<KernelCase> KernelCases() {
    std::vector<KernelCase> cases;
    for (const auto& generator : kGenerators) {
        for (const auto& kernels : kKernels) cases.push_back({generator, kernels});
    }
    return cases;
}

class GeneratorUnderKernels : public ::testing::TestWithParam<KernelCase> {};

TEST_P(GeneratorUnderKernels, CheckPasses) {
    const KernelCase& c = GetParam();
    const std::string flags = ProcessorFlags();
    for (const char* flag : c.kernels.flags) {
        if (flags.find(" " + std::string(flag) + " ") == std::string::npos) {
            GTEST_SKIP() << "this processor cannot run OpenBLAS's " << c.kernels.name << " kernels (no " << flag << ")";
        }
    }
    ExpectGeneratorPasses(c.generator.module, "--check", c.generator.imports, c.kernels.environment);
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratorUnderKernels, ::testing::ValuesIn(KernelCases()),
                         [](const ::testing::TestParamInfo<KernelCase>& info) {
                             std::string module = info.param.generator.module;
                             return module.substr(module.find('.') + 1) + "_" + info.param.kernels.name;
                         });

// A stored data file with one coefficient changed, which its generator's check must refuse.
struct ChangedCoefficient {
    const char* shows;
    Generator generator;
    const char* file;  // under the repository root
    const char* stored;
    const char* changed;
};

void PrintTo(const ChangedCoefficient& c, std::ostream* os) { *os << "\"" << c.shows << "\""; }

const ChangedCoefficient kChangedCoefficients[] = {
    {"a liquid viscosity coefficient one unit off in its seventh digit", {"tools.library", "CoolProp, thermo"},
     "src/properties/data/library_liquids_data.cpp", "{-3.865245, 0.59161, 0.0, 0.0}",
     "{-3.865246, 0.59161, 0.0, 0.0}"},
    {"a gas conductivity term written as 0 given a value that moves the seventh digit",
     {"tools.library", "CoolProp, thermo"}, "src/properties/data/library_gases_data.cpp", "{66.085, -479.0, 1011.24, 0.0}",
     "{66.085, -479.0, 1011.24, 0.001}"},
    {"a process-fluid liquid heat capacity one unit off in its ninth digit",
     {"tools.process_fluids", "CoolProp, thermo, chemicals"}, "src/properties/data/process_fluid_data.cpp",
     "4.18741165, 2074.54935}", "4.18741165, 2074.54936}"},
};

class ChangedCoefficientCheck : public ::testing::TestWithParam<ChangedCoefficient> {};

TEST_P(ChangedCoefficientCheck, FailsTheGeneratorsCheck) {
    const ChangedCoefficient& c = GetParam();
    if (const std::string missing = MissingPythonModules(c.generator.imports); !missing.empty()) GTEST_SKIP() << missing;
    const fs::path source = DRAVOMANT_SOURCE_DIR;
    char folder[] = "/tmp/dravomant-changed-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path copy = folder;
    // The generator and the files it compares: the tools package and the generated data.
    fs::copy(source / "tools", copy / "tools", fs::copy_options::recursive);
    fs::create_directories(copy / "src" / "properties");
    fs::copy(source / "src" / "properties" / "data", copy / "src" / "properties" / "data", fs::copy_options::recursive);
    std::string text = ReadText(copy / c.file);
    const auto at = text.find(c.stored);
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.stored;
    text.replace(at, std::string(c.stored).size(), c.changed);
    std::ofstream(copy / c.file, std::ios::binary) << text;

    const std::string command = "cd '" + copy.string() + "' && " + Python() + " -m " + c.generator.module +
                                " --check > '" + (copy / "log").string() + "' 2>&1";
    const int code = ExitCode(command);
    const std::string log = ReadText(copy / "log");
    fs::remove_all(copy);
    if (code == 3) GTEST_SKIP() << kGeneratorCheckSkipped << "a reference library is not the pinned version";
    EXPECT_EQ(code, 1) << log;
    EXPECT_NE(log.find(fs::path(c.file).filename().string()), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Data, ChangedCoefficientCheck, ::testing::ValuesIn(kChangedCoefficients),
                         [](const ::testing::TestParamInfo<ChangedCoefficient>& info) {
                             std::string name = info.param.shows;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// The exact least squares the generators fit with: a table of cases in Python
// (least_squares_cases.py), needing no reference library.
TEST(ExactLeastSquaresTest, KeepsItsCases) {
    if (const std::string missing = MissingPythonModules("fractions"); !missing.empty()) GTEST_SKIP() << missing;
    const std::string command = "cd '" DRAVOMANT_SOURCE_DIR "' && " + Python() +
                                " tests/properties/data/least_squares_cases.py 2>&1";
    EXPECT_EQ(ExitCode(command), 0);
}

}  // namespace
}  // namespace dravomant::testing

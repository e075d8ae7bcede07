// Running the Python generators under tools/ from a test: the interpreter (DRAVOMANT_PYTHON, or
// python3 when unset or empty) and the exit code of a shell command. The program itself never
// needs Python.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace dravomant::testing {

inline std::string Python() {
    const char* configured = std::getenv("DRAVOMANT_PYTHON");
    return configured != nullptr && *configured != '\0' ? configured : "python3";
}

// The exit code of the command, -1 when it could not be run or did not exit.
inline int ExitCode(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The command that runs a generator of the tools package from the repository root, e.g.
// PythonModule("tools.saturation", "--check").
inline std::string PythonModule(const std::string& module, const std::string& arguments) {
    return "cd '" DRAVOMANT_SOURCE_DIR "' && " + Python() + " -m " + module + " " + arguments;
}

// The line a skipped generator check prints before its reason; scripts/test.sh counts these
// lines and says at its end how many checks were skipped and how to run them.
inline constexpr const char* kGeneratorCheckSkipped = "generator check skipped: ";

// Runs `python -m <module> <option>` (a generator's --check or --verify) and expects it to pass.
// Skips where Python lacks one of `imports` (a comma-separated list such as "CoolProp, thermo")
// or the generator answers 3 (a reference library is not the pinned version).
inline void ExpectGeneratorPasses(const std::string& module, const std::string& option, const std::string& imports) {
    if (ExitCode(Python() + " -c \"import " + imports + "\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << kGeneratorCheckSkipped << Python() << " cannot import " << imports;
    }
    const int code = ExitCode(PythonModule(module, option));
    if (code == 3) GTEST_SKIP() << kGeneratorCheckSkipped << "a reference library is not the pinned version";
    EXPECT_EQ(code, 0) << "python -m " << module << " " << option << " failed; regenerate with python -m " << module;
}

}  // namespace dravomant::testing

// Running the Python generators under tools/ from a test: the interpreter (DRAVOMANT_PYTHON, or
// python3 when unset or empty) and the exit code of a shell command. The program itself never
// needs Python.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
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
// PythonModule("tools.saturation", "--check"); `environment` (such as "OPENBLAS_CORETYPE=Haswell")
// is set for that command only.
inline std::string PythonModule(const std::string& module, const std::string& arguments,
                                const std::string& environment = "") {
    const std::string prefix = environment.empty() ? "" : "env " + environment + " ";
    return "cd '" DRAVOMANT_SOURCE_DIR "' && " + prefix + Python() + " -m " + module + " " + arguments;
}

// The line a skipped generator check prints before its reason; scripts/test.sh counts these
// lines and says at its end how many checks were skipped and how to run them.
inline constexpr const char* kGeneratorCheckSkipped = "generator check skipped: ";

// Whether `python` imports `module` (a name such as "CoolProp"), or every module of a
// comma-separated list such as "CoolProp, thermo".
inline bool Imports(const std::string& python, const std::string& modules) {
    return ExitCode(python + " -c \"import " + modules + "\" >/dev/null 2>&1") == 0;
}

// Why a generator check cannot run here: where `python` (the configured interpreter unless given)
// lacks some of `imports` (a comma-separated list such as "CoolProp, thermo"), the skip message
// naming those it cannot import, in the list's order, so that the reader installs what is
// missing and not what is there; else "".
inline std::string MissingPythonModules(const std::string& imports, const std::string& python = Python()) {
    if (Imports(python, imports)) return "";  // one interpreter start where nothing is missing
    std::string missing;
    std::istringstream list(imports);
    for (std::string module; std::getline(list, module, ',');) {
        module.erase(0, module.find_first_not_of(' '));
        module.erase(module.find_last_not_of(' ') + 1);
        if (!module.empty() && !Imports(python, module)) missing += (missing.empty() ? "" : ", ") + module;
    }
    // A list whose modules each import but not together (a clash between them) names them all.
    if (missing.empty()) missing = imports;
    return std::string(kGeneratorCheckSkipped) + python + " cannot import " + missing;
}

// Runs `python -m <module> <option>` (a generator's --check or --verify), with `environment` set
// for it, and expects it to pass. Skips where Python lacks one of `imports` or the generator
// answers 3 (a reference library is not the pinned version).
inline void ExpectGeneratorPasses(const std::string& module, const std::string& option, const std::string& imports,
                                  const std::string& environment = "") {
    if (const std::string missing = MissingPythonModules(imports); !missing.empty()) GTEST_SKIP() << missing;
    const int code = ExitCode(PythonModule(module, option, environment));
    if (code == 3) GTEST_SKIP() << kGeneratorCheckSkipped << "a reference library is not the pinned version";
    EXPECT_EQ(code, 0) << (environment.empty() ? "" : environment + " ") << "python -m " << module << " " << option
                       << " failed; regenerate with python -m " << module;
}

}  // namespace dravomant::testing

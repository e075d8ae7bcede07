// A generator check that Python cannot run says which of its reference libraries to install: the
// skip message names the modules the interpreter cannot import, and none that it can. Run with
// the interpreter at hand (DRAVOMANT_PYTHON, python3 by default) on modules of its standard
// library, which every Python imports, and names no Python holds.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "support/python_tool.h"

namespace dravomant::testing {
namespace {

namespace fs = std::filesystem;

struct SkipCase {
    const char* shows;
    const char* imports;  // the list a generator check needs
    const char* named;    // the modules its skip message names; "" where it does not skip
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << "\"" << c.shows << "\""; }

const SkipCase kSkipCases[] = {
    {"a list that imports whole skips nothing", "json, fractions", ""},
    {"one module alone that imports skips nothing", "json", ""},
    {"the one missing beside one that imports is named alone", "json, dravomant_absent_thermo",
     "dravomant_absent_thermo"},
    {"a missing module first in the list is named alone", "dravomant_absent_coolprop, json",
     "dravomant_absent_coolprop"},
    {"the missing of three are named in the list's order, the one between them left out",
     "dravomant_absent_coolprop, fractions, dravomant_absent_thermo",
     "dravomant_absent_coolprop, dravomant_absent_thermo"},
    {"every module of a list that all miss is named", "dravomant_absent_coolprop, dravomant_absent_thermo",
     "dravomant_absent_coolprop, dravomant_absent_thermo"},
    {"a single missing module is named", "dravomant_absent_coolprop", "dravomant_absent_coolprop"},
    {"a list written without blanks is named with them", "json,dravomant_absent_thermo,dravomant_absent_chemicals",
     "dravomant_absent_thermo, dravomant_absent_chemicals"},
};

class SkippedGeneratorCheck : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkippedGeneratorCheck, NamesOnlyTheModulesPythonCannotImport) {
    const SkipCase& c = GetParam();
    if (!Imports(Python(), "json, fractions")) GTEST_SKIP() << Python() << " does not run here";
    const std::string expected =
        *c.named == '\0' ? "" : std::string(kGeneratorCheckSkipped) + Python() + " cannot import " + c.named;
    EXPECT_EQ(MissingPythonModules(c.imports), expected);
}

INSTANTIATE_TEST_SUITE_P(Modules, SkippedGeneratorCheck, ::testing::ValuesIn(kSkipCases),
                         [](const ::testing::TestParamInfo<SkipCase>& info) {
                             std::string name = info.param.shows;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// Two modules that each import alone but not together (the second refuses to load after the
// first): no single one is missing, and the message names the list the check needs, never none.
TEST(SkippedGeneratorCheckClash, ModulesThatImportOnlyAloneAreAllNamed) {
    if (!Imports(Python(), "json")) GTEST_SKIP() << Python() << " does not run here";
    char folder[] = "/tmp/dravomant-clash-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path modules = folder;
    std::ofstream(modules / "dravomant_first.py") << "";
    std::ofstream(modules / "dravomant_second.py")
        << "import sys\nif 'dravomant_first' in sys.modules:\n    raise ImportError('clash')\n";
    const std::string python = "env PYTHONPATH='" + modules.string() + "' " + Python();
    const std::string message = MissingPythonModules("dravomant_first, dravomant_second", python);
    fs::remove_all(modules);
    EXPECT_EQ(message, std::string(kGeneratorCheckSkipped) + python + " cannot import dravomant_first, dravomant_second");
}

}  // namespace
}  // namespace dravomant::testing

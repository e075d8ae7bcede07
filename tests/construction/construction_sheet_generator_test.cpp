// The stored construction sheets are the output of their generator: builds
// tools/construction/generate_sheets.cpp with the C++ compiler on the path, runs it on the
// catalogue and compares what it writes with src/construction/data/construction_sheet_data.{h,cpp}
// byte for byte. Skips cleanly where no compiler is on the path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/python_tool.h"

namespace dravomant {
namespace {

using testing::ExitCode;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ConstructionSheetGeneratorTest, StoredSheetsAreTheGeneratorsOutput) {
    if (ExitCode("command -v c++ >/dev/null 2>&1") != 0) GTEST_SKIP() << "no C++ compiler on the path";
    char folder[] = "/tmp/dravomant-sheets-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string out = folder;
    const std::string source = DRAVOMANT_SOURCE_DIR;
    const std::string command = "cd '" + source + "' && c++ -std=c++20 -O2 -I src -I tools/construction " +
                                "tools/construction/generate_sheets.cpp -o '" + out + "/generate_sheets' && '" + out +
                                "/generate_sheets' tools/construction/sheet_catalogue.txt '" + out + "' > '" + out +
                                "/log' 2>&1";
    ASSERT_EQ(ExitCode(command), 0) << ReadFile(out + "/log");
    for (const char* name : {"construction_sheet_data.h", "construction_sheet_data.cpp"}) {
        const std::string stored = ReadFile(source + "/src/construction/data/" + name);
        ASSERT_FALSE(stored.empty()) << name;
        EXPECT_TRUE(stored == ReadFile(out + "/" + name)) << name << " differs from the generator's output";
    }
    ExitCode("rm -rf '" + out + "'");
}

}  // namespace
}  // namespace dravomant

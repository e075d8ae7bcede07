// Every stored transfer folder under tests/e2e/golden/ runs through the real executable and must
// give its stored "TransOUT.xml" byte for byte: the examples, each with the automatic selection
// and a rating, and the larger selections and designs whose cost is benchmarked. A change of the
// code's structure or speed leaves every digit of these answers as it was.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_folder.h"

namespace dravomant::testing {
namespace {

fs::path GoldenRoot() { return fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden"; }

std::vector<std::string> GoldenCases() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(GoldenRoot())) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GoldenOutputsTest, EveryStoredFolderGivesItsStoredAnswerByteForByte) {
    const auto names = GoldenCases();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        TransferFolder t;
        t.WriteInput(TransferFolder::ReadFile(GoldenRoot() / name / "TransIN.xml"));
        ASSERT_EQ(t.Run(), 0) << name;
        EXPECT_EQ(t.Output(), TransferFolder::ReadFile(GoldenRoot() / name / "expected-TransOUT.xml")) << name;
    }
}

}  // namespace
}  // namespace dravomant::testing

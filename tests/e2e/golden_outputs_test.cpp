// Every stored transfer folder under tests/e2e/golden/ and every example under examples/ runs
// through the real executable and must give its stored "TransOUT.xml" byte for byte: the
// examples, each with the automatic selection and a rating, and the larger selections and designs
// whose cost is benchmarked. A change of the code's structure or speed leaves every digit of these
// answers as it was, and an example's stored answer is the one a user running it sees.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_folder.h"

namespace dravomant::testing {
namespace {

fs::path GoldenRoot() { return fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "e2e" / "golden"; }
fs::path ExamplesRoot() { return fs::path(DRAVOMANT_SOURCE_DIR) / "examples"; }

// The transfer folders below `root` that hold an input, in name order.
std::vector<fs::path> StoredFolders(const fs::path& root) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.is_directory() && fs::exists(entry.path() / "TransIN.xml")) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

void ExpectStoredAnswers(const fs::path& root) {
    const auto folders = StoredFolders(root);
    ASSERT_FALSE(folders.empty()) << root;
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        ASSERT_TRUE(fs::exists(folder / "expected-TransOUT.xml")) << name << " holds no stored answer";
        TransferFolder t;
        t.WriteInput(TransferFolder::ReadFile(folder / "TransIN.xml"));
        ASSERT_EQ(t.Run(), 0) << name;
        EXPECT_EQ(t.Output(), TransferFolder::ReadFile(folder / "expected-TransOUT.xml")) << name;
    }
}

TEST(GoldenOutputsTest, EveryStoredFolderGivesItsStoredAnswerByteForByte) { ExpectStoredAnswers(GoldenRoot()); }

// Each example folder keeps the answer beside its input that the README and examples/README.md
// promise a user who runs it.
TEST(GoldenOutputsTest, EveryExampleGivesTheAnswerStoredBesideIt) { ExpectStoredAnswers(ExamplesRoot()); }

}  // namespace
}  // namespace dravomant::testing

// Inputs the fuzzer once found to crash, hang or corrupt a run, run again through the program:
// each must end with a well-formed "TransOUT.xml" and leave its input unchanged.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/transfer_folder.h"

namespace dravomant::testing {
namespace {

TEST(FuzzRegressions, EveryKeptInputEndsInAWellFormedAnswer) {
    const fs::path folder = fs::path(DRAVOMANT_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        TransferFolder t;
        const std::string input = TransferFolder::ReadFile(entry.path());
        t.WriteInput(input);
        ASSERT_EQ(t.Run(), 0) << entry.path();
        const std::string out = t.Output();
        EXPECT_EQ(out.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<kolvenar_output>\r\n", 0), 0u)
            << entry.path();
        const std::string closing = "</kolvenar_output>\r\n";
        ASSERT_GE(out.size(), closing.size());
        EXPECT_EQ(out.substr(out.size() - closing.size()), closing) << entry.path();
        EXPECT_EQ(TransferFolder::ReadFile(t.input()), input) << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace dravomant::testing

#include "run/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "run/run_state.h"

namespace dravomant {
namespace {

namespace fs = std::filesystem;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRun();
        dir_ = fs::temp_directory_path() / ("dravomant_registry_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("DRAVOMANT_REGISTRY_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DRAVOMANT_REGISTRY_DIR");
        unsetenv("DRAVOMANT_MANAGEMENT_SERVICE");
        fs::remove_all(dir_);
    }
    void WriteUser(const std::string& text) { std::ofstream(dir_ / "user.ini") << text; }
    std::string ReadUser() {
        std::ifstream in(dir_ / "user.ini");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

TEST_F(RegistryTest, ValuesAreMatchedWithoutRegardToCase) {
    std::ofstream(dir_ / "machine.ini") << "[software\\halvik refrigeration\\SELVARION]\ntransfer=/srv/t/\n";
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Transfer"), "/srv/t/");
    EXPECT_EQ(ReadTransferFolderSetting().AsText(), "/srv/t/");
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Other"), "");
    EXPECT_EQ(GetRegistryValue(RegistryRoot::CurrentUser, kHostKey, "Transfer"), "");
}

TEST_F(RegistryTest, ValuesLongerThan1023CharactersReadAsEmpty) {
    std::ofstream(dir_ / "machine.ini") << "[" << kHostKey << "]\nTransfer=" << std::string(1023, 'a') << "\n"
                                        << "Long=" << std::string(1024, 'a') << "\n";
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Transfer").size(), 1023u);
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Long"), "");
}

TEST_F(RegistryTest, TheClosedGateSkipsTheRead) {
    std::ofstream(dir_ / "machine.ini") << "[" << kHostKey << "]\nTransfer=/srv/t/\n";
    setenv("DRAVOMANT_MANAGEMENT_SERVICE", "off", 1);
    EXPECT_TRUE(ReadTransferFolderSetting().IsEmpty());
}

TEST_F(RegistryTest, DecimalSeparatorIsKeptAndWrittenBackOnlyWhenCommaOrSemicolon) {
    struct Case {
        const char* stored;
        bool writtenBack;
    };
    for (const Case& c : {Case{",", true}, Case{";", true}, Case{".", false}, Case{nullptr, false}}) {
        ResetRun();
        WriteUser(c.stored ? std::string("[Control Panel\\International]\nsDecimal=") + c.stored + "\n"
                           : std::string("[Control Panel\\International]\n"));
        PreserveDecimalSeparator(1);
        EXPECT_EQ(dravomant::Run().SavedDecimalSeparator, c.stored ? c.stored : "");
        // Something else changes the setting during the run; the kept value is put back.
        WriteUser("[Control Panel\\International]\nsDecimal=X\n");
        PreserveDecimalSeparator(3);
        const bool restored = ReadUser().find(std::string("sDecimal=") + (c.stored ? c.stored : "?")) != std::string::npos;
        EXPECT_EQ(restored, c.writtenBack) << (c.stored ? c.stored : "missing");
    }
}

TEST_F(RegistryTest, SetCreatesAMissingValueInAnExistingKeyOnly) {
    EXPECT_FALSE(SetRegistryValue(RegistryRoot::CurrentUser, "Nope", "a", "1"));
    CreateRegistryKey(RegistryRoot::CurrentUser, "Some\\Key");
    EXPECT_TRUE(SetRegistryValue(RegistryRoot::CurrentUser, "some\\key", "a", "1"));
    EXPECT_EQ(GetRegistryValue(RegistryRoot::CurrentUser, "Some\\Key", "A"), "1");
    DeleteRegistryValue(RegistryRoot::CurrentUser, "Some\\Key", "a");
    EXPECT_EQ(GetRegistryValue(RegistryRoot::CurrentUser, "Some\\Key", "A"), "");
    EXPECT_EQ(DeleteRegistryKey(RegistryRoot::CurrentUser, "Some\\Key"), 0);
    EXPECT_EQ(DeleteRegistryKey(RegistryRoot::CurrentUser, "Some\\Key"), 2);
}

TEST_F(RegistryTest, SeparatorOfTheNumberRules) {
    EXPECT_EQ(DecimalSeparatorFromSetting(","), ',');
    EXPECT_EQ(DecimalSeparatorFromSetting("."), '.');
    EXPECT_EQ(DecimalSeparatorFromSetting(""), '.');
    EXPECT_EQ(DecimalSeparatorFromSetting("1"), '.');
    EXPECT_EQ(DecimalSeparatorFromSetting(",,"), '.');
}

}  // namespace
}  // namespace dravomant

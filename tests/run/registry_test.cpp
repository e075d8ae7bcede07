/*
 * Tests the registry functions on INI files in a per-process temporary folder named by
 * DRAVOMANT_REGISTRY_DIR. There, machine.ini serves the local-machine root and user.ini the
 * current-user root; sections are keys and lines are name=value pairs. The tests check
 * case-insensitive matching, the value length limit and the management-service gate. They also
 * check that a kept decimal separator is restored across the phases of PreserveDecimalSeparator
 * and that each write changes only its own line without leaving another file behind.
 */
#include "run/registry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "state/run_state.h"

namespace dravomant {
namespace {

namespace fs = std::filesystem;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRun();
        // The process id keeps concurrent test processes out of each other's folder; remove_all
        // clears anything an earlier run left.
        dir_ = fs::temp_directory_path() / ("dravomant_registry_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The variable must be set before any registry call so the store is read here; TearDown
        // unsets it and the gate variable so no later test inherits them.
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
        // Reads the whole file byte for byte, CRLFs included, so tests can compare exact contents.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

// The section is written in other letter case than kHostKey and the name as "transfer", yet both
// match; a missing name and the empty current-user store both give an empty string.
TEST_F(RegistryTest, ValuesAreMatchedWithoutRegardToCase) {
    std::ofstream(dir_ / "machine.ini") << "[software\\halvik refrigeration\\SELVARION]\ntransfer=/srv/t/\n";
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Transfer"), "/srv/t/");
    EXPECT_EQ(ReadTransferFolderSetting().AsText(), "/srv/t/");
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Other"), "");
    EXPECT_EQ(GetRegistryValue(RegistryRoot::CurrentUser, kHostKey, "Transfer"), "");
}

// 1023 characters come back whole, while 1024 read as an empty string rather than a shortened
// value.
TEST_F(RegistryTest, ValuesLongerThan1023CharactersReadAsEmpty) {
    std::ofstream(dir_ / "machine.ini") << "[" << kHostKey << "]\nTransfer=" << std::string(1023, 'a') << "\n"
                                        << "Long=" << std::string(1024, 'a') << "\n";
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Transfer").size(), 1023u);
    EXPECT_EQ(GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Long"), "");
}

// With DRAVOMANT_MANAGEMENT_SERVICE set to "off" the setting is empty although the value is
// stored.
TEST_F(RegistryTest, TheClosedGateSkipsTheRead) {
    std::ofstream(dir_ / "machine.ini") << "[" << kHostKey << "]\nTransfer=/srv/t/\n";
    setenv("DRAVOMANT_MANAGEMENT_SERVICE", "off", 1);
    EXPECT_TRUE(ReadTransferFolderSetting().IsEmpty());
}

// Phase 1 keeps sDecimal in SavedDecimalSeparator, empty when absent; after X is written, phase 3
// restores the kept value only for "," or ";", so for "." or a missing value the search for
// "sDecimal=." or "sDecimal=?" fails.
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

// A value can't be set in a key that doesn't exist; once created, key and value names match in any
// case; deleting the key returns 0, and a second delete returns 2.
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

// Every case starts from the same file with comments, blank lines, blanks around "=" and CRLF
// endings, and compares the whole file after one write.
TEST_F(RegistryTest, WritesChangeOnlyTheirOwnLineAndKeepEveryOtherByte) {
    const std::string kept =
        "; regional settings\r\n\r\n[Control Panel\\International]\r\nsDecimal = ,\r\n# list\r\nsList=;\r\n"
        "\r\n[Other]\r\nx = 1\r\n";
    struct Case {
        const char* what;
        void (*write)();
        std::string expected;
    };
    // Setting " ," equals the stored text after "=", blanks included, so nothing is written; a
    // changed value replaces only that text, a new value goes below the key's last value line, and
    // removing a key removes its section line and values.
    const Case cases[] = {
        {"the value already there", [] { SetRegistryValue(RegistryRoot::CurrentUser, kInternationalKey, "sDecimal", " ,"); },
         kept},
        {"a changed value keeps the name and its blanks",
         [] { SetRegistryValue(RegistryRoot::CurrentUser, kInternationalKey, "SDECIMAL", ";"); },
         "; regional settings\r\n\r\n[Control Panel\\International]\r\nsDecimal =;\r\n# list\r\nsList=;\r\n"
         "\r\n[Other]\r\nx = 1\r\n"},
        {"a new value goes below the key's last value",
         [] { SetRegistryValue(RegistryRoot::CurrentUser, kInternationalKey, "sThousand", "."); },
         "; regional settings\r\n\r\n[Control Panel\\International]\r\nsDecimal = ,\r\n# list\r\nsList=;\r\n"
         "sThousand=.\r\n\r\n[Other]\r\nx = 1\r\n"},
        {"a value removed", [] { DeleteRegistryValue(RegistryRoot::CurrentUser, "other", "X"); },
         "; regional settings\r\n\r\n[Control Panel\\International]\r\nsDecimal = ,\r\n# list\r\nsList=;\r\n"
         "\r\n[Other]\r\n"},
        {"a key removed", [] { DeleteRegistryKey(RegistryRoot::CurrentUser, "Other"); },
         "; regional settings\r\n\r\n[Control Panel\\International]\r\nsDecimal = ,\r\n# list\r\nsList=;\r\n\r\n"},
        {"a key added", [] { CreateRegistryKey(RegistryRoot::CurrentUser, "New\\Key"); }, kept + "[New\\Key]\r\n"},
    };
    for (const auto& c : cases) {
        WriteUser(kept);
        const auto before = fs::last_write_time(dir_ / "user.ini");
        struct stat statusBefore {};
        ::stat((dir_ / "user.ini").c_str(), &statusBefore);
        c.write();
        EXPECT_EQ(ReadUser(), c.expected) << c.what;
        // An unchanged result must keep the inode and write time, so an equal write is skipped,
        // not rewritten.
        if (c.expected == kept) {
            // Not written at all: the same file, untouched.
            struct stat statusAfter {};
            ::stat((dir_ / "user.ini").c_str(), &statusAfter);
            EXPECT_EQ(statusAfter.st_ino, statusBefore.st_ino) << c.what;
            EXPECT_EQ(fs::last_write_time(dir_ / "user.ini"), before) << c.what;
        }
        // No temporary file is left beside the store.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << c.what;
    }
}

// Phases 1 and 2 with the separator still "," leave the file, its comment and its inode as they
// were.
TEST_F(RegistryTest, TheKeptSeparatorIsWrittenBackWithoutTouchingTheFile) {
    const std::string kept = "[Control Panel\\International]\nsDecimal=,\n; a comment\nx = 1\n";
    WriteUser(kept);
    struct stat before {};
    ::stat((dir_ / "user.ini").c_str(), &before);
    PreserveDecimalSeparator(1);
    PreserveDecimalSeparator(2);
    struct stat after {};
    ::stat((dir_ / "user.ini").c_str(), &after);
    EXPECT_EQ(ReadUser(), kept);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// Only a single "," gives a comma; empty, other or longer settings give '.'.
TEST_F(RegistryTest, SeparatorOfTheNumberRules) {
    EXPECT_EQ(DecimalSeparatorFromSetting(","), ',');
    EXPECT_EQ(DecimalSeparatorFromSetting("."), '.');
    EXPECT_EQ(DecimalSeparatorFromSetting(""), '.');
    EXPECT_EQ(DecimalSeparatorFromSetting("1"), '.');
    EXPECT_EQ(DecimalSeparatorFromSetting(",,"), '.');
}

}  // namespace
}  // namespace dravomant

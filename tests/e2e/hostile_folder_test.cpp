// Transfer folders that hold something odd under the two file names, and many runs at once on
// one folder. After every run the folder holds this run's whole answer or none (never an earlier
// one, never part of one), the input as it was, and nothing else. An input that would block or
// never end (a FIFO, an endless device) is answered without being read: a run that hangs instead
// is stopped by the process timeout of every end-to-end run and fails on its exit status.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/other_user.h"
#include "support/transfer_folder.h"

extern char** environ;

namespace dravomant::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

std::vector<Element> LiquidDesignInput() {
    return {
        {"general", "Application", "1"},           {"general", "Operation", "0"},
        {"general", "Capacity_kw", "250"},         {"general", "Size", "3"},
        {"general", "Hot_side", "1"},              {"general", "Fouling_factor_m2K_W", "0"},
        {"plate_side", "Plate_type", "1"},         {"plate_side", "Number_of_passes", "1"},
        {"plate_side", "Max_Press_drop_kPa", "20"}, {"plate_side", "Inlet_Temp_C", "80"},
        {"plate_side", "Outlet_Temp_C", "60"},     {"plate_side", "Dyn_viscosity_kg_ms", "0.000355"},
        {"plate_side", "Density_kg_m3", "977.8"},  {"plate_side", "Spec_Heat_J_kgK", "4190"},
        {"plate_side", "Conduct_W_mK", "0.663"},   {"shell_side", "Number_of_passes", "1"},
        {"shell_side", "Max_Press_drop_kPa", "20"}, {"shell_side", "Inlet_Temp_C", "20"},
        {"shell_side", "Outlet_Temp_C", "40"},     {"shell_side", "Dyn_viscosity_kg_ms", "0.000798"},
        {"shell_side", "Density_kg_m3", "995.7"},  {"shell_side", "Spec_Heat_J_kgK", "4180"},
        {"shell_side", "Conduct_W_mK", "0.615"},   {"shell_side", "Medium_no", "4"},
        {"shell_side", "DN_inlet", "50"},          {"shell_side", "DN_outlet", "50"},
    };
}

// What stands in the folder: name -> "file", "link", "fifo", "folder" or "other".
std::map<std::string, std::string> FolderState(const fs::path& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = fs::symlink_status(entry.path());
        std::string kind = "other";
        if (fs::is_symlink(status)) kind = "link";
        else if (fs::is_regular_file(status)) kind = "file";
        else if (fs::is_fifo(status)) kind = "fifo";
        else if (fs::is_directory(status)) kind = "folder";
        state[entry.path().filename().string()] = kind;
    }
    return state;
}

// Runs `program` on the folder under the process timeout, after the command prefix `asUser`
// (AsOtherUser() for a run as another user, "" for the tests' own) and with an address-space
// limit when asked; returns its exit status.
int RunBounded(const TransferFolder& t, const std::string& program, const std::string& asUser,
               bool limitAddressSpace) {
    std::string command;
    if (limitAddressSpace) command += "ulimit -v 1000000; ";
    command += "DRAVOMANT_REGISTRY_DIR='" + t.registry().string() + "' " + asUser;
    command += TimeoutPrefix() + "'" + program + "' '" + t.folder().string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostileFolder, EveryOddEntryGetsAnAnswerAndTheFolderHoldsOnlyThisRunsAnswer) {
    struct Case {
        const char* what;
        void (*prepare)(const TransferFolder& t);
        bool otherUser;          // run as a user other than the superuser
        bool limitAddressSpace;  // an endless input must not exhaust memory
        const char* error;       // the error line of the answer, or nullptr for a computed answer
        const char* inputKind;   // what stands under "TransIN.xml" afterwards
    };
    const Case cases[] = {
        {"a FIFO as the input",
         [](const TransferFolder& t) { ASSERT_EQ(::mkfifo(t.input().c_str(), 0666), 0); }, false, false,
         "<ERROR>101 - Syntax errorPath/File access error</ERROR>", "fifo"},
        {"the input a link to an endless device",
         [](const TransferFolder& t) { fs::create_symlink("/dev/zero", t.input()); }, false, !kAddressSanitizer,
         "<ERROR>101 - Syntax errorPath/File access error</ERROR>", "link"},
        {"an input that may not be read",
         [](const TransferFolder& t) {
             t.WriteInput(LiquidDesignInput());
             fs::permissions(t.input(), fs::perms::none);
         },
         true, false, "<ERROR>101 - Syntax errorPermission denied</ERROR>", "file"},
        {"a FIFO as the old output",
         [](const TransferFolder& t) {
             t.WriteInput(LiquidDesignInput());
             ASSERT_EQ(::mkfifo(t.output().c_str(), 0666), 0);
         },
         false, false, nullptr, "file"},
        {"a dangling link as the old output",
         [](const TransferFolder& t) {
             t.WriteInput(LiquidDesignInput());
             fs::create_symlink(t.root() / "outside.xml", t.output());
         },
         false, false, nullptr, "file"},
        {"a read-only old output",
         [](const TransferFolder& t) {
             t.WriteInput(LiquidDesignInput());
             TransferFolder::WriteFile(t.output(), "an earlier run's answer");
             fs::permissions(t.output(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false, false, nullptr, "file"},
        {"a read-only old output, run by another user",
         [](const TransferFolder& t) {
             t.WriteInput(LiquidDesignInput());
             TransferFolder::WriteFile(t.output(), "an earlier run's answer");
             fs::permissions(t.output(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         true, false, nullptr, "file"},
    };

    // The answer of the liquid design in a plain folder.
    std::string computed;
    {
        TransferFolder t;
        t.WriteInput(LiquidDesignInput());
        ASSERT_EQ(t.Run(), 0);
        computed = t.Output();
        ASSERT_TRUE(HasLine(computed, "<KVDX_Type>3KK-36/1/1</KVDX_Type>")) << computed;
    }

    std::string leftOut;  // the runs as another user that could not be made here, and why
    for (const auto& c : cases) {
        TransferFolder t;
        // Another user may write into the folder, as the host's runs may.
        fs::permissions(t.folder(), fs::perms::all);
        c.prepare(t);
        std::string program = DRAVOMANT_EXE;
        std::string asUser;
        if (c.otherUser) {
            const OtherUserProgram other = ProgramForOtherUser(t);
            if (!other.obstacle.empty()) {
                leftOut += std::string("\n  ") + c.what + ": " + other.obstacle;
                continue;
            }
            program = other.path;
            asUser = AsOtherUser();
        }
        EXPECT_EQ(RunBounded(t, program, asUser, c.limitAddressSpace), 0) << c.what;
        const std::map<std::string, std::string> expected = {{"TransIN.xml", c.inputKind}, {"TransOUT.xml", "file"}};
        EXPECT_EQ(FolderState(t.folder()), expected) << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(t.root() / "outside.xml"))) << c.what;
        const std::string out = t.Output();
        if (c.error) {
            EXPECT_TRUE(HasLine(out, c.error)) << c.what << "\n" << out;
        } else {
            EXPECT_EQ(out, computed) << c.what;
        }
        // The input stays as it was given.
        if (std::string(c.inputKind) == "file" && !c.error) {
            EXPECT_EQ(TransferFolder::ReadFile(t.input()), TransferInput(LiquidDesignInput())) << c.what;
        }
    }
    if (!leftOut.empty()) GTEST_SKIP() << "every other case ran; left out:" << leftOut;
}

TEST(HostileFolder, AFolderThatMayNotBeWrittenKeepsItsOldAnswerAndTheRunSaysSo) {
    if (!TestsRunAsSuperuser()) GTEST_SKIP() << "needs a second user to run the program as";
    TransferFolder t;
    t.WriteInput(LiquidDesignInput());
    TransferFolder::WriteFile(t.output(), "an earlier run's answer");
    fs::permissions(t.folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(t.output(), fs::perms::all);
    const OtherUserProgram other = ProgramForOtherUser(t);
    if (!other.obstacle.empty()) GTEST_SKIP() << other.obstacle;
    // The old file cannot be removed or replaced: the exit status tells the host.
    EXPECT_EQ(RunBounded(t, other.path, AsOtherUser(), false), 1);
    EXPECT_EQ(t.Output(), "an earlier run's answer");
    EXPECT_EQ(FolderState(t.folder()).size(), 2u);
}

// Starts the program on the folder under the process timeout; returns the child's process id.
pid_t Spawn(const std::string& folder) {
    std::vector<std::string> words = {"timeout", "-k", "5", std::to_string(kRunTimeoutSeconds), DRAVOMANT_EXE, folder};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawnp(&pid, "timeout", nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

TEST(HostileFolder, TenRunsAtOnceOnOneFolderAllSucceedAndLeaveTheSequentialAnswer) {
    TransferFolder t;
    // A user who keeps a decimal comma: every run writes the setting back. The file holds
    // comments, blank lines, CRLF line ends and blanks around "=", which must all stay.
    const std::string settings =
        "; regional settings\r\n\r\n[Control Panel\\International]\r\nsDecimal=,\r\n"
        "# the list separator\r\nsList = ;\r\n\r\n[Other]\r\nx = 1\r\n";
    t.WriteUserSettings(settings);
    t.WriteInput(LiquidDesignInput());
    ASSERT_EQ(t.Run(), 0);
    const std::string sequential = t.Output();
    ASSERT_TRUE(HasLine(sequential, "<KVDX_Type>3KK-36/1/1</KVDX_Type>")) << sequential;
    ASSERT_EQ(::setenv("DRAVOMANT_REGISTRY_DIR", t.registry().c_str(), 1), 0);

    // The work is bounded by counting: a fixed number of rounds, each of ten runs at once.
    constexpr int kRuns = 10;
    constexpr int kRounds = 5;
    for (int round = 1; round <= kRounds; ++round) {
        std::vector<pid_t> children;
        for (int i = 0; i < kRuns; ++i) children.push_back(Spawn(t.folder().string()));
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        ASSERT_EQ(t.Output(), sequential) << "round " << round;
        const std::map<std::string, std::string> expected = {{"TransIN.xml", "file"}, {"TransOUT.xml", "file"}};
        ASSERT_EQ(FolderState(t.folder()), expected) << "round " << round;
    }
    ::unsetenv("DRAVOMANT_REGISTRY_DIR");
    EXPECT_EQ(TransferFolder::ReadFile(t.registry() / "user.ini"), settings);
    EXPECT_EQ(FolderState(t.registry()).size(), 1u) << "no temporary settings file is left";
}

}  // namespace
}  // namespace dravomant::testing

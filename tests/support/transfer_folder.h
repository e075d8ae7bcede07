// A transfer folder for end-to-end tests: a fresh temporary folder with its own settings store,
// an input written from element lines, the real executable run on it (every answer held to the
// rules of a duty answer), and the output read back.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/answer_rules.h"

namespace dravomant::testing {

namespace fs = std::filesystem;

// A run that has not ended after a minute is taken as hung: it is stopped (and killed five
// seconds later) and its exit status is 124 or more, which fails the test. A minute is far beyond
// any run, also on a machine whose every processor is busy; no test measures how long a run took.
inline constexpr int kRunTimeoutSeconds = 60;

// The command prefix that bounds a run by `seconds` (kRunTimeoutSeconds unless told).
inline std::string TimeoutPrefix(int seconds = kRunTimeoutSeconds) {
    return "timeout -k 5 " + std::to_string(seconds) + " ";
}

struct Element {
    std::string section;
    std::string name;
    std::string value;
};

// "TransIN.xml" as a host writes it: declaration, root, the three sections with their elements.
inline std::string TransferInput(const std::vector<Element>& elements, const std::string& lineEnd = "\r\n") {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>" + lineEnd + "<kolvenar_input>" + lineEnd;
    std::string section;
    for (const auto& e : elements) {
        if (e.section != section) {
            if (!section.empty()) text += "  </" + section + ">" + lineEnd;
            section = e.section;
            text += "  <" + section + ">" + lineEnd;
        }
        text += "    <" + e.name + ">" + e.value + "</" + e.name + ">" + lineEnd;
    }
    if (!section.empty()) text += "  </" + section + ">" + lineEnd;
    text += "</kolvenar_input>" + lineEnd;
    return text;
}

class TransferFolder {
public:
    // `suffix` tells apart the folders one test keeps at the same time.
    explicit TransferFolder(const std::string& suffix = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("dravomant_" + std::string(info->test_suite_name()) + "_" +
                                             info->name() + "_" + std::to_string(::getpid()) + suffix);
        fs::remove_all(root_);
        fs::create_directories(folder());
        fs::create_directories(registry());
    }
    ~TransferFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root() const { return root_; }
    fs::path folder() const { return root_ / "transfer"; }
    fs::path registry() const { return root_ / "registry"; }
    fs::path input() const { return folder() / "TransIN.xml"; }
    fs::path output() const { return folder() / "TransOUT.xml"; }

    void WriteInput(const std::string& text) const { WriteFile(input(), text); }
    void WriteInput(const std::vector<Element>& elements) const { WriteInput(TransferInput(elements)); }

    // The user's settings store ("sDecimal" and so on).
    void WriteUserSettings(const std::string& text) const { WriteFile(registry() / "user.ini", text); }
    void WriteMachineSettings(const std::string& text) const { WriteFile(registry() / "machine.ini", text); }

    // Runs the executable with the given command line arguments; returns its exit status.
    // An answer the run writes into this folder must keep the rules of a duty answer: each
    // broken rule fails the test.
    int Run(const std::vector<std::string>& arguments, const std::string& exe = DRAVOMANT_EXE,
            const std::string& environment = "") const {
        std::error_code ec;
        const bool hadOutput = fs::is_regular_file(output(), ec);
        const std::string before = hadOutput ? ReadFile(output()) : std::string();
        const int status = RunUnchecked(arguments, exe, environment);
        if (fs::is_regular_file(input(), ec) && fs::is_regular_file(output(), ec)) {
            const std::string answer = ReadFile(output());
            if (!hadOutput || answer != before) {
                const std::string transIn = ReadFile(input());
                for (const auto& violation : AnswerRuleViolations(transIn, answer)) {
                    ADD_FAILURE() << violation << "\n--- TransIN.xml ---\n" << transIn << "--- TransOUT.xml ---\n"
                                  << answer;
                }
            }
        }
        return status;
    }
    int Run() const { return Run({folder().string()}); }

    // The run alone, its answer not checked; a run still going after `timeoutSeconds` is
    // stopped and returns a status above 123 (a hang fails its test; nothing measures time).
    int RunUnchecked(const std::vector<std::string>& arguments, const std::string& exe = DRAVOMANT_EXE,
                     const std::string& environment = "", int timeoutSeconds = kRunTimeoutSeconds) const {
        std::string command = "DRAVOMANT_REGISTRY_DIR='" + registry().string() + "' " + environment + " " +
                              TimeoutPrefix(timeoutSeconds) + "'" + exe + "'";
        for (const auto& a : arguments) command += " '" + a + "'";
        command += " 2>'" + (root_ / "stderr.txt").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return ReadFile(output()); }
    // What the last run wrote on standard error.
    std::string ErrorOutput() const { return ReadFile(root_ / "stderr.txt"); }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const fs::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    fs::path root_;
};

// The element lines of an output, without indentation and line ends.
inline std::vector<std::string> OutputLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(' ');
        lines.push_back(first == std::string::npos ? std::string() : line.substr(first));
    }
    return lines;
}

inline bool HasLine(const std::string& output, const std::string& line) {
    for (const auto& l : OutputLines(output)) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace dravomant::testing

// Coverage-guided fuzzing of whole runs: arbitrary bytes as "TransIN.xml" go through the reader,
// the conversion, the plate data loading, the duty drivers and the writer, in process. Whatever
// the input, the run must return, leave the input untouched and write a well-formed
// "TransOUT.xml" that keeps the rules of a duty answer (support/answer_rules.h). Inputs above
// 64 KiB are no transfer file a host writes: they return at once. The private transfer folder
// is removed when the process ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "run/run_driver.h"
#include "state/run_state.h"
#include "support/answer_rules.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestInput = 64 * 1024;

fs::path& MadeFolder() {
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    if (!MadeFolder().empty()) fs::remove_all(MadeFolder(), ec);
}

const fs::path& Folder() {
    if (MadeFolder().empty()) {
        char pattern[] = "/tmp/dravomant_fuzz_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        // The settings store of the fuzzed runs: empty, private to this process.
        ::setenv("DRAVOMANT_REGISTRY_DIR", made, 1);
        MadeFolder() = made;
        std::atexit(RemoveFolder);
    }
    return MadeFolder();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// libFuzzer keeps the input that failed; the folder goes before the abort.
[[noreturn]] void Fail(const std::string& what, const std::string& output) {
    std::fprintf(stderr, "transfer_fuzz: %s\n--- TransOUT.xml ---\n%s\n", what.c_str(), output.c_str());
    RemoveFolder();
    std::abort();
}

// An element or error line: "<name>value</name>" with the same name on both tags.
bool TagsMatch(std::string_view line) {
    if (line.size() < 7 || line.front() != '<' || line.back() != '>') return false;
    const auto nameEnd = line.find('>');
    const std::string_view name = line.substr(1, nameEnd - 1);
    const std::string closing = "</" + std::string(name) + ">";
    if (name.empty() || line.size() < nameEnd + 1 + closing.size()) return false;
    return line.substr(line.size() - closing.size()) == closing;
}

void CheckOutput(const std::string& output) {
    const std::string_view declaration = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<kolvenar_output>\r\n";
    const std::string_view closing = "</kolvenar_output>\r\n";
    if (output.compare(0, declaration.size(), declaration) != 0) Fail("no declaration", output);
    if (output.size() < closing.size() || output.compare(output.size() - closing.size(), closing.size(), closing) != 0) {
        Fail("no root closing line", output);
    }
    std::size_t start = declaration.size();
    while (start < output.size() - closing.size()) {
        const std::size_t end = output.find("\r\n", start);
        if (end == std::string::npos) Fail("a line without CRLF", output);
        const std::string_view line = std::string_view(output).substr(start, end - start);
        if (line.rfind("     ", 0) == 0) {
            if (!TagsMatch(line.substr(5))) Fail("element line with unmatched tags", output);
        } else if (line.rfind("   <", 0) != 0) {
            Fail("section line out of place", output);
        }
        start = end + 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const fs::path& folder = Folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folder / "TransIN.xml", std::ios::binary | std::ios::trunc);
        out << input;
    }
    dravomant::ResetRun();
    if (dravomant::FormLoad(folder.string(), folder.string()) != dravomant::RunOutcome::Answered) Fail("output not written", "");
    if (ReadFile(folder / "TransIN.xml") != input) Fail("input changed", "");
    const std::string output = ReadFile(folder / "TransOUT.xml");
    CheckOutput(output);
    const std::vector<std::string> violations = dravomant::testing::AnswerRuleViolations(input, output);
    if (!violations.empty()) {
        std::string lines = "the answer breaks a rule of a duty answer:";
        for (const auto& v : violations) lines += "\n  " + v;
        Fail(lines, output);
    }
    return 0;
}

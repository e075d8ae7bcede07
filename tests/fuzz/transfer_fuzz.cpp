// Coverage-guided fuzzing of whole runs: arbitrary bytes as "TransIN.xml" go through the reader,
// the conversion, the plate data loading, the duty drivers and the writer, in process. Whatever
// the input, the run must return, leave the input untouched and write a well-formed
// "TransOUT.xml".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "run/run_driver.h"
#include "state/run_state.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        char pattern[] = "/tmp/dravomant_fuzz_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        // The settings store of the fuzzed runs: empty, private to this process.
        ::setenv("DRAVOMANT_REGISTRY_DIR", made, 1);
        return fs::path(made);
    }();
    return folder;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

[[noreturn]] void Fail(const char* what, const std::string& output) {
    std::fprintf(stderr, "transfer_fuzz: %s\n--- TransOUT.xml ---\n%s\n", what, output.c_str());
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
    const fs::path& folder = Folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folder / "TransIN.xml", std::ios::binary | std::ios::trunc);
        out << input;
    }
    dravomant::ResetRun();
    if (dravomant::FormLoad(folder.string(), folder.string()) != dravomant::RunOutcome::Answered) Fail("output not written", "");
    if (ReadFile(folder / "TransIN.xml") != input) Fail("input changed", "");
    CheckOutput(ReadFile(folder / "TransOUT.xml"));
    return 0;
}

// Coverage-guided fuzzing of whole runs: arbitrary bytes as "TransIN.xml" go through the reader,
// the conversion, the plate data loading, the duty drivers and the writer, in process. Whatever
// the input, the run must return, leave the input untouched and write a well-formed
// "TransOUT.xml" that keeps the rules of a duty answer (support/answer_rules.h). Inputs above
// 64 KiB are no transfer file a host writes: they return at once. The private transfer folder
// is removed when the process ends.
//
// With DRAVOMANT_FUZZ_ROUTES=<file> in the environment the target also tallies, for each duty and
// route (the evaporator variant, Application 31, apart from Application 3; the rating of the
// condenser and the evaporator by what it rates), the runs and those whose answer has a result
// (AnswerHasResult: a plate count given back beside a failure is none), and writes the table to
// <file> when the process ends (also when a run breaks a rule). The tally reads the two files
// after the checks and changes none of them; without the variable nothing of it runs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

// The routes a run can take, each a row of the tally: a duty's design, selection and rating, the
// condenser's and the evaporator's rating split by what it rates, and the runs of no duty (the
// last row), which have no result to reach: they echo the input, a Number_of_plates among it.
struct RouteRow {
    const char* duty;
    const char* route;
};
constexpr RouteRow kRouteRows[] = {
    {"liquid/liquid", "design"},
    {"liquid/liquid", "selection"},
    {"liquid/liquid", "rating"},
    {"condenser", "design"},
    {"condenser", "selection"},
    {"condenser", "capacity rating from the plate inlet"},
    {"condenser", "capacity rating from the plate outlet"},
    {"condenser", "condensing-temperature rating"},
    {"evaporator", "design"},
    {"evaporator", "selection"},
    {"evaporator", "capacity rating from the plate inlet"},
    {"evaporator", "capacity rating from the plate outlet"},
    {"evaporator", "evaporating-temperature rating"},
    {"evaporator 31", "design"},
    {"evaporator 31", "selection"},
    {"evaporator 31", "capacity rating from the plate inlet"},
    {"evaporator 31", "capacity rating from the plate outlet"},
    {"evaporator 31", "evaporating-temperature rating"},
    {"liquid/gas", "design"},
    {"liquid/gas", "rating"},
    {"other", "no duty"},
};
constexpr std::size_t kRouteRowCount = std::size(kRouteRows);
constexpr std::size_t kNoDutyRow = kRouteRowCount - 1;

const char* DutyName(dravomant::DutyKind duty) {
    switch (duty) {
        case dravomant::DutyKind::Liquid: return "liquid/liquid";
        case dravomant::DutyKind::Condenser: return "condenser";
        case dravomant::DutyKind::Evaporator: return "evaporator";
        case dravomant::DutyKind::LiquidGas: return "liquid/gas";
    }
    return "other";
}

// The duty and route of a run as the checker reads them from the input: the duty of its
// Application (the evaporator variant apart), the route of its Application, Operation and plate
// count, and what a condenser or evaporator rating rates.
RouteRow RouteOfRun(const std::string& input) {
    using dravomant::DutyKind;
    using dravomant::DutyRoute;
    using dravomant::testing::RefrigerantRating;
    const std::optional<DutyKind> duty = dravomant::testing::DutyOfInput(input);
    const DutyRoute route = dravomant::testing::RouteOfInput(input);
    if (!duty || route == DutyRoute::None) return {"other", "no duty"};
    const char* name = dravomant::testing::VariantEvaporatorInput(input) ? "evaporator 31" : DutyName(*duty);
    if (route == DutyRoute::Design) return {name, "design"};
    if (route == DutyRoute::Selection) return {name, "selection"};
    switch (dravomant::testing::RefrigerantRatingOfInput(input)) {
        case RefrigerantRating::CapacityFromPlateInlet: return {name, "capacity rating from the plate inlet"};
        case RefrigerantRating::CapacityFromPlateOutlet: return {name, "capacity rating from the plate outlet"};
        case RefrigerantRating::SaturationTemperature:
            if (*duty == DutyKind::Condenser) return {name, "condensing-temperature rating"};
            return {name, "evaporating-temperature rating"};
        case RefrigerantRating::NoRefrigerantRating: break;
    }
    return {name, "rating"};
}

// The runs and the runs with a result of each route, and the file the table goes to.
struct RouteTally {
    std::string file;
    unsigned long long runs[kRouteRowCount] = {};
    unsigned long long results[kRouteRowCount] = {};
};

// The tally the environment asks for, or none (then the target tallies nothing).
RouteTally* TallyOrNone() {
    static RouteTally* const tally = []() -> RouteTally* {
        const char* file = std::getenv("DRAVOMANT_FUZZ_ROUTES");
        return file && *file ? new RouteTally{file} : nullptr;
    }();
    return tally;
}

double Percent(unsigned long long part, unsigned long long whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// One line a route: runs, runs with a result and their share; then all routes together.
void WriteRouteTally() {
    const RouteTally* tally = TallyOrNone();
    if (!tally) return;
    std::FILE* out = std::fopen(tally->file.c_str(), "w");
    if (!out) return;
    const auto line = [out](const char* duty, const char* route, unsigned long long runs, unsigned long long results) {
        std::fprintf(out, "%-14s %-38s %10llu %10llu %7.2f %%\n", duty, route, runs, results, Percent(results, runs));
    };
    std::fprintf(out, "%-14s %-38s %10s %10s %9s\n", "duty", "route", "runs", "results", "share");
    unsigned long long runs = 0, results = 0;
    for (std::size_t i = 0; i < kNoDutyRow; ++i) {
        line(kRouteRows[i].duty, kRouteRows[i].route, tally->runs[i], tally->results[i]);
        runs += tally->runs[i];
        results += tally->results[i];
    }
    std::fprintf(out, "%-14s %-38s %10llu %10s %9s\n", kRouteRows[kNoDutyRow].duty, kRouteRows[kNoDutyRow].route,
                 tally->runs[kNoDutyRow], "-", "-");
    line("all", "", runs + tally->runs[kNoDutyRow], results);
    std::fclose(out);
}

// libFuzzer keeps the input that failed; the folder goes before the abort, and the tally of the
// runs before it is written.
[[noreturn]] void Fail(const std::string& what, const std::string& output) {
    std::fprintf(stderr, "transfer_fuzz: %s\n--- TransOUT.xml ---\n%s\n", what.c_str(), output.c_str());
    RemoveFolder();
    WriteRouteTally();
    std::abort();
}

// Counts a run that kept every rule in the row of its route.
void TallyRun(const std::string& input, const std::string& output) {
    RouteTally* tally = TallyOrNone();
    if (!tally) return;
    static const bool written = std::atexit(WriteRouteTally) == 0;
    (void)written;
    const RouteRow run = RouteOfRun(input);
    std::size_t row = 0;
    while (row < kRouteRowCount && !(std::string_view(kRouteRows[row].duty) == run.duty &&
                                     std::string_view(kRouteRows[row].route) == run.route)) {
        ++row;
    }
    if (row == kRouteRowCount) {
        Fail(std::string("no row of the route tally for ") + run.duty + ", " + run.route, output);
    }
    ++tally->runs[row];
    if (row != kNoDutyRow && dravomant::testing::AnswerHasResult(input, output)) ++tally->results[row];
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
    TallyRun(input, output);
    return 0;
}

// docs/transfer-files.md, the host's reference, against the program: its table of every element
// is the transfer element table (section, name and place in the answer), every element of the
// stored inputs and answers is listed there with its section and written in the listed order,
// and its catalogue and refrigerant tables give the figures the program computes with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "construction/demister.h"
#include "construction/nozzles.h"
#include "construction/plate_limit_and_price.h"
#include "properties/data/refrigerant_saturation_data.h"
#include "properties/refrigerants/refrigerant_range.h"
#include "run/transfer_elements.h"
#include "support/hottest_vapour.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"

namespace dravomant {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = DRAVOMANT_SOURCE_DIR;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A cell as read: blanks around it and the backticks of code left out.
std::string CellText(const std::string& cell) {
    std::string text;
    for (char c : Trimmed(cell)) {
        if (c != '`') text += c;
    }
    return text;
}

// The rows (cells of each) of the first table after the heading line `heading` in `markdown`,
// without its header and separator rows; none when the heading is missing.
std::vector<std::vector<std::string>> TableAfter(const std::string& markdown, const std::string& heading) {
    const auto lines = Lines(markdown);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != heading) ++at;
    while (at < lines.size() && lines[at].rfind('|', 0) != 0) ++at;
    std::vector<std::vector<std::string>> rows;
    for (std::size_t n = at; n < lines.size() && lines[n].rfind('|', 0) == 0; ++n) {
        if (n < at + 2) continue;  // the header and the separator
        std::vector<std::string> cells;
        std::string line = lines[n].substr(1);
        std::size_t bar;
        while ((bar = line.find('|')) != std::string::npos) {
            cells.push_back(CellText(line.substr(0, bar)));
            line = line.substr(bar + 1);
        }
        rows.push_back(cells);
    }
    return rows;
}

const std::string& Reference() {
    static const std::string text = ReadText(kSource / "docs" / "transfer-files.md");
    return text;
}

const char* const kElementsHeading = "## Every element: its section and its place in the answer";

// Section and name of each element of the reference's table, with its number (0 for the rows
// without one, such as the error lines).
std::map<std::pair<std::string, std::string>, int> ListedElements() {
    std::map<std::pair<std::string, std::string>, int> listed;
    for (const auto& row : TableAfter(Reference(), kElementsHeading)) {
        if (row.size() < 3) continue;
        listed[{row[1], row[2]}] = ReadLenientNumber(row[0]).value_or(0);
    }
    return listed;
}

TEST(TransferFilesReference, ListsEveryElementWithItsSectionInTheOrderOfTheAnswer) {
    const auto rows = TableAfter(Reference(), kElementsHeading);
    ASSERT_GE(rows.size(), static_cast<std::size_t>(kTransferElementCount)) << "no table of every element";
    for (int n = 1; n <= kTransferElementCount; ++n) {
        const auto& row = rows[static_cast<std::size_t>(n - 1)];
        ASSERT_GE(row.size(), 3U) << "row " << n;
        const TransferElement& element = TransferElementAt(n);
        EXPECT_EQ(row[0], std::to_string(n));
        EXPECT_EQ(row[1], element.section) << "element " << n << " " << element.name;
        EXPECT_EQ(row[2], element.name) << "element " << n;
    }
}

// The (section, element) of every element line of a transfer file, in file order.
std::vector<std::pair<std::string, std::string>> ElementsOf(const std::string& text) {
    static const std::set<std::string> kSections = {"general", "plate_side", "shell_side", "Errors"};
    std::vector<std::pair<std::string, std::string>> elements;
    std::string section;
    for (const auto& raw : Lines(text)) {
        const std::string line = Trimmed(raw);
        if (line.size() < 3 || line[0] != '<' || line[1] == '?' || line[1] == '/') continue;
        const std::string name = line.substr(1, line.find('>') - 1);
        if (kSections.count(name) != 0) {
            section = name;
        } else if (line.find("</" + name + ">") != std::string::npos) {
            elements.emplace_back(section, name);
        }
    }
    return elements;
}

std::vector<fs::path> StoredTransferFiles() {
    std::vector<fs::path> files;
    for (const fs::path& root : {kSource / "tests" / "e2e" / "golden", kSource / "examples"}) {
        for (const auto& folder : fs::directory_iterator(root)) {
            for (const char* name : {"TransIN.xml", "expected-TransOUT.xml"}) {
                if (fs::exists(folder.path() / name)) files.push_back(folder.path() / name);
            }
        }
    }
    return files;
}

TEST(TransferFilesReference, ListsEveryElementOfTheStoredInputsAndAnswersWithItsSection) {
    const auto listed = ListedElements();
    const auto files = StoredTransferFiles();
    ASSERT_GT(files.size(), 20U);
    for (const auto& file : files) {
        const auto elements = ElementsOf(ReadText(file));
        EXPECT_FALSE(elements.empty()) << file;
        int previous = 0;
        const bool answer = file.filename() == "expected-TransOUT.xml";
        for (const auto& [section, name] : elements) {
            const auto found = listed.find({section, name});
            ASSERT_NE(found, listed.end()) << file << ": " << section << "/" << name << " is not listed with its section";
            // An answer writes its elements in the listed order; the errors, unnumbered, last.
            if (!answer) continue;
            const bool errorLine = found->second == 0;
            const int number = errorLine ? kTransferElementCount + 1 : found->second;
            EXPECT_TRUE(number > previous || (errorLine && number == previous))
                << file << ": " << section << "/" << name << " out of the listed order";
            previous = number;
        }
    }
}

std::vector<int> NumberList(const std::string& cell) {
    std::vector<int> numbers;
    std::istringstream in(cell);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (const auto n = ReadLenientNumber(Trimmed(item))) numbers.push_back(static_cast<int>(*n));
    }
    return numbers;
}

std::string DnText(const ValueCell& dn) { return "DN " + NumberToText(Num(dn)); }

TEST(TransferFilesReference, CatalogueTableGivesTheFiguresOfEverySize) {
    const auto rows = TableAfter(Reference(), "## The catalogue");
    std::vector<int> sizes;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 7U) << "a row of the size table";
        const int size = std::stoi(row[0]);
        sizes.push_back(size);
        EXPECT_EQ(row[1], DnText(PlateNozzleDn(size))) << "plate nozzle of size " << size;
        EXPECT_EQ(row[2], DnText(MaxShellNozzleDn(size))) << "largest shell nozzle of size " << size;
        EXPECT_EQ(row[3], Trimmed(MaxPlatesText(size, 0, 0, kPlateLimitAsText))) << "plate limit of size " << size;
        std::vector<int> withData, withBoiling;
        for (int type = 1; type <= 9; ++type) {
            if (!NusseltCoefficient(1, size, type, 1, 1).IsEmpty()) withData.push_back(type);
            if (BoilingCoefficient(size, type, 3) != 0) withBoiling.push_back(type);
        }
        EXPECT_EQ(NumberList(row[4]), withData) << "plate types with data, size " << size;
        EXPECT_EQ(NumberList(row[5]), withBoiling) << "boiling data, size " << size;
        const ValueCell model = SizeNumber(size);
        EXPECT_EQ(row[6], model.IsEmpty() ? "none" : NumberToText(Num(model))) << "model number of size " << size;
    }
    EXPECT_EQ(sizes, (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 14}));
}

// The fluid of each refrigerant number as the fluid map names it.
std::map<int, std::string> MappedFluids() {
    std::map<int, std::string> fluids;
    for (const auto& row : TableAfter(ReadText(kSource / "tools" / "common" / "FLUID_MAP.md"), "## The map")) {
        if (row.size() >= 2) fluids[std::stoi(row[0])] = row[1];
    }
    return fluids;
}

double TableTemperature(std::string cell) {
    const std::string minus = "\u2212";
    if (cell.rfind(minus, 0) == 0) cell = "-" + cell.substr(minus.size());
    return ReadLenientNumber(cell).value_or(1e300);
}

// The numbers a cell names, in order (a minus sign read as one).
std::vector<double> NumbersIn(const std::string& cell) {
    std::vector<double> numbers;
    std::string text;
    const std::string minus = "\u2212";
    for (std::size_t at = 0; at < cell.size(); ++at) {
        if (cell.compare(at, minus.size(), minus) == 0) {
            text += '-';
            at += minus.size() - 1;
        } else {
            text += cell[at];
        }
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const bool starts = (text[at] >= '0' && text[at] <= '9') ||
                            (text[at] == '-' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9');
        if (!starts) {
            ++at;
            continue;
        }
        std::size_t used = 0;
        numbers.push_back(std::stod(text.substr(at), &used));
        at += used;
    }
    return numbers;
}

// Whether the superheated-vapour tables hold 120 K above every saturation temperature of the
// table at which the refrigerant condenses (CondensingSpan).
bool TabulatesFullSuperheat(int medium) {
    const TemperatureSpan condensing = *CondensingSpan(static_cast<std::int16_t>(medium));
    for (const auto& point : RefrigerantSaturationPoints[static_cast<std::size_t>(medium)]) {
        if (!condensing.Holds(point[0])) continue;
        const double hottest = *testing::HottestTabulatedVapour(static_cast<std::int16_t>(medium), point[0]);
        if (hottest != point[0] + 120) return false;
    }
    return true;
}

TEST(TransferFilesReference, RefrigerantTableGivesEachNumbersFluidAndTheRangeOfItsData) {
    const auto rows = TableAfter(Reference(), "## Refrigerants");
    const auto fluids = MappedFluids();
    ASSERT_EQ(rows.size(), 23U);
    for (int n = 1; n <= 23; ++n) {
        const auto& row = rows[static_cast<std::size_t>(n - 1)];
        ASSERT_EQ(row.size(), 7U) << "refrigerant " << n;
        EXPECT_EQ(row[0], std::to_string(n));
        EXPECT_EQ(row[1], fluids.at(n)) << "refrigerant " << n;
        const auto& points = RefrigerantSaturationPoints[static_cast<std::size_t>(n)];
        ASSERT_FALSE(points.empty());
        const double lowest = points.front()[0], highest = points.back()[0];
        EXPECT_EQ(TableTemperature(row[2]), lowest) << "lowest temperature of refrigerant " << n;
        EXPECT_EQ(TableTemperature(row[3]), highest) << "highest temperature of refrigerant " << n;
        // A condenser condenses from the table's lowest temperature or the first row of the
        // vapour tables, whichever is warmer, to the table's highest.
        const TemperatureSpan condensing = *CondensingSpan(static_cast<std::int16_t>(n));
        EXPECT_EQ(NumbersIn(row[4]), (std::vector<double>{condensing.lowest, condensing.highest}))
            << "condensing span of refrigerant " << n;
        // An evaporating-temperature rating goes down to the catalogue's lowest evaporating
        // temperature or the table's lowest, whichever is warmer.
        EXPECT_EQ(TableTemperature(row[5]), std::max(MinEvaporatingTemperature(n), lowest))
            << "bottom of the evaporating-temperature rating of refrigerant " << n;
        // The hottest vapour inlet: 120 K above the condensing temperature where the tables hold
        // that over the whole condensing span; else the cell names the hottest vapour at the
        // span's lowest and highest condensing temperatures.
        const bool fullSuperheat = TabulatesFullSuperheat(n);
        EXPECT_EQ(row[6] == "Tc + 120", fullSuperheat) << "hottest vapour inlet of refrigerant " << n;
        if (!fullSuperheat) {
            const std::vector<double> named = NumbersIn(row[6]);
            for (const double tc : {condensing.lowest, condensing.highest}) {
                const double hottest = *testing::HottestTabulatedVapour(static_cast<std::int16_t>(n), tc);
                EXPECT_NE(std::find(named.begin(), named.end(), hottest), named.end())
                    << "refrigerant " << n << ": the hottest vapour at " << tc << " °C, " << hottest;
            }
        }
    }
}

}  // namespace
}  // namespace dravomant

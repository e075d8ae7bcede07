// Every figure that README.md, examples/README.md, docs/transfer-files.md and
// docs/host-maintainers.md quote as the program's answer to an input is the answer the program
// prints for that input. Each row names a doc, a phrase of it that quotes figures (verbatim; a
// line break of the doc reads as a blank), the input (a stored transfer folder's TransIN.xml with
// elements changed) and the answer elements as TransOUT.xml prints them, with every error code of
// the answer. A row fails when the doc no longer says the phrase, when the phrase does not quote
// the figures of the row, and when the run prints other figures or errors: a doc edited without
// its row fails, and so does a program change that the doc does not follow. Not covered: what
// docs/host-maintainers.md says of the contract as written (its second column, answers this
// program does not give), and figures that are no run's answer (the catalogue's tables,
// constants, benchmark times).
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

// The docs, as paths in the repository.
constexpr const char* kReadme = "README.md";
constexpr const char* kExamples = "examples/README.md";
constexpr const char* kTransferFiles = "docs/transfer-files.md";
constexpr const char* kHostMaintainers = "docs/host-maintainers.md";

// The stored inputs the rows start from, as transfer folders of the repository.
constexpr const char* kLiquidExample = "examples/liquid-liquid-design";
constexpr const char* kCondenserExample = "examples/condenser-design";
constexpr const char* kEvaporatorExample = "examples/evaporator-design";
constexpr const char* kLiquidGasExample = "examples/liquid-gas-design";
constexpr const char* kEchoExample = "examples/echo";
constexpr const char* kLiquidRating = "tests/e2e/golden/liquid-liquid-rating";
constexpr const char* kCondenserRating = "tests/e2e/golden/condenser-rating";
constexpr const char* kEvaporatorRating = "tests/e2e/golden/evaporator-rating";
constexpr const char* kLiquidGasRating = "tests/e2e/golden/liquid-gas-rating";

// Input and answer elements, "section/name".
constexpr const char* kApplication = "general/Application";
constexpr const char* kOperation = "general/Operation";
constexpr const char* kCapacity = "general/Capacity_kw";
constexpr const char* kSize = "general/Size";
constexpr const char* kFouling = "general/Fouling_factor_m2K_W";
constexpr const char* kDesignation = "general/KVDX_Type";
constexpr const char* kArea = "general/Heat_Transfer_Area_m2";
constexpr const char* kMeanDifference = "general/Logaritmic_Mean_T_K";
constexpr const char* kKValue = "general/K-Value_W_m2K";
constexpr const char* kMinPlates = "general/Min_Nb_of_Plates";
constexpr const char* kListPrice = "general/List_Price";
constexpr const char* kPlates = "plate_side/Number_of_plates";
constexpr const char* kPlateType = "plate_side/Plate_type";
constexpr const char* kPlatePasses = "plate_side/Number_of_passes";
constexpr const char* kPlateLimit = "plate_side/Max_Press_drop_kPa";
constexpr const char* kPlateFlow = "plate_side/Flow_Rate_kg_s";
constexpr const char* kPlateInlet = "plate_side/Inlet_Temp_C";
constexpr const char* kPlateOutlet = "plate_side/Outlet_Temp_C";
constexpr const char* kPlateDrop = "plate_side/Press_drop_kPa";
constexpr const char* kEndPlate = "plate_side/End_Plate_No";
constexpr const char* kShellLimit = "shell_side/Max_Press_drop_kPa";
constexpr const char* kShellFlow = "shell_side/Flow_Rate_kg_s";
constexpr const char* kShellInlet = "shell_side/Inlet_Temp_C";
constexpr const char* kShellOutlet = "shell_side/Outlet_Temp_C";
constexpr const char* kShellDrop = "shell_side/Press_drop_kPa";
constexpr const char* kShellDnInlet = "shell_side/DN_inlet";
constexpr const char* kShellDnOutlet = "shell_side/DN_outlet";
constexpr const char* kInlets = "shell_side/Number_of_inlets";
constexpr const char* kOutlets = "shell_side/Number_of_outlets";
constexpr const char* kCondTemp = "shell_side/CondTemp_C";
constexpr const char* kEvapTemp = "shell_side/EvapTemp_C";
constexpr const char* kSubcooled = "shell_side/T_subcooled_condenser_C";
constexpr const char* kVapourIn = "shell_side/T_vapor_IN_condenser_C";
constexpr const char* kMedium = "shell_side/Medium_no";

// A plate-side limit no pack meets [kPa]: the design or selection finds no exchanger.
constexpr const char* kNoDrop = "0.000000001";

// How a phrase writes a figure that it states in words, or does not repeat beside the figures it
// quotes (a designation it names, a flow it gives back "as given").
constexpr const char* kInWords = "";

struct Figure {
    const char* key;                // "section/name" of the answer element, or "ERROR 102" for that error's line
    const char* printed;            // its text in TransOUT.xml; "<absent>" where the answer leaves it out
    const char* written = nullptr;  // the figure as the phrase writes it where that is not `printed`:
                                    // rounded ("19.8" for 19.81), or kInWords
};

struct DocFigures {
    const char* doc;     // path of the doc in the repository
    const char* phrase;  // the doc's words that quote the figures
    const char* stored;  // the transfer folder whose TransIN.xml the input starts from
    Changes changes;     // the elements changed ("" removes one)
    std::vector<Figure> figures;
    std::vector<int> errors = {};  // every error code of the answer, in the order 101 to 105
};

// CTest and GoogleTest name a row by its doc and phrase.
void PrintTo(const DocFigures& row, std::ostream* os) { *os << row.doc << ": \"" << row.phrase << "\""; }

const DocFigures kDocFigures[] = {

    // README.md: what a host must know
    {kReadme, "so 550 plates of size 4 in three passes, rated as 552, are refused",
     kCondenserRating, {{kPlatePasses, "3"}, {kPlates, "550"}},
     {}, {103, 104}},

    // examples/README.md: the examples
    {kExamples, "Answers 3KK-36/1/1: 2.6 m², ΔTm 40 K, K 2404 W/(m²·K), the shell side at 19.8 kPa of its 20",
     kLiquidExample, {},
     {{kDesignation, "3KK-36/1/1"}, {kArea, "2.6"}, {kMeanDifference, "40"}, {kKValue, "2404"},
      {kShellDrop, "19.81", "19.8"}}},
    {kExamples, "Change Operation to 1 for the automatic selection (2KZ-124/1/1: the smallest size that can do the "
     "duty)",
     kLiquidExample, {{kOperation, "1"}},
     {{kDesignation, "2KZ-124/1/1"}}},
    {kExamples, "(outlets 50.83 and 49.14 °C, 364 kW, each stream's balance closing on it)",
     kLiquidExample, {{kCapacity, ""}, {kOperation, "2"}, {kPlateFlow, "2.98"}, {kPlateOutlet, ""}, {kPlates, "36"},
      {kShellFlow, "2.99"}, {kShellOutlet, ""}},
     {{kPlateOutlet, "50.83"}, {kShellOutlet, "49.14"}, {kCapacity, "364"}}},
    {kExamples, "outlets and a capacity also in the input do not change the answer",
     kLiquidExample, {{kOperation, "2"}, {kPlateFlow, "2.98"}, {kPlates, "36"}, {kShellFlow, "2.99"}},
     {{kPlateOutlet, "50.83", kInWords}, {kShellOutlet, "49.14", kInWords}, {kCapacity, "364", kInWords}}},
    {kExamples, "Answers 4KK-70/1/1: 11.2 m², zone-weighted ΔT 7.85 K, K 3412 W/(m²·K), 14.35 kg/s of water at 41 "
     "kPa, 0.24 kg/s of ammonia through DN 50 in and DN 32 out",
     kCondenserExample, {},
     {{kDesignation, "4KK-70/1/1"}, {kArea, "11.2"}, {kMeanDifference, "7.85"}, {kKValue, "3412"},
      {kPlateFlow, "14.35"}, {kPlateDrop, "41"}, {kShellFlow, ".24"}, {kShellDnInlet, "50"}, {kShellDnOutlet, "32"}}},
    {kExamples, "Change Operation to 1 for the automatic selection (3KK-176/1/1)",
     kCondenserExample, {{kOperation, "1"}},
     {{kDesignation, "3KK-176/1/1"}}},
    {kExamples, "no CondTemp_C for a condensing-temperature rating (34.91 °C: the 70 plates carry the 300 kW",
     kCondenserExample, {{kCondTemp, ""}, {kOperation, "2"}, {kPlates, "70"}},
     {{kCondTemp, "34.91"}, {kDesignation, "4KK-70/1/1", kInWords}, {kCapacity, "300"}}},
    {kExamples, "chilling water 12→7 °C, 200 kW, with the liquid arriving from a condenser at 35 °C: 4KK-76/1/1",
     kEvaporatorExample, {},
     {{kDesignation, "4KK-76/1/1"}}},
    {kExamples, "Answers 4KK-214/1/1: 34.9 m², ΔTm 72.9 K, K 20 W/(m²·K), the air at 1.99 kPa",
     kLiquidGasExample, {},
     {{kDesignation, "4KK-214/1/1"}, {kArea, "34.9"}, {kMeanDifference, "72.9"}, {kKValue, "20"},
      {kShellDrop, "1.99"}}},
    {kExamples, "Change Operation to 2 with Number_of_plates 214 and the air flow 0.55 kg/s for a rating (air out "
     "at 59.09 °C, 50.503 kW",
     kLiquidGasExample, {{kOperation, "2"}, {kPlates, "214"}, {kShellFlow, "0.55"}},
     {{kShellOutlet, "59.09"}, {kCapacity, "50.503"}}},
    {kExamples, "plate type 5 is written back as 5",
     kEchoExample, {},
     {{kPlateType, "5"}}},
    {kExamples, "or to 2 with Number_of_plates 36 and both flows (2.98 and 2.99 kg/s)",
     kLiquidExample, {},
     {{kPlates, "36"}, {kPlateFlow, "2.98"}, {kShellFlow, "2.99"}}},

    // examples/README.md: ratings and selections
    {kExamples, "(9.54 kg/s), and at that flow the rating finds 174 kW with the water leaving at 7.65 °C",
     kEvaporatorRating, {},
     {{kPlateFlow, "9.54"}, {kCapacity, "174"}, {kPlateOutlet, "7.65"}}},
    {kExamples, "(0.55 kg/s, computed with unrounded), and at that flow the rating finds 50.507 kW",
     kLiquidGasRating, {},
     {{kShellFlow, ".55"}, {kCapacity, "50.507"}}},
    {kExamples, "(50.503 kW with 0.55 kg/s given)",
     kLiquidGasRating, {{kShellFlow, "0.55"}},
     {{kShellFlow, ".55"}, {kCapacity, "50.503"}}},
    {kExamples, "the condenser example designed and selected for a duty of 0",
     "tests/e2e/golden/condenser-design-zero-duty", {},
     {{kCapacity, "0"}}, {103, 104}},
    {kExamples, "and of −300 kW, which are refused",
     "tests/e2e/golden/condenser-selection-negative-duty", {},
     {{kCapacity, "-300"}}, {103, 104}},
};

// Runs of blanks and line breaks as one blank: a phrase may span the doc's lines.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    return line;
}

// The doc as one line, read once.
const std::string& DocText(const std::string& doc) {
    static std::map<std::string, std::string> docs;
    auto it = docs.find(doc);
    if (it == docs.end()) {
        it = docs.emplace(doc, OneLine(TransferFolder::ReadFile(fs::path(DRAVOMANT_SOURCE_DIR) / doc))).first;
    }
    return it->second;
}

// The text with the minus sign of the docs (U+2212) written as the answer writes it.
std::string PlainMinus(std::string text) {
    const std::string minus = "\xE2\x88\x92";
    for (auto at = text.find(minus); at != std::string::npos; at = text.find(minus, at)) {
        text.replace(at, minus.size(), "-");
    }
    return text;
}

bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return *end == '\0';
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether the figure stands in the text: a number as a number of its own (not "70" inside
// "4KK-70" or "0.70", nor "5" inside "1E+5"), any other figure as it is written.
bool Quotes(const std::string& text, const std::string& figure) {
    if (!IsNumber(figure)) return text.find(figure) != std::string::npos;
    for (auto at = text.find(figure); at != std::string::npos; at = text.find(figure, at + 1)) {
        const char before = at == 0 ? ' ' : text[at - 1];
        const auto end = at + figure.size();
        const char after = end < text.size() ? text[end] : ' ';
        const char afterNext = end + 1 < text.size() ? text[end + 1] : ' ';
        const bool joinsBefore = IsDigit(before) || before == '.' || before == '-';
        const bool exponentFollows =
            (after == 'E' || after == 'e') && (IsDigit(afterNext) || afterNext == '+' || afterNext == '-');
        const bool joinsAfter = IsDigit(after) || (after == '.' && IsDigit(afterNext)) || exponentFollows;
        if (!joinsBefore && !joinsAfter) return true;
    }
    return false;
}

// The forms a printed number takes in the docs' prose: as printed (".24") and with its 0 ("0.24").
std::vector<std::string> ProseForms(const std::string& printed) {
    std::vector<std::string> forms = {printed};
    if (printed.rfind(".", 0) == 0) forms.push_back("0" + printed);
    if (printed.rfind("-.", 0) == 0) forms.push_back("-0" + printed.substr(1));
    return forms;
}

// Half a unit of the last digit a number is written to (0.05 for "19.8", 0.5 for "300").
double HalfUnitOfLastDigit(const std::string& number) {
    const auto exponentAt = number.find_first_of("Ee");
    const std::string mantissa = number.substr(0, exponentAt);
    const int exponent = exponentAt == std::string::npos ? 0 : std::atoi(number.c_str() + exponentAt + 1);
    const auto point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Why the phrase does not quote the figure, or "" where it does.
std::string NotQuoted(const Figure& figure, const std::string& phrase) {
    const std::string text = PlainMinus(phrase);
    if (figure.written == nullptr) {
        for (const auto& form : ProseForms(figure.printed)) {
            if (Quotes(text, form)) return "";
        }
        return std::string("the phrase does not quote ") + figure.printed;
    }
    const std::string written = PlainMinus(figure.written);
    if (written.empty()) return "";
    if (!Quotes(text, written)) return "the phrase does not quote " + written;
    if (IsNumber(written) && IsNumber(figure.printed) &&
        std::fabs(std::stod(figure.printed) - std::stod(written)) > HalfUnitOfLastDigit(written) * (1 + 1E-9)) {
        return written + " is no rounding of the printed " + figure.printed;
    }
    return "";
}

// The answer element's text, or the line of an error ("ERROR 102"), "<absent>" where there is none.
std::string Printed(const TransferOutput& answer, const std::string& key) {
    const std::string error = "ERROR ";
    if (key.rfind(error, 0) != 0) return answer.Text(key);
    const std::string code = key.substr(error.size());
    for (const auto& line : answer.errorLines) {
        if (line.rfind(code, 0) == 0) return line;
    }
    return "<absent>";
}

// The phrase check reads a number as a number of its own, in the forms the docs write it.
TEST(DocFigures, APhraseQuotesANumberOnlyAsANumberOfItsOwn) {
    struct Case {
        const char* what;
        Figure figure;
        const char* phrase;
        bool quoted;
    };
    const Case cases[] = {
        {"a plate count on its own", {kPlates, "70"}, "the 70 plates carry", true},
        {"a plate count inside a designation", {kPlates, "70"}, "4KK-70/1/1", false},
        {"a number inside a longer one", {kPlates, "70"}, "0.70 kg/s and 170 plates", false},
        {"a mantissa of an exponent form", {kCapacity, "1"}, "at 1E+5 °C", false},
        {"a negative number with the docs' minus", {kCondTemp, "-49.97"}, "at \xE2\x88\x92" "49.97 °C", true},
        {"a positive number inside a negative one", {kCondTemp, "49.97"}, "at \xE2\x88\x92" "49.97 °C", false},
        {"a printed fraction written with its 0", {kShellFlow, ".24"}, "0.24 kg/s of ammonia", true},
        {"a designation as written", {kDesignation, "3KK-36/1/1"}, "Answers 3KK-36/1/1: 2.6 m²", true},
        {"a rounding of the printed figure", {kShellDrop, "19.81", "19.8"}, "at 19.8 kPa", true},
        {"a figure the printed one does not round to", {kShellDrop, "19.86", "19.8"}, "at 19.8 kPa", false},
        {"a figure stated in words", {kCondTemp, "35", kInWords}, "answered at its condensing temperature", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotQuoted(c.figure, c.phrase).empty(), c.quoted) << c.what << ": " << NotQuoted(c.figure, c.phrase);
    }
}

class DocFigureCases : public ::testing::TestWithParam<DocFigures> {};

TEST_P(DocFigureCases, TheDocQuotesWhatTheProgramPrints) {
    const DocFigures& row = GetParam();
    const std::string phrase = OneLine(row.phrase);
    EXPECT_NE(DocText(row.doc).find(phrase), std::string::npos) << row.doc << " no longer says: " << phrase;
    for (const Figure& figure : row.figures) {
        EXPECT_EQ(NotQuoted(figure, phrase), "") << figure.key << " in: " << phrase;
    }

    const fs::path stored = fs::path(DRAVOMANT_SOURCE_DIR) / row.stored / "TransIN.xml";
    ASSERT_TRUE(fs::is_regular_file(stored)) << stored;
    const TransferOutput answer = RunDuty(Changed(StoredInput(stored), row.changes));
    for (const Figure& figure : row.figures) {
        EXPECT_EQ(Printed(answer, figure.key), figure.printed) << figure.key << "\n" << answer.text;
    }
    EXPECT_EQ(answer.errors, row.errors) << answer.text;
}

// A case is named by its doc and the start of its phrase, numbered in the table.
std::string CaseName(const ::testing::TestParamInfo<DocFigures>& info) {
    std::string name = std::to_string(info.index + 1) + "_" + std::string(info.param.doc) + "_" + info.param.phrase;
    std::string readable;
    for (const char c : name) {
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (kept) {
            readable += c;
        } else if (!readable.empty() && readable.back() != '_') {
            readable += '_';
        }
        if (readable.size() >= 80) break;
    }
    while (!readable.empty() && readable.back() == '_') readable.pop_back();
    return readable;
}

INSTANTIATE_TEST_SUITE_P(Docs, DocFigureCases, ::testing::ValuesIn(kDocFigures), CaseName);

}  // namespace
}  // namespace dravomant::testing

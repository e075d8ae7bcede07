/*
 * Builds the XML answer text from the run state and writes it to the output path.
 * CollectOutputElements fills the writer's element value slots from the transfer fields, and
 * FormatTransferOutput calls it before walking the slots in element order. The walk opens a
 * section tag on the first slot and switches tags whenever the section name changes. It drops
 * every element whose value reads back as the missing value, unless that slot is marked
 * WrittenAsGiven, and ends with an Errors block built from error slots 1..5. WriteTransferOutput
 * formats and writes the text in one call and reports any std::exception as false.
 */
#include "base/error_list.h"
#include "run/transfer_writer.h"

#include <optional>

#include "base/common_helpers.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_elements.h"
#include "run/transfer_reader.h"

namespace dravomant {

namespace {

// Every line ends in CRLF; section tags are indented three spaces and element lines five.
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kSectionIndent = "   ";
constexpr const char* kElementIndent = "     ";

// Blanks are stripped from every tag and value, so a name held as "Plate Type" is written as the
// tag "PlateType".
std::string WithoutBlanks(const std::string& text) { return ReplaceText(text, " ", ""); }

// The value text of an element, or nothing when the element is left out (it reads back as the
// missing value). A value whose leading number lies beyond a double is written as its text.
std::optional<std::string> ValueText(const ValueCell& value) {
    std::string text;
    if (value.IsNumber()) {
        // A text that parses under the regional separator is re-rendered through NumberToText, the
        // same way a number cell is.
        text = NumberToText(value.RawNumber());
    } else {
        const std::string raw = value.AsText();
        const RegionalNumber regional = ReadRegionalNumber(raw, RegionalDecimalSeparator());
        text = regional.reading == NumberReading::Number ? NumberToText(regional.value) : raw;
    }
    // The rendered text is read back so that a value equal to MissingValue can be recognised,
    // whether it was held as a number or as text.
    const auto readBack = ReadLenientNumber(text);
    if (readBack && *readBack == MissingValue) return std::nullopt;
    // The top of the double range rounds to 15 digits beyond it: the text stands as it was.
    if (!readBack && value.IsText()) text = value.RawText();
    return WithoutBlanks(text);
}

// The section and element names of a slot; the table's names stand in for a slot that holds none.
std::string SectionOf(int slot) {
    // The slot must lie within 0..100; an empty section name falls back to the element table's
    // section for that slot.
    const std::string& section = Run().Files.SectionName[static_cast<std::size_t>(slot)];
    return section.empty() ? std::string(TransferElementAt(slot).section) : section;
}

std::string NameOf(int slot) {
    const ValueCell& name = Run().Files.ElementName[static_cast<std::size_t>(slot)];
    return IsBlank(name) ? std::string(TransferElementAt(slot).name) : name.AsText();
}

void AppendSectionLine(std::string& out, const std::string& section, bool closing) {
    out += kSectionIndent;
    out += WithoutBlanks((closing ? "</" : "<") + section + ">");
    out += kLineEnd;
}

}  // namespace

void CollectOutputElements() {
    RunState& run = Run();
    TransferData& data = run.Transfer;
    auto& values = run.Files.ElementValue;
    // Slot 0 is never filled; elements run from 1 upward.
    for (int n = 1; n <= kTransferElementCount; ++n) {
        ValueCell& slot = values[static_cast<std::size_t>(n)];
        // Cell fields are copied whole. TransferCell gives nullptr for the non-cell elements, and
        // the switch below handles those.
        if (const ValueCell* cell = TransferCell(data, n)) {
            slot = *cell;
            continue;
        }
        switch (n) {
            case 7: slot = data.KvdxType; break;
            case 15: slot = data.ProgramVersion; break;
            // The 16-bit medium code is widened to a double so that it fits the cell.
            case 45: slot = static_cast<double>(data.ShellMediumNo); break;
            case 53: slot = data.ShellDemVel; break;
            case 54: slot = data.ShellAllowedDemVel; break;
            // Any other element without a cell keeps whatever value its slot already held.
            default: break;
        }
    }
    // Lukumnto runs only after every slot has been filled.
    Lukumnto();
}

std::string FormatTransferOutput() {
    CollectOutputElements();
    const auto& run = Run();
    std::string out;
    out.reserve(4096);
    out += "<?xml version=\"1.0\" encoding=\"utf-8\" ?>";
    out += kLineEnd;
    out += "<kolvenar_output>";
    out += kLineEnd;
    // Sections are switched only on a change of name, so names A, A, B, A give three blocks: A,
    // then B, then A again.
    std::string section = SectionOf(1);
    AppendSectionLine(out, section, false);
    for (int n = 1; n <= kTransferElementCount; ++n) {
        const std::string slotSection = SectionOf(n);
        if (n > 1 && slotSection != section) {
            AppendSectionLine(out, section, true);
            AppendSectionLine(out, slotSection, false);
            section = slotSection;
        }
        auto value = ValueText(run.Files.ElementValue[static_cast<std::size_t>(n)]);
        // The host's own 1E+35, given back by an answer without a result.
        if (!value && run.Files.WrittenAsGiven[static_cast<std::size_t>(n)]) value = NumberToText(MissingValue);
        // A section tag is written even when all of its elements are skipped, leaving an empty
        // section.
        if (!value) continue;
        const std::string name = NameOf(n);
        out += kElementIndent;
        out += WithoutBlanks("<" + name + ">" + *value + "</" + name + ">");
        out += kLineEnd;
    }
    AppendSectionLine(out, section, true);

    bool anyError = false;
    // Only error slots 1..5 are checked; slot 0 is ignored.
    for (int k = 1; k <= 5; ++k) anyError = anyError || !IsBlank(RunErrors().Slots[k]);
    if (anyError) {
        out += kSectionIndent;
        out += "<Errors>";
        out += kLineEnd;
        for (int k = 1; k <= 5; ++k) {
            if (IsBlank(RunErrors().Slots[k])) continue;
            out += kElementIndent;
            // Each error is numbered 100 + k, so slot 3 gives 103. The error text keeps its
            // blanks, unlike element values.
            out += "<ERROR>" + NumberToText(100 + k) + " - " + RunErrors().Slots[k].AsText() + "</ERROR>";
            out += kLineEnd;
        }
        out += kSectionIndent;
        out += "</Errors>";
        out += kLineEnd;
    }
    out += "</kolvenar_output>";
    out += kLineEnd;
    return out;
}

bool WriteTransferOutput() {
    try {
        // An exception during formatting is also caught here. Only std::exception types become
        // false; any other type propagates.
        const std::string text = FormatTransferOutput();
        return ReplaceFileContent(Run().Files.OutputPath, text);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace dravomant

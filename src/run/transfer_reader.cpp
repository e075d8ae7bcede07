#include "run/transfer_reader.h"

#include <optional>

#include "base/common_helpers.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_elements.h"

namespace dravomant {

namespace {

constexpr int kFirstTextElement = 7;   // KVDX_Type
constexpr int kSecondTextElement = 15;  // Program_Version
constexpr int kMediumElement = 45;
constexpr int kDemisterVelocityElement = 53;
constexpr int kAllowedDemisterVelocityElement = 54;

bool IsTextElement(int slot) { return slot == kFirstTextElement || slot == kSecondTextElement; }

void NameSlotsFromTable() {
    auto& files = Run().Files;
    BuildTransferElementTable();
    const auto& table = Run().TransferElementTable;
    for (int n = 1; n <= kTransferElementCount; ++n) {
        files.SectionName[n] = table[n][2].RawText();
        files.ElementName[n] = table[n][3];
    }
}

// Step 1 of the conversion: a number (or empty) rounded to 15 significant digits. Near the top
// of the double range the rounding leaves the range (1.7976931348623157E308 rounds up to
// 1.79769313486232E+308): nothing, as for any other number beyond a double.
std::optional<double> RoundTo15Digits(double value) { return ReadLenientNumber(NumberToText(value)); }

// The slot's value rounded, or kept as it stood when the rounding overflows.
void ConvertSlot(ValueCell& slot) {
    if (slot.IsEmpty()) {
        slot = 0.0;
        return;
    }
    std::optional<double> number;
    if (slot.IsNumber()) {
        number = slot.RawNumber();
    } else {
        const RegionalNumber regional = ReadRegionalNumber(slot.RawText(), RegionalDecimalSeparator());
        number = regional.reading == NumberReading::Number ? std::optional<double>(regional.value)
                                                           : ReadLenientNumber(ReplaceText(slot.RawText(), ",", "."));
    }
    if (!number) return;
    if (const auto rounded = RoundTo15Digits(*number)) slot = *rounded;
}

std::string ElementAsText(const ValueCell& value) { return value.AsText(); }

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    const std::size_t n = content.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && content[end] != '\r' && content[end] != '\n') ++end;
        lines.push_back(content.substr(start, end - start));
        if (end < n && content[end] == '\r' && end + 1 < n && content[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::string TextBetween(std::string_view line, char open, char close) {
    std::int64_t lastOpen = 0;
    std::int64_t lastClose = 0;
    std::int64_t i = 0;
    const auto length = static_cast<std::int64_t>(line.size());
    while (true) {
        if (i >= 100 || i == length) break;
        if (lastOpen > 0 && lastClose > lastOpen && line[static_cast<std::size_t>(i - 1)] == close) break;
        ++i;
        const char c = line[static_cast<std::size_t>(i - 1)];
        if (c == open) lastOpen = i;
        if (c == close) lastClose = i;
    }
    if (i >= 100) return {};
    const std::int64_t count = lastClose - lastOpen - 1;
    if (count < 0) return {};
    return std::string(line.substr(static_cast<std::size_t>(lastOpen), static_cast<std::size_t>(count)));
}

std::int64_t CountCharInLine(std::string_view line, char character) {
    std::int64_t count = 0;
    for (char c : line) count += (c == character);
    return count;
}

void Lukumnto() {
    auto& values = Run().Files.ElementValue;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (IsTextElement(slot)) continue;
        ConvertSlot(values[static_cast<std::size_t>(slot)]);
    }
}

void StoreInputElements() {
    Lukumnto();
    RunState& run = Run();
    TransferData& data = run.Transfer;
    const auto& values = run.Files.ElementValue;
    for (int n = 1; n <= kTransferElementCount; ++n) {
        const ValueCell& value = values[static_cast<std::size_t>(n)];
        if (ValueCell* cell = TransferCell(data, n)) {
            *cell = value;
            continue;
        }
        // The five fields that are not cells; a value that does not fit keeps the field's
        // initial value and the copy goes on.
        try {
            switch (n) {
                case kFirstTextElement: data.KvdxType = ElementAsText(value); break;
                case kSecondTextElement: data.ProgramVersion = ElementAsText(value); break;
                case kMediumElement: data.ShellMediumNo = ToInt16(Num(value)); break;
                case kDemisterVelocityElement: data.ShellDemVel = Num(value); break;
                case kAllowedDemisterVelocityElement: data.ShellAllowedDemVel = Num(value); break;
                default: break;
            }
        } catch (const RunTimeError&) {
        }
    }
    SetMessageTexts();
}

bool ReadTransferInput() {
    RunState& run = Run();
    auto& files = run.Files;
    for (int slot = 0; slot < kSlots - 1; ++slot) {
        files.ElementValue[static_cast<std::size_t>(slot)] = MissingValue;
        files.ElementName[static_cast<std::size_t>(slot)] = MissingValue;
    }
    files.ElementFound.fill(false);
    files.WrittenAsGiven.fill(false);
    NameSlotsFromTable();
    std::string content;
    try {
        content = ReadRegularFile(files.InputPath);
    } catch (const RunTimeError& error) {
        // Nothing was given: the run state holds every element as not given, and the host
        // still gets a well-formed answer that names the failure.
        StoreInputElements();
        RecordError(1, error.Description());
        return false;
    }
    try {
        const bool commaSeparator = NumberToRegionalText(0.5, RegionalDecimalSeparator())[1] == ',';
        std::int64_t counter = 0;
        std::string section;
        for (const std::string_view line : SplitLines(content)) {
            const std::int64_t opens = CountCharInLine(line, '<');
            const std::int64_t closes = CountCharInLine(line, '>');
            const std::int64_t slashes = CountCharInLine(line, '/');
            if (opens == 1 && closes == 1 && slashes == 0) {
                section = TextBetween(line, '<', '>');
            } else if (opens >= 2 && closes >= 2) {
                ++counter;
                const std::string tag = TextBetween(line, '<', '>');
                std::string value = TextBetween(line, '>', '<');
                const ValueCell found = FindTransferElement(section, tag, 1);
                const int slot = IsBlank(found) ? 0 : ToInt16(Num(found));
                files.SectionName[static_cast<std::size_t>(slot)] = section;
                files.ElementValue[static_cast<std::size_t>(slot)] =
                    commaSeparator ? ReplaceText(value, ".", ",") : std::move(value);
                files.ElementName[static_cast<std::size_t>(slot)] = tag;
                files.ElementFound[static_cast<std::size_t>(slot)] = true;
            }
        }
        files.MjaLkm = static_cast<double>(counter);
        StoreInputElements();
    } catch (const RunTimeError&) {
        // A failure part-way ends the reading without an error of its own: the run goes on with
        // the run state as the reading left it, so that the host still gets an answer.
    }
    return true;
}

}  // namespace dravomant

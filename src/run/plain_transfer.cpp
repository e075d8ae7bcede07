/*
 * Reads and writes the plain transfer form through the element slots of Run().Files. The reader
 * fills slots from the input file's lines and then runs StoreInputElements. The writer runs
 * CollectOutputElements first and then prints slots 1 to kTransferElementCount. Both swallow any
 * RunTimeError.
 */
#include "run/plain_transfer.h"

#include <string>

#include "base/files.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_elements.h"
#include "run/transfer_reader.h"
#include "run/transfer_writer.h"

namespace dravomant {

namespace {

// Element slots 1..100 can take a line; line 101 has no slot.
constexpr std::size_t kMaxPlainLines = 100;

// Non-numbers pass through as their text. For numbers, every '.' of the print text becomes the
// regional separator.
std::string PrintForm(const ValueCell& value) {
    if (!value.IsNumber()) return value.AsText();
    std::string text = NumberToPrintText(value.RawNumber());
    for (char& c : text) {
        if (c == '.') c = RegionalDecimalSeparator();
    }
    return text;
}

}  // namespace

void ReadPlainTransferInput() {
    try {
        auto& files = Run().Files;
        const std::string content = ReadRegularFile(files.InputPath);
        // Slots are reset to MissingValue before the file is split, so slots past the file's last
        // line carry no value from an earlier read.
        for (int slot = 0; slot < kSlots - 1; ++slot) files.ElementValue[static_cast<std::size_t>(slot)] = MissingValue;
        const auto lines = SplitLines(content);
        // Line k goes to slot k + 1. Past 100 lines the raise skips StoreInputElements, and the
        // slots stay reset.
        if (lines.size() > kMaxPlainLines) Raise(ErrorKind::SubscriptOutOfRange);
        for (std::size_t k = 0; k < lines.size(); ++k) files.ElementValue[k + 1] = std::string(lines[k]);
        StoreInputElements();
    } catch (const RunTimeError&) {
    }
}

void WritePlainTransferOutput() {
    try {
        CollectOutputElements();
        std::string text;
        for (int k = 1; k <= kTransferElementCount; ++k) {
            text += PrintForm(Run().Files.ElementValue[static_cast<std::size_t>(k)]);
            text += "\r\n";
        }
        ReplaceFileContent(Run().Files.OutputPath, text);
    } catch (const RunTimeError&) {
    }
}

}  // namespace dravomant

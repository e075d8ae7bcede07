#include "base/error_list.h"

#include <string>
#include <utility>

namespace dravomant {

namespace {
ErrorList& Instance() {
    static ErrorList errors;
    return errors;
}
}  // namespace

ErrorList& RunErrors() { return Instance(); }

void ResetRunErrors() { Instance() = ErrorList{}; }

void SetMessageTexts() {
    for (int k = 1; k <= 5; ++k) RunErrors().Texts[k] = std::string(kMessageTexts[k - 1]);
}

void RecordError(int k, std::string_view addition) {
    ErrorList& errors = RunErrors();
    std::string text = errors.Texts[k].AsText();
    // Without the message texts only the description of a run-time error is left to record.
    if (text.empty() && k != 1) return;
    text.append(addition);
    errors.Slots[k] = text.empty() ? ValueCell() : ValueCell(std::move(text));
}

void ClearError(int k) { RunErrors().Slots[k] = ValueCell(); }

}  // namespace dravomant

// The error list of a run: five message texts and five error slots. Slot n holds message n
// once recorded, and the writer reports it as error code 100 + n. Any layer may record a
// message; the run driver sets the texts at the start of the run and writes the list at its end.
#pragma once

#include <array>
#include <string_view>

#include "base/value_cell.h"

namespace dravomant {

inline constexpr int kErrorSlotCount = 101;  // arrays 0..100, slots 1..5 used

// The five message texts of error slots 1..5.
inline constexpr std::string_view kMessageTexts[5] = {
    "Syntax error",
    "Minimum number of plates less than construction requirement",
    "No result by these input values",
    "Incorrect Input Values",
    "Temp.diff of prim.side inlet and sec.side outlet too close. Outlet temp may not be attained!",
};

struct ErrorList {
    std::array<ValueCell, kErrorSlotCount> Texts;  // the message catalogue, slot k message k
    std::array<ValueCell, kErrorSlotCount> Slots;  // what the run recorded, slot k message k
};

// The error list of this process's run.
ErrorList& RunErrors();
// Back to the initial state: no texts, nothing recorded.
void ResetRunErrors();

// Puts the five message texts into the catalogue.
void SetMessageTexts();

// Records message k (1..5) in the error list: the text of catalogue slot k followed by
// `addition` (nothing is recorded while the message texts are unset, except the addition).
void RecordError(int k, std::string_view addition = {});

// Takes back message k: its slot holds nothing again.
void ClearError(int k);

}  // namespace dravomant

// The transfer element table: number, section and name of the 54 elements that both transfer
// files carry. It fixes the order of "TransOUT.xml" and is the only place where the input's
// section and element names are recognised (without regard to letter case).
#pragma once

#include "state/run_state.h"

#include <string_view>

#include "base/value_cell.h"

namespace dravomant {

inline constexpr int kTransferElementCount = kTransferElements;

struct TransferElement {
    std::string_view section;
    std::string_view name;
};

// Element n (1..54) at index n - 1.
const TransferElement& TransferElementAt(int elementNo);

// Writes columns 1 (number as text), 2 (section) and 3 (name) of rows 1..54 of
// Run().TransferElementTable.
void BuildTransferElementTable();

// The row whose section and element name match (letter case ignored); what = 1 gives its number
// as text, what = 2 its section. An empty cell when no row up to 80 matches; the empty text on a
// run-time error.
ValueCell FindTransferElement(std::string_view section, std::string_view element, const ValueCell& what);

}  // namespace dravomant

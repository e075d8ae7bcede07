// The transfer input reader: takes "TransIN.xml" line by line into the element arrays,
// converts the values to numbers (Lukumnto, shared with the writer), copies elements 1 to 54
// into the run state and sets the message catalogue. It is no XML parser: a line is classified
// by how many "<", ">" and "/" it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_list.h"

namespace dravomant {

// Reads Run().Files.InputPath. Never raises. When the file cannot be opened or read, the
// element names still come from the element table, the message texts are set and error 101
// reports the failure. Returns true when the input was read.
bool ReadTransferInput();

// Converts the element values, copies elements 1..54 into Run().Transfer and sets the five
// message texts. An element that cannot be taken into its field (Medium_no missing or beyond a
// 16-bit whole number, a text in a demister velocity) keeps its initial value.
void StoreInputElements();

// Converts element slots 0..100 but 7 and 15 into numbers rounded to 15 significant digits:
// a number, an empty slot or a text that reads whole as a number by the regional rules becomes
// that number; any other text the number the lenient rule reads from its start. A slot beyond
// the range of a double keeps its value.
void Lukumnto();

// The text between the last `open` before the first `close` that follows it, looked for within
// the first 99 characters of the line (see the transfer file format).
std::string TextBetween(std::string_view line, char open, char close);

// Number of positions of the line holding the character.
std::int64_t CountCharInLine(std::string_view line, char character);

// The lines of a transfer file; a line ends at CR, CRLF or a lone LF.
std::vector<std::string_view> SplitLines(std::string_view content);

}  // namespace dravomant

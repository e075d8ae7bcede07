// The transfer output writer: "TransOUT.xml" with every element that has a value, in the order
// of the element table, grouped in the three sections, followed by the error list. Numbers are
// written with a point whatever the user's regional settings.
#pragma once

#include <string>

namespace dravomant {

// Copies the 54 transfer fields into the element value slots and converts them (Lukumnto).
void CollectOutputElements();

// The whole text of "TransOUT.xml" for the run state as it stands (CRLF line ends).
std::string FormatTransferOutput();

// Writes Run().Files.OutputPath as a whole: a temporary file of a unique name in the transfer
// folder, renamed over "TransOUT.xml", so that the folder never holds a partial answer and
// whatever stood under the name is replaced. Returns false, without raising, when the file
// could not be written whole.
bool WriteTransferOutput();

}  // namespace dravomant

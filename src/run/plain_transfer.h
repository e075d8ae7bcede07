// The plain form of the transfer files: one element value per line, line k holding element k of
// the element table, no tags. Read and written under the names "TransIN.xml" and "TransOUT.xml"
// of the run's transfer folder; a run itself always exchanges the XML form.
#pragma once

namespace dravomant {

// Reads Run().Files.InputPath into the element values (line k into slot k) and hands them to
// the same copy-in as the XML reader. A missing file, or one of more than 100 lines, ends it
// quietly before the copy-in.
void ReadPlainTransferInput();

// Runs the copy-out of the XML writer and writes the 54 element values one per line (CRLF):
// numbers in the print form with the regional decimal separator, texts unchanged, an element
// without a value as 1E+35. Ends quietly on any failure.
void WritePlainTransferOutput();

}  // namespace dravomant

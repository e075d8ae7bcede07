// The run driver: one run of the program, from finding the transfer folder to writing
// "TransOUT.xml". It owns the order of the run and its last-resort error handler.
#pragma once

#include <string>

namespace dravomant {

// One whole run with the given command line (the transfer folder, or empty) and the folder of
// the program. Returns true when "TransOUT.xml" was written whole.
bool FormLoad(const std::string& commandLine, const std::string& programFolder);

// The program entry: the arguments joined by single blanks are the command line. Exit status 0
// when the output was written, 1 (with one line on standard error) when it was not.
int RunProgram(int argc, char** argv);

}  // namespace dravomant

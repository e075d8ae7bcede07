// The run driver: one run of the program, from finding the transfer folder to writing
// "TransOUT.xml". It owns the order of the run and its last-resort error handler.
#pragma once

#include <string>

namespace dravomant {

// What became of a run.
enum class RunOutcome {
    Answered,      // this run's whole "TransOUT.xml" stands in the transfer folder
    NotWritten,    // the answer could not be written into the folder
    NoSuchFolder,  // the transfer folder does not exist
    NotAFolder,    // the transfer folder names a file or anything else that is no folder
};

// One whole run with the given command line (the transfer folder, or empty) and the folder of
// the program. A transfer folder that does not exist or is no folder ends the run before
// anything is read or written: there is no folder to answer in.
RunOutcome FormLoad(const std::string& commandLine, const std::string& programFolder);

// The program entry: the arguments joined by single blanks are the command line. Exit status 0
// when the output was written, 1 (with one line on standard error saying why) when it was not:
// "no such folder …", "… is not a folder" or "could not write …".
int RunProgram(int argc, char** argv);

}  // namespace dravomant

// Runs of the program as a user other than the superuser, for the tests of a file or folder that
// a run may not read or write: the superuser reads and writes whatever the permissions say, so
// where the tests run as the superuser such a run is the unprivileged user 65534's ("nobody").
// Where they run as another user, the permissions bind that user already and the run is its own.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/transfer_folder.h"

namespace dravomant::testing {

inline bool TestsRunAsSuperuser() { return ::geteuid() == 0; }

// The command prefix that runs what follows as the other user; empty where the tests do not run
// as the superuser.
inline std::string AsOtherUser() {
    return TestsRunAsSuperuser() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

struct OtherUserProgram {
    std::string path;      // the program to run as the other user
    std::string obstacle;  // why that user cannot run it on the transfer folder; empty when it can
};

// The program as the other user can run it on the transfer folder of `t`. The build folder may
// lie in a folder that only its owner may enter (a home folder, a clone under `mktemp -d`), where
// the other user cannot reach the executable. So the program is copied into the root of `t`,
// which lies in the temporary folder, and the copy, its folder and that root are opened to every
// user for passing through, reading and running. Where the other user still cannot reach the copy
// or the transfer folder (a temporary folder closed to other users), `obstacle` says so, and the
// test leaves out that run rather than fail on the surroundings.
inline OtherUserProgram ProgramForOtherUser(const TransferFolder& t) {
    if (!TestsRunAsSuperuser()) return {DRAVOMANT_EXE, ""};
    const auto readAndRun = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;
    const fs::path folder = t.root() / "program-for-another-user";
    const fs::path program = folder / "dravomant";
    fs::create_directories(folder);
    fs::copy_file(DRAVOMANT_EXE, program, fs::copy_options::overwrite_existing);
    fs::permissions(program, readAndRun);
    fs::permissions(folder, readAndRun);
    fs::permissions(t.root(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    const std::string check =
        AsOtherUser() + "test -x '" + program.string() + "' -a -x '" + t.folder().string() + "'";
    const int status = std::system(check.c_str());
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return {program.string(), ""};
    return {program.string(), "user 65534 cannot reach " + program.string() + " or " + t.folder().string() +
                                  " (is a folder above them, such as the temporary folder " +
                                  fs::temp_directory_path().string() + ", closed to other users, or setpriv missing?)"};
}

}  // namespace dravomant::testing

// Whole-file reading and replacing for the transfer folder and the settings store. A run shares
// its folder with the host and with other runs, and the folder may hold anything under the two
// file names: a read never waits on a FIFO or a device and never takes more than a bound, and a
// write never leaves a partial file or an earlier run's file where the answer belongs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravomant {

// Largest file the program reads [bytes]: a transfer file holds a few kB, a settings file less.
inline constexpr std::size_t kMostBytesRead = std::size_t{64} * 1024 * 1024;

// The whole content of the regular file at `path` (a link to one is followed). The file is
// opened without waiting, so a FIFO or a device answers at once.
// Throws RunTimeError: FileNotFound when nothing is there, PermissionDenied when it may not be
// read, FileError for anything that is not a regular file (folder, FIFO, device), for a file
// larger than maxBytes ("File too large") and for a read that fails.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes = kMostBytesRead);

// Replaces whatever stands at `path` (a file, a read-only file, a link, a FIFO; not a folder)
// by a regular file holding `content`: the content goes to a temporary file of a unique name
// in the same folder, which is then renamed over `path`. A reader of `path` sees the whole old
// entry or the whole new file, never part of one; concurrent writers do not share a temporary
// file; the folder's permissions alone decide whether the entry may be replaced.
// keepMode: the new file takes the permission bits of the regular file it replaces; otherwise
// those of a new file (0666 less the umask).
// Returns false, and leaves no temporary file behind, when the file could not be replaced.
bool ReplaceFileContent(const std::string& path, std::string_view content, bool keepMode = false);

}  // namespace dravomant

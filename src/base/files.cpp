#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/run_error.h"

namespace dravomant {

namespace {

// Closes the descriptor when it leaves scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; false when the close reports a failure (a delayed write error).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The error kind of a failed open: nothing there, not allowed, or anything else.
[[noreturn]] void RaiseOpenFailure(int error) {
    if (error == ENOENT || error == ENOTDIR) Raise(ErrorKind::FileNotFound);
    if (error == EACCES || error == EPERM) Raise(ErrorKind::PermissionDenied);
    Raise(ErrorKind::FileError);
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder part of a path ("." for a bare name) and the name part.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file of a unique name beside `path`, created exclusively with the given mode (the
// umask applies). Its name is returned through `temporary`; -1 when none could be created.
int CreateTemporaryBeside(const std::string& path, mode_t mode, std::string& temporary) {
    static unsigned counter = 0;
    const std::string stem = FolderOf(path) + "/." + NameOf(path) + "." + std::to_string(::getpid()) + ".";
    // A name left by a dead process of the same number is skipped.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) RaiseOpenFailure(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) Raise(ErrorKind::FileError);
    if (static_cast<std::size_t>(status.st_size) > maxBytes) throw RunTimeError(ErrorKind::FileError, "File too large");
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            if (errno == EACCES || errno == EPERM) Raise(ErrorKind::PermissionDenied);
            Raise(ErrorKind::FileError);
        }
        // A file that grows while it is read is held to the same bound.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
            throw RunTimeError(ErrorKind::FileError, "File too large");
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

bool ReplaceFileContent(const std::string& path, std::string_view content, bool keepMode) {
    const mode_t mode = 0666;
    struct stat old {};
    const bool keepOld = keepMode && ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string temporary;
    Descriptor file(CreateTemporaryBeside(path, mode, temporary));
    if (file.get() < 0) return false;
    bool ok = true;
    if (keepOld) ok = ::fchmod(file.get(), old.st_mode & 07777) == 0;
    ok = ok && WriteAll(file.get(), content);
    ok = file.Close() && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace dravomant

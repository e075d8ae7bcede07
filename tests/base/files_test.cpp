/*
 * Tests ReadRegularFile and ReplaceFileContent. ReadRegularFile must return a regular file, or a
 * link to one, byte for byte, and fail at once with a specific error kind on anything else or past
 * a size bound. ReplaceFileContent must leave a new regular file at the path whatever stood there,
 * keep permissions on request, and leave no temporary file behind. Each test works in its own
 * folder under the temp directory, created in SetUp and removed in TearDown.
 */
#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/run_error.h"

namespace dravomant {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time apart.
        folder_ = fs::temp_directory_path() / ("dravomant_files_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Path(const char* name) const { return folder_ / name; }
    // Binary mode writes and reads the bytes unchanged, CR and NUL included.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the folder: no temporary file may be left behind.
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

// Returns the kind of the RunTimeError that call throws. If nothing is thrown, it records a
// failure and returns Overflow, a kind that none of the cases here expects.
template <typename F>
ErrorKind KindOfFailure(F call) {
    try {
        call();
    } catch (const RunTimeError& error) {
        return error.Kind();
    }
    ADD_FAILURE() << "expected a run-time error";
    return ErrorKind::Overflow;
}

TEST_F(FilesTest, ReadsARegularFileOrALinkToOneWhole) {
    // The length 6 is given explicitly so the embedded NUL is kept. The read must return CRLF and
    // NUL unchanged.
    Write(Path("in.xml"), std::string("a\r\nb\0c", 6));
    fs::create_symlink(Path("in.xml"), Path("link.xml"));
    EXPECT_EQ(ReadRegularFile(Path("in.xml").string()), std::string("a\r\nb\0c", 6));
    EXPECT_EQ(ReadRegularFile(Path("link.xml").string()), std::string("a\r\nb\0c", 6));
    Write(Path("empty.xml"), "");
    // An empty file reads as the empty string, not an error.
    EXPECT_EQ(ReadRegularFile(Path("empty.xml").string()), "");
}

TEST_F(FilesTest, WhatIsNotAReadableRegularFileFailsAtOnceWithItsReason) {
    // Each fixture must be refused without blocking: a FIFO with no writer, a link to an endless
    // device, a dangling link, a 101-byte file against a bound of 100, and a file with no
    // permissions.
    ASSERT_EQ(::mkfifo(Path("fifo.xml").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Path("zero.xml"));
    fs::create_symlink(Path("nowhere.xml"), Path("dangling.xml"));
    Write(Path("big.xml"), std::string(101, 'x'));
    Write(Path("secret.xml"), "x");
    fs::permissions(Path("secret.xml"), fs::perms::none);
    struct Case {
        const char* what;
        const char* name;
        ErrorKind kind;
    };
    const Case cases[] = {
        {"nothing there", "absent.xml", ErrorKind::FileNotFound},
        {"a link to nothing", "dangling.xml", ErrorKind::FileNotFound},
        {"a FIFO without a writer", "fifo.xml", ErrorKind::FileError},
        {"an endless device", "zero.xml", ErrorKind::FileError},
        {"a folder", ".", ErrorKind::FileError},
        {"beyond the bound", "big.xml", ErrorKind::FileError},
    };
    for (const auto& c : cases) {
        // Every case passes the bound 100, so the 101-byte file fails by its size alone.
        EXPECT_EQ(KindOfFailure([&] { ReadRegularFile(Path(c.name).string(), 100); }), c.kind) << c.what;
    }
    // The superuser reads whatever the permissions say.
    if (::geteuid() != 0) {
        EXPECT_EQ(KindOfFailure([&] { ReadRegularFile(Path("secret.xml").string()); }), ErrorKind::PermissionDenied);
    }
    // The size failure must also carry the description checked below.
    try {
        ReadRegularFile(Path("big.xml").string(), 100);
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Description(), "File too large");
    }
}

TEST_F(FilesTest, ReplacingPutsANewRegularFileInPlaceOfWhateverStoodThere) {
    const fs::path out = Path("out.xml");
    // A path beside the test folder. The dangling link points there, and its absence afterwards
    // shows that no link target was created.
    const fs::path outside = folder_ / ".." / ("dravomant_files_outside_" + std::to_string(::getpid()));
    struct Case {
        const char* what;
        void (*make)(const fs::path& out, const fs::path& outside);
    };
    const Case cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"an old file", [](const fs::path& o, const fs::path&) { Write(o, "old answer, longer than the new"); }},
        {"a read-only old file",
         [](const fs::path& o, const fs::path&) {
             Write(o, "old");
             fs::permissions(o, fs::perms::owner_read);
         }},
        {"a dangling link", [](const fs::path& o, const fs::path& x) { fs::create_symlink(x, o); }},
        {"a FIFO", [](const fs::path& o, const fs::path&) { ASSERT_EQ(::mkfifo(o.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty path, then builds what stands there before the replace.
        fs::remove(out);
        c.make(out, outside);
        ASSERT_TRUE(ReplaceFileContent(out.string(), "new")) << c.what;
        // symlink_status looks at the path itself, so a link left in place would fail here even if
        // its target were regular.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out))) << c.what;
        EXPECT_EQ(Read(out), "new") << c.what;
        EXPECT_FALSE(fs::exists(outside)) << c.what << ": a link's target is never created";
        // A single entry shows that the old entry was replaced and no temporary file remains.
        EXPECT_EQ(EntryCount(), 1u) << c.what;
    }
}

TEST_F(FilesTest, ReplacingKeepsThePermissionsOfTheFileWhenAsked) {
    const fs::path settings = Path("user.ini");
    Write(settings, "a=1\n");
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    // The third argument true asks to keep the old permissions, so owner read/write must survive
    // the replace.
    ASSERT_TRUE(ReplaceFileContent(settings.string(), "a=2\n", true));
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(settings), "a=2\n");
}

TEST_F(FilesTest, AFolderThatCannotBeReplacedLeavesNothingBehind) {
    fs::create_directory(Path("out.xml"));
    // A folder at the path is not replaced. False is returned, the folder stays, and nothing is
    // left beside it.
    EXPECT_FALSE(ReplaceFileContent(Path("out.xml").string(), "new"));
    EXPECT_TRUE(fs::is_directory(Path("out.xml")));
    EXPECT_EQ(EntryCount(), 1u);
    // A missing parent folder also gives false rather than an exception.
    EXPECT_FALSE(ReplaceFileContent((folder_ / "no such folder" / "out.xml").string(), "new"));
}

}  // namespace
}  // namespace dravomant

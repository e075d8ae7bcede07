/*
 * Tests the common helpers: minimum and maximum that return the chosen argument with its own kind,
 * linear interpolation, four-digit rounding, text replacement, small yes/no answers, and file
 * tests with deletion. Each test starts from a freshly reset run state.
 */
#include "base/common_helpers.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

class HelperTest : public ::testing::Test {
protected:
    // Calls ResetRun before each test, so each starts from the same run state.
    void SetUp() override { ResetRun(); }
};

TEST_F(HelperTest, MinAndMaxReturnTheChosenArgumentWithItsKind) {
    // The two arguments differ in kind (Int16 cell against double), so the kind of the result
    // shows which argument came back.
    EXPECT_EQ(MinOf(ValueCell::Int16(2), 2.0).Kind(), CellKind::Int16) << "a tie gives the first";
    EXPECT_EQ(MaxOf(2.0, ValueCell::Int16(2)).Kind(), CellKind::Number);
    // An empty cell compares as 0. Against -1 the -1 is returned, against 1 the empty cell, and
    // against 0 the tie keeps the empty first argument.
    EXPECT_EQ(Num(MinOf(ValueCell(), -1)), -1);
    EXPECT_TRUE(MinOf(ValueCell(), 1).IsEmpty());
    EXPECT_TRUE(MaxOf(ValueCell(), 0).IsEmpty());
    EXPECT_EQ(Num(MaxOfFour(1, 5, 3, 5)), 5);
    EXPECT_EQ(Num(MinOfFour(4, 2, 9, 1)), 1);
}

TEST_F(HelperTest, LinearInterpolateExtrapolatesAndGivesZeroOnError) {
    // Example: the line through (0, 100) and (10, 200) at x = 15 gives 100 + 15·10 = 250, beyond
    // the second point.
    EXPECT_EQ(Num(LinearInterpolate(0, 10, 100, 200, 15)), 250);
    // Equal abscissae and a text argument would each fail; every such case yields 0 instead of an
    // error.
    EXPECT_EQ(Num(LinearInterpolate(5, 5, 1, 2, 5)), 0);
    EXPECT_EQ(Num(LinearInterpolate(5, 5, 1, 2, 6)), 0);
    EXPECT_EQ(Num(LinearInterpolate("x", 5, 1, 2, 6)), 0);
}

TEST_F(HelperTest, RoundToSignificantKeepsFourDigits) {
    struct Case {
        double x;
        double rounded;
    };
    // Rounding at the fourth digit: 1234.5 gives 1234 and 1235.5 gives 1236, so these halves go to
    // the even neighbour. Zero and 1e35 pass through unchanged.
    const Case cases[] = {{123.456, 123.5}, {0.0123456, 0.01235}, {1234.5, 1234}, {1235.5, 1236},
                          {-0.5, -0.5},     {9e9, 9e9},           {0, 0},         {1e35, 1e35}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Num(RoundToSignificant(c.x)), c.rounded) << c.x;
    // Values too large (2e10) or subnormal (1e-320) give an empty cell, while an empty input gives
    // 0.
    EXPECT_TRUE(RoundToSignificant(2e10).IsEmpty());
    EXPECT_TRUE(RoundToSignificant(1e-320).IsEmpty());
    EXPECT_EQ(Num(RoundToSignificant(ValueCell())), 0);
}

TEST_F(HelperTest, ReplaceTextLeftToRightWithoutOverlap) {
    EXPECT_EQ(ReplaceText("a  b c", " ", ""), "abc");
    EXPECT_EQ(ReplaceText("1,5", ",", "."), "1.5");
    // Matches are taken left to right without overlap, so "aaa" keeps its last a. Matching is
    // case-sensitive, since "b" leaves "ABC" unchanged.
    EXPECT_EQ(ReplaceText("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceText("ABC", "b", "x"), "ABC");
    EXPECT_EQ(ReplaceText("", " ", ""), "");
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc") << "an empty find changes nothing";
}

TEST_F(HelperTest, SmallAnswers) {
    EXPECT_EQ(Num(TemperatureRangeValid({}, {}, {}, {})), 1);
    EXPECT_EQ(ContainsChar("", "a"), "no");
    // A two-character argument answers no even though "ab" occurs in "abc".
    EXPECT_EQ(ContainsChar("abc", "ab"), "no");
    EXPECT_EQ(ContainsChar("abc", "c"), "yes");
}

TEST_F(HelperTest, FileTestsAndDelete) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "dravomant_helpers_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "old.xml";
    std::ofstream(file) << "x";
    EXPECT_EQ(FileExistsYesNo(file.string()), "yes");
    // A folder does not count as a file here.
    EXPECT_EQ(FileExistsYesNo(folder.string()), "no");
    EXPECT_EQ(FolderExistsYesNo(folder.string()), "yes");

    // Deleting an absent file must raise nothing.
    DeleteFileIfExists((folder / "absent.xml").string());
    DeleteFileIfExists(file.string());
    EXPECT_FALSE(fs::exists(file));

    // The folder's permissions decide: a read-only file, a dangling link and a FIFO are removed
    // themselves (never a link's target), a folder of that name is not.
    std::ofstream(file) << "x";
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    DeleteFileIfExists(file.string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    const fs::path target = folder / "target.xml";
    std::ofstream(target) << "kept";
    fs::create_symlink(target, file);
    DeleteFileIfExists(file.string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    EXPECT_TRUE(fs::exists(target));
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    DeleteFileIfExists(file.string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    fs::create_directory(file);
    // A folder at the path must raise FileError and still be there afterwards.
    try {
        DeleteFileIfExists(file.string());
        ADD_FAILURE() << "a folder is not removed";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::FileError);
    }
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dravomant

/*
 * Checks the lookup that maps an index from 1 to 54 to a whole-number code: the cell kind and
 * value of chosen entries, how often each code occurs across the table, which indices give an
 * empty cell, and which inputs fail with which error kind. Taken together, the cases show that a
 * fractional index is rounded half to even before the lookup.
 */
#include "properties/library/code_table.h"

#include <gtest/gtest.h>

#include <map>

#include "support/expect_failure.h"

namespace dravomant {
namespace {

using testing::ExpectFailure;

TEST(CodeTable54Test, StoredCodesAreSixteenBitWholeNumbers) {
    const struct {
        double n;
        int code;
    } cases[] = {{5, 13}, {38, 1}, {50, 12}, {54, 10}, {1, 2}, {4.5, 2}, {5.5, 2}, {25, 7}, {34, 7}, {52, 11}};
    for (const auto& c : cases) {
        const ValueCell code = CodeTable54(c.n);
        EXPECT_EQ(code.Kind(), CellKind::Int16) << "index " << c.n;
        EXPECT_EQ(Num(code), c.code) << "index " << c.n;
    }
}

TEST(CodeTable54Test, RunsAndSingleCodesOfTheTable) {
    std::map<int, int> count;
    // Tallies the code of every index from 1 to 54, so the counts below cover the whole table.
    for (int n = 1; n <= 54; ++n) ++count[static_cast<int>(Num(CodeTable54(n)))];
    EXPECT_EQ(count.count(4), 0u) << "code 4 does not occur";
    for (int n = 25; n <= 34; ++n) EXPECT_EQ(Num(CodeTable54(n)), 7) << n;
    for (int n = 39; n <= 48; ++n) EXPECT_EQ(Num(CodeTable54(n)), 6) << n;
    const std::map<int, int> single = {{5, 13}, {8, 8}, {18, 3}, {35, 5}, {38, 1}, {49, 9}, {50, 12}, {52, 11}};
    for (const auto& [n, code] : single) {
        EXPECT_EQ(Num(CodeTable54(n)), code) << n;
        EXPECT_EQ(count[code], 1) << "code " << code << " occurs once";
    }
    EXPECT_EQ(count[6], 11) << "39 to 48 and 51";
    EXPECT_EQ(count[10], 2) << "53 and 54";
    // The tallies account for all 54 indices: 8 single codes, 10 sevens, 11 sixes, 2 tens and 23
    // twos.
    EXPECT_EQ(count[2], 23) << "every other index";
}

TEST(CodeTable54Test, IndicesWithoutCodeGiveEmpty) {
    // -0.5 rounds to 0 and 60.5 rounds to 60, so both give an empty cell, while 60.6 rounds to 61
    // and fails below.
    for (const ValueCell& n : {ValueCell(0.0), ValueCell(), ValueCell(55.0), ValueCell(60.0), ValueCell(60.5),
                               ValueCell(-0.5)}) {
        EXPECT_TRUE(CodeTable54(n).IsEmpty()) << n.AsText();
    }
}

TEST(CodeTable54Test, IndicesOutsideTheTableFail) {
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { CodeTable54(-1.0); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { CodeTable54(61.0); });
    ExpectFailure(ErrorKind::SubscriptOutOfRange, [] { CodeTable54(60.6); });
    ExpectFailure(ErrorKind::TypeMismatch, [] { CodeTable54(ValueCell("five")); });
    ExpectFailure(ErrorKind::Overflow, [] { CodeTable54(1e10); });
}

}  // namespace
}  // namespace dravomant

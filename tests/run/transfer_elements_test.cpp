/*
 * Tests the helpers that read tagged transfer lines. They find an element's number from its
 * section and name, cut a tag or value from a line, count a delimiter, convert the collected
 * element values to numbers, and store error texts in the run's slots. Tests that touch run state
 * call ResetRun first.
 */
#include "base/error_list.h"
#include "run/transfer_elements.h"

#include <gtest/gtest.h>

#include "state/run_state.h"
#include "run/transfer_reader.h"

namespace dravomant {
namespace {

// With 1 a match gives the element number as text, and a name with attributes, a name in the wrong
// section or empty strings give ""; the last check, with 2, gives the matched section name in
// lower case instead.
TEST(FindTransferElement, MatchesSectionAndNameWithoutRegardToCase) {
    ResetRun();
    struct Case {
        const char* section;
        const char* element;
        const char* found;  // element number as text; "" for no match
    };
    const Case cases[] = {
        {"PLATE_SIDE", "number_of_passes", "18"},
        {"shell_side", "number_of_passes", "31"},
        {"general", "KVDX_Type", "7"},
        {"plate_side", "Size", ""},
        {"general", "Hot_side a=\"1\"", ""},
        {"", "", ""},
        {"shell_side", "Allowed_Dem_Vel_m_s", "54"},
    };
    for (const auto& c : cases) {
        const ValueCell found = FindTransferElement(c.section, c.element, 1);
        EXPECT_EQ(found.AsText(), c.found) << c.section << " " << c.element;
        if (*c.found) {
            EXPECT_TRUE(found.IsText()) << "the number comes as text";
        }
    }
    EXPECT_EQ(FindTransferElement("Shell_Side", "Medium_no", 2).AsText(), "shell_side");
}

// The text starts after the first opening delimiter, or at the line's start if there is none, and
// ends at the next closing one; a closing delimiter beyond character 99 is not found, giving "".
TEST(TextBetween, CutsTagAndValue) {
    struct Case {
        const char* what;
        std::string line;
        char open;
        char close;
        std::string text;
    };
    const Case cases[] = {
        {"tag of an element", "<Size>3</Size>", '<', '>', "Size"},
        {"value of an element", "<Size>3</Size>", '>', '<', "3"},
        {"empty value", "<Size></Size>", '>', '<', ""},
        {"indented", "    <Size>3</Size>", '>', '<', "3"},
        {"no closing delimiter after the last opening one", "abc<def", '<', '>', ""},
        {"only a closing delimiter: the text in front of it", "abc>def", '<', '>', "abc"},
        {"closing delimiter at character 99 is found", std::string(98, ' ') + ">", '<', '>', std::string(98, ' ')},
        {"closing delimiter at character 100 is not", std::string(99, ' ') + ">", '<', '>', ""},
        {"empty line", "", '<', '>', ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextBetween(c.line, c.open, c.close), c.text) << c.what;
}

// 40000 checks that the count is not limited to 16 bits.
TEST(CountCharInLine, CountsEveryPosition) {
    EXPECT_EQ(CountCharInLine("<a>1</a>", '<'), 2);
    EXPECT_EQ(CountCharInLine("", '<'), 0);
    EXPECT_EQ(CountCharInLine(std::string(40000, '<'), '<'), 40000) << "beyond a 16-bit count";
}

// Slots 7 and 15 stay text; elsewhere a number followed by a unit converts by its leading number,
// an empty slot becomes a number, and text beyond a double's range stays text.
TEST(Lukumnto, ConvertsEverySlotButTheTwoTexts) {
    ResetRun();
    auto& v = dravomant::Run().Files.ElementValue;
    v[1] = "12.5";
    v[2] = "25 mm";
    v[3] = ValueCell();
    v[4] = 0.1 + 0.2;
    v[5] = "1E400";
    v[7] = "4/3.KK";
    v[15] = "Ver5.7";
    Lukumnto();
    EXPECT_EQ(v[1].RawNumber(), 12.5);
    EXPECT_EQ(v[2].RawNumber(), 25);
    EXPECT_TRUE(v[3].IsNumber());
    EXPECT_EQ(v[4].RawNumber(), 0.3) << "rounded to 15 significant digits";
    EXPECT_EQ(v[5].RawText(), "1E400") << "beyond a double the text stays";
    EXPECT_EQ(v[7].RawText(), "4/3.KK");
    EXPECT_EQ(v[15].RawText(), "Ver5.7");
}

// Before SetMessageTexts the slot holds only the description, and with none it stays blank;
// afterwards the slot's message text comes first, as "Syntax error" for slot 1.
TEST(RecordError, CopiesTheMessageText) {
    ResetRun();
    RecordError(1, "Overflow");
    EXPECT_EQ(dravomant::RunErrors().Slots[1].AsText(), "Overflow") << "without message texts only the description";
    RecordError(3);
    EXPECT_TRUE(IsBlank(dravomant::RunErrors().Slots[3]));
    SetMessageTexts();
    RecordError(1, "Overflow");
    RecordError(2, " ( 36)");
    EXPECT_EQ(dravomant::RunErrors().Slots[1].AsText(), "Syntax errorOverflow");
    EXPECT_EQ(dravomant::RunErrors().Slots[2].AsText(), "Minimum number of plates less than construction requirement ( 36)");
}

}  // namespace
}  // namespace dravomant

// End-to-end runs of the program on transfer folders: reading, echo, number forms, errors of
// the run shell and the choice of the transfer folder.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/other_user.h"
#include "support/transfer_folder.h"

namespace dravomant::testing {
namespace {

std::vector<Element> EchoInput() {
    return {
        {"general", "Application", "7"},     {"general", "Operation", "0"},
        {"general", "Capacity_kw", "100"},   {"general", "Size", "3"},
        {"plate_side", "Plate_type", "1"},   {"plate_side", "Inlet_Temp_C", "0.5"},
        {"shell_side", "Medium_no", "4"},
    };
}

// The expected text fixes the answer's layout: CRLF line ends, sections indented three blanks and
// elements five, sections and elements in input order, and Program_Version added as the last
// element of general. Values are written again as numbers rather than copied, so the given "0.5"
// comes back as ".5".
TEST(RunShell, EchoRunRepeatsEveryGivenElementByteForByte) {
    TransferFolder t;
    t.WriteInput(EchoInput());
    // ASSERT stops the test on a nonzero exit status, so the output file is never compared after a
    // failed run.
    ASSERT_EQ(t.Run(), 0);
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
        "<kolvenar_output>\r\n"
        "   <general>\r\n"
        "     <Application>7</Application>\r\n"
        "     <Operation>0</Operation>\r\n"
        "     <Capacity_kw>100</Capacity_kw>\r\n"
        "     <Size>3</Size>\r\n"
        "     <Program_Version>Ver5.7</Program_Version>\r\n"
        "   </general>\r\n"
        "   <plate_side>\r\n"
        "     <Plate_type>1</Plate_type>\r\n"
        "     <Inlet_Temp_C>.5</Inlet_Temp_C>\r\n"
        "   </plate_side>\r\n"
        "   <shell_side>\r\n"
        "     <Medium_no>4</Medium_no>\r\n"
        "   </shell_side>\r\n"
        "</kolvenar_output>\r\n";
    EXPECT_EQ(t.Output(), expected);
}

// Each case gets its own folder so a value left over from one case cannot show up in another. The
// cases cover several number rules. Leading zeros are dropped. Small magnitudes switch to exponent
// form. Text after the number is cut off. Anything unreadable becomes 0. Output keeps at most
// fifteen significant digits: 123456789012345678 has eighteen, rounds to 123456789012346 and is
// written 1.23456789012346E+17.
TEST(RunShell, NumberFormsOfWrittenValues) {
    struct Case {
        const char* what;
        const char* given;
        const char* written;
    };
    const Case cases[] = {
        {"a negative fraction", "-0.25", "-.25"},
        {"a small value in exponent form", "0.00001", "1E-05"},
        {"trailing zeros dropped", "12.50", "12.5"},
        {"a unit after the number", "25 mm", "25"},
        {"exponent input", "1.5E-3", ".0015"},
        {"blanks inside a number", "1 000", "1000"},
        {"a word reads as 0", "abc", "0"},
        {"an empty value is given as 0", "", "0"},
        {"a number beyond a double keeps its text", "1E400", "1E400"},
        {"the top of the double range, whose 15-digit rounding leaves it, keeps its text",
         "1.7976931348623157E308", "1.7976931348623157E308"},
        {"the bottom of the double range", "-1.7976931348623157E308", "-1.7976931348623157E308"},
        {"just below the top, rounded within the range", "1.79769313486231E308", "1.79769313486231E+308"},
        {"a second point ends the number", "1.2.3", "1.2"},
        {"fifteen significant digits", "123456789012345678", "1.23456789012346E+17"},
    };
    for (const auto& c : cases) {
        TransferFolder t;
        auto input = EchoInput();
        // Position 5 lies just after Plate_type (index 4), so the new element lands inside the
        // plate_side run, before Inlet_Temp_C.
        input.insert(input.begin() + 5, {"plate_side", "Flow_Rate_kg_s", c.given});
        t.WriteInput(input);
        ASSERT_EQ(t.Run(), 0) << c.what;
        EXPECT_TRUE(HasLine(t.Output(), std::string("<Flow_Rate_kg_s>") + c.written + "</Flow_Rate_kg_s>"))
            << c.what << "\n" << t.Output();
    }
}

// The value 1E+35 marks a missing value. An element given exactly so is left out of the answer
// altogether, in general as well as in shell_side.
TEST(RunShell, TheMissingValueIsLeftOut) {
    TransferFolder t;
    auto input = EchoInput();
    input.push_back({"shell_side", "Density_kg_m3", "1E+35"});
    input.push_back({"general", "KVDX_Type", "1E+35"});
    t.WriteInput(input);
    ASSERT_EQ(t.Run(), 0);
    EXPECT_EQ(t.Output().find("Density_kg_m3"), std::string::npos);
    EXPECT_EQ(t.Output().find("KVDX_Type"), std::string::npos);
}

// The input is written as raw text so that malformed lines can be fed in. Building it from a list
// of elements would not allow them.
TEST(RunShell, LinesTheReaderIgnoresOrTakes) {
    TransferFolder t;
    t.WriteInput(
        "<?xml version=\"1.0\"?>\r\n<kolvenar_input>\r\n<general>\r\n"
        "<Application>7</Application>\r\n<Size>3</Size>\r\n"
        "<Capacity_kw/>\r\n"                           // self-closing: ignored
        "<Operation>1</Operation>\r\n<Operation>2</Operation>\r\n"  // the later wins
        "<Hot_side a=\"1\">2</Hot_side>\r\n"           // an attribute: no element matches
        "</general>\r\n<plate_side>\r\n<Plate_type>1</Plate_type>\r\n"
        "<Size>9</Size>\r\n"                           // Size is no plate-side element
        "</plate_side>\r\n<shell_side>\r\n<Medium_no>4</Medium_no>\r\n</shell_side>\r\n</kolvenar_input>\r\n");
    ASSERT_EQ(t.Run(), 0);
    const std::string out = t.Output();
    // Both Operation lines sit in the same section, so only one value reaches the answer, and it
    // is the second.
    EXPECT_TRUE(HasLine(out, "<Operation>2</Operation>"));
    EXPECT_TRUE(HasLine(out, "<Size>3</Size>"));
    // A self-closing element produces no output line at all, not even a 0. Compare the closing-tag
    // test below, where an unread Capacity_kw still appears with 0.
    EXPECT_EQ(out.find("Capacity_kw"), std::string::npos);
    EXPECT_EQ(out.find("Hot_side"), std::string::npos);
}

// Section and element tags come back in the letter case the input used. The expected lines start
// at index 2, past the XML declaration and the root tag, and run through the first plate-side
// element.
TEST(RunShell, LetterCaseOfTheInputIsKeptAndSplitsTheSection) {
    TransferFolder t;
    t.WriteInput(
        "<GENERAL>\n<application>7</application>\n<Size>3</Size>\n</GENERAL>\n"
        "<plate_side>\n<PLATE_TYPE>1</PLATE_TYPE>\n</plate_side>\n"
        "<shell_side>\n<Medium_no>4</Medium_no>\n</shell_side>\n");
    ASSERT_EQ(t.Run(), 0);
    const auto lines = OutputLines(t.Output());
    // Elements 2 and 3 carry the table's spelling, so the section closes and reopens around them.
    const std::vector<std::string> head(lines.begin() + 2, lines.begin() + 15);
    // Tracing the result shows GENERAL and general treated as different sections. Each change of
    // spelling closes the open section and opens the other, which leaves an empty general pair
    // between the two GENERAL runs.
    const std::vector<std::string> expected = {
        "<GENERAL>", "<application>7</application>", "</GENERAL>", "<general>", "</general>",
        "<GENERAL>", "<Size>3</Size>", "</GENERAL>", "<general>",
        "<Program_Version>Ver5.7</Program_Version>", "</general>", "<plate_side>", "<PLATE_TYPE>1</PLATE_TYPE>"};
    EXPECT_EQ(head, expected) << t.Output();
}

// Padding pushes the whole element to the right. The "<" of the closing tag is the element's 16th
// character, so 83 blanks put it at character 99 and 84 blanks at character 100.
TEST(RunShell, ReaderLooksForTheClosingTagWithinTheFirst99Characters) {
    struct Case {
        const char* what;
        std::size_t padding;  // blanks in front of the element
        bool read;
    };
    // "<Capacity_kw>12</Capacity_kw>": the "<" of the closing tag is character 16 of the element.
    const Case cases[] = {{"closing tag at character 99", 83, true}, {"closing tag at character 100", 84, false}};
    for (const auto& c : cases) {
        TransferFolder t;
        t.WriteInput("<general>\r\n<Application>7</Application>\r\n<Size>3</Size>\r\n" +
                     std::string(c.padding, ' ') + "<Capacity_kw>12</Capacity_kw>\r\n</general>\r\n"
                     "<plate_side>\r\n<Plate_type>1</Plate_type>\r\n</plate_side>\r\n"
                     "<shell_side>\r\n<Medium_no>4</Medium_no>\r\n</shell_side>\r\n");
        ASSERT_EQ(t.Run(), 0);
        EXPECT_EQ(HasLine(t.Output(), "<Capacity_kw>12</Capacity_kw>"), c.read) << c.what;
        // When the closing tag is out of reach the element is still written, but with the value 0.
        EXPECT_EQ(HasLine(t.Output(), "<Capacity_kw>0</Capacity_kw>"), !c.read) << c.what;
    }
}

// Every case here makes the plate data load fail. Each case has its own cause. The failure shows
// as an ERROR line in the answer, not as a nonzero exit status.
TEST(RunShell, FailuresOfThePlateDataLoadAreError101) {
    struct Case {
        const char* what;
        const char* size;
        const char* plateType;
        const char* error;
    };
    const Case cases[] = {
        {"size missing", nullptr, "1", "<ERROR>101 - Syntax errorOverflow</ERROR>"},
        {"plate type missing", "3", nullptr, "<ERROR>101 - Syntax errorOverflow</ERROR>"},
        {"size beyond a double", "1E400", "1", "<ERROR>101 - Syntax errorOverflow</ERROR>"},
        {"plate type outside the tables", "3", "11", "<ERROR>101 - Syntax errorSubscript out of range</ERROR>"},
    };
    for (const auto& c : cases) {
        TransferFolder t;
        // Size and Plate_type are added only when the case gives them, so a null pointer stands
        // for an absent element.
        std::vector<Element> input = {{"general", "Application", "1"}};
        if (c.size) input.push_back({"general", "Size", c.size});
        if (c.plateType) input.push_back({"plate_side", "Plate_type", c.plateType});
        input.push_back({"shell_side", "Medium_no", "4"});
        t.WriteInput(input);
        ASSERT_EQ(t.Run(), 0) << c.what;
        const std::string out = t.Output();
        EXPECT_TRUE(HasLine(out, c.error)) << c.what << "\n" << out;
        // After a failed load, Program_Version is missing from the answer even though the other
        // cases always add it.
        EXPECT_EQ(out.find("Program_Version"), std::string::npos) << c.what;
    }
}

// This input gives no Size, so the load fails as in the cases above. Program_Version is still
// written because the input supplied one. The blank inside the given text is gone in the answer
// ("Ver 4.2" becomes "Ver4.2").
TEST(RunShell, ProgramVersionOfTheInputSurvivesAFailedLoad) {
    TransferFolder t;
    t.WriteInput({{"general", "Application", "7"}, {"general", "Program_Version", "Ver 4.2"},
                  {"plate_side", "Plate_type", "1"}, {"shell_side", "Medium_no", "4"}});
    ASSERT_EQ(t.Run(), 0);
    EXPECT_TRUE(HasLine(t.Output(), "<Program_Version>Ver4.2</Program_Version>")) << t.Output();
}

TEST(RunShell, PlateType5IsWrittenBackAs5) {
    TransferFolder t;
    auto input = EchoInput();
    // Index 4 of EchoInput is Plate_type, so this changes only that value.
    input[4].value = "5";
    t.WriteInput(input);
    ASSERT_EQ(t.Run(), 0);
    EXPECT_TRUE(HasLine(t.Output(), "<Plate_type>5</Plate_type>"));
}

// The user settings declare a comma as the decimal sign. Numbers are then read from either "12,5"
// or "12.5", and both are written with a point. The text value "4/3.KK" has its point turned into
// a comma. Program_Version keeps its point.
TEST(RunShell, ADecimalCommaInTheUserSettings) {
    TransferFolder t;
    t.WriteUserSettings("[Control Panel\\International]\nsDecimal=,\n");
    auto input = EchoInput();
    input.push_back({"plate_side", "Outlet_Temp_C", "12,5"});
    input.push_back({"plate_side", "Density_kg_m3", "12.5"});
    input.push_back({"general", "KVDX_Type", "4/3.KK"});
    t.WriteInput(input);
    ASSERT_EQ(t.Run(), 0);
    const std::string out = t.Output();
    EXPECT_TRUE(HasLine(out, "<Outlet_Temp_C>12.5</Outlet_Temp_C>")) << out;
    EXPECT_TRUE(HasLine(out, "<Density_kg_m3>12.5</Density_kg_m3>")) << out;
    EXPECT_TRUE(HasLine(out, "<KVDX_Type>4/3,KK</KVDX_Type>")) << out;
    EXPECT_TRUE(HasLine(out, "<Program_Version>Ver5.7</Program_Version>")) << out;
    // The kept setting is written back unchanged.
    EXPECT_NE(TransferFolder::ReadFile(t.registry() / "user.ini").find("sDecimal=,"), std::string::npos);
}

// An empty argument list makes the program take the transfer folder from the Transfer key of the
// machine settings.
TEST(RunShell, TransferFolderFromTheHostSettingWhenTheCommandLineIsEmpty) {
    TransferFolder t;
    t.WriteMachineSettings("[SOFTWARE\\Halvik Refrigeration\\Selvarion]\nTransfer=" + t.folder().string() + "\n");
    t.WriteInput(EchoInput());
    ASSERT_EQ(t.Run({}), 0);
    EXPECT_TRUE(HasLine(t.Output(), "<Program_Version>Ver5.7</Program_Version>"));
}

// The program is copied into its own folder and started from there. Its input sits beside it, and
// the management service is switched off through the environment. The answer then appears beside
// the program, and the host-named folder gets none, so the host setting was not used.
TEST(RunShell, TransferFolderIsTheProgramsOwnWhenNothingElseNamesOne) {
    TransferFolder t;
    const fs::path programFolder = t.root() / "program";
    fs::create_directories(programFolder);
    fs::copy_file(DRAVOMANT_EXE, programFolder / "dravomant");
    TransferFolder::WriteFile(programFolder / "TransIN.xml", TransferInput(EchoInput()));
    // The host setting is ignored while the management service does not answer.
    t.WriteMachineSettings("[SOFTWARE\\Halvik Refrigeration\\Selvarion]\nTransfer=" + t.folder().string() + "\n");
    ASSERT_EQ(t.Run({}, (programFolder / "dravomant").string(), "DRAVOMANT_MANAGEMENT_SERVICE=off"), 0);
    EXPECT_TRUE(fs::exists(programFolder / "TransOUT.xml"));
    EXPECT_FALSE(fs::exists(t.output()));
}

// Only the run's empty input is given here. The check shows that the stale "old" content did not
// survive, whatever the run then writes.
TEST(RunShell, AnOldOutputIsRemovedBeforeTheRun) {
    TransferFolder t;
    TransferFolder::WriteFile(t.output(), "old");
    t.WriteInput("");
    ASSERT_EQ(t.Run(), 0);
    EXPECT_NE(t.Output(), "old");
}

// Even with no input file, the run exits with 0 and writes a complete answer. General holds only
// Program_Version, plate_side is empty and shell_side has Medium_no 0. An Errors section carries
// error 101 naming the missing file.
TEST(RunShell, MissingInputGivesAWellFormedAnswerNamingTheFailure) {
    TransferFolder t;
    ASSERT_EQ(t.Run(), 0);
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
        "<kolvenar_output>\r\n"
        "   <general>\r\n"
        "     <Program_Version>Ver5.7</Program_Version>\r\n"
        "   </general>\r\n"
        "   <plate_side>\r\n"
        "   </plate_side>\r\n"
        "   <shell_side>\r\n"
        "     <Medium_no>0</Medium_no>\r\n"
        "   </shell_side>\r\n"
        "   <Errors>\r\n"
        "     <ERROR>101 - Syntax errorFile not found</ERROR>\r\n"
        "   </Errors>\r\n"
        "</kolvenar_output>\r\n";
    EXPECT_EQ(t.Output(), expected);
}

TEST(RunShell, MissingMediumNumberNoLongerStopsTheCopy) {
    // The three cases are an absent Medium_no, 40000 and a word. Each one still lets the other
    // shell-side elements through and writes Medium_no as 0.
    for (const char* medium : {static_cast<const char*>(nullptr), "40000", "abc"}) {
        TransferFolder t;
        std::vector<Element> input = {{"general", "Application", "7"},
                                      {"general", "Size", "3"},
                                      {"plate_side", "Plate_type", "1"}};
        if (medium) input.push_back({"shell_side", "Medium_no", medium});
        input.push_back({"shell_side", "DN_inlet", "50"});
        input.push_back({"shell_side", "Dem_Vel_m_s", "1.5"});
        t.WriteInput(input);
        ASSERT_EQ(t.Run(), 0);
        const std::string out = t.Output();
        EXPECT_TRUE(HasLine(out, "<DN_inlet>50</DN_inlet>")) << out;
        EXPECT_TRUE(HasLine(out, "<Dem_Vel_m_s>1.5</Dem_Vel_m_s>")) << out;
        EXPECT_TRUE(HasLine(out, "<Medium_no>0</Medium_no>")) << out;
    }
}

TEST(RunShell, LinesEndingInALoneLineFeedAreRead) {
    TransferFolder t;
    // The second argument sets the line end used between input lines. Here it is a bare line feed
    // instead of CRLF.
    t.WriteInput(TransferInput(EchoInput(), "\n"));
    ASSERT_EQ(t.Run(), 0);
    EXPECT_TRUE(HasLine(t.Output(), "<Capacity_kw>100</Capacity_kw>"));
}

TEST(RunShell, TheInputFileIsNeverChanged) {
    TransferFolder t;
    const std::string input = TransferInput(EchoInput());
    t.WriteInput(input);
    ASSERT_EQ(t.Run(), 0);
    // The input is compared byte for byte after the run, so reading must not rewrite or normalise
    // it.
    EXPECT_EQ(TransferFolder::ReadFile(t.input()), input);
}

// Each bad folder must give exit status 1 and exactly one line on standard error. It must also
// leave no trace on disk.
TEST(RunShell, ATransferFolderThatIsNoFolderIsNamedOnStandardErrorAndNothingIsWritten) {
    struct Case {
        const char* what;
        const char* name;                            // the transfer folder, under the test's root
        void (*prepare)(const fs::path& transfer);   // what stands under that name
        bool fromHostSetting;                        // named by the host setting, not the command line
        const char* message;                         // standard error, with %s for the folder
    };
    const Case cases[] = {
        {"a folder that does not exist", "missing", [](const fs::path&) {}, false,
         "dravomant: no such folder %s\n"},
        {"a folder inside one that does not exist", "missing/transfer", [](const fs::path&) {}, false,
         "dravomant: no such folder %s\n"},
        {"a dangling link", "dangling", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
         false, "dravomant: no such folder %s\n"},
        {"a file given as the folder", "TransIN.xml",
         [](const fs::path& p) { TransferFolder::WriteFile(p, TransferInput(EchoInput())); }, false,
         "dravomant: %s is not a folder\n"},
        {"a host setting naming a folder that does not exist", "missing", [](const fs::path&) {}, true,
         "dravomant: no such folder %s\n"},
    };
    for (const Case& c : cases) {
        TransferFolder t;
        const fs::path named = t.root() / c.name;
        c.prepare(named);
        // The content under the name is read before the run and compared after it. Whatever
        // ReadFile returns for a missing path is the same both times, so the check only catches
        // changes.
        const auto before = TransferFolder::ReadFile(named);
        int status = 0;
        if (c.fromHostSetting) {
            t.WriteMachineSettings("[SOFTWARE\\Halvik Refrigeration\\Selvarion]\nTransfer=" + named.string() + "\n");
            status = t.Run({});
        } else {
            status = t.Run({named.string()});
        }
        EXPECT_EQ(status, 1) << c.what;
        std::string message = c.message;
        // The %s in the message is replaced by the full path exactly as given, so the message
        // names the folder as the caller spelled it.
        message.replace(message.find("%s"), 2, named.string());
        EXPECT_EQ(t.ErrorOutput(), message) << c.what;
        // Nothing is created or changed: no folder, no answer beside a file, no settings written.
        EXPECT_EQ(TransferFolder::ReadFile(named), before) << c.what;
        // Even for "missing/transfer" no parent folder is created along the way.
        EXPECT_FALSE(fs::exists(t.root() / "missing")) << c.what;
        // For the file case the named path is root/TransIN.xml. No TransOUT.xml may be created
        // beside it in the root.
        EXPECT_FALSE(fs::exists(t.root() / "TransOUT.xml")) << c.what;
        // No user.ini is written on any of these paths, so the folder is checked before settings
        // are saved.
        EXPECT_FALSE(fs::exists(t.registry() / "user.ini")) << c.what;
    }
}

TEST(RunShell, ALinkToAFolderIsAFolder) {
    TransferFolder t;
    t.WriteInput(EchoInput());
    const fs::path link = t.root() / "link";
    // The transfer folder is reached only through a directory symlink. The run must follow the
    // link rather than reject it as not being a folder.
    fs::create_directory_symlink(t.folder(), link);
    ASSERT_EQ(t.Run({link.string()}), 0) << t.ErrorOutput();
    EXPECT_TRUE(HasLine(t.Output(), "<Program_Version>Ver5.7</Program_Version>"));
}

TEST(RunShell, AFolderWhoseAnswerCannotBeWrittenSaysSo) {
    TransferFolder t;
    t.WriteInput(EchoInput());
    // A folder the user may read but not write; the superuser writes anywhere, so the run is
    // then another user's, for whom the superuser's folder is read-only.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
    // The root and the registry folder stay writable by their owner. Other users may only read and
    // enter them.
    for (const fs::path& p : {t.root(), t.registry()}) fs::permissions(p, readOnly | fs::perms::owner_write);
    // The transfer folder itself loses all write access, even for its owner.
    fs::permissions(t.folder(), readOnly);
    const OtherUserProgram other = ProgramForOtherUser(t);
    // The test is skipped when no other user is available to run the program. A superuser run
    // would write the answer regardless of permissions.
    if (!other.obstacle.empty()) GTEST_SKIP() << other.obstacle;
    // When the answer cannot be written the exit status is 1, the same as for a bad folder.
    EXPECT_EQ(t.Run({t.folder().string()}, other.path, AsOtherUser()), 1);
    fs::permissions(t.folder(), fs::perms::owner_all);
    // No partial or empty TransOUT.xml may be left behind. The standard error line names the full
    // path of the answer that failed.
    EXPECT_FALSE(fs::exists(t.output()));
    EXPECT_EQ(t.ErrorOutput(), "dravomant: could not write " + (t.folder() / "TransOUT.xml").string() + "\n");
}

}  // namespace
}  // namespace dravomant::testing

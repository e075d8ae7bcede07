/*
 * Tests the plain-text transfer exchange, where the element number of each value is its line
 * number. Each test points the run's input and output paths into a TransferFolder, then takes one
 * of two paths. It either writes a CRLF file and calls ReadPlainTransferInput to fill the run's
 * TransferData, or fills TransferData and calls WritePlainTransferOutput.
 */
#include "base/error_list.h"
#include "run/plain_transfer.h"
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/run_state.h"
#include "support/transfer_folder.h"

namespace dravomant {
namespace {

using testing::TransferFolder;

class PlainTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRun();
        dravomant::Run().Files.InputPath = folder_.input().string();
        dravomant::Run().Files.OutputPath = folder_.output().string();
    }
    // Builds lines from..to, each ended by CRLF; an empty value writes each line's own number k,
    // otherwise every line holds value, so Lines(5, 44, "7") gives 40 lines of 7.
    static std::string Lines(int from, int to, const std::string& value) {
        std::string text;
        for (int k = from; k <= to; ++k) text += (value.empty() ? std::to_string(k) : value) + "\r\n";
        return text;
    }
    TransferFolder folder_;
};

TEST_F(PlainTransferTest, LineKIsElementK) {
    folder_.WriteInput("1\r\n0\r\n250\r\n3\r\n" + Lines(5, 44, "7") + "4\r\n" + Lines(46, 50, "9"));
    ReadPlainTransferInput();
    const TransferData& d = dravomant::Run().Transfer;
    EXPECT_EQ(Num(d.Application), 1);
    EXPECT_EQ(Num(d.Capacity), 250);
    EXPECT_EQ(d.ShellMediumNo, 4);
    EXPECT_EQ(Num(d.ShellNumberOfOutlets), 9);
    EXPECT_EQ(Num(d.ShellPressDrop), 9);
    EXPECT_EQ(Num(d.ShellInletNozzleFlow), 1e35) << "elements beyond the file are missing";
    EXPECT_EQ(dravomant::RunErrors().Texts[1].AsText(), "Syntax error");
}

TEST_F(PlainTransferTest, HundredLinesAreReadAndMoreAreNotTakenAtAll) {
    folder_.WriteInput(Lines(1, 100, "5"));
    ReadPlainTransferInput();
    EXPECT_EQ(Num(dravomant::Run().Transfer.Size), 5);
    ResetRun();
    dravomant::Run().Files.InputPath = folder_.input().string();
    folder_.WriteInput(Lines(1, 101, "5"));
    ReadPlainTransferInput();
    EXPECT_TRUE(dravomant::Run().Transfer.Size.IsEmpty());
}

// Fills number, text and missing fields, writes them, then reads the output back as input; 0.5 is
// written as " .5".
TEST_F(PlainTransferTest, WrittenValuesReadBackTheSame) {
    TransferData& d = dravomant::Run().Transfer;
    d.Capacity = 0.5;
    d.Size = 3;
    d.KvdxType = "4/3KK-120/1/1";
    d.ProgramVersion = "Ver5.7";
    d.PlateInletTemp = -12.25;
    d.ShellMediumNo = 4;
    d.ShellDemVel = MissingValue;
    WritePlainTransferOutput();
    const std::string written = TransferFolder::ReadFile(folder_.output());
    EXPECT_NE(written.find(" .5\r\n"), std::string::npos);
    EXPECT_NE(written.find("4/3KK-120/1/1\r\n"), std::string::npos);

    // Copied before ResetRun so the text fields can still be compared once the read has replaced
    // the run's data.
    const TransferData before = d;
    ResetRun();
    dravomant::Run().Files.InputPath = folder_.output().string();
    ReadPlainTransferInput();
    const TransferData& after = dravomant::Run().Transfer;
    EXPECT_EQ(Num(after.Capacity), 0.5);
    EXPECT_EQ(Num(after.PlateInletTemp), -12.25);
    EXPECT_EQ(after.KvdxType, before.KvdxType);
    EXPECT_EQ(after.ProgramVersion, before.ProgramVersion);
    EXPECT_EQ(after.ShellMediumNo, 4);
    EXPECT_EQ(after.ShellDemVel, MissingValue);
}

}  // namespace
}  // namespace dravomant

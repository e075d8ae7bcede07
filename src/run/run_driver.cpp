#include "run/run_driver.h"

#include <filesystem>
#include <iostream>
#include <new>

#include "duties/duty_drivers.h"
#include "duties/common/input_preparation.h"
#include "base/common_helpers.h"
#include "base/numbers.h"
#include "construction/catalogue.h"
#include "run/registry.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"
#include "run/transfer_writer.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_geometry.h"

namespace dravomant {

namespace {

constexpr const char* kProgramVersion = "Ver5.7";

// Command line first, then the host's registered folder, then the program's own folder.
std::string ChooseTransferFolder(const std::string& commandLine, const std::string& programFolder) {
    std::string folder = commandLine;
    if (folder.empty()) folder = ReadTransferFolderSetting().AsText();
    if (folder.empty()) folder = programFolder;
    return folder;
}

// The folder's path with the separator the file names are appended to; an empty name is the root.
std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Whether the named transfer folder exists and is a folder (a link to one counts as one). A
// folder that cannot even be looked at (a parent without search permission) is left to the run,
// which then cannot write its answer either.
RunOutcome CheckTransferFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder.empty() ? std::string("/") : folder, ec);
    if (status.type() == fs::file_type::not_found) return RunOutcome::NoSuchFolder;
    if (status.type() != fs::file_type::none && !fs::is_directory(status)) return RunOutcome::NotAFolder;
    return RunOutcome::Answered;
}

// Plate type 5 is computed as plate type 1 with the flag set; the output carries 5 again. An
// automatic selection whose result has another plate pattern reports the one it chose, which
// its type designation names.
void RestorePlateType5() {
    RunState& run = Run();
    if (run.PlateType5Flag == 1) {
        run.PlateType5Flag = 0;
        bool otherPatternChosen = false;
        try {
            otherPatternChosen = Num(run.Transfer.PlateType) != 1 && Num(run.Transfer.PlateNumberOfPlates) > 0;
        } catch (const RunTimeError&) {
            // A plate count that is no number is no result.
        }
        if (!otherPatternChosen) run.Transfer.PlateType = 5;
    }
}

// A size of the coefficient tables that holds no data: its coefficients are all 0.
constexpr double kSizeWithoutData = 0;

// Loads the plate geometry and the coefficients of the run's size and plate type. A size that
// names no exchanger of the range (IsCatalogueSize) has no data to load: the coefficients of a
// size without data are loaded, zeros, whatever the size's figure (13 or 15, 100 or −4), so that
// the duty decision refuses a design or a rating of it as it refuses every size without data,
// and an automatic selection, which loads each size it tries, chooses as it does from any other.
// A size or plate type missing or beyond a double, and a plate type outside the tables, end the
// run here (error 101).
void LoadPlateData() {
    RunState& run = Run();
    FillPlateGeometry(Run());
    run.PlateType5Flag = 0;
    if (Num(run.Transfer.PlateType) == 5) {
        run.PlateType5Flag = 1;
        run.Transfer.PlateType = 1;
    }
    const double size = Num(run.Transfer.Size);
    const ValueCell loaded = IsGiven(size) && !IsCatalogueSize(size) ? ValueCell(kSizeWithoutData) : run.Transfer.Size;
    LoadNusseltCoefficients(Run(), loaded, run.Transfer.PlateType);
    LoadFrictionCoefficients(Run(), loaded, run.Transfer.PlateType);
    FillPlateGeometry(Run());
}

void RunDuty() {
    RunState& run = Run();
    const double application = Num(run.Transfer.Application);
    run.EvaporatorVariant = application == 31 ? 3 : 0;
    if (application == 1) RunLiquidDuty();
    if (application == 2) RunCondenserDuty();
    if (application == 3 || application == 31) RunEvaporatorDuty();
    if (application == 4) RunLiquidGasDuty();
}

RunOutcome Written(bool written) { return written ? RunOutcome::Answered : RunOutcome::NotWritten; }

RunOutcome RecordAndWrite(const std::string& description) {
    RecordError(1, description);
    RestorePlateType5();
    return Written(WriteTransferOutput());
}

}  // namespace

RunOutcome FormLoad(const std::string& commandLine, const std::string& programFolder) {
    RunState& run = Run();
    try {
        run.Files.Folder = ChooseTransferFolder(commandLine, programFolder);
        const RunOutcome folderCheck = CheckTransferFolder(run.Files.Folder);
        if (folderCheck != RunOutcome::Answered) return folderCheck;
        PreserveDecimalSeparator(1);
        SetRegionalDecimalSeparator(DecimalSeparatorFromSetting(run.SavedDecimalSeparator));
        const std::string folder = WithSeparator(run.Files.Folder);
        run.Files.InputPath = folder + "TransIN.xml";
        run.Files.OutputPath = folder + "TransOUT.xml";

        DeleteFileIfExists(run.Files.OutputPath);
        // Without a readable input there is nothing to load plate data for.
        if (ReadTransferInput()) {
            run.TransferAsRead = run.Transfer;
            LoadPlateData();
        }
        run.Transfer.ProgramVersion = kProgramVersion;
        AdjustRatingInputs();
        RunDuty();
        RestorePlateType5();
        const bool written = WriteTransferOutput();
        PreserveDecimalSeparator(2);
        return Written(written);
    } catch (const RunTimeError& error) {
        return RecordAndWrite(error.Description());
    } catch (const std::bad_alloc&) {
        return RecordAndWrite("Out of memory");
    }
}

int RunProgram(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string programFolder = ec ? std::string(".") : exe.parent_path().string();
    const RunState& run = Run();
    switch (FormLoad(commandLine, programFolder)) {
        case RunOutcome::Answered: return 0;
        case RunOutcome::NoSuchFolder: std::cerr << "dravomant: no such folder " << run.Files.Folder << '\n'; break;
        case RunOutcome::NotAFolder: std::cerr << "dravomant: " << run.Files.Folder << " is not a folder\n"; break;
        case RunOutcome::NotWritten: std::cerr << "dravomant: could not write " << run.Files.OutputPath << '\n'; break;
    }
    return 1;
}

}  // namespace dravomant

// RunState: the one record that a run shares among all its parts — the 54 transfer values,
// the duty result vector, the plate data and
// coefficients loaded for the run, the flags and the work areas of some calculations.
// There is one per process, reached through Run(); nothing else in the engine is global.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/value_cell.h"
#include "properties/loaders/fluid_data_table.h"
#include "properties/medium.h"
#include "thermal/plate_data.h"

namespace dravomant {

// The number of transfer elements.
inline constexpr int kTransferElements = 54;

// The 54 transfer elements, one field per element in element order (see transfer_elements.h).
struct TransferData {
    ValueCell Application;               // 1
    ValueCell Operation;                 // 2
    ValueCell Capacity;                  // 3  kW in the files, W while a duty computes
    ValueCell Size;                      // 4
    ValueCell HotSide;                   // 5
    ValueCell FoulingFactor;             // 6  m²K/W
    std::string KvdxType;                // 7  type designation (text)
    ValueCell HeatTransferArea;          // 8  m²
    ValueCell LogaritmicMeanT;           // 9  K
    ValueCell KValue;                    // 10 W/(m²K)
    ValueCell ActualFoulingFactor;       // 11 m²K/W
    ValueCell ExtraCapacity;             // 12 %
    ValueCell MinNbOfPlates;             // 13
    ValueCell ListPrice;                 // 14
    std::string ProgramVersion;          // 15 (text)
    ValueCell PlateNumberOfPlates;       // 16
    ValueCell PlateType;                 // 17
    ValueCell PlateNumberOfPasses;       // 18
    ValueCell PlateMaxPressDrop;         // 19 kPa
    ValueCell PlateFlowRate;             // 20 kg/s
    ValueCell PlateInletTemp;            // 21 °C
    ValueCell PlateOutletTemp;           // 22 °C
    ValueCell PlateDynViscosity;         // 23 kg/(m s)
    ValueCell PlateDensity;              // 24 kg/m³
    ValueCell PlateSpecHeat;             // 25 J/(kg K)
    ValueCell PlateConduct;              // 26 W/(m K)
    ValueCell PlateDnInlet;              // 27 DN
    ValueCell PlateEndPlateNo;           // 28
    ValueCell PlatePressDrop;            // 29 kPa
    ValueCell PlateInletNozzleFlow;      // 30 m³/s
    ValueCell ShellNumberOfPasses;       // 31
    ValueCell ShellMaxPressDrop;         // 32 kPa
    ValueCell ShellFlowRate;             // 33 kg/s
    ValueCell ShellEvapTemp;             // 34 °C
    ValueCell ShellEvaporatorSuperheat;  // 35 K
    ValueCell ShellTVaporInCondenser;    // 36 °C
    ValueCell ShellCondTemp;             // 37 °C
    ValueCell ShellTSubcooledCondenser;  // 38 °C
    ValueCell ShellInletTemp;            // 39 °C
    ValueCell ShellOutletTemp;           // 40 °C
    ValueCell ShellDynViscosity;         // 41 kg/(m s)
    ValueCell ShellDensity;              // 42 kg/m³
    ValueCell ShellSpecHeat;             // 43 J/(kg K)
    ValueCell ShellConduct;              // 44 W/(m K)
    std::int16_t ShellMediumNo = 0;      // 45 medium code (16-bit whole number)
    ValueCell ShellDnInlet;              // 46 DN
    ValueCell ShellDnOutlet;             // 47 DN
    ValueCell ShellNumberOfInlets;       // 48
    ValueCell ShellNumberOfOutlets;      // 49
    ValueCell ShellPressDrop;            // 50 kPa
    ValueCell ShellInletNozzleFlow;      // 51 m³/s
    ValueCell ShellOutletNozzleFlow;     // 52 m³/s
    double ShellDemVel = 0.0;            // 53 m/s
    double ShellAllowedDemVel = 0.0;     // 54 m/s
};

// The cell field of element n (1..54), or nullptr for the five fields that are not cells
// (7 and 15 are texts, 45 a 16-bit whole number, 53 and 54 doubles) and for any other n.
ValueCell* TransferCell(TransferData& data, int elementNo);

// The element number of a cell field of `data` (0 for a cell that is none of its fields).
int ElementNumberOf(TransferData& data, const ValueCell& field);

inline constexpr int kSlots = 101;  // arrays 0..100

// The reader's and writer's element arrays, the transfer folder and the two file paths of the run.
struct TransferFiles {
    std::array<std::string, kSlots> SectionName;
    std::array<ValueCell, kSlots> ElementName;
    std::array<ValueCell, kSlots> ElementValue;
    ValueCell MjaLkm;  // number of element lines the last reading found
    // The elements the input held (found on a line of the input, whatever their value), and
    // those an answer without a result writes back as given even where that is 1E+35, the value
    // that otherwise marks an element as not given and leaves it out of the answer.
    std::array<bool, kSlots> ElementFound{};
    std::array<bool, kSlots> WrittenAsGiven{};
    std::string Folder;  // the transfer folder as named (command line, host setting or program folder)
    std::string InputPath;
    std::string OutputPath;
};

// The shell nozzles a step concerns: the inlet (DN_inlet), the outlet (DN_outlet), both or none.
struct ShellNozzleChoice {
    bool inlet = false;
    bool outlet = false;
};

// The run's plate data (geometry, loaded coefficients, plate type 5 flag) are its PlateData: a
// kernel that needs them is handed the run state as that part alone.
struct RunState : PlateData {
    TransferData Transfer;
    // The transfer values exactly as the reader converted them, before any default, plate-type
    // substitution, rating pre-adjustment, heat balance or rounding: what the duties test for
    // meaning (a flow of -0.001 that rounding would turn into 0, a duty that the conversion to W
    // would overflow). The run driver sets it once after reading.
    TransferData TransferAsRead;
    // The transfer values as the duty driver prepared them before any solver ran: after the
    // construction defaults and, where the values as given describe a duty, the heat balance
    // (the capacity then in W: PreparedCapacityInW). An answer without a result states what
    // the preparation completed of the elements the host left out, and nothing a solver left.
    TransferData TransferPrepared;
    bool PreparedCapacityInW = false;
    // By element number, the duty values (the capacity, the flows, the stream temperatures) that
    // the heat balance completed, where the prepared values describe a duty: the host left them out
    // and the balance computed them from the others. The solvers compute with them unrounded; an
    // answer states them rounded as it states a figure it computed. A value a rating solves in place
    // of one so completed is noted as completed no longer once its answer is stored.
    std::array<bool, kSlots> CompletedByBalance{};
    // By element number, the duty values a rating set aside before its heat balance: what it
    // solves for, left in the input (an earlier answer's). The rating works from the rest; an
    // answer without a result gives them back as the host wrote them, and its closing checks
    // hold them as not given.
    std::array<bool, kSlots> SetAsideByRating{};

    std::array<ValueCell, kSlots> DutyResults;

    // Flags.
    std::int16_t EvaporatorVariant = 0;
    // Which of the two the host left to the program: the condenser and the evaporator choose
    // these, and only these, by velocity in a design or rating.
    ShellNozzleChoice ShellNozzlesLeftOpen;

    // The solvers (a design, a rating or an automatic selection) that the duty driver ran in
    // this run: one for a duty it computed, none for one it refused.
    int SolverRuns = 0;

    // Work fields.
    ValueCell ShellInnerDiameter;
    ValueCell ProcessFluidNo;
    // Entries 0..500 by fields 0..20, every cell empty at the start: written only by the fluid
    // data loaders (properties/loaders), which take it as their argument; nothing in a run reads it.
    dravomant::FluidDataTable FluidDataTable;
    std::array<std::array<ValueCell, 4>, kSlots> TransferElementTable;
    std::string SavedDecimalSeparator;

    TransferFiles Files;
};

// The run state of this process.
RunState& Run();
// Back to the initial state (every cell empty, every number 0, every text empty), with no error
// recorded and '.' as the regional decimal separator. The program makes one run a process and
// never calls it; a process that makes many starts each from here: the fuzz target and the
// benchmarks before each whole run, the tests before each case that touches the run state.
void ResetRun();

// Slot `slot` of the result vector that the duty solvers fill and the duty drivers copy out.
inline ValueCell& DutyResult(int slot) { return Run().DutyResults[static_cast<std::size_t>(slot)]; }
inline void SetDutyResult(int slot, double value) { DutyResult(slot) = value; }

// The run's shell-side medium as the property functions take it: the code as a 16-bit cell and
// the process-fluid number of the run.
inline MediumId ShellMedium() {
    return MediumId(ValueCell::Int16(Run().Transfer.ShellMediumNo), Run().ProcessFluidNo);
}

}  // namespace dravomant

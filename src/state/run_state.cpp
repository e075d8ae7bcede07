/*
 * Keeps the process's single RunState behind a function-local static and maps transfer element
 * numbers to the cell fields of a TransferData. Run() dereferences the held pointer. ResetRun
 * swaps in a fresh default state and also resets the error list and the decimal separator, which
 * live outside RunState. TransferCell is the only number-to-field table, and ElementNumberOf
 * inverts it by address.
 */
#include "state/run_state.h"

#include "base/error_list.h"

namespace dravomant {

namespace {
std::unique_ptr<RunState>& Instance() {
    // The state is created on the first call to Instance, whichever caller makes it.
    static std::unique_ptr<RunState> state = std::make_unique<RunState>();
    return state;
}
}  // namespace

RunState& Run() { return *Instance(); }

void ResetRun() {
    // Assigning a new state destroys the old one, so a RunState& obtained from Run() before the
    // reset must not be used afterwards.
    Instance() = std::make_unique<RunState>();
    ResetRunErrors();
    // The separator is set to '.', so number text is read and written with a point after a reset.
    SetRegionalDecimalSeparator('.');
}

int ElementNumberOf(TransferData& data, const ValueCell& field) {
    // The search matches addresses, not values: only a field of this very data object is found,
    // and &data.Capacity gives 3. A copy of a field gives 0.
    for (int n = 1; n <= kTransferElements; ++n) {
        if (TransferCell(data, n) == &field) return n;
    }
    return 0;
}

ValueCell* TransferCell(TransferData& d, int elementNo) {
    // Numbers 7, 15, 45, 53 and 54, and any number outside 1..54, fall to the default and give
    // nullptr.
    switch (elementNo) {
        case 1: return &d.Application;
        case 2: return &d.Operation;
        case 3: return &d.Capacity;
        case 4: return &d.Size;
        case 5: return &d.HotSide;
        case 6: return &d.FoulingFactor;
        case 8: return &d.HeatTransferArea;
        case 9: return &d.LogaritmicMeanT;
        case 10: return &d.KValue;
        case 11: return &d.ActualFoulingFactor;
        case 12: return &d.ExtraCapacity;
        case 13: return &d.MinNbOfPlates;
        case 14: return &d.ListPrice;
        case 16: return &d.PlateNumberOfPlates;
        case 17: return &d.PlateType;
        case 18: return &d.PlateNumberOfPasses;
        case 19: return &d.PlateMaxPressDrop;
        case 20: return &d.PlateFlowRate;
        case 21: return &d.PlateInletTemp;
        case 22: return &d.PlateOutletTemp;
        case 23: return &d.PlateDynViscosity;
        case 24: return &d.PlateDensity;
        case 25: return &d.PlateSpecHeat;
        case 26: return &d.PlateConduct;
        case 27: return &d.PlateDnInlet;
        case 28: return &d.PlateEndPlateNo;
        case 29: return &d.PlatePressDrop;
        case 30: return &d.PlateInletNozzleFlow;
        case 31: return &d.ShellNumberOfPasses;
        case 32: return &d.ShellMaxPressDrop;
        case 33: return &d.ShellFlowRate;
        case 34: return &d.ShellEvapTemp;
        case 35: return &d.ShellEvaporatorSuperheat;
        case 36: return &d.ShellTVaporInCondenser;
        case 37: return &d.ShellCondTemp;
        case 38: return &d.ShellTSubcooledCondenser;
        case 39: return &d.ShellInletTemp;
        case 40: return &d.ShellOutletTemp;
        case 41: return &d.ShellDynViscosity;
        case 42: return &d.ShellDensity;
        case 43: return &d.ShellSpecHeat;
        case 44: return &d.ShellConduct;
        case 46: return &d.ShellDnInlet;
        case 47: return &d.ShellDnOutlet;
        case 48: return &d.ShellNumberOfInlets;
        case 49: return &d.ShellNumberOfOutlets;
        case 50: return &d.ShellPressDrop;
        case 51: return &d.ShellInletNozzleFlow;
        case 52: return &d.ShellOutletNozzleFlow;
        default: return nullptr;
    }
}

}  // namespace dravomant

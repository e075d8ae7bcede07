#include "duties/common/selection_shell_nozzles.h"

#include <utility>

#include "base/run_error.h"
#include "duties/common/exchanger_buildable.h"
#include "duties/common/shared_exchanger.h"

namespace dravomant {

CandidateShellNozzles::CandidateShellNozzles(TransferData& transfer, ChooseForSize chooseForSize)
    : transfer_(transfer),
      chooseForSize_(std::move(chooseForSize)),
      inlet_(transfer.ShellDnInlet),
      outlet_(transfer.ShellDnOutlet) {}

bool CandidateShellNozzles::SetFor(const ValueCell& size) {
    Restore();
    CapShellNozzlesAt(transfer_, size);
    try {
        if (chooseForSize_) chooseForSize_(size);
    } catch (const RunTimeError&) {
        // Nozzles that cannot be chosen (a property beyond its table) place nothing.
        return false;
    }
    return ShellNozzleSetsBuildable(size, transfer_.Application, true);
}

void CandidateShellNozzles::Restore() {
    transfer_.ShellDnInlet = inlet_;
    transfer_.ShellDnOutlet = outlet_;
}

void CandidateShellNozzles::RestoreWithMinimumOfLastSize(std::span<const double> sizes) {
    for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
        Restore();
        try {
            CapShellNozzlesAndSetMinPlates(*size);
            break;
        } catch (const RunTimeError&) {
            // The construction sheets list no pipe for a nozzle at this size.
        }
    }
    Restore();
}

}  // namespace dravomant

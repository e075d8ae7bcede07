#include "duties/common/selection_shell_nozzles.h"

namespace dravomant {

CandidateShellNozzles::CandidateShellNozzles(TransferData& transfer)
    : transfer_(transfer), inlet_(transfer.ShellDnInlet), outlet_(transfer.ShellDnOutlet) {}

void CandidateShellNozzles::Restore() {
    transfer_.ShellDnInlet = inlet_;
    transfer_.ShellDnOutlet = outlet_;
}

}  // namespace dravomant

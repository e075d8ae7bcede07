// The shell nozzles an automatic selection designs each of its candidates with.
//
// A design caps the host's shell nozzles at the largest its size takes (MaxShellNozzleDn) and
// stores the capped value. A selection that let each candidate cap the value the one before it
// left would design a later, larger size with the nozzle a smaller size had cut down (a host's
// DN 250 designed as DN 100 at size 3 after size 2 was tried), and its construction minimum
// with it: the unit it named would not be the one a design of that size gives. So each
// candidate, and the chosen one designed once more, starts from the nozzles as the host gave
// them and caps them at its own size.
#pragma once

#include "base/value_cell.h"
#include "state/run_state.h"

namespace dravomant {

class CandidateShellNozzles {
public:
    // Takes note of the shell inlet and outlet nozzles as the host gave them (after the defaults).
    explicit CandidateShellNozzles(TransferData& transfer);

    // The host's nozzles back into the transfer data, for the next candidate's design to cap.
    void Restore();

private:
    TransferData& transfer_;
    ValueCell inlet_, outlet_;
};

}  // namespace dravomant

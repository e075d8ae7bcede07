// The shell nozzles an automatic selection designs each of its candidates with, and the sizes
// whose construction can place them.
//
// A design caps the host's shell nozzles at the largest its size takes (MaxShellNozzleDn) and
// stores the capped value. A selection that let each candidate cap the value the one before it
// left would design a later, larger size with the nozzle a smaller size had cut down (a host's
// DN 250 designed as DN 100 at size 3 after size 2 was tried), and its construction minimum
// with it: the unit it named would not be the one a design of that size gives. So each size
// starts from the nozzles as the host gave them and caps them at its own largest; a selection
// that chooses nozzles by velocity chooses them for the size before its candidates are designed.
//
// A size whose construction cannot place the nozzles the selection would state there has no
// unit a design of it accepts (the duty decision refuses the design of that size with those
// nozzles): more nozzles of a kind than its largest pack can carry, or a nozzle without a bore or
// without a pipe on the construction sheets (DN 700, 800 and 1000 where size 14 keeps them). The
// selection passes over such a size, as over one where no candidate has a result.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/value_cell.h"
#include "duties/common/solver_shapes.h"
#include "state/run_state.h"

namespace dravomant {

class CandidateShellNozzles {
public:
    // Writes the nozzles a selection chooses by velocity at a size into the transfer data.
    using ChooseForSize = std::function<void(const ValueCell& size)>;

    // Takes note of the shell inlet and outlet nozzles as the host gave them (after the
    // defaults). chooseForSize: the nozzles the selection chooses by velocity for each size it
    // tries (the condenser both, the evaporator of Operation 1 both); none where it keeps the
    // host's.
    explicit CandidateShellNozzles(TransferData& transfer, ChooseForSize chooseForSize = {});

    // The nozzles the selection states at `size` into the transfer data: the host's, capped at the
    // size's largest shell nozzle, and those it chooses by velocity for the size in their place.
    // Returns whether the construction of the size can place them (ShellNozzleSetsBuildable, as
    // the duty decision tests a design of the size given them): false too where the choice raises
    // a run-time error (a property beyond its table), so that the selection passes over the size
    // rather than ending.
    bool SetFor(const ValueCell& size);

    // The host's nozzles back into the transfer data, as given.
    void Restore();

    // For a selection that found no unit: the host's nozzles back, as given, with MinNbOfPlates
    // the fewest plates they need at the last of `sizes` whose construction sheets list them
    // (CapShellNozzlesAndSetMinPlates: a nozzle beyond a size's largest taken at that largest).
    void RestoreWithMinimumOfLastSize(std::span<const double> sizes);

private:
    TransferData& transfer_;
    ChooseForSize chooseForSize_;
    ValueCell inlet_, outlet_;
};

// Automatic selection over `sizes` (SelectFewestPlates) with the shell nozzles of each size: a
// size whose construction cannot place the nozzles `nozzles` sets for it (SetFor false) has no
// candidate, and the candidates of one that can are those of candidatesOf(size), designed by
// design(size, candidate[, cap]) with the nozzles set. Where a candidate is chosen, the transfer
// data hold the nozzles of its size when this returns, for the chosen one's final design; where
// none is, they hold those of the last size tried, for the caller to put back.
template <class Candidate, class CandidatesOf, class Design>
std::optional<SizeChoice<Candidate>> SelectWithShellNozzles(CandidateShellNozzles& nozzles,
                                                            std::span<const double> sizes,
                                                            CandidatesOf&& candidatesOf, Design&& design) {
    std::optional<SizeChoice<Candidate>> choice = SelectFewestPlates<Candidate>(
        sizes,
        [&](double size) {
            if (!nozzles.SetFor(size)) return std::vector<Candidate>{};
            return candidatesOf(size);
        },
        std::forward<Design>(design));
    if (choice) nozzles.SetFor(choice->size);
    return choice;
}

}  // namespace dravomant

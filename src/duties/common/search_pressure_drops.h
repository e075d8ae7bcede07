// The pressure drops that the design searches of one run ask for. A selection designs every
// candidate size, pass count and plate pattern, and the plate-side port flow-distribution model
// behind each plate-side drop is the costliest step of a trial; two savings that cannot change a
// digit of any result keep its runs down:
//   - a trial whose pass or fail cannot depend on a pressure drop (it is already short of the
//     duty) asks for none: the searches consult SkipsUnneeded();
//   - a drop asked again with the same arguments and the same plate data (the same plates,
//     passes, flow, fluid properties, geometry and friction coefficients) is answered from memory
//     instead of running the model again;
//   - a candidate of an automatic selection that can no longer beat the fewest plates found so
//     far in its size ends its search without a result (the selections consult
//     StopsHopelessCandidates()).
// One object serves one design or one automatic selection and its final design; it is created by
// the solver that runs the searches and dies with it, so nothing passes from one run to the next.
// With the savings off it asks the model at every trial, as the plain searches do; it counts the
// model runs and logs the plate count of every trial, so that the two forms can be compared.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

class SearchPressureDrops {
public:
    struct Savings {
        bool rememberDrops = true;      // answer a repeated drop from memory
        bool skipUnneededDrops = true;  // a trial short of the duty asks for no drop
        bool stopHopelessCandidates = true;  // a candidate that cannot win ends its search early
    };

    SearchPressureDrops() = default;
    explicit SearchPressureDrops(Savings savings) : savings_(savings) {}

    // True when a trial that is already short of its duty leaves its pressure drops unasked.
    bool SkipsUnneeded() const { return savings_.skipUnneededDrops; }
    // True when a selection hands its candidates the fewest plates so far as their cap.
    bool StopsHopelessCandidates() const { return savings_.stopHopelessCandidates; }

    // PressureDrop with these arguments [Pa; empty on failure]. Answered from memory when an
    // earlier call had the same arguments (read as numbers, compared bit for bit) and the plate
    // data held the same geometry row of the size and the same four friction coefficients; a call
    // whose arguments cannot be read as numbers, or whose size has no geometry row, always runs
    // the model (which then fails as it would anyway).
    ValueCell PressureDrop(const PlateData& plate, const ValueCell& allowedKPa, const ValueCell& kind,
                           const ValueCell& size, const ValueCell& massFlow, const ValueCell& plates,
                           const ValueCell& shellDiameter, const ValueCell& passes, const ValueCell& plateType,
                           const ValueCell& side, const ValueCell& endPlateArrangement,
                           const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                           const ValueCell& viscosity, const ValueCell& density);

    // A search notes the plate count of each trial it evaluates, whether or not it asks a drop.
    void NoteTrial(double plates) { trials_.push_back(plates); }

    // The plate counts of the trials noted, in order.
    const std::vector<double>& Trials() const { return trials_; }
    // Drops asked, and how many of them ran the pressure-drop entry.
    int Asked() const { return asked_; }
    int ModelRuns() const { return modelRuns_; }
    // Model runs of the plate side, each a run of the port flow-distribution model.
    int PortModelRuns() const { return portModelRuns_; }

private:
    // The fourteen arguments, the size's plate, port and hydraulic diameters and the four friction
    // coefficients, as the bits of their numbers.
    using Key = std::array<std::uint64_t, 21>;

    Savings savings_{};
    std::map<Key, ValueCell> drops_;
    std::vector<double> trials_;
    int asked_ = 0;
    int modelRuns_ = 0;
    int portModelRuns_ = 0;
};

// The pressure drop [Pa] of one trial: through the search's memory when it keeps one (`drops`
// not null), else straight from the pressure-drop models. Arguments as PressureDrop.
ValueCell TrialPressureDrop(SearchPressureDrops* drops, const PlateData& plate, const ValueCell& allowedKPa,
                            const ValueCell& kind, const ValueCell& size, const ValueCell& massFlow,
                            const ValueCell& plates, const ValueCell& shellDiameter, const ValueCell& passes,
                            const ValueCell& plateType, const ValueCell& side, const ValueCell& endPlateArrangement,
                            const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                            const ValueCell& viscosity, const ValueCell& density);

}  // namespace dravomant

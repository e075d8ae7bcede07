/*
 * Answers the pressure drops that the trials of a design search ask for. It either runs the
 * pressure-drop entry or, with rememberDrops on, looks up a map keyed on the bit patterns of every
 * number that decides the answer. PressureDrop counts each request, each model run and each
 * plate-side run. TrialPressureDrop sends a call through the object when a search keeps one and
 * straight to the entry otherwise. The map belongs to one object, so only calls to the same
 * instance share answers.
 */
#include "duties/common/search_pressure_drops.h"

#include <bit>
#include <cstddef>
#include <optional>

#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/pressure_drop.h"

namespace dravomant {

namespace {

// Keys compare bit patterns, not values: 0.0 and -0.0 are different keys, and a NaN matches a NaN
// with the same bits, so the map's ordering stays consistent.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The entry routes side 1 to the port flow-distribution model.
bool IsPlateSide(const ValueCell& side) {
    // A side that cannot be read as a number counts as not the plate side, so the counting inside
    // runModel never throws.
    try {
        return Num(side) == 1;
    } catch (const RunTimeError&) {
        return false;
    }
}

}  // namespace

ValueCell SearchPressureDrops::PressureDrop(const PlateData& plate, const ValueCell& allowedKPa,
                                            const ValueCell& kind, const ValueCell& size,
                                            const ValueCell& massFlow, const ValueCell& plates,
                                            const ValueCell& shellDiameter, const ValueCell& passes,
                                            const ValueCell& plateType, const ValueCell& side,
                                            const ValueCell& endPlateArrangement,
                                            const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                                            const ValueCell& viscosity, const ValueCell& density) {
    // asked_ counts every call, including those answered from memory; modelRuns_ counts only calls
    // that reach the entry through runModel.
    ++asked_;
    const auto runModel = [&] {
        ++modelRuns_;
        if (IsPlateSide(side)) ++portModelRuns_;
        return dravomant::PressureDrop(plate, allowedKPa, kind, size, massFlow, plates, shellDiameter, passes,
                                       plateType, side, endPlateArrangement, nozzleDiameter, inletArgument,
                                       viscosity, density);
    };
    // With memory off, no key is formed, drops_ stays empty and every call runs the model.
    if (!savings_.rememberDrops) return runModel();

    // The entry reads its arguments only as numbers, and of the plate data only the geometry row
    // of the size and the friction coefficients: together they decide its answer.
    std::optional<Key> key;
    try {
        // The size picks the geometry row; a negative or out-of-range row leaves key empty, so the
        // model runs without memory.
        const std::int32_t row = ToInt32(Num(size));
        if (row >= 0 && static_cast<std::size_t>(row) < plate.PlateGeometry.size()) {
            const auto& geometry = plate.PlateGeometry[static_cast<std::size_t>(row)];
            key = Key{Bits(Num(allowedKPa)),
                      Bits(Num(kind)),
                      Bits(Num(size)),
                      Bits(Num(massFlow)),
                      Bits(Num(plates)),
                      Bits(Num(shellDiameter)),
                      Bits(Num(passes)),
                      Bits(Num(plateType)),
                      Bits(Num(side)),
                      Bits(Num(endPlateArrangement)),
                      Bits(Num(nozzleDiameter)),
                      Bits(Num(inletArgument)),
                      Bits(Num(viscosity)),
                      Bits(Num(density)),
                      Bits(Num(geometry[PlateDiameter])),
                      Bits(Num(geometry[PortDiameter])),
                      Bits(Num(geometry[HydraulicDiameter])),
                      Bits(plate.PlateTurbulentFriction),
                      Bits(plate.PlateLaminarFriction),
                      Bits(plate.ShellTurbulentFriction),
                      Bits(plate.ShellLaminarFriction)};
        }
    } catch (const RunTimeError&) {
        // Any argument Num cannot read, or a size ToInt32 rejects, lands here; the call then runs
        // the model uncached with its arguments as given.
        key.reset();
    }
    if (!key) return runModel();

    const auto known = drops_.find(*key);
    // A stored cell is returned as it was, an empty one included, so a drop that failed earlier is
    // not run again either.
    if (known != drops_.end()) return known->second;
    const ValueCell drop = runModel();
    // Stored only after the model returns; a run that throws leaves nothing in the map.
    drops_.emplace(*key, drop);
    return drop;
}

ValueCell TrialPressureDrop(SearchPressureDrops* drops, const PlateData& plate, const ValueCell& allowedKPa,
                            const ValueCell& kind, const ValueCell& size, const ValueCell& massFlow,
                            const ValueCell& plates, const ValueCell& shellDiameter, const ValueCell& passes,
                            const ValueCell& plateType, const ValueCell& side, const ValueCell& endPlateArrangement,
                            const ValueCell& nozzleDiameter, const ValueCell& inletArgument,
                            const ValueCell& viscosity, const ValueCell& density) {
    // A null pointer means the plain search: nothing is counted or remembered.
    if (drops != nullptr) {
        return drops->PressureDrop(plate, allowedKPa, kind, size, massFlow, plates, shellDiameter, passes, plateType,
                                   side, endPlateArrangement, nozzleDiameter, inletArgument, viscosity, density);
    }
    return PressureDrop(plate, allowedKPa, kind, size, massFlow, plates, shellDiameter, passes, plateType, side,
                        endPlateArrangement, nozzleDiameter, inletArgument, viscosity, density);
}

}  // namespace dravomant

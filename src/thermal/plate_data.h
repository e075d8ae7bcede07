// The plate data of a run: the plate geometry of every size, the heat-transfer and friction
// coefficients loaded for the run's size and plate type, and the flag that marks an input plate
// type 5 computed as type 1. The run loads them once at its start; the channel laws, pressure
// drops and film laws take them as an argument.
#pragma once

#include <array>
#include <cstdint>

#include "base/value_cell.h"

namespace dravomant {

// Per size code 0..14, columns 1..5 of the plate geometry table.
enum PlateGeometryColumn : int {
    ChannelWidth = 1,       // m
    HydraulicDiameter = 2,  // m, twice the channel gap
    AreaPerPlate = 3,       // m²
    PlateDiameter = 4,      // m
    PortDiameter = 5,       // m
};

// Rows 0..14 (size codes), columns 0..5; the cells of a size without plates stay empty.
using PlateGeometryTable = std::array<std::array<ValueCell, 6>, 15>;

struct PlateData {
    PlateGeometryTable PlateGeometry;

    // Channel Nusselt law  Nu = C · Re^a · Pr^b, turbulent and laminar, plate and shell side.
    double PlateLaminarFactor = 0, ShellLaminarFactor = 0;
    double PlateLaminarReExponent = 0, ShellLaminarReExponent = 0;
    double PlateLaminarPrExponent = 0, ShellLaminarPrExponent = 0;
    double PlateTurbulentFactor = 0, ShellTurbulentFactor = 0;
    double PlateTurbulentReExponent = 0, ShellTurbulentReExponent = 0;
    double PlateTurbulentPrExponent = 0, ShellTurbulentPrExponent = 0;
    // Channel friction coefficients [1E-9 units of the friction laws].
    double PlateLaminarFriction = 0, PlateTurbulentFriction = 0;
    double ShellLaminarFriction = 0, ShellTurbulentFriction = 0;

    // 1 while an input plate type 5 is computed as type 1.
    std::int16_t PlateType5Flag = 0;
};

}  // namespace dravomant

// Per-size plate data: the plate geometry table of the run state (channel width, hydraulic
// diameter, area per plate, plate and port diameter) and the small look-ups by size code
// (model number, shell diameters, size factor). Serves the run driver, the duty solvers,
// the pressure-drop entry and the construction rules.
#pragma once

#include <string_view>

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// Writes the geometry rows of sizes 2, 3, 4, 5, 6, 7, 9 and 14 into plate.PlateGeometry
// (columns ChannelWidth .. PortDiameter, all in m or m²). Every other cell is left as it is
// (empty, read as 0), so calling it again changes nothing.
void FillPlateGeometry(PlateData& plate);

// Model number of a size code (size 2 is model 3, ..., size 9 is model 14); an empty cell for
// size 14 and every other value. A size matches a code only when numerically equal to it.
ValueCell SizeNumber(const ValueCell& size);

// Shell inner diameter of the liquid/gas duty in mm; an empty cell for sizes 9, 14 and every
// value without a row.
ValueCell ShellInnerDiameterMm(const ValueCell& size);

// Shell diameter in mm chosen for a size, an application and a design class:
//   the base diameter of the size (213, 340, 490, 590, 730, 820, 1100, 1550 mm), then
//   size 2 -> 267 when the selector is 1, when typeText is not exactly "MZT", when the design
//   class is 3, or when the application is 2, 3 or above 4;
//   selector above 1: size 3 -> 380 and size 5 -> 640 for applications 3, 5 and 8.
// An empty cell for a size without a row. Raises nothing for numeric arguments.
ValueCell SelectShellDiameter(const ValueCell& selector, const ValueCell& size,
                              const ValueCell& application, const ValueCell& designClass,
                              std::string_view typeText);

// Fixed factor per size (0.107 .. 1); an empty cell for a size without a row.
ValueCell SizeFactor(const ValueCell& size);

}  // namespace dravomant

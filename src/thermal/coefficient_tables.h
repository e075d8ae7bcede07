// Correlation coefficients by size code and plate type: the Nusselt coefficients of the
// channel law, the friction coefficients of the channel pressure-drop laws and the boiling
// coefficients of the evaporator. Serves the run driver and the duty solvers, which load one
// (size, plate type) set into the run state, and the evaporator's boiling model.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

// Index arguments are read as numbers and rounded to a 32-bit whole number (halves to even):
// a value beyond that range (1E+35 of a missing input) raises Overflow; an index outside the
// table bounds raises SubscriptOutOfRange. Neither is caught here.

// Nusselt coefficient (regime 0 laminar / 1 turbulent, size 0..14, plate type 0..10,
// side 1 plate / 2 shell, k 1 factor / 2 Reynolds exponent / 3 Prandtl exponent).
// Bounds: regime 0..2, side 0..2, k 0..3. An empty cell where the table holds no value.
ValueCell NusseltCoefficient(const ValueCell& regime, const ValueCell& size,
                             const ValueCell& plateType, const ValueCell& side, const ValueCell& k);

// Friction coefficient (size 0..14, plate type 0..10, k 1 plate turbulent / 2 shell turbulent /
// 3 plate laminar / 4 shell laminar; k bounds 0..4); 0 where the table holds no value.
double FrictionCoefficient(const ValueCell& size, const ValueCell& plateType, const ValueCell& k);

// Boiling coefficient of the evaporator (size 0..14, plate type 0..10, k 1 c1 / 2 c2 /
// 3 lower bound / 4 upper bound; k bounds 0..4); 0 where the table holds no value.
double BoilingCoefficient(const ValueCell& size, const ValueCell& plateType, const ValueCell& k);

// Loads the twelve Nusselt coefficients of (size, plateType) into `plate`. The plate side
// takes the row of the plate type itself; the shell side, while PlateType5Flag is 1, the rows of
// plate types 5, 6 and 8 in place of 1, 3 and 7. A pair without data loads zeros. Errors of the
// look-up (Overflow, SubscriptOutOfRange, TypeMismatch) reach the caller before any field is set.
void LoadNusseltCoefficients(PlateData& plate, const ValueCell& size, const ValueCell& plateType);

// Loads the four friction coefficients of (size, plateType) into `plate`; while
// PlateType5Flag is 1 all four come from the rows of plate types 5, 6 and 8 in place of 1, 3
// and 7. Errors as for LoadNusseltCoefficients.
void LoadFrictionCoefficients(PlateData& plate, const ValueCell& size, const ValueCell& plateType);

}  // namespace dravomant

// Correlation coefficients by size code and plate type: the Nusselt coefficients of the
// channel law, the friction coefficients of the channel pressure-drop laws and the boiling
// coefficients of the evaporator. Serves the run driver and the duty solvers, which load one
// (size, plate type) set into the run state, and the evaporator's boiling model.
#pragma once

#include <cstdint>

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

// Whether the tables hold the channel coefficients of (size, plate type): the Nusselt factors and
// the friction coefficients of its row, and while PlateType5Flag is 1 also the row that plate
// types 1, 3 and 7 are shifted to (5, 6 and 8). A size or plate type that is no whole number of
// the tables' range has none. A pair without them would load zero coefficients: a plate that
// transfers no heat and causes no friction.
// Examples: size 4 with type 1: yes; size 4 with type 3: no; size 2 with type 3 under the flag: yes
// (the row of type 6).
bool HasChannelCoefficients(double size, double plateType, std::int16_t plateType5Flag);

// Whether the boiling table holds a row for (size, plate type) as the evaporator's boiling model
// looks it up (the plate type itself, also under the type-5 flag).
bool HasBoilingCoefficients(double size, double plateType);

}  // namespace dravomant

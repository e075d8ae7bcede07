// Minimum plate count of a shell-side nozzle arrangement: the smallest number of plates whose
// pack is long enough for a set of equal shell nozzles, from the construction sheet of the
// exchanger. Serves the design and rating solvers of all four duties and the condenser driver.
#pragma once

#include "base/value_cell.h"

namespace dravomant {

// Pack length per plate [mm]; every candidate length is divided by it.
inline constexpr double PlatePitch = 2.83;
// Design temperature window asked of the construction sheets [°C].
inline constexpr double DesignTempMin = -50;
inline constexpr double DesignTempMax = 150;

// Design class whose sheet columns the minimum plate count reads, from the duty's Application:
// 3 for liquid/liquid (1), condenser (2) and liquid/gas (4); 2 for the evaporator (3) and its
// variant (31); an empty cell for any other value.
ValueCell DesignClass(const ValueCell& application);

// Minimum plate count of `count` shell nozzles of one DN on an exchanger of `size` for the duty
// `application` (the transfer element Application), unrounded.
// With c = DesignClass(application), D = SelectShellDiameter(2, size, Application,
// c, "MZT"), family 2 when size > 5 or D = 640 mm (else 1), construction variant 2 for size 9 or
// for size 7 in class 3 (else 1), and from that sheet (ConstructionValue with the design window
// -50 .. 150 °C) at the nozzle row 34 + NozzleSizeIndex(DN): end distance E, nozzle spacing P,
// R (class row 5, variant 2 row 6) and W (class row 1); OD the pipe outside diameter [mm]:
//   c1 = (E + OD/2 + 15 - 1 - R - 10 [+10 variant 2]) / 2.83 · factor
//   c2 = (E + (count - 1) · P + E - 2 - 2R - 20 [+20 variant 2]) / 2.83
//   c3 = (OD + 30) / 2.83 · factor
//   c4 = (OD/2 + 3W + 10 [variant 2: + R instead of + 10]) / 2.83 · factor
// result = the largest of c1..c4. A sheet that does not exist reads 0 (then c3 decides).
// The third argument is not read; every caller passes factor 1.
// Throws RunTimeError: TypeMismatch for a DN without a pipe outside diameter (DN 800 and
// DN 1000 among them), after the sheet look-ups.
// Example: size 2, Application 1, one DN 50 nozzle -> (60.3 + 30) / 2.83 = 31.9081.
ValueCell ConstructionMinPlates(const ValueCell& size, const ValueCell& factor, const ValueCell& unused,
                                const ValueCell& count, const ValueCell& dn, const ValueCell& application);

}  // namespace dravomant

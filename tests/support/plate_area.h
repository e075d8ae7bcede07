// The catalogue's heat-transfer area of one plate of size 4, which the solver fixtures of the
// evaporator and the liquid/gas duty work with.
#pragma once

namespace dravomant::testing {

inline constexpr double kAreaPerPlateSize4 = 0.1647;  // m²

}  // namespace dravomant::testing

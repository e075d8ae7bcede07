// The temperatures at which the property tables of refrigerants 1 to 23 hold data: the
// saturation temperatures of each saturation table and the condensing temperatures at which the
// superheated-vapour tables hold the vapour as well. Beyond them the look-ups only continue their
// end segments, which describe no fluid (ammonia at 200 °C lies above its critical point), or
// fall back to the saturated vapour: the duties refuse saturation temperatures outside the
// saturation table and condensing temperatures below the vapour tables, and every grid holds the
// vapour at least 100 K above its saturation temperature, the hottest a condenser computes with.
#pragma once

#include <cstdint>
#include <optional>

#include "properties/medium.h"

namespace dravomant {

// A closed span of temperatures [°C].
struct TemperatureSpan {
    double lowest;
    double highest;
    bool Holds(double celsius) const { return celsius >= lowest && celsius <= highest; }
};

// The saturation temperatures from the first to the last point of refrigerant `medium`'s
// saturation table; nothing for a medium code without a table (0, 24 and above, negative codes,
// the extended and process-fluid codes).
// Example: refrigerant 1 (ammonia) -50 to 80 °C; refrigerant 4 (water) 0 to 360 °C.
std::optional<TemperatureSpan> SaturationTableSpan(std::int16_t medium);
// The same for a medium as the property functions take it (its code a 16-bit whole number); nothing
// for a code that is none.
std::optional<TemperatureSpan> SaturationTableSpan(const MediumId& medium);

// The condensing temperatures at which the tables of refrigerant `medium` describe a condenser:
// from the warmer of the saturation table's first point and the first row of the
// superheated-vapour grid, to the cooler of the saturation table's last point and one row step
// of the grid beyond its last row. Below the grid's first row the vapour tables hold only the
// saturated vapour, so a desuperheating zone would give up no heat; above its last row the
// vapour's rise continues the last two rows linearly (SuperheatEnthalpyRise). Against the
// reference equation of state, steam's heat per kilogram then stays within 1 % up to 300 °C and
// within 2.8 % up to one row step beyond the last row, at any superheat up to 100 K (at 314.48 °C:
// 2.7 % with 25 K, 1.3 % with 100 K; the last row's own reading, 295.06 °C, within 0.9 %), and
// falls off further on (5.4 % at 340 °C, 11 % at 360 °C with 100 K), near the critical point where
// the vapour's specific heat rises steeply. Nothing for a medium code without tables.
// Examples: ammonia -50 to 80 °C (its grid starts at -60 °C); water 45.81 to 314.48 °C (its
// table 0 to 360 °C, its grid's last rows 275.64 and 295.06 °C); propane -60 to 86.85 °C (its
// table -123.15 to 86.85 °C, its grid's last rows 70 and 80 °C).
std::optional<TemperatureSpan> CondensingSpan(std::int16_t medium);
// The same for a medium as the property functions take it; nothing for a code that is none.
std::optional<TemperatureSpan> CondensingSpan(const MediumId& medium);

}  // namespace dravomant

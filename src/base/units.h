// Unit factors and physical constants shared by the whole engine, each defined once with its
// unit. Inside the engine quantities are in W, Pa, kg/s, kg/m³, J/(kg·K), W/(m·K), Pa·s and °C
// (K for differences); the factors below convert at the boundaries where the transfer file or a
// table uses kW, kPa, mm or m³/h.
#pragma once

namespace dravomant {

inline constexpr double kWPerKw = 1000;          // W per kW
inline constexpr double kPaPerKPa = 1000;        // Pa per kPa
inline constexpr double kMmPerM = 1000;          // mm per m
inline constexpr double kSecondsPerHour = 3600;  // s per h
inline constexpr double kGravity = 9.81;         // m/s², the value the film and boiling laws use
inline constexpr double kPaPerBar = 100000;      // Pa per bar
inline constexpr double kKelvinOffset = 273.15;  // T [K] = t [°C] + 273.15
inline constexpr double kAbsoluteZeroC = -kKelvinOffset;  // °C

}  // namespace dravomant

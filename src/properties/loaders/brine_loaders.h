// The eight brine loaders: each puts one brine coefficient set into entries 1 to n (6 to 11) of
// a fluid data table, one entry per concentration or grade in rising order of field 1:
//   field 1 concentration [%] or grade number (0: plain water), field 2 freezing point [°C],
//   fields 3..6, 7..10, 11..14, 15..18: cubics p(t) = c3·t³ + c2·t² + c1·t + c0 in t [°C],
//   stored c3 first, for ln(μ [Pa·s]), ρ [kg/m³], cp [J/(kg K)] and k [W/(m K)].
// The 10 % to 90 % entries of LoadBrineSetA0To100 and LoadBrineSetB0To100 carry ln(ν [m²/s]),
// the kinematic viscosity, in fields 3..6 instead of ln μ. A coefficient without a reference
// source is an empty cell.
// Every loader first stores the integer 0 into fields 1 to 20 of entries 1 to 20, then writes
// fields 1 to 18 of its entries; entry 0, field 0 of every entry and entries 21 to 500 keep what
// they hold. The loaders read nothing else and cannot fail.
#pragma once

#include "properties/loaders/fluid_data_table.h"

namespace dravomant {

// Calcium chloride, 0 to 35 % in steps of 5 (8 entries; entry 1 the shared water set).
void LoadBrineSet0To35(FluidDataTable& table);
// Ethylene glycol, 0 to 100 % in steps of 10 (11 entries; entry 1 the shared water set).
void LoadBrineSetA0To100(FluidDataTable& table);
// Propylene glycol, 0 to 100 % in steps of 10 (11 entries; entry 1 the shared water set).
void LoadBrineSetB0To100(FluidDataTable& table);
// Potassium salt brine, 40 to 100 % in steps of 10 (7 entries; entry 1 the 40 % brine).
void LoadBrineSet40To100(FluidDataTable& table);
// Potassium formate, 0 to 50 % in steps of 10 (6 entries; entry 1 the shared water set).
void LoadBrineSet0To50(FluidDataTable& table);
// Grades 0 to 5 of a brine series by freezing point (entry 1 the shared water set).
void LoadBrineGradesA(FluidDataTable& table);
// Grades 0 to 5 of a second series (entry 1 the shared water set).
void LoadBrineGradesB(FluidDataTable& table);
// Grades 0 to 5 of a third series (entry 1 a water set of its own).
void LoadBrineGradesC(FluidDataTable& table);

}  // namespace dravomant

/*
 * Loads one brine coefficient set into a fluid data table. Entries 1 to 20 are first cleared. Then
 * each row of the set fills one entry, in order: its concentration, its freezing point and its
 * coefficients, in fields 1 onwards. The eight public loaders differ only in the set they pass.
 */
#include "properties/loaders/brine_loaders.h"

#include <cstddef>
#include <span>

#include "properties/data/loader_brine_sets_data.h"

namespace dravomant {

namespace {

// Entries 1 to 20 cleared to the integer 0 in fields 1 to 20, then fields 1 to 18 of entries
// 1 to n from the set, in entry and field order.
void LoadBrineSet(FluidDataTable& table, std::span<const BrineEntryRow> set) {
    constexpr int kLastBrineEntry = 20;
    // Clearing first means entries past the new set's end, such as 9 to 20 after the 8-entry
    // calcium chloride set, keep no values from a set loaded earlier.
    ClearFluidDataEntries(table, 1, kLastBrineEntry);
    int entry = 1;
    for (const BrineEntryRow& row : set) {
        FluidDataCell(table, entry, 1) = LoaderCell(row.concentration);
        FluidDataCell(table, entry, 2) = LoaderCell(row.freezingPoint);
        for (std::size_t c = 0; c < row.coefficients.size(); ++c) {
            // Coefficient c goes to field 3 + c, so c = 0 lands in field 3 and c = 15 in field 18.
            FluidDataCell(table, entry, 3 + static_cast<int>(c)) = LoaderCell(row.coefficients[c]);
        }
        ++entry;
    }
}

}  // namespace

void LoadBrineSet0To35(FluidDataTable& table) { LoadBrineSet(table, BrineSet0To35Rows); }
void LoadBrineSetA0To100(FluidDataTable& table) { LoadBrineSet(table, BrineSetA0To100Rows); }
void LoadBrineSetB0To100(FluidDataTable& table) { LoadBrineSet(table, BrineSetB0To100Rows); }
void LoadBrineSet40To100(FluidDataTable& table) { LoadBrineSet(table, BrineSet40To100Rows); }
void LoadBrineSet0To50(FluidDataTable& table) { LoadBrineSet(table, BrineSet0To50Rows); }
void LoadBrineGradesA(FluidDataTable& table) { LoadBrineSet(table, BrineGradesARows); }
void LoadBrineGradesB(FluidDataTable& table) { LoadBrineSet(table, BrineGradesBRows); }
void LoadBrineGradesC(FluidDataTable& table) { LoadBrineSet(table, BrineGradesCRows); }

}  // namespace dravomant

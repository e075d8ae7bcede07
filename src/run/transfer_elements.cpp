/*
 * Holds the fixed list of 54 transfer elements and answers lookups against it. Each entry is a
 * section and an element name. TransferElementAt returns one entry by its 1-based number,
 * BuildTransferElementTable copies every entry into columns 1 to 3 of the run state's table, and
 * FindTransferElement searches by section and name. An element's number is its position in the
 * list: element n sits at index n - 1.
 */
#include "run/transfer_elements.h"

#include <array>
#include <string>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {

namespace {

// Rows 1..54: section and element name, exactly as the host programs spell them.
constexpr std::array<TransferElement, kTransferElementCount> kElements = {{
    {"general", "Application"},
    {"general", "Operation"},
    {"general", "Capacity_kw"},
    {"general", "Size"},
    {"general", "Hot_side"},
    {"general", "Fouling_factor_m2K_W"},
    {"general", "KVDX_Type"},
    {"general", "Heat_Transfer_Area_m2"},
    {"general", "Logaritmic_Mean_T_K"},
    {"general", "K-Value_W_m2K"},
    {"general", "Actual_Fouling_factor_m2K_W"},
    {"general", "Extra_capacity"},
    {"general", "Min_Nb_of_Plates"},
    {"general", "List_Price"},
    {"general", "Program_Version"},
    {"plate_side", "Number_of_plates"},
    {"plate_side", "Plate_type"},
    {"plate_side", "Number_of_passes"},
    {"plate_side", "Max_Press_drop_kPa"},
    {"plate_side", "Flow_Rate_kg_s"},
    {"plate_side", "Inlet_Temp_C"},
    {"plate_side", "Outlet_Temp_C"},
    {"plate_side", "Dyn_viscosity_kg_ms"},
    {"plate_side", "Density_kg_m3"},
    {"plate_side", "Spec_Heat_J_kgK"},
    {"plate_side", "Conduct_W_mK"},
    {"plate_side", "DN_inlet"},
    {"plate_side", "End_Plate_No"},
    {"plate_side", "Press_drop_kPa"},
    {"plate_side", "Inlet_nozzle_flow_m3_s"},
    {"shell_side", "Number_of_passes"},
    {"shell_side", "Max_Press_drop_kPa"},
    {"shell_side", "Flow_Rate_kg_s"},
    {"shell_side", "EvapTemp_C"},
    {"shell_side", "evaporator_superheat_K"},
    {"shell_side", "T_vapor_IN_condenser_C"},
    {"shell_side", "CondTemp_C"},
    {"shell_side", "T_subcooled_condenser_C"},
    {"shell_side", "Inlet_Temp_C"},
    {"shell_side", "Outlet_Temp_C"},
    {"shell_side", "Dyn_viscosity_kg_ms"},
    {"shell_side", "Density_kg_m3"},
    {"shell_side", "Spec_Heat_J_kgK"},
    {"shell_side", "Conduct_W_mK"},
    {"shell_side", "Medium_no"},
    {"shell_side", "DN_inlet"},
    {"shell_side", "DN_outlet"},
    {"shell_side", "Number_of_inlets"},
    {"shell_side", "Number_of_outlets"},
    {"shell_side", "Press_drop_kPa"},
    {"shell_side", "Inlet_nozzle_flow_m3_s"},
    {"shell_side", "Outlet_nozzle_flow_m3_s"},
    {"shell_side", "Dem_Vel_m_s"},
    {"shell_side", "Allowed_Dem_Vel_m_s"},
}};

// Only the ASCII letters a to z are folded to upper case, so other bytes, non-ASCII letters
// included, must match exactly. Strings of different lengths never match.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

}  // namespace

const TransferElement& TransferElementAt(int elementNo) {
    // Numbers below 1 or above the element count raise SubscriptOutOfRange before the array is
    // indexed.
    if (elementNo < 1 || elementNo > kTransferElementCount) Raise(ErrorKind::SubscriptOutOfRange);
    return kElements[static_cast<std::size_t>(elementNo - 1)];
}

void BuildTransferElementTable() {
    auto& table = Run().TransferElementTable;
    for (int n = 1; n <= kTransferElementCount; ++n) {
        const TransferElement& e = kElements[static_cast<std::size_t>(n - 1)];
        // Rows are filled from 1 upward, with entry n - 1 going into row n. Row 0 is not written
        // here.
        table[n][1] = NumberToText(n);
        table[n][2] = std::string(e.section);
        table[n][3] = std::string(e.name);
    }
}

ValueCell FindTransferElement(std::string_view section, std::string_view element, const ValueCell& what) {
    try {
        // Any value of what other than 2 gives the number. If Num raises on a value that is no
        // number, the handler below returns the empty text, not an empty cell.
        const bool wantSection = Num(what) == 2;
        // Row 0 and rows 55 to 80 are empty: they match only an empty section with an empty
        // element, and their columns are empty too.
        for (int n = 1; n <= kTransferElementCount; ++n) {
            const TransferElement& e = kElements[static_cast<std::size_t>(n - 1)];
            // Both names must match, so "Inlet_Temp_C" gives 21 under "plate_side" and 39 under
            // "shell_side".
            if (EqualIgnoringCase(element, e.name) && EqualIgnoringCase(section, e.section)) {
                return wantSection ? ValueCell(std::string(e.section)) : ValueCell(NumberToText(n));
            }
        }
        // No match gives an empty cell, which is distinct from the empty text returned on an
        // error.
        return {};
    } catch (const RunTimeError&) {
        return std::string();
    }
}

}  // namespace dravomant

// The process-fluid name list: cells 1 to 76 hold the names, cells 0 and 77 to 80 stay empty.
#include "properties/process_fluids/process_fluid_names.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Names of process fluids 1 to 76, fluid n at index n - 1.
constexpr std::array<std::string_view, ProcessFluidNameCount> ProcessFluidNames = {
    "1-Butene", "1-Hexene", "1-Pentene", "Acetaldehyde", "Aceticacid",
    "Acetone", "Acetonitrile", "Allylalcohol", "Aniline", "Benzene",
    "Butanol", "Butylacetate", "Butyraldehyde", "Butyricacid", "Butyronitrile",
    "Carbontetrachloride", "Chlorobenzene", "Chloroform", "Cumene(i-Propylbenzene)", "Cyklohexane",
    "Diethylamine", "Diethyleneglycol", "Diethylketone(DEK)", "Dimethylacetamide(DMA)", "Dimethylformamide(DMF)",
    "Dioxane", "Ethane", "Ethanol", "Ethylacetate", "Ethylamine",
    "Ethylbenzene", "Ethylether", "Formicacid", "Furfural", "Glycerine",
    "Heptanol", "Hexanol", "i-Butane", "i-Butanol", "i-Hexane",
    "i-Octane", "i-Pentane", "i-Propanol", "meta-Xylene", "Methanol",
    "Methyl-ethylketone(MEK)", "Methyl-ibutylketone(MIBK)", "Methylchloride", "Methylenechloride", "n-Butane",
    "n-Heptane", "n-Hexane", "n-Octane", "n-Pentane", "orto-Xylene",
    "para-Xylene", "Pentanol", "Perchlorethylene", "Phenol", "Propane",
    "Propanol", "Propene", "Propionaldehyde", "Propionicacid", "Propionitrile",
    "Propylbenzene", "Pyridine", "s-Butanol", "Styrene", "t-Butanol",
    "Tetrahydrofuran(THF)", "Toluene", "Trichlorethylene", "Triethyleneglycol", "Vinylchloride",
    "Water",
};

}  // namespace

ValueCell ProcessFluidName(const ValueCell& fluid) {
    std::int32_t cell = 0;
    try {
        cell = ToInt32(Num(fluid));
    } catch (const RunTimeError&) {
        return {};  // no number, or beyond the 32-bit range
    }
    if (cell < 1 || cell > ProcessFluidNameCount) return {};  // cells 0 and 77 to 80 are empty
    return ValueCell(std::string(ProcessFluidNames[static_cast<std::size_t>(cell - 1)]));
}

}  // namespace dravomant

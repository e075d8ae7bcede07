#include "construction/nozzles.h"

#include <array>
#include <string>

#include "properties/medium.h"
#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Nozzle size table, one row per DN. Each column keeps its own DN axis: the size index and
// the pipe outside diameter run DN 20 .. 600 and DN 700; the bore and the label run DN 20
// (the bore also DN 15) .. 600 and then DN 800 and DN 1000. A 0 (or nullptr for the label)
// marks a DN that the column does not list.
struct NozzleRow {
    double dn;
    double sizeIndex;   // row of the construction sheets and price table
    double pipeOdMm;    // pipe outside diameter, mm
    double boreMm;      // inner diameter, mm
    const char* label;  // six characters
};

//                                         DN   index  pipe OD    bore    label
inline constexpr std::array<NozzleRow, 21> kNozzleTable = {{
    {15, 0, 0, 16.7, nullptr},
    {20, 1, 26.9, 21.7, " DN 20"},
    {25, 2, 33.7, 27.3, " DN 25"},
    {32, 3, 42.4, 35.2, " DN 32"},
    {40, 4, 48.3, 41.1, " DN 40"},
    {50, 5, 60.3, 52.3, " DN 50"},
    {65, 6, 76.1, 68.1, " DN 65"},
    {80, 7, 88.9, 80.9, " DN 80"},
    {100, 8, 114.3, 107.1, "DN 100"},
    {125, 9, 139.7, 131.7, "DN 125"},
    {150, 10, 168.3, 159.3, "DN 150"},
    {200, 11, 219.1, 206.5, "DN 200"},
    {250, 12, 273, 260.4, "DN 250"},
    {300, 13, 323.9, 309.7, "DN 300"},
    {350, 14, 355.6, 339.6, "DN 350"},
    {400, 15, 406.4, 388.8, "DN 400"},
    {500, 16, 508, 486, "DN 500"},
    {600, 17, 609.6, 587.6, "DN 600"},
    {700, 18, 711.2, 0, nullptr},
    {800, 0, 0, 800, "DN 800"},
    {1000, 0, 0, 1003, "DN1000"},
}};

// Candidates of the shell nozzle selection, tried in this order.
inline constexpr std::array<double, 18> kShellNozzleCandidates = {
    25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 500, 600, 800, 1000};

// Per model size: DN of the plate-side nozzle and the largest shell-side DN.
struct SizeNozzles {
    double size;
    double plateDn;
    double maxShellDn;
};

//                                             size  plate DN  max shell DN
inline constexpr std::array<SizeNozzles, 8> kSizeNozzles = {{
    {2, 25, 100},
    {3, 50, 250},
    {4, 80, 350},
    {5, 100, 350},
    {6, 125, 500},
    {7, 150, 500},
    {9, 200, 600},
    {14, 300, 1000},
}};

const NozzleRow* FindNozzle(const ValueCell& dn) {
    const double value = Num(dn);
    for (const NozzleRow& row : kNozzleTable) {
        if (row.dn == value) return &row;
    }
    return nullptr;
}

const SizeNozzles* FindSize(const ValueCell& size) {
    const double value = Num(size);
    for (const SizeNozzles& row : kSizeNozzles) {
        if (row.size == value) return &row;
    }
    return nullptr;
}

// Cross-section of the bore of a DN in m²: (π / 4) · d², d the bore in m.
double BoreArea(const ValueCell& dn) {
    const double boreM = Num(NozzleInnerDiameter(dn)) / 1000.0;
    return (Pi / 4.0) * (boreM * boreM);
}

}  // namespace

ValueCell NozzleSizeIndex(const ValueCell& dn) {
    const NozzleRow* row = FindNozzle(dn);
    return row && row->sizeIndex != 0 ? ValueCell(row->sizeIndex) : ValueCell();
}

ValueCell NozzlePipeOd(const ValueCell& dn) {
    const NozzleRow* row = FindNozzle(dn);
    return row && row->pipeOdMm != 0 ? ValueCell(row->pipeOdMm) : ValueCell(std::string());
}

ValueCell NozzleInnerDiameter(const ValueCell& dn) {
    const NozzleRow* row = FindNozzle(dn);
    return row && row->boreMm != 0 ? ValueCell(row->boreMm) : ValueCell();
}

ValueCell NozzleDnLabel(const ValueCell& dn) {
    const NozzleRow* row = FindNozzle(dn);
    return row && row->label ? ValueCell(row->label) : ValueCell();
}

bool IsNominalShellNozzle(double dn) {
    constexpr double kSmallestShellNozzle = 25;
    if (!(dn >= kSmallestShellNozzle)) return false;
    for (const NozzleRow& row : kNozzleTable) {
        if (row.dn == dn) return true;
    }
    return false;
}

bool HasNozzleBore(double dn) {
    if (!IsNominalShellNozzle(dn)) return false;
    for (const NozzleRow& row : kNozzleTable) {
        if (row.dn == dn) return row.boreMm > 0;
    }
    return false;
}

ValueCell PlateNozzleDn(const ValueCell& size) {
    const SizeNozzles* row = FindSize(size);
    return row ? ValueCell(row->plateDn) : ValueCell();
}

ValueCell MaxShellNozzleDn(const ValueCell& size) {
    const SizeNozzles* row = FindSize(size);
    return row ? ValueCell(row->maxShellDn) : ValueCell();
}

double NozzleVelocity(const ValueCell& dn, const ValueCell& massFlow, const ValueCell& density) {
    const double area = BoreArea(dn);
    const double volumeFlow = Div(Num(massFlow), Num(density));
    return Div(volumeFlow, area);
}

double NozzleVelocityLiquid(const ValueCell& dn, const ValueCell& massFlow, const ValueCell& temperature,
                            const MediumId& medium) {
    const double area = BoreArea(dn);
    const double volumeFlow = Div(Num(massFlow), Num(SaturatedLiquidDensity(temperature, medium)));
    return Div(volumeFlow, area);
}

double NozzleVelocityVapour(const ValueCell& dn, const ValueCell& massFlow, const ValueCell& temperature,
                            const MediumId& medium) {
    const double area = BoreArea(dn);
    const double volumeFlow =
        Checked(Num(massFlow) * Num(SaturatedVapourSpecificVolume(temperature, medium)));
    return Div(volumeFlow, area);
}

ValueCell SelectShellNozzleDn(const ValueCell& size, const ValueCell& massFlow, const ValueCell& density,
                              const ValueCell& allowedVelocity) {
    for (const double candidate : kShellNozzleCandidates) {
        // Both are evaluated for every candidate tried, so a failure shows at the first one.
        const double velocity = NozzleVelocity(candidate, massFlow, density);
        const ValueCell largest = MaxShellNozzleDn(size);
        if (velocity <= Num(allowedVelocity) || candidate == Num(largest)) return candidate;
    }
    return MaxShellNozzleDn(size);
}

}  // namespace dravomant

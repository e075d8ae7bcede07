#include "construction/min_plates.h"

#include "construction/construction_selector.h"
#include "construction/construction_sheets.h"
#include "construction/nozzles.h"
#include "base/run_error.h"
#include "thermal/plate_geometry.h"

namespace dravomant {

namespace {

// The nozzle row of a DN is 34 + its size index (DN20 row 35 ... DN600 row 51, DN700 row 52).
constexpr int kNozzleRowBase = kFirstNozzleRow - 1;
// Class rows of W and of R (row 5 in construction variant 1, row 6 in variant 2).
constexpr int kRowW = 1;
int RowR(int variant) { return variant == 2 ? 6 : 5; }

}  // namespace

ValueCell DesignClass(const ValueCell& application) {
    const double app = Num(application);
    if (app == 1 || app == 2 || app == 4) return 3;
    // The evaporator variant builds like the evaporator.
    if (app == 3 || app == 31) return 2;
    return {};
}

ValueCell ConstructionMinPlates(const ValueCell& size, const ValueCell& factor, const ValueCell& /*unused*/,
                                const ValueCell& count, const ValueCell& dn, const ValueCell& application) {
    const ValueCell sizeIndex = NozzleSizeIndex(dn);
    const ValueCell pipeOd = NozzlePipeOd(dn);
    const ValueCell designClassCell = DesignClass(application);
    const ValueCell shellDiameter = SelectShellDiameter(2, size, application, designClassCell, "MZT");

    const double sizeCode = Num(size);
    // An empty class (an Application without one) leaves each column at its bare offset.
    const int c = static_cast<int>(Num(designClassCell));
    const int family = (sizeCode > 5 || Num(shellDiameter) == 640) ? 2 : 1;
    const int variant = ((sizeCode == 7 && c == 3) || sizeCode == 9) ? 2 : 1;

    const double nozzleRow = kNozzleRowBase + Num(sizeIndex);
    auto sheetCell = [&](double row, int column) {
        return Num(ConstructionValue(size, family, DesignTempMin, DesignTempMax, shellDiameter, row, column));
    };
    const double e = sheetCell(nozzleRow, EndDistanceColumn(variant, c));
    const double p = sheetCell(nozzleRow, NozzleSpacingColumn(c));
    const double r = sheetCell(RowR(variant), ClassColumn(c));
    const double w = sheetCell(kRowW, ClassColumn(c));

    // A DN without a pipe outside diameter holds the empty text here and fails as a type mismatch.
    const double od = Num(pipeOd);
    const double f = Num(factor);
    const double n = Num(count);

    double length1 = e + od / 2 + 15 - 1 - r - 10;
    if (variant == 2) length1 += 10;
    const double candidate1 = Checked(length1 / PlatePitch * f);

    double length2 = e + (n - 1) * p + e - 2 - 2 * r - 20;
    if (variant == 2) length2 += 20;
    const double candidate2 = Checked(length2 / PlatePitch);

    const double candidate3 = Checked((od + 30) / PlatePitch * f);

    const double length4 = variant == 2 ? od / 2 + 3 * w + r : od / 2 + 3 * w + 10;
    const double candidate4 = Checked(length4 / PlatePitch * f);

    double result = candidate1;
    if (candidate2 > result) result = candidate2;
    if (candidate3 > result) result = candidate3;
    if (candidate4 > result) result = candidate4;
    return result;
}

}  // namespace dravomant

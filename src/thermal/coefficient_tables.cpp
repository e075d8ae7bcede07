/*
 * Coefficient tables of the plate channels and their look-ups. Three constant tables hold the
 * Nusselt exponents by size code, the Nusselt factors and friction coefficients by size code and
 * plate type, and the evaporator boiling coefficients by size code and plate type. Index arrays
 * built at compile time map each size code and plate type to its row. The look-ups round the cell
 * values to whole indexes, raise SubscriptOutOfRange outside the array bounds and answer an empty
 * cell or 0 where no row exists. The loaders copy a row's coefficients into the PlateData run
 * state, and the Has predicates test whether a row exists without raising.
 */
#include "thermal/coefficient_tables.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Exponents of the channel Nusselt laws by size code; the same for every plate type and both
// sides. Columns: size code, turbulent Reynolds exponent, turbulent Prandtl exponent,
// laminar Reynolds exponent, laminar Prandtl exponent.
struct ExponentRow {
    // Key matched exactly by FindExponents against the rounded size code.
    int size;
    double turbulentRe;
    double turbulentPr;
    double laminarRe;
    double laminarPr;
};

// Every size code in kCoefficients (2–7, 9 and 14) has a row here, which NusseltAt depends on when
// it dereferences FindExponents. The laminar exponents are 0.48 and 0.33 in every row.
constexpr std::array<ExponentRow, 8> kNusseltExponents{{
    {2, 0.8, 0.4, 0.48, 0.33},
    {3, 0.72, 0.42, 0.48, 0.33},
    {4, 0.75, 0.34, 0.48, 0.33},
    {5, 0.64, 0.34, 0.48, 0.33},
    {6, 0.64, 0.34, 0.48, 0.33},
    {7, 0.64, 0.34, 0.48, 0.33},
    {9, 0.64, 0.34, 0.48, 0.33},
    {14, 0.64, 0.34, 0.48, 0.33},
}};

// Nusselt factors and friction coefficients per (size code, plate type).
// Columns: size, plate type, plate turbulent factor, plate laminar factor, shell turbulent
// factor, shell laminar factor, plate turbulent friction, shell turbulent friction,
// plate laminar friction, shell laminar friction.
struct CoefficientRow {
    // size and plateType are the keys that IndexRows writes into the RowIndex, so they must lie
    // within 0..kMaxSize and 0..kMaxPlateType.
    int size;
    int plateType;
    double plateTurbulentFactor;
    double plateLaminarFactor;
    double shellTurbulentFactor;
    double shellLaminarFactor;
    // The four friction columns are in units of 1E-9; the channel flow kernels multiply them by
    // 1E9 after they are loaded into the run state.
    double plateTurbulentFriction;
    double shellTurbulentFriction;
    double plateLaminarFriction;
    double shellLaminarFriction;
};

// Rows of types 5, 6 and 8 repeat the plate-side columns of types 1, 3 and 7 but have smaller
// shell-side values. For example, (3,5) has shell turbulent friction 0.107, where (3,1) has 0.71.
// A repeated size and type pair would leave only its later row reachable.
constexpr std::array<CoefficientRow, 46> kCoefficients{{
    {2, 1, 0.0625, 0.32, 0.0625, 0.32, 0.648, 1.2312, 4.32, 8.208},
    {2, 2, 0.0625, 0.32, 0.0625, 0.32, 0.648, 1.2312, 4.32, 8.208},
    {2, 3, 0.09, 0.496, 0.09, 0.496, 0.81, 1.539, 5.4, 10.26},
    {2, 4, 0.09, 0.496, 0.09, 0.496, 0.81, 1.539, 5.4, 10.26},
    {2, 5, 0.0625, 0.32, 0.0495, 0.2728, 0.648, 0.2309, 4.32, 1.539},
    {2, 6, 0.09, 0.496, 0.036, 0.1984, 0.81, 0.1847, 5.4, 1.2312},
    {3, 1, 0.1121, 0.32, 0.1231, 0.34, 0.428, 0.71, 7.95, 11.4},
    {3, 2, 0.0792, 0.2259, 0.0871, 0.24, 0.21, 0.21, 2.6, 3.6},
    {3, 3, 0.0538, 0.1536, 0.0653, 0.1632, 0.0504, 0.0984, 0.714, 1.1712},
    {3, 4, 0.0538, 0.1536, 0.0261, 0.0721, 0.0504, 0.0272, 0.714, 0.3332},
    {3, 5, 0.1121, 0.32, 0.0493, 0.136, 0.428, 0.107, 7.95, 1.71},
    {3, 7, 0.1024, 0.2922, 0.1124, 0.3104, 0.24, 0.41, 3.4, 4.88},
    {3, 8, 0.1024, 0.2922, 0.045, 0.1242, 0.24, 0.08, 3.4, 0.98},
    {4, 1, 0.1277, 0.315, 0.1277, 0.315, 0.2778, 0.8214, 5.7394, 15.2207},
    {4, 2, 0.1115, 0.2171, 0.1115, 0.2171, 0.0822, 0.1579, 1.4331, 4.2057},
    {4, 5, 0.1277, 0.315, 0.0511, 0.126, 0.2778, 0.0395, 5.7394, 1.0514},
    {5, 1, 0.2699, 0.35, 0.2699, 0.35, 0.248, 0.446, 6.2, 10},
    {5, 2, 0.1674, 0.2171, 0.1674, 0.2171, 0.109, 0.0838, 2.3, 2.7},
    {5, 3, 0.2872, 0.3724, 0.2872, 0.3724, 0.372, 0.669, 9.3, 15},
    {5, 4, 0.2872, 0.3724, 0.1149, 0.149, 0.372, 0.0314, 9.3, 1.0125},
    {5, 5, 0.2699, 0.35, 0.108, 0.14, 0.248, 0.0209, 6.2, 0.675},
    {5, 6, 0.2699, 0.35, 0.108, 0.14, 0.248, 0.0209, 6.2, 0.675},
    {5, 7, 0.1732, 0.2246, 0.1732, 0.2246, 0.0492, 0.0885, 1.2307, 1.985},
    {5, 8, 0.1732, 0.2246, 0.0694, 0.0899, 0.0492, 0.0042, 1.2307, 0.134},
    {5, 9, 0.1074, 0.1393, 0.1074, 0.1393, 0.0216, 0.0166, 0.4565, 0.5359},
    {6, 1, 0.2564, 0.3325, 0.2564, 0.3325, 0.166, 0.5615, 6.1, 9.8387},
    {6, 2, 0.1674, 0.2171, 0.1674, 0.2171, 0.0469, 0.1313, 2.2629, 2.6565},
    {6, 5, 0.2564, 0.3325, 0.1026, 0.133, 0.0985, 0.035, 6.1, 0.6641},
    {7, 1, 0.2429, 0.315, 0.2429, 0.315, 0.104, 0.375, 3.273, 10.559},
    {7, 2, 0.1674, 0.2171, 0.1674, 0.2171, 0.052, 0.088, 1.366, 3.564},
    {7, 5, 0.2429, 0.315, 0.0972, 0.126, 0.104, 0.056, 3.273, 1.584},
    {7, 7, 0.1732, 0.2246, 0.1732, 0.2246, 0.016, 0.092, 0.486, 2.62},
    {7, 8, 0.1732, 0.2246, 0.0694, 0.0899, 0.016, 0.014, 0.486, 0.4},
    {7, 9, 0.1074, 0.1393, 0.1074, 0.1393, 0.009, 0.018, 0.242, 0.706},
    {9, 1, 0.2088, 0.2707, 0.2088, 0.2707, 0.118, 0.197, 6.8, 11.3525},
    {9, 2, 0.1685, 0.2185, 0.1685, 0.2185, 0.043, 0.0494, 2.478, 2.8468},
    {9, 3, 0.2546, 0.3301, 0.2546, 0.3301, 0.1475, 0.2463, 8.5, 14.1907},
    {9, 4, 0.1884, 0.2443, 0.1884, 0.2443, 0.0538, 0.0618, 3.0975, 3.5585},
    {9, 5, 0.2088, 0.2707, 0.1685, 0.2185, 0.118, 0.0494, 6.8, 2.8468},
    {9, 6, 0.2546, 0.3301, 0.1018, 0.132, 0.1475, 0.0395, 8.5, 2.2774},
    {14, 1, 0.1738, 0.2707, 0.1738, 0.2707, 0.0512, 0.0928, 4.8, 12.3871},
    {14, 2, 0.139, 0.2185, 0.139, 0.2185, 0.0192, 0.0304, 2.88, 6.4925},
    {14, 3, 0.2896, 0.4512, 0.2896, 0.4512, 0.2023, 0.3666, 18.963, 48.9367},
    {14, 4, 0.2317, 0.3642, 0.2317, 0.3642, 0.0759, 0.1201, 11.3778, 25.6496},
    {14, 5, 0.1738, 0.2707, 0.0856, 0.2185, 0.0512, 0.0304, 4.8, 6.4925},
    {14, 6, 0.2896, 0.4512, 0.1545, 0.2406, 0.2023, 0.055, 2.8444, 7.3405},
}};

// Boiling coefficients of the evaporator per (size code, plate type): the boiling factor is
// c1 − c2 · q^0.7 (q heat flux in kW/m²), held between the lower and the upper bound.
// Columns: size, plate type, c1, c2, lower bound, upper bound.
struct BoilingRow {
    int size;
    int plateType;
    double c1;
    double c2;
    double lowerBound;
    double upperBound;
};

// Example for size 3, type 1, q = 10 kW/m²: 10^0.7 ≈ 5.012, so 5.2 − 0.35·5.012 ≈ 3.446, which
// lies within 2..4. The size-2 rows have c1 = c2 = 0 and equal bounds, so when the factor is held
// between the bounds it is 1.3651 for any flux.
constexpr std::array<BoilingRow, 36> kBoilingCoefficients{{
    {2, 1, 0, 0, 1.3651, 1.3651},
    {2, 2, 0, 0, 1.3651, 1.3651},
    {2, 3, 0, 0, 1.3651, 1.3651},
    {2, 4, 0, 0, 1.3651, 1.3651},
    {2, 5, 0, 0, 1.3651, 1.3651},
    {2, 6, 0, 0, 1.3651, 1.3651},
    {3, 1, 5.2, 0.35, 2, 4},
    {3, 2, 4.16, 0.28, 2, 4},
    {3, 5, 4.16, 0.28, 2, 4},
    {3, 7, 4.16, 0.28, 2, 4},
    {4, 1, 4.532, 0.309, 1.751, 3.502},
    {4, 2, 3.6256, 0.2472, 1.751, 3.502},
    {4, 5, 3.6256, 0.2472, 1.751, 3.502},
    {5, 1, 4.4, 0.3, 1.7, 3.4},
    {5, 2, 3.52, 0.24, 1.7, 3.4},
    {5, 3, 4.4, 0.3, 1.7, 3.4},
    {5, 4, 3.52, 0.24, 1.7, 3.4},
    {5, 5, 3.52, 0.24, 1.7, 3.4},
    {5, 6, 3.52, 0.24, 1.7, 3.4},
    {5, 7, 2.816, 0.192, 1.7, 3.4},
    {6, 1, 3.8612, 0.2633, 1.4918, 2.9837},
    {6, 2, 3.089, 0.2106, 1.4918, 2.9837},
    {6, 5, 3.089, 0.2106, 1.4918, 2.9837},
    {7, 1, 4.0946, 0.2792, 1.582, 3.164},
    {7, 2, 3.2757, 0.2233, 1.582, 3.164},
    {7, 5, 3.2757, 0.2233, 1.582, 3.164},
    {7, 7, 3.2757, 0.2233, 1.582, 3.164},
    {9, 1, 2.8, 0.06, 2.2, 2.6},
    {9, 2, 2.24, 0.048, 2.2, 2.6},
    {9, 3, 3.2941, 0.0706, 2.2, 2.6},
    {9, 4, 2.52, 0.054, 2.2, 2.6},
    {9, 5, 2.52, 0.054, 2.2, 2.6},
    {9, 6, 2.52, 0.054, 2.2, 2.6},
    {14, 1, 2.8, 0.06, 2.2, 2.6},
    {14, 2, 2.24, 0.048, 2.2, 2.6},
    {14, 5, 2.24, 0.048, 2.2, 2.6},
}};

// Array bounds of the coefficient tables.
constexpr int kMaxSize = 14;
constexpr int kMaxPlateType = 10;
// Regime 2 passes the bound check, but NusseltAt answers an empty cell for it.
constexpr int kMaxRegime = 2;
// Side 0 passes the bound check, but NusseltAt answers an empty cell for it.
constexpr int kMaxSide = 2;
// A k of 0 passes the bound check in each look-up and gives an empty cell or 0.
constexpr int kMaxNusseltK = 3;
constexpr int kMaxFrictionK = 4;
constexpr int kMaxBoilingK = 4;

// Row number + 1 of each (size, plate type) in a table; 0 where the table has no row.
using RowIndex = std::array<std::array<std::uint8_t, kMaxPlateType + 1>, kMaxSize + 1>;

// Runs at compile time, so a key outside the array bounds does not build.
template <typename Row, std::size_t N>
constexpr RowIndex IndexRows(const std::array<Row, N>& rows) {
    // The index starts zeroed, so every pair without a row reads 0.
    RowIndex index{};
    for (std::size_t i = 0; i < N; ++i) {
        // i + 1 is stored so that 0 can mean no row. With 46 rows the largest entry, 46, fits a
        // uint8_t.
        index[static_cast<std::size_t>(rows[i].size)][static_cast<std::size_t>(rows[i].plateType)] =
            static_cast<std::uint8_t>(i + 1);
    }
    return index;
}

constexpr RowIndex kCoefficientIndex = IndexRows(kCoefficients);
constexpr RowIndex kBoilingIndex = IndexRows(kBoilingCoefficients);

// A cell used as an array index: rounded half to even to a 32-bit whole number.
std::int32_t IndexOf(double value) { return ToInt32(value); }

// Both ends are inclusive, so index 0 passes and the callers treat it as having no data.
void CheckBounds(std::int32_t index, std::int32_t upper) {
    if (index < 0 || index > upper) Raise(ErrorKind::SubscriptOutOfRange);
}

// Linear scan of the eight rows; nullptr when no row has that size code.
const ExponentRow* FindExponents(std::int32_t size) {
    for (const ExponentRow& row : kNusseltExponents) {
        if (row.size == size) return &row;
    }
    return nullptr;
}

// The Nusselt cell at numeric indexes; all five are converted before any bound is tested.
ValueCell NusseltAt(double regimeValue, double sizeValue, double typeValue, double sideValue,
                    double kValue) {
    const std::int32_t regime = IndexOf(regimeValue);
    const std::int32_t size = IndexOf(sizeValue);
    const std::int32_t type = IndexOf(typeValue);
    const std::int32_t side = IndexOf(sideValue);
    const std::int32_t k = IndexOf(kValue);
    CheckBounds(regime, kMaxRegime);
    CheckBounds(size, kMaxSize);
    CheckBounds(type, kMaxPlateType);
    CheckBounds(side, kMaxSide);
    CheckBounds(k, kMaxNusseltK);

    const std::uint8_t rowNo = kCoefficientIndex[static_cast<std::size_t>(size)][static_cast<std::size_t>(type)];
    // Example: regime 1, size 3, type 1, side 2, k 1 reaches row (3,1) and returns its shell
    // turbulent factor, 0.1231. Size 3 with type 9 has no row and gives an empty cell.
    if (rowNo == 0 || regime > 1 || side == 0 || k == 0) return {};
    const CoefficientRow& row = kCoefficients[rowNo - 1u];
    // A coefficient row was found for this size, so its exponent row exists.
    const ExponentRow& exponents = *FindExponents(size);
    const bool turbulent = regime == 1;
    const bool plateSide = side == 1;
    // k 1 picks the factor by regime and side. The exponents (k 2 for Re, k 3 for Pr) do not
    // depend on side or plate type, and default handles only k 3 because k is already within 1..3.
    switch (k) {
        case 1:
            if (turbulent) return plateSide ? row.plateTurbulentFactor : row.shellTurbulentFactor;
            return plateSide ? row.plateLaminarFactor : row.shellLaminarFactor;
        case 2: return turbulent ? exponents.turbulentRe : exponents.laminarRe;
        default: return turbulent ? exponents.turbulentPr : exponents.laminarPr;
    }
}

// Unlike NusseltAt, this answers 0.0 rather than an empty cell for a missing row or a k of 0.
double FrictionAt(double sizeValue, double typeValue, double kValue) {
    const std::int32_t size = IndexOf(sizeValue);
    const std::int32_t type = IndexOf(typeValue);
    const std::int32_t k = IndexOf(kValue);
    CheckBounds(size, kMaxSize);
    CheckBounds(type, kMaxPlateType);
    CheckBounds(k, kMaxFrictionK);

    const std::uint8_t rowNo = kCoefficientIndex[static_cast<std::size_t>(size)][static_cast<std::size_t>(type)];
    if (rowNo == 0) return 0.0;
    const CoefficientRow& row = kCoefficients[rowNo - 1u];
    switch (k) {
        case 1: return row.plateTurbulentFriction;
        case 2: return row.shellTurbulentFriction;
        case 3: return row.plateLaminarFriction;
        case 4: return row.shellLaminarFriction;
        default: return 0.0;
    }
}

// While an input plate type 5 is computed as type 1, the look-ups that must see the real
// plate go to the rows of types 5, 6 and 8 in place of 1, 3 and 7.
double PlateType5Offset(std::int16_t plateType5Flag, const ValueCell& plateType) {
    double offset = 0.0;
    // The offset is used only when the flag is exactly 1. It maps type 1 to 5, 3 to 6 and 7 to 8;
    // any other type keeps offset 0.
    if (plateType5Flag == 1) {
        const double type = Num(plateType);
        if (type == 1) offset = 4.0;
        if (type == 3) offset = 3.0;
        if (type == 7) offset = 1.0;
    }
    return offset;
}

}  // namespace

ValueCell NusseltCoefficient(const ValueCell& regime, const ValueCell& size,
                             const ValueCell& plateType, const ValueCell& side, const ValueCell& k) {
    return NusseltAt(Num(regime), Num(size), Num(plateType), Num(side), Num(k));
}

double FrictionCoefficient(const ValueCell& size, const ValueCell& plateType, const ValueCell& k) {
    return FrictionAt(Num(size), Num(plateType), Num(k));
}

// Follows the same rounding, bound and missing-row rules as FrictionAt, but uses the boiling
// table. No plate type offset is applied here.
double BoilingCoefficient(const ValueCell& size, const ValueCell& plateType, const ValueCell& k) {
    const std::int32_t sizeIndex = IndexOf(Num(size));
    const std::int32_t typeIndex = IndexOf(Num(plateType));
    const std::int32_t kIndex = IndexOf(Num(k));
    CheckBounds(sizeIndex, kMaxSize);
    CheckBounds(typeIndex, kMaxPlateType);
    CheckBounds(kIndex, kMaxBoilingK);

    const std::uint8_t rowNo = kBoilingIndex[static_cast<std::size_t>(sizeIndex)][static_cast<std::size_t>(typeIndex)];
    if (rowNo == 0) return 0.0;
    const BoilingRow& row = kBoilingCoefficients[rowNo - 1u];
    switch (kIndex) {
        case 1: return row.c1;
        case 2: return row.c2;
        case 3: return row.lowerBound;
        case 4: return row.upperBound;
        default: return 0.0;
    }
}

// The plate side reads the input type's row and only the shell side reads the offset row. Example
// with the flag set, size 5, type 1: plate turbulent factor 0.2699 from (5,1), shell turbulent
// factor 0.108 from (5,5).
void LoadNusseltCoefficients(PlateData& run, const ValueCell& size, const ValueCell& plateType) {
    const double offset = PlateType5Offset(run.PlateType5Flag, plateType);
    const double sizeValue = Num(size);
    const double plateRow = Num(plateType);
    const double shellRow = plateRow + offset;
    constexpr double laminar = 0, turbulent = 1, plate = 1, shell = 2;

    // All twelve look-ups come before any field is set, so that a failing look-up (always the
    // first, as the later ones use the same or a valid row) leaves the loaded set unchanged.
    const double plateTurbulentFactor = Num(NusseltAt(turbulent, sizeValue, plateRow, plate, 1));
    const double plateTurbulentRe = Num(NusseltAt(turbulent, sizeValue, plateRow, plate, 2));
    const double plateTurbulentPr = Num(NusseltAt(turbulent, sizeValue, plateRow, plate, 3));
    const double plateLaminarFactor = Num(NusseltAt(laminar, sizeValue, plateRow, plate, 1));
    const double plateLaminarRe = Num(NusseltAt(laminar, sizeValue, plateRow, plate, 2));
    const double plateLaminarPr = Num(NusseltAt(laminar, sizeValue, plateRow, plate, 3));
    const double shellTurbulentFactor = Num(NusseltAt(turbulent, sizeValue, shellRow, shell, 1));
    const double shellTurbulentRe = Num(NusseltAt(turbulent, sizeValue, shellRow, shell, 2));
    const double shellTurbulentPr = Num(NusseltAt(turbulent, sizeValue, shellRow, shell, 3));
    const double shellLaminarFactor = Num(NusseltAt(laminar, sizeValue, shellRow, shell, 1));
    const double shellLaminarRe = Num(NusseltAt(laminar, sizeValue, shellRow, shell, 2));
    const double shellLaminarPr = Num(NusseltAt(laminar, sizeValue, shellRow, shell, 3));

    run.PlateTurbulentFactor = plateTurbulentFactor;
    run.PlateTurbulentReExponent = plateTurbulentRe;
    run.PlateTurbulentPrExponent = plateTurbulentPr;
    run.PlateLaminarFactor = plateLaminarFactor;
    run.PlateLaminarReExponent = plateLaminarRe;
    run.PlateLaminarPrExponent = plateLaminarPr;
    run.ShellTurbulentFactor = shellTurbulentFactor;
    run.ShellTurbulentReExponent = shellTurbulentRe;
    run.ShellTurbulentPrExponent = shellTurbulentPr;
    run.ShellLaminarFactor = shellLaminarFactor;
    run.ShellLaminarReExponent = shellLaminarRe;
    run.ShellLaminarPrExponent = shellLaminarPr;
}

// All four coefficients, the plate-side ones included, come from the offset row. With the flag
// set, size 5, type 1 reads row (5,5): plate turbulent friction 0.248 as in (5,1), but shell
// turbulent friction 0.0209 instead of 0.446.
void LoadFrictionCoefficients(PlateData& run, const ValueCell& size, const ValueCell& plateType) {
    const double offset = PlateType5Offset(run.PlateType5Flag, plateType);
    const double sizeValue = Num(size);
    const double row = Num(plateType) + offset;

    // All four look-ups come before any field is set, so a raised bound error leaves the loaded
    // friction set unchanged.
    const double plateTurbulent = FrictionAt(sizeValue, row, 1);
    const double shellTurbulent = FrictionAt(sizeValue, row, 2);
    const double plateLaminar = FrictionAt(sizeValue, row, 3);
    const double shellLaminar = FrictionAt(sizeValue, row, 4);

    run.PlateTurbulentFriction = plateTurbulent;
    run.ShellTurbulentFriction = shellTurbulent;
    run.PlateLaminarFriction = plateLaminar;
    run.ShellLaminarFriction = shellLaminar;
}

namespace {

// The row index entry of a whole (size, plate type) within the tables' bounds; 0 otherwise.
std::uint8_t RowOf(const RowIndex& index, double size, double plateType) {
    // Unlike IndexOf, this does not round. Fractional or out-of-range values give 0 and never
    // raise, and a NaN fails the first test because every comparison with NaN is false.
    if (!(size >= 0 && size <= kMaxSize && plateType >= 0 && plateType <= kMaxPlateType)) return 0;
    if (size != std::floor(size) || plateType != std::floor(plateType)) return 0;
    return index[static_cast<std::size_t>(size)][static_cast<std::size_t>(plateType)];
}

}  // namespace

// Both the input row and the offset row must exist. With the flag set, size 4 type 1 needs (4,1)
// and (4,5), which gives true. Size 3 type 3 needs (3,6), which is missing, so the answer is
// false.
bool HasChannelCoefficients(double size, double plateType, std::int16_t plateType5Flag) {
    if (RowOf(kCoefficientIndex, size, plateType) == 0) return false;
    const double offset = PlateType5Offset(plateType5Flag, plateType);
    return RowOf(kCoefficientIndex, size, plateType + offset) != 0;
}

// Checks only the input pair, since BoilingCoefficient applies no offset.
bool HasBoilingCoefficients(double size, double plateType) { return RowOf(kBoilingIndex, size, plateType) != 0; }

}  // namespace dravomant

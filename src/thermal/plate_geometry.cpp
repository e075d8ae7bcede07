#include "thermal/plate_geometry.h"

#include <array>


namespace dravomant {

namespace {

// Plate geometry per size code.
// Columns: size code, channel width [m], hydraulic diameter [m] (twice the channel gap),
// heat-transfer area per plate [m²], plate diameter [m], port diameter [m].
struct GeometryRow {
    int size;
    double channelWidth;
    double hydraulicDiameter;
    double areaPerPlate;
    double plateDiameter;
    double portDiameter;
};

constexpr std::array<GeometryRow, 8> kPlateGeometry{{
    {2, 0.127, 0.0047, 0.03184, 0.19, 0.02},
    {3, 0.2, 0.0042, 0.07648, 0.3, 0.055},
    {4, 0.316, 0.0042, 0.1647, 0.44, 0.08},
    {5, 0.4, 0.0042, 0.2619, 0.556, 0.105},
    {6, 0.479, 0.0042, 0.3565, 0.65, 0.125},
    {7, 0.532, 0.0042, 0.4493, 0.74, 0.165},
    {9, 0.75, 0.0042, 0.7981, 0.998, 0.19},
    {14, 1.02, 0.0056, 1.5619, 1.36, 0.3},
}};

// Size look-ups. Columns: size code, model number, shell inner diameter of the liquid/gas
// duty [mm], base shell diameter [mm], size factor. 0 in a whole-number column: no value.
struct SizeRow {
    int size;
    int modelNumber;
    int liquidGasShellMm;
    int baseShellMm;
    double sizeFactor;
};

constexpr std::array<SizeRow, 8> kSizeTable{{
    {2, 3, 267, 213, 0.107},
    {3, 4, 380, 340, 0.26},
    {4, 5, 490, 490, 0.34},
    {5, 7, 640, 590, 0.34},
    {6, 8, 730, 730, 0.5},
    {7, 9, 820, 820, 0.5},
    {9, 14, 0, 1100, 0.6},
    {14, 0, 0, 1550, 1},
}};

// The row whose size code equals the size numerically, or nullptr.
const SizeRow* FindSizeRow(const ValueCell& size) {
    const double value = Num(size);
    for (const SizeRow& row : kSizeTable) {
        if (value == row.size) return &row;
    }
    return nullptr;
}

ValueCell WholeOrEmpty(int value) { return value == 0 ? ValueCell() : ValueCell(value); }

}  // namespace

void FillPlateGeometry(PlateData& plate) {
    auto& table = plate.PlateGeometry;
    for (const GeometryRow& row : kPlateGeometry) {
        auto& cells = table[static_cast<std::size_t>(row.size)];
        cells[ChannelWidth] = row.channelWidth;
        cells[HydraulicDiameter] = row.hydraulicDiameter;
        cells[AreaPerPlate] = row.areaPerPlate;
        cells[PlateDiameter] = row.plateDiameter;
        cells[PortDiameter] = row.portDiameter;
    }
}

ValueCell SizeNumber(const ValueCell& size) {
    const SizeRow* row = FindSizeRow(size);
    return row ? WholeOrEmpty(row->modelNumber) : ValueCell();
}

ValueCell ShellInnerDiameterMm(const ValueCell& size) {
    const SizeRow* row = FindSizeRow(size);
    return row ? WholeOrEmpty(row->liquidGasShellMm) : ValueCell();
}

ValueCell SelectShellDiameter(const ValueCell& selector, const ValueCell& size,
                              const ValueCell& application, const ValueCell& designClass,
                              std::string_view typeText) {
    ValueCell result;
    if (const SizeRow* row = FindSizeRow(size)) result = row->baseShellMm;

    const bool size2 = Num(size) == 2;
    const double app = Num(application);
    // The small size-2 shell is kept only for the "MZT" construction of the lower design
    // classes; every other case takes the 267 mm shell.
    if (size2 && Num(selector) == 1) result = 267;
    if (size2 && (typeText != "MZT" || Num(designClass) == 3)) result = 267;
    if (size2 && (app == 2 || app == 3 || app > 4)) result = 267;
    if (Num(selector) > 1) {
        const bool largeShellApplication = app == 3 || app == 5 || app == 8;
        if (Num(size) == 3 && largeShellApplication) result = 380;
        if (Num(size) == 5 && largeShellApplication) result = 640;
    }
    return result;
}

ValueCell SizeFactor(const ValueCell& size) {
    const SizeRow* row = FindSizeRow(size);
    return row ? ValueCell(row->sizeFactor) : ValueCell();
}

}  // namespace dravomant

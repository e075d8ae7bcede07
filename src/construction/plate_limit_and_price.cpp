#include "construction/plate_limit_and_price.h"

#include <array>
#include <cstdint>

#include "construction/nozzles.h"
#include "base/numbers.h"
#include "base/run_error.h"

namespace dravomant {

namespace {

// Plate-count limit per size: sizes 2, 3, 4, 5 and 14 by equality, the range 6 to 9
// (fractional sizes included) by two comparisons; 0 for a size without a limit.
double PlateCountLimit(double size) {
    if (size == 2) return 130;
    if (size == 3) return 340;
    if (size == 4) return 550;
    if (size == 5) return 550;
    if (size >= 6 && size <= 9) return 650;
    if (size == 14) return 500;
    return 0;
}

// Base price and price per plate by size. The price table has size columns 0 to 10; a size
// column not listed here (0, 1, 8, 10), and a 0 below, counts as no price.
struct SizePrice {
    int size;
    double base;             // base price of the list
    double variantBase;      // base price of the evaporator variant's list
    double perPlate;         // price per plate of the list
    double variantPerPlate;  // price per plate of the evaporator variant's list
};

//                                              size   base  variant base  per plate  variant per plate
inline constexpr std::array<SizePrice, 7> kSizePrices = {{
    {2, 1441, 5774, 14.04, 14.04},
    {3, 2713, 6685, 15.25, 15.25},
    {4, 4016, 9290, 28.63, 28.63},
    {5, 5308, 14700, 44.48, 44.48},
    {6, 8528, 19803, 62.43, 62.43},
    {7, 12049, 29733, 82.27, 82.27},
    {9, 23031, 0, 130.31, 0},
}};

inline constexpr int kLastPriceColumn = 10;

// Factor on the base price of the list when the caller asks for it.
inline constexpr double kPriceFactor = 1.08;

// Price of one nozzle by its size index i (NozzleSizeIndex). A DN without an index (DN 800
// and 1000 among them) and index 18 (DN 700) have no price.
struct NozzlePriceRow {
    int index;
    int dn;  // the nominal size of that index, for the reader
    double price;
};

//                                                 i    DN  price
inline constexpr std::array<NozzlePriceRow, 17> kNozzlePrices = {{
    {1, 20, 74},
    {2, 25, 74},
    {3, 32, 83},
    {4, 40, 91},
    {5, 50, 100},
    {6, 65, 132},
    {7, 80, 144},
    {8, 100, 216},
    {9, 125, 253},
    {10, 150, 319},
    {11, 200, 396},
    {12, 250, 440},
    {13, 300, 640},
    {14, 350, 900},
    {15, 400, 1100},
    {16, 500, 1400},
    {17, 600, 2000},
}};

// Prices of the size column of the price table; a size outside 0..10 is out of the table.
SizePrice PricesOfSize(const ValueCell& size) {
    const std::int32_t column = ToInt32(Num(size));
    if (column < 0 || column > kLastPriceColumn) Raise(ErrorKind::SubscriptOutOfRange);
    for (const SizePrice& row : kSizePrices) {
        if (row.size == column) return row;
    }
    return SizePrice{column, 0, 0, 0, 0};
}

// Price of one nozzle of a DN. The index row 10 + i never leaves the price table.
double NozzlePrice(const ValueCell& dn) {
    const std::int32_t index = ToInt32(Num(NozzleSizeIndex(dn)));
    for (const NozzlePriceRow& row : kNozzlePrices) {
        if (row.index == index) return row.price;
    }
    return 0;
}

bool PlateCountPriced(double plates) { return !(plates == 0 || plates > GivenThreshold); }

// base · factor + plates · perPlate + inlets · nozzle(inlet DN) + outlets · nozzle(outlet DN),
// summed from the left.
double PriceOf(double base, double perPlate, double factor, double plates, const ValueCell& inletDn,
               const ValueCell& outletDn, const ValueCell& inletCount, const ValueCell& outletCount) {
    double price = base * factor;
    price = Checked(price + plates * perPlate);
    price = Checked(price + Num(inletCount) * NozzlePrice(inletDn));
    price = Checked(price + Num(outletCount) * NozzlePrice(outletDn));
    return price;
}

}  // namespace

std::string MaxPlatesText(const ValueCell& size, const ValueCell& /*unused*/, const ValueCell& plates,
                          const ValueCell& mode) {
    const double limit = PlateCountLimit(Num(size));
    std::string text;
    if (Num(plates) > limit) text = kPlateLimitWarning;
    if (Num(mode) == 2) text = NumberToPrintText(limit);
    return text;
}

double ComputeListPrice(const ValueCell& size, const ValueCell& plates, const ValueCell& inletDn,
                        const ValueCell& outletDn, const ValueCell& inletCount, const ValueCell& outletCount,
                        const ValueCell& factorFlag) {
    const double plateCount = Num(plates);
    if (!PlateCountPriced(plateCount)) return 0;
    const SizePrice prices = PricesOfSize(size);
    const double factor = Num(factorFlag) == 1 ? kPriceFactor : 1.0;
    return PriceOf(prices.base, prices.perPlate, factor, plateCount, inletDn, outletDn, inletCount,
                   outletCount);
}

double ComputeVariantListPrice(const ValueCell& size, const ValueCell& plates, const ValueCell& inletDn,
                               const ValueCell& outletDn, const ValueCell& inletCount,
                               const ValueCell& outletCount) {
    const double plateCount = Num(plates);
    if (!PlateCountPriced(plateCount)) return 0;
    const SizePrice prices = PricesOfSize(size);
    return PriceOf(prices.variantBase, prices.variantPerPlate, 1.0, plateCount, inletDn, outletDn, inletCount,
                   outletCount);
}

double AlternativeListPrice(const ValueCell&, const ValueCell&, const ValueCell&, const ValueCell&,
                            const ValueCell&, const ValueCell&) {
    return 99999;
}

}  // namespace dravomant

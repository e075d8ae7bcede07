/*
 * Answers catalogue questions from fixed data: whether a size is one of kSelectionSizes, which
 * plate patterns a size gets, and how a plate side connects.
 */
#include "construction/catalogue.h"

#include <algorithm>

namespace dravomant {

bool IsCatalogueSize(double size) {
    return std::find(kSelectionSizes.begin(), kSelectionSizes.end(), size) != kSelectionSizes.end();
}

std::vector<double> CataloguePlateTypes(double size) {
    if (size == 2) return {3};
    if (size == 9) return {3, 4};
    return {1, 2};
}

ValueCell PlateSideConnection(double platePasses, const ValueCell& singlePass) {
    // Any pass count above 1, even 1.5, gives Z; 1, 0 or a negative count uses singlePass.
    return platePasses > 1 ? ValueCell(2) : singlePass;
}

}  // namespace dravomant

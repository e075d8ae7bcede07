#include "duties/common/selection_plate_data.h"

namespace dravomant {

namespace {

// The KK pattern, whose rows plate type 5 replaces.
constexpr double kKkPattern = 1;

}  // namespace

CandidatePlateData::CandidatePlateData(PlateData& plate) : plate_(plate), type5Asked_(plate.PlateType5Flag == 1) {}

void CandidatePlateData::For(const ValueCell& plateType) {
    const bool kk = plateType.IsNumber() && Num(plateType) == kKkPattern;
    plate_.PlateType5Flag = type5Asked_ && kk ? 1 : 0;
}

void CandidatePlateData::Restore() { plate_.PlateType5Flag = type5Asked_ ? 1 : 0; }

}  // namespace dravomant

// The plate data an automatic selection designs each of its candidates with.
//
// Plate type 5 is the KK pattern with data of its own: the run computes an input Plate_type 5 as
// plate type 1 with the plate data's PlateType5Flag set, and while the flag is set the shell-side
// heat transfer and the friction of patterns 1, 3 and 7 come from the rows of types 5, 6 and 8,
// and the two-phase pressure drop of sizes 3 and 5 from the next plate type's row for every
// pattern. A selection asked for type 5 that kept the flag for every candidate would compute its
// TT, KZ and TZ candidates with data that no input can design: the unit it named would not be the
// one a design of that size, plate type and passes gives. So a selection computes its KK
// candidates as type 5 where type 5 was asked, and every other pattern with that pattern's own
// data; a KK winner is answered as plate type 5, any other as its own pattern.
#pragma once

#include "base/value_cell.h"
#include "thermal/plate_data.h"

namespace dravomant {

class CandidatePlateData {
public:
    // Takes note of whether the run computes plate type 5 (the flag as the run set it).
    explicit CandidatePlateData(PlateData& plate);

    // The flag for a candidate of this plate type: set for a KK candidate (type 1) where type 5
    // was asked, clear for every other pattern and wherever type 5 was not asked.
    void For(const ValueCell& plateType);

    // The flag as the run set it: for a selection that chose nothing, whose answer gives the
    // host's plate type back.
    void Restore();

private:
    PlateData& plate_;
    bool type5Asked_;
};

}  // namespace dravomant

// The superheated-vapour property entry: fixes the medium, locates the state on its grid and
// reads the property that the kind selects; any run-time failure gives an empty cell.
#include "properties/refrigerants/superheated_vapour.h"

#include "properties/refrigerants/superheat_grid.h"
#include "properties/refrigerants/superheat_state_tables.h"
#include "properties/refrigerants/superheat_transport_tables.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "run/run_state.h"

namespace dravomant {

ValueCell SuperheatVapourProperty(const ValueCell& t1, const ValueCell& t2, const ValueCell& tsat,
                                  const ValueCell& medium, const ValueCell& kind) {
    try {
        const ValueCell meanTemperature(Div(Checked(Num(t1) + Num(t2)), 2.0));
        Run().Transfer.ShellMediumNo = ToInt16(Num(medium));
        const std::int16_t shellMedium = Run().Transfer.ShellMediumNo;
        LocateSuperheatPoint(tsat, meanTemperature, shellMedium);
        // Kinds 1 to 5; 0 and 6 to 255 read the viscosity, others fail.
        switch (JumpIndex(Num(kind), 5)) {
            case 2: return SuperheatDensity(tsat, meanTemperature, shellMedium);
            case 3: return SuperheatSpecificHeat(tsat, meanTemperature, shellMedium);
            case 4: return SuperheatConductivity(tsat, meanTemperature, shellMedium);
            case 5:
                // The enthalpy belongs to the inlet state, not to the zone's mean.
                LocateSuperheatPoint(tsat, t1, shellMedium);
                return SuperheatEnthalpy(tsat, t1, shellMedium);
            default: return SuperheatViscosity(tsat, meanTemperature, shellMedium);
        }
    } catch (const RunTimeError&) {
        return ValueCell();
    }
}

}  // namespace dravomant

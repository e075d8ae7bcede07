// Stand-in for a duty whose calculation is not in this build yet: it leaves the run state as
// read, so the output repeats the inputs with the program version.
#include "duties/duty_drivers.h"

namespace dravomant {

void RunEvaporatorDuty() {}

}  // namespace dravomant

// Duty drivers whose calculation is not in this build yet: they leave the run state as read,
// so the output repeats the inputs with the program version.
#include "duties/duty_drivers.h"

namespace dravomant {

void RunLiquidDuty() {}
void RunCondenserDuty() {}
void RunEvaporatorDuty() {}
void RunLiquidGasDuty() {}

}  // namespace dravomant

#include "run/run_driver.h"
namespace dravomant { int RunProgram(int, char**) { return 0; } }

// dravomant <transfer folder>: one run — read TransIN.xml, compute one duty, write TransOUT.xml.
#include "run/run_driver.h"

int main(int argc, char** argv) { return dravomant::RunProgram(argc, argv); }

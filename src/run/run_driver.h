#pragma once
namespace dravomant { int RunProgram(int argc, char** argv); }

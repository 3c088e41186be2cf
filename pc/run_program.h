#pragma once
// The entry of each program on the machine it is built for (a terminal, or the Windows
// console; the backend linked in gives it): answers the command line, sets the screen up, runs
// the program, gives the screen back in its normal state on every way out, and starts the other
// program when the program asks to switch.
#include <functional>

#include "pc/pc.h"

namespace pc {

// Returns the process exit status.
int RunProgram(int argc, char** argv, Program self, const std::function<void(Pc&)>& program);

}  // namespace pc

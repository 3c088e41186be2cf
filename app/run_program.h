#pragma once
// The entry of each program on the machine it is built for (a terminal, or the Windows
// console; the run linked in gives it): answers the command line, sets the screen up, puts the
// screen manager on the PC, runs the program, gives the screen back in its normal state on
// every way out, and starts the other program when the program asks to switch.
#include <functional>
#include <string_view>

#include "pc/pc.h"

namespace app {

// `help` is the program's own part of its --help, ended by an empty line. Returns the process
// exit status.
int RunProgram(int argc, char** argv, pc::Program self, std::string_view help,
               const std::function<void(pc::Pc&)>& program);

}  // namespace app

#pragma once
// The entry of each program in a real terminal: answers --help and --version, sets up the
// terminal, runs the program, gives the terminal back in its normal state on every way out,
// and starts the other program in this one's place when the program asks to switch.
#include <functional>

#include "pc/pc.h"

namespace pc::terminal {

// Returns the process exit status.
int RunInTerminal(int argc, char** argv, Program self, const std::function<void(Pc&)>& program);

}  // namespace pc::terminal

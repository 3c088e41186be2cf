#pragma once
// The entry of each program on the machine it is built for (a terminal, or the Windows
// console; the run linked in gives it): answers the command line, sets the screen up, puts the
// screen manager on the PC, runs the program, gives the screen back in its normal state on
// every way out, and starts the other program when the program asks to switch.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "pc/pc.h"
#include "pc/printer.h"

namespace app {

// `help` is the program's own part of its --help, ended by an empty line. Returns the process
// exit status.
int RunProgram(int argc, char** argv, pc::Program self, std::string_view help,
               const std::function<void(pc::Pc&)>& program);

// The machine's printer as the full screen prints, for a command that prints without it: the
// print system's default printer, or printout.txt in `dir` where there is none.
std::unique_ptr<pc::Printer> MachinePrinter(const std::filesystem::path& dir);

}  // namespace app

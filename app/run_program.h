#pragma once
// The entry of each program on the machine it is built for (a terminal, or the Windows
// console; the run linked in gives it): answers the command line, runs a command of the
// program's own without the screen, or sets the screen up, puts the screen manager on the PC,
// runs the program, gives the screen back in its normal state on every way out, and starts
// the other program when the program asks to switch.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "pc/command_line.h"
#include "pc/pc.h"
#include "pc/printer.h"

namespace app {

struct ProgramEntry {
    pc::Program self;
    std::string_view help;  // the program's own part of its --help, ended by an empty line
    std::function<void(pc::Pc&)> program;  // the full screen
    // The program's own options, beside those of both programs, and what runs a line that
    // gives one of its commands: it gives the exit status.
    std::span<const pc::Option> options = {};
    std::function<int(const pc::CommandLine&)> command = {};
};

// Returns the process exit status.
int RunProgram(int argc, char** argv, const ProgramEntry& entry);

// The machine's printer as the full screen prints, for a command that prints without it: the
// print system's default printer, or printout.txt in `dir` where there is none.
std::unique_ptr<pc::Printer> MachinePrinter(const std::filesystem::path& dir);

}  // namespace app

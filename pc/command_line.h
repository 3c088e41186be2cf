#pragma once
// The command line of both programs, the same on every machine: --help and --version are
// answered on standard output without taking over the screen; anything else is refused.
#include <string>
#include <string_view>

#include "pc/ending.h"

namespace pc {

struct CommandLineAnswer {
    bool run = true;  // nothing to answer: the program runs
    int status = 0;   // otherwise the program ends at once with this status,
    std::string out;  // having said this on standard output
    std::string err;  // and this on standard error
};

// `machineNotes` ends the help: where printed copies go and how the screen shows on this
// machine.
CommandLineAnswer AnswerCommandLine(int argc, char** argv, Program self,
                                    std::string_view machineNotes);

}  // namespace pc

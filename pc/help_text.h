#pragma once
// What a program answers to --help and --version, on standard output, without taking over
// the screen. The help begins with the program's own text (its usage, what it does, its keys)
// and ends with the machine's: the options and files of both programs, what the machine it
// runs on makes of sound, printing and the screen, and the exit statuses.
#include <optional>
#include <string>
#include <string_view>

#include "pc/command_line.h"
#include "pc/ending.h"

namespace pc {

struct MachineNotes {
    std::string_view sound;     // a paragraph before the options
    std::string_view printing;  // after what the files list says of cap.cfg: printout.txt, the
                                // screen
    std::string_view endedBy;   // the exit status of a run ended from outside and what it
                                // means, in the exit statuses' list; the others line up with it
};

// `programHelp` ends with an empty line.
std::string HelpText(std::string_view programHelp, const MachineNotes& notes);
std::string VersionText(Program self);

// Answers a fault of the command line on standard error, or else --help and --version on
// standard output; gives the exit status then, nullopt when the program or its command is to
// run.
std::optional<int> AnswerCommandLine(const CommandLine& line, Program self,
                                     std::string_view programHelp, const MachineNotes& notes);

}  // namespace pc

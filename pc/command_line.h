#pragma once
// The command line of both programs, the same on every machine: --help and --version are
// answered on standard output without taking over the screen, --quiet runs the program without
// sound; anything else is refused.
#include <string>
#include <string_view>

#include "pc/ending.h"

namespace pc {

inline constexpr const char* kQuietOption = "--quiet";

struct CommandLineAnswer {
    bool run = true;     // nothing to answer: the program runs,
    bool quiet = false;  // without a tone or a bell
    int status = 0;   // otherwise the program ends at once with this status,
    std::string out;  // having said this on standard output
    std::string err;  // and this on standard error
};

// What the help says of the machine it runs on: how the sound plays, and where printed copies
// go and how the screen shows (after what it says of cap.cfg).
struct MachineNotes {
    std::string_view sound;
    std::string_view printing;
};

CommandLineAnswer AnswerCommandLine(int argc, char** argv, Program self, const MachineNotes& notes);

}  // namespace pc

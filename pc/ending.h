#pragma once
// How a program run ends. Ending is a value: a program never calls exit(); it unwinds to the
// caller of its run, which restores the terminal and then exits or starts the other program.
#include <string>
#include <string_view>

namespace pc {

enum class Program { handicapper, calculator };

// The program file of each program, found beside the running one.
constexpr std::string_view ProgramFile(Program p) {
    return p == Program::handicapper ? "DOGRUN2" : "oddcal";
}

struct Ending {
    enum class Kind {
        quit,           // the user quit; the last screen stays on the terminal
        fatal,          // stopped with `message`
        switchProgram,  // start `next` in this program's place
        signal,         // interrupted, terminated or hung up (`signal`)
        scriptEnd,      // headless only: the key script ran out while the program waited
    };
    Kind kind = Kind::quit;
    std::string message;
    Program next = Program::handicapper;
    int signal = 0;
};

// Thrown to unwind a program to the caller of its run. Only Pc throws it.
struct EndOfRun {
    Ending ending;
};

}  // namespace pc

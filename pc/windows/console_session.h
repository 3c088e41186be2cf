#pragma once
// The Windows console for the run of a program: taken at the start, given back as it was at
// the end. What the window showed is kept and put back, with the cursor, the colours and the
// input mode; a window smaller than the PC's 80 by 25 is made that large for the run, and
// made small again afterwards. Keys are read as key events, Ctrl-C as an event of its own.
//
// A program started by the switch from the other one shares that one's console, which the
// waiting program has taken already and gives back when the last of them ends.
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pc/video_memory.h"

namespace pc::windows {

class ConsoleSession {
public:
    // The console of this process; null, with the reason, when its input or output is not a
    // console (redirected to a file, say). `takenAlready` for a program started by the switch.
    static std::unique_ptr<ConsoleSession> Open(bool takenAlready, std::string& why);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    HANDLE input() const { return input_; }
    HANDLE output() const { return output_; }

    // Gives the console back as it was; once is enough, later calls do nothing.
    void restore();
    // Writes the screen at the cursor of the given-back console, row under row in its colours,
    // so that the last screen of the program stays in view above the prompt.
    void printLastScreen(const std::array<Cell, kCells>& screen);

private:
    ConsoleSession(HANDLE input, HANDLE output) : input_(input), output_(output) {}
    void take();
    void clearWindow();

    HANDLE input_;
    HANDLE output_;
    bool owner_ = false;  // this process gives the console back
    bool restored_ = false;
    DWORD inputMode_ = 0;
    CONSOLE_SCREEN_BUFFER_INFO buffer_{};
    CONSOLE_CURSOR_INFO cursor_{};
    std::vector<CHAR_INFO> window_;  // what the window showed
    bool resized_ = false;
};

}  // namespace pc::windows

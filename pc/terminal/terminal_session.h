#pragma once
// The terminal taken over by a program: full screen on the alternate screen, keys one at a
// time without echo (Ctrl-C still interrupts), the keypad sending its keys as the terminal's
// description has them, and that description's keys in curses' table for the key decoder.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/terminal/colour_map.h"

namespace pc::terminal {

struct CursesScreen;  // curses' SCREEN, kept out of this header with curses' macros

// A string capability of the terminal's description ("Ss", "setaf"), empty when it has none.
// Its padding ("$<2>") is taken out: the delays were for terminals on slow serial lines, and
// the padding is not part of what a terminal understands.
std::string TerminalCapability(const char* name);
// Sends bytes of the terminal's own that curses has no call for, after curses' own output. A
// terminal in non-blocking mode that takes no more for now is waited for, unless the program
// is to stop.
void WriteToTerminal(int fd, std::string_view bytes);

class TerminalSession {
public:
    // Takes over the terminal of `type` (nullptr: $TERM) on `out` and `in`; null with the reason
    // when the terminal type is unknown or cannot place its cursor.
    static std::unique_ptr<TerminalSession> Open(const char* type, std::FILE* out, std::FILE* in,
                                                 std::string& why);
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;
    ~TerminalSession();

    ColourLevel level() const { return level_; }
    // Whether the locale's characters are UTF-8, so that box drawing can be shown as itself.
    bool utf8() const { return utf8_; }
    int inputFd() const { return inputFd_; }
    int outputFd() const { return outputFd_; }
    // The curses codes of this terminal's named keys, with their scan codes.
    const std::vector<std::pair<int, std::uint8_t>>& namedKeyCodes() const {
        return namedKeyCodes_;
    }

    // Gives the terminal back as it was: line editing, echo, the cursor in its own shape,
    // plain colours, the normal screen.
    void restore();
    // Gives back only the line modes, leaving the screen as it is, for the program that is
    // started in this one's place; restore() is still there should it fail to start.
    void releaseForExec();
    // Gives the terminal back as restore() does and stops the program (Ctrl-Z); once it is
    // continued, takes the terminal over again, cleared, for the screen to be painted anew.
    void suspend();

private:
    TerminalSession(std::unique_ptr<CursesScreen> s, ColourLevel level, bool utf8, int inputFd,
                    int outputFd, std::vector<std::pair<int, std::uint8_t>> namedKeyCodes);
    // Puts the keypad back to sending its digits after curses has set the terminal's keys up.
    void keepKeypadNumeric() const;

    std::unique_ptr<CursesScreen> screen_;
    ColourLevel level_;
    bool utf8_;
    int inputFd_;
    int outputFd_;
    std::vector<std::pair<int, std::uint8_t>> namedKeyCodes_;
    bool restored_ = false;
};

}  // namespace pc::terminal

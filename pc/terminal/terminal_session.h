#pragma once
// The terminal taken over by a program: full screen on the alternate screen, keys one at a
// time without echo (Ctrl-C still interrupts), the keypad sending its keys as the terminal's
// description has them, and that description's keys in a table for the key decoder. The
// description is read without a curses screen: the screen is written by the program's own
// writer, and what a curses screen would send to set the terminal up is sent here once.
#include <termios.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pc/terminal/terminal_capabilities.h"
#include "pc/terminal/terminal_keys.h"

struct term;  // curses' TERMINAL, the description loaded, kept out of this header with its macros

namespace pc::terminal {

// A string capability of the terminal's description ("Ss", "setaf"), empty when it has none.
// Its padding ("$<2>") is taken out: the delays were for terminals on slow serial lines, and
// the padding is not part of what a terminal understands.
std::string TerminalCapability(const char* name);
// The same of a capability's value as the description holds it (absent, cancelled, or text).
std::string WithoutPadding(const char* value);
// Sends bytes to the terminal. A terminal in non-blocking mode that takes no more for now is
// waited for, unless the program is to stop.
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

    // What its description says of writing a screen on it, read when it was taken over.
    const TerminalCapabilities& capabilities() const { return capabilities_; }
    // Whether the locale's characters are UTF-8, so that box drawing can be shown as itself.
    bool utf8() const { return utf8_; }
    int inputFd() const { return inputFd_; }
    int outputFd() const { return outputFd_; }
    // Its keys, for the key decoder, read from its description when first asked for: they are
    // not needed before the terminal sends something.
    const TerminalKeys& keys() const;
    // Rings the terminal's bell, or flashes its screen where it has no bell.
    void ringBell() const;

    // Gives the terminal back as it was: line editing, echo, the cursor in its own shape,
    // plain colours, the normal screen.
    void restore();
    // Gives back only the line modes, leaving the screen as it is, for the program that is
    // started in this one's place; restore() is still there should it fail to start.
    void releaseForExec();
    // Gives the terminal back as restore() does and stops the program (Ctrl-Z); once it is
    // continued, takes the terminal over again, for the screen to be painted anew.
    void suspend();

private:
    TerminalSession(term* description, TerminalCapabilities capabilities, bool utf8, int inputFd,
                    int outputFd);
    // Sets the terminal up for the program: its modes and the full screen.
    void takeOver() const;
    // Gives back the full screen, the colours, the cursor and the modes, for the shell.
    void giveBack() const;

    term* description_;
    TerminalCapabilities capabilities_;
    mutable std::optional<TerminalKeys> keys_;
    bool utf8_;
    int inputFd_;
    int outputFd_;
    // The terminal's modes as the shell had them, and as the program wants them; not known
    // where the input is no terminal.
    bool haveModes_ = false;
    termios shellModes_{}, programModes_{};
    // What sets the terminal up for a full screen, what leaves it again, and its bell.
    std::string takeOver_, leave_, bell_;
    bool restored_ = false;
};

}  // namespace pc::terminal

#include "pc/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/terminal/signals.h"
#include "pc/terminal/window_size.h"

namespace pc::terminal {

std::string TerminalCapability(const char* name) {
    return WithoutPadding(tigetstr(name));
}

std::string WithoutPadding(const char* s) {
    // (char*)-1 is how curses marks a capability cancelled, and how tigetstr says a name is not
    // one of a string capability.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): curses' own mark, compared and never followed
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return "";
    std::string text;
    for (const char* p = s; *p != '\0'; ++p) {
        // $<5>, $<2*>, $<1.5/>: digits, a point, then * and / in any order, then the close.
        if (p[0] == '$' && p[1] == '<') {
            const char* q = p + 2;
            while ((*q >= '0' && *q <= '9') || *q == '.' || *q == '*' || *q == '/') ++q;
            if (*q == '>' && q > p + 2) {
                p = q;
                continue;
            }
        }
        text += *p;
    }
    return text;
}

void WriteToTerminal(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A terminal in non-blocking mode that takes no more for now (its reader is stalled):
        // the rest goes out once it takes more, so that nothing of the screen is lost. A program
        // that is to stop does not wait for it.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (StopSignal() != 0) return;
            pollfd fds[2] = {{fd, POLLOUT, 0}, {WakeDescriptor(), POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
            if (fds[1].revents) DrainWake();  // what the signal asks is heeded at the next wait
            continue;
        }
        if (n <= 0) return;  // a terminal that is gone takes nothing more
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::unique_ptr<TerminalSession> TerminalSession::Open(const char* type, std::FILE* out,
                                                       std::FILE* in, std::string& why) {
    // The description alone, with the size of the terminal on `out`; a curses screen would
    // cost a screen of its own, painted once and thrown away.
    TERMINAL* const before = cur_term;
    int error = 0;
    if (setupterm(type, fileno(out), &error) != OK) {
        set_curterm(before);
        const char* name = type ? type : std::getenv("TERM");
        why = name ? "the terminal type \"" + std::string(name) + "\" is not known here"
                   : "TERM is not set, so the terminal type is not known";
        return nullptr;
    }
    TERMINAL* const description = cur_term;
    // The screen is written with the terminal's own sequences, which need cursor addressing;
    // without it (TERM=dumb, an editor's shell window) nothing of a full screen would show
    // while the program ran on unseen.
    if (TerminalCapability("cup").empty()) {
        const char* name = type ? type : std::getenv("TERM");
        why = "the terminal type \"" + std::string(name ? name : "") +
              "\" cannot place its cursor, which a full screen needs";
        del_curterm(description);
        set_curterm(before);
        return nullptr;
    }
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::unique_ptr<TerminalSession> session(
        new TerminalSession(description, LoadedCapabilities(), utf8, fileno(in), fileno(out)));
    session->takeOver();
    // Should the program itself fault, the terminal is given back as restore() would: plain
    // colours, the cursor, the keypad, the normal screen, the cursor's own shape, the modes.
    if (session->haveModes_)
        KeepForFault(fileno(in), fileno(out), session->shellModes_,
                     TerminalCapability("sgr0") + TerminalCapability("cnorm") +
                         TerminalCapability("rmkx") + TerminalCapability("rmcup") +
                         TerminalCapability("Se"));
    return session;
}

TerminalSession::TerminalSession(term* description, TerminalCapabilities capabilities, bool utf8,
                                 int inputFd, int outputFd)
    : description_(description),
      capabilities_(std::move(capabilities)),
      utf8_(utf8),
      inputFd_(inputFd),
      outputFd_(outputFd) {
    // The shell's modes, and the program's: a key at a time, no echo, no CR made of LF on the
    // way out or LF of CR on the way in, Ctrl-C still a signal that leaves the output alone.
    // Ctrl-S and Ctrl-Q are keys like any other, not a stop and start of the output that
    // would leave the screen frozen for a user who does not know them.
    haveModes_ = ::tcgetattr(inputFd_, &shellModes_) == 0;
    programModes_ = shellModes_;
    programModes_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    programModes_.c_lflag |= ISIG | NOFLSH;
    programModes_.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON | IXOFF);
    programModes_.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    programModes_.c_cc[VMIN] = 1;
    programModes_.c_cc[VTIME] = 0;

    // The full screen: its own screen where the terminal has one, the ASCII character set, the
    // whole screen to scroll in, no insert mode and wrapping at the last column on, as the
    // writer takes them; the keypad in the mode whose keys the description gives, but for its
    // digits: where that mode also puts the numeric keypad in application mode (ESC =), the
    // keypad would send codes of its own for its digits, which many terminals do whatever Num
    // Lock says, so that part is left out: as on the PC, the keypad sends its digits, or the
    // editing keys with Num Lock off. All eight bits of each key, for UTF-8.
    std::string keypad = TerminalCapability("smkx");
    for (std::size_t at; (at = keypad.find("\x1b=")) != std::string::npos;) keypad.erase(at, 2);
    const std::string csr = TerminalCapability("csr");
    const char* whole = csr.empty() ? nullptr : tiparm(csr.c_str(), 0, capabilities_.rows - 1);
    takeOver_ = TerminalCapability("enacs") + capabilities_.smcup + (whole ? whole : "") +
                TerminalCapability("rmir") + TerminalCapability("smam") + keypad +
                TerminalCapability("smm");
    leave_ =
        TerminalCapability("rmcup") + "\r" + TerminalCapability("rmkx") + TerminalCapability("Se");
    bell_ = TerminalCapability("bel");
    if (bell_.empty()) bell_ = TerminalCapability("flash");
}

TerminalSession::~TerminalSession() {
    restore();
    del_curterm(description_);
}

void TerminalSession::takeOver() const {
    if (haveModes_) ::tcsetattr(inputFd_, TCSANOW, &programModes_);
    WriteToTerminal(outputFd_, takeOver_);
}

void TerminalSession::giveBack() const {
    // The screen is written with the terminal's own sequences: plain colours and a cursor that
    // shows, then the cursor at the start of the bottom row of the terminal as it is now, the
    // normal screen, the keypad's own mode and the cursor's own shape.
    const int rows = TerminalSize(outputFd_).value_or(WindowSize{0, capabilities_.rows}).rows;
    const char* bottom = tiparm(capabilities_.cup.c_str(), rows - 1, 0);
    WriteToTerminal(outputFd_,
                    capabilities_.sgr0 + capabilities_.cnorm + (bottom ? bottom : "") + leave_);
    if (haveModes_) ::tcsetattr(inputFd_, TCSANOW, &shellModes_);
}

const TerminalKeys& TerminalSession::keys() const {
    if (!keys_) keys_ = TerminalKeys::Of(description_);
    return *keys_;
}

void TerminalSession::ringBell() const {
    WriteToTerminal(outputFd_, bell_);
}

void TerminalSession::restore() {
    if (restored_) return;
    restored_ = true;
    ForgetForFault();
    giveBack();
}

void TerminalSession::suspend() {
    if (restored_) return;
    giveBack();
    StopUntilContinued();
    takeOver();
}

void TerminalSession::releaseForExec() {
    if (haveModes_) ::tcsetattr(inputFd_, TCSANOW, &shellModes_);
    std::fflush(nullptr);
}

}  // namespace pc::terminal

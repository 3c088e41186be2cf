#include "pc/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/terminal/key_table.h"
#include "pc/terminal/signals.h"

namespace pc::terminal {

struct CursesScreen {
    SCREEN* screen;
};

std::string TerminalCapability(const char* name) {
    const char* s = tigetstr(name);
    // (char*)-1 is how curses says the name is not one of a string capability.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): curses' own mark, compared and never followed
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return "";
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
    // The shell's modes, before curses changes any.
    termios shellModes{};
    const bool haveShellModes = ::tcgetattr(fileno(in), &shellModes) == 0;
    SCREEN* s = newterm(type, out, in);
    if (s == nullptr) {
        const char* name = type ? type : std::getenv("TERM");
        why = name ? "the terminal type \"" + std::string(name) + "\" is not known here"
                   : "TERM is not set, so the terminal type is not known";
        return nullptr;
    }
    set_term(s);
    // The screen is written with the terminal's own sequences, which need cursor addressing;
    // without it (TERM=dumb, an editor's shell window) nothing of a full screen would show
    // while the program ran on unseen.
    if (TerminalCapability("cup").empty()) {
        const char* name = type ? type : std::getenv("TERM");
        why = "the terminal type \"" + std::string(name ? name : "") +
              "\" cannot place its cursor, which a full screen needs";
        endwin();
        delscreen(s);
        return nullptr;
    }
    cbreak();
    noecho();
    nonl();
    // Ctrl-S and Ctrl-Q are keys like any other, not a stop and start of the output that
    // would leave the screen frozen for a user who does not know them.
    if (termios modes{}; ::tcgetattr(fileno(in), &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        ::tcsetattr(fileno(in), TCSANOW, &modes);
        def_prog_mode();
    }
    intrflush(stdscr, FALSE);
    // Keys are read past curses, as bytes, and looked up in its table of this terminal's keys;
    // keypad mode has the terminal send them as its description says.
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);  // all eight bits of every byte, for UTF-8
    // The screen is brought up to date in one go even while keys are waiting.
    typeahead(-1);
    for (const KeySequence& k : CommonKeySequences())
        if (key_defined(k.bytes) == 0) define_key(k.bytes, k.cursesKey);
    std::vector<std::pair<int, std::uint8_t>> named;
    for (const NamedKey& k : NamedKeys()) {
        const std::string bytes = TerminalCapability(k.capability);
        if (const int code = bytes.empty() ? 0 : key_defined(bytes.c_str()); code > 0)
            named.emplace_back(code, k.scan);
    }
    // Curses paints its own idea of the screen once, now. The screen is written past it from
    // here on and its window is never touched again, so reading a key never repaints it.
    wrefresh(stdscr);

    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::unique_ptr<TerminalSession> session(
        new TerminalSession(std::make_unique<CursesScreen>(CursesScreen{s}), LoadedCapabilities(),
                            utf8, fileno(in), fileno(out), std::move(named)));
    session->keepKeypadNumeric();
    // Should the program itself fault, the terminal is given back as restore() would: plain
    // colours, the cursor, the keypad, the normal screen, the cursor's own shape, the modes.
    if (haveShellModes)
        KeepForFault(fileno(in), fileno(out), shellModes,
                     TerminalCapability("sgr0") + TerminalCapability("cnorm") +
                         TerminalCapability("rmkx") + TerminalCapability("rmcup") +
                         TerminalCapability("Se"));
    return session;
}

TerminalSession::TerminalSession(std::unique_ptr<CursesScreen> s,
                                 TerminalCapabilities capabilities, bool utf8, int inputFd,
                                 int outputFd,
                                 std::vector<std::pair<int, std::uint8_t>> namedKeyCodes)
    : screen_(std::move(s)),
      capabilities_(std::move(capabilities)),
      utf8_(utf8),
      inputFd_(inputFd),
      outputFd_(outputFd),
      namedKeyCodes_(std::move(namedKeyCodes)) {}

void TerminalSession::keepKeypadNumeric() const {
    // The key descriptions are those of the terminal's keypad-transmit mode, which curses turns
    // on. Where that mode also puts the numeric keypad in application mode (ESC =), the keypad
    // would send codes of its own for its digits, which many terminals do whatever Num Lock
    // says: as on the PC, the keypad sends its digits, or the editing keys with Num Lock off.
    if (TerminalCapability("smkx").find("\x1b=") != std::string::npos)
        WriteToTerminal(outputFd_, "\x1b>");
}

TerminalSession::~TerminalSession() {
    restore();
    delscreen(screen_->screen);
}

void TerminalSession::restore() {
    if (restored_) return;
    restored_ = true;
    ForgetForFault();
    // The screen is written past curses, which knows nothing of the colours and the cursor
    // left set: plain colours and a cursor that shows come back before curses lets go.
    WriteToTerminal(outputFd_, TerminalCapability("sgr0") + TerminalCapability("cnorm"));
    endwin();
    // The cursor shape may have been set for the PC's cursor; the terminal's own comes back.
    WriteToTerminal(outputFd_, TerminalCapability("Se"));
}

void TerminalSession::suspend() {
    if (restored_) return;
    WriteToTerminal(outputFd_, TerminalCapability("sgr0") + TerminalCapability("cnorm"));
    endwin();
    WriteToTerminal(outputFd_, TerminalCapability("Se"));
    StopUntilContinued();
    // Curses takes up its modes again, the full screen and the keypad, at its next refresh.
    wrefresh(stdscr);
    keepKeypadNumeric();
}

void TerminalSession::releaseForExec() {
    reset_shell_mode();
    std::fflush(nullptr);
}

}  // namespace pc::terminal

#include "pc/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/terminal/key_table.h"

namespace pc::terminal {

struct CursesScreen {
    SCREEN* screen;
};

namespace {

// Long enough for the rest of a key's sequence to follow its ESC even over a network, short
// enough that Esc on its own is taken at once.
constexpr int kEscapeDelayMs = 25;

}  // namespace

const char* TerminalCapability(const char* name) {
    char* s = tigetstr(name);
    return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

void WriteToTerminal(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a terminal that is gone takes nothing more
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::unique_ptr<TerminalSession> TerminalSession::Open(const char* type, std::FILE* out,
                                                       std::FILE* in, std::string& why) {
    SCREEN* s = newterm(type, out, in);
    if (s == nullptr) {
        const char* name = type ? type : std::getenv("TERM");
        why = name ? "the terminal type \"" + std::string(name) + "\" is not known here"
                   : "TERM is not set, so the terminal type is not known";
        return nullptr;
    }
    set_term(s);
    // A terminal that cannot put its cursor anywhere (TERM=dumb, an editor's shell window)
    // would show nothing of a full screen while the program ran on unseen.
    if (TerminalCapability("cup") == nullptr) {
        why = "the terminal type \"" + std::string(termname()) +
              "\" cannot place its cursor, which a full screen needs";
        endwin();
        delscreen(s);
        return nullptr;
    }
    cbreak();
    noecho();
    nonl();
    // Ctrl-S and Ctrl-Q are keys, as on the PC, not the terminal's flow control: output held
    // back by Ctrl-S would hold the program in its next write, frozen and deaf even to
    // SIGTERM. Curses takes the mode as the program's own, to set again after Ctrl-Z.
    termios mode{};
    if (tcgetattr(fileno(out), &mode) == 0) {
        mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        tcsetattr(fileno(out), TCSANOW, &mode);
        def_prog_mode();
    }
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);  // all eight bits of every byte, for UTF-8
    nodelay(stdscr, TRUE);
    // The screen is brought up to date in one go even while keys are waiting.
    typeahead(-1);
    set_escdelay(kEscapeDelayMs);
    for (const KeySequence& k : CommonKeySequences())
        if (key_defined(k.bytes) == 0) define_key(k.bytes, k.cursesKey);

    ColourLevel level = ColourLevel::mono;
    if (has_colors() && start_color() == OK) level = LevelFor(true, COLORS);
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    return std::unique_ptr<TerminalSession>(new TerminalSession(
        std::make_unique<CursesScreen>(CursesScreen{s}), level, utf8, fileno(in), fileno(out)));
}

TerminalSession::TerminalSession(std::unique_ptr<CursesScreen> s, ColourLevel level, bool utf8,
                                 int inputFd, int outputFd)
    : screen_(std::move(s)), level_(level), utf8_(utf8), inputFd_(inputFd), outputFd_(outputFd) {}

TerminalSession::~TerminalSession() {
    restore();
    delscreen(screen_->screen);
}

void TerminalSession::restore() {
    if (restored_) return;
    restored_ = true;
    endwin();
    // The cursor shape may have been set for the PC's cursor; the terminal's own comes back.
    if (const char* reset = TerminalCapability("Se")) WriteToTerminal(outputFd_, reset);
}

void TerminalSession::releaseForExec() {
    reset_shell_mode();
    std::fflush(nullptr);
}

}  // namespace pc::terminal

// The session on a pseudo-terminal of 80 by 25, xterm-256color: the modes it takes the terminal
// over in and gives back, and the bytes it sends for each, which are what a curses screen sent
// less what the program's first screen replaces (curses' own clear, and the application keypad
// it switched on only for the program to switch it off again).
#include "pc/terminal/terminal_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// What the terminal on `master` has been sent so far.
std::string Sent(int master) {
    std::string sent;
    char buf[4096];
    for (pollfd p{master, POLLIN, 0}; ::poll(&p, 1, 0) > 0;) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;
        sent.append(buf, static_cast<std::size_t>(n));
    }
    return sent;
}

TEST(TerminalSession, TakesTheTerminalOverAndGivesItBackAsItWas) {
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios shell{};
    ASSERT_EQ(::tcgetattr(slave, &shell), 0);
    std::FILE* out = ::fdopen(::dup(slave), "w");
    std::FILE* in = ::fdopen(::dup(slave), "r");
    std::string why;
    auto session = pc::terminal::TerminalSession::Open("xterm-256color", out, in, why);
    ASSERT_TRUE(session) << why;
    EXPECT_EQ(Sent(master),
              "\x1b[?1049h\x1b[22;0;0t"    // its own screen
              "\x1b[1;25r\x1b[4l\x1b[?7h"  // all of it scrolls, no insert mode, wrapping on
              "\x1b[?1h"                   // the keypad's cursor keys, its digits as digits
              "\x1b[?1034h");              // eight bits a key

    termios taken{};
    ASSERT_EQ(::tcgetattr(slave, &taken), 0);
    // A key at a time without echo, Ctrl-C a signal, CR as it comes, Ctrl-S a key, LF as it
    // goes.
    EXPECT_EQ(taken.c_lflag & (ICANON | ECHO | ISIG | NOFLSH), tcflag_t{ISIG | NOFLSH});
    EXPECT_EQ(taken.c_iflag & (ICRNL | IXON), tcflag_t{0});
    EXPECT_EQ(taken.c_oflag & ONLCR, tcflag_t{0});
    EXPECT_EQ(taken.c_cc[VMIN], 1);
    EXPECT_EQ(taken.c_cc[VTIME], 0);

    session->restore();
    EXPECT_EQ(Sent(master),
              "\x1b(B\x1b[m\x1b[?12l\x1b[?25h"  // plain colours, the cursor shown
              "\x1b[25;1H"                      // at the start of the bottom row
              "\x1b[?1049l\x1b[23;0;0t\r"       // the shell's screen
              "\x1b[?1l\x1b>"                   // the keypad's own mode
              "\x1b[2 q");                      // the cursor's own shape
    termios back{};
    ASSERT_EQ(::tcgetattr(slave, &back), 0);
    EXPECT_EQ(back.c_lflag, shell.c_lflag);
    EXPECT_EQ(back.c_iflag, shell.c_iflag);
    EXPECT_EQ(back.c_oflag, shell.c_oflag);

    session.reset();
    std::fclose(out);
    std::fclose(in);
    ::close(slave);
    ::close(master);
}

}  // namespace

// The screen sent to a terminal in non-blocking mode whose reader stalls: a pipe of one page
// in place of the terminal, read only after a while. Every byte of the screen reaches it once
// it takes more, the same bytes as a terminal that never stalled is sent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Everything a program that paints a screen of many colours sends, with the reader stalling
// for `stall` first; `waited` tells whether the program was still at its output by then.
std::string SentToTheTerminal(std::chrono::milliseconds stall, bool& waited) {
    int out[2], in[2];
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(in), 0);
    ::fcntl(out[1], F_SETPIPE_SZ, 4096);
    ::fcntl(out[1], F_SETFL, ::fcntl(out[1], F_GETFL) | O_NONBLOCK);
    std::FILE* output = ::fdopen(out[1], "w");
    std::FILE* input = ::fdopen(in[0], "r");

    std::atomic<bool> done{false};
    std::string sent;
    std::thread reader([&] {
        std::this_thread::sleep_for(stall);
        waited = !done;
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
            sent.append(buf, static_cast<std::size_t>(n));
    });
    {
        testing_support::TempDir dir;
        std::string why;
        auto session = pc::terminal::TerminalSession::Open("xterm-256color", output, input, why);
        EXPECT_TRUE(session) << why;
        pc::terminal::TerminalPc pc(*session, dir.path());
        pc.run([](pc::Pc& p) {
            for (int row = 1; row <= pc::kRows; ++row) {
                p.console().locate(row, 1);
                for (int col = 1; col <= pc::kCols - (row == pc::kRows); ++col) {
                    p.console().color(col % 16, (row + col) % 8);
                    p.console().print(std::string(1, static_cast<char>('A' + (row + col) % 26)));
                }
            }
            p.console().locate(pc::kRows, 1);
            p.console().print("THE LAST ROW");
            p.clock().wait(1ms);  // the screen goes out
            p.quit();
        });
        done = true;
    }
    std::fclose(output);  // the reader sees the end
    reader.join();
    std::fclose(input);
    ::close(in[1]);
    ::close(out[0]);
    return sent;
}

TEST(TerminalOutput, AStalledNonBlockingTerminalGetsTheWholeScreenOnceItResumes) {
    ::setenv("LINES", "25", 1);
    ::setenv("COLUMNS", "80", 1);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    bool waited = false;
    const std::string stalled = SentToTheTerminal(300ms, waited);
    EXPECT_TRUE(waited) << "the program was not held up by the stalled terminal";
    EXPECT_GT(stalled.size(), 4096u * 4);
    EXPECT_NE(stalled.find("THE LAST ROW"), std::string::npos);
    const std::string flowing = SentToTheTerminal(0ms, waited);
    EXPECT_EQ(stalled.size(), flowing.size());
    EXPECT_TRUE(stalled == flowing) << "the stalled terminal was sent other bytes";
    std::setlocale(LC_CTYPE, "C");
}

}  // namespace

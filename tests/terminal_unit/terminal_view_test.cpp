// The bytes the terminal view sends to each terminal type that users have, taken by a terminal
// that follows the type's own description: 256 colours (xterm, and tmux without an erase in
// colour), eight colours (screen; the Linux console; a plain ANSI terminal that wraps at once on
// its last column), none (vt100), and a locale without UTF-8.
#include "pc/terminal/terminal_view.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>

#include "pc/terminal/colour_map.h"
#include "tests/support/screen_churn.h"
#include "tests/terminal_unit/described_terminal.h"

namespace {

using pc::terminal::TerminalCapabilities;
using terminal_testing::DescribedTerminal;
using terminal_testing::DescriptionOf;
using terminal_testing::Formatted;

struct Kind {
    const char* term;
    bool utf8;
};
constexpr Kind kKinds[] = {{"xterm-256color", true}, {"tmux-256color", true}, {"screen", true},
                           {"linux", true},          {"ansi", true},          {"vt100", true},
                           {"xterm-256color", false}};

// The view writing into a pipe in place of a terminal, which is read after each flush.
class ViewOnAPipe {
public:
    ViewOnAPipe(const TerminalCapabilities& caps, bool utf8) {
        int fds[2];
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);  // room for any flush before it is read
        readEnd_ = fds[0];
        writeEnd_ = fds[1];
        view_.emplace(caps, utf8, writeEnd_);
    }
    ~ViewOnAPipe() {
        view_.reset();
        ::close(readEnd_);
        ::close(writeEnd_);
    }
    pc::terminal::TerminalView& view() { return *view_; }
    // What has been sent since the last call.
    std::string take() {
        std::string sent;
        char buf[65536];
        for (ssize_t n; (n = ::read(readEnd_, buf, sizeof buf)) > 0;)
            sent.append(buf, static_cast<std::size_t>(n));
        return sent;
    }

private:
    int readEnd_, writeEnd_;
    std::optional<pc::terminal::TerminalView> view_;
};

// What differs between the terminal and video memory, the first few cells told; empty when
// nothing does. The PC screen stands in the middle of the terminal, the border around it.
std::string Mismatches(const DescribedTerminal& t, const pc::VideoMemory& video,
                       const TerminalCapabilities& caps, bool utf8) {
    const int top = (caps.rows - pc::kRows) / 2, left = (caps.cols - pc::kCols) / 2;
    std::string told;
    int count = 0;
    auto tell = [&](int row, int col, const std::string& what) {
        if (!what.empty() && ++count <= 5)
            told += "row " + std::to_string(row) + ", column " + std::to_string(col) + ":" + what +
                    "\n";
    };
    const int border = pc::terminal::TerminalColour(video.border(), caps.level);
    for (int r = 0; r < caps.rows; ++r)
        for (int c = 0; c < caps.cols; ++c) {
            const int pr = r - top, pcol = c - left;
            if (pr >= 0 && pr < pc::kRows && pcol >= 0 && pcol < pc::kCols) {
                tell(r, c, t.differs(r, c, video.cell(pr * pc::kCols + pcol), caps.level, utf8));
                continue;
            }
            const DescribedTerminal::Shown& shown = t.at(r, c);
            if (shown.glyph != " " || shown.style.back != border || shown.style.reverse ||
                shown.style.underline)
                tell(r, c, " not a blank of the border colour " + std::to_string(border));
        }
    const pc::CursorState& cursor = video.cursor();
    if (cursor.visible && (!t.cursorVisible() || t.row() != top + cursor.row - 1 ||
                           t.col() != left + cursor.col - 1))
        told += "the cursor is not at " + std::to_string(cursor.row) + "," +
                std::to_string(cursor.col) + "\n";
    if (!cursor.visible && !caps.civis.empty() && t.cursorVisible()) told += "the cursor shows\n";
    return told;
}

// Screen after screen of random changes of every kind, each flushed as it comes. After every
// flush the terminal shows
// video memory, cell for cell, with the border around it and the cursor in its place. The
// terminal is just the size of the screen, where its last column and its corner are the
// screen's, and larger.
TEST(TerminalView, EveryChangeArrivesAsVideoMemoryHasItInEveryTerminalType) {
    for (const Kind& kind : kKinds) {
        for (const auto& [cols, rows] : {std::pair{80, 25}, {84, 27}}) {
            SCOPED_TRACE(std::string(kind.term) + (kind.utf8 ? " UTF-8 " : " ASCII ") +
                         std::to_string(cols) + " by " + std::to_string(rows));
            const TerminalCapabilities caps = DescriptionOf(kind.term, rows, cols);
            DescribedTerminal terminal(caps, rows, cols);
            ViewOnAPipe out(caps, kind.utf8);
            pc::VideoMemory video;
            std::mt19937 random(1987);
            for (int step = 0; step < 300; ++step) {
                testing_support::ChurnStep(video, random, [&] { out.view().flush(video); });
                terminal.take(out.take());
                const std::string wrong = Mismatches(terminal, video, caps, kind.utf8);
                ASSERT_EQ(wrong, "") << "after step " << step;
            }
        }
    }
}

// A character typed into a field costs that character, and a blank typed over a blank no more
// than the blank: the cursor's move is the character's own advance.
TEST(TerminalView, TypingIntoAFieldCostsTheCharacterAlone) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.term) + (kind.utf8 ? " UTF-8" : " ASCII"));
        const TerminalCapabilities caps = DescriptionOf(kind.term);
        DescribedTerminal terminal(caps, 25, 80);
        ViewOnAPipe out(caps, kind.utf8);
        pc::VideoMemory video;
        video.fill(9 * pc::kCols + 29, 10, pc::Cell{' ', 0x70});  // black on white
        pc::CursorState& cursor = video.cursor();
        cursor.visible = true;
        cursor.row = 10;
        cursor.col = 30;
        out.view().flush(video);
        terminal.take(out.take());
        auto type = [&](char c) {
            video.set(cursor.row, cursor.col++, pc::Cell{static_cast<std::uint8_t>(c), 0x70});
            out.view().flush(video);
            std::string sent = out.take();
            terminal.take(sent);
            EXPECT_EQ(Mismatches(terminal, video, caps, kind.utf8), "") << c;
            return sent;
        };
        type('S');  // the field's colours are set from here on
        EXPECT_EQ(type('U'), "U");
        EXPECT_EQ(type(' '), " ");
        EXPECT_EQ(type(' '), " ");
        EXPECT_EQ(type('N'), "N");
    }
}

// The view sends nothing until the program's first screen is drawn and flushed, and then that
// screen alone: tmux, which cannot erase in a colour, is not first sent a black screen that the
// program's blue one replaces.
TEST(TerminalView, TheFirstScreenIsTheProgramsOwn) {
    const TerminalCapabilities caps = DescriptionOf("tmux-256color");
    DescribedTerminal terminal(caps, 25, 80);
    ViewOnAPipe out(caps, true);
    EXPECT_EQ(out.take(), "");
    pc::VideoMemory video;
    video.fill(0, pc::kCells, pc::Cell{' ', 0x1F});
    out.view().flush(video);
    const std::string sent = out.take();
    terminal.take(sent);
    EXPECT_EQ(Mismatches(terminal, video, caps, true), "");
    const std::string black =
        Formatted(caps.setab, pc::terminal::TerminalColour(0, caps.level));
    EXPECT_EQ(sent.find(black), std::string::npos) << "a black background was set";
}

}  // namespace

/*
 * Reads a terminal's size with an ioctl, asks for another with an escape sequence, and carries a
 * pair of sizes as text. GrowToPcScreen reports a Growth only once it has read the wanted size
 * back. GiveBack needs that Growth, or the one ReadGrowth makes from GrowthText's output, to undo
 * it.
 */
#include "pc/terminal/window_size.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <charconv>
#include <thread>

#include "pc/terminal/terminal_session.h"
#include "pc/cell.h"

namespace pc::terminal {

std::optional<WindowSize> TerminalSize(int fd) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return {};
    return WindowSize{ws.ws_col, ws.ws_row};
}

void AskForSize(int fd, WindowSize size) {
    WriteToTerminal(fd, "\x1b[8;" + std::to_string(size.rows) + ";" +
                            std::to_string(size.cols) + "t");
}

std::optional<Growth> GrowToPcScreen(int fd, std::chrono::milliseconds wait) {
    const std::optional<WindowSize> old = TerminalSize(fd);
    // One short side is enough: 100 by 24 asks for 100 by 25.
    if (!old || (old->cols >= kCols && old->rows >= kRows)) return {};
    // Only what is short grows: a wide terminal keeps its width.
    const WindowSize wanted{std::max(old->cols, kCols), std::max(old->rows, kRows)};
    AskForSize(fd, wanted);
    // A terminal that ignores the request says nothing, so the only answer is a new size.
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A failed read compares unequal, so the polling goes on; a size other than the one wanted
        // never counts as a grow.
        if (TerminalSize(fd) == wanted) return Growth{*old, wanted};
    }
    return {};
}

void GiveBack(int fd, const Growth& growth) {
    if (TerminalSize(fd) == growth.grown) AskForSize(fd, growth.old);
}

namespace {

std::optional<WindowSize> ReadSize(std::string_view text) {
    WindowSize size;
    const char* end = text.data() + text.size();
    const auto [x, colsError] = std::from_chars(text.data(), end, size.cols);
    // The text need not end in a NUL, so the end is checked before *x is read.
    if (colsError != std::errc() || x == end || *x != 'x') return {};
    const auto [last, rowsError] = std::from_chars(x + 1, end, size.rows);
    if (rowsError != std::errc() || last != end) return {};
    // from_chars takes a minus sign, so "-5x24" gets this far and is refused here.
    if (size.cols < 1 || size.rows < 1 || size.cols > 9999 || size.rows > 9999) return {};
    return size;
}

std::string SizeText(WindowSize size) {
    return std::to_string(size.cols) + "x" + std::to_string(size.rows);
}

}  // namespace

std::optional<Growth> ReadGrowth(std::string_view text) {
    // A second '>' lands in the right half, where ReadSize refuses it as trailing text.
    const std::size_t arrow = text.find('>');
    if (arrow == std::string_view::npos) return {};
    const auto old = ReadSize(text.substr(0, arrow));
    const auto grown = ReadSize(text.substr(arrow + 1));
    if (!old || !grown) return {};
    return Growth{*old, *grown};
}

std::string GrowthText(const Growth& growth) {
    return SizeText(growth.old) + ">" + SizeText(growth.grown);
}

}  // namespace pc::terminal

/*
 * Turns text into cells of the video memory at the cursor, which is kept there and not here; the
 * console itself holds only the current colours. Those colours go into each cell as it is written,
 * blanks of cls() and scroll() included, so a colour change affects later output only.
 */
#include "pc/console.h"

#include <algorithm>

namespace pc {

void Console::color(int fore, int back) {
    // Five bits: the fifth, 16, becomes the blink bit in MakeAttribute.
    fore_ = fore & 31;
    back_ = back & 7;
}

void Console::color(int fore, int back, int border) {
    color(fore, back);
    video_.setBorder(border);
}

void Console::cls() {
    video_.fill(0, kCells, Cell{' ', attribute()});
    locate(1, 1);
}

void Console::locate(int row, int col) {
    video_.cursor().row = std::clamp(row, 1, kRows);
    video_.cursor().col = std::clamp(col, 1, kCols);
}

void Console::cursorShape(int startLine, int endLine) {
    video_.cursor().startLine = startLine & 31;
    video_.cursor().endLine = endLine & 31;
}

void Console::print(std::string_view text) {
    CursorState& cur = video_.cursor();
    for (const char c : text) {
        const auto ch = static_cast<std::uint8_t>(c);
        if (ch == 7) {
            speaker_.beep();
            continue;
        }
        video_.set(cur.row, cur.col, Cell{ch, attribute()});
        // The wrap comes at once, so a character at row 25, column 80 already scrolls the screen.
        if (++cur.col > kCols) newline();
    }
}

void Console::printBlanks(int count) {
    CursorState& cur = video_.cursor();
    while (count > 0) {
        // From column 70, 11 cells are left in the row.
        const int run = std::min(count, kCols - cur.col + 1);
        video_.fill((cur.row - 1) * kCols + cur.col - 1, run, Cell{' ', attribute()});
        count -= run;
        cur.col += run;
        if (cur.col > kCols) newline();
    }
}

void Console::newline() {
    CursorState& cur = video_.cursor();
    cur.col = 1;
    if (cur.row == kRows)
        scroll();
    else
        ++cur.row;
}

void Console::scroll() {
    // Going upwards, each cell is read before it is overwritten.
    for (int i = 0; i < kCells - kCols; ++i) video_.setCell(i, video_.cell(i + kCols));
    video_.fill(kCells - kCols, kCols, Cell{' ', attribute()});
}

}  // namespace pc

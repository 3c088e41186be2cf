/*
 * Paints the 80 by 25 screen of video memory into a console window. Control starts in flush():
 * layOut() takes the window's place, diff_ collects what changed, and then border, cells and
 * cursor are written. window_, origin_ and fits_ are set together by layOut(), and the painting
 * methods rely on them. A changed window is painted in full, with cursorAt_ and cursorShown_ set
 * back to values no real cursor has, so that the cursor is written again too.
 */
#include "pc/windows/console_view.h"

#include <string>

#include "pc/cp437.h"
#include "pc/windows/console_attribute.h"

namespace pc::windows {
namespace {

int Width(const SMALL_RECT& r) {
    return r.Right - r.Left + 1;
}
int Height(const SMALL_RECT& r) {
    return r.Bottom - r.Top + 1;
}

// A count past the end of the row would run on into the next one. Zero comes up when the screen
// fills the window's width and leaves no border beside it.
void Fill(HANDLE output, COORD at, int count, WORD attribute) {
    if (count <= 0) return;
    DWORD done = 0;
    FillConsoleOutputCharacterW(output, L' ', static_cast<DWORD>(count), at, &done);
    FillConsoleOutputAttribute(output, attribute, static_cast<DWORD>(count), at, &done);
}

}  // namespace

bool ConsoleView::layOut() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output_, &info)) return false;
    const SMALL_RECT w = info.srWindow;
    // A window scrolled to another part of the buffer counts as changed too, since its coordinates
    // are compared.
    if (painted_ && w.Left == window_.Left && w.Top == window_.Top && w.Right == window_.Right &&
        w.Bottom == window_.Bottom)
        return false;
    window_ = w;
    fits_ = Width(w) >= kCols && Height(w) >= kRows;
    // The place is in buffer coordinates: a window of 100 by 30 whose corner is at column 0, row
    // 200 gives 10, 202. Nothing reads it while the window is too small.
    origin_ = COORD{static_cast<SHORT>(w.Left + (Width(w) - kCols) / 2),
                    static_cast<SHORT>(w.Top + (Height(w) - kRows) / 2)};
    return true;
}

void ConsoleView::flush(VideoMemory& video) {
    // layOut() stands on the left because || would otherwise skip it on the first flush, with
    // window_ and origin_ still unset.
    const bool anew = layOut() || !painted_;
    painted_ = true;
    if (anew) {
        cursorAt_ = COORD{-1, -1};
        cursorShown_ = CONSOLE_CURSOR_INFO{0, FALSE};
        if (!fits_) {
            showNotice();
            return;
        }
    }
    if (!fits_) {
        diff_.collect(video);  // kept for when the window is large enough again
        return;
    }
    const auto changes = diff_.collect(video);
    if (anew) {
        paintBorder();
        for (int row = 0; row < kRows; ++row) paintCells(row * kCols, row * kCols + kCols - 1);
    } else if (changes) {
        if (changes->border) paintBorder();
        // Runs of neighbouring cells of one row go in one write.
        const auto& cells = changes->cells;
        // Changed cells 78, 79, 80 and 81 go as 78 to 79 and 80 to 81, because 80 begins a new
        // row.
        for (std::size_t i = 0; i < cells.size();) {
            std::size_t j = i;
            while (j + 1 < cells.size() && cells[j + 1].index == cells[j].index + 1 &&
                   cells[j + 1].index % kCols != 0)
                ++j;
            paintCells(cells[i].index, cells[j].index);
            i = j + 1;
        }
    }
    placeCursor(video.cursor());
}

void ConsoleView::paintBorder() {
    // Blanks show only their background, so the colour goes into the upper four bits: 1 becomes
    // 0x10.
    const WORD border = static_cast<WORD>((diff_.shownBorder() & 15) << 4);
    const int width = Width(window_);
    // Above and below the screen whole rows; beside it what is left of its rows.
    for (SHORT y = window_.Top; y <= window_.Bottom; ++y) {
        if (y >= origin_.Y && y < origin_.Y + kRows) {
            Fill(output_, COORD{window_.Left, y}, origin_.X - window_.Left, border);
            Fill(output_, COORD{static_cast<SHORT>(origin_.X + kCols), y},
                 window_.Right - (origin_.X + kCols) + 1, border);
        } else {
            Fill(output_, COORD{window_.Left, y}, width, border);
        }
    }
}

// Both indexes must lie in one row: run holds no more than that, and y comes from first alone.
// Index 165 is column 5 of row 2, counted from 0.
void ConsoleView::paintCells(int first, int last) {
    CHAR_INFO run[kCols];
    const int count = last - first + 1;
    const Cell* cells = &diff_.shown()[static_cast<std::size_t>(first)];
    for (int i = 0; i < count; ++i) {
        const Cell c = cells[i];
        run[i].Char.UnicodeChar = static_cast<WCHAR>(Cp437ToUnicode(c.ch));
        run[i].Attributes = ConsoleAttribute(c.attr);
    }
    const auto x = static_cast<SHORT>(origin_.X + first % kCols);
    const auto y = static_cast<SHORT>(origin_.Y + first / kCols);
    SMALL_RECT target{x, y, static_cast<SHORT>(x + count - 1), y};
    WriteConsoleOutputW(output_, run, COORD{static_cast<SHORT>(count), 1}, COORD{0, 0}, &target);
}

void ConsoleView::showNotice() {
    const int width = Width(window_), height = Height(window_);
    for (SHORT y = window_.Top; y <= window_.Bottom; ++y) Fill(output_, COORD{window_.Left, y}, width, 0x07);
    const std::wstring lines[] = {
        L"Please make the window at least 80 by 25.",
        L"It is " + std::to_wstring(width) + L" by " + std::to_wstring(height) + L" now.",
    };
    int y = window_.Top + height / 2 - 1;
    for (const std::wstring& line : lines) {
        // A window narrower than the notice gets it broken over several rows.
        const auto columns = static_cast<std::size_t>(width);
        // At 30 columns the 41 characters of the first line go as 30 and 11, the second piece
        // starting 9 columns in.
        for (std::size_t at = 0; at < line.size() && y <= window_.Bottom; at += columns, ++y) {
            const std::wstring part = line.substr(at, columns);
            const COORD where{static_cast<SHORT>(window_.Left + (width - static_cast<int>(part.size())) / 2),
                              static_cast<SHORT>(y)};
            DWORD done = 0;
            WriteConsoleOutputCharacterW(output_, part.data(), static_cast<DWORD>(part.size()), where, &done);
        }
    }
    const CONSOLE_CURSOR_INFO hidden{25, FALSE};
    // cursorShown_ is left as it is: the way back from the notice leads through a changed layout,
    // which resets it.
    SetConsoleCursorInfo(output_, &hidden);
}

void ConsoleView::placeCursor(const CursorState& cursor) {
    // The console's cursor is a part of the cell in per cent: a block, or an underline.
    const CONSOLE_CURSOR_INFO shape{static_cast<DWORD>(cursor.isBlock() ? 100 : 25),
                                    cursor.visible ? TRUE : FALSE};
    if (shape.dwSize != cursorShown_.dwSize || shape.bVisible != cursorShown_.bVisible) {
        SetConsoleCursorInfo(output_, &shape);
        cursorShown_ = shape;
    }
    const COORD at{static_cast<SHORT>(origin_.X + cursor.col - 1),
                   static_cast<SHORT>(origin_.Y + cursor.row - 1)};
    // A hidden cursor is not moved; cursorAt_ keeps the last place set, so the move is made up for
    // once it shows.
    if (cursor.visible && (at.X != cursorAt_.X || at.Y != cursorAt_.Y)) {
        SetConsoleCursorPosition(output_, at);
        cursorAt_ = at;
    }
}

}  // namespace pc::windows

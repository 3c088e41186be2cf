#include "pc/terminal/curses_view.h"

#include <curses.h>
#include <sys/ioctl.h>

#include <string>

#include "pc/cp437.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {

bool CursorIsBlock(const CursorState& cursor) {
    return cursor.endLine - cursor.startLine >= 3;
}

CursesView::CursesView(ColourLevel level, bool utf8, int terminalFd)
    : level_(level), utf8_(utf8), terminalFd_(terminalFd), cursorStyle_(TerminalCapability("Ss")) {
    // A terminal with only 64 colour pairs (eight colours) needs pair 0 as well for the 64
    // pairs of the PC's colours: it becomes the PC's light grey on black. Elsewhere pair 0
    // stays the terminal's own colours, which curses returns to after every update in the
    // fewest bytes.
    if (level != ColourLevel::mono && COLOR_PAIRS <= 8 * 8) {
        const TerminalStyle normal = StyleFor(7, level);
        assume_default_colors(normal.fore, normal.back);
        defaultColours_ = {normal.fore, normal.back};
    } else if (level != ColourLevel::mono) {
        use_default_colors();
    }
    resize();
}

void CursesView::flush(VideoMemory& video) {
    if (!fits_) return;  // the changes wait in video memory until the screen fits again
    const auto changes = diff_.collect(video);
    if (!changes) return;
    for (const ScreenDiff::Update& u : changes->cells) paintCell(u.index, u.cell);
    if (changes->border) paintBorder();
    const bool reshaped = placeCursor(video.cursor());
    wrefresh(stdscr);
    if (reshaped) setCursorShape();
}

void CursesView::resize() {
    // The size is asked of the terminal itself: LINES and COLUMNS left in the environment do
    // not follow a resize. Output that is not a terminal (a pipe) keeps the size curses took
    // from those variables or the terminal's description.
    winsize ws{};
    if (::ioctl(terminalFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resize_term(ws.ws_row, ws.ws_col);
    rows_ = LINES;
    cols_ = COLS;
    fits_ = rows_ >= kRows && cols_ >= kCols;
    top_ = fits_ ? (rows_ - kRows) / 2 : 0;
    left_ = fits_ ? (cols_ - kCols) / 2 : 0;
    // What the terminal shows after a resize is anybody's guess: all of it is sent again.
    werase(stdscr);
    clearok(curscr, TRUE);
    shownCursor_ = CursorMode::unknown;
    if (fits_)
        paintAll();
    else
        showNotice();
    wrefresh(stdscr);
}

void CursesView::paintAll() {
    for (int i = 0; i < kCells; ++i) paintCell(i, diff_.shown()[i]);
    paintBorder();
}

void CursesView::paintCell(int index, Cell c) {
    const TerminalStyle s = StyleFor(c.attr, level_);
    const wchar_t text[2] = {s.hidden ? L' '
                             : utf8_  ? static_cast<wchar_t>(Cp437ToUnicode(c.ch))
                                      : static_cast<wchar_t>(AsciiFallback(c.ch)),
                             L'\0'};
    attr_t a = A_NORMAL;
    if (s.bold) a |= A_BOLD;
    if (s.blink) a |= A_BLINK;
    if (s.underline) a |= A_UNDERLINE;
    if (s.reverse) a |= A_REVERSE;
    cchar_t cc;
    setcchar(&cc, text, a, level_ == ColourLevel::mono ? 0 : pairFor(s.fore, s.back), nullptr);
    // The bottom right corner of the terminal cannot be written without scrolling, which curses
    // reports as an error after it has put the character there.
    mvwadd_wch(stdscr, top_ + index / kCols, left_ + index % kCols, &cc);
}

void CursesView::paintBorder() {
    const int colour = TerminalColour(diff_.shownBorder(), level_);
    const short pair = level_ == ColourLevel::mono ? 0 : pairFor(colour, colour);
    const chtype blank = ' ' | COLOR_PAIR(pair);
    for (int r = 0; r < rows_; ++r) {
        if (r >= top_ && r < top_ + kRows) {
            mvwhline(stdscr, r, 0, blank, left_);
            mvwhline(stdscr, r, left_ + kCols, blank, cols_ - left_ - kCols);
        } else {
            mvwhline(stdscr, r, 0, blank, cols_);
        }
    }
}

void CursesView::showNotice() {
    const std::string lines[] = {
        "Please make the terminal at least 80 by 25.",
        "It is " + std::to_string(cols_) + " by " + std::to_string(rows_) + " now.",
    };
    wattrset(stdscr, A_NORMAL);
    int r = rows_ / 2 - 1;
    for (const std::string& line : lines) {
        // A terminal narrower than the notice gets it broken over several rows.
        for (std::size_t at = 0; at < line.size() && r < rows_; at += cols_, ++r) {
            const std::string part = line.substr(at, cols_);
            mvwaddstr(stdscr, r < 0 ? 0 : r, (cols_ - static_cast<int>(part.size())) / 2,
                      part.c_str());
        }
    }
    curs_set(0);
}

bool CursesView::placeCursor(const CursorState& cursor) {
    const CursorMode mode = !cursor.visible         ? CursorMode::hidden
                            : CursorIsBlock(cursor) ? CursorMode::block
                                                    : CursorMode::underline;
    wmove(stdscr, top_ + cursor.row - 1, left_ + cursor.col - 1);
    if (mode == shownCursor_) return false;
    shownCursor_ = mode;
    if (mode == CursorMode::hidden || cursorStyle_) {
        curs_set(mode == CursorMode::hidden ? 0 : 1);
        return mode != CursorMode::hidden && cursorStyle_;
    }
    // Without a way to set the shape, the "very visible" cursor stands for the block.
    curs_set(mode == CursorMode::block ? 2 : 1);
    return false;
}

void CursesView::setCursorShape() {
    // A blinking block or underline, as the PC's cursor blinks. Curses has no way to send it
    // with its own output, so it follows that once curses has sent it.
    const std::string shape = tiparm(cursorStyle_, shownCursor_ == CursorMode::block ? 1 : 3);
    WriteToTerminal(terminalFd_, shape);
}

short CursesView::pairFor(int fore, int back) {
    const std::pair<int, int> key{fore, back};
    if (key == defaultColours_) return 0;
    if (const auto it = pairs_.find(key); it != pairs_.end()) return it->second;
    // The PC has 16 x 8 colour pairs, 8 x 8 at eight colours. A terminal with fewer pairs than
    // it needs shows the rest in the colours of pair 0.
    if (nextPair_ >= COLOR_PAIRS) return 0;
    const short pair = nextPair_++;
    init_pair(pair, static_cast<short>(fore), static_cast<short>(back));
    pairs_.emplace(key, pair);
    return pair;
}

}  // namespace pc::terminal

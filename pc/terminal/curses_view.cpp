#include "pc/terminal/curses_view.h"

#include <curses.h>
#include <sys/ioctl.h>

#include <optional>

#include "pc/cp437.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {
namespace {

// Cells between two changes of a row that are sent again rather than moved over: no more than
// a cursor movement would cost.
constexpr int kResentGap = 3;

}  // namespace

CursesView::CursesView(ColourLevel level, bool utf8, int terminalFd)
    : level_(level), utf8_(utf8), terminalFd_(terminalFd), writer_(level, LINES, COLS) {
    resize();
}

void CursesView::flush(VideoMemory& video) {
    if (!fits_) return;  // the changes wait in video memory until the screen fits again
    const auto changes = diff_.collect(video);
    if (!changes) return;
    std::vector<int> indexes;
    indexes.reserve(changes->cells.size());
    for (const ScreenDiff::Update& u : changes->cells) indexes.push_back(u.index);
    // Where much has changed, clearing first and writing only what is not blank may be the
    // shorter way to the new screen: both ways are tried and the shorter is sent.
    std::optional<TerminalWriter> cleared;
    if (indexes.size() > kCells / 4 && writer_.canClear(borderBlank())) cleared = writer_;
    paintCells(writer_, indexes);
    if (changes->border) paintBorder(writer_);
    placeCursor(writer_, video.cursor());
    if (cleared) {
        cleared->clear(borderBlank());
        paintCells(*cleared, notBlank());
        placeCursor(*cleared, video.cursor());
        if (cleared->pending() < writer_.pending()) writer_ = std::move(*cleared);
    }
    send();
}

void CursesView::resize() {
    // The size is asked of the terminal itself: LINES and COLUMNS left in the environment do
    // not follow a resize. Output that is not a terminal (a pipe) keeps the size curses took
    // from those variables or the terminal's description.
    winsize ws{};
    if (::ioctl(terminalFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows_ = ws.ws_row;
        cols_ = ws.ws_col;
    } else if (rows_ == 0) {
        rows_ = LINES;
        cols_ = COLS;
    }
    writer_.resize(rows_, cols_);
    fits_ = rows_ >= kRows && cols_ >= kCols;
    top_ = fits_ ? (rows_ - kRows) / 2 : 0;
    left_ = fits_ ? (cols_ - kCols) / 2 : 0;
    // What the terminal shows after a resize is anybody's guess: all of it is sent again.
    if (!fits_) {
        showNotice();
    } else if (writer_.canClear(borderBlank())) {
        writer_.clear(borderBlank());
        paintAll(true);
    } else {
        paintAll(false);
    }
    send();
}

void CursesView::paintAll(bool cleared) {
    if (cleared) {
        paintCells(writer_, notBlank());
        return;
    }
    std::vector<int> indexes(kCells);
    for (int i = 0; i < kCells; ++i) indexes[i] = i;
    paintCells(writer_, indexes);
    paintBorder(writer_);
}

std::vector<int> CursesView::notBlank() const {
    const TerminalStyle blank = borderBlank();
    std::vector<int> indexes;
    for (int i = 0; i < kCells; ++i) {
        const TerminalStyle s = StyleFor(diff_.shown()[i].attr, level_);
        if (glyph(diff_.shown()[i], s) != " " || s.reverse || s.underline || s.back != blank.back)
            indexes.push_back(i);
    }
    return indexes;
}

void CursesView::paintCells(TerminalWriter& writer, const std::vector<int>& indexes) {
    const auto& shown = diff_.shown();
    for (std::size_t i = 0; i < indexes.size();) {
        const int row = indexes[i] / kCols;
        const int first = indexes[i] % kCols;
        int end = first + 1;
        // The span takes in the next change of the row over a short gap of cells that are sent
        // in the colours already set and one byte each.
        for (++i; i < indexes.size() && indexes[i] / kCols == row; ++i) {
            const int next = indexes[i] % kCols;
            if (next - end > kResentGap) break;
            const TerminalStyle before = StyleFor(shown[row * kCols + end - 1].attr, level_);
            bool cheap = true;
            for (int c = end; c < next && cheap; ++c) {
                const Cell cell = shown[row * kCols + c];
                const TerminalStyle s = StyleFor(cell.attr, level_);
                cheap = s == before && glyph(cell, s).size() == 1;
            }
            if (!cheap) break;
            end = next + 1;
        }
        // Runs of the same cell go out together, as one repeat where the terminal has it.
        for (int c = first; c < end;) {
            const Cell cell = shown[row * kCols + c];
            int n = 1;
            while (c + n < end && shown[row * kCols + c + n] == cell) ++n;
            const TerminalStyle s = StyleFor(cell.attr, level_);
            writer.put(top_ + row, left_ + c, s, glyph(cell, s), n);
            c += n;
        }
    }
}

void CursesView::paintBorder(TerminalWriter& writer) {
    const TerminalStyle blank = borderBlank();
    for (int r = 0; r < rows_; ++r) {
        if (r >= top_ && r < top_ + kRows) {
            writer.put(r, 0, blank, " ", left_);
            writer.put(r, left_ + kCols, blank, " ", cols_ - left_ - kCols);
        } else {
            writer.put(r, 0, blank, " ", cols_);
        }
    }
}

void CursesView::showNotice() {
    const std::string lines[] = {
        "Please make the terminal at least 80 by 25.",
        "It is " + std::to_string(cols_) + " by " + std::to_string(rows_) + " now.",
    };
    const TerminalStyle plain;
    if (writer_.canClear(plain)) {
        writer_.clear(plain);
    } else {
        for (int r = 0; r < rows_; ++r) writer_.put(r, 0, plain, " ", cols_);
    }
    int r = rows_ / 2 - 1;
    for (const std::string& line : lines) {
        // A terminal narrower than the notice gets it broken over several rows.
        for (std::size_t at = 0; at < line.size() && r < rows_; at += cols_, ++r) {
            const std::string part = line.substr(at, cols_);
            const int col = (cols_ - static_cast<int>(part.size())) / 2;
            for (std::size_t k = 0; k < part.size(); ++k)
                writer_.put(r < 0 ? 0 : r, col + static_cast<int>(k), plain, part.substr(k, 1));
        }
    }
    writer_.placeCursor(0, 0, CursorMode::hidden);
}

void CursesView::placeCursor(TerminalWriter& writer, const CursorState& cursor) {
    const CursorMode mode = !cursor.visible         ? CursorMode::hidden
                            : cursor.isBlock() ? CursorMode::block
                                                    : CursorMode::underline;
    writer.placeCursor(top_ + cursor.row - 1, left_ + cursor.col - 1, mode);
}

TerminalStyle CursesView::borderBlank() const {
    TerminalStyle s;
    s.back = TerminalColour(diff_.shownBorder(), level_);
    return s;
}

std::string CursesView::glyph(Cell c, const TerminalStyle& s) const {
    if (s.hidden) return " ";
    if (utf8_) return Utf8(Cp437ToUnicode(c.ch));
    return std::string(1, AsciiFallback(c.ch));
}

void CursesView::send() {
    WriteToTerminal(terminalFd_, writer_.take());
}

}  // namespace pc::terminal

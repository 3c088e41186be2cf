#include "pc/terminal/terminal_view.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "pc/cp437.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {
namespace {

// Cells sent again rather than moved over, between two changes of a row or on the way to the
// cursor's place: no more than a cursor movement would cost.
constexpr int kResentGap = 3;

// What the terminal shows at `row`, `col`, both counted from 0.
const Cell& ShownAt(const ScreenDiff& diff, int row, int col) {
    return diff.shown()[static_cast<std::size_t>(row) * kCols + static_cast<std::size_t>(col)];
}

}  // namespace

TerminalView::TerminalView(const TerminalCapabilities& capabilities, bool utf8, int terminalFd)
    : level_(capabilities.level),
      utf8_(utf8),
      terminalFd_(terminalFd),
      writer_(capabilities, capabilities.rows, capabilities.cols),
      rows_(capabilities.rows),
      cols_(capabilities.cols) {
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(i);
        styles_[i] = StyleFor(code, level_);
        Glyph& g = glyphs_[i];
        g.text[0] = AsciiFallback(code);
        g.size = utf8_ ? static_cast<std::uint8_t>(Utf8Into(Cp437ToUnicode(code), g.text)) : 1;
        blankGlyph_[i] = g.bytes() == " ";
    }
    if (!takeSize()) {
        showNotice();
        send();
    }
}

void TerminalView::flush(VideoMemory& video) {
    if (!fits_) return;  // the changes wait in video memory until the screen fits again
    const auto changes = diff_.collect(video);
    if (!changes) return;
    if (!painted_) {
        paintAll();
        placeCursor(writer_, video.cursor());
        send();
        return;
    }
    std::vector<int> indexes(changes->cells.size());
    std::ranges::transform(changes->cells, indexes.begin(),
                           [](const ScreenDiff::Update& u) { return u.index; });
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

void TerminalView::resize() {
    // What the terminal shows after a resize is anybody's guess: all of it is sent again.
    if (takeSize())
        paintAll();
    else
        showNotice();
    send();
}

bool TerminalView::takeSize() {
    // The size is asked of the terminal itself: LINES and COLUMNS left in the environment do
    // not follow a resize. Output that is not a terminal (a pipe) keeps the size it was given.
    if (winsize ws{}; ::ioctl(terminalFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows_ = ws.ws_row;
        cols_ = ws.ws_col;
    }
    writer_.resize(rows_, cols_);
    fits_ = rows_ >= kRows && cols_ >= kCols;
    top_ = fits_ ? (rows_ - kRows) / 2 : 0;
    left_ = fits_ ? (cols_ - kCols) / 2 : 0;
    painted_ = false;
    return fits_;
}

void TerminalView::paintAll() {
    painted_ = true;
    if (writer_.canClear(borderBlank())) {
        writer_.clear(borderBlank());
        paintCells(writer_, notBlank());
        return;
    }
    std::vector<int> indexes(kCells);
    std::iota(indexes.begin(), indexes.end(), 0);
    paintCells(writer_, indexes);
    paintBorder(writer_);
}

std::vector<int> TerminalView::notBlank() const {
    // By attribute first: which show a blank as the border's, and which show nothing at all.
    const TerminalStyle blank = borderBlank();
    std::array<bool, 256> blankBack{}, hidden{};
    for (std::size_t a = 0; a < styles_.size(); ++a) {
        const TerminalStyle& s = styles_[a];
        blankBack[a] = !s.reverse && !s.underline && s.back == blank.back;
        hidden[a] = s.hidden;
    }
    std::vector<int> indexes;
    indexes.reserve(kCells);
    const auto& cells = diff_.shown();
    for (int i = 0; i < kCells; ++i) {
        const Cell cell = cells[static_cast<std::size_t>(i)];
        if (!blankBack[cell.attr] || (!hidden[cell.attr] && !blankGlyph_[cell.ch]))
            indexes.push_back(i);
    }
    return indexes;
}

void TerminalView::paintCells(TerminalWriter& writer, const std::vector<int>& indexes) {
    const auto shown = [&](int row, int col) { return ShownAt(diff_, row, col); };
    for (std::size_t i = 0; i < indexes.size();) {
        const int row = indexes[i] / kCols;
        const int first = indexes[i] % kCols;
        int end = first + 1;
        // The span takes in the next change of the row over a short gap of cells that are sent
        // in the colours already set and one byte each.
        for (++i; i < indexes.size() && indexes[i] / kCols == row; ++i) {
            const int next = indexes[i] % kCols;
            if (next - end > kResentGap) break;
            const TerminalStyle& before = styles_[shown(row, end - 1).attr];
            bool cheap = true;
            for (int c = end; c < next && cheap; ++c) {
                const Cell cell = shown(row, c);
                const TerminalStyle& s = styles_[cell.attr];
                cheap = s == before && glyph(cell, s).size() == 1;
            }
            if (!cheap) break;
            end = next + 1;
        }
        // Runs of the same cell go out together, as one repeat where the terminal has it.
        for (int c = first; c < end;) {
            const Cell cell = shown(row, c);
            int n = 1;
            while (c + n < end && shown(row, c + n) == cell) ++n;
            const TerminalStyle& s = styles_[cell.attr];
            writer.put(top_ + row, left_ + c, s, glyph(cell, s), n);
            c += n;
        }
    }
}

void TerminalView::paintBorder(TerminalWriter& writer) {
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

void TerminalView::showNotice() {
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
        const auto width = static_cast<std::size_t>(cols_);
        for (std::size_t at = 0; at < line.size() && r < rows_; at += width, ++r) {
            const std::string part = line.substr(at, width);
            const int col = (cols_ - static_cast<int>(part.size())) / 2;
            for (std::size_t k = 0; k < part.size(); ++k)
                writer_.put(r < 0 ? 0 : r, col + static_cast<int>(k), plain, part.substr(k, 1));
        }
    }
    writer_.placeCursor(0, 0, CursorMode::hidden);
}

void TerminalView::placeCursor(TerminalWriter& writer, const CursorState& cursor) {
    const CursorMode mode = !cursor.visible    ? CursorMode::hidden
                            : cursor.isBlock() ? CursorMode::block
                                               : CursorMode::underline;
    const int row = cursor.row - 1, col = cursor.col - 1;
    if (mode != CursorMode::hidden) advanceTo(writer, row, col);
    writer.placeCursor(top_ + row, left_ + col, mode);
}

void TerminalView::advanceTo(TerminalWriter& writer, int row, int col) {
    const auto at = writer.cursor();
    if (!at || at->first != top_ + row) return;
    const int from = at->second - left_;
    if (from < 0 || col <= from || col - from > kResentGap) return;
    const Cell* cells = &ShownAt(diff_, row, 0);
    for (int c = from; c < col; ++c) {
        const TerminalStyle& s = styles_[cells[c].attr];
        if (!writer.writesAsIs(s, glyph(cells[c], s))) return;
    }
    for (int c = from; c < col; ++c) {
        const TerminalStyle& s = styles_[cells[c].attr];
        writer.put(top_ + row, left_ + c, s, glyph(cells[c], s));
    }
}

TerminalStyle TerminalView::borderBlank() const {
    TerminalStyle s;
    s.back = TerminalColour(diff_.shownBorder(), level_);
    return s;
}

void TerminalView::send() {
    WriteToTerminal(terminalFd_, writer_.output());
    writer_.sent();
}

}  // namespace pc::terminal

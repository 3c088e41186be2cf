#include "pc/terminal/terminal_writer.h"

#include <algorithm>
#include <utility>

namespace pc::terminal {
namespace {

// What the move to the cell after an erased run costs at the most, in bytes.
constexpr std::size_t kMoveAfterErase = 5;

// A blank shows neither its foreground nor bold or blink, unless it is underlined or reversed.
bool ShowsOnlyBackground(std::string_view glyph, const TerminalStyle& s) {
    return glyph == " " && !s.underline && !s.reverse;
}

}  // namespace

TerminalWriter::Sequences::Sequences(TerminalCapabilities capabilities)
    : caps(std::move(capabilities)),
      cup(caps.cup),
      hpa(caps.hpa),
      vpa(caps.vpa),
      cuf(caps.cuf),
      ech(caps.ech),
      rep(caps.rep),
      ich(caps.ich),
      setaf(caps.setaf),
      setab(caps.setab),
      ss(caps.ss),
      crDown(caps.cr.empty() || caps.cud1.empty() ? "" : caps.cr + caps.cud1) {}

TerminalWriter::TerminalWriter(TerminalCapabilities capabilities, int rows, int cols)
    : sequences_(std::make_shared<const Sequences>(std::move(capabilities))),
      rows_(rows),
      cols_(cols) {}

void TerminalWriter::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    cursorKnown_ = false;
    wrapPending_ = false;
    styleKnown_ = false;
    modeKnown_ = false;
}

bool TerminalWriter::canClear(const TerminalStyle& blank) const {
    return !caps().clear.empty() && !blank.reverse && !blank.underline &&
           (caps().bce || blank.back < 0);
}

void TerminalWriter::clear(const TerminalStyle& blank) {
    setStyle(nearest(" ", blank));
    out_ += caps().clear;
    // A character: a one-letter string assigned here makes GCC 12 at -O3 warn falsely
    // (-Wrestrict) of an overlapping copy.
    beforeCorner_ = ' ';
    beforeCornerStyle_ = style_;
    cursorKnown_ = true;
    wrapPending_ = false;
    row_ = col_ = 0;
}

void TerminalWriter::put(int row, int col, const TerminalStyle& style, std::string_view glyph,
                         int count) {
    if (count <= 0) return;
    const TerminalStyle want = nearest(glyph, style);
    // The next character of a row in what is set, short of the last column and the last row:
    // the character alone, as the general way below would write it.
    if (count == 1 && cursorKnown_ && !wrapPending_ && row == row_ && col == col_ &&
        row < rows_ - 1 && col < cols_ - 1 && styleKnown_ && want == style_) {
        out_ += glyph;
        ++col_;
        return;
    }
    if (row == rows_ - 1 && col <= cols_ - 2 && col + count > cols_ - 2) {
        beforeCorner_ = std::string(glyph);
        beforeCornerStyle_ = want;
    }
    if (erase(row, col, want, glyph, count)) return;
    // A terminal that wraps at once on its last column would scroll on the bottom right cell,
    // which is written in its own way below.
    const bool corner = caps().am && !caps().xenl && row == rows_ - 1 && col + count == cols_;
    if (corner) --count;
    if (count > 0) {
        moveTo(row, col);
        setStyle(want);
        repeat(glyph, count);
        col_ = col + count;
        if (col_ >= cols_) {
            // On the last column a terminal that delays the wrap holds the cursor there until
            // the next character; others wrap it, each its own way.
            col_ = cols_ - 1;
            wrapPending_ = caps().am && caps().xenl;
            cursorKnown_ = wrapPending_;
        }
    }
    if (corner) putCorner(want, glyph);
}

bool TerminalWriter::erase(int row, int col, const TerminalStyle& style, std::string_view glyph,
                           int count) {
    // Erasing leaves blanks of the background set where the terminal erases in it, of its own
    // background otherwise. It leaves the cursor where it is, and the next cell usually needs
    // a move: a short run is cheaper written.
    if (count < 2 || !ShowsOnlyBackground(glyph, style) || !(caps().bce || style.back < 0))
        return false;
    const bool toEnd = col + count == cols_ && !caps().el.empty();
    const std::size_t size = toEnd ? caps().el.size() : sequences_->ech.length(count);
    if (size == 0 || size + kMoveAfterErase >= static_cast<std::size_t>(count)) return false;
    moveTo(row, col);
    setStyle(style);
    if (toEnd)
        out_ += caps().el;
    else
        sequences_->ech.append(out_, count);
    return true;
}

void TerminalWriter::putCorner(const TerminalStyle& style, std::string_view glyph) {
    if (!caps().rmam.empty() && !caps().smam.empty()) {
        // With wrapping switched off the cell is written in place.
        moveTo(rows_ - 1, cols_ - 1);
        setStyle(style);
        out_ += caps().rmam;
        out_ += glyph;
        out_ += caps().smam;
        cursorKnown_ = false;
        return;
    }
    const std::string insert = !caps().ich1.empty() ? caps().ich1 : sequences_->ich(1);
    if (insert.empty() || cols_ < 2) return;  // the cell is left as it is
    // Written one cell early, then pushed into the corner by the cell before it, inserted.
    moveTo(rows_ - 1, cols_ - 2);
    setStyle(style);
    out_ += glyph;
    col_ = cols_ - 1;
    moveTo(rows_ - 1, cols_ - 2);
    out_ += insert;
    setStyle(beforeCornerStyle_);
    out_ += beforeCorner_;
    col_ = cols_ - 1;
}

TerminalStyle TerminalWriter::nearest(std::string_view glyph, const TerminalStyle& style) const {
    TerminalStyle want = style;
    want.hidden = false;  // a hidden cell comes here as a blank
    // A blank keeps the foreground, bold and blink that are set, which it does not show.
    if (styleKnown_ && ShowsOnlyBackground(glyph, style) && ShowsOnlyBackground(" ", style_)) {
        want.fore = style_.fore;
        want.bold = style_.bold;
        want.blink = style_.blink;
    }
    return want;
}

void TerminalWriter::repeat(std::string_view glyph, int count) {
    // Only a character of one byte is repeated, as the description's repeat takes one: tmux and
    // others that go by the name of xterm repeat nothing after a character of several bytes.
    if (count > 2 && glyph.size() == 1 && !sequences_->rep.empty()) {
        const int ch = static_cast<unsigned char>(glyph.front());
        if (sequences_->rep.length(ch, count) < static_cast<std::size_t>(count)) {
            sequences_->rep.append(out_, ch, count);
            return;
        }
    }
    // A long run doubles from what is written of it already.
    const std::size_t start = out_.size(), size = glyph.size() * static_cast<std::size_t>(count);
    out_.append(glyph.data(), glyph.size());
    while (out_.size() - start < size)
        out_.append(out_, start, std::min(out_.size() - start, size - (out_.size() - start)));
}

void TerminalWriter::moveTo(int row, int col) {
    if (cursorKnown_ && !wrapPending_ && row == row_ && col == col_) return;
    // A terminal that cannot move safely with attributes set has them cleared first.
    if (!caps().msgr && styleKnown_ && style_ != TerminalStyle{}) {
        out_ += caps().sgr0;
        style_ = TerminalStyle{};
    }
    // The shortest of the moves that are sure to end up there; only the one chosen is written
    // out.
    enum class Move { cup, hpa, cuf, vpa, fixed };
    Move best = Move::cup;
    std::size_t bestSize = sequences_->cup.length(row, col);
    const std::string* fixed = nullptr;
    auto consider = [&](Move m, std::size_t size, const std::string* s = nullptr) {
        if (size == 0 || size >= bestSize) return;
        best = m;
        bestSize = size;
        fixed = s;
    };
    auto considerFixed = [&](const std::string& s) { consider(Move::fixed, s.size(), &s); };
    if (wrapPending_) {
        // Held on the last column: only moves to a place of its own are sure to end up there.
        if (row == row_) consider(Move::hpa, sequences_->hpa.length(col));
        if (row == row_ && col == 0) considerFixed(caps().cr);
        if (row == row_ + 1 && col == 0) considerFixed(sequences_->crDown);
    } else if (cursorKnown_ && row == row_) {
        consider(Move::hpa, sequences_->hpa.length(col));
        if (col > col_) consider(Move::cuf, sequences_->cuf.length(col - col_));
        if (col == col_ + 1) considerFixed(caps().cuf1);
        if (col == col_ - 1) considerFixed(caps().cub1);
        if (col == 0) considerFixed(caps().cr);
    } else if (cursorKnown_ && col == col_) {
        consider(Move::vpa, sequences_->vpa.length(row));
    } else if (cursorKnown_ && row == row_ + 1 && col == 0) {
        considerFixed(sequences_->crDown);
    }
    switch (best) {
        case Move::cup:
            sequences_->cup.append(out_, row, col);
            break;
        case Move::hpa:
            sequences_->hpa.append(out_, col);
            break;
        case Move::cuf:
            sequences_->cuf.append(out_, col - col_);
            break;
        case Move::vpa:
            sequences_->vpa.append(out_, row);
            break;
        case Move::fixed:
            out_ += *fixed;
            break;
    }
    cursorKnown_ = true;
    wrapPending_ = false;
    row_ = row;
    col_ = col;
}

void TerminalWriter::setStyle(const TerminalStyle& want) {
    if (styleKnown_ && want == style_) return;
    const bool turnOff = !styleKnown_ || (style_.bold && !want.bold) ||
                         (style_.blink && !want.blink) || (style_.underline && !want.underline) ||
                         (style_.reverse && !want.reverse);
    if (turnOff) {
        // Clearing the attributes may clear the colours as well: both are set afresh after it.
        out_ += caps().sgr0;
        style_ = TerminalStyle{};
        styleKnown_ = true;
    }
    if (want.bold && !style_.bold) out_ += caps().bold;
    if (want.blink && !style_.blink) out_ += caps().blink;
    if (want.underline && !style_.underline) out_ += caps().smul;
    if (want.reverse && !style_.reverse) out_ += caps().rev;
    if ((want.fore < 0 && style_.fore >= 0) || (want.back < 0 && style_.back >= 0)) {
        out_ += caps().op;
        style_.fore = style_.back = -1;
    }
    if (want.fore >= 0 && want.fore != style_.fore) sequences_->setaf.append(out_, want.fore);
    if (want.back >= 0 && want.back != style_.back) sequences_->setab.append(out_, want.back);
    style_ = want;
}

void TerminalWriter::placeCursor(int row, int col, CursorMode mode) {
    // A hidden cursor may stand anywhere, where the terminal can hide it.
    if (mode != CursorMode::hidden || caps().civis.empty()) moveTo(row, col);
    setCursorMode(mode);
}

std::optional<std::pair<int, int>> TerminalWriter::cursor() const {
    if (!cursorKnown_ || wrapPending_) return std::nullopt;
    return std::pair{row_, col_};
}

bool TerminalWriter::writesAsIs(const TerminalStyle& style, std::string_view glyph) const {
    return styleKnown_ && glyph.size() == 1 && nearest(glyph, style) == style_;
}

void TerminalWriter::setCursorMode(CursorMode mode) {
    if (modeKnown_ && mode == mode_) return;
    const bool wasVisible = modeKnown_ && mode_ != CursorMode::hidden;
    modeKnown_ = true;
    mode_ = mode;
    if (mode == CursorMode::hidden) {
        out_ += caps().civis;
        return;
    }
    // The very visible cursor of some terminals does not bring a hidden one back by itself.
    if (!wasVisible || caps().ss.empty()) out_ += caps().cnorm;
    if (!caps().ss.empty()) {
        // A blinking block or underline, as the PC's cursor blinks.
        sequences_->ss.append(out_, mode == CursorMode::block ? 1 : 3);
    } else if (mode == CursorMode::block) {
        // Without a way to set the shape, the very visible cursor stands for the block.
        out_ += caps().cvvis;
    }
}

}  // namespace pc::terminal

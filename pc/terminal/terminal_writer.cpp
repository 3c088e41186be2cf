#include "pc/terminal/terminal_writer.h"

#include <curses.h>
#include <term.h>

#include <utility>

namespace pc::terminal {
namespace {

// What the move to the cell after an erased run costs at the most, in bytes.
constexpr std::size_t kMoveAfterErase = 5;

// A capability with its parameters filled in; empty where the terminal has none.
template <typename... Args>
std::string With(const std::string& cap, Args... args) {
    if (cap.empty()) return cap;
    const char* s = tiparm(cap.c_str(), args...);
    return s ? s : "";
}

// A blank shows neither its foreground nor bold or blink, unless it is underlined or reversed.
bool ShowsOnlyBackground(std::string_view glyph, const TerminalStyle& s) {
    return glyph == " " && !s.underline && !s.reverse;
}

}  // namespace

const std::string& TerminalWriter::Formatted::operator()(int n) {
    static const std::string kNone;
    if (capability_.empty() || n < 0) return kNone;
    const auto at = static_cast<std::size_t>(n);
    if (at >= done_.size()) done_.resize(at + 1);
    auto& s = done_[at];
    if (!s) s = second_ ? With(capability_, 0, n) : With(capability_, n);
    return *s;
}

TerminalWriter::TerminalWriter(TerminalCapabilities capabilities, int rows, int cols)
    : caps_(std::move(capabilities)),
      hpa_(caps_.hpa),
      vpa_(caps_.vpa),
      cuf_(caps_.cuf),
      ech_(caps_.ech),
      setaf_(caps_.setaf),
      setab_(caps_.setab),
      cupRow_(caps_.cup),
      cupCol_(caps_.cup, true),
      cupHome_(With(caps_.cup, 0, 0).size()),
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
    return !caps_.clear.empty() && !blank.reverse && !blank.underline &&
           (caps_.bce || blank.back < 0);
}

void TerminalWriter::clear(const TerminalStyle& blank) {
    setStyle(nearest(" ", blank));
    out_ += caps_.clear;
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
    if (row == rows_ - 1 && col <= cols_ - 2 && col + count > cols_ - 2) {
        beforeCorner_ = std::string(glyph);
        beforeCornerStyle_ = want;
    }
    if (erase(row, col, want, glyph, count)) return;
    // A terminal that wraps at once on its last column would scroll on the bottom right cell,
    // which is written in its own way below.
    const bool corner = caps_.am && !caps_.xenl && row == rows_ - 1 && col + count == cols_;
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
            wrapPending_ = caps_.am && caps_.xenl;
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
    if (!ShowsOnlyBackground(glyph, style) || !(caps_.bce || style.back < 0) || count < 2)
        return false;
    const std::string& how = col + count == cols_ && !caps_.el.empty() ? caps_.el : ech_(count);
    if (how.empty() || how.size() + kMoveAfterErase >= static_cast<std::size_t>(count))
        return false;
    moveTo(row, col);
    setStyle(style);
    out_ += how;
    return true;
}

void TerminalWriter::putCorner(const TerminalStyle& style, std::string_view glyph) {
    if (!caps_.rmam.empty() && !caps_.smam.empty()) {
        // With wrapping switched off the cell is written in place.
        moveTo(rows_ - 1, cols_ - 1);
        setStyle(style);
        out_ += caps_.rmam;
        out_ += glyph;
        out_ += caps_.smam;
        cursorKnown_ = false;
        return;
    }
    const std::string insert = !caps_.ich1.empty() ? caps_.ich1 : With(caps_.ich, 1);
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
    if (count > 2 && glyph.size() == 1 && !caps_.rep.empty()) {
        const std::string r = With(caps_.rep, glyph.front(), count);
        if (r.size() < static_cast<std::size_t>(count)) {
            out_ += r;
            return;
        }
    }
    for (int i = 0; i < count; ++i) out_ += glyph;
}

void TerminalWriter::moveTo(int row, int col) {
    if (cursorKnown_ && !wrapPending_ && row == row_ && col == col_) return;
    // A terminal that cannot move safely with attributes set has them cleared first.
    if (!caps_.msgr && styleKnown_ && style_ != TerminalStyle{}) {
        out_ += caps_.sgr0;
        style_ = TerminalStyle{};
    }
    // The shortest of the moves that are sure to end up there; only the one chosen is written
    // out in full.
    enum class Move { cup, hpa, cuf, vpa, fixed };
    Move best = Move::cup;
    std::size_t bestSize = cupRow_(row).size() + cupCol_(col).size() - cupHome_;
    const std::string* fixed = nullptr;
    std::string crDown;
    auto consider = [&](Move m, const std::string& s) {
        if (s.empty() || s.size() >= bestSize) return;
        best = m;
        bestSize = s.size();
        if (m == Move::fixed) fixed = &s;
    };
    if (!caps_.cr.empty() && !caps_.cud1.empty()) crDown = caps_.cr + caps_.cud1;
    if (wrapPending_) {
        // Held on the last column: only moves to a place of its own are sure to end up there.
        if (row == row_) consider(Move::hpa, hpa_(col));
        if (row == row_ && col == 0) consider(Move::fixed, caps_.cr);
        if (row == row_ + 1 && col == 0) consider(Move::fixed, crDown);
    } else if (cursorKnown_ && row == row_) {
        consider(Move::hpa, hpa_(col));
        if (col > col_) consider(Move::cuf, cuf_(col - col_));
        if (col == col_ + 1) consider(Move::fixed, caps_.cuf1);
        if (col == col_ - 1) consider(Move::fixed, caps_.cub1);
        if (col == 0) consider(Move::fixed, caps_.cr);
    } else if (cursorKnown_ && col == col_) {
        consider(Move::vpa, vpa_(row));
    } else if (cursorKnown_ && row == row_ + 1 && col == 0) {
        consider(Move::fixed, crDown);
    }
    switch (best) {
        case Move::cup:
            out_ += With(caps_.cup, row, col);
            break;
        case Move::hpa:
            out_ += hpa_(col);
            break;
        case Move::cuf:
            out_ += cuf_(col - col_);
            break;
        case Move::vpa:
            out_ += vpa_(row);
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
        out_ += caps_.sgr0;
        style_ = TerminalStyle{};
        styleKnown_ = true;
    }
    if (want.bold && !style_.bold) out_ += caps_.bold;
    if (want.blink && !style_.blink) out_ += caps_.blink;
    if (want.underline && !style_.underline) out_ += caps_.smul;
    if (want.reverse && !style_.reverse) out_ += caps_.rev;
    if ((want.fore < 0 && style_.fore >= 0) || (want.back < 0 && style_.back >= 0)) {
        out_ += caps_.op;
        style_.fore = style_.back = -1;
    }
    if (want.fore >= 0 && want.fore != style_.fore) out_ += setaf_(want.fore);
    if (want.back >= 0 && want.back != style_.back) out_ += setab_(want.back);
    style_ = want;
}

void TerminalWriter::placeCursor(int row, int col, CursorMode mode) {
    // A hidden cursor may stand anywhere, where the terminal can hide it.
    if (mode != CursorMode::hidden || caps_.civis.empty()) moveTo(row, col);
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
        out_ += caps_.civis;
        return;
    }
    // The very visible cursor of some terminals does not bring a hidden one back by itself.
    if (!wasVisible || caps_.ss.empty()) out_ += caps_.cnorm;
    if (!caps_.ss.empty()) {
        // A blinking block or underline, as the PC's cursor blinks.
        out_ += With(caps_.ss, mode == CursorMode::block ? 1 : 3);
    } else if (mode == CursorMode::block) {
        // Without a way to set the shape, the very visible cursor stands for the block.
        out_ += caps_.cvvis;
    }
}

std::string TerminalWriter::take() {
    return std::exchange(out_, std::string());
}

}  // namespace pc::terminal

#include "pc/terminal/terminal_writer.h"

#include <curses.h>
#include <term.h>

#include <utility>

#include "pc/terminal/terminal_session.h"

namespace pc::terminal {
namespace {

// What the move to the cell after an erased run costs at the most, in bytes.
constexpr std::size_t kMoveAfterErase = 5;

bool Flag(const char* name) {
    return tigetflag(name) > 0;
}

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

TerminalWriter::TerminalWriter(ColourLevel level, int rows, int cols)
    : cup_(TerminalCapability("cup")),
      hpa_(TerminalCapability("hpa")),
      vpa_(TerminalCapability("vpa")),
      cuf_(TerminalCapability("cuf")),
      cub1_(TerminalCapability("cub1")),
      cuf1_(TerminalCapability("cuf1")),
      cr_(TerminalCapability("cr")),
      cud1_(TerminalCapability("cud1")),
      clear_(TerminalCapability("clear")),
      el_(TerminalCapability("el")),
      ech_(TerminalCapability("ech")),
      rep_(TerminalCapability("rep")),
      ich_(TerminalCapability("ich")),
      ich1_(TerminalCapability("ich1")),
      rmam_(TerminalCapability("rmam")),
      smam_(TerminalCapability("smam")),
      sgr0_(TerminalCapability("sgr0")),
      bold_(TerminalCapability("bold")),
      blink_(TerminalCapability("blink")),
      smul_(TerminalCapability("smul")),
      rev_(TerminalCapability("rev")),
      setaf_(TerminalCapability("setaf")),
      setab_(TerminalCapability("setab")),
      op_(TerminalCapability("op")),
      civis_(TerminalCapability("civis")),
      cnorm_(TerminalCapability("cnorm")),
      cvvis_(TerminalCapability("cvvis")),
      ss_(TerminalCapability("Ss")),
      bce_(Flag("bce")),
      am_(Flag("am")),
      xenl_(Flag("xenl")),
      msgr_(Flag("msgr")),
      level_(level),
      rows_(rows),
      cols_(cols) {
    // Without colours the colour sequences are never sent, whatever the description holds.
    if (level_ == ColourLevel::mono) {
        setaf_.clear();
        setab_.clear();
        op_.clear();
    }
}

void TerminalWriter::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    cursorKnown_ = false;
    wrapPending_ = false;
    styleKnown_ = false;
    modeKnown_ = false;
}

bool TerminalWriter::canClear(const TerminalStyle& blank) const {
    return !clear_.empty() && !blank.reverse && !blank.underline && (bce_ || blank.back < 0);
}

void TerminalWriter::clear(const TerminalStyle& blank) {
    setStyle(nearest(" ", blank));
    out_ += clear_;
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
    const bool corner = am_ && !xenl_ && row == rows_ - 1 && col + count == cols_;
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
            wrapPending_ = am_ && xenl_;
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
    if (!ShowsOnlyBackground(glyph, style) || !(bce_ || style.back < 0) || count < 2) return false;
    std::string how;
    if (col + count == cols_ && !el_.empty())
        how = el_;
    else if (!ech_.empty())
        how = With(ech_, count);
    if (how.empty() || how.size() + kMoveAfterErase >= static_cast<std::size_t>(count))
        return false;
    moveTo(row, col);
    setStyle(style);
    out_ += how;
    return true;
}

void TerminalWriter::putCorner(const TerminalStyle& style, std::string_view glyph) {
    if (!rmam_.empty() && !smam_.empty()) {
        // With wrapping switched off the cell is written in place.
        moveTo(rows_ - 1, cols_ - 1);
        setStyle(style);
        out_ += rmam_ + std::string(glyph) + smam_;
        cursorKnown_ = false;
        return;
    }
    const std::string insert = !ich1_.empty() ? ich1_ : With(ich_, 1);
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
    if (count > 2 && glyph.size() == 1 && !rep_.empty()) {
        const std::string r = With(rep_, glyph.front(), count);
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
    if (!msgr_ && styleKnown_ && style_ != TerminalStyle{}) {
        out_ += sgr0_;
        style_ = TerminalStyle{};
    }
    std::string best = With(cup_, row, col);
    auto consider = [&](std::string s) {
        if (!s.empty() && s.size() < best.size()) best = std::move(s);
    };
    if (wrapPending_) {
        // Held on the last column: only moves to a place of its own are sure to end up there.
        if (row == row_) consider(With(hpa_, col));
        if (row == row_ && col == 0) consider(cr_);
        if (row == row_ + 1 && col == 0 && !cr_.empty() && !cud1_.empty()) consider(cr_ + cud1_);
    } else if (cursorKnown_ && row == row_) {
        consider(With(hpa_, col));
        if (col > col_) consider(With(cuf_, col - col_));
        if (col == col_ + 1) consider(cuf1_);
        if (col == col_ - 1) consider(cub1_);
        if (col == 0) consider(cr_);
    } else if (cursorKnown_ && col == col_) {
        consider(With(vpa_, row));
    } else if (cursorKnown_ && row == row_ + 1 && col == 0 && !cr_.empty() && !cud1_.empty()) {
        consider(cr_ + cud1_);
    }
    out_ += best;
    cursorKnown_ = true;
    wrapPending_ = false;
    row_ = row;
    col_ = col;
}

void TerminalWriter::setStyle(const TerminalStyle& style) {
    TerminalStyle want = style;
    want.hidden = false;  // a hidden cell comes here as a blank
    if (styleKnown_ && want == style_) return;
    const bool turnOff = !styleKnown_ || (style_.bold && !want.bold) ||
                         (style_.blink && !want.blink) || (style_.underline && !want.underline) ||
                         (style_.reverse && !want.reverse);
    if (turnOff) {
        // Clearing the attributes may clear the colours as well: both are set afresh after it.
        out_ += sgr0_;
        style_ = TerminalStyle{};
        styleKnown_ = true;
    }
    if (want.bold && !style_.bold) out_ += bold_;
    if (want.blink && !style_.blink) out_ += blink_;
    if (want.underline && !style_.underline) out_ += smul_;
    if (want.reverse && !style_.reverse) out_ += rev_;
    if ((want.fore < 0 && style_.fore >= 0) || (want.back < 0 && style_.back >= 0)) {
        out_ += op_;
        style_.fore = style_.back = -1;
    }
    if (want.fore >= 0 && want.fore != style_.fore) out_ += With(setaf_, want.fore);
    if (want.back >= 0 && want.back != style_.back) out_ += With(setab_, want.back);
    style_ = want;
}

void TerminalWriter::placeCursor(int row, int col, CursorMode mode) {
    // A hidden cursor may stand anywhere, where the terminal can hide it.
    if (mode != CursorMode::hidden || civis_.empty()) moveTo(row, col);
    setCursorMode(mode);
}

void TerminalWriter::setCursorMode(CursorMode mode) {
    if (modeKnown_ && mode == mode_) return;
    const bool wasVisible = modeKnown_ && mode_ != CursorMode::hidden;
    modeKnown_ = true;
    mode_ = mode;
    if (mode == CursorMode::hidden) {
        out_ += civis_;
        return;
    }
    // The very visible cursor of some terminals does not bring a hidden one back by itself.
    if (!wasVisible || ss_.empty()) out_ += cnorm_;
    if (!ss_.empty()) {
        // A blinking block or underline, as the PC's cursor blinks.
        out_ += With(ss_, mode == CursorMode::block ? 1 : 3);
    } else if (mode == CursorMode::block) {
        // Without a way to set the shape, the very visible cursor stands for the block.
        out_ += cvvis_;
    }
}

std::string TerminalWriter::take() {
    return std::exchange(out_, std::string());
}

}  // namespace pc::terminal

#pragma once
// The bytes that change what a terminal shows, in the terminal's own control sequences from its
// description. The writer remembers where the terminal's cursor stands and which colours and
// video attributes are set from one update to the next, so that a character typed into a field
// costs that character and not a round of colours set and reset. Curses reads the keys; the
// screen is written here.
#include <string>
#include <string_view>

#include "pc/terminal/colour_map.h"

namespace pc::terminal {

enum class CursorMode { hidden, underline, block };

class TerminalWriter {
public:
    // Takes the capabilities of the terminal that curses has open; `rows` by `cols` is its size.
    TerminalWriter(ColourLevel level, int rows, int cols);

    // A new size: where the cursor stands, what is set and how the cursor shows are no longer
    // known.
    void resize(int rows, int cols);

    // Whether clearing the terminal leaves every cell a blank of `blank`'s background: the
    // terminal clears in the current background colour, or that background is its own.
    bool canClear(const TerminalStyle& blank) const;
    // Clears the terminal, every cell a blank in `blank`, the cursor at the top left; only where
    // canClear().
    void clear(const TerminalStyle& blank);

    // Writes `glyph` (one character as UTF-8 or ASCII) `count` times from row `row`, column
    // `col` (both from 0) in `style`; the run stays on its row.
    void put(int row, int col, const TerminalStyle& style, std::string_view glyph, int count = 1);

    // Puts the cursor at `row`, `col` and shows it as `mode`.
    void placeCursor(int row, int col, CursorMode mode);

    // What is to be sent, leaving the writer empty.
    std::string take();
    std::size_t pending() const { return out_.size(); }

private:
    void moveTo(int row, int col);
    void setStyle(const TerminalStyle& style);
    void putCorner(const TerminalStyle& style, std::string_view glyph);
    // Erases the run instead of writing it, where that is shorter; whether it did.
    bool erase(int row, int col, const TerminalStyle& style, std::string_view glyph, int count);
    // The style to write `glyph` in: `style`, or for a blank what is set already where it looks
    // the same.
    TerminalStyle nearest(std::string_view glyph, const TerminalStyle& style) const;
    void repeat(std::string_view glyph, int count);
    void setCursorMode(CursorMode mode);

    // The capabilities, without padding; empty where the terminal has none.
    std::string cup_, hpa_, vpa_, cuf_, cub1_, cuf1_, cr_, cud1_, clear_, el_, ech_, rep_, ich_,
        ich1_;
    std::string rmam_, smam_;
    std::string sgr0_, bold_, blink_, smul_, rev_, setaf_, setab_, op_;
    std::string civis_, cnorm_, cvvis_, ss_;
    bool bce_, am_, xenl_, msgr_;
    ColourLevel level_;

    int rows_, cols_;
    std::string out_;
    // What the terminal has now; unknown at first and after a resize.
    bool cursorKnown_ = false;
    bool wrapPending_ = false;  // written up to the last column, the cursor held there
    int row_ = 0, col_ = 0;
    bool styleKnown_ = false;
    TerminalStyle style_;
    bool modeKnown_ = false;
    CursorMode mode_ = CursorMode::hidden;
    // The cell left of the bottom right corner as last written, which a terminal that cannot
    // write the corner in place needs to push it there.
    std::string beforeCorner_ = " ";
    TerminalStyle beforeCornerStyle_;
};

}  // namespace pc::terminal

#pragma once
// The bytes that change what a terminal shows, in the terminal's own control sequences from its
// description. The writer remembers where the terminal's cursor stands and which colours and
// video attributes are set from one update to the next, so that a character typed into a field
// costs that character and not a round of colours set and reset. It is a plain value over the
// capabilities it is given: it reads nothing of the terminal and writes nowhere itself.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "pc/terminal/colour_map.h"
#include "pc/terminal/parameterized_string.h"
#include "pc/terminal/terminal_capabilities.h"

namespace pc::terminal {

enum class CursorMode { hidden, underline, block };

class TerminalWriter {
public:
    // A terminal of `rows` by `cols` with these capabilities.
    TerminalWriter(TerminalCapabilities capabilities, int rows, int cols);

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

    // Where the cursor stands, when it is known and not held at the last column.
    std::optional<std::pair<int, int>> cursor() const;
    // Whether `glyph` in `style` goes out as that one byte alone, in what is set already.
    bool writesAsIs(const TerminalStyle& style, std::string_view glyph) const;

    // What is to be sent, until sent() empties it; its room is kept for the next.
    const std::string& output() const { return out_; }
    void sent() { out_.clear(); }
    std::size_t pending() const { return out_.size(); }

private:
    void moveTo(int row, int col);
    // Sets what nearest() gives.
    void setStyle(const TerminalStyle& want);
    void putCorner(const TerminalStyle& style, std::string_view glyph);
    // Erases the run instead of writing it, where that is shorter; whether it did.
    bool erase(int row, int col, const TerminalStyle& style, std::string_view glyph, int count);
    // The style to write `glyph` in: `style`, or for a blank what is set already where it looks
    // the same; a hidden cell comes as a blank and is written as one.
    TerminalStyle nearest(std::string_view glyph, const TerminalStyle& style) const;
    void repeat(std::string_view glyph, int count);
    void setCursorMode(CursorMode mode);

    // What is written to the terminal, worked out once and shared by every copy of the writer
    // (a copy tries another way to the same screen).
    struct Sequences {
        explicit Sequences(TerminalCapabilities capabilities);
        TerminalCapabilities caps;
        ParameterizedString cup, hpa, vpa, cuf, ech, rep, ich, setaf, setab, ss;
        std::string crDown;  // to the start of the next row, where the terminal has both moves
    };

    const TerminalCapabilities& caps() const { return sequences_->caps; }

    std::shared_ptr<const Sequences> sequences_;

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

#pragma once
// A terminal that keeps what it would show of the bytes it is sent, going by nothing but the
// sequences of a terminal description: every sequence of the description, with each parameter
// a screen of its size can need, is looked for in what comes, and what is no sequence is a
// character. It follows the description's flags as a real terminal follows its own behaviour:
// erasing in the background set (bce), wrapping at the last column (am) only when the next
// character comes (xenl). For the writer's bytes in each terminal type without a terminal,
// beside the real terminals of the tmux tests.
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pc/cell.h"
#include "pc/terminal/colour_map.h"
#include "pc/terminal/terminal_capabilities.h"

namespace terminal_testing {

// A capability with one parameter, or two, filled in; empty where the capability is.
std::string Formatted(const std::string& cap, int a, int b = 0);

// The names of the terminal descriptions installed here, from the folders curses reads them
// from.
std::set<std::string> InstalledTypes();

// The names of the string capabilities of the description loaded now (setupterm), the standard
// ones and the description's own alike.
std::vector<std::string> LoadedCapabilityNames();

// The capabilities of the installed description of `type`, for a terminal of `rows` by `cols`.
pc::terminal::TerminalCapabilities DescriptionOf(const char* type, int rows = 25, int cols = 80);

class DescribedTerminal {
public:
    struct Shown {
        std::string glyph = " ";
        pc::terminal::TerminalStyle style;
    };

    DescribedTerminal(const pc::terminal::TerminalCapabilities& caps, int rows, int cols);

    // Takes what is sent; a byte that begins nothing the description knows fails the test.
    void take(std::string_view bytes);

    const Shown& at(int row, int col) const { return cells_[indexOf(row, col)]; }  // from 0
    int row() const { return row_; }
    int col() const { return col_; }
    bool cursorVisible() const { return cursorVisible_; }

    // What differs between the cell at `row`, `col` and the PC cell `c` as a terminal of
    // `level` shows it; empty when they look the same.
    std::string differs(int row, int col, pc::Cell c, pc::terminal::ColourLevel level,
                        bool utf8) const;

private:
    // Moves, erases and insertions first, up to insert.
    enum class Op {
        move, moveCol, moveRow, right, left, home, down, clear, eraseLine, eraseChars, repeat,
        insert, wrapOff, wrapOn, plain, bold, blink, underline, reverse, defaultColours, fore,
        back, hide, show, shape, ignore
    };
    struct Action {
        Op op;
        int a = 0, b = 0;
    };

    void add(const std::string& sequence, Action action);
    void apply(const Action& action);
    void print(const std::string& glyph);
    void lineFeed();
    void erase(int from, int count);  // cells of the row the cursor is on
    Shown& cell(int row, int col) { return cells_[indexOf(row, col)]; }
    std::size_t indexOf(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    int rows_, cols_;
    bool bce_, am_, xenl_;
    std::unordered_map<std::string, Action> sequences_;
    std::size_t longest_ = 0;
    std::vector<Shown> cells_;
    pc::terminal::TerminalStyle style_;
    int row_ = 0, col_ = 0;
    bool pending_ = false;  // written in the last column, the wrap not yet done
    bool cursorVisible_ = true;
};

}  // namespace terminal_testing

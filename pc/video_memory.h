#pragma once
// The PC's text video memory: 25 rows of 80 cells, the border colour, the hardware cursor and
// the display-enable switch of the colour adapter. It is the truth of what the screen shows;
// a terminal is only a view of it. Writes are remembered per row so that a view can send just
// what changed.
#include <algorithm>
#include <array>
#include <string>

#include "pc/cell.h"

namespace pc {

struct CursorState {
    int row = 1;  // 1-based
    int col = 1;
    bool visible = false;
    int startLine = 6;  // scan lines of the cursor shape: 6-7 underline, 0-13 block
    int endLine = 7;
    // A block when it covers at least half of the character's scan lines.
    bool isBlock() const { return endLine - startLine >= 3; }
};

class VideoMemory {
public:
    VideoMemory();

    // Linear cell index 0 .. kCells-1, row-major. Writes outside the page are dropped and
    // reads outside it give a blank, as the memory past page 0 is not displayed.
    Cell cell(int index) const {
        return index >= 0 && index < kCells ? cells_[static_cast<std::size_t>(index)]
                                            : Cell{' ', 7};
    }
    void setCell(int index, Cell c) {
        if (index < 0 || index >= kCells) return;
        cells_[static_cast<std::size_t>(index)] = c;
        noteChange(index / kCols, index % kCols, index % kCols);
    }
    // `count` cells from `index` on, all `c`: a run past column 80 goes on in the next row.
    void fill(int index, int count, Cell c);

    // Every cell, row by row.
    const std::array<Cell, kCells>& cells() const { return cells_; }

    // 1-based row and column.
    Cell at(int row, int col) const { return cell((row - 1) * kCols + (col - 1)); }
    void set(int row, int col, Cell c) { setCell((row - 1) * kCols + (col - 1), c); }

    // The characters of one row as bytes, for tests and for the final screen dump.
    std::string rowText(int row) const;

    int border() const { return border_; }
    void setBorder(int colour);

    CursorState& cursor() { return cursor_; }
    const CursorState& cursor() const { return cursor_; }

    // Switched off while a form screen is drawn so that nobody sees it half done.
    bool displayEnabled() const { return displayEnabled_; }
    void setDisplayEnabled(bool on) { displayEnabled_ = on; }

    // Columns written since the last clearChanges(), per row (first > last when none).
    struct Span {
        int first = kCols;
        int last = -1;
    };
    const std::array<Span, kRows>& changes() const { return changes_; }
    void clearChanges();
    bool borderChanged() const { return borderChanged_; }

private:
    void noteChange(int row, int first, int last) {
        Span& s = changes_[static_cast<std::size_t>(row)];
        s.first = std::min(s.first, first);
        s.last = std::max(s.last, last);
    }

    std::array<Cell, kCells> cells_;
    std::array<Span, kRows> changes_;
    int border_ = 0;
    bool borderChanged_ = true;
    bool displayEnabled_ = true;
    CursorState cursor_;
};

}  // namespace pc

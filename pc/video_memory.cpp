/*
 * Keeps the cells and border together with a record of what changed, which starts out as
 * everything, so that a first view draws the whole screen.
 */
#include "pc/video_memory.h"

namespace pc {

VideoMemory::VideoMemory() {
    cells_.fill(Cell{' ', 7});
    for (auto& s : changes_) s = Span{0, kCols - 1};
}

void VideoMemory::fill(int index, int count, Cell c) {
    // Index -5 with count 10 fills cells 0 to 4.
    const int first = std::max(index, 0);
    const int end = std::min(index + std::max(count, 0), kCells);
    if (first >= end) return;
    std::fill(cells_.begin() + first, cells_.begin() + end, c);
    // From index 70, 20 cells note columns 70 to 79 of row 0 and 0 to 9 of row 1.
    for (int row = first / kCols; row <= (end - 1) / kCols; ++row)
        noteChange(row, row == first / kCols ? first % kCols : 0,
                   row == (end - 1) / kCols ? (end - 1) % kCols : kCols - 1);
}

std::string VideoMemory::rowText(int row) const {
    std::string text;
    for (int col = 1; col <= kCols; ++col) text += static_cast<char>(at(row, col).ch);
    return text;
}

void VideoMemory::setBorder(int colour) {
    colour &= 15;
    // Setting the old colour again does not take the mark back; clearChanges() does.
    if (colour != border_) borderChanged_ = true;
    border_ = colour;
}

void VideoMemory::clearChanges() {
    changes_.fill(Span{});
    borderChanged_ = false;
}

}  // namespace pc

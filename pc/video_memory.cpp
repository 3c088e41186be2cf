#include "pc/video_memory.h"

#include <algorithm>

namespace pc {

VideoMemory::VideoMemory() {
    cells_.fill(Cell{' ', 7});
    for (auto& s : changes_) s = Span{0, kCols - 1};
}

Cell VideoMemory::cell(int index) const {
    if (index < 0 || index >= kCells) return Cell{' ', 7};
    return cells_[index];
}

void VideoMemory::setCell(int index, Cell c) {
    if (index < 0 || index >= kCells) return;
    cells_[index] = c;
    Span& s = changes_[index / kCols];
    const int col = index % kCols;
    s.first = std::min(s.first, col);
    s.last = std::max(s.last, col);
}

std::string VideoMemory::rowText(int row) const {
    std::string text;
    for (int col = 1; col <= kCols; ++col) text += static_cast<char>(at(row, col).ch);
    return text;
}

void VideoMemory::setBorder(int colour) {
    colour &= 15;
    if (colour != border_) borderChanged_ = true;
    border_ = colour;
}

void VideoMemory::clearChanges() {
    changes_.fill(Span{});
    borderChanged_ = false;
}

}  // namespace pc

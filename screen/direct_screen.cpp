/*
 * Turns 1-based row and column positions into indexes of the flat cell array and reads or writes
 * those cells in the PC's video memory. Rectangles are walked row by row, and after each row the
 * clock is told how many cells went by, so the time spent grows with the area. QSAVE and QREST
 * number the cells in the same order, so a saved rectangle goes back with the same position and
 * size.
 */
#include "screen/direct_screen.h"

namespace screen {
namespace {
int CellIndex(int row, int col) {
    // Row 2, column 1 gives 80, the cell right after the last one of row 1. Nothing is
    // range-checked here.
    return (row - 1) * pc::kCols + (col - 1);
}
}  // namespace

template <class Visit>
void DirectScreen::eachCell(int row, int col, int rows, int cols, Visit visit) {
    if (rows <= 0 || cols <= 0) return;
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        const int first = CellIndex(row, col) + r * pc::kCols;
        for (int c = 0; c < cols; ++c) visit(first + c, n++);
        pc_.clock().paceCells(cols);
    }
}

void DirectScreen::QPRINT(int row, int col, std::string_view text, int attr) {
    const int first = CellIndex(row, col);
    const auto a = static_cast<std::uint8_t>(attr);
    for (std::size_t i = 0; i < text.size(); ++i)
        pc_.video().setCell(first + static_cast<int>(i),
                            pc::Cell{static_cast<std::uint8_t>(text[i]), a});
    pc_.clock().paceCells(static_cast<int>(text.size()));
}

void DirectScreen::QPRINTC(int row, int left, int right, std::string_view text, int attr) {
    // The two halves are truncated separately: columns 1 and 80 with 5 characters give 40 - 2 =
    // 38.
    const int start = ((left & 0xFF) + (right & 0xFF)) / 2 - static_cast<int>(text.size()) / 2;
    QPRINT(row, start, text, attr);
}

void DirectScreen::QFILL(int row, int col, int rows, int cols, int ch, int attr) {
    if (rows <= 0 || cols <= 0) return;
    const pc::Cell fill{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr)};
    for (int r = 0; r < rows; ++r) {
        pc_.video().fill(CellIndex(row + r, col), cols, fill);
        pc_.clock().paceCells(cols);
    }
}

void DirectScreen::QATTR(int row, int col, int rows, int cols, int attr) {
    eachCell(row, col, rows, cols, [&](int index, int) {
        // The cell is read first so that its character survives the change of attribute.
        pc::Cell c = pc_.video().cell(index);
        c.attr = static_cast<std::uint8_t>(attr);
        pc_.video().setCell(index, c);
    });
}

void DirectScreen::QSAVE(int row, int col, int rows, int cols, std::span<pc::Cell> buffer) {
    eachCell(row, col, rows, cols, [&](int index, int n) {
        const auto at = static_cast<std::size_t>(n);
        if (at < buffer.size()) buffer[at] = pc_.video().cell(index);
    });
}

void DirectScreen::QREST(int row, int col, int rows, int cols, std::span<const pc::Cell> buffer) {
    eachCell(row, col, rows, cols, [&](int index, int n) {
        const auto at = static_cast<std::size_t>(n);
        if (at < buffer.size()) pc_.video().setCell(index, buffer[at]);
    });
}

}  // namespace screen

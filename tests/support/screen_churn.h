#pragma once
// Random changes of video memory of every kind a program makes, for the tests of what reaches a
// terminal: single cells of any character and attribute, runs of one cell (often to the last
// column), whole screens filled anew, the bottom right corner, the border colour, the cursor,
// changes made while the display is switched off, the last cell of a row twice running.
#include <functional>
#include <random>

#include "pc/video_memory.h"

namespace testing_support {

// One change; `send` brings video memory to the terminal, which some changes do half way.
inline void ChurnStep(pc::VideoMemory& video, std::mt19937& random,
                      const std::function<void()>& send) {
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto cell = [&] {
        return pc::Cell{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256))};
    };
    const int what = pick(40);
    if (what < 15) {  // a few cells here and there, as typing and a moving bar change them
        for (int n = 1 + pick(12); n > 0; --n) video.setCell(pick(pc::kCells), cell());
    } else if (what < 20) {  // a run of one cell, often to the end of its row
        const int row = 1 + pick(pc::kRows);
        const int col = 1 + pick(pc::kCols);
        const int end = pick(2) ? pc::kCols : col + pick(pc::kCols - col + 1);
        video.fill((row - 1) * pc::kCols + col - 1, end - col + 1, cell());
    } else if (what < 21) {  // a whole screen of one colour with some text on it
        video.fill(0, pc::kCells, pc::Cell{' ', static_cast<std::uint8_t>(pick(128))});
        for (int n = pick(200); n > 0; --n) video.setCell(pick(pc::kCells), cell());
    } else if (what < 24) {  // the bottom row and its last cell
        video.set(pc::kRows, pc::kCols - pick(2), cell());
    } else if (what < 26) {
        video.setBorder(pick(16));
    } else if (what < 30) {
        pc::CursorState& cursor = video.cursor();
        cursor.visible = pick(2);
        cursor.row = 1 + pick(pc::kRows);
        cursor.col = 1 + pick(pc::kCols);
        cursor.startLine = pick(2) ? 0 : 6;
        cursor.endLine = cursor.startLine == 0 ? 13 : 7;
    } else if (what < 32) {  // changes made while the display is off come together
        video.setDisplayEnabled(false);
        for (int n = 1 + pick(40); n > 0; --n) video.setCell(pick(pc::kCells), cell());
        send();
        video.setDisplayEnabled(true);
    } else if (what < 36) {  // the last cell of a row twice running
        const int row = 1 + pick(pc::kRows);
        video.set(row, pc::kCols, cell());
        send();
        video.set(row, pc::kCols, cell());
    }
    send();
}

}  // namespace testing_support

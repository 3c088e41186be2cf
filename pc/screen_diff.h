#pragma once
// What a view of the PC screen (a terminal, a console window) shows, and what has to be sent
// to bring it up to date with video memory. Only the cells in the changed span of each row are
// compared, and only those that differ from what the view shows are sent.
#include <array>
#include <optional>
#include <vector>

#include "pc/video_memory.h"

namespace pc {

class ScreenDiff {
public:
    ScreenDiff() { shown_.fill(Cell{' ', 7}); }

    struct Update {
        int index;  // linear cell index, row-major
        Cell cell;
        friend bool operator==(const Update&, const Update&) = default;
    };
    struct Changes {
        std::vector<Update> cells;  // in screen order
        bool border = false;        // the border colour is to be painted anew
    };

    // Takes what changed from video memory: the view's copy takes the new cells and video
    // memory forgets its changes. While the display is switched off nothing is taken (nullopt)
    // and the changes wait for the display to come back.
    std::optional<Changes> collect(VideoMemory& video);

    const std::array<Cell, kCells>& shown() const { return shown_; }
    int shownBorder() const { return shownBorder_; }

private:
    std::array<Cell, kCells> shown_;
    int shownBorder_ = 0;
};

}  // namespace pc

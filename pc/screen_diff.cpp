#include "pc/screen_diff.h"

namespace pc {

std::optional<ScreenDiff::Changes> ScreenDiff::collect(VideoMemory& video) {
    if (!video.displayEnabled()) return std::nullopt;
    // Room for every cell written: a cell costs its comparison and no more.
    std::size_t written = 0;
    for (const VideoMemory::Span& span : video.changes())
        if (span.first <= span.last)
            written += static_cast<std::size_t>(span.last - span.first + 1);
    Changes changes;
    changes.cells.reserve(written);
    const Cell* cells = video.cells().data();
    for (int row = 0; row < kRows; ++row) {
        const VideoMemory::Span span = video.changes()[static_cast<std::size_t>(row)];
        for (int index = row * kCols + span.first; index <= row * kCols + span.last; ++index) {
            const Cell c = cells[index];
            Cell& shown = shown_[static_cast<std::size_t>(index)];
            if (c == shown) continue;
            shown = c;
            changes.cells.push_back(Update{index, c});
        }
    }
    if (video.borderChanged() && video.border() != shownBorder_) {
        shownBorder_ = video.border();
        changes.border = true;
    }
    video.clearChanges();
    return changes;
}

}  // namespace pc

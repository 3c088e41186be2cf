/*
 * Narrows the spans that video memory marks as changed to the cells that really differ from the
 * view's copy.
 */
#include "pc/screen_diff.h"

namespace pc {

std::optional<ScreenDiff::Changes> ScreenDiff::collect(VideoMemory& video) {
    if (!video.displayEnabled()) return std::nullopt;
    Changes changes;
    for (int row = 0; row < kRows; ++row) {
        const VideoMemory::Span span = video.changes()[static_cast<std::size_t>(row)];
        for (int col = span.first; col <= span.last; ++col) {
            const int index = row * kCols + col;
            const Cell c = video.cell(index);
            Cell& shown = shown_[static_cast<std::size_t>(index)];
            if (c == shown) continue;
            // The copy is updated before anything is sent, so a caller that drops the result loses
            // these cells.
            shown = c;
            changes.cells.push_back(Update{index, c});
        }
    }
    if (video.borderChanged() && video.border() != shownBorder_) {
        shownBorder_ = video.border();
        changes.border = true;
    }
    // Cleared last, as the spans and the border flag are read above.
    video.clearChanges();
    return changes;
}

}  // namespace pc

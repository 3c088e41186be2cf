#pragma once
// Pop-up windows over the text screen, removed in last-in, first-out order. Opening a window
// saves the area it and its shadow will cover into one save buffer, draws its framed box
// (growing it from the centre when asked) and paints the shadow; removing the top window puts
// the saved area back, so whatever lay beneath reappears exactly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pc/pc.h"
#include "screen/direct_screen.h"

namespace screen {

// Frame styles of WOPEN and WBOX; any other style draws a box of blanks without a frame.
enum FrameStyle { kSingle = 1, kDouble = 2, kDoubleSides = 3, kSingleSides = 4, kMarked = 5 };
// Shadow types: 1 to the left and below, 2 to the right and below, others none.
enum ShadowType { kNoShadow = 0, kShadowLeft = 1, kShadowRight = 2 };

struct Box {
    int top, left, height, width;
    friend bool operator==(const Box&, const Box&) = default;
};
// The boxes a window grows through when it explodes from its centre, the last one the window.
std::vector<Box> ExplodeBoxes(int top, int left, int height, int width);

class WindowStack {
public:
    static constexpr int kEntries = 31;      // entries 0 to 30; 1 to 29 hold windows
    static constexpr int kSaveCells = 8001;  // cells 0 to 8000

    explicit WindowStack(pc::Pc& pc) : pc_(pc), q_(pc) {}

    void WOPEN(int top, int left, int height, int width, int attr, int style, int shadow,
               int explode);
    void WREMOVE();
    void WCENTER(int rowOffset, std::string_view text);
    void WBOX(int top, int left, int height, int width, int attr, int style);
    void WTITLE(int place, std::string_view text);
    void WCLEAR();
    void WPRINT(int rowOffset, int colOffset, std::string_view text);

    int openCount() const { return count_; }
    int saveOffset(int entry) const {
        return entries_.at(static_cast<std::size_t>(entry)).saveOffset;
    }

private:
    struct Entry {
        std::int16_t top = 0, left = 0, height = 0, width = 0, attr = 0, style = 0, shadow = 0;
        std::int16_t saveOffset = 0;
    };
    struct Rect {
        int row, col, rows, cols;
    };
    static Rect SavedRect(const Entry& e);
    Entry& entryOf(int n) { return entries_[static_cast<std::size_t>(n)]; }
    const Entry* top() const {
        return count_ > 0 ? &entries_[static_cast<std::size_t>(count_)] : nullptr;
    }
    // The save buffer from the first cell that the entry saved.
    std::span<pc::Cell> savedCells(const Entry& e) {
        return std::span(save_).subspan(static_cast<std::size_t>(e.saveOffset));
    }

    pc::Pc& pc_;
    DirectScreen q_;
    std::array<Entry, kEntries> entries_{};
    std::array<pc::Cell, kSaveCells> save_{};
    int count_ = 0;
};

}  // namespace screen

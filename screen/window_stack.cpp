/*
 * Keeps a stack of windows drawn straight into video memory, each entry holding its geometry, its
 * attribute and the place in the shared save buffer where the cells beneath it are kept. WOPEN
 * claims buffer space, saves the area and then draws; WREMOVE works out the same area again,
 * restores it and drops the entry. The writing routines work relative to the top window and do
 * nothing when none is open, whereas WBOX takes screen positions and needs no window.
 */
#include "screen/window_stack.h"

#include <algorithm>

namespace screen {
namespace {

struct Frame {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
// Code page 437 frame characters of styles 1 to 5.
constexpr Frame kFrames[] = {
    {218, 196, 191, 179, 192, 217},  // single
    {201, 205, 187, 186, 200, 188},  // double
    {214, 196, 183, 186, 211, 189},  // double sides, single top and bottom
    {213, 205, 184, 179, 212, 190},  // single sides, double top and bottom
    {17, 205, 187, 186, 200, 188},   // double with the marked corner
};

// The view points at the caller's own byte, which must outlive it; WBOX passes bytes of the
// constant frame table.
std::string_view Char(const std::uint8_t& c) {
    return {reinterpret_cast<const char*>(&c), 1};
}

}  // namespace

// A shadow adds two columns on its side and one row below. The result depends on the entry alone,
// so opening and removing a window arrive at the same rectangle.
WindowStack::Rect WindowStack::SavedRect(const Entry& e) {
    switch (e.shadow) {
        case kShadowLeft:
            return {e.top, e.left - 2, e.height + 1, e.width + 2};
        case kShadowRight:
            return {e.top, e.left, e.height + 1, e.width + 2};
        default:
            return {e.top, e.left, e.height, e.width};
    }
}

void WindowStack::WOPEN(int top, int left, int height, int width, int attr, int style, int shadow,
                        int explodeFlag) {
    Entry e;
    e.top = static_cast<std::int16_t>(top);
    e.left = static_cast<std::int16_t>(left);
    e.height = static_cast<std::int16_t>(height);
    e.width = static_cast<std::int16_t>(width);
    e.attr = static_cast<std::int16_t>(attr);
    e.style = static_cast<std::int16_t>(style);
    e.shadow = static_cast<std::int16_t>(shadow);
    const Rect r = SavedRect(e);
    const int n = count_ + 1;
    // Each window reserves twice the cells it copies, plus one. A window that would not fit
    // the table or the buffer is a fault of the program, not of the user.
    const long next = entryOf(n).saveOffset + 2L * std::max(0, r.rows) * std::max(0, r.cols) + 1;
    // Entry n + 1 must exist as well, because it receives the next free offset. A 10 by 20 window
    // with a shadow copies 11 x 22 = 242 cells and reserves 485. The cell limit also keeps the
    // offset within 16 bits.
    if (n + 1 >= kEntries || next > kSaveCells) pc_.fatal("WINDOW STACK FULL");
    count_ = n;
    // The window below left this offset here, or it is 0 for the first window. It is copied into e
    // before the whole entry is overwritten.
    e.saveOffset = entryOf(n).saveOffset;
    entryOf(n) = e;
    entryOf(n + 1).saveOffset = static_cast<std::int16_t>(next);

    // Saving comes before any drawing, otherwise the window's own cells would be saved as the
    // background.
    q_.QSAVE(r.row, r.col, r.rows, r.cols, savedCells(e));
    if (explodeFlag == 1) {
        for (const Box& b : ExplodeBoxes(top, left, height, width))
            WBOX(b.top, b.left, b.height, b.width, attr, style);
    } else {
        WBOX(top, left, height, width, attr, style);
    }

    if (shadow == kShadowLeft) {
        // Black blanks form a strip two columns wide beside the box and one row below it, both
        // starting one step down or across so that the shadow looks offset. They stay inside the
        // rectangle saved above.
        q_.QFILL(top + 1, left - 2, height - 1, 2, ' ', 0);
        q_.QFILL(top + height, left - 2, 1, width, ' ', 0);
    } else if (shadow == kShadowRight) {
        q_.QFILL(top + 1, left + width, height - 1, 2, ' ', 0);
        q_.QFILL(top + height, left + 2, 1, width, ' ', 0);
    }
}

std::vector<Box> ExplodeBoxes(int top, int left, int height, int width) {
    // A window without rows or columns has nothing to grow from.
    if (height <= 0 || width <= 0) return {Box{top, left, height, width}};
    std::vector<Box> boxes;
    // r2 and c2 are the row and column just past the box. A 5 by 20 window at 1,1 starts with rows
    // 3 to 4 and both column edges at 11.
    int r1 = top + height / 2, r2 = top + height - height / 2;
    int c1 = left + width / 2, c2 = left + width - width / 2;
    // Columns move faster than rows in a wide window, but by 4 at most. The 5 by 20 window gets
    // step 4 and grows through 3 by 8 and 5 by 16 to 5 by 20.
    const int step = std::min(width / height + 1, 4);
    for (;;) {
        // Each edge stops at its final place on its own, so the loop ends once the slowest has
        // arrived.
        if (r1 > top) --r1;
        if (r2 < top + height) ++r2;
        if (c1 > left) c1 -= step;
        if (c1 < left) c1 = left;
        if (c2 < left + width) c2 += step;
        if (c2 > left + width) c2 = left + width;
        boxes.push_back(Box{r1, c1, r2 - r1, c2 - c1});
        if (r1 == top && r2 == top + height && c1 == left && c2 == left + width) return boxes;
    }
}

void WindowStack::WBOX(int top, int left, int height, int width, int attr, int style) {
    // The first boxes of an explosion can be this small; they are passed over without drawing.
    if (height <= 2 || width <= 2) return;
    if (style < 1 || style > 5) {
        q_.QFILL(top, left, height, width, ' ', attr);
        return;
    }
    const Frame& f = kFrames[style - 1];
    const int bottom = top + height - 1, right = left + width - 1;
    q_.QPRINT(top, left, Char(f.topLeft), attr);
    q_.QFILL(top, left + 1, 1, width - 2, f.horizontal, attr);
    q_.QPRINT(top, right, Char(f.topRight), attr);
    q_.QFILL(top + 1, left, height - 2, 1, f.vertical, attr);
    q_.QFILL(top + 1, right, height - 2, 1, f.vertical, attr);
    q_.QPRINT(bottom, left, Char(f.bottomLeft), attr);
    q_.QFILL(bottom, left + 1, 1, width - 2, f.horizontal, attr);
    q_.QPRINT(bottom, right, Char(f.bottomRight), attr);
    q_.QFILL(top + 1, left + 1, height - 2, width - 2, ' ', attr);
}

void WindowStack::WREMOVE() {
    if (count_ == 0) {
        pc_.console().print("NO WINDOW TO REMOVE");
        pc_.console().newline();
        return;
    }
    const Entry& e = entryOf(count_);
    const Rect r = SavedRect(e);
    // The entry's offset stays in the table after the count drops, so the next window opened at
    // this depth reuses the same buffer space.
    q_.QREST(r.row, r.col, r.rows, r.cols, savedCells(e));
    --count_;
}

void WindowStack::WCENTER(int rowOffset, std::string_view text) {
    const Entry* w = top();
    if (!w) return;
    q_.QPRINTC(w->top + rowOffset, w->left, w->left + w->width, text, w->attr);
}

void WindowStack::WTITLE(int place, std::string_view text) {
    const Entry* w = top();
    if (!w) return;
    const int len = static_cast<int>(text.size());
    const int bottom = w->top + w->height - 1;
    switch (place) {
        case 1:
            q_.QPRINT(w->top, w->left + 2, text, w->attr);
            break;
        case 2:
            q_.QPRINTC(w->top, w->left, w->left + w->width - 1, text, w->attr);
            break;
        case 3:
            // The text ends two columns short of the right corner column: with left 10, width 20
            // and 5 characters it fills columns 23 to 27, leaving 28 and 29 to the frame.
            q_.QPRINT(w->top, w->left + w->width - len - 2, text, w->attr);
            break;
        case 4:
            q_.QPRINT(bottom, w->left + 2, text, w->attr);
            break;
        case 5:
            q_.QPRINTC(bottom, w->left, w->left + w->width - 1, text, w->attr);
            break;
        case 6:
            q_.QPRINT(bottom, w->left + w->width - len - 2, text, w->attr);
            break;
        default:
            break;
    }
}

void WindowStack::WCLEAR() {
    const Entry* w = top();
    if (!w) return;
    q_.QFILL(w->top + 1, w->left + 1, w->height - 2, w->width - 2, ' ', w->attr);
}

void WindowStack::WPRINT(int rowOffset, int colOffset, std::string_view text) {
    const Entry* w = top();
    if (!w) return;
    // Offset 0 is the frame itself and 1,1 the first cell inside it. Text is not clipped to the
    // window.
    q_.QPRINT(w->top + rowOffset, w->left + colOffset, text, w->attr);
}

}  // namespace screen

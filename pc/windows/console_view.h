#pragma once
// The console window as a view of video memory. The 80 by 25 screen stands in the middle of a
// larger window with the border colour around it; a window too small for it shows a notice
// instead until it is made larger. Only the cells that changed are written, a row's run of
// them at a time, and nothing at all while the display is switched off.
#include <windows.h>

#include "pc/screen_diff.h"
#include "pc/video_memory.h"

namespace pc::windows {

class ConsoleView {
public:
    // Assumes nothing of what the window shows: the first flush paints it all.
    explicit ConsoleView(HANDLE output) : output_(output) {}

    // Writes what changed in video memory, the border and the cursor; a window that changed its
    // size is painted anew.
    void flush(VideoMemory& video);
    bool fits() const { return fits_; }

private:
    // Takes the window's place and size; true when they changed.
    bool layOut();
    void paintBorder();
    void paintCells(int first, int last);  // linear indexes of one row, inclusive
    void showNotice();
    void placeCursor(const CursorState& cursor);

    HANDLE output_;
    ScreenDiff diff_;
    SMALL_RECT window_{0, 0, -1, -1};
    COORD origin_{0, 0};  // where the screen's first cell stands in the console's buffer
    bool fits_ = false;
    bool painted_ = false;
    CONSOLE_CURSOR_INFO cursorShown_{0, FALSE};
    COORD cursorAt_{-1, -1};
};

}  // namespace pc::windows
